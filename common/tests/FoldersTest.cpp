/*
 * Runs the path functions against real files, folders and links in temporary trees that are
 * deleted when each test ends. The name checks start with a table judged on the text of the name
 * alone, then go on to a real folder where links can lead elsewhere, and last to the exception
 * that carries a refusal to the reader of a file. Lookups ignore letter case and take either
 * separator, so expected paths are spelled as on disk. The first test also changes environment
 * variables, which the whole process shares, and has to put their values back.
 */
#include "common/core/Folders.h"
#include "common/core/InputRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

TEST(FoldersTest, EnvironmentOverridesAndCreation) {
    QTemporaryDir dir;
    const QByteArray oldDocs = qgetenv("CORVANE_DOCUMENTS");
    const QByteArray oldApp = qgetenv("CORVANE_APPDATA");
    // Neither folder exists yet, since QTemporaryDir makes only its root. The exists() checks
    // below therefore show that asking for a path also creates it, parents included.
    qputenv("CORVANE_DOCUMENTS", (dir.path() + "/docs/Corvane").toLocal8Bit());
    qputenv("CORVANE_APPDATA", (dir.path() + "/app/Corvane").toLocal8Bit());
    // These checks are EXPECT so that a failure still reaches the qputenv calls at the end. An
    // ASSERT would leave the test early, with the variables pointing into a deleted folder.
    EXPECT_EQ(documentsPath(), dir.path() + "/docs/Corvane");
    EXPECT_TRUE(QDir(dir.path() + "/docs/Corvane").exists());
    EXPECT_EQ(appDataPath(), dir.path() + "/app/Corvane");
    EXPECT_TRUE(QDir(dir.path() + "/app/Corvane").exists());
    // The leading backslash does not make the name absolute: it is joined below the application
    // folder with forward slashes, and its parent folder pumps exists afterwards.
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
    EXPECT_EQ(findFileCaseInsensitive(dir.path() + "/pumps/pumplist.CVN"),
              dir.path() + "/Pumps/PumpList.cvn");
    EXPECT_EQ(findFileCaseInsensitive(dir.path() + "\\pumps\\PUMPLIST.cvn"),
              dir.path() + "/Pumps/PumpList.cvn");
    EXPECT_TRUE(fileExists(dir.path() + "/PUMPS/pumplist.cvn"));
    EXPECT_FALSE(fileExists(dir.path() + "/pumps/other.cvn"));
    EXPECT_FALSE(fileExists(dir.path() + "/pumps")); // a folder is not a file
    EXPECT_FALSE(fileExists(""));
    // When nothing matches, the path comes back as given instead of empty, so the result alone
    // does not tell whether the file was found.
    EXPECT_EQ(findFileCaseInsensitive(dir.path() + "/nothing/here.txt"), dir.path() + "/nothing/here.txt");
}

TEST(FoldersTest, CanonicalPathsCompareEqual) {
    QTemporaryDir dir;
    QFile f(dir.path() + "/a.cvn");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The folder sub is never made. The two sides agree only if "sub/.." is folded away as text,
    // because a lookup that walks each part would stop at the missing folder.
    EXPECT_EQ(canonicalPath(dir.path() + "/sub/../a.cvn"), canonicalPath(dir.path() + "/a.cvn"));
}

TEST(FoldersTest, NamesReadFromFilesStayInTheirFolders) {
    using R = NameRefusal;
    // A parent part outranks the other reasons: "/home/user/zones/../../.." is absolute too, yet
    // gives ParentPart in all three scopes. Only a whole part ".." counts, so "..hidden..zon"
    // passes. A drive letter makes a name Outside even without a slash, as in "c:a.txt", except
    // for a chosen folder, which may be absolute. A tab is refused in every scope.
    const struct {
        const char* name;
        R file;   // as a bare file name
        R below;  // as a name in the folder or below it
        R chosen; // as a folder the user chose
    } cases[] = {
        {"house.zon", R::None, R::None, R::None},
        {"..hidden..zon", R::None, R::None, R::None},
        {"", R::Empty, R::Empty, R::Empty},
        {"old\\grid.txt", R::Outside, R::None, R::None},
        {"old/grid.txt", R::Outside, R::None, R::None},
        {"./grid.txt", R::Outside, R::None, R::None},
        {".", R::Outside, R::None, R::None},
        {"..", R::ParentPart, R::ParentPart, R::ParentPart},
        {"../grid.txt", R::ParentPart, R::ParentPart, R::ParentPart},
        {"old/../grid.txt", R::ParentPart, R::ParentPart, R::ParentPart},
        {"old\\..\\..\\grid.txt", R::ParentPart, R::ParentPart, R::ParentPart},
        {"/home/user/zones/../../..", R::ParentPart, R::ParentPart, R::ParentPart},
        {"/etc/passwd", R::Outside, R::Outside, R::None},
        {"\\\\server\\share\\grid.txt", R::Outside, R::Outside, R::None},
        {"C:\\grids\\a.txt", R::Outside, R::Outside, R::None},
        {"c:a.txt", R::Outside, R::Outside, R::None},
        {"a\tb.txt", R::Outside, R::Outside, R::Outside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // The base folder is empty here, so the refusal follows from the name and its scope, not
        // from what is on disk.
        EXPECT_EQ(resolveName(name, NameScope::FileInFolder, QString()).refusal, c.file);
        EXPECT_EQ(resolveName(name, NameScope::BelowFolder, QString()).refusal, c.below);
        EXPECT_EQ(resolveName(name, NameScope::ChosenFolder, QString()).refusal, c.chosen);
    }
    // An empty name where the field allows none names no file.
    const ResolvedName none = resolveName(QString(), NameScope::BelowFolder, QStringLiteral("/x"), true);
    EXPECT_TRUE(none.ok());
    // The path stays empty instead of becoming the base "/x", so ok() alone does not mean there is
    // a file to open.
    EXPECT_TRUE(none.path.isEmpty());
}

TEST(FoldersTest, NamesResolveInTheirFolderButNotThroughLinksOut) {
    QTemporaryDir root;
    QDir r(root.path());
    r.mkpath(QStringLiteral("grids/old"));
    r.mkpath(QStringLiteral("outside"));
    const QString grids = r.filePath(QStringLiteral("grids"));
    QFile f(r.filePath(QStringLiteral("grids/old/Field.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile o(r.filePath(QStringLiteral("outside/secret.txt")));
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.close();
    // The target comes first and the link second. One link is a folder and one a file, both inside
    // grids and leading out of it. Their names are relative and hold no "..", so the text rules
    // accept them and only following the link can refuse them.
    ASSERT_TRUE(QFile::link(r.filePath(QStringLiteral("outside")), r.filePath(QStringLiteral("grids/out"))));
    ASSERT_TRUE(QFile::link(r.filePath(QStringLiteral("outside/secret.txt")),
                            r.filePath(QStringLiteral("grids/secret.txt"))));
    // Found ignoring letter case, with either separator.
    EXPECT_EQ(resolveName(QStringLiteral("OLD\\field.txt"), NameScope::BelowFolder, grids).path,
              r.filePath(QStringLiteral("grids/old/Field.txt")));
    // A name not there yet resolves below the folder.
    EXPECT_EQ(resolveName(QStringLiteral("new.txt"), NameScope::FileInFolder, grids).path,
              r.filePath(QStringLiteral("grids/new.txt")));
    for (const char* name : {"out/secret.txt", "out\\secret.txt", "secret.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(resolveName(QString::fromLatin1(name), NameScope::BelowFolder, grids).refusal,
                  NameRefusal::Outside);
    }
    EXPECT_EQ(resolveName(QStringLiteral("secret.txt"), NameScope::FileInFolder, grids).refusal,
              NameRefusal::Outside);
    // A chosen folder is taken where it is, relative to its base when not absolute.
    EXPECT_EQ(resolveName(QStringLiteral("zones"), NameScope::ChosenFolder, grids).path,
              r.filePath(QStringLiteral("grids/zones")));
    // An absolute choice ignores the base folder, and its trailing slash is dropped.
    EXPECT_EQ(resolveName(QStringLiteral("/srv/zones/"), NameScope::ChosenFolder, grids).path,
              QStringLiteral("/srv/zones"));
}

TEST(FoldersTest, ARefusedNameNamesTheFileAndTheLine) {
    try {
        (void)nameFromFile(QStringLiteral("../x.csv"), NameScope::BelowFolder, QStringLiteral("/data"),
                           NameText::HourlyDataFile, QStringLiteral("House.zon"), 12);
        // Reached only if nothing was thrown; without it a name wrongly accepted would pass the
        // test unnoticed.
        FAIL() << "not refused";
    } catch (const InputRefused& e) {
        EXPECT_EQ(e.refusal().file, "House.zon");
        EXPECT_EQ(e.refusal().line, 12);
    }
}

TEST(FoldersTest, LiesInsideFollowsLinks) {
    QTemporaryDir root;
    QDir r(root.path());
    r.mkpath(QStringLiteral("docs/zones"));
    // Its path begins with all the characters of docs, so a plain prefix comparison would count
    // docs2/a.zon as inside. The comparison has to end at a separator.
    r.mkpath(QStringLiteral("docs2"));
    r.mkpath(QStringLiteral("outside"));
    const QString docs = r.filePath(QStringLiteral("docs"));
    ASSERT_TRUE(QFile::link(r.filePath(QStringLiteral("outside")), r.filePath(QStringLiteral("docs/link"))));
    // The file a.zon is never created: a path that is not there yet still gets an answer from the
    // folders above it.
    EXPECT_TRUE(cvn::liesInside(r.filePath(QStringLiteral("docs/zones/a.zon")), docs));
    // A folder counts as inside itself.
    EXPECT_TRUE(cvn::liesInside(docs, docs));
    EXPECT_FALSE(cvn::liesInside(r.filePath(QStringLiteral("docs2/a.zon")), docs))
        << "a sibling sharing a prefix";
    EXPECT_FALSE(cvn::liesInside(r.filePath(QStringLiteral("docs/../outside/a.zon")), docs));
    EXPECT_FALSE(cvn::liesInside(r.filePath(QStringLiteral("docs/link")), docs))
        << "a link out of the folder";
    // An empty path on either side gives false. Qt treats an empty QDir path as the current
    // directory, so without this rule the answer could depend on where the program was started.
    EXPECT_FALSE(cvn::liesInside(QString(), docs));
    EXPECT_FALSE(cvn::liesInside(docs, QString()));
}
