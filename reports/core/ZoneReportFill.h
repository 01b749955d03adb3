#pragma once
// Filling a zone report layout from the loads window that prints it: the
// report title, fonts of the bound boxes, the hours rule, the logos, the
// product title, the project block, the captions of the layout's own blocks
// (design-day loads, heat pump block, monthly loads) and its unit captions.
// The zone and pump values themselves come from the zone report database.

#include "reports/core/ReportLayout.h"
#include "reports/core/ReportLogo.h"
#include "reports/core/ZoneReportLayouts.h"

#include <QDate>

namespace cvn {

class ZoneReportSource;

// The report's Tag: "Zone Report - Concise Form" and so on.
QString zoneReportTag(ZoneReportKind kind);
// The TitleLabel caption on `date`: "Zone Report  -  <date>" for the concise
// and detailed forms, "Zone Report  -  <option>  -  <date>" for the others.
QString zoneReportTitle(ZoneReportKind kind, const QDate& date);

// Fills `report` (a layout of `kind`) from the window; the report's window
// size becomes 13500 by 11500 twips. Raises VbError when the window lacks a
// member the layout needs (438) or a picture is missing (326).
void FillZoneReport(ReportLayout& report, ZoneReportKind kind, ZoneReportSource& window,
                    const ReportLogo& logo);

} // namespace cvn
