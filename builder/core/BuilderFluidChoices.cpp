#include "builder/core/BuilderFluidChoices.h"

#include "engineering/core/FluidEntry.h"

#include <array>
#include <cmath>

namespace cvn::psb {

namespace {

// The builder's lists are the fluid tables' own (the fluid pages of the
// design windows show the same): °F as the tables hold them, °C as the lists
// show them, to two decimals.
static_assert(kFluidChoiceCount == int(cvn::kFreezingPointsF.size()) &&
              kFluidChoiceCount == int(cvn::kDesignTemperaturesF.size()));
using Entries = std::array<double, kFluidChoiceCount>;

Entries inCelsius(const Entries& fahrenheit) {
    Entries c{};
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = std::round((fahrenheit[i] - 32.0) * 5.0 / 9.0 * 100.0) / 100.0;
    return c;
}

int entryOf(const Entries& table, double value) {
    for (int i = 0; i < kFluidChoiceCount; ++i)
        if (value == table[size_t(i)]) return i;
    return -1;
}

} // namespace

double freezingPointOfEntry(int entry) {
    return cvn::kFreezingPointsF.at(size_t(entry));
}

int freezingPointEntry(double freezingTemp) {
    const int f = entryOf(cvn::kFreezingPointsF, freezingTemp);
    if (f >= 0) return f;
    const int c = entryOf(inCelsius(cvn::kFreezingPointsF), freezingTemp);
    return c >= 0 ? c : 0;
}

QStringList freezingPointTexts(bool metric) {
    return cvn::freezingPointTexts(metric);
}

double designTemperatureOfEntry(int entry) {
    return cvn::kDesignTemperaturesF.at(size_t(entry));
}

int designTemperatureEntry(double designTemp) {
    const int f = entryOf(cvn::kDesignTemperaturesF, designTemp);
    return f >= 0 ? f : entryOf(inCelsius(cvn::kDesignTemperaturesF), designTemp);
}

QStringList designTemperatureTexts(bool metric) {
    return cvn::designTemperatureTexts(metric);
}

bool reverseReturnTooFewCircuits(int returnType, int circuitNumber) {
    return returnType == 0 && (circuitNumber == 1 || circuitNumber == 2);
}

} // namespace cvn::psb
