#pragma once
// Long-term temperature penalty of a field: by line-source superposition
// (stored heat around one bore, weighted by neighbour counts) or from the
// field's g-function table.

#include "engineering/core/EngineeringTypes.h"
#include "engineering/core/GFunctionTable.h"

namespace cvn::modCalculations {

// I(X) = integral from X to infinity of exp(-b^2)/b db = E1(X^2)/2, with E1 from
// the Abramowitz and Stegun approximations 5.1.53 (0 < X <= 0.5) and 5.1.56
// (X > 0.5). X <= 0 gives 0. X^2 beyond the exponential's range raises VbError 6.
double LineSourceIntegral(double x);

// Counts of the bores of an a x b grid with 0..4 orthogonal neighbours.
void CountGridNeighbours(NeighbourCounts& neighbourCounts, int a, int b);

// Penalty per mode (F) by the stored-heat method. separation and
// diffusionLimit in ft, a x b grid, diffusivity ft2/day, conductivity
// Btu/(h ft F), years, annual ground load kBtu/h (its sign gives the sign of
// the penalty), required total lengths ft, neighbourCounts as filled for the
// same grid. Penalties are 0 when r0 = S/2 exceeds diffusionLimit, and for a
// mode with zero length.
// A prediction time of 0 raises VbError 11 (below 0, VbError 5); a ring
// argument beyond the exponential's range VbError 6.
// A conductivity or diffusivity of 0 or below leaves zero penalties and
// returns the failure.
[[nodiscard]] CalcStatus
CalculateTemperaturePenaltyLineSource(double separation, double diffusionLimit, int a, int b,
                                      double diffusivity, double conductivity, double years,
                                      double annualGroundLoad, const ModeValues& lengths,
                                      const NeighbourCounts& neighbourCounts, ModeValues& penalties);

// Penalty per mode (F) from the g-function table, taken at the radius
// diffusionLimit (ft). Bore depth: fixedBoreLength (ft) in fixed-length mode,
// else the larger total length / (a b). boreDiameter in inches. A penalty
// above 100 F in magnitude is replaced by 1000 (and PenaltyOutOfRange is
// returned). A diffusivity of 0 or a bore depth of 0 raises VbError 11, a
// prediction time of 0 or below VbError 5 (ln of a non-positive time).
// A conductivity of 0 or below gives zero penalties and returns the failure;
// a table without the rows it reads returns NoGFunctionTable with zero penalties.
// unclampedPenalties, when given, receives the penalties before the
// replacement by 1000 (the length solve needs their sign and size).
// The last row of the g-function table CalculateTemperaturePenaltyGFunction
// reads for these inputs (it reads rows up to it, and no later one); -1 for
// a field without depth, whose penalty reads none.
int TemperaturePenaltyLastTableRow(int a, int b, double diffusivity, double years, const ModeValues& lengths,
                                   double fixedBoreLength, bool fixedLengthMode);

[[nodiscard]] CalcStatus
CalculateTemperaturePenaltyGFunction(double diffusionLimit, int a, int b, double diffusivity,
                                     double conductivity, double years, double annualGroundLoad,
                                     const ModeValues& lengths, double fixedBoreLength, double boreDiameter,
                                     bool fixedLengthMode, ModeValues& penalties, const GFunctionTable& table,
                                     ModeValues* unclampedPenalties = nullptr);

} // namespace cvn::modCalculations
