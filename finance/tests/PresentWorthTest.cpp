// Present worth of series, replacements and salvage, and the rate of return,
// against closed forms and the worked values.
#include "finance/core/PresentWorth.h"
#include "FinanceTestCase.h"

#include <cmath>
#include <vector>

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
        // Replaced once, at year 10: half the cost discounted 10 years, less 500 a year over indexes 11..20.
        {10, 5000 * std::pow(v, 10) - 500 * geometricSum(v, 11, 20), 638.1056},
        // Replaced at years 7 and 14: the one bought at year 14 is discounted 14 years, written off
        // at 5000 / 7 a year over indexes 15..20.
        {7, 5000 * std::pow(v, 14) - 5000.0 / 7 * geometricSum(v, 15, 20), 725.0873},
        // Replaced at year 15: written off at 5000 / 15 a year over indexes 16..20.
        {15, 5000 * std::pow(v, 15) - 5000.0 / 15 * geometricSum(v, 16, 20), 1952.3429},
        // Never replaced within the period: the cost less 20 years of its write-off.
        {20, 10000 - 500 * geometricSum(v, 0, 19), 2933.0303},
        {25, 10000 - 400 * geometricSum(v, 0, 19), 4346.4242},
        {0, 0, 0},
    };
    // An air-cooled chiller of 90000 replaced every 7 years over 20 years at 5 %: the unit bought at
    // year 14, 45000 discounted 14 years, less 45000 / 7 a year over indexes 15..20 (6247.97).
    const double w = 1 / 1.05;
    EXPECT_NEAR(EquipmentSalvage(90000, 7, 0.05, 20),
                45000 * std::pow(w, 14) - 45000.0 / 7 * geometricSum(w, 15, 20), 1e-7);
    EXPECT_NEAR(EquipmentSalvage(90000, 7, 0.05, 20), 6247.9689, 1e-4);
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

namespace {
// The rate that zeroes the present worth, by halving [lo, hi] (a second method, apart from the solver's).
double bisectedRate(const std::vector<double>& flows, double lo, double hi) {
    auto pw = [&](double r) {
        double s = 0;
        for (size_t y = 0; y < flows.size(); ++y)
            s += flows[y] / std::pow(1 + r, double(y));
        return s;
    };
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if ((pw(mid) < 0) == (pw(lo) < 0))
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

VbArray<double> flowArray(const std::vector<double>& flows) {
    VbArray<double> a(0, int(flows.size()) - 1);
    for (size_t i = 0; i < flows.size(); ++i)
        a[int(i)] = flows[i];
    return a;
}

std::vector<double> firstCostThenYears(double first, double yearly, int years) {
    std::vector<double> f{first};
    f.insert(f.end(), size_t(years), yearly);
    return f;
}
} // namespace

// Negative rates where an iteration from 10 % alone overshoots below -100 %
// or wanders off: the bracketed solve finds the single root.
TEST(PresentWorth, RateOfReturnBelowZeroIsFound) {
    const struct {
        std::vector<double> flows;
        const char* regime;
    } cases[] = {
        {firstCostThenYears(-100, 3, 10), "30 back of 100 over 10 years (about -17.5 %)"},
        {firstCostThenYears(-1000, 50, 5), "250 back of 1000 over 5 years (about -33.5 %)"},
        {firstCostThenYears(-25000, 500, 20), "10000 back of 25000 over 20 years (about -7.5 %)"},
        {firstCostThenYears(-100, 5, 10), "50 back of 100 over 10 years (about -11 %)"},
    };
    for (const auto& c : cases) {
        const std::optional<double> r = internalRateOfReturn(flowArray(c.flows));
        ASSERT_TRUE(r) << c.regime;
        EXPECT_LT(*r, 0) << c.regime;
        EXPECT_NEAR(*r, bisectedRate(c.flows, -0.99, 0.0), 1e-9) << c.regime;
    }
}

TEST(PresentWorth, RateOfReturnWithoutRootOrWithTwo) {
    // -1 + 3x - 3x^2 with x = 1 / (1 + r): the discriminant 9 - 12 is negative, no rate exists
    // although the flows change sign.
    EXPECT_FALSE(internalRateOfReturn(flowArray({-1, 3, -3})));
    // -1 + 2.3x - 1.32x^2: x = (2.3 +- 0.1) / 2.64, rates of 10 % and 20 %; the one nearest 10 %.
    const std::optional<double> r = internalRateOfReturn(flowArray({-1, 2.3, -1.32}));
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, 2.64 / 2.4 - 1, 1e-9);
}

} // namespace cvn::fin::test
