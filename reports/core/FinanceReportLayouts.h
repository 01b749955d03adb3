#pragma once
// The five finance report layouts of the finance window, built in code with
// their sections (report header with the project block, page header, the
// group header of the one parent row, the detail of the alternate-system
// rows, group footer, page footer, report footer), controls, names, fonts and
// stored captions; the fill routines set the captions by control name.

#include "reports/core/ReportLayout.h"

#include <QString>

namespace cvn {

// The finance report choices of the report selection dialog (FIPrintOption).
enum class FinanceReportKind {
    Concise = 1,        // rptFIShort2: the geothermal results
    Detailed = 2,       // rptFI2: the geothermal results and every alternate system
    ConciseInputs = 3,  // rptFIInputsShort2: the inputs
    DetailedInputs = 4, // rptFIInputs2: the inputs and every alternate system's inputs
    Analysis = 5,       // rptFIShortCompare2: geothermal against the alternate on show
};

// "rptFIShort2", "rptFI2", ...
QString financeLayoutName(FinanceReportKind kind);
// Whether the kind lists the alternate-system rows of the report database.
bool financeReportListsAlternates(FinanceReportKind kind);
// Whether the kind is one of the three results layouts (else an inputs layout).
bool financeReportShowsResults(FinanceReportKind kind);

// A new layout of that kind, as stored (before any fill).
ReportLayout buildFinanceReportLayout(FinanceReportKind kind);

} // namespace cvn
