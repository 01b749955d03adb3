#include "borehole/ui/BHReportSource.h"

#include "borehole/ui/frmBHDesign.h"
#include "common/ui/WindowControlText.h"
#include "contracts/core/ZoneReportProvider.h"
#include "contracts/core/ZoneReportSource.h"

#include <QLabel>

namespace cvn {

namespace {

using reporttext::checkValue;

class BHReportSource : public BoreholeReportSource {
public:
    explicit BHReportSource(frmBHDesign& window) : w(window), d(window.designValues()) {}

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

    QString PIPipeDiameterCombo(int i) const override { return t("PIPipeDiameterCombo", i); }
    QString EKWPumpPowerText(int i) const override { return t("EKWPumpPowerText", i); }
    QString EKWPumpPowerUnitsLabel(int i) const override { return t("EKWPumpPowerUnitsLabel", i); }

    // ---- Results page ----
    int16_t timeModeValue() const override { return w.timeModeValue(); }
    QString CATimeModeCbox(int i) const override { return t("CATimeModeCbox", i); }
    QString CAEnergyUsageLabel(int i) const override { return t("CAEnergyUsageLabel", i); }
    QString CABoreholeNumberLabel(int i) const override {
        // The pattern page shows the total bore count (element 6) without a
        // caption label of its own; its caption is the one the results panel
        // writes into elements 2, 3 and 5 alike.
        if (i == 5 && !reporttext::findControl(w, QStringLiteral("CABoreholeNumberLabel"), 5))
            return t("CABoreholeNumberLabel", 2);
        return t("CABoreholeNumberLabel", i);
    }
    QString CABoreholeLengthLabel(int i) const override { return t("CABoreholeLengthLabel", i); }
    QString CASoilTempChangeLabel(int i) const override { return t("CASoilTempChangeLabel", i); }
    QString CAPercentPeakHybridLabel(int i) const override { return t("CAPercentPeakHybridLabel", i); }
    QString CAPercentTotalHybridLabel(int i) const override { return t("CAPercentTotalHybridLabel", i); }
    QString CACoolingTowerHoursLabel(int i) const override { return t("CACoolingTowerHoursLabel", i); }
    double GetGroundTemp() const override { return w.GetGroundTemp(); }
    double GetTemperaturePenalty(int mode) const override { return w.GetTemperaturePenalty(mode); }
    double inletAvgMaxMin(int x, int y) const override { return extreme(d.inletAvgMaxMin, x, y); }
    double inletPkMaxMin(int x, int y) const override { return extreme(d.inletPkMaxMin, x, y); }
    bool resultsStale() const override { return d.results.isStale(); }
    bool hasResults() const override { return d.results.hasResults(); }

    // ---- Soil page ----
    QString SOThermalConductivityText() const override { return t("SOThermalConductivityText"); }
    QString SOThermalConductivityUnitsLabel() const override { return t("SOThermalConductivityUnitsLabel"); }
    QString SOThermalDiffusivityText() const override { return t("SOThermalDiffusivityText"); }
    QString SOThermalDiffusivityUnitsLabel() const override { return t("SOThermalDiffusivityUnitsLabel"); }
    QString SOTimeText(int i) const override { return t("SOTimeText", i); }
    QString SOTimeUnitsLabel(int i) const override { return t("SOTimeUnitsLabel", i); }

    // ---- Bore page ----
    QString PIPipeResistanceCombo(int i) const override { return t("PIPipeResistanceCombo", i); }
    QString PIPipeResistanceText(int i) const override { return t("PIPipeResistanceText", i); }
    QString PIPipeResistanceUnitsLabel(int i) const override { return t("PIPipeResistanceUnitsLabel", i); }
    bool PIConfigurationOptionValue(int i) const override {
        return checkValue(w, QStringLiteral("PIConfigurationOption"), i) == 1;
    }
    QString PIConfigurationOptionCaption(int i) const override { return t("PIConfigurationOption", i); }
    bool PIPlacementOptionValue(int i) const override {
        return checkValue(w, QStringLiteral("PIPlacementOption"), i) == 1;
    }
    QString PIPlacementOptionCaption(int i) const override { return t("PIPlacementOption", i); }
    QString PIBoreholeDiameterText() const override { return t("PIBoreholeDiameterText"); }
    QString PIBoreholeDiameterUnitsLabel(int i) const override {
        return t("PIBoreholeDiameterUnitsLabel", i);
    }
    QString PIGroutConductivityText(int i) const override { return t("PIGroutConductivityText", i); }
    QString PIGroutThermalConductivityUnitsLabel(int i) const override {
        return t("PIGroutThermalConductivityUnitsLabel", i);
    }
    QString PIThermalResistanceLabel() const override { return t("PIThermalResistanceLabel"); }
    QString PIThermalResistanceText() const override { return t("PIThermalResistanceText"); }
    QString PIThermalResistanceUnitsLabel() const override { return t("PIThermalResistanceUnitsLabel"); }
    int coaxialSourceMode() const override { return w.coaxialSourceMode(); }
    QString PIPileCombo() const override { return t("PIPileCombo"); }
    QString PIPileDiameterText(int i) const override { return t("PIPileDiameterText", i); }
    QString PIPileDiameterUnitsLabel(int i) const override { return t("PIPileDiameterUnitsLabel", i); }
    QString PICementConductivityText() const override { return t("PICementConductivityText"); }

    // ---- Pattern page ----
    QString PAPatternRowsText(int i) const override { return t("PAPatternRowsText", i); }
    QString PASeparationLabel(int i) const override { return t("PASeparationLabel", i); }
    QString PASeparationText(int i) const override { return t("PASeparationText", i); }
    QString PASeparationUnitsLabel(int i) const override { return t("PASeparationUnitsLabel", i); }
    QString PABoresPerParallelLoopLabel() const override { return t("PABoresPerParallelLoopLabel"); }
    QString PABoresPerParallelLoopText() const override { return t("PABoresPerParallelLoopText"); }
    QString PAFileNameText(int i) const override { return t("PAFileNameText", i); }
    bool gridFileChosen() const override { return d.gridFileChosen(); }
    int PAUseExternalFileCheck(int i) const override {
        return checkValue(w, QStringLiteral("PAUseExternalFileCheck"), i);
    }
    int PAFixedLengthModeCheck() const override {
        return checkValue(w, QStringLiteral("PAFixedLengthModeCheck"));
    }
    QString PADepthOfInsulationText() const override { return t("PADepthOfInsulationText"); }
    QString PADepthOfInsulationUnitsLabel() const override { return t("PADepthOfInsulationUnitsLabel"); }

    // ---- Time-step series ----
    int32_t numberOfTimeSteps() const override { return w.numberOfTimeSteps(); }
    int32_t timeCountIn(int step) const override { return w.timeCountIn(step); }
    double PowerIn(int step) const override { return w.PowerIn(step); }
    double Qin(int step) const override { return w.Qin(step); }
    double TBoreIn(int step) const override { return w.TBoreIn(step); }
    double TfIn(int step) const override { return w.TfIn(step); }
    double ExWTIn(int step) const override { return w.ExWTIn(step); }
    double EWTIn(int step) const override { return w.EWTIn(step); }
    double MinEWTIn(int step) const override { return w.MinEWTIn(step); }
    double MaxEWTIn(int step) const override { return w.MaxEWTIn(step); }

private:
    QString t(const char* name, int index = -1) const {
        return reporttext::text(w, QString::fromLatin1(name), index);
    }
    static double extreme(const std::array<BoreholeDesign::PerMode, 2>& a, int x, int y) {
        if (x < 0 || x > 1 || y < 0 || y > 1) raise(ErrSubscript);
        return a[size_t(x)][size_t(y)];
    }

    frmBHDesign& w;
    const BoreholeDesign& d;
    mutable std::unique_ptr<ZoneReportSource> m_home;
    mutable LoadsModule* m_homeOf = nullptr;
};

} // namespace

std::unique_ptr<BoreholeReportSource> makeBoreholeReportSource(frmBHDesign& window) {
    return std::make_unique<BHReportSource>(window);
}

} // namespace cvn
