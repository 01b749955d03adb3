// Parameter functions of the probe model against worked values: annular-gap
// coefficients, the gap coefficient from an entered resistance, brine
// properties, soil ring grid, cell volumes, conductances, borehole
// resistance and the soil time scale.

#include "coaxsim/core/Guarded.h"
#include "coaxsim/core/ProbeParameters.h"
#include "coaxsim/tests/TestInputs.h"
#include "engineering/core/CoaxialResistance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cvn::coaxsim;

namespace {
ModelInputs inputsFrom(const std::vector<double>& byLine) {
    return ModelInputs(std::vector<double>(byLine.begin() + 5, byLine.end()));
}
constexpr double Pi = 3.141592653589793;
} // namespace

TEST(GapCoefficientFromResistance, ReproducesTheEnteredResistance) {
    // 63 x 5.8 mm outer pipe of conductivity 0.4 in a 150 mm borehole with
    // grout of 2.0 and 0.2 m K/W entered.
    EXPECT_NEAR(gapCoefficientFromResistance(0.063, 0.0058, 0.4, 0.15, 2.0, 0.2), 123.8614563, 1e-6);
    // Worked by hand: the film resistance left over, 1/(pi d alpha), adds
    // the wall and grout back up to the entered value.
    const double alpha = gapCoefficientFromResistance(0.063, 0.0058, 0.4, 0.15, 2.0, 0.2);
    const double wall = std::log(0.063 / 0.0514) / (2 * Pi * 0.4),
                 grout = std::log(0.15 / 0.063) / (2 * Pi * 2.0);
    EXPECT_NEAR(1.0 / (Pi * 0.0514 * alpha) + wall + grout, 0.2, 1e-12);
    EXPECT_NEAR(wallAndGroutResistance(0.063, 0.0058, 0.4, 0.15, 2.0), wall + grout, 1e-12);
    // Below the wall and grout resistance the coefficient turns negative.
    EXPECT_LT(gapCoefficientFromResistance(0.063, 0.0058, 0.4, 0.15, 2.0, 0.1), 0.0);
    // No gap at all: the guarded division reports it.
    EXPECT_THROW(gapCoefficientFromResistance(0.063, 0.0315, 0.4, 0.15, 2.0, 0.2), ModelError);
}

TEST(GapCoefficientFromResistance, VariantReportsTheEnteredResistance) {
    std::vector<double> lines = test::referenceInputLines();
    lines[16] = 0.4; // pipe conductivity of the worked case
    const ProbeParameters p = computeProbeParameters(inputsFrom(lines), GapVariant::EnteredResistance);
    EXPECT_NEAR(p.alphaGapOuter, 123.8614563, 1e-6);
    EXPECT_NEAR(p.alphaGapInner, 136.2476019, 1e-6);
    EXPECT_NEAR(p.Rb, 0.2, 1e-12);
    // The correlation variant forms its own resistance from the flow.
    const ProbeParameters q = computeProbeParameters(inputsFrom(lines), GapVariant::Correlation);
    EXPECT_GT(std::abs(q.Rb - 0.2), 0.01);
    // It does not use the entered resistance, so any value there is taken.
    EXPECT_EQ(q.alphaRSSet, 0.0);
    for (double entered : {0.0, -5.0, 0.05, 1e6}) {
        lines[79] = entered;
        EXPECT_EQ(computeProbeParameters(inputsFrom(lines), GapVariant::Correlation).Rb, q.Rb) << entered;
    }
}

TEST(BrineProperties, MixtureByVolume) {
    struct Case {
        double antifreeze, rho, c, lambda;
    };
    const Case cases[] = {
        {0, 999.8429805749806, 4190.0, 0.56},
        {25, 1039.8822354312356, 3668.4986400165685, 0.4825},
        {30, 1047.890086402486, 3568.98067, 0.467},
        {100, 1160.0, 2320.0, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.antifreeze);
        const Brine b = brineProperties(c.antifreeze);
        EXPECT_NEAR(b.rho, c.rho, 1e-9);
        EXPECT_NEAR(b.c, c.c, 1e-5);
        EXPECT_NEAR(b.lambda, c.lambda, 1e-12);
    }
}

TEST(SoilRingGrid, DiametersGrowByFourFromTheBoreholeWall) {
    const auto D = soilRingDiameters(0.15);
    const double expected[] = {0.15, 0.2669, 0.7343, 2.6041, 10.0833, 40.0};
    for (int i = 0; i <= 5; ++i)
        EXPECT_NEAR(D[static_cast<std::size_t>(i)], expected[i], 5e-5) << i;
    // Widths in the ratio 1 : 4 : 16 : 64 : 256 of (40 - 0.15) / 341.
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(D[static_cast<std::size_t>(i)] - D[static_cast<std::size_t>(i - 1)],
                    39.85 * std::pow(4.0, i - 1) / 341.0, 1e-12);
}

TEST(ProbeGeometry, CellVolumesAndConductances) {
    std::vector<double> lines = test::referenceInputLines();
    const ProbeParameters p = computeProbeParameters(inputsFrom(lines), GapVariant::Correlation);
    // Inner pipe 40 x 3.7 mm, 0.42 W/(m K), 100 m.
    EXPECT_NEAR(p.inner.G1, 40.91, 0.005);
    EXPECT_NEAR(p.inner.G2, 45.31, 0.005);
    EXPECT_LE(p.inner.G1, p.inner.G2);
    // Channel cells: pi/4 d^2 L/60.
    EXPECT_NEAR(p.V_channel, Pi / 4 * 0.0326 * 0.0326 * 100.0 / 60.0, 1e-15);
    EXPECT_NEAR(p.V_annulus, Pi / 4 * (0.0514 * 0.0514 - 0.04 * 0.04) * 100.0 / 60.0, 1e-15);
    EXPECT_NEAR(p.grout.V, Pi / 4 * (0.15 * 0.15 - 0.063 * 0.063) * 100.0 / 60.0, 1e-15);
    double rings = 0;
    for (const Layer& r : p.ring)
        rings += r.V;
    EXPECT_NEAR(rings, Pi / 4 * (40.0 * 40.0 - 0.15 * 0.15) * 100.0 / 60.0, 1e-9);
    // Inner channel of a 63 x 5.8 mm pipe over 100 m.
    lines[7] = 0.063;
    lines[8] = 0.0058;
    lines[9] = 0.1143;
    lines[10] = 0.0063;
    const ProbeParameters wide = computeProbeParameters(inputsFrom(lines), GapVariant::Correlation);
    EXPECT_NEAR(wide.V_channel, 0.0034583, 5e-8);
    // A ring's two halves add up to the whole ring's resistance.
    const Layer& r3 = p.ring[2];
    EXPECT_NEAR(1 / r3.G1 + 1 / r3.G2, std::log(r3.d_a / r3.d_i) / (2 * Pi / 60 * 100 * 2.0), 1e-12);
    // Axial half-cell conductance: lambda A / (L/120).
    const double D1 = p.ring[0].d_a;
    EXPECT_NEAR(p.G_Kurz[0], 2.0 * Pi / 4 * (D1 * D1 - 0.15 * 0.15) / (100.0 / 120.0), 1e-9);
}

TEST(ProbeGeometry, SoilTimeScaleAndGroundTemperature) {
    std::vector<double> lines = test::referenceInputLines();
    lines[15] = 0.06; // geothermal flux
    const ProbeParameters p = computeProbeParameters(inputsFrom(lines), GapVariant::Correlation);
    EXPECT_NEAR(p.a_soil, 8.333333333e-7, 1e-15);
    EXPECT_NEAR(p.t_ss, 1.3333333333e9, 10.0);
    EXPECT_NEAR(p.t_E0, 11.5, 1e-12);
}

// Annular gap 63 to 101.7 mm with water: Reynolds number and the outer-wall
// coefficient over the laminar, transition and turbulent ranges.
namespace {
struct GapCase {
    double massFlow, Re, alphaOuter;
};

void PrintTo(const GapCase& c, std::ostream* os) {
    *os << "mass flow " << c.massFlow << " kg/s, Reynolds " << c.Re;
}
class AnnularGapTest : public testing::TestWithParam<GapCase> {};
} // namespace

TEST_P(AnnularGapTest, OuterWallCoefficient) {
    std::vector<double> lines = test::referenceInputLines();
    lines[7] = 0.063;
    lines[9] = 0.1143;
    lines[10] = 0.0063;
    lines[23] = GetParam().massFlow * 8; // eight probes
    const ProbeParameters p = computeProbeParameters(inputsFrom(lines), GapVariant::Correlation);
    EXPECT_NEAR(p.d_h, 0.0387, 1e-12);
    EXPECT_NEAR(p.a_KR, 0.619469, 5e-7);
    EXPECT_NEAR(p.phi, 0.669194, 5e-7);
    EXPECT_NEAR(p.A_hyd, 0.00500604, 5e-9);
    EXPECT_NEAR(p.Pr, 7.48214, 5e-6);
    EXPECT_NEAR(p.Re, GetParam().Re, 5e-3 * GetParam().Re / 1000);
    EXPECT_NEAR(p.alphaRSausen, GetParam().alphaOuter, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(Flows, AnnularGapTest,
                         testing::Values(GapCase{0.05, 386.533, 122.671}, // laminar
                                         GapCase{0.2, 1546.13, 194.474},  // laminar
                                         GapCase{0.5, 3865.33, 409.306},  // transition
                                         GapCase{1.0, 7730.66, 869.042},  // transition
                                         GapCase{2.0, 15461.3, 1637.99}), // turbulent
                         [](const auto& i) {
                             const double Re = i.param.Re;
                             return std::string(Re < 2300    ? "Laminar"
                                                : Re < 10000 ? "Transition"
                                                             : "Turbulent") +
                                    "AtReynolds" + std::to_string(int(Re));
                         });

TEST(AnnularGap, ContinuousAtTheRegimeLimits) {
    const double Pr = 7.48214, d_h = 0.0387, a = 0.063 / 0.1017;
    const double phi = ((1 + a * a) * std::log(a) + 1 - a * a) / ((1 - a) * (1 - a) * std::log(a));
    auto alpha = [&](double Re) {
        return annularGapCoefficient(Re, Pr, d_h, 1.5, a, phi, 0.56, GapWall::Outer);
    };
    EXPECT_NEAR(alpha(2320.0), 225.507, 5e-3);
    EXPECT_NEAR(alpha(2320.0 * (1 + 1e-12)), 225.507, 5e-3);
    EXPECT_NEAR(alpha(10000.0), 1138.954, 5e-3);
    EXPECT_NEAR(alpha(10000.0 * (1 + 1e-12)), 1138.954, 5e-3);
    EXPECT_EQ(annularGapCoefficient(0.0, Pr, d_h, 1.5, a, phi, 0.56, GapWall::Outer), 0.0);
}

TEST(AnnularGap, InnerAndOuterWallWithAntifreeze) {
    // Inner pipe 40 mm, outer pipe 63 x 5.8 mm, 25 % antifreeze.
    struct Case {
        double massFlow, Re, inner, outer, tolerance;
    };
    const Case cases[] = {
        {1.0, 13930, 4198, 4135, 1.0}, {0.3, 4179, 1110, 1089, 1.0}, {0.0, 0.0001, 217.0, 199.7, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.massFlow);
        std::vector<double> lines = test::referenceInputLines();
        lines[22] = 25;
        lines[23] = c.massFlow * 8;
        const ProbeParameters p = computeProbeParameters(inputsFrom(lines), GapVariant::Correlation);
        EXPECT_NEAR(p.Pr, 7.603, 5e-4);
        EXPECT_NEAR(p.Re, c.Re, std::max(1.0, c.Re * 1e-4));
        EXPECT_NEAR(p.alphaRSinnen, c.inner, c.tolerance);
        EXPECT_NEAR(p.alphaRSausen, c.outer, c.tolerance);
    }
}

TEST(BoreholeResistance, FilmWallAndGrout) {
    std::vector<double> lines = test::referenceInputLines();
    lines[7] = 0.063;
    lines[9] = 0.1143;
    lines[10] = 0.0063;
    lines[23] = 0.5 * 8;
    const ProbeParameters p = computeProbeParameters(inputsFrom(lines), GapVariant::Correlation);
    EXPECT_NEAR(p.outer.G1, 73.177, 5e-4);
    EXPECT_NEAR(p.outer.G2, 77.577, 5e-4);
    // Film 0.0076468, outer pipe wall 0.0442600 and grout 0.0216299 m K/W.
    const double film = 1.0 / (Pi * 0.1017 * p.alphaRSausen);
    EXPECT_NEAR(film, 0.0076468, 5e-7);
    EXPECT_NEAR(100.0 / (60 * p.outer.G1) + 100.0 / (60 * p.outer.G2), 0.0442600, 5e-7);
    EXPECT_NEAR(100.0 / (60 * p.grout.G1) + 100.0 / (60 * p.grout.G2), 0.0216299, 5e-7);
    EXPECT_NEAR(p.Rb, 0.0076468 + 0.0442600 + 0.0216299, 1e-6);
}

TEST(ProbeFlow, CutToThePumpLimit) {
    std::vector<double> lines = test::referenceInputLines();
    lines[23] = 4.0;
    EXPECT_NEAR(computeProbeParameters(inputsFrom(lines), GapVariant::Correlation).massFlow, 0.5, 1e-15);
    lines[151] = 1;
    EXPECT_NEAR(computeProbeParameters(inputsFrom(lines), GapVariant::Correlation).massFlow,
                10.0 / 3600.0 * 999.8429805749806, 1e-12);
}

// The simulator that works the borehole resistance out and the program's one
// coaxial calculation (engineering library) describe the same probe alike:
// its Rb, and the effective resistance R* that the simulator's resistances
// give in steady state (its inner-channel film, inner wall and gap films for
// R12; the fluid entering the annulus as the simulator's loop has it).
// With a turbulent annulus they agree within 0.3 %; in the transition the
// simulator's gap correlation blends laminar and turbulent values where the
// calculation takes Gnielinski from Re 2300 on (2.2 % on Rb at Re 2600).
// Below Re 2300 the simulator's gap film is that of developing flow over its
// 1.5 m entrance length, well above the fully developed one, and the two
// part further (Rb 6 % apart at Re 1045).
TEST(BoreholeResistance, SimulatorSteadyStateAgreesWithTheCoaxialCalculation) {
    const struct {
        double fieldFlow; // kg/s over 8 probes
        double tolerance;
    } cases[] = {{1.5, 0.025}, {2.5, 0.01}, {4.0, 0.003}, {8.0, 0.003}, {12.0, 0.003}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fieldFlow);
        std::vector<double> lines = test::referenceInputLines();
        lines[23] = c.fieldFlow;
        const ProbeParameters p = computeProbeParameters(inputsFrom(lines), GapVariant::Correlation);
        cvn::modCalculations::CoaxialBoreSI b;
        b.depth = p.L;
        b.boreholeDiameter = p.d_f;
        b.innerPipeOuter = p.inner.d_a;
        b.innerPipeInner = p.inner.d_i;
        b.outerPipeOuter = p.outer.d_a;
        b.outerPipeInner = p.outer.d_i;
        b.innerPipeConductivity = b.outerPipeConductivity = lines[16];
        b.groutConductivity = lines[19];
        b.massFlow = p.massFlow;
        b.specificHeat = p.brine.c;
        b.viscosity = p.vis0;
        b.fluidConductivity = p.brine.lambda;
        b.inlet = cvn::modCalculations::CoaxialInlet::Annulus;
        const auto standard = cvn::modCalculations::coaxialResistances(b);
        const double r12 = 1.0 / (Pi * p.d_iChannel * p.alphaInnenrohr) + p.L / (60 * p.inner.G1) +
                           p.L / (60 * p.inner.G2) + 1.0 / (Pi * p.d_iKR * p.alphaRSinnen);
        const double rstar =
            cvn::modCalculations::coaxialEffectiveResistance(p.Rb, r12, p.L, p.massFlow * p.brine.c, b.inlet);
        EXPECT_NEAR(p.Rb, standard.borehole, c.tolerance * standard.borehole) << standard.reynoldsAnnulus;
        EXPECT_NEAR(rstar, standard.effective, c.tolerance * standard.effective) << standard.reynoldsAnnulus;
    }
}
