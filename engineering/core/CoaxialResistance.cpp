#include "engineering/core/CoaxialResistance.h"
#include "engineering/core/Water.h"

#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "engineering/core/PipeDiameterList.h"

#include <cmath>
#include <numbers>

namespace cvn::modCalculations {

namespace {
constexpr double pi = std::numbers::pi;

// Nusselt number of the inner pipe: Gnielinski when turbulent, else
// developing laminar flow (Hausen) over the bore's depth.
double innerPipeNusselt(double re, double pr, double diameter, double depth) {
    if (re >= CoaxialTransitionReynolds) return gnielinskiNusselt(re, pr);
    const double graetz = re * pr * diameter / depth;
    return 3.66 + 0.0668 * graetz / (1.0 + 0.04 * std::pow(graetz, 2.0 / 3.0));
}
} // namespace

double gnielinskiNusselt(double re, double pr) {
    const double f = std::pow(0.79 * std::log(re) - 1.64, -2.0);
    return (f / 8.0) * (re - 1000.0) * pr /
           (1.0 + 12.7 * std::sqrt(f / 8.0) * (std::pow(pr, 2.0 / 3.0) - 1.0));
}

std::array<double, 2> laminarAnnulusNusselt(double k) {
    return {-58.33513131 * k * k * k + 114.7102831 * k * k - 71.02038751 * k + 19.2972279,
            -0.6207243461 * k * k + 1.613732394 * k + 3.851061368};
}

double coaxialFluidConductivity(double celsius) {
    return water::conductivityWmK(celsius);
}

bool coaxialBoreSound(const CoaxialBoreSI& b) {
    for (double v : {b.depth, b.boreholeDiameter, b.innerPipeOuter, b.innerPipeInner, b.outerPipeOuter,
                     b.outerPipeInner, b.innerPipeConductivity, b.outerPipeConductivity, b.groutConductivity,
                     b.massFlow, b.specificHeat, b.viscosity, b.fluidConductivity})
        if (!(v > 0.0) || !std::isfinite(v)) return false;
    return b.innerPipeInner < b.innerPipeOuter && b.innerPipeOuter < b.outerPipeInner &&
           b.outerPipeInner < b.outerPipeOuter && b.outerPipeOuter <= b.boreholeDiameter;
}

double coaxialEffectiveResistance(double rb, double r12, double depth, double capacityFlow,
                                  CoaxialInlet inlet) {
    // Temperatures above the wall's, over the depth z = x / H from the top:
    // theta1 in the inner pipe, theta2 in the annulus, with
    //   a = H / (m c R12), b = H / (m c Rb).
    // Entering the inner pipe:  theta1' = -a theta1 + a theta2,
    //                           theta2' = -a theta1 + (a + b) theta2;
    // entering the annulus:     theta1' =  a theta1 - a theta2,
    //                           theta2' =  a theta1 - (a + b) theta2;
    // the channels meet at the bottom (theta1(1) = theta2(1)). With the inlet
    // at 1 the outlet follows from exp(M) (its common factor cancels), and
    //   R* = (H / m c) (1 + out) / (2 (1 - out)).
    const double a = depth / (capacityFlow * r12);
    const double b = depth / (capacityFlow * rb);
    const bool innerFirst = inlet == CoaxialInlet::InnerPipe;
    const double m11 = innerFirst ? -a : a, m12 = innerFirst ? a : -a;
    const double m21 = innerFirst ? -a : a, m22 = innerFirst ? a + b : -(a + b);
    const double halfTrace = (m11 + m22) / 2.0;
    const double root = std::sqrt(b * b / 4.0 + a * b);
    const double l1 = halfTrace + root, l2 = halfTrace - root;
    // exp(M) up to the factor e^l1 / (l1 - l2): (M - l2 I) - e^(l2 - l1) (M - l1 I).
    const double w = std::exp(l2 - l1);
    const double e11 = (m11 - l2) - w * (m11 - l1);
    const double e12 = m12 * (1.0 - w);
    const double e21 = m21 * (1.0 - w);
    const double e22 = (m22 - l2) - w * (m22 - l1);
    const double out = innerFirst ? (e21 - e11) / (e12 - e22) : (e22 - e12) / (e11 - e21);
    return depth / capacityFlow * (1.0 + out) / (2.0 * (1.0 - out));
}

CoaxialResistancesSI coaxialResistances(const CoaxialBoreSI& b) {
    CoaxialResistancesSI r;
    if (!coaxialBoreSound(b)) return r;
    r.prandtl = b.specificHeat * b.viscosity / b.fluidConductivity;
    // Re = rho v d / mu = 4 m / (pi d mu) in the pipe, 4 m / (pi (d_oi + d_io) mu)
    // on the annulus' hydraulic diameter d_oi - d_io.
    r.reynoldsInner = 4.0 * b.massFlow / (pi * b.innerPipeInner * b.viscosity);
    r.reynoldsAnnulus = 4.0 * b.massFlow / (pi * (b.outerPipeInner + b.innerPipeOuter) * b.viscosity);
    const double hydraulic = b.outerPipeInner - b.innerPipeOuter;

    r.nusseltInner = innerPipeNusselt(r.reynoldsInner, r.prandtl, b.innerPipeInner, b.depth);
    if (r.reynoldsAnnulus >= CoaxialTransitionReynolds) {
        r.nusseltAnnulusInner = r.nusseltAnnulusOuter = gnielinskiNusselt(r.reynoldsAnnulus, r.prandtl);
    } else {
        const auto laminar = laminarAnnulusNusselt(b.innerPipeOuter / b.outerPipeInner);
        r.nusseltAnnulusInner = laminar[0];
        r.nusseltAnnulusOuter = laminar[1];
    }

    // A film on a wall of diameter d: 1 / (pi d h) with h = Nu k / d_channel.
    const double kf = b.fluidConductivity;
    r.innerFilm = 1.0 / (pi * kf * r.nusseltInner);
    r.innerWall = std::log(b.innerPipeOuter / b.innerPipeInner) / (2.0 * pi * b.innerPipeConductivity);
    r.annulusInnerFilm = hydraulic / (pi * b.innerPipeOuter * kf * r.nusseltAnnulusInner);
    r.annulusOuterFilm = hydraulic / (pi * b.outerPipeInner * kf * r.nusseltAnnulusOuter);
    r.outerWall = std::log(b.outerPipeOuter / b.outerPipeInner) / (2.0 * pi * b.outerPipeConductivity);
    r.grout = std::log(b.boreholeDiameter / b.outerPipeOuter) / (2.0 * pi * b.groutConductivity);
    r.internal = r.innerFilm + r.innerWall + r.annulusInnerFilm;
    r.borehole = r.annulusOuterFilm + r.outerWall + r.grout;
    r.effective =
        coaxialEffectiveResistance(r.borehole, r.internal, b.depth, b.massFlow * b.specificHeat, b.inlet);
    return r;
}

CoaxialBoreSI coaxialBoreFromEnglish(double depth, double gap, const PipePairDiameters& D,
                                     const PipePair& pipeConductivity, double designTemperature,
                                     double specificHeat, double density, double viscosity,
                                     double groutConductivity, double flow) {
    CoaxialBoreSI b;
    b.depth = depth * units::MetrePerFoot;
    b.innerPipeOuter = D[0][0] * units::MetrePerInch;
    b.innerPipeInner = D[0][1] * units::MetrePerInch;
    b.outerPipeOuter = D[1][0] * units::MetrePerInch;
    b.outerPipeInner = D[1][1] * units::MetrePerInch;
    b.boreholeDiameter = (D[1][0] + 2.0 * gap) * units::MetrePerInch;
    b.innerPipeConductivity = pipeConductivity[0] * units::WmkPerBtuhftF;
    b.outerPipeConductivity = pipeConductivity[1] * units::WmkPerBtuhftF;
    b.groutConductivity = groutConductivity * units::WmkPerBtuhftF;
    b.massFlow = flow / units::GpmPerLitreSecond * 0.001 * density * units::KgM3PerLbFt3;
    b.specificHeat = specificHeat * units::JKgKPerBtuLbF;
    b.viscosity = viscosity * units::PaSPerLbfSFt2;
    b.fluidConductivity = coaxialFluidConductivity(units::fToC(designTemperature));
    b.inlet = CoaxialInlet::InnerPipe;
    return b;
}

double CalculateCoaxialBoreholeResistance(double depth, double gap, const std::array<int, 2>& pipeTypes,
                                          const PipePairDiameters& D, double designTemperature,
                                          double specificHeat, double density, double viscosity,
                                          PipePair& pipeConductivity, PipePair& reynolds,
                                          double groutConductivity, PipePair& partialResistances,
                                          double flow) {
    for (size_t p = 0; p < 2; ++p)
        pipeConductivity[p] = modPipeDiameterList::GetPipeThermalConductivity(pipeTypes[p]);
    return coaxialResistanceOfWalls(depth, gap, D, designTemperature, specificHeat, density, viscosity,
                                    pipeConductivity, reynolds, groutConductivity, partialResistances, flow);
}

double coaxialResistanceOfWalls(double depth, double gap, const PipePairDiameters& D,
                                double designTemperature, double specificHeat, double density,
                                double viscosity, const PipePair& pipeConductivity, PipePair& reynolds,
                                double groutConductivity, PipePair& partialResistances, double flow) {
    const CoaxialBoreSI b = coaxialBoreFromEnglish(depth, gap, D, pipeConductivity, designTemperature,
                                                   specificHeat, density, viscosity, groutConductivity, flow);
    for (double v : {b.depth, b.innerPipeOuter, b.innerPipeInner, b.outerPipeOuter, b.outerPipeInner,
                     b.innerPipeConductivity, b.outerPipeConductivity, b.groutConductivity, b.massFlow,
                     b.specificHeat, b.viscosity})
        if (!(v > 0.0) || !std::isfinite(v)) throw VbError(11);
    if (!(gap >= 0.0) || !coaxialBoreSound(b)) throw VbError(5);
    const CoaxialResistancesSI r = coaxialResistances(b);
    reynolds = {r.reynoldsInner, r.reynoldsAnnulus};
    partialResistances = {r.internal / units::BtuhftFPerWmk, r.borehole / units::BtuhftFPerWmk};
    return r.effective / units::BtuhftFPerWmk;
}

} // namespace cvn::modCalculations
