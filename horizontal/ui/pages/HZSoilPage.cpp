// The Soil page of the horizontal window: soil, ground temperature and its swing.
#include "horizontal/ui/pages/HZSoilPage.h"

#include "common/core/Format.h"
#include "common/core/VbError.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/FluidSoilProperties.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/ui/pages/HZPageContext.h"
#include "horizontal/ui/pages/HZPageSupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cvn::hz {

using namespace pages;

HZSoilPage::HZSoilPage(HZPageContext& context) : HZPage(context, "SOFrame") {
    m_ctx.pages().soil = this;
    buildControls();
}

HZSoilPage::~HZSoilPage() = default;

void HZSoilPage::groundChanged() {
    calculateDepthGroundTemperatures(m_d);
    showCorrectedTemperatures();
    // A slab's swing and extreme days follow its room temperatures.
    if (m_d.energySlabModeOn)
        for (NumericBox* b : SOAirSwingBoxes)
            if (b) b->show();
}

void HZSoilPage::buildControls() {
    auto* g = new QGridLayout(this);
    int r = 0;
    SOSoilTypeCombo = named(new QComboBox(this), "SOSoilTypeCombo");
    connect(SOSoilTypeCombo, &QComboBox::activated, this, [this](int i) { SOSoilTypeCombo_Click(i); });
    SOSoilTypeLabel = addRow(g, r, "SOSoilTypeLabel", -1, SOSoilTypeCombo).caption;
    auto* gt = SOGroundTempText = named(new QLineEdit(this), "SOGroundTempText");
    m_ctx.box(
        gt, ruled(horizontalRule(HzInput::GroundTemperature), "###0.0", VariantT),
        [this] { return m_d.groundTemperature; },
        [this](double v) {
            m_d.groundTemperature = v;
            groundChanged();
        });
    addRow(g, r, "SOGroundTempLabel", -1, gt, "SOGroundTempUnitsLabel", -1)
        .into(SOGroundTempLabel, SOGroundTempUnitsLabel);
    auto* k = SOThermalConductivityText = named(new QLineEdit(this), "SOThermalConductivityText");
    m_ctx.box(
        k, ruled(horizontalRule(HzInput::SoilConductivity), "##0.000"),
        [this] { return m_d.soilConductivity; },
        [this](double v) {
            m_d.soilConductivity = v;
            if (m_d.energySlabModeOn) blendEnergySlabLayers(m_d);
        });
    addRow(g, r, "SOThermalConductivityLabel", -1, k, "SOThermalConductivityUnitsLabel", -1)
        .into(SOThermalConductivityLabel, SOThermalConductivityUnitsLabel);
    auto* a = SOThermalDiffusivityText = named(new QLineEdit(this), "SOThermalDiffusivityText");
    m_ctx.box(
        a, ruled(horizontalRule(HzInput::SoilDiffusivity), "##0.000"), [this] { return m_d.soilDiffusivity; },
        [this](double v) {
            m_d.soilDiffusivity = v;
            if (m_d.energySlabModeOn) blendEnergySlabLayers(m_d);
            groundChanged();
        });
    addRow(g, r, "SOThermalDiffusivityLabel", -1, a, "SOThermalDiffusivityUnitsLabel", -1)
        .into(SOThermalDiffusivityLabel, SOThermalDiffusivityUnitsLabel);
    auto* swing = SOAirTempSwingText = named(new QLineEdit(this), "SOAirTempSwingText");
    SOAirSwingBoxes[0] = m_ctx.box(
        swing, ruled(horizontalRule(HzInput::AirTemperatureSwing)),
        [this] { return m_d.airTemperatureSwing; },
        [this](double v) {
            m_d.airTemperatureSwing = v;
            groundChanged();
        });
    addRow(g, r, "SOAirTempSwingLabel", -1, swing, "SOAirTempSwingUnitsLabel", -1)
        .into(SOAirTempSwingLabel, SOAirTempSwingUnitsLabel);
    for (int m = 0; m < 2; ++m) {
        auto* day = SODayText[size_t(m)] = named(new QLineEdit(this), "SODayText", m);
        SOAirSwingBoxes[size_t(m) + 1] = m_ctx.box(
            day, ruled(horizontalRule(m == 0 ? HzInput::WarmestDay : HzInput::ColdestDay), "##0"),
            [this, m] { return m_d.extremeDay[size_t(m)]; },
            [this, m](double v) {
                m_d.extremeDay[size_t(m)] = v;
                groundChanged();
            });
        SODayLabel[size_t(m)] = addRow(g, r, "SODayLabel", m, day).caption;
    }
    for (int m = 0; m < 2; ++m) {
        SOCorrectedTempText[size_t(m)] = named(new QLabel(this), "SOCorrectedTempText", m);
        SOCorrectedTempLabel[size_t(m)] =
            addRow(g, r, "SOCorrectedTempLabel", m, SOCorrectedTempText[size_t(m)]).caption;
    }
    SOEnergySlabSwingTempFrame = named(new QGroupBox(this), "SOEnergySlabSwingTempFrame");
    auto* s = new QGridLayout(SOEnergySlabSwingTempFrame);
    for (int month = 0; month < 12; ++month) {
        auto* e = named(new QLineEdit(this), "SORoomTempText", month);
        m_ctx.box(
            e, ruled(horizontalRule(HzInput::RoomTemperature), "###0.0", VariantT),
            [this, month] { return m_d.slabAirTemperature[size_t(month)]; },
            [this, month](double v) {
                m_d.slabAirTemperature[size_t(month)] = v;
                groundChanged();
            });
        s->addWidget(new QLabel(QLocale().monthName(month + 1, QLocale::ShortFormat), this), month / 6 * 2,
                     month % 6);
        s->addWidget(e, month / 6 * 2 + 1, month % 6);
    }
    g->addWidget(SOEnergySlabSwingTempFrame, r++, 0, 1, 3);
    // Check Soil Tables and the diffusivity calculator.
    auto* soilButtons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = SOSoilCommand[size_t(i)] = named(new QPushButton(this), "SOSoilCommand", i);
        soilButtons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0)
                m_ctx.host().openSoilTables();
            else
                m_ctx.host().openDiffusivityCalculator();
        });
    }
    soilButtons->addStretch();
    g->addLayout(soilButtons, r++, 0, 1, 3);
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
}

void HZSoilPage::setCaptions() {
    const bool metric = m_ctx.metric();
    const QString temp = temperatureUnit(metric);
    SOSoilTypeLabel->setText(rt(3308, "Soil Type"));
    SOGroundTempLabel->setText(rt(2303, "Ground Temperature:"));
    SOGroundTempUnitsLabel->setText(temp);
    SOThermalConductivityLabel->setText(rt(2445, "Thermal Conductivity"));
    SOSoilCommand[0]->setText(rt(2311, "Check Soil Tables"));
    SOSoilCommand[1]->setText(rt(1037, "Diffusivity Calculator"));
    SOThermalConductivityUnitsLabel->setText(metric ? rt(2306, "W/(m*K)") : rt(2307, "Btu/(h*ft*°F)"));
    SOThermalDiffusivityLabel->setText(rt(2308, "Thermal Diffusivity"));
    SOThermalDiffusivityUnitsLabel->setText(metric ? rt(2309, "m^2/day") : rt(2310, "ft^2/day"));
    SOAirTempSwingLabel->setText(rt(3312, "Regional Air Temperature Swing:"));
    SOAirTempSwingUnitsLabel->setText(temp);
    SODayLabel[0]->setText(rt(3314, "Summer") + QStringLiteral(" - ") +
                           rt(3315, "Coldest/Warmest Day in Year (1-365):"));
    SODayLabel[1]->setText(rt(3313, "Winter") + QStringLiteral(" - ") +
                           rt(3315, "Coldest/Warmest Day in Year (1-365):"));
    for (int m = 0; m < 2; ++m)
        SOCorrectedTempLabel[size_t(m)]->setText(
            (m == 0 ? rt(2839, "Cooling") : rt(2840, "Heating")) + QStringLiteral(" - ") +
            (metric ? rt(3316, "Corrected Temperature (°C):") : rt(3317, "Corrected Temperature (°F):")));
    SOEnergySlabSwingTempFrame->setTitle(
        rt(14443, "Temperature Variation of Airspace Directly Above Energy Slab"));
}

void HZSoilPage::applyView(bool residential) {
    for (QPushButton* b : SOSoilCommand)
        b->setVisible(!residential);
    SOSoilTypeLabel->setVisible(residential);
    SOSoilTypeCombo->setVisible(residential);
}

void HZSoilPage::fillLists() {
    SOSoilTypeCombo->clear();
    for (int i = 0; i < 9; ++i)
        SOSoilTypeCombo->addItem(rt(530 + i, "Soil"));
}

void HZSoilPage::showState() {
    SOSoilTypeCombo->setCurrentIndex(m_d.soilType >= 0 && m_d.soilType < 9 ? m_d.soilType : -1);
    SOEnergySlabSwingTempFrame->setVisible(m_d.energySlabModeOn);
    for (NumericBox* b : SOAirSwingBoxes)
        b->edit()->setReadOnly(m_d.energySlabModeOn);
}

void HZSoilPage::showCorrectedTemperatures() {
    const bool metric = m_ctx.metric();
    // The ground at the pipes' depth as the inputs held now give it, as a
    // reopened design works it out: never the value of an earlier step that
    // an input changed since (the pipes' number or spacing, the depth).
    HorizontalDesign now = m_d;
    try {
        calculateDepthGroundTemperatures(now);
    } catch (const VbError&) {
        // Inputs that give no temperature (a diffusivity below 0, which no
        // file holds): the page shows what the design holds; Calculate
        // names the input.
        now.correctedGroundTemperature = m_d.correctedGroundTemperature;
    }
    for (int m = 0; m < 2; ++m)
        SOCorrectedTempText[size_t(m)]->setText(
            Format(UnitConversion::temperature().toDisplay(now.correctedGroundTemperature[size_t(m)], metric),
                   u"###0.0"));
}

void HZSoilPage::SOSoilTypeCombo_Click(int index) {
    if (m_settingUnits || index < 0) return;
    m_d.soilType = index;
    SelectSoilType(m_d, SOSoilTypeCombo->itemText(index), resourceTexts());
    if (m_d.energySlabModeOn) blendEnergySlabLayers(m_d);
    calculateDepthGroundTemperatures(m_d);
    m_ctx.MarkCalculationStale();
    m_ctx.SetAllUnits();
}

} // namespace cvn::hz
