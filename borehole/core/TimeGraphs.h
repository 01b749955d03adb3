#pragma once
// Step counts and the by-year inlet temperature curve of the borehole
// window's time graphs.

#include <cstdint>
#include <optional>
#include <vector>

namespace cvn {

// 12 x years rounded to the nearest integer (halves to even) as a 32-bit
// count; none when it does not fit.
std::optional<int32_t> monthlyGraphStepCount(double years);

// Whole years of the by-year graph: years rounded half to even (0.5 -> 0,
// 1.5 -> 2, 2.5 -> 2).
int byYearWholeYears(double years);

// The by-year curve. swing[k] and mean[k] for k = 0..n (index 0 copies year
// 1): EWT(t) = m(t) + s(t) / 2 x sin((t - 2) x pi / 6) for t = 0..12n, with
// s and m interpolated month by month between the years, s(0) = m(0) = 0 and
// s(12n) = swing[n], m(12n) = mean[n]. metric: the values in C.
std::vector<double> byYearEnteringWaterCurve(const std::vector<double>& swing,
                                             const std::vector<double>& mean, bool metric);

} // namespace cvn
