#pragma once
// The horizontal window as the project reports read it: the members every
// design window answers alike come from ProjectReportBase (designframe/ui);
// the rest are the pages' controls the window took when it was put together
// (HZReportControls). Make one for each report: it must not outlive the
// window.

#include "contracts/core/ProjectReportSource.h"

#include <memory>

namespace cvn::hz {

class frmHZDesign;

std::unique_ptr<HorizontalReportSource> makeHorizontalReportSource(frmHZDesign& window);

} // namespace cvn::hz
