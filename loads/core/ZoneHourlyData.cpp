#include "loads/core/ZoneHourlyData.h"

#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/LoadsImport.h"
#include "loads/core/LoadsInputChecks.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

QString fromDocumentsFolder(const QString& path) {
    const QString documents = canonicalPath(documentsPath());
    const QString file = canonicalPath(path);
    if (file.startsWith(documents + QLatin1Char('/'))) return file.mid(documents.size() + 1);
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

QString shownHourlyFile(const QString& fileName) {
    const ResolvedName named = resolveName(fileName, NameScope::BelowFolder, hourlyDataFolder());
    return named.ok() ? fromDocumentsFolder(named.path) : fileName;
}

QString hourlyFileFailureText(const QString& fileName, const VbError& e) {
    const QString shown = shownHourlyFile(fileName);
    // Nothing there: to be found again. A folder, a pipe or a link to nothing
    // is named as what it is, in the file helper's words.
    if (e.number() == ErrFileNotFound && !dynamic_cast<const FileFailure*>(&e))
        return shown + GetResourceText(6554);
    // The reader's own words, without the folders of the machine.
    QString why = e.description();
    const ResolvedName named = resolveName(fileName, NameScope::BelowFolder, hourlyDataFolder());
    if (named.ok()) {
        why.replace(QDir::toNativeSeparators(named.path), shown);
        why.replace(QDir::cleanPath(named.path), shown);
        // A reader that names the file by its name alone: named as shown.
        why.replace(QStringLiteral("\"%1\"").arg(QFileInfo(named.path).fileName()),
                    QStringLiteral("\"%1\"").arg(shown));
    }
    return why.contains(shown) ? why : fileNotOpenedText(shown, why);
}

ZoneHourlyReadResult readZoneHourlyData(const QString& fileName, Zone& zone, bool tell, bool chosen) {
    ZoneHourlyReadResult result;
    const auto showLoadsMessage = [&](const QString& text) {
        if (tell)
            cvn::showLoadsMessage(text);
        else if (result.message.isEmpty())
            result.message = text;
    };
    // Read into a copy: the zone takes the loads only when their rules pass.
    Zone copy = zone;
    const LoadsFileType kind = loadsFileTypeOf(fileName);
    LoadsRowsOutcome outcome;
    LoadsCsvFile table; // the rows of a loads table, for a refusal of their count
    // The name is relative to the hourly data folder and stays inside it.
    const ResolvedName named = chosen ? ResolvedName{fileName, NameRefusal::None}
                                      : resolveName(fileName, NameScope::BelowFolder, hourlyDataFolder());
    if (!named.ok()) {
        showLoadsMessage(nameRefusalText(named.refusal, GetResourceText(NameText::HourlyDataFile), fileName,
                                         fromDocumentsFolder(hourlyDataFolder())));
        return result;
    }
    if (kind == LoadsFileType::CommaSeparated) {
        const QString path = named.path;
        // Nothing there: the file is to be found again. Anything else that is
        // no loads table (a folder, a pipe, a file too large) is refused by
        // its reader, naming what it is.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            showLoadsMessage(shownHourlyFile(fileName) + GetResourceText(6554));
            return result;
        }
        table = readLoadsCsvFile(path);
        outcome = applyLoadsCsv(table, copy, false, false);
    } else if (kind == LoadsFileType::IesAps) {
        outcome = applyApsFile(copy, fileName, !chosen);
    } else {
        showLoadsMessage(GetResourceText(1508));
        return result;
    }
    if (outcome == LoadsRowsOutcome::MonthlyDone || outcome == LoadsRowsOutcome::HourlyDone) {
        if (const auto why = zoneInputRefusal(copy)) {
            showLoadsMessage(importRefusalText(fileName, *why));
            return result;
        }
    }
    zone = copy;
    switch (outcome) {
    case LoadsRowsOutcome::MonthlyRowCountWrong:
        showLoadsMessage(rowCountRefusal(outcome, table, fileName));
        break;
    case LoadsRowsOutcome::HourlyDone:
        result.includesHourlyData = true;
        break;
    case LoadsRowsOutcome::HourlyCountWrong:
        result.includesHourlyData = false;
        showLoadsMessage(kind == LoadsFileType::CommaSeparated
                             ? rowCountRefusal(outcome, table, fileName)
                             : fileNotOpenedText(fileName, GetResourceText(11801)));
        break;
    default:
        break;
    }
    result.ranToEnd = true;
    result.path = named.path;
    return result;
}

} // namespace cvn
