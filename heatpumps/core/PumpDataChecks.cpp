#include "heatpumps/core/PumpDataChecks.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "heatpumps/core/CoefficientFitting.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "heatpumps/core/PumpMessageParts.h"

#include <array>
#include <cmath>

namespace cvn {

namespace {

using pumpparts::modeText;
using pumpparts::temperatureText;
using pumpparts::TextModeCooling;
using pumpparts::TextModeHeating;
constexpr int TextCapacity = 19507, TextPower = 19508;
constexpr int TextCurvesWithoutRatings = 19740; // Heat pump "%1" has fitted %2 curves but no %2 rating ...
constexpr int TextRatedFlowZero = 19741; // Heat pump "%1" has %2 ratings at a rated source flow of 0 ...
constexpr int TextCurveLeaves = 19742;   // Heat pump "%1", %2: at %3 entering water and %4 ...
constexpr int TextCorrectionLeaves =
    20001; // Heat pump "%1", %2: at a %3 of %4 its fitted %5 correction curve ...
constexpr int TextLoadTemperature = 19504, TextLoadFlow = 19505;

QString flowText(double gpm, bool metric) {
    return QString::number(shown::flow().toDisplay(gpm, metric), 'f', 1) +
           QString::fromUtf8(metric ? " L/min" : " gpm");
}

QString valueText(bool power, double v, bool metric) {
    if (power) return QString::number(v, 'f', 2) + QStringLiteral(" kW");
    return metric ? QString::number(v * units::KwPerKbtuh, 'f', 1) + QStringLiteral(" kW")
                  : QString::number(v, 'f', 1) + QStringLiteral(" kBtu/h");
}

bool rated(const HeatMode& h) {
    return h.capacity > 0 && h.watts > 0;
}

// The quadratic through three points; none when two share their x.
std::optional<std::array<double, 3>> quadraticThrough(const double x[3], const double y[3]) {
    if (x[0] == x[1] || x[0] == x[2] || x[1] == x[2]) return std::nullopt;
    std::array<double, 3> c{0, 0, 0};
    for (int j = 0; j < 3; ++j) {
        const int a = (j + 1) % 3, b = (j + 2) % 3;
        const double w = y[j] / ((x[j] - x[a]) * (x[j] - x[b]));
        // w (t - xa)(t - xb) = w (t^2 - (xa + xb) t + xa xb)
        c[2] += w;
        c[1] -= w * (x[a] + x[b]);
        c[0] += w * x[a] * x[b];
    }
    return c;
}

// The coefficient of a source curve most to blame for it leaving its
// ratings: the one whose term differs most, over the rated temperatures,
// from the curve its first-flow ratings fit; the largest term at the row
// when they fit none.
const double* blamedTerm(const VbArray<VbArray<double>>& table, int mode, const double t[3],
                         const double y[3], double rowTemperature) {
    int worst = 0;
    double most = -1;
    const auto fitted = quadraticThrough(t, y);
    for (int i = 0; i <= 2; ++i) {
        double size = 0;
        if (fitted) {
            double scale = 0;
            for (int j = 0; j < 3; ++j)
                scale = std::max(scale, std::pow(std::fabs(t[j]), i));
            size = std::fabs(table[i][mode] - (*fitted)[size_t(i)]) * scale;
        } else {
            size = std::fabs(table[i][mode] * std::pow(rowTemperature, i));
        }
        if (size > most) {
            most = size;
            worst = i;
        }
    }
    return &table[worst][mode];
}

// A fit that tells nothing: the check only asks what the points fit.
struct SilentSink final : PumpMessageSink {
    void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
};

// A load-side correction curve as the evaluation takes it: the cubic in the
// load temperature or the percent of nominal load flow.
double correctionAt(const VbArray<VbArray<double>>& c, int mode, double x) {
    return c[0][mode] + c[1][mode] * x + c[2][mode] * x * x + c[3][mode] * x * x * x;
}

// The first correction point of a mode that its curve leaves by more than a
// fit may: the load temperature points (set where their temperature is not 0)
// against the temperature corrections, then the load flow points (set where
// their percent is above 0, with a nominal flow) against the flow corrections;
// capacity, then power. A point with a factor of 0 or less is no point a fit
// takes.
std::optional<PumpDataRefusal> correctionRefusal(const pump& p, int mode, bool metric) {
    const coefficients& c = p.coefficients;
    for (int set = 0; set < 2; ++set) {
        if (set == 1 && p.nominalFlow == 0) continue;
        for (int kind = 0; kind < 2; ++kind) {
            const VbArray<VbArray<double>>& table =
                set == 0 ? (kind == 0 ? c.capacityCorrection : c.wattsCorrection)
                         : (kind == 0 ? c.capacityFlowCorrection : c.wattsFlowCorrection);
            for (int k = 0; k <= 4; ++k) {
                const double x = set == 0 ? p.eat[k].temperature[mode] : p.elf[k].percent[mode];
                const double& factor =
                    set == 0
                        ? (kind == 0 ? p.eat[k].capacityCorrection[mode] : p.eat[k].wattsCorrection[mode])
                        : (kind == 0 ? p.elf[k].capacityCorrection[mode] : p.elf[k].wattsCorrection[mode]);
                if ((set == 0 ? x == 0 : !(x > 0)) || !(factor > 0)) continue;
                const double curve = correctionAt(table, mode, x);
                if (std::isfinite(curve) && std::fabs(curve - factor) <= kFitAllowance * factor) continue;
                // Most to blame: the coefficient farthest, over the points,
                // from what the points fit; the largest term at the point
                // when they fit none.
                pump fitted = p;
                SilentSink quiet;
                CoefficientFitter fitter(quiet);
                fitter.FitCorrectionCoefficients(fitted, set);
                const coefficients& f = fitted.coefficients;
                const VbArray<VbArray<double>>& fit =
                    set == 0 ? (kind == 0 ? f.capacityCorrection : f.wattsCorrection)
                             : (kind == 0 ? f.capacityFlowCorrection : f.wattsFlowCorrection);
                const bool fits = std::fabs(correctionAt(fit, mode, x) - factor) <= kFitAllowance * factor;
                int worst = 0;
                double most = -1;
                for (int i = 0; i <= 3; ++i) {
                    const double size =
                        fits ? std::fabs(table[i][mode] - fit[i][mode]) * std::pow(std::fabs(x), i)
                             : std::fabs(table[i][mode] * std::pow(x, i));
                    if (size > most) {
                        most = size;
                        worst = i;
                    }
                }
                const QString at =
                    set == 0 ? temperatureText(x, metric) : QString::number(x, 'f', 0) + QStringLiteral(" %");
                const QString what =
                    GetResourceText(TextCorrectionLeaves)
                        .arg(p.name, modeText(mode),
                             GetResourceText(set == 0 ? TextLoadTemperature : TextLoadFlow), at,
                             GetResourceText(kind == 0 ? TextCapacity : TextPower),
                             QString::number(curve, 'f', 3), QString::number(factor, 'f', 3),
                             QString::number(kFitAllowance * 100, 'f', 0) + QStringLiteral(" %"));
                return PumpDataRefusal{PumpDataFault::CorrectionLeavesPoints, mode, &table[worst][mode],
                                       &factor, what};
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PumpDataRefusal> pumpDataRefusal(const pump& p, bool metric, bool powerFlowFactor) {
    const coefficients& c = p.coefficients;
    for (int mode = 0; mode < 2; ++mode) {
        const int first = mode == 0 ? 3 : 0;
        bool hasRatings = false, atFlow[2] = {false, false};
        for (int pt = first; pt < first + 3; ++pt)
            for (int k = 0; k < 2; ++k)
                if (rated(p.ewt[pt].flowRate[k].HeatMode[mode])) hasRatings = atFlow[k] = true;

        // Curves without ratings: the first coefficient of the mode's curves
        // in file order that is not 0.
        if (!hasRatings) {
            for (int i = 0; i <= 2; ++i)
                for (const auto* table : {&c.capacity, &c.watts})
                    if ((*table)[i][mode] != 0)
                        return PumpDataRefusal{
                            PumpDataFault::CurvesWithoutRatings, mode, &(*table)[i][mode],
                            &p.ewt[first].flowRate[0].HeatMode[mode].capacity,
                            GetResourceText(TextCurvesWithoutRatings).arg(p.name, modeText(mode))};
            continue;
        }

        // Both modes take their rated flows from the first cooling point.
        for (int k = 0; k < 2; ++k) {
            const double& flow = p.ewt[3].flowRate[k].flowRate;
            if (atFlow[k] && !(flow > 0))
                return PumpDataRefusal{PumpDataFault::RatedFlowZero, mode, &flow, &flow,
                                       GetResourceText(TextRatedFlowZero).arg(p.name, modeText(mode))};
        }

        // Each rating row against what the curves give there: the first
        // rated flow from the quadratics alone, the second times the mode's
        // flow factors (as the evaluation takes them).
        const double firstFlow = p.ewt[3].flowRate[0].flowRate, secondFlow = p.ewt[3].flowRate[1].flowRate;
        double t[3], y[2][3];
        for (int j = 0; j < 3; ++j) {
            t[j] = p.ewt[first + j].temperature;
            y[0][j] = p.ewt[first + j].flowRate[0].HeatMode[mode].capacity;
            y[1][j] = p.ewt[first + j].flowRate[0].HeatMode[mode].watts;
        }
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 3; ++j) {
                const HeatMode& h = p.ewt[first + j].flowRate[k].HeatMode[mode];
                if (!rated(h)) continue;
                for (int kind = 0; kind < 2; ++kind) {
                    if (k == 1 && kind == 1 && !powerFlowFactor) continue;
                    const auto& table = kind == 0 ? c.capacity : c.watts;
                    // What the curves give at rated point jj of this flow, and whether that is its rating.
                    const auto curveAt = [&](int jj) {
                        double curve =
                            table[0][mode] + table[1][mode] * t[jj] + table[2][mode] * t[jj] * t[jj];
                        if (k == 1 && secondFlow != firstFlow) curve *= p.flowCf[kind][mode];
                        return curve;
                    };
                    const auto fitsAt = [&](int jj, double rating, double allowance) {
                        const double curve = curveAt(jj);
                        return std::isfinite(curve) && std::fabs(curve - rating) <= allowance * rating;
                    };
                    const double curve = curveAt(j);
                    const double& rating = kind == 0 ? h.capacity : h.watts;
                    if (fitsAt(j, rating, kFitAllowance)) continue;
                    // Curves fitted through the other ratings of this flow (they
                    // give them to a tenth of the allowance, as a fit through
                    // them does) and leaving this one: the rating is to blame,
                    // the line edited, not the curves the others back.
                    int others = 0, othersFit = 0;
                    for (int jj = 0; jj < 3; ++jj) {
                        const HeatMode& o = p.ewt[first + jj].flowRate[k].HeatMode[mode];
                        if (jj == j || !rated(o)) continue;
                        ++others;
                        othersFit += fitsAt(jj, kind == 0 ? o.capacity : o.watts, kFitAllowance / 10);
                    }
                    const double* blamed = others > 0 && othersFit == others ? &rating
                                           : k == 0 ? blamedTerm(table, mode, t, y[kind], t[j])
                                                    : &p.flowCf[kind][mode];
                    const QString what =
                        GetResourceText(TextCurveLeaves)
                            .arg(p.name, modeText(mode), temperatureText(t[j], metric),
                                 flowText(k == 0 ? firstFlow : secondFlow, metric),
                                 GetResourceText(kind == 0 ? TextCapacity : TextPower),
                                 valueText(kind == 1, curve, metric), valueText(kind == 1, rating, metric),
                                 QString::number(kFitAllowance * 100, 'f', 0) + QStringLiteral(" %"));
                    return PumpDataRefusal{PumpDataFault::CurveLeavesRatings, mode, blamed, &rating, what};
                }
            }

        // The load-side corrections against their own points.
        if (auto refused = correctionRefusal(p, mode, metric)) return refused;
    }
    return std::nullopt;
}

} // namespace cvn
