// The zone manager's hybrid split: the split by a design window's ground
// shares, its reset, and the resets after new loads came in.
#include "loads/ui/ZoneManageHybridCommands.h"

#include "common/core/Resources.h"
#include "loads/ui/LoadsUiCommon.h"
#include "loads/ui/ZoneManageHost.h"

#include <QPalette>
#include <QWidget>
#include <utility>

namespace cvn {

namespace {
using loadsui::R;

} // namespace

ZoneManageHybridCommands::ZoneManageHybridCommands(QWidget* window, bool& hybridModeOn, ZoneLoadSplit& split,
                                                   Hooks hooks)
    : m_window(window), m_hybridModeOn(hybridModeOn), m_split(split), m_hooks(std::move(hooks)) {}

void ZoneManageHybridCommands::createNewLoads(const double totalFraction[2], const double peakFraction[2]) {
    const double tf[2] = {totalFraction[0], totalFraction[1]};
    const double pf[2] = {peakFraction[0], peakFraction[1]};
    m_split.createNewLoads(m_hooks.zones(), tf, pf, [this] { cmdResetLoads_Click(); });
    m_hybridModeOn = m_split.hybridModeOn;
    m_hooks.showSelectedZone();
    m_hooks.setDesignLoadsFrameLook(R(12866) + R(2818), 0xFF0000, true);
}

void ZoneManageHybridCommands::cmdResetLoads_Click() {
    if (!m_split.resetLoads(m_hooks.zones())) return;
    m_hybridModeOn = m_split.hybridModeOn;
    m_hooks.showSelectedZone();
    m_hooks.setDesignLoadsFrameLook(R(2818), m_window->palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF,
                                    false);
    if (m_hooks.customPumpCheck() != 1) m_hooks.updatePumps();
}

void ZoneManageHybridCommands::runHybridResets() {
    m_split.forgetOriginalLoads();
    m_hybridModeOn = false;
    m_hooks.setDesignLoadsFrameLook(R(2818), m_window->palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF,
                                    false);
    // The design these loads are linked to undoes its split, whatever its kind.
    if (m_hooks.designLinkID() != 0) zoneManageHost().HybridReset(m_hooks.designLinkID());
}

} // namespace cvn
