// A file changed on the disk since a window read or wrote it: found by its
// bytes (a touch is no change), told once naming it, with the choice to keep
// what the window holds or to take what the file holds, in words that fit
// the smallest screen in every language.

#include "common/ui/ChangedFile.h"
#include "common/core/KnownFiles.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Sets the file's time of change `seconds` after the year 2025 began: a
// write by another program, whatever the clock's grain.
void stamp(const QString& path, int seconds) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2025, 1, 1), QTime(0, 0)).addSecs(seconds),
                              QFileDevice::FileModificationTime));
}

} // namespace

TEST(KnownFiles, AFileIsChangedWhenItsBytesAreOtherAndGoneWhenNothingIsThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("House.cvn"));
    put(path, "Version 10\r\n20\r\n");
    stamp(path, 0);
    KnownFiles known;
    EXPECT_EQ(known.changeOf(path), FileChange::None) << "a file never read is no change";
    known.note(path);
    EXPECT_TRUE(known.knows(path));
    EXPECT_EQ(known.changeOf(path), FileChange::None);
    // Touched: the same bytes at another time.
    stamp(path, 60);
    EXPECT_EQ(known.changeOf(path), FileChange::None);
    // Other bytes of the same size, and of another size.
    put(path, "Version 10\r\n10\r\n");
    stamp(path, 120);
    EXPECT_EQ(known.changeOf(path), FileChange::Changed);
    EXPECT_EQ(known.changeOf(path), FileChange::Changed) << "a change stays until the window takes note";
    known.note(path);
    EXPECT_EQ(known.changeOf(path), FileChange::None);
    put(path, "Version 10\r\n100\r\n");
    EXPECT_EQ(known.changeOf(path), FileChange::Changed);
    // Removed, and a folder in its place.
    known.note(path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(known.changeOf(path), FileChange::Gone);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("House.cvn")));
    EXPECT_EQ(known.changeOf(path), FileChange::Folder);
    // A file noted where nothing is, is let go.
    known.note(path);
    EXPECT_FALSE(known.knows(path));
}

// Each change against each answer: what the command does, what the window
// takes, and whether the next command asks again.
TEST(ChangedFile, EachChangeAndAnswerDoesWhatTheQuestionSays) {
    struct Case {
        const char* what;
        bool own;            // the window's own file (else a file it uses)
        FileCommand command; // what meets the change
        int how;             // 0: other bytes, 1: the file removed, 2: a folder in its place
        int answer;          // the answer given
        ChangedFileChoice choice;
        bool taken;           // the window read the file again
        bool askedAgain;      // the next command asks again
        const char* question; // how the question begins
    };
    const char* ownChanged = "The file \"%1\" was changed on the disk since this window read or saved it.";
    const char* ownGone = "The file \"%1\" is no longer there: it was deleted or moved since this window";
    const char* usedChanged =
        "The file \"%1\" that this window uses was changed on the disk since it was read";
    const char* usedGone = "The file \"%1\" that this window uses is no longer there";
    const char* ownFolder = "The file \"%1\" is now a folder: nothing can be saved under its name";
    const char* usedFolder = "The file \"%1\" that this window uses is now a folder";
    const Case cases[] = {
        {"own, Yes", true, FileCommand::Save, 0, vbYes, ChangedFileChoice::Kept, false, true, ownChanged},
        {"own, No", true, FileCommand::Save, 0, vbNo, ChangedFileChoice::Taken, true, false, ownChanged},
        {"own, Cancel", true, FileCommand::Save, 0, vbCancel, ChangedFileChoice::Cancelled, false, true,
         ownChanged},
        {"own gone, OK", true, FileCommand::Save, 1, vbOK, ChangedFileChoice::Kept, false, false, ownGone},
        {"own gone, Cancel", true, FileCommand::Save, 1, vbCancel, ChangedFileChoice::Cancelled, false, true,
         ownGone},
        {"used at a run, Yes", false, FileCommand::Run, 0, vbYes, ChangedFileChoice::Kept, false, false,
         usedChanged},
        {"used at a run, No", false, FileCommand::Run, 0, vbNo, ChangedFileChoice::Taken, true, false,
         usedChanged},
        {"used at a run, Cancel", false, FileCommand::Run, 0, vbCancel, ChangedFileChoice::Cancelled, false,
         true, usedChanged},
        {"used at a save, Yes", false, FileCommand::Save, 0, vbYes, ChangedFileChoice::Kept, false, false,
         usedChanged},
        {"used gone at a run", false, FileCommand::Run, 1, vbOK, ChangedFileChoice::Cancelled, false, true,
         usedGone},
        {"used gone at a save, OK", false, FileCommand::Save, 1, vbOK, ChangedFileChoice::Kept, false, false,
         usedGone},
        {"own a folder", true, FileCommand::Save, 2, vbOK, ChangedFileChoice::Cancelled, false, true,
         ownFolder},
        {"used a folder at a run, OK", false, FileCommand::Run, 2, vbOK, ChangedFileChoice::Kept, false,
         false, usedFolder},
        {"used a folder at a run, Cancel", false, FileCommand::Run, 2, vbCancel, ChangedFileChoice::Cancelled,
         false, true, usedFolder},
        {"used a folder at a save, OK", false, FileCommand::Save, 2, vbOK, ChangedFileChoice::Kept, false,
         false, usedFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Field.txt"));
        put(path, "English\r\n0,0\r\n");
        KnownFiles known;
        known.note(path);
        if (c.how == 0)
            put(path, "English\r\n0,0\r\n20,0\r\n");
        else
            ASSERT_TRUE(QFile::remove(path));
        if (c.how == 2) ASSERT_TRUE(QDir().mkdir(path));
        QStringList asked;
        setMsgBoxAnswerer([&](const MsgBoxCall& call) {
            asked << call.text;
            return c.answer;
        });
        int takes = 0;
        const auto take = [&] {
            ++takes;
            return true;
        };
        const ChangedFileChoice choice = c.own ? askBeforeWritingOver(nullptr, known, path, take)
                                               : askBeforeUsing(nullptr, known, path, c.command, take);
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(takes, c.taken ? 1 : 0);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].startsWith(QString::fromUtf8(c.question).arg(QDir::toNativeSeparators(path))))
            << asked[0].toStdString();
        asked.clear();
        if (c.own)
            (void)askBeforeWritingOver(nullptr, known, path, take);
        else
            (void)askBeforeUsing(nullptr, known, path, c.command, take);
        EXPECT_EQ(!asked.isEmpty(), c.askedAgain);
        setMsgBoxAnswerer(nullptr);
    }
}

// Each of the questions, in every language, about a file deep in a project's
// folders: the box shown whole on a 1024 x 768 screen.
TEST(ChangedFile, EachQuestionFitsTheSmallestScreenInEveryLanguage) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Project Riverside Campus/Phase 2 North Field"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Borehole field of the north parking lot.cvn");
    // The boxes shown, as outside the tests.
    const QByteArray test = qgetenv("CORVANE_TEST");
    qunsetenv("CORVANE_TEST");
    struct Back {
        QByteArray test;
        ~Back() { qputenv("CORVANE_TEST", test); }
    } back{test};
    for (const int lcid : {1033, 1041, 3082, 2052, 1042}) {
        if (loadResourceLibrary(lcid) != lcid)
            GTEST_SKIP() << "the language library " << lcid << " is not built";
        SCOPED_TRACE(lcid);
        QStringList shown;
        // Changed, then gone, at each command; then a folder in its place at each.
        for (int question = 0; question < 9; ++question) {
            QDir(path).removeRecursively();
            put(path, "Version 10\r\n20\r\n");
            KnownFiles known;
            known.note(path);
            if (question < 6 && question % 2 == 0)
                put(path, "Version 10\r\n10\r\n100\r\n");
            else
                ASSERT_TRUE(QFile::remove(path));
            if (question >= 6) ASSERT_TRUE(QDir().mkdir(path));
            // Seen as the user sees it, then cancelled.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                const QRect frame = box->frameGeometry();
                EXPECT_LE(frame.width(), 1024) << box->text().toStdString();
                EXPECT_LE(frame.height(), 768) << box->text().toStdString();
                shown << box->text();
                box->reject();
            });
            const auto take = [] { return false; };
            if (question < 2 || question == 6)
                (void)askBeforeWritingOver(nullptr, known, path, take);
            else
                (void)askBeforeUsing(nullptr, known, path,
                                     question < 4 || question == 7 ? FileCommand::Save : FileCommand::Run,
                                     take);
        }
        QDir(path).removeRecursively();
        EXPECT_EQ(shown.size(), 9);
        shown.removeDuplicates();
        EXPECT_EQ(shown.size(), 9) << "a question in another's words";
    }
    unloadResourceLibrary();
}
