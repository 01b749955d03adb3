#pragma once
// The thermal diffusivity of a moist soil from its dry properties.

namespace cvn::conductivity {

// Thermal diffusivity (ft²/day) of a moist soil from its conductivity, dry
// specific heat, dry density and moisture (percent); 0 when not computable.
double thermalDiffusivity(double k, double drySpecificHeat, double dryDensity, double moisturePercent);

} // namespace cvn::conductivity
