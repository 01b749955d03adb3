#include "horizontal/core/HorizontalDesign.h"

#include "loads/core/Zone.h"

namespace cvn::hz {

const Zone* HorizontalZones::zone(int z) const {
    if (z < 0 || static_cast<std::size_t>(z) >= m_design.ZoneList.size()) return nullptr;
    return m_design.ZoneList[static_cast<std::size_t>(z)].get();
}

int HorizontalZones::zoneNumber() const {
    return m_design.zoneNumber;
}

double HorizontalZones::zoneGains(int z, int block, int mode) const {
    const Zone* p = zone(z);
    return p ? p->gains(block, mode) : 0.0;
}

double HorizontalZones::zoneDays(int z) const {
    const Zone* p = zone(z);
    return p ? p->days() : 0.0;
}

double HorizontalZones::zoneHours(int z, int mode) const {
    const Zone* p = zone(z);
    return p ? p->hours(mode) : 0.0;
}

double HorizontalZones::pumpCapacity(int z, int mode) const {
    const Zone* p = zone(z);
    return p && p->pump() ? p->pump()->capacity[mode] : 0.0;
}

double HorizontalZones::pumpWatts(int z, int mode) const {
    const Zone* p = zone(z);
    return p && p->pump() ? p->pump()->watts[mode] : 0.0;
}

} // namespace cvn::hz
