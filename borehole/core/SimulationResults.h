#pragma once
// What the borehole time-step simulations leave for the results panel and
// the reports beside the design's own result values (US units).

#include "borehole/core/QuendraFiles.h"

namespace cvn::bh {

// Results of the time-step simulations and the display that the design file
// does not keep (US units).
struct SimulationResults {
    double monthlyPeakPower[2] = {0, 0}; // kW
    double hourlyPeakPower[2] = {0, 0};  // kW
    double energyUsed[2] = {0, 0};       // kWh over the run (monthly)
    double annualEnergy[2] = {0, 0};     // kWh per year (hourly)
    double quendraCOP[2] = {0, 0};
    double peakPumpCOP[2] = {0, 0};
    // The units' capacity (kBtu/h) at the run's peak step of each mode, from
    // the run's own evaluation; 0 where the run evaluated no units.
    double peakUnitCapacity[2] = {0, 0};
    double pumpEvaluationEWT = 0;
    int seriesMetric = 0;
    QuendraResults quendraResults;
};

} // namespace cvn::bh
