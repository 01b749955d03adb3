#pragma once
// The texts of the surface water results panel: every value label of the
// results page and of the top summary, per mode, in the units the window
// shows (US customary or metric), formed here so that the panel only places
// them.

#include "surfacewater/core/SurfaceWaterDesign.h"

#include <QString>
#include <array>

namespace cvn {

struct SurfaceWaterResultTexts {
    using Pair = std::array<QString, 2>; // [mode]
    Pair totalLength;                    // CATotalLengthLabel 0, 1 (and 4, 5)
    Pair loopLength;                     // CALoopLengthLabel 0, 1 (and 4, 5)
    Pair loopNumber;                     // CALoopNumberLabel
    Pair maxParallel;                    // CAMaxParallelLoopNumberLabel
    Pair approach;                       // CAApproachTempLabel
    Pair unitInlet;                      // CAUnitInletLabel 0, 1 (and 6, 7)
    Pair unitOutlet;                     // CAUnitOutletLabel 0, 1 (and 6, 7)
    Pair capacity;                       // CATotalCapacityLabel
    Pair peakLoad;                       // CAPeakLoadLabel
    Pair peakDemand;                     // CAPeakDemandLabel
    Pair pumpCOP;                        // CAPumpCOPLabel (cooling an EER in US units)
    Pair systemCOP;                      // CASystemCOPLabel (cooling an EER in US units)
    Pair systemFlow;                     // CAFlowRateLabel
    Pair primaryFlow;                    // CAPrimaryHeaderFlowRateLabel
    Pair branchFlow;                     // CABranchHeaderFlowRateLabel
    Pair circuitFlow;                    // CACircuitFlowRateLabel
    Pair circuitLoss;                    // CALoopLossLabel
    Pair headerLoss;                     // CAHeaderLossLabel
    Pair totalLoss;                      // CATotalLossLabel
    // Why a head loss reads "not computed" (empty when every loss is worked
    // out): the losses per 100 ft of pipe are inputs of the piping page.
    QString lossNote;
    // Per mode, why the units' capacity and COPs read "not computed" (no
    // heat pump data), or that the units cannot carry the peak load.
    Pair pumpNote;
};

SurfaceWaterResultTexts surfaceWaterResultTexts(const SurfaceWaterDesign& d, bool metric);

struct PumpFigureField;
// The text the panel shows for a field of the DesignResultsPanel reader
// (heatpumps/core/PumpFields.h); empty for a field the panel has none of.
QString pumpFieldText(const SurfaceWaterResultTexts& t, const PumpFigureField& field);

} // namespace cvn
