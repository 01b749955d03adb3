// The piping system builder window: its pages' wiring, commands, import, export, files and units.
#include "builder/ui/frmPipingSystemBuilder.h"
#include "builder/core/BuilderRules.h"

#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderFluid.h"
#include "builder/core/DesignLayoutImport.h"
#include "builder/core/HeaderLayout.h"
#include "builder/ui/BuilderCircuitPage.h"
#include "builder/ui/BuilderFluidPage.h"
#include "builder/ui/BuilderManifoldPage.h"
#include "builder/ui/BuilderModulePage.h"
#include "builder/ui/BuilderOverviewPane.h"
#include "builder/ui/BuilderPreManifoldPage.h"
#include "builder/ui/frmPipingSystemBuilderImport.h"
#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/SavedFile.h"
#include "common/core/VbError.h"
#include "common/ui/ChangedFile.h"
#include "common/ui/ClaimedFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace cvn {

using namespace psb;
using psbui::arrayName;
using psbui::named;
using psbui::rt;

frmPipingSystemBuilder::frmPipingSystemBuilder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPipingSystemBuilder"));
    buildWindow();
    watchChanges();
}

// Unsaved follows from the system: what happens in the window only tells it
// to show it again. Every input (found by walking the window) and every
// button do so once their handling is over, so that a control added to a
// page cannot leave the Save button behind the system.
void frmPipingSystemBuilder::watchChanges() {
    const std::function<void()> soon = [this] { showUnsavedStateSoon(); };
    onEveryChange(this, soon, {}, soon);
}

QStringList frmPipingSystemBuilder::contentLines() const {
    return builderFileLines(m_b, QString());
}

bool frmPipingSystemBuilder::hasUnsavedChanges() const {
    return m_saved.differs(contentLines());
}

void frmPipingSystemBuilder::showUnsavedState() {
    m_unsavedStateAsked = false;
    if (m_save) m_save->setEnabled(hasUnsavedChanges());
}

void frmPipingSystemBuilder::showUnsavedStateSoon() {
    if (std::exchange(m_unsavedStateAsked, true)) return;
    QTimer::singleShot(0, this, [this] {
        if (m_unsavedStateAsked) showUnsavedState();
    });
}

frmPipingSystemBuilder::~frmPipingSystemBuilder() {
    // The pages reach the model and each other through the hooks: they go
    // while both are still there.
    delete m_tabs;
    delete m_overview;
}

bool frmPipingSystemBuilder::metric() const {
    return m_metricCheck && m_metricCheck->isChecked();
}

void frmPipingSystemBuilder::buildWindow() {
    auto* v = new QVBoxLayout(this);
    m_bar = named(new QWidget, QStringLiteral("pbxPSB"));
    auto* bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_open = named(new QPushButton(QStringLiteral("Open")), QStringLiteral("PIOpenCommand"));
    m_save = named(new QPushButton(QStringLiteral("Save")), QStringLiteral("PISaveCommand"));
    m_clear = named(new QPushButton(QStringLiteral("Reset")), QStringLiteral("PIClearCommand"));
    m_import = named(new QPushButton(QStringLiteral("Import")), QStringLiteral("btnImport"));
    m_export = named(new QPushButton(QStringLiteral("Export")), QStringLiteral("btnExport"));
    for (QPushButton* b : {m_open, m_save, m_clear, m_import, m_export})
        bar->addWidget(b);
    bar->addStretch();
    m_metricCheck = named(new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off"))),
                          QStringLiteral("MetricCheck"));
    m_metricCheck->hide(); // the main window's Units menu drives it
    bar->addWidget(m_metricCheck);
    v->addWidget(m_bar);

    auto* middle = new QHBoxLayout;
    m_tabs = named(new QTabWidget, QStringLiteral("sstPipingSystemBuilder"));
    m_hooks.window = this;
    m_hooks.model = &m_b;
    m_hooks.updatingControls = &updatingControls;
    m_hooks.metric = [this] { return metric(); };
    m_tabs->addTab(m_circuitPage = new BuilderCircuitPage(m_hooks), QString());
    m_tabs->addTab(m_modulePage = new BuilderModulePage(m_hooks), QString());
    m_tabs->addTab(m_manifoldPage = new BuilderManifoldPage(m_hooks), QString());
    m_tabs->addTab(m_preManifoldPage = new BuilderPreManifoldPage(m_hooks), QString());
    m_tabs->addTab(m_fluidPage = new BuilderFluidPage(m_hooks), QString());
    middle->addWidget(m_tabs, 3);
    middle->addWidget(m_overview = new BuilderOverviewPane(m_hooks), 2);
    v->addLayout(middle, 1);

    auto* foot = new QHBoxLayout;
    foot->addStretch();
    m_ok = named(new QPushButton, QStringLiteral("cmdOK"));
    m_cancel = named(new QPushButton, QStringLiteral("cmdCancel"));
    foot->addWidget(m_ok);
    foot->addWidget(m_cancel);
    v->addLayout(foot);

    connect(m_open, &QPushButton::clicked, this, &frmPipingSystemBuilder::PIOpenCommand_Click);
    connect(m_save, &QPushButton::clicked, this, &frmPipingSystemBuilder::PISaveCommand_Click);
    connect(m_clear, &QPushButton::clicked, this, &frmPipingSystemBuilder::PIClearCommand_Click);
    connect(m_import, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnImport_Click);
    connect(m_export, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnExport_Click);
    connect(m_metricCheck, &QCheckBox::toggled, this, [this] { MetricCheck_Click(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { close(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { close(); });
    wirePages();
    resize(1100, 640);
}

void frmPipingSystemBuilder::wirePages() {
    BuilderPageHooks& h = m_hooks;
    BuilderOverviewPane* o = m_overview;
    BuilderModulePage* mo = m_modulePage;
    BuilderManifoldPage* mf = m_manifoldPage;
    h.checkCircuitLengthHeadLoss = [o] { o->CheckCircuitLengthHeadLoss(); };
    h.checkModuleFlushing = [o] { o->CheckModuleFlushing(); };
    h.reviewModuleDesign = [o] { o->ReviewModuleDesign(); };
    h.reportVariables = [o] { o->SetReportPaneVariables(); };
    h.reportSwitchVariables = [o] { o->SetReportPaneSwitchVariables(); };
    h.showManifoldCount = [o](const QString& text) { o->setManifoldCount(text); };
    // Save follows the unsaved changes alone (showUnsavedState).
    h.fileCommandsEnabled = [this](bool on) { m_clear->setEnabled(on); };
    h.noManifoldsShown = [mf, mo](bool shown) {
        mf->showNoManifolds(shown);
        mo->showNoManifolds(shown);
    };
    h.moduleVariables = [mo] { mo->SetModuleTabbedPaneVariables(); };
    h.moduleSwitchVariables = [mo] { mo->SetModuleTabbedPaneSwitchVariables(); };
    h.showFirstModule = [mo] { mo->showFirstModule(); };
    h.hideNoModules = [mo] { mo->hideNoModules(); };
    h.hideModuleSummary = [mo] { mo->hideSummary(); };
    h.showActiveManifoldName = [mo](const QString& name) { mo->setActiveManifoldName(name); };
    h.showModuleNumberCaption = [mo](const QString& text) { mo->setModuleNumberCaption(text); };
    h.showModuleSeparationCaption = [mo](const QString& text) { mo->setSeparationCaption(text); };
    h.manifoldVariables = [mf] { mf->SetManifoldTabbedPaneVariables(); };
    h.manifoldSwitchVariables = [mf] { mf->SetManifoldTabbedPaneSwitchVariables(); };
    h.selectManifoldQuietly = [mf](int row) { mf->selectQuietly(row); };
    h.showModuleCount = [mf](const QString& text) { mf->setModuleCount(text); };
    h.allowFlowThrough = [mf](bool allowed) { mf->allowFlowThrough(allowed); };
    o->importModeClicked = [this](int index) { optImport_Click(index); };
    m_fluidPage->openFluidTables = [this] {
        if (openFluidTables) openFluidTables();
    };
}

// ---- Life cycle
// ---------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::Form_Load() {
    setWindowTitle(rt(13106));
    m_ok->setText(rt(9310));
    m_cancel->setText(rt(2861));
    updatingControls = true;
    InitializeVariables();
    refreshAll();
    designImportActive = false;
    optImport_Click(1);
    m_overview->checkImportOption(1);
    ShowFluidType();
    SelectFreezingPoint();
    ShowCircuitPipeType();
    ShowCircuitPipeSize();
    ShowCoaxialOuterPipeType();
    ShowCoaxialOuterPipeSize();
    updatingControls = false;
    // What a new window holds: nothing to save until it changes.
    m_saved.setNew(contentLines());
    showUnsavedState();
}

void frmPipingSystemBuilder::InitializeVariables() {
    m_b.InitializeVariables();
    externalImport = false;
    m_circuitPage->checkFirstTrips();
    m_overview->resetReview();
    InitializeManifoldLayout();
}

void frmPipingSystemBuilder::InitializeManifoldLayout() {
    m_b.InitializeManifoldLayout();
    m_hooks.noManifoldsShown(false);
    m_manifoldPage->enableCommands();
    m_hooks.fileCommandsEnabled(true);
}

// The captions and values of the window and of its circuit, module,
// manifold and pre-manifold panes.
void frmPipingSystemBuilder::setSystemPanes() {
    SetPipingSystemBuilderVariables();
    SetCircuitTabbedPaneVariables();
    SetCircuitTabbedPaneSwitchVariables();
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    SetPreManifoldTabbedPaneVariables();
    SetPreManifoldTabbedPaneSwitchVariables();
}

// Every pane's captions and values, as after the load, an open and a reset.
void frmPipingSystemBuilder::refreshAll() {
    const bool was = updatingControls;
    updatingControls = true;
    setSystemPanes();
    FillFreezingPointList();
    FillDesignTemperatureList();
    SetFluidsTabbedPaneVariables();
    SetFluidsTabbedPaneSwitchVariables();
    SetReportPaneVariables();
    SetReportPaneSwitchVariables();
    updatingControls = was;
}

int frmPipingSystemBuilder::ConfirmSaveOnClose() {
    const QString name = m_b.builderFileName.isEmpty() ? windowTitle() : m_b.builderFileName;
    // Nothing that a save would write differently: nothing to lose.
    if (!hasUnsavedChanges()) return 0;
    const int answer = MsgBox(this, rt(1202) + QStringLiteral(" ") + name + QStringLiteral(" ") + rt(1203),
                              vbYesNoCancel | vbQuestion, rt(1205));
    if (answer == vbCancel) return -1;
    if (answer == vbYes) {
        // A system that has a file is saved to it, a new one through the save dialog.
        if (QFileInfo(m_filePath).isFile())
            saveSystemTo(m_filePath);
        else
            PISaveCommand_Click();
        return 1;
    }
    return 0;
}

void frmPipingSystemBuilder::closeEvent(QCloseEvent* event) {
    if (ConfirmSaveOnClose() == -1) {
        event->ignore();
        return;
    }
    if (onUnload) onUnload();
    m_fileClaim.release(); // a closed window holds no file
    event->accept();
}

// ---- Import and export
// --------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::btnImport_Click() {
    designImportActive = false;
    if (externalImport) {
        externalImport = false;
    } else {
        QList<DesignChoice> choices = openDesigns ? openDesigns() : QList<DesignChoice>();
        frmPipingSystemBuilderImport dialog(choices, this);
        if (dialog.hasChoices()) {
            dialog.exec();
            pipingSystemBuilderIndex = dialog.choice();
        }
    }
    DesignModule* source = nullptr;
    if (pipingSystemBuilderIndex[0] != -1 && designWindow)
        source = designWindow(pipingSystemBuilderIndex[0], pipingSystemBuilderIndex[1]);
    if (!source) {
        // Nothing chosen, or the chosen window is no longer open.
        designImportActive = false;
        setWindowTitle(rt(13106));
        if (!m_overview->importOptionChecked(1)) {
            optImport_Click(1);
            m_overview->checkImportOption(1);
        }
        pipingSystemBuilderIndex[0] = -1;
        return;
    }
    designHome = source;
    pipingSystemBuilderIndex[0] = -1;
    designImportActive = true;
    importDesignLayout(*source);
    m_tabs->setCurrentIndex(0);
}

void frmPipingSystemBuilder::importDesignLayout(DesignModule& source) {
    DesignLayout s;
    s.kind = source.kind();
    s.fileName = source.FileName();
    s.caption = source.Caption();
    s.totalInstallationLength = source.GetTotalInstallationLength();
    s.systemFlowRate = source.GetSystemFlowRate();
    s.maxLoads = source.GetMaxLoads();
    s.longestIndex = source.GetLongestIndex();
    s.layout = source.pipingLayout();
    m_importedKind = s.kind;
    const QString name = importedDesignName(s);
    setWindowTitle(rt(13106) + QStringLiteral(" - ") + name);
    m_b.defaultBuilderFileName = name;
    if (!m_overview->importOptionChecked(0)) {
        optImport_Click(0);
        m_overview->checkImportOption(0);
    }
    if (!s.layout.available) {
        MsgBox(this, VbError(438).messageText(), vbOKOnly | vbExclamation);
        return;
    }
    const ImportOutcome outcome = psb::importDesignLayout(m_b, s);
    if (outcome == ImportOutcome::NoSource) return;
    if (outcome == ImportOutcome::NotDivisible) {
        MsgBox(this, rt(16373), vbOKOnly);
        optImport_Click(1);
        m_overview->checkImportOption(1);
    } else if (outcome == ImportOutcome::IncompleteCircuit) {
        MsgBox(this, rt(16378), vbOKOnly);
    }
    if (outcome != ImportOutcome::NotDivisible)
        if (const QString none = psb::noCircuitMessage(m_b, s); !none.isEmpty())
            MsgBox(this, none, vbOKOnly | vbExclamation);
    // The design's strength, past its published range, is taken as the
    // design holds it (Export refuses it); one that no longer protects to its
    // automatic freezing point is given the one that does. Said here.
    if (const std::optional<QString> why = psb::takeFluidIn(m_b, metric()))
        MsgBox(this, *why, vbOKOnly | (psb::strengthRefusal(m_b) ? vbExclamation : vbInformation));
    m_b.currentModule = 0;
    const bool was = updatingControls;
    updatingControls = true;
    SetCircuitTabbedPaneVariables();
    SetCircuitTabbedPaneSwitchVariables();
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    SetFluidsTabbedPaneVariables();
    SetFluidsTabbedPaneSwitchVariables();
    FillFreezingPointList();
    FillDesignTemperatureList();
    updatingControls = was;
    SetReportPaneVariables();
    SetReportPaneSwitchVariables();
    m_circuitPage->flowPathClicked(m_b.circuitFlowPathType);
    ShowCircuitPipeType();
    ShowCircuitPipeSize();
    ShowCoaxialOuterPipeType();
    ShowCoaxialOuterPipeSize();
    CheckCircuitLengthHeadLoss();
    // An import from a design window's own button comes from no button here.
    showUnsavedState();
}

void frmPipingSystemBuilder::btnExport_Click() {
    // A strength past its fluid's published range is sent nowhere: said here,
    // naming the percentage and the range, on the fluid page.
    if (const std::optional<QString> why = psb::strengthRefusal(m_b)) {
        MsgBox(this, *why, vbOKOnly | vbExclamation);
        m_tabs->setCurrentWidget(m_fluidPage);
        return;
    }
    // A network whose calculation cannot run stays here, with what to change.
    if (const std::optional<psb::ModuleHeaderFault> fault = psb::firstHeaderFault(m_b)) {
        const WindowKind source = designImportActive ? m_importedKind : WindowKind::None;
        MsgBox(this, psb::headerFaultMessage(*fault, m_b, source), vbOKOnly | vbExclamation);
        showModule(fault->manifold, fault->module);
        return;
    }
    // The piping window works the system out at the system's flow: a system
    // without one (a new builder's 0) is said here, naming the flow, once,
    // rather than by the piping window's refused run.
    InputRule flow = psb::rules::flowRate();
    flow.min = 0.0;
    flow.minExclusive = true;
    if (!flow.accepts(m_b.systemFlowRate)) {
        MsgBox(this, flow.refusal(m_b.systemFlowRate, metric()), vbOKOnly | vbExclamation);
        m_tabs->setCurrentWidget(m_fluidPage);
        m_fluidPage->focusSystemFlowRate();
        return;
    }
    if (exportToPiping) {
        exportToPiping();
        return;
    }
    MsgBox(
        this,
        ProgramText(15090, QStringLiteral("Sending the system to the piping window is not available yet.")),
        vbOKOnly | vbInformation);
}

void frmPipingSystemBuilder::showModule(int manifold, int module) {
    m_tabs->setCurrentIndex(1);
    m_modulePage->showModule(manifold, module);
}

void frmPipingSystemBuilder::optImport_Click(int index) {
    const bool manual = index == 1;
    m_overview->showImportMode(manual);
    m_circuitPage->setManualEntry(manual);
    m_fluidPage->setManualEntry(manual);
    if (manual) designImportActive = false;
}

// ---- Files
// ----------------------------------------------------------------------------------------------------------

namespace {
const QString kBuilderFilter =
    QStringLiteral("Piping Builder Files (*.qpb)|*.qpb|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
}

void frmPipingSystemBuilder::PISaveCommand_Click() {
    const QString docs = documentsPath();
    const QString folder = m_b.builderFileKnown ? joinPath(docs, m_b.builderFileFolder)
                                                : joinPath(docs, QStringLiteral("Piping/Builder"));
    QDir().mkpath(folder);
    QString proposed;
    if (m_b.builderFileKnown)
        proposed = m_b.builderFileName;
    else
        proposed = m_b.defaultBuilderFileName.isEmpty() ? rt(1204) + QStringLiteral(".qpb")
                                                        : m_b.defaultBuilderFileName;
    const QString path = GetSaveFileName(this, QString(), kBuilderFilter, joinPath(folder, proposed));
    if (path.isEmpty()) return;
    saveSystemTo(path);
}

bool frmPipingSystemBuilder::saveSystemTo(const QString& path) {
    const QString docs = documentsPath();
    // Never over a system file that another running copy of the program holds,
    // nor over what another program wrote there since, unasked.
    FileClaim claim = m_fileClaim;
    if (!mayWriteOver(this, claim, m_knownFiles, path, [&] { return openSystemFile(path); })) return false;
    QString error;
    if (!writeBuilderFile(m_b, path, &error)) {
        ShowErrorMessage(this, error); // names the file and why it was not written
        return false;
    }
    m_fileClaim = claim;
    m_knownFiles.note(path);
    rememberSavedFile(m_b, path, docs);
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_saved.setSaved(contentLines(), path);
    m_clear->setEnabled(true);
    showUnsavedState();
    return true;
}

void frmPipingSystemBuilder::PIOpenCommand_Click() {
    const QString docs = documentsPath();
    const QString folder = m_b.builderFileKnown ? joinPath(docs, m_b.builderFileFolder)
                                                : joinPath(docs, QStringLiteral("Piping/Builder"));
    const QString proposed = m_b.builderFileKnown ? joinPath(folder, m_b.builderFileName) : folder;
    const QString path = GetOpenFileName(this, QString(), kBuilderFilter, proposed);
    if (path.isEmpty()) return;
    openSystemFile(path);
}

bool frmPipingSystemBuilder::openSystemFile(const QString& path) {
    // A system file open in another running copy of the program is written there.
    const ClaimForOpen claim = claimForOpen(this, m_fileClaim, path);
    if (!claim.open) return false;
    try {
        BuilderModel read = readBuilderFile(path, m_b);
        m_b = std::move(read);
    } catch (const VbError& e) {
        // The system shown stays as it was.
        ShowErrorMessage(this, fileFailureText(path, e));
        return false;
    } catch (const InputRefused& e) {
        ShowErrorMessage(this, e.refusal().message());
        return false;
    }
    m_overview->resetReview();
    const bool was = updatingControls;
    updatingControls = true;
    optImport_Click(1);
    m_overview->checkImportOption(1);
    m_manifoldPage->list()->setCurrentRow(-1);
    refreshAll();
    m_tabs->setCurrentIndex(0);
    updatingControls = was;
    m_hooks.noManifoldsShown(m_b.manifoldEntryCounter == 0);
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_fileClaim = claim.claim;
    m_knownFiles.note(path);
    // What the file holds, as this window would write it again.
    m_saved.setSaved(contentLines(), path);
    m_clear->setEnabled(true);
    // A strength past its published range opens as saved (Export refuses
    // it); one that no longer protects to its automatic freezing point is
    // given the one that does. Either is said once here.
    const std::optional<QString> fluidNotice = psb::takeFluidIn(m_b, metric());
    if (fluidNotice) refreshAll();
    showUnsavedState();
    if (fluidNotice)
        MsgBox(this, *fluidNotice, vbOKOnly | (psb::strengthRefusal(m_b) ? vbExclamation : vbInformation));
    return true;
}

void frmPipingSystemBuilder::PIClearCommand_Click() {
    const int answer = MsgBox(this, rt(14218), vbYesNoCancel | vbQuestion);
    if (answer != vbYes) return;
    optImport_Click(1);
    m_overview->checkImportOption(1);
    InitializeVariables();
    InitializeManifoldLayout();
    m_manifoldPage->list()->setCurrentRow(-1);
    refreshAll();
    m_tabs->setCurrentIndex(0);
    // A new system, as at opening: the defaults forget the file it was.
    m_filePath.clear();
    m_fileClaim.release();
    m_saved.setNew(contentLines());
    showUnsavedState();
}

// ---- Units
// ------------------------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::MetricCheck_Click() {
    updatingControls = true;
    setSystemPanes();
    SetFluidsTabbedPaneSwitchVariables();
    SetFluidsTabbedPaneVariables();
    SetReportPaneVariables();
    SetReportPaneSwitchVariables();
    FillFreezingPointList();
    SelectFreezingPoint();
    FillDesignTemperatureList();
    updatingControls = false;
}

// ---- The pages' commands and procedures, as the window's own
// -------------------------------------------------------------------------------------------------------

const psb::ReviewState& frmPipingSystemBuilder::review() const {
    return m_overview->review();
}
void frmPipingSystemBuilder::btnModuleNew_Click() {
    m_modulePage->btnModuleNew_Click();
}
void frmPipingSystemBuilder::btnModuleCopy_Click() {
    m_modulePage->btnModuleCopy_Click();
}
void frmPipingSystemBuilder::btnModuleRemove_Click() {
    m_modulePage->btnModuleRemove_Click();
}
void frmPipingSystemBuilder::btnModuleRenumber_Click() {
    m_modulePage->btnModuleRenumber_Click();
}
void frmPipingSystemBuilder::btnModuleClear_Click() {
    m_modulePage->btnModuleClear_Click();
}
void frmPipingSystemBuilder::btnModuleSummary_Click() {
    m_modulePage->btnModuleSummary_Click();
}
void frmPipingSystemBuilder::btnManifoldNew_Click() {
    m_manifoldPage->btnManifoldNew_Click();
}
void frmPipingSystemBuilder::btnManifoldCopy_Click() {
    m_manifoldPage->btnManifoldCopy_Click();
}
void frmPipingSystemBuilder::btnManifoldRemove_Click() {
    m_manifoldPage->btnManifoldRemove_Click();
}
void frmPipingSystemBuilder::btnManifoldRenumber_Click() {
    m_manifoldPage->btnManifoldRenumber_Click();
}
void frmPipingSystemBuilder::btnManifoldClear_Click() {
    m_manifoldPage->btnManifoldClear_Click();
}
void frmPipingSystemBuilder::btnManifoldSummary_Click() {
    m_manifoldPage->btnManifoldSummary_Click();
}
void frmPipingSystemBuilder::CheckCircuitLengthHeadLoss() {
    m_overview->CheckCircuitLengthHeadLoss();
}
void frmPipingSystemBuilder::CheckModuleFlushing() {
    m_overview->CheckModuleFlushing();
}
void frmPipingSystemBuilder::ReviewModuleDesign() {
    m_overview->ReviewModuleDesign();
}
void frmPipingSystemBuilder::SetCircuitTabbedPaneVariables() {
    m_circuitPage->SetCircuitTabbedPaneVariables();
}
void frmPipingSystemBuilder::SetCircuitTabbedPaneSwitchVariables() {
    m_circuitPage->SetCircuitTabbedPaneSwitchVariables();
}
void frmPipingSystemBuilder::SetModuleTabbedPaneVariables() {
    m_modulePage->SetModuleTabbedPaneVariables();
}
void frmPipingSystemBuilder::SetModuleTabbedPaneSwitchVariables() {
    m_modulePage->SetModuleTabbedPaneSwitchVariables();
}
void frmPipingSystemBuilder::SetManifoldTabbedPaneVariables() {
    m_manifoldPage->SetManifoldTabbedPaneVariables();
}
void frmPipingSystemBuilder::SetManifoldTabbedPaneSwitchVariables() {
    m_manifoldPage->SetManifoldTabbedPaneSwitchVariables();
}
void frmPipingSystemBuilder::SetPreManifoldTabbedPaneVariables() {
    m_preManifoldPage->SetPreManifoldTabbedPaneVariables();
}
void frmPipingSystemBuilder::SetPreManifoldTabbedPaneSwitchVariables() {
    m_preManifoldPage->SetPreManifoldTabbedPaneSwitchVariables();
}
void frmPipingSystemBuilder::SetFluidsTabbedPaneVariables() {
    m_fluidPage->SetFluidsTabbedPaneVariables();
}
void frmPipingSystemBuilder::SetFluidsTabbedPaneSwitchVariables() {
    m_fluidPage->SetFluidsTabbedPaneSwitchVariables();
}
void frmPipingSystemBuilder::SetReportPaneVariables() {
    m_overview->SetReportPaneVariables();
}
void frmPipingSystemBuilder::SetReportPaneSwitchVariables() {
    m_overview->SetReportPaneSwitchVariables();
}
void frmPipingSystemBuilder::ShowCircuitPipeType() {
    m_circuitPage->ShowCircuitPipeType();
}
void frmPipingSystemBuilder::ShowCircuitPipeSize() {
    m_circuitPage->ShowCircuitPipeSize();
}
void frmPipingSystemBuilder::ShowCoaxialOuterPipeType() {
    m_circuitPage->ShowCoaxialOuterPipeType();
}
void frmPipingSystemBuilder::ShowCoaxialOuterPipeSize() {
    m_circuitPage->ShowCoaxialOuterPipeSize();
}
void frmPipingSystemBuilder::ShowFluidType() {
    m_fluidPage->ShowFluidType();
}
void frmPipingSystemBuilder::SetAutoFluidEntryLayout() {
    m_fluidPage->SetAutoFluidEntryLayout();
}
void frmPipingSystemBuilder::FillFreezingPointList() {
    m_fluidPage->FillFreezingPointList();
}
void frmPipingSystemBuilder::FillDesignTemperatureList() {
    m_fluidPage->FillDesignTemperatureList();
}
void frmPipingSystemBuilder::SelectFreezingPoint() {
    m_fluidPage->SelectFreezingPoint();
}
void frmPipingSystemBuilder::SelectDesignTemperature() {
    m_fluidPage->SelectDesignTemperature();
}

// ---- Pane procedures
// -------------------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::SetPipingSystemBuilderVariables() {
    m_open->setToolTip(rt(1005));
    m_save->setToolTip(rt(1007));
    m_clear->setToolTip(rt(12853));
    m_import->setToolTip(rt(13151));
    m_export->setToolTip(rt(13124));
    m_open->setText(rt(1005));
    m_save->setText(rt(1007));
    m_clear->setText(rt(12853));
    m_import->setText(rt(1500));
    m_export->setText(rt(13124));
    const int tabs[5] = {12013, 13060, 13061, 12452, 2003};
    for (int i = 0; i < 5; ++i)
        m_tabs->setTabText(i, rt(tabs[i]));
    for (QLabel* extra : m_hooks.extraCaptions)
        extra->setText(rt(12004) + QStringLiteral(":"));
    m_overview->setImportCaptions(rt(1500), rt(11070));
}

// The main window's Metric and English commands.
void frmPipingSystemBuilder::setMetricCheck(int value) {
    m_metricCheck->setChecked(value != 0);
}

} // namespace cvn
