#pragma once
// Where the piping window's tree pane puts the tree, the property-grid pane
// and the calculation button row: side by side (tree left) or stacked (tree
// above), split at a ratio the user drags. All positions and sizes in twips
// (15 per pixel), relative to the tree pane's client area.

#include <vector>

namespace cvn::piping {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};

struct TreePaneInput {
    int innerWidth = 0;      // Wi: client width of the tree pane
    int innerHeight = 0;     // Hi: client height of the tree pane
    int outerHeight = 0;     // outer height of the tree pane
    int calculateHeight = 0; // Ch: height of the first Calculate button
    int comboHeight = 0;     // height of the flow-mode list above the grid
    bool sideBySide = true;
    double widthRatio = 0.75;
    double heightRatio = 0.25;
    // Width the property grid needs for its names and values whole (0: no
    // need): side by side the splitter leaves the grid pane at least that,
    // taking it from the tree.
    int gridNeededWidth = 0;
    TwipsRect tree;   // where the tree is now (kept where a rule does not move it)
    TwipsRect bottom; // where the grid pane is now
};

struct TreePaneLayout {
    TwipsRect tree;    // TreeView1 and the review list
    TwipsRect bottom;  // the property-grid pane pbBottom
    int gridWidth = 0; // PropertyWindow1
    int gridHeight = 0;
    int comboWidth = 0; // FlowRateTypeCombo(0)
    int calculateRowWidth = 0;
    int descriptionHeight = 0; // 0: left as it is
};

// The layout that follows the window's size and a splitter drag.
TreePaneLayout resizeTreeViewPane(const TreePaneInput& in);
// The layout of a change of direction (and of every resize, after the one above).
TreePaneLayout setTreeViewPaneDirection(const TreePaneInput& in);
// The splitter ratio of a drag position (x side by side, y stacked), limited to 0..1.
double dragRatio(double position, int innerSize);
// Lefts of the calculation buttons in a row of the given widths: each after
// the widths of those before it plus 60 per gap.
std::vector<int> buttonRowLefts(const std::vector<int>& widths);

} // namespace cvn::piping
