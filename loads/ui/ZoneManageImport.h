#pragma once
// The zone manager's Import (a cancelled or refused import leaves the zones,
// split or not, as they were; new loads undo the split) and the residential
// loads pasted into the selected zone, through the rules of the boxes they
// would be typed into. The zone-file commands are the shared
// LoadsZoneFilesPane.
//
// It is handed the window's values and the split it undoes, what it asks of
// the window (Hooks) and, once the window's layout and boxes are made, the
// controls it uses (Controls).

#include "loads/core/LoadsWindowData.h"
#include "loads/core/ZoneManageTotals.h"

#include <QPointer>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QListWidget;
class QWidget;

namespace cvn {

class NumericBox;

class ZoneManageImport {
public:
    struct Hooks {
        // Shows the zone of this index.
        std::function<void(int)> showZone;
        // New loads came in: the split's resets (ZoneManageHybridCommands::runHybridResets).
        std::function<void()> runHybridResets;
    };

    // The zone list, the hourly data check, the report command (no import
    // while it is disabled), and the boxes a pasted peak load and pasted
    // hours would be typed into (per mode).
    struct Controls {
        QPointer<QListWidget> zoneList;
        QPointer<QCheckBox> hourlyCheck;
        QPointer<QAbstractButton> printCommand;
        NumericBox* peakGainsBox[2] = {};
        NumericBox* hoursBox[2] = {};
    };

    // window: the window the dialogs and messages are shown over.
    ZoneManageImport(QWidget* window, LoadsWindowData& data, ZoneLoadSplit& split, Hooks hooks);
    void bind(const Controls& controls) { m_c = controls; }

    void LOImportCommand_Click();
    void cmdImport_Click(int index);
    // Loads written into split zones would be lost when the split is undone:
    // refused, saying so.
    bool refusedWhileSplit();

private:
    void PasteZoneLoads();
    int listCount() const;
    // The selected zone (the list's current entry), or -1.
    int selectedIndex() const;
    ZoneRefs zones() const { return m_data.zones(listCount()); }

    QWidget* m_window;
    LoadsWindowData& m_data;
    ZoneLoadSplit& m_split;
    Hooks m_hooks;
    Controls m_c;
};

} // namespace cvn
