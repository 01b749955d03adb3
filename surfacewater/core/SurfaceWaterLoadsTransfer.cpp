#include "surfacewater/core/SurfaceWaterLoadsTransfer.h"

#include "borehole/core/LoadsTransfer.h"
#include "common/core/Resources.h"
#include "loads/core/Zone.h"

namespace cvn {

namespace {

// What a zone transfer carries, in the order the transfers take it.
void copyZone(const Zone& from, Zone& to) {
    for (int m = 0; m < 2; ++m) {
        for (int b = 0; b < 4; ++b)
            to.setGains(b, m, from.gains(b, m));
        to.setHoursAtPeak(m, from.hoursAtPeak(m));
        for (int month = 0; month < 12; ++month) {
            to.setTotalLoads(month, m, from.totalLoads(month, m));
            to.setPeakLoads(month, m, from.peakLoads(month, m));
        }
    }
    to.setHours(0, from.hours(0));
    to.setHours(1, from.hours(1));
    const MiniPump& p = *from.pump();
    MiniPump& q = *to.pump();
    for (int m = 0; m < 2; ++m) {
        q.efficiency[m] = p.efficiency[m];
        q.watts[m] = p.watts[m];
        q.capacity[m] = p.capacity[m];
        q.flowRate[m] = p.flowRate[m];
        q.plf[m] = p.plf[m];
        q.elt[m] = p.elt[m];
        q.elf[m] = p.elf[m];
    }
    to.setDays(from.days());
    to.setTitle(from.title());
    q.mfgName = p.mfgName;
    q.seriesName = p.seriesName;
    q.name = p.name;
    q.pumpType = p.pumpType;
    q.number = p.number;
    q.customPump = p.customPump;
    q.nominalFlow = p.nominalFlow;
}

bool sameForCalculation(const Zone& a, const Zone& b) {
    for (int m = 0; m < 2; ++m) {
        for (int blk = 0; blk < 4; ++blk)
            if (a.gains(blk, m) != b.gains(blk, m)) return false;
        if (a.hours(m) != b.hours(m)) return false;
    }
    const MiniPump& p = *a.pump();
    const MiniPump& q = *b.pump();
    for (int m = 0; m < 2; ++m)
        if (p.efficiency[m] != q.efficiency[m] || p.watts[m] != q.watts[m] ||
            p.capacity[m] != q.capacity[m] || p.flowRate[m] != q.flowRate[m] || p.plf[m] != q.plf[m] ||
            p.elt[m] != q.elt[m] || p.elf[m] != q.elf[m])
            return false;
    return a.days() == b.days() && p.number == q.number && p.nominalFlow == q.nominalFlow;
}

std::shared_ptr<Zone> withPump(std::shared_ptr<Zone> z) {
    if (!z) return newZoneWithPump();
    if (!z->pump()) z->setPump(std::make_shared<MiniPump>());
    return z;
}

void handProjectInformation(const SurfaceWaterDesign& d, LoadsModule& loads) {
    ProjectInfo theirs = loads.projectInformation();
    d.project.copyLinkedValuesTo(theirs);
    loads.setProjectInformation(theirs);
}

} // namespace

bool surfaceWaterLoadsChanged(const SurfaceWaterDesign& d, const LoadsModule& loads) {
    const int count = loads.LOZoneListCount();
    if (d.zoneCount == 0 || d.zoneCount != count) return true;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<Zone> mine = i < int(d.ZoneList.size()) ? d.ZoneList[size_t(i)] : nullptr;
        const std::shared_ptr<Zone> theirs = loads.ZoneList(i);
        if (!mine || !theirs || !mine->pump() || !theirs->pump()) return true;
        if (!sameForCalculation(*mine, *theirs)) return true;
    }
    return false;
}

void pullSurfaceWaterLoads(SurfaceWaterDesign& d, LoadsModule& loads, SurfaceWaterTransferHost& host) {
    loads.setDesignLinkID(d.myID);
    host.setLinkLight(2, true);
    loads.setImgLinkLight(4, true);
    host.pause();
    // The flow and inlets the loads window holds are inputs of the design too.
    const bool changed = surfaceWaterLoadsChanged(d, loads) || d.flowRate != loads.flowRate() ||
                         d.inletTemp[0] != loads.inletTemp(0) || d.inletTemp[1] != loads.inletTemp(1);

    const int n = loads.LOZoneListCount();
    d.ReDimZoneList(n);
    d.zoneCount = 0;
    for (int i = 0; i < n; ++i) {
        auto zone = newZoneWithPump();
        zone->setName(linkedZoneName(host.zoneWord(), d.zoneCount + 1));
        copyZone(*withPump(loads.ZoneList(i)), *zone);
        d.ZoneList[size_t(i)] = zone;
        ++d.zoneCount;
    }
    d.zoneNumber = loads.zoneNumber();
    d.activeSeries = loads.activeSeries();
    d.workingZoneDirectory = loads.workingZoneDirectory();
    d.workingFileCheck = loads.workingFileCheck();
    d.workingZoneFile = loads.workingZoneFile();

    d.transferringLoadsIn = true;
    d.flowRate = loads.flowRate();
    d.inletTemp[0] = loads.inletTemp(0);
    d.inletTemp[1] = loads.inletTemp(1);
    host.showPulledDesignConditions();
    d.transferringLoadsIn = false;

    for (int i = 0; i < n; ++i)
        if (loads.LOZoneListSelected(i)) d.selectedZone = i;
    d.loadsSaveEnabled = loads.LOSaveCommandEnabled();
    host.setLinkLight(2, false);
    loads.setImgLinkLight(4, false);
    // The loads window's own hours and days boxes give way to the design's.
    loads.hideHoursAndDaysControls();

    for (int s = 0; s < 3; ++s)
        for (int m = 0; m < 2; ++m) {
            d.totalSum[s][m] = loads.totalSum(s, m);
            d.peakMaxRef[s][m] = loads.peakMaxRef(s, m);
            d.hoursRef[s][m] = loads.hoursRef(s, m);
        }
    handProjectInformation(d, loads);
    if (changed) host.markCalculationStale();
}

void pushSurfaceWaterLoads(SurfaceWaterDesign& d, LoadsModule& loads, SurfaceWaterTransferHost& host) {
    // Another design window's unsaved loads go back to it first.
    if (loads.LOSaveCommandEnabled() && loads.designLinkID() != d.myID) loads.TransferCall(d.myID);
    loads.setDesignLinkID(d.myID);
    host.setLinkLight(4, true);
    loads.setImgLinkLight(2, true);
    host.pause();

    loads.ResetLoadsModule();
    const int n = d.zoneNumber;
    loads.ReDimZoneList(n);
    d.zoneCount = 0;
    const bool zoneManager = loads.kind() == WindowKind::ZoneManager;
    for (int i = 0; i < n; ++i) {
        auto zone = newZoneWithPump();
        const QString name = linkedZoneName(host.zoneWord(), d.zoneCount + 1);
        zone->setName(name);
        copyZone(*withPump(i < int(d.ZoneList.size()) ? d.ZoneList[size_t(i)] : nullptr), *zone);
        loads.setZoneList(i, zone);
        loads.LOZoneListAddItem(name);
        if (loads.LOZoneListIndex() == -1) {
            if (zoneManager)
                for (LoadsCommand c : {LoadsCommand::LORemoveCommand, LoadsCommand::LOCopyCommand,
                                       LoadsCommand::LORenumberCommand, LoadsCommand::LOAutoSelectAllCommand,
                                       LoadsCommand::LOUpdatePumpsCommand, LoadsCommand::LOSummaryCommand})
                    loads.setCommandEnabled(c, true);
            for (LoadsCommand c : {LoadsCommand::LOSaveCommand, LoadsCommand::LOClearCommand,
                                   LoadsCommand::LOPrintCommand, LoadsCommand::LOImportCommand})
                loads.setCommandEnabled(c, true);
        }
        ++d.zoneCount;
    }
    const QString untitled = host.untitledWord() + QStringLiteral(".zon");
    loads.setFileName(d.FileName.isEmpty() ? untitled : d.FileName);
    loads.setZoneNumber(d.zoneNumber);
    loads.setActiveSeries(d.activeSeries);
    loads.setWorkingZoneDirectory(d.workingZoneDirectory);
    loads.setWorkingFileCheck(d.workingFileCheck);
    loads.setWorkingZoneFile(d.workingZoneFile);
    loads.setLOWorkingZoneText(d.workingZoneFile.isEmpty() ? untitled : d.workingZoneFile);
    loads.setFlowRate(d.flowRate);
    loads.setInletTemp(0, d.inletTemp[0]);
    loads.setInletTemp(1, d.inletTemp[1]);
    loads.SetFluidsTabbedPaneSwitchVariables();
    host.setLinkLight(4, false);
    loads.setImgLinkLight(2, false);
    loads.hideHoursAndDaysControls();

    // The zone selected at the last pull; an index the shrunken list no
    // longer holds selects nothing.
    if (n != 0 && d.selectedZone >= 0 && d.selectedZone < n) {
        loads.SelectZone(d.selectedZone);
        loads.setLOZoneListSelected(d.selectedZone, true);
    }
    loads.setCommandEnabled(LoadsCommand::LOSaveCommand, d.loadsSaveEnabled);
    handProjectInformation(d, loads);
}

} // namespace cvn
