#pragma once
// The zone manager as the zone reports and the project reports read it
// (ZoneReportSource and ZoneManagerReportSource over frmZoneManage): texts
// are taken from the controls the window's builder made, at the moment of
// printing, the zones and members from the window itself. A control the
// window does not have ends the report with error 438.
//
// makeZoneReportSource answers for either loads window: the zone manager
// here, the Average Block Loads window through makeAvgBlockReportSource;
// none for any other object.
//
// The object reads the window it was made for and must not outlive it; make
// one for each report.

#include "contracts/core/ZoneReportSource.h"

#include <memory>

class QObject;
namespace cvn {

class frmZoneManage;

std::unique_ptr<ZoneReportSource> makeZoneManageReportSource(frmZoneManage& window);
std::unique_ptr<ZoneReportSource> makeZoneReportSource(QObject* loadsWindow);

} // namespace cvn
