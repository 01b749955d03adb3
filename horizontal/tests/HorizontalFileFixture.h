#pragma once
// A horizontal design whose every stored value differs from the defaults of a
// new design, and the comparison of every value the design file keeps.
#include "common/tests/RecordStates.h"
#include "horizontal/core/HorizontalDesignFile.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace cvn::hz::test {

inline HorizontalDesign filledDesign() {
    HorizontalDesign d;
    InitializeDesign(d, QStringLiteral("/docs"));
    ProjectInfo& p = d.project;
    p.projectName = "Farm";
    p.designerName = "Ann";
    p.designerPhone = "555-0101";
    p.designerEmail = "ann@x.org";
    p.currentDate = QDate(2024, 2, 29);
    p.projectStartDate = QDate(2023, 12, 1);
    p.clientName = "Client";
    p.addressLine1 = "1 Road";
    p.addressLine2 = "Unit 2";
    p.city = "Town";
    p.State = "ST";
    p.zip = "12345";
    p.country = "Land";
    p.phone = "555-1";
    p.fax = "555-2";
    p.email = "c@x.org";
    p.comments = "First line\r\nSecond line";
    d.inletTemp = {88.5, 38.25};
    d.outletTemp = {97.125, 33.5};
    d.inletLoadAirTemp = {66, 71};
    d.inletLoadWaterTemp = {54, 101};
    d.pipeDiameter = {1.66, 1.36};
    d.minflowRate = {2.9, 4.3};
    d.reservedPairA = {0.5, 1.5};
    d.reservedPairB = {2.5, 3.5};
    d.extraKW = {1.1, 2.2, 3.3, 4.4, 5.5, 6.6, 7.7};
    d.flowRate = 2.75;
    d.percentAntifreeze = 20.5;
    d.fluidType = 2;
    d.fluidName = "Propylene Glycol";
    d.fluidDensity = 63.1;
    d.specificHeat = 0.93;
    d.groundTemperature = 55.5;
    d.soilConductivity = 1.15;
    d.soilDiffusivity = 0.81;
    d.airTemperatureSwing = 21.5;
    d.extremeDay = {220, 30};
    d.pipeSize = 6;
    d.configuration = 1;
    d.pipeType = 3;
    d.flowType = 1;
    d.pipeResistance = 0.0875;
    d.configurationType = TwoColumns;
    d.pipeNumber = 4;
    d.trenchNumber = 7;
    d.trenchDimension = {18.5, 5.5, 14};
    d.offsetOn = 1;
    d.pipeSeparation = {11, 13};
    d.slinkyDimension = {18, 34};
    d.numberOfYears = 12;
    d.reservedValueA = 2.1;
    d.reservedValueB = 99;
    d.reservedValueC = 0.25;
    d.pumpMotorEfficiency = 82;
    d.zoneNumber = 3;
    d.activeSeries = "Maker Series X";
    d.workingZoneFile = "house.zon";
    d.workingZoneDirectory = "/work/zones";
    d.annualGroundLoad = -4.25;
    d.groundResistances = {0.31, 0.27, 0.19};
    d.peakLoad = {96.5, 72.25};
    d.peakPower = {7.5, 6.25};
    d.heatPumpCOP = {4.5, 3.75};
    d.seasonalCOP = d.heatPumpCOP;
    d.systemCOP = {3.9, 3.1};
    d.systemFlow = {24.125, 18.5};
    d.temperaturePenalty = {1.25, -0.75};
    d.requiredLength = {2450.5, 1980.25};
    d.totalPipeLengthPerMode = {4901, 3960.5};
    d.reservedIntPair = {3, 4};
    d.reservedPairC = {5.5, 6.5};
    d.reservedPairD = {7.5, 8.5};
    d.linkType = "frmZoneManage";
    d.hybridPeakPercent = {15, 25};
    d.condenserCapacity = 40.5;
    d.minimumCondenserCapacity = 30.25;
    d.coolingTowerFlow = 9.5;
    d.coolingRange = 7.5;
    d.coolingTowerHours = 812.5;
    d.coolingTowerMotorEfficiency = {80, 78};
    d.boilerCapacity = 22.75;
    d.freezingTemp = 20;
    d.soilType = 5;
    d.byWeightOn = false;
    d.designTemp = 40;
    d.fixedLengthModeOn = true;
    d.fixedAreaDimensions = {150, 350};
    d.savedFixedAreaDimensions = {140, 360};
    d.reservedTrenchNumber = 6;
    d.energySlabPipeLines = 9;
    d.energySlabDepth = 7.5;
    d.energySlabPipeSpacing = 16;
    d.energySlabThickness = {2.5, 1.5};
    d.energySlabConductivity = {1.4, 0.7};
    d.energySlabDiffusivity = {0.65, 0.15};
    d.slabEffectiveConductivity = 1.05;
    d.slabEffectiveDiffusivity = 0.55;
    d.energySlabResistance = 0.21;
    d.slabAirTemperature = {61, 59, 62, 63, 64, 65, 66, 67, 65, 64, 63, 62};
    d.roomTempSwing = 3.5;
    d.autoFluidEntryOn = true;
    d.hybridOn = true;
    d.percentPeakHybrid = {12.5, 22.5};
    d.percentTotalHybrid = {5.5, 7.5};
    d.installedCapacity = {110.5, 90.25};
    takeRunResults(d); // as a completed run leaves it
    return d;
}

// Every value the design file keeps (the defaults file keeps a subset).
#define CVN_EXPECT_SAME(member) EXPECT_EQ(a.member, b.member) << #member
inline void expectSameStoredValues(const HorizontalDesign& a, const HorizontalDesign& b) {
    CVN_EXPECT_SAME(project);
    CVN_EXPECT_SAME(inletTemp);
    CVN_EXPECT_SAME(outletTemp);
    CVN_EXPECT_SAME(inletLoadAirTemp);
    CVN_EXPECT_SAME(inletLoadWaterTemp);
    CVN_EXPECT_SAME(pipeDiameter);
    CVN_EXPECT_SAME(minflowRate);
    CVN_EXPECT_SAME(reservedPairA);
    CVN_EXPECT_SAME(reservedPairB);
    CVN_EXPECT_SAME(extraKW);
    CVN_EXPECT_SAME(flowRate);
    CVN_EXPECT_SAME(percentAntifreeze);
    CVN_EXPECT_SAME(fluidType);
    CVN_EXPECT_SAME(fluidName);
    CVN_EXPECT_SAME(fluidDensity);
    CVN_EXPECT_SAME(specificHeat);
    CVN_EXPECT_SAME(groundTemperature);
    CVN_EXPECT_SAME(soilConductivity);
    CVN_EXPECT_SAME(soilDiffusivity);
    CVN_EXPECT_SAME(airTemperatureSwing);
    CVN_EXPECT_SAME(extremeDay);
    CVN_EXPECT_SAME(pipeSize);
    CVN_EXPECT_SAME(configuration);
    CVN_EXPECT_SAME(pipeType);
    CVN_EXPECT_SAME(flowType);
    CVN_EXPECT_SAME(pipeResistance);
    CVN_EXPECT_SAME(configurationType);
    CVN_EXPECT_SAME(pipeNumber);
    CVN_EXPECT_SAME(trenchNumber);
    CVN_EXPECT_SAME(trenchDimension);
    CVN_EXPECT_SAME(offsetOn);
    CVN_EXPECT_SAME(pipeSeparation);
    CVN_EXPECT_SAME(slinkyDimension);
    CVN_EXPECT_SAME(numberOfYears);
    CVN_EXPECT_SAME(reservedValueA);
    CVN_EXPECT_SAME(reservedValueB);
    CVN_EXPECT_SAME(reservedValueC);
    CVN_EXPECT_SAME(pumpMotorEfficiency);
    CVN_EXPECT_SAME(zoneNumber);
    CVN_EXPECT_SAME(activeSeries);
    CVN_EXPECT_SAME(workingZoneFile);
    CVN_EXPECT_SAME(workingZoneDirectory);
    CVN_EXPECT_SAME(annualGroundLoad);
    CVN_EXPECT_SAME(groundResistances);
    CVN_EXPECT_SAME(peakLoad);
    CVN_EXPECT_SAME(peakPower);
    CVN_EXPECT_SAME(heatPumpCOP);
    CVN_EXPECT_SAME(seasonalCOP);
    CVN_EXPECT_SAME(systemCOP);
    CVN_EXPECT_SAME(systemFlow);
    CVN_EXPECT_SAME(temperaturePenalty);
    CVN_EXPECT_SAME(requiredLength);
    CVN_EXPECT_SAME(totalPipeLengthPerMode);
    CVN_EXPECT_SAME(reservedIntPair);
    CVN_EXPECT_SAME(reservedPairC);
    CVN_EXPECT_SAME(reservedPairD);
    CVN_EXPECT_SAME(linkType);
    CVN_EXPECT_SAME(hybridPeakPercent);
    CVN_EXPECT_SAME(condenserCapacity);
    CVN_EXPECT_SAME(minimumCondenserCapacity);
    CVN_EXPECT_SAME(coolingTowerFlow);
    CVN_EXPECT_SAME(coolingRange);
    CVN_EXPECT_SAME(coolingTowerHours);
    CVN_EXPECT_SAME(coolingTowerMotorEfficiency);
    CVN_EXPECT_SAME(boilerCapacity);
    CVN_EXPECT_SAME(freezingTemp);
    CVN_EXPECT_SAME(soilType);
    CVN_EXPECT_SAME(byWeightOn);
    CVN_EXPECT_SAME(designTemp);
    CVN_EXPECT_SAME(fixedLengthModeOn);
    CVN_EXPECT_SAME(fixedAreaDimensions);
    CVN_EXPECT_SAME(savedFixedAreaDimensions);
    CVN_EXPECT_SAME(reservedTrenchNumber);
    CVN_EXPECT_SAME(energySlabPipeLines);
    CVN_EXPECT_SAME(energySlabDepth);
    CVN_EXPECT_SAME(energySlabPipeSpacing);
    CVN_EXPECT_SAME(energySlabThickness);
    CVN_EXPECT_SAME(energySlabConductivity);
    CVN_EXPECT_SAME(energySlabDiffusivity);
    CVN_EXPECT_SAME(slabEffectiveConductivity);
    CVN_EXPECT_SAME(slabEffectiveDiffusivity);
    CVN_EXPECT_SAME(energySlabResistance);
    CVN_EXPECT_SAME(slabAirTemperature);
    CVN_EXPECT_SAME(roomTempSwing);
    CVN_EXPECT_SAME(autoFluidEntryOn);
    CVN_EXPECT_SAME(hybridOn);
    CVN_EXPECT_SAME(percentPeakHybrid);
    CVN_EXPECT_SAME(percentTotalHybrid);
    CVN_EXPECT_SAME(energySlabModeOn);
    // The results record comes back with the digest of the inputs of its
    // run, against which the inputs read (and the loads the window gives
    // them at opening) are judged.
    EXPECT_EQ(a.results.hasResults(), b.results.hasResults()) << "results";
    EXPECT_EQ(runDigestLine(a.results), runDigestLine(b.results)) << "the digest of the run's inputs";
    // The record's numbers come back within the 15 digits a file keeps.
    const HorizontalResults& ra = a.results.value();
    const HorizontalResults& rb = b.results.value();
    for (auto member :
         {&HorizontalResults::peakLoad, &HorizontalResults::peakPower, &HorizontalResults::installedCapacity,
          &HorizontalResults::heatPumpCOP, &HorizontalResults::systemCOP, &HorizontalResults::inletTemp,
          &HorizontalResults::outletTemp, &HorizontalResults::systemFlow,
          &HorizontalResults::temperaturePenalty, &HorizontalResults::requiredLength,
          &HorizontalResults::totalPipeLengthPerMode, &HorizontalResults::peakDemand,
          &HorizontalResults::fixedAreaDimensions})
        for (int m = 0; m < 2; ++m)
            EXPECT_NEAR((ra.*member)[m], (rb.*member)[m], 1e-12 * std::max(1.0, std::abs((ra.*member)[m])));
    EXPECT_EQ(ra.lengthFailed, rb.lengthFailed);
    EXPECT_EQ(ra.heatCoolIndex, rb.heatCoolIndex);
    EXPECT_EQ(ra.pipeNumber, rb.pipeNumber);
    EXPECT_EQ(ra.trenchNumber, rb.trenchNumber);
    EXPECT_EQ(ra.energySlabPipeLines, rb.energySlabPipeLines);
    EXPECT_EQ(ra.fixedLengthModeOn, rb.fixedLengthModeOn);
    EXPECT_EQ(ra.energySlabModeOn, rb.energySlabModeOn);
    EXPECT_NEAR(ra.totalLengthFinance, rb.totalLengthFinance, 1e-12 * std::max(1.0, ra.totalLengthFinance));
    EXPECT_NEAR(ra.totalAreaFinance, rb.totalAreaFinance, 1e-12 * std::max(1.0, ra.totalAreaFinance));
}
#undef CVN_EXPECT_SAME

} // namespace cvn::hz::test
