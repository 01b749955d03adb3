#pragma once
// The design-window contract: what the borehole (frmBHDesign), horizontal
// (frmHZDesign) and surface-water (frmSWDesign) windows offer to the main
// window, the report options and project reports, the finance import, the
// charts, the method comparison, the hybrid summary, the Grid Builder, the
// piping system builder and the calculation library.
//
// Members that only some kinds offer have neutral defaults here; callers tell
// the kinds apart by kind() before they use them, as the table of kinds says:
// B borehole, H horizontal, S surface water.

#include "common/core/ResultsRecord.h"
#include "contracts/core/LoadsModule.h"
#include "contracts/core/PipingLayoutSource.h"
#include "contracts/core/ProjectInformation.h"
#include "contracts/core/WindowKind.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace cvn {

// A design without changes its file does not hold (a new design nobody
// touched holds none either), beside loads their own file holds (or no loads
// window), closes without the save question: one rule for every design
// window. Closing it loses nothing.
inline bool closesWithoutQuestion(bool unsavedChanges, const LoadsModule* loadsHome) {
    return !unsavedChanges && (!loadsHome || !loadsHome->holdsUnsavedZones());
}

class Zone; // loads/core/Zone.h

class DesignModule : public ProjectInformation {
public:
    ~DesignModule() override = default;

    // ---- Identity and registry (B H S) ----
    virtual WindowKind kind() const = 0; // BoreholeDesign, HorizontalDesign or SurfaceWaterDesign
    virtual QString name() const = 0;    // "frmBHDesign", "frmHZDesign", "frmSWDesign"
    virtual QString Caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual int myID() const = 0; // DesignLinkId
    virtual void setMyID(int id) = 0;
    virtual int Counter() const = 0; // slot among the windows of its kind, 1..50
    virtual void setCounter(int slot) = 0;

    // ---- Closing with the program (B H S) ----
    // The close question ("Save X before closing?") asked ahead of the close,
    // so that the program asks every window before it closes any: Yes saves
    // at once. Returns 6 (Yes, saved), 7 (No) or 2 (Cancel, or a save that was
    // cancelled or failed: nothing is remembered). The close that follows
    // takes the answer without asking again.
    virtual int askBeforeClosing() { return 7; }
    // The program's close stopped: the next close asks again.
    virtual void forgetCloseAnswer() {}
    // A new design's set-up is over: what it wrote into the design is no
    // change of the user's, and closing the window loses nothing yet.
    virtual void newDesignSetUp() {}

    // ---- Loads link (B H S) ----
    virtual LoadsModule* LoadsHome() const = 0; // none when unlinked
    virtual void setLoadsHome(LoadsModule* loads) = 0;
    virtual QString linkType() const = 0; // "frmZoneManage", "frmAvgBlock" or ""
    virtual void setLinkType(const QString& type) = 0;
    // The kind of loads window linkType names (None when not linked).
    WindowKind linkKind() const { return windowKindOfFormName(linkType()); }
    virtual bool imgLinkLight(int index) const = 0; // 0 Zone Manager, 8 Average Block, 6 not linked
    virtual void setImgLinkLight(int index, bool visible) = 0;
    virtual void TransferLoadsVariablesIn() = 0;
    virtual void TransferLoadsVariablesOut() = 0;
    // The loads window the design is linked to holds other loads (or is
    // saved, or shows another design): the design shows its results state.
    virtual void loadsWindowChanged() {}
    // The design would calculate on the loads its loads window holds (it
    // takes them at its activation), not on its own copy.
    virtual bool calculatesOnLoadsWindow() const { return false; }
    virtual void Form_Activate() = 0;
    virtual QString activeSeries() const = 0;
    virtual void setActiveSeries(const QString& series) = 0;
    virtual int zoneNumber() const = 0;
    virtual std::shared_ptr<Zone> ZoneList(int index) const = 0;
    virtual void ReDimZoneList(int n) = 0;
    virtual int zoneCount() const = 0;
    virtual void setZoneCount(int count) = 0;
    virtual void setZoneNumber(int count) = 0;
    // The design's loads are dropped (Unlink): it holds no zones. A design
    // window also marks results calculated on them out of date, saying so.
    virtual void dropLoads() {
        ReDimZoneList(0);
        setZoneCount(0);
        setZoneNumber(0);
    }
    // The hybrid Reset: a design whose loads carry a hybrid split has its
    // loads as entered back, in its own copy and in its loads window, and
    // its Hybrid On off. A design without a split has nothing to undo.
    virtual void resetHybridSplit() {}
    virtual QString workingZoneFile() const = 0;
    virtual void setWorkingZoneFile(const QString& file) = 0;
    // 7 go on, 6 Yes (go on unless the save was cancelled), 2 cancelled.
    virtual int checkZoneFile() = 0;
    virtual bool settingUnits() const = 0;
    virtual void setSettingUnits(bool on) = 0;
    virtual int MetricCheck() const = 0;        // 1 metric, 0 English
    virtual void setMetricCheck(int value) = 0; // runs MetricCheck_Click when it changes
    virtual void MetricCheck_Click() = 0;

    // ---- Files and printing (B H S) ----
    virtual QString FileName() const = 0;
    virtual void setFileName(const QString& name) = 0;
    virtual QString directoryName() const = 0;
    virtual void setDirectoryName(const QString& dir) = 0;
    virtual bool currentFileCheck() const = 0;
    virtual void setCurrentFileCheck(bool on) = 0;
    // Writes the design file; false (with a message shown) when it could not
    // be written, in which case the previous file is left as it was.
    virtual bool saveCVNFile(const QString& path) = 0;
    virtual bool saveINIFile() = 0;
    virtual void Print_Click() = 0;

    // ---- Values read by other windows ----
    // The state of the design's results: the values below that come from a
    // run (lengths, areas, energy) are the design's only while it is Current.
    virtual ResultsState resultsState() const { return ResultsState::None; }
    // B H
    virtual double GetTemperaturePenalty(int /*mode*/) const { return 0.0; }
    virtual double GetL(int /*mode*/) const { return 0.0; }
    virtual double GetGroundTemp() const { return 0.0; }
    // B H S (piping system builder)
    virtual int GetLongestIndex() const { return 0; }
    virtual double GetTotalInstallationLength() const { return 0.0; }
    virtual double GetSystemFlowRate() const { return 0.0; }
    virtual double GetMaxLoads() const { return 0.0; }
    // The layout and fluid the builder imports (not available by default).
    virtual PipingLayoutSource pipingLayout() const { return {}; }
    // B H (hybrid exports, hybrid summary)
    virtual double percentPeakHybrid(int /*mode*/) const { return 0.0; }
    virtual double percentTotalHybrid(int /*mode*/) const { return 0.0; }
    virtual double peakSum(int /*series*/, int /*mode*/) const { return 0.0; }
    // B H S (finance import)
    virtual double totalSum(int /*series*/, int /*mode*/) const { return 0.0; }
    virtual double hoursRef(int /*series*/, int /*mode*/) const { return 0.0; }
    virtual double seasonalCOP(int /*mode*/) const { return 0.0; }
    // The design's heat pump units in a mode (0 cooling, 1 heating) as its
    // last run evaluated them: the units named, their capacity (the results'
    // Total Unit Capacity) and, where the run summed its steps (the borehole
    // Monthly and Hourly methods), the energy they drew and the heat they
    // moved in a year, from that one sum.
    struct RunUnits {
        QString units;       // as the shortfall statements name them ("NV-024" × 2)
        double capacity = 0; // kBtu/h
        bool summed = false;
        double energy = 0; // kWh per year
        double heat = 0;   // kBtu per year
    };
    virtual RunUnits runUnits(int /*mode*/) const { return {}; }
    virtual double extraKW(int /*item*/) const { return 0.0; }
    virtual double pumpMotorEfficiency() const { return 0.0; }
    virtual double numberOfYears() const { return 0.0; }
    virtual int16_t timeModeValue() const { return 0; } // B only: 0 Design Day, 1 Monthly, 2 Hourly
    // H only: the installed pipe length (ft) and the ground area to be
    // trenched or excavated (ft2) of the last calculation.
    virtual double totalLengthFinance() const { return 0.0; }
    virtual double totalAreaFinance() const { return 0.0; }
    virtual double flowRate() const { return 0.0; } // gpm per ton
    virtual double inletTemp(int /*mode*/) const { return 0.0; }
    // B H (temperature report data, 2D chart)
    virtual int graphType() const { return 0; } // 0 hourly, 1 monthly
    virtual int32_t numberOfTimeSteps() const { return 0; }
    // Entries 0..numberOfTimeSteps of the step series; 0 outside what is stored.
    virtual int32_t timeCountIn(int /*step*/) const { return 0; }
    virtual double Qin(int /*step*/) const { return 0.0; }
    virtual double PowerIn(int /*step*/) const { return 0.0; }
    virtual double TBoreIn(int /*step*/) const { return 0.0; }
    virtual double TfIn(int /*step*/) const { return 0.0; }
    virtual double ExWTIn(int /*step*/) const { return 0.0; }
    virtual double EWTIn(int /*step*/) const { return 0.0; }
    virtual double MinEWTIn(int /*step*/) const { return 0.0; }
    virtual double MaxEWTIn(int /*step*/) const { return 0.0; }
    virtual QString resultDataFileName() const { return {}; }
    // B (borehole project report)
    virtual bool includesHourlyData() const { return false; }
    virtual int coaxialSourceMode() const { return 0; }
};

} // namespace cvn
