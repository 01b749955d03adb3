// Every name of another file or folder that a file holds is resolved by the
// one routine of common/core/Folders.h, and a name that leaves the folder its
// field allows is refused naming the file, the line and the input. The table
// lists every such field of every reader (a good file with a marker name in
// the field); each is given names that leave its folder in every way (rooted,
// "..", a drive letter, backslashes, a link leading out), and each must be
// refused on its own line. A reader that took one of these names without the
// routine would read the file, and fail here.

#include "app/core/DesignerFile.h"
#include "app/tests/ReaderOutcome.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "common/core/DesignerDetailsFile.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/ConductivityFiles.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterFiles.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

using cvn::test::caught;
using cvn::test::EnglishTexts;
using cvn::test::Outcome;

const QString kMarker = QStringLiteral("marker");

struct NameFieldRow {
    const char* what;
    QString fileName;                   // the file the refusal names
    int inputText;                      // the input the refusal names
    NameScope scope;                    // how the field may name
    std::function<QStringList()> lines; // a good file whose field holds the marker line
    QString markerLine;                 // the field's line in that file
    std::function<Outcome(const QString& path)> read;
    std::function<QString(const QString& fileFolder)>
        folder;         // where a link out is put (none: no folder of its own)
    QString linkSuffix; // what the reader adds to the name to find the file
};

std::shared_ptr<Zone> zoneWithPump() {
    auto z = newZoneWithPump();
    z->setName(QStringLiteral("Zone 1"));
    return z;
}

std::vector<NameFieldRow> nameFields(const QString& docs) {
    std::vector<NameFieldRow> rows;
    rows.push_back(
        {"zone file: hourly data file", "House.zon", NameText::HourlyDataFile, NameScope::BelowFolder,
         [] { return zoneFileLines({zoneWithPump()}, ZoneFileConditions{}, false, kMarker + ".csv"); },
         kMarker + ".csv",
         [](const QString& p) {
             return caught([&] { (void)readZoneFile(p, QStringLiteral("Zone"), QString()); });
         },
         [](const QString&) { return hourlyDataFolder(); }, QString()});
    // The borehole design: each name field holds a marker of its own.
    const auto borehole = [docs] {
        BoreholeDesign d;
        applyBuiltInDefaults(d, false, docs);
        d.workingZoneFile = kMarker + ".zon";
        d.workingZoneDirectory = kMarker + "-zones";
        d.gridFileName = kMarker + ".txt";
        d.resultDataFileName = kMarker + ".dat";
        return boreholeDesignFileLines(d);
    };
    const auto readBorehole = [docs](const QString& p) {
        BoreholeDesign d;
        const DesignFileResult r = readBoreholeDesignFile(p, d, docs);
        return Outcome{r.ok, r.message};
    };
    rows.push_back({"borehole design: zone file", "Field.cvn", NameText::ZoneFile, NameScope::FileInFolder,
                    borehole, kMarker + ".zon", readBorehole, nullptr, QString()});
    rows.push_back({"borehole design: zone folder", "Field.cvn", NameText::ZoneFolder,
                    NameScope::ChosenFolder, borehole, kMarker + "-zones", readBorehole, nullptr, QString()});
    rows.push_back({"borehole design: grid file", "Field.cvn", NameText::GridFile, NameScope::BelowFolder,
                    borehole, kMarker + ".txt", readBorehole,
                    [docs](const QString&) { return joinPath(docs, QStringLiteral("Grid Files")); },
                    QString()});
    rows.push_back({"borehole design: result data file", "Field.cvn", NameText::ResultDataFile,
                    NameScope::FileInFolder, borehole, kMarker + ".dat", readBorehole, nullptr, QString()});
    const auto horizontal = [docs] {
        hz::HorizontalDesign d;
        hz::InitializeDesign(d, docs);
        d.workingZoneFile = kMarker + ".zon";
        d.workingZoneDirectory = kMarker + "-zones";
        return hz::horizontalDesignFileLines(d);
    };
    const auto readHorizontal = [docs](const QString& p) {
        hz::HorizontalDesign d;
        hz::InitializeDesign(d, docs);
        const DesignFileResult r = hz::readHorizontalDesignFile(p, d, docs);
        return Outcome{r.ok, r.message};
    };
    rows.push_back({"horizontal design: zone file", "Trench.cvn", NameText::ZoneFile, NameScope::FileInFolder,
                    horizontal, kMarker + ".zon", readHorizontal, nullptr, QString()});
    rows.push_back({"horizontal design: zone folder", "Trench.cvn", NameText::ZoneFolder,
                    NameScope::ChosenFolder, horizontal, kMarker + "-zones", readHorizontal, nullptr,
                    QString()});
    const auto surfaceWater = [docs] {
        SurfaceWaterDesign d;
        initializeDesign(d, docs);
        d.workingZoneFile = kMarker + ".zon";
        d.workingZoneDirectory = kMarker + "-zones";
        return surfaceWaterDesignFileLines(d);
    };
    const auto readSurfaceWater = [docs](const QString& p) {
        SurfaceWaterDesign d;
        initializeDesign(d, docs);
        const DesignFileResult r = readSurfaceWaterDesignFile(p, d, docs);
        return Outcome{r.ok, r.message};
    };
    rows.push_back({"surface-water design: zone file", "Pond.cvn", NameText::ZoneFile,
                    NameScope::FileInFolder, surfaceWater, kMarker + ".zon", readSurfaceWater, nullptr,
                    QString()});
    rows.push_back({"surface-water design: zone folder", "Pond.cvn", NameText::ZoneFolder,
                    NameScope::ChosenFolder, surfaceWater, kMarker + "-zones", readSurfaceWater, nullptr,
                    QString()});
    rows.push_back({"conductivity test: imported data file", "Rig.qtc", NameText::ImportedDataFile,
                    NameScope::FileInFolder,
                    [] {
                        conductivity::ConductivityTest t = cvn::test::sampleConductivityTest();
                        t.importFileName = kMarker + ".txt";
                        return conductivity::projectFileLines(t);
                    },
                    kMarker + ".txt",
                    [](const QString& p) {
                        conductivity::ConductivityTest t = cvn::test::sampleConductivityTest();
                        const conductivity::ProjectReadResult r = conductivity::readProjectFile(p, t);
                        return Outcome{r.ok, r.error};
                    },
                    nullptr, QString()});
    rows.push_back(
        {"designer details: logo file", "cvndes.ini", NameText::LogoFile, NameScope::BelowFolder,
         [] {
             QStringList l{app::designerFileHeader(), QStringLiteral("Company and Designer Information")};
             for (int i = 3; i <= 13; ++i)
                 l << QStringLiteral("value %1").arg(i);
             return l << kMarker + ".bmp";
         },
         kMarker + ".bmp",
         [](const QString& p) {
             const DesignerDetailsContent c = readDesignerDetailsFile(p);
             return Outcome{c.errorNumber == 0, c.message};
         },
         [](const QString&) { return joinPath(documentsPath(), QStringLiteral("Logos")); }, QString()});
    rows.push_back({"pump list: series file", "PumpList.cvn", NameText::PumpSeriesFile,
                    NameScope::FileInFolder,
                    [docs] {
                        PumpList entry;
                        entry.mfgInfo.mfgName = QStringLiteral("Acme");
                        entry.seriesCount = 1;
                        entry.seriesInfo[0].seriesName = QStringLiteral("GX");
                        entry.seriesInfo[0].FileName = kMarker;
                        const QString p = docs + QStringLiteral("/written.cvn");
                        EXPECT_TRUE(WritePumpListFile(p, {entry}));
                        return readTextLines(p);
                    },
                    kMarker,
                    [](const QString& p) {
                        const PumpListFileContents c = ParsePumpListFile(p);
                        return Outcome{c.error.number == 0, c.error.messageText};
                    },
                    // The series files lie beside the list.
                    [](const QString& fileFolder) { return fileFolder; }, QStringLiteral(".hpd")});
    return rows;
}

// Names that leave the folder a field allows, by the field's scope.
QStringList outsideNames(NameScope scope) {
    const QStringList climbing{QStringLiteral(".."), QStringLiteral("../marker"),
                               QStringLiteral("a/../../marker"), QStringLiteral("..\\..\\marker"),
                               QStringLiteral("/srv/zones/../../etc")};
    if (scope == NameScope::ChosenFolder) return climbing;
    QStringList names = climbing;
    names << QStringLiteral("/etc/passwd") << QStringLiteral("\\marker")
          << QStringLiteral("\\\\server\\share\\marker") << QStringLiteral("C:\\marker")
          << QStringLiteral("c:marker") << QStringLiteral("marker\tx");
    if (scope == NameScope::FileInFolder)
        names << QStringLiteral("sub/marker") << QStringLiteral("sub\\marker");
    return names;
}

TEST(NamesFromFilesTest, EveryNameFieldRefusesANameOutsideItsFolder) {
    EnglishTexts english;
    ASSERT_TRUE(english.loaded);
    QTemporaryDir dir, outside;
    const QString docs = documentsPath();
    QSet<int> inputs;
    for (const NameFieldRow& row : nameFields(docs)) {
        SCOPED_TRACE(row.what);
        inputs.insert(row.inputText);
        const QStringList good = row.lines();
        const qsizetype at = good.indexOf(row.markerLine);
        ASSERT_GE(at, 1) << "the field's marker is not a line of the file";
        ASSERT_EQ(good.count(row.markerLine), 1);
        const QString path = dir.filePath(row.fileName);
        const auto readWith = [&](const QString& name) {
            QStringList lines = good;
            lines[at] = name;
            TextFileWriter w;
            for (const QString& l : lines)
                w.line(l);
            EXPECT_TRUE(w.commit(path));
            return row.read(path);
        };
        const Outcome first = readWith(row.markerLine);
        ASSERT_TRUE(first.ok) << first.message.toStdString();
        const QString input = GetResourceText(row.inputText);
        const auto expectRefused = [&](const QString& name) {
            SCOPED_TRACE(name.toStdString());
            const Outcome r = readWith(name);
            EXPECT_FALSE(r.ok) << "read";
            EXPECT_TRUE(r.message.contains(row.fileName)) << r.message.toStdString();
            EXPECT_TRUE(r.message.contains(QStringLiteral("line %1:").arg(at + 1)))
                << r.message.toStdString();
            EXPECT_TRUE(r.message.contains(input)) << r.message.toStdString();
        };
        for (const QString& name : outsideNames(row.scope))
            expectRefused(name);
        // A name that is there, but through a link that leads out.
        if (row.folder) {
            const QString folder = row.folder(dir.path());
            QDir().mkpath(folder);
            QFile secret(outside.filePath(QStringLiteral("secret") + row.linkSuffix));
            ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
            secret.close();
            const QString link = QDir(folder).filePath(QStringLiteral("secret") + row.linkSuffix);
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(secret.fileName(), link));
            expectRefused(QStringLiteral("secret"));
            QFile::remove(link);
        }
    }
    // Every field that holds a name has its row.
    EXPECT_EQ(inputs, (QSet<int>{NameText::HourlyDataFile, NameText::ZoneFile, NameText::ZoneFolder,
                                 NameText::GridFile, NameText::ResultDataFile, NameText::ImportedDataFile,
                                 NameText::LogoFile, NameText::PumpSeriesFile}));
}

} // namespace
