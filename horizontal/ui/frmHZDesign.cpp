#include "horizontal/ui/frmHZDesign.h"

#include "common/ui/InputWidgets.h"

#include "engineering/core/ExtraPower.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/UpDownArrows.h"
#include "common/core/VbError.h"
#include "common/ui/DateBox.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "contracts/core/ChartOpener.h"
#include "contracts/core/LoadsModule.h"
#include "engineering/core/PipeDiameterList.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/FluidSoilProperties.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/core/HorizontalLoadsTransfer.h"
#include "horizontal/core/HorizontalResults.h"
#include "horizontal/core/HorizontalTimeGraph.h"
#include "horizontal/core/TrenchLengths.h"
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

namespace {

QString rt(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

template <typename W> W* named(W* w, const char* name, int index = -1) {
    w->setObjectName(index < 0 ? QString::fromLatin1(name)
                               : QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    return w;
}

QString unitCaption(const QString& text, const QString& unit) {
    return text + QStringLiteral(" (") + unit + QStringLiteral("):");
}

constexpr double kCmPerInch = 100.0 / 12.0 * units::MetrePerFoot;
constexpr double kMmPerInch = 304.8 / 12.0;

BoxConfig cfg(UnitConversion unit, double minValue, double maxValue, double fallback,
              const char* pattern = "###0.0", unsigned variants = VariantNone) {
    BoxConfig c;
    c.unit = unit;
    c.minValue = minValue;
    c.maxValue = maxValue;
    c.rangeDefault = fallback;
    c.zeroDefault = fallback;
    c.pattern = QString::fromLatin1(pattern);
    c.variants = variants;
    return c;
}

// A box bound by the design's rule for its input: the rule decides what is
// accepted and what replaces a refused entry; leaving with zero gives the
// rule's replacement.
BoxConfig ruled(const InputRule& rule, const char* pattern = "###0.0", unsigned variants = VariantNone) {
    BoxConfig c;
    c.unit = rule.unit;
    c.inputRule = rule;
    c.rangeDefault = rule.replacement.value_or(0.0);
    c.zeroDefault = c.rangeDefault;
    c.pattern = QString::fromLatin1(pattern);
    c.variants = variants;
    return c;
}

// A zero entered stays zero on leaving (a layer left out of the slab section).
BoxConfig zeroStays(BoxConfig c) {
    c.variants |= VariantZ;
    return c;
}

// One page in a scroll area, so that a page taller than the window scrolls.
QWidget* scrolled(QWidget* page) {
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

const int kFreezingPoints[7] = {32, 30, 25, 20, 15, 10, 5};
const int kDesignTemperatures[7] = {50, 40, 32, 30, 25, 20, 15};

} // namespace

// ---- The loads transfers' window side ----

class frmHZDesign::TransferHost : public LoadsTransferHost {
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
    QString zoneWord() const override { return rt(2815, "Zone"); }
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
        // transferringLoadsIn is set), then the pages in their units.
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
    buildResultsPage();
    buildFluidPage();
    buildSoilPage();
    buildPipePage();
    buildLayoutPage();
    buildExtraPowerPage();
    buildInformationPage();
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

void frmHZDesign::buildResultsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("CAFrame"));
    auto* v = new QVBoxLayout(page);
    auto* results = named(new QGroupBox(page), "CATitleFrame");
    auto* g = new QGridLayout(results);
    g->addWidget(named(new QLabel(page), "CATopLabel", 0), 0, 1);
    g->addWidget(named(new QLabel(page), "CATopLabel", 1), 0, 2);
    const char* rows[] = {
        "CATotalLengthLabel",  "CATrenchLengthLabel",  "CATotalPipeLengthLabel", "CAPipeLengthPerTrenchLabel",
        "CATrenchNumberLabel", "CAUnitInletLabel",     "CAUnitOutletLabel",      "CATotalCapacityLabel",
        "CAPeakLoadLabel",     "CAPeakDemandLabel",    "CAPumpCOPLabel",         "CASystemCOPLabel",
        "CAFlowRateLabel",     "CASoilTempChangeLabel"};
    int r = 1;
    for (const char* row : rows) {
        g->addWidget(named(new QLabel(page), row, 2), r, 0);
        g->addWidget(named(new QLabel(page), row, 0), r, 1);
        g->addWidget(named(new QLabel(page), row, 1), r, 2);
        ++r;
    }
    v->addWidget(results);
    auto* buttons = new QHBoxLayout;
    CACalculateCommand[0] = named(new QPushButton(page), "CACalculateCommand", 0);
    connect(CACalculateCommand[0], &QPushButton::clicked, this, [this] { CACalculateCommand_Click(); });
    CATimeGraphCommand = named(new QPushButton(page), "CATimeGraphCommand", 0);
    connect(CATimeGraphCommand, &QPushButton::clicked, this, [this] { CATimeGraphCommand_Click(); });
    CAPSBCommand = named(new QPushButton(page), "CAPSBCommand");
    connect(CAPSBCommand, &QPushButton::clicked, this, [this] { CAPSBCommand_Click(); });
    buttons->addWidget(CACalculateCommand[0]);
    buttons->addWidget(CATimeGraphCommand);
    buttons->addWidget(CAPSBCommand);
    buttons->addStretch();
    v->addLayout(buttons);

    // Cooling tower and boiler: the results page's load balance.
    auto* tower = named(new QGroupBox(page), "CAHybridFrame");
    auto* t = new QGridLayout(tower);
    for (int m = 0; m < 2; ++m) {
        CAHybridSlider[size_t(m)] = named(new QSlider(Qt::Horizontal, page), "CAHybridSlider", m);
        CAHybridSlider[size_t(m)]->setRange(0, 100);
        CAPercentHybridLabel[size_t(m)] =
            named(new QLabel(QStringLiteral("0%"), page), "CAPercentHybridLabel", m);
        CAPeakOnlyCheck[size_t(m)] = named(new QCheckBox(page), "CAPeakOnlyCheck", m);
        CAPeakOnlyCheck[size_t(m)]->setChecked(true);
        connect(CAHybridSlider[size_t(m)], &QSlider::valueChanged, this,
                [this, m](int value) { CAHybridSlider_Change(m, value); });
        connect(CAPeakOnlyCheck[size_t(m)], &QCheckBox::toggled, this,
                [this, m](bool on) { CAPeakOnlyCheck_Click(m, on); });
        t->addWidget(named(new QLabel(page), "CAHybridModeLabel", m), m, 0);
        t->addWidget(CAHybridSlider[size_t(m)], m, 1);
        t->addWidget(CAPercentHybridLabel[size_t(m)], m, 2);
        t->addWidget(CAPeakOnlyCheck[size_t(m)], m, 3);
    }
    auto addValue = [&](int row, const char* captionName, int captionIndex, const char* valueName,
                        int valueIndex, QSpinBox* upDown) {
        t->addWidget(named(new QLabel(page), captionName, captionIndex), row, 0);
        t->addWidget(named(new QLabel(page), valueName, valueIndex), row, 1);
        if (upDown) t->addWidget(upDown, row, 2);
    };
    CACondenserCapacityUpDown = named(new QSpinBox(page), "CACondenserCapacityUpDown");
    CACondenserCapacityUpDown->setRange(0, 10000);
    CACoolingRangeUpDown = named(new QSpinBox(page), "CACoolingRangeUpDown");
    CACoolingRangeUpDown->setRange(0, 50);
    CACoolingTowerFlowRateUpDown = named(new QSpinBox(page), "CACoolingTowerFlowRateUpDown");
    CACoolingTowerFlowRateUpDown->setRange(0, 100000);
    for (QSpinBox* upDown : {CACondenserCapacityUpDown, CACoolingRangeUpDown, CACoolingTowerFlowRateUpDown})
        showArrowsOnly(upDown);
    addValue(2, "CACondenserCapacityLabel", 2, "CACondenserCapacityLabel", 0, CACondenserCapacityUpDown);
    addValue(3, "CACoolingTowerFlowRateLabel", 2, "CACoolingTowerFlowRateLabel", 0,
             CACoolingTowerFlowRateUpDown);
    addValue(4, "CACoolingTowerRangeLabel", 2, "CACoolingTowerRangeLabel", 0, CACoolingRangeUpDown);
    addValue(5, "CACoolingTowerHoursLabel", 2, "CACoolingTowerHoursLabel", 0, nullptr);
    addValue(6, "CACondenserCapacityLabel", 5, "CACondenserCapacityLabel", 3, nullptr);
    connect(CACondenserCapacityUpDown, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_settingUnits) return;
        const bool metric = m_metric == 1;
        SetCondenserCapacity(m_d, metric ? v / units::KwPerKbtuh : v);
        showTowerValues();
    });
    connect(CACoolingRangeUpDown, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_settingUnits) return;
        SetCoolingRange(m_d, m_metric == 1 ? units::cDiffToF(v) : v);
        showTowerValues();
    });
    connect(CACoolingTowerFlowRateUpDown, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_settingUnits) return;
        SetCoolingTowerFlow(m_d, m_metric == 1 ? v / units::LitrePerGallon : v);
        showTowerValues();
    });
    v->addWidget(tower);

    // The hybrid panel: split loads asked of the loads window.
    CAHybridFrame2 = named(new QGroupBox(page), "CAHybridFrame2");
    auto* h = new QGridLayout(CAHybridFrame2);
    for (int m = 0; m < 2; ++m) {
        CAHybridPeakSlider[size_t(m)] = named(new QSlider(Qt::Horizontal, page), "CAHybridPeakSlider", m);
        CAHybridTotalSlider[size_t(m)] = named(new QSlider(Qt::Horizontal, page), "CAHybridTotalSlider", m);
        CAHybridPeakSlider[size_t(m)]->setRange(0, 100);
        CAHybridTotalSlider[size_t(m)]->setRange(0, 100);
        CAHybridTotalSlider[size_t(m)]->setEnabled(false);
        CAPercentPeakHybridLabel[size_t(m)] =
            named(new QLabel(QStringLiteral("0%"), page), "CAPercentPeakHybridLabel", m);
        CAPercentTotalHybridLabel[size_t(m)] =
            named(new QLabel(QStringLiteral("0%"), page), "CAPercentTotalHybridLabel", m);
        h->addWidget(named(new QLabel(page), "CAHybridPanelModeLabel", m), 0, 1 + 2 * m);
        h->addWidget(CAHybridPeakSlider[size_t(m)], 1, 1 + 2 * m);
        h->addWidget(CAPercentPeakHybridLabel[size_t(m)], 1, 2 + 2 * m);
        h->addWidget(CAHybridTotalSlider[size_t(m)], 2, 1 + 2 * m);
        h->addWidget(CAPercentTotalHybridLabel[size_t(m)], 2, 2 + 2 * m);
        connect(CAHybridPeakSlider[size_t(m)], &QSlider::valueChanged, this, [this, m](int value) {
            QSlider* total = CAHybridTotalSlider[size_t(m)];
            if (!m_settingUnits && !m_d.hybridRecalculating) {
                const double old = m_d.percentPeakHybrid[size_t(m)];
                m_d.percentPeakHybrid[size_t(m)] = value;
                CAPercentPeakHybridLabel[size_t(m)]->setText(QString::number(value) + u'%');
                if (old != value) {
                    cmdUpdateLoads->setStyleSheet(QStringLiteral("background: rgb(255,0,0);"));
                    if (m_d.percentTotalHybrid[size_t(m)] > value) {
                        m_d.percentTotalHybrid[size_t(m)] = value;
                        CAPercentTotalHybridLabel[size_t(m)]->setText(QString::number(value) + u'%');
                    }
                }
            }
            const int peak = int(roundHalfEven(m_d.percentPeakHybrid[size_t(m)]));
            const bool saved = m_settingUnits;
            m_settingUnits = true;
            total->setEnabled(peak != 0 && !m_d.includesHourlyData);
            total->setMaximum(peak != 0 ? peak : 100);
            total->setValue(peak != 0 ? int(roundHalfEven(m_d.percentTotalHybrid[size_t(m)])) : 0);
            m_settingUnits = saved;
        });
        connect(CAHybridTotalSlider[size_t(m)], &QSlider::valueChanged, this, [this, m](int value) {
            if (m_settingUnits || m_d.hybridRecalculating) return;
            const double old = m_d.percentTotalHybrid[size_t(m)];
            m_d.percentTotalHybrid[size_t(m)] = value;
            CAPercentTotalHybridLabel[size_t(m)]->setText(QString::number(value) + u'%');
            if (old != value) cmdUpdateLoads->setStyleSheet(QStringLiteral("background: rgb(255,0,0);"));
        });
    }
    h->addWidget(named(new QLabel(page), "CAPercentPeakLabel"), 1, 0);
    h->addWidget(named(new QLabel(page), "CAPercentTotalLabel"), 2, 0);
    cbHybridOn = named(new QCheckBox(page), "cbHybridOn");
    cbHybridOn->setEnabled(false);
    connect(cbHybridOn, &QCheckBox::toggled, this, [this](bool on) {
        m_d.hybridOn = on;
        if (!on && !m_settingUnits) cmdResetLoads_Click();
    });
    cmdUpdateLoads = named(new QPushButton(page), "cmdUpdateLoads");
    cmdResetLoads = named(new QPushButton(page), "cmdResetLoads");
    cmdSummaryLoads = named(new QPushButton(page), "cmdSummaryLoads");
    cmdSummaryLoads->setEnabled(false);
    connect(cmdUpdateLoads, &QPushButton::clicked, this, [this] { cmdUpdateLoads_Click(); });
    connect(cmdResetLoads, &QPushButton::clicked, this, [this] { cmdResetLoads_Click(); });
    connect(cmdSummaryLoads, &QPushButton::clicked, this, [this] { cmdSummaryLoads_Click(); });
    auto* hb = new QHBoxLayout;
    hb->addWidget(cbHybridOn);
    hb->addWidget(cmdUpdateLoads);
    hb->addWidget(cmdResetLoads);
    hb->addWidget(cmdSummaryLoads);
    h->addLayout(hb, 3, 0, 1, 5);
    v->addWidget(CAHybridFrame2);
    v->addStretch();
    HZTabs->addTab(scrolled(page), QString());
}

void frmHZDesign::buildFluidPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FLFrame"));
    auto* g = new QGridLayout(page);
    int r = 0;
    auto row = [&](const char* captionName, int captionIndex, QWidget* input, const char* unitName,
                   int unitIndex) {
        g->addWidget(named(new QLabel(page), captionName, captionIndex), r, 0);
        g->addWidget(input, r, 1);
        if (unitName) g->addWidget(named(new QLabel(page), unitName, unitIndex), r, 2);
        ++r;
    };
    for (int m = 0; m < 2; ++m) {
        auto* e = named(new QLineEdit(page), "FLInletTempText", m);
        FLInletTempText[size_t(m)] = e;
        NumericBox* b = box(
            e,
            ruled(horizontalRule(m == 0 ? HzInput::CoolingInlet : HzInput::HeatingInlet), "###0.0", VariantT),
            [this, m] { return m_d.inletTemp[size_t(m)]; },
            [this, m](double v) { m_d.inletTemp[size_t(m)] = v; });
        // Typing re-reads the loads window's answer; leaving the box hands
        // both temperatures over first.
        b->afterStore = [this] { ShowLinkedPumpRangeError(); };
        b->afterLeave = [this] {
            m_pushingInletTemp = true;
            ShowLinkedPumpRangeError();
            m_pushingInletTemp = false;
        };
        row("FLInletTempLabel", m, e, "FLInletTempUnitsLabel", m);
    }
    auto* flow = named(new QLineEdit(page), "FLFlowRateText");
    box(
        flow, ruled(horizontalRule(HzInput::FlowRate), "##0.00"), [this] { return m_d.flowRate; },
        [this](double v) {
            m_d.flowRate = v;
            if (!m_d.transferringLoadsIn)
                if (LoadsModule* lw = openLoadsWindow(); lw && lw == LoadsHome()) lw->setFlowRate(v);
        });
    row("FLFlowRateLabel", -1, flow, "FLFlowRateUnitsLabel", -1);
    FLFluidTypeCombo = named(new QComboBox(page), "FLFluidTypeCombo");
    FLFluidTypeCombo->setEditable(true);
    connect(FLFluidTypeCombo, &QComboBox::activated, this, [this](int i) { FLFluidTypeCombo_Click(i); });
    connect(FLFluidTypeCombo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (m_settingUnits) return;
        const QString text = FLFluidTypeCombo->currentText();
        const int i = FLFluidTypeCombo->findText(text, Qt::MatchExactly);
        if (i < 0 && !text.isEmpty()) {
            m_d.fluidType = 7;
            m_d.customFluidName = text;
            m_d.fluidName = text;
            MarkCalculationStale();
        }
    });
    row("FLFluidTypeLabel", -1, FLFluidTypeCombo, nullptr, 0);
    FLFreezePointCombo = named(new QComboBox(page), "FLFreezePointCombo");
    connect(FLFreezePointCombo, &QComboBox::activated, this, [this](int i) { FLFreezePointCombo_Click(i); });
    row("FLFreezingPointLabel", 0, FLFreezePointCombo, "FLFreezingPointLabel", 1);
    auto* pct = named(new QLineEdit(page), "FLPercentAntifreezeText");
    box(
        pct, ruled(horizontalRule(HzInput::PercentAntifreeze), "###0"),
        [this] { return m_d.percentAntifreeze; }, [this](double v) { m_d.percentAntifreeze = v; });
    row("FLPercentAntifreezeLabel", -1, pct, nullptr, 0);
    auto* opts = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        FLPercentOption[size_t(k)] = named(new QRadioButton(page), "FLPercentOption", k);
        opts->addWidget(FLPercentOption[size_t(k)]);
        connect(FLPercentOption[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (!on || m_settingUnits) return;
            m_d.byWeightOn = k == 0;
            LookUpAntifreezePercent(m_d);
            if (m_d.autoFluidEntryOn) LookUpFluidProperties(m_d);
            MarkCalculationStale();
            SetAllUnits();
        });
    }
    g->addLayout(opts, r++, 1);
    FLAutoEntryCheck = named(new QCheckBox(page), "FLAutoEntryCheck");
    connect(FLAutoEntryCheck, &QCheckBox::toggled, this, [this](bool on) { FLAutoEntryCheck_Click(on); });
    g->addWidget(FLAutoEntryCheck, r++, 1);
    PIDesignTemperatureCombo = named(new QComboBox(page), "PIDesignTemperatureCombo");
    connect(PIDesignTemperatureCombo, &QComboBox::activated, this,
            [this](int i) { PIDesignTemperatureCombo_Click(i); });
    row("FLDesignTemperatureLabel", -1, PIDesignTemperatureCombo, "FLDesignTemperatureUnitsLabel", -1);
    auto* cp = named(new QLineEdit(page), "FLSpecificHeatText");
    box(
        cp, ruled(horizontalRule(HzInput::SpecificHeat), "##0.000"), [this] { return m_d.specificHeat; },
        [this](double v) { m_d.specificHeat = v; });
    row("FLSpecificHeatLabel", -1, cp, "FLSpecificHeatUnitsLabel", -1);
    auto* rho = named(new QLineEdit(page), "FLFluidDensityText");
    box(
        rho, ruled(horizontalRule(HzInput::FluidDensity), "###0.00"), [this] { return m_d.fluidDensity; },
        [this](double v) { m_d.fluidDensity = v; });
    row("FLDensityLabel", -1, rho, "FLDensityUnitsLabel", -1);
    auto* tables = named(new QPushButton(page), "FLTablesButton");
    connect(tables, &QPushButton::clicked, this, [this] { FLTablesButton_Click(); });
    g->addWidget(tables, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
    HZTabs->addTab(scrolled(page), QString());
}

void frmHZDesign::buildSoilPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SOFrame"));
    auto* g = new QGridLayout(page);
    int r = 0;
    auto row = [&](const char* captionName, int captionIndex, QWidget* input, const char* unitName,
                   int unitIndex) {
        g->addWidget(named(new QLabel(page), captionName, captionIndex), r, 0);
        g->addWidget(input, r, 1);
        if (unitName) g->addWidget(named(new QLabel(page), unitName, unitIndex), r, 2);
        ++r;
    };
    SOSoilTypeCombo = named(new QComboBox(page), "SOSoilTypeCombo");
    connect(SOSoilTypeCombo, &QComboBox::activated, this, [this](int i) { SOSoilTypeCombo_Click(i); });
    row("SOSoilTypeLabel", -1, SOSoilTypeCombo, nullptr, 0);
    auto* gt = named(new QLineEdit(page), "SOGroundTempText");
    box(
        gt, ruled(horizontalRule(HzInput::GroundTemperature), "###0.0", VariantT),
        [this] { return m_d.groundTemperature; },
        [this](double v) {
            m_d.groundTemperature = v;
            calculateDepthGroundTemperatures(m_d);
            showCorrectedTemperatures();
        });
    row("SOGroundTempLabel", -1, gt, "SOGroundTempUnitsLabel", -1);
    auto* k = named(new QLineEdit(page), "SOThermalConductivityText");
    box(
        k, ruled(horizontalRule(HzInput::SoilConductivity), "##0.000"),
        [this] { return m_d.soilConductivity; },
        [this](double v) {
            m_d.soilConductivity = v;
            if (m_d.energySlabModeOn) CheckEnergySlabDepths(m_d);
        });
    row("SOThermalConductivityLabel", -1, k, "SOThermalConductivityUnitsLabel", -1);
    auto* a = named(new QLineEdit(page), "SOThermalDiffusivityText");
    box(
        a, ruled(horizontalRule(HzInput::SoilDiffusivity), "##0.000"), [this] { return m_d.soilDiffusivity; },
        [this](double v) {
            m_d.soilDiffusivity = v;
            if (m_d.energySlabModeOn) CheckEnergySlabDepths(m_d);
            calculateDepthGroundTemperatures(m_d);
            showCorrectedTemperatures();
        });
    row("SOThermalDiffusivityLabel", -1, a, "SOThermalDiffusivityUnitsLabel", -1);
    auto* swing = named(new QLineEdit(page), "SOAirTempSwingText");
    box(
        swing, ruled(horizontalRule(HzInput::AirTemperatureSwing)),
        [this] { return m_d.airTemperatureSwing; },
        [this](double v) {
            m_d.airTemperatureSwing = v;
            calculateDepthGroundTemperatures(m_d);
            showCorrectedTemperatures();
        });
    row("SOAirTempSwingLabel", -1, swing, "SOAirTempSwingUnitsLabel", -1);
    for (int m = 0; m < 2; ++m) {
        auto* day = named(new QLineEdit(page), "SODayText", m);
        box(
            day, ruled(horizontalRule(m == 0 ? HzInput::WarmestDay : HzInput::ColdestDay), "##0"),
            [this, m] { return m_d.extremeDay[size_t(m)]; },
            [this, m](double v) {
                m_d.extremeDay[size_t(m)] = v;
                calculateDepthGroundTemperatures(m_d);
                showCorrectedTemperatures();
            });
        row("SODayLabel", m, day, nullptr, 0);
    }
    for (int m = 0; m < 2; ++m) {
        SOCorrectedTempText[size_t(m)] = named(new QLabel(page), "SOCorrectedTempText", m);
        row("SOCorrectedTempLabel", m, SOCorrectedTempText[size_t(m)], nullptr, 0);
    }
    SOEnergySlabSwingTempFrame = named(new QGroupBox(page), "SOEnergySlabSwingTempFrame");
    auto* s = new QGridLayout(SOEnergySlabSwingTempFrame);
    for (int month = 0; month < 12; ++month) {
        auto* e = named(new QLineEdit(page), "SORoomTempText", month);
        box(
            e, ruled(horizontalRule(HzInput::RoomTemperature), "###0.0", VariantT),
            [this, month] { return m_d.slabAirTemperature[size_t(month)]; },
            [this, month](double v) {
                m_d.slabAirTemperature[size_t(month)] = v;
                calculateDepthGroundTemperatures(m_d);
                showCorrectedTemperatures();
            });
        s->addWidget(new QLabel(QLocale().monthName(month + 1, QLocale::ShortFormat), page), month / 6 * 2,
                     month % 6);
        s->addWidget(e, month / 6 * 2 + 1, month % 6);
    }
    g->addWidget(SOEnergySlabSwingTempFrame, r++, 0, 1, 3);
    // Check Soil Tables and the diffusivity calculator.
    auto* soilButtons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = named(new QPushButton(page), "SOSoilCommand", i);
        soilButtons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0)
                m_host->openSoilTables();
            else
                m_host->openDiffusivityCalculator();
        });
    }
    soilButtons->addStretch();
    g->addLayout(soilButtons, r++, 0, 1, 3);
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
    HZTabs->addTab(scrolled(page), QString());
}

void frmHZDesign::buildPipePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PIFrame"));
    auto* g = new QGridLayout(page);
    int r = 0;
    auto row = [&](const char* captionName, int captionIndex, QWidget* input, const char* unitName,
                   int unitIndex) {
        g->addWidget(named(new QLabel(page), captionName, captionIndex), r, 0);
        g->addWidget(input, r, 1);
        if (unitName) g->addWidget(named(new QLabel(page), unitName, unitIndex), r, 2);
        ++r;
    };
    PIPipeDiameterCombo = named(new QComboBox(page), "PIPipeDiameterCombo");
    row("PIPipeResistanceLabel", 3, PIPipeDiameterCombo, nullptr, 0);
    for (int k = 0; k < 2; ++k) {
        PIPipeResistanceCombo[size_t(k)] = named(new QComboBox(page), "PIPipeResistanceCombo", k);
        row("PIPipeResistanceLabel", 1 + k, PIPipeResistanceCombo[size_t(k)], nullptr, 0);
        connect(PIPipeResistanceCombo[size_t(k)], &QComboBox::activated, this,
                [this] { PIPipeCombo_Click(); });
    }
    connect(PIPipeDiameterCombo, &QComboBox::activated, this, [this] { PIPipeCombo_Click(); });
    for (int k = 0; k < 2; ++k) {
        auto* e = named(new QLineEdit(page), "PIPipeDiameterText", k);
        box(
            e,
            ruled(horizontalRule(k == 0 ? HzInput::PipeOuterDiameter : HzInput::PipeInnerDiameter),
                  "##0.000"),
            [this, k] { return m_d.pipeDiameter[size_t(k)]; },
            [this, k](double v) {
                m_d.pipeDiameter[size_t(k)] = v;
                UpdatePipeResistance(m_d);
                if (m_d.energySlabModeOn) calculateEnergySlabThermalResistance(m_d);
                if (!m_settingUnits) SetAllUnits();
            });
        row("PIPipeDiameterLabel", k, e, "PIPipeDiameterUnitsLabel", k);
    }
    auto* rp = named(new QLineEdit(page), "PIPipeResistanceText");
    box(
        rp, ruled(horizontalRule(HzInput::PipeResistance), "##0.0000"), [this] { return m_d.pipeResistance; },
        [this](double v) { m_d.pipeResistance = v; })
        ->onRefused = [this](const QString&) {
        // A refused resistance gives way to the one the pipe data give.
        UpdatePipeResistance(m_d);
        if (!m_settingUnits) SetAllUnits();
    };
    row("PIPipeResistanceLabel", 0, rp, "PIPipeResistanceUnitsLabel", -1);
    auto* slab = named(new QLineEdit(page), "PIEnergySlabThermalResistanceText");
    slab->setReadOnly(true);
    box(
        slab, cfg(UnitConversion::scale(units::BtuhftFPerWmk), 0, 1000, 0, "##0.0000"),
        [this] { return m_d.energySlabResistance; }, [](double) {});
    auto* slabFrame = named(new QGroupBox(page), "PIEnergySlabThermalResistanceFrame");
    auto* sl = new QHBoxLayout(slabFrame);
    sl->addWidget(slab);
    sl->addWidget(named(new QLabel(page), "PIEnergySlabResistanceUnitsLabel"));
    g->addWidget(slabFrame, r++, 0, 1, 3);
    auto* pipeTables = named(new QPushButton(page), "PIPipeTablesCommand");
    connect(pipeTables, &QPushButton::clicked, this, [this] { PIPipeTablesCommand_Click(); });
    g->addWidget(pipeTables, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
    HZTabs->addTab(scrolled(page), QString());
}

void frmHZDesign::buildLayoutPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PAFrame_0"));
    auto* v = new QVBoxLayout(page);

    // Arrangement of the pipes in a trench.
    auto* arr = named(new QGroupBox(page), "PAFrame", 2);
    auto* ag = new QHBoxLayout(arr);
    for (int i = 0; i < 5; ++i) {
        PAConfigurationOption[size_t(i)] = named(new QRadioButton(page), "PAConfigurationOption", i);
        ag->addWidget(PAConfigurationOption[size_t(i)]);
        connect(PAConfigurationOption[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_settingUnits) PAConfigurationOption_Click(i);
        });
    }
    v->addWidget(arr);

    // Trench layout.
    PATrenchFrame = named(new QGroupBox(page), "PAFrame", 1);
    auto* tg = new QGridLayout(PATrenchFrame);
    const HzInput trenchInputs[3] = {HzInput::TrenchSeparation, HzInput::TrenchDepth, HzInput::TrenchWidth};
    for (int k = 0; k < 3; ++k) {
        auto* e = named(new QLineEdit(page), "PASeparationText", k);
        BoxConfig c = ruled(horizontalRule(trenchInputs[k]));
        if (k == 2) c.metricPattern = QStringLiteral("###0");
        NumericBox* b = box(
            e, c, [this, k] { return m_d.trenchDimension[size_t(k)]; },
            [this, k](double v) {
                m_d.trenchDimension[size_t(k)] = v;
                if (k == 0) {
                    if (m_d.fixedLengthModeOn) CalculateTrenchNumberFromAreaAndSeparation(m_d);
                }
                if (k == 1) {
                    calculateDepthGroundTemperatures(m_d);
                    showCorrectedTemperatures();
                }
            });
        b->afterLeave = [this, k] {
            // The depth box: the layers must fit; the width box: the pipes must.
            if (k == 1 && applyDepthRule(m_d)) {
                MsgBox(this, rt(MsgTrenchDepthModified, "Trench depth modified."), vbExclamation);
                calculateDepthGroundTemperatures(m_d);
            }
            if (k == 2 && applyWidthRules(m_d))
                MsgBox(this, rt(MsgTrenchWidthModified, "Trench width modified."), vbExclamation);
            if (m_d.fixedLengthModeOn)
                CalculateTrenchNumberFromAreaAndSeparation(m_d);
            else if (CalculateWidthFromTrenchNumberAndSeparation(m_d))
                MsgBox(this, rt(MsgTrenchWidthModified, "Trench width modified."), vbExclamation);
            SetAllUnits();
        };
        tg->addWidget(named(new QLabel(page), "PASeparationLabel", k), k, 0);
        tg->addWidget(e, k, 1);
        tg->addWidget(named(new QLabel(page), "PASeparationUnitsLabel", k), k, 2);
    }
    auto* tn = named(new QLineEdit(page), "PASeparationText", 6);
    BoxConfig tc = ruled(horizontalRule(HzInput::TrenchNumber), "###0");
    NumericBox* tb = box(
        tn, tc, [this] { return double(m_d.trenchNumber); },
        [this](double v) { m_d.trenchNumber = int(roundHalfEven(v)); });
    tb->afterLeave = [this] {
        CalculateWidthFromTrenchNumberAndSeparation(m_d);
        SetAllUnits();
    };
    PAConfigurationUpDown = named(new QSpinBox(page), "PAConfigurationUpDown", 0);
    PAConfigurationUpDown->setRange(1, 1000);
    connect(PAConfigurationUpDown, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_settingUnits || m_d.fixedLengthModeOn || value == m_d.trenchNumber) return;
        m_d.trenchNumber = value;
        CalculateWidthFromTrenchNumberAndSeparation(m_d);
        MarkCalculationStale();
        SetAllUnits();
    });
    tg->addWidget(named(new QLabel(page), "PASeparationLabel", 6), 3, 0);
    tg->addWidget(tn, 3, 1);
    tg->addWidget(PAConfigurationUpDown, 3, 2);
    auto* details = named(new QPushButton(QStringLiteral("?"), page), "CODetailsButton");
    connect(details, &QPushButton::clicked, this, [this] { CODetailsButton_Click(); });
    tg->addWidget(details, 0, 3);
    v->addWidget(PATrenchFrame);

    // Pipes in a trench (straight pipes) or the slinky coil.
    PAInTrenchFrame = named(new QGroupBox(page), "PAFrame", 3);
    auto* ig = new QGridLayout(PAInTrenchFrame);
    for (int k = 0; k < 3; ++k) {
        auto* e = named(new QLineEdit(page), "PAInTrenchConfigurationText", k);
        BoxConfig c = ruled(horizontalRule(HzInput::VerticalSeparation));
        c.metricPattern = QStringLiteral("###0");
        NumericBox* b = box(
            e, c,
            [this, k] {
                if (isSlinky(m_d.configurationType)) return k < 2 ? m_d.slinkyDimension[size_t(k)] : 0.0;
                return k > 0 ? m_d.pipeSeparation[size_t(k - 1)] : 0.0;
            },
            [this, k](double v) {
                if (isSlinky(m_d.configurationType)) {
                    if (k < 2) m_d.slinkyDimension[size_t(k)] = v;
                } else if (k > 0) {
                    m_d.pipeSeparation[size_t(k - 1)] = v;
                }
            });
        m_inTrenchBoxes[size_t(k)] = b;
        b->afterLeave = [this, k] { inTrenchBoxLeft(k); };
        PAInTrenchLabel[size_t(k)] = named(new QLabel(page), "PAInTrenchConfigurationLabel", k);
        ig->addWidget(PAInTrenchLabel[size_t(k)], k, 0);
        ig->addWidget(e, k, 1);
        ig->addWidget(named(new QLabel(page), "PAInTrenchConfigurationUnitsLabel", k), k, 2);
    }
    auto* pipes = named(new QLineEdit(page), "PAPipeNumberText");
    NumericBox* pipeCount = box(
        pipes, ruled(horizontalRule(HzInput::PipesPerTrench), "###0"),
        [this] { return double(m_d.pipeNumber); },
        [this](double v) {
            const int columns = m_d.configurationType + 1;
            int n = int(roundHalfEven(v));
            if (!isSlinky(m_d.configurationType)) n = std::max(columns, n / columns * columns);
            m_d.pipeNumber = n;
        });
    pipeCount->afterLeave = [this] {
        // More layers may need a deeper trench.
        if (applyDepthRule(m_d)) {
            MsgBox(this, rt(MsgTrenchDepthModified, "Trench depth modified."), vbExclamation);
            calculateDepthGroundTemperatures(m_d);
        }
        SetAllUnits();
    };
    ig->addWidget(named(new QLabel(page), "PAPipeNumberLabel"), 3, 0);
    ig->addWidget(pipes, 3, 1);
    PAOffsetCheck = named(new QCheckBox(page), "PAOffsetCheck");
    connect(PAOffsetCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (m_settingUnits) return;
        m_d.offsetOn = on ? 1 : 0;
        // Staggered pipes need a wider trench.
        if (on && applyWidthRules(m_d)) {
            MsgBox(this, rt(MsgTrenchWidthModified, "Trench width modified."), vbExclamation);
            SetAllUnits();
        }
        MarkCalculationStale();
    });
    ig->addWidget(PAOffsetCheck, 4, 1);
    v->addWidget(PAInTrenchFrame);

    // Energy slab.
    PAEnergySlabFrame = named(new QGroupBox(page), "PAEnergySlabFrame");
    auto* eg = new QGridLayout(PAEnergySlabFrame);
    auto slabBox = [&](const char* name, int index, BoxConfig c, std::function<double()> get,
                       std::function<void(double)> set, int row, int col) {
        auto* e = named(new QLineEdit(page), name, index);
        NumericBox* b = box(e, c, std::move(get), std::move(set));
        b->afterLeave = [this] {
            if (CheckEnergySlabDepths(m_d)) MsgBox(this, GetResourceText(SlabDepthsMessage), vbExclamation);
            calculateEnergySlabThermalResistance(m_d);
            CalculatePipeLinesFromWidthAndSpacing();
            calculateDepthGroundTemperatures(m_d);
            SetAllUnits();
        };
        eg->addWidget(e, row, col);
    };
    slabBox(
        "PAEnergySlabDepthText", 0, zeroStays(ruled(horizontalRule(HzInput::SlabDepth), "###0.00")),
        [this] { return m_d.energySlabDepth; }, [this](double v) { m_d.energySlabDepth = v; }, 0, 1);
    slabBox(
        "PAEnergySlabPipeSpacingText", 0, ruled(horizontalRule(HzInput::SlabPipeSpacing), "###0.00"),
        [this] { return m_d.energySlabPipeSpacing; }, [this](double v) { m_d.energySlabPipeSpacing = v; }, 1,
        1);
    eg->addWidget(named(new QLabel(page), "PAEnergySlabLabel", 0), 0, 0);
    eg->addWidget(named(new QLabel(page), "PAEnergySlabLabel", 1), 1, 0);
    eg->addWidget(named(new QLabel(page), "PAEnergySlabColumnLabel", 0), 2, 1);
    eg->addWidget(named(new QLabel(page), "PAEnergySlabColumnLabel", 1), 2, 2);
    for (int layer = 0; layer < 2; ++layer) {
        slabBox(
            "PAEnergySlabThicknessText", layer,
            zeroStays(ruled(horizontalRule(HzInput::SlabThickness), "###0.00")),
            [this, layer] { return m_d.energySlabThickness[size_t(layer)]; },
            [this, layer](double v) { m_d.energySlabThickness[size_t(layer)] = v; }, 3, 1 + layer);
        slabBox(
            "PAEnergySlabThermalConductivityText", layer,
            zeroStays(ruled(horizontalRule(HzInput::SlabConductivity), "###0.00")),
            [this, layer] { return m_d.energySlabConductivity[size_t(layer)]; },
            [this, layer](double v) { m_d.energySlabConductivity[size_t(layer)] = v; }, 4, 1 + layer);
        slabBox(
            "PAEnergySlabThermalDiffusivityText", layer,
            zeroStays(ruled(horizontalRule(HzInput::SlabDiffusivity), "###0.00")),
            [this, layer] { return m_d.energySlabDiffusivity[size_t(layer)]; },
            [this, layer](double v) { m_d.energySlabDiffusivity[size_t(layer)] = v; }, 5, 1 + layer);
    }
    for (int k = 3; k < 6; ++k)
        eg->addWidget(named(new QLabel(page), "PAEnergySlabLabel", k - 1), k, 0);
    PAPipeLinesLabel[0] = named(new QLabel(page), "PAPipeLinesLabel", 0);
    PAPipeLinesLabel[1] = named(new QLabel(page), "PAPipeLinesLabel", 1);
    eg->addWidget(PAPipeLinesLabel[0], 6, 0);
    eg->addWidget(PAPipeLinesLabel[1], 6, 1);
    auto* slabDetails = named(new QPushButton(QStringLiteral("?"), page), "COSlabDetailsButton");
    connect(slabDetails, &QPushButton::clicked, this, [this] { COSlabDetailsButton_Click(); });
    eg->addWidget(slabDetails, 0, 3);
    v->addWidget(PAEnergySlabFrame);

    // Length mode, fixed area and prediction time.
    auto* mode = named(new QGroupBox(page), "PAFrame", 4);
    auto* mg = new QGridLayout(mode);
    PAFixedLengthModeCheck = named(new QCheckBox(page), "PAFixedLengthModeCheck");
    connect(PAFixedLengthModeCheck, &QCheckBox::toggled, this,
            [this](bool on) { PAFixedLengthModeCheck_Click(on); });
    mg->addWidget(PAFixedLengthModeCheck, 0, 0, 1, 3);
    for (int k = 0; k < 2; ++k) {
        auto* e = named(new QLineEdit(page), "PAFixedAreaText", k);
        NumericBox* b = box(
            e, ruled(horizontalRule(k == 0 ? HzInput::FieldWidth : HzInput::FieldLength)),
            [this, k] { return m_d.fixedAreaDimensions[size_t(k)]; },
            [this, k](double v) {
                m_d.fixedAreaDimensions[size_t(k)] = v;
                m_d.savedFixedAreaDimensions[size_t(k)] = v;
            });
        b->afterLeave = [this] {
            if (m_d.fixedLengthModeOn) CalculateTrenchNumberFromAreaAndSeparation(m_d);
            CalculatePipeLinesFromWidthAndSpacing();
            SetAllUnits();
        };
        mg->addWidget(named(new QLabel(page), "PAFixedAreaLabel", k), 1 + k, 0);
        mg->addWidget(e, 1 + k, 1);
        mg->addWidget(named(new QLabel(page), "PAFixedAreaUnitsLabel", k), 1 + k, 2);
    }
    auto* years = named(new QLineEdit(page), "PATimeText", 0);
    box(
        years, ruled(predictionTimeTypingRule(), "###0.0"), [this] { return m_d.numberOfYears; },
        [this](double v) { m_d.numberOfYears = v; });
    mg->addWidget(named(new QLabel(page), "PATimeLabel", 0), 3, 0);
    mg->addWidget(years, 3, 1);
    mg->addWidget(named(new QLabel(page), "PATimeUnitsLabel", 0), 3, 2);
    v->addWidget(mode);
    v->addStretch();
    HZTabs->addTab(scrolled(page), QString());
}

// ---- Help and table pages -----------------------------------------------------------------------

QString frmHZDesign::helpAddress(const QString& page, const QString& extension) const {
    return languageHelpPage(page + extension);
}

QString frmHZDesign::tableAddress(const QString& table) const {
    return languageHelpPage(languageTablePageName(table, m_host->metricMenuChecked()));
}

void frmHZDesign::FLTablesButton_Click() {
    m_host->openBrowser(tableAddress(QStringLiteral("FluidTables")), 0);
}

void frmHZDesign::PIPipeTablesCommand_Click() {
    m_host->openBrowser(tableAddress(QStringLiteral("PipeTables")), 0);
}

void frmHZDesign::CODetailsButton_Click() {
    m_host->openBrowser(helpAddress(QStringLiteral("Trenchinfo"), QStringLiteral(".htm")), 13000);
}

void frmHZDesign::COSlabDetailsButton_Click() {
    m_host->openBrowser(helpAddress(QStringLiteral("EnergySlabInfo"), QStringLiteral(".htm")), 13000);
}

void frmHZDesign::inTrenchBoxLeft(int k) {
    if (isSlinky(m_d.configurationType)) {
        // The loop pitch and diameter settle between 10 and 56 in; a loop
        // wider than the trench widens it.
        if (k < 2) m_d.slinkyDimension[size_t(k)] = settleSlinkyDimension(m_d.slinkyDimension[size_t(k)]);
        if (applyWidthRules(m_d))
            MsgBox(this, rt(MsgTrenchWidthModified, "Trench width modified."), vbExclamation);
    } else if (k == 1) {
        if (applyDepthRule(m_d)) {
            MsgBox(this, rt(MsgTrenchDepthModified, "Trench depth modified."), vbExclamation);
            calculateDepthGroundTemperatures(m_d);
        }
    } else if (k == 2) {
        if (applyWidthRules(m_d))
            MsgBox(this, rt(MsgTrenchWidthModified, "Trench width modified."), vbExclamation);
        if (m_d.fixedLengthModeOn)
            CalculateTrenchNumberFromAreaAndSeparation(m_d);
        else
            CalculateWidthFromTrenchNumberAndSeparation(m_d);
    }
    SetAllUnits();
}

void frmHZDesign::CalculatePipeLinesFromWidthAndSpacing() {
    if (m_d.energySlabPipeSpacing != 0)
        m_d.energySlabPipeLines =
            std::max(1, int(roundHalfEven(m_d.fixedAreaDimensions[0] / m_d.energySlabPipeSpacing)));
    if (PAPipeLinesLabel[1]) PAPipeLinesLabel[1]->setText(Format(m_d.energySlabPipeLines, u"###0"));
}

void frmHZDesign::buildExtraPowerPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("EKWFrame"));
    auto* g = new QGridLayout(page);
    // Items 1, 4 and 6 are shaft powers the user enters (kW or hp); items 0,
    // 3 and 5 the input powers they need at the motor efficiency.
    const int shaft[3] = {1, 4, 6};
    for (int i = 0; i < 7; ++i) {
        EKWPumpPowerText[size_t(i)] = named(new QLineEdit(page), "EKWPumpPowerText", i);
        g->addWidget(named(new QLabel(page), "EKWPumpPowerLabel", i), i, 0);
        g->addWidget(EKWPumpPowerText[size_t(i)], i, 1);
        g->addWidget(named(new QLabel(page), "EKWPumpPowerUnitsLabel", i), i, 2);
    }
    auto derive = [this] {
        m_d.extraKW[0] = requiredInputPower(m_d.extraKW[1], m_d.pumpMotorEfficiency);
        m_d.extraKW[3] = requiredInputPower(m_d.extraKW[4], m_d.coolingTowerMotorEfficiency[0]);
        m_d.extraKW[5] = requiredInputPower(m_d.extraKW[6], m_d.coolingTowerMotorEfficiency[1]);
    };
    for (int k = 0; k < 3; ++k) {
        const int i = shaft[k];
        // Shaft powers are typed and shown in hP in English units and in kW
        // in metric units, and held in kW: the conversion applies while the
        // window's metric switch is off.
        BoxContext c;
        c.metric = [this] { return m_metric != 1; };
        c.settingUnits = [this] { return m_settingUnits; };
        c.markStale = [this] { MarkCalculationStale(); };
        auto* b = new NumericBox(
            EKWPumpPowerText[size_t(i)], ruled(horizontalRule(HzInput::ShaftPower), "###0.0"), c,
            [this, i] { return m_d.extraKW[size_t(i)]; },
            [this, i, derive](double v) {
                m_d.extraKW[size_t(i)] = v;
                derive();
            },
            this);
        m_boxes.push_back(b);
        b->afterLeave = [this] { SetAllUnits(); };
        auto* e = named(new QLineEdit(page), "EKWPumpEfficiencyText", k);
        NumericBox* eb = box(
            e, ruled(horizontalRule(HzInput::MotorEfficiency), "#0"),
            [this, k] {
                return k == 0 ? m_d.pumpMotorEfficiency : m_d.coolingTowerMotorEfficiency[size_t(k - 1)];
            },
            [this, k, derive](double v) {
                if (k == 0)
                    m_d.pumpMotorEfficiency = v;
                else
                    m_d.coolingTowerMotorEfficiency[size_t(k - 1)] = v;
                derive();
            });
        eb->afterLeave = [this] { SetAllUnits(); };
        g->addWidget(named(new QLabel(page), "EKWPumpEfficiencyLabel", k), 7 + k, 0);
        g->addWidget(e, 7 + k, 1);
        g->addWidget(named(new QLabel(QStringLiteral("%"), page), "EKWPumpEfficiencyUnitsLabel", k), 7 + k,
                     2);
    }
    auto* other = EKWPumpPowerText[2];
    box(
        other, ruled(horizontalRule(HzInput::AdditionalPower), "###0.0"), [this] { return m_d.extraKW[2]; },
        [this](double v) { m_d.extraKW[2] = v; });
    for (int i : {0, 3, 5}) {
        EKWPumpPowerText[size_t(i)]->setReadOnly(true);
        EKWPumpPowerText[size_t(i)]->setStyleSheet(
            QStringLiteral("QLineEdit { background: palette(button); }"));
        box(
            EKWPumpPowerText[size_t(i)], ruled(horizontalRule(HzInput::InputPower), "###0.0"),
            [this, i] { return m_d.extraKW[size_t(i)]; }, [](double) {});
    }
    auto* calculator = named(new QPushButton(page), "EKWPumpPowerCommand");
    connect(calculator, &QPushButton::clicked, this, [this] { m_host->openPumpPowerCalculator(); });
    g->addWidget(calculator, 10, 0);
    g->setRowStretch(11, 1);
    g->setColumnStretch(3, 1);
    HZTabs->addTab(scrolled(page), QString());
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
    const bool metric = m_metric == 1;
    const QString ftOrM = metric ? rt(3306, "m") : rt(3307, "ft");
    const QString inOrCm = metric ? rt(5022, "cm") : rt(2417, "in");
    const QString temp = metric ? rt(2205, "°C") : rt(2206, "°F");
    const int tabs[] = {9025, 2003, 2004, 3002, 5010, 2007, 2010};
    const char* tabTexts[] = {"Results",       "Fluid",    "Soil",       "Piping",
                              "Configuration", "Extra kW", "Information"};
    for (int i = 0; i < 7; ++i)
        HZTabs->setTabText(i, rt(tabs[i], tabTexts[i]));
    MetricCheckBox->setText(ProgramText(15005, QStringLiteral("Metric On/Off")));
    rangeErrorLbl->setText(rt(6613, "Design Invalid: Inlet Temp out of range for selected pump"));
    auto set = [this](const QString& name, const QString& text) {
        if (auto* w = control<QLabel>(name))
            w->setText(text);
        else if (auto* b = control<QAbstractButton>(name))
            b->setText(text);
        else if (auto* gb = control<QGroupBox>(name))
            gb->setTitle(text);
    };
    // Results page.
    CACalculateCommand[0]->setText(rt(2002, "Calculate"));
    CATimeGraphCommand->setText(rt(12401, "Length") == QStringLiteral("Length")
                                    ? QStringLiteral("Graph")
                                    : rt(6500, "Graph of Results"));
    CATimeGraphCommand->setText(rt(6500, "Graph of Results"));
    CAPSBCommand->setText(rt(13120, "Piping Builder"));
    CAPSBCommand->setToolTip(rt(13127, "Export data to Piping System Builder"));
    set("CATopLabel_0", rt(2102, "COOLING"));
    set("CATopLabel_1", rt(2103, "HEATING"));
    set("CATitleFrame", rt(2101, "Calculation of Required Bore Lengths"));
    set("CAHybridFrame", rt(2141, "Load Balance"));
    set("CAHybridModeLabel_0", rt(2839, "Cooling"));
    set("CAHybridModeLabel_1", rt(2840, "Heating"));
    set("CAHybridPanelModeLabel_0", rt(2839, "Cooling"));
    set("CAHybridPanelModeLabel_1", rt(2840, "Heating"));
    set("CAPercentPeakLabel", rt(12877, "Peaks"));
    set("CAPercentTotalLabel", rt(12878, "Totals"));
    for (int m = 0; m < 2; ++m)
        CAPeakOnlyCheck[size_t(m)]->setText(rt(12877, "Peaks"));
    cmdResetLoads->setText(rt(12853, "Reset"));
    cmdSummaryLoads->setText(rt(12854, "Summary"));
    cmdUpdateLoads->setText(rt(9065, "Update"));
    cbHybridOn->setText(rt(9000, "On"));
    CAHybridFrame2->setTitle(rt(12855, "Optional Hybrid System: ") + u' ' +
                             (m_d.hybridOn ? rt(9000, "On") : rt(9001, "Off")));
    // Fluid page.
    set("FLInletTempLabel_0", rt(2203, "Cooling:"));
    set("FLInletTempLabel_1", rt(2204, "Heating:"));
    set("FLInletTempUnitsLabel_0", temp);
    set("FLInletTempUnitsLabel_1", temp);
    set("FLFlowRateLabel", rt(2207, "Design System Flow Rate"));
    set("FLFlowRateUnitsLabel", metric ? rt(2209, "(L/min)/3.5kW") : rt(2210, "gpm/ton"));
    set("FLFluidTypeLabel", rt(2223, "Fluid Type:"));
    set("FLFreezingPointLabel_0", rt(520, "Freezing Point"));
    set("FLFreezingPointLabel_1", temp);
    set("FLPercentAntifreezeLabel", rt(13160, "Antifreeze Percentage"));
    FLPercentOption[0]->setText(rt(12506, "% by Weight"));
    FLPercentOption[1]->setText(rt(12507, "% by Volume"));
    FLAutoEntryCheck->setText(rt(9062, "Automatic Entry Mode"));
    set("FLDesignTemperatureLabel", rt(12054, "Design Temperature"));
    set("FLDesignTemperatureUnitsLabel", temp);
    set("FLSpecificHeatLabel", rt(2216, "Specific Heat (Cp):"));
    set("FLSpecificHeatUnitsLabel", metric ? rt(2217, "kJ/(K*kg)") : rt(2218, "Btu/(°F*lbm)"));
    set("FLDensityLabel", rt(2219, "Density (rho):"));
    set("FLDensityUnitsLabel", metric ? rt(2220, "kg/m^3") : rt(2221, "lb/ft^3"));
    // Soil page.
    set("SOSoilTypeLabel", rt(3308, "Soil Type"));
    set("SOGroundTempLabel", rt(2303, "Ground Temperature:"));
    set("SOGroundTempUnitsLabel", temp);
    set("SOThermalConductivityLabel", rt(2445, "Thermal Conductivity"));
    set("FLTablesButton", rt(2222, "Check Fluid Tables"));
    set("PIPipeTablesCommand", rt(2422, "Check Pipe Tables"));
    set("SOSoilCommand_0", rt(2311, "Check Soil Tables"));
    set("SOSoilCommand_1", rt(1037, "Diffusivity Calculator"));
    set("EKWPumpPowerCommand", rt(5155, "Pump Power Calculator"));
    set("SOThermalConductivityUnitsLabel", metric ? rt(2306, "W/(m*K)") : rt(2307, "Btu/(h*ft*°F)"));
    set("SOThermalDiffusivityLabel", rt(2308, "Thermal Diffusivity"));
    set("SOThermalDiffusivityUnitsLabel", metric ? rt(2309, "m^2/day") : rt(2310, "ft^2/day"));
    set("SOAirTempSwingLabel", rt(3312, "Regional Air Temperature Swing:"));
    set("SOAirTempSwingUnitsLabel", temp);
    set("SODayLabel_0",
        rt(3314, "Summer") + QStringLiteral(" - ") + rt(3315, "Coldest/Warmest Day in Year (1-365):"));
    set("SODayLabel_1",
        rt(3313, "Winter") + QStringLiteral(" - ") + rt(3315, "Coldest/Warmest Day in Year (1-365):"));
    for (int m = 0; m < 2; ++m)
        set(QStringLiteral("SOCorrectedTempLabel_%1").arg(m),
            (m == 0 ? rt(2839, "Cooling") : rt(2840, "Heating")) + QStringLiteral(" - ") +
                (metric ? rt(3316, "Corrected Temperature (°C):") : rt(3317, "Corrected Temperature (°F):")));
    SOEnergySlabSwingTempFrame->setTitle(
        rt(14443, "Temperature Variation of Airspace Directly Above Energy Slab"));
    // Pipe page.
    set("PIPipeResistanceLabel_3", rt(2438, "Pipe Size:"));
    set("PIPipeResistanceLabel_1", rt(2436, "Pipe Type:"));
    set("PIPipeResistanceLabel_2", rt(2437, "Flow Type:"));
    set("PIPipeDiameterLabel_0", rt(2439, "Outer Diameter"));
    set("PIPipeDiameterLabel_1", rt(2440, "Inner Diameter"));
    set("PIPipeDiameterUnitsLabel_0", metric ? rt(2416, "mm") : rt(2417, "in"));
    set("PIPipeDiameterUnitsLabel_1", metric ? rt(2416, "mm") : rt(2417, "in"));
    set("PIPipeResistanceLabel_0", rt(2408, "Pipe Resistance:"));
    set("PIPipeResistanceUnitsLabel", metric ? rt(2404, "m*K/W") : rt(2405, "h*ft*°F/Btu"));
    set("PIEnergySlabThermalResistanceFrame", rt(14444, "Energy Slab Thermal Resistance"));
    set("PIEnergySlabResistanceUnitsLabel", metric ? rt(2404, "m*K/W") : rt(2405, "h*ft*°F/Btu"));
    // Configuration page.
    set("PAFrame_1", rt(5011, "Trench Layout"));
    set("PAFrame_3", rt(5012, "Pipe Configuration in Trench"));
    set("PAFrame_2", rt(2501, "Ground Field Arrangement"));
    set("PAFrame_4", rt(14432, "Fixed Area Mode"));
    for (int i = 0; i < 5; ++i)
        PAConfigurationOption[size_t(i)]->setText(QString::number(i + 1));
    set("PASeparationLabel_0", unitCaption(rt(5013, "Separation"), ftOrM));
    set("PASeparationLabel_1", unitCaption(rt(5014, "Depth"), ftOrM));
    set("PASeparationLabel_2", unitCaption(rt(5015, "Width"), inOrCm));
    set("PASeparationLabel_6", rt(5005, "Trench Number"));
    const bool slinky = isSlinky(m_d.configurationType);
    PAInTrenchLabel[0]->setText(unitCaption(rt(5017, "Loop Pitch"), inOrCm));
    PAInTrenchLabel[1]->setText(
        unitCaption(slinky ? rt(5018, "Loop Diameter") : rt(5016, "Vertical Separation"), inOrCm));
    PAInTrenchLabel[2]->setText(unitCaption(rt(5034, "Horizontal Separation"), inOrCm));
    // The unit beside each box, which the reports print after the value.
    for (int k = 0; k < 3; ++k)
        set(QStringLiteral("PAInTrenchConfigurationUnitsLabel_%1").arg(k), inOrCm);
    set("PAPipeNumberLabel", rt(5020, "Total Number of Pipes"));
    PAOffsetCheck->setText(rt(5035, "Offset"));
    PAEnergySlabFrame->setTitle(rt(14431, "Energy Slab Parameters"));
    set("PAEnergySlabLabel_0", unitCaption(rt(14435, "Total Depth"), ftOrM));
    set("PAEnergySlabLabel_1", unitCaption(rt(14436, "Pipe Spacing"), ftOrM));
    set("PAEnergySlabColumnLabel_0", rt(14437, "Energy Slab"));
    set("PAEnergySlabColumnLabel_1", rt(14438, "Insulation"));
    set("PAEnergySlabLabel_2", unitCaption(rt(12806, "Thickness"), ftOrM));
    set("PAEnergySlabLabel_3", unitCaption(rt(2445, "Thermal Conductivity"),
                                           metric ? rt(2306, "W/(m*K)") : rt(2307, "Btu/(h*ft*°F)")));
    set("PAEnergySlabLabel_4",
        unitCaption(rt(2308, "Thermal Diffusivity"), metric ? rt(2309, "m^2/day") : rt(2310, "ft^2/day")));
    PAPipeLinesLabel[0]->setText(rt(14439, "Pipe Lines") + u':');
    PAFixedLengthModeCheck->setText(rt(14432, "Fixed Area Mode"));
    set("PAFixedAreaLabel_0", unitCaption(rt(5015, "Width"), ftOrM));
    set("PAFixedAreaLabel_1", unitCaption(rt(12401, "Length"), ftOrM));
    set("PATimeLabel_0", rt(2510, "Prediction Time:"));
    set("PATimeUnitsLabel_0", rt(2511, "years"));
    // Extra power page.
    // Items: 0 input power and 1 shaft power of the circulation pumps, 2 other
    // power, 3/4 the cooling tower pump and 5/6 its fan (input, shaft).
    const QString input = rt(2607, "Required Input Power:");
    const QString pump = rt(2608, "Pump Power:");
    const QString powerTexts[] = {input,
                                  pump,
                                  rt(2604, "Additional Power") + u':',
                                  input,
                                  rt(2622, "Cooling Tower Pump") + u':',
                                  input,
                                  rt(2623, "Cooling Tower Fan") + u':'};
    for (int i = 0; i < 7; ++i) {
        set(QStringLiteral("EKWPumpPowerLabel_%1").arg(i), powerTexts[i]);
        // The shaft powers 1, 4 and 6 are in hP in English units.
        const bool shaft = i == 1 || i == 4 || i == 6;
        set(QStringLiteral("EKWPumpPowerUnitsLabel_%1").arg(i),
            shaft && !metric ? rt(2606, "hP") : rt(2605, "kW"));
    }
    set("EKWPumpEfficiencyLabel_0", rt(2609, "Pump Motor Efficiency:"));
    set("EKWPumpEfficiencyLabel_1", rt(2622, "Cooling Tower Pump") + u' ' + rt(2621, "Motor Efficiency"));
    set("EKWPumpEfficiencyLabel_2", rt(2623, "Cooling Tower Fan") + u' ' + rt(2621, "Motor Efficiency"));
    setTopFrameCaptions();
    // Information page.
    for (QLabel* l : findChildren<QLabel*>())
        if (const QVariant id = l->property("resourceId"); id.isValid())
            l->setText(ResourceTextOr(id.toInt(), l->objectName()));
}

void frmHZDesign::fillLists() {
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    FLFluidTypeCombo->clear();
    for (int i = 0; i < 7; ++i)
        FLFluidTypeCombo->addItem(rt(2224 + i, "Water"));
    SOSoilTypeCombo->clear();
    for (int i = 0; i < 9; ++i)
        SOSoilTypeCombo->addItem(rt(530 + i, "Soil"));
    PIPipeDiameterCombo->clear();
    for (int i = 0; i < modPipeDiameterList::PipeSizeCount; ++i)
        PIPipeDiameterCombo->addItem(modPipeDiameterList::GetPipeSizeName(i));
    PIPipeResistanceCombo[0]->clear();
    for (int i = 0; i < modPipeDiameterList::PipeTypeCount; ++i)
        PIPipeResistanceCombo[0]->addItem(modPipeDiameterList::GetPipeTypeName(i));
    PIPipeResistanceCombo[1]->clear();
    for (int i = 0; i < 3; ++i)
        PIPipeResistanceCombo[1]->addItem(rt(2450 + i, "Turbulent"));
    m_settingUnits = saved;
}

void frmHZDesign::showFluidLists() {
    const bool metric = m_metric == 1;
    FLFreezePointCombo->clear();
    PIDesignTemperatureCombo->clear();
    for (int i = 0; i < 7; ++i) {
        FLFreezePointCombo->addItem(metric ? Format(units::fToC(kFreezingPoints[i]), u"###0.00")
                                           : QString::number(kFreezingPoints[i]));
        PIDesignTemperatureCombo->addItem(metric ? Format(units::fToC(kDesignTemperatures[i]), u"###0.0")
                                                 : QString::number(kDesignTemperatures[i]));
    }
    FLFreezePointCombo->setCurrentIndex(freezingPointEntry(m_d.freezingTemp));
    PIDesignTemperatureCombo->setCurrentIndex(designTemperatureEntry(m_d.designTemp));
    if (m_d.fluidType >= 0 && m_d.fluidType < 7)
        FLFluidTypeCombo->setCurrentIndex(m_d.fluidType);
    else
        FLFluidTypeCombo->setEditText(m_d.customFluidName);
    FLPercentOption[m_d.byWeightOn ? 0 : 1]->setChecked(true);
    FLAutoEntryCheck->setChecked(m_d.autoFluidEntryOn);
    const bool manual = !m_d.autoFluidEntryOn;
    control<QLineEdit>(QStringLiteral("FLSpecificHeatText"))->setReadOnly(!manual);
    control<QLineEdit>(QStringLiteral("FLFluidDensityText"))->setReadOnly(!manual);
    control<QLineEdit>(QStringLiteral("FLPercentAntifreezeText"))->setEnabled(m_d.fluidType != 0);
    SOSoilTypeCombo->setCurrentIndex(m_d.soilType >= 0 && m_d.soilType < 9 ? m_d.soilType : -1);
    PIPipeDiameterCombo->setCurrentIndex(m_d.pipeSize);
    PIPipeResistanceCombo[0]->setCurrentIndex(m_d.pipeType);
    PIPipeResistanceCombo[1]->setCurrentIndex(m_d.flowType);
}

void frmHZDesign::showLayoutState() {
    const bool slab = m_d.energySlabModeOn;
    const bool slinky = isSlinky(m_d.configurationType);
    if (m_d.configurationType >= 0 && m_d.configurationType < 5)
        PAConfigurationOption[size_t(m_d.configurationType)]->setChecked(true);
    control<QWidget>(QStringLiteral("PAFrame_2"))->setVisible(!slab);
    PATrenchFrame->setVisible(!slab);
    PAInTrenchFrame->setVisible(!slab);
    PAEnergySlabFrame->setVisible(slab);
    SOEnergySlabSwingTempFrame->setVisible(slab);
    control<QWidget>(QStringLiteral("PIEnergySlabThermalResistanceFrame"))->setVisible(slab);
    control<QWidget>(QStringLiteral("PAInTrenchConfigurationText_0"))->setVisible(slinky);
    PAInTrenchLabel[0]->setVisible(slinky);
    control<QWidget>(QStringLiteral("PAInTrenchConfigurationText_2"))->setVisible(!slinky);
    PAInTrenchLabel[2]->setVisible(!slinky);
    control<QLineEdit>(QStringLiteral("PAInTrenchConfigurationText_1"))->setReadOnly(slinky);
    // The pipes-in-trench boxes take the loop pitch and diameter, or the separations.
    for (int k = 0; k < 3; ++k)
        if (NumericBox* b = m_inTrenchBoxes[size_t(k)]) {
            const HzInput input =
                slinky ? (k == 0 ? HzInput::LoopPitch : HzInput::LoopDiameter)
                       : (k == 1 ? HzInput::VerticalSeparation : HzInput::HorizontalSeparation);
            const InputRule rule = slinky ? slinkyTypingRule(input) : horizontalRule(input);
            b->config().inputRule = rule;
            b->config().rangeDefault = rule.replacement.value_or(0.0);
            b->config().zeroDefault = slinky ? settleSlinkyDimension(0) : b->config().rangeDefault;
        }
    control<QWidget>(QStringLiteral("PAPipeNumberText"))->setEnabled(!slinky);
    control<QWidget>(QStringLiteral("PAInTrenchConfigurationText_2"))->setEnabled(m_d.configurationType > 0);
    PAOffsetCheck->setVisible(!slinky);
    PAOffsetCheck->setChecked(m_d.offsetOn != 0);
    PAFixedLengthModeCheck->setChecked(m_d.fixedLengthModeOn);
    control<QWidget>(QStringLiteral("PASeparationText_6"))->setEnabled(!m_d.fixedLengthModeOn);
    PAConfigurationUpDown->setEnabled(!m_d.fixedLengthModeOn);
    PAConfigurationUpDown->setValue(std::clamp(m_d.trenchNumber, 1, 1000));
    for (int k = 0; k < 2; ++k)
        control<QWidget>(QStringLiteral("PAFixedAreaText_%1").arg(k))
            ->setEnabled(m_d.fixedLengthModeOn || slab);
    PAPipeLinesLabel[1]->setText(Format(m_d.energySlabPipeLines, u"###0"));
    for (QLineEdit* e : FLInletTempText)
        e->setEnabled(!m_d.fixedLengthModeOn);
    for (int k = 0; k < 2; ++k)
        control<QWidget>(QStringLiteral("FLInletTempLabel_%1").arg(k))->setEnabled(!m_d.fixedLengthModeOn);
    showTopFrameState();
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

void frmHZDesign::showCorrectedTemperatures() {
    const bool metric = m_metric == 1;
    for (int m = 0; m < 2; ++m)
        SOCorrectedTempText[size_t(m)]->setText(
            Format(UnitConversion::temperature().toDisplay(m_d.correctedGroundTemperature[size_t(m)], metric),
                   u"###0.0"));
}

void frmHZDesign::SetAllUnits() {
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    setCaptions();
    showFluidLists();
    showLayoutState();
    showInformation();
    for (NumericBox* b : m_boxes)
        b->show();
    showCorrectedTemperatures();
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
        if (lw->designLinkID() == m_myID) {
            TransferLoadsVariablesIn();
        } else {
            setImgLinkLight(linkKind() == WindowKind::ZoneManager ? 0 : 8, true);
            lw->setImgLinkLight(0, true);
            if (m_d.zoneNumber != 0) TransferLoadsVariablesOut();
            lw->setDesignLinkID(m_myID);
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

int frmHZDesign::askSaveBeforeClosing() {
    const QString name = m_d.FileName.isEmpty() ? Caption() : m_d.FileName;
    return MsgBox(this, rt(1202, "Save") + u' ' + name + u' ' + rt(1203, "before closing?"),
                  vbYesNoCancel | vbQuestion, rt(1205, "Save Dialog"));
}

bool frmHZDesign::closesWithoutQuestion() {
    return cvn::closesWithoutQuestion(m_d.results.hasUnsavedChanges(), m_d.currentFileCheck, openLoadsWindow());
}

int frmHZDesign::askBeforeClosing() {
    m_closeAnswer = 0;
    if (closesWithoutQuestion()) {
        m_closeAnswer = vbYes;
        return vbYes;
    }
    const int answer = askSaveBeforeClosing();
    if (answer == vbCancel) return vbCancel;
    if (answer == vbYes) {
        m_host->fileSave(*this);
        if (m_host->saveCancelled()) return vbCancel;
    }
    m_closeAnswer = answer;
    return answer;
}

bool frmHZDesign::Form_Unload() {
    // An answer given ahead (the program's close) is taken without asking again.
    const int given = std::exchange(m_closeAnswer, 0);
    const bool nothingToSave = !given && closesWithoutQuestion();
    const int answer = given ? given : nothingToSave ? int(vbYes) : askSaveBeforeClosing();
    auto keepOpen = [] {
        mainWindowHost().setCommandEnabled(MainCommand::FileSaveAs, true);
        mainWindowHost().setCommandEnabled(MainCommand::FileSave, true);
        return false;
    };
    if (answer == vbCancel) return keepOpen();
    const bool saved = answer == vbYes;
    if (nothingToSave) {
        m_host->setSaveCancelled(false);
    } else if (saved && !given) {
        m_host->fileSave(*this);
        if (m_host->saveCancelled()) return keepOpen();
    } else {
        m_host->setSaveCancelled(false);
    }
    m_closing = true;
    hide();
    if (LoadsModule* lw = openLoadsWindow()) {
        if (m_host->linkCount(linkKind()) <= 1) {
            // Loads edited and not saved stay in the loads window.
            if (saved && !lw->LOSaveCommandEnabled())
                lw->ResetLoadsModule();
            else if (!saved)
                lw->ClearLoadsModule();
            if (lw->zoneCount() == 0) lw->InitializeVariables();
        }
    }
    if (!m_d.linkType.isEmpty())
        if (LoadsModule* home = LoadsHome()) m_host->cleanupLinks(*home);
    return true;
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
    if (!m_d.hybridOn) return;
    LoadsSplitTotals t;
    try {
        if (!applyLoadsSplit(m_d.loadsSplit, r.content.zones, m_d.includesHourlyData, t)) return;
    } catch (const VbError& e) {
        showError(e.messageText());
        return;
    }
    for (size_t s = 0; s < 3; ++s)
        for (size_t m = 0; m < 2; ++m) {
            m_d.totalSum[s][m] = t.totalSum[s][m];
            m_d.peakMaxRef[s][m] = t.peakMaxRef[s][m];
            m_d.peakSum[s][m] = t.peakMaxRef[s][m];
            m_d.hoursRef[s][m] = t.hoursRef[s][m];
        }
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
    if (!lw) return;
    // Zones the loads window holds unsaved go to the design they were made
    // for; any still unsaved are asked about before the file's replace them.
    if (lw->LOSaveCommandEnabled() && lw->designLinkID() != m_myID) lw->TransferCall(m_myID);
    if (lw->LOSaveCommandEnabled() && lw->CheckForSave() == -1) {
        m_d.linkType.clear(); // Cancel: the loads window keeps its zones, this design stays unlinked
        return;
    }
    setLoadsHome(lw);
    lw->setCaption(loadsTitle(linkKind()) + QStringLiteral(" - ") + captionTail(Caption()));
    setImgLinkLight(light, true);
    setImgLinkLight(6, false);
    lw->setImgLinkLight(0, true);
    lw->setImgLinkLight(6, false);
    lw->setDesignLinkID(m_myID);
    lw->LOOpenZoneFile(m_d.workingFileCheck, m_d.workingZoneDirectory, m_d.workingZoneFile);
    lw->setActiveSeries(m_d.activeSeries);
    lw->InitializeHeatPumpLists();
    const ModeValues& lengths = m_d.results.value().requiredLength;
    if (lengths[0] > lengths[1])
        HighlightControllingSide(1);
    else if (lengths[1] > lengths[0])
        HighlightControllingSide(0);
    if (linkKind() != WindowKind::ZoneManager) {
        lw->createOrigGains();
        lw->createOrigLoads();
    }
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
    const DesignFileResult r = writeHorizontalDesignFile(path, m_d);
    if (!r.ok) {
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
    pullLoads(m_d, *lw, *m_transferHost);
    m_settingUnits = false;
}

void frmHZDesign::TransferLoadsVariablesOut() {
    LoadsModule* lw = LoadsHome();
    if (!lw) return;
    pushLoads(m_d, m_myID, *lw, *m_transferHost);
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
    if (m_settingUnits && !m_d.transferringLoadsIn) {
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
    const ResultsPanelTexts t = resultsPanelTexts(m_d, m_metric == 1, resourceTexts());
    auto set = [this](const char* name, int index, const QString& text) {
        if (auto* l = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index)))
            l->setText(text);
    };
    for (int m = 0; m < 2; ++m) {
        const ModeResultTexts& r = t.mode[m];
        set("CATotalLengthLabel", m, r.totalLength);
        set("CATrenchLengthLabel", m, r.trenchLength);
        set("CATotalPipeLengthLabel", m, r.totalPipeLength);
        set("CAPipeLengthPerTrenchLabel", m, r.pipeLengthPerTrench);
        set("CATrenchNumberLabel", m, r.trenchNumber);
        set("CAUnitInletLabel", m, r.unitInlet);
        set("CAUnitOutletLabel", m, r.unitOutlet);
        set("CATotalCapacityLabel", m, r.totalCapacity);
        set("CAPeakLoadLabel", m, r.peakLoad);
        set("CAPeakDemandLabel", m, r.peakDemand);
        set("CAPumpCOPLabel", m, r.pumpCOP);
        set("CASystemCOPLabel", m, r.systemCOP);
        set("CAFlowRateLabel", m, r.flowRate);
        set("CASoilTempChangeLabel", m, r.soilTempChange);
        for (const char* name : {"CATotalCapacityLabel", "CAPumpCOPLabel", "CASystemCOPLabel"})
            if (auto* l = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(m)))
                l->setToolTip(r.pumpNote);
    }
    set("CATotalLengthLabel", 2, t.totalLengthCaption);
    set("CATrenchLengthLabel", 2, t.trenchLengthCaption);
    set("CATotalPipeLengthLabel", 2, t.totalPipeLengthCaption);
    set("CAPipeLengthPerTrenchLabel", 2, t.pipeLengthPerTrenchCaption);
    set("CATrenchNumberLabel", 2, t.trenchNumberCaption);
    set("CAUnitInletLabel", 2, t.unitInletCaption);
    set("CAUnitOutletLabel", 2, t.unitOutletCaption);
    set("CATotalCapacityLabel", 2, t.totalCapacityCaption);
    set("CAPeakLoadLabel", 2, t.peakLoadCaption);
    set("CAPeakDemandLabel", 2, t.peakDemandCaption);
    set("CAPumpCOPLabel", 2, t.pumpCOPCaption);
    set("CASystemCOPLabel", 2, t.systemCOPCaption);
    set("CAFlowRateLabel", 2, t.flowRateCaption);
    set("CASoilTempChangeLabel", 2, t.soilTempChangeCaption);
    for (const char* name : {"CASoilTempChangeLabel"})
        for (int i = 0; i < 3; ++i)
            if (auto* l = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i)))
                l->setVisible(m_d.energySlabModeOn);
    for (int i = 0; i < 3; ++i)
        if (auto* l = control<QLabel>(QStringLiteral("CAPipeLengthPerTrenchLabel_%1").arg(i)))
            l->setVisible(!m_d.energySlabModeOn);
    // The summary frame's copies of the length and temperature rows.
    for (const char* row : {"CATotalLengthLabel", "CATrenchLengthLabel"})
        for (int i = 0; i < 3; ++i)
            if (auto* from = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(i)))
                set(row, i == 2 ? 3 : 4 + i, from->text());
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"})
        for (int i = 0; i < 3; ++i)
            if (auto* from = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(i)))
                set(row, i == 2 ? 5 : 6 + i, from->text());
    set("CACondenserCapacityLabel", 2, t.condenserCaption);
    set("CACondenserCapacityLabel", 5, t.boilerCaption);
    set("CACoolingTowerFlowRateLabel", 2, t.towerFlowCaption);
    set("CACoolingTowerRangeLabel", 2, t.rangeCaption);
    set("CACoolingTowerHoursLabel", 2, rt(2148, "Annual Operating Hours (hr/yr)"));
    set("CACondenserCapacityLabel", 0, t.condenserCapacity);
    set("CACondenserCapacityLabel", 3, t.boilerCapacity);
    set("CACoolingTowerFlowRateLabel", 0, t.towerFlow);
    set("CACoolingTowerRangeLabel", 0, t.coolingRange);
    set("CACoolingTowerHoursLabel", 0, t.towerHours);
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    for (int m = 0; m < 2; ++m) {
        CAPercentHybridLabel[size_t(m)]->setText(t.loadBalance[m]);
        CAPercentHybridLabel[size_t(4 + 2 * m)]->setText(t.loadBalance[m]);
        CAHybridSlider[size_t(m)]->setValue(t.loadBalanceSlider[m]);
        CAHybridSlider[size_t(m + 2)]->setValue(t.loadBalanceSlider[m]);
        CAPeakOnlyCheck[size_t(m)]->setChecked(m_d.peakOnly[size_t(m)] != 0);
        CAHybridPeakSlider[size_t(m)]->setValue(t.hybridPeakSlider[m]);
        CAPercentPeakHybridLabel[size_t(m)]->setText(t.percentPeakHybrid[m]);
        CAHybridTotalSlider[size_t(m)]->setMaximum(t.hybridPeakSlider[m] != 0 ? t.hybridPeakSlider[m] : 100);
        CAHybridTotalSlider[size_t(m)]->setValue(t.hybridTotalSlider[m]);
        CAHybridTotalSlider[size_t(m)]->setEnabled(t.hybridPeakSlider[m] != 0 && !m_d.includesHourlyData);
        CAPercentTotalHybridLabel[size_t(m)]->setText(t.percentTotalHybrid[m]);
    }
    // The up-downs step from the values the design holds (as their labels
    // show them): a minimum never pushes a box past the value held.
    const bool metric = m_metric == 1;
    const int capacity =
        int(roundHalfEven(metric ? m_d.condenserCapacity * units::KwPerKbtuh : m_d.condenserCapacity));
    const int range = int(roundHalfEven(metric ? units::fDiffToC(m_d.coolingRange) : m_d.coolingRange));
    CACoolingRangeUpDown->setMinimum(std::min(t.coolingRangeMinimum, range));
    CACondenserCapacityUpDown->setMinimum(std::min(t.condenserCapacityMinimum, capacity));
    CACondenserCapacityUpDown->setValue(capacity);
    CACoolingRangeUpDown->setValue(range);
    CACoolingTowerFlowRateUpDown->setValue(
        int(roundHalfEven(metric ? m_d.coolingTowerFlow * units::LitrePerGallon : m_d.coolingTowerFlow)));
    cbHybridOn->setChecked(m_d.hybridOn);
    cbHybridOn->setEnabled(m_d.hybridOn);
    cmdSummaryLoads->setEnabled(m_d.hybridOn);
    CAHybridFrame2->setTitle(t.hybridFrameCaption);
    m_settingUnits = saved;
}

void frmHZDesign::showTowerValues() {
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    applyResultsTexts();
    m_settingUnits = saved;
}

void frmHZDesign::HighlightControllingSide(int otherMode) {
    const int k = 1 - otherMode;
    const QString grey = QStringLiteral("color: rgb(119,119,119);");
    const QString head =
        k == 0 ? QStringLiteral("color: rgb(48,48,136);") : QStringLiteral("color: rgb(187,80,80);");
    if (auto* l = control<QLabel>(QStringLiteral("CATopLabel_%1").arg(otherMode))) l->setStyleSheet(grey);
    if (auto* l = control<QLabel>(QStringLiteral("CATopLabel_%1").arg(k))) l->setStyleSheet(head);
    for (const char* row :
         {"CATotalLengthLabel", "CATrenchLengthLabel", "CATotalPipeLengthLabel", "CATrenchNumberLabel",
          "CAPipeLengthPerTrenchLabel", "CAUnitInletLabel", "CAUnitOutletLabel", "CATotalCapacityLabel",
          "CAPeakLoadLabel", "CAPeakDemandLabel", "CAPumpCOPLabel", "CASystemCOPLabel", "CAFlowRateLabel",
          "CASoilTempChangeLabel"}) {
        if (auto* l = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(otherMode)))
            l->setStyleSheet(grey);
        if (auto* l = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(k)))
            l->setStyleSheet(QString());
    }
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

void frmHZDesign::recalculateHybrid() {
    m_d.hybridRecalculating = true;
    CACalculateCommand_Click();
    m_d.hybridRecalculating = false;
}

void frmHZDesign::CAHybridSlider_Change(int mode, int value) {
    if (m_settingUnits || m_d.hybridRecalculating) return;
    m_d.hybridPeakPercent[size_t(mode)] = value;
    CAPercentHybridLabel[size_t(mode)]->setText(QString::number(value) + u'%');
    CAPercentHybridLabel[size_t(4 + 2 * mode)]->setText(QString::number(value) + u'%');
    {
        // The other slider of the mode follows without a second run.
        const bool saved = m_settingUnits;
        m_settingUnits = true;
        CAHybridSlider[size_t(mode)]->setValue(value);
        CAHybridSlider[size_t(mode + 2)]->setValue(value);
        m_settingUnits = saved;
    }
    recalculateHybrid();
}

void frmHZDesign::CAPeakOnlyCheck_Click(int mode, bool ticked) {
    m_d.peakOnly[size_t(mode)] = ticked ? 1 : 0;
    if (!m_settingUnits) recalculateHybrid();
}

void frmHZDesign::cmdResetLoads_Click() {
    if (LoadsModule* lw = openLoadsWindow(); lw && lw == LoadsHome()) lw->cmdResetLoads_Click();
    m_d.percentPeakHybrid = {0, 0};
    m_d.percentTotalHybrid = {0, 0};
    const bool saved = m_settingUnits;
    m_settingUnits = true;
    m_d.hybridOn = false;
    cbHybridOn->setChecked(false);
    cbHybridOn->setEnabled(false);
    m_settingUnits = saved;
    cmdUpdateLoads->setStyleSheet(QString());
    cmdSummaryLoads->setEnabled(false);
    showTowerValues();
}

void frmHZDesign::cmdUpdateLoads_Click() {
    std::array<double, 2> total{}, peak{};
    for (size_t m = 0; m < 2; ++m) {
        total[m] = 1 - m_d.percentTotalHybrid[m] / 100;
        peak[m] = 1 - m_d.percentPeakHybrid[m] / 100;
    }
    if (total[0] + total[1] + peak[0] + peak[1] == 4) {
        cmdResetLoads_Click();
        return;
    }
    LoadsModule* lw = openLoadsWindow();
    if (!lw || lw != LoadsHome()) {
        cmdResetLoads_Click();
        MsgBox(this, rt(MsgNoLoads, "Not linked or no load information entered."), vbOKOnly | vbInformation);
        return;
    }
    lw->createNewLoads(false, total.data(), peak.data());
    // Which split the design's loads hold, to split kept loads again on opening.
    m_d.loadsSplit.by =
        lw->kind() == WindowKind::ZoneManager ? LoadsSplitBy::ZoneManager : LoadsSplitBy::AverageBlock;
    m_d.loadsSplit.designDay = false;
    for (size_t m = 0; m < 2; ++m) {
        m_d.loadsSplit.totalFraction[m] = total[m];
        m_d.loadsSplit.peakFraction[m] = peak[m];
    }
    m_d.hybridOn = true;
    TransferLoadsVariablesIn();
    cmdUpdateLoads->setStyleSheet(QString());
    showTowerValues();
}

void frmHZDesign::cmdSummaryLoads_Click() {
    if (ChartOpener* opener = chartOpener()) opener->openHybridSummary(Caption());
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
    const int previous = m_d.configurationType;
    if (isSlinky(index)) {
        m_d.pipeNumber = 1;
        m_d.offsetOn = 0;
        m_d.trenchDimension[2] = index == SlinkyAtDepth ? 8 : m_d.slinkyDimension[1];
        if (m_d.pipeSize > 4) MsgBox(this, rt(5043, "Pipe size too large for slinky."), vbOKOnly);
    } else if (previous != index) {
        // A new standard arrangement starts with its fewest pipes, no Offset
        // and the width its pipes take side by side.
        m_d.pipeNumber = index + 1;
        m_d.offsetOn = 0;
        m_d.trenchDimension[2] = index == ThreeColumns ? 2 * m_d.pipeSeparation[1] : m_d.pipeSeparation[1];
    }
    m_d.configurationType = index;
    if (!isSlinky(index) && CalculateWidthFromTrenchNumberAndSeparation(m_d))
        MsgBox(this, rt(MsgTrenchWidthModified, "Trench width modified."), vbExclamation);
    if (applyDepthRule(m_d)) {
        MsgBox(this, rt(MsgTrenchDepthModified, "Trench depth modified."), vbExclamation);
        calculateDepthGroundTemperatures(m_d);
    }
    MarkCalculationStale();
    SetAllUnits();
}

void frmHZDesign::PAFixedLengthModeCheck_Click(bool ticked) {
    if (m_settingUnits) return;
    if (ticked == m_d.fixedLengthModeOn) return;
    CAProgressLabel->hide();
    if (ticked) {
        m_d.fixedLengthModeOn = true;
        m_d.heldInletTemp = m_d.inletTemp;
        m_d.heldOutletTemp = m_d.outletTemp;
        // The option's own handling sets the temperatures of fixed area mode.
        PALengthModeOption[0]->setChecked(true);
        CalculateTrenchNumberFromAreaAndSeparation(m_d);
    } else {
        m_d.inletTemp = m_d.heldInletTemp;
        m_d.outletTemp = m_d.heldOutletTemp;
        m_d.fixedLengthModeOn = false;
        PALengthModeOption[1]->setChecked(true);
        CalculateWidthFromTrenchNumberAndSeparation(m_d);
        const ModeValues& lengths = m_d.results.value().requiredLength;
        HighlightControllingSide(lengths[0] > lengths[1] ? 1 : 0);
    }
    LoadsModule* lw = openLoadsWindow();
    if (lw && lw != LoadsHome()) lw = nullptr;
    if (lw) {
        lw->setCommandEnabled(LoadsCommand::LOSaveCommand, true);
        lw->setInletTemp(0, m_d.inletTemp[0]);
        lw->setInletTemp(1, m_d.inletTemp[1]);
        lw->SetFluidsTabbedPaneSwitchVariables();
    }
    CalculateTrenchAndPipeLengths(m_d);
    MarkCalculationStale();
    SetAllUnits();
    if (lw && !m_d.transferringLoadsIn) {
        lw->LOUpdatePumpsCommand_Click();
        lw->setCommandEnabled(LoadsCommand::LOSaveCommand, true);
        lw->SetFluidsTabbedPaneSwitchVariables();
    }
}

void frmHZDesign::FLFluidTypeCombo_Click(int index) {
    if (m_settingUnits || index < 0) return;
    m_d.fluidType = index;
    m_d.customFluidName.clear();
    m_d.fluidName = FLFluidTypeCombo->itemText(index);
    if (index == 0) {
        m_d.freezingTemp = 32;
        m_d.percentAntifreeze = 100;
    }
    LookUpAntifreezePercent(m_d);
    if (m_d.autoFluidEntryOn) LookUpFluidProperties(m_d);
    MarkCalculationStale();
    SetAllUnits();
}

void frmHZDesign::FLFreezePointCombo_Click(int index) {
    if (m_settingUnits || index < 0 || index > 6) return;
    m_d.freezingTemp = kFreezingPoints[index];
    LookUpAntifreezePercent(m_d);
    if (m_d.autoFluidEntryOn) LookUpFluidProperties(m_d);
    MarkCalculationStale();
    SetAllUnits();
}

void frmHZDesign::PIDesignTemperatureCombo_Click(int index) {
    if (m_settingUnits || index < 0 || index > 6) return;
    m_d.designTemp = kDesignTemperatures[index];
    if (m_d.autoFluidEntryOn) LookUpFluidProperties(m_d);
    MarkCalculationStale();
    SetAllUnits();
}

void frmHZDesign::FLAutoEntryCheck_Click(bool ticked) {
    if (m_settingUnits) return;
    m_d.autoFluidEntryOn = ticked;
    if (ticked) {
        LookUpAntifreezePercent(m_d);
        LookUpFluidProperties(m_d);
        if (!m_d.fluidDataAvailable) MsgBox(this, rt(12850, "No Data Available"), vbInformation | vbOKOnly);
    }
    MarkCalculationStale();
    SetAllUnits();
}

void frmHZDesign::SOSoilTypeCombo_Click(int index) {
    if (m_settingUnits || index < 0) return;
    m_d.soilType = index;
    SelectSoilType(m_d, SOSoilTypeCombo->itemText(index), resourceTexts());
    if (m_d.energySlabModeOn) CheckEnergySlabDepths(m_d);
    calculateDepthGroundTemperatures(m_d);
    MarkCalculationStale();
    SetAllUnits();
}

void frmHZDesign::PIPipeCombo_Click() {
    if (m_settingUnits) return;
    m_d.pipeSize = std::max(0, PIPipeDiameterCombo->currentIndex());
    m_d.pipeType = std::max(0, PIPipeResistanceCombo[0]->currentIndex());
    m_d.flowType = std::max(0, PIPipeResistanceCombo[1]->currentIndex());
    const double outer = modPipeDiameterList::GetPipeDiameter(0, m_d.pipeSize, m_d.pipeType);
    const double inner = modPipeDiameterList::GetPipeDiameter(1, m_d.pipeSize, m_d.pipeType);
    if (outer > 0 && inner > 0) m_d.pipeDiameter = {outer, inner};
    UpdatePipeResistance(m_d);
    if (m_d.energySlabModeOn) calculateEnergySlabThermalResistance(m_d);
    MarkCalculationStale();
    SetAllUnits();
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
