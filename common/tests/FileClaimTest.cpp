// One writer per file: a claim held by another process refuses a claim here
// and says where the file is open; a claim left by a killed process does not;
// the claims of one process are shared.

#include "common/core/FileClaim.h"

#include "ClaimHolderProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;
using cvn::test::ClaimHolderProcess;

namespace {

QString fileIn(const QTemporaryDir& dir, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x\r\n");
    return path;
}

} // namespace

TEST(FileClaim, AnotherProcessesClaimRefusesOneHereAndSaysWhereItIsOpen) {
    QTemporaryDir dir;
    const QString path = fileIn(dir, "House.cvn");
    ClaimHolderProcess other(path);
    ASSERT_TRUE(other.claimed()) << other.said().toStdString();
    ASSERT_EQ(other.said(), QStringLiteral("claimed %1").arg(other.pid()));

    const std::optional<FileClaimHolder> seen = fileClaimedElsewhere(path);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->pid, other.pid());
    EXPECT_EQ(seen->host, QSysInfo::machineHostName());
    FileClaim here;
    const std::optional<FileClaimHolder> refused = here.claim(path);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->pid, other.pid());
    EXPECT_TRUE(here.path().isEmpty());
    // The same file by another name (a link to it) is the same file.
    const QString link = dir.filePath(QStringLiteral("Link.cvn"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_TRUE(fileClaimedElsewhere(link).has_value());

    for (const QString& text : {claimedAtOpenText(path, *refused), claimedAtSaveText(path, *refused)}) {
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
        EXPECT_TRUE(text.contains(QSysInfo::machineHostName())) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("process %1").arg(other.pid()))) << text.toStdString();
    }

    // Closed there, the file is free here.
    other.stop();
    EXPECT_FALSE(fileClaimedElsewhere(path).has_value());
    EXPECT_FALSE(here.claim(path).has_value());
    EXPECT_FALSE(here.path().isEmpty());
}

TEST(FileClaim, AClaimLeftByAKilledProcessBlocksNothing) {
    QTemporaryDir dir;
    const QString path = fileIn(dir, "Zones.zon");
    ClaimHolderProcess other(path);
    ASSERT_TRUE(other.claimed()) << other.said().toStdString();
    other.kill();
    // The claim is still on disk, naming a process that is gone.
    ASSERT_TRUE(QFileInfo::exists(claimFileOf(path)));
    EXPECT_FALSE(fileClaimedElsewhere(path).has_value());
    FileClaim here;
    EXPECT_FALSE(here.claim(path).has_value());
    EXPECT_EQ(here.path(), QFileInfo(path).canonicalFilePath());
    // Now this process holds it: another one is refused, naming this one.
    ClaimHolderProcess next(path);
    EXPECT_EQ(next.said(), QStringLiteral("refused %1").arg(QCoreApplication::applicationPid()));
}

TEST(FileClaim, ClaimsOfOneProcessAreSharedUntilTheLastGoes) {
    QTemporaryDir dir;
    const QString path = fileIn(dir, "Loop.pip");
    FileClaim first, second;
    ASSERT_FALSE(first.claim(path).has_value());
    ASSERT_FALSE(second.claim(path).has_value()) << "a second window of this process";
    EXPECT_FALSE(fileClaimedElsewhere(path).has_value()) << "this process's own claim";
    first.release();
    {
        ClaimHolderProcess other(path);
        EXPECT_FALSE(other.claimed()) << "the second window still holds it";
    }
    // A claim moved to another file lets the first one go.
    const QString other = fileIn(dir, "Other.pip");
    ASSERT_FALSE(second.claim(other).has_value());
    ClaimHolderProcess elsewhere(path);
    EXPECT_TRUE(elsewhere.claimed()) << elsewhere.said().toStdString();
}

// A claim file naming this process that no claim here holds (a copy of a
// folder put back while a window held the file) is no one's claim.
TEST(FileClaim, ACopyOfThisProcesssOwnClaimBlocksNothing) {
    QTemporaryDir dir;
    const QString path = fileIn(dir, "Copied.cvn");
    QByteArray claimBytes;
    {
        FileClaim held;
        ASSERT_FALSE(held.claim(path).has_value());
        QFile f(claimFileOf(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        claimBytes = f.readAll();
    }
    ASSERT_FALSE(QFileInfo::exists(claimFileOf(path)));
    QFile back(claimFileOf(path));
    ASSERT_TRUE(back.open(QIODevice::WriteOnly));
    back.write(claimBytes);
    back.close();
    EXPECT_FALSE(fileClaimedElsewhere(path).has_value());
    FileClaim here;
    EXPECT_FALSE(here.claim(path).has_value());
    EXPECT_FALSE(here.path().isEmpty());
}

TEST(FileClaim, WhereNoClaimCanBeMadeTheFileIsTakenWithoutOne) {
    QTemporaryDir dir;
    const QString kept = fileIn(dir, "Kept.fin");
    FileClaim here;
    ASSERT_FALSE(here.claim(kept).has_value());
    // A folder that is not there holds no claim file.
    EXPECT_FALSE(here.claim(dir.filePath(QStringLiteral("gone/Kept.fin"))).has_value());
    EXPECT_TRUE(here.path().isEmpty());
    EXPECT_FALSE(fileClaimedElsewhere(dir.filePath(QStringLiteral("gone/Kept.fin"))).has_value());
}
