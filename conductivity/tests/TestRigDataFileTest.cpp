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

TEST(TestRigHeader, LastColumnSurvivesOnlyWhenItsNameHoldsAComma) {
    EXPECT_EQ(headerFields(QStringLiteral("\"#\",\"Time, GMT\",\"Batt, V\"")).size(), 3);
    EXPECT_EQ(headerFields(QStringLiteral("\"#\",\"Time, GMT\",\"Batt\"")).size(), 2);
    // A plain header always loses its last column.
    const QStringList plain = headerFields(QStringLiteral("#,Time,Current,Voltage,Temp,Temp,Batt"));
    EXPECT_EQ(plain, (QStringList{"#", "Time", "Current", "Voltage", "Temp", "Temp"}));
}

TEST(TestRigHeader, ParenthesisedPartsAreRemoved) {
    const QStringList f = headerFields(QStringLiteral("#,Time (GMT),Current (A),Temp (°C),Temp (°C),x"));
    // The text behind the last group is dropped, and with it the last name.
    EXPECT_EQ(f, (QStringList{"#", "Time ", "Current ", "Temp "}));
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
        rigFile(rows(3), QStringLiteral("#,Time,Current,Voltage,Temp (°C),Temp (°C),Batt (V),x"));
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
         QStringLiteral("*Invalid time data in CSV file.")},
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
         QStringLiteral("The CSV file has a formatting error.")},
        {"time not readable", rigFile({row(1, QStringLiteral("soon"), 1, 1, 1, 1)}),
         QStringLiteral("Type mismatch")},
    };
    for (const auto& c : cases) {
        const TestRigData d = readTestRigData(c.lines);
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

TEST(TestRigData, ShortRowsAndQuotedValuesReadZero) {
    const TestRigData d = readTestRigData(rigFile({QStringLiteral("1,3/15/2024 8:00:00,\"10\",230")}));
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    EXPECT_EQ(d.rows[0].heaterCurrent, 0);
    EXPECT_EQ(d.rows[0].loopTemperature[0], 0);
}

TEST(TestRigData, SingleByteCelsiusHeaderFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rig.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Windows-1252 text: the degree sign is the single byte 0xB0.
    f.write("Log\r\n#,Time,Current,Voltage,Temp (\xB0"
            "C),Temp (\xB0"
            "C),Batt (V),x\r\n"
            "1,3/15/2024 8:00:00,10,230,20,21\r\n2,3/15/2024 8:02:00,10,230,20,21\r\n");
    f.close();
    const TestRigData d = readTestRigDataFile(path);
    ASSERT_EQ(d.status, TestRigData::Read) << d.message.toStdString();
    EXPECT_TRUE(d.celsius);
    EXPECT_DOUBLE_EQ(d.rows[1].loopTemperature[0], 68.0); // 20 °C
}

} // namespace
