// Every reader of the program and every window's open command, handed what a
// user can pick that is no file of its kind: a path that leads to no file, a
// folder, a named pipe, an empty file, a file cut in half, a file of NUL
// bytes, a file larger than its kind can be and a file of gigabytes (a
// file of the kind with a tail past 2 GB). Each is refused with a message
// that names the file and ends in no error number, a large one naming the
// bound of its kind; no reader opens the pipe (it would wait for a writer)
// or reads a large file: the process's peak memory barely moves. A walk over
// the sources fails on a source that opens a file to read it other than
// through the one file-open helper (common/core/FileAccess.h).

#include "app/core/ApsExport.h"
#include "app/core/StartupRules.h"
#include "app/tests/ReaderOutcome.h"
#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "borehole/core/GridFiles.h"
#include "borehole/core/QuendraFiles.h"
#include "borehole/ui/frmBHDesign.h"
#include "borehole/ui/pages/BHPatternPage.h"
#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "charts/core/ResultDataImport.h"
#include "charts/ui/frmEcGraph2D.h"
#include "common/core/DesignerDetailsFile.h"
#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/TestRigDataFile.h"
#include "conductivity/core/TestRigModels.h"
#include "conductivity/ui/frmConductivity.h"
#include "engineering/core/GridFileReader.h"
#include "finance/core/FinanceDefaults.h"
#include "finance/core/FinanceFiles.h"
#include "finance/ui/frmFinance.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/LoadsImportFormats.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"
#include "loads/ui/ImportLoadsCommand.h"
#include "loads/ui/LoadsWindow.h"
#include "loads/ui/ZoneFileCommands.h"
#include "loads/ui/ZoneListOperations.h"
#include "loads/ui/frmImport1.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingSettingsFile.h"
#include "piping/ui/frmPiping.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "tools/ui/frmGridBuilder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <malloc.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

#include <gtest/gtest.h>

namespace cvn::test {
namespace {

// ---- What a user can pick --------------------------------------------------------------------

enum class Pick { Missing, Folder, BrokenLink, Pipe, Empty, Cut, NulBytes, TooLarge, Gigabytes };

struct PickCase {
    Pick pick;
    const char* name;
};
const PickCase kPicks[] = {
    {Pick::Missing, "a path that leads to no file"},
    {Pick::Folder, "a folder"},
    {Pick::BrokenLink, "a link to no file"},
    {Pick::Pipe, "a named pipe"},
    {Pick::Empty, "an empty file"},
    {Pick::Cut, "a file cut in half"},
    {Pick::NulBytes, "a file of NUL bytes"},
    {Pick::TooLarge, "a file larger than its kind can be"},
    {Pick::Gigabytes, "a file of its kind with a tail past 2 GB"},
};

// Past 2 GB: beyond what a 32-bit size or a QByteArray of Qt 5 could hold.
constexpr qint64 kGigabytes = (qint64(2) << 30) + 4097;

// The most a refusal before reading may add to the process's peak memory:
// what a window, a message and their texts take, nothing of the file.
constexpr qint64 kUnmovedKiB = 32 * 1024;

// The rise of the process's peak resident memory over what was resident
// when it was made: the memory freed before is given back to the system
// first (else a later read would reuse it unseen), and the kernel sets the
// peak back to the resident size on "5" written to /proc/self/clear_refs.
class PeakMemory {
public:
    PeakMemory() {
        ::malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        m_measured = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        m_start = statusKiB("VmRSS:");
    }
    // In KiB; -1 where the peak cannot be set back.
    qint64 grownKiB() const { return m_measured ? statusKiB("VmHWM:") - m_start : -1; }

private:
    static qint64 statusKiB(const char* field) {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
        return 0;
    }
    bool m_measured = false;
    qint64 m_start = 0;
};

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first file of a fuzz target's seeds: a file of the kind as the program writes it.
QString seedOf(const char* target) {
    QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(target), QDir::Files);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files.value(0);
}

// Puts `pick` at `path` (its folder made); `seed` gives the bytes a cut file is cut from.
void place(Pick pick, const QString& path, const QString& seed, qint64 bound) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QDir(path).removeRecursively();
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    };
    switch (pick) {
    case Pick::Missing:
        break;
    case Pick::Folder:
        ASSERT_TRUE(QDir().mkpath(path));
        break;
    case Pick::BrokenLink:
        ASSERT_TRUE(QFile::link(path + QStringLiteral(".gone"), path));
        break;
    case Pick::Pipe:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
        break;
    case Pick::Empty:
        write({});
        break;
    case Pick::Cut: {
        const QByteArray whole = bytesOf(seed);
        ASSERT_GT(whole.size(), 8) << seed.toStdString();
        write(whole.left(whole.size() / 2));
        break;
    }
    case Pick::NulBytes:
        write(QByteArray(4096, '\0'));
        break;
    case Pick::TooLarge: {
        // A sparse file: no disk space, no time to write.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytesOf(seed).left(256));
        ASSERT_TRUE(f.resize(bound + 1));
        break;
    }
    case Pick::Gigabytes: {
        // A whole file of the kind, then a sparse tail of NUL bytes.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytesOf(seed));
        ASSERT_TRUE(f.resize(kGigabytes)) << path.toStdString();
        break;
    }
    }
}

void unplace(const QString& path) {
    QFile::remove(path);
    QDir(path).removeRecursively();
}

// Watches a named pipe while a reader runs: a reader that opens it (and
// would wait there for a writer) is found, and let go by opening the
// writing end, so that the test ends either way.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : m_path(QFile::encodeName(path)) {
        m_thread = std::thread([this] {
            while (!m_done) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) { // only while a reader holds the pipe open
                    m_opened = true;
                    ::close(fd);
                }
                std::this_thread::yield();
            }
        });
    }
    ~PipeWatch() { stop(); }
    bool stop() {
        m_done = true;
        if (m_thread.joinable()) m_thread.join();
        return m_opened;
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};

// What a message holds that is no word of a message: an error number
// anywhere (" - 53", "- 75 "), or a runtime error's bare description
// ("Path/File access error", "Invalid file format") before or inside it.
QString strayPartOf(const QString& message) {
    static const QRegularExpression number(QStringLiteral("(^|\\s)-\\s+[0-9]+(\\s|$|[.:,])"));
    if (const QRegularExpressionMatch m = number.match(message); m.hasMatch())
        return QStringLiteral("an error number \"%1\"").arg(m.captured(0).trimmed());
    for (const QString& d : VbError::standardDescriptions())
        // (The system's own reason for a file it would not read may read the same.)
        if (!d.isEmpty() && d != QLatin1String("Permission denied") && message.contains(d))
            return QStringLiteral("the runtime's words \"%1\"").arg(d);
    return {};
}

// The words of the size refusal between the size and the bound.
QString tooLargeWords() {
    return GetResourceText(19734).section(QStringLiteral("%1"), 1).section(QStringLiteral("%2"), 0, 0);
}

// A size as the size refusal writes it ("64.0 MB").
QString sizeWords(qint64 bytes) {
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

bool isLarge(Pick pick) {
    return pick == Pick::TooLarge || pick == Pick::Gigabytes;
}

// The refusal of a file as a whole, or of one of its lines: "The file
// "<path or name>" was not opened: <why>" where the why is the pick's own
// (a folder is named a folder, a pipe a pipe, a large file by its size and
// the bound of its kind, a file that reads wrong by the line it reads wrong
// on). A window may set it inside a sentence of its own (what it does
// without the file); nothing else may stand in its place.
QString formFault(const QString& message, const QString& path, Pick pick, qint64 bound) {
    const QString name = QFileInfo(path).fileName();
    // Named whole, by its name, or from the documents folder on (never with
    // the machine's folders above it).
    const QString documents = QDir::cleanPath(documentsPath()) + QLatin1Char('/');
    const QString clean = QDir::cleanPath(path);
    const QString fromDocuments = clean.startsWith(documents) ? clean.mid(documents.size()) : name;
    QString why;
    for (const QString& file : {QDir::toNativeSeparators(path), fromDocuments, name}) {
        const QString form = QStringLiteral("The file \"%1\" was not opened: ").arg(file);
        const qsizetype at = message.indexOf(form);
        if (at >= 0) {
            why = message.mid(at + form.size());
            break;
        }
    }
    if (why.isNull()) {
        // A file not there may be named in the words its kind has for that.
        if (pick == Pick::Missing && message.contains(name)) return {};
        return QStringLiteral("is not of the form \"The file \"%1\" was not opened: ...\": ").arg(name) +
               message;
    }
    const auto reasonIs = [&](int id) {
        const QString words = GetResourceText(id).section(QStringLiteral("%1"), 0, 0);
        return why.startsWith(words)
                   ? QString()
                   : QStringLiteral("gives another reason than \"%1\": ").arg(words) + message;
    };
    switch (pick) {
    case Pick::Missing:
        return reasonIs(19730);
    case Pick::Folder:
        return reasonIs(19731);
    case Pick::Pipe:
        return reasonIs(19732);
    case Pick::BrokenLink:
        return reasonIs(19736);
    case Pick::Empty:
    case Pick::Cut:
    case Pick::NulBytes: {
        static const QRegularExpression line(QStringLiteral("^line [0-9]+: \\S"));
        return line.match(why).hasMatch() ? QString()
                                          : QStringLiteral("names no line it reads wrong on: ") + message;
    }
    case Pick::TooLarge:
    case Pick::Gigabytes:
        if (!why.startsWith(GetResourceText(19734).section(QStringLiteral("%1"), 0, 0)) ||
            !why.contains(tooLargeWords()))
            return QStringLiteral("not refused for its size: ") + message;
        // One byte over the bound reads the same rounded: both are told in bytes.
        if (pick == Pick::TooLarge) {
            const QString words =
                QStringLiteral("it is %1 bytes, larger than a file of this kind can be (%2 bytes).")
                    .arg(bound + 1)
                    .arg(bound);
            return why.startsWith(words) ? QString() : QStringLiteral("not \"%1\": ").arg(words) + message;
        }
        if (!why.contains(QStringLiteral("(%1)").arg(sizeWords(bound))))
            return QStringLiteral("names no bound of %1: ").arg(sizeWords(bound)) + message;
        return {};
    }
    return {};
}

// What every message about `path` must be; empty when it is: one message
// (at least) naming the file in the form above with the pick's reason, and
// none with a stray error number or runtime words.
QString faultOf(const QStringList& messages, const QString& path, Pick pick, bool refused, qint64 bound) {
    const bool mustRefuse = pick != Pick::Cut;
    if (mustRefuse && !refused) return QStringLiteral("read as if it were a file of its kind");
    if (refused && messages.isEmpty()) return QStringLiteral("refused without a word");
    for (const QString& m : messages)
        if (const QString stray = strayPartOf(m); !stray.isEmpty())
            return QStringLiteral("holds %1: ").arg(stray) + m;
    QString fault;
    for (const QString& m : messages) {
        fault = formFault(m, path, pick, bound);
        if (fault.isEmpty()) return {};
    }
    return fault;
}

// What a refusal before reading added to the peak memory; empty when it
// barely moved.
QString memoryFault(Pick pick, const PeakMemory& peak) {
    const qint64 grown = peak.grownKiB();
    if (!isLarge(pick) || grown <= kUnmovedKiB) return {};
    return QStringLiteral("the peak memory rose by %1 before the refusal").arg(sizeWords(grown * 1024));
}

// The English texts, loaded once for the tests below.
struct EnglishTexts {
    EnglishTexts() {
        unloadResourceLibrary();
        loaded = loadResourceLibraryFile(QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") +
                                         resourceLibraryName(1033) + QStringLiteral(".so"));
    }
    bool loaded = false;
};

// ---- The readers ---------------------------------------------------------------------------

struct ReaderRow {
    const char* kind;
    const char* seed; // the fuzz target whose seed is cut
    QString fileName; // the name the file is given
    qint64 bound;     // the largest file the reader takes
    std::function<Outcome(const QString& path)> read;
    // A reader that reads one place of the documents folder: that path
    // (where no file there is the normal state, it says nothing of it).
    std::function<QString()> fixedPath = nullptr;
};

std::vector<ReaderRow> readers(const QString& docs) {
    using namespace fileBound;
    std::vector<ReaderRow> rows;
    rows.push_back({"zone file", "zone_file", "House.zon", Document, [](const QString& p) {
                        return caught([&] { (void)readZoneFile(p, QStringLiteral("Zone"), QString()); });
                    }});
    rows.push_back({"zone file kept by a design", "zone_file", "Kept.zon", Document, [](const QString& p) {
                        const KeptZonesRead r = readKeptZones(p, QStringLiteral("Zone"), QString());
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back(
        {"design file kind (File > Open)", "design_file", "Open.cvn", Document, [](const QString& p) {
             return caught([&] {
                 if (app::readDesignFileKind(p) == app::DesignKind::None) raise(ErrBadFileFormat);
             });
         }});
    rows.push_back({"borehole design", "design_file", "Field.cvn", Document, [docs](const QString& p) {
                        BoreholeDesign d;
                        const DesignFileResult r = readBoreholeDesignFile(p, d, docs);
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({"borehole defaults", "settings_file", "cvnbh.ini", Settings, [docs](const QString& p) {
                        BoreholeDesign d;
                        applyBuiltInDefaults(d, false, docs);
                        const SettingsFileResult r = readBoreholeSettingsFile(p, d, false, QString());
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back(
        {"horizontal design", "horizontal_design_file", "Trench.cvn", Document, [docs](const QString& p) {
             hz::HorizontalDesign d;
             hz::InitializeDesign(d, docs);
             const DesignFileResult r = hz::readHorizontalDesignFile(p, d, docs);
             return Outcome{r.ok, r.message};
         }});
    rows.push_back(
        {"horizontal defaults", "horizontal_settings_file", "cvnhz.ini", Settings, [docs](const QString& p) {
             hz::HorizontalDesign d;
             hz::InitializeDesign(d, docs);
             const SettingsFileResult r = hz::readHorizontalSettingsFile(p, d, false, QString());
             return Outcome{r.ok, r.message};
         }});
    rows.push_back(
        {"surface water design", "surfacewater_design_file", "Pond.cvn", Document, [docs](const QString& p) {
             SurfaceWaterDesign d;
             initializeDesign(d, docs);
             const DesignFileResult r = readSurfaceWaterDesignFile(p, d, docs);
             return Outcome{r.ok, r.message};
         }});
    rows.push_back({"surface water defaults", "surfacewater_settings_file", "cvnsw.ini", Settings,
                    [docs](const QString& p) {
                        SurfaceWaterDesign d;
                        initializeDesign(d, docs);
                        const SettingsFileResult r = readSurfaceWaterSettingsFile(p, d, false, QString());
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({"designer details", "designer_file", "cvndes.ini", Settings, [](const QString& p) {
                        const DesignerDetailsContent c = readDesignerDetailsFile(p);
                        return Outcome{c.errorNumber == 0, c.message};
                    }});
    rows.push_back(
        {"conductivity project", "conductivity_project", "Rig.qtc", Document, [](const QString& p) {
             conductivity::ConductivityTest t = sampleConductivityTest();
             const conductivity::ProjectReadResult r = conductivity::readProjectFile(p, t);
             return Outcome{r.ok, r.error};
         }});
    rows.push_back({"test rig data", "rig_data", "rig.csv", Series, [](const QString& p) {
                        conductivity::TestRigData d;
                        const Outcome o = caught([&] { d = conductivity::readTestRigDataFile(p); });
                        if (!o.ok) return o;
                        return Outcome{d.status != conductivity::TestRigData::Refused, d.message};
                    }});
    rows.push_back({"test rig models", "rig_models", "ModelCoefficients.txt", Settings,
                    [](const QString&) {
                        conductivity::ConductivityTest t;
                        const QString message = conductivity::LoadTestRigModels(t);
                        return Outcome{message.isEmpty(), message};
                    },
                    [] { return conductivity::testRigModelsPath(); }});
    rows.push_back({"piping data", "piping_file", "Loop.qfd", Document, [](const QString& p) {
                        return caught([&] { (void)piping::readPipingDesign(p, piping::PipingDesign()); });
                    }});
    rows.push_back({"piping defaults", "piping_settings", "cvnfd.ini", Settings, [](const QString& p) {
                        piping::PipingDesign d;
                        piping::PipingWindowSettings w;
                        return caught([&] { piping::readPipingSettings(p, d, w); });
                    }});
    rows.push_back({"finance project", "finance_project", "Costs.cvf", Document, [](const QString& p) {
                        fin::FinanceModel m;
                        fin::InitializeFinanceDefaults(m);
                        const fin::FinanceFileResult r = fin::readFinanceProject(m, p);
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({"finance defaults", "finance_defaults", "cvnfi.ini", Document, [](const QString& p) {
                        fin::FinanceModel m;
                        fin::InitializeFinanceDefaults(m);
                        const fin::FinanceFileResult r = fin::readFinanceDefaults(m, p);
                        return Outcome{r.ok, r.message};
                    }});
    rows.push_back({"piping builder file", "builder_file", "System.qpb", Document, [](const QString& p) {
                        return caught([&] { (void)psb::readBuilderFile(p, psb::BuilderModel()); });
                    }});
    rows.push_back({"grid file", "grid_file", "Field.txt", Document, [](const QString& p) {
                        return caught([&] { (void)readGridFile(p, QFileInfo(p).fileName()); });
                    }});
    rows.push_back(
        {"grid file of the pattern page", "grid_file", "Pattern.txt", Document, [](const QString& p) {
             const GridReadResult r = readGridFile(p);
             return Outcome{r.ok(), r.detail};
         }});
    rows.push_back({"heat pump list", "pump_list", "PumpList.cvn", Document, [](const QString& p) {
                        const PumpListFileContents c = ParsePumpListFile(p);
                        return Outcome{c.error.number == 0, c.error.messageText};
                    }});
    rows.push_back({"heat pump series", "pump_series", "Series.hpd", Document, [](const QString& p) {
                        const PumpSeriesFileContents c = ParsePumpSeriesFile(p);
                        return Outcome{c.error.number == 0, c.error.messageText};
                    }});
    for (const LoadsImportFormat& f : loadsImportFormats())
        if (f.fuzzTarget)
            rows.push_back({f.name, f.fuzzTarget, QString::fromLatin1(f.sample), Document,
                            [read = f.read](const QString& p) { return caught([&] { read(p); }); }});
    rows.push_back({"result data", "result_data", "monthly.txt", Series, [](const QString& p) {
                        const ResultDataRead r = readResultDataFile(p);
                        return Outcome{r.ok(), r.message};
                    }});
    rows.push_back(
        {"simulator output", "simulator_output", "Quendra-output.csv", Series, [](const QString& p) {
             const bh::QuendraReadOutcome r = bh::readQuendraOutput(p, 12);
             return Outcome{r.message.isEmpty(), r.message};
         }});
    rows.push_back(
        {"hourly results for the export", "aps_data", "APS_tempData.txt", Series, [](const QString& p) {
             app::ApsResults results;
             app::ApsReadResult read = app::ApsReadResult::Ok;
             const Outcome o = caught([&] { read = app::readAPSTempData(p, results); });
             return o.ok && read != app::ApsReadResult::Ok ? Outcome{false, QStringLiteral("unit line")} : o;
         }});
    return rows;
}

// Kinds of file the fuzz targets read that no row above reads, and why.
const std::map<QString, const char*> kNotInTheTable = {
    {"report_database", "an SQLite database the program writes for its reports; no user picks it"},
    {"simulator_input", "read by the console simulator, a program of its own without the helpers"},
    {"hourly_data", "a loads table (the loads table row) named by a zone file inside the hourly folder"},
    {"pump_catalogue", "the shipped catalogue as a whole: the heat pump list and series rows"},
    {"grid_builder_file", "a grid file (the grid file rows), read in the Grid Builder below"},
};

class EveryReader : public ::testing::Test {
protected:
    EnglishTexts texts;
    QTemporaryDir dir;
};

TEST_F(EveryReader, RefusesWhatIsNoFileOfItsKindNamingIt) {
    ASSERT_TRUE(texts.loaded) << "the English language library is not built";
    QStringList faults;
    for (const ReaderRow& row : readers(dir.path())) {
        const QString seed = seedOf(row.seed);
        ASSERT_FALSE(seed.isEmpty()) << row.kind;
        // Every bound lies far above the program's own file of its kind.
        EXPECT_GT(row.bound, 100 * QFileInfo(seed).size()) << row.kind;
        const QString path = row.fixedPath ? row.fixedPath() : dir.filePath(row.fileName);
        for (const PickCase& pick : kPicks) {
            place(pick.pick, path, seed, row.bound);
            Outcome o;
            bool openedPipe = false;
            const PeakMemory peak;
            if (pick.pick == Pick::Pipe) {
                PipeWatch watch(path);
                o = row.read(path);
                openedPipe = watch.stop();
            } else {
                o = row.read(path);
            }
            QString fault = openedPipe ? QStringLiteral("opened the pipe")
                                       : faultOf({o.message}, path, pick.pick, !o.ok, row.bound);
            if (fault.isEmpty()) fault = memoryFault(pick.pick, peak);
            if (o.ok && pick.pick == Pick::Cut) fault.clear();
            // A list of the user's own that is not there yet is no refusal.
            if (o.ok && row.fixedPath && (pick.pick == Pick::Missing || pick.pick == Pick::BrokenLink))
                fault.clear();
            if (!fault.isEmpty())
                faults << QStringLiteral("%1, %2: %3")
                              .arg(QString::fromLatin1(row.kind), QString::fromLatin1(pick.name), fault);
            unplace(path);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The most a reader may hold of a file within its bound, as a multiple of
// the file's size: every reader reads the file's lines through TextLines or
// LineReader, which hold its bytes and where every 16th line starts, a line
// decoded only when it is read. What a reader makes of the
// lines (a loads table's rows, a series' columns) comes on top of that; a
// reader of a series reads every row before it makes its columns.
constexpr double kHeldMultiple = 2.0;
// Readers that return a row for every line, and the most they may hold: a
// loads table's row is 40 bytes, beside each 24-byte line of the file.
const std::map<QString, double> kHeldWithRows = {{"loads table", 3.0}};

// Every reader handed a file of its kind with a long tail of short text
// lines (a file within its bound that a user's tool made, or the lines of
// another file pasted below): whether it is taken or refused, the peak of
// the process's memory while it is read rises by no more than a small
// multiple of the file.
// A build with the address sanitizer (the developer's check) pads every
// block and keeps freed ones in quarantine: what a reader holds is not what
// the process's peak shows there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPaddedAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPaddedAllocator = true;
#else
constexpr bool kPaddedAllocator = false;
#endif
#else
constexpr bool kPaddedAllocator = false;
#endif

// The shapes of the tail's lines: a row of two numbers, and the shortest
// rows a line-based format allows (one field; nothing, a line end alone),
// for which what is held a line weighs most against the file.
const struct TailShape {
    const char* name;
    QByteArray line;
    double most; // the multiple of the file a reader may hold, whatever it makes of the lines
} kTailShapes[] = {
    {"two-number rows", QByteArrayLiteral("0.123456789,1.23456789\r\n"), 0},
    {"one-field rows", QByteArrayLiteral("1\n"), 3.0},
    {"empty lines", QByteArrayLiteral("\n"), 3.0},
};

TEST_F(EveryReader, HoldsNoMoreThanASmallMultipleOfAFileWithinItsBound) {
    if (kPaddedAllocator) GTEST_SKIP() << "the address sanitizer's allocator pads and keeps what is freed";
    QStringList faults;
    const std::vector<ReaderRow> rows = readers(dir.path());
    for (const TailShape& shape : kTailShapes) {
        const QByteArray& line = shape.line;
        for (const ReaderRow& row : rows) {
            const QString path = row.fixedPath ? row.fixedPath() : dir.filePath(row.fileName);
            QDir().mkpath(QFileInfo(path).absolutePath());
            const qint64 size = std::min<qint64>(row.bound / 2, 16 * fileBound::kMiB);
            {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
                QByteArray tail = bytesOf(seedOf(row.seed));
                const qint64 lines = (size - tail.size()) / line.size();
                tail.reserve(size);
                for (qint64 i = 0; i < lines; ++i)
                    tail += line;
                f.write(tail);
            }
            const qint64 written = QFileInfo(path).size();
            const PeakMemory peak;
            (void)row.read(path);
            const qint64 grown = peak.grownKiB();
            unplace(path);
            if (grown < 0) GTEST_SKIP() << "the peak memory cannot be set back here";
            const double multiple = double(grown) * 1024 / double(written);
            const auto withRows = kHeldWithRows.find(QLatin1String(row.kind));
            const double most = shape.most > 0
                                    ? shape.most
                                    : (withRows != kHeldWithRows.end() ? withRows->second : kHeldMultiple);
            if (multiple > most)
                faults << QStringLiteral("%1, %2: %3 for a file of %4 (%5 times)")
                              .arg(QString::fromLatin1(row.kind), QString::fromLatin1(shape.name),
                                   sizeWords(grown * 1024), sizeWords(written))
                              .arg(multiple, 0, 'f', 1);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    for (const auto& held : kHeldWithRows) {
        const auto& kind = held.first;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [&](const ReaderRow& r) { return kind == QLatin1String(r.kind); }))
            << kind.toStdString() << " names no reader";
    }
}

TEST_F(EveryReader, EveryFuzzedKindIsARowOrSaysWhyNot) {
    QSet<QString> inTable;
    for (const ReaderRow& row : readers(dir.path()))
        inTable.insert(QString::fromLatin1(row.seed));
    QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/targets"), {QStringLiteral("*.cpp")},
                    QDir::Files);
    int targets = 0;
    while (it.hasNext()) {
        const QString target = QFileInfo(it.next()).completeBaseName();
        ++targets;
        EXPECT_TRUE(inTable.contains(target) || kNotInTheTable.count(target))
            << target.toStdString() << " is read by no row of the table and not said why";
    }
    EXPECT_GT(targets, 20);
}

// Sources that open a file for reading without the one helper, and why.
const std::map<QString, const char*> kOwnReads = {
    {"common/core/FileAccess.cpp", "the helper itself"},
    {"app/ui/MenuImage.cpp", "the program's own icons, shipped with it"},
    {"app/core/SystemInformation.cpp", "the system's own description files"},
    {"app/core/ExportFiles.cpp", "copies of files the program wrote moments before"},
    {"reports/core/ReportDocument.cpp", "counts the pages of a PDF the program wrote"},
    {"conductivity/core/TestRigDataFile.cpp",
     "the checksum of a logger file already read through the helper"},
    {"loads/core/ZoneFile.cpp", "copies an hourly loads file already read, only when it is a regular file"},
    {"common/core/SavedFile.cpp",
     "compares what a window would write with the regular file of the same size that it names"},
    {"common/core/FileClaim.cpp",
     "reads the few bytes of a claim file beside a file, and the name of the program a process runs"},
};

TEST(EveryReaderOpensThroughTheHelper, NoSourceOpensAFileToReadItOtherwise) {
    const QDir root(QStringLiteral(CORVANE_SOURCE_DIR));
    const QRegularExpression opensToRead(
        QStringLiteral("QIODevice::ReadOnly|QFile::ReadOnly|\\bfopen\\s*\\(|std::ifstream|O_RDONLY"));
    QStringList found;
    int scanned = 0;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = root.relativeFilePath(it.next());
        // The program's windows and cores; not its tests, benchmarks, build tools or simulators.
        if (!rel.contains(QLatin1String("/core/")) && !rel.contains(QLatin1String("/ui/"))) continue;
        if (rel.startsWith(QLatin1String("build")) || rel.startsWith(QLatin1String("coaxsim/")) ||
            rel.startsWith(QLatin1String("resources/")))
            continue;
        ++scanned;
        const QString text = QString::fromUtf8(bytesOf(root.filePath(rel)));
        if (opensToRead.match(text).hasMatch() && !kOwnReads.count(rel)) found << rel;
    }
    EXPECT_GT(scanned, 200);
    EXPECT_TRUE(found.isEmpty()) << "open files to read them without readFileBytes or readTextLines:\n  "
                                 << found.join(QStringLiteral("\n  ")).toStdString();
}

// No source of the program reads a file as a list of its lines (a string
// and a list entry a line, five times the file and more): readers read
// through TextLines or LineReader, which decode a line only when it is read.
TEST(EveryReaderOpensThroughTheHelper, NoSourceReadsAFileAsAListOfItsLines) {
    const QDir root(QStringLiteral(CORVANE_SOURCE_DIR));
    const QRegularExpression readsAsList(QStringLiteral("\\breadTextLines\\s*\\("));
    QStringList found;
    int scanned = 0;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = root.relativeFilePath(it.next());
        // The program's windows and cores; not its tests, benchmarks or build tools.
        if (!rel.contains(QLatin1String("/core/")) && !rel.contains(QLatin1String("/ui/"))) continue;
        if (rel.startsWith(QLatin1String("build")) || rel.startsWith(QLatin1String("common/core/TextFile.")))
            continue;
        ++scanned;
        if (readsAsList.match(QString::fromUtf8(bytesOf(root.filePath(rel)))).hasMatch()) found << rel;
    }
    EXPECT_GT(scanned, 200);
    EXPECT_TRUE(found.isEmpty()) << "read a file as a list of its lines (readTextLines):\n  "
                                 << found.join(QStringLiteral("\n  ")).toStdString();
}

// ---- The windows' open commands --------------------------------------------------------------

std::unique_ptr<Corvane> startMainWindow() {
    auto main = std::make_unique<Corvane>();
    main->setWindowManager(createWindowManager(*main));
    Corvane::StartupOptions options;
    options.openResourceLibrary = [] {
        unloadResourceLibrary();
        return loadResourceLibraryFile(QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") +
                                       resourceLibraryName(1033) + QStringLiteral(".so"));
    };
    main->Form_Load(options);
    main->show();
    return main;
}

template <class W> W* opened(Corvane& main, const char* menuItem) {
    main.menuItem(QString::fromLatin1(menuItem))->trigger();
    QApplication::processEvents();
    return dynamic_cast<W*>(main.ActiveForm());
}

QString inDocuments(const QString& rel) {
    return QDir::cleanPath(documentsPath() + QLatin1Char('/') + rel);
}

struct OpenCommand {
    const char* window;
    const char* seed;
    // Where the file is put (the command's own folder where it asks for one).
    std::function<QString()> path;
    // Opens the window in the main window and presses its open command.
    std::function<void(Corvane& main)> press;
    qint64 bound = fileBound::Document; // the largest file its reader takes
    // No file there is the normal state (a defaults file not written yet): nothing is said of it.
    bool nothingThereIsNormal = false;
};

// The borehole design "linked/Linked.cvn", linked to the zone file
// "Linked.zon" beside it.
QString linkedDesign() {
    const QString path = inDocuments("linked/Linked.cvn");
    QDir().mkpath(QFileInfo(path).absolutePath());
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, documentsPath());
    d.workingZoneFile = QStringLiteral("Linked.zon");
    d.workingZoneDirectory = QFileInfo(path).absolutePath();
    d.workingFileCheck = true;
    d.linkType = QStringLiteral("frmAvgBlock");
    EXPECT_TRUE(writeBoreholeDesignFile(path, d).ok);
    return path;
}

// "zones/Hourly.zon": one zone whose hourly loads are the file "H.csv" of the hourly data folder.
QString zoneFileWithHourlyLoads() {
    const QString path = inDocuments("zones/Hourly.zon");
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::vector<std::shared_ptr<Zone>> zones{std::make_shared<Zone>()};
    zones[0]->setPump(std::make_shared<MiniPump>());
    QString error;
    EXPECT_TRUE(writeZoneFile(
        path, zoneFileLines(zones, ZoneFileConditions(), false, QStringLiteral("H.csv")), &error))
        << error.toStdString();
    return path;
}

// A menu item pressed, the window it opens left in front.
void pressItem(Corvane& main, const char* item) {
    main.menuItem(QString::fromLatin1(item))->trigger();
    QApplication::processEvents();
}

std::vector<OpenCommand> openCommands() {
    std::vector<OpenCommand> c;
    for (const char* seed : {"design_file", "horizontal_design_file", "surfacewater_design_file"})
        c.push_back({"main window, File > Open", seed, [] { return inDocuments("work files/Bad.cvn"); },
                     [](Corvane& main) { main.menuItem(QStringLiteral("mnuFileOpen"))->trigger(); }});
    c.push_back({"piping builder, Open", "builder_file", [] { return inDocuments("Piping/Builder/Bad.qpb"); },
                 [](Corvane& main) {
                     auto* w = opened<frmPipingSystemBuilder>(main, "mnuPipingSystemBuilder");
                     ASSERT_NE(w, nullptr);
                     w->PIOpenCommand_Click();
                 }});
    c.push_back({"piping, Open", "piping_file", [] { return inDocuments("Piping/Bad.qfd"); },
                 [](Corvane& main) {
                     auto* w = opened<piping::frmPiping>(main, "mnuPiping");
                     ASSERT_NE(w, nullptr);
                     w->PIOpenCommand_Click();
                 }});
    c.push_back({"finance, Open", "finance_project", [] { return inDocuments("Finance/Bad.cvf"); },
                 [](Corvane& main) {
                     auto* w = opened<fin::frmFinance>(main, "mnuFinance");
                     ASSERT_NE(w, nullptr);
                     w->FIOpenCommand_Click();
                 }});
    c.push_back({"Grid Builder, Open", "grid_file",
                 [] { return QDir(gridFilesFolder(true)).filePath("Bad.txt"); },
                 [](Corvane& main) {
                     auto* w = opened<tools::frmGridBuilder>(main, "mnuGridBuilder");
                     ASSERT_NE(w, nullptr);
                     w->cmdOpenFile_Click();
                 }});
    c.push_back({"borehole pattern page, grid file", "grid_file",
                 [] { return QDir(gridFilesFolder(true)).filePath("Bad.txt"); },
                 [](Corvane& main) {
                     auto* w = opened<frmBHDesign>(main, "NewBorehole");
                     ASSERT_NE(w, nullptr);
                     auto* page = w->findChild<BHPatternPage*>();
                     ASSERT_NE(page, nullptr);
                     page->PAGridBrowseCommand_Click(0);
                 }});
    c.push_back({"conductivity, Open", "conductivity_project",
                 [] { return inDocuments("Thermal Conductivity/Bad.qtc"); },
                 [](Corvane& main) {
                     auto* w = opened<frmConductivity>(main, "mnuThermalConductivity");
                     ASSERT_NE(w, nullptr);
                     w->TCOpenCommand_Click();
                 }});
    c.push_back({"loads import window, Import", "trane_loads", [] { return inDocuments("loads/Bad.gt1"); },
                 [](Corvane& main) {
                     auto* w = opened<frmImport1>(main, "mnuMonthlyLoadsImport");
                     ASSERT_NE(w, nullptr);
                     w->ReadImportFile();
                 }});
    c.push_back({"results graph, Import", "result_data", [] { return inDocuments("Monthly Data/Bad.txt"); },
                 [](Corvane& main) {
                     auto* w = opened<frmEcGraph2D>(main, "mnuGraphData");
                     ASSERT_NE(w, nullptr);
                     w->Import_Selected(0);
                 },
                 fileBound::Series});
    for (const char* item : {"mnuAvgBlock", "mnuZoneManage"}) {
        c.push_back({item, "zone_file", [] { return inDocuments("zones/Bad.zon"); },
                     [item](Corvane& main) {
                         main.menuItem(QString::fromLatin1(item))->trigger();
                         QApplication::processEvents();
                         auto* w = dynamic_cast<LoadsWindow*>(main.ActiveForm());
                         ASSERT_NE(w, nullptr);
                         (void)OpenZoneFile(w->zoneFiles());
                     }});
    }
    for (const LoadsImportFormat& f : loadsImportFormats())
        if (f.fuzzTarget)
            c.push_back({"average block, Import", f.fuzzTarget,
                         [name = QFileInfo(QString::fromLatin1(f.sample)).suffix()] {
                             return inDocuments(QStringLiteral("loads/Bad.") + name);
                         },
                         [](Corvane& main) {
                             main.menuItem(QStringLiteral("mnuAvgBlock"))->trigger();
                             QApplication::processEvents();
                             auto* w = dynamic_cast<LoadsWindow*>(main.ActiveForm());
                             ASSERT_NE(w, nullptr);
                             AddNewZone(w->zoneList()); // the import writes into a zone
                             LoadsPaneControls& p = w->loadsPane();
                             ImportLoadsFile({w->loadsWidget(), &w->loadsData(), w->isZoneManager(),
                                              p.LOZoneList, p.cbxHourlyData, p.txtImport1, p.LOPrintCommand});
                         }});
    // The files windows read before they can start, or as they start: the
    // heat pump catalogue (without it a loads window cannot open, and says
    // why), the series files, a zone's hourly loads, the zone file a design
    // is linked to, the defaults of each kind and the designer's details.
    for (const char* item : {"mnuAvgBlock", "mnuZoneManage"})
        c.push_back({item, "pump_list", [] { return PumpListFilePath(); },
                     [item](Corvane& main) { pressItem(main, item); }});
    c.push_back({"mnuAvgBlock, its first series", "pump_series",
                 [] { return PumpSeriesFilePath(QStringLiteral("NorvaleNV")); },
                 [](Corvane& main) { pressItem(main, "mnuAvgBlock"); }});
    c.push_back({"heat pump editor, a series", "pump_series",
                 [] { return PumpSeriesFilePath(QStringLiteral("NorvaleNV")); },
                 [](Corvane& main) {
                     pressItem(main, "EditAdd");
                     QWidget* editor = main.ActiveForm();
                     ASSERT_NE(editor, nullptr);
                     for (const auto& [combo, text] : {std::pair{"MfgCombo", " Norvale Thermal"},
                                                       std::pair{"SeriesCombo", " NV Console"}}) {
                         auto* box = editor->findChild<QComboBox*>(QLatin1String(combo));
                         ASSERT_NE(box, nullptr);
                         const int i = box->findText(QLatin1String(text));
                         ASSERT_GE(i, 0) << text;
                         box->setCurrentIndex(i);
                         emit box->activated(i);
                     }
                 }});
    c.push_back({"mnuAvgBlock, a zone's hourly loads", "hourly_data",
                 [] { return hourlyDataFolder() + QStringLiteral("H.csv"); },
                 [](Corvane& main) {
                     const QString zones = zoneFileWithHourlyLoads();
                     pressItem(main, "mnuAvgBlock");
                     auto* w = dynamic_cast<LoadsWindow*>(main.ActiveForm());
                     ASSERT_NE(w, nullptr);
                     setFileDialogAnswerer([zones](const FileDialogCall&) { return zones; });
                     (void)OpenZoneFile(w->zoneFiles());
                 }});
    c.push_back({"File > Open, the zone file the design is linked to", "zone_file",
                 [] { return inDocuments("linked/Linked.zon"); },
                 [](Corvane& main) {
                     main.LoadDesignerFile(linkedDesign());
                     QApplication::processEvents();
                 }});
    for (const auto& [item, seed, name] :
         {std::tuple{"NewBorehole", "settings_file", "cvnbh.ini"},
          std::tuple{"NewHorizontal", "horizontal_settings_file", "cvnhz.ini"},
          std::tuple{"NewSurfaceWater", "surfacewater_settings_file", "cvnsw.ini"}})
        c.push_back({item, seed, [name = name] { return inDocuments(name); },
                     [item = item](Corvane& main) { pressItem(main, item); }, fileBound::Settings, true});
    c.push_back({"mnuFinance, its defaults", "finance_defaults", [] { return inDocuments("cvnfi.ini"); },
                 [](Corvane& main) { pressItem(main, "mnuFinance"); }, fileBound::Document, true});
    c.push_back({"start-up, the designer's details", "designer_file",
                 [] { return inDocuments("cvndes.ini"); }, [](Corvane& main) { main.LoadDesignerDetails(); },
                 fileBound::Settings, true});
    return c;
}

class EveryOpenCommand : public ::testing::Test {
protected:
    void SetUp() override {
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return (call.style & 7) == vbYesNoCancel || (call.style & 7) == vbYesNo ? int(vbNo) : int(vbOK);
        });
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
    }
    QStringList messages;
};

TEST_F(EveryOpenCommand, RefusesWhatIsNoFileOfItsKindNamingIt) {
    if (!QFileInfo::exists(QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") + resourceLibraryName(1033) +
                           QStringLiteral(".so")))
        GTEST_SKIP() << "the English library is not built";
    QStringList faults;
    for (const OpenCommand& command : openCommands()) {
        for (const PickCase& pick : kPicks) {
            if (command.nothingThereIsNormal && pick.pick == Pick::Missing) continue;
            std::unique_ptr<Corvane> main = startMainWindow();
            const QString path = command.path();
            // A file of the program's own there (the catalogue) is put back after.
            const bool kept = QFileInfo(path).isFile();
            const QByteArray keptBytes = kept ? bytesOf(path) : QByteArray();
            place(pick.pick, path, seedOf(command.seed), command.bound);
            setFileDialogAnswerer([path](const FileDialogCall&) { return path; });
            messages.clear();
            QString memory;
            {
                std::unique_ptr<PipeWatch> watch;
                if (pick.pick == Pick::Pipe) watch = std::make_unique<PipeWatch>(path);
                const PeakMemory peak;
                command.press(*main);
                QApplication::processEvents();
                memory = memoryFault(pick.pick, peak);
                if (watch && watch->stop())
                    faults << QStringLiteral("%1 (%2), %3: opened the pipe")
                                  .arg(QString::fromLatin1(command.window), QString::fromLatin1(command.seed),
                                       QString::fromLatin1(pick.name));
            }
            setFileDialogAnswerer(nullptr);
            // A cut file may still read (an older version wrote it that short); any message names it.
            const bool refused = pick.pick != Pick::Cut || !messages.isEmpty();
            QString fault = faultOf(messages, path, pick.pick, refused, command.bound);
            if (fault.isEmpty()) fault = memory;
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 (%2), %3: %4")
                              .arg(QString::fromLatin1(command.window), QString::fromLatin1(command.seed),
                                   QString::fromLatin1(pick.name), fault);
            main->close();
            main.reset();
            QApplication::processEvents();
            unplace(path);
            if (kept) {
                QFile back(path);
                if (back.open(QIODevice::WriteOnly)) back.write(keptBytes);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
} // namespace cvn::test
