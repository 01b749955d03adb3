#pragma once
// What the Average Block Loads window (frmAvgBlock) offers beyond the
// loads-window contract (cvn::LoadsModule): the hybrid export for the main window's Export Hybrid commands,
// the chart data of the loads and hybrid charts, and the load-side temperatures the project reports print.
//
// A design window linked to the window reaches it as
// dynamic_cast<AvgBlockLoadsSource*>(loadsModule) when the loads module's
// name() is "frmAvgBlock".

#include "heatpumps/core/PumpRecords.h"

namespace cvn {

class AvgBlockLoadsSource {
public:
    virtual ~AvgBlockLoadsSource() = default;

    // Writes the hybrid export files (Hyb_Monthly.hyb, and Hyb_Hourly.hyb
    // with hourly loads) into the documents folder, or deletes them outside
    // hybrid mode. The percentages are the design window's slider settings.
    virtual void ExportHybridFile(double peakPcnt0, double peakPcnt1, double totalPcnt0,
                                  double totalPcnt1) = 0;

    // Chart data: the monthly loads (kBtu, Btu/h; month 0..12, mode 0..2)
    // and the split series (series 0..2, month 0..12, mode 0..1; kBtu and kBtu/h).
    virtual double TotalLoadsGraph(int month, int mode) const = 0;
    virtual double PeakLoadsGraph(int month, int mode) const = 0;
    virtual double outputTotalArray(int series, int month, int mode) const = 0;
    virtual double outputPeakArray(int series, int month, int mode) const = 0;

    // Load-side entering temperatures of the window, °F.
    virtual double inletLoadAirTemp(int mode) const = 0;
    virtual double inletLoadWaterTemp(int mode) const = 0;
};

} // namespace cvn
