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

TEST(FoldersTest, NamesReadFromFilesStayInTheirFolders) {
    const struct {
        const char* name;
        bool plain;  // a file name alone
        bool parent; // holds a ".." part
        bool inside; // joined to a folder, stays in it
    } cases[] = {
        {"house.zon", true, false, true},
        {"", true, false, true},
        {"..hidden..zon", true, false, true},
        {"old\\grid.txt", false, false, true},
        {"old/../grid.txt", false, true, true},
        {"./grid.txt", false, false, true},
        {"..", false, true, false},
        {".", false, false, true},
        {"../grid.txt", false, true, false},
        {"old\\..\\..\\grid.txt", false, true, false},
        {"/etc/passwd", false, false, false},
        {"\\\\server\\share\\grid.txt", false, false, false},
        {"C:\\grids\\a.txt", false, false, false},
        {"c:a.txt", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(cvn::isPlainFileName(name), c.plain);
        EXPECT_EQ(cvn::hasParentFolderPart(name), c.parent);
        EXPECT_EQ(cvn::staysInsideFolder(name), c.inside);
    }
}

TEST(FoldersTest, LiesInsideFollowsLinks) {
    QTemporaryDir root;
    QDir r(root.path());
    r.mkpath(QStringLiteral("docs/zones"));
    r.mkpath(QStringLiteral("docs2"));
    r.mkpath(QStringLiteral("outside"));
    const QString docs = r.filePath(QStringLiteral("docs"));
    ASSERT_TRUE(QFile::link(r.filePath(QStringLiteral("outside")), r.filePath(QStringLiteral("docs/link"))));
    EXPECT_TRUE(cvn::liesInside(r.filePath(QStringLiteral("docs/zones/a.zon")), docs));
    EXPECT_TRUE(cvn::liesInside(docs, docs));
    EXPECT_FALSE(cvn::liesInside(r.filePath(QStringLiteral("docs2/a.zon")), docs))
        << "a sibling sharing a prefix";
    EXPECT_FALSE(cvn::liesInside(r.filePath(QStringLiteral("docs/../outside/a.zon")), docs));
    EXPECT_FALSE(cvn::liesInside(r.filePath(QStringLiteral("docs/link")), docs))
        << "a link out of the folder";
    EXPECT_FALSE(cvn::liesInside(QString(), docs));
    EXPECT_FALSE(cvn::liesInside(docs, QString()));
}
