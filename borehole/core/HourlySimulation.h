#pragma once
// The hourly simulation of the bore field: every hour the building loads of
// that hour (less the hybrid share) become one ground load pulse per foot of
// bore, the heat pump is evaluated at the previous hour's entering water
// temperature, and all pulses so far are superposed on the field g-function.

#include "borehole/core/SimulationCommon.h"
#include "heatpumps/core/PumpDuty.h"

#include <span>
#include <variant>
#include <vector>

namespace cvn::bh {

// What the set-up needs of the design (US units).
struct HourlyPlanRequest {
    bool fixedLengthMode = false;
    int numberOfBoreholes = 0;
    double fixedBoreLength = 0;        // ft
    double totalLength[2] = {0, 0};    // ft, required length per mode
    double systemFlowRate[2] = {0, 0}; // gpm per mode
    double numberOfYears = 0;
    double soilDiffusivity = 0;         // ft2/day
    double soilConductivity = 0;        // Btu/(h ft F)
    std::size_t hourlyTableEntries = 0; // entries of the zone's hourly table
};

// Length, flow and time axis of a run.
struct HourlyPlan {
    int controllingMode = 1;
    double totalLength = 0; // L, ft
    double boreLength = 0;  // H, ft
    double systemFlow = 0;  // V, gpm
    long hours = 0;         // N
    double ts = 0;          // s
};

// Forms L, H, V, N and ts, or the message that refuses the run: fewer than one
// hour (6520), a field or length of zero, zero diffusivity or conductivity, no
// flow, or no hourly table (6535), all before any hour is computed.
std::variant<HourlyPlan, Refusal> planHourlyRun(const HourlyPlanRequest& request);

struct HourlyRunInputs {
    HourlyPlan plan;
    double numberOfYears = 0;
    double groundTemperature = 0;  // T0, F
    double soilConductivity = 0;   // ks
    double boreholeResistance = 0; // Rb, h ft F/Btu
    double fluidDensity = 0;       // lb/ft3
    double specificHeat = 0;       // Btu/(lb F)
    double hybridLoadBalance[2] = {0, 0};
    double hybridPeakOnly[2] = {0, 0};
    // The zone's hourly building loads, kBtu/h: [hour 0..8759][mode].
    std::span<const std::array<double, 2>> hourlyLoads;
    GTable gTable;      // rows 0 to 40
    PumpEvaluator pump; // empty: no heat pump power
    // Called every 30th hour before that hour is computed (the window lets its
    // events through there); returning true cancels the run.
    std::function<bool(long hour)> checkpoint;
    // Progress, hour i of N (called every hour).
    std::function<void(long hour, long hours)> progress;
    ConvolutionMethod method = ConvolutionMethod::Fast;
};

struct HourlyRunResult {
    bool cancelled = false;
    long hours = 0; // N
    long hoursComputed = 0;
    // Per hour i = 0..N (index 0 unused): net ground load per foot (Btu/(h ft)),
    // heat pump power in cooling, heating and in total (kW), and the heat the
    // units moved for the load of the hour in cooling and heating (kBtu), of
    // the same evaluation as their power.
    std::vector<double> Q, P0, P1, P, H0, H1;
    // Temperatures (F) at index i + 1 after hour i; index 1 holds T0.
    std::vector<double> Tb, Tf, EWT, ExWT, EWTpkmax, EWTpkmin;
    double energy[2] = {0, 0}; // kWh per mode over the run
    RunExtremes extremes;
    // Per mode, what the units did over the hours run, and in the hour that
    // drew the most power (the first such hour); the peak power and the
    // COPs are those duties' own.
    PumpDuty runDuty[2];
    PumpDuty peakDuty[2];
    double hourlyPeakPower[2] = {0, 0}; // kW
    double peakCOP[2] = {0, 0};
    // The units' capacity (kBtu/h) in that hour, at its entering
    // temperature; the first hour's in a mode that drew nothing.
    double peakCapacity[2] = {0, 0};
    double pumpEvaluationEWT = 0;
    // Results of a complete run.
    double loadSum[2] = {0, 0}; // Btu over the run, with the load balance
    double seasonalCOP[2] = {0, 0};

    // Every count, array and value alike.
    bool operator==(const HourlyRunResult&) const = default;
};

// Runs the hours; a run cancelled at a checkpoint returns with cancelled set
// and only the hours before it computed.
HourlyRunResult runHourlySimulation(const HourlyRunInputs& inputs);
// The same run written into result, whose arrays' storage it takes over: a
// caller that runs again and again (a design's Calculate) keeps one result
// and saves fresh memory at each run. The result equals that of the form
// above whatever result held before.
void runHourlySimulation(const HourlyRunInputs& inputs, HourlyRunResult& result);

// The response of the field per hour of lag: kernel[k] = g(ln(3600 (k + 1) / ts)).
std::vector<double> hourlyKernel(std::span<const GPoint> table, double ts, std::size_t hours);

} // namespace cvn::bh
