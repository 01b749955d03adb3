#pragma once
// The zone-file commands of both loads windows: Open (after the save
// question; a cancelled question, dialog or unread file leaves everything as
// it was), Save and the save questions of closing and of the design windows.
// What differs between the windows (what they show of an opened file, what
// they do with newly read loads, the host that hears of a save) comes in
// through the pane's hooks. The pane is handed the window's loads data, the
// zone-file procedures bound to the window (ZoneFileProcedures) and its hooks.

#include "contracts/core/LoadsFilesTold.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/ui/ZoneFileProcedures.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace cvn {

class LoadsZoneFilesPane {
public:
    struct Hooks {
        // After a zone file was opened, read or not: the window shows what it holds.
        std::function<void()> afterOpenZoneFile;
        // After Open read a file: what the window does with the new loads.
        std::function<void()> afterOpen;
        // The design window of this link id takes the saved loads.
        std::function<void(int)> transferCall;
        // After each save (none: nothing).
        std::function<void()> afterSave;
        // The linked design window's id, or 0.
        std::function<int()> designLinkID;
    };

    // dialogParent: the window the save questions are shown over.
    LoadsZoneFilesPane(QWidget* dialogParent, LoadsWindowData& data, ZoneFileProcedures files, Hooks hooks);

    void LOOpenCommand_Click();
    void LOOpenZoneFile(bool workingFileCheck, const QString& workingZoneDirectory,
                        const QString& workingZoneFile);
    // The last LOOpenZoneFile read a file.
    bool lastOpenRead() const { return m_lastOpenRead; }
    void LOSaveCommand_Click();
    void saveZonesToTheirFile();
    // The window holds unsaved loads (holdsUnsavedLoads): what the Save
    // command shows.
    bool unsaved() const;
    // Loads a close would lose: unsaved, unless the program's close was
    // already told not to save them as they are (noToSavingOnClose).
    bool holdsUnsavedZones() const;
    // Told that the zone file is now a folder, the user chose to keep the
    // loads unsaved, and they are as they were then: a design's save or run
    // asks nothing more about them (the window's close does).
    bool zonesKeptUnsaved() const;
    // The zone file the window holds and the hourly loads file it read, as
    // it read or wrote them.
    std::vector<QString> loadsFiles() const;
    // Before a design's save or run on the window's loads, each of those
    // files changed on the disk since is told (the loads interface's loadsFilesToldBefore).
    LoadsFilesTold filesToldBefore(bool run);
    // The zone file the window holds, read again as Open reads it (without
    // its dialog or its save question): what another program wrote there is
    // taken. Whether it was read.
    bool takeZoneFileAgain();
    // -1 when the user cancelled the save question, or the save it asked
    // for did not happen (the zones stay as they are), else 0.
    int CheckForSave();
    // 7 nothing to save or No, 6 Yes, 2 Cancel.
    int checkZoneFile();
    // The program's close asked about these loads ahead and the user chose
    // not to save them: no question asks about them again while they stay
    // as they are, until the close stops (forgetCloseAnswer).
    void noToSavingOnClose();
    void forgetCloseAnswer() { m_noToSaving.reset(); }

private:
    // The Save command's save (toItsFile: to the zone file the window names).
    void saveZones(bool toItsFile);

    // The loads and the file named as the program's close was told not to save them.
    std::optional<QByteArray> closingState() const;
    // The zone file `zones`, now a folder, told once: saved under another
    // name, kept unsaved, or the command cancelled.
    LoadsFilesTold toldZoneFileFolder(const QString& zones);

    QWidget* m_window;
    LoadsWindowData& m_data;
    ZoneFileProcedures m_files;
    Hooks m_hooks;
    bool m_lastOpenRead = false;
    std::optional<QByteArray> m_noToSaving;
    std::optional<QByteArray> m_keptUnsaved;
};

} // namespace cvn
