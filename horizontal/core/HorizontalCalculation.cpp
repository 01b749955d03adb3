#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalDesignFile.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "designframe/core/CalculateChecks.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/KeptLoadsSource.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/core/UnitsShortfall.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/GroundTemperature.h"
#include "engineering/core/PipeResistance.h"
#include "engineering/core/RequiredLength.h"
#include "engineering/core/TemperaturePenalty.h"
#include "engineering/core/ZoneLoadProcessing.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/core/TrenchGround.h"
#include "horizontal/core/TrenchLengths.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace cvn::hz {

TextSource resourceTexts() {
    return [](int id) { return GetResourceText(id); };
}

QString CalcMessage::text(const TextSource& texts) const {
    QString t = id != 0 ? texts(id) : literal;
    for (const QString& a : args)
        t = t.arg(a);
    return t + suffix;
}

namespace {

constexpr double kSign[2] = {-1.0, 1.0}; // cooling rejects heat to the ground, heating extracts it
constexpr int kMaxPasses = 100;
constexpr int kMaxFixedLengthPasses = 50;

CalcMessage literal(const QString& text) {
    return CalcMessage{0, text, {}};
}

// The library's text of the failure, with its detail (if any) after it.
CalcMessage statusMessage(const CalcStatus& s) {
    return CalcMessage{s.textId(), {}, s.detail.isEmpty() ? QString() : QLatin1Char(' ') + s.detail};
}

CalcMessage libraryText(int id) {
    return CalcMessage{id, {}, {}};
}

bool linkedOpen(const CalculateHooks& h) {
    return h.linkedLoadsOpen && h.linkedLoadsOpen();
}

void animate(const CalculateHooks& h, int lights, int mode) {
    if (h.animateLinkLights) h.animateLinkLights(lights, mode);
}

// Whole count nearest to x, halves to the even number.
int roundEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// The arguments of the neighbouring-trench penalty.
struct PenaltyArguments {
    double separation = 0;
    int count = 0;
    double diffusivity = 0;
    double conductivity = 0;
};

PenaltyArguments penaltyArguments(HorizontalDesign& d) {
    PenaltyArguments p;
    if (d.energySlabModeOn) {
        // The pipe lines pair up into strips 2 spacings wide across the slab.
        const double n =
            d.energySlabPipeSpacing != 0 ? d.fixedAreaDimensions[0] / (2.0 * d.energySlabPipeSpacing) : 0.0;
        p.separation = 2.0 * d.energySlabPipeSpacing;
        p.count = roundEven(n);
        p.diffusivity = d.slabEffectiveDiffusivity;
        p.conductivity = d.soilConductivity;
    } else {
        p.separation = d.trenchDimension[0];
        p.count = d.trenchNumber;
        p.diffusivity = d.soilDiffusivity;
        p.conductivity = d.soilConductivity;
    }
    d.neighbourCounts = countNeighbours(p.count);
    return p;
}

void updatePenalty(HorizontalDesign& d, const PenaltyArguments& p) {
    updateTemperaturePenalty(d, p.separation, p.count, p.diffusivity, p.conductivity);
}

double pipeSideResistance(const HorizontalDesign& d) {
    return d.energySlabModeOn ? d.energySlabResistance : d.pipeResistance;
}

double fixedLength(const HorizontalDesign& d) {
    return d.energySlabModeOn ? d.energySlabPipeLines * d.fixedAreaDimensions[1]
                              : d.trenchNumber * d.fixedAreaDimensions[1] * d.pipeNumber;
}

// The slinky loop is sized as a pipe pair of sqrt(2) times the diameter; the
// page's diameters and resistance come back exactly as they were.
class SlinkyPipeScope {
public:
    explicit SlinkyPipeScope(HorizontalDesign& d) : m_d(d), m_active(isSlinky(d.configurationType)) {
        if (!m_active) return;
        m_diameter = d.pipeDiameter;
        m_resistance = d.pipeResistance;
        d.pipeDiameter[0] *= std::sqrt(2.0);
        d.pipeDiameter[1] *= std::sqrt(2.0);
        d.configuration = 2;
        d.pipeResistance = modCalculations::CalculatePipeResistance(2, d.flowType, d.pipeType,
                                                                    d.pipeDiameter[0], d.pipeDiameter[1]) /
                           2.0;
    }
    ~SlinkyPipeScope() { restore(); }
    void restore() {
        if (!m_active) return;
        m_active = false;
        m_d.pipeDiameter = m_diameter;
        m_d.pipeResistance = m_resistance;
    }

private:
    HorizontalDesign& m_d;
    bool m_active;
    ModeValues m_diameter{};
    double m_resistance = 0;
};

// How the fixed field's passes ended.
enum class FixedField { Settled, CannotCarry, Unsettled };

// The inlet temperatures that a fixed field yields, mode by mode; failure
// says why they were not found.
FixedField calculateFixedLengthTemperatures(HorizontalDesign& d, const PenaltyArguments& p,
                                            const CalculateHooks& h, CalcMessage& failure) {
    const double lf = fixedLength(d);
    const double rp = pipeSideResistance(d);
    const int c = d.requiredLength[0] > d.requiredLength[1] ? 0 : 1;
    const ModeValues savedLength = d.requiredLength;
    const ModeValues savedInlet = d.inletTemp;
    d.requiredLength = {lf, lf};
    ModeValues previousTin{d.inletTemp[0] + 1, d.inletTemp[1] + 1};
    ModeValues previousTp{d.temperaturePenalty[0] + 1, d.temperaturePenalty[1] + 1};
    const auto& rg = d.groundResistances;
    for (int a = 0; a < 2; ++a) {
        int count = 0;
        auto unsettled = [&] {
            const double dt = std::abs(previousTin[a] - d.inletTemp[a]);
            const double dp = std::abs(previousTp[a] - d.temperaturePenalty[a]);
            return dt > 0.1 || (dp > 0.01 && dt < 10 && dp < 10);
        };
        // Each pass puts the field's answer to the last inlet temperature in
        // its place. Where the heat pumps' power follows the inlet strongly
        // and the field is short, an answer moves the inlet by more than the
        // last did: the passes swing apart and never settle (a field 300 ft
        // long ran all 50 passes, 13 s with a loads window re-rating its heat
        // pumps at each). Steps that stop shrinking end the run at once.
        double lastStep = 0;
        int growing = 0;
        while (count < kMaxFixedLengthPasses && unsettled()) {
            animate(h, 0, 0);
            previousTin[a] = d.inletTemp[a];
            previousTp[a] = d.temperaturePenalty[a];
            d.temperaturePenalty[1 - c] = d.temperaturePenalty[c];
            if (lf == 0 || d.systemFlow[a] <= 0) {
                d.inletTemp[a] = 0;
                d.outletTemp[a] = 0;
                return FixedField::Settled;
            }
            const double q = d.peakLoad[a], w = d.peakPower[a], plf = d.partLoadFactor[a];
            const double heat = kSign[a] * q - units::KbtuhPerKw * w;
            const double dThp =
                1000.0 * heat /
                (d.systemFlow[a] * 60.0 * units::CubicFootPerGallon * d.fluidDensity * d.specificHeat);
            d.inletTemp[a] =
                d.correctedGroundTemperature[a] - d.temperaturePenalty[a] -
                1000.0 * (d.annualGroundLoad * rg[0] + (rp + plf * rg[1] + 1.0 * rg[2]) * heat) / lf +
                dThp / 2.0;
            if (linkedOpen(h) && h.pushInletTemperatures)
                h.pushInletTemperatures(d.inletTemp[0], d.inletTemp[1]);
            calculatePartLoadRatios(d);
            calculateSystemCOP(d);
            updatePenalty(d, p);
            d.temperaturePenalty[1 - c] = d.temperaturePenalty[c];
            (void)calculateFluidTemperatures(d);
            const ModeValues ownFlow = d.systemFlow;
            const double flow = std::max(d.systemFlow[0], d.systemFlow[1]);
            d.systemFlow = {flow, flow};
            // Both modes run at the one (larger) flow the inlet above was
            // worked out with: the fluid leaving the heat pumps drops by as
            // much less as that flow is larger than the mode's own (a mode
            // whose outlet kept its own flow showed a mean fluid temperature
            // the field does not give, 1 F colder in heating).
            for (size_t m = 0; m < 2; ++m)
                if (ownFlow[m] > 0 && flow > 0)
                    d.outletTemp[m] = d.inletTemp[m] - (d.inletTemp[m] - d.outletTemp[m]) * ownFlow[m] / flow;
            ++count;
            if (linkedOpen(h)) animate(h, 1, 1);
            if (h.showLinkedPumpRangeError) h.showLinkedPumpRangeError();
            const double step = std::abs(previousTin[a] - d.inletTemp[a]);
            growing = count > 2 && step > 0.1 && step >= 0.9 * lastStep ? growing + 1 : 0;
            lastStep = step;
            if (growing >= 3 || !std::isfinite(d.inletTemp[a])) break;
        }
        if (unsettled()) {
            // The mode did not settle: its design inlet temperature and the
            // lengths go back, and no temperature is shown as a result.
            d.inletTemp[a] = savedInlet[a];
            d.requiredLength = savedLength;
            const InputRule width = horizontalRule(HzInput::FieldWidth);
            failure =
                literal(ProgramText(MsgFixedFieldUnsettled,
                                    QStringLiteral("The fixed field finds no steady inlet temperature for "
                                                   "these loads. Change the %1 or the %2, or check the %3."))
                            .arg(horizontalRule(HzInput::FieldLength).name, width.name,
                                 horizontalRule(HzInput::GroundTemperature).name));
            return FixedField::Unsettled;
        }
    }
    // A field too short (or too long) for its loads settles at an inlet
    // temperature no design may hold: the run stops naming the input (a
    // result it could not save and open again is no result). The failed run
    // puts the design back and gives a linked loads window, which took the
    // trial temperatures, the design's own.
    for (int a = 0; a < 2; ++a) {
        const InputRule inlet = horizontalRule(a == 0 ? HzInput::CoolingInlet : HzInput::HeatingInlet);
        if (inlet.accepts(d.inletTemp[a])) continue;
        const QString shown = Format(inlet.unit.toDisplay(d.inletTemp[a], h.metric), u"###0.0") +
                              QLatin1Char(' ') +
                              QString::fromUtf8(h.metric ? inlet.unitSuffixMetric : inlet.unitSuffixUs);
        d.requiredLength = savedLength;
        failure = literal(
            ProgramText(MsgFieldCannotCarry,
                        QStringLiteral("The field cannot carry the design loads at this %1: the %2 would be "
                                       "%3. Lengthen the field or check the %4."))
                .arg(horizontalRule(HzInput::FieldLength).name, inlet.name, shown,
                     horizontalRule(HzInput::GroundTemperature).name));
        return FixedField::CannotCarry;
    }
    d.requiredLength = savedLength;
    return FixedField::Settled;
}

} // namespace

// ---- loads steps -----------------------------------------------------------

void findPeakLoads(HorizontalDesign& d) {
    modCalculations::FindPeakLoadBlock(HorizontalZones(d), d.blockLoads, d.peakLoad, d.peakBlock);
}

void calculatePartLoadRatios(HorizontalDesign& d) {
    modCalculations::CalculateZonePartLoadRatios(HorizontalZones(d), d.peakPower, d.zonePower,
                                                 d.zonePartLoadRatio, d.installedCapacity, d.peakBlock);
}

void calculatePartLoadFactors(HorizontalDesign& d) {
    modCalculations::CalculateDailyPartLoadFactors(HorizontalZones(d), d.weeklyBlockLoads, d.dailyEnergy,
                                                   d.peakLoad, d.originalPeakLoad, d.hybridRecalculating,
                                                   d.partLoadFactor);
}

void calculateSystemCOP(HorizontalDesign& d) {
    modCalculations::CalculateSeasonalCOP(HorizontalZones(d), d.installedPower, d.heatPumpCOP, d.peakLoad,
                                          d.peakPower, d.extraKW, d.systemCOP, d.hybridRecalculating,
                                          d.hybridPeakPercent, d.originalPeakLoad, d.originalPeakPower);
    // Units short of their zone's peak-block load carry their capacity only.
    modCalculations::LimitSystemCOPToCarriedLoad(HorizontalZones(d), d.zonePartLoadRatio, d.peakBlock,
                                                 d.systemCOP);
    d.seasonalCOP = d.heatPumpCOP;
}

void calculateLoadTonHours(HorizontalDesign& d) {
    modCalculations::CalculateZoneLoadTonHours(HorizontalZones(d), d.zonePeakTons, d.zoneTonHours);
}

void sizeHybridSystem(HorizontalDesign& d) {
    modCalculations::SizeHybridComponents(
        HorizontalZones(d), nullptr, d.annualGroundLoad, d.totalTonHours, d.zoneTonHours, d.heatPumpCOP,
        d.hybridRecalculating, d.peakOnly, d.hybridPeakPercent, d.condenserCapacity, d.coolingTowerHours,
        d.minimumCondenserCapacity, d.peakLoad, d.originalPeakLoad, d.coolingRange, d.fluidDensity,
        d.specificHeat, d.coolingTowerFlow, d.boilerCapacity);
}

// ---- length steps ----------------------------------------------------------

CalcStatus calculateFluidTemperatures(HorizontalDesign& d) {
    return modCalculations::CalculateExitingFluidTemperatures(
        d.systemFlow, d.peakLoad, d.flowRate, d.hybridRecalculating, d.originalPeakLoad, d.inletTemp,
        d.outletTemp, d.peakPower, d.fluidDensity, d.specificHeat);
}

double UpdatePipeResistance(HorizontalDesign& d) {
    d.pipeResistance = modCalculations::CalculatePipeResistance(d.configuration, d.flowType, d.pipeType,
                                                                d.pipeDiameter[0], d.pipeDiameter[1]);
    return d.pipeResistance;
}

void calculateDepthGroundTemperatures(HorizontalDesign& d) {
    double alpha = d.soilDiffusivity;
    if (d.energySlabModeOn) {
        CalculateSlabAirTemperatureSwing(d);
        alpha = d.slabEffectiveDiffusivity;
    } else {
        d.slabTemperatureOffset = 0;
    }
    std::array<std::optional<double>, 2> t{d.correctedGroundTemperature[0], d.correctedGroundTemperature[1]};
    modCalculations::CalculateGroundTemperatureAtDepth(t, MeanPipeDepth(d), alpha, d.extremeDay,
                                                       d.groundTemperature, d.airTemperatureSwing,
                                                       d.slabTemperatureOffset);
    for (int i = 0; i < 2; ++i)
        if (t[i]) d.correctedGroundTemperature[i] = *t[i];
}

NeighbourCounts countNeighbours(int n) {
    NeighbourCounts counts{};
    modCalculations::CountGridNeighbours(counts, n, 1);
    return counts;
}

void updateTemperaturePenalty(HorizontalDesign& d, double separation, int count, double diffusivity,
                              double conductivity) {
    (void)modCalculations::CalculateTemperaturePenaltyLineSource(
        separation, 25.0, count, 1, diffusivity, conductivity, d.numberOfYears, d.annualGroundLoad,
        d.requiredLength, d.neighbourCounts, d.temperaturePenalty);
    d.temperaturePenalty[0] /= 2.0;
    d.temperaturePenalty[1] /= 2.0;
}

bool calculateDesignLengths(HorizontalDesign& d) {
    try {
        (void)modCalculations::CalculateRequiredLengths(
            pipeSideResistance(d), 1.0, d.peakLoad, d.requiredLength, d.annualGroundLoad, d.groundResistances,
            d.peakPower, d.partLoadFactor, d.correctedGroundTemperature, d.inletTemp, d.outletTemp,
            d.temperaturePenalty);
        if (std::isfinite(d.requiredLength[0]) && std::isfinite(d.requiredLength[1])) return true;
    } catch (const VbError&) {
    }
    d.requiredLength = {1, 1};
    return false;
}

// ---- validation ------------------------------------------------------------

std::vector<CalcMessage> ValidateDesign(const HorizontalDesign& d) {
    std::vector<CalcMessage> m;
    const double conductivity = d.energySlabModeOn
                                    ? 0.7 * d.energySlabConductivity[0] + 0.3 * d.soilConductivity
                                    : d.soilConductivity;
    if (d.soilConductivity <= 0 || conductivity <= 0)
        m.push_back(statusMessage(CalcStatus::fail(CalcFailure::NonPositiveConductivity)));
    if (d.soilDiffusivity <= 0 || (d.energySlabModeOn && d.slabEffectiveDiffusivity <= 0))
        m.push_back(statusMessage(CalcStatus::fail(CalcFailure::NonPositiveDiffusivity)));
    if (d.numberOfYears <= 0) m.push_back(statusMessage(CalcStatus::fail(CalcFailure::NonPositiveYears)));
    if (d.pipeDiameter[0] > 0 && d.pipeDiameter[1] == 0)
        m.push_back(statusMessage(CalcStatus::fail(CalcFailure::PipeOuterDiameterOnly)));
    else if (d.pipeDiameter[0] <= 0 || d.pipeDiameter[1] < 0 || d.pipeDiameter[0] <= d.pipeDiameter[1])
        m.push_back(statusMessage(CalcStatus::fail(CalcFailure::InvalidPipeDiameters)));
    if (d.fluidDensity <= 0 || d.specificHeat <= 0)
        m.push_back(statusMessage(CalcStatus::fail(CalcFailure::ZeroFluidProperty)));
    if (d.flowRate <= 0) m.push_back(statusMessage(CalcStatus::fail(CalcFailure::ZeroFlow)));
    if (d.energySlabModeOn) {
        if (d.energySlabPipeLines <= 0) m.push_back(libraryText(MsgSlabNoPipeLine));
        if (d.energySlabPipeSpacing <= 0) m.push_back(libraryText(MsgSlabNoPipeSpacing));
    } else {
        if (d.pipeNumber <= 0) m.push_back(libraryText(MsgNoPipePerTrench));
        if (d.trenchNumber <= 0) {
            m.push_back(libraryText(d.fixedLengthModeOn ? MsgNoTrenchInField : MsgNoTrench));
        }
        if (isSlinky(d.configurationType) && d.slinkyDimension[0] <= 0)
            m.push_back(libraryText(MsgNoSlinkyPitch));
    }
    if (d.fixedLengthModeOn && d.fixedAreaDimensions[1] <= 0) m.push_back(libraryText(MsgNoFieldLength));
    return m;
}

// ---- the Calculate ---------------------------------------------------------

namespace {

// The run itself, working in the design's working values; the caller keeps or
// undoes what it wrote.
namespace {

// The ground the pipes see, and the inputs that set it apart from the
// ground temperature: said after a side that finds no length, so that a
// shallow trench under a wide air swing is named as such.
QString groundAtDepthNote(const HorizontalDesign& d, bool metric) {
    constexpr int TextGroundAtDepth = 19763;
    const InputRule ground = horizontalRule(HzInput::GroundTemperature);
    const InputRule swing = horizontalRule(HzInput::AirTemperatureSwing);
    const InputRule depth = horizontalRule(d.energySlabModeOn ? HzInput::SlabDepth : HzInput::TrenchDepth);
    const double depthHeld = d.energySlabModeOn ? d.energySlabDepth : d.trenchDimension[1];
    return QLatin1Char(' ') +
           ProgramText(TextGroundAtDepth,
                       QStringLiteral("The ground at the pipes' depth is %1 in summer and %2 in winter, set "
                                      "by the %3 of %4 and the %5 of %6: a deeper trench or a smaller swing "
                                      "brings it nearer the %7 of %8."))
               .arg(ground.valueText(d.correctedGroundTemperature[0], metric),
                    ground.valueText(d.correctedGroundTemperature[1], metric), swing.name,
                    swing.valueText(d.airTemperatureSwing, metric), depth.name,
                    depth.valueText(depthHeld, metric), ground.name,
                    ground.valueText(d.groundTemperature, metric));
}

// What each side's pipes meet, for the design frame's check of a side
// without a length: the ground at their depth, which the soil page shows
// and the ground temperature, the air swing and the depth set.
SideSources horizontalSideSources(const HorizontalDesign& d, bool metric) {
    SideSources s;
    const InputRule ground = horizontalRule(HzInput::GroundTemperature);
    for (size_t m = 0; m < 2; ++m) {
        const InputRule inlet = horizontalRule(m == 0 ? HzInput::CoolingInlet : HzInput::HeatingInlet);
        const double share = d.hybridRecalculating ? d.hybridPeakPercent[m] : 0.0;
        s.carries[m] = d.peakLoad[m] * (1.0 - share / 100.0) > 0;
        s.inlet[m] = d.inletTemp[m];
        s.source[m] = d.correctedGroundTemperature[m];
        s.inletName[m] = inlet.name;
        s.inletShown[m] = inlet.valueText(d.inletTemp[m], metric);
        s.sourceName[m] = ResourceTextOr(20023, QStringLiteral("Ground temperature at the pipes' depth"));
        s.sourceShown[m] = ground.valueText(d.correctedGroundTemperature[m], metric);
    }
    s.inletPage = ResourceTextOr(2003, QStringLiteral("Fluid"));
    s.sourcePage = ResourceTextOr(2004, QStringLiteral("Soil"));
    s.note = groundAtDepthNote(d, metric).trimmed();
    return s;
}

// The fluid entering and leaving the heat pumps on each side with a load,
// against the freezing point of the design's fluid: what raises the coldest
// is the side's inlet or the flow (a sized field), or a longer field (a
// fixed one, whose inlets the field gives).
std::optional<QString> freezingFluidText(const HorizontalDesign& d, bool metric) {
    std::vector<FluidTemperature> temperatures;
    int coldestSide = 1;
    double coldest = std::numeric_limits<double>::infinity();
    for (int m = 0; m < 2; ++m) {
        if (!(d.peakLoad[m] > 0)) continue;
        for (const FluidTemperature& t :
             {FluidTemperature{fluidTemperatureName(FluidPoint::HeatPumpInlet, m), d.inletTemp[m], m},
              FluidTemperature{fluidTemperatureName(FluidPoint::HeatPumpOutlet, m), d.outletTemp[m], m}}) {
            temperatures.push_back(t);
            if (t.valueF < coldest) {
                coldest = t.valueF;
                coldestSide = m;
            }
        }
    }
    const InputRule inlet = horizontalRule(coldestSide == 0 ? HzInput::CoolingInlet : HzInput::HeatingInlet);
    const QString change = d.fixedLengthModeOn
                               ? lengthenFieldText(horizontalRule(HzInput::FieldLength).name,
                                                   horizontalRule(HzInput::GroundTemperature).name)
                               : raiseInputsText(inlet.name, horizontalRule(HzInput::FlowRate).name);
    FluidAtConcentration fluid = fluidOf(d);
    if (d.fluidType == kNamedFluid && !d.customFluidName.isEmpty()) fluid.name = d.customFluidName;
    return freezingFluidNotice(fluid, temperatures, change, inlet, metric);
}

// The checks before any sizing step: the loads and every input by its rule,
// the loads' peaks (within the residential view's limit, which sets
// limitExceeded) and the design's own check. The result that ends the run,
// or none.
std::optional<CalculateResult> refusalBeforeSizing(HorizontalDesign& d, const CalculateHooks& h,
                                                   CalculateOutcome& out, bool& limitExceeded) {
    // The loads it holds by the loads rules, pulled or kept (the zone and the
    // input named), then every input by its rule, before any step.
    if (const auto refused = heldLoadsRefusal(d, horizontalLoadsRules(d), h.metric)) {
        out.messages.push_back(literal(*refused));
        return CalculateResult::InvalidInput;
    }
    if (const auto refused = inputRefusal(d, h.metric)) {
        out.messages.push_back(literal(*refused));
        return CalculateResult::InvalidInput;
    }

    if (const std::optional<QString> noLoads = noLoadsRefusal(d)) {
        out.messages.push_back(literal(*noLoads));
        d.hybridPeakPercent = {0, 0};
        d.minimumCondenserCapacity = 0;
        d.boilerCapacity = 0;
        return CalculateResult::NoLoads;
    }

    findPeakLoads(d);
    calculatePartLoadRatios(d);

    if (h.residentialView) {
        // The design frame's bounds and words, as every kind with them.
        static_assert(MsgResidentialApproach == TextResidentialApproach &&
                      MsgResidentialLimit == TextResidentialLimit);
        const ResidentialPeaks residential = residentialPeaks(d.peakLoad);
        if (residential.approaching) out.messages.push_back({MsgResidentialApproach, {}, {}});
        if (residential.exceeded) {
            d.peakLoad = {0, 0};
            d.peakPower = {0, 0};
            out.messages.push_back({MsgResidentialLimit, {}, {}});
            limitExceeded = true;
        }
    }
    // No peak, or a hybrid share that leaves the ground loop none: the
    // design frame's refusal, as in every kind (a residential view's peaks
    // past its limit are said above, and set to none).
    if (!limitExceeded)
        if (const std::optional<QString> why = noPeakRefusal(
                {d.peakLoad, d.hybridRecalculating ? d.hybridPeakPercent : ModeValues{0, 0}, d.hybridOn})) {
            out.messages.push_back(literal(*why));
            return CalculateResult::NoLoads;
        }

    // The slab's blended ground properties follow the current soil and layer
    // inputs; layers thicker than the slab depth raise the depth.
    if (d.energySlabModeOn && CheckEnergySlabDepths(d))
        out.messages.push_back(libraryText(SlabDepthsMessage));

    if (const auto invalid = ValidateDesign(d); !invalid.empty()) {
        out.messages.insert(out.messages.end(), invalid.begin(), invalid.end());
        return CalculateResult::InvalidInput;
    }
    return std::nullopt;
}

// The ground loop's share of the peaks: a hybrid's run again takes the
// share its split leaves; a new run starts without a tower or a boiler.
void takeHybridShare(HorizontalDesign& d, const CalculateHooks& h) {
    if (d.hybridRecalculating) {
        for (int i = 0; i < 2; ++i) {
            d.originalPeakLoad[i] = d.peakLoad[i];
            d.originalPeakPower[i] = d.peakPower[i];
            d.peakLoad[i] = (1.0 - d.hybridPeakPercent[i] / 100.0) * d.originalPeakLoad[i];
            d.peakPower[i] = (1.0 - d.hybridPeakPercent[i] / 100.0) * d.peakPower[i];
        }
    } else {
        if (linkedOpen(h)) {
            animate(h, 0, 0);
            animate(h, 1, 0);
            animate(h, 0, 1);
        }
        d.hybridPeakPercent = {0, 0};
        d.condenserCapacity = d.coolingTowerFlow = d.coolingTowerHours = d.minimumCondenserCapacity = 0;
        d.boilerCapacity = 0;
    }
}

// The length iteration's outcome per side: a length that fell to none, and
// a length that settled.
struct SizingPasses {
    std::array<bool, 2> collapsed{false, false}, converged{false, false};
    int passes = 0;
};

// The design lengths worked out again with the temperature penalty of the
// lengths found, until both settle, both fall to none, or the passes run out.
SizingPasses iterateDesignLengths(HorizontalDesign& d, const PenaltyArguments& pen) {
    SizingPasses run;
    auto& [collapsed, converged, passes] = run;
    for (;;) {
        ++passes;
        d.previousLength = d.requiredLength;
        updatePenalty(d, pen);
        for (int i = 0; i < 2; ++i)
            if (d.requiredLength[i] < 1) d.temperaturePenalty[i] = 0;
        calculateDesignLengths(d);
        for (int i = 0; i < 2; ++i) {
            if (d.requiredLength[i] <= 1) {
                collapsed[i] = true;
                d.requiredLength[i] = 0.000001;
            }
            converged[i] = std::abs(1.0 - d.previousLength[i] / d.requiredLength[i]) <= 0.001;
        }
        if ((converged[0] && converged[1]) || (collapsed[0] && collapsed[1]) || passes >= kMaxPasses) break;
    }
    return run;
}

// What the sizing passes found for each side of a sized field: a run with no
// length on either side ends; a side without one shows none and says why.
// The result that ends the run, or none.
std::optional<CalculateResult> settleSideLengths(HorizontalDesign& d, const SizingPasses& run,
                                                 bool limitExceeded, bool metric, CalculateOutcome& out) {
    const auto& [collapsed, converged, passes] = run;
    // Neither side needs a length under its loads: each inlet leaves no
    // temperature difference to the ground it sees. Said for each side,
    // naming the inlet temperatures and the ground, not as a failed iteration.
    if (collapsed[0] && collapsed[1] && !limitExceeded && d.peakLoad[0] > 0 && d.peakLoad[1] > 0) {
        out.messages.push_back({MsgNoCoolingLength, {}, groundAtDepthNote(d, metric)});
        out.messages.push_back({MsgNoHeatingLength, {}, groundAtDepthNote(d, metric)});
        return CalculateResult::NotConverged;
    }
    const bool iterationFailed =
        (collapsed[0] && collapsed[1]) || (passes >= kMaxPasses && !converged[0] && !converged[1]);
    if (iterationFailed) {
        out.messages.push_back({MsgNotConverged, {}, {}});
        return CalculateResult::NotConverged;
    }
    std::array<bool, 2> noLength = collapsed;
    if (passes >= kMaxPasses) {
        if (!converged[0])
            noLength[0] = true;
        else if (!converged[1])
            noLength[1] = true;
    }
    for (int i = 0; i < 2; ++i) {
        d.lengthFailed[i] = noLength[i] && d.peakLoad[i] != 0;
        if (noLength[i]) {
            d.requiredLength[i] = 0;
            d.temperaturePenalty[i] = 0;
        }
        // Say why the side shows no length.
        if (d.lengthFailed[i])
            out.messages.push_back(
                {i == 0 ? MsgNoCoolingLength : MsgNoHeatingLength, {}, groundAtDepthNote(d, metric)});
    }
    return std::nullopt;
}

// A slinky's length from the straight pipe's: the curves' factor at the
// loop pitch and the part load.
void applySlinkyLengthFactor(HorizontalDesign& d) {
    if (isSlinky(d.configurationType)) {
        for (int i = 0; i < 2; ++i) {
            // Loads without full-load hours (a part-load factor of 0) take the
            // curves at their lowest part load, 30 %: a factor of 0 showed a
            // length of 0 ft for a mode carrying a peak load, as a result.
            d.slinkyLengthFactor = CalculateSlinkyLengthFactor(
                d.slinkyDimension[0], slinkyPartLoadPercent(std::max(0.0, d.partLoadFactor[i])));
            d.requiredLength[i] = d.requiredLength[i] / 250.0 * d.slinkyLengthFactor;
        }
    }
}

// The trench and pipe lengths of the lengths found, the field length they
// give a sized field, and the area and length the finance window prices.
// The result that ends the run (a field length the file cannot hold), or none.
std::optional<CalculateResult> takeFieldLengths(HorizontalDesign& d, bool metric, CalculateOutcome& out) {
    CalculateTrenchAndPipeLengths(d);
    // A fixed field's length is the field's, in both modes and on every run:
    // the length the equation would ask for at this run's inlets is no
    // length of the design, and is not handed on.
    if (d.fixedLengthModeOn)
        for (int i = 0; i < 2; ++i)
            d.requiredLength[i] = isSlinky(d.configurationType) ? d.trenchNumber * d.fixedAreaDimensions[1]
                                                                : d.totalPipeLengthPerMode[i];
    const int m = d.totalPipeLengthPerMode[0] > d.totalPipeLengthPerMode[1] ? 0 : 1;
    const int k = d.requiredLength[0] > d.requiredLength[1] ? 0 : 1;
    // A sized field's length is this run's: its box takes no entry.
    if (!fieldDimensionEntered(d, 1)) {
        if (d.energySlabModeOn) {
            d.fixedAreaDimensions[1] =
                d.energySlabPipeLines != 0 ? d.totalPipeLengthPerMode[m] / d.energySlabPipeLines : 0.0;
        } else if (d.pipeNumber != 0 && d.trenchNumber != 0) {
            if (isSlinky(d.configurationType)) {
                const double perTrench = d.requiredLength[k] / (d.pipeNumber * d.trenchNumber);
                d.fixedAreaDimensions[1] = QLocale::c().toDouble(Format(perTrench, u"###0.0", QLocale::c()));
            } else {
                d.fixedAreaDimensions[1] = d.totalPipeLengthPerMode[m] / (d.pipeNumber * d.trenchNumber);
            }
        } else {
            d.fixedAreaDimensions[1] = 0;
        }
        d.savedFixedAreaDimensions[1] = d.fixedAreaDimensions[1];
        // A length the design file could not hold is no result.
        if (const auto refused = runLayoutRefusal(d, metric)) {
            out.messages.push_back(literal(*refused));
            return CalculateResult::InvalidInput;
        }
    }
    // The finance area is the ground excavated or trenched, the quantity the
    // per-area subsurface cost prices, the same in both modes for the same
    // field: the slab's length along the pipe lines times its width, or the
    // trenches' total length times their width. A fixed field has its
    // trenches as long as the field; a sized one the length found (the pipe
    // length over the pipes in a trench), before the field length shown is
    // rounded.
    if (d.energySlabModeOn) {
        d.totalAreaFinance = d.fixedAreaDimensions[1] * d.fixedAreaDimensions[0];
    } else {
        const double trenchLength = d.fixedLengthModeOn ? d.trenchNumber * d.fixedAreaDimensions[1]
                                    : d.pipeNumber > 0  ? d.requiredLength[m] / d.pipeNumber
                                                        : 0.0;
        d.totalAreaFinance = trenchLength * d.trenchDimension[2] / 12.0;
    }
    d.totalLengthFinance = d.totalPipeLengthPerMode[d.fixedLengthModeOn ? k : m];
    return std::nullopt;
}

// The heat pumps' notes: none chosen or too small for the peak, the design
// day's pump notes, and the units short of a peak, in one unit notice.
void sayHeatPumpNotes(HorizontalDesign& d, const CalculateHooks& h, CalculateOutcome& out) {
    // The heat pumps: none chosen (the run used no heat pump power), or too
    // small to carry the peak load (their power and COP are those of the load
    // they carry).
    // Units rated in one mode only are named by the unit notice instead.
    const bool noPump = modCalculations::MissingHeatPumpMessage(d.peakLoad, d.heatPumpCOP) != 0;
    if (const QString missing = missingHeatPumpText(d, d.peakLoad, d.heatPumpCOP); !missing.isEmpty()) {
        out.messages.push_back(literal(missing));
        out.messages.back().unitNotice = true;
    }
    LoadsSource loads = designLoadsSource(
        d, linkedOpen(h), h.linkedLoadsModel && linkedOpen(h) ? h.linkedLoadsModel() : nullptr);
    if (const std::vector<QString> notes = designDayPumpNotes(loads, d.inletTemp, h.metric); !notes.empty()) {
        if (!out.messages.empty() && out.messages.back().unitNotice) {
            out.messages.back().literal += u'\n' + pumpNotesText(notes);
        } else {
            out.messages.push_back(literal(pumpNotesText(notes)));
            out.messages.back().unitNotice = true;
        }
    }
    // Units short of a peak: named with the shortfall, in the run's one unit notice.
    if (!noPump) {
        const double capacity[2] = {d.installedCapacity[0], d.installedCapacity[1]};
        const double peak[2] = {d.peakLoad[0], d.peakLoad[1]};
        const std::vector<QString> shortOf = unitsShortfallNotes(d, capacity, peak, h.metric);
        if (!shortOf.empty()) {
            const QString text = pumpNotesText(shortOf);
            if (!out.messages.empty() && out.messages.back().unitNotice) {
                out.messages.back().literal += u'\n' + text;
            } else {
                out.messages.push_back(literal(text));
                out.messages.back().unitNotice = true;
            }
        }
    }
}

} // namespace

CalculateOutcome runCalculate(HorizontalDesign& d, const CalculateHooks& h) {
    CalculateOutcome out;
    auto fail = [&](CalculateResult r) {
        out.result = r;
        return out;
    };

    bool limitExceeded = false;
    if (const auto refused = refusalBeforeSizing(d, h, out, limitExceeded)) return fail(*refused);

    takeHybridShare(d, h);

    calculatePartLoadFactors(d);
    calculateSystemCOP(d);
    calculateLoadTonHours(d);
    sizeHybridSystem(d);
    // A small flow of a light fluid of little heat capacity can take the
    // outlet past anything the sizing holds: refused, as the borehole does.
    if (const CalcStatus st = calculateFluidTemperatures(d); st.failure == CalcFailure::OutletOutOfRange) {
        out.messages.push_back(statusMessage(st));
        return fail(CalculateResult::InvalidInput);
    }

    SlinkyPipeScope slinky(d);
    d.pipesPerRow = pipesPerRowOf(d.configurationType);
    TrenchGroundResistances(d);
    calculateDepthGroundTemperatures(d);
    // An inlet on the wrong side of the ground at the pipes' depth leaves its
    // side no length: the design frame's refusal, naming the ground and
    // what sets it. (A fixed field works its inlets out.)
    if (!d.fixedLengthModeOn)
        if (const std::optional<QString> why = sideWithoutLengthRefusal(horizontalSideSources(d, h.metric))) {
            out.messages.push_back(literal(*why));
            return fail(CalculateResult::InvalidInput);
        }
    d.temperaturePenalty = {-1.5, 1.5};
    calculateDesignLengths(d);
    const PenaltyArguments pen = penaltyArguments(d);
    updatePenalty(d, pen);
    calculateDesignLengths(d);

    const SizingPasses run = iterateDesignLengths(d, pen);
    out.passes = run.passes;

    if (d.fixedLengthModeOn) {
        d.coolingInletOutOfRange = d.heatingInletOutOfRange = false;
        const double flow = std::max(d.systemFlow[0], d.systemFlow[1]);
        d.systemFlow = {flow, flow};
        CalcMessage failure;
        if (const FixedField field = calculateFixedLengthTemperatures(d, pen, h, failure);
            field != FixedField::Settled) {
            // The message names the field and the ground: an inlet its rule
            // refuses is an input out of reach, passes that never settle a
            // run that did not converge.
            out.messages.push_back(failure);
            return fail(field == FixedField::Unsettled ? CalculateResult::NotConverged
                                                       : CalculateResult::InvalidInput);
        }
        const double l = std::max(d.requiredLength[0], d.requiredLength[1]);
        d.requiredLength = {l, l};
    }

    // A fixed field works its inlets out from the field: the sizing passes
    // before it, at the inlets the design last held, only start it, and what
    // they found is no claim of the fixed field's, which has said what it
    // found above.
    if (!d.fixedLengthModeOn) {
        if (const auto refused = settleSideLengths(d, run, limitExceeded, h.metric, out))
            return fail(*refused);
    } else {
        d.lengthFailed = {false, false};
    }

    if (d.fixedLengthModeOn)
        d.heatCoolIndex = 0;
    else
        d.heatCoolIndex = d.requiredLength[0] > d.requiredLength[1] ? 0 : 1;

    // The panel shows the whole building's peak, and the heat pumps' power
    // at that peak: load and power of the same share.
    if (d.hybridRecalculating) {
        d.peakLoad = d.originalPeakLoad;
        d.peakPower = d.originalPeakPower;
    }

    applySlinkyLengthFactor(d);
    slinky.restore();

    if (const auto refused = takeFieldLengths(d, h.metric, out)) return fail(*refused);

    // The fluid the run's temperatures would freeze: said, the run stands.
    if (const std::optional<QString> freezes = freezingFluidText(d, h.metric)) {
        out.messages.push_back(literal(*freezes));
        out.messages.back().runNotice = true;
    }

    sayHeatPumpNotes(d, h, out);
    return out;
}

} // namespace

std::optional<QString> freezingFluidNotice(const HorizontalDesign& d, bool metric) {
    return freezingFluidText(d, metric);
}

std::optional<QString> openedFluidText(const HorizontalDesign& d, bool resultsShown, bool metric) {
    const std::optional<double> chosen =
        d.autoFluidEntryOn ? std::optional<double>(d.freezingTemp) : std::nullopt;
    std::optional<QString> results;
    if (resultsShown) {
        HorizontalDesign shown = d;
        applyResults(shown, d.results.value());
        results = freezingFluidText(shown, metric);
    }
    return openedFluidNotice(fluidOf(d), horizontalRule(HzInput::PercentAntifreeze).name, chosen, results,
                             horizontalRule(HzInput::HeatingInlet), metric);
}

CalculateOutcome Calculate(HorizontalDesign& d, const CalculateHooks& h) {
    // Pulling the loads is an input change of its own, kept whatever the run gives.
    if (!d.skipLoadsTransfer && linkedOpen(h) && h.transferLoadsVariablesIn) h.transferLoadsVariablesIn();
    const HorizontalDesign before = d;
    CalculateOutcome out;
    try {
        out = runCalculate(d, h);
    } catch (const VbError& e) {
        // A run-time error inside the run (an overflow of the ground
        // response) is a failed run like any other: no result, the design as
        // it was, and a message that names the inputs it depends on.
        out = CalculateOutcome{};
        out.result = CalculateResult::InvalidInput;
        out.messages = {CalcMessage{MsgRunFailed, {}, QStringLiteral(" (") + e.messageText() + u')'}};
    }
    if (!out.ok()) {
        // A refused or failed run leaves the design as it was: its inputs, its
        // working values and the results on show with their state. A loads
        // window that took trial inlet temperatures gets the design's back.
        if (d.fixedLengthModeOn && linkedOpen(h) && h.pushInletTemperatures &&
            d.inletTemp != before.inletTemp)
            h.pushInletTemperatures(before.inletTemp[0], before.inletTemp[1]);
        d = before;
        return out;
    }
    // Results the design file could not hold (an area past its rule) are no
    // results: the run is refused, naming what to check, and the design stays
    // as it was.
    HorizontalDesign kept = d;
    takeRunResults(kept);
    if (const auto refused = designFileRefusal(horizontalDesignFileLines(kept))) {
        constexpr int TextResultsBeyondFile = 19401;
        out.result = CalculateResult::InvalidInput;
        out.messages = {literal(GetResourceText(TextResultsBeyondFile)
                                    .arg(refused->what, horizontalRule(HzInput::CoolingInlet).name,
                                         horizontalRule(HzInput::HeatingInlet).name))};
        d = before;
        return out;
    }
    d = std::move(kept);
    return out;
}

// ---- hybrid options --------------------------------------------------------

CalculateOutcome SetLoadBalance(HorizontalDesign& d, int mode, double percent, const CalculateHooks& hooks) {
    d.hybridPeakPercent[mode] = percent;
    d.hybridRecalculating = true;
    CalculateOutcome out = Calculate(d, hooks);
    d.hybridRecalculating = false;
    return out;
}

CalculateOutcome SetPeakOnly(HorizontalDesign& d, int mode, bool peakOnly, const CalculateHooks& hooks) {
    d.peakOnly[mode] = peakOnly ? 1 : 0;
    d.hybridRecalculating = true;
    CalculateOutcome out = Calculate(d, hooks);
    d.hybridRecalculating = false;
    return out;
}

namespace {

double towerHours(const HorizontalDesign& d) {
    const double t = d.totalTonHours[0], s = d.hybridPeakPercent[0];
    return d.condenserCapacity != 0 ? 12.0 * (t - t * (1.0 - s / 100.0)) / d.condenserCapacity : 0.0;
}

double waterFactor(const HorizontalDesign& d) {
    return d.fluidDensity * 60.0 * units::CubicFootPerGallon * d.specificHeat;
}

} // namespace

void SetCondenserCapacity(HorizontalDesign& d, double capacity) {
    d.condenserCapacity = capacity;
    if (d.condenserCapacity != 0 && d.fluidDensity != 0 && d.specificHeat != 0) {
        d.coolingTowerHours = towerHours(d);
        d.coolingTowerFlow =
            d.coolingRange != 0 ? d.condenserCapacity * 1000.0 / (waterFactor(d) * d.coolingRange) : 0.0;
    } else {
        d.coolingTowerHours = 0;
        d.coolingTowerFlow = 0;
    }
}

void SetCoolingRange(HorizontalDesign& d, double range) {
    d.coolingRange = range;
    d.condenserCapacity = waterFactor(d) * d.coolingTowerFlow * d.coolingRange / 1000.0;
    if (d.minimumCondenserCapacity == 0 || d.condenserCapacity < d.minimumCondenserCapacity) {
        d.condenserCapacity = d.minimumCondenserCapacity;
        if (d.coolingRange != 0 && d.fluidDensity != 0 && d.specificHeat != 0)
            d.coolingTowerFlow = d.condenserCapacity * 1000.0 / (waterFactor(d) * d.coolingRange);
    }
    d.coolingTowerHours = towerHours(d);
}

bool SetCoolingTowerFlow(HorizontalDesign& d, double flow) {
    const double old = d.coolingTowerFlow;
    d.coolingTowerFlow = flow;
    d.condenserCapacity = waterFactor(d) * d.coolingTowerFlow * d.coolingRange / 1000.0;
    bool accepted = true;
    if (d.minimumCondenserCapacity == 0 || d.condenserCapacity < d.minimumCondenserCapacity) {
        d.condenserCapacity = d.minimumCondenserCapacity;
        d.coolingTowerFlow = old;
        accepted = false;
    }
    d.coolingTowerHours = towerHours(d);
    return accepted;
}

} // namespace cvn::hz
