#include "surfacewater/ui/frmSWDesign.h"

#include "common/ui/InputWidgets.h"

#include "designframe/core/DesignFileHead.h"
#include "engineering/core/FluidEntry.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/LinkLights.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "engineering/core/PipeDiameterList.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"
#include "surfacewater/core/SurfaceWaterEngine.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/core/SurfaceWaterLoadsTransfer.h"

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
#include <utility>

namespace cvn {

namespace {

QString rt(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

const QColor kStale(201, 201, 232);
const QColor kGrey(119, 119, 119);
const QColor kDarkBlue(48, 48, 136);
const QColor kDarkRed(187, 80, 80);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kLightPink(255, 192, 255);
const QColor kCaptionGrey(102, 102, 102);

void setTextColour(QWidget* w, const QColor& c) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setBackground(QLabel* l, const QColor& c) {
    if (!l) return;
    l->setAutoFillBackground(c.isValid());
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c.isValid() ? c : l->parentWidget()->palette().color(QPalette::Window));
    l->setPalette(p);
}

// The fluid type list: 2224 "Water" to 2230 "Calcium Chloride".
QString fluidText(int type) {
    static const char* english[7] = {"Water",           "Methanol",         "Ethanol",
                                     "Ethylene Glycol", "Propylene Glycol", "Sodium Chloride",
                                     "Calcium Chloride"};
    return rt(2224 + type, english[type]);
}

// The soil type list texts begin with a blank.
QString soilText(int type) {
    if (type == 1) return QStringLiteral(" ") + rt(2434, "Average");
    return QStringLiteral(" ") + (type == 0 ? ProgramText(15066, QStringLiteral("Dry"))
                                            : ProgramText(15067, QStringLiteral("Wet")));
}

QString waterTypeText(int type) {
    static const char* english[5] = {" Lake", " Pond", " Ocean", " Reservoir", " River"};
    return rt(3508 + type, english[type]);
}

// Circuit sizes 3..6, header sizes 3..12 in the pipe catalogue's names.
QString pipeSizeName(int index) {
    return modPipeDiameterList::GetPipeSizeName(index);
}

} // namespace

// ---- Loads transfers --------------------------------------------------------------------------

class frmSWDesign::TransferHost : public SurfaceWaterTransferHost {
public:
    explicit TransferHost(frmSWDesign& w) : w(w) {}
    void setLinkLight(int index, bool visible) override { w.setImgLinkLight(index, visible); }
    void pause() override { waitProcessingEvents(w.m_pauseMs / 1000.0); }
    QString zoneWord() const override { return rt(2815, "Zone"); }
    QString untitledWord() const override { return rt(1204, "Untitled"); }
    void showPulledDesignConditions() override {
        // The inlet boxes' leaving handling (range colours; nothing is sent
        // back while transferringLoadsIn is set), then the page in its units.
        w.m_d.pushInletTemperatures = true;
        w.ShowLinkedPumpRangeError();
        w.m_d.pushInletTemperatures = false;
        const bool was = w.m_d.settingUnits;
        w.m_d.settingUnits = true;
        w.SetFluidTabUnits();
        w.m_d.settingUnits = was;
    }
    void markCalculationStale() override { w.MarkCalculationStale(); }

private:
    frmSWDesign& w;
};

// ---- Construction -----------------------------------------------------------------------------

frmSWDesign::frmSWDesign(SWHost* host, QWidget* parent) : QWidget(parent), m_host(host) {
    if (!m_host) {
        m_ownHost = std::make_unique<StandaloneSWHost>();
        m_host = m_ownHost.get();
    }
    m_transferHost = std::make_unique<TransferHost>(*this);
    setObjectName(QStringLiteral("frmSWDesign"));
    setAttribute(Qt::WA_DeleteOnClose);
    initializeDesign(m_d, documentsPath());
    buildWindow();
    bindBoxes();
    watchInputs();
}

// Every input the window has, found by walking it, marks the design when the
// user changes it: the project information (which enters no calculation) as
// unsaved, every other input as stale and unsaved.
void frmSWDesign::watchInputs() {
    watchDesignInputs(
        this,
        [this](bool informationOnly) {
            if (m_d.settingUnits) return;
            if (informationOnly)
                m_d.results.markEdited();
            else
                MarkCalculationStale();
        },
        [](const QWidget* input) { return input->objectName().startsWith(QLatin1String("IN")); },
        // The units switch shows the same design in other units.
        [](const QWidget* input) { return input->objectName() == QLatin1String("MetricCheck"); });
}

frmSWDesign::~frmSWDesign() = default;

void frmSWDesign::buildWindow() {
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    auto* sideColumn = new QWidget(this);
    auto* mainColumn = new QWidget(this);
    buildTopFrames(this);
    auto* sv = new QVBoxLayout(sideColumn);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->addWidget(CATopFrame[1]);
    auto* mv = new QVBoxLayout(mainColumn);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->addWidget(CATopFrame[0]);
    SWTabs = new QTabWidget(mainColumn);
    SWTabs->setObjectName(QStringLiteral("SWTabs"));
    SWTabs->addTab(buildResultsPage(), QString());
    SWTabs->addTab(buildFluidPage(), QString());
    SWTabs->addTab(buildSoilPage(), QString());
    SWTabs->addTab(buildPipingPage(), QString());
    SWTabs->addTab(buildWaterPage(), QString());
    SWTabs->addTab(buildExtraPowerPage(), QString());
    {
        // The project information is taller than the default window: it scrolls.
        auto* info = new QScrollArea;
        info->setWidget(buildInformationPage());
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

    for (QPushButton* b : CACalculateCommand)
        connect(b, &QPushButton::clicked, this, [this] { CACalculateCommand_Click(); });
    connect(CAPSBCommand, &QPushButton::clicked, this, [this] { CAPSBCommand_Click(); });
    resize(8880 / 15, 8250 / 15);
}

// ---- Boxes ------------------------------------------------------------------------------------

void frmSWDesign::bindBoxes() {
    const BoxContext ctx{[this] { return MetricCheck() == 1; }, [this] { return m_d.settingUnits; },
                         [this] { MarkCalculationStale(); }};
    BoxContext quiet = ctx; // boxes whose values take no part in the calculation
    quiet.markStale = nullptr;
    auto box = [this](QLineEdit* e, BoxConfig c, const BoxContext& context, std::function<double()> get,
                      std::function<void(double)> set) {
        auto* b = new NumericBox(e, std::move(c), context, std::move(get), std::move(set), this);
        m_boxes.push_back(b);
        return b;
    };
    auto cfg = [](ReadRule rule, UnitConversion unit, const char* pattern, std::optional<double> lo,
                  std::optional<double> hi, double rangeDefault, double zeroDefault, unsigned variants) {
        BoxConfig c;
        c.rule = rule;
        c.unit = unit;
        c.pattern = QString::fromLatin1(pattern);
        c.minValue = lo;
        c.maxValue = hi;
        c.rangeDefault = rangeDefault;
        c.zeroDefault = zeroDefault;
        c.variants = variants;
        return c;
    };
    // The design's rule for a box's input decides what it accepts and what
    // replaces a refused entry.
    auto ruled = [](BoxConfig c, SwInput input) {
        c.inputRule = surfaceWaterRule(input);
        return c;
    };
    const auto temp = UnitConversion::temperature();
    const auto flow = UnitConversion::scale(units::LitrePerGallon);
    const auto length = UnitConversion::scale(units::MetrePerFoot);
    const auto headLoss = UnitConversion::scale(units::KpaPerFtHead);

    // Fluid page and the top strip: inlet temperatures (twins), flows, properties.
    std::array<NumericBox*, 4> inlet{};
    for (int i = 0; i < 4; ++i) {
        const size_t mode = size_t(i % 2);
        inlet[size_t(i)] = box(
            FLInletTempText[size_t(i)],
            ruled(cfg(ReadRule::LeadingNumber, temp, "###0.0", 0.0, 212.0, mode == 0 ? 85.0 : 55.0, 0,
                      VariantT),
                  mode == 0 ? SwInput::CoolingInlet : SwInput::HeatingInlet),
            ctx, [this, mode] { return m_d.inletTemp[mode]; },
            [this, mode](double v) { m_d.inletTemp[mode] = v; });
        inlet[size_t(i)]->afterStore = [this] { ShowLinkedPumpRangeError(); };
        inlet[size_t(i)]->afterLeave = [this] {
            m_d.pushInletTemperatures = true;
            ShowLinkedPumpRangeError();
            m_d.pushInletTemperatures = false;
        };
        NumericBox* self = inlet[size_t(i)];
        self->onEnter = [this, self, mode] {
            if (!m_d.settingUnits) pushInletTemperaturesToLoads(int(mode));
            // Enter moves on to the tables button, so the box is left.
            FLTablesButton->setFocus();
            if (self->edit()->hasFocus()) self->leave(); // no focus to move (window not shown)
            MarkCalculationStale();
            return true;
        };
    }
    NumericBox::makeTwins(inlet[0], inlet[2]);
    NumericBox::makeTwins(inlet[1], inlet[3]);

    NumericBox* flowBox = box(
        FLFlowRateText,
        ruled(cfg(ReadRule::Locale, flow, "###0.0", 0.0, 212.0, 3.0, 3.0, 0), SwInput::FlowRate), ctx,
        [this] { return m_d.flowRate; }, [this](double v) { m_d.flowRate = v; });
    flowBox->afterStore = [this] { colourFlowBox(); };
    flowBox->afterLeave = [this] {
        if (LoadsModule* lw = openLoadsWindow()) {
            lw->LOUpdatePumpsCommand_Click();
            lw->setCommandEnabled(LoadsCommand::LOSaveCommand, true);
            lw->setFlowRate(m_d.flowRate);
            lw->SetFluidsTabbedPaneSwitchVariables();
        }
    };
    for (int m = 0; m < 2; ++m)
        box(
            FLMinFlowText[size_t(m)],
            ruled(cfg(ReadRule::Locale, flow, "###0.0", 0.0, 212.0, 3.0, 3.0, VariantU),
                  SwInput::MinimumFlow),
            ctx, [this, m] { return m_d.minflowRate[size_t(m)]; },
            [this, m](double v) { m_d.minflowRate[size_t(m)] = v; });
    box(
        FLSpecificHeatText,
        ruled(cfg(ReadRule::Locale, UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry),
                  "###0.000", 0.0, 10000.0, 1.0, 1.0, 0),
              SwInput::SpecificHeat),
        ctx, [this] { return m_d.specificHeat; }, [this](double v) { m_d.specificHeat = v; });
    box(
        FLFluidDensityText,
        ruled(cfg(ReadRule::Locale, UnitConversion::scale(units::KgM3PerLbFt3), "###0.00", 0.0, 10000.0, 62.4,
                  62.4, 0),
              SwInput::FluidDensity),
        ctx, [this] { return m_d.fluidDensity; }, [this](double v) { m_d.fluidDensity = v; });
    {
        BoxConfig c = ruled(
            cfg(ReadRule::Locale, UnitConversion::none(), "###0", 0.0, 100.0, 20.0, 0, VariantZ | VariantG),
            SwInput::PercentAntifreeze);
        box(
            FLPercentAntifreezeText, c, ctx, [this] { return m_d.percentAntifreeze; },
            [this](double v) { m_d.percentAntifreeze = v; });
        // A step of the up-down control is typed into the box.
        connect(FLPercentAntifreezeUpDown, &QSpinBox::valueChanged, this,
                [this](int v) { FLPercentAntifreezeText->setText(QString::number(v)); });
    }

    // Soil page.
    auto recompute = [this] { CalculateCorrectedGroundTemperature(); };
    NumericBox* ground = box(
        SOGroundTempText,
        ruled(cfg(ReadRule::Locale, temp, "###0.0", 0.0, 212.0, 62.0, 0, VariantT),
              SwInput::GroundTemperature),
        ctx, [this] { return m_d.groundTemp; }, [this](double v) { m_d.groundTemp = v; });
    ground->afterStore = recompute;
    ground->afterLeave = recompute;
    BoxConfig depth = ruled(cfg(ReadRule::Locale, length, "###0.0", 0.0, std::nullopt, 0.0, 0, VariantZ),
                            SwInput::HeaderDepth);
    depth.metricPattern = QStringLiteral("###0.00");
    NumericBox* depthBox = box(
        SOHeaderDepthText, depth, ctx, [this] { return m_d.headerDepth; },
        [this](double v) { m_d.headerDepth = v; });
    depthBox->afterStore = recompute;
    depthBox->afterLeave = recompute;
    NumericBox* swing = box(
        SOAirTempSwingText,
        ruled(cfg(ReadRule::Locale, UnitConversion::temperatureDifference(), "###0.0", 0.0, 212.0, 22.0, 0,
                  VariantZ),
              SwInput::AirTemperatureSwing),
        ctx, [this] { return m_d.airTempSwing; }, [this](double v) { m_d.airTempSwing = v; });
    swing->afterStore = recompute;
    swing->afterLeave = recompute;
    for (int i = 0; i < 2; ++i) {
        const double fallback = i == 0 ? 225.0 : 34.0;
        NumericBox* day = box(
            SODayText[size_t(i)],
            ruled(cfg(ReadRule::LeadingNumber, UnitConversion::none(), "###0", 0.0, 365.0, fallback, fallback,
                      VariantG),
                  i == 0 ? SwInput::WarmestDay : SwInput::ColdestDay),
            ctx, [this, i] { return double(m_d.extremeDay[size_t(i)]); },
            [this, i](double v) {
                // A day far outside the year is kept from the 16-bit member.
                const double r = roundHalfEven(v);
                m_d.extremeDay[size_t(i)] = int16_t(r < -1 ? -1 : (r > 366 ? 366 : r));
            });
        day->config().accepts = [](double v) {
            const double r = roundHalfEven(v);
            return r >= 0 && r <= 365;
        };
        day->afterStore = recompute;
        day->afterLeave = recompute;
    }

    // Piping page.
    for (int m = 0; m < 2; ++m)
        box(
            PILoopHeadLossText[size_t(m)],
            ruled(cfg(ReadRule::Locale, headLoss, "###0.0", 0.0, std::nullopt, 0, 0, VariantZ),
                  SwInput::CircuitHeadLoss),
            ctx, [this, m] { return m_d.loopHeadLoss[size_t(m)]; },
            [this, m](double v) { m_d.loopHeadLoss[size_t(m)] = v; })
            ->config()
            .metricPattern = QStringLiteral("###0.00");
    box(
        PIExtraEqvLengthText,
        ruled(cfg(ReadRule::Locale, length, "###0.0", 0.0, std::nullopt, 0, 0, VariantZ),
              SwInput::ExtraEquivalentLength),
        ctx, [this] { return m_d.extraEqvLength; }, [this](double v) { m_d.extraEqvLength = v; });
    for (int i = 0; i < 4; ++i) {
        box(
            PIHeaderHeadLossText[size_t(i)],
            ruled(cfg(ReadRule::Locale, headLoss, "###0.0", 0.0, std::nullopt, 0, 0, VariantZ),
                  SwInput::HeaderHeadLoss),
            ctx, [this, i] { return m_d.headerHeadLoss[size_t(i)]; },
            [this, i](double v) { m_d.headerHeadLoss[size_t(i)] = v; })
            ->config()
            .metricPattern = QStringLiteral("###0.00");
        NumericBox* len = box(
            PIHeaderLengthText[size_t(i)],
            ruled(cfg(ReadRule::Locale, length, "###0.0", 0.0, std::nullopt, 0, 0, VariantZ),
                  SwInput::HeaderLength),
            ctx, [this, i] { return m_d.headerLength[size_t(i)]; },
            [this, i](double v) { m_d.headerLength[size_t(i)] = v; });
        len->afterLeave = [this] { applyHeaderLengthRule(); };
        len->onEnter = [this, len] {
            len->leave();
            MarkCalculationStale();
            return true;
        };
    }

    // Surface water page.
    for (int i = 0; i < 2; ++i) {
        NumericBox* loop = box(
            WALoopTempText[size_t(i)],
            ruled(cfg(ReadRule::LeadingNumber, temp, "###0.0", 0.0, 212.0, i == 0 ? 46.0 : 39.2, 0,
                      VariantT | VariantR),
                  i == 0 ? SwInput::SummerWaterTemperature : SwInput::WinterWaterTemperature),
            ctx, [this, i] { return m_d.loopWaterTemp[size_t(i)]; },
            [this, i](double v) { m_d.loopWaterTemp[size_t(i)] = v; });
        loop->afterLeave = [this, i, loop] {
            if (i == 0 && m_d.inletTemp[0] <= m_d.loopWaterTemp[0]) {
                MsgBox(this,
                       rt(1210, "The cooling inlet temperature cannot be less than the summer surface water "
                                "temperature."),
                       vbExclamation);
                m_d.loopWaterTemp[0] = m_d.inletTemp[0] - 0.2;
                MarkCalculationStale();
            } else if (i == 1 && m_d.inletTemp[1] >= m_d.loopWaterTemp[1]) {
                MsgBox(
                    this,
                    rt(1211,
                       "The heating inlet temperature cannot exceed the winter surface water temperature."),
                    vbExclamation);
                m_d.loopWaterTemp[1] = m_d.inletTemp[1] + 0.2;
                MarkCalculationStale();
            }
            loop->show();
        };
    }
    for (int i = 0; i < 4; ++i)
        box(
            WAHeaderTempText[size_t(i)],
            ruled(cfg(ReadRule::Locale, temp, "###0.0", 0.0, 212.0, i % 2 == 0 ? 70.0 : 35.0, 0, VariantT),
                  SwInput::HeaderWaterTemperature),
            ctx, [this, i] { return m_d.headerWaterTemp[size_t(i)]; },
            [this, i](double v) { m_d.headerWaterTemp[size_t(i)] = v; });
    {
        BoxConfig area = ruled(cfg(ReadRule::Locale, UnitConversion::scale(units::SqmPerSqftSurfaceWater),
                                   "######0", 0.0, std::nullopt, 0, 0, VariantZ),
                               SwInput::SurfaceArea);
        area.metricPattern = QStringLiteral("######0.0");
        box(
            WASurfaceAreaText, area, quiet, [this] { return m_d.surfaceArea; },
            [this](double v) { m_d.surfaceArea = v; });
        box(
            WALoopPipeDepthText,
            ruled(cfg(ReadRule::Locale, length, "###0.0", 0.0, std::nullopt, 0, 0, VariantZ),
                  SwInput::CircuitDepth),
            quiet, [this] { return m_d.loopPipeDepth; }, [this](double v) { m_d.loopPipeDepth = v; });
    }

    // Additional power page: the pump power in hP (US) or kW (metric), the rest in kW.
    NumericBox* pump = box(
        EKWPumpPowerText[1],
        ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0.0", 0.0, 10000.0, 0, 0, VariantZ),
              SwInput::PumpShaftPower),
        ctx, [this] { return MetricCheck() == 1 ? m_d.extraKW[1] : m_d.extraKW[1] / units::KwPerHp; },
        [this](double v) { m_d.extraKW[1] = MetricCheck() == 1 ? v : v * units::KwPerHp; });
    pump->config().accepts = [this](double) { return m_d.extraKW[1] >= 0 && m_d.extraKW[1] <= 10000; };
    pump->afterStore = [this] { UpdateRequiredInputPower(); };
    pump->afterLeave = [this] { UpdateRequiredInputPower(); };
    for (int i : {0, 2})
        box(
            EKWPumpPowerText[size_t(i)],
            ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0.0", 0.0, 10000.0, 0, 0, VariantZ),
                  i == 0 ? SwInput::InputPower : SwInput::AdditionalPower),
            ctx, [this, i] { return m_d.extraKW[size_t(i)]; },
            [this, i](double v) { m_d.extraKW[size_t(i)] = v; });
    NumericBox* eff = box(
        EKWPumpEfficiencyText,
        ruled(cfg(ReadRule::Locale, UnitConversion::none(), "#0", 0.0, 100.0, 100.0, 100.0,
                  VariantG | VariantU),
              SwInput::PumpMotorEfficiency),
        ctx, [this] { return m_d.pumpMotorEfficiency; }, [this](double v) { m_d.pumpMotorEfficiency = v; });
    eff->afterStore = [this] { UpdateRequiredInputPower(); };
    eff->afterLeave = [this] { UpdateRequiredInputPower(); };
    connect(EKWPumpPowerCommand, &QPushButton::clicked, this, [this] { m_host->openPumpPowerCalculator(); });

    // Fluid choices.
    FLFluidTypeCombo->setEditable(true);
    connect(FLFluidTypeCombo, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { FLFluidTypeCombo_Click(i); });
    connect(FLFluidTypeCombo, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (m_d.settingUnits) return;
        for (int f = 0; f < 7; ++f)
            if (text == fluidText(f)) return; // a list choice is handled by its click
        m_d.fluidType = 7;
        m_d.customFluidName = text;
        m_d.fluidName = text;
        MarkCalculationStale();
    });
    connect(FLFreezePointCombo, qOverload<int>(&QComboBox::activated), this,
            [this](int e) { FLFreezePointCombo_Click(e); });
    connect(PIDesignTemperatureCombo, qOverload<int>(&QComboBox::activated), this,
            [this](int e) { FLDesignTemperatureCombo_Click(e); });
    connect(FLAutoEntryCheck, &QCheckBox::clicked, this, [this] { FLAutoEntryCheck_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optPercent[size_t(i)], &QRadioButton::clicked, this, [this] {
            if (m_d.settingUnits) return;
            m_d.byWeightOn = optPercent[0]->isChecked();
        });
    connect(FLTablesButton, &QPushButton::clicked, this, [this] { m_host->openFluidTables(); });

    // Soil type.
    connect(SOSoilTypeCombo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i >= 0 && i <= 2) {
            m_d.soilType = int16_t(i);
            m_d.soilDiffusivity = soilTypeDiffusivity(i);
        }
        CalculateCorrectedGroundTemperature();
        MarkCalculationStale();
    });
    connect(control<QPushButton>(QStringLiteral("SOSoilCommand_0")), &QPushButton::clicked, this,
            [this] { m_host->openSoilTables(); });

    // Circuit and header choices.
    connect(PILoopPipeSizeCombo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        m_d.loopPipeSize = int16_t(i + 3);
        m_d.loopPipeDiameter = circuitPipeDiameter(i + 3);
        MarkCalculationStale();
    });
    for (int h = 0; h < 2; ++h)
        connect(PIHeaderPipeSizeCombo[size_t(h)], qOverload<int>(&QComboBox::activated), this,
                [this, h](int i) {
                    const HeaderCoefficients c = headerPipeCoefficients(i + 3);
                    m_d.headerPipeSize[size_t(h)] = int16_t(i + 3);
                    m_d.headerWaterCoefficient[size_t(h)] = c.water;
                    m_d.headerSoilCoefficient[size_t(h)] = c.soil;
                    MarkCalculationStale();
                });
    for (int k = 0; k < 2; ++k) {
        connect(PICoilOption[size_t(k)], &QRadioButton::clicked, this, [this] {
            m_d.loopStyle = 0;
            showLoopStyle();
            MarkCalculationStale();
        });
        connect(PISlinkyOption[size_t(k)], &QRadioButton::clicked, this, [this] {
            m_d.loopStyle = 1;
            showLoopStyle();
            MarkCalculationStale();
        });
    }
    // Parallel circuits per mode, on the piping page and in the summary copy
    // (twins); a typed fraction is rounded to whole circuits.
    for (int m = 0; m < 2; ++m) {
        std::array<NumericBox*, 2> loops{};
        for (int k = 0; k < 2; ++k)
            loops[size_t(k)] = box(
                PIParallelLoopsText[size_t(m + 2 * k)],
                ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0", 1.0, 32767.0, 1, 1, VariantR),
                      SwInput::ParallelCircuits),
                ctx, [this, m] { return double(m_d.parallelLoopNumber[size_t(m)]); },
                [this, m](double v) { m_d.parallelLoopNumber[size_t(m)] = int16_t(roundHalfEven(v)); });
        NumericBox::makeTwins(loops[0], loops[1]);
    }
    // Header lines: the rule takes whole numbers while typing; leaving the
    // box (storeHeaderNumber, through the window's filter installed after the
    // box's own, so it runs first) refuses a fraction with a message and
    // keeps the count within the rule.
    for (int h = 0; h < 2; ++h) {
        box(
            PIHeaderNumberText[size_t(h)],
            ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0", h == 0 ? 1.0 : 0.0, 1000.0,
                      h == 0 ? 1 : 0, h == 0 ? 1 : 0, VariantL | VariantZ),
                  h == 0 ? SwInput::HeaderLines : SwInput::BranchHeaderLines),
            ctx, [this, h] { return m_d.headerNumber[size_t(h)]; },
            [this, h](double v) { m_d.headerNumber[size_t(h)] = v; });
        connect(PIHeaderNumberText[size_t(h)], &QLineEdit::textChanged, this, [this, h] {
            if (h == 1 && m_d.headerNumber[1] > 0) updateBranchControls();
            MarkCalculationStale();
        });
        PIHeaderNumberText[size_t(h)]->installEventFilter(this);
    }
    WASurfaceWaterTypeCombo->setEditable(false);
    connect(WASurfaceWaterTypeCombo, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { m_d.surfaceWaterType = int16_t(i); });

    // Project information.
    for (auto& [edit, member] : m_infoBoxes)
        connect(edit, &QLineEdit::textChanged, this,
                [this, m = member](const QString& t) { m_d.project.*m = t; });
    connect(INDateDTPicker, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { m_d.project.currentDate = d; });
    connect(INStartDateDTPicker, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { m_d.project.projectStartDate = d; });
    connect(INCommentsRichTextBox, &QTextEdit::textChanged, this, [this] {
        QString t = INCommentsRichTextBox->toPlainText();
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        m_d.project.comments = t;
        m_d.results.markEdited();
    });
}

bool frmSWDesign::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && SWTabs && watched == SWTabs->tabBar()) {
        ToggleSummaryLayout();
        return true;
    }
    const bool leaving = event->type() == QEvent::FocusOut;
    const bool enter =
        event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                              static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (leaving || enter) {
        for (int h = 0; h < 2; ++h)
            if (watched == PIHeaderNumberText[size_t(h)]) storeHeaderNumber(h);
    }
    return QWidget::eventFilter(watched, event);
}

void frmSWDesign::storeHeaderNumber(int h) {
    const QString typed = PIHeaderNumberText[size_t(h)]->text();
    const std::optional<double> v = parseLocaleNumber(typed, displayLocale());
    const InputRule rule = surfaceWaterRule(h == 0 ? SwInput::HeaderLines : SwInput::BranchHeaderLines);
    // Header lines are whole lines: an entry that is no number or no whole
    // number says so and leaves the held number (and the box) as they were.
    if (!typed.trimmed().isEmpty() && (!v || !std::isfinite(*v) || *v != std::floor(*v))) {
        {
            const QSignalBlocker block(PIHeaderNumberText[size_t(h)]);
            PIHeaderNumberText[size_t(h)]->setText(Format(m_d.headerNumber[size_t(h)], u"###0"));
        }
        MsgBox(this,
               GetResourceText(18151).arg(typed.trimmed(), Format(*rule.min, u"###0"),
                                          Format(*rule.max, u"###0")),
               vbExclamation);
        return;
    }
    double n = v ? *v : 0.0;
    // Within the rule of the header lines.
    if (n > *rule.max) n = *rule.max;
    if (h == 0 && n < 1) n = 1;
    if (h == 1 && n < 1) {
        n = 0;
        m_d.headerHeadLoss[2] = m_d.headerHeadLoss[3] = 0;
        m_d.headerLength[2] = m_d.headerLength[3] = 0;
    }
    m_d.headerNumber[size_t(h)] = n;
    const QSignalBlocker block(PIHeaderNumberText[size_t(h)]);
    PIHeaderNumberText[size_t(h)]->setText(Format(n, u"###0"));
    updateBranchControls();
    if (h == 1 && n == 0)
        for (int i : {2, 3}) {
            PIHeaderHeadLossText[size_t(i)]->setText(QStringLiteral("0.0"));
            PIHeaderLengthText[size_t(i)]->setText(QStringLiteral("0.0"));
        }
}

void frmSWDesign::updateBranchControls() {
    const bool branches = m_d.headerNumber[1] > 0;
    PIHeaderPipeSizeCombo[1]->setEnabled(branches);
    for (int i : {2, 3}) {
        PIHeaderHeadLossText[size_t(i)]->setEnabled(branches);
        PIHeaderLengthText[size_t(i)]->setEnabled(branches);
    }
    if (!branches) {
        PIHeaderLengthText[0]->setEnabled(true);
        return;
    }
    // A primary header in water and branches in soil exclude each other.
    if (m_d.headerLength[0] > 0)
        PIHeaderLengthText[3]->setEnabled(false);
    else if (m_d.headerLength[3] > 0)
        PIHeaderLengthText[0]->setEnabled(false);
}

void frmSWDesign::applyHeaderLengthRule() {
    if (m_d.headerLength[0] > 0) {
        m_d.headerLength[3] = 0;
        PIHeaderLengthText[3]->setText(QStringLiteral("0.0"));
        PIHeaderLengthText[3]->setEnabled(false);
    } else if (m_d.headerNumber[1] > 0) {
        PIHeaderLengthText[3]->setEnabled(true);
    }
    if (m_d.headerLength[3] > 0) {
        m_d.headerLength[0] = 0;
        PIHeaderLengthText[0]->setText(QStringLiteral("0.0"));
        PIHeaderLengthText[0]->setEnabled(false);
    } else {
        PIHeaderLengthText[0]->setEnabled(true);
    }
}

void frmSWDesign::UpdateRequiredInputPower() {
    m_d.extraKW[0] = m_d.pumpMotorEfficiency != 0 ? m_d.extraKW[1] / (m_d.pumpMotorEfficiency / 100.0) : 0.0;
    // Shown only: the member keeps its full value.
    const QSignalBlocker block(EKWPumpPowerText[0]);
    EKWPumpPowerText[0]->setText(Format(m_d.extraKW[0], u"###0.0"));
}

void frmSWDesign::colourFlowBox() {
    setTextColour(FLFlowRateText, m_d.flowRate < 2.9 ? kRed : QColor(Qt::black));
}

// ---- Fluid choices ---------------------------------------------------------------------------

void frmSWDesign::FLFluidTypeCombo_Click(int index) {
    FLFrameNDA->hide();
    setPercentBoxEnabled(true);
    optPercent[1]->setEnabled(true);
    if (index < 0 || index > 6) return;
    m_d.fluidType = int16_t(index);
    m_d.fluidName = fluidText(index);
    m_d.customFluidName.clear();
    if (index == 0) {
        m_d.percentAntifreeze = 100;
        m_d.freezingTemp = 32;
        m_d.specificHeat = 1.0;
        m_d.fluidDensity = 62.4;
        setPercentBoxEnabled(false);
    } else {
        m_d.freezingTemp = kFreezingPointsF[6];
        if (index >= 5) {
            m_d.byWeightOn = true;
            if (m_d.autoFluidEntryOn) optPercent[1]->setEnabled(false);
        }
        const double byWeight = tablePercentByWeight(index, 6);
        const std::optional<double> g = antifreezeSpecificGravity(index);
        m_d.percentAntifreeze = m_d.byWeightOn || !g ? byWeight : percentByVolume(byWeight, *g);
    }
    lookUpFluidProperties();
    SetFluidTabUnits();
    MarkCalculationStale();
}

void frmSWDesign::FLFreezePointCombo_Click(int entry) {
    if (m_d.settingUnits || entry < 0 || entry > 6) return;
    FLFrameNDA->hide();
    m_d.freezingTemp = kFreezingPointsF[size_t(entry)];
    if (entry == 0) {
        FLFluidTypeCombo->setCurrentIndex(0);
        FLFluidTypeCombo_Click(0);
        return;
    }
    if (m_d.fluidType >= 1 && m_d.fluidType <= 6) {
        const double byWeight = tablePercentByWeight(m_d.fluidType, entry);
        const std::optional<double> g = antifreezeSpecificGravity(m_d.fluidType);
        m_d.percentAntifreeze = m_d.byWeightOn || !g ? byWeight : percentByVolume(byWeight, *g);
    }
    lookUpFluidProperties();
    SetFluidTabUnits();
    MarkCalculationStale();
}

void frmSWDesign::FLDesignTemperatureCombo_Click(int entry) {
    if (m_d.settingUnits || entry < 0 || entry > 6) return;
    m_d.designTemp = kDesignTemperaturesF[size_t(entry)];
    lookUpFluidProperties();
    SetFluidTabUnits();
    MarkCalculationStale();
}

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
    if (!m_d.autoFluidEntryOn || m_d.fluidType == kNamedFluid) return;
    FluidState current{m_d.specificHeat, m_d.fluidDensity, m_d.viscosity, m_d.fluidDataAvailable};
    try {
        const FluidState s = cvn::lookUpFluidProperties(m_d.fluidType, freezingPointEntry(m_d.freezingTemp),
                                                        designTemperatureBandEntry(m_d.designTemp), current);
        m_d.fluidDataAvailable = s.dataFound && s.viscosity != -99;
        if (m_d.fluidDataAvailable) {
            m_d.specificHeat = s.specificHeat;
            m_d.fluidDensity = s.density;
            m_d.viscosity = s.viscosity;
        }
    } catch (const VbError&) {
        m_d.fluidDataAvailable = false;
    }
    FLFrameNDA->setVisible(!m_d.fluidDataAvailable);
}

void frmSWDesign::setPercentBoxEnabled(bool enabled) {
    FLPercentAntifreezeText->setEnabled(enabled);
    FLPercentAntifreezeUpDown->setEnabled(enabled);
}

// The percentage box, its up-down control and "%" in manual entry; the
// freezing point list with the percentage it asks for in automatic entry.
void frmSWDesign::showPercentEntry() {
    const bool automatic = m_d.autoFluidEntryOn;
    for (const char* name : {"FLPercentAntifreezeText", "FLPercentAntifreezeUpDown", "FLPercentLabel"})
        control<QWidget>(QLatin1String(name))->setVisible(!automatic);
    for (const char* name : {"FLFreezingPointLabel_0", "FLFreezingPointLabel_1", "FLFreezingPointLabel_2"})
        control<QWidget>(QLatin1String(name))->setVisible(automatic);
    const QString suffix = rt(m_d.byWeightOn ? 12506 : 12507, m_d.byWeightOn ? "% by Weight" : "% by Volume");
    control<QLabel>(QStringLiteral("FLFreezingPointLabel_2"))
        ->setText(FLFrameNDA->isHidden() ? Format(m_d.percentAntifreeze, u"##0.0") + suffix
                                         : QStringLiteral("--") + suffix);
    const QSignalBlocker block(FLPercentAntifreezeUpDown);
    FLPercentAntifreezeUpDown->setValue(int(std::clamp(roundHalfEven(m_d.percentAntifreeze), 0.0, 100.0)));
}

// ---- Captions and units ------------------------------------------------------------------------

void frmSWDesign::setAllCaptions() {
    const char* tabs[7] = {"Results", "Fluid", "Soil", "Piping", "Surface Water", "Extra kW", "Information"};
    const int tabIds[7] = {9025, 2003, 2004, 3002, 3003, 2007, 2010};
    for (int i = 0; i < 7; ++i)
        SWTabs->setTabText(i, rt(tabIds[i], tabs[i]));
    auto title = [this](const char* name, const QString& text) {
        if (auto* g = control<QGroupBox>(QString::fromLatin1(name))) g->setTitle(text);
    };
    auto label = [this](const QString& name, const QString& text) {
        if (auto* l = control<QLabel>(name))
            l->setText(text);
        else if (auto* b = control<QAbstractButton>(name))
            b->setText(text);
    };
    // Results.
    CATitleFrame->setTitle(ProgramText(15050, QStringLiteral("Calculation of Required Pipe Lengths")));
    CATopLabel[0]->setText(rt(2102, "COOLING"));
    CATopLabel[1]->setText(rt(2103, "HEATING"));
    for (QPushButton* b : CACalculateCommand)
        b->setText(rt(2002, "Calculate"));
    CAPSBCommand->setText(rt(13120, "Piping Builder"));
    CAPSBCommand->setToolTip(ProgramText(15051, QStringLiteral("Export data to Piping System Builder")));
    rangeErrorLbl->setText(rt(6613, "Design Invalid: Inlet Temp out of range for selected pump"));
    SetResultsCaptions();

    // Fluid.
    title("FLFrame_1", rt(2202, "Design Heat Pump Inlet Fluid Temperatures"));
    label(QStringLiteral("SWTitleLabel_6"),
          QStringLiteral("  ") + rt(2202, "Design Heat Pump Inlet Fluid Temperatures"));
    for (int i : {0, 2})
        label(QStringLiteral("FLInletTempLabel_%1").arg(i), rt(2203, "Cooling:"));
    for (int i : {1, 3})
        label(QStringLiteral("FLInletTempLabel_%1").arg(i), rt(2204, "Heating:"));
    title("FLFrame_2", rt(2207, "Design System Flow Rate"));
    label(QStringLiteral("FLFlowRateLabel"), rt(3213, "Flow Rate"));
    title("FLFrame_4", rt(3212, "Minimum Circuit Flow Rate"));
    label(QStringLiteral("FLMinFlowLabel_0"), rt(2203, "Cooling:"));
    label(QStringLiteral("FLMinFlowLabel_1"), rt(2204, "Heating:"));
    title("FLFrame_3", rt(2211, "Solution Properties"));
    FLAutoEntryCheck->setText(rt(9062, "Automatic Entry Mode"));
    label(QStringLiteral("FLFluidTypeLabel"), rt(2223, "Fluid Type:"));
    optPercent[0]->setText(rt(12506, "% by Weight"));
    optPercent[1]->setText(rt(12507, "% by Volume"));
    label(QStringLiteral("FLDesignTemperatureLabel"), rt(12054, "Design Temperature") + QStringLiteral(":"));
    label(QStringLiteral("FLSpecificHeatLabel"), rt(2216, "Specific Heat (Cp):"));
    label(QStringLiteral("FLDensityLabel"), rt(2219, "Density (rho):"));
    FLTablesButton->setText(rt(2222, "Check Fluid Tables"));
    lblNDAvail->setText(rt(12850, "No Data Available"));
    control<QLabel>(QStringLiteral("FLPercentLabel"))->setText(QStringLiteral("%"));
    {
        const QSignalBlocker block(FLFluidTypeCombo);
        FLFluidTypeCombo->clear();
        for (int f = 0; f < 7; ++f)
            FLFluidTypeCombo->addItem(fluidText(f));
    }

    // Soil.
    title("SOGroundTempFrame", rt(2302, "Undisturbed Ground Temperature"));
    label(QStringLiteral("SOGroundTempLabel"), rt(2303, "Ground Temperature:"));
    title("SOTempCorrectionsFrame", rt(3304, "Ground Temperature Corrections at Given Depth"));
    label(QStringLiteral("SOHeaderDepthLabel"), rt(3305, "Depth of Header in Soil:"));
    label(QStringLiteral("SOSoilTypeLabel"), rt(3308, "Soil Type") + QStringLiteral(":"));
    label(QStringLiteral("SOAirTempSwingLabel"), rt(3312, "Regional Air Temperature Swing:"));
    label(QStringLiteral("SOSeasonLabel_0"), rt(3314, "Summer"));
    label(QStringLiteral("SOSeasonLabel_1"), rt(3313, "Winter"));
    label(QStringLiteral("SOExtremeDayLabel"), rt(3315, "Coldest/Warmest Day in Year (1-365):"));
    label(QStringLiteral("SOSoilCommand_0"), rt(2311, "Check Soil Tables"));
    {
        const QSignalBlocker block(SOSoilTypeCombo);
        SOSoilTypeCombo->clear();
        for (int s = 0; s < 3; ++s)
            SOSoilTypeCombo->addItem(soilText(s));
    }

    // Piping.
    auto* piTabs = control<QTabWidget>(QStringLiteral("PIPipeParametersSSTab"));
    piTabs->setTabText(0, rt(9119, "Circuit"));
    piTabs->setTabText(1, rt(9120, "Header"));
    title("PILoopParametersFrame",
          QStringLiteral("  ") + ProgramText(15052, QStringLiteral("Circuit Parameters")));
    label(QStringLiteral("PILoopPipeSizeLabel"), rt(3403, "Circuit Pipe Size:"));
    title("PINumberOfParallelLoopsFrame", ProgramText(15053, QStringLiteral("Number of Parallel Circuits")));
    label(QStringLiteral("PILoopParametersLabel_0"),
          QStringLiteral("  ") + ProgramText(15053, QStringLiteral("Number of Parallel Circuits")));
    title("PILoopStyleFrame", rt(3405, "Circuit Style"));
    label(QStringLiteral("PILoopParametersLabel_1"), QStringLiteral("  ") + rt(3405, "Circuit Style"));
    for (int k = 0; k < 2; ++k) {
        PICoilOption[size_t(k)]->setText(ProgramText(15054, QStringLiteral("Coil")));
        PISlinkyOption[size_t(k)]->setText(rt(3407, "Slinky"));
    }
    for (const char* n : {"PIParallelLoopsLabel_0", "PIParallelLoopsLabel_2", "PILoopHeadLossLabel_0",
                          "PIHeaderHeadLossLabel_0", "PIHeaderHeadLossLabel_2"})
        label(QString::fromLatin1(n), rt(2203, "Cooling:"));
    for (const char* n : {"PIParallelLoopsLabel_1", "PIParallelLoopsLabel_3", "PILoopHeadLossLabel_1",
                          "PIHeaderHeadLossLabel_1", "PIHeaderHeadLossLabel_3"})
        label(QString::fromLatin1(n), rt(2204, "Heating:"));
    label(QStringLiteral("PIExtraEqvLengthLabel"), rt(3412, "Extra Equivalent Length per Circuit:"));
    title("PIHeaderFrame_0", rt(3424, "Primary"));
    title("PIHeaderFrame_1", rt(3425, "Branches"));
    for (int h = 0; h < 2; ++h) {
        label(QStringLiteral("PIHeaderPipeLabel_%1").arg(h), rt(2438, "Pipe Size:"));
        label(QStringLiteral("PINumberOfHeadersLabel_%1").arg(h), rt(3414, "Number of Lines:"));
    }
    title("PIHeaderLengthFrame_0", rt(3419, "Header Length"));
    title("PIHeaderLengthFrame_1", ProgramText(15055, QStringLiteral("Average Branch Length")));
    for (int i : {0, 2})
        label(QStringLiteral("PIHeaderLengthLabel_%1").arg(i),
              ProgramText(15056, QStringLiteral("In Water:")));
    for (int i : {1, 3})
        label(QStringLiteral("PIHeaderLengthLabel_%1").arg(i),
              ProgramText(15057, QStringLiteral("In Soil:")));
    {
        const QSignalBlocker b0(PILoopPipeSizeCombo);
        PILoopPipeSizeCombo->clear();
        for (int s = 3; s <= 6; ++s)
            PILoopPipeSizeCombo->addItem(pipeSizeName(s));
        for (QComboBox* c : PIHeaderPipeSizeCombo) {
            const QSignalBlocker b1(c);
            c->clear();
            for (int s = 3; s <= 12; ++s)
                c->addItem(pipeSizeName(s));
        }
    }

    // Surface water.
    title("WALoopTempFrame", rt(3502, "Surface Water Temperatures at Average Circuit Pipe Depth"));
    label(QStringLiteral("WALoopTempLabel_0"), rt(3503, "Summer:"));
    label(QStringLiteral("WALoopTempLabel_1"), rt(3504, "Winter:"));
    for (int i : {0, 2})
        label(QStringLiteral("WAHeaderTempLabel_%1").arg(i), rt(3503, "Summer:"));
    for (int i : {1, 3})
        label(QStringLiteral("WAHeaderTempLabel_%1").arg(i), rt(3504, "Winter:"));
    title("WAHeaderTempFrame", rt(3505, "Surface Water Temperatures at Average Header Pipe Depth"));
    title("WAHeaderFrame_0", rt(3424, "Primary"));
    title("WAHeaderFrame_1", rt(3425, "Branches"));
    title("WADetailsFrame", rt(3506, "Details (Reference Only)"));
    label(QStringLiteral("WASurfaceWaterTypeLabel"), rt(3507, "Surface Water Type:"));
    label(QStringLiteral("WASurfaceAreaLabel"), rt(3513, "Surface Area:"));
    label(QStringLiteral("WALoopPipeDepthLabel"), rt(3516, "Circuit Pipe Depth:"));
    {
        const QSignalBlocker block(WASurfaceWaterTypeCombo);
        WASurfaceWaterTypeCombo->clear();
        for (int t = 0; t < 5; ++t)
            WASurfaceWaterTypeCombo->addItem(waterTypeText(t));
    }

    // Additional power.
    title("EKWFrame_0", rt(2601, "Additional Power Requirements"));
    title("EKWFrame_1", rt(2602, "Circulation Pumps"));
    title("EKWFrame_2", rt(2601, "Additional Power Requirements"));
    label(QStringLiteral("EKWPumpPowerLabel_0"), rt(2607, "Required Input Power:"));
    label(QStringLiteral("EKWPumpPowerLabel_1"), rt(2608, "Pump Power:"));
    label(QStringLiteral("EKWPumpPowerLabel_2"), rt(2604, "Additional Power"));
    label(QStringLiteral("EKWPumpEfficiencyLabel_0"), rt(2609, "Pump Motor Efficiency:"));
    label(QStringLiteral("EKWPumpEfficiencyLabel_1"), QStringLiteral("%"));
    label(QStringLiteral("EKWPumpPowerUnitsLabel_0"), rt(2605, "kW"));
    label(QStringLiteral("EKWPumpPowerUnitsLabel_2"), rt(2605, "kW"));
    EKWPumpPowerCommand->setText(rt(5155, "Pump Power Calculator"));

    // Information.
    title("INTitleFrame", rt(2901, "Project Information"));
    const std::pair<const char*, std::pair<int, const char*>> info[] = {
        {"INProjectNameLabel", {2902, "Project Name:"}},
        {"INDesignerNameLabel", {2903, "Designer Name:"}},
        {"INDesignerPhoneLabel", {2912, "Phone:"}},
        {"INDesignerEmailLabel", {2914, "Email:"}},
        {"INDateLabel", {2904, "Date:"}},
        {"INProjectStartDateLabel", {2905, "Project Start Date:"}},
        {"INClientNameLabel", {2906, "Client Name:"}},
        {"INAddressLine1Label", {2907, "Address Line 1:"}},
        {"INAddressLine2Label", {2908, "Address Line 2:"}},
        {"INCityLabel", {2909, "City:"}},
        {"INStateLabel", {2910, "State:"}},
        {"INZipLabel", {2911, "Zip:"}},
        {"INPhoneLabel", {2912, "Phone:"}},
        {"INFaxLabel", {2913, "Fax:"}},
        {"INEmailLabel", {2914, "Email:"}},
        {"INCommentsLabel", {2915, "Comments:"}}};
    for (const auto& [name, text] : info)
        label(QString::fromLatin1(name), rt(text.first, text.second));
}

void frmSWDesign::SetResultsCaptions() {
    CALoopNumberLabel[2]->setText(rt(3104, "Number of Circuits:"));
    CAMaxParallelLoopNumberLabel[2]->setText(rt(3105, "Max. Parallel Circuits:"));
    CAPeakDemandLabel[2]->setText(rt(2115, "Peak Demand (kW):"));
}

void frmSWDesign::SetFluidTabUnits() {
    const bool metric = MetricCheck() == 1;
    const bool was = m_d.settingUnits;
    m_d.settingUnits = true;
    const QString deg = rt(metric ? 2205 : 2206, metric ? "°C" : "°F");
    for (int i = 0; i < 4; ++i)
        if (auto* l = control<QLabel>(QStringLiteral("FLdegCLabel_%1").arg(i))) l->setText(deg);
    control<QLabel>(QStringLiteral("FLFlowRateUnitsLabel"))
        ->setText(rt(metric ? 2209 : 2210, metric ? "(L/min)/3.5kW" : "gpm/ton"));
    for (int m = 0; m < 2; ++m)
        control<QLabel>(QStringLiteral("FLMinFlowUnitsLabel_%1").arg(m))
            ->setText(rt(metric ? 3214 : 3215, metric ? "L/min" : "gpm"));
    control<QLabel>(QStringLiteral("FLSpecificHeatUnitsLabel"))
        ->setText(rt(metric ? 2217 : 2218, metric ? "kJ/(K*kg)" : "Btu/(°F*lbm)"));
    control<QLabel>(QStringLiteral("FLDensityUnitsLabel"))
        ->setText(rt(metric ? 2220 : 2221, metric ? "kg/m^3" : "lb/ft^3"));
    control<QLabel>(QStringLiteral("FLFreezingPointLabel_1"))->setText(deg);
    control<QLabel>(QStringLiteral("FLPercentAntifreezeLabel"))
        ->setText(rt(m_d.byWeightOn ? 12506 : 12507, m_d.byWeightOn ? "% by Weight" : "% by Volume"));
    control<QLabel>(QStringLiteral("FLFreezingPointLabel_0"))
        ->setText(rt(13161, "Freeze Point Protection") + QStringLiteral(":"));
    for (QLineEdit* e : {FLInletTempText[0], FLInletTempText[1], FLInletTempText[2], FLInletTempText[3],
                         FLFlowRateText, FLMinFlowText[0], FLMinFlowText[1], FLSpecificHeatText,
                         FLFluidDensityText, FLPercentAntifreezeText})
        for (NumericBox* b : m_boxes)
            if (b->edit() == e) b->show();
    colourFlowBox();
    showFluidChoices();
    m_d.settingUnits = was;
}

void frmSWDesign::showFluidChoices() {
    const bool metric = MetricCheck() == 1;
    const QSignalBlocker b0(FLFluidTypeCombo);
    if (m_d.fluidType >= 0 && m_d.fluidType <= 6) {
        FLFluidTypeCombo->setCurrentIndex(m_d.fluidType);
    } else {
        FLFluidTypeCombo->setEditText(m_d.customFluidName.isEmpty() ? m_d.fluidName : m_d.customFluidName);
    }
    setPercentBoxEnabled(m_d.fluidType != 0);
    showPercentEntry();
    {
        const QSignalBlocker b1(FLFreezePointCombo);
        FLFreezePointCombo->clear();
        FLFreezePointCombo->addItems(freezingPointTexts(metric));
        FLFreezePointCombo->setCurrentIndex(freezingPointEntry(m_d.freezingTemp));
    }
    {
        const QSignalBlocker b2(PIDesignTemperatureCombo);
        PIDesignTemperatureCombo->clear();
        PIDesignTemperatureCombo->addItems(designTemperatureTexts(metric));
        PIDesignTemperatureCombo->setCurrentIndex(designTemperatureBandEntry(m_d.designTemp));
    }
    {
        const QSignalBlocker b3(optPercent[0]);
        const QSignalBlocker b4(optPercent[1]);
        optPercent[0]->setChecked(m_d.byWeightOn);
        optPercent[1]->setChecked(!m_d.byWeightOn);
    }
    {
        const QSignalBlocker b5(FLAutoEntryCheck);
        FLAutoEntryCheck->setChecked(m_d.autoFluidEntryOn);
    }
    const bool residential = m_host->residentialView();
    FLFreezePointCombo->setVisible(m_d.autoFluidEntryOn || residential);
    PIDesignTemperatureCombo->setVisible(m_d.autoFluidEntryOn && !residential);
    FLSpecificHeatText->setReadOnly(m_d.autoFluidEntryOn);
    FLFluidDensityText->setReadOnly(m_d.autoFluidEntryOn);
}

void frmSWDesign::SetSoilTabUnits() {
    const bool metric = MetricCheck() == 1;
    const bool was = m_d.settingUnits;
    m_d.settingUnits = true;
    const QString deg = rt(metric ? 2205 : 2206, metric ? "°C" : "°F");
    control<QLabel>(QStringLiteral("SOGroundTempUnitsLabel"))->setText(deg);
    control<QLabel>(QStringLiteral("SOSwingdegCLabel"))->setText(deg);
    control<QLabel>(QStringLiteral("SOHeaderDepthUnitsLabel"))
        ->setText(rt(metric ? 3306 : 3307, metric ? "m" : "ft"));
    control<QLabel>(QStringLiteral("SOCorrectedTempLabel"))
        ->setText(
            rt(metric ? 3316 : 3317, metric ? "Corrected Temperature (°C):" : "Corrected Temperature (°F):"));
    for (QLineEdit* e : {SOGroundTempText, SOHeaderDepthText, SOAirTempSwingText, SODayText[0], SODayText[1]})
        for (NumericBox* b : m_boxes)
            if (b->edit() == e) b->show();
    for (int i : {1, 0})
        SOCorrectedTempText[size_t(i)]->setText(Format(
            UnitConversion::temperature().toDisplay(m_d.correctedGroundTemp[size_t(i)], metric), u"###0.0"));
    showSoilType();
    m_d.settingUnits = was;
}

void frmSWDesign::showSoilType() {
    const QSignalBlocker block(SOSoilTypeCombo);
    if (m_d.soilType >= 0 && m_d.soilType <= 2) SOSoilTypeCombo->setCurrentIndex(m_d.soilType);
}

void frmSWDesign::CalculateCorrectedGroundTemperature() {
    cvn::calculateCorrectedGroundTemperature(m_d);
    const bool metric = MetricCheck() == 1;
    for (int i : {1, 0})
        SOCorrectedTempText[size_t(i)]->setText(Format(
            UnitConversion::temperature().toDisplay(m_d.correctedGroundTemp[size_t(i)], metric), u"###0.0"));
}

void frmSWDesign::SetPipeTabUnits() {
    const bool metric = MetricCheck() == 1;
    const bool was = m_d.settingUnits;
    m_d.settingUnits = true;
    const QString lossFrame =
        metric ? rt(3408, "Circuit Head Loss per 100 m") : rt(3409, "Circuit Head Loss per 100 feet");
    control<QGroupBox>(QStringLiteral("PIHeadLossFrame"))->setTitle(lossFrame);
    for (int h = 0; h < 2; ++h)
        control<QGroupBox>(QStringLiteral("PIHeaderHeadLossFrame_%1").arg(h))
            ->setTitle(metric ? rt(3422, "Head Loss per 30.5 m") : rt(3423, "Head Loss per 100 feet"));
    const QString lossUnit = metric ? rt(11542, "kPa") : rt(3411, "ft. hd");
    for (int m = 0; m < 2; ++m)
        control<QLabel>(QStringLiteral("PILoopHeadLossUnitsLabel_%1").arg(m))->setText(lossUnit);
    for (int i = 0; i < 4; ++i) {
        control<QLabel>(QStringLiteral("PIHeaderHeadLossUnitsLabel_%1").arg(i))->setText(lossUnit);
        control<QLabel>(QStringLiteral("PIHeaderLengthUnitsLabel_%1").arg(i))
            ->setText(rt(metric ? 3306 : 3307, metric ? "m" : "ft"));
    }
    control<QLabel>(QStringLiteral("PIExtraEqvLengthUnitsLabel"))
        ->setText(rt(metric ? 3306 : 3307, metric ? "m" : "ft"));
    for (NumericBox* b : m_boxes)
        for (QLineEdit* e :
             {PILoopHeadLossText[0], PILoopHeadLossText[1], PIExtraEqvLengthText, PIHeaderHeadLossText[0],
              PIHeaderHeadLossText[1], PIHeaderHeadLossText[2], PIHeaderHeadLossText[3],
              PIHeaderLengthText[0], PIHeaderLengthText[1], PIHeaderLengthText[2], PIHeaderLengthText[3]})
            if (b->edit() == e) b->show();
    m_d.settingUnits = was;
}

void frmSWDesign::showPipeChoices() {
    {
        const QSignalBlocker b(PILoopPipeSizeCombo);
        if (m_d.loopPipeSize >= 3 && m_d.loopPipeSize <= 6)
            PILoopPipeSizeCombo->setCurrentIndex(m_d.loopPipeSize - 3);
    }
    for (int h = 0; h < 2; ++h) {
        const QSignalBlocker b(PIHeaderPipeSizeCombo[size_t(h)]);
        const int s = m_d.headerPipeSize[size_t(h)];
        if (s >= 3 && s <= 12) PIHeaderPipeSizeCombo[size_t(h)]->setCurrentIndex(s - 3);
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker b(PIParallelLoopsText[size_t(i)]);
        PIParallelLoopsText[size_t(i)]->setText(Format(m_d.parallelLoopNumber[size_t(i % 2)], u"###0"));
    }
    for (int h = 0; h < 2; ++h) {
        const QSignalBlocker b(PIHeaderNumberText[size_t(h)]);
        PIHeaderNumberText[size_t(h)]->setText(Format(m_d.headerNumber[size_t(h)], u"###0"));
    }
    if (m_d.headerNumber[1] < 1) m_d.headerNumber[1] = 0;
    updateBranchControls();
    showLoopStyle();
}

void frmSWDesign::showLoopStyle() {
    const bool coil = m_d.loopStyle == 0;
    for (int k = 0; k < 2; ++k) {
        const QSignalBlocker a(PICoilOption[size_t(k)]);
        const QSignalBlocker b(PISlinkyOption[size_t(k)]);
        PICoilOption[size_t(k)]->setChecked(coil);
        PISlinkyOption[size_t(k)]->setChecked(!coil);
        setTextColour(PICoilOption[size_t(k)], coil ? QColor(Qt::black) : kCaptionGrey);
        setTextColour(PISlinkyOption[size_t(k)], coil ? kCaptionGrey : QColor(Qt::black));
    }
}

void frmSWDesign::SetWaterTabUnits() {
    const bool metric = MetricCheck() == 1;
    const bool was = m_d.settingUnits;
    m_d.settingUnits = true;
    const QString deg = rt(metric ? 2205 : 2206, metric ? "°C" : "°F");
    for (int i = 0; i < 2; ++i)
        control<QLabel>(QStringLiteral("WALoopTempUnitsLabel_%1").arg(i))->setText(deg);
    for (int i = 0; i < 4; ++i)
        control<QLabel>(QStringLiteral("WAHeaderTempUnitsLabel_%1").arg(i))->setText(deg);
    control<QLabel>(QStringLiteral("WASurfaceAreaUnitsLabel"))
        ->setText(rt(metric ? 3514 : 3515, metric ? "m^2" : "ft^2"));
    control<QLabel>(QStringLiteral("WALoopPipeDepthUnitsLabel"))
        ->setText(rt(metric ? 3306 : 3307, metric ? "m" : "ft"));
    for (NumericBox* b : m_boxes)
        for (QLineEdit* e :
             {WALoopTempText[0], WALoopTempText[1], WAHeaderTempText[0], WAHeaderTempText[1],
              WAHeaderTempText[2], WAHeaderTempText[3], WASurfaceAreaText, WALoopPipeDepthText})
            if (b->edit() == e) b->show();
    showWaterType();
    m_d.settingUnits = was;
}

void frmSWDesign::showWaterType() {
    const QSignalBlocker block(WASurfaceWaterTypeCombo);
    WASurfaceWaterTypeCombo->setCurrentIndex(
        m_d.surfaceWaterType >= 0 && m_d.surfaceWaterType <= 4 ? m_d.surfaceWaterType : 1);
}

void frmSWDesign::SetExtraPowerTabUnits() {
    const bool metric = MetricCheck() == 1;
    const bool was = m_d.settingUnits;
    m_d.settingUnits = true;
    control<QLabel>(QStringLiteral("EKWPumpPowerUnitsLabel_1"))
        ->setText(rt(metric ? 2605 : 2606, metric ? "kW" : "hP"));
    for (NumericBox* b : m_boxes)
        for (QLineEdit* e :
             {EKWPumpPowerText[0], EKWPumpPowerText[1], EKWPumpPowerText[2], EKWPumpEfficiencyText})
            if (b->edit() == e) b->show();
    m_d.settingUnits = was;
}

void frmSWDesign::showInformation() {
    const bool was = m_d.settingUnits;
    m_d.settingUnits = true;
    const ProjectInfo p = m_d.project;
    for (auto& [edit, member] : m_infoBoxes) {
        const QSignalBlocker b(edit);
        edit->setText(p.*member);
    }
    {
        const QSignalBlocker b1(INDateDTPicker);
        const QSignalBlocker b2(INStartDateDTPicker);
        INDateDTPicker->setDate(p.currentDate);
        INStartDateDTPicker->setDate(p.projectStartDate);
    }
    {
        const QSignalBlocker b3(INCommentsRichTextBox);
        QString c = p.comments;
        c.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        INCommentsRichTextBox->setPlainText(c);
    }
    m_d.settingUnits = was;
}

void frmSWDesign::setProjectInformation(const ProjectInfo& info) {
    m_d.project = info;
    showInformation();
}

void frmSWDesign::showAllValues() {
    SetFluidTabUnits();
    SetSoilTabUnits();
    SetPipeTabUnits();
    showPipeChoices();
    SetWaterTabUnits();
    SetExtraPowerTabUnits();
    showInformation();
    ShowResults();
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void frmSWDesign::Form_Load() {
    m_d.settingUnits = true;
    setAllCaptions();
    bool opened = false;
    if (m_host->openCall()) {
        if (!loadCVNFile(m_host->designModuleFilename())) {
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
    if (opened && !m_d.linkType.isEmpty() && m_d.workingFileCheck && openLoadsWindow()) {
        // The zone file the design names is the one its results were found
        // with: the pull changes neither the results nor their state, unless
        // the loads window holds other inlets or another flow for the design.
        const ResultsState saved = m_d.results.state();
        const auto inlets = m_d.inletTemp;
        const double flow = m_d.flowRate;
        TransferLoadsVariablesIn();
        if (m_d.inletTemp == inlets && m_d.flowRate == flow) m_d.results.restore(m_d.results.value(), saved);
    }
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
    const QString ini = QDir(documentsPath()).filePath(kSurfaceWaterSettingsFileName);
    if (QFileInfo(ini).isFile()) {
        loadINIFile();
    } else if (m_host->includeDesignerDetails()) {
        LoadDesignerDetails();
    }
    QDir::setCurrent(documentsPath());
}

void frmSWDesign::loadINIFile() {
    const QString ini = QDir(documentsPath()).filePath(kSurfaceWaterSettingsFileName);
    const QString designer = QDir(documentsPath()).filePath(kDesignerDetailsFileName);
    const SettingsFileResult r =
        readSurfaceWaterSettingsFile(ini, m_d, m_host->includeDesignerDetails(), designer);
    if (r.report()) ShowErrorMessage(this, r.message);
}

void frmSWDesign::LoadDesignerDetails() {
    const QString designer = QDir(documentsPath()).filePath(kDesignerDetailsFileName);
    if (!QFileInfo(designer).isFile()) return;
    const SettingsFileResult r = readDesignerDetails(designer, m_d.project);
    if (r.report()) ShowErrorMessage(this, r.message);
}

bool frmSWDesign::loadCVNFile(const QString& path) {
    SurfaceWaterDesign read = m_d;
    const DesignFileResult r = readSurfaceWaterDesignFile(path, read, documentsPath());
    if (!r.ok) {
        ShowErrorMessage(this, r.message);
        return false;
    }
    // The window's own identity and state stay; the file's values come in.
    read.myID = m_d.myID;
    read.Counter = m_d.Counter;
    read.settingUnits = m_d.settingUnits;
    m_d = std::move(read);
    const QFileInfo info(path);
    m_d.FileName = info.fileName();
    m_d.directoryName = QDir::cleanPath(info.absolutePath());
    setCaption(designCaptionForFile(rt(3001, "Surface Water Design Project"), path));
    if (!m_d.workingZoneFile.isEmpty()) {
        if (findSurfaceWaterZoneFile(m_d, documentsPath()).isEmpty()) {
            MsgBox(this, rt(2876, "Loads file not found."), vbInformation, QStringLiteral(" "));
            m_d.workingZoneFile.clear();
            m_d.workingZoneDirectory.clear();
            m_d.workingFileCheck = false;
            m_d.linkType.clear();
            setImgLinkLight(0, false);
            setImgLinkLight(8, false);
        } else if (m_d.linkType.isEmpty() && m_d.zoneNumber > 0) {
            // Loads the design kept without a loads window come back into
            // the design itself: no loads window is linked.
            takeKeptZones(findSurfaceWaterZoneFile(m_d, documentsPath()));
        } else {
            restoreLink();
        }
    }
    const ModeValues& lengths = m_d.results.value().totalCircuitLength;
    if (lengths[0] > lengths[1])
        HighlightGoverningMode(1);
    else if (lengths[1] > lengths[0])
        HighlightGoverningMode(0);
    QDir::setCurrent(documentsPath());
    return true;
}

void frmSWDesign::takeKeptZones(const QString& zonePath) {
    const KeptZonesRead r = readKeptZones(zonePath, rt(2815, "Zone"), m_d.activeSeries);
    if (!r.ok) {
        ShowErrorMessage(this, r.message);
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
}

void frmSWDesign::restoreLink() {
    if (m_host->residentialView() && !m_d.linkType.isEmpty())
        m_d.linkType = windowFormName(WindowKind::ZoneManager);
    LoadsModule* lw = nullptr;
    int light = 0;
    if (m_d.linkKind() == WindowKind::AverageBlock) {
        lw = m_host->openAvgBlock();
        light = 8;
    } else {
        lw = m_host->openZoneManager();
        m_d.linkType = windowFormName(WindowKind::ZoneManager);
    }
    if (!lw) return;
    // Zones the loads window holds unsaved go to the design they were made
    // for; any still unsaved are asked about before the file's replace them.
    if (lw->LOSaveCommandEnabled() && lw->designLinkID() != m_d.myID) lw->TransferCall(m_d.myID);
    if (lw->LOSaveCommandEnabled() && lw->CheckForSave() == -1) {
        m_d.linkType.clear(); // Cancel: the loads window keeps its zones, this design stays unlinked
        return;
    }
    setLoadsHome(lw);
    lw->setCaption(loadsTitle(m_d.linkKind()) + QStringLiteral(" - ") + captionTail(Caption()));
    setImgLinkLight(light, true);
    setImgLinkLight(6, false);
    lw->setImgLinkLight(0, true);
    lw->setImgLinkLight(6, false);
    lw->setDesignLinkID(m_d.myID);
    lw->LOOpenZoneFile(m_d.workingFileCheck, m_d.workingZoneDirectory, m_d.workingZoneFile);
    lw->setActiveSeries(m_d.activeSeries);
    lw->InitializeHeatPumpLists();
}

QString frmSWDesign::loadsTitle(WindowKind loads) const {
    return loads == WindowKind::ZoneManager ? rt(1031, "Zone Manager") : rt(1030, "Average Block Loads");
}

LoadsModule* frmSWDesign::openLoadsWindow() const {
    if (m_d.linkKind() == WindowKind::ZoneManager) return m_host->zoneManager();
    if (m_d.linkKind() == WindowKind::AverageBlock) return m_host->avgBlock();
    return nullptr;
}

void frmSWDesign::Form_Activate() {
    if (m_closing) return;
    for (SWCommand c : {SWCommand::ToolbarSave, SWCommand::ToolbarPrint, SWCommand::FilePrint,
                        SWCommand::FilePrintSetup, SWCommand::FileSaveAs, SWCommand::FileSave})
        m_host->setCommandEnabled(c, true);
    m_host->setUnitMenus(MetricCheck() == 1);

    if (LoadsModule* lw = openLoadsWindow()) {
        const QString expected = loadsTitle(m_d.linkKind()) + QStringLiteral(" - ") + captionTail(Caption());
        setLoadsHome(lw);
        // The loads window shows this window's loads when it holds its link id.
        if (lw->designLinkID() == m_d.myID) {
            TransferLoadsVariablesIn();
        } else {
            setImgLinkLight(m_d.linkKind() == WindowKind::ZoneManager ? 0 : 8, true);
            lw->setImgLinkLight(0, true);
            if (m_d.linkKind() == WindowKind::ZoneManager || m_d.zoneNumber != 0) TransferLoadsVariablesOut();
            lw->setDesignLinkID(m_d.myID);
        }
        lw->setCaption(expected);
    }

    // View: the Residential view hides the commercial details and always
    // takes the fluid properties from the tables.
    const bool residential = m_host->residentialView();
    if (residential && !FLAutoEntryCheck->isChecked()) {
        FLAutoEntryCheck->setChecked(true);
        FLAutoEntryCheck_Click();
    }
    FLAutoEntryCheck->setVisible(!residential);
    for (const char* name :
         {"EKWFrame_2", "WAHeaderTempFrame", "SOTempCorrectionsFrame", "PIHeaderFrame_1", "SOSoilCommand_0"})
        if (auto* w = control<QWidget>(QString::fromLatin1(name))) w->setVisible(!residential);
    for (QLineEdit* e : {FLSpecificHeatText, FLFluidDensityText})
        e->parentWidget()->setVisible(!residential);
    for (const char* name : {"FLSpecificHeatLabel", "FLDensityLabel"})
        if (auto* w = control<QWidget>(QString::fromLatin1(name))) w->setVisible(!residential);
    for (QLabel* l : CABranchHeaderFlowRateLabel)
        l->setVisible(!residential);
    MetricCheck_Click();
}

void frmSWDesign::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !parentWidget() && isActiveWindow() && isVisible())
        Form_Activate();
    if (event->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(
                sub, &QMdiSubWindow::aboutToActivate, this, [this] { Form_Activate(); },
                Qt::UniqueConnection);
    QWidget::changeEvent(event);
}

int frmSWDesign::askSaveBeforeClosing() {
    const QString name = m_d.FileName.isEmpty() ? Caption() : m_d.FileName;
    return MsgBox(this, rt(1202, "Save") + u' ' + name + u' ' + rt(1203, "before closing?"),
                  vbYesNoCancel | vbQuestion, rt(1205, "Save Dialog"));
}

bool frmSWDesign::closesWithoutQuestion() {
    return cvn::closesWithoutQuestion(m_d.results.hasUnsavedChanges(), m_d.currentFileCheck, openLoadsWindow());
}

int frmSWDesign::askBeforeClosing() {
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

bool frmSWDesign::Form_Unload() {
    // An answer given ahead (the program's close) is taken without asking again.
    const int given = std::exchange(m_closeAnswer, 0);
    const bool nothingToSave = !given && closesWithoutQuestion();
    const int answer = given ? given : nothingToSave ? int(vbYes) : askSaveBeforeClosing();
    auto keepOpen = [this] {
        // A cancelled close leaves the window and its linked loads window as they were.
        m_host->setCommandEnabled(SWCommand::FileSaveAs, true);
        m_host->setCommandEnabled(SWCommand::FileSave, true);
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
    m_host->setCommandEnabled(SWCommand::FilePrint, false);
    m_host->setCommandEnabled(SWCommand::FilePrintSetup, false);
    m_host->clearSurfaceWaterSlot(m_d.Counter);
    m_host->addToWindowCounter(-1);
    hide();
    if (LoadsModule* lw = openLoadsWindow()) {
        if (m_host->linkCount(m_d.linkKind()) == 0 && !m_host->saveCancelled()) {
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
    if (m_host->windowCounter() == 0)
        for (SWCommand c :
             {SWCommand::FileSaveAs, SWCommand::FileSave, SWCommand::ToolbarSave, SWCommand::ToolbarPrint})
            m_host->setCommandEnabled(c, false);
    return true;
}

void frmSWDesign::closeEvent(QCloseEvent* event) {
    if (m_closing || !m_openedOk || Form_Unload())
        event->accept();
    else
        event->ignore();
}

// ---- Loads link ----------------------------------------------------------------------------------

LoadsModule* frmSWDesign::LoadsHome() const {
    if (m_loadsIsObject && !m_loadsGuard) return nullptr;
    return m_loads;
}

void frmSWDesign::setLoadsHome(LoadsModule* loads) {
    m_loads = loads;
    auto* object = dynamic_cast<QObject*>(loads);
    m_loadsIsObject = object != nullptr;
    m_loadsGuard = object;
}

bool frmSWDesign::imgLinkLight(int index) const {
    if (index < 0 || index > 8) return false;
    return !imgLinkLightLabel[size_t(index)]->isHidden();
}

void frmSWDesign::setImgLinkLight(int index, bool visible) {
    if (index < 0 || index > 8) return;
    imgLinkLightLabel[size_t(index)]->setVisible(visible);
}

std::shared_ptr<Zone> frmSWDesign::ZoneList(int index) const {
    if (index < 0 || index >= int(m_d.ZoneList.size())) return nullptr;
    return m_d.ZoneList[size_t(index)];
}

void frmSWDesign::TransferLoadsVariablesIn() {
    if (LoadsModule* lw = LoadsHome()) pullSurfaceWaterLoads(m_d, *lw, *m_transferHost);
}

void frmSWDesign::TransferLoadsVariablesOut() {
    if (LoadsModule* lw = LoadsHome()) pushSurfaceWaterLoads(m_d, *lw, *m_transferHost);
}

int frmSWDesign::checkZoneFile() {
    LoadsModule* lw = LoadsHome();
    if (!lw || !lw->LOSaveCommandEnabled()) return vbNo;
    const int answer =
        MsgBox(this, rt(1206, "Would you like to save the modified zone file first?"), vbYesNoCancel);
    if (answer == vbCancel) {
        MsgBox(this, rt(1207, "Project file not saved."), vbExclamation);
        m_host->setSaveCancelled(true);
        return vbCancel;
    }
    if (answer == vbYes) {
        lw->LOSaveCommand_Click();
        if (lw->LOSaveCommandEnabled()) {
            MsgBox(this, rt(1207, "Project file not saved."), vbExclamation);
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

void frmSWDesign::pushInletTemperaturesToLoads(int mode) {
    LoadsModule* lw = openLoadsWindow();
    if (!lw) return;
    if (m_d.inletTemp[size_t(mode)] == 0 || m_d.inletTemp[size_t(mode)] == 32) {
        if (Val(FLInletTempText[size_t(mode)]->text()) == 0) m_d.inletTemp[size_t(mode)] = 32;
    }
    lw->setCommandEnabled(LoadsCommand::LOSaveCommand, true);
    lw->setInletTemp(mode, m_d.inletTemp[size_t(mode)]);
    lw->SetFluidsTabbedPaneSwitchVariables();
}

void frmSWDesign::ShowLinkedPumpRangeError() {
    LoadsModule* lw = openLoadsWindow();
    if (!lw) return;
    if (m_d.pushInletTemperatures && !m_d.transferringLoadsIn) {
        lw->setInletTemp(0, m_d.inletTemp[0]);
        lw->setInletTemp(1, m_d.inletTemp[1]);
        lw->LOUpdatePumpsCommand_Click();
        lw->setCommandEnabled(LoadsCommand::LOSaveCommand, true);
        lw->SetFluidsTabbedPaneSwitchVariables();
    }
    const bool cool = lw->outOfRangeErrorCool();
    const bool heat = lw->outOfRangeErrorHeat();
    colourInletBoxes(cool, heat);
    m_d.coolingInletOutOfRange = cool;
    m_d.heatingInletOutOfRange = heat;
    rangeErrorLbl->setVisible(cool || heat);
}

void frmSWDesign::colourInletBoxes(bool coolRed, bool heatRed) {
    for (int i = 0; i < 4; ++i)
        setTextColour(FLInletTempText[size_t(i)],
                      (i % 2 == 0 ? coolRed : heatRed) ? kRed : QColor(Qt::black));
}

void frmSWDesign::CheckHeatPumpInletRange() {
    ShowLinkedPumpRangeError();
    for (int i : {0, 6})
        setTextColour(CAUnitInletLabel[size_t(i)], m_d.coolingInletOutOfRange ? kRed : QColor(Qt::black));
    for (int i : {1, 7})
        setTextColour(CAUnitInletLabel[size_t(i)], m_d.heatingInletOutOfRange ? kRed : QColor(Qt::black));
    rangeErrorLbl->setVisible(m_d.coolingInletOutOfRange || m_d.heatingInletOutOfRange);
}

// ---- Units ----------------------------------------------------------------------------------------

PipingLayoutSource frmSWDesign::pipingLayout() const {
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

void frmSWDesign::MetricCheck_Click() {
    const bool wasSetting = m_d.settingUnits;
    m_d.settingUnits = true;
    LoadsModule* home = LoadsHome();
    if (openLoadsWindow() && home && home->MetricCheck() != MetricCheck()) {
        if (m_host->activeChildCaption() == Caption())
            home->setMetricCheck(MetricCheck());
        else
            setMetricCheck(home->MetricCheck()); // runs this switch again, nested
    }
    ShowResults();
    SetFluidTabUnits();
    SetSoilTabUnits();
    SetPipeTabUnits();
    SetWaterTabUnits();
    SetExtraPowerTabUnits();
    ClearCalculationStale();
    if (!wasSetting) m_d.settingUnits = false;
}

// ---- Calculation and results -------------------------------------------------------------------

void frmSWDesign::CACalculateCommand_Click() {
    m_host->setCommandEnabled(SWCommand::FileExportIDF, false);
    LoadsModule* lw = openLoadsWindow();
    if (lw) {
        setLoadsHome(lw);
        TransferLoadsVariablesIn();
    }
    const QString noLoads = rt(2814, "Not linked or no load information entered.");
    if (m_d.zoneNumber == 0) {
        MsgBox(this, noLoads, vbInformation);
        return;
    }
    const bool residential = m_host->residentialView();
    const SurfaceWaterRun run = runSurfaceWaterCalculate(m_d, residential, MetricCheck() == 1);
    if (!run.refusal.isEmpty()) {
        MsgBox(this, run.refusal, vbExclamation);
        return;
    }
    const SurfaceWaterOutcome& out = run.outcome;
    if (out.commercialWarning)
        MsgBox(this, ProgramText(15058, QStringLiteral(
                                            "The design loads are approaching those of a commercial system "
                                            "and may warrant a commercial-grade loads analysis.")));
    if (out.residentialLimitExceeded)
        MsgBox(this, ProgramText(15059, QStringLiteral("Design loads exceed residential load limit.")));
    if (!out.calculated) {
        MsgBox(this, noLoads, vbInformation);
        return;
    }
    if (out.noHeatPump) MsgBox(this, rt(9021, "No pump data found.  No pump used."));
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
    HighlightGoverningMode(m_d.results.value().heatCoolIndex == 0 ? 1 : 0);
    SetResultsCaptions();
    ShowResults();
    ClearCalculationStale();
}

void frmSWDesign::ShowResults() {
    const bool metric = MetricCheck() == 1;
    const QString lengthUnit = rt(metric ? 3306 : 3307, metric ? "m" : "ft");
    const QString deg = metric ? QStringLiteral("°C") : QStringLiteral("°F");
    const QString flowUnit = metric ? QStringLiteral("L/min") : QStringLiteral("gpm");
    const QString head = metric ? QStringLiteral("m.hd.") : QStringLiteral("ft.hd.");
    const QString total =
        rt(12104, "Total Circuit Length") + QStringLiteral(" (") + lengthUnit + QStringLiteral("):");
    CATotalLengthLabel[2]->setText(total);
    CATotalLengthLabel[3]->setText(total);
    const QString circuitLength = ProgramText(15060, QStringLiteral("Circuit Length")) +
                                  QStringLiteral(" (") + lengthUnit + QStringLiteral("):");
    CALoopLengthLabel[2]->setText(circuitLength);
    CALoopLengthLabel[3]->setText(circuitLength);
    CAApproachTempLabel[2]->setText(ProgramText(15061, QStringLiteral("Approach Temp.")) +
                                    QStringLiteral(" (") + deg + QStringLiteral("):"));
    CAUnitInletLabel[2]->setText(metric ? rt(2109, "Unit Inlet (°C):") : rt(2110, "Unit Inlet (°F):"));
    CAUnitInletLabel[5]->setText(CAUnitInletLabel[2]->text());
    CAUnitOutletLabel[2]->setText(metric ? rt(2111, "Unit Outlet (°C):") : rt(2112, "Unit Outlet (°F):"));
    CAUnitOutletLabel[5]->setText(CAUnitOutletLabel[2]->text());
    CATotalCapacityLabel[2]->setText(metric ? rt(2122, "Total Unit Capacity (kW):")
                                            : rt(2123, "Total Unit Capacity (kBtu/Hr):"));
    CAPeakLoadLabel[2]->setText(metric ? rt(2113, "Peak Load (kW):") : rt(2114, "Peak Load (kBtu/Hr):"));
    CAPumpCOPLabel[2]->setText(metric ? rt(2116, "Heat Pump COP:") : rt(9102, "Heat Pump EER/COP:"));
    CASystemCOPLabel[2]->setText(metric ? rt(2118, "System COP:") : rt(9103, "System EER/COP:"));
    CAFlowRateLabel[2]->setText(metric ? rt(2120, "System Flow Rate (L/min):")
                                       : rt(2121, "System Flow Rate (gpm):"));
    auto withUnit = [](const QString& what, const QString& unit) {
        return what + QStringLiteral(" (") + unit + QStringLiteral("):");
    };
    CAPrimaryHeaderFlowRateLabel[2]->setText(
        withUnit(ProgramText(15062, QStringLiteral("Primary Header")), flowUnit));
    CABranchHeaderFlowRateLabel[2]->setText(
        withUnit(ProgramText(15063, QStringLiteral("Branch Header")), flowUnit));
    CACircuitFlowRateLabel[2]->setText(withUnit(rt(9119, "Circuit"), flowUnit));
    CALoopLossLabel[2]->setText(withUnit(ProgramText(15064, QStringLiteral("Circuit Loss")), head));
    CAHeaderLossLabel[2]->setText(withUnit(ProgramText(15065, QStringLiteral("Header Loss")), head));
    CATotalLossLabel[2]->setText(withUnit(rt(3426, "Total Head Loss"), head));

    const SurfaceWaterResultTexts t = surfaceWaterResultTexts(m_d, metric);
    for (int m = 0; m < 2; ++m) {
        const size_t i = size_t(m);
        CATotalLengthLabel[i]->setText(t.totalLength[i]);
        CATotalLengthLabel[i + 4]->setText(t.totalLength[i]);
        CALoopLengthLabel[i]->setText(t.loopLength[i]);
        CALoopLengthLabel[i + 4]->setText(t.loopLength[i]);
        CALoopNumberLabel[i]->setText(t.loopNumber[i]);
        CAMaxParallelLoopNumberLabel[i]->setText(t.maxParallel[i]);
        CAApproachTempLabel[i]->setText(t.approach[i]);
        CAUnitInletLabel[i]->setText(t.unitInlet[i]);
        CAUnitInletLabel[i + 6]->setText(t.unitInlet[i]);
        CAUnitOutletLabel[i]->setText(t.unitOutlet[i]);
        CAUnitOutletLabel[i + 6]->setText(t.unitOutlet[i]);
        CATotalCapacityLabel[i]->setText(t.capacity[i]);
        CAPeakLoadLabel[i]->setText(t.peakLoad[i]);
        CAPeakDemandLabel[i]->setText(t.peakDemand[i]);
        CAPumpCOPLabel[i]->setText(t.pumpCOP[i]);
        CASystemCOPLabel[i]->setText(t.systemCOP[i]);
        for (QLabel* unit : {CATotalCapacityLabel[i], CAPumpCOPLabel[i], CASystemCOPLabel[i]})
            unit->setToolTip(t.pumpNote[i]);
        CAFlowRateLabel[i]->setText(t.systemFlow[i]);
        CAPrimaryHeaderFlowRateLabel[i]->setText(t.primaryFlow[i]);
        CABranchHeaderFlowRateLabel[i]->setText(t.branchFlow[i]);
        CACircuitFlowRateLabel[i]->setText(t.circuitFlow[i]);
        CALoopLossLabel[i]->setText(t.circuitLoss[i]);
        CAHeaderLossLabel[i]->setText(t.headerLoss[i]);
        CATotalLossLabel[i]->setText(t.totalLoss[i]);
        for (QLabel* loss : {CALoopLossLabel[i], CAHeaderLossLabel[i], CATotalLossLabel[i]})
            loss->setToolTip(t.lossNote);
        const bool fallback = m_d.results.hasResults() && m_d.results.value().approachFallback[i];
        setBackground(CAApproachTempLabel[i], fallback ? kLightPink : QColor());
    }
    CheckHeatPumpInletRange();
}

void frmSWDesign::HighlightGoverningMode(int a) {
    const int g = 1 - a;
    const bool coolingGoverns = g == 0;
    auto paint = [&](QLabel* greyed, QLabel* governing, const QColor& coolColour, const QColor& heatColour) {
        setTextColour(greyed, kGrey);
        setTextColour(governing, coolingGoverns ? coolColour : heatColour);
    };
    paint(CATopLabel[size_t(a)], CATopLabel[size_t(g)], kDarkBlue, kDarkRed);
    paint(CALoopLengthLabel[size_t(a)], CALoopLengthLabel[size_t(g)], kBlue, kDarkBlue);
    paint(CALoopLengthLabel[size_t(a + 4)], CALoopLengthLabel[size_t(g + 4)], kBlue, kDarkBlue);
    paint(CAMaxParallelLoopNumberLabel[size_t(a)], CAMaxParallelLoopNumberLabel[size_t(g)], kRed, kRed);
    paint(CALoopNumberLabel[size_t(a)], CALoopNumberLabel[size_t(g)], kDarkBlue, kBlue);
    paint(CATotalLossLabel[size_t(a)], CATotalLossLabel[size_t(g)], kPurple, kPurple);
    paint(CATotalLengthLabel[size_t(a)], CATotalLengthLabel[size_t(g)], Qt::black, Qt::black);
    paint(CATotalLengthLabel[size_t(a + 4)], CATotalLengthLabel[size_t(g + 4)], Qt::black, Qt::black);
    for (auto* labels :
         {&CAApproachTempLabel, &CAPeakLoadLabel, &CAPeakDemandLabel, &CATotalCapacityLabel, &CAPumpCOPLabel,
          &CASystemCOPLabel, &CAFlowRateLabel, &CAPrimaryHeaderFlowRateLabel, &CABranchHeaderFlowRateLabel,
          &CACircuitFlowRateLabel, &CALoopLossLabel, &CAHeaderLossLabel})
        paint((*labels)[size_t(a)], (*labels)[size_t(g)], Qt::black, Qt::black);
    for (auto* labels : {&CAUnitOutletLabel}) {
        paint((*labels)[size_t(a)], (*labels)[size_t(g)], Qt::black, Qt::black);
        paint((*labels)[size_t(a + 6)], (*labels)[size_t(g + 6)], Qt::black, Qt::black);
    }
}

void frmSWDesign::setCalculateColour(bool stale) {
    m_stale = stale;
    for (QPushButton* b : CACalculateCommand) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, stale ? kStale : QApplication::palette().color(QPalette::Button));
        b->setPalette(p);
    }
}

void frmSWDesign::MarkCalculationStale() {
    m_d.results.markStale();
    setCalculateColour(true);
}

void frmSWDesign::ClearCalculationStale() {
    // The button shows the state the results record holds.
    setCalculateColour(!m_d.results.isCurrent());
}

bool frmSWDesign::calculationStale() const {
    return !m_d.results.isCurrent();
}

void frmSWDesign::CAPSBCommand_Click() {
    if (m_host) m_host->exportToPipingBuilder(*this);
}

// ---- Files and printing -----------------------------------------------------------------------------

// Loads that no open loads window holds are kept in a zone file the design
// names; a file that a loads window named but never wrote is no file to name.
bool frmSWDesign::keepOwnZones(const QString& designPath) {
    if (m_d.zoneNumber <= 0) return true;
    QString named;
    if (!m_d.workingZoneFile.isEmpty()) {
        SurfaceWaterDesign probe;
        probe.workingZoneFile = m_d.workingZoneFile;
        probe.workingZoneDirectory = m_d.workingZoneDirectory;
        probe.directoryName = QFileInfo(designPath).absolutePath();
        named = findSurfaceWaterZoneFile(probe, documentsPath());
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
    const QStringList lines = zoneFileLines(zones, c, false, noHourlyFileText());
    QString error;
    const KeptZoneFile kept = keepZonesInFile(designPath, named, lines, &error);
    if (kept.path.isEmpty()) {
        ShowErrorMessage(this, VbError(ErrPathFileAccess).messageText() + QLatin1Char('\n') +
                                   QDir::toNativeSeparators(designZoneFilePath(designPath)) +
                                   QLatin1Char('\n') + error);
        return false;
    }
    m_d.workingZoneFile = QFileInfo(kept.path).fileName();
    m_d.workingZoneDirectory = QDir::cleanPath(QFileInfo(kept.path).absolutePath());
    m_d.workingFileCheck = true;
    return true;
}

bool frmSWDesign::saveCVNFile(const QString& path) {
    if (!keepOwnZones(path)) return false;
    const DesignFileResult r = writeSurfaceWaterDesignFile(path, m_d);
    if (!r.ok) {
        ShowErrorMessage(this, r.message);
        return false;
    }
    m_d.results.markSaved();
    return true;
}

bool frmSWDesign::saveINIFile() {
    const QString path = QDir(documentsPath()).filePath(kSurfaceWaterSettingsFileName);
    const SettingsFileResult r = writeSurfaceWaterSettingsFile(path, m_d);
    if (!r.ok) {
        ShowErrorMessage(this, r.message);
        return false;
    }
    return true;
}

void frmSWDesign::Print_Click() {
    // Option 0 the concise report (the residential one in the Residential
    // view), 1 the detailed one; the other options print nothing here.
    const int option = m_host->PrintOption();
    if (option == 0)
        m_host->showProjectReport(
            m_host->residentialView() ? SurfaceWaterReport::Residential : SurfaceWaterReport::Short, *this);
    else if (option == 1)
        m_host->showProjectReport(SurfaceWaterReport::Detailed, *this);
}

} // namespace cvn
