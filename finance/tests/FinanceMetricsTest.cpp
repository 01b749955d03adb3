// Savings, payback, renewable heat incentive and the rate of return of the
// geothermal system against the alternate on show.
#include "FinanceTestCase.h"

#include "finance/core/PresentWorth.h"

#include <algorithm>
#include <functional>
#include <vector>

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
    // The rate of return: the nominal cash flows that make the life-cycle savings, by a plain
    // loop. Index i is the start of year i + 1: the first costs and year 1's costs at 0, year y's
    // costs escalated over y - 1 years and not discounted; CO2 from year 3 (2-year delay); less
    // the tax savings of depreciation at 10 %: the geothermal 75000 $ over 10 years (750 $ a year
    // at indexes 0..9), the alternate's 50000 $ over 39 years (128.21 $ a year over the 20).
    const double geoCO2 = 20 * (1.5 * geoKwh + 11.84526 * gas) / 2000;
    const double altCO2 = 20 * (1.5 * altKwh + 11.84526 * altGas) / 2000;
    std::vector<double> flows(21, 0.0);
    flows[0] = 50000.0 - 75000.0;
    for (int y = 1; y <= 20; ++y) {
        const int i = y - 1;
        const double geo = 0.09 * geoKwh * std::pow(1.03, i) + 1.5 * gas * std::pow(1.08, i) +
                           3500 * std::pow(1.04, i) + (y > 2 ? geoCO2 : 0.0);
        const double alt = 0.09 * altKwh * std::pow(1.03, i) + 1.5 * altGas * std::pow(1.08, i) +
                           7500 * std::pow(1.04, i) + (y > 2 ? altCO2 : 0.0);
        flows[size_t(i)] += alt - geo;
        if (i < 10) flows[size_t(i)] += 0.1 * 75000 / 10;
        flows[size_t(i)] -= 0.1 * 50000 / 39;
    }
    ASSERT_EQ(m.irrCashFlow.ubound(), 20);
    for (int i = 0; i <= 20; ++i)
        EXPECT_NEAR(m.irrCashFlow[i], flows[size_t(i)], 1e-7) << i;
    // Their present worth at the discount rate is the life-cycle savings.
    VbArray<double> byHand(0, 20);
    for (int i = 0; i <= 20; ++i)
        byHand[i] = flows[size_t(i)];
    EXPECT_NEAR(npv(byHand, 0.04), m.lifecycleSavings, 1e-6);
    // The rate zeroes their present worth: the root by halving, about 22.64 %.
    double lo = 0, hi = 1;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        (npv(byHand, mid) > 0 ? lo : hi) = mid;
    }
    EXPECT_NEAR(m.internalRateOfReturn / 100, lo, 1e-9);
    EXPECT_NEAR(m.internalRateOfReturn, 22.64, 0.005);
    EXPECT_FALSE(m.irrPending);
    EXPECT_DOUBLE_EQ(m.graph.graphDataAnalysis[5], m.internalRateOfReturn);
}

// Over varied analyses (tax credits, MACRS, replacements with salvage, other
// discount rates, fractional periods), the flows of the rate of return are
// worth the life-cycle savings at the discount rate, and with one rate of
// return the project earns more than the discount rate exactly when it saves.
TEST_F(FinanceMetrics, RateOfReturnFlowsMakeTheLifecycleSavings) {
    const struct {
        std::function<void(FinanceModel&)> vary;
        const char* regime;
    } cases[] = {
        {[](FinanceModel&) {}, "the worked case"},
        {[](FinanceModel& f) { f.taxData.percentageTaxCredit = 30; }, "a 30 % tax credit"},
        {[](FinanceModel& f) { f.taxData.fixedTaxCredit = 12000, f.macrsCheck = true; },
         "fixed credit, MACRS"},
        {[](FinanceModel& f) {
             f.salvageCheck = true;
             f.systemTypeCosts[0].replacementPeriod[0] = 15;
             f.systemTypeCosts[1].replacementPeriod[2] = 12;
             f.systemTypeCosts[7].replacementPeriod[0] = 7;
             f.subsurfaceCostPerLength = 1000;
         },
         "replacements, a 20000 $ loop and salvage"},
        {[](FinanceModel& f) {
             f.discountRate = 5;
             f.numberOfYears = 30;
             f.salvageCheck = true;
             f.systemTypeCosts[0].replacementPeriod[0] = 12;
             f.subsurfaceCostPerLength = 1000;
             f.taxData.percentageTaxCredit = 10;
         },
         "5 % over 30 years with salvage and a credit"},
        {[](FinanceModel& f) {
             f.numberOfYears = 20.5, f.salvageCheck = true, f.systemTypeCosts[7].replacementPeriod[0] = 6;
         },
         "a fractional period"},
        {[](FinanceModel& f) { f.utility[kNaturalGas].cost[1] = 0.2; }, "cheap gas: no saving"},
    };
    for (const auto& c : cases) {
        InitializeFinanceDefaults(m);
        useWorkedCase();
        c.vary(m);
        ASSERT_TRUE(calculate().ok()) << c.regime;
        const double d = m.discountRate / 100;
        EXPECT_NEAR(npv(m.irrCashFlow, d), m.lifecycleSavings,
                    1e-8 * std::max(1.0, std::fabs(m.lifecycleSavings)))
            << c.regime;
        const std::vector<double> rates = ratesOfReturn(m.irrCashFlow);
        if (rates.size() == 1) {
            EXPECT_NEAR(m.internalRateOfReturn / 100, rates[0], 1e-12) << c.regime;
            EXPECT_EQ(rates[0] > d, m.lifecycleSavings > 0) << c.regime;
            EXPECT_NEAR(npv(m.irrCashFlow, rates[0]), 0, 1e-6) << c.regime;
        }
    }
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
    // No heating heat pumps: an efficiency of 0 with a capacity would run on nothing.
    m.geoSystem.unitEfficiency[kHeating] = 0;
    m.geoSystem.installedCapacity[kHeating] = 0;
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
        // A COP of -5 once moved the savings with no message; a pump power
        // or a pipe length beyond its rule is refused the same way.
        {[](FinanceModel& f) { f.alternateSystem[0].unitEfficiency[kHeating] = -5; },
         FinanceStatus::BadSystemInput},
        {[](FinanceModel& f) { f.geoSystem.circulationPumpPower[kCooling] = 10001; },
         FinanceStatus::BadSystemInput},
        {[](FinanceModel& f) { f.totalArea = 2e9; }, FinanceStatus::BadSystemInput},
        // 10000 % a year over 200 years once ran into the overflow guard; the
        // inflation rule (at most 50 %) now refuses it before any step.
        {[](FinanceModel& f) { f.utility[kNaturalGas].inflationRate = 10000, f.numberOfYears = 200; },
         FinanceStatus::BadRate},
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
