#include "surfacewater/core/SurfaceWaterInputRules.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"

#include <vector>

namespace cvn {

namespace {

using namespace shown;

struct RuleRow {
    SwInput input;
    int nameId;
    double min, max;
    std::optional<double> replacement;
    UnitConversion unit;
    const char* us;
    const char* metric;
    bool integer = false;
};

// Ranges and replacements in the units the design holds (F, ft, ft2, gpm,
// gpm/ton, ft of head per 100 ft, kW, %).
const RuleRow kRows[] = {
    {SwInput::CoolingInlet, 16210, 0, 212, 85, temperature(), "°F", "°C"},
    {SwInput::HeatingInlet, 16211, 0, 212, 55, temperature(), "°F", "°C"},
    {SwInput::FlowRate, 16212, 0, 212, 3.0, flow(), "gpm/ton", "(L/min)/3.5 kW"},
    {SwInput::MinimumFlow, 16258, 0, 212, 3.0, flow(), "gpm", "L/min"},
    {SwInput::SpecificHeat, 16214, 0, 10000, 1.0,
     UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry), "Btu/(lb·°F)", "kJ/(kg·K)"},
    {SwInput::FluidDensity, 16215, 0, 10000, 62.4, UnitConversion::scale(units::KgM3PerLbFt3), "lb/ft³",
     "kg/m³"},
    {SwInput::PercentAntifreeze, 16213, 0, 100, 20, UnitConversion::none(), "%", "%"},
    {SwInput::DesignTemperature, 16206, 0, 212, 32, temperature(), "°F", "°C"},
    {SwInput::GroundTemperature, 16216, 0, 212, 62, temperature(), "°F", "°C"},
    // Header lines lie at most 100 ft down; a longer line or more lines than
    // a lake can hold leave the heat balance without a length.
    {SwInput::HeaderDepth, 16251, 0, 100, std::nullopt, feet(), "ft", "m"},
    // A swing above 100 F takes the ground surface below absolute zero.
    {SwInput::AirTemperatureSwing, 16219, 0, 100, 22, UnitConversion::temperatureDifference(), "°F", "°C"},
    {SwInput::WarmestDay, 16220, 0, 365, 225, UnitConversion::none(), "", "", true},
    {SwInput::ColdestDay, 16221, 0, 365, 34, UnitConversion::none(), "", "", true},
    {SwInput::CircuitHeadLoss, 16260, 0, 1000, std::nullopt, headLoss(), "ft/100 ft", "kPa/100 m"},
    {SwInput::HeaderHeadLoss, 16261, 0, 1000, std::nullopt, headLoss(), "ft/100 ft", "kPa/100 m"},
    {SwInput::ExtraEquivalentLength, 16262, 0, 100000, std::nullopt, feet(), "ft", "m"},
    {SwInput::HeaderLength, 16250, 0, 10000, std::nullopt, feet(), "ft", "m"},
    // Header lines are whole lines: the flow of one line is the system flow
    // divided by their number, and the box shows them as whole numbers.
    {SwInput::HeaderLines, 16252, 1, 1000, 1, UnitConversion::none(), "", "", true},
    {SwInput::BranchHeaderLines, 16252, 0, 1000, 0, UnitConversion::none(), "", "", true},
    // Parallel circuits: at least one, at most what the 16-bit count holds
    // (the file reader's range). Not whole-only: the box rounds a typed
    // fraction to whole circuits.
    {SwInput::ParallelCircuits, 15053, 1, 32767, 1, UnitConversion::none(), "", ""},
    {SwInput::SummerWaterTemperature, 16255, 0, 212, 46, temperature(), "°F", "°C"},
    {SwInput::WinterWaterTemperature, 16256, 0, 212, 39.2, temperature(), "°F", "°C"},
    {SwInput::HeaderWaterTemperature, 16259, 0, 212, std::nullopt, temperature(), "°F", "°C"},
    {SwInput::SurfaceArea, 16253, 0, 1e9, std::nullopt, UnitConversion::scale(units::SqmPerSqftSurfaceWater),
     "ft²", "m²"},
    {SwInput::CircuitDepth, 16254, 0, 1000, std::nullopt, feet(), "ft", "m"},
    {SwInput::AdditionalPower, 16263, 0, 10000, 0, UnitConversion::none(), "kW", "kW"},
    {SwInput::PumpMotorEfficiency, 16264, 0, 100, 100, UnitConversion::none(), "%", "%"},
    // The ground temperature at header depth, computed by the soil page from
    // the ground temperature (0 to 212 F) and the air temperature swing (0 to
    // 100 F) about it: the range those two rules allow.
    {SwInput::CorrectedGroundTemperature, 18150, -100, 312, std::nullopt, temperature(), "°F", "°C"},
    {SwInput::PumpShaftPower, 18004, 0, 10000, 0, UnitConversion::none(), "hP", "kW"},
    {SwInput::InputPower, 18003, 0, 1e9, 0, UnitConversion::none(), "kW", "kW"},
};

} // namespace

InputRule surfaceWaterRule(SwInput input) {
    for (const RuleRow& row : kRows)
        if (row.input == input) {
            InputRule r;
            r.name = GetResourceText(row.nameId);
            r.min = row.min;
            r.max = row.max;
            r.replacement = row.replacement;
            r.unit = row.unit;
            r.unitSuffixUs = row.us;
            r.unitSuffixMetric = row.metric;
            r.integer = row.integer;
            return r;
        }
    return {};
}

std::optional<QString> surfaceWaterInputRefusal(const SurfaceWaterDesign& d, bool metric) {
    std::vector<InputRule> rules;
    std::vector<RuledValue> values;
    auto add = [&](SwInput input, double value) {
        rules.push_back(surfaceWaterRule(input));
        values.push_back({nullptr, value});
    };
    add(SwInput::CoolingInlet, d.inletTemp[0]);
    add(SwInput::HeatingInlet, d.inletTemp[1]);
    add(SwInput::FlowRate, d.flowRate);
    add(SwInput::MinimumFlow, d.minflowRate[0]);
    add(SwInput::MinimumFlow, d.minflowRate[1]);
    add(SwInput::SpecificHeat, d.specificHeat);
    add(SwInput::FluidDensity, d.fluidDensity);
    add(SwInput::PercentAntifreeze, d.percentAntifreeze);
    add(SwInput::DesignTemperature, d.designTemp);
    add(SwInput::GroundTemperature, d.groundTemp);
    add(SwInput::HeaderDepth, d.headerDepth);
    add(SwInput::AirTemperatureSwing, d.airTempSwing);
    add(SwInput::WarmestDay, d.extremeDay[0]);
    add(SwInput::ColdestDay, d.extremeDay[1]);
    add(SwInput::CircuitHeadLoss, d.loopHeadLoss[0]);
    add(SwInput::CircuitHeadLoss, d.loopHeadLoss[1]);
    for (double v : d.headerHeadLoss)
        add(SwInput::HeaderHeadLoss, v);
    add(SwInput::ExtraEquivalentLength, d.extraEqvLength);
    for (double v : d.headerLength)
        add(SwInput::HeaderLength, v);
    add(SwInput::HeaderLines, d.headerNumber[0]);
    add(SwInput::BranchHeaderLines, d.headerNumber[1]);
    add(SwInput::SummerWaterTemperature, d.loopWaterTemp[0]);
    add(SwInput::WinterWaterTemperature, d.loopWaterTemp[1]);
    for (double v : d.headerWaterTemp)
        add(SwInput::HeaderWaterTemperature, v);
    add(SwInput::SurfaceArea, d.surfaceArea);
    add(SwInput::CircuitDepth, d.loopPipeDepth);
    for (int i = 0; i < 3; ++i)
        add(SwInput::AdditionalPower, d.extraKW[size_t(i)]);
    add(SwInput::PumpMotorEfficiency, d.pumpMotorEfficiency);
    add(SwInput::CorrectedGroundTemperature, d.correctedGroundTemp[0]);
    add(SwInput::CorrectedGroundTemperature, d.correctedGroundTemp[1]);
    for (size_t i = 0; i < values.size(); ++i)
        values[i].rule = &rules[i];
    if (auto refused = firstRefusal(values, metric)) return refused;
    // The circuits reject heat to warmer water, or take it from colder water:
    // a loop on the wrong side of the water temperature has no length.
    if (d.inletTemp[0] <= d.loopWaterTemp[0]) return GetResourceText(MsgCoolingInletBelowWater);
    if (d.inletTemp[1] >= d.loopWaterTemp[1]) return GetResourceText(MsgHeatingInletAboveWater);
    return std::nullopt;
}

} // namespace cvn
