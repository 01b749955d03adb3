// The units at one step and over steps: what they carry of a load, the power
// they draw for it and the efficiency of the steps, worked out by hand.
#include "heatpumps/core/PumpDuty.h"

#include <gtest/gtest.h>

using cvn::PumpDuty;
using cvn::PumpStep;

TEST(PumpStep, UnitsCarryUpToTheirCapacityAtTheirOwnPower) {
    // Units of 24 kBtu/h at 2 kW.
    const struct {
        const char* what;
        double load;
        double carried, power, shortfall;
    } cases[] = {
        {"no load", 0, 0, 0, 0},
        {"a quarter of their capacity: a quarter of the step at full power", 6, 6, 0.5, 0},
        {"their capacity", 24, 24, 2, 0},
        {"twice it: their capacity at their own power, the rest short", 48, 24, 2, 24},
        {"ten times it", 240, 24, 2, 216},
        {"a negative load is none", -5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PumpStep s{c.load, 24, 2};
        EXPECT_DOUBLE_EQ(s.carried(), c.carried);
        EXPECT_DOUBLE_EQ(s.power(), c.power);
        EXPECT_DOUBLE_EQ(s.shortfall(), c.shortfall);
    }
    // Units that carry nothing (no ratings in the mode, or a refused result)
    // draw nothing and leave the whole load short.
    const PumpStep none{30, 0, 0};
    EXPECT_EQ(none.carried(), 0.0);
    EXPECT_EQ(none.power(), 0.0);
    EXPECT_EQ(none.shortfall(), 30.0);
}

TEST(PumpDuty, EfficiencyIsTheHeatCarriedOverTheEnergyOfTheSameSteps) {
    PumpDuty d;
    // 10 h at 12 of 24 kBtu/h (1 kW), 2 h at 48 of them (24 carried, 2 kW).
    d.add(PumpStep{12, 24, 2}, 10);
    d.add(PumpStep{48, 24, 2}, 2);
    EXPECT_DOUBLE_EQ(d.heat, 12 * 10 + 24 * 2.0);
    EXPECT_DOUBLE_EQ(d.energy, 1 * 10 + 2 * 2.0);
    // 168 kBtu over 14 kWh: 168 / (14 x 3.412), the units' own 24 / (2 x 3.412).
    EXPECT_NEAR(d.cop(), 24.0 / (2 * 3.412), 1e-12);
    EXPECT_EQ(PumpDuty{}.cop(), 0.0);
}
