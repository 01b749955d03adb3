// The Extra Power page of the horizontal window: pumps, fans and additional power.
#include "horizontal/ui/pages/HZExtraPowerPage.h"

#include "engineering/core/ExtraPower.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/ui/pages/HZPageContext.h"
#include "horizontal/ui/pages/HZPageSupport.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cvn::hz {

using namespace pages;

HZExtraPowerPage::HZExtraPowerPage(HZPageContext& context) : HZPage(context, "EKWFrame") {
    m_ctx.pages().extraPower = this;
    buildControls();
}

HZExtraPowerPage::~HZExtraPowerPage() = default;

void HZExtraPowerPage::derive() {
    m_d.extraKW[0] = requiredInputPower(m_d.extraKW[1], m_d.pumpMotorEfficiency);
    m_d.extraKW[3] = requiredInputPower(m_d.extraKW[4], m_d.coolingTowerMotorEfficiency[0]);
    m_d.extraKW[5] = requiredInputPower(m_d.extraKW[6], m_d.coolingTowerMotorEfficiency[1]);
}

void HZExtraPowerPage::buildControls() {
    auto* g = new QGridLayout(this);
    // Items 1, 4 and 6 are shaft powers the user enters (kW or hp); items 0,
    // 3 and 5 the input powers they need at the motor efficiency.
    const int shaft[3] = {1, 4, 6};
    for (int i = 0; i < 7; ++i) {
        EKWPumpPowerText[size_t(i)] = named(new QLineEdit(this), "EKWPumpPowerText", i);
        EKWPumpPowerLabel[size_t(i)] = named(new QLabel(this), "EKWPumpPowerLabel", i);
        EKWPumpPowerUnitsLabel[size_t(i)] = named(new QLabel(this), "EKWPumpPowerUnitsLabel", i);
        g->addWidget(EKWPumpPowerLabel[size_t(i)], i, 0);
        g->addWidget(EKWPumpPowerText[size_t(i)], i, 1);
        g->addWidget(EKWPumpPowerUnitsLabel[size_t(i)], i, 2);
    }
    for (int k = 0; k < 3; ++k) {
        const int i = shaft[k];
        // Shaft powers are typed and shown in hP in English units and in kW
        // in metric units, and held in kW: the conversion applies while the
        // window's metric switch is off.
        BoxContext c;
        c.metric = [this] { return !m_ctx.metric(); };
        c.settingUnits = [this] { return m_settingUnits; };
        c.markStale = [this] { m_ctx.MarkCalculationStale(); };
        auto shaftStart = std::make_shared<EntryStart>();
        auto* b = new NumericBox(
            EKWPumpPowerText[size_t(i)], ruled(horizontalRule(HzInput::ShaftPower), "###0.0"), c,
            [this, i] { return m_d.extraKW[size_t(i)]; },
            [this, i, shaftStart](double v) {
                shaftStart->note(m_d.extraKW[size_t(i)]);
                m_d.extraKW[size_t(i)] = v;
                derive();
            },
            m_ctx.messageParent());
        m_ctx.keepBox(b);
        b->afterLeave = [this, i, shaftStart] {
            if (refuseDerivedEntry(m_ctx, *shaftStart, [this, i](double v) { m_d.extraKW[size_t(i)] = v; }))
                derive();
            m_ctx.SetAllUnits();
        };
        auto* e = EKWPumpEfficiencyText[size_t(k)] = named(new QLineEdit(this), "EKWPumpEfficiencyText", k);
        auto efficiencyStart = std::make_shared<EntryStart>();
        auto setEfficiency = [this, k](double v) {
            if (k == 0)
                m_d.pumpMotorEfficiency = v;
            else
                m_d.coolingTowerMotorEfficiency[size_t(k - 1)] = v;
        };
        NumericBox* eb = m_ctx.box(
            e, ruled(horizontalRule(HzInput::MotorEfficiency), "#0"),
            [this, k] {
                return k == 0 ? m_d.pumpMotorEfficiency : m_d.coolingTowerMotorEfficiency[size_t(k - 1)];
            },
            [this, k, efficiencyStart, setEfficiency](double v) {
                efficiencyStart->note(k == 0 ? m_d.pumpMotorEfficiency
                                             : m_d.coolingTowerMotorEfficiency[size_t(k - 1)]);
                setEfficiency(v);
                derive();
            });
        eb->afterLeave = [this, efficiencyStart, setEfficiency] {
            if (refuseDerivedEntry(m_ctx, *efficiencyStart, setEfficiency)) derive();
            m_ctx.SetAllUnits();
        };
        EKWPumpEfficiencyLabel[size_t(k)] = named(new QLabel(this), "EKWPumpEfficiencyLabel", k);
        EKWPumpEfficiencyUnitsLabel[size_t(k)] =
            named(new QLabel(QStringLiteral("%"), this), "EKWPumpEfficiencyUnitsLabel", k);
        g->addWidget(EKWPumpEfficiencyLabel[size_t(k)], 7 + k, 0);
        g->addWidget(e, 7 + k, 1);
        g->addWidget(EKWPumpEfficiencyUnitsLabel[size_t(k)], 7 + k, 2);
    }
    m_ctx.box(
        EKWPumpPowerText[2], ruled(horizontalRule(HzInput::AdditionalPower), "###0.0"),
        [this] { return m_d.extraKW[2]; }, [this](double v) { m_d.extraKW[2] = v; });
    for (int i : {0, 3, 5}) {
        EKWPumpPowerText[size_t(i)]->setReadOnly(true);
        EKWPumpPowerText[size_t(i)]->setStyleSheet(
            QStringLiteral("QLineEdit { background: palette(button); }"));
        m_ctx.box(
            EKWPumpPowerText[size_t(i)], ruled(horizontalRule(HzInput::InputPower), "###0.0"),
            [this, i] { return m_d.extraKW[size_t(i)]; }, [](double) {});
    }
    EKWPumpPowerCommand = named(new QPushButton(this), "EKWPumpPowerCommand");
    connect(EKWPumpPowerCommand, &QPushButton::clicked, this,
            [this] { m_ctx.host().openPumpPowerCalculator(); });
    g->addWidget(EKWPumpPowerCommand, 10, 0);
    g->setRowStretch(11, 1);
    g->setColumnStretch(3, 1);
}

void HZExtraPowerPage::setCaptions() {
    const bool metric = m_ctx.metric();
    EKWPumpPowerCommand->setText(rt(5155, "Pump Power Calculator"));
    const QString input = rt(2607, "Required Input Power:");
    const QString pump = rt(2608, "Pump Power:");
    const QString powerTexts[] = {input,
                                  pump,
                                  rt(2604, "Additional Power") + u':',
                                  input,
                                  rt(2622, "Cooling Tower Pump") + u':',
                                  input,
                                  rt(2623, "Cooling Tower Fan") + u':'};
    for (int i = 0; i < 7; ++i) {
        EKWPumpPowerLabel[size_t(i)]->setText(powerTexts[i]);
        // The shaft powers 1, 4 and 6 are in hP in English units.
        const bool shaft = i == 1 || i == 4 || i == 6;
        EKWPumpPowerUnitsLabel[size_t(i)]->setText(shaft && !metric ? rt(2606, "hP") : rt(2605, "kW"));
    }
    EKWPumpEfficiencyLabel[0]->setText(rt(2609, "Pump Motor Efficiency:"));
    EKWPumpEfficiencyLabel[1]->setText(rt(2622, "Cooling Tower Pump") + u' ' + rt(2621, "Motor Efficiency"));
    EKWPumpEfficiencyLabel[2]->setText(rt(2623, "Cooling Tower Fan") + u' ' + rt(2621, "Motor Efficiency"));
}

void HZExtraPowerPage::applyView(bool residential) {
    for (size_t k = 1; k < 3; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{EKWPumpEfficiencyLabel[k], EKWPumpEfficiencyText[k],
                                                          EKWPumpEfficiencyUnitsLabel[k]})
            w->setVisible(!residential);
    for (size_t i = 2; i < 7; ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{EKWPumpPowerLabel[i], EKWPumpPowerText[i],
                                                          EKWPumpPowerUnitsLabel[i]})
            w->setVisible(!residential);
}

} // namespace cvn::hz
