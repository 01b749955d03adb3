#pragma once
// Borehole thermal resistance of the bore page: the grout shape factor of the
// U-tube legs' radial placement, the rule by which pipes fit a bore, the
// pile-weighted conductivity of an energy pile and the closed U-tube formula.
// Diameters in inches, conductivities in Btu/(h ft F), resistances in
// h ft F/Btu.

#include "borehole/core/BoreFit.h"
#include "engineering/core/EngineeringTypes.h"

#include <array>

namespace cvn {

// Grout shape factor of a radial placement: S = coefficient x (Db / (m Do))^exponent.
struct ShapeFactor {
    double coefficient = 0;
    double exponent = 0;
};
// 0 Close, 1 Average, any other value Outer Wall.
ShapeFactor placementShapeFactor(int placement);

// Area-weighted conductivity of an energy pile's cross-section: a ring of
// cement (the wall) around a core of grout. A pile of external diameter 0 or
// below has no cross-section; the grout conductivity is then returned.
double pileWeightedConductivity(double externalDiameter, double wallThickness, double cementConductivity,
                                double groutConductivity);

struct UTubeResistanceInputs {
    int configuration = 0;        // 0..2
    double pipeOutside = 0;       // in
    double boreholeDiameter = 0;  // in
    double groutConductivity = 0; // Btu/(h ft F)
    ShapeFactor shape;
    double pipeResistance = 0; // one pipe, h ft F/Btu
    bool energyPile = false;
    double pileExternalDiameter = 0; // in
    double pileWallThickness = 0;    // in
    double cementConductivity = 0;   // Btu/(h ft F)
};

// Whether the U-tube formula has a sound geometry: a pipe and a bore, a grout
// conductivity above 0 and a bore at least as wide as the pipes need (with
// the 0.05 in tolerance, equality accepted).
bool uTubeGeometryValid(const UTubeResistanceInputs& in);
// The U-tube borehole resistance Rb = 1 / (k S) + Rp; 0 when the geometry is
// not valid.
double uTubeBoreholeResistance(const UTubeResistanceInputs& in);

class BoreholeDesign;

// The resistances of the design's coaxial bore (its pipes, bore, grout,
// depth and fluid) at a flow per bore in gpm, by the engineering library's
// coaxial calculation; h ft F/Btu. Raises VbError when the inputs give none.
struct CoaxialBoreResistances {
    double effective = 0; // R*, mean fluid to borehole wall
    double internal = 0;  // R12, inner pipe fluid to annulus fluid
    double borehole = 0;  // Rb, annulus fluid to borehole wall
    std::array<double, 2> reynolds{};
    std::array<double, 2> pipeConductivity{}; // Btu/(h ft F)
};
CoaxialBoreResistances coaxialBoreResistances(const BoreholeDesign& d, double flowPerBore);
// The borehole resistance a ready-made probe starts with, once its pipes,
// bore and flow are set: its own annulus fluid to borehole wall resistance
// with the design's grout and fluid (film, outer wall and grout), so that
// it always exceeds the wall and grout alone; the catalogue's 0.05 m K/W
// where the design's fluid leaves none, or where that is higher.
double probePresetResistance(const BoreholeDesign& d);

// What the last borehole resistance computation did.
enum class ResistanceSource {
    UTube,              // computed by the U-tube formula (0 when the geometry is not sound)
    KeptWhileOpening,   // U-tube while a design file is being opened: the file's value stays
    Coaxial,            // computed for the coaxial probe ("Manual" source)
    CoaxialNotComputed, // coaxial "Manual" source whose inputs give no result: the value stays
    Preset,             // coaxial probe of a ready-made source: the preset or typed value stays
};

struct ResistanceResult {
    ResistanceSource source = ResistanceSource::UTube;
    CalcStatus status; // why no sound resistance could be computed
};

// Recomputes design.boreholeResistance from the bore page's inputs:
// U-tubes by the shape-factor formula (pile-weighted conductivity in
// energy-pile mode), the coaxial "Manual" source through the engineering
// library's coaxial routine (which also writes the pipe conductivities,
// Reynolds numbers and both pipe resistances), and nothing for a ready-made
// coaxial source. A U-tube bore that is not sound gives a resistance not
// calculated (kResistanceNotCalculated) with a failed status; a coaxial
// computation that fails (a zero diameter, no fluid data) leaves every value
// as it was and gives a failed status.
ResistanceResult calculateBoreholeResistance(BoreholeDesign& design, bool openingDesignFile);

// The Reynolds number the bore page shows while no coaxial bore has been
// worked out.
inline constexpr double kStartReynoldsNumber = 10000.0;

// The values the bore page shows that are worked out from the design's
// inputs and kept in no file: the gap between the bore wall and the outer
// pipe, and the Reynolds number of the flow in a coaxial bore worked out
// from its pipes and fluid (the start value for any other bore, or when the
// fluid is not known or the pipes do not fit). A design opened from a file
// shows them as it did when saved.
void workOutShownBoreValues(BoreholeDesign& design);

} // namespace cvn
