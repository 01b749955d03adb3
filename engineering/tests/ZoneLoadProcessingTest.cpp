#include "engineering/core/ZoneLoadProcessing.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modCalculations;

namespace {

// Zone A: cooling 30, 40, 35, 10, heating 20, 15, 18, 25 kBtu/h, 5 days,
// 1000 / 800 h, 48 / 36 kBtu/h, 3.5 / 3.0 kW. Zone B: cooling 12, 18, 24, 6,
// heating 10, 8, 9, 14, 7 days, 1200 / 900 h, 24 / 18 kBtu/h, 2.0 / 1.6 kW.
ZoneLoadList twoZones() {
    ZoneLoadList list;
    ZoneLoad a;
    a.gains = {{{30, 20}, {40, 15}, {35, 18}, {10, 25}}};
    a.days = 5;
    a.hours = {1000, 800};
    a.capacity = {48, 36};
    a.watts = {3.5, 3.0};
    ZoneLoad b;
    b.gains = {{{12, 10}, {18, 8}, {24, 9}, {6, 14}}};
    b.days = 7;
    b.hours = {1200, 900};
    b.capacity = {24, 18};
    b.watts = {2.0, 1.6};
    list.zones = {a, b};
    return list;
}

struct Processed {
    BlockModeValues blockLoads{};
    ModeValues peakLoad{};
    ModeIndexes peakBlock{-1, -1};
    ModeValues peakPower{};
    ZoneModeValues zonePower, zoneRatio;
    ModeValues installedCapacity{};
    BlockModeValues weighted{};
    ModeValues dailyEnergy{}, plf{};
    ModeValues installedPower{}, pumpCOP{}, systemCOP{};
    ZoneModeValues peakTons, tonHours;
};

Processed process(const DesignZoneSource& w) {
    Processed p;
    FindPeakLoadBlock(w, p.blockLoads, p.peakLoad, p.peakBlock);
    CalculateZonePartLoadRatios(w, p.peakPower, p.zonePower, p.zoneRatio, p.installedCapacity, p.peakBlock);
    CalculateDailyPartLoadFactors(w, p.weighted, p.dailyEnergy, p.peakLoad, {0, 0}, false, p.plf);
    CalculateSeasonalCOP(w, p.installedPower, p.pumpCOP, p.peakLoad, p.peakPower, {1.0, 0, 0.5, 0, 0, 0, 0},
                         p.systemCOP, false, {0, 0}, {0, 0}, {0, 0});
    CalculateZoneLoadTonHours(w, p.peakTons, p.tonHours);
    return p;
}

class FakeCapacityControl : public CondenserCapacityControl {
public:
    bool metric = false;
    bool settingUnits = false;
    std::vector<bool> settingUnitsAtWrite;
    double minimum = -1;
    bool metricDisplay() const override { return metric; }
    void setSettingUnits(bool on) override { settingUnits = on; }
    void setCondenserCapacityMin(double v) override {
        settingUnitsAtWrite.push_back(settingUnits);
        minimum = v;
    }
};

} // namespace

TEST(ZoneLoadProcessing, BlockLoadsAndPeaks) {
    const Processed p = process(twoZones());
    const double cooling[4] = {42, 58, 59, 16};
    const double heating[4] = {30, 23, 27, 39};
    for (size_t b = 0; b < 4; ++b) {
        EXPECT_DOUBLE_EQ(p.blockLoads[b][0], cooling[b]);
        EXPECT_DOUBLE_EQ(p.blockLoads[b][1], heating[b]);
    }
    EXPECT_EQ(p.peakLoad, (ModeValues{59, 39}));
    EXPECT_EQ(p.peakBlock, (ModeIndexes{2, 3}));
}

TEST(ZoneLoadProcessing, PartLoadRatiosAndPowers) {
    const Processed p = process(twoZones());
    ASSERT_EQ(p.zoneRatio.size(), 3u); // one row more than there are zones
    EXPECT_NEAR(p.zoneRatio[0][0], 35.0 / 48.0, 1e-12);
    EXPECT_DOUBLE_EQ(p.zoneRatio[1][0], 1.0);
    EXPECT_NEAR(p.zoneRatio[0][1], 25.0 / 36.0, 1e-12);
    EXPECT_NEAR(p.zoneRatio[1][1], 14.0 / 18.0, 1e-12);
    EXPECT_NEAR(p.peakPower[0], 4.55208, 5e-6);
    EXPECT_NEAR(p.peakPower[1], 3.32778, 5e-6);
    EXPECT_EQ(p.installedCapacity, (ModeValues{72, 54}));
    EXPECT_EQ(p.zoneRatio[2], (ModeValues{0, 0}));
}

TEST(ZoneLoadProcessing, DailyEnergyAndEfficiencies) {
    const Processed p = process(twoZones());
    EXPECT_NEAR(p.dailyEnergy[0], 673.714, 5e-4);
    EXPECT_NEAR(p.dailyEnergy[1], 641.714, 5e-4);
    EXPECT_NEAR(p.plf[0], 0.47579, 5e-6);
    EXPECT_NEAR(p.plf[1], 0.68559, 5e-6);
    EXPECT_NEAR(p.installedPower[0], 5.5, 1e-12);
    EXPECT_NEAR(p.installedPower[1], 4.6, 1e-12);
    EXPECT_NEAR(p.pumpCOP[0], 3.83673, 5e-6);
    EXPECT_NEAR(p.pumpCOP[1], 3.44054, 5e-6);
    EXPECT_NEAR(p.systemCOP[0], 2.85718, 5e-6);
    EXPECT_NEAR(p.systemCOP[1], 2.36760, 5e-6);
}

TEST(ZoneLoadProcessing, PeakTonsAndTonHours) {
    const Processed p = process(twoZones());
    EXPECT_NEAR(p.peakTons[0][0], 3.33333, 5e-6);
    EXPECT_NEAR(p.peakTons[0][1], 2.08333, 5e-6);
    EXPECT_NEAR(p.peakTons[1][0], 2.0, 1e-12);
    EXPECT_NEAR(p.peakTons[1][1], 1.16667, 5e-6);
    EXPECT_NEAR(p.tonHours[0][0], 3333.33, 5e-3);
    EXPECT_NEAR(p.tonHours[0][1], 1666.67, 5e-3);
    EXPECT_NEAR(p.tonHours[1][0], 2400, 1e-9);
    EXPECT_NEAR(p.tonHours[1][1], 1050, 1e-9);
}

TEST(ZoneLoadProcessing, ZeroCapacityTiesAndNoZones) {
    ZoneLoadList list = twoZones();
    list.zones[1].capacity[0] = 0;  // zone B without cooling capacity
    list.zones[0].gains[0][1] = 25; // heating block 0 now ties block 3 at 39
    list.zones[1].gains[0][1] = 14;
    const Processed p = process(list);
    EXPECT_EQ(p.zoneRatio[1][0], 0.0);
    EXPECT_EQ(p.zonePower[1][0], 0.0);
    EXPECT_EQ(p.installedCapacity[0], 48.0);
    EXPECT_EQ(p.peakBlock[1], 0) << "39 in blocks 0 and 3: the earlier block is the peak";

    ZoneLoadList none;
    Processed q;
    q.peakBlock = {1, 2};
    FindPeakLoadBlock(none, q.blockLoads, q.peakLoad, q.peakBlock);
    EXPECT_EQ(q.peakLoad, (ModeValues{0, 0}));
    EXPECT_EQ(q.peakBlock, (ModeIndexes{1, 2})) << "left as it was";
    CalculateZoneLoadTonHours(none, q.peakTons, q.tonHours);
    EXPECT_EQ(q.peakTons.size(), 1u);
    CalculateSeasonalCOP(none, q.installedPower, q.pumpCOP, q.peakLoad, q.peakPower, {}, q.systemCOP, false,
                         {0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(q.pumpCOP, (ModeValues{0, 0}));
    EXPECT_EQ(q.systemCOP, (ModeValues{0, 0}));
}

TEST(HybridSizing, AnnualGroundLoadOutsideHybridRun) {
    const ZoneLoadList w = twoZones();
    const Processed p = process(w);
    double qa = 0, cap = 7, hours = 7, minimum = 7, flow = 7, boiler = 7;
    ModeValues total{};
    SizeHybridComponents(w, nullptr, qa, total, p.tonHours, p.pumpCOP, false, {0, 0}, {20, 10}, cap, hours,
                         minimum, p.peakLoad, p.peakLoad, 10, 62.4, 1.0, flow, boiler);
    EXPECT_NEAR(total[0], 5733.333, 5e-4);
    EXPECT_NEAR(total[1], 2716.667, 5e-4);
    EXPECT_NEAR(qa, -7.26110, 5e-6);
    for (double v : {cap, hours, minimum, flow, boiler})
        EXPECT_EQ(v, 7.0) << "not written outside a hybrid run";
}

TEST(HybridSizing, HybridRun) {
    const ZoneLoadList w = twoZones();
    const Processed p = process(w);
    double qa = 0, cap = 0, hours = 0, minimum = 0, flow = 0, boiler = 0;
    ModeValues total{};
    FakeCapacityControl control;
    SizeHybridComponents(w, &control, qa, total, p.tonHours, p.pumpCOP, true, {0, 1}, {20, 10}, cap, hours,
                         minimum, {47.2, 35.1}, {59, 39}, 10, 62.4, 1.0, flow, boiler);
    EXPECT_NEAR(cap, 11.8, 1e-9);
    EXPECT_NEAR(hours, 1166.10, 5e-3);
    EXPECT_NEAR(minimum, 11.8, 1e-9);
    EXPECT_NEAR(boiler, 3.9, 1e-9);
    EXPECT_NEAR(qa, -5.28091, 5e-6);
    EXPECT_NEAR(flow, 2.35730, 5e-6);
    EXPECT_NEAR(control.minimum, 11.8, 1e-9);
    EXPECT_EQ(control.settingUnitsAtWrite, std::vector<bool>{true});
    EXPECT_FALSE(control.settingUnits);

    control.metric = true;
    SizeHybridComponents(w, &control, qa, total, p.tonHours, p.pumpCOP, true, {0, 1}, {20, 10}, cap, hours,
                         minimum, {47.2, 35.1}, {59, 39}, 0, 62.4, 1.0, flow, boiler);
    EXPECT_NEAR(control.minimum, 3.45858, 5e-6);
    EXPECT_EQ(flow, 0.0) << "a cooling range of 0 gives no tower flow";
}

TEST(HybridSizing, ZeroCoolingShareAndZeroCop) {
    const ZoneLoadList w = twoZones();
    const Processed p = process(w);
    double qa = 0, cap = 5, hours = 5, minimum = 5, flow = 5, boiler = 0;
    ModeValues total{};
    FakeCapacityControl control;
    SizeHybridComponents(w, &control, qa, total, p.tonHours, {0, 0}, true, {0, 0}, {0, 10}, cap, hours,
                         minimum, {59, 35.1}, {59, 39}, 10, 62.4, 1.0, flow, boiler);
    EXPECT_EQ(cap, 0.0);
    EXPECT_EQ(hours, 0.0);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_NEAR(boiler, 3.9, 1e-9);
    EXPECT_EQ(control.minimum, -1.0) << "the control is not touched";
    // COP 0 in both modes: factors exactly 1.0.
    EXPECT_NEAR(qa, 12.0 * (-5733.3333333 + 2716.6666667 * 0.9) / 8760.0, 1e-6);
}

// Which message a run gives for the pumps it lacks, over every combination of
// a mode with no load, with a load and a pump, and with a load and no pump.
TEST(MissingHeatPumpMessage, NamesWhatIsReallyMissing) {
    enum Mode { NoLoad, Pump, NoPump };
    const auto load = [](Mode m) { return m == NoLoad ? 0.0 : 100.0; };
    const auto cop = [](Mode m) { return m == Pump ? 3.5 : 0.0; };
    const struct {
        Mode cooling, heating;
        int message;
    } cases[] = {
        {NoLoad, NoLoad, 0},    {NoLoad, Pump, 0},     {NoLoad, NoPump, 9021},
        {Pump, NoLoad, 0},      {Pump, Pump, 0},       {Pump, NoPump, 19513}, // a pump for cooling only
        {NoPump, NoLoad, 9021}, {NoPump, Pump, 19512}, {NoPump, NoPump, 9021},
    };
    for (const auto& c : cases) {
        const double loads[2] = {load(c.cooling), load(c.heating)};
        const double cops[2] = {cop(c.cooling), cop(c.heating)};
        EXPECT_EQ(modCalculations::MissingHeatPumpMessage(loads, cops), c.message)
            << "cooling " << c.cooling << " heating " << c.heating;
    }
    // A COP that is not a number is no pump either.
    const double loads[2] = {100, 100};
    const double cops[2] = {std::nan(""), 3};
    EXPECT_EQ(modCalculations::MissingHeatPumpMessage(loads, cops), 19512);
}
