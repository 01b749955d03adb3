#include "common/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

TEST(FoldersTest, EnvironmentOverridesAndCreation) {
    QTemporaryDir dir;
    const QByteArray oldDocs = qgetenv("CORVANE_DOCUMENTS");
    const QByteArray oldApp = qgetenv("CORVANE_APPDATA");
    qputenv("CORVANE_DOCUMENTS", (dir.path() + "/docs/Corvane").toLocal8Bit());
    qputenv("CORVANE_APPDATA", (dir.path() + "/app/Corvane").toLocal8Bit());
    EXPECT_EQ(documentsPath(), dir.path() + "/docs/Corvane");
    EXPECT_TRUE(QDir(dir.path() + "/docs/Corvane").exists());
    EXPECT_EQ(appDataPath(), dir.path() + "/app/Corvane");
    EXPECT_TRUE(QDir(dir.path() + "/app/Corvane").exists());
    const QString f = appDataFile("\\pumps\\PumpList.cvn", true);
    EXPECT_EQ(f, dir.path() + "/app/Corvane/pumps/PumpList.cvn");
    EXPECT_TRUE(QDir(dir.path() + "/app/Corvane/pumps").exists());
    qputenv("CORVANE_DOCUMENTS", oldDocs);
    qputenv("CORVANE_APPDATA", oldApp);
}

TEST(FoldersTest, CaseInsensitiveLookup) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/Pumps");
    QFile f(dir.path() + "/Pumps/PumpList.cvn");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(findFileCaseInsensitive(dir.path() + "/pumps/pumplist.CVN"), dir.path() + "/Pumps/PumpList.cvn");
    EXPECT_EQ(findFileCaseInsensitive(dir.path() + "\\pumps\\PUMPLIST.cvn"), dir.path() + "/Pumps/PumpList.cvn");
    EXPECT_TRUE(fileExists(dir.path() + "/PUMPS/pumplist.cvn"));
    EXPECT_FALSE(fileExists(dir.path() + "/pumps/other.cvn"));
    EXPECT_FALSE(fileExists(dir.path() + "/pumps")); // a folder is not a file
    EXPECT_FALSE(fileExists(""));
    EXPECT_EQ(findFileCaseInsensitive(dir.path() + "/nothing/here.txt"), dir.path() + "/nothing/here.txt");
}

TEST(FoldersTest, CanonicalPathsCompareEqual) {
    QTemporaryDir dir;
    QFile f(dir.path() + "/a.cvn");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(canonicalPath(dir.path() + "/sub/../a.cvn"), canonicalPath(dir.path() + "/a.cvn"));
}
