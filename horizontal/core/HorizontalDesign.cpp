#include "horizontal/core/HorizontalDesign.h"

#include "loads/core/Zone.h"

namespace cvn::hz {

HorizontalDesign::HorizontalDesign() {
    // F, heat-pump entering fluid temperature (design value, or the result in fixed-length mode)
    inletTemp = {85, 40};
    flowRate = 3.0; // gpm per ton of peak load
}
HorizontalDesign::HorizontalDesign(const HorizontalDesign&) = default;
HorizontalDesign& HorizontalDesign::operator=(const HorizontalDesign&) = default;
HorizontalDesign::~HorizontalDesign() = default;

HorizontalResults runResults(const HorizontalDesign& d) {
    HorizontalResults r;
    r.peakLoad = d.peakLoad;
    r.peakPower = d.peakPower;
    r.installedCapacity = d.installedCapacity;
    r.heatPumpCOP = d.heatPumpCOP;
    r.systemCOP = d.systemCOP;
    r.inletTemp = d.inletTemp;
    r.outletTemp = d.outletTemp;
    r.systemFlow = d.systemFlow;
    r.temperaturePenalty = d.temperaturePenalty;
    r.requiredLength = d.requiredLength;
    r.totalPipeLengthPerMode = d.totalPipeLengthPerMode;
    for (int i = 0; i < 2; ++i) {
        double demand = d.peakPower[i] + d.extraKW[0] + d.extraKW[2];
        // The tower's pump and fan run in cooling once the hybrid takes a share.
        if (i == 0 && d.hybridPeakPercent[0] != 0) demand += d.extraKW[3] + d.extraKW[5];
        r.peakDemand[i] = demand;
    }
    r.lengthFailed = d.lengthFailed;
    r.heatCoolIndex = d.heatCoolIndex;
    r.pipeNumber = d.pipeNumber;
    r.trenchNumber = d.trenchNumber;
    r.energySlabPipeLines = d.energySlabPipeLines;
    r.fixedAreaDimensions = d.fixedAreaDimensions;
    r.fixedLengthModeOn = d.fixedLengthModeOn;
    r.energySlabModeOn = d.energySlabModeOn;
    r.totalLengthFinance = d.totalLengthFinance;
    r.totalAreaFinance = d.totalAreaFinance;
    return r;
}

void takeRunResults(HorizontalDesign& d) {
    d.results.take(runResults(d), inputsDigest(d));
}

void applyResults(HorizontalDesign& d, const HorizontalResults& r) {
    d.peakLoad = r.peakLoad;
    d.peakPower = r.peakPower;
    d.installedCapacity = r.installedCapacity;
    d.heatPumpCOP = r.heatPumpCOP;
    d.seasonalCOP = r.heatPumpCOP;
    d.systemCOP = r.systemCOP;
    d.outletTemp = r.outletTemp;
    d.systemFlow = r.systemFlow;
    d.temperaturePenalty = r.temperaturePenalty;
    d.requiredLength = r.requiredLength;
    d.totalPipeLengthPerMode = r.totalPipeLengthPerMode;
    d.lengthFailed = r.lengthFailed;
    d.heatCoolIndex = r.heatCoolIndex;
    d.totalLengthFinance = r.totalLengthFinance;
    d.totalAreaFinance = r.totalAreaFinance;
}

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
