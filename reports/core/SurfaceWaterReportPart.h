#pragma once
// The surface water part of the surface water project reports: over the
// report header, page header and group header, the title, the circuit,
// approach, head loss and flow rows of the results, the minimum circuit
// flow, the soil at the header, the water body and the circuit and header
// piping. Called by FillDesignReport after its main pass, for the three
// surface water layouts.

#include "reports/core/ReportLayout.h"

#include <QDate>

namespace cvn {

class SurfaceWaterReportSource;

void FillSurfaceWaterReportPart(ReportLayout& report, SurfaceWaterReportSource& window,
                                const QDate& today = QDate::currentDate());

} // namespace cvn
