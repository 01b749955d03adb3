// The builder window's Fluid page: its controls, boxes, fluid handlers and lists.
#include "builder/ui/BuilderFluidPage.h"

#include "builder/core/BuilderFluid.h"
#include "builder/core/BuilderFluidChoices.h"
#include "builder/core/BuilderRules.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "common/ui/OutermostChange.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/PipeDiameterList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace psb;
using namespace psbui;
namespace rules = psb::rules;

BuilderFluidPage::BuilderFluidPage(BuilderPageHooks& hooks)
    : h(hooks), m_b(*hooks.model), updatingControls(*hooks.updatingControls) {
    buildControls();
    connectChoices();
    makeBoxes();
}

// The flow rate, the fluid and its antifreeze, the design temperature, the
// property boxes, the frame shown without data and the tables button.
void BuilderFluidPage::buildControls() {
    auto* v = new QVBoxLayout(this);
    v->addWidget((m_captions.fluidInformation = named(new QLabel, QStringLiteral("lblFluidInformation"))));
    auto* g = new QGridLayout;
    v->addLayout(g);
    int row = 0;
    m_systemFlowRate = named(new QLineEdit, QStringLiteral("txtSystemFlowRate"));
    g->addWidget((m_captions.systemPeakFlowRate = named(new QLabel, QStringLiteral("lblSystemPeakFlowRate"))),
                 row, 0);
    g->addWidget(m_systemFlowRate, row++, 1);
    m_autoEntry = named(new QCheckBox, QStringLiteral("FLAutoEntryCheck"));
    g->addWidget(m_autoEntry, row++, 0, 1, 3);
    m_fluidType = named(new QComboBox, QStringLiteral("FLFluidTypeCombo"));
    m_fluidType->setEditable(true);
    m_fluidType->setInsertPolicy(QComboBox::NoInsert);
    g->addWidget((m_captions.fluidTypeLabel = named(new QLabel, QStringLiteral("FLFluidTypeLabel"))), row, 0);
    g->addWidget(m_fluidType, row++, 1, 1, 2);
    m_freezePoint = named(new QComboBox, QStringLiteral("FLFreezePointCombo"));
    for (int i = 0; i < 3; ++i)
        m_freezingLabels[size_t(i)] = named(new QLabel, arrayName("FLFreezingPointLabel", i));
    g->addWidget(m_freezingLabels[0], row, 0);
    g->addWidget(m_freezePoint, row, 1);
    g->addWidget(m_freezingLabels[1], row, 2);
    g->addWidget(m_freezingLabels[2], row++, 3);
    m_percent = named(new QLineEdit, QStringLiteral("FLPercentAntifreezeText"));
    g->addWidget(m_percent, row, 1);
    g->addWidget((m_percentUnit = named(new QLabel(QStringLiteral("%")), QStringLiteral("FLPercentLabel"))),
                 row++, 2);
    for (int i = 0; i < 2; ++i) {
        m_optPercent[size_t(i)] = named(new QRadioButton, arrayName("optPercent", i));
        g->addWidget(m_optPercent[size_t(i)], row, 1 + i);
        connect(m_optPercent[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) percentBasisClicked(i);
        });
    }
    ++row;
    m_designTemperature = named(new QComboBox, QStringLiteral("PIDesignTemperatureCombo"));
    g->addWidget(
        (m_captions.designTemperatureLabel = named(new QLabel, QStringLiteral("FLDesignTemperatureLabel"))),
        row, 0);
    g->addWidget(m_designTemperature, row, 1);
    g->addWidget((m_captions.designTemperatureUnitsLabel =
                      named(new QLabel, QStringLiteral("FLDesignTemperatureUnitsLabel"))),
                 row++, 2);

    m_propertyFrame = named(new QGroupBox, arrayName("FLFrame", 4));
    auto* pg = new QGridLayout(m_propertyFrame);
    pg->addWidget((m_captions.pipingTitle5 = named(new QLabel, arrayName("lblPipingTitle", 5))), 0, 0, 1, 3);
    m_specificHeat = named(new QLineEdit, QStringLiteral("FLSpecificHeatText"));
    m_density = named(new QLineEdit, QStringLiteral("FLFluidDensityText"));
    m_viscosity = named(new QLineEdit, QStringLiteral("FLViscosityText"));
    pg->addWidget((m_captions.specificHeatLabel = named(new QLabel, QStringLiteral("FLSpecificHeatLabel"))),
                  1, 0);
    pg->addWidget(m_specificHeat, 1, 1);
    pg->addWidget(
        (m_captions.specificHeatUnitsLabel = named(new QLabel, QStringLiteral("FLSpecificHeatUnitsLabel"))),
        1, 2);
    pg->addWidget((m_captions.densityLabel = named(new QLabel, QStringLiteral("FLDensityLabel"))), 2, 0);
    pg->addWidget(m_density, 2, 1);
    pg->addWidget((m_captions.densityUnitsLabel = named(new QLabel, QStringLiteral("FLDensityUnitsLabel"))),
                  2, 2);
    pg->addWidget((m_captions.viscosityLabel = named(new QLabel, QStringLiteral("FLViscosityLabel"))), 3, 0);
    pg->addWidget(m_viscosity, 3, 1);
    pg->addWidget(
        (m_captions.viscosityUnitsLabel = named(new QLabel, QStringLiteral("FLViscosityUnitsLabel"))), 3, 2);
    g->addWidget(m_propertyFrame, row++, 0, 1, 4);
    m_noData = named(new QGroupBox, QStringLiteral("FLFrameNDA"));
    auto* nd = new QVBoxLayout(m_noData);
    nd->addWidget((m_captions.nDAvail = named(new QLabel, QStringLiteral("lblNDAvail"))));
    m_noData->hide();
    g->addWidget(m_noData, row++, 0, 1, 4);
    auto* tables = named(new QPushButton, QStringLiteral("FLTablesButton"));
    m_captions.tablesButton = tables;
    g->addWidget(tables, row++, 0);
    connect(tables, &QPushButton::clicked, this, [this] {
        if (openFluidTables) openFluidTables();
    });
    v->addStretch();
}

// The fluid, automatic entry, freezing point and design temperature choices.
void BuilderFluidPage::connectChoices() {
    connect(m_fluidType, &QComboBox::activated, this, &BuilderFluidPage::fluidTypeChosen);
    connect(m_fluidType, &QComboBox::editTextChanged, this, &BuilderFluidPage::fluidTypeEdited);
    onFocusLeave(m_fluidType, [this] {
        m_b.otherFluidName = m_b.fluidType == 7 ? m_fluidType->currentText() : QString();
    });
    connect(m_autoEntry, &QCheckBox::toggled, this, [this] { SetAutoFluidEntryLayout(); });
    connect(m_freezePoint, &QComboBox::currentIndexChanged, this, &BuilderFluidPage::freezingPointChosen);
    connect(m_designTemperature, &QComboBox::currentIndexChanged, this,
            &BuilderFluidPage::designTemperatureChosen);
}

// The flow rate and the fluid property boxes.
void BuilderFluidPage::makeBoxes() {
    BoxContext ctx;
    ctx.metric = [this] { return metric(); };
    ctx.settingUnits = [this] { return updatingControls; };
    auto box = [&](QLineEdit* e, BoxConfig c, double* member) {
        auto* b = new NumericBox(
            e, c, ctx, [member] { return *member; }, [member](double x) { *member = x; }, this);
        keepUntilTyped(b);
        m_fluidBoxes << b;
        return b;
    };
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::LitrePerGallonBuilder);
        c.minValue = 0.0;
        c.maxValue = 100000.0;
        // 0, the builder's own default, stays 0 when typed back: the flow is
        // asked for where it is needed (Export).
        c.zeroDefault = 0.0;
        m_flowBox = new NumericBox(
            m_systemFlowRate, c, ctx, [this] { return m_b.systemFlowRate; },
            [this](double x) { m_b.systemFlowRate = x; }, this);
        bindRule(m_flowBox, rules::flowRate());
        keepUntilTyped(m_flowBox);
    }
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry);
        c.pattern = QStringLiteral("###0.000");
        c.minValue = 0.0;
        c.maxValue = 10000.0;
        c.rangeDefault = c.zeroDefault = water::SpecificHeat;
        bindRule(box(m_specificHeat, c, &m_b.specificHeat), rules::specificHeat());
    }
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::KgM3PerLbFt3);
        c.pattern = QStringLiteral("###0.00");
        c.minValue = 0.0;
        c.maxValue = 10000.0;
        c.rangeDefault = c.zeroDefault = water::Density;
        bindRule(box(m_density, c, &m_b.fluidDensity), rules::density());
    }
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::CentipoisePerLbfSFt2);
        c.pattern = QStringLiteral("0.00#E-#");
        c.metricPattern = QStringLiteral("###0.000");
        c.minValue = 0.0;
        c.maxValue = 10000.0;
        c.rangeDefault = c.zeroDefault = water::Viscosity;
        // A zero viscosity is no fluid: it takes the water value on leaving.
        bindRule(box(m_viscosity, c, &m_b.viscosity), rules::fluidValue());
    }
    {
        BoxConfig c;
        c.pattern = QString::fromLatin1(kStrengthBoxPattern);
        c.minValue = 0.0;
        c.maxValue = 100.0;
        c.rangeDefault = 20.0;
        c.mismatchValue = 20.0;
        c.variants = VariantZ;
        // Within the strengths of the fluid whose freezing point is
        // published: the one rule of every strength box.
        const auto pastRange = [this](double v) { return strengthRefusal(m_b, v); };
        c.accepts = [pastRange](double v) { return !pastRange(v); };
        c.refusedWhy = [pastRange](double v, bool) { return pastRange(v).value_or(QString()); };
        NumericBox* percent = box(m_percent, c, &m_b.percentAntifreeze);
        bindRule(percent, rules::percentAntifreeze());
        percent->afterLeave = [this] { tellFreezingDesignTemperature(); };
    }
}

void BuilderFluidPage::tellFreezingDesignTemperature() {
    if (m_fluidChange.depth > 0 || updatingControls) return;
    const FluidAtConcentration fluid{m_b.fluidType, m_b.otherFluidName, m_b.percentAntifreeze, m_b.byWeightOn,
                                     0};
    if (const std::optional<QString> notice =
            m_designTempFreezes.tell(fluid, m_b.designTemp, rules::temperature(), metric()))
        MsgBox(h.window, *notice, vbOKOnly);
}

void BuilderFluidPage::fluidTypeChosen(int) {
    const OutermostChange change(m_fluidChange);
    m_noData->hide();
    m_percent->setEnabled(true);
    m_optPercent[1]->setEnabled(true);
    const QString text = m_fluidType->currentText();
    m_b.fluidType = 7;
    for (int t = 0; t <= 6; ++t)
        if (text == GetResourceText(2224 + t)) {
            m_b.fluidType = t;
            break;
        }
    if (m_b.fluidType == 0) {
        m_percent->setText(QStringLiteral("100"));
        m_percent->setEnabled(false);
        m_b.percentAntifreeze = 100.0;
        m_b.specificHeat = water::SpecificHeat;
        m_b.fluidDensity = water::Density;
    } else {
        if (m_b.fluidType == 7) m_b.otherFluidName = text;
        if (m_b.fluidType == 5 || m_b.fluidType == 6) {
            m_b.byWeightOn = true;
            const QSignalBlocker b0(m_optPercent[0]), b1(m_optPercent[1]);
            m_optPercent[0]->setChecked(true);
            if (m_autoEntry->isChecked()) m_optPercent[1]->setEnabled(false);
        }
        if (m_freezePoint->currentIndex() != 6)
            m_freezePoint->setCurrentIndex(6); // the lowest freezing point, with its choice handling
        else
            freezingPointChosen(6);
    }
    const int entry = lookUpAntifreezePercent(m_b);
    if (entry >= 0) {
        const QSignalBlocker block(m_freezePoint);
        m_freezePoint->setCurrentIndex(entry);
    }
    try {
        lookUpFluidProperties(m_b, m_freezePoint->currentIndex(), m_designTemperature->currentIndex());
    } catch (const VbError& e) {
        MsgBox(h.window, e.description(), vbOKOnly);
    }
    SetFluidsTabbedPaneSwitchVariables();
    showConcentration();
}

void BuilderFluidPage::fluidTypeEdited(const QString& text) {
    if (updatingControls) return;
    m_percent->setEnabled(true);
    if (text == GetResourceText(2224)) {
        m_b.fluidType = 0;
        m_percent->setText(QStringLiteral("100"));
        m_percent->setEnabled(false);
        m_b.specificHeat = water::SpecificHeat;
        m_b.fluidDensity = water::Density;
        m_b.viscosity = water::Viscosity;
        return;
    }
    for (int t = 1; t <= 6; ++t)
        if (text == GetResourceText(2224 + t)) {
            m_b.fluidType = t;
            if (t >= 5) {
                m_b.byWeightOn = true;
                const QSignalBlocker b0(m_optPercent[0]), b1(m_optPercent[1]);
                m_optPercent[0]->setChecked(true);
            }
            return;
        }
    m_b.fluidType = 7;
    m_b.otherFluidName = text;
}

void BuilderFluidPage::freezingPointChosen(int index) {
    const OutermostChange change(m_fluidChange);
    if (updatingControls || index < 0) return;
    m_noData->hide();
    m_b.freezingTemp = freezingPointOfEntry(index);
    if (index == 0 && m_b.fluidType != 0) {
        m_b.fluidType = 0;
        m_b.percentAntifreeze = 100.0;
        const QSignalBlocker block(m_fluidType);
        ShowFluidType();
        m_percent->setEnabled(false);
    }
    lookUpAntifreezePercent(m_b);
    if (m_autoEntry->isChecked()) {
        const int entry = roundDesignTemperature(m_b);
        if (entry >= 0) {
            const QSignalBlocker block(m_designTemperature);
            m_designTemperature->setCurrentIndex(entry);
        }
        try {
            lookUpFluidProperties(m_b, index, m_designTemperature->currentIndex());
        } catch (const VbError& e) {
            MsgBox(h.window, e.description(), vbOKOnly);
        }
    }
    showFluidProperties();
    showConcentration();
}

void BuilderFluidPage::designTemperatureChosen(int index) {
    const OutermostChange change(m_fluidChange);
    if (index >= 0) m_b.designTemp = designTemperatureOfEntry(index);
    try {
        lookUpFluidProperties(m_b, m_freezePoint->currentIndex(), index);
    } catch (const VbError& e) {
        MsgBox(h.window, e.description(), vbOKOnly);
    }
    showFluidProperties();
    SetFluidsTabbedPaneVariables();
    // The page's layout hides the no-data notice: a design temperature the
    // tables have no data for shows it again.
    m_noData->setVisible(!m_b.fluidDataAvailable);
}

void BuilderFluidPage::percentBasisClicked(int index) {
    const OutermostChange change(m_fluidChange);
    // The strength its freezing point gave (in automatic entry, always)
    // follows it into the basis chosen; one typed stays as typed, in the
    // basis chosen (Export judges it).
    const bool given = m_b.autoFluidEntryOn || strengthFollowsFreezingPoint(m_b);
    if (!updatingControls) m_b.byWeightOn = index == 0;
    if (given) lookUpAntifreezePercent(m_b);
    showConcentration();
}

void BuilderFluidPage::showFluidProperties() {
    const bool was = updatingControls;
    updatingControls = true;
    for (NumericBox* b : m_fluidBoxes)
        if (b->edit() != m_percent) b->show();
    updatingControls = was;
    m_noData->setVisible(!m_b.fluidDataAvailable);
}

void BuilderFluidPage::showConcentration() {
    // Water has no freezing point to choose.
    m_freezePoint->setEnabled(m_b.fluidType != 0);
    const QString basis = GetResourceText(m_b.byWeightOn ? 12506 : 12507);
    if (!m_noData->isHidden()) {
        m_freezingLabels[2]->setText(QStringLiteral("--") + basis);
        return;
    }
    m_freezingLabels[2]->setText(Format(m_b.percentAntifreeze, u"##0.0") + basis);
    for (NumericBox* b : m_fluidBoxes)
        if (b->edit() == m_percent) b->setTextQuietly(Format(m_b.percentAntifreeze, u"##0.0"));
}

void BuilderFluidPage::SetFluidsTabbedPaneVariables() {
    m_captions.fluidInformation->setText(QStringLiteral(" ") + rt(12050));
    m_captions.pipingTitle5->setText(rt(3211));
    m_captions.fluidTypeLabel->setText(rt(13010));
    m_freezingLabels[0]->setText(rt(520) + QStringLiteral(":"));
    m_captions.designTemperatureLabel->setText(rt(12054) + QStringLiteral(":"));
    m_autoEntry->setText(rt(9062));
    m_captions.viscosityLabel->setText(rt(12056) + QStringLiteral(":"));
    if (m_b.fluidType == 0) m_percent->setEnabled(false);
    {
        const QSignalBlocker block(m_fluidType);
        m_fluidType->clear();
        for (int t = 0; t <= 6; ++t)
            m_fluidType->addItem(rt(2224 + t));
        ShowFluidType();
    }
    m_captions.specificHeatLabel->setText(rt(2216));
    m_captions.densityLabel->setText(rt(2219));
    m_captions.tablesButton->setText(rt(2222));
    m_optPercent[0]->setText(rt(12506));
    m_optPercent[1]->setText(rt(12507));
    m_captions.nDAvail->setText(rt(12850));
    {
        const QSignalBlocker b0(m_optPercent[0]), b1(m_optPercent[1]);
        m_optPercent[m_b.byWeightOn ? 0 : 1]->setChecked(true);
    }
    showConcentration();
    {
        const QSignalBlocker block(m_autoEntry);
        m_autoEntry->setChecked(m_b.autoFluidEntryOn);
    }
    SetAutoFluidEntryLayout();
}

void BuilderFluidPage::SetFluidsTabbedPaneSwitchVariables() {
    const bool m = metric();
    m_captions.systemPeakFlowRate->setText(rt(m ? 2846 : 2847) + QStringLiteral(":"));
    m_captions.designTemperatureUnitsLabel->setText(rt(m ? 2205 : 2206));
    m_captions.viscosityUnitsLabel->setText(rt(m ? 12059 : 12058));
    m_freezingLabels[1]->setText(rt(m ? 2205 : 2206));
    m_captions.specificHeatUnitsLabel->setText(rt(m ? 2217 : 2218));
    m_captions.densityUnitsLabel->setText(rt(m ? 2220 : 2221));
    m_flowBox->show();
    FillFreezingPointList();
    {
        const QSignalBlocker block(m_designTemperature);
        SelectDesignTemperature();
    }
    showFluidProperties();
    SelectFreezingPoint();
}

void BuilderFluidPage::ShowFluidType() {
    const QSignalBlocker block(m_fluidType);
    if (m_b.fluidType >= 0 && m_b.fluidType <= 6) {
        m_fluidType->setCurrentIndex(m_b.fluidType);
        m_fluidType->setEditText(rt(2224 + m_b.fluidType));
    } else if (m_b.fluidType == 7) {
        m_fluidType->setCurrentIndex(-1);
        m_fluidType->setEditText(m_b.otherFluidName);
    }
}

void BuilderFluidPage::focusSystemFlowRate() {
    m_systemFlowRate->setFocus();
}

void BuilderFluidPage::SetAutoFluidEntryLayout() {
    const bool automatic = m_autoEntry->isChecked();
    if (automatic) {
        m_b.autoFluidEntryOn = true;
        m_b.byWeightOn = true;
        {
            const QSignalBlocker b0(m_optPercent[0]), b1(m_optPercent[1]);
            m_optPercent[0]->setChecked(true);
        }
        m_optPercent[1]->setEnabled(false);
        m_freezePoint->show();
        m_designTemperature->show();
        m_percent->hide();
        m_percentUnit->hide();
        m_fluidType->setStyleSheet(QString());
        m_freezingLabels[0]->setText(rt(520) + QStringLiteral(":"));
        m_freezingLabels[1]->setText(rt(metric() ? 2205 : 2206));
        for (QLabel* l : m_freezingLabels)
            l->show();
        for (QLineEdit* e : {m_specificHeat, m_density, m_viscosity})
            e->setEnabled(false);
    } else {
        m_b.autoFluidEntryOn = false;
        m_optPercent[1]->setEnabled(true);
        m_freezePoint->hide();
        m_designTemperature->hide();
        m_percent->show();
        m_percentUnit->show();
        m_fluidType->setStyleSheet(QStringLiteral("QComboBox { background: rgb(224,224,224); }"));
        m_captions.specificHeatLabel->setText(rt(2216));
        for (QLabel* l : m_freezingLabels)
            l->hide();
        for (QLineEdit* e : {m_specificHeat, m_density, m_viscosity})
            e->setEnabled(true);
    }
    m_propertyFrame->show();
    m_noData->hide();
}

void BuilderFluidPage::FillFreezingPointList() {
    const bool m = metric();
    const QSignalBlocker block(m_freezePoint);
    m_freezePoint->clear();
    m_freezePoint->addItems(freezingPointTexts(m));
    m_freezePoint->setCurrentIndex(0);
    SelectFreezingPoint();
}

void BuilderFluidPage::FillDesignTemperatureList() {
    const bool m = metric();
    const QSignalBlocker block(m_designTemperature);
    m_designTemperature->clear();
    m_designTemperature->addItems(designTemperatureTexts(m));
    SelectDesignTemperature();
}

void BuilderFluidPage::SelectFreezingPoint() {
    const int entry = freezingPointEntry(m_b.freezingTemp);
    const QSignalBlocker block(m_freezePoint);
    m_freezePoint->setCurrentIndex(entry);
}

void BuilderFluidPage::SelectDesignTemperature() {
    const int entry = designTemperatureEntry(m_b.designTemp);
    if (entry < 0) return;
    const QSignalBlocker block(m_designTemperature);
    m_designTemperature->setCurrentIndex(entry);
}

void BuilderFluidPage::setManualEntry(bool manual) {
    m_systemFlowRate->setEnabled(manual);
    if (manual) {
        m_fluidType->setEnabled(true);
        m_freezePoint->setEnabled(true);
    }
}

} // namespace cvn
