// The surface water window as the project reports read it.
#include "surfacewater/ui/SWReportSource.h"

#include "designframe/ui/ProjectReportBase.h"
#include "surfacewater/ui/frmSWDesign.h"

namespace cvn {

namespace {

class SWReportSource : public ProjectReportBase<SurfaceWaterReportSource, frmSWDesign> {
public:
    using ProjectReportBase::ProjectReportBase;

    // ---- Results panel ----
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

    // ---- Fluid page: minimum circuit flow ----
    QString FLMinFlowText(int i) const override { return t("FLMinFlowText", i); }
    QString FLMinFlowUnitsLabel(int i) const override { return t("FLMinFlowUnitsLabel", i); }

    // ---- Soil page ----
    QString SOHeaderDepthText() const override { return t("SOHeaderDepthText"); }
    QString SOHeaderDepthUnitsLabel() const override { return t("SOHeaderDepthUnitsLabel"); }
    QString SOAirTempSwingText() const override { return t("SOAirTempSwingText"); }
    QString SOSwingdegCLabel() const override { return t("SOSwingdegCLabel"); }
    QString SODayText(int i) const override { return t("SODayText", i); }
    QString SOCorrectedTempText(int i) const override { return t("SOCorrectedTempText", i); }

    // ---- Piping page ----
    QString PILoopPipeSizeCombo() const override { return t("PILoopPipeSizeCombo"); }
    bool PISlinkyOptionValue(int i) const override { return checked("PISlinkyOption", i) == 1; }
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
};

} // namespace

std::unique_ptr<SurfaceWaterReportSource> makeSurfaceWaterReportSource(frmSWDesign& window) {
    return std::make_unique<SWReportSource>(window);
}

} // namespace cvn
