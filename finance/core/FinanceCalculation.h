#pragma once
// The finance calculation: annual energy, annual costs and CO2, the per-year
// cash flows, life-cycle costs with replacements, salvage and tax credits,
// depreciation, the final totals with the chart data, and the financial
// metrics of the geothermal system against the alternate on show. Every
// alternate is calculated in each run.

#include "finance/core/FinanceModel.h"
#include "finance/core/FinanceYearlyTables.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

namespace cvn::fin {

enum class FinanceStatus {
    Ok,
    BadAnalysisPeriod, // not a number, below 1 or above 999 years
    BadRate,           // a negative discount or escalation rate, or not a number
    BadCO2,            // a negative CO2 rate or cost
    NoAlternates,      // no alternate system, more than five, or the one on show missing
    BadCostTable,      // cost-table row or fuel-slot count outside 1 to 11
    NegativeReplacementPeriod,
    NegativeDepreciationSchedule,
    NegativeEmissionDelay,
    BadTaxPercentage, // bonus depreciation or tax rate outside 0 to 100 %
    BadSystemInput,   // an input of a system or the subsurface quantity outside its rule
    BadInput,         // any other input the project file holds outside its rule
    Overflow,         // a result beyond the range of numbers (extreme rates over a long period)
};

struct FinanceCheck {
    FinanceStatus status = FinanceStatus::Ok;
    QString message; // why the calculation cannot run; empty when it can
    bool ok() const { return status == FinanceStatus::Ok; }
};

// Checks the inputs that would make a result meaningless (division by zero,
// out-of-range indexes, negative periods); the ruled inputs by their rules
// (FinanceInputRules).
FinanceCheck checkFinanceInputs(const FinanceModel& m);

// How a calculation writes its per-year files.
struct FinanceRunOptions {
    TextSource text = resourceTexts();
    QDateTime now = QDateTime::currentDateTime();
};

struct FinanceRun {
    FinanceCheck check;
    QStringList filesWritten; // the per-year files written by this run
    QString fileError;        // why a per-year file could not be written (the results stand)
    bool ok() const { return check.ok(); }
};

// Calculate: the subsurface cost of the basis in force, the pumps' input
// power, the annual energy of every system, then CalculateFinanceResults.
// A completed run replaces the results record whole, with the digest of the
// inputs it read (state current while they stay as they are). When the
// inputs fail the check, or a result overflows, the model, the record and its
// state are left as they were and the run says why.
FinanceRun CalculateFinance(FinanceModel& m, const FinanceRunOptions& options = {});
// The second half: costs, per-year tables (and their files unless
// csvWriteSuppressed), life-cycle costs, depreciation, totals, chart data and
// metrics. Used on its own when another alternate is put on show.
FinanceRun CalculateFinanceResults(FinanceModel& m, const FinanceRunOptions& options = {});

// The steps, in the order the calculation runs them.
void UpdateSubsurfaceEquipmentCost(FinanceModel& m);
void UpdateCirculationPumpInputPower(FinanceModel& m, int mode);
void CalculateGeoAnnualEnergy(FinanceModel& m); // ends by running CalculateGeoAnnualCosts
void CalculateAltAnnualEnergy(FinanceModel& m);
void CalculateGeoAnnualCosts(FinanceModel& m);
void CalculateGeoCO2Emissions(FinanceModel& m);
void FinishGeoAnnualCosts(FinanceModel& m); // annual total and chart data
void CalculateAltCO2Emissions(FinanceModel& m);
void CalculateAltAnnualCosts(FinanceModel& m);
void FinishAltAnnualCosts(FinanceModel& m); // chart data of the alternate on show
// Per-year cash flows (the alternates' builder also computes their salvage).
YearlyTable BuildGeoYearlyTable(FinanceModel& m, const TextSource& text);
AltYearlyTables BuildAltYearlyTable(FinanceModel& m, const TextSource& text);
void CalculateAltLifecycleCosts(FinanceModel& m);
void FinishAltLifecycleCosts(FinanceModel& m); // depreciation and final totals of every alternate
void CalculateGeoLifecycleCosts(FinanceModel& m);
void FinishGeoLifecycleCosts(FinanceModel& m); // depreciation and the final total
void CalculateGeoDepreciation(FinanceModel& m);
void CalculateAltDepreciation(FinanceModel& m, int alternate);

// The tax savings of a system's depreciation as they fall due: the bonus at
// the start, then one amount at each year index k from 0 (nominal dollars;
// the present worth discounts index k over k years).
struct DepreciationSchedule {
    double basis = 0; // geothermal: the depreciation basis; alternate: the yearly straight-line amount
    double bonus = 0; // first-year bonus depreciation (geothermal)
    std::vector<double> yearly;
};
DepreciationSchedule geoDepreciationSchedule(const FinanceModel& m);
DepreciationSchedule altDepreciationSchedule(const FinanceModel& m, int alternate);

// The nominal cash flows of a system over year indexes 0 to wholeYears(),
// index i the start of year i + 1: first cost less tax credit, every yearly
// cost escalated (not discounted), replacements in their years, less the
// tax savings of depreciation and, when salvage is counted, less the salvage
// at the end of the period. Their present worth at the discount rate is the
// system's life-cycle total; the rate of return zeroes the present worth of
// the alternate's flows less the geothermal ones. Run after the life-cycle
// costs of the same calculation.
VbArray<double> geoNominalCashFlow(const FinanceModel& m);
VbArray<double> altNominalCashFlow(const FinanceModel& m, int alternate);
// Of the alternate c against the geothermal system: the flows the rate of
// return is computed from (the alternate's less the geothermal ones).
VbArray<double> rateOfReturnCashFlow(const FinanceModel& m, int c);
void CalculateFinancialMetrics(FinanceModel& m); // the metrics fields of the alternate on show
// The metrics of the geothermal system against alternate c, from the cost
// lines and the per-year cash flows of the last steps.
FinanceMetrics financialMetrics(const FinanceModel& m, int c);
// The results record of a completed run: every alternate with its metrics.
FinanceResults collectFinanceResults(const FinanceModel& m);
// Puts the record's numbers of the alternate on show (currentAltSystem) into
// the metrics fields and the chart data; computes nothing. Without results it
// changes nothing.
void showFinanceResults(FinanceModel& m);
void FillAnalysisGraphData(FinanceModel& m); // metrics chart data, CO2 in display units

// Fuel amount of a mode in the fuel's unit (gallons, therms, tons); 0 for
// electricity, an unknown fuel or a zero efficiency.
double annualFuelAmount(const FinanceModel& m, const SystemDetails& s, int mode);
// Pounds of CO2 per unit of a fuel amount.
double co2PoundsPerUnit(int source);

} // namespace cvn::fin
