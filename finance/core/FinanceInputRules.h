#pragma once
// The finance analysis's input rules: one rule per ruled input, consulted by
// the window's boxes, the project and defaults file readers and the check that
// Calculate runs first. Values are held in the analysis's units (years,
// percent, lb of CO2 per kWh, $ per short ton).

#include "common/core/InputRules.h"
#include "finance/core/FinanceEntryRules.h"
#include "finance/core/FinanceModel.h"

#include <optional>

namespace cvn::fin {

struct FinanceInputRules {
    InputRule analysisPeriod;           // years, 1 to 999
    InputRule discountRate;             // %, 0 to 100
    InputRule fuelInflationRate;        // %, 0 to 50 (every energy source)
    InputRule maintenanceInflationRate; // %, 0 to 50
    InputRule co2Rate;                  // lb per kWh, 0 to 100
    InputRule co2Cost;                  // $ per short ton, 0 to 1E+06
    InputRule co2Delay;                 // whole years, 0 to 999

    // The inputs of a system, per mode (geothermal, hybrid and alternates).
    // The ranges hold every plant a building can have, and keep every amount
    // the analysis derives from them far inside what a file can hold.
    InputRule fullLoadHours;        // whole hours a year, 0 to 8760
    InputRule installedCapacity;    // kBtu/h, 0 to 1E+06
    InputRule unitEfficiency;       // COP or fraction, 0 (no equipment) to 100
    InputRule unitEfficiencyInUse;  // an efficiency other than 0: 0.01 to 100
    InputRule power;                // kW, 0 to 1E+05 (additional power)
    InputRule circulationPumpPower; // kW, 0 to 10000 (shown in hp in English units)
    InputRule pumpMotorEfficiency;  // %, 0 to 100 (0: no circulation pump)
    InputRule installationArea;     // ft², 0 to 1E+07
    InputRule waterUsage;           // gpm per ton, 0 to 100

    // The other numbers the files hold.
    InputRule price;    // $ per unit of energy, per ft², per ft or per kBtu, 0 to 1E+06
    InputRule money;    // $ (a fixed tax credit), 0 to 1E+12
    InputRule percent;  // %, 0 to 100 (tax credits and rate)
    InputRule years;    // whole years, 0 to 999 (replacement periods, depreciation schedules)
    InputRule extent;   // ft² or ft (floor space, subsurface area and pipe length), 0 to 1E+09
    InputRule computed; // an amount the analysis computes: any number within ±1E+300
    // Amounts, prices and the pump motor efficiency take 0 (none) or a value
    // from their leastNonZero on (1E-06 of an amount's unit, 1E-09 $, 1 %).
};

// The rules with their names in the user's language.
const FinanceInputRules& financeInputRules();

// The rules of the per-mode inputs of a system, in the order of the file.
// An efficiency of 0 means no equipment; any other must be at least 0.01.
bool acceptsEfficiency(double value);
// An efficiency a box takes for equipment rated in `unit`: as above, and for
// a rating in percent (a boiler, a furnace, a woodstove) at most 1 (100 %).
bool acceptsEfficiency(EfficiencyUnit unit, double value);
// The rule of a box of a unit efficiency in `unit`: the file's, saying the
// range in percent for a rating in percent.
InputRule unitEfficiencyRule(EfficiencyUnit unit);

// The first input of the geothermal, hybrid or an alternate system, or the
// subsurface pipe length or area, that its rule refuses, with the reason.
std::optional<QString> firstSystemRefusal(const FinanceModel& m);

// The first ruled input of an analysis that its rule refuses, with the reason.
std::optional<QString> firstFinanceRefusal(const FinanceModel& m);

} // namespace cvn::fin
