// The horizontal design file and defaults file: where the lines land, the
// values an older file gives per version group, round trips, bad files and
// failed writes.
#include "common/core/Resources.h"
#include "common/tests/FaultyDisk.h"
#include "common/tests/FileFieldTable.h"
#include "common/tests/LineKinds.h"
#include "common/tests/RecordStates.h"
#include "designframe/tests/OlderDesignFile.h"
#include "designframe/tests/TextFieldTable.h"
#include "horizontal/core/FluidSoilProperties.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/tests/HorizontalFileFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::expectSameStoredValues;
using cvn::hz::test::filledDesign;

namespace {

const QString kDocs = QStringLiteral("/docs");
constexpr int kHead = 19; // the head of filledDesign(): 17 lines and two comment lines

QString bodyLine(const QStringList& lines, int b) {
    return lines[kHead + b - 1];
}

// What the reader makes of design-file lines read over `over` as the file
// `file`, with the file the read content writes.
cvn::test::FieldRead readDesignLines(const QStringList& lines, const HorizontalDesign& over,
                                     const QString& file) {
    HorizontalDesign back = over;
    std::optional<InputRefusal> refused;
    const DesignFileResult r =
        readHorizontalDesignLines(lines, back, kDocs, file, nullptr, nullptr, &refused);
    return {r.ok, refused, r.message, r.ok ? horizontalDesignFileLines(back) : QStringList()};
}

// The same of settings-file lines.
cvn::test::FieldRead readSettingsLines(const QStringList& lines, const HorizontalDesign& over,
                                       const QString& file) {
    HorizontalDesign back = over;
    std::optional<InputRefusal> refused;
    const SettingsFileResult r = readHorizontalSettingsLines(lines, back, file, nullptr, &refused);
    return {r.ok, refused, r.message, r.ok ? horizontalSettingsFileLines(back) : QStringList()};
}

TEST(HorizontalDesignFile, LinesLandWhereTheLayoutSays) {
    const QStringList l = horizontalDesignFileLines(filledDesign());
    // The body, the digest of the loads, the digest of the inputs of the
    // record's run, the split of the loads.
    ASSERT_EQ(l.size(), kHead + 125 + 1 + 1 + 6);
    EXPECT_EQ(l[0], "Corvane Data File Version 10.2");
    EXPECT_TRUE(loadsDigestLineAccepted(l[kHead + 125]));
    EXPECT_TRUE(runDigestLineAccepted(l[kHead + 126]));
    EXPECT_EQ(l[1], "Horizontal Design");
    EXPECT_EQ(bodyLine(l, 1), "88.5,38.25");
    EXPECT_EQ(bodyLine(l, 5), "1.66,1.36");
    EXPECT_EQ(bodyLine(l, 9), "1.1");
    EXPECT_EQ(bodyLine(l, 15), "7.7");
    EXPECT_EQ(bodyLine(l, 19), "Propylene Glycol");
    EXPECT_EQ(bodyLine(l, 26), "220,30");
    EXPECT_EQ(bodyLine(l, 27), "6");
    EXPECT_EQ(bodyLine(l, 35), "18.5,5.5,14");
    EXPECT_EQ(bodyLine(l, 38), "18,34");
    EXPECT_EQ(bodyLine(l, 44), "3");
    EXPECT_EQ(bodyLine(l, 46), "house.zon");
    EXPECT_EQ(bodyLine(l, 49), "0.31,0.27,0.19");
    EXPECT_EQ(bodyLine(l, 57), "4901,3960.5");
    EXPECT_EQ(bodyLine(l, 61), "frmZoneManage");
    EXPECT_EQ(bodyLine(l, 68), "80,78");
    EXPECT_EQ(bodyLine(l, 72), "5");
    EXPECT_EQ(bodyLine(l, 75), "0");
    EXPECT_EQ(bodyLine(l, 77), "1");
    EXPECT_EQ(bodyLine(l, 79), "140");
    EXPECT_EQ(bodyLine(l, 82), "6");
    EXPECT_EQ(bodyLine(l, 86), "2.5");
    EXPECT_EQ(bodyLine(l, 89), "1.5");
    EXPECT_EQ(bodyLine(l, 95), "61");
    EXPECT_EQ(bodyLine(l, 106), "62");
    EXPECT_EQ(bodyLine(l, 107), "3.5");
    EXPECT_EQ(bodyLine(l, 108), "1");
    EXPECT_EQ(bodyLine(l, 113), "7.5");
    EXPECT_EQ(bodyLine(l, 114), "0"); // trench mode
    // The results record: its state, then what B50-B57 do not hold.
    EXPECT_EQ(bodyLine(l, 115), "current");
    EXPECT_EQ(bodyLine(l, 116), "110.5,90.25"); // total unit capacity
    EXPECT_EQ(bodyLine(l, 117), "88.5,38.25");  // the run's inlet temperatures
    // the peak demand: heat pumps plus extra items 0 and 2, and in cooling
    // with a hybrid share the tower's pump and fan (3 and 5)
    const QStringList demand = bodyLine(l, 119).split(',');
    ASSERT_EQ(demand.size(), 2);
    EXPECT_NEAR(demand[0].toDouble(), 7.5 + 1.1 + 3.3 + 4.4 + 6.6, 1e-12);
    EXPECT_NEAR(demand[1].toDouble(), 6.25 + 1.1 + 3.3, 1e-12);
    EXPECT_EQ(bodyLine(l, 122), "4,7,9");
    EXPECT_EQ(bodyLine(l, 124), "1,0");
}

TEST(HorizontalDesignFile, CurrentFileGivesEveryValueBack) {
    for (bool slab : {false, true}) {
        HorizontalDesign written = filledDesign();
        written.energySlabModeOn = slab;
        if (slab) applyEnergySlabLayout(written); // its one layer of pipes, as the window lays it
        HorizontalDesign read;
        InitializeDesign(read, kDocs);
        read.energySlabModeOn = !slab;
        bool modeInFile = false;
        const DesignFileResult r =
            readHorizontalDesignLines(horizontalDesignFileLines(written), read, kDocs, {}, &modeInFile);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_TRUE(modeInFile);
        expectSameStoredValues(written, read);
    }
}

// One case per version group: the file ends after the group's last line.
struct VersionCase {
    const char* version;
    int lastLine;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << "version " << c.version;
}

class HorizontalDesignFileVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(HorizontalDesignFileVersions, OlderFileGetsTheDefaultsOfLaterGroups) {
    const VersionCase c = GetParam();
    const double v = QString::fromLatin1(c.version).toDouble();
    const HorizontalDesign written = filledDesign();
    QStringList lines = horizontalDesignFileLines(written).mid(0, kHead + c.lastLine);
    lines[0] = QStringLiteral("Corvane Data File Version ") + c.version;
    if (v < 7) lines[kHead + 26] = "3"; // older files count pipe sizes from the fourth

    HorizontalDesign read;
    InitializeDesign(read, kDocs);
    bool modeInFile = true;
    ASSERT_TRUE(readHorizontalDesignLines(lines, read, kDocs, {}, &modeInFile).ok) << c.version;
    EXPECT_FALSE(modeInFile);

    HorizontalDesign expected = written;
    expected.energySlabModeOn = false; // the reading window's mode
    if (v < 5) {
        expected.hybridPeakPercent[1] = 0;
        expected.boilerCapacity = 0;
        expected.freezingTemp = 32;
    }
    if (v < 5.1) expected.soilType = 3;
    if (v < 7) {
        expected.project.designerEmail.clear();
        expected.project.designerPhone.clear();
    }
    if (v < 7.1) {
        expected.byWeightOn = true;
        expected.designTemp = 32;
    }
    if (v < 7.3) {
        expected.fixedLengthModeOn = false;
        expected.fixedAreaDimensions = {100, 400};
        expected.savedFixedAreaDimensions = {100, 400};
        expected.reservedTrenchNumber = 7;
        expected.energySlabPipeLines = 6;
        expected.energySlabDepth = 6;
        expected.energySlabPipeSpacing = 20;
        expected.energySlabThickness = {2, 1};
        expected.energySlabConductivity = {1.3, 0.8};
        expected.energySlabDiffusivity = {0.6, 0.1};
        expected.slabEffectiveConductivity = 1.15;
        expected.slabEffectiveDiffusivity = 0.81;
        expected.energySlabResistance = 0.153;
        expected.slabAirTemperature = {55.5, 53.5, 55.5, 55.5, 55.5, 55.5,
                                       55.5, 57.5, 55.5, 55.5, 55.5, 55.5};
        expected.roomTempSwing = 0;
    }
    if (v < 7.4) {
        expected.workingZoneDirectory = "/docs/zones";
        expected.autoFluidEntryOn = false;
    }
    if (v < 8) {
        expected.hybridOn = false;
        expected.percentPeakHybrid = {0, 0};
        expected.percentTotalHybrid = {0, 0};
    }
    // Files without the results record hold no results; the lines B50-B57
    // still come back into the working values.
    expected.results.clear();
    expectSameStoredValues(expected, read);
}

INSTANTIATE_TEST_SUITE_P(Groups, HorizontalDesignFileVersions,
                         ::testing::Values(VersionCase{"4.2", 68}, VersionCase{"5.0", 71},
                                           VersionCase{"5.1", 72}, VersionCase{"7.0", 74},
                                           VersionCase{"7.1", 76}, VersionCase{"7.3", 107},
                                           VersionCase{"7.4", 108}, VersionCase{"8.0", 113},
                                           VersionCase{"10.0", 113}),
                         [](const auto& i) {
                             std::string v = i.param.version;
                             std::replace(v.begin(), v.end(), '.', '_');
                             return "Version" + v;
                         });

TEST(HorizontalDesignFile, OnlyANonZeroTruthLineReadsTrue) {
    for (const auto& [text, expected] : {std::pair{"2", true}, std::pair{"0", false}, std::pair{"1", true}}) {
        QStringList lines = horizontalDesignFileLines(filledDesign());
        lines[kHead + 74] = text; // B75 byWeightOn
        lines[kHead + 76] = text; // B77 fixedAreaModeOn
        HorizontalDesign d;
        InitializeDesign(d, kDocs);
        ASSERT_TRUE(readHorizontalDesignLines(lines, d, kDocs).ok);
        EXPECT_EQ(d.byWeightOn, expected) << text;
        EXPECT_EQ(d.fixedLengthModeOn, expected) << text;
    }
}

// A bad file is refused whole: the design keeps every value it had.
TEST(HorizontalDesignFile, BadFilesChangeNothing) {
    if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    const QStringList good = horizontalDesignFileLines(filledDesign());
    struct Bad {
        const char* what;
        QStringList lines;
        int error;
    };
    std::vector<Bad> cases;
    cases.push_back({"cut inside the 7.3 group", good.mid(0, kHead + 90), 62});
    QStringList letters = good;
    letters[kHead + 15] = "three"; // B16 flow rate
    cases.push_back({"letters on a number line", letters, 380});
    QStringList shortList = good;
    shortList[kHead + 34] = "18.5,5.5"; // B35 wants three items: the missing one is named
    cases.push_back({"a list one item short", shortList, 380});
    QStringList outOfRange = good;
    outOfRange[kHead + 31] = "9"; // B32 arrangement 0..4
    cases.push_back({"an arrangement out of range", outOfRange, 380});
    QStringList otherKind = good;
    otherKind[1] = "Borehole Design";
    cases.push_back({"another window's file", otherKind, 321});
    QStringList extra = good;
    extra << "42";
    cases.push_back({"a line too many", extra, 321});
    // Values outside their input rules.
    QStringList diffusivity = good;
    diffusivity[kHead + 23] = "-5"; // B24 soil diffusivity
    cases.push_back({"a negative soil diffusivity", diffusivity, 380});
    for (const char* swing : {"-1e9", "500", "1e9"}) {
        QStringList l = good;
        l[kHead + 24] = swing; // B25 air temperature swing, 0 to 100 F
        cases.push_back({"an air temperature swing outside 0 to 100 F", l, 380});
    }
    QStringList diameter = good;
    diameter[kHead + 4] = "-5,1.36"; // B5 pipe diameters
    cases.push_back({"a negative pipe diameter", diameter, 380});
    QStringList years = good;
    years[kHead + 38] = "150"; // B39 prediction time, up to 100 years
    cases.push_back({"a prediction time of 150 years", years, 380});
    QStringList state = good;
    state[kHead + 114] = "fresh"; // B115 the results' state
    cases.push_back({"an unknown state of the results", state, 380});
    QStringList newer = good;
    newer[0] = "Corvane Data File Version 99";
    cases.push_back({"a file of a newer version", newer, 380});
    // Names of other files: the zone file a plain name, its folder climbing nowhere.
    const qsizetype zoneLine = good.indexOf("house.zon");
    ASSERT_GT(zoneLine, kHead);
    for (const char* name : {"../../../etc/passwd", "..\\house.zon", ".."}) {
        QStringList l = good;
        l[zoneLine] = name;
        cases.push_back({"a zone file name with a folder", l, 380});
    }
    QStringList climbing = good;
    climbing[zoneLine + 1] = "/work/zones/../../..";
    cases.push_back({"a zone folder climbing out", climbing, 380});

    for (const Bad& c : cases) {
        HorizontalDesign d;
        InitializeDesign(d, kDocs);
        const HorizontalDesign before = d;
        const DesignFileResult r = readHorizontalDesignLines(c.lines, d, kDocs, "site.cvn");
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.errorNumber, c.error) << c.what;
        EXPECT_TRUE(r.message.contains("site.cvn")) << c.what << ": " << r.message.toStdString();
        expectSameStoredValues(before, d);
    }
}

TEST(HorizontalDesignFile, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("site.cvn");
    HorizontalDesign d = filledDesign();
    ASSERT_TRUE(writeHorizontalDesignFile(path, d).ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    d.project.comments = QString(4000, u'x');
    {
        cvn::test::FileSizeLimit cap(256);
        ASSERT_TRUE(cap.active());
        EXPECT_FALSE(writeHorizontalDesignFile(path, d).ok);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(HorizontalDesignFile, ZoneFileIsLookedForInTheFourPlaces) {
    QTemporaryDir dir;
    QDir root(dir.path());
    root.mkpath("design/zones");
    root.mkpath("docs/zones");
    const QString designDir = root.filePath("design");
    const QString docs = root.filePath("docs");
    auto touch = [](const QString& p) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    HorizontalDesign d;
    d.workingZoneFile = "house.zon";
    d.workingZoneDirectory = root.filePath("gone");
    d.directoryName = designDir;
    EXPECT_TRUE(findWorkingZoneFile(d, docs).isEmpty());
    EXPECT_EQ(d.workingZoneDirectory, root.filePath("gone"));
    touch(QDir(designDir).filePath("zones/house.zon"));
    EXPECT_FALSE(findWorkingZoneFile(d, docs).isEmpty());
    EXPECT_EQ(d.workingZoneDirectory, QDir(designDir).filePath("zones"));
    // The documents folder's zones come before the design folder's zones ...
    touch(QDir(docs).filePath("zones/house.zon"));
    d.workingZoneDirectory = root.filePath("gone");
    EXPECT_FALSE(findWorkingZoneFile(d, docs).isEmpty());
    EXPECT_EQ(d.workingZoneDirectory, QDir(docs).filePath("zones"));
    // ... and the design's own folder before both.
    touch(QDir(designDir).filePath("house.zon"));
    d.workingZoneDirectory = root.filePath("gone");
    findWorkingZoneFile(d, docs);
    EXPECT_EQ(d.workingZoneDirectory, designDir);
    // The design's own folder comes before the folder the file names too (a
    // project folder copied elsewhere names the one it was copied from).
    d.workingZoneDirectory = QDir(docs).filePath("zones");
    findWorkingZoneFile(d, docs);
    EXPECT_EQ(d.workingZoneDirectory, designDir);
    // A named folder outside the documents folder and the design's folder is
    // passed over, even when it holds the file.
    root.mkpath("outside");
    touch(root.filePath("outside/house.zon"));
    d.workingZoneDirectory = root.filePath("outside");
    EXPECT_EQ(QDir::cleanPath(findWorkingZoneFile(d, docs)), QDir(designDir).filePath("house.zon"));
    EXPECT_EQ(d.workingZoneDirectory, designDir);
}

// ---- Defaults file ----

void expectSameDefaults(const HorizontalDesign& a, const HorizontalDesign& b) {
    EXPECT_EQ(a.inletTemp, b.inletTemp);
    EXPECT_EQ(a.outletTemp, b.outletTemp);
    EXPECT_EQ(a.inletLoadAirTemp, b.inletLoadAirTemp);
    EXPECT_EQ(a.inletLoadWaterTemp, b.inletLoadWaterTemp);
    EXPECT_EQ(a.pipeDiameter, b.pipeDiameter);
    EXPECT_EQ(a.minflowRate, b.minflowRate);
    EXPECT_EQ(a.flowRate, b.flowRate);
    EXPECT_EQ(a.percentAntifreeze, b.percentAntifreeze);
    EXPECT_EQ(a.fluidType, b.fluidType);
    EXPECT_EQ(a.fluidName, b.fluidName);
    EXPECT_EQ(a.fluidDensity, b.fluidDensity);
    EXPECT_EQ(a.specificHeat, b.specificHeat);
    EXPECT_EQ(a.groundTemperature, b.groundTemperature);
    EXPECT_EQ(a.soilConductivity, b.soilConductivity);
    EXPECT_EQ(a.soilDiffusivity, b.soilDiffusivity);
    EXPECT_EQ(a.airTemperatureSwing, b.airTemperatureSwing);
    EXPECT_EQ(a.extremeDay, b.extremeDay);
    EXPECT_EQ(a.pipeSize, b.pipeSize);
    EXPECT_EQ(a.configuration, b.configuration);
    EXPECT_EQ(a.pipeType, b.pipeType);
    EXPECT_EQ(a.flowType, b.flowType);
    EXPECT_EQ(a.pipeResistance, b.pipeResistance);
    EXPECT_EQ(a.configurationType, b.configurationType);
    EXPECT_EQ(a.pipeNumber, b.pipeNumber);
    EXPECT_EQ(a.trenchDimension, b.trenchDimension);
    EXPECT_EQ(a.offsetOn, b.offsetOn);
    EXPECT_EQ(a.pipeSeparation, b.pipeSeparation);
    EXPECT_EQ(a.slinkyDimension, b.slinkyDimension);
    EXPECT_EQ(a.numberOfYears, b.numberOfYears);
    EXPECT_EQ(a.pumpMotorEfficiency, b.pumpMotorEfficiency);
    EXPECT_EQ(a.activeSeries, b.activeSeries);
    EXPECT_EQ(a.soilType, b.soilType);
    EXPECT_EQ(a.project.designerName, b.project.designerName);
    EXPECT_EQ(a.project.designerEmail, b.project.designerEmail);
    EXPECT_EQ(a.project.designerPhone, b.project.designerPhone);
    EXPECT_EQ(a.byWeightOn, b.byWeightOn);
    EXPECT_EQ(a.designTemp, b.designTemp);
    EXPECT_EQ(a.fixedLengthModeOn, b.fixedLengthModeOn);
    EXPECT_EQ(a.fixedAreaDimensions, b.fixedAreaDimensions);
    EXPECT_EQ(a.energySlabDepth, b.energySlabDepth);
    EXPECT_EQ(a.energySlabPipeSpacing, b.energySlabPipeSpacing);
    EXPECT_EQ(a.energySlabThickness, b.energySlabThickness);
    EXPECT_EQ(a.energySlabConductivity, b.energySlabConductivity);
    EXPECT_EQ(a.energySlabDiffusivity, b.energySlabDiffusivity);
    EXPECT_EQ(a.slabAirTemperature, b.slabAirTemperature);
    EXPECT_EQ(a.autoFluidEntryOn, b.autoFluidEntryOn);
}

TEST(HorizontalSettingsFile, LinesAndRoundTrip) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cvnhz.ini");
    const HorizontalDesign saved = filledDesign();
    const QStringList l = horizontalSettingsFileLines(saved);
    ASSERT_EQ(l.size(), 68);
    EXPECT_EQ(l[0], "Corvane Initialization File Version 10.0");
    EXPECT_EQ(l[1], "Horizontal Design");
    EXPECT_EQ(l[10], "2.75");           // line 11 flow rate
    EXPECT_EQ(l[21], "6");              // line 22 pipe size
    EXPECT_EQ(l[28], "18.5,5.5,14");    // line 29 trench dimensions
    EXPECT_EQ(l[37], "Maker Series X"); // line 38
    EXPECT_EQ(l[39], "Ann");            // line 40 designer
    EXPECT_EQ(l[46], "350");            // line 47 field length
    EXPECT_EQ(l[67], "1");              // line 68 automatic entry
    ASSERT_TRUE(writeHorizontalSettingsFile(path, saved).ok);

    HorizontalDesign fresh;
    InitializeDesign(fresh, kDocs);
    const HorizontalDesign untouched = fresh;
    ASSERT_TRUE(readHorizontalSettingsFile(path, fresh, false, {}).ok);
    expectSameDefaults(saved, fresh);
    // Not in the defaults file: they keep the new window's values.
    EXPECT_EQ(fresh.trenchNumber, untouched.trenchNumber);
    EXPECT_EQ(fresh.extraKW, untouched.extraKW);
    EXPECT_EQ(fresh.energySlabPipeLines, untouched.energySlabPipeLines);
    EXPECT_EQ(fresh.linkType, untouched.linkType);
    EXPECT_EQ(fresh.project.projectName, untouched.project.projectName);
    // The cooling range follows the temperatures read: 97.125 - 88.5.
    EXPECT_DOUBLE_EQ(fresh.coolingRange, 8.625);
}

TEST(HorizontalSettingsFile, OlderVersions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cvnhz.ini");
    const HorizontalDesign saved = filledDesign();
    struct Case {
        const char* version;
        int lines;
    };
    for (const Case c : {Case{"6.5", 39}, Case{"7.2", 44}}) {
        QStringList l = horizontalSettingsFileLines(saved).mid(0, c.lines);
        l[0] = QStringLiteral("Corvane Initialization File Version ") + c.version;
        const bool v6 = QString(c.version).startsWith('6');
        if (v6) l[21] = "3";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(l.join("\r\n").toUtf8() + "\r\n");
        f.close();

        HorizontalDesign fresh;
        InitializeDesign(fresh, kDocs);
        const HorizontalDesign before = fresh;
        ASSERT_TRUE(readHorizontalSettingsFile(path, fresh, false, {}).ok) << c.version;
        EXPECT_EQ(fresh.pipeSize, 6) << c.version;
        EXPECT_EQ(fresh.soilType, 5) << c.version; // 5.1 group present in both
        EXPECT_EQ(fresh.project.designerName, v6 ? "" : "Ann") << c.version;
        EXPECT_EQ(fresh.byWeightOn, v6 ? true : saved.byWeightOn) << c.version;
        // 7.3 group missing: the new window's values stay; 7.4 missing: cleared.
        EXPECT_EQ(fresh.fixedAreaDimensions, before.fixedAreaDimensions) << c.version;
        EXPECT_EQ(fresh.energySlabDepth, before.energySlabDepth) << c.version;
        EXPECT_EQ(fresh.slabAirTemperature, before.slabAirTemperature) << c.version;
        EXPECT_FALSE(fresh.autoFluidEntryOn) << c.version;
    }
}

TEST(HorizontalSettingsFile, DesignerDetailsAndBadFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cvnhz.ini");
    const QString designer = dir.filePath("cvndes.ini");
    ASSERT_TRUE(writeHorizontalSettingsFile(path, filledDesign()).ok);
    {
        QFile f(designer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Corvane Initialization File Version 10.0\r\nCompany and Designer Information\r\nCo\r\n"
                "Bob\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n777-1\r\nfax\r\nbob@x.org\r\nlogo.bmp\r\n");
    }
    HorizontalDesign d;
    InitializeDesign(d, kDocs);
    ASSERT_TRUE(readHorizontalSettingsFile(path, d, true, designer).ok);
    EXPECT_EQ(d.project.designerName, "Bob");
    EXPECT_EQ(d.project.designerPhone, "777-1");
    EXPECT_EQ(d.project.designerEmail, "bob@x.org");
    // No designer file: the defaults file's designer stays, no failure.
    InitializeDesign(d, kDocs);
    ASSERT_TRUE(readHorizontalSettingsFile(path, d, true, dir.filePath("none.ini")).ok);
    EXPECT_EQ(d.project.designerName, "Ann");

    // Cut short, or a bad number: refused, nothing taken.
    QStringList l = horizontalSettingsFileLines(filledDesign());
    for (const QStringList& bad : {l.mid(0, 50), QStringList(l).replaceInStrings("2.75", "x")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bad.join("\r\n").toUtf8() + "\r\n");
        f.close();
        InitializeDesign(d, kDocs);
        const HorizontalDesign before = d;
        const SettingsFileResult r = readHorizontalSettingsFile(path, d, false, {});
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.report());
        expectSameDefaults(before, d);
    }
    // No defaults file: nothing to report.
    EXPECT_FALSE(readHorizontalSettingsFile(dir.filePath("gone.ini"), d, false, {}).report());
}

TEST(HorizontalDefaults, NewDesign) {
    HorizontalDesign d;
    InitializeDesign(d, kDocs);
    EXPECT_EQ(d.inletTemp, (ModeValues{90, 40}));
    EXPECT_EQ(d.flowRate, 3.0);
    EXPECT_EQ(d.trenchNumber, 1);
    EXPECT_EQ(d.pipeNumber, 1);
    EXPECT_EQ(d.numberOfYears, 1);
    EXPECT_EQ(d.pumpMotorEfficiency, 85);
    EXPECT_EQ(d.extraKW, ExtraPowerItems{});
    EXPECT_EQ(d.coolingRange, 5); // 95 - 90
    EXPECT_EQ(d.workingZoneDirectory, "/docs/zones");
    EXPECT_EQ(d.slabAirTemperature[1], 60);
    EXPECT_EQ(d.slabAirTemperature[7], 64);
    EXPECT_EQ(d.slabAirTemperature[0], 62);
    EXPECT_EQ(d.project.currentDate, QDate::currentDate());
}

// Every number of the design file body, found through the reader's own field
// list, edited to out of range, 0, negative, 1E+308, NaN, text and empty (on
// a line of several numbers, that number alone): refused naming the file,
// the line and the input, or read, written and read back to the same file.
TEST(HorizontalDesignFile, EveryNumberReadByItsRule) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    // Without a results record, whose values the working lines follow.
    HorizontalDesign design = filledDesign();
    design.results.clear();
    const QStringList good = horizontalDesignFileLines(design);
    const FileFields fields = horizontalDesignFileFields(good);
    const QString file = QStringLiteral("field.cvn");
    auto read = [&](const QStringList& lines) { return readDesignLines(lines, design, file); };
    // The listed lines are the head's count of comment lines (line 17), the
    // body lines B1-B114 less its texts: the fluid name, the series, the
    // zone file and folder, the link, the designer's e-mail and phone, and
    // the six lines of the split of the loads after the state line "none"
    // and the two digests (B118-B123). Not listed: the truth line B75 (any
    // number, true when not 0); the fixed area mode B77 is, as it completes
    // the choice of a trench arrangement.
    QSet<int> expected{17};
    for (int b = 1; b <= 114; ++b)
        expected.insert(kHead + b);
    for (int b : {19, 45, 46, 47, 61, 73, 74, 75})
        expected.remove(kHead + b);
    for (int b = 118; b <= 123; ++b)
        expected.insert(kHead + b);
    QMap<int, QSet<int>> items;
    for (const FileField& f : fields)
        items[f.line].insert(f.item);
    EXPECT_EQ(QSet<int>(items.keyBegin(), items.keyEnd()), expected);
    // Every number of a listed line is listed once, by its place.
    int numbers = 0;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const int n = int(good[it.key() - 1].split(u',').size());
        numbers += n;
        QSet<int> places;
        for (int i = 0; i < n; ++i)
            places.insert(i);
        EXPECT_EQ(it.value(), places) << "line " << it.key();
    }
    EXPECT_EQ(fields.size(), size_t(numbers));
    // 113 lines: 23 pairs (B1-B8, B26, B37, B38, B50-B60, B68), one
    // three-number line each for the trench (B35) and the ground resistances
    // (B49), the rest one number each.
    EXPECT_EQ(items.size(), 113);
    EXPECT_EQ(numbers, 113 + 23 + 2 * 2);

    const cvn::test::FieldWalk walk = cvn::test::walkFileFields(fields, good, file, read);
    EXPECT_EQ(walk.fields, numbers);
    // Values that may be below 0: temperatures in F (the unit outlet, the
    // room above the slab, the freezing point) and the values of the last
    // run and of the hybrid sizing, kept without a box of their own.
    QSet<QString> negative = {horizontalRule(HzInput::RoomTemperature).name};
    for (int id : {18070, 18091, 18094, 18081, 18801, 18802, 18082, 18083, 18084, 18085, 18086, 18803,
                   18804, 18805, 18807, 18808, 18809, 18810, 18811, 18813, 18820, 18822, 18823})
        negative.insert(GetResourceText(id));
    EXPECT_EQ(walk.tookNegative, negative);
}

TEST(HorizontalSettingsFile, EveryNumberReadByItsRule) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    const HorizontalDesign design = filledDesign();
    const QStringList good = horizontalSettingsFileLines(design);
    const FileFields fields = horizontalSettingsFileFields(good);
    const QString file = kHorizontalSettingsFileName;
    auto read = [&](const QStringList& lines) { return readSettingsLines(lines, design, file); };
    // Lines 3-68 less the texts (the fluid name 14, the series 38, the
    // designer's name, e-mail and phone 40-42) and the truth line 43 (any
    // number, true when not 0); the fixed area mode 45 is, as it completes the
    // choice of a trench arrangement.
    QSet<int> expected;
    for (int line = 3; line <= 68; ++line)
        expected.insert(line);
    for (int line : {14, 38, 40, 41, 42, 43})
        expected.remove(line);
    QMap<int, QSet<int>> items;
    for (const FileField& f : fields)
        items[f.line].insert(f.item);
    EXPECT_EQ(QSet<int>(items.keyBegin(), items.keyEnd()), expected);
    int numbers = 0;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const int n = int(good[it.key() - 1].split(u',').size());
        numbers += n;
        QSet<int> places;
        for (int i = 0; i < n; ++i)
            places.insert(i);
        EXPECT_EQ(it.value(), places) << "line " << it.key();
    }
    EXPECT_EQ(fields.size(), size_t(numbers));
    // 60 lines: 11 pairs (3-10, 21, 31, 32) and the trench's three numbers (29).
    EXPECT_EQ(items.size(), 60);
    EXPECT_EQ(numbers, 60 + 11 + 2);

    const cvn::test::FieldWalk walk = cvn::test::walkFileFields(fields, good, file, read);
    EXPECT_EQ(walk.fields, numbers);
    // Values that may be below 0: the unit outlet and room temperatures in F,
    // and the minimum flow and reserved values kept without a box.
    QSet<QString> negative = {horizontalRule(HzInput::RoomTemperature).name};
    for (int id : {18070, 18094, 18081})
        negative.insert(GetResourceText(id));
    EXPECT_EQ(walk.tookNegative, negative);

    // The truth lines take any number (2 reads and is written as 1), but no text.
    for (const auto& [line, nameId] : {std::pair{43, 18092}, std::pair{45, 18814}}) {
        QStringList lines = good;
        lines[line - 1] = QStringLiteral("2");
        const cvn::test::FieldRead two = read(lines);
        ASSERT_TRUE(two.ok) << "line " << line << ": " << two.message.toStdString();
        EXPECT_EQ(two.written.value(line - 1), QStringLiteral("1")) << "line " << line;
        for (const QString& text : {QStringLiteral("abc"), QStringLiteral("nan"), QString()}) {
            lines[line - 1] = text;
            const cvn::test::FieldRead r = read(lines);
            EXPECT_FALSE(r.ok) << "line " << line << " = \"" << text.toStdString() << '"';
            ASSERT_TRUE(r.refusal.has_value()) << "line " << line << ": " << r.message.toStdString();
            EXPECT_EQ(r.refusal->file, file);
            EXPECT_EQ(r.refusal->line, line);
            EXPECT_TRUE(r.refusal->what.contains(GetResourceText(nameId))) << r.message.toStdString();
        }
    }
}

// The lines the field list leaves out are still held to their rules: the
// truth lines take any number but no text, the energy-slab line 0 or 1.
TEST(HorizontalDesignFile, UnlistedNumberLinesRefuseNamingTheInput) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    struct Case {
        int b; // body line
        const char* text;
        int nameId;
    };
    for (const Case& c : {Case{75, "abc", 18092}, Case{77, "nan", 18814}, Case{77, "", 18814},
                          Case{114, "2", 18824}, Case{114, "0.5", 18824}, Case{114, "-1", 18824}}) {
        QStringList lines = horizontalDesignFileLines(filledDesign());
        lines[kHead + c.b - 1] = c.text;
        HorizontalDesign d = filledDesign();
        std::optional<InputRefusal> refused;
        const DesignFileResult r =
            readHorizontalDesignLines(lines, d, kDocs, "site.cvn", nullptr, nullptr, &refused);
        const std::string what = "B" + std::to_string(c.b) + " = \"" + c.text + "\"";
        EXPECT_FALSE(r.ok) << what;
        ASSERT_TRUE(refused.has_value()) << what << ": " << r.message.toStdString();
        EXPECT_EQ(refused->file, "site.cvn") << what;
        EXPECT_EQ(refused->line, kHead + c.b) << what;
        EXPECT_TRUE(refused->what.contains(GetResourceText(c.nameId)))
            << what << ": " << r.message.toStdString();
    }
}

} // namespace

// The split of the loads a design holds is kept whole after the results
// record; a file that ends before it records none; a share outside 0 to 1
// refuses the file.
TEST(HorizontalDesignFile, TheSplitOfTheLoadsIsKeptAndAFileWithoutItRecordsNone) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // a refusal names its input by a text of the library
    cvn::hz::HorizontalDesign d = filledDesign();
    d.loadsSplit.by = cvn::LoadsSplitBy::AverageBlock;
    d.loadsSplit.totalFraction[1] = 0.75;
    d.loadsSplit.peakFraction[0] = 0.4;
    const QStringList lines = horizontalDesignFileLines(d);
    cvn::hz::HorizontalDesign back = filledDesign();
    cvn::DesignFileResult r = cvn::hz::readHorizontalDesignLines(lines, back, kDocs, QStringLiteral("s.cvh"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(back.loadsSplit == d.loadsSplit);

    cvn::hz::HorizontalDesign opened = back;
    r = cvn::hz::readHorizontalDesignLines(lines.mid(0, lines.size() - 6), opened, kDocs,
                                           QStringLiteral("o.cvh"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(opened.loadsSplit == cvn::LoadsSplitRecord{});

    QStringList bad = lines;
    bad[bad.size() - 1] = QStringLiteral("1.5");
    cvn::hz::HorizontalDesign kept = back;
    r = cvn::hz::readHorizontalDesignLines(bad, kept, kDocs, QStringLiteral("s.cvh"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QString::number(bad.size()))) << r.message.toStdString();
    EXPECT_TRUE(kept.loadsSplit == back.loadsSplit);
}

// The digest of the loads the design held when saved: one line after the
// results record, read by its rule (64 hexadecimal digits) and read back
// equal; a 10.0 file has none and opens with its results as saved.
TEST(HorizontalDesignFile, TheLoadsDigestLineIsReadByItsRuleAndAnOlderFileHasNone) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the input's name
    HorizontalDesign design = filledDesign();
    design.loadsDigest = QByteArray(64, 'd');
    const QStringList good = horizontalDesignFileLines(design);
    // Before the digest of the inputs of the record's run and the six lines of the split.
    const int digestLine = int(good.size()) - 7;
    EXPECT_EQ(good[digestLine - 1], QString(64, u'd'));
    const TextFileFields fields = horizontalDesignFileTextFields(good);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].line, digestLine);
    EXPECT_EQ(fields[1].line, digestLine + 1);
    EXPECT_EQ(fields[1].name, runDigestName());
    const QString file = QStringLiteral("digest.cvn");
    auto read = [&](const QStringList& lines) {
        HorizontalDesign back = design;
        std::optional<InputRefusal> refused;
        const DesignFileResult r =
            readHorizontalDesignLines(lines, back, kDocs, file, nullptr, nullptr, &refused);
        return cvn::test::FieldRead{r.ok, refused, r.message,
                                    r.ok ? horizontalDesignFileLines(back) : QStringList()};
    };
    EXPECT_EQ(cvn::test::walkTextFields(fields, good, file, read), 2);

    QStringList older = cvn::test::asOlderDesignFile(good, QStringLiteral("10.0"));
    older.removeAt(digestLine - 1);
    HorizontalDesign opened = design;
    opened.loadsDigest = QByteArray(64, 'b');
    ASSERT_TRUE(readHorizontalDesignLines(older, opened, kDocs, file).ok);
    EXPECT_TRUE(opened.loadsDigest.isEmpty());
    // Read in the state written, of the loads its window takes at opening.
    EXPECT_EQ(cvn::test::stateAsRead(opened.results), resultsStateOf(design));
    older[0] = QStringLiteral("Corvane Data File Version 10.1");
    EXPECT_FALSE(readHorizontalDesignLines(older, opened, kDocs, file).ok);
}

// Every line of a whole file (its results record, digest and split too) set
// to text, NaN, 1E+308 and empty: read, or refused naming the file, that
// line and the input; none refused by a bare error.
TEST(HorizontalDesignFile, EveryLineRefusedIsRefusedNamingLineAndInput) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    HorizontalDesign design = filledDesign();
    design.loadsDigest = QByteArray(64, 'd');
    design.loadsSplit.by = cvn::LoadsSplitBy::AverageBlock;
    const QStringList good = horizontalDesignFileLines(design);
    ASSERT_TRUE(design.results.hasResults());
    const QString file = QStringLiteral("whole.cvn");
    auto read = [&](const QStringList& lines) { return readDesignLines(lines, design, file); };
    // Line 2 names the kind of design: a file of another kind is refused as
    // one of another format, on that line, whatever it holds.
    const cvn::test::LineKinds kinds = cvn::test::lineKinds(
        good, [&](const QStringList& lines) { return read(lines).ok; }, 1, int(good.size()));
    // The project's texts and dates (3-16), the comments (18-19), the fluid
    // name (B19), the series, the zone file and folder (B45-B47), the link
    // (B61), the designer's e-mail and phone (B73-B74); the results record
    // reads no line as any number.
    QList<int> text = cvn::test::lineRange(3, 16);
    text << 18 << 19;
    for (int b : {19, 45, 46, 47, 61, 73, 74})
        text << kHead + b;
    EXPECT_EQ(kinds.text, text);
    EXPECT_TRUE(kinds.anyNumber.isEmpty()) << kinds.anyNumber.size();
    const QStringList unnamed = cvn::test::unnamedRefusals(good, read, file, 1, int(good.size()));
    const QStringList expected = unnamed.filter(QRegularExpression(QStringLiteral("^line 2 .*line 2: ")));
    EXPECT_EQ(expected.size(), 4);
    EXPECT_EQ(unnamed.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Every line of the settings file set to text, NaN, 1E+308 and empty: read
// only where the line holds text or any number (the commented lists), and
// otherwise refused naming the file, that line and the input.
TEST(HorizontalSettingsFile, EveryLineIsReadByItsRuleOrListed) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    const HorizontalDesign design = filledDesign();
    const QStringList good = horizontalSettingsFileLines(design);
    const QString file = kHorizontalSettingsFileName;
    auto read = [&](const QStringList& lines) { return readSettingsLines(lines, design, file); };
    const cvn::test::LineKinds kinds = cvn::test::lineKinds(
        good, [&](const QStringList& lines) { return read(lines).ok; }, 1, int(good.size()));
    // The fluid's name (14), the heat pump series (38), the designer's name,
    // e-mail and phone (40-42); the truth lines take a number up to 1E+9
    // only, so no line takes any number.
    EXPECT_EQ(kinds.text, (QList<int>{14, 38, 40, 41, 42}));
    EXPECT_TRUE(kinds.anyNumber.isEmpty()) << kinds.anyNumber.size();
    // Line 2 names the kind of design: a file of another kind is refused as
    // one of another format, on that line, whatever it holds.
    const QStringList unnamed = cvn::test::unnamedRefusals(good, read, file, 1, int(good.size()));
    const QStringList kindLine = unnamed.filter(QRegularExpression(QStringLiteral("^line 2 .*line 2: ")));
    EXPECT_EQ(kindLine.size(), 4);
    EXPECT_EQ(unnamed.join(u'\n').toStdString(), kindLine.join(u'\n').toStdString());
}

// A horizontal design and an energy slab whose automatic entry finds no
// properties (sodium chloride protecting to 5 F at a design temperature
// of 25 F: the brine rows end at 30 F): the Calculate refuses naming the
// choice, the file holds what reads back (no marker), and the design read
// says No Data again.
TEST(HorizontalDesignFile, AChoiceWithoutTableDataSavesAndReopensAsHeld) {
    for (bool slab : {false, true}) {
        HorizontalDesign written = filledDesign();
        written.energySlabModeOn = slab;
        if (slab) applyEnergySlabLayout(written);
        written.autoFluidEntryOn = true;
        written.fluidType = 5;
        written.byWeightOn = true;
        written.freezingTemp = 5;
        written.designTemp = 25;
        LookUpAntifreezePercent(written);
        LookUpFluidProperties(written);
        ASSERT_FALSE(written.fluidDataAvailable);
        const std::optional<QString> refused = inputRefusal(written);
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->contains(QLatin1String("No Data Available"))) << refused->toStdString();
        const QStringList lines = horizontalDesignFileLines(written);
        EXPECT_FALSE(lines.join('\n').contains(QLatin1String("-99")));
        HorizontalDesign read;
        InitializeDesign(read, kDocs);
        const DesignFileResult r = readHorizontalDesignLines(lines, read, kDocs);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_FALSE(read.fluidDataAvailable);
        EXPECT_EQ(read.percentAntifreeze, written.percentAntifreeze);
        EXPECT_EQ(inputRefusal(read), refused);
    }
}
