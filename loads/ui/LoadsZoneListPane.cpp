// The zone list of both loads windows and its commands.
#include "loads/ui/LoadsZoneListPane.h"

#include "loads/ui/LoadsPaneControls.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QObject>
#include <utility>

namespace cvn {

ZoneListControls zoneListControlsOf(const LoadsPaneControls& p) {
    ZoneListControls c;
    c.zoneList = p.LOZoneList;
    c.hourlyCheck = p.cbxHourlyData;
    c.workingZoneText = p.LOWorkingZoneText;
    c.zoneFrame = p.LOZoneFrame;
    c.monthlyLoadsFrame = p.LOMonthlyLoadsFrame;
    c.summaryPicture = p.LOSummaryPicture;
    c.newCommand = p.LONewCommand;
    c.clearCommand = p.LOClearCommand;
    c.printCommand = p.LOPrintCommand;
    c.importCommand = p.LOImportCommand;
    c.copyCommand = p.LOCopyCommand;
    c.removeCommand = p.LORemoveCommand;
    c.renumberCommand = p.LORenumberCommand;
    c.summaryCommand = p.LOSummaryCommand;
    c.autoSelectAllCommand = p.LOAutoSelectAllCommand;
    c.updatePumpsCommand = p.LOUpdatePumpsCommand;
    return c;
}

LoadsZoneListPane::LoadsZoneListPane(LoadsWindowData& data, bool zoneManager, PumpCatalogueTarget& pumpNames,
                                     PumpSeriesTarget& pumpSeries, Hooks hooks)
    : m_data(data), m_zoneManager(zoneManager), m_pumpNames(pumpNames), m_pumpSeries(pumpSeries),
      m_hooks(std::move(hooks)) {}

void LoadsZoneListPane::connectCommands(QObject* context) {
    const std::pair<QAbstractButton*, void (LoadsZoneListPane::*)()> commands[] = {
        {m_c.newCommand, &LoadsZoneListPane::LONewCommand_Click},
        {m_c.copyCommand, &LoadsZoneListPane::LOCopyCommand_Click},
        {m_c.removeCommand, &LoadsZoneListPane::LORemoveCommand_Click},
        {m_c.clearCommand, &LoadsZoneListPane::LOClearCommand_Click},
        {m_c.renumberCommand, &LoadsZoneListPane::LORenumberCommand_Click},
    };
    for (const auto& command : commands) {
        auto slot = command.second;
        if (command.first)
            QObject::connect(command.first, &QAbstractButton::clicked, context,
                             [this, slot] { (this->*slot)(); });
    }
}

ZoneList LoadsZoneListPane::zoneList() const {
    ZoneList list;
    list.data = &m_data;
    list.zoneManager = m_zoneManager;
    list.pumpNames = &m_pumpNames;
    list.pumpSeries = &m_pumpSeries;
    list.controls = m_c;
    list.showZone = m_hooks.showZone;
    list.resetConditions = m_hooks.resetConditions;
    return list;
}

ZoneFiles LoadsZoneListPane::zoneFiles(QWidget* dialogParent, std::function<void()> refillPumpLists,
                                       std::function<void()> showUnits) {
    ZoneFiles files;
    files.dialogParent = dialogParent;
    files.data = &m_data;
    files.zoneManager = m_zoneManager;
    files.pumpNames = &m_pumpNames;
    files.controls = m_c;
    files.refillPumpLists = std::move(refillPumpLists);
    files.showUnits = std::move(showUnits);
    files.reset = [this] { ResetLoadsModule(); };
    return files;
}

bool LoadsZoneListPane::zoneSelected() const {
    if (!m_c.zoneList) return false;
    const int row = m_c.zoneList->currentRow();
    return row >= 0 && row < m_c.zoneList->count() && row < m_data.ZoneList.count() && m_data.ZoneList[row];
}

void LoadsZoneListPane::LONewCommand_Click() {
    // The Average Block's New on a list without a selected entry puts the
    // new zone in place of the one held: its loads are asked about first.
    const bool replaces =
        !m_zoneManager && m_c.zoneList && m_c.zoneList->count() > 0 && m_c.zoneList->currentRow() == -1;
    if (replaces) {
        if (!(m_hooks.replaceHeldZones && m_hooks.replaceHeldZones())) return;
        // The new zone is the block's one zone, on an empty list.
        ResetLoadsModule();
    }
    AddNewZone(zoneList());
    if (m_hooks.afterNewZone) m_hooks.afterNewZone();
}

void LoadsZoneListPane::LOCopyCommand_Click() {
    if (zoneSelected()) CopyZone(zoneList());
}

void LoadsZoneListPane::LORemoveCommand_Click() {
    if (zoneSelected()) RemoveZone(zoneList());
}

void LoadsZoneListPane::LORenumberCommand_Click() {
    RenumberZones(zoneList());
}

void LoadsZoneListPane::LOClearCommand_Click() {
    if (m_hooks.clear) m_hooks.clear();
}

void LoadsZoneListPane::SelectZone(int index) {
    cvn::SelectZone(zoneList(), index);
}

void LoadsZoneListPane::ResetLoadsModule() {
    cvn::ResetLoadsModule(zoneList());
}

} // namespace cvn
