#include "engineering/core/ZoneLoadProcessing.h"
#include "common/core/Units.h"

namespace cvn::modCalculations {

namespace {
constexpr std::array<double, 4> blockHours = {4.0, 4.0, 4.0, 12.0};
using units::KbtuhPerKw;

void resizeZoneArray(ZoneModeValues& a, int zoneNumber) {
    a.assign(static_cast<size_t>(zoneNumber) + 1, ModeValues{0.0, 0.0});
}
} // namespace

void FindPeakLoadBlock(const DesignZoneSource& window, BlockModeValues& blockLoads, ModeValues& peakLoad,
                       ModeIndexes& peakBlock) {
    const int zones = window.zoneNumber();
    for (auto& b : blockLoads)
        b = {0.0, 0.0};
    for (int m = 0; m < 2; ++m)
        for (int b = 0; b < 4; ++b)
            for (int z = 0; z < zones; ++z)
                blockLoads[static_cast<size_t>(b)][static_cast<size_t>(m)] += window.zoneGains(z, b, m);
    for (size_t m = 0; m < 2; ++m) {
        peakLoad[m] = 0.0;
        for (size_t b = 0; b < 4; ++b) {
            if (blockLoads[b][m] > peakLoad[m]) {
                peakLoad[m] = blockLoads[b][m];
                peakBlock[m] = static_cast<int>(b);
            }
        }
    }
}

void CalculateZonePartLoadRatios(const DesignZoneSource& window, ModeValues& peakPower,
                                 ZoneModeValues& zonePower, ZoneModeValues& zonePartLoadRatio,
                                 ModeValues& installedCapacity, const ModeIndexes& peakBlock) {
    const int zones = window.zoneNumber();
    resizeZoneArray(zonePower, zones);
    resizeZoneArray(zonePartLoadRatio, zones);
    for (int m = 0; m < 2; ++m) {
        const size_t mi = static_cast<size_t>(m);
        installedCapacity[mi] = 0.0;
        for (int z = 0; z < zones; ++z) {
            const size_t zi = static_cast<size_t>(z);
            const double capacity = window.pumpCapacity(z, m);
            double ratio = 0.0;
            if (capacity != 0.0) {
                ratio = window.zoneGains(z, peakBlock[mi], m) / capacity;
                if (ratio > 1.0) ratio = 1.0;
            }
            zonePartLoadRatio[zi][mi] = ratio;
            zonePower[zi][mi] = window.pumpWatts(z, m) * ratio;
            installedCapacity[mi] += capacity;
        }
    }
    for (size_t m = 0; m < 2; ++m) {
        peakPower[m] = 0.0;
        for (int z = 0; z < zones; ++z)
            peakPower[m] += zonePower[static_cast<size_t>(z)][m];
    }
}

void CalculateDailyPartLoadFactors(const DesignZoneSource& window, BlockModeValues& weightedBlockLoads,
                                   ModeValues& dailyEnergy, const ModeValues& peakLoad,
                                   const ModeValues& unscaledPeakLoad, bool hybridRun,
                                   ModeValues& partLoadFactor) {
    const int zones = window.zoneNumber();
    for (auto& b : weightedBlockLoads)
        b = {0.0, 0.0};
    for (int m = 0; m < 2; ++m)
        for (int b = 0; b < 4; ++b)
            for (int z = 0; z < zones; ++z)
                weightedBlockLoads[static_cast<size_t>(b)][static_cast<size_t>(m)] +=
                    (window.zoneDays(z) / 7.0) * window.zoneGains(z, b, m);
    for (size_t m = 0; m < 2; ++m) {
        dailyEnergy[m] = 0.0;
        for (size_t b = 0; b < 4; ++b)
            dailyEnergy[m] += weightedBlockLoads[b][m] * blockHours[b];
    }
    for (size_t m = 0; m < 2; ++m)
        partLoadFactor[m] = peakLoad[m] != 0.0 ? dailyEnergy[m] / (24.0 * peakLoad[m]) : 0.0;
    if (hybridRun) {
        for (size_t m = 0; m < 2; ++m)
            partLoadFactor[m] =
                unscaledPeakLoad[m] != 0.0 ? dailyEnergy[m] / (24.0 * unscaledPeakLoad[m]) : 0.0;
    }
}

void CalculateSeasonalCOP(const DesignZoneSource& window, ModeValues& installedPower, ModeValues& heatPumpCOP,
                          const ModeValues& peakLoad, const ModeValues& peakPower,
                          const ExtraPowerItems& extraKW, ModeValues& systemCOP, bool hybridRun,
                          const ModeValues& loadBalancePercent, const ModeValues& unscaledPeakLoad,
                          const ModeValues& unscaledPeakPower) {
    const int zones = window.zoneNumber();
    for (int m = 0; m < 2; ++m) {
        const size_t mi = static_cast<size_t>(m);
        installedPower[mi] = 0.0;
        double capacity = 0.0;
        for (int z = 0; z < zones; ++z) {
            installedPower[mi] += window.pumpWatts(z, m);
            capacity += window.pumpCapacity(z, m);
        }
        heatPumpCOP[mi] = installedPower[mi] != 0.0 ? (capacity / KbtuhPerKw) / installedPower[mi] : 0.0;
        const double d = peakPower[mi] + extraKW[0] + extraKW[2];
        systemCOP[mi] = d != 0.0 ? (peakLoad[mi] / KbtuhPerKw) / d : 0.0;
    }
    if (hybridRun) {
        if (loadBalancePercent[0] != 0.0) {
            const double d = unscaledPeakPower[0] + extraKW[0] + extraKW[2] + extraKW[3] + extraKW[5];
            systemCOP[0] = d != 0.0 ? (unscaledPeakLoad[0] / KbtuhPerKw) / d : 0.0;
        }
        if (loadBalancePercent[1] != 0.0) {
            const double d = unscaledPeakPower[1] + extraKW[0] + extraKW[2];
            systemCOP[1] = d != 0.0 ? (unscaledPeakLoad[1] / KbtuhPerKw) / d : 0.0;
        }
    }
}

void LimitSystemCOPToCarriedLoad(const DesignZoneSource& window, const ZoneModeValues& zonePartLoadRatio,
                                 const ModeIndexes& peakBlock, ModeValues& systemCOP) {
    const int zones = window.zoneNumber();
    for (int m = 0; m < 2; ++m) {
        const size_t mi = static_cast<size_t>(m);
        double full = 0.0, carried = 0.0;
        for (int z = 0; z < zones; ++z) {
            full += window.zoneGains(z, peakBlock[mi], m);
            if (static_cast<size_t>(z) < zonePartLoadRatio.size())
                carried += zonePartLoadRatio[static_cast<size_t>(z)][mi] * window.pumpCapacity(z, m);
        }
        if (full > 0.0 && carried < full) systemCOP[mi] *= (carried > 0.0 ? carried : 0.0) / full;
    }
}

void CalculateZoneLoadTonHours(const DesignZoneSource& window, ZoneModeValues& zonePeakTons,
                               ZoneModeValues& zoneLoadTonHours) {
    const int zones = window.zoneNumber();
    resizeZoneArray(zonePeakTons, zones);
    resizeZoneArray(zoneLoadTonHours, zones);
    for (int m = 0; m < 2; ++m)
        for (int b = 0; b < 4; ++b)
            for (int z = 0; z < zones; ++z) {
                const double tons = window.zoneGains(z, b, m) / 12.0;
                double& peak = zonePeakTons[static_cast<size_t>(z)][static_cast<size_t>(m)];
                if (tons > peak) peak = tons;
            }
    for (int m = 0; m < 2; ++m)
        for (int z = 0; z < zones; ++z)
            zoneLoadTonHours[static_cast<size_t>(z)][static_cast<size_t>(m)] =
                window.zoneHours(z, m) * zonePeakTons[static_cast<size_t>(z)][static_cast<size_t>(m)];
}

void SizeHybridComponents(const DesignZoneSource& window, CondenserCapacityControl* capacityControl,
                          double& annualGroundLoad, ModeValues& totalLoadTonHours,
                          const ZoneModeValues& zoneLoadTonHours, const ModeValues& heatPumpCOP,
                          bool hybridRun, const ModeIndexes& peakOnly, const ModeValues& loadBalancePercent,
                          double& coolingTowerCapacity, double& coolingTowerHours,
                          double& condenserCapacityMinimum, const ModeValues& peakLoad,
                          const ModeValues& unscaledPeakLoad, double coolingRange, double fluidDensity,
                          double specificHeat, double& coolingTowerFlow, double& boilerCapacity) {
    const int zones = window.zoneNumber();
    for (size_t m = 0; m < 2; ++m) {
        totalLoadTonHours[m] = 0.0;
        for (int z = 0; z < zones; ++z)
            totalLoadTonHours[m] += zoneLoadTonHours.at(static_cast<size_t>(z))[m];
    }
    const double fc = heatPumpCOP[0] != 0.0 ? (heatPumpCOP[0] + 1.0) / heatPumpCOP[0] : 1.0;
    const double fh = heatPumpCOP[1] != 0.0 ? (heatPumpCOP[1] - 1.0) / heatPumpCOP[1] : 1.0;
    const double thc = totalLoadTonHours[0];
    const double thh = totalLoadTonHours[1];

    if (hybridRun) {
        const double pc = loadBalancePercent[0];
        if (pc == 0.0) {
            coolingTowerCapacity = 0.0;
            coolingTowerHours = 0.0;
            condenserCapacityMinimum = 0.0;
        } else {
            coolingTowerCapacity = unscaledPeakLoad[0] - peakLoad[0];
            coolingTowerHours = coolingTowerCapacity != 0.0
                                    ? (thc - thc * (1.0 - pc / 100.0)) * 12.0 / coolingTowerCapacity
                                    : 0.0;
            condenserCapacityMinimum = coolingTowerCapacity;
            if (capacityControl) {
                capacityControl->setSettingUnits(true);
                capacityControl->setCondenserCapacityMin(capacityControl->metricDisplay()
                                                             ? condenserCapacityMinimum * units::KwPerKbtuh
                                                             : condenserCapacityMinimum);
                capacityControl->setSettingUnits(false);
            }
        }
        boilerCapacity = loadBalancePercent[1] == 0.0 ? 0.0 : unscaledPeakLoad[1] - peakLoad[1];
        coolingTowerFlow =
            (coolingRange != 0.0 && fluidDensity != 0.0 && specificHeat != 0.0)
                ? 1000.0 * coolingTowerCapacity /
                      (coolingRange * (specificHeat * (units::CubicFootPerGallon * (fluidDensity * 60.0))))
                : 0.0;
        const double shareC = 1.0 - pc * (1.0 - peakOnly[0]) / 100.0;
        const double shareH = 1.0 - loadBalancePercent[1] * (1.0 - peakOnly[1]) / 100.0;
        annualGroundLoad = 12.0 * (fc * (-thc * shareC) + fh * (thh * shareH)) / 8760.0;
    } else {
        annualGroundLoad = 12.0 * (fc * (-thc) + fh * thh) / 8760.0;
    }
}

} // namespace cvn::modCalculations
