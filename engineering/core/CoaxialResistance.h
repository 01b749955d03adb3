#pragma once
// Effective thermal resistance between the fluid and the borehole wall of a
// coaxial (pipe-in-pipe) bore: fluid down the inner pipe, up the annulus.

#include <array>

namespace cvn::modCalculations {

using PipePair = std::array<double, 2>;                         // [0] inner pipe, [1] outer pipe
using PipePairDiameters = std::array<std::array<double, 2>, 2>; // [pipe][0 outer, 1 inner], inches

// H bore depth ft; gap the grout ring width in (between the outer pipe and the
// borehole wall); pipe types as catalogue indexes; T design temperature F;
// cp Btu/(lb F), rho lb/ft3, mu lbf s/ft2; groutConductivity Btu/(h ft F);
// flow gpm through the bore. Writes pipeConductivity (Btu/(h ft F)), the
// Reynolds numbers of the inner pipe and the annulus, and the partial
// resistances R12 (inner fluid to annulus fluid) and Rb (annulus fluid to
// borehole wall) in h ft F/Btu; returns the effective resistance h ft F/Btu.
// A zero diameter, conductivity, depth, density, specific heat or flow has no
// result: VbError 11 (division by zero) or 5 (logarithm of a non-positive
// number) is raised, as the windows expect of an arithmetic failure.
double CalculateCoaxialBoreholeResistance(double depth, double gap, const std::array<int, 2>& pipeTypes,
                                          const PipePairDiameters& diameters, double designTemperature,
                                          double specificHeat, double density, double viscosity,
                                          PipePair& pipeConductivity, PipePair& reynolds,
                                          double groutConductivity, PipePair& partialResistances,
                                          double flow);

} // namespace cvn::modCalculations
