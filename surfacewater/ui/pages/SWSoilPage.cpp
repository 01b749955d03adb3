// The Soil page of the surface water window: ground temperature at the header depth.
#include "surfacewater/ui/pages/SWSoilPage.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "surfacewater/core/SurfaceWaterEngine.h"
#include "surfacewater/ui/SWHost.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace swui;

namespace {

// The soil type list texts begin with a blank.
QString soilText(int type) {
    if (type == 1) return QStringLiteral(" ") + rt(2434, "Average");
    return QStringLiteral(" ") + (type == 0 ? ProgramText(15066, QStringLiteral("Dry"))
                                            : ProgramText(15067, QStringLiteral("Wet")));
}

} // namespace

SWSoilPage::SWSoilPage(SWPageContext& context, QWidget* parent) : SWPage(context, parent) {
    auto* v = new QVBoxLayout(this);
    SOGroundTempFrame = newGroup(this, QStringLiteral("SOGroundTempFrame"));
    auto* f1 = new QFormLayout(SOGroundTempFrame);
    addUnitRow(f1, SOGroundTempFrame, -1, SOGroundTempLabel, "SOGroundTempLabel", SOGroundTempText,
               "SOGroundTempText", SOGroundTempUnitsLabel, "SOGroundTempUnitsLabel");
    v->addWidget(SOGroundTempFrame);
    auto* corr = SOTempCorrectionsFrame = newGroup(this, QStringLiteral("SOTempCorrectionsFrame"));
    auto* g = new QGridLayout(corr);
    SOHeaderDepthText = newEdit(corr, QStringLiteral("SOHeaderDepthText"));
    SOHeaderDepthLabel = newLabel(corr, QStringLiteral("SOHeaderDepthLabel"));
    SOHeaderDepthUnitsLabel = newLabel(corr, QStringLiteral("SOHeaderDepthUnitsLabel"));
    g->addWidget(SOHeaderDepthLabel, 0, 0);
    g->addWidget(withUnit(SOHeaderDepthText, SOHeaderDepthUnitsLabel), 0, 1, 1, 2);
    SOSoilTypeCombo = new QComboBox(corr);
    SOSoilTypeCombo->setObjectName(QStringLiteral("SOSoilTypeCombo"));
    SOSoilTypeLabel = newLabel(corr, QStringLiteral("SOSoilTypeLabel"));
    g->addWidget(SOSoilTypeLabel, 1, 0);
    g->addWidget(SOSoilTypeCombo, 1, 1, 1, 2);
    SOAirTempSwingText = newEdit(corr, QStringLiteral("SOAirTempSwingText"));
    SOAirTempSwingLabel = newLabel(corr, QStringLiteral("SOAirTempSwingLabel"));
    SOSwingdegCLabel = newLabel(corr, QStringLiteral("SOSwingdegCLabel"));
    g->addWidget(SOAirTempSwingLabel, 2, 0);
    g->addWidget(withUnit(SOAirTempSwingText, SOSwingdegCLabel), 2, 1, 1, 2);
    for (int s = 0; s < 2; ++s) {
        SOSeasonLabel[size_t(s)] = newLabel(corr, QStringLiteral("SOSeasonLabel"), s);
        g->addWidget(SOSeasonLabel[size_t(s)], 3, 1 + s);
    }
    SOExtremeDayLabel = newLabel(corr, QStringLiteral("SOExtremeDayLabel"));
    SOCorrectedTempLabel = newLabel(corr, QStringLiteral("SOCorrectedTempLabel"));
    g->addWidget(SOExtremeDayLabel, 4, 0);
    g->addWidget(SOCorrectedTempLabel, 5, 0);
    for (int i = 0; i < 2; ++i) {
        SODayText[size_t(i)] = newEdit(corr, QStringLiteral("SODayText"), i);
        SOCorrectedTempText[size_t(i)] = newEdit(corr, QStringLiteral("SOCorrectedTempText"), i);
        SOCorrectedTempText[size_t(i)]->setReadOnly(true);
        g->addWidget(SODayText[size_t(i)], 4, 1 + i);
        g->addWidget(SOCorrectedTempText[size_t(i)], 5, 1 + i);
    }
    v->addWidget(corr);
    SOSoilCommand = newButton(this, QStringLiteral("SOSoilCommand"), 0);
    v->addWidget(SOSoilCommand, 0, Qt::AlignLeft);
    v->addStretch();
}

void SWSoilPage::bindBoxes() {
    auto recompute = [this] { CalculateCorrectedGroundTemperature(); };
    NumericBox* ground = box(
        SOGroundTempText,
        ruled(cfg(ReadRule::Locale, UnitConversion::temperature(), "###0.0", 0.0, 212.0, 0, VariantT),
              SwInput::GroundTemperature),
        [this] { return d().groundTemp; }, [this](double v) { d().groundTemp = v; });
    ground->afterStore = recompute;
    ground->afterLeave = recompute;
    BoxConfig depth = ruled(cfg(ReadRule::Locale, UnitConversion::scale(units::MetrePerFoot), "###0.0", 0.0,
                                std::nullopt, 0, VariantZ),
                            SwInput::HeaderDepth);
    depth.metricPattern = QStringLiteral("###0.00");
    NumericBox* depthBox = box(
        SOHeaderDepthText, depth, [this] { return d().headerDepth; },
        [this](double v) { d().headerDepth = v; });
    depthBox->afterStore = recompute;
    depthBox->afterLeave = recompute;
    NumericBox* swing = box(
        SOAirTempSwingText,
        ruled(
            cfg(ReadRule::Locale, UnitConversion::temperatureDifference(), "###0.0", 0.0, 212.0, 0, VariantZ),
            SwInput::AirTemperatureSwing),
        [this] { return d().airTempSwing; }, [this](double v) { d().airTempSwing = v; });
    swing->afterStore = recompute;
    swing->afterLeave = recompute;
    for (int i = 0; i < 2; ++i) {
        const double fallback = i == 0 ? 225.0 : 34.0;
        NumericBox* day = box(
            SODayText[size_t(i)],
            ruled(
                cfg(ReadRule::LeadingNumber, UnitConversion::none(), "###0", 0.0, 365.0, fallback, VariantG),
                i == 0 ? SwInput::WarmestDay : SwInput::ColdestDay),
            [this, i] { return double(d().extremeDay[size_t(i)]); },
            [this, i](double v) {
                // A day far outside the year is kept from the 16-bit member.
                const double r = roundHalfEven(v);
                d().extremeDay[size_t(i)] = int16_t(r < -1 ? -1 : (r > 366 ? 366 : r));
            });
        day->config().accepts = [](double v) {
            const double r = roundHalfEven(v);
            return r >= 0 && r <= 365;
        };
        day->afterStore = recompute;
        day->afterLeave = recompute;
    }
    connect(SOSoilTypeCombo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i >= 0 && i <= 2) {
            d().soilType = int16_t(i);
            d().soilDiffusivity = soilTypeDiffusivity(i);
        }
        CalculateCorrectedGroundTemperature();
        m_ctx.MarkCalculationStale();
    });
    connect(SOSoilCommand, &QPushButton::clicked, this, [this] { m_ctx.host().openSoilTables(); });
}

void SWSoilPage::setCaptions() {
    SOGroundTempFrame->setTitle(rt(2302, "Undisturbed Ground Temperature"));
    SOGroundTempLabel->setText(rt(2303, "Ground Temperature:"));
    SOTempCorrectionsFrame->setTitle(rt(3304, "Ground Temperature Corrections at Given Depth"));
    SOHeaderDepthLabel->setText(rt(3305, "Depth of Header in Soil:"));
    SOSoilTypeLabel->setText(rt(3308, "Soil Type") + QStringLiteral(":"));
    SOAirTempSwingLabel->setText(rt(3312, "Regional Air Temperature Swing:"));
    SOSeasonLabel[0]->setText(rt(3314, "Summer"));
    SOSeasonLabel[1]->setText(rt(3313, "Winter"));
    SOExtremeDayLabel->setText(rt(3315, "Coldest/Warmest Day in Year (1-365):"));
    SOSoilCommand->setText(rt(2311, "Check Soil Tables"));
    const QSignalBlocker block(SOSoilTypeCombo);
    SOSoilTypeCombo->clear();
    for (int s = 0; s < 3; ++s)
        SOSoilTypeCombo->addItem(soilText(s));
}

void SWSoilPage::SetSoilTabUnits() {
    const bool metric = this->metric();
    const SettingUnitsScope setting(d());
    const QString deg = rt(metric ? 2205 : 2206, metric ? "°C" : "°F");
    SOGroundTempUnitsLabel->setText(deg);
    SOSwingdegCLabel->setText(deg);
    SOHeaderDepthUnitsLabel->setText(rt(metric ? 3306 : 3307, metric ? "m" : "ft"));
    SOCorrectedTempLabel->setText(
        rt(metric ? 3316 : 3317, metric ? "Corrected Temperature (°C):" : "Corrected Temperature (°F):"));
    showBoxes({SOGroundTempText, SOHeaderDepthText, SOAirTempSwingText, SODayText[0], SODayText[1]});
    showCorrectedTemperatures();
    const QSignalBlocker block(SOSoilTypeCombo);
    if (d().soilType >= 0 && d().soilType <= 2) SOSoilTypeCombo->setCurrentIndex(d().soilType);
}

void SWSoilPage::CalculateCorrectedGroundTemperature() {
    cvn::calculateCorrectedGroundTemperature(d());
    showCorrectedTemperatures();
}

void SWSoilPage::showCorrectedTemperatures() {
    for (int i : {1, 0})
        SOCorrectedTempText[size_t(i)]->setText(
            Format(UnitConversion::temperature().toDisplay(d().correctedGroundTemp[size_t(i)], metric()),
                   u"###0.0"));
}

} // namespace cvn
