#pragma once
// The import of a design into the finance analysis: the loads, hours,
// efficiencies, pump and additional power, analysis period, project block
// and subsurface quantity that a design window offers, carried over into the
// geothermal and hybrid systems and the alternates' hours. The values arrive
// as plain numbers (what the design window offered), so the import runs and
// is tested without a window.

#include "finance/core/FinanceModel.h"

#include <QString>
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
};

// Carries the design's values into the model and selects the pipe-length
// basis and the Import option. When the values cannot be carried over (no
// loads window linked, results not current, a zone-manager link without any load, hours beyond a
// 16-bit whole number) the model is left exactly as it was.
FinanceImportResult importFromDesign(FinanceModel& m, const FinanceImportSource& source);

// The member of a system's details that a field of the FinanceImport reader
// (heatpumps/core/PumpFields.h) names: the units' efficiency of its mode.
double& financeImportFigure(SystemDetails& system, const PumpFigureField& field);

// The capacity-weighted mean of the geothermal and hybrid hours of a mode,
// rounded half to even; 0 when both capacities are 0.
int16_t weightedEqvHours(double geoCapacity, double geoHours, double hybridCapacity, double hybridHours);

} // namespace cvn::fin
