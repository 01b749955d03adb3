#include "horizontal/core/HorizontalLoadsTransfer.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"

#include <algorithm>

namespace cvn::hz {

namespace {

constexpr int kHours = 8760;

// What a zone transfer carries (its name excepted: zones are named by position).
void copyZoneLoads(const Zone& from, Zone& to) {
    for (int m = 0; m < 2; ++m) {
        for (int b = 0; b < 4; ++b)
            to.setGains(b, m, from.gains(b, m));
        to.setHoursAtPeak(m, from.hoursAtPeak(m));
        for (int month = 0; month < 12; ++month) {
            to.setTotalLoads(month, m, from.totalLoads(month, m));
            to.setPeakLoads(month, m, from.peakLoads(month, m));
        }
        to.setHours(m, from.hours(m));
        to.setOrigHours(m, from.origHours(m));
        for (int b = 0; b < 4; ++b)
            to.setOrigGains(b, m, from.origGains(b, m));
        for (int month = 0; month < 12; ++month) {
            to.setOrigTotalLoads(month, m, from.origTotalLoads(month, m));
            to.setOrigPeakLoads(month, m, from.origPeakLoads(month, m));
        }
    }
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

// Hours 0..8759 of both modes, the loads before the hybrid split too.
void copyHourly(const Zone& from, Zone& to) {
    to.ReDimHourlyLoads(kHours);
    to.ReDimOrigHourlyLoads(kHours);
    const int last = from.hourlyLoadsSized() ? std::min(from.hourlyLoadsUBound(), kHours - 1) : -1;
    for (int m = 0; m < 2; ++m)
        for (int h = 0; h <= last; ++h)
            to.setHourlyLoads(h, m, from.hourlyLoads(h, m));
    if (!from.origHourlyLoadsSized()) return;
    try {
        for (int m = 0; m < 2; ++m)
            for (int h = 0; h < kHours; ++h)
                to.setOrigHourlyLoads(h, m, from.origHourlyLoads(h, m));
    } catch (const VbError&) {
        // a shorter array: the rest stays 0
    }
}

void clearHourly(Zone& z) {
    z.ReDimHourlyLoads(1);
    z.ReDimOrigHourlyLoads(1);
}

bool sameForCalculation(const Zone& a, const Zone& b) {
    for (int m = 0; m < 2; ++m) {
        for (int blk = 0; blk < 4; ++blk)
            if (a.gains(blk, m) != b.gains(blk, m)) return false;
        if (a.hours(m) != b.hours(m)) return false;
    }
    if (!a.pump() || !b.pump()) return !a.pump() && !b.pump();
    const MiniPump& p = *a.pump();
    const MiniPump& q = *b.pump();
    for (int m = 0; m < 2; ++m)
        if (p.efficiency[m] != q.efficiency[m] || p.watts[m] != q.watts[m] ||
            p.capacity[m] != q.capacity[m] || p.flowRate[m] != q.flowRate[m] || p.plf[m] != q.plf[m] ||
            p.elt[m] != q.elt[m] || p.elf[m] != q.elf[m])
            return false;
    return a.days() == b.days() && p.number == q.number && p.nominalFlow == q.nominalFlow;
}

std::shared_ptr<Zone> zoneWithPump(std::shared_ptr<Zone> z) {
    if (!z) return newZoneWithPump();
    if (!z->pump()) z->setPump(std::make_shared<MiniPump>());
    return z;
}

} // namespace

bool loadsChangedSinceLastPull(const HorizontalDesign& d, const LoadsModule& loads) {
    const int count = loads.LOZoneListCount();
    if (d.zoneCount == 0 || d.zoneCount != count) return true;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<Zone> mine = i < int(d.ZoneList.size()) ? d.ZoneList[size_t(i)] : nullptr;
        const std::shared_ptr<Zone> theirs = loads.ZoneList(i);
        if (!mine || !theirs || !sameForCalculation(*mine, *theirs)) return true;
    }
    return false;
}

void pullLoads(HorizontalDesign& d, LoadsModule& loads, LoadsTransferHost& host) {
    host.setLinkLight(2, true);
    loads.setImgLinkLight(4, true);
    host.pause();
    const bool changed = loadsChangedSinceLastPull(d, loads);

    const int count = loads.LOZoneListCount();
    d.ZoneList.assign(size_t(count) + 1, nullptr);
    d.zoneCount = 0;
    for (int i = 0; i < count; ++i) {
        auto zone = newZoneWithPump();
        zone->setName(linkedZoneName(host.zoneWord(), d.zoneCount + 1));
        d.ZoneList[size_t(i)] = zone;
        const std::shared_ptr<Zone> source = zoneWithPump(loads.ZoneList(i));
        Zone& first = *d.ZoneList[0];
        if (loads.includesHourlyData() && i == 0) {
            d.includesHourlyData = true;
            d.hourlyDataFileName = loads.hourlyDataFileName();
            host.setHybridTotalControlsEnabled(false);
            copyHourly(*source, first);
        } else {
            d.includesHourlyData = false;
            d.hourlyDataFileName.clear();
            host.setHybridTotalControlsEnabled(true);
            clearHourly(first);
        }
        copyZoneLoads(*source, *zone);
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

    host.setLinkLight(2, false);
    loads.setImgLinkLight(4, false);

    for (int i = 0; i < count; ++i)
        if (loads.LOZoneListSelected(i)) d.selectedZoneIndex = i;
    d.loadsSaveEnabled = loads.LOSaveCommandEnabled();
    loads.showHoursAndDaysControls();

    for (size_t s = 0; s < 3; ++s)
        for (size_t m = 0; m < 2; ++m) {
            d.totalSum[s][m] = loads.totalSum(int(s), int(m));
            d.peakMaxRef[s][m] = loads.peakMaxRef(int(s), int(m));
            d.peakSum[s][m] = loads.peakMaxRef(int(s), int(m));
            d.hoursRef[s][m] = loads.hoursRef(int(s), int(m));
        }
    if (d.includesHourlyData)
        for (size_t m = 0; m < 2; ++m) {
            d.percentTotalHybrid[m] =
                d.totalSum[0][m] != 0 ? 100.0 * d.totalSum[2][m] / d.totalSum[0][m] : 0.0;
            host.setHybridTotalSlider(int(m), int(roundHalfEven(d.percentTotalHybrid[m])));
        }

    ProjectInfo theirs = loads.projectInformation();
    d.project.copyLinkedValuesTo(theirs);
    loads.setProjectInformation(theirs);

    if (changed) host.markCalculationStale();
}

void pushLoads(HorizontalDesign& d, int myID, LoadsModule& loads, LoadsTransferHost& host) {
    // Another design window's unsaved loads go back to it first.
    if (loads.LOSaveCommandEnabled() && loads.designLinkID() != myID) {
        loads.TransferCall(myID);
        loads.setHybridModeOn(d.hybridOn);
        loads.setDesignLinkID(myID);
    }
    host.setLinkLight(4, true);
    loads.setImgLinkLight(2, true);
    host.pause();

    loads.ResetLoadsModule();
    loads.ReDimZoneList(d.zoneNumber);
    d.zoneCount = 0;
    const bool zoneManager = loads.kind() == WindowKind::ZoneManager;
    for (int i = 0; i < d.zoneNumber; ++i) {
        auto zone = newZoneWithPump();
        const QString name = linkedZoneName(host.zoneWord(), d.zoneCount + 1);
        zone->setName(name);
        const std::shared_ptr<Zone> mine =
            zoneWithPump(i < int(d.ZoneList.size()) ? d.ZoneList[size_t(i)] : nullptr);
        // The hourly loads the pull took go back with the first zone, so a
        // loads window that had them keeps them after showing this design.
        if (i == 0) {
            loads.setIncludesHourlyData(d.includesHourlyData);
            loads.setCbxHourlyData(d.includesHourlyData ? 1 : 0);
            loads.setHourlyDataFileName(d.includesHourlyData ? d.hourlyDataFileName : QString());
            if (d.includesHourlyData)
                copyHourly(*mine, *zone);
            else
                clearHourly(*zone);
        }
        copyZoneLoads(*mine, *zone);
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

    loads.setZoneNumber(d.zoneNumber);
    loads.setActiveSeries(d.activeSeries);
    loads.setWorkingZoneDirectory(d.workingZoneDirectory);
    loads.setWorkingFileCheck(d.workingFileCheck);
    loads.setWorkingZoneFile(d.workingZoneFile);
    loads.setLOWorkingZoneText(d.workingZoneFile);
    loads.setFlowRate(d.flowRate);
    loads.setInletTemp(0, d.inletTemp[0]);
    loads.setInletTemp(1, d.inletTemp[1]);
    loads.SetFluidsTabbedPaneSwitchVariables();

    host.setLinkLight(4, false);
    loads.setImgLinkLight(2, false);

    if (d.zoneNumber != 0) {
        // A remembered zone beyond the zones now held selects nothing.
        if (d.selectedZoneIndex >= 0 && d.selectedZoneIndex < d.zoneNumber) {
            loads.SelectZone(d.selectedZoneIndex);
            loads.setLOZoneListSelected(d.selectedZoneIndex, true);
        }
        if (d.hybridOn) {
            loads.setHybridModeOn(true);
            loads.setDesignLoadsFrameLook(ResourceTextOr(12884, QStringLiteral("Hybrid Design Day Loads")),
                                          0xFF0000, true);
            if (windowKindOfFormName(d.linkType) == WindowKind::AverageBlock)
                loads.setImportFrameLook(ResourceTextOr(12885, QStringLiteral("Hybrid Monthly Loads Data")),
                                         0xFF0000, true);
        } else {
            loads.setHybridModeOn(false);
            host.resetHybridLoads();
        }
    }
    loads.setCommandEnabled(LoadsCommand::LOSaveCommand, d.loadsSaveEnabled);
    loads.showHoursAndDaysControls();

    ProjectInfo theirs = loads.projectInformation();
    d.project.copyLinkedValuesTo(theirs);
    loads.setProjectInformation(theirs);
}

} // namespace cvn::hz
