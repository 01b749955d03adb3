#pragma once
// The borehole design's input rules: one rule per input (its range in the
// units the design holds, the value a box puts in place of a refused entry,
// its name for messages and the units its limits are shown in). The boxes of
// the borehole pages, the design and settings file readers and the check
// Calculate runs before any step all consult this one table, so a value one
// of them refuses never reaches the design by another way.
//
// The ranges are those the sizing and the simulations can compute over: a
// fluid, soil or grout property of 0 (or one far outside any real fluid or
// ground) gives lengths of 0 or of tens of thousands of feet, so those
// ranges are narrower than what a box once took.
#include "borehole/core/BoreholeDesign.h"
#include "common/core/InputRules.h"

#include <QString>
#include <optional>
#include <vector>

namespace cvn {

enum class BhInput {
    CoolingInlet,
    HeatingInlet,
    FlowRate,
    PercentAntifreeze,
    DesignTemperature,
    SpecificHeat,
    FluidDensity,
    Viscosity,
    FreezingPoint,
    GroundTemperature,
    SoilConductivity,
    SoilDiffusivity,
    LayerThickness,
    LayerConductivity,
    LayerDiffusivity,
    PredictionTime,
    DiffusionLimit,
    PipeOuterDiameter,
    PipeInnerDiameter,
    PipeResistance,
    BoreholeResistance,
    BoreholeDiameter,
    GroutConductivity,
    CementConductivity,
    PileDiameter,
    PileWallThickness,
    CycleTime,
    BoreFlowRate,
    RowsAcross,
    RowsDown,
    Separation,
    BoreLength,
    InsulationDepth,
    BoresPerCircuit,
    InputPower,         // the derived input powers, kW
    ShaftPower,         // pump and fan powers typed in hP (English) or kW
    AdditionalPower,    // kW
    MotorEfficiency,    // percent
    LoadAirTemperature, // the loads side's entering air and water, F (no box here)
    LoadWaterTemperature,
    // The heat pump outlet temperature a run found, F: what the result
    // displays can hold (-50 to 150 C).
    OutletTemperature,
    Count, // not an input: the number of inputs, which every walk over them reaches
};

// The rule of an input, with its name in the user's language: its own row
// held to every rule of its road (below), so that what a box takes, every
// step after it takes too.
InputRule boreholeRule(BhInput input);

// The rule of an input's box: its rule, or narrower where the files keep a
// value the program sets and the box never takes (no inner diameter of a
// pipe type that gives only its outer one, no flow through a bore).
InputRule boreholeBoxRule(BhInput input);

// The rule of an input held to the limits the design's kind of bore sets
// on it: a coaxial bore's diameters, viscosity, flow per bore, depth and
// grout above 0; a Quendra probe's cycle time (whole seconds), probe
// length, ground, soil and borehole resistance within what its simulators
// take. The check
// Calculate runs and the boxes of the bore's inputs use the same limits, so
// that a box refuses on leaving what Calculate would refuse.
InputRule boreholeRule(BhInput input, const BoreholeDesign& d);
InputRule boreholeBoxRule(BhInput input, const BoreholeDesign& d);

// A rule a value of an input meets after its box and this design's own
// files: the loads windows' rule of the same quantity (their boxes, the
// check before their loads reach a design) and the line rule of the zone
// file in which a design keeps its loads and loop conditions.
struct RoadRule {
    const char* where; // the step, for tests and reports
    InputRule rule;
};
// The rules of an input's road, none for an input that only this design's
// boxes, files and checks read (all by boreholeRule itself).
std::vector<RoadRule> boreholeRoad(BhInput input);

// The bore length a sizing found handed to the fixed bore length (the
// per-bore length of the longer mode, held exactly), when the bore length's
// rule for this design takes it; otherwise the length held stays. Every path
// that gives the bore length box a sizing's length (a run, a sizing's trial,
// a switch to a method that runs a fixed field) comes here, so that the box
// never holds a length it would refuse if typed. True when it was taken.
bool takeSizedBoreLength(BoreholeDesign& d);

// The check before Calculate: the first input of the design whose rule
// refuses it, as the message that says why; none when every input passes.
// Inputs the design does not use (the outer pipe of a U-tube bore, the pile
// of a bore that is no energy pile) are not checked.
std::optional<QString> boreholeInputRefusal(const BoreholeDesign& d, bool metric = false);

// The resistance of a pipe (0 the U-tube or inner coaxial pipe, 1 the outer
// coaxial pipe) that its diameters, type and flow regime give, as the bore
// page takes it when a diameter or the pipe changes: none when they give
// none the pipe resistance's rule takes (no inner diameter, an inner
// diameter not below the outer one), so that the value held stays and the
// design file keeps a value it reads again. Calculate then refuses the
// diameters, naming them.
std::optional<double> derivedPipeResistance(const BoreholeDesign& d, int pipe);

// The inlet temperatures against the ground, for a Design Day sizing whose
// inlets are inputs: a side that carries a load (its share of the peak
// after the hybrid system's) needs a cooling inlet above the ground, to
// reject heat to it, and a heating inlet below it, to take heat from it.
// The first side that cannot, as the design frame's refusal of a side
// without a length, naming both inputs; none when both can work.
std::optional<QString> inletGroundRefusal(const BoreholeDesign& d, bool metric = false);

// Why a pattern's rows are refused although each count lies within its rule:
// the two counts make more bores than a field holds (32767), said with the
// count they make.
QString tooManyBoresText(double rowsAcross, double rowsDown);

// Why a run stopped where the field could not carry the loads: the heat pump
// inlet would leave the range a heat pump takes. Names what to change: the
// field, and the ground temperature it exchanges heat with.
QString fieldCannotCarryLoadsText();

// The heat pumps of the loads a design holds: a unit draws less power than
// the heat it moves, so in each mode its power must lie below its capacity
// (a COP above 1). A power at its rule's top beside a capacity of a few tons
// made the ground take hundreds of times the load in cooling and give none
// in heating, and no length could be found. The first zone and mode at
// fault, as the message naming the zone and both inputs.
std::optional<QString> heatPumpPowerRefusal(const BoreholeDesign& d);

// The U-tube bore's pipe and grout, from which its resistance is worked
// out: the first that cannot give one, as a message naming the input at
// fault (a pipe diameter of 0, an outer diameter not above the inner one,
// pipes too large for the bore); none when a resistance can be worked out.
std::optional<QString> uTubeBoreRefusal(const BoreholeDesign& d, bool metric = false);

// The coaxial bore's pipes, bore, fluid and flow, from which its resistance
// is worked out: the first that cannot give one, as a message naming the
// input at fault (a diameter or flow of 0, pipes that do not nest, an outer
// pipe wider than the bore); none when a resistance can be worked out.
std::optional<QString> coaxialBoreRefusal(const BoreholeDesign& d, bool metric = false);

// The fit rule over the bore and its pipes (BoreFit.h), as the bore page
// says it when they do not fit: text 2453, then the bore's diameter and the
// diameter its pipes need, in inches ("##0.00") or, in metric, millimetres
// ("##0.0"); none when the pipes fit.
std::optional<QString> pipesDoNotFitText(const BoreholeDesign& d, bool metric = false);
// An entry that would break the fit rule, of the bore's diameter or of the
// outer diameter of the pipe the rule compares with it (a U-tube's, or a
// coaxial bore's outer pipe, pipe 1): why, naming both inputs and the value
// kept; none when the design with the entry keeps the pipes in the bore, or
// when the pipe is not the one the rule compares.
std::optional<QString> boreDiameterEntryRefusal(const BoreholeDesign& d, double bore, bool metric = false);
std::optional<QString> pipeOutsideEntryRefusal(const BoreholeDesign& d, int pipe, double outside,
                                               bool metric = false);

// Message ids of the checks.
enum : int {
    MsgOuterNotAboveInner = 18940,    // "%1 must be greater than %2." (the two pipe diameters)
    MsgPipesDoNotFit = 18941,         // the U-tubes do not fit in the bore: names both diameters
    MsgBoreResistanceTooHigh = 18942, // the pipe resistance takes the bore's resistance past its rule
    MsgCoaxialResistanceBeyondRule =
        19852,                      // the coaxial pipes and flow take the bore's resistance past its rule
    MsgInnerPipeDoesNotFit = 19121, // the coaxial inner pipe does not fit in the outer pipe
    MsgWallThickerThanPile = 19122, // an energy pile's wall thicker than half its diameter
    MsgCoolingInletNotAboveGround = 19302,
    MsgHeatingInletNotBelowGround = 19303,
    MsgCoolingPowerNotBelowCapacity = 19304, // "%1: ..." the zone
    MsgHeatingPowerNotBelowCapacity = 19305,
};

} // namespace cvn
