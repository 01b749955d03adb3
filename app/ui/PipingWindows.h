#pragma once
// File > New Piping: the piping window, at most one, with the main window's
// piping popup menus routed to it and the piping system builder's export.

namespace cvn {
class CorvaneWindowManager;
}
class QWidget;

namespace cvn::piping {
class frmPiping;
}

namespace cvn::app {

void installPipingOpener(CorvaneWindowManager& manager);
// The builder's export: File > New Piping, then "Add New Piping System And
// Calculate All".
void exportPipingSystem(CorvaneWindowManager& manager);
// The open piping window (NewFrmPiping), or none.
cvn::piping::frmPiping* pipingWindow();

} // namespace cvn::app
