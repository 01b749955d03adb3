#pragma once
// Texts the three design windows (borehole, horizontal, surface water) say
// alike, in the loaded language.

#include <QString>

namespace cvn {

// Calculate with no loads: not linked, or the loads window holds none. Says
// how to give the design its loads (text 18701); where the catalogue gives
// no heat pump series, no loads window opens, and it names the file that
// keeps them shut and why instead (text 19946).
QString noLoadsRefusalText();
// Calculate with loads that a hybrid split put whole on the supplemental
// unit: the reason is the hybrid share, not missing loads (text 19403).
QString hybridTakesWholeLoadText();
// A hybrid share (a percentage of a peak, an energy or a load balance) as
// every hybrid label shows it: the number in its general text, the sign
// straight after it ("25%", "0%", "12.5%"). One text whatever shows it, so
// a redraw (a window brought forward, closed, its Hybrid On switched) never
// changes what a label reads while the share stays the same.
QString hybridShareText(double percent);

} // namespace cvn

namespace cvn {

// The close question of a design: "Save" + " " + name + " " + "before
// closing?" (texts 1202, 1203).
QString saveBeforeClosingText(const QString& name);
// Its title, "Save Dialog" (text 1205).
QString saveDialogTitle();
// A save refused because the design holds what its files would not read
// back: "The design was not saved: " and why, naming the input (text 19340).
QString designNotSavedText(const QString& why);

} // namespace cvn

namespace cvn {

// A design whose loads are gone: the zone file it names was not found
// (text 19520), the zone file could not be taken (why, naming the file;
// text 19521), or it was unlinked from the loads named (text 19522). Each
// says that the results are out of date and how to bring them back.
QString zoneFileNotFoundText(const QString& zoneFile);
QString zoneFileNotTakenText(const QString& why);
QString loadsUnlinkedText(const QString& loads);

} // namespace cvn

namespace cvn {

// Opening a design whose loads window holds unsaved loads: names the design
// file opened, the loads window and the zone file of the loads it holds, and
// what Yes, No and Cancel do (text 19523).
QString openWithUnsavedLoadsText(const QString& design, const QString& loadsWindow, const QString& held);

} // namespace cvn
