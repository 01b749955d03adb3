// What a loads window's zone files hold as it last wrote or read them: the
// loads are unsaved exactly while what the window would write differs from
// the record of the file it names.

#include "loads/core/SavedZoneFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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

// The file's modification time set one hour on, its bytes as they were.
void touchLater(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime was = QFileInfo(path).lastModified();
    ASSERT_TRUE(f.setFileTime(was.addSecs(3600), QFileDevice::FileModificationTime));
}

const QStringList kLoads{QStringLiteral("Zone Data File Version 10.0"), QStringLiteral("1"),
                         QStringLiteral("40")};
const QStringList kOther{QStringLiteral("Zone Data File Version 10.0"), QStringLiteral("1"),
                         QStringLiteral("41")};

} // namespace

TEST(SavedZoneFiles, UnsavedIsWhatTheWindowWouldWriteAgainstWhatItsFileHeld) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.zon"));
    const QString b = dir.filePath(QStringLiteral("b.zon"));
    struct Case {
        const char* what;
        std::function<void(SavedZoneFiles&)> before; // after a.zon was written with kLoads
        QString file;                                // the file the window names then
        QStringList lines;                           // what it would write
        bool differs;
    };
    const Case cases[] = {
        {"as written", {}, a, kLoads, false},
        {"one value other", {}, a, kOther, true},
        {"the same file spelled otherwise", {}, dir.path() + QStringLiteral("/sub/../a.zon"), kLoads, false},
        {"a file never written or read", [&](SavedZoneFiles&) { put(b, "1\r\n"); }, b, kLoads, true},
        {"written again with other loads", [&](SavedZoneFiles& s) { s.setSaved(a, kOther); }, a, kLoads,
         true},
        {"another writer's bytes, same size",
         [&](SavedZoneFiles&) { put(a, "Zone Data File Version 10.0\r\n1\r\n41\r\n"); }, a, kLoads, true},
        {"touched, its bytes as they were", [&](SavedZoneFiles&) { touchLater(a); }, a, kLoads, false},
        {"another writer's longer file", [&](SavedZoneFiles&) { put(a, "longer than before\r\n"); }, a,
         kLoads, true},
        {"the file gone", [&](SavedZoneFiles&) { QFile::remove(a); }, a, kLoads, true},
        {"no file named, nothing recorded", {}, QString(), kLoads, true},
        {"no file named, as the new window held", [](SavedZoneFiles& s) { s.setSaved(QString(), kLoads); },
         QString(), kLoads, false},
        {"no file named, changed since", [](SavedZoneFiles& s) { s.setSaved(QString(), kLoads); }, QString(),
         kOther, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(a, "Zone Data File Version 10.0\r\n1\r\n40\r\n");
        SavedZoneFiles saved;
        saved.setSaved(a, kLoads);
        if (c.before) c.before(saved);
        EXPECT_EQ(saved.differs(c.file, c.lines), c.differs);
    }
}

// The record follows the file as it lies on the disk where the window reads
// it by another spelling (a name matched without regard to case).
TEST(SavedZoneFiles, TheFileOnDiskIsTheOneWatched) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString named = dir.filePath(QStringLiteral("ZONES.ZON"));
    const QString onDisk = dir.filePath(QStringLiteral("zones.zon"));
    put(onDisk, "1\r\n");
    SavedZoneFiles saved;
    saved.setSaved(named, kLoads, onDisk);
    EXPECT_FALSE(saved.differs(named, kLoads));
    put(onDisk, "2\r\n"); // another writer's bytes there
    EXPECT_TRUE(saved.differs(named, kLoads));
}
