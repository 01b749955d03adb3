#include "engineering/core/FluidsList.h"
#include "TestTexts.h"

#include "common/core/VbError.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modFluidsList;
using cvn::test::errorOf;

// The tables are whole from the program's start, whatever ran before: the
// check runs in a process started afresh for it, where no window has opened,
// and finds the tables' own values.
TEST(FluidsList, WholeInAFreshProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(GetFluidViscosity(3, 0, 6) == 0.000130002975872 &&
                                  GetFluidDensity(5, 5, 3) == 64.75 &&
                                  GetFluidSpecificHeat(4, 0, 0) == 0.904 && GetFluidDensity(0, 2, 2) == 62.4
                              ? 0
                              : 1),
                ::testing::ExitedWithCode(0), "");
}

// Water's rows: 3.7384927e-05 lbf s/ft2 (water's one viscosity, of which
// the rows' 3.738492e-05 was a rounding), 62.4 lb/ft3 and 1 Btu/(lb F) at
// every level and design temperature.
TEST(FluidsList, WaterRows) {
    for (int l = 0; l < LevelCount; ++l) {
        for (int d = 0; d < DesignTemperatureCount; ++d) {
            EXPECT_EQ(GetFluidViscosity(0, l, d), 3.7384927e-05);
            EXPECT_EQ(GetFluidDensity(0, l, d), 62.4);
            EXPECT_EQ(GetFluidSpecificHeat(0, l, d), 1.0);
        }
    }
}

TEST(FluidsList, SpotChecks) {
    EXPECT_EQ(GetFluidViscosity(3, 0, 6), 0.000130002975872);
    EXPECT_EQ(GetFluidViscosity(3, 1, 6), NoData);
    EXPECT_EQ(GetFluidViscosity(4, 0, 6), 0.000302614582592);
    EXPECT_EQ(GetFluidViscosity(5, 4, 0), 3.18034226112e-05);
    EXPECT_EQ(GetFluidViscosity(6, 4, 1), 3.7943452288e-05);
    EXPECT_EQ(GetFluidDensity(2, 3, 3), 61.44);
    EXPECT_EQ(GetFluidDensity(4, 4, 3), 63.51);
    EXPECT_EQ(GetFluidSpecificHeat(5, 2, 0), 0.8669);
    EXPECT_EQ(GetFluidSpecificHeat(6, 5, 1), 0.971);
    // Sodium chloride at level 5: density and specific heat without a viscosity at 32 F and 30 F.
    EXPECT_EQ(GetFluidViscosity(5, 5, 2), NoData);
    EXPECT_EQ(GetFluidViscosity(5, 5, 3), NoData);
    EXPECT_EQ(GetFluidDensity(5, 5, 2), 64.7);
    EXPECT_EQ(GetFluidSpecificHeat(5, 5, 2), 0.938);
    EXPECT_EQ(GetFluidDensity(5, 5, 3), 64.75);
    EXPECT_EQ(GetFluidSpecificHeat(5, 5, 3), 0.936);
}

// The last design temperature index with data, by fluid 1..6 and level 0..5.
TEST(FluidsList, RowsEndWhereTheSolutionFreezes) {
    const int last[6][6] = {{5, 5, 5, 1, 1, 1}, {5, 5, 3, 3, 3, 1}, {6, 5, 5, 3, 3, 1},
                            {6, 5, 5, 3, 3, 1}, {3, 3, 3, 3, 3, 1}, {3, 3, 3, 3, 1, 1}};
    for (int f = 1; f < FluidTypeCount; ++f)
        for (int l = 0; l < LevelCount; ++l)
            for (int d = 0; d < DesignTemperatureCount; ++d) {
                const bool data = d <= last[f - 1][l];
                EXPECT_EQ(GetFluidViscosity(f, l, d) != NoData, data) << f << "," << l << "," << d;
                const bool other = data || (f == 5 && l == 5 && d <= 3);
                EXPECT_EQ(GetFluidDensity(f, l, d) != NoData, other) << f << "," << l << "," << d;
                EXPECT_EQ(GetFluidSpecificHeat(f, l, d) != NoData, other) << f << "," << l << "," << d;
                if (data) {
                    EXPECT_GT(GetFluidViscosity(f, l, d), 0.0);
                    if (d > 0) {
                        EXPECT_GE(GetFluidViscosity(f, l, d), GetFluidViscosity(f, l, d - 1));
                    }
                }
            }
}

// The two viscosities the source tables leave open continue their runs.
TEST(FluidsList, OpenEntriesContinueTheirRuns) {
    const double methanol = GetFluidViscosity(1, 3, 1);
    EXPECT_LT(methanol, GetFluidViscosity(1, 2, 1));
    EXPECT_GT(methanol, GetFluidViscosity(1, 4, 1));
    EXPECT_GT(methanol, GetFluidViscosity(1, 3, 0));
    const double ethanol = GetFluidViscosity(2, 5, 0);
    EXPECT_LT(ethanol, GetFluidViscosity(2, 4, 0));
    EXPECT_LT(ethanol, GetFluidViscosity(2, 5, 1));
    EXPECT_GT(ethanol, 0.0);
}

TEST(FluidsList, IndexesOutOfRange) {
    EXPECT_EQ(errorOf([] { GetFluidViscosity(7, 0, 0); }), 9);
    EXPECT_EQ(errorOf([] { GetFluidDensity(0, 6, 0); }), 9);
    EXPECT_EQ(errorOf([] { GetFluidSpecificHeat(0, 0, 7); }), 9);
    EXPECT_EQ(errorOf([] { GetFluidViscosity(-1, 0, 0); }), 9);
    EXPECT_EQ(errorOf([] { levelFreezingPointF(6); }), 9);
}
