#include "conductivity/core/TestRigDataFile.h"

#include "ConductivityTestSupport.h"
#include "common/core/Resources.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn::conductivity;
using namespace cvn::conductivity::testing;

namespace {

QString row(int step, const QString& time, double amps, double volts, double t1, double t2) {
    return QStringLiteral("%1,%2,%3,%4,%5,%6").arg(step).arg(time).arg(amps).arg(volts).arg(t1).arg(t2);
}

// Rows two minutes apart from 3/15/2024 08:00:00.
QStringList rows(int count, double amps = 12.5) {
    QStringList out;
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i)
        out << row(i + 1, start.addSecs(120 * i).toString(QStringLiteral("M/d/yyyy H:mm:ss")), amps, 240,
                   60 + i * 0.01, 62 + i * 0.01);
    return out;
}

TEST(TestRigHeader, QuotedNamesKeepTheirCommasAndTheLastNameHoldingOne) {
    const QStringList f =
        headerFields(QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, "
                                    "F\",\"Pressure, PSIG\",\"Pressure, PSIG\""));
    ASSERT_EQ(f.size(), 8);
    const std::vector<ColumnRole> roles{ColumnRole::Step,     ColumnRole::Time,    ColumnRole::Current,
                                        ColumnRole::Voltage,  ColumnRole::Temp,    ColumnRole::Temp,
                                        ColumnRole::Pressure, ColumnRole::Pressure};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(columnRole(f[i]), roles[i]) << f[i].toStdString();
    EXPECT_EQ(f[1], QStringLiteral("Time, GMT"));
}

TEST(TestRigHeader, EveryNameOfTheHeaderIsAColumn) {
    const struct {
        const char* regime;
        const char* header;
        QStringList fields;
    } cases[] = {
        {"quoted last name holding a comma",
         "\"#\",\"Time, GMT\",\"Batt, V\"",
         {"#", "Time, GMT", "Batt, V"}},
        {"quoted last name without a comma", "\"#\",\"Time, GMT\",\"Batt\"", {"#", "Time, GMT", "Batt"}},
        {"plain header",
         "#,Time,Current,Voltage,Temp,Temp",
         {"#", "Time", "Current", "Voltage", "Temp", "Temp"}},
        {"plain header with a battery column",
         "#,Time,Current,Voltage,Temp,Temp,Batt",
         {"#", "Time", "Current", "Voltage", "Temp", "Temp", "Batt"}},
        {"trailing comma", "#,Time,Current,", {"#", "Time", "Current"}},
        {"parenthesised last name", "#,Time (GMT),Temp (°C)", {"#", "Time ", "Temp "}},
        {"unclosed parenthesis", "#,Time,Temp (°C", {"#", "Time", "Temp "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headerFields(QString::fromUtf8(c.header)), c.fields) << c.regime;
}

TEST(TestRigData, PlainHeaderKeepsBothTemperatureColumns) {
    QStringList lines = rigFile(rows(3), QStringLiteral("#,Time,Current,Voltage,Temp,Temp"));
    const TestRigData d = readTestRigData(lines);
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    EXPECT_EQ(d.temperatureColumns, 2);
    ASSERT_EQ(d.rows.size(), 3u);
    // Row 2 of rows(): T1 = 60.02, T2 = 62.02.
    EXPECT_DOUBLE_EQ(d.rows[2].loopTemperature[0], 60.02);
    EXPECT_DOUBLE_EQ(d.rows[2].loopTemperature[1], 62.02);
}

TEST(TestRigHeader, RolesFollowTheSubstringTestsInOrder) {
    const struct {
        const char* field;
        ColumnRole role;
    } cases[] = {{"Counts, #", ColumnRole::Counts}, {"Date Time", ColumnRole::Time},
                 {"Step", ColumnRole::None},        {"temp", ColumnRole::None},
                 {"Pile V", ColumnRole::Batt},      {"Pressure, PSIG", ColumnRole::Pressure},
                 {"#", ColumnRole::Step},           {"Temp #", ColumnRole::Temp}};
    for (const auto& c : cases)
        EXPECT_EQ(columnRole(QString::fromUtf8(c.field)), c.role) << c.field;
}

TEST(TestRigData, ReadsRowsWithElapsedTimesAndCelsius) {
    QStringList r = rows(3);
    for (QString& line : r)
        line += QStringLiteral(",12.6");
    QStringList lines = rigFile(r, QStringLiteral("#,Time,Current,Voltage,Temp (°C),Temp (°C),Batt (V)"));
    const TestRigData d = readTestRigData(lines);
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_TRUE(d.celsius);
    EXPECT_EQ(d.temperatureColumns, 2);
    EXPECT_EQ(d.rows[2].elapsedSeconds, 240);
    EXPECT_DOUBLE_EQ(d.rows[2].elapsedHours, 240 / 3600.0);
    EXPECT_DOUBLE_EQ(d.rows[1].heaterCurrent, 12.5);
    // 60.01 °C is 140.018 °F.
    EXPECT_NEAR(d.rows[1].loopTemperature[0], 60.01 * 1.8 + 32, 1e-9);
}

TEST(TestRigData, BlankLinesAfterTheLastRowAreNoRows) {
    QStringList lines = rigFile(rows(4));
    lines << QString() << QStringLiteral("  ");
    const TestRigData d = readTestRigData(lines);
    EXPECT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    EXPECT_EQ(d.rows.size(), 4u);
}

// Every refusal names the file, the line and, where one column is to blame,
// the column; the whole message is the form "The file "rig.csv" was not
// opened: line N: <column>: <why>", the why in the words of the reader's texts.
TEST(TestRigData, RefusalsNameTheFileTheLineAndTheColumn) {
    ASSERT_TRUE(englishTexts());
    const QDateTime t0(QDate(2024, 3, 15), QTime(8, 0), Qt::UTC);
    auto at = [&](int secs) { return t0.addSecs(secs).toString(QStringLiteral("M/d/yyyy H:mm:ss")); };
    const QString file = QStringLiteral("The file \"rig.csv\" was not opened: ");
    const QString formatting =
        QStringLiteral("The CSV file has a formatting error.\r\nPlease open the CSV file in MS "
                       "Excel,\r\nAfter making the changes, "
                       "re-save it in MS Excel as a CSV file,\r\nand re-import it into the TC module.");
    const QString invalidStep = QStringLiteral(
        "Step  : is an invalid column name.\r\nPlease open the CSV file in MS Excel and change the "
        "invalid column name(s) so that\r\nthey exactly match the valid column names listed below in "
        "' ': \r\n'#'\r\n'Time, GMT'\r\n'Current, A'\r\n'Voltage, VAC'\r\n'Temp, F'\r\n'Pressure, "
        "PSIG'\r\n'Counts, #'\r\n'Batt, V'\r\nAfter making the changes, re-save it in MS Excel as a "
        "CSV file,\r\nand re-import it into the TC module.");
    const QString badTime = QStringLiteral("Invalid time data in CSV file.  Please check that TIME column "
                                           "has the correct format: m/d/yyyy h:mm:s");
    const QString goForward = QStringLiteral(": the times of a test must go forward (a clock set back, as at "
                                             "the end of daylight saving time, repeats an hour).");
    const struct {
        const char* regime;
        QStringList lines;
        QString message;
    } cases[] = {
        {"rows 30 s apart", rigFile({row(1, at(0), 1, 1, 1, 1), row(2, at(30), 1, 1, 1, 1)}),
         file + QStringLiteral(
                    "line 4: Time, GMT: Invalid time data in CSV file.  Please check that TIME column has "
                    "time steps greater than 1 min, a 2 minute interval is recommended.")},
        {"gap over two hours", rigFile({row(1, at(0), 1, 1, 1, 1), row(2, at(3 * 3600), 1, 1, 1, 1)}),
         file + QStringLiteral("line 4: Time, GMT: ") + badTime},
        {"same time as row 0", rigFile({row(1, at(0), 1, 1, 1, 1), row(2, at(0), 1, 1, 1, 1)}),
         file +
             QStringLiteral("line 4: Time, GMT: \"3/15/2024 8:00:00\" is not later than the line before "
                            "(\"3/15/2024 8:00:00\")") +
             goForward},
        {"a row earlier than row 0",
         rigFile({row(1, at(3600), 1, 1, 1, 1), row(2, at(3660), 1, 1, 1, 1),
                  row(3, at(3600 - 120), 1, 1, 1, 1)}),
         file +
             QStringLiteral("line 5: Time, GMT: \"3/15/2024 8:58:00\" is not later than the line before "
                            "(\"3/15/2024 9:01:00\")") +
             goForward},
        {"three temperature columns",
         rigFile(
             {QStringLiteral("1,%1,1,1,1,1,1").arg(at(0))},
             QStringLiteral(
                 "\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\",\"Temp, F\"")),
         file + QStringLiteral(
                    "line 2: Incorrect number of TC temperature data sets, should have 2 or 4.  Please "
                    "check CSV file.")},
        {"field without a role", rigFile({}, QStringLiteral("\"#\",\"Step\",\"Time, GMT\"")),
         file + QStringLiteral("line 2: column 2: ") + invalidStep},
        {"header of more than 13 columns",
         rigFile({}, QStringLiteral(
                         "#,Time,Current,Voltage,Temp,Temp,Batt,Batt,Batt,Batt,Batt,Batt,Batt,Batt,Batt")),
         file + QStringLiteral(
                    "line 2: column 14: the header holds 15 columns, more than the 13 a test rig data "
                    "file can hold.")},
        {"header only", QStringList{QStringLiteral("t"), QStringLiteral("\"#\",\"Time, GMT\"")},
         file + QStringLiteral("line 3: ") + formatting},
        {"empty header", QStringList{QStringLiteral("t"), QString(), QStringLiteral("1,2")},
         file + QStringLiteral("line 2: ") + formatting},
        {"title alone", QStringList{QStringLiteral("t")}, file + QStringLiteral("line 2: ") + formatting},
        {"a row whose time is no time", rigFile({row(1, QStringLiteral("soon"), 1, 1, 1, 1)}),
         file + QStringLiteral("line 3: Time, GMT: \"soon\" is not a date and time.")},
        {"a time group of more digits than a number holds",
         rigFile({row(1, QStringLiteral("3/15/2024 8:2147483648:00"), 1, 1, 1, 1)}),
         file + QStringLiteral("line 3: Time, GMT: \"3/15/2024 8:2147483648:00\" is not a date and time.")},
        {"a date group of more digits than a number holds",
         rigFile({row(1, QStringLiteral("99999999999/15/2024 8:00:00"), 1, 1, 1, 1)}),
         file + QStringLiteral("line 3: Time, GMT: \"99999999999/15/2024 8:00:00\" is not a date and time.")},
        {"no current column",
         rigFile({row(1, at(0), 1, 1, 1, 1)},
                 QStringLiteral("\"#\",\"Time, GMT\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\"")),
         file + QStringLiteral("line 2: The CSV file has no 'Current, A' column.")},
        {"no voltage column",
         rigFile({row(1, at(0), 1, 1, 1, 1)},
                 QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Temp, F\",\"Temp, F\"")),
         file + QStringLiteral("line 2: The CSV file has no 'Voltage, VAC' column.")},
        {"no time column",
         rigFile({row(1, at(0), 1, 1, 1, 1)},
                 QStringLiteral("\"#\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\"")),
         file + QStringLiteral("line 2: The CSV file has no 'Time, GMT' column.")},
    };
    for (const auto& c : cases) {
        const TestRigData d = readTestRigData(c.lines, QStringLiteral("rig.csv"));
        EXPECT_EQ(d.status, TestRigData::Refused) << c.regime;
        EXPECT_EQ(d.message.toStdString(), c.message.toStdString()) << c.regime;
    }
}

// A test of any length up to the bound reads whole; one row more is refused
// at that row, naming it and the bound. The old bound of 5501 rows (7.6 days
// at two-minute steps) ended in "Subscript out of range".
TEST(TestRigData, ATestOfAnyLengthUpToTheBoundReadsAndOneRowMoreIsRefusedThere) {
    ASSERT_TRUE(englishTexts());
    ASSERT_EQ(MaxRigDataRows, 100000);
    const QDateTime t0(QDate(2024, 3, 15), QTime(8, 0), Qt::UTC);
    QStringList r;
    r.reserve(MaxRigDataRows + 1);
    for (int i = 0; i <= MaxRigDataRows; ++i)
        r << QStringLiteral("%1,%2,12.5,240,60,62")
                 .arg(i + 1)
                 .arg(t0.addSecs(60LL * i).toString(QStringLiteral("M/d/yyyy H:mm:ss")));
    for (const int rows : {5502, 20000, MaxRigDataRows}) {
        const TestRigData d = readTestRigData(rigFile(r.mid(0, rows)), QStringLiteral("rig.csv"));
        ASSERT_EQ(d.status, TestRigData::Read) << rows << ": " << d.message.toStdString();
        ASSERT_EQ(d.rows.size(), size_t(rows));
        // A minute a row: the last row's hours since the first.
        EXPECT_DOUBLE_EQ(d.rows.back().elapsedHours, (rows - 1) / 60.0);
    }
    const TestRigData over = readTestRigData(rigFile(r), QStringLiteral("rig.csv"));
    ASSERT_EQ(over.status, TestRigData::Refused);
    // The row past the bound is file line 100 003 (a title, the header, then the rows).
    EXPECT_EQ(over.message,
              QStringLiteral("The file \"rig.csv\" was not opened: line 100003: row 100001 of the test, "
                             "past the 100000 rows a test can hold (69 days at one-minute steps)."));
    EXPECT_EQ(over.rows.size(), size_t(MaxRigDataRows));
}

// Every file one edit away from a sound one is read, or refused naming the
// file and the line the edit is on (for an edit of the header, the header's
// line or the first row, which the header no longer fits).
TEST(TestRigData, EveryOneEditRefusalNamesTheFileAndTheEditedLine) {
    ASSERT_TRUE(englishTexts());
    const QStringList sound = rigFile(rows(8));
    const QStringList headerNames = sound[1].split(QStringLiteral("\",\""));
    struct Edit {
        QString what;
        QStringList lines;
        int line; // the line the edit is on, 1-based
    };
    std::vector<Edit> edits;
    const auto header = [&](const QString& what, QStringList names) {
        QStringList l = sound;
        l[1] = names.join(QStringLiteral("\",\""));
        if (!l[1].startsWith(u'"')) l[1].prepend(u'"');
        if (!l[1].endsWith(u'"')) l[1].append(u'"');
        edits.push_back({what, l, 2});
    };
    for (int f = 0; f < headerNames.size(); ++f) {
        QStringList n = headerNames;
        n.removeAt(f);
        header(QStringLiteral("header without its name %1").arg(f + 1), n);
        n = headerNames;
        n[f] = QStringLiteral("Step");
        header(QStringLiteral("header name %1 no role").arg(f + 1), n);
        n = headerNames;
        n.insert(f, QStringLiteral("Temp, F"));
        header(QStringLiteral("a third temperature before name %1").arg(f + 1), n);
    }
    for (int line = 3; line <= sound.size(); ++line) {
        const QStringList fields = sound[line - 1].split(u',');
        for (int f = 0; f < fields.size(); ++f)
            for (const char* v : {"ERR", "", "-1", "1e9", "3/15/2024 8:0x:00", "3/15/2024 25:00:00"}) {
                QStringList changed = fields;
                changed[f] = QLatin1String(v);
                QStringList l = sound;
                l[line - 1] = changed.join(u',');
                edits.push_back(
                    {QStringLiteral("line %1 field %2 \"%3\"").arg(line).arg(f + 1).arg(v), l, line});
            }
        QStringList l = sound;
        l[line - 1] = l[line - 1].left(l[line - 1].size() / 2);
        edits.push_back({QStringLiteral("line %1 cut").arg(line), l, line});
        if (line > 3) {
            l = sound;
            l.insert(line - 1, sound[line - 2]); // the row before, twice
            edits.push_back({QStringLiteral("line %1 a row again").arg(line), l, line});
            l = sound;
            l.insert(line - 1, QString());
            edits.push_back({QStringLiteral("an empty line at line %1").arg(line), l, line});
        }
    }
    int refused = 0;
    for (const Edit& e : edits) {
        const TestRigData d = readTestRigData(e.lines, QStringLiteral("rig.csv"));
        if (d.status != TestRigData::Refused) continue;
        ++refused;
        // A header edited so that its columns no longer fit the rows is refused at the first row.
        const bool named =
            d.message.startsWith(
                QStringLiteral("The file \"rig.csv\" was not opened: line %1: ").arg(e.line)) ||
            (e.line == 2 &&
             d.message.startsWith(QStringLiteral("The file \"rig.csv\" was not opened: line 3: ")));
        EXPECT_TRUE(named) << e.what.toStdString() << ": " << d.message.toStdString();
    }
    EXPECT_GT(refused, 50) << refused << " of " << edits.size();
}

TEST(TestRigData, SixteenHeaterOffRowsAfterSample120EndTheTest) {
    ASSERT_TRUE(englishTexts());
    QStringList r = rows(150);
    // Rows 130..145 (samples 131..146) have no current: the run of 16 ends the test at row 129.
    QStringList off = rows(150, 0.0);
    for (int i = 130; i < 146; ++i)
        r[i] = off[i];
    const TestRigData d = readTestRigData(rigFile(r));
    ASSERT_EQ(d.status, TestRigData::Read);
    EXPECT_TRUE(d.truncated);
    EXPECT_EQ(d.rows.size(), 130u);
    // Row 129 is 129 x 2 min = 4.3 h after row 0.
    EXPECT_EQ(d.message, QStringLiteral("4.3") + cvn::GetResourceText(6583));

    // Fifteen such rows followed by current stay part of the test.
    QStringList r15 = rows(150);
    for (int i = 130; i < 145; ++i)
        r15[i] = off[i];
    const TestRigData d15 = readTestRigData(rigFile(r15));
    EXPECT_FALSE(d15.truncated);
    EXPECT_EQ(d15.rows.size(), 150u);
}

TEST(TestRigData, FourTemperaturesAndPressuresAndCounts) {
    const QString header = QStringLiteral(
        "\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\",\"Temp, F\",\"Temp, F\","
        "\"Pressure, PSIG\",\"Pressure, PSIG\"");
    const TestRigData d =
        readTestRigData(rigFile({QStringLiteral("1,3/15/2024 8:00:00,10,230,60,61,62,63,12.0,15.0"),
                                 QStringLiteral("2,3/15/2024 8:02:00,10,230,60,61,62,63,12.5,15.0")},
                                header));
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    EXPECT_EQ(d.temperatureColumns, 4);
    EXPECT_TRUE(d.hasPressure);
    EXPECT_DOUBLE_EQ(d.rows[1].sensorSet2Temperature[1], 63);
    EXPECT_DOUBLE_EQ(d.rows[1].rigPressure[0], 12.5);
    EXPECT_DOUBLE_EQ(d.rows[1].rigPressure[1], 15.0);

    const TestRigData c = readTestRigData(rigFile(
        {QStringLiteral("1,3/15/2024 8:00:00,10,230,60,61,0"),
         QStringLiteral("2,3/15/2024 8:02:00,10,230,60,61,120")},
        QStringLiteral(
            "\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\",\"Counts, #\"")));
    ASSERT_EQ(c.status, TestRigData::Read) << c.message.toStdString();
    EXPECT_TRUE(c.hasFlowCounts);
    EXPECT_DOUBLE_EQ(c.rows[1].flowMeterCounts, 120);
}

TEST(TestRigData, QuotedNumbersReadAsTheirValue) {
    const TestRigData d =
        readTestRigData(rigFile({QStringLiteral("1,3/15/2024 8:00:00,\"10\", 230 ,\"60.5\",61")}));
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0].heaterCurrent, 10);
    EXPECT_EQ(d.rows[0].heaterVoltage, 230);
    EXPECT_EQ(d.rows[0].loopTemperature[0], 60.5);
}

// A row with a value that cannot be read, or one outside its column's range,
// refuses the file naming the file, the line and the column; the rows before
// it are those the refusal keeps.
TEST(TestRigData, AnUnreadableRowRefusesTheFileNamingItsLineAndColumn) {
    ASSERT_TRUE(englishTexts());
    const struct {
        const char* regime;
        QString badRow; // replaces data row 3 (file line 6)
        QString reason;
    } cases[] = {
        {"sensor error text", QStringLiteral("4,3/15/2024 8:06:00,12.5,240,ERR,62.03"),
         QStringLiteral("Temp, F: \"ERR\" is not a number.")},
        {"sensor error value", QStringLiteral("4,3/15/2024 8:06:00,12.5,240,-999,62.03"),
         QStringLiteral("Temp, F must be between -58 and 302.")},
        {"voltage beyond a heater", QStringLiteral("4,3/15/2024 8:06:00,12.5,1e308,60.03,62.03"),
         QStringLiteral("Voltage, VAC must be between 0 and 1000.")},
        {"negative current", QStringLiteral("4,3/15/2024 8:06:00,-12.5,240,60.03,62.03"),
         QStringLiteral("Current, A must be between 0 and 200.")},
        {"not a number", QStringLiteral("4,3/15/2024 8:06:00,nan,240,60.03,62.03"),
         QStringLiteral("Current, A: \"nan\" is not a number.")},
        {"number with text behind", QStringLiteral("4,3/15/2024 8:06:00,12.5V,240,60.03,62.03"),
         QStringLiteral("Current, A: \"12.5V\" is not a number.")},
        {"cut short", QStringLiteral("4,3/15/2024 8:06:00,12.5,24"),
         QStringLiteral("Temp, F: the row holds 4 field(s) where the file's rows hold 6.")},
    };
    for (const auto& c : cases) {
        QStringList r = rows(6);
        r[3] = c.badRow;
        const TestRigData d = readTestRigData(rigFile(r), QStringLiteral("rig.csv"));
        ASSERT_EQ(d.status, TestRigData::Refused) << c.regime;
        EXPECT_EQ(d.message, QStringLiteral("The file \"rig.csv\" was not opened: line 6: ") + c.reason)
            << c.regime;
        EXPECT_EQ(d.rows.size(), 3u) << c.regime;
    }
    // A truncated last row too.
    QStringList r = rows(4);
    r[3] = r[3].left(r[3].lastIndexOf(QLatin1Char(',')));
    const TestRigData cut = readTestRigData(rigFile(r), QStringLiteral("rig.csv"));
    ASSERT_EQ(cut.status, TestRigData::Refused);
    EXPECT_TRUE(cut.message.startsWith(QStringLiteral("The file \"rig.csv\" was not opened: line 6: ")))
        << cut.message.toStdString();
}

// A clock that goes back (set back an hour at the end of daylight saving
// time) or a row written twice is refused at that row, naming the time found
// and the one before it; the rows before it are those the refusal keeps.
TEST(TestRigData, ATimeThatGoesBackOrRepeatsIsRefusedNamingBothTimes) {
    ASSERT_TRUE(englishTexts());
    // 1000 rows a minute apart from 11/2/2024 20:00:00.
    const QDateTime t0(QDate(2024, 11, 2), QTime(20, 0), Qt::UTC);
    const auto log = [&](int back, int from) {
        QStringList r;
        for (int i = 0; i < 1000; ++i)
            r << row(i + 1,
                     t0.addSecs(60 * i - (i >= from ? back : 0)).toString(QStringLiteral("M/d/yyyy H:mm:ss")),
                     12.5, 240, 60, 62);
        return r;
    };
    const struct {
        const char* regime;
        QStringList rows;
        int line;
        const char* found;
        const char* before;
    } cases[] = {
        // Row 300 is 20:00 + 300 min = 1:00 the next day; an hour back, 0:00.
        {"an hour back at row 300", log(3600, 300), 303, "11/3/2024 0:00:00", "11/3/2024 0:59:00"},
        {"an hour back at row 600", log(3600, 600), 603, "11/3/2024 5:00:00", "11/3/2024 5:59:00"},
        {"an hour back at row 900", log(3600, 900), 903, "11/3/2024 10:00:00", "11/3/2024 10:59:00"},
        {"a minute back at row 1", log(120, 1), 4, "11/2/2024 19:59:00", "11/2/2024 20:00:00"},
        // Row 450 again in place of row 451: 20:00 + 450 min = 3:30.
        {"row 450 twice", log(60, 451), 454, "11/3/2024 3:30:00", "11/3/2024 3:30:00"},
    };
    for (const auto& c : cases) {
        const TestRigData d = readTestRigData(rigFile(c.rows), QStringLiteral("rig.csv"));
        ASSERT_EQ(d.status, TestRigData::Refused) << c.regime;
        EXPECT_EQ(d.message,
                  QStringLiteral("The file \"rig.csv\" was not opened: line %1: Time, GMT: \"%2\" is "
                                 "not later than the line before (\"%3\"): the times of a test must go "
                                 "forward (a clock set back, as at the end of daylight saving time, "
                                 "repeats an hour).")
                      .arg(c.line)
                      .arg(QLatin1String(c.found), QLatin1String(c.before)))
            << c.regime;
        EXPECT_EQ(d.rows.size(), size_t(c.line - 3)) << c.regime;
    }
}

// A number written with a decimal comma, which the row's split cuts in two,
// and a row of more or fewer fields than its header are refused naming the
// line, the column and what was found; empty fields past the last column
// hold nothing and read.
TEST(TestRigData, ADecimalCommaOrARowOfOtherLengthIsRefusedNamingItsColumn) {
    ASSERT_TRUE(englishTexts());
    const QString comma = QStringLiteral(" holds a decimal comma where a decimal point belongs.");
    const struct {
        const char* regime;
        QString badRow; // replaces data row 3 (file line 6)
        QString reason;
    } cases[] = {
        {"current with a comma", QStringLiteral("4,3/15/2024 8:06:00,12,5,240,60.03,62.03"),
         QStringLiteral("Current, A: \"12,5\"") + comma},
        {"every number with a comma", QStringLiteral("4,3/15/2024 8:06:00,12,5,240,60,03,62,03"),
         QStringLiteral("Current, A: \"12,5\"") + comma},
        {"quoted temperature with a comma", QStringLiteral("4,3/15/2024 8:06:00,12.5,240,\"60,03\",62.03"),
         QStringLiteral("Temp, F: \"60,03\"") + comma},
        {"last temperature with a comma", QStringLiteral("4,3/15/2024 8:06:00,12.5,240,60.03,62,03"),
         QStringLiteral("Temp, F: \"62,03\"") + comma},
        {"a field more", QStringLiteral("4,3/15/2024 8:06:00,12.5,240,60.03,62.03,x"),
         QStringLiteral("column 7: the row holds 7 field(s) where the file's rows hold 6.")},
        {"a field less", QStringLiteral("4,3/15/2024 8:06:00,12.5,240,60.03"),
         QStringLiteral("Temp, F: the row holds 5 field(s) where the file's rows hold 6.")},
    };
    for (const auto& c : cases) {
        QStringList r = rows(6);
        r[3] = c.badRow;
        const TestRigData d = readTestRigData(rigFile(r), QStringLiteral("rig.csv"));
        ASSERT_EQ(d.status, TestRigData::Refused) << c.regime;
        EXPECT_EQ(d.message, QStringLiteral("The file \"rig.csv\" was not opened: line 6: ") + c.reason)
            << c.regime;
        EXPECT_EQ(d.rows.size(), 3u) << c.regime;
    }
    QStringList r = rows(6);
    r[3] += QStringLiteral(",,");
    const TestRigData d = readTestRigData(rigFile(r), QStringLiteral("rig.csv"));
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    EXPECT_EQ(d.rows.size(), 6u);
}

TEST(TestRigData, CelsiusLimitsApplyInCelsius) {
    ASSERT_TRUE(englishTexts());
    const QString header = QStringLiteral("#,Time,Current,Voltage,Temp (°C),Temp (°C)");
    QStringList r{QStringLiteral("1,3/15/2024 8:00:00,10,230,150,21"),
                  QStringLiteral("2,3/15/2024 8:02:00,10,230,150.5,21"),
                  QStringLiteral("3,3/15/2024 8:04:00,10,230,-50,21")};
    const TestRigData d = readTestRigData(rigFile(r, header), QStringLiteral("rig.csv"));
    ASSERT_EQ(d.status, TestRigData::Refused);
    EXPECT_EQ(d.message, QStringLiteral("The file \"rig.csv\" was not opened: line 4: Temp must be between "
                                        "-50 and 150."));
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(d.rows[0].loopTemperature[0], 302.0); // 150 °C
    r.removeAt(1);
    const TestRigData edges = readTestRigData(rigFile(r, header));
    ASSERT_EQ(edges.status, TestRigData::Read) << edges.message.toStdString();
    ASSERT_EQ(edges.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(edges.rows[1].loopTemperature[0], -58.0); // -50 °C
}

TEST(TestRigData, SingleByteCelsiusHeaderFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rig.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Windows-1252 text: the degree sign is the single byte 0xB0.
    f.write("Log\r\n#,Time,Current,Voltage,Temp (\xB0"
            "C),Temp (\xB0"
            "C),Batt (V)\r\n"
            "1,3/15/2024 8:00:00,10,230,20,21,12.6\r\n2,3/15/2024 8:02:00,10,230,20,21,12.6\r\n");
    f.close();
    const TestRigData d = readTestRigDataFile(path);
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    EXPECT_TRUE(d.celsius);
    EXPECT_DOUBLE_EQ(d.rows[1].loopTemperature[0], 68.0); // 20 °C
}

} // namespace
