#include "engineering/core/CoaxialResistance.h"
#include "TestTexts.h"
#include "engineering/core/Water.h"

#include "common/core/VbError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cvn;
using namespace cvn::modCalculations;
using cvn::test::errorOf;

namespace {

// A second calculation of the same bore, written from the textbook formulas
// apart from the program's code: resistances term by term, and R* by
// integrating the two channel equations down and up the bore with RK4
// (linear, so two shots give the outlet for the bottom condition).
struct Reference {
    double re0, re1, r12, rb, rstar; // r12, rb, rstar in h ft F/Btu
};

double gnielinski(double re, double pr) {
    const double f = 1.0 / std::pow(0.79 * std::log(re) - 1.64, 2);
    return f / 8 * (re - 1000) * pr / (1 + 12.7 * std::sqrt(f / 8) * (std::pow(pr, 2.0 / 3) - 1));
}

// Outlet less wall temperature for an inlet 1 above the wall.
double integratedEffective(double rb, double r12, double depth, double mc, bool innerFirst) {
    auto slope = [&](double t1, double t2, double& d1, double& d2) {
        if (innerFirst) { // down the pipe, up the annulus
            d1 = (t2 - t1) / (mc * r12);
            d2 = ((t2 - t1) / r12 + t2 / rb) / mc;
        } else { // down the annulus, up the pipe
            d1 = (t1 - t2) / (mc * r12);
            d2 = ((t1 - t2) / r12 - t2 / rb) / mc;
        }
    };
    auto shoot = [&](double t1, double t2, double& e1, double& e2) {
        const int n = 4000;
        const double h = depth / n;
        for (int i = 0; i < n; ++i) {
            double a1, a2, b1, b2, c1, c2, d1, d2;
            slope(t1, t2, a1, a2);
            slope(t1 + h / 2 * a1, t2 + h / 2 * a2, b1, b2);
            slope(t1 + h / 2 * b1, t2 + h / 2 * b2, c1, c2);
            slope(t1 + h * c1, t2 + h * c2, d1, d2);
            t1 += h / 6 * (a1 + 2 * b1 + 2 * c1 + d1);
            t2 += h / 6 * (a2 + 2 * b2 + 2 * c2 + d2);
        }
        e1 = t1;
        e2 = t2;
    };
    // The known inlet shot alone, plus s times the unknown outlet's shot; the
    // channels meet at the bottom.
    double a1, a2, b1, b2;
    if (innerFirst) {
        shoot(1, 0, a1, a2);
        shoot(0, 1, b1, b2);
    } else {
        shoot(0, 1, a1, a2);
        shoot(1, 0, b1, b2);
    }
    const double out = (a2 - a1) / (b1 - b2);
    return depth / mc * (1 + out) / (2 * (1 - out));
}

// Diameters in inches [pipe][outside, inside], English inputs as the window holds them.
Reference reference(double depthFt, double boreIn, const double d[2][2], double kPipe, double tF, double cp,
                    double rho, double mu, double kGrout, double gpm) {
    const double pi = 3.14159265358979;
    const double toSI = 0.5777892; // Btu/(h ft F) per W/(m K)
    const double H = depthFt * 0.3048;
    const double dio = d[0][0] * 0.0254, dii = d[0][1] * 0.0254;
    const double doo = d[1][0] * 0.0254, doi = d[1][1] * 0.0254, db = boreIn * 0.0254;
    const double tc = std::max(0.0, (tF - 32) / 1.8);
    const double kf = (2.119 * tc + 561 - 0.00938 * tc * tc) / 1000;
    const double c = cp * 4186.8, density = rho * 16.01846, eta = mu * 47.880259;
    const double m = gpm * 3.785411784e-3 / 60 * density; // kg/s
    const double pr = c * eta / kf;
    Reference r{};
    // Re = v d / nu with v = m / (rho A): pipe bore d_ii; annulus d_h = d_oi - d_io.
    r.re0 = density * (m / (density * pi * dii * dii / 4)) * dii / eta;
    const double dh = doi - dio;
    r.re1 = density * (m / (density * pi * (doi * doi - dio * dio) / 4)) * dh / eta;
    double nuPipe;
    if (r.re0 >= 2300) {
        nuPipe = gnielinski(r.re0, pr);
    } else { // Hausen, developing laminar flow
        const double gz = r.re0 * pr * dii / H;
        nuPipe = 3.66 + 0.0668 * gz / (1 + 0.04 * std::pow(gz, 2.0 / 3));
    }
    double nuIn, nuOut;
    if (r.re1 >= 2300) {
        nuIn = nuOut = gnielinski(r.re1, pr);
    } else { // fully developed laminar annulus, by diameter ratio
        const double k = dio / doi;
        nuIn = -58.33513131 * k * k * k + 114.7102831 * k * k - 71.02038751 * k + 19.2972279;
        nuOut = -0.6207243461 * k * k + 1.613732394 * k + 3.851061368;
    }
    const double hPipe = nuPipe * kf / dii, hIn = nuIn * kf / dh, hOut = nuOut * kf / dh;
    const double kp = kPipe / toSI, kg = kGrout / toSI;
    const double r12 = 1 / (pi * dii * hPipe) + std::log(dio / dii) / (2 * pi * kp) + 1 / (pi * dio * hIn);
    const double rb =
        1 / (pi * doi * hOut) + std::log(doo / doi) / (2 * pi * kp) + std::log(db / doo) / (2 * pi * kg);
    r.r12 = r12 / toSI;
    r.rb = rb / toSI;
    r.rstar = integratedEffective(rb, r12, H, m * c, true) / toSI;
    return r;
}

// Inner pipe 1.315 / 1.076 in, outer pipe 3.5 / 2.9 in, both walls 0.225
// (type 0), 300 ft bore of 6 in (a 1.25 in grout ring of 0.8), 50 F water.
const double examplePipes[2][2] = {{1.315, 1.076}, {3.5, 2.9}};

struct Result {
    double rb;
    PipePair k, re, partial;
};
Result coaxial(double flow, double T = 50, double depth = 300, double grout = 0.8, double density = 62.4) {
    Result r{};
    r.rb = CalculateCoaxialBoreholeResistance(depth, 1.25, {0, 0}, {{{1.315, 1.076}, {3.5, 2.9}}}, T, 1.0,
                                              density, 2.736e-5, r.k, r.re, grout, r.partial, flow);
    return r;
}
} // namespace

// Each regime of the films: at 1 gpm both channels are laminar (Re 2243 and
// 572), at 5 gpm the pipe is turbulent and the annulus just past the 2300
// transition (2862), at 15 gpm both are turbulent (33640 and 8587, where the
// annulus Nusselt number is about 77). The integrated R* agrees with the
// closed form to 1e-5.
TEST(CoaxialResistance, AgreesWithASecondCalculation) {
    for (double gpm : {1.0, 5.0, 15.0}) {
        const Reference ref = reference(300, 6.0, examplePipes, 0.225, 50, 1.0, 62.4, 2.736e-5, 0.8, gpm);
        const Result r = coaxial(gpm);
        EXPECT_NEAR(r.re[0], ref.re0, 1e-5 * ref.re0) << gpm;
        EXPECT_NEAR(r.re[1], ref.re1, 1e-5 * ref.re1) << gpm;
        EXPECT_NEAR(r.partial[0], ref.r12, 1e-5 * ref.r12) << gpm;
        EXPECT_NEAR(r.partial[1], ref.rb, 1e-5 * ref.rb) << gpm;
        EXPECT_NEAR(r.rb, ref.rstar, 1e-5 * ref.rstar) << gpm;
        EXPECT_EQ(r.k, (PipePair{0.225, 0.225}));
    }
}

// The same bore worked by hand at 15 gpm (SI, m K/W, then / 0.5777892):
// m = 15 x 0.0630902 L/s x 999.55 kg/m3 = 0.94593 kg/s; Pr = 4186.8 x
// 0.0013100 / 0.581252 = 9.4361; annulus d_h = 0.07366 - 0.033401 = 0.040259 m,
// Re = 4 m / (pi (d_oi + d_io) mu) = 8587.5, f = (0.79 ln Re - 1.64)^-2 =
// 0.032868, Nu = 76.98, h = Nu k / d_h = 1111.5 W/(m2 K).
// Rb = 1 / (pi 0.07366 x 1111.5) 0.003888 + ln(3.5 / 2.9) / (2 pi 0.38941)
// 0.076857 + ln(6 / 3.5) / (2 pi 1.38459) 0.061956 = 0.142701 -> 0.246979.
// R12 = pipe film 0.002078 + wall 0.081980 + annulus film 0.008574 = 0.092632
// -> 0.160322. R* >= Rb: the first-order coaxial form Rb + H^2 / (3 (m c)^2
// R12) = 0.142701 + 91.44^2 / (3 x 3960.4^2 x 0.092632) = 0.144619 -> 0.250299
// lies within 0.3 % of the exact value 0.250825.
TEST(CoaxialResistance, HandWorkedTermsAtFifteenGpm) {
    const Result r = coaxial(15);
    EXPECT_NEAR(r.re[1], 8587.5, 0.5);
    EXPECT_NEAR(r.partial[1], 0.246979, 2e-6);
    EXPECT_NEAR(r.partial[0], 0.160322, 2e-6);
    EXPECT_NEAR(r.rb, 0.250299, 0.003 * 0.250299);
    EXPECT_GT(r.rb, 0.250299);
    // The grout and the outer wall do not depend on the flow; the films do.
    EXPECT_GT(coaxial(5).partial[1], r.partial[1]);
    EXPECT_GT(coaxial(5).partial[0], r.partial[0]);
}

// R* is never below Rb, whichever channel the fluid enters and however fast
// it flows, and it closes on Rb as the flow grows (the old parallel-leg form
// fell to Rb / 2 there).
TEST(CoaxialResistance, EffectiveResistanceNeverBelowBoreholeResistance) {
    double before = 1e9;
    for (double gpm : {0.2, 0.5, 1.0, 2.0, 3.0, 5.0, 8.0, 15.0, 30.0, 100.0, 1000.0}) {
        const Result r = coaxial(gpm);
        EXPECT_GE(r.rb, r.partial[1]) << gpm;
        EXPECT_LT(r.rb, before) << gpm << ": a faster flow couples the channels less";
        before = r.rb;
        if (gpm >= 100) {
            EXPECT_LT(r.rb, r.partial[1] * 1.001) << gpm;
        }
    }
    const CoaxialBoreSI b = coaxialBoreFromEnglish(300, 1.25, {{{1.315, 1.076}, {3.5, 2.9}}}, {0.225, 0.225},
                                                   50, 1.0, 62.4, 2.736e-5, 0.8, 5);
    for (auto inlet : {CoaxialInlet::InnerPipe, CoaxialInlet::Annulus})
        for (double rb : {0.05, 0.1, 0.3})
            for (double r12 : {0.01, 0.05, 0.2, 1.0, 100.0})
                for (double mc : {50.0, 300.0, 2000.0}) {
                    const double rs = coaxialEffectiveResistance(rb, r12, b.depth, mc, inlet);
                    EXPECT_GE(rs, rb) << rb << " " << r12 << " " << mc;
                    EXPECT_NEAR(rs,
                                integratedEffective(rb, r12, b.depth, mc, inlet == CoaxialInlet::InnerPipe),
                                1e-6 * rs)
                        << rb << " " << r12 << " " << mc;
                }
}

// Below Re 2300 the laminar films, from 2300 Gnielinski; the pipe's
// Gnielinski value lies well above its laminar one at the transition.
TEST(CoaxialResistance, TransitionAtReynolds2300) {
    // Re 10000, Pr 7: f = (0.79 ln 10000 - 1.64)^-2 = 0.031480; Nu = (f/8) 9000 x 7 /
    // (1 + 12.7 (f/8)^0.5 (7^(2/3) - 1)) = 247.91 / 3.1186 = 79.49.
    EXPECT_NEAR(gnielinskiNusselt(10000, 7.0), 79.49, 0.01);
    CoaxialBoreSI b = coaxialBoreFromEnglish(300, 1.25, {{{1.315, 1.076}, {3.5, 2.9}}}, {0.225, 0.225}, 50,
                                             1.0, 62.4, 2.736e-5, 0.8, 1);
    // Mass flows just below and at Re 2300 in the pipe.
    const double atTransition = 2300 * 3.14159265358979 * b.innerPipeInner * b.viscosity / 4;
    b.massFlow = atTransition * 0.999;
    const CoaxialResistancesSI below = coaxialResistances(b);
    b.massFlow = atTransition * 1.0000001;
    const CoaxialResistancesSI at = coaxialResistances(b);
    EXPECT_LT(below.reynoldsInner, 2300);
    EXPECT_GE(at.reynoldsInner, 2300);
    EXPECT_LT(below.nusseltInner, 6);
    EXPECT_NEAR(at.nusseltInner, gnielinskiNusselt(at.reynoldsInner, at.prandtl), 1e-12);
    const auto laminar = laminarAnnulusNusselt(b.innerPipeOuter / b.outerPipeInner);
    EXPECT_EQ(at.nusseltAnnulusInner, laminar[0]);
    EXPECT_EQ(at.nusseltAnnulusOuter, laminar[1]);
}

TEST(CoaxialResistance, FluidConductivityBelowFreezing) {
    // At or below 32 F the fluid conductivity is 0.561 W/(m K) whatever the temperature,
    // so every resistance is the same at 32 F and at 20 F.
    const Result a = coaxial(5, 32);
    const Result b = coaxial(5, 20);
    EXPECT_EQ(a.rb, b.rb);
    EXPECT_EQ(a.partial, b.partial);
    EXPECT_NE(coaxial(5, 50).partial[0], a.partial[0]);
}

// Water's conductivity as the coaxial calculation takes it, against the
// published values of IAPWS 2011 (the thermal conductivity of ordinary water
// at 0.1 MPa): 0.5611 W/(m K) at 0 C, 0.5984 at 20 C, 0.6305 at 40 C.
TEST(CoaxialResistance, FluidConductivityIsWatersPublishedOne) {
    EXPECT_NEAR(water::conductivityWmK(0), 0.5611, 0.002);
    EXPECT_NEAR(water::conductivityWmK(20), 0.5984, 0.002);
    EXPECT_NEAR(water::conductivityWmK(40), 0.6305, 0.002);
    EXPECT_EQ(coaxialFluidConductivity(30), water::conductivityWmK(30));
}

TEST(CoaxialResistance, InputsWithoutResult) {
    EXPECT_EQ(errorOf([] { coaxial(0); }), 11) << "no flow";
    EXPECT_EQ(errorOf([] { coaxial(5, 50, 300, 0); }), 11) << "no grout conductivity";
    EXPECT_EQ(errorOf([] { coaxial(5, 50, 300, 0.8, 0); }), 11) << "no density";
    EXPECT_EQ(errorOf([] { coaxial(1, 50, 0); }), 11) << "a bore of no depth";
    EXPECT_EQ(errorOf([] {
                  PipePair k, re, part;
                  CalculateCoaxialBoreholeResistance(300, 1.25, {0, 0}, {{{1.315, 0}, {3.5, 2.9}}}, 50, 1.0,
                                                     62.4, 2.736e-5, k, re, 0.8, part, 5);
              }),
              11)
        << "an inner diameter of 0";
    EXPECT_EQ(errorOf([] {
                  PipePair k, re, part;
                  CalculateCoaxialBoreholeResistance(300, 1.25, {0, 0}, {{{3.0, 2.8}, {3.5, 2.9}}}, 50, 1.0,
                                                     62.4, 2.736e-5, k, re, 0.8, part, 5);
              }),
              5)
        << "an inner pipe wider than the outer pipe's bore";
    EXPECT_EQ(errorOf([] {
                  PipePair k, re, part;
                  CalculateCoaxialBoreholeResistance(300, -0.1, {0, 0}, {{{1.315, 1.076}, {3.5, 2.9}}}, 50,
                                                     1.0, 62.4, 2.736e-5, k, re, 0.8, part, 5);
              }),
              5)
        << "an outer pipe wider than the bore";
}
