/*
 * Checks the bounds, storage and pump ownership of Zone through its public accessors. Index
 * failures are observed through errorOf, which gives 0 when the call succeeds and a number when it
 * fails: 9 for an index outside an array, 6 for a size too large for the hour index. Bounds are
 * inclusive and start at 0. Fixed arrays are readable at once, while hourly arrays need a ReDim
 * call first.
 */
#include "loads/core/Zone.h"
#include "loads/tests/LoadsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cvn;

using cvn::Zone;
using cvn::test::errorOf;

namespace {

struct Access {
    const char* what;
    std::function<double(const Zone&)> read;
    int error; // 0: accepted and reads 0
};

TEST(ZoneTest, FixedArraysAcceptTheirDeclaredBoundsOnly) {
    const Access cases[] = {
        {"gains(4, 2)", [](const Zone& z) { return z.gains(4, 2); }, 0},
        {"totalLoads(12, 1)", [](const Zone& z) { return z.totalLoads(12, 1); }, 0},
        {"hours(2)", [](const Zone& z) { return z.hours(2); }, 0},
        {"origGains(4, 2)", [](const Zone& z) { return z.origGains(4, 2); }, 0},
        {"origHours(2)", [](const Zone& z) { return z.origHours(2); }, 0},
        {"peakLoads(12, 1)", [](const Zone& z) { return z.peakLoads(12, 1); }, 0},
        {"gains(5, 0)", [](const Zone& z) { return z.gains(5, 0); }, 9},
        {"gains(0, -1)", [](const Zone& z) { return z.gains(0, -1); }, 9},
        {"totalLoads(13, 0)", [](const Zone& z) { return z.totalLoads(13, 0); }, 9},
        {"totalLoads(0, 2)", [](const Zone& z) { return z.totalLoads(0, 2); }, 9},
        {"hoursAtPeak(2)", [](const Zone& z) { return z.hoursAtPeak(2); }, 9},
        {"hours(-1)", [](const Zone& z) { return z.hours(-1); }, 9},
        {"hourlyLoads(0, 0) unsized", [](const Zone& z) { return z.hourlyLoads(0, 0); }, 9},
        {"origHourlyLoads(0, 0) unsized", [](const Zone& z) { return z.origHourlyLoads(0, 0); }, 9},
    };
    // Neither hourly array is sized on this zone, so even index (0, 0) must fail in the last two
    // cases.
    const Zone z;
    for (const Access& c : cases) {
        // Starts at -1 so that a read which assigns nothing cannot pass the zero check below.
        double v = -1;
        EXPECT_EQ(errorOf([&] { v = c.read(z); }), c.error) << c.what;
        if (c.error == 0) {
            EXPECT_EQ(v, 0.0) << c.what;
        }
    }
}

TEST(ZoneTest, FailedStoreChangesNothing) {
    Zone z;
    z.setGains(0, 0, 5);
    EXPECT_EQ(errorOf([&] { z.setGains(5, 0, 7); }), 9);
    EXPECT_EQ(errorOf([&] { z.setHoursAtPeak(2, 7); }), 9);
    // Rereading the neighbours shows that a rejected index was not clamped or wrapped onto a valid
    // element.
    EXPECT_EQ(z.gains(0, 0), 5);
    EXPECT_EQ(z.hoursAtPeak(0), 0);
    EXPECT_EQ(z.hoursAtPeak(1), 0);
}

TEST(ZoneTest, HourlyArraysAreSizedAndDroppedByReDim) {
    Zone z;
    // The argument is the highest hour, not a count: 8760 is valid and 8761 fails.
    z.ReDimHourlyLoads(8760);
    EXPECT_EQ(z.hourlyLoads(0, 0), 0);
    EXPECT_EQ(errorOf([&] { z.setHourlyLoads(8760, 1, 2.5); }), 0);
    EXPECT_EQ(z.hourlyLoads(8760, 1), 2.5);
    EXPECT_EQ(errorOf([&] { z.hourlyLoads(8761, 0); }), 9);
    EXPECT_EQ(errorOf([&] { z.hourlyLoads(0, 2); }), 9);

    z.ReDimHourlyLoads(8760);
    EXPECT_EQ(z.hourlyLoads(8760, 1), 0) << "sizing again drops what the array held";

    z.ReDimHourlyLoads(0);
    EXPECT_EQ(z.hourlyLoads(0, 1), 0) << "n = 0 leaves hour 0 in each mode";
    EXPECT_EQ(errorOf([&] { z.hourlyLoads(1, 0); }), 9);

    EXPECT_EQ(errorOf([&] { z.ReDimHourlyLoads(32768); }), 6) << "the hour index is a 16-bit integer";
    EXPECT_EQ(z.hourlyLoads(0, 1), 0) << "a failed sizing keeps the array";
    // 32767 is the largest signed 16-bit value, so this sizing succeeds where 32768 gave 6.
    z.ReDimOrigHourlyLoads(32767);
    EXPECT_EQ(z.origHourlyLoads(32767, 1), 0);
}

TEST(ZoneTest, NewZoneHasNoNamesAndNoPump) {
    const Zone z;
    EXPECT_TRUE(z.name().isEmpty());
    EXPECT_TRUE(z.title().isEmpty());
    EXPECT_EQ(z.pump(), nullptr);
    EXPECT_EQ(z.days(), 0);
    EXPECT_NE(cvn::newZoneWithPump()->pump(), nullptr);
}

TEST(ZoneTest, PumpIsSharedByReference) {
    auto pump = std::make_shared<cvn::MiniPump>();
    Zone a, b;
    a.setPump(pump);
    b.setPump(pump);
    // Written through one zone and read through the other, so a setPump that cloned the pump would
    // fail here.
    a.pump()->capacity[0] = 36;
    EXPECT_EQ(b.pump()->capacity[0], 36);
}

} // namespace
