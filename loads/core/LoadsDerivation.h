#pragma once
// How a zone's design-day block loads, equivalent full-load hours and monthly
// figures follow from imported monthly or hourly loads.
//
// Blocks: 0 (8 to 12 h), 1 (12 to 16 h), 2 (16 to 20 h), 3 (20 to 8 h). The
// cooling peak lies in block 1, the heating peak in block 0.

#include "loads/core/LoadsFiles.h"

namespace cvn {

class Zone;

// Days of the months of a 365-day year, January first.
extern const int monthDays[12];

// The hours of the day (0 the first) whose largest load gives a block's load:
// block 0 hours 7..10, block 1 11..14, block 2 15..18, block 3 0..7 and 19..22.
bool blockUsesHour(int block, int hourOfDay);

// Block loads of one mode from the annual peak P (Btu/h) and the total T
// (kBtu) of the peak month: the peak block gets nothing here; the three
// off-peak blocks (block `mode`, 2 and 3) share the peak month's average
// daily energy at load factor F = T / (days x 24 x P / 1000), less one
// four-hour block at the peak, over the other 20 hours. F is at most 1; below
// days x 4 / 168 the off-peak blocks are 0. Sets the zone's days to 7.
void SetBlockGainsFromMonthly(Zone& zone, int mode, double P, double T, int month);

// Block loads of one mode from the day whose first hour is firstHour: each
// block takes the largest load of its hours, 0 when none is above 0.
void SetBlockGainsFromHourly(Zone& zone, int mode, int firstHour);

// Monthly and annual figures of a zone's 8760 hourly loads, left in the
// imported-loads buffers (monthly totals kBtu and peaks kBtu/h, annual
// totals). Per mode the year's largest load (the first hour that carries it)
// and the index of the first hour of its day (0 when no load is above 0).
struct HourlySummary {
    double peak[2] = {0, 0};
    int firstHour[2] = {0, 0};
};
HourlySummary SummarizeHourlyLoads(const Zone& zone);

// The zone's figures from its 8760 hourly loads: block loads of the peak day,
// hours = annual total / peak (at most 8760, 0 without a peak), days 7,
// monthly totals and peaks (x 1000, Btu/h).
void completeFromHourlyLoads(Zone& zone);

// The zone's figures from the twelve monthly rows held in the imported-loads
// buffers (totals kBtu, peaks kBtu/h): monthly totals and peaks (Btu/h), the
// annual totals in the buffers, the peak block, hours = 1000 x annual total /
// peak (at most 8760) and the off-peak blocks of the peak month.
void completeFromMonthlyBuffers(Zone& zone);

// The zone's figures from a Trane file: block loads from the annual peaks and
// the peak month, hours = 1000 x annual total / annual peak (no limit), days
// 7, monthly totals and peaks as in the file.
void applyTraneLoads(Zone& zone, const TraneLoads& loads);

// The equivalent full-load hours a Trane file gives: 1000 x annual total /
// annual peak, 0 without a peak.
double traneEquivalentHours(const TraneLoads& loads, int mode);

// The imported-loads buffers after a Trane import: the file's monthly and
// annual figures and the given equivalent hours per mode.
void storeTraneBuffers(const TraneLoads& loads, const double equivalentHours[2]);

} // namespace cvn
