#include "loads/core/LoadsInputRules.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"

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

std::optional<QString> loadsInputRefusal(const LoadsWindowData& loads, bool metric) {
    InputCheck<LoadsInput> loop(loadsRule);
    loop.add(LoadsInput::CoolingInlet, loads.inletTemp[0]);
    loop.add(LoadsInput::HeatingInlet, loads.inletTemp[1]);
    loop.add(LoadsInput::LoopFlow, loads.flowRate);
    if (auto why = loop.firstRefusal(metric)) return why;
    for (int k = loads.ZoneList.lbound(); k <= loads.ZoneList.ubound(); ++k) {
        const std::shared_ptr<Zone>& z = loads.ZoneList[k];
        if (!z) continue;
        if (auto why = zoneInputRefusal(*z, metric)) return why;
    }
    return std::nullopt;
}

std::optional<QString> zoneInputRefusal(const Zone& z, bool metric) {
    InputCheck<LoadsInput> check(loadsRule);
    for (int mode = 0; mode < 2; ++mode) {
        for (int block = 0; block < 4; ++block)
            check.add(LoadsInput::BlockLoad, z.gains(block, mode));
        check.add(LoadsInput::FullLoadHours, z.hours(mode));
        check.add(LoadsInput::HoursAtPeak, z.hoursAtPeak(mode));
        for (int month = 0; month < 12; ++month) {
            check.add(LoadsInput::MonthlyLoad, z.totalLoads(month, mode));
            check.add(LoadsInput::MonthlyLoad, z.peakLoads(month, mode));
        }
    }
    check.add(LoadsInput::DaysPerWeek, z.days());
    if (auto why = check.firstRefusal(metric)) return z.name() + QStringLiteral(": ") + *why;
    // A heat pump with a capacity has units, as the zone file holds it.
    const InputRule& units = zoneFileRules().unitsOfAPump;
    if (const MiniPump* p = z.pump().get())
        if ((p->capacity[0] > 0 || p->capacity[1] > 0) && !units.accepts(p->number))
            return z.name() + QStringLiteral(": ") + units.refusal(p->number, metric);
    return std::nullopt;
}

QString importRefusalText(const QString& fileName, const QString& why) {
    return GetResourceText(19060).arg(fileName, why);
}

} // namespace cvn
