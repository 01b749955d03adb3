#pragma once
// The horizontal window as the project reports read it: the members every
// design window answers alike about the window and its link come from
// ProjectReportBase (designframe/ui); the controls are read from the window
// by their names, since its pages do not keep every caption and unit label
// as a member. Make one for each report: it must not outlive the window.

#include "contracts/core/ProjectReportSource.h"

#include <memory>

namespace cvn::hz {

class frmHZDesign;

std::unique_ptr<HorizontalReportSource> makeHorizontalReportSource(frmHZDesign& window);

} // namespace cvn::hz
