#include "tools/core/CoaxialCalculator.h"

#include "common/core/Resources.h"

#include "common/core/VbError.h"
#include "engineering/core/FluidsList.h"
#include "engineering/core/PipeDiameterList.h"

#include <cmath>

namespace cvn::tools {

CoaxialBore defaultCoaxialBore() {
    // The catalogue and fluid tables the calculator reads (filling them again writes the same values).
    modPipeDiameterList::InitializePipeDiameterList();
    CoaxialBore b;
    for (int p = 0; p < 2; ++p) {
        lookUpPipeDiameters(b, p);
        takePipeTypeConductivity(b, p);
    }
    return b;
}

void takePipeTypeConductivity(CoaxialBore& b, int pipe) {
    b.pipeThermalConductivity[size_t(pipe)] =
        modPipeDiameterList::GetPipeThermalConductivity(b.pipeTypeIndex[size_t(pipe)]);
}

void lookUpPipeDiameters(CoaxialBore& b, int pipe) {
    const auto p = size_t(pipe);
    for (int kind = 0; kind < 2; ++kind)
        b.pipeDiameters[p][size_t(kind)] =
            modPipeDiameterList::GetPipeDiameter(kind, b.pipeSizeIndex[p], b.pipeTypeIndex[p]);
}

CoaxialResult calculateCoaxialResistance(CoaxialBore& b) {
    CoaxialResult r;
    b.gapWidth = (b.boreholeDiameter - b.pipeDiameters[1][0]) / 2.0;
    // The wall conductivity is the one the box holds: the pipe type's
    // (takePipeTypeConductivity) or the one the user typed over it.
    auto refuse = [&r](const QString& why) {
        r.reason = why;
        return r;
    };
    for (const auto& pipe : b.pipeDiameters)
        for (double d : pipe)
            if (!(d > 0)) return refuse(GetResourceText(16708));
    // Each pipe's wall: its inner diameter below its outer.
    for (size_t p = 0; p < 2; ++p)
        if (!(b.pipeDiameters[p][1] < b.pipeDiameters[p][0]))
            return refuse(
                ProgramText(19162, QStringLiteral("%1: the inner diameter must be below the outer diameter."))
                    .arg(GetResourceText(p == 0 ? 12701 : 12702)));
    if (!(b.pipeDiameters[0][0] < b.pipeDiameters[1][1])) return refuse(GetResourceText(16709));
    if (!(b.boreholeDiameter > 0)) return refuse(GetResourceText(16710));
    // The outer pipe must fit in the bore (a gap of 0 leaves it touching the wall).
    if (b.gapWidth < 0) return refuse(GetResourceText(16716));
    if (!(b.singleBoreholeDepth > 0)) return refuse(GetResourceText(16711));
    if (!(b.groutConductivity > 0)) return refuse(GetResourceText(16712));
    if (!(b.singleBoreFlowRate > 0)) return refuse(GetResourceText(16713));
    if (!(b.specificHeat > 0) || !(b.fluidDensity > 0) || !(b.viscosity > 0))
        return refuse(GetResourceText(16714));
    try {
        r.boreholeThermalResistance = modCalculations::coaxialResistanceOfWalls(
            b.singleBoreholeDepth, b.gapWidth, b.pipeDiameters, b.designTemp, b.specificHeat, b.fluidDensity,
            b.viscosity, b.pipeThermalConductivity, r.reynolds, b.groutConductivity, r.pipeThermalResistance,
            b.singleBoreFlowRate);
    } catch (const VbError&) {
        // No error number reaches the user: the inputs form no resistance.
        return refuse(GetResourceText(16715));
    }
    // Every figure the window shows of the run is a number, or none is shown.
    bool finite = std::isfinite(r.boreholeThermalResistance);
    for (size_t p = 0; p < 2; ++p)
        finite = finite && std::isfinite(r.reynolds[p]) && std::isfinite(r.pipeThermalResistance[p]);
    if (!finite) return refuse(GetResourceText(16715));
    r.ok = true;
    return r;
}

} // namespace cvn::tools
