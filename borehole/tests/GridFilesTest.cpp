#include "borehole/core/GridFiles.h"
#include "engineering/core/GFunction.h"

#include "common/core/FileClaim.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/tests/ClaimHolderProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

using namespace cvn;

namespace {
// Refusals are texts of the language library.
bool englishTexts() {
    static const bool loaded = loadResourceLibrary(1033) == 1033;
    return loaded;
}

QStringList L(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}
} // namespace

TEST(GridFilesTest, VersionOfTheFirstLine) {
    EXPECT_EQ(gridFileVersion("english"), 0);
    EXPECT_EQ(gridFileVersion("Metric"), 0);
    EXPECT_EQ(gridFileVersion("Corvane Grid Builder Data File Version 10.0"), 10);
    EXPECT_DOUBLE_EQ(gridFileVersion("Grid Data File Version 7.1"), 7.1);
}

TEST(GridFilesTest, UnitLines) {
    for (const char* ok : {"English", "ENGLISH", "english", "Metric", "METRIC", "metric"})
        EXPECT_TRUE(isGridUnitLine(ok)) << ok;
    for (const char* bad : {"Metres", "mEtric", "Metric ", " english", ""})
        EXPECT_FALSE(isGridUnitLine(bad)) << bad;
}

TEST(GridFilesTest, ReadsPointsInMetres) {
    auto r = parseGridLines(L({"metric", "12.5,30"}));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_DOUBLE_EQ(r.points[0].x, 12.5);
    EXPECT_DOUBLE_EQ(r.points[0].y, 30);

    // English feet with 0.304799 m per ft: 12.5 ft = 3.8099875 m, 30 ft = 9.14397 m.
    r = parseGridLines(L({"English", "12.5,30"}));
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.points[0].x, 3.8099875, 1e-12);
    EXPECT_NEAR(r.points[0].y, 9.14397, 1e-12);

    // Blanks around the numbers; trailing blank lines are no rows.
    r = parseGridLines(L({"METRIC", "10,20", " 4.5 ,  6", ""}));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[0], (GridPoint{10, 20}));
    EXPECT_EQ(r.points[1], (GridPoint{4.5, 6}));
}

// Rows the one rule set refuses are no longer read as something else:
// text as 0, a decimal-comma row as two other numbers, a duplicate position.
TEST(GridFilesTest, RowsTheRulesRefuseNameFileAndLine) {
    ASSERT_TRUE(englishTexts());
    const struct {
        QStringList lines;
        const char* detail;
    } cases[] = {
        {L({"English", "abc,15.00", "1,6"}),
         "The file \"grid.txt\" was not opened: line 2: Borehole x: \"abc\" is not a number."},
        {L({"metric", "4,57,0,00"}),
         "The file \"grid.txt\" was not opened: line 2: Borehole x: \"4,57\" holds a decimal comma where a "
         "decimal point belongs. A borehole line must hold x,y with a point as the decimal mark."},
        {L({"metric", "1,2", "1,2"}), "The file \"grid.txt\" was not opened: line 3: This borehole stands "
                                      "where the one on line 2 stands."},
    };
    for (const auto& c : cases) {
        const GridReadResult r = parseGridLines(c.lines, QStringLiteral("grid.txt"));
        EXPECT_EQ(r.status, GridReadStatus::BadBoreholeLine) << c.detail;
        EXPECT_TRUE(r.points.empty());
        EXPECT_EQ(r.detail.toStdString(), std::string(c.detail));
    }
    // Decimal commas between semicolons are read as meant.
    const GridReadResult semi = parseGridLines(L({"metric", "4,57;0,00"}));
    ASSERT_TRUE(semi.ok());
    EXPECT_EQ(semi.points[0], (GridPoint{4.57, 0}));
}

TEST(GridFilesTest, HeadedFiles) {
    ASSERT_TRUE(englishTexts());
    // A header ending in a version of 7 or more: unit word on line 4, boreholes from line 5.
    auto r = parseGridLines(L({"Grid File Version 7.1", "2024-01-01", "", "metric", "1,2", "3,4"}));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[1], (GridPoint{3, 4}));
    // A version between 0 and 7 has no unit line.
    EXPECT_EQ(parseGridLines(L({"Grid File Version 5.0", "x", "", "metric", "1,2"})).status,
              GridReadStatus::UnitLineRejected);
    // A headed file that ends before its unit line.
    EXPECT_EQ(parseGridLines(L({"Grid File Version 10.0", "x"})).status, GridReadStatus::UnitLineRejected);
}

TEST(GridFilesTest, RejectedFiles) {
    ASSERT_TRUE(englishTexts());
    struct Case {
        QStringList lines;
        GridReadStatus status;
    };
    const Case cases[] = {
        {L({"Metres", "1,2"}), GridReadStatus::UnitLineRejected},
        {L({"Metric ", "1,2"}), GridReadStatus::UnitLineRejected},
        {L({"metric", ";6"}), GridReadStatus::BadBoreholeLine},
        {L({"metric", ",6"}), GridReadStatus::BadBoreholeLine},
        {L({"metric"}), GridReadStatus::BadBoreholeLine}, // only the unit line
        {QStringList{}, GridReadStatus::BadBoreholeLine},
    };
    for (const Case& c : cases) {
        const auto r = parseGridLines(c.lines);
        EXPECT_EQ(r.status, c.status) << c.lines.join('|').toStdString();
        EXPECT_TRUE(r.points.empty());
        EXPECT_FALSE(r.detail.isEmpty());
    }
    QStringList many{"metric"};
    for (int i = 0; i < 32768; ++i)
        many << QStringLiteral("%1,%2").arg(i % 100).arg(i / 100);
    EXPECT_EQ(parseGridLines(many).status, GridReadStatus::BadBoreholeLine);
    many.removeLast();
    EXPECT_TRUE(parseGridLines(many).ok());
}

// 2 rows across, 3 rows down, 20 ft: the seven lines of the created file.
TEST(GridFilesTest, RectangularGridLines) {
    EXPECT_EQ(rectangularGridLines(2, 3, 20, false), L({"english", "0.00,0.00", "0.00,20.00", "0.00,40.00",
                                                        "20.00,0.00", "20.00,20.00", "20.00,40.00"}));
    // Metric: spacing 6.096 m written with two decimals.
    EXPECT_EQ(rectangularGridLines(2, 3, 20, true),
              L({"metric", "0.00,0.00", "0.00,6.10", "0.00,12.19", "6.10,0.00", "6.10,6.10", "6.10,12.19"}));
    // Fractional rows: i runs while i <= rows - 1.
    EXPECT_EQ(rectangularGridLines(1.5, 1, 10, false).size(), 2);
}

TEST(GridFilesTest, WrittenFileReadsBack) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("gridfile.txt");
    QString error;
    ASSERT_TRUE(writeRectangularGridFile(path, 2, 3, 20, false, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("english\r\n0.00,0.00\r\n"));
    EXPECT_TRUE(bytes.endsWith("20.00,40.00\r\n"));

    const auto r = readGridFile(path);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.points.size(), 6u);
    // English feet read back with 0.304799 m per ft: 20 ft = 6.09598 m.
    EXPECT_NEAR(r.points[5].x, 6.09598, 1e-12);
    EXPECT_NEAR(r.points[5].y, 12.19196, 1e-12);

    ASSERT_TRUE(writeRectangularGridFile(path, 2, 3, 20, true));
    const auto m = readGridFile(path);
    ASSERT_TRUE(m.ok());
    EXPECT_DOUBLE_EQ(m.points[1].y, 6.1); // the rounded 6.10 m is kept

    // A missing file and a missing folder.
    EXPECT_EQ(readGridFile(QDir(dir.path()).filePath("none.txt")).status, GridReadStatus::ReadError);
    EXPECT_FALSE(
        writeRectangularGridFile(QDir(dir.path()).filePath("no/such/gridfile.txt"), 1, 1, 20, false, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The rectangular grid the pattern page creates is not written over a grid
// file another running program holds (its Grid Builder saved it there): the
// refusal says where it is open and the file stays as it was; a claim left
// by a killed program stops nothing.
TEST(GridFilesTest, RectangularGridFileIsNotWrittenOverAFileAnotherProgramHolds) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("held.txt");
    ASSERT_TRUE(writeRectangularGridFile(path, 2, 3, 20, false));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray held = f.readAll();
    f.close();
    test::ClaimHolderProcess other(path);
    ASSERT_TRUE(other.claimed()) << other.said().toStdString();
    QString error;
    EXPECT_FALSE(writeRectangularGridFile(path, 4, 4, 20, false, &error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("process %1").arg(other.pid()))) << error.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), held);
    f.close();
    other.kill();
    ASSERT_TRUE(QFile::exists(claimFileOf(path)));
    EXPECT_TRUE(writeRectangularGridFile(path, 4, 4, 20, false, &error)) << error.toStdString();
}

TEST(GridFilesTest, PointListLines) {
    const std::vector<GridPoint> pts{{0, 0}, {0, 6.1}, {0, 12.19}};
    const QStringList lines = gridPointListLines(pts, true, "Point", QLocale::c());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Point\tX\tY");
    EXPECT_EQ(lines[3], "3:\t0.00,\t12.19");
    // Feet: metres divided by 0.3048.
    EXPECT_EQ(gridPointListLines({{3.048, 0}}, false, "Point", QLocale::c())[1], "1:\t10.00,\t0.00");
}

TEST(GridFilesTest, GridArrayBounds) {
    GridArray a;
    EXPECT_THROW(a.at(0, 0), VbError);
    a.redim(3);
    EXPECT_EQ(a.at(3, 2), 0.0);
    a.set(2, 1, 4.5);
    EXPECT_EQ(a.at(2, 1), 4.5);
    try {
        a.at(4, 0);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_THROW(a.set(0, 3, 1), VbError);
}

TEST(GridFilesTest, NamesThatLeaveTheGridFilesFolderNameNoFile) {
    // A grid file beside the "Grid Files" folder that a crafted name would reach.
    QDir(documentsPath()).mkpath(QStringLiteral("Grid Files"));
    QFile beside(QDir(documentsPath()).filePath(QStringLiteral("beside.txt")));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.write("Grid\r\nEnglish\r\n0,0\r\n10,0\r\n");
    beside.close();
    for (const char* name : {"..\\beside.txt", "../beside.txt", "old/../../beside.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(gridFilePath(QString::fromLatin1(name)), QString());
        BoreCoordinates bores;
        int count = -1;
        try {
            modGFunction::ReadGridFile(QString::fromLatin1(name), bores, count);
            ADD_FAILURE() << "a name above the folder was read";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), ErrBadFileName);
        }
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(QDir::cleanPath(gridFilePath(QStringLiteral("old\\a.txt"))),
              QDir(gridFilesFolder()).filePath(QStringLiteral("old/a.txt")));
}
