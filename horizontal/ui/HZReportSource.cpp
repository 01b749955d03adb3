#include "horizontal/ui/HZReportSource.h"

#include "common/ui/WindowControlText.h"
#include "contracts/core/LoadsModule.h"
#include "contracts/core/ZoneReportProvider.h"
#include "contracts/core/ZoneReportSource.h"
#include "horizontal/core/HorizontalReportValues.h"
#include "horizontal/ui/frmHZDesign.h"

#include <QLabel>

namespace cvn::hz {

namespace {

using reporttext::checkValue;
using reporttext::findControl;

class HZReportSource : public HorizontalReportSource {
public:
    explicit HZReportSource(frmHZDesign& window) : w(window) {}

    // ---- Window and link ----
    WindowKind kind() const override { return w.kind(); }
    QString linkType() const override { return w.linkType(); }
    ZoneReportSource* reportLoadsHome() const override {
        LoadsModule* loads = w.LoadsHome();
        if (!loads) return nullptr;
        if (auto* own = dynamic_cast<ZoneReportSource*>(loads)) return own;
        if (loads != m_homeOf || !m_home) {
            ZoneReportProvider* provider = zoneReportProvider();
            m_home = provider ? provider->zoneReportSource(*loads) : nullptr;
            m_homeOf = loads;
        }
        return m_home.get();
    }
    int MetricCheck() const override { return w.MetricCheck(); }
    QString comments() const override { return w.projectInformation().comments; }
    QString designWarning() const override {
        const auto* warning = w.findChild<const QLabel*>(QStringLiteral("rangeErrorLbl"));
        return warning && !warning->isHidden() ? warning->text() : QString();
    }
    ProjectInfo reportProjectInformation() const override { return w.projectInformation(); }
    bool hasResults() const override { return w.design().results.hasResults(); }
    bool resultsStale() const override { return w.calculationStale(); }

    // ---- Results panel ----
    QString CATotalLengthLabel(int i) const override { return t("CATotalLengthLabel", i); }
    QString CAUnitInletLabel(int i) const override { return t("CAUnitInletLabel", i); }
    QString CAUnitOutletLabel(int i) const override { return t("CAUnitOutletLabel", i); }
    QString CATotalCapacityLabel(int i) const override { return t("CATotalCapacityLabel", i); }
    QString CAPeakLoadLabel(int i) const override { return t("CAPeakLoadLabel", i); }
    QString CAPeakDemandLabel(int i) const override { return t("CAPeakDemandLabel", i); }
    QString CAPumpCOPLabel(int i) const override { return t("CAPumpCOPLabel", i); }
    QString CASystemCOPLabel(int i) const override { return t("CASystemCOPLabel", i); }
    QString CAFlowRateLabel(int i) const override { return t("CAFlowRateLabel", i); }
    QString CATrenchNumberLabel(int i) const override { return t("CATrenchNumberLabel", i); }
    QString CATrenchLengthLabel(int i) const override { return t("CATrenchLengthLabel", i); }
    QString CATotalPipeLengthLabel(int i) const override { return t("CATotalPipeLengthLabel", i); }
    QString CAPipeLengthPerTrenchLabel(int i) const override { return t("CAPipeLengthPerTrenchLabel", i); }
    QString CAPercentPeakHybridLabel(int i) const override { return t("CAPercentPeakHybridLabel", i); }
    QString CAPercentTotalHybridLabel(int i) const override { return t("CAPercentTotalHybridLabel", i); }
    double GetGroundTemp() const override { return w.GetGroundTemp(); }
    double GetTemperaturePenalty(int mode) const override {
        if (mode < 0 || mode > 1) raise(ErrSubscript);
        return w.GetTemperaturePenalty(mode);
    }

    // ---- Fluid page ----
    QString FLFlowRateText() const override { return t("FLFlowRateText"); }
    QString FLFlowRateUnitsLabel() const override { return t("FLFlowRateUnitsLabel"); }
    QString FLPercentAntifreezeText() const override { return t("FLPercentAntifreezeText"); }
    QString FLFluidTypeCombo() const override { return t("FLFluidTypeCombo"); }
    QString FLSpecificHeatText() const override { return t("FLSpecificHeatText"); }
    QString FLSpecificHeatUnitsLabel() const override { return t("FLSpecificHeatUnitsLabel"); }
    QString FLFluidDensityText() const override { return t("FLFluidDensityText"); }
    QString FLDensityUnitsLabel() const override { return t("FLDensityUnitsLabel"); }

    // ---- Soil page ----
    QString SOGroundTempText() const override { return t("SOGroundTempText"); }
    QString SOGroundTempUnitsLabel() const override { return t("SOGroundTempUnitsLabel"); }
    QString SOSoilTypeCombo() const override { return t("SOSoilTypeCombo"); }
    QString SOThermalConductivityText() const override { return t("SOThermalConductivityText"); }
    QString SOThermalConductivityUnitsLabel() const override { return t("SOThermalConductivityUnitsLabel"); }
    QString SOThermalDiffusivityText() const override { return t("SOThermalDiffusivityText"); }
    QString SOThermalDiffusivityUnitsLabel() const override { return t("SOThermalDiffusivityUnitsLabel"); }
    QString SOAirTempSwingText() const override { return t("SOAirTempSwingText"); }
    // The soil page's temperature unit stands beside the air temperature swing.
    QString SOSwingdegCLabel() const override {
        return findControl(w, QStringLiteral("SOSwingdegCLabel")) ? t("SOSwingdegCLabel")
                                                                  : t("SOAirTempSwingUnitsLabel");
    }
    QString SODayText(int i) const override { return t("SODayText", i); }

    // ---- Pipe page: one pipe size box answers every index ----
    QString PIPipeDiameterCombo(int) const override { return t("PIPipeDiameterCombo"); }
    QString PIPipeResistanceCombo(int i) const override { return t("PIPipeResistanceCombo", i); }
    QString PIPipeResistanceText() const override { return t("PIPipeResistanceText"); }
    QString PIPipeResistanceUnitsLabel() const override { return t("PIPipeResistanceUnitsLabel"); }

    // ---- Layout page ----
    QString PASeparationText(int i) const override { return t("PASeparationText", i); }
    QString PASeparationUnitsLabel(int i) const override { return t("PASeparationUnitsLabel", i); }
    QString PASeparationLabel(int i) const override { return t("PASeparationLabel", i); }
    int PAFixedLengthModeCheck() const override {
        return checkValue(w, QStringLiteral("PAFixedLengthModeCheck"));
    }
    // The page shows no total area label: the report composes it from the
    // fixed area in the window's units, as such a label would show it.
    QString PATotalAreaLabel(int i) const override {
        if (findControl(w, QStringLiteral("PATotalAreaLabel"), i)) return t("PATotalAreaLabel", i);
        if (i != 1) reporttext::missingControl();
        return totalFieldAreaText(w.design(), w.MetricCheck() == 1);
    }
    bool PAConfigurationOption(int i) const override {
        return checkValue(w, QStringLiteral("PAConfigurationOption"), i) == 1;
    }
    // The number of pipes in a trench is shown in its own box.
    QString PAInTrenchConfigurationLabel(int i) const override {
        if (i == 3 && !findControl(w, QStringLiteral("PAInTrenchConfigurationLabel"), 3))
            return t("PAPipeNumberText");
        return t("PAInTrenchConfigurationLabel", i);
    }
    int PAOffsetCheck() const override { return checkValue(w, QStringLiteral("PAOffsetCheck")); }
    QString PAInTrenchConfigurationText(int i) const override { return t("PAInTrenchConfigurationText", i); }
    bool PAInTrenchConfigurationTextEnabled(int i) const override {
        return reporttext::control(w, QStringLiteral("PAInTrenchConfigurationText"), i).isEnabled();
    }
    QString PAInTrenchConfigurationUnitsLabel(int i) const override {
        return t("PAInTrenchConfigurationUnitsLabel", i);
    }
    QString PATimeText(int i) const override { return t("PATimeText", i); }
    QString PATimeUnitsLabel(int i) const override { return t("PATimeUnitsLabel", i); }

    // ---- Extra power page ----
    QString EKWPumpPowerText(int i) const override { return t("EKWPumpPowerText", i); }
    QString EKWPumpPowerUnitsLabel(int i) const override { return t("EKWPumpPowerUnitsLabel", i); }

private:
    QString t(const char* name, int index = -1) const {
        return reporttext::text(w, QString::fromLatin1(name), index);
    }

    frmHZDesign& w;
    mutable std::unique_ptr<ZoneReportSource> m_home;
    mutable LoadsModule* m_homeOf = nullptr;
};

} // namespace

std::unique_ptr<HorizontalReportSource> makeHorizontalReportSource(frmHZDesign& window) {
    return std::make_unique<HZReportSource>(window);
}

} // namespace cvn::hz
