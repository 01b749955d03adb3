#include "heatpumps/core/PumpPerformance.h"

#include "common/core/Format.h"
#include "common/core/Units.h"

namespace cvn {

namespace {

double cubic(const VbArray<VbArray<double>>& c, int mode, double x) {
    return c[0][mode] + c[1][mode] * x + c[2][mode] * x * x + c[3][mode] * x * x * x;
}

double quadratic(const VbArray<VbArray<double>>& c, int mode, double x) {
    return c[2][mode] * x * x + c[1][mode] * x + c[0][mode];
}

} // namespace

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
