#include "engineering/core/CoaxialResistance.h"

#include "common/core/Units.h"
#include "engineering/core/PipeDiameterList.h"
#include "engineering/core/PipeResistance.h"
#include "engineering/core/VbMath.h"

#include <cmath>

namespace cvn::modCalculations {

using vbmath::div;
using vbmath::log;

double CalculateCoaxialBoreholeResistance(double depth, double gap, const std::array<int, 2>& pipeTypes,
                                          const PipePairDiameters& D, double designTemperature,
                                          double specificHeat, double density, double viscosity,
                                          PipePair& pipeConductivity, PipePair& reynolds,
                                          double groutConductivity, PipePair& partialResistances,
                                          double flow) {
    constexpr double pi = 3.1415926535;
    constexpr double toSI = units::BtuhftFPerWmk;

    // SI values.
    const double Hm = depth * units::MetrePerFoot;
    const double gm = (gap / units::InchPerFoot) * units::MetrePerFoot;
    double Tc = units::fToC(designTemperature);
    if (Tc < 0.0) Tc = 0.0;
    const double c = specificHeat * units::KjKgKPerBtuLbF * 1000.0;
    const double rho = density * units::KgM3PerLbFt3;
    const double mu = viscosity * units::CentipoisePerLbfSFt2 / 1000.0;
    const double V = flow / units::GpmPerLitreSecond;
    const double kg = groutConductivity / toSI;
    const double dio = D[0][0] * units::MetrePerFoot / units::InchPerFoot;
    const double dii = D[0][1] * units::MetrePerFoot / units::InchPerFoot;
    const double doo = D[1][0] * units::MetrePerFoot / units::InchPerFoot;
    const double doi = D[1][1] * units::MetrePerFoot / units::InchPerFoot;

    std::array<double, 2> kp{};
    for (size_t p = 0; p < 2; ++p) {
        pipeConductivity[p] = modPipeDiameterList::GetPipeThermalConductivity(pipeTypes[p]);
        kp[p] = pipeConductivity[p] / toSI;
    }

    const double kf = (2.119 * Tc + 561.0 - 0.00938 * Tc * Tc) / 1000.0;
    const double Pr = kf != 0.0 ? c * mu / kf : 6.6;

    reynolds[0] = ReynoldsNumber(density, FlowVelocity(flow, D[0][1]), D[0][1], viscosity);
    reynolds[1] = ReynoldsNumber(density, FlowVelocity(flow, D[1][1]), D[1][1], viscosity);

    // Inner-pipe channel.
    const double re = reynolds[0];
    double Nu = 0.0;
    if (re > 2300.0) {
        const double f = std::pow(1.58 * log(re) - 3.28, -2.0);
        Nu = (f / 2.0) * (re - 1000.0) * Pr /
             (1.0 + 12.7 * std::sqrt(f / 2.0) * (std::pow(Pr, 0.6666667) - 1.0));
    } else if (dii != 0.0) {
        const double x = div(Hm, Pr * re * dii);
        Nu = div(0.0668, x) / (1.0 + 0.04 * std::pow(div(1.0, x), 0.666666667)) + 3.66;
    }

    const double filmDenominator = pi * kf * Nu;
    const double Rfi = filmDenominator != 0.0 ? 1.0 / filmDenominator : 0.0;
    const double Rpi = div(log(div(dio / 2.0, dii / 2.0)), 2.0 * pi * kp[0]);
    const double K = div(dio + dii, doi + doo);
    const double Nuai = -58.33513131 * K * K * K + 114.7102831 * K * K - 71.02038751 * K + 19.2972279;
    const double Nuao = -0.6207243461 * K * K + 1.613732394 * K + 3.851061368;
    const double Rai = div(div(1.0, K) - 1.0, pi * kf * Nuai);
    const double R12 = Rfi + Rpi + Rai;
    partialResistances[0] = R12 / toSI;

    const double Rao = div(1.0 - K, pi * kf * Nuao);
    const double Rpo = div(log(div(doo, doi)), 2.0 * pi * kp[1]);
    const double Rg = div(log(div(doo / 2.0 + gm, doo / 2.0)), 2.0 * pi * kg);
    const double Rb = Rao + Rpo + Rg;
    partialResistances[1] = Rb / toSI;

    const double Z = div(2.0 * R12 * Rb, 2.0 * Rb + R12);
    const double m = V * rho * 0.001;
    const double mc = m * c;
    const double Rstar = (Rb / 2.0) * (1.0 + div(Hm * Hm, 3.0 * mc * mc * Z * (Rb / 2.0)));
    return Rstar / toSI;
}

} // namespace cvn::modCalculations
