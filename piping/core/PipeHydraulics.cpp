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

double IntegerPower(double x, int n) {
    double result = 1.0;
    for (int i = 0; i < n; ++i)
        result *= x;
    return result;
}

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

double CalculateFrictionFactor(double reynoldsNumber) {
    if (reynoldsNumber < LaminarReynoldsLimit) {
        if (reynoldsNumber == 0.0) return 0.0;
        return LaminarFrictionNumerator / reynoldsNumber;
    }
    const double L = std::log(reynoldsNumber) / LnTen;
    const double P = 0.0030466 * IntegerPower(L, 3) - 0.072988 * IntegerPower(L, 2) + 0.71359 * L - 0.37616;
    return std::exp(LnTen * -P);
}

double CalculateResistanceCoefficient(double reynoldsNumber, double length, double innerDiameter,
                                      double fluidDensity) {
    if (!(innerDiameter > 0.0)) return 0.0;
    const double f = CalculateFrictionFactor(reynoldsNumber);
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
