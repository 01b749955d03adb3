#include "horizontal/core/FluidSoilProperties.h"

#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidsList.h"

#include <algorithm>

namespace cvn::hz {

namespace {

// The freezing point and design temperature lists, the antifreezes' specific
// gravities and water's properties are the fluid tables' own.

struct Soil {
    double conductivity, diffusivity;
};
constexpr Soil kSoils[9] = {{0.2, 0.26}, {0.5, 0.48}, {0.5, 0.48}, {0.75, 0.6}, {1.4, 0.84},
                            {0.75, 0.6}, {1.0, 0.79}, {1.4, 0.96}, {2.0, 1.2}};

} // namespace

int freezingPointEntry(double freezingTemp) {
    return cvn::freezingPointEntry(freezingTemp);
}

int designTemperatureEntry(double designTemp) {
    return cvn::designTemperatureEntry(designTemp);
}

void LookUpAntifreezePercent(HorizontalDesign& d) {
    if (d.fluidType == 0) {
        d.freezingTemp = 32;
        d.percentAntifreeze = 100;
        d.antifreezeSpecificGravity = 1.0;
        return;
    }
    if (d.fluidType < 1 || d.fluidType > 6) return; // a named fluid has no table entry
    if (const auto g = antifreezeSpecificGravity(d.fluidType)) d.antifreezeSpecificGravity = *g;
    const int entry = freezingPointEntry(d.freezingTemp);
    if (entry < 0) return;
    // A brine is given by weight, and the design holds it so: its freezing
    // point and its properties are read by the basis it holds.
    if (d.fluidType > 4) d.byWeightOn = true;
    const bool byWeight = d.byWeightOn;
    // Pure water freezes at 32 F; propylene glycol keeps its strongest level.
    const int lookedUp = entry == 0 && d.fluidType == 4 ? 6 : entry;
    d.percentAntifreeze = automaticPercent(d.fluidType, lookedUp, byWeight);
}

void LookUpFluidProperties(HorizontalDesign& d) {
    d.fluidDataAvailable = true;
    const int entry = freezingPointEntry(d.freezingTemp);
    const int level = entry < 0 ? 5 : 6 - entry;
    const int t = designTemperatureEntry(d.designTemp);
    if (d.fluidType == 0) {
        d.fluidDensity = water::LookedUpDensity;
        if (const auto water = builtInWater(t)) {
            d.viscosity = water->viscosity;
            d.specificHeat = water->specificHeat;
        } else if (t > 2) {
            d.fluidDataAvailable = false;
        }
        return;
    }
    // No antifreeze at the 32 F entry: water at 32 F (propylene glycol keeps
    // its strongest strength there, with that strength's properties).
    if (level == 6 && !(d.percentAntifreeze > 0)) {
        const WaterAtTemperature water = *builtInWater(2);
        d.fluidDensity = water::LookedUpDensity;
        d.viscosity = water.viscosity;
        d.specificHeat = water.specificHeat;
        return;
    }
    if (d.fluidType < 0 || d.fluidType > 6 ||
        t < 0) { // no table entry for a named fluid or another temperature
        d.fluidDataAvailable = false;
        return;
    }
    // The properties of the strength the design holds.
    const modFluidsList::RowProperties p = modFluidsList::levelProperties(
        d.fluidType, std::min(level, modFluidsList::LevelCount - 1), t, percentByWeightOf(fluidOf(d)));
    if (p.viscosity == modFluidsList::NoData) {
        d.fluidDataAvailable = false;
        return;
    }
    d.viscosity = p.viscosity;
    d.fluidDensity = p.density;
    d.specificHeat = p.specificHeat;
}

void SelectSoilType(HorizontalDesign& d, const QString& name, const TextSource& texts) {
    for (int i = 0; i < 9; ++i) {
        if (name == texts(530 + i)) {
            d.soilConductivity = kSoils[i].conductivity;
            d.soilDiffusivity = kSoils[i].diffusivity;
            d.soilType = i;
            d.customSoilName.clear();
            return;
        }
    }
    d.soilConductivity = 0.75;
    d.soilDiffusivity = 0.6;
    d.soilType = 3;
    d.customSoilName = name;
}

} // namespace cvn::hz
