#pragma once
// The rated envelope of a catalogue heat pump, and the one evaluation every
// caller uses so that no capacity, power or COP comes from curves pushed
// beyond the ratings they were fitted to.
//
// A pump's envelope, per mode, is what its catalogue ratings cover: the
// source entering water temperatures of its rating points, the source flows
// of its ratings (a rating without a flow of its own at the model's rated
// flow, which both modes take from the first cooling point), the load-side
// entering temperatures of its correction points and the load-side flows
// (percent of nominal) of its flow points. An evaluation outside it takes
// the nearest rated point of each quantity and reports which quantity was
// outside and by how much, for the caller to tell the user. A result that
// still leaves the bounds the ratings allow (a fit that misbehaves between
// its points) is refused, naming the pump and the mode; so is any result of
// a mode without ratings, which gives 0.

#include "heatpumps/core/PumpDuty.h"
#include "heatpumps/core/PumpPerformance.h"
#include "heatpumps/core/PumpRecords.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace cvn {

// A closed range of one rated quantity; unrated when no rating gives it.
struct RatedRange {
    bool rated = false;
    double low = 0;
    double high = 0;

    double nearest(double x) const { return !rated ? x : x < low ? low : x > high ? high : x; }
    bool holds(double x) const { return !rated || (x >= low && x <= high); }
};

// What the ratings of one mode cover and allow.
struct PumpModeEnvelope {
    RatedRange sourceTemperature; // °F
    RatedRange sourceFlow;        // gpm per unit
    RatedRange loadTemperature;   // °F
    RatedRange loadFlowPercent;   // percent of the nominal load-side flow
    // The bounds the ratings allow a result of one unit inside the envelope:
    // the rated capacities and powers widened by the correction factors, and
    // the best rated COP times the best correction ratio. A fitted curve runs
    // a little past its points; kFitAllowance covers that.
    double mostCapacity = 0; // kBtu/h
    double mostPower = 0;    // kW
    double mostCOP = 0;
    // The mode has ratings: a capacity and a power above 0 at one rating point.
    bool hasRatings = false;
};

// How far past the ratings' bounds a fitted curve may run between its points.
constexpr double kFitAllowance = 0.05;

struct PumpEnvelope {
    PumpModeEnvelope mode[2]; // 0 cooling, 1 heating
};

PumpEnvelope pumpEnvelope(const pump& p);

// A fitted curve of a pump that gives a negative or non-finite capacity or
// power somewhere in the pump's envelope: the mode, the coefficient most to
// blame (the one whose term is most negative there; a reference into the
// pump's coefficients), whether capacity or power, the value the pump then
// has and the source temperature it has it at.
struct PumpCurveFault {
    int mode = 0;
    const double* coefficient = nullptr;
    bool power = false;
    double value = 0;             // kBtu/h or kW of one unit
    double sourceTemperature = 0; // °F
};
// The first fault of a pump's curves over its envelope (each curve sampled
// densely over its rated range); none when every curve stays at 0 or above.
std::optional<PumpCurveFault> pumpCurveFault(const pump& p);

// A quantity of an evaluation and where it stood against the ratings.
enum class PumpQuantity { SourceTemperature, SourceFlow, LoadTemperature, LoadFlow };
struct PumpBeyond {
    PumpQuantity quantity;
    double value = 0; // as asked, in the quantity's unit (load flow in percent)
    double low = 0, high = 0;
    double used = 0; // the nearest rated value, which the result is for
};

// One unit of a pump in one mode at one condition.
struct PumpCondition {
    double sourceTemperature = 0; // °F
    double loadTemperature = 0;   // °F
    double loadFlow = 0;          // cfm or gpm as the nominal flow; 0: no load-flow correction
    double sourceFlow = 0;        // gpm per unit; 0: the first rated flow
};
struct PumpAtRatings {
    PumpPerformance performance;    // of one unit at the nearest rated condition
    std::vector<PumpBeyond> beyond; // the quantities that were outside, each once
    // Why the result is none the ratings allow; the performance is then 0.
    std::optional<QString> refusal;
};
PumpAtRatings evaluatePumpAtRatings(const pump& p, int mode, const PumpCondition& c, bool metric = false);

// A source flow per unit outside the rated flows of a mode, with the flow
// the evaluation used instead; none inside them (or with no rated flows).
std::optional<PumpBeyond> sourceFlowBeyond(const pump& p, int mode, double flowPerUnit, double used);

// A number of units of a pump sharing a load on a loop: the units' source
// flow is the loop flow per ton for each unit's share of the load, or for
// its own capacity when the load is kOverloadRatio times the units'
// capacity or more (capacity and power are then those at the first rated
// flow). Temperatures and flows outside the envelope take the nearest rated
// point and are listed in `beyond`, except a flow below the rated ones only
// because the units share less than their capacity (part load: they cycle
// at their lowest rated flow); a refused result gives 0.
constexpr double kOverloadRatio = 1.2;
struct PumpUnitsAtLoad {
    double load = 0;         // kBtu/h asked of all units
    double capacity = 0;     // kBtu/h of all units
    double watts = 0;        // kW of all units at that capacity
    double unitFlow = 0;     // source flow of one unit, gpm, as the loop gives it
    double flowUsed = 0;     // the rated source flow per unit capacity and power are for (pumpFlowUsed)
    double firstFlow = 0;    // first rated source flow, gpm (0: no flow rating)
    double unitCapacity = 0; // kBtu/h of one unit at the first rated flow
    std::vector<PumpBeyond> beyond;
    std::optional<QString> refusal;

    // The units at the load asked of them: what they carry of it, the power
    // they draw for that and the shortfall, every figure of this evaluation.
    PumpStep step() const { return {load, capacity, watts}; }
};
// The rated source flow per unit that units sharing a load have their
// capacity and power at, for the flow per unit the loop gives: the first
// rated flow when the load is kOverloadRatio times the units' capacity or
// more (unitCapacity: one unit's at that flow), else the rated flow nearest
// the loop's (the flow itself inside the ratings or with none rated). Every
// notice saying which rating is used takes it from here.
double pumpFlowUsed(const pump& p, int mode, double flowPerUnit, double load, int units, double unitCapacity);

// c.sourceFlow is not read: the loop gives it. load kBtu/h, flowPerTon gpm per ton.
PumpUnitsAtLoad evaluatePumpUnits(const pump& p, int mode, const PumpCondition& c, double load, int units,
                                  double flowPerTon, bool metric = false);

// A pump's data with its envelope, worked out once from it: what the same
// units evaluated at many conditions (every step of a run) read instead of
// working the envelope out again at each. The data is the holder's own and
// only read, so no change to it can leave the envelope behind; another
// pump's data makes another holder.
class RatedPump {
public:
    explicit RatedPump(pump data) : m_data(std::move(data)), m_envelope(pumpEnvelope(m_data)) {}
    const pump& data() const { return m_data; }
    const PumpEnvelope& envelope() const { return m_envelope; }

private:
    pump m_data;
    PumpEnvelope m_envelope;
};

// evaluatePumpUnits of the held data, on the envelope worked out with it.
PumpUnitsAtLoad evaluatePumpUnits(const RatedPump& p, int mode, const PumpCondition& c, double load,
                                  int units, double flowPerTon, bool metric = false);

// The sentence telling the user that an evaluation used the nearest rated
// point: the pump, the mode, the quantity as asked and its rated range. A
// source flow names the unit count and the loop flow that drove it (the loop
// flow as shown, with its unit; units 0 or no loop flow leave them out).
QString pumpBeyondNotice(const QString& pumpName, int mode, const PumpBeyond& b, bool metric, int units = 0,
                         const QString& loopFlow = {});

// Notices one message shows: one a line.
QString pumpNotesText(const std::vector<QString>& notes);

// The cause a line of a notice about the units tells: the line with the
// values it names masked (a number standing on its own, such as "18.7" or
// "1,234"; the figures of a name such as "NV-060" kept). Two runs of the
// same units at other conditions give lines of one cause: the pump, the
// mode, what lay outside the ratings or fell short.
QString pumpNoticeCause(const QString& line);

// What a run tells once about a pump evaluated at many conditions: the first
// notice of each mode and quantity, in the order they arose.
class PumpBeyondNotes {
public:
    bool metric = false; // how the notes show their values, for callers that note as they go
    void note(const QString& pumpName, int mode, const PumpAtRatings& r, bool metric, int units = 0,
              const QString& loopFlow = {});
    void note(const QString& pumpName, int mode, const PumpUnitsAtLoad& r, bool metric, int units,
              const QString& loopFlow);
    void add(const QString& text);
    // Whether noting these quantities of a mode would tell one not told yet
    // (a caller that notes at every step words the loop flow only then).
    bool tellsNew(int mode, const std::vector<PumpBeyond>& beyond) const;
    const std::vector<QString>& texts() const { return m_texts; }
    bool empty() const { return m_texts.empty(); }
    QString joined() const;

private:
    std::vector<QString> m_texts;
    std::vector<int> m_seen; // mode * 4 + quantity
};

// What the ratings of one mode allow a number of units at a source
// entering temperature (held to the rated ones): the largest capacity and
// power of the rating rows at the rated temperatures either side of it (at
// both rated flows), widened as PumpModeEnvelope's bounds are, and the best
// COP of the envelope. A mode without ratings allows nothing. Whatever a
// window shows of those units stays within it: a capacity at most
// mostCapacity, a power at most mostPower, and never below the power the
// capacity takes at the best COP (leastPowerFor).
struct PumpUnitsBound {
    double mostCapacity = 0; // kBtu/h of all units
    double mostPower = 0;    // kW of all units
    double mostCOP = 0;
    // The least power (kW) that carries a capacity (kBtu/h) at the best COP.
    double leastPowerFor(double capacity) const;
};
PumpUnitsBound pumpUnitsBound(const pump& p, int mode, int units, double sourceTemperature);

// Why a capacity (kBtu/h) and power (kW) of n units at a source entering
// temperature (°F) are none the ratings allow: a capacity above the bound
// or a power above it or below what the capacity takes at the best COP,
// naming the pump, the mode and the value. None inside the bound, and none
// for a mode without ratings (nothing to bound it by).
std::optional<QString> pumpUnitsBoundRefusal(const pump& p, int mode, int units, double sourceTemperature,
                                             double capacity, double power, bool metric = false);

} // namespace cvn
