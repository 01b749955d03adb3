// The surface water sizing engine against values worked out by hand from
// the fitted tables, the header heat balance solved in closed form, and the
// soil page's ground temperature at depth.
#include "surfacewater/core/SurfaceWaterEngine.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/core/SurfaceWaterResults.h"
#include "surfacewater/tests/SurfaceWaterFixture.h"

#include "common/tests/CaseNames.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace cvn {
namespace {

struct LengthCase {
    const char* regime;
    int style, mode, size;
    double approach;
    double perTon; // worked by hand from the table row
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.regime;
}

class CircuitLengthPerTon : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CircuitLengthPerTon, FollowsTheCubicInsideItsRangeAndTheLineBeyond) {
    const LengthCase& c = GetParam();
    EXPECT_NEAR(lengthPerTonAtReferenceFlow(c.style, c.mode, c.size, c.approach), c.perTon, 1e-4) << c.regime;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CircuitLengthPerTon,
    ::testing::Values(
        // 1224.5566 - 9 x 215.01288 + 81 x 17.54685 - 729 x 0.5215
        LengthCase{"coil cooling 1 in. at 9 F", 0, 0, 4, 9.0, 330.56203},
        LengthCase{"cooling at 13 F still takes the cubic", 0, 0, 4, 13.0, 249.07131},
        LengthCase{"cooling just beyond 13 F takes the line", 0, 0, 4, 13.01, 300.0 - 13.01 * 3.84617},
        LengthCase{"heating at -9 F still takes the cubic", 0, 1, 4, -9.0, 223.45021},
        LengthCase{"heating just beyond -9 F takes the line", 0, 1, 4, -9.01, 256.64 - 9.01 * 3.516},
        // 589.00893 + 5 x -71.324404 + 25 x 4.41964 + 125 x -0.1041667
        LengthCase{"slinky cooling 1 1/2 in. at 5 F", 1, 0, 6, 5.0, 329.85707},
        LengthCase{"sizes below 3/4 in. have no table", 0, 0, 2, 9.0, 0.0}),
    cvn::test::byRegime);

TEST(SurfaceWaterEngine, SizeOrStyleOutsideTheTablesIsRefused) {
    EXPECT_THROW(coilCoefficients(0, 0, 7), VbError);
    EXPECT_THROW(coilCoefficients(2, 0, 4), VbError);
}

TEST(SurfaceWaterEngine, ParallelCircuitsFollowTheMinimumCircuitFlow) {
    struct Case {
        double systemFlow, minFlow;
        int16_t entered;
        int16_t most, kept;
    };
    const Case cases[] = {
        {10, 2.8, 5, 3, 3}, // lowered to the most
        {10, 2.8, 2, 3, 2}, // a smaller number stays
        {2, 2.8, 4, 1, 1},  // a system flow below the minimum allows one
        {10, 0, 5, 5, 5},   // no minimum: the entered number is the most
    };
    for (const Case& c : cases) {
        SurfaceWaterDesign d;
        d.systemFlowRate = {c.systemFlow, c.systemFlow};
        d.minflowRate = {c.minFlow, c.minFlow};
        d.parallelLoopNumber = {c.entered, c.entered};
        calculateMaxParallelLoops(d);
        EXPECT_EQ(d.maxParallelLoops[0], c.most) << c.systemFlow << " " << c.minFlow << " " << c.entered;
        EXPECT_EQ(d.parallelLoopNumber[0], c.kept) << c.systemFlow << " " << c.minFlow << " " << c.entered;
    }
}

TEST(SurfaceWaterEngine, SystemFlowSplitsIntoHeaderLinesAndCircuits) {
    SurfaceWaterDesign d;
    d.systemFlowRate = {60, 30};
    d.headerNumber = {2, 3};
    d.parallelLoopNumber = {4, 5};
    calculateLoopFlowRates(d);
    EXPECT_DOUBLE_EQ(d.primaryHeaderFlowRate[0], 30);
    EXPECT_DOUBLE_EQ(d.branchHeaderFlowRate[0], 10);
    EXPECT_DOUBLE_EQ(d.circuitFlowRate[0], 15);
    EXPECT_DOUBLE_EQ(d.circuitFlowRate[1], 6);
    d.headerNumber = {1, 0};
    calculateLoopFlowRates(d);
    EXPECT_DOUBLE_EQ(d.branchHeaderFlowRate[0], 0);
}

TEST(SurfaceWaterEngine, HeaderStretchesChangeTheFluidTemperatureInOrder) {
    SurfaceWaterDesign d;
    d.systemFlowRate = {60, 0};
    d.headerNumber = {2, 3}; // 30 gpm a primary line, 10 gpm a branch line
    d.headerLength = {50, 40, 20, 10};
    d.headerWaterCoefficient = {0.011, 0.01};
    d.headerSoilCoefficient = {0.0017, 0.0016};
    d.headerWaterTemp = {70, 35, 72, 36};
    d.correctedGroundTemp = {77, 45};
    calculateHeaderHeatExchange(d, 85, 0);
    // By hand: branch water 20 x 0.01 x (72 - 85) / 10 = -0.26; primary
    // water 50 x 0.011 x (70 - 84.74) / 30 = -0.27023333; branch soil
    // 10 x 0.0016 x (77 - 84.46976667) / 10 = -0.01195163; primary soil
    // 40 x 0.0017 x (77 - 84.45781504) / 30 = -0.01690438.
    EXPECT_NEAR(d.headerTempChange[0], -0.26 - 0.27023333, 1e-7);
    EXPECT_NEAR(d.headerTempChange[1], -0.01195163 - 0.01690438, 1e-7);
    // No flow in heating: no exchange.
    calculateHeaderHeatExchange(d, 30, 1);
    EXPECT_EQ(d.headerTempChange[0], 0);
    EXPECT_EQ(d.headerTempChange[1], 0);
}

// The fixed point of the approach temperature with primary lines only,
// solved in closed form: T = (Tin - a Tw (1 - b) - b Tg) / ((1 - a)(1 - b)),
// a = Lw Uw / Q and b = Ls Us / Q.
double closedFormExit(double tin, double tw, double tg, double q, const SurfaceWaterDesign& d) {
    const double a = d.headerLength[0] * d.headerWaterCoefficient[0] / q;
    const double b = d.headerLength[1] * d.headerSoilCoefficient[0] / q;
    return (tin - a * tw * (1 - b) - b * tg) / ((1 - a) * (1 - b));
}

TEST(SurfaceWaterEngine, StandardDesignMatchesTheWorkedBalance) {
    SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
    const SurfaceWaterOutcome out = calculateSurfaceWater(d, false);
    ASSERT_TRUE(out.calculated);
    // Peak blocks 80 (cooling, block 1) and 50 kBtu/h (heating, block 3).
    EXPECT_DOUBLE_EQ(d.peakLoad[0], 80);
    EXPECT_DOUBLE_EQ(d.peakLoad[1], 50);
    // Part-load 80/96 and 50/72 of 7 and 6 kW.
    EXPECT_NEAR(d.peakPower[0], 7.0 * 80 / 96, 1e-12);
    EXPECT_NEAR(d.peakPower[1], 6.0 * 50 / 72, 1e-12);
    EXPECT_NEAR(d.pumpCOP[0], 96 / 3.412 / 7, 1e-12);
    EXPECT_NEAR(d.systemCOP[1], 50 / 3.412 / (6.0 * 50 / 72), 1e-12);
    EXPECT_EQ(d.seasonalCOP, d.pumpCOP);
    // 3 gpm per ton: 20 and 12.5 gpm.
    EXPECT_DOUBLE_EQ(d.systemFlowRate[0], 20);
    EXPECT_DOUBLE_EQ(d.systemFlowRate[1], 12.5);
    // Outlet: 55 + (80 + 3.412 x 5.8333) x 1000 / (20 x 0.1337 x 62.4 x 60).
    EXPECT_NEAR(d.unitOutletTemp[0], 55 + (80 + 3.412 * 7.0 * 80 / 96) * 1000 / (20 * 0.1337 * 62.4 * 60),
                1e-9);
    // Minimum circuit flows 2.8 and 4.2 gpm allow 7 and 2 circuits; 1 entered stays.
    EXPECT_EQ(d.maxParallelLoops[0], 7);
    EXPECT_EQ(d.maxParallelLoops[1], 2);
    EXPECT_EQ(d.parallelLoopNumber[0], 1);

    const double exitCool = closedFormExit(55, 70, 77, 20, d);
    const double exitHeat = closedFormExit(36, 35, 45, 12.5, d);
    EXPECT_NEAR(d.approachTemp[0], exitCool - 46, 0.01);
    EXPECT_NEAR(d.approachTemp[1], exitHeat - 39.2, 0.01);
    EXPECT_FALSE(d.approachFallback[0]);
    EXPECT_FALSE(d.approachFallback[1]);

    // At the design flow of 3 gpm per ton the fitted length applies as it is.
    auto cubic = [](double c0, double c1, double c2, double c3, double x) {
        return c0 + c1 * x + c2 * x * x + c3 * x * x * x;
    };
    const double coolPerTon = cubic(1224.5566, -215.01288, 17.54685, -0.5215, exitCool - 46);
    const double heatPerTon = cubic(966.6667, 222.9365, 25.5952, 1.11111, exitHeat - 39.2);
    EXPECT_NEAR(d.totalCircuitLength[0], coolPerTon * 80 / 12, 0.5);
    EXPECT_NEAR(d.totalCircuitLength[1], heatPerTon * 50 / 12, 0.5);
    EXPECT_EQ(d.heatCoolIndex, d.totalCircuitLength[0] > d.totalCircuitLength[1] ? 0 : 1);
    EXPECT_EQ(d.totalPipeLength[d.heatCoolIndex], d.totalCircuitLength[d.heatCoolIndex]);
    EXPECT_EQ(d.totalPipeLength[1 - d.heatCoolIndex], 0);
}

TEST(SurfaceWaterEngine, LargerDesignFlowGivesLongerCircuitsInBothModes) {
    SurfaceWaterDesign at3 = test::standardSurfaceWaterDesign();
    SurfaceWaterDesign at4 = test::standardSurfaceWaterDesign();
    at4.flowRate = 4.0;
    calculateSurfaceWater(at3, false);
    calculateSurfaceWater(at4, false);
    EXPECT_GT(at4.totalCircuitLength[0], at3.totalCircuitLength[0]);
    EXPECT_GT(at4.totalCircuitLength[1], at3.totalCircuitLength[1]);
    // The ratio is the mean approach at 3 gpm/ton over the one at 4 gpm/ton.
    const double dt3 = at3.unitOutletTemp[0] - 55, dt4 = at4.unitOutletTemp[0] - 55;
    EXPECT_NEAR(dt4, dt3 * 3 / 4, 1e-9);
}

TEST(SurfaceWaterEngine, HeadLossesCountSupplyAndReturn) {
    SurfaceWaterDesign d;
    d.totalCircuitLength = {1000, 800};
    d.parallelLoopNumber = {4, 2};
    d.loopHeadLoss = {4, 3};
    d.extraEqvLength = 10;
    d.headerHeadLoss = {2, 1, 5, 6};
    d.headerLength = {50, 40, 20, 0};
    d.headerNumber = {1, 0};
    calculateHeadLosses(d);
    EXPECT_DOUBLE_EQ(d.circuitLoss[0], 4 * (10 + 250) / 100.0);
    EXPECT_DOUBLE_EQ(d.circuitLoss[1], 3 * (10 + 400) / 100.0);
    EXPECT_DOUBLE_EQ(d.headerLoss[0], 2 * (2 * 0.5 + 2 * 0.4)); // no branch lines
    d.headerNumber = {1, 2};
    calculateHeadLosses(d);
    EXPECT_DOUBLE_EQ(d.headerLoss[0], 2 * (2 * 0.5 + 2 * 0.4) + 2 * (5 * 0.2));
}

// 35 gpm of water at 50 °F through one 1753-ft circuit of 1-in SDR 11
// polyethylene: the loss over the circuit is that of Darcy-Weisbach with
// the Colebrook friction factor over the whole length, worked out here
// apart from the design's per-100-ft form.
TEST(SurfaceWaterEngine, CircuitHeadLossAgreesWithDarcyWeisbach) {
    const double gpm = 35.0, lengthFt = 1753.0;
    const double diameterFt = 1.315 * (1.0 - 2.0 / 11.0) / 12.0; // inside diameter of SDR 11
    const double nu = 1.41e-5;                                   // ft²/s, water at 50 °F
    const double roughnessFt = 5e-6;                             // drawn plastic
    const double q = gpm * 0.1336806 / 60.0;                     // ft³/s
    const double v = q / (3.14159265358979 * diameterFt * diameterFt / 4.0);
    const double re = v * diameterFt / nu;
    double f = 0.02;
    for (int i = 0; i < 50; ++i) // Colebrook, by fixed point
        f = std::pow(-2.0 * std::log10(roughnessFt / (3.7 * diameterFt) + 2.51 / (re * std::sqrt(f))), -2.0);
    const auto loss = [&](double l) { return f * l / diameterFt * v * v / (2.0 * 32.174); };
    ASSERT_GT(re, 4000.0); // turbulent: the regime the circuit runs in
    SurfaceWaterDesign d;
    d.totalCircuitLength = {lengthFt, lengthFt};
    d.parallelLoopNumber = {1, 1};
    d.extraEqvLength = 0;
    d.loopHeadLoss = {loss(100.0), loss(100.0)}; // the piping page's entry, ft per 100 ft
    calculateHeadLosses(d);
    EXPECT_NEAR(d.circuitLoss[0], loss(lengthFt), 1e-9 * loss(lengthFt));
    // Some 850 ft of head: far from the 0.0 a missing entry used to show.
    EXPECT_GT(d.circuitLoss[0], 700.0);
    EXPECT_LT(d.circuitLoss[0], 1000.0);
}

// A loss whose per-100-ft entry is missing (0) while its pipe runs is shown
// as not computed, with the reason, never as 0.0.
TEST(SurfaceWaterResults, HeadLossesWithoutTheirEntriesAreNotShownAsZero) {
    SurfaceWaterDesign d = test::standardSurfaceWaterDesign(); // no losses per 100 ft entered
    ASSERT_TRUE(runSurfaceWaterCalculate(d, false, false).completed);
    const QString notComputed = GetResourceText(18703);
    SurfaceWaterResultTexts t = surfaceWaterResultTexts(d, false);
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(t.circuitLoss[m], notComputed) << m;
        EXPECT_EQ(t.headerLoss[m], notComputed) << m;
        EXPECT_EQ(t.totalLoss[m], notComputed) << m;
    }
    EXPECT_EQ(t.lossNote, GetResourceText(18705));
    // Entered: the numbers, circuit plus header.
    d.loopHeadLoss = {4, 3};
    d.headerHeadLoss = {2, 1, 0, 0}; // no branch lines run
    ASSERT_TRUE(runSurfaceWaterCalculate(d, false, false).completed);
    t = surfaceWaterResultTexts(d, false);
    for (int m = 0; m < 2; ++m) {
        const SurfaceWaterResults& r = d.results.value();
        EXPECT_GT(r.circuitLoss[m], 0.0);
        EXPECT_EQ(t.circuitLoss[m], Format(r.circuitLoss[m], u"###0.0")) << m;
        EXPECT_EQ(t.totalLoss[m], Format(r.circuitLoss[m] + r.headerLoss[m], u"###0.0")) << m;
    }
    EXPECT_TRUE(t.lossNote.isEmpty());
}

// A unit short of the peak load carries its capacity at full power: the
// system COP is that of the load carried. Without heat pump data (none
// chosen) the run goes on without heat pump power, says so, and shows the
// units' capacity and COPs as not computed, with the reason.
TEST(SurfaceWaterEngine, UnitsShortOfThePeakOrMissingAreSaidAndNotShownAsResults) {
    const struct {
        const char* regime;
        double capacity, watts;
        double systemEER; // by hand; 0: not computed
    } cases[] = {
        // 36 kBtu/h of the 80 kBtu/h cooling peak carried at 2.6 kW: EER 36 / 2.6 = 13.85.
        {"one 36 kBtu/h unit against 80 kBtu/h", 36, 2.6, 36 / 2.6},
        {"no heat pump chosen", 0, 0, 0},
    };
    ASSERT_NE(loadResourceLibrary(1033), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.regime);
        SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
        d.ZoneList[0]->pump()->name = QStringLiteral("NV-036");
        d.ZoneList[0]->pump()->number = 1;
        d.ZoneList[0]->pump()->capacity[0] = c.capacity;
        d.ZoneList[0]->pump()->watts[0] = c.watts;
        if (c.capacity == 0) d.ZoneList[0]->pump()->capacity[1] = d.ZoneList[0]->pump()->watts[1] = 0;
        const SurfaceWaterRun run = runSurfaceWaterCalculate(d, false, false);
        ASSERT_TRUE(run.completed) << run.refusal.toStdString();
        const SurfaceWaterResults& r = d.results.value();
        const SurfaceWaterResultTexts t = surfaceWaterResultTexts(d, false);
        EXPECT_EQ(run.outcome.noHeatPump, c.systemEER == 0);
        if (c.systemEER > 0) {
            EXPECT_NEAR(r.systemCOP[0] * 3.412, c.systemEER, 1e-9);
            // The units named, with what they carry and the 80 - 36 = 44 kBtu/h they do not.
            EXPECT_EQ(t.pumpNote[0],
                      QStringLiteral(
                          "The heat pumps \"NV-036\" × 1 carry 36.0 kBtu/h in cooling, 44.0 kBtu/h short "
                          "of the peak load of 80.0 kBtu/h. The results use the units' capacity: peak "
                          "demand and system COP are those of the load they carry."));
            EXPECT_TRUE(t.pumpNote[1].isEmpty()); // 72 kBtu/h carries the 50 kBtu/h heating peak
        } else {
            for (int m = 0; m < 2; ++m) {
                EXPECT_EQ(t.capacity[m], GetResourceText(18703)) << m;
                EXPECT_EQ(t.pumpCOP[m], GetResourceText(18703)) << m;
                EXPECT_EQ(t.systemCOP[m], GetResourceText(18703)) << m;
                EXPECT_EQ(t.peakDemand[m], GetResourceText(18703)) << m; // no "0.0"
                EXPECT_EQ(t.pumpNote[m], GetResourceText(18250)) << m;
            }
        }
    }
}

TEST(SurfaceWaterEngine, LoadsMissingOrOverTheResidentialLimit) {
    SurfaceWaterDesign none = test::standardSurfaceWaterDesign();
    none.zoneNumber = 0;
    EXPECT_FALSE(calculateSurfaceWater(none, false).calculated);

    SurfaceWaterDesign zero = test::standardSurfaceWaterDesign();
    for (int b = 0; b < 4; ++b)
        for (int m = 0; m < 2; ++m)
            zero.ZoneList[0]->setGains(b, m, 0);
    EXPECT_FALSE(calculateSurfaceWater(zero, false).calculated);

    auto scaled = [](double factor) {
        SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
        for (int b = 0; b < 4; ++b)
            d.ZoneList[0]->setGains(b, 0, d.ZoneList[0]->gains(b, 0) * factor);
        return d;
    };
    SurfaceWaterDesign big = scaled(150.0 / 80); // cooling peak 150
    SurfaceWaterOutcome out = calculateSurfaceWater(big, true);
    EXPECT_TRUE(out.calculated && out.commercialWarning && !out.residentialLimitExceeded);
    EXPECT_GT(big.totalCircuitLength[0], 0);

    SurfaceWaterDesign over = scaled(250.0 / 80);
    out = calculateSurfaceWater(over, true);
    EXPECT_TRUE(out.calculated && out.commercialWarning && out.residentialLimitExceeded);
    EXPECT_EQ(over.totalCircuitLength[0], 0);
    EXPECT_EQ(over.systemFlowRate[0], 0);
    EXPECT_EQ(over.peakLoad[1], 0);

    SurfaceWaterDesign commercial = scaled(250.0 / 80);
    out = calculateSurfaceWater(commercial, false);
    EXPECT_FALSE(out.commercialWarning);
    EXPECT_DOUBLE_EQ(commercial.peakLoad[0], 250);
}

TEST(SurfaceWaterEngine, HeatingPeakOfZeroLetsCoolingGovern) {
    SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
    for (int b = 0; b < 4; ++b)
        d.ZoneList[0]->setGains(b, 1, 0);
    ASSERT_TRUE(calculateSurfaceWater(d, false).calculated);
    EXPECT_EQ(d.systemFlowRate[1], 0);
    EXPECT_EQ(d.totalCircuitLength[1], 0);
    EXPECT_EQ(d.heatCoolIndex, 0);
}

TEST(SurfaceWaterEngine, PipeSizeOutsideTheTablesGivesOneFoot) {
    SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
    d.loopPipeSize = 9;
    calculateSurfaceWater(d, false);
    EXPECT_EQ(d.totalCircuitLength[0], 1.0);
    EXPECT_EQ(d.totalCircuitLength[1], 1.0);
    EXPECT_EQ(d.heatCoolIndex, 1); // equal lengths: heating governs
}

TEST(SurfaceWaterEngine, UnsettledApproachTakesTheSingleEvaluation) {
    // Headers that exchange a lot per gpm keep the iteration moving by more
    // than 5 % each pass.
    SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
    d.headerLength = {1500, 0, 0, 0};
    d.headerWaterCoefficient = {0.022, 0.01};
    d.inletTemp = {55, 36};
    calculateSurfaceWater(d, false);
    EXPECT_TRUE(d.approachFallback[0]);
    // The single evaluation at the inlet temperature, by hand: primary water
    // 1500 x 0.022 x (70 - 55) / 20 = 24.75, soil 0.
    EXPECT_NEAR(d.approachTemp[0], 55 - 46 - 24.75, 1e-9);
}

TEST(SurfaceWaterSoil, GroundTemperatureAtHeaderDepth) {
    SurfaceWaterDesign d;
    d.groundTemp = 62;
    d.airTempSwing = 22;
    d.headerDepth = 4;
    d.soilDiffusivity = 0.6;
    d.extremeDay = {225, 34};
    calculateCorrectedGroundTemperature(d);
    EXPECT_NEAR(d.correctedGroundTemp[0], 74.9, 0.05);
    EXPECT_NEAR(d.correctedGroundTemp[1], 49.9, 0.05);
    d.headerDepth = 0;
    calculateCorrectedGroundTemperature(d);
    EXPECT_NEAR(d.correctedGroundTemp[1], 40.0, 1e-9); // Tm - As at the surface
    EXPECT_NEAR(d.correctedGroundTemp[0], 62 - 22 * std::cos(2 * M_PI * 191 / 365), 1e-6);
    d.soilDiffusivity = 0;
    calculateCorrectedGroundTemperature(d);
    EXPECT_EQ(d.correctedGroundTemp[0], 62);
    EXPECT_EQ(d.correctedGroundTemp[1], 62);
}

TEST(SurfaceWaterDesignGetters, EqualLengthsPickAsThePipingBuilderExpects) {
    SurfaceWaterDesign d;
    d.totalCircuitLength = {500, 500};
    d.peakLoad = {80, 50};
    d.systemFlowRate = {20, 12.5};
    d.parallelLoopNumber = {3, 2};
    EXPECT_EQ(longestIndex(d), 0);
    EXPECT_EQ(totalInstallationLength(d), 500);
    EXPECT_EQ(maxLoads(d), 50);
    EXPECT_EQ(loopNumber(d), 2);
    EXPECT_EQ(largerSystemFlowRate(d), 20);
    d.totalCircuitLength = {600, 500};
    EXPECT_EQ(maxLoads(d), 80);
    EXPECT_EQ(loopNumber(d), 3);
}

// An inlet temperature on the wrong side of the water temperature at the
// circuits (header exchange included) leaves no circuit length to find: the
// run is refused, says why, and the design keeps its results.
// A run that takes the fluid below its freezing point completes and says so,
// naming the fluid, its freezing point, the coldest temperature and the
// inputs that raise it. The standard design's heating side drops the fluid
// by (50 - 3.412 x 6 x 50 / 72) x 1000 / (12.5 x 0.1337 x 62.4 x 60) =
// 5.719 F across its heat pump: an inlet of 1.2 F leaves at -4.5 F; water
// freezes at 32 F, propylene glycol at 32 % by weight at 6.1 F (the
// parabola through Melinder's tabulated points 30 % -13.08 C, 35 % -16.58 C
// and 40 % -20.79 C gives -14.39 C).
TEST(SurfaceWaterEngine, FluidBelowItsFreezingPointIsTold) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const double drop = (50 - 3.412 * 6.0 * 50 / 72) * 1000 / (12.5 * 0.1337 * 62.4 * 60);
    ASSERT_NEAR(1.2 - drop, -4.5, 0.05);
    struct Case {
        const char* regime;
        int fluidType;
        double percent;
        double heatingInlet;
        std::vector<const char*> told; // empty: nothing is told
    };
    const Case cases[] = {
        {"water at 1.2 F in: leaves at -4.5 F",
         0,
         100,
         1.2,
         {"Water freezes at 32.0 °F", "heat pump outlet temperature in heating is -4.5 °F",
          "Heating inlet temperature", "Flow rate"}},
        {"water at the new design's 36 F in: leaves at 30.3 F",
         0,
         100,
         36,
         {"Water freezes at 32.0 °F", "heat pump outlet temperature in heating is 30.3 °F"}},
        {"water at 38 F in: leaves at 32.3 F", 0, 100, 38, {}},
        {"propylene glycol at 1.2 F in",
         4,
         32,
         1.2,
         {"Propylene Glycol 32.0% by Weight freezes at 6.1 °F", "is -4.5 °F"}},
        {"propylene glycol at 11.7 F in: leaves at 6.0 F, below its 6.1 F",
         4,
         32,
         11.7,
         {"freezes at 6.1 °F", "heat pump outlet temperature in heating is 6.0 °F"}},
        {"propylene glycol at 12 F in: leaves at 6.3 F", 4, 32, 12, {}},
        {"a fluid named by the designer: no freezing point to hold it to", 7, 20, 1.2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
        d.fluidType = int16_t(c.fluidType);
        d.percentAntifreeze = c.percent;
        d.fluidName = c.fluidType == 7 ? QStringLiteral("Brine X") : GetResourceText(2224 + c.fluidType);
        d.inletTemp[1] = c.heatingInlet;
        const SurfaceWaterRun run = runSurfaceWaterCalculate(d, false);
        ASSERT_TRUE(run.completed) << run.refusal.toStdString();
        if (c.told.empty()) {
            EXPECT_TRUE(run.notices.isEmpty()) << run.notices.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(run.notices.size(), 1);
        for (const char* part : c.told)
            EXPECT_TRUE(run.notices[0].contains(QString::fromUtf8(part)))
                << part << ": " << run.notices[0].toStdString();
    }
}

TEST(SurfaceWaterEngine, InletOnTheWrongSideOfTheWaterIsRefused) {
    struct Case {
        const char* what;
        std::function<void(SurfaceWaterDesign&)> change;
    } cases[] = {
        {"cooling inlet 32 F under summer water of 46 F", [](SurfaceWaterDesign& d) { d.inletTemp[0] = 32; }},
        {"summer water of 212 F over a cooling inlet of 55 F",
         [](SurfaceWaterDesign& d) { d.loopWaterTemp[0] = 212; }},
        {"heating inlet 45 F over winter water of 39.2 F",
         [](SurfaceWaterDesign& d) { d.inletTemp[1] = 45; }},
        {"warm headers bring a 55 F cooling inlet to 54.5 F water",
         [](SurfaceWaterDesign& d) {
             d.loopWaterTemp[0] = 54.5;
             d.headerWaterTemp[0] = 90;
             d.headerLength[0] = 2000;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
        const SurfaceWaterRun good = runSurfaceWaterCalculate(d, false);
        ASSERT_TRUE(good.completed) << good.refusal.toStdString();
        const SurfaceWaterResults results = d.results.value();
        c.change(d);
        const SurfaceWaterRun run = runSurfaceWaterCalculate(d, false);
        EXPECT_FALSE(run.completed);
        EXPECT_FALSE(run.refusal.isEmpty());
        EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));
        EXPECT_EQ(d.results.value(), results);
    }
}

} // namespace
} // namespace cvn

namespace cvn {
namespace {

// What Calculate shows must be a result: lengths above 0 ft for a mode with
// a load, no NaN, and temperatures inside what water in a loop can be.
void expectResultOrMessage(const SurfaceWaterDesign& before, const SurfaceWaterRun& run,
                           const SurfaceWaterDesign& d, const std::string& what) {
    if (!run.completed) {
        EXPECT_FALSE(run.refusal.isEmpty()) << what << ": neither a result nor a message";
        EXPECT_EQ(resultsStateOf(d), resultsStateOf(before)) << what;
        return;
    }
    for (int m = 0; m < 2; ++m) {
        const double l = d.totalCircuitLength[m];
        EXPECT_TRUE(std::isfinite(l) && l >= 0) << what << ": length " << l;
        if (d.peakLoad[m] > 0) {
            EXPECT_GT(l, 0) << what << ": mode " << m;
            EXPECT_GE(d.unitOutletTemp[m], -58) << what;
            EXPECT_LE(d.unitOutletTemp[m], 302) << what;
        }
        EXPECT_TRUE(std::isfinite(d.approachTemp[m])) << what;
        EXPECT_LE(std::fabs(d.approachTemp[m]), 360) << what;
    }
}

// A corrected ground temperature of 1E+09 F once ran to 0 ft and an approach
// of -7.16E+06 F reported as completed; a circuit pipe size of 0 to 0 ft.
TEST(SurfaceWaterEngine, UnusableInputsGiveAMessageNotAResult) {
    if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    {
        SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
        d.correctedGroundTemp[0] = 1e9;
        const SurfaceWaterDesign before = d;
        const SurfaceWaterRun run = runSurfaceWaterCalculate(d, false);
        EXPECT_FALSE(run.completed);
        EXPECT_TRUE(run.refusal.contains(GetResourceText(18150))) << run.refusal.toStdString();
        EXPECT_EQ(d.totalCircuitLength, before.totalCircuitLength);
    }
    {
        SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
        d.loopPipeSize = 0;
        const SurfaceWaterDesign before = d;
        const SurfaceWaterRun run = runSurfaceWaterCalculate(d, false);
        expectResultOrMessage(before, run, d, "pipe size 0");
    }
}

// Every ruled input at each end of its rule: a result or a message naming
// the cause, never 0 ft, NaN or an impossible temperature.
TEST(SurfaceWaterEngine, InputsAtTheEndsOfTheirRulesGiveAResultOrAMessage) {
    using Set = void (*)(SurfaceWaterDesign&, double);
    const struct {
        SwInput input;
        Set set;
    } rows[] = {
        {SwInput::CoolingInlet, [](SurfaceWaterDesign& d, double v) { d.inletTemp[0] = v; }},
        {SwInput::HeatingInlet, [](SurfaceWaterDesign& d, double v) { d.inletTemp[1] = v; }},
        {SwInput::FlowRate, [](SurfaceWaterDesign& d, double v) { d.flowRate = v; }},
        {SwInput::MinimumFlow,
         [](SurfaceWaterDesign& d, double v) {
             d.minflowRate = {v, v};
         }},
        {SwInput::SpecificHeat, [](SurfaceWaterDesign& d, double v) { d.specificHeat = v; }},
        {SwInput::FluidDensity, [](SurfaceWaterDesign& d, double v) { d.fluidDensity = v; }},
        {SwInput::HeaderLength, [](SurfaceWaterDesign& d, double v) { d.headerLength[0] = v; }},
        {SwInput::HeaderLines, [](SurfaceWaterDesign& d, double v) { d.headerNumber[0] = v; }},
        {SwInput::SummerWaterTemperature, [](SurfaceWaterDesign& d, double v) { d.loopWaterTemp[0] = v; }},
        {SwInput::WinterWaterTemperature, [](SurfaceWaterDesign& d, double v) { d.loopWaterTemp[1] = v; }},
        {SwInput::HeaderWaterTemperature, [](SurfaceWaterDesign& d, double v) { d.headerWaterTemp[0] = v; }},
        {SwInput::CorrectedGroundTemperature,
         [](SurfaceWaterDesign& d, double v) {
             d.correctedGroundTemp = {v, v};
         }},
        {SwInput::CircuitHeadLoss,
         [](SurfaceWaterDesign& d, double v) {
             d.loopHeadLoss = {v, v};
         }},
        {SwInput::ExtraEquivalentLength, [](SurfaceWaterDesign& d, double v) { d.extraEqvLength = v; }},
        {SwInput::AdditionalPower, [](SurfaceWaterDesign& d, double v) { d.extraKW[0] = v; }},
    };
    for (const auto& row : rows) {
        const InputRule rule = surfaceWaterRule(row.input);
        for (double v : {*rule.min, *rule.max, (*rule.min + *rule.max) / 2}) {
            if (!rule.accepts(v)) continue;
            SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
            row.set(d, rule.integer ? std::floor(v) : v);
            const SurfaceWaterDesign before = d;
            const SurfaceWaterRun run = runSurfaceWaterCalculate(d, false);
            expectResultOrMessage(before, run, d, rule.name.toStdString() + " = " + std::to_string(v));
        }
    }
}

} // namespace
} // namespace cvn
