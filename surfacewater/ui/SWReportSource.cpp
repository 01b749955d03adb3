#include "surfacewater/ui/SWReportSource.h"

#include "common/ui/WindowControlText.h"
#include "contracts/core/LoadsModule.h"
#include "contracts/core/ZoneReportProvider.h"
#include "contracts/core/ZoneReportSource.h"
#include "surfacewater/ui/frmSWDesign.h"

#include <QLabel>

namespace cvn {

namespace {

using reporttext::checkValue;

class SWReportSource : public SurfaceWaterReportSource {
public:
    explicit SWReportSource(frmSWDesign& window) : w(window) {}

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
    QString CALoopLengthLabel(int i) const override { return t("CALoopLengthLabel", i); }
    QString CALoopNumberLabel(int i) const override { return t("CALoopNumberLabel", i); }
    QString CAMaxParallelLoopNumberLabel(int i) const override {
        return t("CAMaxParallelLoopNumberLabel", i);
    }
    QString CAApproachTempLabel(int i) const override { return t("CAApproachTempLabel", i); }
    QString CALoopLossLabel(int i) const override { return t("CALoopLossLabel", i); }
    QString CAHeaderLossLabel(int i) const override { return t("CAHeaderLossLabel", i); }
    QString CATotalLossLabel(int i) const override { return t("CATotalLossLabel", i); }
    QString CAPrimaryHeaderFlowRateLabel(int i) const override {
        return t("CAPrimaryHeaderFlowRateLabel", i);
    }
    QString CABranchHeaderFlowRateLabel(int i) const override { return t("CABranchHeaderFlowRateLabel", i); }
    QString CACircuitFlowRateLabel(int i) const override { return t("CACircuitFlowRateLabel", i); }

    // ---- Fluid page ----
    QString FLFlowRateText() const override { return t("FLFlowRateText"); }
    QString FLFlowRateUnitsLabel() const override { return t("FLFlowRateUnitsLabel"); }
    QString FLPercentAntifreezeText() const override { return t("FLPercentAntifreezeText"); }
    QString FLFluidTypeCombo() const override { return t("FLFluidTypeCombo"); }
    QString FLSpecificHeatText() const override { return t("FLSpecificHeatText"); }
    QString FLSpecificHeatUnitsLabel() const override { return t("FLSpecificHeatUnitsLabel"); }
    QString FLFluidDensityText() const override { return t("FLFluidDensityText"); }
    QString FLDensityUnitsLabel() const override { return t("FLDensityUnitsLabel"); }
    QString FLMinFlowText(int i) const override { return t("FLMinFlowText", i); }
    QString FLMinFlowUnitsLabel(int i) const override { return t("FLMinFlowUnitsLabel", i); }

    // ---- Soil page ----
    QString SOGroundTempText() const override { return t("SOGroundTempText"); }
    QString SOGroundTempUnitsLabel() const override { return t("SOGroundTempUnitsLabel"); }
    QString SOSoilTypeCombo() const override { return t("SOSoilTypeCombo"); }
    QString SOHeaderDepthText() const override { return t("SOHeaderDepthText"); }
    QString SOHeaderDepthUnitsLabel() const override { return t("SOHeaderDepthUnitsLabel"); }
    QString SOAirTempSwingText() const override { return t("SOAirTempSwingText"); }
    QString SOSwingdegCLabel() const override { return t("SOSwingdegCLabel"); }
    QString SODayText(int i) const override { return t("SODayText", i); }
    QString SOCorrectedTempText(int i) const override { return t("SOCorrectedTempText", i); }

    // ---- Piping page; the surface water window has no pipe size of a bore ----
    QString PIPipeDiameterCombo(int i) const override { return t("PIPipeDiameterCombo", i); }
    QString PILoopPipeSizeCombo() const override { return t("PILoopPipeSizeCombo"); }
    bool PISlinkyOptionValue(int i) const override {
        return checkValue(w, QStringLiteral("PISlinkyOption"), i) == 1;
    }
    QString PISlinkyOptionCaption(int i) const override { return t("PISlinkyOption", i); }
    QString PICoilOptionCaption(int i) const override { return t("PICoilOption", i); }
    QString PIHeadLossFrame() const override { return t("PIHeadLossFrame"); }
    QString PILoopHeadLossText(int i) const override { return t("PILoopHeadLossText", i); }
    QString PILoopHeadLossUnitsLabel(int i) const override { return t("PILoopHeadLossUnitsLabel", i); }
    QString PIExtraEqvLengthText() const override { return t("PIExtraEqvLengthText"); }
    QString PIExtraEqvLengthUnitsLabel() const override { return t("PIExtraEqvLengthUnitsLabel"); }
    QString PIHeaderPipeSizeCombo(int i) const override { return t("PIHeaderPipeSizeCombo", i); }
    QString PIHeaderNumberText(int i) const override { return t("PIHeaderNumberText", i); }
    QString PIHeaderLengthLabel(int i) const override { return t("PIHeaderLengthLabel", i); }
    QString PIHeaderLengthText(int i) const override { return t("PIHeaderLengthText", i); }
    QString PIHeaderLengthUnitsLabel(int i) const override { return t("PIHeaderLengthUnitsLabel", i); }
    QString PIHeaderHeadLossFrame(int i) const override { return t("PIHeaderHeadLossFrame", i); }
    QString PIHeaderHeadLossText(int i) const override { return t("PIHeaderHeadLossText", i); }
    QString PIHeaderHeadLossUnitsLabel(int i) const override { return t("PIHeaderHeadLossUnitsLabel", i); }

    // ---- Water page ----
    QString WASurfaceWaterTypeCombo() const override { return t("WASurfaceWaterTypeCombo"); }
    QString WASurfaceAreaText() const override { return t("WASurfaceAreaText"); }
    QString WASurfaceAreaUnitsLabel() const override { return t("WASurfaceAreaUnitsLabel"); }
    QString WALoopPipeDepthText() const override { return t("WALoopPipeDepthText"); }
    QString WALoopPipeDepthUnitsLabel() const override { return t("WALoopPipeDepthUnitsLabel"); }
    QString WALoopTempText(int i) const override { return t("WALoopTempText", i); }
    QString WALoopTempUnitsLabel(int i) const override { return t("WALoopTempUnitsLabel", i); }
    QString WAHeaderTempText(int i) const override { return t("WAHeaderTempText", i); }
    QString WAHeaderTempUnitsLabel(int i) const override { return t("WAHeaderTempUnitsLabel", i); }

    // ---- Extra power page ----
    QString EKWPumpPowerText(int i) const override { return t("EKWPumpPowerText", i); }
    QString EKWPumpPowerUnitsLabel(int i) const override { return t("EKWPumpPowerUnitsLabel", i); }

private:
    QString t(const char* name, int index = -1) const {
        return reporttext::text(w, QString::fromLatin1(name), index);
    }

    frmSWDesign& w;
    mutable std::unique_ptr<ZoneReportSource> m_home;
    mutable LoadsModule* m_homeOf = nullptr;
};

} // namespace

std::unique_ptr<SurfaceWaterReportSource> makeSurfaceWaterReportSource(frmSWDesign& window) {
    return std::make_unique<SWReportSource>(window);
}

} // namespace cvn
