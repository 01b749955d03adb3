#pragma once
// The rules a zone file's numbers are read by, most of them the loads
// windows' own input rules, so that what a box takes the file keeps.

#include "common/core/InputRules.h"

namespace cvn {

// The rules the zone file's numbers are read by (US customary units).
struct ZoneFileRules {
    InputRule zones;           // the number of zone records, whole
    InputRule load;            // block load, kBtu/h, 0 to 1E+05
    InputRule hours;           // equivalent full-load hours, 0 to 8760
    InputRule efficiency;      // heat pump COP, 0 (none chosen) to 100
    InputRule power;           // heat pump power, kW, 0 to 1E+05
    InputRule capacity;        // heat pump capacity, kBtu/h, 0 to 1E+06
    InputRule sourceFlow;      // source flow, gpm, 0 to 1E+05
    InputRule partLoadFactor;  // 0 to 1000 (peak load over capacity)
    InputRule loadTemperature; // load-side entering air or water, °F, -58 to 302 (-50 to 150 °C)
    InputRule days;            // days a week, 0 to 7
    InputRule pumpType;        // 0 water-to-air, 1 water-to-water
    InputRule units;           // number of units, whole, 0 (no heat pump) to 10000
    InputRule unitsOfAPump;    // of a heat pump with a capacity: 1 to 10000
    InputRule customPump;      // 0 or 1
    InputRule nominalFlow;     // whole cfm or gpm, 0 to 32767
    InputRule loadFlow;        // load-side flow, cfm or gpm, 0 to 1E+06
    InputRule loopFlow;        // loop flow, gpm per ton, 1 to 50
    InputRule loopTemperature; // loop entering water, °F, -58 to 302
    InputRule hoursAtPeak;     // 0 to 24
    InputRule monthlyLoad;     // monthly total (kBtu) or peak (Btu/h), 0 to 1E+08
};
const ZoneFileRules& zoneFileRules();

} // namespace cvn
