// A window's close asks only when what its save would write differs from its
// file: the comparison of what a writer writes with the files beside the path.

#include "common/core/SavedFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray got(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

} // namespace

TEST(SavedFile, WhatAWriteWouldWriteAgainstTheFilesBesideThePath) {
    struct Case {
        const char* what;
        QByteArray written;     // what the writer writes to the path
        QByteArray besideWrite; // what it writes beside it ("Loop.xml"), none when empty
        bool writeFails;
        bool same;
    };
    const QByteArray file = QByteArrayLiteral("Version 3\r\n12.5\r\n");
    const QByteArray tree = QByteArrayLiteral("<tree/>\r\n");
    const Case cases[] = {
        {"the same bytes", file, {}, false, true},
        {"one digit other", QByteArrayLiteral("Version 3\r\n12.6\r\n"), {}, false, false},
        {"a line end other", QByteArrayLiteral("Version 3\r\n12.5\n"), {}, false, false},
        {"a line more", file + "0\r\n", {}, false, false},
        {"a line less", QByteArrayLiteral("Version 3\r\n"), {}, false, false},
        {"the same file beside it", file, tree, false, true},
        {"another file beside it", file, QByteArrayLiteral("<tree></tree>\r\n"), false, false},
        {"a write that fails", file, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Loop.pip"));
        put(path, file);
        put(dir.filePath(QStringLiteral("Loop.xml")), tree);
        QStringList wroteTo;
        const bool same = writesSameAsFile(path, [&](const QString& to) {
            wroteTo << to;
            put(to, c.written);
            if (!c.besideWrite.isEmpty())
                put(QFileInfo(to).dir().filePath(QStringLiteral("Loop.xml")), c.besideWrite);
            return !c.writeFails;
        });
        EXPECT_EQ(same, c.same);
        ASSERT_EQ(wroteTo.size(), 1);
        // The writer wrote elsewhere, under the file's own name; nothing here changed.
        EXPECT_EQ(QFileInfo(wroteTo[0]).fileName(), QStringLiteral("Loop.pip"));
        EXPECT_NE(QFileInfo(wroteTo[0]).absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(got(path), file);
        EXPECT_EQ(got(dir.filePath(QStringLiteral("Loop.xml"))), tree);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST(SavedFile, TheCloseAsksOnlyAboutMarkedChangesItsFileDoesNotHold) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("House.fin"));
    put(path, "a\r\n");
    int writes = 0;
    const auto writes_ = [&](const QByteArray& bytes) {
        return [&writes, bytes](const QString& to) {
            ++writes;
            put(to, bytes);
            return true;
        };
    };
    EXPECT_FALSE(asksBeforeClosing(false, path, writes_("b\r\n"))) << "nothing marked";
    EXPECT_EQ(writes, 0) << "nothing marked is not compared";
    EXPECT_FALSE(asksBeforeClosing(true, path, writes_("a\r\n")));
    EXPECT_TRUE(asksBeforeClosing(true, path, writes_("b\r\n")));
    EXPECT_TRUE(asksBeforeClosing(true, QString(), writes_("a\r\n"))) << "no file yet";
    EXPECT_TRUE(asksBeforeClosing(true, dir.filePath(QStringLiteral("gone.fin")), writes_("a\r\n")))
        << "a file no longer there";
    EXPECT_TRUE(asksBeforeClosing(true, dir.path(), writes_("a\r\n"))) << "a folder";
}

// Unsaved is what a window would write against what it last wrote or read:
// an edit typed back leaves nothing to save, and lines count as the file
// of them holds them.
TEST(SavedFile, SavedContentComparesWhatWouldBeWritten) {
    SavedContent saved;
    EXPECT_FALSE(saved.isSet());
    EXPECT_TRUE(saved.differs(QStringList{}));
    const QStringList file = {QStringLiteral("Version 1"), QStringLiteral("20"), QStringLiteral("0.05")};
    saved.setNew(file);
    EXPECT_TRUE(saved.isSet());
    EXPECT_FALSE(saved.differs(file));
    QStringList edited = file;
    edited[1] = QStringLiteral("25");
    EXPECT_TRUE(saved.differs(edited));
    edited[1] = QStringLiteral("20"); // typed back
    EXPECT_FALSE(saved.differs(edited));
    EXPECT_TRUE(saved.differs(QStringList{QStringLiteral("Version 1"), QStringLiteral("200.05")}));
    // The bytes of a file of the lines are the lines.
    EXPECT_FALSE(saved.differs(QByteArray("Version 1\r\n20\r\n0.05\r\n")));
}

// The file a window saved to or read from is part of what it holds: once
// that file is deleted, moved, made a folder or written over, the window's
// content is unsaved though the window changed nothing, until it writes or
// reads that file again. A touch or a write of the same bytes is no change;
// a new window has no file to lose.
TEST(SavedFile, SavedContentIsUnsavedOnceItsFileNoLongerHoldsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList lines = {QStringLiteral("Version 1"), QStringLiteral("20")};
    const QByteArray onDisk("Version 1\r\n20\r\n");
    const QString path = dir.filePath(QStringLiteral("kept.fin"));
    const auto touch = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2024, 2, 3), QTime(4, 5)), QFileDevice::FileModificationTime));
    };
    const struct Case {
        const char* what;
        std::function<void()> after;
        bool unsaved;
    } cases[] = {
        {"left as it was", [] {}, false},
        {"touched, its bytes as they were", touch, false},
        {"written again with the same bytes", [&] { put(path, onDisk); }, false},
        {"deleted", [&] { QFile::remove(path); }, true},
        {"moved", [&] { QFile::rename(path, path + QStringLiteral(".moved")); }, true},
        {"written over", [&] { put(path, "Version 1\r\n21\r\n"); }, true},
        {"written over, its size and time as they were",
         [&] {
             const QDateTime was = QFileInfo(path).lastModified();
             put(path, "Version 1\r\n21\r\n");
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(was.addSecs(1), QFileDevice::FileModificationTime));
         },
         true},
        {"emptied", [&] { put(path, ""); }, true},
        {"a folder in its place",
         [&] {
             QFile::remove(path);
             QDir().mkpath(path);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path).removeRecursively();
        QFile::remove(path);
        put(path, onDisk);
        SavedContent saved;
        saved.setSaved(lines, path);
        EXPECT_FALSE(saved.differs(lines));
        c.after();
        EXPECT_EQ(saved.differs(lines), c.unsaved);
        EXPECT_EQ(saved.differs(onDisk), c.unsaved) << "the same, by bytes";
        EXPECT_EQ(saved.fileChanged(), c.unsaved);
        // Asked again, the answer is the same.
        EXPECT_EQ(saved.differs(lines), c.unsaved);
        // Saved again, where the file can be written, the content is its file's.
        QDir(path).removeRecursively();
        put(path, onDisk);
        saved.setSaved(lines, path);
        EXPECT_FALSE(saved.differs(lines));
    }
    // A file that was not there when named holds nothing of the window's.
    SavedContent none;
    none.setSaved(lines, dir.filePath(QStringLiteral("never.fin")));
    EXPECT_TRUE(none.differs(lines));
    // A new window's content has no file: nothing on the disk makes it unsaved.
    SavedContent fresh;
    fresh.setNew(lines);
    EXPECT_FALSE(fresh.differs(lines));
    EXPECT_TRUE(fresh.file().isEmpty());
}
