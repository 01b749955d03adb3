#include "piping/core/FluidInformation.h"

#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidsList.h"

namespace cvn::piping {

namespace {
// Water of the built-in rows (design temperatures 50, 40 and 32 F).
constexpr double WaterDensity = 62.42;
constexpr std::array<double, 3> WaterViscosity{2.7369047552e-05, 3.2345238016e-05, 3.732142848e-05};
constexpr std::array<double, 3> WaterSpecificHeat{1.003, 1.005, 1.007};
constexpr double NoData = -99.0;
} // namespace

int freezingPointEntry(double freezingTemp) {
    for (size_t i = 0; i < kFreezingPoints.size(); ++i)
        if (freezingTemp == kFreezingPoints[i]) return static_cast<int>(i);
    for (size_t i = 0; i < kFreezingPointsCelsius.size(); ++i)
        if (freezingTemp == kFreezingPointsCelsius[i]) return static_cast<int>(i);
    return 0;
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
    case MethanolFluid:
        fluid.antifreezeSpecificGravity = 0.7913;
        break;
    case EthanolFluid:
        fluid.antifreezeSpecificGravity = 0.7892;
        break;
    case EthyleneGlycolFluid:
        fluid.antifreezeSpecificGravity = 1.09678;
        break;
    case PropyleneGlycolFluid:
        fluid.antifreezeSpecificGravity = 0.96527;
        break;
    default:
        break;
    }
    if (fluid.fluidType >= MethanolFluid && fluid.fluidType <= CalciumChlorideFluid) {
        for (int entry = 0; entry < 7; ++entry) {
            if (fluid.freezingTemp != kFreezingPoints[static_cast<size_t>(entry)]) continue;
            result.freezingPointEntry = entry;
            // 32 F is water, whatever the fluid.
            fluid.percentAntifreeze = entry == 0
                                          ? modFluidsList::GetAntifreezePercent(0, 0)
                                          : modFluidsList::GetAntifreezePercent(fluid.fluidType, 6 - entry);
            result.percentSet = true;
            break;
        }
    }
    if (!fluid.byWeightOn && result.percentSet)
        fluid.percentAntifreeze = percentByVolume(fluid.percentAntifreeze, fluid.antifreezeSpecificGravity);
    return result;
}

bool LookUpFluidProperties(PipingFluid& fluid, int freezingEntry, int designEntry, bool available) {
    const int level = freezingEntry < 0 ? 5 : 6 - freezingEntry;
    if (fluid.fluidType == WaterFluid) {
        fluid.fluidDensity = WaterDensity;
        if (designEntry < 0) return true;
        if (designEntry > 2) return false;
        fluid.viscosity = WaterViscosity[static_cast<size_t>(designEntry)];
        fluid.specificHeat = WaterSpecificHeat[static_cast<size_t>(designEntry)];
        return true;
    }
    if (level == 6) {
        fluid.fluidDensity = WaterDensity;
        fluid.viscosity = WaterViscosity[2];
        fluid.specificHeat = WaterSpecificHeat[2];
        return available;
    }
    // The tables hold fluid types 0..6 and design indexes 0..6 only.
    if (fluid.fluidType > CalciumChlorideFluid || fluid.fluidType < 0 || designEntry < 0) return available;
    const double viscosity = modFluidsList::GetFluidViscosity(fluid.fluidType, level, designEntry);
    if (viscosity == NoData) return false; // the properties keep their values
    fluid.viscosity = viscosity;
    fluid.fluidDensity = modFluidsList::GetFluidDensity(fluid.fluidType, level, designEntry);
    fluid.specificHeat = modFluidsList::GetFluidSpecificHeat(fluid.fluidType, level, designEntry);
    return true;
}

} // namespace cvn::piping
