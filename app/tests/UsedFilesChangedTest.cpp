// A file a design rests on but does not save as its own (its loads window's
// zone and hourly loads files, the zone file of the zones it keeps itself, a
// borehole design's grid file), written by another program while the design
// is open, over every kind: the files are those the design says it uses
// (UsesFiles), and each is told once at the next Calculate or Save, naming
// it, with the choice to keep what the design holds or to take the file's.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include "app/ui/OpenWindowFiles.h"
#include "borehole/core/GridFiles.h"
#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "loads/core/ZoneFile.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>
#include <functional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

using UsedFilesChanged = DesignKinds;

QString changedAtRun(const QString& path) {
    return QStringLiteral(
               "The file \"%1\" that this window uses was changed on the disk since it was read here.")
        .arg(QDir::toNativeSeparators(path));
}
QString goneAtRun(const QString& path) {
    return QStringLiteral("The file \"%1\" that this window uses is no longer there: it was deleted or moved "
                          "since it was read here. Nothing was run.")
        .arg(QDir::toNativeSeparators(path));
}
// Every question about the file, at a save or a run, whether it is the
// design's to ask (a file it uses) or its loads window's (the zone file it saves).
bool asksAbout(const QString& question, const QString& path) {
    return question.startsWith(QStringLiteral("The file \"%1\"").arg(QDir::toNativeSeparators(path))) &&
           (question.contains(QLatin1String(" was changed on the disk since ")) ||
            question.contains(QLatin1String(" is no longer there: ")));
}

// A write by another program, at a time of change of its own.
void writeAsAnotherProgram(const QString& path, const QByteArray& bytes, int minutes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime(QDate(2025, 6, 1), QTime(9, minutes)), QFileDevice::FileModificationTime));
}

// A grid file of `bores` bores on a 20 ft pitch, five to a row.
QByteArray gridOf(int bores) {
    QStringList lines{QStringLiteral("English")};
    for (int i = 0; i < bores; ++i)
        lines << QStringLiteral("%1,%2").arg((i % 5) * 20).arg((i / 5) * 20);
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// How another program changes each kind of file a design uses (into other
// content its reader takes), and what the design holds of it.
struct UsedKind {
    const char* suffix;
    QByteArray (*other)(const QString& path);
    double (*held)(QWidget* design, QWidget* loads);
    // What a run worked out that rests on the file (none: not looked at).
    double (*worked)(QWidget* design) = nullptr;
};
// The first zone's heat pump a unit more.
QByteArray otherZones(const QString& path) {
    ZoneFileContent c = readZoneFile(path, QStringLiteral("Zone"), QString());
    c.zones[0]->pump()->number += 1;
    const QString hourly = c.hourlyDataFile.isEmpty() ? noHourlyFileText() : c.hourlyDataFile;
    return (zoneFileLines(c.zones, c.conditions, false, hourly).join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\n"))
        .toUtf8();
}
// The year's peak hour of cooling 30 kBtu/h higher (or, so changed, back).
QByteArray otherHours(const QString& path) {
    QByteArray bytes = DesignWindows::bytes(path);
    if (const qsizetype at = bytes.indexOf("\n120,"); at >= 0) return bytes.replace(at, 5, "\n150,");
    if (const qsizetype at = bytes.indexOf("\n150,"); at >= 0) return bytes.replace(at, 5, "\n120,");
    return bytes;
}
// Half its bores.
QByteArray otherGrid(const QString& path) {
    return gridOf(int(readGridFile(path).points.size()) / 2);
}
double firstZoneOf(QWidget* window, const std::function<double(const Zone&)>& of) {
    const std::shared_ptr<Zone> z = DesignWindows::firstZone(window);
    return z ? of(*z) : -1;
}
const UsedKind kUsedKinds[] = {
    // The units its loads window (or, keeping them itself, the design) holds.
    {".zon", otherZones,
     [](QWidget* design, QWidget* loads) {
         return firstZoneOf(loads ? loads : design,
                            [](const Zone& z) { return z.pump() ? double(z.pump()->number) : -1.0; });
     }},
    {".csv", otherHours,
     [](QWidget* design, QWidget* loads) {
         return firstZoneOf(loads ? loads : design, [](const Zone& z) {
             double most = 0;
             for (int h = 0; z.hourlyLoadsSized() && h <= z.hourlyLoadsUBound(); ++h)
                 most = std::max(most, z.hourlyLoads(h, 0));
             return most;
         });
     }},
    {".txt", otherGrid,
     [](QWidget* design, QWidget*) {
         auto* bh = dynamic_cast<frmBHDesign*>(design);
         return bh ? double(bh->designValues().numberOfBoreholes) : -1;
     },
     // The field's length, its g-function worked out on those bores.
     [](QWidget* design) {
         auto* bh = dynamic_cast<frmBHDesign*>(design);
         return bh ? bh->designValues().totalLength[0] : -1;
     }},
};

} // namespace

// Each file the design says it uses, changed by another program: Calculate
// asks once naming it. No takes the file's (the design runs on it), and the
// next run asks nothing; Yes keeps what the design holds (it runs on that);
// Cancel runs nothing and the next run asks again; a Save asks about a file
// changed since; a file deleted is refused naming it, and nothing runs.
// What was walked: the suffix of each file, in the design's order.
static QStringList walkUsedFiles(UsedFilesChanged& t, QWidget* window, QWidget* loads) {
    QStringList walked;
    const auto* uses = dynamic_cast<const UsesFiles*>(window);
    if (!uses) {
        ADD_FAILURE() << "the design says nothing of the files it uses";
        return walked;
    }
    int answer = vbNo;
    QString file;
    // The fixture's answers, but for the questions about the file walked.
    setMsgBoxAnswerer([&t, &answer, &file](const MsgBoxCall& c) {
        t.messages << c.text;
        if ((c.style & 7) == vbOKOnly) return int(vbOK);
        t.questions << c.text;
        if (asksAbout(c.text, file)) return answer;
        return t.answers.isEmpty() ? int(vbNo) : t.answers.takeFirst();
    });
    int minutes = 0;
    // The files it uses, asked again after each (a zone file taken names
    // the hourly loads file its loads come from now).
    QStringList done;
    const auto next = [&] {
        for (const QString& f : uses->usedFiles())
            if (!done.contains(f)) return f;
        return QString();
    };
    for (QString f = next(); !f.isEmpty(); f = next()) {
        SCOPED_TRACE(f.toStdString());
        done << f;
        file = f;
        const auto kind = std::find_if(std::begin(kUsedKinds), std::end(kUsedKinds), [&](const UsedKind& k) {
            return f.endsWith(QLatin1String(k.suffix));
        });
        if (kind == std::end(kUsedKinds)) {
            ADD_FAILURE() << "a kind of file the design uses that the walk cannot change";
            continue;
        }
        walked << QLatin1String(kind->suffix);
        const QByteArray original = DesignWindows::bytes(f);
        const double before = kind->held(window, loads);
        const QByteArray changed = kind->other(f);
        EXPECT_NE(changed, original);
        const auto run = [&](int given) {
            answer = given;
            t.questions.clear();
            t.messages.clear();
            t.kind().markStale(window);
            t.calculate(window);
            return t.D(window)->resultsState() == ResultsState::Current;
        };
        const auto asked = [&] {
            return std::count_if(t.questions.begin(), t.questions.end(),
                                 [&](const QString& q) { return q.startsWith(changedAtRun(f)); });
        };
        // No: the file's taken, and run on.
        writeAsAnotherProgram(f, changed, ++minutes);
        EXPECT_TRUE(run(vbNo)) << t.messages.join('|').toStdString();
        EXPECT_EQ(asked(), 1) << t.questions.join('|').toStdString();
        const double taken = kind->held(window, loads);
        EXPECT_NE(taken, before) << "the file's was not taken";
        const double workedOnTaken = kind->worked ? kind->worked(window) : 0;
        EXPECT_TRUE(run(vbNo));
        EXPECT_EQ(asked(), 0) << "told twice: " << t.questions.join('|').toStdString();
        // Yes: what the design holds stays, and is run on.
        writeAsAnotherProgram(f, original, ++minutes);
        EXPECT_TRUE(run(vbYes));
        EXPECT_EQ(asked(), 1) << t.questions.join('|').toStdString();
        EXPECT_EQ(kind->held(window, loads), taken);
        // The same inputs work out the same, whatever the file holds now.
        if (kind->worked) EXPECT_EQ(kind->worked(window), workedOnTaken) << "the run read the file again";
        EXPECT_TRUE(run(vbYes));
        EXPECT_EQ(asked(), 0) << "told twice: " << t.questions.join('|').toStdString();
        // Cancel: nothing runs, and the next run asks again.
        writeAsAnotherProgram(f, changed, ++minutes);
        EXPECT_FALSE(run(vbCancel));
        EXPECT_EQ(asked(), 1);
        EXPECT_FALSE(run(vbCancel));
        EXPECT_EQ(asked(), 1) << "a cancelled question is asked again";
        // A save asks about it as well; Yes keeps what the design holds.
        answer = vbYes;
        t.questions.clear();
        t.activate(window);
        t.trigger("mnuFileSave");
        EXPECT_TRUE(std::any_of(t.questions.begin(), t.questions.end(), [&](const QString& q) {
            return asksAbout(q, f);
        })) << t.questions.join('|').toStdString();
        EXPECT_EQ(kind->held(window, loads), taken);
        // Zones the design keeps itself go, kept, into a file of their own.
        const std::vector<QString> still = uses->usedFiles();
        if (std::find(still.begin(), still.end(), f) == still.end()) continue;
        // Deleted: the run is refused naming it; put back as the design knew
        // it last (a touch), it runs without a word about it.
        const QByteArray known = DesignWindows::bytes(f);
        EXPECT_TRUE(QFile::remove(f));
        EXPECT_FALSE(run(vbNo));
        EXPECT_TRUE(t.messages.contains(goneAtRun(f))) << t.messages.join('|').toStdString();
        writeAsAnotherProgram(f, known, ++minutes);
        EXPECT_TRUE(run(vbNo)) << t.messages.join('|').toStdString();
        EXPECT_EQ(asked(), 0);
    }
    // The fixture's answers again (the ones above answer what is gone now).
    setMsgBoxAnswerer([&t](const MsgBoxCall& c) {
        t.messages << c.text;
        if ((c.style & 7) == vbOKOnly) return int(vbOK);
        t.questions << c.text;
        return t.answers.isEmpty() ? int(vbNo) : t.answers.takeFirst();
    });
    return walked;
}

// A design linked to an Average Block window whose loads came from an hourly
// loads file and are saved in its zone file (a borehole design on a grid file
// besides); then, for the kind that keeps its zones itself, the same design
// reopened on the zones it kept.
TEST_P(UsedFilesChanged, EveryFileADesignRestsOnChangedOutsideIsToldOnceNamingIt) {
    const QString docs = documentsFolder();
    const QString name = QStringLiteral("used ") + QLatin1String(kind().newItem);
    QWidget* block = blockWithHourlyLoads(*this);
    ASSERT_TRUE(L(block)->includesHourlyData());
    L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    zoneFile = docs + QLatin1Char('/') + name + QStringLiteral(".zon");
    click(block, "LOSaveCommand");
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(zoneFile));
    QWidget* design = newDesign();
    link(design);
    const bool borehole = dynamic_cast<frmBHDesign*>(design) != nullptr;
    if (borehole) {
        const QString grid = gridFilesFolder(true) + QStringLiteral("/used field.txt");
        writeAsAnotherProgram(grid, gridOf(20), 0);
        auto* check = design->findChild<QCheckBox*>(QStringLiteral("PAUseExternalFileCheck_0"));
        ASSERT_NE(check, nullptr);
        check->click();
        importFile = grid;
        design->findChild<QPushButton*>(QStringLiteral("PAGridBrowseCommand_0"))->click();
        QApplication::processEvents();
        ASSERT_EQ(dynamic_cast<frmBHDesign*>(design)->designValues().numberOfBoreholes, 20);
    }
    designFile = docs + QLatin1Char('/') + name + QStringLiteral(".cvn");
    saveDesignAs(design, designFile);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    QStringList expected{".zon", ".csv"};
    if (borehole) expected << ".txt";
    QStringList walked = walkUsedFiles(*this, design, block);
    walked.removeDuplicates(); // a zone file taken may name another hourly loads file
    std::sort(walked.begin(), walked.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(walked, expected);
    if (!borehole) return;

    // Its loads window closed (No to its loads: the design keeps them), saved
    // and reopened on the zones it keeps: their zone file, the hourly loads
    // file it names and the grid file.
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (sub->widget() != design) sub->close();
    QApplication::processEvents();
    ASSERT_TRUE(D(design)->linkType().isEmpty());
    saveDesignAs(design, designFile);
    closeAll();
    QWidget* kept = openDesignFile(designFile);
    ASSERT_NE(D(kept), nullptr);
    ASSERT_GT(D(kept)->zoneNumber(), 0);
    walked = walkUsedFiles(*this, kept, nullptr);
    walked.removeDuplicates();
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, expected);
}

// A linked design uses its loads window's zone file through the link: the
// loads window's own write of it is no write over the design's file, while
// any other window's write of it is refused (the loads window holds it, and
// the design uses it).
TEST_P(UsedFilesChanged, ALinkedDesignSharesTheZoneFileOfItsLoadsWindow) {
    auto [design, block] = designLinkedToSavedZones(QStringLiteral("shared %1").arg(kind().newItem));
    const auto uses = dynamic_cast<const UsesFiles*>(design)->usedFiles();
    ASSERT_TRUE(std::any_of(uses.begin(), uses.end(),
                            [&](const QString& f) { return fileKey(f) == fileKey(zoneFile); }));
    EXPECT_FALSE(openWindowWithFile(zoneFile, block, true)) << "the loads window may write its own zone file";
    const std::optional<WindowWithFile> byDesign = openWindowWithFile(zoneFile, design, true);
    ASSERT_TRUE(byDesign);
    EXPECT_EQ(byDesign->window, block);
    const std::optional<WindowWithFile> byAnother = openWindowWithFile(zoneFile, nullptr, true);
    ASSERT_TRUE(byAnother);
    EXPECT_EQ(byAnother->window, block);
    closeAll();
}

INSTANTIATE_TEST_SUITE_P(Kinds, UsedFilesChanged, ::testing::ValuesIn(kDesignKindItems), kindName);

namespace {
using EveryWindowOfTheMenus = DesignWindows;
} // namespace

// Every window the main menu opens that runs on files it reads (UsesFiles)
// is a design of a kind the walk above walks, and every design window is
// one: a window added with files it uses and no walk of them fails here.
TEST_F(EveryWindowOfTheMenus, ThatUsesFilesIsWalked) {
    QStringList kinds;
    for (const DesignKindItem& k : kDesignKindItems)
        kinds << QLatin1String(k.windowName);
    int designs = 0;
    for (const char* item : kMenuWindows) {
        SCOPED_TRACE(item);
        trigger(item);
        QWidget* window = w->ActiveForm();
        if (!window) continue;
        const bool uses = dynamic_cast<const UsesFiles*>(window) != nullptr;
        if (DesignModule* d = D(window)) {
            ++designs;
            EXPECT_TRUE(uses) << "a design that says nothing of the files it uses";
            EXPECT_TRUE(kinds.contains(d->name()))
                << d->name().toStdString() << ": a kind the walk does not walk";
        } else {
            EXPECT_FALSE(uses) << window->metaObject()->className() << " uses files no walk changes";
        }
        closeAll();
    }
    EXPECT_GE(designs, 4);
}

namespace {
using ZoneFileMadeAFolder = DesignKinds;
} // namespace

// The zone file of a design's loads window made a folder by another program:
// the next Calculate tells it once, naming it and what it became. No keeps
// the loads in the window unsaved, and no Calculate or Save asks about them
// again nor tries to write them there (the window's close still asks, for
// it would lose them); Yes saves them under another name the user gives.
TEST_P(ZoneFileMadeAFolder, IsToldOnceAndTheLoadsAreKept) {
    const QString docs = documentsFolder();
    for (const int answer : {int(vbNo), int(vbYes)}) {
        SCOPED_TRACE(answer == vbNo ? "No: kept unsaved" : "Yes: saved under another name");
        QWidget* block = blockWithLoads();
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        zoneFile = docs + QStringLiteral("/Block.zon");
        click(block, "LOSaveCommand");
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(zoneFile));
        QWidget* design = newDesign();
        link(design);
        designFile = docs + QStringLiteral("/made a folder.cvn");
        saveDesignAs(design, designFile);
        const double july = DesignWindows::july(block);
        ASSERT_TRUE(QFile::remove(zoneFile));
        ASSERT_TRUE(QDir().mkpath(zoneFile));
        const QString told =
            QStringLiteral("The zone file \"%1\" is now a folder").arg(QDir::toNativeSeparators(zoneFile));
        const QString other = docs + QStringLiteral("/Block again.zon");
        zoneFile = other; // what the save dialog answers
        setMsgBoxAnswerer([&](const MsgBoxCall& c) {
            messages << c.text;
            if ((c.style & 7) == vbOKOnly) return int(vbOK);
            questions << c.text;
            if (c.text.startsWith(told)) return answer;
            if (!answers.isEmpty()) return answers.takeFirst();
            return (c.style & 7) == vbOKCancel ? int(vbOK) : int(vbNo);
        });
        const auto toldTimes = [&] {
            return std::count_if(messages.begin(), messages.end(),
                                 [&](const QString& m) { return m.startsWith(told); });
        };
        messages.clear();
        questions.clear();
        for (int again = 0; again < 2; ++again) {
            kind().markStale(design);
            calculate(design);
            EXPECT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
            activate(design);
            trigger("mnuFileSave");
        }
        EXPECT_EQ(toldTimes(), 1) << messages.join('|').toStdString();
        EXPECT_EQ(questions.size(), 1) << questions.join('|').toStdString();
        for (const QString& m : messages)
            for (const char* never :
                 {"could not be written", "Project file not saved.", "refers to a directory"})
                EXPECT_FALSE(m.contains(QLatin1String(never))) << m.toStdString();
        EXPECT_EQ(DesignWindows::july(block), july) << "the loads were lost";
        EXPECT_TRUE(QFileInfo(docs + QStringLiteral("/Block.zon")).isDir()) << "the folder was touched";
        if (answer == vbNo) {
            EXPECT_TRUE(L(block)->holdsUnsavedZones());
            EXPECT_FALSE(QFile::exists(other));
            // Its close would lose them: asked, and Cancel keeps the window.
            questions.clear();
            answers = {int(vbCancel)};
            EXPECT_FALSE(closeWindow(block));
            EXPECT_EQ(questions.size(), 1);
            EXPECT_TRUE(questions.value(0).startsWith(QLatin1String("Save Block.zon before closing?")))
                << questions.join('|').toStdString();
        } else {
            EXPECT_FALSE(L(block)->holdsUnsavedZones());
            EXPECT_EQ(L(block)->workingZoneFile(), QFileInfo(other).fileName());
            EXPECT_EQ(readZoneFile(other, QStringLiteral("Zone"), QString()).zones.size(), 1u);
        }
        answers.clear();
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            if ((c.style & 7) == vbOKOnly) return int(vbOK);
            return int(vbNo);
        });
        closeAll();
        QDir(docs + QStringLiteral("/Block.zon")).removeRecursively();
        QFile::remove(other);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZoneFileMadeAFolder, ::testing::ValuesIn(kDesignKindItems), kindName);
