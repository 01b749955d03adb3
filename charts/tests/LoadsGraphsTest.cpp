/*
 * Checks the monthly loads graph and the hybrid graph: unit conversion, series order, axes, texts
 * and the effect of ticking boxes. BlockLoads supplies loads by month (0 to 11) and mode (0
 * cooling, 1 heating), and the builders turn them into twelve points per series at x = 1 to 12.
 * Totals belong to the first value axis and peaks to the second. The box functions change a chart
 * that is already built, so the tests create the graph before they apply a box.
 */
#include "charts/core/LoadsGraphs.h"
#include "EnglishTexts.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace cvn;

namespace {

// January holds the Parts' worked loads; every other month m holds m; month 12
// must never be read.
class BlockLoads : public LoadsGraphSource {
public:
    // Outside January cooling, the value spells out its month and mode: December heating is 11 *
    // 1000 + 1 = 11001, plotted as 11.001.
    double TotalLoadsGraph(int month, int mode) const override {
        check(month);
        return month == 0 && mode == 0 ? 34120.0 : month * 1000.0 + mode;
    }
    double PeakLoadsGraph(int month, int mode) const override {
        check(month);
        return month == 0 && mode == 0 ? 341200.0 : month * 1000.0 + mode;
    }
    // Series 1 is the ground share and series 2 the supplemental one. The value is 1000 times that
    // of outputPeakArray() except in January, so supplemental heating is 21000 here and 21 there,
    // and both are drawn as 21.
    double outputTotalArray(int series, int month, int mode) const override {
        check(month);
        return month == 0 && series == 1 && mode == 0 ? 34120.0 : 1000.0 * (10 * series + mode);
    }
    double outputPeakArray(int series, int month, int mode) const override {
        check(month);
        return month == 0 && series == 1 && mode == 0 ? 341.2 : 10 * series + mode;
    }
    int topTwips() const override { return 0; }
    int heightTwips() const override { return 0; }

private:
    // A month outside 0 to 11 throws, and GoogleTest reports an exception that leaves a test body
    // as a failure. A builder that counts months from 1 is caught this way.
    static void check(int month) {
        if (month < 0 || month > 11) throw std::out_of_range("month");
    }
};

} // namespace

TEST(LoadsGraph, TotalsArePlottedInThousandsAndPeaksInKbtuPerHourOrKw) {
    BlockLoads block;
    for (bool metric : {false, true}) {
        ChartModel chart;
        CreateLoadsGraph(chart, &block, metric, test::englishTexts());
        ASSERT_EQ(chart.seriesCount(), 4);
        EXPECT_EQ(chart.series(0).points.first().x(), 1);
        // January cooling is 34120 kBtu, drawn in thousands as 34.12, or as 34.12 / 3.412 = 10 in
        // metric units. The peak of 341200 Btu/h becomes 341.2 kBtu/h or 100 kW. The tolerance
        // absorbs the rounding of these divisions.
        EXPECT_NEAR(chart.series(0).points.first().y(), metric ? 10.0 : 34.12, 1e-12);
        EXPECT_NEAR(chart.series(2).points.first().y(), metric ? 100.0 : 341.2, 1e-12);
        // December is month 11, plotted at 12; heating is mode 1.
        EXPECT_EQ(chart.series(1).points.last().x(), 12);
        EXPECT_NEAR(chart.series(1).points.last().y(), metric ? 11.001 / 3.412 : 11.001, 1e-12);
        for (const ChartSeries& s : chart.series())
            EXPECT_EQ(s.points.size(), 12);
    }
}

TEST(LoadsGraph, SeriesAxesNamesAndTheMonthAxis) {
    BlockLoads block;
    ChartModel chart;
    CreateLoadsGraph(chart, &block, false, test::englishTexts());
    EXPECT_EQ(chart.title().text, "Monthly Loads");
    const QStringList names = {"Total Cooling Loads", "Total Heating Loads", "Peak Cooling Loads",
                               "Peak Heating Loads"};
    const VbColour colours[4] = {kDefaultColour, 255, 0x008000, 0x800080};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(chart.series(s).name, names[s]);
        EXPECT_EQ(chart.series(s).yAxis, s < 2 ? 1 : 2);
        EXPECT_EQ(chart.series(s).colour, colours[s]);
    }
    // Running from 0 to 13 in 13 steps puts each month on a division and keeps January and
    // December clear of the two edges.
    EXPECT_EQ(chart.xAxis().minimum, 0);
    EXPECT_EQ(chart.xAxis().maximum, 13);
    EXPECT_EQ(chart.xAxis().divisions, 13);
    EXPECT_EQ(chart.yAxis(1).title.text, "Total Loads (kBtu / 1000)");
    EXPECT_EQ(chart.yAxis(2).title.text, "Peak Loads (kBtu / hr)");
    EXPECT_TRUE(chart.yAxis(2).rightSide);
}

// In every language the chart speaks the library's language: its title,
// series and axis titles are the library's texts, none the English one.
TEST(LoadsGraph, EveryTextIsTheLibrarysInEveryLanguage) {
    BlockLoads block;
    const auto english = test::englishTexts();
    for (const char* table : {"411", "C0A", "804", "412"}) {
        const auto texts = test::languageTexts(QString::fromLatin1(table));
        for (bool metric : {false, true}) {
            ChartModel chart;
            CreateLoadsGraph(chart, &block, metric, texts);
            // The order of this list must match that of the numbers below: chart title, month
            // axis, both value axes, then the four series names. The two are compared by position.
            QStringList shown = {chart.title().text, chart.xAxis().title.text, chart.yAxis(1).title.text,
                                 chart.yAxis(2).title.text};
            for (const ChartSeries& s : chart.series())
                shown << s.name;
            // Just the value axis titles depend on the unit system; the other numbers are the same
            // for both.
            const int ids[] = {9067, 9094, metric ? 6598 : 6600, metric ? 6599 : 6601, 6594, 6595,
                               6596, 6597};
            ASSERT_EQ(shown.size(), 8) << table;
            for (int i = 0; i < 8; ++i) {
                // The beginning is compared because a title may go on after the library's text,
                // for example with a unit in brackets.
                EXPECT_TRUE(shown[i].startsWith(texts(ids[i]))) << table << " " << ids[i];
                EXPECT_FALSE(shown[i].startsWith(english(ids[i]))) << table << " " << ids[i];
            }
        }
    }
}

TEST(LoadsGraph, TheAxesFollowTheBoxes) {
    struct Case {
        std::array<bool, 4> boxes;
        int clicked;
        bool y1Shown, y1Sole, y2Shown, y2Sole;
    };
    // Boxes 0 and 1 belong to the first value axis, boxes 2 and 3 to the second. An axis with no
    // ticked box is hidden and the other becomes the sole one. With every box off the first axis
    // stays, so the chart is not left without a value axis.
    const Case cases[] = {
        {{true, true, true, true}, 3, true, false, true, false},
        {{false, false, true, true}, 1, false, false, true, true},
        {{false, false, false, false}, 3, true, true, false, false},
        {{true, false, false, false}, 0, true, true, false, false},
    };
    BlockLoads block;
    for (const Case& c : cases) {
        ChartModel chart;
        CreateLoadsGraph(chart, &block, false, test::englishTexts());
        applyLoadsGraphBox(chart, c.clicked, c.boxes);
        EXPECT_EQ(!chart.yAxis(1).hidden, c.y1Shown) << c.clicked;
        EXPECT_EQ(chart.yAxis(1).soleAxis, c.y1Sole) << c.clicked;
        EXPECT_EQ(!chart.yAxis(2).hidden, c.y2Shown) << c.clicked;
        EXPECT_EQ(chart.yAxis(2).soleAxis, c.y2Sole) << c.clicked;
        // The call is told of one click, so the test looks at the clicked series alone; the other
        // box states serve to decide the axes.
        EXPECT_EQ(chart.series(c.clicked).hidden, !c.boxes[size_t(c.clicked)]);
    }
}

TEST(HybridGraph, GroundAndSupplementalSharesOnTheirAxes) {
    BlockLoads block;
    for (bool metric : {true, false}) {
        ChartModel chart;
        CreateHybridGraph(chart, &block, metric, test::englishTexts());
        // Series 0 to 3 are the ground share and 4 to 7 the supplemental one, each in the order
        // total cooling, total heating, peak cooling, peak heating. Series 7 is therefore
        // supplemental peak heating, at position 4 + 3.
        ASSERT_EQ(chart.seriesCount(), 8);
        // January's ground total cooling and ground peak cooling.
        EXPECT_EQ(chart.series(0).points.first(), QPointF(1, metric ? 10.0 : 34.12));
        EXPECT_NEAR(chart.series(2).points.first().y(), metric ? 100.0 : 341.2, 1e-12);
        // Supplemental peak heating (series 2, mode 1) of March: 21, not divided by 1000.
        EXPECT_NEAR(chart.series(7).points[2].y(), metric ? 21 / 3.412 : 21.0, 1e-12);
        // Supplemental total heating: 21000 kBtu / 1000.
        EXPECT_NEAR(chart.series(5).points[2].y(), metric ? 21 / 3.412 : 21.0, 1e-12);
        // The axis pattern repeats after four series because each share has two totals followed by
        // two peaks.
        const int axes[8] = {1, 1, 2, 2, 1, 1, 2, 2};
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(chart.series(s).yAxis, axes[s]) << s;
    }
}

TEST(HybridGraph, NamesLinesAndTitles) {
    BlockLoads block;
    ChartModel chart;
    CreateHybridGraph(chart, &block, false, test::englishTexts());
    const auto texts = test::englishTexts();
    EXPECT_EQ(chart.title().text, "Hybrid Monthly Loads");
    EXPECT_EQ(chart.series(0).name, "Geo Total Cooling Loads");
    EXPECT_EQ(chart.series(6).name, "Hybrid Peak Cooling Loads");
    EXPECT_EQ(hybridBoxCaption(0, texts), "Geo Total Cooling Loads");
    // The caption of a box is not always the name of its series: this one has two spaces after
    // "Hybrid", and the comparison counts both.
    EXPECT_EQ(hybridBoxCaption(5, texts), "Hybrid  Total Heating Loads");
    EXPECT_EQ(chart.series(1).colour, rgbColour(255, 0, 0));
    // The supplemental curves are set apart from the ground curves by their line: width 1 and line
    // style 2.
    EXPECT_EQ(chart.series(4).colour, rgbColour(0, 0, 255));
    EXPECT_EQ(chart.series(4).width, 1);
    EXPECT_EQ(chart.series(4).lineStyle, 2);
    // The unit text brings its own brackets: none are added around it.
    EXPECT_EQ(chart.xAxis().title.text, "Time (Months)");
    EXPECT_EQ(chart.yAxis(1).title.text, "Total Loads (kBtu / 1000)");
}

// Every title of the hybrid graph is the language's own; the months axis
// takes its brackets from the unit text alone (full width in Japanese).
TEST(HybridGraph, TitlesAreTheLanguagesOwn) {
    struct Case {
        const char* table;
        const char* title;
        const char* months;
    };
    const Case cases[] = {
        {"411", "ハイブリッド月別負荷", "時間（月）"},
        {"C0A", "Cargas mensuales híbridas", "Tiempo (Meses)"},
        {"409", "Hybrid Monthly Loads", "Time (Months)"},
    };
    for (const Case& c : cases) {
        BlockLoads block;
        ChartModel chart;
        CreateHybridGraph(chart, &block, true, test::languageTexts(QLatin1String(c.table)));
        // The expected literals hold characters beyond ASCII and must be read as UTF-8; a Latin-1
        // reading would split each into several wrong ones.
        EXPECT_EQ(chart.title().text, QString::fromUtf8(c.title)) << c.table;
        EXPECT_EQ(chart.xAxis().title.text, QString::fromUtf8(c.months)) << c.table;
    }
}

TEST(HybridGraph, UntickingEveryGeoBoxKeepsBothAxes) {
    BlockLoads block;
    ChartModel chart;
    CreateHybridGraph(chart, &block, false, test::englishTexts());
    // This function takes one box and its state, not the whole set as applyLoadsGraphBox() does,
    // and it hides the series without touching the axes. The first axis therefore keeps serving
    // series 4 and 5, and the second series 6 and 7.
    for (int i = 0; i < 4; ++i)
        applyHybridGraphBox(chart, i, false);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(chart.series(i).hidden, i < 4);
    EXPECT_FALSE(chart.yAxis(1).hidden);
    EXPECT_FALSE(chart.yAxis(2).hidden);
}

TEST(HybridGraph, WithoutAnAverageBlockWindowTheCurvesLieOnZero) {
    ChartModel chart;
    // A null source is a valid argument here: the builder still creates the series with twelve
    // points each, and the values are 0.
    CreateHybridGraph(chart, nullptr, false, test::englishTexts());
    for (const ChartSeries& s : chart.series()) {
        ASSERT_EQ(s.points.size(), 12);
        for (const QPointF& p : s.points)
            EXPECT_EQ(p.y(), 0);
    }
}
