// The borehole design window: its layout, its pages and the wiring of the design frame's hooks.
#include "borehole/ui/frmBHDesign.h"

#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "borehole/core/EnergyPlusFile.h"
#include "borehole/core/FluidTemperaturesShown.h"
#include "borehole/core/TimeGraphs.h"
#include "borehole/ui/BHCalculationSide.h"
#include "borehole/ui/BHGraphs.h"
#include "borehole/ui/BHInformationTab.h"
#include "borehole/ui/BHStatusStrip.h"
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/frmEcGraph3DForm.h"
#include "borehole/ui/pages/BHBorePage.h"
#include "borehole/ui/pages/BHExtraPowerPage.h"
#include "borehole/ui/pages/BHFluidPage.h"
#include "borehole/ui/pages/BHPageValues.h"
#include "borehole/ui/pages/BHPages.h"
#include "borehole/ui/pages/BHPatternPage.h"
#include "borehole/ui/pages/BHSoilPage.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/LinkedLoads.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <optional>
#include <utility>

namespace cvn {

namespace {

// Twips to pixels: 15 twips per pixel at 96 dpi.
int px(int twips) {
    return twips / 15;
}

QString rt(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

const QColor kRed(255, 0, 0);

QColor colourOf(unsigned rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void setTextColour(QWidget* w, const QColor& c) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

} // namespace

// ---- Time series ---------------------------------------------------------------------------

double frmBHDesign::seriesAt(const std::vector<double>& s, int step) {
    return step >= 0 && step < int(s.size()) ? s[size_t(step)] : 0.0;
}

int32_t frmBHDesign::timeCountIn(int step) const {
    return step >= 0 && step < int(m_d.timeCountIn.size()) ? m_d.timeCountIn[size_t(step)] : 0;
}

// ---- The window's side of the loads transfers ---------------------------------

class frmBHDesign::TransferHost : public LinkedLoadsHost {
public:
    explicit TransferHost(frmBHDesign& w) : m_w(w) {}
    void setLinkLight(int index, bool visible) override { m_w.setImgLinkLight(index, visible); }
    void pause() override { m_w.transferPause(); }
    void setHybridTotalControlsEnabled(bool enabled) override {
        if (m_w.m_calc) m_w.m_calc->setHybridTotalControlsEnabled(enabled);
    }
    void setHybridTotalSlider(int mode, int value) override {
        if (m_w.m_calc) m_w.m_calc->setHybridTotalSlider(mode, value);
    }
    void showPulledDesignConditions() override {
        BHFluidPage* fluid = m_w.pages().fluid;
        if (!fluid) return;
        fluid->FLInletTempText_LostFocus(0);
        fluid->FLInletTempText_LostFocus(1);
        m_w.m_d.settingUnits = true;
        fluid->SetFluidTabUnits();
        m_w.m_d.settingUnits = false;
    }
    void calculatedLoadsChanged() override { m_w.MarkCalculationStale(); }
    bool commercialView() const override { return !m_w.host().residentialView(); }
    void resetHybridLoads() override { m_w.resetHybridSplit(); }

private:
    frmBHDesign& m_w;
};

BHGraphs::Hooks frmBHDesign::graphHooks() {
    BHGraphs::Hooks h;
    h.metric = [this] { return metricCheck(); };
    h.caption = [this] { return Caption(); };
    h.linkedLoads = [this] { return linkedLoads(); };
    h.linkLightShown = [this](int index) { return imgLinkLight(index); };
    h.showLinkLight = [this](int index, bool lit) { setImgLinkLight(index, lit); };
    h.holdNotices = [this](bool trials) { holdUnitNotices(trials); };
    h.releaseNotices = [this] { releaseUnitNotices(); };
    h.transferLoadsIn = [this] { TransferLoadsVariablesIn(); };
    h.resetProgressLabel = [this] { resetProgressLabel(); };
    h.showFluidUnits = [this] {
        if (BHFluidPage* fluid = pages().fluid) fluid->SetFluidTabUnits();
    };
    return h;
}

BHCalculationHooks frmBHDesign::calculationHooks() {
    BHCalculationHooks h;
    h.metric = [this] { return metricCheck(); };
    h.caption = [this] { return Caption(); };
    h.resultsStripShown = [this] { return resultsStripShown(); };
    h.quendraInputTicked = [this] {
        return quendraInputBox() ? std::optional(quendraInputBox()->isChecked()) : std::nullopt;
    };
    h.zoneFileAllowsRun = [this] { return usedFilesToldBeforeRun(); };
    h.runCalculation = [this](const std::function<bool()>& run) { return runCalculation(run); };
    h.followDerivedResistances = [this] { followDerivedResistances(); };
    h.markStale = [this] { MarkCalculationStale(); };
    h.clearStaleMark = [this] { ClearCalculationStale(); };
    h.checkHeatPumpInletRange = [this] { CheckHeatPumpInletRange(); };
    h.writeEnergyPlusObject = [this] { IDFout(); };
    h.exportToPipingBuilder = [this] { return exportToPipingBuilder(); };
    h.linkedLoads = [this] { return linkedLoads(); };
    h.transferLoadsIn = [this] { TransferLoadsVariablesIn(); };
    h.transferLoadsInWithoutPause = [this] {
        const int pause = transferPauseMs();
        const auto restore = qScopeGuard([this, pause] { setTransferPauseMs(pause); });
        setTransferPauseMs(0);
        TransferLoadsVariablesIn();
    };
    h.resetHybridLoadsSplit = [this] { resetHybridSplit(); };
    h.tellUnitsNotice = [this](const QString& text) { tellUnitNotice(text); };
    h.tellRunNotice = [this](const QString& text) { tellRunNotice(text); };
    h.holdNotices = [this](bool trials) { holdUnitNotices(trials); };
    h.releaseNotices = [this] { releaseUnitNotices(); };
    h.showLinkLight = [this](int index, bool lit) { setImgLinkLight(index, lit); };
    h.showLengthMode = [this](bool timeStep) {
        BHPatternPage* pattern = pages().pattern;
        if (!pattern) return;
        pattern->showLengthMode();
        if (pattern->PAFixedLengthModeCheck) pattern->PAFixedLengthModeCheck->setEnabled(!timeStep);
    };
    h.recalculateBoreResistance = [this] {
        return pages().bore ? pages().bore->recalculateShown() : CalcStatus::success();
    };
    h.showPagesValues = [this] {
        if (BHFluidPage* fluid = pages().fluid) fluid->SetFluidTabUnits();
        if (BHPatternPage* pattern = pages().pattern) pattern->SetPatternTabUnits();
        if (BHBorePage* bore = pages().bore) bore->SetBoreTabUnits();
        if (BHSoilPage* soil = pages().soil) soil->SetSoilTabUnits();
    };
    h.showPageInlets = [this] {
        const BHFluidPage* fluid = pages().fluid;
        if (!fluid) return;
        const bool metric = metricCheck();
        for (int i = 0; i < 2; ++i)
            if (QLineEdit* e = fluid->FLInletTempText[size_t(i)]) {
                const double f = m_d.inletTemp[size_t(i)];
                const QSignalBlocker block(e);
                e->setText(Format(metric ? units::fToC(f) : f, u"###0.0"));
            }
    };
    h.showPageBoreCount = [this](const QString& text) {
        if (const BHPatternPage* pattern = pages().pattern)
            if (QLabel* l = pattern->CABoreholeNumberLabel[6]) l->setText(text);
    };
    return h;
}

frmBHDesign::CalculationSideFactory frmBHDesign::defaultCalculationSide() {
    return [](frmBHDesign& window) -> std::unique_ptr<BHCalculationSide> {
        return std::make_unique<BHCalculationPanel>(window.m_d, window.host(), window,
                                                    window.statusControls(), window.calculationHooks());
    };
}

void installBoreholeCalculationSide() {
    frmBHDesign::calculationSideFactory() = frmBHDesign::defaultCalculationSide();
}

std::function<void(frmBHDesign&)>& frmBHDesign::pipingBuilderExport() {
    static std::function<void(frmBHDesign&)> f;
    return f;
}

const BHResultsControls& frmBHDesign::sideControls() const {
    static const BHResultsControls none;
    return m_calc ? m_calc->controls() : none;
}

const QCheckBox* frmBHDesign::quendraInputBox() {
    const BHBorePage* bore = pages().bore;
    return bore ? bore->chkQNRTxt : nullptr;
}

frmBHDesign::CalculationSideFactory& frmBHDesign::calculationSideFactory() {
    static CalculationSideFactory factory = defaultCalculationSide();
    return factory;
}

// ---- Construction -------------------------------------------------------------

BHPageValues frmBHDesign::pageValues() {
    return {m_d, [this] { return metricCheck(); }, [this] { MarkCalculationStale(); }};
}

frmBHDesign::frmBHDesign(DesignHost* host, bool energyPile, QWidget* parent)
    : DesignFrame(host, std::make_unique<StandaloneDesignHost>(), parent) {
    m_d.energyPileMode = energyPile;
    m_transferHost = std::make_unique<TransferHost>(*this);
    setObjectName(QStringLiteral("frmBHDesign"));

    // Top strip and quick-entry panel of the expanded layout.
    for (int i = 0; i < 2; ++i) {
        CATopFrame[i] = new QFrame(this);
        CATopFrame[i]->setObjectName(QStringLiteral("CATopFrame_%1").arg(i));
        new QVBoxLayout(CATopFrame[i]);
        CATopFrame[i]->layout()->setContentsMargins(0, 0, 0, 0);
        CATopFrame[i]->hide();
    }

    BHPicture = new QWidget(this);
    BHPicture->setObjectName(QStringLiteral("BHPicture"));
    BHTabs = new QTabWidget(BHPicture);
    BHTabs->setObjectName(QStringLiteral("BHTabs"));
    BHTabs->tabBar()->installEventFilter(this);

    // Status strip: link lights, range warning, unit switch, progress.
    BHStatusStrip strip = buildStatusStrip(this);
    picStatus = strip.frame;
    imgLinkLightLabel = strip.linkLights;
    MetricCheckBox = strip.metric;
    CACalcProgressLabel = strip.calcProgress;
    pbrGFunction = strip.progress;
    rangeErrorLbl = strip.rangeError;
    cmdCancelHrly = strip.cancel;

    // Pages: 0 Results, 1 Fluid, 2 Soil, 3 Bore, 4 Pattern, 5 Extra kW, 6 Information.
    if (calculationSideFactory()) m_calc = calculationSideFactory()(*this);
    QWidget* results = m_calc ? m_calc->resultsPage() : nullptr;
    if (!results) {
        results = new QWidget;
        results->setObjectName(QStringLiteral("BHResultsPage"));
    }
    // Each page scrolls when the window is smaller than the page needs, so
    // no control is ever squeezed over its neighbour.
    // The area is named after its page ("BHFluidPageScroll").
    auto scrolled = [](QWidget* page, const char* name) {
        auto* area = new QScrollArea;
        area->setObjectName(QString::fromLatin1(name));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(page);
        return area;
    };
    BHTabs->addTab(scrolled(results, "BHResultsPageScroll"), QString());
    // The pages' help buttons open their pages in the main window's browser.
    const auto browser = [this](const QString& address, int widthTwips) {
        this->host().openBrowser(address, widthTwips);
    };
    pages().fluid = new BHFluidPage(
        pageValues(), {[this](bool metric) { setMetricCheck(metric ? 1 : 0); },
                       [this] { return this->host().metricMenuChecked(); }, [this] { return this; }, browser,
                       [this] { return linkedLoads(); }, [this] { ShowLinkedPumpRangeError(); },
                       [this] {
                           if (pages().bore) pages().bore->calculateResistance();
                       }});
    BHTabs->addTab(scrolled(pages().fluid, "BHFluidPageScroll"), QString());
    pages().soil = new BHSoilPage(pageValues(), {browser, [this] { this->host().openSoilTables(); },
                                                 [this] { this->host().openDiffusivityCalculator(); }});
    BHTabs->addTab(scrolled(pages().soil, "BHSoilPageScroll"), QString());
    pages().bore = new BHBorePage(pageValues(), {[this] { return this->host().openCall(); },
                                                 [this] { return this->host().metricMenuChecked(); },
                                                 [this] { return this; }, browser});
    BHTabs->addTab(scrolled(pages().bore, "BHBorePageScroll"), QString());
    BHPatternPage::Hooks pattern{
        [this] { return this->host().metricMenuChecked(); },
        [this] { return this; },
        [this] { return linkedLoads(); },
        [this] { CheckHeatPumpInletRange(); },
        [this] { this->host().openGridBuilder(); },
        [this](bool enabled) { this->host().setCommandEnabled(HostCommand::ExportAutoCadGrid, enabled); },
        [this](bool ticked) { setGFunctionCheck(ticked); },
        [this] { ShowResults(); },
        [this](int cooling) { HighlightControllingSide(cooling); },
        [this](int value) { HighlightFixedLengthResults(value); },
        [this] { resetProgressLabel(); },
        [this] { showDesignMethodBoxIfResultsHidden(); },
        [this] { hideTimeDataButtons(); },
        [this] { return &claimedFiles(); }};
    pages().pattern = new BHPatternPage(pageValues(), std::move(pattern), pages().fluid);
    BHTabs->addTab(scrolled(pages().pattern, "BHPatternPageScroll"), QString());
    pages().extraPower =
        new BHExtraPowerPage(pageValues(), {[this] { this->host().openPumpPowerCalculator(); }});
    BHTabs->addTab(scrolled(pages().extraPower, "BHExtraPowerPageScroll"), QString());
    informationTab = new BHInformationTab(m_d.project);
    BHTabs->addTab(scrolled(informationTab, "BHInformationTabScroll"), QString());
    if (m_calc) {
        if (QWidget* strip = m_calc->resultsStrip()) CATopFrame[0]->layout()->addWidget(strip);
        if (QWidget* panel = m_calc->quickEntryPanel()) CATopFrame[1]->layout()->addWidget(panel);
    }

    // The progress label of the by-year graph.
    CAProgressLabel = addByYearProgressLabel(strip, px(2055));

    // The quick-entry panel's boxes are twins of the pages' boxes.
    const BHResultsControls& side = sideControls();
    if (m_calc) attachTopPanel(pages(), side.twins);

    // The graphs, on the status strip and the side's graph buttons.
    BHGraphs::Controls graphControls{pbrGFunction[0], CAProgressLabel, cmdCancelHrly};
    for (int i = 0; i < 2; ++i) {
        graphControls.newGraph[size_t(i)] = side.command(ResultsCommand::TimeNewGraph, i);
        graphControls.graph[size_t(i)] = side.command(ResultsCommand::TimeGraph, i);
        graphControls.ecGraph[size_t(i)] = side.command(ResultsCommand::TimeEcGraph, i);
    }
    m_graphs = std::make_unique<BHGraphs>(m_d, DesignFrame::host(), ownsHost(), *this, m_calc.get(),
                                          graphControls, graphHooks());

    // Events.
    connect(BHTabs, &QTabWidget::currentChanged, this, [this](int index) {
        BHTabs_Click(m_previousTab);
        m_previousTab = index;
    });
    connect(MetricCheckBox, &QCheckBox::toggled, this, [this] { MetricCheck_Click(); });
    connect(cmdCancelHrly, &QPushButton::clicked, this, [this] { m_graphs->cancelByYear(); });
    if (BHPatternPage* pattern = pages().pattern) {
        if (pattern->GMapButton)
            connect(pattern->GMapButton, &QPushButton::clicked, this, [this] { GMapButton_Click(); });
    }
    for (int i = 0; i < 2; ++i) {
        if (QPushButton* b = graphControls.newGraph[size_t(i)])
            connect(b, &QPushButton::clicked, this, [this, i] { CATimeNewGraphCommand_Click(i); });
        if (QPushButton* b = graphControls.graph[size_t(i)])
            connect(b, &QPushButton::clicked, this, [this, i] { CATimeGraphCommand_Click(i); });
        if (QPushButton* b = graphControls.ecGraph[size_t(i)])
            connect(b, &QPushButton::clicked, this, [this, i] { CATimeEcGraphCommand_Click(i); });
    }
    m_graphs->updateGraphCommandsEnabled();
}

frmBHDesign::~frmBHDesign() {
    // The calculation side first (its widgets are the window's children), then
    // the pages, which hold this window as their context.
    m_calc.reset();
    delete BHTabs;
    BHTabs = nullptr;
}

QString frmBHDesign::windowTitleText() const {
    return m_d.energyPileMode ? rt(14400, "Energy Pile Design Project") : rt(2001, "Borehole Design Project");
}

// ---- Load ------------------------------------------------------------------------

void frmBHDesign::loadKind() {
    // 1. Language font: the default GUI font for the window and its controls.
    if (ResourceTextOr(1101, QStringLiteral(".")) != QLatin1String(".")) setFont(QFont());

    // 2-4. Values: the design file, or the defaults of a new design.
    m_d.settingUnits = true;
    const bool opening = host().openCall();
    if (opening) {
        if (!loadCVNFile(host().designModuleFilename())) {
            m_d.settingUnits = false;
            m_openedOk = false;
            return;
        }
        // The link restore took the loads of the zone file.
        if (!m_d.linkType.isEmpty() && m_d.workingFileCheck && openLoadsWindow() && m_calc)
            m_calc->calculatePartLoadRatios();
    } else {
        InitializeDesign();
    }
    m_d.settingUnits = false;

    // 5. Always available.
    if (BHSoilPage* soil = pages().soil)
        for (QWidget* w : {soil->SOGroundTempText, soil->SOThermalConductivityText})
            if (w) w->setEnabled(true);
    if (BHBorePage* bore = pages().bore)
        if (QWidget* coaxial = bore->PIConfigurationOption[3]) coaxial->setEnabled(true);
    if (QLabel* boiler = sideControls().label(ResultsLabel::CondenserCapacity, 5)) boiler->setEnabled(true);
    host().setCommandEnabled(HostCommand::CoaxialBTRCalculator, true);

    // 6. The page change with page 0.
    BHTabs_Click(0);

    // 7. Energy pile presentation.
    BHBorePage* bore = pages().bore;
    const BHPatternPage* pattern = pages().pattern;
    const std::array<QWidget*, 5> pileOnly = {bore ? bore->PIFrame[7] : nullptr,
                                              bore ? bore->PIConfigurationOption[2] : nullptr,
                                              pattern ? pattern->PADepthOfInsulationLabel : nullptr,
                                              pattern ? pattern->PADepthOfInsulationText : nullptr,
                                              pattern ? pattern->PADepthOfInsulationUnitsLabel : nullptr};
    for (QWidget* w : pileOnly)
        if (w) w->setVisible(m_d.energyPileMode);
    if (bore) {
        if (QWidget* triple = bore->PIConfigurationOption[2]) triple->setEnabled(m_d.energyPileMode);
        if (QWidget* frame = bore->PIFrame[6]) frame->setFixedHeight(px(1695));
    }

    // 8. File commands.
    for (HostCommand c : {HostCommand::FileSaveAs, HostCommand::FileSave, HostCommand::ToolbarSave,
                          HostCommand::ToolbarPrint})
        host().setCommandEnabled(c, true);

    // 9. Compact at first; the range warning's text.
    applyCompactLayout(false);
    rangeErrorLbl->setText(rt(6613, "Design Invalid: Inlet Temp out of range for selected pump"));

    // 10. Cascade position.
    const int n = host().windowCounter() - 1;
    const int k = n - 4 * int(roundHalfEven(n / 4.0));
    const int offset = px(500 + 300 * k);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->move(offset, offset);
    else
        move(offset, offset);

    // 11. Units of the main window.
    setMetricCheck(host().metricMenuChecked() ? 1 : 0);

    // 12. Page captions.
    const QString captions[7] = {
        rt(9025, "Results"),    rt(2003, "Fluid"),
        rt(2004, "Soil"),       m_d.energyPileMode ? rt(14416, "Energy Pile") : rt(11540, "Bore"),
        rt(2006, "Pattern"),    rt(2007, "Extra kW"),
        rt(2010, "Information")};
    for (int i = 0; i < 7; ++i)
        BHTabs->setTabText(i, captions[i]);

    // 13. Results panel.
    if (m_calc) {
        m_calc->SetResultsCaptions();
        m_calc->ShowResults();
    }

    // 14. Hourly cancel button.
    cmdCancelHrly->setText(rt(2861, "Cancel"));
    cmdCancelHrly->setToolTip(rt(6609, "Cancel Simulation"));

    // 15. Design methods.
    for (QComboBox* box : sideControls().timeMode) {
        if (box) {
            const QSignalBlocker block(box);
            box->clear();
            box->addItems({rt(6537, "Design Day"), rt(1509, "Monthly"), rt(6536, "Hourly")});
            box->setCurrentIndex(0);
        }
    }
    // A reopened design comes back in the method it was saved in, with the
    // results it showed.
    if (opening && m_d.timeModeValue != 0 && m_calc) m_calc->showDesignMethod();

    // 16. Pages.
    loadPages(pages(), m_d);
    informationTab->SetInformationTabCaptions();

    // 17. Calculate buttons: the state of the design's results (the frame's).
    ClearCalculationStale();
    if (m_calc) {
        m_calc->SetResultsCaptions();
        m_calc->ShowResults();
    }

    // 18. Every window opens expanded.
    BHTabs_DblClick();
    watchInputs(MetricCheckBox);
}

void frmBHDesign::InitializeDesign() {
    const QString docs = documentsPath();
    applyBuiltInDefaults(m_d, host().residentialView(), docs);
    if (loadStartingSettings()) m_d.coolingRange = m_d.unitOutletTemp[0] - m_d.inletTemp[0];
}

SettingsFileResult frmBHDesign::readSettingsFile(const QString& path, bool includeDesigner,
                                                 const QString& designerFile) {
    return readBoreholeSettingsFile(path, m_d, includeDesigner, designerFile);
}

QString frmBHDesign::settingsFileName() const {
    return kBoreholeSettingsFileName;
}

SettingsFileResult frmBHDesign::writeSettingsFile(const QString& path) {
    return writeBoreholeSettingsFile(path, m_d);
}

DesignFileResult frmBHDesign::readDesignFile(const QString& path) {
    BoreholeDesign read = m_d;
    const DesignFileResult r = readBoreholeDesignFile(path, read, documentsPath());
    if (!r.ok) return r;
    m_d = std::move(read);
    return r;
}

void frmBHDesign::afterRead() {
    if (m_d.totalLength[0] > m_d.totalLength[1])
        HighlightControllingSide(1);
    else if (m_d.totalLength[1] > m_d.totalLength[0])
        HighlightControllingSide(0);
}

std::optional<QString> frmBHDesign::openedFluidNotice(bool resultsShown) const {
    return bh::openedFluidText(m_d, resultsShown, MetricCheck() == 1);
}

std::optional<QString> frmBHDesign::designLinesRefusal(const QStringList& lines) const {
    BoreholeDesign back;
    std::optional<InputRefusal> refused;
    const DesignFileResult read =
        readBoreholeDesignLines(lines, back, documentsPath(), QString(), true, &refused);
    if (read.ok) return std::nullopt;
    return refused ? refused->what : read.message;
}

DesignFileResult frmBHDesign::writeDesignFile(const QString& path) {
    // What is written is what reopening works out of the inputs written.
    followDerivedResistances();
    return writeBoreholeDesignFile(path, m_d);
}

void frmBHDesign::MarkCalculationStale() {
    DesignFrame::MarkCalculationStale();
    followDerivedResistances();
}

void frmBHDesign::followDerivedResistances() {
    // A coaxial bore's pipe and borehole resistances are worked out of its
    // pipes, grout, fluid, length and flow: never left from earlier inputs.
    if (m_d.configuration != 3 || m_d.coaxialSourceMode != 0 || m_d.settingUnits || openingDesignFile())
        return;
    if (BHBorePage* bore = pages().bore) (void)bore->recalculateShown();
}

void frmBHDesign::showLoadsSplit() {
    const BHResultsControls& side = sideControls();
    if (QCheckBox* on = side.hybridOn) {
        const QSignalBlocker block(on);
        on->setEnabled(true);
        on->setChecked(true);
    }
    if (QPushButton* summary = side.summaryLoads) summary->setEnabled(true);
}

void frmBHDesign::showLoadsUnsplit() {
    if (m_calc) m_calc->resetHybridPanel();
}

// ---- Activation, layout and closing --------------------------------------------------

void frmBHDesign::activatingKind() {
    for (ResultsCommand c : {ResultsCommand::TimeData, ResultsCommand::TimeDataHourly,
                             ResultsCommand::TimeGraph, ResultsCommand::TimeEcGraph})
        for (int i = 0; i < 2; ++i)
            if (QPushButton* b = sideControls().command(c, i)) b->hide();
}

void frmBHDesign::activateKind() {
    BHPatternPage* pattern = pages().pattern;
    if (pattern && pattern->GMapButton) pattern->GMapButton->setEnabled(true);

    const bool residential = host().residentialView();
    applyPagesView(pages(), residential);
    if (m_calc) m_calc->applyView(residential);
    if (pattern) {
        const bool show = !residential && host().gridBuilderMenuVisible();
        if (pattern->GBCommand) pattern->GBCommand->setVisible(show);
        if (pattern->GMapButton) pattern->GMapButton->setVisible(show);
    }

    const BHResultsControls& side = sideControls();
    const std::array<QWidget*, 5> totals = {side.percentTotalLabel, side.totalSlider[0], side.totalSlider[1],
                                            side.label(ResultsLabel::PercentTotalHybrid, 0),
                                            side.label(ResultsLabel::PercentTotalHybrid, 1)};
    for (QWidget* w : totals) {
        if (w) {
            if (m_d.includesHourlyData)
                w->setEnabled(false);
            else
                w->show();
        }
    }
}

bool frmBHDesign::eventFilter(QObject* watched, QEvent* event) {
    // The tab bar is known by its parent, asked of the objects themselves:
    // while the window is destroyed, BHTabs may be gone already and the
    // filter still sees the tab bar's last events.
    if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QTabBar*>(watched)) {
        auto* tabs = qobject_cast<QTabWidget*>(watched->parent());
        if (tabs && tabs == BHTabs) {
            BHTabs_DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBHDesign::BHTabs_Click(int) {
    if (m_d.energyPileMode) {
        if (BHBorePage* bore = pages().bore) {
            if (QWidget* w = bore->PIFrame[7]) w->show();
            if (QWidget* w = bore->PIConfigurationOption[2]) w->setEnabled(true);
        }
    }
    pagesTabClicked(pages(), m_d);
}

bool frmBHDesign::expandedLayout() const {
    return CATopFrame[0] && !CATopFrame[0]->isHidden();
}

void frmBHDesign::placeWindow(int widthTwips, int heightTwips) {
    // The window opens at least at its usual size and large enough to show
    // every page and strip whole in the loaded language, but never larger
    // than the frame (or screen) it is shown in; the pages scroll beyond that.
    // A window not shown yet is capped by the frame that shows it.
    const QSize wanted = QSize(px(widthTwips), px(heightTwips)).expandedTo(contentsSizeHint());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        const QSize frame = sub->size() - size();
        QSize outer = wanted + frame;
        if (QMdiArea* area = sub->mdiArea()) outer = outer.boundedTo(area->viewport()->size());
        sub->resize(outer);
    } else {
        QSize inner = wanted;
        if (QScreen* s = screen(); s && isVisible())
            inner = inner.boundedTo(s->availableGeometry().size() - QSize(16, 48));
        resize(inner);
    }
}

int frmBHDesign::sideColumnWidth() const {
    // Wide enough for every text of the column, with some room for the boxes.
    const QWidget* column = CATopFrame[1];
    return std::max(px(2400), std::min(column->sizeHint().width(), column->minimumSizeHint().width() + 60));
}

int frmBHDesign::topStripHeight() const {
    return std::max(px(1200), CATopFrame[0]->sizeHint().height());
}

int frmBHDesign::statusStripHeight() const {
    return std::max(34, picStatus->sizeHint().height());
}

QSize frmBHDesign::contentsSizeHint() const {
    // The largest page as laid out, inside the tab strip's frame.
    QSize page;
    for (int i = 0; i < BHTabs->count(); ++i) {
        QWidget* w = BHTabs->widget(i);
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget()) w = area->widget();
        page = page.expandedTo(w->sizeHint());
    }
    const int frameWidth = BHTabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, BHTabs);
    const QSize bar = BHTabs->tabBar()->sizeHint();
    // Room for a page's scroll bar, should the frame cut the window short.
    const int scrollBar = BHTabs->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, BHTabs);
    const int tabsWidth = std::max(page.width() + scrollBar, bar.width()) + 2 * frameWidth + 8;
    const int tabsHeight = page.height() + bar.height() + 2 * frameWidth + 8;
    const int statusWidth = picStatus->sizeHint().width() + px(50);
    const int statusHeight = statusStripHeight() + 4;
    if (!expandedLayout()) return {std::max(tabsWidth, statusWidth), px(120) + tabsHeight + statusHeight};
    const int side = sideColumnWidth();
    const int width = std::max(side + std::max(tabsWidth, statusWidth), CATopFrame[0]->sizeHint().width());
    const int height =
        topStripHeight() + std::max(tabsHeight + statusHeight, CATopFrame[1]->sizeHint().height());
    return {width, height};
}

void frmBHDesign::showLayoutCommands(int shown) {
    const BHResultsControls& side = sideControls();
    const int other = 1 - shown;
    auto show = [](QWidget* w, bool visible) {
        if (w) w->setVisible(visible);
    };
    show(side.command(ResultsCommand::Calculate, shown), true);
    show(side.command(ResultsCommand::Calculate, other), false);
    QWidget* graph = side.command(ResultsCommand::TimeGraph, other);
    show(side.command(ResultsCommand::TimeGraph, shown), graph && !graph->isHidden());
    show(graph, false);
    show(side.command(ResultsCommand::TimeNewGraph, other), false);
    show(side.timeMode[size_t(shown)], true);
    show(side.timeMode[size_t(other)], false);
}

void frmBHDesign::applyCompactLayout(bool byDoubleClick) {
    CATopFrame[0]->hide();
    CATopFrame[1]->hide();
    if (!byDoubleClick) {
        placeWindow(6700, 7170);
        return;
    }
    showLayoutCommands(0);
    placeWindow(6600, 7170);
}

void frmBHDesign::applyExpandedLayout() {
    CATopFrame[0]->show();
    CATopFrame[1]->show();
    showLayoutCommands(1);
    placeWindow(8880, 8250);
}

void frmBHDesign::BHTabs_DblClick() {
    if (expandedLayout())
        applyCompactLayout(true);
    else
        applyExpandedLayout();
    Form_Resize();
}

void frmBHDesign::Form_Resize() {
    // The strips of the expanded layout sit above and beside the tab strip,
    // each as wide or tall as its contents ask; the tab strip fills the rest
    // of the client area down to the status strip at the bottom.
    const bool expanded = expandedLayout();
    const int side = expanded ? sideColumnWidth() : 0;
    const int top = expanded ? topStripHeight() : px(120);
    const int statusHeight = statusStripHeight();
    CATopFrame[0]->setGeometry(0, 0, width(), top);
    CATopFrame[1]->setGeometry(0, top, side, std::max(0, height() - top));
    const int statusTop = std::max(top + 50, height() - statusHeight - 2);
    const int statusLeft = side + px(expanded ? 50 : 20);
    picStatus->setGeometry(statusLeft, statusTop, std::max(50, width() - statusLeft), statusHeight);
    BHPicture->setGeometry(side, top, std::max(50, width() - side), std::max(50, statusTop - top));
    BHTabs->setGeometry(0, 0, BHPicture->width(), BHPicture->height());
    picStatus->raise();
}

void frmBHDesign::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// ---- Heat pump inlet range ----------------------------------------------------------------

void frmBHDesign::colourInletBoxes(bool coolRed, bool heatRed) {
    // The Fluid page's boxes (0 cooling, 1 heating) and their quick-entry twins (2, 3).
    const BHFluidPage* fluid = pages().fluid;
    if (!fluid) return;
    for (int i = 0; i < 4; ++i) {
        const bool cooling = i == 0 || i == 2;
        setTextColour(fluid->FLInletTempText[size_t(i)],
                      (cooling ? coolRed : heatRed) ? kRed : QColor(Qt::black));
    }
}

void frmBHDesign::colourUnitInletLabels(bool coolRed, bool heatRed, const QColor& normal) {
    const BHResultsControls& side = sideControls();
    for (int i : {0, 6})
        setTextColour(side.label(ResultsLabel::UnitInlet, i), coolRed ? kRed : normal);
    for (int i : {1, 7})
        setTextColour(side.label(ResultsLabel::UnitInlet, i), heatRed ? kRed : normal);
}

void frmBHDesign::ShowLinkedPumpRangeError() {
    DesignFrame::ShowLinkedPumpRangeError();
}

void frmBHDesign::CheckHeatPumpInletRange() {
    DesignFrame::CheckHeatPumpInletRange();
}

void frmBHDesign::colourInlets(bool cool, bool heat) {
    m_d.inletOutOfRangeCool = cool;
    m_d.inletOutOfRangeHeat = heat;
    colourInletBoxes(cool, heat);
}

std::vector<DesignFrame::KindFile> frmBHDesign::kindFiles() {
    BHPatternPage* p = pages().pattern;
    if (!p) return {};
    return {{p->usedGridFile(), &p->knownGridFiles(), [p] { return p->readGridFileAgain(); }}};
}

void frmBHDesign::colourResultInlets() {
    if (m_d.timeModeValue == 0) {
        const bool cool = m_d.inletOutOfRangeCool, heat = m_d.inletOutOfRangeHeat;
        colourUnitInletLabels(cool, heat, Qt::black);
        if (!cool && !heat)
            rangeErrorLbl->hide();
        else
            rangeErrorLbl->show();
        return;
    }
    if (m_d.timeModeValue != 1 && m_d.timeModeValue != 2) return;
    if (m_d.extremeInletTemps[0] == 0 && m_d.extremeInletTemps[1] == 0) {
        // No run of the method yet: nothing to judge, and no warning.
        colourUnitInletLabels(false, false, colourOf(m_d.methodColor()));
        rangeErrorLbl->hide();
        return;
    }
    if (m_d.linkKind() != WindowKind::AverageBlock) return;
    LoadsModule* lw = host().avgBlock();
    if (!lw) return;
    // Without a selected zone (or with a custom pump) there is no pump to
    // compare with: the colours stay.
    const std::optional<pump> p = lw->model().representativePump();
    if (!p || p->name == QLatin1String("No Pump")) return;
    const bool tooHot = m_d.extremeInletTemps[0] > p->ewt[5].temperature;
    const bool tooCold = m_d.extremeInletTemps[1] < p->ewt[0].temperature;
    colourUnitInletLabels(tooHot, tooCold, colourOf(m_d.methodColor()));
    rangeErrorLbl->setVisible(tooHot || tooCold);
}

// ---- Units -------------------------------------------------------------------------------

int frmBHDesign::MetricCheck() const {
    return MetricCheckBox->isChecked() ? 1 : 0;
}
bool frmBHDesign::metricCheck() const {
    return MetricCheckBox->isChecked();
}

void frmBHDesign::setMetricCheck(int value) {
    MetricCheckBox->setChecked(value == 1);
}

QList<QWidget*> frmBHDesign::calculateButtons() const {
    QList<QWidget*> buttons;
    for (int i = 0; i < 2; ++i)
        if (QPushButton* b = sideControls().command(ResultsCommand::Calculate, i)) buttons.append(b);
    return buttons;
}

void frmBHDesign::showUnits() {
    if (m_calc) m_calc->ShowResults();
    setPagesUnits(pages());
    if (!activating()) setTimeSeriesEmpty();
}

void frmBHDesign::setTimeSeriesEmpty() {
    m_d.numberOfTimeSteps = 1;
    m_d.timeCountIn = {0, 1};
    for (auto* s : {&m_d.Qin, &m_d.PowerIn, &m_d.TBoreIn, &m_d.TfIn, &m_d.ExWTIn, &m_d.EWTIn, &m_d.MinEWTIn,
                    &m_d.MaxEWTIn})
        s->assign(2, 0.0);
}

// ---- Calculation side --------------------------------------------------------------------

void frmBHDesign::ShowResults() {
    if (m_calc) m_calc->ShowResults();
}

void frmBHDesign::HighlightControllingSide(int coolingControls) {
    if (m_calc) m_calc->HighlightControllingSide(coolingControls);
}

void frmBHDesign::HighlightFixedLengthResults(int value) {
    if (m_calc) m_calc->HighlightFixedLengthResults(value);
}

void frmBHDesign::setGFunctionCheck(bool ticked) {
    if (m_calc) m_calc->setGFunctionCheck(ticked);
}

void frmBHDesign::resetProgressLabel() {
    CAProgressLabel->hide();
    CAProgressLabel->setFixedWidth(px(2055));
}

void frmBHDesign::showDesignMethodBoxIfResultsHidden() {
    if (CATopFrame[0]->isHidden())
        if (QComboBox* box = sideControls().timeMode[0]) box->show();
}

void frmBHDesign::hideTimeDataButtons() {
    for (ResultsCommand c : {ResultsCommand::TimeData, ResultsCommand::TimeGraph, ResultsCommand::TimeEcGraph,
                             ResultsCommand::TimeDataHourly, ResultsCommand::TimeNewGraph})
        for (int i = 0; i < 2; ++i)
            if (QPushButton* b = sideControls().command(c, i)) b->hide();
}

// ---- Files --------------------------------------------------------------------------------

ZoneFileConditions frmBHDesign::zoneFileConditions() const {
    return zoneFileConditionsOf(m_d);
}

LinkedLoadsHost& frmBHDesign::transferHost() {
    return *m_transferHost;
}

// ---- Per-method results -------------------------------------------------------------------

SavedResultsTable frmBHDesign::savedDesignResults() const {
    SavedResultsTable t;
    const bh::SavedDesignResults* s = m_calc ? m_calc->savedDesignResults() : nullptr;
    if (!s) return t;
    for (int m = 0; m < 2; ++m) {
        for (int k = 0; k < 3; ++k) {
            t.savedTotalLength[m][k] = s->savedTotalLength[m][k];
            t.savedBoreLength[m][k] = s->savedBoreLength[m][k];
            t.savedTotalCapacity[m][k] = s->savedTotalCapacity[m][k];
            t.savedPeakLoad[m][k] = s->savedPeakLoad[m][k];
            t.savedPumpCOP[m][k] = s->savedPumpCOP[m][k];
            t.savedSystemCOP[m][k] = s->savedSystemCOP[m][k];
            t.savedInletTemp[m][k] = s->savedInletTemp[m][k];
            t.savedOutletTemp[m][k] = s->savedOutletTemp[m][k];
            t.savedFlowRate[m][k] = s->savedFlowRate[m][k];
            t.savedSoilTempChange[m][k] = s->savedSoilTempChange[m][k];
            t.savedPeakDemand[m][k] = s->savedPeakDemand[m][k];
            t.savedEnergyUsed[m][k] = s->savedEnergyUsed[m][k];
        }
    }
    for (int k = 0; k < 3; ++k)
        t.savedNumOfBoreholes[k] = s->savedNumOfBoreholes[k];
    return t;
}

// ---- Piping system builder -------------------------------------------------------------------

// The hand-over to the piping system builder: the results of the last
// completed run.
double frmBHDesign::GetTotalInstallationLength() const {
    const BoreholeResults& r = m_d.results.value();
    return std::max(shownTotalLength(r, 0), shownTotalLength(r, 1));
}

double frmBHDesign::GetSystemFlowRate() const {
    const BoreholeResults& r = m_d.results.value();
    return r.systemFlow[0] > r.systemFlow[1] ? r.systemFlow[0] : r.systemFlow[1];
}

double frmBHDesign::GetMaxLoads() const {
    const BoreholeResults& r = m_d.results.value();
    return r.totalLength[0] > r.totalLength[1] ? r.peakLoad[0] : r.peakLoad[1];
}

PipingLayoutSource frmBHDesign::pipingLayout() const {
    PipingLayoutSource s = pipingFluidOf(m_d);
    s.autoFluidEntryOn = m_d.FLAutoEntryCheck == 1;
    s.numberOfBoreholes = m_d.numberOfBoreholes;
    // A rectangular field's columns are its pattern's; a custom grid's are
    // what its page set.
    s.rowsDown = m_d.useExternalGrid == 0 ? int(CInt(m_d.patternRows[1])) : m_d.rowsDown;
    s.configuration = m_d.configuration;
    s.parallelLoop = m_d.parallelLoop;
    s.pipeSize = m_d.pipeSize;
    s.pipeType = m_d.pipeType;
    s.separationDistance = m_d.separationDistance;
    return s;
}

} // namespace cvn
