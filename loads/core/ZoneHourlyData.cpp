#include "loads/core/ZoneHourlyData.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/LoadsImport.h"
#include "loads/core/Zone.h"

#include <QDir>

namespace cvn {

QString hourlyDataFilePath(const QString& fileName) {
    if (QDir::isAbsolutePath(fileName)) return fileName;
    return findFileCaseInsensitive(joinPath(hourlyDataFolder(), fileName));
}

ZoneHourlyReadResult readZoneHourlyData(const QString& fileName, Zone& zone) {
    ZoneHourlyReadResult result;
    const LoadsFileType kind = loadsFileTypeOf(fileName);
    LoadsRowsOutcome outcome;
    if (kind == LoadsFileType::CommaSeparated) {
        const QString path = hourlyDataFilePath(fileName);
        if (!fileExists(path)) {
            showLoadsMessage(path + GetResourceText(6554));
            return result;
        }
        outcome = applyLoadsCsv(readLoadsCsvFile(path), zone, false, false);
    } else if (kind == LoadsFileType::IesAps) {
        const bool absolute = QDir::isAbsolutePath(fileName);
        outcome = applyApsFile(zone, fileName, !absolute);
    } else {
        showLoadsMessage(GetResourceText(1508));
        return result;
    }
    switch (outcome) {
    case LoadsRowsOutcome::MonthlyRowCountWrong:
        showLoadsMessage(GetResourceText(11803));
        break;
    case LoadsRowsOutcome::HourlyDone:
        result.includesHourlyData = true;
        break;
    case LoadsRowsOutcome::HourlyCountWrong:
        result.includesHourlyData = false;
        showLoadsMessage(GetResourceText(11801));
        break;
    default:
        break;
    }
    result.ranToEnd = true;
    return result;
}

} // namespace cvn
