#include "loads/core/LoadsInputRules.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"

namespace cvn {

namespace {

using namespace shown;

// Largest block load the sizing engines compute over, kBtu/h (8 333 tons).
constexpr double kMostBlockLoad = 1e5;

constexpr UnitConversion kbtuh() {
    return UnitConversion::scale(units::KwPerKbtuh);
}

// Ranges and replacements in the units the loads hold (F, gpm/ton, kBtu/h,
// h, kBtu or Btu/h for the monthly table, cfm or gpm, kW, COP).
constexpr InputRuleRow<LoadsInput> kRows[] = {
    {LoadsInput::CoolingInlet, 18136, 0, 212, 90.0, temperature(), "°F", "°C"},
    {LoadsInput::HeatingInlet, 18136, 0, 212, 40.0, temperature(), "°F", "°C"},
    // Below 1 gpm per ton the loop warms by more than 30 °F across the heat
    // pumps, and the sizing's fluid temperatures leave what a loop can hold.
    {LoadsInput::LoopFlow, 18135, 1, 50, 3.0, UnitConversion::scale(units::LitrePerGallon), "gpm/ton",
     "(L/min)/3.5 kW"},
    {LoadsInput::BlockLoad, 18121, 0, kMostBlockLoad, 0.0, kbtuh(), "kBtu/h", "kW"},
    // A year has 8760 hours.
    {LoadsInput::FullLoadHours, 18122, 0, 8760, 0.0, UnitConversion::none(), "h", "h"},
    {LoadsInput::DaysPerWeek, 18129, 0, 7, 7.0, UnitConversion::none(), "", ""},
    {LoadsInput::HoursAtPeak, 18137, 0, 24, 4.0, UnitConversion::none(), "h", "h"},
    // A month of 744 hours at the largest block load, in kBtu; the peaks
    // (Btu/h) stay below it too.
    {LoadsInput::MonthlyLoad, 18138, 0, 1e8, 0.0, UnitConversion::none(), "", ""},
    {LoadsInput::LoadAirCooling, 18128, 0, 212, 67.0, temperature(), "°F", "°C"},
    {LoadsInput::LoadAirHeating, 18128, 0, 212, 70.0, temperature(), "°F", "°C"},
    {LoadsInput::LoadWaterCooling, 18128, 0, 212, 55.0, temperature(), "°F", "°C"},
    {LoadsInput::LoadWaterHeating, 18128, 0, 212, 100.0, temperature(), "°F", "°C"},
    {LoadsInput::PumpLoadTemperature, 18128, 0, 212, 67.0, temperature(), "°F", "°C"},
    // A refused load-side flow keeps the value held before.
    {LoadsInput::PumpLoadFlow, 18134, 0, 1e6, std::nullopt, UnitConversion::none(), "", ""},
    {LoadsInput::PumpCapacity, 18125, 0, 1e6, 0.0, kbtuh(), "kBtu/h", "kW"},
    {LoadsInput::PumpPower, 18124, 0, 1e5, 0.0, UnitConversion::none(), "kW", "kW"},
    {LoadsInput::PumpEfficiency, 18123, 0, 100, 0.0, UnitConversion::none(), "", ""},
    {LoadsInput::PumpSourceFlow, 18126, 0, 1e5, 0.0, UnitConversion::scale(units::LitrePerGallon), "gpm",
     "L/min"},
    {LoadsInput::PumpPartLoadFactor, 18127, 0, 1, 1.0, UnitConversion::none(), "", ""},
    {LoadsInput::PumpUnits, 18131, 0, 10000, 1.0, UnitConversion::none(), "", ""},
    // An hour of the hourly loads stays within the block loads' range.
    {LoadsInput::HourlyLoad, 19141, 0, kMostBlockLoad, 0.0, kbtuh(), "kBtu/h", "kW"},
};
static_assert(oneRowPerInput(kRows), "one rule row per input, in the inputs' order");

} // namespace

InputRule loadsRule(LoadsInput input) {
    return ruleFromTable(kRows, input);
}

QString importRefusalText(const QString& fileName, const QString& why) {
    return GetResourceText(19060).arg(fileName, why);
}

} // namespace cvn
