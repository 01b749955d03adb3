#pragma once
// The monthly loads profile and the hybrid loads profile of the Average
// Block Loads window: their series, axes and what their series boxes do.

#include "charts/core/ChartModel.h"
#include "charts/core/GraphHomes.h"

#include <array>

namespace cvn {

// ---- Monthly loads profile: four series (total cooling, total heating on
// Y axis 1; peak cooling, peak heating on Y axis 2), twelve months each.

// "Time (Months)": the unit text brings its own brackets ("(Months)",
// "（月）"); a blank goes between only where they are narrow ones.
QString monthsAxisTitle(const ChartTextSource& text);
// The point of a month: the table value / 1000, further / 3.412 in metric units.
double loadsGraphValue(double tableValue, bool metric);
// Builds the chart from the source (zeros without one).
// Every text of the chart (title, series names, axis titles) is the
// loaded library's.
void CreateLoadsGraph(ChartModel& chart, const LoadsGraphSource* source, bool metric,
                      const ChartTextSource& text);
// Box index was clicked: its series shown or hidden, the Y axes following
// the boxes (totals 0-1 on axis 1, peaks 2-3 on axis 2).
void applyLoadsGraphBox(ChartModel& chart, int index, const std::array<bool, 4>& boxes);

// ---- Hybrid loads profile: eight series, the ground ("Geo") and the
// supplemental ("Hybrid") share of the monthly totals and peaks.

// Box captions and legend names of series 0 to 7.
QString hybridBoxCaption(int index, const ChartTextSource& text);
QString hybridSeriesName(int index, const ChartTextSource& text);
// The point of series index for month (0..11).
double hybridGraphValue(const LoadsGraphSource& source, int index, int month, bool metric);
void CreateHybridGraph(ChartModel& chart, const LoadsGraphSource* source, bool metric,
                       const ChartTextSource& text);
// Box index was clicked: its series shown or hidden; both Y axes stay shown.
void applyHybridGraphBox(ChartModel& chart, int index, bool checked);

} // namespace cvn
