#pragma once
// The Import command of both loads windows.
//
// It is handed what an import reads and writes of its window (ImportTarget):
// the window its dialogs are shown over, the window's values, whether the
// window is the zone manager, and the controls it uses.

#include "loads/core/LoadsWindowData.h"

#include <QPointer>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace cvn {

struct ImportTarget {
    // The window the dialogs and messages are shown over.
    QWidget* dialogParent = nullptr;
    // The window's values: its zones and its hourly loads' mark and file.
    LoadsWindowData* data = nullptr;
    // The zone manager, which refuses hourly loads.
    bool zoneManager = false;
    // The zone list (the zone written into), the hourly data check, the
    // import box hidden once hourly loads are read, and the report command
    // (no import while it is disabled).
    QPointer<QListWidget> zoneList;
    QPointer<QCheckBox> hourlyCheck;
    QPointer<QLineEdit> importBox;
    QPointer<QAbstractButton> printCommand;
};

// Asks for a load file and fills a zone of the window from it: a Trane file
// (.gt1 to .gt4, .gth) the selected zone, whose figures also go to the
// Import Loads window; a comma-separated file of 12 monthly or 8760 hourly
// rows, or an IES APS file, the first zone. Hourly loads are refused in the
// zone manager. Errors show "description - number".
void ImportLoadsFile(const ImportTarget& target);

} // namespace cvn
