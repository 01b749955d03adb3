#pragma once
// Circulating-fluid properties for 7 fluid types, 6 freeze-protection levels
// and 7 design temperatures: antifreeze percent by weight, dynamic viscosity
// (lbf s/ft2), density (lb/ft3) and specific heat (Btu/(lb F)). -99.0 marks a
// combination without data.
//
// Fluid type 0 Water, 1 Methanol, 2 Ethanol, 3 Ethylene Glycol, 4 Propylene
// Glycol, 5 Sodium Chloride, 6 Calcium Chloride. Level 0..5 = freezing point
// 5, 10, 15, 20, 25, 30 F. Design temperature index 0..6 = 50, 40, 32, 30,
// 25, 20, 15 F. Every Get and Set raises VbError 9 for an index outside these
// ranges. Every entry reads 0.0 until its table is filled.

namespace cvn::modFluidsList {

constexpr int FluidTypeCount = 7;
constexpr int LevelCount = 6;
constexpr int DesignTemperatureCount = 7;
constexpr double NoData = -99.0;

// The table's percent by weight at a level, as the program ships it (the
// lists filled or not): the one table behind every freezing point, that of
// the fluid pages and the builder's lists and that of the run's checks.
double tableAntifreezePercent(int fluidType, int level);

// Water's density in every row of the tables (lb/ft3): the density of plain
// water wherever a formula or a new design asks for it.
constexpr double WaterDensity = 62.4;

void SetAntifreezePercent(int fluidType, int level, double value);
double GetAntifreezePercent(int fluidType, int level);
void SetFluidViscosity(int fluidType, int level, int designTemperature, double value);
double GetFluidViscosity(int fluidType, int level, int designTemperature);
void SetFluidDensity(int fluidType, int level, int designTemperature, double value);
double GetFluidDensity(int fluidType, int level, int designTemperature);
void SetFluidSpecificHeat(int fluidType, int level, int designTemperature, double value);
double GetFluidSpecificHeat(int fluidType, int level, int designTemperature);

// Each fills its whole table (refilling writes the same values).
void InitializeAntifreezePercentList();
void InitializeViscosityList();
void InitializeDensityList();
void InitializeSpecificHeatList();

} // namespace cvn::modFluidsList
