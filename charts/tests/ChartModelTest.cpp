#include "charts/core/ChartModel.h"
#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;

TEST(ChartFont, ReadsTheFontTextsTheWindowsPass) {
    struct Case {
        const char* text;
        ChartFont expected;
    };
    const Case cases[] = {
        {"Font=Arial|9|bold", {"Arial", 9, true, false}},
        {"Font=Arial|10|bold", {"Arial", 10, true, false}},
        {"Font=Arial|9|normal", {"Arial", 9, false, false}},
        {"font=Arial|bold|9", {"Arial", 9, true, false}},
        {"bold|10|italic", {"Arial", 10, true, true}},
        {"bold||10|", {"Arial", 10, true, false}},
        {"bold|11|", {"Arial", 11, true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseChartFont(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(ChartColour, ReadsRedGreenBlueFromTheLowBytes) {
    EXPECT_EQ(toQColor(255, Qt::white), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x008000, Qt::white), QColor(0, 128, 0));
    EXPECT_EQ(toQColor(0x800080, Qt::white), QColor(128, 0, 128));
    EXPECT_EQ(toQColor(rgbColour(255, 165, 0), Qt::white), QColor(255, 165, 0));
    EXPECT_EQ(toQColor(kDefaultColour, Qt::blue), QColor(Qt::blue));
}

TEST(ChartModel, SeriesBelongToTheYAxisAddedOrSelectedLast) {
    ChartModel chart;
    EXPECT_EQ(chart.yAxisCount(), 1); // Y axis 1 exists from the start
    chart.addSeries("a");
    chart.addYAxis("Energy");
    chart.addSeries("b");
    chart.selectYAxis(1);
    chart.addSeries("c");
    chart.selectXAxis(1); // choosing the X axis leaves the series' axis alone
    chart.addSeries("d");
    EXPECT_EQ(chart.series(0).yAxis, 1);
    EXPECT_EQ(chart.series(1).yAxis, 2);
    EXPECT_EQ(chart.series(2).yAxis, 1);
    EXPECT_EQ(chart.series(3).yAxis, 1);
    EXPECT_EQ(chart.yAxis(2).name, "Energy");
}

TEST(ChartModel, SelectingASeriesOrAxisThatDoesNotExistIsError9) {
    ChartModel chart;
    chart.addSeries("a");
    try {
        chart.selectSeries(1);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_THROW(chart.selectYAxis(2), VbError);
}

TEST(ChartModel, AfterClearAllTheXAxisIsCurrentAndTheSwitchesStay) {
    ChartModel chart;
    chart.setTitleShown(false);
    chart.setLegendShown(false);
    chart.addSeries("a");
    chart.addYAxis("b");
    chart.selectYAxis(2);
    chart.clearAll();
    chart.setAxisTitle("Time", "Font=Arial|9|bold", 0);
    EXPECT_EQ(chart.xAxis().title.text, "Time");
    EXPECT_EQ(chart.seriesCount(), 0);
    EXPECT_EQ(chart.yAxisCount(), 1);
    EXPECT_FALSE(chart.title().shown);
    EXPECT_FALSE(chart.legendShown());
}

TEST(ChartModel, AnEmptyTitleTextInTheStyleCallKeepsTheText) {
    ChartModel chart;
    chart.setTitleText("Annual Data - Variable Costs");
    chart.setTitleShown(false);
    chart.setTitleStyle(QString(), "bold|10|italic", rgbColour(0, 0, 255));
    EXPECT_EQ(chart.title().text, "Annual Data - Variable Costs");
    EXPECT_TRUE(chart.title().font.italic);
    EXPECT_FALSE(chart.title().shown); // visibility is the Show Title box's
    chart.setTitleStyle("Monthly Data", "Font=Arial|10|bold", 0, true);
    EXPECT_EQ(chart.title().text, "Monthly Data");
    EXPECT_TRUE(chart.title().shown);
}

TEST(ChartModel, PrintAppearanceGivesAWhiteFrameUntilItIsTurnedOff) {
    ChartModel chart;
    chart.setFrameColour(0x800080);
    chart.setPrintAppearance(true);
    EXPECT_EQ(chart.frameColour(), kWhite);
    chart.setPrintAppearance(false);
    EXPECT_EQ(chart.frameColour(), 0x800080);
}
