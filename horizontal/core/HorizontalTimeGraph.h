#pragma once
// The monthly entering fluid temperature over the prediction time: one
// fixed-field calculation per year gives that year's cooling and heating
// inlet temperatures and the units' power in each mode; a yearly wave
// between them, its swing and mean interpolated month by month, gives the
// series the 2D graph window plots.
#include "horizontal/core/HorizontalDesign.h"

#include <optional>
#include <vector>

namespace cvn::hz {

// The members by which the design offers its time graph (series 0..numberOfTimeSteps).
struct TimeGraphSeries {
    int numberOfTimeSteps = 0;
    int graphType = 1; // monthly
    std::vector<double> EWTIn, ExWTIn, MinEWTIn, MaxEWTIn, TfIn, TBoreIn, PowerIn, Qin;
    std::vector<double> coolingInlet, heatingInlet; // per year 0..N, F (year 0 copies year 1)
};

// Runs the yearly calculations on a copy of the design, so the design's own
// inputs and results stay as they are. No series for a slinky arrangement,
// for a prediction time below half a year, when a yearly calculation fails,
// or when the months would need a year beyond the rounded prediction time.
// EWTIn is in C when metric is true, else F; PowerIn, the units' power
// (kW) each yearly run found on the same wave, is the same in both.
std::optional<TimeGraphSeries> CalculateTimeGraph(const HorizontalDesign& d, bool metric);

// What the user is told when there is no series: "No Data Available" and
// what gives one (a Calculate first; straight pipes, as slinky loops have
// no graph).
QString timeGraphRefusalText(const HorizontalDesign& d);

} // namespace cvn::hz
