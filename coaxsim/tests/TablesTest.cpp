// The month table, the g-function table and the month ends of the runner.

#include "coaxsim/core/Tables.h"
#include "coaxsim/core/Runner.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cvn::coaxsim;

TEST(MonthTable, MonthsAfterTheLongTermPhase) {
    const double start = 3 * SecondsPerYear;
    const MonthTable t(start);
    EXPECT_EQ(t.monthAt(0.0), 0);
    EXPECT_EQ(t.monthAt(start - 1.0), 0);
    EXPECT_EQ(t.monthAt(start), 1);
    EXPECT_EQ(t.monthAt(start + 31 * SecondsPerDay - 1.0), 1);
    EXPECT_EQ(t.monthAt(start + 31 * SecondsPerDay), 2);
    EXPECT_EQ(t.monthAt(start + 32 * SecondsPerDay), 2);
    EXPECT_EQ(t.monthAt(start + 334 * SecondsPerDay), 12);
    EXPECT_EQ(t.monthAt(start + 365 * SecondsPerDay), 1);
    EXPECT_EQ(t.monthAt(start + 366 * SecondsPerDay), 1);
    EXPECT_EQ(t.monthAt(start + SecondsPerYear + 31 * SecondsPerDay + 1.0), 2);
    // No event in the long-term phase but its end; then every boundary.
    EXPECT_DOUBLE_EQ(t.nextTimeEvent(10.0), start);
    EXPECT_DOUBLE_EQ(t.nextTimeEvent(start), start + 31 * SecondsPerDay);
    EXPECT_DOUBLE_EQ(t.nextTimeEvent(start + 340 * SecondsPerDay), start + SecondsPerYear);
}

TEST(GFunctionTable, AkimaThroughThePointsAndLinearOutside) {
    const std::vector<double> x = gFunctionAbscissa();
    ASSERT_EQ(x.size(), 41u);
    EXPECT_EQ(x.front(), -15.0);
    EXPECT_EQ(x.back(), 5.0);
    // All values equal: that value everywhere, also outside the grid.
    const AkimaTable flat(x, std::vector<double>(41, 3.25));
    for (double u : {-20.0, -15.0, -3.3, 5.0, 7.0})
        EXPECT_DOUBLE_EQ(flat.value(u), 3.25) << u;
    // A straight line is reproduced exactly, inside and outside.
    std::vector<double> line(41);
    for (std::size_t k = 0; k < 41; ++k)
        line[k] = 2.0 + 0.5 * x[k];
    const AkimaTable straight(x, line);
    for (double u : {-16.0, -14.2, 0.1, 4.9, 5.5})
        EXPECT_NEAR(straight.value(u), 2.0 + 0.5 * u, 1e-12) << u;
    // Curved data: the table passes through its points, continues with
    // the end slope beyond 5, and has a continuous slope at a point.
    std::vector<double> curve(41);
    for (std::size_t k = 0; k < 41; ++k)
        curve[k] = std::log(1.0 + std::exp(x[k]));
    const AkimaTable g(x, curve);
    for (std::size_t k = 0; k < 41; k += 5)
        EXPECT_NEAR(g.value(x[k]), curve[k], 1e-12);
    EXPECT_NEAR(g.value(5.5), curve[40] + 0.5 * g.slopeAt(40), 1e-12);
    const double h = 1e-6;
    const double left = (g.value(-2.0) - g.value(-2.0 - h)) / h,
                 right = (g.value(-2.0 + h) - g.value(-2.0)) / h;
    EXPECT_NEAR(left, right, 1e-5);
}

TEST(MonthEnds, NextMonthStart) {
    EXPECT_DOUBLE_EQ(nextMonthStart(0.0), 31 * SecondsPerDay);
    EXPECT_DOUBLE_EQ(nextMonthStart(31 * SecondsPerDay), 59 * SecondsPerDay);
    EXPECT_DOUBLE_EQ(nextMonthStart(340 * SecondsPerDay), SecondsPerYear);
    EXPECT_DOUBLE_EQ(nextMonthStart(2 * SecondsPerYear + 100.5), 2 * SecondsPerYear + 31 * SecondsPerDay);
}
