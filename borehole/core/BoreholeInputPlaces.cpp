#include "borehole/core/BoreholeInputPlaces.h"

#include <map>
#include <type_traits>

namespace cvn {

namespace {

#define PLACE(what, member)                                                                                  \
    BhInputPlace {                                                                                           \
        what, [](const BoreholeDesign& d) { return double(d.member); }, [](BoreholeDesign& d, double v) {    \
            d.member = static_cast<std::remove_reference_t<decltype(d.member)>>(v);                          \
        }                                                                                                    \
    }

const std::map<BhInput, std::vector<BhInputPlace>>& allPlaces() {
    static const std::map<BhInput, std::vector<BhInputPlace>> all{
        {BhInput::CoolingInlet, {PLACE("inlet, cooling", inletTemp[0])}},
        {BhInput::HeatingInlet, {PLACE("inlet, heating", inletTemp[1])}},
        {BhInput::FlowRate, {PLACE("flow", flowRate)}},
        {BhInput::PercentAntifreeze, {PLACE("antifreeze", percentAntifreeze)}},
        {BhInput::DesignTemperature, {PLACE("design temperature", designTemp)}},
        {BhInput::SpecificHeat, {PLACE("specific heat", specificHeat)}},
        {BhInput::FluidDensity, {PLACE("density", fluidDensity)}},
        {BhInput::Viscosity, {PLACE("viscosity", viscosity)}},
        {BhInput::FreezingPoint, {PLACE("freezing point", freezingTemp)}},
        {BhInput::GroundTemperature, {PLACE("ground", groundTemp)}},
        {BhInput::SoilConductivity, {PLACE("soil conductivity", soilConductivity)}},
        {BhInput::SoilDiffusivity, {PLACE("soil diffusivity", soilDiffusivity)}},
        {BhInput::LayerThickness, {PLACE("layer thickness", soilLayers[0].thickness)}},
        {BhInput::LayerConductivity,
         {PLACE("layer conductivity", soilLayers[0].soilType.thermalConductivity)}},
        {BhInput::LayerDiffusivity, {PLACE("layer diffusivity", soilLayers[0].soilType.thermalDiffusivity)}},
        {BhInput::PredictionTime, {PLACE("years", numberOfYears)}},
        {BhInput::DiffusionLimit, {PLACE("diffusion limit", diffusionLimit)}},
        {BhInput::PipeOuterDiameter,
         {PLACE("U-tube outer", borePipeDiameter[0][0]), PLACE("coaxial outer", borePipeDiameter[1][0])}},
        {BhInput::PipeInnerDiameter,
         {PLACE("U-tube inner", borePipeDiameter[0][1]), PLACE("coaxial inner", borePipeDiameter[1][1])}},
        {BhInput::PipeResistance,
         {PLACE("U-tube pipe", pipeResistance[0]), PLACE("coaxial pipe", pipeResistance[1])}},
        {BhInput::BoreholeResistance, {PLACE("bore resistance", boreholeResistance)}},
        {BhInput::BoreholeDiameter, {PLACE("bore diameter", boreholeDiameter)}},
        {BhInput::GroutConductivity, {PLACE("grout", groutConductivity)}},
        {BhInput::CementConductivity, {PLACE("cement", cementConductivity)}},
        {BhInput::PileDiameter, {PLACE("pile diameter", pileDimension[0])}},
        {BhInput::PileWallThickness, {PLACE("pile wall", pileDimension[1])}},
        {BhInput::CycleTime,
         {PLACE("cycle, cooling", quendraCycleTime[0]), PLACE("cycle, heating", quendraCycleTime[1])}},
        {BhInput::BoreFlowRate, {PLACE("bore flow", boreFlowRate)}},
        {BhInput::RowsAcross, {PLACE("rows across", patternRows[0])}},
        {BhInput::RowsDown, {PLACE("rows down", patternRows[1])}},
        {BhInput::Separation, {PLACE("separation", separationDistance)}},
        {BhInput::BoreLength, {PLACE("bore length", fixedBoreLength)}},
        {BhInput::InsulationDepth, {PLACE("insulation", insulationDepth)}},
        {BhInput::BoresPerCircuit, {PLACE("bores per circuit", parallelLoop)}},
        {BhInput::InputPower,
         {PLACE("input power 0", extraKW[0]), PLACE("input power 3", extraKW[3]),
          PLACE("input power 5", extraKW[5])}},
        {BhInput::ShaftPower,
         {PLACE("shaft power 1", extraKW[1]), PLACE("shaft power 4", extraKW[4]),
          PLACE("shaft power 6", extraKW[6])}},
        {BhInput::AdditionalPower, {PLACE("additional power", extraKW[2])}},
        {BhInput::MotorEfficiency,
         {PLACE("pump motor", pumpMotorEfficiency), PLACE("tower pump", towerMotorEfficiency[0]),
          PLACE("tower fan", towerMotorEfficiency[1])}},
        {BhInput::LoadAirTemperature,
         {PLACE("load air, cooling", inletLoadAirTemp[0]), PLACE("load air, heating", inletLoadAirTemp[1])}},
        {BhInput::LoadWaterTemperature,
         {PLACE("load water, cooling", inletLoadWaterTemp[0]),
          PLACE("load water, heating", inletLoadWaterTemp[1])}},
        {BhInput::OutletTemperature,
         {PLACE("outlet, cooling", unitOutletTemp[0]), PLACE("outlet, heating", unitOutletTemp[1])}},
    };
    return all;
}

#undef PLACE

} // namespace

const std::vector<BhInputPlace>& boreholeInputPlaces(BhInput input) {
    static const std::vector<BhInputPlace> none;
    const auto& all = allPlaces();
    const auto it = all.find(input);
    return it == all.end() ? none : it->second;
}

} // namespace cvn
