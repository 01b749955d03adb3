#include "engineering/core/ExtraPower.h"

namespace cvn {

double requiredInputPower(double shaftPowerKw, double efficiencyPercent) {
    if (efficiencyPercent == 0.0) return 0.0;
    return shaftPowerKw / (efficiencyPercent / 100.0);
}

} // namespace cvn
