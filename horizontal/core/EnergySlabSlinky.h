#pragma once
// The energy slab (depth check, depth-weighted ground properties, the
// fluid-to-slab resistance) and the slinky length factor of a coiled loop.
#include "horizontal/core/HorizontalDesign.h"

namespace cvn::hz {

// Text of the message shown when the slab layers are thicker than the slab
// depth (the depth is then raised to their sum).
inline constexpr int SlabDepthsMessage = 16265;

// Keeps energySlabDepth at least the sum of the two layer thicknesses (returns true
// when it had to raise it: the caller shows SlabDepthsMessage) and sets
// slabEffectiveDiffusivity and slabEffectiveConductivity; then the corrected
// ground temperature follows.
bool CheckEnergySlabDepths(HorizontalDesign& d);
// The same without the depth raised: what an entry of the window works out
// of the slab's layers and the soil (an entry that would leave the layers
// thicker than the depth is refused before, naming both).
void blendEnergySlabLayers(HorizontalDesign& d);
// energySlabResistance = 1 / (F k) + pipeResistance with the shape factor F of
// the slab layer over the pipe; 0 when the pipe does not fit in the layer or a
// value is 0.
double calculateEnergySlabThermalResistance(HorizontalDesign& d);

// The slinky curves: family 0 over the part-load percentage (one curve per
// pitch 10, 18, 36, 56 in), family 1 over the pitch (one curve per part-load
// percentage 30, 50, 70, 100).
double EvaluateSlinkyPolynomial(int family, double x, int curve);
// Length factor of a slinky loop of pitch a (in) at part-load b (percent,
// 30..100); both are clamped to the grid. 250 leaves a length unchanged.
double CalculateSlinkyLengthFactor(double pitch, double partLoadPercent);
// The part-load axis of the curves is in percent, while the design holds the
// part-load factor as a ratio (0..1): this gives the percent the curves read.
inline double slinkyPartLoadPercent(double partLoadFactor) {
    return partLoadFactor * 100.0;
}

} // namespace cvn::hz
