/*
 * Feeds the finance graph builder from a stand-alone data source and checks the axes, points and
 * texts of the resulting chart. CreateFinanceGraph() takes a graph number: 1 draws annual variable
 * costs, 2 the savings analysis and 3 the lifecycle fixed costs. It reads items and maxima through
 * the FinanceGraphSource interface, and its texts come from a lookup by number. The tests set the
 * maxima separately from the items, so an axis limit can be checked without regard to the bars
 * drawn under it.
 */
#include "charts/core/FinanceGraph.h"
#include "EnglishTexts.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

// Item j of system s holds 100 s + j + 1; the maxima are set by each test.
class FinanceData : public FinanceGraphSource {
public:
    // The thousands tell which getter a plotted value came from, 1 for annual and 2 for lifecycle:
    // lifecycle item 5 of system 1 is 2106.
    double graphDataAnnual(int s, int j) const override { return 1000 + 100 * s + j + 1; }
    double graphDataLifecycle(int s, int j) const override { return 2000 + 100 * s + j + 1; }
    // The index is not checked, so j must stay within 0 to 7, the size of the array below.
    double graphDataAnalysis(int j) const override { return analysis[j]; }
    QString graphAltSystem() const override { return alt; }
    double graphGeoAnnualMax() const override { return geoAnnual; }
    double graphAltAnnualMax() const override { return altAnnual; }
    double graphGeoLifecycleVarMax() const override { return geoVar; }
    double graphAltLifecycleVarMax() const override { return altVar; }
    double graphGeoLifecycleFixMax() const override { return geoFix; }
    double graphAltLifecycleFixMax() const override { return altFix; }
    double graphAnalysisMax() const override { return analysisMax; }
    int topTwips() const override { return 0; }
    int heightTwips() const override { return 0; }

    // Entries 0 and 1 are plotted as cost savings and entries 2 and 3 as emissions savings. The
    // values differ so that a mix-up of the two series is visible.
    double analysis[8] = {500, 2000, 4, 60, 0, 0, 0, 0};
    QString alt = "3";
    // With a maximum of 0 the axis limit is 0 too, so a test that checks the first axis sets the
    // maximum it needs.
    double geoAnnual = 0, altAnnual = 0, geoVar = 0, altVar = 0, geoFix = 0, altFix = 0, analysisMax = 0;
};

} // namespace

// The limit is 1.15 times the maximum, cut to a multiple of 5 towards zero: 40 gives 46 and then
// 45, 4.3 gives 4.945 and then 0, 4.35 gives 5.0025 and then 5. For -10 the product -11.5 becomes
// -10, where rounding down would give -15. The case of 100 guards the arithmetic: in doubles 100 *
// 1.15 falls just below 115, and a plain cut would end at 110.
TEST(FinanceGraph, AxisMaximumRoundsOneAndAQuarterTimesDownToFive) {
    const std::pair<double, double> cases[] = {{40, 45}, {100, 115}, {1000, 1150}, {20, 20},
                                               {4.3, 0}, {0, 0},     {-10, -10},   {4.35, 5}};
    for (const auto& [m, axis] : cases)
        EXPECT_DOUBLE_EQ(financeAxisMaximum(m), axis) << m;
}

TEST(FinanceGraph, TheAnnualGraphSetsGeoAndAlternateBarsAtTheirCategories) {
    FinanceData data;
    data.geoAnnual = 40;
    data.altAnnual = 100; // the greater one sets the axis
    ChartModel chart;
    CreateFinanceGraph(chart, 1, &data, false, test::englishTexts());
    EXPECT_EQ(chart.title().text, "Annual Data - Variable Costs");
    EXPECT_EQ(chart.yAxis(1).maximum, 115);
    EXPECT_EQ(chart.yAxis(1).divisions, 5);
    EXPECT_EQ(chart.yAxis(1).title.text, "Costs ($)");
    // Five categories at 10 to 50 leave a free step at each end of an axis that runs to 60. The
    // empty first label belongs to position 0, so label k stands at 10 k.
    EXPECT_EQ(chart.xAxis().maximum, 60);
    EXPECT_EQ(chart.xAxis().divisions, 6);
    EXPECT_EQ(chart.xAxis().labels, QStringList({"", "Energy", "CO2", "Water", "Maint", "Lease"}));
    ASSERT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.series(0).name, "Geo.");
    EXPECT_EQ(chart.series(1).name, "Conv-3");
    for (int s = 0; s < 2; ++s) {
        const ChartSeries& series = chart.series(s);
        EXPECT_EQ(series.kind, 1);
        // Both series use the same x values; the offsets of -3 and 3 set the two bars of a
        // category side by side.
        EXPECT_EQ(series.bars.offset, s == 0 ? -3 : 3);
        ASSERT_EQ(series.points.size(), 5);
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(series.points[j], QPointF(10 * (j + 1), 1000 + 100 * s + j + 1));
    }
}

TEST(FinanceGraph, TheFixedCostGraphShowsItems5To11) {
    FinanceData data;
    data.geoFix = 1000;
    data.altFix = 40;
    ChartModel chart;
    CreateFinanceGraph(chart, 3, &data, false, test::englishTexts());
    EXPECT_EQ(chart.title().text, "Lifecycle Data - Fixed Costs");
    EXPECT_EQ(chart.yAxis(1).maximum, 1150);
    EXPECT_EQ(chart.xAxis().maximum, 80);
    EXPECT_EQ(chart.xAxis().divisions, 8);
    // Items 5 to 11 are seven bars, placed from x = 10 again and not from their item number. The
    // first is item 5 of system 0, 2000 + 5 + 1 = 2006; the last is item 11 of system 1, 2000 +
    // 100 + 11 + 1 = 2112, at x = 70.
    ASSERT_EQ(chart.series(0).points.size(), 7);
    EXPECT_EQ(chart.series(0).points.first(), QPointF(10, 2006));
    EXPECT_EQ(chart.series(1).points.last(), QPointF(70, 2112));
}

TEST(FinanceGraph, TheAnalysisGraphPutsEmissionsOnASecondAxis) {
    FinanceData data;
    // This maximum governs the first axis alone (2000 x 1.15 = 2300). The second axis takes its
    // limit from the two emission values themselves.
    data.analysisMax = 2000;
    for (bool metric : {true, false}) {
        ChartModel chart;
        CreateFinanceGraph(chart, 2, &data, metric, test::englishTexts());
        EXPECT_EQ(chart.title().text, "Total Cost and Emissions Savings");
        ASSERT_EQ(chart.seriesCount(), 2);
        EXPECT_EQ(chart.series(0).name, "Cost Savings");
        EXPECT_EQ(chart.series(0).points, QList<QPointF>({{10, 500}, {20, 2000}}));
        EXPECT_EQ(chart.series(1).name, "Emissions Savings");
        EXPECT_EQ(chart.series(1).yAxis, 2);
        EXPECT_EQ(chart.series(1).points, QList<QPointF>({{30, 4}, {40, 60}}));
        EXPECT_EQ(chart.yAxis(2).name, "CO2");
        EXPECT_EQ(chart.yAxis(2).title.text, metric ? "CO2 (tonnes)" : "CO2 (tons)");
        EXPECT_EQ(chart.yAxis(2).maximum, 65); // 1.15 x 60 = 69 -> 65
        EXPECT_EQ(chart.yAxis(1).maximum, 2300);
    }
}

TEST(FinanceGraph, NegativeReductionsGiveANegativeCo2Axis) {
    FinanceData data;
    // The greater of the two is -10, which gives -11.5 and then -10; a maximum that started from 0
    // would hide the sign.
    data.analysis[2] = -10;
    data.analysis[3] = -20;
    ChartModel chart;
    CreateFinanceGraph(chart, 2, &data, false, test::englishTexts());
    EXPECT_EQ(chart.yAxis(2).maximum, -10);
}

TEST(FinanceGraph, AlternateNamesBeforeAndAfterTheFirstCalculation) {
    const auto texts = test::englishTexts();
    // An empty name stands for the time before a calculation and is shown as -1 after the prefix
    // "Conv-", hence the two hyphens.
    EXPECT_EQ(financeAlternateName("", texts), "Conv--1");
    EXPECT_EQ(financeAlternateName("2", texts), "Conv-2");
    const auto japanese = test::languageTexts(QStringLiteral("411"));
    EXPECT_EQ(financeAlternateName("4", japanese), japanese(6734) + "4");
}

// With the Japanese library the graphs speak Japanese: titles, series and
// axis titles are the library's texts, no fixed English ones.
TEST(FinanceGraph, EveryTextIsTheLibrarysWithTheJapaneseLibrary) {
    FinanceData data;
    ChartModel annual, fixed, analysis;
    const auto texts = test::languageTexts(QStringLiteral("411"));
    const auto english = test::englishTexts();
    CreateFinanceGraph(annual, 1, &data, false, texts);
    CreateFinanceGraph(fixed, 3, &data, false, texts);
    CreateFinanceGraph(analysis, 2, &data, true, texts);
    const std::pair<QString, int> shown[] = {
        {annual.title().text, 6735},           {annual.series(0).name, 6738},
        {annual.yAxis(1).title.text, 6737},    {fixed.title().text, 6746},
        {fixed.series(0).name, 6738},          {analysis.series(0).name, 6741},
        {analysis.series(1).name, 6743},       {analysis.yAxis(2).name, 6742},
        {analysis.yAxis(2).title.text, 11265},
    };
    for (const auto& [text, id] : shown) {
        EXPECT_EQ(text, texts(id)) << id;
        // Some texts may read the same in both languages, and the inequality would then fail
        // although the right text is shown.
        if (english(id) != texts(id)) {
            EXPECT_NE(text, english(id)) << id;
        }
    }
}
