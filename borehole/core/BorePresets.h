#pragma once
// Catalogue values of the bore page: the pipes of the coaxial probe sources
// and the standard energy piles.

#include "common/core/Units.h"
#include <array>

namespace cvn {

// What choosing a coaxial probe source stores: 0 Manual, 1 QUENDRA-US, 2 QUENDRA.
struct CoaxialSourcePreset {
    std::array<int, 2> pipeSize{};
    std::array<std::array<double, 2>, 2> pipeDiameter{}; // [pipe 0 inner, 1 outer][0 outside, 1 inside], in
    std::array<int, 2> pipeType{};
    double boreholeDiameter = 0;   // in
    double singleBoreFlowRate = 0; // gpm
};
// The pipe type of the ready-made probes' outer pipe is the catalogue type
// named "SDR26" in the loaded language; it is looked up by that name.
CoaxialSourcePreset coaxialSourcePreset(int sourceMode);
// The preset borehole resistance of a coaxial source: 0.05 m K/W in h ft F/Btu.
inline constexpr double kCoaxialPresetResistance = 0.05 / units::BtuhftFPerWmk;

// Standard energy pile 1..8: external diameter and wall thickness in mm.
struct PileSizeMm {
    double externalDiameter = 0;
    double wallThickness = 0;
};
// Pile 1..8; pile 0 (or any other) has no catalogue size (zeros).
PileSizeMm cataloguePile(int pileType);
// Millimetres of a catalogue pile in inches (mm x 12 / 0.3048 / 1000).
inline double pileMmToInches(double mm) {
    return mm * units::InchPerFoot / units::MetrePerFoot / 1000.0;
}

} // namespace cvn
