// The Results page of the horizontal window: Calculate's lengths, temperatures and COPs.
#include "horizontal/ui/pages/HZResultsPage.h"

#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "common/ui/MessageBox.h"
#include "common/ui/UpDownArrows.h"
#include "contracts/core/ChartOpener.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/KeptLoadsSource.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/core/HorizontalResults.h"
#include "horizontal/ui/pages/HZPageContext.h"
#include "horizontal/ui/pages/HZPageSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace cvn::hz {

using namespace pages;

namespace {

// The objectNames of the result rows, in the order of HZResultsPage::Row.
const char* const kRowNames[HZResultsPage::RowCount] = {
    "CATotalLengthLabel",  "CATrenchLengthLabel",  "CATotalPipeLengthLabel", "CAPipeLengthPerTrenchLabel",
    "CATrenchNumberLabel", "CAUnitInletLabel",     "CAUnitOutletLabel",      "CATotalCapacityLabel",
    "CAPeakLoadLabel",     "CAPeakDemandLabel",    "CAPumpCOPLabel",         "CASystemCOPLabel",
    "CAFlowRateLabel",     "CASoilTempChangeLabel"};

} // namespace

HZResultsPage::HZResultsPage(HZPageContext& context) : HZPage(context, "CAFrame") {
    m_ctx.pages().results = this;
    buildControls();
}

HZResultsPage::~HZResultsPage() = default;

void HZResultsPage::buildControls() {
    auto* v = new QVBoxLayout(this);
    buildResultRows(v);
    buildCommands(v);
    buildLoadBalance(v);
    buildHybridPanel(v);
    v->addStretch();
}

// The results: a row per result, its caption and the cooling and heating values.
void HZResultsPage::buildResultRows(QVBoxLayout* v) {
    CATitleFrame = named(new QGroupBox(this), "CATitleFrame");
    auto* g = new QGridLayout(CATitleFrame);
    for (int m = 0; m < 2; ++m) {
        CATopLabel[size_t(m)] = named(new QLabel(this), "CATopLabel", m);
        g->addWidget(CATopLabel[size_t(m)], 0, 1 + m);
    }
    for (int row = 0; row < RowCount; ++row)
        for (int i : {2, 0, 1}) {
            resultLabel[size_t(row)][size_t(i)] = named(new QLabel(this), kRowNames[row], i);
            g->addWidget(resultLabel[size_t(row)][size_t(i)], 1 + row, i == 2 ? 0 : 1 + i);
        }
    v->addWidget(CATitleFrame);
}

// Calculate, the time graph and the piping export.
void HZResultsPage::buildCommands(QVBoxLayout* v) {
    auto* buttons = new QHBoxLayout;
    CACalculateCommand = named(new QPushButton(this), "CACalculateCommand", 0);
    connect(CACalculateCommand, &QPushButton::clicked, this, [this] { m_ctx.calculate(); });
    CATimeGraphCommand = named(new QPushButton(this), "CATimeGraphCommand", 0);
    connect(CATimeGraphCommand, &QPushButton::clicked, this, [this] { m_ctx.showTimeGraph(); });
    CAPSBCommand = named(new QPushButton(this), "CAPSBCommand");
    connect(CAPSBCommand, &QPushButton::clicked, this, [this] { m_ctx.exportToPipingBuilder(); });
    buttons->addWidget(CACalculateCommand);
    buttons->addWidget(CATimeGraphCommand);
    buttons->addWidget(CAPSBCommand);
    buttons->addStretch();
    v->addLayout(buttons);
}

// Cooling tower and boiler: the results page's load balance.
void HZResultsPage::buildLoadBalance(QVBoxLayout* v) {
    CAHybridFrame = named(new QGroupBox(this), "CAHybridFrame");
    auto* t = new QGridLayout(CAHybridFrame);
    for (int m = 0; m < 2; ++m) {
        CAHybridSlider[size_t(m)] = named(new QSlider(Qt::Horizontal, this), "CAHybridSlider", m);
        CAHybridSlider[size_t(m)]->setRange(0, 100);
        CAPercentHybridLabel[size_t(m)] =
            named(new QLabel(hybridShareText(0), this), "CAPercentHybridLabel", m);
        CAPeakOnlyCheck[size_t(m)] = named(new QCheckBox(this), "CAPeakOnlyCheck", m);
        CAPeakOnlyCheck[size_t(m)]->setChecked(true);
        connect(CAHybridSlider[size_t(m)], &QSlider::valueChanged, this,
                [this, m](int value) { CAHybridSlider_Change(m, value); });
        connect(CAPeakOnlyCheck[size_t(m)], &QCheckBox::toggled, this,
                [this, m](bool on) { CAPeakOnlyCheck_Click(m, on); });
        CAHybridModeLabel[size_t(m)] = named(new QLabel(this), "CAHybridModeLabel", m);
        t->addWidget(CAHybridModeLabel[size_t(m)], m, 0);
        t->addWidget(CAHybridSlider[size_t(m)], m, 1);
        t->addWidget(CAPercentHybridLabel[size_t(m)], m, 2);
        t->addWidget(CAPeakOnlyCheck[size_t(m)], m, 3);
    }
    auto addValue = [&](int row, const char* captionName, int captionIndex, const char* valueName,
                        int valueIndex, QSpinBox* upDown) {
        const size_t k = size_t(row - 2);
        towerCaptionLabel[k] = named(new QLabel(this), captionName, captionIndex);
        towerValueLabel[k] = named(new QLabel(this), valueName, valueIndex);
        t->addWidget(towerCaptionLabel[k], row, 0);
        t->addWidget(towerValueLabel[k], row, 1);
        if (upDown) t->addWidget(upDown, row, 2);
    };
    CACondenserCapacityUpDown = named(new QSpinBox(this), "CACondenserCapacityUpDown");
    CACondenserCapacityUpDown->setRange(0, 10000);
    CACoolingRangeUpDown = named(new QSpinBox(this), "CACoolingRangeUpDown");
    CACoolingRangeUpDown->setRange(0, 50);
    CACoolingTowerFlowRateUpDown = named(new QSpinBox(this), "CACoolingTowerFlowRateUpDown");
    CACoolingTowerFlowRateUpDown->setRange(0, 100000);
    for (QSpinBox* upDown : {CACondenserCapacityUpDown, CACoolingRangeUpDown, CACoolingTowerFlowRateUpDown})
        showArrowsOnly(upDown);
    addValue(2, "CACondenserCapacityLabel", 2, "CACondenserCapacityLabel", 0, CACondenserCapacityUpDown);
    addValue(3, "CACoolingTowerFlowRateLabel", 2, "CACoolingTowerFlowRateLabel", 0,
             CACoolingTowerFlowRateUpDown);
    addValue(4, "CACoolingTowerRangeLabel", 2, "CACoolingTowerRangeLabel", 0, CACoolingRangeUpDown);
    addValue(5, "CACoolingTowerHoursLabel", 2, "CACoolingTowerHoursLabel", 0, nullptr);
    addValue(6, "CACondenserCapacityLabel", 5, "CACondenserCapacityLabel", 3, nullptr);
    // An arrow steps the value its label shows; the box then holds that value.
    auto stepped = [this](QSpinBox* box, size_t k, int v) {
        const double next = arrowStep(Val(towerValueLabel[k]->text()), v,
                                      k == 0   ? m_towerLowest[0]
                                      : k == 2 ? m_towerLowest[1]
                                               : 0.0);
        const bool was = std::exchange(m_settingUnits, true);
        box->setValue(int(next));
        m_settingUnits = was;
        return next;
    };
    connect(CACondenserCapacityUpDown, &QSpinBox::valueChanged, this, [this, stepped](int v) {
        if (m_settingUnits) return;
        const double shown = stepped(CACondenserCapacityUpDown, 0, v);
        const bool current = resultsStateOf(m_d) == ResultsState::Current;
        SetCondenserCapacity(m_d, m_ctx.metric() ? shown / units::KwPerKbtuh : shown);
        // The tower of current results sized again: its figures are results of the inputs now.
        if (current) takeRunResults(m_d);
        m_ctx.ShowResults();
    });
    connect(CACoolingRangeUpDown, &QSpinBox::valueChanged, this, [this, stepped](int v) {
        if (m_settingUnits) return;
        const double shown = stepped(CACoolingRangeUpDown, 2, v);
        const bool current = resultsStateOf(m_d) == ResultsState::Current;
        SetCoolingRange(m_d, m_ctx.metric() ? units::cDiffToF(shown) : shown);
        // The tower of current results sized again: its figures are results of the inputs now.
        if (current) takeRunResults(m_d);
        m_ctx.ShowResults();
    });
    connect(CACoolingTowerFlowRateUpDown, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_settingUnits) return;
        const bool current = resultsStateOf(m_d) == ResultsState::Current;
        SetCoolingTowerFlow(m_d, m_ctx.metric() ? v / units::LitrePerGallon : v);
        // The tower of current results sized again: its figures are results of the inputs now.
        if (current) takeRunResults(m_d);
        m_ctx.ShowResults();
    });
    v->addWidget(CAHybridFrame);
}

// The hybrid panel: split loads asked of the loads window.
void HZResultsPage::buildHybridPanel(QVBoxLayout* v) {
    CAHybridFrame2 = named(new QGroupBox(this), "CAHybridFrame2");
    auto* h = new QGridLayout(CAHybridFrame2);
    for (int m = 0; m < 2; ++m) {
        CAHybridPeakSlider[size_t(m)] = named(new QSlider(Qt::Horizontal, this), "CAHybridPeakSlider", m);
        CAHybridTotalSlider[size_t(m)] = named(new QSlider(Qt::Horizontal, this), "CAHybridTotalSlider", m);
        CAHybridPeakSlider[size_t(m)]->setRange(0, 100);
        CAHybridTotalSlider[size_t(m)]->setRange(0, 100);
        CAHybridTotalSlider[size_t(m)]->setEnabled(false);
        CAPercentPeakHybridLabel[size_t(m)] =
            named(new QLabel(hybridShareText(0), this), "CAPercentPeakHybridLabel", m);
        CAPercentTotalHybridLabel[size_t(m)] =
            named(new QLabel(hybridShareText(0), this), "CAPercentTotalHybridLabel", m);
        CAHybridPanelModeLabel[size_t(m)] = named(new QLabel(this), "CAHybridPanelModeLabel", m);
        h->addWidget(CAHybridPanelModeLabel[size_t(m)], 0, 1 + 2 * m);
        h->addWidget(CAHybridPeakSlider[size_t(m)], 1, 1 + 2 * m);
        h->addWidget(CAPercentPeakHybridLabel[size_t(m)], 1, 2 + 2 * m);
        h->addWidget(CAHybridTotalSlider[size_t(m)], 2, 1 + 2 * m);
        h->addWidget(CAPercentTotalHybridLabel[size_t(m)], 2, 2 + 2 * m);
        connect(CAHybridPeakSlider[size_t(m)], &QSlider::valueChanged, this, [this, m](int value) {
            QSlider* total = CAHybridTotalSlider[size_t(m)];
            if (!m_settingUnits && !m_d.hybridRecalculating) {
                const double old = m_d.percentPeakHybrid[size_t(m)];
                m_d.percentPeakHybrid[size_t(m)] = value;
                CAPercentPeakHybridLabel[size_t(m)]->setText(hybridShareText(value));
                if (old != value) {
                    cmdUpdateLoads->setStyleSheet(QStringLiteral("background: rgb(255,0,0);"));
                    if (m_d.percentTotalHybrid[size_t(m)] > value) {
                        m_d.percentTotalHybrid[size_t(m)] = value;
                        CAPercentTotalHybridLabel[size_t(m)]->setText(hybridShareText(value));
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
            CAPercentTotalHybridLabel[size_t(m)]->setText(hybridShareText(value));
            if (old != value) cmdUpdateLoads->setStyleSheet(QStringLiteral("background: rgb(255,0,0);"));
        });
    }
    CAPercentPeakLabel = named(new QLabel(this), "CAPercentPeakLabel");
    CAPercentTotalLabel = named(new QLabel(this), "CAPercentTotalLabel");
    h->addWidget(CAPercentPeakLabel, 1, 0);
    h->addWidget(CAPercentTotalLabel, 2, 0);
    cbHybridOn = named(new QCheckBox(this), "cbHybridOn");
    cbHybridOn->setEnabled(false);
    connect(cbHybridOn, &QCheckBox::toggled, this, [this](bool on) {
        // Reset turns the split off once it has given the loads back.
        if (!on && !m_settingUnits) return cmdResetLoads_Click();
        m_d.hybridOn = on;
    });
    cmdUpdateLoads = named(new QPushButton(this), "cmdUpdateLoads");
    cmdResetLoads = named(new QPushButton(this), "cmdResetLoads");
    cmdSummaryLoads = named(new QPushButton(this), "cmdSummaryLoads");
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
}

void HZResultsPage::showResults() {
    const ResultsPanelTexts t = resultsPanelTexts(m_d, m_ctx.metric(), resourceTexts());
    for (int m = 0; m < 2; ++m) {
        const ModeResultTexts& r = t.mode[m];
        const QString* texts[RowCount] = {
            &r.totalLength,  &r.trenchLength,  &r.totalPipeLength, &r.pipeLengthPerTrench,
            &r.trenchNumber, &r.unitInlet,     &r.unitOutlet,      &r.totalCapacity,
            &r.peakLoad,     &r.peakDemand,    &r.pumpCOP,         &r.systemCOP,
            &r.flowRate,     &r.soilTempChange};
        for (int row = 0; row < RowCount; ++row)
            resultLabel[size_t(row)][size_t(m)]->setText(*texts[row]);
        for (int row : {TotalCapacity, PumpCOP, SystemCOP})
            resultLabel[size_t(row)][size_t(m)]->setToolTip(r.pumpNote);
    }
    const QString* captions[RowCount] = {&t.totalLengthCaption,     &t.trenchLengthCaption,
                                         &t.totalPipeLengthCaption, &t.pipeLengthPerTrenchCaption,
                                         &t.trenchNumberCaption,    &t.unitInletCaption,
                                         &t.unitOutletCaption,      &t.totalCapacityCaption,
                                         &t.peakLoadCaption,        &t.peakDemandCaption,
                                         &t.pumpCOPCaption,         &t.systemCOPCaption,
                                         &t.flowRateCaption,        &t.soilTempChangeCaption};
    for (int row = 0; row < RowCount; ++row)
        resultLabel[size_t(row)][2]->setText(*captions[row]);
    // The soil temperature change is a slab's; trenches have pipe lengths per trench.
    for (QLabel* l : resultLabel[SoilTempChange])
        l->setVisible(m_d.energySlabModeOn);
    for (QLabel* l : resultLabel[PipeLengthPerTrench])
        l->setVisible(!m_d.energySlabModeOn);
    const QString towerCaptions[5] = {t.condenserCaption, t.towerFlowCaption, t.rangeCaption,
                                      rt(2148, "Annual Operating Hours (hr/yr)"), t.boilerCaption};
    const QString towerValues[5] = {t.condenserCapacity, t.towerFlow, t.coolingRange, t.towerHours,
                                    t.boilerCapacity};
    for (size_t k = 0; k < 5; ++k) {
        towerCaptionLabel[k]->setText(towerCaptions[k]);
        towerValueLabel[k]->setText(towerValues[k]);
    }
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
    const bool metric = m_ctx.metric();
    const int capacity =
        int(roundHalfEven(metric ? m_d.condenserCapacity * units::KwPerKbtuh : m_d.condenserCapacity));
    const int range = int(roundHalfEven(metric ? units::fDiffToC(m_d.coolingRange) : m_d.coolingRange));
    m_towerLowest = {
        arrowLowest(t.condenserCapacityMinimum,
                    metric ? m_d.condenserCapacity * units::KwPerKbtuh : m_d.condenserCapacity),
        arrowLowest(t.coolingRangeMinimum, metric ? units::fDiffToC(m_d.coolingRange) : m_d.coolingRange)};
    CACondenserCapacityUpDown->setMinimum(arrowMinimum(m_towerLowest[0]));
    CACoolingRangeUpDown->setMinimum(arrowMinimum(m_towerLowest[1]));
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

void HZResultsPage::recalculateHybrid() {
    m_d.hybridRecalculating = true;
    m_ctx.calculate();
    m_d.hybridRecalculating = false;
}

void HZResultsPage::CAHybridSlider_Change(int mode, int value) {
    if (m_settingUnits || m_d.hybridRecalculating) return;
    m_d.hybridPeakPercent[size_t(mode)] = value;
    CAPercentHybridLabel[size_t(mode)]->setText(hybridShareText(value));
    CAPercentHybridLabel[size_t(4 + 2 * mode)]->setText(hybridShareText(value));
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

void HZResultsPage::CAPeakOnlyCheck_Click(int mode, bool ticked) {
    m_d.peakOnly[size_t(mode)] = ticked ? 1 : 0;
    if (!m_settingUnits) recalculateHybrid();
}

void HZResultsPage::cmdResetLoads_Click() {
    m_ctx.resetHybridSplit();
}

void HZResultsPage::showHybridOff() {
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
    m_ctx.ShowResults();
}

void HZResultsPage::cmdUpdateLoads_Click() {
    std::array<double, 2> total{}, peak{};
    for (size_t m = 0; m < 2; ++m) {
        total[m] = 1 - m_d.percentTotalHybrid[m] / 100;
        peak[m] = 1 - m_d.percentPeakHybrid[m] / 100;
    }
    if (total[0] + total[1] + peak[0] + peak[1] == 4) {
        cmdResetLoads_Click();
        return;
    }
    LoadsModule* lw = m_ctx.linkedLoadsWindow();
    // The loads Calculate reads: the linked open loads window's, else the
    // zones the design keeps.
    const LoadsSource loads = designLoadsSource(m_d, lw != nullptr, nullptr);
    if (const std::optional<QString> none = noLoadsToSplitRefusal(loads)) {
        cmdResetLoads_Click();
        MsgBox(m_ctx.messageParent(), *none, vbOKOnly | vbInformation);
        return;
    }
    if (!lw) {
        // A split splits the loads as entered, not those a split left.
        if (m_d.hybridOn) restoreKeptLoadsBeforeSplit(m_d, false);
        const LoadsSplitRecord split =
            keptLoadsSplit(loads, m_d.loadsSplit.by, false, total.data(), peak.data());
        if (!m_ctx.splitKeptLoads(split)) return;
        m_d.loadsSplit = split;
        m_d.hybridOn = true;
        m_ctx.MarkCalculationStale(); // the design's own loads changed
        cmdUpdateLoads->setStyleSheet(QString());
        m_ctx.ShowResults();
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
    m_ctx.TransferLoadsVariablesIn();
    cmdUpdateLoads->setStyleSheet(QString());
    m_ctx.ShowResults();
}

void HZResultsPage::cmdSummaryLoads_Click() {
    if (ChartOpener* opener = chartOpener()) opener->openHybridSummary(m_ctx.caption());
}

// ---- Time graph ----
void HZResultsPage::HighlightControllingSide(int otherMode) {
    const int k = 1 - otherMode;
    CATopLabel[size_t(otherMode)]->setStyleSheet(otherSideStyle());
    CATopLabel[size_t(k)]->setStyleSheet(controllingHeadStyle(k));
    for (const auto& row : resultLabel) {
        row[size_t(otherMode)]->setStyleSheet(otherSideStyle());
        row[size_t(k)]->setStyleSheet(QString());
    }
}

void HZResultsPage::applyView(bool residential) {
    CAHybridFrame->setVisible(!residential);
}

void HZResultsPage::setCaptions() {
    CACalculateCommand->setText(rt(2002, "Calculate"));
    CATimeGraphCommand->setText(rt(6500, "Graph of Results"));
    CAPSBCommand->setText(rt(13120, "Piping Builder"));
    CAPSBCommand->setToolTip(rt(13127, "Export data to Piping System Builder"));
    CATopLabel[0]->setText(rt(2102, "COOLING"));
    CATopLabel[1]->setText(rt(2103, "HEATING"));
    CATitleFrame->setTitle(rt(2101, "Calculation of Required Bore Lengths"));
    CAHybridFrame->setTitle(rt(2141, "Load Balance"));
    for (const auto& labels : {CAHybridModeLabel, CAHybridPanelModeLabel}) {
        labels[0]->setText(rt(2839, "Cooling"));
        labels[1]->setText(rt(2840, "Heating"));
    }
    CAPercentPeakLabel->setText(rt(12877, "Peaks"));
    CAPercentTotalLabel->setText(rt(12878, "Totals"));
    for (int m = 0; m < 2; ++m)
        CAPeakOnlyCheck[size_t(m)]->setText(rt(12877, "Peaks"));
    cmdResetLoads->setText(rt(12853, "Reset"));
    cmdSummaryLoads->setText(rt(12854, "Summary"));
    cmdUpdateLoads->setText(rt(9065, "Update"));
    cbHybridOn->setText(rt(9000, "On"));
    CAHybridFrame2->setTitle(rt(12855, "Optional Hybrid System: ") + u' ' +
                             (m_d.hybridOn ? rt(9000, "On") : rt(9001, "Off")));
}

} // namespace cvn::hz
