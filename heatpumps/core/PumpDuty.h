#pragma once
// What heat pump units did over some steps of a run: the heat they moved and
// the electrical energy they drew, both from the same evaluations. Their
// efficiency over those steps is the one ratio of the two, whatever the steps
// are (one peak step, a month, the whole run), so that no EER or COP of a run
// is formed any other way.
//
// Units: heat kBtu (a load in kBtu/h over hours), energy kWh;
// COP = heat / (energy x 3.412), EER = heat / energy in Btu per Wh.

namespace cvn {

struct PumpDuty {
    double heat = 0;   // kBtu moved to or from the load side
    double energy = 0; // kWh drawn

    // One step: a load (kBtu/h) the units carried and the power (kW) they
    // drew for it over a number of hours.
    void add(double loadKbtuh, double powerKw, double hours = 1.0) {
        heat += loadKbtuh * hours;
        energy += powerKw * hours;
    }
    // The COP of the steps added; 0 when the units drew nothing (no step
    // with a load, or no heat pump): no efficiency was worked out.
    double cop() const;

    bool operator==(const PumpDuty&) const = default;
};

} // namespace cvn
