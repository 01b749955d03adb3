/*
 * Seeds the builder's values from the presets, finds a free group name and turns box text into
 * stored numbers. The length functions work as a pair: readGHXLength stores 0 for text it cannot
 * parse, and leaveGHXLength later decides whether a stored 0 gives way to the fallback.
 */
#include "piping/core/GHXModuleOptions.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"

#include <QSet>
#include <cmath>

namespace cvn::piping {

GHXModuleOptions GHXModuleOptions::fromPresets(const AutomationPresets& p, int16_t moduleType,
                                               const QString& groupName) {
    GHXModuleOptions o;
    // Indexes every per-type preset array without a range check, so callers must pass a type those
    // arrays cover.
    const int t = moduleType;
    o.moduleType = moduleType;
    o.groupName = groupName;
    o.sectionOutletNumber = p.sectionOutletNumber[t];
    o.sectionOutletPipeSize = p.sectionOutletPipeSize[t];
    o.sectionOutletPipeType = p.sectionOutletPipeType[t];
    o.sectionOutletSeparation = p.sectionOutletSeparation[t];
    o.sectionOutletExtraSeparation = p.sectionOutletExtraSeparation[t];
    o.leadPipeDistance = p.leadPipeDistance[t];
    o.leadPipeExtraDistance = p.leadPipeExtraDistance[t];
    o.leadPipeSize = p.leadPipeSize[t];
    o.leadPipeType = p.leadPipeType[t];
    o.returnType = p.returnType[t];
    // Other module types keep the circuit members at their default of 0.
    if (moduleType == GHXModuleType) {
        o.circuitPipeSize = p.circuitPipeSize;
        o.circuitPipeType = p.circuitPipeType;
        o.oneWayCircuitLength = p.oneWayCircuitLength;
        o.oneWayCircuitExtraLength = p.oneWayCircuitExtraLength;
        o.circuitsPerParallelLoop = p.circuitsPerParallelLoop;
        o.circuitsPerOneWayLength = p.circuitsPerOneWayLength;
    }
    return o;
}

QString proposeGroupName(const PipingNetwork& network, const QString& base) {
    QSet<QString> taken;
    for (const PipingUnitPtr& unit : network.pipingUnits)
        taken.insert(unit->groupName);
    // Ends because the set of taken names is finite; gaps are reused, so with #01 and #03 taken
    // the result is #02.
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral(" #") + Format(n, u"00");
        if (!taken.contains(candidate)) return candidate;
    }
}

std::optional<int16_t> readGHXCount(const QString& text) {
    const double v = roundHalfEven(Val(text));
    // Tested before the cast, which is undefined outside int16_t; the negated form also turns away
    // NaN.
    if (!(v >= -32768 && v <= 32767)) return std::nullopt;
    // Applies after rounding: -3 gives 1, but -0.4 has become zero and gives 0.
    if (v < 0) return int16_t{1};
    return static_cast<int16_t>(v);
}

GHXLengthEntry readGHXLength(const QString& text, bool metric, double fallback) {
    const std::optional<double> v = parseLocaleNumber(text);
    if (!v) return {0, false};
    const double feet = metric ? *v / units::MetrePerFoot : *v;
    // 3048 m is 10000 ft to within rounding of the conversion.
    if (!(feet >= 0 && feet <= kGHXBuilderMaxLength * (1 + 1e-12))) return {fallback, true};
    return {feet, false};
}

double leaveGHXLength(const QString& text, double value, double fallback) {
    if (value != 0) return value;
    return Val(text) == 0 ? fallback : 0;
}

} // namespace cvn::piping
