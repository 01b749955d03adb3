#include "coaxsim/core/Tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cvn::coaxsim {

namespace {
// Month start times within a year, in s.
double monthStart(int i) {
    return i == 0 ? 0.0 : MonthEndDay[static_cast<std::size_t>(i - 1)] * SecondsPerDay;
}
// Times closer than this count as the same instant.
double sameInstant(double t) {
    return 1e-9 * (std::abs(t) + 1.0);
}
} // namespace

int MonthTable::monthAt(double t) const {
    if (t < m_start - sameInstant(t)) return 0;
    double tau = t - m_start;
    tau -= SecondsPerYear * std::floor(tau / SecondsPerYear);
    if (tau > SecondsPerYear - sameInstant(t)) tau = 0.0; // a whole year after the start: January again
    int month = 1;
    for (int i = 1; i < 12; ++i)
        if (tau >= monthStart(i) - sameInstant(t)) month = i + 1;
    return month;
}

double MonthTable::nextTimeEvent(double t) const {
    if (t < m_start - sameInstant(t)) return m_start;
    const double years = std::floor((t - m_start) / SecondsPerYear);
    for (double y = years; y <= years + 1.0; y += 1.0)
        for (int i = 0; i <= 12; ++i) {
            const double b = m_start + y * SecondsPerYear + (i == 12 ? SecondsPerYear : monthStart(i));
            if (b > t + sameInstant(t)) return b;
        }
    return std::numeric_limits<double>::infinity();
}

AkimaTable::AkimaTable(std::vector<double> x, std::vector<double> y) : m_x(std::move(x)), m_y(std::move(y)) {
    const std::size_t n = m_x.size();
    m_slope.assign(n, 0.0);
    if (n < 2) return;
    if (n == 2) {
        m_slope[0] = m_slope[1] = (m_y[1] - m_y[0]) / (m_x[1] - m_x[0]);
        return;
    }
    // Segment slopes with two extrapolated ones at each end.
    std::vector<double> m(n + 3);
    for (std::size_t i = 0; i + 1 < n; ++i)
        m[i + 2] = (m_y[i + 1] - m_y[i]) / (m_x[i + 1] - m_x[i]);
    m[1] = 2.0 * m[2] - m[3];
    m[0] = 2.0 * m[1] - m[2];
    m[n + 1] = 2.0 * m[n] - m[n - 1];
    m[n + 2] = 2.0 * m[n + 1] - m[n];
    for (std::size_t i = 0; i < n; ++i) {
        const double w1 = std::abs(m[i + 3] - m[i + 2]);
        const double w2 = std::abs(m[i + 1] - m[i]);
        m_slope[i] =
            (w1 + w2 == 0.0) ? 0.5 * (m[i + 1] + m[i + 2]) : (w1 * m[i + 1] + w2 * m[i + 2]) / (w1 + w2);
    }
}

double AkimaTable::value(double u) const {
    const std::size_t n = m_x.size();
    if (n == 0) return 0.0;
    if (n == 1) return m_y[0];
    if (u <= m_x[0]) return m_y[0] + m_slope[0] * (u - m_x[0]);
    if (u >= m_x[n - 1]) return m_y[n - 1] + m_slope[n - 1] * (u - m_x[n - 1]);
    const std::size_t i =
        static_cast<std::size_t>(std::upper_bound(m_x.begin(), m_x.end(), u) - m_x.begin()) - 1;
    const double h = m_x[i + 1] - m_x[i];
    const double s = (u - m_x[i]) / h;
    const double y0 = m_y[i], y1 = m_y[i + 1], d0 = m_slope[i] * h, d1 = m_slope[i + 1] * h;
    // Cubic Hermite segment.
    const double h00 = (1 + 2 * s) * (1 - s) * (1 - s), h10 = s * (1 - s) * (1 - s);
    const double h01 = s * s * (3 - 2 * s), h11 = s * s * (s - 1);
    return h00 * y0 + h10 * d0 + h01 * y1 + h11 * d1;
}

std::vector<double> gFunctionAbscissa() {
    std::vector<double> x(41);
    for (int k = 0; k < 41; ++k)
        x[static_cast<std::size_t>(k)] = -15.0 + 0.5 * k;
    return x;
}

} // namespace cvn::coaxsim
