// The Fluid page of the horizontal window: inlet temperatures, flow and the fluid.
#include "horizontal/ui/pages/HZFluidPage.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/LoadsModule.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidFreezing.h"
#include "horizontal/core/FluidSoilProperties.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/ui/HZDesignHost.h"
#include "horizontal/ui/pages/HZPageContext.h"
#include "horizontal/ui/pages/HZPageSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cvn::hz {

using namespace pages;

HZFluidPage::HZFluidPage(HZPageContext& context) : HZPage(context, "FLFrame") {
    m_ctx.pages().fluid = this;
    buildControls();
}

HZFluidPage::~HZFluidPage() = default;

void HZFluidPage::buildControls() {
    auto* g = new QGridLayout(this);
    int r = 0;
    for (int m = 0; m < 2; ++m) {
        auto* e = named(new QLineEdit(this), "FLInletTempText", m);
        FLInletTempText[size_t(m)] = e;
        NumericBox* b = m_ctx.box(
            e,
            ruled(horizontalRule(m == 0 ? HzInput::CoolingInlet : HzInput::HeatingInlet), "###0.0", VariantT),
            [this, m] { return m_d.inletTemp[size_t(m)]; },
            [this, m](double v) { m_d.inletTemp[size_t(m)] = v; });
        // Typing re-reads the loads window's answer; leaving the box hands
        // both temperatures over first.
        b->afterStore = [this] { m_ctx.ShowLinkedPumpRangeError(); };
        b->afterLeave = [this] { m_ctx.handInletTemperatures(); };
        addRow(g, r, "FLInletTempLabel", m, e, "FLInletTempUnitsLabel", m)
            .into(FLInletTempLabel[size_t(m)], FLInletTempUnitsLabel[size_t(m)]);
    }
    FLFlowRateText = named(new QLineEdit(this), "FLFlowRateText");
    m_ctx.box(
        FLFlowRateText, ruled(horizontalRule(HzInput::FlowRate), "##0.00"), [this] { return m_d.flowRate; },
        [this](double v) {
            m_d.flowRate = v;
            if (!m_d.transferringLoads)
                if (LoadsModule* lw = m_ctx.linkedLoadsWindow()) lw->setFlowRate(v);
        });
    addRow(g, r, "FLFlowRateLabel", -1, FLFlowRateText, "FLFlowRateUnitsLabel", -1)
        .into(FLFlowRateLabel, FLFlowRateUnitsLabel);
    FLFluidTypeCombo = named(new QComboBox(this), "FLFluidTypeCombo");
    FLFluidTypeCombo->setEditable(true);
    connect(FLFluidTypeCombo, &QComboBox::activated, this, [this](int i) { FLFluidTypeCombo_Click(i); });
    connect(FLFluidTypeCombo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (m_settingUnits) return;
        const QString text = FLFluidTypeCombo->currentText();
        const int i = FLFluidTypeCombo->findText(text, Qt::MatchExactly);
        if (i < 0 && !text.isEmpty()) {
            m_d.fluidType = 7;
            m_d.customFluidName = text;
            m_d.fluidName = text;
            m_ctx.MarkCalculationStale();
        }
    });
    FLFluidTypeLabel = addRow(g, r, "FLFluidTypeLabel", -1, FLFluidTypeCombo).caption;
    FLFreezePointCombo = named(new QComboBox(this), "FLFreezePointCombo");
    connect(FLFreezePointCombo, &QComboBox::activated, this, [this](int i) { FLFreezePointCombo_Click(i); });
    addRow(g, r, "FLFreezingPointLabel", 0, FLFreezePointCombo, "FLFreezingPointLabel", 1)
        .into(FLFreezingPointLabel[0], FLFreezingPointLabel[1]);
    FLPercentAntifreezeText = named(new QLineEdit(this), "FLPercentAntifreezeText");
    BoxConfig percent = ruled(horizontalRule(HzInput::PercentAntifreeze), kStrengthBoxPattern);
    // Within the strengths whose freezing point is published.
    percent.accepts = [this](double v) { return withinPublishedStrength(m_d.fluidType, v, m_d.byWeightOn); };
    percent.refusedWhy = [this](double, bool) {
        return strengthRangeText(m_d.fluidType, m_d.byWeightOn,
                                 horizontalRule(HzInput::PercentAntifreeze).name);
    };
    m_ctx
        .box(
            FLPercentAntifreezeText, percent, [this] { return m_d.percentAntifreeze; },
            [this](double v) { m_d.percentAntifreeze = v; })
        ->afterLeave = [this] { tellFreezingDesignTemperature(); };
    FLPercentAntifreezeLabel = addRow(g, r, "FLPercentAntifreezeLabel", -1, FLPercentAntifreezeText).caption;
    auto* opts = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        FLPercentOption[size_t(k)] = named(new QRadioButton(this), "FLPercentOption", k);
        opts->addWidget(FLPercentOption[size_t(k)]);
        connect(FLPercentOption[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (!on || m_settingUnits) return;
            const OutermostChange change(m_fluidChange);
            // The strength its freezing point gave (in automatic entry,
            // always) follows it into the basis chosen; one typed stays as
            // typed, in the basis chosen (Calculate judges it).
            const bool given = m_d.autoFluidEntryOn ||
                               strengthOfFreezingPoint(m_d.fluidType, freezingPointEntry(m_d.freezingTemp),
                                                       m_d.percentAntifreeze, m_d.byWeightOn);
            m_d.byWeightOn = k == 0;
            if (given) LookUpAntifreezePercent(m_d);
            if (m_d.autoFluidEntryOn) LookUpFluidProperties(m_d);
            m_ctx.MarkCalculationStale();
            m_ctx.SetAllUnits();
        });
    }
    g->addLayout(opts, r++, 1);
    FLAutoEntryCheck = named(new QCheckBox(this), "FLAutoEntryCheck");
    connect(FLAutoEntryCheck, &QCheckBox::toggled, this, [this](bool on) { FLAutoEntryCheck_Click(on); });
    g->addWidget(FLAutoEntryCheck, r++, 1);
    PIDesignTemperatureCombo = named(new QComboBox(this), "PIDesignTemperatureCombo");
    connect(PIDesignTemperatureCombo, &QComboBox::activated, this,
            [this](int i) { PIDesignTemperatureCombo_Click(i); });
    addRow(g, r, "FLDesignTemperatureLabel", -1, PIDesignTemperatureCombo, "FLDesignTemperatureUnitsLabel",
           -1)
        .into(FLDesignTemperatureLabel, FLDesignTemperatureUnitsLabel);
    FLSpecificHeatText = named(new QLineEdit(this), "FLSpecificHeatText");
    m_ctx.box(
        FLSpecificHeatText, ruled(horizontalRule(HzInput::SpecificHeat), "##0.000"),
        [this] { return m_d.specificHeat; }, [this](double v) { m_d.specificHeat = v; });
    addRow(g, r, "FLSpecificHeatLabel", -1, FLSpecificHeatText, "FLSpecificHeatUnitsLabel", -1)
        .into(FLSpecificHeatLabel, FLSpecificHeatUnitsLabel);
    FLFluidDensityText = named(new QLineEdit(this), "FLFluidDensityText");
    m_ctx.box(
        FLFluidDensityText, ruled(horizontalRule(HzInput::FluidDensity), "###0.00"),
        [this] { return m_d.fluidDensity; }, [this](double v) { m_d.fluidDensity = v; });
    addRow(g, r, "FLDensityLabel", -1, FLFluidDensityText, "FLDensityUnitsLabel", -1)
        .into(FLDensityLabel, FLDensityUnitsLabel);
    FLFrameNDA = named(new QGroupBox(this), "FLFrameNDA");
    lblNDAvail = named(new QLabel(FLFrameNDA), "lblNDAvail");
    (new QVBoxLayout(FLFrameNDA))->addWidget(lblNDAvail);
    FLFrameNDA->hide();
    g->addWidget(FLFrameNDA, r++, 0, 1, 3);
    FLTablesButton = named(new QPushButton(this), "FLTablesButton");
    connect(FLTablesButton, &QPushButton::clicked, this, [this] { FLTablesButton_Click(); });
    g->addWidget(FLTablesButton, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
}

void HZFluidPage::setCaptions() {
    const bool metric = m_ctx.metric();
    const QString temp = temperatureUnit(metric);
    FLInletTempLabel[0]->setText(rt(2203, "Cooling:"));
    FLInletTempLabel[1]->setText(rt(2204, "Heating:"));
    for (QLabel* unit : FLInletTempUnitsLabel)
        unit->setText(temp);
    FLFlowRateLabel->setText(rt(2207, "Design System Flow Rate"));
    FLFlowRateUnitsLabel->setText(metric ? rt(2209, "(L/min)/3.5kW") : rt(2210, "gpm/ton"));
    FLFluidTypeLabel->setText(rt(2223, "Fluid Type:"));
    FLFreezingPointLabel[0]->setText(rt(520, "Freezing Point"));
    FLFreezingPointLabel[1]->setText(temp);
    FLPercentAntifreezeLabel->setText(rt(13160, "Antifreeze Percentage"));
    FLPercentOption[0]->setText(rt(12506, "% by Weight"));
    FLPercentOption[1]->setText(rt(12507, "% by Volume"));
    FLAutoEntryCheck->setText(rt(9062, "Automatic Entry Mode"));
    FLDesignTemperatureLabel->setText(rt(12054, "Design Temperature"));
    FLDesignTemperatureUnitsLabel->setText(temp);
    FLSpecificHeatLabel->setText(rt(2216, "Specific Heat (Cp):"));
    FLSpecificHeatUnitsLabel->setText(metric ? rt(2217, "kJ/(K*kg)") : rt(2218, "Btu/(°F*lbm)"));
    FLDensityLabel->setText(rt(2219, "Density (rho):"));
    FLDensityUnitsLabel->setText(metric ? rt(2220, "kg/m^3") : rt(2221, "lb/ft^3"));
    FLTablesButton->setText(rt(2222, "Check Fluid Tables"));
    lblNDAvail->setText(rt(12850, "No Data Available"));
}

void HZFluidPage::applyView(bool residential) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             FLSpecificHeatLabel, FLSpecificHeatText, FLSpecificHeatUnitsLabel, FLDensityLabel,
             FLFluidDensityText, FLDensityUnitsLabel, FLAutoEntryCheck})
        w->setVisible(!residential);
    const bool lists = residential || m_d.autoFluidEntryOn;
    for (QWidget* w : std::initializer_list<QWidget*>{
             FLFreezePointCombo, FLFreezingPointLabel[0], FLFreezingPointLabel[1], PIDesignTemperatureCombo,
             FLDesignTemperatureLabel, FLDesignTemperatureUnitsLabel})
        w->setVisible(lists);
}

void HZFluidPage::fillLists() {
    FLFluidTypeCombo->clear();
    for (int i = 0; i < 7; ++i)
        FLFluidTypeCombo->addItem(rt(2224 + i, "Water"));
}

void HZFluidPage::showState() {
    const bool metric = m_ctx.metric();
    FLFreezePointCombo->clear();
    PIDesignTemperatureCombo->clear();
    for (int i = 0; i < 7; ++i) {
        FLFreezePointCombo->addItem(metric ? Format(units::fToC(kFreezingPoints[i]), u"###0.00")
                                           : QString::number(kFreezingPoints[i]));
        PIDesignTemperatureCombo->addItem(metric ? Format(units::fToC(kDesignTemperatures[i]), u"###0.0")
                                                 : QString::number(kDesignTemperatures[i]));
    }
    FLFreezePointCombo->setCurrentIndex(freezingPointEntry(m_d.freezingTemp));
    PIDesignTemperatureCombo->setCurrentIndex(designTemperatureEntry(m_d.designTemp));
    if (m_d.fluidType >= 0 && m_d.fluidType < 7)
        FLFluidTypeCombo->setCurrentIndex(m_d.fluidType);
    else
        FLFluidTypeCombo->setEditText(m_d.customFluidName);
    FLPercentOption[m_d.byWeightOn ? 0 : 1]->setChecked(true);
    // The automatic entry gives a brine by weight only.
    FLPercentOption[1]->setEnabled(!(m_d.autoFluidEntryOn && m_d.fluidType > 4));
    FLAutoEntryCheck->setChecked(m_d.autoFluidEntryOn);
    // "No Data Available" follows from the choice held (a design opened too).
    FLFrameNDA->setVisible(m_d.autoFluidEntryOn && (!m_d.fluidDataAvailable || noFluidData(m_d)));
    const bool manual = !m_d.autoFluidEntryOn;
    FLSpecificHeatText->setReadOnly(!manual);
    FLFluidDensityText->setReadOnly(!manual);
    FLPercentAntifreezeText->setEnabled(m_d.fluidType != 0);
    // A fixed area sets the inlet temperatures itself.
    for (QLineEdit* e : FLInletTempText)
        if (e) e->setEnabled(!m_d.fixedLengthModeOn);
    for (QLabel* l : FLInletTempLabel)
        l->setEnabled(!m_d.fixedLengthModeOn);
}

void HZFluidPage::FLFluidTypeCombo_Click(int index) {
    const OutermostChange change(m_fluidChange);
    if (m_settingUnits || index < 0) return;
    // The fluid held chosen again (Return in the list) is no other fluid.
    if (index == m_d.fluidType && m_d.customFluidName.isEmpty()) return;
    m_d.fluidType = index;
    m_d.customFluidName.clear();
    m_d.fluidName = FLFluidTypeCombo->itemText(index);
    if (index == 0) {
        m_d.freezingTemp = 32;
        m_d.percentAntifreeze = 100;
    }
    LookUpAntifreezePercent(m_d);
    if (m_d.autoFluidEntryOn) LookUpFluidProperties(m_d);
    m_ctx.MarkCalculationStale();
    m_ctx.SetAllUnits();
}

void HZFluidPage::FLFreezePointCombo_Click(int index) {
    const OutermostChange change(m_fluidChange);
    if (m_settingUnits || index < 0 || index > 6) return;
    // Only plain water protects to 32 F: the solution becomes water.
    if (index == 0 && m_d.fluidType != 0) {
        FLFluidTypeCombo->setCurrentIndex(0);
        FLFluidTypeCombo_Click(0);
        return;
    }
    m_d.freezingTemp = kFreezingPoints[index];
    LookUpAntifreezePercent(m_d);
    if (m_d.autoFluidEntryOn) LookUpFluidProperties(m_d);
    m_ctx.MarkCalculationStale();
    m_ctx.SetAllUnits();
}

void HZFluidPage::PIDesignTemperatureCombo_Click(int index) {
    const OutermostChange change(m_fluidChange);
    if (m_settingUnits || index < 0 || index > 6) return;
    m_d.designTemp = kDesignTemperatures[index];
    if (m_d.autoFluidEntryOn) LookUpFluidProperties(m_d);
    m_ctx.MarkCalculationStale();
    m_ctx.SetAllUnits();
}

void HZFluidPage::FLAutoEntryCheck_Click(bool ticked) {
    if (m_settingUnits) return;
    m_d.autoFluidEntryOn = ticked;
    if (ticked) {
        LookUpAntifreezePercent(m_d);
        LookUpFluidProperties(m_d);
        if (!m_d.fluidDataAvailable)
            MsgBox(m_ctx.messageParent(), rt(12850, "No Data Available"), vbInformation | vbOKOnly);
    }
    m_ctx.MarkCalculationStale();
    m_ctx.SetAllUnits();
}

void HZFluidPage::FLTablesButton_Click() {
    m_ctx.host().openBrowser(tablePageAddress(m_ctx.host(), QStringLiteral("FluidTables")), 0);
}

void HZFluidPage::tellFreezingDesignTemperature() {
    if (m_fluidChange.depth > 0 || m_settingUnits) return;
    if (const std::optional<QString> notice = m_designTempFreezes.tell(
            fluidOf(m_d), m_d.designTemp, horizontalRule(HzInput::DesignTemperature), m_ctx.metric()))
        MsgBox(m_ctx.messageParent(), *notice, vbOKOnly);
}

} // namespace cvn::hz
