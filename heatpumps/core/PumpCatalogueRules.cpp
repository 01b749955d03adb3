#include "heatpumps/core/PumpCatalogueRules.h"

#include "common/core/Units.h"

namespace cvn {

namespace {

using namespace shown;

// The temperatures any display can hold (-50 to 150 °C).
constexpr double kLowestF = -58, kHighestF = 302;
// A curve's coefficient: any finite number a fit gives, kept well inside a
// double so that the evaluated curve cannot overflow.
constexpr double kCoefficient = 1e9;
// The largest 16-bit whole number.
constexpr double kMostNominalFlow = 32767;

constexpr UnitConversion none = UnitConversion::none();

constexpr InputRuleRow<PumpField> kRows[] = {
    {PumpField::ManufacturerCount, 18938, 0, 32767, std::nullopt, none, "", "", RuleWholeNumber},
    {PumpField::SeriesCount, 18939, 0, 101, std::nullopt, none, "", "", RuleWholeNumber},
    {PumpField::PumpCount, 18937, 0, 32767, std::nullopt, none, "", "", RuleWholeNumber},
    {PumpField::PumpType, 18130, 0, 1, std::nullopt, none, "", "", RuleWholeNumber},
    {PumpField::RatedTemperature, 18920, kLowestF, kHighestF, std::nullopt, temperature(), "°F", "°C"},
    {PumpField::RatedFlow, 18921, 0, 1e5, std::nullopt, UnitConversion::scale(units::LitrePerGallon), "gpm",
     "L/min"},
    {PumpField::RatedCapacity, 18922, 0, 1e6, std::nullopt, UnitConversion::scale(units::KwPerKbtuh),
     "kBtu/h", "kW"},
    {PumpField::RatedPower, 18923, 0, 1e5, std::nullopt, none, "kW", "kW"},
    {PumpField::CapacityCoefficient, 18924, -kCoefficient, kCoefficient, std::nullopt, none, "", ""},
    {PumpField::PowerCoefficient, 18925, -kCoefficient, kCoefficient, std::nullopt, none, "", ""},
    {PumpField::CapacityCorrectionCoefficient, 18926, -kCoefficient, kCoefficient, std::nullopt, none, "",
     ""},
    {PumpField::PowerCorrectionCoefficient, 18927, -kCoefficient, kCoefficient, std::nullopt, none, "", ""},
    {PumpField::LoadTemperature, 18928, kLowestF, kHighestF, std::nullopt, temperature(), "°F", "°C"},
    // Factors near 1; 0 in the points a model leaves unused.
    {PumpField::CapacityCorrectionFactor, 18929, 0, 100, std::nullopt, none, "", ""},
    {PumpField::PowerCorrectionFactor, 18930, 0, 100, std::nullopt, none, "", ""},
    {PumpField::FlowFactor, 18931, 0, 100, std::nullopt, none, "", ""},
    // A zone holds its pump's nominal flow as a 16-bit whole number.
    {PumpField::NominalFlow, 18932, 0, kMostNominalFlow, std::nullopt, none, "", ""},
    {PumpField::LoadFlowPercent, 18933, 0, 1000, std::nullopt, none, "%", "%"},
    {PumpField::RecommendedFlow, 18934, 0, 1e5, std::nullopt, UnitConversion::scale(units::LitrePerGallon),
     "gpm", "L/min"},
    {PumpField::RecommendedPressure, 18935, 0, 1e5, std::nullopt, UnitConversion::scale(units::MetrePerFoot),
     "ft", "m"},
    {PumpField::TestSourceTemperature, 19061, kLowestF, kHighestF, std::nullopt, temperature(), "°F", "°C"},
    {PumpField::TestSourceFlow, 19062, 0, 1e5, std::nullopt, UnitConversion::scale(units::LitrePerGallon),
     "gpm", "L/min"},
    {PumpField::TestLoadTemperature, 19063, kLowestF, kHighestF, std::nullopt, temperature(), "°F", "°C"},
    {PumpField::TestLoadFlow, 19064, 0, kMostNominalFlow, std::nullopt, none, "", ""},
};
static_assert(oneRowPerInput(kRows), "one rule row per input, in the inputs' order");

} // namespace

InputRule pumpFieldRule(PumpField field) {
    return ruleFromTable(kRows, field);
}

} // namespace cvn
