#pragma once
// The numeric-box rules both loads windows set up alike: the number-of-units
// box of a heat pump and the Enter rule of the loop-flow box.

#include "common/ui/NumericBox.h"

namespace cvn {

// A number-of-units box: the leading number, rounded halves to even, 1 and
// more, held to what the zone file can store of a pump's units.
BoxConfig pumpUnitsBoxConfig();

// Enter in a loop-flow box: the box's rule first, then a flow of 0 takes the
// default of 3 gpm per ton, shown in the box.
void enterLoopFlow(NumericBox& box, double& flowRate);

} // namespace cvn
