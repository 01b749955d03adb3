#pragma once
// What the finance reports read of the finance window (frmFinance): its
// analysis (the records of the last calculation), its project information,
// its unit switch and options, and the texts its pages show at the moment of
// printing. The reports print what the window shows, so most values are the
// window's own captions and box texts; only a few are taken from the
// analysis and formatted by the report.

#include "contracts/core/ProjectInformation.h"

#include <QString>

namespace cvn {

namespace fin {
struct FinanceModel; // finance/core/FinanceModel.h
}

// The finance window's controls the reports read, by their names on the
// window. An array control is read with its element index; a single control
// with index 0.
enum class FinanceControl {
    // Results page.
    lblGeothermalCosts,
    lblAlternateCosts,
    lblAltSystemName,
    // Geothermal page.
    lblGeothermal,
    lblAnnualRunningHoursUnits,
    lblHeatPumpEfficiencyUnits,
    lblRequiredInputPower,
    lblRequiredInputPowerUnits,
    lblCirculationPumpPower,
    lblCirculationPumpPowerUnits,
    lblCirculationPumpEfficiency,
    lblCirculationPumpEfficiencyUnits,
    lblGeoAdditionalPowerUnits,
    lblGeoCirculationPumpInputPower,
    lbLAunits,
    lblSeasonalTotalAnnualPower,
    lblAnnualRunningTime,
    lblHybridType,
    lblFuelType,
    lblHybridDetails,
    lblHybridEfficiencyUnits,
    lblHybridWaterUsage,
    lblHybridWaterUsageUnits,
    lblHybridOtherFuel,
    lblHybridOtherFuelUnits,
    lblHybridRequiredWater,
    txtGeoEqvFullLoadHours,
    txtGeoInstalledCapacity,
    txtGeoSeasonalEfficiency,
    txtGeoCirculationPumpPower,
    txtGeoCirculationPumpMotorEfficiency,
    txtGeoAdditionalPower,
    txtGeoInstallationArea,
    txtLAbox,
    txtHybridEqvFullLoadHours,
    cbxHybridEquipmentType,
    cbxHybridFuelType,
    txtHybridInstalledCapacity,
    txtHybridUnitEfficiency,
    txtHybridAdditionalPower,
    txtHybridInstallationArea,
    txtHybridWaterUsage,
    // Conventional page.
    lblAltRequiredWater,
    // Utilities page.
    lblFuel,
    lblSummerRateUnit,
    lblInflation,
    txtSummerRate,
    txtWinterRate,
    txtInflationRate,
    // Other costs page.
    lblFinanceTitle,
    lblFacilityCosts,
    lblFacilityUnits,
    lblEmissions,
    lblEmissionsUnits,
    txtEmissions,
    txtMechanicalRoom,
    txtSubsurfaceCosts,
    // Incentives page.
    lblTaxCredit,
    lblTaxCreditUnits,
    txtTaxCredit,
};

class FinanceReportSource {
public:
    virtual ~FinanceReportSource() = default;

    // "frmFinance".
    virtual QString name() const = 0;
    // The analysis of the last calculation (US units whatever the display).
    virtual const fin::FinanceModel& financeModel() const = 0;
    virtual ProjectInfo projectInformation() const = 0;

    // The finance report chosen in the report selection dialog: 1 to 5, 0
    // cancelled; 0 when the window is created, written by the dialog only.
    virtual int FIPrintOption() const = 0;
    virtual void setFIPrintOption(int option) = 0;

    // 1 when the window shows metric units.
    virtual int MetricCheck() const = 0;
    // 1 when the geothermal system depreciates by the MACRS table.
    virtual int macrsCheck() const = 0;
    // Whether the subsurface cost is taken per total pipe length (the
    // option optLA element 2 of the Other Costs page), else per area.
    virtual bool optLAPipeLength() const = 0;

    // The text a control shows: a label's caption, a box's text, a list's
    // chosen item. Raises error 438 for a control the window does not have.
    virtual QString controlText(FinanceControl control, int index = 0) const = 0;
};

} // namespace cvn
