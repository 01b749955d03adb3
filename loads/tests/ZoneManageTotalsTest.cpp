// Load totals of the zone manager and the hybrid split of its zones. The
// expected values are worked out by hand from the block loads and hours.
#include "loads/core/ZoneManageTotals.h"

#include "loads/core/LoadsSplitRecord.h"

#include "common/core/VbError.h"
#include "loads/core/Zone.h"
#include "loads/tests/LoadsTestSupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace cvn;

using cvn::Zone;
using cvn::ZoneLoadSplit;
using cvn::ZoneLoadTotals;
using cvn::ZoneRefs;

namespace {

using Blocks = std::array<double, 4>;

std::shared_ptr<Zone> zone(Blocks cooling, double coolingHours, Blocks heating = {0, 0, 0, 0},
                           double heatingHours = 0) {
    auto z = cvn::test::zoneWithGains(cooling, heating);
    z->setHours(0, coolingHours);
    z->setHours(1, heatingHours);
    return z;
}

Blocks gains(const Zone& z, int mode) {
    return {z.gains(0, mode), z.gains(1, mode), z.gains(2, mode), z.gains(3, mode)};
}

void expectBlocks(const Zone& z, int mode, Blocks expected) {
    for (int b = 0; b < 4; ++b)
        EXPECT_NEAR(z.gains(b, mode), expected[b], 1e-9) << "block " << b;
}

// (series, peak Btu/h, annual kBtu, hours) of one mode.
struct SeriesRow {
    int series;
    double peak, total, hours;
};

void expectSeries(const ZoneLoadTotals& t, int mode, std::initializer_list<SeriesRow> rows) {
    for (const SeriesRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "series " << r.series << " mode " << mode);
        EXPECT_NEAR(t.peakMaxRef(r.series, mode), r.peak, 1e-6);
        EXPECT_NEAR(t.totalSum(r.series, mode), r.total, 1e-6);
        EXPECT_NEAR(t.hoursRef(r.series, mode), r.hours, 1e-6);
    }
}

// Two offices peaking at opposite ends of the day.
ZoneRefs twoZones() {
    return {zone({10, 20, 30, 0}, 1000), zone({30, 20, 10, 0}, 2000)};
}

TEST(ZoneManageTotalsTest, SplitCutsEveryBlockSumToTheGroundLimit) {
    // S = (40, 40, 40, 0), P = 40, limit 40 x 0.5 = 20: every zone keeps half of each block.
    // Full annual load: 30 x 1000 + 30 x 2000 = 90000 kBtu over the coincident peak 40 -> 2250 h.
    // New hours: 1000 x 30 / 15 x 0.8 = 1600 and 2000 x 30 / 15 x 0.8 = 3200;
    // ground load 15 x 1600 + 15 x 3200 = 72000 kBtu (0.8 x 90000) over 20 -> 3600 h.
    const ZoneRefs zones = twoZones();
    ZoneLoadTotals t;
    EXPECT_TRUE(cvn::SplitZoneLoads(zones, 0.8, 1.0, 0.5, 1.0, t));

    expectBlocks(*zones[0], 0, {5, 10, 15, 0});
    expectBlocks(*zones[1], 0, {15, 10, 5, 0});
    EXPECT_NEAR(zones[0]->hours(0), 1600, 1e-9);
    EXPECT_NEAR(zones[1]->hours(0), 3200, 1e-9);
    expectSeries(t, 0, {{0, 40000, 90000, 2250}, {1, 20000, 72000, 3600}, {2, 20000, 18000, 900}});
    // No heating load: every heating total is 0.
    expectSeries(t, 1, {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}});
}

TEST(ZoneManageTotalsTest, FractionsOfOneKeepTheLoadsAndPutEverythingOnTheGround) {
    const ZoneRefs zones = {zone({10, 20, 30, 0}, 1000, {25, 5, 0, 40}, 1500),
                            zone({30, 20, 10, 0}, 2000, {5, 0, 0, 10}, 500)};
    ZoneLoadTotals t;
    EXPECT_FALSE(cvn::SplitZoneLoads(zones, 1, 1, 1, 1, t));
    expectBlocks(*zones[0], 0, {10, 20, 30, 0});
    expectBlocks(*zones[1], 1, {5, 0, 0, 10});
    EXPECT_NEAR(zones[0]->hours(1), 1500, 1e-9);
    // Heating: block sums (30, 5, 0, 50), coincident peak 50; annual 40 x 1500 + 10 x 500 = 65000 -> 1300 h.
    expectSeries(t, 0, {{0, 40000, 90000, 2250}, {1, 40000, 90000, 2250}, {2, 0, 0, 0}});
    expectSeries(t, 1, {{0, 50000, 65000, 1300}, {1, 50000, 65000, 1300}, {2, 0, 0, 0}});
}

TEST(ZoneManageTotalsTest, TableOfSplits) {
    struct Case {
        const char* what;
        ZoneRefs zones;
        double tf, pf; // cooling; heating stays 1
        std::vector<Blocks> coolingAfter;
        std::vector<double> hoursAfter;
        SeriesRow s0, s1, s2;
    };
    const Case cases[] = {
        // pf 0: the ground carries nothing, the hours stay, the supplemental series is everything.
        {"no ground peak",
         twoZones(),
         0.8,
         0.0,
         {{0, 0, 0, 0}, {0, 0, 0, 0}},
         {1000, 2000},
         {0, 40000, 90000, 2250},
         {1, 0, 0, 0},
         {2, 40000, 90000, 2250}},
        // A block nobody loads stays 0; a zone without cooling keeps its hours and adds nothing.
        // S = (0, 20, 8, 0), limit 15: block 1 scaled by 15/20, block 2 kept.
        // Zone 1: peak 20 -> 15, hours 500 x 20 / 15 x 1 = 666.67, ground 15 x 666.67 = 10000.
        {"empty block and idle zone",
         ZoneRefs{zone({0, 20, 8, 0}, 500), zone({0, 0, 0, 0}, 700)},
         1.0,
         0.75,
         {{0, 15, 8, 0}, {0, 0, 0, 0}},
         {500.0 * 20 / 15, 700},
         {0, 20000, 10000, 500},
         {1, 15000, 10000, 10000.0 / 15},
         {2, 5000, 0, 0}},
        // One zone, halved peak and total: its hours stay (30/15 x 0.5 = 1).
        {"one zone",
         ZoneRefs{zone({12, 30, 18, 6}, 1200)},
         0.5,
         0.5,
         {{12, 15, 15, 6}},
         {1200},
         {0, 30000, 36000, 1200},
         {1, 15000, 18000, 1200},
         {2, 15000, 18000, 1200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoneLoadTotals t;
        cvn::SplitZoneLoads(c.zones, c.tf, 1.0, c.pf, 1.0, t);
        for (size_t j = 0; j < c.zones.size(); ++j) {
            expectBlocks(*c.zones[j], 0, c.coolingAfter[j]);
            EXPECT_NEAR(c.zones[j]->hours(0), c.hoursAfter[j], 1e-9);
        }
        expectSeries(t, 0, {c.s0, c.s1, c.s2});
    }
}

TEST(ZoneManageTotalsTest, NewSplitStartsFromTheLoadsBeforeAnyEarlierSplit) {
    const ZoneRefs zones = twoZones();
    ZoneLoadSplit split;
    const double half[2] = {0.5, 1}, most[2] = {0.8, 1}, all[2] = {1, 1};

    split.createNewLoads(zones, most, half);
    EXPECT_TRUE(split.hybridModeOn);
    EXPECT_TRUE(split.origLoadsKept);
    expectBlocks(*zones[0], 0, {5, 10, 15, 0});

    // Splitting again with every fraction 1 first puts the original loads back.
    split.createNewLoads(zones, all, all);
    EXPECT_FALSE(split.hybridModeOn);
    expectBlocks(*zones[0], 0, {10, 20, 30, 0});
    expectBlocks(*zones[1], 0, {30, 20, 10, 0});
    EXPECT_NEAR(zones[1]->hours(0), 2000, 1e-9);
    expectSeries(split.totals, 0, {{1, 40000, 90000, 2250}});

    // A split, then a reset: the loads and totals before the split.
    split.createNewLoads(zones, most, half);
    EXPECT_TRUE(split.resetLoads(zones));
    EXPECT_FALSE(split.hybridModeOn);
    EXPECT_EQ(split.totalFraction[0], 1.0);
    EXPECT_EQ(split.peakFraction[1], 1.0);
    expectBlocks(*zones[0], 0, {10, 20, 30, 0});
    EXPECT_NEAR(zones[0]->hours(0), 1000, 1e-9);
    expectSeries(split.totals, 0, {{0, 40000, 90000, 2250}, {1, 40000, 90000, 2250}, {2, 0, 0, 0}});
}

TEST(ZoneManageTotalsTest, LoadsEnteredAfterAResetAreNeverLost) {
    const ZoneRefs zones = twoZones();
    ZoneLoadSplit split;
    const double most[2] = {0.8, 1}, half[2] = {0.5, 1};
    split.createNewLoads(zones, most, half);
    split.resetLoads(zones);
    // A load changed after the reset, its copy from before the split not refreshed.
    zones[0]->setGains(2, 0, 40);
    split.resetLoads(zones);
    EXPECT_EQ(zones[0]->gains(2, 0), 40);

    // The next split starts from it: S = (40, 40, 50, 0), limit 25.
    split.createNewLoads(zones, most, half);
    expectBlocks(*zones[0], 0, {6.25, 12.5, 20, 0});
    expectBlocks(*zones[1], 0, {18.75, 12.5, 5, 0});
    EXPECT_NEAR(split.totals.peakMaxRef(0, 0), 50000, 1e-9);
    split.resetLoads(zones);
    expectBlocks(*zones[0], 0, {10, 20, 40, 0});
    expectBlocks(*zones[1], 0, {30, 20, 10, 0});
}

TEST(ZoneManageTotalsTest, ResetBeforeAnySplitKeepsTheLoadsAndFormsTheTotals) {
    const ZoneRefs zones = twoZones();
    ZoneLoadSplit split;
    EXPECT_TRUE(split.resetLoads(zones));
    expectBlocks(*zones[0], 0, {10, 20, 30, 0});
    expectSeries(split.totals, 0, {{0, 40000, 90000, 2250}});
}

TEST(ZoneManageTotalsTest, WithoutZonesTotalsAreZeroAndResetDoesNothing) {
    ZoneLoadSplit split;
    split.totals.setPeakMaxRef(0, 0, 123);
    const double tf[2] = {0.9, 1}, pf[2] = {1, 1};
    split.createNewLoads({}, tf, pf);
    EXPECT_TRUE(split.hybridModeOn);
    EXPECT_EQ(split.totals.peakMaxRef(0, 0), 0);
    EXPECT_EQ(split.totals.hoursRef(2, 1), 0);

    split.totalFraction[0] = 0.25;
    EXPECT_FALSE(split.resetLoads({}));
    EXPECT_TRUE(split.hybridModeOn);
    EXPECT_EQ(split.totalFraction[0], 0.25);
}

TEST(ZoneManageTotalsTest, TotalsAcceptThreeSeriesAndTwoModesOnly) {
    ZoneLoadTotals t;
    for (int s = 0; s < 3; ++s)
        for (int m = 0; m < 2; ++m)
            EXPECT_EQ(t.totalSum(s, m), 0);
    const std::pair<int, int> outside[] = {{3, 0}, {-1, 0}, {0, 2}, {0, -1}};
    for (auto [s, m] : outside) {
        EXPECT_THROW(t.totalSum(s, m), cvn::VbError);
        EXPECT_THROW(t.peakMaxRef(s, m), cvn::VbError);
        EXPECT_THROW(t.setHoursRef(s, m, 1), cvn::VbError);
    }
}

TEST(ZoneManageTotalsTest, MissingZoneRecordChangesNothing) {
    ZoneRefs zones = twoZones();
    zones.push_back(nullptr);
    ZoneLoadTotals t;
    try {
        cvn::SplitZoneLoads(zones, 0.5, 0.5, 0.5, 0.5, t);
        FAIL() << "no error";
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 91);
    }
    expectBlocks(*zones[0], 0, {10, 20, 30, 0});
}

TEST(ZoneManageTotalsTest, OriginalCopiesTakeTheCurrentLoads) {
    const ZoneRefs zones = twoZones();
    cvn::createOrigGains(zones);
    zones[0]->setGains(2, 0, 99);
    EXPECT_EQ(zones[0]->origGains(2, 0), 30);
    EXPECT_EQ(zones[1]->origHours(0), 2000);
    EXPECT_EQ(gains(*zones[0], 0)[2], 99);
}

} // namespace

// A recorded split applied to zones read back with their loads as entered
// gives the split loads of the window's own split, worked by hand: the Zone
// Manager's over two zones (as SplitCutsEveryBlockSumToTheGroundLimit) and
// the Average Block Loads window's design-day split of one zone (peak 40,
// 2250 h: ground peak 20, hours 0.8 x 2250 x 40 / 20 = 3600). Without a
// recorded split nothing changes.
TEST(ZoneManageTotalsTest, ARecordedSplitSplitsLoadsReadBackAsEntered) {
    cvn::LoadsSplitRecord split;
    split.totalFraction[0] = 0.8;
    split.peakFraction[0] = 0.5;
    cvn::LoadsSplitTotals t;

    const ZoneRefs none = twoZones();
    EXPECT_FALSE(cvn::applyLoadsSplit(split, none, false, t));
    expectBlocks(*none[0], 0, {10, 20, 30, 0});

    split.by = cvn::LoadsSplitBy::ZoneManager;
    const ZoneRefs zones = twoZones();
    EXPECT_TRUE(cvn::applyLoadsSplit(split, zones, false, t));
    expectBlocks(*zones[0], 0, {5, 10, 15, 0});
    expectBlocks(*zones[1], 0, {15, 10, 5, 0});
    EXPECT_NEAR(zones[0]->hours(0), 1600, 1e-9);
    EXPECT_NEAR(zones[1]->hours(0), 3200, 1e-9);
    EXPECT_NEAR(zones[1]->origGains(0, 0), 30, 1e-9) << "the loads as entered are kept for a reset";
    EXPECT_NEAR(t.hoursRef[1][0], 3600, 1e-6);
    EXPECT_NEAR(t.totalSum[2][0], 18000, 1e-6);

    split.by = cvn::LoadsSplitBy::AverageBlock;
    split.designDay = true;
    const ZoneRefs block = {zone({20, 40, 30, 10}, 2250, {30, 15, 10, 5}, 1500)};
    EXPECT_TRUE(cvn::applyLoadsSplit(split, block, false, t));
    expectBlocks(*block[0], 0, {20, 20, 20, 10});
    EXPECT_NEAR(block[0]->hours(0), 3600, 1e-9);
    EXPECT_NEAR(block[0]->hours(1), 1500, 1e-9) << "heating stays on the ground loop";
    EXPECT_NEAR(block[0]->origGains(1, 0), 40, 1e-9);
    EXPECT_NEAR(t.peakMaxRef[1][0], 20000, 1e-6);
    EXPECT_NEAR(t.totalSum[1][0], 72000, 1e-6);
}
