#include "borehole/core/MonthlySimulation.h"

#include "common/core/NumberText.h"
#include "common/core/Units.h"

#include <cmath>
#include <vector>

namespace cvn::bh {

const int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::variant<MonthlyPlan, Refusal> planMonthlyRun(const MonthlyPlanRequest& r) {
    MonthlyPlan plan;
    plan.controllingMode = r.totalLength[0] > r.totalLength[1] ? 0 : 1;
    if (r.fixedLengthMode) {
        plan.totalLength = r.numberOfBoreholes * r.fixedBoreLength;
        if (plan.totalLength == 0) return Refusal{r.fixedBoreLength == 0 ? 12891 : 12892, {}};
        plan.boreLength = r.fixedBoreLength;
        plan.systemFlow =
            r.systemFlowRate[0] > r.systemFlowRate[1] ? r.systemFlowRate[0] : r.systemFlowRate[1];
    } else {
        const int c = plan.controllingMode;
        plan.totalLength = r.totalLength[c];
        plan.boreLength = r.numberOfBoreholes != 0 ? plan.totalLength / r.numberOfBoreholes : 0.0;
        plan.systemFlow = r.systemFlowRate[c];
    }
    const double months = roundHalfEven(r.numberOfYears * 12.0);
    if (months < 1) return Refusal{6520, {}};
    plan.months = static_cast<int>(months);
    // Inputs that leave the run without a defined result.
    if (r.numberOfBoreholes <= 0) return Refusal{12892, {}};
    if (plan.totalLength <= 0 || plan.boreLength <= 0) return Refusal{16161, {}};
    if (r.soilDiffusivity <= 0) return Refusal{16151, {}};
    if (r.soilConductivity <= 0) return Refusal{16162, {}};
    if (r.boreholeDiameter <= 0) return Refusal{16710, {}};
    if (plan.systemFlow <= 0) return Refusal{16163, {}};
    plan.peakHours = (r.hoursAtPeak[0] + r.hoursAtPeak[1]) / 2.0;
    if (r.hoursAtPeak[0] <= 0 || r.hoursAtPeak[1] <= 0 || plan.peakHours >= 744.0) return Refusal{16164, {}};
    plan.timeAxis.assign(static_cast<std::size_t>(2 * plan.months + 1), 0.0);
    for (int k = 1; k <= plan.months; ++k) {
        plan.timeAxis[2 * k - 1] = plan.timeAxis[2 * k - 2] + 2678400.0 - 3600.0 * plan.peakHours;
        plan.timeAxis[2 * k] = plan.timeAxis[2 * k - 1] + 3600.0 * plan.peakHours;
    }
    plan.alpha = r.soilDiffusivity / SquareFeetPerDayPerSquareMetrePerSecond;
    const double hm = units::MetrePerFoot * plan.boreLength;
    plan.ts = hm * hm / (9.0 * plan.alpha);
    plan.rb = r.boreholeDiameter / 24.0 * units::MetrePerFoot;
    return plan;
}

namespace {

// The result of a run of `months` months before its first step: every series
// sized (months, steps and the two start rows), the temperatures at the
// undisturbed ground's.
MonthlyRunResult startedResult(int months, double t0) {
    MonthlyRunResult r;
    const int steps = 2 * months;
    r.months = months;
    r.Qmonth.assign(months + 1, 0.0);
    r.PkC.assign(months + 1, 0.0);
    r.PkH.assign(months + 1, 0.0);
    r.Qpeak.assign(months + 1, 0.0);
    for (auto* v : {&r.dq, &r.E0, &r.E1, &r.P})
        v->assign(steps + 1, 0.0);
    for (auto* v : {&r.Tb, &r.Tf, &r.EWT, &r.ExWT, &r.EWTmax, &r.EWTmin})
        v->assign(steps + 3, 0.0);
    r.Tb[1] = r.Tf[1] = r.EWT[1] = r.ExWT[1] = t0;
    for (int k = 0; k <= 3 && k < steps + 3; ++k)
        r.EWTmax[k] = r.EWTmin[k] = t0;
    r.extremes = RunExtremes::startingAt(t0);
    r.pumpEvaluationEWT = t0;
    return r;
}

// The rise of the bore wall's temperature at the end of step n: every load
// pulse so far (dq[1..n]) through the field's g-function.
double superposedRise(const MonthlyRunInputs& in, const std::vector<double>& dq, int n) {
    const MonthlyPlan& plan = in.plan;
    double S = 0;
    for (int j = 1; j <= n; ++j) {
        const double x = (plan.timeAxis[n] - plan.timeAxis[j - 1]) / plan.ts;
        S += monthlyGValue(in.gTable, std::log(x)) * (-dq[j]) / (2.0 * SimulationPi * in.soilConductivity);
    }
    return S;
}

// The run's peak and seasonal figures of each mode from the duties its
// steps gathered.
void finishDuties(MonthlyRunResult& r) {
    for (int m = 0; m < 2; ++m) {
        r.monthlyPeakPower[m] = r.peakDuty[m].energy; // kWh over one hour: kW
        r.peakCOP[m] = r.peakDuty[m].cop();
        r.seasonalCOP[m] = r.runDuty[m].cop();
    }
}

} // namespace

MonthlyRunResult runMonthlySimulation(const MonthlyRunInputs& in) {
    const MonthlyPlan& plan = in.plan;
    const int steps = 2 * plan.months;
    const double L = plan.totalLength;
    const double t0 = in.groundTemperature;
    const double ks = in.soilConductivity;
    const double pi = SimulationPi;
    MonthlyRunResult r = startedResult(plan.months, t0);
    // The heating power at the last peak minimum: none yet means no heating
    // demand has been found, and every base step replaces the minimum.
    double minimumPower = 0;

    double f[2], fp[2];
    for (int m = 0; m < 2; ++m) {
        f[m] = 1.0 - in.hybridLoadBalance[m] * (1.0 - in.hybridPeakOnly[m]) / 100.0;
        fp[m] = 1.0 - in.hybridLoadBalance[m] / 100.0;
    }
    const double hc = in.hoursAtPeak[0], hh = in.hoursAtPeak[1];
    const double C = fluidCapacityRate(plan.systemFlow, in.fluidDensity, in.specificHeat);
    auto clampEwt = [](double e) { return e > 120.0 ? 120.0 : (e < 15.0 ? 15.0 : e); };
    auto evaluate = [&](double ewt, double qc, double qh) {
        return in.pump ? in.pump(ewt, qc, qh) : PumpPower{};
    };

    double qprev = 0, dTc = 0, dTh = 0, plC = 0, plH = 0;
    for (int n = 1; n <= steps; ++n) {
        if (in.progress) in.progress(n, steps);
        if (n % 2 == 0 && (n / 2) % 60 == 0 && in.checkpoint) in.checkpoint(n / 2);
        const bool base = n % 2 == 1;
        const int k = (n + 1) / 2;
        const int c = (k - 1) % 12;
        if (base) {
            // Loads per foot of bore (Btu/h per ft); the units carry the field's (kBtu/h).
            const double qc = in.totalLoads[c][0] * 1000.0 * f[0] / L / 24.0 / MonthDays[c];
            const double qh = in.totalLoads[c][1] * 1000.0 * f[1] / L / 24.0 / MonthDays[c];
            r.pumpEvaluationEWT = clampEwt(r.pumpEvaluationEWT);
            const PumpPower w = evaluate(r.pumpEvaluationEWT, qc * L / 1000.0, qh * L / 1000.0);
            const double hours = 24.0 * MonthDays[c];
            const double power[2] = {w.mode[0].power(), w.mode[1].power()}; // kW
            r.E0[n] = power[0] * hours;
            r.E1[n] = power[1] * hours;
            for (int m = 0; m < 2; ++m)
                r.runDuty[m].add(w.mode[m], hours);
            r.energyUsed[0] += r.E0[n];
            r.energyUsed[1] += r.E1[n];
            r.P[n] = (power[0] + power[1]) * hours;
            // The units' power reaches the ground too, per foot of bore.
            const double gc = -qc - KbtuhPerKw * power[0] * 1000.0 / L;
            const double gh = qh - KbtuhPerKw * power[1] * 1000.0 / L;
            r.Qmonth[k] = gc + gh;
            r.dq[n] = r.Qmonth[k] - qprev;
        } else {
            const double Qc = in.peakLoads[c][0] * fp[0] / L;
            const double Qh = in.peakLoads[c][1] * fp[1] / L;
            r.pumpEvaluationEWT = clampEwt(r.pumpEvaluationEWT);
            const PumpPower w = evaluate(r.pumpEvaluationEWT, Qc * L / 1000.0, Qh * L / 1000.0);
            plC = Qc;
            plH = Qh;
            // The peak of the run: the peak period whose units drew the most power.
            const double power[2] = {w.mode[0].power(), w.mode[1].power()}; // kW
            for (int m = 0; m < 2; ++m)
                if (power[m] > r.peakDuty[m].energy) {
                    r.peakDuty[m] = {};
                    r.peakDuty[m].add(w.mode[m]);
                    r.peakCapacity[m] = w.mode[m].capacity;
                } else if (k == 1) {
                    r.peakCapacity[m] = w.mode[m].capacity; // none drawn yet: the first peak period's
                }
            r.PkC[k] = -Qc - KbtuhPerKw * power[0] * 1000.0 / L;
            r.PkH[k] = Qh - KbtuhPerKw * power[1] * 1000.0 / L;
            const double wc = hc + hh == 0 ? 4.0 : hc, wh = hc + hh == 0 ? 4.0 : hh;
            r.Qpeak[k] = (r.PkC[k] * wc + r.PkH[k] * wh) / (wc + wh);
            r.dq[n] = r.Qpeak[k] - r.Qmonth[k];
            qprev = r.Qpeak[k];
        }
        const double tb = t0 + superposedRise(in, r.dq, n);
        r.Tb[n + 2] = tb;
        const double q = base ? r.Qmonth[k] : r.Qpeak[k];
        const double tf = tb - in.boreholeResistance * q;
        const double ewt = tf + q * L / (2.0 * C);
        const double exwt = 2.0 * tf - ewt;
        r.Tf[n + 2] = tf;
        r.EWT[n + 2] = ewt;
        r.ExWT[n + 2] = exwt;
        if (base) {
            r.pumpEvaluationEWT = ewt;
        } else {
            const double ln4 = 4.0 * plan.alpha * 3600.0 / (plan.rb * plan.rb);
            dTc = std::log(ln4 * hc) * (-r.PkC[k]) / (4.0 * pi * ks);
            dTh = std::log(ln4 * hh) * (-r.PkH[k]) / (4.0 * pi * ks);
        }
        if (base) {
            // Extremes, with the peak rises and peak loads of the previous peak step.
            const double pkC = k > 1 ? r.PkC[k - 1] : 0.0, pkH = k > 1 ? r.PkH[k - 1] : 0.0;
            const double ewtMax = ewt + dTc, ewtMin = ewt + dTh;
            r.EWTmax[n + 2] = ewtMax;
            r.EWTmin[n + 2] = ewtMin;
            const double exMax = ewtMax - pkC * L / C, exMin = ewtMin - pkH * L / C;
            RunExtremes& e = r.extremes;
            if (ewt >= e.inletAvgMaxMin[0][0]) {
                e.inletAvgMaxMin[0][0] = ewt;
                e.inletAvgMaxMin[0][1] = k + 1;
                e.outletAvgMaxMin[0] = exwt;
            }
            if (ewt <= e.inletAvgMaxMin[1][0]) {
                e.inletAvgMaxMin[1][0] = ewt;
                e.inletAvgMaxMin[1][1] = k + 1;
                e.outletAvgMaxMin[1] = exwt;
            }
            if (ewtMax >= e.inletPkMaxMin[0][0]) {
                e.inletPkMaxMin[0][0] = ewtMax;
                e.inletPkMaxMin[0][1] = k + 1;
                e.outletPkMaxMin[0] = exMax;
            }
            if (minimumPower == 0 || ewtMin <= e.inletPkMaxMin[1][0]) {
                e.inletPkMaxMin[1][0] = ewtMin;
                e.inletPkMaxMin[1][1] = k + 1;
                e.outletPkMaxMin[1] = exMin;
                // Heating demand is found once the units draw power at a minimum.
                minimumPower =
                    in.pump ? in.pump(clampEwt(ewtMin), plC * L / 1000.0, plH * L / 1000.0).mode[1].power()
                            : 0.0;
            }
        }
    }
    finishDuties(r);
    return r;
}

} // namespace cvn::bh
