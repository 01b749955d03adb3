// Loads and links with the real windows (borehole window, Zone Manager,
// Average Block Loads, Import Loads) driven through the program's window
// manager: no command loses or silently changes the loads a window holds.
// Every case looks at the loads of each window it touches, before and after.

#include "DesignWindowsFixture.h"

#include "common/core/TextFile.h"
#include "loads/core/LoadsIO.h"
#include "loads/ui/frmImport1.h"
#include "loads/ui/frmTransferOptions.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmPROptions.h"
#include "tools/ui/frmEqvHoursCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app::test;

namespace {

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

// The design windows' fixture with one answer for every file dialog.
struct LoadsLinks : DesignWindows {
    LoadsLinks() { oneDialogAnswer = true; }
    QWidget* newBorehole() { return newDesign(kDesignKindItems[0]); }
};

// A case run once for each kind of design.
struct LoadsLinksKinds : LoadsLinks, ::testing::WithParamInterface<DesignKindItem> {
    const DesignKindItem& kind() const { return GetParam(); }
    // The design shows a hybrid panel; only surface water has none (a kind
    // that loses its panel fails here instead of skipping its split cases).
    bool hasHybridSplit(QWidget* design) const {
        const bool panel = design->findChild<QCheckBox*>(QStringLiteral("cbHybridOn")) != nullptr;
        EXPECT_EQ(panel, QString::fromLatin1(kind().newItem) != QLatin1String("NewSurfaceWater"));
        return panel;
    }
    // A new design of the kind linked to the loads window open and active;
    // none (every window closed) for a kind without a hybrid split.
    QWidget* newLinkedSplitDesign() {
        QWidget* design = newDesign(kind());
        if (!hasHybridSplit(design)) {
            closeAll();
            return nullptr;
        }
        link(design);
        activate(design);
        return design;
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, LoadsLinksKinds, ::testing::ValuesIn(kDesignKindItems), kindName);

// ======================================================================
// Links and windows
// ======================================================================

// A design window linked to the Average Block Loads window (both holding
// 30000 kBtu in July) and a second, unlinked design window of the same
// kind; each command below runs on that state.
TEST_P(LoadsLinksKinds, CommandsAroundALinkKeepTheDesignWindowsLoads) {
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
        QWidget* linked = newDesign(kind());
        link(linked);
        QWidget* other = newDesign(kind());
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

// Two design windows of a kind with the same caption (the same file name
// from two folders) are two windows: Unlink ends only the active one's link, and the
// loads window's units reach only the window whose loads it shows.
TEST_P(LoadsLinksKinds, LinksAreFoundByLinkIdNotByCaption) {
    QWidget* block = blockWithLoads(30000);
    QWidget* first = newDesign(kind());
    link(first);
    QWidget* second = newDesign(kind());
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
// they open and close beside a design of any kind, and File > Save keeps
// reaching the design.
TEST_P(LoadsLinksKinds, GraphWindowsKeepTheWindowCountRight) {
    w->menuItem("mnuGraphData")->trigger();
    QWidget* graph1 = w->ActiveForm();
    w->menuItem("mnuGraphData")->trigger();
    QWidget* graph2 = w->ActiveForm();
    EXPECT_EQ(w->registry().windowCounter, 2);
    EXPECT_TRUE(closeWindow(graph1));
    EXPECT_TRUE(w->registry().frmEcGraph2DWindowExists) << "the other graph is still open";
    QWidget* design = newDesign(kind());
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
// the Average Block Loads window shows; an old table is never offered, for a
// linked design of any kind without a split.
TEST_P(LoadsLinksKinds, HybridExportNeverOffersAnOldTable) {
    const QString old = documentsFolder() + "/Hyb_Monthly.hyb";
    writeFile(old, "an earlier export\r\n");
    const QString noData = "No Hybrid data available for export.";

    QWidget* block = blockWithLoads(30000);
    ASSERT_EQ(L(block)->designLinkID(), 0);
    w->mnuExportHybridMonthly_Click();
    EXPECT_EQ(messages, QStringList{noData}) << "linked to no window";
    EXPECT_EQ(dialogs, 0);

    // Linked, but without a hybrid split: nothing current to export.
    QWidget* design = newDesign(kind());
    link(design);
    activate(block);
    messages.clear();
    w->mnuExportHybridMonthly_Click();
    EXPECT_EQ(messages, QStringList{noData});
    EXPECT_EQ(dialogs, 0);
    // A kind with a split has the export write its table afresh: the old one
    // is gone (a kind without one exports nothing and leaves it unoffered).
    if (hasHybridSplit(design)) {
        EXPECT_FALSE(QFile::exists(old));
    }
    EXPECT_EQ(july(design), 30000);
    EXPECT_EQ(july(block), 30000);
}

// After an abandoned design save anywhere, closing a loads window with
// unsaved zones still asks: Cancel keeps it and its loads.
TEST_F(LoadsLinks, AnAbandonedDesignSaveNeverSkipsTheZonesQuestion) {
    QWidget* block = blockWithLoads(30000);
    trigger("NewBorehole");
    cvn::setFileDialogAnswerer([](const cvn::FileDialogCall&) { return QString(); }); // the Save As cancelled
    trigger("mnuFileSaveAs");
    cvn::setFileDialogAnswerer(nullptr);
    messages.clear();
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
        {"a cancelled Import in the Zone Manager keeps split loads split",
         [](LoadsLinks& t) {
             QWidget* zm = t.openLoads("mnuZoneManage");
             t.click(zm, "LONewCommand");
             t.in<QLineEdit>(zm, "LOGainsText_1")->setText("40");
             t.in<QLineEdit>(zm, "LOHoursText_0")->setText("1000");
             const double tf[2] = {0.8, 0.8}, pf[2] = {0.5, 0.5};
             L(zm)->createNewLoads(false, tf, pf);
             // The peak block clipped at half its 40 kBtu/h.
             ASSERT_EQ(zone(zm, 0).gains(1, 0), 20);
             t.dialogAnswer.clear();
             t.click(zm, "LOImportCommand");
             EXPECT_EQ(zone(zm, 0).gains(1, 0), 20);
             EXPECT_EQ(zone(zm, 0).origGains(1, 0), 40);
             EXPECT_TRUE(L(zm)->hybridModeOn());
             EXPECT_TRUE(t.messages.isEmpty());
             L(zm)->cmdResetLoads_Click();
             EXPECT_EQ(zone(zm, 0).gains(1, 0), 40) << "the loads as entered come back";
         }},
        {"a monthly zone file opened after an hourly import drops the hourly mark",
         [docs](LoadsLinks& t) {
             QWidget* block = t.blockWithLoads(30000);
             const QString monthly = docs + "/zones/monthly.zon";
             t.dialogAnswer = monthly;
             t.click(block, "LOSaveCommand");
             ASSERT_TRUE(QFile::exists(monthly));
             QStringList hours;
             for (int h = 0; h < 8760; ++h)
                 hours << QStringLiteral("%1,2").arg(h == 4000 ? 50 : 10);
             t.dialogAnswer = docs + "/year.csv";
             writeCsv(t.dialogAnswer, hours);
             t.click(block, "LOImportCommand");
             ASSERT_TRUE(L(block)->includesHourlyData());
             t.answers = {cvn::vbNo}; // not saving the imported loads
             t.dialogAnswer = monthly;
             t.click(block, "LOOpenCommand");
             EXPECT_FALSE(L(block)->includesHourlyData());
             EXPECT_TRUE(L(block)->hourlyDataFileName().isEmpty());
             EXPECT_EQ(july(block), 30000);
             // Saved again, the file names no hourly data.
             t.in<QLineEdit>(block, "LOGainsText_1")->setText("90");
             const QString again = docs + "/zones/again.zon";
             t.dialogAnswer = again;
             t.messages.clear();
             t.click(block, "LOSaveCommand");
             EXPECT_TRUE(t.messages.isEmpty()) << t.messages.join('|').toStdString();
             EXPECT_TRUE(zoneFileText(again).trimmed().endsWith(cvn::noHourlyFileText()));
         }},
        {"a zone file's version is read whole; a newer version or none is refused on line 1",
         [docs](LoadsLinks& t) {
             QWidget* block = t.blockWithLoads(30000);
             const QString file = docs + "/zones/versions.zon";
             t.dialogAnswer = file;
             t.click(block, "LOSaveCommand");
             const QString text = zoneFileText(file);
             ASSERT_TRUE(text.startsWith("Zone Data File Version 10.0\r\n"));
             const QString body = text.mid(text.indexOf('\n') + 1);
             struct Row {
                 const char* header;
                 bool opens;
             };
             for (const Row r :
                  {Row{"Zone Data File Version 10.0", true}, Row{"Zone Data File Version 10.12", false},
                   Row{"Zone Data File Version 11.0", false}, Row{"Zone Data File Version 99", false},
                   Row{"Zone Data File Version x", false}, Row{"Zone Data File", false},
                   Row{"garbage", false}, Row{"", false}}) {
                 SCOPED_TRACE(r.header);
                 writeFile(file, (QString::fromLatin1(r.header) + "\r\n" + body).toUtf8());
                 // The window holds other loads before each open.
                 t.in<QLineEdit>(block, "LOGainsText_1")->setText("77");
                 t.messages.clear();
                 t.answers = {cvn::vbNo};
                 t.click(block, "LOOpenCommand");
                 EXPECT_EQ(july(block), 30000) << "the monthly loads are read, or the window keeps its own";
                 EXPECT_EQ(zone(block, 0).gains(1, 0), r.opens ? 100 : 77);
                 if (!r.opens) {
                     ASSERT_FALSE(t.messages.isEmpty());
                     EXPECT_TRUE(t.messages.last().contains("versions.zon"))
                         << t.messages.last().toStdString();
                 }
             }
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
                 EXPECT_EQ(L(block)->hourlyDataFileName(), docs + "/year.csv");
             }
             // Monthly loads that were read replace the hourly ones, mark and all.
             t.dialogAnswer = docs + "/monthly.csv";
             writeCsv(t.dialogAnswer, monthlyRows(12, 7000));
             t.click(block, "LOImportCommand");
             EXPECT_FALSE(L(block)->includesHourlyData());
             EXPECT_TRUE(L(block)->hourlyDataFileName().isEmpty());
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
             // A negative cooling load and a running time of 150 % are out of
             // range: the paste is refused, and the zone keeps its loads.
             const cvn::Zone& z = zone(zm, 0);
             const cvn::Zone before = z;
             QGuiApplication::clipboard()->setText("-40\t35\r\n150\t25\r\n");
             t.click(zm, "cmdImport_0");
             EXPECT_TRUE(z.sameValues(before));
             QGuiApplication::clipboard()->setText("40\t35\r\n50\t25\r\n");
             t.click(zm, "cmdImport_0");
             EXPECT_EQ(z.gains(1, 0), 40);
             EXPECT_EQ(z.gains(1, 1), 35);
             EXPECT_DOUBLE_EQ(z.hours(0), 50 * 87.6);
             EXPECT_DOUBLE_EQ(z.hours(1), 25 * 87.6);
         }},
        {"Ctrl+V of a row into one table cell spreads it over the row's cells",
         [](LoadsLinks& t) {
             QWidget* block = t.blockWithLoads(30000);
             t.click(block, "LOEqvHoursCommand_2"); // the table, its editor on January's cooling total
             QLineEdit* editor = t.in<QLineEdit>(block, "txtImport1");
             QGuiApplication::clipboard()->setText("5000\t100\t12\t300\n");
             QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
             const cvn::Zone& z = zone(block, 0);
             EXPECT_EQ(z.totalLoads(0, 0), 5000);
             EXPECT_EQ(z.peakLoads(0, 0), 100000);
             EXPECT_EQ(z.totalLoads(0, 1), 12);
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

// ======================================================================
// Loads a design window keeps
// ======================================================================

// A design that kept its loads when its loads window closed saves them in a
// zone file of its own, names it, and reopens with them.
TEST_P(LoadsLinksKinds, ADesignKeepingLoadsWithoutItsLoadsWindowSavesAndReopensWithThem) {
    const QString docs = documentsFolder();
    QWidget* block = blockWithLoads(30000);
    QWidget* design = newDesign(kind());
    link(design);
    ASSERT_TRUE(closeWindow(block)); // No to saving the zones
    ASSERT_TRUE(D(design)->linkType().isEmpty());
    ASSERT_EQ(july(design), 30000);

    saveDesignAs(design, docs + "/kept.cvn");
    ASSERT_TRUE(QFile::exists(docs + "/kept.cvn"));
    EXPECT_EQ(D(design)->workingZoneFile(), "kept.zon");
    EXPECT_EQ(zoneFileLoads(docs + "/kept.zon"), std::make_pair(30000.0, 100.0));
    // Saved again unchanged, the design names the same file and writes no other.
    const QString written = zoneFileText(docs + "/kept.zon");
    saveDesignAs(design, docs + "/kept.cvn");
    EXPECT_EQ(zoneFileText(docs + "/kept.zon"), written);
    EXPECT_TRUE(closeWindow(design));
    ASSERT_EQ(w->registry().windowCounter, 0);

    messages.clear();
    w->LoadDesignerFile(docs + "/kept.cvn");
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(D(reopened)->zoneNumber(), 1);
    EXPECT_EQ(july(reopened), 30000);
    EXPECT_EQ(coolingPeak(reopened), 100);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A design file that names a zone file no longer there opens without zones:
// its zone count is not kept without the zones.
TEST_P(LoadsLinksKinds, ADesignWhoseZoneFileIsGoneOpensWithoutZones) {
    const QString docs = documentsFolder();
    QWidget* block = blockWithLoads(30000);
    QWidget* design = newDesign(kind());
    link(design);
    ASSERT_TRUE(closeWindow(block));
    saveDesignAs(design, docs + "/gone.cvn");
    ASSERT_TRUE(closeWindow(design));
    ASSERT_TRUE(QFile::remove(docs + "/gone.zon"));
    w->LoadDesignerFile(docs + "/gone.cvn");
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(D(reopened)->zoneNumber(), 0);
    EXPECT_EQ(july(reopened), -1);
    EXPECT_TRUE(D(reopened)->workingZoneFile().isEmpty());
}

// Zones saved in the loads window reach the design window whose loads it
// shows: the edit and the file that holds it.
TEST_P(LoadsLinksKinds, ZonesSavedInTheLoadsWindowReachTheDesignItShows) {
    const QString docs = documentsFolder();
    struct Case {
        const char* what;
        bool closing; // saved in the close question, else with Save
    };
    for (const Case c : {Case{"saved with Save", false}, Case{"saved when the window closes", true}}) {
        SCOPED_TRACE(c.what);
        QWidget* block = blockWithLoads(30000);
        QWidget* design = newDesign(kind());
        link(design);
        ASSERT_EQ(coolingPeak(design), 100);
        typePeak(block, 55);
        EXPECT_EQ(coolingPeak(design), 100) << "not before it is saved";
        dialogAnswer = docs + "/edit.zon";
        if (c.closing) {
            answers = {cvn::vbYes};
            EXPECT_TRUE(closeWindow(block));
        } else {
            click(block, "LOSaveCommand");
        }
        EXPECT_EQ(zoneFileLoads(docs + "/edit.zon").second, 55);
        EXPECT_EQ(coolingPeak(design), 55);
        EXPECT_EQ(D(design)->workingZoneFile(), "edit.zon");
        EXPECT_EQ(july(design), 30000);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// Two design windows linked to one loads window: an edit saved while the
// loads window shows the first goes to the first, whatever the Save button's
// state when the second is activated.
TEST_P(LoadsLinksKinds, ASavedEditStaysWithTheDesignItWasMadeFor) {
    const QString docs = documentsFolder();
    QWidget* block = blockWithLoads(30000);
    QWidget* a = newDesign(kind());
    link(a);
    QWidget* b = newDesign(kind());
    link(b);
    activate(a); // the block shows A's loads
    ASSERT_EQ(L(block)->designLinkID(), D(a)->myID());
    typePeak(block, 66);
    dialogAnswer = docs + "/a.zon";
    click(block, "LOSaveCommand");
    ASSERT_FALSE(L(block)->LOSaveCommandEnabled());

    activate(b);
    EXPECT_EQ(L(block)->designLinkID(), D(b)->myID());
    EXPECT_EQ(coolingPeak(a), 66);
    EXPECT_EQ(coolingPeak(b), 100);
    EXPECT_EQ(coolingPeak(block), 100);

    activate(a);
    EXPECT_EQ(coolingPeak(a), 66);
    EXPECT_EQ(coolingPeak(block), 66);
    EXPECT_EQ(coolingPeak(b), 100);
    EXPECT_EQ(zoneFileLoads(docs + "/a.zon").second, 66);
}

// Closing the last linked design window never empties a loads window that
// holds an edit the user chose not to save.
TEST_P(LoadsLinksKinds, ClosingTheLastLinkedDesignKeepsAnUnsavedEdit) {
    const QString docs = documentsFolder();
    struct Case {
        const char* what;
        QList<int> answers; // the design's question, then the zone file's
        double blockPeak;   // the loads window's peak afterwards (-1: emptied)
        int questions;
    };
    const Case cases[] = {
        {"Yes to saving the design, No to saving the zone file", {cvn::vbYes, cvn::vbNo}, 55, 2},
        {"No to saving the design, No to saving the zones", {cvn::vbNo, cvn::vbNo}, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* block = blockWithLoads(30000);
        QWidget* design = newDesign(kind());
        link(design);
        typePeak(block, 55);
        activate(design);
        messages.clear();
        answers = c.answers;
        dialogAnswer = docs + "/five.cvn";
        EXPECT_TRUE(closeWindow(design));
        EXPECT_EQ(messages.size(), c.questions) << messages.join('|').toStdString();
        EXPECT_TRUE(w->registry().frmAvgBlockWindowExists);
        EXPECT_EQ(coolingPeak(block), c.blockPeak);
        EXPECT_EQ(L(block)->LOSaveCommandEnabled(), c.blockPeak > 0);
        EXPECT_FALSE(QFile::exists(docs + "/Untitled.zon"));
        // A design saved while its loads window had written no zone file
        // keeps the loads it held when saved (the save takes the loads
        // window's edit in) in a file it names, never in one not written.
        const bool saved = c.answers[0] == cvn::vbYes;
        EXPECT_EQ(QFile::exists(docs + "/five.cvn"), saved);
        if (saved) {
            EXPECT_EQ(zoneFileLoads(docs + "/five.zon"), std::make_pair(30000.0, 55.0));
            const QStringList designLines = readTextLines(docs + "/five.cvn");
            EXPECT_TRUE(designLines.contains("five.zon")) << "the design file names the file written";
            EXPECT_FALSE(designLines.contains("Untitled.zon"));
        } else {
            EXPECT_FALSE(QFile::exists(docs + "/five.zon"));
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
        QFile::remove(docs + "/five.cvn");
        QFile::remove(docs + "/five.zon");
    }
}

// Link when the design window already holds loads: an empty loads window takes
// the design's; when both hold loads the user says which to keep.
TEST_P(LoadsLinksKinds, LinkAsksWhichLoadsToKeepWhenBothHoldLoads) {
    struct Case {
        const char* what;
        double blockJuly;   // the new loads window's July before (-1: no zones)
        QList<int> answers; // to the question, when asked
        bool asked;
        bool linked;
        double julyAfter; // the design's and (when linked) the loads window's July afterwards
        double blockJulyAfter;
    };
    const Case cases[] = {
        {"an empty loads window takes the design's loads", -1, {}, false, true, 30000, 30000},
        {"Yes keeps the design's loads", 20000, {cvn::vbYes}, true, true, 30000, 30000},
        {"No takes the loads window's loads", 20000, {cvn::vbNo}, true, true, 20000, 20000},
        {"Cancel links nothing and changes nothing", 20000, {cvn::vbCancel}, true, false, 30000, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* first = blockWithLoads(30000);
        QWidget* design = newDesign(kind());
        link(design);
        ASSERT_TRUE(closeWindow(first));
        ASSERT_EQ(july(design), 30000);
        QWidget* block = c.blockJuly < 0 ? openLoads("mnuAvgBlock") : blockWithLoads(c.blockJuly);
        ASSERT_EQ(july(block), c.blockJuly);
        messages.clear();
        answers = c.answers;
        link(design);
        EXPECT_EQ(messages.size(), c.asked ? 1 : 0);
        if (c.asked && !messages.isEmpty()) {
            EXPECT_EQ(messages[0], cvn::GetResourceText(16500));
        }
        EXPECT_EQ(D(design)->linkType(), c.linked ? "frmAvgBlock" : "");
        EXPECT_EQ(july(design), c.julyAfter);
        EXPECT_EQ(july(block), c.blockJulyAfter);
        EXPECT_EQ(D(design)->zoneNumber(), 1);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// A design split for a hybrid system keeps its loads as entered: Reset puts
// them back whether or not its loads window is still open, in every kind
// with a split.
TEST_P(LoadsLinksKinds, HybridResetRestoresTheLoadsAsEnteredWithOrWithoutTheLoadsWindow) {
    for (const bool blockOpen : {true, false}) {
        SCOPED_TRACE(blockOpen ? "loads window open" : "loads window closed");
        QWidget* block = blockWithLoads(30000);
        QWidget* design = newLinkedSplitDesign();
        if (!design) GTEST_SKIP() << "no hybrid split in this kind";
        in<QSlider>(design, "CAHybridPeakSlider_0")->setValue(50);
        in<QSlider>(design, "CAHybridTotalSlider_0")->setValue(30);
        click(design, "cmdUpdateLoads");
        ASSERT_TRUE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        // 50 % of the 100 kBtu/h peak; 70 % of July's 30000 kBtu.
        ASSERT_EQ(coolingPeak(design), 50);
        ASSERT_DOUBLE_EQ(july(design), 21000);
        if (!blockOpen) {
            ASSERT_TRUE(closeWindow(block));
        }
        activate(design);
        click(design, "cmdResetLoads");
        activate(design);
        EXPECT_FALSE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        EXPECT_EQ(coolingPeak(design), 100);
        EXPECT_DOUBLE_EQ(july(design), 30000);
        EXPECT_DOUBLE_EQ(D(design)->totalSum(1, 0), D(design)->totalSum(0, 0));
        EXPECT_EQ(D(design)->totalSum(2, 0), 0);
        if (blockOpen) {
            EXPECT_EQ(coolingPeak(block), 100);
            EXPECT_DOUBLE_EQ(july(block), 30000);
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// The hybrid panel's Update splits the loads by the sliders' shares (50 % of
// the cooling peak and 20 % of the cooling energy to the supplemental unit)
// in every kind with a split: linked, in the loads window, which the design
// then pulls; on the loads the design keeps, in the design alone. The ground
// loop keeps 50 kBtu/h of the 100 kBtu/h peak and 24 000 of July's 30 000
// kBtu; Reset gives the loads window and the design the loads as entered.
TEST_P(LoadsLinksKinds, HybridUpdateSplitsTheLoadsByTheSliders) {
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "on kept loads");
        QWidget* block = blockWithLoads(30000);
        QWidget* design = newLinkedSplitDesign();
        if (!design) GTEST_SKIP() << "no hybrid split in this kind";
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        if (!linked) {
            ASSERT_TRUE(closeWindow(block)); // No to its zones: the design keeps them
            ASSERT_TRUE(D(design)->linkType().isEmpty());
        }
        in<QSlider>(design, "CAHybridPeakSlider_0")->setValue(50);
        in<QSlider>(design, "CAHybridTotalSlider_0")->setValue(20);
        click(design, "cmdUpdateLoads");
        QApplication::processEvents();
        EXPECT_TRUE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        EXPECT_TRUE(in<QAbstractButton>(design, "cmdSummaryLoads")->isEnabled());
        EXPECT_EQ(coolingPeak(design), 50);
        EXPECT_DOUBLE_EQ(july(design), 24000);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale)
            << "the loads it was calculated on are split";
        if (linked) {
            EXPECT_TRUE(L(block)->hybridModeOn());
            EXPECT_EQ(coolingPeak(block), 50);
            EXPECT_DOUBLE_EQ(july(block), 24000);
            EXPECT_DOUBLE_EQ(L(block)->peakMaxRef(1, 0), 50000); // Btu/h
            // Of the cooling energy as entered, 80 % on the ground loop and 20 % on the supplemental unit.
            const double entered = D(design)->totalSum(0, 0);
            EXPECT_GT(entered, 0);
            EXPECT_NEAR(D(design)->totalSum(1, 0), 0.8 * entered, 1e-9 * entered);
            EXPECT_NEAR(D(design)->totalSum(2, 0), 0.2 * entered, 1e-9 * entered);
        }

        click(design, "cmdResetLoads");
        QApplication::processEvents();
        EXPECT_FALSE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        EXPECT_FALSE(in<QAbstractButton>(design, "cmdSummaryLoads")->isEnabled());
        EXPECT_EQ(coolingPeak(design), 100);
        EXPECT_DOUBLE_EQ(july(design), 30000);
        if (linked) {
            EXPECT_FALSE(L(block)->hybridModeOn());
            EXPECT_EQ(coolingPeak(block), 100);
            EXPECT_DOUBLE_EQ(july(block), 30000);
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// Closing the main window with a linked design window and unsaved zones asks
// each question once; Cancel on any of them stops the whole close.
TEST_P(LoadsLinksKinds, ClosingTheMainWindowAsksEachQuestionOnceAndCancelStopsIt) {
    struct Case {
        const char* what;
        QList<int> answers; // the zones' question, then the design's
        int questions;
        bool closed;
    };
    const Case cases[] = {
        {"Cancel to the zones' question", {cvn::vbCancel}, 1, false},
        {"No to the zones, Cancel to the design", {cvn::vbNo, cvn::vbCancel}, 2, false},
        {"No to both", {cvn::vbNo, cvn::vbNo}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* block = blockWithLoads(30000);
        QWidget* design = newDesign(kind());
        link(design);
        typePeak(block, 55);
        messages.clear();
        answers = c.answers;
        EXPECT_EQ(w->close(), c.closed);
        QApplication::processEvents();
        EXPECT_EQ(messages.size(), c.questions) << messages.join('|').toStdString();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages[0].contains(".zon")) << "the zones are asked about first";
        if (!c.closed) {
            EXPECT_EQ(w->registry().windowCounter, 2);
            EXPECT_EQ(D(design)->linkType(), "frmAvgBlock");
            EXPECT_EQ(coolingPeak(block), 55);
            EXPECT_TRUE(L(block)->LOSaveCommandEnabled()) << "the edit still counts as unsaved";
            closeAll();
        } else {
            EXPECT_EQ(w->registry().windowCounter, 0);
            w->show();
        }
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// A design file named on the command line opens in a window of the size and
// place File > Open gives it, although the main window is not shown yet.
TEST(LoadsLinksStartup, ADesignFileOnTheCommandLineOpensLikeFileOpen) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall&) { return int(cvn::vbNo); });
    const QString file = documentsFolder() + "/command.cvn";
    QSize opened;
    {
        Corvane first;
        first.setWindowManager(createWindowManager(first));
        first.Form_Load(optionsWithLibrary(1033));
        first.resize(1200, 900);
        first.show();
        QApplication::processEvents();
        first.menuItem("NewBorehole")->trigger();
        cvn::setFileDialogAnswerer([file](const cvn::FileDialogCall&) { return file; });
        first.menuItem("mnuFileSaveAs")->trigger();
        ASSERT_TRUE(QFile::exists(file));
        for (QMdiSubWindow* sub : first.mdiArea()->subWindowList())
            sub->close();
        first.LoadDesignerFile(file);
        QApplication::processEvents();
        ASSERT_EQ(first.mdiArea()->subWindowList().size(), 1);
        opened = first.mdiArea()->subWindowList().first()->size();
        first.close();
    }
    Corvane w;
    w.setWindowManager(createWindowManager(w));
    w.Form_Load(optionsWithLibrary(1033, {file}));
    w.resize(1200, 900);
    w.show();
    QApplication::processEvents();
    const auto subs = w.mdiArea()->subWindowList();
    ASSERT_EQ(subs.size(), 1);
    // The size File > Open gives, to within the width of a scroll bar; the
    // window fits the area.
    const QSize got = subs.first()->size();
    EXPECT_NEAR(got.width(), opened.width(), 24);
    EXPECT_NEAR(got.height(), opened.height(), 24);
    EXPECT_LE(got.width(), w.mdiArea()->viewport()->width());
    EXPECT_LE(got.height(), w.mdiArea()->viewport()->height());
    EXPECT_EQ(subs.first()->windowTitle(), "Borehole Design Project - command");
    w.close();
    cvn::setMsgBoxAnswerer(nullptr);
    cvn::setFileDialogAnswerer(nullptr);
}

} // namespace

// ======================================================================
// Loads kept by every design kind, and the questions of two windows
// ======================================================================

// Every design kind that keeps its loads when its loads window closes (No to
// its zones) saves them in a zone file of its own, names it and reopens with
// them; a file of that name holding other loads is never written over.
TEST_P(LoadsLinksKinds, KeepsItsLoadsThroughSaveAndReopen) {
    const QString docs = documentsFolder();
    const QString name = QString::fromLatin1(kind().newItem);
    // A zone file of the design's name written earlier by the user.
    QWidget* first = blockWithLoads(12345);
    dialogAnswer = docs + "/" + name + ".zon";
    click(first, "LOSaveCommand");
    ASSERT_EQ(zoneFileLoads(docs + "/" + name + ".zon").first, 12345);
    const QString users = zoneFileText(docs + "/" + name + ".zon");
    ASSERT_TRUE(closeWindow(first));

    QWidget* block = blockWithLoads(41000);
    w->menuItem(name)->trigger();
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    link(design);
    ASSERT_EQ(july(design), 41000);
    ASSERT_TRUE(closeWindow(block)); // No to saving the zones
    ASSERT_TRUE(D(design)->linkType().isEmpty());
    ASSERT_EQ(july(design), 41000) << "the design keeps its loads";

    saveDesignAs(design, docs + "/" + name + ".cvn");
    ASSERT_TRUE(QFile::exists(docs + "/" + name + ".cvn"));
    EXPECT_EQ(zoneFileText(docs + "/" + name + ".zon"), users) << "the user's file is untouched";
    const QString kept = D(design)->workingZoneFile();
    EXPECT_EQ(kept, name + " (2).zon");
    EXPECT_EQ(zoneFileLoads(docs + "/" + kept).first, 41000);
    EXPECT_TRUE(readTextLines(docs + "/" + name + ".cvn").contains(kept));
    EXPECT_TRUE(closeWindow(design));
    ASSERT_EQ(w->registry().windowCounter, 0);

    messages.clear();
    w->LoadDesignerFile(docs + "/" + name + ".cvn");
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(D(reopened)->zoneNumber(), 1);
    EXPECT_EQ(july(reopened), 41000);
    EXPECT_EQ(coolingPeak(reopened), 100);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A design linked to the Average Block Loads window, closed with Yes (save the
// design) and No (its zones): the design file names the zone file written
// with the design's loads, and reopens with them.
TEST_P(LoadsLinksKinds, SavedWithUnwrittenZonesNamesAFileThatHoldsThem) {
    const QString docs = documentsFolder();
    const QString name = QStringLiteral("linked ") + QString::fromLatin1(kind().newItem);
    QWidget* block = blockWithLoads(8000);
    w->menuItem(QString::fromLatin1(kind().newItem))->trigger();
    QWidget* design = w->ActiveForm();
    link(design);
    ASSERT_EQ(july(design), 8000);
    activate(design);
    answers = {cvn::vbYes, cvn::vbNo};
    dialogAnswer = docs + "/" + name + ".cvn";
    EXPECT_TRUE(closeWindow(design));
    ASSERT_TRUE(QFile::exists(docs + "/" + name + ".cvn"));
    EXPECT_FALSE(QFile::exists(docs + "/Untitled.zon"));
    EXPECT_EQ(zoneFileLoads(docs + "/" + name + ".zon").first, 8000);
    EXPECT_EQ(july(block), 8000);
    closeAll();
    messages.clear();
    w->LoadDesignerFile(docs + "/" + name + ".cvn");
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(july(reopened), 8000);
    EXPECT_FALSE(messages.join('|').contains("not found")) << messages.join('|').toStdString();
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// Two designs of one zone file, whatever kind the other is: an edit the
// other took and did not save is what the loads window holds for that file,
// so the first takes it when it is brought forward; the loads window keeps
// it, unsaved, and the first still names the zone file.
TEST_P(LoadsLinksKinds, ADesignOfTheSameZoneFileTakesItsUnsavedEdit) {
    for (const DesignKindItem& first : kDesignKindItems) {
        SCOPED_TRACE(std::string("first design: ") + first.what);
        QWidget* block = blockWithLoads(30000);
        QWidget* a = newDesign(first);
        link(a);
        typePeak(block, 52);
        dialogAnswer = documentsFolder() + "/a.zon";
        click(block, "LOSaveCommand");
        ASSERT_EQ(coolingPeak(a), 52);
        w->menuItem(QString::fromLatin1(kind().newItem))->trigger();
        QWidget* b = w->ActiveForm();
        link(b);
        typePeak(block, 45); // B's edit, unsaved
        activate(b);
        activate(a);
        EXPECT_EQ(coolingPeak(a), 45);
        EXPECT_EQ(coolingPeak(block), 45);
        EXPECT_TRUE(L(block)->LOSaveCommandEnabled());
        EXPECT_EQ(D(a)->workingZoneFile(), "a.zon");
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// File > Open of a design that names a zone file asks about the Zone
// Manager's unsaved zones before its file replaces them; Cancel keeps them.
TEST_P(LoadsLinksKinds, OpeningADesignAsksBeforeReplacingUnsavedZones) {
    const QString docs = documentsFolder();
    // A design linked to the Zone Manager, saved with its zone file.
    QWidget* zm = openLoads("mnuZoneManage");
    click(zm, "LONewCommand");
    in<QLineEdit>(zm, "LOGainsText_1")->setText("77");
    dialogAnswer = docs + "/seventy.zon";
    click(zm, "LOSaveCommand");
    QWidget* design = newDesign(kind());
    link(design);
    saveDesignAs(design, docs + "/seventy.cvn");
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);

    struct Case {
        const char* what;
        int answer;
        double peakAfter;
    };
    for (const Case c : {Case{"Cancel keeps the unsaved zones", cvn::vbCancel, 45},
                         Case{"No lets the file's zones in", cvn::vbNo, 77}}) {
        SCOPED_TRACE(c.what);
        zm = openLoads("mnuZoneManage");
        click(zm, "LONewCommand");
        in<QLineEdit>(zm, "LOGainsText_1")->setText("45");
        ASSERT_TRUE(L(zm)->LOSaveCommandEnabled());
        messages.clear();
        answers = {c.answer};
        w->LoadDesignerFile(docs + "/seventy.cvn");
        QApplication::processEvents();
        EXPECT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_EQ(zone(zm, 0).gains(1, 0), c.peakAfter);
        EXPECT_EQ(L(zm)->LOSaveCommandEnabled(), c.answer == cvn::vbCancel);
        answers = {cvn::vbNo, cvn::vbNo, cvn::vbNo};
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// Closing the main window with two designs answered No, No, Cancel closes
// nothing: every question is asked before any window closes.
TEST_P(LoadsLinksKinds, ClosingTheMainWindowWithTwoDesignsAsksAllBeforeClosingAny) {
    for (const DesignKindItem& first : kDesignKindItems) {
        SCOPED_TRACE(std::string("first design: ") + first.what);
        QWidget* block = blockWithLoads(30000);
        QWidget* a = newDesign(first);
        link(a);
        w->menuItem(QString::fromLatin1(kind().newItem))->trigger();
        QWidget* b = w->ActiveForm();
        link(b);
        typePeak(block, 55);
        messages.clear();
        answers = {cvn::vbNo, cvn::vbNo, cvn::vbCancel};
        EXPECT_FALSE(w->close());
        QApplication::processEvents();
        EXPECT_EQ(messages.size(), 3) << messages.join('|').toStdString();
        EXPECT_EQ(w->registry().windowCounter, 3) << "no window closed";
        EXPECT_EQ(july(a), 30000);
        EXPECT_EQ(july(b), 30000);
        EXPECT_EQ(coolingPeak(block), 55);
        EXPECT_TRUE(L(block)->LOSaveCommandEnabled());
        // Asked again, every window asks again.
        answers = {cvn::vbNo, cvn::vbNo, cvn::vbNo};
        messages.clear();
        EXPECT_TRUE(w->close());
        QApplication::processEvents();
        EXPECT_EQ(messages.size(), 3) << messages.join('|').toStdString();
        EXPECT_EQ(w->registry().windowCounter, 0);
        w->show();
    }
}

// Hourly loads a design keeps reopen hourly; the hourly file is the design's
// own: a loads window reading a monthly file later changes nothing of it.
TEST_P(LoadsLinksKinds, HourlyLoadsADesignKeepsReopenHourly) {
    if (QString(kind().newItem) == "NewSurfaceWater")
        GTEST_SKIP() << "no hourly loads in a surface water design";
    const QString docs = documentsFolder();
    QStringList hours;
    for (int h = 0; h < 8760; ++h)
        hours << QStringLiteral("%1,2").arg(h == 4000 ? 50 : 10);
    writeCsv(docs + "/year.csv", hours);
    const DesignKindItem& k = kind();
    {
        const QString name = QStringLiteral("hourly ") + QString::fromLatin1(k.newItem);
        QWidget* block = openLoads("mnuAvgBlock");
        click(block, "LONewCommand");
        dialogAnswer = docs + "/year.csv";
        click(block, "LOImportCommand");
        ASSERT_TRUE(L(block)->includesHourlyData());
        w->menuItem(QString::fromLatin1(k.newItem))->trigger();
        QWidget* design = w->ActiveForm();
        link(design);
        ASSERT_TRUE(D(design)->includesHourlyData());
        ASSERT_TRUE(closeWindow(block)); // No to saving the zones
        // Another loads window reads a monthly file: the program-wide name goes.
        QWidget* other = blockWithLoads(30000);
        dialogAnswer = docs + "/monthly.zon";
        click(other, "LOSaveCommand");
        answers = {cvn::vbNo};
        click(other, "LOOpenCommand");
        ASSERT_TRUE(closeWindow(other));
        ASSERT_TRUE(D(design)->includesHourlyData());

        saveDesignAs(design, docs + "/" + name + ".cvn");
        const QString kept = docs + "/" + D(design)->workingZoneFile();
        EXPECT_FALSE(zoneFileText(kept).trimmed().endsWith(cvn::noHourlyFileText()))
            << "the zone file names the design's hourly file";
        EXPECT_TRUE(closeWindow(design));
        messages.clear();
        w->LoadDesignerFile(docs + "/" + name + ".cvn");
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        ASSERT_NE(D(reopened), nullptr);
        EXPECT_TRUE(D(reopened)->includesHourlyData());
        EXPECT_TRUE(D(reopened)->linkType().isEmpty()) << "no loads window that cannot hold hourly loads";
        EXPECT_EQ(D(reopened)->ZoneList(0)->hourlyLoads(4000, 0), 50);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// Each loads window keeps the hourly file of its own loads: the Zone Manager
// opening a monthly file while the Average Block Loads window holds hourly
// loads changes nothing of the latter, of its saved zone file, nor of the
// design linked to it.
TEST_P(LoadsLinksKinds, EachLoadsWindowKeepsTheHourlyFileOfItsOwnLoads) {
    if (QString(kind().newItem) == "NewSurfaceWater")
        GTEST_SKIP() << "no hourly loads in a surface water design";
    const QString docs = documentsFolder();
    QStringList hours;
    for (int h = 0; h < 8760; ++h)
        hours << QStringLiteral("%1,2").arg(h == 4000 ? 50 : 10);
    writeCsv(docs + "/year.csv", hours);
    // A monthly zone file of the Zone Manager's.
    QWidget* zm = openLoads("mnuZoneManage");
    click(zm, "LONewCommand");
    in<QLineEdit>(zm, "LOGainsText_1")->setText("40");
    dialogAnswer = docs + "/monthly.zon";
    click(zm, "LOSaveCommand");
    ASSERT_TRUE(zoneFileText(docs + "/monthly.zon").trimmed().endsWith(cvn::noHourlyFileText()));

    QWidget* block = openLoads("mnuAvgBlock");
    click(block, "LONewCommand");
    dialogAnswer = docs + "/year.csv";
    click(block, "LOImportCommand");
    ASSERT_TRUE(L(block)->includesHourlyData());
    QWidget* design = newDesign(kind());
    link(design);
    ASSERT_TRUE(D(design)->includesHourlyData());

    activate(zm);
    answers = {cvn::vbNo};
    dialogAnswer = docs + "/monthly.zon";
    click(zm, "LOOpenCommand");
    ASSERT_EQ(zone(zm, 0).gains(1, 0), 40);
    EXPECT_TRUE(L(zm)->hourlyDataFileName().isEmpty());
    EXPECT_EQ(L(block)->hourlyDataFileName(), docs + "/year.csv");

    // The design, activated again, pulls its loads window's hourly loads and file.
    activate(design);
    EXPECT_TRUE(D(design)->includesHourlyData());
    activate(block);
    dialogAnswer = docs + "/hourly.zon";
    click(block, "LOSaveCommand");
    EXPECT_EQ(readTextLines(docs + "/hourly.zon").last(), cvn::hourlyFileEntry(docs + "/year.csv"));

    // Saved and reopened, the design reads the hourly loads again.
    saveDesignAs(design, docs + "/two windows.cvn");
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
    messages.clear();
    w->LoadDesignerFile(docs + "/two windows.cvn");
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_TRUE(D(reopened)->includesHourlyData());
    ASSERT_GT(D(reopened)->zoneNumber(), 0);
    EXPECT_EQ(D(reopened)->ZoneList(0)->hourlyLoads(4000, 0), 50);
}

// ======================================================================
// Results a design holds, through the main window
// ======================================================================

// A hybrid system that takes the whole load (every peak and total share on
// the hybrid side, the loads updated) leaves the ground loop nothing to size,
// in every kind with a split: each Calculate says so in the one message of
// every kind, never that the design has no loads, and the lengths and their
// state stay as they were.
TEST_P(LoadsLinksKinds, CalculateWithTheHybridTakingTheWholeLoadSaysWhy) {
    blockWithLoads(30000);
    QWidget* design = newLinkedSplitDesign();
    if (!design) GTEST_SKIP() << "no hybrid split in this kind";
    const QString why = QStringLiteral("The hybrid system takes the whole load: the ground loop has no load "
                                       "to carry. Lower the hybrid share and calculate again.");
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    for (int m = 0; m < 2; ++m) {
        in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_%1").arg(m))->setValue(100);
        in<QSlider>(design, QStringLiteral("CAHybridTotalSlider_%1").arg(m))->setValue(100);
    }
    click(design, "cmdUpdateLoads");
    ASSERT_TRUE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
    ASSERT_EQ(coolingPeak(design), 0) << "the ground loop carries nothing";
    const ResultsState state = D(design)->resultsState();
    const double lengths[2] = {D(design)->GetL(0), D(design)->GetL(1)};
    for (const char* calculate : {"CACalculateCommand_1", "CACalculateCommand_0"}) {
        SCOPED_TRACE(calculate);
        messages.clear();
        click(design, calculate);
        QApplication::processEvents();
        EXPECT_EQ(messages, QStringList{why});
        EXPECT_EQ(D(design)->resultsState(), state);
        for (int m = 0; m < 2; ++m)
            EXPECT_EQ(D(design)->GetL(m), lengths[m]) << "mode " << m;
    }
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ======================================================================
// Split loads a design keeps
// ======================================================================

namespace {

// Every load a design holds, zone by zone: block loads, hours, monthly
// totals and peaks (as split), then (withEntered) the block loads and hours
// as entered.
std::vector<double> heldLoads(QWidget* design, bool withEntered = true) {
    std::vector<double> v;
    auto* d = dynamic_cast<cvn::DesignModule*>(design);
    for (int i = 0; i < d->zoneNumber(); ++i) {
        const std::shared_ptr<cvn::Zone> z = d->ZoneList(i);
        if (!z) continue;
        for (int m = 0; m < 2; ++m) {
            for (int b = 0; b < 4; ++b)
                v.push_back(z->gains(b, m));
            v.push_back(z->hours(m));
            for (int month = 0; month < 12; ++month) {
                v.push_back(z->totalLoads(month, m));
                v.push_back(z->peakLoads(month, m));
            }
            if (!withEntered) continue;
            for (int b = 0; b < 4; ++b)
                v.push_back(z->origGains(b, m));
            v.push_back(z->origHours(m));
        }
    }
    return v;
}

// Loads to split, in each loads window.
struct SplitLoadsRow {
    const char* what;
    std::function<QWidget*(LoadsLinks&)> open;
    double julyAsEntered; // the first zone's July cooling total as entered (0: not checked)
};
std::vector<SplitLoadsRow> splitLoadsRows() {
    return {
        {"Average Block Loads", [](LoadsLinks& t) { return t.blockWithLoads(41000); }, 41000},
        {"Zone Manager, three zones",
         [](LoadsLinks& t) {
             QWidget* zm = t.openLoads("mnuZoneManage");
             for (int k = 1; k <= 3; ++k) {
                 t.click(zm, "LONewCommand");
                 t.in<QLineEdit>(zm, "LOGainsText_1")->setText(QString::number(20 * k));
                 t.in<QLineEdit>(zm, "LOHoursText_0")->setText(QString::number(1000 + 300 * k));
             }
             return zm;
         },
         0},
    };
}

} // namespace

// A design whose loads its loads window split for a hybrid system keeps the
// split when it keeps the loads (No to the loads window's zones): saved and
// reopened it holds the same split loads, and Reset still gives back the
// loads as entered. Each design kind with a hybrid split, after a split by
// each loads window.
TEST_P(LoadsLinksKinds, SplitLoadsADesignKeepsReopenSplit) {
    const QString docs = documentsFolder();
    const std::vector<SplitLoadsRow> loadsRows = splitLoadsRows();
    const DesignKindItem& k = kind();
    {
        for (const SplitLoadsRow& l : loadsRows) {
            SCOPED_TRACE(l.what);
            QWidget* loads = l.open(*this);
            QWidget* design = newLinkedSplitDesign();
            if (!design) GTEST_SKIP() << "no hybrid split in this kind";
            const std::vector<double> asEntered = heldLoads(design, false);
            const double hoursAsEntered = D(design)->ZoneList(0)->hours(0);
            // 40 % of the cooling peak and 30 % of the cooling energy to the hybrid side.
            in<QSlider>(design, "CAHybridPeakSlider_0")->setValue(40);
            in<QSlider>(design, "CAHybridTotalSlider_0")->setValue(30);
            click(design, "cmdUpdateLoads");
            ASSERT_TRUE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
            // The ground loop keeps 60 % of the peak and 70 % of the energy:
            // its full-load hours are 0.7 / 0.6 of those entered.
            EXPECT_NEAR(D(design)->ZoneList(0)->hours(0), hoursAsEntered * 0.7 / 0.6, 1e-9 * hoursAsEntered);
            if (l.julyAsEntered > 0) {
                EXPECT_NEAR(july(design), 0.7 * l.julyAsEntered, 1e-9 * l.julyAsEntered);
            }
            const std::vector<double> split = heldLoads(design);
            ASSERT_NE(heldLoads(design, false), asEntered);
            ASSERT_TRUE(closeWindow(loads)); // No to the zones: the design keeps them
            ASSERT_TRUE(D(design)->linkType().isEmpty());
            ASSERT_EQ(heldLoads(design), split);

            const QString file =
                docs + "/split " + k.newItem + " " + QString::number(&l - loadsRows.data()) + ".cvn";
            saveDesignAs(design, file);
            ASSERT_TRUE(QFile::exists(file));
            EXPECT_TRUE(closeWindow(design));
            ASSERT_EQ(w->registry().windowCounter, 0);
            messages.clear();
            w->LoadDesignerFile(file);
            QApplication::processEvents();
            QWidget* reopened = w->ActiveForm();
            ASSERT_NE(D(reopened), nullptr);
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
            EXPECT_TRUE(in<QCheckBox>(reopened, "cbHybridOn")->isChecked());
            const std::vector<double> back = heldLoads(reopened);
            ASSERT_EQ(back.size(), split.size());
            for (size_t i = 0; i < back.size(); ++i)
                EXPECT_NEAR(back[i], split[i], 1e-9 * (1 + std::abs(split[i]))) << "value " << i;
            // Reset gives back the loads as entered, without its loads window.
            activate(reopened);
            click(reopened, "cmdResetLoads");
            const std::vector<double> reset = heldLoads(reopened, false);
            ASSERT_EQ(reset.size(), asEntered.size());
            for (size_t i = 0; i < reset.size(); ++i)
                EXPECT_NEAR(reset[i], asEntered[i], 1e-9 * (1 + std::abs(asEntered[i]))) << "value " << i;
            closeAll();
            ASSERT_EQ(w->registry().windowCounter, 0);
        }
    }
}

// A loads window that takes new loads (it opens a zone file) undoes the
// hybrid split of the design it is linked to, whatever the design's kind:
// the design holds the loads as entered again, with Hybrid On off.
TEST_P(LoadsLinksKinds, ALoadsWindowOpeningAZoneFileUndoesItsDesignsSplit) {
    const QString docs = documentsFolder();
    const std::vector<SplitLoadsRow> loadsRows = splitLoadsRows();
    for (const SplitLoadsRow& l : loadsRows) {
        SCOPED_TRACE(l.what);
        QWidget* loads = l.open(*this);
        const QString zoneFile = docs + "/reset " + QString::number(&l - loadsRows.data()) + ".zon";
        dialogAnswer = zoneFile;
        click(loads, "LOSaveCommand");
        ASSERT_TRUE(QFile::exists(zoneFile));
        QWidget* design = newLinkedSplitDesign();
        if (!design) GTEST_SKIP() << "no hybrid split in this kind";
        const std::vector<double> asEntered = heldLoads(design);
        in<QSlider>(design, "CAHybridPeakSlider_0")->setValue(40);
        in<QSlider>(design, "CAHybridTotalSlider_0")->setValue(30);
        click(design, "cmdUpdateLoads");
        ASSERT_TRUE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        ASSERT_NE(heldLoads(design), asEntered);

        activate(loads);
        dialogAnswer = zoneFile;
        answers = {cvn::vbNo, cvn::vbNo};
        click(loads, "LOOpenCommand");
        EXPECT_FALSE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        activate(design);
        EXPECT_FALSE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        const std::vector<double> back = heldLoads(design);
        ASSERT_EQ(back.size(), asEntered.size());
        for (size_t i = 0; i < back.size(); ++i)
            EXPECT_NEAR(back[i], asEntered[i], 1e-9 * (1 + std::abs(asEntered[i]))) << "value " << i;
        answers = {cvn::vbNo, cvn::vbNo, cvn::vbNo};
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

namespace {
QByteArray bytesOfFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The question about a file another program changed, as it begins: before a
// save onto the window's own file, or before a run on a file it uses.
QString changedAtSave(const QString& path) {
    return QStringLiteral("The file \"%1\" was changed on the disk since this window read or saved it.")
        .arg(QDir::toNativeSeparators(path));
}
QString changedAtRun(const QString& path) {
    return QStringLiteral(
               "The file \"%1\" that this window uses was changed on the disk since it was read here.")
        .arg(QDir::toNativeSeparators(path));
}
bool askedOnceOf(const QStringList& questions, const QString& start) {
    return std::count_if(questions.begin(), questions.end(),
                         [&](const QString& q) { return q.startsWith(start); }) == 1;
}
} // namespace

// A zone file cut by another program while its design is open: the next save
// of the design finds it and tells it once, naming the file. Yes writes the
// loads the program holds back into it, and the design reopens with them;
// No takes the file's, which its reader refuses: nothing is saved, the loads
// stay as the program holds them, and the next save asks again.
TEST_P(LoadsLinksKinds, AZoneFileCutUnderTheProgramIsToldOnceAtTheNextSave) {
    const QString docs = documentsFolder();
    for (const int answer : {int(cvn::vbYes), int(cvn::vbNo)}) {
        SCOPED_TRACE(answer == cvn::vbYes ? "Yes" : "No");
        const QString name = QStringLiteral("cut %1 %2").arg(QString::fromLatin1(kind().newItem)).arg(answer);
        const QString zon = docs + "/" + name + ".zon";
        const QString cvn = docs + "/" + name + ".cvn";
        QWidget* block = blockWithLoads(27000);
        oneDialogAnswer = true;
        dialogAnswer = zon;
        click(block, "LOSaveCommand");
        ASSERT_EQ(zoneFileLoads(zon).first, 27000);
        w->menuItem(QString::fromLatin1(kind().newItem))->trigger();
        QWidget* design = w->ActiveForm();
        link(design);
        ASSERT_EQ(july(design), 27000);
        saveDesignAs(design, cvn);
        ASSERT_TRUE(QFile::exists(cvn));
        const QByteArray whole = bytesOfFile(zon), saved = bytesOfFile(cvn);
        {
            QFile f(zon); // another program cuts it in half
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(whole.left(whole.size() / 2));
        }
        questions.clear();
        answers = {answer};
        saveDesignAs(design, cvn);
        EXPECT_TRUE(askedOnceOf(questions, changedAtSave(zon))) << questions.join('|').toStdString();
        if (answer == cvn::vbYes) {
            EXPECT_EQ(bytesOfFile(zon), whole) << "the loads held are the file's again";
        } else {
            EXPECT_EQ(bytesOfFile(zon), whole.left(whole.size() / 2));
            EXPECT_EQ(bytesOfFile(cvn), saved) << "saved after a refused take";
            EXPECT_EQ(july(block), 27000);
            questions.clear();
            answers = {cvn::vbYes};
            saveDesignAs(design, cvn);
            EXPECT_TRUE(askedOnceOf(questions, changedAtSave(zon))) << questions.join('|').toStdString();
            EXPECT_EQ(bytesOfFile(zon), whole);
        }
        answers.clear();
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
        messages.clear();
        w->LoadDesignerFile(cvn);
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        ASSERT_NE(D(reopened), nullptr);
        EXPECT_EQ(july(reopened), 27000);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        closeAll();
    }
}

// The borehole window's time-data commands are runs too: a zone file cut
// under the program is told at the first of them as at Calculate, and Yes
// (run on the loads the program holds) leaves it asked no more.
TEST_F(LoadsLinks, AZoneFileCutUnderTheProgramIsToldAtABoreholeTimeDataRun) {
    const QString docs = documentsFolder();
    for (const char* command : {"CATimeDataCommand_0", "CATimeDataHourlyCommand_0"}) {
        SCOPED_TRACE(command);
        const QString name = QStringLiteral("cut at %1").arg(QLatin1String(command));
        const QString zon = docs + "/" + name + ".zon";
        QWidget* block = blockWithLoads(27000);
        oneDialogAnswer = true;
        dialogAnswer = zon;
        click(block, "LOSaveCommand");
        w->menuItem(QStringLiteral("NewBorehole"))->trigger();
        QWidget* design = w->ActiveForm();
        link(design);
        const QByteArray whole = bytesOfFile(zon);
        {
            QFile f(zon);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(whole.left(whole.size() / 2));
        }
        auto* run = in<QAbstractButton>(design, QLatin1String(command));
        questions.clear();
        answers = {cvn::vbYes};
        run->click();
        QApplication::processEvents();
        // Told first, once (the Hourly run asks its own question after it).
        ASSERT_FALSE(questions.isEmpty());
        EXPECT_TRUE(askedOnceOf(questions, changedAtRun(zon))) << questions.join('|').toStdString();
        EXPECT_TRUE(questions[0].startsWith(changedAtRun(zon))) << questions[0].toStdString();
        answers.clear();
        questions.clear();
        run->click();
        QApplication::processEvents();
        EXPECT_TRUE(std::none_of(questions.begin(), questions.end(), [&](const QString& q) {
            return q.startsWith(changedAtRun(zon));
        })) << questions.join('|').toStdString();
        EXPECT_EQ(bytesOfFile(zon), whole.left(whole.size() / 2)) << "a run writes no zone file";
        closeAll();
    }
}

// The same at the next Calculate: a zone file cut under the program is told
// once at the run, naming it. Yes runs on the loads the program holds (the
// file stays cut, and the loads are then unsaved: the save asks to save
// them); No takes the file's, which its reader refuses: nothing runs, and the
// next run asks again; Cancel runs nothing, and the next run asks again.
TEST_P(LoadsLinksKinds, AZoneFileCutUnderTheProgramIsToldOnceAtTheNextRun) {
    const QString docs = documentsFolder();
    const struct {
        const char* what;
        int answer;
    } answersGiven[] = {{"Yes", cvn::vbYes}, {"No", cvn::vbNo}, {"Cancel", cvn::vbCancel}};
    for (const auto& given : answersGiven) {
        SCOPED_TRACE(given.what);
        const QString name =
            QStringLiteral("cut at run %1 %2").arg(QString::fromLatin1(kind().newItem)).arg(given.answer);
        const QString zon = docs + "/" + name + ".zon";
        QWidget* block = blockWithLoads(27000);
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        oneDialogAnswer = true;
        dialogAnswer = zon;
        click(block, "LOSaveCommand");
        ASSERT_EQ(zoneFileLoads(zon).first, 27000);
        w->menuItem(QString::fromLatin1(kind().newItem))->trigger();
        QWidget* design = w->ActiveForm();
        link(design);
        ASSERT_EQ(july(design), 27000);
        questions.clear();
        calculate(design);
        ASSERT_TRUE(questions.isEmpty())
            << "asked before the file changed: " << questions.join('|').toStdString();
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
        kind().markStale(design);
        const QByteArray whole = bytesOfFile(zon);
        {
            QFile f(zon); // another program cuts it in half
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(whole.left(whole.size() / 2));
        }
        questions.clear();
        answers = {given.answer};
        calculate(design);
        EXPECT_TRUE(askedOnceOf(questions, changedAtRun(zon))) << questions.join('|').toStdString();
        EXPECT_EQ(D(design)->resultsState() == ResultsState::Current, given.answer == cvn::vbYes)
            << "the run ran exactly on Yes";
        answers.clear();
        questions.clear();
        calculate(design);
        EXPECT_EQ(bytesOfFile(zon), whole.left(whole.size() / 2)) << "a run writes no zone file";
        EXPECT_EQ(july(block), 27000);
        if (given.answer == cvn::vbYes) {
            EXPECT_TRUE(questions.isEmpty()) << questions.join('|').toStdString();
            saveDesignAs(design, docs + "/" + name + ".cvn");
            EXPECT_EQ(questions, QStringList{"Would you like to save the modified zone file first?"});
        } else {
            EXPECT_TRUE(askedOnceOf(questions, changedAtRun(zon)))
                << "asked again: " << questions.join('|').toStdString();
        }
        answers.clear();
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}
