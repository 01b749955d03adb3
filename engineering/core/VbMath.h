#pragma once
// Arithmetic that fails the way the windows' error handling expects: a
// division by zero raises error 11, the logarithm of a number that is not
// positive or the square root of a negative number error 5, an exponential
// beyond the double range error 6.

#include "common/core/VbError.h"

#include <cmath>

namespace cvn::vbmath {

inline double div(double a, double b) {
    if (b == 0.0) raise(ErrDivisionByZero);
    return a / b;
}
inline double log(double x) {
    if (!(x > 0.0)) raise(ErrInvalidCall);
    return std::log(x);
}
inline double sqrt(double x) {
    if (x < 0.0) raise(ErrInvalidCall);
    return std::sqrt(x);
}
inline double exp(double x) {
    const double r = std::exp(x);
    if (std::isinf(r)) raise(ErrOverflow);
    return r;
}

} // namespace cvn::vbmath
