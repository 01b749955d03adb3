#pragma once
// The extra power page: electrical input power of a motor-driven item from
// its shaft power and motor efficiency.

#include "common/core/Units.h"

namespace cvn {

// kW per hP on the extra power page.
inline constexpr double kKwPerHp = units::KwPerHp;

// The items of extraKW: 1, 4 and 6 are shaft powers (circulation pump, tower
// pump, tower fan), 0, 3 and 5 the input powers derived from them, 2 the
// additional power.
inline bool isShaftPower(int i) {
    return i == 1 || i == 4 || i == 6;
}

// Required input power = shaft power / (efficiency / 100); 0 when the efficiency is 0.
double requiredInputPower(double shaftPowerKw, double efficiencyPercent);

} // namespace cvn
