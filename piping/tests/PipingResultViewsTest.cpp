// The result views of the piping window driven through their controls: the
// review list, the summary tabs, the circuit monitor, the flow-mode
// selector and the multi-select panel of the display options.
#include "HydraulicsTestNetwork.h"

#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "piping/ui/PipingCircuitMonitor.h"
#include "piping/ui/PipingDisplayOptionsPanel.h"
#include "piping/ui/PipingResultLists.h"
#include "piping/ui/PipingResultsController.h"
#include "piping/ui/PipingSummaryPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

class LocaleScope {
public:
    explicit LocaleScope(const QLocale& l) : m_old(QLocale()) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

QStringList column(const QTreeWidget& list, int c) {
    QStringList t;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        t << list.topLevelItem(i)->text(c);
    return t;
}

// Four circuits whose lengths sort differently as text and as numbers.
struct LengthNetwork : TestNetwork {
    LengthNetwork() {
        const std::pair<const char*, double> circuits[] = {{"B", 9}, {"A", 10}, {"D", 100}, {"C", 95}};
        int k = 0;
        for (const auto& [name, length] : circuits)
            add({}, CircuitUnit, QStringLiteral("CKey - %1").arg(k++), length).name = QLatin1String(name);
        options.circuit = options.supply = options.length = true;
    }
    PipingDisplayOptions options;
};

} // namespace

// Header clicks sort as text and reverse the direction whatever the column;
// a rebuild comes back sorted by Name in the last direction; a row click
// names its element; the export follows the order shown.
TEST(PipingReviewListView, SortClickAndExport) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    LengthNetwork t;
    PipingReviewList list;
    auto rebuild = [&] {
        list.SetupReviewListView(ReviewListTable(t.design.network, t.options, 0, false),
                                 reviewSortColumn(t.options));
    };
    rebuild();
    EXPECT_EQ(column(list, 0), (QStringList{"B", "A", "D", "C"})) << "unsorted: node order";
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    list.lsvReview_ColumnClick(1);
    EXPECT_EQ(column(list, 1), (QStringList{"10.0 ft", "100.0 ft", "9.0 ft", "95.0 ft"}))
        << "numbers sort as text";
    list.lsvReview_ColumnClick(0);
    EXPECT_EQ(column(list, 0), (QStringList{"D", "C", "B", "A"}))
        << "the next click reverses, whatever the column";
    list.lsvReview_ColumnClick(0);
    EXPECT_EQ(column(list, 0), (QStringList{"A", "B", "C", "D"}));
    list.lsvReview_ColumnClick(1);
    rebuild();
    EXPECT_EQ(column(list, 0), (QStringList{"D", "C", "B", "A"})) << "rebuilt by Name, last direction";

    QSignalSpy clicked(&list, &PipingReviewList::elementClicked);
    list.resize(400, 300);
    list.show();
    const QRect r = list.visualItemRect(list.topLevelItem(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("CKey - 3")); // C

    const PipingListRows rows = listExportRows(list);
    EXPECT_EQ(rows.headers, (QStringList{"Name", "Pipe 1 Length"}));
    ASSERT_EQ(rows.rows.size(), 4u);
    EXPECT_EQ(rows.rows[0], (QStringList{"D", "100.0 ft"}));
}

// The export command: a cancelled dialog writes nothing; a chosen file gets
// the list with '.' decimals under a German locale; units can be left out.
TEST(PipingReviewListView, ExportThroughTheSaveDialog) {
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir docs;
    qputenv("CORVANE_DOCUMENTS", docs.path().toUtf8());
    LengthNetwork t;
    PipingReviewList list;
    list.SetupReviewListView(ReviewListTable(t.design.network, t.options, 0, false), 0);
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("9,0 ft"));
    FileDialogCall seen;
    setFileDialogAnswerer([&seen](const FileDialogCall& call) {
        seen = call;
        return QString();
    });
    setMsgBoxAnswerer([](const MsgBoxCall& call) {
        ADD_FAILURE() << call.text.toStdString();
        return vbOK;
    });
    EXPECT_FALSE(exportPipingList(nullptr, listExportRows(list), false));
    EXPECT_TRUE(seen.save);
    EXPECT_TRUE(seen.initialPath.endsWith(QStringLiteral("/Piping/Untitled.csv")))
        << seen.initialPath.toStdString();
    const QString path = docs.filePath(QStringLiteral("Piping/review.csv"));
    EXPECT_FALSE(QFile::exists(path));
    setFileDialogAnswerer([&path](const FileDialogCall&) { return path; });
    ASSERT_TRUE(exportPipingList(nullptr, listExportRows(list), true));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"Name\",\"Pipe 1 Length\",\r\n\"B\",\"9.0\",\r\n\"A\",\"10.0\",\r\n"
                                      "\"D\",\"100.0\",\r\n\"C\",\"95.0\","));
    setFileDialogAnswerer(nullptr);
    setMsgBoxAnswerer(nullptr);
}

// The summary tabs show the hand-calculated network: labels, colours and stars.
TEST(PipingSummaryView, ShowsTheCalculatedNetwork) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    PipingUnit& root = t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
    t.add(root.key, CircuitUnit, QStringLiteral("CKey - 1"), 50, 1.0);
    t.add(root.key, CircuitUnit, QStringLiteral("CKey - 2"), 50, 1.0);
    t.setFlows(20, 20, 20);
    t.design.fluid.viscosity = viscosityForReynolds(62.4, 10, 1.0, 3000);
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    PipingSummaryPage page;
    // Empty window first: five grey stars.
    TestNetwork empty;
    page.showSummary(BuildPipingSummary(empty.design, SummaryState{}));
    EXPECT_EQ(page.tabText(0), QStringLiteral("Overview"));
    EXPECT_EQ(page.tabText(1), QStringLiteral("Piping Materials List"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(page.pbxStar[size_t(i)]->isVisibleTo(&page), i >= 5) << i;
    EXPECT_EQ(page.labelText(QStringLiteral("lblDesignScore_1")), QStringLiteral("--"));

    SummaryState s;
    s.results = &t.calc.results;
    page.showSummary(BuildPipingSummary(t.design, s));
    // 2 x 50 ft of 1 in. loses 10.317 ft and the header 2.579 ft (see the core test).
    EXPECT_EQ(page.labelText(QStringLiteral("lblResultsSystemPressureDrop_1")), QStringLiteral("12.9"));
    EXPECT_EQ(page.labelText(QStringLiteral("lblResultsReynoldsRange_1")), QStringLiteral("3000"));
    EXPECT_EQ(page.label(QStringLiteral("lblResultsReynoldsRange_1"))->palette().color(QPalette::WindowText),
              QColor(0, 136, 0));
    // No pump: no score, no stars at all.
    EXPECT_EQ(page.labelText(QStringLiteral("lblDesignScore_1")), QStringLiteral("N/A"));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(page.pbxStar[size_t(i)]->isVisibleTo(&page)) << i;

    page.showRequiredPipes(RequiredPipesTable(CalculateRequiredPipes(t.design.network), false));
    // 2 x 100 ft of 1 in. circuits and 2 x 100 ft of header, all SDR11 1 in.
    ASSERT_EQ(page.lsvRequiredPipes->topLevelItemCount(), 1);
    EXPECT_EQ(page.lsvRequiredPipes->topLevelItem(0)->text(2), QStringLiteral("400.0"));
    page.clearRequiredPipes();
    EXPECT_EQ(page.lsvRequiredPipes->topLevelItemCount(), 0);
}

// Required length and number: the Part's reading rules through the boxes.
TEST(PipingCircuitMonitorView, RequiredValuesAndCounts) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    for (int i = 0; i < 3; ++i)
        t.add({}, CircuitUnit, QStringLiteral("CKey - %1").arg(i), 150);
    bool metric = true;
    PipingCircuitMonitor monitor(t.design.network, [&metric] { return metric; });
    monitor.SetCircuitMonitorVariables();
    EXPECT_EQ(monitor.PICircuitLengthLabel[6]->text(), QStringLiteral("Total Circuit Number:"));
    CircuitMonitor& m = t.design.network.monitor;
    monitor.PITotalCircuitLengthText->setText(QStringLiteral("304.8"));
    EXPECT_NEAR(m.requiredCircuitLength, 1000, 1e-9);
    monitor.lengthBox->leave();
    EXPECT_EQ(monitor.PICircuitLengthLabel[4]->text(), QStringLiteral("274.3")); // 900 ft
    EXPECT_EQ(monitor.PICircuitLengthLabel[5]->text(), QStringLiteral("30.5"));  // 100 ft
    // Refused (negative, no number): the length held stays.
    monitor.PITotalCircuitLengthText->setText(QStringLiteral("-5"));
    monitor.lengthBox->leave();
    EXPECT_NEAR(m.requiredCircuitLength, 1000, 1e-9);
    EXPECT_EQ(monitor.PITotalCircuitLengthText->text(), QStringLiteral("304.8"));
    monitor.PITotalCircuitLengthText->setText(QStringLiteral("abc"));
    EXPECT_NEAR(m.requiredCircuitLength, 1000, 1e-9);
    monitor.lengthBox->leave();
    EXPECT_EQ(monitor.PITotalCircuitLengthText->text(), QStringLiteral("304.8"));

    // "7 words" is not all one number and a negative count is refused:
    // the 14 held stays.
    const std::pair<const char*, int> numbers[] = {{"12.5", 12}, {"13.5", 14}, {"7 words", 14}, {"-3", 14}};
    for (const auto& [text, stored] : numbers) {
        monitor.PITotalCircuitNumberText->setText(QLatin1String(text));
        monitor.numberBox->leave();
        EXPECT_EQ(m.requiredCircuitNumber, stored) << text;
    }
    EXPECT_EQ(monitor.PITotalCircuitNumberText->text(), QStringLiteral("14"));
    monitor.PITotalCircuitNumberText->setText(QStringLiteral("40000"));
    monitor.numberBox->leave();
    EXPECT_EQ(m.requiredCircuitNumber, 14) << "beyond the 16-bit range: refused, the count held";
    monitor.PITotalCircuitNumberText->setText(QStringLiteral("2"));
    monitor.numberBox->leave();
    EXPECT_EQ(monitor.PICircuitLengthLabel[8]->text(), QStringLiteral("-1"));
    EXPECT_EQ(monitor.PICircuitLengthLabel[8]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    metric = false;
    monitor.SetCircuitMonitorSwitchVariables();
    EXPECT_EQ(monitor.PICircuitLengthLabel[0]->text(), QStringLiteral("Total Circuit Length (ft):"));
    EXPECT_EQ(monitor.PICircuitLengthLabel[4]->text(), QStringLiteral("900.0"));
}

// The twin selectors show one mode; the row of buttons follows the mode.
TEST(PipingFlowModeView, TwinSelectorsAndButtonRow) {
    TestNetwork t;
    QWidget row;
    QComboBox c0(&row), c1(&row);
    PipingFlowModeSelector selector(t.design.currentFlowMode);
    selector.attach(&c0, &c1);
    selector.fill();
    EXPECT_EQ(c0.count(), 3);
    EXPECT_EQ(c1.itemText(2), QStringLiteral("Purge"));
    QSignalSpy chosen(&selector, &PipingFlowModeSelector::modeChosen);
    c1.setCurrentIndex(2);
    selector.FlowRateTypeCombo_Click(1);
    EXPECT_EQ(t.design.currentFlowMode, PurgeFlowMode);
    EXPECT_EQ(c0.currentIndex(), 2);
    ASSERT_EQ(chosen.count(), 1);

    QPushButton calc0(&row), calc1(&row), bv1(&row);
    calc0.setGeometry(0, 0, 60, 20);
    QCheckBox autoSize(&row), autoFlow(&row);
    PipingResultButtons buttons(&row);
    for (QPushButton* b : {buttons.cmdReview, buttons.cmdDisplayOptions, buttons.cmdPurgingOptions,
                           buttons.cmdBalancingValve, buttons.cmdExportReview})
        b->resize(30, 20);
    buttons.arrange(PurgeFlowMode, &calc0, &calc1, true, false, &autoSize, &autoFlow, &bv1);
    EXPECT_EQ(calc0.text(), QStringLiteral("Auto-Size"));
    EXPECT_EQ(calc1.text(), QStringLiteral("Auto-Size"));
    EXPECT_TRUE(autoSize.isChecked());
    EXPECT_TRUE(autoFlow.isChecked());
    EXPECT_EQ(buttons.cmdPurgingOptions->x(), 64) << "right of cmdCalculate_0";
    EXPECT_FALSE(buttons.cmdBalancingValve->isVisibleTo(&row));
    // Back to peak load after a calculation that found balancing valves.
    buttons.cmdBalancingValve->setEnabled(true);
    buttons.arrange(PeakLoadFlowMode, &calc0, &calc1, true, true, &autoSize, &autoFlow, &bv1);
    EXPECT_EQ(calc0.text(), QStringLiteral("Calculate"));
    EXPECT_FALSE(autoSize.isChecked());
    EXPECT_FALSE(autoFlow.isChecked());
    EXPECT_TRUE(buttons.cmdBalancingValve->isVisibleTo(&row));
    EXPECT_LT(buttons.cmdDisplayOptions->x(), buttons.cmdBalancingValve->x());
    EXPECT_LT(buttons.cmdBalancingValve->x(), buttons.cmdExportReview->x());
}

// The panel asks once per user action for the toggle of the option clicked.
TEST(PipingDisplayOptionsView, TogglesByMenuItem) {
    ASSERT_NO_FATAL_FAILURE(loadTexts());
    PipingDisplayOptionsPanel panel;
    panel.setTexts();
    PipingDisplayOptions o;
    o.pipePair = true;
    o.velocity = true;
    QSignalSpy toggles(&panel, &PipingDisplayOptionsPanel::toggleRequested);
    panel.showOptions(o);
    EXPECT_TRUE(panel.chkUnitType[0]->isChecked());
    EXPECT_FALSE(panel.chkUnitType[1]->isChecked());
    EXPECT_EQ(toggles.count(), 0) << "opening toggles nothing";
    ASSERT_EQ(panel.lsvMultiSelect->count(), kDisplayValueCount);
    EXPECT_EQ(panel.lsvMultiSelect->item(5)->text(), QStringLiteral("Velocity"));
    EXPECT_EQ(panel.lsvMultiSelect->item(5)->checkState(), Qt::Checked);
    EXPECT_EQ(panel.lsvMultiSelect->item(9)->text(), QStringLiteral("Total Branch Pressure Drop"));

    panel.resize(300, 500);
    panel.show();
    // A click on the text of "Volume".
    QListWidgetItem* volume = panel.lsvMultiSelect->item(7);
    const QRect r = panel.lsvMultiSelect->visualItemRect(volume);
    QTest::mouseClick(panel.lsvMultiSelect->viewport(), Qt::LeftButton, {},
                      QPoint(r.right() - 5, r.center().y()));
    QCoreApplication::processEvents();
    ASSERT_EQ(toggles.count(), 1);
    EXPECT_EQ(toggles.at(0).at(0).toString(), QStringLiteral("mnuDisplayVolume"));
    EXPECT_TRUE(panel.lsvMultiSelect->selectedItems().isEmpty());
    // Its check box (a change of the tick).
    panel.lsvMultiSelect->item(2)->setCheckState(Qt::Checked);
    QCoreApplication::processEvents();
    ASSERT_EQ(toggles.count(), 2);
    EXPECT_EQ(toggles.at(1).at(0).toString(), QStringLiteral("mnuDisplayLength"));
    panel.chkPipeNumber[1]->click();
    ASSERT_EQ(toggles.count(), 3);
    EXPECT_EQ(toggles.at(2).at(0).toString(), QStringLiteral("mnuDisplayReturn"));
    QTest::mouseClick(panel.lblCloseMultiSelect, Qt::LeftButton);
    ASSERT_EQ(toggles.count(), 4);
    EXPECT_EQ(toggles.at(3).at(0).toString(), QStringLiteral("mnuDisplayMultiSelect"));
}

// The controller runs the window's result operations over a calculated network.
TEST(PipingResultsControllerView, CaptionsReviewSummaryAndReset) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    PipingUnit& root = t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
    t.add(root.key, CircuitUnit, QStringLiteral("CKey - 1"), 50, 1.0);
    t.add(root.key, CircuitUnit, QStringLiteral("CKey - 2"), 50, 1.0);
    t.setFlows(20, 20, 20);
    t.design.fluid.viscosity = viscosityForReynolds(62.4, 10, 1.0, 3000);
    QWidget window, row;
    PipingResultsController c(t.design, &window, &window, &window, &row,
                              PipingResultsController::RowButtons{});
    c.results = [&t] { return &t.calc.results; };
    PipingDisplayOptions o;
    o.pipePair = o.supply = o.totalBranchPressureDrop = true;
    c.displayOptions = [&o] { return o; };
    QHash<QString, QString> nodes;
    c.setNodeTexts = [&nodes](const QHash<QString, QString>& captions) { nodes = captions; };
    window.show();
    c.SetCircuitMonitorVariables();
    c.UpdateSummaryOverview();
    EXPECT_EQ(c.summaryText(PipingControl::lblResultsNumberofCircuits, 1), QStringLiteral("2"));
    EXPECT_EQ(c.summaryText(PipingControl::lblResultsSystemPressureDrop, 1), QStringLiteral("0.0"))
        << "nothing calculated yet";

    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    c.CalculateRequiredPipes();
    c.UpdateSummaryOverview();
    c.DisplayPipingElementNames();
    // 12.896 ft of head at the header (see the core test).
    EXPECT_EQ(nodes.value(QStringLiteral("PKey - 0")), QStringLiteral("PKey - 0     | [12.9 ft. hd] | "));
    EXPECT_EQ(nodes.value(QStringLiteral("CKey - 1")), QStringLiteral("CKey - 1"));
    EXPECT_EQ(c.summaryText(PipingControl::lblResultsSystemPressureDrop, 1), QStringLiteral("12.9"));
    EXPECT_EQ(c.summaryText(PipingControl::lblOperations, 0),
              QStringLiteral("Operational Performance - PEAK LOAD Mode"));
    EXPECT_EQ(c.summary->lsvRequiredPipes->topLevelItemCount(), 1);

    // Review: the button shows the list with its export; a re-caption rebuilds it.
    c.buttons->cmdReview->click();
    EXPECT_TRUE(c.review->isVisible());
    EXPECT_TRUE(c.buttons->cmdExportReview->isVisibleTo(&row));
    EXPECT_EQ(c.review->topLevelItemCount(), 1);
    o.circuit = true;
    c.DisplayPipingElementNames();
    EXPECT_EQ(c.review->topLevelItemCount(), 3);
    c.buttons->cmdReview->click();
    EXPECT_FALSE(c.review->isVisible());

    // Reset: the calculation's results cleared, the views show none and no
    // required pipes; the views themselves never write the results.
    t.calc.ResetSummaryResults();
    c.ResetSummaryResults();
    EXPECT_EQ(c.summary->lsvRequiredPipes->topLevelItemCount(), 0);
    EXPECT_EQ(c.summaryText(PipingControl::lblResultsSystemPressureDrop, 1), QStringLiteral("0.0"));
}
