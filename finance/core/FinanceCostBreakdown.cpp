#include "finance/core/FinanceCostBreakdown.h"

#include "finance/core/FinanceMoney.h"

#include <cmath>

namespace cvn::fin {

namespace {

double cents(double value) {
    return std::round(shownMoney(value) * 100);
}

// A line of the Total column split into its cooling part as shown and the rest.
ShownCostRow split(double total, double cooling) {
    ShownCostRow r;
    r.total = total;
    r.cooling = cents(cooling);
    r.heating = total - r.cooling;
    return r;
}

ShownCostRow plus(const ShownCostRow& a, const ShownCostRow& b) {
    return {a.cooling + b.cooling, a.heating + b.heating, a.total + b.total};
}

// Per mode of one period: power of either system, other fuel, water, CO2,
// maintenance and lease, each the sum of the two systems.
struct ModeCosts {
    const ModeArray &geoPower, &hybridPower, &other, &water, &geoCO2, &hybridCO2, &geoMaintenance,
        &hybridMaintenance, &geoLease, &hybridLease;
};

// One period's split lines over the Total column's energy, water, CO2,
// maintenance and lease lines and the two systems' total power costs.
void splitLines(ShownCostRow (&rows)[kCostBreakdownLines], const ModeCosts& c, double energy, double water,
                double co2, double maintenance, double lease) {
    rows[kOtherFuelLine] = split(cents(c.other[kCooling] + c.other[kHeating]), c.other[kCooling]);
    // The power parts: the geothermal one as shown, the hybrid one what the
    // energy line leaves beside the other fuel.
    const double totalPower = energy - rows[kOtherFuelLine].total;
    rows[kGeothermalPowerLine] =
        split(cents(c.geoPower[kCooling] + c.geoPower[kHeating]), c.geoPower[kCooling]);
    rows[kHybridPowerLine] = split(totalPower - rows[kGeothermalPowerLine].total, c.hybridPower[kCooling]);
    rows[kTotalPowerLine] = plus(rows[kGeothermalPowerLine], rows[kHybridPowerLine]);
    rows[kWaterLine] = split(water, c.water[kCooling]);
    rows[kCO2Line] = split(co2, c.geoCO2[kCooling] + c.hybridCO2[kCooling]);
    rows[kMaintenanceLine] = split(maintenance, c.geoMaintenance[kCooling] + c.hybridMaintenance[kCooling]);
    rows[kLeaseLine] = split(lease, c.geoLease[kCooling] + c.hybridLease[kCooling]);
}

// The lines of the Total column alone, and the totals: each the sum of its lines.
void finish(CostBreakdown& b, const LifeCycleCosts& l, double credits, double depreciation,
            bool salvageCounted, double installationCooling) {
    b.installation = split(cents(l.Installation), installationCooling);
    b.controls = cents(l.controlsInstallationCost);
    b.incentives = cents(-credits);
    b.depreciation = cents(-depreciation);
    b.replacement = cents(l.replacementCost);
    b.salvage = cents(salvageCounted && l.Salvage > 0 ? -l.Salvage : 0.0);
    for (int line = kTotalPowerLine; line < kCostBreakdownLines; ++line) {
        b.annualTotal = plus(b.annualTotal, b.annual[line]);
        b.lifecycleTotal += b.lifecycle[line].total;
    }
    b.lifecycleTotal += b.subsurface + b.installation.total + b.controls + b.incentives + b.depreciation +
                        b.replacement + b.salvage;
}

} // namespace

CostBreakdown geoCostBreakdown(const FinanceModel& m) {
    CostBreakdown b;
    if (!m.results.hasResults()) return b;
    const FinanceResults& r = m.results.value();
    const SystemDetails& g = m.geoSystem;
    const SystemDetails& h = m.hybridSystem;
    const AnnualCosts& ga = r.geoAnnual;
    splitLines(b.annual,
               {g.annualPowerCost, h.annualPowerCost, h.annualOtherEnergyCost, h.annualWaterCost,
                g.annualCO2Cost, h.annualCO2Cost, g.annualMaintenanceCost, h.annualMaintenanceCost,
                g.annualMechanicalRoomLeaseCost, h.annualMechanicalRoomLeaseCost},
               cents(ga.Energy), cents(ga.Water), cents(ga.CO2Emissions), cents(ga.Maintenance),
               cents(ga.MechanicalRoomLease));
    const LifeCycleCosts& gl = r.geoLifecycle;
    splitLines(b.lifecycle,
               {g.lifecyclePowerCost, h.lifecyclePowerCost, h.lifecycleOtherEnergyCost, h.lifecycleWaterCost,
                g.lifecycleCO2Cost, h.lifecycleCO2Cost, g.lifeCycleMaintenanceCost,
                h.lifeCycleMaintenanceCost, g.lifeCycleMechanicalRoomLeaseCost,
                h.lifeCycleMechanicalRoomLeaseCost},
               cents(gl.Energy), cents(gl.Water), cents(gl.CO2Emissions), cents(gl.Maintenance),
               cents(gl.MechanicalRoomLease));
    b.subsurface = cents(gl.SubsurfaceEquipmentCost);
    finish(b, gl, r.totalTaxCredit, r.geoDepreciation, r.salvageCounted,
           g.lifecycleInstallationCost[kCooling] + h.lifecycleInstallationCost[kCooling]);
    return b;
}

CostBreakdown alternateCostBreakdown(const FinanceModel& m, int alternate) {
    CostBreakdown b;
    if (!m.results.hasResults()) return b;
    const FinanceResults& r = m.results.value();
    if (alternate < 0 || alternate >= r.alternates) return b;
    const FinanceAlternateResults& x = r.alternate[size_t(alternate)];
    const SystemDetails& a = m.alternateSystem[alternate];
    const ModeArray none = modeArray();
    splitLines(b.annual,
               {a.annualPowerCost, none, a.annualOtherEnergyCost, a.annualWaterCost, a.annualCO2Cost, none,
                a.annualMaintenanceCost, none, a.annualMechanicalRoomLeaseCost, none},
               cents(x.annual.Energy), cents(x.annual.Water), cents(x.annual.CO2Emissions),
               cents(x.annual.Maintenance), cents(x.annual.MechanicalRoomLease));
    splitLines(b.lifecycle,
               {a.lifecyclePowerCost, none, a.lifecycleOtherEnergyCost, a.lifecycleWaterCost,
                a.lifecycleCO2Cost, none, a.lifeCycleMaintenanceCost, none,
                a.lifeCycleMechanicalRoomLeaseCost, none},
               cents(x.lifecycle.Energy), cents(x.lifecycle.Water), cents(x.lifecycle.CO2Emissions),
               cents(x.lifecycle.Maintenance), cents(x.lifecycle.MechanicalRoomLease));
    finish(b, x.lifecycle, 0, x.depreciation, r.salvageCounted, a.lifecycleInstallationCost[kCooling]);
    return b;
}

} // namespace cvn::fin
