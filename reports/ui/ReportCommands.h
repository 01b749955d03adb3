#pragma once
// The commands that show reports.
//
// ShowBoreholeReport: a borehole project report of a borehole window (the
// main window's showProjectReport, after the print options dialog). The
// field temperature database is opened, and for the loads and temperature
// layouts its rows rewritten from the window; the layout is filled and shown
// in a new preview window. A database that cannot be used is named in a
// message; a fill that fails shows no report (error 7, and error 438 in the
// loads, temperature and residential layouts, in a warning box).
//
// ShowHorizontalReport, ShowSurfaceWaterReport: a project report of a
// horizontal or surface water window (print option 0 or 1). A design without
// results of its current inputs says so and shows nothing; a fill that fails
// shows no report and says why.
//
// PrintLoadsReport: the Print button of a loads window: the zone report
// options dialog, the zone report database rewritten from the window, the
// chosen zone report filled and shown.
//
// PrintFinanceReport: the Print button of the finance window, after its
// calculation: the finance report selection dialog, then the chosen report
// (the detailed ones over fresh alternate-system rows of the finance report
// database) filled and shown. A report that cannot be made says why in a
// message and shows nothing.

#include "reports/core/FinanceReportLayouts.h"
#include "reports/core/ProjectReportLayouts.h"
#include "reports/core/ZoneReportLayouts.h"

namespace cvn {

class BoreholeReportSource;
class FinanceReportSource;
class PipingReportSource;
class HorizontalReportSource;
class SurfaceWaterReportSource;
class ZoneReportSource;
class ReportPreviewWindow;

// The preview window shown, or none.
ReportPreviewWindow* ShowBoreholeReport(ProjectReportKind kind, BoreholeReportSource& window);
// The report of a print option (0 to 5) in the current view; none for another option.
ReportPreviewWindow* ShowBoreholeReportForOption(int printOption, BoreholeReportSource& window);

ReportPreviewWindow* ShowHorizontalReport(ProjectReportKind kind, HorizontalReportSource& window);
ReportPreviewWindow* ShowSurfaceWaterReport(ProjectReportKind kind, SurfaceWaterReportSource& window);

void PrintLoadsReport(ZoneReportSource& window);
// The zone report of a code (1 to 5), without the dialog.
ReportPreviewWindow* ShowZoneReport(ZoneReportKind kind, ZoneReportSource& window);

void PrintFinanceReport(FinanceReportSource& window);
// The finance report of a kind, without the dialog.
ReportPreviewWindow* ShowFinanceReport(FinanceReportKind kind, FinanceReportSource& window);

// PrintPipingReport: the Print button of the piping window. Sets its print
// option to 1 and, reading 1 back, fills the piping report from what the
// window shows and shows it; a report already open is replaced by the new
// one. A failure in the results fill is said (its description) and the
// report still shown.
ReportPreviewWindow* PrintPipingReport(PipingReportSource& window);
ReportPreviewWindow* ShowPipingReport(PipingReportSource& window);

} // namespace cvn
