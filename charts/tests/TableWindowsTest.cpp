/*
 * Tests the method comparison, its printed report and the hybrid summary by opening each window on
 * a prepared design and reading its cell and label texts. Stored values are in English units, so
 * each metric text shows a conversion made for display. Changing a source or the host's units does
 * not count as a refresh: the tests then reopen the window, call SetSwitchVariables or toggle its
 * units box before reading again. The host's counter and window flags show whether a window was
 * opened, reused or closed.
 */
#include "ChartTestSupport.h"
#include "charts/core/CompareReport.h"
#include "charts/ui/ChartOpeners.h"
#include "charts/ui/frmCompareResults.h"
#include "charts/ui/frmEcGraphLoads.h"
#include "charts/ui/frmHybridSummary.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace cvn;
using namespace cvn::test;

namespace {

// In the saved arrays the first index is cooling or heating and the second is the design method.
// The window shows them as column 3 × m + k, so heating Monthly, [1][1], is column 4. Method 2,
// Hourly, is left unfilled here to stand for one that was not run.
class TableWindows : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        SavedResultsTable& t = saved.table;
        for (int m = 0; m < 2; ++m) {
            for (int k = 0; k < 2; ++k) { // Design Day and Monthly ran
                t.savedTotalLength[m][k] = 1524;
                t.savedBoreLength[m][k] = 500;
                t.savedTotalCapacity[m][k] = 120;
                t.savedPeakLoad[m][k] = 100;
                t.savedFlowRate[m][k] = 30;
                t.savedInletTemp[m][k] = 32;
                t.savedPumpCOP[m][k] = 4;
                t.savedSystemCOP[m][k] = 4; // heat pumps chosen
                t.savedEnergyUsed[m][k] = 123456;
            }
        }
        t.savedNumOfBoreholes[0] = t.savedNumOfBoreholes[1] = 4;
        host.designs[{0, 1}] = {"Borehole Design Project #1", nullptr, &hybrid, &saved};
        host.designs[{1, 3}] = {"Horizontal Design Project #3", nullptr, &other, nullptr};
        host.avgBlockSource = &block;
    }
    StandaloneChartHost host;
    SavedResults saved;
    HybridSource hybrid;
    HybridSource other;
    AvgBlockSource block;
};

// Takes the place of a real preview and keeps a copy of each layout, so reports printed at
// different moments can be compared afterwards. Returning true tells the window that the report
// was shown.
class RecordingViewer : public CompareReportViewer {
public:
    bool showCompareReport(const CompareReportLayout& report, const QString& path, QString*) override {
        shown << report;
        database = path;
        return true;
    }
    QList<CompareReportLayout> shown;
    QString database;
};

} // namespace

// Columns 0 to 2 are cooling, 3 to 5 heating, and 6 holds the row's caption. A method that did not
// run shows "--" in every row, which must stay distinct from a result that is really zero.
TEST_F(TableWindows, TheComparisonShowsEachMethodsResults) {
    QPointer<frmCompareResults> own;
    frmCompareResults* w = openCompareResults(host, own, "Borehole Design Project #1");
    EXPECT_EQ(w->windowTitle(), "Design Method Results Comparison #1");
    EXPECT_EQ(w->cellText(RowTotalLength, 0), "1524.0");
    // The equipment flow scales the flow rate by capacity over peak load: 30 × 120 / 100 = 36.
    EXPECT_EQ(w->cellText(RowEquipFlowRate, 1), "36.0");
    // The stored COP of 4 is shown as an EER for cooling, 4 × 3.412 = 13.6, while the heating
    // column keeps it as a COP.
    EXPECT_EQ(w->cellText(RowPumpCOP, 0), "13.6");
    EXPECT_EQ(w->cellText(RowPumpCOP, 3), "4.0");
    EXPECT_EQ(w->cellText(RowEnergyUsage, 4), "1.23E+5");
    EXPECT_EQ(w->cellText(RowUnitInlet, 0), "32.0");
    EXPECT_EQ(w->cellText(RowSoilTempChange, 0), "0.0"); // a computed zero
    for (int row = 0; row < CompareRowCount; ++row) {
        EXPECT_EQ(w->cellText(row, 2), "--");
        EXPECT_EQ(w->cellText(row, 5), "--");
    }
    EXPECT_EQ(w->cellText(RowTotalLength, 6), "Total Bore Length (ft):");
    EXPECT_EQ(w->CATopLabel[0]->text(), "COOLING");
    EXPECT_EQ(w->hourlyLbl2->text(), "Hourly");
    EXPECT_TRUE(host.windowExists(ChartWindowKind::CompareResults));
    EXPECT_EQ(host.counter, 1);
    EXPECT_NE(w->findChild<QLabel*>("CATotalLengthLabel_0"), nullptr);
    w->close();
}

TEST_F(TableWindows, TheComparisonIsRefilledAndOpensAgainAfterClosing) {
    QPointer<frmCompareResults> own;
    frmCompareResults* w = openCompareResults(host, own, "Borehole Design Project #1");
    host.metric = true;
    // Only one cell's source changes: 50 °F becomes 10.0 °C, while its neighbour still holds 32 °F
    // and shows 0.0.
    saved.table.savedInletTemp[0][0] = 50;
    EXPECT_EQ(openCompareResults(host, own, "Borehole Design Project #1"), w); // refreshed, not counted again
    EXPECT_EQ(host.counter, 1);
    EXPECT_EQ(w->cellText(RowUnitInlet, 0), "10.0");
    EXPECT_EQ(w->cellText(RowUnitInlet, 1), "0.0");
    EXPECT_EQ(w->cellText(RowTotalLength, 6), "Total Bore Length (m):");
    w->close();
    EXPECT_EQ(host.counter, 0);
    EXPECT_FALSE(host.windowExists(ChartWindowKind::CompareResults));
    // The guarded pointer would be null had closing deleted the window, so this proves it was only
    // hidden and can be shown again below.
    ASSERT_TRUE(own);
    EXPECT_EQ(openCompareResults(host, own, "Borehole Design Project #1"), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(host.counter, 1);
    w->close();
}

TEST_F(TableWindows, TheReportPrintsTheWindowsTexts) {
    RecordingViewer viewer;
    setCompareReportViewer(&viewer);
    QPointer<frmCompareResults> own;
    frmCompareResults* w = openCompareResults(host, own, "Borehole Design Project #1");
    w->cmdPrint->click();
    host.metric = true;
    // The report takes its texts from the window, so the window is refilled in metric units before
    // the second print. The 500 ft bore length then prints as 500 × 0.3048 = 152.4.
    w->SetSwitchVariables();
    w->cmdPrint_Click();
    // The viewer is a local object, so it is unregistered before the first check that could end
    // the test early and leave its address behind.
    setCompareReportViewer(nullptr);
    ASSERT_EQ(viewer.shown.size(), 2); // a preview of its own each time
    EXPECT_EQ(findReportControl(viewer.shown[0], "TotalLengthLabel")->text, "Total Bore Length (ft):");
    EXPECT_EQ(findReportControl(viewer.shown[1], "TotalLengthLabel")->text, "Total Bore Length (m):");
    EXPECT_EQ(findReportControl(viewer.shown[1], "BoreholeLengthCoolingDDTextLabel")->text, "152.4");
    EXPECT_EQ(findReportControl(viewer.shown[1], "EquipFlowRateHeatingHourlyTextLabel")->text, "--");
    EXPECT_EQ(viewer.database, joinPath(appDataPath(), "Data/cvn3.sqlite"));
    w->close();
}

TEST_F(TableWindows, WithoutAReportViewerPrintingSaysSo) {
    QPointer<frmCompareResults> own;
    frmCompareResults* w = openCompareResults(host, own, "Borehole Design Project #1");
    w->cmdPrint_Click();
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog()[0].text.startsWith("The comparison report cannot be shown"));
    w->close();
}

TEST_F(TableWindows, TheSummaryOpensInTheProgramsUnitsAndFollowsTheUnitsMenu) {
    // Opening the summary leaves the program's Units setting alone: metric
    // stays metric, and the summary shows metric values.
    host.metric = true;
    frmHybridSummary* w = openHybridSummary(host, "Borehole Design Project #1");
    EXPECT_TRUE(host.metric);
    EXPECT_FALSE(host.englishChecked);
    EXPECT_EQ(w->windowTitle(), "Hybrid Summary - Borehole Design Project #1");
    // 120 kBtu/hr × 0.2931 = 35.2 kW. Back in English units, the same label must show the stored
    // 120.0 again.
    EXPECT_EQ(w->label("lblTotal", 2)->text(), "35.2");
    EXPECT_EQ(w->label("lblTotal", 3)->text(), "100000.0");
    EXPECT_EQ(w->label("lblGeo", 1)->text(), "Geo (kWh)");
    EXPECT_EQ(w->label("lblGeo", 6)->text(), "75.0%");
    EXPECT_EQ(w->label("lblHybrid", 12)->text(), "0.0%");
    EXPECT_EQ(w->label("lblTotal", 13)->text(), "100.0%");
    EXPECT_EQ(w->fraPeaks->title(), "Peak Loads");
    // Units > English with the summary active.
    host.setMetricChecked(false);
    w->MetricCheck->setChecked(false);
    EXPECT_EQ(w->label("lblTotal", 2)->text(), "120.0");
    EXPECT_EQ(w->label("lblTotal", 0)->text(), "Total (kBtu/hr)");
    w->close();
    EXPECT_EQ(host.counter, 0);
    EXPECT_FALSE(host.windowExists(ChartWindowKind::HybridSummary));
}

// Two situations look alike but differ: with the summary's own design gone and another still open,
// the last values stay. Once no design is open at all, a refresh shows zeros.
TEST_F(TableWindows, TheSummaryKeepsTheLastValuesOfAClosedHomeWindow) {
    frmHybridSummary* w = openHybridSummary(host, "Borehole Design Project #1");
    host.designs.erase({0, 1});
    hybrid.peak[0][0] = 0; // would show if it were read again
    w->SetSwitchVariables();
    EXPECT_EQ(w->label("lblTotal", 2)->text(), "120.0");
    host.designs.clear(); // no design window open at all
    w->SetSwitchVariables();
    EXPECT_EQ(w->label("lblTotal", 2)->text(), "0.0");
    EXPECT_EQ(w->label("lblGeo", 6)->text(), "0.0%");
    w->close();
}

// Unlike the comparison window, the hybrid graph is not reused: two clicks add two windows to the
// summary, which makes three.
TEST_F(TableWindows, TheSummarysPictureButtonOpensAHybridGraphEachTime) {
    frmHybridSummary* w = openHybridSummary(host, "Horizontal Design Project #3");
    EXPECT_EQ(w->windowTitle(), "Hybrid Summary - Horizontal Design Project #3");
    w->loadsGraphCommand->click();
    w->loadsGraphCommand->click();
    EXPECT_EQ(host.counter, 3);
    EXPECT_TRUE(host.windowExists(ChartWindowKind::HybridGraph));
    // The button hands back no pointer, so the graphs are found by type among the top-level
    // windows. That list is a copy, so closing windows does not disturb the loop.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<frmEcGraphHybrid*>(top)) top->close();
    EXPECT_EQ(host.counter, 1);
    w->close();
}
