// Loads and links with the real windows (borehole window, Zone Manager,
// Average Block Loads, Import Loads) driven through the program's window
// manager: no command loses or silently changes the loads a window holds.
// Every case looks at the loads of each window it touches, before and after.

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"
#include "loads/ui/frmImport1.h"
#include "loads/ui/frmTransferOptions.h"
#include "tools/ui/frmEqvHoursCalc.h"

#include "AppTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app::test;

namespace {

// A year of block loads, month by month: cooling total (kBtu) and peak
// (kBtu/h), heating total and peak. July holds the cooling peak.
QString monthlyTable(double julyTotal) {
    QStringList rows;
    for (int m = 0; m < 12; ++m)
        rows << QStringLiteral("%1\t%2\t%3\t%4")
                    .arg(m == 6 ? julyTotal : 3000.0)
                    .arg(m == 6 ? 100 : 30)
                    .arg(m < 3 || m > 9 ? 12000 : 0)
                    .arg(m < 3 || m > 9 ? 50 : 0);
    return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// A comma-separated loads file: four header lines, then the rows.
void writeCsv(const QString& path, const QStringList& rows) {
    QStringList lines{QStringLiteral("loads"), QStringLiteral("h2"), QStringLiteral("h3"),
                      QStringLiteral("h4")};
    lines += rows;
    writeFile(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

QStringList monthlyRows(int count, double firstTotal) {
    QStringList rows;
    for (int m = 0; m < count; ++m)
        rows << QStringLiteral("%1,%2,%3,%4").arg(firstTotal + 1000 * m).arg(10 + m).arg(500).arg(5);
    return rows;
}

struct LoadsLinks : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            if (!answers.isEmpty()) return answers.takeFirst();
            return (c.style & 7) == cvn::vbOKOnly ? int(cvn::vbOK) : int(cvn::vbNo);
        });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall&) {
            ++dialogs;
            return dialogAnswer;
        });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        answers.clear();
        if (w) w->close();
        w.reset();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
    }

    // ---- windows -----------------------------------------------------------------
    static QMdiSubWindow* subOf(QWidget* x) { return qobject_cast<QMdiSubWindow*>(x->parentWidget()); }
    void activate(QWidget* x) {
        w->mdiArea()->setActiveSubWindow(subOf(x));
        QApplication::processEvents();
    }
    bool closeWindow(QWidget* x) {
        const bool closed = subOf(x)->close();
        QApplication::processEvents();
        return closed;
    }
    template <typename T = QWidget> T* in(QWidget* win, const QString& name) {
        T* t = win->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name.toStdString();
        return t;
    }
    void click(QWidget* win, const char* name) {
        in<QAbstractButton>(win, QString::fromLatin1(name))->click();
    }

    QWidget* newBorehole() {
        w->menuItem("NewBorehole")->trigger();
        return w->ActiveForm();
    }
    QWidget* openLoads(const char* item) {
        w->menuItem(item)->trigger();
        return w->ActiveForm();
    }
    // The Average Block Loads window with its block loads from a pasted monthly table.
    QWidget* blockWithLoads(double julyTotal) {
        QWidget* block = openLoads("mnuAvgBlock");
        click(block, "LONewCommand");
        click(block, "LOEqvHoursCommand_2"); // the monthly table
        QGuiApplication::clipboard()->setText(monthlyTable(julyTotal));
        click(block, "cmdImport_3"); // paste the table
        click(block, "cmdImport_1"); // Update: the design day from the table
        return block;
    }
    void link(QWidget* design) {
        activate(design);
        w->menuItem("mnuLink")->trigger();
    }

    // ---- what a window holds --------------------------------------------------------
    static cvn::DesignModule* D(QWidget* x) { return dynamic_cast<cvn::DesignModule*>(x); }
    static cvn::LoadsModule* L(QWidget* x) { return dynamic_cast<cvn::LoadsModule*>(x); }
    // July's cooling total of the first zone, -1 without zones.
    static double july(QWidget* x) {
        std::shared_ptr<cvn::Zone> z;
        if (auto* d = D(x)) z = d->zoneNumber() > 0 ? d->ZoneList(0) : nullptr;
        if (auto* l = L(x)) z = l->zoneNumber() > 0 ? l->ZoneList(0) : nullptr;
        return z ? z->totalLoads(6, 0) : -1;
    }
    static cvn::Zone& zone(QWidget* loads, int i) { return *L(loads)->ZoneList(i); }

    std::unique_ptr<Corvane> w;
    QStringList messages;
    QList<int> answers;
    int dialogs = 0;
    QString dialogAnswer;
};

// ======================================================================
// Links and windows
// ======================================================================

// A borehole window linked to the Average Block Loads window (both holding
// 30000 kBtu in July) and a second, unlinked borehole window; each command
// below runs on that state.
TEST_F(LoadsLinks, CommandsAroundALinkKeepTheDesignWindowsLoads) {
    struct Case {
        const char* what;
        std::function<void(LoadsLinks&, QWidget* block, QWidget* linked, QWidget* other)> act;
        bool stillLinked;  // the linked window keeps its link
        double linkedJuly; // its July total afterwards (-1: no zones)
        bool blockOpen;    // the loads window is still open
        double blockJuly;  // its July total afterwards
    };
    const Case cases[] = {
        {"closing the loads window, No to its save question",
         [](LoadsLinks& t, QWidget* block, QWidget*, QWidget*) { EXPECT_TRUE(t.closeWindow(block)); }, false,
         30000, false, -1},
        {"Clear in the loads window, No to saving the zones",
         [](LoadsLinks& t, QWidget* block, QWidget*, QWidget*) {
             t.activate(block);
             t.click(block, "LOClearCommand");
         },
         false, 30000, true, -1},
        {"Unlink while an unlinked design window is active",
         [](LoadsLinks& t, QWidget*, QWidget*, QWidget* other) {
             t.activate(other);
             t.w->menuItem("mnuUnlink")->trigger();
         },
         true, 30000, true, 30000},
        {"the Zone Manager failing to open for want of a catalogue",
         [](LoadsLinks& t, QWidget*, QWidget* linked, QWidget*) {
             const QString pumps = appdataFolder() + "/pumps";
             ASSERT_TRUE(QDir().rename(pumps, pumps + ".away"));
             t.activate(linked);
             t.w->menuItem("mnuZoneManage")->trigger();
             QApplication::processEvents();
             ASSERT_TRUE(QDir().rename(pumps + ".away", pumps));
             EXPECT_FALSE(t.w->registry().frmZoneManageWindowExists);
         },
         true, 30000, true, 30000},
        {"Unlink with the linked window active ends its link and its copy of the zones",
         [](LoadsLinks& t, QWidget*, QWidget* linked, QWidget*) {
             t.activate(linked);
             t.w->menuItem("mnuUnlink")->trigger();
         },
         false, -1, true, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* block = blockWithLoads(30000);
        QWidget* linked = newBorehole();
        link(linked);
        QWidget* other = newBorehole();
        // Before: the link holds the block's loads; the other window has none.
        ASSERT_EQ(D(linked)->linkType(), "frmAvgBlock");
        ASSERT_EQ(july(linked), 30000);
        ASSERT_EQ(july(block), 30000);
        ASSERT_EQ(july(other), -1);
        const bool otherRed = D(other)->imgLinkLight(6);
        const int counter = w->registry().windowCounter;

        c.act(*this, block, linked, other);

        EXPECT_EQ(D(linked)->linkType().isEmpty(), !c.stillLinked);
        EXPECT_EQ(D(linked)->imgLinkLight(8), c.stillLinked);
        EXPECT_EQ(D(linked)->imgLinkLight(6), !c.stillLinked);
        EXPECT_EQ(july(linked), c.linkedJuly);
        EXPECT_EQ(w->registry().frmAvgBlockWindowExists, c.blockOpen);
        if (c.blockOpen) {
            EXPECT_EQ(july(block), c.blockJuly);
        }
        EXPECT_EQ(july(other), -1);
        EXPECT_EQ(D(other)->imgLinkLight(6), otherRed);
        EXPECT_EQ(D(other)->linkType(), "");
        EXPECT_EQ(w->registry().windowCounter, counter - (c.blockOpen ? 0 : 1));

        // Back to no windows for the next case.
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            sub->close();
        QApplication::processEvents();
        ASSERT_EQ(w->registry().windowCounter, 0);
        messages.clear();
    }
}

// Two borehole windows of the same caption (the same file name from two
// folders) are two windows: Unlink ends only the active one's link, and the
// loads window's units reach only the window whose loads it shows.
TEST_F(LoadsLinks, LinksAreFoundByLinkIdNotByCaption) {
    QWidget* block = blockWithLoads(30000);
    QWidget* first = newBorehole();
    link(first);
    QWidget* second = newBorehole();
    link(second);
    D(second)->setCaption(D(first)->Caption());
    activate(first); // the block shows the first window's loads again
    ASSERT_EQ(L(block)->designLinkID(), D(first)->myID());
    ASSERT_EQ(july(first), 30000);
    ASSERT_EQ(july(second), 30000);

    activate(block);
    L(block)->setMetricCheck(1);
    EXPECT_EQ(D(first)->MetricCheck(), 1);
    EXPECT_EQ(D(second)->MetricCheck(), 0);
    L(block)->setMetricCheck(0);

    activate(first);
    w->menuItem("mnuUnlink")->trigger();
    EXPECT_TRUE(D(first)->linkType().isEmpty());
    EXPECT_EQ(july(first), -1);
    EXPECT_EQ(D(second)->linkType(), "frmAvgBlock");
    EXPECT_EQ(july(second), 30000);
    EXPECT_EQ(july(block), 30000);

    // The second window, activated, takes the loads window over with its own copy.
    activate(second);
    EXPECT_EQ(L(block)->designLinkID(), D(second)->myID());
    EXPECT_EQ(july(block), 30000);
}

// Results graph windows share one flag; the window count stays right however
// they open and close, and File > Save keeps working.
TEST_F(LoadsLinks, GraphWindowsKeepTheWindowCountRight) {
    w->menuItem("mnuGraphData")->trigger();
    QWidget* graph1 = w->ActiveForm();
    w->menuItem("mnuGraphData")->trigger();
    QWidget* graph2 = w->ActiveForm();
    EXPECT_EQ(w->registry().windowCounter, 2);
    EXPECT_TRUE(closeWindow(graph1));
    EXPECT_TRUE(w->registry().frmEcGraph2DWindowExists) << "the other graph is still open";
    QWidget* design = newBorehole();
    EXPECT_EQ(w->registry().windowCounter, 2);
    EXPECT_TRUE(closeWindow(graph2));
    EXPECT_FALSE(w->registry().frmEcGraph2DWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);

    activate(design);
    dialogAnswer.clear(); // the save dialog is cancelled
    w->menuItem("mnuFileSave")->trigger();
    EXPECT_EQ(dialogs, 1) << "Save reached the design window";
    EXPECT_TRUE(w->menuItem("mnuFileSave")->isEnabled());
    EXPECT_TRUE(closeWindow(design));
    EXPECT_EQ(w->registry().windowCounter, 0);
}

// The hybrid export offers only a table written for the window whose loads
// the Average Block Loads window shows; an old table is never offered.
TEST_F(LoadsLinks, HybridExportNeverOffersAnOldTable) {
    const QString old = documentsFolder() + "/Hyb_Monthly.hyb";
    writeFile(old, "an earlier export\r\n");
    const QString noData = "No Hybrid data available for export.";

    QWidget* block = blockWithLoads(30000);
    ASSERT_EQ(L(block)->designLinkID(), 0);
    w->mnuExportHybridMonthly_Click();
    EXPECT_EQ(messages, QStringList{noData}) << "linked to no window";
    EXPECT_EQ(dialogs, 0);

    // Linked, but without a hybrid split: nothing current to export.
    QWidget* design = newBorehole();
    link(design);
    activate(block);
    messages.clear();
    w->mnuExportHybridMonthly_Click();
    EXPECT_EQ(messages, QStringList{noData});
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_EQ(july(design), 30000);
    EXPECT_EQ(july(block), 30000);
}

// A mark of an abandoned design save left from before answers no other
// question: closing a loads window with unsaved zones still asks.
TEST_F(LoadsLinks, AStaleSaveCancelledMarkNeverSkipsTheZonesQuestion) {
    QWidget* block = blockWithLoads(30000);
    w->registry().saveCancelled = true;
    answers = {cvn::vbCancel};
    EXPECT_FALSE(closeWindow(block));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Save ")) << messages[0].toStdString();
    EXPECT_TRUE(w->registry().frmAvgBlockWindowExists);
    EXPECT_EQ(july(block), 30000);
}

// ======================================================================
// Zone Manager, Average Block Loads and Import Loads
// ======================================================================

TEST_F(LoadsLinks, LoadsCommandsChangeOnlyWhatTheyAreAskedTo) {
    struct Case {
        const char* what;
        std::function<void(LoadsLinks&)> run;
    };
    const QString docs = documentsFolder();
    const Case cases[] = {
        {"a cancelled Open in the Zone Manager keeps split loads split",
         [](LoadsLinks& t) {
             QWidget* zm = t.openLoads("mnuZoneManage");
             t.click(zm, "LONewCommand");
             t.in<QLineEdit>(zm, "LOGainsText_1")->setText("40");
             t.in<QLineEdit>(zm, "LOHoursText_0")->setText("1000");
             const double tf[2] = {0.8, 0.8}, pf[2] = {0.5, 0.5};
             L(zm)->createNewLoads(false, tf, pf);
             const double split = zone(zm, 0).gains(1, 0);
             ASSERT_LT(split, 40);
             t.dialogAnswer.clear();
             t.click(zm, "LOOpenCommand");
             EXPECT_EQ(zone(zm, 0).gains(1, 0), split);
             EXPECT_TRUE(L(zm)->hybridModeOn());
             L(zm)->cmdResetLoads_Click();
             EXPECT_EQ(zone(zm, 0).gains(1, 0), 40) << "the loads as entered come back";
         }},
        {"a monthly CSV import fills the selected zone",
         [docs](LoadsLinks& t) {
             QWidget* zm = t.openLoads("mnuZoneManage");
             t.click(zm, "LONewCommand");
             t.in<QLineEdit>(zm, "LOGainsText_1")->setText("10");
             t.click(zm, "LONewCommand");
             t.in<QLineEdit>(zm, "LOGainsText_1")->setText("20");
             t.in<QListWidget>(zm, "LOZoneList")->setCurrentRow(1);
             t.dialogAnswer = docs + "/monthly.csv";
             writeCsv(t.dialogAnswer, monthlyRows(12, 7000));
             t.click(zm, "LOImportCommand");
             EXPECT_EQ(zone(zm, 1).totalLoads(0, 0), 7000);
             EXPECT_EQ(zone(zm, 1).totalLoads(6, 0), 13000);
             EXPECT_EQ(zone(zm, 0).totalLoads(0, 0), 0) << "the first zone is not touched";
             EXPECT_EQ(zone(zm, 0).gains(1, 0), 10);
         }},
        {"only loads that were read change the hourly mark",
         [docs](LoadsLinks& t) {
             QWidget* block = t.openLoads("mnuAvgBlock");
             t.click(block, "LONewCommand");
             QStringList hours;
             for (int h = 0; h < 8760; ++h)
                 hours << QStringLiteral("%1,2").arg(h == 4000 ? 50 : 10);
             t.dialogAnswer = docs + "/year.csv";
             writeCsv(t.dialogAnswer, hours);
             t.click(block, "LOImportCommand");
             ASSERT_TRUE(L(block)->includesHourlyData());
             const double peak = zone(block, 0).hourlyLoads(4000, 0);
             EXPECT_EQ(peak, 50);
             // An unknown file kind and a short monthly file change nothing.
             for (const QString& failing : {docs + "/loads.txt", docs + "/short.csv"}) {
                 t.dialogAnswer = failing;
                 writeCsv(failing, monthlyRows(11, 7000));
                 t.click(block, "LOImportCommand");
                 EXPECT_TRUE(L(block)->includesHourlyData()) << failing.toStdString();
                 EXPECT_EQ(zone(block, 0).hourlyLoads(4000, 0), peak);
                 EXPECT_EQ(cvn::loadsIO().hourlyDataFileName, docs + "/year.csv");
             }
             // Monthly loads that were read replace the hourly ones, mark and all.
             t.dialogAnswer = docs + "/monthly.csv";
             writeCsv(t.dialogAnswer, monthlyRows(12, 7000));
             t.click(block, "LOImportCommand");
             EXPECT_FALSE(L(block)->includesHourlyData());
             EXPECT_TRUE(cvn::loadsIO().hourlyDataFileName.isEmpty());
             EXPECT_EQ(zone(block, 0).totalLoads(0, 0), 7000);
         }},
        {"Auto-Select All goes on past a zone without a pump and names it",
         [](LoadsLinks& t) {
             QWidget* zm = t.openLoads("mnuZoneManage");
             t.in<QLineEdit>(zm, "LOInletTempText_0")->setText("85");
             t.in<QLineEdit>(zm, "LOInletTempText_1")->setText("50");
             t.click(zm, "LONewCommand"); // no loads: no pump fits
             t.click(zm, "LONewCommand");
             for (int b = 0; b < 8; ++b)
                 t.in<QLineEdit>(zm, QStringLiteral("LOGainsText_%1").arg(b))->setText("20");
             const QString firstPump = zone(zm, 0).pump()->name;
             const double firstCapacity = zone(zm, 0).pump()->capacity[0];
             t.messages.clear();
             t.click(zm, "LOAutoSelectAllCommand");
             EXPECT_EQ(zone(zm, 0).pump()->name, firstPump);
             EXPECT_EQ(zone(zm, 0).pump()->capacity[0], firstCapacity);
             // The second zone got units that cover its 20 kBtu/h.
             const cvn::MiniPump& second = *zone(zm, 1).pump();
             EXPECT_GE(second.capacity[0] * second.number, 20);
             EXPECT_GE(second.capacity[1] * second.number, 20);
             ASSERT_EQ(t.messages.size(), 1);
             EXPECT_TRUE(t.messages[0].startsWith("Zone 1 ")) << t.messages[0].toStdString();
             EXPECT_EQ(zone(zm, 1).gains(1, 0), 20);
         }},
        {"a cleared table column comes back whole on Cancel",
         [](LoadsLinks& t) {
             QWidget* block = t.blockWithLoads(30000);
             const double kept = zone(block, 0).origTotalLoads(6, 0);
             ASSERT_EQ(kept, 30000);
             t.click(block, "LOEqvHoursCommand_2");
             t.click(block, "cmdImport_4"); // clear the cooling totals
             EXPECT_EQ(zone(block, 0).totalLoads(6, 0), 0);
             EXPECT_EQ(zone(block, 0).origTotalLoads(6, 0), kept) << "the loads as entered stay";
             t.click(block, "cmdImport_2"); // Cancel
             EXPECT_EQ(zone(block, 0).totalLoads(6, 0), 30000);
             EXPECT_EQ(zone(block, 0).origTotalLoads(6, 0), kept);
         }},
        {"a zone file of two zones is never cut to one without the user's consent",
         [docs](LoadsLinks& t) {
             QWidget* zm = t.openLoads("mnuZoneManage");
             t.click(zm, "LONewCommand");
             t.in<QLineEdit>(zm, "LOGainsText_1")->setText("10");
             t.click(zm, "LONewCommand");
             t.in<QLineEdit>(zm, "LOGainsText_1")->setText("20");
             const QString file = docs + "/zones/two.zon";
             t.dialogAnswer = file;
             t.click(zm, "LOSaveCommand");
             ASSERT_TRUE(QFile::exists(file));
             const QByteArray written = [&] {
                 QFile f(file);
                 f.open(QIODevice::ReadOnly);
                 return f.readAll();
             }();
             EXPECT_TRUE(t.closeWindow(zm));

             QWidget* block = t.openLoads("mnuAvgBlock");
             t.messages.clear();
             t.click(block, "LOOpenCommand");
             ASSERT_EQ(t.messages.size(), 1);
             EXPECT_TRUE(t.messages[0].contains("2 zones")) << t.messages[0].toStdString();
             EXPECT_EQ(zone(block, 0).gains(1, 0), 10);
             // Saving over it asks; No writes nothing.
             t.in<QLineEdit>(block, "LOGainsText_1")->setText("15");
             t.messages.clear();
             t.answers = {cvn::vbNo};
             t.click(block, "LOSaveCommand");
             ASSERT_EQ(t.messages.size(), 1);
             QFile f(file);
             f.open(QIODevice::ReadOnly);
             EXPECT_EQ(f.readAll(), written);
         }},
        {"the Import Loads window hands over the part-load factor of each side",
         [](LoadsLinks& t) {
             QWidget* zm = t.openLoads("mnuZoneManage");
             t.click(zm, "LONewCommand");
             QWidget* import = t.openLoads("mnuMonthlyLoadsImport");
             // Heating: January 120 kBtu/h with half of 120 x 24 x 31 kBtu, a
             // part-load factor of 0.5; no cooling.
             QGuiApplication::clipboard()->setText("0\t0\t44640\t120\n");
             t.click(import, "cmdImport_3"); // the table paste, which shows cooling
             t.activate(zm);
             t.click(zm, "LOEqvHoursCommand_1");
             const cvn::Zone& z = zone(zm, 0);
             EXPECT_EQ(z.gains(0, 1), 120);
             // Off-peak blocks (24 x 0.5 x 120 - 4 x 120) / 20 = 48.
             for (int b : {1, 2, 3})
                 EXPECT_DOUBLE_EQ(z.gains(b, 1), 48) << b;
         }},
        {"pasted zone loads pass the ranges typed ones do",
         [](LoadsLinks& t) {
             QWidget* zm = t.openLoads("mnuZoneManage");
             t.click(zm, "LONewCommand");
             // A negative cooling load and a running time of 150 % are out of range.
             QGuiApplication::clipboard()->setText("-40\t35\r\n150\t25\r\n");
             t.click(zm, "cmdImport_0");
             const cvn::Zone& z = zone(zm, 0);
             EXPECT_EQ(z.gains(1, 0), 0);
             EXPECT_EQ(z.gains(1, 1), 35);
             EXPECT_EQ(z.hours(0), 0);
             EXPECT_DOUBLE_EQ(z.hours(1), 25 * 87.6);
         }},
        {"Ctrl+V of a row into one table cell spreads it over the row's cells",
         [](LoadsLinks& t) {
             QWidget* block = t.blockWithLoads(30000);
             t.click(block, "LOEqvHoursCommand_2"); // the table, its editor on January's cooling total
             QLineEdit* editor = t.in<QLineEdit>(block, "txtImport1");
             QGuiApplication::clipboard()->setText("5000\t100\t-12\t300\n");
             QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
             const cvn::Zone& z = zone(block, 0);
             EXPECT_EQ(z.totalLoads(0, 0), 5000);
             EXPECT_EQ(z.peakLoads(0, 0), 100000);
             EXPECT_EQ(z.totalLoads(0, 1), 0) << "a negative total is kept as 0, as typed";
             EXPECT_EQ(z.peakLoads(0, 1), 300000);
             EXPECT_EQ(z.totalLoads(6, 0), 30000) << "other months are not touched";

             // The Import Loads window does the same.
             QWidget* import = t.openLoads("mnuMonthlyLoadsImport");
             QTest::mouseClick(t.in<QLabel>(import, "lblTotal_0"), Qt::LeftButton);
             QLineEdit* importEditor = t.in<QLineEdit>(import, "txtImport1");
             QGuiApplication::clipboard()->setText("700\t20\n");
             QTest::keyClick(importEditor, Qt::Key_V, Qt::ControlModifier);
             auto* win = dynamic_cast<frmImport1*>(import);
             ASSERT_NE(win, nullptr);
             EXPECT_EQ(win->totalLoads(0, 0), 700);
             EXPECT_EQ(win->peakLoads(0, 0), 20000);
             EXPECT_EQ(win->totalLoads(1, 0), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        dialogs = 0;
        c.run(*this);
        answers.clear();
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            sub->close();
        QApplication::processEvents();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// Import Loads' Modify fills the hours calculator with the shown side and
// calculates; the loads window's Transfer then writes the calculator's peak,
// hours and part-load factor into the chosen side of the selected zone.
TEST_F(LoadsLinks, TheHoursCalculatorCarriesImportedLoadsIntoTheSelectedZone) {
    QWidget* block = openLoads("mnuAvgBlock");
    click(block, "LONewCommand");
    const cvn::Zone& z = zone(block, 0);
    const double heatingPeak = z.gains(0, 1), heatingHours = z.hours(1), january = z.totalLoads(0, 0);

    auto* import = dynamic_cast<frmImport1*>(openLoads("mnuMonthlyLoadsImport"));
    ASSERT_NE(import, nullptr);
    const double totals[12] = {5000, 8000, 12000, 15000, 20000, 25000, 25000, 22000, 15000, 9000, 6000, 5000};
    for (int m = 0; m < 12; ++m) {
        import->setTotalLoads(m, 0, totals[m]);
        import->setPeakLoads(m, 0, m == 6 ? 100000 : 80000); // Btu/h
        import->setTotalLoads(m, 1, 1000);
    }
    import->setPeakMax(0, 100000);
    import->setEqvHours(0, 999);
    import->cmdCoolHeat_Click(0);
    click(import, "cmdImport_4"); // Modify: into the calculator, which calculates
    auto* calc = dynamic_cast<cvn::tools::frmEqvHoursCalc*>(w->ActiveForm());
    ASSERT_NE(calc, nullptr);
    EXPECT_DOUBLE_EQ(calc->fullLoad, 100);
    EXPECT_EQ(calc->monthlyLoads[1], 5000) << "January lands in month 1";
    EXPECT_EQ(calc->monthlyLoads[12], 5000);
    // 167000 kBtu / 100 kBtu/h; June, the first of the two largest months:
    // 25000 / (30 days x 100 x 24).
    EXPECT_NEAR(calc->eqvHours, 1670, 1e-9);
    EXPECT_NEAR(w->registry().transferPLFm[0], 25000.0 / 72000.0, 1e-9);

    // With the import window closed the calculator is the only source; the
    // transfer dialog asks for the side: cooling.
    ASSERT_TRUE(closeWindow(import));
    activate(block);
    int asked = 0;
    QTimer::singleShot(0, [&asked] {
        auto* d = qobject_cast<frmTransferOptions*>(QApplication::activeModalWidget());
        if (!d) return;
        ++asked;
        d->optMode(0)->setChecked(true);
        d->findChild<QPushButton*>("cmdSelect")->click();
    });
    click(block, "LOEqvHoursCommand_1");
    EXPECT_EQ(asked, 1);
    EXPECT_DOUBLE_EQ(z.gains(1, 0), 100) << "the peak block of cooling";
    EXPECT_DOUBLE_EQ(z.hours(0), 1670);
    // (100 x 24 x 0.3472222 - 100 x 4) / 20 = 21.666667 kBtu/h in each other block.
    for (int b : {0, 2, 3})
        EXPECT_NEAR(z.gains(b, 0), (100 * 24 * (25000.0 / 72000.0) - 400) / 20, 1e-9) << b;
    EXPECT_EQ(z.days(), 7);
    EXPECT_EQ(z.gains(0, 1), heatingPeak) << "heating is left as it was";
    EXPECT_EQ(z.hours(1), heatingHours);
    EXPECT_EQ(z.totalLoads(0, 0), january) << "the monthly loads are left as they were";
}

} // namespace
