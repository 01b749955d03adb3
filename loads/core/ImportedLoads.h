#pragma once
// The imported-loads buffers: one process-wide set of monthly totals and
// peaks, annual totals and peaks and equivalent full-load hours per mode
// (0 cooling, 1 heating), written by the load-file import and the zone hourly
// data reader and read by the zone display and the hand-over to the Import
// Loads window. Every element reads 0 until first written; nothing resets the
// stores as a whole. A month outside 0..12 or a mode outside 0..1 fails with
// error 9 and stores nothing.
//
// Units: totals kBtu; monthly peaks in the unit of the source (Btu/h after a
// Trane import, kBtu/h after a comma-separated or hourly import); annual peaks
// Btu/h; hours h.

namespace cvn {

void SetImportedMonthlyTotal(int month, int mode, double value);
double GetImportedMonthlyTotal(int month, int mode);
void SetImportedMonthlyPeak(int month, int mode, double value);
double GetImportedMonthlyPeak(int month, int mode);
void SetImportedAnnualTotal(int mode, double value);
double GetImportedAnnualTotal(int mode);
void SetImportedAnnualPeak(int mode, double value);
double GetImportedAnnualPeak(int mode);
void SetImportedEquivalentHours(int mode, double value);
double GetImportedEquivalentHours(int mode);

} // namespace cvn
