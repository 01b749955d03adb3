#include "engineering/GFunction.h"

#include "common/Folders.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/VbError.h"
#include "engineering/PipeResistance.h"
#include "engineering/VbMath.h"

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <map>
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
constexpr double MetrePerFoot = 0.304799;

bool isUnitWord(const QString& w, bool& english) {
    if (w == QLatin1String("Metric") || w == QLatin1String("metric") || w == QLatin1String("METRIC")) {
        english = false;
        return true;
    }
    if (w == QLatin1String("English") || w == QLatin1String("english") || w == QLatin1String("ENGLISH")) {
        english = true;
        return true;
    }
    return false;
}

void setProgress(GFunctionProgress* progress, double value) {
    if (progress) progress->setValue(value);
}

// Representative distances in order of first appearance, found by value.
class DistanceList {
public:
    // List position of the first listed distance within 0.1 m of d, or -1.
    int find(double d) const {
        int best = -1;
        for (auto it = m_byValue.lower_bound(d - 0.1 - 1e-9);
             it != m_byValue.end() && it->first < d + 0.1 + 1e-9; ++it) {
            if (std::fabs(d - it->first) < 0.1 && (best < 0 || it->second < best)) best = it->second;
        }
        return best;
    }
    void append(double d) {
        m_byValue.emplace(d, static_cast<int>(m_values.size()));
        m_values.push_back(d);
    }
    const std::vector<double>& values() const { return m_values; }

private:
    std::vector<double> m_values;
    std::multimap<double, int> m_byValue;
};
} // namespace

void ReadGridFile(const QString& gridFileName, BoreCoordinates& boreCoordinates, int& count) {
    count = 0;
    const QString path =
        findFileCaseInsensitive(documentsFile(QStringLiteral("\\Grid Files\\") + gridFileName));
    LineReader reader(path); // 53 when the file cannot be found

    const QString header = reader.line();
    const double version = Val(QStringView(header).right(4));
    QString unitWord;
    if (version == 0.0) {
        unitWord = header;
    } else if (version >= 7.0) {
        reader.skip(2);
        unitWord = reader.line();
    } else {
        return;
    }
    bool english = false;
    if (!isUnitWord(unitWord, english)) return;

    const int lines = reader.lineCount() - reader.lineNumber();
    boreCoordinates.assign(static_cast<size_t>(lines) + 1, {0.0, 0.0, 0.0});
    const double factor = english ? MetrePerFoot : 1.0;
    do {
        const QString text = reader.line(); // 62 when the unit word was the last line
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma < 0) raise(ErrInvalidCall);
        const double x = Val(QStringView(text).left(comma));
        const double y = Val(QStringView(text).mid(comma + 1));
        auto& row = boreCoordinates[static_cast<size_t>(count)];
        row[0] = x * factor;
        row[1] = y * factor;
        ++count;
    } while (!reader.atEnd());
}

CalcStatus BuildBoreDistances(BoreDistanceTable& boreDistances, int a, int b, double separation,
                              bool useGridFile, const QString& gridFileName, int& boreCount) {
    BoreCoordinates coordinates;
    if (useGridFile) {
        try {
            ReadGridFile(gridFileName, coordinates, boreCount);
        } catch (const VbError& e) {
            return CalcStatus::fail(CalcFailure::GridFileError, e.messageText());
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

double BorePairGValue(double r, double H, double t, double alpha) {
    if (t <= r * r / (81.0 * alpha)) return 0.0;
    const double tau = 9.0 * alpha * t / (H * H);
    if (tau > 0.0 && tau < 0.5) return vbmath::log(vbmath::div(H, 2.0 * r)) + 0.5 * vbmath::log(tau);
    const double sqrtPi = std::sqrt(3.14159);
    return 0.5 * (-2.0 - 2.0 * vbmath::log(vbmath::div(r, H)) + 3.0 * r / H -
                  vbmath::div(1.0, 12.0 * sqrtPi * std::pow(tau, 1.5)));
}

void SumFiniteLineSource(GFunctionProgress* progress, GFunctionTable& table,
                         const BoreDistanceTable& boreDistances, double rb, double H, double alpha, int n) {
    const double ts = alpha != 0.0 ? H * H / (9.0 * alpha) : 0.0;
    if (progress) progress->setValue(progress->minimum());

    // Group the distances: each pair takes the first listed distance within 0.1 m.
    DistanceList list;
    const size_t side = n > 0 ? static_cast<size_t>(n) : 0;
    std::vector<int32_t> pairIndex(side * side, 0);
    if (n > 0) {
        list.append(boreDistances.at(0, 1));
        for (int i = 0; i < n; ++i) {
            setProgress(progress, 25.0 * i / n);
            const double* row = boreDistances.row(i);
            for (int j = i + 1; j < n; ++j)
                if (list.find(row[j]) < 0) list.append(row[j]);
        }
        std::unordered_map<double, int32_t> found;
        for (int i = 0; i < n; ++i) {
            setProgress(progress, 25.0 + 25.0 * i / n);
            const double* row = boreDistances.row(i);
            for (int j = 0; j < n; ++j) {
                const double d = row[j];
                auto it = found.find(d);
                if (it == found.end()) {
                    const int k = list.find(d);
                    it = found.emplace(d, k < 0 ? 0 : k).first;
                }
                pairIndex[static_cast<size_t>(i) * side + static_cast<size_t>(j)] = it->second;
            }
        }
    }

    // A pair counts once t - d^2/alpha > 0 with its exact distance d.
    std::vector<double> threshold(side * side, 0.0);
    for (int i = 0; i < n; ++i) {
        const double* row = boreDistances.row(i);
        for (int j = 0; j < n; ++j)
            threshold[static_cast<size_t>(i) * side + static_cast<size_t>(j)] = row[j] * row[j] / alpha;
    }

    const std::vector<double>& representatives = list.values();
    std::vector<double> pairValue(representatives.size(), 0.0);
    for (int r = 0; r <= GFunctionTable::LastTimeRow; ++r) {
        const double lambda = -15.0 + r / 2.0;
        setProgress(progress, 50.0 + 2.5 * (lambda + 15.0));
        if (ts == 0.0) break;
        const double t = std::exp(lambda) * ts;
        for (size_t k = 0; k < representatives.size(); ++k) {
            const double rij = representatives[k] != 0.0 ? representatives[k] : rb;
            pairValue[k] = BorePairGValue(rij, H, t, alpha);
        }
        const double single = SingleBoreGValue(rb, H, t, alpha, lambda);
        double g = single;
        if (n >= 2) {
            double total = 0.0;
            for (int i = 0; i < n; ++i) {
                const size_t base = static_cast<size_t>(i) * side;
                double s = single;
                for (int j = 0; j < n; ++j) {
                    if (j == i) continue;
                    if (t - threshold[base + static_cast<size_t>(j)] > 0.0)
                        s += pairValue[static_cast<size_t>(pairIndex[base + static_cast<size_t>(j)])];
                }
                total += s;
            }
            g = total / n;
        }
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
    const double alpha = diffusivity / 930001.85856;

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
