#include "borehole/core/BorePresets.h"

#include "common/core/Resources.h"
#include "engineering/core/PipeDiameterList.h"

namespace cvn {

CoaxialSourcePreset coaxialSourcePreset(int sourceMode) {
    CoaxialSourcePreset p;
    if (sourceMode == 1 || sourceMode == 2) {
        p.pipeSize = {5, 12};
        p.pipeType = {1,
                      modPipeDiameterList::GetPipeTypeIndex(ResourceTextOr(2495, QStringLiteral("SDR26")))};
        if (sourceMode == 1)
            p.pipeDiameter = {{{1.66, 1.35}, {5.563, 5.135}}};
        else
            p.pipeDiameter = {{{1.5748, 1.28848}, {5.51181, 5.08783}}};
        p.boreholeDiameter = 8.0;
    } else {
        p.pipeSize = {6, 11};
        p.pipeType = {1, 1};
        p.pipeDiameter = {{{1.9, 1.55}, {4.5, 3.67}}};
        p.boreholeDiameter = 5.0;
    }
    p.singleBoreFlowRate = 3.0;
    return p;
}

PileSizeMm cataloguePile(int pileType) {
    switch (pileType) {
    case 1:
        return {300, 60};
    case 2:
        return {350, 60};
    case 3:
        return {400, 65};
    case 4:
        return {450, 70};
    case 5:
        return {500, 80};
    case 6:
        return {600, 90};
    case 7:
        return {800, 110};
    case 8:
        return {1000, 130};
    default:
        return {};
    }
}

} // namespace cvn
