#include "heatpumps/core/CoefficientFitting.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cvn {

namespace {
constexpr int TextFittingError = 16707; // Fitting error.
// The coefficients of these pumps are not what their ratings fit: ...
constexpr int TextUnfittedCoefficients = 21451;

// A fit that reproduces what the pump holds changes nothing: a catalogue
// file keeps 15 digits of a coefficient, so a fit of the same ratings agrees
// with the number read back only to about that.
constexpr double kSameFit = 1e-9;

double curveAt(const double* c, int terms, double x) {
    double y = 0;
    for (int k = terms - 1; k >= 0; --k)
        y = y * x + c[k];
    return y;
}

} // namespace

bool sameFittedCurve(const double* held, const double* fitted, int terms, const double* xs, int points) {
    double scale = 0, worst = 0;
    for (int j = 0; j < points; ++j) {
        const double a = curveAt(held, terms, xs[j]), b = curveAt(fitted, terms, xs[j]);
        scale = std::max({scale, std::fabs(a), std::fabs(b)});
        worst = std::max(worst, std::fabs(a - b));
    }
    return worst <= kSameFit * scale;
}

bool sameFittedFactor(double held, double fitted) {
    return std::fabs(held - fitted) <= kSameFit * std::max(std::fabs(held), std::fabs(fitted));
}

bool CoefficientFitter::FitSourceCoefficients(pump& p, int mode) {
    bool fitted = true;
    for (int j = 0; j <= 2; ++j) {
        const int pt = mode == 1 ? j : j + 3;
        fitX[j] = p.ewt[pt].temperature;
        fitY[j] = p.ewt[pt].flowRate[0].HeatMode[mode].capacity;
    }
    if (FitPolynomial(3, 2))
        takeFit(p.coefficients.capacity, mode, 3, 3);
    else
        fitted = false;

    for (int j = 0; j <= 2; ++j) {
        const int pt = mode == 1 ? j : j + 3;
        fitX[j] = p.ewt[pt].temperature;
        fitY[j] = p.ewt[pt].flowRate[0].HeatMode[mode].watts;
    }
    if (FitPolynomial(3, 2))
        takeFit(p.coefficients.watts, mode, 3, 3);
    else
        fitted = false;

    if (mode == 1)
        FitHeatingFlowFactors(p);
    else
        FitCoolingFlowFactors(p);
    return fitted;
}

void CoefficientFitter::FitHeatingFlowFactors(pump& p) {
    fitFlowFactors(p, 1, 0);
}
void CoefficientFitter::FitCoolingFlowFactors(pump& p) {
    fitFlowFactors(p, 0, 3);
}

void CoefficientFitter::fitFlowFactors(pump& p, int mode, int firstPoint) {
    const double secondFlow = p.ewt[3].flowRate[1].flowRate;
    const int p0 = firstPoint, p1 = firstPoint + 1, p2 = firstPoint + 2;
    for (int kind = 0; kind <= 1; ++kind) {
        auto rating = [&](int pt, int flow) {
            const HeatMode& h = p.ewt[pt].flowRate[flow].HeatMode[mode];
            return kind == 0 ? h.capacity : h.watts;
        };
        if (rating(p0, 0) != 0 && rating(p1, 0) != 0 && rating(p2, 0) != 0 && secondFlow != 0) {
            double sum = rating(p1, 1) / rating(p1, 0);
            sum += rating(p0, 1) / rating(p0, 0);
            sum += rating(p2, 1) / rating(p2, 0);
            if (!sameFittedFactor(p.flowCf[kind][mode], sum / 3)) p.flowCf[kind][mode] = sum / 3;
        } else {
            p.flowCf[kind][mode] = 1.0;
        }
    }
}

bool CoefficientFitter::FitCorrectionCoefficients(pump& p, int t) {
    fitWarningShown = false;
    bool allFitted = true;
    for (int mode = 0; mode <= 1; ++mode) {
        for (int kind = 0; kind <= 1; ++kind) { // capacity, then power
            for (int i = 0; i <= 4; ++i) {
                if (t == 0) {
                    const eat& e = p.eat[i];
                    fitX[i] = e.temperature[mode];
                    fitY[i] = kind == 0 ? e.capacityCorrection[mode] : e.wattsCorrection[mode];
                } else {
                    const elf& e = p.elf[i];
                    fitX[i] = e.percent[mode];
                    fitY[i] = kind == 0 ? e.capacityCorrection[mode] : e.wattsCorrection[mode];
                }
            }
            fitPointsValid = false;
            const int n = CheckFittingPoints(5);
            if (!fitPointsValid) {
                allFitted = false;
                continue;
            }
            // n points fix a polynomial of degree n - 1 at most: three points
            // give the quadratic through them, not an arbitrary cubic.
            const int order = std::min(3, n - 1);
            if (!FitPolynomial(n, order)) { // a singular set keeps its previous coefficients
                allFitted = false;
                continue;
            }
            coefficients& c = p.coefficients;
            auto& target = t == 0 ? (kind == 0 ? c.capacityCorrection : c.wattsCorrection)
                                  : (kind == 0 ? c.capacityFlowCorrection : c.wattsFlowCorrection);
            takeFit(target, mode, 4, n);
        }
    }
    fitWarningShown = false;
    return allFitted;
}

void CoefficientFitter::takeFit(VbArray<VbArray<double>>& target, int mode, int terms, int points) {
    std::vector<double> was(static_cast<size_t>(terms)), now(static_cast<size_t>(terms), 0.0);
    for (int k = 0; k < terms; ++k) {
        was[size_t(k)] = target[k][mode];
        if (k <= fitCoefficients.ubound()) now[size_t(k)] = fitCoefficients[k];
    }
    // The points and the midpoints between them: two curves of the held
    // degree that agree there are one curve.
    std::vector<double> xs;
    for (int j = 0; j < points; ++j) {
        xs.push_back(fitX[j]);
        if (j > 0) xs.push_back((fitX[j - 1] + fitX[j]) / 2);
    }
    // The coefficients held stay when the fit gives their curve again.
    if (sameFittedCurve(was.data(), now.data(), terms, xs.data(), static_cast<int>(xs.size()))) return;
    for (int k = 0; k < terms; ++k)
        target[k][mode] = now[size_t(k)];
}

int CoefficientFitter::CheckFittingPoints(int pointCount) {
    int count = 0;
    for (int i = 0; i < pointCount; ++i) {
        const double x = fitX[i];
        const double y = fitY[i];
        if (i < 3 && (x <= 0 || y <= 0)) {
            if (!fitWarningShown) {
                const int textId = std::fabs(x) <= 0.5 ? 4510 : 4512;
                m_messages.showPumpMessage(GetResourceText(textId), PumpMessageStyle::Warning,
                                           GetResourceText(4511));
                fitWarningShown = true;
            }
            return i;
        }
        if (i > 2 && y <= 0) return i;
        if (i >= 2) {
            count = i + 1;
            fitPointsValid = true;
        }
    }
    return count;
}

bool CoefficientFitter::FitPolynomial(int pointCount, int order) {
    fitCoefficients.redim(0, order);
    return BuildNormalEquations(pointCount, order);
}

bool CoefficientFitter::BuildNormalEquations(int pointCount, int order) {
    const int s = order + 1;
    // power table V(j, k) = x_j^k by repeated multiplication
    VbArray<double> v(0, pointCount * s - 1);
    for (int j = 0; j < pointCount; ++j) {
        v[j * s] = 1;
        for (int k = 1; k < s; ++k)
            v[j * s + k] = v[j * s + k - 1] * fitX[j];
    }
    normalMatrix.redim(0, s * s - 1);
    normalVector.redim(0, s - 1);
    for (int r = 0; r < s; ++r) {
        for (int c = 0; c <= r; ++c) {
            double sum = 0;
            for (int j = 0; j < pointCount; ++j)
                sum = sum + v[j * s + r] * v[j * s + c];
            normalMatrix[c + s * r] = sum;
            if (c != r) normalMatrix[r + s * c] = sum;
        }
        double rhs = 0;
        for (int j = 0; j < pointCount; ++j)
            rhs = rhs + v[j * s + r] * fitY[j];
        normalVector[r] = rhs;
    }
    // A polynomial of order s - 1 needs s distinct temperatures (or flows):
    // with fewer the system is singular, whatever round-off leaves of it.
    std::vector<double> distinct;
    for (int j = 0; j < pointCount; ++j)
        if (std::find(distinct.begin(), distinct.end(), fitX[j]) == distinct.end())
            distinct.push_back(fitX[j]);
    const bool solved = SolveNormalEquations(s) && static_cast<int>(distinct.size()) >= s;
    if (!solved)
        m_messages.showPumpMessage(GetResourceText(TextFittingError), PumpMessageStyle::Plain, QString());
    for (int k = 0; k < s; ++k)
        fitCoefficients[k] = normalVector[k];
    return solved;
}

bool CoefficientFitter::SolveNormalEquations(int size) {
    const int s = size;
    auto a = [&](int r, int c) -> double& { return normalMatrix[c + s * r]; };
    for (int k = 0; k < s; ++k) {
        int pivot = k;
        double largest = std::fabs(a(k, k));
        for (int r = k + 1; r < s; ++r) {
            if (std::fabs(a(r, k)) > largest) {
                largest = std::fabs(a(r, k));
                pivot = r;
            }
        }
        if (largest == 0) return false;
        if (pivot != k) {
            for (int c = k; c < s; ++c)
                std::swap(a(k, c), a(pivot, c));
            std::swap(normalVector[k], normalVector[pivot]);
        }
        const double d = a(k, k);
        for (int c = k; c < s; ++c)
            a(k, c) = a(k, c) / d;
        normalVector[k] = normalVector[k] / d;
        for (int r = 0; r < s; ++r) {
            if (r == k) continue;
            const double f = a(r, k);
            for (int c = k; c < s; ++c)
                a(r, c) = a(r, c) - a(k, c) * f;
            normalVector[r] = normalVector[r] - normalVector[k] * f;
        }
    }
    return true;
}

bool runPumpFit(CoefficientFitter& fitter, pump& p, int set) {
    return set < 2 ? fitter.FitSourceCoefficients(p, set) : fitter.FitCorrectionCoefficients(p, set - 2);
}

std::vector<int> unfittedSets(const pump& p) {
    struct Quiet : PumpMessageSink {
        void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
    } quiet;
    CoefficientFitter fitter(quiet);
    std::vector<int> sets;
    for (int set = 0; set < kPumpFitSets; ++set) {
        pump refit = p;
        (void)runPumpFit(fitter, refit, set);
        if (!(refit.coefficients == p.coefficients) || !(refit.flowCf == p.flowCf)) sets.push_back(set);
    }
    return sets;
}

QString unfittedCoefficientsQuestion(const std::vector<pump>& pumps) {
    // The sets by the names of the tabs their buttons are on.
    static constexpr int kSetNames[kPumpFitSets] = {2839, 2840, 4251, 4252};
    QStringList lines;
    for (const pump& p : pumps) {
        QStringList names;
        for (int set : unfittedSets(p))
            names << GetResourceText(kSetNames[set]);
        if (!names.isEmpty()) lines << p.name + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    }
    if (lines.isEmpty()) return {};
    return GetResourceText(TextUnfittedCoefficients).arg(lines.join(QLatin1Char('\n')));
}

QString FlowFactorText(double flowFactor) {
    return Format(flowFactor, u"###0.00");
}

} // namespace cvn
