#pragma once
// The load totals the zone manager hands to its linked design windows, and
// the hybrid split of its zones' design-day loads.
//
// Totals are indexed (series, mode): series 0 the full loads, 1 the share the
// ground loop carries, 2 the supplemental share (cooling tower in cooling,
// boiler in heating); mode 0 cooling, 1 heating. Peaks are in Btu/h, annual
// totals in kBtu, equivalent full-load hours in h. Any other index raises
// error 9.
//
// The totals use each zone's four design-day block loads (gains, kBtu/h) and
// its equivalent full-load hours only.

#include "loads/core/VbArray2.h"

#include <functional>
#include <memory>
#include <vector>

namespace cvn {

class Zone;

class ZoneLoadTotals {
public:
    ZoneLoadTotals();
    double totalSum(int series, int mode) const { return m_totalSum(series, mode); }
    double peakMaxRef(int series, int mode) const { return m_peakMaxRef(series, mode); }
    double hoursRef(int series, int mode) const { return m_hoursRef(series, mode); }
    void setTotalSum(int series, int mode, double v) { m_totalSum.set(series, mode, v); }
    void setPeakMaxRef(int series, int mode, double v) { m_peakMaxRef.set(series, mode, v); }
    void setHoursRef(int series, int mode, double v) { m_hoursRef.set(series, mode, v); }
    void clear();

private:
    VbArray2<double> m_totalSum;
    VbArray2<double> m_peakMaxRef;
    VbArray2<double> m_hoursRef;
};

using ZoneRefs = std::vector<std::shared_ptr<Zone>>;

// Sums the zones into the totals and splits their loads by the ground-share
// fractions (total fraction tf and peak fraction pf per mode; 1.0 leaves
// everything on the ground loop). Every block sum above the ground limit
// P x pf is cut down to it, each zone keeping its own share of the block; a
// zone's hours are raised so that its ground share of the annual load is tf
// times its full annual load. Returns the hybrid flag: true when any fraction
// differs from 1. A missing zone record raises error 91 before anything changes.
bool SplitZoneLoads(const ZoneRefs& zones, double tf0, double tf1, double pf0, double pf1,
                    ZoneLoadTotals& totals);

// Copies every zone's block loads and hours into its copies of the loads
// from before a split (origGains, origHours).
void createOrigGains(const ZoneRefs& zones);

// The hybrid split state of the zone manager's zones.
struct ZoneLoadSplit {
    ZoneLoadTotals totals;
    bool hybridModeOn = false;
    // The zones' origGains and origHours hold their loads from before the split.
    bool origLoadsKept = false;
    // The fractions of the last reset (1.0) or 0 after initialising.
    double totalFraction[2] = {0, 0};
    double peakFraction[2] = {0, 0};

    // A new split: after an earlier one the loads from before it are put
    // back first (by reset, the window's own reset when given, else
    // resetLoads); the zones' loads are then kept as the loads before the
    // split and split by the fractions. With no zones every total is 0.
    void createNewLoads(const ZoneRefs& zones, const double totalFractions[2], const double peakFractions[2],
                        const std::function<void()>& reset = {});
    // Undo the split: while the zones hold a split, the loads from before it
    // come back; the totals are formed again with every fraction 1. Nothing
    // at all happens without zones (false).
    bool resetLoads(const ZoneRefs& zones);
    // The state of a new window, or of a window that read new loads.
    void forgetOriginalLoads() {
        origLoadsKept = false;
        hybridModeOn = false;
    }
};

} // namespace cvn
