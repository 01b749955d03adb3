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

// The properties of a strength between the rows, worked out by hand from the
// tables' rows in strength (percent by weight): methanol 10.2 % lies
// (10.2 - 8.7) / (11.0 - 8.7) = 0.65217 of the way from the 8.7 % row to the
// 11.0 % one; ethanol 2.8 %, below its weakest row (5.0 %), 0.56 of the way
// from water as the automatic entry looks it up (62.42 lb/ft3, and at 40 F
// 3.2345238016e-05 lbf s/ft2 and 1.005 Btu/(lb F)).
TEST(FluidsList, PropertiesOfAStrengthBetweenTheRows) {
    const struct {
        int fluid;
        double percent;
        int design;
        double viscosity, density, specificHeat;
    } cases[] = {
        // 32 F: 61.28 - 0.65217 x 0.25, 0.969 - 0.65217 x 0.011.
        {1, 10.2, 2, 7.4318322799e-05, 61.1169565, 0.9618261},
        // 40 F: 61.22 - 0.65217 x 0.26, 0.972 - 0.65217 x 0.011.
        {1, 10.2, 1, 6.2716226554e-05, 61.0504348, 0.9648261},
        // 20 F, where the 6.3 % row the 20 F level was drawn up for has no data.
        {1, 10.2, 5, 9.6075633823e-05, 61.2, 0.9578261},
        // 40 F: 62.42 - 0.56 x 0.39, 1.005 + 0.56 x 0.013.
        {2, 2.8, 1, 3.9834404664e-05, 62.2016, 1.01228},
        // A row's own strength: methanol 6.3 % at 50 F.
        {1, 6.3, 0, 5.1938987968e-05, 61.42, 0.985},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fluid) + " " + std::to_string(c.percent) + " " +
                     std::to_string(c.design));
        const std::optional<RowProperties> p = propertiesAtStrength(c.fluid, c.percent, c.design);
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(p->viscosity, c.viscosity, 1e-14);
        EXPECT_NEAR(p->density, c.density, 1e-6);
        EXPECT_NEAR(p->specificHeat, c.specificHeat, 1e-6);
    }
}

// Where the rows cannot give a strength's properties, none is made up: past
// the strongest row (methanol 20.0 %, its 5 F strength, beyond 13.2 %), with
// a row around it that has no data there (ethanol 9.1 % at 32 F: the 5.0 %
// row ends at 40 F), and where a row has a density without a viscosity
// (sodium chloride 2.0 % at 32 F). The automatic entry then keeps the
// level's own row, as the tables were drawn up.
TEST(FluidsList, NoPropertiesWhereTheRowsCannotGiveThem) {
    EXPECT_FALSE(propertiesAtStrength(1, 20.0, 2));
    EXPECT_FALSE(propertiesAtStrength(2, 9.1, 2));
    EXPECT_FALSE(propertiesAtStrength(5, 2.0, 2));
    EXPECT_FALSE(propertiesAtStrength(1, -1.0, 0));
    const RowProperties strongest = levelProperties(1, 0, 2, 20.0);
    EXPECT_EQ(strongest.density, 60.79);
    EXPECT_EQ(strongest.specificHeat, 0.948);
    const RowProperties ethanol = levelProperties(2, 4, 2, 9.1);
    EXPECT_EQ(ethanol.density, 61.73);
    EXPECT_EQ(ethanol.viscosity, 7.308779744e-05);
    // Stronger than every row, at a weaker level (methanol 13.7 % protects
    // to 15 F, whose row was drawn up for 8.7 %): the strongest row, 13.2 %,
    // is the nearest the tables give. Methanol lightens as it strengthens:
    // no denser than the 10.2 % mix.
    const RowProperties past = levelProperties(1, 2, 2, 13.7);
    EXPECT_EQ(past.density, 60.79);
    EXPECT_EQ(past.specificHeat, 0.948);
    EXPECT_LT(past.density, levelProperties(1, 3, 2, 10.2).density);
    // The strength given: its properties, whatever the level.
    EXPECT_NEAR(levelProperties(1, 3, 2, 10.2).density, 61.1169565, 1e-6);
    EXPECT_EQ(levelProperties(1, 3, 2, std::nullopt).viscosity, NoData);
    // The rows' strengths, the tables' own.
    EXPECT_EQ(rowPercentByWeight(1, 0), 13.2);
    EXPECT_EQ(rowPercentByWeight(2, 5), 5.0);
    EXPECT_EQ(rowPercentByWeight(6, 3), 11.3);
    EXPECT_EQ(errorOf([] { propertiesAtStrength(7, 1.0, 0); }), 9);
    EXPECT_EQ(errorOf([] { levelProperties(3, 6, 0, 1.0); }), 9);
}
