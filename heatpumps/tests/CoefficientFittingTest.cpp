/*
 * Tests the fitting of a pump's curves from its rating points, and the messages given when a fit
 * is refused. FitSourceCoefficients fits the capacity and power quadratics of one mode, and
 * FitCorrectionCoefficients the correction curves of both modes. The lower steps,
 * CheckFittingPoints, FitPolynomial and SolveNormalEquations, are also driven directly through the
 * fitter's public work arrays. Those arrays and flags keep their contents between calls, so a test
 * that calls a step itself must fill them first. Coefficients are stored in the pump when a fit
 * succeeds, and a refused fit leaves the old ones in place.
 */
#include "heatpumps/core/CoefficientFitting.h"

#include "RecordingSink.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

// GoogleTest builds a new fixture for each test, so messages and fitter state pass between the
// cases of one test but not between tests. The sink is declared before the fitter because members
// are initialised in that order and the fitter is constructed from it.
class CoefficientFitting : public ::testing::Test {
protected:
    // The tests compare messages by their wording, so the texts have to be loaded before a fit can
    // report anything.
    void SetUp() override { loadTestTexts(); }
    RecordingSink sink;
    CoefficientFitter fitter{sink};
};

// Evaluates one mode's column of a [term][mode] table. The cubic term is included, so a wrong
// value left in it shows up in the result.
double cubicAt(const VbArray<VbArray<double>>& c, int mode, double x) {
    return c[0][mode] + c[1][mode] * x + c[2][mode] * x * x + c[3][mode] * x * x * x;
}

} // namespace

TEST_F(CoefficientFitting, HeatingQuadraticThroughThreePoints) {
    pump p;
    NewDefaultPump(p, 0); // heating points at 35, 50, 70 °F
    const double cap[3] = {30, 40, 50};
    const double pow[3] = {2.0, 2.5, 3.4};
    for (int pt = 0; pt <= 2; ++pt) {
        // The heating fit takes points 0 to 2 at the first flow; points 3 to 5 belong to cooling.
        // Mode 1 selects the heating rating of a point.
        p.ewt[pt].flowRate[0].HeatMode[1].capacity = cap[pt];
        p.ewt[pt].flowRate[0].HeatMode[1].watts = pow[pt];
    }
    // cooling values that a heating fit must leave alone
    p.coefficients.capacity[0][0] = 11;
    p.coefficients.watts[2][0] = 12;
    // flowCf is indexed [kind][mode], kind 0 for capacity and 1 for power, so this is the cooling
    // capacity factor.
    p.flowCf[0][0] = 1.3;
    p.ewt[3].flowRate[0].HeatMode[1].capacity = 999; // cooling point, heating mode: not read

    EXPECT_TRUE(fitter.FitSourceCoefficients(p, 1));
    // By divided differences: c2 = -1/210, c1 = 15/14, c0 = -5/3.
    const auto& c = p.coefficients.capacity;
    // The slopes are 10/15 = 2/3 and 10/20 = 1/2, so c2 = (1/2 - 2/3)/35 = -1/210. Expanding 30 +
    // (2/3)(T - 35) - (1/210)(T - 35)(T - 50) gives the other two. The tolerances tighten with the
    // power because an error in a higher term is multiplied by T or T^2.
    EXPECT_NEAR(c[0][1], -5.0 / 3, 1e-6);
    EXPECT_NEAR(c[1][1], 15.0 / 14, 1e-7);
    EXPECT_NEAR(c[2][1], -1.0 / 210, 1e-9);
    EXPECT_EQ(c[3][1], 0.0); // index 3 is never written
    // Power: 2 + (1/30)(T-35) + ((0.045 - 1/30)/35)(T-35)(T-50), checked at the points.
    for (int pt = 0; pt <= 2; ++pt) {
        const double t = p.ewt[pt].temperature;
        const auto& w = p.coefficients.watts;
        EXPECT_NEAR(w[0][1] + w[1][1] * t + w[2][1] * t * t, pow[pt], 1e-9);
    }
    EXPECT_EQ(p.coefficients.capacity[0][0], 11);
    EXPECT_EQ(p.coefficients.watts[2][0], 12);
    EXPECT_EQ(p.flowCf[0][0], 1.3);
    // no ratings at the second flow and no second rated flow: factors 1.0
    EXPECT_EQ(p.flowCf[0][1], 1.0);
    EXPECT_EQ(p.flowCf[1][1], 1.0);
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(CoefficientFitting, CoolingFitReadsTheCoolingPointsOnly) {
    pump p;
    NewDefaultPump(p, 0); // cooling points 75, 85, 95 °F
    // capacity = 60 - 0.2 T exactly linear, power = 1 + 0.02 T
    for (int pt = 3; pt <= 5; ++pt) {
        const double t = p.ewt[pt].temperature;
        p.ewt[pt].flowRate[0].HeatMode[0].capacity = 60 - 0.2 * t;
        p.ewt[pt].flowRate[0].HeatMode[0].watts = 1 + 0.02 * t;
    }
    for (int pt = 0; pt <= 2; ++pt)
        p.ewt[pt].flowRate[0].HeatMode[0].capacity = 500; // heating points
    // A heating coefficient that the cooling fit must not overwrite.
    p.coefficients.capacity[1][1] = 7;
    fitter.FitSourceCoefficients(p, 0);
    EXPECT_NEAR(p.coefficients.capacity[0][0], 60, 1e-7);
    EXPECT_NEAR(p.coefficients.capacity[1][0], -0.2, 1e-9);
    // The ratings are exactly linear, so the square term is zero apart from round-off.
    EXPECT_NEAR(p.coefficients.capacity[2][0], 0, 1e-10);
    EXPECT_NEAR(p.coefficients.watts[0][0], 1, 1e-8);
    EXPECT_NEAR(p.coefficients.watts[1][0], 0.02, 1e-9);
    EXPECT_EQ(p.coefficients.capacity[1][1], 7);
}

TEST_F(CoefficientFitting, FlowFactors) {
    struct Case {
        const char* what;
        // Capacities (q) and powers (w) at the first and second flow, one for each of the mode's
        // three points. The expected factor is the mean of the second-to-first ratios: 22/20,
        // 33/30 and 44/40 give 1.1. A zero at the second flow still counts in the mean, so 1.1, 0
        // and 1.1 give 2.2/3, about 0.733, while a zero at the first flow makes the whole factor
        // 1.0.
        double q1[3], q2[3], w1[3], w2[3];
        // Zero means that the pump has no second rated flow; both factors are then 1.0, whatever
        // the ratings say.
        double secondFlow;
        double capacityFactor, powerFactor;
    };
    const Case cases[] = {
        {"both kinds", {20, 30, 40}, {22, 33, 44}, {2, 2.5, 3}, {1.9, 2.375, 2.85}, 9, 1.1, 0.95},
        {"no second rated flow", {20, 30, 40}, {22, 33, 44}, {2, 2.5, 3}, {1.9, 2.375, 2.85}, 0, 1.0, 1.0},
        {"one first-flow capacity 0",
         {20, 0, 40},
         {22, 33, 44},
         {2, 2.5, 3},
         {1.9, 2.375, 2.85},
         9,
         1.0,
         0.95},
        {"second-flow rating 0 counts as 0",
         {20, 30, 40},
         {22, 0, 44},
         {2, 2.5, 3},
         {1.9, 2.375, 2.85},
         9,
         (1.1 + 1.1) / 3,
         0.95},
        {"negative ratings count as present",
         {-20, 30, 40},
         {-22, 33, 44},
         {2, 2.5, 3},
         {2, 2.5, 3},
         9,
         1.1,
         1.0},
    };
    for (const auto& c : cases) {
        for (int mode = 0; mode <= 1; ++mode) {
            // A new pump for each mode, so that the factor of the mode not being fitted is still
            // its default 1.0 when it is checked.
            pump p;
            NewDefaultPump(p, 1);
            const int first = mode == 0 ? 3 : 0;
            for (int j = 0; j <= 2; ++j) {
                HeatMode& r1 = p.ewt[first + j].flowRate[0].HeatMode[mode];
                HeatMode& r2 = p.ewt[first + j].flowRate[1].HeatMode[mode];
                r1.capacity = c.q1[j];
                r2.capacity = c.q2[j];
                r1.watts = c.w1[j];
                r2.watts = c.w2[j];
            }
            // The flow is set at point 3 only, a cooling point, yet the heating cases also depend
            // on it: with 9 their factors are computed, with 0 they stay at 1.0.
            p.ewt[3].flowRate[1].flowRate = c.secondFlow;
            if (mode == 0)
                fitter.FitCoolingFlowFactors(p);
            else
                fitter.FitHeatingFlowFactors(p);
            EXPECT_NEAR(p.flowCf[0][mode], c.capacityFactor, 1e-12) << c.what << " mode " << mode;
            EXPECT_NEAR(p.flowCf[1][mode], c.powerFactor, 1e-12) << c.what << " mode " << mode;
            EXPECT_EQ(p.flowCf[0][1 - mode], 1.0) << c.what; // the other mode untouched
        }
    }
    EXPECT_EQ(FlowFactorText(1.1), "1.10");
    EXPECT_EQ(FlowFactorText(0.95), "0.95");
}

TEST_F(CoefficientFitting, UsablePoints) {
    struct Case {
        const char* what;
        double x[5], y[5];
        // The number of leading points accepted; the scan ends at the first unusable one, so a
        // good fifth point after an empty fourth is not counted. Three points are required and the
        // last two are optional. Among the first three, an x that rounds to zero counts as a
        // missing point, while a negative x or a y that is zero or negative counts as a wrong
        // entry, each with its own warning.
        int count;
        bool valid;
        const char* warning; // nullptr: none
    };
    const Case cases[] = {
        {"five points", {61, 64, 67, 70, 73}, {0.9, 0.95, 1, 1.05, 1.1}, 5, true, nullptr},
        {"last y zero", {61, 64, 67, 70, 73}, {0.9, 0.95, 1, 1.05, 0}, 4, true, nullptr},
        {"fourth y zero ends the list", {61, 64, 67, 70, 73}, {1, 1, 1, 0, 1}, 3, true, nullptr},
        {"fourth and fifth x zero", {61, 64, 67, 0, 0}, {0.9, 0.95, 1, 1.05, 1.1}, 5, true, nullptr},
        {"second point empty",
         {61, 0, 67, 70, 73},
         {1, 0, 1, 1, 1},
         1,
         false,
         "Minimum of 3 fitting values required."},
        {"second y zero", {61, 65, 67, 70, 73}, {1, 0, 1, 1, 1}, 1, false, "Check input fitting values."},
        {"first x negative but rounds to zero",
         {-0.4, 65, 67, 70, 73},
         {1, 1, 1, 1, 1},
         0,
         false,
         "Minimum of 3 fitting values required."},
        {"first x negative",
         {-0.6, 65, 67, 70, 73},
         {1, 1, 1, 1, 1},
         0,
         false,
         "Check input fitting values."},
        {"third y negative", {61, 65, 67, 70, 73}, {1, 1, -1, 1, 1}, 2, false, "Check input fitting values."},
    };
    for (const auto& c : cases) {
        sink.messages.clear();
        for (int i = 0; i < 5; ++i) {
            fitter.fitX[i] = c.x[i];
            fitter.fitY[i] = c.y[i];
        }
        // Both flags live on the fitter and outlast a call, so they are reset to keep an earlier
        // case's outcome from passing for this one's.
        fitter.fitPointsValid = false;
        fitter.fitWarningShown = false;
        EXPECT_EQ(fitter.CheckFittingPoints(5), c.count) << c.what;
        EXPECT_EQ(fitter.fitPointsValid, c.valid) << c.what;
        if (c.warning) {
            // An ASSERT rather than an EXPECT, since the lines below index the first message and
            // must not run on an empty list.
            ASSERT_EQ(sink.messages.size(), 1) << c.what;
            EXPECT_EQ(sink.messages[0].text, c.warning) << c.what;
            EXPECT_EQ(sink.messages[0].title, "WARNING");
            EXPECT_EQ(sink.messages[0].style, PumpMessageStyle::Warning);
        } else {
            EXPECT_TRUE(sink.messages.isEmpty()) << c.what;
        }
    }
}

TEST_F(CoefficientFitting, FivePointsOnACubicGiveItBack) {
    // y = 0.5 + 0.2 x - 0.03 x^2 + 0.002 x^3 at x = 1..5
    const double a = 0.5, b = 0.2, c = -0.03, d = 0.002;
    for (int i = 0; i < 5; ++i) {
        const double x = i + 1;
        fitter.fitX[i] = x;
        fitter.fitY[i] = a + b * x + c * x * x + d * x * x * x;
    }
    // Five points for the four unknowns of a cubic. They lie exactly on one, so the fit must
    // return its coefficients and not merely a close curve.
    ASSERT_TRUE(fitter.FitPolynomial(5, 3));
    EXPECT_NEAR(fitter.fitCoefficients[0], a, 1e-10);
    EXPECT_NEAR(fitter.fitCoefficients[1], b, 1e-10);
    EXPECT_NEAR(fitter.fitCoefficients[2], c, 1e-10);
    EXPECT_NEAR(fitter.fitCoefficients[3], d, 1e-11);
}

TEST_F(CoefficientFitting, LoadCorrectionFitsOfBothModes) {
    pump p;
    NewDefaultPump(p, 0);
    // Factors on known curves: capacity 0.7 + 0.005 T (cooling, both kinds
    // linear) and a quadratic in the load flow percent for heating.
    for (int i = 0; i <= 4; ++i) {
        for (int m = 0; m <= 1; ++m) {
            const double t = p.eat[i].temperature[m];
            p.eat[i].capacityCorrection[m] = 0.7 + 0.005 * t;
            p.eat[i].wattsCorrection[m] = 1.3 - 0.004 * t;
            const double r = p.elf[i].percent[m];
            p.elf[i].capacityCorrection[m] = 0.6 + 0.006 * r - 0.00002 * r * r;
            p.elf[i].wattsCorrection[m] = 0.8 + 0.002 * r;
        }
    }
    // The second argument picks the entering temperature curves (0) or the load flow curves (1).
    // One call fits four curves: capacity and power, for cooling and heating.
    EXPECT_TRUE(fitter.FitCorrectionCoefficients(p, 0));
    EXPECT_TRUE(fitter.FitCorrectionCoefficients(p, 1));
    EXPECT_TRUE(sink.messages.isEmpty());
    const coefficients& c = p.coefficients;
    for (int m = 0; m <= 1; ++m) {
        for (int i = 0; i <= 4; ++i) {
            const double t = p.eat[i].temperature[m];
            const double r = p.elf[i].percent[m];
            // The fit is a cubic even for linear data, so the values at the points are compared,
            // with the higher terms expected to contribute almost nothing.
            EXPECT_NEAR(cubicAt(c.capacityCorrection, m, t), 0.7 + 0.005 * t, 1e-6);
            EXPECT_NEAR(cubicAt(c.wattsCorrection, m, t), 1.3 - 0.004 * t, 1e-6);
            EXPECT_NEAR(cubicAt(c.capacityFlowCorrection, m, r), 0.6 + 0.006 * r - 0.00002 * r * r, 1e-6);
            EXPECT_NEAR(cubicAt(c.wattsFlowCorrection, m, r), 0.8 + 0.002 * r, 1e-6);
        }
    }
}

TEST_F(CoefficientFitting, RefusedSetsKeepTheirCoefficientsAndWarnOnce) {
    pump p;
    NewDefaultPump(p, 0);
    // point 1 empty in both modes: all four temperature sets are refused
    for (int m = 0; m <= 1; ++m) {
        p.eat[1].temperature[m] = 0;
        p.eat[1].capacityCorrection[m] = 0;
        p.eat[1].wattsCorrection[m] = 0;
    }
    p.coefficients.capacityCorrection[1][0] = 0.123;
    const coefficients before = p.coefficients;
    EXPECT_FALSE(fitter.FitCorrectionCoefficients(p, 0));
    EXPECT_EQ(p.coefficients, before);
    // Four sets were refused but one message is expected: after the first warning the rest of the
    // call stays silent.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Minimum of 3 fitting values required.");
    // The flag has to be down again when the call ends, or the next call would refuse its sets
    // without telling the user.
    EXPECT_FALSE(fitter.fitWarningShown);

    // a second click warns again
    EXPECT_FALSE(fitter.FitCorrectionCoefficients(p, 0));
    EXPECT_EQ(sink.messages.size(), 2);

    // only the cooling capacity set refused: the other three are fitted
    NewDefaultPump(p, 0);
    p.eat[1].capacityCorrection[0] = 0; // x = 64, y = 0
    for (int i = 0; i <= 4; ++i)
        for (int m = 0; m <= 1; ++m)
            p.eat[i].wattsCorrection[m] = 2.0;
    // A marker that must survive because its own set is refused.
    p.coefficients.capacityCorrection[0][0] = 0.5;
    // The result is false as soon as one set is refused, so it does not mean that nothing was
    // stored: the other three sets have new coefficients.
    EXPECT_FALSE(fitter.FitCorrectionCoefficients(p, 0));
    // The sink was not cleared, so the newest message is the one to look at. The temperature is 64
    // with a factor of 0, a wrong entry rather than a missing point.
    EXPECT_EQ(sink.messages.back().text, "Check input fitting values.");
    EXPECT_EQ(p.coefficients.capacityCorrection[0][0], 0.5);
    EXPECT_NEAR(cubicAt(p.coefficients.wattsCorrection, 0, 67), 2.0, 1e-6);
    EXPECT_NEAR(cubicAt(p.coefficients.wattsCorrection, 1, 70), 2.0, 1e-6);
}

TEST_F(CoefficientFitting, SingularSourceFitKeepsThePreviousCoefficients) {
    pump p;
    NewDefaultPump(p, 0);
    for (int pt = 3; pt <= 5; ++pt) {
        // With every temperature at 0, the sums over T and T^2 vanish and only the constant term
        // can be determined.
        p.ewt[pt].temperature = 0;
        p.ewt[pt].flowRate[0].HeatMode[0].capacity = 30 + pt;
        p.ewt[pt].flowRate[0].HeatMode[0].watts = 2;
    }
    p.coefficients.capacity[0][0] = 40;
    p.coefficients.capacity[1][0] = 0.1;
    EXPECT_FALSE(fitter.FitSourceCoefficients(p, 0));
    EXPECT_EQ(p.coefficients.capacity[0][0], 40);
    EXPECT_EQ(p.coefficients.capacity[1][0], 0.1);
    ASSERT_EQ(sink.messages.size(), 2); // capacity and power
    for (const auto& m : sink.messages) {
        EXPECT_EQ(m.text, "Fitting error.");
        // A failed elimination is reported plainly and without a title, unlike the warnings about
        // unusable points, and here once for each of the two curves.
        EXPECT_EQ(m.style, PumpMessageStyle::Plain);
        EXPECT_TRUE(m.title.isEmpty());
    }
    // The elimination stopped after the first column: the constant term is the mean.
    EXPECT_NEAR(fitter.fitCoefficients[0], 2.0, 1e-15);
}

// Three ratings fix a quadratic only at three different temperatures; with
// two alike the fit is refused, however round-off leaves the elimination.
TEST_F(CoefficientFitting, RankDeficientRatingsAreAFittingError) {
    const struct {
        const char* regime;
        double t[3];
        bool fitted;
    } cases[] = {
        {"three temperatures", {75, 85, 95}, true},
        {"two alike, first pair", {75, 75, 95}, false},
        {"two alike, last pair", {75, 95, 95}, false},
        {"all alike", {80, 80, 80}, false},
    };
    for (const auto& c : cases) {
        pump p;
        NewDefaultPump(p, 0);
        const double cap[3] = {36, 34, 31};
        for (int j = 0; j <= 2; ++j) {
            p.ewt[j + 3].temperature = c.t[j];
            p.ewt[j + 3].flowRate[0].HeatMode[0].capacity = cap[j];
            p.ewt[j + 3].flowRate[0].HeatMode[0].watts = 2.5 + 0.1 * j;
        }
        // A marker value that no fit of these ratings gives: it must be replaced when the fit
        // succeeds and remain when it is refused.
        p.coefficients.capacity[2][0] = -7;
        // The sink is shared by all cases, so messages of a refused case would otherwise be
        // counted against the next.
        sink.messages.clear();
        EXPECT_EQ(fitter.FitSourceCoefficients(p, 0), c.fitted) << c.regime;
        if (c.fitted) {
            // Divided differences: (34-36)/10 = -0.2, (31-34)/10 = -0.3, c2 = (-0.3+0.2)/20 = -0.005.
            EXPECT_NEAR(p.coefficients.capacity[2][0], -0.005, 1e-9) << c.regime;
            EXPECT_TRUE(sink.messages.isEmpty()) << c.regime;
        } else {
            EXPECT_EQ(p.coefficients.capacity[2][0], -7) << c.regime; // kept
            ASSERT_FALSE(sink.messages.isEmpty()) << c.regime;
            EXPECT_EQ(sink.messages[0].text, "Fitting error.") << c.regime;
        }
    }
}

TEST_F(CoefficientFitting, EliminationPivotsOnTheLargestAndStopsOnAZeroColumn) {
    // [[0 2] [4 1]] x = [2 9]: the second row is the pivot; x = (2, 1)
    double m[4] = {0, 2, 4, 1};
    for (int i = 0; i < 4; ++i)
        fitter.normalMatrix[i] = m[i];
    fitter.normalVector[0] = 2;
    fitter.normalVector[1] = 9;
    ASSERT_TRUE(fitter.SolveNormalEquations(2));
    // The solution replaces the right-hand side in normalVector; there is no separate result
    // array.
    EXPECT_DOUBLE_EQ(fitter.normalVector[0], 2);
    EXPECT_DOUBLE_EQ(fitter.normalVector[1], 1);

    // The second row is twice the first. With (2, 4) as the pivot row, the other row's second
    // element becomes 2 - 0.5 * 4 = 0, which leaves no pivot.
    double z[4] = {1, 2, 2, 4}; // second column zero after the first step
    for (int i = 0; i < 4; ++i)
        fitter.normalMatrix[i] = z[i];
    EXPECT_FALSE(fitter.SolveNormalEquations(2));
}

TEST_F(CoefficientFitting, ThreeCorrectionPointsGiveTheQuadraticThroughThem) {
    // Points 60, 70, 80 °F with factors 0.9, 1.0, 1.2 and the optional fourth
    // point out of use. By Lagrange's form the quadratic through them reads,
    // at 90 °F: 0.9 * 1 + 1.0 * (-3) + 1.2 * 3 = 1.5; its cubic term is 0.
    pump p;
    NewDefaultPump(p, 0);
    const double t[3] = {60, 70, 80};
    const double f[3] = {0.9, 1.0, 1.2};
    for (int m = 0; m <= 1; ++m) {
        for (int i = 0; i <= 2; ++i) {
            p.eat[i].temperature[m] = t[i];
            p.eat[i].capacityCorrection[m] = f[i];
            p.eat[i].wattsCorrection[m] = f[i];
            p.elf[i].percent[m] = t[i];
            p.elf[i].capacityCorrection[m] = f[i];
            p.elf[i].wattsCorrection[m] = f[i];
        }
        // A zero factor at the fourth point ends the list, so the default fifth point is not read
        // and three points remain.
        p.eat[3].temperature[m] = p.eat[3].capacityCorrection[m] = p.eat[3].wattsCorrection[m] = 0;
        p.elf[3].percent[m] = p.elf[3].capacityCorrection[m] = p.elf[3].wattsCorrection[m] = 0;
        p.coefficients.capacityCorrection[3][m] = 0.5; // a stale cubic term must go
    }
    for (int set = 0; set <= 1; ++set) {
        EXPECT_TRUE(fitter.FitCorrectionCoefficients(p, set));
        const coefficients& c = p.coefficients;
        for (int m = 0; m <= 1; ++m) {
            const auto& cap = set == 0 ? c.capacityCorrection : c.capacityFlowCorrection;
            const auto& pow = set == 0 ? c.wattsCorrection : c.wattsFlowCorrection;
            // Three points cannot fix a cubic, so a quadratic is fitted and the cubic term is
            // written as exactly 0 instead of being left as it was.
            EXPECT_EQ(cap[3][m], 0.0);
            EXPECT_EQ(pow[3][m], 0.0);
            for (int i = 0; i <= 2; ++i)
                EXPECT_NEAR(cubicAt(cap, m, t[i]), f[i], 1e-9);
            // A temperature outside the points tells the curves apart. Adding d (T - 60)(T - 70)(T
            // - 80) changes nothing at the three points but adds 6000 d at 90, so a cubic term of
            // 0.000001 would already shift the value by 0.006.
            EXPECT_NEAR(cubicAt(cap, m, 90), 1.5, 1e-9);
            EXPECT_NEAR(cubicAt(pow, m, 90), 1.5, 1e-9);
        }
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}
