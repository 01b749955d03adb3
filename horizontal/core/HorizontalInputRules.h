#pragma once
// The horizontal design's input rules: one rule per input (range in the units
// the design holds, the value a box puts in place of a refused entry, the
// input's name for messages and its unit conversion), and the layout rules
// that keep the trench, its pipes and the field consistent. The boxes, the
// file readers and the check before Calculate all use these.
#include "common/core/InputRules.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/core/TrenchLengths.h" // MsgTrenchWidthModified

#include <QString>
#include <optional>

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

// The rule of an input, with its name in the user's language.
InputRule horizontalRule(HzInput input);

// While typing, the slinky loop pitch and diameter boxes take 0 to 100 in
// (a refused entry becomes 18 in for the pitch, 36 in for the diameter);
// leaving the box settles the value into the rule's 10 to 56 in.
InputRule slinkyTypingRule(HzInput input);
double settleSlinkyDimension(double inches);
// While typing, the prediction time box takes 0 to 100 years; leaving it
// with 0 gives 10 years.
InputRule predictionTimeTypingRule();

// ---- Layout rules ----
// The smallest trench depth (ft) that holds the pipe layers of the standard
// arrangements: (layers - 1) x the vertical separation; none for slinky loops.
std::optional<double> minimumTrenchDepth(const HorizontalDesign& d);
// The depth rule: a trench shallower than its layers need is deepened to the
// smallest depth. True when the depth changed ("Trench depth modified.").
bool applyDepthRule(HorizontalDesign& d);
// The smallest trench width (in) the arrangement, its pipes and the Offset
// need; 0 when any width will do.
double minimumTrenchWidth(const HorizontalDesign& d);
// The width rules: a trench narrower than its pipes need is widened. True when
// the width changed ("Trench width modified.").
bool applyWidthRules(HorizontalDesign& d);

// ---- The check before Calculate ----
// The first input of the design (in the mode it is in) that its rule or a
// layout rule refuses, as a message; none when every input is usable.
std::optional<QString> inputRefusal(const HorizontalDesign& d, bool metric = false);
// The same for the rules of the single values only (no layout rule).
std::optional<QString> ruleRefusal(const HorizontalDesign& d, bool metric = false);

// Message ids.
enum : int {
    MsgTrenchDepthModified = 16203, // "Trench depth modified."
    MsgTrenchTooShallow = 16204,    // Calculate: depth below what the layers need
    MsgTrenchTooNarrow = 16205,     // Calculate: width below what the pipes need
};

} // namespace cvn::hz
