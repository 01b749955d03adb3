#pragma once
// The results side of the piping window put in place: the results
// controller with its views in the window's panes (review list, multi-select
// panel, circuit monitor, Summary page), the display and purging menu items,
// the flow-mode selectors, the calculation's closing refreshes, the Print
// button and the report source. The window calls it once, when it is built.

namespace cvn::piping {

class PipingWindowBase;

void installPipingResults(PipingWindowBase& window);

} // namespace cvn::piping
