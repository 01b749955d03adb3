#pragma once
// Texts the three design windows (borehole, horizontal, surface water) say
// alike, in the loaded language.

#include <QString>

namespace cvn {

// Calculate with no loads: not linked, or the loads window holds none. Says
// how to give the design its loads (text 18701).
QString noLoadsRefusalText();

} // namespace cvn
