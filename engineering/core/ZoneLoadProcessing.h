#pragma once
// Zone load processing of a design window's Calculate: block loads and the
// peak block, part-load ratios and powers, daily part-load factors,
// efficiencies and load ton-hours; then the hybrid component sizing and the
// annual ground load.
//
// Loads in kBtu/h, heat pump power in kW (3.412 kBtu/h per kW), 12 kBtu/h per
// ton. The routines read the window's zones through DesignZoneSource and fill
// arrays that the window owns.

#include "engineering/core/EngineeringTypes.h"

namespace cvn {

// What the zone load routines read of a design window: its zoneNumber and,
// for each zone 0..zoneNumber-1 of its ZoneList, the zone's gains, days and
// hours and its heat pump's capacity and watts.
class DesignZoneSource {
public:
    virtual ~DesignZoneSource() = default;
    virtual int zoneNumber() const = 0;
    virtual double zoneGains(int zone, int block, int mode) const = 0; // kBtu/h, design-day block load
    virtual double zoneDays(int zone) const = 0;                       // days occupied per week
    virtual double zoneHours(int zone, int mode) const = 0;            // annual equivalent full-load hours
    virtual double pumpCapacity(int zone, int mode) const = 0; // kBtu/h, all units of the zone's heat pump
    virtual double pumpWatts(int zone, int mode) const = 0;    // kW, all units
};

// A plain list of zone loads, for callers that hold their zones elsewhere
// and for tests.
struct ZoneLoad {
    BlockModeValues gains{}; // [block][mode] kBtu/h
    double days = 0;
    ModeValues hours{};
    ModeValues capacity{};
    ModeValues watts{};
};

class ZoneLoadList : public DesignZoneSource {
public:
    std::vector<ZoneLoad> zones;

    int zoneNumber() const override { return static_cast<int>(zones.size()); }
    double zoneGains(int z, int b, int m) const override { return zones.at(z).gains.at(b).at(m); }
    double zoneDays(int z) const override { return zones.at(z).days; }
    double zoneHours(int z, int m) const override { return zones.at(z).hours.at(m); }
    double pumpCapacity(int z, int m) const override { return zones.at(z).capacity.at(m); }
    double pumpWatts(int z, int m) const override { return zones.at(z).watts.at(m); }
};

// The lower limit of a design window's hybrid cooling tower capacity control
// (CACondenserCapacityUpDown.Min), written by SizeHybridComponents with the
// window's settingUnits flag raised around the write.
class CondenserCapacityControl {
public:
    virtual ~CondenserCapacityControl() = default;
    virtual bool metricDisplay() const = 0; // MetricCheck value 1
    virtual void setSettingUnits(bool on) = 0;
    virtual void setCondenserCapacityMin(double shownValue) = 0; // kBtu/h, or kW in metric display
};

namespace modCalculations {

// Block loads [block][mode] summed over the zones; per mode the largest block
// load above 0 and its block (the earlier block on a tie). A mode without a
// block load above 0 gets peak load 0 and keeps its peak block index.
void FindPeakLoadBlock(const DesignZoneSource& window, BlockModeValues& blockLoads, ModeValues& peakLoad,
                       ModeIndexes& peakBlock);

// Per zone and mode: part-load ratio = gains in the peak block / heat pump
// capacity (at most 1, 0 for a zero capacity) and power at peak = watts *
// ratio; per mode the sum of the powers and the installed capacity. The zone
// arrays are resized to rows 0..zoneNumber.
void CalculateZonePartLoadRatios(const DesignZoneSource& window, ModeValues& peakPower,
                                 ZoneModeValues& zonePower, ZoneModeValues& zonePartLoadRatio,
                                 ModeValues& installedCapacity, const ModeIndexes& peakBlock);

// Weighted block loads (days/7), daily energy (kBtu per day) and the daily
// part-load factor = daily energy / (24 * peak load), taken against the
// unscaled peak load in a hybrid run; 0 for a zero peak.
void CalculateDailyPartLoadFactors(const DesignZoneSource& window, BlockModeValues& weightedBlockLoads,
                                   ModeValues& dailyEnergy, const ModeValues& peakLoad,
                                   const ModeValues& unscaledPeakLoad, bool hybridRun,
                                   ModeValues& partLoadFactor);

// Installed power (kW), heat pump COP = installed capacity / 3.412 / installed
// power, and system COP = (peak load / 3.412) / (power at peak + extra items 0
// and 2); in a hybrid run with a load-balance percentage the system COP is
// that of the whole system: the unscaled peak load against the unscaled
// power at peak, with the tower pump and fan (items 3 and 5) added in
// cooling. Load and power are so taken on the same share, and the system
// never shows a better efficiency than its units. Zero denominators give 0.
void CalculateSeasonalCOP(const DesignZoneSource& window, ModeValues& installedPower, ModeValues& heatPumpCOP,
                          const ModeValues& peakLoad, const ModeValues& peakPower,
                          const ExtraPowerItems& extraKW, ModeValues& systemCOP, bool hybridRun,
                          const ModeValues& loadBalancePercent, const ModeValues& unscaledPeakLoad,
                          const ModeValues& unscaledPeakPower);

// Heat pumps that cannot carry their zone's load in the peak block run at
// full power and carry their capacity only: per mode, the system COP that
// CalculateSeasonalCOP gives for the whole peak load is scaled to the share
// of the building's peak-block load (summed over the zones, before any hybrid
// share) that the units carry (each zone's part-load ratio times its
// capacity). So it never exceeds what the units deliver. Call it after
// CalculateZonePartLoadRatios and CalculateSeasonalCOP.
void LimitSystemCOPToCarriedLoad(const DesignZoneSource& window, const ZoneModeValues& zonePartLoadRatio,
                                 const ModeIndexes& peakBlock, ModeValues& systemCOP);

// A mode whose heat pumps give no efficiency (no capacity or no power: no
// heat pump chosen for the zones) is calculated without heat pump power; its
// unit capacity and its heat pump and system COPs are no results.
inline bool HeatPumpDataMissing(double heatPumpCOP) {
    return !(heatPumpCOP > 0.0);
}

// The message text a run shows for its modes with a load and no heat pump
// data (peak loads and COPs indexed by mode): 0 when none is missing; "No
// pump data found. No pump used." (9021) when no mode with a load has one;
// "No heat pump gives a cooling capacity ..." (19512) or "... a heating
// capacity ..." (19513) when the other mode's pumps are used (whether none
// was chosen for the mode or the one chosen was refused, which the pump's
// own notice names).
template <class Loads, class COPs>
int MissingHeatPumpMessage(const Loads& peakLoad, const COPs& heatPumpCOP) {
    bool missing[2], used[2];
    for (int m = 0; m < 2; ++m) {
        missing[m] = peakLoad[m] > 0 && HeatPumpDataMissing(heatPumpCOP[m]);
        used[m] = peakLoad[m] > 0 && !HeatPumpDataMissing(heatPumpCOP[m]);
    }
    if (missing[0] && used[1]) return 19512;
    if (missing[1] && used[0]) return 19513;
    return missing[0] || missing[1] ? 9021 : 0;
}

// Per zone and mode: peak tons = largest block load / 12 (at least 0) and
// load ton-hours = hours * peak tons. Both arrays are resized to rows 0..zoneNumber.
void CalculateZoneLoadTonHours(const DesignZoneSource& window, ZoneModeValues& zonePeakTons,
                               ZoneModeValues& zoneLoadTonHours);

// Total ton-hours per mode and the annual ground load (kBtu/h, negative when
// the year's net heat goes into the ground); in a hybrid run also the cooling
// tower capacity (kBtu/h), its hours, the capacity minimum (also written to
// the window's capacity control when one is given), the tower flow (gpm) and
// the boiler capacity (kBtu/h). Outside a hybrid run those five outputs keep
// their values. coolingRange in F, density lb/ft3, specific heat Btu/(lb F).
void SizeHybridComponents(const DesignZoneSource& window, CondenserCapacityControl* capacityControl,
                          double& annualGroundLoad, ModeValues& totalLoadTonHours,
                          const ZoneModeValues& zoneLoadTonHours, const ModeValues& heatPumpCOP,
                          bool hybridRun, const ModeIndexes& peakOnly, const ModeValues& loadBalancePercent,
                          double& coolingTowerCapacity, double& coolingTowerHours,
                          double& condenserCapacityMinimum, const ModeValues& peakLoad,
                          const ModeValues& unscaledPeakLoad, double coolingRange, double fluidDensity,
                          double specificHeat, double& coolingTowerFlow, double& boilerCapacity);

} // namespace modCalculations
} // namespace cvn
