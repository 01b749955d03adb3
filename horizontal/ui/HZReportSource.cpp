// The horizontal window as the project reports read it.
#include "horizontal/ui/HZReportSource.h"

#include "designframe/ui/ProjectReportBase.h"
#include "horizontal/core/HorizontalReportValues.h"
#include "horizontal/ui/frmHZDesign.h"

namespace cvn::hz {

namespace {

class HZReportSource : public ProjectReportBase<HorizontalReportSource, frmHZDesign> {
public:
    using ProjectReportBase::ProjectReportBase;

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
};

} // namespace

std::unique_ptr<HorizontalReportSource> makeHorizontalReportSource(frmHZDesign& window) {
    return std::make_unique<HZReportSource>(window);
}

} // namespace cvn::hz
