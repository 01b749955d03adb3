#include "borehole/core/LoadsTransfer.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"

#include <algorithm>

namespace cvn {

namespace {

constexpr int kHours = 8760;

// Copies what a zone transfer carries, in the order the transfers take it.
// Hourly loads are not part of it.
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
        // a shorter pre-split array: the rest stays 0
    }
}

// inletIsInput: the design's inlet temperatures are inputs (a Design Day
// sizing). Otherwise the run works them out and hands them to the loads
// window, whose catalogue pumps then perform at them: their capacity, power,
// efficiency, source flow and part-load factor are the run's outcome, not
// inputs; the pump chosen and its rating conditions still are.
bool sameForCalculation(const Zone& a, const Zone& b, bool inletIsInput) {
    for (int m = 0; m < 2; ++m) {
        for (int blk = 0; blk < 4; ++blk)
            if (a.gains(blk, m) != b.gains(blk, m)) return false;
        if (a.hours(m) != b.hours(m)) return false;
        // The monthly loads of the Monthly method.
        for (int c = 0; c < 12; ++c)
            if (a.totalLoads(c, m) != b.totalLoads(c, m) || a.peakLoads(c, m) != b.peakLoads(c, m))
                return false;
    }

    if (!a.pump() || !b.pump()) return !a.pump() && !b.pump();
    const MiniPump& p = *a.pump();
    const MiniPump& q = *b.pump();
    const bool performanceIsInput = inletIsInput || p.customPump == 1 || q.customPump == 1;
    // Where the performance is not compared, the pump chosen stands for it.
    if (!performanceIsInput && (p.pumpType != q.pumpType || p.name != q.name || p.mfgName != q.mfgName ||
                                p.seriesName != q.seriesName))
        return false;
    for (int m = 0; m < 2; ++m) {
        if (p.elt[m] != q.elt[m] || p.elf[m] != q.elf[m]) return false;
        if (performanceIsInput &&
            (p.efficiency[m] != q.efficiency[m] || p.watts[m] != q.watts[m] ||
             p.capacity[m] != q.capacity[m] || p.flowRate[m] != q.flowRate[m] || p.plf[m] != q.plf[m]))
            return false;
    }
    return a.days() == b.days() && p.number == q.number && p.nominalFlow == q.nominalFlow;
}

std::shared_ptr<Zone> zoneWithPump(std::shared_ptr<Zone> z) {
    if (!z) return newZoneWithPump();
    if (!z->pump()) z->setPump(std::make_shared<MiniPump>());
    return z;
}

} // namespace

QString linkedZoneName(const QString& zoneWord, int position) {
    return zoneWord + QStringLiteral(" ") + QString::number(position);
}

bool loadsChangedSinceLastPull(const BoreholeDesign& d, const LoadsModule& loads) {
    const bool inletIsInput = !d.fixedLengthMode && d.timeModeValue == 0;
    const int count = loads.LOZoneListCount();
    if (d.zoneCount == 0 || d.zoneCount != count) return true;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<Zone> mine = i < int(d.ZoneList.size()) ? d.ZoneList[size_t(i)] : nullptr;
        const std::shared_ptr<Zone> theirs = loads.ZoneList(i);
        if (!mine || !theirs) return true;
        if (!sameForCalculation(*mine, *theirs, inletIsInput)) return true;
    }
    // The hourly loads of the Hourly method (the first zone carries them).
    if (loads.includesHourlyData() != d.includesHourlyData) return true;
    if (d.includesHourlyData && count > 0) {
        const Zone& mine = *d.ZoneList[0];
        const Zone& theirs = *loads.ZoneList(0);
        if (mine.hourlyLoadsSized() != theirs.hourlyLoadsSized()) return true;
        if (mine.hourlyLoadsSized()) {
            const int last =
                std::min(std::min(mine.hourlyLoadsUBound(), theirs.hourlyLoadsUBound()), kHours - 1);
            for (int m = 0; m < 2; ++m)
                for (int h = 0; h <= last; ++h)
                    if (mine.hourlyLoads(h, m) != theirs.hourlyLoads(h, m)) return true;
        }
    }
    return false;
}

void pullLoads(BoreholeDesign& d, LoadsModule& loads, LoadsTransferHost& host) {
    host.setLinkLight(2, true);
    loads.setImgLinkLight(4, true);
    host.pause();
    // The loads, the design flow and the design inlet temperatures all enter
    // the calculation: a change in any marks the results stale. The inlet
    // temperatures are inputs of a Design Day sizing alone: in fixed length
    // mode and the time-step methods the loads window holds the run's own.
    const bool inletIsInput = !d.fixedLengthMode && d.timeModeValue == 0;
    const bool changed = loadsChangedSinceLastPull(d, loads) || d.flowRate != loads.flowRate() ||
                         (inletIsInput &&
                          (d.inletTemp[0] != loads.inletTemp(0) || d.inletTemp[1] != loads.inletTemp(1)));

    const int count = loads.LOZoneListCount();
    d.ReDimZoneList(count);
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
            first.ReDimHourlyLoads(1);
            first.ReDimOrigHourlyLoads(1);
        }
        copyZoneLoads(*source, *zone);
        ++d.zoneCount;
    }

    d.zoneNumber = loads.zoneNumber();
    d.activeSeries = loads.activeSeries();
    d.workingZoneDirectory = loads.workingZoneDirectory();
    d.workingFileCheck = loads.workingFileCheck();
    d.workingZoneFile = loads.workingZoneFile();

    d.transferringLoads = true;
    d.flowRate = loads.flowRate();
    if (inletIsInput) {
        d.inletTemp[0] = loads.inletTemp(0);
        d.inletTemp[1] = loads.inletTemp(1);
    }
    host.showPulledDesignConditions();
    d.transferringLoads = false;

    host.setLinkLight(2, false);
    loads.setImgLinkLight(4, false);

    for (int i = 0; i < count; ++i)
        if (loads.LOZoneListSelected(i)) d.selectedZoneIndex = i;
    d.loadsSaveEnabled = loads.LOSaveCommandEnabled();
    if (host.commercialView()) loads.showHoursAndDaysControls();

    for (int s = 0; s < 3; ++s) {
        for (int m = 0; m < 2; ++m) {
            d.totalSum[s][m] = loads.totalSum(s, m);
            d.peakMaxRef[s][m] = loads.peakMaxRef(s, m);
            d.peakSum[s][m] = loads.peakMaxRef(s, m);
            d.hoursRef[s][m] = loads.hoursRef(s, m);
        }
    }
    if (d.includesHourlyData) {
        for (int m = 0; m < 2; ++m) {
            d.percentTotalHybrid[m] =
                d.totalSum[0][m] != 0 ? d.totalSum[2][m] / d.totalSum[0][m] * 100.0 : 0.0;
            host.setHybridTotalSlider(m, int(roundHalfEven(d.percentTotalHybrid[m])));
        }
    }

    ProjectInfo theirs = loads.projectInformation();
    d.project.copyLinkedValuesTo(theirs);
    loads.setProjectInformation(theirs);

    if (changed) host.markCalculationStale();
}

void pushLoads(BoreholeDesign& d, LoadsModule& loads, LoadsTransferHost& host) {
    // Another design window's unsaved loads go back to it first.
    if (loads.LOSaveCommandEnabled() && loads.designLinkID() != d.myID) {
        loads.TransferCall(d.myID);
        loads.setHybridModeOn(d.cbHybridOn == 1);
        loads.setDesignLinkID(d.myID);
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
        if (i == 0) {
            if (d.includesHourlyData) {
                loads.setIncludesHourlyData(true);
                loads.setCbxHourlyData(1);
                loads.setHourlyDataFileName(d.hourlyDataFileName);
                copyHourly(*mine, *zone);
            } else {
                loads.setIncludesHourlyData(false);
                loads.setCbxHourlyData(0);
                loads.setHourlyDataFileName(QString());
                zone->ReDimHourlyLoads(1);
                zone->ReDimOrigHourlyLoads(1);
            }
        }
        copyZoneLoads(*mine, *zone);
        loads.setZoneList(i, zone);
        loads.LOZoneListAddItem(name);
        if (loads.LOZoneListIndex() == -1) {
            if (zoneManager) {
                for (LoadsCommand c : {LoadsCommand::LORemoveCommand, LoadsCommand::LOCopyCommand,
                                       LoadsCommand::LORenumberCommand, LoadsCommand::LOAutoSelectAllCommand,
                                       LoadsCommand::LOUpdatePumpsCommand, LoadsCommand::LOSummaryCommand})
                    loads.setCommandEnabled(c, true);
            }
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
        if (d.selectedZoneIndex >= 0 && d.selectedZoneIndex < d.zoneNumber) {
            loads.SelectZone(d.selectedZoneIndex);
            loads.setLOZoneListSelected(d.selectedZoneIndex, true);
        }
        if (d.cbHybridOn != 0) {
            loads.setHybridModeOn(true);
            loads.setDesignLoadsFrameLook(ResourceTextOr(12884, QStringLiteral("Hybrid Design Day Loads")),
                                          0xFF0000, true);
            if (d.linkKind() == WindowKind::AverageBlock)
                loads.setImportFrameLook(ResourceTextOr(12885, QStringLiteral("Hybrid Monthly Loads Data")),
                                         0xFF0000, true);
        } else {
            loads.setHybridModeOn(false);
            host.resetHybridLoads();
        }
    }
    loads.setCommandEnabled(LoadsCommand::LOSaveCommand, d.loadsSaveEnabled);
    if (host.commercialView()) loads.showHoursAndDaysControls();

    ProjectInfo theirs = loads.projectInformation();
    d.project.copyLinkedValuesTo(theirs);
    loads.setProjectInformation(theirs);
}

} // namespace cvn
