#include "heatpumps/core/PumpPerformance.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "heatpumps/core/PumpCatalogueRules.h"
#include "heatpumps/core/PumpMessageParts.h"

#include <cmath>
#include <vector>

namespace cvn {

namespace {

using pumpparts::temperatureText;
using pumpparts::TextModeCooling;
using pumpparts::TextModeHeating;
double cubic(const VbArray<VbArray<double>>& c, int mode, double x) {
    return c[0][mode] + c[1][mode] * x + c[2][mode] * x * x + c[3][mode] * x * x * x;
}

double quadratic(const VbArray<VbArray<double>>& c, int mode, double x) {
    return c[2][mode] * x * x + c[1][mode] * x + c[0][mode];
}

// Texts of the language library.
constexpr int TextUnsoundAt = 19066;         // %1 at %2 entering water and a load temperature of %3: %4 ...
constexpr int TextCapacityBelowZero = 19067; // the capacity is below 0 or not a number.
constexpr int TextPowerBelowZero = 19068;    // the power is below 0 or not a number.
constexpr int TextCapacityNoPower = 19069;   // a capacity with no power.
constexpr int TextCopTooHigh = 19070;        // a COP of %1, above the %2 a heat pump can have.

// The loop and load entering temperatures the loads windows start from (F).
constexpr double kLoopStart[2] = {90, 40};
constexpr double kLoadAirStart[2] = {67, 70}, kLoadWaterStart[2] = {55, 100};

// What is unsound in one result; empty when sound.
QString unsoundness(const PumpPerformance& r) {
    if (!std::isfinite(r.capacity) || r.capacity < 0) return GetResourceText(TextCapacityBelowZero);
    if (!std::isfinite(r.power) || r.power < 0) return GetResourceText(TextPowerBelowZero);
    if (r.capacity > 0 && r.power == 0) return GetResourceText(TextCapacityNoPower);
    const double cop = PumpTestCOP(r.capacity, r.power);
    if (cop > kMostPumpCOP)
        return GetResourceText(TextCopTooHigh)
            .arg(QString::number(cop, 'f', 1), QString::number(kMostPumpCOP));
    return {};
}

} // namespace

std::optional<QString> pumpPerformanceRefusal(const pump& p, bool metric) {
    for (int mode = 0; mode <= 1; ++mode) {
        const int first = mode == 0 ? 3 : 0;
        std::vector<double> sources;
        for (int e = first; e < first + 3; ++e)
            sources.push_back(p.ewt[e].temperature);
        sources.push_back(kLoopStart[mode]);
        std::vector<double> loads{p.pumpType == 0 ? kLoadAirStart[mode] : kLoadWaterStart[mode]};
        for (int k = 0; k <= 4; ++k)
            if (p.eat[k].temperature[mode] != 0) loads.push_back(p.eat[k].temperature[mode]);
        const double flows[2] = {p.ewt[3].flowRate[0].flowRate, p.ewt[3].flowRate[1].flowRate};
        for (double source : sources)
            for (double load : loads)
                for (double flow : flows) {
                    const PumpPerformance r =
                        EvaluatePumpPerformance(p, mode, source, load, p.nominalFlow, flow);
                    const QString why = unsoundness(r);
                    if (why.isEmpty()) continue;
                    return GetResourceText(TextUnsoundAt)
                        .arg(GetResourceText(mode == 0 ? TextModeCooling : TextModeHeating),
                             temperatureText(source, metric), temperatureText(load, metric), why);
                }
    }
    return std::nullopt;
}

PumpPerformance EvaluatePumpPerformance(const pump& p, int mode, double sourceEWT, double loadTemperature,
                                        double loadFlow, double sourceFlow) {
    const coefficients& c = p.coefficients;
    PumpPerformance r;

    const double loadPercent = p.nominalFlow != 0 ? 100.0 * loadFlow / p.nominalFlow : 0.0;
    const bool flowCorrection = loadPercent != 0 && p.nominalFlow != 0;

    r.capacityAtFirstFlow =
        quadratic(c.capacity, mode, sourceEWT) * cubic(c.capacityCorrection, mode, loadTemperature);
    if (flowCorrection) r.capacityAtFirstFlow *= cubic(c.capacityFlowCorrection, mode, loadPercent);

    r.powerAtFirstFlow =
        quadratic(c.watts, mode, sourceEWT) * cubic(c.wattsCorrection, mode, loadTemperature);
    if (flowCorrection) r.powerAtFirstFlow *= cubic(c.wattsFlowCorrection, mode, loadPercent);

    // Both modes take their two rated flows from the first cooling point.
    r.firstFlow = p.ewt[3].flowRate[0].flowRate;
    r.secondFlow = p.ewt[3].flowRate[1].flowRate;
    const double span = r.secondFlow - r.firstFlow;
    if (span != 0) {
        r.capacitySlope = (r.capacityAtFirstFlow * p.flowCf[0][mode] - r.capacityAtFirstFlow) / span;
        r.powerSlope = (r.powerAtFirstFlow * p.flowCf[1][mode] - r.powerAtFirstFlow) / span;
    }

    r.capacity = r.capacityAtFirstFlow + (sourceFlow - r.firstFlow) * r.capacitySlope;
    r.power = r.powerAtFirstFlow + (sourceFlow - r.firstFlow) * r.powerSlope;
    return r;
}

double PumpTestCOP(double capacity, double power) {
    return power != 0 ? capacity * units::KwPerKbtuh / power : 0.0;
}

PumpTestLabels PumpTestLabelTexts(int mode, double testCapacity, double testPower, bool metric) {
    const double cop = PumpTestCOP(testCapacity, testPower);
    PumpTestLabels t;
    t.power = Format(testPower, u"###0.00");
    if (metric) {
        t.cop = Format(cop, u"###0.0");
        t.capacity = Format(testCapacity * units::KwPerKbtuh, u"###0.0");
    } else {
        t.cop = Format(mode == 0 ? cop * units::KbtuhPerKw : cop, u"###0.0");
        t.capacity = Format(testCapacity, u"###0.0");
    }
    return t;
}

} // namespace cvn
