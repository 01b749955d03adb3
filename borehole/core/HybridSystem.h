#pragma once
// The supplemental cooling tower and boiler of a hybrid design: the tower
// relations between capacity, flow, range and annual hours, the re-balancing
// of the tower when the designer steps its capacity, range or flow, and the
// percentages of the hybrid loads split.

namespace cvn::bh {

// Heat carried by 1 gpm of the fluid per F of range (Btu/h): rho 60 0.1337 cp.
double towerHeatFactor(double density, double specificHeat);
// gpm = 1000 capacity / (range k); 0 when range, density or specific heat is 0.
double towerFlowFromCapacity(double capacity, double range, double density, double specificHeat);
// kBtu/h = flow range k / 1000.
double towerCapacityFromFlow(double flow, double range, double density, double specificHeat);
// Annual hours = 12 (TH - TH (1 - balance/100)) / capacity; 0 without capacity.
double towerHours(double coolingTonHours, double coolingLoadBalance, double capacity);

struct TowerState {
    double condenserCapacity = 0;    // kBtu/h
    double minCondenserCapacity = 0; // kBtu/h
    double coolingTowerFlowRate = 0; // gpm
    double coolingRange = 0;         // F
    double coolingTowerHours = 0;    // h/yr
};

struct TowerInputs {
    double density = 0;
    double specificHeat = 0;
    double coolingTonHours = 0;    // annualLoadTonHours(0)
    double coolingLoadBalance = 0; // percent
};

// The three up-down controls (values in US units).
void setCondenserCapacity(TowerState& t, double capacity, const TowerInputs& in);
void setCoolingRange(TowerState& t, double range, const TowerInputs& in);
void setTowerFlow(TowerState& t, double flow, const TowerInputs& in);

// The hybrid split: the ground share factors of the loads window's split.
struct HybridFactors {
    double total[2] = {1, 1};    // 1 - percentTotalHybrid / 100
    double peak[2] = {1, 1};     // 1 - percentPeakHybrid / 100
    bool nothingToApply() const; // all four percentages 0
};
HybridFactors hybridFactors(const double percentPeak[2], const double percentTotal[2]);

// The total slider of a mode after its peak slider moved.
struct TotalSliderState {
    bool enabled = false;
    int maximum = 100;
    int value = 0;
    double percentTotal = 0;
    bool totalChanged = false;
};
TotalSliderState totalSliderAfterPeak(double percentPeak, double percentTotal, int currentMaximum,
                                      bool currentEnabled, bool includesHourlyData);

} // namespace cvn::bh
