#include "loads/core/LoadsDerivation.h"

#include "loads/core/ImportedLoads.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

using namespace cvn;

using cvn::Zone;

namespace {

// A Trane file's figures: cooling peak 120000 Btu/h in January only, January
// cooling total 44640 kBtu, annual cooling total 240000 kBtu, no heating.
cvn::TraneLoads workedTrane() {
    cvn::TraneLoads t;
    for (int m = 0; m < 12; ++m) {
        t.monthlyTotal[m][0] = 10000;
        t.monthlyPeak[m][0] = 90000;
    }
    t.monthlyTotal[0][0] = 44640;
    t.monthlyPeak[0][0] = 120000;
    t.annualTotal[0] = 240000;
    t.annualPeak[0] = 120000;
    return t;
}

TEST(LoadsDerivationTest, TraneWorkedExample) {
    Zone z;
    z.setGains(2, 1, 99); // every block is set afresh
    cvn::applyTraneLoads(z, workedTrane());
    EXPECT_DOUBLE_EQ(z.gains(1, 0), 120);
    // load factor 44640 / (31 x 24 x 120) = 0.5; (0.5 x 24 x 120 - 4 x 120) / 20 = 48
    EXPECT_DOUBLE_EQ(z.gains(0, 0), 48);
    EXPECT_DOUBLE_EQ(z.gains(2, 0), 48);
    EXPECT_DOUBLE_EQ(z.gains(3, 0), 48);
    EXPECT_DOUBLE_EQ(z.hours(0), 2000); // 1000 x 240000 / 120000
    EXPECT_EQ(z.days(), 7);
    // no heating: all four blocks and the hours are 0
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(z.gains(b, 1), 0) << b;
    EXPECT_EQ(z.hours(1), 0);
    EXPECT_EQ(z.totalLoads(0, 0), 44640);
    EXPECT_EQ(z.peakLoads(0, 0), 120000);
    EXPECT_EQ(z.peakLoads(5, 0), 90000);
}

TEST(LoadsDerivationTest, TranePeakMonthChoice) {
    // Expected off-peak block of each case worked out by hand: P = 120 kBtu/h.
    const struct {
        const char* what;
        int peakMonths[2]; // months whose peak equals the annual peak (-1: none)
        double totals[2];  // their totals
        double offPeak;
    } cases[] = {
        // peak months Jan (31 d) 44640 and Feb (28 d) 48384: Feb wins with the larger total,
        // F = 48384 / (28 x 24 x 120) = 0.6, (0.6 x 2880 - 480) / 20 = 62.4
        {"larger total wins", {0, 1}, {44640, 48384}, 62.4},
        // equal totals 40320: the earlier month (Jan, 31 d): F = 40320 / 89280, blocks (F x 2880 - 480) / 20
        {"equal totals keep the earlier", {0, 1}, {40320, 40320}, (40320.0 / 89280 * 2880 - 480) / 20},
        // April (30 d) 51840: F = 0.6 -> 62.4
        {"single later month", {3, -1}, {51840, 0}, 62.4},
        // no month reaches the annual peak: January (total 30000, 31 d)
        {"annual peak matches no month", {-1, -1}, {0, 0}, (30000.0 / 89280 * 2880 - 480) / 20},
    };
    for (const auto& c : cases) {
        cvn::TraneLoads t;
        for (int m = 0; m < 12; ++m) {
            t.monthlyTotal[m][0] = 30000;
            t.monthlyPeak[m][0] = 100000;
        }
        t.annualPeak[0] = 120000;
        t.annualTotal[0] = 360000;
        for (int i = 0; i < 2; ++i) {
            if (c.peakMonths[i] < 0) continue;
            t.monthlyPeak[c.peakMonths[i]][0] = 120000;
            t.monthlyTotal[c.peakMonths[i]][0] = c.totals[i];
        }
        Zone z;
        cvn::applyTraneLoads(z, t);
        EXPECT_NEAR(z.gains(0, 0), c.offPeak, 1e-9) << c.what;
        EXPECT_NEAR(z.gains(3, 0), c.offPeak, 1e-9) << c.what;
    }
}

TEST(LoadsDerivationTest, MonthlyBlocksLimitsOfTheLoadFactor) {
    // P = 10 kBtu/h in January (744 h).
    const struct {
        double total;
        double offPeak;
    } cases[] = {
        {14880, 10},                             // F = 2, limited to 1: the off-peak blocks carry the peak
        {7440, 10},                              // F = 1
        {1000, 0},                               // F = 0.134, below 1/6
        {1240, (1240.0 / 7440 * 240 - 40) / 20}, // F = 1/6 exactly: (40 - 40) / 20 = 0
        {3720, 4},                               // F = 0.5: (120 - 40) / 20
    };
    for (const auto& c : cases) {
        Zone z;
        cvn::SetBlockGainsFromMonthly(z, 1, 10000, c.total, 0);
        // heating: off-peak blocks 1, 2 and 3; block 0 (the heating peak block) untouched
        EXPECT_NEAR(z.gains(1, 1), c.offPeak, 1e-9) << c.total;
        EXPECT_NEAR(z.gains(2, 1), c.offPeak, 1e-9) << c.total;
        EXPECT_NEAR(z.gains(3, 1), c.offPeak, 1e-9) << c.total;
        EXPECT_EQ(z.gains(0, 1), 0);
        EXPECT_EQ(z.days(), 7);
    }
    Zone z;
    cvn::SetBlockGainsFromMonthly(z, 0, 0, 500, 3);
    EXPECT_EQ(z.gains(0, 0), 0) << "no peak: load factor 0";
}

TEST(LoadsDerivationTest, MonthlyCompletionFromTheBuffers) {
    // Cooling: January 44640 kBtu at 120 kBtu/h, other months 17760 at 100 -> year 240000.
    // Heating: every month 0 except March 10000 kBtu at 1 kBtu/h -> 1000 x 10000 / 1000 = 10000 h, limited.
    for (int m = 0; m < 12; ++m) {
        cvn::SetImportedMonthlyTotal(m, 0, m == 0 ? 44640 : 17760);
        cvn::SetImportedMonthlyPeak(m, 0, m == 0 ? 120 : 100);
        cvn::SetImportedMonthlyTotal(m, 1, m == 2 ? 10000 : 0);
        cvn::SetImportedMonthlyPeak(m, 1, m == 2 ? 1 : 0);
    }
    Zone z;
    cvn::completeFromMonthlyBuffers(z);
    EXPECT_EQ(z.peakLoads(0, 0), 120000);
    EXPECT_EQ(z.totalLoads(1, 0), 17760);
    EXPECT_DOUBLE_EQ(cvn::GetImportedAnnualTotal(0), 240000);
    EXPECT_DOUBLE_EQ(z.gains(1, 0), 120);
    EXPECT_DOUBLE_EQ(z.hours(0), 2000);
    EXPECT_DOUBLE_EQ(z.gains(0, 0), 48);
    EXPECT_DOUBLE_EQ(z.gains(0, 1), 1);
    EXPECT_EQ(z.hours(1), 8760);
    // heating March: F = 10000 / (31 x 24 x 1) > 1 -> 1: off-peak = (24 - 4) / 20 = 1
    EXPECT_DOUBLE_EQ(z.gains(1, 1), 1);
}

TEST(LoadsDerivationTest, MonthlyCompletionTiesKeepTheEarlierMonth) {
    for (int m = 0; m < 12; ++m) {
        cvn::SetImportedMonthlyTotal(m, 0, 0);
        cvn::SetImportedMonthlyPeak(m, 0, 0);
        cvn::SetImportedMonthlyTotal(m, 1, 0);
        cvn::SetImportedMonthlyPeak(m, 1, 0);
    }
    // Equal peaks in February (28 d, 1344 kBtu) and March (31 d, 8928 kBtu): February wins.
    cvn::SetImportedMonthlyPeak(1, 0, 24);
    cvn::SetImportedMonthlyTotal(1, 0, 1344);
    cvn::SetImportedMonthlyPeak(2, 0, 24);
    cvn::SetImportedMonthlyTotal(2, 0, 8928);
    Zone z;
    cvn::completeFromMonthlyBuffers(z);
    // February: F = 1344 / (28 x 24 x 24) = 1/12 < 1/6 -> 0 (March would give F = 0.5 -> 9.6)
    EXPECT_EQ(z.gains(0, 0), 0);
    EXPECT_EQ(z.hours(1), 0) << "no heating peak: 0 hours";
}

// Hourly loads: cooling 1 kBtu/h everywhere but hour 3991 (5), the peak hour
// 4000 (10), 4006 (7), 4007 (9) and a second peak at 5000 (10); heating -1 everywhere.
Zone hourlyZone() {
    Zone z;
    z.ReDimHourlyLoads(8760);
    for (int h = 0; h < 8760; ++h) {
        z.setHourlyLoads(h, 0, 1);
        z.setHourlyLoads(h, 1, -1);
    }
    z.setHourlyLoads(3991, 0, 5);
    z.setHourlyLoads(4000, 0, 10);
    z.setHourlyLoads(4006, 0, 7);
    z.setHourlyLoads(4007, 0, 9);
    z.setHourlyLoads(5000, 0, 10);
    return z;
}

TEST(LoadsDerivationTest, HourlyPeakDayAndItsBlocks) {
    Zone z = hourlyZone();
    const cvn::HourlySummary s = cvn::SummarizeHourlyLoads(z);
    EXPECT_EQ(s.peak[0], 10);
    EXPECT_EQ(s.firstHour[0], 3984) << "hour 4000 is hour 16 of the day starting at 3984";
    EXPECT_EQ(s.peak[1], 0);
    EXPECT_EQ(s.firstHour[1], 0);

    cvn::SetBlockGainsFromHourly(z, 0, s.firstHour[0]);
    EXPECT_EQ(z.gains(0, 0), 5);  // hours 3991..3994: hour 7 of the day counts in block 0
    EXPECT_EQ(z.gains(1, 0), 1);  // hours 3995..3998
    EXPECT_EQ(z.gains(2, 0), 10); // hours 3999..4002 hold the peak
    EXPECT_EQ(z.gains(3, 0), 7);  // hours 3984..3991 and 4003..4006; hour 4007 (23) is in no block
    cvn::SetBlockGainsFromHourly(z, 1, s.firstHour[1]);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(z.gains(b, 1), 0) << "a day of negative loads gives 0";
}

TEST(LoadsDerivationTest, HourlyCompletion) {
    Zone z = hourlyZone();
    cvn::completeFromHourlyLoads(z);
    // June (hours 3624..4343) holds 720 h of 1 plus 4 + 9 + 6 + 8; July holds 744 plus 9.
    EXPECT_DOUBLE_EQ(z.totalLoads(5, 0), 747);
    EXPECT_DOUBLE_EQ(z.peakLoads(5, 0), 10000);
    EXPECT_DOUBLE_EQ(z.totalLoads(6, 0), 753);
    EXPECT_DOUBLE_EQ(z.peakLoads(0, 0), 1000);
    EXPECT_DOUBLE_EQ(z.hours(0), 879.6); // (8760 + 36) / 10
    EXPECT_EQ(z.days(), 7);
    EXPECT_DOUBLE_EQ(z.totalLoads(1, 1), -672);
    EXPECT_EQ(z.peakLoads(1, 1), 0);
    EXPECT_EQ(z.hours(1), 0);
    EXPECT_DOUBLE_EQ(cvn::GetImportedAnnualTotal(0), 8796);
    EXPECT_DOUBLE_EQ(cvn::GetImportedMonthlyPeak(5, 0), 10) << "the buffers hold kBtu/h";
}

TEST(LoadsDerivationTest, HourlyHoursAreLimitedToTheYear) {
    Zone z;
    z.ReDimHourlyLoads(8760);
    for (int h = 0; h < 8760; ++h)
        z.setHourlyLoads(h, 0, 2);
    cvn::completeFromHourlyLoads(z);
    EXPECT_EQ(z.hours(0), 8760);
    EXPECT_EQ(z.gains(0, 0), 2); // first day of the year: every load is the peak
}

TEST(LoadsDerivationTest, TraneBuffers) {
    const double hours[2] = {2000, 0};
    cvn::storeTraneBuffers(workedTrane(), hours);
    EXPECT_EQ(cvn::GetImportedMonthlyPeak(0, 0), 120000) << "Btu/h as in the file";
    EXPECT_EQ(cvn::GetImportedMonthlyTotal(0, 0), 44640);
    EXPECT_EQ(cvn::GetImportedAnnualTotal(0), 240000);
    EXPECT_EQ(cvn::GetImportedAnnualPeak(0), 120000);
    EXPECT_EQ(cvn::GetImportedEquivalentHours(0), 2000);
    EXPECT_DOUBLE_EQ(cvn::traneEquivalentHours(workedTrane(), 0), 2000);
    EXPECT_EQ(cvn::traneEquivalentHours(workedTrane(), 1), 0);
}

} // namespace
