#include "surfacewater/core/SurfaceWaterEngine.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "designframe/core/CalculateChecks.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/core/UnitsShortfall.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/RequiredLength.h"
#include "engineering/core/ZoneLoadProcessing.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"

#include <cmath>
#include <limits>

namespace cvn {

namespace {

constexpr double kReferenceFlowPerTon = 3.0; // gpm per ton of the fitted tables

// [style][mode][size 3..6]
struct CoilRow {
    double c0, c1, c2, c3, d0, d1;
};
constexpr CoilRow kCoilRows[2][2][4] = {
    {// coil
     {{1442.824, -270.23656, 22.95499, -0.70557, 312.0, -4.0},
      {1224.5566, -215.01288, 17.54685, -0.5215, 300.0, -3.84617},
      {992.0057, -157.0728, 12.3361, -0.3643, 288.0, -3.6923},
      {750.2788, -95.4344, 6.155266, -0.14576, 276.0, -3.5385}},
     {{970.35714, 205.05952, 21.25, 0.8333333, 273.75, 3.75},
      {966.6667, 222.9365, 25.5952, 1.11111, 256.64, 3.516},
      {939.642857, 222.04365, 25.65476, 1.11111, 239.54, 3.2824},
      {894.40476, 213.82937, 25.17857, 1.11111, 228.124, 3.1249}}},
    {// slinky
     {{846.433035, -96.73363, 4.352679, -0.052083, 252.0, -3.23085},
      {829.8392857, -116.57738, 7.946429, -0.20833, 240.0, -3.07702},
      {715.441964, -95.55804, 6.27232, -0.16525, 227.9987, -2.9229},
      {589.00893, -71.324404, 4.41964, -0.1041667, 216.0, -2.76936}},
     {{787.02381, 166.56746, 17.380952, 0.69444, 216.735, 2.9706},
      {773.095238, 176.30952, 19.7619, 0.833333, 205.3235, 2.8137},
      {744.16666, 172.5595, 19.58333, 0.833333, 193.91177, 2.65686},
      {774.16666, 200.6151, 24.7024, 1.11111, 182.323, 2.4804}}},
};

// The design's zones as the zone load routines read them.
class DesignZones : public DesignZoneSource {
public:
    explicit DesignZones(const SurfaceWaterDesign& d) : m_d(d) {}
    int zoneNumber() const override { return m_d.zoneNumber; }
    double zoneGains(int z, int b, int m) const override {
        const Zone* zone = at(z);
        return zone ? zone->gains(b, m) : 0.0;
    }
    double zoneDays(int z) const override {
        const Zone* zone = at(z);
        return zone ? zone->days() : 0.0;
    }
    double zoneHours(int z, int m) const override {
        const Zone* zone = at(z);
        return zone ? zone->hours(m) : 0.0;
    }
    double pumpCapacity(int z, int m) const override {
        const Zone* zone = at(z);
        return zone && zone->pump() ? zone->pump()->capacity[m] : 0.0;
    }
    double pumpWatts(int z, int m) const override {
        const Zone* zone = at(z);
        return zone && zone->pump() ? zone->pump()->watts[m] : 0.0;
    }

private:
    const Zone* at(int z) const {
        if (z < 0 || z >= int(m_d.ZoneList.size())) return nullptr;
        return m_d.ZoneList[size_t(z)].get();
    }
    const SurfaceWaterDesign& m_d;
};

double sign(int mode) {
    return mode == 0 ? -1.0 : 1.0;
}

// Fluid temperature change across the heat pumps at a flow (F); 0 without flow.
double heatPumpTemperatureChange(double peakLoad, double peakPower, double flow, int mode,
                                 const SurfaceWaterDesign& d) {
    const double denominator = d.fluidDensity * 60.0 * units::CubicFootPerGallon * d.specificHeat * flow;
    if (flow == 0 || denominator == 0) return 0.0;
    return (sign(mode) * peakLoad - units::KbtuhPerKw * peakPower) * 1000.0 / denominator;
}

} // namespace

CoilCoefficients coilCoefficients(int loopStyle, int mode, int loopPipeSize) {
    if (loopStyle < 0 || loopStyle > 1 || mode < 0 || mode > 1 || loopPipeSize < 0 || loopPipeSize > 6)
        raise(ErrSubscript);
    CoilCoefficients c;
    if (loopPipeSize < 3) return c;
    const CoilRow& r = kCoilRows[loopStyle][mode][loopPipeSize - 3];
    c.cubic = {r.c0, r.c1, r.c2, r.c3};
    c.linear = {r.d0, r.d1};
    return c;
}

double lengthPerTonAtReferenceFlow(int loopStyle, int mode, int loopPipeSize, double at) {
    const CoilCoefficients c = coilCoefficients(loopStyle, mode, loopPipeSize);
    const bool cubic = (mode == 0 && at <= 13.0) || (mode == 1 && at >= -9.0);
    if (cubic) return c.cubic[0] + c.cubic[1] * at + c.cubic[2] * at * at + c.cubic[3] * at * at * at;
    return c.linear[0] + c.linear[1] * at;
}

std::array<bool, 2> calculateMaxParallelLoops(SurfaceWaterDesign& d) {
    std::array<bool, 2> lowered{};
    for (int m = 0; m < 2; ++m) {
        int16_t most = d.parallelLoopNumber[m];
        if (d.minflowRate[m] > 0) {
            if (d.systemFlowRate[m] > d.minflowRate[m]) {
                const double n = std::floor(d.systemFlowRate[m] / d.minflowRate[m]);
                most = int16_t(n > 32767 ? 32767 : n);
            } else {
                most = 1;
            }
        }
        d.maxParallelLoops[m] = most;
        if (d.parallelLoopNumber[m] >= most) {
            d.parallelLoopNumber[m] = most;
            lowered[m] = true;
        }
    }
    return lowered;
}

void calculateLoopFlowRates(SurfaceWaterDesign& d) {
    for (int m = 0; m < 2; ++m) {
        d.primaryHeaderFlowRate[m] = d.headerNumber[0] != 0 ? d.systemFlowRate[m] / d.headerNumber[0] : 0.0;
        d.branchHeaderFlowRate[m] =
            d.headerNumber[1] != 0 ? d.primaryHeaderFlowRate[m] / d.headerNumber[1] : 0.0;
        d.circuitFlowRate[m] =
            d.parallelLoopNumber[m] != 0 ? d.systemFlowRate[m] / d.parallelLoopNumber[m] : 0.0;
    }
}

void calculateHeaderHeatExchange(SurfaceWaterDesign& d, double t, int m) {
    const double q = d.systemFlowRate[size_t(m)];
    if (q == 0 || d.headerNumber[0] == 0) {
        d.headerTempChange = {0.0, 0.0};
        return;
    }
    const double qPrimary = q / d.headerNumber[0];
    const bool branches = d.headerNumber[1] > 0;
    const double qBranch = branches ? qPrimary / d.headerNumber[1] : 0.0;

    // Water part: branch lines first, then the primary lines.
    const double branchWater = branches ? d.headerLength[2] * d.headerWaterCoefficient[1] *
                                              (d.headerWaterTemp[size_t(m + 2)] - t) / qBranch
                                        : 0.0;
    const double primaryWater = d.headerLength[0] * d.headerWaterCoefficient[0] *
                                (d.headerWaterTemp[size_t(m)] - (t + branchWater)) / qPrimary;
    d.headerTempChange[0] = branchWater + primaryWater;

    // Soil part, from where the water part left the fluid.
    const double tg = d.correctedGroundTemp[size_t(m)];
    const double branchSoil = branches ? d.headerLength[3] * d.headerSoilCoefficient[1] *
                                             (tg - (t + d.headerTempChange[0])) / qBranch
                                       : 0.0;
    const double primarySoil = d.headerLength[1] * d.headerSoilCoefficient[0] *
                               (tg - (t + d.headerTempChange[0] + branchSoil)) / qPrimary;
    d.headerTempChange[1] = branchSoil + primarySoil;
}

void iterateApproachTemperature(SurfaceWaterDesign& d) {
    constexpr int kPasses = 5;
    constexpr double kTolerance = 0.05;
    std::array<int, 2> passes{};
    ModeValues current{};
    for (int m = 0; m < 2; ++m) {
        double t = d.inletTemp[m];
        double previous = m == 0 ? 60.0 : -50.0;
        current[m] = m == 0 ? 90.0 : -60.0;
        auto unsettled = [&] {
            // A previous approach of exactly 0 counts as settled only when
            // the new one is 0 too (no division by it).
            if (previous == 0) return current[m] != 0;
            return std::fabs((previous - current[m]) / previous) > kTolerance;
        };
        while (passes[m] < kPasses && unsettled()) {
            previous = current[m];
            calculateHeaderHeatExchange(d, t, m);
            current[m] = d.inletTemp[m] - d.loopWaterTemp[m] - d.headerTempChange[0] - d.headerTempChange[1];
            t = d.inletTemp[m] - d.headerTempChange[0] - d.headerTempChange[1];
            ++passes[m];
        }
    }
    for (int m = 0; m < 2; ++m) {
        d.approachFallback[m] = passes[m] == kPasses;
        if (d.approachFallback[m]) {
            calculateHeaderHeatExchange(d, d.inletTemp[m], m);
            current[m] = d.inletTemp[m] - d.loopWaterTemp[m] - d.headerTempChange[0] - d.headerTempChange[1];
        }
        d.approachTemp[m] = current[m];
    }
}

void calculateCircuitLengths(SurfaceWaterDesign& d) {
    try {
        for (int m = 0; m < 2; ++m) {
            d.totalCircuitLength[m] = 0;
            const double at = d.approachTemp[m];
            const double p = d.peakLoad[m];
            const double w = d.peakPower[m];
            const double l1 = lengthPerTonAtReferenceFlow(d.loopStyle, m, d.loopPipeSize, at);
            const double qRef = kReferenceFlowPerTon * p / units::KbtuhPerTon;
            const double tRef = d.inletTemp[m] - heatPumpTemperatureChange(p, w, qRef, m, d);
            const double aRef = at + 0.5 * (tRef - d.inletTemp[m]);
            const double aDesign = at + 0.5 * (d.unitOutletTemp[m] - d.inletTemp[m]);
            if (aDesign == 0) raise(ErrDivisionByZero);
            double l2 = aRef * l1 / aDesign;
            if (l2 < 0) l2 = 0;
            d.totalCircuitLength[m] = l2 * p / units::KbtuhPerTon;
        }
    } catch (const VbError&) {
        d.totalCircuitLength = {1.0, 1.0};
    }
}

void calculateHeadLosses(SurfaceWaterDesign& d) {
    for (int m = 0; m < 2; ++m) {
        const double perCircuit =
            d.parallelLoopNumber[m] != 0 ? d.totalCircuitLength[m] / d.parallelLoopNumber[m] : 0.0;
        d.circuitLoss[m] = d.loopHeadLoss[m] * (d.extraEqvLength + perCircuit) / 100.0;
        const double hb = d.headerHeadLoss[size_t(m + 2)];
        const double branch = d.headerNumber[1] > 0
                                  ? 2.0 * (hb * d.headerLength[2] / 100.0 + hb * d.headerLength[3] / 100.0)
                                  : 0.0;
        const double hp = d.headerHeadLoss[size_t(m)];
        d.headerLoss[m] = 2.0 * (hp * d.headerLength[0] / 100.0 + hp * d.headerLength[1] / 100.0) + branch;
    }
}

SurfaceWaterOutcome calculateSurfaceWater(SurfaceWaterDesign& d, bool residentialView) {
    SurfaceWaterOutcome out;
    if (const std::optional<QString> noLoads = noLoadsRefusal(d)) {
        out.noRun = *noLoads;
        return out;
    }
    const DesignZones zones(d);
    modCalculations::FindPeakLoadBlock(zones, d.blockLoads, d.peakLoad, d.peakBlock);
    if (residentialView) {
        // The design frame's bounds, as every kind with them.
        const ResidentialPeaks residential = residentialPeaks(d.peakLoad);
        out.commercialWarning = residential.approaching;
        if (residential.exceeded) {
            d.peakLoad = {0.0, 0.0};
            out.residentialLimitExceeded = true;
        }
    }
    // No peak: the design frame's refusal, as in every kind (peaks past the
    // residential limit are said, and set to none). No hybrid share here.
    if (!out.residentialLimitExceeded)
        if (const std::optional<QString> why = noPeakRefusal({d.peakLoad, {0, 0}, false})) {
            out.noRun = *why;
            return out;
        }

    modCalculations::CalculateZonePartLoadRatios(zones, d.peakPower, d.zonePower, d.partLoadRatio,
                                                 d.totalCapacity, d.peakBlock);
    const ModeValues none{};
    modCalculations::CalculateSeasonalCOP(zones, d.ratedPower, d.pumpCOP, d.peakLoad, d.peakPower, d.extraKW,
                                          d.systemCOP, false, none, none, none);
    // Units short of their zone's peak-block load carry their capacity only.
    modCalculations::LimitSystemCOPToCarriedLoad(zones, d.partLoadRatio, d.peakBlock, d.systemCOP);
    d.seasonalCOP = d.pumpCOP;
    out.noHeatPump = modCalculations::MissingHeatPumpMessage(d.peakLoad, d.pumpCOP) != 0;
    out.missingPumpMessage = missingHeatPumpMessage(d, d.peakLoad, d.pumpCOP);
    // A mode without flow keeps its inlet temperature as outlet; that is a
    // result here (a heating peak of 0), not a failure.
    (void)modCalculations::CalculateExitingFluidTemperatures(d.systemFlowRate, d.peakLoad, d.flowRate, false,
                                                             none, d.inletTemp, d.unitOutletTemp, d.peakPower,
                                                             d.fluidDensity, d.specificHeat);
    const std::array<int16_t, 2> entered = d.parallelLoopNumber;
    out.parallelLoopsLowered = calculateMaxParallelLoops(d);
    for (int m = 0; m < 2; ++m)
        if (d.parallelLoopNumber[size_t(m)] < entered[size_t(m)])
            out.parallelLoopsEntered[size_t(m)] = entered[size_t(m)];
    calculateLoopFlowRates(d);
    iterateApproachTemperature(d);
    calculateCircuitLengths(d);
    calculateHeadLosses(d);
    if (d.totalCircuitLength[0] > d.totalCircuitLength[1]) {
        d.heatCoolIndex = 0;
        d.totalPipeLength = {d.totalCircuitLength[0], 0.0, 0.0};
    } else {
        d.heatCoolIndex = 1;
        d.totalPipeLength = {0.0, d.totalCircuitLength[1], 0.0};
    }
    out.calculated = true;
    return out;
}

namespace {

// A value as a message shows it: in the units of the rule, with one decimal.
QString shownIn(const InputRule& rule, double v, bool metric) {
    return Format(rule.unit.toDisplay(v, metric), u"#,##0.0") + QLatin1Char(' ') +
           QString::fromUtf8(metric ? rule.unitSuffixMetric : rule.unitSuffixUs);
}

QString shownLength(double feet, bool metric) {
    return Format(metric ? feet * units::MetrePerFoot : feet, u"#,##0") + QLatin1Char(' ') +
           QString::fromUtf8(metric ? "m" : "ft");
}

enum : int {
    MsgFluidLeavesBeyond = 19342,    // the fluid leaving the heat pumps beyond a loop's temperatures
    MsgLoadNeedsTooLong = 19343,     // a load larger than a surface water loop can serve
    MsgInletTooCloseToWater = 19344, // an inlet so close to the water that the circuits run away
};

} // namespace

std::optional<QString> unsoundRunRefusal(const SurfaceWaterDesign& work, bool metric) {
    // What water in a loop can be (-50 to 150 C), and the longest circuits
    // a lake takes.
    constexpr double kLowestF = -58, kHighestF = 302;         // F
    constexpr double kLargestApproach = kHighestF - kLowestF; // F
    constexpr double kLongestCircuits = 1e6;                  // ft
    // Beyond this per ton the approach, not the load, makes the length.
    constexpr double kMostPerTon = 5000; // ft per ton
    for (int m = 0; m < 2; ++m) {
        if (!(work.peakLoad[m] > 0)) continue;
        const InputRule inlet = surfaceWaterRule(m == 0 ? SwInput::CoolingInlet : SwInput::HeatingInlet);
        const InputRule water =
            surfaceWaterRule(m == 0 ? SwInput::SummerWaterTemperature : SwInput::WinterWaterTemperature);
        // The fluid leaving the heat pumps: its temperature change follows
        // the flow, the fluid's specific heat and density and the power.
        const double outlet = work.unitOutletTemp[m];
        if (!(outlet >= kLowestF && outlet <= kHighestF))
            return GetResourceText(MsgFluidLeavesBeyond)
                .arg(inlet.name, shownIn(inlet, work.inletTemp[m], metric),
                     std::isfinite(outlet) ? shownIn(inlet, outlet, metric) : QStringLiteral("-"));
        // The inlet lies on the right side of the water (the check before
        // the run): an approach on the wrong side, or beyond any water's, is
        // the heat the headers exchange.
        const double at = work.approachTemp[m];
        const bool wrongSide = m == 0 ? !(at > 0) : !(at < 0);
        if (!std::isfinite(at) || wrongSide || std::fabs(at) > kLargestApproach)
            return GetResourceText(MsgNoCircuitLength);
        const double l = work.totalCircuitLength[m];
        if (!std::isfinite(l) || l <= 0) return GetResourceText(MsgNoCircuitLength);
        if (l > kLongestCircuits) {
            const double tons = work.peakLoad[m] / units::KbtuhPerTon;
            if (l / tons > kMostPerTon)
                return GetResourceText(MsgInletTooCloseToWater)
                    .arg(inlet.name, shownIn(inlet, work.inletTemp[m], metric), water.name,
                         shownIn(water, work.loopWaterTemp[m], metric),
                         shownLength(kLongestCircuits, metric));
            const InputRule load = loadsRule(LoadsInput::BlockLoad);
            return GetResourceText(MsgLoadNeedsTooLong)
                .arg(shownIn(load, work.peakLoad[m], metric), shownLength(kLongestCircuits, metric));
        }
        if (!std::isfinite(work.circuitLoss[m]) || !std::isfinite(work.headerLoss[m]))
            return GetResourceText(MsgNoCircuitLength);
    }
    return std::nullopt;
}

std::optional<QString> freezingFluidNotice(const SurfaceWaterDesign& work, bool metric) {
    // The fluid entering and leaving the heat pumps, and leaving the circuits
    // (the water temperature and the approach to it), of each side that runs.
    std::vector<FluidTemperature> temperatures;
    int coldestSide = 1;
    double coldest = std::numeric_limits<double>::infinity();
    for (int m = 0; m < 2; ++m) {
        if (!(work.peakLoad[m] > 0)) continue;
        for (const FluidTemperature& t :
             {FluidTemperature{fluidTemperatureName(FluidPoint::HeatPumpInlet, m), work.inletTemp[m], m},
              FluidTemperature{fluidTemperatureName(FluidPoint::HeatPumpOutlet, m), work.unitOutletTemp[m],
                               m},
              FluidTemperature{fluidTemperatureName(FluidPoint::CircuitOutlet, m),
                               work.loopWaterTemp[m] + work.approachTemp[m], m}}) {
            temperatures.push_back(t);
            if (t.valueF < coldest) {
                coldest = t.valueF;
                coldestSide = m;
            }
        }
    }
    // What raises them: the inlet of the side that goes coldest, or a larger
    // flow for a smaller drop across the heat pumps.
    const InputRule inlet =
        surfaceWaterRule(coldestSide == 0 ? SwInput::CoolingInlet : SwInput::HeatingInlet);
    const QString change = raiseInputsText(inlet.name, surfaceWaterRule(SwInput::FlowRate).name);
    return cvn::freezingFluidNotice(fluidOf(work), temperatures, change, inlet, metric);
}

std::optional<QString> openedFluidText(const SurfaceWaterDesign& d, bool resultsShown, bool metric) {
    const std::optional<double> chosen =
        d.autoFluidEntryOn ? std::optional<double>(d.freezingTemp) : std::nullopt;
    std::optional<QString> results;
    if (resultsShown) {
        SurfaceWaterDesign shown = d;
        applyResults(shown, d.results.value());
        results = freezingFluidNotice(shown, metric);
    }
    return openedFluidNotice(fluidOf(d), surfaceWaterRule(SwInput::PercentAntifreeze).name, chosen, results,
                             surfaceWaterRule(SwInput::HeatingInlet), metric);
}

namespace {

// No zones, or no peak on either side of the zones' loads: the design
// frame's refusal (the peaks found on a copy, as the run finds them).
std::optional<QString> noLoadsOrPeakRefusal(const SurfaceWaterDesign& d) {
    if (const std::optional<QString> noLoads = noLoadsRefusal(d)) return noLoads;
    SurfaceWaterDesign work = d;
    const DesignZones zones(work);
    modCalculations::FindPeakLoadBlock(zones, work.blockLoads, work.peakLoad, work.peakBlock);
    return noPeakRefusal({work.peakLoad, {0, 0}, false});
}

} // namespace

SurfaceWaterRun runSurfaceWaterCalculate(SurfaceWaterDesign& d, bool residentialView, bool metric) {
    SurfaceWaterRun run;
    // The loads the design holds by the loads rules, pulled or kept (the zone
    // and the input named), then every input by its rule.
    if (const auto refused = heldLoadsRefusal(d, surfaceWaterLoadsRules(d), metric)) {
        run.refusal = *refused;
        return run;
    }
    if (const auto refused = surfaceWaterRuleRefusal(d, metric)) {
        run.refusal = *refused;
        return run;
    }
    // A design without a load to carry is refused as every kind refuses it
    // (how to give it its loads), before the sides are weighed against the
    // water: a side with no load to size has no length to lack.
    if (const std::optional<QString> noLoads = noLoadsOrPeakRefusal(d)) {
        run.outcome.noRun = *noLoads;
        return run;
    }
    if (const auto refused = surfaceWaterSideRefusal(d, metric)) {
        run.refusal = *refused;
        return run;
    }
    SurfaceWaterDesign work = d;
    run.outcome = calculateSurfaceWater(work, residentialView);
    if (!run.outcome.calculated) return run;
    if (const std::optional<QString> why = unsoundRunRefusal(work, metric)) {
        run.outcome.calculated = false;
        run.refusal = *why;
        return run;
    }
    d = std::move(work);
    takeRunResults(d);
    run.completed = true;
    for (int m = 0; m < 2; ++m)
        if (const int entered = run.outcome.parallelLoopsEntered[size_t(m)])
            run.inputsChanged << parallelCircuitsLoweredText(d, m, entered, metric);
    if (const std::optional<QString> freezes = freezingFluidNotice(d, metric)) run.notices << *freezes;
    return run;
}

QString parallelCircuitsLoweredText(const SurfaceWaterDesign& d, int mode, int entered, bool metric) {
    constexpr int MsgCircuitsLowered = 19760; // %1 (%2) lowered from %3 to %4: ...
    const InputRule circuits = surfaceWaterRule(SwInput::ParallelCircuits);
    const InputRule least = surfaceWaterRule(SwInput::MinimumFlow);
    const QString side = GetResourceText(mode == 0 ? 18964 : 18965);
    return ProgramText(MsgCircuitsLowered,
                       QStringLiteral("%1 (%2) lowered from %3 to %4: a system flow of %5 gives each of "
                                      "more circuits less than the %6 of %7."))
        .arg(circuits.name, side, QString::number(entered),
             QString::number(d.parallelLoopNumber[size_t(mode)]),
             least.valueText(d.systemFlowRate[size_t(mode)], metric), least.name.toLower(),
             least.valueText(d.minflowRate[size_t(mode)], metric));
}

void calculateCorrectedGroundTemperature(SurfaceWaterDesign& d) {
    // The constants as the soil page has always used them (not full precision).
    constexpr double kPi = 3.141592653;
    constexpr double kTwoPi = 6.283185306;
    constexpr double kDaysPerYear = 365.0;
    const double tm = d.groundTemp;
    const double as = d.airTempSwing;
    const double z = d.headerDepth;
    const double alpha = d.soilDiffusivity;
    for (int i = 0; i < 2; ++i) {
        if (alpha == 0) {
            d.correctedGroundTemp[i] = tm;
            continue;
        }
        const double damping = std::exp(-z * std::sqrt(kPi / (alpha * kDaysPerYear)));
        const double lag = (z / 2.0) * std::sqrt(kDaysPerYear / (alpha * kPi));
        const int elapsed = int(d.extremeDay[size_t(i)]) - int(d.extremeDay[1]);
        d.correctedGroundTemp[i] = tm - as * damping * std::cos((kTwoPi / kDaysPerYear) * (elapsed - lag));
    }
}

double soilTypeDiffusivity(int soilType) {
    switch (soilType) {
    case 0:
        return 0.26;
    case 1:
        return 0.6;
    case 2:
        return 0.96;
    }
    return 0.0;
}

double circuitPipeDiameter(int size) {
    switch (size) {
    case 3:
        return 1.05;
    case 4:
        return 1.315;
    case 5:
        return 1.66;
    case 6:
        return 1.9;
    }
    return 0.0;
}

HeaderCoefficients headerPipeCoefficients(int size) {
    static constexpr HeaderCoefficients kRows[10] = {
        {0.008, 0.0014}, {0.009, 0.0015}, {0.010, 0.0016}, {0.011, 0.0017}, {0.013, 0.0018},
        {0.014, 0.0019}, {0.015, 0.0020}, {0.017, 0.0021}, {0.019, 0.0022}, {0.022, 0.0024},
    };
    if (size < 3 || size > 12) return {};
    return kRows[size - 3];
}

} // namespace cvn
