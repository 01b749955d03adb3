#pragma once
// Every input of the surface water design with the members it sets: what a
// box of that input stores. The list is held to the inputs' Count, so an
// input added later has no setter until it is given one here, and the tests
// that walk this list fail until then.
#include "engineering/core/ExtraPower.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"

#include <cmath>
#include <functional>
#include <vector>

namespace cvn::test {

struct SwSetter {
    SwInput input;
    std::function<void(SurfaceWaterDesign&, double)> set;
};

// The required input power follows the shaft power and the motor efficiency,
// as the extra power page keeps it.
inline void updateInputPower(SurfaceWaterDesign& d) {
    d.extraKW[0] = requiredInputPower(d.extraKW[1], d.pumpMotorEfficiency);
}

// One setter per place an input's value is held (an input held in several
// places, per mode or per header, has one per place).
inline const std::vector<SwSetter>& everySetter() {
    using D = SurfaceWaterDesign;
    static const std::vector<SwSetter> setters{
        {SwInput::CoolingInlet, [](D& d, double v) { d.inletTemp[0] = v; }},
        {SwInput::HeatingInlet, [](D& d, double v) { d.inletTemp[1] = v; }},
        {SwInput::FlowRate, [](D& d, double v) { d.flowRate = v; }},
        {SwInput::MinimumFlow, [](D& d, double v) { d.minflowRate[0] = v; }},
        {SwInput::MinimumFlow, [](D& d, double v) { d.minflowRate[1] = v; }},
        {SwInput::SpecificHeat, [](D& d, double v) { d.specificHeat = v; }},
        {SwInput::FluidDensity, [](D& d, double v) { d.fluidDensity = v; }},
        {SwInput::PercentAntifreeze, [](D& d, double v) { d.percentAntifreeze = v; }},
        {SwInput::DesignTemperature, [](D& d, double v) { d.designTemp = v; }},
        {SwInput::GroundTemperature, [](D& d, double v) { d.groundTemp = v; }},
        {SwInput::HeaderDepth, [](D& d, double v) { d.headerDepth = v; }},
        {SwInput::AirTemperatureSwing, [](D& d, double v) { d.airTempSwing = v; }},
        {SwInput::WarmestDay, [](D& d, double v) { d.extremeDay[0] = int16_t(v); }},
        {SwInput::ColdestDay, [](D& d, double v) { d.extremeDay[1] = int16_t(v); }},
        {SwInput::CircuitHeadLoss, [](D& d, double v) { d.loopHeadLoss[0] = v; }},
        {SwInput::CircuitHeadLoss, [](D& d, double v) { d.loopHeadLoss[1] = v; }},
        {SwInput::HeaderHeadLoss, [](D& d, double v) { d.headerHeadLoss[0] = v; }},
        {SwInput::HeaderHeadLoss, [](D& d, double v) { d.headerHeadLoss[3] = v; }},
        {SwInput::ExtraEquivalentLength, [](D& d, double v) { d.extraEqvLength = v; }},
        {SwInput::HeaderLength, [](D& d, double v) { d.headerLength[0] = v; }},
        {SwInput::HeaderLength, [](D& d, double v) { d.headerLength[1] = v; }},
        {SwInput::HeaderLength, [](D& d, double v) { d.headerLength[2] = v; }},
        {SwInput::HeaderLength, [](D& d, double v) { d.headerLength[3] = v; }},
        {SwInput::HeaderLines, [](D& d, double v) { d.headerNumber[0] = v; }},
        {SwInput::BranchHeaderLines, [](D& d, double v) { d.headerNumber[1] = v; }},
        // The box rounds a typed fraction to whole circuits.
        {SwInput::ParallelCircuits,
         [](D& d, double v) { d.parallelLoopNumber[0] = int16_t(std::nearbyint(v)); }},
        {SwInput::ParallelCircuits,
         [](D& d, double v) { d.parallelLoopNumber[1] = int16_t(std::nearbyint(v)); }},
        {SwInput::SummerWaterTemperature, [](D& d, double v) { d.loopWaterTemp[0] = v; }},
        {SwInput::WinterWaterTemperature, [](D& d, double v) { d.loopWaterTemp[1] = v; }},
        {SwInput::HeaderWaterTemperature, [](D& d, double v) { d.headerWaterTemp[0] = v; }},
        {SwInput::HeaderWaterTemperature, [](D& d, double v) { d.headerWaterTemp[3] = v; }},
        {SwInput::SurfaceArea, [](D& d, double v) { d.surfaceArea = v; }},
        {SwInput::CircuitDepth, [](D& d, double v) { d.loopPipeDepth = v; }},
        {SwInput::AdditionalPower, [](D& d, double v) { d.extraKW[2] = v; }},
        {SwInput::PumpMotorEfficiency,
         [](D& d, double v) {
             d.pumpMotorEfficiency = v;
             updateInputPower(d);
         }},
        {SwInput::CorrectedGroundTemperature, [](D& d, double v) { d.correctedGroundTemp[0] = v; }},
        {SwInput::CorrectedGroundTemperature, [](D& d, double v) { d.correctedGroundTemp[1] = v; }},
        {SwInput::PumpShaftPower,
         [](D& d, double v) {
             d.extraKW[1] = v;
             updateInputPower(d);
         }},
        // Typed into its own box; the next change of the shaft power or the
        // efficiency puts the derived value back.
        {SwInput::InputPower, [](D& d, double v) { d.extraKW[0] = v; }},
    };
    return setters;
}

// The inputs of the kind that no setter sets (none expected).
inline std::vector<int> inputsWithoutSetter() {
    std::vector<int> out;
    for (const SwInput input : everyInput<SwInput>()) {
        bool set = false;
        for (const SwSetter& s : everySetter())
            set = set || s.input == input;
        if (!set) out.push_back(int(input));
    }
    return out;
}

} // namespace cvn::test
