#pragma once
// Design-day closing of a ground loop sizing: the fluid leaving the heat
// pumps, and the three-pulse length equation.

#include "engineering/core/EngineeringTypes.h"

namespace cvn::modCalculations {

// Per mode: system flow (gpm) = flow per ton * load / 12, and the exiting
// fluid temperature (F) = inlet - 1000 (s load - 3.412 power at peak) /
// (flow cp 0.1337 rho 60), s = -1 cooling, +1 heating; the load is the peak
// block load, or the unscaled peak load in a hybrid run. Without flow,
// density or specific heat the exiting temperature is the inlet temperature.
// A mode that carries a load but gets no flow, or a zero density or specific
// heat, is returned as a failure (ZeroFlow, ZeroFluidProperty) after the
// values above are written; so is one whose exiting temperature leaves -58
// to 302 F (OutletOutOfRange).
[[nodiscard]] CalcStatus
CalculateExitingFluidTemperatures(ModeValues& systemFlow, const ModeValues& peakLoad, double flowPerTon,
                                  bool hybridRun, const ModeValues& unscaledPeakLoad,
                                  const ModeValues& inletTemp, ModeValues& exitingTemp,
                                  const ModeValues& peakPower, double fluidDensity, double specificHeat);

// Required total length per mode (ft):
// L = 1000 [qa Rga + (s Q - 3.412 W)(Rb + PLF Rgm + Fsc Rgd)] / ((Tg - (Tin + Tout)/2) - Tp);
// 0 for a zero peak block load, and a negative length is set to 0 (then
// NegativeLength is returned: the design temperatures lie on the wrong side
// of the ground temperature). A denominator of exactly 0 raises VbError 11.
[[nodiscard]] CalcStatus CalculateRequiredLengths(
    double boreResistance, double shortCircuitFactor, const ModeValues& peakLoad, ModeValues& requiredLength,
    double annualGroundLoad, const GroundResistances& groundResistances, const ModeValues& peakPower,
    const ModeValues& partLoadFactor, const ModeValues& groundTemp, const ModeValues& inletTemp,
    const ModeValues& exitingTemp, const ModeValues& temperaturePenalty);

} // namespace cvn::modCalculations
