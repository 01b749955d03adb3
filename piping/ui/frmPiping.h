#pragma once
// The piping window: a piping network (headers, GHX modules, circuits) laid
// out as a tree of piping units, inspected and edited in the property grid
// and calculated for the three flow modes. One window at a time, a child of
// the main window, which opens it with File > New Piping.
//
// The window holds one PipingDesign (units, tree, pumps, flows, fluid,
// presets) in US units; the metric switch only changes what the panes show.
// What it needs of the main window (its popup menus, the builder, the
// display marks) arrives through the hooks below, set by the opener.

#include "common/core/FileClaim.h"
#include "contracts/core/PipingReportSource.h"
#include "engineering/core/FittingList.h"
#include "piping/core/PipeAndFittingWork.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingSettingsFile.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace cvn::piping {

class CirculationPumpPanel;
class PipingAutomation;
class PipingFluidPanel;
class PipingTreeController;
class PipingResultsController;
class PropertyGrid;
class frmPipeAndFittingManager;

class frmPiping : public QWidget {
    Q_OBJECT
public:
    explicit frmPiping(QWidget* parent = nullptr);
    ~frmPiping() override;

    // ---- Shared state -----------------------------------------------------------
    // The design: network (pipingUnits, tree, circPump), flows, fluid,
    // presets, analytic inputs, size options, currentUnitIndex and
    // currentFlowMode.
    PipingDesign design;
    HydraulicOptions options;
    PipingNetwork& network() { return design.network; }
    std::vector<PipingUnitPtr>& pipingUnits() { return design.network.pipingUnits; }
    int pipingUnitCount() const { return design.network.pipingUnitCount(); }
    int currentUnitIndex() const { return design.currentUnitIndex; }
    int currentFlowMode() const { return design.currentFlowMode; }
    // The unit the grid shows (null with no unit).
    PipingUnit* currentUnit() const;
    bool updatingControls = false;
    bool updatingPropertyGrid = false;
    PipingWindowSettings windowSettings; // pane direction, monitor, display marks of the settings file
    PipingFileState fileState;
    QString pipingFileName; // the file last saved or opened; "" none

    // ---- Public members other windows use ------------------------------------------
    // Work lists of the pipe and fitting manager (workPipeList,
    // workFittingList, flowCountOut).
    PipeAndFittingWork work;
    // The fitting catalogue (listOfFittings, listOfFittingNames, totalFittingTypesCount).
    FittingCatalogue catalogue;
    int systemImportType = 0; // 1: the next builder import also calculates all flow modes
    int PIPrintOption = 0;
    bool GHXBuilderCancelPressed = false;
    double flowRate(int mode) const { return design.flowRate[mode]; }
    void setFlowRate(int mode, double gpm) { design.flowRate[mode] = gpm; }

    void CreateListOfFittings();
    void RedimListOfFittings(int a, int b, int c, int d) { catalogue.RedimListOfFittings(a, b, c, d); }
    void RedimListOfFittingNames(int n) { catalogue.RedimListOfFittingNames(n); }

    // ---- Layout state ---------------------------------------------------------------
    bool treeViewPaneSideBySide = true;
    bool circuitMonitorShown = false;
    double treeViewPaneWidthRatio = 0.75;
    double treeViewPaneHeightRatio = 0.25;
    bool treeViewPaneDragging = false;

    // ---- Hooks the opener sets ------------------------------------------------------------
    // Pops up the main window's piping popup menu (mnuPipingPopup) at a global position.
    std::function<void(const QPoint&)> showPopupMenu;
    // A check mark of the main window's piping menus, by item name; and its setter.
    std::function<bool(const QString&)> menuChecked;
    std::function<void(const QString&, bool)> setMenuChecked;
    std::function<void(const QString&, bool)> setMenuEnabled;
    // Corvane.frmPipingSystemBuilderWindowExists.
    std::function<bool()> pipingSystemBuilderOpen;
    // Corvane.saveCancelled.
    std::function<bool()> saveCancelled;
    // The window really closes: the main window clears its flag and counter.
    std::function<void()> onUnload;
    // The import of the open piping system builder's network under a parent
    // node key ("" top level); honours systemImportType.
    std::function<void(const QString& parentKey)> importPipingSystem;
    // Pops up one of the main window's menus by name at a global position.
    std::function<void(const QString& menuName, const QPoint&)> showMenu;
    // The Print button: the piping report of reportSource.
    std::function<void()> printReport;
    // Corvane.mnuQuoteFromWeb_Click; and the browser window on a local page (width in twips).
    std::function<void()> quoteFromWeb;
    std::function<void(const QString& address, int widthTwips)> openBrowser;

    // ---- Results (review list, summary, monitor, display options, report) --------------------
    PipingResultsController* results = nullptr;
    // What the piping report reads of the window.
    std::shared_ptr<PipingReportSource> reportSource;

    // ---- Life cycle ---------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void MetricCheck_Click();
    bool metric() const;
protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    QCheckBox* MetricCheck() const { return m_metricCheck; }
    void InitializePipingDefaults();
    void SelectPipingUnitByKey(const QString& key);

    // ---- Tree ---------------------------------------------------------------------------
    // Rebuilds TreeView1 from the network's tree (captions, expansion kept).
    void RefreshTreeView();
    // The key of the selected node ("" none).
    QString selectedNodeKey() const;
    // Selects the node of a key in TreeView1 (and shows its properties).
    void selectNode(const QString& key);
    // The node under the mouse at the last press in the tree ("" none):
    // the node the popup commands act on.
    QString popupNodeKey;
    // Runs a tree command text ("Add Pipe Pair", "Pipe and Fitting Manager", ...).
    void TreeViewPopupMenuSelect(const QString& command);
    // Handlers of the tree commands, by command text; the tree editing fills them.
    QHash<QString, std::function<void()>> treeCommandHandlers;
    // An item of the main window's piping display or purging menus was
    // chosen (by its name, "mnuDisplayPipeSize", ...): its handler runs.
    void pipingMenuItemChosen(const QString& itemName);
    QHash<QString, std::function<void()>> menuItemHandlers;
    // The Import button: the builder's network under the first top-level node.
    void PIImportCommand_Click();

    // The pipe and fitting manager for the unit under the mouse: its pipes and
    // fittings go to the work lists and come back when the dialog ends with OK.
    void openPipeAndFittingManager();
    // Runs the manager dialog (tests answer it); exec() when not set.
    std::function<int(frmPipeAndFittingManager&)> runManagerDialog;

    // ---- Property grid ------------------------------------------------------------------
    void ShowElementProperties(const QString& key);
    void PropertyWindow1_ItemChanged(const QString& itemName);
    // The grid's unit system: the main window's Units > Metric mark (the
    // window's own box where no main window is connected).
    bool displayMetric() const;

    // ---- Panes --------------------------------------------------------------------------
    void Form_Resize();
    void ResizeTreeViewPane();
    void SetTreeViewPaneDirection();
    void cmdShowCircuitMonitor_Click();
    void cmdTreeViewPaneDirection_Click();

    // ---- Calculation ----------------------------------------------------------------------
    // One calculation of all three flow modes (either Calculate button).
    void cmdCalculate_Click(int index);
    // Purge with the flow adjustment, purge with header sizing, then peak
    // load, behind the status frame with its Stop button.
    CalculationOutcome CalculateAllModes();
    void cmdStopCalculation_Click();
    // The window's calculation: its results stay until the next run, Clear or Open.
    PipingCalculation* calculation() const { return m_calculation.get(); }
    CalculationOutcome lastOutcome() const { return m_lastOutcome; }
    // The design's results: those of the last completed run, with their
    // state (none, current, stale), held by the design. Panels and the
    // report read them.
    const PipingResultsRecord& resultsRecord() const { return design.results; }
    // The results while they are current; null otherwise: nothing to show.
    const HydraulicResults* currentResults() const { return design.results.current(); }
    // The balancing-valve iteration from the current results (the valve
    // buttons); a completed one's results are taken like a calculation's.
    CalculationOutcome BalanceValves();
    bool calculating() const { return m_calculating; }
    // The results are stale: the tree pane's Calculate button shows it.
    void MarkCalculationStale();
    void watchInputs();
    void ClearCalculationStale();
    bool calculationStale() const;

    // ---- Files ------------------------------------------------------------------------------
    void PIOpenCommand_Click();
    void PISaveCommand_Click();
    void PIClearCommand_Click();
    // Saves to the path (whole or not at all); false with a message on failure.
    bool savePipingFile(const QString& path);
    // Opens the path; a failed or partial open changes nothing. False then.
    bool openPipingFile(const QString& path);
    // The design as it was before a step that did not complete (a builder
    // import whose calculation failed), shown whole with the caption it had.
    void putDesignBack(PipingDesign before, const QString& caption);
    // The save question on closing: -1 keep the window open (Cancel, or a
    // save that was left or failed), 0 close unsaved, 1 saved.
    int QuerySaveBeforeClosing();
    // Changes its file does not hold as they are: what closing would lose.
    bool asksBeforeClosing();
    // The mark of unsaved changes (its own state: Save stays enabled).
    void setChanged(bool changed);
    bool changed() const;

    // ---- Controls (objectName = the name) ------------------------------------------------
    QFrame* pbxOuter = nullptr;
    QFrame* pbxBottom = nullptr;
    QLineEdit* PIWorkingPipingFileText = nullptr;
    QPushButton* PIOpenCommand = nullptr;
    QPushButton* PISaveCommand = nullptr;
    QPushButton* PIPrintCommand = nullptr;
    QPushButton* PIImportCommand = nullptr;
    QPushButton* PIClearCommand = nullptr;
    QTabWidget* PITabs = nullptr;
    // The five pages: Layout, Fluid, Default Values, Circulation Pumps, Summary.
    QWidget* frmLayout = nullptr;
    QWidget* PIFluidPage = nullptr;
    QWidget* PIDefaultValuesPage = nullptr;
    QWidget* PICirculationPumpPage = nullptr;
    QWidget* PISummaryPage = nullptr;
    std::array<QLabel*, 11> lblPipingTitle{};
    QFrame* frmCircuitMonitor = nullptr;
    QFrame* Line1_0 = nullptr;
    QWidget* pbTreeView = nullptr;
    QFrame* frmCalculate = nullptr;
    std::array<QPushButton*, 2> cmdCalculate{};
    QPushButton* cmdReview = nullptr;
    QPushButton* cmdDisplayOptions = nullptr;
    QPushButton* cmdPurgingOptions = nullptr;
    QPushButton* cmdExportReview = nullptr;
    std::array<QPushButton*, 1> cmdBalancingValve{};
    QTreeWidget* TreeView1 = nullptr;
    QTreeWidget* lsvReview = nullptr;
    QWidget* pbBottom = nullptr;
    std::array<QComboBox*, 1> FlowRateTypeCombo{};
    PropertyGrid* PropertyWindow1 = nullptr;
    QFrame* frmMultiSelect = nullptr;
    QFrame* frmCalculateNotifications = nullptr;
    QLabel* lblCalcualteNotificationsStatus = nullptr;
    QPushButton* cmdStopCalculation = nullptr;
    QPushButton* cmdShowCircuitMonitor = nullptr;
    QPushButton* cmdTreeViewPaneDirection = nullptr;
    PipingFluidPanel* fluidPanel = nullptr;
    CirculationPumpPanel* pumpPanel = nullptr;
    // Tree editing: popup item rules, commands, renames, drag and drop, Clear.
    PipingTreeController* treeController = nullptr;
    // The default-values page, the generation commands and the builder import.
    PipingAutomation* automation = nullptr;

signals:
    // The node captions are to be rebuilt from the units (a grid edit changed a name or flag).
    void captionsNeedRefresh();
    // Every pane shows the design's values again (load, opening a file).
    void panesNeedRefresh();
    // The unit system changed: the panes show their values in the new units.
    void unitSystemChanged();
    // A calculation ended (completed or not).
    void calculationFinished();
    // The results went out of date: the panes stop showing them.
    void resultsStateChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectTreeController();
    QWidget* buildLayoutPage();
    void treeSelectionChanged();
    void renameLinkedPump(PipingUnit& unit, const QString& name);
    PipingWindowSettings currentWindowSettings() const;
    void connectCalculation();
    void setCalculating(bool running);
    void afterCalculation();
    // One run through the calculation's Run (which takes the results of a
    // completed run, and puts the design back after any other outcome).
    CalculationOutcome runCalculation(PipingCalculation::RunKind kind);
    // A whole design taken over (a file read, a design put back), then every
    // pane shown from it.
    void showWholeDesign(PipingDesign whole);
    void refreshWholeDesign();

    QCheckBox* m_metricCheck = nullptr;
    std::unique_ptr<PipingCalculation> m_calculation;
    bool m_loaded = false;
    bool m_lastSaveDone = false;
    cvn::FileClaim m_fileClaim; // the piping file this window holds
    QPointer<QWidget> m_treeViewport;
    bool m_calculating = false;
    CalculationOutcome m_lastOutcome = CalculationOutcome::Refused;
};

} // namespace cvn::piping
