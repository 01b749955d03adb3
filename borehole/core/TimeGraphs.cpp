#include "borehole/core/TimeGraphs.h"

#include "common/core/NumberText.h"
#include "common/core/Units.h"

#include <cmath>
#include <limits>

namespace cvn {

std::optional<int32_t> monthlyGraphStepCount(double years) {
    const double steps = roundHalfEven(12.0 * years);
    if (!(steps >= std::numeric_limits<int32_t>::min() && steps <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(steps);
}

int byYearWholeYears(double years) {
    return static_cast<int>(roundHalfEven(years));
}

std::vector<double> byYearEnteringWaterCurve(const std::vector<double>& S, const std::vector<double>& M,
                                             bool metric) {
    if (S.size() < 2 || M.size() != S.size()) return {};
    const int n = static_cast<int>(S.size()) - 1;
    const int N = 12 * n;
    std::vector<double> s(size_t(N) + 1, 0.0), m(size_t(N) + 1, 0.0);
    for (int t = 1; t <= N - 1; ++t) {
        const double f = (t % 12) / 12.0;
        const int k = t / 12;
        s[size_t(t)] = (1 - f) * S[size_t(k)] + f * S[size_t(k) + 1];
        m[size_t(t)] = (1 - f) * M[size_t(k)] + f * M[size_t(k) + 1];
    }
    s[size_t(N)] = S[size_t(n)];
    m[size_t(N)] = M[size_t(n)];
    const double pi = 3.14159265358979;
    std::vector<double> ewt(size_t(N) + 1);
    for (int t = 0; t <= N; ++t) {
        double v = m[size_t(t)] + s[size_t(t)] / 2.0 * std::sin((t - 2) * (2.0 * pi / 12.0));
        if (metric) v = units::fToC(v);
        ewt[size_t(t)] = v;
    }
    return ewt;
}

} // namespace cvn
