#include "finance/core/PresentWorth.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace cvn::fin {

namespace {

// The powers b^0 .. b^n of the bases raised last, each made from the one
// below by one more multiplication, just as the plain product makes it: an
// analysis raises the same few rates (1 + e, 1 + d) to every year of its
// period for every cost, year after year.
struct KeptPowers {
    std::uint64_t base = 0; // the base's bits
    std::vector<double> powers;
};
constexpr int kKeptBases = 8;
constexpr int kKeptExponents = 4096;

} // namespace

double RaiseToPower(double b, int k) {
    if (k <= 0) return 1.0;
    if (k > kKeptExponents) {
        double p = 1.0;
        for (int i = 0; i < k; ++i)
            p *= b;
        return p;
    }
    thread_local std::array<KeptPowers, kKeptBases> kept;
    thread_local int used = 0, next = 0;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(b);
    KeptPowers* entry = nullptr;
    for (int i = 0; i < used && !entry; ++i)
        if (kept[size_t(i)].base == bits) entry = &kept[size_t(i)];
    if (!entry) {
        entry = &kept[size_t(next)];
        next = (next + 1) % kKeptBases;
        used = std::max(used, next == 0 ? kKeptBases : next);
        entry->base = bits;
        entry->powers.assign(1, 1.0);
    }
    std::vector<double>& p = entry->powers;
    while (p.size() <= size_t(k))
        p.push_back(p.back() * b);
    return p[size_t(k)];
}

// The powers of year i + 1 are those of year i times the base once more,
// as RaiseToPower makes them (a power of 0 or less is 1).
double PresentWorthOfSeries(double amount, double escalation, double discount, double years, int start) {
    double sum = 0;
    double escalated = RaiseToPower(1 + escalation, start), discounted = RaiseToPower(1 + discount, start);
    for (int i = start;; ++i) {
        const bool firstAlwaysCounted = start == 0 && i == 0;
        if (!firstAlwaysCounted && i > years - 1) break;
        sum += amount * escalated / discounted;
        if (i < 0) continue; // a power of 0 or less is 1
        escalated *= 1 + escalation;
        discounted *= 1 + discount;
    }
    return sum;
}

double PresentWorthOfYear(double amount, double escalation, double discount, int n) {
    return amount * RaiseToPower(1 + escalation, n) / RaiseToPower(1 + discount, n);
}

int replacementsWithin(double years, int period) {
    // Renewals fall at L, 2 L, ... strictly before N: a fractional period counts the one
    // inside it, and none falls at the very end of a whole period.
    return std::max(0, static_cast<int>(std::ceil(years / period)) - 1);
}

double PresentWorthOfReplacements(double installedCost, double discount, int period, double years) {
    if (period >= years || period <= 0) return 0;
    const int r = replacementsWithin(years, period);
    double sum = 0;
    for (int j = 1; j <= r; ++j)
        sum += 0.5 * installedCost / RaiseToPower(1 + discount, period * j);
    return sum;
}

namespace {

// The share of a unit's life still ahead at the given age.
double lifeAhead(double life, double age) {
    return life > 0 ? std::max(0.0, life - age) / life : 0.0;
}

// (1 + d)^N, by RaiseToPower for a whole N like every other discount.
double discountOver(double discount, double years) {
    const double whole = std::floor(years);
    return whole == years && whole <= 32767 ? RaiseToPower(1 + discount, static_cast<int>(whole))
                                            : std::pow(1 + discount, years);
}

} // namespace

double EquipmentSalvage(double installedCost, int period, double discount, double years) {
    if (period <= 0) return 0;
    double value = 0; // straight-line value left at the end of the period
    if (years <= period) {
        value = installedCost * lifeAhead(period, years);
    } else {
        // The unit in service is the last replacement, bought at year L r for half of C.
        const int r = replacementsWithin(years, period);
        if (r <= 0) return 0;
        value = 0.5 * installedCost * lifeAhead(period, years - double(period) * r);
    }
    return value / discountOver(discount, years);
}

double SubsurfaceSalvage(double loopCost, double discount, double years) {
    return loopCost * lifeAhead(kGroundLoopLife, years) / discountOver(discount, years);
}

void addSeriesFlows(VbArray<double>& flows, double amount, double escalation, double years, int start,
                    double sign) {
    if (amount == 0) return;
    double escalated = RaiseToPower(1 + escalation, start); // times the base once more each year
    for (int i = start;; ++i) {
        const bool firstAlwaysCounted = start == 0 && i == 0;
        if (!firstAlwaysCounted && i > years - 1) break;
        flows[i] += sign * amount * escalated;
        if (i >= 0) escalated *= 1 + escalation;
    }
}

void addReplacementFlows(VbArray<double>& flows, double installedCost, int period, double years,
                         double sign) {
    if (period >= years || period <= 0) return;
    const int r = replacementsWithin(years, period);
    for (int j = 1; j <= r; ++j)
        flows[period * j] += sign * 0.5 * installedCost;
}

namespace {

// The present worth at x = 1 / (1 + r) of flows c[0..n] (c[i] x^i), times a
// positive factor (x^-n above x = 1) so that no power overflows: its sign
// and roots are those of the present worth.
double scaledWorth(const std::vector<double>& c, double x) {
    double v = 0;
    if (x <= 1) {
        for (size_t i = c.size(); i-- > 0;)
            v = v * x + c[i];
    } else {
        const double y = 1 / x;
        for (double ci : c)
            v = v * y + ci;
    }
    return v;
}

int signChanges(const std::vector<double>& c) {
    int changes = 0, last = 0;
    for (double v : c) {
        const int s = v > 0 ? 1 : v < 0 ? -1 : 0;
        if (s != 0 && last != 0 && s != last) ++changes;
        if (s != 0) last = s;
    }
    return changes;
}

// The derivative in x, scaled to a largest coefficient of 1 (roots unchanged).
std::vector<double> derivative(const std::vector<double>& c) {
    std::vector<double> d(c.size() > 1 ? c.size() - 1 : 0);
    double largest = 0;
    for (size_t j = 0; j < d.size(); ++j) {
        d[j] = double(j + 1) * c[j + 1];
        largest = std::max(largest, std::fabs(d[j]));
    }
    if (largest > 0 && std::isfinite(largest))
        for (double& v : d)
            v /= largest;
    return d;
}

// The root in [a, b] of a polynomial whose values at a and b differ in sign.
double bisect(const std::vector<double>& c, double a, double b, double fa) {
    for (int i = 0; i < 400 && b - a > 1e-16 * b; ++i) {
        // Halve the ratio while the bracket spans decades, then the width.
        const double mid = b > 4 * a ? std::sqrt(a * b) : 0.5 * (a + b);
        if (mid <= a || mid >= b) break;
        const double fm = scaledWorth(c, mid);
        if (fm == 0) return mid;
        if ((fm < 0) == (fa < 0)) {
            a = mid;
            fa = fm;
        } else {
            b = mid;
        }
    }
    return 0.5 * (a + b);
}

// The roots of c in [lo, hi] (0 < lo < hi), ascending, appended to roots.
// Descartes' rule bounds the positive roots by the sign changes of the
// coefficients: with one there is at most one root; with more, the roots of
// the derivative split [lo, hi] into pieces on which c is monotone.
void rootsIn(std::vector<double> c, double lo, double hi, std::vector<double>& roots) {
    // A factor x^k has no root above 0, and a vanishing top coefficient no term.
    size_t first = 0;
    while (first < c.size() && c[first] == 0)
        ++first;
    c.erase(c.begin(), c.begin() + std::ptrdiff_t(first));
    while (!c.empty() && c.back() == 0)
        c.pop_back();
    if (c.size() < 2 || signChanges(c) == 0) return;
    std::vector<double> points{lo};
    if (signChanges(c) >= 2) rootsIn(derivative(c), lo, hi, points);
    points.push_back(hi);
    double last = -1;
    auto add = [&](double x) {
        if (x != last) roots.push_back(x);
        last = x;
    };
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const double a = points[k], b = points[k + 1];
        if (!(b > a)) continue;
        const double fa = scaledWorth(c, a), fb = scaledWorth(c, b);
        if (fa == 0) {
            add(a);
            continue;
        }
        if (fb == 0) {
            add(b);
            continue;
        }
        if ((fa < 0) != (fb < 0)) add(bisect(c, a, b, fa));
    }
}

} // namespace

std::vector<double> ratesOfReturn(const VbArray<double>& cashFlow) {
    std::vector<double> c;
    for (int y = cashFlow.lbound(); y <= cashFlow.ubound(); ++y)
        c.push_back(cashFlow[y]);
    for (double v : c)
        if (!std::isfinite(v)) return {};
    // Rates from 10^6 % (x = 1 / 10001) down to -99.99 % (x = 10^4).
    std::vector<double> xs;
    rootsIn(c, 1.0 / 10001.0, 1e4, xs);
    std::vector<double> rates;
    for (auto it = xs.rbegin(); it != xs.rend(); ++it)
        rates.push_back(1 / *it - 1);
    return rates;
}

std::optional<double> internalRateOfReturn(const VbArray<double>& cashFlow) {
    std::optional<double> best;
    for (double r : ratesOfReturn(cashFlow))
        if (!best || std::fabs(r - kRateOfReturnGuess) < std::fabs(*best - kRateOfReturnGuess)) best = r;
    return best;
}

} // namespace cvn::fin
