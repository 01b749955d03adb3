/*
 * Splits a zone's cooling and heating loads into the part a ground loop carries and the part left
 * for other equipment. HybridSplitLoads clears the reference tables and takes one of three paths,
 * for design-day blocks, a monthly table or hourly loads; the path overwrites the zone with the
 * ground loop's share and records entered, kept and remaining loads side by side. The entered
 * loads are read from the zone's original copies, so createOrigLoads has to run before a monthly
 * or hourly split. restoreOriginals undoes a split from the same copies.
 */
#include "loads/core/AvgBlockHybrid.h"

#include "loads/core/LoadsDerivation.h"
#include "loads/core/Zone.h"

namespace cvn {

namespace {

constexpr int kLastHour = 8760;
constexpr double kYearHours = 8760;

// The peak block of a mode: noon - 4 p.m. for cooling, 8 a.m. - noon for heating.
int peakBlock(int mode) {
    return mode == 0 ? 1 : 0;
}

// Largest block load of a mode, from 0.
double largestBlock(const Zone& zone, int mode) {
    double p = 0;
    for (int block = 0; block < 4; ++block)
        if (zone.gains(block, mode) > p) p = zone.gains(block, mode);
    return p;
}

// Limits full-load hours to one year. A monthly table can hold more energy than its peak carries
// in a year: 9000 h becomes 8760 h.
double limitHours(double h) {
    return h >= kYearHours ? kYearHours : h;
}

} // namespace

// Together with sumOfMonthlyPeaks this decides whether the monthly table counts as holding loads;
// one sum above 0 is enough.
double sumOfMonthlyTotals(const Zone& zone) {
    double s = 0;
    for (int mode = 0; mode < 2; ++mode)
        for (int month = 0; month < 12; ++month)
            s += zone.totalLoads(month, mode);
    return s;
}

double sumOfMonthlyPeaks(const Zone& zone) {
    double s = 0;
    for (int mode = 0; mode < 2; ++mode)
        for (int month = 0; month < 12; ++month)
            s += zone.peakLoads(month, mode);
    return s;
}

void SetBlockLoadsFromPeakDay(Zone& zone, int mode, int firstHour) {
    auto largest = [&](std::initializer_list<std::pair<int, int>> ranges) {
        double v = 0;
        for (const auto& [from, to] : ranges)
            for (int offset = from; offset <= to; ++offset) {
                const double h = zone.hourlyLoads(firstHour + offset, mode);
                if (h > v) v = h;
            }
        return v;
    };
    zone.setGains(0, mode, largest({{7, 10}}));
    zone.setGains(1, mode, largest({{11, 14}}));
    zone.setGains(2, mode, largest({{15, 18}}));
    // The night block joins both ends of the day. Offsets 4..6 and 23 feed no block.
    zone.setGains(3, mode, largest({{0, 3}, {19, 22}}));
}

void AvgBlockLoads::initialise() {
    originalGainsKept = false;
    designDayMode = true;
    noMonthlyLoads = true;
    skipNextSplit = false;
    for (int mode = 0; mode < 2; ++mode) {
        resetTotalFraction[mode] = 0;
        resetPeakFraction[mode] = 0;
    }
}

// With an empty monthly table nothing is copied and the earlier originals stay; just designDayMode
// changes.
void AvgBlockLoads::createOrigLoads(Zone& zone, bool includesHourlyData) {
    if (sumOfMonthlyTotals(zone) > 0 || sumOfMonthlyPeaks(zone) > 0) {
        for (int mode = 0; mode < 2; ++mode) {
            for (int month = 0; month < 12; ++month) {
                zone.setOrigTotalLoads(month, mode, zone.totalLoads(month, mode));
                zone.setOrigPeakLoads(month, mode, zone.peakLoads(month, mode));
            }
            // Every hour the restore puts back, hour 8760 included.
            if (includesHourlyData)
                for (int hour = 0; hour <= kLastHour; ++hour)
                    zone.setOrigHourlyLoads(hour, mode, zone.hourlyLoads(hour, mode));
        }
        designDayMode = false;
    } else {
        designDayMode = true;
    }
}

void AvgBlockLoads::createOrigGains(Zone& zone) {
    // splitDesignDay reads this flag to decide whether a monthly table has to be split as well.
    noMonthlyLoads = !(sumOfMonthlyTotals(zone) > 0 || sumOfMonthlyPeaks(zone) > 0);
    for (int mode = 0; mode < 2; ++mode) {
        for (int block = 0; block < 4; ++block)
            zone.setOrigGains(block, mode, zone.gains(block, mode));
        zone.setOrigHours(mode, zone.hours(mode));
    }
}

void AvgBlockLoads::restoreOriginals(Zone& zone, bool includesHourlyData) const {
    for (int mode = 0; mode < 2; ++mode) {
        for (int month = 0; month < 12; ++month) {
            zone.setTotalLoads(month, mode, zone.origTotalLoads(month, mode));
            zone.setPeakLoads(month, mode, zone.origPeakLoads(month, mode));
        }
        if (includesHourlyData)
            for (int hour = 0; hour <= kLastHour; ++hour)
                zone.setHourlyLoads(hour, mode, zone.origHourlyLoads(hour, mode));
    }
    // The monthly and hourly paths derive the block loads and hours anew from their own data, so
    // these are put back for a design-day zone alone.
    if (designDayMode) {
        for (int mode = 0; mode < 2; ++mode) {
            for (int block = 0; block < 4; ++block)
                zone.setGains(block, mode, zone.origGains(block, mode));
            zone.setHours(mode, zone.origHours(mode));
        }
    }
}

// Works in place on the loads the zone holds now. A second split without restoreOriginals in
// between clips what is already clipped: a peak fraction of 0.5 applied twice leaves 0.25 of the
// entered peak.
bool AvgBlockLoads::HybridSplitLoads(Zone& zone, bool includesHourlyData, double tf0, double tf1, double pf0,
                                     double pf1) {
    const Fractions tf = {tf0, tf1};
    const Fractions pf = {pf0, pf1};
    const bool hybrid = tf0 != 1.0 || tf1 != 1.0 || pf0 != 1.0 || pf1 != 1.0;
    // The output arrays and hybridHourlyLoads are not cleared here. They keep the values of an
    // earlier split unless the chosen path writes them, which a design-day split with an empty
    // monthly table does not.
    peakMaxRef.clear();
    hoursRef.clear();
    totalSum.clear();
    peakSum.clear();
    cappedMonths.clear();

    // Hourly data takes precedence over designDayMode. Its path gets no total fraction, because
    // the energy kept there follows from clipping the hours.
    if (!includesHourlyData && designDayMode)
        splitDesignDay(zone, tf, pf, hybrid);
    else if (includesHourlyData)
        splitHourlyLoads(zone, pf);
    else
        splitMonthlyLoads(zone, tf, pf, hybrid);
    return hybrid;
}

// Must run after the month's new peak and total are in the zone, since it compares them with the
// originals. A peak of 120000 Btu/h cut to 90000 is recorded as 120, 90 and 30 kBtu/h.
void AvgBlockLoads::recordMonthOutputs(const Zone& zone, int month, int mode) {
    const double orig = zone.origPeakLoads(month, mode);
    const double peak = zone.peakLoads(month, mode);
    outputPeakArray(0, month, mode) = orig / 1000;
    outputPeakArray(1, month, mode) = peak / 1000;
    outputPeakArray(2, month, mode) = (orig - peak) / 1000;
    // peakSum holds the largest monthly value of a series, not a sum. It relies on starting from
    // 0.
    for (int s = 0; s < 3; ++s)
        if (outputPeakArray(s, month, mode) >= peakSum(s, mode))
            peakSum(s, mode) = outputPeakArray(s, month, mode);
    const double origTotal = zone.origTotalLoads(month, mode);
    const double total = zone.totalLoads(month, mode);
    outputTotalArray(0, month, mode) = origTotal;
    outputTotalArray(1, month, mode) = total;
    outputTotalArray(2, month, mode) = origTotal - total;
    // This adds to what is there, so totalSum has to be 0 before the first month:
    // splitMonthlyTable zeroes it itself, the hourly path relies on the clear in HybridSplitLoads.
    for (int s = 0; s < 3; ++s)
        totalSum(s, mode) += outputTotalArray(s, month, mode);
}

// M1 and M2: the monthly table clipped at the ground loop's peak limit.
void AvgBlockLoads::splitMonthlyTable(Zone& zone, int mode, double tf, double pf, bool hybrid) {
    double pm = 0;
    for (int month = 0; month < 12; ++month)
        if (zone.peakLoads(month, mode) > pm) pm = zone.peakLoads(month, mode);
    peakMaxRef(0, mode) = pm;
    const double cap = pm * pf;
    peakMaxRef(1, mode) = cap;

    // On the design-day path these tables already hold results from the block loads. Without the
    // reset the monthly energy would be added on top of them.
    for (int s = 0; s < 3; ++s) {
        hoursRef(s, mode) = 0;
        totalSum(s, mode) = 0;
        peakSum(s, mode) = 0;
    }
    // The ground loop keeps the total fraction of every month's energy, so
    // that its share of the year is the fraction asked for; the peaks are
    // clipped at its peak limit.
    for (int month = 0; month < 12; ++month) {
        if (zone.peakLoads(month, mode) >= cap) zone.setPeakLoads(month, mode, cap);
        if (tf < 1) zone.setTotalLoads(month, mode, zone.totalLoads(month, mode) * tf);
        // A split month keeps no more energy than its clipped peak carries
        // through every hour of the month.
        const double most = zone.peakLoads(month, mode) / 1000 * monthDays[month] * 24;
        if (hybrid && zone.totalLoads(month, mode) > most) {
            zone.setTotalLoads(month, mode, most);
            cappedMonths.push_back({month, mode});
        }
        recordMonthOutputs(zone, month, mode);
    }
    peakMaxRef(2, mode) = peakMaxRef(0, mode) - peakMaxRef(1, mode);
    totalSum(2, mode) = totalSum(0, mode) - totalSum(1, mode);
    for (int s = 0; s < 3; ++s) {
        // Full-load hours: 60000 kBtu at a peak of 100000 Btu/h is 1000 * 60000 / 100000 = 600 h.
        // A series without a peak gets 0 instead of a division by zero.
        hoursRef(s, mode) = peakMaxRef(s, mode) != 0 ? 1000 * totalSum(s, mode) / peakMaxRef(s, mode) : 0;
        // The zone describes the ground loop's share, so it takes the hours of series 1.
        if (s == 1) zone.setHours(mode, hoursRef(1, mode));
    }
}

// The design-day block loads clipped at the ground loop's peak limit, its
// hours raised to keep its share of the energy; then the monthly table, if
// it holds loads.
void AvgBlockLoads::splitDesignDay(Zone& zone, const Fractions& tf, const Fractions& pf, bool hybrid) {
    // Has to come first: it copies the block loads and hours before they are overwritten below,
    // and sets noMonthlyLoads for the last step.
    createOrigGains(zone);
    double p0[2];
    double cap[2];
    for (int mode = 0; mode < 2; ++mode) {
        p0[mode] = largestBlock(zone, mode);
        peakMaxRef(0, mode) = 1000 * p0[mode];
        hoursRef(0, mode) = zone.hours(mode);
        totalSum(0, mode) = peakMaxRef(0, mode) / 1000 * hoursRef(0, mode);
    }
    for (int mode = 0; mode < 2; ++mode) {
        cap[mode] = p0[mode] * pf[mode];
        peakMaxRef(1, mode) = 1000 * cap[mode];
        // A block load of 100 kBtu/h for 1000 h with fractions 0.8 of the energy and 0.5 of the
        // peak gives a cap of 50 and 0.8 * 1000 * 100 / 50 = 1600 h, which is 80000 of the 100000
        // kBtu. The remaining 20000 kBtu at 50 kBtu/h give the supplemental share 400 h.
        zone.setHours(mode, cap[mode] != 0 ? tf[mode] * zone.hours(mode) * p0[mode] / cap[mode] : 0);
        hoursRef(1, mode) = zone.hours(mode);
        totalSum(1, mode) = peakMaxRef(1, mode) / 1000 * hoursRef(1, mode);
        peakMaxRef(2, mode) = peakMaxRef(0, mode) - peakMaxRef(1, mode);
        totalSum(2, mode) = totalSum(0, mode) - totalSum(1, mode);
        hoursRef(2, mode) = peakMaxRef(2, mode) != 0 ? totalSum(2, mode) / (peakMaxRef(2, mode) / 1000) : 0;
    }
    for (int mode = 0; mode < 2; ++mode)
        for (int block = 0; block < 4; ++block)
            if (zone.gains(block, mode) >= cap[mode]) zone.setGains(block, mode, cap[mode]);
    // The monthly results replace the reference values just computed from the blocks, and the
    // zone's hours with them. The clipped block loads stay.
    if (!noMonthlyLoads)
        for (int mode = 0; mode < 2; ++mode)
            splitMonthlyTable(zone, mode, tf[mode], pf[mode], hybrid);
}

namespace {

// The months of a zone's hourly loads (hours 0..8759, in calendar order):
// each month's total and peak, the year's total and peak, and the hour of
// the day (1..24) and of the year (1..8760) of the year's peak; per mode.
struct HourlyMonths {
    double monthTotal[12][2] = {};
    double monthPeak[12][2] = {};
    double annualTotal[2] = {0, 0};
    double annualPeak[2] = {0, 0};
    int annualPeakHourOfDay[2] = {0, 0};
    int annualPeakHourOfYear[2] = {0, 0};
};

HourlyMonths monthsOfHourlyLoads(const Zone& zone) {
    HourlyMonths r;
    int counter = 0;
    for (int month = 0; month < 12; ++month) {
        int peakHourOfDay[2] = {0, 0};
        int peakHourOfYear[2] = {0, 0};
        for (int day = 0; day < monthDays[month]; ++day)
            for (int hour = 0; hour < 24; ++hour) {
                for (int mode = 0; mode < 2; ++mode) {
                    const double v = zone.hourlyLoads(counter, mode);
                    r.monthTotal[month][mode] += v;
                    // The strict comparison keeps the first of several equal peaks, here and for
                    // the year below. Clipped hours often tie at the cap, so this decides which
                    // day becomes the design day.
                    if (v > r.monthPeak[month][mode]) {
                        r.monthPeak[month][mode] = v;
                        peakHourOfDay[mode] = hour + 1;
                        peakHourOfYear[mode] = counter + 1;
                    }
                }
                ++counter;
            }
        for (int mode = 0; mode < 2; ++mode) {
            r.annualTotal[mode] += r.monthTotal[month][mode];
            if (r.monthPeak[month][mode] > r.annualPeak[mode]) {
                r.annualPeak[mode] = r.monthPeak[month][mode];
                r.annualPeakHourOfDay[mode] = peakHourOfDay[mode];
                r.annualPeakHourOfYear[mode] = peakHourOfYear[mode];
            }
        }
    }
    return r;
}

} // namespace

// The hourly loads clipped at the ground loop's peak limit; the design day
// and the monthly table made again from the clipped hours.
void AvgBlockLoads::splitHourlyLoads(Zone& zone, const Fractions& pf) {
    double cap[2];
    for (int mode = 0; mode < 2; ++mode) {
        double m = 0;
        for (int hour = 0; hour <= kLastHour; ++hour)
            if (zone.hourlyLoads(hour, mode) > m) m = zone.hourlyLoads(hour, mode);
        peakMaxRef(0, mode) = 1000 * m;
        cap[mode] = m * pf[mode];
        peakMaxRef(1, mode) = 1000 * cap[mode];
    }
    // Sizes the array and sets it to 0. The export takes a sized array as the sign that an hourly
    // split was made.
    hybridHourlyLoads.redim(2, kLastHour, 1);
    for (int mode = 0; mode < 2; ++mode)
        for (int hour = 0; hour <= kLastHour; ++hour) {
            if (zone.hourlyLoads(hour, mode) >= cap[mode]) zone.setHourlyLoads(hour, mode, cap[mode]);
            const double orig = zone.origHourlyLoads(hour, mode);
            const double now = zone.hourlyLoads(hour, mode);
            hybridHourlyLoads(0, hour, mode) = orig;
            hybridHourlyLoads(1, hour, mode) = now;
            hybridHourlyLoads(2, hour, mode) = orig - now;
        }

    // Taken after the clipping, so the months, the design day and the hours describe the ground
    // loop's share.
    const HourlyMonths months = monthsOfHourlyLoads(zone);
    for (int mode = 0; mode < 2; ++mode) {
        // Both hours count from 1, so their difference is the index of the peak day's first hour:
        // hour 4959 of the year at hour 15 of the day gives 4944, which is 206 * 24. Without any
        // load above 0 both are 0 and the first day is used.
        SetBlockLoadsFromPeakDay(zone, mode,
                                 months.annualPeakHourOfYear[mode] - months.annualPeakHourOfDay[mode]);
        zone.setHours(mode, months.annualPeak[mode] != 0
                                ? limitHours(months.annualTotal[mode] / months.annualPeak[mode])
                                : 0);
        zone.setDays(7);
        for (int month = 0; month < 12; ++month) {
            zone.setTotalLoads(month, mode, months.monthTotal[month][mode]);
            // Hourly loads are in kBtu/h and monthly peaks in Btu/h, hence the factor 1000. The
            // totals need none, as one hour at 1 kBtu/h is 1 kBtu.
            zone.setPeakLoads(month, mode, 1000 * months.monthPeak[month][mode]);
            recordMonthOutputs(zone, month, mode);
        }
        peakMaxRef(2, mode) = peakMaxRef(0, mode) - peakMaxRef(1, mode);
        totalSum(2, mode) = totalSum(0, mode) - totalSum(1, mode);
        for (int s = 0; s < 3; ++s)
            hoursRef(s, mode) =
                peakMaxRef(s, mode) != 0 ? totalSum(s, mode) / (peakMaxRef(s, mode) / 1000) : 0;
    }
}

// The monthly table split, then the design day of the split table (M3).
void AvgBlockLoads::splitMonthlyLoads(Zone& zone, const Fractions& tf, const Fractions& pf, bool hybrid) {
    for (int mode = 0; mode < 2; ++mode) {
        splitMonthlyTable(zone, mode, tf[mode], pf[mode], hybrid);
        // Reads the clipped table, so it follows the split. It also sets the zone's hours again,
        // now limited to 8760, while hoursRef keeps the unlimited figure.
        setDesignDayFromMonthlyTable(zone, mode);
    }
}

// The design day of a mode from the monthly table: the peak block carries
// the peak month's peak, the other blocks what the peak month's energy
// leaves over the day's other 20 hours.
void AvgBlockLoads::setDesignDayFromMonthlyTable(Zone& zone, int mode) {
    double x = 0;
    int peakMonth = 0;
    double t = 0;
    for (int month = 0; month < 12; ++month) {
        // Several months may share the same clipped peak; the earliest of them then supplies the
        // energy for the design day.
        if (zone.peakLoads(month, mode) > x) {
            x = zone.peakLoads(month, mode);
            peakMonth = month;
        }
        t += zone.totalLoads(month, mode);
    }
    zone.setGains(peakBlock(mode), mode, x / 1000);
    zone.setHours(mode, x != 0 ? limitHours(1000 * t / x) : 0);
    // The peak month's load factor, its energy over what its peak would carry nonstop: 37200 kBtu
    // in 31 days at 100000 Btu/h is 37200 / 74400 = 0.5.
    double f = x != 0 ? zone.totalLoads(peakMonth, mode) / (monthDays[peakMonth] * 24 * x / 1000) : 0;
    zone.setDays(7);
    // Reads the days back from the zone, so setDays has to come before it.
    const double fMin = zone.days() * 4 / 168;
    if (f > 1) f = 1;
    if (f < fMin) f = fMin;
    // With f = 0.5 and a peak of 100 kBtu/h the day holds 1200 kBtu; the peak block takes 400 and
    // the other 20 hours run at 40. At f = 1 they equal the peak. At f = 4/24 the peak block uses
    // up the day's energy and they are 0; a smaller f would make them negative.
    const double offPeak = (24 * f * x / 1000 - 4 * x / 1000) / 20;
    for (int block = 0; block < 4; ++block)
        if (block != peakBlock(mode)) zone.setGains(block, mode, offPeak);
}

} // namespace cvn
