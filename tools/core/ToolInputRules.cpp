#include "tools/core/ToolInputRules.h"

#include "common/core/Units.h"
#include "engineering/core/FluidsList.h"
#include "engineering/core/GridFileReader.h"

namespace cvn::tools {

namespace {

using namespace shown;

// Ranges and replacements in the units the calculators hold. A soil of no
// moisture with a specific heat or density of 0 gives no diffusivity; the
// boxes put their zero defaults in place of a 0 when they are left. A soil
// that conducts no heat (still air conducts 0.015 Btu/(h ft °F)) has no
// diffusivity either.
const InputRuleRow<ToolInput> kRows[] = {
    {ToolInput::SoilConductivity, 2445, 0.01, 1000, 1.3, conductivity(), "Btu/(h ft °F)", "W/(m K)"},
    {ToolInput::SoilDrySpecificHeat, 5136, 0, 10000, 0.2,
     UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry), "Btu/(lb °F)", "kJ/(kg K)"},
    {ToolInput::SoilDryDensity, 5137, 0, 10000, 165, UnitConversion::scale(units::KgM3PerLbFt3), "lb/ft³",
     "kg/m³"},
    {ToolInput::SoilMoisture, 5138, 0, 100, 0, UnitConversion::none(), "%", "%"},
    // The largest block load the sizing takes, 100 000 kBtu/h; a month's
    // total at most that peak for every hour of the longest month.
    // A peak of 0 calculates nothing (the window says so).
    {ToolInput::PeakLoad, 5103, 0, 1e5, 0, UnitConversion::scale(units::KwPerKbtuh), "kBtu/h", "kW"},
    {ToolInput::MonthlyTotalLoad, 5112, 0, 1e5 * 744, 0, UnitConversion::scale(units::KwPerKbtuh), "kBtu",
     "kWh"},
    // The hours a year's loads give at their peak: whole hours, at most the
    // 8760 of a year.
    {ToolInput::FullLoadHours, 5125, 0, 8760, std::nullopt, UnitConversion::none(), "h", "h",
     RuleWholeNumber},
    // A pump moves some water against some head, at an efficiency of at least
    // 1 % (below it no pump runs, and the power would be hundreds of times
    // the water's).
    {ToolInput::PumpHead, 5157, 0.1, 10000, 50, UnitConversion::scale(units::KpaPerFtHead), "ft", "kPa"},
    {ToolInput::PumpFlow, 3213, 0.1, 10000, 100, UnitConversion::scale(units::LitrePerGallon), "gpm",
     "L/min"},
    {ToolInput::PumpEfficiency, 5158, 1, 100, 80, UnitConversion::none(), "%", "%"},
    // A diameter of 0 is one not given: the calculation says so. Diameters
    // stay below 100 in. A diameter refused keeps what the box held: 0 in
    // its place would be one the calculation cannot take.
    {ToolInput::InnerPipeOuterDiameter, 2439, 0, 100, std::nullopt, inchesAsMm(), "in", "mm"},
    {ToolInput::InnerPipeInnerDiameter, 2440, 0, 100, std::nullopt, inchesAsMm(), "in", "mm"},
    {ToolInput::OuterPipeOuterDiameter, 2439, 0, 100, std::nullopt, inchesAsMm(), "in", "mm"},
    {ToolInput::OuterPipeInnerDiameter, 2440, 0, 100, std::nullopt, inchesAsMm(), "in", "mm"},
    {ToolInput::InnerPipeConductivity, 2445, 0, 10, 2.0, conductivity(), "Btu/(h ft °F)", "W/(m K)"},
    {ToolInput::OuterPipeConductivity, 2445, 0, 10, 2.0, conductivity(), "Btu/(h ft °F)", "W/(m K)"},
    {ToolInput::BoreholeDiameter, 2423, 0, 100, std::nullopt, inchesAsMm(), "in", "mm"},
    {ToolInput::GroutConductivity, 2426, 0, 10, 2.0, conductivity(), "Btu/(h ft °F)", "W/(m K)"},
    {ToolInput::DesignTemperature, 12054, 0, 212, 32, temperature(), "°F", "°C"},
    {ToolInput::FluidSpecificHeat, 2216, 0, 10000, water::SpecificHeat,
     UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry), "Btu/(lb °F)", "kJ/(kg K)"},
    {ToolInput::FluidDensity, 12057, 0, 10000, water::Density, UnitConversion::scale(units::KgM3PerLbFt3),
     "lb/ft³", "kg/m³"},
    {ToolInput::FluidViscosity, 12056, 0, 10000, water::Viscosity,
     UnitConversion::scale(units::CentipoisePerLbfSFt2), "lbf s/ft²", "cP"},
    {ToolInput::BoreholeDepth, 12706, 0, 10000, 300, feet(), "ft", "m"},
    {ToolInput::BoreFlowRate, 12707, 0, 100000, 2.5, UnitConversion::scale(1.0 / units::GpmPerLitreSecond),
     "gpm", "L/s"},
    {ToolInput::PercentAntifreeze, 13160, 0, 100, 20, UnitConversion::none(), "%", "%"},
    // Positions as far from the origin as a grid file holds them; counts and
    // groups within 16 bits, as the file's fields.
    {ToolInput::GridCoordinate, 14204, -MaxGridCoordinate, MaxGridCoordinate, std::nullopt, feet(), "ft",
     "m"},
    {ToolInput::GridGroup, 14203, 1, 32767, 1, UnitConversion::none(), "", ""},
    {ToolInput::AutoBuildCount, 5019, 1, 32767, 1, UnitConversion::none(), "", ""},
    {ToolInput::AutoBuildDistance, 14215, 0, MaxGridCoordinate, 0, feet(), "ft", "m"},
    {ToolInput::AutoBuildOffset, 5035, -MaxGridCoordinate, MaxGridCoordinate, 0, feet(), "ft", "m"},
};

// The least amount of each quantity whose 0 means none of it, in the units
// held: the step of the box's display, or where the quantity has a physical
// floor, that (no dry soil or rock is lighter than 1 lb/ft³, no specific heat
// of one below 0.01 Btu/(lb °F), no pipe wall or grout conducts less than
// 0.01 Btu/(h ft °F)).
struct LeastAmount {
    ToolInput input;
    double least;
};
constexpr LeastAmount kLeast[] = {
    {ToolInput::SoilDrySpecificHeat, 0.01},
    {ToolInput::SoilDryDensity, 1},
    {ToolInput::SoilMoisture, 0.1},
    {ToolInput::PeakLoad, 0.1},
    {ToolInput::MonthlyTotalLoad, 0.1},
    {ToolInput::InnerPipeOuterDiameter, 0.01},
    {ToolInput::InnerPipeInnerDiameter, 0.01},
    {ToolInput::OuterPipeOuterDiameter, 0.01},
    {ToolInput::OuterPipeInnerDiameter, 0.01},
    {ToolInput::InnerPipeConductivity, 0.01},
    {ToolInput::OuterPipeConductivity, 0.01},
    {ToolInput::BoreholeDiameter, 0.01},
    {ToolInput::GroutConductivity, 0.01},
};

bool isDiameter(ToolInput input) {
    return input == ToolInput::InnerPipeOuterDiameter || input == ToolInput::InnerPipeInnerDiameter ||
           input == ToolInput::OuterPipeOuterDiameter || input == ToolInput::OuterPipeInnerDiameter ||
           input == ToolInput::BoreholeDiameter;
}

} // namespace

InputRule toolRule(ToolInput input) {
    InputRule r = ruleFromTable(kRows, input);
    r.maxExclusive = isDiameter(input);
    for (const LeastAmount& l : kLeast)
        if (l.input == input) r.leastNonZero = l.least;
    // A pipe's diameters and conductivity are named with their pipe.
    const bool inner = input == ToolInput::InnerPipeOuterDiameter ||
                       input == ToolInput::InnerPipeInnerDiameter ||
                       input == ToolInput::InnerPipeConductivity;
    const bool outer = input == ToolInput::OuterPipeOuterDiameter ||
                       input == ToolInput::OuterPipeInnerDiameter ||
                       input == ToolInput::OuterPipeConductivity;
    if (inner || outer) r.name = inputNameOfCaption(inner ? 12701 : 12702) + QStringLiteral(": ") + r.name;
    return r;
}

} // namespace cvn::tools
