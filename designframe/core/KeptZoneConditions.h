#pragma once
// The design conditions a kept zone file records, from a design of any kind:
// its loop flow, heat pump series, inlets and the loads' entering air and
// water. The design windows, the kinds' own savers and their tests take them
// from here.
#include "loads/core/ZoneFile.h"

#include <cstddef>

namespace cvn {

template <class Design> ZoneFileConditions zoneFileConditionsOf(const Design& d) {
    ZoneFileConditions c;
    c.flowRate = d.flowRate;
    c.activeSeries = d.activeSeries;
    for (int m = 0; m < 2; ++m) {
        c.inletTemp[m] = d.inletTemp[size_t(m)];
        c.inletLoadAirTemp[m] = d.inletLoadAirTemp[size_t(m)];
        c.inletLoadWaterTemp[m] = d.inletLoadWaterTemp[size_t(m)];
    }
    return c;
}

} // namespace cvn
