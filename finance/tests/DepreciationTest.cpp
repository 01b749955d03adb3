// Tax savings of depreciation: MACRS or straight line for the geothermal
// system, straight line over the conventional schedule for the alternates.
#include "FinanceTestCase.h"

namespace cvn::fin::test {

using Depreciation = FinanceTest;

TEST_F(Depreciation, GeothermalMethods) {
    const double v = 1 / 1.04;
    // The MACRS five-year rates discounted from an undiscounted first year.
    const double macrs6 = 0.2 + 0.32 * v + 0.192 * v * v + 0.1152 * std::pow(v, 3) + 0.1152 * std::pow(v, 4) +
                          0.0576 * std::pow(v, 5);
    const double macrs3 = 0.2 + 0.32 * v + 0.192 * v * v;
    double straight10 = 0;
    for (int k = 0; k < 10; ++k)
        straight10 += std::pow(v, k);
    struct Case {
        bool macrs;
        double bonus, years, discount;
        int schedule;
        double byHand, worked;
    } cases[] = {
        // Installation 100000, tax rate 30 %: T = 30000.
        {true, 0, 20, 4, 10, 30000 * macrs6, 28003.08},
        {true, 50, 20, 4, 10, 15000 + 15000 * macrs6, 29001.54}, // bonus 0.5 x 100000 x 0.3, undiscounted
        {true, 0, 3, 4, 10, 30000 * macrs3, 20556.21},           // later years are not claimed
        {false, 0, 20, 4, 10, 3000 * straight10, 25305.99},      // 100000 / 10 x 0.3 a year
        {true, 100, 20, 4, 10, 30000, 30000},
        {false, 100, 20, 4, 10, 30000, 30000},
        {true, 0, 20, 0, 10, 30000, 30000}, // the rates add up to 1
        {false, 30, 20, 4, 0, 9000, 9000},  // no schedule: the bonus alone
    };
    m.geoLifecycleCosts.totalInstall = 100000;
    m.taxData.totalTaxCredit = 0;
    m.taxData.percentageTaxRate = 30;
    for (const Case& c : cases) {
        m.macrsCheck = c.macrs;
        m.taxData.firstYearPercentageTaxCredit = c.bonus;
        m.numberOfYears = c.years;
        m.discountRate = c.discount;
        m.taxData.geothermalDepreciationSchedule = static_cast<int16_t>(c.schedule);
        CalculateGeoDepreciation(m);
        EXPECT_NEAR(m.taxData.geoDepreciation, c.byHand, 1e-8) << c.macrs << " " << c.bonus << " " << c.years;
        EXPECT_NEAR(m.taxData.geoDepreciation, c.worked, 0.005);
    }

    // Half of the tax credit lowers the basis.
    m.geoLifecycleCosts.totalInstall = 120000;
    m.taxData.totalTaxCredit = 20000;
    CalculateGeoDepreciation(m);
    EXPECT_DOUBLE_EQ(m.taxData.geoDepreciationBasis, 110000.0);
}

TEST_F(Depreciation, AlternatesStraightLine) {
    m.taxData.percentageTaxRate = 30;
    m.altLifecycleCosts[1].totalInstall = 80000;
    CalculateAltDepreciation(m, 1);
    // 80000 / 39 a year, 30 % of it saved in each of the 20 years of the analysis.
    double years = 0;
    for (int k = 0; k < 20; ++k)
        years += std::pow(1 / 1.04, k);
    EXPECT_NEAR(m.taxData.altDepreciationBasis[1], 80000.0 / 39, 1e-9);
    EXPECT_NEAR(m.taxData.altDepreciation[1], 0.3 * 80000.0 / 39 * years, 1e-8);
    EXPECT_NEAR(m.taxData.altDepreciation[1], 8697.81, 0.005);

    m.taxData.conventionalDepreciationSchedule = 0; // no schedule: nothing, and no division
    CalculateAltDepreciation(m, 1);
    EXPECT_EQ(m.taxData.altDepreciationBasis[1], 0);
    EXPECT_EQ(m.taxData.altDepreciation[1], 0);
}

} // namespace cvn::fin::test
