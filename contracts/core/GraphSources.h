#pragma once
// What the chart, comparison and summary windows read from the windows whose
// results they show. Each source window implements the interface of its
// role; the chart windows read through it when they build a chart or fill a
// table, and never write to it.

#include <QString>
#include <cstdint>

namespace cvn {

// The time-step series of a design window's last simulation (borehole and
// horizontal windows): steps 0 to numberOfTimeSteps, in the unit system in
// which the window simulated.
class ResultsGraphSource {
public:
    virtual ~ResultsGraphSource() = default;
    virtual int graphType() const = 0; // 0 hourly, any other value monthly
    virtual int32_t numberOfTimeSteps() const = 0;
    virtual double EWTIn(int32_t step) const = 0;
    virtual double TBoreIn(int32_t step) const = 0;
    virtual double TfIn(int32_t step) const = 0;
    virtual double ExWTIn(int32_t step) const = 0;
    virtual double MinEWTIn(int32_t step) const = 0;
    virtual double MaxEWTIn(int32_t step) const = 0;
    virtual double PowerIn(int32_t step) const = 0;
    virtual double Qin(int32_t step) const = 0;
};

// A design window's loads split for a hybrid system: series 0 the building's
// load, 1 the ground loop's share, 2 the supplemental share; mode 0 cooling,
// 1 heating. Peaks in Btu/h, totals in kBtu per year.
class HybridLoadsSource {
public:
    virtual ~HybridLoadsSource() = default;
    virtual double peakSum(int series, int mode) const = 0;
    virtual double totalSum(int series, int mode) const = 0;
};

// The borehole window's results of each design method, [mode][method]:
// mode 0 cooling, 1 heating; method 0 Design Day, 1 Monthly, 2 Hourly.
struct SavedResultsTable {
    double savedTotalLength[2][3] = {};   // as the results page showed it (m or ft)
    double savedBoreLength[2][3] = {};    // ft
    double savedTotalCapacity[2][3] = {}; // kBtu/h
    double savedPeakLoad[2][3] = {};      // kBtu/h
    double savedPumpCOP[2][3] = {};
    double savedSystemCOP[2][3] = {};
    double savedInletTemp[2][3] = {};      // F
    double savedOutletTemp[2][3] = {};     // F
    double savedFlowRate[2][3] = {};       // gpm
    double savedSoilTempChange[2][3] = {}; // F difference
    double savedPeakDemand[2][3] = {};     // kW
    double savedEnergyUsed[2][3] = {};     // kWh
    int savedNumOfBoreholes[3] = {};
};

class ComparisonSource {
public:
    virtual ~ComparisonSource() = default;
    virtual SavedResultsTable savedDesignResults() const = 0;
};

// The Average Block Loads window's graph data. Months 0 to 11 (January to
// December), mode 0 cooling, 1 heating.
class LoadsGraphSource {
public:
    virtual ~LoadsGraphSource() = default;
    // The block zone's monthly totals (kBtu) and peaks (Btu/h), as the graph
    // command copied them just before it opened the loads graph.
    virtual double TotalLoadsGraph(int month, int mode) const = 0;
    virtual double PeakLoadsGraph(int month, int mode) const = 0;
    // After the hybrid split: series 0 the load before the split, 1 the ground
    // share, 2 the supplemental share; totals in kBtu, peaks in kBtu/h.
    virtual double outputTotalArray(int series, int month, int mode) const = 0;
    virtual double outputPeakArray(int series, int month, int mode) const = 0;
    // The window's top edge and height, twips (the graphs place themselves below it).
    virtual int topTwips() const = 0;
    virtual int heightTwips() const = 0;
};

// The finance window's graph data after its last calculation. System 0 the
// geothermal system, 1 the selected conventional alternate.
class FinanceGraphSource {
public:
    virtual ~FinanceGraphSource() = default;
    virtual double graphDataAnnual(int system, int item) const = 0;    // items 0..5
    virtual double graphDataLifecycle(int system, int item) const = 0; // items 0..12
    virtual double graphDataAnalysis(int item) const = 0;              // items 0..7
    virtual QString graphAltSystem() const = 0; // "1".."5", empty before the first calculation
    virtual double graphGeoAnnualMax() const = 0;
    virtual double graphAltAnnualMax() const = 0;
    virtual double graphGeoLifecycleVarMax() const = 0;
    virtual double graphAltLifecycleVarMax() const = 0;
    virtual double graphGeoLifecycleFixMax() const = 0;
    virtual double graphAltLifecycleFixMax() const = 0;
    virtual double graphAnalysisMax() const = 0;
    virtual int topTwips() const = 0;
    virtual int heightTwips() const = 0;
};

// The main window's design slots, as the chart windows look their home window
// up: kind 0 borehole, 1 horizontal; slots 1 to 50.
class DesignDirectory {
public:
    virtual ~DesignDirectory() = default;
    virtual bool designExists(int kind, int slot) const = 0;     // bHExists / hZExists
    virtual QString designCaption(int kind, int slot) const = 0; // Get_Design_Module_Caption
    // The window's sources (none when the slot is free or the kind lacks the role).
    virtual const ResultsGraphSource* resultsSource(int kind, int slot) const = 0;
    virtual const HybridLoadsSource* hybridSource(int kind, int slot) const = 0;
    virtual const ComparisonSource* comparisonSource(int slot) const = 0; // borehole windows only
};

constexpr int kDesignSlots = 50;

} // namespace cvn
