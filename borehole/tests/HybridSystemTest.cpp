#include "borehole/core/HybridSystem.h"

#include <gtest/gtest.h>

using namespace cvn::bh;

namespace {
const TowerInputs waterTower{62.4, 1.0, 5733.333, 20};
}

TEST(HybridSystem, TowerRelations) {
    // 20 kBtu/h over a 10 F range of water: 20000 / (10 x 62.4 x 60 x 0.1337) gpm.
    EXPECT_NEAR(towerFlowFromCapacity(20, 10, 62.4, 1.0), 20000.0 / (10 * 62.4 * 60 * 0.1337), 1e-12);
    EXPECT_NEAR(towerFlowFromCapacity(20, 10, 62.4, 1.0), 4.0, 0.005);
    EXPECT_EQ(towerFlowFromCapacity(20, 0, 62.4, 1.0), 0);
    EXPECT_NEAR(towerCapacityFromFlow(4.0, 10, 62.4, 1.0), 4.0 * 10 * 62.4 * 60 * 0.1337 / 1000, 1e-12);
    // The tower's share of 5733.333 ton-hours at 20 % on 11.8 kBtu/h: 1166.10 h.
    EXPECT_NEAR(towerHours(5733.333, 20, 11.8), 1166.10, 0.01);
    EXPECT_EQ(towerHours(5733.333, 20, 0), 0);
}

TEST(HybridSystem, StepsOfTheTowerControls) {
    TowerState t{20, 20, towerFlowFromCapacity(20, 10, 62.4, 1), 10, 0};
    // A wider range at the same flow raises the capacity.
    setCoolingRange(t, 12, waterTower);
    EXPECT_NEAR(t.condenserCapacity, 24, 1e-9);
    // A range so small that the capacity would drop below the minimum keeps the
    // minimum and raises the flow instead.
    const double flowBefore = t.coolingTowerFlowRate;
    setCoolingRange(t, 5, waterTower);
    EXPECT_DOUBLE_EQ(t.condenserCapacity, 20);
    EXPECT_GT(t.coolingTowerFlowRate, flowBefore);
    // Lowering the flow below what the minimum needs is refused.
    const double flow = t.coolingTowerFlowRate;
    setTowerFlow(t, flow / 2, waterTower);
    EXPECT_DOUBLE_EQ(t.coolingTowerFlowRate, flow);
    EXPECT_DOUBLE_EQ(t.condenserCapacity, 20);
    EXPECT_NEAR(t.coolingTowerHours, 12 * 5733.333 * 0.2 / 20, 1e-9);
    // No tower sized: a range change sets capacity and flow to 0; the capacity
    // control can raise it, with hours for the current range.
    TowerState none{0, 0, 0, 10, 0};
    setCoolingRange(none, 12, waterTower);
    EXPECT_EQ(none.condenserCapacity, 0);
    EXPECT_EQ(none.coolingTowerFlowRate, 0);
    setCondenserCapacity(none, 10, TowerInputs{62.4, 1.0, 5733.333, 0});
    EXPECT_NEAR(none.coolingTowerFlowRate, towerFlowFromCapacity(10, 12, 62.4, 1), 1e-12);
    EXPECT_EQ(none.coolingTowerHours, 0);
}

TEST(HybridSystem, SplitFactorsAndTotalSlider) {
    const double peak[2] = {0, 0}, total[2] = {0, 0};
    EXPECT_TRUE(hybridFactors(peak, total).nothingToApply());
    const double peak2[2] = {30, 0}, total2[2] = {50, 0};
    const HybridFactors f = hybridFactors(peak2, total2);
    EXPECT_DOUBLE_EQ(f.peak[0], 0.7);
    EXPECT_DOUBLE_EQ(f.total[0], 0.5);
    EXPECT_FALSE(f.nothingToApply());
    // Peak 30 with the total at 50: the total follows down to 30, slider 0..30.
    TotalSliderState s = totalSliderAfterPeak(30, 50, 100, true, false);
    EXPECT_EQ(s.percentTotal, 30);
    EXPECT_EQ(s.maximum, 30);
    EXPECT_TRUE(s.enabled);
    // Peak 0 disables the total slider and sets it to 0.
    s = totalSliderAfterPeak(0, 20, 30, true, false);
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.value, 0);
    EXPECT_EQ(s.maximum, 100);
    // With hourly loads every peak move sets the total to 0.
    s = totalSliderAfterPeak(40, 10, 100, false, true);
    EXPECT_EQ(s.percentTotal, 0);
    EXPECT_EQ(s.maximum, 100);
}
