#pragma once
// Reading the bore field's g-function table during the time-step simulations,
// and the causal convolution of load pulses with the field response.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace cvn::bh {

// One point of the field g-function: ln(t/ts) and g. The simulations use rows
// 0 to 40 (ln(t/ts) = -15 to 5 in steps of 0.5).
struct GPoint {
    double lnt = 0;
    double g = 0;
};
using GTable = std::vector<GPoint>;

constexpr int GTableLastRow = 40;

// The monthly simulation's reading of the table at y = ln(t/ts): row 0 below
// -15, row 40 from 5 on, linear between rows i and i + 1 with i the whole part
// of 2 (y + 15) in between. The table needs rows 0 to 40.
double monthlyGValue(std::span<const GPoint> table, double y);
// The hourly simulation's reading: the same rule written as the hourly
// simulation forms it (g(k)(1 - (y - lnt(k))/0.5) + g(k+1)(1 - (lnt(k+1) - y)/0.5)).
double hourlyGValue(std::span<const GPoint> table, double y);

// A uniform-step response: kernel[k] is the response k + 1 steps after a unit
// pulse (the lag k + 1). The convolution is run step by step because each
// step's pulse depends on the temperatures of the earlier steps.
enum class ConvolutionMethod { Direct, Fast };

// One step of a causal convolution: receives the step index i (0-based) and
// the summed response at step i of the pulses of steps 0 .. i-1, returns the
// pulse of step i, or no value to stop the run there.
using ConvolutionStep = std::function<std::optional<double>(std::size_t i, double past)>;

// Runs steps 0 .. count-1. The direct method sums every earlier pulse at every
// step (order count^2); the fast method splits the steps into halves and adds
// the response of a finished half to the next one by FFT, which gives the
// same sums up to rounding (order count log^2 count). Returns the number of
// steps run (less than count when a step stopped the run).
std::size_t runCausalConvolution(std::span<const double> kernel, std::size_t count, ConvolutionMethod method,
                                 const ConvolutionStep& step);

// Cyclic convolution helper (exposed for the tests): complex radix-2 FFT in place,
// size a power of 2; inverse when inverse is true (without the 1/n scale).
void fftInPlace(std::vector<double>& re, std::vector<double>& im, bool inverse);

} // namespace cvn::bh
