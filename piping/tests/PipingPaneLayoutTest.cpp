// Where the piping window's tree pane puts the tree and the grid pane.
// Expected positions are worked out by hand from the splitter rules: the
// 60-twip splitter, 3000 twips kept for either pane side by side, 400 stacked.
#include "piping/core/PipingPaneLayout.h"

#include "common/tests/CaseNames.h"
#include <gtest/gtest.h>

using namespace cvn::piping;

namespace {

TreePaneInput sideBySide(int wi, double ratio) {
    TreePaneInput in;
    in.innerWidth = wi;
    in.innerHeight = 4935;
    in.outerHeight = 4935;
    in.calculateHeight = 300;
    in.comboHeight = 315;
    in.sideBySide = true;
    in.widthRatio = ratio;
    in.bottom = {3360, -30, 3375, 5295}; // the design place
    return in;
}

} // namespace

struct SplitCase {
    const char* regime;
    int innerWidth;
    double ratio;
    int treeWidth;
    bool gridMoved;
    int gridLeft;
    int gridWidth;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.regime;
}

class SideBySideSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SideBySideSplit, KeepsThreeThousandTwipsForTheGridPaneFirst) {
    const SplitCase& c = GetParam();
    const TreePaneLayout out = resizeTreeViewPane(sideBySide(c.innerWidth, c.ratio));
    EXPECT_EQ(out.tree.width, c.treeWidth) << c.regime;
    // Tree below the Calculate row (300 + 50), 20 twips past the inner bottom.
    EXPECT_EQ(out.tree.top, 350) << c.regime;
    EXPECT_EQ(out.tree.height, 4935 - 300 + 20) << c.regime;
    if (c.gridMoved) {
        EXPECT_EQ(out.bottom.left, c.gridLeft) << c.regime;
        EXPECT_EQ(out.bottom.width, c.gridWidth) << c.regime;
        EXPECT_EQ(out.bottom.top, 0) << c.regime;
    } else {
        EXPECT_EQ(out.bottom, (TwipsRect{3360, -30, 3375, 5295})) << c.regime;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SideBySideSplit,
    ::testing::Values(
        // (8060 - 60) x 0.75 = 6000 > 8000 - 3000: the tree gets 5000, the grid pane 3000 at 5060.
        SplitCase{"wide pane, grid limit", 8060, 0.75, 5000, true, 5060, 3000},
        // (5000 - 60) x 0.75 = 3705 passes the tree's limit, then the grid limit gives 1940.
        SplitCase{"narrow pane, grid limit wins", 5000, 0.75, 1940, true, 2000, 3000},
        // (5000 - 60) x 0.5 = 2470 is raised to 3000; the rest 1940 is under 3000, the grid pane stays.
        SplitCase{"narrow pane, tree limit", 5000, 0.5, 3000, false, 0, 0},
        // (12060 - 60) x 0.5 = 6000: within both limits.
        SplitCase{"free split", 12060, 0.5, 6000, true, 6060, 6000}),
    cvn::test::byRegime);

TEST(StackedSplit, LimitsTheSplitLineAndPlacesTheGridBelow) {
    TreePaneInput in = sideBySide(6720, 0.75);
    in.sideBySide = false;
    in.heightRatio = 0;
    // d = 0 x ... = 0 is raised to 400: tree from 330 to 400 (height 70), grid from 480, 4535 high.
    TreePaneLayout out = resizeTreeViewPane(in);
    EXPECT_EQ(out.tree, (TwipsRect{0, 330, 6720, 70}));
    EXPECT_EQ(out.bottom, (TwipsRect{0, 480, 6720, 4535}));
    // Grid: 4535 - 315 + 30 high, 6720 - 40 wide; the list 30 wider than the grid.
    EXPECT_EQ(out.gridHeight, 4250);
    EXPECT_EQ(out.gridWidth, 6680);
    EXPECT_EQ(out.comboWidth, 6710);

    in.heightRatio = 1; // d = 4935 - 60 + 320 = 5195 is lowered to 4935 - 460 = 4475
    out = resizeTreeViewPane(in);
    EXPECT_EQ(out.tree, (TwipsRect{0, 330, 6720, 4475 - 330}));
    EXPECT_EQ(out.bottom, (TwipsRect{0, 4555, 6720, 460}));
}

TEST(DirectionLayout, SideBySideAndStackedFollowTheirOwnRules) {
    TreePaneInput in = sideBySide(8060, 0.75);
    in.tree = {0, 350, 100, 100};
    TreePaneLayout out = setTreeViewPaneDirection(in);
    // Tree keeps its top, 4935 - 300 - 30 high and 5000 wide; grid pane at 5060, top -30, full outer height.
    EXPECT_EQ(out.tree, (TwipsRect{0, 350, 5000, 4605}));
    EXPECT_EQ(out.bottom, (TwipsRect{5060, -30, 3000, 4935}));
    EXPECT_EQ(out.descriptionHeight, 1200);
    EXPECT_EQ(out.gridWidth, 2960);
    EXPECT_EQ(out.gridHeight, 4935 - 80 - 315 + 30);

    in.sideBySide = false;
    in.heightRatio = 0.25;
    out = setTreeViewPaneDirection(in);
    // 0.25 x (4935 - 60) = 1218.75 -> 1219; grid from 1219 + 60 + 300 + 30 = 1609, 4935 - 1609 high.
    EXPECT_EQ(out.tree, (TwipsRect{0, 350, 8060, 1219}));
    EXPECT_EQ(out.bottom, (TwipsRect{0, 1609, 8060, 3326}));
    EXPECT_EQ(out.descriptionHeight, 800);
}

TEST(DirectionLayout, ATinyPaneGetsTheFallbackSizesNeverNegativeOnes) {
    TreePaneInput in = sideBySide(100, 0.75);
    in.innerHeight = 200;
    in.outerHeight = 200;
    const TreePaneLayout side = setTreeViewPaneDirection(in);
    EXPECT_EQ(side.tree.height, 100); // 200 - 330 is not positive
    EXPECT_GE(side.tree.width, 0);
    EXPECT_EQ(side.bottom.width, 3000);
    EXPECT_GE(side.gridHeight, 0);
    in.sideBySide = false;
    const TreePaneLayout stacked = setTreeViewPaneDirection(in);
    EXPECT_EQ(stacked.bottom.height, 400);
    const TreePaneLayout resized = resizeTreeViewPane(in);
    EXPECT_GE(resized.tree.height, 0);
    EXPECT_GE(resized.gridWidth, 0);
}

TEST(Splitter, DragRatioIsLimitedToTheEdges) {
    EXPECT_DOUBLE_EQ(dragRatio(-50, 6000), 0.0);
    EXPECT_DOUBLE_EQ(dragRatio(1500, 6000), 0.25);
    EXPECT_DOUBLE_EQ(dragRatio(9000, 6000), 1.0);
}

TEST(CalculationRow, ButtonsFollowEachOtherWithSixtyTwipGaps) {
    // Design widths: Calculate 1455, the picture buttons 375 each.
    EXPECT_EQ(buttonRowLefts({1455, 375, 375, 375, 375}), (std::vector<int>{0, 1515, 1950, 2385, 2820}));
    EXPECT_EQ(buttonRowLefts({1455, 375, 375, 375}), (std::vector<int>{0, 1515, 1950, 2385}));
}

// The grid pane keeps the width its names and values need (plus the 40
// twips the grid leaves in its pane), taking it from the tree; a need below
// 3000 twips changes nothing. Worked by hand for an inner width of 12000.
TEST(SideBySideSplit, TheGridPaneKeepsTheWidthItsTextsNeed) {
    struct Case {
        const char* regime;
        int needed;
        int treeWidth;
        int gridWidth;
    };
    const Case cases[] = {
        // (12000 - 60) x 0.75 = 8955 > 12000 - 60 - 3000 = 8940.
        {"no need", 0, 8940, 3000},
        {"a need under the 3000 kept anyway", 2000, 8940, 3000},
        // 12000 - 60 - (5000 + 40) = 6900 for the tree.
        {"names and values need 5000", 5000, 6900, 5040},
        // The grid wins over the tree's 3000: 12000 - 60 - 9540 = 2400.
        {"a need past the tree's share", 9500, 2400, 9540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        TreePaneInput in = sideBySide(12000, 0.75);
        in.gridNeededWidth = c.needed;
        const TreePaneLayout resized = resizeTreeViewPane(in);
        EXPECT_EQ(resized.tree.width, c.treeWidth);
        EXPECT_EQ(resized.bottom.width, c.gridWidth);
        EXPECT_EQ(resized.gridWidth, c.gridWidth - 40);
        const TreePaneLayout turned = setTreeViewPaneDirection(in);
        EXPECT_EQ(turned.tree.width, c.treeWidth);
        EXPECT_EQ(turned.bottom.width, c.gridWidth);
    }
}
