#include "tools/core/Calculators.h"

#include "common/core/NumberText.h"
#include "engineering/core/FluidsList.h"

namespace cvn::tools {

namespace {
constexpr double HoursPerDay = 24.0;
constexpr double HpGpmFtConstant = 3960.0; // ft gpm per hp of water power
} // namespace

double moistSpecificHeat(const SoilSample& s) {
    return (s.moisture + s.drySpecificHeat * (100.0 - s.moisture)) / 100.0;
}

double moistDensity(const SoilSample& s) {
    return (water::Density * s.moisture + s.dryDensity * (100.0 - s.moisture)) / 100.0;
}

double thermalDiffusivity(const SoilSample& s) {
    const double c = moistSpecificHeat(s);
    const double rho = moistDensity(s);
    if (c == 0.0 || rho == 0.0) return 0.0;
    return s.conductivity / (rho * c) * HoursPerDay;
}

int daysInMonth(int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (month >= 1 && month <= 12) ? days[size_t(month - 1)] : 0;
}

FullLoadHours equivalentFullLoadHours(double peak, const std::array<double, 12>& monthlyLoads) {
    FullLoadHours r;
    if (!(peak > 0.0)) return r;
    for (int i = 1; i <= 12; ++i)
        if (monthlyLoads[size_t(i - 1)] > daysInMonth(i) * HoursPerDay * peak) {
            r.overfullMonth = i;
            return r;
        }
    r.calculated = true;
    for (double m : monthlyLoads)
        r.hours += m / peak;
    int b = 1;
    for (int i = 1; i <= 12; ++i)
        if (monthlyLoads[size_t(i - 1)] > monthlyLoads[size_t(b - 1)]) b = i;
    r.peakMonth = b;
    r.partLoadFactor = monthlyLoads[size_t(b - 1)] / (daysInMonth(b) * peak * HoursPerDay);
    return r;
}

double requiredPumpPower(double headFt, double flowGpm, double efficiencyPercent) {
    if (efficiencyPercent == 0.0) return 0.0;
    return headFt * flowGpm / (HpGpmFtConstant * efficiencyPercent / 100.0);
}

QList<double> pastedLineValues(const QString& text) {
    QList<double> values;
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return values;
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normal.split(QLatin1Char('\n'));
    // The text after the last line ending is not a line.
    for (qsizetype i = 0; i + 1 < lines.size() && values.size() < 12; ++i)
        values.append(Val(lines[i]));
    return values;
}

} // namespace cvn::tools
