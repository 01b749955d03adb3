#include "loads/core/LoadsDerivation.h"

#include "loads/core/ImportedLoads.h"
#include "loads/core/Zone.h"

namespace cvn {

const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool blockUsesHour(int block, int h) {
    switch (block) {
    case 0:
        return h >= 7 && h <= 10;
    case 1:
        return h >= 11 && h <= 14;
    case 2:
        return h >= 15 && h <= 18;
    case 3:
        return (h >= 0 && h <= 7) || (h >= 19 && h <= 22);
    default:
        return false;
    }
}

void SetBlockGainsFromMonthly(Zone& zone, int mode, double P, double T, int month) {
    double F = P != 0 ? T / (monthDays[month] * 24 * P / 1000) : 0;
    zone.setDays(7);
    const double Fmin = zone.days() * 4 / 168;
    if (F > 1) F = 1;
    const double offPeak = F < Fmin ? 0 : (F * 24 * P / 1000 - 4 * P / 1000) / 20;
    zone.setGains(mode, mode, offPeak);
    zone.setGains(2, mode, offPeak);
    zone.setGains(3, mode, offPeak);
}

void SetBlockGainsFromHourly(Zone& zone, int mode, int firstHour) {
    for (int block = 0; block < 4; ++block) {
        double load = 0;
        for (int h = 0; h <= 22; ++h) {
            if (!blockUsesHour(block, h)) continue;
            const double v = zone.hourlyLoads(firstHour + h, mode);
            if (v > load) load = v;
        }
        zone.setGains(block, mode, load);
    }
}

HourlySummary SummarizeHourlyLoads(const Zone& zone) {
    HourlySummary s;
    int peakHour[2] = {0, 0};
    int peakHourOfDay[2] = {0, 0};
    for (int mode = 0; mode < 2; ++mode)
        SetImportedAnnualTotal(mode, 0);
    int h = 0;
    for (int month = 0; month < 12; ++month) {
        double total[2] = {0, 0};
        double peak[2] = {0, 0};
        int monthPeakHour[2] = {0, 0};
        int monthPeakHourOfDay[2] = {0, 0};
        for (int mode = 0; mode < 2; ++mode) {
            SetImportedMonthlyTotal(month, mode, 0);
            SetImportedMonthlyPeak(month, mode, 0);
        }
        for (int day = 0; day < monthDays[month]; ++day) {
            for (int hour = 0; hour < 24; ++hour) {
                for (int mode = 0; mode < 2; ++mode) {
                    const double v = zone.hourlyLoads(h, mode);
                    total[mode] += v;
                    if (v > peak[mode]) {
                        peak[mode] = v;
                        monthPeakHour[mode] = h;
                        monthPeakHourOfDay[mode] = hour;
                    }
                }
                ++h;
            }
        }
        for (int mode = 0; mode < 2; ++mode) {
            SetImportedMonthlyTotal(month, mode, total[mode]);
            SetImportedMonthlyPeak(month, mode, peak[mode]);
            SetImportedAnnualTotal(mode, GetImportedAnnualTotal(mode) + total[mode]);
            if (peak[mode] > s.peak[mode]) {
                s.peak[mode] = peak[mode];
                peakHour[mode] = monthPeakHour[mode];
                peakHourOfDay[mode] = monthPeakHourOfDay[mode];
            }
        }
    }
    for (int mode = 0; mode < 2; ++mode)
        s.firstHour[mode] = peakHour[mode] - peakHourOfDay[mode];
    return s;
}

namespace {
double limitedHours(double annualTotal, double peak) {
    if (peak == 0) return 0;
    const double h = annualTotal / peak;
    return h >= 8760 ? 8760 : h;
}
} // namespace

void completeFromHourlyLoads(Zone& zone) {
    const HourlySummary s = SummarizeHourlyLoads(zone);
    for (int mode = 0; mode < 2; ++mode) {
        SetBlockGainsFromHourly(zone, mode, s.firstHour[mode]);
        zone.setHours(mode, limitedHours(GetImportedAnnualTotal(mode), s.peak[mode]));
        zone.setDays(7);
        for (int month = 0; month < 12; ++month) {
            zone.setTotalLoads(month, mode, GetImportedMonthlyTotal(month, mode));
            zone.setPeakLoads(month, mode, GetImportedMonthlyPeak(month, mode) * 1000);
        }
    }
}

void completeFromMonthlyBuffers(Zone& zone) {
    for (int month = 0; month < 12; ++month) {
        for (int mode = 0; mode < 2; ++mode) {
            zone.setTotalLoads(month, mode, GetImportedMonthlyTotal(month, mode));
            zone.setPeakLoads(month, mode, GetImportedMonthlyPeak(month, mode) * 1000);
        }
    }
    for (int mode = 0; mode < 2; ++mode) {
        SetImportedAnnualTotal(mode, 0);
        double P = 0;
        int peakMonth = 0;
        for (int month = 0; month < 12; ++month) {
            if (zone.peakLoads(month, mode) > P) {
                P = zone.peakLoads(month, mode);
                peakMonth = month;
            }
            SetImportedAnnualTotal(mode, GetImportedAnnualTotal(mode) + zone.totalLoads(month, mode));
        }
        zone.setGains(1 - mode, mode, P / 1000);
        zone.setHours(mode, limitedHours(1000 * GetImportedAnnualTotal(mode), P));
        SetBlockGainsFromMonthly(zone, mode, P, zone.totalLoads(peakMonth, mode), peakMonth);
    }
}

double traneEquivalentHours(const TraneLoads& loads, int mode) {
    return loads.annualPeak[mode] != 0 ? 1000 * loads.annualTotal[mode] / loads.annualPeak[mode] : 0;
}

void applyTraneLoads(Zone& zone, const TraneLoads& t) {
    for (int block = 0; block < 4; ++block)
        for (int mode = 0; mode < 2; ++mode)
            zone.setGains(block, mode, 0);
    zone.setGains(1, 0, t.annualPeak[0] / 1000);
    zone.setGains(0, 1, t.annualPeak[1] / 1000);
    for (int mode = 0; mode < 2; ++mode)
        zone.setHours(mode, traneEquivalentHours(t, mode));
    for (int mode = 0; mode < 2; ++mode) {
        int peakMonth = 0;
        double best = 0;
        for (int month = 0; month < 12; ++month) {
            if (t.monthlyPeak[month][mode] == t.annualPeak[mode] && t.monthlyTotal[month][mode] > best) {
                best = t.monthlyTotal[month][mode];
                peakMonth = month;
            }
        }
        SetBlockGainsFromMonthly(zone, mode, t.annualPeak[mode], t.monthlyTotal[peakMonth][mode], peakMonth);
        for (int month = 0; month < 12; ++month) {
            zone.setTotalLoads(month, mode, t.monthlyTotal[month][mode]);
            zone.setPeakLoads(month, mode, t.monthlyPeak[month][mode]);
        }
    }
}

void storeTraneBuffers(const TraneLoads& t, const double equivalentHours[2]) {
    for (int mode = 0; mode < 2; ++mode) {
        for (int month = 0; month < 12; ++month) {
            SetImportedMonthlyTotal(month, mode, t.monthlyTotal[month][mode]);
            SetImportedMonthlyPeak(month, mode, t.monthlyPeak[month][mode]);
        }
        SetImportedAnnualTotal(mode, t.annualTotal[mode]);
        SetImportedAnnualPeak(mode, t.annualPeak[mode]);
        SetImportedEquivalentHours(mode, equivalentHours[mode]);
    }
}

} // namespace cvn
