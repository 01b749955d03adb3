#pragma once
// Texts the three design windows (borehole, horizontal, surface water) say
// alike, in the loaded language.

#include <QString>

namespace cvn {

// Calculate with no loads: not linked, or the loads window holds none. Says
// how to give the design its loads (text 18701).
QString noLoadsRefusalText();

} // namespace cvn

namespace cvn {

// The close question of a design: "Save" + " " + name + " " + "before
// closing?" (texts 1202, 1203).
QString saveBeforeClosingText(const QString& name);
// Its title, "Save Dialog" (text 1205).
QString saveDialogTitle();

} // namespace cvn
