#pragma once
// The zone manager's heat pumps at its design conditions: the evaluation of
// a catalogue model for one zone (capacity, power, COP, source flow and
// part-load factor of all its units) and the automatic search for the model
// and number of units that cover a zone's peak loads.
//
// Units: temperatures °F, source flows gpm, load-side flow in the unit of the
// model's nominal flow (cfm water-to-air, gpm water-to-water), capacity
// kBtu/h, power kW. Mode 0 cooling, 1 heating.

#include "heatpumps/core/PumpRecords.h"

#include <QString>
#include <vector>

namespace cvn {

class PumpBeyondNotes;
class PumpSeriesTarget;
class Zone;
struct LoadsWindowData;
struct PumpUnitsAtLoad;

// What the caller of SetPumpValues has set up (the window's flags).
struct PumpEvaluationFlags {
    bool selectingPump = false;        // the selection panel's Select Pump
    bool updating = false;             // the update of all zones
    bool returningFromDetails = false; // the details panel's Return
    bool samePumpUpdated = false;      // the zone keeps its model: its load-side flow stays
    double temporaryInletFlow[2] = {0, 0};

    bool fromCaller() const { return selectingPump || updating || returningFromDetails; }
};

// The largest design-day block load of a mode (kBtu/h), never below 0.
double zonePeakBlockLoad(const Zone& zone, int mode);

// Evaluates n units of a catalogue model for a zone at the design conditions
// of d (inletTemp, flowRate, the load-side temperatures, temporaryInletTemp)
// and stores the result in the zone's heat pump, which becomes a catalogue
// pump. Both loads windows evaluate their pumps here. The source flow of each
// unit is the design flow per ton for its share of the peak load (for its own
// capacity when the load is 1.2 times the capacity or more); capacity and
// power follow the line through the two rated source flows. The capacity and
// power stored are always the units' own: a peak load above the capacity
// gives a part-load factor of 1 and a notice naming the units and the
// shortfall, never a capacity taken from the load. No division by zero:
// without a first rated flow, power or capacity the COP, flow and part-load
// factor concerned are 0. A nominal flow beyond a 16-bit integer raises
// error 6 before anything is stored. Temperatures and flows outside the
// model's ratings take the nearest rated point (evaluatePumpUnits); the
// notices saying so are returned, each once.
std::vector<QString> SetPumpValues(const pump& model, int numberOfUnits, Zone& zone, const LoadsWindowData& d,
                                   const PumpEvaluationFlags& flags, bool metric = false);

// The notice that n units of a pump carry less than a mode's peak load
// (kBtu/h): the pump, the units, the mode, their capacity, the shortfall and
// the peak, in kBtu/h or kW.
QString unitsShortNotice(const QString& pumpName, int units, int mode, double capacity, double peak,
                         bool metric);

// The zone's units of a catalogue model in a mode at a source entering
// temperature (°F) and loop flow (gpm per ton), at the load-side
// temperature and flow the zone's pump holds (elt, elf), for the zone's
// peak block load (evaluatePumpUnits); what lies outside the model's
// ratings goes into notes.
PumpUnitsAtLoad zonePumpUnits(const pump& model, int mode, const Zone& zone, double inletTemp,
                              double flowRate, bool metric, PumpBeyondNotes& notes);

// The model a search found.
constexpr int NoPumpFound = 10000;

// Searches side 0 of the window's pump lists for the smallest number of
// units (1 to 100) for which a model covers the zone's peak loads of both
// modes with a surplus, and among those the model with the least surplus (the
// later model on equal surpluses). A mode without load plays no part; a zone
// without load gets no model. When a model is found the zone's pump takes
// the load-side temperatures of the search, a load-side flow of 0 (the
// model's nominal flow) and the number of units, and the model's index is
// returned; otherwise the zone is left as it was and NoPumpFound returned.
// updating: the load-side temperatures are d.temporaryInletTemp.
int AutoFindBestPump(Zone& zone, PumpSeriesTarget& lists, const LoadsWindowData& d, bool updating);

} // namespace cvn
