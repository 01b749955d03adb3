#include "piping/core/PipeHydraulics.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace cvn::piping;

namespace {
// The friction fit worked with the true decimal logarithm, as a second method:
// the fit with ln 10 taken as 2.303 differs from it only in the fifth digit.
double fitWithTrueLog(double re) {
    const double L = std::log10(re);
    const double P = 0.0030466 * L * L * L - 0.072988 * L * L + 0.71359 * L - 0.37616;
    return std::pow(10.0, -P);
}

TEST(PipeHydraulics, VelocityAndFlow) {
    EXPECT_DOUBLE_EQ(FlowVelocity(10, 1), 4.085);
    EXPECT_DOUBLE_EQ(FlowVelocity(10, 2), 1.02125);
    EXPECT_EQ(FlowVelocity(10, 0), 0.0);
    EXPECT_DOUBLE_EQ(FlowFromVelocity(4.085, 1), 10.0);
    // 0.4085 is 144 / (pi/4) / 60 / 7.48052 ft/s per gpm in a 1 in bore.
    EXPECT_NEAR(0.4085, 144.0 / (M_PI / 4.0) / 60.0 / 7.48052, 1e-4);
}

TEST(PipeHydraulics, ReynoldsNumber) {
    // rho v d / mu in US units: 62.42 * 4.085 * (1/12) / (0.000037384927 * 32.174).
    const double byHand = 62.42 * 4.085 / 12.0 / (0.000037384927 * 32.174);
    EXPECT_NEAR(ReynoldsNumber(62.42, 4.085, 1, 0.000037384927), 17666, 1.0);
    EXPECT_NEAR(ReynoldsNumber(62.42, 4.085, 1, 0.000037384927), byHand, 1e-4 * byHand);
    EXPECT_EQ(ReynoldsNumber(62.42, 4.085, 1, 0), 0.0);
    EXPECT_EQ(ReynoldsNumber(0, 4.085, 1, 0), 0.0);
}

// The transition cubic worked apart from the engine: the cubic in
// R = Re / 2000 through the laminar law's value and slope at R = 1 and the
// fit's value and slope at R = 2 (slope by central difference), its four
// coefficients found by Gaussian elimination.
double transitionByCubic(double re) {
    const double h = 1e-3;
    const double fa = fitWithTrueLog(4000);
    const double slope = (fitWithTrueLog(4000 + h) - fitWithTrueLog(4000 - h)) / (2 * h) * 2000;
    double m[4][5] = {{1, 1, 1, 1, 0.032}, {0, 1, 2, 3, -0.032}, {1, 2, 4, 8, fa}, {0, 1, 4, 12, slope}};
    for (int k = 0; k < 4; ++k)
        for (int i = k + 1; i < 4; ++i) {
            const double f = m[i][k] / m[k][k];
            for (int j = k; j < 5; ++j)
                m[i][j] -= f * m[k][j];
        }
    double x[4];
    for (int k = 3; k >= 0; --k) {
        double s = m[k][4];
        for (int j = k + 1; j < 4; ++j)
            s -= m[k][j] * x[j];
        x[k] = s / m[k][k];
    }
    const double R = re / 2000;
    return x[0] + R * (x[1] + R * (x[2] + R * x[3]));
}

} // namespace

TEST(PipeHydraulics, FrictionFactorTable) {
    struct Case {
        double re;
        double expected;
        const char* regime;
    };
    const std::vector<Case> cases = {
        {0, 0.0, "no flow"},
        {1000, 0.064, "laminar"},
        {1999, 0.0320160, "laminar"},
        {2000, 0.032, "laminar, end of the range"},
        {2500, 0.0291630, "transition"},
        {3000, 0.0331655, "transition, first-pass Reynolds number"},
        {3500, 0.0387776, "transition"},
        {4000, 0.0407695, "turbulent fit from 4000"},
        {10000, 0.0312287, "turbulent"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CalculateFrictionFactor(c.re), c.expected, 5e-7) << c.regime;
        if (c.re >= 4000) {
            EXPECT_NEAR(CalculateFrictionFactor(c.re), fitWithTrueLog(c.re), 2e-4 * c.expected);
        } else if (c.re > 2000) {
            EXPECT_NEAR(CalculateFrictionFactor(c.re), transitionByCubic(c.re), 2e-4 * c.expected);
        } else if (c.re > 0) {
            EXPECT_DOUBLE_EQ(CalculateFrictionFactor(c.re), 64.0 / c.re);
        }
    }
}

// The factor and its slope are continuous at both ends of the transition,
// the slope is the derivative of the factor, and the head loss, f Re^2 at
// a given pipe, grows with the flow everywhere.
TEST(PipeHydraulics, FrictionFactorIsContinuous) {
    for (double edge : {2000.0, 4000.0}) {
        const double e = 1e-7 * edge;
        EXPECT_NEAR(CalculateFrictionFactor(edge - e), CalculateFrictionFactor(edge + e), 1e-8) << edge;
        EXPECT_NEAR(FrictionFactorSlope(edge - e), FrictionFactorSlope(edge + e), 1e-10) << edge;
    }
    double previous = 0;
    for (double re = 10; re < 20000; re *= 1.01) {
        const double h = 1e-4 * re;
        const double numeric = (CalculateFrictionFactor(re + h) - CalculateFrictionFactor(re - h)) / (2 * h);
        EXPECT_NEAR(FrictionFactorSlope(re), numeric, 1e-6 * std::fabs(numeric) + 1e-12) << re;
        const double loss = CalculateFrictionFactor(re) * re * re;
        EXPECT_GT(loss, previous) << re;
        previous = loss;
    }
}

TEST(PipeHydraulics, ResistanceCoefficientAndPressureDrop) {
    const double K = CalculateResistanceCoefficient(3000, 100, 1, 62.4);
    EXPECT_NEAR(K, 1.29744e6, 10.0);
    EXPECT_NEAR(PressureDropAtFlow(K, 10), 10.3168, 5e-4);
    // Second method: Darcy-Weisbach head loss of the fluid, f L/D v^2 / 2g,
    // turned into ft of water by the density ratio 62.4 / 62.428.
    const double f = transitionByCubic(3000);
    const double v = 4.085;
    const double head = f * (100.0 / (1.0 / 12.0)) * v * v / 64.348;
    EXPECT_NEAR(CalculateHeadLoss(3000, 100, 1, v), 10.3209, 5e-4);
    EXPECT_NEAR(PressureDropAtFlow(K, 10), head * 62.4 / 62.428, 2e-3);
    EXPECT_NEAR(ResistancePerFrictionFactor(100, 1, 62.4) * CalculateFrictionFactor(3000), K, 1e-9 * K);
    EXPECT_EQ(CalculateResistanceCoefficient(0, 100, 1, 62.4), 0.0) << "no flow, no resistance";
    EXPECT_EQ(CalculateResistanceCoefficient(3000, 100, 0, 62.4), 0.0) << "no bore is refused earlier";
    // The flow back from the pressure drop.
    EXPECT_NEAR(FlowAtPressureDrop(K, PressureDropAtFlow(K, 10)), 10.0, 1e-9);
    EXPECT_EQ(FlowAtPressureDrop(0, 5), 0.0);
    EXPECT_EQ(PressureDropAtFlow(K, 0), 0.0);
    EXPECT_EQ(PressureDropAtFlow(-K, 10), 0.0);
}

TEST(PipeHydraulics, ParallelCoefficients) {
    struct Case {
        std::vector<double> k;
        double expected;
    };
    const std::vector<Case> cases = {
        {{4, 9}, 1.44},   // 1 / (1/2 + 1/3)^2
        {{100, 100}, 25}, // equal halves
        {{100}, 100},     {{100, 0}, 0}, {{0, 0}, 0}, {{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CombineParallelResistanceCoefficients(c.k), c.expected, 1e-12 * (1 + c.expected))
            << c.k.size();
    // 45 branches of 1e7 each: the product form overflows; the group is
    // 1e7 / 45^2.
    const std::vector<double> many(45, 1e7);
    EXPECT_NEAR(CombineParallelResistanceCoefficients(many), 1e7 / (45.0 * 45.0), 1e-6);
    // At one pressure drop the branches pass the sum of their flows.
    const std::vector<double> three = {2e5, 5e5, 9e5};
    const double group = CombineParallelResistanceCoefficients(three);
    const double dp = 12.0;
    double flows = 0;
    for (double k : three)
        flows += FlowAtPressureDrop(k, dp);
    EXPECT_NEAR(FlowAtPressureDrop(group, dp), flows, 1e-9 * flows);
}

TEST(PipeHydraulics, VolumePowerAndIntegerPower) {
    EXPECT_NEAR(CalculatePipeVolume(100, 1), 0.545415, 1e-6);
    EXPECT_NEAR(CalculatePipeVolume(100, 1), 100 * M_PI / 576.0, 1e-6);
    EXPECT_EQ(IntegerPower(7.5, 0), 1.0);
    EXPECT_EQ(IntegerPower(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(IntegerPower(1.5, 5), 7.59375);
    // 90 gpm against 50 ft at 60 %: 4500 / 2376 hp.
    EXPECT_NEAR(PumpPower(90, 50, 60), 1.894, 5e-4);
    EXPECT_EQ(PumpPower(90, 50, 0), 0.0);
}
