#include "heatpumps/core/PumpDuty.h"

#include "common/core/Units.h"

#include <algorithm>
#include <cmath>

namespace cvn {

double PumpStep::carried() const {
    if (!(load > 0) || !(capacity > 0)) return 0.0;
    return std::min(load, capacity);
}

double PumpStep::power() const {
    const double c = carried();
    if (!(c > 0) || !(fullPower > 0)) return 0.0;
    return c >= capacity ? fullPower : fullPower * (c / capacity);
}

double PumpStep::shortfall() const {
    return load > 0 ? load - carried() : 0.0;
}

double PumpDuty::cop() const {
    if (!(energy > 0) || !(heat > 0)) return 0.0;
    const double c = heat / (energy * units::KbtuhPerKw);
    return std::isfinite(c) ? c : 0.0;
}

} // namespace cvn
