#pragma once
// What heat pump units did at one step of a run and over some steps: the heat
// they moved and the electrical energy they drew, both from the one
// evaluation of the units at each step's conditions. Their efficiency over
// those steps is the one ratio of the two, whatever the steps are (one peak
// step, a month, the whole run), so that no EER or COP of a run is formed any
// other way; and their power at a step is theirs, never a load over an
// efficiency.
//
// Units: loads and capacities kBtu/h, heat kBtu (a load in kBtu/h over
// hours), power kW, energy kWh; COP = heat / (energy x 3.412), EER = heat /
// energy in Btu per Wh.

namespace cvn {

// The units at one step, as their evaluation at the step's conditions gives
// them: the load the step asks of them, what they carry at most there and
// the power they draw carrying that much.
struct PumpStep {
    double load = 0;      // kBtu/h asked of all units
    double capacity = 0;  // kBtu/h all units carry at most
    double fullPower = 0; // kW all units draw at that capacity

    // The load they carry: the load, or their capacity below it; never below 0.
    double carried() const;
    // What they draw carrying it: a unit below its capacity runs that share
    // of the step at its full power, one at its capacity all of it. 0 when
    // the units carry nothing (no load, or no capacity).
    double power() const;
    // The load beyond them, which they do not carry (0 when they carry it all).
    double shortfall() const;

    bool operator==(const PumpStep&) const = default;
};

// Both modes of the units at one step (0 cooling, 1 heating).
struct PumpSteps {
    PumpStep mode[2];

    bool operator==(const PumpSteps&) const = default;
};

struct PumpDuty {
    double heat = 0;   // kBtu moved to or from the load side
    double energy = 0; // kWh drawn

    // One step of some hours: the load the units carried and the power they drew for it.
    void add(const PumpStep& step, double hours = 1.0) {
        heat += step.carried() * hours;
        energy += step.power() * hours;
    }
    // The COP of the steps added; 0 when the units drew nothing (no step
    // with a load, or no heat pump): no efficiency was worked out.
    double cop() const;

    bool operator==(const PumpDuty&) const = default;
};

} // namespace cvn
