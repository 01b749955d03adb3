#pragma once
// The five zone report layouts of the loads windows, built in code with
// their sections (report header, page header, the project, zone and pump
// levels, page footer, report footer), controls, names and stored captions.

#include "reports/core/ReportLayout.h"

#include <QString>

namespace cvn {

// The zone report codes of the zone report options (LOPrintOption).
enum class ZoneReportKind {
    Concise = 1,   // rptZoneSM2
    Detailed = 2,  // rptZone2
    Equipment = 3, // rptZoneEQ2
    Loads = 4,     // rptZoneLO2
    Names = 5,     // rptZoneNM2
};

QString zoneLayoutName(ZoneReportKind kind);
ReportLayout buildZoneReportLayout(ZoneReportKind kind);

} // namespace cvn
