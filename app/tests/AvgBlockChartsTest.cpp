// The Average Block Loads window's graph button with the chart windows: the
// window is the charts' loads graph source, and its host opens the loads
// chart, or the hybrid chart once the loads are split, as the main window's
// host does.
#include "charts/ui/ChartControl.h"
#include "charts/ui/ChartOpeners.h"
#include "charts/ui/frmEcGraphLoads.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "loads/core/Zone.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/frmAvgBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// The host's chart hooks as the main window implements them: the charts
// read the Average Block Loads window through the chart host.
class ChartingBlockHost : public StandaloneAvgBlockHost {
public:
    bool chartsAvailable() const override { return true; }
    void openLoadsChart(QWidget* window) override {
        charts.avgBlockSource = dynamic_cast<const LoadsGraphSource*>(window);
        loadsChart = openLoadsGraph(charts);
    }
    void openHybridChart(QWidget* window) override {
        charts.avgBlockSource = dynamic_cast<const LoadsGraphSource*>(window);
        hybridChart = openHybridGraph(charts);
    }
    StandaloneChartHost charts;
    QPointer<frmEcGraphLoads> loadsChart;
    QPointer<frmEcGraphHybrid> hybridChart;
};

class AvgBlockChartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString english = QStringLiteral(CORVANE_BINARY_DIR "/resources/libCVN2018Lib409.so");
        if (!QFile::exists(english) || !loadResourceLibraryFile(english))
            GTEST_SKIP() << "the English language library is not built";
        setLoadsHost(&loadsHostState);
        setAvgBlockHost(&host);
        setMsgBoxAnswerer({});
        ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
        w = frmAvgBlock::create();
    }
    void TearDown() override {
        for (QWidget* chart :
             {static_cast<QWidget*>(host.loadsChart.data()), static_cast<QWidget*>(host.hybridChart.data())})
            delete chart;
        delete w;
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
    }
    void type(const QString& box, const QString& text) {
        auto* e = w->findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box.toStdString();
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    void clickGraph() { w->findChild<QAbstractButton*>(QStringLiteral("loadsGraphCommand_1"))->click(); }

    StandaloneLoadsHost loadsHostState;
    ChartingBlockHost host;
    frmAvgBlock* w = nullptr;
};

} // namespace

TEST_F(AvgBlockChartsTest, GraphButtonOpensTheLoadsChartOnTheBlockZonesMonthlyLoads) {
    w->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))->click();
    type(QStringLiteral("LOGainsText_1"), QStringLiteral("40"));
    type(QStringLiteral("LOHoursText_0"), QStringLiteral("2250"));
    Zone& z = *w->ZoneList(0);
    z.setTotalLoads(0, 0, 37200); // January cooling, kBtu
    z.setPeakLoads(0, 0, 100000); // Btu/h
    z.setTotalLoads(6, 1, 5000);  // July heating
    w->move(0, 40);

    clickGraph();
    ASSERT_NE(host.loadsChart.data(), nullptr);
    EXPECT_EQ(host.hybridChart.data(), nullptr);
    EXPECT_EQ(w->TotalLoadsGraph(0, 0), 37200);
    const ChartModel& chart = host.loadsChart->ecGraphLoads()->model();
    ASSERT_EQ(chart.seriesCount(), 4);
    // English units: thousands of kBtu and kBtu/h.
    EXPECT_DOUBLE_EQ(chart.series(0).points.at(0).y(), 37.2);
    EXPECT_DOUBLE_EQ(chart.series(1).points.at(6).y(), 5.0);
    EXPECT_DOUBLE_EQ(chart.series(2).points.at(0).y(), 100.0);
    // The chart sits below the loads window: half its top and height in twips, plus 1000.
    EXPECT_EQ(w->topTwips(), w->y() * 15);
    EXPECT_EQ(w->heightTwips(), w->height() * 15);
    EXPECT_EQ(host.loadsChart->y(), (w->topTwips() + w->heightTwips()) / 2 / 15 + 1000 / 15);
    EXPECT_EQ(host.charts.windowCounter(), 1);

    // Once the loads are split the same button opens the hybrid chart and
    // leaves the monthly chart data alone.
    const double total[2] = {0.8, 1.0};
    const double peak[2] = {0.5, 1.0};
    static_cast<LoadsModule&>(*w).createNewLoads(true, total, peak);
    ASSERT_TRUE(w->hybridModeOn());
    z.setTotalLoads(0, 0, 1);
    clickGraph();
    ASSERT_NE(host.hybridChart.data(), nullptr);
    EXPECT_EQ(w->TotalLoadsGraph(0, 0), 37200);
    EXPECT_EQ(host.charts.windowCounter(), 2);
}
