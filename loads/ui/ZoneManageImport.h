#pragma once
// The zone manager's Import (a cancelled or refused import leaves the zones,
// split or not, as they were; new loads undo the split) and the residential
// loads pasted into the selected zone, through the rules of the boxes they
// would be typed into. The zone-file commands are the shared
// LoadsZoneFilesPane.

#include "loads/core/ZoneManageTotals.h"
#include "loads/ui/LoadsWindow.h"
#include "loads/ui/ZoneManageControls.h"

#include <functional>

class QWidget;

namespace cvn {

class ZoneManageBoxes;
class ZoneManageHybridCommands;

class ZoneManageImport {
public:
    struct Hooks {
        // Shows the zone of this index.
        std::function<void(int)> showZone;
    };

    ZoneManageImport(QWidget* window, LoadsWindow& loads, ZoneLoadSplit& split, ZoneManageBoxes& boxes,
                     ZoneManageHybridCommands& hybrid, Hooks hooks);

    void LOImportCommand_Click();
    void cmdImport_Click(int index);
    // Loads written into split zones would be lost when the split is undone:
    // refused, saying so.
    bool refusedWhileSplit();

private:
    void PasteZoneLoads();
    int listCount() const { return m_sel.listCount(); }
    int selectedIndex() const { return m_sel.selectedIndex(); }
    ZoneRefs zones() const { return m_sel.zones(); }

    QWidget* m_window;
    LoadsWindow& m_loads;
    LoadsWindowData& m_data;
    LoadsPaneControls& m_pane;
    ZoneManageSelection m_sel;
    ZoneLoadSplit& m_split;
    ZoneManageBoxes& m_boxes;
    ZoneManageHybridCommands& m_hybrid;
    Hooks m_hooks;
};

} // namespace cvn
