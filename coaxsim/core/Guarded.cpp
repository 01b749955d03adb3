/*
 * Tests each operand before calling the standard function and, when it is outside the domain,
 * throws a ModelError whose text format builds from the expression's source text and its value.
 */
#include "coaxsim/core/Guarded.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cvn::coaxsim {

// The first vsnprintf only measures the length and uses up its argument list, so it works on a
// copy and the second call writes from the original. An empty or failed result gives an empty
// string.
std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), pattern, args);
        out.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    return out;
}

void divisionByZero(double num, double den, const char* numText, const char* denText) {
    throw ModelError(
        format("Model error - division by zero: (%s) / (%s) = (%g) / (%g)", numText, denText, num, den));
}

// The negated comparison also refuses NaN, which x <= 0.0 would let through.
double glog(double x, const char* text) {
    if (!(x > 0.0))
        throw ModelError(
            format("Model error - %s (%.400s) = %s (%g)", "Modelica.Math.log", text, "Modelica.Math.log", x));
    return std::log(x);
}

double glog10(double x, const char* text) {
    if (!(x > 0.0))
        throw ModelError(format("Model error - %s (%.400s) = %s (%g)", "Modelica.Math.log10", text,
                                "Modelica.Math.log10", x));
    return std::log10(x);
}

double gsqrt(double x, const char* text) {
    if (x < 0.0) throw ModelError(format("Model error - %s (%.400s) = %s (%g)", "sqrt", text, "sqrt", x));
    return std::sqrt(x);
}

// A negative base needs a whole exponent: (-2) ** 3 gives -8, (-2) ** 0.5 throws. Zero to the
// power 0 throws too, where std::pow would return 1.
double gpow(double base, double exponent, const char* baseText, const char* exponentText) {
    const bool wholeExponent = exponent == std::floor(exponent);
    if ((base < 0.0 && !wholeExponent) || (base == 0.0 && exponent <= 0.0))
        throw ModelError(format("Model error - power: (%s) ** (%s) = (%g) ** (%g)", baseText, exponentText,
                                base, exponent));
    return std::pow(base, exponent);
}

} // namespace cvn::coaxsim
