#pragma once
// The Average Block Loads window's Import: a loads file read into the block
// zone (a cancelled or refused import changes nothing; imported loads are the
// loads as entered, the zone's pump cleared and the linked design's split
// undone). Split loads take no import. The monthly table's own commands are
// the monthly pane's (AvgBlockMonthlyPane).
//
// It is handed the window's values, the block loads and their split, the
// commands it asks of the window (Hooks), and, once the window's layout has
// made them, the controls it writes (Controls).

#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/LoadsWindowData.h"

#include <QPointer>
#include <functional>

class QLineEdit;
class QPushButton;

namespace cvn {

class AvgBlockHybridCommands;
class Zone;

class AvgBlockImport {
public:
    // What the import asks of the window.
    struct Hooks {
        // Says that split loads take no entry.
        std::function<void()> hybridRefusal;
        // The block zone, or null.
        std::function<Zone*()> blockZone;
        // The Import Loads dialog and the reading of its file into the window.
        std::function<void()> importLoadsFile;
        // Shows the zone of this index.
        std::function<void(int)> displayZone;
        // Clear of the pump panel (the zone's pump emptied).
        std::function<void()> clearPumps;
        // The design linked to these loads undoes its hybrid split.
        std::function<void()> resetLinkedHybrids;
    };
    // The zone file's name box and the monthly table's Update command.
    struct Controls {
        QPointer<QLineEdit> workingZoneText;
        QPointer<QPushButton> updateCommand;
    };

    AvgBlockImport(LoadsWindowData& data, AvgBlockLoads& loads, AvgBlockHybridCommands& hybrid, Hooks hooks);
    // The controls, once the window's layout has made them.
    void bind(const Controls& controls) { m_c = controls; }

    void LOImportCommand_Click();

private:
    LoadsWindowData& m_data;
    AvgBlockLoads& m_loads;
    AvgBlockHybridCommands& m_hybrid;
    Controls m_c;
    Hooks m_hooks;
};

} // namespace cvn
