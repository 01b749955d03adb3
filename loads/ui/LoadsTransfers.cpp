// The hand-overs of loads between the imported-loads buffers and the loads windows.
#include "loads/ui/LoadsTransfers.h"

#include "loads/core/ImportedLoads.h"
#include "loads/core/LoadsTransfer.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/frmImport1.h"

#include <QListWidget>

namespace cvn {

void TransferValuesToImport1(frmImport1& win) {
    for (int mode = 0; mode < 2; ++mode) {
        for (int month = 0; month < 12; ++month) {
            win.setPeakLoads(month, mode, GetImportedMonthlyPeak(month, mode));
            win.setTotalLoads(month, mode, GetImportedMonthlyTotal(month, mode));
        }
        win.setYearTotal(mode, GetImportedAnnualTotal(mode));
        win.setPeakMax(mode, GetImportedAnnualPeak(mode));
        win.setEqvHours(mode, GetImportedEquivalentHours(mode));
    }
    win.cmdCoolHeat_Click(0);
}

void TransferValuesFromImport1ToLoadsModule(const frmImport1& win, const TransferTarget& t) {
    const QListWidget* list = t.zoneList;
    if (!list || !t.data) return;
    LoadsHost& host = loadsHost();
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isSelected()) continue;
        const std::shared_ptr<Zone>& zone = t.data->ZoneList[i];
        if (!zone) continue;
        for (int m = 0; m < 2; ++m) {
            double totals[12], peaks[12];
            for (int month = 0; month < 12; ++month) {
                totals[month] = win.totalLoads(month, m);
                peaks[month] = win.peakLoads(month, m);
            }
            double plf = host.import1TransferPLFm(m);
            transferSideIntoZone(*zone, m, win.peakMax(m), win.eqvHours(m), totals, peaks, plf);
            host.setImport1TransferPLFm(m, plf);
        }
        if (t.showZone) t.showZone(i);
    }
}

void TransferEqvHourCalcValues(double fullLoad, double eqvHours, int mode, double& plf,
                               const TransferTarget& t) {
    if (mode != 0 && mode != 1) return;
    const QListWidget* list = t.zoneList;
    if (!list || !t.data) return;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isSelected()) continue;
        const std::shared_ptr<Zone>& zone = t.data->ZoneList[i];
        if (!zone) continue;
        transferSideIntoZone(*zone, mode, fullLoad * 1000.0, eqvHours, nullptr, nullptr, plf);
        if (t.showZone) t.showZone(i);
    }
}

} // namespace cvn
