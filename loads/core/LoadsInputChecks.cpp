#include "loads/core/LoadsInputChecks.h"

#include "common/core/InputRules.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFileRules.h"

namespace cvn {

std::optional<QString> loadsInputRefusal(const LoadsWindowData& loads, bool metric) {
    InputCheck<LoadsInput> loop(loadsRule);
    loop.add(LoadsInput::CoolingInlet, loads.inletTemp[0]);
    loop.add(LoadsInput::HeatingInlet, loads.inletTemp[1]);
    loop.add(LoadsInput::LoopFlow, loads.flowRate);
    if (auto why = loop.firstRefusal(metric)) return why;
    for (int k = loads.ZoneList.lbound(); k <= loads.ZoneList.ubound(); ++k) {
        const std::shared_ptr<Zone>& z = loads.ZoneList[k];
        if (!z) continue;
        if (auto why = zoneInputRefusal(*z, metric)) return why;
    }
    return std::nullopt;
}

std::optional<QString> zoneInputRefusal(const Zone& z, bool metric) {
    InputCheck<LoadsInput> check(loadsRule);
    for (int mode = 0; mode < 2; ++mode) {
        for (int block = 0; block < 4; ++block)
            check.add(LoadsInput::BlockLoad, z.gains(block, mode));
        check.add(LoadsInput::FullLoadHours, z.hours(mode));
        check.add(LoadsInput::HoursAtPeak, z.hoursAtPeak(mode));
        for (int month = 0; month < 12; ++month) {
            check.add(LoadsInput::MonthlyLoad, z.totalLoads(month, mode));
            check.add(LoadsInput::MonthlyLoad, z.peakLoads(month, mode));
        }
    }
    check.add(LoadsInput::DaysPerWeek, z.days());
    if (auto why = check.firstRefusal(metric)) return z.name() + QStringLiteral(": ") + *why;
    // A heat pump with a capacity has units, as the zone file holds it.
    const InputRule& units = zoneFileRules().unitsOfAPump;
    if (const MiniPump* p = z.pump().get())
        if ((p->capacity[0] > 0 || p->capacity[1] > 0) && !units.accepts(p->number))
            return z.name() + QStringLiteral(": ") + units.refusal(p->number, metric);
    return std::nullopt;
}

} // namespace cvn
