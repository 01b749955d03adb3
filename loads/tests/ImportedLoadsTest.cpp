#include "loads/core/ImportedLoads.h"
#include "loads/tests/LoadsTestSupport.h"

#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;

using cvn::test::errorOf;

namespace {

// Each test runs in a process of its own: nothing has written the buffers yet.
TEST(ImportedLoadsTest, GettersBeforeAnyImportReturnZero) {
    for (int mode = 0; mode < 2; ++mode) {
        for (int month = 0; month <= 12; ++month) {
            EXPECT_EQ(cvn::GetImportedMonthlyTotal(month, mode), 0);
            EXPECT_EQ(cvn::GetImportedMonthlyPeak(month, mode), 0);
        }
        EXPECT_EQ(cvn::GetImportedAnnualTotal(mode), 0);
        EXPECT_EQ(cvn::GetImportedAnnualPeak(mode), 0);
        EXPECT_EQ(cvn::GetImportedEquivalentHours(mode), 0);
    }
}

TEST(ImportedLoadsTest, StoresAreSeparateAndKeepTheirValues) {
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

TEST(ImportedLoadsTest, IndexesOutsideTheirRangesFailWithoutStoring) {
    EXPECT_EQ(errorOf([] { cvn::SetImportedMonthlyTotal(12, 0, 5); }), 0) << "month 12 is accepted";
    EXPECT_EQ(cvn::GetImportedMonthlyTotal(12, 0), 5);
    const std::function<void()> failing[] = {
        [] { cvn::SetImportedMonthlyTotal(13, 0, 1); }, [] { cvn::SetImportedMonthlyPeak(-1, 0, 1); },
        [] { cvn::GetImportedMonthlyTotal(0, 2); },     [] { cvn::SetImportedAnnualTotal(2, 1); },
        [] { cvn::GetImportedAnnualPeak(-1); },         [] { cvn::SetImportedEquivalentHours(2, 1); },
    };
    for (const auto& f : failing)
        EXPECT_EQ(errorOf(f), 9);
}

} // namespace
