// File > Export File through the window manager: the hybrid tables, the
// AutoCAD script, the EnergyPlus object and the APS results, with stand-in
// design and loads windows.

#include "app/ui/OpenWindowFiles.h"
#include "app/ui/frmExportGrid.h"
#include "common/core/FileClaim.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"

#include "ManagerFixture.h"

#include <QDateTime>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

using namespace cvn;

using namespace cvn::app::test;
using namespace cvn::app::test;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct ExportFixture : ManagerFixture {
    void SetUp() override {
        ManagerFixture::SetUp();
        block = openLoads(cvn::app::AvgBlockForm);
        block->writeTables = true;
        block->monthlyBytes = QByteArray("Month\tGround\r\n1\t10.5\r\n\xB0", 23);
        block->hourlyBytes = "Hour\tGround\r\n1\t2\r\n";
    }
    FakeLoadsWindow* block = nullptr;
};

} // namespace

// ---- Hybrid tables -------------------------------------------------------------

TEST_F(ExportFixture, ALinkedDesignWindowHandsItsSplitToTheExportAndTheTableIsCopied) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->link = "frmAvgBlock";
    block->linkId = d->myID(); // the loads window shows this window's loads
    d->peakPercent = {10, 20};
    d->totalPercent = {30, 40};
    dialogAnswer = docs + "/monthly copy.txt";
    w.mnuExportHybridMonthly_Click();
    ASSERT_EQ(block->exportRequests.size(), 1u);
    EXPECT_EQ(block->exportRequests[0],
              (std::array<double, 4>{10, 20, 30, 40})); // peak c, peak h, total c, total h
    ASSERT_EQ(dialogs.size(), 1);
    const QString folder = QDir(docs).filePath("Loads Files/Hybrid Data Files");
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(folder) +
                                   "/Hyb_Monthly_\\d\\d-\\d\\d-\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.txt$")
                    .match(dialogs[0].initialPath)
                    .hasMatch())
        << dialogs[0].initialPath.toStdString();
    EXPECT_EQ(dialogs[0].filter, "Hybrid Data Files (*.txt)|*.txt");
    EXPECT_EQ(bytesOf(dialogAnswer), block->monthlyBytes);
    EXPECT_EQ(QDir::currentPath(), QDir(docs).canonicalPath());

    w.mnuExportHybridHourly_Click();
    EXPECT_TRUE(dialogs.last().initialPath.contains("/Hyb_Hourly_"));
    EXPECT_EQ(bytesOf(dialogAnswer), block->hourlyBytes);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExportFixture, NoSplitToExportGivesTheMessage) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->link = "frmZoneManage";
    w.mnuExportHybridMonthly_Click();
    EXPECT_TRUE(block->exportRequests.empty());
    ASSERT_EQ(messages.size(), 1);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(messages[0], "No Hybrid data available for export.");
    }
    EXPECT_TRUE(dialogs.isEmpty());

    // A surface water window has no split: nothing at all.
    newDesign(DesignKind::SurfaceWater);
    messages.clear();
    w.mnuExportHybridMonthly_Click();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExportFixture, FromTheAverageBlockWindowTheLinkIdNamesTheDesign) {
    newDesign(DesignKind::Horizontal);
    newDesign(DesignKind::Horizontal);
    FakeDesignWindow* h3 = newDesign(DesignKind::Horizontal);
    h3->link = "frmAvgBlock";
    h3->peakPercent = {5, 6};
    h3->totalPercent = {7, 8};
    activate(block);
    block->linkId = 103;
    dialogAnswer = docs + "/h.txt";
    w.mnuExportHybridMonthly_Click();
    ASSERT_EQ(block->exportRequests.size(), 1u);
    EXPECT_EQ(block->exportRequests[0], (std::array<double, 4>{5, 6, 7, 8}));

    // 151 and surface water ids name no design with a split; 0 and the id of
    // a window not linked here name no loads to export (no old table is
    // offered in their place).
    FakeDesignWindow* unlinked = newDesign(DesignKind::Borehole);
    activate(block);
    for (int id : {151, 60, 0, unlinked->myID()}) {
        block->linkId = id;
        messages.clear();
        w.mnuExportHybridMonthly_Click();
        EXPECT_EQ(messages.size(), 1) << id;
    }
    EXPECT_EQ(block->exportRequests.size(), 1u);
}

TEST_F(ExportFixture, WithTheAverageBlockWindowClosedNothingHappens) {
    FakeDesignWindow* d = newDesign(DesignKind::Borehole);
    d->link = "frmAvgBlock";
    close(block);
    activate(d);
    w.mnuExportHybridMonthly_Click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(dialogs.isEmpty());
}

// ---- AutoCAD grid script ----------------------------------------------------------

TEST_F(ManagerFixture, TheGridScriptWritesOneCirclePerBore) {
    w.mnuExportACGFeet_Click();
    ASSERT_EQ(messages.size(), 1); // no borehole window
    if (libraryBuilt(1033)) {
        EXPECT_EQ(messages[0], "No Design modules available for export.");
    }

    newDesign(DesignKind::Borehole);
    FakeDesignWindow* second = newDesign(DesignKind::Borehole);
    doubles->grid.boreholeDiameter = 6;
    doubles->grid.points = {{3.048, -6.096}, {0, 3.048}};
    QStringList listed;
    m->setExportGridAnswerer([&](frmExportGrid& dialog) {
        for (int i = 0; i < dialog.lstDesigns->count(); ++i)
            listed << dialog.lstDesigns->item(i)->text();
        EXPECT_EQ(dialog.lstDesigns->currentRow(), 1); // the last one preselected
        dialog.findChild<QPushButton*>("cmdOK")->click();
    });
    dialogAnswer = docs + "/CAD Files/field.scr";
    messages.clear();
    w.mnuExportACGFeet_Click();
    EXPECT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.last(), second->Caption());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].initialPath,
              QDir(docs).filePath("CAD Files/") +
                  (libraryBuilt(1033) ? QString("Untitled") : cvn::GetResourceText(1204)) + ".scr");
    EXPECT_EQ(dialogs[0].filter, "All Files (*.*)|*.*|Autocad Files(*.scr)|*.scr");
    EXPECT_EQ(bytesOf(dialogAnswer), "circle\r\n10.00,-20.00\r\n0.25\r\ncircle\r\n0.00,10.00\r\n0.25\r\n");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(r().GBDesignerIndex[0], -1);

    w.mnuExportACGcentimeters_Click();
    EXPECT_EQ(bytesOf(dialogAnswer), "circle\r\n304.80,-609.60\r\n7.62\r\ncircle\r\n0.00,304.80\r\n7.62\r\n");
}

TEST_F(ManagerFixture, TheGridScriptNeedsAnExternalGridFileAndAChoice) {
    newDesign(DesignKind::Borehole);
    doubles->gridFromFile = false;
    m->setExportGridAnswerer([](frmExportGrid& dialog) { dialog.findChild<QPushButton*>("cmdOK")->click(); });
    w.mnuExportACGMeters_Click();
    ASSERT_EQ(messages.size(), 1);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(messages[0],
                  "You must Select or Import an External Grid File in the Borehole Design module.");
    }
    EXPECT_TRUE(dialogs.isEmpty());

    m->setExportGridAnswerer(
        [](frmExportGrid& dialog) { dialog.findChild<QPushButton*>("cmdCancel")->click(); });
    messages.clear();
    w.mnuExportACGInches_Click();
    ASSERT_EQ(messages.size(), 1);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(messages[0], "No Design modules available for export.");
    }
    EXPECT_TRUE(dialogs.isEmpty());
}

// ---- EnergyPlus object ---------------------------------------------------------------

TEST_F(ManagerFixture, ExportIdfCopiesTheLastObjectUnderANameOfTheUsersChoice) {
    const QString source = docs + "/IDF Files/GFunct5.idf";
    // A borehole run of an earlier test in this process leaves its object there.
    QFile::remove(source);
    w.mnuFileExportIDF_Click(); // no object yet: nothing
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    const QByteArray object = "GroundHeatExchanger:Vertical,\r\n  Field 1,  !- Name\r\n";
    writeFile(source, object);
    dialogAnswer = docs + "/IDF Files/GFunct.idf";
    w.mnuFileExportIDF_Click();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].initialPath, QDir(docs).filePath("IDF Files/GFunct.idf"));
    EXPECT_EQ(dialogs[0].filter, "IDF Files (*.idf)|*.idf");
    EXPECT_EQ(bytesOf(dialogAnswer), object);
    EXPECT_EQ(bytesOf(source), object);
}

// ---- APS results -------------------------------------------------------------------------

namespace {
void writeApsData(const QString& docs, int hours, const QString& units = "Units: Metric") {
    cvn::TextFileWriter w;
    for (const QString& l : {QString("Hourly"), QString("P"), QString("F"), QString("Z"), QString("D"), units,
                             QString(" "), QString("titles"), QString("units"), QString(" ")})
        w.line(l);
    for (int h = 1; h <= hours; ++h)
        w.line(QString(" %1  1.5  2.5  3.1  4.2  10.0  12.0").arg(h));
    ASSERT_TRUE(w.commit(docs + "/APS_tempData.txt"));
}

// A converter standing in for the outside one: it writes the APS file and its companion.
struct WritingTransform : cvn::app::ApsTransform {
    bool available() const override { return true; }
    void XML2APSTransform(int, const QString& xml, const QString& aps) override {
        cvn::writeFileAtomically(aps, "APS from " + QFileInfo(xml).fileName().toUtf8());
        cvn::writeFileAtomically(QFileInfo(aps).absolutePath() + "/newAPSFile.apsxml", "x");
    }
};
} // namespace

TEST_F(ManagerFixture, WithoutTheConverterTheApsExportEndsWithTheXmlDocument) {
    writeApsData(docs, 24);
    w.mnuExportAPS_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("not available"));
    EXPECT_TRUE(QFile::exists(docs + "/newAPSFile.xml"));
    EXPECT_FALSE(QFile::exists(docs + "/newAPSFile.aps"));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(QDir::currentPath(), QDir(docs).canonicalPath());
}

TEST_F(ManagerFixture, TheApsFileIsOfferedForSavingWhenTheConverterWroteIt) {
    m->setApsTransform(std::make_unique<WritingTransform>());
    writeApsData(docs, 24);
    dialogAnswer = docs + "/APS Files/site.aps";
    w.mnuExportAPS_Click();
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].initialPath, QDir(docs).filePath("APS Files/APSFile.aps"));
    EXPECT_EQ(dialogs[0].filter, "APS Files (*.aps)|*.aps");
    EXPECT_EQ(bytesOf(dialogAnswer), "APS from newAPSFile.xml");
    EXPECT_FALSE(QFile::exists(docs + "/newAPSFile.xml"));
    EXPECT_FALSE(QFile::exists(docs + "/newAPSFile.apsxml"));

    // A count that is no whole number of days asks; No ends the export.
    writeApsData(docs, 30);
    msgAnswer = cvn::vbNo;
    w.mnuExportAPS_Click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(dialogs.size(), 1);
    // Another designation than English or Metric: its message, no export.
    writeApsData(docs, 24, "Units: Metrisch");
    msgAnswer = cvn::vbOK;
    w.mnuExportAPS_Click();
    EXPECT_EQ(messages.size(), 2);
    if (libraryBuilt(1033)) {
        EXPECT_EQ(messages.last(),
                  "The file \"APS_tempData.txt\" was not opened: line 6: Unit designation in file "
                  "must be either 'English' or 'Metric'.");
    }
    EXPECT_EQ(dialogs.size(), 1);
    // No results file: named, without an error number.
    QFile::remove(docs + "/APS_tempData.txt");
    w.mnuExportAPS_Click();
    EXPECT_TRUE(messages.last().contains("APS_tempData.txt")) << messages.last().toStdString();
    EXPECT_FALSE(messages.last().endsWith(" - 53")) << messages.last().toStdString();
}

// ---- Every export of the Export File menu onto a file an open window holds -----------------

namespace {

// Answers every question of the open windows' files with `window` holding
// `held` (the windows' own answers come back when it goes).
struct HeldByAWindow {
    HeldByAWindow(QWidget* window, const QString& held) {
        cvn::setOpenWindowFinder(
            [window, key = cvn::fileKey(held)](const QString& path, const QWidget*,
                                               bool) -> std::optional<cvn::WindowWithFile> {
                if (cvn::fileKey(path) != key) return std::nullopt;
                return cvn::WindowWithFile{window, QStringLiteral("Field Office.cvn"), true};
            });
    }
    ~HeldByAWindow() { cvn::setOpenWindowFinder(cvn::openWindowWithFile); }
};

// Every item of a menu and of its submenus, by objectName.
QStringList itemsUnder(QMenu* menu) {
    QStringList names;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            names << itemsUnder(a->menu());
        else
            names << a->objectName();
    }
    return names;
}

// What each export of the menu needs to come to its file dialog.
struct MenuExport {
    const char* item;
    void (*ready)(ManagerFixture& t);
};

void hybridReady(ManagerFixture& t) {
    FakeLoadsWindow* block = t.openLoads(cvn::app::AvgBlockForm);
    block->writeTables = true;
    block->monthlyBytes = "Month\tGround\r\n1\t10.5\r\n";
    block->hourlyBytes = "Hour\tGround\r\n1\t2\r\n";
    FakeDesignWindow* d = t.newDesign(DesignKind::Borehole);
    d->link = "frmAvgBlock";
    block->linkId = d->myID();
}

void gridReady(ManagerFixture& t) {
    t.newDesign(DesignKind::Borehole);
    t.doubles->grid.boreholeDiameter = 6;
    t.doubles->grid.points = {{0, 0}, {3.048, 0}};
    t.m->setExportGridAnswerer(
        [](frmExportGrid& dialog) { dialog.findChild<QPushButton*>("cmdOK")->click(); });
}

const MenuExport kMenuExports[] = {
    {"mnuFileExportIDF",
     [](ManagerFixture& t) {
         QDir().mkpath(t.docs + "/IDF Files");
         QFile f(t.docs + "/IDF Files/GFunct5.idf");
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("GroundHeatExchanger:Vertical,\r\n");
     }},
    {"mnuExportAPS",
     [](ManagerFixture& t) {
         t.m->setApsTransform(std::make_unique<WritingTransform>());
         writeApsData(t.docs, 24);
     }},
    {"mnuExportHybridMonthly", hybridReady},
    {"mnuExportHybridHourly", hybridReady},
    {"mnuExportACGFeet", gridReady},
    {"mnuExportACGInches", gridReady},
    {"mnuExportACGMeters", gridReady},
    {"mnuExportACGcentimeters", gridReady},
};

} // namespace

// Every item of File > Export File, found in the menu itself (an item added
// there without what it needs here fails), chosen onto a file an open window
// holds: its file dialog is asked, nothing is written, and the message names
// the file and the window. Cancelled, it writes nothing and says nothing.
TEST_F(ManagerFixture, NoExportOfTheMenuWritesOverAFileAnOpenWindowHolds) {
    QMenu* exports = w.menu("mnuExportFile");
    ASSERT_NE(exports, nullptr);
    QStringList found = itemsUnder(exports);
    for (const MenuExport& e : kMenuExports) {
        SCOPED_TRACE(e.item);
        EXPECT_TRUE(found.removeOne(QLatin1String(e.item))) << "no longer in the menu";
        for (const bool cancelled : {false, true}) {
            SCOPED_TRACE(cancelled ? "cancelled" : "onto the held file");
            const QString held = docs + "/held by another window.txt";
            writeFile(held, "the holder's own\r\n");
            QWidget holder;
            const HeldByAWindow heldThere(&holder, held);
            e.ready(*this);
            const QStringList before = QDir(docs).entryList(QDir::Files);
            dialogs.clear();
            messages.clear();
            dialogAnswer = cancelled ? QString() : held;
            QAction* item = w.menuItem(QLatin1String(e.item));
            ASSERT_NE(item, nullptr);
            item->setEnabled(true);
            item->trigger();
            QApplication::processEvents();
            EXPECT_EQ(dialogs.size(), 1) << "its file dialog was not asked";
            EXPECT_EQ(bytesOf(held), "the holder's own\r\n") << "written over the file the window holds";
            if (cancelled)
                EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
            else
                EXPECT_EQ(
                    messages,
                    QStringList{
                        QStringLiteral("The file \"%1\" is open in the window \"Field Office.cvn\". Nothing "
                                       "was written: close that window first, or choose another name.")
                            .arg(QDir::toNativeSeparators(held))});
            for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
                delete sub;
            QApplication::processEvents();
        }
    }
    EXPECT_TRUE(found.isEmpty()) << "exports of the menu not driven here: " << found.join(' ').toStdString();
}
