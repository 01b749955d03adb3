/*
 * Answers the finance pages' questions about a chosen equipment type or fuel from fixed tables and
 * small conversions. A displayed name is looked up with findEquipment in the list of its mode, the
 * entry found decides the efficiency unit, and that unit drives the conversion to and from the
 * box. Fuel amounts and prices share one factor per energy source. Nothing here keeps state beyond
 * constant lists.
 */
#include "finance/core/FinanceEntryRules.h"

namespace cvn::fin {

namespace {
// These are resource text ids, not the energy source indexes (kFuelOil and so on) that the amount
// and price functions take.
constexpr int Electricity = 11110, FuelOil = 11111, NaturalGas = 11112, Propane = 11113, Wood = 11114,
              Coal = 11115, Biomass = 11152;
const QList<int> kAllFuels{Electricity, FuelOil, NaturalGas, Propane, Wood, Coal, Biomass};
const QList<int> kElectricGasPropane{Electricity, NaturalGas, Propane};
} // namespace

// Any mode other than kCooling gets the heating list. Use the list of the right mode: type 11204
// is in both, but only its heating entry holds the efficiency as a fraction.
const QList<EquipmentType>& hybridEquipmentTypes(int mode) {
    static const QList<EquipmentType> cooling{
        {11204, kAllFuels, Electricity, false},           {11022, kElectricGasPropane, Electricity, false},
        {11023, kElectricGasPropane, Electricity, false}, {11024, kElectricGasPropane, Electricity, false},
        {kCoolingTowerId, {}, Electricity, false},
    };
    static const QList<EquipmentType> heating{
        {9003, kAllFuels, Electricity, true},
        {11042, kAllFuels, Electricity, true},
        {11043, kElectricGasPropane, Electricity, false},
        {11044, {NaturalGas, Propane}, NaturalGas, false},
        {kWoodstoveId, {Wood, Biomass}, Wood, true},
        {11204, kAllFuels, Electricity, true},
    };
    return mode == kCooling ? cooling : heating;
}

const QList<EquipmentType>& alternateEquipmentTypes(int mode) {
    static const QList<EquipmentType> cooling{
        {11022, kElectricGasPropane, Electricity, false},
        {11023, kElectricGasPropane, Electricity, false},
        {11024, kElectricGasPropane, Electricity, false},
    };
    static const QList<EquipmentType> heating{
        {9003, kAllFuels, Electricity, true},
        {11042, kAllFuels, Electricity, true},
        {11043, kElectricGasPropane, Electricity, false},
        {11044, {NaturalGas, Propane}, NaturalGas, false},
        {kWoodstoveId, {Wood, Biomass}, Wood, true},
    };
    return mode == kCooling ? cooling : heating;
}

// The pointer returned points into the list passed in, so that list must outlive it, as the static
// lists above do. An unknown name gives null, which efficiencyUnit accepts and turns into Unknown.
const EquipmentType* findEquipment(const QList<EquipmentType>& types, const QString& name,
                                   const TextSource& text, bool includeUnlisted) {
    for (const EquipmentType& t : types) {
        if (!includeUnlisted && (t.nameId == kCoolingTowerId || t.nameId == kWoodstoveId)) continue;
        if (text(t.nameId) == name) return &t;
    }
    return nullptr;
}

// The unit system matters for cooling only. Type 11023, for example, shows kW/Ton in cooling, but
// COP when metric.
EfficiencyUnit efficiencyUnit(int mode, const EquipmentType* type, bool metric) {
    if (!type || type->nameId == kCoolingTowerId) return EfficiencyUnit::Unknown;
    if (mode == kHeating) return type->fraction ? EfficiencyUnit::Percent : EfficiencyUnit::Cop;
    if (metric) return EfficiencyUnit::Cop;
    return type->nameId == 11023 ? EfficiencyUnit::KwPerTon : EfficiencyUnit::Eer;
}

int efficiencyUnitTextId(EfficiencyUnit unit) {
    switch (unit) {
    case EfficiencyUnit::Eer:
        return 4264;
    case EfficiencyUnit::KwPerTon:
        return 11217;
    case EfficiencyUnit::Percent:
        return 11064;
    case EfficiencyUnit::Cop:
        return 2844;
    case EfficiencyUnit::Unknown:
        break;
    }
    return 0;
}

// A held COP of 4 shows as 13.648 EER or about 0.879 kW/Ton. The kW/Ton figure falls as the COP
// rises, and 0 is kept as 0 to avoid dividing by it.
double efficiencyToDisplay(EfficiencyUnit unit, double held) {
    switch (unit) {
    case EfficiencyUnit::Eer:
        return held * fu::EerPerCop;
    case EfficiencyUnit::KwPerTon:
        return held == 0 ? 0 : 12.0 / (fu::EerPerCop * held);
    case EfficiencyUnit::Percent:
        return held * 100;
    case EfficiencyUnit::Cop:
    case EfficiencyUnit::Unknown:
        break;
    }
    return held;
}

// Reverses efficiencyToDisplay: 95 percent is held as 0.95, and 13.648 EER as a COP of 4. An entry
// of 0 kW/Ton is held as 0 rather than divided by.
std::optional<double> efficiencyFromEntry(EfficiencyUnit unit, double entry) {
    switch (unit) {
    case EfficiencyUnit::Eer:
        return entry / fu::EerPerCop;
    case EfficiencyUnit::KwPerTon:
        return entry == 0 ? 0.0 : (12.0 / fu::EerPerCop) / entry;
    case EfficiencyUnit::Percent:
        return entry / 100;
    case EfficiencyUnit::Cop:
        return entry;
    case EfficiencyUnit::Unknown:
        break;
    }
    return std::nullopt;
}

double waterUsageToDisplay(double gpmPerTon, bool metric) {
    return metric ? fu::LpsPerGpm / fu::KwPerTonRefrigeration * gpmPerTon : gpmPerTon;
}

double waterUsageFromEntry(double entry, bool metric) {
    // One ton of refrigeration is 12 kBtu/h, so 12 * KwPerKbtuh turns the rate per kW into a rate
    // per ton.
    return metric ? entry / fu::LpsPerGpm * 12 * fu::KwPerKbtuh : entry;
}

int fuelAmountUnitId(int source, bool metric) {
    switch (source) {
    case kFuelOil:
    case kPropane:
        return metric ? 11127 : 11126;
    case kNaturalGas:
        return metric ? 5105 : 11165;
    case kWood:
    case kCoal:
    case kBiomass:
        return metric ? 11129 : 11128;
    default:
        return 0;
    }
}

// Metric units per imperial unit of the source. An amount is multiplied by it, so a price must be
// divided by it for their product to stay the same cost.
double priceFactor(int source) {
    switch (source) {
    case kFuelOil:
    case kPropane:
    case kWater:
        return fu::LitrePerGallon;
    case kNaturalGas:
        return fu::KwhPerTherm;
    case kWood:
    case kCoal:
    case kBiomass:
        return fu::TonnePerTon;
    default:
        return 1;
    }
}

double fuelAmountToDisplay(int source, double amount, bool metric) {
    // Every amount converts with the factor of its price, so that the amount
    // shown times the price shown is the cost in both unit systems.
    return metric && source != kWater ? amount * priceFactor(source) : amount;
}

// The second value is the row of systemTypeCosts as InitializeFinanceDefaults fills it; rows 6 and
// 10 are not offered. The fuels are text ids, which become slots through costFuelSlot.
const QList<CostSystemChoice>& costSystemChoices() {
    static const QList<CostSystemChoice> choices{
        {11045, 0, kElectricGasPropane},
        {9003, 1, {Electricity, FuelOil, NaturalGas, Propane, Coal, Wood, Biomass}},
        {11042, 3, {Electricity, FuelOil, NaturalGas, Propane, Coal, Biomass, Wood}},
        {11043, 4, kElectricGasPropane},
        {11044, 5, {NaturalGas, Propane}},
        {kCoolingTowerId, 2, {Electricity}},
        {11022, 7, kElectricGasPropane},
        {11023, 8, kElectricGasPropane},
        {11024, 9, kElectricGasPropane},
    };
    return choices;
}

int costFuelSlot(const QString& fuel, const TextSource& text) {
    static const int ids[] = {Electricity, FuelOil, NaturalGas, Propane, Wood, Coal, Biomass};
    // Runs parallel to ids: Biomass, at index 6, maps to slot 7 because slot 6 is Water's. Water
    // is not among the ids, so its name gives -1, which must not be used as an index.
    static const int slotOf[] = {0, 1, 2, 3, 4, 5, 7};
    for (int i = 0; i < 7; ++i)
        if (text(ids[i]) == fuel) return slotOf[i];
    return -1;
}

} // namespace cvn::fin
