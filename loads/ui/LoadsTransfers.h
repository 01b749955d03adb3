#pragma once
// The hand-overs of loads between the imported-loads buffers, the Import
// Loads window and the loads windows, which the main window carries out. A
// transfer into a loads window is handed the zones it writes into
// (TransferTarget), not the window.

#include "loads/core/LoadsWindowData.h"

#include <functional>

class QListWidget;

namespace cvn {

class frmImport1;

// The zones a transfer writes into: the window's values, its zone list (the
// zone of each selected entry takes the loads) and what shows a zone again.
struct TransferTarget {
    LoadsWindowData* data = nullptr;
    const QListWidget* zoneList = nullptr;
    std::function<void(int)> showZone;
};

// Copies months 0..11 of the imported monthly totals and peaks and the annual
// totals, peaks and equivalent hours of both modes into the Import Loads
// window, then shows its cooling side.
void TransferValuesToImport1(frmImport1& importWindow);

// The loads windows' Transfer from the Import Loads window: for the selected
// zone and each side, the largest peak into the peak block, the equivalent
// hours, the twelve monthly totals and peaks and the off-peak blocks from the
// side's monthly part-load factor (kept by the main window, limited there to
// 1 and raised to the minimum); then the zone is shown again.
void TransferValuesFromImport1ToLoadsModule(const frmImport1& importWindow, const TransferTarget& target);

// The loads windows' Transfer from the equivalent full-load hours calculator:
// for each selected zone, side `mode` (0 cooling, 1 heating) takes the peak
// (kBtu/h) into its peak block, the hours as given and the off-peak blocks
// from the part-load factor plf, which is left limited to 1 and raised to
// the minimum; the monthly loads and the other side stay as they were.
void TransferEqvHourCalcValues(double fullLoad, double eqvHours, int mode, double& plf,
                               const TransferTarget& target);

} // namespace cvn
