// The horizontal design window: its layout, its pages and the wiring of the design frame's hooks.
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
#include "designframe/core/DesignFileHead.h"
#include "designframe/core/LinkedLoads.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/PipeDiameterList.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/FluidSoilProperties.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/core/HorizontalResults.h"
#include "horizontal/core/HorizontalTimeGraph.h"
#include "horizontal/core/TrenchLengths.h"
#include "horizontal/ui/HZFullLayout.h"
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

namespace {

void setTextColour(QWidget* w, bool red) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, red ? QColor(255, 0, 0) : QColor(Qt::black));
    w->setPalette(p);
}

} // namespace

// ---- The loads transfers' window side ----

class frmHZDesign::TransferHost : public LinkedLoadsHost {
public:
    explicit TransferHost(frmHZDesign& w) : m_w(w) {}
    void setLinkLight(int index, bool visible) override { m_w.setImgLinkLight(index, visible); }
    void pause() override { m_w.transferPause(); }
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
        m_w.handInletTemperatures();
        const bool saved = m_w.m_settingUnits;
        m_w.m_settingUnits = true;
        m_w.SetAllUnits();
        m_w.m_settingUnits = saved;
    }
    void calculatedLoadsChanged() override { m_w.MarkCalculationStale(); }
    bool commercialView() const override { return !m_w.host().residentialView(); }
    void resetHybridLoads() override { m_w.resetHybridSplit(); }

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
    HZDesignHost& host() override { return m_w.host(); }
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
    LoadsModule* linkedLoadsWindow() override { return m_w.linkedLoads(); }
    void resetHybridSplit() override { m_w.resetHybridSplit(); }
    void ShowLinkedPumpRangeError() override { m_w.ShowLinkedPumpRangeError(); }
    void handInletTemperatures() override { m_w.handInletTemperatures(); }
    void TransferLoadsVariablesIn() override { m_w.TransferLoadsVariablesIn(); }
    bool splitKeptLoads(const LoadsSplitRecord& split) override { return m_w.splitKeptLoads(split); }
    void chooseLengthMode(int index) override { m_w.PALengthModeOption[size_t(index)]->setChecked(true); }
    void hideProgressLabel() override { m_w.CAProgressLabel->hide(); }

private:
    frmHZDesign& m_w;
};

// ---- Construction ----

frmHZDesign::frmHZDesign(std::unique_ptr<HZDesignHost> host, bool energySlab, QWidget* parent)
    : frmHZDesign(nullptr, host ? std::move(host) : std::make_unique<StandaloneHZDesignHost>(), energySlab,
                  parent) {}

frmHZDesign::frmHZDesign(HZDesignHost& host, bool energySlab, QWidget* parent)
    : frmHZDesign(&host, nullptr, energySlab, parent) {}

frmHZDesign::frmHZDesign(HZDesignHost* host, std::unique_ptr<HZDesignHost> ownHost, bool energySlab,
                         QWidget* parent)
    : DesignFrame(host, std::move(ownHost), parent), m_requestedSlab(energySlab) {
    setObjectName(QStringLiteral("frmHZDesign"));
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
    m_full = std::make_unique<HZFullLayout>(HZFullLayoutParts{
        .window = *this,
        .design = m_d,
        .settingUnits = m_settingUnits,
        .results = *m_results,
        .fluid = *m_fluid,
        .layout = *m_layout,
        .boxes = m_boxes,
        .topFrames = CATopFrame,
        .lengthModeOptions = PALengthModeOption,
        .trenchNumberUpDown = PAConfigurationUpDown2,
        .calculateCommands = CACalculateCommand,
        .timeGraphCommand = CATimeGraphCommand1,
        .progressLabel = *CAProgressLabel,
        .metric = [this] { return m_metric == 1; },
        .markCalculationStale = [this] { MarkCalculationStale(); },
        .setAllUnits = [this] { SetAllUnits(); },
        .calculate = [this] { CACalculateCommand_Click(); },
        .showTimeGraph = [this] { CATimeGraphCommand_Click(); },
        .handInletTemperatures = [this] { handInletTemperatures(); },
        .checkHeatPumpInletRange = [this] { CheckHeatPumpInletRange(); },
    });
    m_full->build();
    auto* body = new QGridLayout;
    body->addWidget(CATopFrame[1], 0, 0, 2, 1, Qt::AlignTop);
    body->addWidget(CATopFrame[0], 0, 1);
    body->addWidget(HZTabs, 1, 1);
    body->setRowStretch(1, 1);
    body->setColumnStretch(1, 1);
    outer->addLayout(body, 1);
    resize(1000, 760);
    watchInputs(MetricCheckBox);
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
    m_reportControls = reportControlsOf({*m_results, *m_fluid, *m_soil, *m_pipe, *m_layout, *m_extraPower});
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
        m_infoCaptions.emplace_back(l, ids[i]);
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
        m_infoCaptions.emplace_back(l, k == 0 ? 2904 : 2905);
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
    m_infoCaptions.emplace_back(cl, 2915);
    g->addWidget(cl, r, 0);
    g->addWidget(INCommentsRichTextBox, r, 1);
    connect(INCommentsRichTextBox, &QTextEdit::textChanged, this, [this] {
        if (m_settingUnits) return;
        m_d.project.comments = commentsAsHeld(INCommentsRichTextBox->toPlainText());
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
    m_full->setCaptions();
    // Information page.
    for (const auto& [label, id] : m_infoCaptions)
        label->setText(ResourceTextOr(id, label->objectName()));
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
    m_full->showState();
    showInformation();
    for (NumericBox* b : m_boxes)
        b->show();
    m_soil->showCorrectedTemperatures();
    applyResultsTexts();
    applyView();
    m_settingUnits = saved;
}

void frmHZDesign::showUnits() {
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
    m_PowerIn.clear();
}

void frmHZDesign::loadKind() {
    m_settingUnits = true;
    if (host().openCall()) {
        m_openedOk = loadCVNFile(host().designModuleFilename());
    } else {
        loadStartingSettings();
        // A new window shows its pipe's resistance as its diameters give it,
        // as the same pipe chosen again would: the 0.153 a design starts with
        // is only the figure before its pipe is known.
        UpdatePipeResistance(m_d);
    }
    if (m_d.energySlabModeOn) {
        if (!(host().openCall() && m_openedOk && m_slabLineInFile)) applyEnergySlabLayout(m_d);
        if (!host().openCall()) startNewEnergySlabLayout(m_d);
        CheckEnergySlabDepths(m_d);
        calculateEnergySlabThermalResistance(m_d);
        CalculatePipeLinesFromWidthAndSpacing();
    }
    calculateDepthGroundTemperatures(m_d);
    fillLists();
    m_metric = host().metricMenuChecked() ? 1 : 0;
    MetricCheckBox->blockSignals(true);
    MetricCheckBox->setChecked(m_metric == 1);
    MetricCheckBox->blockSignals(false);
    SetAllUnits();
    m_settingUnits = false;
    // Laid out compact, then switched to the full layout.
    CATopFrame[0]->hide();
    HZTabs_DblClick();
}

void frmHZDesign::shownInFrame(QMdiSubWindow* sub) {
    // The window opens at its usual size, within the frame that shows it.
    QSize outer = m_full->layoutSize() + (sub->size() - size()).expandedTo(QSize(0, 0));
    if (QMdiArea* area = sub->mdiArea()) outer = outer.boundedTo(area->viewport()->size());
    sub->resize(outer);
}

void frmHZDesign::activateKind() {
    for (QWidget* w :
         {static_cast<QWidget*>(CAPercentTotalHybridLabel[0]),
          static_cast<QWidget*>(CAPercentTotalHybridLabel[1]), static_cast<QWidget*>(CAHybridTotalSlider[0]),
          static_cast<QWidget*>(CAHybridTotalSlider[1])})
        if (m_d.includesHourlyData) w->setEnabled(false);
}

// ---- Files ----

DesignFileResult frmHZDesign::readDesignFile(const QString& path) {
    HorizontalDesign read = m_d;
    bool slabLine = false;
    const DesignFileResult r = readHorizontalDesignFile(path, read, documentsPath(), &slabLine);
    if (!r.ok) return r;
    m_d = std::move(read);
    m_slabLineInFile = slabLine;
    return r;
}

void frmHZDesign::afterRead() {
    // An older energy slab file (without the line of its mode) takes the
    // slab's arrangement; this program's files hold their own.
    if (m_d.energySlabModeOn && !m_slabLineInFile) {
        m_d.configuration = 0;
        m_d.pipeNumber = 1;
    }
    const ModeValues& lengths = m_d.results.value().requiredLength;
    if (lengths[0] > lengths[1])
        HighlightControllingSide(1);
    else if (lengths[1] > lengths[0])
        HighlightControllingSide(0);
}

std::optional<QString> frmHZDesign::openedFluidNotice(bool resultsShown) const {
    return openedFluidText(m_d, resultsShown, MetricCheck() == 1);
}

ZoneFileConditions frmHZDesign::zoneFileConditions() const {
    return zoneFileConditionsOf(m_d);
}

QList<QWidget*> frmHZDesign::calculateButtons() const {
    return {CACalculateCommand[0], CACalculateCommand[1]};
}

LinkedLoadsHost& frmHZDesign::transferHost() {
    return *m_transferHost;
}

void frmHZDesign::resultsStateShown() {
    if (m_soil) m_soil->showCorrectedTemperatures();
}

std::optional<QString> frmHZDesign::designLinesRefusal(const QStringList& lines) const {
    if (const std::optional<InputRefusal> refused = hz::designFileRefusal(lines)) return refused->what;
    return std::nullopt;
}

DesignFileResult frmHZDesign::writeDesignFile(const QString& path) {
    // The fluid's name is the design's (its list keeps it): a save changes no input.
    return writeHorizontalDesignFile(path, m_d);
}

QString frmHZDesign::settingsFileName() const {
    return kHorizontalSettingsFileName;
}

SettingsFileResult frmHZDesign::writeSettingsFile(const QString& path) {
    return writeHorizontalSettingsFile(path, m_d);
}

SettingsFileResult frmHZDesign::readSettingsFile(const QString& path, bool includeDesigner,
                                                 const QString& designerFile) {
    return readHorizontalSettingsFile(path, m_d, includeDesigner, designerFile);
}

// ---- Loads link ----

void frmHZDesign::TransferLoadsVariablesIn() {
    if (!LoadsHome()) return;
    DesignFrame::TransferLoadsVariablesIn();
    m_settingUnits = false;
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
    h.residentialView = host().residentialView();
    h.metric = m_metric == 1;
    h.linkedLoadsOpen = [this] {
        LoadsModule* lw = openLoadsWindow();
        return lw && lw == LoadsHome();
    };
    h.linkedLoadsModel = [this]() -> LoadsModel* {
        LoadsModule* lw = LoadsHome();
        return lw ? &lw->model() : nullptr;
    };
    h.transferLoadsVariablesIn = [this] { TransferLoadsVariablesIn(); };
    h.pushInletTemperatures = [this](double cooling, double heating) {
        if (LoadsModule* lw = LoadsHome()) {
            lw->setInletTemp(0, cooling);
            lw->setInletTemp(1, heating);
            lw->updatePumpsForDesignRun();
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
        if (m.unitNotice)
            tellUnitNotice(m.text(texts));
        else if (m.runNotice)
            tellRunNotice(m.text(texts));
        else
            MsgBox(this, m.text(texts), vbInformation | vbOKOnly);
}

void frmHZDesign::CACalculateCommand_Click() {
    // The frame's run: the zone file told first, and a run without results
    // leaves the loads window as it was (a fixed field's trial inlets).
    runCalculation([this] { return calculateOnce(); });
}

bool frmHZDesign::calculateOnce() {
    // The Calculate buttons are the frame's to disable while the run goes on.
    for (QPushButton* b : {CATimeGraphCommand, CATimeGraphCommand1})
        b->setEnabled(false);
    rangeErrorLbl->hide();
    // The buttons come back whatever the run ends with, an error included.
    struct Enable {
        frmHZDesign* w;
        ~Enable() {
            for (QPushButton* b : {w->CATimeGraphCommand, w->CATimeGraphCommand1})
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
    ClearCalculationStale();
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    SetAllUnits();
    m_settingUnits = saved;
    if (out.ok()) CheckHeatPumpInletRange();
    return out.ok();
}

void frmHZDesign::ShowResults() {
    applyResultsTexts();
}

void frmHZDesign::applyResultsTexts() {
    m_results->showResults();
    m_full->showSummary();
}

void frmHZDesign::showTowerValues() {
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    applyResultsTexts();
    m_settingUnits = saved;
}

void frmHZDesign::HighlightControllingSide(int otherMode) {
    m_results->HighlightControllingSide(otherMode);
    m_full->highlightControllingSide(otherMode);
    m_full->colourInletRows();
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

void frmHZDesign::showLoadsUnsplit() {
    if (m_results) m_results->showHybridOff();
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
    // The yearly calculations run on a copy: the design's inputs and results
    // stay. They take the lengths of a completed Calculate: none yet, no graph.
    const std::optional<TimeGraphSeries> series =
        m_d.results.hasResults() ? CalculateTimeGraph(m_d, m_metric == 1) : std::nullopt;
    if (!series) {
        MsgBox(this, timeGraphRefusalText(m_d), vbInformation | vbOKOnly);
        return;
    }
    m_graphType = series->graphType;
    m_numberOfTimeSteps = series->numberOfTimeSteps;
    m_EWTIn = series->EWTIn;
    m_PowerIn = series->PowerIn;
    if (ChartOpener* opener = chartOpener())
        opener->openResultsGraph(ResultsGraphKind::Monthly, Caption(), QString());
}

double frmHZDesign::EWTIn(int step) const {
    return step >= 0 && step < int(m_EWTIn.size()) ? m_EWTIn[size_t(step)] : 0.0;
}

double frmHZDesign::PowerIn(int step) const {
    return step >= 0 && step < int(m_PowerIn.size()) ? m_PowerIn[size_t(step)] : 0.0;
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

// ---- The full layout and the view ----

void frmHZDesign::handInletTemperatures() {
    m_pushingInletTemp = true;
    ShowLinkedPumpRangeError();
    m_pushingInletTemp = false;
}

void frmHZDesign::HZTabs_DblClick() {
    m_full->switchLayout();
}

bool frmHZDesign::fullLayout() const {
    return m_full->full();
}

void frmHZDesign::PALengthModeOption_Click(int index) {
    m_full->lengthModeChosen(index);
}

void frmHZDesign::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_full) m_full->arrangeSummary();
}

void frmHZDesign::colourInlets(bool cool, bool heat) {
    for (int i = 0; i < 4; ++i)
        setTextColour(m_fluid->FLInletTempText[size_t(i)], i % 2 == 0 ? cool : heat);
    m_d.coolingInletOutOfRange = cool;
    m_d.heatingInletOutOfRange = heat;
}

void frmHZDesign::colourResultInlets() {
    m_full->colourInletRows();
    rangeErrorLbl->setVisible(m_d.coolingInletOutOfRange || m_d.heatingInletOutOfRange);
}

void frmHZDesign::applyView() {
    const bool residential = host().residentialView();
    // Entered properties, pipe resistance and diameters, the prediction time,
    // the cooling tower and the additional power: commercial only.
    m_fluid->applyView(residential);
    m_soil->applyView(residential);
    m_pipe->applyView(residential);
    m_layout->applyView(residential);
    m_results->applyView(residential);
    m_extraPower->applyView(residential);
    m_full->applyView(residential);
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
    PipingLayoutSource s = pipingFluidOf(m_d);
    s.autoFluidEntryOn = m_d.autoFluidEntryOn;
    s.trenchNumber = m_d.trenchNumber;
    s.pipeNumber = m_d.pipeNumber;
    s.pipeSize[0] = m_d.pipeSize;
    s.pipeType[0] = m_d.pipeType;
    s.trenchSeparation = GetTrenchSeparation();
    return s;
}

} // namespace cvn::hz
