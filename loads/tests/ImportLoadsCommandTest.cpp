#include "loads/ui/ImportLoadsCommand.h"

#include "FakeLoadsWindow.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/core/ImportedLoads.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/LoadsImportFormats.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/ZoneFileCommands.h"
#include "loads/ui/ZoneListOperations.h"
#include "loads/ui/frmImport1.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

using cvn::test::FakeLoadsWindow;
using Kind = cvn::LoadsWindow::Kind;

namespace {

// A Trane file: cooling peak 120000 Btu/h in January only with 44640 kBtu,
// annual cooling total 240000 kBtu; heating 1000 kBtu a month, peak 50000 in February.
QByteArray traneFile() {
    QByteArray totals = "\"Totals\",44640";
    for (int m = 1; m < 12; ++m)
        totals += ",17760";
    totals += ",240000";
    for (int m = 0; m < 12; ++m)
        totals += ",1000";
    totals += ",12000\r\n,,,,\r\n\"Peaks\",120000";
    for (int m = 1; m < 12; ++m)
        totals += ",90000";
    totals += ",120000";
    for (int m = 0; m < 12; ++m)
        totals += m == 1 ? ",50000" : ",10000";
    totals += ",50000\r\n";
    return totals;
}

class ImportLoadsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        cvn::setLoadsHost(&host);
        cvn::clearMsgBoxLog();
        cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall&) { return cvn::vbOK; });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
            lastDialog = c;
            return chosen;
        });
    }
    void TearDown() override {
        if (host.importWindow()) delete host.importWindow();
        cvn::setLoadsHost(nullptr);
        cvn::setMsgBoxAnswerer({});
        cvn::setFileDialogAnswerer({});
    }
    QStringList messages() const {
        QStringList l;
        for (const auto& m : cvn::msgBoxLog())
            l << m.text;
        return l;
    }
    void withZones(FakeLoadsWindow& w, int n) {
        for (int i = 0; i < n; ++i)
            cvn::AddNewZone(w.zoneList());
        cvn::noteLoadsSaved(w.data, w.listCount()); // as its zone file holds them
    }

    cvn::StandaloneLoadsHost host;
    QString chosen;
    cvn::FileDialogCall lastDialog;
    QTemporaryDir dir;
};

TEST_F(ImportLoadsCommandTest, TraneFileFillsTheSelectedZoneAndTheImportWindow) {
    FakeLoadsWindow w(Kind::ZoneManager);
    withZones(w, 2);
    w.pane.LOZoneList->setCurrentRow(1);
    chosen = dir.filePath("office.GT3");
    cvn::test::writeBytes(chosen, traneFile());
    cvn::ImportLoadsFile(w.importTarget());

    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(lastDialog.initialPath, cvn::loadsFilesFolder());
    const cvn::Zone& z = *w.data.ZoneList[1];
    EXPECT_DOUBLE_EQ(z.gains(1, 0), 120);
    EXPECT_DOUBLE_EQ(z.gains(0, 0), 48);
    EXPECT_DOUBLE_EQ(z.hours(0), 2000);
    EXPECT_DOUBLE_EQ(z.gains(0, 1), 50);
    EXPECT_DOUBLE_EQ(z.hours(1), 240); // 1000 x 12000 / 50000
    EXPECT_EQ(w.data.ZoneList[0]->gains(1, 0), 0) << "only the selected zone";
    EXPECT_TRUE(cvn::holdsUnsavedLoads(w.data, w.listCount()));

    EXPECT_DOUBLE_EQ(cvn::GetImportedEquivalentHours(0), 2000);
    EXPECT_EQ(cvn::GetImportedMonthlyPeak(0, 0), 120000);
    frmImport1* win = host.importWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(host.frmImport1Exists);
    EXPECT_EQ(win->importfileName(), "office.GT3");
    EXPECT_EQ(win->FileType(), 2);
    EXPECT_EQ(win->totalLoads(0, 0), 44640);
    EXPECT_EQ(win->peakLoads(1, 1), 50000);
    EXPECT_EQ(win->peakMax(0), 120000);
    EXPECT_DOUBLE_EQ(win->eqvHours(0), 2000);
    EXPECT_EQ(win->shownSide(), 0);
    EXPECT_EQ(win->findChild<QLabel*>("lblTitle_3")->text(), "Trane Trace 700");
}

TEST_F(ImportLoadsCommandTest, HourlyRowsAreRefusedInTheZoneManager) {
    FakeLoadsWindow w(Kind::ZoneManager);
    withZones(w, 1);
    chosen = dir.filePath("year.csv");
    cvn::test::writeLines(chosen,
                          cvn::test::csvFile("x", cvn::test::hourlyRows(8760, [](int) { return "1,2"; })));
    cvn::ImportLoadsFile(w.importTarget());
    EXPECT_EQ(messages(), QStringList{"Can not use Hourly Loads in Zone Manager"});
    EXPECT_FALSE(cvn::holdsUnsavedLoads(w.data, w.listCount()));
    EXPECT_FALSE(w.data.ZoneList[0]->hourlyLoadsSized());

    cvn::clearMsgBoxLog();
    chosen = dir.filePath("run.aps");
    cvn::test::writeBytes(chosen, "x");
    cvn::ImportLoadsFile(w.importTarget());
    EXPECT_EQ(messages(), QStringList{"Can not use Hourly Loads in Zone Manager"});
}

TEST_F(ImportLoadsCommandTest, HourlyRowsInTheAverageBlockWindow) {
    FakeLoadsWindow w(Kind::AverageBlock);
    withZones(w, 1);
    chosen = dir.filePath("year.csv");
    cvn::test::writeLines(chosen, cvn::test::csvFile("Hourly loads (kW)",
                                                     cvn::test::hourlyRows(8760, [](int) { return "1,2"; })));
    cvn::ImportLoadsFile(w.importTarget());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(w.data.includesHourlyData);
    EXPECT_TRUE(w.pane.cbxHourlyData->isChecked());
    EXPECT_FALSE(w.pane.txtImport1->isVisibleTo(&w));
    EXPECT_FALSE(w.pane.txtImport1->isEnabled());
    EXPECT_EQ(w.data.hourlyDataFileName, chosen);
    EXPECT_DOUBLE_EQ(w.data.ZoneList[0]->hourlyLoads(8759, 1), 6.824);
    EXPECT_TRUE(cvn::holdsUnsavedLoads(w.data, w.listCount()));
}

TEST_F(ImportLoadsCommandTest, MessagesOfTheOtherOutcomes) {
    const struct {
        const char* file;
        QStringList rows;
        const char* message;
    } cases[] = {
        {"loads.Csv", {"1,2,3,4"}, "Unrecognized loads file type."},
        // A table of the wrong number of rows names the line where the rows
        // should have gone on: four heading lines, then a row a line (11
        // rows fill lines 5 to 15, the twelfth is missing at line 16).
        {"eleven.csv", cvn::test::hourlyRows(11, [](int) { return "1,2,3,4"; }),
         "The file \"eleven.csv\" was not opened: line 16: Monthly Data File must contain 12 row elements.  "
         "Please check file."},
        {"short.csv", cvn::test::hourlyRows(8759, [](int) { return "1,1"; }),
         "The file \"short.csv\" was not opened: line 8764: The Hourly Data file must have 8760 row "
         "elements.  "
         "Please check the source file."},
        // A year and two hours, and a hundred years: refused at the first hour
        // past the year, row 8761 on line 8765 (it once ran past the loads'
        // end to an error number, and read a hundred years before the refusal).
        {"long.csv", cvn::test::hourlyRows(8762, [](int) { return "1,1"; }),
         "The file \"long.csv\" was not opened: line 8765: The Hourly Data file must have 8760 row "
         "elements.  Please check the source file."},
        {"century.csv", cvn::test::hourlyRows(876000, [](int) { return "1,1"; }),
         "The file \"century.csv\" was not opened: line 8765: The Hourly Data file must have 8760 row "
         "elements.  Please check the source file."},
        // Four heading lines and no row: refused naming the file and the first missing line.
        {"empty.csv", {}, "The file \"empty.csv\" was not opened: line 5: the file ends before this line."},
    };
    for (const auto& c : cases) {
        cvn::clearMsgBoxLog();
        FakeLoadsWindow w(Kind::AverageBlock);
        withZones(w, 1);
        w.data.includesHourlyData = true;
        cvn::noteLoadsSaved(w.data, w.listCount()); // its zone file holds the hourly mark too
        chosen = dir.filePath(c.file);
        cvn::test::writeLines(chosen, cvn::test::csvFile("x", c.rows));
        cvn::ImportLoadsFile(w.importTarget());
        EXPECT_EQ(messages(),
                  QStringList{QString(c.message).replace("{path}", QDir::toNativeSeparators(chosen))})
            << c.file;
        // An import that read nothing usable changes nothing: no unsaved
        // change, and the hourly loads keep their mark.
        EXPECT_FALSE(cvn::holdsUnsavedLoads(w.data, w.listCount())) << c.file;
        EXPECT_TRUE(w.data.includesHourlyData) << c.file;
    }
}

// Every format of the list is offered by the dialog and imported: a file of
// it that is no loads at all is refused naming the file (not taken for an
// unknown kind, nor passed over without a word).
TEST_F(ImportLoadsCommandTest, EveryFormatIsOfferedAndImported) {
    ASSERT_FALSE(cvn::loadsImportFormats().empty());
    for (const cvn::LoadsImportFormat& f : cvn::loadsImportFormats()) {
        cvn::clearMsgBoxLog();
        FakeLoadsWindow w(Kind::AverageBlock);
        withZones(w, 1);
        chosen = dir.filePath(QString::fromLatin1(f.sample));
        cvn::test::writeBytes(chosen, "x");
        cvn::ImportLoadsFile(w.importTarget());
        EXPECT_TRUE(lastDialog.filter.contains(QString::fromLatin1(f.filter))) << f.name;
        ASSERT_EQ(messages().size(), 1) << f.name;
        EXPECT_TRUE(messages()[0].contains(QFileInfo(chosen).fileName()))
            << f.name << ": " << messages()[0].toStdString();
        EXPECT_FALSE(cvn::holdsUnsavedLoads(w.data, w.listCount())) << f.name;
    }
}

TEST_F(ImportLoadsCommandTest, ApsFilesCannotBeReadHere) {
    FakeLoadsWindow w(Kind::AverageBlock);
    withZones(w, 1);
    chosen = dir.filePath("run.aps");
    cvn::test::writeBytes(chosen, "x");
    cvn::ImportLoadsFile(w.importTarget());
    ASSERT_EQ(messages().size(), 1);
    // Named, without the runtime's number (48).
    EXPECT_TRUE(messages()[0].contains("run.aps")) << messages()[0].toStdString();
    EXPECT_FALSE(messages()[0].endsWith(" - 48")) << messages()[0].toStdString();
    EXPECT_EQ(cvn::msgBoxLog()[0].style, cvn::vbOKOnly | cvn::vbExclamation);
    EXPECT_FALSE(cvn::holdsUnsavedLoads(w.data, w.listCount()));
}

TEST_F(ImportLoadsCommandTest, CancelAndNoZones) {
    FakeLoadsWindow w(Kind::AverageBlock);
    withZones(w, 1);
    chosen.clear();
    cvn::ImportLoadsFile(w.importTarget());
    EXPECT_TRUE(messages().isEmpty()) << "a cancelled dialog is no error";
    EXPECT_FALSE(cvn::holdsUnsavedLoads(w.data, w.listCount()));

    cvn::clearMsgBoxLog();
    FakeLoadsWindow empty(Kind::AverageBlock);
    empty.pane.LOPrintCommand->setEnabled(false); // a window without zones
    chosen = dir.filePath("x.gt1");
    cvn::test::writeBytes(chosen, traneFile());
    cvn::ImportLoadsFile(empty.importTarget());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(host.importWindow(), nullptr) << "nothing imported without zones";
}

} // namespace
