// Present worth of series, replacements and salvage, and the rate of return,
// against closed forms and the worked values.
#include "finance/core/PresentWorth.h"
#include "FinanceTestCase.h"

#include <cmath>

namespace cvn::fin::test {

namespace {

double geometricSum(double q, int from, int to) {
    return (std::pow(q, from) - std::pow(q, to + 1)) / (1 - q);
}

} // namespace

TEST(PresentWorth, SeriesMatchesTheClosedFormAndTheWorkedValues) {
    const double q = 1.03 / 1.04; // escalated and discounted, year index 0 not discounted
    struct Case {
        double e;
        int start;
        double byHand;
        double worked;
    } cases[] = {
        {0.03, 0, 1000 * geometricSum(q, 0, 19), 18274.2985},
        {0.0, 0, 1000 * geometricSum(1 / 1.04, 0, 19), 14133.9394},
        {0.0, 2, 1000 * geometricSum(1 / 1.04, 2, 19), 12172.4009}, // 18 terms
        {0.04, 0, 20 * 1000.0, 20000},                              // every term 1000
    };
    for (const Case& c : cases) {
        const double pw = PresentWorthOfSeries(1000, c.e, 0.04, 20, c.start);
        EXPECT_NEAR(pw, c.byHand, 1e-7) << c.e << " " << c.start;
        EXPECT_NEAR(pw, c.worked, 1e-4);
    }
    // A start beyond the period gives nothing; a period below one year still counts the first year.
    EXPECT_EQ(PresentWorthOfSeries(1000, 0, 0.04, 20, 20), 0);
    EXPECT_EQ(PresentWorthOfSeries(1000, 0, 0.04, 0.5, 0), 1000);
    // 20.5 years run over year indexes 0 to 19.
    EXPECT_NEAR(PresentWorthOfSeries(1000, 0, 0.04, 20.5, 0), 1000 * geometricSum(1 / 1.04, 0, 19), 1e-7);
}

TEST(PresentWorth, ReplacementsOfTenThousandOverTwentyYears) {
    const double v = 1 / 1.04;
    struct Case {
        int period;
        double byHand;
        double worked;
    } cases[] = {
        {5, 5000 * (std::pow(v, 5) + std::pow(v, 10) + std::pow(v, 15)), 10263.7789}, // none at year 20
        {7, 5000 * (std::pow(v, 7) + std::pow(v, 14)), 6686.9645},
        {10, 5000 * std::pow(v, 10), 3377.8208},
        {15, 5000 * std::pow(v, 15), 2776.3225},
        {20, 0, 0},
        {25, 0, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        const double pw = PresentWorthOfReplacements(10000, 0.04, c.period, 20);
        EXPECT_NEAR(pw, c.byHand, 1e-7) << c.period;
        EXPECT_NEAR(pw, c.worked, 1e-4) << c.period;
    }
}

TEST(PresentWorth, SalvageOfTheEquipmentInServiceAtTheEnd) {
    const double v = 1 / 1.04;
    struct Case {
        int period;
        double byHand;
        double worked;
    } cases[] = {
        // Replaced at year 10: half the cost discounted 10 years, less 500 a year over indexes 11..20.
        {10, 5000 * std::pow(v, 10) - 500 * geometricSum(v, 11, 20), 638.1056},
        // Replaced at year 15: written off at 5000 / 15 a year over indexes 16..20.
        {15, 5000 * std::pow(v, 15) - 5000.0 / 15 * geometricSum(v, 16, 20), 1952.3429},
        // Never replaced within the period: the cost less 20 years of its write-off.
        {20, 10000 - 500 * geometricSum(v, 0, 19), 2933.0303},
        {25, 10000 - 400 * geometricSum(v, 0, 19), 4346.4242},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        const double s = EquipmentSalvage(10000, c.period, 0.04, 20);
        EXPECT_NEAR(s, c.byHand, 1e-7) << c.period;
        EXPECT_NEAR(s, c.worked, 1e-4) << c.period;
    }
}

TEST(PresentWorth, RateOfReturn) {
    // -100 now, 60 in each of the next two years: 60 x^2 + 60 x - 100 = 0 with x = 1 / (1 + r).
    VbArray<double> flows(0, 2);
    flows[0] = -100;
    flows[1] = 60;
    flows[2] = 60;
    const double x = (-60 + std::sqrt(60.0 * 60 + 4 * 60 * 100)) / (2 * 60);
    const std::optional<double> r = internalRateOfReturn(flows);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, 1 / x - 1, 1e-8); // about 13.07 %

    flows[0] = 100; // no change of sign: no rate of return
    EXPECT_FALSE(internalRateOfReturn(flows));
}

} // namespace cvn::fin::test
