/*
 * Works out per mode what a pump's rating rows cover, and holds its evaluations to that. An
 * envelope is built from the rows and correction points; conditions outside it are moved to the
 * nearest rated value, the fitted curves are evaluated there, and a result beyond the envelope's
 * bounds is turned into a refusal text with zero performance. Evaluating several units builds on
 * this with a pass at the first rated flow, then usually one at the flow the loop gives. The notes
 * collector turns the recorded departures into sentences without repeating them. The units bound
 * at the end judges capacities and powers supplied by a caller.
 */
#include "heatpumps/core/PumpEnvelope.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "heatpumps/core/PumpMessageParts.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace cvn {

namespace {

using pumpparts::modeText;
using pumpparts::TextModeCooling;
using pumpparts::TextModeHeating;
constexpr int TextBeyond = 19500; // Heat pump "%1", %2: the %3 of %4 is outside its rated %5 to %6 ...
constexpr int TextFlowBeyond =
    19501; // ... a loop flow of %4 over a unit count of %3 gives a source flow per unit ...
constexpr int TextQuantityFirst = 19502; // 19502..19505: the four quantities, in PumpQuantity's order
constexpr int TextUnsound = 19506;       // Heat pump "%1", %2: its fitted curves give a %3 of %4 at ...
constexpr int TextResultFirst = 19507;   // 19507..19509: capacity, power, COP
constexpr int TextUnrated = 19743;      // Heat pump "%1" has no %2 ratings: no %2 capacity is credited to it.
constexpr int TextBesideTheOne = 20613; // Heat pump "%1", %2: the %3 of %4 is not the %5 it is rated at ...
constexpr int TextFlowBesideTheOne =
    20614; // ... gives a source flow per unit of %5, not the %6 it is rated at ...

// The first value sets both ends, so the default zeros never count as rated: 50 then 70 gives 50
// to 70, not 0 to 70.
void widen(RatedRange& r, double x) {
    if (!r.rated) {
        r = {true, x, x};
        return;
    }
    r.low = std::min(r.low, x);
    r.high = std::max(r.high, x);
}

// The largest factors of a set of correction points: capacity, power and
// their ratio. 1 when the points leave a factor unset.
struct CorrectionBounds {
    double capacity = 1, power = 1, ratio = 1;
    bool any = false;
    void take(double capacityFactor, double powerFactor) {
        // The first point drops the neutral 1s, so that factors below 1 can lower a bound: points
        // of 0.9 and 0.95 give 0.95 rather than 1.
        if (!any) {
            capacity = power = ratio = 0;
            any = true;
        }
        capacity = std::max(capacity, capacityFactor);
        power = std::max(power, powerFactor);
        // Taken point by point, because the best ratio need not come from the largest factors:
        // (1.1, 1.0) and (0.9, 0.75) give 1.2, while the largest capacity factor over the largest
        // power factor gives only 1.1.
        if (powerFactor > 0) ratio = std::max(ratio, capacityFactor / powerFactor);
    }
};

// x is in the stored unit (°F, gpm or percent) and is converted only here, for display. Load flow
// is a percentage, so it reads the same in both unit systems.
QString quantityValue(PumpQuantity q, double x, bool metric) {
    switch (q) {
    case PumpQuantity::SourceTemperature:
    case PumpQuantity::LoadTemperature:
        return QString::number(UnitConversion::temperature().toDisplay(x, metric), 'f', 1) +
               QString::fromUtf8(metric ? " °C" : " °F");
    case PumpQuantity::SourceFlow:
        return QString::number(shown::flow().toDisplay(x, metric), 'f', 1) +
               QString::fromUtf8(metric ? " L/min" : " gpm");
    case PumpQuantity::LoadFlow:
        return QString::number(x, 'f', 0) + QStringLiteral(" %");
    }
    return {};
}

QString pumpUnsoundness(const pump& p, int mode, const PumpCondition& c, const QString& what,
                        const QString& valueText, const QString& mostText, bool metric) {
    // One arg call with all the texts fills the places in a single pass, so a pump name that
    // happens to contain "%2" is left as it is.
    return GetResourceText(TextUnsound)
        .arg(p.name, modeText(mode), what, valueText,
             quantityValue(PumpQuantity::SourceTemperature, c.sourceTemperature, metric), mostText);
}

QString capacityText(double kbtuh, bool metric) {
    return metric ? QString::number(kbtuh * units::KwPerKbtuh, 'f', 1) + QStringLiteral(" kW")
                  : QString::number(kbtuh, 'f', 1) + QStringLiteral(" kBtu/h");
}

QString powerText(double kw) {
    return QString::number(kw, 'f', 2) + QStringLiteral(" kW");
}

} // namespace

PumpEnvelope pumpEnvelope(const pump& p) {
    PumpEnvelope e;
    for (int mode = 0; mode < 2; ++mode) {
        PumpModeEnvelope& m = e.mode[mode];
        // Cooling rows are rating points 3 to 5 and heating rows 0 to 2; the same split is used
        // wherever rows are read by mode.
        const int first = mode == 0 ? 3 : 0;
        double mostCapacity = 0, mostPower = 0, mostCOP = 0;
        for (int pt = first; pt < first + 3; ++pt)
            for (int k = 0; k < 2; ++k) {
                const flowRate& f = p.ewt[pt].flowRate[k];
                const HeatMode& h = f.HeatMode[mode];
                // Written as a negated "above 0" so that a NaN capacity or power is skipped along
                // with zero and negative ones.
                if (!(h.capacity > 0 && h.watts > 0)) continue;
                m.hasRatings = true;
                widen(m.sourceTemperature, p.ewt[pt].temperature);
                // A row's flow is its own, or the model's rated flow of the
                // first cooling point (an editor's pump holds them there alone).
                if (const double flow = f.flowRate > 0 ? f.flowRate : p.ewt[3].flowRate[k].flowRate; flow > 0)
                    widen(m.sourceFlow, flow);
                // The three maxima are kept apart since they may come from different rows: the row
                // with the most capacity is often not the one with the best COP.
                mostCapacity = std::max(mostCapacity, h.capacity);
                mostPower = std::max(mostPower, h.watts);
                mostCOP = std::max(mostCOP, PumpTestCOP(h.capacity, h.watts));
            }
        // The bounds stay 0 and the load ranges unrated, so correction points alone never give a
        // mode an envelope.
        if (!m.hasRatings) {
            m.sourceTemperature = m.sourceFlow = RatedRange{};
            continue;
        }
        CorrectionBounds temperature, flow;
        for (int k = 0; k <= 4; ++k) {
            const eat& t = p.eat[k];
            // A temperature of 0 is read as an empty slot; counted as a point it would stretch the
            // range to 0 and bring in its factors.
            if (t.temperature[mode] != 0) {
                widen(m.loadTemperature, t.temperature[mode]);
                temperature.take(t.capacityCorrection[mode], t.wattsCorrection[mode]);
            }
            const elf& l = p.elf[k];
            // Without a nominal flow a percentage has no base, so the range stays unrated and the
            // flow factors stay 1.
            if (p.nominalFlow != 0 && l.percent[mode] > 0) {
                widen(m.loadFlowPercent, l.percent[mode]);
                flow.take(l.capacityCorrection[mode], l.wattsCorrection[mode]);
            }
        }
        const double allow = 1 + kFitAllowance;
        // With a largest row of 36 kBtu/h, a temperature factor of 1.1, a flow factor of 1.05 and
        // the 5 % allowance, the bound is 36 x 1.1 x 1.05 x 1.05 = 43.7 kBtu/h.
        m.mostCapacity = mostCapacity * temperature.capacity * flow.capacity * allow;
        m.mostPower = mostPower * temperature.power * flow.power * allow;
        m.mostCOP = mostCOP * temperature.ratio * flow.ratio * allow;
    }
    return e;
}

// Searches cooling before heating, and within a mode the curves in table order from the low end of
// their range, stopping at the first bad sample. The fault holds a pointer into p's own
// coefficients, so it is valid only while p lives and its tables are not resized.
std::optional<PumpCurveFault> pumpCurveFault(const pump& p) {
    const PumpEnvelope e = pumpEnvelope(p);
    const coefficients& c = p.coefficients;
    // 40 steps make 41 samples with both ends included: a range of 50 to 90 °F is tried at each
    // whole degree.
    constexpr int kSamples = 40;
    for (int mode = 0; mode < 2; ++mode) {
        const PumpModeEnvelope& m = e.mode[mode];
        if (!m.hasRatings) continue;
        const double middleSource = (m.sourceTemperature.low + m.sourceTemperature.high) / 2;
        struct Curve {
            // The address also tells the curves apart: the comparisons further down use it to
            // decide whether x is a source temperature, a load temperature or a flow percentage.
            const VbArray<VbArray<double>>* table;
            // The number of coefficients: 3 for a quadratic in source temperature, 4 for a cubic
            // correction.
            int terms;
            RatedRange range;
            bool power;
        };
        const Curve curves[] = {
            {&c.capacity, 3, m.sourceTemperature, false},
            {&c.watts, 3, m.sourceTemperature, true},
            {&c.capacityCorrection, 4, m.loadTemperature, false},
            {&c.wattsCorrection, 4, m.loadTemperature, true},
            {&c.capacityFlowCorrection, 4, p.nominalFlow != 0 ? m.loadFlowPercent : RatedRange{}, false},
            {&c.wattsFlowCorrection, 4, p.nominalFlow != 0 ? m.loadFlowPercent : RatedRange{}, true},
        };
        for (const Curve& curve : curves) {
            // A curve with no rated range has nowhere to be sampled; this also drops the flow
            // corrections of a pump without a nominal flow.
            if (!curve.range.rated) continue;
            for (int k = 0; k <= kSamples; ++k) {
                const double x = curve.range.low + (curve.range.high - curve.range.low) * k / kSamples;
                double sum = 0, worst = 0;
                int worstTerm = 0;
                for (int i = 0; i < curve.terms; ++i) {
                    const double term = (*curve.table)[i][mode] * std::pow(x, i);
                    sum += term;
                    // The constant term starts the comparison whatever its sign. For 12 - 0.5x +
                    // 0.002x² at x = 40 the terms are 12, -20 and 3.2: the sum is -4.8 and the
                    // linear coefficient is blamed.
                    if (i == 0 || term < worst) {
                        worst = term;
                        worstTerm = i;
                    }
                }
                // A sum of exactly 0 passes. The finite test is needed to catch +infinity, which
                // would pass the comparison.
                if (std::isfinite(sum) && sum >= 0) continue;
                // What the pump then gives: the curve at x, the others at the middle of their ranges.
                const double source =
                    curve.table == &c.capacity || curve.table == &c.watts ? x : middleSource;
                const PumpPerformance r = EvaluatePumpPerformance(
                    p, mode, source,
                    curve.table == &c.capacityCorrection || curve.table == &c.wattsCorrection
                        ? x
                        : (m.loadTemperature.low + m.loadTemperature.high) / 2,
                    curve.table == &c.capacityFlowCorrection || curve.table == &c.wattsFlowCorrection
                        ? x * p.nominalFlow / 100
                        : 0.0,
                    p.ewt[3].flowRate[0].flowRate);
                // The value reported is the whole pump's result at the first rated flow, not the
                // sampled polynomial's own value, which for a correction curve is only a factor.
                return PumpCurveFault{mode, &(*curve.table)[worstTerm][mode], curve.power,
                                      curve.power ? r.powerAtFirstFlow : r.capacityAtFirstFlow, source};
            }
        }
    }
    return std::nullopt;
}

namespace {
// The evaluations below on the envelope of p their caller worked out once.
PumpAtRatings evaluateAtRatings(const pump& p, const PumpModeEnvelope& m, int mode, const PumpCondition& c,
                                bool metric) {
    PumpAtRatings out;
    // A mode without ratings has nothing its curves could be held to: it
    // gives nothing, whatever its curves would.
    if (!m.hasRatings) {
        out.refusal = GetResourceText(TextUnrated).arg(p.name, modeText(mode));
        // The rated flows are given even with a refusal, because unitsAtLoad takes its first flow
        // from here before it looks at the refusal.
        out.performance.firstFlow = p.ewt[3].flowRate[0].flowRate;
        out.performance.secondFlow = p.ewt[3].flowRate[1].flowRate;
        return out;
    }
    // Returns the value to evaluate with and, as a side effect, records a departure: 35 °F against
    // 50 to 90 yields 50 and one entry in beyond. The order of the calls below is therefore the
    // order of the entries.
    const auto nearest = [&](PumpQuantity q, const RatedRange& range, double x) {
        if (range.holds(x)) return x;
        const double used = range.nearest(x);
        out.beyond.push_back({q, x, range.low, range.high, used});
        return used;
    };
    const double source = nearest(PumpQuantity::SourceTemperature, m.sourceTemperature, c.sourceTemperature);
    const double load = nearest(PumpQuantity::LoadTemperature, m.loadTemperature, c.loadTemperature);
    // The flow is compared as a percentage and turned back afterwards. With a nominal flow of 1200
    // and ratings from 80 to 120 %, a flow of 600 is 50 %, is held to 80 % and becomes 960. A flow
    // of 0 skips this, as it asks for no correction.
    double loadFlow = c.loadFlow;
    if (p.nominalFlow != 0 && loadFlow != 0)
        loadFlow = nearest(PumpQuantity::LoadFlow, m.loadFlowPercent, 100.0 * loadFlow / p.nominalFlow) *
                   p.nominalFlow / 100.0;
    const double firstFlow = p.ewt[3].flowRate[0].flowRate;
    // A flow of 0 asks for the first rated flow and is never listed as a departure.
    const double sourceFlow =
        c.sourceFlow != 0 ? nearest(PumpQuantity::SourceFlow, m.sourceFlow, c.sourceFlow) : firstFlow;
    PumpPerformance r = EvaluatePumpPerformance(p, mode, source, load, loadFlow, sourceFlow);

    // The condition after it was moved into the ratings, so a refusal names the temperature the
    // curves were really evaluated at.
    const PumpCondition used{source, load, loadFlow, sourceFlow};
    // result is 0 for capacity, 1 for power and 2 for COP, the order of the texts from
    // TextResultFirst. The performance is zeroed except for the rated flows, and the departures
    // already recorded are kept.
    const auto refuse = [&](int result, const QString& valueText, const QString& mostText) {
        out.refusal = pumpUnsoundness(p, mode, used, GetResourceText(TextResultFirst + result), valueText,
                                      mostText, metric);
        out.performance = PumpPerformance{};
        out.performance.firstFlow = r.firstFlow;
        out.performance.secondFlow = r.secondFlow;
    };
    // Both the first-flow and the used-flow figures are tested, since unitsAtLoad may go on to use
    // either. NaN needs the finite test, as it fails both comparisons.
    for (const double capacity : {r.capacityAtFirstFlow, r.capacity})
        if (!std::isfinite(capacity) || capacity < 0 || capacity > m.mostCapacity) {
            refuse(0, capacityText(capacity, metric), capacityText(m.mostCapacity, metric));
            return out;
        }
    for (const double power : {r.powerAtFirstFlow, r.power})
        if (!std::isfinite(power) || power < 0 || power > m.mostPower) {
            refuse(1, powerText(power), powerText(m.mostPower));
            return out;
        }
    for (const auto& [capacity, power] :
         {std::pair{r.capacityAtFirstFlow, r.powerAtFirstFlow}, std::pair{r.capacity, r.power}}) {
        // A power of 0 passes the check above, so capacity obtained from no power is refused here,
        // before a COP is formed from it.
        if (capacity > 0 && power == 0) {
            refuse(1, powerText(power), powerText(m.mostPower));
            return out;
        }
        const double cop = PumpTestCOP(capacity, power);
        // Catches pairs whose parts are each within bounds: 40 kBtu/h from 1 kW is a COP of about
        // 11.7.
        if (cop > m.mostCOP) {
            refuse(2, QString::number(cop, 'f', 1), QString::number(m.mostCOP, 'f', 1));
            return out;
        }
    }
    out.performance = r;
    return out;
}

// Only reports; the flow is not changed. The caller supplies used because an overloaded unit is
// rated at the first flow, which need not be the nearest one.
std::optional<PumpBeyond> flowBeyond(const PumpModeEnvelope& m, double flowPerUnit, double used) {
    const RatedRange r = m.sourceFlow;
    if (r.holds(flowPerUnit)) return std::nullopt;
    return PumpBeyond{PumpQuantity::SourceFlow, flowPerUnit, r.low, r.high, used};
}

// envelope(): the mode's envelope, asked for only when the flow is held to it.
template <class Envelope>
double flowUsed(const pump& p, const Envelope& envelope, double flowPerUnit, double load, int units,
                double unitCapacity) {
    const double firstFlow = p.ewt[3].flowRate[0].flowRate;
    if (firstFlow == 0) return flowPerUnit;
    // The overload test comes before envelope() is called, so an overloaded pump costs no
    // envelope. A load of 72 on two units of 30 is a ratio of 1.2 and already counts as
    // overloaded. The tests for above 0 guard the division.
    if (units > 0 && unitCapacity > 0 && load / (units * unitCapacity) >= kOverloadRatio) return firstFlow;
    return envelope().sourceFlow.nearest(flowPerUnit);
}
} // namespace

// The envelope is worked out afresh at each call. metric affects only the wording of a refusal.
PumpAtRatings evaluatePumpAtRatings(const pump& p, int mode, const PumpCondition& c, bool metric) {
    return evaluateAtRatings(p, pumpEnvelope(p).mode[mode], mode, c, metric);
}

std::optional<PumpBeyond> sourceFlowBeyond(const pump& p, int mode, double flowPerUnit, double used) {
    return flowBeyond(pumpEnvelope(p).mode[mode], flowPerUnit, used);
}

double pumpFlowUsed(const pump& p, int mode, double flowPerUnit, double load, int units,
                    double unitCapacity) {
    return flowUsed(
        p, [&] { return pumpEnvelope(p).mode[mode]; }, flowPerUnit, load, units, unitCapacity);
}

namespace {
// evaluatePumpUnits on the envelope of p (it is a function of the pump alone).
PumpUnitsAtLoad unitsAtLoad(const pump& p, const PumpModeEnvelope& envelope, int mode, const PumpCondition& c,
                            double load, int units, double flowPerTon, bool metric) {
    PumpUnitsAtLoad out;
    out.load = load;
    PumpCondition at = c;
    at.sourceFlow = 0; // the first rated flow
    // The capacity at the first rated flow has to be known first: it decides whether the units are
    // overloaded, and so how the loop's flow per unit is worked out.
    const PumpAtRatings first = evaluateAtRatings(p, envelope, mode, at, metric);
    out.beyond = first.beyond;
    out.firstFlow = first.performance.firstFlow;
    // Capacity, power and the flow used stay 0 on this path, while the departures and the first
    // flow are already filled in.
    if (first.refusal) {
        // A mode without ratings and without a load to carry is nothing to tell.
        if (load > 0 || envelope.hasRatings) out.refusal = first.refusal;
        return out;
    }
    const double cu = first.performance.capacityAtFirstFlow;
    out.unitCapacity = cu;
    PumpPerformance unit = first.performance;
    if (units > 0 && cu > 0) {
        if (load / (units * cu) < kOverloadRatio) {
            // Flow follows the unit's share of the load: 48 kBtu/h on two units at 3 gpm per ton
            // is 24 kBtu/h, or 2 tons, each, hence 6 gpm.
            out.unitFlow = flowPerTon * (load / units) / units::KbtuhPerTon;
            if (out.firstFlow != 0) {
                at.sourceFlow = out.unitFlow;
                const PumpAtRatings flowing = evaluateAtRatings(p, envelope, mode, at, metric);
                // Below the rated flows only because the units share less
                // than their capacity, they run at their lowest rated flow
                // (and cycle): part load, not a condition beyond the ratings.
                const bool partLoad = load < units * cu;
                // Only source flow entries are added, because the first pass already listed the
                // temperatures and the load flow. If the lowest rated flow is 5 gpm, a flow of 4
                // goes untold at a load ratio of 0.8 but is told at 1.1; a flow above the highest
                // is told in both cases.
                for (const PumpBeyond& b : flowing.beyond)
                    if (b.quantity == PumpQuantity::SourceFlow && !(partLoad && b.value < b.low))
                        out.beyond.push_back(b);
                if (flowing.refusal) {
                    out.refusal = flowing.refusal;
                    return out;
                }
                unit = flowing.performance;
            }
        } else {
            // Capacity and power at the first rated flow, whatever the loop gives.
            out.unitFlow = flowPerTon * cu / units::KbtuhPerTon;
            // A flow below the ratings is told here too, since overloaded units are not at part
            // load. The flow named as used is the first rated one.
            if (const auto b = flowBeyond(envelope, out.unitFlow, out.firstFlow)) out.beyond.push_back(*b);
        }
    }
    out.flowUsed = flowUsed(
        p, [&]() -> const PumpModeEnvelope& { return envelope; }, out.unitFlow, load, units, cu);
    // Must match the conditions of the second pass above, so that the figures at the loop's flow
    // are read only when that pass was made. The totals are what the units can give, not cut to
    // the load: two units of 30 kBtu/h under a load of 48 still report about 60.
    if (units > 0 && cu > 0 && load / (units * cu) < kOverloadRatio && out.firstFlow != 0) {
        out.capacity = units * unit.capacity;
        out.watts = units * unit.power;
    } else {
        out.capacity = units * unit.capacityAtFirstFlow;
        out.watts = units * unit.powerAtFirstFlow;
    }
    return out;
}
} // namespace

PumpUnitsAtLoad evaluatePumpUnits(const pump& p, int mode, const PumpCondition& c, double load, int units,
                                  double flowPerTon, bool metric) {
    return unitsAtLoad(p, pumpEnvelope(p).mode[mode], mode, c, load, units, flowPerTon, metric);
}

PumpUnitsAtLoad evaluatePumpUnits(const RatedPump& p, int mode, const PumpCondition& c, double load,
                                  int units, double flowPerTon, bool metric) {
    return unitsAtLoad(p.data(), p.envelope().mode[mode], mode, c, load, units, flowPerTon, metric);
}

QString pumpBeyondNotice(const QString& pumpName, int mode, const PumpBeyond& b, bool metric, int units,
                         const QString& loopFlow) {
    const QString value = quantityValue(b.quantity, b.value, metric);
    // Low and high are compared below as shown text, so a range that rounds to one figure, such as
    // 50.01 to 50.04 °F, is worded as a single rated value.
    const QString low = quantityValue(b.quantity, b.low, metric);
    const QString high = quantityValue(b.quantity, b.high, metric);
    const QString used = quantityValue(b.quantity, b.used, metric);
    const bool flow = b.quantity == PumpQuantity::SourceFlow && units > 0 && !loopFlow.isEmpty();
    // The text number is the first one plus the enum value, so the order of PumpQuantity and of
    // the four texts must stay the same.
    const QString quantity = GetResourceText(TextQuantityFirst + static_cast<int>(b.quantity));
    // Rated at one value only (one rating row in the mode): no range to be outside of.
    if (low == high) {
        if (flow)
            return GetResourceText(TextFlowBesideTheOne)
                .arg(pumpName, modeText(mode), QString::number(units), loopFlow, value, low);
        return GetResourceText(TextBesideTheOne).arg(pumpName, modeText(mode), quantity, value, low);
    }
    if (flow)
        return GetResourceText(TextFlowBeyond)
            .arg(pumpName, modeText(mode), QString::number(units), loopFlow, value, low, high, used);
    return GetResourceText(TextBeyond).arg(pumpName, modeText(mode), quantity, value, low, high, used);
}

void PumpBeyondNotes::note(const QString& pumpName, int mode, const PumpAtRatings& r, bool metric, int units,
                           const QString& loopFlow) {
    // Refusals are told apart by their full text, so two with different values both appear,
    // whereas a departure is told once per mode and quantity with the values it first had.
    if (r.refusal) add(*r.refusal);
    for (const PumpBeyond& b : r.beyond) {
        // Four quantities per mode keep the keys distinct: load flow in heating is 1 x 4 + 3 = 7.
        // The pump is not part of the key, so a collector should serve one pump only. A fifth
        // quantity would need a larger factor here and in tellsNew.
        const int key = mode * 4 + static_cast<int>(b.quantity);
        if (std::find(m_seen.begin(), m_seen.end(), key) != m_seen.end()) continue;
        m_seen.push_back(key);
        m_texts.push_back(pumpBeyondNotice(pumpName, mode, b, metric, units, loopFlow));
    }
}

void PumpBeyondNotes::note(const QString& pumpName, int mode, const PumpUnitsAtLoad& r, bool metric,
                           int units, const QString& loopFlow) {
    // The other overload reads only the departures and the refusal, so the performance can stay at
    // its defaults.
    PumpAtRatings a;
    a.beyond = r.beyond;
    a.refusal = r.refusal;
    note(pumpName, mode, a, metric, units, loopFlow);
}

// Looks without recording, and with the same key as note. Refusals are not considered, so a caller
// has to pass those on regardless of the answer.
bool PumpBeyondNotes::tellsNew(int mode, const std::vector<PumpBeyond>& beyond) const {
    for (const PumpBeyond& b : beyond)
        if (std::find(m_seen.begin(), m_seen.end(), mode * 4 + static_cast<int>(b.quantity)) == m_seen.end())
            return true;
    return false;
}

void PumpBeyondNotes::add(const QString& text) {
    if (std::find(m_texts.begin(), m_texts.end(), text) == m_texts.end()) m_texts.push_back(text);
}

QString PumpBeyondNotes::joined() const {
    return pumpNotesText(m_texts);
}

QString pumpNotesText(const std::vector<QString>& notes) {
    QString s;
    for (const QString& t : notes) {
        if (!s.isEmpty()) s += u'\n';
        s += t;
    }
    return s;
}

// The mark replaces the sign, thousands commas and decimals together: "-5.0 of 1,234 for NV-060"
// becomes "# of # for NV-060". The digits of the name are kept because they follow a hyphen or
// another digit.
QString pumpNoticeCause(const QString& line) {
    // A number not part of a word or a name: not after a letter, a digit, '-' or '_'.
    static const QRegularExpression number(QStringLiteral("(?<![\\w\\-])[+-]?\\d[\\d,]*(\\.\\d+)?"));
    QString cause = line;
    cause.replace(number, QStringLiteral("#"));
    return cause;
}

// At a best COP of 5, a capacity of 34.12 kBtu/h (about 10 kW) needs at least 2 kW. Without a best
// COP the answer is 0, which sets no lower limit.
double PumpUnitsBound::leastPowerFor(double capacity) const {
    // The COP of the ratings, PumpTestCOP's: capacity x 0.2931 / power.
    return mostCOP > 0 ? capacity * units::KwPerKbtuh / mostCOP : 0.0;
}

PumpUnitsBound pumpUnitsBound(const pump& p, int mode, int units, double sourceTemperature) {
    PumpUnitsBound b;
    const PumpModeEnvelope m = pumpEnvelope(p).mode[mode];
    // The zeros returned here mean nothing is allowed, so a caller must tell this case apart
    // before comparing against them, as pumpUnitsBoundRefusal does.
    if (!m.hasRatings || units <= 0) return b;
    const double t = m.sourceTemperature.nearest(sourceTemperature);
    // The rated temperatures either side of t (t itself when it is one).
    double below = m.sourceTemperature.low, above = m.sourceTemperature.high;
    const int first = mode == 0 ? 3 : 0;
    // Closes in from both ends of the range. With ratings at 50, 70 and 90 °F, t = 60 gives 50 and
    // 70, while t = 70 gives 70 on both sides and leaves that point alone.
    for (int pt = first; pt < first + 3; ++pt) {
        const double at = p.ewt[pt].temperature;
        if (at <= t && at > below) below = at;
        if (at >= t && at < above) above = at;
    }
    double rowCapacity = 0, rowPower = 0, nearCapacity = 0, nearPower = 0;
    for (int pt = first; pt < first + 3; ++pt)
        for (int k = 0; k < 2; ++k) {
            const HeatMode& h = p.ewt[pt].flowRate[k].HeatMode[mode];
            // The same filter as in pumpEnvelope, so the largest row found here is the one the
            // envelope's bound was widened from, and dividing the two gives back the widening
            // alone.
            if (!(h.capacity > 0 && h.watts > 0)) continue;
            rowCapacity = std::max(rowCapacity, h.capacity);
            rowPower = std::max(rowPower, h.watts);
            const double at = p.ewt[pt].temperature;
            // Placed after the mode-wide maxima, which need the rows outside the two temperatures
            // as well.
            if (at < below || at > above) continue;
            nearCapacity = std::max(nearCapacity, h.capacity);
            nearPower = std::max(nearPower, h.watts);
        }
    // The envelope's widening (corrections and fit) over its largest row.
    b.mostCapacity = units * nearCapacity * (rowCapacity > 0 ? m.mostCapacity / rowCapacity : 0.0);
    // With a largest row of 4 kW, an envelope bound of 4.6 kW and 3 kW as the largest row near t,
    // two units are allowed 2 x 3 x 1.15 = 6.9 kW.
    b.mostPower = units * nearPower * (rowPower > 0 ? m.mostPower / rowPower : 0.0);
    // A ratio does not grow with the unit count, and it is the best of the whole mode, not of the
    // temperatures near t.
    b.mostCOP = m.mostCOP;
    return b;
}

std::optional<QString> pumpUnitsBoundRefusal(const pump& p, int mode, int units, double sourceTemperature,
                                             double capacity, double power, bool metric) {
    // Has to come first: the bound would be all zeros here, and any positive capacity would be
    // refused.
    if (!pumpEnvelope(p).mode[mode].hasRatings || units <= 0) return std::nullopt;
    const PumpUnitsBound b = pumpUnitsBound(p, mode, units, sourceTemperature);
    // The refusal text reads only the source temperature, so the other parts of the condition are
    // left at 0.
    const PumpCondition at{pumpEnvelope(p).mode[mode].sourceTemperature.nearest(sourceTemperature), 0, 0, 0};
    // A little below the best COP's power is rounding, not a result beyond the ratings.
    constexpr double kRounding = 1e-9;
    if (capacity > b.mostCapacity * (1 + kRounding))
        return pumpUnsoundness(p, mode, at, GetResourceText(TextResultFirst), capacityText(capacity, metric),
                               capacityText(b.mostCapacity, metric), metric);
    if (power > b.mostPower * (1 + kRounding))
        return pumpUnsoundness(p, mode, at, GetResourceText(TextResultFirst + 1), powerText(power),
                               powerText(b.mostPower), metric);
    // For 60 kBtu/h at a best COP of 5 the least power is about 3.5 kW; a power of 3 kW would mean
    // a COP of about 5.9 and is refused, with the COP named rather than the power.
    if (power < b.leastPowerFor(capacity) * (1 - kRounding)) {
        const double cop = PumpTestCOP(capacity, power);
        return pumpUnsoundness(p, mode, at, GetResourceText(TextResultFirst + 2),
                               QString::number(cop, 'f', 1), QString::number(b.mostCOP, 'f', 1), metric);
    }
    return std::nullopt;
}

} // namespace cvn
