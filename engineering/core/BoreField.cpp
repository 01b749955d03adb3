#include "engineering/core/BoreField.h"

#include "engineering/core/PipeResistance.h"

#include <cmath>

namespace cvn {

double BoreField::distance(int i, int j) const {
    const auto& p = coordinates[static_cast<size_t>(i)];
    const auto& q = coordinates[static_cast<size_t>(j)];
    return std::sqrt(modCalculations::IntegerPower(p[1] - q[1], 2) +
                     modCalculations::IntegerPower(p[0] - q[0], 2));
}

} // namespace cvn
