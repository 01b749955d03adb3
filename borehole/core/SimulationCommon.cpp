#include "borehole/core/SimulationCommon.h"

#include <cmath>

#include "common/core/Resources.h"
#include "common/core/Units.h"

namespace cvn::bh {

bool RunExtremes::carried(const double seasonalCOP[2]) const {
    const auto within = [](double v, double low, double high) {
        return std::isfinite(v) && v >= low && v <= high;
    };
    for (int x = 0; x < 2; ++x) {
        if (!within(inletAvgMaxMin[x][0], 0.0, 212.0) || !within(inletPkMaxMin[x][0], 0.0, 212.0))
            return false;
        if (!within(outletAvgMaxMin[x], -58.0, 302.0) || !within(outletPkMaxMin[x], -58.0, 302.0))
            return false;
        if (!std::isfinite(seasonalCOP[x]) || seasonalCOP[x] < 0) return false;
    }
    return true;
}

RunExtremes RunExtremes::startingAt(double t0) {
    RunExtremes e;
    for (int x = 0; x < 2; ++x) {
        e.inletAvgMaxMin[x][0] = t0;
        e.inletPkMaxMin[x][0] = t0;
        e.inletAvgMaxMin[x][1] = 0;
        e.inletPkMaxMin[x][1] = 0;
        e.outletAvgMaxMin[x] = t0;
        e.outletPkMaxMin[x] = t0;
    }
    return e;
}

QString Refusal::text() const {
    return resourceId > 0 ? GetResourceText(resourceId) : literal;
}

double fieldTimeScale(double boreLengthFt, double diffusivityFt2PerDay) {
    const double alpha = diffusivityFt2PerDay / SquareFeetPerDayPerSquareMetrePerSecond;
    const double hm = units::MetrePerFoot * boreLengthFt;
    return hm * hm / (9.0 * alpha);
}

double fluidCapacityRate(double flowGpm, double density, double specificHeat) {
    return flowGpm * density * specificHeat * 60.0 * units::CubicFootPerGallon;
}

} // namespace cvn::bh
