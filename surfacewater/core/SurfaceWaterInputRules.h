#pragma once
// The surface water design's input rules: one rule per input (range in the
// units the design holds, the value a box puts in place of a refused entry,
// the input's name for messages and its unit conversion). The boxes, the file
// readers and the check before Calculate all use these.
#include "common/core/InputRules.h"
#include "surfacewater/core/SurfaceWaterDesign.h"

#include <QString>
#include <optional>

namespace cvn {

enum class SwInput {
    CoolingInlet,
    HeatingInlet,
    FlowRate,
    MinimumFlow,
    SpecificHeat,
    FluidDensity,
    PercentAntifreeze,
    DesignTemperature,
    GroundTemperature,
    HeaderDepth,
    AirTemperatureSwing,
    WarmestDay,
    ColdestDay,
    CircuitHeadLoss,
    HeaderHeadLoss,
    ExtraEquivalentLength,
    HeaderLength,
    HeaderLines,
    BranchHeaderLines,
    ParallelCircuits, // per mode; a typed fraction is rounded to whole circuits
    SummerWaterTemperature,
    WinterWaterTemperature,
    HeaderWaterTemperature,
    SurfaceArea,
    CircuitDepth,
    AdditionalPower,
    PumpMotorEfficiency,
    CorrectedGroundTemperature,
    PumpShaftPower, // typed in hP in English units, kW in metric
    InputPower,     // derived from the shaft power and the efficiency, kW
    Count,          // not an input: the number of inputs, which every walk over them reaches
};

// The rule of an input, with its name in the user's language.
InputRule surfaceWaterRule(SwInput input);

// The check before Calculate: the first input the rules refuse, or an inlet
// temperature on the wrong side of the water temperature (a cooling inlet at
// or below the summer water, a heating inlet at or above the winter water);
// none when every input is usable.
std::optional<QString> surfaceWaterInputRefusal(const SurfaceWaterDesign& d, bool metric = false);

// Message ids.
enum : int {
    MsgCoolingInletBelowWater = 1210, // "The cooling inlet temperature cannot be less than the summer ..."
    MsgHeatingInletAboveWater = 1211, // "The heating inlet temperature cannot exceed the winter ..."
    MsgNoCircuitLength = 16257,       // the run gives no usable circuit length
};

} // namespace cvn
