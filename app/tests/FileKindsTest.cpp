// Every kind of file the program reads back states its version on line 1, and
// every reader takes that line through the one version routine: a header that
// states no version, a garbage or empty line, or a version later than the
// program writes is refused on line 1, naming the file; an older version is
// read. The table below lists one row per file kind; a second test walks the
// sources and fails on a reader of a kind not in the table, and on any reader
// that reads a version line in a way of its own.

#include "app/core/DesignerFile.h"
#include "app/tests/ReaderOutcome.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "common/core/DesignerDetailsFile.h"
#include "common/core/FileVersion.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/ResultsRecord.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/ConductivityFiles.h"
#include "engineering/core/GridFileReader.h"
#include "finance/core/FinanceDefaults.h"
#include "finance/core/FinanceFiles.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingSettingsFile.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "tools/core/GridBuilder.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace cvn;

namespace {

using cvn::test::caught;
using cvn::test::EnglishTexts;
using cvn::test::Outcome;
using cvn::test::writeLines;

struct FileKindRow {
    VersionedFile kind;
    QString fileName;
    QString headerPrefix;               // line 1 without the version number
    QString current;                    // the version this program writes
    QString older;                      // an older version the program still reads
    std::function<QStringList()> lines; // a current file
    std::function<QStringList(QStringList)> olderLines =
        nullptr; // the same file as the older version wrote it
    std::function<Outcome(const QString& path)> read;
};

std::shared_ptr<Zone> oneZone() {
    auto z = newZoneWithPump();
    z->setName(QStringLiteral("Zone 1"));
    for (int m = 0; m < 12; ++m) {
        z->setTotalLoads(m, 0, 3000);
        z->setTotalLoads(m, 1, 1000);
    }
    return z;
}

// The lines of a file written before the loads digest: the same lines
// without it (the one line of 64 hexadecimal digits) and without the digest
// of the inputs of the results' run that came after it (of 128).
QStringList withoutLoadsDigest(QStringList lines) {
    static const QRegularExpression digest(QStringLiteral("^([0-9a-f]{64}|[0-9a-f]{128})$"));
    const qsizetype before = lines.size();
    lines.removeIf([](const QString& l) { return digest.match(l.trimmed()).hasMatch(); });
    EXPECT_EQ(lines.size(), before - 2);
    return lines;
}

QString shippedPumpFile(const char* name) {
    return QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/") + QLatin1String(name);
}

std::vector<FileKindRow> fileKinds(const QString& docs) {
    const QString data = QStringLiteral("Corvane Data File Version ");
    const QString ini = QStringLiteral("Corvane Initialization File Version ");
    std::vector<FileKindRow> rows;
    rows.push_back(
        {VersionedFile::ZoneFile, "House.zon", "Zone Data File Version ", "10.0", "2.1",
         [] { return zoneFileLines({oneZone()}, ZoneFileConditions{}, false, noHourlyFileText()); }, nullptr,
         [](const QString& p) {
             return caught([&] { (void)readZoneFile(p, QStringLiteral("Zone"), QString()); });
         }});
    rows.push_back({VersionedFile::BoreholeDesign, "Field.cvn", data, kBoreholeDesignFileVersion, "10.0",
                    [docs] {
                        BoreholeDesign d;
                        applyBuiltInDefaults(d, false, docs);
                        return boreholeDesignFileLines(d);
                    },
                    // Version 10.0 ends before the method and the results record
                    // (three lines before the state word).
                    [](QStringList l) {
                        const qsizetype state = l.lastIndexOf(resultsStateWord(ResultsState::None));
                        EXPECT_GT(state, 3);
                        return l.mid(0, state - 3);
                    },
                    [docs](const QString& p) {
                        BoreholeDesign d;
                        const DesignFileResult r = readBoreholeDesignFile(p, d, docs);
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({VersionedFile::BoreholeSettings, "cvnbh.ini", ini, "10.0", "9.1",
                    [docs] {
                        BoreholeDesign d;
                        applyBuiltInDefaults(d, false, docs);
                        return boreholeSettingsFileLines(d);
                    },
                    nullptr,
                    [docs](const QString& p) {
                        BoreholeDesign d;
                        applyBuiltInDefaults(d, false, docs);
                        const SettingsFileResult r = readBoreholeSettingsFile(p, d, false, QString());
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({VersionedFile::HorizontalDesign, "Trench.cvn", data, hz::kHorizontalDesignFileVersion,
                    "9.2",
                    [docs] {
                        hz::HorizontalDesign d;
                        hz::InitializeDesign(d, docs);
                        return hz::horizontalDesignFileLines(d);
                    },
                    withoutLoadsDigest,
                    [docs](const QString& p) {
                        hz::HorizontalDesign d;
                        hz::InitializeDesign(d, docs);
                        const DesignFileResult r = hz::readHorizontalDesignFile(p, d, docs);
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({VersionedFile::HorizontalSettings, "cvnhz.ini", ini, "10.0", "9.2",
                    [docs] {
                        hz::HorizontalDesign d;
                        hz::InitializeDesign(d, docs);
                        return hz::horizontalSettingsFileLines(d);
                    },
                    nullptr,
                    [docs](const QString& p) {
                        hz::HorizontalDesign d;
                        hz::InitializeDesign(d, docs);
                        const SettingsFileResult r = hz::readHorizontalSettingsFile(p, d, false, QString());
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({VersionedFile::SurfaceWaterDesign, "Pond.cvn", data, kSurfaceWaterDesignFileVersion,
                    "9.2",
                    [docs] {
                        SurfaceWaterDesign d;
                        initializeDesign(d, docs);
                        return surfaceWaterDesignFileLines(d);
                    },
                    withoutLoadsDigest,
                    [docs](const QString& p) {
                        SurfaceWaterDesign d;
                        initializeDesign(d, docs);
                        const DesignFileResult r = readSurfaceWaterDesignFile(p, d, docs);
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({VersionedFile::SurfaceWaterSettings, "cvnsw.ini", ini, "10.0", "9.2",
                    [docs] {
                        SurfaceWaterDesign d;
                        initializeDesign(d, docs);
                        return surfaceWaterSettingsFileLines(d);
                    },
                    nullptr,
                    [docs](const QString& p) {
                        SurfaceWaterDesign d;
                        initializeDesign(d, docs);
                        const SettingsFileResult r = readSurfaceWaterSettingsFile(p, d, false, QString());
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back(
        {VersionedFile::DesignerDetails, "cvndes.ini", ini, "10.0", "6.5",
         [] {
             QStringList l{app::designerFileHeader(), QStringLiteral("Company and Designer Information")};
             for (int i = 3; i <= 14; ++i)
                 l << QStringLiteral("value %1").arg(i);
             return l;
         },
         nullptr,
         [](const QString& p) {
             const DesignerDetailsContent c = readDesignerDetailsFile(p);
             return Outcome{c.errorNumber == 0, c.message};
         }});
    rows.push_back({VersionedFile::ConductivityProject, "Rig.qtc", data, "10.0", "9.0",
                    [] {
                        conductivity::ConductivityTest t = cvn::test::sampleConductivityTest();
                        return conductivity::projectFileLines(t);
                    },
                    nullptr,
                    [](const QString& p) {
                        conductivity::ConductivityTest t = cvn::test::sampleConductivityTest();
                        const conductivity::ProjectReadResult r = conductivity::readProjectFile(p, t);
                        return Outcome{r.ok, r.error};
                    }});
    rows.push_back({VersionedFile::PipingDesign, "Loop.qfd", "Corvane Piping Data File Version ", "10.0",
                    "9.5", [] { return piping::pipingDataFileLines(piping::PipingDesign()); }, nullptr,
                    [](const QString& p) {
                        return caught([&] { (void)piping::readPipingDesign(p, piping::PipingDesign()); });
                    }});
    rows.push_back(
        {VersionedFile::PipingSettings, "cvnfd.ini", ini, "10.0", "9.5",
         [] { return piping::pipingSettingsLines(piping::PipingDesign(), piping::PipingWindowSettings()); },
         nullptr,
         [](const QString& p) {
             piping::PipingDesign d;
             piping::PipingWindowSettings w;
             return caught([&] { piping::readPipingSettings(p, d, w); });
         }});
    rows.push_back({VersionedFile::FinanceProject, "Costs.cvf", "Corvane Finance Data File Version ", "10.1",
                    "10.0",
                    [] {
                        fin::FinanceModel m;
                        fin::InitializeFinanceDefaults(m);
                        return fin::financeProjectLines(m);
                    },
                    nullptr,
                    [](const QString& p) {
                        fin::FinanceModel m;
                        fin::InitializeFinanceDefaults(m);
                        const fin::FinanceFileResult r = fin::readFinanceProject(m, p);
                        return Outcome{r.ok, r.refusal ? r.refusal->message() : r.message};
                    }});
    rows.push_back({VersionedFile::FinanceSettings, "cvnfi.ini", ini, "10.0", "9.0",
                    [] {
                        fin::FinanceModel m;
                        fin::InitializeFinanceDefaults(m);
                        return fin::financeDefaultsLines(m);
                    },
                    nullptr,
                    [](const QString& p) {
                        fin::FinanceModel m;
                        fin::InitializeFinanceDefaults(m);
                        const fin::FinanceFileResult r = fin::readFinanceDefaults(m, p);
                        return Outcome{r.ok, r.refusal ? r.refusal->message() : r.message};
                    }});
    rows.push_back({VersionedFile::BuilderFile, "System.psb",
                    "Corvane Piping System Builder Data File Version ", "10.0", "9.0",
                    [docs] {
                        const QString p = docs + QStringLiteral("/written.psb");
                        EXPECT_TRUE(psb::writeBuilderFile(psb::BuilderModel(), p));
                        return readTextLines(p);
                    },
                    nullptr,
                    [](const QString& p) {
                        return caught([&] { (void)psb::readBuilderFile(p, psb::BuilderModel()); });
                    }});
    rows.push_back({VersionedFile::GridFile, "Field.txt", "Corvane Grid Builder Data File Version ", "10.0",
                    "7.0",
                    [] {
                        tools::GridPointList points;
                        points.push_back({1, 0, 0, 1});
                        points.push_back({2, 20, 0, 1});
                        return tools::gridBuilderFileLines(points, false, 10, 0, QDate(2024, 3, 15));
                    },
                    nullptr,
                    [](const QString& p) {
                        return caught([&] { (void)readGridFile(p, QStringLiteral("Field.txt")); });
                    }});
    rows.push_back({VersionedFile::PumpList, "PumpList.cvn", "Pump List File Version ", "10.0", "9.0",
                    // The shipped index: two manufacturers, three series.
                    [docs] {
                        const QString p = docs + QStringLiteral("/written.cvn");
                        const PumpListFileContents shipped =
                            ParsePumpListFile(shippedPumpFile("PumpList.cvn"));
                        EXPECT_EQ(shipped.error.number, 0) << shipped.error.messageText.toStdString();
                        EXPECT_TRUE(WritePumpListFile(p, shipped.manufacturers));
                        return readTextLines(p);
                    },
                    nullptr,
                    [](const QString& p) {
                        const PumpListFileContents c = ParsePumpListFile(p);
                        return Outcome{c.error.number == 0, c.error.messageText};
                    }});
    rows.push_back({VersionedFile::PumpSeries, "Series.hpd", "Acme GX List Version ", "10.0", "1.1",
                    [docs] {
                        const QString p = docs + QStringLiteral("/written.hpd");
                        PumpManufacturerInfo mfg;
                        mfg.mfgName = QStringLiteral("Acme");
                        PumpSeriesInfo series;
                        series.seriesName = QStringLiteral("GX");
                        // One shipped model, in all three sections.
                        const PumpSeriesFileContents shipped =
                            ParsePumpSeriesFile(shippedPumpFile("NorvaleNV.hpd"));
                        EXPECT_FALSE(shipped.pumps.empty()) << shipped.error.messageText.toStdString();
                        const std::vector<pump> one(shipped.pumps.begin(), shipped.pumps.begin() + 1);
                        EXPECT_TRUE(WritePumpSeriesFile(p, mfg, series, one));
                        return readTextLines(p);
                    },
                    nullptr,
                    [](const QString& p) {
                        const PumpSeriesFileContents c = ParsePumpSeriesFile(p);
                        return Outcome{c.error.number == 0, c.error.messageText};
                    }});
    return rows;
}

struct Variant {
    const char* what;
    std::function<QString(const FileKindRow&)> header;
    bool read;
};

} // namespace

TEST(FileKinds, EveryKindIsInTheTableOnce) {
    QTemporaryDir dir;
    QSet<int> inTable;
    for (const FileKindRow& r : fileKinds(dir.path()))
        EXPECT_FALSE(inTable.contains(int(r.kind))) << r.fileName.toStdString();
    for (const FileKindRow& r : fileKinds(dir.path()))
        inTable.insert(int(r.kind));
    for (const VersionedFileKind& k : versionedFileKinds())
        EXPECT_TRUE(inTable.contains(int(k.kind))) << k.name << " has no row in the file-kind table";
}

TEST(FileKinds, EveryReaderTakesLineOneThroughTheVersionRoutine) {
    const EnglishTexts texts;
    ASSERT_TRUE(texts.loaded) << "the English language library is not built";
    QTemporaryDir dir;
    const QString newer = GetResourceText(16202).section(QLatin1Char('('), 0, 0);
    const QString none = GetResourceText(16307);
    const std::vector<Variant> variants{
        {"current", [](const FileKindRow& r) { return r.headerPrefix + r.current; }, true},
        {"older", [](const FileKindRow& r) { return r.headerPrefix + r.older; }, true},
        {"newer", [](const FileKindRow& r) { return r.headerPrefix + QStringLiteral("99"); }, false},
        // A newer version that begins with the digits of the current one ("10.12" after "10.1").
        {"current + 2", [](const FileKindRow& r) { return r.headerPrefix + r.current + QStringLiteral("2"); },
         false},
        {"no version", [](const FileKindRow& r) { return r.headerPrefix.trimmed(); }, false},
        {"Version x", [](const FileKindRow& r) { return r.headerPrefix + QStringLiteral("x"); }, false},
        {"garbage", [](const FileKindRow&) { return QStringLiteral("#!garbage 7Q"); }, false},
        {"empty", [](const FileKindRow&) { return QString(); }, false},
    };
    for (const FileKindRow& row : fileKinds(dir.path())) {
        SCOPED_TRACE(row.fileName.toStdString());
        const QStringList current = row.lines();
        ASSERT_FALSE(current.isEmpty());
        // The writer's own header is the table's current one.
        EXPECT_EQ(current[0], row.headerPrefix + row.current);
        for (const Variant& v : variants) {
            SCOPED_TRACE(v.what);
            QStringList lines = QString(v.what) == QLatin1String("older") && row.olderLines
                                    ? row.olderLines(current)
                                    : current;
            lines[0] = v.header(row);
            const QString path = dir.filePath(row.fileName);
            writeLines(path, lines);
            const Outcome o = row.read(path);
            EXPECT_EQ(o.ok, v.read) << o.message.toStdString();
            if (v.read) continue;
            // Refused on line 1, naming the file.
            EXPECT_TRUE(o.message.contains(row.fileName)) << o.message.toStdString();
            if (row.kind == VersionedFile::GridFile &&
                (QString(v.what) == "garbage" || QString(v.what) == "empty")) {
                // A grid file may start without a header: line 1 is then its unit word.
                const QStringList around =
                    InputRefusal{QStringLiteral("@@"), 1, QStringLiteral("##")}.message().split("@@");
                EXPECT_TRUE(o.message.contains(row.fileName + around.value(1).section("##", 0, 0)))
                    << "refused on line 1: " << o.message.toStdString();
                continue;
            }
            // "The file "…/<name>" was not opened: line 1: <why>", why the version routine's.
            const QStringList around =
                InputRefusal{QStringLiteral("@@"), 1, QStringLiteral("##")}.message().split("@@");
            ASSERT_EQ(around.size(), 2);
            EXPECT_TRUE(o.message.startsWith(around[0])) << o.message.toStdString();
            EXPECT_TRUE(o.message.contains(row.fileName + around[1].section("##", 0, 0)))
                << "refused on line 1: " << o.message.toStdString();
            EXPECT_TRUE(o.message.contains(none) || o.message.contains(newer.trimmed()))
                << o.message.toStdString();
        }
    }
}

// The sources: every call of the version routine names a kind of the table;
// every kind has a reader; no reader reads a version line another way; and
// every core source that reads text files either reads a version line or is
// on the short list of files that hold none.
TEST(FileKinds, NoReaderOutsideTheTable) {
    const QString root = QStringLiteral(CORVANE_SOURCE_DIR);
    // Core sources that read files without a version line, and why.
    const QSet<QString> headerless{
        QStringLiteral("app/core/ApsExport.cpp"),                // hourly results written moments before
        QStringLiteral("app/core/StartupRules.cpp"),             // the design kind of line 2 alone
        QStringLiteral("borehole/core/GridFiles.cpp"),           // through the grid file reader
        QStringLiteral("borehole/core/QuendraFiles.cpp"),        // the simulator's output
        QStringLiteral("charts/core/ResultDataImport.cpp"),      // result data exports (no version line)
        QStringLiteral("conductivity/core/TestRigDataFile.cpp"), // the test rig's logger file
        QStringLiteral("conductivity/core/TestRigModels.cpp"),   // the shipped list of rigs
        QStringLiteral("loads/core/LoadsFiles.cpp"),             // imported loads tables
        QStringLiteral("common/core/TextFile.cpp"),              // the line reader itself
        QStringLiteral("designframe/core/LoadsDigestLine.cpp"),  // one line inside the design files
        QStringLiteral("designframe/core/RunDigestLine.cpp"),    // one line inside the design files
    };
    // Version parsers that are views for tests and windows, not readers.
    const QSet<QString> parsers{
        QStringLiteral("common/core/InputRules.cpp"),
        QStringLiteral("common/core/TextFile.cpp"),
        QStringLiteral("common/core/FileVersion.cpp"),
        QStringLiteral("finance/core/FinanceFiles.cpp"),         // financeHeaderVersion
        QStringLiteral("heatpumps/core/PumpCatalogueFiles.cpp"), // PumpSeriesFileVersion
        QStringLiteral("engineering/core/GridFileReader.cpp")};  // gridHeaderVersion
    const QRegularExpression call(QStringLiteral("readVersionLine\\(\\s*VersionedFile::(\\w+)"));
    const QRegularExpression viaParameter(QStringLiteral("readVersionLine\\(\\s*kind\\b"));
    const QRegularExpression kindArgument(QStringLiteral("VersionedFile::(\\w+)"));
    const QRegularExpression lenient(
        QStringLiteral("\\bheaderVersion\\(|\\bstatedVersion\\(|Val\\([^;]*right\\(4\\)|lastFourCharacters"));
    const QRegularExpression readsText(QStringLiteral("\\bLineReader\\b|\\breadTextLines\\("));
    QSet<QString> kindsCalled;
    QDirIterator it(root, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    int scanned = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (!rel.contains(QLatin1String("/core/")) || rel.startsWith(QLatin1String("build/")) ||
            rel.contains(QLatin1String("/tests/")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        ++scanned;
        bool readsVersion = false;
        for (auto m = call.globalMatch(text); m.hasNext();) {
            kindsCalled.insert(m.next().captured(1));
            readsVersion = true;
        }
        // A reader shared by several kinds passes the kind on: its callers name it.
        if (viaParameter.match(text).hasMatch()) readsVersion = true;
        if (text.contains(QLatin1String("pipingFileVersion(")) ||
            text.contains(QLatin1String("readDesignFileHeader(")) ||
            text.contains(QLatin1String("readDesignDefaultsFileHeader(")) ||
            text.contains(QLatin1String("readHeaderVersion(")) ||
            text.contains(QLatin1String("versionRefusal(")) ||
            text.contains(QLatin1String("readDesignerDetails"))) {
            for (auto m = kindArgument.globalMatch(text); m.hasNext();)
                kindsCalled.insert(m.next().captured(1));
            readsVersion = true;
        }
        if (!parsers.contains(rel)) {
            EXPECT_FALSE(lenient.match(text).hasMatch())
                << rel.toStdString() << " reads a version line by a routine of its own";
        }
        if (readsText.match(text).hasMatch() && !readsVersion && !headerless.contains(rel) &&
            !text.contains(QLatin1String("readDesignerDetailsFile(")) &&
            !text.contains(QLatin1String("readDesignerDetailsLines(")) &&
            !text.contains(QLatin1String("parseGridFile(")))
            ADD_FAILURE() << rel.toStdString()
                          << " reads text files with no version line through the version routine; "
                             "add its kind to VersionedFile and the table, or say why it has none";
    }
    EXPECT_GT(scanned, 100);
    QSet<QString> listed;
    for (const VersionedFileKind& k : versionedFileKinds())
        listed.insert(QString::fromLatin1(k.name));
    for (const QString& k : kindsCalled)
        EXPECT_TRUE(listed.contains(k)) << k.toStdString() << " is read but not listed";
    for (const QString& k : listed)
        EXPECT_TRUE(kindsCalled.contains(k)) << k.toStdString() << " is listed but no reader names it";
}

namespace {

// Each kind's reader and writer in turn: the lines a file that read writes
// again. A kind without one fails the test below unless it is listed in
// kWithoutRewriter with the reason.
std::map<VersionedFile, std::function<QStringList(const QString&)>> rewriters(const QString& docs) {
    std::map<VersionedFile, std::function<QStringList(const QString&)>> r;
    r[VersionedFile::ZoneFile] = [](const QString& p) {
        const ZoneFileContent c = readZoneFile(p, QStringLiteral("Zone"), QString());
        return zoneFileLines(c.zones, c.conditions, false, noHourlyFileText());
    };
    r[VersionedFile::BoreholeDesign] = [docs](const QString& p) {
        BoreholeDesign d;
        (void)readBoreholeDesignFile(p, d, docs);
        return boreholeDesignFileLines(d);
    };
    r[VersionedFile::BoreholeSettings] = [docs](const QString& p) {
        BoreholeDesign d;
        applyBuiltInDefaults(d, false, docs);
        (void)readBoreholeSettingsFile(p, d, false, QString());
        return boreholeSettingsFileLines(d);
    };
    r[VersionedFile::HorizontalDesign] = [docs](const QString& p) {
        hz::HorizontalDesign d;
        hz::InitializeDesign(d, docs);
        (void)hz::readHorizontalDesignFile(p, d, docs);
        return hz::horizontalDesignFileLines(d);
    };
    r[VersionedFile::HorizontalSettings] = [docs](const QString& p) {
        hz::HorizontalDesign d;
        hz::InitializeDesign(d, docs);
        (void)hz::readHorizontalSettingsFile(p, d, false, QString());
        return hz::horizontalSettingsFileLines(d);
    };
    r[VersionedFile::SurfaceWaterDesign] = [docs](const QString& p) {
        SurfaceWaterDesign d;
        initializeDesign(d, docs);
        (void)readSurfaceWaterDesignFile(p, d, docs);
        return surfaceWaterDesignFileLines(d);
    };
    r[VersionedFile::SurfaceWaterSettings] = [docs](const QString& p) {
        SurfaceWaterDesign d;
        initializeDesign(d, docs);
        (void)readSurfaceWaterSettingsFile(p, d, false, QString());
        return surfaceWaterSettingsFileLines(d);
    };
    r[VersionedFile::ConductivityProject] = [](const QString& p) {
        conductivity::ConductivityTest t = cvn::test::sampleConductivityTest();
        (void)conductivity::readProjectFile(p, t);
        return conductivity::projectFileLines(t);
    };
    r[VersionedFile::PipingDesign] = [](const QString& p) {
        return piping::pipingDataFileLines(piping::readPipingDesign(p, piping::PipingDesign()));
    };
    r[VersionedFile::PipingSettings] = [](const QString& p) {
        piping::PipingDesign d;
        piping::PipingWindowSettings w;
        piping::readPipingSettings(p, d, w);
        return piping::pipingSettingsLines(d, w);
    };
    r[VersionedFile::FinanceProject] = [](const QString& p) {
        fin::FinanceModel m;
        fin::InitializeFinanceDefaults(m);
        (void)fin::readFinanceProject(m, p);
        return fin::financeProjectLines(m);
    };
    r[VersionedFile::FinanceSettings] = [](const QString& p) {
        fin::FinanceModel m;
        fin::InitializeFinanceDefaults(m);
        (void)fin::readFinanceDefaults(m, p);
        return fin::financeDefaultsLines(m);
    };
    r[VersionedFile::BuilderFile] = [docs](const QString& p) {
        const QString again = docs + QStringLiteral("/again.psb");
        EXPECT_TRUE(psb::writeBuilderFile(psb::readBuilderFile(p, psb::BuilderModel()), again));
        // Line 2 is the time of writing, to the minute: a minute may turn
        // between the two writes, so it is taken as the file had it.
        QStringList lines = readTextLines(again);
        const QStringList read = readTextLines(p);
        if (lines.size() > 1 && read.size() > 1) lines[1] = read[1];
        return lines;
    };
    r[VersionedFile::PumpList] = [docs](const QString& p) {
        const QString again = docs + QStringLiteral("/again.cvn");
        EXPECT_TRUE(WritePumpListFile(again, ParsePumpListFile(p).manufacturers));
        return readTextLines(again);
    };
    return r;
}

// A refusal that ends in a bare error number (" - 13", " - 62"): the
// runtime's code, not the program's own words.
bool endsInErrorNumber(const QString& message) {
    static const QRegularExpression bare(QStringLiteral("\\s-\\s*[0-9]+\\s*$"));
    return bare.match(message).hasMatch();
}

// The pattern that finds "line N" as a word of a message: one for each line
// number, compiled once however many kinds and lines ask for it.
const QRegularExpression& namesLine(qsizetype line) {
    static std::map<qsizetype, QRegularExpression> made;
    auto it = made.find(line);
    if (it == made.end())
        it = made.emplace(line, QRegularExpression(QStringLiteral("\\bline %1\\b").arg(line))).first;
    return it->second;
}

// Kinds whose reader has no writer beside it to read back through, and why.
const std::map<VersionedFile, const char*> kWithoutRewriter = {
    {VersionedFile::DesignerDetails, "text lines only: the designer's name, company, address and contact"},
    {VersionedFile::GridFile,
     "written by the Grid Builder from its points: its own tests read every line back"},
    {VersionedFile::PumpSeries,
     "read and written line by line by the catalogue's own field walk (forEachPumpNumber)"},
};

} // namespace

// Every line of every kind of file, left empty or holding text that is no
// number: the reader refuses the file naming that line, or the line is text
// that the file then writes again as it was. A number line read as 0 (or as
// anything else) fails, in every reader the table lists.
TEST(FileKinds, AnEmptyOrWordyLineIsRefusedNamingItOrKeptAsText) {
    const EnglishTexts texts;
    ASSERT_TRUE(texts.loaded) << "the English language library is not built";
    QTemporaryDir dir;
    const auto again = rewriters(dir.path());
    for (const FileKindRow& row : fileKinds(dir.path())) {
        SCOPED_TRACE(row.fileName.toStdString());
        const auto rewrite = again.find(row.kind);
        if (rewrite == again.end()) {
            EXPECT_TRUE(kWithoutRewriter.count(row.kind))
                << "no reader and writer pair to read this kind back";
            continue;
        }
        const QStringList lines = row.lines();
        const QString path = dir.filePath(row.fileName);
        // The file as written reads back line for line.
        writeLines(path, lines);
        ASSERT_TRUE(row.read(path).ok);
        ASSERT_EQ(rewrite->second(path), lines);
        static const QRegularExpression isDateLine(QStringLiteral("^#[0-9/-]+#$"));
        QStringList faults;
        for (qsizetype i = 1; i < lines.size() && faults.size() < 10; ++i) {
            for (const QString& entry : {QString(), QStringLiteral("abc")}) {
                if (lines[i] == entry) continue;
                QStringList edited = lines;
                edited[i] = entry;
                writeLines(path, edited);
                const Outcome o = row.read(path);
                const QString where =
                    QStringLiteral("line %1 \"%2\" (was \"%3\"): ").arg(i + 1).arg(entry, lines[i]);
                if (!o.ok) {
                    // Named as "line 12:" or "(file, line 12)".
                    if (!namesLine(i + 1).match(o.message).hasMatch())
                        faults << where + QStringLiteral("refused at: ") + o.message;
                    else if (endsInErrorNumber(o.message))
                        faults << where + QStringLiteral("refused with an error number: ") + o.message;
                    continue;
                }
                const QString written = rewrite->second(path).value(i);
                if (written == entry) continue; // a text line, kept as it was
                // A line the writer writes whatever was read (a heading, the
                // kind's name, the date of writing): no input.
                bool number = false;
                lines[i].trimmed().toDouble(&number);
                if (!number && written == lines[i]) continue;
                // A project date the reader cannot read is no date (the
                // project information enters no calculation).
                if (isDateLine.match(lines[i]).hasMatch() && written == QLatin1String("##")) continue;
                faults << where + QStringLiteral("read, and written again as \"") + written + u'"';
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// Every kind cut after each of its lines: a file that still reads is one an
// older version wrote that short; any other is refused naming the file and
// a line, and a refusal for the missing lines names the first of them and
// the input it holds.
TEST(FileKinds, ACutFileIsRefusedNamingTheFileTheLineAndTheInput) {
    const EnglishTexts texts;
    ASSERT_TRUE(texts.loaded) << "the English language library is not built";
    QTemporaryDir dir;
    const QStringList around =
        InputRefusal{QStringLiteral("@@"), 0, QStringLiteral("##")}.message().split(QStringLiteral("@@"));
    ASSERT_EQ(around.size(), 2);
    const QString lineWord = around[1].section(QStringLiteral("0"), 0, 0); // "\" was not opened: line "
    const QString endsBefore = GetResourceText(19565).section(QStringLiteral("%1"), 0, 0);
    const QString endsUnnamed = GetResourceText(19566);
    int refused = 0;
    for (const FileKindRow& row : fileKinds(dir.path())) {
        SCOPED_TRACE(row.fileName.toStdString());
        const QStringList whole = row.lines();
        for (qsizetype kept = 1; kept < whole.size(); ++kept) {
            SCOPED_TRACE(kept);
            const QString path = dir.filePath(row.fileName);
            writeLines(path, whole.mid(0, kept));
            const Outcome o = row.read(path);
            if (o.ok) continue;
            ++refused;
            const std::string m = o.message.toStdString();
            // The file by its name or its path.
            ASSERT_TRUE(o.message.startsWith(around[0]) && o.message.contains(row.fileName + lineWord)) << m;
            EXPECT_FALSE(o.message.contains(endsUnnamed)) << "names no input: " << m;
            EXPECT_FALSE(endsInErrorNumber(o.message)) << "ends in an error number: " << m;
            const qsizetype at = o.message.indexOf(endsBefore);
            if (at < 0) continue;
            EXPECT_TRUE(
                o.message.contains(row.fileName + lineWord + QString::number(kept + 1) + QLatin1Char(':')))
                << "not the first missing line: " << m;
            EXPECT_GT(o.message.size(), at + endsBefore.size() + 2) << m;
        }
    }
    EXPECT_GT(refused, 100);
}

// Every number line of every kind of file holding a number past what a
// double holds ("1e400", "-1e400"): the reader refuses the file naming that
// line and what it found, never with the bare runtime word, or (where the
// line holds no input) writes the file again as it would have.
TEST(FileKinds, ANumberPastADoubleIsRefusedNamingTheLineAndTheInput) {
    const EnglishTexts texts;
    ASSERT_TRUE(texts.loaded) << "the English language library is not built";
    QTemporaryDir dir;
    const auto again = rewriters(dir.path());
    const QString overflow = VbError::standardDescription(ErrOverflow);
    int refused = 0;
    for (const FileKindRow& row : fileKinds(dir.path())) {
        SCOPED_TRACE(row.fileName.toStdString());
        const QStringList lines = row.lines();
        const QString path = dir.filePath(row.fileName);
        const auto rewrite = again.find(row.kind);
        QStringList faults;
        // A digest line (hexadecimal digits that may all be decimal ones) holds no number.
        static const QRegularExpression digest(QStringLiteral("^([0-9a-f]{64}|[0-9a-f]{128})$"));
        for (qsizetype i = 1; i < lines.size() && faults.size() < 10; ++i) {
            bool number = false;
            lines[i].trimmed().toDouble(&number);
            if (!number || digest.match(lines[i].trimmed()).hasMatch()) continue;
            for (const QString& entry : {QStringLiteral("1e400"), QStringLiteral("-1e400")}) {
                QStringList edited = lines;
                edited[i] = entry;
                writeLines(path, edited);
                const Outcome o = row.read(path);
                const QString where =
                    QStringLiteral("line %1 \"%2\" (was \"%3\"): ").arg(i + 1).arg(entry, lines[i]);
                if (!o.ok) {
                    ++refused;
                    if (!namesLine(i + 1).match(o.message).hasMatch() || !o.message.contains(entry) ||
                        o.message.contains(overflow) || endsInErrorNumber(o.message))
                        faults << where + QStringLiteral("refused as: ") + o.message;
                    continue;
                }
                // Read: a line the writer writes whatever was read (no input).
                if (rewrite != again.end() && rewrite->second(path).value(i) == lines[i]) continue;
                faults << where + QStringLiteral("read");
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    }
    EXPECT_GT(refused, 100);
}

// Every number line of every kind of file written with a decimal comma where
// its point belongs ("12,5" for 12.5, "7,5" after a whole 7): the reader
// refuses the file naming that line and what it found, or (where the line
// holds no input) writes the file again as it would have. A reader that took
// the number before the comma, or the digits without it, fails.
TEST(FileKinds, ADecimalCommaIsRefusedNamingTheLineAndTheInput) {
    const EnglishTexts texts;
    ASSERT_TRUE(texts.loaded) << "the English language library is not built";
    QTemporaryDir dir;
    const auto again = rewriters(dir.path());
    int refused = 0;
    for (const FileKindRow& row : fileKinds(dir.path())) {
        SCOPED_TRACE(row.fileName.toStdString());
        const QStringList lines = row.lines();
        const QString path = dir.filePath(row.fileName);
        const auto rewrite = again.find(row.kind);
        QStringList faults;
        static const QRegularExpression digest(QStringLiteral("^([0-9a-f]{64}|[0-9a-f]{128})$"));
        for (qsizetype i = 1; i < lines.size() && faults.size() < 10; ++i) {
            const QString line = lines[i].trimmed();
            bool number = false;
            line.toDouble(&number);
            if (!number || digest.match(line).hasMatch() || line.contains(u'e') || line.contains(u'E'))
                continue;
            const QString entry =
                line.count(u'.') == 1 ? QString(line).replace(u'.', u',') : line + QStringLiteral(",5");
            QStringList edited = lines;
            edited[i] = entry;
            writeLines(path, edited);
            const Outcome o = row.read(path);
            const QString where = QStringLiteral("line %1 \"%2\": ").arg(i + 1).arg(entry);
            if (!o.ok) {
                ++refused;
                if (!namesLine(i + 1).match(o.message).hasMatch() || !o.message.contains(entry) ||
                    endsInErrorNumber(o.message))
                    faults << where + QStringLiteral("refused as: ") + o.message;
                continue;
            }
            if (rewrite != again.end() && rewrite->second(path).value(i) == lines[i]) continue;
            faults << where + QStringLiteral("read");
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    }
    EXPECT_GT(refused, 100);
}
