#pragma once
// The rows of the zone report database written from a loads window: one zone
// row and one pump row per zone of the window's zone list, in list order,
// every value converted to the window's unit system and formatted as the
// reports print it (the hours as plain numbers).

#include "reports/core/ReportDatabase.h"

namespace cvn {

class ZoneReportSource;

struct ZoneReportRows {
    std::vector<ReportValues> zones; // Zone Table
    std::vector<ReportValues> pumps; // Pump Table
};

// A zone title longer than this is shortened to it.
constexpr int MaxZoneTitleLength = 50;

ZoneReportRows zoneReportRows(const ZoneReportSource& window);

struct PumpFigureField;
// A figure of a zone's units (a field of the ZonePump reader) as the pump
// table holds it: a capacity in kBtu/h (kW when metric) and a COP (in
// English units cooling as an EER) with one decimal, a power and a part-load
// factor with two.
QString zonePumpFigureText(const PumpFigureField& field, double value, bool metric);

// Replaces the zone and pump rows of the zone report database by the
// window's zones, in one transaction (an empty zone list leaves no rows).
bool FillLoadsReportTables(ReportDatabase& database, const ZoneReportSource& window, QString* error);

} // namespace cvn
