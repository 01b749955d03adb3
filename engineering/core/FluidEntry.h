#pragma once
// Automatic fluid property entry of the fluid page: the freezing point and
// design temperature lists, the antifreeze concentration from the fluid
// tables (by weight, or converted to volume), and the specific heat, density
// and viscosity at a design temperature, with built-in values for water.

#include <QStringList>
#include <array>
#include <optional>

namespace cvn {

// Fluid index: 0 Water, 1 Methanol, 2 Ethanol, 3 Ethylene Glycol, 4 Propylene
// Glycol, 5 Sodium Chloride, 6 Calcium Chloride, 7 a fluid named by the designer.
inline constexpr int kNamedFluid = 7;

// Freezing point list entries 0..6 in F; entry e has concentration level 6 - e
// (entry 0, 32 F, stands for plain water).
inline constexpr std::array<double, 7> kFreezingPointsF{32, 30, 25, 20, 15, 10, 5};
// Design temperature list entries 0..6 in F (the third index of the fluid tables).
inline constexpr std::array<double, 7> kDesignTemperaturesF{50, 40, 32, 30, 25, 20, 15};

// Texts of the freezing point list ("32".."5", or "0".."-15.00" in metric).
QStringList freezingPointTexts(bool metric);
// Texts of the design temperature list when the window loads ("50".."15", or
// "10.00", "4.44", "0.00", ... in metric).
QStringList designTemperatureTexts(bool metric);
// Texts of the design temperature list after a unit refresh (metric without
// trailing zeros: "10", "4.44", "0", ...).
QStringList designTemperatureRefreshTexts(bool metric);

// The entry whose F value equals the temperature exactly; -1 when none does.
int freezingPointEntry(double freezingTempF);
int designTemperatureEntry(double designTempF);
// The entry of a stored design temperature: an equal value, or else by band
// (above 45 entry 0, above 38 entry 1, above 28 entry 2, above 22.5 entry 4,
// above 17.5 entry 5, else entry 6).
int designTemperatureBandEntry(double designTempF);
// Specific gravity of the antifreeze of fluids 1..4 and of water; none for brines and named fluids.
std::optional<double> antifreezeSpecificGravity(int fluidType);
// Percent by volume of a solution w percent by weight of an antifreeze of specific gravity g
// (a gravity of 0 or less, not known, counts as water's).
double percentByVolume(double percentByWeight, double specificGravity);

// Built-in water properties at design temperature entries 0..2 (none below 32 F).
struct WaterAtTemperature {
    double viscosity = 0;    // lbf s/ft2
    double specificHeat = 0; // Btu/(lb F)
};
std::optional<WaterAtTemperature> builtInWater(int designEntry);
inline constexpr double kBuiltInWaterDensity = 62.42; // lb/ft3

struct FluidState {
    double specificHeat = 0; // Btu/(lb F)
    double density = 0;      // lb/ft3
    double viscosity = 0;    // lbf s/ft2; -99 marks a combination without data
    bool dataFound = true;
};
// The property lookup: the fluid at the selected freezing point entry
// (-1 none) and design temperature entry (-1 none), starting from the current
// state (values without data keep their earlier values). Raises VbError 9 for
// a combination the fluid tables do not index (a named fluid or an antifreeze
// below 32 F without a design temperature entry).
FluidState lookUpFluidProperties(int fluidType, int freezingEntry, int designEntry, FluidState current);
// Percent by weight of a fluid 0..6 at a freezing point entry 0..6 (entry 0:
// the water value of the tables, 100).
double tablePercentByWeight(int fluidType, int freezingEntry);

} // namespace cvn
