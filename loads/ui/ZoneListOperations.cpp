// The zone list of a loads window: new, copy, remove, renumber, select and reset.
#include "loads/ui/ZoneListOperations.h"

#include "common/core/Resources.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/LoadsPaneControls.h"
#include "loads/ui/LoadsSavedState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

namespace cvn {

namespace {

QString zoneName(int number) {
    return GetResourceText(2815) + QLatin1Char(' ') + QString::number(number);
}
QString untitledZoneFile() {
    return GetResourceText(1204) + QStringLiteral(".zon");
}

int listCount(const ZoneListControls& p) {
    return p.zoneList ? p.zoneList->count() : 0;
}
int listIndex(const ZoneListControls& p) {
    return p.zoneList ? p.zoneList->currentRow() : -1;
}

// Adds an entry without running the window's selection handling.
void addEntry(const ZoneListControls& p, const QString& text) {
    if (!p.zoneList) return;
    const QSignalBlocker block(p.zoneList);
    p.zoneList->addItem(text);
}

// Selects an entry; the window's own selection handling shows the zone.
void selectEntry(const ZoneListControls& p, int index) {
    if (!p.zoneList) return;
    if (p.zoneList->currentRow() == index) {
        // Selecting the selected entry again still shows it.
        const QSignalBlocker block(p.zoneList);
        p.zoneList->setCurrentRow(-1);
    }
    p.zoneList->setCurrentRow(index);
}

void enableZoneManagerExtras(const ZoneListControls& p, bool on) {
    for (QAbstractButton* b :
         {p.copyCommand.data(), p.removeCommand.data(), p.renumberCommand.data(), p.summaryCommand.data(),
          p.autoSelectAllCommand.data(), p.updatePumpsCommand.data()})
        setEnabled(b, on);
}

void enableFileCommands(const ZoneListControls& p, bool on) {
    for (QAbstractButton* b : {p.clearCommand.data(), p.printCommand.data(), p.importCommand.data()})
        setEnabled(b, on);
}

} // namespace

void setHourlyMark(LoadsWindowData& data, QCheckBox* hourlyCheck, bool on) {
    data.includesHourlyData = on;
    if (hourlyCheck) hourlyCheck->setChecked(on);
}

void AddNewZone(const ZoneList& list) {
    const ZoneListControls& p = list.controls;
    LoadsWindowData& d = *list.data;
    const bool zm = list.zoneManager;
    const int n = listCount(p);
    const int s = listIndex(p);
    if (!zm && s != -1) return;

    if (s == -1) {
        if (zm) enableZoneManagerExtras(p, true);
        setHourlyMark(d, p.hourlyCheck, false);
        enableFileCommands(p, true);
        d.ReDimZoneList(n);
    } else {
        d.ReDimPreserveZoneList(n);
    }

    auto zone = newZoneWithPump();
    MiniPump& pump = *zone->pump();
    for (int mode = 0; mode < 2; ++mode) {
        zone->setHoursAtPeak(mode, 3);
        for (int month = 0; month < 12; ++month) {
            zone->setTotalLoads(month, mode, 0);
            zone->setPeakLoads(month, mode, 0);
        }
    }
    zone->setName(zoneName(d.zoneCount + 1));
    pump.name = GetResourceText(2837);
    zone->setDays(7);
    pump.number = 1;
    pump.customPump = 1;
    pump.nominalFlow = 0;

    PumpCatalogueTarget& names = *list.pumpNames;
    PumpSeriesTarget& series = *list.pumpSeries;
    // A read the window makes on its own: a refused series is told where it is chosen.
    SilentPumpMessages messages;
    for (int m = 0; m < names.cvnMfgCount(); ++m) {
        const PumpList& mfg = names.cvnPumpNames(m);
        for (int k = 0; k < mfg.seriesCount; ++k) {
            const PumpSeriesInfo& info = mfg.seriesInfo[k];
            if (d.activeSeries != mfg.mfgInfo.mfgName + info.seriesName) continue;
            ReadPumpSeriesFile(info.FileName, 1, series, messages);
            // A series that could not be read, or holds no pump, gives a water-to-air pump.
            pump.pumpType = series.Size(1) > 0 ? series.PumpList(1, 0).pumpType : 0;
            pump.mfgName = mfg.mfgInfo.mfgName;
            pump.seriesName = info.seriesName;
            break;
        }
    }
    for (int mode = 0; mode < 2; ++mode) {
        pump.elt[mode] = pump.pumpType == 0 ? d.inletLoadAirTemp[mode] : d.inletLoadWaterTemp[mode];
        pump.elf[mode] = 0;
    }
    d.ZoneList[n] = zone;

    addEntry(p, zone->name());
    selectEntry(p, n);
    SelectZone(list, n);
    ++d.zoneCount;
    d.zoneNumber = listCount(p);
    if (listCount(p) == 1) {
        d.workingZoneFile = untitledZoneFile();
        setText(p.workingZoneText, d.workingZoneFile);
    }
    if (!zm) setEnabled(p.newCommand, false);
}

void CopyZone(const ZoneList& list) {
    const ZoneListControls& p = list.controls;
    LoadsWindowData& d = *list.data;
    const int n = listCount(p);
    const int s = listIndex(p);
    d.ReDimPreserveZoneList(n);
    auto zone = newZoneWithPump();
    zone->setName(zoneName(d.zoneCount + 1));
    const Zone& from = *d.ZoneList[s];
    const MiniPump& fp = *from.pump();
    MiniPump& tp = *zone->pump();
    for (int mode = 0; mode < 2; ++mode) {
        for (int block = 0; block < 4; ++block)
            zone->setGains(block, mode, from.gains(block, mode));
        zone->setHours(mode, from.hours(mode));
        tp.capacity[mode] = fp.capacity[mode];
        tp.efficiency[mode] = fp.efficiency[mode];
        tp.watts[mode] = fp.watts[mode];
        tp.elt[mode] = fp.elt[mode];
        tp.elf[mode] = fp.elf[mode];
        tp.flowRate[mode] = fp.flowRate[mode];
        tp.plf[mode] = fp.plf[mode];
    }
    zone->setDays(from.days());
    zone->setTitle(from.title());
    tp.mfgName = fp.mfgName;
    tp.seriesName = fp.seriesName;
    tp.name = fp.name;
    tp.pumpType = fp.pumpType;
    tp.number = fp.number;
    tp.customPump = fp.customPump;
    tp.nominalFlow = fp.nominalFlow;
    d.ZoneList[n] = zone;

    SelectZone(list, n);
    addEntry(p, zone->name());
    selectEntry(p, n);
    ++d.zoneCount;
    d.zoneNumber = listCount(p);
}

void RemoveZone(const ZoneList& list) {
    const ZoneListControls& p = list.controls;
    LoadsWindowData& d = *list.data;
    int s = listIndex(p);
    if (s < 0 || !p.zoneList) return;
    {
        const QSignalBlocker block(p.zoneList);
        delete p.zoneList->takeItem(s);
    }
    const int c = listCount(p);

    auto& zones = d.ZoneList.data();
    if (s < static_cast<int>(zones.size())) zones.erase(zones.begin() + s);
    d.ReDimPreserveZoneList(c);

    if (c == 0) {
        setVisible(p.zoneFrame, false);
        enableZoneManagerExtras(p, false);
        enableFileCommands(p, false);
        d.workingFileCheck = false;
        d.workingZoneFile.clear();
        setText(p.workingZoneText, untitledZoneFile());
        d.zoneCount = 0;
    } else {
        if (s == c) s = s - 1;
        selectEntry(p, s);
        SelectZone(list, s);
    }
    d.zoneNumber = c;
}

void RenumberZones(const ZoneList& list) {
    const ZoneListControls& p = list.controls;
    LoadsWindowData& d = *list.data;
    const int c = listCount(p);
    if (p.zoneList) {
        const QSignalBlocker block(p.zoneList);
        p.zoneList->clear();
    }
    for (int i = 0; i < c; ++i) {
        const QString name = zoneName(i + 1);
        addEntry(p, name);
        d.ZoneList[i]->setName(name);
    }
    if (c > 0) selectEntry(p, 0);
    d.zoneNumber = c;
}

void SelectZone(const ZoneList& list, int index) {
    setVisible(list.controls.zoneFrame, true);
    if (list.showZone) list.showZone(index);
}

void enableWhileTheListHoldsZones(QListWidget* list, const QList<QWidget*>& boxes) {
    if (!list) return;
    QAbstractItemModel* model = list->model();
    // The model's own count: the model is reset while the list is destroyed,
    // when the list is no list any more.
    const QPointer<QAbstractItemModel> held(model);
    QList<QPointer<QWidget>> watched; // a box may go before the list does
    for (QWidget* b : boxes)
        watched << QPointer<QWidget>(b);
    const auto follow = [held, watched] {
        const bool zones = held && held->rowCount() > 0;
        for (const QPointer<QWidget>& b : watched)
            if (b && b->isEnabled() != zones) b->setEnabled(zones);
    };
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(model, signal, list, follow);
    QObject::connect(model, &QAbstractItemModel::modelReset, list, follow);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, list, follow);
    follow();
}

void ResetLoadsModule(const ZoneList& list) {
    const ZoneListControls& p = list.controls;
    LoadsWindowData& d = *list.data;
    if (list.zoneManager)
        enableZoneManagerExtras(p, false);
    else
        setVisible(p.monthlyLoadsFrame, false);
    setHourlyMark(d, p.hourlyCheck, false);
    if (p.zoneList) {
        const QSignalBlocker block(p.zoneList);
        p.zoneList->clear();
    }
    setEnabled(p.newCommand, true);
    enableFileCommands(p, false);
    d.workingFileCheck = false;
    d.workingZoneFile.clear();
    d.zoneFileClaim.release(); // the window holds no zone file now
    setText(p.workingZoneText, QString());
    d.zoneCount = 0;
    setVisible(p.zoneFrame, false);
    d.zoneNumber = 0;
    d.ReDimZoneList(0);
    if (list.resetConditions) list.resetConditions();
    // A cleared window holds what a new one does.
    noteLoadsSaved(d, listCount(p));
}

} // namespace cvn
