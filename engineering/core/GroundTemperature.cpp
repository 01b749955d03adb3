#include "engineering/core/GroundTemperature.h"

#include "common/core/VbError.h"

#include <cmath>

namespace cvn::modCalculations {

void CalculateGroundTemperatureAtDepth(std::array<std::optional<double>, 2>& T, double depth,
                                       double diffusivity, const std::array<double, 2>& days,
                                       double meanTemperature, double surfaceAmplitude,
                                       double amplitudeCorrection) {
    constexpr double pi = 3.141592653;
    for (int i = 0; i < 2; ++i) {
        const size_t m = static_cast<size_t>(i);
        if (days[m] < 0.0) continue;
        if (diffusivity == 0.0) {
            T[m] = meanTemperature;
            continue;
        }
        if (diffusivity < 0.0) raise(ErrInvalidCall); // square root of a negative number
        const double amplitude = surfaceAmplitude + (1 - 2 * i) * amplitudeCorrection;
        const double damping = std::exp(-depth * std::sqrt(pi / (365.0 * diffusivity)));
        const double lag = (depth / 2.0) * std::sqrt(365.0 / (pi * diffusivity));
        T[m] = meanTemperature -
               amplitude * damping * std::cos((6.283185306 / 365.0) * (days[m] - days[1] - lag));
    }
}

} // namespace cvn::modCalculations
