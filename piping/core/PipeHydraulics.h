#pragma once
// Closed-form pipe hydraulics of the piping network: velocity from flow and
// bore, Reynolds number, Darcy friction factor, the resistance coefficient of
// a length of pipe and of parallel branches, and a few companions. Values are
// in the calculation's US units: flow in gpm, velocity in ft/s, lengths in
// ft, bores in inches (always the inner diameter), density in lb/ft3,
// dynamic viscosity in lbf s/ft2.
//
// Pressure model: a pipe, fitting, unit or subtree has a resistance
// coefficient K in lbf s2/ft8; at a flow Q (gpm) it loses
// K (Q * CubicFeetPerSecondPerGpm)^2 * FeetOfHeadPerPoundPerSquareFoot ft of
// head. Coefficients in series add; parallel branches combine as
// 1/sqrt(K) = sum of 1/sqrt(Ki).

#include "common/core/Units.h"
#include "engineering/core/Water.h"

#include <cmath>
#include <span>

namespace cvn::piping {

// ft3/s per gpm.
constexpr double CubicFeetPerSecondPerGpm = 0.0022280092272;
// ft of head of water per lbf/ft2 (1 / 62.428).
constexpr double FeetOfHeadPerPoundPerSquareFoot = 0.016018463451;
// ft/s produced by 1 gpm in a bore of 1 in.
constexpr double VelocityPerGpmInSquareInch = 0.4085;
// Reynolds number below which the flow is laminar.
constexpr double LaminarReynoldsLimit = 2000.0;
// Reynolds number from which the turbulent fit holds; between the two the
// friction factor is interpolated (transition zone).
constexpr double TurbulentReynoldsLimit = 4000.0;
// Water of the purge mode, whatever the loop fluid.
constexpr double PurgeWaterDensity = water::LookedUpDensity; // lb/ft3
constexpr double PurgeWaterViscosity = water::Viscosity;     // lbf s/ft2
// gpm x ft of head of water per hp.
constexpr double GpmFeetPerHorsepower = 3960.0;

// x raised to the whole power n (n = 0 gives 1), multiplied out from 1 in
// turn. Inline: the friction fit takes it twice a call, and the walks and
// the network solution call that millions of times.
inline double IntegerPower(double x, int n) {
    double result = 1.0;
    for (int i = 0; i < n; ++i)
        result *= x;
    return result;
}

// Velocity (ft/s) of a flow (gpm) in a bore (in); 0 for a bore of 0.
// This and the small laws below are inline: the walks take them for every
// pipe and fitting of every mode, many times a calculation.
inline double FlowVelocity(double flow, double innerDiameter) {
    if (innerDiameter == 0.0) return 0.0;
    return VelocityPerGpmInSquareInch * flow / (innerDiameter * innerDiameter);
}

// Flow (gpm) at a velocity (ft/s) in a bore (in).
double FlowFromVelocity(double velocity, double innerDiameter);

// Reynolds number, worked in SI; 0 for a viscosity of 0.
inline double ReynoldsNumber(double density, double velocity, double innerDiameter, double viscosity) {
    const double rho = units::KgM3PerLbFt3Fine * density;
    const double v = units::MetrePerFoot * velocity;
    const double d = units::MetrePerInch * innerDiameter;
    const double mu = units::PaSPerLbfSFt2 * viscosity;
    if (mu == 0.0) return 0.0;
    return v * rho * d / mu;
}

// Darcy friction factor, continuous over the whole range of Reynolds numbers:
// - laminar, Re <= 2000: 64/Re (0 at Re = 0);
// - turbulent, Re >= 4000: the fit
//   10^-(0.0030466 L^3 - 0.072988 L^2 + 0.71359 L - 0.37616), L = log10 Re,
//   with ln 10 taken as 2.303;
// - transition, 2000 < Re < 4000: the cubic in Re that meets the laminar law
//   at 2000 and the turbulent fit at 4000 in value and in slope (Dunlop's
//   interpolation of the transition zone, as EPANET 2 uses it, here joined
//   to this turbulent fit). Value and slope are continuous everywhere, and
//   the head loss f Re^2 grows strictly with the flow, so a network of such
//   pipes has exactly one solution.
// Inline for the turbulent fit, which the network solution takes millions
// of times; the laminar and transition laws are out of line.
inline double CalculateFrictionFactor(double reynoldsNumber);

// d f / d Re of CalculateFrictionFactor (0 at Re = 0).
double FrictionFactorSlope(double reynoldsNumber);

// Both at once, equal to the two above bit for bit: the turbulent fit's
// logarithm and power are taken once for the pair.
struct FrictionFactorAndSlope {
    double value;
    double slope;
};
inline FrictionFactorAndSlope FrictionFactorWithSlope(double reynoldsNumber);

namespace friction {
// ln 10 as the friction fit takes it.
constexpr double LnTen = 2.303;
// The turbulent fit f = 10^-P(L), L = log10 Re, with P a cubic: L, f at L,
// and d f / d Re from L and f.
inline double fitLog(double re) {
    return std::log(re) / LnTen;
}
inline double fitAt(double L) {
    const double P = 0.0030466 * IntegerPower(L, 3) - 0.072988 * IntegerPower(L, 2) + 0.71359 * L - 0.37616;
    return std::exp(LnTen * -P);
}
inline double fitSlopeAt(double L, double f, double re) {
    const double dP = 3.0 * 0.0030466 * L * L - 2.0 * 0.072988 * L + 0.71359;
    return -f * dP / re;
}
// Below the turbulent fit: the laminar law and the transition cubic.
double belowTurbulent(double reynoldsNumber);
FrictionFactorAndSlope belowTurbulentWithSlope(double reynoldsNumber);
} // namespace friction

inline double CalculateFrictionFactor(double reynoldsNumber) {
    if (reynoldsNumber < TurbulentReynoldsLimit) return friction::belowTurbulent(reynoldsNumber);
    return friction::fitAt(friction::fitLog(reynoldsNumber));
}

inline FrictionFactorAndSlope FrictionFactorWithSlope(double reynoldsNumber) {
    if (reynoldsNumber < TurbulentReynoldsLimit) return friction::belowTurbulentWithSlope(reynoldsNumber);
    // The logarithm and the fit taken once for the pair.
    const double L = friction::fitLog(reynoldsNumber);
    const double f = friction::fitAt(L);
    return {f, friction::fitSlopeAt(L, f, reynoldsNumber)};
}

namespace friction {
// pi^2 times the gravitational conversion constant 32.1721.
constexpr double PiSquaredG = 317.52592187150003;
constexpr double DarcyFactor = 8.0;
} // namespace friction

// K of a length of pipe per unit of friction factor: 8 L rho / (pi^2 g D^5),
// D in ft; 0 for a bore of 0 or below.
inline double ResistancePerFrictionFactor(double length, double innerDiameter, double fluidDensity) {
    if (!(innerDiameter > 0.0)) return 0.0;
    return friction::DarcyFactor * fluidDensity * length /
           (friction::PiSquaredG * IntegerPower(innerDiameter / units::InchPerFoot, 5));
}

// K (lbf s2/ft8) of a length of pipe at a Reynolds number and fluid density:
// 8 f L rho / (pi^2 g D^5), D in ft. A bore of 0 or below has no finite
// coefficient; the calculation refuses such pipes before it starts and this
// gives 0 for them.
double CalculateResistanceCoefficient(double reynoldsNumber, double length, double innerDiameter,
                                      double fluidDensity);
// The same K for a friction factor already known (pipes and fittings that
// share one Reynolds number share it).
inline double ResistanceCoefficientAtFrictionFactor(double frictionFactor, double length,
                                                    double innerDiameter, double fluidDensity) {
    if (!(innerDiameter > 0.0)) return 0.0;
    const double f = frictionFactor;
    return f * friction::DarcyFactor * fluidDensity * length /
           (friction::PiSquaredG * IntegerPower(innerDiameter / units::InchPerFoot, 5));
}

// Equivalent K of branches in parallel: 1 / (sum of 1/sqrt(Ki))^2 for
// positive coefficients, worked without forming the product of all of them
// (which leaves the range of a double for many large coefficients). A branch
// of K = 0 carries the flow without resistance, so the group gives 0; an
// empty set gives 0; one branch gives its own K.
double CombineParallelResistanceCoefficients(std::span<const double> coefficients);

// Head loss (ft of the flowing fluid) by Darcy-Weisbach at a velocity.
double CalculateHeadLoss(double reynoldsNumber, double length, double innerDiameter, double velocity);

// Volume (ft3) of a length of bore.
double CalculatePipeVolume(double length, double innerDiameter);

// Pressure drop (ft of head) of a coefficient at a flow (gpm); never negative.
inline double PressureDropAtFlow(double coefficient, double flow) {
    const double q = flow * CubicFeetPerSecondPerGpm;
    const double dp = coefficient * q * q * FeetOfHeadPerPoundPerSquareFoot;
    return dp < 0.0 ? 0.0 : dp;
}

// Flow (gpm) through a coefficient under a pressure drop (ft of head); 0 when
// the coefficient or the drop is 0 or below.
double FlowAtPressureDrop(double coefficient, double pressureDrop);

// Pump power (hp) that delivers a flow (gpm) against a head (ft) at a motor
// efficiency in percent; 0 at an efficiency of 0.
double PumpPower(double flow, double head, double efficiencyPercent);

} // namespace cvn::piping
