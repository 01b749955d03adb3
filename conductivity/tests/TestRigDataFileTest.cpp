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
        {"quoted last name holding a comma", "\"#\",\"Time, GMT\",\"Batt, V\"", {"#", "Time, GMT", "Batt, V"}},
        {"quoted last name without a comma", "\"#\",\"Time, GMT\",\"Batt\"", {"#", "Time, GMT", "Batt"}},
        {"plain header", "#,Time,Current,Voltage,Temp,Temp", {"#", "Time", "Current", "Voltage", "Temp", "Temp"}},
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
    QStringList lines =
        rigFile(rows(3), QStringLiteral("#,Time,Current,Voltage,Temp (°C),Temp (°C),Batt (V)"));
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

TEST(TestRigData, RefusalsCarryTheirMessages) {
    ASSERT_TRUE(englishTexts());
    const QDateTime t0(QDate(2024, 3, 15), QTime(8, 0), Qt::UTC);
    auto at = [&](int secs) { return t0.addSecs(secs).toString(QStringLiteral("M/d/yyyy H:mm:ss")); };
    const struct {
        const char* regime;
        QStringList lines;
        QString startsWith;
    } cases[] = {
        {"rows 30 s apart", rigFile({row(1, at(0), 1, 1, 1, 1), row(2, at(30), 1, 1, 1, 1)}),
         QStringLiteral(
             "Invalid time data in CSV file.  Please check that TIME column has time steps greater "
             "than 1 min")},
        {"gap over two hours", rigFile({row(1, at(0), 1, 1, 1, 1), row(2, at(3 * 3600), 1, 1, 1, 1)}),
         QStringLiteral(
             "Invalid time data in CSV file.  Please check that TIME column has the correct format")},
        {"same time as row 0", rigFile({row(1, at(0), 1, 1, 1, 1), row(2, at(0), 1, 1, 1, 1)}),
         QStringLiteral(
             "Invalid time data in CSV file.  Please check that TIME column has the correct format")},
        {"three temperature columns",
         rigFile(
             {QStringLiteral("1,%1,1,1,1,1,1").arg(at(0))},
             QStringLiteral(
                 "\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\",\"Temp, F\"")),
         QStringLiteral("Incorrect number of TC temperature data sets")},
        {"field without a role", rigFile({}, QStringLiteral("\"#\",\"Step\",\"Time, GMT\"")),
         QStringLiteral("Step  : is an invalid column name.")},
        {"header only", QStringList{QStringLiteral("t"), QStringLiteral("\"#\",\"Time, GMT\"")},
         QStringLiteral("The CSV file has a formatting error.")},
        {"empty header", QStringList{QStringLiteral("t"), QString(), QStringLiteral("1,2")},
         QStringLiteral("The file \"rig.csv\" was not opened: line 2: The CSV file has a formatting error.")},
        {"a row whose time is no time", rigFile({row(1, QStringLiteral("soon"), 1, 1, 1, 1)}),
         QStringLiteral(
             "The file \"rig.csv\" was not opened: line 3: Time, GMT: \"soon\" is not a date and time.")},
        {"a time group of more digits than a number holds",
         rigFile({row(1, QStringLiteral("3/15/2024 8:2147483648:00"), 1, 1, 1, 1)}),
         QStringLiteral("The file \"rig.csv\" was not opened: line 3: Time, GMT: \"3/15/2024 8:2147483648:00\" is "
                        "not a date and time.")},
        {"a date group of more digits than a number holds",
         rigFile({row(1, QStringLiteral("99999999999/15/2024 8:00:00"), 1, 1, 1, 1)}),
         QStringLiteral("The file \"rig.csv\" was not opened: line 3: Time, GMT: \"99999999999/15/2024 8:00:00\" is "
                        "not a date and time.")},
        {"no current column",
         rigFile({row(1, at(0), 1, 1, 1, 1)},
                 QStringLiteral("\"#\",\"Time, GMT\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\"")),
         QStringLiteral("The CSV file has no 'Current, A' column.")},
        {"no voltage column",
         rigFile({row(1, at(0), 1, 1, 1, 1)},
                 QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Temp, F\",\"Temp, F\"")),
         QStringLiteral("The CSV file has no 'Voltage, VAC' column.")},
        {"no time column",
         rigFile({row(1, at(0), 1, 1, 1, 1)},
                 QStringLiteral("\"#\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\"")),
         QStringLiteral("The CSV file has no 'Time, GMT' column.")},
    };
    for (const auto& c : cases) {
        const TestRigData d = readTestRigData(c.lines, QStringLiteral("rig.csv"));
        EXPECT_EQ(d.status, TestRigData::Refused) << c.regime;
        EXPECT_TRUE(d.message.startsWith(c.startsWith)) << c.regime << ": " << d.message.toStdString();
    }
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
    const TestRigData d = readTestRigData(rigFile({QStringLiteral("1,3/15/2024 8:00:00,\"10\", 230 ,\"60.5\",61")}));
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
        {"cut short", QStringLiteral("4,3/15/2024 8:06:00,12.5,24"), QStringLiteral("Temp, F: \"\" is not a number.")},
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

TEST(TestRigData, CelsiusLimitsApplyInCelsius) {
    ASSERT_TRUE(englishTexts());
    const QString header = QStringLiteral("#,Time,Current,Voltage,Temp (°C),Temp (°C)");
    QStringList r{QStringLiteral("1,3/15/2024 8:00:00,10,230,150,21"), QStringLiteral("2,3/15/2024 8:02:00,10,230,150.5,21"),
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
            "1,3/15/2024 8:00:00,10,230,20,21\r\n2,3/15/2024 8:02:00,10,230,20,21\r\n");
    f.close();
    const TestRigData d = readTestRigDataFile(path);
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    EXPECT_TRUE(d.celsius);
    EXPECT_DOUBLE_EQ(d.rows[1].loopTemperature[0], 68.0); // 20 °C
}

} // namespace
