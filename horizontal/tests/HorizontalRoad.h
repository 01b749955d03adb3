#pragma once
// Where every input of the horizontal design is held in the design, for the
// tests that follow a value from its box to every file it is written to:
// each input with the members that hold it. An input the table leaves out
// fails HorizontalRoad.EveryInputIsHeld.
#include "common/core/InputRules.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "loads/core/Zone.h"

#include <functional>
#include <optional>
#include <vector>

namespace cvn::hz::test {

struct HeldInput {
    HzInput input;
    // Puts a value in every member that holds the input.
    std::function<void(HorizontalDesign&, double)> set;
};

inline const std::vector<HeldInput>& heldInputs() {
    using D = HorizontalDesign&;
    static const std::vector<HeldInput> inputs{
        {HzInput::CoolingInlet, [](D d, double v) { d.inletTemp[0] = v; }},
        {HzInput::HeatingInlet, [](D d, double v) { d.inletTemp[1] = v; }},
        {HzInput::FlowRate, [](D d, double v) { d.flowRate = v; }},
        {HzInput::PercentAntifreeze, [](D d, double v) { d.percentAntifreeze = v; }},
        {HzInput::SpecificHeat, [](D d, double v) { d.specificHeat = v; }},
        {HzInput::FluidDensity, [](D d, double v) { d.fluidDensity = v; }},
        {HzInput::DesignTemperature, [](D d, double v) { d.designTemp = v; }},
        {HzInput::GroundTemperature, [](D d, double v) { d.groundTemperature = v; }},
        {HzInput::SoilConductivity, [](D d, double v) { d.soilConductivity = v; }},
        {HzInput::SoilDiffusivity, [](D d, double v) { d.soilDiffusivity = v; }},
        {HzInput::AirTemperatureSwing, [](D d, double v) { d.airTemperatureSwing = v; }},
        {HzInput::WarmestDay, [](D d, double v) { d.extremeDay[0] = v; }},
        {HzInput::ColdestDay, [](D d, double v) { d.extremeDay[1] = v; }},
        {HzInput::RoomTemperature, [](D d, double v) { d.slabAirTemperature.fill(v); }},
        {HzInput::PipeOuterDiameter, [](D d, double v) { d.pipeDiameter[0] = v; }},
        {HzInput::PipeInnerDiameter, [](D d, double v) { d.pipeDiameter[1] = v; }},
        {HzInput::PipeResistance, [](D d, double v) { d.pipeResistance = v; }},
        {HzInput::TrenchSeparation, [](D d, double v) { d.trenchDimension[0] = v; }},
        {HzInput::TrenchDepth, [](D d, double v) { d.trenchDimension[1] = v; }},
        {HzInput::TrenchWidth, [](D d, double v) { d.trenchDimension[2] = v; }},
        {HzInput::TrenchNumber, [](D d, double v) { d.trenchNumber = int(v); }},
        {HzInput::VerticalSeparation, [](D d, double v) { d.pipeSeparation[0] = v; }},
        {HzInput::HorizontalSeparation, [](D d, double v) { d.pipeSeparation[1] = v; }},
        {HzInput::LoopPitch, [](D d, double v) { d.slinkyDimension[0] = v; }},
        {HzInput::LoopDiameter, [](D d, double v) { d.slinkyDimension[1] = v; }},
        {HzInput::PredictionTime, [](D d, double v) { d.numberOfYears = v; }},
        {HzInput::FieldWidth,
         [](D d, double v) {
             d.fixedAreaDimensions[0] = v;
             d.savedFixedAreaDimensions[0] = v;
         }},
        {HzInput::FieldLength,
         [](D d, double v) {
             d.fixedAreaDimensions[1] = v;
             d.savedFixedAreaDimensions[1] = v;
         }},
        {HzInput::SlabDepth, [](D d, double v) { d.energySlabDepth = v; }},
        {HzInput::SlabPipeSpacing, [](D d, double v) { d.energySlabPipeSpacing = v; }},
        {HzInput::SlabThickness,
         [](D d, double v) {
             d.energySlabThickness = {v, v};
         }},
        {HzInput::SlabConductivity,
         [](D d, double v) {
             d.energySlabConductivity = {v, v};
         }},
        {HzInput::SlabDiffusivity,
         [](D d, double v) {
             d.energySlabDiffusivity = {v, v};
         }},
        // As the pipes box stores it: whole rows of the arrangement's columns.
        {HzInput::PipesPerTrench,
         [](D d, double v) { d.pipeNumber = pipesPerTrenchOfEntry(d.configurationType, v); }},
        {HzInput::ShaftPower,
         [](D d, double v) {
             for (size_t k : {1, 4, 6})
                 d.extraKW[k] = v;
         }},
        {HzInput::MotorEfficiency,
         [](D d, double v) {
             d.pumpMotorEfficiency = v;
             d.coolingTowerMotorEfficiency = {v, v};
         }},
        {HzInput::InputPower,
         [](D d, double v) {
             for (size_t k : {0, 3, 5})
                 d.extraKW[k] = v;
         }},
        {HzInput::AdditionalPower, [](D d, double v) { d.extraKW[2] = v; }},
    };
    return inputs;
}

// The standard design as a zone file keeps it: a zone whose heat pump has a
// capacity holds at least one unit of it.
inline HorizontalDesign roadDesign(HorizontalDesign d) {
    for (const std::shared_ptr<Zone>& z : d.ZoneList)
        if (z && z->pump()) z->pump()->number = 1;
    return d;
}

inline const HeldInput* heldInput(HzInput input) {
    for (const HeldInput& h : heldInputs())
        if (h.input == input) return &h;
    return nullptr;
}

// True when every value rule `inner` takes, rule `outer` takes too.
inline bool ruleLiesInside(const InputRule& inner, const InputRule& outer) {
    if (outer.min) {
        if (!inner.min || *inner.min < *outer.min) return false;
        if (*inner.min == *outer.min && outer.minExclusive && !inner.minExclusive) return false;
    }
    if (outer.max) {
        if (!inner.max || *inner.max > *outer.max) return false;
        if (*inner.max == *outer.max && outer.maxExclusive && !inner.maxExclusive) return false;
    }
    return !outer.integer || inner.integer;
}

inline std::string rangeText(const InputRule& r) {
    auto end = [](const std::optional<double>& v) { return v ? QString::number(*v).toStdString() : "-"; };
    return r.name.toStdString() + " [" + end(r.min) + (r.minExclusive ? " excl" : "") + ", " + end(r.max) +
           (r.maxExclusive ? " excl" : "") + "]" + (r.integer ? " whole" : "");
}

} // namespace cvn::hz::test
