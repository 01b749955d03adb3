#include "loads/ui/ImportLoadsCommand.h"

#include "common/Resources.h"
#include "common/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/core/LoadsDerivation.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/LoadsImport.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/LoadsWindow.h"

#include <QFileInfo>

namespace cvn {

namespace {

QString loadsFileFilter() {
    return QStringLiteral(
        "All Files (*.*)|*.*|Trane Files (*.gt*)|*.gt*|Trane 700 Files (*.gt1)|*.gt1|"
        "Trane System Analyzer Files (*.gth)|*.gth|IES Files (*.aps)|*.aps|CSV Files (*.csv)|*.csv");
}

// The error the open dialog raises when it is cancelled.
constexpr int ErrDialogCancelled = 32755;

Zone& zoneAt(LoadsWindow& w, int index) {
    const std::shared_ptr<Zone>& z = w.loadsData().ZoneList[index];
    if (!z) raise(ErrObjectNotSet);
    return *z;
}

void setHourlyMark(LoadsWindow& w, bool on) {
    w.loadsData().includesHourlyData = on;
    if (w.loadsPane().cbxHourlyData) w.loadsPane().cbxHourlyData->setChecked(on);
}

void markHourlyImport(LoadsWindow& w, const QString& path) {
    setHourlyMark(w, true);
    loadsIO().hourlyDataFileName = path;
}

// Returns false when the import ended without unsaved changes (a refusal).
bool importTrane(LoadsWindow& w, const QString& path, LoadsFileType kind) {
    const TraneLoads t = readTraneLoadsFile(path);
    const QListWidget* list = w.loadsPane().LOZoneList;
    const int selected = list ? list->currentRow() : -1;
    double hours[2];
    if (selected >= 0) {
        Zone& zone = zoneAt(w, selected);
        applyTraneLoads(zone, t);
        hours[0] = zone.hours(0);
        hours[1] = zone.hours(1);
    } else {
        // No zone was written: the equivalent hours the file itself gives.
        hours[0] = traneEquivalentHours(t, 0);
        hours[1] = traneEquivalentHours(t, 1);
    }
    LoadsHost& host = loadsHost();
    host.Import1_Click(QFileInfo(path).fileName(), static_cast<int>(kind));
    storeTraneBuffers(t, hours);
    host.TransferValuesToImport1(&w);
    return true;
}

bool importCsv(LoadsWindow& w, const QString& path) {
    const LoadsCsvFile file = readLoadsCsvFile(path);
    switch (applyLoadsCsv(file, zoneAt(w, 0), file.kW, w.isZoneManager())) {
    case LoadsRowsOutcome::RefusedHourly:
        MsgBox(w.loadsWidget(), QStringLiteral("*Can not use Hourly Loads in Zone Manager"), vbOKOnly);
        return false;
    case LoadsRowsOutcome::MonthlyRowCountWrong:
        MsgBox(w.loadsWidget(), GetResourceText(11803), vbOKOnly);
        break;
    case LoadsRowsOutcome::HourlyDone: {
        QLineEdit* txt = w.loadsPane().txtImport1;
        if (txt) {
            txt->setVisible(false);
            txt->setEnabled(false);
        }
        markHourlyImport(w, path);
        break;
    }
    case LoadsRowsOutcome::HourlyCountWrong:
        setHourlyMark(w, false);
        MsgBox(w.loadsWidget(), GetResourceText(11801), vbOKOnly);
        break;
    default:
        break;
    }
    return true;
}

bool importAps(LoadsWindow& w, const QString& path) {
    if (w.isZoneManager()) {
        MsgBox(w.loadsWidget(), QStringLiteral("*Can not use Hourly Loads in ZoneManager"), vbOKOnly);
        return false;
    }
    if (applyApsFile(zoneAt(w, 0), path, false) == LoadsRowsOutcome::HourlyDone) {
        markHourlyImport(w, path);
    } else {
        setHourlyMark(w, false);
        MsgBox(w.loadsWidget(), GetResourceText(11801), vbOKOnly);
    }
    return true;
}

} // namespace

void ImportLoadsFile(LoadsWindow& w) {
    ensureLoadsMessageBoxes();
    const QString path =
        GetOpenFileName(w.loadsWidget(), GetResourceText(1501), loadsFileFilter(), loadsFilesFolder());
    if (path.isEmpty()) {
        MsgBox(w.loadsWidget(),
               VbError(ErrDialogCancelled, QStringLiteral("Cancel was selected.")).messageText(),
               vbOKOnly | vbExclamation);
        return;
    }
    const LoadsFileType kind = loadsFileTypeOf(path);
    if (!isEnabled(w.loadsPane().LOPrintCommand)) return;
    setHourlyMark(w, false);
    try {
        bool changed = true;
        switch (kind) {
        case LoadsFileType::TraneSystemAnalyzer:
        case LoadsFileType::TraneTrace700:
            changed = importTrane(w, path, kind);
            break;
        case LoadsFileType::CommaSeparated:
            changed = importCsv(w, path);
            break;
        case LoadsFileType::IesAps:
            changed = importAps(w, path);
            break;
        case LoadsFileType::Unrecognised:
            MsgBox(w.loadsWidget(), GetResourceText(1508), vbOKOnly);
            break;
        }
        if (changed) setEnabled(w.loadsPane().LOSaveCommand, true);
    } catch (const VbError& e) {
        MsgBox(w.loadsWidget(), e.messageText(), vbOKOnly | vbExclamation);
    }
}

} // namespace cvn
