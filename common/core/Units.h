#pragma once
// Conversion between the US customary units the program holds and the
// metric units it can show. Every unit factor the program uses is named
// here, and only here; the factor part is plain constexpr C++ (no Qt) so
// that any folder can include it.
//
// Several factors are rounded: the windows show, and the design, grid,
// result and exchange files hold, values worked out with them. Those keep
// their rounded value under their own name (noted "rounded" below, with the
// exact value beside it) so that results and files stay as they are; use
// the exact name only where no stored or shown value depends on it.

namespace cvn {

struct UnitConversion {
    enum Kind { None, Factor, Temperature, TemperatureDifference };
    Kind kind = None;
    double factor = 1.0; // metric = US * factor (Factor kind)
    // When not 0, a metric entry is divided by this factor instead of by
    // factor (a display and an entry factor that the windows state apart).
    double entryFactor = 0.0;

    static constexpr UnitConversion none() { return {}; }
    static constexpr UnitConversion scale(double f) { return {Factor, f}; }
    static constexpr UnitConversion scale(double f, double entry) { return {Factor, f, entry}; }
    static constexpr UnitConversion temperature() { return {Temperature, 1.0}; }
    static constexpr UnitConversion temperatureDifference() { return {TemperatureDifference, 1.0}; }

    // US value to the unit shown (metric when metric is true).
    double toDisplay(double us, bool metric) const;
    // Value entered in the unit shown to the US value held.
    double fromDisplay(double shown, bool metric) const;
};

// Unit factors (metric per US unit unless the name says otherwise).
namespace units {

// Length.
constexpr double MetrePerFoot = 0.3048; // exact
// Rounded (exact 0.3048): the grid files' coordinates and the g-function
// tables are worked out with it.
constexpr double MetrePerFootFile = 0.304799;
constexpr double InchPerFoot = 12.0;
constexpr double MetrePerInch = 0.0254;     // exact
constexpr double CentimetrePerInch = 2.54;  // exact
constexpr double CentimetrePerFoot = 30.48; // exact

// Area and diffusivity.
constexpr double SqftPerSqm = 10.7639104; // ft2 per m2 (exact 10.76391041671)
// Rounded (exact 0.09290304): the surface water page's area, both ways.
constexpr double SqmPerSqftSurfaceWater = 0.09294;
// ft2/day per m2/s: SqftPerSqm x 86400 s per day.
constexpr double SqftDayPerSqmSecond = 930001.85856;

// Volume and flow.
constexpr double LitrePerGallon = 3.785412; // rounded (exact 3.785411784); L/min per gpm likewise
// Rounded to five places (exact 3.785411784): the comparison table's
// mean flow.
constexpr double LitrePerGallonShort = 3.78541;
// Rounded to four places (exact 3.785411784): the piping system builder's
// system flow rate in L/min.
constexpr double LitrePerGallonBuilder = 3.7853;
// L/s per gpm, rounded (exact 0.0630901964): the exchange file's flow.
constexpr double LitreSecondPerGpm = 0.06309;
// m3/s per L/min, rounded (exact 1/60000): the EnergyPlus file's flow.
constexpr double CubicMetreSecondPerLitreMinute = 0.00001667;
constexpr double LitreSecondPerCfm = 0.4719474; // L/s per cfm (exact 0.47194745)
constexpr double LitrePerSecondPerCfm = LitreSecondPerCfm;
constexpr double GpmPerLitreSecond = 15.8503230745; // gpm per L/s (exact 15.850323141)
// ft3 per US gallon, rounded (exact 0.13368055556): the loop's exiting
// temperature.
constexpr double CubicFootPerGallon = 0.1337;

// Power and energy.
constexpr double KwPerKbtuh = 0.2931; // rounded (exact 0.29307107)
constexpr double KbtuhPerKw = 3.412;  // rounded (exact 3.41214163); also EER per COP
// The same to six figures: the exchange file's monthly loads (kWh per kBtu,
// and per Btu).
constexpr double KwPerKbtuhFine = 0.293071;
constexpr double KwhPerBtu = 0.000293071;
constexpr double KbtuhPerTon = 12.0; // kBtu/h per ton of refrigeration
constexpr double KwPerHp = 0.74571;  // kW per horsepower, rounded (exact 0.745699872)
constexpr double BtuPerTerajoule = 947817120.0;

// Thermal properties.
constexpr double WmkPerBtuhftF = 1.0 / 0.5777892; // W/(m K) per Btu/(h ft F)
constexpr double BtuhftFPerWmk = 0.5777892;       // rounded (exact 0.577789317)
constexpr double KgM3PerLbFt3 = 16.01846;         // kg/m3 per lb/ft3, rounded (exact 16.018463374)
// The same, rounded to four places: the exchange file's mass flow.
constexpr double KgM3PerLbFt3Short = 16.0185;
// The same, to nine places: the pipe's film coefficient.
constexpr double KgM3PerLbFt3Fine = 16.018463306;
// kJ/(kg K) per Btu/(lb F), exact with the International Table Btu: one
// factor both ways, so a specific heat typed in metric is held as meant
// (4.184 kJ/(kg K) is 0.99933 Btu/(lb F)) and shows again as typed.
constexpr double KjKgKPerBtuLbF = 4.1868;
constexpr double KjKgKPerBtuLbFEntry = KjKgKPerBtuLbF;    // on entry and replacement
constexpr double JKgKPerBtuLbF = 1000.0 * KjKgKPerBtuLbF; // J/(kg K) per Btu/(lb F)
// Dynamic viscosity per lbf s/ft2 (exact 47.88025898).
constexpr double PaSPerLbfSFt2 = 47.880259;
constexpr double CentipoisePerLbfSFt2 = 47880.259;

// Btu/(ft3 F) per kJ/(m3 K), rounded (exact 0.0149107): the EnergyPlus
// file's ground heat capacity.
constexpr double BtuFt3FPerKjM3K = 0.0149175;

// Pressure and mass.
constexpr double KpaPerFtHead = 2.9890669; // kPa per foot of water
// psi per foot of water (KpaPerFtHead over 6.894757 kPa a psi).
constexpr double PsiPerFtHead = 0.433527501928008;
constexpr double LbPerKg = 2.20462262;

// Temperature. A difference converts with the 5/9 ratio alone.
constexpr double KelvinPerFahrenheit = 5.0 / 9.0;
constexpr double fToC(double f) {
    return (f - 32.0) * 5.0 / 9.0;
}
constexpr double cToF(double c) {
    return c * 9.0 / 5.0 + 32.0;
}
constexpr double fDiffToC(double d) {
    return d * 5.0 / 9.0;
}
constexpr double cDiffToF(double d) {
    return d * 9.0 / 5.0;
}

// A polynomial in the temperature in F, f[0] + f[1] T + ... + f[N-1] T^(N-1),
// as the same polynomial in the temperature in C: T = 1.8 t + 32 substituted
// and expanded exactly (binomial terms), every coefficient multiplied by
// scale (a unit factor of the polynomial's value, or 1). Evaluated at any t
// it gives scale times the first polynomial at cToF(t).
template <int N> struct PolynomialInCelsius {
    double c[N] = {};
};
template <int N> constexpr PolynomialInCelsius<N> polynomialFToC(const double (&f)[N], double scale = 1.0) {
    constexpr double p = 9.0 / 5.0; // F per C
    constexpr double q = 32.0;      // F at 0 C
    PolynomialInCelsius<N> out;
    for (int k = 0; k < N; ++k) {
        // f[k] (p t + q)^k = f[k] sum over j of C(k, j) p^j q^(k - j) t^j.
        double binomial = 1.0;
        for (int j = 0; j <= k; ++j) {
            double term = scale * f[k] * binomial;
            for (int i = 0; i < j; ++i)
                term *= p;
            for (int i = 0; i < k - j; ++i)
                term *= q;
            out.c[j] += term;
            binomial = binomial * (k - j) / (j + 1);
        }
    }
    return out;
}

// Finance: rounded factors the finance pages and the finance project files
// are worked out with (each exact value in brackets).
constexpr double FeetPerMetreFinance = 3.2808; // (3.280839895)
constexpr double SqftPerSqmFinance = 10.76;    // (10.76391042)
// kWh per therm of 100000 International Table Btu, exact: the kWh a gas
// amount shows in metric are the energy it holds.
constexpr double KwhPerThermFinance = 1e5 * 1055.05585262 / 3.6e6;
constexpr double TonnePerShortTonFinance = 0.907185;    // (0.90718474)
constexpr double LbPerKgFinance = 2.2046225;            // (2.20462262)
constexpr double LitreSecondPerGpmFinance = 0.063082;   // (0.0630902)
constexpr double KwPerTonRefrigerationFinance = 3.5172; // (3.516853)

} // namespace units

// How the design windows show what they hold, for their input rules: one
// conversion per kind of value for every design kind.
namespace shown {
constexpr UnitConversion temperature() {
    return UnitConversion::temperature();
}
constexpr UnitConversion feet() {
    return UnitConversion::scale(units::MetrePerFoot);
}
constexpr UnitConversion inchesAsMm() {
    return UnitConversion::scale(304.8 / 12.0);
}
constexpr UnitConversion inchesAsCm() {
    return UnitConversion::scale(100.0 / 12.0 * units::MetrePerFoot);
}
constexpr UnitConversion conductivity() {
    return UnitConversion::scale(1.0 / units::BtuhftFPerWmk);
}
constexpr UnitConversion diffusivity() {
    return UnitConversion::scale(1.0 / units::SqftPerSqm);
}
constexpr UnitConversion resistance() {
    return UnitConversion::scale(units::BtuhftFPerWmk);
}
constexpr UnitConversion flow() {
    return UnitConversion::scale(units::LitrePerGallon);
}
constexpr UnitConversion headLoss() {
    return UnitConversion::scale(units::KpaPerFtHead);
}
} // namespace shown

} // namespace cvn
