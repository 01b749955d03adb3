#pragma once
// Where the design holds each input of the borehole input rules: every
// member a value of the input lands in (an input may serve several, as the
// pipe diameters of the U-tube and of the coaxial bore). The walks over the
// inputs (a value set in each member, a file written and read back, a run)
// take the members from here, so an input added to the rules is walked
// wherever its members are.
#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/BoreholeInputRules.h"

#include <vector>

namespace cvn {

struct BhInputPlace {
    const char* what; // the member, in words
    double (*get)(const BoreholeDesign&);
    void (*set)(BoreholeDesign&, double);
};

// Every member the input is held in; none for an input without one.
const std::vector<BhInputPlace>& boreholeInputPlaces(BhInput input);

} // namespace cvn
