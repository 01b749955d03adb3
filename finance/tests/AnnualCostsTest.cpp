// Annual energy, fuel, water, costs and CO2 of the geothermal, hybrid and alternate systems.
#include "FinanceTestCase.h"
#include "finance/core/FinanceEntryRules.h"

namespace cvn::fin::test {

using AnnualEnergy = FinanceTest;

TEST_F(AnnualEnergy, WorkedCaseAmountsAndCosts) {
    useWorkedCase();
    ASSERT_TRUE(calculate().ok());
    const SystemDetails& g = m.geoSystem;
    const SystemDetails& h = m.hybridSystem;
    const SystemDetails& a = m.alternateSystem[0];

    // Pump: 1 kW / 50 % = 2 kW. Heat pumps: 120 kBtu/h / (4 x 3.412) = 8.79250 kW, both for 1000 h.
    EXPECT_DOUBLE_EQ(g.circulationPumpInputPower[kCooling], 2.0);
    const double geoMode = 2.0 * 1000 + 120.0 / (4 * 3.412) * 1000; // 10792.497 kWh
    EXPECT_NEAR(g.annualPower[kCooling], geoMode, 1e-9);
    EXPECT_NEAR(g.totalAnnualPower, 2 * geoMode, 1e-9);

    // The gas boiler: 1000 h x 100 kBtu/h / 0.8 = 125000 kBtu, at 100 kBtu a therm 1250 therms.
    EXPECT_NEAR(h.annualFuelAmount[kHeating], 1250.0, 1e-9);
    EXPECT_DOUBLE_EQ(h.annualPower[kHeating], 500.0); // only its additional power is electric
    EXPECT_NEAR(m.geoTotalPower[2], 2 * geoMode + 500, 1e-9);

    // Energy cost: electricity at 0.09 $/kWh, gas at 1.5 $/therm.
    const double gas = 1000 * 100 / 0.8 / 100;
    EXPECT_NEAR(m.geoAnnualCosts.Energy, 0.09 * (2 * geoMode + 500) + 1.5 * gas, 1e-9);
    EXPECT_NEAR(h.annualOtherEnergyCost[kHeating], 1875.0, 1e-9); // 1250 therms x 1.5 $/therm
    // Maintenance: the geothermal row 0.10 $/ft2 x 10000 ft2, plus the boiler row 0.25 $/ft2.
    EXPECT_DOUBLE_EQ(g.annualMaintenanceCost[kCooling], 500.0);
    EXPECT_DOUBLE_EQ(m.geoAnnualCosts.Maintenance, 1000.0 + 2500.0);
    // CO2: 1.5 lb/kWh of electricity, 11.84526 lb per therm of gas, 20 $ per ton of 2000 lb.
    const double geoTons = 1.5 * (2 * geoMode + 500) / 2000 + gas * 11.84526 / 2000;
    EXPECT_NEAR(g.totalAnnualCO2Amount + h.totalAnnualCO2Amount, geoTons, 1e-9);
    EXPECT_NEAR(m.geoAnnualCosts.CO2Emissions, 20 * geoTons, 1e-9);
    EXPECT_NEAR(m.geoAnnualCosts.Total, m.geoAnnualCosts.Energy + 20 * geoTons + 3500.0,
                1e-9); // no water, no lease

    // Alternate: chiller 120 / (3 x 3.412) x 1000 kWh; boiler 120000 / 0.8 / 100 therm.
    const double chiller = 120.0 / (3 * 3.412) * 1000;
    const double altGas = 1000 * 120 / 0.8 / 100;
    EXPECT_NEAR(a.totalAnnualPower, chiller, 1e-9);
    EXPECT_NEAR(a.annualFuelAmount[kHeating], altGas, 1e-9);
    const double altTons = 1.5 * chiller / 2000 + altGas * 11.84526 / 2000;
    const double altTotal = 0.09 * chiller + 1.5 * altGas + 20 * altTons + (0.5 + 0.25) * 10000;
    EXPECT_NEAR(m.altAnnualCosts[0].Total, altTotal, 1e-9);
    EXPECT_NEAR(a.totalAnnualTotalCost, altTotal, 1e-9);
}

TEST_F(AnnualEnergy, FuelAmountsOfEveryFuel) {
    // 1000 h x 100 kBtu/h at 80 % burns 125000 kBtu a year.
    const struct {
        const char* fuel;
        double amount;
    } cases[] = {
        {"Fuel Oil", 125000 / 139.0},
        {"Natural Gas", 125000 / 100.0}, // therms of 100 kBtu
        {"Propane", 125000 / 91.6},
        {"Wood", 125000 / 3.5 / 2000},
        {"Coal", 125000 / 12.0 / 2000},
        {"Biomass", 125000 / 6.5 / 2000},
        {"Electricity", 0},
        {"Peat", 0},
    };
    SystemDetails& a = m.alternateSystem[2];
    a.installedCapacity[kHeating] = 100;
    a.unitEfficiency[kHeating] = 0.8;
    a.eqvFullLoadHours[kHeating] = 1000;
    for (const auto& c : cases) {
        a.fuelType[kHeating] = QString::fromLatin1(c.fuel);
        CalculateAltAnnualEnergy(m);
        EXPECT_NEAR(a.annualFuelAmount[kHeating], c.amount, 1e-9) << c.fuel;
    }
    a.fuelType[kHeating] = QStringLiteral("Coal");
    a.unitEfficiency[kHeating] = 0; // no division: no fuel
    CalculateAltAnnualEnergy(m);
    EXPECT_EQ(a.annualFuelAmount[kHeating], 0);
}

// The amount a page shows times the price it shows is the cost, for every
// fuel in both unit systems: a metric amount and its price convert with one
// factor per unit (litres, kWh of gas, tonnes).
TEST_F(AnnualEnergy, AmountShownTimesPriceShownIsTheCost) {
    SystemDetails& a = m.alternateSystem[2];
    a.installedCapacity[kHeating] = 100;
    a.unitEfficiency[kHeating] = 0.8;
    a.eqvFullLoadHours[kHeating] = 1000;
    const struct {
        const char* fuel;
        int source;
        double metricPerUnit; // the metric unit shown per unit held
    } fuels[] = {
        {"Fuel Oil", kFuelOil, 3.785412}, {"Natural Gas", kNaturalGas, 29.30710701722},
        {"Propane", kPropane, 3.785412},  {"Wood", kWood, 0.907185},
        {"Coal", kCoal, 0.907185},        {"Biomass", kBiomass, 0.907185},
    };
    for (const auto& f : fuels) {
        a.fuelType[kHeating] = QString::fromLatin1(f.fuel);
        m.utility[f.source].cost[kHeating] = 1.5;
        CalculateAltAnnualEnergy(m);
        CalculateAltAnnualCosts(m);
        const double cost = a.annualOtherEnergyCost[kHeating];
        ASSERT_GT(cost, 0) << f.fuel;
        const double amount = a.annualFuelAmount[kHeating];
        EXPECT_NEAR(fuelAmountToDisplay(f.source, amount, false) * 1.5, cost, 1e-9 * cost) << f.fuel;
        const double metricAmount = fuelAmountToDisplay(f.source, amount, true);
        EXPECT_NEAR(metricAmount, amount * f.metricPerUnit, 1e-9 * metricAmount) << f.fuel;
        EXPECT_NEAR(metricAmount * (1.5 / priceFactor(f.source)), cost, 1e-9 * cost) << f.fuel;
    }
    // 125000 kBtu of gas: 1250 therms at 1.5 $ is 1875.00 $, and in metric
    // 1250 x 100000 x 1055.05585262 J / 3.6e6 J = 36633.88 kWh at 0.0511821 $/kWh is the same
    // 1875.00 $.
    a.fuelType[kHeating] = QStringLiteral("Natural Gas");
    CalculateAltAnnualEnergy(m);
    CalculateAltAnnualCosts(m);
    EXPECT_NEAR(a.annualOtherEnergyCost[kHeating], 1875.0, 1e-9);
    EXPECT_NEAR(fuelAmountToDisplay(kNaturalGas, a.annualFuelAmount[kHeating], true), 36633.883771528, 1e-6);
}

TEST_F(AnnualEnergy, SeasonsWaterLeaseAndCO2) {
    // Cooling at the summer rate, heating at the winter rate: 10000 x 0.10 + 20000 x 0.08.
    m.utility[kElectricity].cost[0] = 0.10;
    m.utility[kElectricity].cost[1] = 0.08;
    SystemDetails& a = m.alternateSystem[1];
    a.annualPower[kCooling] = 10000;
    a.annualPower[kHeating] = 20000;
    a.installationArea[kCooling] = 200;
    a.installationArea[kHeating] = 150;
    CalculateAltAnnualCosts(m);
    EXPECT_NEAR(a.totalAnnualPowerCost, 2600, 1e-9);
    EXPECT_NEAR(a.totalAnnualMechanicalRoomLeaseCost, 350 * 1.25, 1e-9); // both rooms

    // The geothermal system leases only the larger room, booked under cooling.
    m.geoSystem.installationArea[kCooling] = 200;
    m.geoSystem.installationArea[kHeating] = 150;
    // Hybrid water: 1000 h x 1 gpm/ton x 60 min x 120 kBtu/h / 12 kBtu/h per ton.
    SystemDetails& h = m.hybridSystem;
    h.waterUsage[kCooling] = 1;
    h.installedCapacity[kCooling] = 120;
    h.eqvFullLoadHours[kCooling] = 1000;
    CalculateGeoAnnualEnergy(m);
    EXPECT_DOUBLE_EQ(h.annualWaterAmount[kCooling], 600000.0);
    EXPECT_DOUBLE_EQ(m.geoAnnualCosts.Water, 600000.0 * 0.0015);
    EXPECT_DOUBLE_EQ(m.geoSystem.annualMechanicalRoomLeaseCost[kCooling], 250.0);
    EXPECT_EQ(m.geoSystem.annualMechanicalRoomLeaseCost[kHeating], 0);
    // Without any geothermal energy the line's maintenance is the hybrid's alone (0 here).
    EXPECT_EQ(m.geoAnnualCosts.Maintenance, 0);

    // 1000 gallons of fuel oil: 74100 kg/TJ / 947817120 Btu/TJ x 139000 Btu/gal x 2.20462262 lb/kg.
    a.fuelType[kHeating] = QStringLiteral("Fuel Oil");
    a.annualFuelAmount[kHeating] = 1000;
    a.annualPower[kHeating] = 0;
    a.annualPower[kCooling] = 10000;
    CalculateAltCO2Emissions(m);
    EXPECT_NEAR(a.annualOtherEnergyCO2Amount[kHeating],
                1000 * (74100 / 947817120.0 * 139000 * 2.20462262) / 2000, 1e-12);
    EXPECT_NEAR(a.annualOtherEnergyCO2Amount[kHeating], 11.98, 0.005);
    EXPECT_DOUBLE_EQ(a.annualPowerCO2Amount[kCooling], 7.5); // 10000 kWh x 1.5 lb / 2000
    // Biomass is priced at its own rate and emits nothing of its own.
    a.fuelType[kHeating] = QStringLiteral("Biomass");
    CalculateAltCO2Emissions(m);
    CalculateAltAnnualCosts(m);
    EXPECT_EQ(a.annualOtherEnergyCO2Amount[kHeating], 0);
    EXPECT_DOUBLE_EQ(a.annualOtherEnergyCost[kHeating], 1000 * 300.0);
}

} // namespace cvn::fin::test
