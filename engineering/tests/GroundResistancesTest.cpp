/*
 * Checks the ground resistance calculation stage by stage: pulse durations become Fourier numbers,
 * these become G-factors, and the G-factors with the conductivity give three resistances. The
 * stages are tested alone first and then together on the same inputs, so a failure in the worked
 * example can be traced to its stage. Unusable input is reported through a returned status, not an
 * exception.
 */
#include "engineering/core/GroundResistances.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modCalculations;

TEST(GroundResistances, FourierNumber) {
    // A zero diameter gives a fixed 1e9 instead of a division by zero. Otherwise 4 x 0.75 x
    // 3680.1667 / 0.5² = 44162, and the square drops the diameter's sign.
    EXPECT_EQ(FourierNumber(0.75, 44162, 0), 1e9);
    EXPECT_NEAR(FourierNumber(0.75, 3680.1667, 0.5), 44162.0, 0.01);
    EXPECT_DOUBLE_EQ(FourierNumber(0.75, 10, -0.5), FourierNumber(0.75, 10, 0.5));
}

TEST(GroundResistances, CylinderSourceGFactorTable) {
    struct Case {
        double fo;
        double g;
        double tol;
    };
    // A tolerance of 0 demands the exact value. The rows at 9.999999 and 10 pin a step in the
    // curve, from 0.26773 down to 0.25891.
    const Case cases[] = {
        {0, 0.13, 0},         {-1, 0.13, 0},       {0.1, 0, 0},
        {1, 0.12678, 5e-6},   {10, 0.25891, 5e-6}, {9.999999, 0.26773, 5e-6},
        {1e9, 1.68494, 5e-6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CylinderSourceGFactor(c.fo), c.g, c.tol) << "Fo " << c.fo;
}

TEST(GroundResistances, PulseTimes) {
    PulseTimes t{};
    // Times are in days: 10 x 365 + 30 + 4/24 = 3680.1667, then the same sum without the years,
    // then the 4 hours alone.
    CalculatePulseTimes({1, 2}, t, 10);
    EXPECT_NEAR(t[0], 3680.1667, 1e-4);
    EXPECT_NEAR(t[1], 30.1667, 1e-4);
    EXPECT_NEAR(t[2], 0.1667, 1e-4);
    for (const ModeIndexes blocks : {ModeIndexes{3, 0}, ModeIndexes{0, 3}}) {
        CalculatePulseTimes(blocks, t, 20);
        EXPECT_DOUBLE_EQ(t[0], 7330.5);
        EXPECT_DOUBLE_EQ(t[1], 30.5);
        EXPECT_DOUBLE_EQ(t[2], 0.5);
    }
}

TEST(GroundResistances, WorkedExample) {
    GroundResistances r{};
    ASSERT_TRUE(CalculateGroundResistances(r, {1, 2}, 0.5, 10, 0.75, 1.2));
    EXPECT_NEAR(r[0], 0.30991, 5e-6);
    EXPECT_NEAR(r[1], 0.30629, 5e-6);
    EXPECT_NEAR(r[2], 0.14101, 5e-6);
}

// Inputs that leave no sound resistance: all three are 0 and the reason is returned.
TEST(GroundResistances, InputsWithoutResult) {
    struct Case {
        double d, years, alpha, k;
        CalcFailure failure;
    };
    const Case cases[] = {
        {0.5, 10, 0.75, 0, CalcFailure::NonPositiveConductivity},
        {0.5, 10, 0.75, -1, CalcFailure::NonPositiveConductivity},
        {0.5, 10, 0, 1.2, CalcFailure::NonPositiveDiffusivity},
        {0.5, 0, 0.75, 1.2, CalcFailure::NonPositiveYears},
        {0.5, -2, 0.75, 1.2, CalcFailure::NonPositiveYears},
        {0, 10, 0.75, 1.2, CalcFailure::NonPositiveDiameter},
    };
    for (const Case& c : cases) {
        // Starting at 9 shows that a failed call writes zeros instead of leaving the array alone.
        GroundResistances r{9, 9, 9};
        const CalcStatus s = CalculateGroundResistances(r, {1, 2}, c.d, c.years, c.alpha, c.k);
        EXPECT_EQ(s.failure, c.failure);
        EXPECT_FALSE(s.message().isEmpty());
        EXPECT_EQ(r, (GroundResistances{0, 0, 0}));
    }
}
