#pragma once
// The loads windows' input rules: one rule per input of the Average Block
// and Zone Manager windows (its range in the units the loads hold, the value
// a box puts in place of a refused entry, its name for messages and the
// units its limits are shown in). The boxes of both windows, the zone file
// reader and the check before the loads reach a design all consult this one
// table, so a value one of them refuses cannot reach a design another way.
// The checks of a whole window's loads and of a zone are in LoadsInputChecks.
//
// The ranges are those the sizing engines compute over: a block load beyond
// 100 000 kBtu/h (8 333 tons) or a loop flow below 1 gpm per ton makes the
// loop temperatures run away and the sizing fail without naming an input.
#include "common/core/InputRules.h"

#include <QString>
#include <optional>

namespace cvn {

enum class LoadsInput {
    CoolingInlet,  // loop entering water in cooling, F
    HeatingInlet,  // in heating, F
    LoopFlow,      // gpm per ton
    BlockLoad,     // kBtu/h
    FullLoadHours, // equivalent full-load hours of a mode, h
    DaysPerWeek,
    HoursAtPeak,    // of the monthly table, h
    MonthlyLoad,    // a month's total (kBtu) or peak (Btu/h) load
    LoadAirCooling, // the loads' entering air and water temperatures, F
    LoadAirHeating,
    LoadWaterCooling,
    LoadWaterHeating,
    PumpLoadTemperature, // a zone pump's load-side entering temperature, F
    PumpLoadFlow,        // a zone pump's load-side flow, cfm or gpm
    PumpCapacity,        // kBtu/h
    PumpPower,           // kW
    PumpEfficiency,      // COP (typed as an EER in English units for cooling)
    PumpSourceFlow,      // gpm
    PumpPartLoadFactor,  // typed: 0 to 1
    PumpUnits,           // number of units
    HourlyLoad,          // an hour's load of a year of hourly loads, kBtu/h
    Count,               // not an input: the number of inputs, which every walk over them reaches
};

// The rule of an input, with its name in the user's language.
InputRule loadsRule(LoadsInput input);

// The message of an import whose loads a rule refuses: "The loads of
// "file" were not taken: why".
QString importRefusalText(const QString& fileName, const QString& why);

} // namespace cvn
