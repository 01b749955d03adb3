#pragma once
// Conversion between the US customary units the program holds and the
// metric units it can show. The factors are those the windows state.

namespace cvn {

struct UnitConversion {
    enum Kind { None, Factor, Temperature, TemperatureDifference };
    Kind kind = None;
    double factor = 1.0; // metric = US * factor (Factor kind)
    // When not 0, a metric entry is divided by this factor instead of by
    // factor (a display and an entry factor that the windows state apart).
    double entryFactor = 0.0;

    static UnitConversion none() { return {}; }
    static UnitConversion scale(double f) { return {Factor, f}; }
    static UnitConversion scale(double f, double entry) { return {Factor, f, entry}; }
    static UnitConversion temperature() { return {Temperature, 1.0}; }
    static UnitConversion temperatureDifference() { return {TemperatureDifference, 1.0}; }

    // US value to the unit shown (metric when metric is true).
    double toDisplay(double us, bool metric) const;
    // Value entered in the unit shown to the US value held.
    double fromDisplay(double shown, bool metric) const;
};

// Common factors (metric per US unit).
namespace units {
constexpr double MetrePerFoot = 0.3048;
constexpr double LitrePerGallon = 3.785412;
constexpr double LitrePerSecondPerCfm = 0.4719474; // L/s per ft3/min
constexpr double KwPerKbtuh = 0.2931;
constexpr double KbtuhPerKw = 3.412;
constexpr double WmkPerBtuhftF = 1.0 / 0.5777892; // W/(m K) per Btu/(h ft F)
constexpr double BtuhftFPerWmk = 0.5777892;
constexpr double SqftPerSqm = 10.7639104;        // ft2 per m2
constexpr double KgM3PerLbFt3 = 16.01846;        // kg/m3 per lb/ft3
constexpr double KjKgKPerBtuLbF = 4.184;         // kJ/(kg K) per Btu/(lb F), shown
constexpr double KjKgKPerBtuLbFEntry = 4.186;    // the same, on entry and replacement
constexpr double KpaPerFtHead = 2.9890669;       // kPa per foot of water
constexpr double KwPerHp = 0.74571;              // kW per horsepower
inline double fToC(double f) { return (f - 32.0) * 5.0 / 9.0; }
inline double cToF(double c) { return c * 9.0 / 5.0 + 32.0; }
} // namespace units

} // namespace cvn
