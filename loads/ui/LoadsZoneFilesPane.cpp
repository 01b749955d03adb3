// The zone-file commands of both loads windows: open, save and the save questions.
#include "loads/ui/LoadsZoneFilesPane.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "loads/ui/ZoneFileCommands.h"
#include "loads/ui/LoadsUiCommon.h"

#include <utility>

namespace cvn {

namespace {
using loadsui::R;

} // namespace

LoadsZoneFilesPane::LoadsZoneFilesPane(LoadsWindow& loads, LoadsModule& module, Hooks hooks)
    : m_loads(loads), m_module(module), m_hooks(std::move(hooks)) {}

void LoadsZoneFilesPane::LOOpenCommand_Click() {
    // A cancelled question, a cancelled dialog or a file that could not be
    // read leaves everything as it was: split loads stay split, with their
    // loads from before the split kept.
    if (CheckForSave() == -1) return;
    const LoadsWindowData& d = m_loads.loadsData();
    LOOpenZoneFile(d.workingFileCheck, d.workingZoneDirectory, d.workingZoneFile);
    if (!m_lastOpenRead) return;
    m_hooks.afterOpen();
}

void LoadsZoneFilesPane::LOOpenZoneFile(bool workingFileCheck, const QString& workingZoneDirectory,
                                        const QString& workingZoneFile) {
    LoadsWindowData& d = m_loads.loadsData();
    d.workingFileCheck = workingFileCheck;
    d.workingZoneDirectory = workingZoneDirectory;
    d.workingZoneFile = workingZoneFile;
    m_lastOpenRead = false;
    m_lastOpenRead = OpenZoneFile(m_loads);
    m_hooks.afterOpenZoneFile();
}

void LoadsZoneFilesPane::LOSaveCommand_Click() {
    saveZones(false);
}

void LoadsZoneFilesPane::saveZonesToTheirFile() {
    saveZones(true);
}

bool LoadsZoneFilesPane::holdsUnsavedZones() const {
    return zonesDifferFromFile(m_loads);
}

void LoadsZoneFilesPane::saveZones(bool toItsFile) {
    // The design window whose loads are shown takes the saved loads and the
    // file that now holds them.
    if (SaveZoneFile(m_loads, toItsFile) && m_module.designLinkID() != 0)
        m_hooks.transferCall(m_module.designLinkID());
    if (m_hooks.afterSave) m_hooks.afterSave();
}

int LoadsZoneFilesPane::CheckForSave() {
    const LoadsWindowData& d = m_loads.loadsData();
    if (d.zoneNumber == 0) return 0;
    const QString file = !d.workingZoneFile.isEmpty() ? d.workingZoneFile : zoneFileNameFor(d.FileName);
    // Unsaved zones are always asked about (the main window's mark of an
    // abandoned design save answers another question), unless their zone
    // file holds them as they are.
    if (!holdsUnsavedZones()) return 0;
    const int answer = MsgBox(m_loads.loadsWidget(), R(1202) + QLatin1Char(' ') + file + QLatin1Char(' ') + R(1203),
                              vbYesNoCancel | vbQuestion, R(1205));
    if (answer == vbCancel) return -1;
    if (answer == vbYes) {
        saveZonesToTheirFile();
        const bool earlierSaveFailed = std::exchange(m_zoneSaveCancelled, false);
        if (earlierSaveFailed && m_hooks.failedSaveCancelsNextQuestion) return -1;
        // A save cancelled in its dialog, or one that failed, keeps the zones.
        if (cvn::isEnabled(m_loads.loadsPane().LOSaveCommand)) return -1;
    }
    return 0;
}

int LoadsZoneFilesPane::checkZoneFile() {
    if (!holdsUnsavedZones()) return vbNo;
    QWidget* window = m_loads.loadsWidget();
    const int answer = MsgBox(window, R(1206), vbYesNoCancel);
    if (answer == vbCancel) {
        MsgBox(window, R(1207), vbOKOnly | vbExclamation);
        m_hooks.setSaveCancelled(true);
        return vbCancel;
    }
    if (answer == vbYes) {
        saveZonesToTheirFile();
        m_zoneSaveCancelled = false;
        if (cvn::isEnabled(m_loads.loadsPane().LOSaveCommand)) {
            MsgBox(window, R(1207), vbOKOnly | vbExclamation);
            m_zoneSaveCancelled = true;
            m_hooks.setSaveCancelled(true);
        }
        return vbYes;
    }
    return vbNo;
}

} // namespace cvn
