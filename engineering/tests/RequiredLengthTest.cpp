#include "engineering/core/RequiredLength.h"

#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modCalculations;

namespace {
// The two-zone example: peak block loads 59 / 39 kBtu/h, power at peak
// 4.55208 / 3.32778 kW, part-load factors 0.47579 / 0.68559, qa -7.26110.
const ModeValues peak{59, 39};
const ModeValues power{3.5 * 35 / 48 + 2.0, 3.0 * 25 / 36 + 1.6 * 14 / 18};
const ModeValues plf{(540.0 * 5 / 7 + 288) / (24 * 59), (512.0 * 5 / 7 + 276) / (24 * 39)};
const ModeValues inlet{90, 35};
const GroundResistances rg{0.309915, 0.306286, 0.141009};
} // namespace

TEST(RequiredLength, ExitingFluidTemperatures) {
    ModeValues flow{}, out{};
    ASSERT_TRUE(
        CalculateExitingFluidTemperatures(flow, peak, 3.0, false, {0, 0}, inlet, out, power, 62.4, 1.0));
    EXPECT_NEAR(flow[0], 14.75, 1e-12);
    EXPECT_NEAR(flow[1], 9.75, 1e-12);
    EXPECT_NEAR(out[0], 100.0944, 5e-5);
    EXPECT_NEAR(out[1], 29.3356, 5e-5);
}

TEST(RequiredLength, WorkedLengths) {
    ModeValues flow{}, out{}, length{};
    ASSERT_TRUE(
        CalculateExitingFluidTemperatures(flow, peak, 3.0, false, {0, 0}, inlet, out, power, 62.4, 1.0));
    ASSERT_TRUE(CalculateRequiredLengths(0.2, 1.04, peak, length, -7.26110, rg, power, plf, {55, 55}, inlet,
                                         out, {-3.0, 3.0}));
    EXPECT_NEAR(length[0], 1051.31, 0.01);
    EXPECT_NEAR(length[1], 662.47, 0.01);
}

TEST(RequiredLength, HybridRunUsesUnscaledLoad) {
    ModeValues flow{}, out{};
    // The unscaled load decides the flow and the heat; the scaled power at peak stays.
    ASSERT_TRUE(
        CalculateExitingFluidTemperatures(flow, {47.2, 35.1}, 3.0, true, peak, inlet, out, power, 62.4, 1.0));
    EXPECT_NEAR(flow[0], 14.75, 1e-12);
    EXPECT_NEAR(out[0], 100.0944, 5e-5);
}

TEST(RequiredLength, ZeroLoadsFlowsAndFluid) {
    ModeValues flow{}, out{};
    // Density or specific heat of 0: no temperature change, reported.
    for (const auto& [rho, cp] : {std::pair{0.0, 1.0}, std::pair{62.4, 0.0}}) {
        const CalcStatus s =
            CalculateExitingFluidTemperatures(flow, peak, 3.0, false, {0, 0}, inlet, out, power, rho, cp);
        EXPECT_EQ(s.failure, CalcFailure::ZeroFluidProperty);
        EXPECT_EQ(out, inlet);
    }
    // No flow per ton for a mode with a load: inlet temperature, reported.
    EXPECT_EQ(CalculateExitingFluidTemperatures(flow, peak, 0.0, false, {0, 0}, inlet, out, power, 62.4, 1.0)
                  .failure,
              CalcFailure::ZeroFlow);
    EXPECT_EQ(out, inlet);
    // No load at all is not a failure.
    EXPECT_TRUE(
        CalculateExitingFluidTemperatures(flow, {0, 0}, 3.0, false, {0, 0}, inlet, out, power, 62.4, 1.0));

    ModeValues length{5, 5};
    ASSERT_TRUE(CalculateRequiredLengths(0.2, 1.04, {0, 39}, length, -7.2611, rg, power, plf, {55, 55}, inlet,
                                         {100.0944, 29.3356}, {-3, 3}));
    EXPECT_EQ(length[0], 0.0);
    EXPECT_NEAR(length[1], 662.47, 0.01);
}

TEST(RequiredLength, AnOutletBeyondWhatTheCalculationHoldsIsReported) {
    // 1 gpm/ton of a fluid of 40 lb/ft3 and 0.3 Btu/(lb F), no power at peak:
    // 10 gpm for 120 kBtu/h, 10 x 0.3 x 0.1337 x 40 x 60 = 962.64 Btu/(h F),
    // so the fluid changes by 120 000 / 962.64 = 124.657 F.
    struct Case {
        ModeValues load, inlet;
        bool sound;
        int mode;
        double outlet;
    } cases[] = {
        {{120, 0}, {90, 35}, true, 0, 214.657},   // cooling, within 302 F
        {{120, 0}, {180, 35}, false, 0, 304.657}, // cooling, past 302 F
        {{0, 120}, {90, 70}, true, 1, -54.657},   // heating, within -58 F
        {{0, 120}, {90, 35}, false, 1, -89.657},  // heating, past -58 F
    };
    for (const Case& c : cases) {
        ModeValues flow{}, out{};
        const CalcStatus s = CalculateExitingFluidTemperatures(flow, c.load, 1.0, false, {0, 0}, c.inlet, out,
                                                               {0, 0}, 40.0, 0.3);
        EXPECT_EQ(s.ok(), c.sound) << c.outlet;
        if (!c.sound) {
            EXPECT_EQ(s.failure, CalcFailure::OutletOutOfRange);
            EXPECT_NE(s.message().indexOf(QLatin1String("loop flow rate")), -1) << s.message().toStdString();
        }
        EXPECT_NEAR(out[c.mode], c.outlet, 1e-3);
    }
}

TEST(RequiredLength, NegativeLengthAndZeroDenominator) {
    ModeValues length{};
    // Cooling fluid colder than the ground: the denominator turns positive, the length negative.
    const CalcStatus s = CalculateRequiredLengths(0.2, 1.04, peak, length, -7.2611, rg, power, plf, {55, 55},
                                                  {40, 35}, {45, 29.3356}, {-3, 3});
    EXPECT_EQ(s.failure, CalcFailure::NegativeLength);
    EXPECT_EQ(length[0], 0.0);
    EXPECT_NEAR(length[1], 662.47, 0.01);
    try {
        (void)CalculateRequiredLengths(0.2, 1.04, peak, length, -7.2611, rg, power, plf, {55, 55}, {58, 35},
                                       {58, 29.3356}, {-3, 3});
        FAIL() << "a zero denominator has no length";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 11);
    }
}
