#pragma once
// The surface water tests' standard design: a new design (built-in values)
// holding one zone whose design-day gains are 60, 80, 70, 20 kBtu/h cooling
// and 40, 30, 35, 50 kBtu/h heating, served by a heat pump of 96 / 72 kBtu/h
// drawing 7 / 6 kW (one unit); the ground at header depth fixed at 77 F (summer) and
// 45 F (winter).
#include "common/tests/RecordStates.h"
#include "designframe/core/RunDigestLine.h"
#include "loads/core/Zone.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterEngine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cmath>

namespace cvn::test {

inline std::shared_ptr<Zone> standardZone() {
    auto z = newZoneWithPump();
    const double cool[4] = {60, 80, 70, 20}, heat[4] = {40, 30, 35, 50};
    for (int b = 0; b < 4; ++b) {
        z->setGains(b, 0, cool[b]);
        z->setGains(b, 1, heat[b]);
    }
    z->setDays(5);
    z->setHours(0, 1000);
    z->setHours(1, 800);
    z->pump()->capacity[0] = 96;
    z->pump()->capacity[1] = 72;
    z->pump()->watts[0] = 7;
    z->pump()->watts[1] = 6;
    z->pump()->number = 1; // one unit of that capacity
    return z;
}

inline SurfaceWaterDesign standardSurfaceWaterDesign() {
    SurfaceWaterDesign d;
    initializeDesign(d, QDir::tempPath());
    d.ReDimZoneList(1);
    d.ZoneList[0] = standardZone();
    d.zoneNumber = 1;
    d.zoneCount = 1;
    d.correctedGroundTemp = {77, 45};
    return d;
}

// A design whose every stored value differs from the built-in one.
inline SurfaceWaterDesign everyValueSet() {
    SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
    calculateSurfaceWater(d, false);
    d.project.projectName = QStringLiteral("Lake House");
    d.project.designerName = QStringLiteral("A. Designer");
    d.project.designerPhone = QStringLiteral("555-0101");
    d.project.designerEmail = QStringLiteral("a@example.org");
    d.project.currentDate = QDate(2024, 3, 5);
    d.project.projectStartDate = QDate(2024, 6, 1);
    d.project.clientName = QStringLiteral("Client");
    d.project.addressLine1 = QStringLiteral("1 Shore Road");
    d.project.addressLine2 = QStringLiteral("Unit 2");
    d.project.city = QStringLiteral("Lakeside");
    d.project.State = QStringLiteral("MN");
    d.project.zip = QStringLiteral("55000");
    d.project.country = QStringLiteral("USA");
    d.project.phone = QStringLiteral("555-0102");
    d.project.fax = QStringLiteral("555-0103");
    d.project.email = QStringLiteral("c@example.org");
    d.project.comments = QStringLiteral("first\r\nsecond\r\nthird");
    d.inletTemp = {85.5, 38.25};
    d.inletLoadAirTemp = {68, 71};
    d.inletLoadWaterTemp = {56, 101};
    d.minflowRate = {2.5, 3.5};
    d.extremeDay = {220, 30};
    d.correctedGroundTemp = {75.25, 48.5};
    d.loopWaterTemp = {50.5, 40.5};
    d.loopHeadLoss = {3.5, 4.5};
    d.headerNumber = {2, 3}; // whole lines
    d.headerPipeSize = {8, 7};
    d.headerWaterCoefficient = {0.014, 0.013};
    d.headerSoilCoefficient = {0.0019, 0.0018};
    d.extraKW = {1 / 0.85, 1, 2.5, 0, 0, 0, 0}; // required input = pump power / motor efficiency
    d.headerWaterTemp = {71, 36, 72, 37};
    d.headerHeadLoss = {1.5, 2.5, 3.5, 4.5};
    d.headerLength = {60, 0, 10, 0};
    d.flowRate = 2.75;
    d.percentAntifreeze = 25.5;
    d.fluidType = 3;
    d.fluidName = QStringLiteral("Ethylene Glycol");
    d.fluidDensity = 64.1;
    d.specificHeat = 0.91;
    d.groundTemp = 55.5;
    d.headerDepth = 5.5;
    d.airTempSwing = 20.5;
    d.soilType = 2;
    d.soilDiffusivity = 0.96;
    d.loopStyle = 1;
    d.loopPipeSize = 5;
    d.loopPipeDiameter = 1.66;
    d.extraEqvLength = 12.5;
    d.surfaceArea = 5000.5;
    d.loopPipeDepth = 15.5;
    d.surfaceWaterType = 4;
    d.pumpMotorEfficiency = 85;
    d.activeSeries = QStringLiteral("Maker - Series");
    d.workingZoneFile = QStringLiteral("house.zon");
    d.workingZoneDirectory = QStringLiteral("/tmp/zones");
    d.workingFileCheck = true;
    d.zoneNumber = 1;
    d.linkType = QStringLiteral("frmAvgBlock");
    d.freezingTemp = 15;
    d.byWeightOn = false;
    d.designTemp = 25;
    d.autoFluidEntryOn = true;
    d.parallelLoopNumber = {3, 2};
    d.maxParallelLoops = {7, 2};
    takeRunResults(d); // as a completed run leaves it
    return d;
}

// Numbers the program worked out are written with 15 significant digits:
// they come back within that precision.
template <typename A> void expectSameNumbers(const A& a, const A& b, const char* what) {
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-13 * std::max(1.0, std::fabs(a[i]))) << what << "[" << i << "]";
}

inline void expectSameStoredValues(const SurfaceWaterDesign& a, const SurfaceWaterDesign& b) {
    EXPECT_EQ(a.project, b.project);
    EXPECT_EQ(a.inletTemp, b.inletTemp);
    expectSameNumbers(a.unitOutletTemp, b.unitOutletTemp, "unitOutletTemp");
    EXPECT_EQ(a.inletLoadAirTemp, b.inletLoadAirTemp);
    EXPECT_EQ(a.inletLoadWaterTemp, b.inletLoadWaterTemp);
    EXPECT_EQ(a.minflowRate, b.minflowRate);
    EXPECT_EQ(a.extremeDay, b.extremeDay);
    expectSameNumbers(a.correctedGroundTemp, b.correctedGroundTemp, "correctedGroundTemp");
    EXPECT_EQ(a.loopWaterTemp, b.loopWaterTemp);
    EXPECT_EQ(a.loopHeadLoss, b.loopHeadLoss);
    EXPECT_EQ(a.headerNumber, b.headerNumber);
    EXPECT_EQ(a.headerPipeSize, b.headerPipeSize);
    EXPECT_EQ(a.headerWaterCoefficient, b.headerWaterCoefficient);
    EXPECT_EQ(a.headerSoilCoefficient, b.headerSoilCoefficient);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a.extraKW[size_t(i)], b.extraKW[size_t(i)], 1e-13);
    EXPECT_EQ(a.headerWaterTemp, b.headerWaterTemp);
    EXPECT_EQ(a.headerHeadLoss, b.headerHeadLoss);
    EXPECT_EQ(a.headerLength, b.headerLength);
    EXPECT_EQ(a.flowRate, b.flowRate);
    EXPECT_EQ(a.percentAntifreeze, b.percentAntifreeze);
    EXPECT_EQ(a.fluidType, b.fluidType);
    EXPECT_EQ(a.fluidName, b.fluidName);
    EXPECT_EQ(a.fluidDensity, b.fluidDensity);
    EXPECT_EQ(a.specificHeat, b.specificHeat);
    EXPECT_EQ(a.groundTemp, b.groundTemp);
    EXPECT_EQ(a.headerDepth, b.headerDepth);
    EXPECT_EQ(a.airTempSwing, b.airTempSwing);
    EXPECT_EQ(a.soilType, b.soilType);
    EXPECT_EQ(a.soilDiffusivity, b.soilDiffusivity);
    EXPECT_EQ(a.loopStyle, b.loopStyle);
    EXPECT_EQ(a.loopPipeSize, b.loopPipeSize);
    EXPECT_EQ(a.loopPipeDiameter, b.loopPipeDiameter);
    EXPECT_EQ(a.extraEqvLength, b.extraEqvLength);
    EXPECT_EQ(a.surfaceArea, b.surfaceArea);
    EXPECT_EQ(a.loopPipeDepth, b.loopPipeDepth);
    EXPECT_EQ(a.surfaceWaterType, b.surfaceWaterType);
    EXPECT_EQ(a.pumpMotorEfficiency, b.pumpMotorEfficiency);
    EXPECT_EQ(a.activeSeries, b.activeSeries);
    EXPECT_EQ(a.workingZoneFile, b.workingZoneFile);
    EXPECT_EQ(a.workingZoneDirectory, b.workingZoneDirectory);
    EXPECT_EQ(a.zoneNumber, b.zoneNumber);
    EXPECT_EQ(a.linkType, b.linkType);
    EXPECT_EQ(a.freezingTemp, b.freezingTemp);
    EXPECT_EQ(a.byWeightOn, b.byWeightOn);
    EXPECT_EQ(a.designTemp, b.designTemp);
    EXPECT_EQ(a.autoFluidEntryOn, b.autoFluidEntryOn);
    // Results.
    expectSameNumbers(a.peakLoad, b.peakLoad, "peakLoad");
    expectSameNumbers(a.peakPower, b.peakPower, "peakPower");
    expectSameNumbers(a.pumpCOP, b.pumpCOP, "pumpCOP");
    expectSameNumbers(a.systemCOP, b.systemCOP, "systemCOP");
    expectSameNumbers(a.systemFlowRate, b.systemFlowRate, "systemFlowRate");
    expectSameNumbers(a.totalCircuitLength, b.totalCircuitLength, "totalCircuitLength");
    EXPECT_EQ(a.parallelLoopNumber, b.parallelLoopNumber);
    EXPECT_EQ(a.maxParallelLoops, b.maxParallelLoops);
    expectSameNumbers(a.approachTemp, b.approachTemp, "approachTemp");
    expectSameNumbers(a.circuitLoss, b.circuitLoss, "circuitLoss");
    expectSameNumbers(a.headerLoss, b.headerLoss, "headerLoss");
    // The results record comes back with the digest of the inputs of its
    // run, against which the inputs read (and the loads the window gives
    // them at opening) are judged.
    EXPECT_EQ(a.results.hasResults(), b.results.hasResults()) << "results";
    EXPECT_EQ(runDigestLine(a.results), runDigestLine(b.results)) << "the digest of the run's inputs";
    const SurfaceWaterResults& ra = a.results.value();
    const SurfaceWaterResults& rb = b.results.value();
    for (auto member :
         {&SurfaceWaterResults::totalCircuitLength, &SurfaceWaterResults::approachTemp,
          &SurfaceWaterResults::inletTemp, &SurfaceWaterResults::unitOutletTemp,
          &SurfaceWaterResults::totalCapacity, &SurfaceWaterResults::peakLoad,
          &SurfaceWaterResults::peakDemand, &SurfaceWaterResults::pumpCOP, &SurfaceWaterResults::systemCOP,
          &SurfaceWaterResults::systemFlowRate, &SurfaceWaterResults::primaryHeaderFlowRate,
          &SurfaceWaterResults::branchHeaderFlowRate, &SurfaceWaterResults::circuitFlowRate,
          &SurfaceWaterResults::circuitLoss, &SurfaceWaterResults::headerLoss})
        expectSameNumbers(ra.*member, rb.*member, "results");
    EXPECT_EQ(ra.parallelLoopNumber, rb.parallelLoopNumber);
    EXPECT_EQ(ra.maxParallelLoops, rb.maxParallelLoops);
    EXPECT_EQ(ra.approachFallback, rb.approachFallback);
    EXPECT_EQ(ra.heatCoolIndex, rb.heatCoolIndex);
}

} // namespace cvn::test
