// The zone-file commands of both loads windows: open, save and the save questions.
#include "loads/ui/LoadsZoneFilesPane.h"

#include "common/core/ResourceText.h"
#include "common/core/Resources.h"
#include "common/core/SavedFile.h"
#include "common/ui/ChangedFile.h"
#include "common/ui/MessageBox.h"
#include "loads/ui/LoadsUiCommon.h"
#include "loads/ui/ZoneFileCommands.h"

#include <QDir>
#include <utility>

namespace cvn {

namespace {
using loadsui::R;

constexpr int TextZoneFileFolder = 21182; // The zone file "%1" is now a folder, ... Yes/No/Cancel

} // namespace

LoadsZoneFilesPane::LoadsZoneFilesPane(QWidget* dialogParent, LoadsWindowData& data, ZoneFileProcedures files,
                                       Hooks hooks)
    : m_window(dialogParent), m_data(data), m_files(std::move(files)), m_hooks(std::move(hooks)) {}

void LoadsZoneFilesPane::LOOpenCommand_Click() {
    // A cancelled question, a cancelled dialog or a file that could not be
    // read leaves everything as it was: split loads stay split, with their
    // loads from before the split kept.
    if (CheckForSave() == -1) return;
    const LoadsWindowData& d = m_data;
    LOOpenZoneFile(d.workingFileCheck, d.workingZoneDirectory, d.workingZoneFile);
    if (!m_lastOpenRead) return;
    m_hooks.afterOpen();
    // The loads read, taken as the loads as entered (a split undone).
    m_files.noteSaved(d.zoneFileRead);
    // The ratings read are those of the conditions read.
    m_data.notePumpsRated();
}

void LoadsZoneFilesPane::LOOpenZoneFile(bool workingFileCheck, const QString& workingZoneDirectory,
                                        const QString& workingZoneFile) {
    LoadsWindowData& d = m_data;
    d.workingFileCheck = workingFileCheck;
    d.workingZoneDirectory = workingZoneDirectory;
    d.workingZoneFile = workingZoneFile;
    m_lastOpenRead = false;
    m_lastOpenRead = m_files.open();
    m_hooks.afterOpenZoneFile();
    // The file as the window took it (one block zone, its own hourly mark)
    // is what it would write again, its ratings those of the conditions read.
    if (m_lastOpenRead) {
        m_files.noteSaved(d.zoneFileRead);
        m_data.notePumpsRated();
    }
}

void LoadsZoneFilesPane::LOSaveCommand_Click() {
    saveZones(false);
}

void LoadsZoneFilesPane::saveZonesToTheirFile() {
    saveZones(true);
}

bool LoadsZoneFilesPane::unsaved() const {
    return m_files.unsaved();
}

std::optional<QByteArray> LoadsZoneFilesPane::closingState() const {
    std::optional<QByteArray> digest = m_files.content();
    if (digest) digest->append(m_files.namedFile().toUtf8());
    return digest;
}

bool LoadsZoneFilesPane::holdsUnsavedZones() const {
    if (!unsaved()) return false;
    if (!m_noToSaving) return true;
    const std::optional<QByteArray> now = closingState();
    return !now || *now != *m_noToSaving;
}

bool LoadsZoneFilesPane::zonesKeptUnsaved() const {
    return m_keptUnsaved && unsaved() && closingState() == m_keptUnsaved;
}

LoadsFilesTold LoadsZoneFilesPane::toldZoneFileFolder(const QString& zones) {
    const QString question =
        ProgramText(
            TextZoneFileFolder,
            QStringLiteral("The zone file \"%1\" is now a folder, so the zones of this window cannot be "
                           "saved under its name.\n\nYes: save them under another name. No: keep them "
                           "in this window unsaved (nothing asks about them again until they change; "
                           "closing the window does). Cancel: do nothing."))
            .arg(QDir::toNativeSeparators(zones));
    const int answer = MsgBox(m_window, question, vbYesNoCancel | vbExclamation);
    if (answer == vbYes) {
        // Saved under the name the user gives; a cancelled dialog or a failed
        // save stops the command, the loads kept.
        LOSaveCommand_Click();
        return unsaved() ? LoadsFilesTold::Cancelled : LoadsFilesTold::Answered;
    }
    if (answer != vbNo) return LoadsFilesTold::Cancelled;
    // Kept as they are: the folder is not looked at again, and nothing asks
    // about the loads but the window's close.
    m_data.knownFiles.forget(zones);
    m_keptUnsaved = closingState();
    return LoadsFilesTold::Answered;
}

bool LoadsZoneFilesPane::takeZoneFileAgain() {
    const LoadsWindowData& d = m_data;
    m_lastOpenRead = m_files.openAt(d.zoneFileRead);
    m_hooks.afterOpenZoneFile();
    if (!m_lastOpenRead) return false;
    m_hooks.afterOpen();
    // The loads read, taken as the loads as entered (a split undone).
    m_files.noteSaved(d.zoneFileRead);
    m_data.notePumpsRated();
    return true;
}

std::vector<QString> LoadsZoneFilesPane::loadsFiles() const {
    std::vector<QString> files;
    const QString zones = m_data.workingFileCheck ? m_data.zoneFileRead : QString();
    // The hourly loads first, as they are told.
    for (const QString& f : {hourlyLoadsFile(m_data), zones})
        if (m_data.knownFiles.knows(f)) files.push_back(f);
    return files;
}

LoadsFilesTold LoadsZoneFilesPane::filesToldBefore(bool run) {
    using Told = LoadsFilesTold;
    LoadsWindowData& d = m_data;
    const FileCommand command = run ? FileCommand::Run : FileCommand::Save;
    bool told = false;
    // The hourly loads first: a save of the zone file after it asks nothing more of them.
    const QString hourly = hourlyLoadsFile(d);
    if (d.knownFiles.changeOf(hourly) != FileChange::None) {
        if (askBeforeUsing(m_window, d.knownFiles, hourly, command, m_files.rereadHourly) ==
            ChangedFileChoice::Cancelled)
            return Told::Cancelled;
        told = true;
    }
    const QString zones = d.workingFileCheck ? d.zoneFileRead : QString();
    if (d.knownFiles.changeOf(zones) == FileChange::Folder) return toldZoneFileFolder(zones);
    if (d.knownFiles.changeOf(zones) != FileChange::None) {
        if (run) {
            if (askBeforeUsing(m_window, d.knownFiles, zones, command,
                               [this] { return takeZoneFileAgain(); }) == ChangedFileChoice::Cancelled)
                return Told::Cancelled;
        } else {
            // A design's save saves its loads into their zone file, whose
            // own question keeps the window's loads there or takes the file's.
            saveZonesToTheirFile();
            if (d.knownFiles.changeOf(zones) != FileChange::None) return Told::Cancelled;
        }
        told = true;
    }
    return told ? Told::Answered : Told::Unchanged;
}

void LoadsZoneFilesPane::noToSavingOnClose() {
    if (const std::optional<QByteArray> now = closingState()) m_noToSaving = *now;
}

void LoadsZoneFilesPane::saveZones(bool toItsFile) {
    // The design window whose loads are shown takes the saved loads and the
    // file that now holds them.
    if (m_files.save(toItsFile) && m_hooks.designLinkID() != 0) m_hooks.transferCall(m_hooks.designLinkID());
    if (m_hooks.afterSave) m_hooks.afterSave();
}

int LoadsZoneFilesPane::CheckForSave() {
    const LoadsWindowData& d = m_data;
    if (d.zoneNumber == 0) return 0;
    const QString file = !d.workingZoneFile.isEmpty() ? d.workingZoneFile : zoneFileNameFor(d.FileName);
    // Asked exactly while a close would lose loads: whatever another
    // window's save did, this window's loads are judged by its own file.
    if (!holdsUnsavedZones()) return 0;
    const int answer = MsgBox(m_window, R(1202) + QLatin1Char(' ') + file + QLatin1Char(' ') + R(1203),
                              vbYesNoCancel | vbQuestion, R(1205));
    if (answer == vbCancel) return -1;
    if (answer == vbYes) {
        saveZonesToTheirFile();
        // A save cancelled in its dialog, or one that failed, keeps the zones.
        if (unsaved()) return -1;
    }
    return 0;
}

int LoadsZoneFilesPane::checkZoneFile() {
    if (!holdsUnsavedZones() || zonesKeptUnsaved()) return vbNo;
    QWidget* window = m_window;
    const int answer = MsgBox(window, R(1206), vbYesNoCancel);
    if (answer == vbCancel) {
        MsgBox(window, R(1207), vbOKOnly | vbExclamation);
        return vbCancel;
    }
    if (answer == vbYes) {
        saveZonesToTheirFile();
        // Not written: the loads stay unsaved, and every later question says so.
        if (unsaved()) MsgBox(window, R(1207), vbOKOnly | vbExclamation);
        return vbYes;
    }
    return vbNo;
}

} // namespace cvn
