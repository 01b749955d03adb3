#pragma once
// The loads of the Average Block Loads window's block zone and their hybrid
// split: the copies of the loads as entered, the split of the loads into the
// ground loop's share and the supplemental share (cooling tower, boiler), and
// the reference values a linked design window copies.
//
// Indexes: series 0 the loads as entered, 1 the ground loop's share, 2 the
// supplemental share (series 0 less series 1); month 0..11 (12 is a spare slot
// nothing writes); mode 0 cooling, 1 heating; hour 0..8760 (8760 belongs to no
// month). An index outside the bounds raises error 9.
//
// Units: block loads and hourly loads kBtu/h; monthly totals kBtu; monthly
// peaks and peakMaxRef Btu/h; totalSum kBtu; hoursRef h; outputPeakArray and
// peakSum kBtu/h; outputTotalArray kBtu.

#include "common/core/VbError.h"

#include <array>
#include <utility>
#include <vector>

namespace cvn {

class Zone;

// A checked three-index array of doubles with bounds 0..n1, 0..n2, 0..n3.
class DoubleArray3 {
public:
    DoubleArray3() = default;
    DoubleArray3(int u1, int u2, int u3) { redim(u1, u2, u3); }
    void redim(int u1, int u2, int u3) {
        m_n1 = u1 + 1;
        m_n2 = u2 + 1;
        m_n3 = u3 + 1;
        m_data.assign(static_cast<size_t>(m_n1) * m_n2 * m_n3, 0.0);
    }
    bool sized() const { return !m_data.empty(); }
    double operator()(int i, int j, int k) const { return m_data[index(i, j, k)]; }
    double& operator()(int i, int j, int k) { return m_data[index(i, j, k)]; }

private:
    size_t index(int i, int j, int k) const {
        if (i < 0 || i >= m_n1 || j < 0 || j >= m_n2 || k < 0 || k >= m_n3) raise(ErrSubscript);
        return (static_cast<size_t>(i) * m_n2 + j) * m_n3 + k;
    }
    int m_n1 = 0, m_n2 = 0, m_n3 = 0;
    std::vector<double> m_data;
};

// A checked (series 0..2, mode 0..1) table.
class SeriesTable {
public:
    double operator()(int series, int mode) const { return m_v[index(series, mode)]; }
    double& operator()(int series, int mode) { return m_v[index(series, mode)]; }
    void clear() {
        for (double& v : m_v)
            v = 0;
    }

private:
    static int index(int series, int mode) {
        if (series < 0 || series > 2 || mode < 0 || mode > 1) raise(ErrSubscript);
        return series * 2 + mode;
    }
    double m_v[6] = {0, 0, 0, 0, 0, 0};
};

// The load state of the block zone that the window keeps beside the zone.
struct AvgBlockLoads {
    // The loads are handled as design-day block loads alone.
    bool designDayMode = true;
    // The monthly table holds no loads.
    bool noMonthlyLoads = true;
    // The block loads and hours have been copied into the zone's originals
    // by the first split.
    bool originalGainsKept = false;
    // The next split only keeps the originals.
    bool skipNextSplit = false;
    // The fractions of a reset (1.0 when used).
    double resetTotalFraction[2] = {0, 0};
    double resetPeakFraction[2] = {0, 0};

    // What a split leaves for the design windows, the charts and the exports.
    SeriesTable peakMaxRef;                  // Btu/h
    SeriesTable hoursRef;                    // h
    SeriesTable totalSum;                    // kBtu
    SeriesTable peakSum;                     // kBtu/h
    DoubleArray3 outputPeakArray{2, 12, 1};  // (series, month, mode), kBtu/h
    DoubleArray3 outputTotalArray{2, 12, 1}; // (series, month, mode), kBtu
    DoubleArray3 hybridHourlyLoads;          // (series, hour 0..8760, mode), kBtu/h, after an hourly split
    // The months (month, mode) whose share of the energy the last split cut
    // to what their clipped peak carries through every hour of the month.
    std::vector<std::pair<int, int>> cappedMonths;

    // The state of a freshly initialised window (the split results stay).
    void initialise();

    // Copies of the loads as entered. createOrigLoads copies the monthly
    // table (and hours 0..8760 of the hourly loads) when the table holds
    // loads and sets designDayMode accordingly; createOrigGains copies the
    // block loads and hours and sets noMonthlyLoads.
    void createOrigLoads(Zone& zone, bool includesHourlyData);
    void createOrigGains(Zone& zone);

    // Puts the loads as entered back into the zone: the monthly table, the
    // hourly loads 0..8760 with hourly data, and with designDayMode the
    // block loads and hours.
    void restoreOriginals(Zone& zone, bool includesHourlyData) const;

    // The split. tf and pf are the shares of the annual energy and of the
    // peak that the ground loop keeps (1.0 = all); on the monthly table every
    // month keeps tf of its energy, so the year keeps tf of its energy. The path follows the
    // data the zone holds: design-day block loads, the monthly table, or
    // 8760 hourly loads. Returns the hybrid flag: true when any fraction
    // differs from 1. A zone without hourly arrays on the hourly path
    // raises error 9 with what was written so far.
    bool HybridSplitLoads(Zone& zone, bool includesHourlyData, double tf0, double tf1, double pf0,
                          double pf1);

private:
    // A fraction per mode (0 cooling, 1 heating).
    using Fractions = std::array<double, 2>;
    // The three series of one month's peak and total into the output
    // arrays, adding to peakSum and totalSum.
    void recordMonthOutputs(const Zone& zone, int month, int mode);
    void splitMonthlyTable(Zone& zone, int mode, double tf, double pf, bool hybrid);
    // The split's three paths, by the data the zone holds.
    void splitDesignDay(Zone& zone, const Fractions& tf, const Fractions& pf, bool hybrid);
    void splitHourlyLoads(Zone& zone, const Fractions& pf);
    void splitMonthlyLoads(Zone& zone, const Fractions& tf, const Fractions& pf, bool hybrid);
    static void setDesignDayFromMonthlyTable(Zone& zone, int mode);
};

// The sum over months 0..11 of both modes of a zone's monthly totals, and of its peaks.
double sumOfMonthlyTotals(const Zone& zone);
double sumOfMonthlyPeaks(const Zone& zone);

// Sets the four block loads of one mode from the day of hourly loads that
// begins at firstHour: block 0 the largest of offsets 7..10, block 1 of
// 11..14, block 2 of 15..18, block 3 of 0..3 and 19..22; 0 when none is above 0.
void SetBlockLoadsFromPeakDay(Zone& zone, int mode, int firstHour);

} // namespace cvn
