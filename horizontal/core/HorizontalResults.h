#pragma once
// The texts of the horizontal design's results panel for the current unit
// system, formed from the results held in US units; the panel only places
// them. A mode whose length could not be found shows no length texts.
#include "horizontal/core/HorizontalCalculation.h"

#include <QString>

namespace cvn {
struct PumpFigureField;
}

namespace cvn::hz {

struct ModeResultTexts {
    QString totalLength, trenchLength, totalPipeLength, pipeLengthPerTrench, unitInlet, unitOutlet,
        totalCapacity, peakLoad, flowRate, soilTempChange, peakDemand, trenchNumber, pumpCOP, systemCOP;
    // Why the units' capacity and COPs read "not computed" (no heat pump
    // data), or that the units cannot carry the peak load; empty otherwise.
    QString pumpNote;
};

struct ResultsPanelTexts {
    ModeResultTexts mode[2];
    // Unit-dependent captions (item 2 of each row).
    QString totalLengthCaption, trenchLengthCaption, totalPipeLengthCaption, pipeLengthPerTrenchCaption,
        unitInletCaption, unitOutletCaption, totalCapacityCaption, peakLoadCaption, pumpCOPCaption,
        systemCOPCaption, flowRateCaption, boilerCaption, condenserCaption, towerFlowCaption, rangeCaption,
        soilTempChangeCaption, trenchNumberCaption, peakDemandCaption;
    // The cooling tower / boiler frame.
    QString condenserCapacity, boilerCapacity, towerFlow, coolingRange, towerHours;
    QString loadBalance[2]; // CAPercentHybridLabel (0)/(4) and (1)/(6)
    // The lowest values the arrows reach, in the unit shown.
    double coolingRangeMinimum = 0;      // CACoolingRangeUpDown
    double condenserCapacityMinimum = 0; // CACondenserCapacityUpDown
    int loadBalanceSlider[2] = {0, 0};
    // The hybrid system frame.
    QString hybridFrameCaption;
    QString percentPeakHybrid[2], percentTotalHybrid[2];
    int hybridPeakSlider[2] = {0, 0}, hybridTotalSlider[2] = {0, 0};
};

ResultsPanelTexts resultsPanelTexts(const HorizontalDesign& d, bool metric, const TextSource& text);

// The text the panel shows for a field of the DesignResultsPanel reader
// (heatpumps/core/PumpFields.h); empty for a field the panel has none of.
QString pumpFieldText(const ResultsPanelTexts& t, const PumpFigureField& field);

} // namespace cvn::hz
