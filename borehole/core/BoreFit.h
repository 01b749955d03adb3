#pragma once
// The rule by which the pipes of a bore fit it: how many U-tubes a
// configuration holds and the smallest bore that holds them. Diameters in
// inches. (Defined with the borehole
// resistance, in BoreholeResistance.cpp.)

namespace cvn {

// The 0.05 in tolerance on the borehole diameter in the fit rule.
inline constexpr double kBoreFitTolerance = 0.05;

// Number of U-tubes in a bore for a configuration 0..2 (Single, Double, Triple).
inline int uTubeCount(int configuration) {
    return configuration + 1;
}
// The smallest bore that holds n U-tubes of an outside diameter: 2 x Do x sqrt(n).
double uTubeFitDiameter(int configuration, double pipeOutside);

// The fit rule: U-tubes fit when boreholeDiameter + 0.05 > 2 Do sqrt(n); a
// coaxial probe (configuration 3) fits when boreholeDiameter + 0.05 > the outer
// pipe's outside diameter; any other configuration fits.
bool pipesFitBorehole(int configuration, double pipeOutside0, double outerPipeOutside1,
                      double boreholeDiameter);
// The diameter the fit rule compares the bore with (F, or the outer pipe's
// outside diameter for a coaxial probe).
double requiredBoreDiameter(int configuration, double pipeOutside0, double outerPipeOutside1);

} // namespace cvn
