// The zone summary: peak load period, peak demand, total capacity, overall
// COP and the fixed-width zone lines, checked against hand-worked values.
#include "loads/core/ZoneManageSummary.h"

#include "loads/core/Zone.h"

#include <gtest/gtest.h>

#include <array>

using namespace cvn;

using cvn::Zone;
using cvn::ZoneRefs;
using cvn::ZoneSummaryValues;

namespace {

using Blocks = std::array<double, 4>;

struct PumpMode {
    double capacity, watts, efficiency, plf;
};

std::shared_ptr<Zone> zone(const char* pumpName, int units, Blocks cooling, PumpMode c,
                           Blocks heating = {0, 0, 0, 0}, PumpMode h = {0, 0, 0, 0}) {
    auto z = cvn::newZoneWithPump();
    cvn::MiniPump& p = *z->pump();
    p.name = QString::fromLatin1(pumpName);
    p.number = static_cast<int16_t>(units);
    const PumpMode modes[2] = {c, h};
    for (int m = 0; m < 2; ++m) {
        for (int b = 0; b < 4; ++b)
            z->setGains(b, m, m == 0 ? cooling[b] : heating[b]);
        p.capacity[m] = modes[m].capacity;
        p.watts[m] = modes[m].watts;
        p.efficiency[m] = modes[m].efficiency;
        p.plf[m] = modes[m].plf;
    }
    return z;
}

std::shared_ptr<Zone> office() {
    return zone("NV-036", 2, {10, 20.5, 15, 5}, {48.25, 3.5, 4.0, 0.85}, {30, 0, 0, 12},
                {40, 3.2, 3.75, 0.75});
}

TEST(ZoneManageSummaryTest, ZoneLinesAreFixedWidthColumns) {
    struct Case {
        const char* what;
        std::shared_ptr<Zone> z;
        int position, mode;
        bool metric;
        const char* line;
    };
    const Case cases[] = {
        // Cooling in English units: the efficiency column is the EER, 4.0 x 3.412 = 13.648.
        {"cooling", office(), 1, 0, false, "1  NV-036   2  10.0  20.5  15.0   5.0   48.3  3.5  13.6 .85"},
        // Heating keeps the COP.
        {"heating", office(), 1, 1, false, "1  NV-036   2  30.0   0.0   0.0  12.0   40.0  3.2   3.8 .75"},
        // Metric: loads and capacity in kW (x 0.2931), power and COP unchanged.
        {"metric", office(), 1, 0, true, "1  NV-036   2   2.9   6.0   4.4   1.5   14.1  3.5   4.0 .85"},
        // A name longer than its column is cut; two-digit positions and units fill theirs.
        {"long name", zone("BRIGHTWATER-120", 10, {0, 0, 0, 0}, {0, 0, 0, 1}), 12, 0, false,
         "12 BRIGHTWA10   0.0   0.0   0.0   0.0    0.0  0.0   0.01.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString line = cvn::summaryLine(c.position, *c.z, c.mode, c.metric);
        EXPECT_EQ(line, QString::fromLatin1(c.line));
        EXPECT_EQ(line.size(), 59);
    }
}

TEST(ZoneManageSummaryTest, BuildingTotalsOfTwoZones) {
    // Cooling block sums (15, 45.5, 45, 5): the peak lies noon - 4 p.m. (block 1).
    // Demand: 3.5 x 20.5 / 48.25 + 3 x 25 / 36; capacity 84.25; COP 84.25 / 3.412 / 6.5.
    // Heating sums (30, 0, 20, 22): peak 8 a.m. - noon; the second zone's pump has no
    // heating capacity and adds neither demand nor capacity.
    const ZoneRefs zones = {office(),
                            zone("B", 1, {5, 25, 30, 0}, {36, 3, 3.5, 0.7}, {0, 0, 20, 10}, {0, 1, 0, 0})};
    const ZoneSummaryValues v = cvn::summarizeZones(zones);
    EXPECT_EQ(v.peakLoadPeriod[0], 1);
    EXPECT_DOUBLE_EQ(v.peakLoad[0], 45.5);
    EXPECT_NEAR(v.peakDemand[0], 3.5 * 20.5 / 48.25 + 3.0 * 25 / 36, 1e-12);
    EXPECT_DOUBLE_EQ(v.totalCapacity[0], 84.25);
    EXPECT_NEAR(v.summaryCOP[0], 84.25 / 3.412 / 6.5, 1e-12);
    EXPECT_EQ(v.peakLoadPeriod[1], 0);
    EXPECT_DOUBLE_EQ(v.peakLoad[1], 30);
    EXPECT_NEAR(v.peakDemand[1], 3.2 * 30 / 40, 1e-12);
    EXPECT_DOUBLE_EQ(v.totalCapacity[1], 40);
    EXPECT_NEAR(v.summaryCOP[1], 40 / 3.412 / 4.2, 1e-12);

    // The labels: English cooling COP as EER (84.25 / 6.5 = 12.96); metric capacities in kW.
    const cvn::SummaryValueTexts en = cvn::summaryValueTexts(v, 0, false);
    EXPECT_EQ(en.peakLoad, QStringLiteral("45.5"));
    EXPECT_EQ(en.peakDemand, QStringLiteral("3.6"));
    EXPECT_EQ(en.totalCapacity, QStringLiteral("84.3"));
    EXPECT_EQ(en.cop, QStringLiteral("13.0"));
    const cvn::SummaryValueTexts si = cvn::summaryValueTexts(v, 0, true);
    EXPECT_EQ(si.peakLoad, QStringLiteral("13.3"));      // 45.5 x 0.2931 = 13.336
    EXPECT_EQ(si.totalCapacity, QStringLiteral("24.7")); // 84.25 x 0.2931 = 24.694
    EXPECT_EQ(si.cop, QStringLiteral("3.8"));
    EXPECT_EQ(cvn::summaryValueTexts(v, 1, false).cop, QStringLiteral("2.8")); // 40 / 3.412 / 4.2 = 2.79
}

TEST(ZoneManageSummaryTest, PeakPeriodDemandAndCopEdges) {
    struct Case {
        const char* what;
        ZoneRefs zones;
        int previousPeriod;
        int period;
        double peakLoad, demand, cop;
    };
    const Case cases[] = {
        // Equal largest sums: the earlier block.
        {"tie", {zone("A", 1, {10, 10, 5, 0}, {20, 2, 3, 0.5})}, 3, 0, 10, 1, 20 / 3.412 / 2},
        // No loads: period as before, nothing else.
        {"no loads", {zone("A", 1, {0, 0, 0, 0}, {20, 2, 3, 0})}, 2, 2, 0, 0, 20 / 3.412 / 2},
        // A load half the capacity: the units run half the time, at half their power.
        {"half load", {zone("A", 1, {0, 10, 0, 0}, {20, 2, 3, 0.5})}, 0, 1, 10, 1, 20 / 3.412 / 2},
        // A load twice the capacity: the units carry their capacity and draw
        // their own power, not twice it (the shortfall is the load beyond them).
        {"overloaded", {zone("A", 1, {0, 40, 0, 0}, {20, 2, 3, 2})}, 0, 1, 40, 2, 20 / 3.412 / 2},
        // Ten times: still the units' own power.
        {"ten times", {zone("A", 6, {0, 1200, 0, 0}, {120, 9, 3, 10})}, 0, 1, 1200, 9, 120 / 3.412 / 9},
        // No capacity and no power: no demand, COP 0.
        {"no pump", {zone("A", 1, {0, 40, 0, 0}, {0, 0, 0, 0})}, 0, 1, 40, 0, 0},
        {"no zones", {}, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoneSummaryValues before;
        before.peakLoadPeriod[0] = c.previousPeriod;
        const ZoneSummaryValues v = cvn::summarizeZones(c.zones, before);
        EXPECT_EQ(v.peakLoadPeriod[0], c.period);
        EXPECT_DOUBLE_EQ(v.peakLoad[0], c.peakLoad);
        EXPECT_NEAR(v.peakDemand[0], c.demand, 1e-12);
        EXPECT_NEAR(v.summaryCOP[0], c.cop, 1e-12);
    }
}

} // namespace
