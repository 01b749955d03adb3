#pragma once
// A double as its 15 significant decimal digits, for rounding and formatting
// that follow the decimal value the user sees rather than its binary form.

#include <string>

namespace cvn {

struct DecimalDigits {
    bool negative = false;
    // Significant digits without leading zeros ("" for zero); value = 0.digits * 10^exponent.
    std::string digits;
    int exponent = 0;

    static DecimalDigits of(double value, int significant = 15);
    // The fewest digits that read back as exactly this double (at most 17).
    static DecimalDigits shortest(double value);
    bool isZero() const { return digits.empty(); }
    // Rounded to a number of decimals (may be negative), halves away from zero.
    DecimalDigits rounded(int decimals) const;
    // Rounded to a number of significant digits, halves away from zero.
    DecimalDigits roundedSignificant(int significant) const;
    // The digit at a power of ten (0 for positions outside the digits).
    int digitAt(int power) const {
        const int k = exponent - 1 - power; // digit k (0-based) stands at power exponent - 1 - k
        return k < 0 || k >= static_cast<int>(digits.size()) ? 0 : digits[static_cast<size_t>(k)] - '0';
    }
    // Position of the leading digit as a power of ten (exponent - 1); meaningless for zero.
    int leadingPower() const { return exponent - 1; }
    double toDouble() const;
};

} // namespace cvn
