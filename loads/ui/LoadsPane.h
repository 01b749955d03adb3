#pragma once
// The loads pane of both loads windows: its captions and tool tips and its
// unit labels. Written once for the zone manager and the average block loads
// window (zoneManager tells which), handed the pane's controls. One zone is
// shown by the loads details (LoadsDetailsPane).

#include "loads/ui/LoadsPaneControls.h"

namespace cvn {

// Captions, fixed texts and tool tips of the pane, from the language library.
// The design loads frame keeps a red (hybrid) caption; an empty pump-name box
// gets "(Select)" unless a design file is being opened.
void SetLoadsPaneCaptions(const LoadsPaneControls& pane, bool zoneManager);

// The labels that name a unit, for the pane's unit system.
void SetLoadsPaneUnitLabels(const LoadsPaneControls& pane, bool zoneManager);

// Shows or hides the full-load hours and days per week boxes and their
// captions (LOHoursText 0 and 1, LODaysperWeekText, LOLoadsLabel 1,
// LODaysperWeekLabel 0), which a linked design window shows where it reads them.
void setHoursAndDaysVisible(const LoadsPaneControls& pane, bool visible);

} // namespace cvn
