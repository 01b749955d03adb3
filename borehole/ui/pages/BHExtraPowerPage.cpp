// The Extra Power page of the borehole window: pumps, fans and additional power.
#include "borehole/ui/pages/BHExtraPowerPage.h"

#include "borehole/ui/pages/BHPageSupport.h"
#include "engineering/core/ExtraPower.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace cvn {

using namespace bhpages;

namespace {
bool isDerived(int i) {
    return i == 0 || i == 3 || i == 5;
}
} // namespace

BHExtraPowerPage::BHExtraPowerPage(BHPageValues values, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_v(std::move(values)), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("BHExtraPowerPage"));
    buildControls();
    makeBoxes();
}

BHExtraPowerPage::~BHExtraPowerPage() = default;

BoreholeDesign& BHExtraPowerPage::d() const {
    return m_v.design;
}

void BHExtraPowerPage::buildControls() {
    auto* outer = new QVBoxLayout(this);
    for (int f = 1; f <= 3; ++f)
        EKWFrame[static_cast<size_t>(f)] = named(new QGroupBox(this), "EKWFrame", f);
    for (int i = 0; i < 7; ++i) {
        EKWPumpPowerText[static_cast<size_t>(i)] = named(new QLineEdit(this), "EKWPumpPowerText", i);
        EKWPumpPowerLabel[static_cast<size_t>(i)] = named(new QLabel(this), "EKWPumpPowerLabel", i);
        EKWPumpPowerUnitsLabel[static_cast<size_t>(i)] = named(new QLabel(this), "EKWPumpPowerUnitsLabel", i);
        if (isDerived(i)) {
            QLineEdit* e = EKWPumpPowerText[static_cast<size_t>(i)];
            e->setReadOnly(true);
            e->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); font-weight: bold; }"));
            EKWPumpPowerUnitsLabel[static_cast<size_t>(i)]->setText(QStringLiteral("kW"));
        }
    }
    for (int j = 0; j < 3; ++j) {
        EKWPumpEfficiencyText[static_cast<size_t>(j)] =
            named(new QLineEdit(this), "EKWPumpEfficiencyText", j);
        EKWPumpEfficiencyUnitsLabel[static_cast<size_t>(j)] =
            named(new QLabel(QStringLiteral("%"), this), "EKWPumpEfficiencyUnitsLabel", j);
    }
    EKWPumpEfficiencyLabel[0] = named(new QLabel(this), "EKWPumpEfficiencyLabel", 0);
    EKWPumpEfficiencyLabel[3] = named(new QLabel(this), "EKWPumpEfficiencyLabel", 3);
    for (int i = 0; i < 2; ++i)
        EKWCoolingTowerLabel[static_cast<size_t>(i)] = named(new QLabel(this), "EKWCoolingTowerLabel", i);
    for (int t : {5, 6, 8})
        BHTitleLabel[static_cast<size_t>(t)] = named(new QLabel(this), "BHTitleLabel", t);

    // Circulation pumps: input power, pump power, motor efficiency.
    auto* g1 = new QGridLayout(EKWFrame[1]);
    g1->addWidget(BHTitleLabel[6], 0, 0, 1, 3);
    g1->addWidget(EKWPumpPowerLabel[0], 1, 0);
    g1->addWidget(EKWPumpPowerText[0], 1, 1);
    g1->addWidget(EKWPumpPowerUnitsLabel[0], 1, 2);
    g1->addWidget(EKWPumpPowerLabel[1], 2, 0);
    g1->addWidget(EKWPumpPowerText[1], 2, 1);
    g1->addWidget(EKWPumpPowerUnitsLabel[1], 2, 2);
    g1->addWidget(EKWPumpEfficiencyLabel[0], 3, 0);
    g1->addWidget(EKWPumpEfficiencyText[0], 3, 1);
    g1->addWidget(EKWPumpEfficiencyUnitsLabel[0], 3, 2);
    outer->addWidget(EKWFrame[1]);
    // Additional power.
    auto* g2 = new QGridLayout(EKWFrame[2]);
    g2->addWidget(BHTitleLabel[5], 0, 0, 1, 3);
    g2->addWidget(EKWPumpPowerLabel[2], 1, 0);
    g2->addWidget(EKWPumpPowerText[2], 1, 1);
    g2->addWidget(EKWPumpPowerUnitsLabel[2], 1, 2);
    outer->addWidget(EKWFrame[2]);
    // Optional cooling tower: pump column (3, 4, efficiency 1) and fan column (5, 6, efficiency 2).
    auto* g3 = new QGridLayout(EKWFrame[3]);
    g3->addWidget(BHTitleLabel[8], 0, 0, 1, 5);
    g3->addWidget(EKWCoolingTowerLabel[0], 1, 1);
    g3->addWidget(EKWCoolingTowerLabel[1], 1, 3);
    g3->addWidget(EKWPumpPowerLabel[4], 2, 0);
    g3->addWidget(EKWPumpPowerText[3], 2, 1);
    g3->addWidget(EKWPumpPowerUnitsLabel[3], 2, 2);
    g3->addWidget(EKWPumpPowerText[5], 2, 3);
    g3->addWidget(EKWPumpPowerUnitsLabel[5], 2, 4);
    g3->addWidget(EKWPumpPowerLabel[3], 3, 0);
    g3->addWidget(EKWPumpPowerText[4], 3, 1);
    g3->addWidget(EKWPumpPowerUnitsLabel[4], 3, 2);
    g3->addWidget(EKWPumpPowerText[6], 3, 3);
    g3->addWidget(EKWPumpPowerUnitsLabel[6], 3, 4);
    g3->addWidget(EKWPumpEfficiencyLabel[3], 4, 0);
    g3->addWidget(EKWPumpEfficiencyText[1], 4, 1);
    g3->addWidget(EKWPumpEfficiencyUnitsLabel[1], 4, 2);
    g3->addWidget(EKWPumpEfficiencyText[2], 4, 3);
    g3->addWidget(EKWPumpEfficiencyUnitsLabel[2], 4, 4);
    outer->addWidget(EKWFrame[3]);
    for (int i : {5, 6})
        EKWPumpPowerLabel[static_cast<size_t>(i)]->setVisible(false);

    EKWPumpPowerCommand = named(new QPushButton(this), "EKWPumpPowerCommand");
    outer->addWidget(EKWPumpPowerCommand);
    outer->addStretch(1);
    connect(EKWPumpPowerCommand, &QPushButton::clicked, this, [this] { EKWPumpPowerCommand_Click(); });
}

void BHExtraPowerPage::makeBoxes() {
    for (int i = 0; i < 7; ++i) {
        BoxConfig c;
        c.pattern = QStringLiteral("###0.0");
        c.minValue = 0;
        c.maxValue = 10000;
        c.variants = VariantZ | VariantU;
        BoxContext ctx = boxContext(m_v);
        if (isShaftPower(i)) {
            // Shaft powers are typed and shown in hP in English units and in kW
            // in metric units, and held in kW: the conversion applies while the
            // window's metric switch is off.
            c.unit = UnitConversion::scale(1.0 / kKwPerHp);
            ctx.metric = [this] { return !m_v.metricCheck(); };
        }
        const BhInput input = i == 2            ? BhInput::AdditionalPower
                              : isShaftPower(i) ? BhInput::ShaftPower
                                                : BhInput::InputPower;
        auto* box = new NumericBox(
            EKWPumpPowerText[static_cast<size_t>(i)], ruled(c, input), ctx,
            [this, i] { return d().extraKW[static_cast<size_t>(i)]; },
            [this, i](double v) { d().extraKW[static_cast<size_t>(i)] = v; }, this);
        if (isShaftPower(i)) {
            box->afterStore = [this, i] {
                if (d().extraKW[static_cast<size_t>(i)] >= 0) derive(i);
            };
        }
        box->afterLeave = [this, i] {
            if (d().extraKW[static_cast<size_t>(i)] == 0 && isShaftPower(i)) derive(i);
        };
        m_power[static_cast<size_t>(i)] = told(box, m_v);
    }
    for (int j = 0; j < 3; ++j) {
        BoxConfig c;
        c.pattern = QStringLiteral("#0");
        c.minValue = 0;
        c.maxValue = 100;
        c.zeroDefault = 100;
        c.variants = VariantU | VariantG;
        auto member = [this, j]() -> double& {
            return j == 0 ? d().pumpMotorEfficiency : d().towerMotorEfficiency[static_cast<size_t>(j - 1)];
        };
        auto* box = new NumericBox(
            EKWPumpEfficiencyText[static_cast<size_t>(j)], ruled(c, BhInput::MotorEfficiency),
            boxContext(m_v), [member] { return member(); }, [member](double v) { member() = v; }, this);
        const int shaft = j == 0 ? 1 : 2 * j + 2; // 1, 4, 6
        box->afterStore = [this, member, shaft] {
            if (member() != 0) derive(shaft);
        };
        box->afterLeave = [this, shaft] { derive(shaft); };
        m_efficiency[static_cast<size_t>(j)] = told(box, m_v);
    }
}

void BHExtraPowerPage::derive(int shaftIndex) {
    if (shaftIndex == 1)
        UpdateCirculationPumpInputPower();
    else if (shaftIndex == 4)
        UpdateCoolingTowerInputPower(0);
    else if (shaftIndex == 6)
        UpdateCoolingTowerInputPower(1);
}

void BHExtraPowerPage::showDerived(int index) {
    showValue(m_power[static_cast<size_t>(index)], d().extraKW[static_cast<size_t>(index)],
              QStringLiteral("###0.0"));
}

void BHExtraPowerPage::UpdateCirculationPumpInputPower() {
    d().extraKW[0] = requiredInputPower(d().extraKW[1], d().pumpMotorEfficiency);
    showDerived(0);
    m_v.markStale();
}

void BHExtraPowerPage::UpdateCoolingTowerInputPower(int k) {
    const size_t target = static_cast<size_t>(2 * k + 3), source = static_cast<size_t>(2 * k + 4);
    d().extraKW[target] =
        requiredInputPower(d().extraKW[source], d().towerMotorEfficiency[static_cast<size_t>(k)]);
    showDerived(static_cast<int>(target));
    m_v.markStale();
}

void BHExtraPowerPage::EKWPumpPowerText_LostFocus(int index) {
    m_power[static_cast<size_t>(index)]->leave();
}

void BHExtraPowerPage::EKWPumpEfficiencyText_LostFocus(int index) {
    m_efficiency[static_cast<size_t>(index)]->leave();
}

void BHExtraPowerPage::EKWPumpPowerCommand_Click() {
    if (m_hooks.openPumpPowerCalculator) m_hooks.openPumpPowerCalculator();
}

void BHExtraPowerPage::SetExtraPowerTabCaptions() {
    BHTitleLabel[6]->setText(QStringLiteral("  ") + text(2602));
    BHTitleLabel[8]->setText(QStringLiteral("  ") + text(2140));
    BHTitleLabel[5]->setText(QStringLiteral("  ") + text(2601));
    EKWPumpPowerLabel[0]->setText(text(2607));
    EKWPumpPowerLabel[1]->setText(text(2608));
    EKWPumpPowerLabel[2]->setText(text(2604));
    EKWPumpPowerLabel[3]->setText(text(4236) + QStringLiteral(":"));
    EKWPumpPowerLabel[4]->setText(text(2607));
    EKWPumpEfficiencyLabel[0]->setText(text(2609));
    EKWPumpEfficiencyLabel[3]->setText(text(2621) + QStringLiteral(":"));
    EKWPumpPowerUnitsLabel[0]->setText(text(2605));
    EKWPumpPowerUnitsLabel[2]->setText(text(2605));
    EKWPumpPowerCommand->setText(text(5155));
    EKWCoolingTowerLabel[0]->setText(text(4246));
    EKWCoolingTowerLabel[1]->setText(text(2620));

    showDerived(0);
    showValue(m_power[2], d().extraKW[2], QStringLiteral("###0.0"));
    // Showing the efficiencies derives the three input powers again from the
    // stored shaft powers (an efficiency of 0 leaves its input power as read).
    for (int j = 0; j < 3; ++j) {
        const double e =
            j == 0 ? d().pumpMotorEfficiency : d().towerMotorEfficiency[static_cast<size_t>(j - 1)];
        if (showValue(m_efficiency[static_cast<size_t>(j)], e, QStringLiteral("#0")) && e != 0) {
            derive(j == 0 ? 1 : 2 * j + 2);
            m_v.markStale();
        }
    }
}

void BHExtraPowerPage::SetExtraPowerTabUnits() {
    const bool metric = m_v.metricCheck(); // the units its boxes read
    for (int i : {1, 4, 6}) {
        EKWPumpPowerUnitsLabel[static_cast<size_t>(i)]->setText(text(metric ? 2605 : 2606));
        const double kw = d().extraKW[static_cast<size_t>(i)];
        // A shaft power shown anew derives its input power again, as the box's change handling does.
        if (showValue(m_power[static_cast<size_t>(i)], metric ? kw : kw / kKwPerHp,
                      QStringLiteral("###0.0")) &&
            kw >= 0)
            derive(i);
    }
}

void BHExtraPowerPage::applyView(bool residential) {
    for (QWidget* w : {static_cast<QWidget*>(EKWFrame[2]), static_cast<QWidget*>(EKWFrame[3]),
                       static_cast<QWidget*>(BHTitleLabel[5]), static_cast<QWidget*>(BHTitleLabel[8])})
        w->setVisible(!residential);
}

} // namespace cvn
