#pragma once
// Opening the loads graph windows: the monthly loads profile of the Average
// Block Loads window and the hybrid loads profile (opened from there and from
// the hybrid summary).

#include "charts/ui/ChartHost.h"

namespace cvn {

class frmEcGraphHybrid;
class frmEcGraphLoads;

// A new monthly loads profile of the Average Block Loads window (after its
// graph command has filled TotalLoadsGraph and PeakLoadsGraph).
frmEcGraphLoads* openLoadsGraph(ChartHost& host);
// A new hybrid loads profile.
frmEcGraphHybrid* openHybridGraph(ChartHost& host);

} // namespace cvn
