#pragma once
// The horizontal window as the project reports read it: every text is taken
// from the window's controls by their names at the moment of printing (a
// box's text, a label's caption, the entry a combo box shows). A control
// the window does not have ends the report with error 438. The linked loads
// window is handed over as the zone report source of its kind.
//
// The object reads the window it was made for and must not outlive it; make
// one for each report.

#include "contracts/core/ProjectReportSource.h"

#include <memory>

namespace cvn::hz {

class frmHZDesign;

std::unique_ptr<HorizontalReportSource> makeHorizontalReportSource(frmHZDesign& window);

} // namespace cvn::hz
