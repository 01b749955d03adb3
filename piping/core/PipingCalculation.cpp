#include "piping/core/PipingCalculation.h"

#include "piping/core/PipingFiles.h"

#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/HydraulicNetwork.h"
#include "piping/core/PipeHydraulics.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingInputRules.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <numeric>

namespace cvn::piping {

namespace {

constexpr int PurgeMode = PurgeFlowMode;
constexpr double AssumedLadderFlow = 100.0;      // gpm, the first pass's ladder flow
constexpr double PurgeVelocityTolerance = 0.005; // ft/s
constexpr double SizingVelocityTolerance = 0.02; // ft/s
constexpr double NoCircuitVelocity = 100000.0;   // ft/s, start of the slowest-circuit search
constexpr double NoModuleAverage = 100000000.0;
constexpr double NoReferenceAverage = 10000000.0;
constexpr double ReynoldsRangeStart = 100000000.0;
constexpr int LastPipeSizeIndex = 22;
// A circuit carries no flow when its flow is below this share of the mean
// circuit flow of its mode: the level at which the network solution's
// rounding, not the layout, sets it.
constexpr double IdleCircuitShare = 1e-6;
// The most one purge-flow adjustment multiplies or divides the flow by
// before the search has found flows on both sides of the target.
constexpr double PurgeStepFactor = 10.0;
// The search for the flow at which the slowest circuit is fastest ends
// when its bracket is this narrow (ratio of its ends).
constexpr double PurgeSearchResolution = 1.01;
// The largest purging flow rate the design's rule accepts, gpm.
constexpr double LargestPurgeFlowRate = 1.0e6;

// Program texts of the calculation's own messages.
constexpr int TextLadderUnsolvable = 15080;
constexpr int TextPurgeFlowNotSettled = 15081;
constexpr int TextCircuitWithoutFlow = 18980;
constexpr int TextPurgeFlowUnreachable = 18981;
constexpr int TextPurgeFlowBeyondRule = 18982;
constexpr int TextPipeWithoutBore = 15083;
constexpr int TextFlowsNotSettled = 16900;
constexpr int TextValveCannotBalance = 16901;
constexpr int TextValvesNeedCurrentResults = 16355;
constexpr int TextNodeIndexError = 16358;
constexpr int TextReverseReturnNeedsCircuit = 16359;
constexpr int TextPipeSizeLimit = 16360;
constexpr int TextDutyBeyondPump = 19081;
constexpr int TextPurgeBeyondPump = 19542;

QString text(int id) {
    return GetResourceText(id);
}

// A mode without flow has nothing to calculate: the message names the
// flow rate of that mode, as its box does.
QString zeroFlowRefusal(int mode) {
    InputRule rule = pipingInputRules().flowRate[static_cast<size_t>(mode)];
    rule.minExclusive = true;
    rule.max.reset();
    return rule.refusal(0.0);
}

const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

bool isCircuit(const PipingUnit& u) {
    return u.unitType == CircuitUnit;
}
bool isReverseReturn(const PipingUnit& u) {
    return u.unitType == ReverseReturnPipePairUnit;
}

FlowInfo& pipeFlow(const PipingUnit& u, int pipe, int mode) {
    return *u.pipeSection[pipe]->pipeFlowInfo[mode];
}

} // namespace

double PipingCalculation::sideDrop(int unit, int side, int mode) const {
    double drop = pipeFlowOf(unit, side, mode).pressureDrop;
    const int category = side == 0 ? SupplyFittings : ReturnFittings;
    eachFittingFlows(unit, mode, [&](const FittingFlows& f) {
        if (f.category == category) drop += f.flows[static_cast<size_t>(mode)]->pressureDrop;
    });
    return drop;
}

PipingCalculation::PipingCalculation(PipingDesign& design, HydraulicOptions& options)
    : m_design(design), m_options(options) {}

bool PipingCalculation::isReverseReturnNode(int node) const {
    if (m_reverseReturnNodes.empty()) return isReverseReturn(unitOf(node));
    return m_reverseReturnNodes[static_cast<size_t>(node)] != 0;
}

int PipingCalculation::findUnitIndex(const QString& key) const {
    const auto& units = m_design.network.pipingUnits;
    // The run's index of keys, when it still describes the units.
    const auto it = m_unitOfKey.constFind(key);
    if (it != m_unitOfKey.constEnd() && static_cast<size_t>(*it) < units.size() &&
        units[static_cast<size_t>(*it)]->key == key)
        return *it;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i]->key == key) return static_cast<int>(i);
    return -1;
}

void PipingCalculation::message(const QString& t, MessageIcon icon) {
    ++m_notices;
    if (showMessage) showMessage(t, icon);
}

void PipingCalculation::layoutMessage(const QString& t) {
    // Every pass checks the layout again; the user hears of a fault once.
    if (m_firstPassOfRun) message(t);
}

void PipingCalculation::select(int node) {
    ++m_notices;
    if (selectNode && node >= 0) selectNode(m_nodes[static_cast<size_t>(node)].key);
}

void PipingCalculation::yieldToEvents() {
    if (processEvents) processEvents();
}

// ---------------------------------------------------------------------------
// Unit hydraulics

double PipingCalculation::CalculateLocalResistanceCoefficient(int reynoldsNumber, int unit, int mode,
                                                              bool useLocalReynoldsNumber) {
    const std::array<FlowInfo*, 2> flows = {&pipeFlowOf(unit, 0, mode), &pipeFlowOf(unit, 1, mode)};
    const PipeData pipes = pipeDataOf(unit);
    const std::array<double, 2>& bores = pipes.bore;
    std::array<double, 2> re{};
    // A pipe that carried no flow in the first pass has no Reynolds number
    // of its own; it keeps the first pass's, so that it does not turn into a
    // branch without resistance that would draw its group's whole flow.
    for (int p = 0; p < 2; ++p) {
        const double own = flows[static_cast<size_t>(p)]->reynoldsNumber;
        re[static_cast<size_t>(p)] =
            useLocalReynoldsNumber && own > 0.0 ? own : static_cast<double>(reynoldsNumber);
    }
    // Purging runs with water, whatever the loop fluid.
    const double density = mode == PurgeMode ? PurgeWaterDensity : m_design.fluid.fluidDensity;
    // A pipe's fittings see its Reynolds number: one friction factor serves
    // them all, and both pipes when they see the same one (mostly so).
    const double supplyFriction = CalculateFrictionFactor(re[0]);
    const std::array<double, 2> friction = {supplyFriction,
                                            re[1] == re[0] ? supplyFriction : CalculateFrictionFactor(re[1])};
    double sum = 0.0;
    for (size_t p = 0; p < 2; ++p) {
        const double k =
            ResistanceCoefficientAtFrictionFactor(friction[p], pipes.length[p], bores[p], density);
        flows[p]->resistanceCoefficient = k;
        sum += k;
    }
    eachFittingFlows(unit, mode, [&](const FittingFlows& f) {
        double k = 0.0;
        const size_t p = static_cast<size_t>(f.pipe);
        if (!(mode == PurgeMode && f.typeId == kBalancingValveFitting))
            k = ResistanceCoefficientAtFrictionFactor(friction[p], f.eqvLength, bores[p], density);
        f.flows[static_cast<size_t>(mode)]->resistanceCoefficient = k;
        sum += k;
    });
    return sum;
}

double PipingCalculation::CalculateUnitPressureDrop(int unit, double flow, int mode, int selector) const {
    const PipingUnit& u = unitAt(unit);
    double k = 0.0;
    switch (selector) {
    case 0:
        k = u.localEquivalentResistanceCoefficient[mode];
        break;
    case 1:
        k = u.childEquivalentResistanceCoefficient[mode];
        break;
    case 2:
        k = u.totalEquivalentResistanceCoefficient[mode];
        break;
    default:
        return 0.0;
    }
    return PressureDropAtFlow(k, flow);
}

void PipingCalculation::CalculatePipeFlowInfo(int unit, int mode) {
    PipingUnit& u = unitAt(unit);
    const bool purge = mode == PurgeMode;
    const double density = purge ? PurgeWaterDensity : m_design.fluid.fluidDensity;
    const double viscosity = purge ? PurgeWaterViscosity : m_design.fluid.viscosity;
    const std::array<FlowInfo*, 2> flows = {&pipeFlowOf(unit, 0, mode), &pipeFlowOf(unit, 1, mode)};
    const bool ownFlow = !isReverseReturn(u);
    const double flow = ownFlow ? u.localEquivalentFlowRate[mode] : 0.0;
    const PipeData pipes = pipeDataOf(unit);
    for (size_t p = 0; p < 2; ++p) {
        const double bore = pipes.bore[p];
        FlowInfo& fi = *flows[p];
        if (ownFlow) fi.flowRate = flow;
        fi.velocity = FlowVelocity(fi.flowRate, bore);
        fi.reynoldsNumber = ReynoldsNumber(density, fi.velocity, bore, viscosity);
        fi.pressureDrop = PressureDropAtFlow(fi.resistanceCoefficient, fi.flowRate);
    }
    double total = flows[1]->pressureDrop + flows[0]->pressureDrop;
    eachFittingFlows(unit, mode, [&](const FittingFlows& f) {
        FlowInfo& fi = *f.flows[static_cast<size_t>(mode)];
        const double q = flows[static_cast<size_t>(f.pipe)]->flowRate;
        fi.pressureDrop = purge && f.typeId == kBalancingValveFitting
                              ? 0.0
                              : PressureDropAtFlow(fi.resistanceCoefficient, q);
        total += fi.pressureDrop;
    });
    u.localPressureDrop[mode] = total;
}

// ---------------------------------------------------------------------------
// Run tree

bool PipingCalculation::buildRunTree() {
    const PipingTree& tree = m_design.network.tree;
    const QStringList& keys = tree.keys();
    m_nodes.assign(static_cast<size_t>(keys.size()), Node{});
    m_roots.clear();
    const std::vector<PipingUnitPtr>& units = m_design.network.pipingUnits;
    QHash<QString, int>& unitOfKey = m_unitOfKey;
    unitOfKey.clear();
    unitOfKey.reserve(m_design.network.pipingUnitCount());
    // Last unit first, each overwriting: a key keeps its first unit.
    for (int i = m_design.network.pipingUnitCount(); i-- > 0;)
        unitOfKey.insert(units[static_cast<size_t>(i)]->key, i);
    // Units one to a key, in the order of the tree's keys (as a design is
    // built and read): node i is unit i, and the index of nodes is the one
    // of units.
    bool inKeyOrder = units.size() == static_cast<size_t>(keys.size()) && unitOfKey.size() == keys.size();
    for (int i = 0; i < keys.size() && inKeyOrder; ++i)
        inKeyOrder = units[static_cast<size_t>(i)]->key == keys[i];
    QHash<QString, int> nodeOfKey;
    if (inKeyOrder) {
        nodeOfKey = unitOfKey;
    } else {
        nodeOfKey.reserve(keys.size());
        for (int i = 0; i < keys.size(); ++i)
            nodeOfKey.insert(keys[i], i);
    }
    bool complete = true;
    for (int i = 0; i < keys.size(); ++i) {
        Node& n = m_nodes[static_cast<size_t>(i)];
        const PipingTreeNode& tn = tree.node(keys[i]);
        n.key = keys[i];
        n.unit = inKeyOrder ? i : unitOfKey.value(keys[i], -1);
        if (n.unit < 0) complete = false;
        n.parent = tn.parentKey.isEmpty() ? -1 : nodeOfKey.value(tn.parentKey, -1);
        if (n.parent < 0) m_roots.push_back(i);
        n.children.reserve(static_cast<size_t>(tn.children.size()));
        for (const QString& c : tn.children)
            n.children.push_back(nodeOfKey.value(c, -1));
    }
    m_ladderOfHead.assign(m_nodes.size(), -1);
    return complete;
}

// A unit whose pipe has no bore has no finite resistance: name it.
QString PipingCalculation::checkPipes() const {
    for (const Node& n : m_nodes) {
        const PipingUnit& u = unitAt(n.unit);
        for (int p = 0; p < 2; ++p)
            if (!(u.pipeSection[p]->pipeDiameter[1] > 0.0)) return u.name;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Driver

void PipingCalculation::ResetSummaryResults() {
    const bool buttons = results.balancingValveButtonsShown;
    results = HydraulicResults{};
    results.balancingValveButtonsShown = buttons;
}

CalculationOutcome PipingCalculation::Run(RunKind kind) {
    // The iteration adjusts the valves from the results of the inputs held.
    if (kind == RunKind::BalancingValves && !m_design.results.isCurrentFor(pipingInputsDigest(m_design))) {
        message(text(TextValvesNeedCurrentResults), MessageIcon::Warning);
        return CalculationOutcome::Refused;
    }
    if (const std::optional<QString> refusal = firstPipingRefusal(m_design)) {
        message(*refusal, MessageIcon::Warning);
        return CalculationOutcome::Refused;
    }
    std::optional<PipingDesign> before;
    if (putsDesignBack) before = deepCopy(m_design);
    CalculationOutcome outcome = CalculationOutcome::Refused;
    m_purgeModule.clear();
    m_settledCycle.reset();
    m_inRun = reuseSettledCycles;
    keptCycleCount = 0;
    keptModeCount = 0;
    alikeRootCount = 0;
    takenSolutionCount = 0;
    // The networks solved and their elimination patterns stay from one Run
    // to the next (the import's Calculate of every mode and the Calculate
    // after it pose the last cycle's problems again): a solution is taken
    // only for a network, inlet, inflow and start equal bit for bit, and a
    // pattern only for the same nodes and elements, whatever changed between.
    if (!reuseSolvedNetworks) {
        for (std::vector<HydraulicNetwork>& solved : m_solvedNetworks)
            solved = {};
        m_rootPatterns = {};
        m_lastPattern.reset();
    }
    m_keepSolutions = reuseSolvedNetworks;
    // Whatever ends the run, no cycle is kept beyond it.
    struct EndOfRun {
        PipingCalculation& calc;
        ~EndOfRun() {
            calc.m_inRun = false;
            calc.m_settledCycle.reset();
            calc.m_keepSolutions = false;
        }
    } endOfRun{*this};
    try {
        switch (kind) {
        case RunKind::Calculate:
            outcome = Calculate();
            break;
        case RunKind::CalculateAllModes:
            outcome = CalculateAllModes();
            break;
        case RunKind::BalancingValves:
            outcome = RunBalancingValveIteration();
            break;
        }
    } catch (const VbError& e) {
        // An error inside the run is a failed run: said, and nothing kept.
        message(e.messageText(), MessageIcon::Warning);
        outcome = CalculationOutcome::Failed;
    } catch (const std::exception& e) {
        message(QString::fromLocal8Bit(e.what()), MessageIcon::Warning);
        outcome = CalculationOutcome::Failed;
    }
    if (outcome == CalculationOutcome::Completed) {
        // A linked pump takes its power from the run's duty: a duty beyond
        // what its rule allows is said, and the run keeps nothing.
        if (const std::optional<QString> refusal = linkedPumpRefusal()) {
            message(*refusal, MessageIcon::Warning);
            outcome = CalculationOutcome::Failed;
        }
    }
    if (outcome == CalculationOutcome::Completed) {
        // A purge no pump can deliver is said, with what sets it; the
        // results stand as the flows the layout needs.
        if (const std::optional<QString> beyond = purgeBeyondPump()) message(*beyond, MessageIcon::Warning);
        takeResults();
        return outcome;
    }
    // Nothing new: the design, its results and their state as before the run.
    if (before) {
        m_design = std::move(*before);
        results = m_design.results.value();
    }
    return outcome;
}

namespace {

// A linked pump's power is its duty, as the summary gives it.
void takeDutyPower(CirculationPumpInfo& pump) {
    pump.pumpPower = PumpPower(pump.flowRate, pump.pressureDrop, pump.pumpMotorEfficiency) * units::KwPerHp;
    pump.inputPower = PipingNetwork::InputPower(pump.pumpPower, pump.pumpMotorEfficiency);
}

} // namespace

std::optional<QString> PipingCalculation::linkedPumpRefusal() const {
    const PipingInputRules rules = pipingInputRules();
    for (const CirculationPumpPtr& pump : m_design.network.circPump) {
        if (!pump || pump->associationKey.isEmpty()) continue;
        CirculationPumpInfo taken = *pump;
        takeDutyPower(taken);
        // No pump delivers the duty: what sets it is the flow of the mode
        // shown, the fluid and the pipes, which the message names.
        if (!rules.pumpPower.accepts(taken.pumpPower))
            return text(TextDutyBeyondPump)
                .arg(pump->name, QString::number(taken.flowRate, 'g', 6),
                     QString::number(taken.pressureDrop, 'g', 6), QString::number(*rules.pumpPower.max),
                     rules.flowRate[static_cast<size_t>(m_design.currentFlowMode)].name,
                     rules.viscosity.name);
        if (auto refusal = pumpRefusal(taken)) return refusal;
    }
    return std::nullopt;
}

void PipingCalculation::takeResults() {
    HydraulicResults taken = results;
    taken.available = true;
    for (const CirculationPumpPtr& pump : m_design.network.circPump)
        if (!pump->associationKey.isEmpty()) takeDutyPower(*pump);
    // The inputs as the run leaves them: the purge flow it adjusted, the
    // headers it sized, the valves it set and the pumps' duties.
    m_design.results.take(std::move(taken), pipingInputsDigest(m_design));
}

void PipingCalculation::lookUpFlowAddresses() {
    m_pipeFlows.reserve(static_cast<size_t>(m_design.network.pipingUnitCount()) * 2 * kFlowModeCount);
    m_fittingsOfUnit.reserve(static_cast<size_t>(m_design.network.pipingUnitCount()) + 1);
    m_pipeData.reserve(static_cast<size_t>(m_design.network.pipingUnitCount()));
    m_unitInputs.reserve(static_cast<size_t>(m_design.network.pipingUnitCount()));
    for (const PipingUnitPtr& u : m_design.network.pipingUnits) {
        const Pipe& supply = *u->pipeSection[0];
        const Pipe& ret = *u->pipeSection[1];
        for (const Pipe* pipe : {&supply, &ret})
            for (int m = 0; m < kFlowModeCount; ++m)
                m_pipeFlows.push_back(&*pipe->pipeFlowInfo[m]);
        const std::array<double, 2> bore = {supply.pipeDiameter[1], ret.pipeDiameter[1]};
        const std::array<double, 2> outer = {supply.pipeDiameter[0], ret.pipeDiameter[0]};
        m_pipeData.push_back({bore,
                              {supply.Length + supply.extraEqvLength, ret.Length + ret.extraEqvLength},
                              {supply.Length, ret.Length}});
        if (isCircuit(*u)) m_circuitUnits.push_back(static_cast<int>(m_pipeData.size() - 1));
        const bool specifier = u->unitTypeSpecifier.contains(1);
        m_unitInputs.push_back({{&supply, &ret},
                                outer,
                                {supply.extraEqvLength, ret.extraEqvLength},
                                {supply.pipeFluidVolume, ret.pipeFluidVolume},
                                m_listCounts.size(),
                                u->unitType,
                                specifier ? u->unitTypeSpecifier[1] : int16_t{0},
                                !specifier,
                                u->fittingCategoryCount});
        m_fittingsOfUnit.push_back(m_fittingFlows.size());
        for (int c = 0; c < u->fittingCategoryCount; ++c) {
            const PipeFittingList& list = *u->fittingList[c];
            m_listCounts.push_back(list.fittingCount);
            for (int j = 0; j < list.fittingCount; ++j) {
                if (!list.fitting[j]) raise(ErrObjectNotSet);
                const PipeFitting& fitting = *list.fitting[j];
                FittingFlows f{&fitting,
                               {},
                               fitting.eqvLength,
                               fitting.fittingTypeID,
                               static_cast<int8_t>(c == ReturnFittings ? 1 : 0),
                               static_cast<int8_t>(c)};
                for (int m = 0; m < kFlowModeCount; ++m)
                    f.flows[static_cast<size_t>(m)] = list.fitting[j]->fittingFlowInfo[m].get();
                m_fittingFlows.push_back(f);
                m_fittingVolumes.push_back(fitting.volume);
            }
        }
    }
    m_fittingsOfUnit.push_back(m_fittingFlows.size());
    m_reverseReturnNodes.reserve(m_nodes.size());
    for (const Node& n : m_nodes)
        m_reverseReturnNodes.push_back(
            m_unitInputs[static_cast<size_t>(n.unit)].unitType == ReverseReturnPipePairUnit ? 1 : 0);
}

// The balancing valve buttons show for a layout with a balancing valve and
// more than one module runout.
void PipingCalculation::showBalancingValveButtons() {
    int runouts = 0;
    bool valve = false;
    for (const PipingUnitPtr& u : m_design.network.pipingUnits) {
        if (u->unitType == PipePairUnit && u->isModuleRunout) ++runouts;
        if (u->unitType == PipePairUnit && u->includesBalancingValve) valve = true;
    }
    if (valve && runouts > 1) results.balancingValveButtonsShown = true;
}

// A calculation with no fluid data (but for the purge mode), no flow in the
// mode shown, a layout whose nodes do not index its units or a pipe without
// a bore is refused, with the message that says why.
bool PipingCalculation::refuses(int shown) {
    if (!m_options.fluidDataAvailable && shown != PurgeMode) {
        message(text(12851) + CRLF + CRLF + text(12852), MessageIcon::Warning);
        return true;
    }
    if (m_design.flowRate[shown] == 0.0) {
        message(zeroFlowRefusal(shown));
        return true;
    }
    if (!buildRunTree()) {
        message(text(TextNodeIndexError));
        return true;
    }
    if (const QString bad = checkPipes(); !bad.isEmpty()) {
        message(text(TextPipeWithoutBore) + CR + bad, MessageIcon::Warning);
        return true;
    }
    return false;
}

CalculationOutcome PipingCalculation::Calculate() {
    ResetSummaryResults();
    lastCycleCount = 0;
    m_failed = false;
    m_adjustmentGivenUp = false;
    stopCalculation = false;
    yieldToEvents();
    const int shown = m_design.currentFlowMode;
    if (refuses(shown)) return CalculationOutcome::Refused;
    // The walks reach every pipe's and fitting's flow state many times over:
    // their addresses are looked up once for the calculation, and forgotten
    // at its end.
    struct FlowAddresses {
        PipingCalculation& calc;
        ~FlowAddresses() {
            calc.m_pipeFlows.clear();
            calc.m_fittingFlows.clear();
            calc.m_fittingsOfUnit.clear();
            calc.m_pipeData.clear();
            calc.m_circuitUnits.clear();
            calc.m_unitInputs.clear();
            calc.m_listCounts.clear();
            calc.m_fittingVolumes.clear();
            calc.m_reverseReturnNodes.clear();
            calc.m_alikeRootOf.clear();
            calc.m_rootValues.clear();
            calc.m_otherModes.reset();
            calc.m_walkedModes = AllModes;
        }
    } flowAddresses{*this};
    lookUpFlowAddresses();
    // The roots alike are found when a cycle is first walked: a calculation
    // that keeps its only cycle walks nothing.
    bool alikeRootsFound = false;

    bool headersSized = false;
    m_unsettledReported = false;
    m_purgeSearch = PurgeSearch{};
    int adjustments = 0;
    lastPassCount = 0;
    if (!m_inRun) m_settledCycle.reset();
    m_otherModes.reset();
    m_walkedModes = AllModes;
    // The last cycle walked every mode and said nothing.
    bool lastCycleWalkedAll = false;
    // The last cycle ran, settled and said nothing; the Newton steps it took.
    bool lastCycleSettled = false;
    int lastCyclePasses = 0;
    for (;;) {
        ++lastCycleCount;
        // Pass 0 checks the layout and records the ladders; the network is
        // then solved as a whole (every pipe at the Reynolds number of its
        // own flow), and pass 1 fills every unit's values from that solution.
        m_firstPassOfRun = lastCycleCount == 1;
        if (m_settledCycle && m_settledCycle->inputs == cycleInputs()) {
            // The units hold what this cycle would write again.
            m_ladderOfHead = m_settledCycle->ladderOfHead;
            lastPassCount += m_settledCycle->passes;
            m_firstPassOfRun = false;
            lastCycleSettled = false; // kept already
            lastCycleWalkedAll = false;
            ++keptCycleCount;
            yieldToEvents();
        } else {
            m_settledCycle.reset();
            if (!alikeRootsFound) findAlikeRoots();
            alikeRootsFound = true;
            const int notices = m_notices;
            const int passes = lastPassCount;
            // Only the purge flow changed since the last full cycle: the
            // other modes keep what it left.
            m_walkedModes = otherModesHold() ? 1u << PurgeMode : AllModes;
            // The layout pass reads nothing the purge flow moves: a cycle
            // that walks the purge mode alone keeps the ladders, totals and
            // layout the cycle before found (the values it writes in the
            // other modes are put back, and the filling pass writes those of
            // the purge mode again).
            if (m_walkedModes == AllModes && runPass(0) == PassResult::Failed)
                return CalculationOutcome::Failed;
            m_firstPassOfRun = false;
            if (!stopCalculation && solveNetworkFlows() && !stopCalculation) {
                if (runPass(1) == PassResult::Failed) return CalculationOutcome::Failed;
            }
            if (m_walkedModes != AllModes) {
                takeOtherModes();
                keptModeCount += kFlowModeCount - 1;
            }
            takeAlikeRoots();
            const bool clean = !stopCalculation && !m_failed && m_layoutValid && results.flowsSettled &&
                               m_notices == notices;
            lastCycleSettled = m_inRun && clean;
            lastCyclePasses = lastPassCount - passes;
            if (!clean || !reuseUnchangedModes) m_otherModes.reset();
            lastCycleWalkedAll = clean && reuseUnchangedModes && m_walkedModes == AllModes;
            m_walkedModes = AllModes;
        }
        CalculateCircuitReynoldsRange();
        if (shown == PeakLoadFlowMode) showBalancingValveButtons();
        CalculateTotalCircuitPipeLength();
        const double purgeFlowBefore = m_design.flowRate[PurgeMode];
        const bool adjusted = !m_adjustmentGivenUp && AutoAdjustPurgeFlowRate();
        if (m_failed) return CalculationOutcome::Failed;
        if (!m_nodes.empty() && m_layoutValid && !stopCalculation && adjusted) {
            if (++adjustments < purgeAdjustmentLimit) {
                // The next cycle changes nothing but the purge flow: the
                // other modes may keep what this one left.
                if (lastCycleWalkedAll) keepOtherModes();
                continue;
            }
            // The flow has not settled: keep the flow the results belong to.
            m_design.flowRate[PurgeMode] = purgeFlowBefore;
            m_adjustmentGivenUp = true;
            results.purgeFlowSettled = false;
            message(text(TextPurgeFlowNotSettled), MessageIcon::Warning);
        }
        if (!stopCalculation && m_options.autoSize && !headersSized) {
            // The sizing writes the purge velocities of the pipes it tries,
            // and the sizes every mode reads.
            m_settledCycle.reset();
            m_otherModes.reset();
            lastCycleSettled = false;
            AutoSizeHeaders();
            headersSized = true;
            alikeRootsFound = false; // the sizes may have made roots differ
            if (!stopCalculation) continue;
        }
        break;
    }
    // Nothing has changed the inputs since the last cycle: the next
    // calculation of the run may take its results.
    if (lastCycleSettled && !stopCalculation)
        m_settledCycle = SettledCycle{cycleInputs(), m_ladderOfHead, lastCyclePasses};

    if (stopCalculation) return CalculationOutcome::Stopped;
    // A circuit the solution leaves without flow is no result to show.
    if (const int idle = firstIdleCircuit(); idle >= 0) {
        select(idle);
        message(text(TextCircuitWithoutFlow) + CR + unitOf(idle).name, MessageIcon::Warning);
        m_failed = true;
        return CalculationOutcome::Failed;
    }
    refreshPumpsAndPurgeResults();
    results.available = true;
    return CalculationOutcome::Completed;
}

void PipingCalculation::refreshPumpsAndPurgeResults() {
    const int shown = m_design.currentFlowMode;
    int chosenPurgeModule = -1;
    for (const CirculationPumpPtr& pump : m_design.network.circPump) {
        if (pump->associationKey.isEmpty()) continue;
        const int u = findUnitIndex(pump->associationKey);
        if (u < 0) continue;
        pump->pressureDrop = unitAt(u).branchTotalPressureDrop[shown];
        pump->flowRate = pipeFlow(unitAt(u), 0, shown).flowRate;
    }
    if (m_design.network.circPumpCount() > 0) CalculateCirculationPumpDuty();
    if (shown == PurgeMode) {
        CalculateModuleAverageVelocities(shown);
        double smallest = NoModuleAverage;
        int chosen = -1;
        for (size_t i = 0; i < results.moduleAverageVelocity.size(); ++i)
            if (results.moduleAverageVelocity[i] < smallest) {
                smallest = results.moduleAverageVelocity[i];
                chosen = static_cast<int>(i);
            }
        results.purgeFlowRate = 0;
        results.purgePressureDrop = 0;
        results.systemPurgeFlowRate = m_design.flowRate[PurgeMode];
        results.systemPurgePressureDrop =
            m_roots.empty() ? 0.0 : unitOf(m_roots.front()).branchTotalPressureDrop[PurgeMode];
        chosenPurgeModule = chosen;
        if (chosen >= 0) {
            const PipingUnit& v = unitAt(results.moduleRunoutIndices[static_cast<size_t>(chosen)]);
            results.purgeFlowRate = pipeFlow(v, 0, PurgeMode).flowRate;
            results.purgePressureDrop = v.branchTotalPressureDrop[PurgeMode];
        }
    }
    CalculateMaxModulePressureDrop();
    if (shown != PurgeMode) return;
    CalculatePurgePumpPower();
    m_purgeModule = chosenPurgeModule >= 0
                        ? unitAt(results.moduleRunoutIndices[static_cast<size_t>(chosenPurgeModule)]).name
                        : QString();
}

std::optional<QString> PipingCalculation::purgeBeyondPump() const {
    const PipingInputRules rules = pipingInputRules();
    if (m_purgeModule.isEmpty() || rules.pumpPower.accepts(results.purgePumpPower * units::KwPerHp))
        return std::nullopt;
    return text(TextPurgeBeyondPump)
        .arg(m_purgeModule, QString::number(results.purgeFlowRate, 'g', 6),
             QString::number(results.purgePressureDrop, 'g', 6),
             QString::number(results.purgePumpPower, 'g', 6), QString::number(*rules.pumpPower.max),
             rules.targetVelocity.name, rules.flowRate[PurgeMode].name);
}

std::vector<uint64_t> PipingCalculation::cycleInputs() const {
    // Read from what the Calculate took of the units at its start (and keeps
    // up to date): the walks read the same.
    assert(!m_unitInputs.empty() || m_nodes.empty());
    // Each node's count of values, as written below.
    auto countOf = [this](const Node& n) {
        const UnitInputs& u = m_unitInputs[static_cast<size_t>(n.unit)];
        size_t count = 3 + n.children.size() + 4 + 2 * 6;
        for (int c = 0; c < u.categoryCount; ++c)
            count +=
                1 + 3 * static_cast<size_t>(std::max(0, static_cast<int>(m_listCounts[u.firstList + c])));
        return count;
    };
    // Room for all of them at once: the list is never moved as it grows.
    size_t total = static_cast<size_t>(kFlowModeCount) + 6 + m_roots.size();
    for (const Node& n : m_nodes)
        total += countOf(n);
    std::vector<uint64_t> v;
    v.reserve(total);
    // Each node's values are written in place into room made for them at
    // once (the same values in the same order as one by one).
    uint64_t* out = nullptr;
    auto room = [&v, &out](size_t count) {
        const size_t at = v.size();
        v.resize(at + count);
        out = v.data() + at;
    };
    auto real = [&out](double x) { *out++ = std::bit_cast<uint64_t>(x); };
    auto whole = [&out](long long x) { *out++ = static_cast<uint64_t>(x); };
    auto address = [&out](const void* p) { *out++ = reinterpret_cast<uintptr_t>(p); };
    room(static_cast<size_t>(kFlowModeCount) + 6 + m_roots.size());
    for (int m = 0; m < kFlowModeCount; ++m)
        real(m_design.flowRate[m]);
    real(m_design.fluid.fluidDensity);
    real(m_design.fluid.viscosity);
    whole(m_options.firstPassReynoldsNumber);
    whole(flowPassLimit);
    whole(m_design.network.pipingUnitCount());
    whole(static_cast<long long>(m_roots.size()));
    for (int root : m_roots)
        whole(root);
    for (const Node& n : m_nodes) {
        const size_t index = static_cast<size_t>(n.unit);
        const UnitInputs& u = m_unitInputs[index];
        const PipeData& pipes = m_pipeData[index];
        room(countOf(n));
        whole(n.unit);
        whole(n.parent);
        whole(static_cast<long long>(n.children.size()));
        for (int c : n.children)
            whole(c);
        address(m_design.network.pipingUnits[index].get());
        whole(u.unitType);
        whole(u.specifierMissing ? unitAt(n.unit).unitTypeSpecifier[1] : u.specifier);
        whole(u.categoryCount);
        for (size_t p = 0; p < 2; ++p) {
            address(u.pipes[p]);
            real(pipes.pipeLength[p]);
            real(u.extra[p]);
            real(u.outer[p]);
            real(pipes.bore[p]);
            real(u.volume[p]);
        }
        size_t fitting = m_fittingsOfUnit[index];
        for (int c = 0; c < u.categoryCount; ++c) {
            const int16_t count = m_listCounts[u.firstList + static_cast<size_t>(c)];
            whole(count);
            for (int j = 0; j < count; ++j, ++fitting) {
                const FittingFlows& f = m_fittingFlows[fitting];
                whole(f.typeId);
                real(f.eqvLength);
                real(m_fittingVolumes[fitting]);
            }
        }
        assert(out == v.data() + v.size());
    }
    assert(v.size() == total);
    return v;
}

namespace {
// The values a unit holds for each flow mode.
constexpr size_t ModeValueCount = 10;
std::array<ModeValues*, ModeValueCount> modeValuesOf(PipingUnit& u) {
    return {&u.localEquivalentResistanceCoefficient,
            &u.childEquivalentResistanceCoefficient,
            &u.totalEquivalentResistanceCoefficient,
            &u.localEquivalentFlowRate,
            &u.childEquivalentFlowRate,
            &u.localPressureDrop,
            &u.additionalPressureDrop,
            &u.childPressureDrop,
            &u.childPressureDropMax,
            &u.branchTotalPressureDrop};
}
// The network totals a unit holds.
std::array<double*, 9> totalsOf(PipingUnit& u) {
    return {&u.localFluidVolume,    &u.childFluidVolume,    &u.branchTotalFluidVolume,
            &u.localPipeLength,     &u.childPipeLength,     &u.branchTotalPipeLength,
            &u.localPipeOnlyLength, &u.childPipeOnlyLength, &u.branchTotalPipeOnlyLength};
}
} // namespace

void PipingCalculation::flowStatesOf(int unit, std::vector<FlowInfo*>& flows) const {
    for (int p = 0; p < 2; ++p)
        for (int m = 0; m < kFlowModeCount; ++m)
            flows.push_back(&pipeFlowOf(unit, p, m));
    for (int m = 0; m < kFlowModeCount; ++m)
        eachFitting(unit, m, [&](const PipeFitting&, FlowInfo& fi, int) { flows.push_back(&fi); });
}

bool PipingCalculation::rootState(int root, StateSink& put, RootValues& values) const {
    values = RootValues{};
    if (childrenOf(root).empty()) return false;
    auto real = [&put](double x) { put(std::bit_cast<uint64_t>(x)); };
    auto whole = [&put](long long x) { put(static_cast<uint64_t>(x)); };
    // Depth first, children in order: two roots of the same shape list
    // their nodes place for place.
    std::vector<int> pending{root};
    while (!pending.empty() && !put.differs) {
        const int node = pending.back();
        pending.pop_back();
        const std::vector<int>& children = childrenOf(node);
        whole(static_cast<long long>(children.size()));
        for (size_t i = children.size(); i-- > 0;)
            pending.push_back(children[i]);
        const int index = m_nodes[static_cast<size_t>(node)].unit;
        PipingUnit& u = unitAt(index);
        whole(u.unitType);
        for (int16_t specifier : u.unitTypeSpecifier)
            whole(specifier);
        whole(u.fittingCategoryCount);
        for (int p = 0; p < 2; ++p) {
            const Pipe& pipe = *u.pipeSection[p];
            for (double x : {pipe.Length, pipe.extraEqvLength, pipe.pipeDiameter[0], pipe.pipeDiameter[1],
                             pipe.pipeFluidVolume})
                real(x);
        }
        eachFitting(index, 0, [&](const PipeFitting& f, FlowInfo&, int p) {
            whole(f.fittingTypeID);
            whole(p);
            real(f.eqvLength);
            real(f.volume);
        });
        const size_t first = values.flows.size();
        flowStatesOf(index, values.flows);
        whole(static_cast<long long>(values.flows.size() - first));
        for (size_t i = first; i < values.flows.size(); ++i) {
            const FlowInfo& f = *values.flows[i];
            for (double x :
                 {f.flowRate, f.velocity, f.reynoldsNumber, f.pressureDrop, f.resistanceCoefficient})
                real(x);
        }
        for (ModeValues* mode : modeValuesOf(u)) {
            whole(mode->lbound());
            whole(mode->count());
            for (double x : *mode)
                real(x);
            values.modes.push_back(mode);
        }
        for (double* x : totalsOf(u)) {
            real(*x);
            values.totals.push_back(x);
        }
    }
    return !put.differs && put.complete();
}

void PipingCalculation::findAlikeRoots() {
    m_alikeRootOf.clear();
    m_rootValues.assign(m_roots.size(), {});
    if (!reuseAlikeRoots || m_roots.size() < 2) return;
    m_alikeRootOf.resize(m_roots.size());
    struct Seen {
        std::vector<uint64_t> state;
        size_t root;
    };
    std::vector<Seen> seen;
    for (size_t r = 0; r < m_roots.size(); ++r) {
        m_alikeRootOf[r] = static_cast<int>(r);
        // Compared as it is read with each root seen, latest first.
        bool alike = false;
        for (auto s = seen.rbegin(); s != seen.rend() && !alike; ++s) {
            StateSink compare{nullptr, &s->state};
            if (rootState(m_roots[r], compare, m_rootValues[r])) {
                m_alikeRootOf[r] = static_cast<int>(s->root);
                alike = true;
            }
        }
        if (alike) {
            ++alikeRootCount;
            continue;
        }
        std::vector<uint64_t> state;
        StateSink keep{&state, nullptr};
        if (!rootState(m_roots[r], keep, m_rootValues[r])) continue;
        if (seen.size() == MostAlikeRoots) seen.erase(seen.begin());
        seen.push_back({std::move(state), r});
    }
}

bool PipingCalculation::takesFromAlikeRoot(size_t r) const {
    return !m_alikeRootOf.empty() && m_alikeRootOf[r] != static_cast<int>(r);
}

void PipingCalculation::takeAlikeRoots() {
    for (size_t r = 0; r < m_alikeRootOf.size(); ++r) {
        if (!takesFromAlikeRoot(r)) continue;
        const RootValues& from = m_rootValues[static_cast<size_t>(m_alikeRootOf[r])];
        const RootValues& to = m_rootValues[r];
        for (size_t i = 0; i < from.flows.size(); ++i)
            *to.flows[i] = *from.flows[i];
        for (size_t i = 0; i < from.modes.size(); ++i)
            std::copy(from.modes[i]->begin(), from.modes[i]->end(), to.modes[i]->begin());
        for (size_t i = 0; i < from.totals.size(); ++i)
            *to.totals[i] = *from.totals[i];
    }
}

template <typename Flow, typename Value>
void PipingCalculation::eachOtherModeValue(Flow&& flow, Value&& value) const {
    // The units of the roots walked (a root alike another takes every value
    // of that root's units at the cycle's end), depth first.
    std::vector<int> pending;
    for (size_t r = 0; r < m_roots.size(); ++r) {
        if (takesFromAlikeRoot(r)) continue;
        pending.push_back(m_roots[r]);
        while (!pending.empty()) {
            const int node = pending.back();
            pending.pop_back();
            const std::vector<int>& children = childrenOf(node);
            pending.insert(pending.end(), children.rbegin(), children.rend());
            const int unit = m_nodes[static_cast<size_t>(node)].unit;
            const std::array<ModeValues*, ModeValueCount> unitValues = modeValuesOf(unitAt(unit));
            for (int m = 0; m < kFlowModeCount; ++m) {
                if (m == PurgeMode) continue;
                for (int p = 0; p < 2; ++p)
                    flow(pipeFlowOf(unit, p, m));
                eachFittingFlows(unit, m,
                                 [&](const FittingFlows& f) { flow(*f.flows[static_cast<size_t>(m)]); });
                for (ModeValues* values : unitValues)
                    value((*values)[m]);
            }
        }
    }
}

bool PipingCalculation::otherModesHold() const {
    if (!m_otherModes) return false;
    for (int m = 0; m < kFlowModeCount; ++m)
        if (m != PurgeMode && std::bit_cast<uint64_t>(m_otherModes->flowRates[static_cast<size_t>(m)]) !=
                                  std::bit_cast<uint64_t>(m_design.flowRate[m]))
            return false;
    return true;
}

void PipingCalculation::keepOtherModes() {
    if (!m_otherModes) m_otherModes.emplace();
    OtherModes& kept = *m_otherModes;
    for (int m = 0; m < kFlowModeCount; ++m)
        kept.flowRates[static_cast<size_t>(m)] = m_design.flowRate[m];
    // At most every unit's: its pipes' and fittings' states and its values.
    constexpr size_t others = kFlowModeCount - 1;
    const size_t flows = (m_pipeFlows.size() / kFlowModeCount + m_fittingFlows.size()) * others;
    const size_t values = m_design.network.pipingUnits.size() * ModeValueCount * others;
    kept.flows.reserve(flows);
    kept.flowPlaces.reserve(flows);
    kept.values.reserve(values);
    kept.valuePlaces.reserve(values);
    kept.flows.clear();
    kept.flowPlaces.clear();
    kept.values.clear();
    kept.valuePlaces.clear();
    eachOtherModeValue(
        [&kept](FlowInfo& f) {
            kept.flows.push_back(f);
            kept.flowPlaces.push_back(&f);
        },
        [&kept](double& x) {
            kept.values.push_back(x);
            kept.valuePlaces.push_back(&x);
        });
}

void PipingCalculation::takeOtherModes() {
    // Put back where the keep found them: the walk would find the same
    // places in the same order.
    const OtherModes& kept = *m_otherModes;
    for (size_t i = 0; i < kept.flowPlaces.size(); ++i)
        *kept.flowPlaces[i] = kept.flows[i];
    for (size_t i = 0; i < kept.valuePlaces.size(); ++i)
        *kept.valuePlaces[i] = kept.values[i];
}

PipingCalculation::PassResult PipingCalculation::runPass(int pass) {
    const bool useLocal = pass > 0;
    // The modes this pass walks: every mode in the layout pass.
    auto walked = [this, pass](int m) { return pass == 0 || walks(m); };
    // The filling pass of a cycle that walks the purge mode alone keeps the
    // ladders the layout pass of the last full cycle recorded (its first
    // mode's walk, which records them again, is not walked).
    const bool keepLadders = pass > 0 && m_walkedModes != AllModes;
    if (!keepLadders) {
        m_ladders.clear();
        std::fill(m_ladderOfHead.begin(), m_ladderOfHead.end(), -1);
    }
    if (pass == 0) {
        m_rootUsesLadders.assign(m_roots.size(), false);
        m_rootLadders.assign(m_roots.size(), {0, 0});
    }
    m_statesFromLadder.assign(pass > 0 && leavesLadderStatesToLadders ? m_nodes.size() : 0, 0);
    m_leftStates.clear();
    if (m_nodes.empty()) return PassResult::Done;
    // The volumes and lengths the totals add up are the pipes' and fittings',
    // which nothing in the walks below changes: one walk of the whole network
    // serves every root. Between the layout pass and the filling pass only
    // the flows move, so the layout pass's walk serves both.
    if (pass == 0 && !m_roots.empty()) calculateRootTotals();

    for (size_t r = 0; r < m_roots.size(); ++r) {
        // A root alike one passed before takes its values at the cycle's end.
        if (takesFromAlikeRoot(r)) continue;
        const int root = m_roots[r];
        const int u = m_nodes[static_cast<size_t>(root)].unit;
        PipingUnit& unit = unitAt(u);
        m_layoutValid = true;
        for (int m = 0; m < kFlowModeCount; ++m) {
            if (!walked(m)) continue;
            const double flow = m_design.flowRate[m];
            unit.localEquivalentResistanceCoefficient[m] =
                CalculateLocalResistanceCoefficient(m_options.firstPassReynoldsNumber, u, m, useLocal);
            unit.localEquivalentFlowRate[m] = flow;
            unit.localPressureDrop[m] = CalculateUnitPressureDrop(u, flow, m, 0);
            CalculatePipeFlowInfo(u, m);
        }
        m_layoutValid = true;
        if (childrenOf(root).empty()) {
            if (isCircuit(unit)) {
                for (int m = 0; m < kFlowModeCount; ++m) {
                    if (!walked(m)) continue;
                    unit.totalEquivalentResistanceCoefficient[m] =
                        unit.localEquivalentResistanceCoefficient[m];
                    unit.childPressureDrop[m] = 0;
                    unit.childEquivalentFlowRate[m] = 0;
                    unit.childPressureDropMax[m] = 0;
                    unit.branchTotalPressureDrop[m] = unit.localPressureDrop[m];
                    CalculatePipeFlowInfo(u, m);
                }
                continue;
            }
            message(text(13145) + QString::number(r + 1) + QStringLiteral(".") + CR + text(13146));
            m_layoutValid = false;
            stopCalculation = true;
            m_failed = true;
            workOutLeftStates();
            return PassResult::Failed;
        }
        m_rootLadderCount = 0;
        m_reverseReturnLayoutValid = true;
        const size_t firstLadder = keepLadders ? m_rootLadders[r].first : m_ladders.size();
        std::array<double, kFlowModeCount> coefficient{};
        for (int m = 0; m < kFlowModeCount; ++m) {
            if (stopCalculation) {
                m_reverseReturnLayoutValid = false;
                continue;
            }
            // The layout and the ladders are those of every flow mode, and the
            // filling pass works every mode's coefficients out again: the
            // layout pass walks the first mode only.
            if (pass == 0 && m > 0) continue;
            if (!walked(m)) continue;
            coefficient[static_cast<size_t>(m)] = resistanceWalk(root, false, m, useLocal);
        }
        const bool ladders = m_reverseReturnLayoutValid && !stopCalculation &&
                             (keepLadders ? static_cast<bool>(m_rootUsesLadders[r]) : m_rootLadderCount != 0);
        if (pass == 0) {
            m_rootUsesLadders[r] = ladders;
            m_rootLadders[r] = {firstLadder, m_ladders.size()};
            continue;
        }
        if (ladders) {
            const size_t endLadder = keepLadders ? m_rootLadders[r].second : m_ladders.size();
            if (!applyLadderFlows(firstLadder, endLadder)) {
                workOutLeftStates();
                return PassResult::Failed;
            }
            markLadderStates(firstLadder, endLadder);
            for (int m = 0; m < kFlowModeCount; ++m)
                if (walked(m)) coefficient[static_cast<size_t>(m)] = resistanceWalk(root, true, m, useLocal);
        }
        if (stopCalculation) continue;
        for (int m = 0; m < kFlowModeCount; ++m) {
            if (!walked(m)) continue;
            unit.childEquivalentResistanceCoefficient[m] =
                m_layoutValid ? coefficient[static_cast<size_t>(m)] : 0.0;
            unit.totalEquivalentResistanceCoefficient[m] =
                unit.childEquivalentResistanceCoefficient[m] + unit.localEquivalentResistanceCoefficient[m];
            if (!m_layoutValid) unit.childPressureDrop[m] = 0;
            unit.childEquivalentFlowRate[m] = m_design.flowRate[m];
            if (!isReverseReturn(unit)) unit.childPressureDrop[m] = pressureWalk(root, m);
        }
    }
    if (pass == 0) return PassResult::Done;
    distributeReverseReturnFlows();
    accumulateReverseReturnPressureDrops();
    for (size_t r = 0; r < m_roots.size(); ++r) {
        if (stopCalculation) break;
        if (takesFromAlikeRoot(r)) continue;
        for (int m = 0; m < kFlowModeCount; ++m)
            if (walked(m)) branchTotalWalk(m_roots[r], m);
    }
    return PassResult::Done;
}

// ---------------------------------------------------------------------------
// Subtree walks

void PipingCalculation::reportOpenLoop(int node) {
    message(text(13144) + CR + text(13146), MessageIcon::Warning);
    select(node);
    m_layoutValid = false;
    stopCalculation = true;
}

// The walks below keep stacks of their own rather than calling themselves:
// a reverse-return ladder nests one level per circuit, deeper than the
// thread's stack allows. Each frame holds a node, the child it is at and
// what the node gathers from its children; `result` carries a finished
// node's value up to its parent frame.

double PipingCalculation::resistanceWalk(int top, bool ladderPass, int mode, bool useLocal) {
    struct Frame {
        int node;
        size_t next;
        size_t branches; // where its children's coefficients start in `branches`
    };
    std::vector<Frame> stack;
    // The coefficients of the open frames' children, frame after frame: one
    // list kept for every walk rather than one made for each node.
    std::vector<double>& branches = m_walkBranches;
    branches.clear();
    double result = 0.0;
    // Pushes a frame for a node with children; otherwise sets its result.
    auto open = [&](int node) {
        result = 0.0;
        if (!m_layoutValid || stopCalculation) return false;
        const std::vector<int>& children = childrenOf(node);
        if (children.empty()) {
            if (!isCircuit(unitOf(node))) reportOpenLoop(node);
            return false;
        }
        stack.push_back({node, 0, branches.size()});
        branches.resize(branches.size() + children.size(), 0.0);
        return true;
    };
    // The child at f.next has returned `result`.
    auto close = [&](Frame& f) {
        const size_t i = f.next++;
        PipingUnit& unit = unitOf(childrenOf(f.node)[i]);
        unit.childEquivalentResistanceCoefficient[mode] = result;
        if (isReverseReturn(unit)) unit.childEquivalentResistanceCoefficient[mode] = 0.0;
        double& branch = branches[f.branches + i];
        branch =
            unit.childEquivalentResistanceCoefficient[mode] + unit.localEquivalentResistanceCoefficient[mode];
        unit.totalEquivalentResistanceCoefficient[mode] = branch;
    };
    if (!open(top)) return result;
    while (!stack.empty()) {
        Frame& f = stack.back();
        const std::vector<int>& children = childrenOf(f.node);
        if (f.next == children.size()) {
            result = CombineParallelResistanceCoefficients(
                std::span<const double>(branches.data() + f.branches, children.size()));
            branches.resize(f.branches);
            stack.pop_back();
            if (!stack.empty()) close(stack.back());
            continue;
        }
        const size_t i = f.next;
        const int child = children[i];
        const int u = m_nodes[static_cast<size_t>(child)].unit;
        PipingUnit& unit = unitAt(u);
        if (isReverseReturn(unit) && !isReverseReturn(unitOf(f.node))) {
            if (ladderPass) {
                // The ladder is one element: its solved coefficient stands for
                // the whole group (its circuits beside the head included).
                const int ladder = m_ladderOfHead[static_cast<size_t>(child)];
                if (ladder >= 0) {
                    unit.childEquivalentResistanceCoefficient[mode] = 0.0;
                    result = m_ladders[static_cast<size_t>(ladder)].equivalent[static_cast<size_t>(mode)];
                    stack.pop_back();
                    if (!stack.empty()) close(stack.back());
                    continue;
                }
            } else if (mode == 0) {
                checkReverseReturnLayout(child, static_cast<int>(i));
                if (m_reverseReturnLayoutValid) {
                    Ladder ladder;
                    ladder.head = child;
                    ladder.pairCount = m_reverseReturnPairCount;
                    m_ladderOfHead[static_cast<size_t>(child)] = static_cast<int>(m_ladders.size());
                    m_ladders.push_back(std::move(ladder));
                    ++m_rootLadderCount;
                }
            }
        }
        unit.localEquivalentResistanceCoefficient[mode] =
            CalculateLocalResistanceCoefficient(m_options.firstPassReynoldsNumber, u, mode, useLocal);
        if (!open(child)) close(f); // nothing was pushed: f still stands
    }
    return result;
}

double PipingCalculation::pressureWalk(int top, int mode) {
    struct Frame {
        int node;
        size_t next;
        int unresisted;
        double groupFlow;
    };
    std::vector<Frame> stack;
    double result = 0.0;
    auto open = [&](int node) {
        result = 0.0;
        if (!m_layoutValid) return false;
        const int pu = m_nodes[static_cast<size_t>(node)].unit;
        PipingUnit& parent = unitAt(pu);
        const std::vector<int>& children = childrenOf(node);
        if (children.empty()) {
            if (!isCircuit(parent)) reportOpenLoop(node);
            return false;
        }
        parent.childPressureDrop[mode] =
            CalculateUnitPressureDrop(pu, parent.childEquivalentFlowRate[mode], mode, 1);
        // A branch without resistance takes the whole flow of its group (shared
        // with any other such branch): the group then has no pressure drop, and
        // the square-root rule alone would hand every branch a flow of 0.
        int unresisted = 0;
        for (int child : children)
            if (unitOf(child).totalEquivalentResistanceCoefficient[mode] == 0.0) ++unresisted;
        stack.push_back({node, 0, unresisted, parent.childEquivalentFlowRate[mode]});
        return true;
    };
    auto finish = [&](double value) {
        result = value;
        stack.pop_back();
        if (stack.empty()) return;
        Frame& f = stack.back();
        unitOf(childrenOf(f.node)[f.next++]).childPressureDrop[mode] = result;
    };
    if (!open(top)) return result;
    while (!stack.empty()) {
        Frame& f = stack.back();
        const std::vector<int>& children = childrenOf(f.node);
        if (f.next == children.size()) {
            finish(unitOf(f.node).childPressureDrop[mode]);
            continue;
        }
        const int child = children[f.next];
        const int u = m_nodes[static_cast<size_t>(child)].unit;
        PipingUnit& unit = unitAt(u);
        const double kt = unit.totalEquivalentResistanceCoefficient[mode];
        double flow = 0.0;
        if (f.unresisted > 0)
            flow = kt == 0.0 ? f.groupFlow / f.unresisted : 0.0;
        else
            flow = FlowAtPressureDrop(kt, unitOf(f.node).childPressureDrop[mode]);
        unit.localEquivalentFlowRate[mode] = flow;
        // The flow handed to the children is the unit's own flow; a
        // reverse-return pair hands on none (its ladder sets its circuits).
        unit.childEquivalentFlowRate[mode] =
            !childrenOf(child).empty() && !isReverseReturn(unit) ? flow : 0.0;
        if (!m_statesFromLadder.empty() &&
            (m_statesFromLadder[static_cast<size_t>(child)] >> mode & 1u) != 0) {
            m_leftStates.push_back({u, mode, flow});
            ++ladderStatesLeft;
        } else {
            CalculatePipeFlowInfo(u, mode);
        }
        unit.localPressureDrop[mode] = CalculateUnitPressureDrop(u, flow, mode, 0);
        if (stopCalculation) {
            finish(0.0);
            continue;
        }
        if (!open(child)) {
            unit.childPressureDrop[mode] = result;
            ++f.next;
        }
    }
    return result;
}

void PipingCalculation::branchTotalWalk(int top, int mode) {
    struct Frame {
        int node;
        size_t next;
        double largest;
    };
    std::vector<Frame> stack;
    // Pushes a frame for a node with children; a leaf is done at once.
    auto open = [&](int node) {
        PipingUnit& unit = unitOf(node);
        if (childrenOf(node).empty()) {
            unit.childPressureDropMax[mode] = 0.0;
            unit.branchTotalPressureDrop[mode] = unit.localPressureDrop[mode];
            return false;
        }
        stack.push_back({node, 0, 0.0});
        return true;
    };
    auto close = [&](Frame& f) {
        const PipingUnit& c = unitOf(childrenOf(f.node)[f.next++]);
        if (!isReverseReturn(c) && c.branchTotalPressureDrop[mode] > f.largest)
            f.largest = c.branchTotalPressureDrop[mode];
    };
    // A node with a reverse-return pair among its children heads a ladder (or
    // is one of its pairs): its totals are the ladder's paths, headers
    // included, wherever in the level its other branches stand.
    auto inLadder = [&](int node) {
        for (int child : childrenOf(node))
            if (isReverseReturnNode(child)) return true;
        return false;
    };
    if (!open(top)) return;
    while (!stack.empty()) {
        Frame& f = stack.back();
        const std::vector<int>& children = childrenOf(f.node);
        if (f.next == children.size()) {
            if (!inLadder(f.node)) {
                PipingUnit& unit = unitOf(f.node);
                unit.childPressureDropMax[mode] = f.largest;
                unit.branchTotalPressureDrop[mode] = f.largest + unit.localPressureDrop[mode];
            }
            stack.pop_back();
            if (!stack.empty()) close(stack.back());
            continue;
        }
        if (!open(children[f.next])) close(f);
    }
}

// ---------------------------------------------------------------------------
// Network totals: 0 fluid volume, 1 pipe length, 2 pipe-only length.

namespace {
void calculateLocal(PipingUnit& u, int quantity) {
    switch (quantity) {
    case 0:
        u.calculateLocalFluidVolume();
        break;
    case 1:
        u.calculateLocalPipeLength();
        break;
    default:
        u.calculateLocalPipeOnlyLength();
        break;
    }
}
void calculateBranchTotal(PipingUnit& u, int quantity) {
    switch (quantity) {
    case 0:
        u.calculateBranchTotalFluidVolume();
        break;
    case 1:
        u.calculateBranchTotalPipeLength();
        break;
    default:
        u.calculateBranchTotalPipeOnlyLength();
        break;
    }
}
double& childValue(PipingUnit& u, int quantity) {
    switch (quantity) {
    case 0:
        return u.childFluidVolume;
    case 1:
        return u.childPipeLength;
    default:
        return u.childPipeOnlyLength;
    }
}
double branchTotalValue(const PipingUnit& u, int quantity) {
    switch (quantity) {
    case 0:
        return u.branchTotalFluidVolume;
    case 1:
        return u.branchTotalPipeLength;
    default:
        return u.branchTotalPipeOnlyLength;
    }
}
} // namespace

void PipingCalculation::calculateRootTotals() {
    for (size_t r = 0; r < m_roots.size(); ++r) {
        if (takesFromAlikeRoot(r)) continue;
        const int root = m_roots[r];
        m_layoutValid = true;
        PipingUnit& u = unitOf(root);
        const std::array<double, 3> below =
            childrenOf(root).empty() ? std::array<double, 3>{} : subtreeTotals(root);
        for (int quantity = 0; quantity < 3; ++quantity) {
            calculateLocal(u, quantity);
            childValue(u, quantity) = below[static_cast<size_t>(quantity)];
            calculateBranchTotal(u, quantity);
        }
    }
}

// The three totals in one walk; a unit's branch total works out its local
// value as well.
std::array<double, 3> PipingCalculation::subtreeTotals(int top) {
    struct Frame {
        int node;
        size_t next;
        std::array<double, 3> sum;
    };
    std::vector<Frame> stack;
    std::array<double, 3> result{};
    auto open = [&](int node) {
        result = {};
        if (!m_layoutValid) return false;
        if (childrenOf(node).empty()) {
            if (!isCircuit(unitOf(node))) m_layoutValid = false;
            return false;
        }
        stack.push_back({node, 0, {}});
        return true;
    };
    auto close = [&](Frame& f) {
        PipingUnit& u = unitOf(childrenOf(f.node)[f.next++]);
        for (int quantity = 0; quantity < 3; ++quantity) {
            const size_t q = static_cast<size_t>(quantity);
            childValue(u, quantity) = result[q];
            calculateBranchTotal(u, quantity);
            f.sum[q] += branchTotalValue(u, quantity);
        }
    };
    if (!open(top)) return result;
    while (!stack.empty()) {
        Frame& f = stack.back();
        const std::vector<int>& children = childrenOf(f.node);
        if (f.next == children.size()) {
            result = f.sum;
            stack.pop_back();
            if (!stack.empty()) close(stack.back());
            continue;
        }
        if (!open(children[f.next])) close(f);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Reverse-return layout checks

bool PipingCalculation::testReverseReturnSiblingForCircuit(int node, int position) {
    const int parent = m_nodes[static_cast<size_t>(node)].parent;
    const std::vector<int>& siblings = parent >= 0 ? childrenOf(parent) : m_roots;
    // The level needs a circuit of its own beside the pair; other branches
    // (pipe pairs, circuit chains) may stand anywhere in it.
    for (int sibling : siblings)
        if (isCircuit(unitOf(sibling))) return true;
    if (position != 0) layoutMessage(text(TextReverseReturnNeedsCircuit) + CR + unitOf(node).name);
    select(node);
    return false;
}

int PipingCalculation::testForReverseReturnLayout(int top) {
    // 0 when the layout below holds; otherwise the fault, each level up
    // selecting the child it came through.
    struct Frame {
        int node;
        size_t next;
    };
    if (childrenOf(top).empty()) return isReverseReturn(unitOf(top)) ? 4 : 0;
    std::vector<Frame> stack{{top, 0}};
    int result = 0;
    auto unwind = [&] {
        while (!stack.empty()) {
            select(childrenOf(stack.back().node)[stack.back().next]);
            stack.pop_back();
        }
    };
    while (!stack.empty()) {
        Frame& f = stack.back();
        const std::vector<int>& children = childrenOf(f.node);
        if (f.next == children.size()) {
            stack.pop_back();
            if (!stack.empty()) ++stack.back().next;
            continue;
        }
        const size_t k = f.next;
        const int child = children[k];
        if (!isReverseReturn(unitOf(child))) {
            ++f.next;
            continue;
        }
        ++m_reverseReturnPairCount;
        if (!testReverseReturnSiblingForCircuit(child, static_cast<int>(k))) {
            result = 2;
            unwind();
            break;
        }
        if (childrenOf(child).empty()) {
            // A pair without children.
            result = 4;
            unwind();
            break;
        }
        stack.push_back({child, 0});
    }
    return result;
}

void PipingCalculation::checkReverseReturnLayout(int head, int position) {
    if (!m_reverseReturnLayoutValid) return;
    if (!testReverseReturnSiblingForCircuit(head, position)) {
        // Without the ladder its circuits would carry nothing: the layout
        // is said and the run stops.
        m_reverseReturnLayoutValid = false;
        select(head);
        layoutMessage(text(13142) + CR + unitOf(head).name);
        stopCalculation = true;
        return;
    }
    m_reverseReturnPairCount = 1;
    int r = testForReverseReturnLayout(head);
    if (m_reverseReturnPairCount < 2) {
        select(head);
        r = 1;
    }
    if (r == 0) return;
    m_reverseReturnLayoutValid = false;
    if (r == 4) return; // the walk reports the pair without children as an open loop
    layoutMessage(text(r == 1 ? 13141 : 13142) + CR + unitOf(head).name);
    stopCalculation = true;
}

// ---------------------------------------------------------------------------
// Reverse-return ladders

void PipingCalculation::ladderCoefficients(int mode, int head, int pairCount, std::vector<double>& S,
                                           std::vector<double>& R, std::vector<double>& G) const {
    const int n = pairCount;
    S.assign(static_cast<size_t>(n) + 2, 0.0);
    R.assign(static_cast<size_t>(n) + 2, 0.0);
    G.assign(static_cast<size_t>(n) + 2, 0.0);
    int node = head >= 0 ? m_nodes[static_cast<size_t>(head)].parent : -1;
    std::vector<double> circuits;
    for (int L = 1; node >= 0 && L <= n + 1; ++L) {
        int next = -1;
        circuits.clear();
        for (int child : childrenOf(node)) {
            const int unit = m_nodes[static_cast<size_t>(child)].unit;
            const PipingUnit& u = unitAt(unit);
            if (isReverseReturn(u)) {
                double s = pipeFlowOf(unit, 0, mode).resistanceCoefficient;
                double r = pipeFlowOf(unit, 1, mode).resistanceCoefficient;
                eachFittingFlows(unit, mode, [&](const FittingFlows& f) {
                    const double k = f.flows[static_cast<size_t>(mode)]->resistanceCoefficient;
                    if (f.category == SupplyFittings)
                        s += k;
                    else if (f.category == ReturnFittings)
                        r += k;
                });
                if (L <= n) {
                    S[static_cast<size_t>(L)] = s;
                    R[static_cast<size_t>(L)] = r;
                }
                next = child;
            } else {
                // A circuit with sub-circuits in series below it resists as
                // the whole chain, a pipe pair as itself and all below it.
                circuits.push_back(u.totalEquivalentResistanceCoefficient[mode]);
            }
        }
        G[static_cast<size_t>(L)] = CombineParallelResistanceCoefficients(circuits);
        node = next;
    }
}

namespace {
// The coefficient vector k(0..3n) of a ladder from its sides and groups.
std::vector<double> coefficientVector(int n, const std::vector<double>& S, const std::vector<double>& R,
                                      const std::vector<double>& G) {
    std::vector<double> k(static_cast<size_t>(3 * n) + 1, 0.0);
    auto at = [&k](int i) -> double& { return k[static_cast<size_t>(i)]; };
    auto s = [&S](int j) { return S[static_cast<size_t>(j)]; };
    auto r = [&R](int j) { return R[static_cast<size_t>(j)]; };
    auto g = [&G](int j) { return G[static_cast<size_t>(j)]; };
    at(0) = r(1);
    at(1) = s(1);
    at(2) = g(1) + r(1);
    for (int j = 2; j <= n; ++j)
        at(3 * j - 3) = g(j);
    for (int j = 2; j <= n - 1; ++j) {
        at(3 * j - 2) = s(j);
        at(3 * j - 1) = r(j);
    }
    at(3 * n - 2) = s(n) + g(n + 1);
    at(3 * n - 1) = r(n);
    at(3 * n) = s(n);
    return k;
}
} // namespace

std::vector<double> PipingCalculation::GetResistanceCoefficientKMatrix(int mode, const QString& headKey,
                                                                       int pairCount) {
    int head = -1;
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].key == headKey) head = static_cast<int>(i);
    std::vector<double> S, R, G;
    ladderCoefficients(mode, head, pairCount, S, R, G);
    return coefficientVector(pairCount, S, R, G);
}

bool PipingCalculation::applyLadderFlows(size_t firstLadder, size_t endLadder) {
    for (size_t P = firstLadder; P < endLadder; ++P) {
        Ladder& ladder = m_ladders[P];
        const int n = ladder.pairCount;
        const auto found = m_ladderFlows.find(ladder.head);
        if (found == m_ladderFlows.end()) {
            select(ladder.head);
            message(text(TextLadderUnsolvable) + CR + unitOf(ladder.head).name, MessageIcon::Warning);
            m_failed = true;
            return false;
        }
        for (int m = 0; m < kFlowModeCount; ++m) {
            if (!walks(m)) continue;
            const size_t mi = static_cast<size_t>(m);
            std::vector<double> S, R, G;
            ladderCoefficients(m, ladder.head, n, S, R, G);
            ladder.coefficients[mi] = coefficientVector(n, S, R, G);
            const LadderFlows& f = found->second[mi];
            std::vector<double> p(static_cast<size_t>(n) + 2, 0.0);
            std::vector<std::array<double, 2>> q(static_cast<size_t>(n) + 2, {0.0, 0.0});
            double r = 0.0;
            const double Q = f.inflow;
            if (Q > 0.0) {
                auto share = [Q](const std::vector<double>& v, int i) {
                    return i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] / Q : 0.0;
                };
                for (int L = 1; L <= n + 1; ++L)
                    p[static_cast<size_t>(L)] = share(f.group, L);
                for (int L = 1; L <= n; ++L) {
                    q[static_cast<size_t>(L + 1)][0] = share(f.supply, L);
                    q[static_cast<size_t>(n + 2 - L)][1] = share(f.ret, L);
                }
                // The ladder's coefficient: the head it loses over Q^2.
                r = f.head > 0.0 ? f.head / (Q * Q) : 0.0;
            }
            ladder.equivalent[mi] = r;
            ladder.branchFractions[mi] = std::move(p);
            ladder.headerFractions[mi] = std::move(q);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Network solution

struct PipingCalculation::NetworkPlacement {
    HydraulicNetwork net;
    bool ladders = false;
    struct Placed {
        int node;
        int element;       // the unit's element (a ladder pair: its supply side)
        int returnElement; // a ladder pair's return side, else -1
    };
    std::vector<Placed> placed;
    struct LadderLevels {
        int head;
        size_t levelCount;                            // levels 1.. and one before them
        std::vector<std::pair<size_t, int>> branches; // (level, placed branch), in the order placed
        std::vector<int> pairs;                       // per level 1..: placed pair, -1 when none
        int inlet = -1, outlet = -1;                  // network nodes
    };
    std::vector<LadderLevels> ladderLevels;
    // The runs of the other kind of mode (purging or not) than the ones
    // the network holds, taken in the same walk over the units when a
    // later mode wants them: (element, c, beta) in the order added.
    struct Run {
        int element;
        double c, beta;
    };
    std::vector<Run> otherRuns;
    bool haveOtherRuns = false;
};

// The network is laid out depth first, each node added before the nodes
// that hang below it (the order the node equations eliminate in). The walk
// keeps a list of pending steps of its own: a ladder nests one level per
// circuit.
struct PipingCalculation::PlacementStep {
    enum Kind { Unit, Children, LadderCircuit } kind;
    int node;
    int in;
    int out;
    size_t ladder = 0; // LadderCircuit: the ladder's record and level
    size_t level = 0;
};

void PipingCalculation::placeSubtree(NetworkPlacement& np, int node, int in, int out) {
    std::vector<PlacementStep> pending{{PlacementStep::Children, node, in, out}};
    while (!pending.empty()) {
        const PlacementStep step = pending.back();
        pending.pop_back();
        if (step.kind == PlacementStep::Children) {
            placeChildren(np, step, pending);
            continue;
        }
        if (step.kind == PlacementStep::LadderCircuit)
            np.ladderLevels[step.ladder].branches.push_back({step.level, static_cast<int>(np.placed.size())});
        const PipingUnit& u = unitOf(step.node);
        // A reverse-return pair outside a solved ladder resists with its own
        // pipes only, as in the tree's walks.
        if (isReverseReturn(u) || childrenOf(step.node).empty()) {
            np.placed.push_back({step.node, np.net.addElement(step.in, step.out), -1});
            continue;
        }
        // The unit's supply and return sides carry the same flow, in series
        // with its children: one element before them.
        const int x = np.net.addNode();
        np.placed.push_back({step.node, np.net.addElement(step.in, x), -1});
        pending.push_back({PlacementStep::Children, step.node, x, step.out});
    }
}

void PipingCalculation::placeChildren(NetworkPlacement& np, const PlacementStep& step,
                                      std::vector<PlacementStep>& pending) {
    const std::vector<int>& children = childrenOf(step.node);
    if (np.ladders && !isReverseReturn(unitOf(step.node))) {
        // A solved ladder stands for the whole group of children.
        for (int child : children)
            if (isReverseReturn(unitOf(child)) && m_ladderOfHead[static_cast<size_t>(child)] >= 0) {
                placeLadder(np, child, step.in, step.out, pending);
                return;
            }
    }
    // Last pushed, first placed: the children in their order.
    for (size_t i = children.size(); i-- > 0;)
        pending.push_back({PlacementStep::Unit, children[i], step.in, step.out});
}

void PipingCalculation::placeLadder(NetworkPlacement& np, int head, int in, int out,
                                    std::vector<PlacementStep>& pending) {
    const int n = m_ladders[static_cast<size_t>(m_ladderOfHead[static_cast<size_t>(head)])].pairCount;
    // Level L's parent: the head's parent for L = 1, pair L - 1 after it.
    std::vector<int> levelParent;
    for (int node = m_nodes[static_cast<size_t>(head)].parent, L = 1; node >= 0 && L <= n + 1; ++L) {
        levelParent.push_back(node);
        int next = -1;
        for (int child : childrenOf(node))
            if (isReverseReturn(unitOf(child))) next = child;
        node = L <= n ? next : -1;
    }
    const size_t levels = levelParent.size();
    // Supply nodes s(0..levels-1), s(0) the inlet, and return nodes
    // t(1..levels), t(levels) the outlet; pair L joins s(L-1) to s(L) on
    // the supply side and t(L) to t(L+1) on the return side; the circuits of
    // level L join s(L-1) to t(L).
    std::vector<int> s(levels, in), t(levels + 1, out);
    for (size_t L = 1; L < levels; ++L) {
        s[L] = np.net.addNode();
        t[L] = np.net.addNode();
    }
    NetworkPlacement::LadderLevels record{head, levels + 1, {}, std::vector<int>(levels + 1, -1), in, out};
    for (size_t L = 1; L < levels; ++L) {
        const int pair = levelParent[L];
        record.pairs[L] = static_cast<int>(np.placed.size());
        const int supply = np.net.addElement(s[L - 1], s[L]);
        const int ret = np.net.addElement(t[L], t[L + 1]);
        np.placed.push_back({pair, supply, ret});
    }
    const size_t index = np.ladderLevels.size();
    np.ladderLevels.push_back(std::move(record));
    // The branches of every level (its circuits and any pipe pair with what
    // hangs below it), in order (last pushed, first placed).
    for (size_t L = levels; L >= 1; --L) {
        const std::vector<int>& children = childrenOf(levelParent[L - 1]);
        for (size_t i = children.size(); i-- > 0;)
            if (!isReverseReturn(unitOf(children[i])))
                pending.push_back({PlacementStep::LadderCircuit, children[i], s[L - 1], t[L], index, L});
    }
}

void PipingCalculation::addUnitRuns(NetworkPlacement& np, int index, int mode, bool alsoOther) const {
    const NetworkPlacement::Placed& placed = np.placed[static_cast<size_t>(index)];
    const PipingUnit& u = unitOf(placed.node);
    const bool purge = mode == PurgeMode;
    // As CalculateLocalResistanceCoefficient and CalculatePipeFlowInfo take them.
    const double density = purge ? PurgeWaterDensity : m_design.fluid.fluidDensity;
    const double viscosity = purge ? PurgeWaterViscosity : m_design.fluid.viscosity;
    const double otherDensity = purge ? m_design.fluid.fluidDensity : PurgeWaterDensity;
    const double otherViscosity = purge ? m_design.fluid.viscosity : PurgeWaterViscosity;
    for (int side = 0; side < 2; ++side) {
        const Pipe& pipe = *u.pipeSection[side];
        const double bore = pipe.pipeDiameter[1];
        // Each length sums its fittings in their order; purging passes
        // over the balancing valves.
        double length = pipe.Length + pipe.extraEqvLength;
        double otherLength = length;
        for (int c = 0; c < u.fittingCategoryCount; ++c) {
            if ((c == ReturnFittings ? 1 : 0) != side) continue;
            const PipeFittingList& list = *u.fittingList[c];
            for (int j = 0; j < list.fittingCount; ++j) {
                const PipeFitting& f = *list.fitting[j];
                const bool valve = f.fittingTypeID == kBalancingValveFitting;
                if (!(purge && valve)) length += f.eqvLength;
                if (alsoOther && !(!purge && valve)) otherLength += f.eqvLength;
            }
        }
        const int element = side == 1 && placed.returnElement >= 0 ? placed.returnElement : placed.element;
        np.net.addRun(element, ResistancePerFrictionFactor(length, bore, density),
                      ReynoldsNumber(density, FlowVelocity(1.0, bore), bore, viscosity));
        if (alsoOther)
            np.otherRuns.push_back(
                {element, ResistancePerFrictionFactor(otherLength, bore, otherDensity),
                 ReynoldsNumber(otherDensity, FlowVelocity(1.0, bore), bore, otherViscosity)});
    }
}

PipingCalculation::LadderFlows& PipingCalculation::ladderFlowsOf(int head, int mode) {
    auto found = m_ladderFlows.find(head);
    if (found == m_ladderFlows.end()) {
        auto spare = m_spareLadderFlows.extract(head);
        if (spare.empty()) {
            found = m_ladderFlows.try_emplace(head).first;
        } else {
            // No flows, as in a new entry, with the room of its lists kept
            // (a mode the solution fills sizes them again).
            for (LadderFlows& f : spare.mapped()) {
                f.inflow = 0.0;
                f.head = 0.0;
                f.group.clear();
                f.supply.clear();
                f.ret.clear();
                for (std::vector<double>& members : f.members)
                    members.clear();
            }
            found = m_ladderFlows.insert(std::move(spare)).position;
        }
    }
    return found->second[static_cast<size_t>(mode)];
}

void PipingCalculation::setPipeFlow(int unit, int p, int mode, double flow) {
    const bool purge = mode == PurgeMode;
    const Pipe& pipe = *unitAt(unit).pipeSection[p];
    FlowInfo& fi = pipeFlowOf(unit, p, mode);
    fi.flowRate = std::fabs(flow);
    fi.velocity = FlowVelocity(fi.flowRate, pipe.pipeDiameter[1]);
    fi.reynoldsNumber =
        ReynoldsNumber(purge ? PurgeWaterDensity : m_design.fluid.fluidDensity, fi.velocity,
                       pipe.pipeDiameter[1], purge ? PurgeWaterViscosity : m_design.fluid.viscosity);
}

void PipingCalculation::placeRuns(NetworkPlacement& np, int m) {
    np.net.clearRuns();
    if (np.haveOtherRuns) {
        // Taken with the runs of the modes before.
        for (const NetworkPlacement::Run& run : np.otherRuns)
            np.net.addRun(run.element, run.c, run.beta);
        np.haveOtherRuns = false;
    } else {
        bool otherLater = false;
        for (int later = m + 1; later < kFlowModeCount; ++later)
            otherLater = otherLater || (walks(later) && (later == PurgeMode) != (m == PurgeMode));
        np.otherRuns.clear();
        for (size_t i = 0; i < np.placed.size(); ++i)
            addUnitRuns(np, static_cast<int>(i), m, otherLater);
        np.haveOtherRuns = otherLater;
    }
}

void PipingCalculation::keepLadderFlows(const NetworkPlacement& np, int m) {
    const std::vector<double>& q = np.net.flows();
    auto flowOf = [&q](int element) { return std::fabs(q[static_cast<size_t>(element)]); };
    for (const NetworkPlacement::LadderLevels& levels : np.ladderLevels) {
        LadderFlows& f = ladderFlowsOf(levels.head, m);
        const size_t count = levels.levelCount;
        f.group.assign(count, 0.0);
        f.supply.assign(count, 0.0);
        f.ret.assign(count, 0.0);
        // Each level's list comes empty (ladderFlowsOf), its room
        // kept from the flows it held before.
        f.members.resize(count);
        f.inflow = 0.0;
        const std::vector<double>& heads = np.net.heads();
        f.head = heads[static_cast<size_t>(levels.inlet)] - heads[static_cast<size_t>(levels.outlet)];
        // Each level's sum takes its branches in the order placed.
        for (const auto& [L, i] : levels.branches) {
            const double q = flowOf(np.placed[static_cast<size_t>(i)].element);
            f.group[L] += q;
            f.members[L].push_back(q);
        }
        for (size_t L = 1; L < count; ++L) {
            f.inflow += f.group[L];
            if (levels.pairs[L] >= 0) {
                const NetworkPlacement::Placed& pair = np.placed[static_cast<size_t>(levels.pairs[L])];
                f.supply[L] = flowOf(pair.element);
                f.ret[L] = flowOf(pair.returnElement);
            }
        }
    }
}

bool PipingCalculation::solveNetworkFlows() {
    // Only this solution's ladders have flows; the entries before lend
    // their room.
    m_spareLadderFlows.merge(m_ladderFlows);
    m_ladderFlows.clear();
    // A pipe the solution gives no flow keeps none, and the filling pass
    // evaluates it at the first-pass Reynolds number. A mode the cycle does
    // not walk keeps what it holds, and its solution's steps count again.
    for (int u = 0; u < m_design.network.pipingUnitCount(); ++u)
        for (int m = 0; m < kFlowModeCount; ++m)
            for (int p = 0; p < 2 && walks(m); ++p) {
                FlowInfo& fi = pipeFlowOf(u, p, m);
                fi.flowRate = 0.0;
                fi.velocity = 0.0;
                fi.reynoldsNumber = 0.0;
            }
    const auto step = [this] {
        yieldToEvents();
        return !stopCalculation;
    };
    // Unless the Run keeps them, only this solution's roots take each other's.
    if (!m_keepSolutions)
        for (std::vector<HydraulicNetwork>& solved : m_solvedNetworks)
            solved.clear();
    m_rootSteps.assign(m_roots.size(), 0);
    if (m_walkedModes == AllModes) m_modeSteps.assign(m_roots.size(), {});
    if (m_rootPatterns.size() != m_roots.size()) m_rootPatterns.assign(m_roots.size(), nullptr);
    for (size_t r = 0; r < m_roots.size(); ++r) {
        if (takesFromAlikeRoot(r)) {
            // Its solution is the one of the root it is alike, step for step.
            const int steps = m_rootSteps[static_cast<size_t>(m_alikeRootOf[r])];
            m_rootSteps[r] = steps;
            lastPassCount += steps;
            continue;
        }
        const int root = m_roots[r];
        const int rootUnit = m_nodes[static_cast<size_t>(root)].unit;
        for (int m = 0; m < kFlowModeCount; ++m)
            if (walks(m))
                for (int p = 0; p < 2; ++p)
                    setPipeFlow(rootUnit, p, m, m_design.flowRate[m]);
        if (childrenOf(root).empty()) continue;
        NetworkPlacement np;
        np.ladders = m_rootUsesLadders[r];
        const int inlet = np.net.addNode();
        placeSubtree(np, root, inlet, 0);
        np.net.iterationLimit = flowPassLimit;
        if (!np.net.takePattern(m_rootPatterns[r])) np.net.takePattern(m_lastPattern);
        int runsOf = -1; // the mode whose runs the network holds
        for (int m = 0; m < kFlowModeCount; ++m) {
            std::array<int, kFlowModeCount>& steps = m_modeSteps[r];
            if (!walks(m)) {
                lastPassCount += steps[static_cast<size_t>(m)];
                m_rootSteps[r] += steps[static_cast<size_t>(m)];
                continue;
            }
            // A mode's runs depend only on whether it purges (water, and no
            // balancing valve): a mode that runs as the one before keeps them.
            if (runsOf < 0 || (m == PurgeMode) != (runsOf == PurgeMode)) placeRuns(np, m);
            runsOf = m;
            // A mode without flow still gives its ladders their shares.
            const double flow = m_design.flowRate[m];
            const double inflow = flow != 0.0 ? flow : AssumedLadderFlow;
            // Roots laid out alike (manifolds of equal modules) pose one
            // problem, and so does a mode the cycle before solved as it
            // stands: it is solved once and its solution taken after.
            std::vector<HydraulicNetwork>& kept = m_solvedNetworks[static_cast<size_t>(m)];
            HydraulicNetwork::Outcome outcome = HydraulicNetwork::Outcome::Solved;
            const auto same = std::find_if(kept.begin(), kept.end(), [&](const HydraulicNetwork& solved) {
                return np.net.takeSolutionOf(solved, inlet, inflow, m_options.firstPassReynoldsNumber);
            });
            if (same != kept.end()) {
                ++takenSolutionCount;
                if (!step()) return false;
            } else {
                outcome = np.net.solve(inlet, inflow, m_options.firstPassReynoldsNumber, step);
                if (outcome == HydraulicNetwork::Outcome::Solved) {
                    if (kept.size() == MostSolvedNetworks) kept.erase(kept.begin());
                    kept.push_back(np.net.solutionRecord());
                }
            }
            lastPassCount += np.net.iterations();
            m_rootSteps[r] += np.net.iterations();
            steps[static_cast<size_t>(m)] = np.net.iterations();
            if (outcome == HydraulicNetwork::Outcome::Stopped) return false;
            if (outcome == HydraulicNetwork::Outcome::NotSettled) {
                results.flowsSettled = false;
                if (!m_unsettledReported) message(text(TextFlowsNotSettled), MessageIcon::Warning);
                m_unsettledReported = true;
            }
            const std::vector<double>& q = np.net.flows();
            if (flow != 0.0)
                for (const NetworkPlacement::Placed& placed : np.placed) {
                    const int u = m_nodes[static_cast<size_t>(placed.node)].unit;
                    setPipeFlow(u, 0, m, q[static_cast<size_t>(placed.element)]);
                    setPipeFlow(u, 1, m,
                                q[static_cast<size_t>(placed.returnElement >= 0 ? placed.returnElement
                                                                                : placed.element)]);
                }
            keepLadderFlows(np, m);
        }
        if (std::shared_ptr<const HydraulicNetwork::Pattern> recorded = np.net.pattern()) {
            m_rootPatterns[r] = recorded;
            m_lastPattern = std::move(recorded);
        }
    }
    return true;
}

std::vector<size_t> PipingCalculation::laddersOutermostFirst() const {
    std::vector<int> depth(m_ladders.size(), 0);
    for (size_t i = 0; i < m_ladders.size(); ++i)
        for (int n = m_ladders[i].head; n >= 0; n = m_nodes[static_cast<size_t>(n)].parent)
            ++depth[i];
    std::vector<size_t> order(m_ladders.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&depth](size_t a, size_t b) { return depth[a] < depth[b]; });
    return order;
}

void PipingCalculation::distributeReverseReturnFlows() {
    // A ladder inside a branch of another takes the flow that branch carries.
    const std::vector<size_t> order = laddersOutermostFirst();
    // Each ladder's levels, found once for every mode (the tree stays).
    std::vector<std::vector<int>> levelsOf(m_ladders.size());
    std::vector<bool> levelsFound(m_ladders.size(), false);
    for (int m = 0; m < kFlowModeCount; ++m) {
        if (!walks(m)) continue;
        const size_t mi = static_cast<size_t>(m);
        for (size_t index : order) {
            Ladder& ladder = m_ladders[index];
            if (ladder.branchFractions[mi].empty()) continue; // not solved (its root stopped)
            const int n = ladder.pairCount;
            const std::vector<double>& k = ladder.coefficients[mi];
            const int parentNode = m_nodes[static_cast<size_t>(ladder.head)].parent;
            const double Q = unitOf(parentNode).childEquivalentFlowRate[m];
            if (!levelsFound[index]) {
                levelsOf[index] = ladderLevels(ladder);
                levelsFound[index] = true;
            }
            const std::vector<int>& levels = levelsOf[index];
            // Looked up (and so made) as the first level needs it.
            const LadderFlows* solvedOfLadder = levels.empty() ? nullptr : &m_ladderFlows[ladder.head][mi];
            for (int L = 1; L <= static_cast<int>(levels.size()); ++L) {
                const int node = levels[static_cast<size_t>(L - 1)];
                const double groupCoefficient =
                    L == 1       ? k[2] - k[0]
                    : L == n + 1 ? k[static_cast<size_t>(3 * n - 2)] - k[static_cast<size_t>(3 * n)]
                                 : k[static_cast<size_t>(3 * L - 3)];
                const double groupFlow = Q * ladder.branchFractions[mi][static_cast<size_t>(L)];
                const double D = groupFlow * groupFlow * groupCoefficient;
                // The branches take their shares of the network solution.
                const LadderFlows& solved = *solvedOfLadder;
                const std::vector<double>* members =
                    solved.inflow > 0.0 && static_cast<size_t>(L) < solved.members.size()
                        ? &solved.members[static_cast<size_t>(L)]
                        : nullptr;
                size_t member = 0;
                // Counted only when a branch has no share of the solution: the
                // walks below leave the branches' coefficients as they are.
                int unresisted = -1;
                const auto countUnresisted = [&] {
                    int count = 0;
                    for (int child : childrenOf(node)) {
                        const PipingUnit& c = unitOf(child);
                        if (!isReverseReturn(c) && c.totalEquivalentResistanceCoefficient[m] == 0.0) ++count;
                    }
                    return count;
                };
                for (int child : childrenOf(node)) {
                    const int u = m_nodes[static_cast<size_t>(child)].unit;
                    PipingUnit& unit = unitAt(u);
                    if (isReverseReturn(unit)) {
                        if (L <= n) {
                            const double supply =
                                Q * ladder.headerFractions[mi][static_cast<size_t>(L + 1)][0];
                            unit.localEquivalentFlowRate[m] = supply;
                            pipeFlowOf(u, 0, m).flowRate = supply;
                            pipeFlowOf(u, 1, m).flowRate =
                                Q * ladder.headerFractions[mi][static_cast<size_t>(n + 2 - L)][1];
                        }
                    } else {
                        const double kc = unit.totalEquivalentResistanceCoefficient[m];
                        double flow = 0.0;
                        if (members && member < members->size()) {
                            flow = Q * (*members)[member] / solved.inflow;
                        } else {
                            if (unresisted < 0) unresisted = countUnresisted();
                            if (unresisted > 0)
                                flow = kc == 0.0 ? groupFlow / unresisted : 0.0;
                            else if (kc > 0.0 && D > 0.0)
                                flow = std::sqrt(D / kc);
                        }
                        // Its pipes take this flow in CalculatePipeFlowInfo below.
                        unit.localEquivalentFlowRate[m] = flow;
                        ++member;
                    }
                    unit.branchTotalPressureDrop[m] = 0.0;
                    unit.childPressureDropMax[m] = 0.0;
                    // CalculatePipeFlowInfo sets the unit's local drop.
                    CalculatePipeFlowInfo(u, m);
                    if (!isReverseReturn(unit)) {
                        // The branch's flow runs on through the units below it.
                        unit.childPressureDrop[m] = 0.0;
                        if (!childrenOf(child).empty()) {
                            unit.childEquivalentFlowRate[m] = unit.localEquivalentFlowRate[m];
                            unit.childPressureDrop[m] = pressureWalk(child, m);
                        }
                        unit.branchTotalPressureDrop[m] =
                            unit.localPressureDrop[m] + unit.childPressureDrop[m];
                    }
                }
            }
        }
    }
    yieldToEvents();
}

std::vector<int> PipingCalculation::ladderLevels(const Ladder& ladder) const {
    std::vector<int> levels;
    int node = m_nodes[static_cast<size_t>(ladder.head)].parent;
    for (int L = 1; node >= 0 && L <= ladder.pairCount + 1; ++L) {
        levels.push_back(node);
        // The level's last reverse-return pair leads on.
        int next = -1;
        for (int child : childrenOf(node))
            if (isReverseReturnNode(child)) next = child;
        node = next;
    }
    return levels;
}

void PipingCalculation::markLadderStates(size_t firstLadder, size_t endLadder) {
    if (m_statesFromLadder.empty()) return;
    for (size_t P = firstLadder; P < endLadder; ++P) {
        const Ladder& ladder = m_ladders[P];
        // The modes the spreading works this ladder in.
        unsigned modes = 0;
        for (int m = 0; m < kFlowModeCount; ++m)
            if (walks(m) && !ladder.branchFractions[static_cast<size_t>(m)].empty()) modes |= 1u << m;
        if (modes == 0) continue;
        for (int node : ladderLevels(ladder))
            for (int child : childrenOf(node))
                m_statesFromLadder[static_cast<size_t>(child)] |= static_cast<uint8_t>(modes);
    }
}

void PipingCalculation::workOutLeftStates() {
    // As the pressure walk would have left them: the states, then the
    // unit's drop at the flow it gave it.
    for (const LeftStates& left : m_leftStates) {
        CalculatePipeFlowInfo(left.unit, left.mode);
        unitAt(left.unit).localPressureDrop[left.mode] =
            CalculateUnitPressureDrop(left.unit, left.flow, left.mode, 0);
    }
    m_leftStates.clear();
}

void PipingCalculation::accumulateReverseReturnPressureDrops() {
    // A ladder inside a branch of another gives that branch its drop first.
    const std::vector<size_t> order = laddersOutermostFirst();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Ladder& ladder = m_ladders[*it];
        const int n = ladder.pairCount;
        const int parentNode = m_nodes[static_cast<size_t>(ladder.head)].parent;
        for (int m = 0; m < kFlowModeCount; ++m) {
            if (!walks(m) || ladder.branchFractions[static_cast<size_t>(m)].empty()) continue;
            std::vector<double> s(static_cast<size_t>(n) + 2, 0.0), r(static_cast<size_t>(n) + 2, 0.0),
                c(static_cast<size_t>(n) + 2, 0.0);
            std::vector<int> pairs(static_cast<size_t>(n) + 2, -1);
            int node = parentNode;
            for (int L = 1; node >= 0 && L <= n + 1; ++L) {
                int next = -1;
                for (int child : childrenOf(node)) {
                    const PipingUnit& u = unitOf(child);
                    if (isReverseReturn(u)) {
                        next = child;
                    } else {
                        c[static_cast<size_t>(L)] = std::max(c[static_cast<size_t>(L)],
                                                             u.localPressureDrop[m] + u.childPressureDrop[m]);
                    }
                }
                if (next >= 0 && L <= n) {
                    // A header side loses its pipe's drop and its fittings'.
                    const int pair = m_nodes[static_cast<size_t>(next)].unit;
                    s[static_cast<size_t>(L)] = sideDrop(pair, 0, m);
                    r[static_cast<size_t>(L)] = sideDrop(pair, 1, m);
                    pairs[static_cast<size_t>(L)] = next;
                }
                node = next;
            }
            // Path of group L: the supply sides before it, the group, the
            // return sides from it on (running sums from both ends).
            std::vector<double> path(static_cast<size_t>(n) + 2, 0.0);
            std::vector<double> returnsFrom(static_cast<size_t>(n) + 2, 0.0);
            for (int L = n; L >= 1; --L)
                returnsFrom[static_cast<size_t>(L)] =
                    returnsFrom[static_cast<size_t>(L + 1)] + r[static_cast<size_t>(L)];
            double largest = 0.0;
            double suppliesBefore = 0.0;
            for (int L = 1; L <= n + 1; ++L) {
                const double p =
                    c[static_cast<size_t>(L)] + suppliesBefore + returnsFrom[static_cast<size_t>(L)];
                path[static_cast<size_t>(L)] = p;
                if (p > largest) largest = p;
                if (L <= n) suppliesBefore += s[static_cast<size_t>(L)];
            }
            PipingUnit& parent = unitOf(parentNode);
            parent.childPressureDrop[m] = largest;
            parent.childPressureDropMax[m] = largest;
            parent.branchTotalPressureDrop[m] = parent.localPressureDrop[m] + largest;
            for (int j = 1; j <= n; ++j) {
                if (pairs[static_cast<size_t>(j)] < 0) continue;
                PipingUnit& pair = unitOf(pairs[static_cast<size_t>(j)]);
                pair.branchTotalPressureDrop[m] = path[static_cast<size_t>(j + 1)];
                pair.childPressureDrop[m] = c[static_cast<size_t>(j + 1)];
                pair.childPressureDropMax[m] = c[static_cast<size_t>(j + 1)];
            }
        }
    }
    yieldToEvents();
}

// ---------------------------------------------------------------------------
// Purge flow and purge pump

int PipingCalculation::firstIdleCircuit() const {
    // The circuits' nodes, in the tree's order.
    std::vector<int> circuits;
    for (size_t node = 0; node < m_nodes.size(); ++node)
        if (isCircuit(unitAt(m_nodes[node].unit))) circuits.push_back(static_cast<int>(node));
    for (int m = 0; m < kFlowModeCount && !circuits.empty(); ++m) {
        const double flow = m_design.flowRate[m];
        if (flow == 0.0) continue; // a mode without flow leaves every circuit idle
        const double least = IdleCircuitShare * std::fabs(flow) / static_cast<int>(circuits.size());
        for (int node : circuits)
            if (!(pipeFlowOf(m_nodes[static_cast<size_t>(node)].unit, 0, m).flowRate > least)) return node;
    }
    return -1;
}

bool PipingCalculation::AutoAdjustPurgeFlowRate() {
    if (m_design.network.pipingUnitCount() == 0 || !m_options.autoFlow) return false;
    double smallest = NoCircuitVelocity;
    const PipingUnit* slowest = nullptr;
    for (int i = 0; i < m_design.network.pipingUnitCount(); ++i) {
        const PipingUnit& u = unitAt(i);
        if (!isCircuit(u)) continue;
        const double v0 = pipeFlowOf(i, 0, PurgeMode).velocity;
        const double v1 = pipeFlowOf(i, 1, PurgeMode).velocity;
        if (slowest == nullptr || std::min(v0, v1) < smallest) {
            smallest = std::min(v0, v1);
            slowest = &u;
        }
    }
    // Without a circuit there is no velocity to aim at.
    if (slowest == nullptr) return false;
    double& purgeFlow = m_design.flowRate[PurgeMode];
    const double target = m_design.fluid.purgingTargetVelocity[0];
    PurgeSearch& s = m_purgeSearch;
    auto giveUp = [&](int id) {
        results.purgeFlowSettled = false;
        m_adjustmentGivenUp = true;
        m_failed = true;
        // The name follows the sentence after a blank, wherever the message
        // box or a log takes the line break away.
        message(text(id).trimmed() + QStringLiteral(" ") + CR + slowest->name, MessageIcon::Warning);
        return false;
    };
    // Without a flow known to be fast enough, raising the flow has to speed
    // the slowest circuit up. Where it did not, the fastest the slowest
    // circuit gets lies between the two flows: the search narrows in on it
    // and gives up when it is still short of the target there.
    auto slowerAtLargerFlow = [&] {
        return !s.haveAbove && s.haveBelow && purgeFlow > s.belowFlow && smallest <= s.belowVelocity;
    };
    auto narrow = [&] {
        if (purgeFlow <= s.belowFlow * PurgeSearchResolution) return giveUp(TextPurgeFlowUnreachable);
        s.haveCeiling = true;
        s.ceilingFlow = purgeFlow;
        purgeFlow = std::sqrt(s.belowFlow * purgeFlow);
        return true;
    };
    if (!(smallest > 0.0)) {
        if (slowerAtLargerFlow()) return narrow();
        // A circuit without flow cannot be brought to a velocity by scaling
        // the system flow: the run's check of idle circuits names it.
        m_adjustmentGivenUp = true;
        results.purgeFlowSettled = false;
        return false;
    }
    if (std::fabs(smallest - target) < PurgeVelocityTolerance) return false;
    if (smallest < target) {
        if (slowerAtLargerFlow()) return narrow();
        if (!s.haveBelow || purgeFlow > s.belowFlow) {
            s.haveBelow = true;
            s.belowFlow = purgeFlow;
            s.belowVelocity = smallest;
        }
    } else if (!s.haveAbove || purgeFlow < s.aboveFlow) {
        s.haveAbove = true;
        s.aboveFlow = purgeFlow;
    }
    // The proportional step, kept inside the flows known to lie on either
    // side of the target (halving the bracket where it would leave it) and
    // within a factor of the flow before.
    double next = purgeFlow * target / smallest;
    next = std::clamp(next, purgeFlow / PurgeStepFactor, purgeFlow * PurgeStepFactor);
    if (s.haveBelow && s.haveAbove && !(next > s.belowFlow && next < s.aboveFlow))
        next = std::sqrt(s.belowFlow * s.aboveFlow);
    if (s.haveCeiling && !s.haveAbove && next >= s.ceilingFlow) next = std::sqrt(s.belowFlow * s.ceilingFlow);
    if (next > LargestPurgeFlowRate) {
        if (purgeFlow >= LargestPurgeFlowRate) return giveUp(TextPurgeFlowBeyondRule);
        next = LargestPurgeFlowRate;
    }
    purgeFlow = next;
    return true;
}

void PipingCalculation::CalculatePurgePumpPower() {
    results.purgePumpPower = PumpPower(results.purgeFlowRate, results.purgePressureDrop,
                                       m_design.analytic.purgePumpMotorEfficiency);
}

// ---------------------------------------------------------------------------
// Header sizing

void PipingCalculation::AutoSizeHeaders() {
    if (!m_options.autoSize) return;
    const int sizeCount = m_design.sizeOptions.pipeSizeCount;
    auto available = [&](int i) {
        return i >= 0 && i < sizeCount && i < kCatalogueSizeCount &&
               m_design.sizeOptions.pipeSizeAvailable[i];
    };
    const double vmin = m_design.fluid.purgingTargetVelocity[0];
    const double vmax = m_design.fluid.purgingTargetVelocity[1];
    const QStringList keys = m_design.network.tree.keys();
    for (const QString& key : keys) {
        const int ui = findUnitIndex(key);
        if (ui < 0) continue;
        PipingUnit& unit = unitAt(ui);
        if (isCircuit(unit)) continue;
        const int specifier = unit.unitTypeSpecifier[0];
        if (specifier != 0 && specifier != 1) continue;
        for (int p = 0; p < 2; ++p) {
            Pipe& pipe = *unit.pipeSection[p];
            FlowInfo& fi = *pipe.pipeFlowInfo[PurgeMode];
            double v = fi.velocity;
            auto lookUp = [&](int size) {
                pipe.pipeDiameter[0] = modPipeDiameterList::GetPipeDiameter(0, size, pipe.pipeType);
                pipe.pipeDiameter[1] = modPipeDiameterList::GetPipeDiameter(1, size, pipe.pipeType);
                // The stored volume follows the bore: the network totals read it.
                pipe.pipeFluidVolume = pipe.CalculateVolume();
                if (!m_pipeData.empty()) {
                    const size_t at = static_cast<size_t>(ui);
                    const size_t side = static_cast<size_t>(p);
                    m_pipeData[at].bore[side] = pipe.pipeDiameter[1];
                    m_unitInputs[at].outer[side] = pipe.pipeDiameter[0];
                    m_unitInputs[at].volume[side] = pipe.pipeFluidVolume;
                }
                v = FlowVelocity(fi.flowRate, pipe.pipeDiameter[1]);
                fi.velocity = v;
            };
            // Down to smaller sizes while the pipe is too slow.
            if (v + SizingVelocityTolerance <= vmin || (v >= 0 && !available(pipe.pipeSize))) {
                do {
                    const int16_t size0 = pipe.pipeSize;
                    const int16_t type0 = pipe.pipeType;
                    int size = pipe.pipeSize;
                    do {
                        --size;
                        pipe.pipeType = m_design.sizeOptions.pipeTypeBySize[std::max(size, 0)];
                    } while (!available(size) && size > 0);
                    if (size <= 0) {
                        pipe.pipeSize = size0;
                        pipe.pipeType = type0;
                        break;
                    }
                    pipe.pipeSize = static_cast<int16_t>(size);
                    lookUp(size);
                } while (v + SizingVelocityTolerance <= vmin);
            }
            // Up to larger sizes while the pipe is too fast.
            if (v + SizingVelocityTolerance >= vmax || !available(pipe.pipeSize)) {
                do {
                    const int16_t s0 = pipe.pipeSize;
                    int size = pipe.pipeSize;
                    do {
                        if (size >= sizeCount) {
                            pipe.pipeSize = static_cast<int16_t>(sizeCount - 1);
                            message(text(TextPipeSizeLimit));
                            return;
                        }
                        ++size;
                    } while (!available(size));
                    pipe.pipeSize = static_cast<int16_t>(size);
                    if (size <= LastPipeSizeIndex) {
                        lookUp(size);
                        if (v + SizingVelocityTolerance <= vmin && v >= 0) {
                            pipe.pipeSize = s0;
                            lookUp(s0);
                            break;
                        }
                    }
                } while (v >= 0 && v + SizingVelocityTolerance >= vmax);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Module averages and balancing valves

void PipingCalculation::sumCircuitValues(int top, int mode, bool velocities, double& sum, int& count) {
    // Depth first with a stack of its own; a circuit with children counts
    // once after each of them, a circuit without children once.
    auto add = [&](int node) {
        const FlowInfo& fi = pipeFlow(unitOf(node), 0, mode);
        sum += velocities ? fi.velocity : fi.reynoldsNumber;
        ++count;
    };
    struct Frame {
        int node;
        size_t next;
    };
    std::vector<Frame> stack;
    auto open = [&](int node) {
        if (childrenOf(node).empty()) {
            if (isCircuit(unitOf(node))) add(node);
            return false;
        }
        stack.push_back({node, 0});
        return true;
    };
    auto close = [&](Frame& f) {
        ++f.next;
        if (isCircuit(unitOf(f.node))) add(f.node);
    };
    if (!open(top)) return;
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == childrenOf(f.node).size()) {
            stack.pop_back();
            if (!stack.empty()) close(stack.back());
            continue;
        }
        if (!open(childrenOf(f.node)[f.next])) close(f);
    }
}

void PipingCalculation::calculateModuleAverages(int mode, bool velocities) {
    if (m_nodes.size() != static_cast<size_t>(m_design.network.tree.count())) buildRunTree();
    results.moduleRunoutIndices.clear();
    for (int i = 0; i < m_design.network.pipingUnitCount(); ++i)
        if (unitAt(i).unitType == PipePairUnit && unitAt(i).isModuleRunout)
            results.moduleRunoutIndices.push_back(i);
    const size_t n = results.moduleRunoutIndices.size();
    std::vector<double>& averages =
        velocities ? results.moduleAverageVelocity : results.moduleAverageReynoldsNumber;
    averages.assign(n, 0.0);
    results.moduleCircuitCount.assign(n, 0);
    if (velocities) results.moduleCount = static_cast<int>(n);
    // The first node of each key.
    QHash<QString, int> nodeOfKey;
    nodeOfKey.reserve(static_cast<qsizetype>(m_nodes.size()));
    for (size_t node = 0; node < m_nodes.size(); ++node)
        if (!nodeOfKey.contains(m_nodes[node].key))
            nodeOfKey.insert(m_nodes[node].key, static_cast<int>(node));
    for (size_t i = 0; i < n; ++i) {
        const auto node = nodeOfKey.constFind(unitAt(results.moduleRunoutIndices[i]).key);
        if (node == nodeOfKey.constEnd()) continue;
        double sum = 0.0;
        int count = 0;
        sumCircuitValues(*node, mode, velocities, sum, count);
        results.moduleCircuitCount[i] = count;
        averages[i] = count != 0 ? sum / count : 0.0;
    }
}

void PipingCalculation::CalculateModuleAverageReynoldsNumbers() {
    calculateModuleAverages(m_design.currentFlowMode, false);
}

void PipingCalculation::CalculateModuleAverageVelocities(int mode) {
    calculateModuleAverages(mode, true);
}

CalculationOutcome PipingCalculation::RunBalancingValveIteration() {
    CalculateModuleAverageReynoldsNumbers();
    const size_t n = results.moduleRunoutIndices.size();
    size_t reference = 0;
    double startingMinimum = NoReferenceAverage;
    for (size_t i = 0; i < n; ++i)
        if (results.moduleAverageReynoldsNumber[i] < startingMinimum) {
            startingMinimum = results.moduleAverageReynoldsNumber[i];
            reference = i;
        }
    int cycle = 0;
    double deviation = 0.0;
    const int limit = m_design.analytic.balancingValveIterationLimit;
    // Per runout: its valve had to open beyond fully open in some cycle to
    // bring its module to the reference.
    std::vector<bool> fullyOpen(n, false);
    for (;;) {
        ++cycle;
        const double referenceAverage = n > 0 ? results.moduleAverageReynoldsNumber[reference] : 0.0;
        bool changed = false;
        for (size_t i = 0; i < n; ++i) {
            if (i == reference) continue;
            // A reference average of 0 gives no measure of the excess.
            const double excess =
                startingMinimum == 0.0 || referenceAverage == 0.0
                    ? 0.0
                    : (results.moduleAverageReynoldsNumber[i] - referenceAverage) / referenceAverage;
            PipingUnit& runout = unitAt(results.moduleRunoutIndices[i]);
            if (!runout.includesBalancingValve) continue;
            PipeFittingList& list = *runout.fittingList[SupplyFittings];
            for (int j = 0; j < list.fittingCount; ++j) {
                PipeFitting& f = *list.fitting[j];
                if (f.fittingTypeID != kBalancingValveFitting) continue;
                // A valve opens no further than fully open: no equivalent length.
                const double wanted = f.eqvLength + m_design.analytic.balancingValveFittingRate * excess;
                if (wanted < 0.0) fullyOpen[i] = true;
                f.eqvLength = std::max(wanted, 0.0);
                changed = true;
                break;
            }
        }
        if (changed) {
            const int shown = m_design.currentFlowMode;
            const CalculationOutcome outcome = Calculate();
            m_design.currentFlowMode = shown;
            if (outcome != CalculationOutcome::Completed) {
                // The network cannot be calculated: the iteration ends on the
                // calculation's own message.
                return outcome;
            }
            CalculateModuleAverageReynoldsNumbers();
            double mean = 0.0;
            for (double a : results.moduleAverageReynoldsNumber)
                mean += a;
            mean /= static_cast<double>(n);
            double squares = 0.0;
            for (double a : results.moduleAverageReynoldsNumber)
                squares += (a - mean) * (a - mean);
            deviation = n < 2 ? 0.0 : std::sqrt(squares / static_cast<double>(n - 1));
        } else {
            message(text(13133));
            cycle = limit + 2;
        }
        if (deviation == 0.0 || deviation <= m_design.analytic.balancingValveThreshold || cycle > limit)
            break;
    }
    if (deviation == 0.0) {
        message(text(13136));
        return CalculationOutcome::Completed;
    }
    if (deviation <= m_design.analytic.balancingValveThreshold) {
        message(text(13134));
    } else if (cycle == limit + 1) {
        QStringList names;
        for (size_t i = 0; i < n; ++i)
            if (fullyOpen[i]) names << unitAt(results.moduleRunoutIndices[i]).name;
        if (!names.isEmpty())
            message(text(TextValveCannotBalance) + CR + names.join(CR), MessageIcon::Warning);
        message(text(13135));
    } else {
        return CalculationOutcome::Completed;
    }
    m_design.balancingValvesIncluded = true;
    return CalculationOutcome::Completed;
}

// ---------------------------------------------------------------------------
// Statistics and pump duty

void PipingCalculation::CalculateCircuitReynoldsRange() {
    results.minCircuitReynoldsNumber.fill(ReynoldsRangeStart);
    results.maxCircuitReynoldsNumber.fill(-ReynoldsRangeStart);
    eachCircuitUnit([this](int u) {
        for (int m = 0; m < kFlowModeCount; ++m)
            for (int p = 0; p < 2; ++p) {
                const double re = pipeFlowOf(u, p, m).reynoldsNumber;
                double& lo = results.minCircuitReynoldsNumber[static_cast<size_t>(m)];
                double& hi = results.maxCircuitReynoldsNumber[static_cast<size_t>(m)];
                if (re <= lo) lo = re;
                if (re >= hi) hi = re;
            }
    });
}

void PipingCalculation::CalculateTotalCircuitPipeLength() {
    results.totalCircuitPipeLength = 0.0;
    eachCircuitUnit([this](int u) {
        const PipeData pipes = pipeDataOf(u);
        results.totalCircuitPipeLength += pipes.pipeLength[0] + pipes.pipeLength[1];
    });
}

void PipingCalculation::CalculateMaxModulePressureDrop() {
    results.maxModulePressureDrop.fill(0.0);
    for (const PipingUnitPtr& u : m_design.network.pipingUnits) {
        if (!u->isModuleRunout) continue;
        for (int m = 0; m < kFlowModeCount; ++m)
            if (u->branchTotalPressureDrop[m] > results.maxModulePressureDrop[static_cast<size_t>(m)])
                results.maxModulePressureDrop[static_cast<size_t>(m)] = u->branchTotalPressureDrop[m];
    }
}

void PipingCalculation::CalculateCirculationPumpDuty() {
    results.systemPumpPower.fill(0.0);
    results.pumpPowerPer100Tons.fill(0.0);
    if (m_design.network.circPumpCount() == 0) return;
    // Each root of the tree is a network of its own with its own pump: the
    // system duty is the sum of the root pumps' duties. A pump linked to a
    // unit below a root is a booster, not the system pump.
    for (const QString& key : m_design.network.tree.rootKeys()) {
        const int ui = findUnitIndex(key);
        if (ui < 0) continue;
        const PipingUnit& root = unitAt(ui);
        if (!root.circulationPumpExists) continue;
        const CirculationPumpInfo* pump = nullptr;
        for (const CirculationPumpPtr& p : m_design.network.circPump)
            if (p->associationKey == root.key) {
                pump = p.get();
                break;
            }
        if (pump == nullptr || pump->pumpMotorEfficiency == 0.0) continue;
        for (int m = 0; m < kFlowModeCount; ++m)
            results.systemPumpPower[static_cast<size_t>(m)] += PumpPower(
                pipeFlow(root, 0, m).flowRate, root.branchTotalPressureDrop[m], pump->pumpMotorEfficiency);
    }
    if (m_design.analytic.peakLoad == 0.0) return;
    for (int m = 0; m < kFlowModeCount; ++m) {
        const size_t mi = static_cast<size_t>(m);
        results.pumpPowerPer100Tons[mi] =
            results.systemPumpPower[mi] * 100.0 / (m_design.analytic.peakLoad / units::KbtuhPerTon);
    }
}

// ---------------------------------------------------------------------------
// Calculate All

CalculationOutcome PipingCalculation::CalculateAllModes() {
    stopCalculation = false;
    std::array<double, 5> kept{};
    bool purgeDone = false;
    auto status = [this](int id) {
        if (showStatus) showStatus(text(id));
    };
    if (m_design.flowRate[PurgeMode] != 0.0) {
        m_design.currentFlowMode = PurgeMode;
        m_options.autoFlow = true;
        m_options.autoSize = false;
        status(13109);
        yieldToEvents();
        if (!stopCalculation) {
            Calculate();
            if (!stopCalculation && !m_failed) {
                m_options.autoSize = true;
                const CalculationOutcome second = Calculate();
                purgeDone = second == CalculationOutcome::Completed;
                m_options.autoFlow = false;
                m_options.autoSize = false;
            }
        }
        if (purgeDone)
            kept = {results.purgePressureDrop, results.purgeFlowRate, results.purgePumpPower,
                    results.systemPurgeFlowRate, results.systemPurgePressureDrop};
    } else {
        stopCalculation = true;
        message(zeroFlowRefusal(PurgeFlowMode));
    }

    CalculationOutcome outcome = CalculationOutcome::Stopped;
    if (m_design.flowRate[PeakLoadFlowMode] != 0.0) {
        if (stopCalculation || m_failed) {
            message(text(12852), MessageIcon::Warning);
        } else {
            m_design.currentFlowMode = PeakLoadFlowMode;
            m_options.autoFlow = false;
            m_options.autoSize = false;
            status(13115);
            yieldToEvents();
            if (stopCalculation) {
                message(text(12852), MessageIcon::Warning);
            } else {
                outcome = Calculate();
                results.purgePressureDrop = kept[0];
                results.purgeFlowRate = kept[1];
                results.purgePumpPower = kept[2];
                results.systemPurgeFlowRate = kept[3];
                results.systemPurgePressureDrop = kept[4];
                if (stopCalculation) message(text(12852), MessageIcon::Warning);
            }
        }
    } else if (stopCalculation) {
        message(text(12852), MessageIcon::Warning);
    } else {
        message(zeroFlowRefusal(PeakLoadFlowMode));
        outcome = purgeDone ? CalculationOutcome::Completed : CalculationOutcome::Refused;
    }
    m_design.currentFlowMode = PeakLoadFlowMode;
    if (stopCalculation || outcome != CalculationOutcome::Completed) {
        ResetSummaryResults();
        if (outcome == CalculationOutcome::Completed) outcome = CalculationOutcome::Stopped;
    }
    return outcome;
}

} // namespace cvn::piping
