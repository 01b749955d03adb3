#include "borehole/core/GFunctionMap.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"

#include <cmath>

namespace cvn {

namespace {
constexpr double kPi = 3.14159;                            // the map's value of pi
constexpr double kMetresPerFoot = units::MetrePerFootFile; // grid coordinates to feet
constexpr double kSecondsPerYear = 365.0 * 24 * 60 * 60;
constexpr int kHalfTable = GMapResponseTable::kSize / 2; // 512
constexpr int kHalfMap = GMapField::kSize / 2;           // 100
} // namespace

GMapInputs gMapInputsOf(const BoreholeDesign& d) {
    GMapInputs in;
    in.separationFt = d.separationDistance;
    in.boreLengthFt = d.fixedBoreLength;
    in.boreholeDiameterIn = d.boreholeDiameter;
    in.diffusivityFt2PerDay = d.soilDiffusivity;
    in.years = d.numberOfYears;
    in.customGrid = d.useExternalGrid != 0;
    in.gridMetres = d.gridCoordinates;
    in.rowsAcross = d.patternRows[0];
    in.rowsDown = d.patternRows[1];
    return in;
}

GMapLayout gMapLayout(const GMapInputs& in) {
    GMapLayout out;
    std::vector<std::array<double, 2>> feet;
    if (in.customGrid) {
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        std::vector<std::array<double, 2>> pts;
        for (const auto& p : in.gridMetres) {
            const double x = p[0] / kMetresPerFoot;
            const double y = p[1] / kMetresPerFoot;
            pts.push_back({x, y});
            if (x < xmin)
                xmin = x;
            else if (x > xmax)
                xmax = x;
            if (y < ymin)
                ymin = y;
            else if (y > ymax)
                ymax = y;
        }
        const double dx = xmax - xmin;
        const double dy = ymax - ymin;
        const double e = dx > dy ? dx : dy;
        out.cellFt = 2.0 * e / GMapField::kSize;
        for (const auto& p : pts)
            feet.push_back({p[0] - xmin - dx / 2.0, p[1] - ymin - dy / 2.0});
    } else {
        const double nA = in.rowsAcross;
        const double nD = in.rowsDown;
        const double nmax = nA > nD ? nA : nD;
        const double s = in.separationFt;
        out.cellFt = 2.0 * nmax * s / GMapField::kSize;
        for (int a = 0; a <= nA - 1; ++a)
            for (int b = 0; b <= nD - 1; ++b)
                feet.push_back({s * a - s * (nA - 1) / 2.0, s * b - s * (nD - 1) / 2.0});
    }
    for (const auto& f : feet) {
        if (out.cellFt == 0.0)
            out.boreCells.push_back({0.0, 0.0});
        else
            out.boreCells.push_back({f[0] / out.cellFt, f[1] / out.cellFt});
    }
    return out;
}

GMapTimes gMapTimes(const GMapInputs& in) {
    GMapTimes t;
    const double H = in.boreLengthFt;
    t.t = in.years * kSecondsPerYear;
    t.ts = in.diffusivityFt2PerDay != 0.0 ? 24.0 * 60 * 60 * H * H / (9.0 * in.diffusivityFt2PerDay) : 0.0;
    if (t.ts != 0.0 && t.t > 0.0) {
        t.R = t.t / t.ts;
        t.lnR = std::log(t.R);
    }
    t.exists = H != 0.0 && t.ts != 0.0 && t.t != 0.0;
    return t;
}

double gMapResponse(double r, const GMapInputs& in, const GMapTimes& times) {
    if (!times.exists) return 0.0;
    const double H = in.boreLengthFt;
    if (r == 0.0) r = in.boreholeDiameterIn / 12.0;
    if (times.R > 0.0 && times.R < 0.5) return std::log(H / (2.0 * r)) + 0.5 * times.lnR;
    return std::log(H / r) - 1.0 + 1.5 * r / H - std::pow(times.ts / times.t, 1.5) / (24.0 * std::sqrt(kPi));
}

GMapResponseTable::GMapResponseTable(double cellFt, const GMapInputs& in)
    : m_values(static_cast<size_t>(kSize + 1) * (kSize + 1), 0.0) {
    const GMapTimes times = gMapTimes(in);
    if (!times.exists) return;
    // The response depends on i^2 + j^2 only: evaluate each distance once.
    std::vector<double> byDistance(2 * kHalfTable * kHalfTable + 1, std::nan(""));
    for (int i = -kHalfTable; i < kHalfTable; ++i) {
        for (int j = -kHalfTable; j < kHalfTable; ++j) {
            const int q = i * i + j * j;
            double& g = byDistance[static_cast<size_t>(q)];
            if (std::isnan(g)) g = gMapResponse(cellFt * std::sqrt(double(q)), in, times);
            m_values[static_cast<size_t>(kHalfTable + i) * (kSize + 1) + (kHalfTable + j)] = g;
        }
    }
}

void addBoreToMap(GMapField& map, const GMapResponseTable& table, double xk, double yk) {
    for (int m = -kHalfMap; m < kHalfMap; ++m) {
        for (int n = -kHalfMap; n < kHalfMap; ++n) {
            const double u = kHalfTable + (m - xk);
            const double v = kHalfTable + (n - yk);
            if (u >= 0 && u < GMapResponseTable::kSize && v >= 0 && v < GMapResponseTable::kSize)
                map.at(kHalfMap + m, kHalfMap + n) += table.at(int(roundHalfEven(u)), int(roundHalfEven(v)));
        }
    }
}

GMapField computeGMapField(const GMapInputs& in, const std::function<void()>& afterBore) {
    const GMapLayout layout = gMapLayout(in);
    const GMapResponseTable table(layout.cellFt, in);
    GMapField map;
    for (const auto& b : layout.boreCells) {
        addBoreToMap(map, table, b[0], b[1]);
        if (afterBore) afterBore();
    }
    return map;
}

GMapSurface gMapSurface(const GMapField& map, double width, double height) {
    GMapSurface s;
    s.grid.assign(static_cast<size_t>(GMapSurface::kGrid + 1) * (GMapSurface::kGrid + 1), 0.0f);
    const int lo = int(roundHalfEven(-width / 2)), hi = int(roundHalfEven(width / 2 - 1));
    const int loY = int(roundHalfEven(-height / 2)), hiY = int(roundHalfEven(height / 2 - 1));
    double mn = 1000000, mx = -1000000;
    for (int i = lo; i <= hi; ++i) {
        for (int j = loY; j <= hiY; ++j) {
            const double v = map.at(kHalfMap + i, kHalfMap + j);
            if (v < mn) mn = v;
            if (v > mx) mx = v;
        }
    }
    s.minValue = mn;
    s.maxValue = mx;
    const double range = mx - mn;
    s.w3 = float(width / 3);
    s.h3 = float(height / 3);
    if (range == 0.0) return s;
    for (int i = lo; i <= hi; ++i) {
        for (int j = loY; j <= hiY; ++j) {
            if (-s.w3 <= i && i <= s.w3 && -s.h3 <= j && j <= s.h3) {
                const int gi = int(roundHalfEven(double(float(i) + s.w3)));
                const int gj = int(roundHalfEven(double(float(j) + s.w3)));
                s.grid[static_cast<size_t>(gi) * (GMapSurface::kGrid + 1) + gj] =
                    float((map.at(kHalfMap + i, kHalfMap + j) - mn) / range);
            }
        }
    }
    return s;
}

QString gMapTitle(const BoreholeDesign& d, bool metric, const std::function<QString(int)>& text) {
    const double S = metric ? d.separationDistance * units::MetrePerFoot : d.separationDistance;
    const double H = metric ? d.fixedBoreLength * units::MetrePerFoot : d.fixedBoreLength;
    const double D = metric ? d.boreholeDiameter * units::CentimetrePerInch : d.boreholeDiameter;
    const QString uL = text(metric ? 3306 : 3307);
    const QString uD = text(metric ? 5022 : 2417);
    const QString nb = Format(d.numberOfBoreholes, u"###0");
    const QString sS = Format(S, u"###0.0"), sH = Format(H, u"###0.0"), sD = Format(D, u"###0.00");
    const QString nl = QStringLiteral("\r\n");
    // Every language in its own words: the chart draws any script.
    QString t = text(6503) + nl + text(9056) + QStringLiteral(" = ") + nb + nl;
    if (d.useExternalGrid != 0)
        t += text(6505) + nl;
    else
        t += text(2506) + QStringLiteral(" (") + uL + QStringLiteral(") = ") + sS + nl;
    t += text(9033) + QStringLiteral(" (") + uL + QStringLiteral(") = ") + sH + nl;
    t += text(2423) + QStringLiteral(" (") + uD + QStringLiteral(") = ") + sD;
    return t;
}

} // namespace cvn
