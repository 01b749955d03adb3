#pragma once
// The hand-overs of loads between the imported-loads buffers, the Import
// Loads window and the loads windows, which the main window carries out.

namespace cvn {

class frmImport1;

class LoadsWindow;

// Copies months 0..11 of the imported monthly totals and peaks and the annual
// totals, peaks and equivalent hours of both modes into the Import Loads
// window, then shows its cooling side.
void TransferValuesToImport1(frmImport1& importWindow);

// The loads windows' Transfer from the Import Loads window: for the selected
// zone and each side, the largest peak into the peak block, the equivalent
// hours, the twelve monthly totals and peaks and the off-peak blocks from the
// side's monthly part-load factor (kept by the main window, limited there to
// 1 and raised to the minimum); then the zone is shown again.
void TransferValuesFromImport1ToLoadsModule(const frmImport1& importWindow, LoadsWindow& window);

// The loads windows' Transfer from the equivalent full-load hours calculator:
// for each selected zone, side `mode` (0 cooling, 1 heating) takes the peak
// (kBtu/h) into its peak block, the hours as given and the off-peak blocks
// from the part-load factor plf, which is left limited to 1 and raised to
// the minimum; the monthly loads and the other side stay as they were.
void TransferEqvHourCalcValues(double fullLoad, double eqvHours, int mode, double& plf, LoadsWindow& window);

} // namespace cvn
