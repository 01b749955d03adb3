#include "engineering/core/FluidsList.h"
#include "TestTexts.h"

#include "common/core/VbError.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <span>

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
// (10.2 - 9.5) / (12.6 - 9.5) = 0.22581 of the way from the 9.5 % row
// (level 3) to the 12.6 % one (level 2); ethanol 2.8 %, below its weakest
// row (5.8 %), 2.8 / 5.8 = 0.48276 of the way from water as the automatic
// entry looks it up (62.42 lb/ft3, and at 40 F 3.2345238016e-05 lbf s/ft2
// and 1.005 Btu/(lb F)).
TEST(FluidsList, PropertiesOfAStrengthBetweenTheRows) {
    const struct {
        int fluid;
        double percent;
        int design;
        double viscosity, density, specificHeat;
    } cases[] = {
        // 40 F: 61.48 + 0.22581 x (61.22 - 61.48), 0.982 + 0.22581 x (0.972 - 0.982).
        {1, 10.2, 1, 6.22023808e-05 + 0.225806452 * (6.2513392704e-05 - 6.22023808e-05), 61.421290, 0.979742},
        // 32 F, where the 9.5 % row has frozen: the 40 F values continued
        // as the 12.6 % row runs from 40 to 32 F (61.22 -> 61.28, 0.972 ->
        // 0.969), 61.481290 and 0.976742.
        {1, 10.2, 2,
         6.22023808e-05 + 0.225806452 * (6.2513392704e-05 - 6.22023808e-05) + 7.3709821248e-05 -
             6.2513392704e-05,
         61.481290, 0.976742},
        // 40 F: 62.42 - 0.48276 x (62.42 - 62.03), 1.005 + 0.48276 x (1.018 - 1.005).
        {2, 2.8, 1, 3.2345238016e-05 + 0.482758621 * (4.5718749888e-05 - 3.2345238016e-05), 62.231724,
         1.011276},
        // A row's own strength: methanol 9.5 % at 50 F, the level 3 row.
        {1, 9.5, 0, 5.1938987968e-05, 61.42, 0.985},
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
// the rows' reach (methanol 20.1 %, past the 20.0 % that protects to 5 F),
// below 0, and where the stronger row around the strength has no data
// (ethanol 9.1 % at 25 F: the 10.9 % row ends at 30 F). The automatic entry then
// keeps the level's own row, as the tables were drawn up; a solution past
// the reach takes the properties at the reach.
TEST(FluidsList, NoPropertiesWhereTheRowsCannotGiveThem) {
    EXPECT_FALSE(propertiesAtStrength(1, 20.1, 2));
    EXPECT_FALSE(propertiesAtStrength(1, -1.0, 0));
    EXPECT_FALSE(propertiesAtStrength(2, 9.1, 4));
    const RowProperties ethanol = levelProperties(2, 4, 4, 9.1);
    EXPECT_EQ(ethanol.viscosity, NoData);
    // Methanol 30 % at 32 F: the properties at the reach, 20.0 %, along the
    // two strongest rows (18.7 % and 15.7 %) at 50 F, 60.86 + (4.3 / 3.0) x
    // (60.59 - 60.86) = 60.473 lb/ft3, then as the strongest row runs to
    // 32 F (60.59 -> 60.79): 60.673.
    EXPECT_NEAR(levelProperties(1, 0, 2, 30.0).density, 60.673, 1e-9);
    EXPECT_NEAR(levelProperties(1, 0, 2, 20.0).density, 60.673, 1e-9);
    EXPECT_EQ(levelProperties(1, 3, 2, std::nullopt).viscosity, NoData);
    // The reach is at least the strength that protects to 5 F of every fluid
    // (FluidFreezing's table, by weight: methanol 20.0, ethanol 24.6,
    // propylene glycol 32.9, sodium chloride 18.9 %) and at least the
    // strongest row.
    const double protecting5F[] = {20.0, 24.6, 30.6, 32.9, 18.9, 18.0};
    for (int f = 1; f < FluidTypeCount; ++f) {
        EXPECT_GE(reachPercentByWeight(f), protecting5F[f - 1]) << f;
        EXPECT_GE(reachPercentByWeight(f), rowPercentByWeight(f, 0)) << f;
    }
    EXPECT_EQ(errorOf([] { propertiesAtStrength(7, 1.0, 0); }), 9);
    EXPECT_EQ(errorOf([] { levelProperties(3, 6, 0, 1.0); }), 9);
}

namespace {

// A published density table: strength (percent by weight) and density at
// 50 F (lb/ft3), strengths ascending.
struct Published {
    double percent, density;
};
double publishedAt(std::span<const Published> table, double w) {
    for (size_t i = 1; i < table.size(); ++i)
        if (w <= table[i].percent) {
            const Published& a = table[i - 1];
            const Published& b = table[i];
            return a.density + (b.density - a.density) * (w - a.percent) / (b.percent - a.percent);
        }
    ADD_FAILURE() << w << " past the table";
    return 0;
}

// Water at 50 F, 62.42 lb/ft3 (the ASHRAE table's 0 %): a specific gravity g
// there is 62.42 g lb/ft3.
constexpr double G = 62.42;
// Lange's Handbook of Chemistry, Table 5.13, methyl alcohol and water: its
// specific gravities at 60 F by weight, taken at 50 F.
constexpr Published kMethanol[] = {{0, G},
                                   {3.9, 0.993 * G},
                                   {8.1, 0.986 * G},
                                   {12.2, 0.980 * G},
                                   {16.4, 0.974 * G},
                                   {20.6, 0.968 * G},
                                   {24.9, 0.963 * G}};
// The same table, ethyl alcohol and water: densities at 20 C (g/cm3) over
// water's 0.99821.
constexpr double E = G / 0.99821;
constexpr Published kEthanol[] = {{0, G},
                                  {2.5, 0.99363 * E},
                                  {4.8, 0.98971 * E},
                                  {6.8, 0.98658 * E},
                                  {11.3, 0.98006 * E},
                                  {13.8, 0.97670 * E},
                                  {16.4, 0.97336 * E},
                                  {17.5, 0.97194 * E},
                                  {18.8, 0.97024 * E},
                                  {20.3, 0.96823 * E},
                                  {22.1, 0.96578 * E},
                                  {24.2, 0.96283 * E},
                                  {26.7, 0.95914 * E}};
// ASHRAE Handbook - Fundamentals, chapter 31, density of aqueous ethylene
// glycol at 50 F by volume (0, 10, 20, 30, 40 %), the percents turned to
// weight by hand with the glycol's 1.113: 10 x 1.113 / (11.13 + 90) =
// 11.006 %, 21.767 %, 32.294 %, 42.594 %.
constexpr Published kEthyleneGlycol[] = {
    {0, 62.42}, {11.006, 63.52}, {21.767, 64.56}, {32.294, 65.55}, {42.594, 66.47}};
// The same table at 40 F.
constexpr Published kEthyleneGlycol40[] = {
    {0, 62.42}, {11.006, 63.61}, {21.767, 64.66}, {32.294, 65.66}, {42.594, 66.59}};
// Lange's Table 5.13, sodium chloride brines (International Salt Co.):
// specific gravities at 59 F, taken at 50 F.
constexpr Published kSodiumChloride[] = {{0, G},          {1, 1.007 * G},  {2, 1.014 * G},  {3, 1.021 * G},
                                         {4, 1.028 * G},  {5, 1.036 * G},  {6, 1.043 * G},  {7, 1.051 * G},
                                         {8, 1.059 * G},  {9, 1.067 * G},  {15, 1.112 * G}, {16, 1.119 * G},
                                         {17, 1.127 * G}, {18, 1.135 * G}, {19, 1.143 * G}};

} // namespace

// Every freezing point level's strength (the weakest that protects to it,
// FluidFreezing's published points, by weight: methanol 20.0, 16.9, 13.7,
// 10.2, 6.3 and 2.0 % from 5 to 30 F) shows the published density of that
// strength within 0.1 lb/ft3 (0.16 %), at 50 F and, where the published
// table gives it, at 40 F. Before the rows were paired with the strengths
// they describe, methanol at 5, 10 and 15 F all showed 60.59, the row of
// about 19 %, and sodium chloride 1.9 % showed 64.52, the row of about
// 4.7 %, against the published 63.25.
TEST(FluidsList, EveryLevelShowsThePublishedDensityOfItsStrength) {
    const struct {
        int fluid;
        double strengths[LevelCount]; // level 0 (5 F) .. 5 (30 F)
        std::span<const Published> at50, at40;
    } fluids[] = {
        {1, {20.0, 16.9, 13.7, 10.2, 6.3, 2.0}, kMethanol, {}},
        {2, {24.6, 21.6, 18.1, 13.9, 8.9, 2.8}, kEthanol, {}},
        {3, {30.6, 26.9, 22.6, 17.6, 11.4, 3.6}, kEthyleneGlycol, kEthyleneGlycol40},
        {5, {18.9, 16.4, 13.5, 10.2, 6.3, 1.9}, kSodiumChloride, {}},
    };
    for (const auto& f : fluids)
        for (int l = 0; l < LevelCount; ++l) {
            SCOPED_TRACE(std::to_string(f.fluid) + " level " + std::to_string(l));
            const double w = f.strengths[l];
            EXPECT_NEAR(levelProperties(f.fluid, l, 0, w).density, publishedAt(f.at50, w), 0.1);
            if (!f.at40.empty())
                EXPECT_NEAR(levelProperties(f.fluid, l, 1, w).density, publishedAt(f.at40, w), 0.1);
        }
}
