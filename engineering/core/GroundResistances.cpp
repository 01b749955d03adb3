#include "engineering/core/GroundResistances.h"

#include <cmath>

namespace cvn::modCalculations {

double FourierNumber(double diffusivity, double time, double diameter) {
    if (diameter == 0.0) return 1e9;
    return 4.0 * diffusivity * time / (diameter * diameter);
}

double CylinderSourceGFactor(double fo) {
    if (!(fo > 0.0)) return 0.13;
    const double l = std::log(fo) * 0.434294481903;
    const double g = fo >= 10.0 ? (l + 0.45247) / 5.60998 : (l + 0.89947) / 7.09472;
    return g < 0.0 ? 0.0 : g;
}

void CalculatePulseTimes(const ModeIndexes& peakBlock, PulseTimes& pulseTimes, double years) {
    const double hours = (peakBlock[0] == 3 || peakBlock[1] == 3) ? 12.0 : 4.0;
    const double t1 = 365.0 * years;
    const double t2 = t1 + 30.0;
    const double tf = t2 + hours / 24.0;
    pulseTimes[0] = tf;
    pulseTimes[1] = tf - t1;
    pulseTimes[2] = tf - t2;
}

CalcStatus CalculateGroundResistances(GroundResistances& groundResistances, const ModeIndexes& peakBlock,
                                      double boreDiameter, double years, double diffusivity,
                                      double conductivity) {
    CalcStatus status;
    if (!(conductivity > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveConductivity);
    else if (!(diffusivity > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveDiffusivity);
    else if (!(years > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveYears);
    else if (!(boreDiameter > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveDiameter);
    if (!status) {
        groundResistances = {0.0, 0.0, 0.0};
        return status;
    }

    PulseTimes times{};
    CalculatePulseTimes(peakBlock, times, years);
    std::array<double, 3> g{};
    for (size_t j = 0; j < 3; ++j)
        g[j] = CylinderSourceGFactor(FourierNumber(diffusivity, times[j], boreDiameter));
    groundResistances[0] = (g[0] - g[1]) / conductivity;
    groundResistances[1] = (g[1] - g[2]) / conductivity;
    groundResistances[2] = g[2] / conductivity;
    return status;
}

} // namespace cvn::modCalculations
