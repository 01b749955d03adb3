#pragma once
// The hydraulic calculation of a piping network: for the three flow modes
// (peak load, equipment, purge) it divides the system flow over the parallel
// branches and the reverse-return ladders of the tree and fills every pipe's
// and fitting's resistance coefficient, flow, velocity, Reynolds number and
// pressure drop, every unit's local, child and branch-total values, the
// network totals, the circuit and module statistics, the purge results and
// the pump duties. Around it: Calculate All, the purge-flow adjustment, the
// header auto-sizing and the balancing-valve iteration.
//
// The calculation reads the settings below and the network (units, tree,
// pumps); it never touches a widget. Messages, node selections and the
// points at which a window may handle its pending events (and so a Stop
// click) go through the hooks. Units: gpm, ft, ft of head, ft/s, hp, in.

#include "piping/core/HydraulicNetwork.h"
#include "piping/core/PipingDesign.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace cvn::piping {

// Window state the calculation reads besides the design.
struct HydraulicOptions {
    int firstPassReynoldsNumber = 3000;
    bool fluidDataAvailable = true; // the fluid tables hold the chosen fluid
    bool autoFlow = false;          // adjust the purge flow to the minimum target velocity
    bool autoSize = false;          // size the headers for purging
};

enum class CalculationOutcome {
    Completed,
    Refused, // an input the calculation cannot start from; nothing calculated
    Stopped, // Stop, or a layout fault found on the way; results not available
    Failed,  // a network that cannot be solved; results not available
};

enum class MessageIcon { None, Warning };

class PipingCalculation {
public:
    // The calculation reads and writes the design: its network (units, tree,
    // pumps), its flows (the purge flow adjustment writes mode 2), fluid,
    // analytic inputs and size options, and balancingValvesIncluded.
    PipingCalculation(PipingDesign& design, HydraulicOptions& options);

    // Hooks, all optional.
    std::function<void(const QString& text, MessageIcon icon)> showMessage;
    std::function<void(const QString& key)> selectNode;    // select and highlight a tree node
    std::function<void()> processEvents;                   // the window handles its pending events
    std::function<void(const QString& status)> showStatus; // Calculate All's status line

    // Stop request; the run notices it at its next check.
    void requestStop() { stopCalculation = true; }
    bool stopCalculation = false;

    // The numbers of the run under way (or of the last one): the engine's
    // own working values. What the design shows is its record, which takes
    // them at the end of a completed run only (Run).
    HydraulicResults results;

    // Most purge-flow adjustments a run makes before it reports that the flow
    // did not settle.
    int purgeAdjustmentLimit = 50;

    // A whole run, as the window's commands start one. The design's inputs
    // are checked by their rules first (a refused input is said and nothing
    // runs). A completed run's results are taken whole by the design's
    // record, current, and every linked pump gets its duty; a refused,
    // stopped or failed run puts the design back as it was before the run,
    // its results and their state included, so nothing new is shown. The
    // balancing-valve iteration starts from current results only.
    enum class RunKind { Calculate, CalculateAllModes, BalancingValves };
    CalculationOutcome Run(RunKind kind);
    // A caller that puts back a design of its own whenever a run does not
    // complete may spare the run its copy of the design: a run that does not
    // complete then leaves the design and the results as it stopped.
    bool putsDesignBack = true;

    // One calculation of all three flow modes (the Calculate buttons).
    CalculationOutcome Calculate();
    // Purge with the flow adjustment, purge with adjustment and header
    // sizing, then peak load; keeps the purge results across the peak run.
    CalculationOutcome CalculateAllModes();
    // Raises the balancing valves of the GHX module runouts until the module
    // averages of the circuits' Reynolds numbers agree within the threshold.
    // Completed unless a calculation of the iteration did not complete (its
    // outcome then; the valves are left as that calculation found them).
    CalculationOutcome RunBalancingValveIteration();
    // Clears every result (the summary reset).
    void ResetSummaryResults();

    // Pieces, open to tests.
    double CalculateLocalResistanceCoefficient(int reynoldsNumber, int unit, int mode,
                                               bool useLocalReynoldsNumber);
    double CalculateUnitPressureDrop(int unit, double flow, int mode, int selector) const;
    void CalculatePipeFlowInfo(int unit, int mode);
    bool AutoAdjustPurgeFlowRate();
    void CalculatePurgePumpPower();
    void AutoSizeHeaders();
    void CalculateModuleAverageReynoldsNumbers();
    void CalculateModuleAverageVelocities(int mode);
    void CalculateCircuitReynoldsRange();
    void CalculateTotalCircuitPipeLength();
    void CalculateMaxModulePressureDrop();
    void CalculateCirculationPumpDuty();
    // Coefficient vector k(0..3n) of the ladder whose head has that key.
    std::vector<double> GetResistanceCoefficientKMatrix(int mode, const QString& headKey, int pairCount);

    // Within a Run, a calculation whose first cycle's inputs (the flows,
    // fluid, first-pass Reynolds number and step limit, the tree and every
    // pipe and fitting it reads) equal bit for bit those of the last cycle of
    // the calculation before, when that cycle settled without a message,
    // keeps its results instead of running it again: Calculate All
    // calculates the same network several times over.
    bool reuseSettledCycles = true;
    // Cycles the last Run kept instead of running them again.
    int keptCycleCount = 0;

    // Within a calculation, a root whose units, their pipes and fittings
    // hold, place for place and bit
    // for bit, what those of a root before it hold when the calculation
    // first walks them (and again after the headers are sized) is not
    // walked or solved: at the end of each cycle it takes the values that
    // root's units hold. The manifolds of a field are often alike, and each
    // root's values follow from its own units' alone (its reverse-return
    // ladders are recorded, solved and spread within the root, from what
    // its units hold, and are not read once the cycle ends).
    bool reuseAlikeRoots = true;
    // Roots the last Run's calculations found alike a root before them.
    int alikeRootCount = 0;

    // A network solution (one root, one flow mode) whose network, inlet,
    // inflow and start equal bit for bit those of one solved before, in the
    // Run or in a Run before it, takes that solution instead of solving
    // again: the purge flow's adjustment runs cycle after cycle in which the
    // other modes' networks do not change, and a Calculate after the
    // import's poses the problems of its last cycle. False: every Run
    // solves every network afresh.
    bool reuseSolvedNetworks = true;
    // Network solutions the last Run took from one solved before (the roots
    // alike of one solution take each other's whatever this says).
    int takenSolutionCount = 0;

    // The filling pass spreads each solved reverse-return ladder's flows over
    // the units of its levels (its pairs and the branches beside them),
    // working their pipes' and fittings' flow states out again: the pressure
    // walk before it, which reaches them first, leaves those states to the
    // ladder. A pass that ends early (a root without children, a ladder
    // without solution) works out the states it left before it returns.
    bool leavesLadderStatesToLadders = true;
    // Flow states (a unit in a mode) the pressure walks left to the ladders.
    int ladderStatesLeft = 0;

    // Within a calculation, the cycles of the purge flow's adjustment change
    // nothing but the purge flow: after a cycle that walked every mode and
    // ended without a message, the next cycles walk the purge mode alone
    // until the headers are sized, and the other modes (whose values follow
    // from what they read alone, never from the purge mode's) take the
    // values that cycle left, place for place, and count its solutions'
    // Newton steps again without solving or taking them.
    bool reuseUnchangedModes = true;
    // Flow modes the last Run's cycles took from the cycle before instead of
    // walking them.
    int keptModeCount = 0;

    // Most Newton steps of one network solution (one root, one flow mode)
    // before a run reports that the flows did not settle and shows the last
    // step's flows.
    int flowPassLimit = 200;

    // Cycles of the last Calculate (each the layout pass, the network
    // solution of every root and flow mode, and the pass that fills every
    // unit's values from it), and the Newton steps over all cycles.
    int lastCycleCount = 0;
    int lastPassCount = 0;

private:
    struct Node {
        QString key;
        int unit = -1;
        int parent = -1;
        std::vector<int> children;
    };
    struct Ladder {
        int head = -1;
        int pairCount = 0;
        std::array<std::vector<double>, kFlowModeCount> coefficients;
        std::array<double, kFlowModeCount> equivalent{};
        std::array<std::vector<double>, kFlowModeCount> branchFractions;                // 1..n+1
        std::array<std::vector<std::array<double, 2>>, kFlowModeCount> headerFractions; // 2..n+1
    };

    PipingUnit& unitAt(int index) const { return *m_design.network.pipingUnits[static_cast<size_t>(index)]; }
    PipingUnit& unitOf(int node) const { return unitAt(m_nodes[static_cast<size_t>(node)].unit); }
    const std::vector<int>& childrenOf(int node) const { return m_nodes[static_cast<size_t>(node)].children; }
    // The flow state of a unit's pipe in a mode; within a Calculate from
    // the addresses it looked up at its start.
    FlowInfo& pipeFlowOf(int unit, int pipe, int mode) const {
        if (m_pipeFlows.empty()) return *unitAt(unit).pipeSection[pipe]->pipeFlowInfo[mode];
        return *m_pipeFlows[(static_cast<size_t>(unit) * 2 + static_cast<size_t>(pipe)) * kFlowModeCount +
                            static_cast<size_t>(mode)];
    }
    std::vector<FlowInfo*> m_pipeFlows; // per unit, pipe and mode, while a Calculate lasts
    // Calls visit(fitting, its flow state in the mode, its pipe) for every
    // fitting of the unit's lists in order; within a Calculate from the
    // addresses it looked up at its start.
    template <typename Visit> void eachFitting(int unit, int mode, Visit&& visit) const {
        if (!m_fittingsOfUnit.empty()) {
            const size_t end = m_fittingsOfUnit[static_cast<size_t>(unit) + 1];
            for (size_t i = m_fittingsOfUnit[static_cast<size_t>(unit)]; i < end; ++i) {
                const FittingFlows& f = m_fittingFlows[i];
                visit(*f.fitting, *f.flows[static_cast<size_t>(mode)], f.pipe);
            }
            return;
        }
        const PipingUnit& u = unitAt(unit);
        for (int c = 0; c < u.fittingCategoryCount; ++c) {
            const PipeFittingList& list = *u.fittingList[c];
            for (int j = 0; j < list.fittingCount; ++j)
                visit(*list.fitting[j], *list.fitting[j]->fittingFlowInfo[mode], c == ReturnFittings ? 1 : 0);
        }
    }
    struct FittingFlows {
        const PipeFitting* fitting;
        std::array<FlowInfo*, kFlowModeCount> flows;
        double eqvLength; // the fitting's, ft
        int16_t typeId;   // the fitting's type id
        int8_t pipe;      // 0 supply, 1 return
        int8_t category;  // its list
    };
    std::vector<FittingFlows> m_fittingFlows;
    // Calls visit(fitting's flows) for every fitting of the unit's lists in
    // order; outside a Calculate only the mode's flow state is filled in.
    template <typename Visit> void eachFittingFlows(int unit, int mode, Visit&& visit) const {
        if (!m_fittingsOfUnit.empty()) {
            const FittingFlows* f = m_fittingFlows.data() + m_fittingsOfUnit[static_cast<size_t>(unit)];
            const FittingFlows* end = m_fittingFlows.data() + m_fittingsOfUnit[static_cast<size_t>(unit) + 1];
            for (; f != end; ++f)
                visit(*f);
            return;
        }
        const PipingUnit& u = unitAt(unit);
        for (int c = 0; c < u.fittingCategoryCount; ++c) {
            const PipeFittingList& list = *u.fittingList[c];
            for (int j = 0; j < list.fittingCount; ++j) {
                const PipeFitting& fitting = *list.fitting[j];
                FittingFlows f{&fitting,
                               {},
                               fitting.eqvLength,
                               fitting.fittingTypeID,
                               static_cast<int8_t>(c == ReturnFittings ? 1 : 0),
                               static_cast<int8_t>(c)};
                f.flows[static_cast<size_t>(mode)] = fitting.fittingFlowInfo[mode].get();
                visit(static_cast<const FittingFlows&>(f));
            }
        }
    }
    // A unit's pipes' bores (in) and equivalent lengths (ft: their lengths
    // and extra lengths); within a Calculate from what it read at its start
    // (the header sizing keeps them up to date).
    struct PipeData {
        std::array<double, 2> bore;
        std::array<double, 2> length;
        std::array<double, 2> pipeLength; // the pipes' own lengths, ft
    };
    std::vector<PipeData> m_pipeData; // per unit, while a Calculate lasts
    static PipeData pipeDataFrom(const PipingUnit& u) {
        const Pipe& supply = *u.pipeSection[0];
        const Pipe& ret = *u.pipeSection[1];
        return {{supply.pipeDiameter[1], ret.pipeDiameter[1]},
                {supply.Length + supply.extraEqvLength, ret.Length + ret.extraEqvLength},
                {supply.Length, ret.Length}};
    }
    std::vector<int> m_circuitUnits; // the circuits' units in order, while a Calculate lasts
    // The rest of what a cycle's inputs hold of a unit, taken with its pipe
    // data (and kept up to date with it).
    struct UnitInputs {
        std::array<const Pipe*, 2> pipes;
        std::array<double, 2> outer;  // outer diameters, in
        std::array<double, 2> extra;  // extra equivalent lengths, ft
        std::array<double, 2> volume; // fluid volumes, US gal
        size_t firstList;             // its lists' fitting counts in m_listCounts
        int16_t unitType;
        int16_t specifier;     // slot 1 of its type specifier
        bool specifierMissing; // it has no slot 1
        int16_t categoryCount;
    };
    std::vector<UnitInputs> m_unitInputs; // per unit, while a Calculate lasts
    std::vector<int16_t> m_listCounts;    // per unit and list, while a Calculate lasts
    std::vector<double> m_fittingVolumes; // beside m_fittingFlows, while a Calculate lasts
    // Per node, 1 for a reverse-return pair, while a Calculate lasts.
    std::vector<uint8_t> m_reverseReturnNodes;
    bool isReverseReturnNode(int node) const;
    // Calls visit(unit index) for every circuit unit, in the units' order.
    template <typename Visit> void eachCircuitUnit(Visit&& visit) const {
        if (!m_pipeData.empty()) {
            for (int u : m_circuitUnits)
                visit(u);
            return;
        }
        for (int u = 0; u < m_design.network.pipingUnitCount(); ++u)
            if (unitAt(u).unitType == CircuitUnit) visit(u);
    }
    PipeData pipeDataOf(int unit) const {
        return m_pipeData.empty() ? pipeDataFrom(unitAt(unit)) : m_pipeData[static_cast<size_t>(unit)];
    }
    // Pressure drop of one side of a pipe pair (0 supply, 1 return): its
    // pipe and the fittings of that side.
    double sideDrop(int unit, int side, int mode) const;
    std::vector<size_t> m_fittingsOfUnit; // per unit its first fitting, and the end
    // The first unit whose key is exactly key, -1 when none.
    int findUnitIndex(const QString& key) const;
    void message(const QString& text, MessageIcon icon = MessageIcon::None);
    // The end of a completed run: the design's record takes the results.
    void takeResults();
    // The first linked pump whose power from the run's duty its rules refuse.
    std::optional<QString> linkedPumpRefusal() const;
    void layoutMessage(const QString& text);
    void select(int node);
    void yieldToEvents();
    bool buildRunTree();
    QString checkPipes() const;

    enum class PassResult { Done, Failed };
    // Pass 0 walks the tree at the first-pass Reynolds number, checks the
    // layout and records the ladders; pass 1 fills every unit's values at
    // the Reynolds numbers of the network solution.
    PassResult runPass(int pass);
    // Where a root's state goes: kept whole, or compared with one kept.
    struct StateSink {
        std::vector<uint64_t>* kept;
        const std::vector<uint64_t>* compared;
        size_t at = 0;
        bool differs = false;
        void operator()(uint64_t x) {
            if (kept) {
                kept->push_back(x);
                return;
            }
            if (at >= compared->size() || (*compared)[at] != x) differs = true;
            ++at;
        }
        bool complete() const { return kept || at == compared->size(); }
    };
    // What a root's units hold that its calculation writes, place for place.
    struct RootValues {
        std::vector<FlowInfo*> flows;
        std::vector<ModeValues*> modes;
        std::vector<double*> totals;
    };
    // Everything a root's passes and solution read of its units into `put`,
    // and the places of what they write; false (nothing alike) for a root
    // without children, or when `put` finds the state differs from the one
    // it compares with.
    bool rootState(int root, StateSink& put, RootValues& values) const;
    // Which root each root is alike (itself when none before it is).
    void findAlikeRoots();
    bool takesFromAlikeRoot(size_t root) const;
    // Every flow state, mode value and total of the units of each root
    // alike another taken from that root's units, place for place.
    void takeAlikeRoots();
    // The unit's pipes' and fittings' flow states, every mode.
    void flowStatesOf(int unit, std::vector<FlowInfo*>& flows) const;
    static constexpr size_t MostAlikeRoots = 4;               // roots laid out in turn
    std::vector<int> m_alikeRootOf;                           // per root, while a Calculate lasts
    std::vector<RootValues> m_rootValues;                     // per root, while a Calculate lasts
    std::vector<int> m_rootSteps;                             // per root: Newton steps of its solution
    std::vector<std::array<int, kFlowModeCount>> m_modeSteps; // per root and mode: the same
    // The last networks solved, per mode, kept from Run to Run (the roots
    // alike are laid out in turn: a few suffice, and comparing against them
    // stays cheap).
    static constexpr size_t MostSolvedNetworks = 4;
    std::array<std::vector<HydraulicNetwork>, kFlowModeCount> m_solvedNetworks;
    bool m_keepSolutions = false; // from one solution to the next, while a Run lasts
    // Per root, the elimination pattern of its network, and the last one
    // recorded: a network built again, or one laid out alike, takes it
    // (after checking its nodes and elements), from Run to Run.
    std::vector<std::shared_ptr<const HydraulicNetwork::Pattern>> m_rootPatterns;
    std::shared_ptr<const HydraulicNetwork::Pattern> m_lastPattern;
    // The network solution of every root and flow mode (Newton on the whole
    // network, HydraulicNetwork): writes every pipe's flow, velocity and
    // Reynolds number and keeps each ladder's flows. False when stopped.
    bool solveNetworkFlows();
    // Every pipe's and fitting's flow state, unit inputs and fitting lists,
    // looked up once for the calculation (Calculate forgets them at its end).
    void lookUpFlowAddresses();
    bool refuses(int shownMode);
    void showBalancingValveButtons();
    struct NetworkPlacement;
    struct PlacementStep;
    // Places the units below `node` between network nodes `in` and `out`.
    void placeSubtree(NetworkPlacement& net, int node, int in, int out);
    void placeChildren(NetworkPlacement& net, const PlacementStep& step, std::vector<PlacementStep>& pending);
    void placeLadder(NetworkPlacement& net, int head, int in, int out, std::vector<PlacementStep>& pending);
    // Also the runs of the other kind of mode (purging or not), kept in the placement.
    void addUnitRuns(NetworkPlacement& net, int node, int mode, bool alsoOther) const;
    // A pipe's flow, velocity and Reynolds number in `mode` from its flow.
    void setPipeFlow(int unit, int pipe, int mode, double flow);
    // The network's runs for `mode`: those kept from the mode before, or
    // every placed unit's (keeping the other kind's when a later mode needs them).
    void placeRuns(NetworkPlacement& np, int mode);
    // Each ladder's group, supply and return flows and head in `mode` from
    // the network solution.
    void keepLadderFlows(const NetworkPlacement& np, int mode);
    // The ladders' shares and equivalent coefficients from the network
    // solution, for ladders [firstLadder, endLadder) and the modes walked.
    bool applyLadderFlows(size_t firstLadder, size_t endLadder);
    // Coefficients of a ladder's supply sides S, return sides R (1..n) and
    // circuit groups G (1..n+1).
    void ladderCoefficients(int mode, int head, int pairCount, std::vector<double>& S, std::vector<double>& R,
                            std::vector<double>& G) const;
    double resistanceWalk(int node, bool ladderPass, int mode, bool useLocal);
    std::vector<double> m_walkBranches; // the resistance walk's work space
    double pressureWalk(int node, int mode);
    // The nodes of a ladder's levels 1..n+1 (the head's parent, then each
    // level's reverse-return pair), as far as the tree has them.
    std::vector<int> ladderLevels(const Ladder& ladder) const;
    // Per node, bit m when the ladders spread in this filling pass work the
    // node's flow states in mode m out again: the pressure walk leaves them.
    std::vector<uint8_t> m_statesFromLadder;
    // The states the pressure walk left, with the flow it gave the unit, to
    // be worked out when the pass ends before the ladders are spread.
    struct LeftStates {
        int unit;
        int mode;
        double flow;
    };
    std::vector<LeftStates> m_leftStates;
    void markLadderStates(size_t firstLadder, size_t endLadder);
    void workOutLeftStates();
    void branchTotalWalk(int node, int mode);
    void reportOpenLoop(int node);
    void calculateRootTotals();
    // Fluid volume, pipe length and pipe-only length below a node.
    std::array<double, 3> subtreeTotals(int node);
    void distributeReverseReturnFlows();
    void accumulateReverseReturnPressureDrops();
    // The ladders outermost first: a ladder inside a branch of another lies
    // deeper in the tree, wherever the walks met it.
    std::vector<size_t> laddersOutermostFirst() const;
    // Reverse-return layout checks.
    void checkReverseReturnLayout(int head, int position);
    bool testReverseReturnSiblingForCircuit(int node, int position);
    int testForReverseReturnLayout(int node);
    void sumCircuitValues(int node, int mode, bool velocities, double& sum, int& count);
    void calculateModuleAverages(int mode, bool velocities);
    void refreshPumpsAndPurgeResults();
    // The first node, in the tree's collection order, of a circuit that
    // carries no flow in a mode that has one; -1 when every circuit flows.
    int firstIdleCircuit() const;

    // What a cycle's passes and network solution read, bit for bit, with
    // the addresses of the units and pipes that hold what it wrote.
    std::vector<uint64_t> cycleInputs() const;
    // The modes a cycle walks (bit m for mode m): every mode, or the purge
    // mode alone when the others keep what the last full cycle left.
    static constexpr unsigned AllModes = (1u << kFlowModeCount) - 1;
    unsigned m_walkedModes = AllModes;
    bool walks(int mode) const { return (m_walkedModes >> mode & 1u) != 0; }
    // What the last cycle that walked every mode, and ended without a
    // message, left in the modes other than the purge mode: the flows it
    // took, and the flow state of every pipe and fitting and the mode values
    // of every unit of the roots it walked, unit by unit.
    // Each value beside its place, as the keep's walk found them.
    struct OtherModes {
        std::array<double, kFlowModeCount> flowRates; // set by keepOtherModes
        std::vector<FlowInfo> flows;
        std::vector<double> values;
        std::vector<FlowInfo*> flowPlaces;
        std::vector<double*> valuePlaces;
    };
    std::optional<OtherModes> m_otherModes;
    // Per root, the ladders the layout pass recorded: [first, end).
    std::vector<std::pair<size_t, size_t>> m_rootLadders;
    // The other modes' values held, or put back.
    void keepOtherModes();
    void takeOtherModes();
    // Whether the flows of the modes other than the purge mode are those held.
    bool otherModesHold() const;
    // Calls flow(state) for every flow state and value(x) for every mode
    // value of the modes other than the purge mode, always in one order.
    template <typename Flow, typename Value> void eachOtherModeValue(Flow&& flow, Value&& value) const;
    // The last cycle that settled without a message, while a Run lasts.
    struct SettledCycle {
        std::vector<uint64_t> inputs;
        std::vector<int> ladderOfHead;
        int passes = 0;
    };
    std::optional<SettledCycle> m_settledCycle;
    bool m_inRun = false;
    int m_notices = 0; // messages and selections so far

    PipingDesign& m_design;
    HydraulicOptions& m_options;
    std::vector<Node> m_nodes; // in the tree's collection order
    std::vector<int> m_roots;
    bool m_layoutValid = true;
    bool m_reverseReturnLayoutValid = true;
    int m_reverseReturnPairCount = 0;
    std::vector<Ladder> m_ladders;   // recorded in the pass, in meeting order
    std::vector<int> m_ladderOfHead; // per node: its ladder, or -1
    // Per ladder head node and flow mode, from the network solution: the
    // ladder's inflow, its group flows (1..n+1), the flows of each group's
    // branches and its pairs' supply and return flows (1..n), gpm, and the
    // head it loses (in the units of a resistance coefficient times gpm^2).
    struct LadderFlows {
        double inflow = 0;
        std::vector<double> group, supply, ret;
        std::vector<std::vector<double>> members; // per level 1..: each branch's flow, in child order
        double head = 0;                          // lost from the inlet to the outlet
    };
    std::map<int, std::array<LadderFlows, kFlowModeCount>> m_ladderFlows;
    // The entries of solutions before, whose lists a solution fills again.
    std::map<int, std::array<LadderFlows, kFlowModeCount>> m_spareLadderFlows;
    LadderFlows& ladderFlowsOf(int head, int mode);
    std::vector<bool> m_rootUsesLadders; // per root: its ladders were recorded and are solved
    QHash<QString, int> m_unitOfKey;     // first unit of a key
    int m_rootLadderCount = 0;
    bool m_failed = false;
    bool m_unsettledReported = false;
    QString m_purgeModule; // the slowest module of the run's purge results
    // The message of purge results no pump delivers.
    std::optional<QString> purgeBeyondPump() const;
    bool m_adjustmentGivenUp = false;
    // The purge-flow search of a run: the largest flow found to leave the
    // slowest circuit below the target velocity (and that velocity) and
    // the smallest flow found to bring it above; below the target, the
    // smallest larger flow found to leave it slower still.
    struct PurgeSearch {
        bool haveBelow = false, haveAbove = false, haveCeiling = false;
        double belowFlow = 0, belowVelocity = 0, aboveFlow = 0, ceilingFlow = 0;
    };
    PurgeSearch m_purgeSearch;
    bool m_firstPassOfRun = true;
};

} // namespace cvn::piping
