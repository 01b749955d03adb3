/*
 * Writes small result files into a temporary folder and reads them back with readResultDataFile,
 * checking the values, the unit system or the error. The helpers divide up the file format: header
 * gives the lines before the data, row lays out one step, values supplies ten numbers that reveal
 * their column, and write joins it all on disk. Two tests call the field and row parsers directly.
 * The last test uses the borehole window's own writer instead of the helpers, so reader and writer
 * are held to the same format.
 */
#include "charts/core/ResultDataImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "borehole/core/ResultDataFiles.h"

using namespace cvn;

namespace {

// Ten lines, with the units line sixth. The tests rely on that position when they cut the header
// just before it.
QStringList header(const QString& units) {
    return {"Monthly results",  "Project: P", "File: D.cvn", "Zone File: Z.zon",
            "Date 01/02/2024",  units,        " ",           "Month  Q  Power ...",
            "  #  ( W/m ) ...", " "};
}

// A row as the borehole window writes it: a leading blank, the step, then
// the ten values each at the next 14-character print zone.
QString row(int step, const QStringList& values) {
    QString r = QStringLiteral(" %1 ").arg(step);
    for (const QString& v : values) {
        // The next multiple of 14 strictly beyond the text so far: from length 3 to 14, from 19 to
        // 28. A text ending exactly at 14 also moves to 28, so at least one blank separates two
        // values.
        qsizetype start = (r.size() / 14 + 1) * 14;
        r += QString(start - r.size(), u' ') + v;
    }
    return r;
}

// Each value is the base plus its column number. A base of 30 gives 30.00 to 39.00, so a value
// read from the wrong column is noticed at once.
QStringList values(double base) {
    QStringList v;
    for (int k = 0; k < 10; ++k)
        v << QString::number(base + k, 'f', 2);
    return v;
}

QString write(const QTemporaryDir& dir, const QStringList& lines,
              const QString& name = QStringLiteral("f.txt")) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Every line, the last one too, ends in CR LF. The file is closed as f goes out of scope on
    // return, so it is complete before the caller reads it.
    f.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return path;
}

} // namespace

TEST(ResultDataImport, TwelveMonthlyRowsGiveTwelveStepsWithTheirColumns) {
    QTemporaryDir dir;
    QStringList lines = header("Units: English");
    for (int m = 1; m <= 12; ++m)
        lines << row(m, values(10.0 * m));
    const ResultDataRead read = readResultDataFile(write(dir, lines));
    ASSERT_TRUE(read.ok());
    EXPECT_FALSE(read.data.metric);
    EXPECT_EQ(read.data.stepCount, 12);
    // Columns: Q, Power, Power-Cooling, Power-Heating, T Borewall, Tf, Exit, EWT, Min, Max.
    const ImportedResults& d = read.data;
    // Steps count from 1, and month 3 has base 30. Columns 2 and 3, the cooling and heating power,
    // are not compared here, which is why the next value after 31 is 34.
    EXPECT_DOUBLE_EQ(d.Qin(3), 30);
    EXPECT_DOUBLE_EQ(d.PowerIn(3), 31);
    EXPECT_DOUBLE_EQ(d.TBoreIn(3), 34);
    EXPECT_DOUBLE_EQ(d.TfIn(3), 35);
    EXPECT_DOUBLE_EQ(d.ExWTIn(3), 36);
    EXPECT_DOUBLE_EQ(d.EWTIn(3), 37);
    EXPECT_DOUBLE_EQ(d.MinEWTIn(3), 38);
    // Month 12 has base 120 and the maximum is column 9: 120 + 9 = 129.
    EXPECT_DOUBLE_EQ(d.MaxEWTIn(12), 129);
}

TEST(ResultDataImport, UnitsLinesThatAreAcceptedOrRefused) {
    struct Case {
        const char* line;
        int metric; // 1 metric, 0 English, -1 refused
    };
    // Upper or lower case and extra blanks don't matter, but the colon does. The label before the
    // colon may be in another language.
    const Case cases[] = {
        {"Units: Metric", 1},     {"Units: English", 0}, {"Units: metric", 1},    {"Units:ENGLISH", 0},
        {"Units:  Metric  ", 1},  {"Units Metric", -1},  {"Units: Imperial", -1}, {"Units: ", -1},
        {"Unidades: Métrico", 1}, // the word the loaded library writes
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QStringList lines = header(QString::fromUtf8(c.line));
        // One valid row is needed because a file with only its header counts as too short, which
        // could hide the result for the units line.
        lines << row(1, values(1));
        // The library's two words are passed in every case, and the English ones must still be
        // understood beside them.
        const ResultDataRead read =
            readResultDataFile(write(dir, lines), QStringLiteral("Métrico"), QStringLiteral("Inglés"));
        if (c.metric < 0) {
            EXPECT_EQ(read.error, ResultDataError::UnitsWord) << c.line;
        } else {
            ASSERT_TRUE(read.ok()) << c.line;
            EXPECT_EQ(read.data.metric, c.metric == 1) << c.line;
        }
    }
}

TEST(ResultDataImport, FieldsAreNumbersWithGroupingAndADotReadsZero) {
    struct Case {
        const char* field;
        std::optional<double> value;
    };
    // Commas must separate groups of three digits, so "12,34" has no value, while leading zeros
    // are harmless. A lone dot is zero, but an empty field is no number at all.
    const Case cases[] = {{".", 0.0},      {"1,234.56", 1234.56}, {"-12.5", -12.5}, {".5", 0.5},
                          {"-.25", -0.25}, {"000,012.00", 12.0},  {"abc", {}},      {"", {}},
                          {"12,34", {}},   {"1.2.3", {}}};
    for (const Case& c : cases) {
        const auto v = resultFieldNumber(QString::fromLatin1(c.field));
        // Stops the test when only one side has a value. After it, a value in v means the expected
        // one can be read too.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.field;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.field;
        }
    }
}

TEST(ResultDataImport, RowsAreCutAtBlanksOnly) {
    const QStringList fields = splitResultRow(QStringLiteral(" 7   1.5\t2  3"));
    // Always twelve fields: the empty one before the leading blank, the step and ten values. A run
    // of blanks counts as one cut, and a short row is filled up with empty fields.
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields[0], "");
    EXPECT_EQ(fields[1], "7");
    EXPECT_EQ(fields[2], "1.5\t2"); // a tab is no separator
    EXPECT_EQ(fields[3], "3");
    EXPECT_EQ(fields[4], "");
}

TEST(ResultDataImport, BadFilesAreRefusedAndGiveNoRows) {
    struct Case {
        const char* what;
        QStringList lines;
        ResultDataError error;
    };
    QStringList good = header("Units: Metric");
    good << row(1, values(1)) << row(2, values(2));
    QStringList elevenFields = header("Units: Metric");
    // Without the leading blank the step moves into the first field, and eleven fields remain
    // instead of twelve.
    elevenFields << row(1, values(1)).mid(1); // no leading blank
    QStringList word = header("Units: Metric");
    // The row holds 1.00 to 10.00, so exactly one value is spoilt. A single bad field is enough to
    // refuse the file.
    word << row(1, values(1)).replace(QStringLiteral("3.00"), QStringLiteral("x3"));
    // Two good rows come before the empty line, yet no step may be reported: rows already read
    // don't survive a later error.
    QStringList emptyLast = good;
    emptyLast << QString();
    const Case cases[] = {
        {"eleven fields", elevenFields, ResultDataError::BadRow},
        {"a word", word, ResultDataError::BadRow},
        {"an empty line after the rows", emptyLast, ResultDataError::BadRow},
        {"only the header", header("Units: Metric"), ResultDataError::TooShort},
        {"cut before the units line", header("Units: Metric").mid(0, 5), ResultDataError::TooShort},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const ResultDataRead read = readResultDataFile(write(dir, c.lines));
        EXPECT_EQ(read.error, c.error) << c.what;
        EXPECT_EQ(read.data.stepCount, 0) << c.what;
    }
    // Kept apart from the table because every case there writes its file first.
    EXPECT_EQ(readResultDataFile(QStringLiteral("/nonexistent/MonthlyData.txt")).error,
              ResultDataError::CannotOpen);
}

// A file written by the borehole window's own writer reads back value for value.
TEST(ResultDataImport, ReadsWhatTheBoreholeWindowWrites) {
    QTemporaryDir dir;
    bh::ResultFileHeader h;
    h.projectName = "Test";
    h.metric = true;
    h.when = QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30));
    // Stands in for the text library. Only the units label and the two unit words need real text
    // for the reader; the other numbers give a filler.
    const auto english = [](int id) {
        switch (id) {
        case 1014:
            return QStringLiteral("Units");
        case 1015:
            return QStringLiteral("Metric");
        case 1016:
            return QStringLiteral("English");
        default:
            return QStringLiteral("T%1").arg(id);
        }
    };
    QStringList rows;
    // Values as the hourly pattern writes them: grouping, and "." for zero.
    const double q[3] = {1234.5, 0.0, -7.25};
    for (int i = 0; i < 3; ++i) {
        QStringList fields;
        // Column 0 takes the three special values and the others hold column plus row index, both
        // from 0.
        for (int k = 0; k < 10; ++k)
            fields << bh::fileField(k == 0 ? q[i] : k + i, "###,###.##");
        rows << bh::resultRow(i + 1, fields);
    }
    ASSERT_TRUE(bh::writeResultFile(dir.path(), "h.txt", bh::hourlyResultHeader(h, english), rows, nullptr));
    const ResultDataRead read = readResultDataFile(dir.filePath("h.txt"));
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.data.metric);
    ASSERT_EQ(read.data.stepCount, 3);
    EXPECT_DOUBLE_EQ(read.data.Qin(1), 1234.5);
    EXPECT_DOUBLE_EQ(read.data.Qin(2), 0.0);
    EXPECT_DOUBLE_EQ(read.data.Qin(3), -7.25);
    // Step 2 is row index 1, and the power is column 1: 1 + 1 = 2. The last check is column 9 in
    // row index 2, giving 11.
    EXPECT_DOUBLE_EQ(read.data.PowerIn(2), 2);
    EXPECT_DOUBLE_EQ(read.data.MaxEWTIn(3), 11);
}
