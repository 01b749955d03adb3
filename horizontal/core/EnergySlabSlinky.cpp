#include "horizontal/core/EnergySlabSlinky.h"

#include "engineering/core/PipeResistance.h"
#include "horizontal/core/HorizontalInputs.h"
#include "horizontal/core/TrenchGround.h"

#include <algorithm>
#include <cmath>

namespace cvn::hz {

bool CheckEnergySlabDepths(HorizontalDesign& d) {
    bool adjusted = false;
    // Layers deeper than a slab may be (each within its rule, their sum not)
    // leave the depth as it is: the check before Calculate refuses them,
    // where a raised depth would be saved and the file not open again.
    const double layers = d.energySlabThickness[0] + d.energySlabThickness[1];
    if (layers > d.energySlabDepth && horizontalRule(HzInput::SlabDepth).accepts(layers)) {
        d.energySlabDepth = d.energySlabThickness[1] + d.energySlabThickness[0];
        adjusted = true;
    }
    blendEnergySlabLayers(d);
    return adjusted;
}

void blendEnergySlabLayers(HorizontalDesign& d) {
    if (d.energySlabDepth != 0) {
        const double f0 = d.energySlabThickness[0] / d.energySlabDepth;
        const double f1 = d.energySlabThickness[1] / d.energySlabDepth;
        const double fs =
            (d.energySlabDepth - (d.energySlabThickness[1] + d.energySlabThickness[0])) / d.energySlabDepth;
        d.slabEffectiveDiffusivity =
            d.soilDiffusivity * fs + f0 * d.energySlabDiffusivity[0] + d.energySlabDiffusivity[1] * f1;
        d.slabEffectiveConductivity =
            d.soilConductivity * fs + d.energySlabConductivity[0] * f0 + d.energySlabConductivity[1] * f1;
    } else {
        d.slabEffectiveDiffusivity = d.soilDiffusivity;
        d.slabEffectiveConductivity = d.soilConductivity;
    }
    CalculateCorrectedGroundTemperature(d);
}

double calculateEnergySlabThermalResistance(HorizontalDesign& d) {
    const double s = d.energySlabThickness[0] * 12.0;
    const double k = d.energySlabConductivity[0];
    const double outer = d.pipeDiameter[0];
    if (outer > 0 && s > 0 && k > 0 && outer <= s) {
        const double f = 17.44268 * std::exp(std::log(s / outer) / std::log(2.71828182846) * -0.605154);
        const double slab = (k != 0 && f != 0) ? 1.0 / (f * k) : 0.0;
        d.energySlabResistance = slab + d.pipeResistance;
    } else {
        d.energySlabResistance = 0;
    }
    return d.energySlabResistance;
}

namespace {

// [family][curve][power]
constexpr double kSlinky[2][4][4] = {
    {{60.04141, 0.02241, -0.000387, 0.0000254},
     {76.47498, 0.08024, 0.001039, -0.0000064},
     {107.58641, -0.06748, 0.00262, -0.0000159},
     {129, 0, 0, 0}},
    {{31.99116, 3.34444, -0.044088, 0.0002732},
     {27.38602, 4.30166, -0.080464, 0.0006438},
     {48.00898, 2.47271, -0.023238, 0.0000876},
     {87.39849, -1.0219, 0.073747, -0.0007542}},
};
constexpr double kPitch[4] = {10, 18, 36, 56};
constexpr double kPartLoad[4] = {30, 50, 70, 100};

int bracket(const double (&grid)[4], double x) {
    if (x < grid[1]) return 0;
    if (x < grid[2]) return 1;
    return 2;
}

} // namespace

double EvaluateSlinkyPolynomial(int family, double x, int curve) {
    const double* c = kSlinky[family][curve];
    return c[0] + c[1] * x + c[2] * modCalculations::IntegerPower(x, 2) +
           c[3] * modCalculations::IntegerPower(x, 3);
}

double CalculateSlinkyLengthFactor(double a, double b) {
    a = std::clamp(a, 10.0, 56.0);
    b = std::clamp(b, 30.0, 100.0);
    const int aLo = bracket(kPitch, a), aHi = aLo + 1;
    const int bLo = bracket(kPartLoad, b), bHi = bLo + 1;
    const double fLo = EvaluateSlinkyPolynomial(0, b, aLo), fHi = EvaluateSlinkyPolynomial(0, b, aHi);
    const double gLo = EvaluateSlinkyPolynomial(1, a, bLo), gHi = EvaluateSlinkyPolynomial(1, a, bHi);
    const double alongB = gLo + (b - kPartLoad[bLo]) * (gHi - gLo) / (kPartLoad[bHi] - kPartLoad[bLo]);
    const double alongA = fLo + (a - kPitch[aLo]) * (fHi - fLo) / (kPitch[aHi] - kPitch[aLo]);
    return (alongB + alongA) / 2.0;
}

} // namespace cvn::hz
