#pragma once
// Monthly loads handed into a zone from the Import Loads window or from the
// equivalent full-load hours calculator: the peak goes into the peak block
// (block 1 for cooling, 0 for heating), the hours are taken as given and the
// three other blocks share the peak month's energy at the monthly part-load
// factor.

#include <functional>

namespace cvn {

class Zone;

// One side (mode) of a zone. peakMax is the largest monthly peak (Btu/h);
// totals and peaks (months 0..11, kBtu and Btu/h) are copied when given.
// plf, the monthly part-load factor, is limited to 1 and raised to the
// minimum days x 4 / 168 (with 7 days a week) when below it; the limited
// value is left in plf. Below or at the minimum the three other blocks stay 0.
void transferSideIntoZone(Zone& zone, int mode, double peakMax, double eqvHours, const double* totals,
                          const double* peaks, double& plf);

// Where a loads window's transfer of equivalent full-load hours takes its
// loads from: the Import Loads window, the hours calculator, neither (none is
// open), or none at all (the choice between both was cancelled).
enum class HoursTransferSource { NoneOpen, ImportWindow, Calculator, Cancelled };

// One of the two windows open: that one. Both open: askWhich is asked (the
// Type of Transfer dialog's answer, 1 the import window, 0 the calculator,
// any other cancelled); it is asked for nothing else.
HoursTransferSource hoursTransferSource(bool importWindowOpen, bool calculatorOpen,
                                        const std::function<int()>& askWhich);

} // namespace cvn
