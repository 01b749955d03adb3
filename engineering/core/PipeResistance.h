#pragma once
// Thermal and flow quantities of a loop pipe: the fluid-to-pipe-wall
// resistance of the pipes in one bore or trench, the short-circuit heat loss
// factor, Reynolds number, mean velocity and whole powers.

#include "engineering/core/EngineeringTypes.h"

namespace cvn::modCalculations {

// Pipe configuration index: 0 single U-tube (two legs), 1 double U-tube (four
// legs), 2 and 3 one pipe taken alone. Flow regime index: 0 turbulent
// (Re 10000), 1 transition (3150), 2 laminar (1600).
enum PipeConfiguration { SingleUTube = 0, DoubleUTube = 1, TripleUTube = 2, Coaxial = 3 };
enum FlowRegime { Turbulent = 0, Transition = 1, Laminar = 2 };

// Resistance between the fluid and the outer pipe wall per unit length, h ft F/Btu,
// from the pipe type's wall conductivity, outer and inner diameter in inches.
// An inner diameter of 0 gives 10000 (configurations 0 to 3); an unknown
// configuration 0; a negative sum (outer diameter below the inner one) 0.
// An outer diameter of 0 or below with a non-zero inner diameter has no
// logarithm: VbError 5 is raised.
// When status is given it receives InvalidPipeDiameters for diameters that no
// pipe has (inner below 0, or outer not above inner while inner is non-zero),
// so that a window can say so instead of showing the 0 or 10000.
double CalculatePipeResistance(int configuration, int flowRegime, int pipeType, double outerDiameter,
                               double innerDiameter, CalcStatus* status = nullptr);

// Short-circuit heat loss factor by bores per circuit and flow per ton (gpm/ton):
// 1 bore 1.04 / 1.06, 2 bores 1.02 / 1.03, 3 bores 1.01 / 1.02 (above / not
// above 2.4 gpm/ton), any other count 1.0.
double ShortCircuitHeatLossFactor(int boresPerCircuit, double flowPerTon);

// Reynolds number from density lb/ft3, velocity ft/s, inner diameter in and
// dynamic viscosity lbf s/ft2 (formed in SI units); 0 for a zero viscosity.
double ReynoldsNumber(double density, double velocity, double innerDiameter, double viscosity);

// Mean velocity in ft/s of a flow in gpm in a pipe of inner diameter d inches:
// flow * 0.4085 / d^2; 0 when d is 0.
double FlowVelocity(double flow, double innerDiameter);

// x multiplied by itself n-1 times (n = 1 or less gives x).
double IntegerPower(double x, int n);

} // namespace cvn::modCalculations
