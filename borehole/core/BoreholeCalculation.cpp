#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeInputRules.h"

#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeResistance.h"
#include "borehole/core/FluidTemperaturesShown.h"
#include "borehole/core/HourlySimulation.h"
#include "borehole/core/MonthlySimulation.h"
#include "borehole/core/PatternLayout.h"
#include "borehole/core/QuendraFiles.h"
#include "borehole/core/QuendraRun.h"
#include "borehole/core/ResultsDisplay.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "designframe/core/CalculateChecks.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/DesignInputs.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/core/UnitsShortfall.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "heatpumps/core/PumpFields.h"
#include "loads/core/Zone.h"

#include <QDir>
#include <QScopeGuard>
#include <algorithm>
#include <type_traits>

namespace cvn::bh {

namespace {
// A run that stopped on an error inside a step.
QString notSizedText() {
    return ProgramText(18962,
                       QStringLiteral("The bore field could not be sized with these inputs. Check the "
                                      "loads, the bore field (rows, spacing and bore diameter), the soil "
                                      "properties and the design period, and calculate again."));
}
} // namespace

namespace {

// The g-function routine's progress, shown on the window's first progress bar.
class ViewProgress : public GFunctionProgress {
public:
    explicit ViewProgress(CalculationView& view) : m_view(view) {}
    double minimum() const override { return 0.0; }
    void setValue(double value) override { m_view.setProgress(0, true, value); }

private:
    CalculationView& m_view;
};

constexpr int OkOnly = 0;
constexpr int YesNoCancel = 3;
constexpr int Information = 64;
constexpr int Exclamation = 48;
constexpr int AnswerYes = 6;

QString text(int id) {
    return GetResourceText(id);
}

// "This feature requires monthly loads data", and where they are entered:
// the Average Block Loads window of the Loads menu, linked to the design.
QString monthlyLoadsNeeded() {
    QString menu = text(1112);
    menu.remove(QLatin1Char('&'));
    const QString arrow = QStringLiteral(" > ");
    return text(9047) + QStringLiteral("\n\n") + text(19581).arg(text(1030), menu + arrow + text(1034));
}

// The start of the message of a borehole resistance that could not be worked out.
QString resistanceNotCalculated() {
    return ProgramText(16166, QStringLiteral("The borehole thermal resistance could not be calculated.")) +
           QLatin1Char(' ');
}

} // namespace

namespace {

// Every value of a results record beside the member that holds it while the
// design is open (the design's, the Design Day state's or the simulation's).
// Capturing and applying a record walk this one list, so no value can be
// captured and not applied.
template <class Record, class Design, class State, class Sim, class Visit>
void forEachResultValue(Record& r, Design& d, State& s, Sim& sim, Visit&& visit) {
    visit(r.method, d.timeModeValue);
    visit(r.fixedLengthMode, d.fixedLengthMode);
    visit(r.fixedBoreLength, d.fixedBoreLength);
    visit(r.numberOfBoreholes, d.numberOfBoreholes);
    visit(r.cbHybridOn, d.cbHybridOn);
    visit(r.numberOfYears, d.numberOfYears);
    visit(r.inletTemp, d.inletTemp);
    visit(r.unitOutletTemp, d.unitOutletTemp);
    visit(r.totalLength, d.totalLength);
    visit(r.peakLoad, d.peakLoad);
    visit(r.totalCapacity[0], s.totalCapacity[0]);
    visit(r.totalCapacity[1], s.totalCapacity[1]);
    visit(r.heatPumpPower, d.heatPumpPower);
    visit(r.heatPumpCOP, d.heatPumpCOP);
    visit(r.systemCOP, d.systemCOP);
    visit(r.systemFlow, d.systemFlow);
    visit(r.temperaturePenalty, d.temperaturePenalty);
    visit(r.annualGroundLoad, d.annualGroundLoad);
    visit(r.governingYear, s.governingYear);
    visit(r.hybridLoadPercent, d.hybridLoadPercent);
    visit(r.condenserCapacity, d.condenserCapacity);
    visit(r.minCondenserCapacity, d.minCondenserCapacity);
    visit(r.boilerCapacity, d.boilerCapacity);
    visit(r.coolingTowerFlow, d.coolingTowerFlow);
    visit(r.coolingRange, d.coolingRange);
    visit(r.coolingTowerHours, d.coolingTowerHours);
    visit(r.inletAvgMaxMin, d.inletAvgMaxMin);
    visit(r.inletPkMaxMin, d.inletPkMaxMin);
    visit(r.outletAvgMaxMin, d.outletAvgMaxMin);
    visit(r.outletPkMaxMin, d.outletPkMaxMin);
    visit(r.extremeInletTemps, d.extremeInletTemps);
    visit(r.seasonalCOP, d.seasonalCOP);
    for (int m = 0; m < 2; ++m) {
        visit(r.monthlyPeakPower[m], sim.monthlyPeakPower[m]);
        visit(r.hourlyPeakPower[m], sim.hourlyPeakPower[m]);
        visit(r.energyUsed[m], sim.energyUsed[m]);
        visit(r.annualEnergy[m], sim.annualEnergy[m]);
        visit(r.quendraCOP[m], sim.quendraCOP[m]);
        visit(r.peakPumpCOP[m], sim.peakPumpCOP[m]);
        visit(r.peakUnitCapacity[m], sim.peakUnitCapacity[m]);
    }
    visit(r.pumpEvaluationEWT, sim.pumpEvaluationEWT);
}

// The field, its lengths and flows, the years and the soil a time-step run
// plans from: the same for the Monthly and the Hourly plan.
template <class Request> Request planRequest(const BoreholeDesign& d) {
    Request req;
    req.fixedLengthMode = d.fixedLengthMode;
    req.numberOfBoreholes = d.numberOfBoreholes;
    req.fixedBoreLength = d.fixedBoreLength;
    req.totalLength[0] = d.totalLength[0];
    req.totalLength[1] = d.totalLength[1];
    req.systemFlowRate[0] = d.systemFlow[0];
    req.systemFlowRate[1] = d.systemFlow[1];
    req.numberOfYears = d.numberOfYears;
    req.soilDiffusivity = d.soilDiffusivity;
    req.soilConductivity = d.soilConductivity;
    return req;
}

} // namespace

BoreholeResults captureResults(const BoreholeDesign& d, const DesignDayState& s,
                               const SimulationResults& sim) {
    BoreholeResults r;
    forEachResultValue(r, d, s, sim, [](auto& recorded, const auto& held) { recorded = held; });
    return r;
}

void applyResults(const BoreholeResults& r, BoreholeDesign& d, DesignDayState& s, SimulationResults& sim) {
    forEachResultValue(r, d, s, sim, [](const auto& recorded, auto& held) {
        held = static_cast<std::remove_reference_t<decltype(held)>>(recorded);
    });
}

std::optional<QString> openedFluidText(const BoreholeDesign& d, bool resultsShown, bool metric) {
    const std::optional<double> chosen =
        d.FLAutoEntryCheck == 1 ? std::optional<double>(d.freezingTemp) : std::nullopt;
    std::optional<QString> results;
    if (resultsShown) {
        BoreholeDesign shown = d;
        DesignDayState state;
        SimulationResults sim;
        applyResults(d.results.value(), shown, state, sim);
        results = freezingFluidText(shown, metric);
    }
    return openedFluidNotice(fluidOf(d), boreholeRule(BhInput::PercentAntifreeze).name, chosen, results,
                             boreholeRule(BhInput::HeatingInlet), metric);
}

DesignAsCalculated designAsCalculated(const BoreholeDesign& d, const DesignDayState& s,
                                      const SimulationResults& sim) {
    DesignAsCalculated c{d, s, sim};
    if (d.results.hasResults()) applyResults(d.results.value(), c.design, c.state, c.sim);
    return c;
}

UnitsOfRun unitsOfRun(const BoreholeDesign& d, int m) {
    UnitsOfRun u;
    if (!d.results.hasResults() || (m != 0 && m != 1)) return u;
    const DesignAsCalculated c = designAsCalculated(d, {}, {});
    u.capacity = resultUnitsCapacity(c.design, c.state, c.sim, m);
    if (c.design.timeModeValue == 1 || c.design.timeModeValue == 2) {
        u.summed = true;
        u.energy = resultAnnualEnergy(c.design, c.sim, m);
        u.heat = u.energy * c.design.seasonalCOP[size_t(m)] * units::KbtuhPerKw;
    }
    return u;
}

// Marks a run under way: the window keeps its calculation commands disabled.
class BoreholeCalculation::Busy {
public:
    explicit Busy(BoreholeCalculation& c) : m_c(c) {
        if (m_c.m_busy++ == 0) {
            m_c.m_designPutBack = false;
            m_c.m_view.setBusy(true);
        }
    }
    ~Busy() {
        if (--m_c.m_busy == 0) {
            m_c.m_view.setBusy(false);
            m_c.m_loads = {}; // no loads window is held past its run
        }
    }

private:
    BoreholeCalculation& m_c;
};

BoreholeCalculation::BoreholeCalculation(BoreholeDesign& design, CalculationHost& host, CalculationView& view)
    : d(design), m_host(host), m_view(view), m_texts(resourceTexts()) {}

bool BoreholeCalculation::linkedAverageBlock() const {
    return d.linkKind() == WindowKind::AverageBlock && m_host.averageBlockOpen();
}

bool BoreholeCalculation::linkedLoadsOpen() const {
    return linkedAverageBlock() || (d.linkKind() == WindowKind::ZoneManager && m_host.zoneManagerOpen());
}

LoadsSource BoreholeCalculation::loadsSource() {
    const WindowKind kind = linkedAverageBlock() ? WindowKind::AverageBlock : WindowKind::ZoneManager;
    return LoadsSource::choose(linkedLoadsOpen(), kind,
                               linkedAverageBlock() ? m_host.averageBlockLoads() : nullptr,
                               keptLoadsOf(d.ZoneList, d.zoneNumber, d.includesHourlyData, d.flowRate));
}

bool BoreholeCalculation::hasBlockLoads() {
    return loadsSource().carriesBlockLoads();
}

bool BoreholeCalculation::refuse(const Refusal& r) {
    m_host.message(r.text(), OkOnly);
    return false;
}

bool BoreholeCalculation::refuseUncarriedLoads() {
    m_view.setProcessing(false);
    m_host.message(fieldCannotCarryLoadsText(), Exclamation);
    return false;
}

void BoreholeCalculation::showError(const QString& descriptionAndNumber) {
    m_view.setProcessing(false);
    m_host.message(descriptionAndNumber, OkOnly);
}

SizingHooks BoreholeCalculation::sizingHooks() {
    SizingHooks h;
    h.animateLinkLights = [this](int mode) { m_host.animateLinkLights(mode); };
    h.showIntermediateResults = [this] {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastShown < m_shownEvery) return;
        m_lastShown = now;
        m_view.showResults();
        m_host.processEvents();
    };
    h.linkedLoadsOpen = [this] { return linkedLoadsOpen(); };
    h.pushInletTemperaturesAndPull = [this](double c, double hh) {
        m_sentInletTemperatures = true;
        m_host.sendInletTemperatures(c, hh);
        const bool was = d.settingUnits;
        d.settingUnits = true;
        m_host.transferLoadsVariablesIn();
        d.settingUnits = was;
    };
    h.recalculateBoreholeResistance = [this] { return m_host.recalculateBoreholeResistance(); };
    h.message = [this](const QString& t) {
        // The fixed length iteration gave up.
        if (d.fixedLengthMode && t == notSettledText(true)) m_fixedLengthFailed = true;
        m_sizingMessages.push_back(t);
    };
    h.highlightControllingSide = [this](int g) { m_view.highlightControllingSide(g); };
    h.highlightFixedLengthResults = [this] { m_view.highlightFixedLengthResults(); };
    h.showTimeStepGraphButton = [this] { m_view.showGraphButton(); };
    return h;
}

// ---- Calculate ---------------------------------------------------------------

void BoreholeCalculation::calculate(int index) {
    if (busy()) return; // no second run inside a running one
    Busy busyMark(*this);
    calculateRun(index);
}

void BoreholeCalculation::calculateRun(int index) {
    // The sizing's messages speak of what the run leaves: they are told
    // once the screen shows it (the results, or the design as it was), not
    // over the values of a trial length.
    m_sizingMessages.clear();
    m_lastShown = std::chrono::steady_clock::now();
    struct TellSizingMessages {
        BoreholeCalculation& run;
        ~TellSizingMessages() {
            const std::vector<QString> messages = std::move(run.m_sizingMessages);
            run.m_sizingMessages.clear();
            for (const QString& m : messages)
                run.m_host.message(m, OkOnly);
        }
    } tellSizingMessages{*this};
    // What the design holds before the run: a run that does not complete
    // puts it back, so the screen and the design never disagree.
    std::optional<Snapshot> before;
    // A run stopped after its results were taken (at its last steps) did not
    // complete either: nothing of it stands.
    auto fail = [&] {
        m_completed = false;
        if (before) restore(*before);
    };
    m_fixedLengthFailed = false;
    m_completed = false;
    m_designPutBack = false;
    try {
        // 1. Inputs that cannot be calculated.
        if (refusedBeforeAnyStep()) return;
        before = snapshot();
        // 2, 3.
        startRun();
        // Loads a zone file, an import or a design file let through outside
        // their rules are refused before any step, naming the zone and the input.
        if (!loadsSound()) return fail();
        // The sizing reads the borehole resistance and the fluid properties:
        // without sound ones there is nothing to show.
        if (!resistanceAndFluidSound()) return fail();

        DesignDaySizing sizing(d, m_state, sizingHooks());
        // 4, 5, 6.
        if (const PeaksFound found = findPeaks(sizing); found != PeaksFound::Sized) {
            fail();
            if (found == PeaksFound::NoPeak)
                m_view.arrangeTimeStepButtons(false, hasBlockLoads(), d.includesHourlyData);
            return;
        }
        {
            // 7. Hybrid share.
            sizing.applyHybridShare();
            if (!d.hybridRecalculation) m_view.resetLoadBalanceControls();
            // 8. The chain (the g-function when stale).
            // A big field's tables show their progress, the chain's and
            // those the length iteration builds again at its trial depths.
            const bool bigField = d.numberOfBoreholes >= 300;
            ViewProgress progress(m_view);
            GFunctionProgress* const shown = bigField ? &progress : nullptr;
            if (!runChain(sizing, shown)) return fail();
            // 9.
            m_view.setProcessing(true);
            sizing.calculateDesignLengths();
            // 10.
            if (d.timeModeValue == 1 || d.timeModeValue == 2) {
                if (!runTimeStepMethod()) return fail();
                return;
            }
            if (!finishDesignDay(sizing, shown)) return fail();
        }
        // 12. Tail.
        if (index == 1) m_view.copyBoreholeNumberCaption();
        m_host.checkHeatPumpInletRange();
        m_host.writeEnergyPlusFile();
    } catch (const CalculationRefused& r) {
        // Told over the design put back, not over the run's trial values.
        m_view.setProcessing(false);
        fail();
        m_host.message(r.status.message(), Exclamation);
    } catch (const std::exception&) {
        // A step that stopped on an error of its own (a VbError included):
        // the user is told what to check, never the error's own words.
        fail();
        showError(notSizedText());
    }
}

bool BoreholeCalculation::refusedBeforeAnyStep() {
    // Coaxial guard.
    if (d.timeModeValue != 1 && d.configuration == 3 &&
        (d.coaxialSourceMode == 1 || d.coaxialSourceMode == 2)) {
        m_host.message(text(12736), OkOnly); // the coaxial simulators run in Monthly only
        return true;
    }
    // Inputs that cannot be calculated are refused before any step: no
    // result is shown, the stale mark and the result files stay.
    if (!fieldSound()) return true;
    // The time-step methods need block loads (of a linked Average Block
    // Loads window, or kept by the design) with a load in some month:
    // without them the run is refused before it sends the loads window
    // anything, so that the refusal leaves that window (its pumps
    // included) as it was, and its zone file saved as it was.
    if (d.timeModeValue == 1 || d.timeModeValue == 2) {
        LoadsSource source = loadsSource();
        LoadsModel* block = source.carriesBlockLoads() ? source.blockLoads() : nullptr;
        if (block && d.timeModeValue == 2 && !source.includesHourlyData()) {
            m_host.message(text(6535), OkOnly);
            return true;
        }
        const std::array<double, 2> totals = block ? block->yearTotals() : std::array<double, 2>{0, 0};
        if (totals[0] == 0 && totals[1] == 0) {
            m_host.message(monthlyLoadsNeeded(), OkOnly);
            return true;
        }
    }
    return false;
}

void BoreholeCalculation::startRun() {
    // 2. Clear the display of the previous run.
    m_view.hidePreviousTimeStepResults();
    d.numberOfTimeSteps = 0;
    // Where the inlet temperatures are calculated (fixed length mode, the
    // time-step methods) every run starts from the same start values, in
    // the loads window too: two identical Calculates give the same results.
    if (d.fixedLengthMode || d.timeModeValue != 0) {
        d.inletTemp = kStartInletTemp;
        if (linkedLoadsOpen()) {
            m_sentInletTemperatures = true;
            m_host.sendInletTemperatures(kStartInletTemp[0], kStartInletTemp[1]);
        }
    }
    // 3. Pull the loads. An hourly run animates the link lights from its
    // first hours on: the pull's lit lights are not held for their pause,
    // which would hold the run (and the user) as long.
    if ((d.linkKind() == WindowKind::ZoneManager && m_host.zoneManagerOpen()) || linkedAverageBlock()) {
        if (d.timeModeValue == 2)
            m_host.transferLoadsVariablesInWithoutPause();
        else
            m_host.transferLoadsVariablesIn();
    }
}

BoreholeCalculation::PeaksFound BoreholeCalculation::findPeaks(DesignDaySizing& sizing) {
    if (const std::optional<QString> noLoads = noLoadsRefusal(d)) {
        // 4. No loads: nothing to size, and no result.
        m_host.message(*noLoads, Information);
        return PeaksFound::Refused;
    }
    // 5, 6.
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    // No peak, or a hybrid share that leaves the field none: the
    // design frame's refusal, as in every kind.
    if (const std::optional<QString> why = noPeakRefusal({{d.peakLoad[0], d.peakLoad[1]},
                                                          {d.hybridLoadPercent[0], d.hybridLoadPercent[1]},
                                                          d.cbHybridOn == 1})) {
        const bool noPeak = !(d.peakLoad[0] > 0) && !(d.peakLoad[1] > 0);
        m_host.message(*why, *why == noLoadsRefusalText() ? Information : Exclamation);
        return noPeak ? PeaksFound::NoPeak : PeaksFound::Refused;
    }
    // Inlets that cannot exchange heat with the ground the way their
    // side needs: no length can be found, and the message says which.
    if (boreholeLoadsRules(d).inletIsInput)
        if (const std::optional<QString> why = inletGroundRefusal(d, m_view.metric())) {
            m_host.message(*why, Exclamation);
            return PeaksFound::Refused;
        }
    return PeaksFound::Sized;
}

bool BoreholeCalculation::runChain(DesignDaySizing& sizing, GFunctionProgress* progress) {
    if (progress) {
        m_view.setProgress(0, true, 0);
        m_host.processEvents();
    }
    const CalcStatus status = sizing.runChain(nullptr, progress);
    if (progress) m_view.setProgress(0, false, 0);
    if (!status) {
        // Nothing sound to show: say why and leave the results as they were.
        m_host.message(status.message(), Exclamation);
        return false;
    }
    return true;
}

bool BoreholeCalculation::runTimeStepMethod() {
    const bool hourly = d.timeModeValue == 2;
    d.inletTemp = {90.0, 40.0}; // the start of the run, not an input of these methods
    d.inletOutOfRangeHeat = false;
    d.inletOutOfRangeCool = false;
    m_loads = loadsSource();
    if (!m_loads.carriesBlockLoads()) {
        // Refused: the method needs block loads, of a linked
        // Average Block Loads window or kept by the design.
        m_view.setProcessing(false);
        m_host.message(monthlyLoadsNeeded(), OkOnly);
        return false;
    }
    if (hourly && !m_loads.includesHourlyData()) {
        m_view.setProcessing(false);
        m_host.message(text(6535), OkOnly);
        return false;
    }
    m_view.colourTimeStepResults();
    const bool completed = hourly ? runHourly() : runMonthly();
    m_view.setProcessing(false);
    // A run that stopped (with its own message) leaves the stale
    // mark, the stored results and the EnergyPlus file as they were.
    if (!completed) return false;
    completeRun();
    tellFreezingFluid();
    m_host.checkHeatPumpInletRange();
    if (!hourly) m_host.setExportApsEnabled(false);
    m_host.writeEnergyPlusFile();
    return true;
}

bool BoreholeCalculation::finishDesignDay(DesignDaySizing& sizing, GFunctionProgress* progress) {
    m_host.setExportApsEnabled(false);
    // Without heat pump data (none chosen) the run goes on without heat
    // pump power, and says so as the time-step methods do.
    if (const QString missing = missingHeatPumpText(d, d.peakLoad, d.heatPumpCOP); !missing.isEmpty())
        m_host.pumpNotice(missing);
    sizing.iterateLengths(progress);
    if (progress) m_view.setProgress(0, false, 0); // the table followed the trial depth
    if (m_fixedLengthFailed || sizing.failed()) {
        // Not converged (the iteration said so): its start values are
        // no result.
        m_view.setProcessing(false);
        return false;
    }
    tellDesignDayNotes();
    // Fixed length mode starts from the bore length this calculation
    // found: the per-bore length of the longer mode, held exactly.
    if (!d.fixedLengthMode) takeSizedBoreLength(d);
    m_view.setProcessing(false);
    completeRun();
    tellFreezingFluid();
    m_host.refreshFluidAndPatternPages();
    m_view.arrangeTimeStepButtons(true, hasBlockLoads(), d.includesHourlyData);
    return true;
}

void BoreholeCalculation::tellDesignDayNotes() {
    // Told once the run has settled: a fixed length finds its entering
    // temperatures, and a linked Zone Manager may choose other pumps, on the way.
    LoadsSource loads = loadsSource();
    const std::vector<QString> notes = designDayPumpNotes(loads, d.inletTemp, m_view.metric());
    // Units short of a peak: named with the shortfall, as every design kind says it,
    // in the one unit notice of the run.
    double capacity[2], peak[2];
    for (int m = 0; m < 2; ++m) {
        const double share = d.hybridLoadPercent[m];
        capacity[m] =
            share != 0 ? m_state.totalCapacity[m] * (1.0 - share / 100.0) : m_state.totalCapacity[m];
        peak[m] = modCalculations::HeatPumpDataMissing(d.heatPumpCOP[m]) ? 0.0 : d.peakLoad[m];
    }
    std::vector<QString> told = notes;
    for (const QString& note : unitsShortfallNotes(d, capacity, peak, m_view.metric()))
        told.push_back(note);
    if (!told.empty()) m_host.pumpNotice(pumpNotesText(told));
}

// The end of a completed run: the design takes its results whole, the
// per-method memory keeps them, and the panel shows them as current.
void BoreholeCalculation::completeRun() {
    m_host.followDerivedResistances();
    const bool blockLoads = hasBlockLoads();
    for (int m = 0; m < 2; ++m)
        m_sim.peakPumpCOP[m] = peakPumpCOP(d, m_sim, blockLoads, m);
    BoreholeResults r = captureResults(d, m_state, m_sim);
    r.methods = m_clearMethods ? SavedDesignResults{} : d.results.value().methods;
    m_clearMethods = false;
    storeMethodResults(r.methods);
    d.results.take(std::move(r), inputsDigest(d));
    m_view.setResultsCaptions();
    m_view.showResults();
    m_view.clearCalculationStale();
    m_completed = true;
}

// A completed run whose fluid would freeze at the temperatures it found is
// told so: the fluid, its freezing point and what raises the temperature.
void BoreholeCalculation::tellFreezingFluid() {
    if (const std::optional<QString> freezes = freezingFluidText(d, m_view.metric(), m_sim.seriesMetric == 1))
        m_host.runNotice(*freezes);
}

void BoreholeCalculation::takeResizedTower() {
    // The record's own numbers (a reopened design has no run of this
    // calculation behind them), with the tower the panel sized again.
    BoreholeResults r = d.results.value();
    r.condenserCapacity = d.condenserCapacity;
    r.minCondenserCapacity = d.minCondenserCapacity;
    r.coolingTowerFlow = d.coolingTowerFlow;
    r.coolingRange = d.coolingRange;
    r.coolingTowerHours = d.coolingTowerHours;
    d.results.take(std::move(r), inputsDigest(d));
}

BoreholeCalculation::Snapshot BoreholeCalculation::snapshot() {
    m_sentInletTemperatures = false;
    std::array<double, 2> loadsInlet = d.inletTemp;
    if (linkedLoadsOpen())
        if (const std::optional<std::array<double, 2>> held = m_host.loadsInletTemperatures())
            loadsInlet = *held;
    return Snapshot{d, m_state, m_sim, loadsInlet};
}

// The design, the sizing state and the simulation results as they were, and
// the results panel showing them again.
void BoreholeCalculation::restore(const Snapshot& s) {
    m_designPutBack = true;
    // The loads window gets back the inlet temperatures it held.
    if (m_sentInletTemperatures && linkedLoadsOpen())
        m_host.sendInletTemperatures(s.loadsInlet[0], s.loadsInlet[1]);
    m_sentInletTemperatures = false;
    const bool settingUnits = d.settingUnits;
    d = s.design;
    d.settingUnits = settingUnits;
    m_state = s.state;
    m_sim = s.sim;
    m_view.setResultsCaptions();
    m_view.showResults();
    m_host.refreshFluidAndPatternPages();
    // The Calculate buttons show the state of the design as it is back.
    m_view.clearCalculationStale();
}

// A field with bores, and a bore length in fixed length mode (the time-step
// methods are always in it).
bool BoreholeCalculation::fieldSound() {
    // Every input within its rule: a value a file or a box let through
    // another way is refused here, naming the input.
    if (const std::optional<QString> refused = boreholeInputRefusal(d, m_view.metric())) {
        m_host.message(*refused, Exclamation);
        return false;
    }
    if (d.numberOfBoreholes < 1) {
        m_host.message(
            ResourceTextOr(12892, QStringLiteral("Please check borehole configuration.  Zero Boreholes.")),
            Exclamation);
        return false;
    }
    if (d.fixedLengthMode && !(d.fixedBoreLength > 0)) {
        m_host.message(
            ResourceTextOr(12891, QStringLiteral("Bore Length cannot be zero in Fixed Length mode.")),
            Exclamation);
        return false;
    }
    return true;
}

bool BoreholeCalculation::loadsSound(const LoadsModel* blockLoads) {
    const LoadsRules rules = boreholeLoadsRules(d);
    std::optional<QString> refused = heldLoadsRefusal(d, rules, m_view.metric());
    if (!refused) refused = heatPumpPowerRefusal(d);
    if (!refused && blockLoads) refused = blockLoadsRefusal(*blockLoads, rules, m_view.metric());
    if (!refused) return true;
    m_view.setProcessing(false);
    m_host.message(*refused, Exclamation);
    return false;
}

bool BoreholeCalculation::resistanceAndFluidSound() {
    const CalcStatus st = m_host.recalculateBoreholeResistance();
    if (!st) {
        m_host.message(resistanceNotCalculated() + st.message(), Exclamation);
        return false;
    }
    // A resistance the bore's inputs gave none for (read so from a file).
    if (!resistanceCalculated(d.boreholeResistance)) {
        m_host.message(resistanceNotCalculated().trimmed(), Exclamation);
        return false;
    }
    return true;
}

// ---- shared pieces of the time-step runs -----------------------------------------

bool BoreholeCalculation::ensureGFunction() {
    DesignDaySizing sizing(d, m_state, sizingHooks());
    if (sizing.gFunctionTableFits()) return true;
    const bool bigField = d.numberOfBoreholes >= 300;
    ViewProgress progress(m_view);
    if (bigField) {
        m_view.setProgress(0, true, 0);
        m_host.processEvents();
    }
    const CalcStatus st = sizing.computeFieldGFunction(bigField ? &progress : nullptr);
    if (bigField) {
        m_view.setProgress(0, false, 0);
        m_host.processEvents();
    }
    if (!st) {
        m_host.message(st.message(), Exclamation);
        return false;
    }
    d.gFunctionStale = false;
    return true;
}

bool BoreholeCalculation::adjustCoaxialFlow(double systemFlow, bool allowed) {
    if (d.chkAutoAdjustFlow != 1 || d.configuration != 3 || d.numberOfBoreholes == 0) return true;
    const double perBore = systemFlow / d.numberOfBoreholes;
    if (perBore != d.boreFlowRate && allowed) {
        d.boreFlowRate = perBore;
        const CalcStatus st = m_host.recalculateBoreholeResistance();
        if (!st) {
            m_host.message(resistanceNotCalculated() + st.message(), Exclamation);
            return false;
        }
    }
    return true;
}

std::optional<pump> BoreholeCalculation::representativePump() {
    LoadsModel* block = m_loads.blockLoads();
    if (!block) return std::nullopt;
    std::optional<pump> p = block->representativePump();
    if (p && p->name == QLatin1String("No Pump")) return std::nullopt;
    return p;
}

PumpEvaluator BoreholeCalculation::pumpEvaluator(const std::optional<pump>& p) {
    LoadsModel* block = m_loads.blockLoads();
    if (!p || !block) return {};
    // The block zone's units at each step, for the field's loads; what lay
    // outside the pump's ratings is told after the run.
    m_pumpNotes = std::make_shared<PumpBeyondNotes>();
    m_pumpNotes->metric = m_view.metric();
    // The loop runs at its design flow: the units' source flow per unit is
    // the block zone's at the design conditions, whatever the step's load.
    block->noteDesignPump(*m_pumpNotes, nullptr, m_view.metric());
    return block->performance(*p, m_pumpNotes);
}

bool BoreholeCalculation::refusesUnreadPump() {
    LoadsModel* block = m_loads.blockLoads();
    if (!block || !block->unreadPump) return false;
    m_host.message(*block->unreadPump, Exclamation);
    return true;
}

void BoreholeCalculation::tellNoPumpUsed() {
    // The units the loads window holds and the run could not evaluate are named.
    LoadsModel* block = m_loads.blockLoads();
    m_host.pumpNotice(block && block->noPumpData ? *block->noPumpData : text(9021));
}

void BoreholeCalculation::tellPumpNotes() {
    if (m_pumpNotes && !m_pumpNotes->empty()) m_host.pumpNotice(m_pumpNotes->joined());
    m_pumpNotes.reset();
}

std::array<double, 2> BoreholeCalculation::blockYearTotals() {
    LoadsModel* block = m_loads.blockLoads();
    return block ? block->yearTotals() : std::array<double, 2>{0, 0};
}

GTable BoreholeCalculation::simulationTable() const {
    GTable t(51);
    for (std::size_t r = 0; r < d.gFunctionTable.size() && r < t.size(); ++r)
        t[r] = {d.gFunctionTable[r][0], d.gFunctionTable[r][1]};
    return t;
}

ResultFileHeader BoreholeCalculation::fileHeader(bool metric) {
    ResultFileHeader h;
    h.projectName = d.project.projectName;
    h.designFile = d.FileName;
    h.zoneFile = linkedLoadsOpen() ? m_host.workingZoneFile() : d.workingZoneFile;
    h.when = QDateTime::currentDateTime();
    h.metric = metric;
    return h;
}

// The highest cooling and lowest heating inlet temperature of the run just
// finished (and their steps), which the heat pump inlet range check compares
// with the pump's rated range.
void BoreholeCalculation::recordRunExtremes(const std::array<BoreholeDesign::PerMode, 2>& inlet) {
    d.extremeInletTemps = {inlet[0][0], inlet[1][0], inlet[0][1], inlet[1][1]};
}

// ---- Monthly Data ------------------------------------------------------------------

void BoreholeCalculation::monthlySimulation() {
    timeStepRun(&BoreholeCalculation::runMonthly);
}

void BoreholeCalculation::timeStepRun(bool (BoreholeCalculation::*run)()) {
    if (busy()) return;
    Busy busyMark(*this);
    const Snapshot before = snapshot();
    try {
        // The time-step run of a design whose results are current
        // completes them; one of changed inputs leaves them stale.
        const bool wasCurrent = resultsStateOf(d) == ResultsState::Current;
        if (!(this->*run)())
            restore(before);
        else if (wasCurrent)
            completeRun();
    } catch (const CalculationRefused& r) {
        m_host.message(r.status.message(), Exclamation);
        restore(before);
    } catch (const std::exception&) {
        showError(notSizedText());
        restore(before);
    }
}

bool BoreholeCalculation::runMonthly() {
    if (!fieldSound()) return false;
    if (!resistanceAndFluidSound()) return false;
    if (!ensureGFunction()) return false;
    m_loads = loadsSource();
    if (!m_loads.carriesBlockLoads()) {
        m_host.message(text(9048), OkOnly);
        return false;
    }
    if (!loadsSound(m_loads.blockLoads())) return false;
    const std::array<double, 2> totals = blockYearTotals();
    if (totals[0] == 0 && totals[1] == 0) {
        m_host.message(monthlyLoadsNeeded(), OkOnly);
        return false;
    }
    const bool quendra = d.configuration == 3 && (d.coaxialSourceMode == 1 || d.coaxialSourceMode == 2);
    if (quendra && !d.fixedLengthMode) {
        m_host.message(text(12723), OkOnly);
        return false;
    }
    const std::shared_ptr<Zone> zone0 = d.ZoneList.empty() ? nullptr : d.ZoneList[0];
    if (!zone0) {
        m_host.message(monthlyLoadsNeeded(), OkOnly);
        return false;
    }
    // Zero peak hours become 4 hours in the window's zone 0.
    for (int m = 0; m < 2; ++m)
        if (zone0->hoursAtPeak(m) == 0) zone0->setHoursAtPeak(m, 4);

    MonthlyPlanRequest req = planRequest<MonthlyPlanRequest>(d);
    req.boreholeDiameter = d.boreholeDiameter;
    req.hoursAtPeak[0] = zone0->hoursAtPeak(0);
    req.hoursAtPeak[1] = zone0->hoursAtPeak(1);

    if (quendra) {
        // The coaxial simulator runs unless the previous output is to be evaluated again.
        const bool reuse = m_host.stripGraphButtonVisible();
        if (!reuse && !runQuendra()) return false;
        const auto plan = planMonthlyRun(req);
        if (std::holds_alternative<Refusal>(plan)) return refuse(std::get<Refusal>(plan));
        if (!adjustCoaxialFlow(std::get<MonthlyPlan>(plan).systemFlow, d.quendraCalculateBTR == 1))
            return false;
        return finishQuendraMonthly(std::get<MonthlyPlan>(plan).months);
    }

    const auto planned = planMonthlyRun(req);
    if (std::holds_alternative<Refusal>(planned)) return refuse(std::get<Refusal>(planned));
    MonthlyRunInputs in;
    in.plan = std::get<MonthlyPlan>(planned);
    if (!adjustCoaxialFlow(in.plan.systemFlow, true)) return false;
    if (!m_loads.carriesBlockLoads()) return false;
    const std::optional<pump> activePump = representativePump();
    if (!activePump && refusesUnreadPump()) return false;
    if (!activePump) tellNoPumpUsed();
    in.pump = pumpEvaluator(activePump);
    in.groundTemperature = d.groundTemp;
    in.soilConductivity = d.soilConductivity;
    in.boreholeResistance = d.boreholeResistance;
    in.fluidDensity = d.fluidDensity;
    in.specificHeat = d.specificHeat;
    for (int m = 0; m < 2; ++m) {
        in.hybridLoadBalance[m] = d.hybridLoadPercent[m];
        in.hybridPeakOnly[m] = d.peakOnly[m];
        in.hoursAtPeak[m] = zone0->hoursAtPeak(m);
    }
    const LoadsModel* block = m_loads.blockLoads();
    for (int c = 0; c < 12; ++c)
        for (int m = 0; m < 2; ++m) {
            in.totalLoads[c][m] = zone0->totalLoads(c, m);
            in.peakLoads[c][m] = block ? block->monthlyPeak(c, m) : 0.0;
        }
    in.gTable = simulationTable();
    const bool bigField = d.numberOfBoreholes > 299;
    if (bigField) {
        m_view.setProgress(1, true, 0);
        m_view.setProcessing(true);
    }
    in.checkpoint = [this](int) {
        m_host.animateLinkLights(0);
        m_host.animateLinkLights(1);
        m_host.processEvents();
    };
    if (bigField) in.progress = [this](int n, int steps) { m_view.setProgress(1, true, 100.0 * n / steps); };
    const MonthlyRunResult r = runMonthlySimulation(in);
    tellPumpNotes();

    // Results.
    if (bigField) {
        m_view.setProgress(0, false, 0);
        m_view.setProgress(1, false, 0);
        m_view.setProcessing(false);
        m_host.processEvents();
    }
    // A field that cannot carry the loads has no result to show, nor to hand
    // to the loads window.
    if (!r.extremes.carried(r.seasonalCOP)) return refuseUncarriedLoads();
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            d.inletAvgMaxMin[x][y] = r.extremes.inletAvgMaxMin[x][y];
            d.inletPkMaxMin[x][y] = r.extremes.inletPkMaxMin[x][y];
        }
        d.outletAvgMaxMin[x] = r.extremes.outletAvgMaxMin[x];
        d.outletPkMaxMin[x] = r.extremes.outletPkMaxMin[x];
        m_sim.monthlyPeakPower[x] = r.monthlyPeakPower[x];
        m_sim.peakPumpCOP[x] = r.peakCOP[x];
        m_sim.peakUnitCapacity[x] = r.peakCapacity[x];
        m_sim.energyUsed[x] = r.energyUsed[x];
        d.seasonalCOP[x] = r.seasonalCOP[x];
    }
    m_sim.pumpEvaluationEWT = r.pumpEvaluationEWT;
    recordRunExtremes(d.inletPkMaxMin);
    if (linkedLoadsOpen()) {
        m_sentInletTemperatures = true;
        m_host.sendInletTemperatures(d.inletPkMaxMin[0][0], d.inletPkMaxMin[1][0]);
    }
    m_view.setResultsCaptions();
    m_view.showResults();
    m_view.setInletBoxes(d.inletPkMaxMin[0][0], d.inletPkMaxMin[1][0]);

    // Publication: the series and the monthly result data file.
    m_view.showGraphButton();
    const bool metric = m_view.metric();
    MonthlyPublication pub = publishMonthly(r, metric);
    takeSeries(std::move(pub.series), 1);
    writeMonthlyResultFile(pub.rows, metric);
    return true;
}

bool BoreholeCalculation::runQuendra() {
    const QuendraPaths paths = quendraPaths(m_host.documentsFolder(), d.quendraCalculateBTR);
    if (m_view.quendraInputBoxTicked()) {
        QuendraInputValues v;
        v.numberOfYears = d.numberOfYears;
        v.numberOfBoreholes = d.numberOfBoreholes;
        v.fixedBoreLength = d.fixedBoreLength;
        v.boreholeDiameter = d.boreholeDiameter;
        for (int p = 0; p < 2; ++p)
            for (int s = 0; s < 2; ++s)
                v.coaxialPipeDiameters[p][s] = d.borePipeDiameter[p][s];
        v.pipeConductivity[0] = d.pipeWallConductivity[0];
        v.pipeConductivity[1] = d.pipeWallConductivity[1];
        v.groutConductivity = d.groutConductivity;
        v.soilConductivity = d.soilConductivity;
        v.soilDiffusivity = d.soilDiffusivity;
        v.groundTemperature = d.groundTemp;
        if (d.quendraCalculateBTR == 1) {
            // The simulator that works the resistance out itself gets the
            // calculated one at the flow it will run each bore with, not the
            // value the bore page shows for the design.
            const double systemFlow = std::max(d.systemFlow[0], d.systemFlow[1]);
            try {
                if (!d.fluidDataFound || d.numberOfBoreholes < 1) throw VbError(11);
                v.boreholeResistance = coaxialBoreResistances(d, systemFlow / d.numberOfBoreholes).borehole;
            } catch (const VbError&) {
                m_host.message(text(16715), Exclamation);
                return false;
            }
        } else {
            v.boreholeResistance = d.boreholeResistance;
        }
        v.byWeightOn = d.byWeightOn;
        v.percentAntifreeze = d.percentAntifreeze;
        v.antifreezeSpecificGravity = d.antifreezeSpecificGravity;
        v.fluidDensity = d.fluidDensity;
        for (int m = 0; m < 2; ++m) {
            v.systemFlowRate[m] = d.systemFlow[m];
            v.quendraOperation[m] = d.quendraOption[m];
            v.quendraCycleTime[m] = d.quendraCycleTime[m];
            v.hybridLoadBalance[m] = d.hybridLoadPercent[m];
            v.peakLoad[m] = d.peakLoad[m];
        }
        const std::shared_ptr<Zone> zone0 = d.ZoneList.empty() ? nullptr : d.ZoneList[0];
        for (int c = 0; c < 12; ++c)
            for (int m = 0; m < 2; ++m)
                v.totalLoads[c][m] = zone0 ? zone0->totalLoads(c, m) : 0.0;
        for (std::size_t k = 0; k < 41 && k < d.gFunctionTable.size(); ++k)
            v.gValues[k] = d.gFunctionTable[k][1];
        if (m_loads.carriesBlockLoads()) {
            const std::optional<pump> p = representativePump();
            if (!p && refusesUnreadPump()) return false;
            if (!p) {
                tellNoPumpUsed();
            } else {
                v.hasPump = true;
                for (int i = 0; i < 3; ++i)
                    for (int m = 0; m < 2; ++m) {
                        v.capacity[i][m] = p->coefficients.capacity[i][m];
                        v.watts[i][m] = p->coefficients.watts[i][m];
                    }
            }
        }
        const QStringList lines = quendraInputLines(v);
        // A design whose file the simulator would refuse is refused here,
        // naming its input.
        if (const std::optional<QString> refused = quendraInputRefusal(lines, d.quendraCalculateBTR != 1)) {
            m_host.message(*refused, Exclamation);
            return false;
        }
        // So is a field that cannot carry its loads over the run.
        if (const std::optional<QString> refused = quendraFieldRefusal(lines, d.quendraCalculateBTR != 1)) {
            m_host.message(*refused, Exclamation);
            return false;
        }
        TextFileWriter w;
        for (const QString& l : lines)
            w.line(l);
        QDir().mkpath(paths.dataFolder);
        if (!w.commit(paths.inputFile)) {
            m_host.message(
                ProgramText(16170,
                            QStringLiteral("The coaxial simulator's input file could not be written.")) +
                    QLatin1Char(' ') + w.failure(),
                Exclamation);
            return false;
        }
    }
    const QuendraPaths resolved = quendraPaths(m_host.documentsFolder(), d.quendraCalculateBTR);
    if (!QFileInfo(resolved.program).isFile()) {
        m_host.message(ProgramText(16178, QStringLiteral("%1 was not found.")).arg(resolved.program),
                       Information);
        return false;
    }
    m_host.message(text(12733), OkOnly);
    const QuendraRunOutcome outcome = runQuendraProgram(resolved, [this] {
        m_host.animateLinkLights(0);
        m_host.animateLinkLights(1);
    });
    if (!outcome.ok()) {
        // A run that failed names the inputs its message points at.
        QString said = outcome.message(resolved);
        if (const QString inputs = quendraFailureInputs(outcome.errorOutput); !inputs.isEmpty())
            said += QStringLiteral("\n\n") +
                    ProgramText(19621, QStringLiteral("The inputs these lines are written from: %1."))
                        .arg(inputs);
        m_host.message(said, Exclamation);
        return false;
    }
    m_host.message(text(12734), OkOnly);
    return true;
}

bool BoreholeCalculation::finishQuendraMonthly(int months) {
    const QuendraPaths paths = quendraPaths(m_host.documentsFolder(), d.quendraCalculateBTR);
    const QuendraReadOutcome read = readQuendraOutput(paths.outputFile, months);
    if (!read.message.isEmpty()) {
        m_host.message(read.message, read.emptyFile ? OkOnly : Exclamation);
        return false; // no table: nothing sound to show
    }
    m_sim.quendraResults = read.results;
    const QuendraResults& t = read.results;
    QuendraFluid fluid;
    fluid.fluidDensity = d.fluidDensity;
    fluid.specificHeat = d.specificHeat;
    fluid.systemFlowRate[0] = d.systemFlow[0];
    fluid.systemFlowRate[1] = d.systemFlow[1];
    fluid.coolingOperation = d.quendraOption[0];
    fluid.numberOfBoreholes = d.numberOfBoreholes;
    const double peaks[2] = {d.peakLoad[0], d.peakLoad[1]};
    const QuendraEvaluation e = evaluateQuendra(t, months, fluid, peaks);
    // The block's units over the run's months, evaluated as the Monthly and
    // Hourly runs evaluate them at the brine the run reached: every heat pump
    // power, efficiency and capacity shown is theirs, never the simulator's
    // curves (none without a block pump: the run's own then).
    std::optional<QuendraPumpDuty> units;
    if (m_loads.carriesBlockLoads())
        if (const PumpEvaluator pump = pumpEvaluator(representativePump())) {
            QuendraPumpLoads l;
            const std::shared_ptr<Zone> zone0 = d.ZoneList.empty() ? nullptr : d.ZoneList[0];
            for (int x = 0; x < 2; ++x) {
                const double share = 1.0 - d.hybridLoadPercent[x] / 100.0;
                for (int c = 0; c < 12; ++c)
                    l.totalLoads[c][x] = zone0 ? zone0->totalLoads(c, x) * share : 0.0;
                l.peakLoad[x] = d.peakLoad[x] * share;
            }
            units = quendraPumpDuty(t, months, l, pump);
            if (e.passiveCooling) units->energy[0].assign(units->energy[0].size(), 0.0);
        }
    for (int x = 0; x < 2; ++x) {
        d.inletPkMaxMin[x][0] = e.inletPkMaxMin[x][0];
        d.inletPkMaxMin[x][1] = e.inletPkMaxMin[x][1];
        d.outletPkMaxMin[x] = e.outletPkMaxMin[x];
        const bool off = x == 0 && e.passiveCooling; // no heat pump works in cooling
        if (units && !off) {
            m_sim.energyUsed[x] = units->run[x].energy;
            m_sim.monthlyPeakPower[x] = units->peak[x].energy;
            m_sim.quendraCOP[x] = m_sim.peakPumpCOP[x] = units->peak[x].cop();
            m_sim.peakUnitCapacity[x] = units->peakCapacity[x];
            d.seasonalCOP[x] = units->run[x].cop();
            continue;
        }
        m_sim.energyUsed[x] = e.energyUsed[x];
        m_sim.monthlyPeakPower[x] = e.monthlyPeakPower[x];
        m_sim.quendraCOP[x] = e.quendraCOP[x];
        // Without the block's units: the run's lowest-COP month's.
        m_sim.peakPumpCOP[x] = e.monthlyPeakPower[x] != 0 ? e.quendraCOP[x] : 0.0;
        m_sim.peakUnitCapacity[x] = 0;
        d.seasonalCOP[x] = e.seasonalCOP[x];
    }
    if (e.passiveCooling) {
        m_state.totalCapacity[0] = 0;
        d.peakLoad[0] = 0;
    }
    tellPumpNotes();
    recordRunExtremes(d.inletPkMaxMin);
    if (linkedLoadsOpen()) {
        m_sentInletTemperatures = true;
        m_host.sendInletTemperatures(d.inletPkMaxMin[0][0], d.inletPkMaxMin[1][0]);
    }
    m_view.setResultsCaptions();
    m_view.showResults();
    m_view.setInletBoxes(d.inletPkMaxMin[0][0], d.inletPkMaxMin[1][0]);
    if (m_host.stripGraphButtonVisible())
        return true; // the previous output evaluated again: no new series or file

    m_view.showGraphButton();
    const bool metric = m_view.metric();
    TimeStepSeries s;
    s.resize(months);
    s.seriesMetric = metric ? 1 : 0;
    QStringList rows;
    auto temp = [metric](double c) { return metric ? c : units::cToF(c); };
    for (int m = 1; m <= months; ++m) {
        const double dT =
            quendraFluidDeltaT(fluid, peaks[0], peaks[1], t.Q_cool[m], t.Q_heat[m], t.P_cool[m], t.P_heat[m]);
        s.timeCountIn[m] = m;
        s.Qin[m] = quendraSpecificGroundLoad(t.Q_heat[m] + t.Q_cool[m], m, d.fixedBoreLength, metric);
        // The units' energy of the month, per bore, as the table holds its own.
        const double nb = d.numberOfBoreholes > 0 ? d.numberOfBoreholes : 1;
        const double Pc = units ? units->energy[0][size_t(m)] / nb : t.P_cool[m];
        const double Ph = units ? units->energy[1][size_t(m)] / nb : t.P_heat[m];
        s.PowerIn[m] = roundHalfAway(Ph + Pc, 2);
        s.TBoreIn[m] = temp(t.outp_t[m]);
        s.TfIn[m] = temp(t.outp_t[m]);
        s.ExWTIn[m] = temp(t.outp_t[m] - dT / 2.0);
        s.EWTIn[m] = temp(t.outp_t[m] + dT / 2.0);
        s.MinEWTIn[m] = temp(t.outp_t_out_min[m]);
        s.MaxEWTIn[m] = temp(t.outp_t_out_max[m]);
        const char* p = "###,##0.00";
        QStringList fields{fileField(s.Qin[m], p)};
        for (const PumpFigureField& f : pumpFields(PumpFieldReader::TimeStepResultFile))
            fields << fileField(d.numberOfBoreholes * stepPowerFigure(f, Pc, Ph, Pc + Ph), p);
        fields << fileField(s.TBoreIn[m], p) << fileField(s.TfIn[m], p) << fileField(s.ExWTIn[m], p)
               << fileField(s.EWTIn[m], p) << fileField(s.MinEWTIn[m], p) << fileField(s.MaxEWTIn[m], p);
        rows << resultRow(m, fields);
    }
    takeSeries(std::move(s), 1);
    writeMonthlyResultFile(rows, metric);
    return true;
}

void BoreholeCalculation::takeSeries(TimeStepSeries s, int graphType) {
    d.numberOfTimeSteps = s.numberOfTimeSteps;
    d.timeCountIn = std::move(s.timeCountIn);
    d.Qin = std::move(s.Qin);
    d.PowerIn = std::move(s.PowerIn);
    d.TBoreIn = std::move(s.TBoreIn);
    d.TfIn = std::move(s.TfIn);
    d.ExWTIn = std::move(s.ExWTIn);
    d.EWTIn = std::move(s.EWTIn);
    d.MinEWTIn = std::move(s.MinEWTIn);
    d.MaxEWTIn = std::move(s.MaxEWTIn);
    m_sim.seriesMetric = s.seriesMetric;
    d.graphType = graphType;
}

void BoreholeCalculation::writeMonthlyResultFile(const QStringList& rows, bool metric) {
    const QDateTime now = QDateTime::currentDateTime();
    ResultFileHeader header = fileHeader(metric);
    header.when = now;
    QString error;
    const QString name = monthlyResultFileName(now);
    if (writeResultFile(QDir(m_host.documentsFolder()).filePath(QStringLiteral("Monthly Data")), name,
                        monthlyResultHeader(header, m_texts), rows, &error))
        d.resultDataFileName = name;
    else
        m_host.message(
            ProgramText(16167, QStringLiteral("The monthly result data file could not be written.")) +
                QLatin1Char(' ') + error,
            Exclamation);
}

// ---- Hourly Data --------------------------------------------------------------------

void BoreholeCalculation::hourlySimulation() {
    timeStepRun(&BoreholeCalculation::runHourly);
}

void BoreholeCalculation::cancelHourly() {
    m_cancel = 1;
    m_view.setCancelVisible(false);
    m_view.setProgress(1, false, 0);
    m_view.setProgress(0, false, 0);
    m_view.setProcessing(false);
}

void BoreholeCalculation::resetHourlyDisplay() {
    m_view.setCancelVisible(false);
    m_view.setProcessing(false);
    m_view.setProgress(0, false, 0);
    m_view.setProgress(1, false, 0);
}

bool BoreholeCalculation::runHourly() {
    if (!hourlyRunAccepted()) return false;
    std::vector<std::array<double, 2>> loads;
    HourlyRunInputs in;
    if (!planHourly(in, loads)) return false;
    // Two phases, each with its caption and its progress from 0 to 100 %:
    // the hours, then the rows of the result files (as long for a run of
    // many years). Cancel stops either; nothing is shown or written then.
    m_view.setProcessing(true);
    m_view.setProgressCaption(ProgramText(16190, QStringLiteral("Simulating hour by hour...")));
    m_view.setProgress(1, true, 0);
    m_host.processEvents();
    long lastShown = -1;
    const auto showPercent = [&](long percent) {
        if (percent != lastShown) {
            lastShown = percent;
            m_view.setProgress(1, true, static_cast<double>(percent));
        }
    };
    in.progress = [&](long i, long n) { showPercent(100 * i / n); };
    in.checkpoint = [this](long) {
        m_host.animateLinkLights(0);
        m_host.animateLinkLights(1);
        m_host.processEvents();
        return m_cancel == 1;
    };
    runHourlySimulation(in, m_hourlyRun);
    const HourlyRunResult& r = m_hourlyRun;
    const auto freeLongRun = qScopeGuard([this] {
        constexpr long KeptHourlyHours = 1L << 18;
        if (m_hourlyRun.hours > KeptHourlyHours) m_hourlyRun = {};
    });
    tellPumpNotes();
    takeHourlyExtremes(r);
    const auto cancelled = [&] {
        resetHourlyDisplay();
        m_host.message(text(6610), OkOnly);
        m_cancel = 0;
        return false; // series, panel and files keep the previous run's values
    };
    if (r.cancelled) return cancelled();
    if (!r.extremes.carried(r.seasonalCOP)) {
        resetHourlyDisplay();
        return refuseUncarriedLoads();
    }

    // The rows of the hourly result file and, for a run of at most one
    // year, of the APS data file; the files are written once all are formed.
    const bool metric = m_view.metric();
    const bool apsFile = r.hours <= 8760;
    const long rowsToForm = r.hours * (apsFile ? 2 : 1);
    long rowsBefore = 0;
    m_view.setProgressCaption(ProgramText(16191, QStringLiteral("Writing the hourly results...")));
    lastShown = -1;
    showPercent(0);
    m_host.processEvents();
    const RowProgress rowsDone = [&](long done, long) {
        showPercent(rowsToForm > 0 ? 100 * (rowsBefore + done) / rowsToForm : 100);
        m_host.animateLinkLights(0);
        m_host.animateLinkLights(1);
        m_host.processEvents();
        return m_cancel != 1;
    };
    // The hourly result data file takes its rows as they are formed; it is
    // put in place below, once the results are shown, and not at all when
    // the forming is cancelled.
    const QDateTime now = QDateTime::currentDateTime();
    ResultFileHeader header = fileHeader(metric);
    header.when = now;
    const QString name = hourlyResultFileName(now);
    ResultFileWriter hourlyFile(QDir(m_host.documentsFolder()).filePath(QStringLiteral("Hourly Data")), name,
                                hourlyResultHeader(header, m_texts));
    HourlyPublication pub =
        publishHourly(r, metric, rowsDone, [&hourlyFile](QByteArrayView row) { hourlyFile.appendUtf8(row); });
    if (pub.stopped) return cancelled();
    std::optional<QStringList> apsRows;
    if (apsFile) {
        rowsBefore = r.hours;
        apsRows = apsDataRows(r, rowsDone);
        if (!apsRows) return cancelled();
    }
    showHourlyResults(r);

    // The hourly result data file and the series.
    QString error;
    if (hourlyFile.commit(&error))
        d.resultDataFileName = name;
    else
        m_host.message(
            ProgramText(16168, QStringLiteral("The hourly result data file could not be written.")) +
                QLatin1Char(' ') + error,
            Exclamation);
    // The series keep their own units (the APS file is always metric).
    takeSeries(std::move(pub.series), 0);

    // The APS data file of a run of at most one year.
    writeApsDataFile(apsRows, now);
    for (int m = 0; m < 2; ++m)
        m_sim.annualEnergy[m] = r.energy[m] / d.numberOfYears;
    m_view.setAnnualEnergy(m_sim.annualEnergy[0], m_sim.annualEnergy[1]);
    m_view.setCancelVisible(false);
    return true;
}

bool BoreholeCalculation::hourlyRunAccepted() {
    if (d.configuration == 3 && (d.coaxialSourceMode == 1 || d.coaxialSourceMode == 2)) {
        m_host.message(text(12736), OkOnly);
        return false;
    }
    if (m_comparing) {
        d.numberOfYears = 1;
    } else {
        const int answer = m_host.message(text(11805) + QStringLiteral("\r\n") + text(11809), YesNoCancel);
        if (answer != AnswerYes) {
            resetHourlyDisplay();
            return false;
        }
    }
    if (!fieldSound()) return false;
    if (!resistanceAndFluidSound()) return false;
    if (!ensureGFunction()) return false;
    m_cancel = 0;
    m_view.setCancelVisible(true);
    m_loads = loadsSource();
    if (!m_loads.carriesBlockLoads()) {
        m_host.message(text(9048), OkOnly);
        m_view.setCancelVisible(false);
        return false;
    }
    if (!loadsSound(m_loads.blockLoads())) {
        m_view.setCancelVisible(false);
        return false;
    }
    const std::array<double, 2> totals = blockYearTotals();
    if (totals[0] == 0 && totals[1] == 0) {
        m_host.message(monthlyLoadsNeeded(), OkOnly);
        m_view.setCancelVisible(false);
        return false;
    }
    return true;
}

bool BoreholeCalculation::planHourly(HourlyRunInputs& in, std::vector<std::array<double, 2>>& loads) {
    const std::shared_ptr<Zone> zone0 = d.ZoneList.empty() ? nullptr : d.ZoneList[0];
    HourlyPlanRequest req = planRequest<HourlyPlanRequest>(d);
    req.hourlyTableEntries =
        zone0 && zone0->hourlyLoadsSized() ? static_cast<std::size_t>(zone0->hourlyLoadsUBound()) + 1 : 0;
    const auto planned = planHourlyRun(req);
    if (std::holds_alternative<Refusal>(planned)) {
        refuse(std::get<Refusal>(planned));
        resetHourlyDisplay();
        return false;
    }
    in.plan = std::get<HourlyPlan>(planned);
    if (!adjustCoaxialFlow(in.plan.systemFlow, true)) {
        resetHourlyDisplay();
        return false;
    }
    const std::optional<pump> activePump = representativePump();
    if (!activePump && refusesUnreadPump()) {
        resetHourlyDisplay();
        return false;
    }
    if (!activePump) tellNoPumpUsed(); // the run goes on without heat pump power
    in.pump = pumpEvaluator(activePump);
    loads.assign(8760, {});
    for (int h = 0; h < 8760; ++h)
        loads[h] = {zone0->hourlyLoads(h, 0), zone0->hourlyLoads(h, 1)};
    in.hourlyLoads = loads;
    in.numberOfYears = d.numberOfYears;
    in.groundTemperature = d.groundTemp;
    in.soilConductivity = d.soilConductivity;
    in.boreholeResistance = d.boreholeResistance;
    in.fluidDensity = d.fluidDensity;
    in.specificHeat = d.specificHeat;
    for (int m = 0; m < 2; ++m) {
        in.hybridLoadBalance[m] = d.hybridLoadPercent[m];
        in.hybridPeakOnly[m] = d.peakOnly[m];
    }
    in.gTable = simulationTable();
    in.method = m_method;
    return true;
}

void BoreholeCalculation::takeHourlyExtremes(const HourlyRunResult& r) {
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            d.inletAvgMaxMin[x][y] = r.extremes.inletAvgMaxMin[x][y];
            d.inletPkMaxMin[x][y] = r.extremes.inletPkMaxMin[x][y];
        }
        d.outletAvgMaxMin[x] = r.extremes.outletAvgMaxMin[x];
        d.outletPkMaxMin[x] = r.extremes.outletPkMaxMin[x];
        m_sim.hourlyPeakPower[x] = r.hourlyPeakPower[x];
        m_sim.peakPumpCOP[x] = r.peakCOP[x];
        m_sim.peakUnitCapacity[x] = r.peakCapacity[x];
    }
    m_sim.pumpEvaluationEWT = r.pumpEvaluationEWT;
}

void BoreholeCalculation::showHourlyResults(const HourlyRunResult& r) {
    resetHourlyDisplay();
    m_host.processEvents();
    recordRunExtremes(d.inletAvgMaxMin);
    d.seasonalCOP[0] = r.seasonalCOP[0];
    d.seasonalCOP[1] = r.seasonalCOP[1];
    m_view.showGraphButton();
    m_view.setResultsCaptions();
    m_view.showResults();
    m_view.setInletBoxes(d.inletAvgMaxMin[0][0], d.inletAvgMaxMin[1][0]);
    if (m_view.metric())
        d.inletOutOfRangeCool = false;
    else
        d.inletOutOfRangeHeat = false;
    if (linkedLoadsOpen()) {
        m_sentInletTemperatures = true;
        m_host.sendInletTemperatures(d.inletAvgMaxMin[0][0], d.inletAvgMaxMin[1][0]);
    }
}

void BoreholeCalculation::writeApsDataFile(const std::optional<QStringList>& apsRows, const QDateTime& now) {
    if (!apsRows) {
        m_host.setExportApsEnabled(false);
    } else {
        ResultFileHeader apsHeader = fileHeader(true);
        apsHeader.when = now;
        QString apsError;
        if (writeResultFile(m_host.documentsFolder(), QStringLiteral("APS_tempData.txt"),
                            apsDataHeader(apsHeader, m_texts), *apsRows, &apsError)) {
            m_host.setExportApsEnabled(true);
        } else {
            m_host.setExportApsEnabled(false);
            m_host.message(ProgramText(16169, QStringLiteral("The APS data file could not be written.")) +
                               QLatin1Char(' ') + apsError,
                           Exclamation);
        }
    }
}

// ---- design method, result memory and comparison -------------------------------------------

// The working values of a method that has not run yet; the inputs and the
// results record stay as they are.
void BoreholeCalculation::resetResults() {
    d.extremeInletTemps = {}; // no run of the method yet
    for (int m = 0; m < 2; ++m) {
        d.unitOutletTemp[m] = 32.0;
        d.inletAvgMaxMin[m][0] = 32.0;
        d.outletAvgMaxMin[m] = 32.0;
        d.inletPkMaxMin[m][0] = 32.0;
        d.outletPkMaxMin[m] = 32.0;
        d.heatPumpCOP[m] = 0;
        d.seasonalCOP[m] = 0;
        m_sim.monthlyPeakPower[m] = 0;
        m_sim.peakUnitCapacity[m] = 0;
        d.temperaturePenalty[m] = 0;
        m_state.totalCapacity[m] = 0;
        d.peakLoad[m] = 0;
        d.systemCOP[m] = 0;
        d.systemFlow[m] = 0;
        if (d.timeModeValue != 0) m_sim.annualEnergy[m] = 0;
    }
}

void BoreholeCalculation::selectDesignMethod(int method, bool reset) {
    if (method == 1 || method == 2) {
        d.timeModeValue = static_cast<int16_t>(method);
        d.inletOutOfRangeHeat = false;
        d.inletOutOfRangeCool = false;
        // Entering fixed length mode, the bore length is the one the last
        // sizing found: the governing mode's bore length (the value held, not
        // its rounded display). A design already in fixed length mode keeps
        // the bore length the user gave: changing the method changes no input.
        // A length the box's rule refuses (a field of bores above 10000 ft)
        // is not taken: the box keeps the length it held.
        const bool entering = !d.fixedLengthMode;
        d.fixedLengthMode = true;
        if (entering) takeSizedBoreLength(d);
    } else {
        d.timeModeValue = 0;
    }
    if (reset) resetResults();
    d.gFunctionStale = true;
}

void BoreholeCalculation::storeMethodResults(SavedDesignResults& s) const {
    const int n = d.timeModeValue;
    if (n < 0 || n > 2) return;
    for (int m = 0; m < 2; ++m) {
        switch (n) {
        case 0:
            s.savedInletTemp[m][n] = d.inletTemp[m];
            s.savedOutletTemp[m][n] = d.unitOutletTemp[m];
            s.savedPumpCOP[m][n] = d.heatPumpCOP[m];
            s.savedSystemCOP[m][n] = d.systemCOP[m];
            s.savedTotalCapacity[m][n] = resultUnitsCapacity(d, m_state, m_sim, m);
            if (d.fixedLengthMode) {
                s.savedBoreLength[m][n] = d.fixedBoreLength;
            } else {
                if (d.numberOfBoreholes == 0) raise(ErrDivisionByZero);
                s.savedBoreLength[m][n] = d.totalLength[m] / d.numberOfBoreholes;
            }
            break;
        default:
            s.savedInletTemp[m][n] = n == 1 ? d.inletPkMaxMin[m][0] : d.inletAvgMaxMin[m][0];
            s.savedOutletTemp[m][n] = n == 1 ? d.outletPkMaxMin[m] : d.outletAvgMaxMin[m];
            s.savedPumpCOP[m][n] = m_sim.peakPumpCOP[m];
            s.savedSystemCOP[m][n] = d.seasonalCOP[m];
            s.savedTotalCapacity[m][n] = resultUnitsCapacity(d, m_state, m_sim, m);
            s.savedBoreLength[m][n] = d.fixedBoreLength;
            s.savedEnergyUsed[m][n] = resultAnnualEnergy(d, m_sim, m);
            break;
        }
        s.savedSoilTempChange[m][n] = d.temperaturePenalty[m];
        s.savedPeakLoad[m][n] = d.peakLoad[m];
        s.savedPeakDemand[m][n] = resultPeakDemand(d, m_sim, m);
        s.savedFlowRate[m][n] = d.systemFlow[m];
        s.savedTotalLength[m][n] = resultTotalLength(d, m); // ft, whatever the panel shows
    }
    s.savedNumOfBoreholes[n] = d.numberOfBoreholes;
}

void BoreholeCalculation::compareMethods() {
    if (busy()) return;
    const int start = d.timeModeValue;
    if (start == 2) {
        const int answer = m_host.message(
            text(6567) + QStringLiteral("\n") + text(6568) + QStringLiteral("\n") + text(6569), YesNoCancel);
        if (answer != AnswerYes) return;
    }
    Busy busyMark(*this);
    // The methods' runs tell what they found of the units once, together.
    m_host.holdPumpNotices();
    const auto release = qScopeGuard([this] { m_host.releasePumpNotices(); });
    d.hybridRecalculation = d.hybridLoadPercent[0] != 0 || d.hybridLoadPercent[1] != 0;
    if (start == 1 || start == 2) {
        d.timeModeValue = 0;
        const bool was = d.settingUnits;
        d.settingUnits = true;
        m_view.setResultsCaptions();
        m_view.showResults();
        d.settingUnits = was;
        clearStoredResults();
        calculateRun(0);
        m_host.processEvents();
        d.timeModeValue = 1;
        m_view.setResultsCaptions();
        m_view.showResults();
        m_host.processEvents();
        m_comparing = true;
        if (d.timeModeValue == 1) calculateRun(0);
        if (start == 2 && d.timeModeValue == 1) {
            const double years = d.numberOfYears;
            d.timeModeValue = 2;
            calculateRun(0);
            d.numberOfYears = years; // the prediction time of the window again
        }
    }
    m_comparing = false;
    m_view.showComparison();
    d.hybridRecalculation = false;
}

// ---- piping system builder --------------------------------------------------------------

int BoreholeCalculation::GetLongestIndex() const {
    return d.totalLength[0] >= d.totalLength[1] ? 0 : 1;
}

double BoreholeCalculation::GetTotalInstallationLength() const {
    if (d.fixedLengthMode) return d.numberOfBoreholes * d.fixedBoreLength;
    return d.totalLength[0] >= d.totalLength[1] ? d.totalLength[0] : d.totalLength[1];
}

double BoreholeCalculation::GetSystemFlowRate() const {
    return d.systemFlow[0] > d.systemFlow[1] ? d.systemFlow[0] : d.systemFlow[1];
}

double BoreholeCalculation::GetMaxLoads() const {
    return d.totalLength[0] > d.totalLength[1] ? d.peakLoad[0] : d.peakLoad[1];
}

} // namespace cvn::bh
