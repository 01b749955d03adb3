/*
 * Checks a yearly cosine of ground temperature around a mean, evaluated for two days at one depth,
 * with a swing that shrinks and lags as depth grows. Results go into optional entries owned by the
 * caller, so an entry whose day is negative keeps its earlier state, filled or empty.
 */
#include "engineering/core/GroundTemperature.h"

#include "common/core/VbError.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modCalculations;

using Temps = std::array<std::optional<double>, 2>;

TEST(GroundTemperatureAtDepth, WorkedValues) {
    Temps t;
    CalculateGroundTemperatureAtDepth(t, 0, 0.6, {225, 34}, 55, 20, 0);
    EXPECT_NEAR(*t[0], 55 - 20 * std::cos(2 * M_PI * 191 / 365), 1e-6);
    EXPECT_NEAR(*t[0], 74.786, 5e-4);
    EXPECT_NEAR(*t[1], 35.0, 1e-12);

    CalculateGroundTemperatureAtDepth(t, 6, 0.6, {225, 34}, 55, 20, 0);
    EXPECT_NEAR(*t[0], 63.195, 5e-4);
    EXPECT_NEAR(*t[1], 47.662, 5e-4);
    // The last argument acts on the swing with opposite signs: (20 + 2) / 20 x 8.195 = 9.015 above
    // the mean of 55, and (20 - 2) / 20 x 7.338 = 6.604 below it.
    CalculateGroundTemperatureAtDepth(t, 6, 0.6, {225, 34}, 55, 20, 2);
    EXPECT_NEAR(*t[0], 64.015, 5e-4);
    EXPECT_NEAR(*t[1], 48.396, 5e-4);
}

TEST(GroundTemperatureAtDepth, ZeroDiffusivityAndSkippedDays) {
    Temps t;
    CalculateGroundTemperatureAtDepth(t, 6, 0, {225, 34}, 55, 20, 0);
    EXPECT_EQ(t[0], 55.0);
    EXPECT_EQ(t[1], 55.0);

    Temps u{12.0, std::nullopt};
    CalculateGroundTemperatureAtDepth(u, 6, 0.6, {-1, 34}, 55, 20, 0);
    EXPECT_EQ(u[0], 12.0) << "a negative day leaves the entry";
    EXPECT_NEAR(*u[1], 47.662, 5e-4);
    Temps v;
    CalculateGroundTemperatureAtDepth(v, 0, 0.6, {225, -1}, 55, 20, 0);
    EXPECT_FALSE(v[1].has_value());
    EXPECT_TRUE(v[0].has_value());

    try {
        // A negative diffusivity raises error 5, while 0 yields the plain mean.
        CalculateGroundTemperatureAtDepth(v, 6, -0.6, {225, 34}, 55, 20, 0);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}
