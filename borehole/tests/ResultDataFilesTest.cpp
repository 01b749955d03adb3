#include "borehole/core/ResultDataFiles.h"

#include "common/core/TextFile.h"
#include "common/tests/WriteFault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace cvn::bh;

namespace {

// The English texts of the resource numbers the files use.
QString englishText(int id) {
    static const std::map<int, const char*> texts = {{1001, "Corvane"},     {2902, "Project Name:"},
                                                     {1503, "Filename"},    {2815, "Zone"},
                                                     {2904, "Date:"},       {1014, "Units"},
                                                     {1015, "Metric"},      {1016, "English"},
                                                     {9011, "Month"},       {9207, "Hours"},
                                                     {9074, "Q"},           {9075, "Power"},
                                                     {4236, "Power"},       {2839, "Cooling"},
                                                     {2840, "Heating"},     {9076, "T Borewall"},
                                                     {9077, "Tf"},          {9078, "Average Exit WT"},
                                                     {9079, "Average EWT"}, {9080, "Minimum EWT"},
                                                     {9081, "Maximum EWT"}, {2844, "COP"}};
    return QString::fromLatin1(texts.at(id));
}

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(CORVANE_SOURCE_DIR "/borehole/tests/fixtures/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

QByteArray written(const QString& folder, const QString& name) {
    QFile f(QDir(folder).filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(ResultDataFiles, FieldPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "###,###.##", "."},
        {12, "###,###.##", "12."},
        {0.5, "###,###.##", ".5"},
        {1234.5, "000,000.00", "001,234.50"},
        {0, "000,000.00", "000,000.00"},
        {-3.456, "###,##0.00", "-3.46"},
        {10.0 / 3.412 / 0.3048, "###,###.##", "9.62"}, // 10 Btu/(h ft) in W/m
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileField(c.value, c.pattern), QString::fromLatin1(c.text)) << c.value;
}

TEST(ResultDataFiles, NamesCarryTheMomentOfTheRun) {
    const QDateTime when(QDate(2026, 12, 15), QTime(19, 49, 7));
    EXPECT_EQ(monthlyResultFileName(when), QStringLiteral("MonthlyData_2026-12-15_19_49_07.txt"));
    EXPECT_EQ(hourlyResultFileName(when), QStringLiteral("HourlyData_12-15-2026_19_49_07.txt"));
}

TEST(ResultDataFiles, MonthlyFileMatchesItsFixture) {
    MonthlyRunResult run;
    run.months = 2;
    run.Qmonth = {0, -12.5, 3.25};
    run.P = {0, 1234.5, 0, 0, 0};
    run.E0 = {0, 1000, 0, 0, 0};
    run.E1 = {0, 234.5, 0, 0, 0};
    run.Tb = {55, 55, 0, 54.1, 0, 0, 0};
    run.Tf = {55, 55, 0, 53.9, 0, 0, 0};
    run.ExWT = {55, 55, 0, 52.0, 0, 0, 0};
    run.EWT = {55, 55, 0, 55.8, 0, 0, 0};
    run.EWTmin = {55, 55, 55, 50.0, 0, 0, 0};
    run.EWTmax = {55, 55, 55, 60.25, 0, 0, 0};
    const MonthlyPublication pub = publishMonthly(run, false);
    EXPECT_EQ(pub.series.numberOfTimeSteps, 2);
    EXPECT_EQ(pub.series.timeCountIn[2], 2);
    EXPECT_DOUBLE_EQ(pub.series.MaxEWTIn[2], 60.25);
    EXPECT_EQ(pub.series.seriesMetric, 0);
    ResultFileHeader h{QStringLiteral("Test Field"), QStringLiteral("/tmp/field.cvn"),
                       QStringLiteral("block.zon"), QDateTime(QDate(2026, 12, 15), QTime(19, 49, 7)), false};
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Monthly Data"); // created when missing
    ASSERT_TRUE(writeResultFile(folder, QStringLiteral("m.txt"), monthlyResultHeader(h, englishText),
                                pub.rows, nullptr));
    EXPECT_EQ(written(folder, QStringLiteral("m.txt")), fixture("MonthlyData_fixture.txt"));
}

TEST(ResultDataFiles, HourlyFileInMetricUnitsMatchesItsFixture) {
    HourlyRunResult run;
    run.hours = 2;
    run.Q = {0, 10.0, -1234.567 * 3.412 * 0.3048};
    run.P = {0, 0, 2.5};
    run.P0 = {0, 0, 2.5};
    run.P1 = {0, 0, 0};
    for (auto* v : {&run.Tb, &run.Tf, &run.EWT, &run.ExWT, &run.EWTpkmin, &run.EWTpkmax})
        *v = {50, 50, 32.9, 0, 0};
    const HourlyPublication pub = publishHourly(run, true);
    EXPECT_EQ(pub.series.seriesMetric, 1);
    EXPECT_NEAR(pub.series.Qin[1], 9.6156, 1e-4);
    EXPECT_NEAR(pub.series.TBoreIn[1], 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(pub.series.PowerIn[2], 2.5);
    ResultFileHeader h{{}, {}, {}, QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)), true};
    QTemporaryDir dir;
    ASSERT_TRUE(writeResultFile(dir.path(), QStringLiteral("h.txt"), hourlyResultHeader(h, englishText),
                                pub.rows, nullptr));
    EXPECT_EQ(written(dir.path(), QStringLiteral("h.txt")), fixture("HourlyData_fixture.txt"));
}

// Each row holds the hour's energies and the units' efficiency of that hour:
// the heat they moved in it over the energy they drew for it (COP = kBtu /
// (kWh x 3.412)), never the run's load spread over its hours. Worked by hand:
// 13.648 kBtu for 1 kWh is 13.648 / 3.412 = 4; 23.884 kBtu for 2 kWh is
// 23.884 / 6.824 = 3.5; an hour at a hundredth of the load, 0.1706 kBtu for
// 0.05 kWh, is 0.1706 / 0.1706 = 1 whatever the rest of the run.
TEST(ResultDataFiles, ApsRowsHoldEachHoursOwnEfficiencyAndMetricTemperatures) {
    struct Hour {
        double h0, p0, h1, p1; // heat kBtu, power kWh of the hour per mode
        double ewt, exwt;      // F
        QStringList row;       // as written
    };
    const Hour hours[] = {
        {13.648, 1.0, 0, 0, 50, 41, {"1", ".", "1.", ".", "4.", "10.", "5."}},
        {0, 0, 23.884, 2.0, 59, 68, {"2", "2.", ".", "3.5", ".", "15.", "20."}},
        {0.1706, 0.05, 0, 0, 32, 32, {"3", ".", ".05", ".", "1.", ".", "."}},
        // heat without power (none drawn), power without heat: no efficiency
        {5.0, 0, 0, 1.5, 32, 32, {"4", "1.5", ".", ".", ".", ".", "."}},
    };
    HourlyRunResult run;
    run.hours = long(std::size(hours));
    for (auto* v : {&run.H0, &run.P0, &run.H1, &run.P1, &run.P})
        *v = {0};
    run.EWT = run.ExWT = {0};
    for (const Hour& h : hours) {
        run.H0.push_back(h.h0);
        run.P0.push_back(h.p0);
        run.H1.push_back(h.h1);
        run.P1.push_back(h.p1);
        run.P.push_back(h.p0 + h.p1);
        run.EWT.push_back(h.ewt);
        run.ExWT.push_back(h.exwt);
    }
    // The run's loads are no hour's: they change no row.
    run.loadSum[0] = 1e9;
    run.loadSum[1] = 3e9;
    const QStringList rows = apsDataRows(run).value();
    ASSERT_EQ(rows.size(), qsizetype(std::size(hours)));
    for (std::size_t i = 0; i < std::size(hours); ++i)
        EXPECT_EQ(rows[qsizetype(i)].split(QLatin1Char(' '), Qt::SkipEmptyParts), hours[i].row)
            << "hour " << i + 1;
    ResultFileHeader h{{}, {}, {}, QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)), false};
    const QStringList header = apsDataHeader(h, englishText);
    ASSERT_EQ(header.size(), 10);
    EXPECT_EQ(header[5], QStringLiteral("Units: Metric")); // always metric
}

// Lines are written as UTF-8 with CR LF line ends, whether they are plain
// ASCII (as the rows are) or not (as translated header texts are).
TEST(ResultDataFiles, LinesAreWrittenAsUtf8WithCrLf) {
    const QStringList header = {QStringLiteral("\u6e29\u5ea6 \u00b0C"), QString(), QStringLiteral("Hours")};
    const QStringList rows = {QStringLiteral(" 1            9.62"), QStringLiteral(" 2 \u00e9t\u00e9"),
                              QStringLiteral(" 3 \U0001F321 .5")};
    ResultLines lines;
    for (const QString& row : rows)
        lines.append(row);
    EXPECT_EQ(lines.size(), 3);
    QTemporaryDir dir;
    ASSERT_TRUE(writeResultFile(dir.path(), QStringLiteral("u.txt"), header, lines, nullptr));
    const QByteArray expected = "\xe6\xb8\xa9\xe5\xba\xa6 \xc2\xb0"
                                "C\r\n\r\nHours\r\n"
                                " 1            9.62\r\n 2 \xc3\xa9t\xc3\xa9\r\n 3 \xf0\x9f\x8c\xa1 .5\r\n";
    EXPECT_EQ(written(dir.path(), QStringLiteral("u.txt")), expected);
    ASSERT_TRUE(writeResultFile(dir.path(), QStringLiteral("l.txt"), header, rows, nullptr));
    EXPECT_EQ(written(dir.path(), QStringLiteral("l.txt")), expected);
}

TEST(ResultDataFiles, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(
        writeResultFile(dir.path() + QStringLiteral("/file/sub"), QStringLiteral("x.txt"), {}, {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A long run's file written row by row as the rows are formed holds the bytes
// of the rows formed whole in memory, header first, over several blocks of
// writing; a writer dropped before its commit, or whose writes fail, leaves
// no file (nor its temporary) and says why as a whole write does.
TEST(ResultDataFiles, ARowByRowFileHoldsTheRowsFormedWhole) {
    HourlyRunResult run;
    run.hours = 20000; // about 3 MB of rows
    const std::size_t n = std::size_t(run.hours) + 3;
    for (auto* v : {&run.Q, &run.P, &run.P0, &run.P1, &run.Tb, &run.Tf, &run.EWT, &run.ExWT, &run.EWTpkmin,
                    &run.EWTpkmax})
        v->resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i);
        run.Q[i] = 40.0 * std::sin(x / 300.0);
        run.P0[i] = 1.5 + std::cos(x / 50.0);
        run.P1[i] = 2.0 - std::cos(x / 70.0);
        run.P[i] = run.P0[i] + run.P1[i];
        run.Tb[i] = 50.0 + 5.0 * std::sin(x / 1000.0);
        run.Tf[i] = run.Tb[i] - 1.25;
        run.EWT[i] = run.EWTpkmin[i] = run.EWTpkmax[i] = run.Tf[i] + 0.5;
        run.ExWT[i] = run.Tf[i] - 0.5;
    }
    const ResultFileHeader h{{}, {}, {}, QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)), false};
    const QStringList header = hourlyResultHeader(h, englishText);
    const HourlyPublication whole = publishHourly(run, false);
    const QByteArray expected = ResultLines(header).bytes() + whole.rows.bytes();
    ASSERT_GT(expected.size(), 2 << 20);

    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Hourly Data");
    {
        ResultFileWriter file(folder, QStringLiteral("r.txt"), header);
        const HourlyPublication pub =
            publishHourly(run, false, {}, [&file](QByteArrayView row) { file.appendUtf8(row); });
        EXPECT_EQ(pub.rows.size(), 0);
        EXPECT_EQ(pub.series.EWTIn, whole.series.EWTIn);
        QString error;
        ASSERT_TRUE(file.commit(&error)) << error.toStdString();
    }
    EXPECT_EQ(written(folder, QStringLiteral("r.txt")), expected);

    {
        ResultFileWriter dropped(folder, QStringLiteral("dropped.txt"), header);
        publishHourly(run, false, {}, [&dropped](QByteArrayView row) { dropped.appendUtf8(row); });
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("r.txt")});

    const cvn::faults::WriteFault fault(QStringLiteral("No space left on device"));
    QString wholeError, rowError;
    EXPECT_FALSE(writeResultFile(folder, QStringLiteral("f.txt"), header, whole.rows, &wholeError));
    ResultFileWriter failing(folder, QStringLiteral("f.txt"), header);
    publishHourly(run, false, {}, [&failing](QByteArrayView row) { failing.appendUtf8(row); });
    EXPECT_FALSE(failing.commit(&rowError));
    EXPECT_EQ(rowError, wholeError);
    EXPECT_TRUE(rowError.contains(QStringLiteral("f.txt")));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("r.txt")});
}

namespace {

// A run of a few hundred hours whose values take every form the rows meet:
// smooth temperatures and loads, numbers of every magnitude and sign, values
// halfway between two hundredths, zeros of both signs, 15-digit values with a
// half after them, and values that carry into a new digit or a new group.
HourlyRunResult variedRun(long hours) {
    HourlyRunResult run;
    run.hours = hours;
    const std::size_t n = std::size_t(hours) + 3;
    std::vector<std::vector<double>*> series = {&run.Q,  &run.P,   &run.P0,   &run.P1,       &run.Tb,
                                                &run.Tf, &run.EWT, &run.ExWT, &run.EWTpkmin, &run.EWTpkmax};
    for (auto* v : series)
        v->resize(n);
    uint64_t state = 20261228;
    const auto next = [&state] { // a fixed sequence of 64-bit numbers (splitmix64)
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < series.size(); ++k) {
            const uint64_t r = next();
            const double sign = (r & 1) ? -1.0 : 1.0;
            const double unit = double(r >> 11) * 0x1p-53; // [0, 1)
            double v = 0;
            switch ((i + k) % 8) {
            case 0:
                v = 50.0 + 5.0 * std::sin(double(i) / 30.0 + double(k));
                break;
            case 1:
                v = sign * (1.0 + 9.0 * unit) * std::pow(10.0, int(r % 23) - 8);
                break;
            case 2:
                v = sign * (double(r % 100000000) / 100.0 + 0.005);
                break;
            case 3:
                v = (r & 2) ? 0.0 : -0.0;
                break;
            case 4:
                v = sign * (double(r % 900000000000000ULL + 100000000000000ULL) + 0.5);
                break;
            case 5:
                v = sign * (999.995 + double(r % 7) * 1000.0 * 1000.0);
                break;
            case 6:
                v = sign * 40.0 * std::sin(double(i) / 300.0) * 3.412;
                break;
            default:
                v = double(r % 1000) / 8.0;
                break;
            }
            (*series[k])[i] = v;
        }
    return run;
}

} // namespace

// The rows of a run, in English and metric units, hold the bytes they were
// first written with.
TEST(ResultDataFiles, HourlyRowsKeepTheirBytes) {
    const HourlyRunResult run = variedRun(200);
    QByteArray rows;
    for (bool metric : {false, true}) {
        QTemporaryDir dir;
        const ResultFileHeader h{{}, {}, {}, QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)), metric};
        ResultFileWriter file(dir.path(), QStringLiteral("h.txt"), hourlyResultHeader(h, englishText));
        publishHourly(run, metric, {}, [&file](QByteArrayView row) { file.appendUtf8(row); });
        ASSERT_TRUE(file.commit(nullptr));
        rows += written(dir.path(), QStringLiteral("h.txt"));
    }
    EXPECT_EQ(rows, fixture("HourlyData_rows.txt"));
}

// A row of very long numbers (a 1E+300 shows 301 digits and their groups) is
// formed whole, each number in its zone, as resultRow places the fields'
// texts.
TEST(ResultDataFiles, RowsOfVeryLongNumbersAreFormedWhole) {
    HourlyRunResult run = variedRun(3);
    const double longValues[] = {1e300, -std::numeric_limits<double>::max(), 1e20,
                                 std::numeric_limits<double>::infinity()};
    for (auto* v : {&run.Q, &run.P, &run.P0, &run.P1, &run.Tb, &run.Tf, &run.EWT, &run.ExWT, &run.EWTpkmin,
                    &run.EWTpkmax})
        for (std::size_t i = 1; i <= 3; ++i)
            if ((i + std::size_t(v - &run.Q)) % 2 == 0) (*v)[i] = longValues[(i * 7 + v->size()) % 4];
    const HourlyPublication pub = publishHourly(run, false);
    QByteArray expected;
    for (long i = 1; i <= 3; ++i) {
        QStringList fields;
        for (double v : {run.Q[i], run.P[i], run.P0[i], run.P1[i], run.Tb[i], run.Tf[i], run.ExWT[i],
                         run.EWT[i], run.EWTpkmin[i], run.EWTpkmax[i]})
            fields << fileField(v, "###,###.##");
        expected += resultRow(i, fields).toUtf8() + "\r\n";
    }
    EXPECT_GT(expected.size(), 3 * 1000);
    EXPECT_EQ(pub.rows.bytes(), expected);
}
