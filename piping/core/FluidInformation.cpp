#include "piping/core/FluidInformation.h"

#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidsList.h"

namespace cvn::piping {

namespace {
constexpr double NoData = -99.0;
} // namespace

int freezingPointEntry(double freezingTemp) {
    for (size_t i = 0; i < kFreezingPoints.size(); ++i)
        if (freezingTemp == kFreezingPoints[i]) return static_cast<int>(i);
    for (size_t i = 0; i < kFreezingPointsCelsius.size(); ++i)
        if (freezingTemp == kFreezingPointsCelsius[i]) return static_cast<int>(i);
    return -1;
}

int designTemperatureEntry(double designTemp) {
    for (size_t i = 0; i < kDesignTemperatures.size(); ++i)
        if (designTemp == kDesignTemperatures[i]) return static_cast<int>(i);
    return -1;
}

double percentByVolume(double w, double s) {
    return cvn::percentByVolume(w, s);
}

AntifreezeLookup LookUpAntifreezePercent(PipingFluid& fluid) {
    AntifreezeLookup result;
    switch (fluid.fluidType) {
    case WaterFluid:
        result.freezingPointEntry = 0;
        fluid.percentAntifreeze = 100;
        fluid.antifreezeSpecificGravity = 1.0;
        result.percentSet = true;
        break;
    default: // the glycols, alcohols and brines; named fluids have none
        if (const auto g = cvn::antifreezeSpecificGravity(fluid.fluidType))
            fluid.antifreezeSpecificGravity = *g;
        break;
    }
    if (fluid.fluidType >= MethanolFluid && fluid.fluidType <= CalciumChlorideFluid) {
        for (int entry = 0; entry < 7; ++entry) {
            if (fluid.freezingTemp != kFreezingPoints[static_cast<size_t>(entry)]) continue;
            result.freezingPointEntry = entry;
            // 32 F is water, whatever the fluid.
            fluid.percentAntifreeze = automaticPercent(fluid.fluidType, entry, fluid.byWeightOn);
            result.percentSet = true;
            break;
        }
    }
    return result;
}

bool LookUpFluidProperties(PipingFluid& fluid, int freezingEntry, int designEntry, bool available) {
    const int level = freezingEntry < 0 ? 5 : 6 - freezingEntry;
    if (fluid.fluidType == WaterFluid) {
        fluid.fluidDensity = water::LookedUpDensity;
        if (designEntry < 0) return true;
        const auto water = builtInWater(designEntry);
        if (!water) return false;
        fluid.viscosity = water->viscosity;
        fluid.specificHeat = water->specificHeat;
        return true;
    }
    if (level == 6) { // no antifreeze: water at 32 F
        const WaterAtTemperature water = *builtInWater(2);
        fluid.fluidDensity = water::LookedUpDensity;
        fluid.viscosity = water.viscosity;
        fluid.specificHeat = water.specificHeat;
        return available;
    }
    // The tables hold fluid types 0..6 and design indexes 0..6 only.
    if (fluid.fluidType > CalciumChlorideFluid || fluid.fluidType < 0 || designEntry < 0) return available;
    // The properties of the strength the fluid holds.
    const FluidAtConcentration held{fluid.fluidType, QString(), fluid.percentAntifreeze, fluid.byWeightOn,
                                    fluid.antifreezeSpecificGravity};
    const modFluidsList::RowProperties p =
        modFluidsList::levelProperties(fluid.fluidType, level, designEntry, percentByWeightOf(held));
    if (p.viscosity == NoData) return false; // the properties keep their values
    fluid.viscosity = p.viscosity;
    fluid.fluidDensity = p.density;
    fluid.specificHeat = p.specificHeat;
    return true;
}

} // namespace cvn::piping
