#pragma once
// The input values of a coaxial field as the borehole window hands them to
// the simulators' input file writer: 12 bores of 400 ft with a 1.66 in pipe
// inside a 5.563 in one in an 8 in bore, heating loads only, both plant
// options None, a catalogue heat pump's heating curves.

#include "borehole/core/QuendraFiles.h"

namespace cvn::bh::test {

inline QuendraInputValues sampleQuendraInputs() {
    QuendraInputValues v;
    v.numberOfYears = 2.5;
    v.numberOfBoreholes = 12;
    v.fixedBoreLength = 400;
    v.boreholeDiameter = 8;
    v.coaxialPipeDiameters[0][0] = 1.66;
    v.coaxialPipeDiameters[0][1] = 1.35;
    v.coaxialPipeDiameters[1][0] = 5.563;
    v.coaxialPipeDiameters[1][1] = 5.135;
    v.pipeConductivity[1] = 0.225;
    v.groutConductivity = 0.85;
    v.soilConductivity = 1.2;
    v.soilDiffusivity = 0.9;
    v.groundTemperature = 50;
    v.boreholeResistance = 0.15;
    v.fluidDensity = 62.4;
    v.systemFlowRate[0] = 30;
    v.systemFlowRate[1] = 40;
    v.quendraOperation[0] = 2; // cooling None
    v.quendraOperation[1] = 1; // heating None
    v.quendraCycleTime[0] = 3600;
    v.quendraCycleTime[1] = 1800;
    for (int c = 0; c < 12; ++c)
        v.totalLoads[c][1] = 1000.0 * (c + 1); // no cooling loads
    v.peakLoad[0] = 100;
    v.peakLoad[1] = 80;
    for (int k = 0; k < 41; ++k)
        v.gValues[k] = 1.0 + 0.25 * k;
    v.gValues[40].reset(); // a row that holds no value
    v.hasPump = true;
    v.capacity[0][1] = 10;
    v.capacity[1][1] = 0.5;
    v.capacity[2][1] = 0.001;
    v.watts[0][1] = 2;
    v.watts[1][1] = 0.01;
    return v;
}

} // namespace cvn::bh::test
