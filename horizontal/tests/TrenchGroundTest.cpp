#include "horizontal/core/TrenchGround.h"

#include "HorizontalFixture.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::standardDesign;

TEST(TrenchGround, PipeAndImagePositionsPerArrangement) {
    struct Case {
        const char* what;
        int configurationType, pipeNumber, offsetOn;
        std::vector<PipePosition> expected; // (offset, height) per entry
    };
    const Case cases[] = {
        {"one pipe: the pipe and its image at 2d", OneColumn, 1, 0, {{0, 0}, {0, 12}}},
        {"three stacked pipes, 1 ft apart",
         OneColumn,
         3,
         0,
         {{0, 0}, {0, 12}, {0, 1}, {0, 11}, {0, 2}, {0, 10}}},
        {"offset in one column: the upper pipe moves a full X",
         OneColumn,
         2,
         1,
         {{0, 0}, {0, 12}, {1, 1}, {1, 11}}},
        {"offset in two columns: upper pipes move X/2",
         TwoColumns,
         4,
         1,
         {{0, 0}, {0, 12}, {0.5, 1}, {0.5, 11}, {1, 0}, {1, 12}, {1.5, 1}, {1.5, 11}}},
        {"slinky at the trench depth", SlinkyAtDepth, 1, 0, {{0, 0}, {0, 12}}},
        {"slinky half a loop below (6 ft + 18 in)", SlinkyBelowDepth, 1, 0, {{0, 0}, {0, 15}}},
    };
    for (const Case& c : cases) {
        HorizontalDesign d = standardDesign();
        d.configurationType = c.configurationType;
        d.pipeNumber = c.pipeNumber;
        d.offsetOn = c.offsetOn;
        d.pipeSeparation = {12, 12};
        d.trenchDimension[1] = 6;
        const auto p = CalculatePipePositions(d);
        ASSERT_EQ(p.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(p[i].offset, c.expected[i].offset, 1e-12) << c.what << " entry " << i;
            EXPECT_NEAR(p[i].height, c.expected[i].height, 1e-12) << c.what << " entry " << i;
        }
    }
}

TEST(TrenchGround, EnergySlabPipeLinesSideBySide) {
    HorizontalDesign d = standardDesign();
    d.energySlabModeOn = true;
    d.energySlabPipeLines = 6;
    d.energySlabPipeSpacing = 2;
    d.energySlabDepth = 4;
    d.offsetOn = 1; // never staggers the slab
    const auto p = CalculatePipePositions(d);
    EXPECT_EQ(d.pipeNumber, 6);
    ASSERT_EQ(p.size(), 12u);
    for (int c = 0; c < 6; ++c) {
        EXPECT_DOUBLE_EQ(p[2 * c].offset, 2.0 * c);
        EXPECT_DOUBLE_EQ(p[2 * c].height, 0.0);
        EXPECT_DOUBLE_EQ(p[2 * c + 1].offset, 2.0 * c);
        EXPECT_DOUBLE_EQ(p[2 * c + 1].height, 8.0);
    }
}

TEST(TrenchGround, DistancesHoldTheOuterRadiusOnTheDiagonal) {
    const std::vector<PipePosition> p{{0, 0}, {0, 12}, {3, 4}};
    const auto dist = CalculatePipeDistances(p, 1.2);
    EXPECT_DOUBLE_EQ(dist[0][0], 0.05);
    EXPECT_DOUBLE_EQ(dist[0][1], 12.0);
    EXPECT_DOUBLE_EQ(dist[0][2], 5.0);
    EXPECT_DOUBLE_EQ(dist[2][1], std::sqrt(9.0 + 64.0));
}

namespace {

// Resistance pair of the pulse of a source at distance r (ft) seen by a pipe,
// for the pulse times of a 4-hour daily peak.
std::array<double, 3> pair(double r, double alpha, double k, double years, double hours = 4) {
    const double ta = 365 * years, tm = ta + 30, tf = tm + hours / 24;
    const double t[3] = {tf, tf - ta, tf - tm};
    double g[3];
    for (int p = 0; p < 3; ++p)
        g[p] = cvn::hz::test::gFactor(4 * alpha * t[p] / ((2 * r) * (2 * r)));
    return {(g[0] - g[1]) / k, (g[1] - g[2]) / k, g[2] / k};
}

} // namespace

TEST(TrenchGround, OnePipeFeelsItsOwnPulseLessItsImage) {
    HorizontalDesign d = standardDesign();
    d.pipeNumber = 1;
    const GroundResistances r = TrenchGroundResistances(d);
    const auto self = pair(1.315 / 24, 0.62, 0.75, 10), image = pair(12, 0.62, 0.75, 10);
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(r[p], self[p] - image[p], 1e-12) << p;
    EXPECT_EQ(d.groundResistances, r);
}

TEST(TrenchGround, TwoStackedPipesAverageTheirSums) {
    HorizontalDesign d = standardDesign(); // two pipes 1 ft apart, 6 ft deep
    const GroundResistances r = TrenchGroundResistances(d);
    // Lower pipe: itself, the upper pipe (1 ft), its image (12 ft), the upper image (11 ft);
    // upper pipe: itself, the lower pipe (1 ft), its image (10 ft), the lower image (11 ft).
    const double ro = 1.315 / 24;
    const auto self = pair(ro, 0.62, 0.75, 10), one = pair(1, 0.62, 0.75, 10), i12 = pair(12, 0.62, 0.75, 10),
               i11 = pair(11, 0.62, 0.75, 10), i10 = pair(10, 0.62, 0.75, 10);
    for (int p = 0; p < 3; ++p) {
        const double lower = self[p] + one[p] - i12[p] - i11[p];
        const double upper = self[p] + one[p] - i10[p] - i11[p];
        EXPECT_NEAR(r[p], (lower + upper) / 2, 1e-12) << p;
    }
}

TEST(TrenchGround, PeakInTheLongBlockLengthensEveryPulse) {
    HorizontalDesign d = standardDesign();
    d.pipeNumber = 1;
    d.peakBlock = {1, 3};
    const GroundResistances r = TrenchGroundResistances(d);
    const auto self = pair(1.315 / 24, 0.62, 0.75, 10, 12), image = pair(12, 0.62, 0.75, 10, 12);
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(r[p], self[p] - image[p], 1e-12) << p;
}

TEST(TrenchGround, EnergySlabUsesTheBlendedConductivity) {
    HorizontalDesign d = standardDesign();
    d.energySlabModeOn = true;
    d.energySlabPipeLines = 1;
    d.energySlabDepth = 4;
    d.energySlabConductivity = {1.3, 0.8};
    const GroundResistances r = TrenchGroundResistances(d);
    const double k = 0.7 * 1.3 + 0.3 * 0.75;
    const auto self = pair(1.315 / 24, 0.62, k, 10), image = pair(8, 0.62, k, 10);
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(r[p], self[p] - image[p], 1e-12) << p;
}

TEST(TrenchGround, MeanDepthOfThePipes) {
    struct Case {
        int type, pipes;
        double expected;
    } cases[] = {
        {OneColumn, 1, 6.0},    {OneColumn, 3, 5.0},     {TwoColumns, 4, 5.5},
        {ThreeColumns, 6, 5.5}, {SlinkyAtDepth, 1, 6.0}, {SlinkyBelowDepth, 1, 7.5},
    };
    for (const Case& c : cases) {
        HorizontalDesign d = standardDesign();
        d.configurationType = c.type;
        d.pipeNumber = c.pipes;
        d.pipesPerRow = c.type == TwoColumns ? 2 : c.type == ThreeColumns ? 3 : 1;
        EXPECT_DOUBLE_EQ(MeanPipeDepth(d), c.expected) << c.type << " " << c.pipes;
    }
}

TEST(TrenchGround, CorrectedGroundTemperatureFollowsTheDampedWave) {
    HorizontalDesign d = standardDesign();
    CalculateCorrectedGroundTemperature(d);
    const double z = 6, a = 0.62, pi = 3.141592653;
    const double e = std::exp(-z * std::sqrt(pi / (a * 365))), lag = z / 2 * std::sqrt(365 / (a * pi));
    // heating on the coldest day (angle -lag), cooling 191 days later in the wave
    EXPECT_NEAR(d.correctedGroundTemperature[1], 55 - 23 * e * std::cos(-lag * 2 * pi / 365), 1e-9);
    EXPECT_NEAR(d.correctedGroundTemperature[0], 55 - 23 * e * std::cos((191 - lag) * 2 * pi / 365), 1e-9);
    // cooling sees the warm side of the wave
    EXPECT_GT(d.correctedGroundTemperature[0], 55);
    EXPECT_LT(d.correctedGroundTemperature[1], 55);

    d.soilDiffusivity = 0;
    CalculateCorrectedGroundTemperature(d);
    EXPECT_EQ(d.correctedGroundTemperature, (ModeValues{55, 55}));

    d.soilDiffusivity = 0.62;
    d.extremeDay = {-1, 34};
    d.correctedGroundTemperature = {99, 99};
    CalculateCorrectedGroundTemperature(d);
    EXPECT_EQ(d.correctedGroundTemperature[0], 99); // a negative day leaves the mode alone
}

TEST(TrenchGround, SlabAirTemperaturesGiveTheSurfaceWave) {
    HorizontalDesign d = standardDesign();
    d.groundTemperature = 60;
    d.slabAirTemperature = {50, 52, 54, 58, 62, 66, 70, 70, 64, 60, 56, 50};
    d.energySlabDepth = 4;
    d.energySlabThickness = {2, 1};
    CalculateSlabAirTemperatureSwing(d);
    const double mean = (50 + 52 + 54 + 58 + 62 + 66 + 70 + 70 + 64 + 60 + 56 + 50) / 12.0;
    EXPECT_DOUBLE_EQ(d.airTemperatureSwing, 10.0);                 // half of 70 - 50
    EXPECT_DOUBLE_EQ(d.extremeDay[0], 6 * 30.41 + 15.205);         // July, the earlier of the two warmest
    EXPECT_DOUBLE_EQ(d.extremeDay[1], 15.205);                     // January, the earlier coldest
    EXPECT_DOUBLE_EQ(d.slabTemperatureOffset, 0.75 * (mean - 60)); // 1 - insulation / depth
}
