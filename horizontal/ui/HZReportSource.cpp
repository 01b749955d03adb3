// The horizontal window as the project reports read it.
#include "horizontal/ui/HZReportSource.h"

#include "common/ui/WindowControlText.h"
#include "designframe/ui/DesignReportControls.h"
#include "designframe/ui/ProjectReportBase.h"
#include "horizontal/core/HorizontalReportValues.h"
#include "horizontal/ui/frmHZDesign.h"

namespace cvn::hz {

namespace {

class HZReportSource : public ProjectReportBase<HorizontalReportSource, frmHZDesign> {
public:
    explicit HZReportSource(frmHZDesign& window) : ProjectReportBase(window, DesignReportControls{}) {}

    // ---- What every kind's report reads: the pages do not keep all of
    // these controls as members yet, so they are read by name here ----
    QString CATotalLengthLabel(int i) const override { return t("CATotalLengthLabel", i); }
    QString CAUnitInletLabel(int i) const override { return t("CAUnitInletLabel", i); }
    QString CAUnitOutletLabel(int i) const override { return t("CAUnitOutletLabel", i); }
    QString CATotalCapacityLabel(int i) const override { return t("CATotalCapacityLabel", i); }
    QString CAPeakLoadLabel(int i) const override { return t("CAPeakLoadLabel", i); }
    QString CAPeakDemandLabel(int i) const override { return t("CAPeakDemandLabel", i); }
    QString CAPumpCOPLabel(int i) const override { return t("CAPumpCOPLabel", i); }
    QString CASystemCOPLabel(int i) const override { return t("CASystemCOPLabel", i); }
    QString CAFlowRateLabel(int i) const override { return t("CAFlowRateLabel", i); }
    QString FLFlowRateText() const override { return t("FLFlowRateText"); }
    QString FLFlowRateUnitsLabel() const override { return t("FLFlowRateUnitsLabel"); }
    QString FLPercentAntifreezeText() const override { return t("FLPercentAntifreezeText"); }
    QString FLFluidTypeCombo() const override { return t("FLFluidTypeCombo"); }
    QString FLSpecificHeatText() const override { return t("FLSpecificHeatText"); }
    QString FLSpecificHeatUnitsLabel() const override { return t("FLSpecificHeatUnitsLabel"); }
    QString FLFluidDensityText() const override { return t("FLFluidDensityText"); }
    QString FLDensityUnitsLabel() const override { return t("FLDensityUnitsLabel"); }
    QString SOGroundTempText() const override { return t("SOGroundTempText"); }
    QString SOGroundTempUnitsLabel() const override { return t("SOGroundTempUnitsLabel"); }
    QString SOSoilTypeCombo() const override { return t("SOSoilTypeCombo"); }
    QString EKWPumpPowerText(int i) const override { return t("EKWPumpPowerText", i); }
    QString EKWPumpPowerUnitsLabel(int i) const override { return t("EKWPumpPowerUnitsLabel", i); }

    // ---- Results panel ----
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

    // ---- Soil page ----
    QString SOThermalConductivityText() const override { return t("SOThermalConductivityText"); }
    QString SOThermalConductivityUnitsLabel() const override { return t("SOThermalConductivityUnitsLabel"); }
    QString SOThermalDiffusivityText() const override { return t("SOThermalDiffusivityText"); }
    QString SOThermalDiffusivityUnitsLabel() const override { return t("SOThermalDiffusivityUnitsLabel"); }
    QString SOAirTempSwingText() const override { return t("SOAirTempSwingText"); }
    // The soil page's temperature unit stands beside the air temperature swing.
    QString SOSwingdegCLabel() const override {
        return has("SOSwingdegCLabel") ? t("SOSwingdegCLabel") : t("SOAirTempSwingUnitsLabel");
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
    int PAFixedLengthModeCheck() const override { return checked("PAFixedLengthModeCheck"); }
    // The page shows no total area label: the report composes it from the
    // fixed area in the window's units, as such a label would show it.
    QString PATotalAreaLabel(int i) const override {
        if (has("PATotalAreaLabel", i)) return t("PATotalAreaLabel", i);
        if (i != 1) reporttext::missingControl();
        return totalFieldAreaText(w.design(), w.MetricCheck() == 1);
    }
    bool PAConfigurationOption(int i) const override { return checked("PAConfigurationOption", i) == 1; }
    // The number of pipes in a trench is shown in its own box.
    QString PAInTrenchConfigurationLabel(int i) const override {
        if (i == 3 && !has("PAInTrenchConfigurationLabel", 3)) return t("PAPipeNumberText");
        return t("PAInTrenchConfigurationLabel", i);
    }
    int PAOffsetCheck() const override { return checked("PAOffsetCheck"); }
    QString PAInTrenchConfigurationText(int i) const override { return t("PAInTrenchConfigurationText", i); }
    bool PAInTrenchConfigurationTextEnabled(int i) const override {
        return reporttext::control(w, QStringLiteral("PAInTrenchConfigurationText"), i).isEnabled();
    }
    QString PAInTrenchConfigurationUnitsLabel(int i) const override {
        return t("PAInTrenchConfigurationUnitsLabel", i);
    }
    QString PATimeText(int i) const override { return t("PATimeText", i); }
    QString PATimeUnitsLabel(int i) const override { return t("PATimeUnitsLabel", i); }

private:
    // The text of the window's control "name" (element index of an array).
    QString t(const char* name, int index = -1) const {
        return reporttext::text(w, QString::fromLatin1(name), index);
    }
    // A check box's or option button's value: 1 ticked, 0 not.
    int checked(const char* name, int index = -1) const {
        return reporttext::checkValue(w, QString::fromLatin1(name), index);
    }
    // Whether the window has the control at all.
    bool has(const char* name, int index = -1) const {
        return reporttext::findControl(w, QString::fromLatin1(name), index) != nullptr;
    }
};

} // namespace

std::unique_ptr<HorizontalReportSource> makeHorizontalReportSource(frmHZDesign& window) {
    return std::make_unique<HZReportSource>(window);
}

} // namespace cvn::hz
