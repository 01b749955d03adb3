#pragma once
// The fluid temperatures a borehole run shows: the unit inlet and outlet of
// each side on the results panel (the design's inlets and outlets in Design
// Day, the run's extremes in the Monthly and Hourly methods) and every step
// of the time-step tables and graphs. The panel, the reports and the check
// against the fluid's freezing point read them here, so that what is held to
// the freezing point is what is shown.

#include "borehole/core/BoreholeDesign.h"
#include "engineering/core/FluidFreezing.h"

#include <QString>
#include <optional>
#include <vector>

namespace cvn {

// The unit inlet and outlet (F) the results panel shows for side m (0
// cooling, 1 heating) by the design's method.
struct UnitTemperatures {
    double inlet = 0;
    double outlet = 0;
};
UnitTemperatures shownUnitTemperatures(const BoreholeDesign& d, int m);

// Every fluid temperature the run shows, each named for the message: the
// panel's inlet and outlet of each side with a load (Design Day) or of both
// sides (a time-step run), and the lowest step of each fluid series of the
// tables and graphs of a time-step run (entering, leaving, peak entering and
// mean fluid temperatures), those held in C when seriesMetric is set.
std::vector<FluidTemperature> shownFluidTemperatures(const BoreholeDesign& d, bool seriesMetric);

// What a completed run is told when a fluid temperature it shows lies below
// the freezing point of the design's fluid at its strength: the lowest such
// temperature, the fluid and its freezing point, and what raises it (the
// heating inlet or the flow where the inlets are inputs, else more bores or
// bore length).
std::optional<QString> freezingFluidText(const BoreholeDesign& d, bool metric = false,
                                         bool seriesMetric = false);

} // namespace cvn
