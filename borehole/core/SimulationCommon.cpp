#include "borehole/core/SimulationCommon.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"

namespace cvn::bh {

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
