// Savings, payback, renewable heat incentive and the rate of return of the
// geothermal system against the alternate on show.
#include "FinanceTestCase.h"

#include <functional>

namespace cvn::fin::test {

using FinanceMetrics = FinanceTest;

namespace {
// Net present value of yearly flows at a rate, year 0 undiscounted.
double npv(const VbArray<double>& flows, double rate) {
    double sum = 0;
    for (int y = flows.lbound(); y <= flows.ubound(); ++y)
        sum += flows[y] / std::pow(1 + rate, y);
    return sum;
}
} // namespace

TEST_F(FinanceMetrics, WorkedCaseSavingsPaybackAndRateOfReturn) {
    useWorkedCase();
    ASSERT_TRUE(calculate().ok());

    // Annual totals by hand (see the annual-cost test): electricity 0.09 $/kWh, gas 1.5 $/therm,
    // CO2 20 $ per ton, maintenance per ft2 of the 10000 ft2 floor.
    const double geoKwh = 2 * (2000 + 120.0 / (4 * 3.412) * 1000) + 500, gas = 125000 / 100.0;
    const double geoTotal = 0.09 * geoKwh + 1.5 * gas + 20 * (1.5 * geoKwh + 11.84526 * gas) / 2000 + 3500;
    const double altKwh = 120.0 / (3 * 3.412) * 1000, altGas = 150000 / 100.0;
    const double altTotal =
        0.09 * altKwh + 1.5 * altGas + 20 * (1.5 * altKwh + 11.84526 * altGas) / 2000 + 7500;
    EXPECT_NEAR(m.annualSavings, altTotal - geoTotal, 1e-8);

    // First costs: heat pumps 55000 and boiler 20000 against chiller 30000 and boiler 20000.
    EXPECT_DOUBLE_EQ(m.netExtraFirstCost, 25000.0);
    EXPECT_NEAR(m.simplePayback, 25000 / (altTotal - geoTotal), 1e-9);

    // Renewable heat: 1000 h x 120 kBtu/h / COP 4 x 0.05 $/kBtu, every year of 20 without escalation.
    double years = 0;
    for (int k = 0; k < 20; ++k)
        years += std::pow(1 / 1.04, k);
    EXPECT_DOUBLE_EQ(m.annualRHI, 1500.0);
    EXPECT_NEAR(m.totalRHIPresentWorth, 1500 * years, 1e-8);

    // Year 1 of each cash flow carries the annual costs as they are, without CO2 (2-year delay).
    EXPECT_NEAR(m.geoYearlyCashFlow[1], geoTotal - m.geoAnnualCosts.CO2Emissions, 1e-8);
    EXPECT_NEAR(m.altYearlyCashFlow[0][1], altTotal - m.altAnnualCosts[0].CO2Emissions, 1e-8);
    // The rate of return zeroes the present worth of the difference of the cash flows.
    ASSERT_GT(m.internalRateOfReturn, 0);
    EXPECT_NEAR(npv(m.irrCashFlow, m.internalRateOfReturn / 100), 0, 1e-3);
    EXPECT_DOUBLE_EQ(m.irrCashFlow[0], -25000.0);
    EXPECT_FALSE(m.irrPending);
    EXPECT_DOUBLE_EQ(m.graph.graphDataAnalysis[5], m.internalRateOfReturn);
}

TEST_F(FinanceMetrics, RateOfReturnMarkers) {
    useWorkedCase();
    // An alternate with no costs at all: no cash flow in year 2.
    m.currentAltSystem = 1;
    ASSERT_TRUE(calculate().ok());
    EXPECT_EQ(m.internalRateOfReturn, kNoCashFlowData);
    EXPECT_EQ(m.graph.graphDataAnalysis[5], 0);

    // An alternate cheaper to install and to run: the difference never turns positive.
    m.alternateSystem[1].equipmentName[kCooling] = QStringLiteral("Nothing"); // no cost-table row
    m.alternateSystem[1].annualAdditionalPower[kCooling] = 1;
    m.alternateSystem[1].eqvFullLoadHours[kCooling] = 100;
    ASSERT_TRUE(calculate().ok());
    EXPECT_EQ(m.internalRateOfReturn, kNoRateOfReturn);
    EXPECT_FALSE(m.irrPending);    // no root: nothing left to try at the next display
    EXPECT_EQ(m.simplePayback, 0); // negative savings give no payback

    // A one-year analysis has no year 2: no cash-flow data, rather than the last rate.
    m.currentAltSystem = 0;
    ASSERT_TRUE(calculate().ok());
    ASSERT_GT(m.internalRateOfReturn, 0);
    m.numberOfYears = 1;
    ASSERT_TRUE(calculate().ok());
    EXPECT_EQ(m.internalRateOfReturn, kNoCashFlowData);
}

TEST_F(FinanceMetrics, FractionalPeriodsAndNoHeatingEfficiency) {
    useWorkedCase();
    m.geoSystem.unitEfficiency[kHeating] = 0;
    for (const auto& [years, last] : {std::pair{20.5, 20}, std::pair{21.5, 22}}) {
        m.numberOfYears = years;
        ASSERT_TRUE(calculate().ok());
        EXPECT_EQ(m.geoYearlyCashFlow.ubound(), last);
        EXPECT_EQ(m.altYearlyCashFlow[3].ubound(), last);
        EXPECT_DOUBLE_EQ(m.totalCO2Reduction, years * m.annualCO2Reduction);
        EXPECT_EQ(m.annualRHI, 0);
        EXPECT_EQ(m.totalRHIPresentWorth, 0);
    }
}

TEST_F(FinanceMetrics, BadInputsGiveAStatusAndKeepTheLastResults) {
    useWorkedCase();
    ASSERT_TRUE(calculate().ok());
    const double lastTotal = m.geoLifecycleCosts.Total;
    const struct {
        std::function<void(FinanceModel&)> spoil;
        FinanceStatus status;
    } cases[] = {
        {[](FinanceModel& f) { f.numberOfYears = -1; }, FinanceStatus::BadAnalysisPeriod},
        {[](FinanceModel& f) { f.numberOfYears = std::nan(""); }, FinanceStatus::BadAnalysisPeriod},
        {[](FinanceModel& f) { f.discountRate = -100; }, FinanceStatus::BadRate},
        {[](FinanceModel& f) { f.numberOfAlternateSystems = 0; }, FinanceStatus::NoAlternates},
        {[](FinanceModel& f) { f.currentAltSystem = 4, f.numberOfAlternateSystems = 3; },
         FinanceStatus::NoAlternates},
        {[](FinanceModel& f) { f.numberOfFuelTypes = 12; }, FinanceStatus::BadCostTable},
        {[](FinanceModel& f) { f.systemTypeCosts[3].replacementPeriod[1] = -5; },
         FinanceStatus::NegativeReplacementPeriod},
        {[](FinanceModel& f) { f.taxData.conventionalDepreciationSchedule = -1; },
         FinanceStatus::NegativeDepreciationSchedule},
        {[](FinanceModel& f) { f.co2Data.delay = -2; }, FinanceStatus::NegativeEmissionDelay},
        {[](FinanceModel& f) { f.taxData.firstYearPercentageTaxCredit = 150; },
         FinanceStatus::BadTaxPercentage},
        {[](FinanceModel& f) { f.utility[kNaturalGas].inflationRate = 10000, f.numberOfYears = 200; },
         FinanceStatus::Overflow},
    };
    for (const auto& c : cases) {
        FinanceModel spoilt = m;
        c.spoil(spoilt);
        const FinanceRun run = CalculateFinance(spoilt);
        EXPECT_EQ(run.check.status, c.status);
        EXPECT_FALSE(run.check.message.isEmpty());
        EXPECT_EQ(spoilt.geoLifecycleCosts.Total, lastTotal); // no NaN, no half result
    }
}

} // namespace cvn::fin::test
