// The Import command of both loads windows.
#include "loads/ui/ImportLoadsCommand.h"

#include "common/core/FileAccess.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/core/LoadsDerivation.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/LoadsImport.h"
#include "loads/core/LoadsImportFormats.h"
#include "loads/core/LoadsInputChecks.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsMessages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace cvn {

namespace {

QString loadsFileFilter() {
    return QStringLiteral("All Files (*.*)|*.*") + QLatin1Char('|') + loadsImportFilter(false);
}

Zone& zoneAt(const ImportTarget& w, int index) {
    const std::shared_ptr<Zone>& z = w.data->ZoneList[index];
    if (!z) raise(ErrObjectNotSet);
    return *z;
}

// The zone an import writes into: the selected one, else the first.
int importZone(const ImportTarget& w) {
    const QListWidget* list = w.zoneList;
    if (list)
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) return i;
    const int current = list ? list->currentRow() : -1;
    return current >= 0 ? current : 0;
}

// Marks whether the window's loads include hourly data, in its values and its check.
void setHourlyMark(const ImportTarget& w, bool on) {
    w.data->includesHourlyData = on;
    if (w.hourlyCheck) w.hourlyCheck->setChecked(on);
}

void markHourlyImport(const ImportTarget& w, const QString& path) {
    setHourlyMark(w, true);
    w.data->hourlyDataFileName = path;
    w.data->knownFiles.note(path); // the hourly loads file as it was read
}

// Loads that are not hourly have replaced the loads of the zone at index:
// when that zone carried the window's hourly loads (the first zone), they no
// longer describe its loads and go with their mark and file name.
void monthlyLoadsTaken(const ImportTarget& w, int index) {
    if (index != 0 || !w.data->includesHourlyData) return;
    Zone& zone = zoneAt(w, 0);
    zone.ReDimHourlyLoads(1);
    zone.ReDimOrigHourlyLoads(1);
    setHourlyMark(w, false);
    w.data->hourlyDataFileName.clear();
}

// Loads a rule refuses (a block load past what the sizing computes over,
// hours past a year): the import says so and the zone keeps its loads.
bool refused(const ImportTarget& w, const QString& path, const Zone& imported) {
    const auto why = zoneInputRefusal(imported);
    if (!why) return false;
    MsgBox(w.dialogParent, importRefusalText(QFileInfo(path).fileName(), *why), vbOKOnly);
    return true;
}

// Returns false when the import ended without unsaved changes (a refusal).
bool importTrane(const ImportTarget& w, const QString& path, LoadsFileType kind) {
    const TraneLoads t = readTraneLoadsFile(path);
    const QListWidget* list = w.zoneList;
    const int selected = list ? list->currentRow() : -1;
    double hours[2];
    if (selected >= 0) {
        Zone& zone = zoneAt(w, selected);
        Zone copy = zone;
        applyTraneLoads(copy, t);
        if (refused(w, path, copy)) return false;
        zone = copy;
        hours[0] = zone.hours(0);
        hours[1] = zone.hours(1);
        monthlyLoadsTaken(w, selected);
    } else {
        // No zone was written: the equivalent hours the file itself gives.
        hours[0] = traneEquivalentHours(t, 0);
        hours[1] = traneEquivalentHours(t, 1);
    }
    LoadsHost& host = loadsHost();
    host.Import1_Click(QFileInfo(path).fileName(), static_cast<int>(kind));
    storeTraneBuffers(t, hours);
    host.TransferValuesToImport1();
    return true;
}

// The rows are applied to a copy of the zone; the zone takes them only when
// they were read whole, so a refused or failed import changes nothing.
bool importCsv(const ImportTarget& w, const QString& path) {
    const LoadsCsvFile file = readLoadsCsvFile(path);
    const int index = importZone(w);
    Zone& zone = zoneAt(w, index);
    Zone copy = zone;
    switch (applyLoadsCsv(file, copy, file.kW, w.zoneManager)) {
    case LoadsRowsOutcome::RefusedHourly:
        MsgBox(w.dialogParent, GetResourceText(16503), vbOKOnly);
        return false;
    case LoadsRowsOutcome::MonthlyRowCountWrong:
        MsgBox(w.dialogParent,
               rowCountRefusal(LoadsRowsOutcome::MonthlyRowCountWrong, file, QFileInfo(path).fileName()),
               vbOKOnly);
        return false;
    case LoadsRowsOutcome::MonthlyDone:
        if (refused(w, path, copy)) return false;
        zone = copy;
        monthlyLoadsTaken(w, index);
        return true;
    case LoadsRowsOutcome::HourlyDone: {
        if (refused(w, path, copy)) return false;
        zone = copy;
        QLineEdit* txt = w.importBox;
        if (txt) {
            txt->setVisible(false);
            txt->setEnabled(false);
        }
        markHourlyImport(w, path);
        return true;
    }
    case LoadsRowsOutcome::HourlyCountWrong:
        MsgBox(w.dialogParent,
               rowCountRefusal(LoadsRowsOutcome::HourlyCountWrong, file, QFileInfo(path).fileName()),
               vbOKOnly);
        return false;
    case LoadsRowsOutcome::NothingMore:
        return false;
    }
    return false;
}

bool importAps(const ImportTarget& w, const QString& path) {
    if (w.zoneManager) {
        MsgBox(w.dialogParent, GetResourceText(16503), vbOKOnly);
        return false;
    }
    Zone& zone = zoneAt(w, 0);
    Zone copy = zone;
    if (applyApsFile(copy, path, false) == LoadsRowsOutcome::HourlyDone) {
        if (refused(w, path, copy)) return false;
        zone = copy;
        markHourlyImport(w, path);
        return true;
    }
    MsgBox(w.dialogParent, fileNotOpenedText(path, GetResourceText(11801)), vbOKOnly);
    return false;
}

} // namespace

void ImportLoadsFile(const ImportTarget& w) {
    ensureLoadsMessageBoxes();
    const QString path =
        GetOpenFileName(w.dialogParent, GetResourceText(1501), loadsFileFilter(), loadsFilesFolder());
    // A cancelled dialog is no error: nothing happens.
    if (path.isEmpty()) return;
    const LoadsFileType kind = loadsFileTypeOf(path);
    if (!w.printCommand || !w.printCommand->isEnabled()) return;
    // The hourly mark changes only with loads that were read: a refused,
    // unknown or failed import leaves it (and the loads) as they were.
    // Each format of loads/core/LoadsImportFormats.h is imported here; the
    // command's test imports a file of each.
    try {
        switch (kind) {
        case LoadsFileType::TraneSystemAnalyzer:
        case LoadsFileType::TraneTrace700:
            importTrane(w, path, kind);
            break;
        case LoadsFileType::CommaSeparated:
            importCsv(w, path);
            break;
        case LoadsFileType::IesAps:
            importAps(w, path);
            break;
        case LoadsFileType::Unrecognised:
            MsgBox(w.dialogParent, GetResourceText(1508), vbOKOnly);
            break;
        }
    } catch (const VbError& e) {
        MsgBox(w.dialogParent, fileFailureText(path, e), vbOKOnly | vbExclamation);
    }
}

} // namespace cvn
