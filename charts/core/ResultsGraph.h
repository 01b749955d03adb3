#pragma once
// The results graph's chart: eight series of a design's time steps (five
// temperatures on Y axis 1, power and heat on Y axis 2), its titles and what
// its series boxes do to the series and the axes.

#include "charts/core/ChartModel.h"
#include "charts/core/GraphHomes.h"

#include <array>

namespace cvn {

// One of the eight series, in the order the chart adds them.
struct ResultsSeriesInfo {
    int box;    // the GRGraphCheck box that switches it
    int nameId; // resource of the name
    int yAxis;
    VbColour colour;
    int lineStyle;
};
const std::array<ResultsSeriesInfo, 8>& resultsSeriesTable();
// The series a box switches (box 0 Q is series 7, ..., box 5 EWT is series 0).
int resultsSeriesOfBox(int box);
// The value of series s at a step of a source.
double resultsSeriesValue(const ResultsGraphSource& source, int series, int32_t step);

// The divisions of the X axis of a graph of `steps` steps: the nearest to
// five whose ticks fall on whole steps (12 months: 6; 8760 hours: 5).
int wholeStepDivisions(int32_t steps);

// Builds the whole chart: steps firstGraphStep to steps of every series,
// the X axis from 0 to steps in wholeStepDivisions, the axis titles of the unit
// system; only the EWT series and Y axis 1 shown. Every text of the chart is
// the loaded library's.
void CreateResultsGraph(ChartModel& chart, const ResultsGraphSource& source, int32_t steps,
                        int firstGraphStep, bool metric, const ChartTextSource& text);

struct ResultsGraphTitles {
    QString graph; // "Hourly Data" / "Monthly Data"
    QString xAxis; // "Time (Hours)" / "Time(Months)"
};
ResultsGraphTitles resultsGraphTitles(bool hourly, const ChartTextSource& text);
// The titles set after a graph is built (at load and after an import).
void applyResultsGraphTitles(ChartModel& chart, const ResultsGraphTitles& titles);

// A series box was clicked: its series shown or hidden, then the Y axes
// follow the boxes (temperatures on axis 1, power and heat on axis 2).
void applyResultsGraphBox(ChartModel& chart, int box, const std::array<bool, 8>& boxes);

} // namespace cvn
