#include "heatpumps/core/PumpPerformance.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

// The cooling example: water-to-air, 1200 cfm nominal, rated flows 6 and 9 gpm.
pump examplePump() {
    pump p;
    NewDefaultPump(p, 0);
    auto& c = p.coefficients;
    const int m = 0;
    c.capacity[0][m] = 20;
    c.capacity[1][m] = 0.2;
    c.watts[0][m] = 2;
    c.watts[1][m] = 0.01;
    c.capacityCorrection[0][m] = 0.4;
    c.capacityCorrection[1][m] = 0.01;
    c.capacityFlowCorrection[0][m] = 0.9;
    c.capacityFlowCorrection[1][m] = 0.001;
    p.nominalFlow = 1200;
    p.flowCf[0][m] = 1.1;
    p.flowCf[1][m] = 0.95;
    p.ewt[3].flowRate[0].flowRate = 6;
    p.ewt[3].flowRate[1].flowRate = 9;
    return p;
}

} // namespace

TEST(PumpPerformance, WorkedCoolingExample) {
    const pump p = examplePump();
    const PumpPerformance r = EvaluatePumpPerformance(p, 0, 85, 67, 1080, 7.5);
    // LF = 90 %, Cb = 37, C1 = 37 * 1.07 * 0.99
    EXPECT_NEAR(r.capacityAtFirstFlow, 39.1941, 1e-12);
    EXPECT_NEAR(r.powerAtFirstFlow, 2.85, 1e-12);
    EXPECT_DOUBLE_EQ(r.firstFlow, 6);
    EXPECT_DOUBLE_EQ(r.secondFlow, 9);
    EXPECT_NEAR(r.capacitySlope, 3.91941 / 3, 1e-12);
    EXPECT_NEAR(r.powerSlope, -0.0475, 1e-12);
    EXPECT_NEAR(r.capacity, 41.153805, 1e-9);
    EXPECT_NEAR(r.power, 2.77875, 1e-12);

    const PumpTestLabels english = PumpTestLabelTexts(0, r.capacity, r.power, false);
    EXPECT_EQ(english.capacity, "41.2");
    EXPECT_EQ(english.power, "2.78");
    EXPECT_EQ(english.cop, "14.8"); // EER
    const PumpTestLabels metric = PumpTestLabelTexts(0, r.capacity, r.power, true);
    EXPECT_EQ(metric.capacity, "12.1");
    EXPECT_EQ(metric.power, "2.78");
    EXPECT_EQ(metric.cop, "4.3");
    // heating shows the COP in both unit systems
    EXPECT_EQ(PumpTestLabelTexts(1, r.capacity, r.power, false).cop, "4.3");
}

TEST(PumpPerformance, DefaultPumpGivesZeros) {
    pump p;
    NewDefaultPump(p, 1);
    for (int mode = 0; mode <= 1; ++mode) {
        const PumpPerformance r = EvaluatePumpPerformance(p, mode, 50, 70, 10, 5);
        EXPECT_EQ(r.capacity, 0.0);
        EXPECT_EQ(r.power, 0.0);
        const PumpTestLabels t = PumpTestLabelTexts(mode, r.capacity, r.power, false);
        EXPECT_EQ(t.capacity, "0.0");
        EXPECT_EQ(t.power, "0.00");
        EXPECT_EQ(t.cop, "0.0");
    }
}

TEST(PumpPerformance, LoadFlowCorrectionSkippedWithoutFlow) {
    // A flow correction that would be zero at 0 % must not be applied at all.
    pump p = examplePump();
    p.coefficients.capacityFlowCorrection[0][0] = 0;
    p.coefficients.wattsFlowCorrection[0][0] = 0;
    p.flowCf[0][0] = 1;
    p.flowCf[1][0] = 1;
    // 37 * 1.07 and 2.85 at any source flow
    const double expectedCapacity = 37 * 1.07;
    struct Case {
        double nominal, loadFlow;
    };
    for (const Case c : {Case{0, 1080}, Case{1200, 0}, Case{0, 0}}) {
        p.nominalFlow = c.nominal;
        const PumpPerformance r = EvaluatePumpPerformance(p, 0, 85, 67, c.loadFlow, 7.5);
        EXPECT_NEAR(r.capacity, expectedCapacity, 1e-12) << c.nominal << " " << c.loadFlow;
        EXPECT_NEAR(r.power, 2.85, 1e-12);
    }
}

TEST(PumpPerformance, SourceFlowRules) {
    pump p = examplePump();
    const double c1 = 39.1941;
    // below the first rated flow: extrapolated along the same line
    PumpPerformance r = EvaluatePumpPerformance(p, 0, 85, 67, 1080, 0);
    EXPECT_NEAR(r.capacity, c1 * (1 - 6 * (1.1 - 1) / 3), 1e-12);
    EXPECT_NEAR(r.power, 2.85 * (1 - 6 * (0.95 - 1) / 3), 1e-12);

    // equal rated flows (both 0, or both 6): no dependence on the source flow
    for (double f : {0.0, 6.0}) {
        p.ewt[3].flowRate[0].flowRate = f;
        p.ewt[3].flowRate[1].flowRate = f;
        for (double q : {0.0, 7.5, 20.0}) {
            r = EvaluatePumpPerformance(p, 0, 85, 67, 1080, q);
            EXPECT_NEAR(r.capacity, c1, 1e-12);
            EXPECT_EQ(r.capacitySlope, 0.0);
            EXPECT_EQ(r.powerSlope, 0.0);
        }
    }
}

TEST(PumpPerformance, HeatingTakesItsRatedFlowsFromTheFirstCoolingPoint) {
    pump p;
    NewDefaultPump(p, 1);
    const int h = 1;
    p.coefficients.capacity[0][h] = 30;
    p.coefficients.watts[0][h] = 3;
    p.flowCf[0][h] = 1.2;
    p.flowCf[1][h] = 1.0;
    p.ewt[3].flowRate[0].flowRate = 4;
    p.ewt[3].flowRate[1].flowRate = 8;
    // the heating points carry other flows, which must be ignored
    for (int pt = 0; pt <= 2; ++pt) {
        p.ewt[pt].flowRate[0].flowRate = 100;
        p.ewt[pt].flowRate[1].flowRate = 200;
    }
    const PumpPerformance r = EvaluatePumpPerformance(p, h, 40, 100, 0, 8);
    EXPECT_NEAR(r.capacity, 36.0, 1e-12); // 30 at 4 gpm, 30 * 1.2 at 8 gpm
    EXPECT_NEAR(r.power, 3.0, 1e-12);
}

TEST(PumpPerformance, ZeroPowerGivesZeroCop) {
    EXPECT_EQ(PumpTestCOP(40, 0), 0.0);
    EXPECT_EQ(PumpTestLabelTexts(0, 40, 0, false).cop, "0.0");
    EXPECT_EQ(PumpTestLabelTexts(1, 40, 0, true).cop, "0.0");
    EXPECT_NEAR(PumpTestCOP(34.12, 2), 34.12 * 0.2931 / 2, 1e-15);
}
