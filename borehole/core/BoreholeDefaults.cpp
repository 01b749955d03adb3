#include "borehole/core/BoreholeDefaults.h"

#include "borehole/core/BoreholeResistance.h"

#include "common/core/Folders.h"

namespace cvn {

double pipeWallConductivityOfType(int pipeType) {
    if (pipeType == 5) return 0.24;
    if (pipeType == 6) return 220.0;
    return 0.225;
}

void applyBuiltInDefaults(BoreholeDesign& d, bool residential, const QString& documentsFolder,
                          const QDate& today) {
    // 1. Window state.
    d.linkType.clear();
    d.selectedZoneIndex = 0;
    d.FileName.clear();
    d.directoryName.clear();
    d.currentFileCheck = false;
    d.moduleConnected = false;

    // 2. Results.
    d.timeModeValue = 0;
    d.annualGroundLoad = 0.0;
    d.peakLoad = {};
    d.heatPumpPower = {};
    d.heatPumpCOP = {};
    d.systemCOP = {};
    d.systemFlow = {};
    d.totalLength = {};
    d.resultReservedInteger = {1, 1};
    d.resultReservedX = {};
    d.resultReservedY = {};
    d.temperaturePenalty = {};
    d.seasonalCOP = {};
    d.hybridLoadPercent = {};
    d.peakOnly = {};
    d.percentPeakHybrid = {};
    d.percentTotalHybrid = {};
    d.condenserCapacity = 0.0;
    d.boilerCapacity = 0.0;
    d.minCondenserCapacity = 0.0;
    d.coolingTowerFlow = 0.0;
    d.coolingTowerHours = 0.0;
    d.hybridRecalculation = false;
    d.useGFunction = false;
    d.inletAvgMaxMin = {};
    d.inletPkMaxMin = {};
    d.outletAvgMaxMin = {};
    d.outletPkMaxMin = {};
    d.extremeInletTemps = {};
    d.inputsChanged = true;
    d.inletOutOfRangeCool = false;
    d.inletOutOfRangeHeat = false;
    d.lastSimulationGroundTemp = d.groundTemp;
    d.gFunctionStale = true;

    // 3. Inputs, in the order they are set.
    d.inletTemp = kStartInletTemp;
    d.unitOutletTemp = kStartOutletTemp;
    d.coolingRange = d.unitOutletTemp[0] - d.inletTemp[0];
    startWithWater(d);
    d.fluidName.clear();
    d.fluidDataFound = true;
    d.groundTemp = 62.0;
    d.soilConductivity = 1.3;
    d.soilDiffusivity = 0.75;
    d.soilTypeIndex = 3;
    d.numberOfYears = 15.0;
    d.diffusionLimit = 30.0;
    d.soilLayerCount = 0;
    d.soilLayers.clear();
    d.selectedSoilLayer = -1;
    d.soilLayerSummaryShown = false;
    d.pipeSize = {6, 11};
    d.borePipeDiameter = {{{1.9, 1.55}, {4.5, 3.67}}};
    d.pipeType = {1, 1};
    d.pipeWallConductivity = {pipeWallConductivityOfType(d.pipeType[0]),
                              pipeWallConductivityOfType(d.pipeType[1])};
    d.flowRegime = {0, 0};
    d.pipeResistance = {0.075, 0.075};
    d.boreholeDiameter = 5.0;
    d.gapWidth = 0.25;
    d.boreFlowRate = 3.0;
    d.resistanceFlowRate = {3.0, 3.0};
    d.chkAutoAdjustFlow = 1;
    d.groutConductivity = 0.85;
    d.boreholeResistance = 0.196;
    d.configuration = 0;
    d.reservedCDE = {1.9, 100.0, 0.0};
    d.pipePlacement = 1;
    for (int m = 0; m < 2; ++m) {
        d.parallelLoopNumber[m] = 1;
        d.reservedA[m] = 0.0;
        d.reservedB[m] = 0.0;
        d.reynoldsNumber[m] = kStartReynoldsNumber;
    }
    d.coaxialSourceMode = 0;
    d.quendraOption = {0, 0};
    d.quendraCycleTime = {3600, 3600};
    d.cementConductivity = 1.1555784;
    d.quendraCalculateBTR = 0;
    d.quendraRunOk = true;
    d.quendraWriteInput = 1;
    d.pileSizeIndex = 8;
    d.pileDimension = {39.37007874, 5.1181102362};
    d.insulationDepth = 0.0;
    if (residential) {
        d.patternRows = {1.0, 2.0};
        d.parallelLoop = 1;
    } else {
        d.patternRows = {6.0, 4.0};
        d.parallelLoop = 2;
    }
    d.separationDistance = 20.0;
    d.fixedBoreLength = kStartFixedBoreLength;
    d.fixedLengthMode = false;
    d.useExternalGrid = 0;
    d.gridFileName = QStringLiteral("CVN_No_Grid_File");
    d.extraKW = {};
    d.pumpMotorEfficiency = 85.0;
    d.towerMotorEfficiency = {85.0, 85.0};
    d.inletLoadAirTemp = {67.0, 70.0};
    d.inletLoadWaterTemp = {55.0, 100.0};
    d.zoneCount = 0;
    d.zoneNumber = 0;
    d.workingZoneFile.clear();
    d.workingZoneDirectory = joinPath(documentsFolder, QStringLiteral("zones"));
    d.project = ProjectInfo{};
    d.project.currentDate = today;
    d.project.projectStartDate = today;
}

} // namespace cvn
