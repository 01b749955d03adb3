#include "conductivity/core/SoilDiffusivity.h"

#include "engineering/core/FluidsList.h"

namespace cvn::conductivity {

double thermalDiffusivity(double k, double drySpecificHeat, double dryDensity, double moisturePercent) {
    const double m = moisturePercent;
    const double cw = (m * 1.0 + drySpecificHeat * (100.0 - m)) / 100.0;         // water at 1 Btu/(lb °F)
    const double rhow = (m * water::Density + dryDensity * (100.0 - m)) / 100.0; // water at its table density
    if (rhow == 0 || cw == 0) return 0.0;
    return k / (rhow * cw) * 24.0;
}

} // namespace cvn::conductivity
