#pragma once
// The design conditions a zone file keeps besides the zones: what the zone
// file and the loads windows' members share.

#include <QString>

namespace cvn {

// The design conditions a zone file keeps besides the zones.
struct ZoneFileConditions {
    double flowRate = 3.0;                    // loop flow, gpm per ton
    double inletTemp[2] = {85, 50};           // loop entering water, °F
    QString activeSeries;                     // manufacturer name joined to series name
    double inletLoadAirTemp[2] = {67, 70};    // °F
    double inletLoadWaterTemp[2] = {55, 100}; // °F
};

} // namespace cvn
