// The surface water design window: its layout, its pages and the wiring of the design frame's hooks.
#include "surfacewater/ui/frmSWDesign.h"

#include "common/ui/InputWidgets.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/LinkLights.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/CalculateChecks.h"
#include "designframe/core/DesignFileHead.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/KeptLoadsSource.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/core/UnitsShortfall.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/PipeDiameterList.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"
#include "surfacewater/core/SurfaceWaterEngine.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/ui/pages/SWExtraPowerPage.h"
#include "surfacewater/ui/pages/SWFluidPage.h"
#include "surfacewater/ui/pages/SWInformationPage.h"
#include "surfacewater/ui/pages/SWPipingPage.h"
#include "surfacewater/ui/pages/SWResultsPage.h"
#include "surfacewater/ui/pages/SWSoilPage.h"
#include "surfacewater/ui/pages/SWWaterPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace cvn {

using namespace swui;

// ---- Loads transfers --------------------------------------------------------------------------

class frmSWDesign::TransferHost : public LinkedLoadsHost {
public:
    explicit TransferHost(frmSWDesign& w) : w(w) {}
    void setLinkLight(int index, bool visible) override { w.setImgLinkLight(index, visible); }
    void pause() override { w.transferPause(); }
    void showPulledDesignConditions() override {
        // The inlet boxes' leaving handling (range colours; nothing is sent
        // back while transferringLoads is set), then the page in its units.
        w.m_d.pushInletTemperatures = true;
        w.ShowLinkedPumpRangeError();
        w.m_d.pushInletTemperatures = false;
        const bool was = w.m_d.settingUnits;
        w.m_d.settingUnits = true;
        w.SetFluidTabUnits();
        w.m_d.settingUnits = was;
    }
    void calculatedLoadsChanged() override { w.MarkCalculationStale(); }

private:
    frmSWDesign& w;
};

// ---- Pages ------------------------------------------------------------------------------------

class frmSWDesign::PageContext : public SWPageContext {
public:
    explicit PageContext(frmSWDesign& w) : w(w) {}
    SurfaceWaterDesign& design() override { return w.m_d; }
    bool metric() const override { return w.MetricCheck() == 1; }
    SWHost& host() override { return w.host(); }
    QWidget* messageParent() override { return &w; }
    void MarkCalculationStale() override { w.MarkCalculationStale(); }
    LoadsModule* openLoadsWindow() const override { return w.openLoadsWindow(); }
    void ShowLinkedPumpRangeError() override { w.ShowLinkedPumpRangeError(); }
    void FLAutoEntryCheck_Click() override { w.FLAutoEntryCheck_Click(); }

private:
    frmSWDesign& w;
};

// ---- Construction -----------------------------------------------------------------------------

frmSWDesign::frmSWDesign(SWHost* host, QWidget* parent)
    : DesignFrame(host, std::make_unique<StandaloneSWHost>(), parent) {
    m_transferHost = std::make_unique<TransferHost>(*this);
    m_pageContext = std::make_unique<PageContext>(*this);
    setObjectName(QStringLiteral("frmSWDesign"));
    initializeDesign(m_d, documentsPath());
    buildWindow();
    bindBoxes();
    watchInputs(MetricCheckBox);
}

frmSWDesign::~frmSWDesign() = default;

void frmSWDesign::buildWindow() {
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    auto* sideColumn = new QWidget(this);
    auto* mainColumn = new QWidget(this);
    SWPageContext& context = *m_pageContext;
    m_results = new SWResultsPage(context);
    m_fluid = new SWFluidPage(context);
    m_soil = new SWSoilPage(context);
    m_piping = new SWPipingPage(context);
    m_water = new SWWaterPage(context);
    m_extraPower = new SWExtraPowerPage(context);
    m_information = new SWInformationPage(context);
    buildTopFrames(this);
    auto* sv = new QVBoxLayout(sideColumn);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->addWidget(CATopFrame[1]);
    auto* mv = new QVBoxLayout(mainColumn);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->addWidget(CATopFrame[0]);
    SWTabs = new QTabWidget(mainColumn);
    SWTabs->setObjectName(QStringLiteral("SWTabs"));
    SWTabs->addTab(m_results, QString());
    SWTabs->addTab(m_fluid, QString());
    SWTabs->addTab(m_soil, QString());
    SWTabs->addTab(m_piping, QString());
    SWTabs->addTab(m_water, QString());
    SWTabs->addTab(m_extraPower, QString());
    {
        // The project information is taller than the default window: it scrolls.
        auto* info = new QScrollArea;
        info->setWidget(m_information);
        info->setWidgetResizable(true);
        info->setFrameShape(QFrame::NoFrame);
        SWTabs->addTab(info, QString());
    }
    SWTabs->tabBar()->installEventFilter(this);
    mv->addWidget(SWTabs);
    body->addWidget(sideColumn);
    body->addWidget(mainColumn, 1);

    picStatus = new QFrame(this);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    auto* status = new QHBoxLayout(picStatus);
    status->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < 9; ++i) {
        auto* light = new QLabel(QStringLiteral("\u25CF"), picStatus);
        light->setObjectName(QStringLiteral("imgLinkLight_%1").arg(i));
        setTextColour(light, i == 6 ? kRed : QColor(0, 160, 0));
        light->setVisible(i == 6);
        imgLinkLightLabel[size_t(i)] = light;
        status->addWidget(light);
    }
    rangeErrorLbl = new QLabel(picStatus);
    rangeErrorLbl->setObjectName(QStringLiteral("rangeErrorLbl"));
    setTextColour(rangeErrorLbl, kRed);
    rangeErrorLbl->hide();
    status->addWidget(rangeErrorLbl);
    status->addStretch();
    MetricCheckBox = new QCheckBox(picStatus);
    MetricCheckBox->setObjectName(QStringLiteral("MetricCheck"));
    MetricCheckBox->hide();
    connect(MetricCheckBox, &QCheckBox::toggled, this, [this] { MetricCheck_Click(); });
    outer->addWidget(picStatus);

    // The window's own members that use the pages' controls.
    CACalculateCommand[0] = m_results->CACalculateCommand;
    CABranchHeaderFlowRateLabel = m_results->CABranchHeaderFlowRateLabel;
    FLAutoEntryCheck = m_fluid->FLAutoEntryCheck;
    FLFreezePointCombo = m_fluid->FLFreezePointCombo;
    PIDesignTemperatureCombo = m_fluid->PIDesignTemperatureCombo;
    FLSpecificHeatText = m_fluid->FLSpecificHeatText;
    FLFluidDensityText = m_fluid->FLFluidDensityText;
    PIParallelLoopsText = m_piping->PIParallelLoopsText;
    m_reportControls = reportControlsOf({*m_results, *m_fluid, *m_soil, *m_piping, *m_water, *m_extraPower});

    for (QPushButton* b : CACalculateCommand)
        connect(b, &QPushButton::clicked, this, [this] { CACalculateCommand_Click(); });
    connect(CAPSBCommand, &QPushButton::clicked, this, [this] { CAPSBCommand_Click(); });
    resize(8880 / 15, 8250 / 15);
}

void frmSWDesign::buildTopFrames(QWidget* top) {
    // CATopFrame(0): the summary of lengths and unit temperatures.
    CATopFrame[0] = m_results->buildSummaryFrame(top);

    // CATopFrame(1): circuit style, parallel circuits, inlet temperatures, Calculate and the piping export.
    CATopFrame[1] = new QFrame(top);
    CATopFrame[1]->setObjectName(QStringLiteral("CATopFrame_1"));
    CATopFrame[1]->setFrameShape(QFrame::StyledPanel);
    auto* side = new QGridLayout(CATopFrame[1]);
    int row = 0;
    m_piping->addSidePanelRows(CATopFrame[1], side, row);
    m_fluid->addSidePanelRows(CATopFrame[1], side, row);
    CACalculateCommand[1] = newButton(CATopFrame[1], QStringLiteral("CACalculateCommand"), 1);
    side->addWidget(CACalculateCommand[1], row++, 0, 1, 2);
    CAPSBCommand = newButton(CATopFrame[1], QStringLiteral("CAPSBCommand"));
    side->addWidget(CAPSBCommand, row++, 0, 1, 2);
    side->setRowStretch(row, 1);
}

// ---- Boxes ------------------------------------------------------------------------------------

// Each page binds its boxes to the design's members.
void frmSWDesign::bindBoxes() {
    m_fluid->bindBoxes();
    m_soil->bindBoxes();
    m_piping->bindBoxes();
    m_water->bindBoxes();
    m_extraPower->bindBoxes();
    m_information->bindBoxes();
}

bool frmSWDesign::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && SWTabs && watched == SWTabs->tabBar()) {
        ToggleSummaryLayout();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Fluid choices ---------------------------------------------------------------------------

void frmSWDesign::FLAutoEntryCheck_Click() {
    m_d.autoFluidEntryOn = FLAutoEntryCheck->isChecked();
    if (m_d.autoFluidEntryOn) m_d.byWeightOn = true;
    FLFreezePointCombo->setVisible(m_d.autoFluidEntryOn);
    PIDesignTemperatureCombo->setVisible(m_d.autoFluidEntryOn);
    FLSpecificHeatText->setReadOnly(m_d.autoFluidEntryOn);
    FLFluidDensityText->setReadOnly(m_d.autoFluidEntryOn);
    lookUpFluidProperties();
    SetFluidTabUnits();
    MarkCalculationStale();
}

void frmSWDesign::lookUpFluidProperties() {
    m_fluid->lookUpFluidProperties();
}

// ---- Captions and units ------------------------------------------------------------------------

void frmSWDesign::setAllCaptions() {
    const char* tabs[7] = {"Results", "Fluid", "Soil", "Piping", "Surface Water", "Extra kW", "Information"};
    const int tabIds[7] = {9025, 2003, 2004, 3002, 3003, 2007, 2010};
    for (int i = 0; i < 7; ++i)
        SWTabs->setTabText(i, rt(tabIds[i], tabs[i]));
    for (QPushButton* b : CACalculateCommand)
        b->setText(rt(2002, "Calculate"));
    CAPSBCommand->setText(rt(13120, "Piping Builder"));
    CAPSBCommand->setToolTip(ProgramText(15051, QStringLiteral("Export data to Piping System Builder")));
    rangeErrorLbl->setText(rt(6613, "Design Invalid: Inlet Temp out of range for selected pump"));
    m_results->setCaptions();
    SetResultsCaptions();
    m_fluid->setCaptions();
    m_soil->setCaptions();
    m_piping->setCaptions();
    m_water->setCaptions();
    m_extraPower->setCaptions();
    m_information->setCaptions();
}

void frmSWDesign::SetResultsCaptions() {
    m_results->SetResultsCaptions();
}

void frmSWDesign::SetFluidTabUnits() {
    m_fluid->SetFluidTabUnits();
}

void frmSWDesign::SetSoilTabUnits() {
    m_soil->SetSoilTabUnits();
}

void frmSWDesign::CalculateCorrectedGroundTemperature() {
    m_soil->CalculateCorrectedGroundTemperature();
}

void frmSWDesign::SetPipeTabUnits() {
    m_piping->SetPipeTabUnits();
}

void frmSWDesign::SetWaterTabUnits() {
    m_water->SetWaterTabUnits();
}

void frmSWDesign::SetExtraPowerTabUnits() {
    m_extraPower->SetExtraPowerTabUnits();
}

void frmSWDesign::setProjectInformation(const ProjectInfo& info) {
    m_d.project = info;
    m_information->showInformation();
}

void frmSWDesign::showAllValues() {
    SetFluidTabUnits();
    SetSoilTabUnits();
    SetPipeTabUnits();
    m_piping->showPipeChoices();
    SetWaterTabUnits();
    SetExtraPowerTabUnits();
    m_information->showInformation();
    ShowResults();
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void frmSWDesign::loadKind() {
    m_d.settingUnits = true;
    setAllCaptions();
    bool opened = false;
    if (host().openCall()) {
        if (!loadCVNFile(host().designModuleFilename())) {
            m_openedOk = false;
            m_d.settingUnits = false;
            return;
        }
        opened = true;
    } else {
        InitializeDesign();
    }
    // The soil type sets the diffusivity the list gives for it.
    if (m_d.soilType >= 0 && m_d.soilType <= 2) m_d.soilDiffusivity = soilTypeDiffusivity(m_d.soilType);
    if (!opened) cvn::calculateCorrectedGroundTemperature(m_d);
    showAllValues();
    m_d.settingUnits = false;
    ShowResults();
    ClearCalculationStale();
    // The window opens in the full layout: the toggle from the hidden summary.
    CATopFrame[0]->hide();
    ToggleSummaryLayout();
}

bool frmSWDesign::summaryShown() const {
    return !CATopFrame[0]->isHidden();
}

void frmSWDesign::ToggleSummaryLayout() {
    const bool hide = summaryShown();
    CATopFrame[0]->setVisible(!hide);
    CATopFrame[1]->setVisible(!hide);
    CACalculateCommand[0]->setVisible(hide);
    CACalculateCommand[1]->setVisible(!hide);
}

void frmSWDesign::InitializeDesign() {
    initializeDesign(m_d, documentsPath());
    loadStartingSettings();
    QDir::setCurrent(documentsPath());
}

QString frmSWDesign::settingsFileName() const {
    return kSurfaceWaterSettingsFileName;
}

SettingsFileResult frmSWDesign::writeSettingsFile(const QString& path) {
    return writeSurfaceWaterSettingsFile(path, m_d);
}

SettingsFileResult frmSWDesign::readSettingsFile(const QString& path, bool includeDesigner,
                                                 const QString& designerFile) {
    return readSurfaceWaterSettingsFile(path, m_d, includeDesigner, designerFile);
}

QString frmSWDesign::windowTitleText() const {
    return rt(3001, "Surface Water Design Project");
}

DesignFileResult frmSWDesign::readDesignFile(const QString& path) {
    SurfaceWaterDesign read = m_d;
    const DesignFileResult r = readSurfaceWaterDesignFile(path, read, documentsPath());
    if (r.ok) m_d = std::move(read);
    return r;
}

void frmSWDesign::afterRead() {
    const ModeValues& lengths = m_d.results.value().totalCircuitLength;
    if (lengths[0] > lengths[1])
        HighlightGoverningMode(1);
    else if (lengths[1] > lengths[0])
        HighlightGoverningMode(0);
}

std::optional<QString> frmSWDesign::openedFluidNotice(bool resultsShown) const {
    return openedFluidText(m_d, resultsShown, MetricCheck() == 1);
}

std::optional<QString> frmSWDesign::saveRefusal() {
    return surfaceWaterSaveRefusal(m_d, MetricCheck() == 1);
}

std::optional<QString> frmSWDesign::designLinesRefusal(const QStringList& lines) const {
    SurfaceWaterDesign back;
    std::optional<InputRefusal> refused;
    const DesignFileResult read =
        readSurfaceWaterDesignLines(lines, back, QString(), QString(), nullptr, &refused);
    if (read.ok) return std::nullopt;
    return refused ? refused->what : read.message;
}

DesignFileResult frmSWDesign::writeDesignFile(const QString& path) {
    return writeSurfaceWaterDesignFile(path, m_d);
}

ZoneFileConditions frmSWDesign::zoneFileConditions() const {
    return zoneFileConditionsOf(m_d);
}

QList<QWidget*> frmSWDesign::calculateButtons() const {
    return {CACalculateCommand[0], CACalculateCommand[1]};
}

LinkedLoadsHost& frmSWDesign::transferHost() {
    return *m_transferHost;
}

void frmSWDesign::activateKind() {
    // View: the Residential view hides the commercial details. A view shows
    // the design; it changes none of its inputs, so the fluid properties the
    // design holds are the ones Calculate uses in either view.
    const bool residential = host().residentialView();
    FLAutoEntryCheck->setVisible(!residential);
    for (QWidget* w : std::initializer_list<QWidget*>{m_extraPower->EKWFrame[2], m_water->WAHeaderTempFrame,
                                                      m_soil->SOTempCorrectionsFrame,
                                                      m_piping->PIHeaderFrame[1], m_soil->SOSoilCommand})
        if (w) w->setVisible(!residential);
    for (QLineEdit* e : {FLSpecificHeatText, FLFluidDensityText})
        e->parentWidget()->setVisible(!residential);
    for (QLabel* l : {m_fluid->FLSpecificHeatLabel, m_fluid->FLDensityLabel})
        if (l) l->setVisible(!residential);
    for (QLabel* l : CABranchHeaderFlowRateLabel)
        l->setVisible(!residential);
}

void frmSWDesign::colourInlets(bool cool, bool heat) {
    m_fluid->colourInletBoxes(cool, heat);
    m_d.coolingInletOutOfRange = cool;
    m_d.heatingInletOutOfRange = heat;
}

void frmSWDesign::colourResultInlets() {
    for (int i : {0, 6})
        setTextColour(m_results->CAUnitInletLabel[size_t(i)],
                      m_d.coolingInletOutOfRange ? kRed : QColor(Qt::black));
    for (int i : {1, 7})
        setTextColour(m_results->CAUnitInletLabel[size_t(i)],
                      m_d.heatingInletOutOfRange ? kRed : QColor(Qt::black));
    rangeErrorLbl->setVisible(m_d.coolingInletOutOfRange || m_d.heatingInletOutOfRange);
}

// ---- Units ----------------------------------------------------------------------------------------

PipingLayoutSource frmSWDesign::pipingLayout() const {
    PipingLayoutSource s = pipingFluidOf(m_d);
    s.autoFluidEntryOn = m_d.autoFluidEntryOn;
    s.parallelLoopNumber = {m_d.parallelLoopNumber[0], m_d.parallelLoopNumber[1]};
    s.loopNumber = GetLoopNumber();
    s.loopPipeSize = m_d.loopPipeSize;
    return s;
}

int frmSWDesign::MetricCheck() const {
    return MetricCheckBox->isChecked() ? 1 : 0;
}

void frmSWDesign::setMetricCheck(int value) {
    MetricCheckBox->setChecked(value == 1);
}

void frmSWDesign::showUnits() {
    ShowResults();
    SetFluidTabUnits();
    SetSoilTabUnits();
    SetPipeTabUnits();
    SetWaterTabUnits();
    SetExtraPowerTabUnits();
}

// ---- Calculation and results -------------------------------------------------------------------

void frmSWDesign::CACalculateCommand_Click() {
    // The frame's run: the zone file told first, and a run without results
    // leaves the loads window as it was.
    runCalculation([this] { return calculateOnce(); });
}

bool frmSWDesign::calculateOnce() {
    host().setCommandEnabled(SWCommand::FileExportIDF, false);
    LoadsModule* lw = openLoadsWindow();
    if (lw) {
        setLoadsHome(lw);
        TransferLoadsVariablesIn();
    }
    if (const std::optional<QString> noLoads = noLoadsRefusal(m_d)) {
        MsgBox(this, *noLoads, vbInformation);
        return false;
    }
    const bool residential = host().residentialView();
    const SurfaceWaterRun run = runSurfaceWaterCalculate(m_d, residential, MetricCheck() == 1);
    if (!run.refusal.isEmpty()) {
        MsgBox(this, run.refusal, vbExclamation);
        return false;
    }
    const SurfaceWaterOutcome& out = run.outcome;
    if (out.commercialWarning) MsgBox(this, residentialApproachText());
    if (out.residentialLimitExceeded) MsgBox(this, residentialLimitText());
    if (!out.calculated) {
        MsgBox(this, out.noRun, vbInformation);
        return false;
    }
    LoadsSource loads = designLoadsSource(m_d, lw != nullptr, lw ? &lw->model() : nullptr);
    {
        // The run's one unit notice: units without data, what lay outside
        // the ratings, and units short of a peak.
        std::vector<QString> told;
        if (const QString missing = missingHeatPumpText(m_d, m_d.peakLoad, m_d.pumpCOP); !missing.isEmpty())
            told.push_back(missing);
        for (const QString& note : designDayPumpNotes(loads, m_d.inletTemp, MetricCheck() == 1))
            told.push_back(note);
        if (!out.noHeatPump) {
            const double capacity[2] = {m_d.totalCapacity[0], m_d.totalCapacity[1]};
            const double peak[2] = {m_d.peakLoad[0], m_d.peakLoad[1]};
            for (const QString& note : unitsShortfallNotes(m_d, capacity, peak, MetricCheck() == 1))
                told.push_back(note);
        }
        if (!told.empty()) tellUnitNotice(pumpNotesText(told));
    }
    if (lw) {
        AnimateLinkLights(this, 0);
        if (auto* w = dynamic_cast<QWidget*>(lw)) AnimateLinkLights(w, 0);
        AnimateLinkLights(this, 1);
    }
    for (int m = 0; m < 2; ++m)
        if (out.parallelLoopsLowered[size_t(m)]) {
            const QSignalBlocker b0(PIParallelLoopsText[size_t(m)]);
            const QSignalBlocker b1(PIParallelLoopsText[size_t(m + 2)]);
            const QString n = QString::number(m_d.parallelLoopNumber[size_t(m)]);
            PIParallelLoopsText[size_t(m)]->setText(n);
            PIParallelLoopsText[size_t(m + 2)]->setText(n);
        }
    for (const QString& changed : run.inputsChanged)
        MsgBox(this, changed, vbExclamation);
    for (const QString& notice : run.notices)
        tellRunNotice(notice);
    HighlightGoverningMode(m_d.results.value().heatCoolIndex == 0 ? 1 : 0);
    SetResultsCaptions();
    ShowResults();
    ClearCalculationStale();
    return true;
}

void frmSWDesign::resultsStateShown() {
    // The losses on show are read against the lengths held (a loss of 0
    // over pipe that runs is one not worked out): shown again at each
    // change, as the design opened again shows them.
    if (m_results) m_results->showResults();
}

void frmSWDesign::ShowResults() {
    m_results->showResults();
    CheckHeatPumpInletRange();
}

void frmSWDesign::HighlightGoverningMode(int greyedMode) {
    m_results->HighlightGoverningMode(greyedMode);
}

void frmSWDesign::CAPSBCommand_Click() {
    host().exportToPipingBuilder(*this);
}

} // namespace cvn
