#pragma once
// The finance graphs: bar charts of the geothermal system against the
// selected conventional alternate. Graph types: 0 life-cycle variable costs,
// 1 annual variable costs, 2 cost and emission savings, 3 life-cycle fixed costs.

#include "charts/core/ChartModel.h"
#include "charts/core/GraphHomes.h"

namespace cvn {

// A y axis for data up to m: 0 to Fix(1.15 m / 5) x 5.
double financeAxisMaximum(double m);
// The alternate's series name ("Conv-" and its number, "Conv--1" before the first calculation).
QString financeAlternateName(const QString& altSystem, const ChartTextSource& text);
// Builds the chart of a graph type from the finance window's data (zeros
// without a source). metric: the main window's Units > Metric, for the CO2
// axis title. Every text of the chart is the loaded library's.
void CreateFinanceGraph(ChartModel& chart, int graphType, const FinanceGraphSource* source, bool metric,
                        const ChartTextSource& text);

} // namespace cvn
