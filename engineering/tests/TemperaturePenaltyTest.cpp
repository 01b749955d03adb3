/*
 * Checks the temperature penalty that neighbouring bores cause in a grid, from the integral at its
 * base to the finished figure for two modes. A grid is first reduced to counts of bores by number
 * of neighbours, and the penalty uses those counts with the line source integral. Bad ground
 * properties come back as a status with zeroed results, while a bad prediction time raises an
 * error.
 */
#include "engineering/core/TemperaturePenalty.h"

#include "common/core/VbError.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modCalculations;

TEST(LineSourceIntegral, PublishedValues) {
    EXPECT_EQ(LineSourceIntegral(0), 0.0);
    EXPECT_EQ(LineSourceIntegral(-1), 0.0);
    EXPECT_NEAR(LineSourceIntegral(0.1), 2.018965, 1e-6);
    EXPECT_NEAR(LineSourceIntegral(0.5), 0.522141, 1e-6);
    EXPECT_NEAR(LineSourceIntegral(1), 0.109692, 1e-6);
    EXPECT_NEAR(LineSourceIntegral(2), 0.00188968, 1e-8);
}

// Second method: E1(u) = -Ei(-u) from the standard library's exponential integral.
TEST(LineSourceIntegral, AgreesWithTheExponentialIntegral) {
    for (double x : {0.05, 0.2, 0.35, 0.5, 1.0, 1.5, 3.0, 6.0}) {
        // Substituting u = X² turns the line source integral into half of E1(X²), hence the
        // squared argument and the division by 2.
        const double exact = -std::expint(-x * x) / 2.0;
        // The tolerance is absolute for values up to 1 and relative above, as the integral grows
        // without bound when X nears 0.
        EXPECT_NEAR(LineSourceIntegral(x), exact, 2e-7 * std::max(1.0, exact)) << "X " << x;
    }
    // Between X = 0.5 and 1 the rational form is used below its published range; it stays close.
    EXPECT_NEAR(LineSourceIntegral(0.7), -std::expint(-0.49) / 2.0, 2e-4);
}

TEST(LineSourceIntegral, OverflowOfTheExponential) {
    try {
        // exp(900) lies far beyond the largest double, about exp(709), so the call raises error 6,
        // overflow, instead of returning a tiny value.
        LineSourceIntegral(30); // X^2 = 900
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(NeighbourCounts, Grids) {
    struct Case {
        int a, b;
        NeighbourCounts counts;
    };
    // Position in the counts is the number of direct neighbours, 0 to 4. For 4 x 6 there are 4
    // corners with two, 2 x (2 + 4) = 12 edge bores with three and 2 x 4 = 8 inner bores with
    // four.
    const Case cases[] = {
        {1, 1, {1, 0, 0, 0, 0}}, {1, 2, {0, 2, 0, 0, 0}}, {1, 5, {0, 2, 3, 0, 0}},
        {5, 1, {0, 2, 3, 0, 0}}, {2, 2, {0, 0, 4, 0, 0}}, {2, 5, {0, 0, 4, 6, 0}},
        {5, 2, {0, 0, 4, 6, 0}}, {3, 3, {0, 0, 4, 4, 1}}, {4, 6, {0, 0, 4, 12, 8}},
    };
    for (const Case& c : cases) {
        NeighbourCounts n{9, 9, 9, 9, 9};
        CountGridNeighbours(n, c.a, c.b);
        EXPECT_EQ(n, c.counts) << c.a << " x " << c.b;
        int total = 0;
        for (int k : n)
            total += k;
        // Each bore must be counted exactly once, which also catches a starting 9 left in place.
        EXPECT_EQ(total, c.a * c.b);
    }
}

namespace {
ModeValues linePenalty(double S, double limit, int a, int b, double qa, ModeValues lengths, double years = 10,
                       CalcStatus* status = nullptr) {
    NeighbourCounts counts{};
    CountGridNeighbours(counts, a, b);
    // The 7s make an entry that the calculation never wrote stand out from a real penalty of 0.
    ModeValues p{7, 7};
    const CalcStatus s =
        CalculateTemperaturePenaltyLineSource(S, limit, a, b, 1.0, 1.2, years, qa, lengths, counts, p);
    if (status) *status = s;
    return p;
}
} // namespace

TEST(LineSourcePenalty, WorkedExample) {
    // The penalty is inversely proportional to the length, 3.957 x 5000 / 6000 = 3.298, and
    // proportional to the signed heat, so -30 in place of 50 gives 3.957 x -0.6 = -2.374.
    const ModeValues p = linePenalty(20, 30, 3, 3, 50, {5000, 6000});
    EXPECT_NEAR(p[0], 3.957, 5e-4);
    EXPECT_NEAR(p[1], 3.298, 5e-4);
    const ModeValues n = linePenalty(20, 30, 3, 3, -30, {5000, 6000});
    EXPECT_NEAR(n[0], -2.374, 5e-4);
    EXPECT_NEAR(n[1], -1.979, 5e-4);
}

TEST(LineSourcePenalty, CasesWithoutPenalty) {
    EXPECT_EQ(linePenalty(20, 30, 1, 1, 50, {5000, 6000}), (ModeValues{0, 0}))
        << "a single bore has no neighbour";
    // The cases fit rings that start at half the spacing: 60 / 2 meets the limit of 30 and leaves
    // no width, and 62 / 2 = 31 lies past it.
    EXPECT_EQ(linePenalty(60, 30, 3, 3, 50, {5000, 6000}), (ModeValues{0, 0})) << "rings without width";
    EXPECT_EQ(linePenalty(62, 30, 3, 3, 50, {5000, 6000}), (ModeValues{0, 0}))
        << "beyond the diffusion limit";
    // A mode without length gets 0 instead of a division by zero, and the other mode is still
    // computed.
    const ModeValues one = linePenalty(20, 30, 3, 3, 50, {0, 6000});
    EXPECT_EQ(one[0], 0.0);
    EXPECT_NEAR(one[1], 3.298, 5e-4);
    // Beyond the limit nothing is computed, so even a zero prediction time passes.
    EXPECT_EQ(linePenalty(62, 30, 3, 3, 50, {5000, 6000}, 0), (ModeValues{0, 0}));
}

TEST(LineSourcePenalty, FailuresOfTheInputs) {
    NeighbourCounts counts{};
    CountGridNeighbours(counts, 3, 3);
    ModeValues p{7, 7};
    EXPECT_EQ(CalculateTemperaturePenaltyLineSource(20, 30, 3, 3, 1.0, 0.0, 10, 50, {5000, 6000}, counts, p)
                  .failure,
              CalcFailure::NonPositiveConductivity);
    EXPECT_EQ(p, (ModeValues{0, 0}));
    EXPECT_EQ(CalculateTemperaturePenaltyLineSource(20, 30, 3, 3, 0.0, 1.2, 10, 50, {5000, 6000}, counts, p)
                  .failure,
              CalcFailure::NonPositiveDiffusivity);
    EXPECT_EQ(p, (ModeValues{0, 0}));
    // With spacing 20 the calculation does reach the time: 0 years ends in error 11, division by
    // zero, and negative years in error 5, invalid argument.
    for (const auto& [years, number] : {std::pair{0.0, 11}, std::pair{-1.0, 5}}) {
        try {
            (void)CalculateTemperaturePenaltyLineSource(20, 30, 3, 3, 1.0, 1.2, years, 50, {5000, 6000},
                                                        counts, p);
            FAIL() << "years " << years;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), number);
        }
    }
}
