#include "borehole/core/BoreholeResistance.h"
#include "borehole/core/BorePresets.h"
#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/BoreholeInputRules.h"
#include "engineering/core/CoaxialResistance.h"

#include <gtest/gtest.h>

#include <functional>

#include <cmath>

using namespace cvn;

namespace {
UTubeResistanceInputs singleUTube() {
    UTubeResistanceInputs in;
    in.configuration = 0;
    in.pipeOutside = 1.9;
    in.boreholeDiameter = 5.0;
    in.groutConductivity = 0.85;
    in.shape = placementShapeFactor(1);
    in.pipeResistance = 0.075;
    return in;
}
} // namespace

// Single U-tube, Average placement, 5 in bore, 1.9 in pipe, grout 0.85, pipe 0.075:
// x = 2.6315789, S = 9.7121991, Rg = 0.1211333, Rb = 0.1961333.
TEST(BoreholeResistanceTest, SingleUTubeWorkedValue) {
    const auto in = singleUTube();
    EXPECT_NEAR(uTubeBoreholeResistance(in), 0.1961333, 5e-8);
    EXPECT_NEAR(uTubeBoreholeResistance(in) - 0.075, 0.1211333, 5e-8);
    EXPECT_NEAR(0.1961333 * 0.5777892, 0.113, 5e-4); // shown in m K/W
}

// Shape factors of the three placements; any other placement (5 from a file) is Outer Wall.
TEST(BoreholeResistanceTest, PlacementShapeFactors) {
    struct Case {
        int placement;
        double coefficient, exponent;
    };
    for (const Case& c : {Case{0, 20.100377, -0.94467}, Case{1, 17.44268, -0.605154},
                          Case{2, 21.90587, -0.3796}, Case{5, 21.90587, -0.3796}}) {
        EXPECT_EQ(placementShapeFactor(c.placement).coefficient, c.coefficient) << c.placement;
        EXPECT_EQ(placementShapeFactor(c.placement).exponent, c.exponent) << c.placement;
    }
}

// The fit rule (strict) and the formula's validity test (equality accepted).
TEST(BoreholeResistanceTest, FitRuleAndValidity) {
    struct Case {
        int configuration;
        double pipe0, outer1, bore;
        bool fits;
    };
    for (const Case& c : {
             Case{0, 1.9, 4.5, 3.8, true},                                // 3.85 > 3.8
             Case{0, 1.9, 4.5, 3.75, false},                              // 3.80 is not > 3.8
             Case{1, 1.9, 4.5, 5.3, false},                               // 5.35 < 5.374
             Case{1, 1.9, 4.5, 5.33, true},                               // 5.38 > 5.374
             Case{3, 1.9, 4.5, 4.0, false},                               // outer pipe 4.5 > 4.05
             Case{3, 1.9, 4.5, 4.46, true}, Case{7, 1.9, 4.5, 0.1, true}, // an unknown configuration fits
         })
        EXPECT_EQ(pipesFitBorehole(c.configuration, c.pipe0, c.outer1, c.bore), c.fits)
            << c.configuration << " " << c.bore;
    EXPECT_NEAR(uTubeFitDiameter(1, 1.9), 5.374, 5e-4);

    // Double U-tube: a 5.3 in bore gives 0, a 5.4 in bore a value.
    auto in = singleUTube();
    in.configuration = 1;
    in.boreholeDiameter = 5.3;
    EXPECT_EQ(uTubeBoreholeResistance(in), 0.0);
    in.boreholeDiameter = 5.4;
    EXPECT_GT(uTubeBoreholeResistance(in), 0.075);
    // Exactly on the limit: computed here while the fit rule says the pipes do not fit.
    in.boreholeDiameter = uTubeFitDiameter(1, 1.9) - kBoreFitTolerance;
    EXPECT_GT(uTubeBoreholeResistance(in), 0.0);
    EXPECT_FALSE(pipesFitBorehole(1, 1.9, 4.5, in.boreholeDiameter));
}

TEST(BoreholeResistanceTest, NoGeometryGivesZero) {
    for (int which = 0; which < 3; ++which) {
        auto in = singleUTube();
        if (which == 0) in.pipeOutside = 0;
        if (which == 1) in.boreholeDiameter = 0;
        if (which == 2) in.groutConductivity = 0;
        EXPECT_EQ(uTubeBoreholeResistance(in), 0.0) << which;
    }
}

// 1000 mm pile with a 130 mm wall: Ai / Ap = 0.74^2 = 0.5476, so
// k = 0.4524 x 1.1555784 + 0.5476 x 0.85 = 0.9882437.
TEST(BoreholeResistanceTest, PileWeightedConductivity) {
    EXPECT_NEAR(pileWeightedConductivity(39.37007874, 5.1181102362, 1.1555784, 0.85), 0.9882437, 5e-8);
    // A pile without a cross-section leaves the grout conductivity.
    EXPECT_EQ(pileWeightedConductivity(0, 1, 1.1555784, 0.85), 0.85);

    auto in = singleUTube();
    in.energyPile = true;
    in.pileExternalDiameter = 39.37007874;
    in.pileWallThickness = 5.1181102362;
    in.cementConductivity = 1.1555784;
    in.boreholeDiameter = 39.37007874;
    // x = 39.37007874 / 1.9; S by the same shape factor; k the pile-weighted value.
    const double x = 39.37007874 / 1.9;
    const double s = 17.44268 * std::pow(x, -0.605154);
    EXPECT_NEAR(uTubeBoreholeResistance(in), 1.0 / (0.9882437 * s) + 0.075, 1e-7);
}

TEST(BoreholeResistanceTest, DesignRoutineByConfiguration) {
    BoreholeDesign d;
    d.configuration = 0;
    d.borePipeDiameter = {{{1.9, 1.55}, {4.5, 3.67}}};
    d.boreholeDiameter = 5.0;
    d.groutConductivity = 0.85;
    d.pipePlacement = 1;
    d.pipeResistance = {0.075, 0.075};
    d.boreholeResistance = 0.5;

    auto r = calculateBoreholeResistance(d, true); // a file being opened keeps its value
    EXPECT_EQ(r.source, ResistanceSource::KeptWhileOpening);
    EXPECT_EQ(d.boreholeResistance, 0.5);

    r = calculateBoreholeResistance(d, false);
    EXPECT_TRUE(r.status.ok());
    EXPECT_NEAR(d.boreholeResistance, 0.1961333, 5e-8);

    d.groutConductivity = 0; // refused: not calculated, with a failed status
    r = calculateBoreholeResistance(d, false);
    EXPECT_FALSE(r.status.ok());
    EXPECT_FALSE(resistanceCalculated(d.boreholeResistance)) << d.boreholeResistance;

    // A ready-made coaxial probe keeps the preset value.
    d.configuration = 3;
    d.coaxialSourceMode = 1;
    d.boreholeResistance = kCoaxialPresetResistance;
    r = calculateBoreholeResistance(d, false);
    EXPECT_EQ(r.source, ResistanceSource::Preset);
    EXPECT_NEAR(d.boreholeResistance, 0.0865368, 5e-8);
}

// Each way a U-tube bore leaves no resistance leaves none held: never a 0
// (or the value before) that the boxes, the file and a run would take for
// one. The sound bore gives 0.1961333 (above); each case spoils one input.
TEST(BoreholeResistanceTest, AUTubeBoreThatGivesNoResistanceHoldsNone) {
    const struct {
        const char* what;
        std::function<void(BoreholeDesign&)> spoil;
    } cases[] = {
        {"grout conductivity below its rule", [](BoreholeDesign& d) { d.groutConductivity = 0.05; }},
        {"a pipe known by its outer diameter only", [](BoreholeDesign& d) { d.borePipeDiameter[0][1] = 0; }},
        {"no outer pipe diameter", [](BoreholeDesign& d) { d.borePipeDiameter[0][0] = 0; }},
        // Two 1.9 in pipes need 3.8 in.
        {"pipes that do not fit the bore", [](BoreholeDesign& d) { d.boreholeDiameter = 3.0; }},
        // 1000 of the pipe and the grout's 0.12 leave the bore's rule (at most 1000).
        {"a bore resistance beyond its rule", [](BoreholeDesign& d) { d.pipeResistance[0] = 1000; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoreholeDesign d;
        d.configuration = 0;
        d.borePipeDiameter = {{{1.9, 1.55}, {4.5, 3.67}}};
        d.boreholeDiameter = 5.0;
        d.groutConductivity = 0.85;
        d.pipePlacement = 1;
        d.pipeResistance = {0.075, 0.075};
        d.boreholeResistance = 0.5;
        c.spoil(d);
        const ResistanceResult r = calculateBoreholeResistance(d, false);
        EXPECT_FALSE(r.status.ok());
        EXPECT_FALSE(r.status.message().isEmpty());
        EXPECT_FALSE(resistanceCalculated(d.boreholeResistance)) << d.boreholeResistance;
    }
}

TEST(BoreholeResistanceTest, CoaxialWithoutFluidDataKeepsValues) {
    BoreholeDesign d;
    d.configuration = 3;
    d.coaxialSourceMode = 0;
    d.fluidDataFound = false;
    d.boreholeResistance = 0.3;
    d.pipeResistance = {0.1, 0.2};
    const auto r = calculateBoreholeResistance(d, false);
    EXPECT_FALSE(r.status.ok());
    EXPECT_EQ(d.boreholeResistance, 0.3);
    EXPECT_EQ(d.pipeResistance[1], 0.2);
}

TEST(BorePresetsTest, SourcePresetsAndPiles) {
    const auto q = coaxialSourcePreset(2);
    // QUENDRA: outer pipe 5.51181 in in an 8 in bore leaves a 1.244095 in gap (31.6 mm).
    EXPECT_NEAR((q.boreholeDiameter - q.pipeDiameter[1][0]) / 2, 1.244095, 1e-9);
    EXPECT_NEAR((q.boreholeDiameter - q.pipeDiameter[1][0]) / 2 * 25.4, 31.6, 0.05);
    const auto us = coaxialSourcePreset(1);
    EXPECT_NEAR((us.boreholeDiameter - us.pipeDiameter[1][0]) / 2, 1.2185, 1e-9);
    const auto manual = coaxialSourcePreset(0);
    EXPECT_NEAR((manual.boreholeDiameter - manual.pipeDiameter[1][0]) / 2, 0.25, 1e-12);
    EXPECT_EQ(manual.pipeSize[0], 6);
    EXPECT_EQ(manual.pipeSize[1], 11);
    // 600 mm | 90 mm pile: 23.622 in and 3.5433 in.
    EXPECT_NEAR(pileMmToInches(cataloguePile(6).externalDiameter), 23.622, 5e-4);
    EXPECT_NEAR(pileMmToInches(cataloguePile(6).wallThickness), 3.5433, 5e-5);
    EXPECT_NEAR(pileMmToInches(cataloguePile(8).externalDiameter), 39.37007874, 1e-8);
}

// A coaxial bore of the "Manual" source, as a design file leaves it (nothing
// worked out): 1.9 | 1.55 in and 4.5 | 3.67 in pipes in a 5 in bore, water
// at 32 F, 3 gpm.
static BoreholeDesign manualCoaxialBore() {
    BoreholeDesign d;
    d.configuration = 3;
    d.coaxialSourceMode = 0;
    d.fluidDataFound = true;
    d.borePipeDiameter = {{{1.9, 1.55}, {4.5, 3.67}}};
    d.pipeType = {1, 1};
    d.boreholeDiameter = 5.0;
    d.fixedBoreLength = 300;
    d.designTemp = 32;
    d.specificHeat = 1.0;
    d.fluidDensity = 62.4;
    d.viscosity = 3.73849e-05;
    d.groutConductivity = 0.85;
    d.boreFlowRate = 3.0;
    return d;
}

// The coaxial "Manual" branch goes through the engineering library's coaxial
// routine with the window's values, and takes every value it writes.
TEST(BoreholeResistanceTest, CoaxialManualUsesTheLibrary) {
    BoreholeDesign d = manualCoaxialBore();
    d.gapWidth = 0.25;

    std::array<double, 2> k{}, re{}, partial{};
    const double expected = modCalculations::CalculateCoaxialBoreholeResistance(
        300, 0.25, {1, 1}, d.borePipeDiameter, 32, 1.0, 62.4, 3.73849e-05, k, re, 0.85, partial, 3.0);
    const auto r =
        calculateBoreholeResistance(d, true); // a coaxial probe is computed even while opening a file
    ASSERT_TRUE(r.status.ok()) << r.status.detail.toStdString();
    EXPECT_EQ(r.source, ResistanceSource::Coaxial);
    EXPECT_GT(expected, 0.0);
    EXPECT_DOUBLE_EQ(d.boreholeResistance, expected);
    EXPECT_DOUBLE_EQ(d.reynoldsNumber[0], re[0]);
    EXPECT_DOUBLE_EQ(d.pipeResistance[1], partial[1]);
    EXPECT_EQ(d.pipeWallConductivity[0], 0.225);

    // A zero inside diameter gives no result: every value stays as it was.
    const double before = d.boreholeResistance;
    const auto reBefore = d.reynoldsNumber;
    d.borePipeDiameter[0][1] = 0;
    const auto failed = calculateBoreholeResistance(d, false);
    EXPECT_FALSE(failed.status.ok());
    EXPECT_EQ(d.boreholeResistance, before);
    EXPECT_EQ(d.reynoldsNumber, reBefore);
}

// A coaxial bore's resistance is held to the rule the design file reads it
// by: pipes so thin, and a flow through each bore so small, that the
// library's resistance passes 1000 h·ft·°F/Btu (43 211 at 1e-5 gpm) are
// refused, naming the resistance and the flow, and leave the design's
// values as they were; pipes it takes give the library's value.
TEST(BoreholeResistanceTest, ACoaxialResistanceBeyondTheFilesRuleIsRefused) {
    const struct {
        const char* what;
        modCalculations::PipePairDiameters diameters;
        double flow;
        bool beyond; // the library's resistance past 1000
    } cases[] = {
        {"the manual bore", {{{1.9, 1.55}, {4.5, 3.67}}}, 3.0, false},
        {"thin pipes, a thousandth of a gpm", {{{0.00837, 0.000571}, {4.5, 0.632}}}, 1e-3, false},
        // 1 gpm shared by thousands of bores.
        {"thin pipes, 1e-5 gpm", {{{0.00837, 0.000571}, {4.5, 0.632}}}, 1e-5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoreholeDesign d = manualCoaxialBore();
        d.borePipeDiameter = c.diameters;
        d.boreFlowRate = c.flow;
        d.gapWidth = 0.25;
        d.boreholeResistance = 0.2;
        std::array<double, 2> k{}, re{}, partial{};
        const double library = modCalculations::CalculateCoaxialBoreholeResistance(
            300, d.gapWidth, {1, 1}, c.diameters, 32, 1.0, 62.4, 3.73849e-05, k, re, 0.85, partial, c.flow);
        ASSERT_EQ(library > 1000, c.beyond) << library;
        const auto r = calculateBoreholeResistance(d, false);
        if (!c.beyond) {
            ASSERT_TRUE(r.status.ok()) << r.status.detail.toStdString();
            EXPECT_DOUBLE_EQ(d.boreholeResistance, library);
        } else {
            EXPECT_FALSE(r.status.ok());
            EXPECT_EQ(r.status.failure, CalcFailure::InputRefused);
            EXPECT_TRUE(r.status.detail.contains(boreholeRule(BhInput::BoreholeResistance).name))
                << r.status.detail.toStdString();
            EXPECT_TRUE(r.status.detail.contains(boreholeRule(BhInput::BoreFlowRate).name));
            EXPECT_EQ(d.boreholeResistance, 0.2);
        }
    }
}

// What the bore page shows worked out from the inputs, kept in no file: the
// gap between wall and outer pipe, and the coaxial bore's Reynolds number
// (the start value for any bore whose flow is not worked out).
TEST(BoreholeResistanceTest, ShownBoreValuesAreWorkedOutFromTheInputs) {
    struct Case {
        const char* what;
        int configuration, sourceMode;
        bool fluidKnown;
        double boreDiameter, outerPipe; // in
        double gap;                     // in, (bore - outer pipe) / 2 by hand
        bool reynoldsWorkedOut;
    };
    const Case cases[] = {
        {"single U-tube", 0, 0, true, 5.0, 4.5, 0.25, false},
        {"coaxial, manual", 3, 0, true, 5.0, 4.5, 0.25, true},
        {"coaxial, wider bore", 3, 0, true, 6.0, 4.5, 0.75, true},
        {"coaxial, a preset", 3, 1, true, 5.0, 4.5, 0.25, false},
        {"coaxial, fluid unknown", 3, 0, false, 5.0, 4.5, 0.25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoreholeDesign d = manualCoaxialBore();
        d.configuration = c.configuration;
        d.coaxialSourceMode = c.sourceMode;
        d.fluidDataFound = c.fluidKnown;
        d.borePipeDiameter[1][0] = c.outerPipe;
        d.boreholeDiameter = c.boreDiameter;
        workOutShownBoreValues(d);
        EXPECT_DOUBLE_EQ(d.gapWidth, c.gap);
        if (c.reynoldsWorkedOut) {
            // What the coaxial routine gives with the same bore.
            std::array<double, 2> k{}, re{}, partial{};
            modCalculations::CalculateCoaxialBoreholeResistance(300, c.gap, {1, 1}, d.borePipeDiameter, 32,
                                                                1.0, 62.4, 3.73849e-05, k, re, 0.85, partial,
                                                                3.0);
            EXPECT_GT(re[0], 0.0);
            EXPECT_DOUBLE_EQ(d.reynoldsNumber[0], re[0]);
        } else {
            EXPECT_EQ(d.reynoldsNumber[0], 10000.0);
        }
    }
}
