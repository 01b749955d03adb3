#include "horizontal/ui/frmHZDesign.h"

#include "common/ui/InputWidgets.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/DateBox.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "contracts/core/ChartOpener.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/LinkedLoads.h"
#include "engineering/core/PipeDiameterList.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/FluidSoilProperties.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/core/HorizontalResults.h"
#include "horizontal/core/HorizontalTimeGraph.h"
#include "horizontal/core/TrenchLengths.h"
#include "horizontal/ui/pages/HZExtraPowerPage.h"
#include "horizontal/ui/pages/HZFluidPage.h"
#include "horizontal/ui/pages/HZLayoutPage.h"
#include "horizontal/ui/pages/HZPageContext.h"
#include "horizontal/ui/pages/HZPageSupport.h"
#include "horizontal/ui/pages/HZPipePage.h"
#include "horizontal/ui/pages/HZResultsPage.h"
#include "horizontal/ui/pages/HZSoilPage.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

namespace cvn::hz {

using namespace pages;

// ---- The loads transfers' window side ----

class frmHZDesign::TransferHost : public LinkedLoadsHost {
public:
    explicit TransferHost(frmHZDesign& w) : m_w(w) {}
    void setLinkLight(int index, bool visible) override { m_w.setImgLinkLight(index, visible); }
    void pause() override {
        QElapsedTimer t;
        t.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        } while (t.elapsed() < m_w.m_pauseMs);
    }
    void setHybridTotalControlsEnabled(bool enabled) override {
        for (QSlider* s : m_w.CAHybridTotalSlider)
            if (s) s->setEnabled(enabled && s->maximum() > 0);
    }
    void setHybridTotalSlider(int mode, int value) override {
        if (QSlider* s = m_w.CAHybridTotalSlider[size_t(mode)]) {
            const bool saved = m_w.m_settingUnits;
            m_w.m_settingUnits = true;
            s->setValue(value);
            m_w.m_settingUnits = saved;
        }
    }
    void showPulledDesignConditions() override {
        // The inlet boxes' leaving handling (nothing is handed back while
        // transferringLoads is set), then the pages in their units.
        m_w.m_pushingInletTemp = true;
        m_w.ShowLinkedPumpRangeError();
        m_w.m_pushingInletTemp = false;
        const bool saved = m_w.m_settingUnits;
        m_w.m_settingUnits = true;
        m_w.SetAllUnits();
        m_w.m_settingUnits = saved;
    }
    void markCalculationStale() override { m_w.MarkCalculationStale(); }
    bool commercialView() const override { return !m_w.m_host->residentialView(); }
    void resetHybridLoads() override { m_w.cmdResetLoads_Click(); }

private:
    frmHZDesign& m_w;
};

// ---- The pages' window side ----

class frmHZDesign::PageContext : public HZPageContext {
public:
    explicit PageContext(frmHZDesign& w) : m_w(w) {}
    HorizontalDesign& design() override { return m_w.m_d; }
    bool& settingUnits() override { return m_w.m_settingUnits; }
    bool metric() const override { return m_w.m_metric == 1; }
    QWidget* messageParent() override { return &m_w; }
    HZDesignHost& host() override { return *m_w.m_host; }
    QString caption() const override { return m_w.Caption(); }
    NumericBox* box(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                    std::function<void(double)> set) override {
        return m_w.box(edit, config, std::move(get), std::move(set));
    }
    void keepBox(NumericBox* box) override { m_w.m_boxes.push_back(box); }
    void MarkCalculationStale() override { m_w.MarkCalculationStale(); }
    void SetAllUnits() override { m_w.SetAllUnits(); }
    void ShowResults() override { m_w.showTowerValues(); }
    void HighlightControllingSide(int otherMode) override { m_w.HighlightControllingSide(otherMode); }
    void calculate() override { m_w.CACalculateCommand_Click(); }
    void showTimeGraph() override { m_w.CATimeGraphCommand_Click(); }
    void exportToPipingBuilder() override { m_w.CAPSBCommand_Click(); }
    LoadsModule* linkedLoadsWindow() override {
        LoadsModule* lw = m_w.openLoadsWindow();
        return lw && lw == m_w.LoadsHome() ? lw : nullptr;
    }
    void ShowLinkedPumpRangeError() override { m_w.ShowLinkedPumpRangeError(); }
    void handInletTemperatures() override {
        m_w.m_pushingInletTemp = true;
        m_w.ShowLinkedPumpRangeError();
        m_w.m_pushingInletTemp = false;
    }
    void TransferLoadsVariablesIn() override { m_w.TransferLoadsVariablesIn(); }
    void chooseLengthMode(int index) override { m_w.PALengthModeOption[size_t(index)]->setChecked(true); }
    void hideProgressLabel() override { m_w.CAProgressLabel->hide(); }

private:
    frmHZDesign& m_w;
};

// ---- Construction ----

frmHZDesign::frmHZDesign(std::unique_ptr<HZDesignHost> host, bool energySlab, QWidget* parent)
    : QWidget(parent), m_host(std::move(host)), m_requestedSlab(energySlab) {
    if (!m_host) {
        auto own = std::make_unique<StandaloneHZDesignHost>();
        own->dialogParent = this;
        m_host = std::move(own);
    }
    setObjectName(QStringLiteral("frmHZDesign"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_transferHost = std::make_unique<TransferHost>(*this);
    m_pageContext = std::make_unique<PageContext>(*this);
    if (modPipeDiameterList::GetPipeDiameter(0, 4, 1) == 0) modPipeDiameterList::InitializePipeDiameterList();
    InitializeDesign();
    m_d.energySlabModeOn = energySlab;

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    MetricCheckBox = named(new QCheckBox(this), "MetricCheck");
    connect(MetricCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        m_metric = on ? 1 : 0;
        MetricCheck_Click();
    });
    top->addWidget(MetricCheckBox);
    for (int i = 0; i < 9; ++i) {
        imgLinkLightLabel[size_t(i)] = named(new QLabel(this), "imgLinkLight", i);
        imgLinkLightLabel[size_t(i)]->setFixedSize(14, 14);
        imgLinkLightLabel[size_t(i)]->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 7px;")
                .arg(i == 6 ? QStringLiteral("#c04040") : QStringLiteral("#40c040")));
        imgLinkLightLabel[size_t(i)]->hide();
        top->addWidget(imgLinkLightLabel[size_t(i)]);
    }
    imgLinkLightLabel[6]->show();
    rangeErrorLbl = named(new QLabel(this), "rangeErrorLbl");
    rangeErrorLbl->setStyleSheet(QStringLiteral("color: red;"));
    rangeErrorLbl->hide();
    top->addWidget(rangeErrorLbl, 1);
    CAProgressLabel = named(new QLabel(this), "CAProgressLabel");
    outer->addLayout(top);
    HZTabs = named(new QTabWidget(this), "HZTabs");
    connect(HZTabs, &QTabWidget::tabBarDoubleClicked, this, [this](int) { HZTabs_DblClick(); });
    buildPages();
    // The input frame left of the tabs and the summary above them (the full layout).
    buildTopFrames();
    auto* body = new QGridLayout;
    body->addWidget(CATopFrame[1], 0, 0, 2, 1, Qt::AlignTop);
    body->addWidget(CATopFrame[0], 0, 1);
    body->addWidget(HZTabs, 1, 1);
    body->setRowStretch(1, 1);
    body->setColumnStretch(1, 1);
    outer->addLayout(body, 1);
    resize(1000, 760);
    watchInputs();
}

// Every input the window has, found by walking it, marks the design when the
// user changes it: the project information (which enters no calculation) as
// unsaved, every other input as stale and unsaved.
void frmHZDesign::watchInputs() {
    watchDesignInputs(
        this,
        [this](bool informationOnly) {
            if (m_settingUnits || m_inActivate) return;
            if (informationOnly)
                m_d.results.markEdited();
            else
                MarkCalculationStale();
        },
        [](const QWidget* input) { return input->objectName().startsWith(QLatin1String("IN")); },
        // The units switch shows the same design in other units.
        [](const QWidget* input) { return input->objectName() == QLatin1String("MetricCheck"); });
}

frmHZDesign::~frmHZDesign() = default;

NumericBox* frmHZDesign::box(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                             std::function<void(double)> set) {
    BoxContext c;
    c.metric = [this] { return m_metric == 1; };
    c.settingUnits = [this] { return m_settingUnits; };
    c.markStale = [this] { MarkCalculationStale(); };
    auto* b = new NumericBox(edit, config, c, std::move(get), std::move(set), this);
    m_boxes.push_back(b);
    return b;
}

QString frmHZDesign::windowTitleText() const {
    return m_d.energySlabModeOn ? rt(14430, "Energy Slab Design Project")
                                : rt(5001, "Horizontal Design Project");
}

// ---- Pages ----

void frmHZDesign::buildPages() {
    m_results = new HZResultsPage(*m_pageContext);
    m_fluid = new HZFluidPage(*m_pageContext);
    m_soil = new HZSoilPage(*m_pageContext);
    m_pipe = new HZPipePage(*m_pageContext);
    m_layout = new HZLayoutPage(*m_pageContext);
    m_extraPower = new HZExtraPowerPage(*m_pageContext);
    for (QWidget* page :
         std::initializer_list<QWidget*>{m_results, m_fluid, m_soil, m_pipe, m_layout, m_extraPower})
        HZTabs->addTab(scrolled(page), QString());
    buildInformationPage();
    // The controls the window's own routines reach.
    CACalculateCommand[0] = m_results->CACalculateCommand;
    CATimeGraphCommand = m_results->CATimeGraphCommand;
    CAHybridTotalSlider = m_results->CAHybridTotalSlider;
    CAPercentTotalHybridLabel = m_results->CAPercentTotalHybridLabel;
    FLFluidTypeCombo = m_fluid->FLFluidTypeCombo;
}

void frmHZDesign::buildInformationPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("INTitleFrame"));
    auto* g = new QGridLayout(page);
    const char* names[] = {"INProjectNameText",   "INDesignerNameText", "INDesignerPhoneText",
                           "INDesignerEmailText", "INClientNameText",   "INAddressLine1Text",
                           "INAddressLine2Text",  "INCityText",         "INStateText",
                           "INZipText",           "INPhoneText",        "INFaxText",
                           "INEmailText"};
    const int ids[] = {2902, 2903, 2912, 2914, 2906, 2907, 2908, 2909, 2910, 2911, 2912, 2913, 2914};
    int r = 0;
    for (size_t i = 0; i < std::size(names); ++i) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(names[i]));
        auto* l = new QLabel(page);
        l->setObjectName(
            QString::fromLatin1(names[i]).replace(QStringLiteral("Text"), QStringLiteral("Label")));
        l->setProperty("resourceId", ids[i]);
        g->addWidget(l, r, 0);
        g->addWidget(e, r, 1);
        ++r;
        m_infoTexts.push_back(e);
        connect(e, &QLineEdit::textEdited, this, [this] {
            ProjectInfo& p = m_d.project;
            QString* fields[] = {&p.projectName, &p.designerName, &p.designerPhone, &p.designerEmail,
                                 &p.clientName,  &p.addressLine1, &p.addressLine2,  &p.city,
                                 &p.State,       &p.zip,          &p.phone,         &p.fax,
                                 &p.email};
            for (size_t k = 0; k < m_infoTexts.size(); ++k)
                *fields[k] = m_infoTexts[k]->text();
        });
    }
    for (int k = 0; k < 2; ++k) {
        m_infoDates[size_t(k)] = newDateBox(page, k == 0 ? QStringLiteral("INDateDTPicker")
                                                         : QStringLiteral("INStartDateDTPicker"));
        auto* l = new QLabel(page);
        l->setObjectName(k == 0 ? QStringLiteral("INDateLabel") : QStringLiteral("INProjectStartDateLabel"));
        l->setProperty("resourceId", k == 0 ? 2904 : 2905);
        g->addWidget(l, r, 0);
        g->addWidget(m_infoDates[size_t(k)], r, 1);
        ++r;
        connect(m_infoDates[size_t(k)], &QDateEdit::dateChanged, this, [this, k](const QDate& date) {
            if (m_settingUnits) return;
            (k == 0 ? m_d.project.currentDate : m_d.project.projectStartDate) = date;
        });
    }
    INCommentsRichTextBox = new QTextEdit(page);
    INCommentsRichTextBox->setObjectName(QStringLiteral("INCommentsRichTextBox"));
    INCommentsRichTextBox->setAcceptRichText(false);
    auto* cl = new QLabel(page);
    cl->setObjectName(QStringLiteral("INCommentsLabel"));
    cl->setProperty("resourceId", 2915);
    g->addWidget(cl, r, 0);
    g->addWidget(INCommentsRichTextBox, r, 1);
    connect(INCommentsRichTextBox, &QTextEdit::textChanged, this, [this] {
        if (m_settingUnits) return;
        m_d.project.comments = INCommentsRichTextBox->toPlainText();
        m_d.results.markEdited();
    });
    HZTabs->addTab(scrolled(page), QString());
}

// ---- Captions, lists and units ----

void frmHZDesign::setCaptions() {
    const int tabs[] = {9025, 2003, 2004, 3002, 5010, 2007, 2010};
    const char* tabTexts[] = {"Results",       "Fluid",    "Soil",       "Piping",
                              "Configuration", "Extra kW", "Information"};
    for (int i = 0; i < 7; ++i)
        HZTabs->setTabText(i, rt(tabs[i], tabTexts[i]));
    MetricCheckBox->setText(ProgramText(15005, QStringLiteral("Metric On/Off")));
    rangeErrorLbl->setText(rt(6613, "Design Invalid: Inlet Temp out of range for selected pump"));
    m_results->setCaptions();
    m_fluid->setCaptions();
    m_soil->setCaptions();
    m_pipe->setCaptions();
    m_layout->setCaptions();
    m_extraPower->setCaptions();
    setTopFrameCaptions();
    // Information page.
    for (QLabel* l : findChildren<QLabel*>())
        if (const QVariant id = l->property("resourceId"); id.isValid())
            l->setText(ResourceTextOr(id.toInt(), l->objectName()));
}

void frmHZDesign::fillLists() {
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    m_fluid->fillLists();
    m_soil->fillLists();
    m_pipe->fillLists();
    m_settingUnits = saved;
}

void frmHZDesign::showInformation() {
    const ProjectInfo& p = m_d.project;
    const QString* fields[] = {&p.projectName, &p.designerName, &p.designerPhone, &p.designerEmail,
                               &p.clientName,  &p.addressLine1, &p.addressLine2,  &p.city,
                               &p.State,       &p.zip,          &p.phone,         &p.fax,
                               &p.email};
    for (size_t k = 0; k < m_infoTexts.size(); ++k)
        if (m_infoTexts[k]->text() != *fields[k]) m_infoTexts[k]->setText(*fields[k]);
    m_infoDates[0]->setDate(p.currentDate);
    m_infoDates[1]->setDate(p.projectStartDate);
    if (INCommentsRichTextBox->toPlainText() != p.comments) {
        // The design's own notes shown, not an edit.
        const QSignalBlocker quiet(INCommentsRichTextBox);
        INCommentsRichTextBox->setPlainText(p.comments);
    }
}

void frmHZDesign::SetAllUnits() {
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    setCaptions();
    m_fluid->showState();
    m_soil->showState();
    m_pipe->showState();
    m_layout->showState();
    showTopFrameState();
    showInformation();
    for (NumericBox* b : m_boxes)
        b->show();
    m_soil->showCorrectedTemperatures();
    applyResultsTexts();
    applyView();
    m_settingUnits = saved;
}

void frmHZDesign::MetricCheck_Click() {
    if (m_host && !m_inActivate) m_host->setUnitMenus(m_metric == 1);
    SetAllUnits();
}

int frmHZDesign::MetricCheck() const {
    return m_metric;
}

void frmHZDesign::setMetricCheck(int value) {
    if (MetricCheckBox->isChecked() != (value == 1))
        MetricCheckBox->setChecked(value == 1); // runs MetricCheck_Click
    else
        m_metric = value == 1 ? 1 : 0;
}

// ---- Lifecycle ----

void frmHZDesign::InitializeDesign() {
    const bool slab = m_d.energySlabModeOn;
    hz::InitializeDesign(m_d, documentsPath());
    m_d.energySlabModeOn = slab;
    m_graphType = 1;
    m_numberOfTimeSteps = 0;
    m_EWTIn.clear();
}

void frmHZDesign::loadINIFile() {
    const QString docs = documentsPath();
    const QString path = joinPath(docs, kHorizontalSettingsFileName);
    const SettingsFileResult r = readHorizontalSettingsFile(path, m_d, m_host->includeDesignerDetails(),
                                                            joinPath(docs, kDesignerDetailsFileName));
    if (r.report()) showError(r.message);
}

void frmHZDesign::Form_Load() {
    m_settingUnits = true;
    if (m_host->openCall()) {
        m_openedOk = loadCVNFile(m_host->designModuleFilename());
        if (m_openedOk && !m_d.linkType.isEmpty() && m_d.workingFileCheck && LoadsHome()) {
            // The zone file the design names is the one its results were
            // found with: the pull changes neither the results nor their state.
            const ResultsState saved = m_d.results.state();
            TransferLoadsVariablesIn();
            m_d.results.restore(m_d.results.value(), saved);
        }
    } else {
        const QString docs = documentsPath();
        if (QFileInfo::exists(joinPath(docs, kHorizontalSettingsFileName))) {
            loadINIFile();
        } else if (m_host->includeDesignerDetails()) {
            readDesignerDetails(joinPath(docs, kDesignerDetailsFileName), m_d.project);
        }
    }
    if (m_d.energySlabModeOn) {
        if (!(m_host->openCall() && m_openedOk && m_slabLineInFile)) applyEnergySlabLayout(m_d);
        CheckEnergySlabDepths(m_d);
        calculateEnergySlabThermalResistance(m_d);
        CalculatePipeLinesFromWidthAndSpacing();
    }
    calculateDepthGroundTemperatures(m_d);
    fillLists();
    m_metric = m_host->metricMenuChecked() ? 1 : 0;
    MetricCheckBox->blockSignals(true);
    MetricCheckBox->setChecked(m_metric == 1);
    MetricCheckBox->blockSignals(false);
    SetAllUnits();
    m_settingUnits = false;
    if (m_host->openCall() && m_openedOk)
        setCalculateColour(!m_d.results.isCurrent());
    else
        MarkCalculationStale();
    // Laid out compact, then switched to the full layout.
    CATopFrame[0]->hide();
    HZTabs_DblClick();
}

void frmHZDesign::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !parentWidget() && isActiveWindow() && isVisible())
        Form_Activate();
    QWidget::changeEvent(event);
}

void frmHZDesign::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && !m_subWindowConnected) {
        m_subWindowConnected = true;
        connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { Form_Activate(); });
        // The window opens at its usual size, within the frame that shows it.
        QSize outer = m_layoutSize + (sub->size() - size()).expandedTo(QSize(0, 0));
        if (QMdiArea* area = sub->mdiArea()) outer = outer.boundedTo(area->viewport()->size());
        sub->resize(outer);
    }
}

QString frmHZDesign::loadsTitle(WindowKind loads) const {
    return loads == WindowKind::ZoneManager ? rt(1031, "Zone Manager") : rt(1030, "Average Block Loads");
}

LoadsModule* frmHZDesign::openLoadsWindow() const {
    if (linkKind() == WindowKind::ZoneManager) return m_host->zoneManager();
    if (linkKind() == WindowKind::AverageBlock) return m_host->avgBlock();
    return nullptr;
}

void frmHZDesign::Form_Activate() {
    if (m_inActivate || m_closing) return;
    m_inActivate = true;
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        mainWindowHost().setCommandEnabled(c, true);
    m_host->setUnitMenus(m_metric == 1);
    if (LoadsModule* lw = openLoadsWindow()) {
        const QString expected = loadsTitle(linkKind()) + QStringLiteral(" - ") + captionTail(Caption());
        setLoadsHome(lw);
        // The loads window shows this window's loads when it holds its link
        // id (a caption may be another window's of the same file name): the
        // loads of the window it showed before never come in here.
        if (lw->designLinkID() == m_d.myID) {
            TransferLoadsVariablesIn();
        } else {
            setImgLinkLight(linkKind() == WindowKind::ZoneManager ? 0 : 8, true);
            lw->setImgLinkLight(0, true);
            if (m_d.zoneNumber != 0) TransferLoadsVariablesOut();
            lw->setDesignLinkID(m_d.myID);
        }
        lw->setCaption(expected);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(CAPercentTotalHybridLabel[0]),
          static_cast<QWidget*>(CAPercentTotalHybridLabel[1]), static_cast<QWidget*>(CAHybridTotalSlider[0]),
          static_cast<QWidget*>(CAHybridTotalSlider[1])})
        if (m_d.includesHourlyData) w->setEnabled(false);
    SetAllUnits();
    m_inActivate = false;
}

CloseFlow frmHZDesign::closeFlow() {
    const auto ask = [this](const QString& text, const QString& title) {
        return MsgBox(this, text, vbYesNoCancel | vbQuestion, title);
    };
    const auto unsaved = [this] { return m_d.results.hasUnsavedChanges(); };
    return CloseFlow({*this, unsaved, ask, [this] { leaveOnClose(); }}, *m_host, m_closeAnswer);
}

void frmHZDesign::leaveOnClose() {
    m_closing = true;
    hide();
}

int frmHZDesign::askBeforeClosing() {
    return closeFlow().askBeforeClosing();
}

bool frmHZDesign::Form_Unload() {
    return closeFlow().close();
}

void frmHZDesign::closeEvent(QCloseEvent* event) {
    if (m_closing || !m_openedOk || Form_Unload())
        event->accept();
    else
        event->ignore();
}

// ---- Files ----

void frmHZDesign::showError(const QString& text) {
    MsgBox(this, text, vbExclamation | vbOKOnly);
}

bool frmHZDesign::loadCVNFile(const QString& path) {
    const QFileInfo fi(path);
    m_d.directoryName = QDir::cleanPath(fi.absolutePath());
    m_d.FileName = fi.fileName();
    const QString docs = documentsPath();
    HorizontalDesign read = m_d;
    m_slabLineInFile = false;
    const DesignFileResult r = readHorizontalDesignFile(path, read, docs, &m_slabLineInFile);
    if (!r.ok) {
        showError(r.message);
        return false;
    }
    m_d = std::move(read);
    // An older energy slab file (without the line of its mode) takes the
    // slab's arrangement; this program's files hold their own.
    if (m_d.energySlabModeOn && !m_slabLineInFile) {
        m_d.configuration = 0;
        m_d.pipeNumber = 1;
    }
    setCaption(designCaptionForFile(windowTitleText(), path));
    if (!m_d.workingZoneFile.isEmpty()) {
        if (findWorkingZoneFile(m_d, docs).isEmpty()) {
            MsgBox(this, rt(2876, "Loads file not found."), vbInformation | vbOKOnly);
            m_d.workingZoneFile.clear();
            m_d.workingZoneDirectory.clear();
            m_d.workingFileCheck = false;
            m_d.linkType.clear();
            setImgLinkLight(0, false);
            setImgLinkLight(8, false);
        } else if (m_d.linkType.isEmpty() && m_d.zoneNumber > 0) {
            // Loads the design kept without a loads window come back into
            // the design itself: no loads window is linked.
            takeKeptZones(findWorkingZoneFile(m_d, docs));
        } else {
            restoreLink();
        }
    }
    return true;
}

void frmHZDesign::takeKeptZones(const QString& zonePath) {
    const KeptZonesRead r = readKeptZones(zonePath, rt(2815, "Zone"), m_d.activeSeries);
    if (!r.ok) {
        showError(r.message);
        m_d.ZoneList.assign(1, nullptr);
        m_d.zoneNumber = 0;
        return;
    }
    const int n = int(r.content.zones.size());
    m_d.ZoneList.assign(size_t(n) + 1, nullptr);
    for (int i = 0; i < n; ++i)
        m_d.ZoneList[size_t(i)] = r.content.zones[size_t(i)];
    m_d.zoneNumber = n;
    m_d.zoneCount = n;
    m_d.includesHourlyData = r.includesHourlyData;
    m_d.hourlyDataFileName = r.hourlyDataFileName;
    // The file keeps the loads as entered; split loads are split again as
    // they were when saved.
    LoadsSplitTotals t;
    try {
        if (m_d.hybridOn && applyLoadsSplit(m_d.loadsSplit, r.content.zones, m_d.includesHourlyData, t))
            for (size_t s = 0; s < 3; ++s)
                for (size_t m = 0; m < 2; ++m) {
                    m_d.totalSum[s][m] = t.totalSum[s][m];
                    m_d.peakMaxRef[s][m] = t.peakMaxRef[s][m];
                    m_d.peakSum[s][m] = t.peakMaxRef[s][m];
                    m_d.hoursRef[s][m] = t.hoursRef[s][m];
                }
    } catch (const VbError& e) {
        showError(e.messageText());
    }
    if (guardSavedLoads(m_d, horizontalLoadsRules(m_d), m_d.results))
        MsgBox(this, loadsChangedSinceSaveText(m_d.workingZoneFile), vbInformation | vbOKOnly);
}

void frmHZDesign::restoreLink() {
    if (m_host->residentialView() && !m_d.linkType.isEmpty())
        m_d.linkType = windowFormName(WindowKind::ZoneManager);
    LoadsModule* lw = nullptr;
    int light = 0;
    if (linkKind() == WindowKind::AverageBlock) {
        lw = m_host->openAvgBlock();
        light = 8;
    } else {
        m_d.linkType = windowFormName(WindowKind::ZoneManager);
        lw = m_host->openZoneManager();
    }
    if (!lw || !takeLoadsWindowBack(m_d, *lw)) return;
    setLoadsHome(lw);
    lw->setCaption(loadsTitle(linkKind()) + QStringLiteral(" - ") + captionTail(Caption()));
    setImgLinkLight(light, true);
    setImgLinkLight(6, false);
    lw->setImgLinkLight(0, true);
    lw->setImgLinkLight(6, false);
    const ResultsState saved = m_d.results.state();
    openDesignZoneFile(m_d, *lw, horizontalLoadsRules(m_d));
    const ModeValues& lengths = m_d.results.value().requiredLength;
    if (lengths[0] > lengths[1])
        HighlightControllingSide(1);
    else if (lengths[1] > lengths[0])
        HighlightControllingSide(0);
    if (linkKind() != WindowKind::ZoneManager) {
        lw->createOrigGains();
        lw->createOrigLoads();
    }
    // The first pull takes the loads the zone file holds now: the results
    // keep their state only when these are the loads the design was saved with.
    TransferLoadsVariablesIn();
    m_d.results.restore(m_d.results.value(), saved);
    if (guardSavedLoads(m_d, horizontalLoadsRules(m_d), m_d.results))
        MsgBox(this, loadsChangedSinceSaveText(m_d.workingZoneFile), vbInformation | vbOKOnly);
}

// Loads that no open loads window holds are kept in a zone file the design
// names; a file that a loads window named but never wrote is no file to name.
bool frmHZDesign::keepOwnZones(const QString& designPath) {
    if (m_d.zoneNumber <= 0) return true;
    QString named;
    if (!m_d.workingZoneFile.isEmpty()) {
        HorizontalDesign probe;
        probe.workingZoneFile = m_d.workingZoneFile;
        probe.workingZoneDirectory = m_d.workingZoneDirectory;
        probe.directoryName = QFileInfo(designPath).absolutePath();
        named = findWorkingZoneFile(probe, documentsPath());
    }
    if (LoadsHome() && !m_d.linkType.isEmpty() && !named.isEmpty()) return true;
    std::vector<std::shared_ptr<Zone>> zones;
    for (int i = 0; i < m_d.zoneNumber && i < int(m_d.ZoneList.size()); ++i)
        if (m_d.ZoneList[size_t(i)] && m_d.ZoneList[size_t(i)]->pump())
            zones.push_back(m_d.ZoneList[size_t(i)]);
    if (zones.empty()) return true;
    ZoneFileConditions c;
    c.flowRate = m_d.flowRate;
    c.activeSeries = m_d.activeSeries;
    for (int m = 0; m < 2; ++m) {
        c.inletTemp[m] = m_d.inletTemp[size_t(m)];
        c.inletLoadAirTemp[m] = m_d.inletLoadAirTemp[size_t(m)];
        c.inletLoadWaterTemp[m] = m_d.inletLoadWaterTemp[size_t(m)];
    }
    const QString hourlyLine = m_d.includesHourlyData && !m_d.hourlyDataFileName.isEmpty()
                                   ? hourlyFileEntry(m_d.hourlyDataFileName)
                                   : noHourlyFileText();
    const QStringList lines = zoneFileLines(zones, c, m_d.hybridOn, hourlyLine);
    QString error;
    const KeptZoneFile kept = keepZonesInFile(designPath, named, lines, &error);
    if (kept.path.isEmpty()) {
        showError(VbError(ErrPathFileAccess).messageText() + QLatin1Char('\n') +
                  QDir::toNativeSeparators(designZoneFilePath(designPath)) + QLatin1Char('\n') + error);
        return false;
    }
    m_d.workingZoneFile = QFileInfo(kept.path).fileName();
    m_d.workingZoneDirectory = QDir::cleanPath(QFileInfo(kept.path).absolutePath());
    m_d.workingFileCheck = true;
    return true;
}

bool frmHZDesign::saveCVNFile(const QString& path) {
    if (!keepOwnZones(path)) return false;
    m_d.fluidName = FLFluidTypeCombo->currentText();
    // The digest of the loads it holds, against which it is reopened.
    const QByteArray digest = std::exchange(m_d.loadsDigest, loadsDigest(m_d, horizontalLoadsRules(m_d)));
    const DesignFileResult r = writeHorizontalDesignFile(path, m_d);
    if (!r.ok) {
        m_d.loadsDigest = digest;
        showError(
            GetResourceText(16105).arg(QDir::toNativeSeparators(path) + QStringLiteral("\n") + r.message));
        return false;
    }
    m_d.results.markSaved();
    return true;
}

bool frmHZDesign::saveINIFile() {
    const QString path = joinPath(documentsPath(), kHorizontalSettingsFileName);
    m_d.fluidName = FLFluidTypeCombo->currentText();
    const SettingsFileResult r = writeHorizontalSettingsFile(path, m_d);
    if (!r.ok) {
        showError(
            GetResourceText(16106).arg(QDir::toNativeSeparators(path) + QStringLiteral("\n") + r.message));
        return false;
    }
    return true;
}

void frmHZDesign::Print_Click() {
    // Option 0 the concise report (the residential one in the Residential
    // view), 1 the detailed one; the other options print nothing here.
    const int option = m_host->PrintOption();
    if (option == 0)
        m_host->showProjectReport(
            m_host->residentialView() ? HorizontalReport::Residential : HorizontalReport::Short, *this);
    else if (option == 1)
        m_host->showProjectReport(HorizontalReport::Detailed, *this);
}

int frmHZDesign::checkZoneFile() {
    LoadsModule* lw = LoadsHome();
    if (!lw || !lw->LOSaveCommandEnabled()) return vbNo;
    if (lw->workingFileCheck() && m_d.hybridOn) return vbNo;
    const int answer =
        MsgBox(this, rt(1206, "Would you like to save the modified zone file first?"), vbYesNoCancel);
    if (answer == vbCancel) {
        MsgBox(this, rt(1207, "Project file not saved."), vbExclamation | vbOKOnly);
        m_host->setSaveCancelled(true);
        return vbCancel;
    }
    if (answer == vbYes) {
        lw->LOSaveCommand_Click();
        if (lw->LOSaveCommandEnabled()) {
            MsgBox(this, rt(1207, "Project file not saved."), vbExclamation | vbOKOnly);
            m_host->setSaveCancelled(true);
        } else {
            m_d.workingZoneDirectory = lw->workingZoneDirectory();
            m_d.workingFileCheck = lw->workingFileCheck();
            m_d.workingZoneFile = lw->workingZoneFile();
        }
        return vbYes;
    }
    return vbNo;
}

// ---- Loads link ----

LoadsModule* frmHZDesign::LoadsHome() const {
    if (m_loadsIsObject && !m_loadsGuard) return nullptr;
    return m_loads;
}

void frmHZDesign::setLoadsHome(LoadsModule* loads) {
    m_loads = loads;
    auto* object = dynamic_cast<QObject*>(loads);
    m_loadsIsObject = object != nullptr;
    m_loadsGuard = object;
}

bool frmHZDesign::imgLinkLight(int index) const {
    if (index < 0 || index > 8) return false;
    return !imgLinkLightLabel[size_t(index)]->isHidden();
}

void frmHZDesign::setImgLinkLight(int index, bool visible) {
    if (index < 0 || index > 8) return;
    imgLinkLightLabel[size_t(index)]->setVisible(visible);
}

void frmHZDesign::TransferLoadsVariablesIn() {
    LoadsModule* lw = LoadsHome();
    if (!lw) return;
    pullLoads(m_d, *lw, horizontalLoadsRules(m_d), *m_transferHost);
    m_settingUnits = false;
}

void frmHZDesign::TransferLoadsVariablesOut() {
    LoadsModule* lw = LoadsHome();
    if (!lw) return;
    pushLoads(m_d, *lw, horizontalLoadsRules(m_d), *m_transferHost);
}

std::shared_ptr<Zone> frmHZDesign::ZoneList(int index) const {
    if (index < 0 || index >= int(m_d.ZoneList.size())) return nullptr;
    return m_d.ZoneList[size_t(index)];
}

void frmHZDesign::setProjectInformation(const ProjectInfo& info) {
    m_d.project = info;
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    showInformation();
    m_settingUnits = saved;
}

// ---- Calculation ----

CalculateHooks frmHZDesign::hooks() {
    CalculateHooks h;
    h.residentialView = m_host->residentialView();
    h.metric = m_metric == 1;
    h.linkedLoadsOpen = [this] {
        LoadsModule* lw = openLoadsWindow();
        return lw && lw == LoadsHome();
    };
    h.transferLoadsVariablesIn = [this] { TransferLoadsVariablesIn(); };
    h.pushInletTemperatures = [this](double cooling, double heating) {
        if (LoadsModule* lw = LoadsHome()) {
            lw->setInletTemp(0, cooling);
            lw->setInletTemp(1, heating);
            lw->LOUpdatePumpsCommand_Click();
            TransferLoadsVariablesIn();
        }
    };
    h.animateLinkLights = [this](int lights, int) {
        setImgLinkLight(lights == 0 ? 2 : 4, true);
        QCoreApplication::processEvents();
        setImgLinkLight(lights == 0 ? 2 : 4, false);
    };
    h.showLinkedPumpRangeError = [this] { ShowLinkedPumpRangeError(); };
    return h;
}

void frmHZDesign::showMessages(const std::vector<CalcMessage>& messages) {
    const TextSource texts = resourceTexts();
    for (const CalcMessage& m : messages)
        MsgBox(this, m.text(texts), vbInformation | vbOKOnly);
}

void frmHZDesign::CACalculateCommand_Click() {
    for (QPushButton* b :
         {CACalculateCommand[0], CACalculateCommand[1], CATimeGraphCommand, CATimeGraphCommand1})
        b->setEnabled(false);
    rangeErrorLbl->hide();
    // The buttons come back whatever the run ends with, an error included.
    struct Enable {
        frmHZDesign* w;
        ~Enable() {
            for (QPushButton* b : {w->CACalculateCommand[0], w->CACalculateCommand[1], w->CATimeGraphCommand,
                                   w->CATimeGraphCommand1})
                b->setEnabled(true);
        }
    };
    CalculateOutcome out;
    {
        const Enable enable{this};
        out = Calculate(m_d, hooks());
    }
    showMessages(out.messages);
    if (out.ok() && !m_d.fixedLengthModeOn)
        HighlightControllingSide(m_d.results.value().heatCoolIndex == 0 ? 1 : 0);
    setCalculateColour(!m_d.results.isCurrent());
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    SetAllUnits();
    m_settingUnits = saved;
    if (out.ok()) CheckHeatPumpInletRange();
}

void frmHZDesign::MarkCalculationStale() {
    if (m_settingUnits && !m_d.transferringLoads) {
        // A fill of the controls changes no input.
    }
    hz::MarkCalculationStale(m_d);
    setCalculateColour(!m_d.results.isCurrent());
}

void frmHZDesign::setCalculateColour(bool stale) {
    for (QPushButton* b : CACalculateCommand)
        b->setStyleSheet(stale ? QStringLiteral("background: rgb(249,191,169);") : QString());
}

void frmHZDesign::ShowResults() {
    applyResultsTexts();
}

void frmHZDesign::applyResultsTexts() {
    m_results->showResults();
    showSummary();
}

void frmHZDesign::showTowerValues() {
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    applyResultsTexts();
    m_settingUnits = saved;
}

void frmHZDesign::HighlightControllingSide(int otherMode) {
    m_results->HighlightControllingSide(otherMode);
    const int k = 1 - otherMode;
    const QString grey = otherSideStyle();
    const QString head = controllingHeadStyle(k);
    // The summary frame: lengths at items 4 and 5, temperatures at 6 and 7.
    for (const char* row :
         {"CATotalLengthLabel", "CATrenchLengthLabel", "CAUnitInletLabel", "CAUnitOutletLabel"}) {
        const int first = QLatin1String(row).startsWith(QLatin1String("CAUnit")) ? 6 : 4;
        if (auto* l = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(first + otherMode)))
            l->setStyleSheet(grey);
        if (auto* l = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(first + k)))
            l->setStyleSheet(QString());
    }
    for (int top : {2, 4}) {
        if (auto* l = control<QLabel>(QStringLiteral("CATopLabel_%1").arg(top + otherMode)))
            l->setStyleSheet(grey);
        if (auto* l = control<QLabel>(QStringLiteral("CATopLabel_%1").arg(top + k))) l->setStyleSheet(head);
    }
    colourInletRows();
}

void frmHZDesign::CAHybridSlider_Change(int mode, int value) {
    m_results->CAHybridSlider_Change(mode, value);
}

void frmHZDesign::CAPeakOnlyCheck_Click(int mode, bool ticked) {
    m_results->CAPeakOnlyCheck_Click(mode, ticked);
}

void frmHZDesign::cmdResetLoads_Click() {
    m_results->cmdResetLoads_Click();
}

void frmHZDesign::cmdUpdateLoads_Click() {
    m_results->cmdUpdateLoads_Click();
}

void frmHZDesign::cmdSummaryLoads_Click() {
    m_results->cmdSummaryLoads_Click();
}

// ---- Time graph ----

void frmHZDesign::CAPSBCommand_Click() {
    host().exportToPipingBuilder(*this);
}

void frmHZDesign::CATimeGraphCommand_Click() {
    // The yearly calculations run on a copy: the design's inputs and results stay.
    const std::optional<TimeGraphSeries> series = CalculateTimeGraph(m_d, m_metric == 1);
    if (!series) {
        MsgBox(this, rt(12850, "No Data Available"), vbInformation | vbOKOnly);
        return;
    }
    m_graphType = series->graphType;
    m_numberOfTimeSteps = series->numberOfTimeSteps;
    m_EWTIn = series->EWTIn;
    if (ChartOpener* opener = chartOpener())
        opener->openResultsGraph(ResultsGraphKind::Monthly, Caption(), QString());
}

double frmHZDesign::EWTIn(int step) const {
    return step >= 0 && step < int(m_EWTIn.size()) ? m_EWTIn[size_t(step)] : 0.0;
}

// ---- Page handlers ----

void frmHZDesign::PAConfigurationOption_Click(int index) {
    m_layout->PAConfigurationOption_Click(index);
}

void frmHZDesign::PAFixedLengthModeCheck_Click(bool ticked) {
    m_layout->PAFixedLengthModeCheck_Click(ticked);
}

void frmHZDesign::inTrenchBoxLeft(int k) {
    m_layout->inTrenchBoxLeft(k);
}

void frmHZDesign::CalculatePipeLinesFromWidthAndSpacing() {
    m_layout->CalculatePipeLinesFromWidthAndSpacing();
}

void frmHZDesign::CODetailsButton_Click() {
    m_layout->CODetailsButton_Click();
}

void frmHZDesign::COSlabDetailsButton_Click() {
    m_layout->COSlabDetailsButton_Click();
}

void frmHZDesign::FLFluidTypeCombo_Click(int index) {
    m_fluid->FLFluidTypeCombo_Click(index);
}

void frmHZDesign::FLFreezePointCombo_Click(int index) {
    m_fluid->FLFreezePointCombo_Click(index);
}

void frmHZDesign::PIDesignTemperatureCombo_Click(int index) {
    m_fluid->PIDesignTemperatureCombo_Click(index);
}

void frmHZDesign::FLAutoEntryCheck_Click(bool ticked) {
    m_fluid->FLAutoEntryCheck_Click(ticked);
}

void frmHZDesign::FLTablesButton_Click() {
    m_fluid->FLTablesButton_Click();
}

void frmHZDesign::SOSoilTypeCombo_Click(int index) {
    m_soil->SOSoilTypeCombo_Click(index);
}

void frmHZDesign::PIPipeCombo_Click() {
    m_pipe->PIPipeCombo_Click();
}

void frmHZDesign::PIPipeTablesCommand_Click() {
    m_pipe->PIPipeTablesCommand_Click();
}

// ---- Layout values other windows read ----

int frmHZDesign::GetLongestIndex() const {
    return hz::GetLongestIndex(m_d);
}
double frmHZDesign::GetTotalInstallationLength() const {
    return hz::GetTotalInstallationLength(m_d);
}
double frmHZDesign::GetSystemFlowRate() const {
    return hz::GetSystemFlowRate(m_d);
}
double frmHZDesign::GetMaxLoads() const {
    return hz::GetMaxLoads(m_d);
}
double frmHZDesign::GetTrenchSeparation() const {
    return hz::GetTrenchSeparation(m_d);
}

PipingLayoutSource frmHZDesign::pipingLayout() const {
    PipingLayoutSource s;
    s.available = true;
    s.designTemp = m_d.designTemp;
    s.freezingTemp = m_d.freezingTemp;
    s.fluidType = m_d.fluidType;
    s.specificHeat = m_d.specificHeat;
    s.fluidDensity = m_d.fluidDensity;
    s.viscosity = m_d.viscosity;
    s.byWeightOn = m_d.byWeightOn;
    s.autoFluidEntryOn = m_d.autoFluidEntryOn;
    s.percentAntifreeze = m_d.percentAntifreeze;
    s.trenchNumber = m_d.trenchNumber;
    s.pipeNumber = m_d.pipeNumber;
    s.pipeSize[0] = m_d.pipeSize;
    s.pipeType[0] = m_d.pipeType;
    s.trenchSeparation = GetTrenchSeparation();
    return s;
}

// ---- The host without a main window ----

void StandaloneHZDesignHost::fileSave(DesignModule& window) {
    cancelled = false;
    if (!window.linkType().isEmpty()) {
        const int answer = window.checkZoneFile();
        if (!(answer == vbNo || (answer == vbYes && !cancelled))) return;
    } else {
        window.setWorkingZoneFile(QString());
    }
    QString path;
    if (!window.currentFileCheck()) {
        const QString initial = window.FileName().isEmpty()
                                    ? window.directoryName()
                                    : QDir(window.directoryName()).filePath(window.FileName());
        path =
            GetSaveFileName(dialogParent, QString(), QStringLiteral("Design Files (*.cvn)|*.cvn"), initial);
        if (path.isEmpty()) {
            cancelled = true;
            return;
        }
        const QFileInfo fi(path);
        if (!window.saveCVNFile(path)) {
            cancelled = true;
            return;
        }
        QString name = fi.fileName();
        if (name.contains(u'.')) name = name.left(name.indexOf(u'.'));
        const QString title =
            window.Caption().section(QStringLiteral(" - "), 0, 0).section(QStringLiteral(" #"), 0, 0);
        window.setCaption(title + QStringLiteral(" - ") + name);
        window.setCurrentFileCheck(true);
        window.setFileName(fi.fileName());
        window.setDirectoryName(QDir::cleanPath(fi.absolutePath()));
    } else {
        path = QDir(window.directoryName()).filePath(window.FileName());
        if (!window.saveCVNFile(path)) {
            cancelled = true;
            return;
        }
    }
    window.saveINIFile();
}

} // namespace cvn::hz
