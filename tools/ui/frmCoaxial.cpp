// The coaxial borehole resistance calculator window: layout, wiring and recalculation.
#include "tools/ui/frmCoaxial.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "common/ui/OutermostChange.h"
#include "common/ui/RuleGuard.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/FluidsList.h"
#include "engineering/core/PipeDiameterList.h"
#include "tools/core/ToolInputRules.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace cvn::tools {

namespace {

constexpr double InchToMm = units::MetrePerFoot * 1000.0 / 12.0;
constexpr double GpmPerLitreSecond = units::GpmPerLitreSecond;
constexpr double CentipoisePerLbfSFt2 = units::CentipoisePerLbfSFt2;

QString colon(int id) {
    return GetResourceText(id) + QLatin1Char(':');
}

// The number of a box in the user's locale: 0 for a text that is not one,
// none for a number beyond a double.
std::optional<double> boxNumber(const QString& text) {
    const auto v = parseLocaleNumber(text, displayLocale());
    if (!v) return 0.0;
    if (!std::isfinite(*v)) return std::nullopt;
    return *v;
}

double leadingNumber(const QString& text) {
    try {
        return Val(text);
    } catch (const VbError&) {
        return 1; // a number beyond a double is not zero
    }
}

// The pipe types the lists offer, by the resource of their names.
constexpr std::array<int, 26> PipeTypeNames{2490, 2460, 2491, 2461, 2470, 2462, 2471, 2463, 2492,
                                            2464, 2493, 2465, 2472, 2466, 2494, 2467, 2495, 2468,
                                            2496, 2469, 2473, 2497, 2474, 2498, 2475, 2476};

} // namespace

frmCoaxial::frmCoaxial(QWidget* parent) : CalculatorWindow(parent) {
    setObjectName(QStringLiteral("frmCoaxial"));
    resize(7220 / 15, 6135 / 15);
    setupUi(this);
    wireControls();
    makeBoxes();
    applyLanguageFonts(this);
    setWindowTitle(GetResourceText(12704));
    sstCoaxial->setTabText(0, GetResourceText(12412));
    sstCoaxial->setTabText(1, GetResourceText(11540));
    sstCoaxial->setTabText(2, GetResourceText(2003));
    m_loading = true;
    m_updatingControls = true;
    InitializeVariables();
    SetCoaxialBTRVariables();
    SetCoaxialBTRSwitchVariables();
    SetPipeTabbedPaneVariables();
    SetPipeTabbedPaneSwitchVariables();
    SetBoreTabbedPaneVariables();
    SetBoreTabbedPaneSwitchVariables();
    FillFreezingPointList();
    FillDesignTemperatureList();
    SetFluidTabbedPaneVariables();
    SetFluidTabbedPaneSwitchVariables();
    m_updatingControls = false;
    // The resistance on show is that of the bore on show, from the start.
    CalculateCoaxialBTR();
    m_loading = false;
}

void frmCoaxial::Form_Activate() {
    mainWindowHost().setUnitMenus(true, metric());
}

// ---- Controls -------------------------------------------------------------------------------

void frmCoaxial::wireControls() {
    for (int p = 0; p < 2; ++p) {
        connect(cbxPipeType[size_t(p)], &QComboBox::activated, this, [this, p] { cbxPipeType_Click(p); });
        connect(cbxPipeSize[size_t(p)], &QComboBox::activated, this, [this, p] { cbxPipeSize_Click(p); });
    }
    for (int i = 0; i < 2; ++i)
        connect(optPercent[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            optPercent[size_t(i)]->setChecked(true);
            optPercent_Click(i);
        });
    connect(FLAutoEntryCheck, &QCheckBox::clicked, this, [this] { SetAutoFluidEntryLayout(); });
    connect(FLFluidTypeCombo, &QComboBox::activated, this, [this] { FLFluidTypeCombo_Click(); });
    connect(FLFluidTypeCombo->lineEdit(), &QLineEdit::textEdited, this,
            [this] { FLFluidTypeCombo_Change(); });
    FLFluidTypeCombo->lineEdit()->installEventFilter(this);
    connect(FLFreezePointCombo, &QComboBox::activated, this, [this] { FLFreezePointCombo_Click(); });
    connect(PIDesignTemperatureCombo, &QComboBox::activated, this,
            [this] { PIDesignTemperatureCombo_Click(); });
    connect(FLPercentAntifreezeUpDown, &QScrollBar::valueChanged, this, [this](int v) {
        if (m_updatingControls) return;
        FLPercentAntifreezeText->setText(QString::number(v));
        // A step is left at once: the result follows the strength's range.
        CalculateCoaxialBTR();
    });
    connect(txtSingleBoreholeDepth, &QLineEdit::textChanged, this, [this] { depthChanged(); });
    connect(txtSingleBoreFlowRate, &QLineEdit::textChanged, this, [this] { flowChanged(); });
    connect(FLPercentAntifreezeText, &QLineEdit::textChanged, this, [this] { percentChanged(); });
    for (QLineEdit* e : {txtSingleBoreholeDepth, txtSingleBoreFlowRate, FLPercentAntifreezeText})
        e->installEventFilter(this);
}

void frmCoaxial::makeBoxes() {
    BoxContext context;
    context.metric = [this] { return metric(); };
    context.settingUnits = [this] { return m_updatingControls; };
    auto make = [&](QLineEdit* e, BoxConfig config, double* member, ToolInput input) {
        config.enterMovesFocus = true;
        config.inputRule = toolRule(input);
        config.accepts = nullptr; // the rule decides
        // Text that is no number is refused as a number out of range is.
        config.variants |= VariantL;
        auto* b = new NumericBox(
            e, config, context, [member] { return *member; }, [member](double v) { *member = v; }, this);
        return b;
    };
    auto calculateAfterLeave = [this](NumericBox* b) { b->afterLeave = [this] { CalculateCoaxialBTR(); }; };

    BoxConfig diameter;
    diameter.unit = UnitConversion::scale(InchToMm);
    diameter.pattern = QStringLiteral("###0.00");
    diameter.metricPattern = QStringLiteral("###0.0");
    diameter.variants = VariantZ | VariantR;
    BoxConfig conductivity;
    conductivity.unit = UnitConversion::scale(units::WmkPerBtuhftF);
    conductivity.pattern = QStringLiteral("###0.00");
    conductivity.rangeDefault = 2.0;
    conductivity.zeroDefault = 2.0;
    conductivity.variants = VariantR;
    for (int p = 0; p < 2; ++p) {
        const bool inner = p == 0;
        m_outerBoxes[size_t(p)] =
            make(txtOuterDiameter[size_t(p)], diameter, &m_bore.pipeDiameters[size_t(p)][0],
                 inner ? ToolInput::InnerPipeOuterDiameter : ToolInput::OuterPipeOuterDiameter);
        m_innerBoxes[size_t(p)] =
            make(txtInnerDiameter[size_t(p)], diameter, &m_bore.pipeDiameters[size_t(p)][1],
                 inner ? ToolInput::InnerPipeInnerDiameter : ToolInput::OuterPipeInnerDiameter);
        m_conductivityBoxes[size_t(p)] = make(
            txtPipeThermalConductivity[size_t(p)], conductivity, &m_bore.pipeThermalConductivity[size_t(p)],
            inner ? ToolInput::InnerPipeConductivity : ToolInput::OuterPipeConductivity);
        // A chosen pipe type puts in its wall conductivity, which the user
        // may type over: a refused entry leaves the value held before, and a
        // 0 becomes the type's (SetPipeTabbedPaneSwitchVariables keeps it),
        // so that what the box says it was set to is what it then shows.
        m_conductivityBoxes[size_t(p)]->config().inputRule->replacement.reset();
        // Shown as the pipe pane shows it after each calculation, so that a
        // refusal says the value the box shows.
        m_conductivityBoxes[size_t(p)]->config().pattern = QStringLiteral("###0.000");
        for (NumericBox* b :
             {m_outerBoxes[size_t(p)], m_innerBoxes[size_t(p)], m_conductivityBoxes[size_t(p)]})
            calculateAfterLeave(b);
    }
    m_boreBox = make(PIBoreholeDiameterText, diameter, &m_bore.boreholeDiameter, ToolInput::BoreholeDiameter);
    m_boreBox->afterLeave = [this] {
        m_bore.gapWidth = (m_bore.boreholeDiameter - m_bore.pipeDiameters[1][0]) / 2.0;
        const double gap = metric() ? m_bore.gapWidth * InchToMm : m_bore.gapWidth;
        lblGapWidthText->setText(resultText(gap, u"###0.00"));
        CalculateCoaxialBTR();
    };
    m_groutBox =
        make(PIGroutConductivityText, conductivity, &m_bore.groutConductivity, ToolInput::GroutConductivity);
    calculateAfterLeave(m_groutBox);

    BoxConfig temperature;
    temperature.unit = UnitConversion::temperature();
    temperature.pattern = QStringLiteral("###0.0");
    temperature.rangeDefault = 32;
    temperature.variants = VariantT | VariantU;
    m_designTempBox =
        make(FLDesignTemperatureText, temperature, &m_bore.designTemp, ToolInput::DesignTemperature);
    m_designTempBox->afterLeave = [this] {
        CalculateCoaxialBTR();
        tellFreezingDesignTemperature();
    };

    auto property = [&](QLineEdit* e, UnitConversion unit, const char* pattern, const char* metricPattern,
                        double fallback, double* member, ToolInput input) {
        BoxConfig c;
        c.unit = unit;
        c.pattern = QString::fromLatin1(pattern);
        c.metricPattern = QString::fromLatin1(metricPattern);
        c.rangeDefault = fallback;
        c.zeroDefault = fallback;
        NumericBox* b = make(e, c, member, input);
        calculateAfterLeave(b);
        return b;
    };
    m_specificHeatBox =
        property(FLSpecificHeatText, UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry),
                 "###0.000", "###0.000", 1.0, &m_bore.specificHeat, ToolInput::FluidSpecificHeat);
    m_densityBox = property(FLFluidDensityText, UnitConversion::scale(units::KgM3PerLbFt3), "###0.00",
                            "###0.00", water::Density, &m_bore.fluidDensity, ToolInput::FluidDensity);
    m_viscosityBox = property(FLViscosityText, UnitConversion::scale(CentipoisePerLbfSFt2), "0.00#E-#",
                              "###0.000", water::Viscosity, &m_bore.viscosity, ToolInput::FluidViscosity);

    // Depth, flow and antifreeze keep the window's own steps (a refused
    // depth or flow becomes 0, which the calculation then names); their
    // rules say why on leaving.
    const auto guard = [this](QLineEdit* e, ToolInput input, double* member,
                              std::function<std::optional<QString>(double)> refuses = {}) {
        RuleGuard::Binding b;
        b.rule = toolRule(input);
        b.metric = [this] { return metric(); };
        b.get = [member] { return *member; };
        b.set = [member](double v) { *member = v; };
        b.refuses = std::move(refuses);
        new RuleGuard(e, std::move(b), this);
    };
    guard(txtSingleBoreholeDepth, ToolInput::BoreholeDepth, &m_bore.singleBoreholeDepth);
    guard(txtSingleBoreFlowRate, ToolInput::BoreFlowRate, &m_bore.singleBoreFlowRate);
    // Within the strengths of the fluid whose freezing point is published:
    // the one rule of every strength box.
    guard(FLPercentAntifreezeText, ToolInput::PercentAntifreeze, &m_percentAntifreeze,
          [this](double v) { return strengthRefusal(v); });
}

// ---- Loading and units ---------------------------------------------------------------------------

std::optional<QString> frmCoaxial::strengthRefusal(double percent) const {
    return strengthRangeRefusal(
        {m_fluidType, m_customFluidName, percent, m_byWeightOn, m_antifreezeSpecificGravity},
        toolRule(ToolInput::PercentAntifreeze).name);
}

void frmCoaxial::InitializeVariables() {
    m_bore = defaultCoaxialBore();
    m_result = CoaxialResult{};
    m_fluidType = 0;
    m_freezingTemp = 32;
    m_customFluidName.clear();
    m_percentAntifreeze = 100;
    m_antifreezeSpecificGravity = 1;
    m_byWeightOn = true;
    m_autoFluidEntryOn = true;
    m_fluidDataAvailable = true;
}

void frmCoaxial::ShowValuesInUnits() {
    const bool was = m_updatingControls;
    m_updatingControls = true;
    SetCoaxialBTRSwitchVariables();
    SetPipeTabbedPaneSwitchVariables();
    SetBoreTabbedPaneSwitchVariables();
    SetFluidTabbedPaneSwitchVariables();
    FillFreezingPointList();
    SelectFreezingPoint();
    FillDesignTemperatureList();
    SelectDesignTemperature();
    m_updatingControls = was;
}

void frmCoaxial::SetCoaxialBTRVariables() {
    lblBoreholeThermalResistance->setText(GetResourceText(2403));
}

void frmCoaxial::SetCoaxialBTRSwitchVariables() {
    const bool m = metric();
    PIThermalResistanceUnitsLabel->setText(GetResourceText(m ? 2404 : 2405));
    if (!m_result.ok) {
        lblBoreholeThermalResistanceText->setText(QStringLiteral("--"));
        lblResultNote->setText(m_result.reason);
        return;
    }
    lblResultNote->clear();
    const double r = m_result.boreholeThermalResistance;
    lblBoreholeThermalResistanceText->setText(resultText(m ? r * units::BtuhftFPerWmk : r, u"###0.000"));
}

void frmCoaxial::SetPipeTabbedPaneVariables() {
    lblCOTitle[0]->setText(QStringLiteral(" ") + GetResourceText(2407));
    lblPipeType->setText(GetResourceText(2436));
    lblPipeSize->setText(GetResourceText(2438));
    lblOuterDiameter->setText(colon(2439));
    lblInnerDiameter->setText(colon(2440));
    lblThermalConductivity->setText(colon(2445));
    lblThermalResistance->setText(GetResourceText(2408));
    lblInnerPipe->setText(GetResourceText(12701));
    lblOuterPipe->setText(GetResourceText(12702));
    const bool japanese = GetResourceText(1101) == QStringLiteral("_JP.");
    for (int p = 0; p < 2; ++p) {
        QComboBox* types = cbxPipeType[size_t(p)];
        const QSignalBlocker block(types);
        types->clear();
        for (int id : PipeTypeNames)
            types->addItem(GetResourceText(id));
        if (japanese)
            for (int id = 2477; id <= 2489; ++id)
                types->addItem(GetResourceText(id));
        types->setCurrentIndex(
            types->findText(modPipeDiameterList::GetPipeTypeName(m_bore.pipeTypeIndex[size_t(p)])));
        QComboBox* sizes = cbxPipeSize[size_t(p)];
        const QSignalBlocker blockSizes(sizes);
        sizes->clear();
        for (int id = 12240; id <= 12263; ++id)
            sizes->addItem(GetResourceText(id));
        sizes->setCurrentIndex(m_bore.pipeSizeIndex[size_t(p)]);
    }
}

void frmCoaxial::SetPipeTabbedPaneSwitchVariables() {
    const bool m = metric();
    for (QLabel* l : PIPipeDiameterUnitsLabel)
        l->setText(GetResourceText(m ? 2416 : 2417));
    for (int p = 0; p < 2; ++p) {
        lblPipeConductivityUnits[size_t(p)]->setText(GetResourceText(m ? 2427 : 2428));
        lblPipeThermalResistanceUnits[size_t(p)]->setText(GetResourceText(m ? 2404 : 2405));
        m_outerBoxes[size_t(p)]->show();
        m_innerBoxes[size_t(p)]->show();
        const double k = m_bore.pipeThermalConductivity[size_t(p)];
        m_conductivityBoxes[size_t(p)]->config().zeroDefault =
            modPipeDiameterList::GetPipeThermalConductivity(m_bore.pipeTypeIndex[size_t(p)]);
        m_conductivityBoxes[size_t(p)]->setTextQuietly(Format(m ? k * units::WmkPerBtuhftF : k, u"###0.000"));
        const double r = m_result.pipeThermalResistance[size_t(p)];
        lblPipeThermalResistanceText[size_t(p)]->setText(
            m_result.ok ? resultText(m ? r * units::BtuhftFPerWmk : r, u"###0.000") : QStringLiteral("--"));
    }
}

void frmCoaxial::SetBoreTabbedPaneVariables() {
    PIBoreholeDiameterLabel->setText(colon(2423));
    lblCOTitle[1]->setText(QStringLiteral(" ") + colon(11555));
    lblCOTitle[3]->setText(QStringLiteral(" ") + GetResourceText(14407));
    PIGroutConductivityLabel->setText(colon(2426));
    lblSingleBoreholeDepth->setText(colon(12706));
    lblGapWidth->setText(colon(12703));
}

void frmCoaxial::SetBoreTabbedPaneSwitchVariables() {
    const bool m = metric();
    PIGroutThermalConductivityUnitsLabel->setText(GetResourceText(m ? 2427 : 2428));
    PIBoreholeDiameterUnitsLabel->setText(GetResourceText(m ? 2416 : 2417));
    lblGapWidthUnits->setText(GetResourceText(m ? 2416 : 2417));
    lblSingleBoreholeDepthUnits->setText(GetResourceText(m ? 3306 : 3307));
    writeQuietly(
        txtSingleBoreholeDepth,
        Format(m ? m_bore.singleBoreholeDepth * units::MetrePerFoot : m_bore.singleBoreholeDepth, u"###0.0"));
    m_groutBox->show();
    m_boreBox->show();
    lblGapWidthText->setText(m ? resultText(m_bore.gapWidth * InchToMm, u"###0.0")
                               : resultText(m_bore.gapWidth, u"###0.00"));
}

void frmCoaxial::SetFluidTabbedPaneVariables() {
    if (m_fluidType == 0) {
        FLPercentAntifreezeText->setEnabled(false);
        FLPercentAntifreezeUpDown->setEnabled(false);
    }
    {
        const QSignalBlocker block(FLFluidTypeCombo);
        FLFluidTypeCombo->clear();
        for (int id : {2224, 2225, 2226, 2227, 2228, 2230})
            FLFluidTypeCombo->addItem(GetResourceText(id));
    }
    ShowFluidType();
    lblSingleBoreFlowRate->setText(colon(12707));
    lblCOTitle[2]->setText(QStringLiteral(" ") + GetResourceText(12050));
    FLFluidTypeLabel->setText(GetResourceText(13010));
    FLFreezingPointLabel[0]->setText(colon(520));
    FLDesignTemperatureLabel->setText(colon(12054));
    FLAutoEntryCheck->setText(GetResourceText(9062));
    FLViscosityLabel->setText(colon(12056));
    lblPipeReynoldsNumber->setText(colon(12708));
    lblPipe[0]->setText(colon(12418));
    lblPipe[1]->setText(colon(12419));
    FLSpecificHeatLabel->setText(GetResourceText(2216));
    FLDensityLabel->setText(GetResourceText(2219));
    optPercent[0]->setText(GetResourceText(12506));
    optPercent[1]->setText(GetResourceText(12507));
    lblNDAvail->setText(GetResourceText(12850));
    for (int p = 0; p < 2; ++p)
        lblPipeReynoldsNumbersText[size_t(p)]->setText(
            m_result.ok ? resultText(m_result.reynolds[size_t(p)], u"####0") : QStringLiteral("--"));
    optPercent[0]->setChecked(m_byWeightOn);
    optPercent[1]->setChecked(!m_byWeightOn);
    showPercent();
    FLAutoEntryCheck->setChecked(m_autoFluidEntryOn);
    SetAutoFluidEntryLayout();
}

void frmCoaxial::SetFluidTabbedPaneSwitchVariables() {
    const bool m = metric();
    const bool was = m_updatingControls;
    m_updatingControls = true;
    FLFlowRateUnitsLabel->setText(GetResourceText(m ? 2873 : 3215));
    FLDesignTemperatureUnitsLabel->setText(GetResourceText(m ? 2205 : 2206));
    FLViscosityLabel->setText(colon(12056)); // the same caption in both units
    FLViscosityUnitsLabel->setText(GetResourceText(m ? 12059 : 12058));
    FLFreezingPointLabel[1]->setText(GetResourceText(m ? 2205 : 2206));
    FLSpecificHeatUnitsLabel->setText(GetResourceText(m ? 2217 : 2218));
    FLDensityUnitsLabel->setText(GetResourceText(m ? 2220 : 2221));
    writeQuietly(txtSingleBoreFlowRate,
                 m ? Format(m_bore.singleBoreFlowRate / GpmPerLitreSecond, u"###0.0000")
                   : Format(m_bore.singleBoreFlowRate, u"###0.00"));
    FillFreezingPointList();
    FillDesignTemperatureList();
    m_designTempBox->setTextQuietly(m ? Format(units::fToC(m_bore.designTemp), u"###0.0")
                                      : Format(m_bore.designTemp, u"###0"));
    m_specificHeatBox->show();
    m_densityBox->show();
    m_viscosityBox->show();
    SelectFreezingPoint();
    m_updatingControls = was;
}

// ---- Lists ---------------------------------------------------------------------------------------

void frmCoaxial::ShowFluidType() {
    const QSignalBlocker block(FLFluidTypeCombo);
    if (m_fluidType >= 0 && m_fluidType <= 4)
        FLFluidTypeCombo->setCurrentIndex(m_fluidType);
    else if (m_fluidType == 6)
        FLFluidTypeCombo->setCurrentIndex(5);
    else if (m_fluidType == kNamedFluid)
        FLFluidTypeCombo->setEditText(m_customFluidName);
}

void frmCoaxial::FillFreezingPointList() {
    const QSignalBlocker block(FLFreezePointCombo);
    FLFreezePointCombo->clear();
    FLFreezePointCombo->addItems(freezingPointTexts(metric()));
    SelectFreezingPoint();
}

void frmCoaxial::SelectFreezingPoint() {
    const int e = freezingPointEntry(m_freezingTemp);
    const QSignalBlocker block(FLFreezePointCombo);
    if (e >= 0) FLFreezePointCombo->setCurrentIndex(e);
}

void frmCoaxial::FillDesignTemperatureList() {
    const QSignalBlocker block(PIDesignTemperatureCombo);
    PIDesignTemperatureCombo->clear();
    PIDesignTemperatureCombo->addItems(designTemperatureTexts(metric()));
    PIDesignTemperatureCombo->setCurrentIndex(-1);
    SelectDesignTemperature();
}

void frmCoaxial::SelectDesignTemperature() {
    const int e = designTemperatureEntry(m_bore.designTemp);
    const QSignalBlocker block(PIDesignTemperatureCombo);
    if (e >= 0) PIDesignTemperatureCombo->setCurrentIndex(e);
}

// A program selection runs the list's handling when the entry changes.
void frmCoaxial::selectFreezingEntry(int entry) {
    if (FLFreezePointCombo->currentIndex() == entry) return;
    {
        const QSignalBlocker block(FLFreezePointCombo);
        FLFreezePointCombo->setCurrentIndex(entry);
    }
    FLFreezePointCombo_Click();
}

void frmCoaxial::selectDesignEntry(int entry) {
    if (PIDesignTemperatureCombo->currentIndex() == entry) return;
    {
        const QSignalBlocker block(PIDesignTemperatureCombo);
        PIDesignTemperatureCombo->setCurrentIndex(entry);
    }
    PIDesignTemperatureCombo_Click();
}

// ---- Entry mode, fluid, concentration ------------------------------------------------------------------

QString frmCoaxial::basisText() const {
    return GetResourceText(m_byWeightOn ? 12506 : 12507);
}

void frmCoaxial::showNoData(bool shown) {
    FLFrameNDA->setVisible(shown);
}

void frmCoaxial::showPercent() {
    if (!FLFrameNDA->isHidden()) {
        FLFreezingPointLabel[2]->setText(QStringLiteral("--") + basisText());
        return;
    }
    FLFreezingPointLabel[2]->setText(Format(m_percentAntifreeze, u"##0.0") + basisText());
    const bool was = m_updatingControls;
    m_updatingControls = true;
    FLPercentAntifreezeText->setText(generalNumber(m_percentAntifreeze));
    m_updatingControls = was;
}

void frmCoaxial::SetAutoFluidEntryLayout() {
    const bool automatic = FLAutoEntryCheck->isChecked();
    m_autoFluidEntryOn = automatic;
    if (automatic) {
        m_byWeightOn = true;
        optPercent[0]->setChecked(true);
        optPercent[1]->setChecked(false);
        optPercent[1]->setEnabled(false);
        FLFreezingPointLabel[0]->setText(colon(520));
        FLFreezingPointLabel[1]->setText(GetResourceText(metric() ? 2205 : 2206));
    } else {
        optPercent[1]->setEnabled(true);
        FLSpecificHeatLabel->setText(GetResourceText(2216));
    }
    FLFreezePointCombo->setVisible(automatic);
    for (QLabel* l : FLFreezingPointLabel)
        l->setVisible(automatic);
    FLPercentAntifreezeUpDown->setVisible(!automatic);
    FLPercentAntifreezeText->setVisible(!automatic);
    FLPercentLabel->setVisible(!automatic);
    PIDesignTemperatureCombo->setVisible(automatic);
    FLDesignTemperatureText->setVisible(!automatic);
    FLFluidTypeCombo->setStyleSheet(
        automatic ? QString() : QStringLiteral("QComboBox { background-color: rgb(224, 224, 224); }"));
    for (QLineEdit* e : {FLSpecificHeatText, FLFluidDensityText, FLViscosityText})
        e->setEnabled(!automatic);
    FLFrame4->show();
    showNoData(false);
    if (automatic) LookUpAntifreezePercent();
}

void frmCoaxial::tellFreezingDesignTemperature() {
    if (m_fluidChange.depth > 0 || m_updatingControls) return;
    const FluidAtConcentration fluid{m_fluidType, m_customFluidName, m_percentAntifreeze, m_byWeightOn,
                                     m_antifreezeSpecificGravity};
    if (const std::optional<QString> notice = m_designTempFreezes.tell(
            fluid, m_bore.designTemp, toolRule(ToolInput::DesignTemperature), metric()))
        MsgBox(this, *notice, vbOKOnly);
}

void frmCoaxial::FLFluidTypeCombo_Click() {
    const OutermostChange change(m_fluidChange);
    showNoData(false);
    FLPercentAntifreezeText->setEnabled(true);
    FLPercentAntifreezeUpDown->setEnabled(true);
    optPercent[1]->setEnabled(true);
    const QString text = FLFluidTypeCombo->currentText();
    if (text == GetResourceText(2224)) {
        m_fluidType = 0;
        const bool was = m_updatingControls;
        m_updatingControls = true;
        FLPercentAntifreezeText->setText(QStringLiteral("100"));
        m_updatingControls = was;
        FLPercentAntifreezeText->setEnabled(false);
        FLPercentAntifreezeUpDown->setEnabled(false);
        m_percentAntifreeze = 100;
        m_bore.specificHeat = water::SpecificHeat;
        m_bore.fluidDensity = water::Density;
    } else {
        int type = kNamedFluid;
        for (int t = 1; t <= 4; ++t)
            if (text == GetResourceText(2224 + t)) type = t;
        if (text == GetResourceText(2230)) type = 6;
        m_fluidType = type;
        if (type == kNamedFluid) m_customFluidName = text;
        selectFreezingEntry(6);
        if (type == 6) {
            m_byWeightOn = true;
            optPercent[0]->setChecked(true);
            if (FLAutoEntryCheck->isChecked()) optPercent[1]->setEnabled(false);
            optPercent[1]->setChecked(false);
        }
    }
    LookUpAntifreezePercent();
    LookUpFluidProperties();
    CalculateCoaxialBTR();
    SetFluidTabbedPaneSwitchVariables();
    refreshProperties();
}

void frmCoaxial::FLFluidTypeCombo_Change() {
    if (m_updatingControls) return;
    FLPercentAntifreezeText->setEnabled(true);
    FLPercentAntifreezeUpDown->setEnabled(true);
    const QString text = FLFluidTypeCombo->currentText();
    if (text == GetResourceText(2224)) {
        m_fluidType = 0;
        FLPercentAntifreezeText->setText(QStringLiteral("100"));
        FLPercentAntifreezeText->setEnabled(false);
        FLPercentAntifreezeUpDown->setEnabled(false);
        m_bore.specificHeat = water::SpecificHeat;
        m_bore.fluidDensity = water::Density;
        m_bore.viscosity = water::Viscosity;
    } else {
        int type = kNamedFluid;
        for (int t = 1; t <= 4; ++t)
            if (text == GetResourceText(2224 + t)) type = t;
        if (text == GetResourceText(2230)) type = 6;
        m_fluidType = type;
        if (type == 6) {
            m_byWeightOn = true;
            m_updatingControls = true;
            optPercent[0]->setChecked(true);
            optPercent[1]->setChecked(false);
            m_updatingControls = false;
        } else if (type == kNamedFluid) {
            m_customFluidName = text;
        }
    }
    CalculateCoaxialBTR();
}

void frmCoaxial::FLFreezePointCombo_Click() {
    const OutermostChange change(m_fluidChange);
    if (m_updatingControls) return;
    const int entry = FLFreezePointCombo->currentIndex();
    if (entry < 0) return;
    showNoData(false);
    m_freezingTemp = kFreezingPointsF[size_t(entry)];
    if (entry == 0 && FLFluidTypeCombo->currentIndex() != 0) {
        {
            const QSignalBlocker block(FLFluidTypeCombo);
            FLFluidTypeCombo->setCurrentIndex(0);
        }
        FLFluidTypeCombo_Click();
    }
    LookUpAntifreezePercent();
    if (FLAutoEntryCheck->isChecked()) {
        m_bore.designTemp = roundHalfEven(m_bore.designTemp + 0.2);
        int e = designTemperatureEntry(m_bore.designTemp);
        if (m_bore.designTemp == 0) e = 0;
        if (e >= 0) selectDesignEntry(e);
        LookUpFluidProperties();
    }
    refreshProperties();
    CalculateCoaxialBTR();
}

void frmCoaxial::PIDesignTemperatureCombo_Click() {
    const OutermostChange change(m_fluidChange);
    if (m_updatingControls) return;
    const int entry = PIDesignTemperatureCombo->currentIndex();
    if (entry < 0) return;
    // The design temperature held chosen again is no change of it.
    if (m_bore.designTemp == kDesignTemperaturesF[size_t(entry)]) return;
    m_bore.designTemp = kDesignTemperaturesF[size_t(entry)];
    LookUpFluidProperties();
    refreshProperties();
    CalculateCoaxialBTR();
}

void frmCoaxial::optPercent_Click(int index) {
    const OutermostChange change(m_fluidChange);
    // The strength its freezing point gave (in automatic entry, always)
    // follows it into the basis chosen; one typed stays as typed, in the
    // basis chosen, and the result says whether it lies within its
    // published range.
    const bool given =
        m_autoFluidEntryOn || strengthOfFreezingPoint(m_fluidType, freezingPointEntry(m_freezingTemp),
                                                      m_percentAntifreeze, m_byWeightOn);
    if (!m_updatingControls) {
        optPercent[size_t(1 - index)]->setChecked(!optPercent[size_t(index)]->isChecked());
        m_byWeightOn = optPercent[0]->isChecked();
        if (!m_autoFluidEntryOn) showPercent();
    }
    if (given) LookUpAntifreezePercent();
    CalculateCoaxialBTR();
}

void frmCoaxial::LookUpAntifreezePercent() {
    FLFreezePointCombo->setEnabled(m_fluidType != 0);
    PIDesignTemperatureCombo->setEnabled(true);
    if (m_fluidType == 0) {
        const QSignalBlocker block(FLFreezePointCombo);
        FLFreezePointCombo->setCurrentIndex(0);
        m_percentAntifreeze = 100;
        m_antifreezeSpecificGravity = 1.0;
    } else if ((m_fluidType >= 1 && m_fluidType <= 4) || m_fluidType == 6) {
        if (const auto g = antifreezeSpecificGravity(m_fluidType)) m_antifreezeSpecificGravity = *g;
        const int entry = freezingPointEntry(m_freezingTemp);
        if (entry >= 0) {
            SelectFreezingPoint();
            m_percentAntifreeze = automaticPercent(m_fluidType, entry, m_byWeightOn);
        }
    }
    if (!FLFrameNDA->isHidden()) {
        FLFreezingPointLabel[2]->setText(QStringLiteral("--") + basisText());
    } else {
        FLFreezingPointLabel[2]->setText(Format(m_percentAntifreeze, u"##0.0") + basisText());
        const bool was = m_updatingControls;
        m_updatingControls = true;
        FLPercentAntifreezeText->setText(Format(m_percentAntifreeze, u"##0.0"));
        m_updatingControls = was;
    }
}

void frmCoaxial::LookUpFluidProperties() {
    FluidState s;
    s.specificHeat = m_bore.specificHeat;
    s.density = m_bore.fluidDensity;
    s.viscosity = m_bore.viscosity;
    try {
        s = lookUpFluidProperties(
            {m_fluidType, m_customFluidName, m_percentAntifreeze, m_byWeightOn, m_antifreezeSpecificGravity},
            FLFreezePointCombo->currentIndex(), PIDesignTemperatureCombo->currentIndex(), s);
    } catch (const VbError& e) {
        MsgBox(this, e.messageText(), vbOKOnly, QStringLiteral(" "));
        return;
    }
    m_fluidDataAvailable = s.dataFound;
    m_bore.specificHeat = s.specificHeat;
    m_bore.fluidDensity = s.density;
    // Without data the earlier viscosity stays: the "no data" mark of the
    // tables is never taken for a viscosity.
    if (s.dataFound) m_bore.viscosity = s.viscosity;
    showNoData(!m_fluidDataAvailable);
    // The strength shows again once its properties are found again.
    FLFreezingPointLabel[2]->setText(
        (m_fluidDataAvailable ? Format(m_percentAntifreeze, u"##0.0") : QStringLiteral("--")) + basisText());
}

void frmCoaxial::refreshProperties() {
    const bool m = metric();
    const double cp = m_bore.specificHeat;
    m_specificHeatBox->setTextQuietly(Format(m ? cp * units::KjKgKPerBtuLbF : cp, u"###0.000"));
    m_densityBox->setTextQuietly(
        Format(m ? m_bore.fluidDensity * units::KgM3PerLbFt3 : m_bore.fluidDensity, u"###0.00"));
    m_viscosityBox->setTextQuietly(m ? Format(m_bore.viscosity * CentipoisePerLbfSFt2, u"###0.00")
                                     : Format(m_bore.viscosity, u"0.00#E-#"));
}

// ---- Pipes ---------------------------------------------------------------------------------------

void frmCoaxial::cbxPipeType_Click(int pipe) {
    if (m_updatingControls) return;
    m_bore.pipeTypeIndex[size_t(pipe)] =
        modPipeDiameterList::GetPipeTypeIndex(cbxPipeType[size_t(pipe)]->currentText());
    takePipeTypeConductivity(m_bore, pipe);
    SetPipeDiameterVariables(pipe);
    CalculateCoaxialBTR();
}

void frmCoaxial::cbxPipeSize_Click(int pipe) {
    if (m_updatingControls) return;
    m_bore.pipeSizeIndex[size_t(pipe)] =
        modPipeDiameterList::GetPipeSizeIndex(cbxPipeSize[size_t(pipe)]->currentText());
    SetPipeDiameterVariables(pipe);
    CalculateCoaxialBTR();
}

void frmCoaxial::SetPipeDiameterVariables(int pipe) {
    lookUpPipeDiameters(m_bore, pipe);
    // A pipe the catalogue does not offer has no diameters.
    for (double& d : m_bore.pipeDiameters[size_t(pipe)])
        if (d < 0) d = 0;
    m_outerBoxes[size_t(pipe)]->show();
    m_innerBoxes[size_t(pipe)]->show();
}

// ---- Boxes of their own rules -----------------------------------------------------------------------

void frmCoaxial::depthChanged() {
    if (m_updatingControls) return;
    const auto v = boxNumber(txtSingleBoreholeDepth->text());
    if (!v) return;
    const double ft = metric() ? *v / units::MetrePerFoot : *v;
    m_bore.singleBoreholeDepth = (ft >= 0 && ft <= 10000) ? ft : 0;
}

// A typed 0 the window puts its own value in place of is said, naming the
// input and the value it now holds (an emptied box takes it in silence).
void frmCoaxial::tellZeroReplaced(ToolInput input, const QString& typed, QLineEdit* box) {
    const std::optional<double> v = parseLocaleNumber(typed, displayLocale());
    if (!v || *v != 0) return;
    constexpr int TextZeroReplaced = 18944; // %1 cannot be 0: it was set to %2.
    MsgBox(this, GetResourceText(TextZeroReplaced).arg(toolRule(input).name, box->text().trimmed()),
           vbExclamation);
}

void frmCoaxial::depthLeft() {
    if (m_updatingControls) return;
    const QString typed = txtSingleBoreholeDepth->text();
    const bool replaced = m_bore.singleBoreholeDepth == 0 && leadingNumber(typed) == 0;
    if (replaced) m_bore.singleBoreholeDepth = 300;
    const double d = m_bore.singleBoreholeDepth;
    writeQuietly(txtSingleBoreholeDepth, Format(metric() ? d * units::MetrePerFoot : d, u"###0.0"));
    if (replaced) tellZeroReplaced(ToolInput::BoreholeDepth, typed, txtSingleBoreholeDepth);
    CalculateCoaxialBTR();
}

void frmCoaxial::flowChanged() {
    const auto v = boxNumber(txtSingleBoreFlowRate->text());
    if (!v) return;
    const double gpm = metric() ? *v * GpmPerLitreSecond : *v;
    m_bore.singleBoreFlowRate = (gpm >= 0 && gpm <= 100000) ? gpm : 0;
}

void frmCoaxial::flowLeft() {
    if (m_updatingControls) return;
    const QString typed = txtSingleBoreFlowRate->text();
    const bool replaced = leadingNumber(typed) == 0;
    if (replaced) m_bore.singleBoreFlowRate = 2.5;
    const double q = m_bore.singleBoreFlowRate;
    writeQuietly(txtSingleBoreFlowRate,
                 metric() ? Format(q / GpmPerLitreSecond, u"###0.0000") : Format(q, u"###0.00"));
    if (replaced) tellZeroReplaced(ToolInput::BoreFlowRate, typed, txtSingleBoreFlowRate);
    CalculateCoaxialBTR();
}

void frmCoaxial::percentChanged() {
    if (m_updatingControls) return;
    const auto v = parseLocaleNumber(FLPercentAntifreezeText->text(), displayLocale());
    if (!v) {
        m_percentAntifreeze = 0;
        return;
    }
    if (*v >= 0 && *v <= 100) {
        m_percentAntifreeze = *v;
        return;
    }
    if (m_fluidType != 0) {
        m_percentAntifreeze = 20;
        writeQuietly(FLPercentAntifreezeText, Format(20, u"###0"));
    }
}

void frmCoaxial::percentLeft() {
    if (FLPercentAntifreezeText->text().isEmpty()) {
        m_percentAntifreeze = 20;
        writeQuietly(FLPercentAntifreezeText, QStringLiteral("20"));
    }
    if (m_percentAntifreeze == 0) writeQuietly(FLPercentAntifreezeText, Format(0, u"###0"));
    tellFreezingDesignTemperature();
    // The result follows the strength's range.
    CalculateCoaxialBTR();
}

bool frmCoaxial::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtSingleBoreholeDepth) depthLeft();
        if (watched == txtSingleBoreFlowRate) flowLeft();
        if (watched == FLPercentAntifreezeText) percentLeft();
        if (watched == FLFluidTypeCombo->lineEdit() && m_fluidType == kNamedFluid)
            m_customFluidName = FLFluidTypeCombo->currentText();
    }
    return CalculatorWindow::eventFilter(watched, event);
}

// ---- The calculation ---------------------------------------------------------------------------------

void frmCoaxial::CalculateCoaxialBTR() {
    // The fluid's strength past its published range gives no result: the
    // note names the percentage and the range.
    const std::optional<QString> pastRange = strengthRefusal(m_percentAntifreeze);
    if ((m_autoFluidEntryOn && !m_fluidDataAvailable) || pastRange) {
        m_bore.gapWidth = (m_bore.boreholeDiameter - m_bore.pipeDiameters[1][0]) / 2.0;
        m_result = CoaxialResult{};
        m_result.reason = pastRange ? *pastRange : GetResourceText(12850);
    } else {
        m_result = calculateCoaxialResistance(m_bore);
    }
    const bool was = m_updatingControls;
    m_updatingControls = true;
    SetCoaxialBTRSwitchVariables();
    SetPipeTabbedPaneSwitchVariables();
    for (int p = 0; p < 2; ++p)
        lblPipeReynoldsNumbersText[size_t(p)]->setText(
            m_result.ok ? resultText(m_result.reynolds[size_t(p)], u"####0") : QStringLiteral("--"));
    m_updatingControls = was;
}

} // namespace cvn::tools
