#include "finance/core/FinanceCalculation.h"

#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "finance/core/FinanceEntryRules.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceInputRules.h"
#include "finance/core/PresentWorth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cvn::fin {

namespace {

constexpr double kBtuPerKwh = units::KbtuhPerKw; // kBtu per kWh
constexpr int kModes[2] = {kCooling, kHeating};

// A system's mode as priced by the cost table: row t and fuel slot s.
struct CostRow {
    int type = -1;
    int slot = -1;
    bool found() const { return type >= 0; }
};

// First fuel slot of row t whose fuel is the given name.
int fuelSlot(const FinanceModel& m, int t, const QString& fuel) {
    for (int s = 0; s < m.numberOfFuelTypes; ++s)
        if (m.systemTypeCosts[t].fuelType[s] == fuel) return s;
    return -1;
}

// The hybrid's row: of every row carrying the equipment's name, the last one with a matching slot.
CostRow hybridRow(const FinanceModel& m, const SystemDetails& s, int mode) {
    CostRow row;
    for (int t = 0; t < m.numberOfCostSystems; ++t) {
        if (m.systemTypeCosts[t].name != s.equipmentName[mode]) continue;
        const int slot = fuelSlot(m, t, s.fuelType[mode]);
        if (slot >= 0) row = {t, slot};
    }
    return row;
}

// An alternate's row: the first row carrying the equipment's name, and in it the first matching slot.
CostRow alternateRow(const FinanceModel& m, const SystemDetails& s, int mode) {
    for (int t = 0; t < m.numberOfCostSystems; ++t) {
        if (m.systemTypeCosts[t].name != s.equipmentName[mode]) continue;
        const int slot = fuelSlot(m, t, s.fuelType[mode]);
        return slot >= 0 ? CostRow{t, slot} : CostRow{};
    }
    return {};
}

double rate(double percent) {
    return percent / 100.0;
}

// Escalation of a mode's other fuel: the inflation of Fuel Oil to Biomass, 0
// (electricity's) for any other name.
double fuelEscalation(const FinanceModel& m, const QString& fuel) {
    const int k = m.sources.indexOf(fuel, 7);
    return rate(m.utility[k < 0 ? 0 : k].inflationRate);
}

// Cost of a mode's other fuel: the rate of its energy source (Fuel Oil to Water) times the amount.
double otherFuelCost(const FinanceModel& m, const SystemDetails& s, int mode) {
    const int k = m.sources.indexOf(s.fuelType[mode]);
    if (k <= kElectricity) return 0;
    return m.utility[k].cost[mode] * s.annualFuelAmount[mode];
}

double waterAmount(const SystemDetails& s, int mode) {
    return s.eqvFullLoadHours[mode] * s.waterUsage[mode] * 60 * s.installedCapacity[mode] / 12;
}

void sumModes(double& total, const ModeArray& a) {
    total = a[kHeating] + a[kCooling];
}

// CO2 of one system from its electricity and its fuel.
void systemCO2(const FinanceModel& m, SystemDetails& s, bool burnsFuel) {
    for (int mode : kModes) {
        s.annualPowerCO2Amount[mode] = m.co2Data.rate * s.annualPower[mode] / 2000;
        if (burnsFuel) {
            const int k = m.sources.indexOf(s.fuelType[mode]);
            s.annualOtherEnergyCO2Amount[mode] = s.annualFuelAmount[mode] * co2PoundsPerUnit(k) / 2000;
            s.annualCO2Amount[mode] = s.annualOtherEnergyCO2Amount[mode] + s.annualPowerCO2Amount[mode];
        } else {
            s.annualCO2Amount[mode] = s.annualPowerCO2Amount[mode];
        }
        s.annualCO2Cost[mode] = m.co2Data.cost * s.annualCO2Amount[mode];
    }
    sumModes(s.totalAnnualCO2Amount, s.annualCO2Amount);
    sumModes(s.totalAnnualCO2Cost, s.annualCO2Cost);
}

// Years that carry the CO2 cost: every year without a delay, else the years after it.
bool co2Year(int year, int delay) {
    return delay == 0 || (year - delay > 0 && year != 1);
}

// Installation of the geothermal and hybrid systems and the tax credits:
// shared by the per-year table's first cost and the life-cycle costs.
void geoInstallation(FinanceModel& m) {
    SystemDetails& h = m.hybridSystem;
    SystemDetails& g = m.geoSystem;
    LifeCycleCosts& line = m.geoLifecycleCosts;
    const double F = m.floorSpace;
    const double K = m.buildingConstructionCost;

    for (int mode : kModes) {
        const CostRow row = hybridRow(m, h, mode);
        const double ic = row.found() ? m.systemTypeCosts[row.type].installationCost[row.slot] : 0;
        h.lifecycleInstallationCost[mode] = (h.eqvFullLoadHours[mode] == 0 || h.installedCapacity[mode] == 0)
                                                ? 0
                                                : ic * F + h.installationArea[mode] * K;
    }
    sumModes(h.totalLifecycleInstallationCost, h.lifecycleInstallationCost);

    const double heatPumps = m.systemTypeCosts[0].installationCost[0] * F;
    for (int mode : kModes)
        g.lifecycleInstallationCost[mode] = g.installationArea[mode] * K + heatPumps / 2;
    const int room = g.installationArea[kCooling] >= g.installationArea[kHeating] ? kCooling : kHeating;
    g.totalLifecycleInstallationCost = g.lifecycleInstallationCost[room] + heatPumps / 2;

    line.controlsInstallationCost = m.systemTypeCosts[0].controlsCost[0] * F;
    line.Installation = h.totalLifecycleInstallationCost + g.totalLifecycleInstallationCost;

    // A fixed credit replaces a percentage credit when both are given.
    const double p = m.taxData.percentageTaxCredit;
    const double f = m.taxData.fixedTaxCredit;
    const double base = line.SubsurfaceEquipmentCost + line.Installation + line.controlsInstallationCost;
    m.taxData.totalTaxCredit = 0;
    if (p != 0) m.taxData.totalTaxCredit = base * (p / 100);
    if (f != 0) m.taxData.totalTaxCredit = f;
    line.InstallationAfterIncentives = line.Installation - m.taxData.totalTaxCredit;
    line.totalInstall = line.controlsInstallationCost + line.SubsurfaceEquipmentCost + line.Installation;
}

void setTableYear(YearlyTable& table, int year, double co2, double energy, double maintenance, double lease,
                  double water, double total) {
    const double values[7] = {double(year), co2, energy, maintenance, lease, water, total};
    for (int line = 0; line < 7; ++line)
        table.lines[line][year + 1] =
            TableCell::value(line == 0 ? values[0] : roundHalfAway(values[line], 2));
}

double largest(const VbArray<double>& line, int first, int last) {
    double maximum = 0;
    for (int i = first; i <= last; ++i)
        if (line[i] > maximum) maximum = line[i];
    return maximum;
}

bool finite(double v) {
    return std::isfinite(v);
}

bool finiteLines(const AnnualCosts& a) {
    return finite(a.Energy) && finite(a.CO2Emissions) && finite(a.Water) && finite(a.Maintenance) &&
           finite(a.MechanicalRoomLease) && finite(a.Total);
}

bool finiteLines(const LifeCycleCosts& l) {
    return finite(l.Energy) && finite(l.CO2Emissions) && finite(l.Water) && finite(l.Maintenance) &&
           finite(l.MechanicalRoomLease) && finite(l.Installation) && finite(l.Salvage) &&
           finite(l.replacementCost) && finite(l.Total) && finite(l.InstallationAfterIncentives);
}

bool finiteResults(const FinanceModel& m) {
    if (!finiteLines(m.geoAnnualCosts) || !finiteLines(m.geoLifecycleCosts)) return false;
    for (int i = 0; i < m.numberOfAlternateSystems; ++i)
        if (!finiteLines(m.altAnnualCosts[i]) || !finiteLines(m.altLifecycleCosts[i])) return false;
    for (double v : m.geoYearlyCashFlow)
        if (!finite(v)) return false;
    for (const auto& row : m.altYearlyCashFlow)
        for (double v : row)
            if (!finite(v)) return false;
    const double metrics[] = {
        m.annualSavings,        m.lifecycleSavings,       m.netExtraFirstCost, m.simplePayback,
        m.annualCO2Reduction,   m.totalCO2Reduction,      m.annualRHI,         m.totalRHIPresentWorth,
        m.internalRateOfReturn, m.taxData.geoDepreciation};
    for (double v : metrics)
        if (!finite(v)) return false;
    return true;
}

// A system that runs (hours and a capacity in a mode) on an efficiency of
// 0 would use no energy at all and cost nothing to run: the efficiency of
// every such mode is refused, naming it, the system and the mode. Equipment
// whose efficiency the window neither shows nor takes (a cooling tower, a
// name the lists do not know) runs on its additional power alone.
std::optional<QString> firstIdleEfficiency(const FinanceModel& m) {
    const TextSource text = resourceTexts();
    struct Checked {
        const SystemDetails* system;
        const QList<EquipmentType>* types[2]; // none: the geothermal heat pumps
        int alternate;                        // 1 to 5; 0 for the geothermal and hybrid systems
    };
    std::vector<Checked> systems{
        {&m.geoSystem, {nullptr, nullptr}, 0},
        {&m.hybridSystem, {&hybridEquipmentTypes(kCooling), &hybridEquipmentTypes(kHeating)}, 0}};
    // The alternate on show, which the savings and the payback compare with,
    // and every other alternate in use that has been set up (an efficiency
    // given in either mode), which the tables and graphs show beside it. One
    // never set up, of no efficiency at all, is left out of them.
    for (int i = 0; i <= 5; ++i)
        if (i == m.currentAltSystem ||
            (i < m.numberOfAlternateSystems &&
             (m.alternateSystem[i].unitEfficiency[0] != 0 || m.alternateSystem[i].unitEfficiency[1] != 0)))
            systems.push_back({&m.alternateSystem[i],
                               {&alternateEquipmentTypes(kCooling), &alternateEquipmentTypes(kHeating)},
                               i + 1});
    for (const Checked& c : systems)
        for (int mode : kModes) {
            const SystemDetails& s = *c.system;
            if (s.unitEfficiency[mode] != 0 || s.eqvFullLoadHours[mode] == 0 ||
                s.installedCapacity[mode] == 0)
                continue;
            if (c.types[mode] &&
                efficiencyUnit(mode, findEquipment(*c.types[mode], s.equipmentName[mode], text), false) ==
                    EfficiencyUnit::Unknown)
                continue;
            return ProgramText(19361, QStringLiteral("%1 of %2 (%3) cannot be 0 while its installed capacity "
                                                     "and full-load hours are not 0."))
                .arg(financeInputRules().unitEfficiency.name,
                     // The alternates share a name: each is told by its number.
                     c.alternate ? QStringLiteral("%1 %2").arg(s.name).arg(c.alternate) : s.name,
                     text(mode == kCooling ? 2839 : 2840));
        }
    return std::nullopt;
}

FinanceCheck fail(FinanceStatus status, const QString& message) {
    return {status, message};
}

} // namespace

double co2PoundsPerUnit(int source) {
    switch (source) {
    case kFuelOil:
        return 74100.0 / units::BtuPerTerajoule * 139000.0 * units::LbPerKg;
    case kNaturalGas:
        return 11.84526;
    case kPropane:
        return 63100.0 / units::BtuPerTerajoule * 91600.0 * units::LbPerKg;
    case kWood:
        return 112000.0 / units::BtuPerTerajoule * 7000000.0 * units::LbPerKg;
    case kCoal:
        return 5377.69338926;
    default: // biomass, water, electricity
        return 0;
    }
}

double annualFuelAmount(const FinanceModel& m, const SystemDetails& s, int mode) {
    const int k = m.sources.indexOf(s.fuelType[mode]);
    if (k < kFuelOil || k > kBiomass || s.unitEfficiency[mode] == 0) return 0;
    const double input =
        s.eqvFullLoadHours[mode] * s.installedCapacity[mode] / s.unitEfficiency[mode]; // kBtu
    switch (k) {
    case kFuelOil:
        return input / 139;
    case kNaturalGas:
        return input / kKbtuPerTherm;
    case kPropane:
        return input / 91.6;
    case kWood:
        return input / 3.5 / 2000;
    case kCoal:
        return input / 12 / 2000;
    default:
        return input / 6.5 / 2000;
    }
}

FinanceCheck checkFinanceInputs(const FinanceModel& m) {
    // The ruled inputs, by the rules their boxes and the file readers use.
    const FinanceInputRules& rules = financeInputRules();
    const bool metric = m.metricDisplay;
    if (!rules.analysisPeriod.accepts(m.numberOfYears))
        return fail(FinanceStatus::BadAnalysisPeriod, rules.analysisPeriod.refusal(m.numberOfYears, metric));
    std::vector<RuledValue> rates{{&rules.discountRate, m.discountRate},
                                  {&rules.maintenanceInflationRate, m.maintenanceInflationRate}};
    for (int k = 0; k <= kWater; ++k)
        rates.push_back({&rules.fuelInflationRate, m.utility[k].inflationRate});
    if (const std::optional<QString> why = firstRefusal(rates, metric))
        return fail(FinanceStatus::BadRate, *why);
    if (!rules.co2Delay.accepts(m.co2Data.delay))
        return fail(FinanceStatus::NegativeEmissionDelay, rules.co2Delay.refusal(m.co2Data.delay, metric));
    if (const std::optional<QString> why =
            firstRefusal({{&rules.co2Rate, m.co2Data.rate}, {&rules.co2Cost, m.co2Data.cost}}, metric))
        return fail(FinanceStatus::BadCO2, *why);
    if (m.numberOfAlternateSystems < 1 || m.numberOfAlternateSystems > 5)
        return fail(FinanceStatus::NoAlternates,
                    ProgramText(16431, QStringLiteral("The analysis needs one to five alternate systems.")));
    if (m.currentAltSystem < 0 || m.currentAltSystem >= m.numberOfAlternateSystems)
        return fail(FinanceStatus::NoAlternates,
                    ProgramText(16432, QStringLiteral("Alternate system %1 does not exist."))
                        .arg(m.currentAltSystem + 1));
    if (m.numberOfCostSystems < 1 || m.numberOfCostSystems > 11 || m.numberOfFuelTypes < 1 ||
        m.numberOfFuelTypes > 11)
        return fail(FinanceStatus::BadCostTable,
                    ProgramText(16433, QStringLiteral(
                                           "The cost table must have 1 to 11 system types and fuel slots.")));
    if (const std::optional<QString> why = firstSystemRefusal(m))
        return fail(FinanceStatus::BadSystemInput, *why);
    if (const std::optional<QString> why = firstIdleEfficiency(m))
        return fail(FinanceStatus::BadSystemInput, *why);
    for (int t = 0; t < m.numberOfCostSystems; ++t)
        for (int s = 0; s < m.numberOfFuelTypes; ++s)
            if (m.systemTypeCosts[t].replacementPeriod[s] < 0)
                return fail(
                    FinanceStatus::NegativeReplacementPeriod,
                    ProgramText(16434, QStringLiteral("The replacement period of %1 (%2) is negative."))
                        .arg(m.systemTypeCosts[t].name, m.systemTypeCosts[t].fuelType[s]));
    if (m.taxData.geothermalDepreciationSchedule < 0 || m.taxData.conventionalDepreciationSchedule < 0)
        return fail(FinanceStatus::NegativeDepreciationSchedule,
                    ProgramText(16435, QStringLiteral("A depreciation schedule is negative.")));
    auto badPercent = [](double p) { return !finite(p) || p < 0 || p > 100; };
    if (badPercent(m.taxData.firstYearPercentageTaxCredit) || badPercent(m.taxData.percentageTaxRate))
        return fail(FinanceStatus::BadTaxPercentage,
                    ProgramText(16436, QStringLiteral(
                                           "The bonus depreciation and the tax rate must be 0 to 100 %.")));
    // Every other input the project file holds, by the rule its reader reads it by.
    if (const std::optional<QString> why = firstRefusal(financeRuledInputs(m), metric))
        return fail(FinanceStatus::BadInput, *why);
    return {};
}

void UpdateSubsurfaceEquipmentCost(FinanceModel& m) {
    const double cost = m.pipeLengthBasis ? m.subsurfaceCostPerLength * m.totalPipeLength
                                          : m.subsurfaceCostPerArea * m.totalArea;
    const double perUnit = m.pipeLengthBasis ? m.subsurfaceCostPerLength : m.subsurfaceCostPerArea;
    m.geoLifecycleCosts.SubsurfaceEquipmentCost = perUnit < 0 ? 0 : cost;
}

void UpdateCirculationPumpInputPower(FinanceModel& m, int mode) {
    SystemDetails& g = m.geoSystem;
    g.circulationPumpInputPower[mode] =
        g.circulationPumpMotorEfficiency[mode] == 0
            ? 0
            : g.circulationPumpPower[mode] / (g.circulationPumpMotorEfficiency[mode] / 100);
}

void CalculateGeoAnnualEnergy(FinanceModel& m) {
    SystemDetails& g = m.geoSystem;
    SystemDetails& h = m.hybridSystem;
    for (int i = 0; i <= 2; ++i) {
        g.annualPower[i] = 0;
        h.annualPower[i] = 0;
        h.annualWaterAmount[i] = 0;
        h.annualFuelAmount[i] = 0;
        m.geoTotalPower[i] = 0;
    }
    const QString& electricity = m.sources.name[kElectricity];
    for (int mode : kModes) {
        g.annualPower[mode] =
            (g.annualAdditionalPower[mode] + g.circulationPumpInputPower[mode]) * g.eqvFullLoadHours[mode];
        if (g.unitEfficiency[mode] != 0)
            g.annualPower[mode] =
                g.installedCapacity[mode] / (g.unitEfficiency[mode] * kBtuPerKwh) * g.eqvFullLoadHours[mode] +
                g.annualPower[mode];
        h.annualPower[mode] = h.eqvFullLoadHours[mode] * h.annualAdditionalPower[mode];
        if (h.unitEfficiency[mode] != 0 && h.fuelType[mode] == electricity)
            h.annualPower[mode] =
                h.installedCapacity[mode] / (h.unitEfficiency[mode] * kBtuPerKwh) * h.eqvFullLoadHours[mode] +
                h.annualPower[mode];
        m.geoTotalPower[mode] = h.annualPower[mode] + g.annualPower[mode];
    }
    sumModes(g.totalAnnualPower, g.annualPower);
    sumModes(h.totalAnnualPower, h.annualPower);
    m.geoTotalPower[2] = m.geoTotalPower[kHeating] + m.geoTotalPower[kCooling];
    for (int mode : kModes) {
        h.annualFuelAmount[mode] = annualFuelAmount(m, h, mode);
        h.annualWaterAmount[mode] = waterAmount(h, mode);
    }
    sumModes(h.totalAnnualWaterAmount, h.annualWaterAmount);
    CalculateGeoAnnualCosts(m);
}

void CalculateAltAnnualEnergy(FinanceModel& m) {
    const QString& electricity = m.sources.name[kElectricity];
    for (int j = 0; j < m.numberOfAlternateSystems; ++j) {
        SystemDetails& a = m.alternateSystem[j];
        for (int i = 0; i <= 2; ++i) {
            a.annualPower[i] = 0;
            a.annualFuelAmount[i] = 0;
            a.annualWaterAmount[i] = 0;
        }
        for (int mode : kModes) {
            if (a.unitEfficiency[mode] != 0 && a.fuelType[mode] == electricity)
                a.annualPower[mode] = (a.installedCapacity[mode] / (a.unitEfficiency[mode] * kBtuPerKwh) +
                                       a.annualAdditionalPower[mode]) *
                                      a.eqvFullLoadHours[mode];
            else
                a.annualPower[mode] = a.eqvFullLoadHours[mode] * a.annualAdditionalPower[mode];
        }
        sumModes(a.totalAnnualPower, a.annualPower);
        for (int mode : kModes) {
            a.annualFuelAmount[mode] = annualFuelAmount(m, a, mode);
            a.annualWaterAmount[mode] = waterAmount(a, mode);
        }
        sumModes(a.totalAnnualWaterAmount, a.annualWaterAmount);
    }
}

void CalculateGeoAnnualCosts(FinanceModel& m) {
    SystemDetails& g = m.geoSystem;
    SystemDetails& h = m.hybridSystem;
    AnnualCosts& line = m.geoAnnualCosts;
    const double electricityRate[2] = {m.utility[kElectricity].cost[0], m.utility[kElectricity].cost[1]};
    for (int mode : kModes) {
        h.annualOtherEnergyCost[mode] = otherFuelCost(m, h, mode);
        g.annualPowerCost[mode] = electricityRate[mode] * g.annualPower[mode];
        h.annualPowerCost[mode] = electricityRate[mode] * h.annualPower[mode];
        h.annualWaterCost[mode] = m.utility[kWater].cost[mode] * h.annualWaterAmount[mode];
    }
    sumModes(g.totalAnnualPowerCost, g.annualPowerCost);
    sumModes(h.totalAnnualPowerCost, h.annualPowerCost);
    sumModes(h.totalAnnualOtherEnergyCost, h.annualOtherEnergyCost);
    sumModes(h.totalAnnualWaterCost, h.annualWaterCost);
    line.Energy = h.totalAnnualPowerCost + g.totalAnnualPowerCost + h.totalAnnualOtherEnergyCost;
    line.Water = h.totalAnnualWaterCost;

    // Hybrid maintenance: the last matching row and slot of the whole table.
    for (int mode : kModes) {
        h.annualMaintenanceCost[mode] = 0;
        if (h.annualPower[mode] == 0 && h.annualFuelAmount[mode] == 0 && h.annualAdditionalPower[mode] == 0)
            continue;
        for (int t = 0; t < m.numberOfCostSystems; ++t) {
            if (m.systemTypeCosts[t].name != h.equipmentName[mode]) continue;
            for (int s = 0; s < m.numberOfFuelTypes; ++s)
                if (m.systemTypeCosts[t].fuelType[s] == h.fuelType[mode])
                    h.annualMaintenanceCost[mode] = m.systemTypeCosts[t].maintenanceCost[s] * m.floorSpace;
        }
    }
    sumModes(h.totalAnnualMaintenanceCost, h.annualMaintenanceCost);

    // Geothermal maintenance: the geothermal row's electricity slot, half to each mode.
    line.Maintenance = 0;
    g.totalAnnualMaintenanceCost = 0;
    if (g.totalAnnualPower != 0)
        g.totalAnnualMaintenanceCost = m.systemTypeCosts[0].maintenanceCost[0] * m.floorSpace;
    line.Maintenance = g.totalAnnualMaintenanceCost;
    g.annualMaintenanceCost[kCooling] = g.totalAnnualMaintenanceCost / 2;
    g.annualMaintenanceCost[kHeating] = g.totalAnnualMaintenanceCost / 2;
    if (h.totalAnnualMaintenanceCost != 0) line.Maintenance += h.totalAnnualMaintenanceCost;

    // The hybrid's heater and cooler each have their room; the heat pumps share the larger one.
    for (int mode : kModes)
        h.annualMechanicalRoomLeaseCost[mode] = h.installationArea[mode] * m.leaseValue;
    sumModes(h.totalAnnualMechanicalRoomLeaseCost, h.annualMechanicalRoomLeaseCost);
    if (g.installationArea[kCooling] >= g.installationArea[kHeating]) {
        g.annualMechanicalRoomLeaseCost[kCooling] = g.installationArea[kCooling] * m.leaseValue;
        g.annualMechanicalRoomLeaseCost[kHeating] = 0;
    } else {
        g.annualMechanicalRoomLeaseCost[kCooling] = 0;
        g.annualMechanicalRoomLeaseCost[kHeating] = g.installationArea[kHeating] * m.leaseValue;
    }
    sumModes(g.totalAnnualMechanicalRoomLeaseCost, g.annualMechanicalRoomLeaseCost);
    line.MechanicalRoomLease = h.totalAnnualMechanicalRoomLeaseCost + g.totalAnnualMechanicalRoomLeaseCost;
}

void CalculateGeoCO2Emissions(FinanceModel& m) {
    systemCO2(m, m.geoSystem, false);
    systemCO2(m, m.hybridSystem, true);
    m.geoAnnualCosts.CO2Emissions = m.hybridSystem.totalAnnualCO2Cost + m.geoSystem.totalAnnualCO2Cost;
}

void FinishGeoAnnualCosts(FinanceModel& m) {
    AnnualCosts& a = m.geoAnnualCosts;
    a.Total = a.CO2Emissions + a.Energy + a.Water + a.Maintenance + a.MechanicalRoomLease;
    const double lines[6] = {a.Energy,      a.CO2Emissions,        a.Water,
                             a.Maintenance, a.MechanicalRoomLease, a.Total};
    for (int i = 0; i < 6; ++i)
        m.graph.graphDataAnnual[0][i] = lines[i];
    m.graph.graphGeoAnnualMax = largest(m.graph.graphDataAnnual[0], 0, 4);
}

void CalculateAltCO2Emissions(FinanceModel& m) {
    for (int j = 0; j < m.numberOfAlternateSystems; ++j) {
        systemCO2(m, m.alternateSystem[j], true);
        m.altAnnualCosts[j].CO2Emissions = m.alternateSystem[j].totalAnnualCO2Cost;
    }
}

void CalculateAltAnnualCosts(FinanceModel& m) {
    for (int j = 0; j < m.numberOfAlternateSystems; ++j) {
        SystemDetails& a = m.alternateSystem[j];
        AnnualCosts& line = m.altAnnualCosts[j];
        for (int mode : kModes) {
            a.annualOtherEnergyCost[mode] = otherFuelCost(m, a, mode);
            a.annualPowerCost[mode] = m.utility[kElectricity].cost[mode] * a.annualPower[mode];
            a.annualWaterCost[mode] = m.utility[kWater].cost[mode] * a.annualWaterAmount[mode];
        }
        sumModes(a.totalAnnualPowerCost, a.annualPowerCost);
        sumModes(a.totalAnnualOtherEnergyCost, a.annualOtherEnergyCost);
        sumModes(a.totalAnnualWaterCost, a.annualWaterCost);
        line.Energy = a.totalAnnualOtherEnergyCost + a.totalAnnualPowerCost;
        line.Water = a.totalAnnualWaterCost;

        for (int mode : kModes) {
            a.annualMaintenanceCost[mode] = 0;
            if (a.annualPower[mode] == 0 && a.annualFuelAmount[mode] == 0) continue;
            const CostRow row = alternateRow(m, a, mode);
            if (row.found())
                a.annualMaintenanceCost[mode] =
                    m.systemTypeCosts[row.type].maintenanceCost[row.slot] * m.floorSpace;
        }
        sumModes(a.totalAnnualMaintenanceCost, a.annualMaintenanceCost);
        line.Maintenance = a.totalAnnualMaintenanceCost;

        for (int mode : kModes)
            a.annualMechanicalRoomLeaseCost[mode] = a.installationArea[mode] * m.leaseValue;
        sumModes(a.totalAnnualMechanicalRoomLeaseCost, a.annualMechanicalRoomLeaseCost);

        for (int mode : kModes)
            a.annualTotalCost[mode] = a.annualOtherEnergyCost[mode] + a.annualPowerCost[mode] +
                                      a.annualCO2Cost[mode] + a.annualWaterCost[mode] +
                                      a.annualMaintenanceCost[mode] + a.annualMechanicalRoomLeaseCost[mode];
        a.totalAnnualTotalCost = a.totalAnnualOtherEnergyCost + a.totalAnnualPowerCost +
                                 a.totalAnnualCO2Cost + a.totalAnnualWaterCost +
                                 a.totalAnnualMaintenanceCost + a.totalAnnualMechanicalRoomLeaseCost;
        line.MechanicalRoomLease = a.totalAnnualMechanicalRoomLeaseCost;
        line.Total =
            line.CO2Emissions + line.Energy + line.Water + line.Maintenance + line.MechanicalRoomLease;
    }
}

void FinishAltAnnualCosts(FinanceModel& m) {
    const AnnualCosts& a = m.altAnnualCosts[m.currentAltSystem];
    const double lines[6] = {a.Energy,      a.CO2Emissions,        a.Water,
                             a.Maintenance, a.MechanicalRoomLease, a.Total};
    for (int i = 0; i < 6; ++i)
        m.graph.graphDataAnnual[1][i] = lines[i];
    m.graph.graphAltSystem = QString::number(m.currentAltSystem + 1);
    m.graph.graphAltAnnualMax = largest(m.graph.graphDataAnnual[1], 0, 4);
}

YearlyTable BuildGeoYearlyTable(FinanceModel& m, const TextSource& text) {
    const int N = m.wholeYears();
    const double d = rate(m.discountRate);
    const double e0 = rate(m.utility[kElectricity].inflationRate);
    const double ew = rate(m.utility[kWater].inflationRate);
    const double em = rate(m.maintenanceInflationRate);
    const SystemDetails& g = m.geoSystem;
    const SystemDetails& h = m.hybridSystem;

    geoInstallation(m);
    const LifeCycleCosts& line = m.geoLifecycleCosts;
    m.geoYearlyCashFlow[0] = line.controlsInstallationCost + line.Installation + line.SubsurfaceEquipmentCost;

    YearlyTable table = emptyYearlyTable(N, 7, true, 11002, text);
    table.lines[6][1] = TableCell::value(roundHalfAway(m.geoYearlyCashFlow[0], 2));
    const double fuelEsc[2] = {fuelEscalation(m, h.fuelType[kCooling]),
                               fuelEscalation(m, h.fuelType[kHeating])};
    for (int y = 1; y <= N; ++y) {
        const int n = y - 1;
        double co2 = 0, energy = 0, maintenance = 0, lease = 0, water = 0;
        for (int k : kModes) {
            if (co2Year(y, m.co2Data.delay))
                co2 += PresentWorthOfYear(g.annualCO2Cost[k], 0, d, n) +
                       PresentWorthOfYear(h.annualCO2Cost[k], 0, d, n);
            energy += PresentWorthOfYear(g.annualPowerCost[k], e0, d, n) +
                      PresentWorthOfYear(h.annualPowerCost[k], e0, d, n) +
                      PresentWorthOfYear(h.annualOtherEnergyCost[k], fuelEsc[k], d, n);
            maintenance += PresentWorthOfYear(g.annualMaintenanceCost[k], em, d, n) +
                           PresentWorthOfYear(h.annualMaintenanceCost[k], em, d, n);
            lease += PresentWorthOfYear(g.annualMechanicalRoomLeaseCost[k], 0, d, n) +
                     PresentWorthOfYear(h.annualMechanicalRoomLeaseCost[k], 0, d, n);
            water += PresentWorthOfYear(h.annualWaterCost[k], ew, d, n);
        }
        const double total = energy + co2 + maintenance + lease + water;
        m.geoYearlyCashFlow[y] = total;
        setTableYear(table, y, co2, energy, maintenance, lease, water, total);
    }
    m.irrPending = true;
    return table;
}

AltYearlyTables BuildAltYearlyTable(FinanceModel& m, const TextSource& text) {
    const int N = m.wholeYears();
    const double d = rate(m.discountRate);
    const double e0 = rate(m.utility[kElectricity].inflationRate);
    const double ew = rate(m.utility[kWater].inflationRate);
    const double em = rate(m.maintenanceInflationRate);
    const double F = m.floorSpace;

    AltYearlyTables tables;
    for (int b = 0; b < 6; ++b)
        tables.block[b] = emptyYearlyTable(N, 8, b < m.numberOfAlternateSystems, 11003, text);

    for (int i = 0; i < m.numberOfAlternateSystems; ++i) {
        SystemDetails& a = m.alternateSystem[i];
        LifeCycleCosts& line = m.altLifecycleCosts[i];
        CostRow rows[2];
        double controls = 0;
        for (int k : kModes) {
            rows[k] = alternateRow(m, a, k);
            const double ic =
                rows[k].found() ? m.systemTypeCosts[rows[k].type].installationCost[rows[k].slot] : 0;
            const double cc =
                rows[k].found() ? m.systemTypeCosts[rows[k].type].controlsCost[rows[k].slot] : 0;
            a.lifecycleInstallationCost[k] = ic * F + a.installationArea[k] * m.buildingConstructionCost;
            controls += cc * F;
        }
        sumModes(a.totalLifecycleInstallationCost, a.lifecycleInstallationCost);
        line.Installation = a.totalLifecycleInstallationCost;
        line.controlsInstallationCost = controls;

        // Salvage of the equipment in service at the end of the period, kept per
        // alternate and mode; the row's entry holds the amount computed last.
        for (int k : kModes) {
            a.lifeCycleSalvageCost[k] = 0;
            if (!rows[k].found()) continue;
            SystemCosts& row = m.systemTypeCosts[rows[k].type];
            row.salvageValue[rows[k].slot] = EquipmentSalvage(
                a.lifecycleInstallationCost[k], row.replacementPeriod[rows[k].slot], d, m.numberOfYears);
            a.lifeCycleSalvageCost[k] = row.salvageValue[rows[k].slot];
        }
        sumModes(a.totalLifecycleSalvageCost, a.lifeCycleSalvageCost);
        line.Salvage = a.totalLifecycleSalvageCost;

        m.altYearlyCashFlow[i][0] = line.controlsInstallationCost + line.Installation;
        YearlyTable& table = tables.block[i];
        table.lines[6][1] = TableCell::value(roundHalfAway(m.altYearlyCashFlow[i][0], 2));
        const double fuelEsc[2] = {fuelEscalation(m, a.fuelType[kCooling]),
                                   fuelEscalation(m, a.fuelType[kHeating])};
        for (int y = 1; y <= N; ++y) {
            const int n = y - 1;
            double energy = PresentWorthOfYear(a.totalAnnualPowerCost, e0, d, n);
            double maintenance = 0, lease = 0;
            for (int k : kModes) {
                energy += PresentWorthOfYear(a.annualOtherEnergyCost[k], fuelEsc[k], d, n);
                maintenance += PresentWorthOfYear(a.annualMaintenanceCost[k], em, d, n);
                lease += PresentWorthOfYear(a.annualMechanicalRoomLeaseCost[k], 0, d, n);
            }
            const double co2 = co2Year(y, m.co2Data.delay)
                                   ? PresentWorthOfYear(m.altAnnualCosts[i].CO2Emissions, 0, d, n)
                                   : 0;
            const double water = PresentWorthOfYear(a.totalAnnualWaterCost, ew, d, n);
            const double total = energy + co2 + maintenance + lease + water;
            m.altYearlyCashFlow[i][y] = total;
            setTableYear(table, y, co2, energy, maintenance, lease, water, total);
        }
    }
    m.irrPending = true;
    return tables;
}

void CalculateAltLifecycleCosts(FinanceModel& m) {
    const double N = m.numberOfYears;
    const double d = rate(m.discountRate);
    const double e0 = rate(m.utility[kElectricity].inflationRate);
    const double ew = rate(m.utility[kWater].inflationRate);
    const double em = rate(m.maintenanceInflationRate);
    const double F = m.floorSpace;
    const int D = m.co2Data.delay;

    for (int i = 0; i < m.numberOfAlternateSystems; ++i) {
        SystemDetails& a = m.alternateSystem[i];
        LifeCycleCosts& line = m.altLifecycleCosts[i];
        double ic[2] = {0, 0}, cc[2] = {0, 0};
        for (int mode : kModes) {
            const CostRow row = alternateRow(m, a, mode);
            a.lifecycleReplacementPeriod[mode] = 0;
            if (!row.found()) continue;
            const SystemCosts& costs = m.systemTypeCosts[row.type];
            ic[mode] = costs.installationCost[row.slot];
            cc[mode] = costs.controlsCost[row.slot];
            a.lifecycleReplacementPeriod[mode] = costs.replacementPeriod[row.slot];
            // lifeCycleSalvageCost(mode) holds this alternate's own salvage from the per-year step.
        }
        for (int mode : kModes)
            a.lifecycleInstallationCost[mode] =
                ic[mode] * F + a.installationArea[mode] * m.buildingConstructionCost;
        sumModes(a.totalLifecycleInstallationCost, a.lifecycleInstallationCost);
        line.Installation = a.totalLifecycleInstallationCost;

        for (int mode : kModes)
            a.lifeCycleReplacementCost[mode] = PresentWorthOfReplacements(
                a.lifecycleInstallationCost[mode], d, a.lifecycleReplacementPeriod[mode], N);
        line.replacementCost = a.lifeCycleReplacementCost[kHeating] + a.lifeCycleReplacementCost[kCooling];

        for (int mode : kModes)
            a.lifeCycleControlsCost[mode] = cc[mode] * F;
        line.controlsInstallationCost = a.lifeCycleControlsCost[kHeating] + a.lifeCycleControlsCost[kCooling];
        line.totalInstall = line.controlsInstallationCost + line.Installation;

        if (a.lifecycleReplacementPeriod[kHeating] == 0 && a.lifecycleReplacementPeriod[kCooling] == 0)
            a.totalLifecycleSalvageCost = kNoSalvage;
        else
            a.totalLifecycleSalvageCost = a.lifeCycleSalvageCost[kHeating] + a.lifeCycleSalvageCost[kCooling];
        line.Salvage = a.totalLifecycleSalvageCost;

        const double PE = PresentWorthOfSeries(a.totalAnnualPowerCost, e0, d, N, 0);
        double PO[2];
        for (int mode : kModes)
            PO[mode] = PresentWorthOfSeries(a.annualOtherEnergyCost[mode],
                                            fuelEscalation(m, a.fuelType[mode]), d, N, 0);
        for (int mode : kModes) {
            a.lifecycleCO2Cost[mode] = PresentWorthOfSeries(a.annualCO2Cost[mode], 0, d, N, D);
            a.lifecyclePowerCost[mode] = PresentWorthOfSeries(a.annualPowerCost[mode], e0, d, N, 0);
            a.lifecycleOtherEnergyCost[mode] = PO[mode];
            a.lifecycleWaterCost[mode] = PresentWorthOfSeries(a.annualWaterCost[mode], ew, d, N, 0);
            a.lifeCycleMaintenanceCost[mode] =
                PresentWorthOfSeries(a.annualMaintenanceCost[mode], em, d, N, 0);
            a.lifeCycleMechanicalRoomLeaseCost[mode] =
                PresentWorthOfSeries(a.annualMechanicalRoomLeaseCost[mode], 0, d, N, 0);
            a.lifeCycleTotalCost[mode] = a.lifecyclePowerCost[mode] + a.lifecycleCO2Cost[mode] +
                                         a.lifecycleOtherEnergyCost[mode] + a.lifecycleWaterCost[mode] +
                                         a.lifecycleInstallationCost[mode] +
                                         a.lifeCycleMaintenanceCost[mode] - a.lifeCycleSalvageCost[mode] +
                                         a.lifeCycleMechanicalRoomLeaseCost[mode] +
                                         a.lifeCycleReplacementCost[mode] + a.lifeCycleControlsCost[mode];
        }
        sumModes(a.totalLifecycleCO2Cost, a.lifecycleCO2Cost);
        sumModes(a.totalLifeCyclePowerCost, a.lifecyclePowerCost);
        sumModes(a.totalLifecycleOtherEnergyCost, a.lifecycleOtherEnergyCost);
        sumModes(a.totalLifecycleWaterCost, a.lifecycleWaterCost);
        sumModes(a.totalLifeCycleMaintenanceCost, a.lifeCycleMaintenanceCost);
        sumModes(a.totalLifecycleMechanicalRoomLeaseCost, a.lifeCycleMechanicalRoomLeaseCost);
        sumModes(a.totalLifeCycleTotalCost, a.lifeCycleTotalCost);

        line.Energy = PO[kHeating] + (PO[kCooling] + PE);
        line.CO2Emissions = PresentWorthOfSeries(m.altAnnualCosts[i].CO2Emissions, 0, d, N, D);
        line.Water = PresentWorthOfSeries(a.totalAnnualWaterCost, ew, d, N, 0);
        line.Maintenance = a.totalLifeCycleMaintenanceCost;
        line.MechanicalRoomLease = a.totalLifecycleMechanicalRoomLeaseCost;
        line.Total = line.Energy + line.CO2Emissions + line.Installation + line.Maintenance +
                     line.MechanicalRoomLease + line.Water + line.controlsInstallationCost +
                     line.replacementCost;
    }
}

void CalculateGeoLifecycleCosts(FinanceModel& m) {
    const double N = m.numberOfYears;
    const double d = rate(m.discountRate);
    const double e0 = rate(m.utility[kElectricity].inflationRate);
    const double ew = rate(m.utility[kWater].inflationRate);
    const double em = rate(m.maintenanceInflationRate);
    const int D = m.co2Data.delay;
    SystemDetails& g = m.geoSystem;
    SystemDetails& h = m.hybridSystem;
    LifeCycleCosts& line = m.geoLifecycleCosts;

    CostRow rows[2] = {hybridRow(m, h, kCooling), hybridRow(m, h, kHeating)};
    geoInstallation(m);
    const double heatPumps = m.systemTypeCosts[0].installationCost[0] * m.floorSpace;

    double hybridReplacements = 0;
    for (int mode : kModes) {
        const int period =
            rows[mode].found() ? m.systemTypeCosts[rows[mode].type].replacementPeriod[rows[mode].slot] : 0;
        hybridReplacements += PresentWorthOfReplacements(h.lifecycleInstallationCost[mode], d, period, N);
    }
    line.replacementCost =
        PresentWorthOfReplacements(heatPumps, d, m.systemTypeCosts[0].replacementPeriod[0], N) +
        hybridReplacements;

    // Salvage: the residual values at the end of the period of the ground loop
    // (50 years, never renewed) and of the equipment in service. Nothing is
    // salvaged of a system that cost nothing.
    const bool installed = line.totalInstall != 0;
    const double loop = installed ? line.SubsurfaceEquipmentCost : 0;
    line.subsurfaceSalvage = SubsurfaceSalvage(loop, d, N);

    for (int mode : kModes) {
        h.lifeCycleSalvageCost[mode] = 0;
        if (!rows[mode].found() || h.installedCapacity[mode] == 0 || h.eqvFullLoadHours[mode] == 0) continue;
        SystemCosts& row = m.systemTypeCosts[rows[mode].type];
        const double cost = installed ? h.lifecycleInstallationCost[mode] : 0;
        row.salvageValue[rows[mode].slot] =
            EquipmentSalvage(cost, row.replacementPeriod[rows[mode].slot], d, N);
        h.lifeCycleSalvageCost[mode] = row.salvageValue[rows[mode].slot];
    }
    sumModes(h.totalLifecycleSalvageCost, h.lifeCycleSalvageCost);

    const double geoShare = installed ? line.totalInstall - line.SubsurfaceEquipmentCost -
                                            h.totalLifecycleInstallationCost - line.controlsInstallationCost
                                      : 0;
    m.systemTypeCosts[0].salvageValue[0] =
        EquipmentSalvage(geoShare, m.systemTypeCosts[0].replacementPeriod[0], d, N);
    g.totalLifecycleSalvageCost = m.systemTypeCosts[0].salvageValue[0];
    g.lifeCycleSalvageCost[kCooling] = g.totalLifecycleSalvageCost / 2;
    g.lifeCycleSalvageCost[kHeating] = g.totalLifecycleSalvageCost / 2;
    line.Salvage = h.totalLifecycleSalvageCost + g.totalLifecycleSalvageCost + line.subsurfaceSalvage;

    for (int mode : kModes) {
        g.lifecyclePowerCost[mode] = PresentWorthOfSeries(g.annualPowerCost[mode], e0, d, N, 0);
        h.lifecyclePowerCost[mode] = PresentWorthOfSeries(h.annualPowerCost[mode], e0, d, N, 0);
        h.lifecycleOtherEnergyCost[mode] =
            PresentWorthOfSeries(h.annualOtherEnergyCost[mode], fuelEscalation(m, h.fuelType[mode]), d, N, 0);
        h.lifecycleWaterCost[mode] = PresentWorthOfSeries(h.annualWaterCost[mode], ew, d, N, 0);
        g.lifecycleCO2Cost[mode] = PresentWorthOfSeries(g.annualCO2Cost[mode], 0, d, N, D);
        h.lifecycleCO2Cost[mode] = PresentWorthOfSeries(h.annualCO2Cost[mode], 0, d, N, D);
    }
    line.Energy = g.lifecyclePowerCost[kHeating] + g.lifecyclePowerCost[kCooling] +
                  h.lifecyclePowerCost[kCooling] + h.lifecyclePowerCost[kHeating] +
                  h.lifecycleOtherEnergyCost[kCooling] + h.lifecycleOtherEnergyCost[kHeating];
    line.CO2Emissions = g.lifecycleCO2Cost[kHeating] + g.lifecycleCO2Cost[kCooling] +
                        h.lifecycleCO2Cost[kCooling] + h.lifecycleCO2Cost[kHeating];
    line.Water = h.lifecycleWaterCost[kHeating] + h.lifecycleWaterCost[kCooling];

    for (SystemDetails* s : {&g, &h})
        for (int mode : kModes) {
            s->lifeCycleMaintenanceCost[mode] =
                PresentWorthOfSeries(s->annualMaintenanceCost[mode], em, d, N, 0);
            s->lifeCycleMechanicalRoomLeaseCost[mode] =
                PresentWorthOfSeries(s->annualMechanicalRoomLeaseCost[mode], 0, d, N, 0);
        }
    line.Maintenance = PresentWorthOfSeries(m.geoAnnualCosts.Maintenance, em, d, N, 0);
    line.MechanicalRoomLease = PresentWorthOfSeries(m.geoAnnualCosts.MechanicalRoomLease, 0, d, N, 0);
}

DepreciationSchedule geoDepreciationSchedule(const FinanceModel& m) {
    const TaxIncentives& tax = m.taxData;
    const double N = m.numberOfYears;
    const double p = rate(tax.firstYearPercentageTaxCredit);
    const double t = rate(tax.percentageTaxRate);
    DepreciationSchedule s;
    const double B = m.geoLifecycleCosts.totalInstall - 0.5 * tax.totalTaxCredit;
    s.basis = B;
    if (m.macrsCheck) {
        static const double macrs[6] = {0.2, 0.32, 0.192, 0.1152, 0.1152, 0.0576};
        if (tax.firstYearPercentageTaxCredit == 100) {
            s.bonus = B * t;
            return s;
        }
        const double T = t * (B - p * B);
        s.bonus = p * B * t;
        const int n = static_cast<int>(std::min(N, 6.0));
        for (int k = 0; k < n; ++k)
            s.yearly.push_back(macrs[k] * T);
        return s;
    }
    if (B == 0) return s;
    if (tax.firstYearPercentageTaxCredit == 100) {
        s.bonus = B * t;
        return s;
    }
    s.bonus = p * B * t;
    const int L = tax.geothermalDepreciationSchedule;
    const double S = L != 0 ? (B - p * B) / L * t : 0;
    const int n = static_cast<int>(std::min(N, double(L)));
    s.yearly.assign(size_t(std::max(n, 0)), S);
    return s;
}

DepreciationSchedule altDepreciationSchedule(const FinanceModel& m, int i) {
    const TaxIncentives& tax = m.taxData;
    const int Lc = tax.conventionalDepreciationSchedule;
    DepreciationSchedule s;
    s.basis = Lc != 0 ? m.altLifecycleCosts[i].totalInstall / Lc : 0;
    if (s.basis == 0) return s;
    const double S = rate(tax.percentageTaxRate) * s.basis;
    const int n = static_cast<int>(std::min(m.numberOfYears, double(Lc)));
    s.yearly.assign(size_t(std::max(n, 0)), S);
    return s;
}

namespace {

// Present worth of a schedule: the bonus undiscounted, year index k discounted k years.
double presentWorth(const DepreciationSchedule& s, double discount) {
    double sum = s.bonus;
    for (size_t k = 0; k < s.yearly.size(); ++k)
        sum += s.yearly[k] / RaiseToPower(1 + discount, int(k));
    return sum;
}

} // namespace

void CalculateGeoDepreciation(FinanceModel& m) {
    const DepreciationSchedule s = geoDepreciationSchedule(m);
    m.taxData.geoDepreciationBasis = s.basis;
    m.taxData.geoFirstYearBonusDep = s.bonus;
    m.taxData.geoDepreciation = presentWorth(s, rate(m.discountRate));
}

void CalculateAltDepreciation(FinanceModel& m, int i) {
    const DepreciationSchedule s = altDepreciationSchedule(m, i);
    m.taxData.altDepreciationBasis[i] = s.basis;
    m.taxData.altDepreciation[i] = presentWorth(s, rate(m.discountRate));
}

void FinishAltLifecycleCosts(FinanceModel& m) {
    for (int i = 0; i < m.numberOfAlternateSystems; ++i) {
        CalculateAltDepreciation(m, i);
        LifeCycleCosts& line = m.altLifecycleCosts[i];
        line.Total -= m.taxData.altDepreciation[i];
        if (m.salvageCheck && line.Salvage > 0) line.Total -= line.Salvage;
    }
    const int c = m.currentAltSystem;
    const LifeCycleCosts& line = m.altLifecycleCosts[c];
    const double salvage = m.salvageCheck && line.Salvage > 0 ? line.Salvage : 0;
    const double lines[13] = {line.Energy,
                              line.CO2Emissions,
                              line.Water,
                              line.Maintenance,
                              line.MechanicalRoomLease,
                              line.Installation,
                              0,
                              line.controlsInstallationCost,
                              0,
                              m.taxData.altDepreciation[c],
                              line.replacementCost,
                              salvage,
                              line.Total};
    for (int i = 0; i < 13; ++i)
        m.graph.graphDataLifecycle[1][i] = lines[i];
    m.graph.graphAltLifecycleVarMax = largest(m.graph.graphDataLifecycle[1], 0, 4);
    m.graph.graphAltLifecycleFixMax = largest(m.graph.graphDataLifecycle[1], 5, 11);
}

void FinishGeoLifecycleCosts(FinanceModel& m) {
    CalculateGeoDepreciation(m);
    LifeCycleCosts& line = m.geoLifecycleCosts;
    const TaxIncentives& tax = m.taxData;
    line.Total = line.Energy + line.CO2Emissions + line.Installation + line.Maintenance +
                 line.MechanicalRoomLease + line.Water + line.SubsurfaceEquipmentCost +
                 line.controlsInstallationCost + line.replacementCost - tax.totalTaxCredit -
                 tax.geoDepreciation;
    const double salvage = m.salvageCheck && line.Salvage > 0 ? line.Salvage : 0;
    line.Total -= salvage;
    const double lines[13] = {line.Energy,
                              line.CO2Emissions,
                              line.Water,
                              line.Maintenance,
                              line.MechanicalRoomLease,
                              line.Installation,
                              line.SubsurfaceEquipmentCost,
                              line.controlsInstallationCost,
                              tax.totalTaxCredit,
                              tax.geoDepreciation,
                              line.replacementCost,
                              salvage,
                              line.Total};
    for (int i = 0; i < 13; ++i)
        m.graph.graphDataLifecycle[0][i] = lines[i];
    m.graph.graphGeoLifecycleVarMax = largest(m.graph.graphDataLifecycle[0], 0, 4);
    m.graph.graphGeoLifecycleFixMax = largest(m.graph.graphDataLifecycle[0], 5, 11);
}

namespace {

// The salvage a life-cycle total is lowered by, as a nominal amount at the
// end of the period (index wholeYears()).
double nominalSalvage(const FinanceModel& m, double salvage) {
    if (!m.salvageCheck || !(salvage > 0)) return 0;
    return salvage * RaiseToPower(1 + rate(m.discountRate), m.wholeYears());
}

void addDepreciationFlows(VbArray<double>& flows, const DepreciationSchedule& s) {
    flows[0] -= s.bonus;
    for (size_t k = 0; k < s.yearly.size() && int(k) <= flows.ubound(); ++k)
        flows[int(k)] -= s.yearly[k];
}

} // namespace

VbArray<double> geoNominalCashFlow(const FinanceModel& m) {
    const int Nw = m.wholeYears();
    const double N = m.numberOfYears;
    const double e0 = rate(m.utility[kElectricity].inflationRate);
    const double ew = rate(m.utility[kWater].inflationRate);
    const double em = rate(m.maintenanceInflationRate);
    const int D = m.co2Data.delay;
    const SystemDetails& g = m.geoSystem;
    const SystemDetails& h = m.hybridSystem;
    const LifeCycleCosts& line = m.geoLifecycleCosts;
    VbArray<double> f(0, std::max(Nw, 0));

    f[0] += line.controlsInstallationCost + line.SubsurfaceEquipmentCost + line.Installation -
            m.taxData.totalTaxCredit;
    const double heatPumps = m.systemTypeCosts[0].installationCost[0] * m.floorSpace;
    addReplacementFlows(f, heatPumps, m.systemTypeCosts[0].replacementPeriod[0], N, 1);
    for (int mode : kModes) {
        const CostRow row = hybridRow(m, h, mode);
        const int period = row.found() ? m.systemTypeCosts[row.type].replacementPeriod[row.slot] : 0;
        addReplacementFlows(f, h.lifecycleInstallationCost[mode], period, N, 1);
        addSeriesFlows(f, g.annualPowerCost[mode], e0, N, 0, 1);
        addSeriesFlows(f, h.annualPowerCost[mode], e0, N, 0, 1);
        addSeriesFlows(f, h.annualOtherEnergyCost[mode], fuelEscalation(m, h.fuelType[mode]), N, 0, 1);
        addSeriesFlows(f, h.annualWaterCost[mode], ew, N, 0, 1);
        addSeriesFlows(f, g.annualCO2Cost[mode], 0, N, D, 1);
        addSeriesFlows(f, h.annualCO2Cost[mode], 0, N, D, 1);
    }
    addSeriesFlows(f, m.geoAnnualCosts.Maintenance, em, N, 0, 1);
    addSeriesFlows(f, m.geoAnnualCosts.MechanicalRoomLease, 0, N, 0, 1);
    addDepreciationFlows(f, geoDepreciationSchedule(m));
    f[Nw] -= nominalSalvage(m, line.Salvage);
    return f;
}

VbArray<double> altNominalCashFlow(const FinanceModel& m, int i) {
    const int Nw = m.wholeYears();
    const double N = m.numberOfYears;
    const double e0 = rate(m.utility[kElectricity].inflationRate);
    const double ew = rate(m.utility[kWater].inflationRate);
    const double em = rate(m.maintenanceInflationRate);
    const SystemDetails& a = m.alternateSystem[i];
    const LifeCycleCosts& line = m.altLifecycleCosts[i];
    VbArray<double> f(0, std::max(Nw, 0));

    f[0] += line.Installation + line.controlsInstallationCost;
    addSeriesFlows(f, a.totalAnnualPowerCost, e0, N, 0, 1);
    for (int mode : kModes) {
        addReplacementFlows(f, a.lifecycleInstallationCost[mode], a.lifecycleReplacementPeriod[mode], N, 1);
        addSeriesFlows(f, a.annualOtherEnergyCost[mode], fuelEscalation(m, a.fuelType[mode]), N, 0, 1);
        addSeriesFlows(f, a.annualMaintenanceCost[mode], em, N, 0, 1);
        addSeriesFlows(f, a.annualMechanicalRoomLeaseCost[mode], 0, N, 0, 1);
    }
    addSeriesFlows(f, m.altAnnualCosts[i].CO2Emissions, 0, N, m.co2Data.delay, 1);
    addSeriesFlows(f, a.totalAnnualWaterCost, ew, N, 0, 1);
    addDepreciationFlows(f, altDepreciationSchedule(m, i));
    f[Nw] -= nominalSalvage(m, line.Salvage);
    return f;
}

VbArray<double> rateOfReturnCashFlow(const FinanceModel& m, int c) {
    const VbArray<double> geo = geoNominalCashFlow(m);
    const VbArray<double> alt = altNominalCashFlow(m, c);
    VbArray<double> f(0, std::max(geo.ubound(), alt.ubound()));
    for (int y = 0; y <= f.ubound(); ++y)
        f[y] = (y <= alt.ubound() ? alt[y] : 0) - (y <= geo.ubound() ? geo[y] : 0);
    return f;
}

FinanceMetrics financialMetrics(const FinanceModel& m, int c) {
    FinanceMetrics x;
    if (c < 0 || c >= m.numberOfAlternateSystems) return x;
    const SystemDetails& g = m.geoSystem;
    x.annualSavings = m.altAnnualCosts[c].Total - m.geoAnnualCosts.Total;
    x.lifecycleSavings = m.altLifecycleCosts[c].Total - m.geoLifecycleCosts.Total;
    x.annualCO2Reduction = m.alternateSystem[c].totalAnnualCO2Amount -
                           (m.hybridSystem.totalAnnualCO2Amount + g.totalAnnualCO2Amount);
    x.totalCO2Reduction = m.numberOfYears * x.annualCO2Reduction;
    x.netExtraFirstCost = m.geoLifecycleCosts.totalInstall - m.taxData.totalTaxCredit -
                          m.taxData.geoFirstYearBonusDep - m.altLifecycleCosts[c].totalInstall;
    x.simplePayback = 0;
    if (x.annualSavings != 0) x.simplePayback = std::max(0.0, x.netExtraFirstCost / x.annualSavings);

    if (g.unitEfficiency[kHeating] != 0) {
        x.annualRHI = g.eqvFullLoadHours[kHeating] * g.installedCapacity[kHeating] /
                      g.unitEfficiency[kHeating] * m.taxData.renewableHeatIncentive;
        x.totalRHIPresentWorth =
            PresentWorthOfSeries(x.annualRHI, 0, rate(m.discountRate), m.numberOfYears, 0);
    }

    const int N = m.wholeYears();
    // No year 2, or an alternate without cash flow in year 2: no cash-flow data to compare.
    if (N < 2 || m.geoYearlyCashFlow.ubound() < N || m.altYearlyCashFlow.ubound() < c ||
        m.altYearlyCashFlow[c].ubound() < N || m.altYearlyCashFlow[c][2] == 0) {
        x.internalRateOfReturn = kNoCashFlowData;
        return x;
    }
    const std::optional<double> irr = internalRateOfReturn(rateOfReturnCashFlow(m, c));
    x.internalRateOfReturn = irr ? 100 * *irr : kNoRateOfReturn;
    return x;
}

namespace {

// The model's metrics of the alternate system shown: those of `x`.
void holdMetrics(FinanceModel& m, const FinanceMetrics& x) {
    m.annualSavings = x.annualSavings;
    m.lifecycleSavings = x.lifecycleSavings;
    m.annualCO2Reduction = x.annualCO2Reduction;
    m.totalCO2Reduction = x.totalCO2Reduction;
    m.netExtraFirstCost = x.netExtraFirstCost;
    m.simplePayback = x.simplePayback;
    m.annualRHI = x.annualRHI;
    m.totalRHIPresentWorth = x.totalRHIPresentWorth;
    m.internalRateOfReturn = x.internalRateOfReturn;
}

} // namespace

void CalculateFinancialMetrics(FinanceModel& m) {
    const int c = m.currentAltSystem;
    if (c < 0 || c >= m.numberOfAlternateSystems) return;
    const FinanceMetrics x = financialMetrics(m, c);
    holdMetrics(m, x);
    const int N = m.wholeYears();
    if (N >= 2 && m.internalRateOfReturn != kNoCashFlowData) m.irrCashFlow = rateOfReturnCashFlow(m, c);
    m.irrPending = false;
}

FinanceResults collectFinanceResults(const FinanceModel& m) {
    FinanceResults r;
    r.years = m.wholeYears();
    r.salvageCounted = m.salvageCheck;
    r.geoAnnual = m.geoAnnualCosts;
    r.geoLifecycle = m.geoLifecycleCosts;
    r.totalTaxCredit = m.taxData.totalTaxCredit;
    r.geoDepreciation = m.taxData.geoDepreciation;
    r.alternates = std::clamp<int>(m.numberOfAlternateSystems, 0, kMaxAlternates);
    for (int i = 0; i < r.alternates; ++i) {
        FinanceAlternateResults& a = r.alternate[size_t(i)];
        a.equipmentName = {m.alternateSystem[i].equipmentName[kCooling],
                           m.alternateSystem[i].equipmentName[kHeating]};
        a.annual = m.altAnnualCosts[i];
        a.lifecycle = m.altLifecycleCosts[i];
        a.depreciation = m.taxData.altDepreciation[i];
        a.metrics = financialMetrics(m, i);
    }
    return r;
}

void showFinanceResults(FinanceModel& m) {
    if (!m.results.hasResults()) return;
    const FinanceResults& r = m.results.value();
    const int c = m.currentAltSystem;
    FinanceGraphData& gd = m.graph;
    const auto annualLines = [](const AnnualCosts& a, VbArray<double>& out) {
        const double lines[6] = {a.Energy,      a.CO2Emissions,        a.Water,
                                 a.Maintenance, a.MechanicalRoomLease, a.Total};
        for (int i = 0; i < 6; ++i)
            out[i] = lines[i];
    };
    const auto salvageShown = [&](double salvage) { return r.salvageCounted && salvage > 0 ? salvage : 0; };
    annualLines(r.geoAnnual, gd.graphDataAnnual[0]);
    gd.graphGeoAnnualMax = largest(gd.graphDataAnnual[0], 0, 4);
    const LifeCycleCosts& gl = r.geoLifecycle;
    const double geoLife[13] = {gl.Energy,
                                gl.CO2Emissions,
                                gl.Water,
                                gl.Maintenance,
                                gl.MechanicalRoomLease,
                                gl.Installation,
                                gl.SubsurfaceEquipmentCost,
                                gl.controlsInstallationCost,
                                r.totalTaxCredit,
                                r.geoDepreciation,
                                gl.replacementCost,
                                salvageShown(gl.Salvage),
                                gl.Total};
    for (int i = 0; i < 13; ++i)
        gd.graphDataLifecycle[0][i] = geoLife[i];
    gd.graphGeoLifecycleVarMax = largest(gd.graphDataLifecycle[0], 0, 4);
    gd.graphGeoLifecycleFixMax = largest(gd.graphDataLifecycle[0], 5, 11);
    if (c < 0 || c >= r.alternates) return;

    const FinanceAlternateResults& a = r.alternate[size_t(c)];
    annualLines(a.annual, gd.graphDataAnnual[1]);
    gd.graphAltSystem = QString::number(c + 1);
    gd.graphAltAnnualMax = largest(gd.graphDataAnnual[1], 0, 4);
    const LifeCycleCosts& al = a.lifecycle;
    const double altLife[13] = {al.Energy,
                                al.CO2Emissions,
                                al.Water,
                                al.Maintenance,
                                al.MechanicalRoomLease,
                                al.Installation,
                                0,
                                al.controlsInstallationCost,
                                0,
                                a.depreciation,
                                al.replacementCost,
                                salvageShown(al.Salvage),
                                al.Total};
    for (int i = 0; i < 13; ++i)
        gd.graphDataLifecycle[1][i] = altLife[i];
    gd.graphAltLifecycleVarMax = largest(gd.graphDataLifecycle[1], 0, 4);
    gd.graphAltLifecycleFixMax = largest(gd.graphDataLifecycle[1], 5, 11);

    const FinanceMetrics& x = a.metrics;
    holdMetrics(m, x);
    FillAnalysisGraphData(m);
}

void FillAnalysisGraphData(FinanceModel& m) {
    FinanceGraphData& gd = m.graph;
    const double R = m.internalRateOfReturn;
    const double f = m.metricDisplay ? fu::TonnePerTonExact : 1.0;
    gd.graphDataAnalysis[0] = m.annualSavings;
    gd.graphDataAnalysis[1] = m.lifecycleSavings;
    gd.graphDataAnalysis[2] = m.annualCO2Reduction * f;
    gd.graphDataAnalysis[3] = m.totalCO2Reduction * f;
    gd.graphDataAnalysis[4] = m.simplePayback;
    gd.graphDataAnalysis[5] = (R != 0 && R != kNoRateOfReturn && R != kNoCashFlowData) ? R : 0;
    gd.graphDataAnalysis[6] = m.annualRHI;
    gd.graphDataAnalysis[7] = m.totalRHIPresentWorth;
    gd.graphAnalysisMax = largest(gd.graphDataAnalysis, 0, 1);
}

FinanceRun CalculateFinanceResults(FinanceModel& m, const FinanceRunOptions& options) {
    FinanceRun run;
    run.check = checkFinanceInputs(m);
    if (!run.ok()) return run;

    // Work on a copy, so that a run that overflows leaves the last results as they were.
    FinanceModel w = m;
    CalculateGeoAnnualCosts(w);
    CalculateGeoCO2Emissions(w);
    FinishGeoAnnualCosts(w);
    CalculateAltCO2Emissions(w);
    CalculateAltAnnualCosts(w);
    FinishAltAnnualCosts(w);

    const int N = w.wholeYears();
    w.irrCashFlow.redim(0, N);
    w.geoYearlyCashFlow.redim(0, N);
    w.altYearlyCashFlow.redim(0, 10);
    for (auto& row : w.altYearlyCashFlow)
        row.redim(0, N);
    const YearlyTable geoTable = BuildGeoYearlyTable(w, options.text);
    const AltYearlyTables altTables = BuildAltYearlyTable(w, options.text);

    CalculateAltLifecycleCosts(w);
    FinishAltLifecycleCosts(w);
    CalculateGeoLifecycleCosts(w);
    FinishGeoLifecycleCosts(w);
    CalculateFinancialMetrics(w);
    FillAnalysisGraphData(w);

    if (!finiteResults(w)) {
        run.check = fail(
            FinanceStatus::Overflow,
            ProgramText(16437, QStringLiteral("The rates are too large for the analysis period: a result "
                                              "is beyond the range of numbers.")));
        return run;
    }
    m = std::move(w);

    if (m.csvWriteSuppressed) return run;
    const QString name = yearlyFileName(false, options.now);
    const QString folder = financeDataFolder();
    QString error;
    const QString geoPath = joinPath(folder, name);
    if (SaveAsCSV(geoTable, geoPath, options.now, options.text, &error))
        run.filesWritten << geoPath;
    else
        run.fileError = error;
    const QString altName = yearlyFileName(true, options.now);
    QStringList altFolders{folder};
    const QString profile = profileFinanceDataFolder();
    if (!profile.isEmpty()) altFolders << profile;
    for (const QString& f : altFolders) {
        const QString path = joinPath(f, altName);
        if (SaveAsAltCSV(altTables, path, options.now, options.text, &error))
            run.filesWritten << path;
        else if (run.fileError.isEmpty())
            run.fileError = error;
    }
    return run;
}

FinanceRun CalculateFinance(FinanceModel& m, const FinanceRunOptions& options) {
    FinanceRun run;
    run.check = checkFinanceInputs(m);
    if (!run.ok()) return run;
    FinanceModel w = m;
    UpdateSubsurfaceEquipmentCost(w);
    for (int mode : kModes)
        UpdateCirculationPumpInputPower(w, mode);
    CalculateGeoAnnualEnergy(w);
    CalculateAltAnnualEnergy(w);
    run = CalculateFinanceResults(w, options);
    if (!run.ok()) return run;
    w.results.take(collectFinanceResults(w), financeInputsDigest(w));
    // A result the project file could not keep (beyond 1E+300: an input at
    // the far end of its range, such as an area of 1E-300 ft2 dividing a
    // cost) would leave a saved project that cannot be opened again.
    if (storedResultsRefusal(w)) {
        run.check = fail(
            FinanceStatus::Overflow,
            ProgramText(16437, QStringLiteral("The rates are too large for the analysis period: a result "
                                              "is beyond the range of numbers.")));
        return run;
    }
    showFinanceResults(w);
    m = std::move(w);
    return run;
}

} // namespace cvn::fin
