#pragma once
// The zone list of a loads window: new, copy, remove, renumber, select and
// reset, shared by the zone manager (any number of zones) and the average
// block loads window (one zone). Copy, remove and renumber are zone manager
// commands; they expect a selected zone.

namespace cvn {

class LoadsWindow;

// Appends a zone named after the zone counter, with days 7, hours at peak 3,
// one custom unit named "(Select)" of the active series and the load-side
// temperatures of its type. In the average block window only on an empty list.
void AddNewZone(LoadsWindow& window);
// Appends a copy of the selected zone's design-day loads, hours, days, title and pump.
void CopyZone(LoadsWindow& window);
// Removes the selected zone; the zone that takes its place (or the new last one) is shown.
void RemoveZone(LoadsWindow& window);
// Names the zones Zone 1, Zone 2, ... in list order and selects the first.
void RenumberZones(LoadsWindow& window);
// Shows the zone pane with zone index.
void SelectZone(LoadsWindow& window, int index);
// Empties the window for a new set of zones.
void ResetLoadsModule(LoadsWindow& window);

} // namespace cvn
