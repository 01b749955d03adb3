// Present worth of series, replacements and salvage, and the rate of return,
// against closed forms and the worked values.
#include "finance/core/PresentWorth.h"
#include "FinanceTestCase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// A power is the base multiplied onto 1 as many times, to the last bit,
// whatever was raised before: every base and exponent an analysis meets
// (rates from -100 % up, NaN, the largest exponents), in turn with more
// bases than an analysis keeps in hand, exponents up and down and again.
TEST(PresentWorth, APowerIsThePlainProductWhateverWasRaisedBefore) {
    const auto plain = [](double b, int k) {
        double p = 1.0;
        for (int i = 0; i < k; ++i)
            p *= b;
        return p;
    };
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::vector<double> bases;
    for (int i = 0; i < 12; ++i)
        bases.push_back(1 + 0.0137 * i);
    for (double b : {0.0, -0.0, -1.0, 0.5, 1.0 + 1e-15, 3.0, 1e10, std::nan(""), -2.5})
        bases.push_back(b);
    int checked = 0;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < bases.size(); ++i)
            for (int k : {0, 1, 2, 7, 50, 3, 400, 4096, 4097, 20000, 31, -1, 5}) {
                // Each base once on its own and once between two others.
                const double b = bases[(i * (round + 1)) % bases.size()];
                EXPECT_TRUE(same(RaiseToPower(b, k), plain(b, k))) << b << "^" << k;
                const double other = bases[(i + 5) % bases.size()];
                EXPECT_TRUE(same(RaiseToPower(other, k + 1), plain(other, k + 1))) << other << "^" << k + 1;
                checked += 2;
            }
    EXPECT_EQ(checked, 3 * 21 * 13 * 2);
}

// A series is its years' present worths added in turn, to the last bit,
// and its flows are each year's amount escalated: from any first year
// (0 or less counts as year 0), over whole and part periods.
TEST(PresentWorth, ASeriesIsItsYearsAddedInTurn) {
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    int checked = 0;
    for (int start : {-2, 0, 1, 3})
        for (double years : {0.5, 1.0, 7.0, 20.5, 40.0})
            for (const auto& [e, d] : {std::pair{0.031, 0.067}, std::pair{0.0, 0.04}, std::pair{-0.2, 0.9}}) {
                double sum = 0;
                VbArray<double> flows(0, 64), expected(0, 64);
                for (int i = start;; ++i) {
                    if (!(start == 0 && i == 0) && i > years - 1) break;
                    sum += PresentWorthOfYear(123.45, e, d, i);
                    if (i >= 0) expected[i] += -1 * 123.45 * RaiseToPower(1 + e, i);
                }
                EXPECT_TRUE(same(PresentWorthOfSeries(123.45, e, d, years, start), sum))
                    << start << " " << years << " " << e << " " << d;
                addSeriesFlows(flows, 123.45, e, years, std::max(start, 0), -1);
                if (start >= 0) {
                    for (int i = 0; i <= 64; ++i) {
                        EXPECT_TRUE(same(flows[i], expected[i])) << start << " " << years << " year " << i;
                    }
                }
                ++checked;
            }
    EXPECT_EQ(checked, 4 * 5 * 3);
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

// Fractional periods: every renewal at L j strictly before N is bought, whether N rounds
// up or down to a multiple of L.
TEST(PresentWorth, ReplacementsWithinAFractionalPeriod) {
    const double v = 1 / 1.04;
    const struct {
        int period;
        double years, byHand;
        const char* regime;
    } cases[] = {
        {7, 20.6, 5000 * (std::pow(v, 7) + std::pow(v, 14)), "21 is a multiple of 7; 7 and 14 fall inside"},
        {7, 20.4, 5000 * (std::pow(v, 7) + std::pow(v, 14)), "rounds down to 20"},
        {7, 13.5, 5000 * std::pow(v, 7), "13.5 rounds to 14 (half to even); 7 falls inside"},
        {7, 14.5, 5000 * (std::pow(v, 7) + std::pow(v, 14)), "14.5 rounds to 14; 14 falls inside"},
        {10, 20.5, 5000 * (std::pow(v, 10) + std::pow(v, 20)), "20.5 rounds to 20; 20 falls inside"},
        {5, 5.2, 5000 * std::pow(v, 5), "just past one life"},
        {7, 21.0, 5000 * (std::pow(v, 7) + std::pow(v, 14)), "none at the very end"},
        {7, 6.5, 0, "inside the first life"},
    };
    for (const auto& c : cases) {
        double byLoop = 0; // a second count: renewal years below N
        for (int y = c.period; y < c.years; y += c.period)
            byLoop += 5000 * std::pow(v, y);
        EXPECT_NEAR(byLoop, c.byHand, 1e-9) << c.regime;
        EXPECT_NEAR(PresentWorthOfReplacements(10000, 0.04, c.period, c.years), c.byHand, 1e-7) << c.regime;
        // The rate of return's cash flows buy the same renewals.
        VbArray<double> flows(0, 22);
        addReplacementFlows(flows, 10000, c.period, c.years, 1);
        double worth = 0;
        for (int y = 0; y <= 22; ++y)
            worth += flows[y] * std::pow(v, y);
        EXPECT_NEAR(worth, c.byHand, 1e-7) << c.regime;
    }
}

// The residual value by its definition: the unit in service at the end of
// the period (the original, or the last replacement bought for half the
// cost), its cost times the share of its life still ahead, discounted over
// the period.
double residualByDefinition(double cost, int life, double years, double d) {
    if (life <= 0) return 0;
    double bought = 0, price = cost;
    for (int y = life; y < years; y += life) { // replaced at the end of each life inside the period
        bought = y;
        price = cost / 2;
    }
    const double ahead = std::max(0.0, bought + life - years) / life;
    return price * ahead / std::pow(1 + d, years);
}

TEST(PresentWorth, SalvageIsTheResidualValueOfTheUnitInService) {
    const struct {
        double cost;
        int life;
        double years, d, worked;
        const char* regime;
    } cases[] = {
        {10000, 10, 20, 0.04, 0, "replaced at 10, worn out at 20"},
        {10000, 7, 20, 0.04, 5000.0 / 7 / std::pow(1.04, 20), "replaced at 7 and 14, one year ahead"},
        {10000, 15, 20, 0.04, 1521.2898, "replaced at 15, ten years ahead"},
        {10000, 20, 20, 0.04, 0, "worn out at the end"},
        {10000, 25, 20, 0.04, 912.7739, "never replaced, 5 of 25 years ahead"},
        {10000, 6, 20, 0.04, 5000.0 * 4 / 6 / std::pow(1.04, 20), "replaced at 6, 12 and 18"},
        {90000, 7, 20, 0.05, 2422.8610, "chiller replaced at 7 and 14"},
        {10000, 0, 20, 0.04, 0, "never replaced: no salvage"},
        {10000, 30, 1, 0.0, 10000.0 * 29 / 30, "one year, no discount"},
        // Fractional periods: 20000 x 0.5 x 0.4 / 7 / 1.05^20.6 = 209.1522.
        {20000, 7, 20.6, 0.05, 209.1522, "replaced at 7 and 14, 0.4 of 7 years ahead"},
        {10000, 7, 13.5, 0.04, 5000.0 * 0.5 / 7 / std::pow(1.04, 13.5), "13.5 rounds to 14; replaced at 7"},
        {10000, 10, 20.5, 0.04, 5000.0 * 9.5 / 10 / std::pow(1.04, 20.5), "replaced at 10 and 20"},
        {10000, 7, 21.4, 0.04, 5000.0 * 6.6 / 7 / std::pow(1.04, 21.4), "replaced at 7, 14 and 21"},
        {10000, 7, 6.5, 0.04, 10000.0 * 0.5 / 7 / std::pow(1.04, 6.5), "never replaced, half a year ahead"},
    };
    for (const auto& c : cases) {
        const double s = EquipmentSalvage(c.cost, c.life, c.d, c.years);
        EXPECT_NEAR(s, residualByDefinition(c.cost, c.life, c.years, c.d), 1e-9) << c.regime;
        EXPECT_NEAR(s, c.worked, 1e-4) << c.regime;
    }
}

TEST(PresentWorth, GroundLoopSalvageIsItsResidualValueOverFiftyYears) {
    const struct {
        int years;
        double d, worked;
    } cases[] = {
        {30, 0.065, 1209.4885}, // book value 8000 at year 30
        {25, 0.04, 3751.1680},
        {26, 0.04, 9600 / std::pow(1.04, 26)},
        {49, 0.065, 400 / std::pow(1.065, 49)},
        {50, 0.065, 0},
        {51, 0.065, 0}, // past its life
        {60, 0.0, 0},
    };
    for (const auto& c : cases) {
        const double byDefinition = 20000.0 * std::max(0, 50 - c.years) / 50 / std::pow(1 + c.d, c.years);
        EXPECT_NEAR(SubsurfaceSalvage(20000, c.d, c.years), byDefinition, 1e-9) << c.years;
        EXPECT_NEAR(SubsurfaceSalvage(20000, c.d, c.years), c.worked, 1e-4) << c.years;
    }
    EXPECT_NEAR(SubsurfaceSalvage(20000, 0.065, 30), 1209.4885, 1e-4);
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

// Flows whose present worth is, in x = 1 / (1 + r), the product of the
// factors (1 + r_k) x - 1 and of a factor without a positive root: their
// rates of return are exactly the r_k.
std::vector<double> flowsWithRates(const std::vector<double>& rates, const std::vector<double>& rest) {
    std::vector<double> c = rest;
    for (double r : rates) {
        std::vector<double> next(c.size() + 1, 0.0);
        for (size_t i = 0; i < c.size(); ++i) {
            next[i] -= c[i];
            next[i + 1] += (1 + r) * c[i];
        }
        c = next;
    }
    return c;
}

TEST(PresentWorth, EveryRateOfReturnIsFound) {
    const struct {
        std::vector<double> rates;
        std::vector<double> rest;
        const char* regime;
    } cases[] = {
        {{0.102, 0.107}, {1}, "two roots half a percent apart"},
        {{0.1, 0.1001}, {1}, "two roots a hundredth of a percent apart"},
        {{-0.5, 0.05, 0.3}, {2, 1}, "three roots, one below zero"},
        {{0.0625}, {1, 0, 1, 0, 1}, "one root with a factor 1 + x^2 + x^4"},
        {{-0.95, 3.0}, {1, 1}, "roots near -100 % and at 300 %"},
        {{0.08, 0.081, 0.5, 1.2}, {5}, "four roots, two close"},
    };
    for (const auto& c : cases) {
        const std::vector<double> found = ratesOfReturn(flowArray(flowsWithRates(c.rates, c.rest)));
        ASSERT_EQ(found.size(), c.rates.size()) << c.regime;
        std::vector<double> expected = c.rates;
        std::sort(expected.begin(), expected.end());
        for (size_t k = 0; k < found.size(); ++k)
            EXPECT_NEAR(found[k], expected[k], 1e-9 * (1 + std::fabs(expected[k])))
                << c.regime << " root " << k;
    }
    // The close pair: the one nearest 10 % is shown.
    const std::optional<double> shown = internalRateOfReturn(flowArray(flowsWithRates({0.102, 0.107}, {1})));
    ASSERT_TRUE(shown);
    EXPECT_NEAR(*shown, 0.102, 1e-9);
    // A long series (60 years) with a removal cost at the end: a second rate
    // below zero, where the last flow outweighs the rest; each as found by halving.
    std::vector<double> flows = firstCostThenYears(-100000, 7000, 59);
    flows.push_back(-30000);
    const std::vector<double> r = ratesOfReturn(flowArray(flows));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0], bisectedRate(flows, -0.5, -0.01), 1e-9);
    EXPECT_NEAR(r[1], bisectedRate(flows, 0.0, 0.5), 1e-9);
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
