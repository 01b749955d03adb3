// The start values of a new borehole design.
#include "borehole/core/BoreholeDefaults.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace cvn;

TEST(BoreholeDefaults, NewDesignTakesTheBuiltInInputs) {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, QStringLiteral("/docs"), QDate(2024, 6, 1));
    EXPECT_EQ(d.inletTemp, (BoreholeDesign::PerMode{90, 40}));
    EXPECT_EQ(d.unitOutletTemp, (BoreholeDesign::PerMode{95, 44}));
    EXPECT_EQ(d.coolingRange, 5);
    EXPECT_EQ(d.flowRate, 3.0);
    EXPECT_EQ(d.minflowRate, (BoreholeDesign::PerMode{2.8, 4.2}));
    EXPECT_EQ(d.percentAntifreeze, 100);
    EXPECT_EQ(d.specificHeat, 1.0);
    EXPECT_EQ(d.fluidDensity, 62.4);
    // Water's viscosity, 3.7384927e-05 lbf s/ft2 (of which the 3.73849e-05
    // a new borehole design held was a rounding: one water in every window).
    EXPECT_EQ(d.viscosity, 3.7384927E-05);
    EXPECT_TRUE(d.byWeightOn);
    EXPECT_EQ(d.groundTemp, 62);
    EXPECT_EQ(d.soilConductivity, 1.3);
    EXPECT_EQ(d.soilDiffusivity, 0.75);
    EXPECT_EQ(d.soilTypeIndex, 3);
    EXPECT_EQ(d.numberOfYears, 15);
    EXPECT_EQ(d.diffusionLimit, 30);
    EXPECT_EQ(d.selectedSoilLayer, -1);
    EXPECT_EQ(d.pipeSize, (std::array<int, 2>{6, 11}));
    EXPECT_EQ(d.borePipeDiameter[0][0], 1.9);
    EXPECT_EQ(d.borePipeDiameter[0][1], 1.55);
    EXPECT_EQ(d.borePipeDiameter[1][0], 4.5);
    EXPECT_EQ(d.borePipeDiameter[1][1], 3.67);
    EXPECT_EQ(d.pipeWallConductivity[0], 0.225); // SDR11
    EXPECT_EQ(d.pipeResistance[0], 0.075);
    EXPECT_EQ(d.boreholeDiameter, 5.0);
    EXPECT_EQ(d.groutConductivity, 0.85);
    EXPECT_EQ(d.boreholeResistance, 0.196);
    EXPECT_EQ(d.pipePlacement, 1);
    EXPECT_EQ(d.reservedCDE, (std::array<double, 3>{1.9, 100, 0}));
    EXPECT_EQ(d.quendraCycleTime, (std::array<int, 2>{3600, 3600}));
    EXPECT_EQ(d.quendraCalculateBTR, 0);
    EXPECT_EQ(d.quendraWriteInput, 1);
    EXPECT_EQ(d.pileSizeIndex, 8);
    EXPECT_EQ(d.patternRows, (BoreholeDesign::PerMode{6, 4}));
    EXPECT_EQ(d.parallelLoop, 2);
    EXPECT_EQ(d.separationDistance, 20);
    EXPECT_EQ(d.fixedBoreLength, 300);
    EXPECT_FALSE(d.fixedLengthMode);
    EXPECT_EQ(d.gridFileName, "CVN_No_Grid_File");
    EXPECT_EQ(d.pumpMotorEfficiency, 85);
    EXPECT_EQ(d.towerMotorEfficiency, (BoreholeDesign::PerMode{85, 85}));
    EXPECT_EQ(d.inletLoadAirTemp, (BoreholeDesign::PerMode{67, 70}));
    EXPECT_EQ(d.inletLoadWaterTemp, (BoreholeDesign::PerMode{55, 100}));
    EXPECT_EQ(d.resultReservedInteger, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(QDir::cleanPath(d.workingZoneDirectory), "/docs/zones");
    EXPECT_EQ(d.project.projectName, "");
    EXPECT_EQ(d.project.currentDate, QDate(2024, 6, 1));
    EXPECT_EQ(d.project.projectStartDate, QDate(2024, 6, 1));
    EXPECT_EQ(d.linkType, "");
    EXPECT_EQ(d.zoneNumber, 0);
    EXPECT_TRUE(d.inputsChanged);
    EXPECT_TRUE(d.gFunctionStale);
}

TEST(BoreholeDefaults, ResidentialViewStartsWithTwoBores) {
    BoreholeDesign d;
    applyBuiltInDefaults(d, true, QStringLiteral("/docs"));
    EXPECT_EQ(d.patternRows, (BoreholeDesign::PerMode{1, 2}));
    EXPECT_EQ(d.parallelLoop, 1);
}

TEST(BoreholeDefaults, PipeWallConductivityByType) {
    EXPECT_EQ(pipeWallConductivityOfType(5), 0.24);
    EXPECT_EQ(pipeWallConductivityOfType(6), 220);
    EXPECT_EQ(pipeWallConductivityOfType(0), 0.225);
    EXPECT_EQ(pipeWallConductivityOfType(38), 0.225);
}

TEST(BoreholeDesignModel, UnlinkedWindowStartsEmpty) {
    BoreholeDesign d;
    EXPECT_EQ(d.linkType, "");
    EXPECT_EQ(d.zoneNumber, 0);
    d.ReDimZoneList(0);
    ASSERT_EQ(d.ZoneList.size(), 1u);
    EXPECT_EQ(d.ZoneList[0], nullptr);
}
