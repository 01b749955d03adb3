#include "loads/core/AvgBlockTotals.h"

#include "common/core/Units.h"
#include "loads/core/ImportedLoads.h"
#include "loads/core/LoadsDerivation.h"
#include "loads/core/Zone.h"

namespace cvn {

namespace {
constexpr double kKwPerKbtuh = units::KwPerKbtuh;
constexpr double kYearHours = 8760;
} // namespace

AvgBlockTableFigures tableFigures(const Zone* zone) {
    AvgBlockTableFigures f;
    if (!zone) return f;
    for (int mode = 0; mode < 2; ++mode) {
        for (int month = 0; month < 12; ++month) {
            if (zone->peakLoads(month, mode) > f.annualPeak[mode])
                f.annualPeak[mode] = zone->peakLoads(month, mode);
            f.yearTotal[mode] += zone->totalLoads(month, mode);
        }
        if (f.annualPeak[mode] > 0)
            for (int month = 0; month < 12; ++month)
                f.eqvHours[mode] += zone->totalLoads(month, mode) / (f.annualPeak[mode] / 1000);
    }
    return f;
}

AvgBlockTableFigures calculateTableTotals(const Zone* zone) {
    const AvgBlockTableFigures f = tableFigures(zone);
    for (int mode = 0; mode < 2; ++mode) {
        SetImportedAnnualPeak(mode, f.annualPeak[mode]);
        SetImportedEquivalentHours(mode, f.eqvHours[mode]);
    }
    return f;
}

double peakMonthLoadFactor(const Zone& zone, int mode) {
    const AvgBlockTableFigures f = tableFigures(&zone);
    const double peak = f.annualPeak[mode];
    if (!(peak > 0)) return 0;
    int peakMonth = -1;
    for (int month = 0; month < 12; ++month) {
        if (zone.peakLoads(month, mode) != peak) continue;
        if (peakMonth < 0 || zone.totalLoads(month, mode) >= zone.totalLoads(peakMonth, mode))
            peakMonth = month;
    }
    return zone.totalLoads(peakMonth, mode) / (peak / 1000 * 24 * monthDays[peakMonth]);
}

void deriveBlockLoadsFromTable(Zone& zone, const double eqvHours[2]) {
    const AvgBlockTableFigures figures = tableFigures(&zone);
    for (int mode = 0; mode < 2; ++mode) {
        const double p = figures.annualPeak[mode] / 1000;
        const int peakBlock = mode == 0 ? 1 : 0;
        for (int block = 0; block < 4; ++block)
            zone.setGains(block, mode, 0);
        zone.setGains(peakBlock, mode, p);
        zone.setHours(mode, eqvHours[mode] >= kYearHours ? kYearHours : eqvHours[mode]);
        double f = peakMonthLoadFactor(zone, mode);
        if (f > 1) f = 1;
        if (f > zone.days() * 4 / 168) {
            double offPeak = (p * 24 * f - p * 4) / 20;
            if (offPeak < 0) offPeak = 0;
            for (int block = 0; block < 4; ++block)
                if (block != peakBlock) zone.setGains(block, mode, offPeak);
        }
    }
}

double monthlyEntryToStored(double shown, bool peakColumn, bool metric) {
    double v = peakColumn ? shown * 1000 : shown;
    if (metric) v /= kKwPerKbtuh;
    return v;
}

} // namespace cvn
