// A window's close asks only when what its save would write differs from its
// file: the comparison of what a writer writes with the files beside the path.

#include "common/core/SavedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
    saved.setSaved(file);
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
