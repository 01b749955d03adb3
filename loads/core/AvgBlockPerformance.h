#pragma once
// The representative heat pump of the Average Block Loads window at its
// design conditions: a catalogue model and a number of units evaluated for
// the block zone's peak block loads, the governing mode, and the power the
// units draw at a simulated entering water temperature.
//
// Units: loads and capacities kBtu/h, power kW, temperatures °F, source flows
// gpm, loop flow gpm per ton (12 kBtu/h); COP = capacity / (power x 3.412).
// Mode 0 cooling, 1 heating.

#include "heatpumps/core/PumpDuty.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "heatpumps/core/PumpRecords.h"

#include <QString>
#include <vector>

namespace cvn {

class Zone;
struct LoadsWindowData;
struct PumpEvaluationFlags;

// Capacity and power of all units of one mode (evaluatePumpUnits): capacity
// kBtu/h and power kW of all units, the source flow of one unit and the first
// rated source flow (gpm), what lay outside the pump's ratings.
using AvgBlockUnitResult = PumpUnitsAtLoad;

// One mode of a catalogue model: capacity and power of one unit at the first
// rated source flow from its coefficients (source temperature t, load-side
// temperature e), then for the unit's source flow: the design flow per ton
// for its share of the load when the units carry the load within a factor of
// 1.2, its own capacity's design flow when they do not. Temperatures and
// flows outside the pump's ratings take the nearest rated point.
AvgBlockUnitResult avgBlockUnitPerformance(const pump& model, int mode, double t, double e, double load,
                                           int units, double flowPerTon, bool metric = false);
AvgBlockUnitResult avgBlockUnitPerformance(const RatedPump& model, int mode, double t, double e, double load,
                                           int units, double flowPerTon, bool metric = false);

// The design conditions and the caller's flags of an evaluation.
struct AvgBlockConditions {
    double inletTemp[2] = {90, 40};           // loop entering water, °F
    double flowRate = 3.0;                    // gpm per ton
    double inletLoadAirTemp[2] = {67, 70};    // °F
    double inletLoadWaterTemp[2] = {55, 100}; // °F
    double temporaryInletTemp[2] = {67, 70};  // °F
    double temporaryInletFlow[2] = {0, 0};
    bool selectingPump = false;
    bool updating = false;
    bool returningFromDetails = false;
    bool samePumpUpdated = false;
    bool metric = false; // how the notices show their values
};

// The largest design-day block load of a mode, kBtu/h, never below 0.
double avgBlockPeakLoad(const Zone& zone, int mode);

// Records the model and number of units in the zone's heat pump (a catalogue
// pump from then on) and its performance for the zone's peak block loads:
// capacity, power, COP, source flow and part-load factor of both modes, by
// the Zone Manager's evaluation (SetPumpValues), so that the same units show
// the same numbers in both loads windows. The capacity and power are the
// units' own; a peak above their capacity gives a part-load factor of 1 and
// a notice naming the units and the shortfall. The pump's nominal flow is
// checked (error 6 beyond 16 bits) before anything is stored. Returns the
// notices (what lay outside the pump's ratings, units short of a peak), each
// once.
std::vector<QString> avgBlockSetPumpValues(const pump& model, int units, Zone& zone,
                                           const AvgBlockConditions& c);
// The same evaluation at the window's own values (its design conditions and
// load-side temperature in use, d) and the caller's flags (f), as the window
// holds them; metric: how the notices show their values. The conditions
// above are handed to it.
std::vector<QString> avgBlockSetPumpValues(const pump& model, int units, Zone& zone, const LoadsWindowData& d,
                                           const PumpEvaluationFlags& f, bool metric);

// The full copy of a catalogue pump that the design windows simulate with:
// a new default pump of the model's type with the model's name, rating
// points, coefficients and correction points (nominal flow 0 and flow
// factors 1, so the copy has no flow correction).
pump activePumpCopy(const pump& model);

// The zone's units at one step of a run: each mode's one evaluation of the
// copy at source entering temperature t for the mode's load (kBtu/h of all
// units), at the zone's load-side temperature (a zone load-side flow of 0
// becomes the copy's nominal flow) and the window's loop flow flowPerTon.
// What the units carry of the load, the power they draw for it and their
// capacity there are read from it, never a load over an efficiency.
// Conditions outside the copy's ratings take the nearest rated point, and
// are noted in notes (when given).
PumpSteps avgBlockUnitsAtStep(const RatedPump& copy, Zone& zone, double t, double coolingLoad,
                              double heatingLoad, double flowPerTon, PumpBeyondNotes* notes = nullptr);

// The same step as the loads window shows it: capacity and power of the
// units (the power they draw for the loads, at most their full power), their
// COP, source flow and the zone's part-load factors.
void avgBlockGetWatts(const pump& copy, MiniPump& result, Zone& zone, double t, double coolingLoad,
                      double heatingLoad, double flowPerTon, PumpBeyondNotes* notes = nullptr);
// The same of a copy held with its envelope, which a run evaluates at every step.
void avgBlockGetWatts(const RatedPump& copy, MiniPump& result, Zone& zone, double t, double coolingLoad,
                      double heatingLoad, double flowPerTon, PumpBeyondNotes* notes = nullptr);

} // namespace cvn
