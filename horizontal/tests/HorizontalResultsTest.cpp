#include "horizontal/core/HorizontalResults.h"

#include "HorizontalFixture.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::standardDesign;

namespace {

HorizontalDesign calculated() {
    HorizontalDesign d = standardDesign();
    d.inletTemp = {85, 40};
    d.outletTemp = {95, 33};
    d.requiredLength = {2400, 1600};
    d.totalPipeLengthPerMode = {2400, 1600};
    d.trenchNumber = 4;
    d.pipeNumber = 2;
    d.heatPumpCOP = {4.0, 3.5};
    d.systemCOP = {3.0, 3.2};
    d.installedCapacity = {72, 54};
    d.peakLoad = {59, 39};
    d.peakPower = {4.5, 3.3};
    d.systemFlow = {14.75, 9.75};
    d.temperaturePenalty = {-1.5, 1.5};
    d.extraKW = {0.5, 0, 0.25, 0.3, 0, 0.2, 0};
    takeRunResults(d);
    return d;
}

// The same design as a run of it would leave it after a change.
HorizontalDesign rerun(HorizontalDesign d) {
    takeRunResults(d);
    return d;
}

} // namespace

TEST(HorizontalResults, ValuesInBothUnitSystems) {
    const HorizontalDesign d = calculated();
    const ResultsPanelTexts us = resultsPanelTexts(d, false, cvn::hz::test::englishText);
    const ResultsPanelTexts si = resultsPanelTexts(d, true, cvn::hz::test::englishText);
    struct Row {
        const char* what;
        QString shown, expected;
    } rows[] = {
        {"total trench length = required / pipes", us.mode[0].totalLength, "1200.0"},
        {"in metres", si.mode[0].totalLength, "365.8"},
        {"single trench length", us.mode[1].trenchLength, "200.0"},
        {"total pipe length", us.mode[0].totalPipeLength, "2400.0"},
        {"pipe per trench", us.mode[0].pipeLengthPerTrench, "600.0"},
        {"inlet", us.mode[0].unitInlet, "85.0"},
        {"inlet in C", si.mode[0].unitInlet, "29.4"},
        {"cooling COP as EER (4 x 3.412)", us.mode[0].pumpCOP, "13.6"},
        {"cooling COP in metric", si.mode[0].pumpCOP, "4.0"},
        {"heating COP in both", si.mode[1].pumpCOP, "3.5"},
        {"peak load in kW", si.mode[0].peakLoad, "17.3"},
        {"flow in L/min", si.mode[0].flowRate, "55.8"},
        {"a negative penalty warms the ground", us.mode[0].soilTempChange, "+1.5"},
        {"a positive penalty cools it", us.mode[1].soilTempChange, "-1.5"},
        {"in C", si.mode[1].soilTempChange, "-0.8"},
        {"demand without the tower", us.mode[0].peakDemand, "5.3"},
        {"trench number", us.mode[0].trenchNumber, "4"},
        {"load balance label", us.loadBalance[0], "0%"},
        {"hybrid off", us.percentPeakHybrid[0], "0%"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.shown, r.expected) << r.what;
    EXPECT_EQ(us.totalLengthCaption, "Total Trench Length (ft):");
    EXPECT_EQ(si.totalLengthCaption, "Total Trench Length (m):");
    EXPECT_EQ(us.hybridFrameCaption, "Optional Hybrid System:  Off");
    // The lowest range itself, not rounded: 10 F is 10 / 1.8 = 5.556 C.
    EXPECT_DOUBLE_EQ(us.coolingRangeMinimum, 10.0);
    EXPECT_NEAR(si.coolingRangeMinimum, 5.5556, 1e-4);
}

TEST(HorizontalResults, LoadBalanceAndHybridPanel) {
    HorizontalDesign d = calculated();
    d.hybridPeakPercent = {25, 0};
    d.hybridOn = true;
    d.percentPeakHybrid = {12.5, 0};
    d.percentTotalHybrid = {10.5, 0};
    const ResultsPanelTexts t = resultsPanelTexts(rerun(d), false, cvn::hz::test::englishText);
    EXPECT_EQ(t.loadBalance[0], "25%");
    EXPECT_EQ(t.mode[0].peakDemand, "5.8"); // the tower's pump and fan now count in cooling
    EXPECT_EQ(t.mode[1].peakDemand, "4.1");
    EXPECT_EQ(t.hybridFrameCaption, "Optional Hybrid System:  On");
    EXPECT_EQ(t.percentPeakHybrid[0], "12.5%");
    EXPECT_EQ(t.percentTotalHybrid[0], "10%"); // halves to even
}

TEST(HorizontalResults, FixedFieldAndEmptyCounts) {
    HorizontalDesign d = calculated();
    d.fixedLengthModeOn = true;
    d.fixedAreaDimensions = {80, 300};
    ResultsPanelTexts t = resultsPanelTexts(rerun(d), false, cvn::hz::test::englishText);
    EXPECT_EQ(t.totalLengthCaption, "Total Area (ft^2):");
    EXPECT_EQ(t.mode[0].totalLength, "24000.0");
    EXPECT_EQ(t.mode[1].totalLength, "24000.0");
    EXPECT_EQ(t.mode[0].trenchLength, "300.0");
    t = resultsPanelTexts(rerun(d), true, cvn::hz::test::englishText);
    EXPECT_EQ(t.mode[0].totalLength, "2229.7"); // 24.384 m x 91.44 m

    d.trenchNumber = 0;
    t = resultsPanelTexts(rerun(d), false, cvn::hz::test::englishText);
    EXPECT_EQ(t.mode[0].trenchLength, "0.0");
    EXPECT_EQ(t.mode[0].pipeLengthPerTrench, "0.0");
    d.fixedLengthModeOn = false;
    t = resultsPanelTexts(rerun(d), false, cvn::hz::test::englishText);
    EXPECT_EQ(t.mode[0].trenchLength, "0.0");
    EXPECT_EQ(t.mode[0].pipeLengthPerTrench, "0");

    d.energySlabModeOn = true;
    d.energySlabPipeLines = 0;
    t = resultsPanelTexts(rerun(d), false, cvn::hz::test::englishText);
    EXPECT_EQ(t.mode[0].totalLength, "0.0");
    EXPECT_EQ(t.mode[0].trenchLength, "0");
    d.energySlabPipeLines = 6;
    d.fixedAreaDimensions[0] = 100;
    t = resultsPanelTexts(rerun(d), false, cvn::hz::test::englishText);
    EXPECT_EQ(t.mode[0].totalLength, "40000.0"); // 2400 / 6 lines x 100 ft wide
    EXPECT_EQ(t.mode[0].trenchLength, "400.0");
    EXPECT_EQ(t.mode[0].trenchNumber, "6");
}

TEST(HorizontalResults, TheRecordIsWhatShowsNotTheWorkingValues) {
    // No completed run: no numbers, whatever the working values hold.
    HorizontalDesign none = standardDesign();
    none.requiredLength = {2400, 1600};
    none.peakLoad = {59, 39};
    ResultsPanelTexts t = resultsPanelTexts(none, false, cvn::hz::test::englishText);
    for (int m = 0; m < 2; ++m) {
        EXPECT_TRUE(t.mode[m].totalLength.isEmpty());
        EXPECT_TRUE(t.mode[m].peakLoad.isEmpty());
        EXPECT_TRUE(t.mode[m].totalCapacity.isEmpty());
    }
    // A stale record shows the run's numbers for the layout the run sized,
    // not the working values or the layout changed since.
    HorizontalDesign d = calculated();
    d.requiredLength = {1, 1};
    d.peakLoad = {0, 0};
    d.pipeNumber = 4;
    t = resultsPanelTexts(d, false, cvn::hz::test::englishText);
    EXPECT_EQ(t.mode[0].totalLength, "1200.0"); // 2400 ft of pipe in trenches of 2 pipes
    EXPECT_EQ(t.mode[0].peakLoad, "59.0");
    EXPECT_EQ(t.mode[0].totalCapacity, "72.0");
}
