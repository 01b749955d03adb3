#pragma once
// The zone manager: the loads of a building zone by zone, each zone with its
// design-day block loads, equivalent full-load hours, days per week and the
// heat pump that serves it (a catalogue model and number of units, or a
// custom pump). It evaluates the zones' catalogue pumps at one set of design
// conditions, chooses models itself, sums the zones for the linked design
// windows, splits the loads for hybrid systems, summarises the zones and
// keeps them in zone files.
//
// Creating the window runs its Form_Load: the catalogue index is read and
// the window takes the unit system of the main window's Units menu. The
// window is only of use when cvnTotalSeriesCount() is not 0 (the catalogue
// lists at least one series).
//
// The window is a frame of panes, each with its own header: its controls
// (ZoneManageLayout, into ZoneManageControls), the numeric boxes
// (ZoneManageBoxes), the heat pumps (ZoneManagePumpPane), the summary
// (ZoneManageSummaryPane), the hybrid split (ZoneManageHybridCommands), the
// import and pasted loads (ZoneManageImport), and the zone list, the loads
// details, the zone-file commands and pump notices it shares with the
// Average Block (LoadsZoneListPane, LoadsDetailsPane, LoadsZoneFilesPane,
// LoadsPumpNotices). The window keeps the lifecycle, the contracts and the
// wiring; its members below forward to the panes under their old names.

#include "contracts/core/LoadsModule.h"
#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/ZoneManagePumps.h"
#include "loads/core/ZoneManageSummary.h"
#include "loads/core/ZoneManageTotals.h"
#include "loads/ui/LoadsDetailsPane.h"
#include "loads/ui/LoadsModuleValues.h"
#include "loads/ui/LoadsSaveCommand.h"
#include "loads/ui/LoadsWindow.h"
#include "loads/ui/LoadsZoneFilesPane.h"
#include "loads/ui/LoadsZoneListPane.h"
#include "loads/ui/ZoneManageBoxes.h"
#include "loads/ui/ZoneManageControls.h"
#include "loads/ui/ZoneManageHybridCommands.h"
#include "loads/ui/ZoneManageImport.h"
#include "loads/ui/ZoneManagePumpPane.h"
#include "loads/ui/ZoneManageSummaryPane.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QAbstractButton;

namespace cvn {
class NumericBox;

class frmZoneManage : public QWidget,
                      public cvn::LoadsModuleValues,
                      public cvn::LoadsWindow,
                      public cvn::HoldsClaimedFiles {
    Q_OBJECT
public:
    explicit frmZoneManage(QWidget* parent = nullptr);
    ~frmZoneManage() override;

    // ---- LoadsWindow: what the shared loads procedures use ----
    Kind loadsKind() const override { return Kind::ZoneManager; }
    QWidget* loadsWidget() override { return this; }
    cvn::LoadsWindowData& loadsData() override { return m_data; }
    std::vector<Held> heldFiles() const override { return m_data.heldZoneFile(); }
    cvn::LoadsPaneControls& loadsPane() override { return m_pane; }
    cvn::PumpCatalogueTarget& pumpNames() override { return m_catalogue; }
    cvn::PumpSeriesTarget& pumpSeries() override { return m_catalogue; }
    void SetFluidsTabbedPaneVariables() override;
    void SetFluidsTabbedPaneSwitchVariables() override;
    void SetHeatPumpTabbedPaneSwitchVariables() override;
    void SetLoadsTabbedPaneSwitchVariables() override;
    void InitializeHeatPumpLists() override {
        loadsChangedThroughTheContract();
        m_pumps.InitializeHeatPumpLists();
    }
    cvn::ZoneList zoneList() override { return m_zoneList.zoneList(); }
    cvn::ZoneFiles zoneFiles() override;

    // ---- LoadsModule: what the design windows and the main window use ----
    // (its values as held: LoadsModuleValues)
    cvn::WindowKind kind() const override { return cvn::WindowKind::ZoneManager; }
    QString name() const override { return cvn::windowFormName(kind()); }
    QString Caption() const override;
    void setCaption(const QString& caption) override;
    bool imgLinkLight(int index) const override;
    void setImgLinkLight(int index, bool visible) override;
    void SetFocus() override;
    int designLinkID() const override { return m_designLinkID; }
    void setDesignLinkID(int id) override {
        m_designLinkID = id;
        loadsChangedThroughTheContract();
    }
    void TransferCall(int incomingID) override;
    int MetricCheck() const override;
    void setMetricCheck(int value) override;
    void MetricCheck_Click() override;

    int LOZoneListCount() const override;
    bool LOZoneListSelected(int index) const override;
    void setLOZoneListSelected(int index, bool selected) override;
    int LOZoneListIndex() const override;
    void LOZoneListAddItem(const QString& text) override;
    void setZoneCount(int n) { m_data.zoneCount = n; }

    void setCbxHourlyData(int value) override;
    void setLOWorkingZoneText(const QString& text) override;
    double totalSum(int series, int mode) const override { return m_split.totals.totalSum(series, mode); }
    double peakMaxRef(int series, int mode) const override { return m_split.totals.peakMaxRef(series, mode); }
    double hoursRef(int series, int mode) const override { return m_split.totals.hoursRef(series, mode); }
    void setHybridModeOn(bool on) override;
    // Never set: the zone manager does not compare its inlet temperatures
    // with the rating range of its pumps.
    bool outOfRangeErrorCool() const override { return false; }
    bool outOfRangeErrorHeat() const override { return false; }

    bool LOSaveCommandEnabled() const override;
    void setCommandEnabled(cvn::LoadsCommand command, bool enabled) override;
    void showHoursAndDaysControls() override;
    void hideHoursAndDaysControls() override;
    void setDesignLoadsFrameLook(const QString& caption, unsigned rgb, bool bold) override;
    void setImportFrameLook(const QString&, unsigned, bool) override {}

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
    void LOOpenZoneFile(bool workingFileCheck, const QString& workingZoneDirectory,
                        const QString& workingZoneFile) override {
        loadsChangedThroughTheContract();
        m_zoneFiles.LOOpenZoneFile(workingFileCheck, workingZoneDirectory, workingZoneFile);
    }
    void InitializeVariables() override;
    void LOUpdatePumpsCommand_Click() override {
        loadsChangedThroughTheContract();
        m_pumps.LOUpdatePumpsCommand_Click();
    }
    void updatePumpsForDesignRun() override {
        loadsChangedThroughTheContract();
        m_pumps.updatePumpsForDesignRun();
    }
    void createOrigGains() override;
    // The zone manager keeps no monthly copies: the same as createOrigGains.
    void createOrigLoads() override {
        loadsChangedThroughTheContract();
        createOrigGains();
    }
    // A hybrid split by the ground shares of the design window: total and
    // peak fraction per mode (0 cooling, 1 heating), 1 - percent / 100.
    void createNewLoads(const double totalFraction[2], const double peakFraction[2]) {
        m_hybrid.createNewLoads(totalFraction, peakFraction);
    }
    // The contract's split: the zone manager has no design-day flag of its
    // own and splits by the fractions alone.
    void createNewLoads(bool, const double totalFraction[2], const double peakFraction[2]) override {
        loadsChangedThroughTheContract();
        createNewLoads(totalFraction, peakFraction);
    }
    using cvn::LoadsModule::createNewLoads;
    void cmdResetLoads_Click() override {
        loadsChangedThroughTheContract();
        m_hybrid.cmdResetLoads_Click();
    }
    void cmdUpdateLoads_Click() {}
    void ResetLoadsModule() override;
    bool ClearLoadsModule() override;
    void SelectZone(int index) override;
    // The Zone Manager offers no representative pump: its model has no
    // selected zones.
    cvn::LoadsModel& model() override {
        loadsChangedThroughTheContract();
        return m_model;
    }
    void LOSelectCommand_Click() { m_pumps.choice().LOSelectCommand_Click(); }
    void LOCancelCommand_Click() { m_pumps.choice().LOCancelCommand_Click(); }
    int LOCustomPumpCheck() const { return m_pumps.choice().LOCustomPumpCheck(); }

    cvn::ProjectInfo projectInformation() const override { return m_project; }
    void setProjectInformation(const cvn::ProjectInfo& info) override { m_project = info; }

    // ---- Further public members of the window ----
    int cvnTotalSeriesCount() const { return m_catalogue.cvnTotalSeriesCount(); }
    // Why the window has no heat pumps (what its catalogue's reading said), when it has none.
    QString catalogueFailure() const { return m_pumps.catalogueFailure(); }
    int cvnMfgCount() const { return m_catalogue.cvnMfgCount(); }
    QString directoryName() const { return m_directoryName; }
    void setDirectoryName(const QString& dir) { m_directoryName = dir; }
    bool currentFileCheck() const { return m_currentFileCheck; }
    void setCurrentFileCheck(bool on) { m_currentFileCheck = on; }
    bool settingUnits() const { return m_data.settingUnits; }
    void setSettingUnits(bool on) { m_data.settingUnits = on; }
    double inletLoadAirTemp(int mode) const;
    void setInletLoadAirTemp(int mode, double f);
    double inletLoadWaterTemp(int mode) const;
    void setInletLoadWaterTemp(int mode, double f);
    int LOPrintOption() const { return m_printOption; }
    void setLOPrintOption(int option) { m_printOption = option; }
    bool beenHere() const { return m_pumps.beenHere(); }
    // The window's position in the main window (pixels), from the window count when it loaded.
    QPoint formPosition() const { return m_formPosition; }
    // Position (twips) of the n-th child window: 5000 + 300 k, 500 + 300 k.
    static QPoint formPositionTwips(int windowCounter);

    // Reads a series file into side 0 (series in use) or 1 (selection panel).
    void readPumps(const QString& fileName, int side) { m_pumps.readPumps(fileName, side); }
    // Evaluates n units of a catalogue model for zone index at the design conditions.
    void SetPumpValues(const cvn::pump& model, int numberOfUnits, int zoneIndex) {
        m_pumps.SetPumpValues(model, numberOfUnits, zoneIndex);
    }
    // Tells what an evaluation met outside the pump's ratings.
    void tellPumpNotes(const std::vector<QString>& notes) { m_pumps.tellPumpNotes(notes); }
    // The best model of the series in use for the selected zone (its index), or 10000.
    int AutoFindBestPump() { return m_pumps.AutoFindBestPump(); }
    // 7 nothing to save or No, 6 Yes, 2 Cancel.
    int checkZoneFile() { return m_zoneFiles.checkZoneFile(); }
    // -1 when the user cancelled the save question (or the save), else 0.
    int CheckForSave() override {
        loadsChangedThroughTheContract();
        return m_zoneFiles.CheckForSave();
    }
    // The summary values of the last summary.
    const cvn::ZoneSummaryValues& summaryValues() const { return m_summaryPane.summaryValues(); }
    // The controls beyond the shared pane, as the window's builder made them.
    const cvn::ZoneManageControls& ownControls() const { return m_c; }

public slots:
    void Form_Activate();
    // Zone list and loads entry (the list's commands are the zone list pane's).
    void LOZoneList_Click();
    void LOHelpRunTimeButton_Click();
    // Heat-pump pane.
    void HPManufacturerCombo_Click() { m_pumps.HPManufacturerCombo_Click(); }
    void HPSeriesCombo_Click() { m_pumps.HPSeriesCombo_Click(); }
    // Zone heat pump.
    void LOCustomPumpCheck_Click() { m_pumps.choice().LOCustomPumpCheck_Click(); }
    void LOAutoSelectCommand_Click() { m_pumps.LOAutoSelectCommand_Click(); }
    void LOAutoSelectAllCommand_Click() { m_pumps.LOAutoSelectAllCommand_Click(); }
    void LOClearPumpsCommand_Click() { m_pumps.choice().LOClearPumpsCommand_Click(); }
    void LODetailsCommand_Click() { m_pumps.choice().LODetailsCommand_Click(); }
    void LOReturnCommand_Click() { m_pumps.choice().LOReturnCommand_Click(); }
    void LOSelectPumpCommand_Click() { m_pumps.choice().LOSelectPumpCommand_Click(); }
    void LOMfgCombo_Click() { m_pumps.choice().LOMfgCombo_Click(); }
    void LOSeriesCombo_Click() { m_pumps.choice().LOSeriesCombo_Click(); }
    // Hours transfer and report.
    void LOEqvHoursCommand_Click(int index);
    void LOPrintCommand_Click();
    // Summary.
    void LOSummaryCommand_Click() { m_summaryPane.LOSummaryCommand_Click(); }
    void LOReturnFromSummaryCommand_Click() { m_summaryPane.LOReturnFromSummaryCommand_Click(); }
    // Files.
    void LOOpenCommand_Click() { m_zoneFiles.LOOpenCommand_Click(); }
    void LOImportCommand_Click() { m_import.LOImportCommand_Click(); }
    void cmdImport_Click(int index) { m_import.cmdImport_Click(index); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void wireControls();
    void makeBoxes();
    void bindPumpPane();
    void bindSummaryPane();
    void bindImport();
    void Form_Load();
    void SetHeatPumpTabbedPaneVariables();
    void SetLoadsTabbedPaneVariables();
    void ShowZone(int index);
    void applyView();
    // What an opened zone file shows: its first zone, the commands it enables.
    void showOpenedZones();
    void focusChanged(QWidget* old, QWidget* now);
    void LOWorkingZoneText_LostFocus();
    // A loop box left: the zones' pumps updated for what the user entered there.
    void loopBoxLeft(const cvn::NumericBox& box);

    // The selected zone (first selected entry of the list), or null.
    int selectedIndex() const;
    cvn::Zone* selectedZone() const;
    cvn::ZoneRefs zones() const;
    int listCount() const;

    // The loads the window edits and hands to its design windows.
    cvn::LoadsModel m_model;
    cvn::LoadsWindowData& m_data = m_model.data;
    cvn::LoadsPaneControls m_pane;
    cvn::PumpCatalogueLists& m_catalogue = m_model.catalogue;
    // One zone shown in the zone pane.
    cvn::LoadsDetailsPane m_details{m_data, true};
    // The zone list and its commands.
    cvn::LoadsZoneListPane m_zoneList;
    cvn::ZoneLoadSplit m_split;
    cvn::ProjectInfo m_project;
    int m_designLinkID = 0;
    int m_printOption = 0;
    QString m_directoryName;
    bool m_currentFileCheck = false;
    bool m_loaded = false;
    bool m_placed = false;
    QPoint m_formPosition;

    // The controls beyond the shared pane, and the window's panes over them.
    cvn::ZoneManageControls m_c;
    cvn::ZoneManageSelection m_sel{m_data};
    cvn::ZoneManageBoxes m_boxes;
    cvn::ZoneManagePumpPane m_pumps;
    // The pump's selection and details panels, with the pump pane's policy.
    cvn::LoadsPumpSelection m_pumpChoice;
    cvn::ZoneManageSummaryPane m_summaryPane;
    cvn::ZoneManageHybridCommands m_hybrid;
    cvn::ZoneManageImport m_import;
    cvn::LoadsZoneFilesPane m_zoneFiles;
    // The Save command, following the loads (last: it goes first).
    cvn::LoadsSaveCommand m_saveCommand;
    void loadsChangedThroughTheContract() override { m_saveCommand.loadsChanged(); }
};

} // namespace cvn
