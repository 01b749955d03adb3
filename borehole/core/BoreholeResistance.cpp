#include "borehole/core/BoreholeResistance.h"

#include "borehole/core/BorePresets.h"
#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/BoreholeInputRules.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "engineering/core/CoaxialResistance.h"
#include "engineering/core/PipeDiameterList.h"

#include <algorithm>
#include <cmath>

namespace cvn {

ShapeFactor placementShapeFactor(int placement) {
    switch (placement) {
    case 0:
        return {20.100377, -0.94467};
    case 1:
        return {17.44268, -0.605154};
    default:
        return {21.90587, -0.3796};
    }
}

double uTubeFitDiameter(int configuration, double pipeOutside) {
    return 2.0 * pipeOutside * std::sqrt(static_cast<double>(uTubeCount(configuration)));
}

double requiredBoreDiameter(int configuration, double pipeOutside0, double outerPipeOutside1) {
    if (configuration == 3) return outerPipeOutside1;
    return uTubeFitDiameter(configuration, pipeOutside0);
}

bool pipesFitBorehole(int configuration, double pipeOutside0, double outerPipeOutside1,
                      double boreholeDiameter) {
    if (configuration >= 0 && configuration <= 2)
        return boreholeDiameter + kBoreFitTolerance > uTubeFitDiameter(configuration, pipeOutside0);
    if (configuration == 3) return boreholeDiameter + kBoreFitTolerance > outerPipeOutside1;
    return true;
}

double pileWeightedConductivity(double externalDiameter, double wallThickness, double cementConductivity,
                                double groutConductivity) {
    // The pile's own value of pi; only the ratio of the two areas matters.
    constexpr double pi = 3.141596;
    const double d = externalDiameter;
    const double pileArea = (d * pi / 2.0) * d / 2.0;
    if (!(pileArea > 0)) return groutConductivity;
    const double coreRadius = d / 2.0 - wallThickness;
    const double coreArea = coreRadius * pi * coreRadius;
    return (pileArea - coreArea) * cementConductivity / pileArea + coreArea * groutConductivity / pileArea;
}

bool uTubeGeometryValid(const UTubeResistanceInputs& in) {
    const double fit = uTubeFitDiameter(in.configuration, in.pipeOutside);
    return in.pipeOutside > 0 && in.boreholeDiameter > 0 && in.groutConductivity > 0 &&
           in.boreholeDiameter + kBoreFitTolerance >= fit;
}

double uTubeBoreholeResistance(const UTubeResistanceInputs& in) {
    if (!uTubeGeometryValid(in)) return 0.0;
    double tubeFactor = 1.0;
    if (in.configuration == 1)
        tubeFactor = std::sqrt(2.0);
    else if (in.configuration == 2)
        tubeFactor = std::sqrt(3.0);
    double k = in.groutConductivity;
    if (in.energyPile)
        k = pileWeightedConductivity(in.pileExternalDiameter, in.pileWallThickness, in.cementConductivity,
                                     in.groutConductivity);
    const double x = in.boreholeDiameter / (tubeFactor * in.pipeOutside);
    // The logarithm's base is e to eleven decimals, as the bore page has always used.
    const double s =
        in.shape.coefficient * std::exp(in.shape.exponent * std::log(x) / std::log(2.71828182846));
    const double groutResistance = (k != 0.0 && s != 0.0) ? 1.0 / (k * s) : 0.0;
    return groutResistance + in.pipeResistance;
}

CoaxialBoreResistances coaxialBoreResistances(const BoreholeDesign& d, double flowPerBore) {
    const std::array<int, 2> types{d.pipeType[0], d.pipeType[1]};
    CoaxialBoreResistances r;
    modCalculations::PipePair partial{};
    // The grout ring between the outer pipe and the wall, from the bore itself.
    const double gap = (d.boreholeDiameter - d.borePipeDiameter[1][0]) / 2.0;
    r.effective = modCalculations::CalculateCoaxialBoreholeResistance(
        d.fixedBoreLength, gap, types, d.borePipeDiameter, d.designTemp, d.specificHeat, d.fluidDensity,
        d.viscosity, r.pipeConductivity, r.reynolds, d.groutConductivity, partial, flowPerBore);
    r.internal = partial[0];
    r.borehole = partial[1];
    return r;
}

double probePresetResistance(const BoreholeDesign& d) {
    if (!d.fluidDataFound) return kCoaxialPresetResistance;
    try {
        const double own = coaxialBoreResistances(d, d.boreFlowRate).borehole;
        if (std::isfinite(own) && boreholeRule(BhInput::BoreholeResistance).accepts(own))
            return std::max(own, kCoaxialPresetResistance);
    } catch (const VbError&) {
    }
    return kCoaxialPresetResistance;
}

void workOutShownBoreValues(BoreholeDesign& d) {
    d.gapWidth = (d.boreholeDiameter - d.borePipeDiameter[1][0]) / 2.0;
    d.reynoldsNumber = {kStartReynoldsNumber, kStartReynoldsNumber};
    if (d.configuration != 3 || d.coaxialSourceMode != 0 || !d.fluidDataFound) return;
    try {
        d.reynoldsNumber = coaxialBoreResistances(d, d.boreFlowRate).reynolds;
    } catch (const VbError&) {
        // Pipes that do not fit: the start value stays, as the page shows it.
    }
}

ResistanceResult calculateBoreholeResistance(BoreholeDesign& d, bool openingDesignFile) {
    ResistanceResult r;
    if (d.configuration == 3) {
        if (d.coaxialSourceMode != 0) {
            r.source = ResistanceSource::Preset;
            return r;
        }
        r.source = ResistanceSource::CoaxialNotComputed;
        if (!d.fluidDataFound) {
            r.status = CalcStatus::fail(
                CalcFailure::ZeroFluidProperty,
                ProgramText(16714,
                            QStringLiteral(
                                "The fluid properties are not known: no data is available for this fluid.")));
            return r;
        }
        // Each input that leaves no resistance is named.
        if (const std::optional<QString> refused = coaxialBoreRefusal(d)) {
            r.status = CalcStatus::fail(CalcFailure::InputRefused, *refused);
            return r;
        }
        try {
            const CoaxialBoreResistances rb = coaxialBoreResistances(d, d.boreFlowRate);
            // A resistance beyond what the design file holds is none the
            // design takes: the pipes and the flow through them are named.
            if (const InputRule bore = boreholeRule(BhInput::BoreholeResistance);
                !bore.accepts(rb.effective)) {
                const InputRule flow = boreholeRule(BhInput::BoreFlowRate);
                const double limit = bore.max && rb.effective > *bore.max ? *bore.max : bore.min.value_or(0);
                r.status = CalcStatus::fail(
                    CalcFailure::InputRefused,
                    ProgramText(
                        MsgCoaxialResistanceBeyondRule,
                        QStringLiteral("With these coaxial pipe diameters and %1 at %2, the %3 would be "
                                       "%4, past its limit of %5. Change the pipe diameters or the %1."))
                        .arg(flow.name, flow.valueText(d.boreFlowRate), bore.name,
                             bore.valueText(rb.effective), bore.valueText(limit)));
                return r;
            }
            d.pipeWallConductivity = rb.pipeConductivity;
            d.reynoldsNumber = rb.reynolds;
            d.pipeResistance = {rb.internal, rb.borehole};
            d.boreholeResistance = rb.effective;
            r.source = ResistanceSource::Coaxial;
        } catch (const VbError& e) {
            r.status = CalcStatus::fail(CalcFailure::InvalidPipeDiameters, e.messageText());
        }
        return r;
    }
    if (openingDesignFile) {
        r.source = ResistanceSource::KeptWhileOpening;
        return r;
    }
    UTubeResistanceInputs in;
    in.configuration = d.configuration;
    in.pipeOutside = d.borePipeDiameter[0][0];
    in.boreholeDiameter = d.boreholeDiameter;
    in.groutConductivity = d.groutConductivity;
    in.shape = placementShapeFactor(d.pipePlacement);
    in.pipeResistance = d.pipeResistance[0];
    in.energyPile = d.energyPileMode;
    in.pileExternalDiameter = d.pileDimension[0];
    in.pileWallThickness = d.pileDimension[1];
    in.cementConductivity = d.cementConductivity;
    r.source = ResistanceSource::UTube;
    // Each input that leaves no resistance is named.
    if (const std::optional<QString> refused = uTubeBoreRefusal(d)) {
        d.boreholeResistance = kResistanceNotCalculated;
        r.status = CalcStatus::fail(CalcFailure::InputRefused, *refused);
        return r;
    }
    if (!uTubeGeometryValid(in)) {
        d.boreholeResistance = kResistanceNotCalculated;
        if (!(in.pipeOutside > 0) || !(in.boreholeDiameter > 0))
            r.status = CalcStatus::fail(CalcFailure::NonPositiveDiameter);
        else if (!(in.groutConductivity > 0))
            r.status = CalcStatus::fail(
                CalcFailure::NonPositiveConductivity,
                ProgramText(16712, QStringLiteral("The grout conductivity must be above 0.")));
        else
            r.status = CalcStatus::fail(
                CalcFailure::InvalidPipeDiameters,
                ProgramText(16172, QStringLiteral(
                                       "The selected pipes will not fit in a borehole of this diameter.")));
        return r;
    }
    // A pipe known only by its outer diameter has no wall and no bore for
    // the fluid: its resistance cannot be worked out.
    if (!(d.borePipeDiameter[0][1] > 0)) {
        d.boreholeResistance = kResistanceNotCalculated;
        r.status = CalcStatus::fail(CalcFailure::PipeOuterDiameterOnly);
        return r;
    }
    d.boreholeResistance = uTubeBoreholeResistance(in);
    // Grout and pipe together beyond what the bore's resistance can hold:
    // the pipe resistance typed is the input at fault.
    if (const InputRule bore = boreholeRule(BhInput::BoreholeResistance);
        !bore.accepts(d.boreholeResistance)) {
        d.boreholeResistance = kResistanceNotCalculated;
        r.status =
            CalcStatus::fail(CalcFailure::InputRefused,
                             ProgramText(MsgBoreResistanceTooHigh,
                                         QStringLiteral("%1 too high: the bore's %2 would leave its range."))
                                 .arg(boreholeRule(BhInput::PipeResistance).name, bore.name));
    }
    return r;
}

} // namespace cvn
