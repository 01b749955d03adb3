// The zone list of a loads window: new, copy, remove, renumber, select and reset.
#include "loads/ui/ZoneListOperations.h"

#include "common/core/Resources.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/LoadsPane.h"
#include "loads/ui/LoadsSavedState.h"
#include "loads/ui/LoadsWindow.h"

#include <QSignalBlocker>

namespace cvn {

namespace {

QString zoneName(int number) {
    return GetResourceText(2815) + QLatin1Char(' ') + QString::number(number);
}
QString untitledZoneFile() {
    return GetResourceText(1204) + QStringLiteral(".zon");
}

int listCount(const LoadsPaneControls& p) {
    return p.LOZoneList ? p.LOZoneList->count() : 0;
}
int listIndex(const LoadsPaneControls& p) {
    return p.LOZoneList ? p.LOZoneList->currentRow() : -1;
}

// Adds an entry without running the window's selection handling.
void addEntry(LoadsPaneControls& p, const QString& text) {
    if (!p.LOZoneList) return;
    const QSignalBlocker block(p.LOZoneList);
    p.LOZoneList->addItem(text);
}

// Selects an entry; the window's own selection handling shows the zone.
void selectEntry(LoadsPaneControls& p, int index) {
    if (!p.LOZoneList) return;
    if (p.LOZoneList->currentRow() == index) {
        // Selecting the selected entry again still shows it.
        const QSignalBlocker block(p.LOZoneList);
        p.LOZoneList->setCurrentRow(-1);
    }
    p.LOZoneList->setCurrentRow(index);
}

void enableZoneManagerExtras(LoadsPaneControls& p, bool on) {
    for (QAbstractButton* b :
         {p.LOCopyCommand.data(), p.LORemoveCommand.data(), p.LORenumberCommand.data(),
          p.LOSummaryCommand.data(), p.LOAutoSelectAllCommand.data(), p.LOUpdatePumpsCommand.data()})
        setEnabled(b, on);
}

} // namespace

void AddNewZone(LoadsWindow& w) {
    LoadsPaneControls& p = w.loadsPane();
    LoadsWindowData& d = w.loadsData();
    const bool zm = w.isZoneManager();
    const int n = listCount(p);
    const int s = listIndex(p);
    if (!zm && s != -1) return;

    if (s == -1) {
        if (zm) enableZoneManagerExtras(p, true);
        setHourlyMark(w, false);
        for (QAbstractButton* b :
             {p.LOClearCommand.data(), p.LOPrintCommand.data(), p.LOImportCommand.data()})
            setEnabled(b, true);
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

    PumpCatalogueTarget& names = w.pumpNames();
    PumpSeriesTarget& series = w.pumpSeries();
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
    SelectZone(w, n);
    ++d.zoneCount;
    d.zoneNumber = listCount(p);
    if (listCount(p) == 1) {
        d.workingZoneFile = untitledZoneFile();
        setText(p.LOWorkingZoneText, d.workingZoneFile);
    }
    if (!zm) setEnabled(p.LONewCommand, false);
}

void CopyZone(LoadsWindow& w) {
    LoadsPaneControls& p = w.loadsPane();
    LoadsWindowData& d = w.loadsData();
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

    SelectZone(w, n);
    addEntry(p, zone->name());
    selectEntry(p, n);
    ++d.zoneCount;
    d.zoneNumber = listCount(p);
}

void RemoveZone(LoadsWindow& w) {
    LoadsPaneControls& p = w.loadsPane();
    LoadsWindowData& d = w.loadsData();
    int s = listIndex(p);
    if (s < 0 || !p.LOZoneList) return;
    {
        const QSignalBlocker block(p.LOZoneList);
        delete p.LOZoneList->takeItem(s);
    }
    const int c = listCount(p);

    auto& zones = d.ZoneList.data();
    if (s < static_cast<int>(zones.size())) zones.erase(zones.begin() + s);
    d.ReDimPreserveZoneList(c);

    if (c == 0) {
        setVisible(p.LOZoneFrame, false);
        enableZoneManagerExtras(p, false);
        for (QAbstractButton* b :
             {p.LOClearCommand.data(), p.LOPrintCommand.data(), p.LOImportCommand.data()})
            setEnabled(b, false);
        d.workingFileCheck = false;
        d.workingZoneFile.clear();
        setText(p.LOWorkingZoneText, untitledZoneFile());
        d.zoneCount = 0;
    } else {
        if (s == c) s = s - 1;
        selectEntry(p, s);
        SelectZone(w, s);
    }
    d.zoneNumber = c;
}

void RenumberZones(LoadsWindow& w) {
    LoadsPaneControls& p = w.loadsPane();
    LoadsWindowData& d = w.loadsData();
    const int c = listCount(p);
    if (p.LOZoneList) {
        const QSignalBlocker block(p.LOZoneList);
        p.LOZoneList->clear();
    }
    for (int i = 0; i < c; ++i) {
        const QString name = zoneName(i + 1);
        addEntry(p, name);
        d.ZoneList[i]->setName(name);
    }
    if (c > 0) selectEntry(p, 0);
    d.zoneNumber = c;
}

void SelectZone(LoadsWindow& w, int index) {
    setVisible(w.loadsPane().LOZoneFrame, true);
    ShowZoneData(index, w.loadsData(), w.loadsPane(), w.isZoneManager());
}

void ResetLoadsModule(LoadsWindow& w) {
    LoadsPaneControls& p = w.loadsPane();
    LoadsWindowData& d = w.loadsData();
    if (w.isZoneManager())
        enableZoneManagerExtras(p, false);
    else
        setVisible(p.LOMonthlyLoadsFrame, false);
    setHourlyMark(w, false);
    if (p.LOZoneList) {
        const QSignalBlocker block(p.LOZoneList);
        p.LOZoneList->clear();
    }
    setEnabled(p.LONewCommand, true);
    for (QAbstractButton* b : {p.LOClearCommand.data(), p.LOPrintCommand.data(), p.LOImportCommand.data()})
        setEnabled(b, false);
    d.workingFileCheck = false;
    d.workingZoneFile.clear();
    d.zoneFileClaim.release(); // the window holds no zone file now
    setText(p.LOWorkingZoneText, QString());
    d.zoneCount = 0;
    setVisible(p.LOZoneFrame, false);
    d.zoneNumber = 0;
    d.ReDimZoneList(0);
    w.SetFluidsTabbedPaneVariables();
    w.SetFluidsTabbedPaneSwitchVariables();
    // A cleared window holds what a new one does.
    noteLoadsSaved(d, listCount(p));
}

} // namespace cvn
