#include "tools/core/GridBuilder.h"

#include "engineering/core/GridFileReader.h"

#include "borehole/core/GridFiles.h"
#include "common/core/FileAccess.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <optional>

namespace cvn::tools {

int insertGridPoint(GridPointList& points, int selectedPoint, int16_t group) {
    if (static_cast<int>(points.size()) >= MaxGridPoints) return 0;
    GridPoint p;
    p.group = group;
    p.ID = static_cast<int16_t>(points.size() + 1);
    const int count = static_cast<int>(points.size());
    const int position = (selectedPoint >= 1 && selectedPoint <= count) ? selectedPoint + 1 : count + 1;
    points.insert(points.begin() + (position - 1), p);
    return position;
}

int removeGridPoint(GridPointList& points, int position) {
    if (position < 1 || position > static_cast<int>(points.size())) return points.empty() ? 0 : 1;
    points.erase(points.begin() + (position - 1));
    if (points.empty()) return 0;
    return position == 1 ? 1 : position - 1;
}

void loadAutoBuildDefaults(AutoBuildParameters& a) {
    if (a.pattern == AutoBuildPattern::Circle) {
        a.count = {10, 1, 1, 1};
        a.distance = {15, 0, 0, 0};
    } else {
        a.count = {2, 2, 2, 2};
        a.distance = {15, 15, 15, 15};
    }
}

std::vector<std::array<double, 2>> autoBuildPositions(const AutoBuildParameters& a) {
    std::vector<std::array<double, 2>> out;
    const double ox = a.offset[0];
    const double oy = a.offset[1];
    const int nx = a.count[0];
    const int ny = a.count[1];
    const double px = a.distance[0];
    const double py = a.distance[1];
    auto at = [&](int i, int j) { return std::array<double, 2>{ox + i * px, oy + j * py}; };
    switch (a.pattern) {
    case AutoBuildPattern::None:
        break;
    case AutoBuildPattern::RectangularGrid:
        // Row by row: the points of row 0 from left to right, then row 1 ...
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                out.push_back(at(i, j));
        break;
    case AutoBuildPattern::HollowSquare: {
        const bool T = a.sides[0], L = a.sides[1], R = a.sides[2], B = a.sides[3];
        if (B) {
            for (int i = 0; i < nx; ++i)
                out.push_back(at(i, 0));
        } else if (!(T && ny == 1)) {
            if (L) out.push_back(at(0, 0));
            if (R) out.push_back(at(nx - 1, 0));
        }
        if (L && ny >= 3)
            for (int j = 1; j <= ny - 2; ++j)
                out.push_back(at(0, j));
        if (R && ny >= 3)
            for (int j = 1; j <= ny - 2; ++j)
                out.push_back(at(nx - 1, j));
        if (ny >= 2 || (ny == 1 && T && !B)) {
            if (T) {
                for (int i = 0; i < nx; ++i)
                    out.push_back(at(i, ny - 1));
            } else {
                if (L) out.push_back(at(0, ny - 1));
                if (R) out.push_back(at(nx - 1, ny - 1));
            }
        }
        break;
    }
    case AutoBuildPattern::Circle: {
        // The step and the degree factor keep the constants the layouts were
        // always built with, so a circle lands where earlier files put it.
        const int n = a.count[0];
        const double r = a.distance[0];
        const double a0 = a.distance[1] * 3.14159 / 180.0;
        const double s = n > 0 ? 6.28318 / n : 0.0;
        for (int k = 0; k < n; ++k) {
            const double angle = k * s + a0;
            out.push_back({ox + r * std::sin(angle), oy + r * std::cos(angle)});
        }
        break;
    }
    }
    return out;
}

AutoBuildStatus autoBuild(GridPointList& points, const AutoBuildParameters& a) {
    const auto positions = autoBuildPositions(a);
    if (positions.empty()) return AutoBuildStatus::NoPoints;
    if (points.size() + positions.size() > static_cast<size_t>(MaxGridPoints))
        return AutoBuildStatus::TooMany;
    // Every new point is compared with all points before it, old and new.
    for (size_t k = 0; k < positions.size(); ++k) {
        const auto& p = positions[k];
        for (const GridPoint& q : points)
            if (q.x == p[0] && q.y == p[1]) return AutoBuildStatus::RepeatPoint;
        for (size_t m = 0; m < k; ++m)
            if (positions[m] == p) return AutoBuildStatus::RepeatPoint;
    }
    const size_t previous = points.size();
    for (size_t k = 0; k < positions.size(); ++k) {
        GridPoint g;
        g.x = positions[k][0];
        g.y = positions[k][1];
        g.group = a.group;
        g.ID = static_cast<int16_t>(previous + k + 1);
        points.push_back(g);
    }
    return AutoBuildStatus::Added;
}

QString gridBuilderHeader(int majorVersion, int minorVersion) {
    return QStringLiteral("Corvane Grid Builder Data File Version ") + QString::number(majorVersion) +
           QLatin1Char('.') + QString::number(minorVersion);
}

QStringList gridBuilderFileLines(const GridPointList& points, bool metric, int majorVersion, int minorVersion,
                                 const QDate& date) {
    QStringList out;
    out << gridBuilderHeader(majorVersion, minorVersion) << QLocale().toString(date, QLocale::ShortFormat)
        << QString() << (metric ? QStringLiteral("Metric") : QStringLiteral("English"));
    const double f = metric ? units::MetrePerFoot : 1.0;
    const QLocale c = QLocale::c();
    for (const GridPoint& p : points)
        out << Format(p.x * f, u"##0.00", c) + QLatin1Char(',') + Format(p.y * f, u"##0.00", c) +
                   QLatin1Char(',') + QString::number(p.group) + QLatin1Char(',') + QString::number(p.ID);
    return out;
}

GridBuilderSave gridBuilderSave(const GridPointList& points, bool metric, int majorVersion, int minorVersion,
                                const QDate& date) {
    GridBuilderSave save;
    save.lines = gridBuilderFileLines(points, metric, majorVersion, minorVersion, date);
    if (points.empty()) return save;
    try {
        (void)parseGridFile(save.lines, QString());
    } catch (const InputRefused& e) {
        save.refusal = e.refusal();
    }
    return save;
}

GridBuilderReadResult readGridBuilderFile(const QString& path) {
    try {
        return parseGridBuilderLines(TextLines::fromFile(path), QFileInfo(path).fileName());
    } catch (const VbError& e) {
        GridBuilderReadResult read;
        read.message = fileFailureText(path, e);
        return read;
    }
}

GridBuilderReadResult parseGridBuilderLines(const TextLines& lines, const QString& fileName) {
    // The one grid-file reader; the builder holds feet.
    GridBuilderReadResult r;
    try {
        const GridFileContents c = parseGridFile(lines, fileName);
        r.points.reserve(c.rows.size());
        for (const GridFileRow& row : c.rows) {
            GridPoint p;
            p.x = c.metric ? row.x / units::MetrePerFoot : row.x;
            p.y = c.metric ? row.y / units::MetrePerFoot : row.y;
            p.group = static_cast<int16_t>(row.group);
            p.ID = static_cast<int16_t>(row.id);
            r.points.push_back(p);
        }
        r.status = GridBuilderReadStatus::Ok;
    } catch (const GridFileRefused& e) {
        r.status = e.unitLine() ? GridBuilderReadStatus::UnitError : GridBuilderReadStatus::Rejected;
        r.message = e.refusal().message();
    }
    return r;
}

FileFields gridBuilderFileFields(const TextLines& lines) {
    FileFields fields;
    try {
        (void)parseGridFile(lines, QString(), &fields);
    } catch (const GridFileRefused&) {
        // the rows up to the refused one
    }
    return fields;
}

} // namespace cvn::tools
