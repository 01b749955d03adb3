// The zone and pump rows of the zone report database: conversions and
// patterns in both unit systems, custom pumps and zone titles.
#include "reports/core/ZoneReportTables.h"
#include "reports/tests/ReportFixtures.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

// Looks a column up by name with a linear scan, and the first match wins. A missing column is a
// non-fatal failure that returns an invalid QVariant, so the calling test runs on and its other
// columns are still checked.
QVariant value(const ReportValues& row, const QString& column) {
    for (const auto& [name, v] : row)
        if (name == column) return v;
    ADD_FAILURE() << "no column " << column.toStdString();
    return {};
}

// One zone whose pump has the given type and values in both modes.
std::shared_ptr<Zone> zoneWith(int pumpType, double cop, double loadFlow, int nominalFlow) {
    // The numbers set below are in inch-pound units, whichever unit system the window under test
    // uses; the expected texts of metric cases come from converting them.
    auto zone = makeZone(QStringLiteral("Office"));
    MiniPump& p = *zone->pump();
    // The type settles how loadFlow and nominalFlow are read: 0 is water to air, with flows in
    // cfm, and 1 is water to water, with flows in gpm. Both the type and the nominal flow are
    // narrowed to 16 bits, so callers must pass values up to 32767.
    p.pumpType = int16_t(pumpType);
    p.name = QStringLiteral("GT-036");
    p.mfgName = QStringLiteral("Acme");
    p.seriesName = QStringLiteral("GT");
    p.number = 2;
    p.nominalFlow = int16_t(nominalFlow);
    for (int m = 0; m < 2; ++m) {
        p.efficiency[m] = cop;
        // The third decimal makes rounding visible: 1.234 must print as 1.23 in both unit systems.
        p.watts[m] = 1.234;
        p.plf[m] = 0.5;
        p.capacity[m] = 12.0;
        p.flowRate[m] = 10.0;
        p.elt[m] = 80.0;
        p.elf[m] = loadFlow;
    }
    zone->setHours(0, 1234.56);
    zone->setHours(1, 987.0);
    zone->setDays(5.0);
    // Cooling (0) and heating (1) loads differ, so a row that swapped the two modes would not
    // match.
    for (int b = 0; b < 4; ++b) {
        zone->setGains(b, 0, 12.0);
        zone->setGains(b, 1, 20.0);
    }
    return zone;
}

} // namespace

// Runs a table of single-column checks, most of them in pairs that differ only in the unit system.
// The cooling COP is the odd one out: 4.0 prints as 13.6 with metric 0 but 4.0 with metric 1,
// while the heating COP stays 4.0 in both.
TEST(ZoneReportTables, ValuesAreConvertedAndFormattedForTheWindowsUnits) {
    // Expected texts worked out by hand: 4.0 x 3.412 = 13.648; 1000 cfm x
    // 0.4719474 = 471.95 L/s; 10 gpm x 3.785412 = 37.854 L/min; (80 - 32) x 5/9
    // = 26.667 C; 12 kBtu/h x 0.2931 = 3.517 kW; 20 x 0.2931 = 5.862.
    struct Case {
        int metric;
        int pumpType;
        double loadFlow;
        int nominalFlow;
        const char* column;
        // A QVariant because the columns are mixed: measured values are expected as formatted
        // texts, unit number and pump type as plain integers.
        QVariant expected;
    };
    // Decimals depend on column and pump type as well as on units. For 10 gpm, or 37.854 L/min,
    // the load flow of a water to water pump prints 37.9 but its nominal flow 38; the load flow of
    // a water to air pump has no decimals, 472.
    const Case cases[] = {
        {0, 0, 1000, 1000, "COP Cool", QStringLiteral("13.6")},
        {1, 0, 1000, 1000, "COP Cool", QStringLiteral("4.0")},
        {0, 0, 1000, 1000, "COP Heat", QStringLiteral("4.0")},
        {1, 0, 1000, 1000, "COP Heat", QStringLiteral("4.0")},
        {0, 0, 1000, 1000, "LoadFlow Cool", QStringLiteral("1000")},
        {1, 0, 1000, 1000, "LoadFlow Cool", QStringLiteral("472")},
        {1, 0, 1000, 1000, "NominalFlow", QStringLiteral("472")},
        {0, 1, 10, 10, "LoadFlow Heat", QStringLiteral("10.0")},
        {1, 1, 10, 10, "LoadFlow Heat", QStringLiteral("37.9")},
        {0, 1, 10, 10, "NominalFlow", QStringLiteral("10")},
        {1, 1, 10, 10, "NominalFlow", QStringLiteral("38")},
        {0, 0, 1000, 1000, "LoadTemp Cool", QStringLiteral("80.0")},
        {1, 0, 1000, 1000, "LoadTemp Cool", QStringLiteral("26.7")},
        {0, 0, 1000, 1000, "Capacity Heat", QStringLiteral("12.0")},
        {1, 0, 1000, 1000, "Capacity Heat", QStringLiteral("3.5")},
        {0, 0, 1000, 1000, "Watts Cool", QStringLiteral("1.23")},
        {1, 0, 1000, 1000, "Watts Heat", QStringLiteral("1.23")},
        {1, 0, 1000, 1000, "PLF Cool", QStringLiteral("0.50")},
        {0, 0, 1000, 1000, "FlowRate Cool", QStringLiteral("10.0")},
        {1, 0, 1000, 1000, "FlowRate Cool", QStringLiteral("37.9")},
        {0, 0, 1000, 1000, "PumpTypeLabel", QStringLiteral("Water to Air")},
        {0, 1, 10, 10, "PumpTypeLabel", QStringLiteral("Water to Water")},
        {0, 0, 1000, 1000, "UnitNumber", 2},
        {0, 0, 1000, 1000, "PumpType", 0},
    };
    for (const Case& c : cases) {
        // A fresh window per case keeps one case's units and zones out of the next.
        FakeZoneManager window;
        window.metric = c.metric;
        window.zones = {zoneWith(c.pumpType, 4.0, c.loadFlow, c.nominalFlow)};
        const ZoneReportRows rows = zoneReportRows(window);
        // Must be an ASSERT: pumps[0] below would read past the end of an empty list. A failure
        // here ends the whole test, leaving later cases unrun.
        ASSERT_EQ(rows.pumps.size(), 1u);
        EXPECT_EQ(value(rows.pumps[0], QLatin1String(c.column)), c.expected)
            << c.column << " metric " << c.metric << " type " << c.pumpType;
    }
}

// Loads are converted and rounded to text, so 20.0 becomes 5.9 with metric 1. Hours are expected
// as unrounded doubles in either system, while days per week are text with one decimal.
TEST(ZoneReportTables, ZoneRowsCarryLoadsHoursAndDays) {
    struct Case {
        int metric;
        const char* column;
        QVariant expected;
    };
    const Case cases[] = {
        {0, "Loads 0 Cool", QStringLiteral("12.0")},
        {1, "Loads 0 Cool", QStringLiteral("3.5")},
        {0, "Loads 3 Heat", QStringLiteral("20.0")},
        {1, "Loads 3 Heat", QStringLiteral("5.9")},
        {0, "Cooling Hours", 1234.56},
        {1, "Cooling Hours", 1234.56},
        {1, "Heating Hours", 987.0},
        {0, "Days per Week", QStringLiteral("5.0")},
        {0, "Zone ID", 1},
        {0, "Project ID", 1},
        {0, "Name", QStringLiteral("Zone 1")},
    };
    for (const Case& c : cases) {
        FakeZoneManager window;
        window.metric = c.metric;
        window.zones = {zoneWith(0, 4.0, 1000, 1000)};
        const ZoneReportRows rows = zoneReportRows(window);
        ASSERT_EQ(rows.zones.size(), 1u);
        EXPECT_EQ(value(rows.zones[0], QLatin1String(c.column)), c.expected)
            << c.column << " metric " << c.metric;
    }
}

// A blank here is a single space, not an empty string, so a change that returned empty text would
// fail.
TEST(ZoneReportTables, CustomPumpsAndEmptyNamesPrintBlanks) {
    FakeZoneManager window;
    auto custom = zoneWith(1, 3.0, 10, 10);
    // Set after zoneWith has filled in "Acme" and "GT", which shows that the custom mark overrides
    // stored names. The type label goes blank too, yet the numeric PumpType keeps its 1.
    custom->pump()->customPump = 1;
    auto unnamed = makeZone(QString());
    window.zones = {custom, unnamed};
    // Names pair with zones by position, so the empty second name belongs to the unnamed zone.
    window.zoneNames = {QStringLiteral("Zone 1"), QString()};
    const ZoneReportRows rows = zoneReportRows(window);
    ASSERT_EQ(rows.pumps.size(), 2u);
    EXPECT_EQ(value(rows.pumps[0], QStringLiteral("Manufacturer")), QStringLiteral("Custom Pump"));
    EXPECT_EQ(value(rows.pumps[0], QStringLiteral("Series")), QStringLiteral(" "));
    EXPECT_EQ(value(rows.pumps[0], QStringLiteral("PumpTypeLabel")), QStringLiteral(" "));
    EXPECT_EQ(value(rows.pumps[0], QStringLiteral("PumpType")), 1);
    EXPECT_EQ(value(rows.pumps[1], QStringLiteral("Name")), QStringLiteral(" "));
    EXPECT_EQ(value(rows.pumps[1], QStringLiteral("Manufacturer")), QStringLiteral(" "));
    EXPECT_EQ(value(rows.zones[1], QStringLiteral("Title")), QStringLiteral(" "));
    EXPECT_EQ(value(rows.zones[1], QStringLiteral("Name")), QStringLiteral(" "));
    // Zone IDs count from 1 by position and do not depend on the zone having a name.
    EXPECT_EQ(value(rows.zones[1], QStringLiteral("Zone ID")), 2);
}

TEST(ZoneReportTables, ALongTitleIsShortenedToFiftyCharacters) {
    const QString fifty(50, QLatin1Char('a'));
    // The leading "b" shows which end is cut: the expected title is "b" and 49 times "a", whereas
    // dropping the first character would leave 50 times "a". The 50-character title beside it must
    // come through whole.
    const QString fiftyOne = QStringLiteral("b") + fifty;
    FakeZoneManager window;
    window.zones = {makeZone(fifty), makeZone(fiftyOne)};
    const ZoneReportRows rows = zoneReportRows(window);
    EXPECT_EQ(value(rows.zones[0], QStringLiteral("Title")), fifty);
    EXPECT_EQ(value(rows.zones[1], QStringLiteral("Title")), fiftyOne.left(50));
}
