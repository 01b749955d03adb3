#pragma once
// The results of one completed borehole calculation, in US customary units
// (F, ft, kBtu/h, kW, kWh, gpm): everything the results panel, the reports,
// the comparison window and the finance import show of it. The design holds
// them in one ResultsRecord (BoreholeDesign::results) with their state; the
// engine builds a new value at the end of a completed run and the design
// takes it whole. Mode index 0 is cooling, 1 heating.

#include <array>
#include <cstddef>
#include <cstdint>

namespace cvn {

namespace bh {
// The results of each design method as the comparison window and the
// finance import read them: [mode][method].
struct SavedDesignResults {
    double savedInletTemp[2][3] = {};
    double savedOutletTemp[2][3] = {};
    double savedPumpCOP[2][3] = {};
    double savedSystemCOP[2][3] = {};
    double savedTotalCapacity[2][3] = {};
    double savedBoreLength[2][3] = {};
    double savedEnergyUsed[2][3] = {};
    double savedSoilTempChange[2][3] = {};
    double savedPeakLoad[2][3] = {};
    double savedPeakDemand[2][3] = {};
    double savedFlowRate[2][3] = {};
    double savedTotalLength[2][3] = {};
    int savedNumOfBoreholes[3] = {};
    bool operator==(const SavedDesignResults&) const = default;
};
} // namespace bh

struct BoreholeResults {
    using PerMode = std::array<double, 2>;

    // The run: its design method (0 Design Day, 1 Monthly, 2 Hourly), length
    // mode, field and hybrid switch.
    int method = 0;
    bool fixedLengthMode = false;
    double fixedBoreLength = 0.0; // ft
    int numberOfBoreholes = 0;
    int cbHybridOn = 0;
    double numberOfYears = 0.0;

    // Design Day sizing.
    PerMode inletTemp{};      // heat pump inlet, F
    PerMode unitOutletTemp{}; // heat pump outlet, F
    PerMode totalLength{};    // ft
    PerMode peakLoad{};       // kBtu/h
    PerMode totalCapacity{};  // kBtu/h, before the hybrid share
    PerMode heatPumpPower{};  // kW, peak demand
    PerMode heatPumpCOP{};
    PerMode systemCOP{};
    PerMode systemFlow{}; // gpm
    PerMode temperaturePenalty{};
    double annualGroundLoad = 0.0;
    // The year whose sizing the length is: 1 (the first) or the prediction
    // time (the last); 0 where the run sized nothing (a fixed field, a
    // time-step method, a file of before the year was kept).
    double governingYear = 0.0;

    // Hybrid system and the cooling tower / boiler frame.
    PerMode hybridLoadPercent{};
    double condenserCapacity = 0.0;    // kBtu/h
    double minCondenserCapacity = 0.0; // kBtu/h
    double boilerCapacity = 0.0;       // kBtu/h
    double coolingTowerFlow = 0.0;     // gpm
    double coolingRange = 0.0;         // F
    double coolingTowerHours = 0.0;    // h/yr

    // Time-step methods: [0 maximum, 1 minimum][mode] inlet extremes and
    // their steps, outlet extremes, energy and power.
    std::array<PerMode, 2> inletAvgMaxMin{};
    std::array<PerMode, 2> inletPkMaxMin{};
    PerMode outletAvgMaxMin{};
    PerMode outletPkMaxMin{};
    std::array<double, 4> extremeInletTemps{};
    PerMode seasonalCOP{};
    PerMode monthlyPeakPower{}; // kW
    PerMode hourlyPeakPower{};  // kW
    PerMode energyUsed{};       // kWh over the run (monthly)
    PerMode annualEnergy{};     // kWh per year (hourly)
    PerMode quendraCOP{};
    PerMode peakPumpCOP{};
    double pumpEvaluationEWT = 0.0;
    // Version 10.4: the units' capacity at the time-step run's peak step
    // (kBtu/h); 0 in a record without it.
    PerMode peakUnitCapacity{};

    // The last completed run of each design method (the comparison window).
    bh::SavedDesignResults methods{};

    bool operator==(const BoreholeResults&) const = default;
};

// The total length of mode m the run shows (ft): the fixed field's length in
// fixed length mode, else the sized length.
inline double shownTotalLength(const BoreholeResults& r, int m) {
    return r.fixedLengthMode ? r.numberOfBoreholes * r.fixedBoreLength : r.totalLength[size_t(m)];
}

// Every number of the record after its whole values (method, length mode,
// bores, hybrid switch, and the bores of each method), in the order the
// design file keeps them.
template <class Results, class Visit> void forEachResultNumber(Results& r, Visit&& visit) {
    visit(r.fixedBoreLength);
    visit(r.numberOfYears);
    for (auto* pair :
         {&r.inletTemp, &r.unitOutletTemp, &r.totalLength, &r.peakLoad, &r.totalCapacity, &r.heatPumpPower,
          &r.heatPumpCOP, &r.systemCOP, &r.systemFlow, &r.temperaturePenalty, &r.hybridLoadPercent})
        for (auto& v : *pair)
            visit(v);
    for (auto* v : {&r.annualGroundLoad, &r.condenserCapacity, &r.minCondenserCapacity, &r.boilerCapacity,
                    &r.coolingTowerFlow, &r.coolingRange, &r.coolingTowerHours})
        visit(*v);
    for (auto* extremes : {&r.inletAvgMaxMin, &r.inletPkMaxMin})
        for (auto& pair : *extremes)
            for (auto& v : pair)
                visit(v);
    for (auto& v : r.extremeInletTemps)
        visit(v);
    for (auto* pair : {&r.outletAvgMaxMin, &r.outletPkMaxMin, &r.seasonalCOP, &r.monthlyPeakPower,
                       &r.hourlyPeakPower, &r.energyUsed, &r.annualEnergy, &r.quendraCOP, &r.peakPumpCOP})
        for (auto& v : *pair)
            visit(v);
    visit(r.pumpEvaluationEWT);
    for (auto* table : {&r.methods.savedInletTemp, &r.methods.savedOutletTemp, &r.methods.savedPumpCOP,
                        &r.methods.savedSystemCOP, &r.methods.savedTotalCapacity, &r.methods.savedBoreLength,
                        &r.methods.savedEnergyUsed, &r.methods.savedSoilTempChange, &r.methods.savedPeakLoad,
                        &r.methods.savedPeakDemand, &r.methods.savedFlowRate, &r.methods.savedTotalLength})
        for (auto& mode : *table)
            for (auto& v : mode)
                visit(v);
}

} // namespace cvn
