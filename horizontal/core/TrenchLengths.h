#pragma once
// From the required loop length (or the fixed field) to the pipe length per
// mode, the coil of a slinky loop included; and the layout values other
// windows read (finance, piping system builder, reports).
#include "horizontal/core/HorizontalDesign.h"

namespace cvn::hz {

// Pipe length (ft) of a slinky coil laid along a trench length T (ft), with
// loop pitch and diameter in inches; 0 when T is not above 0.
double SlinkyCoilLength(double trenchLength, double pitch, double diameter);
// totalPipeLengthPerMode for both modes.
void CalculateTrenchAndPipeLengths(HorizontalDesign& d);

int GetLongestIndex(const HorizontalDesign& d);
double GetTotalInstallationLength(const HorizontalDesign& d); // ft of trench (0 for no pipes per trench)
double GetTotalPipeLength(const HorizontalDesign& d);
double GetSystemFlowRate(const HorizontalDesign& d);
double GetTrenchSeparation(const HorizontalDesign& d);
double GetMaxLoads(const HorizontalDesign& d);

} // namespace cvn::hz

namespace cvn::hz {

inline constexpr int MsgTrenchWidthModified = 5033; // "Trench width modified."

// Fixed field: as many whole trenches as the field width holds at the trench
// separation (1 when there is no separation). A field narrower than one
// separation holds none, which the Calculate refuses.
void CalculateTrenchNumberFromAreaAndSeparation(HorizontalDesign& d);
// Design mode: the field width follows the trench number and separation. A
// separation that leaves less room between trenches than the horizontal pipe
// separation is widened; returns true then (the caller shows
// MsgTrenchWidthModified as a warning).
bool CalculateWidthFromTrenchNumberAndSeparation(HorizontalDesign& d);
// The field width (and a slab's pipe lines) the trench number and separation
// give, the separation left as it is: what an entry of the window works out
// of the trenches (an entry that would leave less room between them than the
// horizontal pipe separation is refused before, naming both).
void layOutFieldWidth(HorizontalDesign& d);
// A new slab's layout as its boxes work it out from the start: as many
// trenches as the slab's pipe lines and the width they give (in design
// mode), or the trenches its fixed width holds; the pipe lines then follow
// the width. A new slab then shows no count its inputs would not give.
void startNewEnergySlabLayout(HorizontalDesign& d);
// Whether the field dimension k (0 the width, 1 the length) is an input
// the user enters, its box open to entries: the length only in fixed length
// mode (a sized field's length is what Calculate works out), the width in
// fixed length mode and on an energy slab (its pipe lines follow the width);
// otherwise the trenches give it.
bool fieldDimensionEntered(const HorizontalDesign& d, int k);

} // namespace cvn::hz
