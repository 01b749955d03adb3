#pragma once
// Water's properties, once: every design, box, run, reader and table of the
// program that means plain water reads them from here (a test of the
// sources finds no other). Header only, so that the contracts between
// windows can start their records with them too.

#include <array>

namespace cvn::water {

// Plain water as a new design, a box's replacement value and the tables'
// water rows hold it (the tables give it at every level and design
// temperature).
inline constexpr double Density = 62.4;            // lb/ft3
inline constexpr double Viscosity = 3.7384927e-05; // lbf s/ft2
inline constexpr double SpecificHeat = 1.0;        // Btu/(lb F)

// Water as the automatic entry looks it up, by design temperature entry
// 0..2 (50, 40, 32 F); below 32 F water has no data. Its density there is
// 62.42 lb/ft3, at every entry (also the purge water of the piping runs).
inline constexpr double LookedUpDensity = 62.42; // lb/ft3
struct AtTemperature {
    double viscosity = 0;    // lbf s/ft2
    double specificHeat = 0; // Btu/(lb F)
};
inline constexpr std::array<AtTemperature, 3> ByDesignEntry{
    {{2.7369047552e-05, 1.003}, {3.2345238016e-05, 1.005}, {3.732142848e-05, 1.007}}};
// Water at 32 F, as the looked-up entry 2 gives it.
inline constexpr AtTemperature AtFreezing = ByDesignEntry[2];

// Water's thermal conductivity in W/(m K) at `celsius` (taken at 0 C below
// it): a quadratic fit, 0.561 W/(m K) at 0 C and 0.600 at 20 C, against the
// 0.561 and 0.598 of the published tables (IAPWS 2011). The coaxial
// calculation takes it for its fluid.
inline constexpr double conductivityWmK(double celsius) {
    const double t = celsius < 0.0 ? 0.0 : celsius;
    return (2.119 * t + 561.0 - 0.00938 * t * t) / 1000.0;
}

} // namespace cvn::water
