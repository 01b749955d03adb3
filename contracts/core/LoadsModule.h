#pragma once
// The loads-window contract: what the Zone Manager (frmZoneManage) and the
// Average Block Loads window (frmAvgBlock) offer to the design windows linked
// to them. A design window holds its loads window as a LoadsModule* (through
// a QPointer on the window side) and keeps its own copy of the zones.

#include "contracts/core/LoadsFilesTold.h"
#include "contracts/core/ProjectInformation.h"
#include "contracts/core/WindowKind.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace cvn {

class LoadsModel;      // loads/core/LoadsModel.h
class Zone;            // loads/core/Zone.h
class KeptZoneDigests; // loads/core/KeptZoneDigests.h

// Command buttons of a loads window that a linked design window enables.
// LOSaveCommand is named for the callers of old; its state follows from the
// loads (LOSaveCommandEnabled), and no caller sets it.
enum class LoadsCommand {
    LORemoveCommand,
    LOCopyCommand,
    LORenumberCommand,
    LOAutoSelectAllCommand,
    LOUpdatePumpsCommand,
    LOSummaryCommand,
    LOSaveCommand,
    LOClearCommand,
    LOPrintCommand,
    LOImportCommand,
};

class LoadsModule : public ProjectInformation {
public:
    ~LoadsModule() override = default;

    // Form and link
    virtual WindowKind kind() const = 0; // ZoneManager or AverageBlock
    virtual QString name() const = 0;    // "frmZoneManage" or "frmAvgBlock"
    virtual QString Caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual bool imgLinkLight(int index) const = 0; // link lights 0..7
    virtual void setImgLinkLight(int index, bool visible) = 0;
    virtual void SetFocus() = 0;
    virtual int designLinkID() const = 0;
    virtual void setDesignLinkID(int id) = 0;
    // Nothing when incomingID equals designLinkID; otherwise the loads go to
    // the design window whose id is designLinkID.
    virtual void TransferCall(int incomingID) = 0;
    virtual int MetricCheck() const = 0;        // 1 metric, 0 English
    virtual void setMetricCheck(int value) = 0; // runs MetricCheck_Click when it changes
    virtual void MetricCheck_Click() = 0;
    // The window's project file name (empty when never saved).
    virtual QString FileName() const = 0;
    virtual void setFileName(const QString& name) = 0;

    // Zone list
    virtual int LOZoneListCount() const = 0; // lines of the zone list box
    virtual bool LOZoneListSelected(int index) const = 0;
    virtual void setLOZoneListSelected(int index, bool selected) = 0;
    virtual int LOZoneListIndex() const = 0; // -1 when nothing is selected
    virtual void LOZoneListAddItem(const QString& text) = 0;
    // The zone held at index (shared, not copied); null for an empty slot.
    virtual std::shared_ptr<Zone> ZoneList(int index) const = 0;
    virtual void setZoneList(int index, std::shared_ptr<Zone> zone) = 0;
    virtual void ReDimZoneList(int n) = 0; // slots 0..n, all empty
    virtual int zoneNumber() const = 0;
    virtual void setZoneNumber(int n) = 0;
    virtual int zoneCount() const = 0;

    // Loads and design conditions
    virtual bool includesHourlyData() const = 0;
    virtual void setIncludesHourlyData(bool on) = 0;
    virtual void setCbxHourlyData(int value) = 0;
    // The hourly data file of this window's loads while it holds hourly
    // loads (as a zone file names it, or the imported file's path), else empty.
    virtual QString hourlyDataFileName() const = 0;
    virtual void setHourlyDataFileName(const QString& name) = 0;
    virtual QString activeSeries() const = 0;
    virtual void setActiveSeries(const QString& series) = 0;
    virtual QString workingZoneDirectory() const = 0;
    virtual void setWorkingZoneDirectory(const QString& dir) = 0;
    virtual QString workingZoneFile() const = 0;
    virtual void setWorkingZoneFile(const QString& file) = 0;
    virtual bool workingFileCheck() const = 0;
    virtual void setWorkingFileCheck(bool on) = 0;
    virtual void setLOWorkingZoneText(const QString& text) = 0;
    virtual double flowRate() const = 0; // gpm per ton
    virtual void setFlowRate(double gpmPerTon) = 0;
    virtual double inletTemp(int mode) const = 0; // F
    virtual void setInletTemp(int mode, double f) = 0;
    // series 0 the unsplit loads, 1 the ground share, 2 the supplemental share
    virtual double totalSum(int series, int mode) const = 0;
    virtual double peakMaxRef(int series, int mode) const = 0;
    virtual double hoursRef(int series, int mode) const = 0;
    virtual bool hybridModeOn() const = 0;
    virtual void setHybridModeOn(bool on) = 0;
    virtual bool outOfRangeErrorCool() const = 0;
    virtual bool outOfRangeErrorHeat() const = 0;
    // The window's loads (zones, block, monthly and hourly loads, hybrid
    // shares, representative heat pump), which the design calculations read.
    virtual LoadsModel& model() = 0;

    // The window holds unsaved loads: it holds zones, and what its Save
    // would write differs from what the zone file it names held when the
    // window last wrote or read it (or, naming none, from what a new window
    // holds). The Save command shows exactly this; whatever changed the loads
    // (an edit, a transfer, a pump update, a split) and whatever another
    // window's save did, nothing else decides it.
    virtual bool LOSaveCommandEnabled() const = 0;
    // The digest of the loads the window held when a design last took them
    // or gave it its own (LinkedLoads' loadsWindowDigest): loads that differ
    // from it were entered in the window since. None: not kept.
    virtual std::optional<QByteArray> loadsAtLastTransfer() const { return std::nullopt; }
    virtual void setLoadsAtLastTransfer(const QByteArray& /*digest*/) {}
    // The digest of the loads a design last gave the window (its own copy,
    // by a push): while the window holds them unchanged they are that
    // design's, not loads entered here. None: not kept.
    virtual std::optional<QByteArray> loadsAtLastGift() const { return std::nullopt; }
    // Where the window keeps the digests of what its designs take from each
    // zone (loadsWindowDigest), so that only a zone that changed is digested
    // again; none: each digest is taken whole.
    virtual KeptZoneDigests* keptZoneDigests() const { return nullptr; }
    virtual void setLoadsAtLastGift(const QByteArray& /*digest*/) {}
    // Loads a close would lose (every close and quit question asks this):
    // the unsaved loads above, unless the program's close was told not to
    // save them as they are (noToSavingOnClose).
    virtual bool holdsUnsavedZones() const { return LOSaveCommandEnabled(); }
    // The program's close asked the window's own question first and the user
    // chose not to save: the design windows that close next ask nothing more
    // about these loads while they stay as they are. forgetCloseAnswer: the
    // close stopped, they are asked about again.
    virtual void noToSavingOnClose() {}
    virtual void forgetCloseAnswer() {}
    // The files these loads rest on, as the window read or wrote them: the
    // zone file it holds and the hourly loads file it read.
    virtual std::vector<QString> loadsFiles() const { return {}; }
    // Before a design's save or run on these loads (run false: a save): each
    // of those files another program changed since the window read or wrote
    // it is told once, naming it, with the choice to keep the window's loads
    // (a save writes them into the zone file) or to take the file's (read
    // into the window, whose loads the design then takes). Cancelled: the
    // design's command stops.
    virtual LoadsFilesTold loadsFilesToldBefore(bool run) {
        (void)run;
        return LoadsFilesTold::Unchanged;
    }
    // Told that their zone file is now a folder, the user chose to keep the
    // loads in the window unsaved: a design's save or run asks nothing more
    // about them while they stay as they are (the window's close does).
    virtual bool zonesKeptUnsaved() const { return false; }
    // Yes to a question about unsaved loads: saved to the zone file the
    // window names, through the save dialog only when it names none.
    virtual void saveZonesToTheirFile() { LOSaveCommand_Click(); }
    // Enables or disables a command; LOSaveCommand changes nothing (the
    // command shows LOSaveCommandEnabled, brought up to date at once).
    virtual void setCommandEnabled(LoadsCommand command, bool enabled) = 0;
    // LOHoursText(0, 1), LODaysperWeekText, LOLoadsLabel(1), LODaysperWeekLabel(0)
    virtual void showHoursAndDaysControls() = 0;
    // Hides the same boxes and captions except the zone manager's second days
    // caption, which keeps its visibility (a surface water design's link).
    virtual void hideHoursAndDaysControls() = 0;
    // LODesignLoadsFrame caption, colour (0xRRGGBB) and bold type
    virtual void setDesignLoadsFrameLook(const QString& caption, unsigned rgb, bool bold) = 0;
    // fraImport of the Average Block Loads window (nothing on the Zone Manager)
    virtual void setImportFrameLook(const QString& caption, unsigned rgb, bool bold) = 0;

    // Commands and routines
    virtual void LOSaveCommand_Click() = 0;
    virtual void LOOpenZoneFile(bool workingFileCheck, const QString& workingZoneDirectory,
                                const QString& workingZoneFile) = 0;
    virtual void InitializeHeatPumpLists() = 0;
    virtual void InitializeVariables() = 0;
    virtual void LOUpdatePumpsCommand_Click() = 0;
    // Update as a design's run asks it at the run's inlet temperatures. A
    // window whose pumps the run itself tells about once (the Average Block
    // Loads window's block zone) evaluates them again without telling what
    // lies outside their ratings; by default this is Update.
    virtual void updatePumpsForDesignRun() { LOUpdatePumpsCommand_Click(); }
    virtual void SetFluidsTabbedPaneSwitchVariables() = 0;
    virtual void createOrigGains() = 0;
    virtual void createOrigLoads() = 0;
    // The hybrid split a linked design window asks for. totalFraction and
    // peakFraction carry per mode (0 cooling, 1 heating) the share of the
    // annual and of the peak loads that the ground loop keeps, 1 - percent / 100
    // of the design window's sliders (1.0 keeps everything on the ground).
    // dDMode: the design window uses the Design Day method. The Average Block
    // Loads window stores it and keeps its block loads only in that method;
    // the Zone Manager splits by the fractions alone.
    virtual void createNewLoads(bool dDMode, const double totalFraction[2], const double peakFraction[2]) = 0;
    // The same with every fraction 1.0 in the Design Day method: the loads as
    // they are, kept as the loads before a split. Kept for callers of the
    // contract's earlier form; new code passes its fractions.
    virtual void createNewLoads() {
        const double full[2] = {1.0, 1.0};
        createNewLoads(true, full, full);
    }
    // Restores the loads kept before a split and leaves hybrid mode.
    virtual void cmdResetLoads_Click() = 0;
    // Clears the window for a new set of zones.
    virtual void ResetLoadsModule() = 0;
    // Asks whether to save the zone file first; false when that prompt was cancelled
    // (nothing reset), true when the window was reset.
    virtual bool ClearLoadsModule() = 0;
    // The question a closing window asks about unsaved zones ("Save … before
    // closing?"), asked exactly while holdsUnsavedZones, saving on Yes: -1
    // when it was cancelled or the save did not happen, 0 otherwise. A window
    // that keeps no zones of its own asks nothing.
    virtual int CheckForSave() { return 0; }
    // Shows zone index in the zone panel (0..zoneNumber - 1).
    virtual void SelectZone(int index) = 0;
};

} // namespace cvn
