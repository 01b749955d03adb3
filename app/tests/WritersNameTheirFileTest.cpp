// Every writer of the program, failed as on a full disk or in a folder that
// cannot be written, says which file it could not write; and every source
// that writes a file is one of the writers listed here, so a writer added
// later without its file in its message fails.
#include "app/core/DesignerFile.h"
#include "borehole/core/GridFiles.h"
#include "borehole/core/ResultDataFiles.h"
#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/tests/FaultyDisk.h"
#include "common/tests/WriteFault.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/ConductivityTest.h"
#include "finance/core/FinanceDefaults.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceYearlyTables.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingListExport.h"
#include "piping/core/PipingSettingsFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace cvn::test {
namespace {

// A writer: writes into `folder` and gives the path it meant to write and
// what it says when it fails.
struct Writer {
    const char* source; // the file the writing code is in
    std::function<bool(const QString& folder, QString& path, QString& message)> write;
};

// Runs a writer that throws its failure (error 75) instead of returning it.
bool throwing(const std::function<void()>& write, QString& message) {
    try {
        write();
        return true;
    } catch (const VbError& e) {
        message = e.messageText();
        return false;
    }
}

const std::vector<Writer>& writers() {
    static const std::vector<Writer> list{
        {"conductivity/core/ConductivityFiles.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("test.qtc"));
             return conductivity::writeProjectFile(conductivity::ConductivityTest{}, path, &message);
         }},
        {"conductivity/core/ConductivityFiles.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("cvntc.ini"));
             return conductivity::writeSettingsFile(conductivity::ConductivityTest{}, path, &message);
         }},
        {"borehole/core/GridFiles.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("grid.txt"));
             return writeRectangularGridFile(path, 3, 4, 20, false, &message);
         }},
        {"borehole/core/ResultDataFiles.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("monthly.txt"));
             return bh::writeResultFile(folder, QStringLiteral("monthly.txt"), {QStringLiteral("a")},
                                        QStringList{QStringLiteral("1")}, &message);
         }},
        {"app/core/DesignerFile.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("cvndes.ini"));
             return app::writeDesignerFile(path, app::DesignerData{}, &message);
         }},
        {"finance/core/FinanceYearlyTables.cpp",
         [](const QString& folder, QString& path, QString& message) {
             const QString chosen = QDir(folder).filePath(QStringLiteral("job"));
             path = QDir(folder).filePath(fin::csvFileName(QStringLiteral("job")));
             return fin::SaveAsCSV(
                 fin::YearlyTable{}, chosen, QDateTime::currentDateTime(),
                 [](int) { return QStringLiteral("x"); }, &message);
         }},
        {"finance/core/FinanceFiles.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("job.fin"));
             fin::FinanceModel m;
             fin::InitializeFinanceDefaults(m);
             const fin::FinanceFileResult r = fin::writeFinanceProject(m, path);
             message = r.message;
             return r.ok;
         }},
        {"heatpumps/core/PumpCatalogueFiles.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("pumps.lst"));
             return WritePumpListFile(path, {}, &message);
         }},
        {"loads/core/ZoneFile.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("house.zon"));
             return writeZoneFile(
                 path, zoneFileLines({newZoneWithPump()}, ZoneFileConditions{}, false, QString()), &message);
         }},
        {"piping/core/PipingListExport.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("list.csv"));
             return piping::WritePipingListExport(path, piping::PipingListRows{}, false, &message);
         }},
        {"piping/core/PipingFiles.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("loop.qfd"));
             return throwing([&] { piping::savePipingDesign(piping::PipingDesign{}, path); }, message);
         }},
        {"piping/core/PipingSettingsFile.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("piping.ini"));
             return throwing(
                 [&] {
                     piping::savePipingSettings(path, piping::PipingDesign{}, piping::PipingWindowSettings{});
                 },
                 message);
         }},
        {"builder/core/BuilderFile.cpp",
         [](const QString& folder, QString& path, QString& message) {
             path = QDir(folder).filePath(QStringLiteral("part.psb"));
             return psb::writeBuilderFile(psb::BuilderModel{}, path, &message);
         }},
    };
    return list;
}

// Sources that write a file through the shared writer and are not in the
// table, each with where its failure is named (or why it is not shown).
const std::map<QString, const char*>& namedElsewhere() {
    static const std::map<QString, const char*> list{
        {"common/core/TextFile.cpp", "the shared writer itself"},
        {"common/core/TextFile.h", "the shared writer's declarations"},
        {"loads/core/AvgBlockHybridExport.cpp",
         "files for the export command, which names the file it copies"},
        {"designframe/core/DesignFileHead.h", "the design window names the design or defaults file"},
        {"app/ui/ExportCommands.cpp", "the export command names the file it could not write"},
        {"app/core/ExportFiles.cpp", "copies for the export command, which names the file"},
        {"tools/ui/frmGridBuilder.cpp", "the grid builder names the file it could not write"},
        {"borehole/core/BoreholeCalculation.cpp", "the coaxial input file, named through failure()"},
        {"borehole/core/EnergyPlusFile.cpp", "a side file of each run: a failure leaves its export off"},
        {"charts/core/ChartImages.cpp", "the chart window names the picture it could not save"},
        {"charts/ui/frmGraph.cpp", "the graph window names the picture it could not save"},
        {"conductivity/ui/frmEcGraph2DTC.cpp", "the graph window names the picture it could not save"},
        {"reports/core/ReportDocument.cpp", "the report window names the PDF it could not write"},
        {"heatpumps/ui/frmHPEdit.cpp", "puts back the files of a catalogue edit that failed"},
        {"app/core/ShippedData.cpp", "copies of the shipped data, counted, written again next start"},
        {"app/core/ProjectFolder.cpp", "a new project folder's empty design file, its failure refused"},
    };
    return list;
}

class WritersNameTheirFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

TEST_F(WritersNameTheirFile, EveryWriterFailedNamesTheFileAndTheReason) {
    ASSERT_TRUE(dir.isValid());
    for (const QString& reason : faults::writeFaultReasons()) {
        int i = 0;
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(w.source) + " #" + std::to_string(i++) + ": " + reason.toStdString());
            QString path, message;
            bool written = true;
            {
                const faults::WriteFault fault(reason);
                written = w.write(dir.path(), path, message);
                EXPECT_FALSE(fault.failed.isEmpty());
            }
            EXPECT_FALSE(written);
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
            EXPECT_TRUE(message.contains(reason)) << message.toStdString();
            EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
        }
    }
}

// Every writer, on a real path that cannot be written, names the file and
// what is wrong with it: a folder in the file's place, a folder that cannot
// be made because the one it would be in is read-only (for root too: a file
// system mounted read-only). It never passes on the system's bare words for
// either ("Filename refers to a directory", "No such file or directory").
TEST_F(WritersNameTheirFile, EveryWriterOnAPathThatCannotBeWrittenSaysWhatIsWrong) {
    ASSERT_TRUE(dir.isValid());
    SmallFileSystem readOnly(64);
    const bool mounted = readOnly.mounted() && readOnly.makeReadOnly();
    const QString missing = QFileInfo(readOnly.filePath(QStringLiteral("Finance Data/x"))).absolutePath();
    const QString rofs = qt_error_string(EROFS);
    int i = 0;
    for (const Writer& w : writers()) {
        SCOPED_TRACE(std::string(w.source) + " #" + std::to_string(i));
        // Where it writes, learnt by a write that succeeds; then a folder there.
        const QString into = dir.filePath(QStringLiteral("writer %1").arg(i++));
        ASSERT_TRUE(QDir().mkpath(into));
        QString path, message;
        ASSERT_TRUE(w.write(into, path, message)) << message.toStdString();
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path));
        message.clear();
        EXPECT_FALSE(w.write(into, path, message));
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String("it is a folder, not a file."))) << message.toStdString();
        if (!mounted) continue;
        message.clear();
        EXPECT_FALSE(w.write(missing, path, message));
        // The result files make their folder first, and name it when it cannot be made.
        if (QLatin1String(w.source) == QLatin1String("borehole/core/ResultDataFiles.cpp")) {
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(missing))) << message.toStdString();
            continue;
        }
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(rofs)) << message.toStdString();
        EXPECT_FALSE(message.contains(QLatin1String("No such file"))) << message.toStdString();
    }
    if (!mounted) GTEST_SKIP() << "no right to mount a read-only file system: its cases were not run";
}

// Every source of the program that writes a file does it through the shared
// writer (which a test can fail), and is a writer of the table above or
// says where its failure is named. No writer hands on the bare reason.
TEST_F(WritersNameTheirFile, EverySourceThatWritesIsListed) {
    const QDir root(QStringLiteral(CORVANE_SOURCE_DIR));
    QSet<QString> tabled;
    for (const Writer& w : writers())
        tabled.insert(QString::fromLatin1(w.source));
    const QRegularExpression writes(
        QStringLiteral(R"(writeFileAtomically\s*\(|\b(w|writer|out)\.commit\s*\()"));
    const QRegularExpression bypasses(QStringLiteral(
        R"(QSaveFile\b|QPdfWriter\s+\w+\s*\(\s*Q?String|\.save\s*\(\s*(name|path|fileName|chosen)\b|)"
        R"(open\s*\(\s*QIODevice::WriteOnly)"));
    const QRegularExpression bareReason(QStringLiteral(R"(\*error\s*=\s*\w+\.errorString\(\))"));
    int sources = 0;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = root.relativeFilePath(file);
        if (rel.startsWith(QLatin1String("build")) || rel.contains(QLatin1String("/tests/")) ||
            rel.startsWith(QLatin1String("fuzz/")) || rel.contains(QLatin1String("/bench/")) ||
            rel.startsWith(QLatin1String("app/tools/")) || rel == QLatin1String("app/ui/main.cpp"))
            continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        ++sources;
        const bool listed = tabled.contains(rel) || namedElsewhere().count(rel);
        if (text.contains(writes)) {
            EXPECT_TRUE(listed) << rel.toStdString() << " writes a file unlisted";
        }
        // In-memory buffers are fine; a file opened for writing directly is not.
        QString withoutBuffers = text;
        withoutBuffers.remove(
            QRegularExpression(QStringLiteral(R"((buffer|Buffer)\w*\.open\s*\(\s*QIODevice::WriteOnly)")));
        if (rel != QLatin1String("common/core/TextFile.cpp")) {
            EXPECT_FALSE(withoutBuffers.contains(bypasses))
                << rel.toStdString() << " writes past the shared writer";
            if (tabled.contains(rel)) {
                EXPECT_FALSE(text.contains(bareReason)) << rel.toStdString() << " hands on a bare reason";
            }
        }
    }
    EXPECT_GT(sources, 300);
    for (const auto& [rel, why] : namedElsewhere())
        EXPECT_TRUE(QFileInfo::exists(root.filePath(rel))) << rel.toStdString();
}

} // namespace
} // namespace cvn::test
