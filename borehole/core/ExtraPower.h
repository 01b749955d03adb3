#pragma once
// The extra power page: electrical input power of a motor-driven item from
// its shaft power and motor efficiency.

#include "common/core/Units.h"

namespace cvn {

// kW per hP on the extra power page.
inline constexpr double kKwPerHp = units::KwPerHp;

// Required input power = shaft power / (efficiency / 100); 0 when the efficiency is 0.
double requiredInputPower(double shaftPowerKw, double efficiencyPercent);

} // namespace cvn
