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

// A load-temperature correction cubic in °F re-expressed in °C.
void convertTemperatureCorrection(const VbArray<VbArray<double>>& from, VbArray<VbArray<double>>& to, int m,
                                  double k) {
    const double a = from[0][m], b = from[1][m], c = from[2][m], d = from[3][m];
    to[0][m] = a + 32.004 * b + 1021.43 * c + 32768 * d;
    to[1][m] = 1.8 * b + k * c + 5529.6 * d;
    to[2][m] = 3.236 * c + 311.04 * d;
    to[3][m] = 5.832 * d;
}

} // namespace

CoefficientDisplay ConvertCoefficientUnits(const pump& p) {
    const coefficients& c = p.coefficients;
    CoefficientDisplay d;
    for (int m = 0; m <= 1; ++m) {
        {
            const double a = c.capacity[0][m], b = c.capacity[1][m], cc = c.capacity[2][m];
            d.capacity[0][m] = units::KwPerKbtuh * a + 9.382 * b + 300.075 * cc;
            d.capacity[1][m] = 0.528 * b + 33.75 * cc;
            d.capacity[2][m] = 0.949 * cc;
        }
        {
            const double a = c.watts[0][m], b = c.watts[1][m], cc = c.watts[2][m];
            d.watts[0][m] = a + 32.004 * b + 1021.43 * cc;
            d.watts[1][m] = 1.8 * b + 114.97 * cc;
            d.watts[2][m] = 3.236 * cc;
        }
        convertTemperatureCorrection(c.capacityCorrection, d.capacityCorrection, m, 114.97);
        convertTemperatureCorrection(c.wattsCorrection, d.wattsCorrection, m, m == 0 ? 115.2 : 114.97);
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
