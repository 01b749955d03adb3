#include "engineering/core/FluidFreezing.h"

#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidsList.h"

#include <cmath>

namespace cvn {

namespace {

constexpr double kWaterFreezingF = 32.0;

enum : int {
    TextFluidFreezes = 20140, // %1 freezes at %2, and the %3 would be %4 ...
    TextByWeight = 12506,     // "% by Weight"
    TextByVolume = 12507,     // "% by Volume"
    TextFluidPage = 2003,     // "Fluid"
};

} // namespace

std::optional<double> percentByWeightOf(const FluidAtConcentration& f) {
    if (f.byWeight) return f.percent;
    // Percent by volume v of an antifreeze of specific gravity g: the inverse
    // of the fluid page's weight-to-volume conversion,
    // w = 100 r / ((1 - r) / g + r) with r = v / 100.
    const std::optional<double> own = antifreezeSpecificGravity(f.fluidType);
    const double g = own ? *own : f.specificGravity;
    if (!(g > 0)) return std::nullopt;
    const double r = f.percent / 100.0;
    const double denominator = (1.0 - r) / g + r;
    if (!(denominator > 0)) return std::nullopt;
    return 100.0 * r / denominator;
}

std::optional<double> freezingPointF(const FluidAtConcentration& f) {
    if (f.fluidType == 0) return kWaterFreezingF;
    if (f.fluidType < 0 || f.fluidType >= modFluidsList::FluidTypeCount) return std::nullopt;
    const std::optional<double> w = percentByWeightOf(f);
    if (!w || !std::isfinite(*w)) return std::nullopt;
    if (*w <= 0) return kWaterFreezingF;
    // The list's entries from water (entry 0, 0 %) to the strongest solution
    // (entry 6, level 0): entry e > 0 is level 6 - e of the tables.
    double lowerPercent = 0, lowerFreezing = kFreezingPointsF[0];
    for (size_t e = 1; e < kFreezingPointsF.size(); ++e) {
        const double p = modFluidsList::tableAntifreezePercent(f.fluidType, int(6 - e));
        const double t = kFreezingPointsF[e];
        if (*w <= p) {
            if (p == lowerPercent) return t;
            return lowerFreezing + (t - lowerFreezing) * (*w - lowerPercent) / (p - lowerPercent);
        }
        lowerPercent = p;
        lowerFreezing = t;
    }
    return std::nullopt; // stronger than the tables' strongest solution
}

QString fluidWithConcentration(const FluidAtConcentration& f) {
    constexpr int TextFirstFluidName = 2224; // "Water" .. "Calcium Chloride"
    const QString name = f.fluidType >= 0 && f.fluidType < modFluidsList::FluidTypeCount
                             ? ResourceTextOr(TextFirstFluidName + f.fluidType, f.name)
                             : f.name;
    if (f.fluidType == 0) return name;
    return name + QLatin1Char(' ') + Format(f.percent, u"##0.0") +
           ResourceTextOr(f.byWeight ? TextByWeight : TextByVolume,
                          f.byWeight ? QStringLiteral("% by Weight") : QStringLiteral("% by Volume"));
}

QString fluidTemperatureText(double valueF, const InputRule& temperature, bool metric) {
    const char* suffix = metric ? temperature.unitSuffixMetric : temperature.unitSuffixUs;
    QString t = Format(temperature.unit.toDisplay(valueF, metric), u"###0.0");
    if (suffix && *suffix) t += QLatin1Char(' ') + QString::fromUtf8(suffix);
    return t;
}

std::optional<QString> freezingFluidNotice(const FluidAtConcentration& f,
                                           const std::vector<FluidTemperature>& temperatures,
                                           const QString& change, const InputRule& temperature, bool metric) {
    const std::optional<double> freezing = freezingPointF(f);
    if (!freezing) return std::nullopt;
    const FluidTemperature* lowest = nullptr;
    for (const FluidTemperature& t : temperatures) {
        // A temperature that is no number is no fluid temperature to judge
        // here (the run's own checks refuse it).
        if (!std::isfinite(t.valueF) || !(t.valueF < *freezing)) continue;
        if (!lowest || t.valueF < lowest->valueF) lowest = &t;
    }
    if (!lowest) return std::nullopt;
    return ProgramText(
               TextFluidFreezes,
               QStringLiteral("%1 freezes at %2, and the %3 is %4: the fluid would freeze in "
                              "the loop. %5 Or give the fluid a lower freezing point on the %6 page."))
        .arg(fluidWithConcentration(f), fluidTemperatureText(*freezing, temperature, metric), lowest->what,
             fluidTemperatureText(lowest->valueF, temperature, metric), change,
             ResourceTextOr(TextFluidPage, QStringLiteral("Fluid")));
}

QString fluidTemperatureName(FluidPoint point, int side, bool lowestOfRun) {
    const QString mode = side == 0 ? ResourceTextOr(18964, QStringLiteral("cooling"))
                                   : ResourceTextOr(18965, QStringLiteral("heating"));
    QString name;
    switch (point) {
    case FluidPoint::HeatPumpInlet:
        name = ProgramText(20145, QStringLiteral("heat pump inlet temperature in %1")).arg(mode);
        break;
    case FluidPoint::HeatPumpOutlet:
        name = ProgramText(20146, QStringLiteral("heat pump outlet temperature in %1")).arg(mode);
        break;
    case FluidPoint::CircuitOutlet:
        name = ProgramText(20147, QStringLiteral("fluid leaving the circuits in %1")).arg(mode);
        break;
    }
    return lowestOfRun ? ProgramText(20148, QStringLiteral("%1 at its lowest over the run")).arg(name) : name;
}

QString raiseInputsText(const QString& input, const QString& orInput) {
    if (orInput.isEmpty()) return ProgramText(20141, QStringLiteral("Raise the %1.")).arg(input);
    return ProgramText(20142, QStringLiteral("Raise the %1 or the %2.")).arg(input, orInput);
}

QString lengthenFieldText(const QString& fieldLength, const QString& ground) {
    return ProgramText(20143, QStringLiteral("Lengthen the field (the %1) or check the %2."))
        .arg(fieldLength, ground);
}

QString addBoresText(const QString& ground) {
    return ProgramText(20144, QStringLiteral("Add bores or bore length, or check the %1.")).arg(ground);
}

} // namespace cvn
