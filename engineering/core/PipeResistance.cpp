/*
 * Turns pipe dimensions, wall conductivity and a flow regime into one fluid-to-wall resistance,
 * beside a few flow helpers that share no state with it. The resistance is a conduction term for
 * the wall plus a convection film term; a U-tube's legs are first reduced to one equivalent pipe.
 * The status is only a report beside the number and does not stop the calculation.
 */
#include "engineering/core/PipeResistance.h"

#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "engineering/core/PipeDiameterList.h"

#include <cmath>

namespace cvn::modCalculations {

namespace {
// The negated test also stops NaN, which x <= 0 would let through.
double checkedLog(double x) {
    if (!(x > 0.0)) raise(ErrInvalidCall);
    return std::log(x);
}
} // namespace

double CalculatePipeResistance(int configuration, int flowRegime, int pipeType, double Do, double Di,
                               CalcStatus* status) {
    // Stored before the logarithms, so it is already set if one of them raises.
    if (status) {
        *status = (Di < 0.0 || (Di != 0.0 && !(Do > Di)))
                      ? CalcStatus::fail(CalcFailure::InvalidPipeDiameters)
                      : CalcStatus::success();
    }
    const double kp = modPipeDiameterList::GetPipeThermalConductivity(pipeType);

    double wall = 10000.0;       // one pipe
    double equivalent = 10000.0; // the legs of a U-tube as one pipe of sqrt(n) times the outer diameter
    double film = 0.0;
    if (Di != 0.0) {
        wall = checkedLog(Do / Di) / (6.28318 * kp);
        if (configuration == 0 || configuration == 1) {
            const double root = std::sqrt(configuration == 0 ? 2.0 : 4.0);
            // Do - Di is twice the wall, so the equivalent pipe keeps one leg's wall thickness.
            // Single U-tube, Do 1.315, Di 1.075, kp 0.225: ln(1.8597 / 1.6197) / 1.4137 = 0.098.
            equivalent = checkedLog(root * Do / (root * Do - (Do - Di))) / (6.28318 * kp);
        }
        double re = 0.0;
        switch (flowRegime) {
        case 0:
            re = 10000.0;
            break;
        case 1:
            re = 3150.0;
            break;
        case 2:
            re = 1600.0;
            break;
        default:
            re = 0.0;
            break;
        }
        const double nu = 0.023 * std::pow(re, 0.8) * std::pow(6.6, 0.3);
        const double h = nu * 0.35 / (Di / 12.0);
        // The inner diameter cancels against the one in h, so the film depends on the regime
        // alone: turbulent gives nu 64.2 and film 0.0142. An unknown regime has Re 0 and h 0,
        // hence the guard.
        film = (h != 0.0) ? 1.0 / (h * (Di / 12.0) * 3.14159) : 0.0;
    }

    double result = 0.0;
    switch (configuration) {
    case 0:
        // The legs carry heat in parallel, so the film of one leg is divided by their number.
        result = equivalent + film / 2.0;
        break;
    case 1:
        result = equivalent + film / 4.0;
        break;
    case 2:
    case 3:
        result = wall + film;
        break;
    default:
        result = 0.0;
        break;
    }
    return result < 0.0 ? 0.0 : result;
}

double ShortCircuitHeatLossFactor(int boresPerCircuit, double flowPerTon) {
    const bool high = flowPerTon > 2.4;
    switch (boresPerCircuit) {
    case 1:
        return high ? 1.04 : 1.06;
    case 2:
        return high ? 1.02 : 1.03;
    case 3:
        return high ? 1.01 : 1.02;
    default:
        return 1.0;
    }
}

double ReynoldsNumber(double density, double velocity, double innerDiameter, double viscosity) {
    const double rho = density * units::KgM3PerLbFt3Fine;
    const double v = velocity * units::MetrePerFoot;
    const double d = innerDiameter * units::MetrePerInch;
    const double mu = viscosity * units::PaSPerLbfSFt2;
    if (mu == 0.0) return 0.0;
    return (v * rho) * d / mu;
}

double FlowVelocity(double flow, double innerDiameter) {
    if (innerDiameter == 0.0) return 0.0;
    return flow * 0.4085 / (innerDiameter * innerDiameter);
}

double IntegerPower(double x, int n) {
    double result = x;
    for (int i = 1; i < n; ++i)
        result *= x;
    return result;
}

} // namespace cvn::modCalculations
