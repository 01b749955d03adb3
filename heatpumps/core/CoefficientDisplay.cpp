#include "heatpumps/core/CoefficientDisplay.h"

#include "common/core/Format.h"
#include "common/core/Units.h"

namespace cvn {

CoefficientDisplay LoadPumpCoefficients(const pump& p) {
    const coefficients& c = p.coefficients;
    CoefficientDisplay d;
    for (int m = 0; m <= 1; ++m) {
        for (int k = 0; k <= 2; ++k) {
            d.capacity[k][m] = c.capacity[k][m];
            d.watts[k][m] = c.watts[k][m];
        }
        for (int k = 0; k <= 3; ++k) {
            d.capacityCorrection[k][m] = c.capacityCorrection[k][m];
            d.wattsCorrection[k][m] = c.wattsCorrection[k][m];
            d.capacityFlowCorrection[k][m] = c.capacityFlowCorrection[k][m];
            d.wattsFlowCorrection[k][m] = c.wattsFlowCorrection[k][m];
        }
    }
    return d;
}

namespace {

// Terms 0..N-1 of mode m of a stored table in F re-expressed in C (values
// multiplied by scale), by the exact substitution the simulators use too.
template <int N>
void convertToCelsius(const VbArray<VbArray<double>>& from, VbArray<VbArray<double>>& to, int m,
                      double scale) {
    double f[N];
    for (int k = 0; k < N; ++k)
        f[k] = from[k][m];
    const units::PolynomialInCelsius<N> c = units::polynomialFToC(f, scale);
    for (int k = 0; k < N; ++k)
        to[k][m] = c.c[k];
}

} // namespace

CoefficientDisplay ConvertCoefficientUnits(const pump& p) {
    const coefficients& c = p.coefficients;
    CoefficientDisplay d;
    for (int m = 0; m <= 1; ++m) {
        // Capacity in kBtu/h becomes kW with the simulators' factor; power
        // (kW) and the dimensionless corrections keep their scale.
        convertToCelsius<3>(c.capacity, d.capacity, m, units::KwPerKbtuhFine);
        convertToCelsius<3>(c.watts, d.watts, m, 1.0);
        convertToCelsius<4>(c.capacityCorrection, d.capacityCorrection, m, 1.0);
        convertToCelsius<4>(c.wattsCorrection, d.wattsCorrection, m, 1.0);
        for (int k = 0; k <= 3; ++k) {
            d.capacityFlowCorrection[k][m] = c.capacityFlowCorrection[k][m];
            d.wattsFlowCorrection[k][m] = c.wattsFlowCorrection[k][m];
        }
    }
    return d;
}

CoefficientTexts ShowCoefficients(const CoefficientDisplay& d) {
    static const char16_t* const correctionPatterns[4] = {u"###0.00000", u"###0.00000", u"###0.000000",
                                                          u"###0.0000000"};
    auto source = [](double v) { return Format(v, u"###0.00000"); };
    CoefficientTexts t;
    for (int k = 0; k <= 2; ++k) {
        t.CoolingCoefficientsCapacityText[k] = source(d.capacity[k][0]);
        t.HeatingCoefficientsCapacityText[k] = source(d.capacity[k][1]);
        t.CoolingCoefficientsPowerText[k] = source(d.watts[k][0]);
        t.HeatingCoefficientsPowerText[k] = source(d.watts[k][1]);
    }
    for (int k = 0; k <= 3; ++k) {
        const QStringView pattern(correctionPatterns[k]);
        t.CoolingCorrectionsCapacityCoefficientsText[k] = Format(d.capacityCorrection[k][0], pattern);
        t.HeatingCorrectionsCapacityCoefficientsText[k] = Format(d.capacityCorrection[k][1], pattern);
        t.CoolingCorrectionsPowerCoefficientsText[k] = Format(d.wattsCorrection[k][0], pattern);
        t.HeatingCorrectionsPowerCoefficientsText[k] = Format(d.wattsCorrection[k][1], pattern);
        t.CoolingCorrectionsCapacityCoefficientsText[k + 4] = Format(d.capacityFlowCorrection[k][0], pattern);
        t.HeatingCorrectionsCapacityCoefficientsText[k + 4] = Format(d.capacityFlowCorrection[k][1], pattern);
        t.CoolingCorrectionsPowerCoefficientsText[k + 4] = Format(d.wattsFlowCorrection[k][0], pattern);
        t.HeatingCorrectionsPowerCoefficientsText[k + 4] = Format(d.wattsFlowCorrection[k][1], pattern);
    }
    return t;
}

} // namespace cvn
