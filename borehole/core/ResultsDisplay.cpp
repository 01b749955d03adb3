#include "borehole/core/ResultsDisplay.h"

#include "borehole/core/FluidTemperaturesShown.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "designframe/core/UnitsShortfall.h"
#include "engineering/core/ZoneLoadProcessing.h"
#include "heatpumps/core/PumpFields.h"

namespace cvn::bh {

bool coaxialSimulatorResults(const BoreholeDesign& d) {
    return d.configuration == 3 && (d.coaxialSourceMode == 1 || d.coaxialSourceMode == 2) &&
           d.fixedLengthMode;
}

namespace {

// A result other than 0 is never shown as 0, however small (a bore of a
// field of thousands shows the inches it has, a flow of a small load its
// hundredths).
QString f1(double v) {
    return FormatNonZero(v, u"###0.0");
}

QString lengthText(double v) {
    return f1(v);
}

} // namespace

QString pumpFieldText(const ResultsPanelTexts& t, const PumpFigureField& field) {
    if (field.mode != 0 && field.mode != 1) return {};
    const ModeResultTexts& v = t.mode[field.mode];
    const QLatin1String name(field.name);
    if (name == QLatin1String("CATotalCapacityLabel")) return v.totalCapacity;
    if (name == QLatin1String("CAPeakDemandLabel")) return v.peakDemand;
    if (name == QLatin1String("CAPumpCOPLabel")) return v.pumpCOP;
    if (name == QLatin1String("CASystemCOPLabel")) return v.systemCOP;
    if (name == QLatin1String("CAEnergyUsageLabel")) return v.energyUsage;
    return {};
}

QString annualEnergyText(double kWhPerYear) {
    return kWhPerYear == 0 ? QStringLiteral("0") : Format(kWhPerYear, u"#.00E+0");
}

void clearResultValues(ResultsPanelTexts& t) {
    for (ModeResultTexts& v : t.mode) {
        for (QString* text : {&v.unitInlet, &v.totalLength, &v.boreLength, &v.unitOutlet, &v.peakLoad,
                              &v.totalCapacity, &v.flowRate, &v.soilTempChange, &v.pumpCOP, &v.systemCOP,
                              &v.peakDemand, &v.boreholeNumber, &v.energyUsage, &v.capacityNote})
            text->clear();
    }
    for (QString* text : {&t.condenserCapacity, &t.boilerCapacity, &t.towerFlow, &t.coolingRange,
                          &t.towerHours, &t.governingYear})
        text->clear();
}

double resultTotalLength(const BoreholeDesign& d, int m) {
    return d.fixedLengthMode ? d.numberOfBoreholes * d.fixedBoreLength : d.totalLength[size_t(m)];
}

double resultPeakDemand(const BoreholeDesign& d, const SimulationResults& sim, int m) {
    const int method = d.timeModeValue;
    double demand = method == 1   ? sim.monthlyPeakPower[m]
                    : method == 2 ? sim.hourlyPeakPower[m]
                                  : d.heatPumpPower[size_t(m)];
    demand += d.extraKW[0] + d.extraKW[2];
    if (d.hybridLoadPercent[size_t(m)] != 0) demand += d.extraKW[3] + d.extraKW[5];
    return demand;
}

double resultUnitsCapacity(const BoreholeDesign& d, const DesignDayState& s, const SimulationResults& sim,
                           int m) {
    const bool timeStep = d.timeModeValue == 1 || d.timeModeValue == 2;
    const double units =
        timeStep && sim.peakUnitCapacity[m] > 0 ? sim.peakUnitCapacity[m] : s.totalCapacity[m];
    const double balance = d.hybridLoadPercent[size_t(m)];
    return balance != 0 ? units * (1.0 - balance / 100.0) : units;
}

double resultAnnualEnergy(const BoreholeDesign& d, const SimulationResults& sim, int m) {
    if (d.timeModeValue == 2) return sim.annualEnergy[m];
    return d.numberOfYears != 0 ? sim.energyUsed[m] / d.numberOfYears : 0.0;
}

double peakPumpCOP(const BoreholeDesign& d, const SimulationResults& sim, bool linkedAverageBlock, int m) {
    if (!linkedAverageBlock || (d.timeModeValue != 1 && d.timeModeValue != 2)) return 0.0;
    return sim.peakPumpCOP[m];
}

QString resultsSavedOtherwise(const BoreholeResults& r, double fileVersion, const QString& fileName,
                              const TextSource& text) {
    constexpr int TextNoPeakCapacity = 20610; // %1: saved by an earlier version, which kept no capacity ...
    constexpr int TextDemandOfTheLoad =
        20611; // %1: ... took the peak demand and energy from the whole load ...
    if (r.method != 1 && r.method != 2) return {};
    if (fileVersion < 10.4) return text(TextNoPeakCapacity).arg(fileName);
    for (int m = 0; m < 2; ++m) {
        const double demand = r.method == 1 ? r.monthlyPeakPower[m] : r.hourlyPeakPower[m];
        const double capacity = r.peakUnitCapacity[m], cop = r.peakPumpCOP[m];
        // The units draw at most what their capacity takes at their COP.
        if (capacity > 0 && cop > 0 && demand * cop * units::KbtuhPerKw > capacity * (1 + 1e-6))
            return text(TextDemandOfTheLoad).arg(fileName);
    }
    return {};
}

QString governingYearNote(const BoreholeDesign& d, double governingYear, const TextSource& text) {
    // A fixed field and the time-step methods size no length.
    if (d.timeModeValue != 0 || d.fixedLengthMode || governingYear <= 0) return {};
    return text(19544).arg(Format(governingYear, u"###0"), Format(d.numberOfYears, u"###0"));
}

ResultsPanelTexts resultsPanelTexts(const BoreholeDesign& d, const DesignDayState& s,
                                    const SimulationResults& sim, const ResultsDisplayContext& c,
                                    const TextSource& text) {
    ResultsPanelTexts t;
    const bool metric = c.metric;
    const int method = d.timeModeValue;
    t.timeStepMethod = method == 1 || method == 2;
    auto temp = [metric](double f) { return metric ? units::fToC(f) : f; };
    auto length = [metric](double ft) { return metric ? ft * units::MetrePerFoot : ft; };
    auto load = [metric](double kbtuh) { return metric ? kbtuh * units::KwPerKbtuh : kbtuh; };
    auto flow = [metric](double gpm) { return metric ? gpm * units::LitrePerGallon : gpm; };
    auto eer = [metric](int m, double cop) { return !metric && m == 0 ? cop * units::KbtuhPerKw : cop; };

    // Captions.
    t.totalLengthCaption = text(metric ? 2104 : 2105);
    if (d.energyPileMode)
        t.boreLengthCaption =
            text(14411) + QStringLiteral(" (") + text(metric ? 3306 : 3307) + QStringLiteral("):");
    else
        t.boreLengthCaption = text(metric ? 2107 : 2108);
    const QString peakWord = t.timeStepMethod ? text(1512) + QLatin1Char(' ') : QString();
    t.unitInletCaption = peakWord + text(metric ? 2109 : 2110);
    t.unitOutletCaption = peakWord + text(metric ? 2111 : 2112);
    t.totalCapacityCaption = text(metric ? 2122 : 2123);
    t.peakLoadCaption = text(metric ? 2113 : 2114);
    t.pumpCOPCaption = text(metric ? 2116 : 9102);
    t.systemCOPCaption = t.timeStepMethod ? text(6603) + QLatin1Char(' ') + text(metric ? 2116 : 9102)
                                          : text(metric ? 2118 : 9103);
    t.flowRateCaption = text(metric ? 2120 : 2121);
    t.boilerCaption = text(metric ? 9086 : 9087) + QLatin1Char(':');
    t.condenserCaption = text(metric ? 2142 : 2143) + QLatin1Char(':');
    t.towerFlowCaption = text(metric ? 2144 : 2145) + QLatin1Char(':');
    t.rangeCaption = text(metric ? 2146 : 2147) + QLatin1Char(':');
    t.soilTempChangeCaption = text(metric ? 2150 : 2151) + QLatin1Char(':');
    t.soilTempChangeEnabled = !t.timeStepMethod;
    t.energyUsageCaption = text(6539) + QStringLiteral(" (") + text(5105) + QStringLiteral("):");
    t.peakDemandCaption = text(2115);
    t.boreholeNumberCaption = d.energyPileMode ? text(14410) + QLatin1Char(':') : text(2106);

    const bool coaxial = coaxialSimulatorResults(d);
    double coaxialFlow = d.systemFlow[0] > d.systemFlow[1] ? d.systemFlow[0] : d.systemFlow[1];
    if (d.quendraOption[0] == 1) coaxialFlow = d.systemFlow[1];
    for (int m = 0; m < 2; ++m) {
        ModeResultTexts& v = t.mode[m];
        const UnitTemperatures shown = shownUnitTemperatures(d, m);
        v.unitInlet = f1(temp(shown.inlet));
        v.unitOutlet = f1(temp(shown.outlet));
        if (d.fixedLengthMode) {
            v.totalLength = lengthText(length(resultTotalLength(d, m)));
            v.boreLength = lengthText(length(d.fixedBoreLength));
        } else if (!t.timeStepMethod && d.peakLoad[m] > 0 && !(d.totalLength[m] > 0)) {
            // A side with a load that needs no length of its own (the run
            // said why): no length was worked out for it, which is no 0 ft.
            v.totalLength = v.boreLength = text(18703);
        } else {
            v.totalLength = lengthText(length(d.totalLength[m]));
            v.boreLength = d.numberOfBoreholes == 0
                               ? QStringLiteral("0.0")
                               : lengthText(length(d.totalLength[m] / d.numberOfBoreholes));
        }
        v.peakLoad = f1(load(d.peakLoad[m]));
        const double balance = d.hybridLoadPercent[m];
        // The units' own capacity, as the method evaluated them; below the
        // peak load the panel says so, naming the units and the shortfall.
        const double capacity = resultUnitsCapacity(d, s, sim, m);
        v.totalCapacity = f1(load(capacity));
        // Without heat pump data (none chosen) the run used no heat pump
        // power: the units' capacity and efficiencies are no results.
        const bool noPump = !t.timeStepMethod && modCalculations::HeatPumpDataMissing(d.heatPumpCOP[m]);
        if (noPump) {
            v.totalCapacity = text(18703);
            v.capacityNote = unitsNotComputedText(d, m, text);
        } else if (t.timeStepMethod && modCalculations::HeatPumpDataMissing(d.seasonalCOP[m]) &&
                   !(sim.peakUnitCapacity[m] > 0)) {
            v.totalCapacity = text(18703); // the run evaluated no units
        } else {
            v.capacityNote = unitsShortfallText(d, m, capacity, d.peakLoad[m], metric, text);
        }
        double systemFlow = coaxial ? coaxialFlow : d.systemFlow[m];
        if (balance != 0) systemFlow *= 1.0 - balance / 100.0;
        v.flowRate = f1(flow(systemFlow));
        const bool noLengthWorkedOut =
            !d.fixedLengthMode && !t.timeStepMethod && d.peakLoad[m] > 0 && !(d.totalLength[m] > 0);
        if (t.timeStepMethod) {
            v.soilTempChange = text(6588);
        } else if (noLengthWorkedOut) {
            // Nor the ground's change around a length not worked out.
            v.soilTempChange = text(18703);
        } else {
            const double change =
                metric ? units::fDiffToC(-d.temperaturePenalty[m]) : -d.temperaturePenalty[m];
            v.soilTempChange = (-d.temperaturePenalty[m] > 0 ? QStringLiteral("+") : QString()) + f1(change);
        }
        // Heat pump COP.
        if (noPump) {
            v.pumpCOP = v.systemCOP = text(18703);
        } else if (!t.timeStepMethod) {
            v.pumpCOP = FormatNonZero(eer(m, d.heatPumpCOP[m]), u"####0.0");
            v.systemCOP = FormatNonZero(eer(m, d.systemCOP[m]), u"####0.0");
        } else {
            // A COP of 0 is none worked out (no heat pump data): not a result.
            v.systemCOP = modCalculations::HeatPumpDataMissing(d.seasonalCOP[m])
                              ? text(18703)
                              : FormatNonZero(eer(m, d.seasonalCOP[m]), u"##0.0");
            // The run's own peak COP (the coaxial run's too); EER for
            // cooling in English units, as Design Day.
            if (!c.linkedAverageBlock && sim.peakPumpCOP[m] == 0) {
                v.pumpCOP = text(18703);
                v.pumpCOPEnabled = false;
            } else {
                v.pumpCOP = sim.peakPumpCOP[m] != 0 ? f1(eer(m, sim.peakPumpCOP[m])) : text(18703);
            }
            // A side without a load has no efficiency to show, whatever the
            // pump: only one with a load is missing its heat pump.
            if ((v.pumpCOP == text(18703) || v.systemCOP == text(18703)) && d.peakLoad[m] > 0)
                v.capacityNote = unitsNotComputedText(d, m, text);
        }
        // Peak demand of the method with the extra power items.
        v.peakDemand = f1(resultPeakDemand(d, sim, m));
        v.boreholeNumber = Format(d.numberOfBoreholes, u"###0");
        v.energyUsage = annualEnergyText(resultAnnualEnergy(d, sim, m));
        // Design Day works out no annual energy: nothing is shown, not 0 (the
        // row shows when a time-step method is chosen, before its first run).
        if (!t.timeStepMethod) v.energyUsage.clear();
        // Without heat pump data no method worked out the units' power: the
        // demand and the energy it would make are no results either.
        if (noPump || (t.timeStepMethod && modCalculations::HeatPumpDataMissing(d.seasonalCOP[m])))
            v.peakDemand = v.energyUsage = text(18703);
    }
    t.condenserCapacity = f1(load(d.condenserCapacity));
    t.boilerCapacity = f1(load(d.boilerCapacity));
    t.towerFlow = f1(flow(d.coolingTowerFlow));
    t.coolingRange = f1(metric ? units::fDiffToC(d.coolingRange) : d.coolingRange);
    t.towerHours = Format(d.coolingTowerHours, u"####0");
    t.governingYear = governingYearNote(d, s.governingYear, text);
    const double rangeMin = d.unitOutletTemp[0] - d.inletTemp[0];
    t.coolingRangeMinimum = metric ? units::fDiffToC(rangeMin) : rangeMin;
    t.condenserCapacityMinimum = metric ? d.minCondenserCapacity * units::KwPerKbtuh : d.minCondenserCapacity;
    return t;
}

} // namespace cvn::bh
