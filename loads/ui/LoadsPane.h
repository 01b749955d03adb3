#pragma once
// The loads pane of both loads windows: its captions and tool tips, its unit
// labels and the display of one zone. Written once for the zone manager and
// the average block loads window.

#include "loads/ui/LoadsTransfers.h"

namespace cvn {

class LoadsWindow;

// Captions, fixed texts and tool tips of the pane, from the language library.
// The design loads frame keeps a red (hybrid) caption; an empty pump-name box
// gets "(Select)" unless a design file is being opened.
void SetLoadsPaneCaptions(LoadsWindow& window);

// The labels that name a unit, for the window's unit system.
void SetLoadsPaneUnitLabels(LoadsWindow& window);

// Fills the pane from zone zoneIndex of the window: design-day loads, hours,
// days, heat pump and (average block window) the monthly table, converted to
// the window's unit system. Writes nothing into the zone; the window's
// settingUnits flag is raised while the boxes are written.
void ShowZoneData(int zoneIndex, LoadsWindow& window);

// The zones of the window a transfer writes into, each shown again by ShowZoneData.
TransferTarget transferTargetOf(LoadsWindow& window);

} // namespace cvn
