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
    // m = 2.5 gpm / 15.8503 x 999.55 kg/m3 / 1000 = 0.157655 kg/s, mu = 0.00179000 Pa s;
    // Re = 4 m / (pi d mu): 2272.3 in the 0.049352 m pipe bore, and 728.9 in the
    // annulus (d_oi + d_io = 0.093523 + 0.060325 m; hydraulic diameter d_oi - d_io).
    EXPECT_NEAR(r.reynolds[0], 2272.3, 0.1);
    EXPECT_NEAR(r.reynolds[1], 728.9, 0.1);
    // Worked separately, in m K/W (k_f = 0.561 at 0 C, Pr = 13.359):
    // pipe laminar (Hausen, Gz = Re Pr d / H = 16.383): Nu = 4.530, film 1 / (pi k_f Nu) = 0.125255;
    // pipe wall ln(2.375 / 1.943) / (2 pi 0.38941) = 0.082053; annulus laminar at ratio 0.64503:
    // Nu 5.558 at the inner pipe, film d_h / (pi d_io k_f Nu) = 0.056179, so R12 = 0.263487
    // -> 0.4560 h ft F/Btu. Rb = annulus film 0.043466 (Nu 4.634) + outer wall 0.081994 +
    // grout ln(6 / 4.5) / (2 pi 1.73073) 0.026455 = 0.151915 -> 0.2629 h ft F/Btu.
    // R* from the two channel equations integrated down and up the bore (m c = 660.07 W/K,
    // H = 91.44 m): 0.185223 -> 0.3206 h ft F/Btu, above Rb; the first-order coaxial form
    // Rb + H^2 / (3 (m c)^2 R12) = 0.176193 -> 0.3049 lies below it at this low flow.
    EXPECT_NEAR(r.pipeThermalResistance[0], 0.4560, 5e-4);
    EXPECT_NEAR(r.pipeThermalResistance[1], 0.2629, 5e-4);
    EXPECT_NEAR(r.boreholeThermalResistance, 0.3206, 5e-4);
    EXPECT_GT(r.boreholeThermalResistance, r.pipeThermalResistance[1]);
}

// A chosen pipe type puts in its wall conductivity; one typed over it is
// what the calculation takes, and stays.
TEST(CoaxialCalculator, TheCalculationTakesTheConductivityOfEachPipeType) {
    CoaxialBore b = defaultCoaxialBore();
    b.pipeTypeIndex[1] = 6; // COPPER
    takePipeTypeConductivity(b, 1);
    EXPECT_EQ(b.pipeThermalConductivity[0], 0.225);
    EXPECT_EQ(b.pipeThermalConductivity[1], 220.0);
}

// The default bore with both walls typed at 0.45 Btu/(h ft F) (0.77882
// W/(m K)), twice the SDR11 value: each wall's resistance halves.
// Worked from the hand calculation above, in m K/W: inner wall
// ln(2.375 / 1.943) / (2 pi 0.77882) = 0.041027, so R12 = 0.263487 - 0.041027
// = 0.222460 -> 0.3850 h ft F/Btu; outer wall ln(4.5 / 3.682) / (2 pi 0.77882)
// = 0.040997, so Rb = 0.043466 + 0.040997 + 0.026455 = 0.110918 -> 0.1920.
TEST(CoaxialCalculator, AWallConductivityTypedOverThePipeTypesIsTheOneTaken) {
    CoaxialBore b = defaultCoaxialBore();
    b.pipeThermalConductivity = {0.45, 0.45};
    const CoaxialResult r = calculateCoaxialResistance(b);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(b.pipeThermalConductivity[0], 0.45);
    EXPECT_EQ(b.pipeThermalConductivity[1], 0.45);
    EXPECT_NEAR(r.pipeThermalResistance[0], 0.3850, 5e-4);
    EXPECT_NEAR(r.pipeThermalResistance[1], 0.1920, 5e-4);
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
