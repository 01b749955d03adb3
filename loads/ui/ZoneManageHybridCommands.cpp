// The zone manager's hybrid split: the split by a design window's ground
// shares, its reset, and the resets after new loads came in.
#include "loads/ui/ZoneManageHybridCommands.h"

#include "common/core/Resources.h"
#include "loads/ui/LoadsUiCommon.h"
#include "loads/ui/ZoneManageHost.h"
#include "loads/ui/ZoneManagePumpPane.h"

#include <QPalette>
#include <QWidget>
#include <utility>

namespace cvn {

namespace {
using loadsui::R;

} // namespace

ZoneManageHybridCommands::ZoneManageHybridCommands(QWidget* window, LoadsModule& module,
                                                   LoadsWindowData& data, LoadsPaneControls& pane,
                                                   ZoneLoadSplit& split, ZoneManagePumpPane& pumps,
                                                   std::function<void()> showSelectedZone)
    : m_window(window), m_module(module), m_data(data), m_sel(pane, data), m_split(split), m_pumps(pumps),
      m_showSelectedZone(std::move(showSelectedZone)) {}

void ZoneManageHybridCommands::createNewLoads(const double totalFraction[2], const double peakFraction[2]) {
    const double tf[2] = {totalFraction[0], totalFraction[1]};
    const double pf[2] = {peakFraction[0], peakFraction[1]};
    m_split.createNewLoads(m_sel.zones(), tf, pf, [this] { cmdResetLoads_Click(); });
    m_data.hybridModeOn = m_split.hybridModeOn;
    m_showSelectedZone();
    m_module.setDesignLoadsFrameLook(R(12866) + R(2818), 0xFF0000, true);
}

void ZoneManageHybridCommands::cmdResetLoads_Click() {
    if (!m_split.resetLoads(m_sel.zones())) return;
    m_data.hybridModeOn = m_split.hybridModeOn;
    m_showSelectedZone();
    m_module.setDesignLoadsFrameLook(R(2818),
                                     m_window->palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF, false);
    if (m_pumps.choice().LOCustomPumpCheck() != 1) m_pumps.LOUpdatePumpsCommand_Click();
}

void ZoneManageHybridCommands::runHybridResets() {
    m_split.forgetOriginalLoads();
    m_data.hybridModeOn = false;
    m_module.setDesignLoadsFrameLook(R(2818),
                                     m_window->palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF, false);
    // The design these loads are linked to undoes its split, whatever its kind.
    if (m_module.designLinkID() != 0) zoneManageHost().HybridReset(m_module.designLinkID());
}

} // namespace cvn
