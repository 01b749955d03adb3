#include "surfacewater/core/SurfaceWaterDesign.h"

#include "common/core/Folders.h"

#include <QDate>

namespace cvn {

SurfaceWaterDesign::SurfaceWaterDesign() {
    inletTemp = {55, 36}; // F
    flowRate = 3.0;       // gpm per ton
}
SurfaceWaterDesign::SurfaceWaterDesign(const SurfaceWaterDesign&) = default;
SurfaceWaterDesign& SurfaceWaterDesign::operator=(const SurfaceWaterDesign&) = default;
SurfaceWaterDesign::~SurfaceWaterDesign() = default;

void initializeDesign(SurfaceWaterDesign& d, const QString& documentsFolder) {
    // Link and file.
    d.linkType.clear();
    d.selectedZoneIndex = 0;
    d.FileName.clear();
    d.directoryName.clear();
    d.currentFileCheck = false;
    d.reservedValue = 0;
    // Results.
    for (ModeValues* v :
         {&d.peakLoad, &d.peakPower, &d.totalCapacity, &d.ratedPower, &d.pumpCOP, &d.systemCOP,
          &d.systemFlowRate, &d.primaryHeaderFlowRate, &d.branchHeaderFlowRate, &d.circuitFlowRate,
          &d.totalCircuitLength, &d.approachTemp, &d.circuitLoss, &d.headerLoss})
        *v = {0.0, 0.0};
    d.approachFallback = {false, false};
    d.maxParallelLoops = {1, 1};
    d.unitOutletTemp = {65, 30};
    // Fluid.
    d.inletTemp = {55, 36};
    startWithWater(d);
    d.customFluidName.clear();
    d.fluidDataAvailable = true;
    // Soil.
    d.groundTemp = 62;
    d.soilDiffusivity = 0.75;
    d.headerDepth = 4;
    d.soilType = 1;
    d.airTempSwing = 22;
    d.extremeDay = {225, 34};
    d.correctedGroundTemp = {77, 45};
    // Piping.
    d.loopStyle = 0;
    d.loopPipeSize = 4;
    d.loopPipeDiameter = 1.315;
    d.extraEqvLength = 0;
    d.headerPipeSize = {6, 5};
    d.headerWaterCoefficient = {0.011, 0.01};
    d.headerSoilCoefficient = {0.0017, 0.0016};
    d.headerNumber = {1, 0};
    d.parallelLoopNumber = {1, 1};
    d.loopHeadLoss = {0, 0};
    d.headerHeadLoss = {0, 0, 0, 0};
    d.headerLength = {50, 50, 0, 0};
    // Surface water.
    d.loopWaterTemp = {46, 39.2};
    d.headerWaterTemp = {70, 35, 70, 35};
    d.surfaceArea = 4000;
    d.loopPipeDepth = 12;
    d.surfaceWaterType = 1;
    // Additional power.
    d.extraKW = {};
    d.pumpMotorEfficiency = 80;
    // Load side.
    d.inletLoadAirTemp = {67, 70};
    d.inletLoadWaterTemp = {55, 100};
    // Loads copy.
    d.zoneCount = 0;
    d.zoneNumber = 0;
    d.workingZoneFile.clear();
    d.workingZoneDirectory = joinPath(documentsFolder, QStringLiteral("zones"));
    // Project information.
    d.project = ProjectInfo{};
    d.project.currentDate = QDate::currentDate();
    d.project.projectStartDate = QDate::currentDate();
    d.numberOfYears = 1;
}

int longestIndex(const SurfaceWaterDesign& d) {
    return d.totalCircuitLength[0] >= d.totalCircuitLength[1] ? 0 : 1;
}

double totalInstallationLength(const SurfaceWaterDesign& d) {
    return d.totalCircuitLength[size_t(longestIndex(d))];
}

double largerSystemFlowRate(const SurfaceWaterDesign& d) {
    return d.systemFlowRate[0] > d.systemFlowRate[1] ? d.systemFlowRate[0] : d.systemFlowRate[1];
}

double maxLoads(const SurfaceWaterDesign& d) {
    return d.totalCircuitLength[0] > d.totalCircuitLength[1] ? d.peakLoad[0] : d.peakLoad[1];
}

int loopNumber(const SurfaceWaterDesign& d) {
    return d.totalCircuitLength[0] > d.totalCircuitLength[1] ? d.parallelLoopNumber[0]
                                                             : d.parallelLoopNumber[1];
}

SurfaceWaterResults runResults(const SurfaceWaterDesign& d) {
    SurfaceWaterResults r;
    r.totalCircuitLength = d.totalCircuitLength;
    r.approachTemp = d.approachTemp;
    r.inletTemp = d.inletTemp;
    r.unitOutletTemp = d.unitOutletTemp;
    r.totalCapacity = d.totalCapacity;
    r.peakLoad = d.peakLoad;
    for (int m = 0; m < 2; ++m)
        r.peakDemand[m] = d.peakPower[m] + d.extraKW[0] + d.extraKW[2];
    r.pumpCOP = d.pumpCOP;
    r.systemCOP = d.systemCOP;
    r.systemFlowRate = d.systemFlowRate;
    r.primaryHeaderFlowRate = d.primaryHeaderFlowRate;
    r.branchHeaderFlowRate = d.branchHeaderFlowRate;
    r.circuitFlowRate = d.circuitFlowRate;
    r.circuitLoss = d.circuitLoss;
    r.headerLoss = d.headerLoss;
    r.parallelLoopNumber = d.parallelLoopNumber;
    r.maxParallelLoops = d.maxParallelLoops;
    r.approachFallback = d.approachFallback;
    r.heatCoolIndex = d.heatCoolIndex;
    return r;
}

void takeRunResults(SurfaceWaterDesign& d) {
    d.results.take(runResults(d), inputsDigest(d));
}

void applyResults(SurfaceWaterDesign& d, const SurfaceWaterResults& r) {
    d.totalCircuitLength = r.totalCircuitLength;
    d.approachTemp = r.approachTemp;
    d.unitOutletTemp = r.unitOutletTemp;
    d.totalCapacity = r.totalCapacity;
    d.peakLoad = r.peakLoad;
    d.pumpCOP = r.pumpCOP;
    d.seasonalCOP = r.pumpCOP;
    d.systemCOP = r.systemCOP;
    d.systemFlowRate = r.systemFlowRate;
    d.primaryHeaderFlowRate = r.primaryHeaderFlowRate;
    d.branchHeaderFlowRate = r.branchHeaderFlowRate;
    d.circuitFlowRate = r.circuitFlowRate;
    d.circuitLoss = r.circuitLoss;
    d.headerLoss = r.headerLoss;
    d.maxParallelLoops = r.maxParallelLoops;
    d.approachFallback = r.approachFallback;
    d.heatCoolIndex = r.heatCoolIndex;
    d.totalPipeLength = {r.heatCoolIndex == 0 ? r.totalCircuitLength[0] : 0.0,
                         r.heatCoolIndex == 1 ? r.totalCircuitLength[1] : 0.0, 0.0};
}

} // namespace cvn
