#pragma once
// The surface water window as the project reports read it: every text is
// taken from the window's controls by their names at the moment of printing
// (a box's text, a label's caption, the entry a combo box shows, a frame's
// title). A control the window does not have ends the report with error
// 438. The linked loads window is handed over as the zone report source of
// its kind.
//
// The object reads the window it was made for and must not outlive it; make
// one for each report.

#include "contracts/core/ProjectReportSource.h"

#include <memory>

namespace cvn {

class frmSWDesign;

std::unique_ptr<SurfaceWaterReportSource> makeSurfaceWaterReportSource(frmSWDesign& window);

} // namespace cvn
