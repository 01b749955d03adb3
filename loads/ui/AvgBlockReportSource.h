#pragma once
// The Average Block Loads window as the zone reports and the project reports
// read it (ZoneReportSource and AvgBlockReportSource over frmAvgBlock): texts
// are taken from the controls the window's builder made, at the moment of
// printing (its boxes, its monthly table, its heat pump lists), the zones and
// members from the window itself. A control the window does not have ends
// the report with error 438. The report option the zone report dialog chose
// stays with the window (its "LOPrintOption" property) from one print to the
// next.
//
// The object reads the window it was made for and must not outlive it; make
// one for each report.

#include "contracts/core/ZoneReportSource.h"

#include <memory>

namespace cvn {

class frmAvgBlock;

std::unique_ptr<ZoneReportSource> makeAvgBlockReportSource(frmAvgBlock& window);

} // namespace cvn
