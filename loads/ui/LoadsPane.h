#pragma once
// The loads pane of both loads windows: its captions and tool tips, its unit
// labels and the display of one zone. Written once for the zone manager and
// the average block loads window (zoneManager tells which), handed the
// pane's controls and, to show a zone, the window's values.

#include "loads/core/LoadsWindowData.h"
#include "loads/ui/LoadsPaneControls.h"
#include "loads/ui/LoadsTransfers.h"

namespace cvn {

// Captions, fixed texts and tool tips of the pane, from the language library.
// The design loads frame keeps a red (hybrid) caption; an empty pump-name box
// gets "(Select)" unless a design file is being opened.
void SetLoadsPaneCaptions(const LoadsPaneControls& pane, bool zoneManager);

// The labels that name a unit, for the pane's unit system.
void SetLoadsPaneUnitLabels(const LoadsPaneControls& pane, bool zoneManager);

// Fills the pane from zone zoneIndex of the window's values: design-day
// loads, hours, days, heat pump and (average block window) the monthly table,
// converted to the pane's unit system. Writes nothing into the zone; the
// settingUnits flag of the values is raised while the boxes are written.
void ShowZoneData(int zoneIndex, LoadsWindowData& data, const LoadsPaneControls& pane, bool zoneManager);

// The zones a transfer writes into, each shown again by ShowZoneData.
TransferTarget transferTargetOf(LoadsWindowData& data, const LoadsPaneControls& pane, bool zoneManager);

} // namespace cvn
