#include "borehole/core/BoreholeDesign.h"

namespace cvn {

BoreholeDesign::BoreholeDesign(const BoreholeDesign&) = default;
BoreholeDesign& BoreholeDesign::operator=(const BoreholeDesign&) = default;
BoreholeDesign::~BoreholeDesign() = default;

} // namespace cvn
