// The surface water pages' controls the project report reads.
#include "surfacewater/ui/SWReportControls.h"

#include "surfacewater/ui/pages/SWExtraPowerPage.h"
#include "surfacewater/ui/pages/SWFluidPage.h"
#include "surfacewater/ui/pages/SWPipingPage.h"
#include "surfacewater/ui/pages/SWResultsPage.h"
#include "surfacewater/ui/pages/SWSoilPage.h"
#include "surfacewater/ui/pages/SWWaterPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cvn {

namespace {

using reportcontrols::row;

void takeResults(const SWResultsPage& r, SWReportControls& c) {
    c.common.CATotalLengthLabel = row(r.CATotalLengthLabel);
    c.common.CAUnitInletLabel = row(r.CAUnitInletLabel);
    c.common.CAUnitOutletLabel = row(r.CAUnitOutletLabel);
    c.common.CATotalCapacityLabel = row(r.CATotalCapacityLabel);
    c.common.CAPeakLoadLabel = row(r.CAPeakLoadLabel);
    c.common.CAPeakDemandLabel = row(r.CAPeakDemandLabel);
    c.common.CAPumpCOPLabel = row(r.CAPumpCOPLabel);
    c.common.CASystemCOPLabel = row(r.CASystemCOPLabel);
    c.common.CAFlowRateLabel = row(r.CAFlowRateLabel);
    c.CALoopLengthLabel = row(r.CALoopLengthLabel);
    c.CALoopNumberLabel = row(r.CALoopNumberLabel);
    c.CAMaxParallelLoopNumberLabel = row(r.CAMaxParallelLoopNumberLabel);
    c.CAApproachTempLabel = row(r.CAApproachTempLabel);
    c.CALoopLossLabel = row(r.CALoopLossLabel);
    c.CAHeaderLossLabel = row(r.CAHeaderLossLabel);
    c.CATotalLossLabel = row(r.CATotalLossLabel);
    c.CAPrimaryHeaderFlowRateLabel = row(r.CAPrimaryHeaderFlowRateLabel);
    c.CABranchHeaderFlowRateLabel = row(r.CABranchHeaderFlowRateLabel);
    c.CACircuitFlowRateLabel = row(r.CACircuitFlowRateLabel);
}

void takeFluid(const SWFluidPage& f, SWReportControls& c) {
    reportcontrols::takeFluid(f, c.common);
    c.FLMinFlowText = row(f.FLMinFlowText);
    c.FLMinFlowUnitsLabel = row(f.FLMinFlowUnitsLabel);
}

void takeSoil(const SWSoilPage& s, SWReportControls& c) {
    reportcontrols::takeSoil(s, c.common);
    c.SOHeaderDepthText = s.SOHeaderDepthText;
    c.SOHeaderDepthUnitsLabel = s.SOHeaderDepthUnitsLabel;
    c.SOAirTempSwingText = s.SOAirTempSwingText;
    c.SOSwingdegCLabel = s.SOSwingdegCLabel;
    c.SODayText = row(s.SODayText);
    c.SOCorrectedTempText = row(s.SOCorrectedTempText);
}

void takePiping(const SWPipingPage& p, SWReportControls& c) {
    c.PILoopPipeSizeCombo = p.PILoopPipeSizeCombo;
    c.PISlinkyOption = row(p.PISlinkyOption);
    c.PICoilOption = row(p.PICoilOption);
    c.PIHeadLossFrame = p.PIHeadLossFrame;
    c.PILoopHeadLossText = row(p.PILoopHeadLossText);
    c.PILoopHeadLossUnitsLabel = row(p.PILoopHeadLossUnitsLabel);
    c.PIExtraEqvLengthText = p.PIExtraEqvLengthText;
    c.PIExtraEqvLengthUnitsLabel = p.PIExtraEqvLengthUnitsLabel;
    c.PIHeaderPipeSizeCombo = row(p.PIHeaderPipeSizeCombo);
    c.PIHeaderNumberText = row(p.PIHeaderNumberText);
    c.PIHeaderLengthLabel = row(p.PIHeaderLengthLabel);
    c.PIHeaderLengthText = row(p.PIHeaderLengthText);
    c.PIHeaderLengthUnitsLabel = row(p.PIHeaderLengthUnitsLabel);
    c.PIHeaderHeadLossFrame = row(p.PIHeaderHeadLossFrame);
    c.PIHeaderHeadLossText = row(p.PIHeaderHeadLossText);
    c.PIHeaderHeadLossUnitsLabel = row(p.PIHeaderHeadLossUnitsLabel);
}

void takeWater(const SWWaterPage& w, SWReportControls& c) {
    c.WASurfaceWaterTypeCombo = w.WASurfaceWaterTypeCombo;
    c.WASurfaceAreaText = w.WASurfaceAreaText;
    c.WASurfaceAreaUnitsLabel = w.WASurfaceAreaUnitsLabel;
    c.WALoopPipeDepthText = w.WALoopPipeDepthText;
    c.WALoopPipeDepthUnitsLabel = w.WALoopPipeDepthUnitsLabel;
    c.WALoopTempText = row(w.WALoopTempText);
    c.WALoopTempUnitsLabel = row(w.WALoopTempUnitsLabel);
    c.WAHeaderTempText = row(w.WAHeaderTempText);
    c.WAHeaderTempUnitsLabel = row(w.WAHeaderTempUnitsLabel);
}

} // namespace

SWReportControls reportControlsOf(const SWReportPages& pages) {
    SWReportControls c;
    takeResults(pages.results, c);
    takeFluid(pages.fluid, c);
    takeSoil(pages.soil, c);
    takePiping(pages.piping, c);
    takeWater(pages.water, c);
    c.common.EKWPumpPowerText = row(pages.extraPower.EKWPumpPowerText);
    c.common.EKWPumpPowerUnitsLabel = row(pages.extraPower.EKWPumpPowerUnitsLabel);
    return c;
}

} // namespace cvn
