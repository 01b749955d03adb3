#pragma once
// The borehole window as the project reports read it: the members every
// design window answers alike come from ProjectReportBase (designframe/ui),
// which also says how a control is read; the results labels are those its
// calculation side hands over (a label the side does not build ends the
// report, error 438); the rest are the borehole window's own controls and the
// numbers its design holds. Make one for each report: it
// must not outlive the window.

#include "contracts/core/ProjectReportSource.h"

#include <memory>

namespace cvn {

class frmBHDesign;

std::unique_ptr<BoreholeReportSource> makeBoreholeReportSource(frmBHDesign& window);

} // namespace cvn
