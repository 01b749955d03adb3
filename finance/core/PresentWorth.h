#pragma once
// Present-worth arithmetic of the finance analysis. An annual amount falls
// due at the start of each year: year index 0 is not discounted, year index i
// is escalated by (1 + e)^i and discounted by (1 + d)^i. Rates are fractions
// per year here (percent / 100).

#include "common/core/VbArray.h"

#include <optional>
#include <vector>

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

// Residual value at the end of an analysis period of N years of equipment
// with a service life of L years, installed at cost C and renewed at the end
// of each life for half of C (as PresentWorthOfReplacements prices it): the
// straight-line value left of the unit in service at the end of the period
// (its cost times the share of its life still ahead), discounted over the N
// years. 0 for L = 0 (never replaced: no salvage), and 0 when the unit in
// service reaches the end of its life at or before the end of the period.
double EquipmentSalvage(double installedCost, int period, double discount, double years);

// Residual value of the ground loop, written off straight-line over 50 years
// and never renewed: its cost times (50 - N) / 50, discounted over the N
// years; 0 from 50 years on.
constexpr int kGroundLoopLife = 50;
double SubsurfaceSalvage(double loopCost, double discount, double years);

// Replacements strictly inside a period of N years for a replacement period L (> 0): the
// multiples of L below N, whole or fractional N alike.
int replacementsWithin(double years, int period);

// Nominal cash flows, index i the start of year i + 1 (index 0 undiscounted),
// whose present worths are the series and replacements above: the same
// years, the same amounts before discounting. Each adds sign x the amounts
// into flows, which must reach the last index used.
// A (1 + e)^i at every index i the series PresentWorthOfSeries sums.
void addSeriesFlows(VbArray<double>& flows, double amount, double escalation, double years, int start,
                    double sign);
// Half of C at every replacement year L j that PresentWorthOfReplacements prices.
void addReplacementFlows(VbArray<double>& flows, double installedCost, int period, double years, double sign);

// Every rate of return of yearly cash flows (fractions, ascending): the rates
// r above -100 % at which the present worth, the sum over y of flow(y) /
// (1 + r)^y, is 0, from -99.99 % to 10^6 %. The present worth is a polynomial
// in x = 1 / (1 + r); its roots are isolated by the roots of its derivatives
// (between two neighbouring roots of the derivative it is monotone, so each
// such interval holds at most one root, found by bisection), so roots closer
// together than any sampling step are all found. None when the flows do not
// change sign or no rate zeroes the present worth.
std::vector<double> ratesOfReturn(const VbArray<double>& cashFlow);

// The rate of return shown: of several rates, the one nearest 10 % (the
// customary first guess of a rate-of-return iteration); none without a rate.
constexpr double kRateOfReturnGuess = 0.1;
std::optional<double> internalRateOfReturn(const VbArray<double>& cashFlow);

} // namespace cvn::fin
