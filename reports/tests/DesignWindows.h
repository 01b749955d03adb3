#pragma once
// A horizontal and a surface water window holding results, for the report
// tests: the windows are the program's own; the results are set in their
// designs as a calculation leaves them and shown by the windows themselves.
#include "horizontal/ui/HZDesignHost.h"
#include "horizontal/ui/frmHZDesign.h"
#include "surfacewater/ui/SWHost.h"
#include "surfacewater/ui/frmSWDesign.h"

#include <QDate>
#include <memory>

namespace cvn::test {

// Results of a calculated horizontal design: 6 trenches of one pipe each.
inline void setHorizontalResults(hz::HorizontalDesign& d) {
    d.requiredLength = {1200, 1500};
    d.trenchNumber = 6;
    d.pipeNumber = 1;
    d.fixedAreaDimensions = {300, 300};
    d.totalPipeLengthPerMode = {4800, 6000};
    d.outletTemp = {99.5, 33.2};
    d.installedCapacity = {120, 90};
    d.peakLoad = {100, 60};
    d.peakPower = {8.5, 6.2};
    d.heatPumpCOP = {4.1, 3.6};
    d.systemCOP = {3.9, 3.4};
    d.systemFlow = {30, 18};
    d.groundTemperature = 50;
    d.temperaturePenalty = {-2, 3};
    hz::takeRunResults(d);
}

// The horizontal window, shown in English or metric units, with results.
inline std::unique_ptr<hz::frmHZDesign> calculatedHorizontalWindow(bool metric) {
    auto w = std::make_unique<hz::frmHZDesign>(std::make_unique<hz::StandaloneHZDesignHost>());
    w->Form_Load();
    hz::HorizontalDesign& d = w->design();
    setHorizontalResults(d);
    d.project.projectName = QStringLiteral("North Campus Library and Student Centre Ground Loop, Phase Two "
                                           "(geothermal retrofit of the east wing)");
    d.project.designerName = QStringLiteral("A. Engineer");
    d.project.clientName = QStringLiteral("Northfield County School District");
    d.project.currentDate = QDate(2026, 12, 17);
    d.project.projectStartDate = QDate(2027, 3, 1);
    d.project.comments = QStringLiteral("Trenches under the north playing field.");
    w->setMetricCheck(metric ? 1 : 0);
    w->SetAllUnits();
    w->ShowResults();
    return w;
}

// Results of a calculated surface water design (6 parallel circuits).
inline void setSurfaceWaterResults(SurfaceWaterDesign& d) {
    d.totalCircuitLength = {3000, 3600};
    d.parallelLoopNumber = {6, 6};
    d.maxParallelLoops = {8, 8};
    d.approachTemp = {8.4, 6.1};
    d.unitOutletTemp = {92.5, 34.0};
    d.totalCapacity = {120, 90};
    d.peakLoad = {100, 60};
    d.peakPower = {8.5, 6.2};
    d.pumpCOP = {4.1, 3.6};
    d.systemCOP = {3.9, 3.4};
    d.circuitLoss = {6.2, 7.4};
    d.headerLoss = {1.3, 1.6};
    d.systemFlowRate = {30, 18};
    d.primaryHeaderFlowRate = {30, 18};
    d.branchHeaderFlowRate = {15, 9};
    d.circuitFlowRate = {5, 3};
    takeRunResults(d);
}

// The surface water window, shown in English or metric units, with results.
inline frmSWDesign* calculatedSurfaceWaterWindow(StandaloneSWHost& host, bool metric) {
    auto* w = new frmSWDesign(&host);
    w->setTransferPauseMs(0);
    w->Form_Load();
    SurfaceWaterDesign& d = w->design();
    setSurfaceWaterResults(d);
    d.project.projectName = QStringLiteral("Lakeside Clinic");
    d.project.currentDate = QDate(2026, 12, 17);
    d.project.projectStartDate = QDate(2027, 3, 1);
    d.project.comments = QStringLiteral("Coils anchored on the lake bed.");
    w->setMetricCheck(metric ? 1 : 0);
    w->ShowResults();
    w->ClearCalculationStale();
    return w;
}

} // namespace cvn::test
