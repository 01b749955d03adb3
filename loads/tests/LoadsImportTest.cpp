#include "loads/core/LoadsImport.h"

#include "FakeApsLibrary.h"
#include "LoadsTestSupport.h"
#include "loads/core/ImportedLoads.h"
#include "loads/core/Zone.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

using cvn::LoadsRowsOutcome;
using cvn::test::errorOf;

namespace {

cvn::LoadsCsvFile csv(bool kW, const QStringList& rows) {
    cvn::LoadsCsvFile f;
    f.kW = kW;
    for (const QString& r : rows)
        f.rows.push_back(cvn::splitLoadsCsvRow(r));
    return f;
}

QStringList twelveMonthlyRows() {
    QStringList rows;
    for (int m = 0; m < 12; ++m)
        rows << QStringLiteral("%1,%2,%3,%4").arg(1000 * (m + 1)).arg(10 + m).arg(500).arg(5);
    return rows;
}

TEST(LoadsImportTest, HourlyRowsInKilowatts) {
    cvn::Zone z;
    const auto f = csv(true, cvn::test::hourlyRows(8760, [](int) { return QStringLiteral("1,2"); }));
    EXPECT_EQ(cvn::applyLoadsCsv(f, z, f.kW, false), LoadsRowsOutcome::HourlyDone);
    for (int h : {0, 4000, 8759}) {
        EXPECT_DOUBLE_EQ(z.hourlyLoads(h, 0), 3.412) << h;
        EXPECT_DOUBLE_EQ(z.hourlyLoads(h, 1), 6.824) << h;
    }
    EXPECT_EQ(z.hourlyLoads(8760, 0), 0);
    EXPECT_TRUE(z.origHourlyLoadsSized());
    EXPECT_NEAR(z.hours(0), 8760, 1e-6); // every hour at the peak (summed in floating point)
    EXPECT_DOUBLE_EQ(z.gains(1, 1), 6.824);
}

TEST(LoadsImportTest, KilowattMarkerDoesNotTouchMonthlyRows) {
    cvn::Zone z;
    EXPECT_EQ(cvn::applyLoadsCsv(csv(true, twelveMonthlyRows()), z, true, false),
              LoadsRowsOutcome::MonthlyDone);
    EXPECT_EQ(z.totalLoads(0, 0), 1000);
    EXPECT_EQ(z.peakLoads(11, 0), 21000);
    EXPECT_EQ(z.peakLoads(3, 1), 5000);
    EXPECT_FALSE(z.hourlyLoadsSized());
}

TEST(LoadsImportTest, RowCountsAndKinds) {
    QStringList fiveFields = twelveMonthlyRows();
    fiveFields[0] = QStringLiteral("10,20,30,40,50");
    QStringList withThreeFieldRow = twelveMonthlyRows();
    withThreeFieldRow.insert(4, QStringLiteral("10,20,"));
    QStringList withBlankLine = twelveMonthlyRows();
    withBlankLine << QString();
    const struct {
        const char* what;
        QStringList rows;
        LoadsRowsOutcome outcome;
    } cases[] = {
        {"five numbers are a monthly row", fiveFields, LoadsRowsOutcome::MonthlyDone},
        {"a three-field row is counted", withThreeFieldRow, LoadsRowsOutcome::MonthlyRowCountWrong},
        {"a blank line after the rows is a row", withBlankLine, LoadsRowsOutcome::MonthlyRowCountWrong},
        {"11 monthly rows", twelveMonthlyRows().mid(1), LoadsRowsOutcome::MonthlyRowCountWrong},
        {"8759 hourly rows", cvn::test::hourlyRows(8759, [](int) { return QStringLiteral("1,1"); }),
         LoadsRowsOutcome::HourlyCountWrong},
        {"8761 hourly rows", cvn::test::hourlyRows(8761, [](int) { return QStringLiteral("1,1"); }),
         LoadsRowsOutcome::HourlyCountWrong},
        {"8762 hourly rows", cvn::test::hourlyRows(8762, [](int) { return QStringLiteral("1,1"); }),
         LoadsRowsOutcome::HourlyCountWrong},
        {"100 years of hourly rows", cvn::test::hourlyRows(876000, [](int) { return QStringLiteral("1,1"); }),
         LoadsRowsOutcome::HourlyCountWrong},
        {"8760 one-field rows", cvn::test::hourlyRows(8760, [](int) { return QStringLiteral("1"); }),
         LoadsRowsOutcome::NothingMore},
        {"one one-field row", {"x"}, LoadsRowsOutcome::HourlyCountWrong},
    };
    for (const auto& c : cases) {
        cvn::Zone z;
        EXPECT_EQ(cvn::applyLoadsCsv(csv(false, c.rows), z, false, false), c.outcome) << c.what;
    }
    cvn::Zone z;
    cvn::applyLoadsCsv(csv(false, fiveFields), z, false, false);
    EXPECT_EQ(z.totalLoads(0, 1), 30);
    EXPECT_EQ(z.peakLoads(0, 1), 40000);
}

TEST(LoadsImportTest, WrongMonthlyCountLeavesTheZoneButFillsTheBuffers) {
    cvn::Zone z;
    z.setGains(1, 0, 7);
    z.setTotalLoads(0, 0, 99);
    EXPECT_EQ(cvn::applyLoadsCsv(csv(false, twelveMonthlyRows().mid(0, 11)), z, false, false),
              LoadsRowsOutcome::MonthlyRowCountWrong);
    EXPECT_EQ(z.gains(1, 0), 7);
    EXPECT_EQ(z.totalLoads(0, 0), 99);
    EXPECT_EQ(cvn::GetImportedMonthlyTotal(10, 0), 11000);
}

TEST(LoadsImportTest, WrongHourlyCountKeepsTheRowsRead) {
    cvn::Zone z;
    z.setHours(0, 1234);
    const auto f =
        csv(false, cvn::test::hourlyRows(8759, [](int h) { return QStringLiteral("%1,0").arg(h); }));
    EXPECT_EQ(cvn::applyLoadsCsv(f, z, false, false), LoadsRowsOutcome::HourlyCountWrong);
    EXPECT_EQ(z.hourlyLoads(8758, 0), 8758);
    EXPECT_EQ(z.hourlyLoads(8759, 0), 0);
    EXPECT_EQ(z.hours(0), 1234);
}

TEST(LoadsImportTest, TooManyHourlyRowsAreRefusedAtTheFirstHourPastTheYear) {
    cvn::Zone z;
    const auto f =
        csv(false, cvn::test::hourlyRows(8762, [](int h) { return QStringLiteral("%1,0").arg(h); }));
    EXPECT_EQ(errorOf([&] {
                  EXPECT_EQ(cvn::applyLoadsCsv(f, z, false, false), LoadsRowsOutcome::HourlyCountWrong);
              }),
              0);
    EXPECT_EQ(z.hourlyLoads(8759, 0), 8759) << "the year's rows were read";
    EXPECT_EQ(z.hourlyLoads(8760, 0), 0) << "no hour past the year is stored";
}

TEST(LoadsImportTest, RefusedHourlyRowsKeepEarlierMonthlyRowsInTheBuffers) {
    cvn::Zone z;
    QStringList rows{"111,2,3,4", "222,2,3,4", "5,6"};
    rows += cvn::test::hourlyRows(10, [](int) { return QStringLiteral("1,1"); });
    EXPECT_EQ(cvn::applyLoadsCsv(csv(false, rows), z, false, true), LoadsRowsOutcome::RefusedHourly);
    EXPECT_EQ(cvn::GetImportedMonthlyTotal(1, 0), 222);
    EXPECT_FALSE(z.hourlyLoadsSized());
}

class ApsImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        lib = std::make_shared<cvn::test::FakeApsLibrary>();
        cvn::setApsLibrary(lib);
    }
    void TearDown() override { cvn::setApsLibrary(nullptr); }
    std::shared_ptr<cvn::test::FakeApsLibrary> lib;
};

TEST_F(ApsImportTest, ChillersAreCoolingBoilersAreHeating) {
    lib->counts = {{"chillers load", 8760}, {"boilers load", 8760}};
    lib->values["chillers load"] = [](int i) { return i == 100 ? 10000.0f : 1000.0f; };
    lib->values["boilers load"] = [](int) { return 2000.0f; };
    cvn::Zone z;
    EXPECT_EQ(cvn::applyApsFile(z, QStringLiteral("/x/run.aps"), false), LoadsRowsOutcome::HourlyDone);
    EXPECT_FLOAT_EQ(static_cast<float>(z.hourlyLoads(0, 0)), 3.414f);
    EXPECT_FLOAT_EQ(static_cast<float>(z.hourlyLoads(100, 0)), 34.14f);
    EXPECT_FLOAT_EQ(static_cast<float>(z.hourlyLoads(0, 1)), 6.828f);
    // hour 100 is hour 4 of the day starting at hour 96: it lies in block 3
    EXPECT_FLOAT_EQ(static_cast<float>(z.gains(3, 0)), 34.14f);
    EXPECT_FLOAT_EQ(static_cast<float>(z.gains(0, 0)), 3.414f);
    EXPECT_FALSE(cvn::apsState().apsNameInHourlyFolder);
}

TEST_F(ApsImportTest, CountOfTheSecondReadDecides) {
    lib->counts = {{"chillers load", 8760}, {"boilers load", 100}};
    cvn::Zone z;
    EXPECT_EQ(cvn::applyApsFile(z, QStringLiteral("/x/run.aps"), false), LoadsRowsOutcome::HourlyCountWrong);
    EXPECT_TRUE(z.hourlyLoadsSized());
}

TEST_F(ApsImportTest, RejectedReadIsATypeError) {
    lib->counts = {{"chillers load", 8761}, {"boilers load", 8760}};
    cvn::Zone z;
    EXPECT_EQ(errorOf([&] { cvn::applyApsFile(z, QStringLiteral("run.aps"), true); }), 13);
    EXPECT_FALSE(cvn::apsState().apsNameInHourlyFolder) << "the folder flag is reset after an error too";
    EXPECT_FALSE(z.hourlyLoadsSized());
}

} // namespace
