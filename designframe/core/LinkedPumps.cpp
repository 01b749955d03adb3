#include "designframe/core/LinkedPumps.h"

#include "contracts/core/LoadsModule.h"

namespace cvn {

void updateLinkedPumps(LoadsModule& loads) {
    loads.updatePumpsForDesignRun();
    loads.SetFluidsTabbedPaneSwitchVariables();
}

} // namespace cvn
