#pragma once
// File > Piping System Builder: the builder window, at most one, wired to the
// design windows it imports from.

namespace cvn {
class CorvaneWindowManager;
}

namespace cvn {
class DesignModule;
class frmPipingSystemBuilder;
} // namespace cvn

namespace cvn::app {

void installPipingSystemBuilderOpener(CorvaneWindowManager& manager);

// The open builder window (Corvane.Get_Piping_System_Builder_Form); none when closed.
frmPipingSystemBuilder* pipingSystemBuilderWindow();

// A design window's Piping Builder button: the builder comes forward (or
// opens) and, once the user agrees to overwrite its contents, imports the
// design's layout, flows and fluid without asking which window to use.
void exportDesignToBuilder(CorvaneWindowManager& manager, DesignModule& design);

} // namespace cvn::app
