#pragma once
// The zone file commands of both loads windows: open, save, clear with the
// save question, and the reading of the hourly data file a zone file names.
//
// The commands are handed what they read and write of the window (ZoneFiles):
// the window their dialogs are shown over, its values, its catalogue index,
// the zone list and its commands, and the routines they ask of the window.

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/ui/LoadsSavedState.h"
#include "loads/ui/ZoneFileProcedures.h"
#include "loads/ui/ZoneListOperations.h"

#include <QString>
#include <functional>

class QWidget;

namespace cvn {

struct ZoneFiles {
    // The window the dialogs and messages are shown over.
    QWidget* dialogParent = nullptr;
    LoadsWindowData* data = nullptr;
    // The zone manager, or the average block window.
    bool zoneManager = false;
    // The catalogue index: its first series goes into old zone files.
    PumpCatalogueTarget* pumpNames = nullptr;
    ZoneListControls controls;
    // After a file was read: the catalogue lists read again, then the unit
    // captions of the window's pane.
    std::function<void()> refillPumpLists;
    std::function<void()> showUnits;
    // Empties the window for a new set of zones (ResetLoadsModule).
    std::function<void()> reset;
    // Reads the window's zone file again as its Open does, with what the
    // window shows of an opened file: what the file holds is taken over a
    // change on the disk (the user's choice at a save). Whether it was read.
    std::function<bool()> takeZoneFile;
};

// Reads a zone file chosen in the open dialog (or, while the main window
// opens a design file, the window's working folder and file without a dialog)
// into the window: zones, design conditions, and the hourly data file. The
// file is read whole before anything changes: a missing, truncated or corrupt
// file shows "description - number" and leaves the window as it was. While a
// design file is being opened errors are not shown but raised (cvn::VbError)
// to the caller. True when a file was read. A path given is read without a
// dialog.
bool OpenZoneFile(const ZoneFiles& window, const QString& path = QString());

// Writes the window into a zone file chosen in the save dialog (toItsFile:
// into the zone file the window names, the dialog only when it names none).
// True when the file was written; a cancelled dialog or a failed write
// changes nothing. Its zone file or the hourly loads file it names, changed
// on the disk since the window read or wrote them, is told first
// (common/ui/ChangedFile.h).
bool SaveZoneFile(const ZoneFiles& window, bool toItsFile = false);

// Asks whether to save the zone file before the zones are thrown away;
// true when the user cancelled, also when the save was cancelled or failed.
bool PromptSaveZoneFile(const ZoneFiles& window);

// The Clear command: the save question, then the reset unless it was
// cancelled. True when the window was reset.
bool ClearLoadsModule(const ZoneFiles& window);

// The zone-file procedures above and those of the saved state, on what
// files() hands out when they run (the window's controls are made after the
// procedures are bound).
ZoneFileProcedures zoneFileProceduresOf(std::function<ZoneFiles()> files);

// Reads the hourly data file of the window's loads (a name relative to the
// hourly data folder, or a full path) into the first zone; whether it was read whole.
bool ReadZoneHourlyLoads(const QString& fileName, const ZoneFiles& window);
// The hourly loads file the window's loads were read from, read again
// (hourlyLoadsFile); whether it was read whole.
bool ReadZoneHourlyLoadsAgain(const ZoneFiles& window);

// A zone file name from a project file name: its name up to the first ".",
// and ".zon"; "Untitled.zon" without a project file.
QString zoneFileNameFor(const QString& projectFileName);

} // namespace cvn
