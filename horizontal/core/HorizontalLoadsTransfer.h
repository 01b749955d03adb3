#pragma once
// The loads transfers between a horizontal design and its linked loads
// window: the pull (the design takes the loads window's zones with their heat
// pumps, design conditions and totals, and sends its project information) and
// the push (the design gives its own copy back, the first zone's hourly loads
// included). The window-side effects go through the design windows'
// LoadsTransferHost.
#include "borehole/core/LoadsTransfer.h"
#include "contracts/core/LoadsModule.h"
#include "horizontal/core/HorizontalDesign.h"

namespace cvn::hz {

// True when the loads window's zones differ from the design's copy in what
// the calculation uses (block gains, full-load hours, the pump's performance,
// days, number of units and nominal flow), or the zone counts differ, or the
// design holds none.
bool loadsChangedSinceLastPull(const HorizontalDesign& d, const LoadsModule& loads);

// The pull. Precondition: loads is the linked, open loads window.
void pullLoads(HorizontalDesign& d, LoadsModule& loads, LoadsTransferHost& host);

// The push. Precondition: loads is the linked, open loads window; myID is the
// design window's link id.
void pushLoads(HorizontalDesign& d, int myID, LoadsModule& loads, LoadsTransferHost& host);

} // namespace cvn::hz
