#include "loads/core/AvgBlockPerformance.h"

#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneManagePumps.h"

namespace cvn {

namespace {
constexpr double kKbtuhPerKw = units::KbtuhPerKw;
} // namespace

AvgBlockUnitResult avgBlockUnitPerformance(const pump& model, int mode, double t, double e, double load,
                                           int units, double flowPerTon, bool metric) {
    // No load-side flow: the catalogue evaluation applies no load-flow correction.
    return evaluatePumpUnits(model, mode, {t, e, 0.0, 0.0}, load, units, flowPerTon, metric);
}

AvgBlockUnitResult avgBlockUnitPerformance(const RatedPump& model, int mode, double t, double e, double load,
                                           int units, double flowPerTon, bool metric) {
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
    // The Zone Manager's evaluation of the same units, at this window's conditions.
    LoadsWindowData d;
    PumpEvaluationFlags f;
    for (int mode = 0; mode < 2; ++mode) {
        d.inletTemp[mode] = c.inletTemp[mode];
        d.inletLoadAirTemp[mode] = c.inletLoadAirTemp[mode];
        d.inletLoadWaterTemp[mode] = c.inletLoadWaterTemp[mode];
        d.temporaryInletTemp[mode] = c.temporaryInletTemp[mode];
        f.temporaryInletFlow[mode] = c.temporaryInletFlow[mode];
    }
    d.flowRate = c.flowRate;
    f.selectingPump = c.selectingPump;
    f.updating = c.updating;
    f.returningFromDetails = c.returningFromDetails;
    f.samePumpUpdated = c.samePumpUpdated;
    return avgBlockSetPumpValues(model, units, zone, d, f, c.metric);
}

std::vector<QString> avgBlockSetPumpValues(const pump& model, int units, Zone& zone, const LoadsWindowData& d,
                                           const PumpEvaluationFlags& f, bool metric) {
    return SetPumpValues(model, units, zone, d, f, metric);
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

namespace {
// Each mode's evaluation of the zone's units at one step, and the flows and
// part-load factors the loads window shows with it.
struct UnitsAtStep {
    PumpUnitsAtLoad mode[2];
};
UnitsAtStep unitsAtStep(const RatedPump& rated, Zone& zone, double t, double coolingLoad, double heatingLoad,
                        double flowPerTon, PumpBeyondNotes* notes) {
    const pump& copy = rated.data();
    MiniPump& zp = *zone.pump();
    const double load[2] = {coolingLoad, heatingLoad};
    const int units = zp.number;
    UnitsAtStep out;
    for (int mode = 0; mode < 2; ++mode) {
        if (zp.elf[mode] == 0) zp.elf[mode] = copy.nominalFlow;
        const AvgBlockUnitResult r = avgBlockUnitPerformance(rated, mode, t, zp.elt[mode], load[mode], units,
                                                             flowPerTon, notes && notes->metric);
        // Nothing beyond the ratings and no refusal: nothing to note, and no
        // loop flow text to word for it (this runs at every step of a run).
        // The loop flow is worded only for a notice not told yet: what was
        // told is told once, and a refusal's text does not name it.
        if (notes && (r.refusal || !r.beyond.empty()))
            notes->note(copy.name, mode, r, notes->metric, units,
                        notes->tellsNew(mode, r.beyond)
                            ? loadsRule(LoadsInput::LoopFlow).valueText(flowPerTon, notes->metric)
                            : QString());
        out.mode[mode] = r;
    }
    return out;
}
} // namespace

PumpSteps avgBlockUnitsAtStep(const RatedPump& copy, Zone& zone, double t, double coolingLoad,
                              double heatingLoad, double flowPerTon, PumpBeyondNotes* notes) {
    const UnitsAtStep u = unitsAtStep(copy, zone, t, coolingLoad, heatingLoad, flowPerTon, notes);
    return {{u.mode[0].step(), u.mode[1].step()}};
}

void avgBlockGetWatts(const pump& copy, MiniPump& result, Zone& zone, double t, double coolingLoad,
                      double heatingLoad, double flowPerTon, PumpBeyondNotes* notes) {
    avgBlockGetWatts(RatedPump(copy), result, zone, t, coolingLoad, heatingLoad, flowPerTon, notes);
}

void avgBlockGetWatts(const RatedPump& rated, MiniPump& result, Zone& zone, double t, double coolingLoad,
                      double heatingLoad, double flowPerTon, PumpBeyondNotes* notes) {
    const UnitsAtStep u = unitsAtStep(rated, zone, t, coolingLoad, heatingLoad, flowPerTon, notes);
    const MiniPump& zp = *zone.pump();
    for (int mode = 0; mode < 2; ++mode) {
        const PumpUnitsAtLoad& r = u.mode[mode];
        const PumpStep step = r.step();
        result.capacity[mode] = r.capacity;
        // The units' own power for the load they carry: never more than
        // their full power, whatever the load beyond them.
        result.watts[mode] = step.power();
        if (r.firstFlow == 0) {
            result.efficiency[mode] = 0;
            result.flowRate[mode] = 0;
            result.plf[mode] = 0;
        } else {
            result.efficiency[mode] = r.watts != 0 ? r.capacity / (r.watts * kKbtuhPerKw) : 0.0;
            result.flowRate[mode] = zp.number * r.unitFlow;
            result.plf[mode] = zp.plf[mode];
        }
    }
}

} // namespace cvn
