// Efficiency units by equipment type and the finance pages' conversions.
#include "finance/core/FinanceEntryRules.h"
#include "FinanceTestCase.h"

namespace cvn::fin::test {

using FinanceEntryRules = FinanceTest;

TEST_F(FinanceEntryRules, EfficiencyByEquipmentType) {
    const TextSource text = englishTexts();
    const struct {
        int mode;
        const char* equipment;
        bool metric;
        EfficiencyUnit unit;
        double entry, held; // held worked by hand from the entry
    } cases[] = {
        {kCooling, "Air-cooled Chiller", false, EfficiencyUnit::Eer, 13.648, 4.0},
        {kCooling, "Other", false, EfficiencyUnit::Eer, 3.412, 1.0},
        {kCooling, "Water-cooled Chiller", false, EfficiencyUnit::KwPerTon, 0.6, 12 / 3.412 / 0.6}, // 5.86166
        {kCooling, "Water-cooled Chiller", false, EfficiencyUnit::KwPerTon, 0, 0},
        {kCooling, "Water-cooled Chiller", true, EfficiencyUnit::Cop, 4, 4},
        {kHeating, "Boiler", false, EfficiencyUnit::Percent, 85, 0.85},
        {kHeating, "Woodstove", true, EfficiencyUnit::Percent, 70, 0.70},
        {kHeating, "Gas-Fired Heat Pump", false, EfficiencyUnit::Cop, 1.4, 1.4},
    };
    for (const auto& c : cases) {
        const EquipmentType* type =
            findEquipment(hybridEquipmentTypes(c.mode), QString::fromLatin1(c.equipment), text);
        ASSERT_NE(type, nullptr) << c.equipment;
        const EfficiencyUnit unit = efficiencyUnit(c.mode, type, c.metric);
        EXPECT_EQ(unit, c.unit) << c.equipment;
        EXPECT_NEAR(*efficiencyFromEntry(unit, c.entry), c.held, 1e-12) << c.equipment;
        EXPECT_NEAR(efficiencyToDisplay(unit, c.held), c.entry, 1e-12) << c.equipment;
    }
    EXPECT_NEAR(*efficiencyFromEntry(EfficiencyUnit::KwPerTon, 0.6), 5.86166, 1e-5);
    // Unknown names and the cooling tower store nothing.
    EXPECT_EQ(findEquipment(hybridEquipmentTypes(kCooling), QStringLiteral("Kältemaschine"), text), nullptr);
    EXPECT_EQ(efficiencyUnit(kCooling, nullptr, false), EfficiencyUnit::Unknown);
    EXPECT_FALSE(efficiencyFromEntry(EfficiencyUnit::Unknown, 3).has_value());
    const EquipmentType* tower =
        findEquipment(hybridEquipmentTypes(kCooling), QStringLiteral("Cooling Tower"), text);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(efficiencyUnit(kCooling, tower, false), EfficiencyUnit::Unknown);
    // The alternates list no woodstove, but know one.
    EXPECT_EQ(findEquipment(alternateEquipmentTypes(kHeating), QStringLiteral("Woodstove"), text, false),
              nullptr);
    EXPECT_NE(findEquipment(alternateEquipmentTypes(kHeating), QStringLiteral("Woodstove"), text), nullptr);
}

TEST_F(FinanceEntryRules, PageConversions) {
    // 0.05 L/s per kW: 0.05 / 0.063082 x 12 x 0.2931 gpm per ton.
    EXPECT_NEAR(waterUsageFromEntry(0.05, true), 2.78780, 1e-5);
    EXPECT_NEAR(waterUsageToDisplay(3.0, true), 0.0538, 5e-5);
    EXPECT_EQ(waterUsageToDisplay(3.0, false), 3.0);
    // Natural gas in metric: ten therms of 100000 Btu (1055.05585262 J each) are
    // 293.0710702 kWh, the factor its price converts with too.
    EXPECT_NEAR(fuelAmountToDisplay(kNaturalGas, 10, true), 293.0710701722, 1e-9);
    EXPECT_EQ(fuelAmountToDisplay(kNaturalGas, 10, false), 10);
    EXPECT_EQ(fuelAmountUnitId(kNaturalGas, true), 5105);
    EXPECT_EQ(fuelAmountUnitId(kNaturalGas, false), 11165);
    EXPECT_EQ(fuelAmountUnitId(kElectricity, true), 0);
    // A price of 0.05 $/kWh of gas is 1.465355351 $/therm.
    EXPECT_NEAR(0.05 * priceFactor(kNaturalGas), 1.4653553509, 1e-9);
    EXPECT_NEAR(3.5 / priceFactor(kPropane), 0.925, 5e-4);
    EXPECT_EQ(costFuelSlot(QStringLiteral("Biomass"), englishTexts()), 7);
    EXPECT_EQ(costFuelSlot(QStringLiteral("Water"), englishTexts()), -1);
}

} // namespace cvn::fin::test
