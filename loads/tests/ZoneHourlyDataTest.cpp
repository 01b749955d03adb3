#include "loads/core/ZoneHourlyData.h"

#include "FakeApsLibrary.h"
#include "LoadsTestSupport.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

class ZoneHourlyDataTest : public ::testing::Test {
protected:
    void SetUp() override { cvn::clearLoadsMessageLog(); }
    static QString inFolder(const QString& name) { return cvn::hourlyDataFolder() + name; }
    QStringList messages() const {
        QStringList l;
        for (const auto& m : cvn::loadsMessageLog())
            l << m.text;
        return l;
    }
};

TEST_F(ZoneHourlyDataTest, KilowattMarkerHasNoEffectHere) {
    cvn::test::writeLines(
        inFolder("kw.csv"),
        cvn::test::csvFile("Loads (kW)", cvn::test::hourlyRows(8760, [](int) { return "1,2"; })));
    cvn::Zone z;
    const auto r = cvn::readZoneHourlyData("kw.csv", z);
    EXPECT_TRUE(r.ranToEnd);
    EXPECT_EQ(r.includesHourlyData, std::optional<bool>(true));
    EXPECT_EQ(z.hourlyLoads(0, 0), 1);
    EXPECT_EQ(z.hourlyLoads(8759, 1), 2);
    EXPECT_EQ(z.hours(0), 8760);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ZoneHourlyDataTest, MissingFileNamesItsPath) {
    cvn::Zone z;
    const auto r = cvn::readZoneHourlyData("gone.csv", z);
    EXPECT_FALSE(r.ranToEnd);
    EXPECT_FALSE(r.includesHourlyData.has_value());
    // Named from the documents folder on, without the machine's folders.
    EXPECT_EQ(messages(),
              QStringList{"Loads Files/Hourly Data Files/gone.csv"
                          ":  Hourly Loads file could not be found.  Please locate and re-import the file."});
}

TEST_F(ZoneHourlyDataTest, MixedCaseEndingIsNotRecognised) {
    cvn::test::writeLines(inFolder("data.Csv"), cvn::test::csvFile("x", {"1,2"}));
    cvn::Zone z;
    const auto r = cvn::readZoneHourlyData("data.Csv", z);
    EXPECT_FALSE(r.ranToEnd);
    EXPECT_EQ(messages(), QStringList{"Unrecognized loads file type."});
}

TEST_F(ZoneHourlyDataTest, RowCountOutcomes) {
    const struct {
        const char* name;
        QStringList rows;
        std::optional<bool> hourly;
        const char* message;
    } cases[] = {
        // Named with the line where the rows should have gone on, or the
        // first row too many: four heading lines, then a row a line.
        {"short.csv", cvn::test::hourlyRows(8759, [](int) { return "1,1"; }), false,
         "The file \"short.csv\" was not opened: line 8764: The Hourly Data file must have 8760 row "
         "elements.  "
         "Please check the source file."},
        {"long.csv", cvn::test::hourlyRows(8761, [](int) { return "1,1"; }), false,
         "The file \"long.csv\" was not opened: line 8765: The Hourly Data file must have 8760 row elements. "
         " "
         "Please check the source file."},
        {"months.csv", cvn::test::hourlyRows(11, [](int) { return "1,2,3,4"; }), std::nullopt,
         "The file \"months.csv\" was not opened: line 16: Monthly Data File must contain 12 row elements.  "
         "Please check file."},
    };
    for (const auto& c : cases) {
        cvn::clearLoadsMessageLog();
        cvn::test::writeLines(inFolder(c.name), cvn::test::csvFile("x", c.rows));
        cvn::Zone z;
        const auto r = cvn::readZoneHourlyData(c.name, z);
        EXPECT_TRUE(r.ranToEnd) << c.name;
        EXPECT_EQ(r.includesHourlyData, c.hourly) << c.name;
        EXPECT_EQ(messages(), QStringList{c.message}) << c.name;
    }
    // One-field rows, ten years of them: neither hours nor months, refused at the first.
    cvn::test::writeLines(inFolder("single.csv"),
                          cvn::test::csvFile("x", cvn::test::hourlyRows(87600, [](int) { return "1"; })));
    cvn::Zone z;
    try {
        (void)cvn::readZoneHourlyData("single.csv", z);
        ADD_FAILURE() << "one-field rows were read";
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.messageText(),
                  QStringLiteral("The file \"single.csv\" was not opened: line 5: column 2: the row "
                                 "holds 1 field(s) where the file's rows hold 2."));
    }
}

TEST_F(ZoneHourlyDataTest, TwelveMonthlyRowsGiveMonthlyLoads) {
    QStringList rows;
    for (int m = 0; m < 12; ++m)
        rows << (m == 0 ? "44640,120,0,0" : "10000,90,0,0");
    cvn::test::writeLines(inFolder("m.csv"), cvn::test::csvFile("x", rows));
    cvn::Zone z;
    z.setHoursAtPeak(0, 4);
    const auto r = cvn::readZoneHourlyData("m.csv", z);
    EXPECT_TRUE(r.ranToEnd);
    EXPECT_FALSE(r.includesHourlyData.has_value()) << "monthly rows do not mark hourly data";
    EXPECT_FALSE(z.hourlyLoadsSized());
    EXPECT_DOUBLE_EQ(z.gains(1, 0), 120);
    EXPECT_DOUBLE_EQ(z.gains(0, 0), 48);
    EXPECT_EQ(z.days(), 7);
    EXPECT_EQ(z.hoursAtPeak(0), 4) << "hours at peak keep what the zone file held";
}

TEST_F(ZoneHourlyDataTest, HeaderOnlyEndsPastTheEnd) {
    cvn::test::writeLines(inFolder("empty.csv"), cvn::test::csvFile("x", {}));
    cvn::Zone z;
    try {
        cvn::readZoneHourlyData("empty.csv", z);
        ADD_FAILURE();
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 62);
    }
}

TEST_F(ZoneHourlyDataTest, ApsFileIsReadFromTheHourlyFolder) {
    auto lib = std::make_shared<cvn::test::FakeApsLibrary>();
    lib->counts = {{"chillers load", 8760}, {"boilers load", 8760}};
    cvn::setApsLibrary(lib);
    cvn::Zone z;
    const auto r = cvn::readZoneHourlyData("run.aps", z);
    cvn::setApsLibrary(nullptr);
    EXPECT_TRUE(r.ranToEnd);
    EXPECT_EQ(r.includesHourlyData, std::optional<bool>(true));
    EXPECT_EQ(QString::fromLatin1(lib->openedPath), inFolder("run.aps"));
}

} // namespace

// Loads past their rules (a block load beyond 100 000 kBtu/h, which the
// sizing cannot compute over and the zone file would not read back) are not
// taken: the zone keeps its loads and one message names the file and the
// input. Just inside the rule they are taken.
TEST_F(ZoneHourlyDataTest, LoadsPastTheirRulesAreNotTaken) {
    struct Case {
        const char* file;
        bool hourly;
        double peak; // kBtu/h
        bool taken;
    };
    for (const Case& c : {Case{"h1.csv", true, 200000, false}, Case{"h2.csv", true, 99999, true},
                          Case{"m1.csv", false, 200000, false}, Case{"m2.csv", false, 99999, true}}) {
        SCOPED_TRACE(c.file);
        clearLoadsMessageLog();
        QStringList rows;
        if (c.hourly) {
            rows = cvn::test::hourlyRows(8760, [&c](int h) {
                return h == 4000 ? QStringLiteral("%1,1").arg(c.peak) : QStringLiteral("1,1");
            });
        } else {
            for (int m = 0; m < 12; ++m)
                rows << QStringLiteral("%1,%2,100,10").arg(c.peak * 10).arg(c.peak);
        }
        cvn::test::writeLines(inFolder(QLatin1String(c.file)), cvn::test::csvFile("x", rows));
        cvn::Zone z;
        z.setGains(0, 0, 7);
        const auto r = cvn::readZoneHourlyData(QLatin1String(c.file), z);
        EXPECT_EQ(r.ranToEnd, c.taken);
        if (c.taken) {
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_NE(z.gains(0, 0), 7);
        } else {
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(
                messages()[0].startsWith(QStringLiteral("The loads of \"%1\" were not taken: ").arg(c.file)))
                << messages()[0].toStdString();
            EXPECT_TRUE(messages()[0].contains(QStringLiteral("Block load"))) << messages()[0].toStdString();
            EXPECT_EQ(z.gains(0, 0), 7) << "the zone keeps its loads";
            EXPECT_FALSE(z.hourlyLoadsSized());
        }
    }
}
