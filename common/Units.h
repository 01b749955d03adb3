#pragma once
// Conversion between the US customary units the program holds and the
// metric units it can show. The factors are those the windows state.

namespace cvn {

struct UnitConversion {
    enum Kind { None, Factor, Temperature, TemperatureDifference };
    Kind kind = None;
    double factor = 1.0; // metric = US * factor (Factor kind)

    static UnitConversion none() { return {}; }
    static UnitConversion scale(double f) { return {Factor, f}; }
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
constexpr double KwPerKbtuh = 0.2931;
constexpr double KbtuhPerKw = 3.412;
constexpr double WmkPerBtuhftF = 1.0 / 0.5777892; // W/(m K) per Btu/(h ft F)
constexpr double BtuhftFPerWmk = 0.5777892;
inline double fToC(double f) { return (f - 32.0) * 5.0 / 9.0; }
inline double cToF(double c) { return c * 9.0 / 5.0 + 32.0; }
} // namespace units

} // namespace cvn
