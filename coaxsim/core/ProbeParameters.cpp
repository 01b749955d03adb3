/*
 * Turns the numbered model inputs into the fixed quantities of one probe, in a single pass through
 * computeProbeParameters. The order inside that pass matters: layers give the gap geometry,
 * geometry and brine give masses and flow, flow gives Reynolds and Prandtl numbers, those give
 * film coefficients, and the coefficients close the borehole resistance. The helper functions are
 * pure and share no state, so each can be checked alone. Divisions, roots and logarithms mostly go
 * through guarded operations that carry the text of their operands, and a failing one ends the
 * calculation with a ModelError instead of a result.
 */
#include "coaxsim/core/ProbeParameters.h"

#include "coaxsim/core/Guarded.h"

#include <algorithm>
#include <cmath>

namespace cvn::coaxsim {

namespace {
constexpr double Pi = 3.141592653589793;
constexpr double TwoPiOver60 = 0.10471975511965977;
// Floor for divisors that could reach zero, and for the friction term in the turbulent
// correlation.
constexpr double MinBound = 1e-15;

// Weight that is 1 at func, 0 at nofunc and smooth between them, whichever of the two is larger.
// The tangent stretches the interval to plus and minus infinity and tanh squeezes that back to
// 0..1. With func 2200, nofunc 10000 and x 6100 the tangent's argument is 0, so the weight is 0.5.
// func and nofunc must differ, as their difference is a divisor.
double stepSmoother(double func, double nofunc, double x) {
    const double m = gdiv(Pi, func - nofunc, "3.141592653589793", "func-nofunc");
    // The early returns keep x strictly inside the interval below, away from the poles of the
    // tangent at both ends.
    if (func > nofunc) {
        if (x >= func) return 1.0;
        if (x <= nofunc) return 0.0;
    } else {
        if (x <= func) return 1.0;
        if (x >= nofunc) return 0.0;
    }
    return (1.0 + std::tanh(std::tan(m * x - Pi / 2.0 - m * nofunc))) / 2.0;
}

double laminarPipeCoefficient(double d, double L, double cp, double eta, double lambda, double rho,
                              double m_flow) {
    // The absolute value makes the coefficient independent of the flow direction.
    const double velocity = gdiv(std::abs(m_flow), std::max(MinBound, rho * 0.7853981633974483 * d * d),
                                 "abs(m_flow)", "max(MIN,rho*A)");
    // The floor on Re keeps the base of the cube root below positive when the flow is zero.
    const double Re = std::max(
        0.001, gdiv(rho * velocity * d, std::max(MinBound, eta), "rho*velocity*d_hyd", "max(MIN,eta)"));
    const double Pr = std::abs(gdiv(eta * cp, std::max(MinBound, lambda), "eta*cp", "max(MIN,lambda)"));
    const double Nu0 = 0.7, Nu1 = 3.66;
    const double Nu2 =
        1.615 * gpow(gdiv(Re * Pr * d, L, "Re*Pr*d_hyd", "L"), 1.0 / 3.0, "Re*Pr*d_hyd/L", "1/3");
    // At nearly no flow Nu2 tends to 0, so (Nu2 - Nu0)^3 tends to -0.343 and cancels Nu0^3. Nu
    // then settles at about 3.66, and the coefficient does not vanish with the flow.
    const double sum = Nu1 * Nu1 * Nu1 + Nu0 * Nu0 * Nu0 + (Nu2 - Nu0) * (Nu2 - Nu0) * (Nu2 - Nu0);
    const double Nu = gpow(sum, 1.0 / 3.0, "Nu1^3+Nu0^3+(Nu2-Nu0)^3+Nu3^3", "1/3");
    return gdiv(Nu * lambda, std::max(MinBound, d), "Nu*lambda", "max(MIN,d_hyd)");
}

// Called for laminar flow as well, because the caller blends both results, so it has to return a
// finite number even at small Re.
double turbulentPipeCoefficient(double d, double L, double cp, double eta, double lambda, double rho,
                                double m_flow) {
    const double velocity = gdiv(std::abs(m_flow), rho * 0.7853981633974483 * d * d, "abs(m_flow)", "rho*A");
    const double Re = std::max(2.6, gdiv(rho * velocity * d, eta, "rho*velocity*d_hyd", "eta"));
    const double Pr = std::abs(gdiv(eta * cp, lambda, "eta*cp", "lambda"));
    // The logarithmic term turns negative below Re of about 6.8. The floor then makes zeta
    // enormous but finite, and the caller's weight of 0 removes the result.
    const double f = std::max(MinBound, 1.8 * glog10(std::abs(Re), "abs(Re)") - 1.5);
    const double zeta = std::abs(gdiv(1.0, f * f, "1", "max(MIN,1.8*log10(abs(Re))-1.5)^2"));
    // Correction for the entrance length, which fades towards 1 as the pipe gets long compared
    // with its diameter.
    const double entrance = 1.0 + gpow(gdiv(d, L, "d_hyd", "L"), 2.0 / 3.0, "d_hyd/L", "2/3");
    const double num =
        std::abs(gdiv(lambda, d, "lambda", "d_hyd")) * (zeta / 8.0) * std::abs(Re) * std::abs(Pr);
    const double den = 1.0 + 12.7 * gpow(zeta / 8.0, 0.5, "zeta/8", "0.5") *
                                 (gpow(std::abs(Pr), 2.0 / 3.0, "abs(Pr)", "2/3") - 1.0);
    return gdiv(num, den, "lambda/d_hyd*(zeta/8)*Re*Pr", "1+12.7*(zeta/8)^0.5*(Pr^(2/3)-1)") * entrance;
}

Brine loopVolumeBrine(const Brine& b) {
    return b;
}
} // namespace

// Shifts by one: values[0] becomes u[1], and u[0] stays 0. A shorter list leaves the remaining
// inputs at 0, and entries beyond ModelInputCount are ignored.
ModelInputs::ModelInputs(const std::vector<double>& values) {
    m_u.fill(0.0);
    for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(ModelInputCount); ++i)
        m_u[i + 1] = values[i];
}

// Density and conductivity are weighted by volume share, the heat capacity by mass share. For 25 %
// antifreeze volw is 75, which gives rho of about 1039.9, c of about 3668 and lambda 0.4825.
Brine brineProperties(double antifreezePercent) {
    Brine b;
    b.volw = 100.0 - antifreezePercent;
    const double rhoAntifreeze = 1160.0;
    b.rho = 9.998429805749806 * b.volw + (1.0 - 0.01 * b.volw) * rhoAntifreeze;
    b.c = gdiv(41893.42088609169 * b.volw + 2320.0 * (rhoAntifreeze * (1.0 - 0.01 * b.volw)), b.rho,
               "41893.42088609169*volw+2320.0*(rho_antifro*(1-0.01*volw))", "rho");
    b.lambda = 0.01 * 0.56 * b.volw + (1.0 - b.volw / 100.0) * 0.25;
    return b;
}

// Splits the wall at the arithmetic mean diameter, so the inner half has the larger diameter ratio
// and G1 is smaller than G2. For d_i 0.1 and d_a 0.3 the logarithms are ln 2 = 0.693 and ln 1.5 =
// 0.405. d_i must be positive and d_a larger than d_i, otherwise a logarithm or a divisor breaks
// down. The name only labels the guarded operations.
Layer cylindricalLayer(double d_i, double d_a, double L, double lambda, double rho, double c,
                       const char* name) {
    Layer l;
    l.d_i = d_i;
    l.d_a = d_a;
    l.d_m = (d_a + d_i) / 2.0;
    l.lambda = lambda;
    l.rho = rho;
    l.c = c;
    // The division by 60 makes this the volume of one cell; TwoPiOver60 does the same for the
    // conductances below. Both have to follow CellCount.
    l.V = Pi / 4.0 * (d_a * d_a - d_i * d_i) * L / 60.0;
    const double inner = glog(gdiv(l.d_m, d_i, name, "d_i"), name);
    const double outer = glog(gdiv(d_a, l.d_m, name, "d_m"), name);
    l.G1 = gdiv(TwoPiOver60 * (L * lambda), inner, "0.10471975511965977*(L*lambda)", "log(d_m/d_i)");
    l.G2 = gdiv(TwoPiOver60 * (L * lambda), outer, "0.10471975511965977*(L*lambda)", "log(d_a/d_m)");
    return l;
}

// Widths form a geometric series that exactly fills the span from d_f to 40. The partial sums S
// are 1, 5, 21, 85 and 341, and (1-g)/(1-g^5) is 1/341, so the last boundary lands on 40. With d_f
// 0.15 the first one is 39.85/341 + 0.15, about 0.267.
std::array<double, RingCount + 1> soilRingDiameters(double d_f) {
    const double d_ae = 40.0, g = 4.0;
    std::array<double, RingCount + 1> D{};
    D[0] = d_f;
    const double g5 = gpow(g, 5.0, "erd_Dis.g_Grit", "5");
    double S = 0.0;
    for (int n = 1; n <= RingCount; ++n) {
        S += std::pow(g, n - 1);
        D[static_cast<std::size_t>(n)] =
            gdiv(S * (d_ae - d_f) * (1.0 - g), 1.0 - g5, "(d_ae-d_af)*(1-g_Grit)", "1-g_Grit^5") + d_f;
    }
    return D;
}

// Picks one of three regimes by Re: laminar up to 2320, turbulent above 10000, and a linear blend
// between them that meets both neighbours without a jump.
double annularGapCoefficient(double Re, double Pr, double d_h, double L_S, double a, double phi,
                             double lambda_f, GapWall wall) {
    // Re stays 0 when the gap has no width. Returning here avoids dividing by that width; the
    // negated test also catches a NaN.
    if (!(Re > 0.0)) return 0.0;
    auto xi = [&](double x) {
        const double base = 1.8 * glog10(x * phi, "basisAb.Re*basisAb.phi") - 1.5;
        return gpow(base, -2.0, "1.8*log10(basisAb.Re*basisAb.phi)-1.5", "-2");
    };
    const double Z = gdiv(Re * Pr * d_h, L_S, "basisAb.Re*basisAb.Pr*basisAb.d_h", "basisAb.L_S");
    const double Z2320 = gdiv(2320.0 * (Pr * d_h), L_S, "2320.0*(basisAb.Pr*basisAb.d_h)", "basisAb.L_S");
    const double E = 1.0 + gpow(gdiv(d_h, L_S, "basisAb.d_h", "basisAb.L_S"), 0.6666666666666666,
                                "basisAb.d_h/basisAb.L_S", "0.6666666666666666");
    auto D = [&](double x) {
        return 1.07 + gdiv(900.0, x, "900", "basisAb.Re") -
               gdiv(0.63, 1.0 + 10.0 * Pr, "0.63", "1+10*basisAb.Pr") +
               12.7 * gsqrt(0.125 * xi(x), "0.125*xi") *
                   (gpow(Pr, 0.6666666666666666, "basisAb.Pr", "0.6666666666666666") - 1.0);
    };
    double N1, fg, Pt, Pb;
    // The wall decides only the four coefficients that depend on the diameter ratio. Pb is Pt *
    // 10000 / 7680, so the blend's factor (Re - 2320) reaches the full turbulent value at Re
    // 10000. A change to Pt needs the matching change to Pb.
    if (wall == GapWall::Inner) {
        N1 = 3.66 + 1.2 * gpow(a, -0.8, "basisAb.a_KR", "-0.8");
        fg = 1.615 + 0.22610000000000002 * gpow(a, -0.5, "basisAb.a_KR", "-0.5");
        Pt = 0.09375 * gpow(a, -0.17, "basisAb.a_KR", "-0.17");
        Pb = 0.1220703125 * gpow(a, -0.17, "basisAb.a_KR", "-0.17");
    } else {
        N1 = 3.66 + 1.2 * gpow(a, 0.5, "basisAb.a_KR", "0.5");
        fg = 1.615 + 0.22610000000000002 * gpow(a, 0.3333333333333333, "basisAb.a_KR", "0.3333333333333333");
        Pt = 0.125 * (0.9 - 0.15 * gpow(a, 0.6, "basisAb.a_KR", "0.6"));
        Pb = 0.16276041666666666 * (0.9 - 0.15 * gpow(a, 0.6, "basisAb.a_KR", "0.6"));
    }
    auto NuLam = [&](double z) {
        const double t2 = fg * gpow(z, 0.3333333333333333, "Z", "0.3333333333333333");
        const double t3 = gpow(gdiv(2.0, 1.0 + 22.0 * Pr, "2", "1+22*basisAb.Pr"), 0.16666666666666666,
                               "2/(1+22*basisAb.Pr)", "0.16666666666666666") *
                          gpow(z, 0.5, "Z", "0.5");
        return gpow(N1 * N1 * N1 + t2 * t2 * t2 + t3 * t3 * t3, 0.3333333333333333, "Nu^3",
                    "0.3333333333333333");
    };
    double alpha;
    if (Re > 10000.0) {
        alpha = gdiv(gdiv(Pt * xi(Re) * Re * Pr * E * lambda_f, D(Re), "P_t*xi*Re*Pr*E*lambda_f", "D(Re)"),
                     d_h, "Nu*lambda_f", "basisAb.d_h");
    } else if (Re <= 2320.0) {
        alpha = gdiv(NuLam(Z) * lambda_f, d_h, "Nu*lambda_f", "basisAb.d_h");
    } else {
        // 0.00013020833333333333 is 1/7680, the inverse width of the transition range. At Re 6160
        // half of the laminar value at 2320 and half of the turbulent value at 10000 are added.
        // Both end values are held fixed, so only the weights move with Re.
        const double Nu = (1.0 - 0.00013020833333333333 * (Re - 2320.0)) * NuLam(Z2320) +
                          Pb * (Re - 2320.0) * xi(10000.0) * Pr * E / D(10000.0);
        alpha = gdiv(Nu * lambda_f, d_h, "Nu*lambda_f", "basisAb.d_h");
    }
    return alpha;
}

// Evaluates both correlations and weights them. The two weights mirror each other and add up to 1:
// at Re 2200 or less only the laminar value counts, at 10000 or more only the turbulent one.
double straightPipeCoefficient(double d, double L, double cp, double eta, double lambda, double rho,
                               double m_flow) {
    const double velocity = gdiv(std::abs(m_flow), std::max(MinBound, rho * 0.7853981633974483 * d * d),
                                 "abs(m_flow)", "max(MIN,rho*A)");
    const double Re = std::max(
        0.001, gdiv(rho * velocity * d, std::max(MinBound, eta), "rho*velocity*d_hyd", "max(MIN,eta)"));
    const double kcLam = laminarPipeCoefficient(d, L, cp, eta, lambda, rho, m_flow);
    const double wLam = stepSmoother(2200.0, 10000.0, Re);
    const double wTurb = stepSmoother(10000.0, 2200.0, Re);
    const double kcTurb = turbulentPipeCoefficient(d, L, cp, eta, lambda, rho, m_flow);
    return wTurb * kcTurb + wLam * kcLam;
}

// Adds the logarithmic resistances of pipe wall and grout per metre. gapCoefficientFromResistance
// subtracts the same two terms, so the formulas must stay in step.
double wallAndGroutResistance(double d_o, double s_o, double lambda_wall, double d_f, double lambda_filling) {
    const double D = d_o - 2.0 * s_o;
    const double Rw =
        gdiv(glog(gdiv(1.0, D, "1.0", "d_o-2*s_o") * d_o, "d_o/(d_o-2*s_o)"), 6.283185307179586 * lambda_wall,
             "log(d_o/(d_o-2*s_o))", "6.283185307179586*lambda_wall");
    const double lnF = glog(gdiv(d_f, d_o, "d_f", "d_o"), "d_f/d_o");
    const double rF =
        gdiv(1.0, 6.283185307179586 * lambda_filling, "1.0", "6.283185307179586*lambda_filling");
    return Rw + rF * lnF;
}

double gapCoefficientFromResistance(double d_o, double s_o, double lambda_wall, double d_f,
                                    double lambda_filling, double R_B_Set) {
    const double D = d_o - 2.0 * s_o;
    const double Rw =
        gdiv(glog(gdiv(1.0, D, "1.0", "d_o-2*s_o") * d_o, "d_o/(d_o-2*s_o)"), 6.283185307179586 * lambda_wall,
             "log(d_o/(d_o-2*s_o))", "6.283185307179586*lambda_wall");
    const double lnF = glog(gdiv(d_f, d_o, "d_f", "d_o"), "d_f/d_o");
    const double rF =
        gdiv(1.0, 6.283185307179586 * lambda_filling, "1.0", "6.283185307179586*lambda_filling");
    // What the wall and grout leave of the entered resistance belongs to the film, 1/(pi*D*alpha).
    // A remainder of 0.02 with D 0.1 gives a coefficient of about 159. The entered value must
    // exceed both terms: at equality N is 0, below it the result would be negative.
    const double N = ((R_B_Set - Rw) - rF * lnF) * 3.141592653589793 * D;
    return gdiv(1.0, N, "1.0",
                "3.141592653589793*((R_B_Set-log(d_o/(d_o-2*s_o))/(6.283185307179586*lambda_wall)-log(d_f/"
                "d_o)/"
                "(6.283185307179586*lambda_filling))*(d_o-2*s_o))") *
           1.0;
}

// Index numbers follow the model's input numbering, which starts at 1. Blocks read fields that
// earlier blocks filled in, so moving one up can silently use zeros.
ProbeParameters computeProbeParameters(const ModelInputs& u, GapVariant variant) {
    ProbeParameters p;
    p.variant = variant;
    p.u = u;
    p.L = u[1];
    p.d_f = u[2];
    const double L = p.L;

    // Gap coefficient from the entered resistance, which only the simulator
    // that takes the resistance as given uses (the other may be handed any
    // value there).
    if (variant == GapVariant::EnteredResistance)
        p.alphaRSSet = gapCoefficientFromResistance(u[5], u[6], u[12], u[2], u[15], u[75]);

    p.t_end_longterm = u[74] * SecondsPerYear;
    p.a_soil = gdiv(u[7], u[8] * u[9], "lambda_soil", "rho_soil*cp_soil");
    // Steady-state time scale of the ground, growing with the square of the depth: L 100 and
    // a_soil 1e-6 give about 1.1e9 s.
    p.t_ss = gdiv(L * L, 9.0 * p.a_soil, "L^2", "9*a");
    p.t_mean = u[10];
    // Ground temperature at half depth, the mean value plus the geothermal gradient over L/2. L
    // 100, u[11] 0.06 and u[7] 2 add 1.5 to u[10].
    p.t_E0 = gdiv(0.5 * (L * u[11]), u[7], "0.5*(erdreichtemp_adv.L*erdreichtemp_adv.q_geo)",
                  "erdreichtemp_adv.lam_e") +
             u[10];
    p.t_start = u[81];

    // Pipe walls and grout.
    p.inner = cylindricalLayer(u[3] - 2.0 * u[4], u[3], L, u[12], u[13], u[14], "Innenrohr");
    p.outer = cylindricalLayer(u[5] - 2.0 * u[6], u[5], L, u[12], u[13], u[14], "Aussenrohr");
    p.grout = cylindricalLayer(u[5], u[2], L, u[15], u[16], u[17], "SondenFuellung");

    // Soil rings.
    p.ringDiameter = soilRingDiameters(u[2]);
    for (int r = 0; r < RingCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        p.ring[i] = cylindricalLayer(p.ringDiameter[i], p.ringDiameter[i + 1], L, u[7], u[8], u[9],
                                     "erdreich_Kreis_2D2vier");
        const double D2 =
            p.ringDiameter[i + 1] * p.ringDiameter[i + 1] - p.ringDiameter[i] * p.ringDiameter[i];
        // 47.12388980384689 is 60*pi/4, so this is the ring's cross-section times its
        // conductivity, divided by half the length of one cell.
        p.G_Kurz[i] = gdiv(47.12388980384689 * (D2 * u[7]), 0.5 * L,
                           "47.12388980384689*((d_ae^2-d_ie^2)*lam_e)", "0.5*L");
    }

    // Annular gap geometry.
    p.d_iKR = p.inner.d_a;
    p.d_aKR = p.outer.d_i;
    p.d_h = p.d_aKR - p.d_iKR;
    p.a_KR = gdiv(p.d_iKR, p.d_aKR, "basisAb.d_iKR", "basisAb.d_aKR");
    const double lnA = glog(p.a_KR, "basisAb.a_KR");
    p.phi =
        gdiv((1.0 + p.a_KR * p.a_KR) * lnA + 1.0 - p.a_KR * p.a_KR, (1.0 - p.a_KR) * (1.0 - p.a_KR) * lnA,
             "(1+basisAb.a_KR^2)*log(basisAb.a_KR)+1-basisAb.a_KR^2", "(1-basisAb.a_KR)^2*log(basisAb.a_KR)");
    // Diameter of a full circle with the gap's area. For 0.1 and 0.06 it is 0.08, and A_hyd gives
    // the same area of about 0.00503.
    p.d_KR = gsqrt(p.d_aKR * p.d_aKR - p.d_iKR * p.d_iKR, "basisAb.d_aKR^2-basisAb.d_iKR^2");
    p.A_hyd = p.d_h > 0.0 ? 0.7853981633974483 * (p.d_aKR + p.d_iKR) * p.d_h : 0.0;
    p.V_annulus = gdiv(L * Pi * p.d_KR * p.d_KR / 4.0, 60.0, "L*3.141592653589793*d^2/4.0", "n");
    p.d_iChannel = p.inner.d_i;
    p.V_channel = gdiv(L * Pi * p.d_iChannel * p.d_iChannel / 4.0, 60.0, "L*3.141592653589793*d^2/4.0", "n");

    // Brine and flow.
    p.brine = brineProperties(u[18]);
    const Brine& b = p.brine;
    p.M_annulus = b.rho * p.V_annulus;
    p.M_channel = b.rho * p.V_channel;
    const Brine loop = loopVolumeBrine(b);
    // Mass held by each loop component, from a fixed volume: at a density of 1040 the valve holds
    // 5.2 kg and the others 1.04 kg each.
    p.M_pump = loop.rho * 0.001;
    p.M_vessel = loop.rho * 0.001;
    p.M_water = loop.rho * 0.001;
    p.M_valve = loop.rho * 0.005;
    p.M_distributor = loop.rho * 0.001;
    p.M_collector = loop.rho * 0.001;
    // Ten cubic metres per hour as a mass flow, since the leading factor is 1/3600.
    p.mmax = 0.0002777777777777778 * 10.0 * loop.rho;
    const double perProbe = gdiv(u[19], u[147], "m_flow_brine", "numberOfBoreholes");
    // The total flow is shared equally among the boreholes, and the limit applies to the share of
    // one probe.
    p.massFlow = p.mmax <= perProbe ? p.mmax : perProbe;
    // Without a gap A_hyd is 0 and could not be a divisor; Re and Pr then keep their 0.
    if (p.d_h > 0.0) {
        p.Re = std::max(0.0001, gdiv(gdiv(p.massFlow * p.d_h, p.A_hyd, "m_flow*basisAb.d_h", "basisAb.A_hyd"),
                                     p.vis0, "m_flow*d_h/A_hyd", "basisAb.vis0"));
        p.Pr = gdiv(p.vis0 * b.c, b.lambda, "basisAb.vis0*basisAb.c[1]", "basisAb.lambda_f");
    }

    // Film coefficients.
    p.alphaInnenrohr = straightPipeCoefficient(p.d_iChannel, L, b.c, 0.001, b.lambda, b.rho, p.massFlow);
    if (variant == GapVariant::Correlation) {
        p.alphaRSinnen =
            annularGapCoefficient(p.Re, p.Pr, p.d_h, p.L_S, p.a_KR, p.phi, b.lambda, GapWall::Inner);
        p.alphaRSausen =
            annularGapCoefficient(p.Re, p.Pr, p.d_h, p.L_S, p.a_KR, p.phi, b.lambda, GapWall::Outer);
        p.alphaGapInner = p.alphaRSinnen;
        p.alphaGapOuter = p.alphaRSausen;
    } else {
        // The entered resistance fixes only the outer wall's coefficient; the inner wall is given
        // 1.1 times that value.
        p.alphaGapInner = p.alphaRSSet * 0.1 + p.alphaRSSet;
        p.alphaGapOuter = p.alphaRSSet;
    }

    // Borehole resistance: film at the outer pipe, outer pipe wall, grout.
    p.Rb = gdiv(1.0, Pi * (p.outer.d_i * p.alphaGapOuter), "1", "3.141592653589793*(d_iA*alpha_RSausen)") +
           gdiv(L, 60.0 * p.outer.G1, "L", "60*Aussenrohr.G1") +
           gdiv(L, 60.0 * p.outer.G2, "L", "60*Aussenrohr.G2") +
           gdiv(L, 60.0 * p.grout.G1, "L", "60*SondenFuellung.G1") +
           gdiv(L, 60.0 * p.grout.G2, "L", "60*SondenFuellung.G2");

    // Ground response.
    p.lnLdf = glog(L * gdiv(1.0, p.d_f, "1.0", "d_f"), "L/d_f");
    std::vector<double> g(41);
    // u[82] to u[122] are the 41 ordinates of the g-function, stored from index 0.
    for (int k = 1; k <= 41; ++k)
        g[static_cast<std::size_t>(k - 1)] = u[81 + k];
    p.gTable = AkimaTable(gFunctionAbscissa(), g);
    p.months = MonthTable(p.t_end_longterm);
    return p;
}

} // namespace cvn::coaxsim
