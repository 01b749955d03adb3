/*
 * Builds an input rule on request from a caption of the language library, a range and, for
 * measured values, a conversion with the suffixes of both unit systems. Small helpers fill the
 * rule: one marks it as integer, one leaves that flag at its default and takes optional units, and
 * one builds on the latter for lengths in feet. The public functions supply just caption ids,
 * limits and units, and nothing is kept between calls.
 */
#include "builder/core/BuilderRules.h"

#include "common/core/Resources.h"
#include "engineering/core/PipeDiameterList.h"

namespace cvn::psb::rules {

namespace {

// A caption of the language library without the colon some captions end in.
QString caption(int id) {
    // The first trim exposes a colon followed by blanks, the last one removes blanks that stood
    // before it: "Length : " becomes "Length".
    QString text = GetResourceText(id).trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

InputRule whole(int nameId, double min, double max) {
    InputRule r;
    r.name = caption(nameId);
    r.min = min;
    r.max = max;
    r.integer = true;
    return r;
}

InputRule ranged(int nameId, double min, double max, UnitConversion unit = {}, const char* us = "",
                 const char* metric = "") {
    InputRule r;
    r.name = caption(nameId);
    r.min = min;
    r.max = max;
    r.unit = unit;
    r.unitSuffixUs = us;
    r.unitSuffixMetric = metric;
    return r;
}

// The lower limit is 0 for all lengths; max is in feet, not metres.
InputRule feet(int nameId, double max) {
    return ranged(nameId, 0.0, max, UnitConversion::scale(units::MetrePerFoot), "ft", "m");
}

} // namespace

// The captions follow the language library loaded: each rule is made when
// asked for.
InputRule count() {
    return whole(13066, 0, 32767);
}
InputRule length() {
    return feet(12401, 100000.0);
}
InputRule extraLength() {
    return feet(12402, 100000.0);
}
InputRule separation() {
    return feet(5013, 10000.0);
}
InputRule pipeSize() {
    // Indexes start at 0, so a list of n sizes allows 0 to n - 1.
    return whole(2418, 0, modPipeDiameterList::PipeSizeCount - 1);
}
InputRule pipeType() {
    return whole(2419, 0, modPipeDiameterList::PipeTypeCount - 1);
}
InputRule circuitsPerUnit() {
    // Not marked integer, since a unit can hold part of a circuit, such as 0.5.
    return ranged(13068, 0.0, 100000.0);
}
InputRule subCircuits() {
    return whole(13072, 1, 3);
}
InputRule flowPathType() {
    return whole(13069, 0, 2);
}
InputRule configuration() {
    return whole(5010, 0, 3);
}
InputRule returnType() {
    return whole(12460, 0, 1);
}
InputRule switchValue() {
    return whole(13097, 0, 1);
}
InputRule fluidType() {
    return whole(2223, 0, 7);
}
InputRule flowRate() {
    return ranged(3213, 0.0, 100000.0, UnitConversion::scale(units::LitrePerGallonBuilder), "gpm", "l/min");
}
InputRule temperature() {
    // Fahrenheit and Celsius differ by an offset as well as a factor (32 °F is 0 °C), so a plain
    // scale would not do.
    return ranged(12054, -200.0, 400.0, UnitConversion::temperature(), "°F", "°C");
}
InputRule percentAntifreeze() {
    return ranged(13160, 0.0, 100.0, {}, "%", "%");
}
InputRule density() {
    return ranged(12057, 0.0, 10000.0, UnitConversion::scale(units::KgM3PerLbFt3), "lb/ft³", "kg/m³");
}
InputRule specificHeat() {
    return ranged(2216, 0.0, 10000.0);
}
InputRule fluidValue() {
    // Both limits are finite, so negative values pass but an infinity lies outside the range.
    return ranged(12056, -1e300, 1e300);
}

} // namespace cvn::psb::rules
