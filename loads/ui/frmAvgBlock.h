#pragma once
// The Average Block Loads window: the whole building as one block zone with
// a representative heat pump. The user enters the block's design-day loads
// (four periods of the day per mode, equivalent full-load hours, days per
// week), or a monthly table of totals and peaks, or imports 8760 hourly
// loads; picks a catalogue heat pump model and number of units (or types a
// custom pump), which the window evaluates at its design conditions; and can
// split the loads for a hybrid system and export the split.
//
// The window offers cvn::LoadsModule (the loads-window contract of the design
// windows), cvn::AvgBlockLoadsSource (the monthly, hourly and hybrid members
// the borehole and horizontal windows and the main window's exports use) and
// cvn::LoadsGraphSource (what the loads and hybrid charts read); the shared
// loads tests reach it as a cvn::LoadsWindow. Its graph command opens
// the charts through its host (AvgBlockHost::openLoadsChart, openHybridChart),
// which hands the charts this window as their LoadsGraphSource.
// The main window creates it with frmAvgBlock::create (see there).
//
// The window is a frame of panes, each with its own header: its controls
// (AvgBlockLayout, into AvgBlockControls), its numeric boxes
// (AvgBlockBoxes), the heat pump (AvgBlockPumpPane),
// the monthly table (AvgBlockMonthlyPane), the import (AvgBlockImport), the
// hybrid split (AvgBlockHybridCommands), and the zone list, the loads details, the
// zone-file commands and pump notices it shares with the zone manager
// (LoadsZoneListPane, LoadsDetailsPane, LoadsZoneFilesPane, LoadsPumpNotices).

#include "contracts/core/GraphSources.h"
#include "contracts/core/LoadsModule.h"
#include "heatpumps/core/PumpCatalogueTarget.h"
#include "heatpumps/core/PumpMessages.h"
#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/AvgBlockLoadsSource.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/ui/AvgBlockBoxes.h"
#include "loads/ui/AvgBlockHybridCommands.h"
#include "loads/ui/AvgBlockImport.h"
#include "loads/ui/AvgBlockLayout.h"
#include "loads/ui/AvgBlockMonthlyPane.h"
#include "loads/ui/AvgBlockPumpPane.h"
#include "loads/ui/LoadsDetailsPane.h"
#include "loads/ui/LoadsModuleValues.h"
#include "loads/ui/LoadsPaneControls.h"
#include "loads/ui/LoadsSaveCommand.h"
#include "loads/ui/LoadsWindow.h"
#include "loads/ui/LoadsZoneFilesPane.h"
#include "loads/ui/LoadsZoneListPane.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn {
class NumericBox;
class ImportCell;

class frmAvgBlock : public QWidget,
                    public cvn::LoadsModuleValues,
                    public cvn::LoadsWindow,
                    public cvn::HoldsClaimedFiles,
                    public cvn::AvgBlockLoadsSource,
                    public cvn::LoadsGraphSource {
    Q_OBJECT
public:
    // Creates and loads the window (Form_Load) with its unit switch set from
    // the main window's Units menu (loadsHost().metricMenuChecked()). The
    // caller then raises its window count, sets the caption (resource 1030)
    // and shows the window when catalogueHasSeries(); otherwise it deletes
    // the window unseen (its closing asks nothing then).
    static frmAvgBlock* create(QWidget* parent = nullptr);
    explicit frmAvgBlock(QWidget* parent = nullptr);
    ~frmAvgBlock() override;

    // cvnTotalSeriesCount is not 0.
    bool catalogueHasSeries() const { return m_catalogue.cvnTotalSeriesCount() != 0; }
    // Why the window has no heat pumps (what its catalogue's reading said), when it has none.
    QString catalogueFailure() const { return m_pumps.catalogueFailure(); }
    // Where a window opened as child window number windowCounter + 1 stands
    // (pixels, 15 twips each).
    static QPoint formPosition(int windowCounter);

    // ---- Lifecycle ----
    void Form_Load();
    void InitializeVariables() override;
    void Form_Activate();
    void TransferCall(int incomingID) override;

    // ---- cvn::LoadsWindow ----
    Kind loadsKind() const override { return Kind::AverageBlock; }
    QWidget* loadsWidget() override { return this; }
    cvn::LoadsWindowData& loadsData() override { return m_data; }
    std::vector<Held> heldFiles() const override { return m_data.heldZoneFile(); }
    cvn::LoadsPaneControls& loadsPane() override { return m_pane; }
    cvn::PumpCatalogueTarget& pumpNames() override { return m_catalogue; }
    cvn::PumpSeriesTarget& pumpSeries() override { return m_catalogue; }
    void SetFluidsTabbedPaneVariables() override;
    void SetFluidsTabbedPaneSwitchVariables() override;
    void SetLoadsTabbedPaneSwitchVariables() override;
    void InitializeHeatPumpLists() override {
        loadsChangedThroughTheContract();
        m_pumps.InitializeHeatPumpLists();
    }
    cvn::ZoneList zoneList() override { return m_zoneList.zoneList(); }
    cvn::ZoneFiles zoneFiles() override;

    // ---- cvn::ProjectInformation ----
    cvn::ProjectInfo projectInformation() const override { return m_project; }
    void setProjectInformation(const cvn::ProjectInfo& info) override { m_project = info; }

    // ---- cvn::LoadsModule (its values as held: LoadsModuleValues) ----
    cvn::WindowKind kind() const override { return cvn::WindowKind::AverageBlock; }
    QString name() const override { return cvn::windowFormName(kind()); }
    QString Caption() const override { return windowTitle(); }
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    bool imgLinkLight(int index) const override;
    void setImgLinkLight(int index, bool visible) override;
    void SetFocus() override;
    int designLinkID() const override { return m_designLinkID; }
    void setDesignLinkID(int id) override {
        m_designLinkID = id;
        loadsChangedThroughTheContract();
    }
    int MetricCheck() const override;
    void setMetricCheck(int value) override;
    void MetricCheck_Click() override;
    int LOZoneListCount() const override;
    bool LOZoneListSelected(int index) const override;
    void setLOZoneListSelected(int index, bool selected) override;
    int LOZoneListIndex() const override;
    void LOZoneListAddItem(const QString& text) override;
    void setCbxHourlyData(int value) override;
    void setLOWorkingZoneText(const QString& text) override;
    double totalSum(int series, int mode) const override { return m_loads.totalSum(series, mode); }
    double peakMaxRef(int series, int mode) const override { return m_loads.peakMaxRef(series, mode); }
    double hoursRef(int series, int mode) const override { return m_loads.hoursRef(series, mode); }
    void setHybridModeOn(bool on) override {
        loadsChangedThroughTheContract();
        m_data.hybridModeOn = on;
    }
    bool outOfRangeErrorCool() const override { return m_outOfRangeErrorCool; }
    bool outOfRangeErrorHeat() const override { return m_outOfRangeErrorHeat; }
    bool LOSaveCommandEnabled() const override;
    void setCommandEnabled(cvn::LoadsCommand command, bool enabled) override;
    void showHoursAndDaysControls() override;
    void hideHoursAndDaysControls() override;
    void setDesignLoadsFrameLook(const QString& caption, unsigned rgb, bool bold) override {
        m_hybrid.setDesignLoadsFrameLook(caption, rgb, bold);
    }
    void setImportFrameLook(const QString& caption, unsigned rgb, bool bold) override {
        m_hybrid.setImportFrameLook(caption, rgb, bold);
    }
    void LOSaveCommand_Click() override {
        loadsChangedThroughTheContract();
        m_zoneFiles.LOSaveCommand_Click();
    }
    // Unsaved loads a close would lose (see LoadsModule).
    bool holdsUnsavedZones() const override { return m_zoneFiles.holdsUnsavedZones(); }
    bool zonesKeptUnsaved() const override { return m_zoneFiles.zonesKeptUnsaved(); }
    std::vector<QString> loadsFiles() const override { return m_zoneFiles.loadsFiles(); }
    LoadsFilesTold loadsFilesToldBefore(bool run) override { return m_zoneFiles.filesToldBefore(run); }
    void noToSavingOnClose() override { m_zoneFiles.noToSavingOnClose(); }
    void forgetCloseAnswer() override { m_zoneFiles.forgetCloseAnswer(); }
    void saveZonesToTheirFile() override {
        loadsChangedThroughTheContract();
        m_zoneFiles.saveZonesToTheirFile();
    }
    void LOOpenZoneFile(bool InWorkingFileCheck, const QString& InWorkingZoneDirectory,
                        const QString& InWorkingZoneFile) override {
        loadsChangedThroughTheContract();
        m_zoneFiles.LOOpenZoneFile(InWorkingFileCheck, InWorkingZoneDirectory, InWorkingZoneFile);
    }
    void LOUpdatePumpsCommand_Click() override {
        loadsChangedThroughTheContract();
        m_pumps.LOUpdatePumpsCommand_Click();
    }
    void updatePumpsForDesignRun() override {
        loadsChangedThroughTheContract();
        m_pumps.updatePumpsForDesignRun();
    }
    void createOrigGains() override {
        loadsChangedThroughTheContract();
        m_hybrid.createOrigGains();
    }
    void createOrigLoads() override {
        loadsChangedThroughTheContract();
        m_hybrid.createOrigLoads();
    }
    void createNewLoads(bool dDMode, const double totalPercent[2], const double peakPercent[2]) override {
        loadsChangedThroughTheContract();
        m_hybrid.createNewLoads(dDMode, totalPercent, peakPercent);
    }
    using cvn::LoadsModule::createNewLoads;
    void cmdResetLoads_Click() override {
        loadsChangedThroughTheContract();
        m_hybrid.cmdResetLoads_Click();
    }
    void ResetLoadsModule() override;
    bool ClearLoadsModule() override;
    void SelectZone(int index) override;
    // The model with the zone list's selection as it stands.
    cvn::LoadsModel& model() override {
        loadsChangedThroughTheContract();
        return m_pumps.model();
    }
    void LOSelectCommand_Click() { m_pumps.choice().LOSelectCommand_Click(); }
    void LOCancelCommand_Click() { m_pumps.choice().LOCancelCommand_Click(); }
    bool LOGetActivePump(cvn::pump& target) { return m_pumps.LOGetActivePump(target); }
    int LOCustomPumpCheck() const { return m_pumps.choice().LOCustomPumpCheck(); }

    // ---- cvn::AvgBlockLoadsSource ----
    void calculateTotalsAndPeakMax() { m_monthly.calculateTotalsAndPeakMax(); }
    double yearTotal(int mode) const { return m_data.yearTotal[checkedMode(mode)]; }
    void LOGetWatts(const cvn::pump& inPump, cvn::MiniPump& outPump, int internalIndex, double inInletTemp,
                    double coolingLoad, double heatingLoad) {
        m_pumps.LOGetWatts(inPump, outPump, internalIndex, inInletTemp, coolingLoad, heatingLoad);
    }
    void ExportHybridFile(double peakPcnt0, double peakPcnt1, double totalPcnt0, double totalPcnt1) override {
        m_hybrid.ExportHybridFile(peakPcnt0, peakPcnt1, totalPcnt0, totalPcnt1);
    }
    double TotalLoadsGraph(int month, int mode) const override;
    double PeakLoadsGraph(int month, int mode) const override;
    double outputTotalArray(int series, int month, int mode) const override {
        return m_loads.outputTotalArray(series, month, mode);
    }
    double outputPeakArray(int series, int month, int mode) const override {
        return m_loads.outputPeakArray(series, month, mode);
    }
    // ---- cvn::LoadsGraphSource (also the chart data above) ----
    // The window's top edge and height (its frame inside the main window), twips.
    int topTwips() const override;
    int heightTwips() const override;

    double inletLoadAirTemp(int mode) const override { return m_data.inletLoadAirTemp[checkedMode(mode)]; }
    double inletLoadWaterTemp(int mode) const override {
        return m_data.inletLoadWaterTemp[checkedMode(mode)];
    }

    // ---- Other public members ----
    int checkZoneFile() { return m_zoneFiles.checkZoneFile(); }
    const cvn::AvgBlockLoads& blockLoads() const { return m_loads; }
    bool settingUnits() const { return m_data.settingUnits; }
    bool rangeCheckPumpSet() const { return m_pumps.rangeCheckPumpSet(); }
    // The controls beyond the shared pane, as the window's builder made them.
    const cvn::AvgBlockControls& ownControls() const { return m_c; }

public slots:
    // Design-day pane (New and Clear are the zone list pane's).
    void LOZoneList_Click();
    // Pump panel.
    void LOMfgCombo_Click() { m_pumps.choice().LOMfgCombo_Click(); }
    void LOSeriesCombo_Click() { m_pumps.choice().LOSeriesCombo_Click(); }
    void LOSelectPumpCommand_Click() { m_pumps.choice().LOSelectPumpCommand_Click(); }
    void LODetailsCommand_Click() { m_pumps.choice().LODetailsCommand_Click(); }
    void LOReturnCommand_Click() { m_pumps.choice().LOReturnCommand_Click(); }
    void LOClearPumpsCommand_Click() { m_pumps.choice().LOClearPumpsCommand_Click(); }
    void LOCustomPumpCheck_Click() { m_pumps.choice().LOCustomPumpCheck_Click(); }
    // Monthly table and tools.
    void cmdImport_Click(int Index) { m_monthly.cmdImport_Click(Index); }
    void lblTotal_Click(int Index) { m_monthly.lblTotal_Click(Index); }
    void lblPeak_Click(int Index) { m_monthly.lblPeak_Click(Index); }
    void LOEqvHoursCommand_Click(int Index) { m_monthly.LOEqvHoursCommand_Click(Index); }
    void loadsGraphCommand_Click() { m_monthly.loadsGraphCommand_Click(); }
    void cmdUpdateLoads_Click() {}
    // Files.
    void LOOpenCommand_Click() { m_zoneFiles.LOOpenCommand_Click(); }
    void LOImportCommand_Click() { m_import.LOImportCommand_Click(); }
    void LOPrintCommand_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The part-load factor boxes take an entry exactly while the unit is a custom one.
    void showPartLoadFactorsTakeEntries();

private:
    // What an opened zone file shows, and what Open does with the loads it read.
    void showOpenedZones();
    void takeOpenedLoads();
    static int checkedMode(int mode);
    // Binding of the controls.
    void bindPumpPane();
    void bindMonthlyPane();
    void bindSplitAndImport();
    void makeBoxes();
    void wireControls();
    // A box of the pumps' conditions left: the pumps evaluated again at what
    // it holds, telling what lies outside their ratings only when the user
    // changed it (focus passing through is no new cause).
    void updatePumpsAfterLeaving(const cvn::NumericBox& box);

    // Helpers.
    int selectedZone() const; // first selected entry of LOZoneList with a zone, else -1
    cvn::Zone* zone(int index) const;
    cvn::Zone* blockZone() const { return zone(0); }
    void hybridRefusal(); // resource 12883, then the focus to LOSaveCommand
    void DisplayZone(int index);
    void showNumberOfUnits();
    void SetLoadsTabbedPaneVariables();
    void rangeCheck();
    int CheckForSave() override {
        loadsChangedThroughTheContract();
        return m_zoneFiles.CheckForSave();
    }

    // The entering-water range notice taken away.
    void clearRangeError();

    // Members of the window (US units throughout).
    // The loads the window edits and hands to its design windows; m_data,
    // m_catalogue and m_loads are its parts.
    cvn::LoadsModel m_model;
    cvn::LoadsWindowData& m_data = m_model.data;
    cvn::LoadsPaneControls m_pane;
    cvn::PumpCatalogueLists& m_catalogue = m_model.catalogue;
    cvn::AvgBlockLoads& m_loads = m_model.hybrid;
    // One zone shown in the zone pane.
    cvn::LoadsDetailsPane m_details{m_data, false};
    // The zone list (one block zone) and its commands.
    cvn::LoadsZoneListPane m_zoneList;
    cvn::ProjectInfo m_project;

    int m_designLinkID = 0;
    QString m_directoryName;
    bool m_currentFileCheck = false;
    bool m_outOfRangeErrorCool = false;
    bool m_outOfRangeErrorHeat = false;

    // Controls beyond the shared loads-pane set.
    cvn::AvgBlockControls m_c;

    // Open, save and the save questions: the pane both loads windows share.
    cvn::LoadsZoneFilesPane m_zoneFiles;
    cvn::AvgBlockHybridCommands m_hybrid;
    cvn::AvgBlockPumpPane m_pumps;
    cvn::AvgBlockMonthlyPane m_monthly;
    // The numeric boxes over the design-day loads, the pump and the design conditions.
    cvn::AvgBlockBoxes m_boxes;
    // Import: a loads file into the block zone.
    cvn::AvgBlockImport m_import;
    // The Save command, following the loads (last: it goes first).
    cvn::LoadsSaveCommand m_saveCommand;
    void loadsChangedThroughTheContract() override { m_saveCommand.loadsChanged(); }
};

} // namespace cvn
