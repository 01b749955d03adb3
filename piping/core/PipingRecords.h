#pragma once
// The records of the piping network: a piping unit (one node of the piping
// tree: pipe pair, reverse-return pipe pair or circuit) with its two pipes,
// its three fitting lists and the flow state of every pipe and fitting per
// flow mode. Plain value holders in US units (ft, in, US gal, gpm, ft/s,
// ft of head); indexed members are checked arrays whose access outside their
// bounds raises error 9 and stores nothing. Object members are shared
// references: a record put into a unit is the caller's object, not a copy;
// deep copies are made explicitly (PipingCopy.h).

#include "common/core/VbArray.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace cvn::piping {

// Flow mode index of the per-mode arrays.
enum PipingFlowMode : int16_t {
    PeakLoadFlowMode = 0,  // "Peak Load Flow Rate"
    EquipmentFlowMode = 1, // "Installed Capacity Flow Rate"
    PurgeFlowMode = 2,     // "Purging Flow Rate"
};
// The per-mode arrays of a unit have four slots, 0 to 3; slot 3 belongs to no
// flow mode but is created, copied and stored like the others.
constexpr int kModeSlots = 4;
constexpr int kLastModeSlot = kModeSlots - 1;
// Number of flow modes every unit is made with.
constexpr int kFlowModeCount = 3;

// Kinds of a unit (PipingUnit::unitType).
enum PipingUnitType : int16_t {
    PipePairUnit = 0,
    CircuitUnit = 1,
    ReverseReturnPipePairUnit = 2,
};

// Fitting categories (index of PipingUnit::fittingList).
enum FittingCategory : int16_t {
    SupplyFittings = 0, // on pipe 0
    ReturnFittings = 1, // on pipe 1
    EndFittings = 2,    // at the far end of a circuit (sized like pipe 0)
};
constexpr int kFittingListCount = 3;

// Fitting type ids below the catalogue's fittings (catalogue name index = id + 3).
constexpr int16_t kBalancingValveFitting = -3;
constexpr int16_t kNoneFitting = -2;
constexpr int16_t kOtherFitting = -1;

// Checked arrays held in place up to the size every unit gives them (any
// other bounds still work): thousands of units each hold some twenty.
using ModeValues = VbArray<double, kModeSlots>; // slots 0..3

inline ModeValues modeValues() {
    return ModeValues(0, kLastModeSlot);
}

// Flow state of one pipe or fitting in one flow mode.
struct FlowInfo {
    double flowRate = 0;       // gpm
    double velocity = 0;       // ft/s
    double reynoldsNumber = 0; // dimensionless
    double pressureDrop = 0;   // ft of head
    // K such that the pressure drop at Q gpm is K * (0.0022280092272 * Q)^2 * 0.016018463451 ft of head.
    double resistanceCoefficient = 0;

    bool operator==(const FlowInfo&) const = default;
};

using FlowInfoPtr = std::shared_ptr<FlowInfo>;
using FlowInfoArray = VbArray<FlowInfoPtr, kModeSlots>; // per flow mode

// One pipe of a unit.
class Pipe {
public:
    int16_t ID = 0;                        // copied to and from the pipe and fitting manager only
    QString name;                          // shown and edited in the pipe and fitting manager
    double Length = 0;                     // ft
    double extraEqvLength = 0;             // ft; counts in the equivalent length only
    int16_t pipeSize = 0;                  // nominal size index 0..23
    int16_t pipeType = 0;                  // pipe type index 0..38
    VbArray<double, 2> pipeDiameter{0, 1}; // in: 0 outer, 1 inner
    double pipeFluidVolume = 0;            // US gal, as last set from CalculateVolume
    FlowInfoArray pipeFlowInfo;            // per flow mode; empty until dimensioned

    // Slots 0..n, all empty; the flow states held before are released.
    void ReDimPipeFlowInfo(int n);
    // Fluid volume (US gal) from the inner diameter and Length; 0 when the
    // inner diameter is not above 0. Stores nothing.
    double CalculateVolume() const;
};

using PipePtr = std::shared_ptr<Pipe>;

// One fitting on a pipe.
class PipeFitting {
public:
    QString name;                  // free text; empty for the "None" fitting of a new unit
    int16_t fittingTypeID = 0;     // -3 balancing valve, -2 none, -1 other, 0.. catalogue fitting
    double eqvLength = 0;          // ft
    double volume = 0;             // US gal
    int16_t pipeSize = 0;          // size index of the pipe it sits on
    int16_t pipeType = 0;          // type index of the pipe it sits on
    FlowInfoArray fittingFlowInfo; // per flow mode; empty until dimensioned

    // Slots 0..n, all empty; the flow states held before are released.
    void ReDimFittingFlowInfo(int n);
};

using PipeFittingPtr = std::shared_ptr<PipeFitting>;

// The fittings of one fitting category of a unit.
class PipeFittingList {
public:
    int16_t fittingCount = 0;        // slots 0..fittingCount-1 are filled
    VbArray<PipeFittingPtr> fitting; // in list order; empty until dimensioned

    // Slots 0..n, all empty; fittingCount is left to the caller.
    void ReDimFitting(int n);
    // Slots 0..n keeping the fittings of the slots that stay; new slots empty;
    // fittingCount is left to the caller.
    void ReDimPreserveFitting(int n);
};

using PipeFittingListPtr = std::shared_ptr<PipeFittingList>;

// The record behind one node of the piping tree.
class PipingUnit {
public:
    int16_t configuration = 0; // 1 for every unit the piping window makes
    int16_t unitType = 0;      // PipingUnitType
    // Refinement of the kind for generated units (slots 0 and 1 used; slot 2 stays 0):
    // pipe pairs: slot 0 0 plain, 1 GHX module, 2 manifold, 3 pre-manifold;
    //             slot 1 0 plain, 1 header section, 2 runout;
    // circuits:   slot 0 1 single circuit, 2 sub-circuit;
    //             slot 1 1 U-bend path, 2 straight path, 3 coaxial.
    VbArray<int16_t, 3> unitTypeSpecifier{0, 2};
    QString name;
    QString displayName;              // caption last composed for the node
    QString groupName;                // GHX module, manifold or pre-manifold the unit belongs to
    QString key;                      // node key (PipingNodeKey scheme)
    int16_t fittingCategoryCount = 0; // lists 0..count-1 count in every sum (2 or 3)
    VbArray<PipeFittingListPtr, kFittingListCount> fittingList; // per category; empty until dimensioned
    VbArray<PipePtr, 3> pipeSection; // 0 supply (coaxial inner), 1 return (coaxial outer); slots 0..2
    int16_t pipeCount = 0;
    int16_t flowCount = 0;
    ModeValues localEquivalentResistanceCoefficient = modeValues();
    ModeValues childEquivalentResistanceCoefficient = modeValues();
    ModeValues totalEquivalentResistanceCoefficient = modeValues();
    ModeValues localEquivalentFlowRate = modeValues(); // gpm
    ModeValues childEquivalentFlowRate = modeValues(); // gpm
    ModeValues localPressureDrop = modeValues();       // ft of head
    ModeValues additionalPressureDrop = modeValues();  // ft of head; only created, copied and stored
    ModeValues childPressureDrop = modeValues();       // ft of head
    ModeValues childPressureDropMax = modeValues();    // ft of head
    ModeValues branchTotalPressureDrop = modeValues(); // ft of head; the duty of a linked pump
    double localFluidVolume = 0;                       // US gal
    double childFluidVolume = 0;                       // US gal
    double branchTotalFluidVolume = 0;                 // US gal
    bool circulationPumpExists = false;
    double branchTotalPipeLength = 0;     // ft
    double branchTotalPipeOnlyLength = 0; // ft
    double localPipeLength = 0;           // ft, with extra and fitting equivalent lengths
    double localPipeOnlyLength = 0;       // ft, both pipes' lengths
    double childPipeLength = 0;           // ft
    double childPipeOnlyLength = 0;       // ft
    bool isPreManifoldRunout = false;
    bool isManifoldRunout = false;
    bool isModuleRunout = false;
    bool includesBalancingValve = false;
    QString circulationPumpName; // empty when no pump is linked
    int16_t ID = 0;              // set by nothing

    // Slots 0..n, all empty; the pipes or lists held before are released.
    void ReDimPipeSection(int n);
    void ReDimFittingList(int n);

    void calculateLocalFluidVolume();
    void calculateBranchTotalFluidVolume();
    void calculateLocalPipeLength();
    void calculateLocalPipeOnlyLength();
    void calculateBranchTotalPipeLength();
    void calculateBranchTotalPipeOnlyLength();
};

using PipingUnitPtr = std::shared_ptr<PipingUnit>;

} // namespace cvn::piping
