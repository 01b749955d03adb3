#pragma once
// The monthly simulation of the bore field: each month is a base period with
// the month's average load and a peak period with its peak load; the ground
// load pulses are superposed on the field g-function, and the heat pumps are
// evaluated at the previous month's entering water temperature.

#include "borehole/core/SimulationCommon.h"
#include "heatpumps/core/PumpDuty.h"

#include <variant>
#include <vector>

namespace cvn::bh {

struct MonthlyPlanRequest {
    bool fixedLengthMode = false;
    int numberOfBoreholes = 0;
    double fixedBoreLength = 0;        // ft
    double totalLength[2] = {0, 0};    // ft
    double systemFlowRate[2] = {0, 0}; // gpm
    double numberOfYears = 0;
    double soilDiffusivity = 0;     // ft2/day
    double soilConductivity = 0;    // Btu/(h ft F)
    double boreholeDiameter = 0;    // in
    double hoursAtPeak[2] = {4, 4}; // after 0 has been replaced by 4
};

struct MonthlyPlan {
    int controllingMode = 1;
    double totalLength = 0;       // L, ft
    double boreLength = 0;        // H, ft
    double systemFlow = 0;        // V, gpm
    int months = 0;               // M
    double peakHours = 0;         // p = (hc + hh) / 2
    std::vector<double> timeAxis; // 0..2M, s
    double alpha = 0;             // m2/s
    double ts = 0;                // s
    double rb = 0;                // m
};

// The length (12891, 12892), fewer than one month (6520), and the inputs
// that leave the run without a defined result (no bores, zero length,
// diffusivity, conductivity, bore diameter or flow, peak hours that leave the
// month no base period) refuse the run.
std::variant<MonthlyPlan, Refusal> planMonthlyRun(const MonthlyPlanRequest& request);

struct MonthlyRunInputs {
    MonthlyPlan plan;
    double groundTemperature = 0;  // T0
    double soilConductivity = 0;   // ks
    double boreholeResistance = 0; // Rb
    double fluidDensity = 0;
    double specificHeat = 0;
    double hybridLoadBalance[2] = {0, 0};
    double hybridPeakOnly[2] = {0, 0};
    double hoursAtPeak[2] = {4, 4}; // hc, hh
    double totalLoads[12][2] = {};  // kBtu per month (the design's zone 0)
    double peakLoads[12][2] = {};   // Btu/h (the loads window's zone 0)
    GTable gTable;
    PumpEvaluator pump; // empty: no heat pump power
    // Called every 60 simulated months (the window lets its events through).
    std::function<void(int month)> checkpoint;
    std::function<void(int step, int steps)> progress;
};

struct MonthlyRunResult {
    int months = 0;
    // Month k = 1..M.
    std::vector<double> Qmonth, PkC, PkH, Qpeak;
    // Step n = 1..2M: pulse, energies per mode and in total (kWh, base steps).
    std::vector<double> dq, E0, E1, P;
    // Temperatures (F) at index n + 2 after step n; index 1 (and 0..3 of the
    // peak arrays) hold T0.
    std::vector<double> Tb, Tf, EWT, ExWT, EWTmax, EWTmin;
    double energyUsed[2] = {0, 0};
    RunExtremes extremes;
    // Per mode, what the units did over the base steps of the run, and in
    // the peak period that drew the most power (the first such month); the
    // peak power (kW) and the COPs are those duties' own.
    PumpDuty runDuty[2];
    PumpDuty peakDuty[2];
    double monthlyPeakPower[2] = {0, 0};
    double peakCOP[2] = {0, 0};
    // The units' capacity (kBtu/h) in that peak period, at its entering
    // temperature; the first peak period's in a mode that drew nothing.
    double peakCapacity[2] = {0, 0};
    double pumpEvaluationEWT = 0;
    double seasonalCOP[2] = {0, 0};
};

MonthlyRunResult runMonthlySimulation(const MonthlyRunInputs& inputs);

// Days of the months of the loads table (no leap years).
extern const int MonthDays[12];

} // namespace cvn::bh
