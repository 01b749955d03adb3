#pragma once
// The zone manager's zone files: Open (after the save question, with the
// hybrid resets when a file was read), Save, the save questions of closing
// and of the design windows, Import (a cancelled or refused import leaves
// the zones, split or not, as they were) and the residential loads pasted
// into the selected zone (through the rules of the boxes they would be typed
// into). Written over the loads-window contracts the shared zone-file
// procedures use.

#include "contracts/core/LoadsModule.h"
#include "loads/core/ZoneManageTotals.h"
#include "loads/ui/LoadsWindow.h"
#include "loads/ui/ZoneManageControls.h"

#include <QString>
#include <functional>

class QWidget;

namespace cvn {

class ZoneManageBoxes;
class ZoneManageHybridCommands;

class ZoneManageZoneFiles {
public:
    struct Hooks {
        // Shows the zone of this index.
        std::function<void(int)> showZone;
    };

    ZoneManageZoneFiles(QWidget* window, LoadsWindow& loads, LoadsModule& module, ZoneLoadSplit& split,
                        ZoneManageBoxes& boxes, ZoneManageHybridCommands& hybrid, Hooks hooks);

    void LOOpenCommand_Click();
    void LOOpenZoneFile(bool workingFileCheck, const QString& workingZoneDirectory, const QString& workingZoneFile);
    void LOSaveCommand_Click();
    void saveZonesToTheirFile();
    // Unsaved loads that the zone file the window names does not hold as they are.
    bool holdsUnsavedZones() const;
    void LOImportCommand_Click();
    void cmdImport_Click(int index);
    // Loads written into split zones would be lost when the split is undone:
    // refused, saying so.
    bool refusedWhileSplit();
    // -1 when the user cancelled the save question (or the save), else 0.
    int CheckForSave();
    // 7 nothing to save or No, 6 Yes, 2 Cancel.
    int checkZoneFile();

private:
    // The Save command's save (toItsFile: to the zone file the window names).
    void saveZones(bool toItsFile);
    void PasteZoneLoads();
    int listCount() const { return m_sel.listCount(); }
    int selectedIndex() const { return m_sel.selectedIndex(); }
    ZoneRefs zones() const { return m_sel.zones(); }
    void enableSave() const { m_sel.enableSave(); }

    QWidget* m_window;
    LoadsWindow& m_loads;
    LoadsModule& m_module;
    LoadsWindowData& m_data;
    LoadsPaneControls& m_pane;
    ZoneManageSelection m_sel;
    ZoneLoadSplit& m_split;
    ZoneManageBoxes& m_boxes;
    ZoneManageHybridCommands& m_hybrid;
    Hooks m_hooks;
    bool m_zoneSaveCancelled = false;
    bool m_lastOpenRead = false; // the last LOOpenZoneFile read a file
};

} // namespace cvn
