#include "borehole/core/DesignDaySizing.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/PatternLayout.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "loads/core/Zone.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace cvn::bh {

namespace {
thread_local bool t_buildUnreadTables = false;
}

void buildUnreadTables(bool build) {
    t_buildUnreadTables = build;
}

QString notSettledText(bool fixedLength) {
    if (fixedLength)
        return ProgramText(19301,
                           QStringLiteral("The fluid temperatures of the fixed bore field could not be "
                                          "found for these inputs. Check the ground temperature against "
                                          "the loads, the flow rate, the borehole length and the number "
                                          "of bores, and calculate again."));
    return ProgramText(19300, QStringLiteral("No borehole length could be found for these inputs: the sizing "
                                             "does not settle. Check the ground temperature against the "
                                             "cooling inlet temperature (below it) and the heating inlet "
                                             "temperature (above it), the flow rate and the loads, and "
                                             "calculate again."));
}

using namespace cvn::modCalculations;

// ---- zones -----------------------------------------------------------------

int DesignZones::zoneNumber() const {
    return m_design.zoneNumber;
}

double DesignZones::zoneGains(int zone, int block, int mode) const {
    const auto& z = m_design.ZoneList.at(static_cast<std::size_t>(zone));
    return z ? z->gains(block, mode) : 0.0;
}

double DesignZones::zoneDays(int zone) const {
    const auto& z = m_design.ZoneList.at(static_cast<std::size_t>(zone));
    return z ? z->days() : 0.0;
}

double DesignZones::zoneHours(int zone, int mode) const {
    const auto& z = m_design.ZoneList.at(static_cast<std::size_t>(zone));
    return z ? z->hours(mode) : 0.0;
}

double DesignZones::pumpCapacity(int zone, int mode) const {
    const auto& z = m_design.ZoneList.at(static_cast<std::size_t>(zone));
    return z && z->pump() ? z->pump()->capacity[mode] : 0.0;
}

double DesignZones::pumpWatts(int zone, int mode) const {
    const auto& z = m_design.ZoneList.at(static_cast<std::size_t>(zone));
    return z && z->pump() ? z->pump()->watts[mode] : 0.0;
}

// ---- steps -----------------------------------------------------------------

DesignDaySizing::DesignDaySizing(BoreholeDesign& design, DesignDayState& state, SizingHooks hooks)
    : d(design), s(state), h(std::move(hooks)), zones(design) {}

void DesignDaySizing::findPeakLoads() {
    FindPeakLoadBlock(zones, s.blockLoads, d.peakLoad, s.peakBlock);
}

void DesignDaySizing::calculatePartLoadRatios() {
    CalculateZonePartLoadRatios(zones, d.heatPumpPower, s.zonePower, s.zonePartLoadRatio, s.totalCapacity,
                                s.peakBlock);
}

void DesignDaySizing::applyHybridShare() {
    if (d.hybridRecalculation) {
        for (int m = 0; m < 2; ++m) {
            s.originalPeakLoad[m] = d.peakLoad[m];
            s.originalPeakDemand[m] = d.heatPumpPower[m];
            d.peakLoad[m] *= 1.0 - d.hybridLoadPercent[m] / 100.0;
            d.heatPumpPower[m] *= 1.0 - d.hybridLoadPercent[m] / 100.0;
        }
    } else {
        d.hybridLoadPercent = {0, 0};
        d.minCondenserCapacity = 0;
        d.condenserCapacity = 0;
        d.coolingTowerFlow = 0;
        d.coolingTowerHours = 0;
        d.boilerCapacity = 0;
    }
}

void DesignDaySizing::calculatePartLoadFactors() {
    CalculateDailyPartLoadFactors(zones, s.weeklyBlockLoads, s.dailyEnergy, d.peakLoad, s.originalPeakLoad,
                                  d.hybridRecalculation, s.partLoadFactor);
}

void DesignDaySizing::calculateSystemCOP() {
    CalculateSeasonalCOP(zones, s.installedPower, d.heatPumpCOP, d.peakLoad, d.heatPumpPower, d.extraKW,
                         d.systemCOP, d.hybridRecalculation, d.hybridLoadPercent, s.originalPeakLoad,
                         s.originalPeakDemand);
    // Units short of their zone's peak-block load carry their capacity only.
    LimitSystemCOPToCarriedLoad(zones, s.zonePartLoadRatio, s.peakBlock, d.systemCOP);
    d.seasonalCOP = d.heatPumpCOP;
}

void DesignDaySizing::calculateLoadTonHours() {
    CalculateZoneLoadTonHours(zones, s.zonePeakTons, s.zoneLoadTonHours);
}

void DesignDaySizing::sizeHybridSystem(CondenserCapacityControl* control) {
    const ModeIndexes peakOnly{static_cast<int>(d.peakOnly[0]), static_cast<int>(d.peakOnly[1])};
    SizeHybridComponents(zones, control, d.annualGroundLoad, s.annualLoadTonHours, s.zoneLoadTonHours,
                         d.heatPumpCOP, d.hybridRecalculation, peakOnly, d.hybridLoadPercent,
                         d.condenserCapacity, d.coolingTowerHours, d.minCondenserCapacity, d.peakLoad,
                         s.originalPeakLoad, d.coolingRange, d.fluidDensity, d.specificHeat,
                         d.coolingTowerFlow, d.boilerCapacity);
}

CalcStatus DesignDaySizing::calculatePulseResistances() {
    return CalculateGroundResistances(s.groundResistances, s.peakBlock, d.boreholeDiameter / 12.0,
                                      d.numberOfYears, d.soilDiffusivity, d.soilConductivity);
}

CalcStatus DesignDaySizing::calculateFluidTemperatures() {
    return CalculateExitingFluidTemperatures(d.systemFlow, d.peakLoad, d.flowRate, d.hybridRecalculation,
                                             s.originalPeakLoad, d.inletTemp, d.unitOutletTemp,
                                             d.heatPumpPower, d.fluidDensity, d.specificHeat);
}

void DesignDaySizing::initializeTemperaturePenalties() {
    d.temperaturePenalty = {-3.0, 3.0};
}

void DesignDaySizing::calculateDesignLengths() {
    try {
        const double fsc = ShortCircuitHeatLossFactor(d.parallelLoop, d.flowRate);
        s.designGroundTemp = {d.groundTemp, d.groundTemp};
        (void)CalculateRequiredLengths(d.boreholeResistance, fsc, d.peakLoad, d.totalLength,
                                       d.annualGroundLoad, s.groundResistances, d.heatPumpPower,
                                       s.partLoadFactor, s.designGroundTemp, d.inletTemp, d.unitOutletTemp,
                                       d.temperaturePenalty);
    } catch (const std::exception&) {
        d.totalLength = {1.0, 1.0};
    }
}

void DesignDaySizing::countNeighbours() {
    CountGridNeighbours(s.neighbourCounts, CInt(d.patternRows[0]), CInt(d.patternRows[1]));
}

double DesignDaySizing::gFunctionDepthNow() const {
    if (d.fixedLengthMode) return d.fixedBoreLength;
    if (d.numberOfBoreholes == 0) return 0;
    return (d.totalLength[0] > d.totalLength[1] ? d.totalLength[0] : d.totalLength[1]) / d.numberOfBoreholes;
}

DesignDayState::FieldKey DesignDaySizing::fieldKey() const {
    DesignDayState::FieldKey k;
    k.diffusivity = d.soilDiffusivity;
    k.diameter = d.boreholeDiameter;
    k.separation = d.separationDistance;
    k.rows = CInt(d.patternRows[0]);
    k.columns = CInt(d.patternRows[1]);
    k.gridFile = d.useExternalGrid != 0;
    k.gridFileName = d.gridFileName;
    k.gridFileDigest = d.gridFileDigest;
    return k;
}

bool DesignDaySizing::gFunctionTableFits() const {
    return !d.gFunctionStale && s.gFunctionTable.complete() && s.gFunctionDepth > 0 &&
           s.gFunctionDepth == gFunctionDepthNow() && s.gFunctionField == fieldKey();
}

CalcStatus DesignDaySizing::computeFieldGFunction(GFunctionProgress* progress) {
    return buildFieldGFunction(progress, gFunctionDepthNow());
}

CalcStatus DesignDaySizing::buildFieldGFunction(GFunctionProgress* progress, double H) {
    m_tableUnbuilt = false;
    const double D = d.boreholeDiameter / 12.0;
    // The field's bores are read once a sizing: its trial depths build the
    // tables of the same bores.
    CalcStatus status = CalcStatus::success();
    if (!(H > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveDepth);
    else if (!(d.soilDiffusivity > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveDiffusivity);
    else if (!(D > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveDiameter);
    else if (m_fieldOf != fieldKey()) {
        m_fieldOf.reset();
        // The bores of the grid file as the design read it, when it holds them.
        status = modGFunction::BuildFieldOfTable(m_field, D, CInt(d.patternRows[0]), CInt(d.patternRows[1]),
                                                 d.separationDistance, d.useExternalGrid != 0, d.gridFileName,
                                                 d.gridFileDigest.isEmpty() ? nullptr : &d.gridFileLines);
        if (status) m_fieldOf = fieldKey();
    }
    if (status)
        status = modGFunction::StartGFunction(progress, m_tableRows, s.gFunctionTable, H, d.soilDiffusivity,
                                              D, m_field);
    else
        s.gFunctionTable.clear();
    m_rowsSumming = static_cast<bool>(status);
    s.gFunctionDepth = status ? H : 0.0;
    s.gFunctionField = status ? fieldKey() : DesignDayState::FieldKey{};
    // Design Day reads a trial depth's table at its penalty's rows alone: the
    // rows are summed as far as a penalty reads them, and the whole table
    // once the sizing keeps it. Every other use takes the whole table now.
    if (!status || !d.useGFunction || d.timeModeValue != 0 || t_buildUnreadTables) finishTable();
    return status;
}

void DesignDaySizing::finishTable() {
    if (m_tableUnbuilt) {
        (void)buildFieldGFunction(m_progress, s.gFunctionDepth);
        m_tableUnbuilt = false;
    }
    if (m_rowsSumming) m_tableRows.sumUpTo(m_progress, s.gFunctionTable, GFunctionTable::LastTimeRow);
    m_rowsSumming = false;
    publishGFunctionTable();
}

// The field's g-function depends on the bore depth: a table built for
// another depth than the trial's is built again once the two differ by more
// than the iteration's own tolerance (1 %).
CalcStatus DesignDaySizing::followTrialDepth() {
    if (!d.useGFunction || d.fixedLengthMode || d.timeModeValue != 0 || d.numberOfBoreholes <= 0)
        return CalcStatus::success();
    const double H = std::max(d.totalLength[0], d.totalLength[1]) / d.numberOfBoreholes;
    if (!(H > 0) || s.gFunctionDepth <= 0 || std::abs(H - s.gFunctionDepth) <= 0.01 * s.gFunctionDepth)
        return CalcStatus::success();
    // Without a yearly ground load (the first year's sizing) the penalty is
    // nought whatever the table holds: the table of this depth is built once
    // a penalty of a yearly load or the results read it.
    if (d.annualGroundLoad == 0.0 && !t_buildUnreadTables) {
        s.gFunctionDepth = H;
        m_tableUnbuilt = true;
        return CalcStatus::success();
    }
    return computeFieldGFunction(m_progress);
}

CalcStatus DesignDaySizing::buildUnbuiltTable() {
    if (!m_tableUnbuilt) return CalcStatus::success();
    return buildFieldGFunction(m_progress, s.gFunctionDepth);
}

void DesignDaySizing::publishGFunctionTable() {
    if (m_rowsSumming) m_tableRows.sumUpTo(m_progress, s.gFunctionTable, GFunctionTable::LastTimeRow);
    m_rowsSumming = false;
    d.gFunctionTable.clear();
    if (!s.gFunctionTable.complete()) return;
    for (int r = 0; r <= GFunctionTable::LastTimeRow; ++r)
        d.gFunctionTable.push_back({s.gFunctionTable.value(r, 0), s.gFunctionTable.value(r, 1)});
}

CalcStatus DesignDaySizing::updateTemperaturePenalty(ModeValues* unclamped) {
    if (d.timeModeValue != 0) {
        d.temperaturePenalty = {0, 0};
        if (unclamped) *unclamped = d.temperaturePenalty;
        return CalcStatus::success();
    }
    // The penalty's bore depth is the field's length over its bores: a grid
    // file's own count, not the rows the pattern page last held.
    const bool gridFile = d.useExternalGrid != 0 && d.numberOfBoreholes > 0;
    const int a = gridFile ? int(d.numberOfBoreholes) : CInt(d.patternRows[0]);
    const int b = gridFile ? 1 : CInt(d.patternRows[1]);
    CalcStatus st;
    if (d.useGFunction) {
        // The table of the trial depth is read by a penalty of a yearly load;
        // without one, the table held gives the same nought.
        if (d.annualGroundLoad != 0.0)
            if (const CalcStatus built = buildUnbuiltTable(); !built) return built;
        if (m_rowsSumming && d.soilConductivity > 0.0) {
            const int last =
                TemperaturePenaltyLastTableRow(a, b, d.soilDiffusivity, d.numberOfYears, d.totalLength,
                                               d.fixedBoreLength, d.fixedLengthMode);
            m_tableRows.sumUpTo(m_progress, s.gFunctionTable, std::max(last, 0));
        }
        st = CalculateTemperaturePenaltyGFunction(
            d.diffusionLimit, a, b, d.soilDiffusivity, d.soilConductivity, d.numberOfYears,
            d.annualGroundLoad, d.totalLength, d.fixedBoreLength, d.boreholeDiameter, d.fixedLengthMode,
            d.temperaturePenalty, s.gFunctionTable, unclamped);
    } else {
        st = CalculateTemperaturePenaltyLineSource(
            d.separationDistance, d.diffusionLimit, a, b, d.soilDiffusivity, d.soilConductivity,
            d.numberOfYears, d.annualGroundLoad, d.totalLength, s.neighbourCounts, d.temperaturePenalty);
        if (unclamped) *unclamped = d.temperaturePenalty;
    }
    // A penalty beyond 100 F is part of the iteration, not a failure of the step.
    if (st.failure == CalcFailure::PenaltyOutOfRange) return CalcStatus::success();
    return st;
}

// The progress a call was handed, held by the sizing for that call alone.
class DesignDaySizing::ProgressDuring {
public:
    ProgressDuring(DesignDaySizing& sizing, GFunctionProgress* progress)
        : m_sizing(sizing), m_before(sizing.m_progress) {
        sizing.m_progress = progress;
    }
    ~ProgressDuring() { m_sizing.m_progress = m_before; }
    ProgressDuring(const ProgressDuring&) = delete;
    ProgressDuring& operator=(const ProgressDuring&) = delete;

private:
    DesignDaySizing& m_sizing;
    GFunctionProgress* m_before;
};

CalcStatus DesignDaySizing::runChain(CondenserCapacityControl* control, GFunctionProgress* progress) {
    const ProgressDuring during(*this, progress);
    s.governingYear = 0; // until a sizing has found its year
    calculatePartLoadFactors();
    calculateSystemCOP();
    calculateLoadTonHours();
    sizeHybridSystem(control);
    if (CalcStatus st = calculatePulseResistances(); !st) return st;
    if (CalcStatus st = calculateFluidTemperatures(); !st) return st;
    initializeTemperaturePenalties();
    calculateDesignLengths();
    countNeighbours();
    // The table of another depth or field (a previous run's) is built again:
    // the run starts from its own inputs only.
    if (!gFunctionTableFits()) {
        const CalcStatus st = computeFieldGFunction(progress);
        if (st)
            d.gFunctionStale = false;
        else if (d.useGFunction && d.timeModeValue == 0)
            return st; // the penalty needs the table
    }
    if (CalcStatus st = updateTemperaturePenalty(); !st) return st;
    if (d.useGFunction && h.showIntermediateResults) h.showIntermediateResults();
    return CalcStatus::success();
}

// ---- the length iteration ---------------------------------------------------

void LengthRootSolve::takeLow(double L, double residual) {
    if (m_hasHigh && L >= m_high) m_hasHigh = false; // the equation moved with the other side's length
    // Illinois: the same end replaced twice running halves the other end's residual.
    if (m_hasLow && m_hasHigh && m_lastEnd == -1) m_highResidual *= 0.5;
    m_low = L;
    m_lowResidual = residual;
    m_hasLow = true;
    m_lastEnd = -1;
}

void LengthRootSolve::takeHigh(double L, double residual) {
    if (m_hasLow && L <= m_low) m_hasLow = false;
    if (m_hasLow && m_hasHigh && m_lastEnd == 1) m_lowResidual *= 0.5;
    m_high = L;
    m_highResidual = residual;
    m_hasHigh = true;
    m_lastEnd = 1;
}

LengthRootSolve::State LengthRootSolve::step(double L, double F, bool belowPole) {
    if (m_state == State::NoLength) return m_state;
    if (!belowPole && F > 1.0 && std::abs(1.0 - L / F) <= 0.01) {
        m_state = State::Converged;
        m_next = L;
        return m_state;
    }
    m_state = State::Searching;
    if (belowPole)
        takeLow(L, -std::numeric_limits<double>::infinity());
    else if (L < F)
        takeLow(L, L - F);
    else
        takeHigh(L, L - F);

    if (!m_hasLow && F <= 1.0) {
        m_state = State::NoLength;
        m_next = L;
        return m_state;
    }
    if (m_hasLow && m_hasHigh) {
        const double middle = 0.5 * (m_low + m_high);
        double x = middle;
        if (std::isfinite(m_lowResidual) && std::isfinite(m_highResidual))
            x = m_high - m_highResidual * (m_high - m_low) / (m_highResidual - m_lowResidual);
        if (!(x > std::min(m_low, m_high) && x < std::max(m_low, m_high))) x = middle;
        m_next = x;
    } else if (m_hasLow) {
        m_next = belowPole ? 2.0 * std::max(L, 1.0) : F;
    } else {
        m_next = F;
    }
    return m_state;
}

int DesignDaySizing::iterateLengths(GFunctionProgress* progress) {
    const ProgressDuring during(*this, progress);
    s.governingYear = d.fixedLengthMode || d.timeModeValue != 0 ? 0.0 : d.numberOfYears;
    if (d.fixedLengthMode || d.timeModeValue != 0 || !(d.numberOfYears > 1.0)) return iterateLengthsOnce();
    // A sizing's messages speak of its own lengths (a side that needs none,
    // and why): they are held until the year whose sizing the field keeps is
    // known, and only that sizing's are said.
    const SizingHooks hooks = h;
    std::vector<QString> lastYearMessages, firstYearMessages;
    const auto say = [&hooks](const std::vector<QString>& messages) {
        if (hooks.message)
            for (const QString& m : messages)
                hooks.message(m);
    };
    h.message = [&lastYearMessages](const QString& m) { lastYearMessages.push_back(m); };
    int passes = 0;
    try {
        passes = iterateLengthsOnce();
    } catch (...) {
        h = hooks;
        say(lastYearMessages);
        throw;
    }
    h.message = hooks.message;
    // The field is sized for the last year of the prediction time and for the
    // first: a side whose load the years shift the ground in favour of (a
    // heating peak over a field the yearly rejection warms) needs its length
    // in the first year, before the ground has moved. The first design month
    // of the first year has no year of ground load before it: that sizing
    // takes no yearly pulse and no penalty. The longer field is kept.
    // A last year that leaves both sides without length may still need the
    // first year's; any other failure ends the run.
    const bool lastYearFailed = m_failed;
    if (m_failed && !m_noSideNeedsLength) {
        say(lastYearMessages);
        return passes;
    }
    const BoreholeDesign lastYearDesign = d;
    const DesignDayState lastYearState = s;
    h.message = [&firstYearMessages](const QString& m) { firstYearMessages.push_back(m); };
    h.highlightControllingSide = nullptr;
    h.showIntermediateResults = nullptr;
    bool firstYearGoverns = false;
    try {
        d.numberOfYears = 1.0;
        d.annualGroundLoad = 0.0;
        if (calculatePulseResistances()) {
            iterateLengthsPasses();
            firstYearGoverns =
                !m_failed && std::max(d.totalLength[0], d.totalLength[1]) >
                                 std::max(lastYearDesign.totalLength[0], lastYearDesign.totalLength[1]);
        }
    } catch (...) {
        firstYearGoverns = false; // the first year's sizing stopped: the last year's stands
    }
    h = hooks;
    m_failed = false;
    // The field the first year sizes is shown with its own table.
    if (firstYearGoverns) firstYearGoverns = static_cast<bool>(buildUnbuiltTable());
    if (firstYearGoverns) finishTable();
    if (!firstYearGoverns) {
        d = lastYearDesign;
        s = lastYearState;
        m_tableUnbuilt = false;
        m_rowsSumming = false; // the last year's table is whole
        m_failed = lastYearFailed;
        say(lastYearMessages);
        return passes;
    }
    say(firstYearMessages);
    // The field as sized for its first year, with the yearly load and the
    // long-term penalty of the whole prediction time it will see.
    d.numberOfYears = lastYearDesign.numberOfYears;
    d.annualGroundLoad = lastYearDesign.annualGroundLoad;
    // The penalty as computed, also beyond 100 F: the kept sides are no
    // trials of the iteration, and a value stands for itself.
    const ModeValues firstYearPenalty = d.temperaturePenalty;
    try {
        ModeValues longTerm{};
        if (calculatePulseResistances() && updateTemperaturePenalty(&longTerm))
            d.temperaturePenalty = longTerm;
        else
            d.temperaturePenalty = firstYearPenalty;
    } catch (...) {
        d.temperaturePenalty = firstYearPenalty;
    }
    s.governingYear = 1.0;
    if (h.highlightControllingSide) h.highlightControllingSide(s.heatCoolIndex == 0 ? 1 : 0);
    return passes;
}

int DesignDaySizing::iterateLengthsOnce() {
    const int passes = iterateLengthsPasses();
    finishTable();
    return passes;
}

// The state of one sizing's passes: each side's root solve and next trial.
struct DesignDaySizing::Passes {
    static constexpr double HeldLength = 0.000001; // a side without length, during the passes
    LengthRootSolve solve[2];
    ModeValues trial{};
    bool noDepth[2] = {false, false}, belowPoleAtEnd[2] = {false, false};
    double deepestBore = 0; // ft
    double lastDepth = 0;
    // The single-bore flow and bore length the coaxial bore's resistance was
    // last worked out at in this run (none before the first trial).
    std::optional<double> resistanceFlow, resistanceLength;

    bool goOn(int iterations) const {
        using State = LengthRootSolve::State;
        return iterations < 100 && !noDepth[0] && !noDepth[1] &&
               (solve[0].state() == State::Searching || solve[1].state() == State::Searching);
    }
};

void DesignDaySizing::startPasses(Passes& p) {
    m_failed = false;
    m_noSideNeedsLength = false;
    // The passes start from lengths where every term of the equation is
    // defined: a side whose length the penalty of the first pass drove to
    // zero (a dense field over a long period) starts again from its length
    // without penalty, from which the solve brackets the root.
    p.trial = d.totalLength;
    p.deepestBore = boreholeRule(BhInput::BoreLength).max.value_or(10000.0);
    const ModeValues unpenalisedStart = lengthsWithoutPenalty();
    for (int m = 0; m < 2; ++m)
        if (!(p.trial[m] > Passes::HeldLength) || !std::isfinite(p.trial[m]))
            p.trial[m] = unpenalisedStart[m] > Passes::HeldLength ? unpenalisedStart[m] : Passes::HeldLength;
    // A side whose inlet leaves no temperature difference to the ground (a
    // cooling inlet at or below it, a heating inlet at or above it) exchanges
    // no heat at any length: it needs none, and is not searched.
    if (!d.fixedLengthMode)
        for (int m = 0; m < 2; ++m)
            if (m == 0 ? d.inletTemp[0] <= d.groundTemp : d.inletTemp[1] >= d.groundTemp)
                p.solve[m].needNoLength();
}

void DesignDaySizing::takeTrialLengths(Passes& p) {
    using State = LengthRootSolve::State;
    for (int m = 0; m < 2; ++m)
        d.totalLength[m] = p.solve[m].state() == State::NoLength ? Passes::HeldLength : p.trial[m];
    // With the g-function the field's depth is that of the longer side, so
    // the shorter side's equation moves with the other side's trial.
    const bool depthFollowsLongerSide = d.useGFunction && !d.fixedLengthMode;
    const double depth = std::max(d.totalLength[0], d.totalLength[1]);
    if (depthFollowsLongerSide && p.lastDepth > 0 && depth != p.lastDepth)
        for (int m = 0; m < 2; ++m)
            if (d.totalLength[m] < depth) p.solve[m].forgetBracket();
    p.lastDepth = depth;
    s.previousTotalLength = d.totalLength;
}

void DesignDaySizing::followCoaxialResistance(Passes& p) {
    // One resistance serves both sides, worked out at each trial for the flow
    // of the side that sizes the field and, sizing the field, for the bore
    // length on trial, so that the lengths found are those of the resistance
    // the design holds after the run.
    const int c = d.totalLength[0] > d.totalLength[1] ? 0 : 1;
    if (d.numberOfBoreholes == 0) raise(ErrDivisionByZero);
    if (d.chkAutoAdjustFlow == 1)
        d.boreFlowRate = d.hybridLoadPercent[c] != 0
                             ? d.systemFlow[c] * (1.0 - d.hybridLoadPercent[c] / 100.0) / d.numberOfBoreholes
                             : d.systemFlow[c] / d.numberOfBoreholes;
    if (!d.fixedLengthMode) takeSizedBoreLength(d);
    if (d.boreFlowRate != p.resistanceFlow || d.fixedBoreLength != p.resistanceLength) {
        if (h.recalculateBoreholeResistance)
            if (const CalcStatus st = h.recalculateBoreholeResistance(); !st) throw CalculationRefused{st};
        p.resistanceFlow = d.boreFlowRate;
        p.resistanceLength = d.fixedBoreLength;
        if (d.chkAutoAdjustFlow == 1) d.resistanceFlowRate[c] = d.boreFlowRate;
    }
}

ModeValues DesignDaySizing::trialPenaltyAndLengths() {
    // The lengths follow the penalty as computed: a value beyond 100 F
    // stands for itself here rather than for 1000 F, so that the length
    // equation stays continuous in the trial length.
    if (CalcStatus st = followTrialDepth(); !st) throw CalculationRefused{st};
    ModeValues penalty{};
    if (CalcStatus st = updateTemperaturePenalty(&penalty); !st) throw CalculationRefused{st};
    d.temperaturePenalty = penalty;
    if (d.useGFunction && h.showIntermediateResults) h.showIntermediateResults();
    calculateDesignLengths();
    return penalty;
}

void DesignDaySizing::stepSides(Passes& p, const ModeValues& penalty) {
    using State = LengthRootSolve::State;
    // A side whose equation gives no length although it would without the
    // penalty lies below the equation's pole: the penalty of so short a
    // field outweighs the design temperature difference.
    const auto noLengthUnderLoad = [this](int m) { return d.totalLength[m] <= 0.0 && d.peakLoad[m] != 0.0; };
    const ModeValues unpenalised =
        noLengthUnderLoad(0) || noLengthUnderLoad(1) ? lengthsWithoutPenalty() : ModeValues{};
    for (int m = 0; m < 2; ++m) {
        const bool belowPole = noLengthUnderLoad(m) && unpenalised[m] > 0.0;
        p.belowPoleAtEnd[m] = belowPole;
        // Deeper than any bore the design takes and still below the pole:
        // the penalty outweighs the temperature difference at every
        // depth, and no length carries the load.
        if (!d.fixedLengthMode && belowPole && d.numberOfBoreholes > 0 &&
            s.previousTotalLength[m] / d.numberOfBoreholes > p.deepestBore) {
            p.noDepth[m] = true;
            continue;
        }
        // A root whose penalty lies beyond the 100 F range of the penalty
        // is a side whose demand the field all but covers (a length of a
        // few feet against hundreds of degrees): it needs no length.
        if (p.solve[m].step(s.previousTotalLength[m], d.totalLength[m], belowPole) == State::Converged &&
            std::abs(penalty[m]) > 100.0)
            p.solve[m].needNoLength();
        if (p.solve[m].state() == State::NoLength) d.totalLength[m] = Passes::HeldLength;
        p.trial[m] = p.solve[m].next();
    }
}

bool DesignDaySizing::noDepthCarriesALoad(const Passes& p) {
    using State = LengthRootSolve::State;
    // No depth carries a side's load: say which inputs move the field out of
    // its own warming (or cooling); there is no result.
    for (int m = 0; m < 2; ++m) {
        if (d.fixedLengthMode ||
            (!p.noDepth[m] && !(p.solve[m].state() == State::Searching && p.belowPoleAtEnd[m])))
            continue;
        if (h.message) h.message(GetResourceText(m == 0 ? 18960 : 18961));
        d.totalLength = s.previousTotalLength;
        m_failed = true;
        return true;
    }
    return false;
}

bool DesignDaySizing::fixedFieldTemperatures(bool (&failed)[2]) {
    d.totalLength = {d.numberOfBoreholes * d.fixedBoreLength, d.numberOfBoreholes * d.fixedBoreLength};
    d.inletTemp = {90.0, 40.0};
    d.inletOutOfRangeCool = false;
    d.inletOutOfRangeHeat = false;
    if (!calculateFixedLengthTemperatures()) {
        m_failed = true;
        return false;
    }
    failed[0] = std::abs(d.temperaturePenalty[0]) > 20.0;
    failed[1] = std::abs(d.temperaturePenalty[1]) > 20.0;
    if (h.showTimeStepGraphButton) h.showTimeStepGraphButton();
    return true;
}

void DesignDaySizing::sayWhySidesNeedNoLength(const bool (&failed)[2]) {
    // A side with a load and no length says why rather than showing 0 ft as
    // a length: its inlet temperature leaves no temperature difference to the
    // ground, or the field's yearly heat balance and long-term temperature
    // change cover its load (the other side's length sizes the field).
    if (d.fixedLengthMode || !h.message) return;
    for (int m = 0; m < 2; ++m) {
        if (!failed[m] || d.peakLoad[m] == 0.0) continue;
        const bool noDifference = m == 0 ? d.inletTemp[0] <= d.groundTemp : d.inletTemp[1] >= d.groundTemp;
        h.message(GetResourceText(noDifference ? (m == 0 ? 16200 : 16201) : (m == 0 ? 18042 : 18043)));
    }
}

void DesignDaySizing::highlightSizingSide() {
    if (d.fixedLengthMode) {
        if (h.highlightFixedLengthResults) h.highlightFixedLengthResults();
        s.heatCoolIndex = 0;
    } else if (d.totalLength[0] > d.totalLength[1]) {
        if (h.highlightControllingSide) h.highlightControllingSide(1);
        s.heatCoolIndex = 0;
    } else {
        if (h.highlightControllingSide) h.highlightControllingSide(0);
        s.heatCoolIndex = 1;
    }
}

void DesignDaySizing::selectPassesResult(const Passes& p) {
    using State = LengthRootSolve::State;
    bool failed[2] = {p.solve[0].state() == State::NoLength, p.solve[1].state() == State::NoLength};
    const bool notConverged[2] = {p.solve[0].state() == State::Searching,
                                  p.solve[1].state() == State::Searching};
    if (d.fixedLengthMode && !fixedFieldTemperatures(failed)) return;

    // A side that needs no length is shown as zero without a message unless
    // both sides need none; a side that did not converge in 100 passes is
    // reported and shown as zero.
    // Such a run has no result to show: the caller keeps the results it had.
    const bool report = (failed[0] && failed[1]) || notConverged[0] || notConverged[1];
    // The message names the inputs to change, never the iteration's count.
    if (report && h.message) h.message(notSettledText(d.fixedLengthMode));
    for (int m = 0; m < 2; ++m) {
        if (failed[m] || (!d.fixedLengthMode && notConverged[m])) {
            if (!d.fixedLengthMode) d.totalLength[m] = 0;
            d.temperaturePenalty[m] = 0;
        }
    }
    if (report) {
        m_failed = true;
        m_noSideNeedsLength =
            !d.fixedLengthMode && failed[0] && failed[1] && !notConverged[0] && !notConverged[1];
        return;
    }
    sayWhySidesNeedNoLength(failed);
    highlightSizingSide();
}

int DesignDaySizing::iterateLengthsPasses() {
    Passes p;
    startPasses(p);
    int iterations = 0;
    do {
        ++iterations;
        takeTrialLengths(p);
        if (d.configuration == 3) followCoaxialResistance(p);
        const ModeValues penalty = trialPenaltyAndLengths();
        stepSides(p, penalty);
    } while (p.goOn(iterations));
    if (!noDepthCarriesALoad(p)) selectPassesResult(p);
    return iterations;
}

ModeValues DesignDaySizing::lengthsWithoutPenalty() const {
    ModeValues lengths{};
    try {
        const double fsc = ShortCircuitHeatLossFactor(d.parallelLoop, d.flowRate);
        (void)CalculateRequiredLengths(d.boreholeResistance, fsc, d.peakLoad, lengths, d.annualGroundLoad,
                                       s.groundResistances, d.heatPumpPower, s.partLoadFactor,
                                       s.designGroundTemp, d.inletTemp, d.unitOutletTemp,
                                       ModeValues{0.0, 0.0});
    } catch (const std::exception&) {
        lengths = {0.0, 0.0};
    }
    return lengths;
}

bool DesignDaySizing::calculateFixedLengthTemperatures() {
    // Converged once a pass moves the inlet temperature and the penalty by
    // less than these (F): tight enough that the temperatures found do not
    // depend on where the iteration started.
    constexpr double InletTolerance = 0.0001, PenaltyTolerance = 0.0001;
    const double L = d.numberOfBoreholes * d.fixedBoreLength;
    const int c = d.totalLength[0] > d.totalLength[1] ? 0 : 1;
    const ModeValues savedLengths = d.totalLength;
    d.totalLength = {L, L};
    const ModeValues start = d.inletTemp;
    ModeValues previousInlet{d.inletTemp[0] + 1.0, d.inletTemp[1] + 1.0};
    ModeValues previousPenalty{d.temperaturePenalty[0] + 1.0, d.temperaturePenalty[1] + 1.0};
    for (int m = 0; m < 2; ++m) {
        const double sign = m == 0 ? -1.0 : 1.0;
        const double fsc = ShortCircuitHeatLossFactor(d.parallelLoop, d.flowRate);
        int iterations = 0;
        bool leftRange = false; // a step of this mode left the range
        bool outside = false;   // the last step did: the start put back settles nothing
        while ((outside || std::abs(previousInlet[m] - d.inletTemp[m]) > InletTolerance ||
                std::abs(previousPenalty[m] - d.temperaturePenalty[m]) > PenaltyTolerance) &&
               iterations < 100 && d.inletTemp[m] > 0 && d.inletTemp[m] < 212) {
            if (h.animateLinkLights) h.animateLinkLights(0);
            previousInlet[m] = d.inletTemp[m];
            previousPenalty[m] = d.temperaturePenalty[m];
            d.temperaturePenalty[1 - c] = d.temperaturePenalty[c];
            if (d.systemFlow[0] <= 0 && d.systemFlow[1] <= 0) {
                // No flow through the field: no temperature to show.
                d.totalLength = savedLengths;
                if (h.message) h.message(notSettledText(true));
                return false;
            }
            if (L != 0 && d.systemFlow[m] > 0) {
                const double q = sign * d.peakLoad[m] - units::KbtuhPerKw * d.heatPumpPower[m];
                const double dT =
                    1000.0 * q /
                    (d.systemFlow[m] * 60.0 * units::CubicFootPerGallon * d.fluidDensity * d.specificHeat);
                const double x = s.groundResistances[0] * d.annualGroundLoad +
                                 (d.boreholeResistance + s.groundResistances[1] * s.partLoadFactor[m] +
                                  fsc * s.groundResistances[2]) *
                                     q;
                const double inlet = d.groundTemp - d.temperaturePenalty[m] - 1000.0 * x / L + dT / 2.0;
                // A step outside the range any heat pump takes is no answer
                // yet: it was worked out with the penalty and the units'
                // power of the step before (the first, of the last run's
                // field). The iteration goes on from the mode's start
                // temperature; a field whose iteration left the range and
                // does not settle is one that cannot carry the loads.
                outside = inlet > 212.0 || inlet < 0.0;
                leftRange = leftRange || outside;
                d.inletTemp[m] = outside ? start[m] : inlet;
                if (h.linkedLoadsOpen && h.linkedLoadsOpen() && h.pushInletTemperaturesAndPull)
                    h.pushInletTemperaturesAndPull(d.inletTemp[0], d.inletTemp[1]);
                calculatePartLoadRatios();
                calculateSystemCOP();
                if (CalcStatus st = updateTemperaturePenalty(); !st) throw CalculationRefused{st};
                d.temperaturePenalty[1 - c] = d.temperaturePenalty[c];
                if (CalcStatus st = calculateFluidTemperatures(); !st) throw CalculationRefused{st};
                ++iterations;
            } else {
                d.inletTemp[m] = 0;
                d.unitOutletTemp[m] = 0;
            }
            if (h.animateLinkLights && h.linkedLoadsOpen && h.linkedLoadsOpen()) h.animateLinkLights(1);
        }
        if (iterations >= 100) {
            if (h.message) h.message(leftRange ? fieldCannotCarryLoadsText() : notSettledText(true));
            d.inletTemp[m] = start[m];
            d.totalLength = savedLengths;
            return false;
        }
        if (h.highlightFixedLengthResults) h.highlightFixedLengthResults();
        d.totalLength = savedLengths;
    }
    return true;
}

} // namespace cvn::bh
