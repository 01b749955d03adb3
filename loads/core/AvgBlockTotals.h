#pragma once
// The monthly table of the Average Block Loads window's block zone: its
// annual totals, annual peaks and equivalent full-load hours, the load factor
// of its peak month, and the design-day block loads derived from it.
//
// Units: monthly totals kBtu, monthly peaks Btu/h, block loads kBtu/h, hours
// h. Mode 0 cooling, 1 heating; months 0..11.

namespace cvn {

class Zone;

struct AvgBlockTableFigures {
    double yearTotal[2] = {0, 0};  // sum of the twelve monthly totals, kBtu
    double annualPeak[2] = {0, 0}; // largest monthly peak, Btu/h
    double eqvHours[2] = {0, 0};   // equivalent full-load hours, h
};

// The annual figures of the zone's table (all 0 without a zone). Equivalent
// hours are the sum of the monthly totals over the annual peak in kBtu/h, 0
// without a peak above 0.
AvgBlockTableFigures tableFigures(const Zone* zone);

// The same figures, with the annual peaks and the equivalent hours also left
// in the loads module (SetImportedAnnualPeak, SetImportedEquivalentHours), as
// the window's calculateTotalsAndPeakMax keeps them.
AvgBlockTableFigures calculateTableTotals(const Zone* zone);

// The load factor of the peak month: among the months whose peak equals the
// annual peak, the one with the largest total (the later one of equal
// totals); its total over a month of the annual peak, 0 without a peak.
double peakMonthLoadFactor(const Zone& zone, int mode);

// The design-day block loads from the table: per mode the peak block (noon -
// 4 p.m. cooling, 8 a.m. - noon heating) gets the annual peak, the three
// other blocks share the peak month's daily energy beyond one four-hour peak
// block over the other 20 hours (only for a load factor above days x 4 /
// 168, never negative), and the hours become eqvHours (at most 8760).
void deriveBlockLoadsFromTable(Zone& zone, const double eqvHours[2]);

// A number pasted or typed into the monthly table, in the unit shown, as the
// zone keeps it: totals kBtu (kWh / 0.2931 in metric), peaks Btu/h (kBtu/h x
// 1000, kW x 1000 / 0.2931 in metric).
double monthlyEntryToStored(double shown, bool peakColumn, bool metric);

} // namespace cvn
