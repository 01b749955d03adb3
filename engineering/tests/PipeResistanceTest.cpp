/*
 * Checks the thermal resistance of the pipes in a bore, which adds a fluid film part set by the
 * flow regime to a wall part set by the diameters and the pipe type. Small helpers for flow,
 * velocity and short-circuit loss are checked beside it. Impossible diameters are reported through
 * an optional status, but a logarithm that cannot be formed raises an error.
 */
#include "engineering/core/PipeResistance.h"

#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modCalculations;

// 1.315 in / 1.075 in pipe with the 0.225 wall (type 0): rows configuration 0..4,
// columns turbulent, transition, laminar.
TEST(PipeResistance, WorkedTable) {
    // The rows fit one equivalent pipe for n pipes: outer diameter √n x 1.315, the wall of 0.24
    // kept and the film part divided by n, with n = 2, 4, 1, 1. Row 0: ln(1.8597 / 1.6197) / (2π x
    // 0.225) = 0.09774, plus 0.01416 / 2, gives 0.10482.
    const double expected[5][3] = {
        {0.104821, 0.115584, 0.128420},
        {0.071228, 0.076610, 0.083028},
        {0.156708, 0.178233, 0.203905},
        {0.156708, 0.178233, 0.203905},
        {0, 0, 0},
    };
    for (int config = 0; config < 5; ++config)
        for (int regime = 0; regime < 3; ++regime)
            EXPECT_NEAR(CalculatePipeResistance(config, regime, 0, 1.315, 1.075), expected[config][regime],
                        1e-6)
                << "configuration " << config << " regime " << regime;
}

TEST(PipeResistance, CopperWallAndZeroInnerDiameter) {
    // The copper wall adds only 0.00015, so nearly all of this is the turbulent film part.
    EXPECT_NEAR(CalculatePipeResistance(2, 0, 6, 1.315, 1.075), 0.014310, 1e-6); // 220 Btu/(h ft F) wall
    for (int config = 0; config < 4; ++config)
        EXPECT_EQ(CalculatePipeResistance(config, 0, 1, 1.315, 0), 10000.0);
}

TEST(PipeResistance, ImpossibleDiametersAreReported) {
    // One status object serves all the calls, so the later ok() checks also show that a call
    // clears an earlier failure.
    CalcStatus status;
    EXPECT_EQ(CalculatePipeResistance(2, 0, 1, 1.0, 1.2, &status), 0.0); // outer below inner: never negative
    EXPECT_EQ(status.failure, CalcFailure::InvalidPipeDiameters);
    CalculatePipeResistance(0, 0, 1, 1.315, 0, &status);
    EXPECT_TRUE(status.ok()) << "an inner diameter of 0 has the defined result 10000";
    CalculatePipeResistance(0, 0, 1, 1.315, 1.075, &status);
    EXPECT_TRUE(status.ok());
    try {
        CalculatePipeResistance(2, 0, 1, 0.0, 1.0);
        FAIL() << "no logarithm of 0";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(PipeResistance, ShortCircuitFactor) {
    struct Case {
        int bores;
        double flow;
        double factor;
    };
    // A flow of exactly 2.4 still belongs to the lower band with the larger factor. Bore counts of
    // 0 and 4 get no correction.
    const Case cases[] = {{1, 2.4, 1.06}, {1, 2.4001, 1.04}, {2, 3, 1.02}, {2, 2, 1.03},
                          {3, 3, 1.01},   {3, 2.4, 1.02},    {4, 3, 1.0},  {0, 1, 1.0}};
    for (const Case& c : cases)
        EXPECT_EQ(ShortCircuitHeatLossFactor(c.bores, c.flow), c.factor);
}

TEST(PipeResistance, ReynoldsVelocityAndPowers) {
    EXPECT_EQ(ReynoldsNumber(62.4, 3, 1, 0), 0.0);
    // Water at 62.4 lb/ft3 (999.55 kg/m3), 1 m/s, 25.4 mm, 0.001 Pa s: Re = 25388.6.
    EXPECT_NEAR(ReynoldsNumber(62.4, 1 / 0.3048, 1, 0.001 / 47.880259), 999.5521 * 0.0254 / 0.001, 0.01);
    EXPECT_EQ(FlowVelocity(10, 0), 0.0);
    EXPECT_DOUBLE_EQ(FlowVelocity(10, 1), 4.085);
    EXPECT_EQ(IntegerPower(3, 2), 9.0);
    EXPECT_EQ(IntegerPower(2, 10), 1024.0);
    EXPECT_EQ(IntegerPower(5, 1), 5.0);
}
