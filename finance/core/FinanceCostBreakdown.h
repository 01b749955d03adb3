#pragma once
// The geothermal cost tables of the finance reports as they print: every
// cell to the cent, each total the sum of the cells it stands beside. The
// Total column holds the Results page's lines as the page shows them (the
// total power and the other fuel together make its energy line), and the
// cooling and heating cells split each of them, the heating cell taking
// what is left, so that the same quantity prints the same on the page and in
// every table, and every row and every column adds up as a reader checks it.

#include "finance/core/FinanceModel.h"

namespace cvn::fin {

// One row of a cost table: cooling, heating and both, in whole cents;
// total == cooling + heating. Whole cents are kept in doubles: exact to
// 2^53 cents, and a sum of amounts beyond that (which no caption shows to
// the cent) cannot overflow.
struct ShownCostRow {
    double cooling = 0, heating = 0, total = 0;
};

// The rows split by mode, in the order the tables print them.
enum CostBreakdownLine {
    kGeothermalPowerLine,
    kHybridPowerLine,
    kTotalPowerLine, // the sum of the two above
    kOtherFuelLine,
    kWaterLine,
    kCO2Line,
    kMaintenanceLine,
    kLeaseLine,
    kCostBreakdownLines
};

// The cost tables of one compared system. The geothermal tables add the
// hybrid's costs to the heat pumps' and have two power parts; an
// alternate's have its power alone (kTotalPowerLine) and no subsurface or
// incentive lines.
struct CostBreakdown {
    ShownCostRow annual[kCostBreakdownLines];
    ShownCostRow annualTotal; // the sum of every line but the power parts
    ShownCostRow lifecycle[kCostBreakdownLines];
    ShownCostRow installation; // the equipment's installation
    // The life-cycle lines of the Total column alone, as the Results page
    // shows them: costs positive, what lowers them negative.
    double subsurface = 0, controls = 0, incentives = 0, depreciation = 0, replacement = 0, salvage = 0;
    double lifecycleTotal = 0; // the sum of the Total column's lines
};

// Only the Total column is read from the results record; the splits come
// from the model's system details of the same run (a report runs Calculate
// before it prints). No results (or no such alternate): every cell 0.
CostBreakdown geoCostBreakdown(const FinanceModel& m);
CostBreakdown alternateCostBreakdown(const FinanceModel& m, int alternate);

// Whole cents as money (the caption's value).
inline double centsValue(double cents) {
    return cents / 100;
}

} // namespace cvn::fin
