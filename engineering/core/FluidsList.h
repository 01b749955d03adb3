#pragma once
// Circulating-fluid properties for 7 fluid types, 6 freeze-protection levels
// and 7 design temperatures: dynamic viscosity (lbf s/ft2), density (lb/ft3)
// and specific heat (Btu/(lb F)). -99.0 marks a combination without data.
// The strength of each level is the fluid model's (protectingPercent,
// FluidFreezing.h): the weakest whose published freezing point is at or
// below the level's. The rows describe other strengths, those of
// rowPercentByWeight: the properties of the strength a fluid holds are the
// rows' interpolated in strength (propertiesAtStrength).
//
// Fluid type 0 Water, 1 Methanol, 2 Ethanol, 3 Ethylene Glycol, 4 Propylene
// Glycol, 5 Sodium Chloride, 6 Calcium Chloride. Level 0..5 = freezing point
// 5, 10, 15, 20, 25, 30 F. Design temperature index 0..6 = 50, 40, 32, 30,
// 25, 20, 15 F. Every Get raises VbError 9 for an index outside these
// ranges. The tables are constant data, whole from the program's start: no
// window fills them, whichever window opens first.
//
// Water's rows are water's own properties (Water.h).

#include "engineering/core/Water.h"

#include <optional>

namespace cvn::modFluidsList {

constexpr int FluidTypeCount = 7;
constexpr int LevelCount = 6;
constexpr int DesignTemperatureCount = 7;
constexpr double NoData = -99.0;

// The freezing point of each level (F): level 0 is 5 F, level 5 is 30 F.
double levelFreezingPointF(int level);

double GetFluidViscosity(int fluidType, int level, int designTemperature);
double GetFluidDensity(int fluidType, int level, int designTemperature);
double GetFluidSpecificHeat(int fluidType, int level, int designTemperature);

// The strength, percent by weight, of the solution each row of fluid 1..6
// describes at level 0..5 (its density matched against published tables,
// see FluidsList.cpp: methanol 18.7 % at level 0 down to 3.9 %); water's
// rows 100. VbError 9 outside these ranges.
double rowPercentByWeight(int fluidType, int level);
// How strong a solution of fluid 1..6 the rows give properties for, percent
// by weight: the strongest row's strength, or, continued along the two
// strongest rows, the strength that protects to the lowest level (5 F)
// where that is stronger. Water 100; VbError 9 outside 0..6.
double reachPercentByWeight(int fluidType);

// The three properties of one fluid at one design temperature; a viscosity
// of NoData marks none (the density and specific heat then say nothing).
struct RowProperties {
    double viscosity = NoData;    // lbf s/ft2
    double density = NoData;      // lb/ft3
    double specificHeat = NoData; // Btu/(lb F)
};

// The properties of antifreeze or brine 1..6 at a strength (percent by
// weight) and design temperature 0..6, interpolated linearly in strength
// between the two rows whose strengths hold it: below the weakest row,
// between water (0 %, as the automatic entry looks it up at 50, 40 and
// 32 F) and that row; past the strongest row, up to the reach, along the
// two strongest rows; a strength a row holds takes that row. Where the
// weaker of the two rows has no data at that temperature (its solution has
// frozen) and the stronger has, the strength continues from the next warmer
// temperature as the stronger row does. None where the tables cannot give
// it: a strength past the reach or below 0, or a stronger row without data
// at that temperature. VbError 9 for a fluid type or design temperature
// outside the tables.
std::optional<RowProperties> propertiesAtStrength(int fluidType, double percentByWeight,
                                                  int designTemperature);

// The properties the automatic entry takes for fluid 1..6 at freezing point
// level 0..5 and design temperature 0..6: those of the strength the fluid
// holds (percent by weight; a strength past the reach, those at the reach)
// where the tables give them, else, or with no strength given, the level's
// own row. VbError 9 outside the tables.
RowProperties levelProperties(int fluidType, int level, int designTemperature,
                              std::optional<double> percentByWeight);

} // namespace cvn::modFluidsList
