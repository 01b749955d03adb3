// The piping window's base putting its parts in place: the automation with
// the hooks it asks through, the tree commands it answers and the import it
// runs; and the results side (the results views, the display and purging
// menu items, Print and the report source).
#include "piping/ui/PipingWindowBase.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "piping/ui/CirculationPumpPanel.h"
#include "piping/ui/PipingAutomation.h"
#include "piping/ui/PipingCircuitMonitor.h"
#include "piping/ui/PipingDisplayOptionsPanel.h"
#include "piping/ui/PipingFluidPanel.h"
#include "piping/ui/PipingLayoutPage.h"
#include "piping/ui/PipingResultLists.h"
#include "piping/ui/PipingResultsController.h"
#include "piping/ui/PipingSummaryPage.h"
#include "piping/ui/PipingTreeController.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace cvn::piping {

namespace {

// Why the report is not printed.
constexpr int kTextNotCalculated = 15091; // The design has not been calculated. ...
constexpr int kTextInputsChanged = 15024; // The inputs have changed since the last calculation. ...

// One table serves two uses: menuOptions reads the mark of each name into the display options, and
// connectResultsMenus gives each name a click handler. A name without an option field may stay
// here, because menuOptions passes over it.
const char* const kDisplayItems[] = {"mnuDisplayPipePair",
                                     "mnuDisplayCircuit",
                                     "mnuDisplaySupply",
                                     "mnuDisplayReturn",
                                     "mnuDisplayPipeSize",
                                     "mnuDisplayPipeType",
                                     "mnuDisplayLength",
                                     "mnuDisplayExtraEquivalentLength",
                                     "mnuDisplayFlowRate",
                                     "mnuDisplayVelocity",
                                     "mnuDisplayReynoldsNumber",
                                     "mnuDisplayVolume",
                                     "mnuDisplayPressureDrop",
                                     "mnuDisplayTotalBranchPressureDrop",
                                     "mnuDisplayBalancingValvePressureDrop",
                                     "mnuDisplayGroupName",
                                     "mnuDisplayMultiSelect",
                                     "mnuDisplayReview",
                                     "mnuRemoveUnits"};

// The piping window as the piping report reads it.
class WindowReportSource : public PipingReportSource {
public:
    // The source keeps a reference, not a copy, so every answer reflects the window at the moment
    // the report asks. The window must therefore outlive it.
    explicit WindowReportSource(PipingWindowBase& w) : m_w(w) {}
    QString name() const override { return QStringLiteral("frmPiping"); }
    int PIPrintOption() const override { return m_w.PIPrintOption; }
    void setPIPrintOption(int option) override { m_w.PIPrintOption = option; }
    int MetricCheck() const override { return m_w.metric() ? 1 : 0; }
    // The results views are asked first, then the fluid panel, so a control that both could answer
    // is read from the results. The fluid panel may be null; its controls then end in the error
    // below like unknown ones.
    QString controlText(PipingControl control, int index) const override {
        if (m_w.results && m_w.results->holdsSummaryControl(control))
            return m_w.results->summaryText(control, index);
        PipingFluidPanel* fluid = m_w.fluidPanel;
        if (fluid) {
            // The index is checked before it is used on the three labels. An index of 3 or -1
            // matches no later case either and reaches the throw.
            if (control == PipingControl::FLFreezingPointLabel && index >= 0 && index < 3)
                return fluid->FLFreezingPointLabel[size_t(index)]->text();
            if (control == PipingControl::FLFreezePointCombo) return fluid->FLFreezePointCombo->currentText();
            if (control == PipingControl::PIDesignTemperatureCombo)
                return fluid->PIDesignTemperatureCombo->currentText();
        }
        // A control that nobody here holds raises an error instead of returning an empty text,
        // which the report could not tell from a blank field.
        throw VbError(438);
    }

private:
    PipingWindowBase& m_w;
};

// Builds the options afresh from the menu marks on each call, so no second copy of the marks has
// to be kept in step.
PipingDisplayOptions menuOptions(const PipingWindowBase& w) {
    PipingDisplayOptions o;
    for (const char* item : kDisplayItems) {
        const QString name = QLatin1String(item);
        // The lookup returns a pointer into `o`, or null for an item that is no display option.
        // While menuChecked is not connected, each option found is set to false.
        if (bool* b = displayOptionByMenuName(o, name)) *b = w.menuChecked && w.menuChecked(name);
    }
    return o;
}

// A stand-in of the window's skeleton replaced by the real view, in its place.
template <typename Old, typename New> void replaceView(Old*& member, New* view) {
    // Parent and geometry must be read before the old widget is deleted. The new view starts
    // hidden, and since `member` is a reference, the window's own pointer ends up on the new view.
    // With a null member the view is just stored, its parent and visibility untouched.
    if (member) {
        view->setParent(member->parentWidget());
        view->setGeometry(member->geometry());
        view->setVisible(false);
        delete member;
    }
    member = view;
}

} // namespace

// Expects the window's skeleton (frames, buttons, tree, summary page) to exist already, as most of
// it is dereferenced without a check. `w` names the window itself, so the lambdas that capture it
// by reference stay valid after this function returns. Connections with `c` as context end when
// `c` is destroyed.
void PipingWindowBase::installResults() {
    PipingWindowBase& w = *this;
    PipingResultsController::RowButtons row;
    row.cmdReview = w.cmdReview;
    row.cmdDisplayOptions = w.cmdDisplayOptions;
    row.cmdPurgingOptions = w.cmdPurgingOptions;
    row.cmdBalancingValve = w.cmdBalancingValve[0];
    row.cmdExportReview = w.cmdExportReview;
    auto* c = new PipingResultsController(w.design, w.pbTreeView, w.PISummaryPage, w.frmCircuitMonitor,
                                          w.frmCalculate, row, &w);
    w.results = c;
    // The review list goes where the layout page keeps its place.
    c->review->setParent(w.pbTreeView);
    // Set after the new parent, because a child's geometry is counted from its parent's corner.
    c->review->setGeometry(reviewListGeometry());
    c->review->setVisible(false);
    w.lsvReview = c->review;
    replaceView(w.frmMultiSelect, static_cast<QFrame*>(c->multiSelect));
    // raise() works among siblings, so the order counts: where the two share a parent and overlap,
    // the multi-select list lies above the review list.
    c->review->raise();
    c->multiSelect->raise();
    auto* monitorLayout = new QVBoxLayout(w.frmCircuitMonitor);
    monitorLayout->setContentsMargins(2, 2, 2, 2);
    monitorLayout->addWidget(c->monitor);
    // The cast gives null when the page has no layout or one of another kind; the summary is then
    // not placed here.
    if (auto* page = qobject_cast<QVBoxLayout*>(w.PISummaryPage->layout())) {
        // Inserts before the last entry, which is the stretch. With three entries, the summary
        // takes index 2 and the stretch moves to 3, which is what count() - 1 gives in the
        // setStretch call after it.
        page->insertWidget(page->count() - 1, c->summary, 1);
        // The summary takes the page's height; the stretch below it none.
        page->setStretch(page->count() - 1, 0);
    }
    c->selector->attach(w.FlowRateTypeCombo[0], c->summary->FlowRateTypeCombo);
    w.reportSource = std::make_shared<WindowReportSource>(w);

    // The hooks look at the window when called, not now, so menu callbacks or a fluid panel set
    // later are picked up without connecting again.
    c->displayOptions = [&w] { return menuOptions(w); };
    c->mainMetric = [&w] { return w.displayMetric(); };
    c->windowMetric = [&w] { return w.metric(); };
    c->updatingControls = [&w] { return w.updatingControls; };
    // Without a fluid panel the name is empty.
    c->fluidName = [&w] { return w.fluidPanel ? w.fluidPanel->FLFluidTypeCombo->currentText() : QString(); };
    // Only current results are shown: none or stale ones show no numbers.
    c->results = [&w] { return w.currentResults(); };
    c->resultsState = [&w] { return w.resultsState(); };
    c->setTreeTexts = [&w](const PipingTree& tree) { setTreeItemTexts(*w.TreeView1, tree); };
    c->selectElement = [&w](const QString& key) { w.selectNode(key); };

    auto refreshSummary = [c] {
        c->UpdateSummaryOverview();
        c->UpdateSummaryResults();
    };
    // Gathers what the button row depends on: the flow mode, the two purging marks and the panel's
    // check boxes. Both marks count as off while menuChecked is not connected, and the check boxes
    // are passed as null without a fluid panel. Whoever changes a mark must call this afterwards.
    auto arrangeButtons = [&w, c] {
        const bool autoSize = w.menuChecked && w.menuChecked(QStringLiteral("mnuPurgingAutoSizeHeaders"));
        const bool autoFlow = w.menuChecked && w.menuChecked(QStringLiteral("mnuPurgingAutoAdjustFlowRate"));
        c->buttons->arrange(w.design.currentFlowMode, w.cmdCalculate[0], w.cmdCalculate[1], autoSize,
                            autoFlow, w.fluidPanel ? w.fluidPanel->chkAutoSize : nullptr,
                            w.fluidPanel ? w.fluidPanel->chkAutoFlow : nullptr,
                            c->summary->cmdBalancingValve);
    };

    // The captions come from the display options (after the skeleton's bare names).
    QObject::connect(&w, &PipingWindowBase::captionsNeedRefresh, c, [c] { c->DisplayPipingElementNames(); });
    QObject::connect(&w, &PipingWindowBase::panesNeedRefresh, c, [c, refreshSummary] {
        c->SetCircuitMonitorVariables();
        c->SetCircuitMonitorSwitchVariables();
        c->monitor->showRequired();
        refreshSummary();
    });
    // A change of units leaves the results as they are, so just the circuit monitor's switch
    // variables and the summary's results are shown again; required pipes are not worked out anew.
    QObject::connect(&w, &PipingWindowBase::unitSystemChanged, c, [c] {
        c->SetCircuitMonitorSwitchVariables();
        c->UpdateSummaryResults();
    });
    QObject::connect(&w, &PipingWindowBase::calculationFinished, c, [c, refreshSummary, arrangeButtons] {
        // Null when there are no current results, so it is tested before each use here. Results
        // that are present but not `available` also clear the required pipes.
        const HydraulicResults* r = c->results();
        if (r && r->available)
            c->CalculateRequiredPipes();
        else
            c->summary->clearRequiredPipes();
        // False without results, so a calculation that leaves none disables both balancing-valve
        // buttons, the one in the row and the one in the summary.
        const bool valves = r && r->balancingValveButtonsShown;
        c->buttons->cmdBalancingValve->setEnabled(valves);
        c->summary->cmdBalancingValve->setEnabled(valves);
        arrangeButtons();
        c->monitor->CountIncludedCircuits();
        refreshSummary();
        c->DisplayPipingElementNames();
    });
    QObject::connect(&w, &PipingWindowBase::resultsStateChanged, c, [c, refreshSummary] {
        // Required pipes belong to current results: an input typed back to
        // the run's shows them again.
        const HydraulicResults* r = c->results();
        if (r && r->available)
            c->CalculateRequiredPipes();
        else
            c->summary->clearRequiredPipes();
        refreshSummary();
    });
    QObject::connect(c->selector, &PipingFlowModeSelector::modeChosen, c,
                     [&w, refreshSummary, arrangeButtons] {
                         arrangeButtons();
                         // The property grid is filled again for the selected node after the mode
                         // change. With nothing selected the key is empty and the grid is left
                         // alone.
                         const QString key = w.selectedNodeKey();
                         if (!key.isEmpty()) w.ShowElementProperties(key);
                         w.ResizeTreeViewPane();
                         refreshSummary();
                     });
    // The balancing-valve iteration of the last calculation.
    for (QPushButton* bv : {c->buttons->cmdBalancingValve, c->summary->cmdBalancingValve})
        QObject::connect(bv, &QPushButton::clicked, c, [&w, c, refreshSummary] {
            // The summary and captions are refreshed after the call returns, so they are drawn
            // from the state the balancing leaves behind.
            w.BalanceValves();
            refreshSummary();
            c->DisplayPipingElementNames();
        });

    // The lambda is turned into a temporary std::function that lives for this call, which is why
    // the handlers made inside keep their own copy of it.
    connectResultsMenus(c, arrangeButtons);
    // A double click sends the same signal as the results panel's own request, so both open the
    // display options popup through one connection.
    QObject::connect(w.TreeView1, &QTreeWidget::itemDoubleClicked, c,
                     [c] { emit c->displayOptionsMenuRequested(); });
}

// The display and purging menus, the popups, quote, help and print the
// results panel asks for.
void PipingWindowBase::connectResultsMenus(PipingResultsController* c,
                                           const std::function<void()>& arrangeButtons) {
    PipingWindowBase& w = *this;
    // The display and purging menu items: the window flips the mark, then acts.
    QObject::connect(c, &PipingResultsController::menuToggleRequested, &w,
                     [&w](const QString& item) { w.pipingMenuItemChosen(item); });
    for (const char* item : kDisplayItems) {
        const QString name = QLatin1String(item);
        // Inserting under a name that already has a handler replaces it, unlike the purging items
        // below, which keep an earlier one. `name` is captured by value because the loop variable
        // is gone when the item is clicked.
        w.menuItemHandlers.insert(name, [&w, c, name] {
            // The new mark is the opposite of the present one; without menuChecked the item counts
            // as unmarked and `checked` is true. It must be stored before the captions are
            // redrawn, since the displayOptions hook reads the options back from the menu.
            const bool checked = !(w.menuChecked && w.menuChecked(name));
            if (w.setMenuChecked) w.setMenuChecked(name, checked);
            // This item shows or hides the list and leaves the node captions as they are.
            if (name == QLatin1String("mnuDisplayMultiSelect")) {
                c->DisplayPipingOptionsMultiSelectList(checked);
            } else if (name == QLatin1String("mnuRemoveUnits")) {
                // Read by the review export only.
            } else {
                // The review list has its own visibility to follow the mark, and the captions are
                // then redrawn as for the remaining display items.
                if (name == QLatin1String("mnuDisplayReview")) c->showReview(checked);
                c->DisplayPipingElementNames();
            }
        });
    }
    for (const char* item : {"mnuPurgingAutoAdjustFlowRate", "mnuPurgingAutoSizeHeaders"}) {
        const QString name = QLatin1String(item);
        // A handler installed earlier for a purging item wins and is not overwritten.
        if (w.menuItemHandlers.contains(name)) continue;
        // `arrangeButtons` is captured by value: the parameter refers to the caller's temporary,
        // and a captured reference would dangle by the first click.
        w.menuItemHandlers.insert(name, [&w, name, arrangeButtons] {
            // The mark is flipped first because arrangeButtons reads it back. If the item was
            // marked, it is cleared here and the buttons are laid out with that option off.
            if (w.setMenuChecked) w.setMenuChecked(name, !(w.menuChecked && w.menuChecked(name)));
            arrangeButtons();
        });
    }
    QObject::connect(c, &PipingResultsController::displayOptionsMenuRequested, &w, [&w] {
        if (w.showMenu) w.showMenu(QStringLiteral("mnuPipingDisplayOptionsPopup"), QCursor::pos());
    });
    QObject::connect(c, &PipingResultsController::purgingOptionsMenuRequested, &w, [&w] {
        if (w.showMenu) w.showMenu(QStringLiteral("mnuPurgingOptionsPopup"), QCursor::pos());
        // Runs after showMenu returns, and also when no showMenu is connected, so the focus goes
        // to the first calculate button either way.
        w.cmdCalculate[0]->setFocus();
    });
    QObject::connect(c, &PipingResultsController::getQuoteRequested, &w, [&w] {
        if (w.quoteFromWeb) w.quoteFromWeb();
    });
    QObject::connect(c, &PipingResultsController::helpRequested, &w, [&w] {
        if (!w.openBrowser) return;
        w.openBrowser(languageHelpPage(QStringLiteral("PipingSummaryResults.htm")), 11000);
    });
    // The report prints current results only: none or stale ones say why instead.
    QObject::connect(w.PIPrintCommand, &QPushButton::clicked, &w, [&w] {
        // The state is read at the click, so an edit made since the last run counts. Stale results
        // get the text about changed inputs, and any other state that is not current gets the one
        // about a missing calculation; both return before printReport.
        const ResultsState state = w.resultsState();
        if (state != ResultsState::Current) {
            MsgBox(&w,
                   GetResourceText(state == ResultsState::Stale ? kTextInputsChanged : kTextNotCalculated),
                   vbExclamation);
            return;
        }
        if (w.printReport) w.printReport();
    });
}

// The hooks are filled completely before the automation is built, because they are moved into it
// and this local is not to be used afterwards. Each one reads or calls the window when invoked, so
// the automation sees present values, not those at installation.
void PipingWindowBase::installAutomation() {
    PipingAutomationHooks hooks;
    hooks.metric = [this] { return metric(); };
    hooks.popupNodeKey = [this] { return popupNodeKey; };
    hooks.systemImportType = [this] { return systemImportType; };
    // The one hook here that writes a flag back: the window's GHXBuilderCancelPressed takes the
    // value the automation reports, true or false.
    hooks.builderCancelled = [this](bool cancelled) { GHXBuilderCancelPressed = cancelled; };
    hooks.refreshTree = [this] { RefreshTreeView(); };
    hooks.selectAndShowNode = [this](const QString& key) { selectAndShowNode(key); };
    hooks.captionsNeedRefresh = [this] { emit captionsNeedRefresh(); };
    // Buttons that do not exist are skipped, so a window with fewer of them can use the same hook.
    hooks.designCommandsOffered = [this] {
        for (QPushButton* b : {PIPrintCommand, PIImportCommand, PIClearCommand})
            if (b) b->setEnabled(true);
    };
    // The flag is raised around both fills, so code that checks it can tell these changes from the
    // user's own. The fluid panel has to exist when the hook runs, as the pump panel has for the
    // next one.
    hooks.fluidShown = [this] {
        fluidPanel->updatingControls = true;
        fluidPanel->SetFluidInformationPaneVariables();
        fluidPanel->SetFluidInformationPaneSwitchVariables();
        fluidPanel->updatingControls = false;
    };
    hooks.pumpsShown = [this] { pumpPanel->SetCirculationPumpPaneVariables(); };
    hooks.layoutPageShown = [this] { PITabs->setCurrentIndex(0); };
    hooks.calculation = [this] { return calculation(); };
    hooks.calculateAllModes = [this] { return CalculateAllModes(); };
    // The design is taken by value and moved on, so a caller that moves its saved design in causes
    // no further copy of it.
    hooks.putDesignBack = [this](PipingDesign before, const QString& caption) {
        putDesignBack(std::move(before), caption);
    };
    automation = new PipingAutomation(design, PIDefaultValuesPage, std::move(hooks), this);

    // The lambdas below capture this local pointer by value, so they do not go through the
    // window's `automation` member again.
    PipingAutomation* a = automation;
    // The two signals differ in the argument: a general pane refresh passes true, a change of
    // units false.
    connect(this, &PipingWindowBase::panesNeedRefresh, a, [a] { a->refreshPane(true); });
    connect(this, &PipingWindowBase::unitSystemChanged, a, [a] { a->refreshPane(false); });
    importPipingSystem = [a](const QString& parentKey) { a->ImportPipingSystem(parentKey); };
    // The texts are the keys by which the tree commands are looked up, so they must match the
    // command strings exactly.
    const std::pair<const char*, int16_t> commands[] = {{"Add GHX Module", GHXModuleType},
                                                        {"Add Subheader", SubheaderModuleType},
                                                        {"Add Pre Subheader", PreSubheaderModuleType}};
    for (const auto& command : commands) {
        // Copied out of the table because the handler outlives this function and the table does
        // not. Choosing "Add Subheader", for example, later calls addModule(SubheaderModuleType).
        const int16_t moduleType = command.second;
        treeCommandHandlers.insert(QString::fromLatin1(command.first),
                                   [a, moduleType] { a->addModule(moduleType); });
    }
}

} // namespace cvn::piping
