// Annual totals of the block zone's monthly table and the design-day block
// loads derived from it, against values worked by hand.
#include "loads/core/AvgBlockTotals.h"
#include "loads/core/ImportedLoads.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

using namespace cvn;

// Cooling: January peak 100 kBtu/h with 37200 kBtu (load factor
// 37200 / (100 x 24 x 31) = 0.5), July 60 kBtu/h with 20000 kBtu; 5 days a
// week. Peak block 100, the three others (100 x 24 x 0.5 - 400) / 20 = 40,
// hours (37200 + 20000) / 100 = 572. Heating: December 80 kBtu/h with 4000
// kBtu, a factor of 4000 / 59520 = 0.067, not above 5 x 4 / 168: only the
// peak block (8 a.m. - noon), 80; hours 4000 / 80 = 50.
TEST(AvgBlockTotalsTest, DesignDayLoadsFromTheTable) {
    Zone z;
    z.setDays(5);
    z.setPeakLoads(0, 0, 100000);
    z.setTotalLoads(0, 0, 37200);
    z.setPeakLoads(6, 0, 60000);
    z.setTotalLoads(6, 0, 20000);
    z.setPeakLoads(11, 1, 80000);
    z.setTotalLoads(11, 1, 4000);

    const AvgBlockTableFigures f = calculateTableTotals(&z);
    EXPECT_DOUBLE_EQ(f.yearTotal[0], 57200);
    EXPECT_DOUBLE_EQ(f.yearTotal[1], 4000);
    EXPECT_DOUBLE_EQ(GetImportedAnnualPeak(0), 100000);
    EXPECT_DOUBLE_EQ(GetImportedEquivalentHours(0), 572);
    EXPECT_DOUBLE_EQ(GetImportedEquivalentHours(1), 50);

    deriveBlockLoadsFromTable(z, f.eqvHours);
    EXPECT_EQ((std::array<double, 4>{z.gains(0, 0), z.gains(1, 0), z.gains(2, 0), z.gains(3, 0)}),
              (std::array<double, 4>{40, 100, 40, 40}));
    EXPECT_DOUBLE_EQ(z.hours(0), 572);
    EXPECT_EQ((std::array<double, 4>{z.gains(0, 1), z.gains(1, 1), z.gains(2, 1), z.gains(3, 1)}),
              (std::array<double, 4>{80, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(z.hours(1), 50);
}

TEST(AvgBlockTotalsTest, PeakMonthOfEqualPeaks) {
    struct Case {
        int monthA, monthB;
        double totalA, totalB;
        double factor; // by hand
    };
    // Peaks of 50 kBtu/h in two months: the larger total wins (August,
    // 12000 / (50 x 24 x 31)); of equal totals the later month (June,
    // 10000 / (50 x 24 x 30)).
    for (const Case& c :
         {Case{2, 7, 10000, 12000, 0.3225806451612903}, Case{2, 5, 10000, 10000, 0.2777777777777778}}) {
        Zone z;
        z.setPeakLoads(c.monthA, 0, 50000);
        z.setTotalLoads(c.monthA, 0, c.totalA);
        z.setPeakLoads(c.monthB, 0, 50000);
        z.setTotalLoads(c.monthB, 0, c.totalB);
        EXPECT_NEAR(peakMonthLoadFactor(z, 0), c.factor, 1e-12) << c.monthB;
    }
}

TEST(AvgBlockTotalsTest, HoursAreLimitedToAYearAndAnEmptyTableGivesZeros) {
    Zone z;
    z.setPeakLoads(3, 0, 1000);
    z.setTotalLoads(3, 0, 700);
    const double hours[2] = {9000, 8760};
    deriveBlockLoadsFromTable(z, hours);
    EXPECT_EQ(z.hours(0), 8760);
    EXPECT_EQ(z.hours(1), 8760);

    Zone empty;
    empty.setGains(2, 1, 12);
    empty.setHours(1, 300);
    const AvgBlockTableFigures f = calculateTableTotals(&empty);
    EXPECT_EQ(f.eqvHours[1], 0);
    EXPECT_EQ(GetImportedAnnualPeak(1), 0);
    deriveBlockLoadsFromTable(empty, f.eqvHours);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(empty.gains(b, 1), 0);
    EXPECT_EQ(empty.hours(1), 0);
    EXPECT_EQ(calculateTableTotals(nullptr).yearTotal[0], 0);
}

TEST(AvgBlockTotalsTest, TableEntriesInTheStoredUnits) {
    struct Case {
        double shown;
        bool peak, metric;
        double stored; // by hand: kWh / 0.2931, kW x 1000 / 0.2931, kBtu/h x 1000
    };
    for (const Case& c :
         {Case{100, false, true, 341.1804844762879}, Case{10, true, true, 34118.04844762879},
          Case{10, true, false, 10000}, Case{10, false, false, 10}, Case{-4, false, false, -4}})
        EXPECT_NEAR(monthlyEntryToStored(c.shown, c.peak, c.metric), c.stored, 1e-9) << c.shown;
}
