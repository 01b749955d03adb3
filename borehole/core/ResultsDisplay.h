#pragma once
// What the results panel of the borehole window shows: the texts of its value
// labels and unit-dependent captions for the current design method and unit
// system, formed from the results held in US units. The panel only puts
// these texts on its labels.

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/DesignDaySizing.h"
#include "borehole/core/ResultDataFiles.h"
#include "borehole/core/SimulationResults.h"

#include <QString>

namespace cvn {
struct PumpFigureField;
}

namespace cvn::bh {

struct ModeResultTexts {
    QString unitInlet, totalLength, boreLength, unitOutlet, peakLoad, totalCapacity, flowRate, soilTempChange,
        pumpCOP, systemCOP, peakDemand, boreholeNumber, energyUsage;
    bool pumpCOPEnabled = true;
    // Why the units' numbers read as they do: their efficiency is that of
    // the load they carry (Design Day, their total capacity below the peak
    // load), or they read "not computed" (no heat pump data); empty otherwise.
    QString capacityNote;
};

struct ResultsPanelTexts {
    ModeResultTexts mode[2];
    bool timeStepMethod = false;
    bool soilTempChangeEnabled = true;
    // The cooling tower / boiler frame.
    QString condenserCapacity, boilerCapacity, towerFlow, coolingRange, towerHours;
    // The year of the prediction time the Design Day length is sized for
    // ("Length sized for year 1 of 20"); empty where none was sized.
    QString governingYear;
    // The lowest values the tower's arrows reach, in the unit shown.
    double condenserCapacityMinimum = 0;
    double coolingRangeMinimum = 0;
    // Unit-dependent captions.
    QString totalLengthCaption, boreLengthCaption, unitInletCaption, unitOutletCaption, totalCapacityCaption,
        peakLoadCaption, pumpCOPCaption, systemCOPCaption, flowRateCaption, boilerCaption, condenserCaption,
        towerFlowCaption, rangeCaption, soilTempChangeCaption, energyUsageCaption, peakDemandCaption,
        boreholeNumberCaption;
};

struct ResultsDisplayContext {
    bool metric = false;
    bool linkedAverageBlock = false; // linked to an open Average Block Loads window
};

// The texts of the results d, s and sim hold (the panel hands in the design
// as its last completed run left it); nothing is written.
ResultsPanelTexts resultsPanelTexts(const BoreholeDesign& d, const DesignDayState& s,
                                    const SimulationResults& sim, const ResultsDisplayContext& context,
                                    const TextSource& text);

// "Length sized for year 1 of 20": the year of the prediction time a Design
// Day length is sized for; empty for a fixed field, the time-step methods and
// a run that named no year (files from before the year was kept).
QString governingYearNote(const BoreholeDesign& d, double governingYear, const TextSource& text);

// The text the panel shows for a field of the DesignResultsPanel reader
// (heatpumps/core/PumpFields.h); empty for a field the panel has none of.
QString pumpFieldText(const ResultsPanelTexts& t, const PumpFigureField& field);

// A design without results shows no numbers: every value text emptied, the
// captions kept.
void clearResultValues(ResultsPanelTexts& t);

// The values behind three of the panel's numbers, in the design's own units,
// for the per-method memory and the finance import:
// the total length of mode m (ft),
double resultTotalLength(const BoreholeDesign& d, int m);
// the peak heat pump demand of the method with the extra power items (kW),
double resultPeakDemand(const BoreholeDesign& d, const SimulationResults& sim, int m);
// the units' total capacity the method used (kBtu/h, the ground loop's share
// of it in a hybrid design): Design Day's at its design conditions, a
// time-step run's at its peak step (a coaxial simulator run's at its peak
// month; the design-day capacity where the run evaluated no units, as a run
// without the block's pump or a record of before it was kept),
double resultUnitsCapacity(const BoreholeDesign& d, const DesignDayState& s, const SimulationResults& sim,
                           int m);
// the peak heat pump COP of a time-step method: the heat the units moved
// over the power they drew at the run's peak (the simulation's own duty at
// the step of the peak demand); 0 for Design Day, or without the block
// loads whose pump it reads,
double peakPumpCOP(const BoreholeDesign& d, const SimulationResults& sim, bool linkedAverageBlock, int m);
// the average annual heat pump energy of a time-step method (kWh per year).
double resultAnnualEnergy(const BoreholeDesign& d, const SimulationResults& sim, int m);

// The average annual energy as the panel shows it: "#.00E+0", and a plain
// "0" when there is none (no "0.00E+0").
QString annualEnergyText(double kWhPerYear);

// Why a results record read current from a design file of that version is
// none this program would show, for the file named: a time-step run's record
// saved before the units' capacity at its peak step was kept (before 10.4),
// or one whose peak demand is above what that capacity takes at the run's
// peak COP (the demand of the whole load over an efficiency, as programs
// before the units' own power saved it). Empty when the record shows what
// a run would show now (every Design Day record among them).
QString resultsSavedOtherwise(const BoreholeResults& r, double fileVersion, const QString& fileName,
                              const TextSource& text);

// A coaxial simulator run supplies the results (coaxial bore, probe kind 1 or
// 2, fixed length mode).
bool coaxialSimulatorResults(const BoreholeDesign& d);

} // namespace cvn::bh
