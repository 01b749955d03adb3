#pragma once
// The coaxial borehole resistance calculator: one pipe-in-pipe borehole (its
// two pipes, the bore and grout, the fluid and the flow) and the call of the
// engineering library's coaxial resistance routine. Values are held in US
// customary units: ft, in, gpm, F, Btu/(h ft F), h ft F/Btu, Btu/(lb F),
// lb/ft3, lbf s/ft2.

#include "engineering/core/CoaxialResistance.h"
#include "engineering/core/FluidsList.h"

#include <QString>
#include <array>

namespace cvn::tools {

struct CoaxialBore {
    // Pipe 0 is the inner pipe, 1 the outer pipe.
    std::array<int, 2> pipeTypeIndex{1, 1};              // pipe catalogue type (1 SDR11)
    std::array<int, 2> pipeSizeIndex{7, 11};             // nominal size (7 is 2 in., 11 is 4 in.)
    modCalculations::PipePairDiameters pipeDiameters{};  // [pipe][0 outer, 1 inner], in
    modCalculations::PipePair pipeThermalConductivity{}; // Btu/(h ft F)
    double singleBoreholeDepth = 300;                    // ft
    double boreholeDiameter = 6;                         // in
    double groutConductivity = 1;                        // Btu/(h ft F)
    double gapWidth = 0.75;                              // in, grout ring between the outer pipe and the wall
    double singleBoreFlowRate = 2.5;                     // gpm
    double designTemp = 32;                              // F
    double specificHeat = water::SpecificHeat;           // Btu/(lb F)
    double fluidDensity = water::Density;                // lb/ft3
    double viscosity = water::Viscosity;                 // lbf s/ft2
};

// The calculator's starting bore: 2 in. SDR11 inside 4 in. SDR11 in a 6 in
// bore, diameters and conductivities from the pipe catalogue (which it
// fills, with the fluid tables).
CoaxialBore defaultCoaxialBore();

// The diameters of a pipe from the catalogue for its type and size (-1 where
// the catalogue has no such pipe).
void lookUpPipeDiameters(CoaxialBore& bore, int pipe);
// The wall conductivity of a pipe's type, put in when the type is chosen; a
// value typed over it is what the calculation then takes.
void takePipeTypeConductivity(CoaxialBore& bore, int pipe);

struct CoaxialResult {
    bool ok = false;
    QString reason;                                    // why there is no result
    double boreholeThermalResistance = 0;              // h ft F/Btu
    modCalculations::PipePair reynolds{};              // inner pipe, annulus
    modCalculations::PipePair pipeThermalResistance{}; // inner side, outer side; h ft F/Btu
};

// Forms the gap and computes the effective borehole resistance. The pipe
// conductivities become those of the pipe types. Inputs from which no
// resistance can be formed (a diameter, depth, flow or fluid property that
// is not above 0, the "no data" mark of the fluid tables among them) give
// no result and the reason.
CoaxialResult calculateCoaxialResistance(CoaxialBore& bore);

} // namespace cvn::tools
