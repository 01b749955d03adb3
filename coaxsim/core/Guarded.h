#pragma once
// Guarded mathematical operations of the probe model: a division by zero, the
// logarithm of a value that is not positive, the root of a negative value or
// an illegal power raise a ModelError whose text names the model expressions,
// in the form the run log shows.

#include <stdexcept>
#include <string>

namespace cvn::coaxsim {

class ModelError : public std::runtime_error {
public:
    explicit ModelError(const std::string& text) : std::runtime_error(text) {}
};

// Throws the ModelError of a division by zero.
[[noreturn]] void divisionByZero(double num, double den, const char* numText, const char* denText);
// Inline: the model divides many times a step, by values that are not zero.
inline double gdiv(double num, double den, const char* numText, const char* denText) {
    if (den == 0.0) [[unlikely]]
        divisionByZero(num, den, numText, denText);
    return num / den;
}
double glog(double x, const char* text);
double glog10(double x, const char* text);
double gsqrt(double x, const char* text);
double gpow(double base, double exponent, const char* baseText, const char* exponentText);

// printf-style formatting into a std::string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

} // namespace cvn::coaxsim
