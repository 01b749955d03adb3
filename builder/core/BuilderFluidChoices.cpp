#include "builder/core/BuilderFluidChoices.h"

#include <array>

namespace cvn::psb {

namespace {

constexpr std::array<double, kFluidChoiceCount> kFreezingF{32, 30, 25, 20, 15, 10, 5};
constexpr std::array<double, kFluidChoiceCount> kFreezingC{0, -1.11, -3.89, -6.67, -9.44, -12.22, -15.0};
constexpr std::array<double, kFluidChoiceCount> kDesignF{50, 40, 32, 30, 25, 20, 15};
constexpr std::array<double, kFluidChoiceCount> kDesignC{10.0, 4.44, 0.0, -1.11, -3.89, -6.67, -9.44};

int entryOf(const std::array<double, kFluidChoiceCount>& table, double value) {
    for (int i = 0; i < kFluidChoiceCount; ++i)
        if (value == table[size_t(i)]) return i;
    return -1;
}

} // namespace

double freezingPointOfEntry(int entry) {
    return kFreezingF.at(size_t(entry));
}

int freezingPointEntry(double freezingTemp) {
    const int f = entryOf(kFreezingF, freezingTemp);
    if (f >= 0) return f;
    const int c = entryOf(kFreezingC, freezingTemp);
    return c >= 0 ? c : 0;
}

QStringList freezingPointTexts(bool metric) {
    if (metric)
        return {QStringLiteral("0"),     QStringLiteral("-1.11"),  QStringLiteral("-3.89"), QStringLiteral("-6.67"),
                QStringLiteral("-9.44"), QStringLiteral("-12.22"), QStringLiteral("-15.00")};
    return {QStringLiteral("32"), QStringLiteral("30"), QStringLiteral("25"), QStringLiteral("20"),
            QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("5")};
}

double designTemperatureOfEntry(int entry) {
    return kDesignF.at(size_t(entry));
}

int designTemperatureEntry(double designTemp) {
    const int f = entryOf(kDesignF, designTemp);
    return f >= 0 ? f : entryOf(kDesignC, designTemp);
}

QStringList designTemperatureTexts(bool metric) {
    if (metric)
        return {QStringLiteral("10.00"), QStringLiteral("4.44"),  QStringLiteral("0.00"), QStringLiteral("-1.11"),
                QStringLiteral("-3.89"), QStringLiteral("-6.67"), QStringLiteral("-9.44")};
    return {QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("32"), QStringLiteral("30"),
            QStringLiteral("25"), QStringLiteral("20"), QStringLiteral("15")};
}

bool reverseReturnTooFewCircuits(int returnType, int circuitNumber) {
    return returnType == 0 && (circuitNumber == 1 || circuitNumber == 2);
}

} // namespace cvn::psb
