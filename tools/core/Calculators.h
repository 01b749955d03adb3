#pragma once
// The three small calculators of the Tools menu: soil thermal diffusivity,
// annual equivalent full-load hours, circulating pump power. Values in US
// customary units.

#include <QList>
#include <QString>
#include <array>

namespace cvn::tools {

// A soil or rock sample.
struct SoilSample {
    double conductivity = 1.3;    // Btu/(h ft F)
    double drySpecificHeat = 0.2; // Btu/(lb F)
    double dryDensity = 100;      // lb/ft3
    double moisture = 0;          // percent
};

// Water counts with 1 Btu/(lb F) and 62.4 lb/ft3.
double moistSpecificHeat(const SoilSample& s); // Btu/(lb F)
double moistDensity(const SoilSample& s);      // lb/ft3
// ft2/day; 0 when the weighted density or specific heat is 0.
double thermalDiffusivity(const SoilSample& s);

// Month lengths (month 1 January to 12 December; February 28 days).
int daysInMonth(int month);

struct FullLoadHours {
    bool calculated = false;   // false: no peak above 0, nothing else is set
    double hours = 0;          // annual equivalent full-load hours
    int peakMonth = 0;         // 1..12, the earliest month of the largest total
    double partLoadFactor = 0; // of that month
    // A month whose total is more than the peak gives in every hour of the
    // month (1..12; 0 none): the loads cannot be, so nothing is calculated.
    int overfullMonth = 0;
};
// peak kBtu/h; monthly totals kBtu, January first.
FullLoadHours equivalentFullLoadHours(double peak, const std::array<double, 12>& monthlyLoads);

// Required pump power, hp, from head (ft of water), flow (gpm) and efficiency (percent).
double requiredPumpPower(double headFt, double flowGpm, double efficiencyPercent);

// The values of a multi-line clipboard text, one per line ending (CR LF, CR
// or LF), at most 12: each line's leading number ('.' decimal), 0 when the
// line has none. Empty when the text has no line break.
QList<double> pastedLineValues(const QString& text);

} // namespace cvn::tools
