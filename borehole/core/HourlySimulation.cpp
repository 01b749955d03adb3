#include "borehole/core/HourlySimulation.h"

#include "common/core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace cvn::bh {

std::variant<HourlyPlan, Refusal> planHourlyRun(const HourlyPlanRequest& r) {
    HourlyPlan plan;
    plan.controllingMode = r.totalLength[0] > r.totalLength[1] ? 0 : 1;
    if (r.fixedLengthMode) {
        plan.totalLength = r.numberOfBoreholes * r.fixedBoreLength;
        plan.boreLength = r.fixedBoreLength;
        plan.systemFlow =
            r.systemFlowRate[0] > r.systemFlowRate[1] ? r.systemFlowRate[0] : r.systemFlowRate[1];
    } else {
        const int c = plan.controllingMode;
        plan.totalLength = r.totalLength[c];
        plan.systemFlow = r.systemFlowRate[c];
        plan.boreLength = r.numberOfBoreholes != 0 ? plan.totalLength / r.numberOfBoreholes : 0.0;
    }
    const double hours = roundHalfEven(r.numberOfYears * 8760.0);
    plan.hours = static_cast<long>(hours);
    if (hours < 1) return Refusal{6520, {}};
    // A run without a defined result is refused before any hour is computed.
    if (r.numberOfBoreholes <= 0) return Refusal{12892, {}};
    if (r.fixedLengthMode && r.fixedBoreLength <= 0) return Refusal{12891, {}};
    if (plan.totalLength <= 0 || plan.boreLength <= 0) return Refusal{16161, {}};
    if (r.soilDiffusivity <= 0) return Refusal{16151, {}};
    if (r.soilConductivity <= 0) return Refusal{16162, {}};
    if (plan.systemFlow <= 0) return Refusal{16163, {}};
    if (r.hourlyTableEntries < 8760) return Refusal{6535, {}};
    plan.ts = fieldTimeScale(plan.boreLength, r.soilDiffusivity);
    return plan;
}

std::vector<double> hourlyKernel(std::span<const GPoint> table, double ts, std::size_t hours) {
    std::vector<double> kernel(hours);
    for (std::size_t k = 0; k < hours; ++k)
        kernel[k] = hourlyGValue(table, std::log(3600.0 * static_cast<double>(k + 1) / ts));
    return kernel;
}

namespace {

// The kernel of the last run on this thread, kept for the next run of the same
// field and length (a Calculate runs one field again and again): it depends
// on the table, the time scale and the number of hours alone. Runs of up to
// about 30 years keep theirs.
struct KeptKernel {
    std::vector<GPoint> table;
    double ts = 0;
    std::shared_ptr<const std::vector<double>> kernel;
};

thread_local KeptKernel keptKernel;

std::shared_ptr<const std::vector<double>> kernelOfRun(std::span<const GPoint> table, double ts,
                                                       std::size_t hours) {
    constexpr std::size_t KeptHours = std::size_t(1) << 18;
    KeptKernel& kept = keptKernel;
    if (kept.kernel && kept.kernel->size() == hours && kept.table.size() == table.size() &&
        std::memcmp(&kept.ts, &ts, sizeof ts) == 0 &&
        (table.empty() || std::memcmp(kept.table.data(), table.data(), table.size_bytes()) == 0))
        return kept.kernel;
    auto kernel = std::make_shared<const std::vector<double>>(hourlyKernel(table, ts, hours));
    if (hours <= KeptHours) kept = {{table.begin(), table.end()}, ts, kernel};
    return kernel;
}

} // namespace

namespace {

// The per-hour arrays of a result: the load, power and heat arrays, then the
// temperature arrays.
constexpr std::size_t PowerArrays = 6;
constexpr std::size_t PeakArraysFrom = 10; // EWTpkmax, EWTpkmin
std::array<std::vector<double>*, 12> arraysOf(HourlyRunResult& r) {
    return {&r.Q, &r.P0, &r.P1, &r.P, &r.H0, &r.H1, &r.Tb, &r.Tf, &r.EWT, &r.ExWT, &r.EWTpkmax, &r.EWTpkmin};
}

// Sizes v for count values without copying or clearing what it holds: every
// value is written by the run.
void sizeFor(std::vector<double>& v, std::size_t count) {
    if (v.capacity() < count) v = std::vector<double>(); // no copy of the old values
    v.resize(count);
}

} // namespace

HourlyRunResult runHourlySimulation(const HourlyRunInputs& in) {
    HourlyRunResult r;
    runHourlySimulation(in, r);
    return r;
}

void runHourlySimulation(const HourlyRunInputs& in, HourlyRunResult& result) {
    // Every value but the arrays' storage starts afresh.
    HourlyRunResult r;
    {
        const auto from = arraysOf(result);
        const auto to = arraysOf(r);
        for (std::size_t a = 0; a < from.size(); ++a)
            *to[a] = std::move(*from[a]);
    }
    const long n = in.plan.hours;
    const double L = in.plan.totalLength;
    const double t0 = in.groundTemperature;
    r.hours = n;
    const std::size_t steps = static_cast<std::size_t>(n);
    // Index 0 of each array and the temperatures' last index are no hour's;
    // the run writes the others.
    const auto arrays = arraysOf(r);
    for (std::size_t a = 0; a < arrays.size(); ++a) {
        std::vector<double>& v = *arrays[a];
        sizeFor(v, a < PowerArrays ? steps + 1 : steps + 3);
        v.front() = 0.0;
        if (a >= PowerArrays) v.back() = 0.0;
    }
    r.Tb[1] = r.Tf[1] = r.EWT[1] = r.ExWT[1] = t0;
    for (int k = 0; k <= 3 && k < static_cast<int>(steps + 3); ++k)
        r.EWTpkmax[k] = r.EWTpkmin[k] = t0;
    r.extremes = RunExtremes::startingAt(t0);
    r.pumpEvaluationEWT = t0;

    double factor[2];
    for (int m = 0; m < 2; ++m)
        factor[m] = 1.0 - in.hybridLoadBalance[m] * (1.0 - in.hybridPeakOnly[m]) / 100.0;
    const double twoPiK = 2.0 * SimulationPi * in.soilConductivity;
    const std::shared_ptr<const std::vector<double>> fieldKernel = kernelOfRun(in.gTable, in.plan.ts, steps);
    const std::vector<double>& kernel = *fieldKernel;
    const std::size_t tableRows = in.hourlyLoads.size();
    // Each hour of the table's ground loads per foot, formed once for every
    // year of the run.
    std::vector<std::array<double, 2>> groundLoads(std::min<std::size_t>(tableRows, 8760));
    for (std::size_t h = 0; h < groundLoads.size(); ++h)
        for (int m = 0; m < 2; ++m)
            groundLoads[h][m] = in.hourlyLoads[h][m] * 1000.0 * factor[m] / L;
    const double c = fluidCapacityRate(in.plan.systemFlow, in.fluidDensity, in.specificHeat);

    auto step = [&](std::size_t s, double past) -> std::optional<double> {
        const long i = static_cast<long>(s) + 1;
        if (in.progress) in.progress(i, n);
        if (i % 30 == 0 && in.checkpoint && in.checkpoint(i)) {
            r.cancelled = true;
            return std::nullopt;
        }
        const std::size_t h = static_cast<std::size_t>(i % 8760);
        const double q0 = h < groundLoads.size() ? groundLoads[h][0] : 0.0;
        const double q1 = h < groundLoads.size() ? groundLoads[h][1] : 0.0;
        if (r.pumpEvaluationEWT > 120.0) r.pumpEvaluationEWT = 120.0;
        // Loads per foot of bore (Btu/h per ft); the units carry the field's (kBtu/h).
        PumpPower w;
        if (in.pump) w = in.pump(r.pumpEvaluationEWT, q0 * L / 1000.0, q1 * L / 1000.0);
        const double power[2] = {w.mode[0].power(), w.mode[1].power()}; // kW
        r.P0[s + 1] = power[0];
        r.P1[s + 1] = power[1];
        r.P[s + 1] = power[0] + power[1];
        r.H0[s + 1] = w.mode[0].carried();
        r.H1[s + 1] = w.mode[1].carried();
        r.energy[0] += r.P0[s + 1];
        r.energy[1] += r.P1[s + 1];
        for (int m = 0; m < 2; ++m) {
            r.runDuty[m].add(w.mode[m]);
            if (power[m] > r.peakDuty[m].energy) {
                r.peakDuty[m] = {};
                r.peakDuty[m].add(w.mode[m]);
                r.peakCapacity[m] = w.mode[m].capacity;
            } else if (s == 0) {
                r.peakCapacity[m] = w.mode[m].capacity; // none drawn yet: the first hour's
            }
        }
        // The units' power reaches the ground too, per foot of bore.
        const double gc = -q0 - KbtuhPerKw * power[0] * 1000.0 / L;
        const double gh = q1 - KbtuhPerKw * power[1] * 1000.0 / L;
        const double q = gc + gh;
        r.Q[s + 1] = q;
        const double dq = q - r.Q[s];
        const double x = -dq / twoPiK;
        const double tb = t0 + past + kernel[0] * x;
        const double tf = tb - in.boreholeResistance * q;
        const double ewt = tf + q * L / (2.0 * c);
        const double exwt = 2.0 * tf - ewt;
        r.pumpEvaluationEWT = ewt;
        const std::size_t at = s + 2; // index i + 1
        r.EWT[at] = ewt;
        r.ExWT[at] = exwt;
        r.EWTpkmax[at] = ewt;
        r.EWTpkmin[at] = ewt;
        RunExtremes& e = r.extremes;
        if (ewt >= e.inletAvgMaxMin[0][0]) {
            e.inletAvgMaxMin[0][0] = ewt;
            e.inletAvgMaxMin[0][1] = i;
            e.outletAvgMaxMin[0] = exwt;
        }
        if (ewt <= e.inletAvgMaxMin[1][0]) {
            e.inletAvgMaxMin[1][0] = ewt;
            e.inletAvgMaxMin[1][1] = i;
            e.outletAvgMaxMin[1] = exwt;
        }
        if (r.EWTpkmax[at] >= e.inletPkMaxMin[0][0]) {
            e.inletPkMaxMin[0][0] = r.EWTpkmax[at];
            e.inletPkMaxMin[0][1] = i;
            e.outletPkMaxMin[0] = exwt; // the units' outlet in that hour
        }
        if (r.EWTpkmin[at] <= e.inletPkMaxMin[1][0]) {
            e.inletPkMaxMin[1][0] = r.EWTpkmin[at];
            e.inletPkMaxMin[1][1] = i;
            e.outletPkMaxMin[1] = exwt;
        }
        r.Tf[at] = tf;
        r.Tb[at] = tb;
        return x;
    };
    r.hoursComputed = static_cast<long>(runCausalConvolution(kernel, steps, in.method, step));
    for (int m = 0; m < 2; ++m) {
        r.hourlyPeakPower[m] = r.peakDuty[m].energy; // kWh over one hour: kW
        r.peakCOP[m] = r.peakDuty[m].cop();
    }
    const auto finish = [&] { result = std::move(r); };
    if (r.cancelled) {
        // The hours not computed hold zeros (the peak arrays T0 up to index
        // 3, as from the start).
        const std::size_t done = static_cast<std::size_t>(r.hoursComputed);
        for (std::size_t a = 0; a < arrays.size(); ++a) {
            std::vector<double>& v = *arrays[a];
            const std::size_t first =
                a < PowerArrays ? done + 1 : std::max<std::size_t>(done + 2, a >= PeakArraysFrom ? 4 : 0);
            std::fill(v.begin() + static_cast<std::ptrdiff_t>(std::min(first, v.size())), v.end(), 0.0);
        }
        return finish();
    }

    for (int m = 0; m < 2; ++m) {
        double sum = 0;
        for (long i = 1; i <= n; ++i) {
            const std::size_t h = static_cast<std::size_t>(i % 8760);
            if (h < tableRows) sum += in.hourlyLoads[h][m] * 1000.0 * (1.0 - in.hybridLoadBalance[m] / 100.0);
        }
        r.loadSum[m] = sum;
        r.seasonalCOP[m] = r.runDuty[m].cop();
    }
    finish();
}

} // namespace cvn::bh
