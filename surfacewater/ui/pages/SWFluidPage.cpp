// The Fluid page of the surface water window: inlet temperatures, flows and the fluid.
#include "surfacewater/ui/pages/SWFluidPage.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/LinkedPumps.h"
#include "designframe/ui/RelatedBoxes.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidsList.h"
#include "loads/core/Zone.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/ui/SWHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace cvn {

using namespace swui;

namespace {

// The fluid type list: 2224 "Water" to 2230 "Calcium Chloride".
QString fluidText(int type) {
    static const char* english[7] = {"Water",           "Methanol",         "Ethanol",
                                     "Ethylene Glycol", "Propylene Glycol", "Sodium Chloride",
                                     "Calcium Chloride"};
    return rt(2224 + type, english[type]);
}

} // namespace

SWFluidPage::SWFluidPage(SWPageContext& context, QWidget* parent) : SWPage(context, parent) {
    auto* h = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    h->addLayout(left);
    h->addLayout(right);

    inletFrame = newGroup(this, QStringLiteral("FLFrame"), 1);
    auto* f1 = new QFormLayout(inletFrame);
    for (int m = 0; m < 2; ++m) {
        addUnitRow(f1, inletFrame, m, FLInletTempLabel[size_t(m)], "FLInletTempLabel",
                   FLInletTempText[size_t(m)], "FLInletTempText", FLdegCLabel[size_t(m)], "FLdegCLabel");
    }
    left->addWidget(inletFrame);
    flowFrame = newGroup(this, QStringLiteral("FLFrame"), 2);
    auto* f2 = new QFormLayout(flowFrame);
    addUnitRow(f2, flowFrame, -1, FLFlowRateLabel, "FLFlowRateLabel", FLFlowRateText, "FLFlowRateText",
               FLFlowRateUnitsLabel, "FLFlowRateUnitsLabel");
    left->addWidget(flowFrame);
    minFlowFrame = newGroup(this, QStringLiteral("FLFrame"), 4);
    auto* f4 = new QFormLayout(minFlowFrame);
    for (int m = 0; m < 2; ++m) {
        addUnitRow(f4, minFlowFrame, m, FLMinFlowLabel[size_t(m)], "FLMinFlowLabel", FLMinFlowText[size_t(m)],
                   "FLMinFlowText", FLMinFlowUnitsLabel[size_t(m)], "FLMinFlowUnitsLabel");
    }
    left->addWidget(minFlowFrame);
    left->addStretch();

    fluidFrame = newGroup(this, QStringLiteral("FLFrame"), 3);
    QGroupBox* fluid = fluidFrame;
    auto* f3 = new QFormLayout(fluid);
    FLAutoEntryCheck = new QCheckBox(fluid);
    FLAutoEntryCheck->setObjectName(QStringLiteral("FLAutoEntryCheck"));
    f3->addRow(FLAutoEntryCheck);
    FLFluidTypeCombo = new QComboBox(fluid);
    FLFluidTypeCombo->setObjectName(QStringLiteral("FLFluidTypeCombo"));
    FLFluidTypeLabel = newLabel(fluid, QStringLiteral("FLFluidTypeLabel"));
    f3->addRow(FLFluidTypeLabel, FLFluidTypeCombo);
    FLPercentAntifreezeText = newEdit(fluid, QStringLiteral("FLPercentAntifreezeText"));
    {
        // The percentage box with its up-down control and "%".
        auto* row = new QWidget(fluid);
        row->setObjectName(QStringLiteral("FLPercentAntifreezePanel"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        FLPercentAntifreezeText->setParent(row);
        FLPercentAntifreezeUpDown = new QSpinBox(row);
        FLPercentAntifreezeUpDown->setObjectName(QStringLiteral("FLPercentAntifreezeUpDown"));
        FLPercentAntifreezeUpDown->setRange(0, 100);
        FLPercentAntifreezeUpDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        FLPercentAntifreezeUpDown->setFixedWidth(FLPercentAntifreezeUpDown->sizeHint().height());
        FLPercentAntifreezeUpDown->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
        FLPercentLabel = newLabel(row, QStringLiteral("FLPercentLabel"));
        h->addWidget(FLPercentAntifreezeText);
        h->addWidget(FLPercentAntifreezeUpDown);
        h->addWidget(FLPercentLabel);
        h->addStretch();
        FLPercentAntifreezeLabel = newLabel(fluid, QStringLiteral("FLPercentAntifreezeLabel"));
        f3->addRow(FLPercentAntifreezeLabel, row);
    }
    auto* options = new QWidget(fluid);
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        optPercent[size_t(i)] = newRadio(options, QStringLiteral("optPercent"), i);
        optionRow->addWidget(optPercent[size_t(i)]);
    }
    f3->addRow(options);
    FLFreezePointCombo = new QComboBox(fluid);
    FLFreezePointCombo->setObjectName(QStringLiteral("FLFreezePointCombo"));
    {
        FLFreezingPointLabel[1] = newLabel(fluid, QStringLiteral("FLFreezingPointLabel"), 1);
        QWidget* freeze = withUnit(FLFreezePointCombo, FLFreezingPointLabel[1]);
        // The percentage the freezing point asks for, with its basis.
        FLFreezingPointLabel[2] = newLabel(freeze, QStringLiteral("FLFreezingPointLabel"), 2);
        static_cast<QHBoxLayout*>(freeze->layout())->insertWidget(2, FLFreezingPointLabel[2]);
        FLFreezingPointLabel[0] = newLabel(fluid, QStringLiteral("FLFreezingPointLabel"), 0);
        f3->addRow(FLFreezingPointLabel[0], freeze);
    }
    PIDesignTemperatureCombo = new QComboBox(fluid);
    PIDesignTemperatureCombo->setObjectName(QStringLiteral("PIDesignTemperatureCombo"));
    FLDesignTemperatureLabel = newLabel(fluid, QStringLiteral("FLDesignTemperatureLabel"));
    f3->addRow(FLDesignTemperatureLabel, PIDesignTemperatureCombo);
    addUnitRow(f3, fluid, -1, FLSpecificHeatLabel, "FLSpecificHeatLabel", FLSpecificHeatText,
               "FLSpecificHeatText", FLSpecificHeatUnitsLabel, "FLSpecificHeatUnitsLabel");
    addUnitRow(f3, fluid, -1, FLDensityLabel, "FLDensityLabel", FLFluidDensityText, "FLFluidDensityText",
               FLDensityUnitsLabel, "FLDensityUnitsLabel");
    // The notice that the fluid tables hold no data for the choice.
    FLFrameNDA = new QFrame(fluid);
    FLFrameNDA->setObjectName(QStringLiteral("FLFrameNDA"));
    FLFrameNDA->setFrameShape(QFrame::Box);
    lblNDAvail = newLabel(FLFrameNDA, QStringLiteral("lblNDAvail"));
    lblNDAvail->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    (new QHBoxLayout(FLFrameNDA))->addWidget(lblNDAvail);
    FLFrameNDA->hide();
    f3->addRow(FLFrameNDA);
    FLTablesButton = newButton(fluid, QStringLiteral("FLTablesButton"));
    f3->addRow(FLTablesButton);
    right->addWidget(fluid);
    right->addStretch();
}

void SWFluidPage::addSidePanelRows(QWidget* panel, QGridLayout* side, int& row) {
    SWTitleLabel6 = newLabel(panel, QStringLiteral("SWTitleLabel"), 6);
    SWTitleLabel6->setWordWrap(true);
    side->addWidget(SWTitleLabel6, row++, 0, 1, 2);
    for (int m = 0; m < 2; ++m) {
        FLInletTempLabel[size_t(2 + m)] = newLabel(panel, QStringLiteral("FLInletTempLabel"), 2 + m);
        side->addWidget(FLInletTempLabel[size_t(2 + m)], row, 0);
        FLInletTempText[size_t(2 + m)] = newEdit(panel, QStringLiteral("FLInletTempText"), 2 + m);
        side->addWidget(FLInletTempText[size_t(2 + m)], row++, 1);
    }
}

void SWFluidPage::bindBoxes() {
    const auto temp = UnitConversion::temperature();
    const auto flow = UnitConversion::scale(units::LitrePerGallon);
    // Inlet temperatures (the side panel's are twins), flows, properties.
    auto boxes = std::make_shared<std::array<NumericBox*, 4>>();
    std::array<NumericBox*, 4>& inlet = *boxes;
    // The inlet each mode's entry began at, until its box is left.
    const std::array<std::shared_ptr<std::optional<double>>, 2> entryStart{
        std::make_shared<std::optional<double>>(), std::make_shared<std::optional<double>>()};
    for (int i = 0; i < 4; ++i) {
        const size_t mode = size_t(i % 2);
        const std::shared_ptr<std::optional<double>> start = entryStart[mode];
        // The inlet beside its season's water: an entry on the wrong side of
        // the water is refused, naming both (the water never moves).
        BoxConfig c = ruled(cfg(ReadRule::LeadingNumber, temp, "###0.0", 0.0, 212.0, 0, VariantT),
                            mode == 0 ? SwInput::CoolingInlet : SwInput::HeatingInlet);
        holdToRelation(
            c, [this, mode] { return d().inletTemp[mode]; },
            [this, mode](double v, bool metric) { return inletEntryRefusal(d(), int(mode), v, metric); });
        inlet[size_t(i)] = box(
            FLInletTempText[size_t(i)], c, [this, mode] { return d().inletTemp[mode]; },
            [this, mode, start](double v) {
                if (!*start) *start = d().inletTemp[mode];
                d().inletTemp[mode] = v;
            });
        inlet[size_t(i)]->afterStore = [this] { m_ctx.ShowLinkedPumpRangeError(); };
        inlet[size_t(i)]->afterLeave = [this, mode, start, boxes] {
            d().pushInletTemperatures = true;
            m_ctx.ShowLinkedPumpRangeError();
            d().pushInletTemperatures = false;
            refuseInletThePumpsCannotTake(int(mode), std::exchange(*start, std::nullopt),
                                          {(*boxes)[mode], (*boxes)[mode + 2]});
        };
        NumericBox* self = inlet[size_t(i)];
        self->onEnter = [this, self, mode] {
            if (!d().settingUnits) pushInletTemperaturesToLoads(int(mode));
            // Enter moves on to the tables button, so the box is left.
            FLTablesButton->setFocus();
            if (self->edit()->hasFocus()) self->leave(); // no focus to move (window not shown)
            m_ctx.MarkCalculationStale();
            return true;
        };
    }
    NumericBox::makeTwins(inlet[0], inlet[2]);
    NumericBox::makeTwins(inlet[1], inlet[3]);

    NumericBox* flowBox = box(
        FLFlowRateText, ruled(cfg(ReadRule::Locale, flow, "###0.0", 0.0, 212.0, 3.0, 0), SwInput::FlowRate),
        [this] { return d().flowRate; }, [this](double v) { d().flowRate = v; });
    flowBox->afterStore = [this] { colourFlowBox(); };
    flowBox->afterLeave = [this] {
        if (LoadsModule* lw = m_ctx.openLoadsWindow()) {
            lw->setFlowRate(d().flowRate);
            updateLinkedPumps(*lw);
            // The results state is judged by what the loads window now holds for the design.
            m_ctx.MarkCalculationStale();
        }
    };
    for (int m = 0; m < 2; ++m)
        box(
            FLMinFlowText[size_t(m)],
            ruled(cfg(ReadRule::Locale, flow, "###0.0", 0.0, 212.0, 3.0, VariantU), SwInput::MinimumFlow),
            [this, m] { return d().minflowRate[size_t(m)]; },
            [this, m](double v) { d().minflowRate[size_t(m)] = v; });
    box(
        FLSpecificHeatText,
        ruled(cfg(ReadRule::Locale, UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry),
                  "###0.000", 0.0, 10000.0, water::SpecificHeat, 0),
              SwInput::SpecificHeat),
        [this] { return d().specificHeat; }, [this](double v) { d().specificHeat = v; });
    box(
        FLFluidDensityText,
        ruled(cfg(ReadRule::Locale, UnitConversion::scale(units::KgM3PerLbFt3), "###0.00", 0.0, 10000.0,
                  water::Density, 0),
              SwInput::FluidDensity),
        [this] { return d().fluidDensity; }, [this](double v) { d().fluidDensity = v; });
    BoxConfig percent = ruled(cfg(ReadRule::Locale, UnitConversion::none(), kStrengthBoxPattern, 0.0, 100.0,
                                  0, VariantZ | VariantG),
                              SwInput::PercentAntifreeze);
    // Within the strengths whose freezing point is published.
    percent.accepts = [this](double v) { return withinPublishedStrength(d().fluidType, v, d().byWeightOn); };
    percent.refusedWhy = [this](double, bool) {
        return strengthRangeText(d().fluidType, d().byWeightOn,
                                 surfaceWaterRule(SwInput::PercentAntifreeze).name);
    };
    box(
        FLPercentAntifreezeText, percent, [this] { return d().percentAntifreeze; },
        [this](double v) { d().percentAntifreeze = v; })
        ->afterLeave = [this] { tellFreezingDesignTemperature(); };
    // A step of the up-down control is typed into the box.
    connect(FLPercentAntifreezeUpDown, &QSpinBox::valueChanged, this,
            [this](int v) { FLPercentAntifreezeText->setText(QString::number(v)); });

    // Fluid choices.
    FLFluidTypeCombo->setEditable(true);
    connect(FLFluidTypeCombo, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { FLFluidTypeCombo_Click(i); });
    connect(FLFluidTypeCombo, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (d().settingUnits) return;
        for (int f = 0; f < 7; ++f)
            if (text == fluidText(f)) return; // a list choice is handled by its click
        d().fluidType = 7;
        d().customFluidName = text;
        d().fluidName = text;
        m_ctx.MarkCalculationStale();
    });
    connect(FLFreezePointCombo, qOverload<int>(&QComboBox::activated), this,
            [this](int e) { FLFreezePointCombo_Click(e); });
    connect(PIDesignTemperatureCombo, qOverload<int>(&QComboBox::activated), this,
            [this](int e) { FLDesignTemperatureCombo_Click(e); });
    connect(FLAutoEntryCheck, &QCheckBox::clicked, this, [this] { m_ctx.FLAutoEntryCheck_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optPercent[size_t(i)], &QRadioButton::clicked, this, [this] {
            if (d().settingUnits) return;
            const OutermostChange change(m_fluidChange);
            d().byWeightOn = optPercent[0]->isChecked();
        });
    connect(FLTablesButton, &QPushButton::clicked, this, [this] { m_ctx.host().openFluidTables(); });
}

void SWFluidPage::setCaptions() {
    inletFrame->setTitle(rt(2202, "Design Heat Pump Inlet Fluid Temperatures"));
    SWTitleLabel6->setText(QStringLiteral("  ") + rt(2202, "Design Heat Pump Inlet Fluid Temperatures"));
    for (int i = 0; i < 4; ++i)
        FLInletTempLabel[size_t(i)]->setText(i % 2 == 0 ? rt(2203, "Cooling:") : rt(2204, "Heating:"));
    flowFrame->setTitle(rt(2207, "Design System Flow Rate"));
    FLFlowRateLabel->setText(rt(3213, "Flow Rate"));
    minFlowFrame->setTitle(rt(3212, "Minimum Circuit Flow Rate"));
    FLMinFlowLabel[0]->setText(rt(2203, "Cooling:"));
    FLMinFlowLabel[1]->setText(rt(2204, "Heating:"));
    fluidFrame->setTitle(rt(2211, "Solution Properties"));
    FLAutoEntryCheck->setText(rt(9062, "Automatic Entry Mode"));
    FLFluidTypeLabel->setText(rt(2223, "Fluid Type:"));
    optPercent[0]->setText(rt(12506, "% by Weight"));
    optPercent[1]->setText(rt(12507, "% by Volume"));
    FLDesignTemperatureLabel->setText(rt(12054, "Design Temperature") + QStringLiteral(":"));
    FLSpecificHeatLabel->setText(rt(2216, "Specific Heat (Cp):"));
    FLDensityLabel->setText(rt(2219, "Density (rho):"));
    FLTablesButton->setText(rt(2222, "Check Fluid Tables"));
    lblNDAvail->setText(rt(12850, "No Data Available"));
    FLPercentLabel->setText(QStringLiteral("%"));
    const QSignalBlocker block(FLFluidTypeCombo);
    FLFluidTypeCombo->clear();
    for (int f = 0; f < 7; ++f)
        FLFluidTypeCombo->addItem(fluidText(f));
}

void SWFluidPage::SetFluidTabUnits() {
    const bool metric = this->metric();
    const SettingUnitsScope setting(d());
    const QString deg = rt(metric ? 2205 : 2206, metric ? "°C" : "°F");
    for (QLabel* l : FLdegCLabel)
        l->setText(deg);
    FLFlowRateUnitsLabel->setText(rt(metric ? 2209 : 2210, metric ? "(L/min)/3.5kW" : "gpm/ton"));
    for (QLabel* l : FLMinFlowUnitsLabel)
        l->setText(rt(metric ? 3214 : 3215, metric ? "L/min" : "gpm"));
    FLSpecificHeatUnitsLabel->setText(rt(metric ? 2217 : 2218, metric ? "kJ/(K*kg)" : "Btu/(°F*lbm)"));
    FLDensityUnitsLabel->setText(rt(metric ? 2220 : 2221, metric ? "kg/m^3" : "lb/ft^3"));
    FLFreezingPointLabel[1]->setText(deg);
    FLPercentAntifreezeLabel->setText(
        rt(d().byWeightOn ? 12506 : 12507, d().byWeightOn ? "% by Weight" : "% by Volume"));
    FLFreezingPointLabel[0]->setText(rt(13161, "Freeze Point Protection") + QStringLiteral(":"));
    showBoxes({FLInletTempText[0], FLInletTempText[1], FLInletTempText[2], FLInletTempText[3], FLFlowRateText,
               FLMinFlowText[0], FLMinFlowText[1], FLSpecificHeatText, FLFluidDensityText,
               FLPercentAntifreezeText});
    colourFlowBox();
    showFluidChoices();
}

void SWFluidPage::showFluidChoices() {
    const bool metric = this->metric();
    const QSignalBlocker b0(FLFluidTypeCombo);
    if (d().fluidType >= 0 && d().fluidType <= 6) {
        FLFluidTypeCombo->setCurrentIndex(d().fluidType);
    } else {
        FLFluidTypeCombo->setEditText(d().customFluidName.isEmpty() ? d().fluidName : d().customFluidName);
    }
    setPercentBoxEnabled(d().fluidType != 0);
    // "No Data Available" follows from the choice held (a design opened too).
    FLFrameNDA->setVisible(noFluidData(d()));
    showPercentEntry();
    {
        const QSignalBlocker b1(FLFreezePointCombo);
        FLFreezePointCombo->clear();
        FLFreezePointCombo->addItems(freezingPointTexts(metric));
        FLFreezePointCombo->setCurrentIndex(freezingPointEntry(d().freezingTemp));
    }
    {
        const QSignalBlocker b2(PIDesignTemperatureCombo);
        PIDesignTemperatureCombo->clear();
        PIDesignTemperatureCombo->addItems(designTemperatureTexts(metric));
        PIDesignTemperatureCombo->setCurrentIndex(designTemperatureBandEntry(d().designTemp));
    }
    {
        const QSignalBlocker b3(optPercent[0]);
        const QSignalBlocker b4(optPercent[1]);
        optPercent[0]->setChecked(d().byWeightOn);
        optPercent[1]->setChecked(!d().byWeightOn);
    }
    {
        const QSignalBlocker b5(FLAutoEntryCheck);
        FLAutoEntryCheck->setChecked(d().autoFluidEntryOn);
    }
    const bool residential = m_ctx.host().residentialView();
    FLFreezePointCombo->setVisible(d().autoFluidEntryOn || residential);
    PIDesignTemperatureCombo->setVisible(d().autoFluidEntryOn && !residential);
    FLSpecificHeatText->setReadOnly(d().autoFluidEntryOn);
    FLFluidDensityText->setReadOnly(d().autoFluidEntryOn);
}

void SWFluidPage::colourInletBoxes(bool coolRed, bool heatRed) {
    for (int i = 0; i < 4; ++i)
        setTextColour(FLInletTempText[size_t(i)],
                      (i % 2 == 0 ? coolRed : heatRed) ? kRed : QColor(Qt::black));
}

void SWFluidPage::colourFlowBox() {
    setTextColour(FLFlowRateText, d().flowRate < 2.9 ? kRed : QColor(Qt::black));
}

void SWFluidPage::refuseInletThePumpsCannotTake(int mode, std::optional<double> before,
                                                std::array<NumericBox*, 2> shown) {
    LoadsModule* lw = m_ctx.openLoadsWindow();
    if (!lw) return;
    std::vector<std::shared_ptr<Zone>> zones;
    for (int k = 0; k < lw->LOZoneListCount(); ++k)
        zones.push_back(lw->ZoneList(k));
    const std::optional<QString> why = pumpPerformanceAtInletRefusal(zones, d(), m_ctx.metric());
    if (!why) return;
    // The inlet the entry began at, handed to the loads window again.
    if (before) {
        d().inletTemp[size_t(mode)] = *before;
        d().pushInletTemperatures = true;
        m_ctx.ShowLinkedPumpRangeError();
        d().pushInletTemperatures = false;
        for (NumericBox* b : shown)
            if (b) b->show();
    }
    MsgBox(m_ctx.messageParent(), *why, vbExclamation);
}

void SWFluidPage::pushInletTemperaturesToLoads(int mode) {
    LoadsModule* lw = m_ctx.openLoadsWindow();
    if (!lw) return;
    if (d().inletTemp[size_t(mode)] == 0 || d().inletTemp[size_t(mode)] == 32) {
        if (Val(FLInletTempText[size_t(mode)]->text()) == 0) d().inletTemp[size_t(mode)] = 32;
    }
    lw->setInletTemp(mode, d().inletTemp[size_t(mode)]);
    lw->SetFluidsTabbedPaneSwitchVariables();
}

// ---- Fluid choices ---------------------------------------------------------------------------

void SWFluidPage::FLFluidTypeCombo_Click(int index) {
    const OutermostChange change(m_fluidChange);
    FLFrameNDA->hide();
    setPercentBoxEnabled(true);
    optPercent[1]->setEnabled(true);
    if (index < 0 || index > 6) return;
    d().fluidType = int16_t(index);
    d().fluidName = fluidText(index);
    d().customFluidName.clear();
    if (index == 0) {
        d().percentAntifreeze = 100;
        d().freezingTemp = 32;
        d().specificHeat = water::SpecificHeat;
        d().fluidDensity = water::Density;
        setPercentBoxEnabled(false);
    } else {
        d().freezingTemp = kFreezingPointsF[6];
        if (index >= 5) {
            d().byWeightOn = true;
            if (d().autoFluidEntryOn) optPercent[1]->setEnabled(false);
        }
        d().percentAntifreeze = automaticPercent(index, 6, d().byWeightOn);
    }
    lookUpFluidProperties();
    SetFluidTabUnits();
    m_ctx.MarkCalculationStale();
}

void SWFluidPage::FLFreezePointCombo_Click(int entry) {
    const OutermostChange change(m_fluidChange);
    if (d().settingUnits || entry < 0 || entry > 6) return;
    FLFrameNDA->hide();
    d().freezingTemp = kFreezingPointsF[size_t(entry)];
    if (entry == 0) {
        FLFluidTypeCombo->setCurrentIndex(0);
        FLFluidTypeCombo_Click(0);
        return;
    }
    if (d().fluidType >= 1 && d().fluidType <= 6) {
        d().percentAntifreeze = automaticPercent(d().fluidType, entry, d().byWeightOn);
    }
    lookUpFluidProperties();
    SetFluidTabUnits();
    m_ctx.MarkCalculationStale();
}

void SWFluidPage::FLDesignTemperatureCombo_Click(int entry) {
    const OutermostChange change(m_fluidChange);
    if (d().settingUnits || entry < 0 || entry > 6) return;
    d().designTemp = kDesignTemperaturesF[size_t(entry)];
    lookUpFluidProperties();
    SetFluidTabUnits();
    m_ctx.MarkCalculationStale();
}

void SWFluidPage::lookUpFluidProperties() {
    if (!d().autoFluidEntryOn || d().fluidType == kNamedFluid) return;
    FluidState current{d().specificHeat, d().fluidDensity, d().viscosity, d().fluidDataAvailable};
    try {
        const FluidState s = cvn::lookUpFluidProperties(fluidOf(d()), freezingPointEntry(d().freezingTemp),
                                                        designTemperatureBandEntry(d().designTemp), current);
        // Without data the lookup gives water's values in place of the
        // properties, which the Calculate refuses to take (noFluidDataRefusal).
        d().fluidDataAvailable = s.dataFound;
        d().specificHeat = s.specificHeat;
        d().fluidDensity = s.density;
        d().viscosity = s.viscosity;
    } catch (const VbError&) {
        d().fluidDataAvailable = false;
    }
    FLFrameNDA->setVisible(!d().fluidDataAvailable);
}

void SWFluidPage::setPercentBoxEnabled(bool enabled) {
    FLPercentAntifreezeText->setEnabled(enabled);
    FLPercentAntifreezeUpDown->setEnabled(enabled);
}

// The percentage box, its up-down control and "%" in manual entry; the
// freezing point list with the percentage it asks for in automatic entry.
void SWFluidPage::showPercentEntry() {
    const bool automatic = d().autoFluidEntryOn;
    for (QWidget* w :
         {static_cast<QWidget*>(FLPercentAntifreezeText), static_cast<QWidget*>(FLPercentAntifreezeUpDown),
          static_cast<QWidget*>(FLPercentLabel)})
        w->setVisible(!automatic);
    for (QLabel* l : FLFreezingPointLabel)
        l->setVisible(automatic);
    const QString suffix = rt(d().byWeightOn ? 12506 : 12507, d().byWeightOn ? "% by Weight" : "% by Volume");
    FLFreezingPointLabel[2]->setText(FLFrameNDA->isHidden() ? Format(d().percentAntifreeze, u"##0.0") + suffix
                                                            : QStringLiteral("--") + suffix);
    const QSignalBlocker block(FLPercentAntifreezeUpDown);
    FLPercentAntifreezeUpDown->setValue(int(std::clamp(roundHalfEven(d().percentAntifreeze), 0.0, 100.0)));
}

void SWFluidPage::tellFreezingDesignTemperature() {
    if (m_fluidChange.depth > 0 || d().settingUnits) return;
    if (const std::optional<QString> notice = m_designTempFreezes.tell(
            fluidOf(d()), d().designTemp, surfaceWaterRule(SwInput::DesignTemperature), metric()))
        MsgBox(m_ctx.messageParent(), *notice, vbOKOnly);
}

} // namespace cvn
