#pragma once
// The inputs of the horizontal design, the rule each one is held to and the
// slab's pipe lines, as the layout's own formulas take them (defined with
// the other input rules, in HorizontalInputRules.cpp).
#include "common/core/InputRules.h"
#include "horizontal/core/HorizontalDesign.h"

namespace cvn::hz {

enum class HzInput {
    CoolingInlet,
    HeatingInlet,
    FlowRate,
    PercentAntifreeze,
    SpecificHeat,
    FluidDensity,
    DesignTemperature,
    GroundTemperature,
    SoilConductivity,
    SoilDiffusivity,
    AirTemperatureSwing,
    WarmestDay,
    ColdestDay,
    RoomTemperature,
    PipeOuterDiameter,
    PipeInnerDiameter,
    PipeResistance,
    TrenchSeparation,
    TrenchDepth,
    TrenchWidth,
    TrenchNumber,
    VerticalSeparation,
    HorizontalSeparation,
    LoopPitch,
    LoopDiameter,
    PredictionTime,
    FieldWidth,
    FieldLength,
    SlabDepth,
    SlabPipeSpacing,
    SlabThickness,
    SlabConductivity,
    SlabDiffusivity,
    PipesPerTrench,
    // The extra power page: pump and fan shaft powers (typed in hP in English
    // units), their motor efficiencies, the input powers derived from them
    // and the additional power (kW).
    ShaftPower,
    MotorEfficiency,
    InputPower,
    AdditionalPower,
    Count, // not an input: the number of inputs, which every walk over them reaches
};

// The rule of an input, with its name in the user's language: its row of
// the table held to every rule of its road beyond the design (narrowedTo),
// so that what its box takes, the loads window and the zone file take too.
// The box, the check before Calculate and the file readers use this one.
InputRule horizontalRule(HzInput input);

// The slab's pipe lines across the field's width at the slab's pipe spacing
// (at least one; those held when no spacing is set). They follow the
// width and the spacing in a slab's layout only.
int slabPipeLinesOf(const HorizontalDesign& d);

} // namespace cvn::hz
