#pragma once
// The zone-file commands of both loads windows: Open (after the save
// question; a cancelled question, dialog or unread file leaves everything as
// it was), Save and the save questions of closing and of the design windows.
// What differs between the windows (what they show of an opened file, what
// they do with newly read loads, the host that hears of a save) comes in
// through the pane's hooks. Written over the loads-window contracts the
// shared zone-file procedures (ZoneFileCommands) use.

#include "contracts/core/LoadsModule.h"
#include "loads/ui/LoadsWindow.h"

#include <QString>
#include <functional>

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
        // The main window's mark of a save the user cancelled.
        std::function<void(bool)> setSaveCancelled;
        // A save that failed under the closing question (checkZoneFile)
        // makes the next save question's Yes a cancel (the zone manager).
        bool failedSaveCancelsNextQuestion = false;
    };

    LoadsZoneFilesPane(LoadsWindow& loads, LoadsModule& module, Hooks hooks);

    void LOOpenCommand_Click();
    void LOOpenZoneFile(bool workingFileCheck, const QString& workingZoneDirectory, const QString& workingZoneFile);
    // The last LOOpenZoneFile read a file.
    bool lastOpenRead() const { return m_lastOpenRead; }
    void LOSaveCommand_Click();
    void saveZonesToTheirFile();
    // Unsaved loads that the zone file the window names does not hold as they are.
    bool holdsUnsavedZones() const;
    // -1 when the user cancelled the save question (or the save), else 0.
    int CheckForSave();
    // 7 nothing to save or No, 6 Yes, 2 Cancel.
    int checkZoneFile();

private:
    // The Save command's save (toItsFile: to the zone file the window names).
    void saveZones(bool toItsFile);

    LoadsWindow& m_loads;
    LoadsModule& m_module;
    Hooks m_hooks;
    bool m_zoneSaveCancelled = false;
    bool m_lastOpenRead = false;
};

} // namespace cvn
