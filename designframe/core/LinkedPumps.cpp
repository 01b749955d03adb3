#include "designframe/core/LinkedPumps.h"

#include "contracts/core/LoadsModule.h"
#include "loads/core/Zone.h"

#include <memory>

namespace cvn {

void updateLinkedPumps(LoadsModule& loads) {
    loads.updatePumpsForDesignRun();
    loads.SetFluidsTabbedPaneSwitchVariables();
}

LoadsRunValues loadsRunValuesOf(const LoadsModule& loads) {
    LoadsRunValues v;
    v.inletTemp = {loads.inletTemp(0), loads.inletTemp(1)};
    for (int i = 0; i < loads.zoneNumber(); ++i) {
        const std::shared_ptr<Zone> z = loads.ZoneList(i);
        v.pumps.push_back(z && z->pump() ? std::optional<MiniPump>(*z->pump()) : std::nullopt);
    }
    return v;
}

void putBackLoadsRunValues(LoadsModule& loads, const LoadsRunValues& before) {
    if (loadsRunValuesOf(loads) == before) return;
    for (int m = 0; m < 2; ++m)
        loads.setInletTemp(m, before.inletTemp[size_t(m)]);
    for (int i = 0; i < loads.zoneNumber() && i < int(before.pumps.size()); ++i) {
        const std::shared_ptr<Zone> z = loads.ZoneList(i);
        const std::optional<MiniPump>& pump = before.pumps[size_t(i)];
        if (!z || !pump) continue;
        // In place: whoever shares the zone's pump sees it back too.
        if (z->pump())
            *z->pump() = *pump;
        else
            z->setPump(std::make_shared<MiniPump>(*pump));
    }
    loads.SetFluidsTabbedPaneSwitchVariables();
    if (const int shown = loads.LOZoneListIndex(); shown >= 0) loads.SelectZone(shown);
}

} // namespace cvn
