#include "horizontal/core/HorizontalResults.h"

#include "common/core/Format.h"
#include "common/core/Units.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/UnitsShortfall.h"
#include "engineering/core/ZoneLoadProcessing.h"
#include "heatpumps/core/PumpFields.h"

#include <cmath>

namespace cvn::hz {

using namespace cvn::units;

namespace {

int roundEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

ResultsPanelTexts resultsPanelTexts(const HorizontalDesign& d, bool metric, const TextSource& text) {
    ResultsPanelTexts r;
    const QString lengthUnit = text(metric ? 3306 : 3307);
    const QString areaUnit = text(metric ? 3514 : 3515);
    auto withUnit = [&](int id, const QString& unit) { return text(id) + " (" + unit + "):"; };
    // The numbers are those of the results record: none before a completed
    // run, the run's own (with the layout it sized) afterwards; the captions
    // follow the numbers.
    const HorizontalResults& res = d.results.value();
    const bool shown = d.results.hasResults();
    const bool slab = shown ? res.energySlabModeOn : d.energySlabModeOn;
    const bool fixed = shown ? res.fixedLengthModeOn : d.fixedLengthModeOn;
    const bool areaRow = fixed || slab;
    r.totalLengthCaption = areaRow ? withUnit(14434, areaUnit) : withUnit(5006, lengthUnit);
    r.trenchLengthCaption = withUnit(slab ? 14440 : 5007, lengthUnit);
    r.totalPipeLengthCaption = withUnit(5008, lengthUnit);
    r.pipeLengthPerTrenchCaption = withUnit(5009, lengthUnit);
    r.unitInletCaption = text(metric ? 2109 : 2110);
    r.unitOutletCaption = text(metric ? 2111 : 2112);
    r.totalCapacityCaption = text(metric ? 2122 : 2123);
    r.peakLoadCaption = text(metric ? 2113 : 2114);
    r.pumpCOPCaption = text(metric ? 2116 : 9102);
    r.systemCOPCaption = text(metric ? 2118 : 9103);
    r.flowRateCaption = text(metric ? 2120 : 2121);
    r.boilerCaption = text(metric ? 9086 : 9087) + ":";
    r.condenserCaption = text(metric ? 2142 : 2143) + ":";
    r.towerFlowCaption = text(metric ? 2144 : 2145) + ":";
    r.rangeCaption = text(metric ? 2146 : 2147) + ":";
    r.soilTempChangeCaption = text(metric ? 2150 : 2151) + ":";
    r.trenchNumberCaption = text(slab ? 14439 : 5005) + ":";
    r.peakDemandCaption = text(2115);

    const double lf = metric ? MetrePerFoot : 1.0;
    // A result other than 0 is never shown as 0, however small.
    auto len = [&](double ft) { return FormatNonZero(ft * lf, u"###0.0"); };
    auto temp = [&](double f) { return FormatNonZero(metric ? fToC(f) : f, u"###0.0"); };
    auto load = [&](double kbtuh) { return FormatNonZero(metric ? kbtuh * KwPerKbtuh : kbtuh, u"###0.0"); };

    const double area = (res.fixedAreaDimensions[0] * lf) * (res.fixedAreaDimensions[1] * lf);
    for (int i = 0; shown && i < 2; ++i) {
        ModeResultTexts& m = r.mode[i];
        const double required = res.requiredLength[i], total = res.totalPipeLengthPerMode[i];
        if (res.energySlabModeOn) {
            if (res.fixedLengthModeOn) {
                m.totalLength = FormatNonZero(area, u"###0.0");
                m.trenchLength = len(res.fixedAreaDimensions[1]);
            } else if (res.energySlabPipeLines == 0) {
                m.totalLength = QStringLiteral("0.0");
                m.trenchLength = QStringLiteral("0");
            } else {
                m.totalLength = FormatNonZero(
                    (total / res.energySlabPipeLines * lf) * (res.fixedAreaDimensions[0] * lf), u"###0.0");
                m.trenchLength = len((metric ? required : total) / res.energySlabPipeLines);
            }
        } else if (res.fixedLengthModeOn) {
            m.totalLength = FormatNonZero(area, u"###0.0");
            m.trenchLength = res.trenchNumber == 0 ? QStringLiteral("0.0") : len(res.fixedAreaDimensions[1]);
        } else {
            m.totalLength = res.pipeNumber != 0 ? len(required / res.pipeNumber) : QStringLiteral("0.0");
            m.trenchLength = (res.trenchNumber != 0 && res.pipeNumber != 0)
                                 ? len(required / (res.trenchNumber * res.pipeNumber))
                                 : QStringLiteral("0.0");
        }
        m.totalPipeLength = FormatNonZero(total * lf, u"####0.0");
        if (res.trenchNumber == 0)
            m.pipeLengthPerTrench = res.fixedLengthModeOn ? QStringLiteral("0.0") : QStringLiteral("0");
        else
            m.pipeLengthPerTrench = len(total / res.trenchNumber);
        if (res.lengthFailed[i]) // no length was found for this mode: show none
            m.totalLength = m.trenchLength = m.totalPipeLength = m.pipeLengthPerTrench = QString();
        m.unitInlet = temp(res.inletTemp[i]);
        m.unitOutlet = temp(res.outletTemp[i]);
        m.totalCapacity = load(res.installedCapacity[i]);
        m.peakLoad = load(res.peakLoad[i]);
        m.flowRate =
            FormatNonZero(metric ? res.systemFlow[i] * LitrePerGallon : res.systemFlow[i], u"###0.0");
        const double change = -res.temperaturePenalty[i] * (metric ? KelvinPerFahrenheit : 1.0);
        m.soilTempChange = (res.temperaturePenalty[i] < 0 ? QStringLiteral("+") : QString()) +
                           FormatNonZero(change, u"###0.0");
        m.peakDemand = FormatNonZero(res.peakDemand[i], u"###0.0");
        m.trenchNumber =
            FormatNonZero(res.energySlabModeOn ? res.energySlabPipeLines : res.trenchNumber, u"###0");
    }
    if (shown) {
        r.mode[0].pumpCOP =
            FormatNonZero(metric ? res.heatPumpCOP[0] : res.heatPumpCOP[0] * KbtuhPerKw, u"####0.0");
        r.mode[0].systemCOP =
            FormatNonZero(metric ? res.systemCOP[0] : res.systemCOP[0] * KbtuhPerKw, u"####0.0");
        r.mode[1].pumpCOP = FormatNonZero(res.heatPumpCOP[1], u"####0.0");
        r.mode[1].systemCOP = FormatNonZero(res.systemCOP[1], u"####0.0");
        for (int i = 0; i < 2; ++i) {
            ModeResultTexts& m = r.mode[i];
            if (modCalculations::HeatPumpDataMissing(res.heatPumpCOP[i])) {
                // No heat pump data: the run used no heat pump power. Units
                // chosen that have no ratings in the mode are named.
                m.totalCapacity = m.pumpCOP = m.systemCOP = m.peakDemand = text(18703);
                m.pumpNote = unitsNotComputedText(d, i, text);
            } else {
                m.pumpNote =
                    unitsShortfallText(d, i, res.installedCapacity[i], res.peakLoad[i], metric, text);
            }
        }
    }

    r.condenserCapacity = load(d.condenserCapacity);
    r.boilerCapacity = load(d.boilerCapacity);
    r.towerFlow = FormatNonZero(metric ? d.coolingTowerFlow * LitrePerGallon : d.coolingTowerFlow, u"###0.0");
    r.coolingRange = FormatNonZero(metric ? fDiffToC(d.coolingRange) : d.coolingRange, u"###0.0");
    r.towerHours = Format(d.coolingTowerHours, u"####0");
    const double rangeMin = !shown   ? 0.0
                            : metric ? fToC(res.outletTemp[0]) - fToC(res.inletTemp[0])
                                     : res.outletTemp[0] - res.inletTemp[0];
    r.coolingRangeMinimum = rangeMin;
    r.condenserCapacityMinimum =
        metric ? d.minimumCondenserCapacity * KwPerKbtuh : d.minimumCondenserCapacity;

    for (int i = 0; i < 2; ++i) {
        r.loadBalance[i] = hybridShareText(d.hybridPeakPercent[i]);
        r.loadBalanceSlider[i] = roundEven(d.hybridPeakPercent[i]);
        if (d.hybridOn) {
            r.percentPeakHybrid[i] = hybridShareText(d.percentPeakHybrid[i]);
            r.percentTotalHybrid[i] = hybridShareText(roundEven(d.percentTotalHybrid[i]));
            r.hybridPeakSlider[i] = roundEven(d.percentPeakHybrid[i]);
            r.hybridTotalSlider[i] = roundEven(d.percentTotalHybrid[i]);
        } else {
            r.percentPeakHybrid[i] = r.percentTotalHybrid[i] = hybridShareText(0);
        }
    }
    r.hybridFrameCaption = text(12855) + " " + text(d.hybridOn ? 9000 : 9001);
    return r;
}

QString pumpFieldText(const ResultsPanelTexts& t, const PumpFigureField& field) {
    if (field.mode != 0 && field.mode != 1) return {};
    const ModeResultTexts& v = t.mode[field.mode];
    const QLatin1String name(field.name);
    if (name == QLatin1String("CATotalCapacityLabel")) return v.totalCapacity;
    if (name == QLatin1String("CAPeakDemandLabel")) return v.peakDemand;
    if (name == QLatin1String("CAPumpCOPLabel")) return v.pumpCOP;
    if (name == QLatin1String("CASystemCOPLabel")) return v.systemCOP;
    return {};
}

} // namespace cvn::hz
