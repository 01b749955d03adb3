#pragma once
// One piping design: the network (units, tree, pumps, circuit monitor) and
// the window's inputs that the piping file and the settings file keep: the
// system flows, the fluid, the automation presets, the analytic inputs and
// the pipe size options; and the results of its last completed calculation
// with their state. All values in US units (ft, ft/s, gpm, ft of head,
// F, lb/ft3, Btu/(lb F), lbf s/ft2, kBtu/h); the metric display never
// reaches them.

#include "common/core/VbArray.h"
#include "engineering/core/FluidsList.h"
#include "piping/core/PipingNetwork.h"
#include "piping/core/PipingResultsRecord.h"

#include <QString>
#include <cstdint>

namespace cvn::piping {

// Module type index of the per-module presets.
enum ModuleType : int16_t {
    GHXModuleType = 0,
    SubheaderModuleType = 1,    // manifold
    PreSubheaderModuleType = 2, // pre-manifold
};

// Return type codes of the presets and the module builder.
constexpr int16_t kReverseReturn = 0;
constexpr int16_t kDirectReturn = 1;

// The fluid of the piping window.
struct PipingFluid {
    VbArray<double> purgingTargetVelocity{0, 1}; // ft/s: 0 minimum, 1 maximum
    int16_t fluidType = 0;                       // 0 water .. 6 calcium chloride
    double freezingTemp = 32;                    // F
    double percentAntifreeze = 100;              // percent
    double fluidDensity = water::Density;        // lb/ft3
    double specificHeat = water::SpecificHeat;   // Btu/(lb F)
    double viscosity = water::Viscosity;         // lbf s/ft2
    double antifreezeSpecificGravity = 1;
    bool byWeightOn = true;
    bool autoFluidEntryOn = true; // state of the Automatic Entry Mode check box
    double designTemp = 32;       // F

    PipingFluid() {
        purgingTargetVelocity[0] = 2;
        purgingTargetVelocity[1] = 100;
    }
};

// Starting values of the GHX module builder, per module type (0..2) where indexed.
struct AutomationPresets {
    VbArray<int16_t> sectionOutletNumber{0, 2};
    VbArray<double> sectionOutletSeparation{0, 2};      // ft
    VbArray<double> sectionOutletExtraSeparation{0, 2}; // ft
    double oneWayCircuitLength = 300;                   // ft
    double oneWayCircuitExtraLength = 0;                // ft
    int16_t circuitPipeSize = 4;                        // 1 in.
    int16_t circuitPipeType = 1;                        // SDR11
    VbArray<int16_t> sectionOutletPipeSize{0, 2};
    VbArray<int16_t> sectionOutletPipeType{0, 2};
    VbArray<double> leadPipeDistance{0, 2};      // ft
    VbArray<double> leadPipeExtraDistance{0, 2}; // ft
    VbArray<int16_t> leadPipeSize{0, 2};
    VbArray<int16_t> leadPipeType{0, 2};
    VbArray<int16_t> returnType{0, 2}; // kReverseReturn or kDirectReturn
    int16_t circuitsPerParallelLoop = 1;
    int16_t circuitsPerOneWayLength = 1;

    AutomationPresets();
};

// Limits of the summary, balancing-valve iteration parameters, peak load and purge pump.
struct AnalyticInputs {
    double minReynoldsNumber = 2500;
    int16_t maxReynoldsNumber = 4000;
    double maxGHXPressureDrop = 35;       // ft of head
    double maxPressureDropImbalance = 10; // percent; kept by no file
    double maxPurgeFlowRate = 165;        // gpm
    double maxPurgePressureDrop = 100;    // ft of head
    int16_t balancingValveThreshold = 10;
    int16_t balancingValveFittingRate = 1000;
    int16_t balancingValveIterationLimit = 20;
    double peakLoad = 0;                  // kBtu/h
    double purgePumpMotorEfficiency = 60; // percent
};

// Number of nominal pipe sizes of the catalogue (size index 0..23).
constexpr int kCatalogueSizeCount = 24;

// Which sizes the header auto-size may use and the type each size gets.
// The arrays cover every catalogue size index (0..23); the list and the
// auto-size use 0..pipeSizeCount-1 only, and the files keep that many.
struct PipeSizeOptions {
    int16_t pipeSizeCount = 22; // 3/8 in. .. 20 in.
    VbArray<bool> pipeSizeAvailable{0, kCatalogueSizeCount - 1};
    VbArray<int16_t> pipeTypeBySize{0, kCatalogueSizeCount - 1};
    int16_t pipeTypeAssignmentSize = 0;

    PipeSizeOptions();
};

// Check marks of the piping display options kept by the settings file.
struct PipingDisplayMarks {
    bool displaySupply = false;
    bool displayReturn = false;
    bool displayPipePair = false;
    bool displayCircuit = false;
};

struct PipingDesign {
    PipingNetwork network;
    VbArray<double> flowRate{0, kLastModeSlot}; // gpm per flow mode (slot 3 unused)
    PipingFluid fluid;
    AutomationPresets presets;
    AnalyticInputs analytic;
    PipeSizeOptions sizeOptions;
    int16_t currentUnitIndex = 0;
    int16_t currentFlowMode = PeakLoadFlowMode;
    bool balancingValvesIncluded = false;
    QString importedSystemCaption; // caption of the builder a system was imported from
    // Pipe size and type of every unit added by a tree command.
    int16_t defaultPipeSize = 4;
    int16_t defaultPipeType = 1;
    // The results of the last completed calculation, with the digest of the
    // inputs it read. Only the end of a completed run takes new ones
    // (PipingCalculation::Run); their state follows from the inputs held
    // (pipingInputsDigest); the data file keeps them. The summary, the pump
    // page and the report read them from here.
    PipingResultsRecord results;

    // Copied and destroyed in PipingDesign.cpp: every source that copies one would
    // otherwise compile the copy of each of its members again.
    PipingDesign();
    PipingDesign(const PipingDesign&);
    PipingDesign(PipingDesign&&) = default;
    PipingDesign& operator=(const PipingDesign&);
    PipingDesign& operator=(PipingDesign&&) = default;
    ~PipingDesign();
};

// A deep copy of a design: its units, pipes, fittings, flow states and
// pumps are new objects, so that changing the copy leaves the original as
// it was (a run that does not complete puts the design back from it).
PipingDesign deepCopy(const PipingDesign& design);

} // namespace cvn::piping
