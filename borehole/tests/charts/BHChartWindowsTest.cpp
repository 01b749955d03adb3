// The borehole window with the chart windows: its graph button opens a
// results graph that finds the window by its caption, the method comparison
// reads the per-method results through the window, and the hybrid summary
// reads its split. The chart windows' host stands in for the main window's;
// the windows open through the program's own openers.
#include "app/ui/WindowOpeners.h"
#include "borehole/tests/StandardDesign.h"
#include "borehole/tests/charts/DesignModuleSources.h"
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/frmBHDesign.h"
#include "charts/ui/ChartControl.h"
#include "charts/ui/frmCompareResults.h"
#include "charts/ui/frmEcGraph2D.h"
#include "charts/ui/frmHybridSummary.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "loads/core/Zone.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

class BHChartWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The English language library, as the other window tests of this program have it.
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        setChartHost(&charts);
        setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbOK); });
        clearMsgBoxLog();
        frmBHDesign::calculationSideFactory() = frmBHDesign::defaultCalculationSide();
        app::installWindowOpeners();
        w = std::make_unique<frmBHDesign>(&host);
        w->setTransferPauseMs(0);
        w->setMyID(1);
        w->setCounter(1);
        w->Form_Load();
        w->setCaption(QStringLiteral("Borehole Design Project #1"));
        panel = dynamic_cast<BHCalculationPanel*>(w->calculationSide());
        results = std::make_unique<DesignModuleResultsSource>(*w);
        hybrid = std::make_unique<DesignModuleHybridSource>(*w);
        charts.designs[{0, 1}] = {w->Caption(), results.get(), hybrid.get(), w.get()};
        // The standard zone in the window's own field, on 3 x 3 bores over 2 years.
        BoreholeDesign& d = w->design();
        test::addBlockZone(d);
        d.patternRows = {3, 3};
        d.numberOfBoreholes = 9;
        d.numberOfYears = 2;
        d.gFunctionStale = true;
    }
    void TearDown() override {
        // Deleting one window may delete others of the list (its own, and
        // those earlier tests of the process left): each is looked at while alive.
        QList<QPointer<QWidget>> tops;
        for (QWidget* top : QApplication::topLevelWidgets())
            tops << top;
        for (const QPointer<QWidget>& top : tops)
            if (top && top != w.get() && top->objectName().startsWith(QLatin1String("frm")))
                delete top.data();
        w.reset();
        setChartHost(nullptr);
        app::removeWindowOpeners();
        setMsgBoxAnswerer({});
    }
    QLabel* label(const QString& name) const { return w->findChild<QLabel*>(name); }

    StandaloneChartHost charts;
    StandaloneDesignHost host;
    std::unique_ptr<frmBHDesign> w;
    BHCalculationPanel* panel = nullptr;
    std::unique_ptr<DesignModuleResultsSource> results;
    std::unique_ptr<DesignModuleHybridSource> hybrid;
};

} // namespace

TEST_F(BHChartWindowsTest, ComparisonShowsTheStoredDesignDayResults) {
    ASSERT_NE(panel, nullptr);
    panel->CACalculateCommand_Click(0);
    for (const MsgBoxCall& c : msgBoxLog())
        ADD_FAILURE() << c.text.toStdString();
    ASSERT_GT(w->design().totalLength[0], 0.0);

    panel->CARecallLast_Click(); // Design Day: nothing to recalculate, the comparison opens
    QPointer<frmCompareResults> compare = qobject_cast<frmCompareResults*>(panel->compareWindow().data());
    ASSERT_NE(compare.data(), nullptr);
    EXPECT_EQ(compare->homeSlot(), 1);
    // The Design Day column holds what the results page showed.
    EXPECT_EQ(compare->cellText(RowTotalLength, 0), label(QStringLiteral("CATotalLengthLabel_0"))->text());
    EXPECT_EQ(compare->cellText(RowTotalLength, 3), label(QStringLiteral("CATotalLengthLabel_1"))->text());
    EXPECT_EQ(compare->cellText(RowBoreholeNumber, 0), QStringLiteral("9"));
    EXPECT_EQ(compare->cellText(RowPeakLoad, 0), Format(80.0, u"###0.0")); // the 12-16 h cooling block
    EXPECT_EQ(charts.windowCounter(), 1);
    EXPECT_TRUE(charts.windowExists(ChartWindowKind::CompareResults));

    // The window keeps its comparison window: a second command shows the same one.
    panel->CARecallLast_Click();
    EXPECT_EQ(panel->compareWindow().data(), compare.data());
    EXPECT_EQ(charts.windowCounter(), 1);
}

TEST_F(BHChartWindowsTest, DesignDayGraphButtonOpensTheInletTemperaturesByYear) {
    panel->CACalculateCommand_Click(0);
    auto* graph = w->findChild<QPushButton*>(QStringLiteral("CATimeNewGraphCommand_0"));
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isEnabled());
    graph->click();
    auto* chart = qobject_cast<frmEcGraph2D*>(charts.activeChildWindow());
    ASSERT_NE(chart, nullptr);
    // The chart found its home window by the caption.
    EXPECT_EQ(chart->windowTitle(), GetResourceText(6500) + QStringLiteral(" - ") + w->Caption());
    EXPECT_EQ(charts.windowCounter(), 1);
    EXPECT_TRUE(charts.windowExists(ChartWindowKind::ResultsGraph));
    EXPECT_EQ(w->graphType(), 1);
    // The chart drew the entering water curve of 12 steps a year over the
    // 2-year prediction time, from step 2 on; the window's own sizing ran
    // again afterwards, which leaves no series steps behind.
    const ChartModel& model = chart->ecGraph1()->model();
    ASSERT_GT(model.seriesCount(), 0);
    EXPECT_EQ(model.series(0).points.size(), 23);
    EXPECT_EQ(w->numberOfTimeSteps(), 0);
    EXPECT_FALSE(w->design().fixedLengthMode);
    EXPECT_EQ(w->numberOfYears(), 2);
}

TEST_F(BHChartWindowsTest, SummaryShowsTheWindowsSplit) {
    BoreholeDesign& d = w->design();
    d.peakSum[0][0] = 100000; // Btu/h: the building, the ground's share, the tower's share
    d.peakSum[1][0] = 60000;
    d.peakSum[2][0] = 40000;
    panel->cmdSummaryLoads_Click();
    auto* summary = qobject_cast<frmHybridSummary*>(charts.activeChildWindow());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->designHomeCaption, w->Caption());
    EXPECT_EQ(summary->label(QStringLiteral("lblGeo"), 2)->text(), QStringLiteral("60.0"));
    EXPECT_EQ(summary->label(QStringLiteral("lblGeo"), 6)->text(), QStringLiteral("60.0%"));
    EXPECT_EQ(charts.windowCounter(), 1);
}
