#include "borehole/core/GridFiles.h"

#include "engineering/core/GridFileReader.h"

#include "common/core/FileAccess.h"
#include "common/core/FileClaim.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/KnownFiles.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QFileInfo>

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
    // A name that would leave the folder names no file.
    return resolveName(relativeName, NameScope::BelowFolder, gridFilesFolder(), true).path;
}

double gridFileVersion(const QString& firstLine) {
    return gridHeaderVersion(firstLine);
}

bool isGridUnitLine(const QString& line) {
    return isGridUnitWord(line);
}

GridReadResult parseGridLines(const TextLines& lines, const QString& fileName) {
    // One reader and one rule set for every grid file of the program.
    GridReadResult r;
    try {
        const GridFileContents c = parseGridFile(lines, fileName);
        r.metricFile = c.metric;
        const double factor = c.metric ? 1.0 : kGridFileMetresPerFoot;
        r.points.reserve(c.rows.size());
        for (const GridFileRow& row : c.rows)
            r.points.push_back({row.x * factor, row.y * factor});
        r.status = GridReadStatus::Ok;
        r.lines = lines;
    } catch (const GridFileRefused& e) {
        r.status = e.unitLine() ? GridReadStatus::UnitLineRejected : GridReadStatus::BadBoreholeLine;
        r.detail = e.refusal().message();
    }
    return r;
}

GridReadResult readGridFile(const QString& path) {
    TextLines lines;
    try {
        lines = TextLines::fromFile(path);
    } catch (const VbError& e) {
        GridReadResult r;
        r.detail = fileFailureText(path, e);
        return r;
    }
    GridReadResult r = parseGridLines(lines, QFileInfo(path).fileName());
    if (r.ok()) r.digest = fileDigest(path);
    return r;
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
    // Never over a grid file that another running copy of the program holds.
    if (const std::optional<FileClaimHolder> holder = fileClaimedElsewhere(path)) {
        if (error) *error = claimedAtSaveText(path, *holder);
        return false;
    }
    TextFileWriter w;
    for (const QString& l : rectangularGridLines(rowsAcross, rowsDown, separationFt, metric))
        w.line(l);
    if (w.commit(path)) return true;
    if (error) *error = w.failure();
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
