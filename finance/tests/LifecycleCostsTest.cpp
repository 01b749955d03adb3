// Installation, tax credits, replacements and salvage of the geothermal,
// hybrid and alternate systems over the analysis period.
#include "FinanceTestCase.h"

namespace cvn::fin::test {

namespace {
const double v = 1 / 1.04; // one year's discount at 4 %
} // namespace

class LifecycleCosts : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        useWorkedCase();
        // Heat pumps in a 150 ft2 room (cooling's 100 ft2 room is not counted), a 20 ft loop at 50 $/ft.
        m.geoSystem.installationArea[kCooling] = 100;
        m.geoSystem.installationArea[kHeating] = 150;
        m.subsurfaceCostPerLength = 50;
    }
    SystemCosts& row(int type) { return m.systemTypeCosts[type]; }
};

TEST_F(LifecycleCosts, InstallationAndTaxCredits) {
    // Heat pumps 5.5 $/ft2 x 10000 ft2 = 55000, once, plus the larger room 150 ft2 x 160 $/ft2;
    // the hybrid boiler 2.0 $/ft2 x 10000 ft2; the loop 20 ft x 50 $/ft.
    const double geo = 55000 + 150 * 160.0, boiler = 20000, loop = 1000;
    struct Case {
        double percent, fixed, credit;
    } cases[] = {
        {0, 0, 0},
        {10, 0, 0.10 * (geo + boiler + loop)}, // percentage of the whole installed cost
        {10, 5000, 5000},                      // a fixed credit replaces the percentage
    };
    for (const Case& c : cases) {
        m.taxData.percentageTaxCredit = c.percent;
        m.taxData.fixedTaxCredit = c.fixed;
        ASSERT_TRUE(calculate().ok());
        const LifeCycleCosts& line = m.geoLifecycleCosts;
        EXPECT_DOUBLE_EQ(line.Installation, geo + boiler);
        EXPECT_DOUBLE_EQ(line.totalInstall, geo + boiler + loop);
        EXPECT_DOUBLE_EQ(m.geoYearlyCashFlow[0], geo + boiler + loop); // first cost before credits
        EXPECT_NEAR(m.taxData.totalTaxCredit, c.credit, 1e-9);
        // What the reports take as the incentives: Installation - InstallationAfterIncentives.
        EXPECT_NEAR(line.Installation - line.InstallationAfterIncentives, c.credit, 1e-9);
    }
}

TEST_F(LifecycleCosts, ReplacementsAndSalvageFollowOneRuleForEverySystem) {
    // Every piece of equipment is replaced every 6 years: at years 6, 12 and 18 of 20.
    row(0).replacementPeriod[0] = 6; // geothermal heat pumps
    row(1).replacementPeriod[2] = 6; // boiler on natural gas: the hybrid's and alternate 1's heater
    row(7).replacementPeriod[0] = 6; // electric air-cooled chiller: alternate 1's cooler
    m.salvageCheck = true;
    // Alternate 2 shares alternate 1's chiller row but has its own 100 ft2 room: its own salvage.
    m.alternateSystem[1].installationArea[kCooling] = 100;
    ASSERT_TRUE(calculate().ok());

    // The unit in service at the end was bought at year 18 for half the cost and
    // has 4 of its 6 years ahead: its residual value, discounted over the 20 years.
    auto salvage = [](double cost) { return cost / 2 * 4.0 / 6.0 * std::pow(v, 20); };
    auto replacements = [](double cost) {
        return cost / 2 * (std::pow(v, 6) + std::pow(v, 12) + std::pow(v, 18));
    };

    const double heatPumps = 55000, geoInstalled = 55000 + 150 * 160.0, boiler = 20000, chiller = 30000;
    // The 1000 $ loop has 30 of its 50 years ahead.
    const double loop = 1000 * 30.0 / 50.0 * std::pow(v, 20);
    EXPECT_NEAR(m.geoLifecycleCosts.subsurfaceSalvage, loop, 1e-9);
    EXPECT_NEAR(m.geoSystem.totalLifecycleSalvageCost, salvage(geoInstalled), 1e-9);
    EXPECT_NEAR(m.hybridSystem.lifeCycleSalvageCost[kHeating], salvage(boiler), 1e-9);
    EXPECT_NEAR(m.geoLifecycleCosts.Salvage, salvage(geoInstalled) + salvage(boiler) + loop, 1e-9);
    // The heat pumps' replacement is priced on their own cost, the boiler's on its whole installation.
    EXPECT_NEAR(m.geoLifecycleCosts.replacementCost, replacements(heatPumps) + replacements(boiler), 1e-9);

    const LifeCycleCosts& alt = m.altLifecycleCosts[0];
    EXPECT_NEAR(m.alternateSystem[0].lifeCycleSalvageCost[kCooling], salvage(chiller), 1e-9);
    EXPECT_NEAR(m.alternateSystem[0].lifeCycleSalvageCost[kHeating], salvage(boiler), 1e-9);
    EXPECT_NEAR(alt.Salvage, salvage(chiller) + salvage(boiler), 1e-9);
    EXPECT_NEAR(m.alternateSystem[1].lifeCycleSalvageCost[kCooling], salvage(chiller + 100 * 160.0), 1e-9);
    EXPECT_NEAR(alt.replacementCost, replacements(chiller) + replacements(boiler), 1e-9);
    // The final total lowers the sum of the lines by the depreciation and the salvage.
    const double lines = alt.Energy + alt.CO2Emissions + alt.Installation + alt.Maintenance +
                         alt.MechanicalRoomLease + alt.Water + alt.controlsInstallationCost +
                         alt.replacementCost;
    EXPECT_NEAR(alt.Total, lines - m.taxData.altDepreciation[0] - alt.Salvage, 1e-6);
    EXPECT_DOUBLE_EQ(m.graph.graphDataLifecycle[1][11], alt.Salvage);
}

TEST_F(LifecycleCosts, SalvageMarkersAndUnusedEquipment) {
    row(1).replacementPeriod[2] = 10;
    m.hybridSystem.eqvFullLoadHours[kHeating] = 0; // the boiler never runs
    // Alternate 3: neither of its rows is ever replaced.
    m.alternateSystem[2].equipmentName[kCooling] = QStringLiteral("Chiller");
    ASSERT_TRUE(calculate().ok());
    EXPECT_EQ(m.hybridSystem.totalLifecycleInstallationCost, 0);
    EXPECT_EQ(m.hybridSystem.totalLifecycleSalvageCost, 0);
    EXPECT_EQ(m.altLifecycleCosts[2].Salvage, kNoSalvage);
    EXPECT_EQ(m.graph.graphDataLifecycle[1][11], 0); // alternate 1 on show, salvage off
}

TEST_F(LifecycleCosts, SubsurfaceSalvageOverLongPeriods) {
    // A 20000 $ loop written off over 50 years: its book value at the end of the
    // period (400 $ less a year), discounted over the period; nothing past its life.
    m.subsurfaceCostPerLength = 1000;
    const struct {
        double years, discountPercent, bookValue, worked;
    } cases[] = {
        {25, 4, 10000, 3751.1680},
        {26, 4, 9600, 3462.6166},
        {40, 4, 4000, 833.1562},
        {30, 6.5, 8000, 1209.4885},
        {50, 6.5, 0, 0},
        {51, 6.5, 0, 0},
        {60, 0, 0, 0},
    };
    for (const auto& c : cases) {
        m.numberOfYears = c.years;
        m.discountRate = c.discountPercent;
        ASSERT_TRUE(calculate().ok());
        const double byDefinition = c.bookValue / std::pow(1 + c.discountPercent / 100, c.years);
        EXPECT_NEAR(m.geoLifecycleCosts.subsurfaceSalvage, byDefinition, 1e-9) << c.years;
        EXPECT_NEAR(m.geoLifecycleCosts.subsurfaceSalvage, c.worked, 1e-4) << c.years;
    }
}

} // namespace cvn::fin::test
