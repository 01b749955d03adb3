#include "loads/ui/ZoneFileCommands.h"
#include "loads/core/ZoneFileRules.h"

#include "FakeLoadsWindow.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/core/LoadsIO.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/ZoneListOperations.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

using cvn::test::FakeLoadsWindow;
using Kind = cvn::LoadsWindow::Kind;

namespace {

class ZoneFileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        cvn::setLoadsHost(&host);
        cvn::clearMsgBoxLog();
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall&) { return answer; });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
            dialogs.append(c);
            return chosen;
        });
    }
    void TearDown() override {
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
    // A zone manager window with two zones and unsaved changes.
    void fill(FakeLoadsWindow& w) {
        cvn::AddNewZone(w.zoneList());
        cvn::AddNewZone(w.zoneList());
        w.data.ZoneList[0]->setGains(1, 0, 42);
        w.data.ZoneList[1]->setTitle("Second");
        w.data.flowRate = 2.75;
    }

    cvn::StandaloneLoadsHost host;
    int answer = cvn::vbOK;
    QString chosen;
    QList<cvn::FileDialogCall> dialogs;
    QTemporaryDir dir;
};

TEST_F(ZoneFileCommandsTest, SaveThenOpenRestoresTheZones) {
    FakeLoadsWindow w(Kind::ZoneManager);
    fill(w);
    w.data.FileName = "plant.old.cvn";
    chosen = dir.filePath("plant.zon");
    ASSERT_TRUE(cvn::SaveZoneFile(w.zoneFiles()));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].initialPath, cvn::zonesFolder() + "/plant.zon")
        << "the project name up to its first point";
    EXPECT_EQ(w.data.workingZoneFile, "plant.zon");
    EXPECT_EQ(w.data.workingZoneDirectory, dir.path());
    EXPECT_TRUE(w.data.workingFileCheck);
    EXPECT_FALSE(cvn::holdsUnsavedLoads(w.data, w.listCount()));
    EXPECT_EQ(w.pane.LOWorkingZoneText->text(), "plant.zon");
    EXPECT_EQ(cvn::readTextLines(chosen).last(), "No Hourly File");

    FakeLoadsWindow r(Kind::ZoneManager);
    ASSERT_TRUE(cvn::OpenZoneFile(r.zoneFiles()));
    EXPECT_EQ(r.entries(), QStringList({"Zone 1", "Zone 2"}));
    EXPECT_EQ(r.data.ZoneList[0]->gains(1, 0), 42);
    EXPECT_EQ(r.data.ZoneList[1]->title(), "Second");
    EXPECT_EQ(r.data.flowRate, 2.75);
    EXPECT_EQ(r.data.zoneNumber, 2);
    EXPECT_EQ(r.data.zoneCount, 2);
    EXPECT_EQ(r.pane.LOZoneList->currentRow(), 0);
    EXPECT_EQ(r.data.workingZoneFile, "plant.zon");
    EXPECT_FALSE(cvn::holdsUnsavedLoads(r.data, r.listCount()));
    for (const char* c :
         {"LORemoveCommand", "LOCopyCommand", "LOSummaryCommand", "LOClearCommand", "LOImportCommand"})
        EXPECT_TRUE(r.enabled(c)) << c;
    EXPECT_TRUE(r.calls.contains("InitializeHeatPumpLists"));
    EXPECT_TRUE(r.calls.contains("SetHeatPumpTabbedPaneSwitchVariables"));
    EXPECT_TRUE(messages().isEmpty());
}

// Loads given to a window with the name of a zone file it never wrote or
// read (a design window gives its loads back, the file another loads window
// read): they are unsaved exactly while that file holds other loads.
TEST_F(ZoneFileCommandsTest, AZoneFileNamedButNeverReadIsJudgedByWhatItHolds) {
    FakeLoadsWindow writer(Kind::ZoneManager);
    fill(writer);
    chosen = dir.filePath("given.zon");
    ASSERT_TRUE(cvn::SaveZoneFile(writer.zoneFiles()));
    cvn::test::writeLines(dir.filePath("broken.zon"), {"Zone Data File Version 10.0", "two"});
    struct Case {
        const char* what;
        const char* file;
        double flow;
        bool unsaved;
    };
    const Case cases[] = {
        {"the file holds them", "given.zon", 2.75, false},
        {"the flow other than the file's", "given.zon", 3.5, true},
        {"a file that cannot be read", "broken.zon", 2.75, true},
        {"a file that is not there", "gone.zon", 2.75, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeLoadsWindow w(Kind::ZoneManager);
        fill(w);
        w.data.flowRate = c.flow;
        w.data.workingFileCheck = true;
        w.data.workingZoneDirectory = dir.path();
        w.data.workingZoneFile = c.file;
        EXPECT_EQ(cvn::holdsUnsavedLoads(w.data, w.listCount()), c.unsaved);
        w.data.flowRate = 4;
        EXPECT_TRUE(cvn::holdsUnsavedLoads(w.data, w.listCount())) << "changed since";
    }
}

TEST_F(ZoneFileCommandsTest, CancelledDialogsChangeNothing) {
    FakeLoadsWindow w(Kind::ZoneManager);
    fill(w);
    chosen.clear();
    EXPECT_FALSE(cvn::SaveZoneFile(w.zoneFiles()));
    EXPECT_TRUE(cvn::holdsUnsavedLoads(w.data, w.listCount()));
    EXPECT_FALSE(w.data.workingFileCheck);
    EXPECT_FALSE(cvn::OpenZoneFile(w.zoneFiles()));
    EXPECT_EQ(w.entries().size(), 2);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ZoneFileCommandsTest, TruncatedFileLeavesTheWindowAsItWas) {
    FakeLoadsWindow source(Kind::ZoneManager);
    fill(source);
    chosen = dir.filePath("full.zon");
    ASSERT_TRUE(cvn::SaveZoneFile(source.zoneFiles()));
    QStringList lines = cvn::readTextLines(chosen);
    cvn::test::writeLines(dir.filePath("cut.zon"), lines.mid(0, 45));

    FakeLoadsWindow w(Kind::ZoneManager);
    cvn::AddNewZone(w.zoneList());
    w.data.ZoneList[0]->setTitle("Mine");
    w.data.hourlyDataFileName = "kept.csv";
    chosen = dir.filePath("cut.zon");
    EXPECT_FALSE(cvn::OpenZoneFile(w.zoneFiles()));
    // Lines 3 to 32 hold the first zone, 33 to 42 the second one's loads
    // and hours, 43 to 45 its cooling efficiency, power and capacity: the
    // first line missing is its cooling source flow.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0],
              QStringLiteral("The file \"cut.zon\" was not opened: line 46: the file ends before this "
                             "line, which holds %1.")
                  .arg(cvn::zoneFileRules().sourceFlow.name));
    EXPECT_EQ(cvn::msgBoxLog().front().style, cvn::vbOKOnly | cvn::vbExclamation);
    EXPECT_EQ(w.entries(), QStringList{"Zone 1"});
    EXPECT_EQ(w.data.ZoneList[0]->title(), "Mine");
    EXPECT_TRUE(cvn::holdsUnsavedLoads(w.data, w.listCount()));
    EXPECT_EQ(w.data.hourlyDataFileName, "kept.csv");

    cvn::clearMsgBoxLog();
    chosen = dir.filePath("missing.zon");
    EXPECT_FALSE(cvn::OpenZoneFile(w.zoneFiles()));
    EXPECT_EQ(messages(), QStringList{"The file \"" + chosen + "\" was not opened: it does not exist."});
}

TEST_F(ZoneFileCommandsTest, OpeningForADesignFileUsesTheWorkingFileAndRaises) {
    FakeLoadsWindow source(Kind::AverageBlock);
    cvn::AddNewZone(source.zoneList());
    QDir().mkpath(cvn::zonesFolder());
    chosen = cvn::zonesFolder() + "/linked.zon";
    ASSERT_TRUE(cvn::SaveZoneFile(source.zoneFiles()));
    dialogs.clear();

    host.m_openCall = true;
    FakeLoadsWindow w(Kind::AverageBlock);
    w.data.workingFileCheck = true;
    w.data.workingZoneDirectory = "zones"; // relative to the documents folder, as design files keep it
    w.data.workingZoneFile = "linked.zon";
    EXPECT_TRUE(cvn::OpenZoneFile(w.zoneFiles()));
    EXPECT_TRUE(dialogs.isEmpty()) << "no dialog while a design file is opened";
    EXPECT_EQ(w.entries(), QStringList{"Zone 1"});
    EXPECT_EQ(w.data.workingZoneDirectory, "zones");
    EXPECT_TRUE(w.calls.contains("SetLoadsTabbedPaneSwitchVariables"));

    w.data.workingZoneFile = "gone.zon";
    try {
        cvn::OpenZoneFile(w.zoneFiles());
        ADD_FAILURE() << "the error goes to the design-file reader";
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ZoneFileCommandsTest, FileInTheZonesFolderGetsARelativeWorkingFolder) {
    FakeLoadsWindow source(Kind::ZoneManager);
    fill(source);
    QDir().mkpath(cvn::zonesFolder());
    chosen = cvn::zonesFolder() + "/site.zon";
    ASSERT_TRUE(cvn::SaveZoneFile(source.zoneFiles()));
    FakeLoadsWindow w(Kind::ZoneManager);
    ASSERT_TRUE(cvn::OpenZoneFile(w.zoneFiles()));
    EXPECT_EQ(w.data.workingZoneDirectory, "zones");
    EXPECT_EQ(w.data.workingZoneFile, "site.zon");
    EXPECT_EQ(cvn::workingZoneFolder("zones"), cvn::zonesFolder());
}

TEST_F(ZoneFileCommandsTest, HourlyDataFileIsStoredRelativeAndReadBack) {
    // An hourly file in the hourly data folder: 8760 rows, cooling peak 5 at hour 100.
    const QString hourlyPath = cvn::hourlyDataFolder() + "year.csv";
    cvn::test::writeLines(hourlyPath, cvn::test::csvFile("x", cvn::test::hourlyRows(8760, [](int h) {
                                                             return h == 100 ? QStringLiteral("5,1")
                                                                             : QStringLiteral("1,1");
                                                         })));
    FakeLoadsWindow w(Kind::AverageBlock);
    cvn::AddNewZone(w.zoneList());
    w.data.includesHourlyData = true;
    w.data.hourlyDataFileName = hourlyPath;
    chosen = dir.filePath("hourly.zon");
    ASSERT_TRUE(cvn::SaveZoneFile(w.zoneFiles()));
    ASSERT_EQ(messages().size(), 1);
    // Named from the documents folder on, without the machine's folders.
    EXPECT_EQ(messages()[0], "Loads Files/Hourly Data Files/year.csv\nLoads Files/Hourly Data Files");
    EXPECT_EQ(cvn::readTextLines(chosen).last(), "year.csv");

    cvn::clearMsgBoxLog();
    FakeLoadsWindow r(Kind::AverageBlock);
    ASSERT_TRUE(cvn::OpenZoneFile(r.zoneFiles()));
    EXPECT_TRUE(r.data.includesHourlyData);
    EXPECT_TRUE(r.pane.cbxHourlyData->isChecked());
    EXPECT_TRUE(cvn::loadsIO().hourlyDataRead);
    EXPECT_FALSE(cvn::holdsUnsavedLoads(r.data, r.listCount()))
        << "the loads rebuilt from the hourly file are what the window read";
    EXPECT_EQ(r.data.ZoneList[0]->hourlyLoads(100, 0), 5);
    EXPECT_EQ(r.data.ZoneList[0]->gains(3, 0), 5);
    EXPECT_EQ(r.data.hourlyDataFileName, "year.csv");
    EXPECT_TRUE(w.data.hourlyDataFileName == hourlyPath) << "each window keeps its own";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ZoneFileCommandsTest, MissingHourlyDataFileIsReported) {
    FakeLoadsWindow w(Kind::AverageBlock);
    cvn::AddNewZone(w.zoneList());
    w.data.includesHourlyData = true;
    w.data.hourlyDataFileName = "deleted.csv";
    chosen = dir.filePath("h.zon");
    ASSERT_TRUE(cvn::SaveZoneFile(w.zoneFiles()));
    cvn::clearMsgBoxLog();
    FakeLoadsWindow r(Kind::AverageBlock);
    ASSERT_TRUE(cvn::OpenZoneFile(r.zoneFiles()));
    EXPECT_EQ(messages(),
              QStringList{"Loads Files/Hourly Data Files/deleted.csv"
                          ":  Hourly Loads file could not be found.  Please locate and re-import the file."});
    EXPECT_FALSE(r.data.includesHourlyData);
}

TEST_F(ZoneFileCommandsTest, ClearAsksOnlyWithUnsavedChanges) {
    {
        FakeLoadsWindow w(Kind::ZoneManager);
        EXPECT_TRUE(cvn::ClearLoadsModule(w.zoneFiles())) << "no zones: reset without a question";
        EXPECT_TRUE(messages().isEmpty());
    }
    {
        // Zones as their file holds them: nothing to ask.
        FakeLoadsWindow w(Kind::ZoneManager);
        fill(w);
        chosen = dir.filePath("clear.zon");
        ASSERT_TRUE(cvn::SaveZoneFile(w.zoneFiles()));
        EXPECT_TRUE(cvn::ClearLoadsModule(w.zoneFiles()));
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_TRUE(w.entries().isEmpty());
    }
    {
        // Unsaved zones are asked about, whatever any other save did.
        FakeLoadsWindow w(Kind::ZoneManager);
        fill(w);
        answer = cvn::vbCancel;
        EXPECT_FALSE(cvn::ClearLoadsModule(w.zoneFiles()));
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(w.entries().size(), 2) << "Cancel keeps everything";
    }
}

TEST_F(ZoneFileCommandsTest, ClearAnswers) {
    {
        FakeLoadsWindow w(Kind::ZoneManager);
        fill(w);
        w.data.workingZoneFile.clear();
        w.data.FileName = "Site.A.dat";
        answer = cvn::vbCancel;
        EXPECT_FALSE(cvn::ClearLoadsModule(w.zoneFiles()));
        ASSERT_EQ(cvn::msgBoxLog().size(), 1);
        EXPECT_EQ(cvn::msgBoxLog()[0].text, "Save Site.zon before closing?");
        EXPECT_EQ(cvn::msgBoxLog()[0].title, "Save Dialog");
        EXPECT_EQ(cvn::msgBoxLog()[0].style, cvn::vbYesNoCancel | cvn::vbQuestion);
        EXPECT_EQ(w.entries().size(), 2) << "Cancel keeps everything";
        EXPECT_TRUE(cvn::holdsUnsavedLoads(w.data, w.listCount()));
    }
    {
        FakeLoadsWindow w(Kind::ZoneManager);
        fill(w);
        answer = cvn::vbNo;
        EXPECT_TRUE(cvn::ClearLoadsModule(w.zoneFiles()));
        EXPECT_EQ(host.unlinkCount, 1);
        EXPECT_TRUE(w.entries().isEmpty());
    }
    {
        FakeLoadsWindow w(Kind::ZoneManager);
        fill(w);
        answer = cvn::vbYes;
        chosen.clear(); // the save dialog is abandoned
        EXPECT_FALSE(cvn::ClearLoadsModule(w.zoneFiles())) << "a cancelled save keeps the zones";
        EXPECT_EQ(w.entries().size(), 2);
        chosen = dir.filePath("cleared.zon");
        EXPECT_TRUE(cvn::ClearLoadsModule(w.zoneFiles()));
        EXPECT_TRUE(QFile::exists(chosen));
        EXPECT_TRUE(w.entries().isEmpty());
    }
}

TEST_F(ZoneFileCommandsTest, FailedSaveKeepsTheZonesAndSaysSo) {
    FakeLoadsWindow w(Kind::ZoneManager);
    fill(w);
    answer = cvn::vbYes;
    chosen = dir.filePath("no/such/folder/x.zon");
    EXPECT_FALSE(cvn::ClearLoadsModule(w.zoneFiles()));
    EXPECT_EQ(w.entries().size(), 2);
    ASSERT_GE(messages().size(), 2);
    // The save dialog says the folder cannot be written; the same answer again gives up the save.
    EXPECT_TRUE(messages().last().contains("cannot be written")) << messages().last().toStdString();
    EXPECT_FALSE(w.data.workingFileCheck);
}

// A save the file cannot take (a folder holds its name) is told in the
// words of the file refusal alone: the file and why, no error number or
// runtime words before them.
TEST_F(ZoneFileCommandsTest, AFailedSaveSaysWhyInWordsAlone) {
    FakeLoadsWindow w(Kind::ZoneManager);
    fill(w);
    chosen = dir.filePath("taken.zon");
    ASSERT_TRUE(QDir().mkpath(chosen));
    cvn::clearMsgBoxLog();
    EXPECT_FALSE(cvn::SaveZoneFile(w.zoneFiles(), false));
    ASSERT_EQ(messages().size(), 1) << messages().join('|').toStdString();
    const QString form =
        QStringLiteral("The file \"%1\" could not be written: ").arg(QDir::toNativeSeparators(chosen));
    EXPECT_TRUE(messages()[0].startsWith(form)) << messages()[0].toStdString();
    EXPECT_FALSE(messages()[0].contains(QLatin1String("- 75"))) << messages()[0].toStdString();
    EXPECT_FALSE(messages()[0].contains(QLatin1String("Path/File access error")))
        << messages()[0].toStdString();
    EXPECT_EQ(w.entries().size(), 2);
}

TEST(ZoneFileNameTest, ProjectNameUpToItsFirstPoint) {
    EXPECT_EQ(cvn::zoneFileNameFor("Site.A.dat"), "Site.zon");
    EXPECT_EQ(cvn::zoneFileNameFor("plant.old.cvn"), "plant.zon");
    EXPECT_EQ(cvn::zoneFileNameFor("noext"), "noext.zon");
    EXPECT_EQ(cvn::zoneFileNameFor("/home/u/my.projects/site.cvn"), "site.zon");
    EXPECT_EQ(cvn::zoneFileNameFor(""), "Untitled.zon");
}

} // namespace
