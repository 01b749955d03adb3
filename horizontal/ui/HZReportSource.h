#pragma once
// The horizontal window as the project reports read it: the members every
// design window answers alike come from ProjectReportBase (designframe/ui),
// which also says how a control is read; the rest are the horizontal window's
// own controls. Make one for each report: it must not outlive the window.

#include "contracts/core/ProjectReportSource.h"

#include <memory>

namespace cvn::hz {

class frmHZDesign;

std::unique_ptr<HorizontalReportSource> makeHorizontalReportSource(frmHZDesign& window);

} // namespace cvn::hz
