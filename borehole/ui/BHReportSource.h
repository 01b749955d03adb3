#pragma once
// The borehole window as the project reports read it: the members every
// design window answers alike come from ProjectReportBase (designframe/ui);
// the results labels are those its calculation side hands over (a label the
// side does not build ends the report, error 438); the rest are the pages'
// controls (BHReportControls, taken from the pages' members when the source
// is made) and the numbers its design holds. Make one for each report: it
// must not outlive the window.

#include "contracts/core/ProjectReportSource.h"

#include <memory>

namespace cvn {

class frmBHDesign;

std::unique_ptr<BoreholeReportSource> makeBoreholeReportSource(frmBHDesign& window);

} // namespace cvn
