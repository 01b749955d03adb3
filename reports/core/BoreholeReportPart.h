#pragma once
// The borehole part of the borehole project reports: over the report header,
// page header and group header, the loads section of the loads layouts (when
// the window is linked), the design inputs, results, hybrid shares,
// temperature block, energy piles, and the loads data note of rptBHLoads2
// (when linked to the average block window). Called by FillDesignReport after
// its main pass, for the seven borehole layouts.

#include "reports/core/ReportLayout.h"

namespace cvn {

class BoreholeReportSource;

void FillBoreholeReportPart(ReportLayout& report, BoreholeReportSource& window);

// The long-term soil temperature line of a mode: the ground temperature less
// the mode's penalty, in the window's units, to one decimal, shortest form.
QString longTermSoilTemperatureText(double groundTempF, double penaltyF, bool metric);
// 100 less the leading number of a hybrid percentage caption, "##0" and "%".
QString geoShareText(const QString& hybridPercentCaption);

} // namespace cvn
