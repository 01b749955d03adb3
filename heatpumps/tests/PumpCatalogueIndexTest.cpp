/*
 * Exercises the in-memory index of heat pump manufacturers and series together with the files it
 * is kept in. Most tests start from one small index, change it through insert, update and delete
 * calls, and check that both levels stay sorted and that positions still point at the right
 * entries. Others write the index or a series file to disk, damage it on purpose and read it back,
 * checking what is kept, what is reported and whether the index may be written again. The last two
 * tests need no folder and cover how a new pump record takes its starting values from the records
 * before it.
 */
#include "heatpumps/core/PumpCatalogueIndex.h"

#include "RecordingSink.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

// Must be the folder PumpSeriesFilePath resolves to: one test makes a directory here and then
// looks for it through that function.
QString indexedPumpsFolder() {
    return QDir(appDataPath()).filePath(QStringLiteral("pumps"));
}

// Everything but the name is fixed, so two manufacturers built here can differ only in their name.
PumpManufacturerInfo mfg(const QString& name) {
    return {name, QStringLiteral("1 Mill Lane"), QStringLiteral("Ashby"), QStringLiteral("UK"),
            QStringLiteral("555")};
}

PumpSeriesInfo series(const QString& name, const QString& file) {
    return {name, file, QDate(2024, 5, 17)};
}

// GoogleTest builds a new fixture object for each test, so the index and the recorded messages
// start fresh. The files on disk do not, which is why SetUp clears them.
class CatalogueIndex : public ::testing::Test {
protected:
    void SetUp() override {
        loadTestTexts();
        // Without this, an index or series file left by an earlier test would still be there, and
        // so would the gamma.hpd directory that SeriesFilesForEditing makes to block a write.
        QDir(indexedPumpsFolder()).removeRecursively();
        QDir().mkpath(indexedPumpsFolder());
        // Acme with series Alpha (alpha) and Beta (beta); Zeta with Zed (zed).
        index.InsertNewManufacturer(mfg("Zeta"), series("Zed", "zed"));
        // Acme is inserted after Zeta but sorts before it, so the returned position is the one
        // after sorting, 0. The next insert relies on that: a position taken as insertion order,
        // 1, would put Alpha under Zeta.
        const int acme = index.InsertNewManufacturer(mfg("Acme"), series("Beta", "beta"));
        index.InsertNewSeries(acme, series("Alpha", "alpha"));
    }
    // Stops at mfgCount, so the spare slot at the end of the list never shows up as an empty name.
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < index.mfgCount; ++i)
            out << index.mfgList[i].mfgInfo.mfgName;
        return out;
    }
    PumpCatalogueIndex index;
    RecordingSink sink;
};

} // namespace

// The list's upper bound equals the count, not the count less one: two manufacturers occupy 0 and
// 1, and slot 2 is spare. After the third insert the bound is 3 and slot 3 must equal a default
// PumpList, so nothing may be left behind in it by the sort.
TEST_F(CatalogueIndex, InsertsKeepBothSortsAndOneSpareSlot) {
    EXPECT_EQ(names(), (QStringList{"Acme", "Zeta"}));
    EXPECT_EQ(index.mfgList.ubound(), index.mfgCount);
    EXPECT_EQ(index.mfgList[0].seriesCount, 2);
    EXPECT_EQ(index.mfgList[0].seriesInfo[0].seriesName, "Alpha");
    EXPECT_EQ(index.mfgList[0].seriesInfo[1].seriesName, "Beta");
    // A new manufacturer ACME is sorted next to Acme (equal in the text order, not exchanged).
    EXPECT_EQ(index.InsertNewManufacturer(mfg("ACME"), series("One", "one")), 1);
    EXPECT_EQ(names(), (QStringList{"Acme", "ACME", "Zeta"}));
    EXPECT_EQ(index.mfgList.ubound(), 3);
    EXPECT_EQ(index.mfgList[3], PumpList{});
}

TEST_F(CatalogueIndex, ExchangeSortIgnoresCaseAndKeepsEqualNamesApart) {
    PumpCatalogueIndex i;
    // Bounds 0 to 3 for three manufacturers keep the spare slot that the insert calls otherwise
    // provide.
    i.mfgList.redim(0, 3);
    i.mfgCount = 3;
    const char* order[3] = {"B", "b", "A"};
    for (int k = 0; k < 3; ++k)
        i.mfgList[k].mfgInfo.mfgName = QString::fromLatin1(order[k]);
    i.mfgList[0].seriesCount = 1;
    i.mfgList[0].seriesInfo[0] = series("S", "s");
    // The expected order follows from exchanging entries in place. B and b compare equal and stay
    // put, then B and A change places, giving A, b, B; b and B are equal again and are left alone.
    // A stable sort would give A, B, b, so replacing the algorithm changes the order of names that
    // differ only in case.
    i.SortManufacturers();
    EXPECT_EQ(i.mfgList[0].mfgInfo.mfgName, "A");
    EXPECT_EQ(i.mfgList[1].mfgInfo.mfgName, "b");
    EXPECT_EQ(i.mfgList[2].mfgInfo.mfgName, "B");
    EXPECT_EQ(i.mfgList[2].seriesCount, 1); // the series travel with their manufacturer
    EXPECT_EQ(i.mfgList[0].seriesCount, 0);
}

// Results: 0 accepts the entry, 4513 is an empty name, -1 a file name with a folder in it, 4514 a
// manufacturer name in use, 4515 a series name in use at that manufacturer, 4516 a file name in
// use anywhere in the index. When several apply, the order of the checks decides: Acme with an
// empty file name gives 4513, not 4514.
TEST_F(CatalogueIndex, ChecksOfTheInformationFrame) {
    struct Case {
        const char* what;
        PumpManufacturerInfo m;
        PumpSeriesInfo s;
        // With checkMfg the manufacturer's name must not be in use yet; without it, an existing
        // manufacturer is accepted. With editing, the entry at the active position is not counted
        // as a duplicate of itself.
        bool editing, checkMfg;
        // Read as the open entry only while editing: Acme is at position 0, the active one, and a
        // new entry named Acme is still answered with 4514.
        int activeMfg, activeSeries;
        int expected;
    };
    // Series names need to be unique only within one manufacturer, so Beta is accepted at Zeta.
    // File names are compared across all manufacturers, so "zed" is refused even for a new one.
    // Each of the three comparisons ignores case.
    const Case cases[] = {
        {"empty file name wins over a duplicate manufacturer", mfg("Acme"), series("X", ""), false, true, 0,
         0, 4513},
        {"empty manufacturer", mfg(""), series("X", "x"), false, true, 0, 0, 4513},
        {"empty series name", mfg("New"), series("", "x"), false, true, 0, 0, 4513},
        {"folder in the file name", mfg("New"), series("X", "../x"), false, true, 0, 0, -1},
        {"backslash in the file name", mfg("New"), series("X", "a\\x"), false, true, 0, 0, -1},
        {"new manufacturer of an existing name", mfg("Acme"), series("X", "x"), false, true, 0, 0, 4514},
        {"manufacturer name differing only in case", mfg("ACME"), series("X", "x"), false, true, 0, 0, 4514},
        {"series name differing only in case", mfg("acme"), series("BETA", "x"), false, false, 0, 0, 4515},
        {"existing manufacturer, existing series name", mfg("Acme"), series("Beta", "x"), false, false, 0, 0,
         4515},
        {"same series name at another manufacturer", mfg("Zeta"), series("Beta", "x"), false, false, 0, 0, 0},
        {"file name of another manufacturer's series", mfg("New"), series("X", "zed"), false, true, 0, 0,
         4516},
        {"file name differing only in case", mfg("New"), series("X", "ZED"), false, true, 0, 0, 4516},
        {"editing the open series unchanged", mfg("Acme"), series("Beta", "beta"), true, false, 0, 1, 0},
        {"editing: rename onto a sister series", mfg("Acme"), series("Alpha", "beta"), true, false, 0, 1,
         4515},
        {"editing: manufacturer renamed onto another", mfg("Zeta"), series("Beta", "beta"), true, true, 0, 1,
         4514},
    };
    for (const Case& c : cases)
        EXPECT_EQ(index.CheckSeriesEntry(c.m, c.s, c.editing, c.checkMfg, c.activeMfg, c.activeSeries),
                  c.expected)
            << c.what;
}

TEST_F(CatalogueIndex, AManufacturerHoldsAtMost101Series) {
    // Zeta already has Zed, so the 100 series added here, Z1 to Z100, bring it to 101.
    for (int k = 1; k < 101; ++k)
        index.InsertNewSeries(1, series(QStringLiteral("Z%1").arg(k), QStringLiteral("z%1").arg(k)));
    ASSERT_EQ(index.mfgList[1].seriesCount, 101);
    // The last argument is the position of the manufacturer that would receive the series. Zeta at
    // 1 is full and gives -2, while Acme at 0 still has room.
    EXPECT_EQ(index.CheckSeriesEntry(mfg("Zeta"), series("More", "more"), false, false, 0, 0, 1), -2);
    EXPECT_EQ(index.CheckSeriesEntry(mfg("Acme"), series("More", "more"), false, false, 0, 0, 0), 0);
}

TEST_F(CatalogueIndex, EditedEntriesAreFollowedThroughTheSorts) {
    // Both positions are passed by reference and come back changed. Acme renamed to Zulu moves
    // behind Zeta, from 0 to 1, and Beta renamed to Aardvark moves ahead of Alpha, from 1 to 0. A
    // caller that kept the old values would go on to edit Zeta.
    int m = 0, s = 1; // Acme, Beta
    PumpManufacturerInfo renamed = mfg("Zulu");
    index.UpdateSeriesInformation(m, s, renamed, series("Aardvark", "beta2"));
    EXPECT_EQ(names(), (QStringList{"Zeta", "Zulu"}));
    EXPECT_EQ(m, 1);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(index.mfgList[1].seriesInfo[0].FileName, "beta2");
    EXPECT_EQ(index.mfgList[1].seriesInfo[1].seriesName, "Alpha");
}

TEST_F(CatalogueIndex, DeletingSeriesDownToAnEmptyIndexWritesIt) {
    index.DeleteSeries(0, 0); // Acme keeps Beta
    EXPECT_EQ(index.mfgList[0].seriesCount, 1);
    EXPECT_EQ(index.mfgList[0].seriesInfo[0].seriesName, "Beta");
    // Removing a manufacturer's last series removes the manufacturer too, and Zeta moves up to
    // position 0, which is why the next delete uses the same arguments.
    index.DeleteSeries(0, 0); // Acme goes
    EXPECT_EQ(names(), QStringList{"Zeta"});
    EXPECT_EQ(index.mfgList.ubound(), 1);
    index.DeleteSeries(0, 0);
    EXPECT_EQ(index.mfgCount, 0);
    QString error;
    ASSERT_TRUE(index.WritePumpList(&error)) << error.toStdString();
    PumpCatalogueIndex back;
    // A stale count, so that the 0 expected below can only come from the file and not from a fresh
    // object's initial value.
    back.mfgCount = 7;
    ASSERT_TRUE(back.ReadPumpList(sink));
    EXPECT_EQ(back.mfgCount, 0);
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(CatalogueIndex, WrittenIndexReadsBackEqual) {
    ASSERT_TRUE(index.WritePumpList());
    PumpCatalogueIndex back;
    ASSERT_TRUE(back.ReadPumpList(sink));
    ASSERT_EQ(back.mfgCount, 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(back.mfgList[i], index.mfgList[i]);
    // The working directory must be the application data folder once the round trip is done.
    EXPECT_EQ(QDir::currentPath(), QDir(appDataPath()).absolutePath());
}

TEST_F(CatalogueIndex, AnIncompletelyReadIndexIsNotWrittenOver) {
    ASSERT_TRUE(index.WritePumpList());
    QFile f(PumpListFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray full = f.readAll();
    f.close();
    // Cut the file inside the second manufacturer.
    const QByteArray cut = full.left(full.indexOf("Zeta") + 6);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(cut);
    f.close();

    PumpCatalogueIndex partial;
    // A cut file still counts as read: the result is true, and readIncomplete together with the
    // message tells that entries were lost. A caller that looks only at the result would miss it.
    ASSERT_TRUE(partial.ReadPumpList(sink));
    EXPECT_EQ(partial.mfgCount, 1);
    EXPECT_TRUE(partial.readIncomplete);
    ASSERT_EQ(sink.messages.size(), 1);
    // Line 18, after the header, the count and Acme's 13 lines, a blank
    // line and Zeta's name: its street.
    EXPECT_EQ(sink.messages[0].text, FileEndsEarly("PumpList.cvn", 18, "Street").refusal().message());
    // Changing the index must not lift the block on writing. Saving Acme and Bolt here would lose
    // Zeta for good, so the file has to stay byte for byte as it was.
    partial.InsertNewManufacturer(mfg("Bolt"), series("B", "b"));
    QString error;
    EXPECT_FALSE(partial.WritePumpList(&error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cut);
}

// A series file name in the index that leaves the pumps folder stops the
// reading at its line; the manufacturers before it are kept, and the index
// is then not written over.
TEST_F(CatalogueIndex, SeriesFileNamesLeavingTheFolderAreRefused) {
    for (const char* name : {"../escape", "..\\escape", "/etc/escape", "c:escape", "..", ""}) {
        PumpCatalogueIndex bad;
        bad.InsertNewManufacturer(mfg("Acme"), series("Beta", "beta"));
        bad.InsertNewManufacturer(mfg("Zeta"), series("Zed", "zed"));
        // Set directly in the entry, after the inserts, and written with WritePumpListFile below,
        // so the bad name reaches the disk and it is the reader that has to refuse it.
        bad.mfgList[1].seriesInfo[0].FileName = QString::fromLatin1(name);
        QList<PumpList> entries{bad.mfgList[0], bad.mfgList[1]};
        ASSERT_TRUE(WritePumpListFile(PumpListFilePath(true), entries));
        const PumpListFileContents read = ParsePumpListFile(PumpListFilePath());
        EXPECT_EQ(read.error.number, 52) << name;
        EXPECT_TRUE(read.error.messageText.contains(QStringLiteral("PumpList.cvn"))) << name;
        EXPECT_TRUE(read.error.messageText.contains(QStringLiteral("Heat pump series file"))) << name;
        // Only Acme is left: Zeta is dropped whole because its one series has the refused name.
        EXPECT_EQ(read.manufacturers.size(), 1) << name;

        PumpCatalogueIndex partial;
        sink.messages.clear();
        ASSERT_TRUE(partial.ReadPumpList(sink));
        EXPECT_EQ(partial.mfgCount, 1) << name;
        EXPECT_TRUE(partial.readIncomplete) << name;
        EXPECT_FALSE(partial.WritePumpList()) << name;
    }
    EXPECT_FALSE(isPlainSeriesFileName(QStringLiteral("a/b")));
    EXPECT_TRUE(isPlainSeriesFileName(QStringLiteral("heron 2")));
}

TEST_F(CatalogueIndex, MissingIndexChangesNothing) {
    QFile::remove(PumpListFilePath());
    // Unlike a cut file, a missing one gives false and leaves the index in memory untouched, so
    // both manufacturers from SetUp are still there.
    EXPECT_FALSE(index.ReadPumpList(sink));
    EXPECT_EQ(index.mfgCount, 2);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Pump file is missing.\n\n"));
}

TEST_F(CatalogueIndex, SeriesFilesForEditing) {
    std::vector<pump> pumps(2);
    NewDefaultPump(pumps[0], 0);
    NewDefaultPump(pumps[1], 1);
    pumps[0].name = "A1";
    pumps[1].name = "A2";
    pumps[1].recommendedFlow[1] = 4.5;
    ASSERT_TRUE(WritePumpFile("alpha", mfg("Acme"), series("Alpha", "alpha"), pumps));
    PumpSeriesForEditing read = ReadPumpSeries("alpha", sink);
    EXPECT_FALSE(read.missing);
    EXPECT_TRUE(read.complete);
    ASSERT_EQ(read.pumps.size(), 2u);
    EXPECT_EQ(read.pumps[1].recommendedFlow[1], 4.5);
    EXPECT_EQ(read.pumps[1].pumpType, 1);

    // Cut inside the second pump's main block: one pump, marked incomplete.
    const QString path = PumpSeriesFilePath("alpha");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    // The file ends with a line break, so the split gives one empty piece too many. Two pumps take
    // 17 lines of their own plus 215 for each pump.
    ASSERT_EQ(lines.size() - 1, 17 + 215 * 2);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Keeps 187 lines: 13 before the first pump, its main block of 154, and 20 of the second
    // pump's. The main blocks follow one another and the other sections come after them, so this
    // cut leaves the first pump unfinished as well.
    f.write(lines.mid(0, 13 + 154 + 20).join('\n'));
    f.close();
    read = ReadPumpSeries("alpha", sink);
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.pumps.size(), 0u); // no pump has all its sections
    // Line 188, the second pump's 19th number: the cooling capacity of its
    // first flow at its second entering water temperature.
    EXPECT_EQ(
        sink.messages.back().text,
        FileEndsEarly("alpha.hpd", 188, pumpFieldRule(PumpField::RatedCapacity).name).refusal().message());

    read = ReadPumpSeries("nowhere", sink);
    EXPECT_TRUE(read.missing);

    // A file that cannot be written is reported, and nothing is left in its place.
    ASSERT_TRUE(QDir(indexedPumpsFolder()).mkdir("gamma.hpd"));
    QString error;
    EXPECT_FALSE(WritePumpFile("gamma", mfg("Acme"), series("Gamma", "gamma"), pumps, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(PumpSeriesFilePath("gamma")).isDir());
}

TEST(CreatePumpRecord, FirstPumpOfAnEmptySeriesGetsTheDefaultPoints) {
    std::vector<pump> pumps;
    CreatePumpRecord(pumps, 0, 0);
    ASSERT_EQ(pumps.size(), 1u);
    // Taken after the call, since growing the vector can move its records and leave an earlier
    // reference dangling.
    const pump& p = pumps[0];
    // These starting points are the contract for a series without pumps. In the load-side
    // temperatures and percentages index 0 is cooling and index 1 heating; the percentages run
    // from 80 to 120 in steps of 10 for both.
    const double ewt[6] = {35, 50, 70, 75, 85, 95};
    const double eatC[5] = {61, 64, 67, 70, 73}, eatH[5] = {60, 65, 70, 75, 80};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(p.ewt[i].temperature, ewt[i]);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(p.eat[i].temperature[0], eatC[i]);
        EXPECT_EQ(p.eat[i].temperature[1], eatH[i]);
        EXPECT_EQ(p.elf[i].percent[0], 80 + 10 * i);
        EXPECT_EQ(p.elf[i].percent[1], 80 + 10 * i);
    }
    EXPECT_EQ(p.pumpType, 0);
    EXPECT_EQ(p.seriesInfo.currentDate, QDate::currentDate());
    EXPECT_TRUE(p.mfgInfo.mfgName.isEmpty());
}

TEST(CreatePumpRecord, LaterPumpsTakeThePointsBeforeThemAndTheTypeOfTheFirst) {
    std::vector<pump> pumps;
    CreatePumpRecord(pumps, 0, 0);
    pumps[0].pumpType = 1;
    CreatePumpRecord(pumps, 1, 1);
    CreatePumpRecord(pumps, 2, 2);
    // Slot 2 now differs in type from slot 0, so the check below can tell which of them the new
    // record follows.
    pumps[2].pumpType = 0;
    const double ewt[6] = {30, 45, 65, 80, 90, 100};
    const double heat[5] = {90, 100, 110, 115, 120};
    for (int i = 0; i <= 5; ++i) {
        pumps[2].ewt[i].temperature = ewt[i];
        // Ratings, correction factors and a coefficient are filled in as well, to show that only
        // the temperatures are carried over: in the new record flows and capacities are 0 and the
        // factors are back to 1.
        pumps[2].ewt[i].flowRate[0].flowRate = 7;
        pumps[2].ewt[i].flowRate[0].HeatMode[0].capacity = 30;
    }
    for (int i = 0; i <= 4; ++i) {
        pumps[2].eat[i].temperature[1] = heat[i];
        pumps[2].eat[i].capacityCorrection[1] = 0.8;
    }
    pumps[2].coefficients.capacity[1][0] = 0.3;
    CreatePumpRecord(pumps, 3, 3);
    const pump& p = pumps[3];
    EXPECT_EQ(p.pumpType, 1); // the first pump's, not slot 2's
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(p.ewt[i].temperature, ewt[i]);
        EXPECT_EQ(p.ewt[i].flowRate[0].flowRate, 0);
        EXPECT_EQ(p.ewt[i].flowRate[0].HeatMode[0].capacity, 0);
    }
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(p.eat[i].temperature[1], heat[i]);
        EXPECT_EQ(p.eat[i].capacityCorrection[1], 1.0);
    }
    EXPECT_EQ(p.coefficients.capacity[1][0], 0);
    // The constant term of the correction curve starts at 1, in line with the neutral factor of
    // 1.0 at each point, whereas the capacity coefficient starts at 0.
    EXPECT_EQ(p.coefficients.capacityCorrection[0][1], 1.0);
    EXPECT_EQ(p.flowCf[1][1], 1.0);
    // A separate record: changing it leaves the pump before it as it was.
    pumps[3].ewt[0].temperature = 1;
    EXPECT_EQ(pumps[2].ewt[0].temperature, 30);
}
