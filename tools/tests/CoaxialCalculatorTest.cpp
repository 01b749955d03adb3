#include "tools/core/CoaxialCalculator.h"

#include "common/core/Resources.h"

#include <gtest/gtest.h>

using namespace cvn::tools;

namespace {
// The reasons are texts of the language library.
bool englishTexts() {
    static const bool loaded = cvn::loadResourceLibrary(1033) == 1033;
    return loaded;
}
} // namespace

// The starting bore: 2 in. SDR11 (2.375 / 1.943 in) inside 4 in. SDR11
// (4.5 / 3.682 in) in a 6 in bore 300 ft deep, grout 1 Btu/(h ft F), water at
// 32 F (62.4 lb/ft3, 1.0 Btu/(lb F), 3.73849E-05 lbf s/ft2), 2.5 gpm.
TEST(CoaxialCalculator, DefaultBoreMatchesAHandCalculation) {
    CoaxialBore b = defaultCoaxialBore();
    EXPECT_NEAR(b.pipeDiameters[0][0], 2.375, 1e-6);
    EXPECT_NEAR(b.pipeDiameters[0][1], 1.943, 1e-6);
    EXPECT_NEAR(b.pipeDiameters[1][0], 4.5, 1e-6);
    EXPECT_NEAR(b.pipeDiameters[1][1], 3.682, 1e-6);
    EXPECT_EQ(b.pipeThermalConductivity[0], 0.225);
    const CoaxialResult r = calculateCoaxialResistance(b);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_DOUBLE_EQ(b.gapWidth, 0.75);
    // Velocity 2.5 x 0.4085 / 1.943^2 = 0.27051 ft/s; Re = rho v d / mu in SI:
    // 999.55 kg/m3 x 0.082452 m/s x 0.049352 m / 0.00179003 Pa s = 2272.3,
    // and 2272.3 x 1.943 / 3.682 = 1199.1 for the outer pipe's bore.
    EXPECT_NEAR(r.reynolds[0], 2272.3, 0.1);
    EXPECT_NEAR(r.reynolds[1], 1199.1, 0.1);
    // Worked through separately (laminar inner film, Pr = 13.35 at 0 C,
    // annulus Nusselt fits at K = 0.5275): R12 = 0.5281 and Rb = 0.2901, and
    // the effective resistance Rb/2 (1 + H^2 / (3 (m c)^2 Z Rb/2)) = 0.2144 h ft F/Btu.
    EXPECT_NEAR(r.pipeThermalResistance[0], 0.5281, 5e-4);
    EXPECT_NEAR(r.pipeThermalResistance[1], 0.2901, 5e-4);
    EXPECT_NEAR(r.boreholeThermalResistance, 0.2144, 5e-4);
}

TEST(CoaxialCalculator, TheCalculationTakesTheConductivityOfEachPipeType) {
    CoaxialBore b = defaultCoaxialBore();
    b.pipeTypeIndex[1] = 6; // COPPER
    b.pipeThermalConductivity = {5, 5};
    ASSERT_TRUE(calculateCoaxialResistance(b).ok);
    EXPECT_EQ(b.pipeThermalConductivity[0], 0.225);
    EXPECT_EQ(b.pipeThermalConductivity[1], 220.0);
}

TEST(CoaxialCalculator, InputsWithoutAResistanceGiveNoResult) {
    ASSERT_TRUE(englishTexts());
    struct Case {
        const char* name;
        void (*change)(CoaxialBore&);
    };
    const Case cases[] = {
        {"no-data viscosity", [](CoaxialBore& b) { b.viscosity = -99; }},
        {"zero flow", [](CoaxialBore& b) { b.singleBoreFlowRate = 0; }},
        {"zero inner diameter", [](CoaxialBore& b) { b.pipeDiameters[0][1] = 0; }},
        {"pipe missing from the catalogue",
         [](CoaxialBore& b) {
             b.pipeDiameters[1] = {-1, -1};
         }},
        {"zero bore", [](CoaxialBore& b) { b.boreholeDiameter = 0; }},
        {"zero depth", [](CoaxialBore& b) { b.singleBoreholeDepth = 0; }},
        {"zero density", [](CoaxialBore& b) { b.fluidDensity = 0; }},
        {"inner pipe wider than the outer", [](CoaxialBore& b) { b.pipeDiameters[0][0] = 4.0; }},
    };
    for (const Case& c : cases) {
        CoaxialBore b = defaultCoaxialBore();
        c.change(b);
        const CoaxialResult r = calculateCoaxialResistance(b);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.reason.isEmpty()) << c.name;
        EXPECT_EQ(r.boreholeThermalResistance, 0.0) << c.name;
    }
}

// The 4 in. SDR11 outer pipe is 4.5 in. across: a narrower bore has no room
// for it and gives no resistance; a bore just as wide leaves no grout ring.
TEST(CoaxialCalculator, ABoreNarrowerThanTheOuterPipeIsRefused) {
    ASSERT_TRUE(englishTexts());
    const struct {
        double bore;
        bool ok;
        double gap;
    } cases[] = {{4.0, false, -0.25}, {4.499, false, -0.0005}, {4.5, true, 0.0}, {6.0, true, 0.75}};
    for (const auto& c : cases) {
        CoaxialBore b = defaultCoaxialBore();
        ASSERT_DOUBLE_EQ(b.pipeDiameters[1][0], 4.5);
        b.boreholeDiameter = c.bore;
        const CoaxialResult r = calculateCoaxialResistance(b);
        EXPECT_EQ(r.ok, c.ok) << c.bore << ": " << r.reason.toStdString();
        EXPECT_NEAR(b.gapWidth, c.gap, 1e-12) << c.bore;
        if (!c.ok) {
            EXPECT_EQ(r.reason, QStringLiteral("The borehole must be wider than the outer pipe.")) << c.bore;
            EXPECT_EQ(r.boreholeThermalResistance, 0.0) << c.bore;
        }
    }
}
