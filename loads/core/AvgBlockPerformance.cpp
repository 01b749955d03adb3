#include "loads/core/AvgBlockPerformance.h"

#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"

namespace cvn {

namespace {
constexpr double kKbtuhPerKw = units::KbtuhPerKw;
constexpr double kKbtuhPerTon = units::KbtuhPerTon;
// The rated source flow the evaluation's capacity and power are for.
double evaluatedFlowUsed(const AvgBlockUnitResult& r) {
    return r.flowUsed;
}

} // namespace

AvgBlockUnitResult avgBlockUnitPerformance(const pump& model, int mode, double t, double e, double load,
                                           int units, double flowPerTon, bool metric) {
    // No load-side flow: the catalogue evaluation applies no load-flow correction.
    return evaluatePumpUnits(model, mode, {t, e, 0.0, 0.0}, load, units, flowPerTon, metric);
}

double avgBlockPeakLoad(const Zone& zone, int mode) {
    double l = 0;
    for (int block = 0; block < 4; ++block)
        if (zone.gains(block, mode) > l) l = zone.gains(block, mode);
    return l;
}

std::vector<QString> avgBlockSetPumpValues(const pump& model, int units, Zone& zone,
                                           const AvgBlockConditions& c) {
    MiniPump& mp = *zone.pump();
    const int16_t nominal = CInt(model.nominalFlow);
    const double load[2] = {avgBlockPeakLoad(zone, 0), avgBlockPeakLoad(zone, 1)};

    mp.mfgName = model.mfgInfo.mfgName;
    mp.seriesName = model.seriesInfo.seriesName;
    mp.name = model.name;
    mp.pumpType = model.pumpType;
    mp.nominalFlow = nominal;
    mp.number = static_cast<int16_t>(units);
    mp.customPump = 0;

    PumpBeyondNotes notes;
    const QString loopFlow = loadsRule(LoadsInput::LoopFlow).valueText(c.flowRate, c.metric);
    AvgBlockUnitResult evaluated[2];
    for (int mode = 0; mode < 2; ++mode) {
        if (c.returningFromDetails || c.updating || c.selectingPump) {
            mp.elt[mode] = c.temporaryInletTemp[mode];
            mp.elf[mode] = c.samePumpUpdated ? c.temporaryInletFlow[mode] : 0.0;
        } else {
            mp.elt[mode] = model.pumpType != 0 ? c.inletLoadWaterTemp[mode] : c.inletLoadAirTemp[mode];
        }
        if (mp.elf[mode] == 0) mp.elf[mode] = model.nominalFlow;

        const AvgBlockUnitResult r = avgBlockUnitPerformance(model, mode, c.inletTemp[mode], mp.elt[mode],
                                                             load[mode], units, c.flowRate, c.metric);
        notes.note(model.name, mode, r, c.metric, units, loopFlow);
        evaluated[mode] = r;
        mp.capacity[mode] = r.capacity;
        mp.watts[mode] = r.watts;
        if (mp.watts[mode] != 0 && r.firstFlow != 0) {
            mp.efficiency[mode] = mp.capacity[mode] / (mp.watts[mode] * kKbtuhPerKw);
            mp.plf[mode] = mp.capacity[mode] != 0 ? load[mode] / mp.capacity[mode] : 0.0;
        } else {
            mp.efficiency[mode] = 0;
            mp.plf[mode] = 0;
        }
    }

    double r = mp.capacity[1] > 0 ? mp.capacity[0] / mp.capacity[1] : 1.0;
    if (r == 0) r = 1;
    const int g = load[0] / r < load[1] ? 1 : 0;
    const int o = 1 - g;

    if (!(mp.plf[g] > 0) || mp.plf[g] > 1) mp.plf[g] = 1;
    mp.capacity[g] = load[g] / mp.plf[g];
    mp.watts[g] = mp.efficiency[g] > 0 ? mp.capacity[g] / (mp.efficiency[g] * kKbtuhPerKw) : 0.0;

    mp.capacity[o] = o == 0 ? mp.capacity[1] * r : mp.capacity[0] / r;
    mp.watts[o] = mp.efficiency[o] > 0 ? mp.capacity[o] / (mp.efficiency[o] * kKbtuhPerKw) : 0.0;
    mp.plf[o] = mp.capacity[o] != 0 ? load[o] / mp.capacity[o] : 0.0;

    for (int mode = 0; mode < 2; ++mode) {
        mp.flowRate[mode] = load[mode] * c.flowRate / kKbtuhPerTon;
        // The shown source flow carries the whole load: per unit it may lie
        // beyond the flows the evaluation was held to.
        if (units <= 0 || load[mode] <= 0) continue;
        const double used = evaluatedFlowUsed(evaluated[mode]);
        const auto b = sourceFlowBeyond(model, mode, mp.flowRate[mode] / units, used);
        // Below the rated flows at part load the units cycle at their lowest rated flow.
        if (b && !(b->value < b->low && evaluated[mode].unitCapacity * units >= load[mode])) {
            PumpUnitsAtLoad beyond;
            beyond.beyond = {*b};
            notes.note(model.name, mode, beyond, c.metric, units, loopFlow);
        }
    }
    if (load[0] == 0 && load[1] == 0)
        for (int mode = 0; mode < 2; ++mode) {
            mp.efficiency[mode] = 0;
            mp.plf[mode] = 0;
        }
    return notes.texts();
}

pump activePumpCopy(const pump& model) {
    pump p;
    NewDefaultPump(p, model.pumpType);
    p.name = model.name;
    for (int point = 0; point <= 5; ++point) {
        p.ewt[point].temperature = model.ewt[point].temperature;
        for (int f = 0; f <= 2; ++f) {
            p.ewt[point].flowRate[f].flowRate = model.ewt[point].flowRate[f].flowRate;
            for (int mode = 0; mode < 2; ++mode) {
                p.ewt[point].flowRate[f].HeatMode[mode].capacity =
                    model.ewt[point].flowRate[f].HeatMode[mode].capacity;
                p.ewt[point].flowRate[f].HeatMode[mode].watts =
                    model.ewt[point].flowRate[f].HeatMode[mode].watts;
            }
        }
    }
    const coefficients& from = model.coefficients;
    coefficients& to = p.coefficients;
    for (int mode = 0; mode < 2; ++mode) {
        for (int i = 0; i <= 2; ++i) {
            to.capacity[i][mode] = from.capacity[i][mode];
            to.watts[i][mode] = from.watts[i][mode];
        }
        for (int i = 0; i <= 3; ++i) {
            to.capacityCorrection[i][mode] = from.capacityCorrection[i][mode];
            to.wattsCorrection[i][mode] = from.wattsCorrection[i][mode];
            to.capacityFlowCorrection[i][mode] = from.capacityFlowCorrection[i][mode];
            to.wattsFlowCorrection[i][mode] = from.wattsFlowCorrection[i][mode];
        }
        for (int point = 0; point <= 4; ++point) {
            p.eat[point].temperature[mode] = model.eat[point].temperature[mode];
            p.eat[point].capacityCorrection[mode] = model.eat[point].capacityCorrection[mode];
            p.eat[point].wattsCorrection[mode] = model.eat[point].wattsCorrection[mode];
            p.elf[point].percent[mode] = model.elf[point].percent[mode];
            p.elf[point].capacityCorrection[mode] = model.elf[point].capacityCorrection[mode];
            p.elf[point].wattsCorrection[mode] = model.elf[point].wattsCorrection[mode];
        }
    }
    return p;
}

void avgBlockGetWatts(const pump& copy, MiniPump& result, Zone& zone, double t, double coolingLoad,
                      double heatingLoad, double flowPerTon, PumpBeyondNotes* notes) {
    MiniPump& zp = *zone.pump();
    const double load[2] = {coolingLoad, heatingLoad};
    const int units = zp.number;
    for (int mode = 0; mode < 2; ++mode) {
        if (zp.elf[mode] == 0) zp.elf[mode] = copy.nominalFlow;
        const AvgBlockUnitResult r = avgBlockUnitPerformance(copy, mode, t, zp.elt[mode], load[mode], units,
                                                             flowPerTon, notes && notes->metric);
        if (notes)
            notes->note(copy.name, mode, r, notes->metric, units,
                        loadsRule(LoadsInput::LoopFlow).valueText(flowPerTon, notes->metric));
        result.capacity[mode] = r.capacity;
        result.watts[mode] = r.watts;
        if (r.firstFlow == 0) {
            result.efficiency[mode] = 0;
            result.flowRate[mode] = 0;
            result.plf[mode] = 0;
        } else {
            result.efficiency[mode] = r.watts != 0 ? r.capacity / (r.watts * kKbtuhPerKw) : 0.0;
            result.flowRate[mode] = units * r.unitFlow;
            result.plf[mode] = zp.plf[mode];
        }
    }
    for (int mode = 0; mode < 2; ++mode)
        if (result.efficiency[mode] != 0)
            result.watts[mode] = load[mode] / result.efficiency[mode] / kKbtuhPerKw;
}

} // namespace cvn
