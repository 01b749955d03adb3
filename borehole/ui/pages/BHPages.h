#pragma once
// The window-level sequences over the five input pages: the load order of
// their caption and unit routines, the unit switch, the activation layout and
// the tab click, and the top panel's wiring. The window calls these with the
// pages it holds and its design's values.
//
// Control names: every control's objectName is its name in the window's
// layout; a control of an indexed group carries the index after an
// underscore ("FLInletTempText_0", "PAPatternRowsText_2"); a control that is
// alone keeps its bare name ("FLFlowRateText").
//
// Order of use by the window:
//   1. construct the five pages, each with the design's values and its hooks;
//   2. hand the top panel's controls over with attachTopPanel (below);
//   3. set the values (defaults, settings or design file) in the design;
//   4. run the window's load sequence (loadPages);
//   5. on activation lay the pages out for the view (applyPagesView).

#include "borehole/ui/pages/BHPageSet.h"

namespace cvn {

class BoreholeDesign;

// The window's load, after the values are in place: captions and units of
// every page in the fixed order, the fluid lists, and the energy pile frame.
void loadPages(BHPageSet& pages, const BoreholeDesign& design);
// The unit switch: the five unit routines (the window sets settingUnits around it).
void setPagesUnits(BHPageSet& pages);
// What the pages work out of the design's inputs, shown again (at each change).
void showPagesHeldValues(BHPageSet& pages);
// The window's activation for the main window's view.
void applyPagesView(BHPageSet& pages, bool residential);
// A click on a tab of the window's tab strip: the soil units with settingUnits
// set, then the pattern captions.
void pagesTabClicked(BHPageSet& pages, BoreholeDesign& design);
// Wire the top panel's controls to the pages (the twin boxes copy their text
// to the page boxes and back). Call once, after the five pages are constructed.
void attachTopPanel(BHPageSet& pages, const BHTopPanelControls& controls);

} // namespace cvn
