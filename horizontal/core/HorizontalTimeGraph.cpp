#include "horizontal/core/HorizontalTimeGraph.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "horizontal/core/HorizontalCalculation.h"

#include <algorithm>
#include <cmath>

namespace cvn::hz {

using namespace cvn::units;

std::optional<TimeGraphSeries> CalculateTimeGraph(const HorizontalDesign& design, bool metric) {
    const double p = design.numberOfYears;
    const int years = static_cast<int>(std::nearbyint(p));
    const int n = static_cast<int>(std::nearbyint(p * 12.0));
    if (isSlinky(design.configurationType) || years < 1 || n < 1) return std::nullopt;
    // Every month up to n must lie within the simulated years.
    if ((n - 1) / 12 + 1 > years && n - 1 >= 1) return std::nullopt;

    HorizontalDesign work = design;
    work.skipLoadsTransfer = true; // the loads of the design's last Calculate
    work.timeGraphRunning = true;
    work.fixedLengthModeOn = true;
    const double longest = std::max(work.requiredLength[0], work.requiredLength[1]);
    work.requiredLength = {longest, longest};

    const auto size = static_cast<std::size_t>(years) + 1;
    std::vector<double> tc(size, 0.0), th(size, 0.0), swing(size, 0.0), mean(size, 0.0);
    // The units' power (kW) each yearly run found: its swing and mean.
    std::vector<double> powerSwing(size, 0.0), powerMean(size, 0.0);
    for (int y = 1; y <= years; ++y) {
        work.inletTemp = work.correctedGroundTemperature;
        work.numberOfYears = y;
        if (!Calculate(work).ok()) return std::nullopt;
        if (work.inletTemp[0] != 0 && work.inletTemp[1] != 0) {
            tc[y] = work.inletTemp[0];
            th[y] = work.inletTemp[1];
            swing[y] = tc[y] - th[y];
            mean[y] = (tc[y] + th[y]) / 2.0;
        }
        powerSwing[y] = work.peakPower[0] - work.peakPower[1];
        powerMean[y] = (work.peakPower[0] + work.peakPower[1]) / 2.0;
    }
    swing[0] = swing[1];
    mean[0] = mean[1];
    powerSwing[0] = powerSwing[1];
    powerMean[0] = powerMean[1];
    tc[0] = tc[1];
    th[0] = th[1];

    const auto months = static_cast<std::size_t>(n) + 1;
    // The yearly wave of months 0..n between a high (mean + swing / 2) and a
    // low value, swing and mean interpolated month by month between the years.
    const auto wave = [&](const std::vector<double>& sw, const std::vector<double>& mn) {
        std::vector<double> a(months, 0.0), b(months, 0.0), v(months, 0.0);
        for (int i = 1; i <= n - 1; ++i) {
            const double x = (i % 12) / 12.0;
            const int k = i / 12;
            a[i] = (1 - x) * sw[k] + x * sw[k + 1];
            b[i] = (1 - x) * mn[k] + x * mn[k + 1];
        }
        a[n] = sw[years];
        b[n] = mn[years];
        for (std::size_t i = 0; i < months; ++i)
            v[i] = std::sin(0.5235987755982984 * (static_cast<double>(i) - 2.0)) * a[i] / 2.0 + b[i];
        return v;
    };

    TimeGraphSeries s;
    s.numberOfTimeSteps = n;
    s.graphType = 1;
    for (auto* v : {&s.ExWTIn, &s.MinEWTIn, &s.MaxEWTIn, &s.TfIn, &s.TBoreIn, &s.Qin})
        v->assign(months, 0.0);
    s.EWTIn = wave(swing, mean);
    if (metric)
        for (double& t : s.EWTIn)
            t = fToC(t);
    // The units' power on the same wave, kW in both unit systems: the cooling
    // power where the curve is at its cooling inlet, the heating power at its
    // heating inlet.
    s.PowerIn = wave(powerSwing, powerMean);
    s.coolingInlet = tc;
    s.heatingInlet = th;
    return s;
}

QString timeGraphRefusalText(const HorizontalDesign& d) {
    QString text = GetResourceText(12850);
    if (isSlinky(d.configurationType))
        text += QStringLiteral("\n\n") + GetResourceText(19583);
    else if (!d.results.hasResults())
        text += QStringLiteral("\n\n") + GetResourceText(19582).arg(GetResourceText(2002));
    return text;
}

} // namespace cvn::hz
