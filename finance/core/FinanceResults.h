#pragma once
// The results of a finance calculation, taken whole at the end of a completed
// run: the geothermal cost lines, and for every alternate its cost lines and
// its metrics against the geothermal system. The Results page, the chart data
// and the project file read this record; putting another alternate on show
// picks its column from the record and computes nothing.

#include "finance/core/FinanceRecords.h"

#include <QString>
#include <array>

namespace cvn::fin {

// The geothermal system against one alternate.
struct FinanceMetrics {
    double annualSavings = 0;
    double lifecycleSavings = 0;
    double netExtraFirstCost = 0;
    double simplePayback = 0;
    double annualCO2Reduction = 0; // short tons per year
    double totalCO2Reduction = 0;  // short tons
    double annualRHI = 0;
    double totalRHIPresentWorth = 0;
    double internalRateOfReturn = 0; // %, or kNoCashFlowData / kNoRateOfReturn
    bool operator==(const FinanceMetrics&) const = default;
};

struct FinanceAlternateResults {
    std::array<QString, 2> equipmentName; // cooling, heating: the names the run priced
    AnnualCosts annual;
    LifeCycleCosts lifecycle;
    double depreciation = 0; // present worth of the tax savings, $
    FinanceMetrics metrics;
    bool operator==(const FinanceAlternateResults&) const = default;
};

constexpr int kMaxAlternates = 5;

struct FinanceResults {
    int years = 0;               // the analysis period in whole years
    bool salvageCounted = false; // salvage lowered the life-cycle totals
    AnnualCosts geoAnnual;
    LifeCycleCosts geoLifecycle;
    double totalTaxCredit = 0;
    double geoDepreciation = 0;
    int alternates = 0; // alternates calculated, 1 to kMaxAlternates
    std::array<FinanceAlternateResults, kMaxAlternates> alternate;
    bool operator==(const FinanceResults&) const = default;
};

} // namespace cvn::fin
