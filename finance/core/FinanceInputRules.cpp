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

// A yearly rate. 999 years of a cost escalating at 50 % a year stay within
// the numbers a file holds (1.5^999 is about 1E+176); a discount rate of
// 100 % already leaves nothing of the second year's costs.
InputRule rateRule(int nameId, double max) {
    InputRule r = rule(nameId, 0.0, max, 0);
    r.unitSuffixUs = r.unitSuffixMetric = " %";
    return r;
}

FinanceInputRules makeRules() {
    FinanceInputRules r;
    r.analysisPeriod = rule(16401, 1.0, 999.0, 1);
    r.discountRate = rateRule(16402, 100);
    r.fuelInflationRate = rateRule(16403, 50);
    r.maintenanceInflationRate = rateRule(16404, 50);
    r.co2Rate = rule(16405, 0.0, 100.0, 0); // lb per kWh: coal plants emit about 2
    r.co2Rate.unit = UnitConversion::scale(1.0 / units::LbPerKgFinance); // as its box shows it
    r.co2Rate.unitSuffixUs = " lb/kWh";
    r.co2Rate.unitSuffixMetric = " kg/kWh";
    r.co2Cost = rule(16406, 0.0, 1e6, 0);
    r.co2Delay = rule(16407, 0.0, 999.0, 0); // stored rounded to whole years

    r.fullLoadHours = rule(18100, 0.0, 8760.0, 0); // a year has 8760 hours
    r.fullLoadHours.integer = true;
    r.fullLoadHours.unitSuffixUs = r.fullLoadHours.unitSuffixMetric = "h";
    r.installedCapacity = rule(18101, 0.0, 1e6, 0);
    r.installedCapacity.unit = UnitConversion::scale(units::KwPerKbtuh);
    r.installedCapacity.unitSuffixUs = "kBtu/h";
    r.installedCapacity.unitSuffixMetric = "kW";
    // One message for both: 0 (no equipment), or from 0.01 to 100.
    r.unitEfficiency = rule(18102, 0.0, 100.0, 0);
    r.unitEfficiency.messageId = 18051;
    r.unitEfficiencyInUse = rule(18102, 0.01, 100.0, 0);
    r.unitEfficiencyInUse.messageId = 18051;
    r.power = rule(18103, 0.0, 1e5, 0);
    r.power.unitSuffixUs = r.power.unitSuffixMetric = "kW";
    r.circulationPumpPower = rule(18050, 0.0, 10000.0, 0);
    r.circulationPumpPower.unitSuffixUs = r.circulationPumpPower.unitSuffixMetric = "kW";
    r.pumpMotorEfficiency = rule(18104, 0.0, 100.0, 0);
    r.pumpMotorEfficiency.unitSuffixUs = r.pumpMotorEfficiency.unitSuffixMetric = "%";
    r.installationArea = rule(18105, 0.0, 1e7, 0);
    r.installationArea.unit = UnitConversion::scale(1.0 / units::SqftPerSqm);
    r.installationArea.unitSuffixUs = "ft²";
    r.installationArea.unitSuffixMetric = "m²";
    r.waterUsage = rule(18106, 0.0, 100.0, 0);
    r.waterUsage.unitSuffixUs = r.waterUsage.unitSuffixMetric = "gpm/ton";

    r.price = rule(18107, 0.0, 1e6, 0);
    r.money = rule(18108, 0.0, 1e12, 0);
    r.money.unitSuffixUs = r.money.unitSuffixMetric = "$";
    r.percent = rule(18109, 0.0, 100.0, 0);
    r.percent.unitSuffixUs = r.percent.unitSuffixMetric = "%";
    r.years = rule(18110, 0.0, 999.0, 0);
    r.years.integer = true;
    r.extent = rule(18111, 0.0, 1e9, 0);
    r.computed = rule(16400, -1e300, 1e300, 0);

    // An amount other than 0 is at least a millionth of its unit (a
    // milliwatt, a millionth of a square foot), a price or a sum of money at
    // least a billionth of a dollar, and a pump motor at least 1 % efficient:
    // anything smaller is none of it, and left the quotients of the analysis
    // (the simple payback over annual savings of 1E-300 $, the pumps' input
    // power over a motor efficiency of 1E-300 %) beyond any number a file
    // holds.
    for (InputRule* q : {&r.installedCapacity, &r.power, &r.circulationPumpPower, &r.installationArea,
                         &r.waterUsage, &r.extent, &r.co2Rate})
        q->leastNonZero = 1e-6;
    for (InputRule* q : {&r.price, &r.money, &r.co2Cost})
        q->leastNonZero = 1e-9;
    r.pumpMotorEfficiency.leastNonZero = 1;
    return r;
}

} // namespace

const FinanceInputRules& financeInputRules() {
    // Built at first use, after the language library is loaded; the names
    // follow the library loaded then.
    static const FinanceInputRules rules = makeRules();
    return rules;
}

bool acceptsEfficiency(double value) {
    const FinanceInputRules& r = financeInputRules();
    return value == 0 ? r.unitEfficiency.accepts(value) : r.unitEfficiencyInUse.accepts(value);
}

bool acceptsEfficiency(EfficiencyUnit unit, double value) {
    return acceptsEfficiency(value) && (unit != EfficiencyUnit::Percent || value <= 1.0);
}

InputRule unitEfficiencyRule(EfficiencyUnit unit) {
    InputRule r = financeInputRules().unitEfficiency;
    // "Unit efficiency must be 0 (no equipment) or from 1 % to 100 %."
    constexpr int TextPercentEfficiency = 19420;
    if (unit == EfficiencyUnit::Percent) r.messageId = TextPercentEfficiency;
    return r;
}

namespace {
// The per-mode inputs of every system in the analysis and the subsurface quantity.
std::vector<RuledValue> systemInputs(const FinanceModel& m) {
    const FinanceInputRules& r = financeInputRules();
    std::vector<RuledValue> values;
    std::vector<const SystemDetails*> systems{&m.geoSystem, &m.hybridSystem};
    for (int i = 0; i < m.numberOfAlternateSystems && i <= 5; ++i)
        systems.push_back(&m.alternateSystem[i]);
    for (const SystemDetails* s : systems)
        for (int mode : {kCooling, kHeating}) {
            const double eff = s->unitEfficiency[mode];
            values.insert(values.end(), {{&r.fullLoadHours, double(s->eqvFullLoadHours[mode])},
                                         {&r.installedCapacity, s->installedCapacity[mode]},
                                         {eff == 0 ? &r.unitEfficiency : &r.unitEfficiencyInUse, eff},
                                         {&r.circulationPumpPower, s->circulationPumpPower[mode]},
                                         {&r.pumpMotorEfficiency, s->circulationPumpMotorEfficiency[mode]},
                                         {&r.power, s->annualAdditionalPower[mode]},
                                         {&r.installationArea, s->installationArea[mode]},
                                         {&r.waterUsage, s->waterUsage[mode]}});
        }
    values.push_back({&r.extent, m.totalPipeLength});
    values.push_back({&r.extent, m.totalArea});
    return values;
}
} // namespace

std::optional<QString> firstSystemRefusal(const FinanceModel& m) {
    return firstRefusal(systemInputs(m), m.metricDisplay);
}

std::optional<QString> firstFinanceRefusal(const FinanceModel& m) {
    const FinanceInputRules& r = financeInputRules();
    std::vector<RuledValue> values{{&r.analysisPeriod, m.numberOfYears},
                                   {&r.discountRate, m.discountRate},
                                   {&r.maintenanceInflationRate, m.maintenanceInflationRate}};
    const std::vector<RuledValue> systems = systemInputs(m);
    values.insert(values.end(), systems.begin(), systems.end());
    for (int k = 0; k <= kWater; ++k)
        values.push_back({&r.fuelInflationRate, m.utility[k].inflationRate});
    values.push_back({&r.co2Rate, m.co2Data.rate});
    values.push_back({&r.co2Cost, m.co2Data.cost});
    values.push_back({&r.co2Delay, double(m.co2Data.delay)});
    return firstRefusal(values, m.metricDisplay);
}

} // namespace cvn::fin
