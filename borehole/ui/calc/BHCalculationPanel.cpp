// The borehole window's calculation side: the engine's host and view, its commands and results.
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/DesignHost.h"
#include "borehole/ui/calc/BHPanelSupport.h"
#include "common/core/Units.h"

#include "borehole/core/HybridSystem.h"
#include "borehole/core/ResultsDisplay.h"
#include "borehole/ui/frmEcGraph3DForm.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/UpDownArrows.h"
#include "contracts/core/ChartOpener.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/KeptLoadsSource.h"
#include "designframe/ui/DesignWindowHost.h"
#include "heatpumps/core/PumpFields.h"
#include "loads/core/AvgBlockLoadsSource.h"
#include "loads/core/Zone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace cvn {

using namespace bhpanel;
using L = ResultsLabel;
using C = ResultsCommand;

// ---- construction -------------------------------------------------------------------------

BHCalculationPanel::BHCalculationPanel(BoreholeDesign& design, DesignWindowHost& host, QWidget& messageParent,
                                       const BHStatusControls& status, BHCalculationHooks hooks)
    : BHResultsView(design, status, std::move(hooks)), m_host(host), m_messageParent(messageParent) {
    m_calc = std::make_unique<bh::BoreholeCalculation>(d, *this, *this);
    buildResultsPage();
    buildStrip();
    buildQuickEntry();
    if (m_status.cancel)
        connect(m_status.cancel, &QPushButton::clicked, this, [this] { cmdCancelHrly_Click(); });
}

BHCalculationPanel::~BHCalculationPanel() = default;

// ---- commands -------------------------------------------------------------------------------

void BHCalculationPanel::CACalculateCommand_Click(int index) {
    // The frame's run: the zone file told first (Cancel runs nothing), and a
    // run without results leaves the loads window as it was (the start inlet
    // temperatures of a fixed length, the heat pumps rated at them).
    h.runCalculation([this, index] {
        m_calc->calculate(index);
        return m_calc->lastRunCompleted();
    });
    // A run that stopped part way leaves the bore's worked-out values as its
    // inputs give them.
    h.followDerivedResistances();
}

void BHCalculationPanel::CATimeDataCommand_Click(int) {
    if (!h.zoneFileAllowsRun()) return; // as at Calculate: a run of its own
    m_calc->monthlySimulation();
}

void BHCalculationPanel::CATimeDataHourlyCommand_Click() {
    if (!h.zoneFileAllowsRun()) return;
    m_calc->hourlySimulation();
}

void BHCalculationPanel::cmdCancelHrly_Click() {
    m_calc->cancelHourly();
}

// A design file just read: the capacities of the pulled zones at their peak
// blocks, for the panel. The design's own results (peak loads, heat pump
// power) stay as the file holds them, so the reopened design shows what was
// saved; the blocks are found on a copy.
void BHCalculationPanel::calculatePartLoadRatios() {
    BoreholeDesign scratch = d;
    bh::DesignDaySizing sizing(scratch, m_calc->designDay(), {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
}

void BHCalculationPanel::CATimeModeCbox_Click(int index) {
    auto* box = ctl.timeMode[size_t(index)];
    if (!box) return;
    const int method = box->currentIndex();
    const bool was = d.settingUnits;
    d.settingUnits = true;
    // The method is an input of this design alone (the time-step methods run
    // in fixed length mode); it changes no input of another window, and the
    // results of another method are no longer those of the inputs held.
    m_calc->selectDesignMethod(method == 1 || method == 2 ? method : 0, false);
    d.settingUnits = was;
    showDesignMethod();
    MarkCalculationStale();
}

// The controls of the design's method, as the design holds it; nothing of
// the design changes.
void BHCalculationPanel::showDesignMethod() {
    const int method = d.timeModeValue;
    const bool timeStep = method == 1 || method == 2;
    for (int i = 0; i < 2; ++i)
        if (auto* box = ctl.timeMode[size_t(i)]) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(method);
        }
    h.showLengthMode(timeStep);
    if (auto* fixedOption = ctl.twins.lengthModeOption[0]) fixedOption->setEnabled(true);
    if (auto* tempOption = ctl.twins.lengthModeOption[1]) tempOption->setEnabled(!timeStep);
    setTextColour(label(L::EnergyUsage, 2), Qt::black);
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = label(L::EnergyUsage, i)) l->setVisible(timeStep);
    if (QWidget* recall = ctl.recallLast) recall->setVisible(timeStep);
    if (!timeStep) {
        for (int i = 0; i < 3; ++i) {
            if (QWidget* l = label(L::SoilTempChange, i)) l->setEnabled(true);
            if (QWidget* l = label(L::SystemCOP, i)) l->setEnabled(true);
        }
        for (int i = 0; i < 2; ++i)
            if (QWidget* b = command(C::TimeNewGraph, i)) b->hide();
    }
    SetResultsCaptions();
    ShowResults();
    for (int m = 0; m < 2; ++m) {
        for (L n : {L::UnitInlet, L::UnitOutlet}) {
            setTextColour(label(n, m), rgb(d.methodColor()));
            setTextColour(label(n, m + 6), rgb(d.methodColor()));
        }
        for (L n : {L::PumpCOP, L::EnergyUsage, L::SystemCOP})
            setTextColour(label(n, m), rgb(d.methodColor()));
    }
}

void BHCalculationPanel::CARecallLast_Click() {
    m_calc->compareMethods();
}

void BHCalculationPanel::CAPSBCommand_Click() {
    if (h.exportToPipingBuilder()) return;
    MsgBox(&m_messageParent, GetResourceText(16368), vbOKOnly);
}

// ---- stale mark and highlighting -------------------------------------------------------------

// The window's stale mark: the record and the colour of its Calculate buttons.
void BHCalculationPanel::MarkCalculationStale() {
    h.markStale();
}

void BHCalculationPanel::HighlightControllingSide(int greyMode) {
    colourControllingSide(greyMode);
}

void BHCalculationPanel::HighlightFixedLengthResults(int) {
    colourFixedLengthResults();
}

void BHCalculationPanel::SetResultsCaptions() {
    showResultsCaptions();
    // The peak-only ticks show what the design holds (opened, or new).
    for (int i = 0; i < 2; ++i)
        if (QCheckBox* tick = ctl.peakOnly[size_t(i)]) {
            const QSignalBlocker block(tick);
            tick->setChecked(d.peakOnly[i] != 0);
        }
}

// ---- captions and values ----------------------------------------------------------------------

void BHCalculationPanel::ShowResults() {
    // The heat pump of block loads (linked or kept) gives the time-step methods a pump COP.
    const bool linkedAvg = m_calc->hasBlockLoads();
    // While a run is under way the panel follows its working values; else it
    // shows the design's results record, and no numbers when there is none.
    // A run that did not complete shows the design it put back.
    const bool running = m_calc->showsRunValues();
    const bh::DesignAsCalculated shown =
        running ? bh::DesignAsCalculated{d, m_calc->designDay(), m_calc->simulation()}
                : bh::designAsCalculated(d, m_calc->designDay(), m_calc->simulation());
    bh::ResultsPanelTexts t =
        bh::resultsPanelTexts(shown.design, shown.state, shown.sim, {metric(), linkedAvg},
                              [](int id) { return ResourceTextOr(id, QString::number(id)); });
    if (!running && !d.results.hasResults()) bh::clearResultValues(t);
    auto set = [this](L n, int i, const QString& text) {
        if (QLabel* l = label(n, i)) l->setText(text);
    };
    set(L::TotalLength, 2, t.totalLengthCaption);
    set(L::TotalLength, 3, t.totalLengthCaption);
    set(L::BoreholeLength, 2, t.boreLengthCaption);
    set(L::BoreholeLength, 3, t.boreLengthCaption);
    set(L::UnitInlet, 2, t.unitInletCaption);
    set(L::UnitInlet, 5, t.unitInletCaption);
    set(L::UnitOutlet, 2, t.unitOutletCaption);
    set(L::UnitOutlet, 5, t.unitOutletCaption);
    set(L::TotalCapacity, 2, t.totalCapacityCaption);
    set(L::PeakLoad, 2, t.peakLoadCaption);
    set(L::PumpCOP, 2, t.pumpCOPCaption);
    set(L::SystemCOP, 2, t.systemCOPCaption);
    set(L::FlowRate, 2, t.flowRateCaption);
    set(L::CondenserCapacity, 1, t.boilerCaption);
    set(L::CondenserCapacity, 2, t.condenserCaption);
    set(L::TowerFlowRate, 2, t.towerFlowCaption);
    set(L::TowerRange, 2, t.rangeCaption);
    set(L::SoilTempChange, 2, t.soilTempChangeCaption);
    // The units' figures, each from its field.
    for (const PumpFigureField& f : pumpFields(PumpFieldReader::DesignResultsPanel))
        if (const std::optional<L> family = familyNamed(f.name))
            set(*family, f.mode, bh::pumpFieldText(t, f));
    for (int m = 0; m < 2; ++m) {
        const bh::ModeResultTexts& v = t.mode[m];
        set(L::UnitInlet, m, v.unitInlet);
        set(L::UnitInlet, m + 6, v.unitInlet);
        checkHeatPumpInletRange();
        set(L::TotalLength, m, v.totalLength);
        set(L::TotalLength, m + 4, v.totalLength);
        set(L::BoreholeLength, m, v.boreLength);
        set(L::BoreholeLength, m + 4, v.boreLength);
        set(L::UnitOutlet, m, v.unitOutlet);
        set(L::UnitOutlet, m + 6, v.unitOutlet);
        set(L::PeakLoad, m, v.peakLoad);
        set(L::FlowRate, m, v.flowRate);
        set(L::SoilTempChange, m, v.soilTempChange);
        for (L n : {L::TotalCapacity, L::PumpCOP, L::SystemCOP})
            if (QWidget* l = label(n, m)) l->setToolTip(v.capacityNote);
        if (QWidget* l = label(L::PumpCOP, m)) l->setEnabled(v.pumpCOPEnabled);
        if (t.timeStepMethod && v.pumpCOPEnabled) setModeColour(L::PumpCOP, m, rgb(d.methodColor()));
    }
    if (QLabel* note = ctl.capacityNote) {
        QStringList notes;
        for (const bh::ModeResultTexts& v : t.mode)
            if (!v.capacityNote.isEmpty() && !notes.contains(v.capacityNote)) notes << v.capacityNote;
        if (!t.governingYear.isEmpty()) notes << t.governingYear;
        note->setText(notes.join(QLatin1Char('\n')));
        note->setVisible(!notes.isEmpty());
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = label(L::SoilTempChange, i)) l->setEnabled(t.soilTempChangeEnabled);
    set(L::CondenserCapacity, 3, t.boilerCapacity);
    // The tower frame's own boxes are inputs: it shows what the design holds.
    if (running || d.results.hasResults()) {
        showTowerValues();
    } else {
        set(L::CondenserCapacity, 0, t.condenserCapacity);
        set(L::TowerFlowRate, 0, t.towerFlow);
        set(L::TowerRange, 0, t.coolingRange);
        set(L::TowerHours, 0, t.towerHours);
    }
    for (int m = 0; m < 2; ++m) {
        set(L::BoreholeNumber, m, t.mode[m].boreholeNumber);
    }
    // Beside the rows the count is that of the rows held, whatever results
    // are on show (after a refused run they are those of other rows).
    showBoreCount(Format(d.numberOfBoreholes, u"###0"));
    showTowerBoxes(t.coolingRangeMinimum, t.condenserCapacityMinimum);
    clearCalculationStale();
}

// ---- the cooling tower / boiler frame ---------------------------------------------------------

void BHCalculationPanel::CAHybridSlider_Change(int index) {
    if (d.settingUnits) return;
    const int mode = index >= 2 ? index - 2 : index;
    auto* slider = ctl.hybridSlider[size_t(index)];
    auto* twin = ctl.hybridSlider[size_t(index < 2 ? index + 2 : index - 2)];
    if (d.hybridRecalculation) {
        const QSignalBlocker a(slider), b(twin);
        slider->setValue(int(d.hybridLoadPercent[mode]));
        twin->setValue(int(d.hybridLoadPercent[mode]));
        return;
    }
    d.hybridLoadPercent[mode] = slider->value();
    for (int i : {mode, mode + 2})
        if (QLabel* l = label(L::PercentHybrid, i)) l->setText(hybridShareText(slider->value()));
    d.hybridRecalculation = true;
    m_calc->calculate(0);
    d.hybridRecalculation = false;
}

void BHCalculationPanel::showTowerValues() {
    const bool m = metric();
    label(L::TowerHours, 0)->setText(Format(d.coolingTowerHours, u"####0"));
    label(L::CondenserCapacity, 0)
        ->setText(Format(m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity, u"###0.0"));
    label(L::TowerFlowRate, 0)
        ->setText(Format(m ? d.coolingTowerFlow * units::LitrePerGallon : d.coolingTowerFlow, u"###0.0"));
    label(L::TowerRange, 0)->setText(Format(m ? units::fDiffToC(d.coolingRange) : d.coolingRange, u"###0.0"));
    // The arrows hold what their labels show (a step the tower cannot take shows the value held).
    m_settingTower = true;
    ctl.rangeUpDown->setValue(int(CLng(m ? units::fDiffToC(d.coolingRange) : d.coolingRange)));
    ctl.condenserUpDown->setValue(
        int(CLng(m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity)));
    ctl.flowUpDown->setValue(int(CLng(m ? d.coolingTowerFlow * units::LitrePerGallon : d.coolingTowerFlow)));
    m_settingTower = false;
}

namespace {
bh::TowerState towerOf(const BoreholeDesign& d) {
    return {d.condenserCapacity, d.minCondenserCapacity, d.coolingTowerFlow, d.coolingRange,
            d.coolingTowerHours};
}
void storeTower(BoreholeDesign& d, const bh::TowerState& t) {
    d.condenserCapacity = t.condenserCapacity;
    d.minCondenserCapacity = t.minCondenserCapacity;
    d.coolingTowerFlow = t.coolingTowerFlowRate;
    d.coolingRange = t.coolingRange;
    d.coolingTowerHours = t.coolingTowerHours;
}
} // namespace

void BHCalculationPanel::CACondenserCapacityUpDown_Change() {
    if (d.settingUnits) return;
    const double shown = towerShown(L::CondenserCapacity);
    const bool current = resultsStateOf(d) == ResultsState::Current;
    bh::TowerState t = towerOf(d);
    bh::setCondenserCapacity(
        t, metric() ? shown / units::KwPerKbtuh : shown,
        {d.fluidDensity, d.specificHeat, m_calc->designDay().annualLoadTonHours[0], d.hybridLoadPercent[0]});
    storeTower(d, t);
    if (current) m_calc->takeResizedTower();
    m_settingTower = true;
    ctl.condenserUpDown->setMinimum(
        CLng(metric() ? d.minCondenserCapacity * units::KwPerKbtuh : d.minCondenserCapacity));
    m_settingTower = false;
    showTowerValues();
}

void BHCalculationPanel::CACoolingRangeUpDown_Change() {
    if (d.settingUnits) return;
    const double shown = towerShown(L::TowerRange);
    const bool current = resultsStateOf(d) == ResultsState::Current;
    bh::TowerState t = towerOf(d);
    bh::setCoolingRange(
        t, metric() ? units::cDiffToF(shown) : shown,
        {d.fluidDensity, d.specificHeat, m_calc->designDay().annualLoadTonHours[0], d.hybridLoadPercent[0]});
    storeTower(d, t);
    if (current) m_calc->takeResizedTower();
    showTowerValues();
}

void BHCalculationPanel::CACoolingTowerFlowRateUpDown_Change() {
    if (d.settingUnits) return;
    const double shown = towerShown(L::TowerFlowRate);
    const bool current = resultsStateOf(d) == ResultsState::Current;
    bh::TowerState t = towerOf(d);
    bh::setTowerFlow(
        t, metric() ? shown / units::LitrePerGallon : shown,
        {d.fluidDensity, d.specificHeat, m_calc->designDay().annualLoadTonHours[0], d.hybridLoadPercent[0]});
    storeTower(d, t);
    if (current) m_calc->takeResizedTower();
    showTowerValues();
}

void BHCalculationPanel::CAPeakOnlyCheck_Click(int index) {
    if (index < 0 || index > 1) raise(ErrSubscript);
    d.peakOnly[index] = ctl.peakOnly[size_t(index)]->isChecked() ? 1 : 0;
    d.hybridRecalculation = true;
    m_calc->calculate(0);
    d.hybridRecalculation = false;
}

void BHCalculationPanel::CAGFunctionCheck_Click() {
    d.useGFunction = ctl.gFunction->isChecked();
}

void BHCalculationPanel::setGFunctionCheck(bool ticked) {
    auto* box = ctl.gFunction;
    if (box->isChecked() == ticked)
        CAGFunctionCheck_Click();
    else
        box->setChecked(ticked);
}

// ---- the hybrid system frame -------------------------------------------------------------------

void BHCalculationPanel::CAHybridPeakSlider_Change(int index) {
    const int m = index >= 2 ? index - 2 : index;
    auto* peak = ctl.peakSlider[size_t(m)];
    auto* total = ctl.totalSlider[size_t(m)];
    double old = 0;
    if (!d.settingUnits) {
        if (d.hybridRecalculation) {
            const QSignalBlocker block(peak);
            peak->setValue(int(roundHalfEven(d.percentPeakHybrid[m])));
            return;
        }
        old = d.percentPeakHybrid[m];
        d.percentPeakHybrid[m] = peak->value();
        label(L::PercentPeakHybrid, m)->setText(hybridShareText(CInt(d.percentPeakHybrid[m])));
    }
    const bh::TotalSliderState s =
        bh::totalSliderAfterPeak(d.percentPeakHybrid[m], d.percentTotalHybrid[m], total->maximum(),
                                 total->isEnabled(), d.includesHourlyData);
    {
        const QSignalBlocker block(total);
        total->setEnabled(s.enabled);
        total->setMaximum(s.maximum);
        total->setValue(s.value);
    }
    if (d.percentPeakHybrid[m] == old) return;
    auto* update = ctl.updateLoads;
    QPalette p = update->palette();
    p.setColor(QPalette::Button, kRed);
    update->setPalette(p);
    if (s.totalChanged) {
        d.percentTotalHybrid[m] = s.percentTotal;
        label(L::PercentTotalHybrid, m)->setText(hybridShareText(CInt(d.percentTotalHybrid[m])));
    }
}

void BHCalculationPanel::CAHybridTotalSlider_Change(int index) {
    const int m = index >= 2 ? index - 2 : index;
    auto* total = ctl.totalSlider[size_t(m)];
    if (d.settingUnits) return;
    if (d.hybridRecalculation) {
        const QSignalBlocker block(total);
        total->setValue(int(roundHalfEven(d.percentTotalHybrid[m])));
        return;
    }
    const double old = d.percentTotalHybrid[m];
    d.percentTotalHybrid[m] = total->value();
    label(L::PercentTotalHybrid, m)->setText(hybridShareText(total->value()));
    if (d.percentTotalHybrid[m] != old) {
        auto* update = ctl.updateLoads;
        QPalette p = update->palette();
        p.setColor(QPalette::Button, kRed);
        update->setPalette(p);
    }
}

void BHCalculationPanel::cmdUpdateLoads_Click() {
    const double peak[2] = {d.percentPeakHybrid[0], d.percentPeakHybrid[1]};
    const double total[2] = {d.percentTotalHybrid[0], d.percentTotalHybrid[1]};
    const bh::HybridFactors f = bh::hybridFactors(peak, total);
    auto* update = ctl.updateLoads;
    auto buttonFace = [update] {
        QPalette p = update->palette();
        p.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
        update->setPalette(p);
    };
    if (f.nothingToApply()) {
        cmdResetLoads_Click();
        return;
    }
    const bool linked = (d.linkKind() == WindowKind::ZoneManager && zoneManagerOpen()) ||
                        (d.linkKind() == WindowKind::AverageBlock && averageBlockOpen());
    // The loads Calculate reads: the linked open loads window's, else the
    // zones the design keeps (the window's own block loads are not read here).
    const LoadsSource loads = designLoadsSource(d, linked, nullptr);
    if (const std::optional<QString> none = noLoadsToSplitRefusal(loads)) {
        cmdResetLoads_Click();
        message(*none, vbOKOnly | vbInformation);
        buttonFace();
        return;
    }
    if (linked) {
        createNewLoads(d.timeModeValue == 0, f.total, f.peak);
    } else if (!splitOwnLoads(d.timeModeValue == 0, f.total, f.peak, loads)) {
        buttonFace();
        return;
    }
    auto* on = ctl.hybridOn;
    {
        const QSignalBlocker block(on);
        on->setEnabled(true);
        on->setChecked(true);
    }
    d.cbHybridOn = 1;
    setHybridFrameCaption(true);
    ctl.summaryLoads->setEnabled(true);
    if (linked)
        h.transferLoadsIn();
    else
        MarkCalculationStale(); // the design's own loads changed
    buttonFace();
}

// The zones the design keeps are split as their loads window would split
// them, always from the loads as entered: a split they hold goes first.
bool BHCalculationPanel::splitOwnLoads(bool designDay, const double totalFactor[2],
                                       const double peakFactor[2], const LoadsSource& loads) {
    if (d.cbHybridOn == 1) restoreOwnLoadsBeforeSplit();
    const LoadsSplitRecord split = keptLoadsSplit(loads, d.loadsSplit.by, designDay, totalFactor, peakFactor);
    try {
        if (!splitKeptLoads(d, split)) return false;
    } catch (const VbError& e) {
        message(e.messageText(), vbOKOnly);
        return false;
    }
    d.loadsSplit = split;
    return true;
}

void BHCalculationPanel::cmdResetLoads_Click() {
    h.resetHybridLoadsSplit();
}

void BHCalculationPanel::resetHybridPanel() {
    for (int m = 0; m < 2; ++m) {
        for (QSlider* s : {ctl.peakSlider[size_t(m)], ctl.totalSlider[size_t(m)]}) {
            const QSignalBlocker block(s);
            s->setValue(0);
        }
    }
    for (int m = 0; m < 2; ++m)
        CAHybridPeakSlider_Change(m);
    for (int m = 0; m < 2; ++m)
        CAHybridTotalSlider_Change(m);
    auto* on = ctl.hybridOn;
    {
        const QSignalBlocker block(on);
        on->setChecked(false);
        on->setEnabled(false);
    }
    d.cbHybridOn = 0;
    setHybridFrameCaption(false);
    auto* update = ctl.updateLoads;
    QPalette p = update->palette();
    p.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
    update->setPalette(p);
    ctl.summaryLoads->setEnabled(false);
}

void BHCalculationPanel::restoreOwnLoadsBeforeSplit() {
    restoreKeptLoadsBeforeSplit(d, d.timeModeValue == 0);
    MarkCalculationStale();
}

void BHCalculationPanel::cbHybridOn_Click() {
    if (!ctl.hybridOn->isChecked()) cmdResetLoads_Click();
}

void BHCalculationPanel::cmdSummaryLoads_Click() {
    if (ChartOpener* charts = chartOpener()) charts->openHybridSummary(h.caption());
}

void BHCalculationPanel::setHybridTotalControlsEnabled(bool enabled) {
    for (QWidget* wdg :
         {static_cast<QWidget*>(ctl.percentTotalLabel), static_cast<QWidget*>(ctl.totalSlider[0]),
          static_cast<QWidget*>(ctl.totalSlider[1]), static_cast<QWidget*>(label(L::PercentTotalHybrid, 0)),
          static_cast<QWidget*>(label(L::PercentTotalHybrid, 1))})
        if (wdg) wdg->setEnabled(enabled);
}

void BHCalculationPanel::setHybridTotalSlider(int mode, int value) {
    auto* s = ctl.totalSlider[size_t(mode)];
    const QSignalBlocker block(s);
    s->setValue(value);
    label(L::PercentTotalHybrid, mode)->setText(hybridShareText(value));
}

void BHCalculationPanel::applyView(bool) {}

// ---- bh::CalculationHost ---------------------------------------------------------------------------

int BHCalculationPanel::message(const QString& text, int style) {
    return MsgBox(&m_messageParent, text, style);
}

void BHCalculationPanel::pumpNotice(const QString& text) {
    h.tellUnitsNotice(text);
}

void BHCalculationPanel::runNotice(const QString& text) {
    if (h.tellRunNotice)
        h.tellRunNotice(text);
    else
        message(text, vbExclamation | vbOKOnly);
}

void BHCalculationPanel::holdPumpNotices() {
    h.holdNotices(false); // the design's own methods, not trials
}

void BHCalculationPanel::releasePumpNotices() {
    h.releaseNotices();
}

void BHCalculationPanel::animateLinkLights(int mode) {
    // One step of the animation per call, at most one each 50 ms: the lights
    // move on while the run goes on, and the window's pending events are let
    // through. A long run calls this thousands of times a second, and each
    // step lays out and paints the window again.
    if (mode == 0 || mode == 1) {
        QElapsedTimer& moved = m_lightMoved[size_t(mode)];
        if (moved.isValid() && moved.elapsed() < 50) return;
        moved.start();
    }
    static const int order[4] = {0, 2, 4, 6};
    const int step = m_lightStep++ % 4;
    const int lit = mode == 0 ? order[step] : order[3 - step];
    LoadsModule* loads = mode == 1 ? linkedLoads() : nullptr;
    for (int i : order) {
        if (loads)
            loads->setImgLinkLight(i, i == lit);
        else
            h.showLinkLight(i, i == lit);
    }
    QCoreApplication::processEvents();
}

void BHCalculationPanel::processEvents() {
    QCoreApplication::processEvents();
}

bool BHCalculationPanel::zoneManagerOpen() const {
    return m_host.zoneManager() != nullptr;
}
bool BHCalculationPanel::averageBlockOpen() const {
    return m_host.avgBlock() != nullptr;
}

LoadsModule* BHCalculationPanel::linkedLoads() const {
    return h.linkedLoads();
}

void BHCalculationPanel::transferLoadsVariablesIn() {
    h.transferLoadsIn();
}

void BHCalculationPanel::transferLoadsVariablesInWithoutPause() {
    h.transferLoadsInWithoutPause();
}

void BHCalculationPanel::sendInletTemperatures(double cooling, double heating) {
    LoadsModule* lw = linkedLoads();
    if (!lw) return;
    lw->setInletTemp(0, cooling);
    lw->setInletTemp(1, heating);
    lw->updatePumpsForDesignRun();
    lw->SetFluidsTabbedPaneSwitchVariables();
}

std::optional<std::array<double, 2>> BHCalculationPanel::loadsInletTemperatures() {
    LoadsModule* lw = linkedLoads();
    if (!lw) return std::nullopt;
    return std::array<double, 2>{lw->inletTemp(0), lw->inletTemp(1)};
}

LoadsModel* BHCalculationPanel::averageBlockLoads() {
    LoadsModule* a = m_host.avgBlock();
    return a && a->kind() == WindowKind::AverageBlock ? &a->model() : nullptr;
}

QString BHCalculationPanel::workingZoneFile() {
    LoadsModule* lw = linkedLoads();
    return lw ? lw->workingZoneFile() : d.workingZoneFile;
}

CalcStatus BHCalculationPanel::recalculateBoreholeResistance() {
    return h.recalculateBoreResistance();
}

void BHCalculationPanel::followDerivedResistances() {
    h.followDerivedResistances();
}

void BHCalculationPanel::refreshFluidAndPatternPages() {
    // The values are written into the boxes for display only: no box reacts.
    // Every page that shows a value a run may change (the bore's resistance
    // included): after a refused run the boxes show what the design holds
    // again, not what the run worked out on its way.
    const bool was = d.settingUnits;
    d.settingUnits = true;
    h.showPagesValues();
    d.settingUnits = was;
}

void BHCalculationPanel::checkHeatPumpInletRange() {
    h.checkHeatPumpInletRange();
}
void BHCalculationPanel::writeEnergyPlusFile() {
    h.writeEnergyPlusObject();
}
void BHCalculationPanel::setExportApsEnabled(bool enabled) {
    m_host.setCommandEnabled(HostCommand::ExportAPS, enabled);
}

void BHCalculationPanel::createNewLoads(bool designDay, const double totalFactor[2],
                                        const double peakFactor[2]) {
    LoadsModule* lw = linkedLoads();
    if (!lw) return;
    lw->createNewLoads(designDay, totalFactor, peakFactor);
    // The design keeps which split its loads hold, to split them again when
    // it holds them without a loads window.
    LoadsSplitRecord& s = d.loadsSplit;
    s.by = lw->kind() == WindowKind::ZoneManager ? LoadsSplitBy::ZoneManager : LoadsSplitBy::AverageBlock;
    s.designDay = designDay;
    for (int m = 0; m < 2; ++m) {
        s.totalFraction[m] = totalFactor[m];
        s.peakFraction[m] = peakFactor[m];
    }
}

void BHCalculationPanel::resetLoads() {
    // Only a split has loads to put back: loads edited since stay as they are.
    if (LoadsModule* lw = linkedLoads())
        if (lw->hybridModeOn()) lw->cmdResetLoads_Click();
}

bool BHCalculationPanel::stripGraphButtonVisible() const {
    QWidget* b = command(C::TimeNewGraph, 1);
    return b && !b->isHidden();
}

QString BHCalculationPanel::documentsFolder() const {
    return documentsPath();
}

// ---- bh::CalculationView ------------------------------------------------------------------------

void BHCalculationPanel::setBusy(bool busy) {
    for (C n : {C::Calculate, C::TimeData, C::TimeDataHourly})
        for (int i = 0; i < 2; ++i)
            if (QWidget* b = command(n, i)) b->setEnabled(!busy);
    for (QWidget* b : ctl.timeMode)
        if (b) b->setEnabled(!busy);
    if (QWidget* r = ctl.recallLast) r->setEnabled(!busy);
    if (!busy) {
        // The run is over: the panel shows the design's results again.
        SetResultsCaptions();
        ShowResults();
    }
}

void BHCalculationPanel::setDesignMethod(int method) {
    for (int i = 0; i < 2; ++i)
        if (auto* box = ctl.timeMode[size_t(i)]) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(method);
        }
    CATimeModeCbox_Click(0);
}

void BHCalculationPanel::showComparison() {
    if (ChartOpener* charts = chartOpener()) charts->openCompareResults(m_compareWindow, h.caption());
}

} // namespace cvn
