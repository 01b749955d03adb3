#include "borehole/core/HybridSystem.h"

#include "common/core/NumberText.h"
#include "common/core/Units.h"

namespace cvn::bh {

double towerHeatFactor(double density, double specificHeat) {
    return density * 60.0 * units::CubicFootPerGallon * specificHeat;
}

double towerFlowFromCapacity(double capacity, double range, double density, double specificHeat) {
    if (range == 0 || density == 0 || specificHeat == 0) return 0.0;
    return 1000.0 * capacity / (range * towerHeatFactor(density, specificHeat));
}

double towerCapacityFromFlow(double flow, double range, double density, double specificHeat) {
    return flow * range * towerHeatFactor(density, specificHeat) / 1000.0;
}

double towerHours(double th, double balance, double capacity) {
    if (capacity == 0) return 0.0;
    return 12.0 * (th - th * (1.0 - balance / 100.0)) / capacity;
}

void setCondenserCapacity(TowerState& t, double capacity, const TowerInputs& in) {
    t.condenserCapacity = capacity;
    if (t.condenserCapacity != 0 && in.density != 0 && in.specificHeat != 0) {
        t.coolingTowerHours = towerHours(in.coolingTonHours, in.coolingLoadBalance, t.condenserCapacity);
        t.coolingTowerFlowRate =
            t.coolingRange != 0
                ? towerFlowFromCapacity(t.condenserCapacity, t.coolingRange, in.density, in.specificHeat)
                : 0.0;
    } else {
        t.coolingTowerHours = 0;
        t.coolingTowerFlowRate = 0;
    }
}

void setCoolingRange(TowerState& t, double range, const TowerInputs& in) {
    t.coolingRange = range;
    t.condenserCapacity =
        towerCapacityFromFlow(t.coolingTowerFlowRate, t.coolingRange, in.density, in.specificHeat);
    if (t.minCondenserCapacity == 0 || t.condenserCapacity < t.minCondenserCapacity) {
        t.condenserCapacity = t.minCondenserCapacity;
        if (t.coolingRange != 0 && in.density != 0 && in.specificHeat != 0)
            t.coolingTowerFlowRate =
                towerFlowFromCapacity(t.condenserCapacity, t.coolingRange, in.density, in.specificHeat);
    }
    t.coolingTowerHours = t.condenserCapacity != 0
                              ? towerHours(in.coolingTonHours, in.coolingLoadBalance, t.condenserCapacity)
                              : 0.0;
}

void setTowerFlow(TowerState& t, double flow, const TowerInputs& in) {
    const double previous = t.coolingTowerFlowRate;
    t.coolingTowerFlowRate = flow;
    t.condenserCapacity =
        towerCapacityFromFlow(t.coolingTowerFlowRate, t.coolingRange, in.density, in.specificHeat);
    if (t.minCondenserCapacity == 0 || t.condenserCapacity < t.minCondenserCapacity) {
        t.coolingTowerFlowRate = previous;
        t.condenserCapacity = t.minCondenserCapacity;
    }
    t.coolingTowerHours = t.condenserCapacity != 0
                              ? towerHours(in.coolingTonHours, in.coolingLoadBalance, t.condenserCapacity)
                              : 0.0;
}

bool HybridFactors::nothingToApply() const {
    return total[0] + total[1] + peak[0] + peak[1] == 4.0;
}

HybridFactors hybridFactors(const double percentPeak[2], const double percentTotal[2]) {
    HybridFactors f;
    for (int m = 0; m < 2; ++m) {
        f.total[m] = 1.0 - percentTotal[m] / 100.0;
        f.peak[m] = 1.0 - percentPeak[m] / 100.0;
    }
    return f;
}

TotalSliderState totalSliderAfterPeak(double percentPeak, double percentTotal, int currentMaximum,
                                      bool currentEnabled, bool includesHourlyData) {
    TotalSliderState s;
    s.percentTotal = percentTotal;
    s.maximum = currentMaximum;
    s.enabled = currentEnabled;
    s.value = static_cast<int>(roundHalfEven(percentTotal));
    if (percentPeak == 0) {
        s.enabled = false;
        s.value = 0;
        s.maximum = 100;
    } else if (!includesHourlyData) {
        s.enabled = true;
        s.maximum = static_cast<int>(roundHalfEven(percentPeak));
    }
    if (s.percentTotal > percentPeak) {
        s.percentTotal = percentPeak;
        s.value = static_cast<int>(roundHalfEven(s.percentTotal));
        s.totalChanged = true;
        if (percentPeak != 0 && !includesHourlyData) s.maximum = static_cast<int>(roundHalfEven(percentPeak));
    }
    if (includesHourlyData) {
        s.percentTotal = 0;
        s.value = 0;
        s.maximum = 100;
        s.totalChanged = true;
    }
    if (percentPeak == 0) s.value = 0;
    return s;
}

} // namespace cvn::bh
