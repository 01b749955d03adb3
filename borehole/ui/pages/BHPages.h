#pragma once
// The window-level sequences over the five input pages: the load order of
// their caption and unit routines, the unit switch, the activation layout and
// the tab click. The window calls these with the context its pages were made with.

namespace cvn {

class BHPageContext;

// The window's load, after the values are in place: captions and units of
// every page in the fixed order, the fluid lists, and the energy pile frame.
void loadPages(BHPageContext& context);
// The unit switch: the five unit routines (the window sets settingUnits around it).
void setPagesUnits(BHPageContext& context);
// The window's activation for the main window's view.
void applyPagesView(BHPageContext& context, bool residential);
// A click on a tab of the window's tab strip: the soil units with settingUnits
// set, then the pattern captions.
void pagesTabClicked(BHPageContext& context);

} // namespace cvn
