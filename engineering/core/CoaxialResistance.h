#pragma once
// Thermal resistances of a coaxial (pipe-in-pipe) bore: the fluid flows down
// one channel (the inner pipe or the annulus around it) and back up the
// other; only the annulus touches the outer pipe, the grout and the ground.
//
// One calculation serves every place that needs these resistances (the
// coaxial calculator, the borehole window's calculated coaxial resistance and
// the values handed to the coaxial simulators):
// - film coefficients: Gnielinski (Petukhov friction factor) from Re 2300 up,
//   the inner pipe on its bore, the annulus on its hydraulic diameter
//   d_oi - d_io; below Re 2300 the laminar values (developing flow in the
//   inner pipe, the fully developed annulus values at its two walls);
// - conduction through both pipe walls and the grout ring;
// - R12, the resistance between the fluid of the two channels, and Rb, the
//   resistance between the annulus fluid and the borehole wall;
// - the effective resistance R* between the mean fluid temperature and a
//   borehole wall of uniform temperature, from the exact solution of the two
//   coupled channel equations along the depth. R* >= Rb always: the heat that
//   passes between the channels only lowers the bore's effectiveness.

#include <array>

namespace cvn::modCalculations {

// Below this Reynolds number a channel's film is the laminar one.
inline constexpr double CoaxialTransitionReynolds = 2300.0;

// Which channel the fluid enters at the top.
enum class CoaxialInlet { InnerPipe, Annulus };

// A coaxial bore in SI units.
struct CoaxialBoreSI {
    double depth = 0;                 // m
    double boreholeDiameter = 0;      // m
    double innerPipeOuter = 0;        // m, outside diameter of the inner pipe
    double innerPipeInner = 0;        // m, its bore
    double outerPipeOuter = 0;        // m
    double outerPipeInner = 0;        // m
    double innerPipeConductivity = 0; // W/(m K)
    double outerPipeConductivity = 0; // W/(m K)
    double groutConductivity = 0;     // W/(m K)
    double massFlow = 0;              // kg/s through the bore
    double specificHeat = 0;          // J/(kg K)
    double viscosity = 0;             // Pa s
    double fluidConductivity = 0;     // W/(m K)
    CoaxialInlet inlet = CoaxialInlet::InnerPipe;
};

// Every term of the calculation; resistances per metre of bore, m K/W.
struct CoaxialResistancesSI {
    double reynoldsInner = 0, reynoldsAnnulus = 0;
    double prandtl = 0;
    double nusseltInner = 0;
    double nusseltAnnulusInner = 0, nusseltAnnulusOuter = 0; // at the inner pipe, at the outer pipe
    double innerFilm = 0, innerWall = 0, annulusInnerFilm = 0;
    double annulusOuterFilm = 0, outerWall = 0, grout = 0;
    double internal = 0;  // R12 = innerFilm + innerWall + annulusInnerFilm
    double borehole = 0;  // Rb = annulusOuterFilm + outerWall + grout
    double effective = 0; // R*
};

// Whether the bore can be calculated: every size, conductivity, flow and
// fluid property above 0, the inner pipe inside the outer with room for the
// annulus, and the outer pipe inside the bore (touching the wall allowed).
bool coaxialBoreSound(const CoaxialBoreSI& bore);

// The resistances of a sound bore (an unsound one gives all zeros).
CoaxialResistancesSI coaxialResistances(const CoaxialBoreSI& bore);

// The Gnielinski Nusselt number (Re >= 2300) with the Petukhov friction
// factor (0.79 ln Re - 1.64)^-2.
double gnielinskiNusselt(double reynolds, double prandtl);

// The fully developed laminar Nusselt numbers of an annulus at its inner and
// outer wall, for the diameter ratio d_io / d_oi.
std::array<double, 2> laminarAnnulusNusselt(double diameterRatio);

// R* from Rb, R12 (m K/W), the depth (m) and the capacity flow m c (W/K):
// the mean of inlet and outlet fluid temperature less the wall temperature,
// over the heat per metre, for the flow entering the given channel.
double coaxialEffectiveResistance(double rb, double r12, double depth, double capacityFlow,
                                  CoaxialInlet inlet);

// The fluid conductivity (W/(m K)) at a temperature in C (0 C at and below 0 C).
double coaxialFluidConductivity(double celsius);

using PipePair = std::array<double, 2>;                         // [0] inner pipe, [1] outer pipe
using PipePairDiameters = std::array<std::array<double, 2>, 2>; // [pipe][0 outer, 1 inner], inches

// The same calculation in the program's English units, the fluid entering
// the inner pipe. H bore depth ft; gap the grout ring width in (between the
// outer pipe and the borehole wall); pipe types as catalogue indexes; T
// design temperature F; cp Btu/(lb F), rho lb/ft3, mu lbf s/ft2;
// groutConductivity Btu/(h ft F); flow gpm through the bore. Writes
// pipeConductivity (Btu/(h ft F)), the Reynolds numbers of the inner pipe and
// of the annulus, and the partial resistances R12 (inner fluid to annulus
// fluid) and Rb (annulus fluid to borehole wall) in h ft F/Btu; returns R*
// in h ft F/Btu. Inputs from which no resistance can be formed raise VbError
// 11 (a size, conductivity, depth, flow or fluid property not above 0) or 5
// (pipes that do not fit one inside the other or inside the bore), as the
// windows expect of an arithmetic failure.
double CalculateCoaxialBoreholeResistance(double depth, double gap, const std::array<int, 2>& pipeTypes,
                                          const PipePairDiameters& diameters, double designTemperature,
                                          double specificHeat, double density, double viscosity,
                                          PipePair& pipeConductivity, PipePair& reynolds,
                                          double groutConductivity, PipePair& partialResistances,
                                          double flow);
// The same for pipe walls of the conductivities given (Btu/(h ft F)), in
// place of those of the pipe types.
double coaxialResistanceOfWalls(double depth, double gap, const PipePairDiameters& diameters,
                                double designTemperature, double specificHeat, double density,
                                double viscosity, const PipePair& pipeConductivity, PipePair& reynolds,
                                double groutConductivity, PipePair& partialResistances, double flow);

// The bore of the English-unit call in SI units (the fluid entering the inner pipe).
CoaxialBoreSI coaxialBoreFromEnglish(double depth, double gap, const PipePairDiameters& diameters,
                                     const PipePair& pipeConductivity, double designTemperature,
                                     double specificHeat, double density, double viscosity,
                                     double groutConductivity, double flow);

} // namespace cvn::modCalculations
