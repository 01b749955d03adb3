#include "loads/core/ImportedLoads.h"
#include "loads/tests/LoadsTestSupport.h"

#include "common/core/VbError.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace cvn;

using cvn::test::errorOf;

namespace {

// Every element of the process-wide stores, in one value: what a test found
// there, and what it puts back.
struct ImportedStores {
    std::array<std::array<double, 13>, 2> monthlyTotal{}, monthlyPeak{};
    std::array<double, 2> annualTotal{}, annualPeak{}, hours{};

    static ImportedStores read() {
        ImportedStores s;
        for (int mode = 0; mode < 2; ++mode) {
            for (int month = 0; month <= 12; ++month) {
                s.monthlyTotal[mode][month] = GetImportedMonthlyTotal(month, mode);
                s.monthlyPeak[mode][month] = GetImportedMonthlyPeak(month, mode);
            }
            s.annualTotal[mode] = GetImportedAnnualTotal(mode);
            s.annualPeak[mode] = GetImportedAnnualPeak(mode);
            s.hours[mode] = GetImportedEquivalentHours(mode);
        }
        return s;
    }
    void write() const {
        for (int mode = 0; mode < 2; ++mode) {
            for (int month = 0; month <= 12; ++month) {
                SetImportedMonthlyTotal(month, mode, monthlyTotal[mode][month]);
                SetImportedMonthlyPeak(month, mode, monthlyPeak[mode][month]);
            }
            SetImportedAnnualTotal(mode, annualTotal[mode]);
            SetImportedAnnualPeak(mode, annualPeak[mode]);
            SetImportedEquivalentHours(mode, hours[mode]);
        }
    }
    bool allZero() const {
        for (int mode = 0; mode < 2; ++mode) {
            for (int month = 0; month <= 12; ++month)
                if (monthlyTotal[mode][month] != 0 || monthlyPeak[mode][month] != 0) return false;
            if (annualTotal[mode] != 0 || annualPeak[mode] != 0 || hours[mode] != 0) return false;
        }
        return true;
    }
};

// The stores are the process's: a test that writes them starts from empty
// stores and leaves them as it found them, whatever ran before it in the
// same process.
struct ImportedLoadsTest : ::testing::Test {
    void SetUp() override { ImportedStores{}.write(); }
    void TearDown() override { found.write(); }
    const ImportedStores found = ImportedStores::read();
};

// A process that has imported nothing reads 0 everywhere: the check runs in
// a process started afresh for it (not a copy of this one, which earlier
// tests may have written into).
TEST(ImportedLoadsStartTest, GettersBeforeAnyImportReturnZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(ImportedStores::read().allZero() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(ImportedLoadsTest, StoresAreSeparateAndKeepTheirValues) {
    cvn::SetImportedMonthlyTotal(3, 1, 11);
    cvn::SetImportedMonthlyPeak(3, 1, 22);
    cvn::SetImportedAnnualTotal(0, 33);
    cvn::SetImportedAnnualPeak(0, 44);
    cvn::SetImportedEquivalentHours(1, 55);
    EXPECT_EQ(cvn::GetImportedMonthlyTotal(3, 1), 11);
    EXPECT_EQ(cvn::GetImportedMonthlyPeak(3, 1), 22);
    EXPECT_EQ(cvn::GetImportedMonthlyTotal(3, 0), 0);
    EXPECT_EQ(cvn::GetImportedAnnualTotal(0), 33);
    EXPECT_EQ(cvn::GetImportedAnnualPeak(0), 44);
    EXPECT_EQ(cvn::GetImportedEquivalentHours(1), 55);
    EXPECT_EQ(cvn::GetImportedEquivalentHours(0), 0);
}

TEST_F(ImportedLoadsTest, IndexesOutsideTheirRangesFailWithoutStoring) {
    EXPECT_EQ(errorOf([] { cvn::SetImportedMonthlyTotal(12, 0, 5); }), 0) << "month 12 is accepted";
    EXPECT_EQ(cvn::GetImportedMonthlyTotal(12, 0), 5);
    const std::function<void()> failing[] = {
        [] { cvn::SetImportedMonthlyTotal(13, 0, 1); }, [] { cvn::SetImportedMonthlyPeak(-1, 0, 1); },
        [] { cvn::GetImportedMonthlyTotal(0, 2); },     [] { cvn::SetImportedAnnualTotal(2, 1); },
        [] { cvn::GetImportedAnnualPeak(-1); },         [] { cvn::SetImportedEquivalentHours(2, 1); },
    };
    for (const auto& f : failing)
        EXPECT_EQ(errorOf(f), 9);
    // Nothing of the refused calls reached a store.
    ImportedStores expected;
    expected.monthlyTotal[0][12] = 5;
    const ImportedStores now = ImportedStores::read();
    EXPECT_EQ(now.monthlyTotal, expected.monthlyTotal);
    EXPECT_EQ(now.monthlyPeak, expected.monthlyPeak);
    EXPECT_EQ(now.annualTotal, expected.annualTotal);
    EXPECT_EQ(now.hours, expected.hours);
}

} // namespace
