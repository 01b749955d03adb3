#pragma once
// The benchmarks' fitted growth: the exponent k of a least-squares fit of
// time ~ N^k over the sizes whose time is positive (a negative or zero time
// marks a run without results); NaN with fewer than two such sizes.

#include <cmath>
#include <vector>

namespace cvn::bench {

inline double growthExponent(const std::vector<int>& sizes, const std::vector<double>& seconds) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (size_t i = 0; i < sizes.size() && i < seconds.size(); ++i) {
        if (!(seconds[i] > 0)) continue;
        const double x = std::log(sizes[i]), y = std::log(seconds[i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++n;
    }
    return n < 2 ? NAN : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

} // namespace cvn::bench
