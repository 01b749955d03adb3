// The per-year cash-flow files: names, folders, header, quoting and
// locale-independent numbers.
#include "FinanceTestCase.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace cvn::fin::test {

class YearlyTables : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        QDir(folder()).removeRecursively();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // decimal comma on screen
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    static QString folder() { return joinPath(documentsPath(), QStringLiteral("Finance/Finance Data")); }
    FinanceRun write() {
        m.csvWriteSuppressed = false;
        return CalculateFinance(m, {englishTexts(), now});
    }
    const QDateTime now{QDate(2026, 3, 7), QTime(14, 5, 9)};
};

TEST_F(YearlyTables, GeothermalFile) {
    useWorkedCase();
    m.numberOfYears = 3;
    const FinanceRun run = write();
    ASSERT_TRUE(run.ok());
    const QString path = QDir(folder()).filePath(QStringLiteral("FinGeoData_03-07-2026_14_05_09.csv"));
    ASSERT_TRUE(run.filesWritten.contains(path)) << run.fileError.toStdString();
    const QStringList lines = readTextLines(path);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("\"Corvane - Geothermal Lifecycle Data by Year\""));
    EXPECT_EQ(lines[1], QStringLiteral("\"Date: 03/07/2026 14:05:09\""));
    EXPECT_EQ(lines[2], QStringLiteral("\" \""));
    EXPECT_EQ(lines[3], QStringLiteral("\"Year\",0.00,1.00,2.00,3.00"));
    // CO2 is charged from year 3 on (2-year delay), discounted over two years.
    const QString co2Year3 = QString::number(m.geoAnnualCosts.CO2Emissions / 1.04 / 1.04, 'f', 2);
    EXPECT_EQ(lines[4], QStringLiteral("\"CO2 Costs ($)\",0.00,0.00,0.00,") + co2Year3);
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("\"Energy Costs ($)\",0.00,")));
    // The first cost, 75000, in year 0 of the total line; year 1 carries the annual costs without CO2.
    const QString year1 = QString::number(m.geoAnnualCosts.Total - m.geoAnnualCosts.CO2Emissions, 'f', 2);
    EXPECT_TRUE(
        lines[9].startsWith(QStringLiteral("\"Annual Geothermal Costs ($)\",75000.00,") + year1 + ','))
        << lines[9].toStdString();
}

TEST_F(YearlyTables, AlternatesFileHasSixBlocks) {
    useWorkedCase();
    m.numberOfYears = 2;
    ASSERT_TRUE(write().ok());
    const QStringList lines =
        readTextLines(QDir(folder()).filePath(QStringLiteral("FinAltData_03-07-2026_14_05_09.csv")));
    ASSERT_EQ(lines.size(), 3 + 6 * 11);
    EXPECT_EQ(lines[0], QStringLiteral("\"Corvane - Conventional Lifecycle Data by Year\""));
    for (int b = 0; b < 6; ++b) {
        const int at = 3 + 11 * b;
        EXPECT_EQ(lines[at + 1], QStringLiteral("\"Alternate System:  %1\"").arg(b));
        EXPECT_EQ(lines[at + 10], QStringLiteral(",,,")) << b; // the eighth line is never filled
    }
    // Alternate 1 (block 0): chiller 30000 and boiler 20000 installed.
    EXPECT_TRUE(lines[3 + 9].startsWith(QStringLiteral("\"Annual Conventional Costs ($)\",50000.00,")));
    EXPECT_EQ(lines[3 + 5 * 11 + 3], QStringLiteral(",,,")); // block 5: no sixth alternate
}

TEST_F(YearlyTables, ZeroPeriodSuppressionAndNames) {
    // An analysis of 0 years is refused by the analysis-period rule: no file is written.
    m.numberOfYears = 0;
    const FinanceRun refused = write();
    EXPECT_EQ(refused.check.status, FinanceStatus::BadAnalysisPeriod);
    EXPECT_TRUE(refused.filesWritten.isEmpty());
    EXPECT_FALSE(
        QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("FinGeoData_03-07-2026_14_05_09.csv"))));
    m.numberOfYears = 1;
    ASSERT_TRUE(write().ok());
    const QStringList lines =
        readTextLines(QDir(folder()).filePath(QStringLiteral("FinGeoData_03-07-2026_14_05_09.csv")));
    EXPECT_EQ(lines[3], QStringLiteral("\"Year\",0.00,1.00"));

    QDir(folder()).removeRecursively();
    m.csvWriteSuppressed = true; // import and open calculate without files
    ASSERT_TRUE(CalculateFinance(m, {englishTexts(), now}).filesWritten.isEmpty());
    EXPECT_FALSE(QDir(folder()).exists() && !QDir(folder()).isEmpty());

    EXPECT_EQ(csvFileName(QStringLiteral("table")), QStringLiteral("table.csv"));
    EXPECT_EQ(csvFileName(QStringLiteral("table.csv.bak")), QStringLiteral("table.csv"));
    EXPECT_EQ(csvFileName(QStringLiteral("table.CSV")), QStringLiteral("table.CSV.csv"));
}

} // namespace cvn::fin::test
