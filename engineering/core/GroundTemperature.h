#pragma once
// Undisturbed ground temperature at a depth on the design days: the periodic
// surface temperature of a semi-infinite solid, damped and delayed with depth.

#include "engineering/core/EngineeringTypes.h"

#include <array>
#include <optional>

namespace cvn::modCalculations {

// T[mode] in F at depth d (ft) for soil diffusivity alpha (ft2/day); days[0]
// the warmest and days[1] the coldest day of the year (phase reference);
// mean temperature Tm, surface amplitude As and amplitudeCorrection in F
// (added for cooling, subtracted for heating). A negative day leaves that
// mode's entry as it was; alpha = 0 gives Tm. A negative alpha raises VbError 5.
void CalculateGroundTemperatureAtDepth(std::array<std::optional<double>, 2>& T, double depth,
                                       double diffusivity, const std::array<double, 2>& days,
                                       double meanTemperature, double surfaceAmplitude,
                                       double amplitudeCorrection);

} // namespace cvn::modCalculations
