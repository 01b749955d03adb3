#include "loads/core/LoadsWindowData.h"

namespace cvn {

ZoneFileConditions LoadsWindowData::conditions() const {
    ZoneFileConditions c;
    c.flowRate = flowRate;
    c.activeSeries = activeSeries;
    for (int m = 0; m < 2; ++m) {
        c.inletTemp[m] = inletTemp[m];
        c.inletLoadAirTemp[m] = inletLoadAirTemp[m];
        c.inletLoadWaterTemp[m] = inletLoadWaterTemp[m];
    }
    return c;
}

void LoadsWindowData::setConditions(const ZoneFileConditions& c) {
    flowRate = c.flowRate;
    activeSeries = c.activeSeries;
    for (int m = 0; m < 2; ++m) {
        inletTemp[m] = c.inletTemp[m];
        inletLoadAirTemp[m] = c.inletLoadAirTemp[m];
        inletLoadWaterTemp[m] = c.inletLoadWaterTemp[m];
    }
}

std::vector<std::shared_ptr<Zone>> LoadsWindowData::zones(int count) const {
    std::vector<std::shared_ptr<Zone>> v;
    for (int i = 0; i < count; ++i)
        v.push_back(ZoneList[i]);
    return v;
}

} // namespace cvn
