#pragma once
// The whole finance analysis: the records, the analysis settings, the
// per-year cash flows, the financial metrics and the chart data. The finance
// window owns one; the calculation, the results texts, the per-year files and
// the chart adapter work on it.

#include "common/core/ResultsRecord.h"
#include "finance/core/FinanceRecords.h"
#include "finance/core/FinanceResults.h"

#include <QDate>
#include <QString>
#include <functional>

namespace cvn::fin {

using TextSource = std::function<QString(int)>;
// Texts from the loaded language library.
TextSource resourceTexts();

// Energy-source indexes of `utility`.
enum EnergySource : int {
    kElectricity = 0,
    kFuelOil = 1,
    kNaturalGas = 2,
    kPropane = 3,
    kWood = 4,
    kCoal = 5,
    kBiomass = 6,
    kWater = 7,
};

// Heat of one therm of natural gas, kBtu: gas amounts are counted, shown
// and priced in therms, so the amount shown times the price shown is the cost.
constexpr double kKbtuPerTherm = 100.0;

// The energy-source names of the user's language, the texts with which the
// fuel and equipment choices are compared (exactly, case-sensitive).
struct EnergySourceNames {
    QString name[8]; // by EnergySource index

    static EnergySourceNames fromTexts(const TextSource& text);
    // The energy-source index of a fuel name among the first `count` sources, or -1.
    int indexOf(const QString& fuel, int count = 8) const;
};

// The chart data of the last calculation. System 0 the geothermal system,
// 1 the alternate on show, 2 never written.
struct FinanceGraphData {
    VbArray<VbArray<double>> graphDataAnnual;
    VbArray<VbArray<double>> graphDataLifecycle;
    VbArray<double> graphDataAnalysis{0, 13};
    double graphGeoAnnualMax = 0;
    double graphAltAnnualMax = 0;
    double graphGeoLifecycleVarMax = 0;
    double graphAltLifecycleVarMax = 0;
    double graphGeoLifecycleFixMax = 0;
    double graphAltLifecycleFixMax = 0;
    double graphAnalysisMax = 0;
    QString graphAltSystem; // "1".."5", empty before the first calculation

    FinanceGraphData();
    void clear();
};

struct FinanceProjectInformation {
    QString projectName, designerName, clientName, addressLine1, addressLine2, city, State, zip, country,
        phone, fax, email, comments;
    QDate currentDate, projectStartDate;
};

// Markers of the rate of return.
constexpr double kNoCashFlowData = -888.88; // the compared alternate has no cash flow in year 2
constexpr double kNoRateOfReturn = -999.99; // the cash-flow difference has no rate of return
// Marker of an alternate's life-cycle salvage: neither mode is ever replaced.
constexpr double kNoSalvage = -9999.999;

struct FinanceModel {
    // Made, copied and destroyed in FinanceModel.cpp: every source that copies one
    // would otherwise compile the whole tree of arrays again.
    FinanceModel();
    FinanceModel(const FinanceModel&);
    FinanceModel(FinanceModel&&) = default;
    FinanceModel& operator=(const FinanceModel&);
    FinanceModel& operator=(FinanceModel&&) = default;
    ~FinanceModel();

    // Systems and cost lines; places 0..5, of which 0..numberOfAlternateSystems-1 are used.
    SystemDetails geoSystem;
    SystemDetails hybridSystem;
    VbArray<SystemDetails> alternateSystem{0, 5};
    AnnualCosts geoAnnualCosts;
    VbArray<AnnualCosts> altAnnualCosts{0, 5};
    LifeCycleCosts geoLifecycleCosts;
    VbArray<LifeCycleCosts> altLifecycleCosts{0, 5};
    TaxIncentives taxData;
    CO2Emissions co2Data;
    VbArray<UtilityCostInfo> utility{0, 7};
    VbArray<SystemCosts> systemTypeCosts{0, 10};
    EnergySourceNames sources;

    // Analysis settings.
    double numberOfYears = 0;            // analysis period, years
    double discountRate = 0;             // %
    double maintenanceInflationRate = 0; // %
    int16_t numberOfAlternateSystems = 0;
    int16_t numberOfCostSystems = 0;
    int16_t numberOfFuelTypes = 0;
    int16_t energySourceCount = 0;
    int16_t currentAltSystem = 0;
    int16_t currentInflationSource = 0;
    int16_t currentCostSystemType = 0;
    int16_t currentCostFuelSlot = 0;
    double floorSpace = 0;               // ft2
    double buildingConstructionCost = 0; // $ per ft2
    double leaseValue = 0;               // $ per ft2 per year

    // Subsurface cost basis: pipe length (optLA 0) or area (optLA 1).
    bool pipeLengthBasis = true;
    double totalPipeLength = 0;         // ft
    double totalArea = 0;               // ft2
    double subsurfaceCostPerLength = 0; // $ per ft
    double subsurfaceCostPerArea = 0;   // $ per ft2

    // Import (true) or Manual (false) entry of the analysis period and the
    // geothermal values; importedFromDesign while the values are a design's.
    bool importOption = false;
    bool importedFromDesign = false;

    bool macrsCheck = false;   // the geothermal system depreciates by the MACRS table
    bool salvageCheck = false; // salvage values lower the life-cycle totals
    bool metricDisplay = false;

    // Working state of the calculation.
    VbArray<double> geoTotalPower{0, 3}; // kWh: 0 cooling, 1 heating, 2 both (geothermal + hybrid)
    VbArray<double> geoYearlyCashFlow;
    VbArray<VbArray<double>> altYearlyCashFlow; // alternate 0..10, year 0..N
    VbArray<double> irrCashFlow;
    bool irrPending = false;
    bool csvWriteSuppressed = false;

    // The results of the last completed calculation with the digest of the
    // inputs it read; their state follows from the inputs held now
    // (financeResultsState).
    ResultsRecord<FinanceResults> results;

    // Financial metrics of the alternate on show (from the results record).
    double annualSavings = 0;
    double lifecycleSavings = 0;
    double netExtraFirstCost = 0;
    double simplePayback = 0;
    double annualCO2Reduction = 0; // tons per year
    double totalCO2Reduction = 0;  // tons
    double annualRHI = 0;
    double totalRHIPresentWorth = 0;
    double internalRateOfReturn = 0; // %, or a marker

    FinanceGraphData graph;
    FinanceProjectInformation project;
    bool defaultsFileMissing = true;
    QString financeFileName, importedFileName, financeFolder;

    // N: the analysis period rounded to whole years, halves to even.
    int wholeYears() const;
};

} // namespace cvn::fin
