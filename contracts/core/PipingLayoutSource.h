#pragma once
// What the piping system builder reads of a design window besides the
// values every design window offers (file name, caption, installed length,
// system flow rate, peak load): the bore, trench or surface-water circuit
// layout and the circulating fluid. US units: ft, F, Btu/(lb F), lb/ft3,
// lbf s/ft2, percent. Members that a kind does not have stay at their defaults:
// B borehole, H horizontal, S surface water.

#include "engineering/core/Water.h"

#include <array>

namespace cvn {

struct PipingLayoutSource {
    bool available = false; // the window offers its layout

    // Fluid (B H S).
    double designTemp = 32.0;   // F
    double freezingTemp = 32.0; // F
    int fluidType = 0;          // 0 water .. 6 calcium chloride, 7 a fluid named by the designer
    double specificHeat = water::SpecificHeat; // Btu/(lb F)
    double fluidDensity = water::Density;      // lb/ft3
    double viscosity = water::Viscosity;       // lbf s/ft2
    bool byWeightOn = true;
    bool autoFluidEntryOn = true;
    double percentAntifreeze = 100.0; // %

    // Borehole.
    int numberOfBoreholes = 0;
    int rowsDown = 0;      // bores per column (all bores of a custom grid)
    int configuration = 0; // 0 single, 1 double, 2 triple U-tube, 3 coaxial
    int parallelLoop = 1;  // bores per parallel circuit, 1..3
    // Pipe 0 the U-tube or inner pipe, 1 the outer pipe of a coaxial bore
    // (horizontal: entry 0 is the trench pipe).
    std::array<int, 2> pipeSize{};
    std::array<int, 2> pipeType{};
    double separationDistance = 0.0; // ft

    // Horizontal.
    int trenchNumber = 0;
    int pipeNumber = 0;            // pipes in one trench
    double trenchSeparation = 0.0; // ft

    // Surface water.
    std::array<int, 2> parallelLoopNumber{}; // parallel circuits per mode
    int loopNumber = 0;                      // parallel circuits of the governing mode
    int loopPipeSize = 0;
};

} // namespace cvn
