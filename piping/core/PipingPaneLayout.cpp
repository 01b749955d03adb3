/*
 * Computes the rectangles of the tree, grid pane and combo as plain arithmetic, with no window
 * calls and no state kept between calls. Both layout functions start from the current rectangles,
 * limit or scale the split by the user's ratio, overwrite the rectangles that have room and then
 * let fitGrid derive the grid and combo sizes from the resulting bottom pane. They use different
 * margins and fallbacks, so one cannot stand in for the other.
 */
#include "piping/core/PipingPaneLayout.h"

#include <algorithm>
#include <cmath>

namespace cvn::piping {

namespace {

// Sizes below which neither pane is squeezed by the splitter.
constexpr int kMinSideBySidePane = 3000;
constexpr int kMinStackedPane = 400;
constexpr int kSplitter = 60;

int whole(double twips) {
    return static_cast<int>(std::nearbyint(twips));
}

// Side by side, the grid pane keeps at least the width its names and values
// need (with the 40 twips the grid leaves inside its pane).
int gridPaneMinimum(const TreePaneInput& in) {
    return std::max(kMinSideBySidePane, in.gridNeededWidth > 0 ? in.gridNeededWidth + 40 : 0);
}

// Must run after out.tree and out.bottom are final, since it sizes from them. With direction set,
// a pane 40 twips wide or less falls back to a 3000 wide grid and the height loses a further 80
// twips; otherwise both sizes stop at 0.
void fitGrid(TreePaneLayout& out, const TreePaneInput& in, bool direction) {
    if (direction) {
        out.gridWidth = out.bottom.width - 40 > 0 ? out.bottom.width - 40 : 3000;
        const int h = out.bottom.height - 80 - in.comboHeight + 30;
        out.gridHeight = h >= 0 ? h : 0;
    } else {
        out.gridHeight = std::max(0, out.bottom.height - in.comboHeight + 30);
        out.gridWidth = std::max(0, out.bottom.width - 40);
    }
    out.comboWidth = out.gridWidth + 30;
    out.calculateRowWidth = out.tree.width;
}

} // namespace

TreePaneLayout resizeTreeViewPane(const TreePaneInput& in) {
    TreePaneLayout out;
    out.tree = in.tree;
    out.bottom = in.bottom;
    const int wi = in.innerWidth;
    const int hi = in.innerHeight;
    const int ch = in.calculateHeight;
    if (in.sideBySide) {
        // With wi 12000, ratio 0.75 and gridNeededWidth 4000, f starts at 8955; the grid needs
        // 4040, so f drops to 7900 and the grid pane gets exactly 4040.
        double f = (wi - kSplitter) * in.widthRatio;
        // The grid pane's limit is tested second and so wins over the tree's.
        const int gridMin = gridPaneMinimum(in);
        if (f < kMinSideBySidePane)
            f = kMinSideBySidePane;
        else if (f > wi - kSplitter - gridMin)
            f = wi - kSplitter - gridMin;
        const int fw = whole(f);
        if (hi - ch + 20 > 0) out.tree = {0, ch + 50, std::max(0, fw), hi - ch + 20};
        const int g = wi - kSplitter - fw;
        // A window too narrow for the grid keeps the old rectangle: wi 3500 at ratio 0.75 raises f
        // to 3000 and leaves g at 440, so out.bottom stays as it was passed in.
        if (g >= kMinSideBySidePane) out.bottom = {fw + kSplitter, 0, g, hi};
    } else {
        double d = in.heightRatio * (hi - kSplitter + ch + 20);
        if (d < kMinStackedPane)
            d = kMinStackedPane;
        else if (d > hi - kSplitter - kMinStackedPane)
            d = hi - kSplitter - kMinStackedPane;
        const int dw = whole(d);
        out.tree = {0, ch + 30, std::max(0, wi), std::max(0, dw - ch - 30)};
        if (hi - dw >= kMinStackedPane) out.bottom = {0, dw + 80, wi, hi - dw};
    }
    fitGrid(out, in, false);
    return out;
}

TreePaneLayout setTreeViewPaneDirection(const TreePaneInput& in) {
    TreePaneLayout out;
    out.tree = in.tree;
    out.bottom = in.bottom;
    const int wi = in.innerWidth;
    const int hi = in.innerHeight;
    const int ch = in.calculateHeight;
    if (in.sideBySide) {
        out.tree.height = hi - ch - 30 > 0 ? hi - ch - 30 : 100;
        int h = whole((wi - kSplitter) * in.widthRatio);
        const int gridMin = gridPaneMinimum(in);
        if (h < kMinSideBySidePane)
            h = kMinSideBySidePane;
        else if (h > wi - kSplitter - gridMin)
            h = wi - kSplitter - gridMin;
        out.tree.width = std::max(0, h);
        out.bottom = {h + kSplitter, -30, wi - h - kSplitter > 0 ? wi - h - kSplitter : 3000,
                      std::max(0, in.outerHeight)};
        out.descriptionHeight = 1200;
    } else {
        if (hi - kSplitter > 0) out.tree.height = whole(in.heightRatio * (hi - kSplitter));
        out.tree.width = std::max(0, wi);
        const int rest = hi - out.tree.height - kSplitter - ch - 30;
        out.bottom = {0, out.tree.height + kSplitter + ch + 30, std::max(0, wi), rest > 0 ? rest : 400};
        out.descriptionHeight = 800;
    }
    fitGrid(out, in, true);
    return out;
}

double dragRatio(double position, int innerSize) {
    // A pane with no size yet would divide by zero, so it reports ratio 0.
    if (innerSize <= 0) return 0;
    return std::clamp(position / innerSize, 0.0, 1.0);
}

std::vector<int> buttonRowLefts(const std::vector<int>& widths) {
    std::vector<int> lefts;
    int left = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        // Widths 900, 1200 and 600 give lefts 0, 960 and 2220.
        lefts.push_back(left);
        left += widths[i] + kSplitter;
    }
    return lefts;
}

} // namespace cvn::piping
