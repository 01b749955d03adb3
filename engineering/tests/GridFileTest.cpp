#include "engineering/core/GFunction.h"
#include "engineering/core/GridFileReader.h"

#include "TestTexts.h"
#include "common/core/Folders.h"
#include "common/core/VbError.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>

using namespace cvn;
using namespace cvn::modGFunction;

namespace {
void writeGridFile(const QString& name, const QByteArray& text) {
    QFile f(documentsFile(QStringLiteral("\\Grid Files\\") + name, true));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

const QByteArray builderHeader = "Corvane Grid Builder Data File Version 9.2\r\n#2024-03-01#\r\n\r\n";

// The error number ReadGridFile raises, -1 for a refusal by the grid-file rules, or 0.
int readError(const QString& name, BoreCoordinates& c, int& count, QString* refusal = nullptr) {
    cvn::test::loadEngineeringTestTexts();
    try {
        ReadGridFile(name, c, count);
    } catch (const VbError& e) {
        return e.number();
    } catch (const GridFileRefused& e) {
        if (refusal) *refusal = e.refusal().message();
        return -1;
    }
    return 0;
}
} // namespace

TEST(GridFile, MetricFileWithoutHeader) {
    writeGridFile("plain.txt", "Metric\r\n0,0\r\n5,0\r\n");
    BoreCoordinates c;
    int count = -1;
    ReadGridFile("plain.txt", c, count);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(c.size(), 3u) << "rows 0..count, the last spare";
    EXPECT_EQ(c[0], (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(c[1], (std::array<double, 3>{5, 0, 0}));
}

TEST(GridFile, BuilderFileInFeet) {
    for (const char* word : {"English", "english", "ENGLISH"}) {
        writeGridFile("builder.grd", builderHeader + word + "\r\n0,0,1,1\r\n20,0,1,2\r\n");
        BoreCoordinates c;
        int count = 0;
        ReadGridFile("builder.grd", c, count);
        ASSERT_EQ(count, 2) << word;
        EXPECT_NEAR(c[1][0], 6.09598, 1e-9) << "0.304799 m per ft";
        EXPECT_EQ(c[1][1], 0.0);
    }
}

// A file without a unit line the rules know is refused, not read as no bores.
TEST(GridFile, FilesWithoutAUnitLineAreRefused) {
    struct Case {
        const char* name;
        QByteArray text;
        int line;
    };
    const Case cases[] = {
        {"blank.grd", builderHeader + "English \r\n0,0,1,1\r\n", 4},           // unit word with a blank
        {"old.grd", "Grid File Version 6.5\r\nx\r\n\r\nMetric\r\n0,0\r\n", 1}, // version between 0 and 7
        {"unit.grd", "Feet\r\n0,0\r\n", 1},                                    // no unit word at all
    };
    for (const Case& c : cases) {
        writeGridFile(c.name, c.text);
        BoreCoordinates coords;
        int count = 7;
        QString why;
        EXPECT_EQ(readError(c.name, coords, count, &why), -1) << c.name;
        EXPECT_EQ(count, 0) << c.name;
        EXPECT_TRUE(why.contains(QStringLiteral("line %1:").arg(c.line)))
            << c.name << ": " << why.toStdString();
    }
}

TEST(GridFile, ReadingFailures) {
    BoreCoordinates c;
    int count = 7;
    EXPECT_EQ(readError("missing.grd", c, count), 53);
    EXPECT_EQ(count, 0);

    QString why;
    writeGridFile("last.grd", builderHeader + "Metric\r\n");
    EXPECT_EQ(readError("last.grd", c, count, &why), -1) << "unit word on the last line";
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(why.endsWith(QStringLiteral("The grid file holds no borehole."))) << why.toStdString();

    writeGridFile("nocomma.grd", "Metric\r\n1,2\r\n3 4\r\n5,6\r\n");
    EXPECT_EQ(readError("nocomma.grd", c, count, &why), -1);
    EXPECT_EQ(count, 0) << "nothing of a refused file is kept";
    EXPECT_EQ(why,
              QStringLiteral("The file \"nocomma.grd\" was not opened: line 3: Borehole y: the row holds 1 "
                             "field(s) where the file's rows hold 2. A borehole line must hold x,y "
                             "with a point as the decimal mark."));
}

// The one rule set of grid files: each rule with a value in range, at its
// boundary, beyond it and unreadable.
TEST(GridFileReader, Rules) {
    cvn::test::loadEngineeringTestTexts();
    const QString header = QStringLiteral("Corvane Grid Builder Data File Version 10.0");
    struct Case {
        const char* regime;
        QStringList lines;
        int rows;         // -1: refused
        int line;         // the refused line
        const char* what; // the end of the refusal
    };
    const Case cases[] = {
        {"plain feet", {"English", "0,0", "20,0"}, 2, 0, ""},
        {"blanks around numbers", {"metric", " 4.5 ,  6"}, 1, 0, ""},
        {"trailing blank lines", {"metric", "1,2", "", "  "}, 1, 0, ""},
        {"blank line between rows",
         {"metric", "1,2", "", "3,4"},
         -1,
         3,
         "Borehole y: the row holds 1 field(s) where the file's rows hold 2. A borehole line must hold x,y "
         "with a "
         "point as the decimal mark."},
        {"text for a number", {"English", "abc,15.00", "1,6"}, -1, 2, "Borehole x: \"abc\" is not a number."},
        {"number with text behind", {"English", "12abc,15"}, -1, 2, "Borehole x: \"12abc\" is not a number."},
        {"not a number", {"English", "1,nan"}, -1, 2, "Borehole y: \"nan\" is not a number."},
        {"decimal commas between commas",
         {"metric", "4,57,0,00"},
         -1,
         2,
         "Borehole x: \"4,57\" holds a decimal comma where a decimal point belongs. A borehole line must "
         "hold "
         "x,y with a point as the decimal mark."},
        {"a field more",
         {"metric", "4.5,7.5,x"},
         -1,
         2,
         "column 3: the row holds 3 field(s) where the file's rows hold 2. A borehole line must hold x,y "
         "with a "
         "point as the decimal mark."},
        {"builder row with a decimal comma",
         {header, "d", "", "English", "1,2,3,4,5"},
         -1,
         5,
         "Borehole x: \"1,2\" holds a decimal comma where a decimal point belongs. A borehole line must hold "
         "x,y,group,number with a point as the decimal mark."},
        {"decimal commas between semicolons", {"metric", "4,57;0,00", "1;2"}, 2, 0, ""},
        {"duplicate position",
         {"metric", "1,2", "3,4", "1.0,2.00"},
         -1,
         4,
         "This borehole stands where the one on line 2 stands."},
        {"minus zero is zero",
         {"metric", "0,0", "-0,0"},
         -1,
         3,
         "This borehole stands where the one on line 2 stands."},
        // Apart in feet, at one place once taken to metres: the smallest
        // double times 0.3048 is 0.
        {"one place in metres",
         {"English", "20,0", "20,4.94e-324"},
         -1,
         3,
         "The borehole at (20, 4.94065645841247e-324) stands where the one on line 2 at (20, 0) stands."},
        {"apart in metres", {"metric", "20,0", "20,4.94e-324"}, 2, 0, ""},
        {"coordinate at its limit", {"metric", "100000,-100000"}, 1, 0, ""},
        {"coordinate beyond it",
         {"metric", "100000.5,0"},
         -1,
         2,
         "Borehole x must be between -100000 and 100000."},
        {"no rows", {"metric"}, -1, 2, "The grid file holds no borehole."},
        {"unit word with a blank", {" English", "1,2"}, -1, 1, "The unit line must be English or Metric."},
        {"builder rows", {header, "d", "", "English", "1,2,3,4", "5,6,-1,2.5"}, 2, 0, ""},
        {"builder header with x,y rows", {header, "d", "", "metric", "1,2", "3,4,2,7"}, 2, 0, ""},
        {"builder row short",
         {header, "d", "", "English", "1.5,2.5,3"},
         -1,
         5,
         "Borehole number: the row holds 3 field(s) where the file's rows hold 4. A borehole line must hold "
         "x,y,group,number with a point as the decimal mark."},
        {"group beyond 16 bits",
         {header, "d", "", "English", "1,2,40000,1"},
         -1,
         5,
         "Group must be between -32768 and 32767."},
        {"header version 6",
         {"Grid Builder Data File Version 6.2", "d", "", "English", "1,2"},
         -1,
         1,
         "The header version of the grid file is not one this program reads."},
        // The version is the number after "Version", read whole: 10.12 is
        // later than the 10.0 this program writes, not .12.
        {"header version 10.12",
         {"Corvane Grid Builder Data File Version 10.12", "d", "", "English", "1,2"},
         -1,
         1,
         "the file was written by a newer version of the program (version 10.12); this version reads files "
         "up "
         "to version 10.0"},
        {"header version 11.0",
         {"Corvane Grid Builder Data File Version 11.0", "d", "", "English", "1,2"},
         -1,
         1,
         "the file was written by a newer version of the program (version 11); this version reads files up "
         "to "
         "version 10.0"},
        {"header version 99",
         {"Corvane Grid Builder Data File Version 99", "d", "", "English", "1,2"},
         -1,
         1,
         "the file was written by a newer version of the program (version 99); this version reads files up "
         "to "
         "version 10.0"},
        {"header without a version",
         {"Corvane Grid Builder Data File", "d", "", "English", "1,2"},
         -1,
         1,
         "The unit line must be English or Metric."},
        {"header version 7.1", {"Grid Data File Version 7.1", "d", "", "metric", "1,2"}, 1, 0, ""},
    };
    for (const Case& c : cases) {
        try {
            const GridFileContents g = parseGridFile(c.lines, QStringLiteral("g.txt"));
            EXPECT_EQ(static_cast<int>(g.rows.size()), c.rows) << c.regime;
        } catch (const GridFileRefused& e) {
            EXPECT_EQ(c.rows, -1) << c.regime << ": " << e.refusal().message().toStdString();
            EXPECT_EQ(e.refusal().line, c.line) << c.regime;
            EXPECT_EQ(e.refusal().what.toStdString(), std::string(c.what)) << c.regime;
            EXPECT_EQ(e.refusal().file, QStringLiteral("g.txt")) << c.regime;
        }
    }
    const GridFileContents semi = parseGridFile({"metric", "4,57;0,00"}, QString());
    EXPECT_DOUBLE_EQ(semi.rows[0].x, 4.57);
    EXPECT_DOUBLE_EQ(semi.rows[0].y, 0.0);
    const GridFileContents builder =
        parseGridFile({header, "d", "", "English", "5,6,-1,2.5", "7,8,3.5,1"}, QString());
    EXPECT_EQ(builder.rows[0].id, 2); // 2.5 rounds half to even
    EXPECT_EQ(builder.rows[1].group, 4);
    EXPECT_EQ(builder.rows[0].line, 5);
}

// At most 32767 boreholes: the limit holds before any row is read.
TEST(GridFileReader, AtMost32767Boreholes) {
    cvn::test::loadEngineeringTestTexts();
    QStringList lines{"metric"};
    for (int i = 0; i < 32767; ++i)
        lines << QStringLiteral("%1,%2").arg(i % 200).arg(i / 200);
    EXPECT_EQ(parseGridFile(lines, QString()).rows.size(), 32767u);
    lines << QStringLiteral("0,1000");
    try {
        parseGridFile(lines, QString());
        ADD_FAILURE() << "32768 boreholes were read";
    } catch (const GridFileRefused& e) {
        EXPECT_EQ(e.refusal().what, QStringLiteral("The grid file holds more than 32767 boreholes."));
    }
}

TEST(GridFile, DistancesFromGridsAndFiles) {
    BoreField d;
    ASSERT_TRUE(BuildBoreField(d, 3, 2, 6.0, false, {}));
    EXPECT_EQ(d.count, 6);
    EXPECT_TRUE(d.isGrid());
    // Bore a*j + i stands at (i S, j S): bore 5 is (12, 6), bore 0 (0, 0).
    EXPECT_NEAR(d.distance(0, 5), std::sqrt(144.0 + 36.0), 1e-12);
    EXPECT_EQ(d.distance(5, 0), d.distance(0, 5));
    EXPECT_EQ(d.distance(3, 3), 0.0);

    cvn::test::loadEngineeringTestTexts();
    writeGridFile("partial.grd", "Metric\r\n0,0\r\n5,0\r\nbad\r\n");
    const CalcStatus s = BuildBoreField(d, 1, 1, 0, true, "partial.grd");
    EXPECT_EQ(s.failure, CalcFailure::GridFileError);
    EXPECT_EQ(d.count, 0); // nothing of a refused file is used
    EXPECT_TRUE(s.message().contains(QStringLiteral("partial.grd\" was not opened: line 4:")))
        << s.message().toStdString();
}

// Bores closer than the bore diameter would stand inside one another: the
// g-function's reading refuses them, naming the file, the later bore's line
// and both bores; at the diameter's distance and beyond they are read. The
// nearest pair is found whichever cells of the search they fall in.
TEST(GridFile, BoresCloserThanTheirDiameterAreRefused) {
    cvn::test::loadEngineeringTestTexts();
    struct Case {
        const char* regime;
        QByteArray rows;
        double spacing; // m
        int line;       // the refused line, 0: read
        const char* bores;
    };
    const Case cases[] = {
        {"0.10 m apart, diameter 0.1524 m", "Metric\r\n0,0\r\n5,0\r\n5.1,0\r\n", 0.1524, 4,
         "The borehole at (5.1, 0) stands closer than the bore diameter to the one on line 3 at (5, 0)."},
        {"diagonal across a cell corner", "Metric\r\n0.15,0.15\r\n0.16,0.16\r\n", 0.1524, 3,
         "The borehole at (0.16, 0.16) stands closer than the bore diameter to the one on line 2 at (0.15, "
         "0.15)."},
        {"0.5 ft apart in feet, diameter 0.16 m", "English\r\n0,0\r\n0,0.5\r\n", 0.16, 3,
         "The borehole at (0, 0.5) stands closer than the bore diameter to the one on line 2 at (0, 0)."},
        {"at the diameter's distance", "Metric\r\n0,0\r\n0.25,0\r\n", 0.25, 0, ""},
        {"beyond it", "Metric\r\n0,0\r\n0,6\r\n6,6\r\n", 0.1524, 0, ""},
    };
    for (const Case& c : cases) {
        writeGridFile("close.txt", c.rows);
        BoreCoordinates coords;
        int count = 7;
        QString why;
        try {
            ReadGridFile("close.txt", coords, count, c.spacing);
        } catch (const GridFileRefused& e) {
            why = e.refusal().message();
            EXPECT_EQ(e.refusal().line, c.line) << c.regime;
            EXPECT_EQ(e.refusal().what.toStdString(), std::string(c.bores)) << c.regime;
            EXPECT_EQ(e.refusal().file, QStringLiteral("close.txt")) << c.regime;
        }
        EXPECT_EQ(why.isEmpty(), c.line == 0) << c.regime << ": " << why.toStdString();
        if (c.line != 0) {
            EXPECT_EQ(count, 0) << c.regime;
        }
    }
    // The g-function reads a grid file with the field's bore diameter.
    writeGridFile("close.txt", "Metric\r\n0,0\r\n0.1,0\r\n");
    GFunctionTable table;
    int used = 0;
    const CalcStatus status =
        CalculateGFunction(nullptr, table, 300, 0.75, 0.5, 0, 0, 0, true, QStringLiteral("close.txt"), used);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.message().contains(QStringLiteral("closer than the bore diameter")))
        << status.message().toStdString();
}

// The field list of a grid file: each row's x and y (held with every other
// row: no two bores at one place) and, behind the builder's header, its
// group and number, read rounded to whole numbers. A value past a listed
// rule's end is refused on its line, naming the listed input.
TEST(GridFileReader, TheFieldListIsTheRuleEachNumberIsReadBy) {
    cvn::test::loadEngineeringTestTexts();
    const QStringList builder = {"Corvane Grid Builder Data File Version 10.0",
                                 "#2024-03-01#",
                                 "",
                                 "metric",
                                 "0,0,1,1",
                                 "5,0,1,2",
                                 "0,5,2,3"};
    const FileFields fields = gridFileFields(builder);
    ASSERT_EQ(fields.size(), 12u); // 3 rows of 4 numbers
    for (size_t i = 0; i < fields.size(); ++i) {
        const FileField& f = fields[i];
        EXPECT_EQ(f.line, 5 + int(i / 4));
        EXPECT_EQ(f.item, int(i % 4));
        EXPECT_EQ(f.checkedWithOthers, f.item < 2);
        EXPECT_EQ(f.heldWhole, f.item >= 2);
        QStringList lines = builder;
        QStringList items = lines[f.line - 1].split(u',');
        items[f.item] = QString::number(*f.rule.max + 1);
        lines[f.line - 1] = items.join(u',');
        try {
            (void)parseGridFile(lines, QStringLiteral("g.txt"));
            ADD_FAILURE() << "line " << f.line << " number " << f.item << " past its rule was read";
        } catch (const GridFileRefused& e) {
            EXPECT_EQ(e.refusal().line, f.line);
            EXPECT_TRUE(e.refusal().what.contains(f.rule.name)) << e.refusal().what.toStdString();
        }
    }
    EXPECT_EQ(*fields[0].rule.max, MaxGridCoordinate);
    EXPECT_EQ(*fields[2].rule.max, 32767);
    // A plain file lists x and y; the list ends with a refused row.
    EXPECT_EQ(gridFileFields({"English", "0,0", "20,0"}).size(), 4u);
    EXPECT_EQ(gridFileFields({"English", "0,0", "abc,0", "20,0"}).size(), 4u);
}
