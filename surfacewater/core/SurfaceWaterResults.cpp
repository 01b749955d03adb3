#include "surfacewater/core/SurfaceWaterResults.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "designframe/core/UnitsShortfall.h"
#include "engineering/core/ZoneLoadProcessing.h"
#include "heatpumps/core/PumpFields.h"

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
    // A result other than 0 is never shown as 0, however small.
    auto show = [&](const UnitConversion& u, double v, const QString& pattern) {
        return FormatNonZero(u.toDisplay(v, metric), pattern);
    };
    SurfaceWaterResultTexts t;
    // The numbers of the results record: none before a completed run.
    if (!d.results.hasResults()) return t;
    const SurfaceWaterResults& r = d.results.value();
    for (int m = 0; m < 2; ++m) {
        const double perCircuit =
            r.parallelLoopNumber[m] != 0 ? r.totalCircuitLength[m] / r.parallelLoopNumber[m] : 0.0;
        t.totalLength[m] = show(length, r.totalCircuitLength[m], p1);
        t.loopLength[m] = show(length, perCircuit, p1);
        t.loopNumber[m] = Format(r.parallelLoopNumber[m], p0);
        t.maxParallel[m] = Format(r.maxParallelLoops[m], p0);
        t.approach[m] = show(difference, r.approachTemp[m], p1);
        t.unitInlet[m] = show(temperature, r.inletTemp[m], p1);
        t.unitOutlet[m] = show(temperature, r.unitOutletTemp[m], p1);
        t.capacity[m] = show(load, r.totalCapacity[m], p1);
        t.peakLoad[m] = show(load, r.peakLoad[m], p1);
        t.peakDemand[m] = FormatNonZero(r.peakDemand[m], p1);
        // Cooling shows an EER (Btu/h per W) in US units.
        const double eer = m == 0 && !metric ? units::KbtuhPerKw : 1.0;
        t.pumpCOP[m] = FormatNonZero(r.pumpCOP[m] * eer, cop);
        t.systemCOP[m] = FormatNonZero(r.systemCOP[m] * eer, cop);
        if (modCalculations::HeatPumpDataMissing(r.pumpCOP[m])) {
            // No heat pump data: the run used no heat pump power. Units
            // chosen that have no ratings in the mode are named.
            t.capacity[m] = t.pumpCOP[m] = t.systemCOP[m] = t.peakDemand[m] = GetResourceText(18703);
            t.pumpNote[m] = unitsNotComputedText(d, m);
        } else {
            t.pumpNote[m] = unitsShortfallText(d, m, r.totalCapacity[m], r.peakLoad[m], metric);
        }
        t.systemFlow[m] = show(flow, r.systemFlowRate[m], p1);
        // A header of no lines carries no flow: the field shows none, not 0.
        t.primaryFlow[m] =
            r.primaryHeaderFlowRate[m] != 0 ? show(flow, r.primaryHeaderFlowRate[m], p1) : QString();
        t.branchFlow[m] =
            r.branchHeaderFlowRate[m] != 0 ? show(flow, r.branchHeaderFlowRate[m], p1) : QString();
        t.circuitFlow[m] = show(flow, r.circuitFlowRate[m], p1);
        // The losses come from the head losses per 100 ft entered on the
        // piping page: pipe that runs gives a loss above 0 for any entry,
        // so a loss of 0 over running pipe is one whose entry is missing,
        // not worked out, which is no loss of 0.
        const bool circuitKnown = r.circuitLoss[m] > 0 || !(perCircuit + d.extraEqvLength > 0);
        const bool headerRuns = d.headerLength[0] + d.headerLength[1] > 0 ||
                                (d.headerNumber[1] > 0 && d.headerLength[2] + d.headerLength[3] > 0);
        const bool headerKnown = r.headerLoss[m] > 0 || !headerRuns;
        const QString notComputed = GetResourceText(18703);
        t.circuitLoss[m] = circuitKnown ? show(length, r.circuitLoss[m], p1) : notComputed;
        t.headerLoss[m] = headerKnown ? show(length, r.headerLoss[m], p1) : notComputed;
        t.totalLoss[m] =
            circuitKnown && headerKnown ? show(length, r.circuitLoss[m] + r.headerLoss[m], p1) : notComputed;
        if (!circuitKnown || !headerKnown) t.lossNote = GetResourceText(18705);
    }
    return t;
}

QString pumpFieldText(const SurfaceWaterResultTexts& t, const PumpFigureField& field) {
    if (field.mode != 0 && field.mode != 1) return {};
    const size_t m = size_t(field.mode);
    const QLatin1String name(field.name);
    if (name == QLatin1String("CATotalCapacityLabel")) return t.capacity[m];
    if (name == QLatin1String("CAPeakDemandLabel")) return t.peakDemand[m];
    if (name == QLatin1String("CAPumpCOPLabel")) return t.pumpCOP[m];
    if (name == QLatin1String("CASystemCOPLabel")) return t.systemCOP[m];
    return {};
}

} // namespace cvn
