#include "piping/core/PipeHydraulics.h"

#include "common/core/Units.h"

#include <cmath>

namespace cvn::piping {

namespace {
constexpr double LaminarFrictionNumerator = 64.0;
constexpr double TwoG = 64.348;
constexpr double PiAsInVolume = 3.1415926;
} // namespace

double FlowFromVelocity(double velocity, double innerDiameter) {
    return innerDiameter * innerDiameter * velocity / VelocityPerGpmInSquareInch;
}

namespace {
using friction::fitAt;
using friction::fitLog;
using friction::fitSlopeAt;
double turbulentFit(double re) {
    return fitAt(fitLog(re));
}
double turbulentFitSlope(double re) {
    return fitSlopeAt(fitLog(re), turbulentFit(re), re);
}

// The transition cubic in Hermite form over [2000, 4000]: value (slope
// false) or d f / d Re (slope true).
double transition(double re, bool slope) {
    const double width = TurbulentReynoldsLimit - LaminarReynoldsLimit;
    const double f0 = LaminarFrictionNumerator / LaminarReynoldsLimit;
    const double m0 = -LaminarFrictionNumerator / (LaminarReynoldsLimit * LaminarReynoldsLimit);
    static const double f1 = turbulentFit(TurbulentReynoldsLimit);
    static const double m1 = turbulentFitSlope(TurbulentReynoldsLimit);
    const double t = (re - LaminarReynoldsLimit) / width;
    if (!slope) {
        const double t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * f0 + (t3 - 2 * t2 + t) * width * m0 + (-2 * t3 + 3 * t2) * f1 +
               (t3 - t2) * width * m1;
    }
    const double t2 = t * t;
    return ((6 * t2 - 6 * t) * f0 + (3 * t2 - 4 * t + 1) * width * m0 + (-6 * t2 + 6 * t) * f1 +
            (3 * t2 - 2 * t) * width * m1) /
           width;
}
} // namespace

double friction::belowTurbulent(double reynoldsNumber) {
    if (reynoldsNumber <= LaminarReynoldsLimit) {
        if (reynoldsNumber == 0.0) return 0.0;
        return LaminarFrictionNumerator / reynoldsNumber;
    }
    return transition(reynoldsNumber, false);
}

double FrictionFactorSlope(double reynoldsNumber) {
    if (reynoldsNumber <= LaminarReynoldsLimit) {
        if (reynoldsNumber == 0.0) return 0.0;
        return -LaminarFrictionNumerator / (reynoldsNumber * reynoldsNumber);
    }
    if (reynoldsNumber < TurbulentReynoldsLimit) return transition(reynoldsNumber, true);
    return turbulentFitSlope(reynoldsNumber);
}

FrictionFactorAndSlope friction::belowTurbulentWithSlope(double reynoldsNumber) {
    return {belowTurbulent(reynoldsNumber), FrictionFactorSlope(reynoldsNumber)};
}

double CalculateResistanceCoefficient(double reynoldsNumber, double length, double innerDiameter,
                                      double fluidDensity) {
    if (!(innerDiameter > 0.0)) return 0.0;
    return ResistanceCoefficientAtFrictionFactor(CalculateFrictionFactor(reynoldsNumber), length,
                                                 innerDiameter, fluidDensity);
}

double CombineParallelResistanceCoefficients(std::span<const double> coefficients) {
    const size_t n = coefficients.size();
    if (n == 0) return 0.0;
    if (n == 1) return coefficients[0];
    bool negative = false;
    for (double k : coefficients) {
        if (k == 0.0) return 0.0; // one branch without resistance carries the flow
        if (k < 0.0) negative = true;
    }
    if (!negative) {
        double conductance = 0.0;
        for (double k : coefficients)
            conductance += 1.0 / std::sqrt(k);
        return 1.0 / (conductance * conductance);
    }
    // Negative coefficients come from no pipe; the product form keeps its
    // rule that a negative partial product counts as 0.
    double product = 1.0;
    for (double k : coefficients)
        product *= k;
    double s = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double partial = 1.0;
        for (size_t j = 0; j < n; ++j)
            if (j != i) partial *= coefficients[j];
        if (partial > 0.0) s += std::sqrt(partial);
    }
    return s == 0.0 ? 0.0 : product / (s * s);
}

double CalculateHeadLoss(double reynoldsNumber, double length, double innerDiameter, double velocity) {
    const double f = CalculateFrictionFactor(reynoldsNumber);
    return f * (length / (innerDiameter / units::InchPerFoot)) * velocity * velocity / TwoG;
}

double CalculatePipeVolume(double length, double innerDiameter) {
    return length * PiAsInVolume * IntegerPower(innerDiameter / 24.0, 2);
}

double FlowAtPressureDrop(double coefficient, double pressureDrop) {
    if (!(coefficient > 0.0) || !(pressureDrop > 0.0)) return 0.0;
    return std::sqrt(pressureDrop / FeetOfHeadPerPoundPerSquareFoot / coefficient) / CubicFeetPerSecondPerGpm;
}

double PumpPower(double flow, double head, double efficiencyPercent) {
    if (efficiencyPercent == 0.0) return 0.0;
    return flow * head / ((efficiencyPercent / 100.0) * GpmFeetPerHorsepower);
}

} // namespace cvn::piping
