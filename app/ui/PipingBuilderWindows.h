#pragma once
// File > Piping System Builder: the builder window, at most one, wired to the
// design windows it imports from.

namespace cvn {
class CorvaneWindowManager;
}

namespace cvn {
class frmPipingSystemBuilder;
}

namespace cvn::app {

void installPipingSystemBuilderOpener(CorvaneWindowManager& manager);

// The open builder window (Corvane.Get_Piping_System_Builder_Form); none when closed.
frmPipingSystemBuilder* pipingSystemBuilderWindow();

} // namespace cvn::app
