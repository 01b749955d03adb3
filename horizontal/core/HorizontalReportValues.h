#pragma once
// Values of a horizontal design as its reports print them.

#include "horizontal/core/HorizontalDesign.h"

#include <QString>

namespace cvn::hz {

// The total field area, width x length of the fixed area: "###0.0" ft² with
// resource 3515 ("ft^2"), or in m² (each side x 0.3048) with 3514 ("m^2").
QString totalFieldAreaText(const HorizontalDesign& d, bool metric);

} // namespace cvn::hz
