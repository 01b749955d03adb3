#pragma once
// The piping window's Layout page `frmLayout`: the place of the circuit
// monitor, the tree pane `pbTreeView` (the tree, the review list, the flow
// mode list with the property grid, the calculation row with its result
// buttons, the balancing-valve button and the multi-select panel), the pane
// buttons, and the status frame of a calculation with its Stop button. It
// builds the controls into the window's members; the window wires them.

#include "piping/ui/PipingWindowBase.h"

namespace cvn::piping {

QWidget* buildPipingLayoutPage(PipingWindowBase& window);
// Where the review list sits in the tree pane (the results put their list
// there; the page keeps no stand-in for it).
QRect reviewListGeometry();

} // namespace cvn::piping
