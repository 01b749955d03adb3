#pragma once
// The model's two interpolation tables: the month of a 365-day year after a
// start time (constant segments, periodic, an event at every month boundary)
// and the field's g-function over ln(t/ts) (Akima spline through the points,
// continued linearly with its end slopes).

#include <array>
#include <vector>

namespace cvn::coaxsim {

inline constexpr double SecondsPerYear = 31536000.0;
inline constexpr double SecondsPerDay = 86400.0;
// Day of the year at which each month ends (no leap years).
inline constexpr std::array<int, 12> MonthEndDay = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
inline constexpr std::array<int, 12> DaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

class MonthTable {
public:
    explicit MonthTable(double startTime = 0.0) : m_start(startTime) {}
    double startTime() const { return m_start; }
    // The month (1..12) valid on the interval that begins at t, 0 before the
    // start time. At a boundary the new month is returned.
    int monthAt(double t) const;
    // The next time after t at which the month changes: the start time while
    // t lies before it, then every month boundary of every year.
    double nextTimeEvent(double t) const;

private:
    double m_start;
};

class AkimaTable {
public:
    AkimaTable() = default;
    AkimaTable(std::vector<double> x, std::vector<double> y);
    double value(double u) const;
    double slopeAt(std::size_t i) const { return m_slope[i]; }

private:
    std::vector<double> m_x, m_y, m_slope;
};

// The abscissa of the g-function table: -15, -14.5, ..., 5 (41 points).
std::vector<double> gFunctionAbscissa();

} // namespace cvn::coaxsim
