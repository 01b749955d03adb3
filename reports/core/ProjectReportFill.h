#pragma once
// Filling a project report from the design window that prints it: the logo,
// the adjustments of the detailed layouts, the refresh of a linked average
// block window, the main pass (title, project block, section headings,
// calculation results, fluid, soil, pipe and power inputs, heat pump, loads
// file and comments) and, for the borehole layouts, the borehole part.
//
// Controls are found by name; a control that no row names keeps what its
// layout stores. A window that lacks a member a row must read raises error
// 438 (VbError); a linked window that is gone raises 91. The fill then stops
// and the report must not be shown.

#include "reports/core/ReportLayout.h"
#include "reports/core/ReportLogo.h"

#include <optional>

namespace cvn {

class ProjectReportSource;

void FillDesignReport(ReportLayout& report, ProjectReportSource& window, const ReportLogo& logo);

// The stages of FillDesignReport, for the tests and for the horizontal and
// surface water reports that add their own parts.
void AdjustDetailedLayout(ReportLayout& report);
void FillDesignReportMainPass(ReportLayout& report, ProjectReportSource& window);
// The text the main pass gives the control of that name in the report of
// that name; none when no row names it.
std::optional<QString> designReportText(const QString& control, const QString& reportName,
                                        ProjectReportSource& window);

} // namespace cvn
