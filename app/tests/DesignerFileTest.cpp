#include "app/core/DesignerFile.h"
#include "app/core/ProjectFolder.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::app;

namespace {
DesignerData sample() {
    DesignerData d;
    d.values = {"Acme Geo", "Ann Lee",  "1 Main St", "Suite 2",         "USA", "Stillwater", "OK",
                "74074",    "555-0100", "555-0101",  "ann@acme.example"};
    d.logoFileName = "sub\\logo.bmp";
    return d;
}
} // namespace

TEST(DesignerFileTest, FourteenLinesInFileOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cvndes.ini");
    ASSERT_TRUE(writeDesignerFile(path, sample()));
    const QStringList lines = readTextLines(path);
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], "Corvane Initialization File Version 10.0");
    EXPECT_EQ(lines[1], "Company and Designer Information");
    EXPECT_EQ(lines[2], "Acme Geo");
    EXPECT_EQ(lines[3], "Ann Lee");
    EXPECT_EQ(lines[10], "555-0100");
    EXPECT_EQ(lines[12], "ann@acme.example");
    EXPECT_EQ(lines[13], "sub\\logo.bmp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Acme Geo\r\nAnn Lee\r\n"));

    const DesignerFileRead r = readDesignerFile(path);
    EXPECT_EQ(r.errorNumber, 0);
    EXPECT_EQ(r.data, sample());
}

TEST(DesignerFileTest, OldVersionsAndShortFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cvndes.ini");
    TextFileWriter old;
    old.line("Corvane Initialization File Version 6.5").line("Company and Designer Information").line("Acme");
    ASSERT_TRUE(old.commit(path));
    DesignerFileRead r = readDesignerFile(path);
    EXPECT_EQ(r.errorNumber, 0);
    EXPECT_EQ(r.data, DesignerData());

    // Cut after line 8 (city): the values read stay, the rest and the logo are empty.
    TextFileWriter cut;
    cut.line("Corvane Initialization File Version 10.0").line("Company and Designer Information");
    for (const char* v : {"Acme", "Ann", "1 Main", "", "USA", "Stillwater"})
        cut.line(v);
    ASSERT_TRUE(cut.commit(path));
    r = readDesignerFile(path);
    EXPECT_EQ(r.errorNumber, 62);
    EXPECT_EQ(r.data.values[DesignerName], "Ann");
    EXPECT_EQ(r.data.values[City], "Stillwater");
    EXPECT_TRUE(r.data.values[State].isEmpty());
    EXPECT_TRUE(r.data.logoFileName.isEmpty());

    EXPECT_EQ(readDesignerFile(dir.filePath("none.ini")).errorNumber, 53);
}

TEST(ProjectFolderTest, AProjectFolderWithItsSubfoldersAndAnEmptyDesignFile) {
    QTemporaryDir docs;
    MakeNewProject(docs.path(), "Project1");
    const QDir project(docs.filePath("Projects/Project1"));
    for (const char* sub :
         {"Designers", "Loads", "Piping", "Finance", "Grid Files", "Thermal Conductivity", "Resources"})
        EXPECT_TRUE(project.exists(sub)) << sub;
    EXPECT_TRUE(QFile::exists(project.filePath("Project1.cvn")));
    EXPECT_EQ(QFileInfo(project.filePath("Project1.cvn")).size(), 0);
    EXPECT_EQ(QDir::currentPath(), QDir(docs.path()).canonicalPath());

    // An existing project, an empty name or a path are refused.
    for (const char* name : {"Project1", "", "a/b"}) {
        int error = 0;
        try {
            MakeNewProject(docs.path(), name);
        } catch (const VbError& e) {
            error = e.number();
        }
        EXPECT_EQ(error, 75) << name;
    }
}
