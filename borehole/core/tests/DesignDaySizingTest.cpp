#include "borehole/core/DesignDaySizing.h"

#include "loads/core/Zone.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::bh;

namespace {

// The two-zone example of the zone load routines.
void twoZones(BoreholeDesign& d) {
    struct Z {
        double cool[4], heat[4], days, hours[2], capacity[2], watts[2];
    } zones[] = {
        {{30, 40, 35, 10}, {20, 15, 18, 25}, 5, {1000, 800}, {48, 36}, {3.5, 3.0}},
        {{12, 18, 24, 6}, {10, 8, 9, 14}, 7, {1200, 900}, {24, 18}, {2.0, 1.6}},
    };
    d.ReDimZoneList(2);
    d.zoneNumber = 2;
    for (int i = 0; i < 2; ++i) {
        auto z = newZoneWithPump();
        for (int b = 0; b < 4; ++b) {
            z->setGains(b, 0, zones[i].cool[b]);
            z->setGains(b, 1, zones[i].heat[b]);
        }
        z->setDays(zones[i].days);
        for (int m = 0; m < 2; ++m) {
            z->setHours(m, zones[i].hours[m]);
            z->pump()->capacity[m] = zones[i].capacity[m];
            z->pump()->watts[m] = zones[i].watts[m];
        }
        d.ZoneList[i] = z;
    }
}

BoreholeDesign exampleDesign() {
    BoreholeDesign d;
    twoZones(d);
    d.flowRate = 3.0;
    d.inletTemp = {90, 35};
    d.fluidDensity = 62.4;
    d.specificHeat = 1.0;
    d.extraKW[0] = 1.0;
    d.extraKW[2] = 0.5;
    d.boreholeResistance = 0.2;
    d.parallelLoop = 1;
    d.groundTemp = 55;
    d.boreholeDiameter = 6;
    d.numberOfYears = 10;
    d.soilDiffusivity = 0.75;
    d.soilConductivity = 1.2;
    d.patternRows = {3, 3};
    d.numberOfBoreholes = 9;
    d.separationDistance = 20;
    d.diffusionLimit = 30;
    d.coolingRange = 10;
    return d;
}

} // namespace

TEST(DesignDaySizing, ChainReproducesTheTwoZoneWorkedValues) {
    BoreholeDesign d = exampleDesign();
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    sizing.calculatePartLoadFactors();
    sizing.calculateSystemCOP();
    sizing.calculateLoadTonHours();
    sizing.sizeHybridSystem(nullptr);
    ASSERT_TRUE(sizing.calculateFluidTemperatures());
    struct Row {
        const char* what;
        double value, expected, tolerance;
    } rows[] = {
        {"cooling peak load", d.peakLoad[0], 59, 1e-12},
        {"heating peak load", d.peakLoad[1], 39, 1e-12},
        {"cooling peak demand", d.heatPumpPower[0], 4.55208, 1e-5},
        {"heating peak demand", d.heatPumpPower[1], 3.32778, 1e-5},
        {"cooling part-load factor", s.partLoadFactor[0], 0.47579, 1e-5},
        {"heating part-load factor", s.partLoadFactor[1], 0.68559, 1e-5},
        {"cooling heat pump COP", d.heatPumpCOP[0], 3.83673, 1e-5},
        {"seasonal COP is the heat pump COP", d.seasonalCOP[1], 3.44054, 1e-5},
        {"cooling system COP", d.systemCOP[0], 2.85718, 1e-5},
        {"annual ground load", d.annualGroundLoad, -7.26110, 1e-5},
        {"cooling system flow", d.systemFlow[0], 14.75, 1e-12},
        {"heating outlet", d.unitOutletTemp[1], 29.3356, 1e-4},
        {"cooling outlet", d.unitOutletTemp[0], 100.0944, 1e-4},
    };
    for (const Row& r : rows) EXPECT_NEAR(r.value, r.expected, r.tolerance) << r.what;
    // The length equation with the published pulse resistances and the start penalties.
    s.groundResistances = {0.309915, 0.306286, 0.141009};
    sizing.initializeTemperaturePenalties();
    sizing.calculateDesignLengths();
    EXPECT_NEAR(d.totalLength[0], 1051.31, 0.01);
    EXPECT_NEAR(d.totalLength[1], 662.47, 0.01);
}

TEST(DesignDaySizing, HybridShareScalesThePeaksAndSizesTheTower) {
    BoreholeDesign d = exampleDesign();
    d.hybridRecalculation = true;
    d.hybridLoadPercent = {20, 10};
    d.peakOnly = {0, 1};
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    sizing.calculatePartLoadFactors();
    sizing.calculateSystemCOP();
    sizing.calculateLoadTonHours();
    sizing.sizeHybridSystem(nullptr);
    EXPECT_NEAR(d.peakLoad[0], 47.2, 1e-12);
    EXPECT_NEAR(d.peakLoad[1], 35.1, 1e-12);
    EXPECT_NEAR(s.originalPeakLoad[0], 59, 1e-12);
    EXPECT_NEAR(d.condenserCapacity, 11.8, 1e-9);
    EXPECT_NEAR(d.coolingTowerHours, 1166.10, 0.01);
    EXPECT_NEAR(d.boilerCapacity, 3.9, 1e-9);
    EXPECT_NEAR(d.annualGroundLoad, -5.28091, 1e-5);
    EXPECT_NEAR(d.coolingTowerFlow, 2.35730, 1e-5); // 10 F range, water
    // A plain Calculate puts the hybrid values back to 0.
    d.hybridRecalculation = false;
    sizing.applyHybridShare();
    EXPECT_EQ(d.hybridLoadPercent[0], 0);
    EXPECT_EQ(d.condenserCapacity, 0);
    EXPECT_EQ(d.boilerCapacity, 0);
}

TEST(DesignDaySizing, LengthIterationSettlesOnTheFixedPointOfLengthAndPenalty) {
    // The line-source penalty is proportional to the annual load over the
    // length (Tp = k qa / L), so the iteration's fixed point has the closed form
    // L = (1000 A + k qa) / B with L = 1000 A / (B - Tp) the length equation.
    BoreholeDesign d = exampleDesign();
    DesignDayState s;
    std::vector<QString> messages;
    int grey = -1;
    SizingHooks hooks;
    hooks.message = [&](const QString& m) { messages.push_back(m); };
    hooks.highlightControllingSide = [&](int g) { grey = g; };
    DesignDaySizing sizing(d, s, hooks);
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = false; // the line-source penalty needs no table
    ASSERT_TRUE(sizing.runChain(nullptr, nullptr));
    const int iterations = sizing.iterateLengths();
    EXPECT_GE(iterations, 2);
    EXPECT_LT(iterations, 100);
    EXPECT_TRUE(messages.empty());
    // Penalty per unit of qa / L for this field, from the library at one point.
    ModeValues unitPenalty{};
    ASSERT_TRUE(modCalculations::CalculateTemperaturePenaltyLineSource(20, 30, 3, 3, 0.75, 1.2, 10, 1.0, {1.0, 1.0},
                                                                      s.neighbourCounts, unitPenalty));
    const double k = unitPenalty[0];
    const double fsc = 1.04;
    const double* R = s.groundResistances.data();
    for (int m = 0; m < 2; ++m) {
        const double sign = m == 0 ? -1 : 1;
        const double A = R[0] * d.annualGroundLoad + (d.boreholeResistance + R[1] * s.partLoadFactor[m] + fsc * R[2]) *
                                                          (sign * d.peakLoad[m] - 3.412 * d.heatPumpPower[m]);
        const double B = d.groundTemp - (d.inletTemp[m] + d.unitOutletTemp[m]) / 2.0;
        const double fixedPoint = (1000.0 * A + k * d.annualGroundLoad) / B;
        EXPECT_NEAR(d.totalLength[m] / fixedPoint, 1.0, 0.01) << m;
    }
    // Cooling needs the longer field here: heating is shown grey.
    EXPECT_GT(d.totalLength[0], d.totalLength[1]);
    EXPECT_EQ(grey, 1);
    EXPECT_EQ(s.heatCoolIndex, 0);
}

TEST(DesignDaySizing, AModeWithoutLoadIsZeroWithoutMessage) {
    BoreholeDesign d = exampleDesign();
    for (int z = 0; z < 2; ++z)
        for (int b = 0; b < 4; ++b) d.ZoneList[z]->setGains(b, 1, 0);
    DesignDayState s;
    std::vector<QString> messages;
    SizingHooks hooks;
    hooks.message = [&](const QString& m) { messages.push_back(m); };
    DesignDaySizing sizing(d, s, hooks);
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = false;
    ASSERT_TRUE(sizing.runChain(nullptr, nullptr));
    sizing.iterateLengths();
    EXPECT_EQ(d.totalLength[1], 0.0);
    EXPECT_GT(d.totalLength[0], 1.0);
    EXPECT_TRUE(messages.empty());
}

TEST(DesignDaySizing, FixedLengthRoundTripGivesBackTheDesignTemperatures) {
    // Size the field for 90 F / 35 F without penalty feedback, then fix that
    // length: the inlet temperatures found for it are the design temperatures.
    BoreholeDesign d = exampleDesign();
    d.patternRows = {1, 1}; // a single bore has no penalty (the penalty stays 0)
    d.numberOfBoreholes = 1;
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = false;
    ASSERT_TRUE(sizing.runChain(nullptr, nullptr));
    sizing.iterateLengths();
    const ModeValues sized = d.totalLength;
    ASSERT_GT(sized[0], 0);
    // Fix the cooling length; the cooling inlet comes back as 90 F, the heating
    // inlet is the one the longer field gives (warmer than 35 F).
    d.fixedLengthMode = true;
    d.fixedBoreLength = sized[0];
    sizing.iterateLengths();
    EXPECT_NEAR(d.inletTemp[0], 90.0, 1e-6);
    EXPECT_GT(d.inletTemp[1], 35.0);
    EXPECT_EQ(s.heatCoolIndex, 0);
    // Fixing the heating length gives 35 F back for heating.
    d.fixedBoreLength = sized[1];
    d.inletTemp = {90, 35};
    sizing.iterateLengths();
    EXPECT_NEAR(d.inletTemp[1], 35.0, 1e-6);
}
