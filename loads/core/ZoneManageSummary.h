#pragma once
// The zone summary of the zone manager: per mode the time-of-day block in
// which the zones' summed design-day load is largest, that load, the power
// drawn by all zone heat pumps in that block, their total capacity and their
// overall COP, and one fixed-width line per zone.

#include "loads/core/ZoneManageTotals.h"

#include <QString>
#include <QStringList>

namespace cvn {

struct ZoneSummaryValues {
    // Block (0..3) with the largest summed load; kept when no block is above 0.
    int peakLoadPeriod[2] = {0, 0};
    double peakLoad[2] = {0, 0};      // kBtu/h
    double peakDemand[2] = {0, 0};    // kW
    double totalCapacity[2] = {0, 0}; // kBtu/h
    double summaryCOP[2] = {0, 0};    // total capacity / 3.412 / total power
};

// The block with the largest sum (the earlier of equal sums) and its load.
void FindPeakLoadPeriod(const ZoneRefs& zones, ZoneSummaryValues& v);
// Total capacity, and the power each zone's pumps draw for the load they
// carry in the peak block: their power scaled by that load over their
// capacity, their full power for a load beyond it (0 for pumps without
// capacity).
void CalculatePeakDemand(const ZoneRefs& zones, ZoneSummaryValues& v);
// Total capacity over total power as a COP; 0 without power.
void CalculateSummaryCOP(const ZoneRefs& zones, ZoneSummaryValues& v);
// The three in order.
ZoneSummaryValues summarizeZones(const ZoneRefs& zones, const ZoneSummaryValues& previous = {});

// The summary line of one zone (position from 1) for one mode: position (3,
// left), model name (8, left), units (2, right), the four block loads (6
// each), capacity (7), power (5), COP (6; EER in cooling in English units)
// and part-load factor (4), numbers right-aligned; loads and capacity in kW
// when metric. A name longer than its field is cut; a number longer than its
// field widens the line.
QString summaryLine(int position, const Zone& zone, int mode, bool metric);

struct PumpFigureField;
// The value a field of the ZoneSummary reader (heatpumps/core/PumpFields.h)
// holds: the units' total capacity (kBtu/h), peak demand (kW) or COP.
double zoneSummaryFigure(const ZoneSummaryValues& v, const PumpFigureField& field);

// Texts of the value labels of one mode: peak load ("###0.0", kW when
// metric), peak demand ("##0.0"), total capacity ("###0.0", kW when metric)
// and COP ("####0.0", as EER in cooling in English units).
struct SummaryValueTexts {
    QString peakLoad, peakDemand, totalCapacity, cop;
};
SummaryValueTexts summaryValueTexts(const ZoneSummaryValues& v, int mode, bool metric);

} // namespace cvn
