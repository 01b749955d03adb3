#pragma once
// The surface water design's input rules: one rule per input (range in the
// units the design holds, the value a box puts in place of a refused entry,
// the input's name for messages and its unit conversion). The boxes, the file
// readers and the check before Calculate all use these.
#include "common/core/InputRules.h"
#include "surfacewater/core/SurfaceWaterDesign.h"

#include <QString>
#include <optional>
#include <vector>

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

// The rule of an input, with its name in the user's language: its row of
// the table held to every rule the value meets further down its road.
InputRule surfaceWaterRule(SwInput input);

// The rules an input's value meets outside the design's own files: the
// loads check before a run and the zone file the design keeps (the inlets
// and the flow). The input's rule lies inside each.
std::vector<InputRule> surfaceWaterFurtherRules(SwInput input);

// The input each stored power item is: 0 the required input power, 1 the
// circulation pumps' shaft power, 2 the additional power.
constexpr SwInput extraPowerInput(int item) {
    return item == 0 ? SwInput::InputPower : item == 1 ? SwInput::PumpShaftPower : SwInput::AdditionalPower;
}

// The check before Calculate: the first input the rules refuse, or an inlet
// temperature on the wrong side of the water temperature (a cooling inlet at
// or below the summer water, a heating inlet at or above the winter water);
// none when every input is usable.
std::optional<QString> surfaceWaterInputRefusal(const SurfaceWaterDesign& d, bool metric = false);
// Its two parts: the first input the rules refuse; an inlet temperature on
// the wrong side of the water temperature. Calculate weighs the sides only
// once the design has a load to size them for.
std::optional<QString> surfaceWaterRuleRefusal(const SurfaceWaterDesign& d, bool metric = false);
std::optional<QString> surfaceWaterSideRefusal(const SurfaceWaterDesign& d, bool metric = false);

// The rule over a season's water temperature and its mode's inlet (0
// summer and cooling, 1 winter and heating): a cooling inlet above the
// summer water, a heating inlet below the winter water. An entry of either
// that would break it is refused: why, naming the input typed with the
// value typed, the other with the value it holds, and the value kept; none
// when the design with the entry keeps the rule. (The check before
// Calculate refuses a design that breaks it however it came to.)
std::optional<QString> waterTemperatureEntryRefusal(const SurfaceWaterDesign& d, int season, double water,
                                                    bool metric = false);
std::optional<QString> inletEntryRefusal(const SurfaceWaterDesign& d, int mode, double inlet,
                                         bool metric = false);

// Message ids.
enum : int {
    MsgCoolingInletBelowWater = 1210, // "The cooling inlet temperature cannot be less than the summer ..."
    MsgHeatingInletAboveWater = 1211, // "The heating inlet temperature cannot exceed the winter ..."
    MsgNoCircuitLength = 16257,       // the run gives no usable circuit length
};

} // namespace cvn
