#pragma once
// The zone manager's hybrid split: the zones' loads split by the ground
// shares of the linked design window (the design-loads frame then red and
// bold), the Reset command that gives them their loads from before the split
// and updates the catalogue pumps, and the resets after a zone file was
// opened or loads were imported (the linked design undoes its split too).
//
// It is handed the split and the window's hybrid flag it keeps, and asks the
// window for the rest (Hooks).

#include "loads/core/ZoneManageTotals.h"

#include <QString>
#include <functional>

class QWidget;

namespace cvn {

class ZoneManageHybridCommands {
public:
    // What the split asks of the window.
    struct Hooks {
        // The zones of the zone list.
        std::function<ZoneRefs()> zones;
        // Shows the selected zone again (its loads changed).
        std::function<void()> showSelectedZone;
        // The design-loads frame's caption, colour (0xRRGGBB) and weight.
        std::function<void(const QString&, unsigned, bool)> setDesignLoadsFrameLook;
        // The linked design window's id, or 0.
        std::function<int()> designLinkID;
        // The custom-pump check of the selected zone (1 checked).
        std::function<int()> customPumpCheck;
        // Updates the zones' catalogue pumps (the Update command).
        std::function<void()> updatePumps;
    };

    // window: whose palette gives the frame's plain colour.
    ZoneManageHybridCommands(QWidget* window, bool& hybridModeOn, ZoneLoadSplit& split, Hooks hooks);

    // Total and peak fraction per mode (0 cooling, 1 heating), 1 - percent / 100.
    void createNewLoads(const double totalFraction[2], const double peakFraction[2]);
    void cmdResetLoads_Click();
    void runHybridResets();

private:
    QWidget* m_window;
    bool& m_hybridModeOn;
    ZoneLoadSplit& m_split;
    Hooks m_hooks;
};

} // namespace cvn
