/*
 * Works out both design modes, index 0 cooling and index 1 heating: first flow and outlet
 * temperature, then loop length. The outlet temperatures must be known before the lengths, whose
 * equation uses the mean of inlet and outlet. A recorded failure does not end either loop; the
 * other mode is still computed, and the first failure met is the one returned.
 */
#include "engineering/core/RequiredLength.h"

#include "common/core/Units.h"
#include "common/core/VbError.h"

#include <cmath>

namespace cvn::modCalculations {

namespace {
// Cooling makes load and compressor heat add up with a negative sign (heat into the ground);
// heating subtracts the compressor heat from the load.
constexpr std::array<double, 2> modeSign = {-1.0, 1.0};
}

CalcStatus CalculateExitingFluidTemperatures(ModeValues& systemFlow, const ModeValues& peakLoad,
                                             double flowPerTon, bool hybridRun,
                                             const ModeValues& unscaledPeakLoad, const ModeValues& inletTemp,
                                             ModeValues& exitingTemp, const ModeValues& peakPower,
                                             double fluidDensity, double specificHeat) {
    CalcStatus status;
    for (size_t m = 0; m < 2; ++m) {
        const double load = hybridRun ? unscaledPeakLoad[m] : peakLoad[m];
        systemFlow[m] = flowPerTon * load / 12.0;
        if (systemFlow[m] == 0.0) {
            exitingTemp[m] = inletTemp[m];
            // The status tests true until a failure is recorded, so a later mode cannot overwrite
            // the first one.
            if (load != 0.0 && status) status = CalcStatus::fail(CalcFailure::ZeroFlow);
        } else if (specificHeat != 0.0 && fluidDensity != 0.0) {
            // Cooling 36 kBtu/h with 3 kW at 3 gpm/ton: flow 9 gpm, heat -36 - 10.24 = -46.24
            // kBtu/h. Water at 62.4 lb/ft3 and specific heat 1 takes about 4505 Btu/h per F, so
            // the outlet is about 10.3 F above the inlet.
            exitingTemp[m] =
                inletTemp[m] -
                1000.0 * (modeSign[m] * load - units::KbtuhPerKw * peakPower[m]) /
                    (systemFlow[m] * (specificHeat * (units::CubicFootPerGallon * (fluidDensity * 60.0))));
        } else {
            exitingTemp[m] = inletTemp[m];
            if (status) status = CalcStatus::fail(CalcFailure::ZeroFluidProperty);
        }
        // A small flow of a light fluid of little heat capacity can take the
        // outlet past any temperature a heat pump or the sizing can hold.
        const double t = exitingTemp[m];
        // Written as a negated range so that NaN fails too. The temperature stays in the array,
        // and a mode without load is not judged.
        if (load != 0.0 && status && !(std::isfinite(t) && t >= -58.0 && t <= 302.0))
            status = CalcStatus::fail(CalcFailure::OutletOutOfRange);
    }
    return status;
}

CalcStatus CalculateRequiredLengths(double boreResistance, double shortCircuitFactor,
                                    const ModeValues& peakLoad, ModeValues& requiredLength,
                                    double annualGroundLoad, const GroundResistances& groundResistances,
                                    const ModeValues& peakPower, const ModeValues& partLoadFactor,
                                    const ModeValues& groundTemp, const ModeValues& inletTemp,
                                    const ModeValues& exitingTemp, const ModeValues& temperaturePenalty) {
    CalcStatus status;
    for (size_t m = 0; m < 2; ++m) {
        // Tested before the denominator, so a mode without load cannot raise the division error.
        if (peakLoad[m] == 0.0) {
            requiredLength[m] = 0.0;
            continue;
        }
        // Cooling with ground 60, inlet 85, outlet 95 and penalty -2 gives (60 - 90) + 2 = -28.
        // The cooling numerator is normally negative as well, so the length comes out positive,
        // and longer than without the penalty.
        const double denominator =
            (groundTemp[m] - (inletTemp[m] + exitingTemp[m]) / 2.0) - temperaturePenalty[m];
        if (denominator == 0.0) raise(ErrDivisionByZero);
        const double numerator = 1000.0 * (annualGroundLoad * groundResistances[0] +
                                           (modeSign[m] * peakLoad[m] - units::KbtuhPerKw * peakPower[m]) *
                                               (boreResistance + partLoadFactor[m] * groundResistances[1] +
                                                shortCircuitFactor * groundResistances[2]));
        double length = numerator / denominator;
        if (length < 0.0) {
            length = 0.0;
            if (status) status = CalcStatus::fail(CalcFailure::NegativeLength);
        }
        requiredLength[m] = length;
    }
    return status;
}

} // namespace cvn::modCalculations
