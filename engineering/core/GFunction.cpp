#include "engineering/core/GFunction.h"

#include "engineering/core/GridFileReader.h"

#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "engineering/core/PipeResistance.h"
#include "engineering/core/VbMath.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace cvn {

void BoreDistanceTable::redim(int n) {
    m_n = n;
    const size_t side = n >= 0 ? static_cast<size_t>(n) + 1 : 0;
    m_data.assign(side * side, 0.0);
}

size_t BoreDistanceTable::index(int i, int j) const {
    if (i < 0 || j < 0 || i > m_n || j > m_n) raise(ErrSubscript);
    return static_cast<size_t>(i) * (static_cast<size_t>(m_n) + 1) + static_cast<size_t>(j);
}

namespace modGFunction {

namespace {
constexpr double MetrePerFoot = units::MetrePerFootFile; // grid and table files

void setProgress(GFunctionProgress* progress, double value) {
    if (progress) progress->setValue(value);
}

// Representative distances in order of first appearance, found by value
// through 0.1 m buckets (a match lies in the bucket of d or a neighbour).
class DistanceList {
public:
    // List position of the first listed distance within 0.1 m of d, or -1.
    int find(double d) const {
        const int64_t key = bucket(d);
        int best = -1;
        for (int64_t b = key - 2; b <= key + 2; ++b) {
            const auto [first, last] = m_buckets.equal_range(b);
            for (auto it = first; it != last; ++it)
                if (std::fabs(d - m_values[static_cast<size_t>(it->second)]) < 0.1 &&
                    (best < 0 || it->second < best))
                    best = it->second;
        }
        return best;
    }
    int append(double d) {
        const int k = static_cast<int>(m_values.size());
        m_buckets.emplace(bucket(d), k);
        m_values.push_back(d);
        return k;
    }
    const std::vector<double>& values() const { return m_values; }

private:
    static int64_t bucket(double d) {
        const double b = std::floor(d * 10.0);
        return b > 1e15 ? int64_t(1e15) : b < -1e15 ? int64_t(-1e15) : b == b ? static_cast<int64_t>(b) : 0;
    }
    std::vector<double> m_values;
    std::unordered_multimap<int64_t, int> m_buckets;
};
} // namespace

void ReadGridFile(const QString& gridFileName, BoreCoordinates& boreCoordinates, int& count) {
    count = 0;
    // Only names in the "Grid Files" folder or below it.
    if (!staysInsideFolder(gridFileName)) raise(ErrBadFileName);
    const QString path =
        findFileCaseInsensitive(documentsFile(QStringLiteral("\\Grid Files\\") + gridFileName));
    // The one grid-file reader: the whole file is read, or refused.
    const GridFileContents c = readGridFile(path, QFileInfo(gridFileName).fileName());
    const double factor = c.metric ? 1.0 : MetrePerFoot;
    boreCoordinates.assign(c.rows.size() + 1, {0.0, 0.0, 0.0});
    for (size_t i = 0; i < c.rows.size(); ++i) {
        boreCoordinates[i][0] = c.rows[i].x * factor;
        boreCoordinates[i][1] = c.rows[i].y * factor;
    }
    count = static_cast<int>(c.rows.size());
}

CalcStatus BuildBoreDistances(BoreDistanceTable& boreDistances, int a, int b, double separation,
                              bool useGridFile, const QString& gridFileName, int& boreCount) {
    BoreCoordinates coordinates;
    if (useGridFile) {
        try {
            ReadGridFile(gridFileName, coordinates, boreCount);
        } catch (const VbError& e) {
            return CalcStatus::fail(CalcFailure::GridFileError, e.messageText());
        } catch (const InputRefused& e) {
            return CalcStatus::fail(CalcFailure::GridFileError, e.refusal().message());
        }
    } else {
        boreCount = a * b;
        if (boreCount < 0) boreCount = 0;
        coordinates.assign(static_cast<size_t>(boreCount) + 1, {0.0, 0.0, 0.0});
        for (int j = 0; j < b; ++j)
            for (int i = 0; i < a; ++i) {
                auto& row = coordinates[static_cast<size_t>(a * j + i)];
                row[0] = i * separation;
                row[1] = j * separation;
            }
    }

    const int n = boreCount;
    boreDistances.redim(n);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const auto& p = coordinates[static_cast<size_t>(i)];
            const auto& q = coordinates[static_cast<size_t>(j)];
            const double d = std::sqrt(modCalculations::IntegerPower(p[1] - q[1], 2) +
                                       modCalculations::IntegerPower(p[0] - q[0], 2));
            boreDistances.at(i, j) = d;
            boreDistances.at(j, i) = d;
        }
    }
    return CalcStatus::success();
}

double SingleBoreGValue(double rb, double H, double t, double alpha, double lambda) {
    const double tau = 9.0 * alpha * t / (H * H);
    if (tau > 0.0 && tau < 0.5) return vbmath::log(vbmath::div(H, 2.0 * rb)) + lambda / 2.0;
    const double sqrtPi = std::sqrt(3.14159);
    return 0.5 * (-2.0 - 2.0 * vbmath::log(vbmath::div(rb, H)) + 3.0 * rb / H -
                  vbmath::div(1.0, 12.0 * sqrtPi * std::pow(tau, 1.5)));
}

namespace {

// The finite-line-source response of a line of length H to a parallel line
// of the same length at distance r, both from the ground surface down, with
// a uniform heat rate on the source and the ground surface held at the
// undisturbed temperature (a mirror line above it), averaged over the
// receiving line (Claesson and Javed's form):
//   g = 1/2 * integral from x0 to infinity of exp(-rho^2 x^2) Y(x) / x^2 dx,
//   Y(x) = 4 ierf(x) - ierf(2x),  ierf(x) = x erf(x) - (1 - exp(-x^2)) / sqrt(pi),
// with x = H s, rho = r / H and x0 = H / sqrt(4 alpha t). With u = ln x the
// integrand becomes 1/2 exp(-rho^2 x^2) Y(x) / x, smooth in u; it is summed
// by 8-point Gauss-Legendre panels in u.

constexpr double SqrtPi = 1.77245385090551602730;

// 1/2 Y(x) / x. Below x = 0.25 from its series, which keeps the digits that
// the difference of the two ierf terms (both ~x^2, Y ~ 2 x^4 / sqrt(pi)) loses.
double lineKernel(double x) {
    if (x < 0.25) {
        // ierf(x) = sum (-1)^n x^(2n+2) / (n! (2n+1) (n+1)) / sqrt(pi), so
        // Y(x) = sum over n >= 1 of (-1)^n (4 - 4^(n+1)) x^(2n+2) / (n! (2n+1) (n+1)) / sqrt(pi).
        const double x2 = x * x;
        double power = x2 * x2; // x^(2n+2) for n = 1
        double factorial = 1.0; // n!
        double four = 16.0;     // 4^(n+1)
        double sum = 0.0;
        for (int n = 1; n <= 30; ++n) {
            if (n > 1) {
                factorial *= n;
                four *= 4.0;
                power *= x2;
            }
            const double term = (4.0 - four) * power / (factorial * (2.0 * n + 1.0) * (n + 1.0));
            sum += (n % 2 == 1) ? -term : term;
            if (std::fabs(term) < 1e-17 * std::fabs(sum)) break;
        }
        return 0.5 * sum / SqrtPi / x;
    }
    const auto ierf = [](double v) { return v * std::erf(v) + std::expm1(-v * v) / SqrtPi; };
    return 0.5 * (4.0 * ierf(x) - ierf(2.0 * x)) / x;
}

// Gauss-Legendre nodes and weights on [-1, 1], 8 points.
constexpr std::array<double, 8> GaussNode = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                             -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                             0.7966664774136267,  0.9602898564975363};
constexpr std::array<double, 8> GaussWeight = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                               0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                               0.2223810344533745, 0.1012285362903763};

// Panels end where exp(-rho^2 x^2) < exp(-CutExponent) (relative to the
// integral's own start for a late-starting one).
constexpr double CutExponent = 60.0;

// The table's time points ln(t/ts) = -15 + row/2 fall on u = ln(1.5) - lambda/2
// (x0 = 3 / (2 exp(lambda/2)) whatever H and alpha are): panel j runs from
// ln(1.5) - 5/2 + j/4 to the next quarter, so panel 40 - row starts at row's
// time point and the panels above it add up to its pair values.
constexpr double PanelWidth = 0.25;
double panelStart(int j) {
    return std::log(1.5) - 2.5 + PanelWidth * j;
}

// Gauss nodes of the table's panels 0..count-1: x^2 and weight * kernel.
struct TablePanels {
    std::vector<double> x2, weight; // 8 per panel
    explicit TablePanels(int count) {
        x2.reserve(static_cast<size_t>(count) * 8);
        weight.reserve(static_cast<size_t>(count) * 8);
        for (int j = 0; j < count; ++j) {
            const double u0 = panelStart(j);
            for (size_t i = 0; i < 8; ++i) {
                const double x = std::exp(u0 + PanelWidth * (GaussNode[i] + 1.0) / 2.0);
                x2.push_back(x * x);
                weight.push_back(PanelWidth / 2.0 * GaussWeight[i] * lineKernel(x));
            }
        }
    }
    double panel(int j, double rho2) const {
        const size_t base = static_cast<size_t>(j) * 8;
        double sum = 0.0;
        for (size_t i = base; i < base + 8; ++i)
            sum += weight[i] * std::exp(-rho2 * x2[i]);
        return sum;
    }
};

// Number of table panels that a pair at rho = r/H needs: the rest lie beyond
// exp(-CutExponent).
int panelsNeeded(double rho) {
    const double uEnd = std::log(std::sqrt(CutExponent) / rho);
    const int count = static_cast<int>(std::ceil((uEnd - panelStart(0)) / PanelWidth));
    return count < 0 ? 0 : count;
}

} // namespace

double BorePairGValue(double r, double H, double t, double alpha) {
    if (!(t > 0.0) || !(alpha > 0.0)) return 0.0; // no heat has left the source yet
    const double x0 = vbmath::div(std::fabs(H), std::sqrt(4.0 * alpha * t));
    const double rho = vbmath::div(std::fabs(r), std::fabs(H));
    if (rho == 0.0) raise(ErrDivisionByZero); // coincident lines
    const double rho2 = rho * rho;
    const double start = rho2 * x0 * x0;
    double u = std::log(x0);
    double g = 0.0;
    for (;;) {
        const double exponent = rho2 * std::exp(2.0 * u);
        if (exponent > start + CutExponent) break;
        // Quarter panels where the Gaussian factor is flat; narrower where it
        // falls steeply (its exponent grows by at most 1 over a panel).
        const double h = exponent > 2.0 ? std::min(PanelWidth, 1.0 / exponent) : PanelWidth;
        double sum = 0.0;
        for (size_t i = 0; i < 8; ++i) {
            const double x = std::exp(u + h * (GaussNode[i] + 1.0) / 2.0);
            sum += GaussWeight[i] * std::exp(-rho2 * x * x) * lineKernel(x);
        }
        g += h / 2.0 * sum;
        u += h;
    }
    return g;
}

void SumFiniteLineSource(GFunctionProgress* progress, GFunctionTable& table,
                         const BoreDistanceTable& boreDistances, double rb, double H, double alpha, int n) {
    const double ts = alpha != 0.0 ? H * H / (9.0 * alpha) : 0.0;
    if (progress) progress->setValue(progress->minimum());

    // Group the distances: each pair takes the first listed distance within
    // 0.1 m. A distance listed later lies 0.1 m or more from every earlier
    // one, so the first listed match found while listing stays the first.
    DistanceList list;
    const size_t side = n > 0 ? static_cast<size_t>(n) : 0;
    std::vector<int32_t> pairIndex; // pairs i < j, row by row
    pairIndex.reserve(side * (side > 0 ? side - 1 : 0) / 2);
    if (n > 0) {
        list.append(boreDistances.at(0, 1));
        for (int i = 0; i < n; ++i) {
            setProgress(progress, 25.0 * i / n);
            const double* row = boreDistances.row(i);
            for (int j = i + 1; j < n; ++j) {
                int k = list.find(row[j]);
                if (k < 0) k = list.append(row[j]);
                pairIndex.push_back(k);
            }
        }
    }
    // Every bore sums the responses of all others: count the ordered pairs
    // that share each representative distance.
    const std::vector<double>& representatives = list.values();
    std::vector<double> pairCount(representatives.size(), 0.0);
    size_t next = 0;
    for (int i = 0; i < n; ++i) {
        setProgress(progress, 25.0 + 25.0 * i / n);
        for (int j = i + 1; j < n; ++j)
            pairCount[static_cast<size_t>(pairIndex[next++])] += 2.0;
    }

    // Pair responses by distance, built up from the latest time point back:
    // the value at row r is the sum of panels 40 - r and above.
    struct Pair {
        double rho2, count, value;
        int panels;
    };
    std::vector<Pair> pairs;
    int panelCount = GFunctionTable::LastTimeRow + 1;
    if (ts != 0.0 && H != 0.0) {
        for (size_t k = 0; k < representatives.size(); ++k) {
            if (pairCount[k] == 0.0) continue;
            const double r = representatives[k] != 0.0 ? representatives[k] : rb;
            const double rho = std::fabs(r / H);
            if (rho == 0.0) raise(ErrDivisionByZero);
            pairs.push_back({rho * rho, pairCount[k], 0.0, panelsNeeded(rho)});
            panelCount = std::max(panelCount, pairs.back().panels);
        }
    }
    const TablePanels panels(ts != 0.0 ? panelCount : 0);

    for (int r = 0; r <= GFunctionTable::LastTimeRow; ++r) {
        const double lambda = -15.0 + r / 2.0;
        setProgress(progress, 50.0 + 2.5 * (lambda + 15.0));
        if (ts == 0.0) break;
        const double t = std::exp(lambda) * ts;
        const int first = GFunctionTable::LastTimeRow - r; // the panel starting at this time point
        double neighbours = 0.0;
        for (Pair& p : pairs) {
            const int last = r == 0 ? p.panels - 1 : first;
            for (int j = last; j >= first; --j)
                if (j < p.panels) p.value += panels.panel(j, p.rho2);
            neighbours += p.count * p.value;
        }
        const double single = SingleBoreGValue(rb, H, t, alpha, lambda);
        const double g = n >= 2 ? single + neighbours / n : single;
        table.set(r, 0, lambda);
        table.set(r, 1, g);
    }
}

CalcStatus CalculateGFunction(GFunctionProgress* progress, GFunctionTable& table, double H,
                              double diffusivity, double D, int a, int b, double S, bool useGridFile,
                              const QString& gridFileName, int& boreCount) {
    table.clear();
    if (!(H > 0.0)) return CalcStatus::fail(CalcFailure::NonPositiveDepth);
    if (!(diffusivity > 0.0)) return CalcStatus::fail(CalcFailure::NonPositiveDiffusivity);
    if (!(D > 0.0)) return CalcStatus::fail(CalcFailure::NonPositiveDiameter);

    const double Sm = S * MetrePerFoot;
    const double Hm = H * MetrePerFoot;
    const double rb = (D / 2.0) * MetrePerFoot;
    const double alpha = diffusivity / units::SqftDayPerSqmSecond;

    BoreDistanceTable distances;
    boreCount = 0;
    const CalcStatus built = BuildBoreDistances(distances, a, b, Sm, useGridFile, gridFileName, boreCount);
    if (!built) return built;
    if (boreCount <= 0) return CalcStatus::fail(CalcFailure::NoBores);

    GFunctionTable working;
    working.redim();
    SumFiniteLineSource(progress, working, distances, rb, Hm, alpha, boreCount);
    table.redim();
    for (int r = 0; r < GFunctionTable::LastRow; ++r)
        for (int c = 0; c < 2; ++c)
            if (working.hasValue(r, c)) table.set(r, c, working.value(r, c));
    return CalcStatus::success();
}

} // namespace modGFunction
} // namespace cvn
