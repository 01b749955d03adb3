#include "finance/core/FinanceInputRules.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"

#include <vector>

namespace cvn::fin {

namespace {

// A rule whose box puts `replacement` in place of a refused entry.
InputRule rule(int nameId, std::optional<double> min, std::optional<double> max, double replacement) {
    InputRule r;
    r.name = GetResourceText(nameId);
    r.min = min;
    r.max = max;
    r.replacement = replacement;
    return r;
}

InputRule rateRule(int nameId) {
    InputRule r = rule(nameId, 0.0, std::nullopt, 0);
    r.unitSuffixUs = r.unitSuffixMetric = " %";
    return r;
}

FinanceInputRules makeRules() {
    FinanceInputRules r;
    r.analysisPeriod = rule(16401, 1.0, 999.0, 1);
    r.discountRate = rateRule(16402);
    r.fuelInflationRate = rateRule(16403);
    r.maintenanceInflationRate = rateRule(16404);
    r.co2Rate = rule(16405, 0.0, std::nullopt, 0);
    r.co2Rate.unit = UnitConversion::scale(1.0 / units::LbPerKgFinance); // as its box shows it
    r.co2Rate.unitSuffixUs = " lb/kWh";
    r.co2Rate.unitSuffixMetric = " kg/kWh";
    r.co2Cost = rule(16406, 0.0, std::nullopt, 0);
    r.co2Delay = rule(16407, 0.0, 999.0, 0); // stored rounded to whole years
    return r;
}

} // namespace

const FinanceInputRules& financeInputRules() {
    // Built at first use, after the language library is loaded; the names
    // follow the library loaded then.
    static const FinanceInputRules rules = makeRules();
    return rules;
}

std::optional<QString> firstFinanceRefusal(const FinanceModel& m) {
    const FinanceInputRules& r = financeInputRules();
    std::vector<RuledValue> values{{&r.analysisPeriod, m.numberOfYears},
                                   {&r.discountRate, m.discountRate},
                                   {&r.maintenanceInflationRate, m.maintenanceInflationRate}};
    for (int k = 0; k <= kWater; ++k)
        values.push_back({&r.fuelInflationRate, m.utility[k].inflationRate});
    values.push_back({&r.co2Rate, m.co2Data.rate});
    values.push_back({&r.co2Cost, m.co2Data.cost});
    values.push_back({&r.co2Delay, double(m.co2Data.delay)});
    return firstRefusal(values, m.metricDisplay);
}

} // namespace cvn::fin
