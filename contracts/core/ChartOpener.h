#pragma once
// How a design window opens the chart, comparison and hybrid summary windows
// of its results. The window hands over its caption (the chart windows find
// their home window by it among the main window's design slots) and the name
// of the result data file it wrote last; the chart windows read the series
// from the design through the graph sources. The program installs the
// opener at start-up; without one the design window's graph commands stay
// disabled.

#include <QPointer>
#include <QString>

namespace cvn {

// Which graph command opens a results graph: what the chart lets the user
// switch depends on it.
enum class ResultsGraphKind { Hourly, Monthly, ByYear };

class ChartOpener {
public:
    virtual ~ChartOpener() = default;

    // A new results graph of the design window with that caption.
    virtual void openResultsGraph(ResultsGraphKind kind, const QString& designCaption,
                                  const QString& resultFile) = 0;
    // The comparison window of a borehole window: `window` is the one the
    // borehole window keeps (none before the first use, or once closed);
    // it is created here when needed and refilled or brought forward else.
    virtual void openCompareResults(QPointer<QObject>& window, const QString& boreholeCaption) = 0;
    // A new hybrid summary of the design window with that caption.
    virtual void openHybridSummary(const QString& designCaption) = 0;
};

// The installed opener, or none.
ChartOpener* chartOpener();
// Install the program's opener (null: none).
void setChartOpener(ChartOpener* opener);

} // namespace cvn
