#pragma once
// The horizontal pass of the horizontal project reports: over the report
// header, page header and group header, the title, the trench and pipe
// lengths and field area of the results, the soil, piping and prediction
// inputs with the long-term soil temperatures, the trench layout and pipe
// configuration, the hybrid shares and the cooling-tower power. Called by
// FillDesignReport after its main pass, for the three horizontal layouts.

#include "reports/core/ReportLayout.h"

#include <QDate>

namespace cvn {

class HorizontalReportSource;

void FillHorizontalReportPass(ReportLayout& report, HorizontalReportSource& window,
                              const QDate& today = QDate::currentDate());

// The pipe layout of a standard arrangement: X x (number of pipes / X), the
// quotient in its shortest form, then two blanks and "Offset" when the rows
// are offset. `option` is the chosen arrangement 0, 1 or 2 (X = option + 1).
QString standardPipeLayoutText(int option, const QString& numberOfPipes, bool offset);

} // namespace cvn
