/*
 * Produces the contents, names and copies of exported files without any window. The script
 * functions convert borehole positions from metres and the diameter from inches into one drawing
 * unit, then format them as command lines. The remaining functions build file names and copy
 * bytes.
 */
#include "app/core/ExportFiles.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"

#include <QFile>
#include <QLocale>

namespace cvn::app {

double gridScriptCoordinateDivisor(int unitCode) {
    switch (unitCode) {
    case 0:
        return units::MetrePerFoot;
    case 1:
        // Metres per inch: 0.3048 / 12 = 0.0254, so a point at 2.54 m becomes 100 inches.
        return units::MetrePerFoot / units::InchPerFoot;
    case 2:
        return 1.0;
    case 3:
        return 0.01;
    default:
        return 1.0;
    }
}

double gridScriptDiameter(double diameterInches, int unitCode) {
    switch (unitCode) {
    case 0:
        return diameterInches / units::InchPerFoot;
    case 1:
        return diameterInches;
    case 2:
        return diameterInches / units::InchPerFoot * units::MetrePerFoot;
    case 3:
        return diameterInches / units::InchPerFoot * units::CentimetrePerFoot;
    default:
        return diameterInches;
    }
}

QStringList gridScriptLines(double diameterInches, const std::vector<std::pair<double, double>>& pointsMetres,
                            int unitCode) {
    // The comma separates x from y in the script, so the decimal sign must be a point whatever the
    // user's locale.
    const QLocale c = QLocale::c();
    const double divisor = gridScriptCoordinateDivisor(unitCode);
    // All bores share one radius, so it is formatted once: 6 inches in feet is 0.5, halved to
    // "0.25".
    const QString radius = Format(gridScriptDiameter(diameterInches, unitCode) / 2.0, u"##0.00", c);
    QStringList lines;
    for (const auto& [x, y] : pointsMetres) {
        lines << QStringLiteral("circle");
        lines << Format(x / divisor, u"##0.00", c) + u',' + Format(y / divisor, u"##0.00", c);
        lines << radius;
    }
    return lines;
}

QString hybridTableName(bool hourly) {
    return hourly ? QStringLiteral("Hyb_Hourly.hyb") : QStringLiteral("Hyb_Monthly.hyb");
}

QString hybridCopyFolder(const QString& documentsFolder) {
    return joinPath(documentsFolder, QStringLiteral("Loads Files/Hybrid Data Files"));
}

QString hybridCopyName(bool hourly, const QDateTime& when) {
    // Case matters in this pattern: MM is the month and mm the minutes, while HH counts 24 hours.
    return (hourly ? QStringLiteral("Hyb_Hourly_") : QStringLiteral("Hyb_Monthly_")) +
           when.toString(QStringLiteral("MM-dd-yyyy_HH_mm_ss")) + QStringLiteral(".txt");
}

bool copyFileExactly(const QString& source, const QString& target, QString* error) {
    QFile in(findFileCaseInsensitive(source));
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString();
        return false;
    }
    // The source is read whole and closed before the target is written, so the two paths may name
    // the same file.
    const QByteArray bytes = in.readAll();
    in.close();
    return writeFileAtomically(target, bytes, error);
}

} // namespace cvn::app
