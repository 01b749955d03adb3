#pragma once
// The piping report (layout rptPIShort2): one page with the title block, the
// results block (system summary, operational performance, power, purging) and
// the page footer. The fill takes the texts the piping window shows at the
// moment of printing and chooses only the captions and their unit words.

#include "reports/core/ReportLayout.h"
#include "reports/core/ReportLogo.h"

#include <QDate>

namespace cvn {

class PipingReportSource;

// A new layout as stored, before any fill.
ReportLayout buildPipingReportLayout();
// "Piping Report": the report's tag.
QString pipingReportTag();
// The title block and pictures: product name, "Piping Report  -  <date>", logos.
void FillPipingReportHeader(ReportLayout& report, const ReportLogo& logo, const QDate& date);
// The captions and values of the results block. A control the window lacks
// raises error 438; the labels filled before it keep their texts.
void FillPipingReportResults(ReportLayout& report, const PipingReportSource& window);

} // namespace cvn
