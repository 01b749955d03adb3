// The surface water window as the project reports read it.
#include "surfacewater/ui/SWReportSource.h"

#include "designframe/ui/ProjectReportBase.h"
#include "surfacewater/ui/SWReportControls.h"
#include "surfacewater/ui/frmSWDesign.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cvn {

namespace {

class SWReportSource : public ProjectReportBase<SurfaceWaterReportSource, frmSWDesign> {
public:
    SWReportSource(frmSWDesign& window, const SWReportControls& controls)
        : ProjectReportBase(window, controls.common), own(controls) {}

    // ---- Results panel ----
    QString CALoopLengthLabel(int i) const override {
        return reportcontrols::textOf(own.CALoopLengthLabel, i);
    }
    QString CALoopNumberLabel(int i) const override {
        return reportcontrols::textOf(own.CALoopNumberLabel, i);
    }
    QString CAMaxParallelLoopNumberLabel(int i) const override {
        return reportcontrols::textOf(own.CAMaxParallelLoopNumberLabel, i);
    }
    QString CAApproachTempLabel(int i) const override {
        return reportcontrols::textOf(own.CAApproachTempLabel, i);
    }
    QString CALoopLossLabel(int i) const override { return reportcontrols::textOf(own.CALoopLossLabel, i); }
    QString CAHeaderLossLabel(int i) const override {
        return reportcontrols::textOf(own.CAHeaderLossLabel, i);
    }
    QString CATotalLossLabel(int i) const override { return reportcontrols::textOf(own.CATotalLossLabel, i); }
    QString CAPrimaryHeaderFlowRateLabel(int i) const override {
        return reportcontrols::textOf(own.CAPrimaryHeaderFlowRateLabel, i);
    }
    QString CABranchHeaderFlowRateLabel(int i) const override {
        return reportcontrols::textOf(own.CABranchHeaderFlowRateLabel, i);
    }
    QString CACircuitFlowRateLabel(int i) const override {
        return reportcontrols::textOf(own.CACircuitFlowRateLabel, i);
    }

    // ---- Fluid page: minimum circuit flow ----
    QString FLMinFlowText(int i) const override { return reportcontrols::textOf(own.FLMinFlowText, i); }
    QString FLMinFlowUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.FLMinFlowUnitsLabel, i);
    }

    // ---- Soil page ----
    QString SOHeaderDepthText() const override { return reportcontrols::textOf(own.SOHeaderDepthText); }
    QString SOHeaderDepthUnitsLabel() const override {
        return reportcontrols::textOf(own.SOHeaderDepthUnitsLabel);
    }
    QString SOAirTempSwingText() const override { return reportcontrols::textOf(own.SOAirTempSwingText); }
    QString SOSwingdegCLabel() const override { return reportcontrols::textOf(own.SOSwingdegCLabel); }
    QString SODayText(int i) const override { return reportcontrols::textOf(own.SODayText, i); }
    QString SOCorrectedTempText(int i) const override {
        return reportcontrols::textOf(own.SOCorrectedTempText, i);
    }

    // ---- Piping page ----
    QString PILoopPipeSizeCombo() const override { return reportcontrols::textOf(own.PILoopPipeSizeCombo); }
    bool PISlinkyOptionValue(int i) const override {
        return reportcontrols::checkValue(own.PISlinkyOption, i) == 1;
    }
    QString PISlinkyOptionCaption(int i) const override {
        return reportcontrols::textOf(own.PISlinkyOption, i);
    }
    QString PICoilOptionCaption(int i) const override { return reportcontrols::textOf(own.PICoilOption, i); }
    QString PIHeadLossFrame() const override { return reportcontrols::textOf(own.PIHeadLossFrame); }
    QString PILoopHeadLossText(int i) const override {
        return reportcontrols::textOf(own.PILoopHeadLossText, i);
    }
    QString PILoopHeadLossUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.PILoopHeadLossUnitsLabel, i);
    }
    QString PIExtraEqvLengthText() const override { return reportcontrols::textOf(own.PIExtraEqvLengthText); }
    QString PIExtraEqvLengthUnitsLabel() const override {
        return reportcontrols::textOf(own.PIExtraEqvLengthUnitsLabel);
    }
    QString PIHeaderPipeSizeCombo(int i) const override {
        return reportcontrols::textOf(own.PIHeaderPipeSizeCombo, i);
    }
    QString PIHeaderNumberText(int i) const override {
        return reportcontrols::textOf(own.PIHeaderNumberText, i);
    }
    QString PIHeaderLengthLabel(int i) const override {
        return reportcontrols::textOf(own.PIHeaderLengthLabel, i);
    }
    QString PIHeaderLengthText(int i) const override {
        return reportcontrols::textOf(own.PIHeaderLengthText, i);
    }
    QString PIHeaderLengthUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.PIHeaderLengthUnitsLabel, i);
    }
    QString PIHeaderHeadLossFrame(int i) const override {
        return reportcontrols::textOf(own.PIHeaderHeadLossFrame, i);
    }
    QString PIHeaderHeadLossText(int i) const override {
        return reportcontrols::textOf(own.PIHeaderHeadLossText, i);
    }
    QString PIHeaderHeadLossUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.PIHeaderHeadLossUnitsLabel, i);
    }

    // ---- Water page ----
    QString WASurfaceWaterTypeCombo() const override {
        return reportcontrols::textOf(own.WASurfaceWaterTypeCombo);
    }
    QString WASurfaceAreaText() const override { return reportcontrols::textOf(own.WASurfaceAreaText); }
    QString WASurfaceAreaUnitsLabel() const override {
        return reportcontrols::textOf(own.WASurfaceAreaUnitsLabel);
    }
    QString WALoopPipeDepthText() const override { return reportcontrols::textOf(own.WALoopPipeDepthText); }
    QString WALoopPipeDepthUnitsLabel() const override {
        return reportcontrols::textOf(own.WALoopPipeDepthUnitsLabel);
    }
    QString WALoopTempText(int i) const override { return reportcontrols::textOf(own.WALoopTempText, i); }
    QString WALoopTempUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.WALoopTempUnitsLabel, i);
    }
    QString WAHeaderTempText(int i) const override { return reportcontrols::textOf(own.WAHeaderTempText, i); }
    QString WAHeaderTempUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.WAHeaderTempUnitsLabel, i);
    }

private:
    const SWReportControls& own;
};

} // namespace

std::unique_ptr<SurfaceWaterReportSource> makeSurfaceWaterReportSource(frmSWDesign& window) {
    return std::make_unique<SWReportSource>(window, window.reportControls());
}

} // namespace cvn
