// The surface water design file and cvnsw.ini: every value through a write
// and a read, the line layout (94 body lines, the version gates), older
// files, and files that are cut short or hold a bad value.
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/tests/FaultyDisk.h"
#include "common/tests/FileFieldTable.h"
#include "common/tests/LineKinds.h"
#include "common/tests/RecordStates.h"
#include "designframe/tests/OlderDesignFile.h"
#include "designframe/tests/TextFieldTable.h"
#include "surfacewater/core/SurfaceWaterEngine.h"
#include "surfacewater/tests/SurfaceWaterFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace cvn {
namespace {

// The head has 17 lines before the comments.
constexpr int kHeadLines = 17;

// What the reader makes of design-file lines read over the standard design
// as the file `file`, with the file the read content writes.
test::FieldRead readDesignLines(const QStringList& lines, const QString& file) {
    SurfaceWaterDesign back = test::standardSurfaceWaterDesign();
    std::optional<InputRefusal> refused;
    const DesignFileResult r =
        readSurfaceWaterDesignLines(lines, back, QDir::tempPath(), file, nullptr, &refused);
    return {r.ok, refused, r.message, r.ok ? surfaceWaterDesignFileLines(back) : QStringList()};
}

TEST(SurfaceWaterDesignFile, EveryValueComesBack) {
    const SurfaceWaterDesign d = test::everyValueSet();
    const QStringList lines = surfaceWaterDesignFileLines(d);
    EXPECT_EQ(lines[0], QStringLiteral("Corvane Data File Version 10.2"));
    EXPECT_EQ(lines[1], QStringLiteral("Surface Water Design"));
    EXPECT_EQ(lines[16], QStringLiteral("3")); // three comment lines
    // The results record (state, 15 pairs, 4 lines), then the digest of the
    // loads and that of the inputs of the record's run.
    EXPECT_EQ(lines.size(), kHeadLines + 3 + 94 + 20 + 1 + 1);
    EXPECT_EQ(lines[kHeadLines + 3 + 94], QStringLiteral("current"));
    EXPECT_EQ(lines.last(), QString::fromLatin1(d.results.runInputs()));
    SurfaceWaterDesign back;
    initializeDesign(back, QDir::tempPath());
    const DesignFileResult r = readSurfaceWaterDesignLines(lines, back, QDir::tempPath());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    test::expectSameStoredValues(d, back);
    test::expectSameNumbers(back.seasonalCOP, d.pumpCOP, "seasonalCOP");
    EXPECT_TRUE(back.workingFileCheck);
}

TEST(SurfaceWaterDesignFile, EmptyCommentsWriteOneEmptyLine) {
    SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
    d.project.comments.clear();
    const QStringList lines = surfaceWaterDesignFileLines(d);
    EXPECT_EQ(lines[16], QStringLiteral("1"));
    EXPECT_EQ(lines[17], QString());
    // No results: the state line alone, the two digests (of the inputs of no run: zeros).
    EXPECT_EQ(lines.size(), kHeadLines + 1 + 94 + 1 + 1 + 1);
    EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("none"));
    EXPECT_TRUE(loadsDigestLineAccepted(lines[lines.size() - 2]));
    EXPECT_EQ(lines.last(), QString(128, u'0'));
    SurfaceWaterDesign back;
    ASSERT_TRUE(readSurfaceWaterDesignLines(lines, back, QDir::tempPath()).ok);
    EXPECT_TRUE(back.project.comments.isEmpty());
}

// The body line of a layout position (A1 = body line 1, after one comment line).
int bodyLine(int n) {
    return kHeadLines + 1 + n - 1;
}

struct OldVersion {
    const char* version;
    int keptLines; // body lines an older writer wrote (group F cut to its version)
};

void PrintTo(const OldVersion& c, std::ostream* os) {
    *os << "version " << c.version;
}

class OlderDesignFiles : public ::testing::TestWithParam<OldVersion> {};

TEST_P(OlderDesignFiles, TakeTheValuesTheirVersionLacks) {
    const OldVersion v = GetParam();
    SurfaceWaterDesign d = test::everyValueSet();
    d.project.comments.clear();
    QStringList lines = surfaceWaterDesignFileLines(d);
    lines[0] = QStringLiteral("Corvane Data File Version ") + QString::fromLatin1(v.version);
    while (lines.size() > kHeadLines + 1 + v.keptLines)
        lines.removeLast();
    const double version = QString::fromLatin1(v.version).toDouble();
    if (version < 7) {                             // older writers counted pipe sizes from 3/4 in.
        lines[bodyLine(11)] = QStringLiteral("5"); // header size primary 8 - 3
        lines[bodyLine(24)] = QStringLiteral("4"); // header size branch 7 - 3
        lines[bodyLine(54)] = QStringLiteral("2"); // loop size 5 - 3
    }
    SurfaceWaterDesign back;
    initializeDesign(back, QStringLiteral("/docs"));
    back.linkType = QStringLiteral("frmZoneManage");
    const DesignFileResult r = readSurfaceWaterDesignLines(lines, back, QStringLiteral("/docs"));
    ASSERT_TRUE(r.ok) << v.version << " " << r.message.toStdString();
    EXPECT_EQ(back.headerPipeSize[0], 8) << v.version;
    EXPECT_EQ(back.headerPipeSize[1], 7) << v.version;
    EXPECT_EQ(back.loopPipeSize, 5) << v.version;
    EXPECT_EQ(back.linkType, version >= 2 ? QStringLiteral("frmAvgBlock") : QStringLiteral("frmZoneManage"));
    EXPECT_EQ(back.freezingTemp, version >= 5.1 ? 15.0 : 32.0) << v.version;
    EXPECT_EQ(back.project.designerEmail, version >= 7 ? d.project.designerEmail : QString()) << v.version;
    EXPECT_EQ(back.byWeightOn, version >= 7.1 ? false : true) << v.version;
    EXPECT_EQ(back.designTemp, version >= 7.1 ? 25.0 : 32.0) << v.version;
    EXPECT_EQ(back.autoFluidEntryOn, version >= 7.4) << v.version;
    EXPECT_EQ(back.workingZoneDirectory,
              version >= 7.4 ? QStringLiteral("/tmp/zones") : QStringLiteral("/docs/zones"))
        << v.version;
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderDesignFiles,
                         ::testing::Values(OldVersion{"1.0", 87}, OldVersion{"2.0", 88},
                                           OldVersion{"5.1", 89}, OldVersion{"6.0", 89},
                                           OldVersion{"7.0", 91}, OldVersion{"7.1", 93},
                                           OldVersion{"7.3", 93}, OldVersion{"7.4", 94},
                                           OldVersion{"10.0", 94}),
                         [](const auto& i) {
                             std::string v = i.param.version;
                             std::replace(v.begin(), v.end(), '.', '_');
                             return "Version" + v;
                         });

// A result line holds a number like every number line: an empty one (a
// file some other writer cut) is refused naming its line and what it holds,
// and the design stays as it was.
TEST(SurfaceWaterDesignFile, AnEmptyResultLineIsRefusedNamingIt) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033);
    SurfaceWaterDesign d = test::everyValueSet();
    d.results.clear(); // a file without the results record
    d.project.comments.clear();
    QStringList lines = surfaceWaterDesignFileLines(d);
    lines[bodyLine(66)] = QString(); // E1: cooling peak load
    SurfaceWaterDesign back = test::standardSurfaceWaterDesign();
    back.peakLoad = {12, 13};
    std::optional<InputRefusal> refused;
    EXPECT_FALSE(
        readSurfaceWaterDesignLines(lines, back, QDir::tempPath(), QStringLiteral("e.cvn"), nullptr, &refused)
            .ok);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->line, bodyLine(66) + 1);
    EXPECT_TRUE(refused->what.contains(GetResourceText(18082))) << refused->what.toStdString();
    EXPECT_EQ(back.peakLoad, (ModeValues{12, 13}));
}

TEST(SurfaceWaterDesignFile, ShortOrBadFilesChangeNothing) {
    SurfaceWaterDesign d = test::everyValueSet();
    d.project.comments.clear();
    const QStringList good = surfaceWaterDesignFileLines(d);
    struct Bad {
        const char* what;
        QStringList lines;
        int error;
    };
    QStringList shortFile = good.mid(0, bodyLine(50));
    QStringList badLink = good;
    badLink[bodyLine(88)] = QStringLiteral("frmSomethingElse");
    QStringList badNumber = good;
    badNumber[bodyLine(1)] = QStringLiteral("abc");
    QStringList zeroCircuits = good;
    zeroCircuits[bodyLine(72)] = QStringLiteral("0"); // E7: parallel circuits
    QStringList otherKind = good;
    otherKind[1] = QStringLiteral("Borehole Design");
    // The record's circuit lengths become the kept lengths of the next save,
    // which read only up to 1e9 ft: a record beyond that would save a file
    // that cannot be opened again.
    QStringList hugeRecord = good;
    const int record = int(good.lastIndexOf(QStringLiteral("current"))) + 1; // the first pair
    ASSERT_GT(record, kHeadLines + 94);
    hugeRecord[record] = QStringLiteral("1073.6,1968366230.33161");
    // Names of other files: the zone file a plain name, its folder climbing nowhere.
    const qsizetype zoneLine = good.indexOf(QStringLiteral("house.zon"));
    ASSERT_GT(zoneLine, kHeadLines);
    QStringList zoneWithFolder = good;
    zoneWithFolder[zoneLine] = QStringLiteral("../../../etc/passwd");
    QStringList zoneClimbing = good;
    zoneClimbing[zoneLine + 1] = QStringLiteral("/tmp/zones/../../home");
    const Bad cases[] = {{"cut short", shortFile, 62},
                         {"unknown loads window", badLink, 380},
                         {"text in a number line", badNumber, 380},
                         {"no parallel circuit", zeroCircuits, 380},
                         {"another window's file", otherKind, 321},
                         {"a result no kept line can hold", hugeRecord, 380},
                         {"a zone file name with a folder", zoneWithFolder, 380},
                         {"a zone folder climbing out", zoneClimbing, 380}};
    for (const Bad& c : cases) {
        SurfaceWaterDesign back;
        initializeDesign(back, QDir::tempPath());
        const SurfaceWaterDesign before = back;
        const DesignFileResult r =
            readSurfaceWaterDesignLines(c.lines, back, QDir::tempPath(), QStringLiteral("x.cvn"));
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.errorNumber, c.error) << c.what;
        test::expectSameStoredValues(before, back);
    }
}

// Values the window cannot offer or the engine cannot use: a circuit pipe
// size outside the four the list offers (size 0 once gave 0 ft), a header
// size outside the ten, a corrected ground temperature of 1E+09 F (once an
// approach of -7.16E+06 F), a fraction of a header line. Each is refused
// naming the file, the line and the input.
TEST(SurfaceWaterDesignFile, OutOfListAndOutOfRangeValuesNameTheirLine) {
    if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    SurfaceWaterDesign d = test::everyValueSet();
    d.project.comments.clear();
    const QStringList good = surfaceWaterDesignFileLines(d);
    const struct {
        int body; // body line, from 1
        const char* text;
        int nameId;
    } cases[] = {{54, "0", 18152},   {54, "2", 18152},  {54, "7", 18152},    {11, "0", 18153},
                 {24, "13", 18153},  {7, "1e9", 18150}, {20, "-1e9", 18150}, {10, "2.5", 16252},
                 {23, "0.5", 16252}, {10, "0", 16252},  {7, "abc", 18150}};
    for (const auto& c : cases) {
        QStringList lines = good;
        lines[bodyLine(c.body)] = QString::fromLatin1(c.text);
        SurfaceWaterDesign back;
        initializeDesign(back, QDir::tempPath());
        const SurfaceWaterDesign before = back;
        const DesignFileResult r =
            readSurfaceWaterDesignLines(lines, back, QDir::tempPath(), QStringLiteral("lake.cvn"));
        EXPECT_FALSE(r.ok) << c.body << " " << c.text;
        EXPECT_TRUE(r.message.contains(QStringLiteral("lake.cvn"))) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QStringLiteral("line %1").arg(bodyLine(c.body) + 1)))
            << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(GetResourceText(c.nameId))) << r.message.toStdString();
        test::expectSameStoredValues(before, back);
    }
    // The four circuit sizes and the ten header sizes the lists offer are read.
    for (int size : {3, 6}) {
        QStringList lines = good;
        lines[bodyLine(54)] = QString::number(size);
        lines[bodyLine(11)] = QString::number(size == 3 ? 3 : 12);
        SurfaceWaterDesign back;
        initializeDesign(back, QDir::tempPath());
        ASSERT_TRUE(
            readSurfaceWaterDesignLines(lines, back, QDir::tempPath(), QStringLiteral("lake.cvn")).ok);
        EXPECT_EQ(back.loopPipeSize, size);
    }
}

TEST(SurfaceWaterDesignFile, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lake.cvn"));
    SurfaceWaterDesign d = test::everyValueSet();
    ASSERT_TRUE(writeSurfaceWaterDesignFile(path, d).ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    d.project.projectName = QStringLiteral("Changed");
    DesignFileResult r;
    {
        // The disk takes no more than 200 bytes of a file: the write fails part-way.
        test::FileSizeLimit limit(200);
        ASSERT_TRUE(limit.active());
        r = writeSurfaceWaterDesignFile(path, d);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(SurfaceWaterDesignFile, ZoneFileIsLookedForInTheDesignFolders) {
    QTemporaryDir docs, design;
    QDir(design.path()).mkpath(QStringLiteral("zones"));
    SurfaceWaterDesign d;
    d.workingZoneFile = QStringLiteral("house.zon");
    d.workingZoneDirectory = QStringLiteral("/nowhere");
    d.directoryName = design.path();
    EXPECT_TRUE(findSurfaceWaterZoneFile(d, docs.path()).isEmpty());
    QFile z(QDir(design.path()).filePath(QStringLiteral("zones/house.zon")));
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.close();
    EXPECT_FALSE(findSurfaceWaterZoneFile(d, docs.path()).isEmpty());
    EXPECT_EQ(d.workingZoneDirectory, QDir(design.path()).filePath(QStringLiteral("zones")));
    // A named folder outside the documents folder and the design's folder is
    // passed over, even when it holds the file.
    QTemporaryDir outside;
    QFile o(QDir(outside.path()).filePath(QStringLiteral("house.zon")));
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.close();
    d.workingZoneDirectory = outside.path();
    EXPECT_EQ(QDir::cleanPath(findSurfaceWaterZoneFile(d, docs.path())),
              QDir(design.path()).filePath(QStringLiteral("zones/house.zon")));
}

TEST(SurfaceWaterSettingsFile, EveryDefaultComesBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cvnsw.ini"));
    const SurfaceWaterDesign d = test::everyValueSet();
    const QStringList lines = surfaceWaterSettingsFileLines(d);
    EXPECT_EQ(lines.size(), 44);
    EXPECT_EQ(lines[0], QStringLiteral("Corvane Initialization File Version 10.0"));
    EXPECT_EQ(lines[33], QStringLiteral("85")); // line 34: the motor efficiency before the area
    ASSERT_TRUE(writeSurfaceWaterSettingsFile(path, d).ok);
    SurfaceWaterDesign back;
    initializeDesign(back, dir.path());
    ASSERT_TRUE(readSurfaceWaterSettingsFile(path, back, false, QString()).ok);
    EXPECT_EQ(back.inletTemp, d.inletTemp);
    test::expectSameNumbers(back.unitOutletTemp, d.unitOutletTemp, "unitOutletTemp");
    EXPECT_EQ(back.minflowRate, d.minflowRate);
    EXPECT_EQ(back.extremeDay, d.extremeDay);
    test::expectSameNumbers(back.correctedGroundTemp, d.correctedGroundTemp, "corrected");
    EXPECT_EQ(back.loopWaterTemp, d.loopWaterTemp);
    EXPECT_EQ(back.flowRate, d.flowRate);
    EXPECT_EQ(back.fluidType, d.fluidType);
    EXPECT_EQ(back.fluidName, d.fluidName);
    EXPECT_EQ(back.soilType, d.soilType);
    EXPECT_EQ(back.loopStyle, d.loopStyle);
    EXPECT_EQ(back.loopPipeSize, d.loopPipeSize);
    EXPECT_EQ(back.pumpMotorEfficiency, d.pumpMotorEfficiency);
    EXPECT_EQ(back.surfaceArea, d.surfaceArea);
    EXPECT_EQ(back.surfaceWaterType, d.surfaceWaterType);
    EXPECT_EQ(back.activeSeries, d.activeSeries);
    EXPECT_EQ(back.project.designerName, d.project.designerName);
    EXPECT_EQ(back.project.designerEmail, d.project.designerEmail);
    EXPECT_EQ(back.project.designerPhone, d.project.designerPhone);
    EXPECT_EQ(back.byWeightOn, d.byWeightOn);
    EXPECT_EQ(back.designTemp, d.designTemp);
    EXPECT_EQ(back.autoFluidEntryOn, d.autoFluidEntryOn);
    // Not kept by the settings file: headers, power, project.
    EXPECT_EQ(back.headerLength, (std::array<double, 4>{50, 50, 0, 0}));
    EXPECT_EQ(back.project.projectName, QString());
}

TEST(SurfaceWaterSettingsFile, OlderAndShortFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cvnsw.ini"));
    SurfaceWaterDesign d = test::everyValueSet();
    QStringList lines = surfaceWaterSettingsFileLines(d);
    // Version 6.0: 38 lines, pipe sizes counted from 3/4 in.
    QStringList old = lines.mid(0, 38);
    old[0] = QStringLiteral("Corvane Initialization File Version 6.0");
    old[30] = QStringLiteral("2");
    TextFileWriter w;
    for (const QString& l : old)
        w.line(l);
    ASSERT_TRUE(w.commit(path));
    SurfaceWaterDesign back;
    initializeDesign(back, dir.path());
    back.project.designerName = QStringLiteral("kept?");
    ASSERT_TRUE(readSurfaceWaterSettingsFile(path, back, false, QString()).ok);
    EXPECT_EQ(back.loopPipeSize, 5);
    EXPECT_TRUE(back.project.designerName.isEmpty());
    EXPECT_TRUE(back.byWeightOn);
    EXPECT_EQ(back.designTemp, 32);
    EXPECT_FALSE(back.autoFluidEntryOn);

    // Cut after line 30: refused whole, with error 62.
    TextFileWriter cut;
    for (const QString& l : lines.mid(0, 30))
        cut.line(l);
    ASSERT_TRUE(cut.commit(path));
    SurfaceWaterDesign untouched;
    initializeDesign(untouched, dir.path());
    const SettingsFileResult r = readSurfaceWaterSettingsFile(path, untouched, false, QString());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, 62);
    EXPECT_TRUE(r.report());
    EXPECT_EQ(untouched.inletTemp, (ModeValues{55, 36}));
}

TEST(SurfaceWaterSettingsFile, DesignerDetailsComeFromTheirOwnFileWhenAsked) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("cvnsw.ini"));
    const QString des = dir.filePath(QStringLiteral("cvndes.ini"));
    const SurfaceWaterDesign d = test::everyValueSet();
    ASSERT_TRUE(writeSurfaceWaterSettingsFile(ini, d).ok);
    TextFileWriter w;
    w.line(QStringLiteral("Corvane Initialization File Version 10.0")).line(QStringLiteral("Designer"));
    w.line(QStringLiteral("Company")).line(QStringLiteral("B. Other"));
    for (int i = 5; i <= 10; ++i)
        w.line(QStringLiteral("x"));
    w.line(QStringLiteral("555-9999")).line(QStringLiteral("fax")).line(QStringLiteral("b@example.org"));
    w.line(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(w.commit(des));
    SurfaceWaterDesign with;
    ASSERT_TRUE(readSurfaceWaterSettingsFile(ini, with, true, des).ok);
    EXPECT_EQ(with.project.designerName, QStringLiteral("B. Other"));
    EXPECT_EQ(with.project.designerPhone, QStringLiteral("555-9999"));
    EXPECT_EQ(with.project.designerEmail, QStringLiteral("b@example.org"));
    SurfaceWaterDesign without;
    ASSERT_TRUE(readSurfaceWaterSettingsFile(ini, without, false, des).ok);
    EXPECT_EQ(without.project.designerName, QStringLiteral("A. Designer"));
    SurfaceWaterDesign missing;
    ASSERT_TRUE(
        readSurfaceWaterSettingsFile(ini, missing, true, dir.filePath(QStringLiteral("none.ini"))).ok);
    EXPECT_EQ(missing.project.designerName, QStringLiteral("A. Designer"));
}

// Every number line of the design file, found through the reader's own field
// list, edited to out of range, 0, negative, 1E+308, NaN, text and empty:
// refused naming the file, the line and the input, or read, written and read
// back to the same file. No number line may stand empty.
TEST(SurfaceWaterDesignFile, EveryNumberLineReadByItsRule) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    const QStringList good = surfaceWaterDesignFileLines(test::standardSurfaceWaterDesign());
    const SurfaceWaterFileFields fields = surfaceWaterDesignFileFields(good);
    const QString file = QStringLiteral("lake.cvn");
    auto read = [&](const QStringList& lines) { return readDesignLines(lines, file); };
    const test::FieldWalk walk = test::walkFileFields(fields.numbers, good, file, read);
    // The 94 body lines less the texts: the fluid name, the series, the zone
    // file and folder, the link, the designer's e-mail and phone; and the
    // head's count of comment lines.
    EXPECT_EQ(fields.numbers.size(), size_t(94 - 7 + 1));
    // Values that may be below 0: temperatures in F, and the unit outlet
    // temperatures and kept results of the last run, which no box holds (the
    // lake kind is one of the water page's five types, 0 to 4).
    const QSet<QString> negative = {GetResourceText(18150), GetResourceText(18091), GetResourceText(18070),
                                    GetResourceText(18082), GetResourceText(18083), GetResourceText(18084),
                                    GetResourceText(18085), GetResourceText(18086), GetResourceText(18087),
                                    GetResourceText(18090), GetResourceText(16260), GetResourceText(16261)};
    EXPECT_EQ(walk.tookNegative, negative);
}

TEST(SurfaceWaterSettingsFile, EveryNumberLineReadByItsRule) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    const QStringList good = surfaceWaterSettingsFileLines(test::standardSurfaceWaterDesign());
    const SurfaceWaterFileFields fields = surfaceWaterSettingsFileFields(good);
    const QString file = kSurfaceWaterSettingsFileName;
    auto read = [&](const QStringList& lines) {
        SurfaceWaterDesign back = test::standardSurfaceWaterDesign();
        std::optional<InputRefusal> refused;
        const SettingsFileResult r = readSurfaceWaterSettingsLines(lines, back, file, nullptr, &refused);
        return test::FieldRead{r.ok, refused, r.message,
                               r.ok ? surfaceWaterSettingsFileLines(back) : QStringList()};
    };
    const test::FieldWalk walk = test::walkFileFields(fields.numbers, good, file, read);
    // The 42 lines after the head less the texts: the fluid name, the
    // series, the designer's name, e-mail and phone.
    EXPECT_EQ(fields.numbers.size(), size_t(42 - 5));
    QSet<int> listed;
    for (const FileField& f : fields.numbers)
        listed.insert(f.line);
    QSet<int> expected;
    for (int line = 3; line <= 44; ++line)
        if (line != 22 && (line < 38 || line > 41)) expected.insert(line);
    EXPECT_EQ(listed, expected);
    // Values that may be below 0: the corrected ground temperature in F and
    // the unit outlet temperatures of the last run (the lake kind is one of
    // the water page's five types).
    const QSet<QString> negative = {GetResourceText(18150), GetResourceText(18070)};
    EXPECT_EQ(walk.tookNegative, negative);
    // A soil type or circuit style between two choices is no choice.
    for (int line : {28, 30}) {
        QStringList lines = good;
        lines[line - 1] = QStringLiteral("0.5");
        EXPECT_FALSE(read(lines).ok) << "line " << line;
    }
}

// The digest of the loads the design held when saved: the last line, read by
// its rule (64 hexadecimal digits) and read back equal; a 10.0 file has none
// and opens with its results as saved.
TEST(SurfaceWaterDesignFile, TheLoadsDigestLineIsReadByItsRuleAndAnOlderFileHasNone) {
    ASSERT_NE(loadResourceLibrary(1033), 0); // the input's name
    SurfaceWaterDesign d = test::everyValueSet();
    d.loadsDigest = QByteArray(64, 'c');
    const QStringList lines = surfaceWaterDesignFileLines(d);
    // Before the last line, the digest of the inputs of the record's run.
    EXPECT_EQ(lines[lines.size() - 2], QString(64, u'c'));
    const SurfaceWaterFileFields fields = surfaceWaterDesignFileFields(lines);
    ASSERT_EQ(fields.texts.size(), 2u);
    EXPECT_EQ(fields.texts[0].line, int(lines.size()) - 1);
    EXPECT_EQ(fields.texts[1].line, int(lines.size()));
    EXPECT_EQ(fields.texts[1].name, runDigestName());
    const QString file = QStringLiteral("Digest.cvn");
    auto read = [&](const QStringList& l) {
        SurfaceWaterDesign back;
        initializeDesign(back, QDir::tempPath());
        std::optional<InputRefusal> refused;
        const DesignFileResult r =
            readSurfaceWaterDesignLines(l, back, QDir::tempPath(), file, nullptr, &refused);
        return test::FieldRead{r.ok, refused, r.message,
                               r.ok ? surfaceWaterDesignFileLines(back) : QStringList()};
    };
    EXPECT_EQ(test::walkTextFields(fields.texts, lines, file, read), 2);

    QStringList older = test::asOlderDesignFile(lines, QStringLiteral("10.0"));
    older.removeLast();
    SurfaceWaterDesign opened;
    opened.loadsDigest = QByteArray(64, 'b');
    ASSERT_TRUE(readSurfaceWaterDesignLines(older, opened, QDir::tempPath(), file).ok);
    EXPECT_TRUE(opened.loadsDigest.isEmpty());
    // Read in the state written, of the loads its window takes at opening.
    EXPECT_TRUE(opened.results.awaitsInputs() || !opened.results.hasResults());
    EXPECT_EQ(cvn::test::stateAsRead(opened.results), resultsStateOf(d));
    older[0] = QStringLiteral("Corvane Data File Version 10.1");
    EXPECT_FALSE(readSurfaceWaterDesignLines(older, opened, QDir::tempPath(), file).ok);
}

} // namespace
} // namespace cvn

namespace cvn {
namespace {

// Every line of the settings file set to text, NaN, 1E+308 and empty: read
// only where the line holds text or any number (the commented lists), and
// otherwise refused naming the file, that line and the input.
TEST(SurfaceWaterSettingsFile, EveryLineIsReadByItsRuleOrListed) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    const QStringList good = surfaceWaterSettingsFileLines(test::everyValueSet());
    const QString file = kSurfaceWaterSettingsFileName;
    auto read = [&](const QStringList& lines) {
        SurfaceWaterDesign back = test::standardSurfaceWaterDesign();
        std::optional<InputRefusal> refused;
        const SettingsFileResult r = readSurfaceWaterSettingsLines(lines, back, file, nullptr, &refused);
        return test::FieldRead{r.ok, refused, r.message, {}};
    };
    const test::LineKinds kinds = test::lineKinds(
        good, [&](const QStringList& lines) { return read(lines).ok; }, 1, int(good.size()));
    // The kind's name (2), the fluid's (22), the heat pump series (38), the
    // designer's name, e-mail and phone (39-41); no line takes any number.
    EXPECT_EQ(kinds.text, (QList<int>{2, 22, 38, 39, 40, 41}));
    EXPECT_TRUE(kinds.anyNumber.isEmpty()) << kinds.anyNumber.size();
    const QStringList unnamed = test::unnamedRefusals(good, read, file, 1, int(good.size()));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
}

// Every line of a whole file (its results record and digest too) set to
// text, NaN, 1E+308 and empty: read, or refused naming the file, that line
// and the input; none refused by a bare error or at another line.
TEST(SurfaceWaterDesignFile, EveryLineRefusedIsRefusedNamingLineAndInput) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    SurfaceWaterDesign design = test::everyValueSet();
    takeRunResults(design);
    design.loadsDigest = QByteArray(64, 'd');
    ASSERT_TRUE(design.results.hasResults());
    const QStringList good = surfaceWaterDesignFileLines(design);
    const QString file = QStringLiteral("whole.cvn");
    auto read = [&](const QStringList& lines) { return readDesignLines(lines, file); };
    // Line 2 names the kind of design: a file of another kind is refused as
    // one of another format, on that line, whatever it holds.
    const test::LineKinds kinds = test::lineKinds(
        good, [&](const QStringList& lines) { return read(lines).ok; }, 1, int(good.size()));
    // The project's texts and dates (3-16), the three comment lines (18-20),
    // the fluid name, the series, the zone file and folder, the designer's
    // e-mail and phone; the results record reads no line as any number.
    QList<int> text = test::lineRange(3, 16);
    text << 18 << 19 << 20 << 65 << 81 << 82 << 83 << 110 << 111;
    EXPECT_EQ(kinds.text, text);
    EXPECT_TRUE(kinds.anyNumber.isEmpty()) << kinds.anyNumber.size();
    const QStringList unnamed = test::unnamedRefusals(good, read, file, 1, int(good.size()));
    const QStringList kindLine = unnamed.filter(QRegularExpression(QStringLiteral("^line 2 .*line 2: ")));
    EXPECT_EQ(kindLine.size(), 4);
    EXPECT_EQ(unnamed.join(u'\n').toStdString(), kindLine.join(u'\n').toStdString());
}

} // namespace
} // namespace cvn
