#pragma once
// The openers of the Tools menu's three calculators: each creates its
// window, or brings the open one forward, since there is at most one.

namespace cvn {
class CorvaneWindowManager;
}

namespace cvn::app {

void installCalculatorOpeners(CorvaneWindowManager& manager);
// Heat Pumps > Edit/Add Pumps: the catalogue editor, one at most.
void installHeatPumpEditorOpener(CorvaneWindowManager& manager);

} // namespace cvn::app
