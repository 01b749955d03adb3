// The Average Block Loads window's import of a loads file into the block zone.
#include "loads/ui/AvgBlockImport.h"

#include "common/core/Resources.h"
#include "heatpumps/core/PumpRecords.h"
#include "loads/core/Zone.h"
#include "loads/ui/AvgBlockHybridCommands.h"
#include "loads/ui/LoadsPaneControls.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>
#include <utility>

namespace cvn {

namespace {

// A copy of a zone with its own heat pump, to tell afterwards whether a command changed it.
Zone snapshot(const Zone& z) {
    Zone copy = z;
    if (z.pump()) copy.setPump(std::make_shared<MiniPump>(*z.pump()));
    return copy;
}

} // namespace

AvgBlockImport::AvgBlockImport(LoadsWindowData& data, AvgBlockLoads& loads, AvgBlockHybridCommands& hybrid,
                               Hooks hooks)
    : m_data(data), m_loads(loads), m_hybrid(hybrid), m_hooks(std::move(hooks)) {}

void AvgBlockImport::LOImportCommand_Click() {
    if (m_data.hybridModeOn) {
        m_hooks.hybridRefusal();
        return;
    }
    Zone* z = m_hooks.blockZone();
    const bool hadHourly = m_data.includesHourlyData;
    std::optional<Zone> before;
    if (z) before = snapshot(*z);
    m_hooks.importLoadsFile();
    z = m_hooks.blockZone();
    // A cancelled or refused import changed nothing: nothing more happens.
    if (!z || (before && z->sameValues(*before) && hadHourly == m_data.includesHourlyData)) return;

    m_hooks.displayZone(0);
    m_hooks.clearPumps();
    m_data.workingFileCheck = false;
    m_data.workingZoneFile = GetResourceText(1204) + QStringLiteral(".zon");
    setText(m_c.workingZoneText, m_data.workingZoneFile);
    m_hybrid.createOrigGains();
    m_hybrid.createOrigLoads();
    m_loads.noMonthlyLoads = false;
    if (!m_data.includesHourlyData) cvn::setEnabled(m_c.updateCommand, true);
    m_hooks.resetLinkedHybrids();
}

} // namespace cvn
