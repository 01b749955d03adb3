#pragma once
// The records of a finance analysis: systems, energy sources, the cost
// table, the CO2 settings, annual and life-cycle cost lines and the tax
// incentives. Plain value holders: every indexed member is a fixed array whose
// access outside its bounds raises error 9 and stores nothing. Units are
// fixed whatever the display: kBtu/h, kW, kWh, gallons, therms, short tons,
// ft, ft2 and US dollars; rates in percent.

#include "common/core/VbArray.h"

#include <QString>
#include <cstdint>

namespace cvn::fin {

// Mode index of the per-mode arrays: 0 cooling, 1 heating; element 2 holds no quantity.
constexpr int kCooling = 0;
constexpr int kHeating = 1;

using ModeArray = VbArray<double>;

inline ModeArray modeArray() {
    return ModeArray(0, 2);
}

// One heating and cooling system: the geothermal system, its hybrid
// supplement, or one conventional alternate.
struct SystemDetails {
    // Made, copied and destroyed in FinanceRecords.cpp: every source that copies one
    // would otherwise compile the whole tree of arrays again.
    SystemDetails();
    SystemDetails(const SystemDetails&);
    SystemDetails(SystemDetails&&) = default;
    SystemDetails& operator=(const SystemDetails&);
    SystemDetails& operator=(SystemDetails&&) = default;
    ~SystemDetails();

    QString name;
    VbArray<QString> equipmentName{0, 2};
    VbArray<QString> fuelType{0, 2};
    VbArray<int16_t> eqvFullLoadHours{0, 2};                // h per year
    ModeArray annualFuelAmount = modeArray();               // gallons, therms or tons of the mode's fuel
    ModeArray installedCapacity = modeArray();              // kBtu/h
    ModeArray unitEfficiency = modeArray();                 // COP, or a fraction for fuel-burning equipment
    ModeArray circulationPumpInputPower = modeArray();      // kW
    ModeArray circulationPumpPower = modeArray();           // kW
    ModeArray circulationPumpMotorEfficiency = modeArray(); // %
    ModeArray annualAdditionalPower = modeArray();          // kW
    ModeArray installationArea = modeArray();               // ft2
    ModeArray waterUsage = modeArray();                     // gpm per ton
    ModeArray annualWaterAmount = modeArray();              // gallons
    double totalAnnualWaterAmount = 0;
    ModeArray annualWaterCost = modeArray();
    double totalAnnualWaterCost = 0;
    ModeArray lifecycleWaterCost = modeArray();
    double totalLifecycleWaterCost = 0;
    ModeArray annualPower = modeArray(); // kWh
    double totalAnnualPower = 0;
    ModeArray annualPowerCost = modeArray();
    double totalAnnualPowerCost = 0;
    ModeArray lifecyclePowerCost = modeArray();
    double totalLifeCyclePowerCost = 0;
    ModeArray annualOtherEnergy = modeArray(); // carried by project files only
    double totalAnnualOtherEnergy = 0;
    ModeArray annualOtherEnergyCost = modeArray();
    double totalAnnualOtherEnergyCost = 0;
    ModeArray lifecycleOtherEnergyCost = modeArray();
    double totalLifecycleOtherEnergyCost = 0;
    ModeArray annualPowerCO2Amount = modeArray();       // tons
    ModeArray annualOtherEnergyCO2Amount = modeArray(); // tons
    ModeArray annualCO2Amount = modeArray();            // tons
    double totalAnnualCO2Amount = 0;
    ModeArray annualCO2Cost = modeArray();
    double totalAnnualCO2Cost = 0;
    ModeArray lifecycleCO2Cost = modeArray();
    double totalLifecycleCO2Cost = 0;
    ModeArray annualMaintenanceCost = modeArray();
    double totalAnnualMaintenanceCost = 0;
    ModeArray lifeCycleMaintenanceCost = modeArray();
    double totalLifeCycleMaintenanceCost = 0;
    ModeArray annualMechanicalRoomLeaseCost = modeArray();
    double totalAnnualMechanicalRoomLeaseCost = 0;
    ModeArray lifeCycleMechanicalRoomLeaseCost = modeArray();
    double totalLifecycleMechanicalRoomLeaseCost = 0;
    ModeArray lifecycleInstallationCost = modeArray();
    double totalLifecycleInstallationCost = 0;
    ModeArray lifeCycleControlsCost = modeArray();
    ModeArray lifeCycleReplacementCost = modeArray();
    VbArray<int16_t> lifecycleReplacementPeriod{0, 2}; // years
    ModeArray lifeCycleSalvageCost = modeArray();
    double totalLifecycleSalvageCost = 0;
    ModeArray annualTotalCost = modeArray();
    double totalAnnualTotalCost = 0;
    ModeArray lifeCycleTotalCost = modeArray();
    double totalLifeCycleTotalCost = 0;
};

// One energy source. Season index of cost: 0 summer (prices cooling), 1 winter (prices heating).
struct UtilityCostInfo {
    QString name;
    VbArray<double> cost{0, 2};
    VbArray<double> nightCost{0, 2}; // carried by the files only
    double inflationRate = 0;        // % per year
};

// One row of the cost table: a system type with its costs per fuel slot 0..10.
struct SystemCosts {
    QString name;
    VbArray<QString> fuelType{0, 10};
    VbArray<double> installationCost{0, 10};   // $ per ft2 of floor space
    VbArray<double> maintenanceCost{0, 10};    // $ per ft2 of floor space per year
    VbArray<int16_t> replacementPeriod{0, 10}; // years, 0 never replaced
    VbArray<double> controlsCost{0, 10};       // $ per ft2 of floor space
    VbArray<double> salvageValue{0, 10};       // $, the salvage last computed for the slot
};

struct CO2Emissions {
    int16_t delay = 0; // years before the CO2 cost applies
    double rate = 0;   // lb per kWh of electricity
    double cost = 0;   // $ per ton
};

// Annual cost lines of one compared system, $ per year.
struct AnnualCosts {
    double Energy = 0;
    double CO2Emissions = 0;
    double Water = 0;
    double Maintenance = 0;
    double MechanicalRoomLease = 0;
    double Total = 0;
    bool operator==(const AnnualCosts&) const = default;
};

// Life-cycle (present worth) cost lines of one compared system, $.
struct LifeCycleCosts {
    double Energy = 0;
    double CO2Emissions = 0;
    double Water = 0;
    double Maintenance = 0;
    double MechanicalRoomLease = 0;
    double Installation = 0;
    double InstallationAfterIncentives = 0;
    double Salvage = 0;
    double subsurfaceSalvage = 0;
    double SubsurfaceEquipmentCost = 0;
    double controlsInstallationCost = 0;
    double replacementCost = 0;
    double Total = 0;
    double totalInstall = 0;
    bool operator==(const LifeCycleCosts&) const = default;
};

struct TaxIncentives {
    QString name;
    double percentageTaxCredit = 0;               // %
    double fixedTaxCredit = 0;                    // $ per project
    double totalTaxCredit = 0;                    // $
    int16_t conventionalDepreciationSchedule = 0; // years
    int16_t geothermalDepreciationSchedule = 0;   // years
    double firstYearPercentageTaxCredit = 0;      // % first-year bonus depreciation
    double percentageTaxRate = 0;                 // %
    double geoDepreciationBasis = 0;              // $
    VbArray<double> altDepreciationBasis{0, 10};  // $ per year (the yearly straight-line amount)
    double geoDepreciation = 0;                   // $ present worth of the tax savings
    VbArray<double> altDepreciation{0, 10};       // $
    double renewableHeatIncentive = 0;            // $ per kBtu
    double geoFirstYearBonusDep = 0;              // $
};

} // namespace cvn::fin
