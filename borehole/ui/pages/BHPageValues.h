#pragma once
// What every input page of the borehole window reads of it: the design's
// values (in US units; settingUnits and the results live there too), the
// units its boxes read and the mark that an input changed. The window builds
// one for each page; a page asks nothing else of the window but its own hooks.

#include <functional>

namespace cvn {

class BoreholeDesign;

struct BHPageValues {
    BoreholeDesign& design;
    // The window's "Metric On/Off" switch MetricCheck: typed values are read in its units.
    std::function<bool()> metricCheck;
    // An input changed: the window colours both Calculate buttons from the results' state.
    std::function<void()> markStale;
};

} // namespace cvn
