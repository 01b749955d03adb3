#include "loads/core/LoadsWindowData.h"

#include <QDataStream>
#include <QIODevice>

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

// The design conditions, and each zone's design-day loads and units with
// their ratings: what a rating reads and what it writes.
QByteArray LoadsWindowData::pumpRatingState() const {
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << flowRate << activeSeries;
    for (int m = 0; m < 2; ++m)
        s << inletTemp[m] << inletLoadAirTemp[m] << inletLoadWaterTemp[m];
    s << zoneNumber;
    for (int i = 0; i < zoneNumber && i <= ZoneList.ubound(); ++i) {
        const std::shared_ptr<Zone>& z = ZoneList[i];
        if (!z || !z->pump()) {
            s << QStringLiteral("-");
            continue;
        }
        for (int m = 0; m < 2; ++m)
            for (int b = 0; b < 4; ++b)
                s << z->gains(b, m);
        const MiniPump& p = *z->pump();
        s << p.customPump << p.number << p.nominalFlow << p.pumpType << p.name << p.mfgName << p.seriesName;
        for (int m = 0; m < 2; ++m)
            s << p.efficiency[m] << p.watts[m] << p.capacity[m] << p.flowRate[m] << p.plf[m] << p.elt[m]
              << p.elf[m];
    }
    return out;
}

std::vector<std::shared_ptr<Zone>> LoadsWindowData::zones(int count) const {
    std::vector<std::shared_ptr<Zone>> v;
    for (int i = 0; i < count; ++i)
        v.push_back(ZoneList[i]);
    return v;
}

} // namespace cvn
