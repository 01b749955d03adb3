#pragma once
// The import of a design into the finance analysis: the loads, hours,
// efficiencies, pump and additional power, analysis period, project block
// and subsurface quantity that a design window offers, carried over into the
// geothermal and hybrid systems and the alternates' hours. The values arrive
// as plain numbers (what the design window offered), so the import runs and
// is tested without a window.

#include "finance/core/FinanceModel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace cvn {
struct PumpFigureField;
}

namespace cvn::fin {

// What a design window offers to the import; internal US units.
struct FinanceImportSource {
    QString formName;    // "frmBHDesign", "frmHZDesign" or "frmSWDesign"
    QString fileName;    // design file name without folder; empty for a design never saved
    QString caption;     // the window's caption
    bool linked = false; // a loads window is linked to the design
    QString linkType;    // "frmAvgBlock", "frmZoneManage" or ""
    bool metric = false; // the design window shows metric units
    double numberOfYears = 0;
    struct Zone {
        std::array<double, 2> hours{};                // equivalent full-load hours per mode
        std::array<std::array<double, 2>, 4> gains{}; // block 0..3, mode; kBtu/h
    };
    std::vector<Zone> zones; // the design's copy of the loads zones
    std::array<double, 2> seasonalCOP{};
    // The heat pump units per mode as the design's run evaluated them.
    struct Units {
        QString name;        // "NV-024" × 2, as the design names them
        double capacity = 0; // kBtu/h, the results' Total Unit Capacity
        bool summed = false; // the run summed its steps: energy and heat are its sums
        double energy = 0;   // kWh per year
        double heat = 0;     // kBtu per year
    };
    std::array<Units, 2> units{};
    std::array<double, 7> extraKW{};
    double pumpMotorEfficiency = 0;           // %
    std::array<double, 2> supplementalLoad{}; // kBtu per year of the supplemental share
    std::array<double, 2> supplementalHours{};
    FinanceProjectInformation project; // comments are not imported
    double pipeLength = 0;             // ft
    double area = 0;                   // ft2, horizontal designs
    // The state of the design's results: only current ones are imported.
    ResultsState resultsState = ResultsState::None;
};

struct FinanceImportResult {
    bool ok = false;
    QString message;                 // why nothing was imported
    QString baseName;                // the design's file name up to its first '.', or its caption
    QString suggestedFileName;       // baseName + ".fin"
    bool areaBasisAvailable = false; // only a horizontal design offers an area
    // What the imported analysis leaves out, said once after the import: the
    // load of a mode that the design's units do not carry.
    QStringList notes;
};

// Carries the design's values into the model and selects the pipe-length
// basis and the Import option. When the values cannot be carried over (no
// loads window linked, results not current, a zone-manager link without any load, hours beyond a
// 16-bit whole number) the model is left exactly as it was.
//
// The geothermal system is the design's units as its run evaluated them:
// their capacity, the heat they move in a year over it as their full-load
// hours, and the run's efficiency, so that the analysis's energy is the one
// the run summed (within the rounding of the hours to whole ones). A design
// method that sums no steps (the Design Day) gives the units the building's
// full-load hours at their capacity, never more than the load. The load the
// units do not carry is said in the notes, never priced at their
// efficiency; the alternates carry the whole building load at the
// building's hours.
FinanceImportResult importFromDesign(FinanceModel& m, const FinanceImportSource& source);

// The member of a system's details that a field of the FinanceImport reader
// (heatpumps/core/PumpFields.h) names: the units' capacity or efficiency of
// its mode.
double& financeImportFigure(SystemDetails& system, const PumpFigureField& field);

// The capacity-weighted mean of the geothermal and hybrid hours of a mode,
// rounded half to even; 0 when both capacities are 0.
int16_t weightedEqvHours(double geoCapacity, double geoHours, double hybridCapacity, double hybridHours);

} // namespace cvn::fin
