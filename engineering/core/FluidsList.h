#pragma once
// Circulating-fluid properties for 7 fluid types, 6 freeze-protection levels
// and 7 design temperatures: dynamic viscosity (lbf s/ft2), density (lb/ft3)
// and specific heat (Btu/(lb F)). -99.0 marks a combination without data.
// The strength of each level is the fluid model's (protectingPercent,
// FluidFreezing.h): the weakest whose published freezing point is at or
// below the level's.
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

} // namespace cvn::modFluidsList
