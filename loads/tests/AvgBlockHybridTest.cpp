// The hybrid split of the block zone's loads on its three paths, worked by hand.
#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

void setGains(Zone& z, int mode, std::array<double, 4> g) {
    for (int b = 0; b < 4; ++b)
        z.setGains(b, mode, g[b]);
}

// Series values of one table, series 0..2.
struct Three {
    double s0, s1, s2;
};

void expectSeries(const SeriesTable& t, int mode, Three v, double tol = 1e-9) {
    EXPECT_NEAR(t(0, mode), v.s0, tol);
    EXPECT_NEAR(t(1, mode), v.s1, tol);
    EXPECT_NEAR(t(2, mode), v.s2, tol);
}

} // namespace

// Design-day loads with cooling peak 40 kBtu/h and 2250 hours: the ground loop
// keeps half the peak and 80 % of the energy. Ground peak 20 kBtu/h, ground
// hours 0.8 x 2250 x 40 / 20 = 3600, ground energy 20 x 3600 = 72000 kBtu of
// 40 x 2250 = 90000; the supplemental share 20000 Btu/h, 18000 kBtu, 900 h.
TEST(AvgBlockHybridTest, DesignDaySplitOfTheBlockLoads) {
    Zone z;
    setGains(z, 0, {20, 40, 30, 10});
    z.setHours(0, 2250);
    setGains(z, 1, {30, 15, 10, 5});
    z.setHours(1, 1500);

    AvgBlockLoads loads; // design-day mode, no monthly loads
    EXPECT_TRUE(loads.HybridSplitLoads(z, false, 0.8, 1.0, 0.5, 1.0));

    expectSeries(loads.peakMaxRef, 0, {40000, 20000, 20000});
    expectSeries(loads.totalSum, 0, {90000, 72000, 18000});
    expectSeries(loads.hoursRef, 0, {2250, 3600, 900});
    EXPECT_DOUBLE_EQ(z.hours(0), 3600);
    // The blocks at or above the ground loop's peak are cut to it.
    EXPECT_EQ((std::array<double, 4>{z.gains(0, 0), z.gains(1, 0), z.gains(2, 0), z.gains(3, 0)}),
              (std::array<double, 4>{20, 20, 20, 10}));
    // The originals were taken before the cut.
    EXPECT_DOUBLE_EQ(z.origGains(1, 0), 40);
    EXPECT_DOUBLE_EQ(z.origHours(0), 2250);

    // Heating keeps everything on the ground loop.
    expectSeries(loads.peakMaxRef, 1, {30000, 30000, 0});
    expectSeries(loads.totalSum, 1, {45000, 45000, 0});
    expectSeries(loads.hoursRef, 1, {1500, 1500, 0});
    EXPECT_DOUBLE_EQ(z.gains(0, 1), 30);

    // Without a monthly table the monthly series are left alone.
    EXPECT_EQ(loads.peakSum(0, 0), 0);
    EXPECT_EQ(loads.outputTotalArray(0, 0, 0), 0);
}

TEST(AvgBlockHybridTest, HybridFlagFollowsTheFractions) {
    struct Case {
        double tf0, tf1, pf0, pf1;
        bool hybrid;
    };
    for (const Case& c : {Case{1, 1, 1, 1, false}, Case{0.7, 1, 1, 1, true}, Case{1, 1, 1, 0.5, true},
                          Case{1, 1.2, 1, 1, true}}) {
        Zone z;
        setGains(z, 0, {10, 10, 10, 10});
        AvgBlockLoads loads;
        EXPECT_EQ(loads.HybridSplitLoads(z, false, c.tf0, c.tf1, c.pf0, c.pf1), c.hybrid)
            << c.tf0 << c.tf1 << c.pf0 << c.pf1;
    }
}

TEST(AvgBlockHybridTest, DesignDayWithoutLoadGivesZeroHours) {
    Zone z;
    z.setHours(0, 1000);
    AvgBlockLoads loads;
    loads.HybridSplitLoads(z, false, 0.5, 1, 0.5, 1);
    EXPECT_EQ(z.hours(0), 0);
    EXPECT_EQ(loads.hoursRef(1, 0), 0);
    EXPECT_EQ(loads.hoursRef(2, 0), 0);
}

// Total fraction alone (peak fraction 1) scales the design-day hours.
TEST(AvgBlockHybridTest, TotalFractionAloneScalesTheHours) {
    Zone z;
    setGains(z, 0, {10, 20, 10, 10});
    z.setHours(0, 1000);
    AvgBlockLoads loads;
    loads.HybridSplitLoads(z, false, 0.7, 1, 1, 1);
    EXPECT_DOUBLE_EQ(z.hours(0), 700);
    EXPECT_DOUBLE_EQ(z.gains(1, 0), 20);
}

// A monthly table: cooling peaks 10, 20, 50, 45, 30 kBtu/h (Jan..May) with
// totals 1000, 2000, 20000, 4000, 3000 kBtu. Ground peak 80 % = 40 kBtu/h:
// March and April are cut to 40. The ground loop keeps 70 % of the energy of
// every month (700, 1400, 14000, 2800, 2100), so 21000 of 30000 kBtu, the
// 70 % asked for. Hours 30000 / 50 = 600, 21000 / 40 = 525 and
// 9000 / 10 = 900. The design day of the cut table: peak block 40, hours
// 525, March's load factor 14000 / (31 x 24 x 40) and off-peak blocks
// (14000 / 31 - 160) / 20.
TEST(AvgBlockHybridTest, MonthlyTableSplitAndItsDesignDay) {
    Zone z;
    const double peaks[5] = {10000, 20000, 50000, 45000, 30000};
    const double totals[5] = {1000, 2000, 20000, 4000, 3000};
    for (int m = 0; m < 5; ++m) {
        z.setPeakLoads(m, 0, peaks[m]);
        z.setTotalLoads(m, 0, totals[m]);
    }
    z.setDays(5);
    AvgBlockLoads loads;
    loads.createOrigLoads(z, false);
    EXPECT_FALSE(loads.designDayMode);
    EXPECT_TRUE(loads.HybridSplitLoads(z, false, 0.7, 1, 0.8, 1));

    EXPECT_DOUBLE_EQ(z.peakLoads(2, 0), 40000);
    EXPECT_DOUBLE_EQ(z.peakLoads(3, 0), 40000);
    EXPECT_DOUBLE_EQ(z.peakLoads(4, 0), 30000);
    EXPECT_DOUBLE_EQ(z.totalLoads(0, 0), 700);
    EXPECT_DOUBLE_EQ(z.totalLoads(2, 0), 14000);
    EXPECT_DOUBLE_EQ(z.totalLoads(3, 0), 2800);
    EXPECT_DOUBLE_EQ(z.totalLoads(4, 0), 2100);

    expectSeries(loads.peakMaxRef, 0, {50000, 40000, 10000});
    expectSeries(loads.totalSum, 0, {30000, 21000, 9000});
    EXPECT_DOUBLE_EQ(loads.totalSum(1, 0) / loads.totalSum(0, 0), 0.7);
    expectSeries(loads.hoursRef, 0, {600, 525, 900});
    expectSeries(loads.peakSum, 0, {50, 40, 10});
    EXPECT_DOUBLE_EQ(loads.outputPeakArray(2, 3, 0), 5);
    EXPECT_DOUBLE_EQ(loads.outputTotalArray(2, 2, 0), 6000);
    EXPECT_DOUBLE_EQ(loads.outputTotalArray(1, 0, 0), 700);
    EXPECT_DOUBLE_EQ(loads.outputTotalArray(2, 0, 0), 300);
    // The spare month is never written.
    EXPECT_EQ(loads.outputPeakArray(0, 12, 1), 0);

    EXPECT_DOUBLE_EQ(z.gains(1, 0), 40);
    EXPECT_DOUBLE_EQ(z.hours(0), 525);
    EXPECT_EQ(z.days(), 7);
    const double offPeak = 14.580645161290324;
    EXPECT_NEAR(z.gains(0, 0), offPeak, 1e-9);
    EXPECT_NEAR(z.gains(2, 0), offPeak, 1e-9);
    EXPECT_NEAR(z.gains(3, 0), offPeak, 1e-9);

    // Heating has no loads: nothing to divide, all zero.
    expectSeries(loads.hoursRef, 1, {0, 0, 0});
    EXPECT_EQ(z.gains(0, 1), 0);
    EXPECT_EQ(z.hours(1), 0);
}

// A split month keeps no more energy than its clipped peak carries through
// every hour of the month. July (31 days, 744 h) at 100 kBtu/h: with the
// peak cut to 50 % the month can carry at most 50 x 744 = 37200 kBtu.
TEST(AvgBlockHybridTest, ASplitMonthIsCappedAtItsPeakOverItsHours) {
    struct Case {
        const char* what;
        double julyTotal, tf, pf;
        double julyAfter;
        bool capped;
    };
    const Case cases[] = {
        {"70 % of 60000 is above what 50 kBtu/h carries", 60000, 0.7, 0.5, 37200, true},
        {"70 % of 30000 fits", 30000, 0.7, 0.5, 21000, false},
        {"a full month at the full peak fits exactly", 74400, 1.0, 1.0, 74400, false},
        {"the peak alone cut: the energy kept is capped", 74400, 1.0, 0.5, 37200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zone z;
        for (int m = 0; m < 12; ++m) {
            z.setPeakLoads(m, 0, m == 6 ? 100000 : 20000);
            z.setTotalLoads(m, 0, m == 6 ? c.julyTotal : 1000);
        }
        AvgBlockLoads loads;
        loads.createOrigLoads(z, false);
        loads.HybridSplitLoads(z, false, c.tf, 1, c.pf, 1);
        EXPECT_DOUBLE_EQ(z.totalLoads(6, 0), c.julyAfter);
        EXPECT_LE(z.totalLoads(6, 0), z.peakLoads(6, 0) / 1000 * 744 + 1e-9);
        EXPECT_EQ(loads.cappedMonths.size(), c.capped ? 1u : 0u);
        if (c.capped && !loads.cappedMonths.empty()) {
            EXPECT_EQ(loads.cappedMonths[0], std::make_pair(6, 0));
        }
        // The supplemental side takes what the ground loop does not.
        EXPECT_DOUBLE_EQ(loads.outputTotalArray(2, 6, 0), c.julyTotal - c.julyAfter);
        // The other months: 1000 x tf each (20 kBtu/h carries far more).
        EXPECT_DOUBLE_EQ(z.totalLoads(0, 0), 1000 * c.tf);
    }
}

// A design holding its zones without their loads window undoes a split from
// the copies the zone kept.
TEST(AvgBlockHybridTest, ADesignsZoneGoesBackToItsLoadsBeforeTheSplit) {
    Zone z;
    setGains(z, 0, {20, 100, 30, 10});
    z.setHours(0, 1000);
    for (int m = 0; m < 12; ++m) {
        z.setPeakLoads(m, 0, m == 6 ? 100000 : 30000);
        z.setTotalLoads(m, 0, m == 6 ? 30000 : 3000);
    }
    AvgBlockLoads loads;
    loads.createOrigLoads(z, false);
    loads.designDayMode = true;
    loads.noMonthlyLoads = false;
    loads.HybridSplitLoads(z, false, 0.7, 1, 0.5, 1);
    ASSERT_EQ(z.gains(1, 0), 50);
    ASSERT_DOUBLE_EQ(z.totalLoads(6, 0), 21000);

    restoreLoadsBeforeSplit(z, true, false);
    EXPECT_EQ(z.gains(1, 0), 100);
    EXPECT_EQ(z.gains(0, 0), 20);
    EXPECT_EQ(z.hours(0), 1000);
    EXPECT_EQ(z.totalLoads(6, 0), 30000);
    EXPECT_EQ(z.peakLoads(6, 0), 100000);
    EXPECT_EQ(z.totalLoads(0, 0), 3000);

    // Copies never taken (all zero) leave the loads as they are: block loads
    // entered after a monthly split are not wiped.
    Zone fresh;
    setGains(fresh, 0, {5, 6, 7, 8});
    fresh.setTotalLoads(3, 1, 400);
    restoreLoadsBeforeSplit(fresh, true, false);
    EXPECT_EQ(fresh.gains(1, 0), 6);
    EXPECT_EQ(fresh.totalLoads(3, 1), 400);
}

// Equivalent hours of 8760 and more are kept at 8760 and a load factor above
// 1 gives four equal blocks.
TEST(AvgBlockHybridTest, MonthlyPathLimitsHoursAndLoadFactor) {
    Zone z;
    z.setPeakLoads(0, 1, 1000);  // 1 kBtu/h
    z.setTotalLoads(0, 1, 9000); // far more than a month of the peak
    AvgBlockLoads loads;
    loads.createOrigLoads(z, false);
    loads.HybridSplitLoads(z, false, 1, 1, 1, 1);
    EXPECT_EQ(z.hours(1), 8760);
    for (int b = 0; b < 4; ++b)
        EXPECT_DOUBLE_EQ(z.gains(b, 1), 1) << b;
    // With every fraction 1 series 1 equals series 0 and series 2 is 0.
    expectSeries(loads.totalSum, 1, {9000, 9000, 0});
}

namespace {
// A year of hourly loads (hours 0..8760) with the copies taken as the window
// takes them after an import: cooling on February 1 (first hour 744) and one
// July hour, and 40 kBtu/h in hour 8760, which belongs to no month.
struct HourlyZone {
    Zone z;
    AvgBlockLoads loads;
    HourlyZone() {
        z.ReDimHourlyLoads(8760);
        z.ReDimOrigHourlyLoads(8760);
        const std::pair<int, double> feb1[] = {{2, 5},   {5, 9},   {8, 10}, {12, 30},
                                               {13, 25}, {16, 20}, {20, 8}, {23, 15}};
        for (const auto& [offset, v] : feb1)
            z.setHourlyLoads(744 + offset, 0, v);
        z.setHourlyLoads(4500, 0, 12); // July
        z.setHourlyLoads(8760, 0, 40);
        for (int h = 0; h <= 8760; ++h)
            z.setOrigHourlyLoads(h, 0, z.hourlyLoads(h, 0));
        // The monthly table as the import leaves it: February 122 kBtu and
        // 30 kBtu/h, July 12 and 12.
        z.setTotalLoads(1, 0, 122);
        z.setPeakLoads(1, 0, 30000);
        z.setTotalLoads(6, 0, 12);
        z.setPeakLoads(6, 0, 12000);
        loads.createOrigLoads(z, true);
    }
};
} // namespace

// Peak fraction 0.5 of the year's largest load 40 (hour 8760) clips at 20.
// February then holds 5 + 9 + 10 + 20 + 20 + 20 + 8 + 15 = 107 kBtu, peak 20
// first reached at offset 12; the year 119 kBtu, hours 119 / 20 = 5.95. The
// peak day's blocks: offsets 7-10 give 10, 11-14 20, 15-18 20, 0-3 and
// 19-22 give 8 (offsets 5 and 23 enter no block).
TEST(AvgBlockHybridTest, HourlySplitAndThePeakDay) {
    HourlyZone f;
    Zone& z = f.z;
    f.loads.HybridSplitLoads(z, true, 1, 1, 0.5, 1);

    EXPECT_DOUBLE_EQ(z.hourlyLoads(744 + 12, 0), 20);
    EXPECT_DOUBLE_EQ(z.hourlyLoads(744 + 23, 0), 15);
    EXPECT_DOUBLE_EQ(f.loads.hybridHourlyLoads(0, 8760, 0), 40);
    EXPECT_DOUBLE_EQ(f.loads.hybridHourlyLoads(1, 8760, 0), 20);
    EXPECT_DOUBLE_EQ(f.loads.hybridHourlyLoads(2, 8760, 0), 20);
    EXPECT_DOUBLE_EQ(f.loads.hybridHourlyLoads(2, 744 + 13, 0), 5);

    EXPECT_EQ((std::array<double, 4>{z.gains(0, 0), z.gains(1, 0), z.gains(2, 0), z.gains(3, 0)}),
              (std::array<double, 4>{10, 20, 20, 8}));
    EXPECT_DOUBLE_EQ(z.hours(0), 5.95);
    EXPECT_EQ(z.days(), 7);
    EXPECT_DOUBLE_EQ(z.totalLoads(1, 0), 107);
    EXPECT_DOUBLE_EQ(z.peakLoads(1, 0), 20000);

    expectSeries(f.loads.peakMaxRef, 0, {40000, 20000, 20000});
    expectSeries(f.loads.totalSum, 0, {134, 119, 15});
    expectSeries(f.loads.hoursRef, 0, {3.35, 5.95, 0.75});
    expectSeries(f.loads.peakSum, 0, {30, 20, 10});

    // Heating holds nothing: January 1 gives the blocks, all 0.
    EXPECT_EQ(z.hours(1), 0);
    EXPECT_EQ(z.gains(0, 1), 0);
}

// A reset puts the loads as entered back; the split at 100 % then rebuilds
// the unsplit reference values, so a second split never compounds the first.
TEST(AvgBlockHybridTest, RestoreAndSplitAtFullGiveTheEnteredLoads) {
    Zone z;
    setGains(z, 0, {20, 40, 30, 10});
    z.setHours(0, 2250);
    AvgBlockLoads loads;
    loads.HybridSplitLoads(z, false, 0.8, 1, 0.5, 1);
    loads.restoreOriginals(z, false);
    loads.HybridSplitLoads(z, false, 1, 1, 1, 1);
    expectSeries(loads.peakMaxRef, 0, {40000, 40000, 0});
    expectSeries(loads.totalSum, 0, {90000, 90000, 0});
    EXPECT_DOUBLE_EQ(z.hours(0), 2250);
    EXPECT_DOUBLE_EQ(z.gains(1, 0), 40);

    HourlyZone f;
    f.loads.HybridSplitLoads(f.z, true, 1, 1, 0.5, 1);
    f.loads.restoreOriginals(f.z, true);
    EXPECT_DOUBLE_EQ(f.z.hourlyLoads(8760, 0), 40);
    EXPECT_DOUBLE_EQ(f.z.hourlyLoads(744 + 12, 0), 30);
    EXPECT_DOUBLE_EQ(f.z.peakLoads(1, 0), 30000);
}

TEST(AvgBlockHybridTest, OriginalCopiesFollowTheTable) {
    Zone z;
    AvgBlockLoads loads;
    loads.designDayMode = false;
    loads.createOrigLoads(z, false); // a table of zeros: nothing copied
    EXPECT_TRUE(loads.designDayMode);
    loads.createOrigGains(z);
    EXPECT_TRUE(loads.noMonthlyLoads);

    z.setPeakLoads(4, 1, 500); // one peak and no totals counts as loads
    loads.createOrigLoads(z, false);
    EXPECT_FALSE(loads.designDayMode);
    EXPECT_EQ(z.origPeakLoads(4, 1), 500);
    loads.createOrigGains(z);
    EXPECT_FALSE(loads.noMonthlyLoads);
}

TEST(AvgBlockHybridTest, IndexesOutsideTheTablesAreRefused) {
    AvgBlockLoads loads;
    EXPECT_THROW(loads.peakMaxRef(3, 0), VbError);
    EXPECT_THROW(loads.hoursRef(0, 2), VbError);
    EXPECT_THROW(loads.outputPeakArray(0, 13, 0), VbError);
    Zone z; // no hourly arrays on the hourly path
    EXPECT_THROW(loads.HybridSplitLoads(z, true, 1, 1, 1, 1), VbError);
}

// The copies of hourly loads reach hour 8760, which belongs to no month: a
// split clips it (40 at half of the peak 40 gives 20) and the restore puts
// the 40 back, not whatever the copy held before.
TEST(AvgBlockHybridTest, HourlyCopiesReachHour8760) {
    Zone z;
    z.ReDimHourlyLoads(8760);
    z.ReDimOrigHourlyLoads(8760);
    z.setHourlyLoads(100, 0, 30);
    z.setHourlyLoads(8760, 0, 40);
    z.setOrigHourlyLoads(8760, 0, 7); // left by an earlier set of loads
    z.setPeakLoads(0, 0, 30000);
    z.setTotalLoads(0, 0, 30);
    AvgBlockLoads loads;
    loads.createOrigLoads(z, true);
    EXPECT_EQ(z.origHourlyLoads(8760, 0), 40);
    loads.HybridSplitLoads(z, true, 1, 1, 0.5, 1);
    EXPECT_EQ(z.hourlyLoads(8760, 0), 20);
    loads.restoreOriginals(z, true);
    EXPECT_EQ(z.hourlyLoads(8760, 0), 40);
    EXPECT_EQ(z.hourlyLoads(100, 0), 30);
}
