#pragma once
// Three-pulse method: the durations of the annual, monthly and daily heat
// pulses and the effective ground resistance that each pulse sees, from a
// fitted cylinder-source solution around a bore.

#include "engineering/core/EngineeringTypes.h"

namespace cvn::modCalculations {

// 4 * alpha * t / d^2 (dimensionless); alpha ft2/day, t days, d ft.
// A diameter of exactly 0 gives 1e9; a negative diameter enters squared.
double FourierNumber(double diffusivity, double time, double diameter);

// Cylinder-source G factor of a Fourier number (two-piece logarithmic fit):
// 0.13 when Fo <= 0, never negative.
double CylinderSourceGFactor(double fourierNumber);

// Pulse times in days from the peak block per mode (a 12-hour daily pulse
// when either mode peaks in block 3, else 4 hours) and the prediction time in
// years: [0] tf, [1] tf - t1, [2] tf - t2.
void CalculatePulseTimes(const ModeIndexes& peakBlock, PulseTimes& pulseTimes, double years);

// Ground resistances (h ft F/Btu) [0] annual, [1] monthly, [2] daily, for a
// bore diameter in ft, the prediction time in years, the soil diffusivity in
// ft2/day and conductivity in Btu/(h ft F).
// A conductivity of 0 or below, a diffusivity of 0 or below, a prediction
// time of 0 or below or a bore diameter of 0 or below leave no sound
// resistances: all three are set to 0 and the failure is returned.
[[nodiscard]] CalcStatus CalculateGroundResistances(GroundResistances& groundResistances,
                                                    const ModeIndexes& peakBlock, double boreDiameter,
                                                    double years, double diffusivity, double conductivity);

} // namespace cvn::modCalculations
