// The finance window as the finance reports read it.
#include "finance/ui/FinanceReportAdapter.h"

#include "common/core/VbError.h"
#include "finance/core/FinanceModel.h"

#include <iterator>

namespace cvn::fin {

namespace {

// The window's name of each control the reports read, in FinanceControl order.
const char* const ControlNames[] = {
    "lblGeothermalCosts",
    "lblAlternateCosts",
    "lblAltSystemName",
    "lblGeothermal",
    "lblAnnualRunningHoursUnits",
    "lblHeatPumpEfficiencyUnits",
    "lblRequiredInputPower",
    "lblRequiredInputPowerUnits",
    "lblCirculationPumpPower",
    "lblCirculationPumpPowerUnits",
    "lblCirculationPumpEfficiency",
    "lblCirculationPumpEfficiencyUnits",
    "lblGeoAdditionalPowerUnits",
    "lblGeoCirculationPumpInputPower",
    "lbLAunits",
    "lblSeasonalTotalAnnualPower",
    "lblAnnualRunningTime",
    "lblHybridType",
    "lblFuelType",
    "lblHybridDetails",
    "lblHybridEfficiencyUnits",
    "lblHybridWaterUsage",
    "lblHybridWaterUsageUnits",
    "lblHybridOtherFuel",
    "lblHybridOtherFuelUnits",
    "lblHybridRequiredWater",
    "txtGeoEqvFullLoadHours",
    "txtGeoInstalledCapacity",
    "txtGeoSeasonalEfficiency",
    "txtGeoCirculationPumpPower",
    "txtGeoCirculationPumpMotorEfficiency",
    "txtGeoAdditionalPower",
    "txtGeoInstallationArea",
    "txtLAbox",
    "txtHybridEqvFullLoadHours",
    "cbxHybridEquipmentType",
    "cbxHybridFuelType",
    "txtHybridInstalledCapacity",
    "txtHybridUnitEfficiency",
    "txtHybridAdditionalPower",
    "txtHybridInstallationArea",
    "txtHybridWaterUsage",
    "lblAltRequiredWater",
    "lblFuel",
    "lblSummerRateUnit",
    "lblInflation",
    "txtSummerRate",
    "txtWinterRate",
    "txtInflationRate",
    "lblFinanceTitle",
    "lblFacilityCosts",
    "lblFacilityUnits",
    "lblEmissions",
    "lblEmissionsUnits",
    "txtEmissions",
    "txtMechanicalRoom",
    "txtSubsurfaceCosts",
    "lblTaxCredit",
    "lblTaxCreditUnits",
    "txtTaxCredit",
};
static_assert(std::size(ControlNames) == size_t(FinanceControl::txtTaxCredit) + 1);

} // namespace

QString FinanceReportAdapter::name() const {
    return m_hooks.windowName();
}

const FinanceModel& FinanceReportAdapter::financeModel() const {
    return m_model;
}

ProjectInfo FinanceReportAdapter::projectInformation() const {
    const FinanceProjectInformation& p = m_model.project;
    ProjectInfo info;
    info.projectName = p.projectName;
    info.designerName = p.designerName;
    info.clientName = p.clientName;
    info.addressLine1 = p.addressLine1;
    info.addressLine2 = p.addressLine2;
    info.city = p.city;
    info.State = p.State;
    info.zip = p.zip;
    info.country = p.country;
    info.phone = p.phone;
    info.fax = p.fax;
    info.email = p.email;
    info.comments = p.comments;
    info.currentDate = p.currentDate;
    info.projectStartDate = p.projectStartDate;
    return info;
}

int FinanceReportAdapter::FIPrintOption() const {
    return m_printOption;
}

void FinanceReportAdapter::setFIPrintOption(int option) {
    m_printOption = int16_t(option);
}

int FinanceReportAdapter::MetricCheck() const {
    return m_hooks.metricChecked() ? 1 : 0;
}

int FinanceReportAdapter::macrsCheck() const {
    // The Incentives page's check stores what it shows into the analysis.
    return m_model.macrsCheck ? 1 : 0;
}

bool FinanceReportAdapter::optLAPipeLength() const {
    // The basis options of both pages show the analysis's basis.
    return m_model.pipeLengthBasis;
}

QString FinanceReportAdapter::controlText(FinanceControl control, int index) const {
    const QString base = QLatin1String(ControlNames[size_t(control)]);
    std::optional<QString> shown = m_hooks.shownText(base + QLatin1Char('_') + QString::number(index));
    if (!shown && index == 0) shown = m_hooks.shownText(base);
    if (shown) return *shown;
    throw VbError(438, VbError::standardDescription(438) + QStringLiteral(" (%1(%2))").arg(base).arg(index));
}

} // namespace cvn::fin
