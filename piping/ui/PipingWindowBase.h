#pragma once
// What the piping window is made of: its design and settings, its controls
// by name, the hooks the opener sets, the signals the panes follow, and the
// window's procedures as virtual members the window gives (each does nothing
// in the base). The base puts the window's parts in place (PipingWindowBase.cpp)
// and hands each what it uses; no part is handed the base or the window.

#include "contracts/core/PipingReportSource.h"
#include "engineering/core/FittingList.h"
#include "piping/core/PipeAndFittingWork.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingSettingsFile.h"
#include "piping/ui/PipingLayoutPage.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace cvn::piping {

class CirculationPumpPanel;
class PipingAutomation;
class PipingFluidPanel;
class PipingTreeController;
class PipingResultsController;
class PropertyGrid;

class PipingWindowBase : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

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
    // That menu itself: the tree enables its items for the place pressed.
    std::function<QMenu*()> pipingPopupMenu;
    // A check mark of the main window's piping menus, by item name; and its setter.
    std::function<bool(const QString&)> menuChecked;
    std::function<void(const QString&, bool)> setMenuChecked;
    std::function<void(const QString&, bool)> setMenuEnabled;
    // Corvane.frmPipingSystemBuilderWindowExists.
    std::function<bool()> pipingSystemBuilderOpen;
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

    // The node under the mouse at the last press in the tree ("" none):
    // the node the popup commands act on.
    QString popupNodeKey;
    // Handlers of the tree commands, by command text; the tree editing fills them.
    QHash<QString, std::function<void()>> treeCommandHandlers;
    QHash<QString, std::function<void()>> menuItemHandlers;

    // The design's results: those of the last completed run, with the
    // digest of the inputs it read, held by the design. Panels and the
    // report read them.
    const PipingResultsRecord& resultsRecord() const { return design.results; }
    // Their state against the inputs the design holds now: current exactly
    // while those are the run's.
    ResultsState resultsState() const { return design.results.stateFor(inputsDigest()); }
    // The results while they are current; null otherwise: nothing to show.
    const HydraulicResults* currentResults() const { return design.results.currentFor(inputsDigest()); }
    // The digest of the inputs the design holds now (pipingInputsDigest),
    // or the one taken while the window shows one state of its design.
    QByteArray inputsDigest() const { return m_inputsHeld ? *m_inputsHeld : pipingInputsDigest(design); }

    // ---- The window's procedures the parts run (the window gives them) ------------------
    virtual bool metric() const { return false; }
    // The grid's unit system: the main window's Units > Metric mark (the
    // window's own box where no main window is connected).
    virtual bool displayMetric() const { return false; }
    // The unit the grid shows (null with no unit); the unit of a node key made the one shown.
    virtual PipingUnit* currentUnit() const { return nullptr; }
    virtual void SelectPipingUnitByKey(const QString&) {}
    virtual void RefreshTreeView() {}
    virtual QString selectedNodeKey() const { return {}; }
    virtual void selectNode(const QString&) {}
    virtual void ShowElementProperties(const QString&) {}
    // Selects the node and shows its properties, once.
    virtual void selectAndShowNode(const QString& key) {
        selectNode(key);
        ShowElementProperties(key);
    }
    virtual void ResizeTreeViewPane() {}
    virtual void pipingMenuItemChosen(const QString&) {}
    virtual PipingCalculation* calculation() const { return nullptr; }
    virtual CalculationOutcome CalculateAllModes() { return CalculationOutcome::Refused; }
    virtual CalculationOutcome BalanceValves() { return CalculationOutcome::Refused; }
    virtual void putDesignBack(PipingDesign, const QString&) {}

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
    // The results' state changed (an input changed, or was typed back to the
    // run's): the panes show them as they now are.
    void resultsStateChanged();

protected:
    using QWidget::metric; // the paint device's overload, beside ours
    // The automation on the Default Values page, wired to the window: its
    // commands, the builder import, and the pane shown again as the design
    // or the units change.
    void installAutomation();
    // The results side: the results controller with its views in the
    // window's panes (review list, multi-select panel, circuit monitor,
    // Summary page), the display and purging menu items, the flow-mode
    // selectors, the calculation's closing refreshes, the Print button and
    // the report source. Once, when the window is built.
    void installResults();
    void connectResultsMenus(PipingResultsController* c, const std::function<void()>& arrangeButtons);
    // The Layout page's controls, the window's from now on.
    void takeLayoutPage(const PipingLayoutControls& c) {
        frmLayout = c.frmLayout;
        lblPipingTitle[4] = c.lblPipingTitle4;
        frmCircuitMonitor = c.frmCircuitMonitor;
        Line1_0 = c.Line1_0;
        pbTreeView = c.pbTreeView;
        TreeView1 = c.TreeView1;
        pbBottom = c.pbBottom;
        FlowRateTypeCombo[0] = c.FlowRateTypeCombo0;
        PropertyWindow1 = c.PropertyWindow1;
        frmCalculate = c.frmCalculate;
        cmdCalculate = c.cmdCalculate;
        cmdReview = c.cmdReview;
        cmdDisplayOptions = c.cmdDisplayOptions;
        cmdPurgingOptions = c.cmdPurgingOptions;
        cmdExportReview = c.cmdExportReview;
        cmdBalancingValve[0] = c.cmdBalancingValve0;
        frmMultiSelect = c.frmMultiSelect;
        frmCalculateNotifications = c.frmCalculateNotifications;
        lblCalcualteNotificationsStatus = c.lblCalcualteNotificationsStatus;
        cmdStopCalculation = c.cmdStopCalculation;
        cmdShowCircuitMonitor = c.cmdShowCircuitMonitor;
        cmdTreeViewPaneDirection = c.cmdTreeViewPaneDirection;
    }
    // While it lives the window shows one state of its design (its panes
    // show it, nothing changes it): the inputs' digest is taken once.
    class InputsHeld {
    public:
        InputsHeld(PipingWindowBase& w, const QByteArray& inputs) : m_w(w), m_before(w.m_inputsHeld) {
            w.m_inputsHeld = &inputs;
        }
        ~InputsHeld() { m_w.m_inputsHeld = m_before; }
        InputsHeld(const InputsHeld&) = delete;
        InputsHeld& operator=(const InputsHeld&) = delete;

    private:
        PipingWindowBase& m_w;
        const QByteArray* m_before;
    };

private:
    const QByteArray* m_inputsHeld = nullptr;
};

} // namespace cvn::piping
