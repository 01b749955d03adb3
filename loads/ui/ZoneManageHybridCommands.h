#pragma once
// The zone manager's hybrid split: the zones' loads split by the ground
// shares of the linked design window (the design-loads frame then red and
// bold), the Reset command that gives them their loads from before the split
// and updates the catalogue pumps, and the resets after a zone file was
// opened or loads were imported (the linked design undoes its split too).

#include "contracts/core/LoadsModule.h"
#include "loads/core/ZoneManageTotals.h"
#include "loads/ui/ZoneManageControls.h"

#include <functional>

class QWidget;

namespace cvn {

class ZoneManagePumpPane;

class ZoneManageHybridCommands {
public:
    ZoneManageHybridCommands(QWidget* window, LoadsModule& module, LoadsWindowData& data,
                             LoadsPaneControls& pane, ZoneLoadSplit& split, ZoneManagePumpPane& pumps,
                             std::function<void()> showSelectedZone);

    // Total and peak fraction per mode (0 cooling, 1 heating), 1 - percent / 100.
    void createNewLoads(const double totalFraction[2], const double peakFraction[2]);
    void cmdResetLoads_Click();
    void runHybridResets();

private:
    QWidget* m_window;
    LoadsModule& m_module;
    LoadsWindowData& m_data;
    ZoneManageSelection m_sel;
    ZoneLoadSplit& m_split;
    ZoneManagePumpPane& m_pumps;
    std::function<void()> m_showSelectedZone;
};

} // namespace cvn
