// The piping window's Fluid tab: flows, purging velocities, fluid, freezing point and properties.
#include "piping/ui/PipingFluidPanel.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "common/ui/OutermostChange.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/FluidsList.h"
#include "piping/core/FluidInformation.h"
#include "piping/core/PipingInputRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace cvn::piping {

namespace {

QString text(int id) {
    return ResourceTextOr(id, QString());
}

template <typename W> W* named(W* w, const char* name, int index = -1) {
    w->setObjectName(index < 0 ? QString::fromLatin1(name)
                               : QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    return w;
}

constexpr double kFlowMetric = kLitresPerSecondPerGpm;
constexpr int TextAdjustMaximumFirst = 16356; // the purge velocity minimum above its maximum
const QStringList kFreezingPointTexts = {QStringLiteral("32"), QStringLiteral("30"), QStringLiteral("25"),
                                         QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("10"),
                                         QStringLiteral("5")};
const QStringList kFreezingPointTextsMetric = {
    QStringLiteral("0"),     QStringLiteral("-1.11"),  QStringLiteral("-3.89"), QStringLiteral("-6.67"),
    QStringLiteral("-9.44"), QStringLiteral("-12.22"), QStringLiteral("-15.00")};
const QStringList kDesignTemperatureTexts = {QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("32"),
                                             QStringLiteral("30"), QStringLiteral("25"), QStringLiteral("20"),
                                             QStringLiteral("15")};
const QStringList kDesignTemperatureTextsMetric = {
    QStringLiteral("10"),    QStringLiteral("4.44"),  QStringLiteral("0"),    QStringLiteral("-1.11"),
    QStringLiteral("-3.89"), QStringLiteral("-6.67"), QStringLiteral("-9.44")};
constexpr std::array<int, 7> kFluidNames{2224, 2225, 2226, 2227, 2228, 2229, 2230};

// Sets a flag for its lifetime and then puts back the value it found.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_saved(flag) { flag = true; }
    ~FlagScope() { m_flag = m_saved; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};

} // namespace

PipingFluidPanel::PipingFluidPanel(PipingDesign& design, HydraulicOptions& options, QWidget* parent)
    : QWidget(parent), m_design(design), m_options(options) {
    setObjectName(QStringLiteral("PipingFluidPanel"));
    buildControls();
    makeBoxes();
    SetFluidInformationPaneVariables();
    SetFluidInformationPaneSwitchVariables();
}

PipingFluidPanel::~PipingFluidPanel() = default;

void PipingFluidPanel::setMetric(bool metric) {
    m_metric = metric;
    SetFluidInformationPaneSwitchVariables();
}

// ---------------------------------------------------------------------------
// Controls

void PipingFluidPanel::buildControls() {
    auto* outer = new QVBoxLayout(this);
    lblPipingTitle[2] = named(new QLabel(this), "lblPipingTitle", 2);
    outer->addWidget(lblPipingTitle[2]);
    outer->addLayout(buildFlowRows());
    buildSolutionFrame();
    outer->addWidget(FLFrame3);
    outer->addStretch();
    connectControls();
}

// The flow rates of the modes, the purging velocities and the automatic
// flow and size checks.
QGridLayout* PipingFluidPanel::buildFlowRows() {
    auto* flows = new QGridLayout;
    for (int m = 0; m < 3; ++m) {
        FLFlowRateLabel[static_cast<size_t>(m)] = named(new QLabel(this), "FLFlowRateLabel", m);
        FLFlowRateText[static_cast<size_t>(m)] = named(new QLineEdit(this), "FLFlowRateText", m);
        flows->addWidget(FLFlowRateLabel[static_cast<size_t>(m)], m, 0);
        flows->addWidget(FLFlowRateText[static_cast<size_t>(m)], m, 1);
    }
    FLFlowRateLabel[3] = named(new QLabel(this), "FLFlowRateLabel", 3);
    FLFlowRateLabel[4] = named(new QLabel(this), "FLFlowRateLabel", 4);
    FLFlowRateLabel[5] = named(new QLabel(this), "FLFlowRateLabel", 5);
    flows->addWidget(FLFlowRateLabel[4], 3, 1);
    flows->addWidget(FLFlowRateLabel[5], 3, 2);
    flows->addWidget(FLFlowRateLabel[3], 4, 0);
    for (int i = 0; i < 2; ++i) {
        FLPurgingVelocityText[static_cast<size_t>(i)] =
            named(new QLineEdit(this), "FLPurgingVelocityText", i);
        flows->addWidget(FLPurgingVelocityText[static_cast<size_t>(i)], 4, 1 + i);
    }
    chkAutoFlow = named(new QCheckBox(this), "chkAutoFlow");
    chkAutoSize = named(new QCheckBox(this), "chkAutoSize");
    flows->addWidget(chkAutoFlow, 2, 2);
    flows->addWidget(chkAutoSize, 4, 3);
    return flows;
}

// The fluid frame: the fluid and its antifreeze, its freezing point, the
// design temperature and the fluid's properties.
void PipingFluidPanel::buildSolutionFrame() {
    FLFrame3 = named(new QGroupBox(this), "FLFrame", 3);
    auto* sol = new QGridLayout(FLFrame3);
    lblPipingTitle[5] = named(new QLabel(FLFrame3), "lblPipingTitle", 5);
    sol->addWidget(lblPipingTitle[5], 0, 0, 1, 4);
    FLFluidTypeLabel = named(new QLabel(FLFrame3), "FLFluidTypeLabel");
    FLFluidTypeCombo = named(new QComboBox(FLFrame3), "FLFluidTypeCombo");
    FLFluidTypeCombo->setEditable(true);
    FLFluidTypeCombo->setInsertPolicy(QComboBox::NoInsert);
    sol->addWidget(FLFluidTypeLabel, 1, 0);
    sol->addWidget(FLFluidTypeCombo, 1, 1);
    FLAutoEntryCheck = named(new QCheckBox(FLFrame3), "FLAutoEntryCheck");
    sol->addWidget(FLAutoEntryCheck, 1, 2, 1, 2);
    FLPercentLabel = named(new QLabel(QStringLiteral("%"), FLFrame3), "FLPercentLabel");
    FLPercentAntifreezeText = named(new QLineEdit(FLFrame3), "FLPercentAntifreezeText");
    FLPercentAntifreezeUpDown = named(new QWidget(FLFrame3), "FLPercentAntifreezeUpDown");
    {
        auto* arrows = new QVBoxLayout(FLPercentAntifreezeUpDown);
        arrows->setContentsMargins(0, 0, 0, 0);
        arrows->setSpacing(0);
        for (const auto& [name, arrow, step] : {std::tuple{"FLPercentAntifreezeUp", Qt::UpArrow, 1},
                                                std::tuple{"FLPercentAntifreezeDown", Qt::DownArrow, -1}}) {
            auto* b = named(new QToolButton(FLPercentAntifreezeUpDown), name);
            b->setArrowType(arrow);
            b->setAutoRepeat(true);
            b->setFixedSize(16, 11);
            arrows->addWidget(b);
            connect(b, &QToolButton::clicked, this,
                    [this, step = step] { FLPercentAntifreezeUpDown_Click(step); });
        }
    }
    FLPercentAntifreezeText->installEventFilter(this);
    auto* percentBox = new QHBoxLayout;
    percentBox->setSpacing(0);
    percentBox->addWidget(FLPercentAntifreezeText);
    percentBox->addWidget(FLPercentAntifreezeUpDown);
    sol->addLayout(percentBox, 2, 1);
    sol->addWidget(FLPercentLabel, 2, 2);
    auto* percentGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optPercent[static_cast<size_t>(i)] = named(new QRadioButton(FLFrame3), "optPercent", i);
        percentGroup->addButton(optPercent[static_cast<size_t>(i)], i);
        sol->addWidget(optPercent[static_cast<size_t>(i)], 3, 1 + i);
    }
    for (int i = 0; i < 3; ++i)
        FLFreezingPointLabel[static_cast<size_t>(i)] = named(new QLabel(FLFrame3), "FLFreezingPointLabel", i);
    FLFreezePointCombo = named(new QComboBox(FLFrame3), "FLFreezePointCombo");
    sol->addWidget(FLFreezingPointLabel[0], 4, 0);
    sol->addWidget(FLFreezePointCombo, 4, 1);
    sol->addWidget(FLFreezingPointLabel[1], 4, 2);
    sol->addWidget(FLFreezingPointLabel[2], 4, 3);
    buildDesignTemperatureFrames(sol);
    buildPropertiesFrame(sol);
    FLTablesButton = named(new QPushButton(FLFrame3), "FLTablesButton");
    sol->addWidget(FLTablesButton, 8, 0, 1, 2);
}

// The design temperature: chosen from a list (automatic entry) or typed.
void PipingFluidPanel::buildDesignTemperatureFrames(QGridLayout* sol) {
    PIDesignTempAutoFrame = named(new QFrame(FLFrame3), "PIDesignTempAutoFrame");
    auto* autoTemp = new QHBoxLayout(PIDesignTempAutoFrame);
    PITemperatureAutoLabel = named(new QLabel(PIDesignTempAutoFrame), "PITemperatureAutoLabel");
    PIDesignTemperatureCombo = named(new QComboBox(PIDesignTempAutoFrame), "PIDesignTemperatureCombo");
    PIDesignTemperatureUnitsAutoLabel =
        named(new QLabel(PIDesignTempAutoFrame), "PIDesignTemperatureUnitsAutoLabel");
    autoTemp->addWidget(PITemperatureAutoLabel);
    autoTemp->addWidget(PIDesignTemperatureCombo);
    autoTemp->addWidget(PIDesignTemperatureUnitsAutoLabel);
    sol->addWidget(PIDesignTempAutoFrame, 5, 0, 1, 4);
    PIDesignTemperatureFrame = named(new QFrame(FLFrame3), "PIDesignTemperatureFrame");
    auto* manualTemp = new QHBoxLayout(PIDesignTemperatureFrame);
    PITemperatureLabel = named(new QLabel(PIDesignTemperatureFrame), "PITemperatureLabel");
    PIDesignTemperatureText = named(new QLineEdit(PIDesignTemperatureFrame), "PIDesignTemperatureText");
    PIDesignTemperatureUnitsLabel =
        named(new QLabel(PIDesignTemperatureFrame), "PIDesignTemperatureUnitsLabel");
    manualTemp->addWidget(PITemperatureLabel);
    manualTemp->addWidget(PIDesignTemperatureText);
    manualTemp->addWidget(PIDesignTemperatureUnitsLabel);
    sol->addWidget(PIDesignTemperatureFrame, 6, 0, 1, 4);
}

// The fluid's specific heat, density and viscosity, over the note that no
// data is available.
void PipingFluidPanel::buildPropertiesFrame(QGridLayout* sol) {
    FLFrame4 = named(new QFrame(FLFrame3), "FLFrame", 4);
    auto* props = new QGridLayout(FLFrame4);
    FLSpecificHeatLabel = named(new QLabel(FLFrame4), "FLSpecificHeatLabel");
    FLSpecificHeatText = named(new QLineEdit(FLFrame4), "FLSpecificHeatText");
    FLSpecificHeatUnitsLabel = named(new QLabel(FLFrame4), "FLSpecificHeatUnitsLabel");
    FLDensityLabel = named(new QLabel(FLFrame4), "FLDensityLabel");
    FLFluidDensityText = named(new QLineEdit(FLFrame4), "FLFluidDensityText");
    FLDensityUnitsLabel = named(new QLabel(FLFrame4), "FLDensityUnitsLabel");
    FLViscosityLabel = named(new QLabel(FLFrame4), "FLViscosityLabel");
    FLViscosityText = named(new QLineEdit(FLFrame4), "FLViscosityText");
    FLViscosityUnitsLabel = named(new QLabel(FLFrame4), "FLViscosityUnitsLabel");
    const std::array<std::array<QWidget*, 3>, 3> rows{
        {{FLSpecificHeatLabel, FLSpecificHeatText, FLSpecificHeatUnitsLabel},
         {FLDensityLabel, FLFluidDensityText, FLDensityUnitsLabel},
         {FLViscosityLabel, FLViscosityText, FLViscosityUnitsLabel}}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            props->addWidget(rows[static_cast<size_t>(r)][static_cast<size_t>(c)], r, c);
    FLFrameNDA = named(new QFrame(FLFrame4), "FLFrameNDA");
    auto* nda = new QHBoxLayout(FLFrameNDA);
    lblNDAvail = named(new QLabel(FLFrameNDA), "lblNDAvail");
    nda->addWidget(lblNDAvail);
    props->addWidget(FLFrameNDA, 3, 0, 1, 3);
    FLFrameNDA->hide();
    sol->addWidget(FLFrame4, 7, 0, 1, 4);
}

void PipingFluidPanel::connectControls() {
    connect(FLFluidTypeCombo, qOverload<int>(&QComboBox::activated), this,
            [this] { FLFluidTypeCombo_Click(); });
    connect(FLFluidTypeCombo, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (FLFluidTypeCombo->currentText() != t) return;
        // Typing a name: the fluid type follows the name; no table lookup.
        if (updatingControls) return;
        const int listed = kFluidNames.size();
        int type = CustomFluid;
        for (int i = 0; i < listed; ++i)
            if (t == text(kFluidNames[static_cast<size_t>(i)])) type = i;
        m_design.fluid.fluidType = static_cast<int16_t>(type);
        if (type == CustomFluid) m_customFluidName = t;
        if (type == SodiumChlorideFluid || type == CalciumChlorideFluid) {
            m_design.fluid.byWeightOn = true;
            FlagScope scope(updatingControls);
            optPercent[0]->setChecked(true);
        }
    });
    connect(FLFreezePointCombo, qOverload<int>(&QComboBox::activated), this,
            [this] { FLFreezePointCombo_Click(); });
    connect(PIDesignTemperatureCombo, qOverload<int>(&QComboBox::activated), this,
            [this] { PIDesignTemperatureCombo_Click(); });
    connect(FLAutoEntryCheck, &QCheckBox::clicked, this, [this] { FLAutoEntryCheck_Click(); });
    connect(optPercent[0], &QRadioButton::clicked, this, [this] { optPercent_Click(0); });
    connect(optPercent[1], &QRadioButton::clicked, this, [this] { optPercent_Click(1); });
    connect(FLTablesButton, &QPushButton::clicked, this, [this] { FLTablesButton_Click(); });
    connect(chkAutoFlow, &QCheckBox::toggled, this, [this] { chkAutoFlow_Click(); });
    connect(chkAutoSize, &QCheckBox::toggled, this, [this] { chkAutoSize_Click(); });
}

void PipingFluidPanel::makeBoxes() {
    BoxContext context;
    context.metric = [this] { return m_metric; };
    context.settingUnits = [this] { return updatingControls; };
    const PipingInputRules rules = pipingInputRules();
    // Every box of the page by its input's rule: a refused entry leaves what
    // the design held, and the message says why.
    auto ruled = [](const InputRule& rule, const char* pattern, ReadRule read,
                    unsigned variants = VariantNone) {
        BoxConfig c;
        c.rule = read;
        c.unit = rule.unit;
        c.pattern = QString::fromLatin1(pattern);
        c.inputRule = rule;
        c.rangeDefault = rule.replacement.value_or(0.0);
        c.zeroDefault = c.rangeDefault;
        c.followsDesign = true;
        c.variants = variants | VariantL;
        return c;
    };

    // A flow box reads what is typed to two decimals; the network may carry
    // a flow of more digits than that (the purge flow a run adjusted to the
    // target velocity). An entry that reads as the flow the network carries
    // in its mode reads there holds the network's figure, not its two
    // decimals: typed back, the flow ends where the run left it.
    for (int m = 0; m < 3; ++m) {
        const InputRule& rule = rules.flowRate[static_cast<size_t>(m)];
        auto* box = new NumericBox(
            FLFlowRateText[static_cast<size_t>(m)], ruled(rule, "###0.00", ReadRule::TwoDecimals), context,
            [this, m] { return m_design.flowRate[m]; },
            [this, m, unit = rule.unit](double v) {
                const std::optional<double> carried =
                    m_design.results.hasResults() ? m_design.network.carriedSystemFlow(m) : std::nullopt;
                const auto readsAs = [&](double flow) {
                    return unit.fromDisplay(roundHalfAway(unit.toDisplay(flow, m_metric), 2), m_metric);
                };
                m_design.flowRate[m] = carried && readsAs(*carried) == v ? *carried : v;
            },
            this);
        box->onEnter = [this, m] {
            FLFlowRateText_Enter(m);
            return true;
        };
        m_flow[static_cast<size_t>(m)] = box;
    }
    for (int i = 0; i < 2; ++i) {
        auto* box = new NumericBox(
            FLPurgingVelocityText[static_cast<size_t>(i)],
            ruled(rules.targetVelocity, "###0.00", ReadRule::TwoDecimals), context,
            [this, i] { return m_design.fluid.purgingTargetVelocity[i]; },
            [this, i](double v) { m_design.fluid.purgingTargetVelocity[i] = v; }, this);
        box->afterStore = [this] {
            VbArray<double>& target = m_design.fluid.purgingTargetVelocity;
            if (target[0] <= target[1]) return;
            MsgBox(this, text(TextAdjustMaximumFirst));
            target[1] = 10 * target[0];
            m_velocity[1]->show();
        };
        m_velocity[static_cast<size_t>(i)] = box;
    }

    // Within its rule, and within the strengths of the fluid whose freezing
    // point is published: the one rule of every strength box.
    BoxConfig percent =
        ruled(rules.percentAntifreeze, "##0.0", ReadRule::Locale, VariantU | VariantZ | VariantG);
    const auto pastRange = [this](double v) {
        PipingFluid f = m_design.fluid;
        f.percentAntifreeze = v;
        return strengthRefusal(f);
    };
    percent.accepts = [pastRange](double v) { return !pastRange(v); };
    percent.refusedWhy = [pastRange](double v, bool) { return pastRange(v).value_or(QString()); };
    m_percent = new NumericBox(
        FLPercentAntifreezeText, percent, context, [this] { return m_design.fluid.percentAntifreeze; },
        [this](double v) {
            // Water keeps its 100.
            if (m_design.fluid.fluidType == WaterFluid) return;
            m_design.fluid.percentAntifreeze = v;
        },
        this);
    m_percent->afterLeave = [this] { tellFreezingDesignTemperature(); };

    // The temperature zero rule: 0 left in the box is read as 32 F.
    m_designTemp = new NumericBox(
        PIDesignTemperatureText, ruled(rules.designTemp, "###0.0", ReadRule::Locale, VariantT), context,
        [this] { return m_design.fluid.designTemp; }, [this](double v) { m_design.fluid.designTemp = v; },
        this);
    m_designTemp->afterLeave = [this] { tellFreezingDesignTemperature(); };
    m_specificHeat = new NumericBox(
        FLSpecificHeatText, ruled(rules.specificHeat, "###0.000", ReadRule::Locale), context,
        [this] { return m_design.fluid.specificHeat; }, [this](double v) { m_design.fluid.specificHeat = v; },
        this);
    m_density = new NumericBox(
        FLFluidDensityText, ruled(rules.density, "###0.00", ReadRule::Locale), context,
        [this] { return m_design.fluid.fluidDensity; }, [this](double v) { m_design.fluid.fluidDensity = v; },
        this);
    BoxConfig viscosity = ruled(rules.viscosity, "0.00#E-#", ReadRule::Locale);
    viscosity.metricPattern = QStringLiteral("###0.000");
    m_viscosity = new NumericBox(
        FLViscosityText, viscosity, context, [this] { return m_design.fluid.viscosity; },
        [this](double v) { m_design.fluid.viscosity = v; }, this);
}

// ---------------------------------------------------------------------------
// Display

QString PipingFluidPanel::antifreezeText() const {
    // Plain water holds no antifreeze, whatever its percentage box keeps.
    if (m_design.fluid.fluidType == WaterFluid) return Format(0.0, u"##0.0");
    return Format(m_design.fluid.percentAntifreeze, u"##0.0") + basisText();
}

QString PipingFluidPanel::basisText() const {
    return text(m_design.fluid.byWeightOn ? 12506 : 12507);
}

void PipingFluidPanel::showFluidType() {
    const int type = m_design.fluid.fluidType;
    FlagScope scope(updatingControls);
    if (type >= 0 && type < static_cast<int>(kFluidNames.size()))
        FLFluidTypeCombo->setEditText(text(kFluidNames[static_cast<size_t>(type)]));
    else if (type == CustomFluid)
        FLFluidTypeCombo->setEditText(m_customFluidName);
}

void PipingFluidPanel::SetFluidInformationPaneVariables() {
    lblPipingTitle[2]->setText(QStringLiteral(" ") + text(12050));
    lblPipingTitle[5]->setText(QStringLiteral("  ") + text(2211));
    PITemperatureLabel->setText(text(12054) + QStringLiteral(":"));
    PITemperatureAutoLabel->setText(text(12054) + QStringLiteral(":"));
    FLViscosityLabel->setText(text(12055) + QStringLiteral(":"));
    FLAutoEntryCheck->setText(text(9062));
    FLFlowRateLabel[4]->setText(text(12431));
    FLFlowRateLabel[5]->setText(text(12432));
    // The heading above the frame names it: the frame carries no second title.
    FLFrame3->setTitle(QString());
    FLFluidTypeLabel->setText(text(2223));
    FLFreezingPointLabel[0]->setText(text(520) + QStringLiteral(" :"));
    FLSpecificHeatLabel->setText(text(2216));
    FLDensityLabel->setText(text(2219));
    FLTablesButton->setText(text(2222));
    chkAutoFlow->setText(text(12503));
    chkAutoSize->setText(text(12502));
    optPercent[0]->setText(text(12506));
    optPercent[1]->setText(text(12507));
    lblNDAvail->setText(text(12850));

    m_percent->setTextQuietly(generalNumber(m_design.fluid.percentAntifreeze));
    if (m_design.fluid.fluidType == WaterFluid) FLPercentAntifreezeText->setEnabled(false);
    {
        FlagScope scope(updatingControls);
        FLFluidTypeCombo->clear();
        for (int id : kFluidNames)
            FLFluidTypeCombo->addItem(text(id));
    }
    showFluidType();
    FLFreezePointCombo->setEnabled(m_design.fluid.fluidType != WaterFluid);
    PIDesignTemperatureCombo->setEnabled(true);
    {
        FlagScope scope(updatingControls);
        optPercent[m_design.fluid.byWeightOn ? 0 : 1]->setChecked(true);
    }
    FLFreezingPointLabel[2]->setText(antifreezeText());
    {
        const QSignalBlocker block(FLAutoEntryCheck);
        FLAutoEntryCheck->setChecked(m_design.fluid.autoFluidEntryOn);
    }
    setAutoFluidEntryLayout();
    // The purge options follow the calculation's.
    {
        const QSignalBlocker a(chkAutoFlow);
        const QSignalBlocker b(chkAutoSize);
        chkAutoFlow->setChecked(m_options.autoFlow);
        chkAutoSize->setChecked(m_options.autoSize);
    }
    chkAutoFlow_Click();
}

void PipingFluidPanel::fillTemperatureLists() {
    const QSignalBlocker a(FLFreezePointCombo);
    const QSignalBlocker b(PIDesignTemperatureCombo);
    FLFreezePointCombo->clear();
    FLFreezePointCombo->addItems(m_metric ? kFreezingPointTextsMetric : kFreezingPointTexts);
    PIDesignTemperatureCombo->clear();
    PIDesignTemperatureCombo->addItems(m_metric ? kDesignTemperatureTextsMetric : kDesignTemperatureTexts);
    const int design = designTemperatureEntry(m_design.fluid.designTemp);
    PIDesignTemperatureCombo->setCurrentIndex(design);
}

void PipingFluidPanel::SetFluidInformationPaneSwitchVariables() {
    const QString flowUnit = text(m_metric ? 2873 : 3215);
    const std::array<int, 3> flowCaptions{12051, 12052, 12053};
    for (size_t m = 0; m < 3; ++m)
        FLFlowRateLabel[m]->setText(text(flowCaptions[m]) + QStringLiteral(" (") + flowUnit +
                                    QStringLiteral("):"));
    FLFlowRateLabel[3]->setText(text(12060) + QStringLiteral(" (") + text(m_metric ? 12031 : 12032) +
                                QStringLiteral("):"));
    FLViscosityUnitsLabel->setText(text(m_metric ? 12059 : 12058));
    const QString degrees = text(m_metric ? 2205 : 2206);
    PIDesignTemperatureUnitsLabel->setText(degrees);
    PIDesignTemperatureUnitsAutoLabel->setText(degrees);
    FLFreezingPointLabel[1]->setText(degrees);
    FLSpecificHeatUnitsLabel->setText(text(m_metric ? 2217 : 2218));
    FLDensityUnitsLabel->setText(text(m_metric ? 2220 : 2221));

    for (NumericBox* box : m_flow)
        box->show();
    for (NumericBox* box : m_velocity)
        box->show();
    m_designTemp->show();
    showProperties();
    fillTemperatureLists();
    selectFreezingPoint();
}

void PipingFluidPanel::showProperties() {
    FlagScope scope(updatingControls);
    const PipingFluid& f = m_design.fluid;
    if (m_metric) {
        m_specificHeat->setTextQuietly(Format(f.specificHeat * units::KjKgKPerBtuLbF, u"###0.000"));
        m_density->setTextQuietly(Format(f.fluidDensity * units::KgM3PerLbFt3, u"###0.00"));
        m_viscosity->setTextQuietly(Format(f.viscosity * units::CentipoisePerLbfSFt2, u"###0.000"));
    } else {
        m_specificHeat->setTextQuietly(Format(f.specificHeat, u"###0.000"));
        m_density->setTextQuietly(Format(f.fluidDensity, u"###0.00"));
        m_viscosity->setTextQuietly(Format(f.viscosity, u"0.00#E-#"));
    }
}

// ---------------------------------------------------------------------------
// Fluid choice

void PipingFluidPanel::selectFreezingPoint() {
    const PipingFluid& f = m_design.fluid;
    const int entry = freezingPointEntry(f.freezingTemp);
    if (FLFreezePointCombo->currentIndex() == entry) return;
    // A freezing point off the list (a file's) selects no entry and looks
    // nothing up: the properties stay those the file holds.
    if (entry < 0) {
        const QSignalBlocker block(FLFreezePointCombo);
        FLFreezePointCombo->setCurrentIndex(-1);
        return;
    }
    // A selection made from code runs the list's handling, which gives the
    // strength of the freezing point again: in automatic entry, and where the
    // strength held is that one. A strength typed of the user's own is kept
    // as typed through every redisplay (Calculate judges it).
    if (!f.autoFluidEntryOn &&
        !strengthOfFreezingPoint(f.fluidType, entry, f.percentAntifreeze, f.byWeightOn)) {
        const QSignalBlocker block(FLFreezePointCombo);
        FLFreezePointCombo->setCurrentIndex(entry);
        return;
    }
    FLFreezePointCombo->setCurrentIndex(entry);
    FLFreezePointCombo_Click();
}

void PipingFluidPanel::lookUpAntifreezePercent() {
    PipingFluid& f = m_design.fluid;
    FLFreezePointCombo->setEnabled(f.fluidType != WaterFluid);
    PIDesignTemperatureCombo->setEnabled(true);
    const AntifreezeLookup lookup = LookUpAntifreezePercent(f);
    if (lookup.freezingPointEntry >= 0) {
        const QSignalBlocker block(FLFreezePointCombo);
        FLFreezePointCombo->setCurrentIndex(lookup.freezingPointEntry);
    }
    const QString shown = Format(f.percentAntifreeze, u"##0.0");
    FLFreezingPointLabel[2]->setText(antifreezeText());
    // The box shows one decimal, and the percent becomes what it shows.
    if (FLPercentAntifreezeText->text() != shown) FLPercentAntifreezeText->setText(shown);
}

void PipingFluidPanel::lookUpFluidProperties() {
    const int freezing = FLFreezePointCombo->currentIndex();
    const int design = PIDesignTemperatureCombo->currentIndex();
    m_options.fluidDataAvailable =
        LookUpFluidProperties(m_design.fluid, freezing, design, m_options.fluidDataAvailable);
    FLFrameNDA->setVisible(!m_options.fluidDataAvailable);
}

void PipingFluidPanel::tellFreezingDesignTemperature() {
    if (m_fluidChange.depth > 0 || updatingControls) return;
    const PipingFluid& f = m_design.fluid;
    const FluidAtConcentration fluid{f.fluidType, QString(), f.percentAntifreeze, f.byWeightOn, 0};
    if (const std::optional<QString> notice =
            m_designTempFreezes.tell(fluid, f.designTemp, pipingInputRules().designTemp, m_metric))
        MsgBox(this, *notice);
}

void PipingFluidPanel::FLFluidTypeCombo_Click() {
    const OutermostChange change(m_fluidChange);
    PipingFluid& f = m_design.fluid;
    FLFrameNDA->hide();
    FLPercentAntifreezeText->setEnabled(true);
    optPercent[1]->setEnabled(true);
    const QString name = FLFluidTypeCombo->currentText();
    int type = CustomFluid;
    for (size_t i = 0; i < kFluidNames.size(); ++i)
        if (name == text(kFluidNames[i])) type = static_cast<int>(i);
    f.fluidType = static_cast<int16_t>(type);
    auto selectFreezing = [this](int entry) {
        if (FLFreezePointCombo->currentIndex() == entry) return;
        FLFreezePointCombo->setCurrentIndex(entry);
        FLFreezePointCombo_Click();
    };
    switch (type) {
    case WaterFluid:
        m_percent->setTextQuietly(QStringLiteral("100"));
        FLPercentAntifreezeText->setEnabled(false);
        f.fluidDensity = water::Density;
        f.percentAntifreeze = 100;
        f.specificHeat = water::SpecificHeat;
        break;
    case SodiumChlorideFluid:
    case CalciumChlorideFluid:
        if (type == CalciumChlorideFluid) selectFreezing(6);
        f.byWeightOn = true;
        optPercent[0]->setChecked(true);
        if (FLAutoEntryCheck->isChecked()) optPercent[1]->setEnabled(false);
        break;
    case CustomFluid:
        m_customFluidName = name;
        [[fallthrough]];
    default:
        selectFreezing(6);
        break;
    }
    lookUpAntifreezePercent();
    SetFluidInformationPaneSwitchVariables();
}

void PipingFluidPanel::FLFreezePointCombo_Click() {
    const OutermostChange change(m_fluidChange);
    PipingFluid& f = m_design.fluid;
    FLFrameNDA->hide();
    const int entry = FLFreezePointCombo->currentIndex();
    // Water keeps its 100 %: its box is locked, as when Water is chosen
    // (a percent typed there would be shown and never held).
    FLPercentAntifreezeText->setEnabled(f.fluidType != WaterFluid && entry != 0);
    if (entry < 0) return;
    f.freezingTemp = kFreezingPoints[static_cast<size_t>(entry)];
    if (entry == 0) {
        // 32 F is water.
        f.fluidType = WaterFluid;
        showFluidType();
    }
    lookUpAntifreezePercent();
    if (FLAutoEntryCheck->isChecked()) {
        f.designTemp = roundHalfEven(f.designTemp + 0.2);
        const int design = designTemperatureEntry(f.designTemp);
        const QSignalBlocker block(PIDesignTemperatureCombo);
        if (design >= 0)
            PIDesignTemperatureCombo->setCurrentIndex(design);
        else if (f.designTemp == 0)
            PIDesignTemperatureCombo->setCurrentIndex(0);
        lookUpFluidProperties();
    }
    showProperties();
}

void PipingFluidPanel::PIDesignTemperatureCombo_Click() {
    const OutermostChange change(m_fluidChange);
    FLFrameNDA->hide();
    const int entry = PIDesignTemperatureCombo->currentIndex();
    if (entry < 0) return;
    // The design temperature held chosen again is no change of it.
    if (m_design.fluid.designTemp == kDesignTemperatures[static_cast<size_t>(entry)]) return;
    m_design.fluid.designTemp = kDesignTemperatures[static_cast<size_t>(entry)];
    lookUpFluidProperties();
    showProperties();
}

void PipingFluidPanel::FLAutoEntryCheck_Click() {
    setAutoFluidEntryLayout();
}

void PipingFluidPanel::setAutoFluidEntryLayout() {
    PipingFluid& f = m_design.fluid;
    const bool automatic = FLAutoEntryCheck->isChecked();
    f.autoFluidEntryOn = automatic;
    if (automatic) {
        f.byWeightOn = true;
        FlagScope scope(updatingControls);
        optPercent[0]->setChecked(true);
    }
    optPercent[1]->setEnabled(!automatic);
    FLFreezePointCombo->setVisible(automatic);
    FLPercentAntifreezeText->setVisible(!automatic);
    FLPercentLabel->setVisible(!automatic);
    for (QLabel* label : FLFreezingPointLabel)
        label->setVisible(automatic);
    PIDesignTempAutoFrame->setVisible(automatic);
    PIDesignTemperatureFrame->setVisible(!automatic);
    for (QLineEdit* box : {FLSpecificHeatText, FLFluidDensityText, FLViscosityText})
        box->setEnabled(!automatic);
    FLFrameNDA->hide();
}

void PipingFluidPanel::optPercent_Click(int index) {
    if (updatingControls) return;
    Q_UNUSED(index);
    m_design.fluid.byWeightOn = optPercent[0]->isChecked();
    // In automatic entry the strength is its freezing point's, in the basis
    // chosen; a strength typed stays as typed, in the basis chosen
    // (Calculate judges it).
    if (m_design.fluid.autoFluidEntryOn) {
        const OutermostChange change(m_fluidChange);
        lookUpAntifreezePercent();
        return;
    }
    tellFreezingDesignTemperature();
}

// ---------------------------------------------------------------------------
// Purge options and Enter in a flow box

void PipingFluidPanel::chkAutoFlow_Click() {
    const bool on = chkAutoFlow->isChecked();
    // How the next run goes: the flow it adjusts and the sizes it picks are
    // inputs, the option itself is none (no file keeps it).
    m_options.autoFlow = on;
    FLFlowRateText[2]->setEnabled(!on);
    for (int i : {3, 4, 5})
        FLFlowRateLabel[static_cast<size_t>(i)]->setEnabled(on);
    FLPurgingVelocityText[0]->setEnabled(on);
    chkAutoSize->setEnabled(on);
    if (!on && chkAutoSize->isChecked()) chkAutoSize->setChecked(false); // runs its own handler
    chkAutoSize_Click();
    emit purgeOptionsChanged(m_options.autoFlow, m_options.autoSize);
}

void PipingFluidPanel::chkAutoSize_Click() {
    m_options.autoSize = chkAutoSize->isChecked();
    FLPurgingVelocityText[1]->setEnabled(m_options.autoSize);
    emit purgeOptionsChanged(m_options.autoFlow, m_options.autoSize);
}

void PipingFluidPanel::FLFlowRateText_Enter(int index) {
    if (!updatingControls && m_design.flowRate[index] == 0.0) {
        m_design.flowRate[index] = 3;
        const double shown = m_metric ? 3 * kFlowMetric : 3;
        m_flow[static_cast<size_t>(index)]->setTextQuietly(Format(shown, u"###0.0"));
    }
    FLTablesButton->setFocus();
}

QString PipingFluidPanel::fluidTablesPage() const {
    return languageHelpPage(languageTablePageName(QStringLiteral("FluidTables"), m_metric));
}

void PipingFluidPanel::FLTablesButton_Click() {
    emit fluidTablesRequested(fluidTablesPage());
}

void PipingFluidPanel::FLPercentAntifreezeUpDown_Click(int step) {
    if (!FLPercentAntifreezeText->isEnabled()) return;
    // The box's own change handling stores the new percent.
    const double now = Val(FLPercentAntifreezeText->text());
    // Up to the strongest solution whose freezing point is published; one
    // held past it (its basis changed since) is moved by no step up, and
    // down by whole percents (Calculate judges it).
    const PipingFluid& f = m_design.fluid;
    const double strongest = strongestPublishedPercent(f.fluidType, f.byWeightOn).value_or(100.0);
    double next = std::max(std::floor(now) + step, 0.0);
    if (step > 0 && next > strongest) next = std::max(now, strongest);
    FLPercentAntifreezeText->setText(generalNumber(next));
}

bool PipingFluidPanel::eventFilter(QObject* watched, QEvent* event) {
    // The spin control follows its box: enabled, shown and hidden with it.
    if (watched == FLPercentAntifreezeText && FLPercentAntifreezeUpDown) {
        if (event->type() == QEvent::EnabledChange)
            FLPercentAntifreezeUpDown->setEnabled(FLPercentAntifreezeText->isEnabled());
        else if (event->type() == QEvent::ShowToParent)
            FLPercentAntifreezeUpDown->setVisible(true);
        else if (event->type() == QEvent::HideToParent)
            FLPercentAntifreezeUpDown->setVisible(false);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace cvn::piping
