// The window manager with stand-ins of the design and loads windows: slots
// and link ids of new design windows, the counts however windows close, the
// window look-up, the File commands on the active design window, and the
// loads link, unlink, clean-up and transfers.

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/frmLinkOptions.h"
#include "common/core/Folders.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include "ManagerFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app::test;
using namespace cvn::app::test;
using cvn::app::DesignKind;

// ======================================================================
// Design window creation: slots, link ids, captions, counts
// ======================================================================

TEST_F(ManagerFixture, EachKindCountsItsOwnSlotsAndLinkIds) {
    struct Case {
        DesignKind kind;
        int id;
        const char* caption;
    };
    for (const Case& c : {Case{DesignKind::Borehole, 1, "Borehole Design Project #1"},
                          Case{DesignKind::SurfaceWater, 51, "Surface Water Design Project #1"},
                          Case{DesignKind::Horizontal, 101, "Horizontal Design Project #1"}}) {
        FakeDesignWindow* d = newDesign(c.kind);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->myID(), c.id);
        EXPECT_EQ(d->Counter(), 1);
        if (libraryBuilt(1033)) {
            EXPECT_EQ(d->Caption(), c.caption);
        }
        EXPECT_EQ(d->directoryName(), QDir(docs).filePath("work files"));
        EXPECT_FALSE(d->currentFileCheck());
        EXPECT_EQ(m->designWindow(c.kind, 1), d);
    }
    EXPECT_EQ(r().windowCounter, 3);
    EXPECT_TRUE(r().bHExists[1] && r().sWExists[1] && r().hZExists[1]);
    EXPECT_EQ(r().bHMarker + r().sWMarker + r().hZMarker, 3);
}

TEST_F(ManagerFixture, ANewWindowTakesTheSlotAboveTheHighestAndFreedSlotsAreReusedOnlyFromTheTop) {
    FakeDesignWindow* one = newDesign(DesignKind::Borehole);
    FakeDesignWindow* two = newDesign(DesignKind::Borehole);
    FakeDesignWindow* three = newDesign(DesignKind::Borehole);
    (void)one;
    close(two);
    EXPECT_FALSE(r().bHExists[2]);
    EXPECT_EQ(r().windowCounter, 2);

    FakeDesignWindow* four = newDesign(DesignKind::Borehole);
    EXPECT_EQ(four->Counter(), 4);
    EXPECT_EQ(four->myID(), 4);
    EXPECT_TRUE(four->Caption().endsWith("#4"));
    // The entry of the freed slot below the highest was released.
    EXPECT_FALSE(m->windowListHolds(DesignKind::Borehole, 2));
    EXPECT_EQ(m->windowListUpperBound(DesignKind::Borehole), 4);

    close(three);
    close(four);
    FakeDesignWindow* next = newDesign(DesignKind::Borehole);
    EXPECT_EQ(next->Counter(), 2);
    EXPECT_EQ(m->windowListUpperBound(DesignKind::Borehole), 2);
    EXPECT_EQ(r().windowCounter, 2);
}

TEST_F(ManagerFixture, The51stWindowOfAKindIsRefusedWithAMessage) {
    // Slot 50 taken, the slots below it free.
    r().bHExists[49] = true;
    FakeDesignWindow* fifty = newDesign(DesignKind::Borehole);
    ASSERT_EQ(fifty->Counter(), 50);
    r().bHExists[49] = false;
    const int counter = r().windowCounter;
    messages.clear();

    EXPECT_EQ(newDesign(DesignKind::Borehole), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("50"));
    EXPECT_EQ(r().windowCounter, counter);
    EXPECT_EQ(r().bHMarker, 50);
    EXPECT_EQ(m->windowListUpperBound(DesignKind::Borehole), 50);
    // Other kinds are not affected.
    EXPECT_NE(newDesign(DesignKind::Horizontal), nullptr);
}

TEST_F(ManagerFixture, ADriftedCountIsRepairedWhenTheFrameIsEmpty) {
    r().windowCounter = 5;
    newDesign(DesignKind::Borehole);
    EXPECT_EQ(r().windowCounter, 1);
}

TEST_F(ManagerFixture, TheUnitsMenuGivesTheNewWindowItsUnits) {
    w.menuItem("Metric")->setChecked(true);
    w.menuItem("English")->setChecked(false);
    EXPECT_EQ(newDesign(DesignKind::SurfaceWater)->MetricCheck(), 1);
    w.menuItem("Metric")->setChecked(false);
    w.menuItem("English")->setChecked(true);
    EXPECT_EQ(newDesign(DesignKind::SurfaceWater)->MetricCheck(), 0);
}

TEST_F(ManagerFixture, CountsStayRightHoweverWindowsGo) {
    FakeDesignWindow* a = newDesign(DesignKind::Borehole);
    FakeDesignWindow* b = newDesign(DesignKind::Horizontal);
    FakeDesignWindow* c = newDesign(DesignKind::SurfaceWater);
    openLoads(cvn::app::ZoneManagerForm);
    EXPECT_EQ(r().windowCounter, 4);
    r().openWindowFiles(2, 1) = "/x/h.cvn";

    close(a);                 // through its close handler
    delete b->parentWidget(); // deleted with its frame, no close handler
    c->deleteLater();         // deleted later, on its own
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r().windowCounter, 1);
    EXPECT_FALSE(r().anyDesignWindowOpen());
    EXPECT_TRUE(r().openWindowFiles(2, 1).isEmpty());
    delete m->zoneManagerWidget();
    EXPECT_EQ(r().windowCounter, 0);
    EXPECT_FALSE(r().frmZoneManageWindowExists);
}

TEST_F(ManagerFixture, TheLookUpCountsKindsAsBoreholeHorizontalSurfaceWater) {
    newDesign(DesignKind::Horizontal);
    FakeDesignWindow* h2 = newDesign(DesignKind::Horizontal);
    newDesign(DesignKind::SurfaceWater);
    newDesign(DesignKind::SurfaceWater);
    EXPECT_EQ(m->Get_Design_Module_Form(1, 2), h2);
    EXPECT_EQ(m->Get_Design_Module_Caption(1, 2), h2->Caption());
    for (int type : {3, -1}) {
        EXPECT_EQ(m->Get_Design_Module_Form(type, 1), nullptr);
        EXPECT_TRUE(m->Get_Design_Module_Caption(type, 1).isEmpty());
    }
    EXPECT_EQ(errorOf([&] { m->Get_Design_Module_Form(1, 3); }), 9);
    EXPECT_EQ(errorOf([&] { m->Get_Design_Module_Caption(0, 1); }), 9); // no borehole list yet
}

// ======================================================================
// Opening design files
// ======================================================================

TEST_F(ManagerFixture, OpenStartsInWorkFilesAndOpensTheFileInAWindowOfItsKind) {
    const QString file = docs + "/projects/site.cvn";
    writeFile(file, "Corvane Data File Version 10.0\r\nSurface Water Design\r\n");
    dialogAnswer = file;
    w.mnuFileOpen_Click();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.first().initialPath, QDir(docs).filePath("work files"));
    // Design files first, all files second.
    EXPECT_TRUE(cvn::qtFilter(dialogs.first().filter).startsWith("Corvane Files (*.cvn);;All Files (*)"));
    FakeDesignWindow* d = doubles->designs.back();
    EXPECT_EQ(d->designKind, DesignKind::SurfaceWater);
    EXPECT_TRUE(d->currentFileCheck());
    EXPECT_TRUE(d->Caption().endsWith(" - site"));
    EXPECT_EQ(r().openWindowFiles(1, 1), file);
    EXPECT_FALSE(r().openCall);
    EXPECT_EQ(QDir::currentPath(), QDir(docs).canonicalPath());

    // The same file again, by another path to it: refused with a warning.
    QDir(docs).mkpath("again");
    QFile::link(QDir(docs).filePath("projects"), QDir(docs).filePath("again/link"));
    messages.clear();
    dialogAnswer = docs + "/again/link/site.cvn";
    w.mnuFileOpen_Click();
    EXPECT_EQ(doubles->designs.size(), 1u);
    ASSERT_EQ(messages.size(), 1);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(messages.first(), "File already open.  Please close the existing window first.");
    }

    // With that window active, the dialog starts at its file.
    activate(d);
    dialogAnswer.clear();
    w.mnuFileOpen_Click();
    EXPECT_EQ(dialogs.last().initialPath, QDir(QFileInfo(file).absolutePath()).filePath("site.cvn"));
}

TEST_F(ManagerFixture, AnUnreadableDesignFileGivesAMessageAndLeavesNoWindow) {
    dialogAnswer = docs + "/missing.cvn";
    w.mnuFileOpen_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("missing.cvn")) << messages.first().toStdString();
    EXPECT_FALSE(messages.first().endsWith(" - 53")) << messages.first().toStdString();

    // A file its window cannot read: the window says why; no slot stays taken.
    const QString bad = docs + "/bad.cvn";
    writeFile(bad, "Corvane Data File Version 10.0\r\nBorehole Design\r\nunreadable\r\n");
    dialogAnswer = bad;
    w.mnuFileOpen_Click();
    EXPECT_FALSE(r().bHExists[1]);
    EXPECT_EQ(r().bHMarker, 0);
    EXPECT_TRUE(r().openWindowFiles(0, 1).isEmpty());
    EXPECT_EQ(r().windowCounter, 0);
    EXPECT_FALSE(r().openCall);
}

// ======================================================================
// Save and Save As
// ======================================================================

TEST_F(ManagerFixture, SaveOfANewDesignRunsSaveAsProposingItsCaption) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->zoneFile = "/old/zones.zon";
    d->zones = 0; // a design without zones
    const QString caption = d->Caption();
    dialogAnswer = docs + "/proj.cvn";
    w.mnuFileSave_Click();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first().save);
    // The caption, with the design files' extension, in the work files folder.
    EXPECT_EQ(dialogs.first().initialPath, QDir(docs).filePath("work files/" + caption + ".cvn"));
    if (libraryBuilt(1033)) {
        EXPECT_EQ(d->Caption(), "Borehole Design Project - proj");
    }
    EXPECT_EQ(d->FileName(), "proj.cvn");
    EXPECT_EQ(d->directoryName(), QDir::cleanPath(docs));
    EXPECT_TRUE(d->currentFileCheck());
    EXPECT_TRUE(d->zoneFile.isEmpty()); // an unlinked design without zones keeps no zone file
    EXPECT_EQ(r().openWindowFiles(0, 1), docs + "/proj.cvn");
    EXPECT_EQ(d->calls.filter("save"), QStringList({"saveCVNFile(" + docs + "/proj.cvn)", "saveINIFile"}));

    // A later Save writes the same file without asking.
    d->calls.clear();
    w.mnuFileSave_Click();
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_EQ(d->calls.filter("save"), QStringList({"saveCVNFile(" + docs + "/proj.cvn)", "saveINIFile"}));
}

// An unlinked borehole design that holds zones keeps naming its zone file
// (the design writes the zones into one when that file does not hold them);
// other kinds and designs without zones name none.
TEST_F(ManagerFixture, AnUnlinkedDesignNamesAZoneFileOnlyWhileItKeepsZones) {
    struct Case {
        DesignKind kind;
        int zones;
        bool named;
    };
    int n = 0;
    for (const Case c : {Case{DesignKind::Borehole, 3, true}, Case{DesignKind::Borehole, 0, false},
                         Case{DesignKind::Horizontal, 3, false}}) {
        FakeDesignWindow* d = newDesign(c.kind);
        d->zoneFile = "zones.zon";
        d->zones = c.zones;
        dialogAnswer = docs + QStringLiteral("/kept%1.cvn").arg(++n);
        w.mnuFileSaveAs_Click();
        EXPECT_EQ(d->zoneFile.isEmpty(), !c.named) << n;
    }
}

TEST_F(ManagerFixture, SaveAsCaptionsTakeTheNameUpToItsFirstPoint) {
    FakeDesignWindow* d = newDesign(DesignKind::Horizontal);
    // A name without an extension is given the design files' one.
    struct Case {
        const char* answer;
        const char* saved;
    };
    for (const Case c : {Case{"site.old.cvn", "site.old.cvn"}, Case{"site", "site.cvn"}}) {
        dialogAnswer = docs + "/" + c.answer;
        w.mnuFileSaveAs_Click();
        EXPECT_TRUE(d->Caption().endsWith(" - site")) << c.answer;
        EXPECT_EQ(d->FileName(), QString::fromLatin1(c.saved));
    }
    EXPECT_EQ(r().openWindowFiles(2, 1), docs + "/site.cvn"); // horizontal is kind 2 of the file list
}

TEST_F(ManagerFixture, SaveAsRefusesAnotherWindowsFileButNotItsOwn) {
    FakeDesignWindow* a = newDesign(DesignKind::Borehole);
    dialogAnswer = docs + "/a.cvn";
    w.mnuFileSaveAs_Click();
    FakeDesignWindow* b = newDesign(DesignKind::SurfaceWater);
    b->calls.clear();
    messages.clear();
    w.mnuFileSaveAs_Click(); // b onto a's file
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(b->calls.filter("save").isEmpty());
    EXPECT_FALSE(b->currentFileCheck());

    activate(a);
    a->calls.clear();
    messages.clear();
    w.mnuFileSaveAs_Click(); // a onto its own file
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(a->calls.filter("saveCVN").size(), 1);
}

// A cancelled dialog or a failed write saves nothing and leaves the window
// as it was (what it holds stays unsaved, which is what its close asks by).
TEST_F(ManagerFixture, ACancelledOrFailedSaveIsAnAbandonedSave) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    const QString caption = d->Caption();
    dialogAnswer.clear(); // Cancel
    w.mnuFileSave_Click();
    EXPECT_TRUE(d->calls.filter("saveCVN").isEmpty());
    EXPECT_FALSE(d->currentFileCheck());

    d->failWrites = true;
    dialogAnswer = docs + "/x.cvn";
    w.mnuFileSaveAs_Click();
    // The window still shows what it showed before.
    EXPECT_EQ(d->Caption(), caption);
    EXPECT_FALSE(d->currentFileCheck());
    EXPECT_TRUE(d->FileName().isEmpty());
    EXPECT_TRUE(r().openWindowFiles(0, 1).isEmpty());
}

TEST_F(ManagerFixture, ALinkedWindowAsksAboutItsZoneFileFirst) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->link = cvn::app::ZoneManagerForm;
    d->fileCheck = true;
    d->fileName = "f.cvn";
    d->directory = docs;
    struct Case {
        int answer;
        bool writes;
    };
    for (const Case& c : {Case{7, true}, Case{6, true}, Case{2, false}}) {
        d->zoneAnswer = c.answer;
        d->calls.clear();
        w.mnuFileSave_Click();
        EXPECT_EQ(d->calls.first(), "checkZoneFile");
        EXPECT_EQ(!d->calls.filter("saveCVNFile").isEmpty(), c.writes) << c.answer;
    }
}

TEST_F(ManagerFixture, SaveWithoutWindowsDisablesTheSaveCommands) {
    w.menuItem("mnuFileSave")->setEnabled(true);
    w.menuItem("mnuFileSaveAs")->setEnabled(true);
    w.mnuFileSave_Click();
    EXPECT_FALSE(w.menuItem("mnuFileSave")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuFileSaveAs")->isEnabled());
    EXPECT_FALSE(w.toolbarButton(3)->isEnabled());
}

// ======================================================================
// Print
// ======================================================================

TEST_F(ManagerFixture, PrintGoesToTheActiveDesignWindowWithTheChosenReport) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    r().PrintOption = 2;
    int answer = 4;
    m->setReportOptionsDialog([&](QWidget*) { r().PrintOption = answer; });
    w.mnuFilePrint_Click();
    EXPECT_EQ(d->calls.filter("Print"), QStringList{"Print_Click(4)"});
    answer = 100; // cancelled: the earlier choice is put back, nothing printed
    w.mnuFilePrint_Click();
    EXPECT_EQ(r().PrintOption, 4);
    EXPECT_EQ(d->calls.filter("Print").size(), 1);

    // Another window active: nothing.
    FakeLoadsWindow* l = openLoads(cvn::app::ZoneManagerForm);
    activate(l);
    answer = 1;
    w.mnuFilePrint_Click();
    EXPECT_EQ(d->calls.filter("Print").size(), 1);
}

// ======================================================================
// Tool windows
// ======================================================================

TEST_F(ManagerFixture, ALoadsWindowOpensOnceAndComesForwardAfterwards) {
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(r().frmZoneManageWindowExists);
    EXPECT_EQ(r().windowCounter, 1);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(z->Caption(), "Zone Manager");
    }
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    (void)d;
    EXPECT_EQ(openLoads(cvn::app::ZoneManagerForm), z);
    EXPECT_EQ(w.ActiveForm(), z);
    EXPECT_EQ(r().windowCounter, 2);
    EXPECT_EQ(doubles->loads.size(), 1u);
}

TEST_F(ManagerFixture, ALoadsWindowWithoutCatalogueIsNotShown) {
    doubles->seriesCount = 0;
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->link = cvn::app::AvgBlockForm; // a stale link, ended by the close duties
    openLoads(cvn::app::AvgBlockForm);
    QApplication::processEvents();
    EXPECT_FALSE(r().frmAvgBlockWindowExists);
    EXPECT_EQ(r().windowCounter, 1);
    EXPECT_TRUE(d->link.isEmpty());
}

// ======================================================================
// Link
// ======================================================================

TEST_F(ManagerFixture, LinkFromADesignWindowToTheOnlyLoadsWindow) {
    FakeLoadsWindow* a = openLoads(cvn::app::AvgBlockForm);
    a->lights[6] = true;
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->calls.clear();
    w.mnuLink_Click();
    EXPECT_EQ(d->link, "frmAvgBlock");
    EXPECT_EQ(d->home, a);
    EXPECT_TRUE(d->lights[8]);
    EXPECT_FALSE(d->lights[6]);
    EXPECT_FALSE(a->lights[6]);
    EXPECT_TRUE(a->lights[0]);
    // No dialog: the hybrid splits of both windows are reset.
    EXPECT_TRUE(d->calls.contains("cmdResetLoads_Click"));
    EXPECT_TRUE(a->calls.contains("cmdResetLoads_Click"));
    // The loads were pulled, then the borehole window was activated.
    const QStringList pulls = d->calls.filter(QRegularExpression("TransferLoadsVariablesIn|Form_Activate"));
    EXPECT_EQ(pulls, QStringList({"TransferLoadsVariablesIn", "Form_Activate"}));
    EXPECT_EQ(d->activeSeries(), a->series);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(a->Caption(), "Average Block Loads - Borehole Design Project #1");
    }
}

TEST_F(ManagerFixture, LinkAsksWhichLoadsWindowWhenBothAreOpen) {
    openLoads(cvn::app::AvgBlockForm);
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    FakeDesignWindow* d = newDesign(DesignKind::SurfaceWater);
    r().LinkOption = 0;
    m->setLinkDialogAnswerer(
        [](frmLinkOptions& dialog) { dialog.findChild<QPushButton*>("cmdCancel")->click(); });
    w.mnuLink_Click();
    EXPECT_EQ(r().LinkOption, 0);
    EXPECT_TRUE(d->link.isEmpty());

    m->setLinkDialogAnswerer([](frmLinkOptions& dialog) {
        dialog.findChild<QRadioButton*>("optLink_1")->setChecked(true);
        dialog.findChild<QPushButton*>("cmdSelect")->click();
    });
    d->calls.clear();
    w.mnuLink_Click();
    EXPECT_EQ(d->link, "frmZoneManage");
    EXPECT_EQ(d->home, z);
    EXPECT_TRUE(d->lights[0]);
    EXPECT_FALSE(z->calls.contains("cmdResetLoads_Click")); // chosen in the dialog: no reset
    EXPECT_TRUE(d->calls.contains("Form_Activate"));        // every kind synchronises at the link
}

TEST_F(ManagerFixture, TheLinkCaptionHasOneBlankAfterTheDash) {
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->setCaption("Borehole Design Project - proj");
    w.mnuLink_Click();
    if (libraryBuilt(1033)) {
        EXPECT_EQ(z->Caption(), "Zone Manager - proj");
    }
}

TEST_F(ManagerFixture, LinkFromALoadsWindowTakesTheOneUnlinkedDesignWindow) {
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    FakeDesignWindow* b = newDesign(DesignKind::Borehole);
    b->link = "frmZoneManage";
    FakeDesignWindow* s = newDesign(DesignKind::SurfaceWater);
    activate(z);
    w.mnuLink_Click();
    EXPECT_EQ(s->link, "frmZoneManage");
    EXPECT_EQ(s->home, z);
    EXPECT_TRUE(s->lights[0]);
    EXPECT_TRUE(z->lights[0]);
    EXPECT_TRUE(s->calls.filter("TransferLoadsVariablesIn").isEmpty()); // pulls when next activated
    EXPECT_TRUE(z->Caption().endsWith(s->Caption().mid(s->Caption().indexOf('-') + 1)));

    // Two unlinked design windows: nothing happens.
    s->link.clear();
    FakeDesignWindow* h = newDesign(DesignKind::Horizontal);
    activate(z);
    w.mnuLink_Click();
    EXPECT_TRUE(s->link.isEmpty());
    EXPECT_TRUE(h->link.isEmpty());
}

TEST_F(ManagerFixture, LinkWithoutLoadsWindowsOrWithALinkedWindowChangesNothing) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->calls.clear();
    w.mnuLink_Click();
    EXPECT_TRUE(d->link.isEmpty());
    EXPECT_TRUE(d->calls.filter("Form_Activate").isEmpty());

    openLoads(cvn::app::ZoneManagerForm);
    activate(d);
    d->link = "frmAvgBlock";
    d->calls.clear();
    ASSERT_EQ(w.ActiveForm(), d);
    w.mnuLink_Click();
    EXPECT_EQ(d->link, "frmAvgBlock");
    EXPECT_EQ(d->calls, QStringList{"Form_Activate"}); // a linked borehole window is only re-activated
}

// ======================================================================
// Unlink and clean-up
// ======================================================================

TEST_F(ManagerFixture, UnlinkWithTheDesignWindowActiveEndsItsLinkAndCleansTheLoadsWindow) {
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    cvn::ProjectInfo info;
    info.projectName = "Site";
    info.designerPhone = "555";
    info.designerEmail = "a@b";
    info.currentDate = QDate(2001, 1, 1);
    z->project = info;
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    w.mnuLink_Click();
    d->calls.clear();
    w.mnuUnlink_Click();
    EXPECT_TRUE(d->link.isEmpty());
    EXPECT_FALSE(d->lights[0] || d->lights[8]);
    EXPECT_TRUE(d->lights[6]);
    EXPECT_EQ(d->calls, QStringList({"cmdResetLoads_Click", "hideResultsButtons", "ReDimZoneList(0)"}));
    EXPECT_EQ(d->zones, 0);
    EXPECT_EQ(d->zoneCountValue, 0);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(z->Caption(), "Zone Manager");
    }
    EXPECT_FALSE(z->lights[0]);
    EXPECT_TRUE(z->lights[6]);
    EXPECT_TRUE(z->calls.contains("showHoursAndDaysControls"));
    EXPECT_TRUE(z->project.projectName.isEmpty());
    EXPECT_EQ(z->project.designerPhone, "555");
    EXPECT_EQ(z->project.designerEmail, "a@b");
    EXPECT_EQ(z->project.currentDate, QDate::currentDate());
    EXPECT_EQ(z->project.projectStartDate, QDate::currentDate());
}

TEST_F(ManagerFixture, AnotherLinkedWindowKeepsTheLoadsWindowsLight) {
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    FakeDesignWindow* a = newDesign(DesignKind::Borehole);
    FakeDesignWindow* b = newDesign(DesignKind::Horizontal);
    for (FakeDesignWindow* d : {a, b}) {
        d->link = "frmZoneManage";
        d->home = z;
    }
    z->lights[0] = true;
    z->setCaption("Zone Manager - x");
    activate(a);
    w.mnuUnlink_Click();
    EXPECT_TRUE(a->link.isEmpty());
    EXPECT_EQ(b->link, "frmZoneManage");
    EXPECT_TRUE(z->lights[0]);
    EXPECT_FALSE(z->lights[6]);
    EXPECT_NE(z->Caption(), "Zone Manager - x");
}

TEST_F(ManagerFixture, UnlinkOfAnUnlinkedWindowChangesNothing) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->zones = 3;
    ASSERT_TRUE(d->lights[6]);
    d->calls.clear();
    w.mnuUnlink_Click();
    EXPECT_TRUE(d->lights[6]);
    EXPECT_EQ(d->zones, 3);
    EXPECT_TRUE(d->calls.isEmpty()) << d->calls.join(',').toStdString();
}

TEST_F(ManagerFixture, UnlinkWithTheLoadsWindowActiveEndsOnlyASingleLink) {
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    FakeDesignWindow* a = newDesign(DesignKind::Borehole);
    FakeDesignWindow* b = newDesign(DesignKind::SurfaceWater);
    a->link = b->link = "frmZoneManage";
    activate(z);
    w.mnuUnlink_Click();
    EXPECT_EQ(a->link, "frmZoneManage");
    EXPECT_EQ(b->link, "frmZoneManage");
    b->link.clear();
    activate(z);
    w.mnuUnlink_Click();
    EXPECT_TRUE(a->link.isEmpty());
}

TEST_F(ManagerFixture, ClosingALoadsWindowEndsEveryLinkToIt) {
    FakeLoadsWindow* blk = openLoads(cvn::app::AvgBlockForm);
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    FakeDesignWindow* a = newDesign(DesignKind::Borehole);
    FakeDesignWindow* b = newDesign(DesignKind::Horizontal);
    FakeDesignWindow* c = newDesign(DesignKind::SurfaceWater);
    a->link = b->link = "frmAvgBlock";
    c->link = "frmZoneManage";
    (void)z;
    a->zones = 2;
    for (FakeDesignWindow* d : {a, b, c})
        d->calls.clear();
    activate(blk); // the user closes the window it is working in
    close(blk);
    EXPECT_TRUE(a->link.isEmpty());
    EXPECT_TRUE(b->link.isEmpty());
    EXPECT_EQ(c->link, "frmZoneManage");
    // The design windows keep the loads they hold, their split and results.
    EXPECT_EQ(a->zones, 2);
    EXPECT_TRUE(a->calls.isEmpty()) << a->calls.join(',').toStdString();
    EXPECT_TRUE(a->lights[6]);
    EXPECT_FALSE(a->lights[8]);
    // The window used before the closed one comes back to the front; its link
    // and loads are left alone.
    EXPECT_EQ(w.ActiveForm(), static_cast<QWidget*>(c));
    c->calls.removeAll(QStringLiteral("Form_Activate"));
    EXPECT_TRUE(c->calls.isEmpty()) << c->calls.join(',').toStdString();
    EXPECT_FALSE(r().frmAvgBlockWindowExists);
}

TEST_F(ManagerFixture, TheLoadsWindowsUnitsReachOnlyTheDesignWindowItShows) {
    FakeLoadsWindow* z = openLoads(cvn::app::ZoneManagerForm);
    FakeDesignWindow* shown = newDesign(DesignKind::Borehole);
    FakeDesignWindow* other = newDesign(DesignKind::Borehole);
    // Both windows share a caption; the link id tells which one is shown.
    other->setCaption(shown->Caption());
    z->setCaption(cvn::app::LinkCaption(cvn::app::loadsTitle("frmZoneManage"), shown->Caption()));
    z->setDesignLinkID(shown->myID());
    z->metric = 1;
    m->linkedSetMetric(DesignKind::Borehole, 1, *z);
    m->linkedSetMetric(DesignKind::Borehole, 2, *z);
    EXPECT_EQ(shown->MetricCheck(), 1);
    EXPECT_EQ(other->MetricCheck(), 0);
}

TEST_F(ManagerFixture, LinkCountsCountOpenWindowsByLoadsWindow) {
    FakeDesignWindow* a = newDesign(DesignKind::Borehole);
    FakeDesignWindow* b = newDesign(DesignKind::Horizontal);
    FakeDesignWindow* c = newDesign(DesignKind::SurfaceWater);
    a->link = "frmAvgBlock";
    b->link = "frmAvgBlock";
    c->link = "frmZoneManage";
    EXPECT_EQ(m->GetFrmAvgBlockLinkCount(), 2);
    EXPECT_EQ(m->GetFrmZoneManageLinkCount(), 1);
    r().hZExists[1] = false; // a closing window has cleared its flag
    EXPECT_EQ(m->GetFrmAvgBlockLinkCount(), 1);
}

// ======================================================================
// Transfers by link id
// ======================================================================

TEST_F(ManagerFixture, LinkIdsReachTheirWindowsAcrossKinds) {
    std::map<int, FakeDesignWindow*> byId;
    // Slot 1 and slot 50 of each kind (slot 49 pretended taken for a moment).
    for (DesignKind kind : {DesignKind::Borehole, DesignKind::SurfaceWater, DesignKind::Horizontal}) {
        FakeDesignWindow* first = newDesign(kind);
        r().slotFlags(kind)[49] = true;
        FakeDesignWindow* fiftieth = newDesign(kind);
        r().slotFlags(kind)[49] = false;
        byId[first->myID()] = first;
        byId[fiftieth->myID()] = fiftieth;
    }
    for (int id : {1, 50, 51, 100, 101, 150}) {
        ASSERT_TRUE(byId.count(id)) << id;
        // A window whose link has ended takes no loads; a linked one does.
        m->TransferCall(id);
        EXPECT_EQ(byId[id]->calls.filter("TransferLoadsVariablesIn").size(), 0) << id;
        byId[id]->link = "frmAvgBlock";
        m->TransferCall(id);
        EXPECT_EQ(byId[id]->calls.filter("TransferLoadsVariablesIn").size(), 1) << id;
        m->HybridReset(id);
        const bool resets = byId[id]->designKind != DesignKind::SurfaceWater;
        EXPECT_EQ(byId[id]->calls.filter("cmdResetLoads_Click").size(), resets ? 1 : 0) << id;
    }
    // 0 and ids of no window reach nobody.
    for (int id : {0, 151, -1, 2}) {
        m->TransferCall(id);
        m->HybridReset(id);
    }
    int pulls = 0;
    for (auto& [id, d] : byId)
        pulls += int(d->calls.filter("TransferLoadsVariablesIn").size());
    EXPECT_EQ(pulls, 6);
}

TEST_F(ManagerFixture, TheActiveFormNameIsTheActiveChildWindows) {
    newDesign(DesignKind::Horizontal);
    EXPECT_EQ(m->GetActiveFormName(), "frmHZDesign");
}

TEST_F(ManagerFixture, AWindowThatBecomesActiveRunsItsActivation) {
    FakeDesignWindow* a = newDesign(DesignKind::Borehole);
    FakeDesignWindow* b = newDesign(DesignKind::SurfaceWater);
    EXPECT_EQ(b->calls.filter("Form_Activate").size(), 1); // shown and activated
    a->calls.clear();
    activate(a);
    EXPECT_EQ(a->calls, QStringList{"Form_Activate"});
}

TEST_F(ManagerFixture, ALoadsWindowStartsInTheUnitsOfTheUnitsMenu) {
    w.menuItem("Metric")->setChecked(true);
    w.menuItem("English")->setChecked(false);
    EXPECT_EQ(openLoads(cvn::app::AvgBlockForm)->metric, 1);
}
