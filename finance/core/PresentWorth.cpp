#include "finance/core/PresentWorth.h"

#include "common/core/NumberText.h"

#include <cmath>

namespace cvn::fin {

double RaiseToPower(double b, int k) {
    double p = 1.0;
    for (int i = 0; i < k; ++i)
        p *= b;
    return p;
}

double PresentWorthOfSeries(double amount, double escalation, double discount, double years, int start) {
    double sum = 0;
    for (int i = start;; ++i) {
        const bool firstAlwaysCounted = start == 0 && i == 0;
        if (!firstAlwaysCounted && i > years - 1) break;
        sum += amount * RaiseToPower(1 + escalation, i) / RaiseToPower(1 + discount, i);
    }
    return sum;
}

double PresentWorthOfYear(double amount, double escalation, double discount, int n) {
    return amount * RaiseToPower(1 + escalation, n) / RaiseToPower(1 + discount, n);
}

int replacementsWithin(double years, int period) {
    int r = static_cast<int>(std::trunc(years / period));
    const long long whole = static_cast<long long>(roundHalfEven(years));
    if (whole % period == 0) --r;
    return r;
}

double PresentWorthOfReplacements(double installedCost, double discount, int period, double years) {
    if (period >= years || period <= 0) return 0;
    const int r = replacementsWithin(years, period);
    double sum = 0;
    for (int j = 1; j <= r; ++j)
        sum += 0.5 * installedCost / RaiseToPower(1 + discount, period * j);
    return sum;
}

double EquipmentSalvage(double installedCost, int period, double discount, double years) {
    if (period <= 0) return 0;
    if (years <= period)
        return installedCost - PresentWorthOfSeries(installedCost / period, 0, discount, years, 0);
    const int r = replacementsWithin(years, period);
    if (r <= 0) return 0;
    return 0.5 * installedCost / RaiseToPower(1 + discount, period) -
           PresentWorthOfSeries(0.5 * installedCost / period, 0, discount, years + 1, period * r + 1);
}

std::optional<double> internalRateOfReturn(const VbArray<double>& cashFlow) {
    bool negative = false, positive = false;
    for (double v : cashFlow) {
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    if (!negative || !positive) return std::nullopt;

    double rate = 0.1;
    for (int attempt = 0; attempt < 20; ++attempt) {
        double value = 0, slope = 0;
        double factor = 1; // (1 + rate)^-y
        const double step = 1.0 / (1.0 + rate);
        for (int y = cashFlow.lbound(); y <= cashFlow.ubound(); ++y) {
            value += cashFlow[y] * factor;
            slope -= y * cashFlow[y] * factor * step;
            factor *= step;
        }
        if (slope == 0 || !std::isfinite(value) || !std::isfinite(slope)) return std::nullopt;
        const double next = rate - value / slope;
        if (!std::isfinite(next) || next <= -1) return std::nullopt;
        if (std::fabs(next - rate) < 1e-7) return next;
        rate = next;
    }
    return std::nullopt;
}

} // namespace cvn::fin
