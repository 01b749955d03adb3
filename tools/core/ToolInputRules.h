#pragma once
// The calculators' input rules: one rule per typed input of the Tools
// windows (soil diffusivity, equivalent full-load hours, pump power, coaxial
// borehole resistance, grid builder), in the
// units the calculators hold. The windows' boxes consult them, and the
// calculators' sweeps hold each formula to them: over every rule the
// formula gives a finite result that a user can take, or a refusal that
// names the input.

#include "common/core/InputRules.h"

namespace cvn::tools {

enum class ToolInput {
    SoilConductivity,    // Btu/(h ft F)
    SoilDrySpecificHeat, // Btu/(lb F)
    SoilDryDensity,      // lb/ft3
    SoilMoisture,        // percent
    PeakLoad,            // kBtu/h
    MonthlyTotalLoad,    // kBtu
    FullLoadHours,       // h, whole hours of a year
    PumpHead,            // ft of water
    PumpFlow,            // gpm
    PumpEfficiency,      // percent
    // The coaxial resistance calculator: pipe diameters, in
    InnerPipeOuterDiameter,
    InnerPipeInnerDiameter,
    OuterPipeOuterDiameter,
    OuterPipeInnerDiameter,
    InnerPipeConductivity, // Btu/(h ft F)
    OuterPipeConductivity,
    BoreholeDiameter,  // in
    GroutConductivity, // Btu/(h ft F)
    DesignTemperature, // F
    FluidSpecificHeat, // Btu/(lb F)
    FluidDensity,      // lb/ft3
    FluidViscosity,    // lbf s/ft2
    BoreholeDepth,     // ft
    BoreFlowRate,      // gpm
    PercentAntifreeze, // percent
    // The Grid Builder, in ft
    GridCoordinate,    // a point's x or y
    GridGroup,         // a point's group, 1 and up
    AutoBuildCount,    // columns, rows or points of a pattern
    AutoBuildDistance, // a pattern's pitch or radius (the circle's offset angle, degrees)
    AutoBuildOffset,   // x or y of the pattern's origin (last: the rule tests walk the list up to it)
};

// The rule of an input, with its name in the user's language. A quantity
// whose 0 means none of it is refused below the least amount of it the
// calculators take (leastNonZero): a value so small that the formulas'
// quotients leave the range of numbers is no quantity.
InputRule toolRule(ToolInput input);

} // namespace cvn::tools
