#pragma once
// What the piping report reads of the piping window (frmPiping): its print
// option, its unit switch and the texts its summary, fluid panel and
// selectors show at the moment of printing. The report prints what the
// window shows; it converts and calculates nothing.

#include <QString>

namespace cvn {

// The piping window's controls the report reads, by their names on the
// window. An array control is read with its element index; a single control
// with index 0.
enum class PipingControl {
    lblResultsTotalPipeLength,    // 1 total pipe length, 3 total circuit pipe length
    lblNumberofGHXModules,        // 1 modules | manifolds | pre-manifolds
    lblResultsNumberofCircuits,   // 1
    lblIncludedBalancingValves,   // 0 Yes / No
    lblResultsSystemFluidType,    // 1 fluid name
    lblResultsSystemFluidVolume,  // 1
    FLFreezingPointLabel,         // 2 antifreeze percentage of the fluid panel
    FLFreezePointCombo,           // freeze point protection temperature
    PIDesignTemperatureCombo,     // minimum design temperature
    lblOperations,                // the operational performance heading
    lblResultsSystemFlowRate,     // 1
    lblResultsSystemPressureDrop, // 1 system, 3 largest GHX module
    lblResultsReynoldsRange,      // 1 lowest, 2 highest
    lblTotalCircPumpPower,        // 1
    lblDesignScore,               // 0 caption, 1 score
    lblResultsPurgeFlowRate,      // 1
    lblResultsPurgePressureDrop,  // 1
    lblRequiredPurgePumpPower,    // 1
};

class PipingReportSource {
public:
    virtual ~PipingReportSource() = default;

    // "frmPiping".
    virtual QString name() const = 0;
    // 1: print the piping report; written by the Print command.
    virtual int PIPrintOption() const = 0;
    virtual void setPIPrintOption(int option) = 0;
    // 1 when the window shows metric units.
    virtual int MetricCheck() const = 0;
    // The text a control shows: a label's caption, a combo box's text.
    // Raises error 438 for a control the window does not have.
    virtual QString controlText(PipingControl control, int index = 0) const = 0;
};

} // namespace cvn
