#pragma once
// Design Day sizing of the bore field: the chain of calculation steps that
// reduce the zones to peak loads, efficiencies, the annual ground load, the
// pulse resistances and the fluid temperatures; the length iteration against
// the long-term temperature penalty; and, in fixed length mode, the
// iteration of the heat pump inlet temperatures that a given field yields.
// The routines of the engineering library do the physics.

#include "borehole/core/BoreholeDesign.h"
#include "engineering/core/BoreField.h"
#include "engineering/core/Engineering.h"

#include <QString>
#include <functional>
#include <optional>

namespace cvn::bh {

// The calculation's own members (those of the design that the design file
// keeps live in BoreholeDesign: peakLoad, heatPumpPower (the peak demand),
// heatPumpCOP, systemCOP, systemFlow, unitOutletTemp, totalLength,
// temperaturePenalty, seasonalCOP, annualGroundLoad and the hybrid values).
struct DesignDayState {
    BlockModeValues blockLoads{};
    ModeIndexes peakBlock{};
    ZoneModeValues zonePartLoadRatio, zonePower;
    ModeValues totalCapacity{};
    ModeValues originalPeakLoad{}, originalPeakDemand{};
    BlockModeValues weeklyBlockLoads{};
    ModeValues dailyEnergy{}, partLoadFactor{};
    ModeValues installedPower{};
    ZoneModeValues zonePeakTons, zoneLoadTonHours;
    ModeValues annualLoadTonHours{};
    GroundResistances groundResistances{};
    ModeValues designGroundTemp{};
    NeighbourCounts neighbourCounts{};
    ModeValues previousTotalLength{};
    GFunctionTable gFunctionTable;
    double gFunctionDepth = 0.0; // ft, the bore depth gFunctionTable was built for (0: none)
    // The other inputs the table was built from: a table is used only for
    // exactly the field it describes, so no run depends on the one before.
    struct FieldKey {
        double diffusivity = 0, diameter = 0, separation = 0;
        int rows = 0, columns = 0;
        bool gridFile = false;
        QString gridFileName;
        QByteArray gridFileDigest; // of the grid file's bytes the design holds
        bool operator==(const FieldKey&) const = default;
    } gFunctionField;
    int heatCoolIndex = 0;
    // The year of the prediction time whose sizing the field's length is:
    // the last (numberOfYears) or the first (1).
    double governingYear = 0;
};

// The zones of the design window as the library reads them.
class DesignZones : public DesignZoneSource {
public:
    explicit DesignZones(const BoreholeDesign& design) : m_design(design) {}
    int zoneNumber() const override;
    double zoneGains(int zone, int block, int mode) const override;
    double zoneDays(int zone) const override;
    double zoneHours(int zone, int mode) const override;
    double pumpCapacity(int zone, int mode) const override;
    double pumpWatts(int zone, int mode) const override;

private:
    const BoreholeDesign& m_design;
};

// What the iterations ask of the window and its loads window.
// A run that cannot go on with sound inputs (a borehole resistance that
// could not be computed): the caller shows status.message() and shows no result.
struct CalculationRefused {
    CalcStatus status;
};

struct SizingHooks {
    std::function<void(int mode)> animateLinkLights; // 0 forwards (window), 1 backwards (loads window)
    std::function<void()> showIntermediateResults;   // with "Use G Function": show and repaint
    std::function<bool()> linkedLoadsOpen;           // linked to an open loads window
    // Sends the inlet temperatures to the loads window (which re-evaluates its
    // heat pumps) and pulls the zones back (TransferLoadsVariablesIn).
    std::function<void(double cooling, double heating)> pushInletTemperaturesAndPull;
    // A coaxial bore at design.boreFlowRate; a failed status stops the
    // iteration with CalculationRefused.
    std::function<CalcStatus()> recalculateBoreholeResistance;
    std::function<void(const QString&)> message;
    std::function<void(int greyMode)> highlightControllingSide;
    std::function<void()> highlightFixedLengthResults;
    std::function<void()> showTimeStepGraphButton; // after the fixed length iteration
};

// One side's required length L solves L = F(L): F is the length the length
// equation asks for with the penalty of a field of length L. Each trial L
// gives F; the solve substitutes (the next trial is F) while the trials close
// in from one side, and once one trial needed more length (L < F) and
// another less (L > F) it keeps that bracket and takes the next trial inside
// it by the Illinois variant of regula falsi on L - F(L), or by halving when
// one end has no usable residual. Near the root F can fall steeper than -1,
// where substitution overshoots further each time; the bracket cannot.
class LengthRootSolve {
public:
    enum class State { Searching, Converged, NoLength };

    // The trial L gave F. belowPole: the equation gave no length only because
    // the penalty at L outweighs the design temperature difference (so L is
    // too short). Converged when F > 1 ft and |1 - L/F| <= 0.01. NoLength
    // when F is 1 ft or less while no trial has needed more length than it
    // had: the field's penalty (or no load) leaves the side nothing to cover.
    State step(double L, double F, bool belowPole);
    // The trial to evaluate next (the last trial once converged).
    double next() const { return m_next; }
    State state() const { return m_state; }
    // Ends the solve: the side needs no length.
    void needNoLength() { m_state = State::NoLength; }
    // The equation itself moved (its field got another depth): the trials
    // so far no longer bracket its root, and the search starts again from
    // the next one.
    void forgetBracket() {
        m_hasLow = m_hasHigh = false;
        m_lastEnd = 0;
    }

private:
    void takeLow(double L, double residual);
    void takeHigh(double L, double residual);

    State m_state = State::Searching;
    double m_next = 0;
    bool m_hasLow = false, m_hasHigh = false; // low: L < F(L); high: L > F(L)
    double m_low = 0, m_lowResidual = 0, m_high = 0, m_highResidual = 0;
    int m_lastEnd = 0; // the end the last trial replaced: -1 low, +1 high
};

// The message of a sizing (or, fixedLength, of a fixed field's fluid
// temperatures) that does not settle for the inputs given: the inputs to
// change, in the user's language.
QString notSettledText(bool fixedLength);

// true: a sizing builds its field's whole table at every trial depth, also
// where no penalty reads it (the tables the sizing that builds only the
// rows its penalties read must give again). For the tests and benchmarks;
// on this thread.
void buildUnreadTables(bool build);

class DesignDaySizing {
public:
    DesignDaySizing(BoreholeDesign& design, DesignDayState& state, SizingHooks hooks);

    // Steps of the chain, in the order Calculate runs them. Each returns the
    // library's status: a failure leaves nothing sound to show.
    void findPeakLoads();
    void calculatePartLoadRatios();
    void applyHybridShare(); // with hybridRecalculation: keep the originals and scale
    void calculatePartLoadFactors();
    void calculateSystemCOP();
    void calculateLoadTonHours();
    void sizeHybridSystem(CondenserCapacityControl* control);
    CalcStatus calculatePulseResistances();
    CalcStatus calculateFluidTemperatures();
    void initializeTemperaturePenalties();
    void calculateDesignLengths(); // any error: both lengths 1
    void countNeighbours();
    CalcStatus computeFieldGFunction(GFunctionProgress* progress);
    // The table of the depth a trial without a yearly ground load left
    // unbuilt (its penalty reads none), built now.
    CalcStatus buildUnbuiltTable();
    // The table holds the field of the design at the depth computeFieldGFunction
    // would build it for now (and no input has marked it stale since).
    bool gFunctionTableFits() const;
    // During the length iteration: the table built again at the trial depth
    // when it was built for a depth more than 1 % away.
    CalcStatus followTrialDepth();
    // unclamped, when given, receives the penalties before a value beyond
    // 100 F is replaced by 1000.
    CalcStatus updateTemperaturePenalty(ModeValues* unclamped = nullptr);

    // The chain of steps 5 to 8 of Calculate after the loads are in (the hybrid
    // share included); the field table is built unless it holds this field at
    // this depth already.
    CalcStatus runChain(CondenserCapacityControl* control, GFunctionProgress* progress);

    // The length iteration with its result selection (and the fixed length
    // iteration in fixed length mode): each pass takes the penalty for both
    // sides' trial lengths and the lengths for that penalty, and each side
    // moves its trial by its LengthRootSolve, at most 100 passes. A side
    // that converges keeps its length, also past a penalty of 20 F; one whose
    // root lies beyond the penalty's 100 F range, or that has no root, needs
    // no length and shows 0 without a message (unless both sides need none).
    // A side still searching after 100 passes is reported. Returns the
    // passes run. progress (may be null) shows the tables built again at
    // the trial depths.
    int iterateLengths(GFunctionProgress* progress = nullptr);
    // The inlet temperatures of a fixed field: false (with a message) when
    // they do not converge, or the field cannot carry the loads (its steps
    // leave 0 to 212 F and it does not settle; a step outside the range goes
    // on from the start temperature), or no flow.
    bool calculateFixedLengthTemperatures();
    // The last iterateLengths gave no result to show (it said why): no side
    // converged, or the fixed field's temperatures could not be found.
    bool failed() const { return m_failed; }

    // Copies the library's table into the design's rows (ln(t/ts), g).
    void publishGFunctionTable();

private:
    // One sizing for the prediction time the design holds, its table whole
    // after it.
    int iterateLengthsOnce();
    // Its passes: a trial depth's table holds the rows its penalties read.
    int iterateLengthsPasses();
    // The parts of a pass and of the result after the passes.
    struct Passes;
    void startPasses(Passes& p);
    // The sides' trials into the design's lengths (a side that needs none
    // held at a token length); a side shorter than the depth forgets its
    // bracket where the depth moved.
    void takeTrialLengths(Passes& p);
    // The coaxial bore's flow and, sizing, its bore length at the trial, and
    // its resistance worked out again where they moved.
    void followCoaxialResistance(Passes& p);
    // The penalty at the trial lengths, and the lengths it gives.
    ModeValues trialPenaltyAndLengths();
    // Each side's root solve stepped to its next trial.
    void stepSides(Passes& p, const ModeValues& penalty);
    // A side no depth carries the load of, said: true where there is one.
    bool noDepthCarriesALoad(const Passes& p);
    // The fixed field's temperatures after the passes; failed receives the
    // sides whose penalty is out of range. False where they are not found.
    bool fixedFieldTemperatures(bool (&failed)[2]);
    void sayWhySidesNeedNoLength(const bool (&failed)[2]);
    void highlightSizingSide();
    // The lengths shown after the passes, or the failure said.
    void selectPassesResult(const Passes& p);
    // The table of the last trial depth built whole (where a trial left it
    // unbuilt or summed it in part) and published.
    void finishTable();
    double gFunctionDepthNow() const; // ft, the depth the table is built for
    CalcStatus buildFieldGFunction(GFunctionProgress* progress, double H);
    DesignDayState::FieldKey fieldKey() const;
    // The lengths the equation gives with no penalty (0 where it gives none).
    ModeValues lengthsWithoutPenalty() const;

    BoreholeDesign& d;
    DesignDayState& s;
    SizingHooks h;
    DesignZones zones;
    bool m_failed = false;
    // The last failure was both sides needing no length.
    bool m_noSideNeedsLength = false;
    // The progress of the tables built during runChain or iterateLengths,
    // handed in by their caller: held only for that call (the caller's
    // object may end with it), null outside them.
    GFunctionProgress* m_progress = nullptr;
    class ProgressDuring;
    // The bores the tables of this sizing were built for, read once for all
    // its trial depths (a grid file is read once a run), and the inputs
    // they come from.
    BoreField m_field;
    std::optional<DesignDayState::FieldKey> m_fieldOf;
    // s.gFunctionDepth is a trial's depth whose table is not built yet.
    bool m_tableUnbuilt = false;
    // s.gFunctionTable summed row by row by m_tableRows, not whole yet.
    modGFunction::TableRows m_tableRows{true};
    bool m_rowsSumming = false;
};

} // namespace cvn::bh
