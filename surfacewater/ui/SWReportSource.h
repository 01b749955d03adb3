#pragma once
// The surface water window as the project reports read it: the members
// every design window answers alike come from ProjectReportBase
// (designframe/ui); the rest are the pages' controls the window took when it
// was put together (SWReportControls). Make one for each report: it must not
// outlive the window.

#include "contracts/core/ProjectReportSource.h"

#include <memory>

namespace cvn {

class frmSWDesign;

std::unique_ptr<SurfaceWaterReportSource> makeSurfaceWaterReportSource(frmSWDesign& window);

} // namespace cvn
