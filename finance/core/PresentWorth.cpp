#include "finance/core/PresentWorth.h"

#include "common/core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    // The last replacement, at year L r, is discounted over those L r years.
    return 0.5 * installedCost / RaiseToPower(1 + discount, period * r) -
           PresentWorthOfSeries(0.5 * installedCost / period, 0, discount, years + 1, period * r + 1);
}

namespace {

// Present worth of the flows at a rate, year 0 undiscounted.
double presentWorthAt(const VbArray<double>& cashFlow, double rate) {
    double value = 0;
    double factor = 1; // (1 + rate)^-y
    const double step = 1.0 / (1.0 + rate);
    for (int y = cashFlow.lbound(); y <= cashFlow.ubound(); ++y) {
        value += cashFlow[y] * factor;
        factor *= step;
    }
    return value;
}

// The rates at which the present worth is looked at for a change of sign:
// near -100 %, every 1 % from -99 % to 100 %, every 5 % to 1000 %, then widening to 10^6 %.
const std::vector<double>& searchRates() {
    static const std::vector<double> rates = [] {
        std::vector<double> r{-0.9999, -0.999, -0.995};
        for (int p = -99; p <= 100; ++p)
            r.push_back(p / 100.0);
        for (int p = 105; p <= 1000; p += 5)
            r.push_back(p / 100.0);
        for (double x = 12; x <= 1e4; x *= 1.2)
            r.push_back(x);
        return r;
    }();
    return rates;
}

// A root of the present worth inside [a, b], where its signs differ: Newton's
// step where it stays inside the bracket, else halving it.
double solveInBracket(const VbArray<double>& cashFlow, double a, double b, double fa) {
    double x = 0.5 * (a + b);
    for (int i = 0; i < 200; ++i) {
        const double fx = presentWorthAt(cashFlow, x);
        if (fx == 0) return x;
        if ((fx < 0) == (fa < 0)) {
            a = x;
            fa = fx;
        } else {
            b = x;
        }
        // Slope of the present worth at x.
        double slope = 0, factor = 1;
        const double step = 1.0 / (1.0 + x);
        for (int y = cashFlow.lbound(); y <= cashFlow.ubound(); ++y) {
            slope -= y * cashFlow[y] * factor * step;
            factor *= step;
        }
        double next = slope != 0 ? x - fx / slope : 0.5 * (a + b);
        if (!std::isfinite(next) || next <= a || next >= b) next = 0.5 * (a + b);
        if (std::fabs(next - x) < 1e-12 * std::max(1.0, std::fabs(x)) || b - a < 1e-12) return next;
        x = next;
    }
    return x;
}

} // namespace

std::optional<double> internalRateOfReturn(const VbArray<double>& cashFlow) {
    bool negative = false, positive = false;
    for (double v : cashFlow) {
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    if (!negative || !positive) return std::nullopt;

    // Every bracket of a change of sign; of their roots, the one nearest 10 %.
    constexpr double kNear = 0.1;
    std::optional<double> best;
    auto consider = [&](double root) {
        if (!best || std::fabs(root - kNear) < std::fabs(*best - kNear)) best = root;
    };
    const std::vector<double>& rates = searchRates();
    double lastRate = 0, lastValue = 0;
    bool haveLast = false;
    for (double r : rates) {
        const double v = presentWorthAt(cashFlow, r);
        if (!std::isfinite(v)) {
            haveLast = false;
            continue;
        }
        if (v == 0) {
            consider(r);
        } else if (haveLast && lastValue != 0 && (v < 0) != (lastValue < 0)) {
            consider(solveInBracket(cashFlow, lastRate, r, lastValue));
        }
        lastRate = r;
        lastValue = v;
        haveLast = true;
    }
    return best;
}

} // namespace cvn::fin
