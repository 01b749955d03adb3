// Step counts of the monthly graph and the by-year inlet temperature curve.
#include "borehole/core/TimeGraphs.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cvn;

TEST(TimeGraphs, MonthlyStepCountRoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {{10, 120}, {10.5, 126}, {10.04, 120}, {0.125, 2}, {0.375, 4}};
    for (const auto& [years, steps] : cases)
        EXPECT_EQ(monthlyGraphStepCount(years), steps) << years;
    EXPECT_FALSE(monthlyGraphStepCount(1e12).has_value());
}

TEST(TimeGraphs, WholeYearsOfTheByYearGraph) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {10.5, 10}, {11.5, 12}, {1, 1}};
    for (const auto& [years, n] : cases)
        EXPECT_EQ(byYearWholeYears(years), n) << years;
}

TEST(TimeGraphs, OneYearIsASineBetweenTheInletTemperatures) {
    // Year 1: cooling 88 F, heating 38 F: swing 50, mean 63.
    const std::vector<double> ewt = byYearEnteringWaterCurve({50, 50}, {63, 63}, false);
    ASSERT_EQ(ewt.size(), 13u);
    EXPECT_EQ(ewt[0], 0.0); // s(0) = m(0) = 0
    EXPECT_NEAR(ewt[2], 63, 1e-12);
    EXPECT_NEAR(ewt[5], 88, 1e-12);
    EXPECT_NEAR(ewt[11], 38, 1e-12);
    EXPECT_NEAR(ewt[8], 63, 1e-12);
    EXPECT_NEAR(ewt[1], 63 - 25 * 0.5, 1e-12); // sin(-30 degrees)

    const std::vector<double> metric = byYearEnteringWaterCurve({50, 50}, {63, 63}, true);
    EXPECT_NEAR(metric[0], -160.0 / 9.0, 1e-12);
    EXPECT_NEAR(metric[5], (88 - 32) * 5.0 / 9.0, 1e-12);
}

TEST(TimeGraphs, YearsAreInterpolatedMonthByMonth) {
    // Years 1 and 2: swing 40 then 52, mean 60 then 66; year 0 copies year 1.
    const std::vector<double> ewt = byYearEnteringWaterCurve({40, 40, 52}, {60, 60, 66}, false);
    ASSERT_EQ(ewt.size(), 25u);
    // Step 14: f = 2/12 between years 1 and 2: mean 61, at the mean point of the sine.
    EXPECT_NEAR(ewt[14], 61, 1e-12);
    // Step 17: f = 5/12: swing 45, mean 62.5 -> 62.5 + 22.5
    EXPECT_NEAR(ewt[17], 85, 1e-12);
    // The last step holds year 2's own values: sin((24 - 2) pi / 6) = sin(11 pi / 3)
    EXPECT_NEAR(ewt[24], 66 - 26 * std::sqrt(3.0) / 2, 1e-12);
}
