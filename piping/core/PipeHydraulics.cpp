#include "piping/core/PipeHydraulics.h"

#include "common/core/Units.h"

#include <cmath>

namespace cvn::piping {

namespace {
constexpr double LaminarFrictionNumerator = 64.0;
constexpr double LnTen = 2.303; // as the friction fit takes it
// pi^2 times the gravitational conversion constant 32.1721.
constexpr double PiSquaredG = 317.52592187150003;
constexpr double DarcyFactor = 8.0;
constexpr double TwoG = 64.348;
constexpr double PiAsInVolume = 3.1415926;
} // namespace

double FlowVelocity(double flow, double innerDiameter) {
    if (innerDiameter == 0.0) return 0.0;
    return VelocityPerGpmInSquareInch * flow / (innerDiameter * innerDiameter);
}

double FlowFromVelocity(double velocity, double innerDiameter) {
    return innerDiameter * innerDiameter * velocity / VelocityPerGpmInSquareInch;
}

double ReynoldsNumber(double density, double velocity, double innerDiameter, double viscosity) {
    const double rho = units::KgM3PerLbFt3Fine * density;
    const double v = units::MetrePerFoot * velocity;
    const double d = units::MetrePerInch * innerDiameter;
    const double mu = units::PaSPerLbfSFt2 * viscosity;
    if (mu == 0.0) return 0.0;
    return v * rho * d / mu;
}

namespace {
// The turbulent fit and its slope d f / d Re.
// The fit is f = 10^-P(L), L = log10 Re, with P a cubic.
double fitLog(double re) {
    return std::log(re) / LnTen;
}
double fitAt(double L) {
    const double P = 0.0030466 * IntegerPower(L, 3) - 0.072988 * IntegerPower(L, 2) + 0.71359 * L - 0.37616;
    return std::exp(LnTen * -P);
}
double fitSlopeAt(double L, double f, double re) {
    const double dP = 3.0 * 0.0030466 * L * L - 2.0 * 0.072988 * L + 0.71359;
    return -f * dP / re;
}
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

double CalculateFrictionFactor(double reynoldsNumber) {
    if (reynoldsNumber <= LaminarReynoldsLimit) {
        if (reynoldsNumber == 0.0) return 0.0;
        return LaminarFrictionNumerator / reynoldsNumber;
    }
    if (reynoldsNumber < TurbulentReynoldsLimit) return transition(reynoldsNumber, false);
    return turbulentFit(reynoldsNumber);
}

double FrictionFactorSlope(double reynoldsNumber) {
    if (reynoldsNumber <= LaminarReynoldsLimit) {
        if (reynoldsNumber == 0.0) return 0.0;
        return -LaminarFrictionNumerator / (reynoldsNumber * reynoldsNumber);
    }
    if (reynoldsNumber < TurbulentReynoldsLimit) return transition(reynoldsNumber, true);
    return turbulentFitSlope(reynoldsNumber);
}

FrictionFactorAndSlope FrictionFactorWithSlope(double reynoldsNumber) {
    if (reynoldsNumber < TurbulentReynoldsLimit)
        return {CalculateFrictionFactor(reynoldsNumber), FrictionFactorSlope(reynoldsNumber)};
    // The logarithm and the fit taken once for the pair.
    const double L = fitLog(reynoldsNumber);
    const double f = fitAt(L);
    return {f, fitSlopeAt(L, f, reynoldsNumber)};
}

double ResistancePerFrictionFactor(double length, double innerDiameter, double fluidDensity) {
    if (!(innerDiameter > 0.0)) return 0.0;
    return DarcyFactor * fluidDensity * length /
           (PiSquaredG * IntegerPower(innerDiameter / units::InchPerFoot, 5));
}

double CalculateResistanceCoefficient(double reynoldsNumber, double length, double innerDiameter,
                                      double fluidDensity) {
    if (!(innerDiameter > 0.0)) return 0.0;
    return ResistanceCoefficientAtFrictionFactor(CalculateFrictionFactor(reynoldsNumber), length,
                                                 innerDiameter, fluidDensity);
}

double ResistanceCoefficientAtFrictionFactor(double frictionFactor, double length, double innerDiameter,
                                             double fluidDensity) {
    if (!(innerDiameter > 0.0)) return 0.0;
    const double f = frictionFactor;
    return f * DarcyFactor * fluidDensity * length /
           (PiSquaredG * IntegerPower(innerDiameter / units::InchPerFoot, 5));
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

double PressureDropAtFlow(double coefficient, double flow) {
    const double q = flow * CubicFeetPerSecondPerGpm;
    const double dp = coefficient * q * q * FeetOfHeadPerPoundPerSquareFoot;
    return dp < 0.0 ? 0.0 : dp;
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
