// The piping window: its controls, tree, property grid, calculation, files and panes' wiring.
#include "piping/ui/frmPiping.h"

#include "common/ui/ChangedFile.h"
#include "common/ui/InputWidgets.h"

#include "common/core/FileAccess.h"
#include "common/core/FileClaim.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/SavedFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "engineering/core/FluidsList.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/PipeHydraulics.h"
#include "piping/core/PipingInputRules.h"
#include "piping/core/PipingPaneLayout.h"
#include "piping/core/PipingPropertyRows.h"
#include "piping/ui/CirculationPumpPanel.h"
#include "piping/ui/PipingAutomation.h"
#include "piping/ui/PipingFluidPanel.h"
#include "piping/ui/PipingLayoutPage.h"
#include "piping/ui/PipingPropertyPane.h"
#include "piping/ui/PipingResultsController.h"
#include "piping/ui/PipingSummaryPage.h"
#include "piping/ui/PipingTreeController.h"
#include "piping/ui/PropertyGrid.h"
#include "piping/ui/frmPipeAndFittingManager.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace cvn::piping {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kKeyRole = Qt::UserRole + 1;

// The piping file dialogs' filter: all files, text files, piping files.
const QString kPipingDialogFilter =
    QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Piping Files (*.qfd)|*.qfd");

int px(int twips) {
    return twips / kTwipsPerPixel;
}
int tw(int pixels) {
    return pixels * kTwipsPerPixel;
}
void place(QWidget* w, const TwipsRect& r) {
    w->setGeometry(px(r.left), px(r.top), std::max(0, px(r.width)), std::max(0, px(r.height)));
}
TwipsRect twipsOf(const QWidget* w) {
    const QRect g = w->geometry();
    return {tw(g.x()), tw(g.y()), tw(g.width()), tw(g.height())};
}

template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

} // namespace

frmPiping::frmPiping(QWidget* parent) : PipingWindowBase(parent) {
    setObjectName(QStringLiteral("frmPiping"));
    setAttribute(Qt::WA_DeleteOnClose);
    design.network.showMessage = [this](const QString& text) { MsgBox(this, text); };
    buildControls();
    connectCalculation();
    watchForChanges();
}

// The results state and the unsaved changes follow from the design; what
// happens in the window only tells it to show them again. Every input the
// window has (found by walking it), every button, the grid's rows and the
// pump list do so once their handling is over, the tree commands and the
// tree's own edits at once, so that a control added to a pane cannot leave
// the display behind the design.
void frmPiping::watchForChanges() {
    const std::function<void()> soon = [this] { showDerivedStateSoon(); };
    // A command that shows the state it leaves (a run, a save, an open)
    // needs no second showing once its click is handled.
    onEveryChange(
        this, soon, [this] { m_shownAtPress = m_shownCount; },
        [this] {
            if (m_shownCount == m_shownAtPress) showDerivedStateSoon();
        });
    connect(PropertyWindow1, &PropertyGrid::itemChanged, this, soon);
    connect(pumpPanel, &CirculationPumpPanel::pumpsChanged, this, soon);
}

frmPiping::~frmPiping() {
    // The view would delete its items one nested call per level.
    if (!TreeView1) return;
    QSignalBlocker block(TreeView1);
    clearTreeItems(*TreeView1);
}

PipingUnit* frmPiping::currentUnit() const {
    const auto& units = design.network.pipingUnits;
    const int i = design.currentUnitIndex;
    return i >= 0 && i < static_cast<int>(units.size()) ? units[static_cast<size_t>(i)].get() : nullptr;
}

// ---- Controls ---------------------------------------------------------------------------

void frmPiping::buildControls() {
    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    pbxOuter = named(new QFrame(this), QStringLiteral("pbxOuter"));
    outerLayout->addWidget(pbxOuter);
    auto* v = new QVBoxLayout(pbxOuter);
    v->setContentsMargins(4, 4, 4, 4);

    // The command strip.
    auto* strip = new QHBoxLayout;
    PIOpenCommand = named(new QPushButton(QStringLiteral("Open"), pbxOuter), QStringLiteral("PIOpenCommand"));
    PISaveCommand = named(new QPushButton(QStringLiteral("Save"), pbxOuter), QStringLiteral("PISaveCommand"));
    PIPrintCommand =
        named(new QPushButton(QStringLiteral("Print"), pbxOuter), QStringLiteral("PIPrintCommand"));
    PIImportCommand =
        named(new QPushButton(QStringLiteral("Import"), pbxOuter), QStringLiteral("PIImportCommand"));
    PIClearCommand =
        named(new QPushButton(QStringLiteral("Clear"), pbxOuter), QStringLiteral("PIClearCommand"));
    for (QPushButton* b : {PIOpenCommand, PISaveCommand, PIPrintCommand, PIImportCommand, PIClearCommand})
        strip->addWidget(b);
    m_metricCheck = named(new QCheckBox(QStringLiteral("Metric"), pbxOuter), QStringLiteral("MetricCheck"));
    strip->addWidget(m_metricCheck);
    strip->addStretch(1);
    PIWorkingPipingFileText = named(new QLineEdit(pbxOuter), QStringLiteral("PIWorkingPipingFileText"));
    PIWorkingPipingFileText->setReadOnly(true);
    PIWorkingPipingFileText->setFixedWidth(px(4620));
    strip->addWidget(PIWorkingPipingFileText);
    v->addLayout(strip);

    pbxBottom = named(new QFrame(pbxOuter), QStringLiteral("pbxBottom"));
    v->addWidget(pbxBottom, 1);
    auto* bottomLayout = new QVBoxLayout(pbxBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    PITabs = named(new QTabWidget(pbxBottom), QStringLiteral("PITabs"));
    bottomLayout->addWidget(PITabs);

    takeLayoutPage(buildPipingLayoutPage(this));
    PITabs->addTab(frmLayout, QStringLiteral("Layout"));
    connectLayoutPage();
    auto page = [](const QString& name) {
        auto* w = named(new QWidget, name);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(6, 6, 6, 6);
        return w;
    };
    PIFluidPage = page(QStringLiteral("PIFluidPage"));
    PIDefaultValuesPage = page(QStringLiteral("PIDefaultValuesPage"));
    PICirculationPumpPage = page(QStringLiteral("PICirculationPumpPage"));
    PISummaryPage = page(QStringLiteral("PISummaryPage"));
    PITabs->addTab(PIFluidPage, QStringLiteral("Fluid"));
    PITabs->addTab(PIDefaultValuesPage, QStringLiteral("Default Values"));
    PITabs->addTab(PICirculationPumpPage, QStringLiteral("Circulation Pumps"));
    PITabs->addTab(PISummaryPage, QStringLiteral("Summary"));
    PISummaryPage->layout()->addWidget(cmdCalculate[1]);
    static_cast<QVBoxLayout*>(PISummaryPage->layout())->addStretch(1);

    // The fluid and pump panels edit the design directly.
    auto* fluidScroll = new QScrollArea(PIFluidPage);
    fluidScroll->setWidgetResizable(true);
    fluidPanel = named(new PipingFluidPanel(design, options), QStringLiteral("PipingFluidPanel"));
    fluidScroll->setWidget(fluidPanel);
    PIFluidPage->layout()->addWidget(fluidScroll);
    pumpPanel = named(new CirculationPumpPanel(design, PICirculationPumpPage),
                      QStringLiteral("CirculationPumpPanel"));
    PICirculationPumpPage->layout()->addWidget(pumpPanel);

    connect(PIOpenCommand, &QPushButton::clicked, this, &frmPiping::PIOpenCommand_Click);
    connect(PISaveCommand, &QPushButton::clicked, this, &frmPiping::PISaveCommand_Click);
    connect(PIClearCommand, &QPushButton::clicked, this, &frmPiping::PIClearCommand_Click);
    connect(PIImportCommand, &QPushButton::clicked, this, &frmPiping::PIImportCommand_Click);
    connect(m_metricCheck, &QCheckBox::toggled, this, [this] { MetricCheck_Click(); });
    connect(pumpPanel, &CirculationPumpPanel::elementChanged, this,
            [this](const QString& key) { ShowElementProperties(key); });
    treeCommandHandlers.insert(QStringLiteral("Pipe and Fitting Manager"),
                               [this] { openPipeAndFittingManager(); });
    m_properties = new PipingPropertyPane(
        *PropertyWindow1, design, catalogue, updatingPropertyGrid,
        PipingPropertyPaneHooks{[this](const QString& key) { SelectPipingUnitByKey(key); },
                                [this] { return currentUnit(); }, [this] { return displayMetric(); },
                                [this](const QString& key) { ShowElementProperties(key); },
                                [this] { pumpPanel->SetCirculationPumpPaneVariables(); },
                                [this] {
                                    updatingControls = true;
                                    emit captionsNeedRefresh();
                                    updatingControls = false;
                                }},
        this);
    installAutomation();
    // The node captions are composed by the results (installed below) at
    // every captionsNeedRefresh, for every node of a unit.
    connectTreeController();
    installResults();
    resize(px(7320), px(8000));
}

void frmPiping::connectTreeController() {
    treeController = new PipingTreeController(TreeView1, design, this);
    // The controller pops the popup menu on the press, with its items set for the place.
    TreeView1->setContextMenuPolicy(Qt::PreventContextMenu);
    PipingTreeController& c = *treeController;
    c.refreshTreeView = [this] { RefreshTreeView(); };
    c.nodePressed = [this](const QString& key) { popupNodeKey = key; };
    c.showElementProperties = [this](const QString& key) { ShowElementProperties(key); };
    c.clearElementProperties = [this] { PropertyWindow1->Clear(); };
    c.displayPipingElementNames = [this] { emit captionsNeedRefresh(); };
    c.pumpsChanged = [this] { pumpPanel->SetCirculationPumpPaneVariables(); };
    c.mainPopupMenu = [this] { return pipingPopupMenu ? pipingPopupMenu() : nullptr; };
    c.unitsAdded = [this] {
        for (QPushButton* b : {PIPrintCommand, PIImportCommand, PIClearCommand})
            b->setEnabled(true);
    };
    c.networkEmptied = [this] {
        for (QPushButton* b : {PIPrintCommand, PIClearCommand})
            b->setEnabled(false);
        // The Layout page's balancing-valve button and the Summary page's.
        for (QPushButton* b : {cmdBalancingValve[0], results ? results->summary->cmdBalancingValve : nullptr})
            if (b) {
                b->hide();
                b->setEnabled(false);
            }
    };
    c.networkCleared = [this] {
        lsvReview->clear();
        PITabs->setCurrentIndex(0);
    };
    c.openPipeAndFittingManager = [this](const QString&) {
        openPipeAndFittingManager();
        showDerivedState();
    };
    c.importPipingSystem = [this](const QString& key) {
        if (importPipingSystem) importPipingSystem(key);
    };
    c.resetSummaryResults = [this] {
        // Clear: no design, so no results.
        design.results.clear();
        m_calculation->ResetSummaryResults();
        setWindowTitle(GetResourceText(12000));
        emit panesNeedRefresh();
        showDerivedState();
    };
    c.networkChanged = [this] { showDerivedState(); };
    // The module commands (GHX module, subheader, pre-subheader) belong to the
    // automation, which builds the units from the presets.
    for (const QString& command : {TreeCommand::AddPipePair, TreeCommand::AddReverseReturnPipePair,
                                   TreeCommand::AddCircuit, TreeCommand::CopyNode, TreeCommand::PasteNode,
                                   TreeCommand::DeleteNode, TreeCommand::AddCirculationPump,
                                   TreeCommand::RemoveCirculationPump, TreeCommand::ResetBalancingValves})
        treeCommandHandlers.insert(command,
                                   [this, command] { treeController->TreeViewPopupMenuSelect(command); });
}

// The Layout page's commands, its tree and its grid; the page and its tree pane
// follow their sizes.
void frmPiping::connectLayoutPage() {
    frmLayout->installEventFilter(this);
    pbTreeView->installEventFilter(this);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { treeSelectionChanged(); });
    connect(TreeView1, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QTreeWidgetItem* item = TreeView1->itemAt(pos);
        popupNodeKey = item ? item->data(0, kKeyRole).toString() : QString();
        if (showPopupMenu) showPopupMenu(TreeView1->viewport()->mapToGlobal(pos));
    });
    m_treeViewport = TreeView1->viewport();
    m_treeViewport->installEventFilter(this);
    connect(FlowRateTypeCombo[0], &QComboBox::currentIndexChanged, this, [this](int index) {
        if (updatingControls || index < 0) return;
        design.currentFlowMode = static_cast<int16_t>(index);
        const QString key = selectedNodeKey();
        if (!key.isEmpty()) ShowElementProperties(key);
        ResizeTreeViewPane();
    });
    connect(PropertyWindow1, &PropertyGrid::itemChanged, this, &frmPiping::PropertyWindow1_ItemChanged);
    connect(cmdCalculate[0], &QPushButton::clicked, this, [this] { cmdCalculate_Click(0); });
    connect(cmdCalculate[1], &QPushButton::clicked, this, [this] { cmdCalculate_Click(1); });
    connect(cmdStopCalculation, &QPushButton::clicked, this, &frmPiping::cmdStopCalculation_Click);
    connect(cmdShowCircuitMonitor, &QPushButton::clicked, this, &frmPiping::cmdShowCircuitMonitor_Click);
    connect(cmdTreeViewPaneDirection, &QPushButton::clicked, this,
            &frmPiping::cmdTreeViewPaneDirection_Click);
}

// ---- Life cycle ---------------------------------------------------------------------------

bool frmPiping::metric() const {
    return m_metricCheck->isChecked();
}

void frmPiping::Form_Load() {
    setWindowTitle(GetResourceText(12000));
    const int pageTexts[5] = {12016, 2003, 12022, 12003, 12854};
    for (int i = 0; i < 5; ++i)
        PITabs->setTabText(i, GetResourceText(pageTexts[i]));
    // The command strip: the main window's File menu words where it has them.
    PIOpenCommand->setText(GetResourceText(1005));
    PISaveCommand->setText(GetResourceText(1007));
    PIPrintCommand->setText(GetResourceText(16357));
    PIImportCommand->setText(GetResourceText(1500));
    PIClearCommand->setText(GetResourceText(2833));
    m_metricCheck->setText(GetResourceText(1015));
    PIOpenCommand->setToolTip(GetResourceText(12010));
    PISaveCommand->setToolTip(GetResourceText(12011));
    PIPrintCommand->setToolTip(GetResourceText(1010));
    PIImportCommand->setToolTip(GetResourceText(13126));
    PIClearCommand->setToolTip(GetResourceText(2833));
    PropertyWindow1->setLabelText(1, GetResourceText(12435));
    PropertyWindow1->setLabelText(2, GetResourceText(12436));
    PropertyWindow1->setLabelText(3, GetResourceText(16354));
    cmdShowCircuitMonitor->setToolTip(GetResourceText(16352));
    cmdTreeViewPaneDirection->setToolTip(GetResourceText(16353));
    PropertyWindow1->setLabelText(4, GetResourceText(12018));
    PropertyWindow1->setLabelText(5, GetResourceText(12019));
    PropertyWindow1->viewMode = 1;
    cmdCalculate[0]->setText(GetResourceText(2002));
    cmdCalculate[1]->setText(GetResourceText(2002));
    cmdStopCalculation->setText(GetResourceText(13110));

    updatingControls = true;
    InitializePipingDefaults();
    SetTreeViewPaneDirection();
    fluidPanel->updatingControls = true;
    fluidPanel->SetFluidInformationPaneVariables();
    fluidPanel->SetFluidInformationPaneSwitchVariables();
    fluidPanel->updatingControls = false;
    pumpPanel->SetCirculationPumpPaneVariables();
    pumpPanel->SetCirculationPumpPaneSwitchVariables();
    emit panesNeedRefresh();
    {
        QSignalBlocker block(FlowRateTypeCombo[0]);
        FlowRateTypeCombo[0]->setCurrentIndex(design.currentFlowMode);
    }
    updatingControls = false;
    cmdReview->setEnabled(true);
    cmdCalculate[0]->setEnabled(true);
    cmdCalculate[1]->setEnabled(true);
    // What a new window holds: nothing to save until it changes.
    m_saved.setNew(pipingDigests(design).content);
    m_shownState = resultsState();
    showDerivedState();
    m_loaded = true;
}

void frmPiping::InitializePipingDefaults() {
    for (const char* item :
         {"mnuDisplayCircuit", "mnuDisplayPipePair", "mnuDisplaySupply", "mnuDisplayReturn",
          "mnuDisplayPipeSize", "mnuDisplayLength", "mnuDisplayFlowRate", "mnuDisplayVelocity",
          "mnuDisplayReynoldsNumber", "mnuDisplayReview", "mnuDisplayMultiSelect", "mnuDisplayVolume",
          "mnuDisplayGroupName", "mnuPurgingAutoAdjustFlowRate", "mnuPurgingAutoSizeHeaders"})
        if (setMenuChecked) setMenuChecked(QLatin1String(item), false);
    pipingFileName.clear();
    design = PipingDesign();
    m_calculation->ResetSummaryResults();
    design.network.showMessage = [this](const QString& text) { MsgBox(this, text); };
    options = HydraulicOptions();
    modPipeDiameterList::InitializePipeDiameterList();
    systemImportType = 0;
    treeViewPaneWidthRatio = 0.75;
    treeViewPaneHeightRatio = 0.25;
    windowSettings = PipingWindowSettings();

    // The settings file of the last saved design replaces what it holds.
    const QString settings = pipingSettingsPath();
    if (QFileInfo::exists(settings)) {
        try {
            readPipingSettings(settings, design, windowSettings);
        } catch (const VbError& e) {
            MsgBox(this, fileFailureText(settings, e), vbExclamation);
        } catch (const InputRefused& e) {
            // The defaults stand.
            MsgBox(this, e.refusal().message(), vbExclamation);
        }
        if (setMenuChecked) {
            setMenuChecked(QStringLiteral("mnuDisplaySupply"), windowSettings.marks.displaySupply);
            setMenuChecked(QStringLiteral("mnuDisplayReturn"), windowSettings.marks.displayReturn);
            setMenuChecked(QStringLiteral("mnuDisplayPipePair"), windowSettings.marks.displayPipePair);
            setMenuChecked(QStringLiteral("mnuDisplayCircuit"), windowSettings.marks.displayCircuit);
        }
    }
    treeViewPaneSideBySide = windowSettings.treeViewPanesSideBySide;
    circuitMonitorShown = windowSettings.circuitMonitorShown;
    cmdShowCircuitMonitor->setText(circuitMonitorShown ? QStringLiteral("^") : QStringLiteral("v"));
    CreateListOfFittings();
    ResizeTreeViewPane();
    options.firstPassReynoldsNumber = 3000;
}

void frmPiping::CreateListOfFittings() {
    modListOfFittings::LoadDefaultFittingList(catalogue);
}

void frmPiping::Form_Activate() {
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        host.setCommandEnabled(c, false);
    host.setUnitMenus(true, metric());
}

void frmPiping::MetricCheck_Click() {
    fluidPanel->setMetric(metric());
    pumpPanel->setMetric(metric());
    if (!m_loaded) return;
    updatingControls = true;
    fluidPanel->updatingControls = true;
    fluidPanel->SetFluidInformationPaneSwitchVariables();
    fluidPanel->updatingControls = false;
    pumpPanel->SetCirculationPumpPaneSwitchVariables();
    emit unitSystemChanged();
    const QString key = selectedNodeKey();
    if (TreeView1->topLevelItemCount() > 0 && !key.isEmpty()) ShowElementProperties(key);
    updatingControls = false;
}

void frmPiping::SelectPipingUnitByKey(const QString& key) {
    design.currentUnitIndex = 0;
    const auto& units = design.network.pipingUnits;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i]->key == key) {
            design.currentUnitIndex = static_cast<int16_t>(i);
            return;
        }
}

void frmPiping::closeEvent(QCloseEvent* event) {
    if (QuerySaveBeforeClosing() == -1) {
        event->ignore();
        return;
    }
    if (onUnload) onUnload();
    event->accept();
}

// ---- Tree ---------------------------------------------------------------------------------

void frmPiping::RefreshTreeView() {
    QSet<QString> expanded;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->isExpanded()) expanded.insert((*it)->data(0, kKeyRole).toString());
    const QString selected = selectedNodeKey();
    {
        QSignalBlocker block(TreeView1);
        clearTreeItems(*TreeView1);
        fillTreeItems(*TreeView1, design.network.tree, [](QTreeWidgetItem& item, const PipingTreeNode& node) {
            item.setText(0, node.text);
            item.setData(0, kKeyRole, node.key);
            item.setFlags(item.flags() | Qt::ItemIsEditable);
        });
        // The items are new, so collapsed: only those to open are touched.
        // With no branch open and no node selected (every node has a key),
        // that is the roots alone.
        if (expanded.isEmpty() && selected.isEmpty()) {
            for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
                TreeView1->topLevelItem(i)->setExpanded(true);
        } else {
            for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
                const QString key = (*it)->data(0, kKeyRole).toString();
                if (!(*it)->parent() || expanded.contains(key)) (*it)->setExpanded(true);
                if (key == selected) TreeView1->setCurrentItem(*it);
            }
        }
    }
}

QString frmPiping::selectedNodeKey() const {
    QTreeWidgetItem* item = TreeView1->currentItem();
    return item ? item->data(0, kKeyRole).toString() : QString();
}

void frmPiping::selectNode(const QString& key) {
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key) {
            TreeView1->setCurrentItem(*it);
            return;
        }
}

// A selection that moves to the node shows its properties already (see
// treeSelectionChanged); only one that stays needs them shown.
void frmPiping::selectAndShowNode(const QString& key) {
    const QTreeWidgetItem* before = TreeView1->currentItem();
    selectNode(key);
    if (TreeView1->currentItem() == before || TreeView1->signalsBlocked() || selectedNodeKey() != key)
        ShowElementProperties(key);
}

void frmPiping::treeSelectionChanged() {
    const QString key = selectedNodeKey();
    if (key.isEmpty()) {
        PropertyWindow1->Clear();
        return;
    }
    ShowElementProperties(key);
}

void frmPiping::TreeViewPopupMenuSelect(const QString& command) {
    // The tree is closed to changes while a run is under way (its events are
    // handled between steps): a command reaching it from the main menu then
    // would change the units the run is working on.
    if (m_calculating) return;
    const quint64 shownBefore = m_shownCount;
    if (command == QLatin1String("Add Piping System")) {
        if (importPipingSystem) importPipingSystem(popupNodeKey);
    } else {
        const auto handler = treeCommandHandlers.constFind(command);
        if (handler != treeCommandHandlers.constEnd() && *handler) (*handler)();
    }
    // A command that showed the state it leaves (a run) needs no second showing.
    if (m_shownCount == shownBefore) showDerivedState();
}

void frmPiping::openPipeAndFittingManager() {
    // The unit under the mouse is the one handed over and the one written back.
    PipingUnit* unit = design.network.unitByKey(popupNodeKey);
    if (!unit) return;
    const QString key = unit->key;
    work.TransferPipeAndFittingListsOut(*unit);
    frmPipeAndFittingManager dialog(work, catalogue, this);
    dialog.unitType = unit->unitType;
    dialog.unitName = unit->name;
    const int result = runManagerDialog ? runManagerDialog(dialog) : dialog.exec();
    unit = design.network.unitByKey(key);
    if (result != QDialog::Accepted || !unit) return;
    work.TransferPipeAndFittingListsIn(*unit);
    selectNode(key);
    ShowElementProperties(key);
    emit captionsNeedRefresh();
}

void frmPiping::pipingMenuItemChosen(const QString& itemName) {
    const quint64 shownBefore = m_shownCount;
    const auto handler = menuItemHandlers.constFind(itemName);
    if (handler != menuItemHandlers.constEnd() && *handler) (*handler)();
    if (m_shownCount == shownBefore) showDerivedState();
}

void frmPiping::PIImportCommand_Click() {
    if (!pipingSystemBuilderOpen || !pipingSystemBuilderOpen()) {
        MsgBox(this, GetResourceText(13123));
        return;
    }
    systemImportType = 0;
    const QStringList roots = design.network.tree.rootKeys();
    if (importPipingSystem) importPipingSystem(roots.isEmpty() ? QString() : roots.first());
}

// ---- Property grid --------------------------------------------------------------------------

void frmPiping::ShowElementProperties(const QString& key) {
    // The grid pane takes the width its names and values need.
    if (m_properties->show(key) && m_loaded) Form_Resize();
}

bool frmPiping::displayMetric() const {
    return menuChecked ? menuChecked(QStringLiteral("Metric")) : metric();
}

void frmPiping::PropertyWindow1_ItemChanged(const QString& itemName) {
    m_properties->itemChanged(itemName);
}

// ---- Panes ------------------------------------------------------------------------------------

void frmPiping::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmPiping::Form_Resize() {
    if (isMinimized() || !frmLayout) return;
    const int tabsWidth = tw(frmLayout->width());
    pbTreeView->resize(std::max(0, px(tabsWidth - 200)), pbTreeView->height());
    lblPipingTitle[4]->setGeometry(pbTreeView->x(), lblPipingTitle[4]->y(), pbTreeView->width(),
                                   lblPipingTitle[4]->height());
    Line1_0->resize(pbTreeView->width(), Line1_0->height());
    frmCircuitMonitor->move(std::max(0, px(tabsWidth / 2 - tw(frmCircuitMonitor->width()) / 2)),
                            frmCircuitMonitor->y());
    ResizeTreeViewPane();
    SetTreeViewPaneDirection();
    frmCircuitMonitor->setVisible(PITabs->currentIndex() == 0 && circuitMonitorShown);
}

namespace {
TreePaneInput paneInput(const frmPiping& w) {
    TreePaneInput in;
    in.innerWidth = tw(w.pbTreeView->width());
    in.innerHeight = tw(w.pbTreeView->height());
    in.outerHeight = tw(w.pbTreeView->height());
    in.calculateHeight = tw(w.cmdCalculate[0]->height());
    in.comboHeight = tw(w.FlowRateTypeCombo[0]->height());
    in.sideBySide = w.treeViewPaneSideBySide;
    in.widthRatio = w.treeViewPaneWidthRatio;
    in.heightRatio = w.treeViewPaneHeightRatio;
    in.gridNeededWidth = tw(w.PropertyWindow1->neededWidth());
    in.tree = twipsOf(w.TreeView1);
    in.bottom = twipsOf(w.pbBottom);
    return in;
}
} // namespace

void frmPiping::ResizeTreeViewPane() {
    if (isMinimized() || !frmLayout) return;
    const int layoutHeight = tw(frmLayout->height());
    const int monitorBottom = frmCircuitMonitor->y() + frmCircuitMonitor->height();
    if (circuitMonitorShown) {
        frmCircuitMonitor->setVisible(PITabs->currentIndex() == 0);
        const int h = layoutHeight - tw(lblPipingTitle[4]->height()) - tw(frmCircuitMonitor->height()) - 500;
        pbTreeView->setGeometry(pbTreeView->x(), monitorBottom + px(100), pbTreeView->width(),
                                std::max(0, px(h)));
    } else {
        frmCircuitMonitor->setVisible(false);
        const int h = layoutHeight - tw(lblPipingTitle[4]->height()) - 400;
        pbTreeView->setGeometry(pbTreeView->x(), frmCircuitMonitor->y(), pbTreeView->width(),
                                std::max(0, px(h)));
    }
    const TreePaneLayout out = resizeTreeViewPane(paneInput(*this));
    cmdCalculate[0]->move(0, 0);
    place(TreeView1, out.tree);
    place(lsvReview, out.tree);
    place(pbBottom, out.bottom);
    PropertyWindow1->setGeometry(0, FlowRateTypeCombo[0]->height(), px(out.gridWidth), px(out.gridHeight));
    FlowRateTypeCombo[0]->resize(px(out.comboWidth), FlowRateTypeCombo[0]->height());
    frmCalculate->resize(px(out.calculateRowWidth), frmCalculate->height());
    std::vector<QPushButton*> row{cmdCalculate[0]};
    if (design.currentFlowMode == PurgeFlowMode) row.push_back(cmdPurgingOptions);
    row.insert(row.end(), {cmdReview, cmdDisplayOptions, cmdExportReview});
    std::vector<int> widths;
    for (QPushButton* b : row)
        widths.push_back(tw(b->width()));
    const std::vector<int> lefts = buttonRowLefts(widths);
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->move(px(lefts[i]), 0);
    cmdPurgingOptions->setVisible(design.currentFlowMode == PurgeFlowMode);
}

void frmPiping::SetTreeViewPaneDirection() {
    if (!frmLayout) return;
    const TreePaneLayout out = setTreeViewPaneDirection(paneInput(*this));
    pbTreeView->setCursor(treeViewPaneSideBySide ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    place(TreeView1, out.tree);
    place(lsvReview, out.tree);
    place(pbBottom, out.bottom);
    PropertyWindow1->setGeometry(0, FlowRateTypeCombo[0]->height(), px(out.gridWidth), px(out.gridHeight));
    PropertyWindow1->setDescriptionHeight(out.descriptionHeight);
    FlowRateTypeCombo[0]->resize(px(out.comboWidth), FlowRateTypeCombo[0]->height());
    frmCalculate->resize(px(out.calculateRowWidth), frmCalculate->height());
    cmdTreeViewPaneDirection->setText(treeViewPaneSideBySide ? QStringLiteral("=") : QStringLiteral("||"));
    const int top = pbTreeView->y() + pbTreeView->height() - cmdTreeViewPaneDirection->height() - 1;
    cmdTreeViewPaneDirection->move(
        pbTreeView->x() + pbTreeView->width() - cmdTreeViewPaneDirection->width() - 1, top);
    cmdShowCircuitMonitor->move(cmdTreeViewPaneDirection->x() - cmdShowCircuitMonitor->width(), top);
    cmdShowCircuitMonitor->raise();
    cmdTreeViewPaneDirection->raise();
}

void frmPiping::cmdShowCircuitMonitor_Click() {
    circuitMonitorShown = !circuitMonitorShown;
    cmdShowCircuitMonitor->setText(circuitMonitorShown ? QStringLiteral("^") : QStringLiteral("v"));
    ResizeTreeViewPane();
}

void frmPiping::cmdTreeViewPaneDirection_Click() {
    treeViewPaneSideBySide = !treeViewPaneSideBySide;
    SetTreeViewPaneDirection();
}

bool frmPiping::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frmLayout && event->type() == QEvent::Resize) {
        if (m_loaded) Form_Resize();
    } else if (watched == pbTreeView) {
        if (event->type() == QEvent::MouseButtonPress) {
            treeViewPaneDragging = true;
        } else if (event->type() == QEvent::MouseMove && treeViewPaneDragging) {
            const QPointF p = static_cast<QMouseEvent*>(event)->position();
            if (treeViewPaneSideBySide)
                treeViewPaneWidthRatio = dragRatio(p.x(), pbTreeView->width());
            else
                treeViewPaneHeightRatio = dragRatio(p.y(), pbTreeView->height());
            ResizeTreeViewPane();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            treeViewPaneDragging = false;
        }
    } else if (m_treeViewport && watched == m_treeViewport.data() &&
               event->type() == QEvent::MouseButtonPress) {
        QTreeWidgetItem* item = TreeView1->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        popupNodeKey = item ? item->data(0, kKeyRole).toString() : QString();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Calculation --------------------------------------------------------------------------

void frmPiping::showDerivedState() {
    // A run's own steps let the window handle its events; its end shows the
    // state it leaves.
    if (m_calculating) return;
    showDerivedState(pipingDigests(design));
}

void frmPiping::showDerivedState(const PipingDigests& digests) {
    m_derivedStateAsked = false;
    ++m_shownCount;
    if (!cmdCalculate[0] || !PISaveCommand) return;
    const InputsHeld held(*this, digests.inputs);
    const ResultsState state = design.results.stateFor(digests.inputs);
    // Only the tree pane's button shows that the results are out of date.
    cmdCalculate[0]->setStyleSheet(
        state == ResultsState::Stale ? QStringLiteral("background-color: rgb(192,233,229);") : QString());
    PISaveCommand->setEnabled(m_saved.differs(digests.content));
    if (state != m_shownState) {
        m_shownState = state;
        emit resultsStateChanged();
    }
}

void frmPiping::showDerivedStateSoon() {
    if (std::exchange(m_derivedStateAsked, true)) return;
    QTimer::singleShot(0, this, [this] {
        if (m_derivedStateAsked) showDerivedState();
    });
}

bool frmPiping::calculationStale() const {
    return !cmdCalculate[0]->styleSheet().isEmpty();
}

void frmPiping::connectCalculation() {
    m_calculation = std::make_unique<PipingCalculation>(design, options);
    m_calculation->showMessage = [this](const QString& text, MessageIcon icon) {
        MsgBox(this, text, icon == MessageIcon::Warning ? vbExclamation : vbOKOnly);
    };
    m_calculation->selectNode = [this](const QString& key) { selectNode(key); };
    // The window handles its events (a Stop click among them) at most every
    // few milliseconds of a run: each handling repaints what changed, which
    // costs more than a step of a network of a few hundred circuits.
    m_calculation->processEvents = [handled = std::make_shared<QElapsedTimer>()] {
        constexpr qint64 HandlingIntervalMs = 15;
        if (handled->isValid() && handled->elapsed() < HandlingIntervalMs) return;
        QCoreApplication::processEvents();
        handled->start();
    };
    m_calculation->showStatus = [this](const QString& status) {
        lblCalcualteNotificationsStatus->setText(status);
        frmCalculateNotifications->move(std::max(0, width() / 2 - frmCalculateNotifications->width() / 2),
                                        std::max(0, height() / 4 - frmCalculateNotifications->height() / 2));
        frmCalculateNotifications->show();
        frmCalculateNotifications->raise();
    };
}

void frmPiping::setCalculating(bool running) {
    m_calculating = running;
    // Nothing that starts a second run while one is under way.
    for (QPushButton* b : cmdCalculate)
        b->setEnabled(!running);
    PIOpenCommand->setEnabled(!running);
    PIClearCommand->setEnabled(!running && pipingUnitCount() > 0);
    PIImportCommand->setEnabled(!running);
    TreeView1->setEnabled(!running);
}

void frmPiping::afterCalculation() {
    const QString key = selectedNodeKey();
    if (key.isEmpty())
        PropertyWindow1->Clear();
    else
        ShowElementProperties(key);
    fluidPanel->updatingControls = true;
    fluidPanel->SetFluidInformationPaneSwitchVariables();
    fluidPanel->updatingControls = false;
    pumpPanel->SetCirculationPumpPaneVariables();
    pumpPanel->SetCirculationPumpPaneSwitchVariables();
    // The panes show the design the run left: its digests taken once.
    const PipingDigests digests = pipingDigests(design);
    const InputsHeld held(*this, digests.inputs);
    const HydraulicResults* shown = currentResults();
    cmdBalancingValve[0]->setVisible((shown && shown->balancingValveButtonsShown) ||
                                     cmdBalancingValve[0]->isVisible());
    // The results' own refresh ends with the node captions, composed once.
    m_shownState = resultsState();
    emit calculationFinished();
    showDerivedState(digests);
}

CalculationOutcome frmPiping::runCalculation(PipingCalculation::RunKind kind) {
    setCalculating(true);
    m_lastOutcome = m_calculation->Run(kind);
    setCalculating(false);
    return m_lastOutcome;
}

void frmPiping::cmdCalculate_Click(int) {
    if (m_calculating) return;
    runCalculation(PipingCalculation::RunKind::Calculate);
    afterCalculation();
}

CalculationOutcome frmPiping::CalculateAllModes() {
    if (m_calculating) return CalculationOutcome::Refused;
    runCalculation(PipingCalculation::RunKind::CalculateAllModes);
    frmCalculateNotifications->hide();
    {
        QSignalBlocker block(FlowRateTypeCombo[0]);
        FlowRateTypeCombo[0]->setCurrentIndex(design.currentFlowMode);
    }
    afterCalculation();
    if (m_lastOutcome == CalculationOutcome::Completed) PITabs->setCurrentIndex(4);
    return m_lastOutcome;
}

CalculationOutcome frmPiping::BalanceValves() {
    if (m_calculating) return CalculationOutcome::Refused;
    const CalculationOutcome outcome = runCalculation(PipingCalculation::RunKind::BalancingValves);
    showDerivedState();
    return outcome;
}

void frmPiping::cmdStopCalculation_Click() {
    m_calculation->requestStop();
}

// ---- Files ----------------------------------------------------------------------------------

bool frmPiping::changed() const {
    return m_saved.differs(pipingDigests(design).content);
}

PipingWindowSettings frmPiping::currentWindowSettings() const {
    PipingWindowSettings s = windowSettings;
    s.treeViewPanesSideBySide = treeViewPaneSideBySide;
    s.circuitMonitorShown = circuitMonitorShown;
    if (menuChecked) {
        s.marks.displaySupply = menuChecked(QStringLiteral("mnuDisplaySupply"));
        s.marks.displayReturn = menuChecked(QStringLiteral("mnuDisplayReturn"));
        s.marks.displayPipePair = menuChecked(QStringLiteral("mnuDisplayPipePair"));
        s.marks.displayCircuit = menuChecked(QStringLiteral("mnuDisplayCircuit"));
    }
    return s;
}

bool frmPiping::savePipingFile(const QString& path) {
    // Never over a piping file that another running copy of the program holds,
    // nor over what another program wrote there since, unasked.
    FileClaim claim = m_fileClaim;
    if (!mayWriteOver(this, claim, m_knownFiles, path, [&] { return openPipingFile(path); })) return false;
    try {
        savePipingDesign(design, path);
    } catch (const VbError& e) {
        MsgBox(this, e.messageText(), vbExclamation);
        return false;
    }
    m_saved.setSaved(pipingDigests(design).content, path);
    m_fileClaim = claim;
    m_knownFiles.note(path);
    fileState.remember(path, documentsPath());
    pipingFileName = path;
    PIClearCommand->setEnabled(true);
    PIWorkingPipingFileText->setText(fileState.workingPipingFileName);
    // The settings of this design are the next window's starting values.
    windowSettings = currentWindowSettings();
    try {
        savePipingSettings(pipingSettingsPath(), design, windowSettings);
    } catch (const VbError& e) {
        MsgBox(this, e.messageText(), vbExclamation);
    }
    showDerivedState();
    return true;
}

bool frmPiping::openPipingFile(const QString& path) {
    // A piping file open in another running copy of the program is written there.
    const ClaimForOpen claim = claimForOpen(this, m_fileClaim, path);
    if (!claim.open) return false;
    PipingDesign loaded;
    try {
        loaded = readPipingDesign(path, design);
    } catch (const VbError& e) {
        // Nothing of the open design has changed.
        MsgBox(this, fileFailureText(path, e), vbExclamation);
        return false;
    } catch (const InputRefused& e) {
        MsgBox(this, e.refusal().message(), vbExclamation);
        return false;
    }
    const PipingFluid stored = loaded.fluid;
    // The design with its results as they were saved, in their state.
    showWholeDesign(std::move(loaded));
    // What the file holds, as this window would write it again.
    m_saved.setSaved(pipingDigests(design).content, path);
    setWindowTitle(design.importedSystemCaption.isEmpty()
                       ? GetResourceText(12000)
                       : GetResourceText(12000) + QStringLiteral(" - ") + design.importedSystemCaption);
    fileState.remember(path, documentsPath());
    pipingFileName = path;
    m_fileClaim = claim.claim;
    m_knownFiles.note(path);
    PIWorkingPipingFileText->setText(fileState.workingPipingFileName);
    refreshWholeDesign();
    showDerivedState();
    // A strength past its range (Calculate refuses it) or given again by the automatic entry.
    if (const std::optional<QString> why = openedStrengthNotice(stored, design.fluid, metric()))
        MsgBox(this, *why, strengthRefusal(design.fluid) ? vbExclamation : vbInformation);
    return true;
}

void frmPiping::putDesignBack(PipingDesign before, const QString& caption) {
    showWholeDesign(std::move(before));
    setWindowTitle(caption);
    refreshWholeDesign();
    showDerivedState();
}

void frmPiping::showWholeDesign(PipingDesign whole) {
    whole.network.showMessage = design.network.showMessage;
    design = std::move(whole);
    m_calculation->results = design.results.value();
}

void frmPiping::refreshWholeDesign() {
    RefreshTreeView();
    PropertyWindow1->Clear();
    updatingControls = true;
    fluidPanel->updatingControls = true;
    fluidPanel->SetFluidInformationPaneVariables();
    fluidPanel->SetFluidInformationPaneSwitchVariables();
    fluidPanel->updatingControls = false;
    pumpPanel->SetCirculationPumpPaneVariables();
    pumpPanel->SetCirculationPumpPaneSwitchVariables();
    emit panesNeedRefresh();
    updatingControls = false;
}

void frmPiping::PISaveCommand_Click() {
    m_lastSaveDone = false;
    const QString folder = fileState.saveFolder(documentsPath());
    const QString name = fileState.saveFileName(design.importedSystemCaption, GetResourceText(1204));
    const QString path = GetSaveFileName(this, GetResourceText(12011), kPipingDialogFilter,
                                         name.isEmpty() ? folder : QDir(folder).filePath(name));
    if (path.isEmpty()) return;
    m_lastSaveDone = savePipingFile(path);
}

void frmPiping::PIOpenCommand_Click() {
    const QString folder = fileState.openFolder(documentsPath());
    const QString name = fileState.openFileName();
    const QString path = GetOpenFileName(this, GetResourceText(12010), kPipingDialogFilter,
                                         name.isEmpty() ? folder : QDir(folder).filePath(name));
    if (path.isEmpty()) return;
    openPipingFile(path);
}

void frmPiping::PIClearCommand_Click() {
    treeController->PIClearCommand_Click();
}

int frmPiping::QuerySaveBeforeClosing() {
    // Nothing that a save would write differently: nothing to lose.
    if (!changed()) return 0;
    const QString name =
        fileState.workingPipingFileName.isEmpty() ? windowTitle() : fileState.workingPipingFileName;
    const int answer = MsgBox(this, GetResourceText(1202) + u' ' + name + u' ' + GetResourceText(1203),
                              vbYesNoCancel | vbQuestion, GetResourceText(1205));
    if (answer == vbCancel) return -1;
    if (answer != vbYes) return 0;
    // A design that has a file is saved to it; a new one through the save dialog.
    if (QFileInfo(pipingFileName).isFile())
        m_lastSaveDone = savePipingFile(pipingFileName);
    else
        PISaveCommand_Click();
    // A save that was left or failed keeps the window and its network.
    return m_lastSaveDone ? 1 : -1;
}

} // namespace cvn::piping
