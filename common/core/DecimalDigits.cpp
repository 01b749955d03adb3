#include "common/core/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace cvn {

namespace {

// The digits of "d.ddddde±XX" (no point for a single digit), as to_chars
// writes a double in scientific form.
DecimalDigits fromScientific(bool negative, const char* buf, const char* end) {
    DecimalDigits d;
    d.negative = negative;
    const char* e = buf;
    while (e < end && *e != 'e')
        ++e;
    // The digits without the point and trailing zeros (at most 17).
    char digits[64];
    int n = 0;
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') digits[n++] = *c;
    while (n > 0 && digits[n - 1] == '0')
        --n;
    d.digits.assign(digits, static_cast<size_t>(n));
    const char* x = e + 1;
    const bool negativeExponent = x < end && *x == '-';
    if (x < end && (*x == '+' || *x == '-')) ++x;
    int exp10 = 0;
    for (; x < end; ++x)
        exp10 = exp10 * 10 + (*x - '0');
    d.exponent = (negativeExponent ? -exp10 : exp10) + 1;
    if (d.digits.empty()) d.negative = false;
    return d;
}

} // namespace

DecimalDigits DecimalDigits::of(double value, int significant) {
    if (value == 0 || !std::isfinite(value)) return {};
    // Correctly rounded, as printf's "%.*e" gives it, without printf's cost.
    char buf[64];
    const char* const end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1)
            .ptr;
    return fromScientific(value < 0, buf, end);
}

DecimalDigits DecimalDigits::shortest(double value) {
    if (value == 0 || !std::isfinite(value)) return {};
    char buf[64];
    const char* const end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific).ptr;
    return fromScientific(value < 0, buf, end);
}

DecimalDigits DecimalDigits::roundedSignificant(int significant) const {
    if (isZero() || significant >= static_cast<int>(digits.size())) return *this;
    DecimalDigits r = *this;
    if (significant < 0) {
        r.digits.clear();
        r.negative = false;
        return r;
    }
    const bool up = digits[static_cast<size_t>(significant)] >= '5';
    r.digits = digits.substr(0, static_cast<size_t>(significant));
    if (up) {
        int i = significant - 1;
        while (i >= 0) {
            if (r.digits[static_cast<size_t>(i)] == '9') {
                r.digits[static_cast<size_t>(i)] = '0';
                --i;
            } else {
                ++r.digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            r.digits.insert(r.digits.begin(), '1');
            ++r.exponent;
        }
    }
    while (!r.digits.empty() && r.digits.back() == '0')
        r.digits.pop_back();
    if (r.digits.empty()) r.negative = false;
    return r;
}

DecimalDigits DecimalDigits::rounded(int decimals) const {
    if (isZero()) return *this;
    // Number of digits kept: those at powers >= -decimals.
    const int keep = exponent + decimals;
    if (keep < 0) {
        DecimalDigits z;
        return z;
    }
    if (keep == 0) {
        // Only the first digit decides: 0.5 and above rounds to one unit.
        if (digits[0] >= '5') {
            DecimalDigits r;
            r.negative = negative;
            r.digits = "1";
            r.exponent = exponent + 1;
            return r;
        }
        return DecimalDigits{};
    }
    return roundedSignificant(keep);
}

double DecimalDigits::toDouble() const {
    if (isZero()) return 0;
    // The digits as a whole number with an exponent: no decimal point, so the
    // process's locale plays no part; strtod rounds correctly, subnormals
    // included, and gives HUGE_VAL beyond the largest double.
    const std::string s =
        (negative ? "-" : "") + digits + "e" + std::to_string(exponent - static_cast<int>(digits.size()));
    return std::strtod(s.c_str(), nullptr);
}

} // namespace cvn
