#include "heatpumps/core/PumpDuty.h"

#include "common/core/Units.h"

#include <cmath>

namespace cvn {

double PumpDuty::cop() const {
    if (!(energy > 0) || !(heat > 0)) return 0.0;
    const double c = heat / (energy * units::KbtuhPerKw);
    return std::isfinite(c) ? c : 0.0;
}

} // namespace cvn
