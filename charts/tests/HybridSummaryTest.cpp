/*
 * Checks the texts of the hybrid load summary and the search for the design window that a graph or
 * summary belongs to. fillHybridSummary() turns peak and total loads into three rows of texts
 * (whole load, Geo, Hybrid), addressed by index. The lookup tests run against a directory that
 * knows captions by kind and slot, and compare how the three search functions treat letter case,
 * order and kind.
 */
#include "charts/core/HybridSummary.h"
#include "EnglishTexts.h"

#include <gtest/gtest.h>
#include <map>

using namespace cvn;

namespace {

// The C locale fixes the decimal point, so the expected texts do not depend on the machine's
// regional settings.
HybridSummaryTexts fill(const HybridLoads& loads, bool metric) {
    return fillHybridSummary(loads, metric, test::englishTexts(), QLocale::c());
}

// Design windows by (kind, slot) with their captions.
class Designs : public DesignDirectory {
public:
    std::map<std::pair<int, int>, QString> captions;
    // A window exists as soon as its key is in the map, whatever its caption.
    bool designExists(int kind, int slot) const override { return captions.count({kind, slot}) > 0; }
    QString designCaption(int kind, int slot) const override {
        // A search by find() leaves the map as it is; operator[] would not compile in this const
        // method, and elsewhere it would add an empty entry that then counts as an open window.
        const auto it = captions.find({kind, slot});
        return it == captions.end() ? QString() : it->second;
    }
    const ResultsGraphSource* resultsSource(int, int) const override { return nullptr; }
    const HybridLoadsSource* hybridSource(int, int) const override { return nullptr; }
    const ComparisonSource* comparisonSource(int) const override { return nullptr; }
};

} // namespace

TEST(HybridSummary, PeaksAndTotalsInBothUnitSystems) {
    HybridLoads loads;
    // Peaks are stored in Btu/h and totals in kBtu, so the two scale differently: 120000 / 1000 =
    // 120.0 and, divided by 3.412, 35.2 kW, while 341200 kBtu stays as it is or becomes 341200 /
    // 3.412 = 100000.0 kWh.
    loads.peak[0][0] = 120000;  // Btu/h
    loads.total[0][1] = 341200; // kBtu
    const HybridSummaryTexts english = fill(loads, false);
    const HybridSummaryTexts metric = fill(loads, true);
    EXPECT_EQ(english.rows[0].at(2), "120.0");
    EXPECT_EQ(metric.rows[0].at(2), "35.2");
    EXPECT_EQ(english.rows[0].at(9), "341200.0");
    EXPECT_EQ(metric.rows[0].at(9), "100000.0");
}

TEST(HybridSummary, PercentagesOfTheWholeLoad) {
    HybridLoads loads;
    for (int mode = 0; mode < 2; ++mode) {
        // The Geo peak equals the whole peak, so the peak share at index 6 is 100% for Geo and 0%
        // for Hybrid. The totals are split 750 to 250, which gives the shares at 13 and 7.
        loads.peak[0][mode] = loads.peak[1][mode] = 50000; // no split
        loads.total[0][mode] = 1000;
        loads.total[1][mode] = 750;
        loads.total[2][mode] = 250;
    }
    const HybridSummaryTexts t = fill(loads, false);
    EXPECT_EQ(t.rows[0].at(6), "100.0%"); // Total
    EXPECT_EQ(t.rows[1].at(6), "100.0%"); // Geo
    EXPECT_EQ(t.rows[2].at(6), "0.0%");   // Hybrid
    EXPECT_EQ(t.rows[1].at(13), "75.0%");
    EXPECT_EQ(t.rows[2].at(7), "25.0%");
}

TEST(HybridSummary, AZeroBuildingLoadGivesZeroSharesAndAWholeTotal) {
    const HybridSummaryTexts t = fill(HybridLoads(), true);
    // With a whole load of 0 the shares cannot come from a division: the first row is set to 100%
    // and the parts to 0%.
    for (int index : {6, 7, 12, 13}) {
        EXPECT_EQ(t.rows[0].at(index), "100.0%");
        EXPECT_EQ(t.rows[1].at(index), "0.0%");
        EXPECT_EQ(t.rows[2].at(index), "0.0%");
    }
    for (int index : {2, 3, 8, 9})
        EXPECT_EQ(t.rows[1].at(index), "0.0");
}

TEST(HybridSummary, HeadingsCarryTheUnitTexts) {
    const HybridSummaryTexts metric = fill(HybridLoads(), true);
    const HybridSummaryTexts english = fill(HybridLoads(), false);
    EXPECT_EQ(metric.rows[0].at(0), "Total ( kW )");
    EXPECT_EQ(metric.rows[1].at(1), "Geo (kWh)");
    EXPECT_EQ(english.rows[2].at(0), "Hybrid (kBtu/hr)");
    EXPECT_EQ(english.rows[2].at(1), "Hybrid (kBtu)");
    EXPECT_EQ(english.peaksFrame, "Peak Loads");
    EXPECT_EQ(english.totalsFrame, "Total Loads");
}

TEST(HomeLookup, LowerSlotsFirstAndBoreholeBeforeHorizontal) {
    Designs designs;
    designs.captions[{1, 2}] = "Design A";
    designs.captions[{0, 2}] = "Design A";
    // Kind 0 is a borehole window and kind 1 a horizontal one. All three share a caption, so order
    // alone decides: slot 2 comes before slot 5, and kind 0 before kind 1 in the same slot.
    designs.captions[{0, 5}] = "Design A";
    DesignHome home = findResultsGraphHome(designs, "design a"); // letter case does not count here
    EXPECT_EQ(home.kind, 0);
    EXPECT_EQ(home.slot, 2);
    bool seen = false;
    home = findHybridSummaryHome(designs, "Design A", &seen);
    EXPECT_EQ(home.kind, 0);
    EXPECT_EQ(home.slot, 2);
    EXPECT_FALSE(findHybridSummaryHome(designs, "design a", &seen).found()); // exact here
    EXPECT_TRUE(seen);
    // The horizontal window in slot 2 still bears the caption, yet the comparison search passes
    // over it and finds borehole slot 5.
    designs.captions.erase({0, 2});
    home = findComparisonHome(designs, "Design A"); // borehole windows only
    EXPECT_EQ(home.slot, 5);
    EXPECT_FALSE(findComparisonHome(designs, "design a").found());
}

TEST(HomeLookup, TheSummaryTellsWhetherAnyDesignWindowIsOpen) {
    Designs designs;
    // Starts as true so that the check below proves the search writes false when no window is
    // open, and does not merely leave the flag alone.
    bool seen = true;
    EXPECT_FALSE(findHybridSummaryHome(designs, "X", &seen).found());
    EXPECT_FALSE(seen);
    // An open window with another caption sets the flag although nothing is found, which lets a
    // caller tell "no design open" from "no such design".
    designs.captions[{1, 50}] = "Y";
    EXPECT_FALSE(findHybridSummaryHome(designs, "X", &seen).found());
    EXPECT_TRUE(seen);
}
