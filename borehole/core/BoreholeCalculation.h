#pragma once
// The borehole window's Calculate and its time-step commands: the entry the
// window calls for Calculate (CACalculateCommand_Click), Monthly Data
// (CATimeDataCommand_Click), Hourly Data (CATimeDataHourlyCommand_Click) and
// its Cancel button, the design method choice, the per-method result memory
// and the method comparison. The engine works on the window's
// BoreholeDesign; what it needs of the window, its loads window and its
// results panel goes through CalculationHost and CalculationView.
//
// Wiring (frmBHDesign):
//   BoreholeCalculation calc(design, host, view);   // host: the window, view: the results panel
//   CACalculateCommand(i) clicked      -> calc.calculate(i)
//   CATimeDataCommand(i) clicked       -> calc.monthlySimulation()
//   CATimeDataHourlyCommand(i) clicked -> calc.hourlySimulation()
//   cmdCancelHrly clicked              -> calc.cancelHourly()
//   CATimeModeCbox(i) chosen           -> calc.selectDesignMethod(listIndex)
//   CARecallLast clicked               -> calc.compareMethods()
// While busy() is true the window keeps its calculation commands disabled;
// the engine refuses to start a second run inside a running one.

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/DesignDaySizing.h"
#include "borehole/core/HourlySimulation.h"
#include "borehole/core/QuendraFiles.h"
#include "borehole/core/ResultDataFiles.h"
#include "borehole/core/SimulationCommon.h"
#include "borehole/core/SimulationResults.h"
#include "designframe/core/KeptLoadsSource.h"
#include "heatpumps/core/PumpRecords.h"
#include "loads/core/LoadsModel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace cvn {
class PumpBeyondNotes;
}

namespace cvn::bh {

// The record of a completed run: the design's working result values, the
// sizing state and the simulation results as the run left them.
BoreholeResults captureResults(const BoreholeDesign& d, const DesignDayState& s,
                               const SimulationResults& sim);
// The record's values put into the working members that the result texts are
// formed from (the results panel forms them from a copy; a reopened design
// from its own members).
void applyResults(const BoreholeResults& r, BoreholeDesign& d, DesignDayState& s, SimulationResults& sim);

// What the design, as opened from its file, is told of its fluid
// (openedFluidNotice of FluidFreezing.h): its results, when shown, taken
// from the record it opened with.
std::optional<QString> openedFluidText(const BoreholeDesign& d, bool resultsShown, bool metric);
// The design as its last completed run left it: d with the record's values
// (d itself when there is no record).
struct DesignAsCalculated {
    BoreholeDesign design;
    DesignDayState state;
    SimulationResults sim;
};
DesignAsCalculated designAsCalculated(const BoreholeDesign& d, const DesignDayState& s,
                                      const SimulationResults& sim);
// The units of mode m as the design's last completed run evaluated them: the
// capacity its results show (kBtu/h, the ground's share of a hybrid design)
// and, from a Monthly or Hourly run's sum of its steps, the energy they drew
// in a year (kWh, as the results show it) and the heat they moved for it
// (kBtu, that energy at the run's efficiency, the ratio of the same sums).
// None without results.
struct UnitsOfRun {
    double capacity = 0;
    bool summed = false;
    double energy = 0, heat = 0;
};
UnitsOfRun unitsOfRun(const BoreholeDesign& d, int m);

// What the engine asks of the borehole window and its linked loads window.
class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    // A message box (MsgBox styles and answers of common/ui/MessageBox.h).
    virtual int message(const QString& text, int style) = 0;
    // A notice about the heat pumps the run used (what lay outside their
    // ratings): an exclamation box unless the window tells it once a cause.
    virtual void pumpNotice(const QString& text) { message(text, 48); }
    // A notice of the run about the design itself (the fluid its
    // temperatures would freeze): an exclamation box unless the window
    // tells it once a cause.
    virtual void runNotice(const QString& text) { message(text, 48); }
    // Runs that are one command together (the methods of a comparison) keep
    // their notices until the last release, which tells each cause once.
    virtual void holdPumpNotices() {}
    virtual void releasePumpNotices() {}
    // The link lights: mode 0 forwards on the window, 1 backwards (on the
    // loads window during the fixed length iteration); both let window events through.
    virtual void animateLinkLights(int mode) = 0;
    virtual void processEvents() = 0;
    // The main window's registry.
    virtual bool zoneManagerOpen() const = 0;
    virtual bool averageBlockOpen() const = 0;
    // TransferLoadsVariablesIn.
    virtual void transferLoadsVariablesIn() = 0;
    // The same pull without the quarter-second pause its lights are held lit
    // for: the run that follows lights them itself from its first steps.
    virtual void transferLoadsVariablesInWithoutPause() { transferLoadsVariablesIn(); }
    // The loads window takes the design inlet temperatures (F), re-evaluates
    // its heat pumps, enables its Save command and refreshes its design page.
    virtual void sendInletTemperatures(double cooling, double heating) = 0;
    // The Average Block Loads window's loads (its block zone, monthly and
    // hourly loads and representative heat pump); none while it is closed.
    virtual LoadsModel* averageBlockLoads() = 0;
    // The linked loads window's design inlet temperatures (F); none while none is open.
    virtual std::optional<std::array<double, 2>> loadsInletTemperatures() { return std::nullopt; }
    virtual QString workingZoneFile() = 0;
    // The Bore page: calculateResistance (a coaxial bore at boreFlowRate) and
    // SetBoreTabUnits with settingUnits raised. The status says why no sound
    // resistance could be computed (the runs then stop with its message).
    virtual CalcStatus recalculateBoreholeResistance() = 0;
    // SetFluidTabUnits and SetPatternTabUnits.
    virtual void refreshFluidAndPatternPages() = 0;
    // The values the window works out of the inputs (a coaxial bore's pipe
    // and borehole resistances, at the flow and bore length the run leaves),
    // worked out before the run's results are taken: the results are those
    // of the inputs as the design holds them afterwards.
    virtual void followDerivedResistances() {}
    virtual void checkHeatPumpInletRange() = 0;
    virtual void writeEnergyPlusFile() = 0; // IDFout, the last step of a completed calculation
    virtual void setExportApsEnabled(bool enabled) = 0;
    // The hybrid split of the loads window (createNewLoads) and its reset.
    virtual void createNewLoads(bool designDay, const double totalFactor[2], const double peakFactor[2]) {
        (void)designDay, (void)totalFactor, (void)peakFactor;
    }
    virtual void resetLoads() {}
    // The time-step graph button of the strip view (CATimeNewGraphCommand(1)) is shown.
    virtual bool stripGraphButtonVisible() const = 0;
    virtual QString documentsFolder() const = 0;
};

// What the engine shows on the results panel (the panel in borehole/ui/calc
// implements it).
class CalculationView {
public:
    virtual ~CalculationView() = default;
    virtual bool metric() const = 0; // MetricCheck
    virtual void setResultsCaptions() = 0;
    virtual void showResults() = 0;
    virtual void highlightControllingSide(int greyMode) = 0;
    virtual void highlightFixedLengthResults() = 0;
    // The Calculate buttons show the state of the design's results (as its
    // inputs give it: nothing is marked).
    virtual void clearCalculationStale() = 0;
    virtual void hidePreviousTimeStepResults() = 0; // Calculate step 2
    // The hybrid panel's controls after a plain Calculate put the load balance to 0.
    virtual void resetLoadBalanceControls() = 0;
    // The time-step buttons after a Design Day calculation (loads true) or
    // after the no-loads message (loads false).
    virtual void arrangeTimeStepButtons(bool afterDesignDay, bool linkedAverageBlock, bool hourlyData) = 0;
    virtual void colourTimeStepResults() = 0;
    virtual void showGraphButton() = 0;                                // the graph button of the visible view
    virtual void setProcessing(bool visible) = 0;                      // CACalcProgressLabel(1)
    virtual void setProgress(int bar, bool visible, double value) = 0; // pbrGFunction(bar)
    // What the run is doing while bar 1 moves (the label beside it); setProcessing(false) hides it.
    virtual void setProgressCaption(const QString& caption) = 0;
    virtual void setCancelVisible(bool visible) = 0;
    virtual void setInletBoxes(double cooling, double heating) = 0;   // FLInletTempText 0..3 (F held)
    virtual void setAnnualEnergy(double cooling, double heating) = 0; // CAEnergyUsageLabel(0), (1)
    virtual void copyBoreholeNumberCaption() = 0;
    virtual bool quendraInputBoxTicked() const = 0; // chkQNRTxt
    virtual void setBusy(bool busy) = 0;            // a run is under way
    virtual void setDesignMethod(int method) = 0;   // both combo boxes (Calculate's fall-back)
    virtual void showComparison() = 0;              // the design-method comparison window
};

class BoreholeCalculation {
public:
    BoreholeCalculation(BoreholeDesign& design, CalculationHost& host, CalculationView& view);

    void calculate(int index);
    void monthlySimulation();
    void hourlySimulation();
    void cancelHourly();
    // The design method's effect on the design (the panel adds its controls);
    // reset false leaves ResetResults to the caller.
    void selectDesignMethod(int method, bool reset = true);
    void compareMethods();

    bool busy() const { return m_busy > 0; }
    // The panel follows the working values of a run under way, until a run
    // that does not complete puts the design back: what the run then tells
    // is told over the design as it was, as the panel shows it afterwards.
    bool showsRunValues() const { return busy() && !m_designPutBack; }
    // The last Calculate ran to its end with results (not refused, failed or cancelled).
    bool lastRunCompleted() const { return m_completed; }
    // The design's loads carry block loads for the monthly and hourly
    // simulations: a linked open Average Block Loads window's, or a single
    // zone the design keeps itself.
    bool hasBlockLoads();

    // Results of the calculation (read by the results panel, the graphs and
    // the reports).
    const DesignDayState& designDay() const { return m_state; }
    DesignDayState& designDay() { return m_state; }
    const SimulationResults& simulation() const { return m_sim; }
    SimulationResults& simulation() { return m_sim; }
    // The results of each design method, as the design's record holds them.
    const SavedDesignResults& saved() const { return d.results.value().methods; }
    int heatCoolIndex() const { return m_state.heatCoolIndex; }
    bool methodComparisonRunning() const { return m_comparing; }
    int hourlyCancelRequested() const { return m_cancel; }

    // The results of the design method just run, into the per-method table.
    void storeMethodResults(SavedDesignResults& s) const;
    // The cooling tower or boiler of current results sized again on the
    // results panel (its arrows): the figures the panel worked out are the
    // results of the inputs as they are now, taken whole with the rest.
    void takeResizedTower();
    // The next completed run starts a new per-method table (a comparison).
    void clearStoredResults() { m_clearMethods = true; }
    void resetResults();

    // Piping system builder hand-over (US units).
    int GetLongestIndex() const;
    double GetTotalInstallationLength() const;
    double GetSystemFlowRate() const;
    double GetMaxLoads() const;

    // The convolution used by the hourly run (the fast one unless a test asks).
    void setConvolutionMethod(ConvolutionMethod m) { m_method = m; }
    // The texts of the result files (resource texts unless a test gives its own).
    void setTextSource(TextSource texts) { m_texts = std::move(texts); }
    // With the g-function, a Design Day run shows the results of its trial
    // lengths and lets the window repaint as it goes: at most once in this
    // interval of the clock, counted from the run's start, so that a run
    // over before the interval repaints the window once, at its end, and a
    // long one shows its progress as often as the eye follows it. Zero shows
    // every trial length.
    static constexpr std::chrono::milliseconds IntermediateResultsInterval{100};
    void setIntermediateResultsInterval(std::chrono::milliseconds interval) { m_shownEvery = interval; }

private:
    class Busy;
    struct Snapshot {
        BoreholeDesign design;
        DesignDayState state;
        SimulationResults sim;
        std::array<double, 2> loadsInlet; // the linked loads window's inlet temperatures, F
    };
    Snapshot snapshot();
    void restore(const Snapshot& s);
    void calculateRun(int index);
    // The steps of a Calculate, in their order. The coaxial guard, the field
    // and the time-step methods' block loads: true after the message that
    // refuses the run.
    bool refusedBeforeAnyStep();
    // The display of the previous run cleared, the start values set and the
    // loads pulled.
    void startRun();
    enum class PeaksFound { Sized, Refused, NoPeak };
    // The loads and their peaks, and the inlets against the ground: anything
    // but Sized after the message that refuses the run (NoPeak: no peak load).
    PeaksFound findPeaks(DesignDaySizing& sizing);
    // The chain (the g-function when stale), its tables' progress shown
    // through progress (null: none shown): false after the message when
    // nothing sound came out of it.
    bool runChain(DesignDaySizing& sizing, GFunctionProgress* progress);
    // The Monthly or Hourly method after the design lengths: true when it
    // completed with results.
    bool runTimeStepMethod();
    // Design Day after the design lengths: the iterated lengths taken and
    // shown, true when they converged; the tables built again at the trial
    // depths shown through progress (null: none shown).
    bool finishDesignDay(DesignDaySizing& sizing, GFunctionProgress* progress);
    // The pump notes and the units short of a peak, in the run's one notice.
    void tellDesignDayNotes();
    void completeRun();
    void tellFreezingFluid();
    // The borehole resistance computed again and the fluid properties found:
    // false (with a message) when the runs cannot go on.
    bool resistanceAndFluidSound();
    bool fieldSound();
    // The loads the design holds pass the loads rules (and so do the block
    // loads a time-step method reads, when given); false after the message
    // that names the zone and the input.
    bool loadsSound(const LoadsModel* blockLoads = nullptr);
    bool linkedAverageBlock() const;
    bool linkedLoadsOpen() const;
    // The loads the run reads: the linked open loads window's, else the
    // zones the design keeps. Taken once at the start of each run.
    LoadsSource loadsSource();
    SizingHooks sizingHooks();
    bool refuse(const Refusal& r);
    // The time-step run's temperatures left what the field can carry: says
    // so (as Design Day does) and returns false.
    bool refuseUncarriedLoads();
    void showError(const QString& descriptionAndNumber);
    bool ensureGFunction();
    bool adjustCoaxialFlow(double systemFlow, bool allowed);
    // The linked Average Block Loads window's representative heat pump (none
    // for a custom pump or none found) and the evaluator of its power.
    std::optional<pump> representativePump();
    PumpEvaluator pumpEvaluator(const std::optional<pump>& p);
    // A run needing the block's catalogue pump does not go on without it
    // when it cannot be read: says why, and true.
    bool refusesUnreadPump();
    // The run goes on without heat pump power: says so, naming the loads
    // window's units when it has some it could not evaluate.
    void tellNoPumpUsed();
    // Tells once what the last evaluator met outside its pump's ratings.
    void tellPumpNotes();
    std::array<double, 2> blockYearTotals();
    GTable simulationTable() const;
    ResultFileHeader fileHeader(bool metric);
    // A time-step run (runMonthly or runHourly) from its command: a run that
    // fails or is refused leaves the design as it was.
    void timeStepRun(bool (BoreholeCalculation::*run)());
    // A time-step run's series into the design, where the graphs read them
    // (graphType 1 for monthly steps, 0 for hourly ones).
    void takeSeries(TimeStepSeries s, int graphType);
    // The rows of a monthly run into a new monthly result data file, which
    // the design then names; a file that cannot be written is said.
    void writeMonthlyResultFile(const QStringList& rows, bool metric);
    // Each returns true when the run completed with results.
    bool runMonthly();
    bool runHourly();
    // The parts of an hourly run. Its cancel button, progress and processing
    // mark put away.
    void resetHourlyDisplay();
    // The run asked for (unless comparing) and its inputs sound: false after
    // the message that refuses it.
    bool hourlyRunAccepted();
    // The plan of the run and its inputs, the hourly loads into `loads` (that
    // the inputs read): false after the message that refuses the run.
    bool planHourly(HourlyRunInputs& in, std::vector<std::array<double, 2>>& loads);
    // The temperatures' extremes and the units' peaks of the run, taken.
    void takeHourlyExtremes(const HourlyRunResult& r);
    // The run's inlet temperatures and COPs shown, and sent to the loads window.
    void showHourlyResults(const HourlyRunResult& r);
    // The APS data file of a run of at most one year (none: the export is off).
    void writeApsDataFile(const std::optional<QStringList>& apsRows, const QDateTime& now);
    bool runQuendra();
    bool finishQuendraMonthly(int months);
    void recordRunExtremes(const std::array<BoreholeDesign::PerMode, 2>& inlet);

    BoreholeDesign& d;
    CalculationHost& m_host;
    CalculationView& m_view;
    DesignDayState m_state;
    SimulationResults m_sim;
    bool m_clearMethods = false;
    bool m_sentInletTemperatures = false; // the run handed the loads window inlet temperatures
    int m_busy = 0;
    bool m_designPutBack = false; // the run under way put the design back as it was
    int m_cancel = 0;
    bool m_comparing = false;
    bool m_fixedLengthFailed = false;
    // The sizing's messages of the run under way, told at its end.
    std::vector<QString> m_sizingMessages;
    std::chrono::milliseconds m_shownEvery = IntermediateResultsInterval;
    std::chrono::steady_clock::time_point m_lastShown{}; // the run's start, or its last trial shown
    bool m_completed = false;
    ConvolutionMethod m_method = ConvolutionMethod::Fast;
    // The hourly run's arrays, kept for the next Calculate after runs of up
    // to KeptHourlyHours (about 21 MB); a longer run's are freed as it ends.
    HourlyRunResult m_hourlyRun;
    TextSource m_texts;
    LoadsSource m_loads;                          // the loads of the run under way
    std::shared_ptr<PumpBeyondNotes> m_pumpNotes; // of the simulation under way
};

} // namespace cvn::bh
