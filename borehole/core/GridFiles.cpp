#include "borehole/core/GridFiles.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"

#include <QDir>

namespace cvn {

void GridArray::redim(int upperPoint) {
    m_values.assign(upperPoint < 0 ? 0 : static_cast<size_t>(upperPoint) + 1, {0.0, 0.0, 0.0});
}

double GridArray::at(int point, int coordinate) const {
    if (point < 0 || point > upperPoint() || coordinate < 0 || coordinate > 2) raise(ErrSubscript);
    return m_values[static_cast<size_t>(point)][static_cast<size_t>(coordinate)];
}

void GridArray::set(int point, int coordinate, double value) {
    if (point < 0 || point > upperPoint() || coordinate < 0 || coordinate > 2) raise(ErrSubscript);
    m_values[static_cast<size_t>(point)][static_cast<size_t>(coordinate)] = value;
}

QString gridFilesFolder(bool create) {
    const QString folder = QDir(documentsPath()).filePath(QStringLiteral("Grid Files"));
    if (create) QDir().mkpath(folder);
    return folder;
}

QString gridFilePath(const QString& relativeName) {
    return joinPath(gridFilesFolder(), relativeName);
}

double gridFileVersion(const QString& firstLine) {
    try {
        return Val(QStringView(firstLine).right(4));
    } catch (const VbError&) {
        return 0;
    }
}

bool isGridUnitLine(const QString& line) {
    static const QStringList accepted{QStringLiteral("English"), QStringLiteral("ENGLISH"),
                                      QStringLiteral("english"), QStringLiteral("Metric"),
                                      QStringLiteral("METRIC"),  QStringLiteral("metric")};
    return accepted.contains(line);
}

GridReadResult parseGridLines(const QStringList& lines) {
    GridReadResult r;
    if (lines.isEmpty()) {
        r.detail = QStringLiteral("The grid file is empty.");
        return r;
    }
    const double version = gridFileVersion(lines.first());
    qsizetype unitIndex = -1;
    if (version == 0)
        unitIndex = 0;
    else if (version >= 7)
        unitIndex = 3;
    if (unitIndex < 0) {
        r.status = GridReadStatus::UnitLineRejected;
        r.detail = QStringLiteral("The grid file's header version is not one this program reads.");
        return r;
    }
    if (unitIndex >= lines.size()) {
        r.detail = QStringLiteral("The grid file ends before its unit line.");
        return r;
    }
    const QString& unit = lines[unitIndex];
    if (!isGridUnitLine(unit)) {
        r.status = GridReadStatus::UnitLineRejected;
        r.detail = QStringLiteral("The unit line is neither English nor Metric.");
        return r;
    }
    r.metricFile = unit.compare(QStringLiteral("metric"), Qt::CaseInsensitive) == 0;
    const qsizetype count = lines.size() - unitIndex - 1;
    if (count < 1) {
        r.detail = QStringLiteral("The grid file holds no borehole.");
        return r;
    }
    if (count > 32767) {
        r.detail = QStringLiteral("The grid file holds more than 32767 boreholes.");
        return r;
    }
    const double factor = r.metricFile ? 1.0 : kGridFileMetresPerFoot;
    std::vector<GridPoint> points;
    points.reserve(static_cast<size_t>(count));
    for (qsizetype i = unitIndex + 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma <= 0) {
            r.status = GridReadStatus::BadBoreholeLine;
            r.detail = QStringLiteral("Line %1 of the grid file holds no x,y pair.").arg(i + 1);
            return r;
        }
        try {
            const double x = Val(QStringView(line).left(comma));
            const double y = Val(QStringView(line).mid(comma + 1));
            points.push_back({x * factor, y * factor});
        } catch (const VbError&) {
            r.detail = QStringLiteral("Line %1 of the grid file holds a number too large.").arg(i + 1);
            return r;
        }
    }
    r.status = GridReadStatus::Ok;
    r.points = std::move(points);
    return r;
}

GridReadResult readGridFile(const QString& path) {
    QStringList lines;
    try {
        lines = readTextLines(path);
    } catch (const VbError& e) {
        GridReadResult r;
        r.detail = e.messageText();
        return r;
    }
    return parseGridLines(lines);
}

QStringList rectangularGridLines(double rowsAcross, double rowsDown, double separationFt, bool metric) {
    QStringList out;
    out << (metric ? QStringLiteral("metric") : QStringLiteral("english"));
    const double s = metric ? separationFt * units::MetrePerFoot : separationFt;
    const QLocale c = QLocale::c();
    for (int i = 0; i <= rowsAcross - 1; ++i)
        for (int j = 0; j <= rowsDown - 1; ++j)
            out << Format(i * s, u"##0.00", c) + QLatin1Char(',') + Format(j * s, u"##0.00", c);
    return out;
}

bool writeRectangularGridFile(const QString& path, double rowsAcross, double rowsDown, double separationFt,
                              bool metric, QString* error) {
    TextFileWriter w;
    for (const QString& l : rectangularGridLines(rowsAcross, rowsDown, separationFt, metric))
        w.line(l);
    if (w.commit(path)) return true;
    if (error) *error = w.errorString();
    return false;
}

QStringList gridPointListLines(const std::vector<GridPoint>& points, bool metric, const QString& pointWord,
                               const QLocale& locale) {
    QStringList out;
    out << pointWord + QStringLiteral("\tX\tY");
    for (size_t i = 0; i < points.size(); ++i) {
        const double x = metric ? points[i].x : points[i].x / units::MetrePerFoot;
        const double y = metric ? points[i].y : points[i].y / units::MetrePerFoot;
        out << QString::number(i + 1) + QStringLiteral(":\t") + Format(x, u"###0.00", locale) +
                   QStringLiteral(",\t") + Format(y, u"###0.00", locale);
    }
    return out;
}

} // namespace cvn
