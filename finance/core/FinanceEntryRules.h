#pragma once
// The finance pages' rules that depend on a chosen equipment type or fuel:
// which fuels an equipment type offers, in which unit its efficiency is shown
// and entered, and the unit conversions of the finance pages' boxes. Names
// are compared with the texts of the user's language, exactly.

#include "finance/core/FinanceModel.h"

#include "common/core/Units.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace cvn::fin {

// Factors of the finance pages (as the pages have always used them).
namespace fu {
constexpr double EerPerCop = units::KbtuhPerKw;
constexpr double KwPerKbtuh = units::KwPerKbtuh;
constexpr double KwPerHp = units::KwPerHp;
constexpr double MetrePerFoot = units::MetrePerFoot;
constexpr double FeetPerMetre = units::FeetPerMetreFinance;
constexpr double SqftPerSqm = units::SqftPerSqm;
constexpr double SqftPerSqmShort = units::SqftPerSqmFinance;
constexpr double LitrePerGallon = units::LitrePerGallon;
constexpr double KwhPerTherm = units::KwhPerThermFinance;
constexpr double TonnePerTon = units::TonnePerShortTonFinance;
constexpr double TonnePerTonExact = 0.90718474; // the CO2 reductions' factor (2000 lb in tonnes)
constexpr double LbPerKg = units::LbPerKgFinance;
constexpr double LpsPerGpm = units::LitreSecondPerGpmFinance;
constexpr double KwPerTonRefrigeration = units::KwPerTonRefrigerationFinance;
} // namespace fu

// How an efficiency is shown and entered.
enum class EfficiencyUnit {
    Eer,      // COP x 3.412
    KwPerTon, // 12 / (3.412 x COP); a COP of 0 shows 0
    Percent,  // fraction x 100
    Cop,      // as held
    Unknown,  // an equipment name the rules do not know: nothing is shown or stored
};

struct EquipmentType {
    int nameId;         // resource text of the type
    QList<int> fuelIds; // fuels offered, in list order
    int defaultFuelId;  // the fuel a type takes when its fuel is not offered
    bool fraction;      // efficiency held as a fraction (shown in %)
};

// The hybrid types of a mode, as listed (cooling also knows "Cooling Tower",
// which it does not list); the alternates' types (heating also knows
// "Woodstove", which it does not list).
const QList<EquipmentType>& hybridEquipmentTypes(int mode);
const QList<EquipmentType>& alternateEquipmentTypes(int mode);
constexpr int kCoolingTowerId = 11020;
constexpr int kWoodstoveId = 11041;
// The type of that name among the known ones (listed or not), or none.
const EquipmentType* findEquipment(const QList<EquipmentType>& types, const QString& name,
                                   const TextSource& text, bool includeUnlisted = true);

// The unit of a hybrid or alternate efficiency box.
EfficiencyUnit efficiencyUnit(int mode, const EquipmentType* type, bool metric);
int efficiencyUnitTextId(EfficiencyUnit unit); // "EER", "kW/Ton", "%", "COP"; 0 for Unknown
double efficiencyToDisplay(EfficiencyUnit unit, double held);
// The value to hold for an entry, or none when the unit is unknown.
std::optional<double> efficiencyFromEntry(EfficiencyUnit unit, double entry);

// Water usage rate: gpm per ton held, L/s per kW shown in metric.
double waterUsageToDisplay(double gpmPerTon, bool metric);
double waterUsageFromEntry(double entry, bool metric);

// Other-fuel amount unit of an energy source (0 for electricity and water);
// the amount shown in that unit (natural gas in metric: kWh of gas burnt).
int fuelAmountUnitId(int source, bool metric);
double fuelAmountToDisplay(int source, double amount, bool metric);

// Price of an energy source: the metric factor of its unit (1 for electricity).
double priceFactor(int source);

// The cost-table system types the Other Costs page offers: name, row and fuels.
struct CostSystemChoice {
    int nameId;
    int row;
    QList<int> fuelIds;
};
const QList<CostSystemChoice>& costSystemChoices();
// The cost-table slot of a fuel name (Water in 6, Biomass in 7), or -1.
int costFuelSlot(const QString& fuel, const TextSource& text);

} // namespace cvn::fin
