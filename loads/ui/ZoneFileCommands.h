#pragma once
// The zone file commands of both loads windows: open, save, clear with the
// save question, and the reading of the hourly data file a zone file names.

#include "loads/ui/LoadsSavedState.h"
#include "loads/ui/ZoneFileProcedures.h"

#include <QString>

namespace cvn {

class LoadsWindow;

// Reads a zone file chosen in the open dialog (or, while the main window
// opens a design file, the window's working folder and file without a dialog)
// into the window: zones, design conditions, and the hourly data file. The
// file is read whole before anything changes: a missing, truncated or corrupt
// file shows "description - number" and leaves the window as it was. While a
// design file is being opened errors are not shown but raised (cvn::VbError)
// to the caller. True when a file was read.
bool OpenZoneFile(LoadsWindow& window);

// Writes the window into a zone file chosen in the save dialog (toItsFile:
// into the zone file the window names, the dialog only when it names none).
// True when the file was written; a cancelled dialog or a failed write
// changes nothing.
bool SaveZoneFile(LoadsWindow& window, bool toItsFile = false);

// Asks whether to save the zone file before the zones are thrown away;
// true when the user cancelled, also when the save was cancelled or failed.
bool PromptSaveZoneFile(LoadsWindow& window);

// The Clear command: the save question, then ResetLoadsModule unless it was
// cancelled. True when the window was reset.
bool ClearLoadsModule(LoadsWindow& window);

// The zone-file procedures above and those of the saved state, bound to the window.
ZoneFileProcedures zoneFileProceduresOf(LoadsWindow& window);

// Reads the hourly data file of the window's loads (a name relative to the
// hourly data folder, or a full path) into the first zone.
void ReadZoneHourlyLoads(const QString& fileName, LoadsWindow& window);

// A zone file name from a project file name: its name up to the first ".",
// and ".zon"; "Untitled.zon" without a project file.
QString zoneFileNameFor(const QString& projectFileName);

} // namespace cvn
