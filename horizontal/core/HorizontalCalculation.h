#pragma once
// The Calculate of the horizontal design: the loads steps, the trench ground
// resistances, the length iteration against the neighbouring-trench penalty
// (or, with a fixed field, the inlet temperature iteration), the slinky and
// energy-slab corrections and the lengths handed to other windows. Runs on a
// HorizontalDesign without a window; what it needs of the window and its
// loads window goes through CalculateHooks.
#include "horizontal/core/HorizontalDesign.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace cvn {
class LoadsModel; // loads/core/LoadsModel.h
}

namespace cvn::hz {

using TextSource = std::function<QString(int)>;
// GetResourceText of the loaded language library.
TextSource resourceTexts();

// One message of a run: a resource text (id), or a literal text where no
// resource holds one, with args in its places %1, %2...; suffix is appended
// (the pass count of a failed iteration). unitNotice: what lay outside the
// heat pumps' ratings, which the window tells once for its cause.
struct CalcMessage {
    int id = 0;
    QString literal;
    QString suffix;
    QStringList args = {};
    bool unitNotice = false;
    bool runNotice = false; // of the design itself (its fluid freezing), told once a cause
    QString text(const TextSource& texts) const;
    bool operator==(const CalcMessage&) const = default;
};

// Message ids of the Calculate.
enum : int {
    MsgNoLoads = 2814,            // "Not linked or no load information entered." (hybrid Update)
    MsgResidentialLimit = 584,    // "Design loads exceed residential load limit."
    MsgResidentialApproach = 585, // "The design loads are approaching those of a commercial system ..."
    MsgNotConverged = 9049,       // "Calculation Failed: Results do not converge. ..."
    MsgFixedLengthFailed = 9050,  // "Fixed Length calculation failed. ..."
    MsgIterations = 9068,         // "Iterations"
    MsgRunFailed = 18170,         // the run stopped on an error: check the soil, time and loads inputs
    MsgNoCoolingLength = 16200,   // no cooling length: the inlet leaves no difference to the ground
    MsgNoHeatingLength = 16201,   // no heating length
    MsgNoPumpData = 9021,         // "No pump data found.  No pump used."
    // Inputs that leave no sound result.
    MsgSlabNoPipeLine = 16180,      // "The energy slab needs at least one pipe line."
    MsgSlabNoPipeSpacing = 16181,   // "The energy slab's pipe spacing must be greater than zero."
    MsgNoPipePerTrench = 16182,     // "Each trench needs at least one pipe."
    MsgNoTrenchInField = 16183,     // "The field area holds no trench at this trench separation."
    MsgNoTrench = 16184,            // "The design needs at least one trench."
    MsgNoSlinkyPitch = 16185,       // "The slinky loop pitch must be greater than zero."
    MsgNoFieldLength = 16186,       // "The field length must be greater than zero."
    MsgFieldCannotCarry = 18943,    // a fixed field's inlet temperatures leave what a heat pump takes
    MsgFixedFieldUnsettled = 19321, // a fixed field's passes swing apart: the inputs to change named
};

struct CalculateHooks {
    bool residentialView = false; // the main window's Residential view (mnuResidential checked)
    bool metric = false;          // the window's unit switch: the units of the input messages
    // The window is linked to an open loads window.
    std::function<bool()> linkedLoadsOpen;
    // The model of the linked, open loads window (none when it is closed).
    std::function<LoadsModel*()> linkedLoadsModel;
    // TransferLoadsVariablesIn: copy the loads window's zones, inlet
    // temperatures and flow into the design.
    std::function<void()> transferLoadsVariablesIn;
    // Fixed-length passes: the loads window takes the new inlet temperatures,
    // re-evaluates its heat pumps, and the zones are pulled back.
    std::function<void(double cooling, double heating)> pushInletTemperatures;
    std::function<void(int lights, int mode)> animateLinkLights; // lights 0 this window, 1 the loads window
    std::function<void()> showLinkedPumpRangeError;
};

enum class CalculateResult {
    Sized,        // results written and current
    NoLoads,      // no zones or no positive peak load
    InvalidInput, // an input leaves nothing sound to compute; no result
    NotConverged, // the iteration failed; no result
};

struct CalculateOutcome {
    CalculateResult result = CalculateResult::Sized;
    std::vector<CalcMessage> messages; // in the order the window shows them
    int passes = 0;                    // passes of the length iteration
    bool ok() const { return result == CalculateResult::Sized; }
};

// Inputs the Calculate cannot work with (zero conductivity or diffusivity, no
// prediction time, no pipes or trenches, a fixed field that holds no trench);
// empty when the design can be calculated.
std::vector<CalcMessage> ValidateDesign(const HorizontalDesign& d);

// The whole Calculate. On success the design's results record takes the run's
// results (state current); otherwise the design, its record and its state stay
// exactly as they were.
CalculateOutcome Calculate(HorizontalDesign& d, const CalculateHooks& hooks = {});

// What a run is told when a fluid temperature it shows (the fluid entering
// and leaving the heat pumps, each side with a load) lies below the freezing
// point of the design's fluid: the lowest, the fluid and what raises it.
std::optional<QString> freezingFluidNotice(const HorizontalDesign& d, bool metric);
// What the design, as opened from its file, is told of its fluid
// (openedFluidNotice of FluidFreezing.h): its results, when shown, taken
// from the record it opened with.
std::optional<QString> openedFluidText(const HorizontalDesign& d, bool resultsShown, bool metric);

// The steps, for the window's handlers and for tests.
void findPeakLoads(HorizontalDesign& d);
void calculatePartLoadRatios(HorizontalDesign& d);
void calculatePartLoadFactors(HorizontalDesign& d);
void calculateSystemCOP(HorizontalDesign& d);
void calculateLoadTonHours(HorizontalDesign& d);
void sizeHybridSystem(HorizontalDesign& d);
CalcStatus calculateFluidTemperatures(HorizontalDesign& d);
void calculateDepthGroundTemperatures(HorizontalDesign& d);
// One row of n trenches: counts of the trenches with 0..4 neighbours.
NeighbourCounts countNeighbours(int n);
// The long-term penalty of the neighbouring trenches (halved), per mode.
void updateTemperaturePenalty(HorizontalDesign& d, double separation, int count, double diffusivity,
                              double conductivity);
// Required length per mode by the three-pulse equation; false (both lengths
// 1) when the equation has no value (the temperatures leave no difference).
bool calculateDesignLengths(HorizontalDesign& d);
// Pipe resistance of the page from its pipe data.
double UpdatePipeResistance(HorizontalDesign& d);

// The results-page load balance and peak-only box: store and recalculate
// with the supplemental unit's share taken off the ground loop.
CalculateOutcome SetLoadBalance(HorizontalDesign& d, int mode, double percent,
                                const CalculateHooks& hooks = {});
CalculateOutcome SetPeakOnly(HorizontalDesign& d, int mode, bool peakOnly, const CalculateHooks& hooks = {});
// The cooling tower up-downs: condenser capacity (kBtu/h), cooling range (F)
// and tower flow (gpm); the other tower values follow. A flow that would take
// the capacity below its minimum is refused (returns false).
void SetCondenserCapacity(HorizontalDesign& d, double capacity);
void SetCoolingRange(HorizontalDesign& d, double range);
bool SetCoolingTowerFlow(HorizontalDesign& d, double flow);

} // namespace cvn::hz
