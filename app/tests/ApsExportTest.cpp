#include "app/core/ApsExport.h"
#include "app/tests/AppFixtures.h"
#include "app/tests/ReaderOutcome.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::app;
using namespace cvn::app::test;

namespace {

// An hourly results file as the borehole window writes it: ten header lines
// (line 6 the unit designation) and one line per hour.
QString resultsFile(const QTemporaryDir& dir, int hours, const QString& units = "Units: Metric",
                    const QStringList& extraRecords = {}) {
    QStringList lines = {"Hourly Simulation",      "Project",      "File", "Zones", "Date", units, " ",
                         "Hour  Heating  Cooling", "#  ( kW-hr )", " "};
    for (int h = 1; h <= hours; ++h)
        lines << QStringLiteral(" %1             %2             .             3.5           4.25          "
                                "12.5          -1.5")
                     .arg(h)
                     .arg(h == 1 ? QStringLiteral("1,234.5") : QStringLiteral("2"));
    lines << extraRecords;
    const QString path = dir.filePath("APS_tempData.txt");
    TextFileWriter w;
    for (const QString& l : lines)
        w.line(l);
    EXPECT_TRUE(w.commit(path));
    return path;
}

struct Tree {
    QStringList firstLevel;
    int energyValues = 0;
    QMap<QString, QString> header;
    QStringList units;
    QStringList firstRecord;
    bool declaration = false;
};

Tree readTree(const QByteArray& xml) {
    Tree t;
    QXmlStreamReader r(xml);
    QStringList path;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartDocument()) t.declaration = r.documentVersion() == QLatin1String("1.0");
        if (r.isStartElement()) {
            path << r.name().toString();
            if (path.size() == 2) t.firstLevel << path.last();
            if (path.size() == 2 && path.last() == QLatin1String("EnergyValue")) ++t.energyValues;
        }
        if (r.isCharacters() && path.size() == 3) { // the text of a leaf element
            if (path[1] == QLatin1String("APSFileHeader")) t.header[path[2]] = r.text().toString();
            if (path[1] == QLatin1String("Units")) t.units << path[2] + "=" + r.text().toString();
            if (path[1] == QLatin1String("EnergyValue") && t.energyValues == 1)
                t.firstRecord << path[2] + "=" + r.text().toString();
        }
        if (r.isEndElement()) path.removeLast();
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return t;
}

} // namespace

TEST(ApsExportTest, RecordLinesSplitAtBlanks) {
    const auto t = apsRecordTokens(" 7   1.5  .  2");
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "7");
    EXPECT_EQ(t[2], "1.5");
    EXPECT_EQ(t[3], ".");
    EXPECT_EQ(t[4], "2");
    EXPECT_EQ(t[5], "");
    EXPECT_EQ(t[7], "");
}

TEST(ApsExportTest, OneYearOfHoursEndsOn31December) {
    EXPECT_EQ(apsDayCount(8760), 365);
    EXPECT_EQ(apsEndDate(365).day, 31);
    EXPECT_EQ(apsEndDate(365).month, 12);
    EXPECT_TRUE(apsCountQuestion(8760).isEmpty());
    // 36 hours are 1.5 days: two days, ending on 2 January.
    EXPECT_EQ(apsDayCount(36), 2);
    EXPECT_EQ(apsEndDate(2).day, 2);
    EXPECT_EQ(apsEndDate(2).month, 1);
    // 31 + 28 + 1 days: 1 March; no days: day 0 of January; past a year: month 0.
    EXPECT_EQ(apsEndDate(60).month, 3);
    EXPECT_EQ(apsEndDate(60).day, 1);
    EXPECT_EQ(apsEndDate(0).month, 1);
    EXPECT_EQ(apsEndDate(0).day, 0);
    EXPECT_EQ(apsEndDate(366).month, 0);
    EXPECT_EQ(apsEndDate(366).day, 366);
}

TEST(ApsExportTest, ACountThatIsNoWholeNumberOfDaysAsksFirst) {
    const QString q = apsCountQuestion(8770);
    // Without a library the texts are "Error : No Local Data"; the numbers stand between them.
    EXPECT_TRUE(q.contains("365\r\n"));
    EXPECT_TRUE(q.contains("24\r\n\r\n"));
    EXPECT_TRUE(q.contains("8760"));
    EXPECT_TRUE(q.contains("8770"));
    const QString q36 = apsCountQuestion(36);
    EXPECT_TRUE(q36.contains("2\r\n"));
    EXPECT_TRUE(q36.contains("48"));
}

TEST(ApsExportTest, TheResultsFileBecomesSixHourlyVariables) {
    QTemporaryDir dir;
    ApsResults results;
    ASSERT_EQ(readAPSTempData(resultsFile(dir, 48), results), ApsReadResult::Ok);
    EXPECT_EQ(results.recordCount, 48);
    EXPECT_DOUBLE_EQ(results.columns[0][1], 1234.5); // heating power of hour 1
    EXPECT_DOUBLE_EQ(results.columns[1][1], 0.0);    // "." is zero
    EXPECT_DOUBLE_EQ(results.columns[2][1], 3.5);
    EXPECT_DOUBLE_EQ(results.columns[3][1], 4.25);
    EXPECT_DOUBLE_EQ(results.columns[4][1], 12.5);
    EXPECT_DOUBLE_EQ(results.columns[5][48], -1.5);
    EXPECT_EQ(results.units, (std::array<QString, 6>{"kW", "kW", " ", " ", "C", "C"}));

    const Tree t = readTree(apsXmlDocument(results));
    EXPECT_TRUE(t.declaration);
    EXPECT_EQ(t.firstLevel.mid(0, 2), QStringList({"APSFileHeader", "Units"}));
    EXPECT_EQ(t.energyValues, 48);
    EXPECT_EQ(t.header["StartDay"], "1");
    EXPECT_EQ(t.header["StartYear"], "2009");
    EXPECT_EQ(t.header["EndDay"], "2");
    EXPECT_EQ(t.header["EndMonth"], "1");
    EXPECT_EQ(t.header["ResultsPerDay"], "24");
    EXPECT_EQ(t.header["Seconds"], "1800");
    EXPECT_EQ(t.header["Units"], "kW");
    EXPECT_EQ(t.header["ClimateFile"], "none");
    EXPECT_EQ(t.units, QStringList({"GSHP_HEATING_POWER=kW", "GSHP_COOLING_POWER=kW",
                                    "GSHP_HEATING_COP_EER= ", "GSHP_COOLING_COP_EER= ",
                                    "GSHP_ENTERING_FLUID_TEMP=C", "GSHP_EXITING_FLUID_TEMP=C"}));
    EXPECT_EQ(t.firstRecord, QStringList({"GSHP_HEATING_POWER=1234.5", "GSHP_COOLING_POWER=0",
                                          "GSHP_HEATING_COP_EER=3.5", "GSHP_COOLING_COP_EER=4.25",
                                          "GSHP_ENTERING_FLUID_TEMP=12.5", "GSHP_EXITING_FLUID_TEMP=-1.5"}));
}

TEST(ApsExportTest, EnglishFilesGiveFahrenheitAndOtherDesignationsAreRefused) {
    QTemporaryDir dir;
    ApsResults results;
    ASSERT_EQ(readAPSTempData(resultsFile(dir, 24, "Units: English"), results), ApsReadResult::Ok);
    EXPECT_EQ(results.units[4], "F");
    EXPECT_EQ(results.units[5], "F");
    for (const char* line : {"Units: Métrico", "Units: metric", "Units Metric"})
        EXPECT_EQ(readAPSTempData(resultsFile(dir, 24, QString::fromUtf8(line)), results),
                  ApsReadResult::BadUnitDesignation)
            << line;
}

TEST(ApsExportTest, ShortAndBrokenFiles) {
    const cvn::test::EnglishTexts texts;
    QTemporaryDir dir;
    ApsResults results;
    EXPECT_EQ(errorOf([&] { readAPSTempData(dir.filePath("none.txt"), results); }), 53);
    // Ten lines: no record after the header.
    EXPECT_EQ(errorOf([&] { readAPSTempData(resultsFile(dir, 0), results); }), 62);
    // Five lines: the file ends before its unit line.
    TextFileWriter five;
    for (int i = 0; i < 5; ++i)
        five.line("x");
    ASSERT_TRUE(five.commit(dir.filePath("five.txt")));
    EXPECT_EQ(errorOf([&] { readAPSTempData(dir.filePath("five.txt"), results); }), 62);
    // Eight lines: a record count below zero, no message.
    TextFileWriter eight;
    for (const char* l : {"a", "b", "c", "d", "e", "Units: Metric", "g", "h"})
        eight.line(l);
    ASSERT_TRUE(eight.commit(dir.filePath("eight.txt")));
    EXPECT_EQ(readAPSTempData(dir.filePath("eight.txt"), results), ApsReadResult::Failed);
    // A record of fewer than seven numbers, one that is no number, or one
    // with a decimal comma (the file groups thousands with commas): refused
    // naming the file, the record's line and its column, the columns as
    // they were.
    const struct {
        const char* record;
        const char* named;
    } refused[] = {{" 3  1.0  2.0", "GSHP_HEATING_COP_EER"},
                   {" 3  1.0  2.0  abc  0  0  0", "GSHP_HEATING_COP_EER"},
                   {" 3  1.0  2,5  0  0  0  0", "GSHP_COOLING_POWER"},
                   {" 3  1.0  12,34  0  0  0  0", "GSHP_COOLING_POWER"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.record);
        results = ApsResults();
        try {
            readAPSTempData(resultsFile(dir, 2, "Units: Metric", {QString::fromLatin1(c.record)}), results);
            ADD_FAILURE() << "read";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 13);
            EXPECT_TRUE(e.messageText().contains(QStringLiteral("APS_tempData.txt")) &&
                        e.messageText().contains(QStringLiteral("line 13")) &&
                        e.messageText().contains(QLatin1String(c.named)))
                << e.messageText().toStdString();
        }
        EXPECT_TRUE(results.columns[0].empty());
    }
    // The largest number reads, and the document holds it whole (fifteen
    // digits, 1.79769313486232E+308, would be beyond it).
    ASSERT_EQ(
        readAPSTempData(resultsFile(dir, 2, "Units: Metric", {" 3  1.7976931348623157E+308  0  0  0  0  0"}),
                        results),
        ApsReadResult::Ok);
    EXPECT_TRUE(apsXmlDocument(results).contains("1.7976931348623157E+308"));
    // A value just below keeps its place in the document.
    ASSERT_EQ(
        readAPSTempData(resultsFile(dir, 2, "Units: Metric", {" 3  1.79769313486231E+308  0  0  0  0  0"}),
                        results),
        ApsReadResult::Ok);
    EXPECT_TRUE(apsXmlDocument(results).contains("1.79769313486231E+308"));
}
