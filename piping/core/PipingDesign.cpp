#include "piping/core/PipingDesign.h"

namespace cvn::piping {

AutomationPresets::AutomationPresets() {
    const int16_t outlets[] = {8, 5, 5};
    const double separations[] = {20, 6, 6};
    const int16_t outletSizes[] = {7, 7, 9}; // 2 in., 2 in., 3 in.
    const int16_t leadSizes[] = {7, 9, 11};  // 2 in., 3 in., 4 in.
    const int16_t returnTypes[] = {kReverseReturn, kDirectReturn, kDirectReturn};
    for (int t = 0; t <= 2; ++t) {
        sectionOutletNumber[t] = outlets[t];
        sectionOutletSeparation[t] = separations[t];
        sectionOutletExtraSeparation[t] = 0;
        sectionOutletPipeSize[t] = outletSizes[t];
        sectionOutletPipeType[t] = 1; // SDR11
        leadPipeDistance[t] = 200;
        leadPipeExtraDistance[t] = 0;
        leadPipeSize[t] = leadSizes[t];
        leadPipeType[t] = 1;
        returnType[t] = returnTypes[t];
    }
}

PipeSizeOptions::PipeSizeOptions() {
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        pipeSizeAvailable[i] = i < pipeSizeCount;
        // SDR11 up to 2 1/2 in. (size 8), SDR13.5 from 3 in.
        pipeTypeBySize[i] = i <= 8 ? 1 : 22;
    }
}

} // namespace cvn::piping
