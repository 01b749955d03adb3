/*
 * Checks how a pump's stored coefficients become display numbers and texts in two unit systems.
 * The tests fill tables indexed [term][mode], mode 0 for cooling and 1 for heating, and pass the
 * pump through LoadPumpCoefficients for the stored units or ConvertCoefficientUnits for metric.
 * Some compare the resulting numbers, others go on through ShowCoefficients and compare the texts.
 * Metric conversion puts T = 1.8 t + 32 into a temperature polynomial, so one stored term spreads
 * over its own power and the lower ones.
 */
#include "heatpumps/core/CoefficientDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace cvn;

namespace {

// With the rest at zero, a displayed value can be traced back to the one stored term a test sets.
pump blankPump() {
    pump p; // all coefficients 0
    return p;
}

} // namespace

TEST(CoefficientDisplay, SourceCapacityInBothUnitSystems) {
    pump p = blankPump();
    p.coefficients.capacity[0][0] = 10;
    EXPECT_EQ(ShowCoefficients(LoadPumpCoefficients(p)).CoolingCoefficientsCapacityText[0], "10.00000");
    // 10 kBtu/h at 0.293071 kW per kBtu/h, the factor of the simulators' input.
    EXPECT_EQ(ShowCoefficients(ConvertCoefficientUnits(p)).CoolingCoefficientsCapacityText[0], "2.93071");

    // b T with T = 1.8 t + 32: 32 b + 1.8 b t, in kW 9.378272 + 0.5275278 t.
    p = blankPump();
    p.coefficients.capacity[1][0] = 1;
    const CoefficientTexts metric = ShowCoefficients(ConvertCoefficientUnits(p));
    // The texts are rounded to five decimals, not cut: 0.5275278 reads 0.52753. A linear curve
    // yields no square term, so the third text is a plain zero.
    EXPECT_EQ(metric.CoolingCoefficientsCapacityText[0], "9.37827");
    EXPECT_EQ(metric.CoolingCoefficientsCapacityText[1], "0.52753");
    EXPECT_EQ(metric.CoolingCoefficientsCapacityText[2], "0.00000");

    p = blankPump();
    // Set in mode 1, so the value must appear among the heating texts, with its sign kept through
    // the rounding.
    p.coefficients.capacity[2][1] = -0.0047619;
    EXPECT_EQ(ShowCoefficients(LoadPumpCoefficients(p)).HeatingCoefficientsCapacityText[2], "-0.00476");
}

TEST(CoefficientDisplay, MetricExpansionTable) {
    // Each stored coefficient alone, with the display values its exact expansion gives:
    // T^2 = (1.8 t + 32)^2 = 1024 + 115.2 t + 3.24 t^2, T^3 = 32768 + 5529.6 t + 311.04 t^2 + 5.832 t^3;
    // capacity also in kW (0.293071 per kBtu/h).
    struct Case {
        const char* what;
        int set; // 0 capacity, 1 watts, 2 capacityCorrection, 3 wattsCorrection
        // k is the power of T whose coefficient is set to 1.
        int mode, k;
        double expected[4]; // a', b', c', d'
    };
    const Case cases[] = {
        {"capacity a", 0, 0, 0, {0.293071, 0, 0, 0}},
        {"capacity c", 0, 1, 2, {0.293071 * 1024, 0.293071 * 115.2, 0.293071 * 3.24, 0}},
        {"power b", 1, 0, 1, {32, 1.8, 0, 0}},
        {"power c", 1, 1, 2, {1024, 115.2, 3.24, 0}},
        {"cooling capacity correction c", 2, 0, 2, {1024, 115.2, 3.24, 0}},
        {"heating capacity correction d", 2, 1, 3, {32768, 5529.6, 311.04, 5.832}},
        {"cooling power correction c", 3, 0, 2, {1024, 115.2, 3.24, 0}},
        {"heating power correction c", 3, 1, 2, {1024, 115.2, 3.24, 0}},
    };
    for (const auto& c : cases) {
        pump p = blankPump();
        coefficients& s = p.coefficients;
        // The set number must pick the same table here and in the chain for the converted side
        // below, or a case would compare unrelated curves.
        auto* from = c.set == 0   ? &s.capacity
                     : c.set == 1 ? &s.watts
                     : c.set == 2 ? &s.capacityCorrection
                                  : &s.wattsCorrection;
        (*from)[c.k][c.mode] = 1;
        const CoefficientDisplay d = ConvertCoefficientUnits(p);
        const auto* to = c.set == 0   ? &d.capacity
                         : c.set == 1 ? &d.watts
                         : c.set == 2 ? &d.capacityCorrection
                                      : &d.wattsCorrection;
        // Capacity and power are quadratics with three terms, the corrections cubics with four.
        // The fourth expected number of a capacity or power case is therefore not compared.
        const int terms = c.set < 2 ? 3 : 4;
        // The tolerance is relative above 1 and absolute below: an expected 32768 may differ by
        // about 3.3e-8, an expected 0 by 1e-12.
        for (int k = 0; k < terms; ++k)
            EXPECT_NEAR((*to)[k][c.mode], c.expected[k], 1e-12 * std::max(1.0, c.expected[k]))
                << c.what << " term " << k;
        for (int k = 0; k < terms; ++k)
            EXPECT_EQ((*to)[k][1 - c.mode], 0.0) << c.what; // other mode untouched
    }
}

TEST(CoefficientDisplay, CorrectionTexts) {
    pump p = blankPump();
    // A constant does not depend on temperature, so both unit systems must show the same texts.
    // The decimals grow with the power: five, five, six and seven.
    p.coefficients.capacityCorrection[0][0] = 1; // a = 1 only
    for (const CoefficientTexts& t :
         {ShowCoefficients(LoadPumpCoefficients(p)), ShowCoefficients(ConvertCoefficientUnits(p))}) {
        EXPECT_EQ(t.CoolingCorrectionsCapacityCoefficientsText[0], "1.00000");
        EXPECT_EQ(t.CoolingCorrectionsCapacityCoefficientsText[1], "0.00000");
        EXPECT_EQ(t.CoolingCorrectionsCapacityCoefficientsText[2], "0.000000");
        EXPECT_EQ(t.CoolingCorrectionsCapacityCoefficientsText[3], "0.0000000");
    }

    p = blankPump();
    // The expansion of T^3 times 0.000001 gives 0.032768, 0.0055296, 0.00031104 and 0.000005832,
    // which the texts below round to 5, 5, 6 and 7 decimals.
    p.coefficients.wattsCorrection[3][1] = 0.000001; // d only
    const CoefficientTexts metric = ShowCoefficients(ConvertCoefficientUnits(p));
    EXPECT_EQ(metric.HeatingCorrectionsPowerCoefficientsText[0], "0.03277");
    EXPECT_EQ(metric.HeatingCorrectionsPowerCoefficientsText[1], "0.00553");
    EXPECT_EQ(metric.HeatingCorrectionsPowerCoefficientsText[2], "0.000311");
    EXPECT_EQ(metric.HeatingCorrectionsPowerCoefficientsText[3], "0.0000058");
}

// One conversion for every set: cooling and heating power corrections with
// the same stored values show the same metric values.
TEST(CoefficientDisplay, CoolingAndHeatingPowerCorrectionsConvertAlike) {
    pump p = blankPump();
    for (int m = 0; m <= 1; ++m) {
        p.coefficients.wattsCorrection[1][m] = 0.01;
        p.coefficients.wattsCorrection[2][m] = 0.002;
    }
    const CoefficientDisplay d = ConvertCoefficientUnits(p);
    // Equality is exact, without a tolerance: the same arithmetic on the same stored numbers must
    // give identical doubles, and a separate formula for one mode could differ in the last bits.
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(d.wattsCorrection[k][0], d.wattsCorrection[k][1]) << k;
}

// The metric polynomials evaluated at t in C give the stored polynomials at
// the same temperature in F (capacity times 0.293071 kW per kBtu/h), over the
// range of entering temperatures a catalogue covers.
TEST(CoefficientDisplay, MetricCurvesAgreeWithTheStoredCurvesAtEveryTemperature) {
    pump p;
    NewDefaultPump(p, 0);
    // These arrays are indexed [mode][term], the reverse of the pump's tables, hence the swapped
    // indices in the copying loop.
    const double cap[2][3] = {{38.2, -0.121, -0.00041}, {21.5, 0.312, 0.00087}};
    const double watts[2][3] = {{1.92, 0.0118, 0.000061}, {2.41, 0.0072, -0.000019}};
    const double corr[4] = {0.71, 0.0058, -0.0000213, 0.00000012};
    for (int m = 0; m <= 1; ++m) {
        for (int k = 0; k <= 2; ++k) {
            p.coefficients.capacity[k][m] = cap[m][k];
            p.coefficients.watts[k][m] = watts[m][k];
        }
        for (int k = 0; k <= 3; ++k) {
            // Heating gets twice the cooling values and power the negated ones, so a mix-up of
            // modes or of tables changes the result.
            p.coefficients.capacityCorrection[k][m] = corr[k] * (m + 1);
            p.coefficients.wattsCorrection[k][m] = -corr[k];
        }
    }
    const CoefficientDisplay d = ConvertCoefficientUnits(p);
    auto at = [](const VbArray<VbArray<double>>& t, int m, int terms, double x) {
        double v = 0, power = 1;
        // The power is multiplied up after each term, so term k meets x^k; three terms at x = 2
        // give c0 + 2 c1 + 4 c2.
        for (int k = 0; k < terms; ++k, power *= x)
            v += t[k][m] * power;
        return v;
    };
    const coefficients& s = p.coefficients;
    // The step of 2.5 is exact in binary, so the loop does reach 40. The 19 temperatures run from
    // 23 to 104 F.
    for (double t = -5.0; t <= 40.0; t += 2.5) {
        const double f = t * 9.0 / 5.0 + 32.0;
        for (int m = 0; m <= 1; ++m) {
            const double capacity = 0.293071 * at(s.capacity, m, 3, f);
            EXPECT_NEAR(at(d.capacity, m, 3, t), capacity, 1e-12 * std::fabs(capacity)) << t;
            EXPECT_NEAR(at(d.watts, m, 3, t), at(s.watts, m, 3, f), 1e-12) << t;
            EXPECT_NEAR(at(d.capacityCorrection, m, 4, t), at(s.capacityCorrection, m, 4, f), 1e-12) << t;
            EXPECT_NEAR(at(d.wattsCorrection, m, 4, t), at(s.wattsCorrection, m, 4, f), 1e-12) << t;
        }
    }
}

TEST(CoefficientDisplay, FlowCorrectionsAreTheSameInBothUnitSystems) {
    pump p;
    NewDefaultPump(p, 0);
    const double v[4] = {0.61, 0.0071, -0.0000213, 0.00000012};
    for (int k = 0; k <= 3; ++k)
        for (int m = 0; m <= 1; ++m) {
            p.coefficients.capacityFlowCorrection[k][m] = v[k] * (m + 1);
            p.coefficients.wattsFlowCorrection[k][m] = -v[k];
        }
    const CoefficientTexts e = ShowCoefficients(LoadPumpCoefficients(p));
    const CoefficientTexts m = ShowCoefficients(ConvertCoefficientUnits(p));
    // Texts 0 to 3 hold the temperature corrections and 4 to 7 the flow corrections, term k at
    // index k + 4.
    for (int i = 4; i <= 7; ++i) {
        EXPECT_EQ(e.CoolingCorrectionsCapacityCoefficientsText[i],
                  m.CoolingCorrectionsCapacityCoefficientsText[i]);
        EXPECT_EQ(e.HeatingCorrectionsCapacityCoefficientsText[i],
                  m.HeatingCorrectionsCapacityCoefficientsText[i]);
        EXPECT_EQ(e.CoolingCorrectionsPowerCoefficientsText[i], m.CoolingCorrectionsPowerCoefficientsText[i]);
        EXPECT_EQ(e.HeatingCorrectionsPowerCoefficientsText[i], m.HeatingCorrectionsPowerCoefficientsText[i]);
    }
    EXPECT_EQ(e.HeatingCorrectionsCapacityCoefficientsText[4], "1.22000");
    // The power terms were stored negated, so -0.0000213 has become positive here and rounds to
    // six decimals.
    EXPECT_EQ(e.CoolingCorrectionsPowerCoefficientsText[6], "0.000021");
    EXPECT_EQ(e.CoolingCorrectionsCapacityCoefficientsText[7], "0.0000001");
}

TEST(CoefficientDisplay, SwitchingUnitsChangesNothingStored) {
    pump p;
    NewDefaultPump(p, 0);
    p.coefficients.capacity[1][0] = 0.25;
    const pump before = p;
    (void)ConvertCoefficientUnits(p);
    EXPECT_EQ(p, before);
    // Had the conversion written into the pump, this text would show a metric value instead of the
    // stored 0.25.
    EXPECT_EQ(ShowCoefficients(LoadPumpCoefficients(p)).CoolingCoefficientsCapacityText[1], "0.25000");
}
