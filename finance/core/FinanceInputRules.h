#pragma once
// The finance analysis's input rules: one rule per ruled input, consulted by
// the window's boxes, the project and defaults file readers and the check that
// Calculate runs first. Values are held in the analysis's units (years,
// percent, lb of CO2 per kWh, $ per short ton).

#include "common/core/InputRules.h"
#include "finance/core/FinanceModel.h"

#include <optional>

namespace cvn::fin {

struct FinanceInputRules {
    InputRule analysisPeriod;           // years, 1 to 999
    InputRule discountRate;             // %, 0 or more
    InputRule fuelInflationRate;        // %, 0 or more (every energy source)
    InputRule maintenanceInflationRate; // %, 0 or more
    InputRule co2Rate;                  // lb per kWh, 0 or more
    InputRule co2Cost;                  // $ per short ton, 0 or more
    InputRule co2Delay;                 // whole years, 0 to 999
};

// The rules with their names in the user's language.
const FinanceInputRules& financeInputRules();

// The first ruled input of an analysis that its rule refuses, with the reason.
std::optional<QString> firstFinanceRefusal(const FinanceModel& m);

} // namespace cvn::fin
