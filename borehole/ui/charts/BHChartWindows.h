#pragma once
// The chart, comparison and hybrid summary windows a borehole window opens,
// through the chart windows' host (chartHost(): the main window once it has
// installed itself). Built only when the chart windows are part of the
// program; frmBHDesign and its calculation panel take these as their openers.

#include "borehole/ui/frmBHDesign.h"

#include <QPointer>
#include <QString>

namespace cvn {

class frmCompareResults;

// A new results graph for the window's last series: hourly, monthly or by year.
void openBoreholeResultsGraph(frmBHDesign& window, frmBHDesign::ResultsGraphKind kind);
// The window's comparison window (created on first use, kept in compareWindow).
void openBoreholeComparison(QPointer<frmCompareResults>& compareWindow, const QString& boreholeCaption);
// A new hybrid summary of the window's split.
void openBoreholeHybridSummary(const QString& boreholeCaption);

} // namespace cvn
