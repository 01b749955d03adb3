#include "horizontal/core/TrenchLengths.h"

#include "common/core/Resources.h"

#include "HorizontalFixture.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::standardDesign;

TEST(TrenchLengths, PipeLengthPerArrangementAndMode) {
    struct Case {
        const char* what;
        int type;
        bool fixed, slab;
        int trenches, pipes, lines;
        double fieldLength;
        ModeValues required, expected;
    } cases[] = {
        {"design mode, two columns", TwoColumns, false, false, 4, 2, 0, 0, {840, 600}, {840, 600}},
        {"fixed field, three columns", ThreeColumns, true, false, 4, 3, 0, 100, {840, 600}, {1200, 1200}},
        {"fixed field, energy slab", OneColumn, true, true, 4, 1, 6, 50, {840, 600}, {300, 300}},
        {"fixed field, one column", OneColumn, true, false, 5, 2, 0, 100, {0, 0}, {1000, 1000}},
        {"slinky that did not converge", SlinkyAtDepth, false, false, 4, 1, 0, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        HorizontalDesign d = standardDesign();
        d.configurationType = c.type;
        d.fixedLengthModeOn = c.fixed;
        d.energySlabModeOn = c.slab;
        d.trenchNumber = c.trenches;
        d.pipeNumber = c.pipes;
        d.energySlabPipeLines = c.lines;
        d.fixedAreaDimensions[1] = c.fieldLength;
        d.requiredLength = c.required;
        CalculateTrenchAndPipeLengths(d);
        EXPECT_DOUBLE_EQ(d.totalPipeLengthPerMode[0], c.expected[0]) << c.what;
        EXPECT_DOUBLE_EQ(d.totalPipeLengthPerMode[1], c.expected[1]) << c.what;
    }
}

TEST(TrenchLengths, SlinkyCoilAlongATrench) {
    // 18 in pitch, 36 in loops, 103 ft of trench: n = (103 - 3) / 1.5 loops.
    const double n = 100 / 1.5;
    const double expected = n * 3.14159265 * 3 + 2 * 1.5 * n + 3.14159265 * 1.5 + 3;
    EXPECT_NEAR(SlinkyCoilLength(103, 18, 36), expected, 1e-9);
    EXPECT_NEAR(SlinkyCoilLength(103, 18, 36), 836.03, 0.01);
    EXPECT_EQ(SlinkyCoilLength(0, 18, 36), 0);
    EXPECT_EQ(SlinkyCoilLength(103, 0, 36), 0); // no pitch: no loops to lay

    HorizontalDesign d = standardDesign();
    d.configurationType = SlinkyBelowDepth;
    d.slinkyDimension = {18, 36};
    d.requiredLength = {103, 50};
    CalculateTrenchAndPipeLengths(d);
    EXPECT_NEAR(d.totalPipeLengthPerMode[0], expected, 1e-9);
}

TEST(TrenchLengths, LayoutGetters) {
    HorizontalDesign d = standardDesign();
    d.requiredLength = {500, 500};
    d.peakLoad = {60, 45};
    d.systemFlow = {12, 15};
    d.pipeNumber = 4;
    EXPECT_EQ(GetLongestIndex(d), 0); // a tie gives cooling
    EXPECT_EQ(GetTotalPipeLength(d), 500);
    EXPECT_EQ(GetMaxLoads(d), 45); // ... but the heating peak
    EXPECT_EQ(GetSystemFlowRate(d), 15);
    EXPECT_EQ(GetTrenchSeparation(d), 20);
    d.requiredLength = {2000, 900};
    EXPECT_EQ(GetTotalInstallationLength(d), 500);
    EXPECT_EQ(GetMaxLoads(d), 60);
    d.pipeNumber = 0;
    EXPECT_EQ(GetTotalInstallationLength(d), 0);
}

// A new slab starts with the layout its boxes would work out: leaving any
// trench box unchanged then changes no count the window shows.
TEST(TrenchLengths, ANewSlabStartsWithTheLayoutItsBoxesGive) {
    struct Case {
        const char* what;
        bool fixed;
        double spacing, fieldWidth;
        int trenches;
        double width;
        int lines;
    } cases[] = {
        {"the new slab: six trenches of 20 ft, six lines 20 ft apart", false, 20, 120, 6, 120, 6},
        {"lines half the trench separation apart", false, 10, 120, 6, 120, 12},
        {"a fixed field holds its width: 300 ft / 20 ft", true, 20, 300, 15, 300, 15},
    };
    for (const Case& c : cases) {
        HorizontalDesign d;
        InitializeDesign(d, QStringLiteral("/docs"));
        d.energySlabModeOn = true;
        applyEnergySlabLayout(d);
        d.fixedLengthModeOn = c.fixed;
        d.energySlabPipeSpacing = c.spacing;
        d.fixedAreaDimensions[0] = c.fieldWidth;
        startNewEnergySlabLayout(d);
        EXPECT_EQ(d.trenchNumber, c.trenches) << c.what;
        EXPECT_DOUBLE_EQ(d.fixedAreaDimensions[0], c.width) << c.what;
        EXPECT_EQ(d.energySlabPipeLines, c.lines) << c.what;
        HorizontalDesign left = d;
        if (c.fixed)
            CalculateTrenchNumberFromAreaAndSeparation(left);
        else
            CalculateWidthFromTrenchNumberAndSeparation(left);
        left.energySlabPipeLines = slabPipeLinesOf(left);
        EXPECT_EQ(left.trenchNumber, d.trenchNumber) << c.what;
        EXPECT_DOUBLE_EQ(left.fixedAreaDimensions[0], d.fixedAreaDimensions[0]) << c.what;
        EXPECT_EQ(left.energySlabPipeLines, d.energySlabPipeLines) << c.what;
    }
}

// An entry (or a choice) that breaks a rule of the layout over two inputs
// is refused, naming the rule's values, the input typed and the other input;
// none moves. By hand: a trench 987.78 in (82.315 ft) wide with 12 in of
// horizontal pipe separation needs trenches 83.315 ft apart; twenty pipes in
// one column 12 in apart need (20 - 1) x 1 = 19 ft of depth; two columns
// with the Offset need 1.5 x 12 = 18 in of width; layers of 2 and 1 ft need
// a slab 3 ft deep.
TEST(TrenchLengths, AnEntryThatBreaksALayoutRuleIsRefusedNamingBoth) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    HorizontalDesign d = standardDesign();
    d.trenchNumber = 1;
    d.trenchDimension = {20, 6, 8};
    d.pipeSeparation = {12, 12};
    HorizontalDesign wide = d;
    wide.trenchDimension[2] = 987.78;
    EXPECT_EQ(
        layoutEntryRefusal(wide, HzInput::TrenchWidth, 987.78),
        QStringLiteral("Trenches 987.8 in wide must lie at least 83.3 ft apart to keep the horizontal pipe "
                       "separation of 12.0 in between them; they are 20.0 ft apart. Trench width was not "
                       "set to 987.78 in, as Trench separation is 20 ft."));
    HorizontalDesign apart = wide;
    apart.trenchDimension[0] = 83.4;
    EXPECT_FALSE(layoutEntryRefusal(apart, HzInput::TrenchWidth, 987.78));

    HorizontalDesign deep = standardDesign();
    deep.configurationType = OneColumn;
    deep.trenchDimension[1] = 6;
    deep.pipeSeparation[0] = 12;
    deep.pipeNumber = 20;
    EXPECT_EQ(
        layoutEntryRefusal(deep, HzInput::PipesPerTrench, 20),
        QStringLiteral("The trench must be at least 19.0 ft deep to hold its layers of pipe; it is 6.0 ft. "
                       "Pipes per trench was not set to 20, as Trench depth is 6 ft."));
    deep.trenchDimension[1] = 19;
    EXPECT_FALSE(layoutEntryRefusal(deep, HzInput::TrenchDepth, 19));

    HorizontalDesign two = standardDesign();
    two.configurationType = TwoColumns;
    two.pipeNumber = 2;
    two.pipeSeparation[1] = 12;
    two.trenchDimension[2] = 15;
    HorizontalDesign offset = two;
    offset.offsetOn = 1;
    EXPECT_EQ(layoutChoiceRefusal(two, offset, QStringLiteral("Offset")),
              QStringLiteral("The trench must be at least 18.0 in wide to hold its pipes side by side; it is "
                             "15.0 in. Offset was not chosen, as Trench width is 15 in."));
    offset.trenchDimension[2] = 18;
    EXPECT_FALSE(layoutChoiceRefusal(two, offset, QStringLiteral("Offset")));

    HorizontalDesign slab = standardDesign();
    slab.energySlabModeOn = true;
    slab.energySlabThickness = {2, 1};
    slab.energySlabDepth = 2;
    EXPECT_EQ(
        layoutEntryRefusal(slab, HzInput::SlabDepth, 2),
        QStringLiteral("The slab's two layers, 3.0 ft thick together, must fit within its depth of 2.0 ft. "
                       "Energy slab depth was not set to 2 ft, as Layer thickness is 2 ft + 1 ft."));
}
