#include "builder/ui/frmPipingSystemBuilder.h"

#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderFluid.h"
#include "builder/core/DesignLayoutImport.h"
#include "builder/core/HeaderLayout.h"
#include "builder/ui/frmPipingSystemBuilderImport.h"
#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/SavedFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "contracts/core/DesignModule.h"
#include "engineering/core/PipeDiameterList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cvn {

using namespace psb;
using modPipeDiameterList::GetPipeSizeName;
using modPipeDiameterList::GetPipeTypeName;

namespace psbui {
QStringList pipeSizeNames();
QStringList pipeTypeNames();
void fillList(QComboBox* c, const QStringList& entries, const QString& shown);
} // namespace psbui

namespace {

QString rt(int id) {
    return GetResourceText(id);
}
QString unitWord(bool metric) {
    return rt(metric ? 3306 : 3307);
}
template <class T> T* named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
QString arrayName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}
void setLabel(QWidget* window, const QString& name, const QString& text) {
    if (auto* l = window->findChild<QLabel*>(name))
        l->setText(text);
    else if (auto* g = window->findChild<QGroupBox*>(name))
        g->setTitle(text);
    else if (auto* b = window->findChild<QAbstractButton*>(name))
        b->setText(text);
}
// Runs a function when a label is clicked.
class LabelClick : public QObject {
public:
    LabelClick(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && m_f) m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

void setTip(QWidget* window, const QString& name, const QString& text) {
    if (auto* w = window->findChild<QWidget*>(name)) w->setToolTip(text);
}

} // namespace

frmPipingSystemBuilder::frmPipingSystemBuilder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPipingSystemBuilder"));
    buildWindow();
    watchChanges();
}

const QStringList& frmPipingSystemBuilder::readingCommands() {
    static const QStringList names = {QStringLiteral("PIOpenCommand"),
                                      QStringLiteral("PISaveCommand"),
                                      QStringLiteral("PIClearCommand"),
                                      QStringLiteral("btnExport"),
                                      QStringLiteral("btnModuleSummary"),
                                      QStringLiteral("btnManifoldSummary"),
                                      QStringLiteral("cmdOK"),
                                      QStringLiteral("cmdCancel")};
    return names;
}

void frmPipingSystemBuilder::watchChanges() {
    watchDesignInputs(
        this,
        [this](bool) {
            if (!updatingControls) m_unsaved = true;
        },
        {},
        // The lists choose the manifold and module shown.
        [this](const QWidget* input) { return input == m_manifoldList || input == m_moduleList; });
    for (QAbstractButton* b : findChildren<QPushButton*>())
        if (!b->objectName().isEmpty() && !readingCommands().contains(b->objectName()))
            connect(b, &QAbstractButton::pressed, this, [this] { m_unsaved = true; });
}

frmPipingSystemBuilder::~frmPipingSystemBuilder() = default;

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
    m_tabs->addTab(buildCircuitTab(), QString());
    m_tabs->addTab(buildModuleTab(), QString());
    m_tabs->addTab(buildManifoldTab(), QString());
    m_tabs->addTab(buildPreManifoldTab(), QString());
    m_tabs->addTab(buildFluidTab(), QString());
    middle->addWidget(m_tabs, 3);
    middle->addWidget(buildOverview(), 2);
    v->addLayout(middle, 1);

    auto* foot = new QHBoxLayout;
    foot->addStretch();
    auto* ok = named(new QPushButton, QStringLiteral("cmdOK"));
    auto* cancel = named(new QPushButton, QStringLiteral("cmdCancel"));
    foot->addWidget(ok);
    foot->addWidget(cancel);
    v->addLayout(foot);

    connect(m_open, &QPushButton::clicked, this, &frmPipingSystemBuilder::PIOpenCommand_Click);
    connect(m_save, &QPushButton::clicked, this, &frmPipingSystemBuilder::PISaveCommand_Click);
    connect(m_clear, &QPushButton::clicked, this, &frmPipingSystemBuilder::PIClearCommand_Click);
    connect(m_import, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnImport_Click);
    connect(m_export, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnExport_Click);
    connect(m_metricCheck, &QCheckBox::toggled, this, [this] { MetricCheck_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { close(); });
    connect(cancel, &QPushButton::clicked, this, [this] { close(); });
    resize(1100, 640);
}

QWidget* frmPipingSystemBuilder::buildOverview() {
    auto* pane = named(new QWidget, QStringLiteral("frmReportPane"));
    auto* v = new QVBoxLayout(pane);
    auto* mode = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_optImport[size_t(i)] = named(new QRadioButton, arrayName("optImport", i));
        connect(m_optImport[size_t(i)], &QRadioButton::clicked, this, [this, i] { optImport_Click(i); });
    }
    m_lblImport = named(new QLabel, QStringLiteral("lblImport"));
    m_lblManual = named(new QLabel, QStringLiteral("lblManual"));
    // The captions choose their mode as the options do.
    new LabelClick(m_lblImport, [this] {
        optImport_Click(0);
        m_optImport[0]->setChecked(true);
    });
    new LabelClick(m_lblManual, [this] {
        optImport_Click(1);
        m_optImport[1]->setChecked(true);
    });
    mode->addWidget(m_optImport[0]);
    mode->addWidget(m_lblImport);
    mode->addWidget(m_optImport[1]);
    mode->addWidget(m_lblManual);
    mode->addStretch();
    v->addLayout(mode);

    auto* g = new QGridLayout;
    g->addWidget(named(new QLabel, QStringLiteral("lblCircuits")), 0, 0);
    g->addWidget(named(new QLabel, QStringLiteral("lblTotalCircuitNumberText")), 0, 1);
    g->addWidget(named(new QLabel, QStringLiteral("lblDesignCircuits")), 0, 2);
    m_lblTotalCircuitNumber = named(new QLabel, QStringLiteral("lblTotalCircuitNumber"));
    m_lblDesignCircuits = named(new QLabel, QStringLiteral("lblTotalDesignCircuitCount"));
    g->addWidget(m_lblTotalCircuitNumber, 1, 1);
    g->addWidget(m_lblDesignCircuits, 1, 2);
    g->addWidget(named(new QLabel, QStringLiteral("lblManifoldNumberText")), 2, 0);
    m_lblManifoldNumber = named(new QLabel, QStringLiteral("lblManifoldNumber"));
    g->addWidget(m_lblManifoldNumber, 2, 1);
    g->addWidget(named(new QLabel, QStringLiteral("lblTotalModuleNumberText")), 3, 0);
    m_lblModuleNumber = named(new QLabel, QStringLiteral("lblTotalModuleNumber"));
    g->addWidget(m_lblModuleNumber, 3, 1);
    // The two long captions wrap, so that the pane leaves the pages their room.
    auto* singleText = named(new QLabel, arrayName("lblSingleCircuitPipeLengthText", 0));
    auto* totalText = named(new QLabel, arrayName("lblTotalCircuitPipeLengthText", 0));
    singleText->setWordWrap(true);
    totalText->setWordWrap(true);
    g->addWidget(singleText, 4, 0, 1, 2);
    m_lblSingleLength = named(new QLabel, arrayName("lblSingleCircuitPipeLength", 0));
    g->addWidget(m_lblSingleLength, 4, 2);
    g->addWidget(totalText, 5, 0, 1, 2);
    m_lblTotalLength = named(new QLabel, arrayName("lblTotalCircuitPipeLength", 0));
    g->addWidget(m_lblTotalLength, 5, 2);
    v->addLayout(g);

    auto* review = named(new QGroupBox, QStringLiteral("frmModuleDesignReview"));
    auto* rg = new QGridLayout(review);
    const char* rows[3] = {"lblReviewCircuitNumber", "lblReviewCircuitSize", "lblReviewHeaderSize"};
    const char* pics[3] = {"picCircuitNumber", "picCircuitSize", "picHeaderSize"};
    const char* faces[3] = {"✔", "✘", "–"};
    const char* colours[3] = {"color: rgb(0,160,0);", "color: rgb(220,0,0);", "color: rgb(128,128,128);"};
    for (int r = 0; r < 3; ++r) {
        rg->addWidget(named(new QLabel, QLatin1String(rows[r])), r, 0);
        auto* cell = new QHBoxLayout;
        for (int p = 0; p < 3; ++p) {
            auto* mark = named(new QLabel(QString::fromUtf8(faces[p])), arrayName(pics[r], p));
            mark->setStyleSheet(QLatin1String(colours[p]) + QStringLiteral(" font-weight: bold;"));
            mark->setVisible(p == 2);
            m_marks[size_t(r)][size_t(p)] = mark;
            cell->addWidget(mark);
        }
        rg->addLayout(cell, r, 1);
    }
    v->addWidget(review);
    m_warnDiameter = named(new QLabel(rt(16370)), QStringLiteral("lblCircuitDiameterWarning"));
    m_warnNumber = named(new QLabel(rt(16371)), QStringLiteral("lblCircuitNumberWarning"));
    m_warnPerModule = named(new QLabel(rt(16372)), QStringLiteral("lblCircuitsPerModuleWarning"));
    for (QLabel* w : {m_warnDiameter, m_warnNumber, m_warnPerModule}) {
        w->setWordWrap(true);
        w->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
        w->hide();
        v->addWidget(w);
    }
    v->addStretch();
    return pane;
}

// ---- Life cycle
// ---------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::Form_Load() {
    setWindowTitle(rt(13106));
    setLabel(this, QStringLiteral("cmdOK"), rt(9310));
    setLabel(this, QStringLiteral("cmdCancel"), rt(2861));
    updatingControls = true;
    InitializeVariables();
    refreshAll();
    designImportActive = false;
    optImport_Click(1);
    m_optImport[1]->setChecked(true);
    ShowFluidType();
    SelectFreezingPoint();
    ShowCircuitPipeType();
    ShowCircuitPipeSize();
    ShowCoaxialOuterPipeType();
    ShowCoaxialOuterPipeSize();
    updatingControls = false;
}

void frmPipingSystemBuilder::InitializeVariables() {
    m_b.InitializeVariables();
    externalImport = false;
    {
        const QSignalBlocker b0(m_trips[0]), b1(m_trips[1]), b2(m_trips[2]);
        m_trips[0]->setChecked(true);
    }
    m_review = ReviewState{};
    InitializeManifoldLayout();
    showReview();
}

void frmPipingSystemBuilder::InitializeManifoldLayout() {
    m_b.InitializeManifoldLayout();
    for (QWidget* w : m_noManifolds)
        w->hide();
    for (QPushButton* b : {m_manifoldCopy, m_manifoldRemove, m_manifoldSort, m_manifoldSummaryButton,
                           m_manifoldClear, m_save, m_clear})
        b->setEnabled(true);
}

// Every pane's captions and values, as after the load, an open and a reset.
void frmPipingSystemBuilder::refreshAll() {
    const bool was = updatingControls;
    updatingControls = true;
    SetPipingSystemBuilderVariables();
    SetCircuitTabbedPaneVariables();
    SetCircuitTabbedPaneSwitchVariables();
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    SetPreManifoldTabbedPaneVariables();
    SetPreManifoldTabbedPaneSwitchVariables();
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
    if ((saveCancelled && saveCancelled()) || !m_save->isEnabled()) return 0;
    // Changes are asked about unless the system's file holds them as they are.
    if (!asksBeforeClosing(m_unsaved, m_filePath,
                           [this](const QString& to) { return writeBuilderFile(m_b, to, nullptr); })) {
        m_unsaved = false;
        return 0;
    }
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
        if (!m_optImport[1]->isChecked()) {
            optImport_Click(1);
            m_optImport[1]->setChecked(true);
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
    if (!m_optImport[0]->isChecked()) {
        optImport_Click(0);
        m_optImport[0]->setChecked(true);
    }
    if (!s.layout.available) {
        MsgBox(this, VbError(438).messageText(), vbOKOnly | vbExclamation);
        return;
    }
    const ImportOutcome outcome = psb::importDesignLayout(m_b, s);
    if (outcome == ImportOutcome::NoSource) return;
    m_unsaved = true;
    if (outcome == ImportOutcome::NotDivisible) {
        MsgBox(this, rt(16373), vbOKOnly);
        optImport_Click(1);
        m_optImport[1]->setChecked(true);
    } else if (outcome == ImportOutcome::IncompleteCircuit) {
        MsgBox(this, rt(16378), vbOKOnly);
    }
    if (outcome != ImportOutcome::NotDivisible)
        if (const QString none = psb::noCircuitMessage(m_b, s); !none.isEmpty())
            MsgBox(this, none, vbOKOnly | vbExclamation);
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
    flowPathClicked(m_b.circuitFlowPathType);
    ShowCircuitPipeType();
    ShowCircuitPipeSize();
    ShowCoaxialOuterPipeType();
    ShowCoaxialOuterPipeSize();
    CheckCircuitLengthHeadLoss();
}

void frmPipingSystemBuilder::btnExport_Click() {
    // A network whose calculation cannot run stays here, with what to change.
    if (const std::optional<psb::ModuleHeaderFault> fault = psb::firstHeaderFault(m_b)) {
        const WindowKind source = designImportActive ? m_importedKind : WindowKind::None;
        MsgBox(this, psb::headerFaultMessage(*fault, m_b, source), vbOKOnly | vbExclamation);
        showModule(fault->manifold, fault->module);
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
    if (manifold + 1 != m_moduleManifold->value()) m_moduleManifold->setValue(manifold + 1);
    if (module >= 0 && module < m_moduleList->count()) m_moduleList->setCurrentRow(module);
}

void frmPipingSystemBuilder::optImport_Click(int index) {
    const bool manual = index == 1;
    m_lblImport->setStyleSheet(manual ? QStringLiteral("color: rgb(128,128,128);")
                                      : QStringLiteral("color: black;"));
    m_lblManual->setStyleSheet(manual ? QStringLiteral("color: black;")
                                      : QStringLiteral("color: rgb(128,128,128);"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_singleCircuitLength, m_totalCircuitNumber,
                                                      m_systemFlowRate, m_circuitSeparation,
                                                      m_circuitPipeType, m_circuitPipeSize, m_outerPipeType,
                                                      m_outerPipeSize, m_trips[0], m_trips[1], m_trips[2]})
        w->setEnabled(manual);
    if (manual) {
        m_fluidType->setEnabled(true);
        m_freezePoint->setEnabled(true);
        designImportActive = false;
    }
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
    // Never over a system file that another running copy of the program holds.
    FileClaim claim = m_fileClaim;
    if (const std::optional<FileClaimHolder> holder = claim.claim(path)) {
        MsgBox(this, claimedAtSaveText(path, *holder), vbExclamation);
        return false;
    }
    QString error;
    if (!writeBuilderFile(m_b, path, &error)) {
        ShowErrorMessage(this, error); // names the file and why it was not written
        return false;
    }
    m_fileClaim = claim;
    rememberSavedFile(m_b, path, docs);
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_unsaved = false;
    m_save->setEnabled(true);
    m_clear->setEnabled(true);
    return true;
}

void frmPipingSystemBuilder::PIOpenCommand_Click() {
    const QString docs = documentsPath();
    const QString folder = m_b.builderFileKnown ? joinPath(docs, m_b.builderFileFolder)
                                                : joinPath(docs, QStringLiteral("Piping/Builder"));
    const QString proposed = m_b.builderFileKnown ? joinPath(folder, m_b.builderFileName) : folder;
    const QString path = GetOpenFileName(this, QString(), kBuilderFilter, proposed);
    if (path.isEmpty()) return;
    // A system file open in another running copy of the program is written there.
    if (const std::optional<FileClaimHolder> holder = fileClaimedElsewhere(path)) {
        MsgBox(this, claimedAtOpenText(path, *holder), vbExclamation);
        return;
    }
    try {
        BuilderModel read = readBuilderFile(path, m_b);
        m_b = std::move(read);
    } catch (const VbError& e) {
        // The system shown stays as it was.
        ShowErrorMessage(this, fileFailureText(path, e));
        return;
    } catch (const InputRefused& e) {
        ShowErrorMessage(this, e.refusal().message());
        return;
    }
    m_review = ReviewState{};
    showReview();
    const bool was = updatingControls;
    updatingControls = true;
    optImport_Click(1);
    m_optImport[1]->setChecked(true);
    m_manifoldList->setCurrentRow(-1);
    refreshAll();
    m_tabs->setCurrentIndex(0);
    updatingControls = was;
    for (QWidget* w : m_noManifolds)
        w->setVisible(m_b.manifoldEntryCounter == 0);
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_fileClaim.claim(path);
    m_unsaved = false;
    m_save->setEnabled(true);
    m_clear->setEnabled(true);
}

void frmPipingSystemBuilder::PIClearCommand_Click() {
    const int answer = MsgBox(this, rt(14218), vbYesNoCancel | vbQuestion);
    if (answer != vbYes) return;
    optImport_Click(1);
    m_optImport[1]->setChecked(true);
    InitializeVariables();
    InitializeManifoldLayout();
    m_manifoldList->setCurrentRow(-1);
    refreshAll();
    m_tabs->setCurrentIndex(0);
    m_unsaved = false; // a new system, as at opening
}

// ---- Units
// ------------------------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::MetricCheck_Click() {
    updatingControls = true;
    SetPipingSystemBuilderVariables();
    SetCircuitTabbedPaneVariables();
    SetCircuitTabbedPaneSwitchVariables();
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    SetPreManifoldTabbedPaneVariables();
    SetPreManifoldTabbedPaneSwitchVariables();
    SetFluidsTabbedPaneSwitchVariables();
    SetFluidsTabbedPaneVariables();
    SetReportPaneVariables();
    SetReportPaneSwitchVariables();
    FillFreezingPointList();
    SelectFreezingPoint();
    FillDesignTemperatureList();
    updatingControls = false;
}

// ---- Module commands
// ------------------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::btnModuleNew_Click() {
    const int mi = m_b.currentManifold;
    if (!m_b.currentManifoldRecord()) return;
    if (m_b.refusesModule(mi)) {
        MsgBox(this, rt(13100), vbOKOnly);
        return;
    }
    for (QPushButton* b :
         {m_moduleCopy, m_moduleRemove, m_moduleSort, m_moduleSummaryButton, m_moduleClear, m_save, m_clear})
        b->setEnabled(true);
    const int n = m_b.addModule(mi);
    m_noModules->hide();
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    m_b.currentModule = n;
    {
        const bool was = updatingControls;
        updatingControls = true;
        SetModuleTabbedPaneVariables();
        m_moduleList->setCurrentRow(n);
        m_b.currentModule = n;
        updatingControls = was;
    }
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    SetReportPaneVariables();
}

void frmPipingSystemBuilder::btnModuleCopy_Click() {
    const int mi = m_b.currentManifold;
    const int s = m_moduleList->currentRow();
    if (!m_b.currentManifoldRecord() || s < 0) return;
    if (m_b.refusesModule(mi)) {
        MsgBox(this, rt(13100), vbOKOnly);
        return;
    }
    const int n = m_b.copyModule(mi, s);
    {
        const QSignalBlocker block(m_moduleList);
        m_moduleList->addItem(m_b.manifold(mi)->module(n)->name);
    }
    m_moduleList->setCurrentRow(n); // the list's handling shows the copy and checks it
    m_b.currentModule = n;
    m_save->setEnabled(true);
    m_clear->setEnabled(true);
    SetReportPaneVariables();
}

void frmPipingSystemBuilder::btnModuleRemove_Click() {
    const int mi = m_b.currentManifold;
    const int r = m_moduleList->currentRow();
    if (!m_b.currentManifoldRecord() || r < 0) return;
    const int selected = m_b.removeModule(mi, r);
    if (selected < 0) {
        m_noModules->show();
        for (QPushButton* b :
             {m_moduleCopy, m_moduleSummaryButton, m_moduleRemove, m_moduleSort, m_moduleClear})
            b->setEnabled(false);
    } else {
        m_save->setEnabled(true);
        m_clear->setEnabled(true);
        const bool was = updatingControls;
        updatingControls = true;
        SetModuleTabbedPaneVariables();
        m_moduleList->setCurrentRow(selected);
        m_b.currentModule = selected;
        updatingControls = was;
    }
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    SetReportPaneVariables();
}

void frmPipingSystemBuilder::btnModuleRenumber_Click() {
    const int mi = m_b.currentManifold;
    if (!m_b.currentManifoldRecord()) return;
    m_b.sortModules(mi);
    {
        const bool was = updatingControls;
        updatingControls = true;
        SetModuleTabbedPaneVariables();
        updatingControls = was;
    }
    m_moduleList->setCurrentRow(-1);
    m_moduleList->setCurrentRow(0);
    m_b.currentModule = 0;
    m_save->setEnabled(true);
    m_clear->setEnabled(true);
}

void frmPipingSystemBuilder::btnModuleClear_Click() {
    const int mi = m_b.currentManifold;
    if (!m_b.currentManifoldRecord()) return;
    for (QPushButton* b : {m_moduleRemove, m_moduleCopy, m_moduleSummaryButton, m_moduleSort, m_moduleClear})
        b->setEnabled(false);
    m_moduleNew->setEnabled(true);
    {
        const QSignalBlocker block(m_moduleList);
        m_moduleList->clear();
    }
    m_b.clearModules(mi);
    m_numberOfModules[0]->setText(QStringLiteral("0"));
    m_numberOfModules[1]->setText(QStringLiteral("0"));
    m_noModules->show();
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    SetReportPaneVariables();
}

void frmPipingSystemBuilder::btnModuleSummary_Click() {
    const QList<QPushButton*> others{m_moduleCopy, m_moduleRemove, m_moduleSort, m_moduleClear};
    if (m_moduleList->currentRow() < 0) {
        m_moduleSummary->hide();
        for (QPushButton* b : others)
            b->setEnabled(false);
        return;
    }
    m_moduleSummary->setVisible(m_moduleSummary->isHidden());
    if (!m_moduleSummary->isHidden()) {
        m_moduleSummary->raise();
        fillModuleSummary();
        m_moduleNew->setEnabled(false);
        for (QPushButton* b : others)
            b->setEnabled(false);
    } else {
        m_moduleNew->setEnabled(true);
        for (QPushButton* b : others)
            b->setEnabled(true);
    }
}

void frmPipingSystemBuilder::fillModuleSummary() {
    m_moduleSummary->clear();
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral(")");
    m_moduleSummary->setHeaderLabels({rt(12400), rt(12013), rt(5013) + u, rt(12312) + u, rt(12313) + u});
    m_moduleSummary->setSortingEnabled(false);
    const ManifoldConstructor* f = m_b.currentManifoldRecord();
    const UnitConversion length = UnitConversion::scale(units::MetrePerFoot);
    if (f)
        for (int j = 0; j < f->GetModuleUBound(); ++j) {
            const ModuleConstructor& m = *f->module(j);
            auto* item = new QTreeWidgetItem(
                {m.name, Format(m.circuitNumber, u"###0"),
                 Format(length.toDisplay(m.circuitSeparation, metric()), u"###0.0"),
                 Format(length.toDisplay(m.runouts()->supplyLength, metric()), u"###0.0"),
                 Format(length.toDisplay(m.runouts()->returnLength, metric()), u"###0.0")});
            m_moduleSummary->addTopLevelItem(item);
        }
    const Qt::SortOrder order = m_moduleSummary->header()->sortIndicatorOrder();
    m_moduleSummary->setSortingEnabled(true);
    m_moduleSummary->sortByColumn(0, order);
    m_moduleSummary->clearSelection();
}

// ---- Manifold commands
// --------------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::btnManifoldNew_Click() {
    m_flowThroughFrame->hide();
    m_balancingValve->show();
    m_balancingValve->setEnabled(true);
    for (QWidget* w : m_noManifolds)
        w->hide();
    m_noModules->hide();
    for (QPushButton* b : {m_manifoldCopy, m_manifoldRemove, m_manifoldSort, m_manifoldSummaryButton,
                           m_manifoldClear, m_save, m_clear})
        b->setEnabled(true);
    const int n = m_b.addManifold();
    {
        const bool was = updatingControls;
        updatingControls = true;
        SetManifoldTabbedPaneVariables();
        m_manifoldList->setCurrentRow(n);
        m_b.currentManifold = n;
        updatingControls = was;
    }
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    SetReportPaneVariables();
}

void frmPipingSystemBuilder::btnManifoldCopy_Click() {
    const int s = m_manifoldList->currentRow();
    if (s < 0) return;
    const int n = m_b.copyManifold(s);
    {
        const QSignalBlocker block(m_manifoldList);
        m_manifoldList->addItem(m_b.manifold(n)->name);
    }
    m_manifoldList->setCurrentRow(n); // the list's handling shows the copy
    m_b.currentManifold = n;
    if (m_b.manifold(n)->moduleNumber != 0) {
        if (m_moduleList->currentRow() == 0)
            moduleListClicked();
        else
            m_moduleList->setCurrentRow(0);
    }
    m_save->setEnabled(true);
    m_clear->setEnabled(true);
    SetModuleTabbedPaneVariables();
    SetReportPaneVariables();
}

void frmPipingSystemBuilder::btnManifoldRemove_Click() {
    const int k = m_manifoldList->currentRow();
    if (k < 0) return;
    const int selected = m_b.removeManifold(k);
    if (selected < 0) {
        for (QPushButton* b :
             {m_manifoldCopy, m_manifoldSummaryButton, m_manifoldRemove, m_manifoldSort, m_manifoldClear})
            b->setEnabled(false);
        const QSignalBlocker block(m_manifoldList);
        m_manifoldList->clear();
        for (QWidget* w : m_noManifolds)
            w->show();
    } else {
        const bool was = updatingControls;
        updatingControls = true;
        {
            const QSignalBlocker block(m_manifoldList);
            delete m_manifoldList->takeItem(k);
        }
        m_manifoldList->setCurrentRow(selected);
        m_b.currentManifold = selected;
        updatingControls = was;
        m_activeManifoldName->setText(m_b.manifold(selected)->name);
        m_save->setEnabled(true);
        m_clear->setEnabled(true);
        SetModuleTabbedPaneVariables();
        SetModuleTabbedPaneSwitchVariables();
        SetManifoldTabbedPaneVariables();
        SetManifoldTabbedPaneSwitchVariables();
    }
    SetReportPaneVariables();
    m_manifoldSummary->hide();
    m_moduleSummary->hide();
}

void frmPipingSystemBuilder::btnManifoldRenumber_Click() {
    if (m_b.manifoldEntryCounter <= 0) return;
    m_b.sortManifolds();
    {
        const bool was = updatingControls;
        updatingControls = true;
        SetManifoldTabbedPaneVariables();
        updatingControls = was;
    }
    m_manifoldList->setCurrentRow(-1);
    m_manifoldList->setCurrentRow(0);
    m_b.currentManifold = 0;
    m_save->setEnabled(true);
    m_clear->setEnabled(true);
}

void frmPipingSystemBuilder::btnManifoldClear_Click() {
    for (QPushButton* b :
         {m_manifoldRemove, m_manifoldCopy, m_manifoldSummaryButton, m_manifoldSort, m_manifoldClear})
        b->setEnabled(false);
    m_manifoldNew->setEnabled(true);
    {
        const QSignalBlocker block(m_manifoldList);
        m_manifoldList->clear();
    }
    m_b.clearManifolds();
    for (QWidget* w : m_noManifolds)
        w->show();
    m_manifoldSummary->hide();
    m_moduleSummary->hide();
    SetReportPaneVariables();
}

void frmPipingSystemBuilder::btnManifoldSummary_Click() {
    const QList<QPushButton*> others{m_manifoldCopy, m_manifoldRemove, m_manifoldSort, m_manifoldClear};
    if (m_manifoldList->currentRow() < 0) {
        m_manifoldSummary->hide();
        for (QPushButton* b : others)
            b->setEnabled(false);
        return;
    }
    m_manifoldSummary->setVisible(m_manifoldSummary->isHidden());
    if (!m_manifoldSummary->isHidden()) {
        m_manifoldSummary->raise();
        fillManifoldSummary();
        m_manifoldNew->setEnabled(false);
        for (QPushButton* b : others)
            b->setEnabled(false);
    } else {
        m_manifoldNew->setEnabled(true);
        for (QPushButton* b : others)
            b->setEnabled(true);
    }
}

void frmPipingSystemBuilder::fillManifoldSummary() {
    m_manifoldSummary->clear();
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral(")");
    m_manifoldSummary->setHeaderLabels({rt(12400), rt(13060), rt(13095) + u, rt(13084) + u, rt(13085) + u});
    m_manifoldSummary->setSortingEnabled(false);
    const UnitConversion length = UnitConversion::scale(units::MetrePerFoot);
    for (int k = 0; k < m_b.manifoldEntryCounter; ++k) {
        const ManifoldConstructor& f = *m_b.manifold(k);
        m_manifoldSummary->addTopLevelItem(
            new QTreeWidgetItem({f.name, Format(f.moduleNumber, u"###0"),
                                 Format(length.toDisplay(f.sectionLength, metric()), u"###0.0"),
                                 Format(length.toDisplay(f.runouts()->supplyLength, metric()), u"###0.0"),
                                 Format(length.toDisplay(f.runouts()->returnLength, metric()), u"###0.0")}));
    }
    const Qt::SortOrder order = m_manifoldSummary->header()->sortIndicatorOrder();
    m_manifoldSummary->setSortingEnabled(true);
    m_manifoldSummary->sortByColumn(0, order);
    m_manifoldSummary->clearSelection();
}

// ---- Checks
// -------------------------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::showReview() {
    const ReviewMark marks[3] = {m_review.circuitNumber, m_review.circuitSize, m_review.headerSize};
    for (int r = 0; r < 3; ++r)
        for (int p = 0; p < 3; ++p)
            m_marks[size_t(r)][size_t(p)]->setVisible(static_cast<int>(marks[r]) == p);
    m_warnDiameter->setVisible(m_review.circuitDiameterWarning);
    m_warnNumber->setVisible(m_review.circuitNumberWarning);
    m_warnPerModule->setVisible(m_review.circuitsPerModuleWarning);
}

void frmPipingSystemBuilder::CheckCircuitLengthHeadLoss() {
    checkCircuitLengthHeadLoss(m_review, m_b.circuitPipeSize, m_b.singleCircuitPipeLength);
    showReview();
}

void frmPipingSystemBuilder::CheckModuleFlushing() {
    checkModuleFlushing(m_review, m_b.currentModuleRecord());
    showReview();
}

void frmPipingSystemBuilder::ReviewModuleDesign() {
    reviewModuleDesign(m_review, m_b.reviewRunoutPipeSize, m_b.circuitPipeSize, m_b.circuitsPerModule);
    showReview();
}

// ---- Pane procedures
// -------------------------------------------------------------------------------------------------------

void frmPipingSystemBuilder::SetPipingSystemBuilderVariables() {
    setTip(this, QStringLiteral("PIOpenCommand"), rt(1005));
    setTip(this, QStringLiteral("PISaveCommand"), rt(1007));
    setTip(this, QStringLiteral("PIClearCommand"), rt(12853));
    setTip(this, QStringLiteral("btnImport"), rt(13151));
    setTip(this, QStringLiteral("btnExport"), rt(13124));
    m_open->setText(rt(1005));
    m_save->setText(rt(1007));
    m_clear->setText(rt(12853));
    m_import->setText(rt(1500));
    m_export->setText(rt(13124));
    const int tabs[5] = {12013, 13060, 13061, 12452, 2003};
    for (int i = 0; i < 5; ++i)
        m_tabs->setTabText(i, rt(tabs[i]));
    for (int i = 0; i <= 10; ++i)
        setLabel(this, arrayName("lblExtra", i), rt(12004) + QStringLiteral(":"));
    m_lblImport->setText(rt(1500));
    m_lblManual->setText(rt(11070));
}

void frmPipingSystemBuilder::SetCircuitTabbedPaneVariables() {
    setLabel(this, arrayName("lblCircuitInformation", 0), QStringLiteral(" ") + rt(12453));
    setLabel(this, QStringLiteral("lblCircuitNumber"), rt(13066) + QStringLiteral(":"));
    setLabel(this, QStringLiteral("lblCircuitPipeSize"), rt(3403));
    setLabel(this, QStringLiteral("lblCircuitPipeType"),
             rt(9119) + QStringLiteral(" ") + rt(12121) + QStringLiteral(":"));
    setLabel(this, arrayName("PICoaxialPipeLabel", 0), rt(12701));
    setLabel(this, arrayName("PICoaxialPipeLabel", 1), rt(12702));
    setLabel(this, QStringLiteral("lblCircuitLoopsPerInstallationUnit"),
             rt(13068) + QStringLiteral(" (") + rt(11540) + QStringLiteral(",") + rt(5044) +
                 QStringLiteral(",...):"));
    setLabel(this, QStringLiteral("frmLoopsPerCircuit"), rt(13072));
    setLabel(this, QStringLiteral("frmCircuitFlowPathType"), rt(13069));
    setLabel(this, arrayName("optCircuitFlowPathType", 0), rt(13071));
    setLabel(this, arrayName("optCircuitFlowPathType", 1), rt(13070));
    setLabel(this, arrayName("optCircuitFlowPathType", 2), rt(12700));
    setLabel(this, QStringLiteral("lblBoreorTrenchNumber"), rt(16374) + u':');
    psbui::fillList(m_circuitPipeSize, psbui::pipeSizeNames(), GetPipeSizeName(m_b.circuitPipeSize));
    psbui::fillList(m_outerPipeSize, psbui::pipeSizeNames(), GetPipeSizeName(m_b.coaxialOuterPipeSize));
    psbui::fillList(m_circuitPipeType, psbui::pipeTypeNames(), GetPipeTypeName(m_b.circuitPipeType));
    psbui::fillList(m_outerPipeType, psbui::pipeTypeNames(), GetPipeTypeName(m_b.coaxialOuterPipeType));
    const int path = m_b.circuitFlowPathType == 0 ? 0 : m_b.circuitFlowPathType == 1 ? 1 : 2;
    {
        const QSignalBlocker b0(m_flowPath[0]), b1(m_flowPath[1]), b2(m_flowPath[2]);
        m_flowPath[size_t(path)]->setChecked(true);
    }
    if (m_b.installationUnitTripsPerCircuit >= 1 && m_b.installationUnitTripsPerCircuit <= 3) {
        const QSignalBlocker b0(m_trips[0]), b1(m_trips[1]), b2(m_trips[2]);
        m_trips[size_t(m_b.installationUnitTripsPerCircuit - 1)]->setChecked(true);
    }
    // The layout of the flow path (the outer pipe lists for coaxial circuits).
    const bool coaxial = path == 2;
    for (QLabel* l : m_coaxialHeadings)
        l->setVisible(coaxial);
    m_outerPipeSize->setVisible(coaxial);
    m_outerPipeType->setVisible(coaxial);
    if (!updatingControls) m_b.ApplyCircuitSettingsToModules();
    {
        const QSignalBlocker b0(m_totalCircuitNumber), b1(m_unitNumber);
        m_totalCircuitNumber->setText(Format(m_b.totalCircuitNumber, u"###0"));
        m_unitNumber->setText(Format(m_b.installationUnitNumber, u"###0"));
    }
    m_circuitBoxes.last()->show(); // circuits per installation unit
}

void frmPipingSystemBuilder::SetCircuitTabbedPaneSwitchVariables() {
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    setLabel(this, arrayName("lblSingleCircuitPipeLengthText", 1), rt(13067) + u);
    setLabel(this, arrayName("lblCircuitSeparation", 0), rt(12456) + u);
    setLabel(this, arrayName("lblCircuitSeparation", 1), rt(12456) + u);
    setLabel(this, QStringLiteral("lblInstallationUnitLength"), rt(16375) + u);
    // Extra length and the separations show two decimals in metres.
    for (int i = 0; i < m_circuitBoxes.size() - 1; ++i) {
        NumericBox* b = m_circuitBoxes[i];
        if (i != 0 && i != 2) b->config().metricPattern = QStringLiteral("###0.00");
        b->show();
    }
}

void frmPipingSystemBuilder::SetModuleTabbedPaneVariables() {
    setLabel(this, arrayName("lblNoManifolds", 1), rt(13073));
    setLabel(this, QStringLiteral("lblNoModules"), QStringLiteral("No Modules"));
    const ManifoldConstructor* M = m_b.currentManifoldRecord();
    m_activeManifoldName->setText(M ? M->name : QString());
    {
        const bool was = updatingControls;
        updatingControls = true;
        m_moduleManifold->setMaximum(std::max(1, m_b.manifoldEntryCounter));
        m_moduleManifold->setValue(m_b.currentManifold + 1);
        updatingControls = was;
    }
    setLabel(this, QStringLiteral("lblModuleInformation"), rt(13016));
    setLabel(this, QStringLiteral("lblManifold"), rt(12451) + QStringLiteral(":"));
    setLabel(this, QStringLiteral("lblManifoldModuleNumber"), rt(13074) + QStringLiteral(":"));
    setTip(this, QStringLiteral("btnModuleNew"), rt(13075));
    setTip(this, QStringLiteral("btnModuleCopy"), rt(13076));
    setTip(this, QStringLiteral("btnModuleRemove"), rt(13077));
    setTip(this, QStringLiteral("btnModuleRenumber"), rt(13078));
    setTip(this, QStringLiteral("btnModuleClear"), rt(13079));
    setTip(this, QStringLiteral("btnModuleSummary"), rt(13080));
    m_flowThrough->setEnabled(true);
    const int n = M ? M->GetModuleUBound() : 0;
    const QList<QPushButton*> buttons{m_moduleCopy,  m_moduleRemove, m_moduleSort, m_moduleSummaryButton,
                                      m_moduleClear, m_save,         m_clear};
    if (n < 1) {
        m_noModules->setVisible(M != nullptr);
        for (QPushButton* b : buttons)
            b->setEnabled(false);
    } else {
        m_noModules->hide();
        if (m_moduleSummary->isHidden())
            for (QPushButton* b : buttons)
                b->setEnabled(true);
        if (M->moduleNumber > 1) {
            m_flowThrough->setEnabled(false);
            if (m_flowThrough->isChecked()) m_flowThrough->setChecked(false); // clears the manifold's flag
            m_b.currentManifoldRecord()->flowThrough = false;
        }
    }
    setLabel(this, QStringLiteral("lblModuleParameters"), QStringLiteral(" ") + rt(13081));
    setLabel(this, QStringLiteral("lblModuleName"), rt(13082) + QStringLiteral(":"));
    setLabel(this, QStringLiteral("lblModuleCircuitNumber"), rt(3104));
    setLabel(this, QStringLiteral("lblModuleReturnType"), rt(12460) + QStringLiteral(":"));
    setLabel(this, QStringLiteral("frmModuleRunoutParameters"), rt(13083));
    setLabel(this, QStringLiteral("lblModuleRunoutPipeSize"), rt(12459) + QStringLiteral(":"));
    const ModuleConstructor* shown =
        (M && n > 0) ? M->module(std::clamp(m_b.currentModule, 0, n - 1)) : nullptr;
    psbui::fillList(m_moduleRunoutSize, psbui::pipeSizeNames(),
                    shown ? GetPipeSizeName(shown->runouts()->pipeSize) : QString());
    psbui::fillList(m_returnType, {rt(12467), rt(12468)}, QString());
    psbui::fillList(m_moduleRunoutType, psbui::pipeTypeNames(),
                    shown ? GetPipeTypeName(shown->runouts()->pipeType) : QString());
    {
        const QSignalBlocker block(m_moduleList);
        int p = m_moduleList->currentRow();
        m_moduleList->clear();
        if (n > 0) {
            for (int j = 0; j < n; ++j)
                m_moduleList->addItem(M->module(j)->name);
            if (p >= n || p < 0) p = std::clamp(m_b.currentModule, 0, n - 1);
            m_moduleList->setCurrentRow(p);
            m_b.currentModule = p;
        }
    }
    m_numberOfModules[0]->setText(Format(m_moduleList->count(), u"#0"));
    m_numberOfModules[1]->setText(Format(m_moduleList->count(), u"#0"));
    if (shown) {
        const ModuleConstructor& m = *M->module(m_b.currentModule);
        const QSignalBlocker b0(m_moduleCircuitNumber), b1(m_moduleName), b2(m_returnType);
        m_moduleCircuitNumber->setText(Format(m.circuitNumber, u"###0"));
        m_moduleName->setText(m.name);
        m_returnType->setCurrentIndex(m.returnType);
        psbui::fillList(m_moduleRunoutSize, psbui::pipeSizeNames(), GetPipeSizeName(m.runouts()->pipeSize));
        psbui::fillList(m_moduleRunoutType, psbui::pipeTypeNames(), GetPipeTypeName(m.runouts()->pipeType));
    }
}

void frmPipingSystemBuilder::SetModuleTabbedPaneSwitchVariables() {
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    setLabel(this, QStringLiteral("lblModuleRunoutSupplyLength"), rt(13084) + u);
    setLabel(this, QStringLiteral("lblModuleRunoutReturnLength"), rt(13085) + u);
    if (m_moduleList->currentRow() < 0) return;
    for (NumericBox* b : m_moduleBoxes)
        b->show();
}

void frmPipingSystemBuilder::SetManifoldTabbedPaneVariables() {
    setLabel(this, arrayName("lblNoManifolds", 0), rt(13073));
    setLabel(this, QStringLiteral("lblManifoldInformation"), QStringLiteral(" ") + rt(13014));
    setLabel(this, QStringLiteral("lblNumberofManifolds"), rt(13026));
    setLabel(this, QStringLiteral("lblManifoldModuleNumber"), rt(13074) + QStringLiteral(":"));
    setLabel(this, arrayName("lblNumberOfModules", 2), rt(13074) + QStringLiteral(":"));
    setTip(this, QStringLiteral("btnManifoldNew"), rt(13086));
    setTip(this, QStringLiteral("btnManifoldCopy"), rt(13087));
    setTip(this, QStringLiteral("btnManifoldRemove"), rt(13088));
    setTip(this, QStringLiteral("btnManifoldRenumber"), rt(13089));
    setTip(this, QStringLiteral("btnManifoldClear"), rt(13090));
    setTip(this, QStringLiteral("btnManifoldSummary"), rt(13091));
    setLabel(this, QStringLiteral("lblManifoldParameters"), QStringLiteral(" ") + rt(13092));
    setLabel(this, QStringLiteral("lblManifoldName"), rt(13093) + QStringLiteral(":"));
    setLabel(this, QStringLiteral("frmManifoldPrimaryPipeParameters"), rt(13094));
    setLabel(this, QStringLiteral("frmManifoldRunoutParameters"), rt(13083));
    setLabel(this, QStringLiteral("lblManifoldPipeSize"), rt(12459) + QStringLiteral(":"));
    setLabel(this, QStringLiteral("lblManifoldRunoutPipeSize"), rt(12459) + QStringLiteral(":"));
    m_flowThrough->setText(rt(13104));
    m_balancingValve->setText(rt(13105));

    int p = -1;
    {
        const QSignalBlocker block(m_manifoldList);
        p = m_manifoldList->currentRow();
        m_manifoldList->clear();
        if (m_b.manifoldEntryCounter > 0) {
            for (QWidget* w : m_noManifolds)
                w->hide();
            for (int i = 0; i < m_b.manifoldEntryCounter; ++i)
                m_manifoldList->addItem(m_b.manifold(i)->name);
            if (p < 0 || p >= m_b.manifoldEntryCounter)
                p = std::clamp(m_b.currentManifold, 0, m_b.manifoldEntryCounter - 1);
            m_manifoldList->setCurrentRow(p);
            m_b.currentManifold = p;
        } else {
            for (QWidget* w : m_noManifolds)
                w->show();
            p = -1;
        }
    }
    m_totalManifolds->setText(Format(m_manifoldList->count(), u"#0"));
    m_lblManifoldNumber->setText(Format(m_manifoldList->count(), u"#0"));
    const ManifoldConstructor* f = p >= 0 ? m_b.manifold(p) : nullptr;
    psbui::fillList(m_manifoldPipeSize, psbui::pipeSizeNames(), f ? GetPipeSizeName(f->pipeSize) : QString());
    psbui::fillList(m_manifoldPipeType, psbui::pipeTypeNames(), f ? GetPipeTypeName(f->pipeType) : QString());
    psbui::fillList(m_manifoldRunoutSize, psbui::pipeSizeNames(),
                    f ? GetPipeSizeName(f->runouts()->pipeSize) : QString());
    psbui::fillList(m_manifoldRunoutType, psbui::pipeTypeNames(),
                    f ? GetPipeTypeName(f->runouts()->pipeType) : QString());
    if (!f) return;
    m_numberOfModules[1]->setText(Format(f->moduleNumber, u"#0"));
    {
        const QSignalBlocker block(m_manifoldName);
        m_manifoldName->setText(f->name);
    }
    {
        const QSignalBlocker block(m_balancingValve);
        m_balancingValve->setChecked(f->balancingValves);
    }
    if (m_flowThrough->isChecked() != f->flowThrough)
        m_flowThrough->setChecked(f->flowThrough);
    else
        flowThroughClicked();
}

void frmPipingSystemBuilder::SetManifoldTabbedPaneSwitchVariables() {
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    setLabel(this, QStringLiteral("lblManifoldSectionLength"), rt(13096) + u);
    setLabel(this, QStringLiteral("lblManifoldRunoutSupplyLength"), rt(13084) + u);
    setLabel(this, QStringLiteral("lblManifoldRunoutReturnLength"), rt(13085) + u);
    if (m_manifoldList->currentRow() < 0) return;
    for (NumericBox* b : m_manifoldBoxes)
        b->show();
}

void frmPipingSystemBuilder::SetPreManifoldTabbedPaneVariables() {
    setLabel(this, QStringLiteral("lblPreManifoldInformation"), QStringLiteral(" ") + rt(13098));
    m_usePreManifold->setText(rt(13097));
    setLabel(this, QStringLiteral("frmPreManifoldPrimaryPipeParameters"), rt(13094));
    setLabel(this, QStringLiteral("lblPreManifoldPipeSize"), rt(12459));
    setLabel(this, QStringLiteral("frmPreManifoldRunoutParameters"), rt(13083));
    setLabel(this, QStringLiteral("lblPreManifoldRunoutPipeSize"), rt(12459));
    const ManifoldConstructor& p = *m_b.preManifold();
    psbui::fillList(m_preSize, psbui::pipeSizeNames(), GetPipeSizeName(p.pipeSize));
    psbui::fillList(m_preType, psbui::pipeTypeNames(), GetPipeTypeName(p.pipeType));
    psbui::fillList(m_preRunoutSize, psbui::pipeSizeNames(), GetPipeSizeName(p.runouts()->pipeSize));
    psbui::fillList(m_preRunoutType, psbui::pipeTypeNames(), GetPipeTypeName(p.runouts()->pipeType));
    const QSignalBlocker block(m_usePreManifold);
    m_usePreManifold->setChecked(m_b.usePreManifold == 1);
}

void frmPipingSystemBuilder::SetPreManifoldTabbedPaneSwitchVariables() {
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    setLabel(this, QStringLiteral("lblPreManifoldSectionLength"), rt(13096) + u);
    setLabel(this, QStringLiteral("lblPreManifoldRunoutSupplyLength"), rt(13084) + u);
    setLabel(this, QStringLiteral("lblPreManifoldRunoutReturnLength"), rt(13085) + u);
    for (NumericBox* b : m_preBoxes)
        b->show();
}

void frmPipingSystemBuilder::SetFluidsTabbedPaneVariables() {
    setLabel(this, QStringLiteral("lblFluidInformation"), QStringLiteral(" ") + rt(12050));
    setLabel(this, arrayName("lblPipingTitle", 5), rt(3211));
    setLabel(this, QStringLiteral("FLFluidTypeLabel"), rt(13010));
    setLabel(this, arrayName("FLFreezingPointLabel", 0), rt(520) + QStringLiteral(":"));
    setLabel(this, QStringLiteral("FLDesignTemperatureLabel"), rt(12054) + QStringLiteral(":"));
    m_autoEntry->setText(rt(9062));
    setLabel(this, QStringLiteral("FLViscosityLabel"), rt(12056) + QStringLiteral(":"));
    if (m_b.fluidType == 0) m_percent->setEnabled(false);
    {
        const QSignalBlocker block(m_fluidType);
        m_fluidType->clear();
        for (int t = 0; t <= 6; ++t)
            m_fluidType->addItem(rt(2224 + t));
        ShowFluidType();
    }
    setLabel(this, QStringLiteral("FLSpecificHeatLabel"), rt(2216));
    setLabel(this, QStringLiteral("FLDensityLabel"), rt(2219));
    setLabel(this, QStringLiteral("FLTablesButton"), rt(2222));
    m_optPercent[0]->setText(rt(12506));
    m_optPercent[1]->setText(rt(12507));
    setLabel(this, QStringLiteral("lblNDAvail"), rt(12850));
    {
        const QSignalBlocker b0(m_optPercent[0]), b1(m_optPercent[1]);
        m_optPercent[m_b.byWeightOn ? 0 : 1]->setChecked(true);
    }
    showConcentration();
    {
        const QSignalBlocker block(m_autoEntry);
        m_autoEntry->setChecked(m_b.autoFluidEntryOn);
    }
    SetAutoFluidEntryLayout();
}

void frmPipingSystemBuilder::SetFluidsTabbedPaneSwitchVariables() {
    const bool m = metric();
    setLabel(this, QStringLiteral("lblSystemPeakFlowRate"), rt(m ? 2846 : 2847) + QStringLiteral(":"));
    setLabel(this, QStringLiteral("FLDesignTemperatureUnitsLabel"), rt(m ? 2205 : 2206));
    setLabel(this, QStringLiteral("FLViscosityUnitsLabel"), rt(m ? 12059 : 12058));
    setLabel(this, arrayName("FLFreezingPointLabel", 1), rt(m ? 2205 : 2206));
    setLabel(this, QStringLiteral("FLSpecificHeatUnitsLabel"), rt(m ? 2217 : 2218));
    setLabel(this, QStringLiteral("FLDensityUnitsLabel"), rt(m ? 2220 : 2221));
    m_flowBox->show();
    FillFreezingPointList();
    {
        const QSignalBlocker block(m_designTemperature);
        SelectDesignTemperature();
    }
    showFluidProperties();
    SelectFreezingPoint();
}

void frmPipingSystemBuilder::SetReportPaneVariables() {
    setLabel(this, QStringLiteral("frmModuleDesignReview"), rt(13028));
    setLabel(this, QStringLiteral("lblReviewCircuitNumber"), rt(13029));
    setLabel(this, QStringLiteral("lblReviewCircuitSize"), rt(13030));
    setLabel(this, QStringLiteral("lblReviewHeaderSize"), rt(13031));
    setLabel(this, QStringLiteral("lblCircuits"), rt(12013));
    setLabel(this, QStringLiteral("lblDesignCircuits"), rt(13062));
    setLabel(this, QStringLiteral("lblTotalCircuitNumberText"), rt(12101));
    setLabel(this, QStringLiteral("lblManifoldNumberText"), rt(13061));
    setLabel(this, QStringLiteral("lblTotalModuleNumberText"), rt(13060));
    m_lblTotalCircuitNumber->setText(Format(m_b.totalCircuitNumber, u"##0"));
    m_lblManifoldNumber->setText(Format(m_b.GetManifoldUBound(), u"##0"));
    m_lblModuleNumber->setText(Format(m_b.CalculateTotalModuleCount(), u"#0"));
    const int design = m_b.CalculateModuleCircuits();
    m_lblDesignCircuits->setText(Format(design, u"#0"));
    QFont f = m_lblDesignCircuits->font();
    // No circuit is no design, however the counts agree.
    if (design == m_b.totalCircuitNumber && design > 0) {
        m_lblDesignCircuits->setStyleSheet(QStringLiteral("color: rgb(0,192,0);"));
        f.setPointSizeF(10.5);
    } else {
        m_lblDesignCircuits->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
        f.setPointSizeF(10);
    }
    m_lblDesignCircuits->setFont(f);
    // The single circuit caption keeps its unit (the unit procedure writes it).
    SetReportPaneSwitchVariables();
}

void frmPipingSystemBuilder::SetReportPaneSwitchVariables() {
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    setLabel(this, arrayName("lblSingleCircuitPipeLengthText", 0), rt(13063) + u);
    setLabel(this, arrayName("lblTotalCircuitPipeLengthText", 0), rt(13064) + u);
    m_b.totalCircuitPipeLength = m_b.singleCircuitPipeLength * m_b.totalCircuitNumber;
    const UnitConversion length = UnitConversion::scale(units::MetrePerFoot);
    m_lblTotalLength->setText(Format(length.toDisplay(m_b.totalCircuitPipeLength, metric()), u"###0.0"));
    m_lblSingleLength->setText(Format(length.toDisplay(m_b.singleCircuitPipeLength, metric()), u"###0.0"));
}

void frmPipingSystemBuilder::ShowCircuitPipeType() {
    psbui::fillList(m_circuitPipeType, psbui::pipeTypeNames(), GetPipeTypeName(m_b.circuitPipeType));
}
void frmPipingSystemBuilder::ShowCircuitPipeSize() {
    psbui::fillList(m_circuitPipeSize, psbui::pipeSizeNames(), GetPipeSizeName(m_b.circuitPipeSize));
}
void frmPipingSystemBuilder::ShowCoaxialOuterPipeType() {
    psbui::fillList(m_outerPipeType, psbui::pipeTypeNames(), GetPipeTypeName(m_b.coaxialOuterPipeType));
}
void frmPipingSystemBuilder::ShowCoaxialOuterPipeSize() {
    psbui::fillList(m_outerPipeSize, psbui::pipeSizeNames(), GetPipeSizeName(m_b.coaxialOuterPipeSize));
}

void frmPipingSystemBuilder::ShowFluidType() {
    const QSignalBlocker block(m_fluidType);
    if (m_b.fluidType >= 0 && m_b.fluidType <= 6) {
        m_fluidType->setCurrentIndex(m_b.fluidType);
        m_fluidType->setEditText(rt(2224 + m_b.fluidType));
    } else if (m_b.fluidType == 7) {
        m_fluidType->setCurrentIndex(-1);
        m_fluidType->setEditText(m_b.otherFluidName);
    }
}

void frmPipingSystemBuilder::SetAutoFluidEntryLayout() {
    const bool automatic = m_autoEntry->isChecked();
    auto* percentLabel = findChild<QLabel*>(QStringLiteral("FLPercentLabel"));
    if (automatic) {
        m_b.autoFluidEntryOn = true;
        m_b.byWeightOn = true;
        {
            const QSignalBlocker b0(m_optPercent[0]), b1(m_optPercent[1]);
            m_optPercent[0]->setChecked(true);
        }
        m_optPercent[1]->setEnabled(false);
        m_freezePoint->show();
        m_designTemperature->show();
        m_percent->hide();
        if (percentLabel) percentLabel->hide();
        m_fluidType->setStyleSheet(QString());
        m_freezingLabels[0]->setText(rt(520) + QStringLiteral(":"));
        m_freezingLabels[1]->setText(rt(metric() ? 2205 : 2206));
        for (QLabel* l : m_freezingLabels)
            l->show();
        for (QLineEdit* e : {m_specificHeat, m_density, m_viscosity})
            e->setEnabled(false);
    } else {
        m_b.autoFluidEntryOn = false;
        m_optPercent[1]->setEnabled(true);
        m_freezePoint->hide();
        m_designTemperature->hide();
        m_percent->show();
        if (percentLabel) percentLabel->show();
        m_fluidType->setStyleSheet(QStringLiteral("QComboBox { background: rgb(224,224,224); }"));
        setLabel(this, QStringLiteral("FLSpecificHeatLabel"), rt(2216));
        for (QLabel* l : m_freezingLabels)
            l->hide();
        for (QLineEdit* e : {m_specificHeat, m_density, m_viscosity})
            e->setEnabled(true);
    }
    m_propertyFrame->show();
    m_noData->hide();
}

void frmPipingSystemBuilder::FillFreezingPointList() {
    {
        const QSignalBlocker block(m_metricCheck);
        // The window's unit check follows the units it was given.
        m_metricCheck->setChecked(metric());
    }
    const bool m = metric();
    const QSignalBlocker block(m_freezePoint);
    m_freezePoint->clear();
    if (m)
        m_freezePoint->addItems({QStringLiteral("0"), QStringLiteral("-1.11"), QStringLiteral("-3.89"),
                                 QStringLiteral("-6.67"), QStringLiteral("-9.44"), QStringLiteral("-12.22"),
                                 QStringLiteral("-15.00")});
    else
        m_freezePoint->addItems({QStringLiteral("32"), QStringLiteral("30"), QStringLiteral("25"),
                                 QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("10"),
                                 QStringLiteral("5")});
    m_freezePoint->setCurrentIndex(0);
    SelectFreezingPoint();
}

void frmPipingSystemBuilder::FillDesignTemperatureList() {
    const bool m = metric();
    const QSignalBlocker block(m_designTemperature);
    m_designTemperature->clear();
    if (m)
        m_designTemperature->addItems(
            {QStringLiteral("10.00"), QStringLiteral("4.44"), QStringLiteral("0.00"), QStringLiteral("-1.11"),
             QStringLiteral("-3.89"), QStringLiteral("-6.67"), QStringLiteral("-9.44")});
    else
        m_designTemperature->addItems({QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("32"),
                                       QStringLiteral("30"), QStringLiteral("25"), QStringLiteral("20"),
                                       QStringLiteral("15")});
    SelectDesignTemperature();
}

void frmPipingSystemBuilder::SelectFreezingPoint() {
    static const double f[7] = {32, 30, 25, 20, 15, 10, 5};
    static const double c[7] = {0, -1.11, -3.89, -6.67, -9.44, -12.22, -15.0};
    int entry = 0;
    for (int i = 0; i < 7; ++i)
        if (m_b.freezingTemp == f[i]) {
            entry = i;
            break;
        }
    if (entry == 0 && m_b.freezingTemp != 32.0)
        for (int i = 0; i < 7; ++i)
            if (m_b.freezingTemp == c[i]) {
                entry = i;
                break;
            }
    const QSignalBlocker block(m_freezePoint);
    m_freezePoint->setCurrentIndex(entry);
}

void frmPipingSystemBuilder::SelectDesignTemperature() {
    static const double f[7] = {50, 40, 32, 30, 25, 20, 15};
    static const double c[7] = {10.0, 4.44, 0.0, -1.11, -3.89, -6.67, -9.44};
    int entry = -1;
    for (int i = 0; i < 7 && entry < 0; ++i)
        if (m_b.designTemp == f[i]) entry = i;
    for (int i = 0; i < 7 && entry < 0; ++i)
        if (m_b.designTemp == c[i]) entry = i;
    if (entry < 0) return;
    const QSignalBlocker block(m_designTemperature);
    m_designTemperature->setCurrentIndex(entry);
}

} // namespace cvn
