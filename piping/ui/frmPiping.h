#pragma once
// The piping window: a piping network (headers, GHX modules, circuits) laid
// out as a tree of piping units, inspected and edited in the property grid
// and calculated for the three flow modes. One window at a time, a child of
// the main window, which opens it with File > New Piping.
//
// The window holds one PipingDesign (units, tree, pumps, flows, fluid,
// presets) in US units; the metric switch only changes what the panes show.
// What it needs of the main window (its popup menus, the builder, the
// display marks) arrives through the hooks of its base, set by the opener;
// its parts reach it through that base.

#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "common/core/SavedFile.h"
#include "contracts/core/UnitSwitchWindow.h"
#include "piping/ui/PipingWindowBase.h"

#include <QCheckBox>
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
class PipingPropertyPane;
class PipingTreeController;
class PipingResultsController;
class PropertyGrid;
class frmPipeAndFittingManager;

class frmPiping : public PipingWindowBase, public cvn::HoldsClaimedFiles, public cvn::UnitSwitchWindow {
    Q_OBJECT
public:
    // The piping file it opened or last saved.
    std::vector<Held> heldFiles() const override {
        if (pipingFileName.isEmpty()) return {};
        return {{pipingFileName, &m_fileClaim}};
    }
    explicit frmPiping(QWidget* parent = nullptr);
    ~frmPiping() override;

    // The unit the grid shows (null with no unit).
    PipingUnit* currentUnit() const override;
    void CreateListOfFittings();

    // ---- Life cycle ---------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void MetricCheck_Click();
    bool metric() const override;

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    QCheckBox* MetricCheck() const { return m_metricCheck; }
    void setMetricCheck(int value) override { m_metricCheck->setChecked(value != 0); }
    void InitializePipingDefaults();
    void SelectPipingUnitByKey(const QString& key) override;

    // ---- Tree ---------------------------------------------------------------------------
    // Rebuilds TreeView1 from the network's tree (captions, expansion kept).
    void RefreshTreeView() override;
    // The key of the selected node ("" none).
    QString selectedNodeKey() const override;
    // Selects the node of a key in TreeView1 (and shows its properties).
    void selectNode(const QString& key) override;
    // Runs a tree command text ("Add Pipe Pair", "Pipe and Fitting Manager", ...).
    void TreeViewPopupMenuSelect(const QString& command);
    // An item of the main window's piping display or purging menus was
    // chosen (by its name, "mnuDisplayPipeSize", ...): its handler runs.
    void pipingMenuItemChosen(const QString& itemName) override;
    // The Import button: the builder's network under the first top-level node.
    void PIImportCommand_Click();

    // The pipe and fitting manager for the unit under the mouse: its pipes and
    // fittings go to the work lists and come back when the dialog ends with OK.
    void openPipeAndFittingManager();
    // Runs the manager dialog (tests answer it); exec() when not set.
    std::function<int(frmPipeAndFittingManager&)> runManagerDialog;

    // ---- Property grid ------------------------------------------------------------------
    void ShowElementProperties(const QString& key) override;
    void selectAndShowNode(const QString& key) override;
    void PropertyWindow1_ItemChanged(const QString& itemName);
    bool displayMetric() const override;

    // ---- Panes --------------------------------------------------------------------------
    void Form_Resize();
    void ResizeTreeViewPane() override;
    void SetTreeViewPaneDirection();
    void cmdShowCircuitMonitor_Click();
    void cmdTreeViewPaneDirection_Click();

    // ---- Calculation ----------------------------------------------------------------------
    // One calculation of all three flow modes (either Calculate button).
    void cmdCalculate_Click(int index);
    // Purge with the flow adjustment, purge with header sizing, then peak
    // load, behind the status frame with its Stop button.
    CalculationOutcome CalculateAllModes() override;
    void cmdStopCalculation_Click();
    // The window's calculation: its results stay until the next run, Clear or Open.
    PipingCalculation* calculation() const override { return m_calculation.get(); }
    CalculationOutcome lastOutcome() const { return m_lastOutcome; }
    // The balancing-valve iteration from the current results (the valve
    // buttons); a completed one's results are taken like a calculation's.
    CalculationOutcome BalanceValves() override;
    bool calculating() const { return m_calculating; }
    // What the window shows of the state that follows from its design: the
    // tree pane's Calculate button stale while the results are, the Save
    // button enabled while the design holds unsaved changes. The one place
    // they are shown from; every action that may change the design asks for
    // it (at once, or once its handling is over).
    void showDerivedState();
    void showDerivedStateSoon();
    // The tree pane's Calculate button shows the results stale.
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
    void putDesignBack(PipingDesign before, const QString& caption) override;
    // The save question on closing: -1 keep the window open (Cancel, or a
    // save that was left or failed), 0 close unsaved, 1 saved.
    int QuerySaveBeforeClosing();
    // The window holds unsaved changes: what its Save would write differs
    // from what it last wrote or read (or what it held when it opened), with
    // a network or without one (its fluid, pumps and presets are written
    // all the same). What the close question, the quit question and the
    // Save button follow.
    bool changed() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every input, button, grid row and tree command asks for the derived
    // state to be shown again once it is handled.
    void watchForChanges();
    void buildControls();
    void connectTreeController();
    void connectLayoutPage();
    void treeSelectionChanged();
    PipingWindowSettings currentWindowSettings() const;
    void connectCalculation();
    void setCalculating(bool running);
    void afterCalculation();
    // The derived state shown from the design's digests, taken by the caller.
    void showDerivedState(const PipingDigests& digests);
    // One run through the calculation's Run (which takes the results of a
    // completed run, and puts the design back after any other outcome).
    CalculationOutcome runCalculation(PipingCalculation::RunKind kind);
    // A whole design taken over (a file read, a design put back), then every
    // pane shown from it.
    void showWholeDesign(PipingDesign whole);
    void refreshWholeDesign();

    QCheckBox* m_metricCheck = nullptr;
    PipingPropertyPane* m_properties = nullptr; // the grid's rows and edits
    std::unique_ptr<PipingCalculation> m_calculation;
    bool m_loaded = false;
    bool m_lastSaveDone = false;
    cvn::FileClaim m_fileClaim;   // the piping file this window holds
    cvn::KnownFiles m_knownFiles; // that file as the window last read or wrote it
    QPointer<QWidget> m_treeViewport;
    bool m_calculating = false;
    CalculationOutcome m_lastOutcome = CalculationOutcome::Refused;
    // What the window last wrote or read, or held when it opened.
    cvn::SavedContent m_saved;
    ResultsState m_shownState = ResultsState::None;
    bool m_derivedStateAsked = false;
    // How often the state was shown, and the count when a button was last
    // pressed: a command that shows the state it leaves needs no second showing.
    quint64 m_shownCount = 0;
    quint64 m_shownAtPress = 0;
};

} // namespace cvn::piping
