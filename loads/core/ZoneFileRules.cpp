#include "loads/core/ZoneFileRules.h"

#include "common/core/Resources.h"
#include "loads/core/LoadsInputRules.h"

namespace cvn {

namespace {

InputRule zoneRule(int nameId, double min, double max, const char* unit = "", bool integer = false) {
    InputRule r;
    r.name = GetResourceText(nameId);
    r.min = min;
    r.max = max;
    r.integer = integer;
    r.unitSuffixUs = unit;
    return r;
}

ZoneFileRules makeZoneFileRules() {
    constexpr double lowestF = -58, highestF = 302; // -50 to 150 °C
    ZoneFileRules r;
    r.zones = zoneRule(18120, 0, 32767, "", true);
    // The loads and the heat pump as the boxes of the loads windows take them:
    // one rule for both, so what a box takes the file keeps and reads again.
    r.load = loadsRule(LoadsInput::BlockLoad);
    r.hours = loadsRule(LoadsInput::FullLoadHours);
    r.efficiency = loadsRule(LoadsInput::PumpEfficiency);
    r.power = loadsRule(LoadsInput::PumpPower);
    r.capacity = loadsRule(LoadsInput::PumpCapacity);
    r.sourceFlow = loadsRule(LoadsInput::PumpSourceFlow);
    // A factor the pump evaluation found (peak load over capacity), not only
    // one typed (0 to 1).
    r.partLoadFactor = zoneRule(18127, 0, 1000);
    r.loadTemperature = zoneRule(18128, lowestF, highestF, "°F");
    r.days = loadsRule(LoadsInput::DaysPerWeek);
    r.pumpType = zoneRule(18130, 0, 1, "", true);
    r.units = zoneRule(18131, 0, 10000, "", true);
    r.unitsOfAPump = zoneRule(18131, 1, 10000, "", true);
    r.customPump = zoneRule(18132, 0, 1, "", true);
    r.nominalFlow = zoneRule(18133, 0, 32767, "", true);
    r.loadFlow = loadsRule(LoadsInput::PumpLoadFlow);
    r.loopFlow = loadsRule(LoadsInput::LoopFlow);
    // Wider than the boxes (0 to 212 °F): any temperature the displays can
    // hold, so older files keep opening.
    r.loopTemperature = zoneRule(18136, lowestF, highestF, "°F");
    r.hoursAtPeak = loadsRule(LoadsInput::HoursAtPeak);
    r.monthlyLoad = loadsRule(LoadsInput::MonthlyLoad);
    return r;
}

} // namespace

const ZoneFileRules& zoneFileRules() {
    // Named in the language loaded: formed again when another is loaded.
    thread_local ZoneFileRules rules;
    thread_local QString library;
    thread_local bool formed = false;
    const QString loaded = loadedResourceLibraryFile();
    if (!formed || loaded != library) {
        rules = makeZoneFileRules();
        library = loaded;
        formed = true;
    }
    return rules;
}

} // namespace cvn
