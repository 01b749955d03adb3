#pragma once
// The zone list of both loads windows and its commands: New, Copy, Remove,
// Renumber and Clear (Copy, Remove and Renumber the zone manager's), the
// selection of a zone and the reset for a new set of zones. The operations
// themselves are ZoneListOperations; the pane binds them to the window.
//
// The pane is handed the window's values, its kind and its catalogue lists,
// what it asks of the window (Hooks) and, once the window's layout has made
// them, the list and the commands it enables (ZoneListControls).

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/ui/ZoneFileCommands.h"
#include "loads/ui/ZoneListOperations.h"

#include <functional>

class QObject;
class QWidget;

namespace cvn {

struct LoadsPaneControls;

class LoadsZoneListPane {
public:
    // What the pane asks of the window.
    struct Hooks {
        // Shows zone index in the zone pane.
        std::function<void(int)> showZone;
        // Captions and values of the design-condition pane, after a reset.
        std::function<void()> resetConditions;
        // The Clear command: the save question, then the reset.
        std::function<void()> clear;
        // After New added a zone (none: nothing).
        std::function<void()> afterNewZone;
        // Before New puts a zone in place of those held: the window's one
        // question about its unsaved loads; false when it is cancelled
        // (none: nothing is replaced).
        std::function<bool()> replaceHeldZones;
    };

    LoadsZoneListPane(LoadsWindowData& data, bool zoneManager, PumpCatalogueTarget& pumpNames,
                      PumpSeriesTarget& pumpSeries, Hooks hooks);
    // The controls, once the window's layout has made them.
    void bind(const ZoneListControls& controls) { m_c = controls; }
    // The commands' clicks to the pane, for as long as context lives.
    void connectCommands(QObject* context);

    // What the zone list operations are handed.
    ZoneList zoneList() const;
    const ZoneListControls& controls() const { return m_c; }
    // What the zone file commands are handed: the list's values, kind, catalogue
    // index and controls, the dialogs' parent, what refills the pump lists and
    // sets the unit captions after a read, and this list's reset.
    ZoneFiles zoneFiles(QWidget* dialogParent, std::function<void()> refillPumpLists,
                        std::function<void()> showUnits);

    void LONewCommand_Click();
    // Copy and Remove expect a selected zone: without one they do nothing.
    void LOCopyCommand_Click();
    void LORemoveCommand_Click();
    void LORenumberCommand_Click();
    void LOClearCommand_Click();
    // Shows the zone pane with zone index.
    void SelectZone(int index);
    // Empties the window for a new set of zones.
    void ResetLoadsModule();

private:
    // The list's current entry holds a zone.
    bool zoneSelected() const;

    LoadsWindowData& m_data;
    bool m_zoneManager;
    PumpCatalogueTarget& m_pumpNames;
    PumpSeriesTarget& m_pumpSeries;
    Hooks m_hooks;
    ZoneListControls m_c;
};

// The list's controls among a loads window's pane controls (both windows
// name them alike), for the window's binding.
ZoneListControls zoneListControlsOf(const LoadsPaneControls& pane);

} // namespace cvn
