/*
 * Builds chart models from a made-up step source with CreateResultsGraph and checks series, axes
 * and titles without opening a window. The texts come from a lookup passed in as an argument, so a
 * test chooses the language by handing over another one. After the build, applyResultsGraphBox
 * takes the box that was clicked and the states of all eight, and adjusts the model. Boxes and
 * series are numbered in different orders, and resultsSeriesOfBox translates between them.
 */
#include "charts/core/ResultsGraph.h"
#include "EnglishTexts.h"
#include "charts/tests/StandardSources.h"

#include <gtest/gtest.h>

using namespace cvn;
using cvn::test::StepSource;

namespace {

// The braces start all eight at false, and the listed ones are switched on. Numbers must lie from
// 0 to 7, since the index is not checked.
std::array<bool, 8> onlyBoxes(std::initializer_list<int> on) {
    std::array<bool, 8> boxes{};
    for (int b : on)
        boxes[size_t(b)] = true;
    return boxes;
}

} // namespace

TEST(ResultsGraph, AMonthlyGraphPlotsSteps2ToNOfEverySeriesInTheirOrder) {
    ChartModel chart;
    StepSource source(12);
    CreateResultsGraph(chart, source, 12, 2, false, test::englishTexts());
    ASSERT_EQ(chart.seriesCount(), 8);
    // Series order: EWT, T Borewall, Tf, Exit, Min, Max, Power, Q.
    const int sourceOffset[8] = {0, 100, 200, 300, 400, 500, 600, 700};
    for (int s = 0; s < 8; ++s) {
        const ChartSeries& series = chart.series(s);
        // Steps 2 to 12 make 11 points. The x value is the step number itself, so the first point
        // lies at 2 and not at 1.
        ASSERT_EQ(series.points.size(), 11) << s;
        EXPECT_EQ(series.points.first(), QPointF(2, sourceOffset[s] + 2)) << s;
        EXPECT_EQ(series.points.last(), QPointF(12, sourceOffset[s] + 12)) << s;
        // The first six series are temperatures on axis 1; Power and Q use axis 2.
        EXPECT_EQ(series.yAxis, s < 6 ? 1 : 2) << s;
        EXPECT_EQ(series.hidden, s != 0) << s;
        EXPECT_EQ(series.width, 2);
    }
    EXPECT_EQ(chart.series(0).name, "Average EWT");
    EXPECT_EQ(chart.series(3).name, "Average Exit WT");
    EXPECT_EQ(chart.series(7).name, "Q");
    EXPECT_EQ(chart.series(6).lineStyle, 1);
    EXPECT_EQ(chart.series(1).colour, 255);
    EXPECT_EQ(chart.yAxis(2).name, "Energy");
}

TEST(ResultsGraph, TheXAxisRunsFrom0ToNIn5DivisionsAndAnHourlyGraphStartsAtStep1) {
    ChartModel chart;
    StepSource source(8760, 0);
    // With 1 as the first step nothing is left out, so there are as many points as steps.
    CreateResultsGraph(chart, source, 8760, 1, false, test::englishTexts());
    EXPECT_EQ(chart.series(0).points.size(), 8760);
    EXPECT_EQ(chart.series(0).points.first(), QPointF(1, 1));
    EXPECT_TRUE(chart.xAxis().hasScale);
    // The axis begins at 0 although the first point lies at 1.
    EXPECT_EQ(chart.xAxis().minimum, 0);
    EXPECT_EQ(chart.xAxis().maximum, 8760);
    EXPECT_EQ(chart.xAxis().divisions, 5);
}

// An axis in months ticks at whole months: 12 months in 6 divisions of 2
// months (5 gave 2.4, 4.8, 7.2, 9.6); 24 in 6 of 4; 120 (ten years) in 5 of
// 24; 13 months, which only 13 divides, fall back to 5.
TEST(ResultsGraph, TheXAxisTicksAtWholeSteps) {
    const struct {
        int32_t steps;
        int divisions;
    } cases[] = {{12, 6}, {24, 6}, {36, 6}, {120, 5}, {8760, 5}, {1, 1}, {3, 3}, {13, 5}, {14, 7}};
    // In the cases not explained above, 36 steps give 6 divisions of 6, 8760 keep 5 of 1,752, and
    // 14 take 7 of 2. With 3 steps or 1 there is one division for each step, as more would put
    // ticks between steps.
    for (const auto& c : cases) {
        ChartModel chart;
        StepSource source(c.steps);
        CreateResultsGraph(chart, source, c.steps, 2, false, test::englishTexts());
        EXPECT_EQ(chart.xAxis().divisions, c.divisions) << c.steps;
    }
}

TEST(ResultsGraph, FewerStepsThanTheFirstStepGiveSeriesWithoutPoints) {
    ChartModel chart;
    StepSource source(1);
    // The first step, 2, lies beyond the only step there is. The range is empty, and the series
    // must stay without points instead of reading a step that doesn't exist.
    CreateResultsGraph(chart, source, 1, 2, false, test::englishTexts());
    for (const ChartSeries& s : chart.series())
        EXPECT_TRUE(s.points.isEmpty());
}

TEST(ResultsGraph, OnlyEwtAndItsAxisShowAfterTheBuild) {
    ChartModel chart;
    StepSource source(24);
    CreateResultsGraph(chart, source, 24, 2, true, test::englishTexts());
    EXPECT_FALSE(chart.yAxis(1).hidden);
    EXPECT_TRUE(chart.yAxis(1).soleAxis);
    EXPECT_TRUE(chart.yAxis(2).hidden);
    // The right-hand side is set even while the axis is hidden, so it is in place once a box
    // brings the axis back.
    EXPECT_TRUE(chart.yAxis(2).rightSide);
    EXPECT_EQ(chart.yAxis(1).title.text, "Temperature (C)");
    EXPECT_EQ(chart.yAxis(2).title.text, "Energy (kWh, kW)");
}

TEST(ResultsGraph, AxisTitlesFollowTheUnitSystem) {
    ChartModel chart;
    StepSource source(12);
    CreateResultsGraph(chart, source, 12, 2, false, test::englishTexts());
    // The same build with the metric argument false; the test above has the metric titles.
    EXPECT_EQ(chart.yAxis(1).title.text, "Temperature (F)");
    EXPECT_EQ(chart.yAxis(2).title.text, "Energy (Btu/(hr*ft), kW*hr)");
}

// With the Japanese library, as with every other, the series and axes take
// the library's names.
TEST(ResultsGraph, EveryTextIsTheLibrarysInEveryLanguage) {
    // One source serves every build, since only the texts and the units vary. The chart is made
    // anew each time, so no name can be left over from the previous language.
    StepSource source(12);
    const auto english = test::englishTexts();
    for (const char* table : {"411", "C0A", "804", "412"}) {
        const auto texts = test::languageTexts(QString::fromLatin1(table));
        for (bool metric : {false, true}) {
            ChartModel chart;
            CreateResultsGraph(chart, source, 12, 2, metric, texts);
            // Listed in series order, from EWT to Q, not in the order of the boxes.
            const int seriesIds[8] = {9079, 9076, 9077, 9078, 9080, 9081, 9075, 9074};
            for (int s = 0; s < 8; ++s)
                EXPECT_EQ(chart.series(s).name, texts(seriesIds[s])) << table << " series " << s;
            EXPECT_EQ(chart.yAxis(1).title.text, texts(metric ? 9082 : 9083)) << table;
            EXPECT_EQ(chart.yAxis(2).title.text, texts(metric ? 9084 : 9085)) << table;
            EXPECT_EQ(chart.title().text, texts(16800)) << table;
            // Equality with the table alone would also hold if the table repeated the English
            // text, so the title must differ from it as well.
            EXPECT_NE(chart.title().text, english(16800)) << table;
        }
        const ResultsGraphTitles hourly = resultsGraphTitles(true, texts);
        EXPECT_EQ(hourly.graph, texts(11802)) << table;
        EXPECT_NE(hourly.graph, english(11802)) << table;
        // Only the beginning is compared here, because the axis title is put together from two
        // texts.
        EXPECT_TRUE(resultsGraphTitles(false, texts).xAxis.startsWith(texts(9094))) << table;
    }
}

TEST(ResultsGraph, TitlesOfHourlyAndMonthlyData) {
    const auto texts = test::englishTexts();
    EXPECT_EQ(resultsGraphTitles(true, texts).graph, "Hourly Data");
    EXPECT_EQ(resultsGraphTitles(true, texts).xAxis, "Time (Hours)");
    EXPECT_EQ(resultsGraphTitles(false, texts).graph, "Monthly Data");
    EXPECT_EQ(resultsGraphTitles(false, texts).xAxis,
              "Time(Months)"); // no space between the two texts
}

TEST(ResultsGraph, BoxesSwitchTheirSeriesAndTheAxesFollow) {
    // The boxes are the states after the click, and clicked is the box that changed. The four
    // flags are what each axis should then be.
    struct Case {
        std::initializer_list<int> boxes;
        int clicked;
        bool y1Shown, y1Sole, y2Shown, y2Sole;
    };
    // The third case clears the last box, EWT. The temperature axis still stays as the sole one,
    // so the chart is never left without an axis.
    const Case cases[] = {
        {{0}, 0, false, false, true, true},    // Q alone: only the energy axis
        {{0, 5}, 0, true, false, true, false}, // Q and EWT: both, no sole styling
        {{}, 5, true, true, false, false},     // nothing: temperatures axis alone
        {{2, 7}, 7, true, true, false, false}, // temperatures only
        {{1}, 1, false, false, true, true},    // power alone
    };
    for (const Case& c : cases) {
        ChartModel chart;
        StepSource source(12);
        CreateResultsGraph(chart, source, 12, 2, false, test::englishTexts());
        const auto boxes = onlyBoxes(c.boxes);
        // The array must already hold the new state of the clicked box, because the series is
        // shown or hidden by it.
        applyResultsGraphBox(chart, c.clicked, boxes);
        EXPECT_EQ(!chart.yAxis(1).hidden, c.y1Shown) << c.clicked;
        EXPECT_EQ(chart.yAxis(1).soleAxis, c.y1Sole) << c.clicked;
        EXPECT_EQ(!chart.yAxis(2).hidden, c.y2Shown) << c.clicked;
        EXPECT_EQ(chart.yAxis(2).soleAxis, c.y2Sole) << c.clicked;
        // The box number has to be translated first: box 0 is Q, which is series 7.
        EXPECT_EQ(chart.series(resultsSeriesOfBox(c.clicked)).hidden, !boxes[size_t(c.clicked)]);
    }
}

TEST(ResultsGraph, EachBoxSwitchesItsOwnSeries) {
    // box: 0 Q, 1 Power, 2 T Borewall, 3 Tf, 4 Exit, 5 EWT, 6 Min, 7 Max.
    const int expected[8] = {7, 6, 1, 2, 3, 0, 4, 5};
    // Each series number from 0 to 7 occurs once in the expected list, so no two boxes share a
    // series. EWT is box 5 but series 0.
    for (int box = 0; box < 8; ++box)
        EXPECT_EQ(resultsSeriesOfBox(box), expected[box]);
}
