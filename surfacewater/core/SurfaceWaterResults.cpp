#include "surfacewater/core/SurfaceWaterResults.h"

#include "common/core/Format.h"
#include "common/core/Units.h"

namespace cvn {

SurfaceWaterResultTexts surfaceWaterResultTexts(const SurfaceWaterDesign& d, bool metric) {
    const QString p1 = QStringLiteral("###0.0");
    const QString p0 = QStringLiteral("###0");
    const QString cop = QStringLiteral("####0.0");
    const auto length = UnitConversion::scale(units::MetrePerFoot);
    const auto temperature = UnitConversion::temperature();
    const auto difference = UnitConversion::temperatureDifference();
    const auto load = UnitConversion::scale(units::KwPerKbtuh);
    const auto flow = UnitConversion::scale(units::LitrePerGallon);
    auto show = [&](const UnitConversion& u, double v, const QString& pattern) {
        return Format(u.toDisplay(v, metric), pattern);
    };
    SurfaceWaterResultTexts t;
    for (int m = 0; m < 2; ++m) {
        const double perCircuit =
            d.parallelLoopNumber[m] != 0 ? d.totalCircuitLength[m] / d.parallelLoopNumber[m] : 0.0;
        t.totalLength[m] = show(length, d.totalCircuitLength[m], p1);
        t.loopLength[m] = show(length, perCircuit, p1);
        t.loopNumber[m] = Format(d.parallelLoopNumber[m], p0);
        t.maxParallel[m] = Format(d.maxParallelLoops[m], p0);
        t.approach[m] = show(difference, d.approachTemp[m], p1);
        t.unitInlet[m] = show(temperature, d.inletTemp[m], p1);
        t.unitOutlet[m] = show(temperature, d.unitOutletTemp[m], p1);
        t.capacity[m] = show(load, d.totalCapacity[m], p1);
        t.peakLoad[m] = show(load, d.peakLoad[m], p1);
        t.peakDemand[m] = Format(d.peakPower[m] + d.extraKW[0] + d.extraKW[2], p1);
        // Cooling shows an EER (Btu/h per W) in US units.
        const double eer = m == 0 && !metric ? units::KbtuhPerKw : 1.0;
        t.pumpCOP[m] = Format(d.pumpCOP[m] * eer, cop);
        t.systemCOP[m] = Format(d.systemCOP[m] * eer, cop);
        t.systemFlow[m] = show(flow, d.systemFlowRate[m], p1);
        t.primaryFlow[m] = show(flow, d.primaryHeaderFlowRate[m], p1);
        t.branchFlow[m] = show(flow, d.branchHeaderFlowRate[m], p1);
        t.circuitFlow[m] = show(flow, d.circuitFlowRate[m], p1);
        t.circuitLoss[m] = show(length, d.circuitLoss[m], p1);
        t.headerLoss[m] = show(length, d.headerLoss[m], p1);
        t.totalLoss[m] = show(length, d.circuitLoss[m] + d.headerLoss[m], p1);
    }
    return t;
}

} // namespace cvn
