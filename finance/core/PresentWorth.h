#pragma once
// Present-worth arithmetic of the finance analysis. An annual amount falls
// due at the start of each year: year index 0 is not discounted, year index i
// is escalated by (1 + e)^i and discounted by (1 + d)^i. Rates are fractions
// per year here (percent / 100).

#include "common/core/VbArray.h"

#include <optional>

namespace cvn::fin {

// b multiplied k times onto 1; an exponent of 0 or less gives 1.
double RaiseToPower(double b, int k);

// Sum over year indexes i = start .. years - 1 of A (1 + e)^i / (1 + d)^i. A
// start of 0 always counts the first term (a period below one year gives A).
double PresentWorthOfSeries(double amount, double escalation, double discount, double years, int start);

// One year's amount: A (1 + e)^n / (1 + d)^n.
double PresentWorthOfYear(double amount, double escalation, double discount, int n);

// Present worth of the replacements of equipment installed at cost C and
// replaced every L years within an analysis period of N years: each costs
// half of C; none at the very end of the period.
double PresentWorthOfReplacements(double installedCost, double discount, int period, double years);

// Salvage value at the end of the period of equipment installed at cost C
// and replaced every L years (L = 0: never replaced, no salvage). Without a
// replacement within the period: C less the present worth of its straight-line
// write-off over the period. Otherwise only the equipment in service at the
// end counts: the last replacement (half of C, bought at year L r and
// discounted over those years) less the present worth of its write-off from
// the year after it on.
double EquipmentSalvage(double installedCost, int period, double discount, double years);

// Replacements strictly inside a period of N years for a replacement period L (> 0).
int replacementsWithin(double years, int period);

// Rate of return (a fraction) of yearly cash flows, year 0 undiscounted: the
// rate above -100 % at which their present worth is 0. The present worth is
// sampled for changes of sign, and each bracket found is solved by Newton's
// step kept inside the bracket (halving it otherwise). Of several roots, the
// one nearest 10 %. None when the flows do not change sign or no root exists.
std::optional<double> internalRateOfReturn(const VbArray<double>& cashFlow);

} // namespace cvn::fin
