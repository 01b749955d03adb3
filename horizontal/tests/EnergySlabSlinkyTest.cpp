#include "horizontal/core/EnergySlabSlinky.h"

#include "HorizontalFixture.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::standardDesign;

namespace {

HorizontalDesign slab() {
    HorizontalDesign d = standardDesign();
    d.energySlabModeOn = true;
    d.soilDiffusivity = 0.62;
    d.soilConductivity = 0.75;
    d.energySlabThickness = {2, 1};
    d.energySlabConductivity = {1.3, 0.8};
    d.energySlabDiffusivity = {0.6, 0.1};
    return d;
}

} // namespace

TEST(EnergySlab, DepthSharesWeightTheGroundProperties) {
    HorizontalDesign d = slab();
    d.energySlabDepth = 6;
    EXPECT_FALSE(CheckEnergySlabDepths(d));
    EXPECT_DOUBLE_EQ(d.energySlabDepth, 6);
    EXPECT_NEAR(d.slabEffectiveDiffusivity, 0.62 * 0.5 + 0.6 / 3 + 0.1 / 6, 1e-12);
    EXPECT_NEAR(d.slabEffectiveConductivity, 0.75 * 0.5 + 1.3 / 3 + 0.8 / 6, 1e-12);
}

TEST(EnergySlab, LayersThickerThanTheDepthRaiseIt) {
    HorizontalDesign d = slab();
    d.energySlabDepth = 2.5;
    takeRunResults(d);
    EXPECT_TRUE(CheckEnergySlabDepths(d)); // the caller shows the message once
    EXPECT_DOUBLE_EQ(d.energySlabDepth, 3);
    EXPECT_NEAR(d.slabEffectiveDiffusivity, 0.6 * 2 / 3 + 0.1 / 3, 1e-12); // no soil share left
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));

    d.energySlabDepth = 3; // a sum equal to the depth is accepted silently
    EXPECT_FALSE(CheckEnergySlabDepths(d));

    // Up to the depth's own end (100000 ft) it is raised; past it the depth
    // stays, for the check before Calculate to refuse.
    d.energySlabThickness = {60000, 40000};
    EXPECT_TRUE(CheckEnergySlabDepths(d));
    EXPECT_DOUBLE_EQ(d.energySlabDepth, 100000);
    d.energySlabThickness = {60000, 40001};
    EXPECT_FALSE(CheckEnergySlabDepths(d));
    EXPECT_DOUBLE_EQ(d.energySlabDepth, 100000);
}

TEST(EnergySlab, NoDepthTakesTheSoil) {
    HorizontalDesign d = slab();
    d.energySlabThickness = {0, 0};
    d.energySlabDepth = 0;
    EXPECT_FALSE(CheckEnergySlabDepths(d));
    EXPECT_DOUBLE_EQ(d.slabEffectiveDiffusivity, 0.62);
    EXPECT_DOUBLE_EQ(d.slabEffectiveConductivity, 0.75);
}

TEST(EnergySlab, SlabResistanceAddsThePipe) {
    HorizontalDesign d = slab();
    d.pipeDiameter = {1.05, 0.8};
    d.pipeResistance = 0.09;
    const double f = 17.44268 * std::pow(24 / 1.05, -0.605154);
    EXPECT_NEAR(calculateEnergySlabThermalResistance(d), 1 / (1.3 * f) + 0.09, 1e-9);
    EXPECT_NEAR(d.energySlabResistance, 1 / (1.3 * f) + 0.09, 1e-9);

    d.pipeDiameter = {25, 20}; // wider than the 24 in slab layer
    EXPECT_EQ(calculateEnergySlabThermalResistance(d), 0);
    d.pipeDiameter = {1.05, 0.8};
    d.energySlabConductivity[0] = 0;
    EXPECT_EQ(calculateEnergySlabThermalResistance(d), 0);
}

TEST(SlinkyFactor, CurveValuesAndClamping) {
    struct Case {
        const char* what;
        double pitch, partLoad, expected;
    } cases[] = {
        {"grid corner 10 in, 30 %", 10, 30, (61.29996 + 61.05121) / 2},
        {"widest pitch 56 in, 30 %", 56, 30, (129 + 128.9981232) / 2},
        {"part-load below 30 is read at 30", 10, 5, (61.29996 + 61.05121) / 2},
        {"a pitch of 5 in is read at 10", 5, 30, (61.29996 + 61.05121) / 2},
        {"a pitch of 60 in is read at 56", 60, 30, (129 + 128.9981232) / 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalculateSlinkyLengthFactor(c.pitch, c.partLoad), c.expected, 1e-6) << c.what;
}

TEST(SlinkyFactor, ReadsThePartLoadAxisInPercent) {
    // A part-load factor of 0.6 is read as 60 %: halfway between the 50 and 70 %
    // curves along the pitch axis, and on the 10 in curve along the part-load axis.
    const double g50 = 27.38602 + 4.30166 * 14 - 0.080464 * 196 + 0.0006438 * 2744;
    const double g70 = 48.00898 + 2.47271 * 14 - 0.023238 * 196 + 0.0000876 * 2744;
    const double f10 = 60.04141 + 0.02241 * 60 - 0.000387 * 3600 + 0.0000254 * 216000;
    const double f18 = 76.47498 + 0.08024 * 60 + 0.001039 * 3600 - 0.0000064 * 216000;
    const double expected = ((g50 + g70) / 2 + (f10 + (14 - 10) * (f18 - f10) / 8)) / 2;
    EXPECT_NEAR(CalculateSlinkyLengthFactor(14, slinkyPartLoadPercent(0.6)), expected, 1e-9);
    // Read as the bare ratio, every part-load would fall on the 30 % curve.
    EXPECT_NE(CalculateSlinkyLengthFactor(14, slinkyPartLoadPercent(0.6)),
              CalculateSlinkyLengthFactor(14, 0.6));
}
