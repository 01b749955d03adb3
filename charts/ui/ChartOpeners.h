#pragma once
// Opening the chart, comparison and summary windows, as the windows whose
// results they show do it: create the window, tell it its home window, load
// it, enable what applies, set the registry flag of its kind, count it and
// show it in the main window's frame.

#include "charts/ui/ChartHost.h"
#include "charts/ui/LoadsGraphOpeners.h"

#include <QPointer>
#include <QString>

namespace cvn {

class frmCompareResults;
class frmEcGraph2D;
class frmEcGraphFinance;
class frmHybridSummary;

// Who opens a results graph, which decides what the user can switch.
enum class ResultsGraphOpener {
    BoreholeHourly,  // the borehole window's hourly graph button: all series boxes, both option boxes
    BoreholeMonthly, // its monthly graph button: the same and the raw data button
    BoreholeByYear,  // the Design Day method's inlet temperatures by year: EWT only, Print, Save, Clear; no
                     // Import
    Horizontal,      // the horizontal window's graph button: as by year
    MainMenu,        // Tools > Graph Data: no home window, only Import
};

// A new results graph. homeCaption: the opener's caption (empty from the
// main menu); resultFile: the name of the result data file the opener wrote
// last (shown in the window and proposed for its picture).
frmEcGraph2D* openResultsGraph(ChartHost& host, ResultsGraphOpener opener,
                               const QString& homeCaption = QString(), const QString& resultFile = QString());
// The finance graph: the open one brought to the front, else a new one.
frmEcGraphFinance* openFinanceGraph(ChartHost& host);
// A new hybrid summary of a design window.
frmHybridSummary* openHybridSummary(ChartHost& host, const QString& homeCaption);
// The comparison window a borehole window keeps (window: its own, created
// here on first use). caption: the borehole window's caption. Loads and shows
// the window when it is not showing that design, else refills it.
frmCompareResults* openCompareResults(ChartHost& host, QPointer<frmCompareResults>& window,
                                      const QString& caption);
// The comparison window's caption: the borehole caption with "Borehole
// Design Project" (resource 2001) replaced by "Design Method Results Comparison" (6566).
QString compareResultsCaption(const QString& boreholeCaption);

} // namespace cvn
