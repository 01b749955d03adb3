#pragma once
// The import of a design window's layout into the builder: the circuit
// arithmetic of an imported layout (CalculateCircuitLayout) and the import
// itself, which replaces the network by one manifold holding one module with
// every circuit, and takes over the design's flow, peak load and fluid.

#include "contracts/core/PipingLayoutSource.h"
#include "contracts/core/WindowKind.h"

#include <QString>

namespace cvn::psb {

class BuilderModel;

// What the builder reads of a design window, in US units.
struct DesignLayout {
    WindowKind kind = WindowKind::None; // BoreholeDesign, HorizontalDesign or SurfaceWaterDesign
    QString fileName;                   // without folder; empty when never saved
    QString caption;
    double totalInstallationLength = 0.0; // ft
    double systemFlowRate = 0.0;          // gpm
    double maxLoads = 0.0;                // kBtu/h
    int longestIndex = 0;                 // the mode with the longer required length
    PipingLayoutSource layout;
};

// The name the builder gives an imported design: the file name up to its
// first "." (the whole name when it has none), else the window's caption.
QString importedDesignName(const DesignLayout& source);

// The circuit arithmetic of an imported layout. False (with the trips per
// circuit set back to 1 and nothing else changed) when the installation units
// do not make whole circuits of that many sub-circuits.
bool CalculateCircuitLayout(BuilderModel& b);

enum class ImportOutcome {
    Imported,          // circuits built in module 0 of manifold 0
    NotDivisible,      // bores not divisible by the bores per circuit: manual entry, no circuits
    IncompleteCircuit, // the configuration check refused the layout; circuits from the previous figures
    NoSource,          // the window is of no design kind the builder reads: nothing changed
};

ImportOutcome importDesignLayout(BuilderModel& b, const DesignLayout& source);

// What to tell the user after an import that built no circuit (a layout of
// no installation units, or of fewer pipes than one circuit takes), naming
// the design's inputs to change; empty when the import built circuits.
QString noCircuitMessage(const BuilderModel& b, const DesignLayout& source);

} // namespace cvn::psb
