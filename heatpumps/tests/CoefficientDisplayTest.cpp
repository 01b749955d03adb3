#include "heatpumps/core/CoefficientDisplay.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

pump blankPump() {
    pump p; // all coefficients 0
    return p;
}

} // namespace

TEST(CoefficientDisplay, SourceCapacityInBothUnitSystems) {
    pump p = blankPump();
    p.coefficients.capacity[0][0] = 10;
    EXPECT_EQ(ShowCoefficients(LoadPumpCoefficients(p)).CoolingCoefficientsCapacityText[0], "10.00000");
    EXPECT_EQ(ShowCoefficients(ConvertCoefficientUnits(p)).CoolingCoefficientsCapacityText[0], "2.93100");

    p = blankPump();
    p.coefficients.capacity[1][0] = 1;
    const CoefficientTexts metric = ShowCoefficients(ConvertCoefficientUnits(p));
    EXPECT_EQ(metric.CoolingCoefficientsCapacityText[0], "9.38200");
    EXPECT_EQ(metric.CoolingCoefficientsCapacityText[1], "0.52800");
    EXPECT_EQ(metric.CoolingCoefficientsCapacityText[2], "0.00000");

    p = blankPump();
    p.coefficients.capacity[2][1] = -0.0047619;
    EXPECT_EQ(ShowCoefficients(LoadPumpCoefficients(p)).HeatingCoefficientsCapacityText[2], "-0.00476");
}

TEST(CoefficientDisplay, MetricExpansionTable) {
    // Each stored coefficient alone, with the display values its expansion gives.
    struct Case {
        const char* what;
        int set; // 0 capacity, 1 watts, 2 capacityCorrection, 3 wattsCorrection
        int mode, k;
        double expected[4]; // a', b', c', d'
    };
    const Case cases[] = {
        {"capacity c", 0, 1, 2, {300.075, 33.75, 0.949, 0}},
        {"power b", 1, 0, 1, {32.004, 1.8, 0, 0}},
        {"power c", 1, 1, 2, {1021.43, 114.97, 3.236, 0}},
        {"cooling capacity correction c", 2, 0, 2, {1021.43, 114.97, 3.236, 0}},
        {"heating capacity correction d", 2, 1, 3, {32768, 5529.6, 311.04, 5.832}},
        {"cooling power correction c", 3, 0, 2, {1021.43, 115.2, 3.236, 0}},
        {"heating power correction c", 3, 1, 2, {1021.43, 114.97, 3.236, 0}},
    };
    for (const auto& c : cases) {
        pump p = blankPump();
        coefficients& s = p.coefficients;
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
        const int terms = c.set < 2 ? 3 : 4;
        for (int k = 0; k < terms; ++k)
            EXPECT_DOUBLE_EQ((*to)[k][c.mode], c.expected[k]) << c.what << " term " << k;
        for (int k = 0; k < terms; ++k)
            EXPECT_EQ((*to)[k][1 - c.mode], 0.0) << c.what; // other mode untouched
    }
}

TEST(CoefficientDisplay, CorrectionTexts) {
    pump p = blankPump();
    p.coefficients.capacityCorrection[0][0] = 1; // a = 1 only
    for (const CoefficientTexts& t :
         {ShowCoefficients(LoadPumpCoefficients(p)), ShowCoefficients(ConvertCoefficientUnits(p))}) {
        EXPECT_EQ(t.CoolingCorrectionsCapacityCoefficientsText[0], "1.00000");
        EXPECT_EQ(t.CoolingCorrectionsCapacityCoefficientsText[1], "0.00000");
        EXPECT_EQ(t.CoolingCorrectionsCapacityCoefficientsText[2], "0.000000");
        EXPECT_EQ(t.CoolingCorrectionsCapacityCoefficientsText[3], "0.0000000");
    }

    p = blankPump();
    p.coefficients.wattsCorrection[3][1] = 0.000001; // d only
    const CoefficientTexts metric = ShowCoefficients(ConvertCoefficientUnits(p));
    EXPECT_EQ(metric.HeatingCorrectionsPowerCoefficientsText[0], "0.03277");
    EXPECT_EQ(metric.HeatingCorrectionsPowerCoefficientsText[1], "0.00553");
    EXPECT_EQ(metric.HeatingCorrectionsPowerCoefficientsText[2], "0.000311");
    EXPECT_EQ(metric.HeatingCorrectionsPowerCoefficientsText[3], "0.0000058");
}

TEST(CoefficientDisplay, CoolingAndHeatingPowerCorrectionsDifferByTheirConstant) {
    pump p = blankPump();
    for (int m = 0; m <= 1; ++m) {
        p.coefficients.wattsCorrection[1][m] = 0.01;
        p.coefficients.wattsCorrection[2][m] = 0.002;
    }
    const CoefficientDisplay d = ConvertCoefficientUnits(p);
    EXPECT_NEAR(d.wattsCorrection[1][0] - d.wattsCorrection[1][1], 0.23 * 0.002, 1e-15);
    EXPECT_DOUBLE_EQ(d.wattsCorrection[0][0], d.wattsCorrection[0][1]);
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
    for (int i = 4; i <= 7; ++i) {
        EXPECT_EQ(e.CoolingCorrectionsCapacityCoefficientsText[i],
                  m.CoolingCorrectionsCapacityCoefficientsText[i]);
        EXPECT_EQ(e.HeatingCorrectionsCapacityCoefficientsText[i],
                  m.HeatingCorrectionsCapacityCoefficientsText[i]);
        EXPECT_EQ(e.CoolingCorrectionsPowerCoefficientsText[i], m.CoolingCorrectionsPowerCoefficientsText[i]);
        EXPECT_EQ(e.HeatingCorrectionsPowerCoefficientsText[i], m.HeatingCorrectionsPowerCoefficientsText[i]);
    }
    EXPECT_EQ(e.HeatingCorrectionsCapacityCoefficientsText[4], "1.22000");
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
    EXPECT_EQ(ShowCoefficients(LoadPumpCoefficients(p)).CoolingCoefficientsCapacityText[1], "0.25000");
}
