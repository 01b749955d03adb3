#pragma once
// The fill routines of the five finance report layouts, and the rows of the
// alternate systems that the two detailed layouts list. They read the finance
// window through FinanceReportSource: most values are the texts the window
// shows at the moment of printing, in its unit system; the savings columns,
// tonnages and a few sums are worked out from those texts, and the cost-table
// rates from the analysis.
//
// A caption that should be a number and is none (an emptied CO2 cost box,
// for one) stops the fill with error 13, whose description names the value.

#include "reports/core/FinanceReportLayouts.h"
#include "reports/core/ReportDatabase.h"
#include "reports/core/ReportLogo.h"

#include <QDate>

namespace cvn {

class FinanceReportSource;

// How every finance fill writes a label (the report face of the language).
void SetFinanceReportLabel(ReportControl& label, const QString& text);

// The report titles: "Finance Module Report  -  <date>" for the results
// layouts, "Finance Inputs Report  -  <date>" for the inputs layouts.
QString financeResultsTitle(const QDate& date);
QString financeInputsTitle(const QDate& date);

// The header of every finance layout: product and report titles, project
// block, custom logo and the program's logo in the page footer.
void FillFinanceReportHeader(ReportLayout& report, const FinanceReportSource& window, const ReportLogo& logo);
// The three results layouts: the geothermal breakdown (concise, detailed) and
// the comparison with the alternate on show (financial analysis).
void FillFinanceResultsReport(ReportLayout& report, const FinanceReportSource& window);
// The detailed results layout: the captions of the alternate-system band.
void FillFinanceDetailedCaptions(ReportLayout& report, const FinanceReportSource& window);
// The two inputs layouts: captions, then values.
void FillFinanceInputsReport(ReportLayout& report, const FinanceReportSource& window);
// The detailed inputs layout: the captions of the alternate-system band.
void FillFinanceDetailedInputsCaptions(ReportLayout& report, const FinanceReportSource& window);

// The rows of "Conventional Systems Data Table": one per alternate system
// whose cooling and heating efficiencies are both set, in alternate order,
// under Project ID 1. `inputs` chooses the inputs form (the cost-table rates
// in place of the life-cycle installation, maintenance and salvage costs).
std::vector<ReportValues> financeAlternateRows(const FinanceReportSource& window, bool inputs);
// Replaces the alternate-system rows (one transaction).
bool FillFinanceReportTables(ReportDatabase& database, const FinanceReportSource& window, bool inputs,
                             QString* error);

// Builds and fills a finance layout (without its data).
ReportLayout buildFilledFinanceReport(FinanceReportKind kind, const FinanceReportSource& window,
                                      const ReportLogo& logo);

} // namespace cvn
