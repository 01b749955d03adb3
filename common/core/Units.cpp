#include "common/core/Units.h"

namespace cvn {

double UnitConversion::toDisplay(double us, bool metric) const {
    if (!metric) return us;
    switch (kind) {
    case Factor:
        return us * factor;
    case Temperature:
        return units::fToC(us);
    case TemperatureDifference:
        return units::fDiffToC(us);
    default:
        return us;
    }
}

double UnitConversion::fromDisplay(double shown, bool metric) const {
    if (!metric) return shown;
    switch (kind) {
    case Factor: {
        const double f = entryFactor != 0 ? entryFactor : factor;
        return f != 0 ? shown / f : shown;
    }
    case Temperature:
        return units::cToF(shown);
    case TemperatureDifference:
        return units::cDiffToF(shown);
    default:
        return shown;
    }
}

} // namespace cvn
