#pragma once
// Sizing of a surface water loop: peak loads and heat pump power through the
// zone load routines, the system flow split into header lines and parallel
// circuits, the approach temperature between the fluid leaving the circuits
// and the water (with the heat the header lines exchange in water and in
// soil), the circuit length per ton from the fitted coil and slinky tables,
// the head losses and the governing mode. Also the ground temperature at
// header depth of the soil page.

#include "surfacewater/core/SurfaceWaterDesign.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace cvn {

// ---- Fitted circuit length per ton (ft per ton at 3.0 gpm per ton) ----

// Cubic coefficients C0..C3 and linear D0, D1 of a loop style (0 coil,
// 1 slinky), mode and loop pipe size (3..6 filled; 0..2 are zero). Raises
// VbError 9 for a style outside 0..1 or a size outside 0..6.
struct CoilCoefficients {
    std::array<double, 4> cubic{};
    std::array<double, 2> linear{};
};
CoilCoefficients coilCoefficients(int loopStyle, int mode, int loopPipeSize);

// Length per ton at the reference flow for an approach temperature: the
// cubic while cooling at 13 F or less, or heating at -9 F or more; the
// straight line beyond.
double lengthPerTonAtReferenceFlow(int loopStyle, int mode, int loopPipeSize, double approach);

// ---- Steps of the calculation (each reads and writes the design) ----

// Per mode the most parallel circuits the minimum circuit flow allows; an
// entered number at or above it is lowered to it. Returns per mode whether
// parallelLoopNumber was set (the window then rewrites its box).
std::array<bool, 2> calculateMaxParallelLoops(SurfaceWaterDesign& d);
// What the user is told when Calculate lowers the circuits entered for a
// mode: the input, the mode, the number entered and the one used, and the
// flows that decide it.
QString parallelCircuitsLoweredText(const SurfaceWaterDesign& d, int mode, int entered, bool metric);
// Flow of one primary header line, one branch header line and one circuit.
void calculateLoopFlowRates(SurfaceWaterDesign& d);
// Temperature change of the fluid along the headers in water and in soil
// (headerTempChange 0 and 1) for a fluid leaving the circuits at exitTemp.
void calculateHeaderHeatExchange(SurfaceWaterDesign& d, double exitTemp, int mode);
// The approach temperature per mode by fixed-point iteration (5 passes at
// most, 5 % relative change); a mode that used every pass takes the single
// evaluation at the inlet temperature and is marked in approachFallback.
void iterateApproachTemperature(SurfaceWaterDesign& d);
// Total circuit length per mode; a failure (no mean approach at the design
// flow, a loop style or size outside the tables) gives 1 ft in both modes.
void calculateCircuitLengths(SurfaceWaterDesign& d);
// Head loss of one circuit and of the supply and return headers per mode.
void calculateHeadLosses(SurfaceWaterDesign& d);

// ---- Calculate ----

struct SurfaceWaterOutcome {
    bool calculated = false; // false: nothing to run, said by noRun
    // Why nothing was run: no zones, or no peak (the design frame's refusal).
    QString noRun;
    bool commercialWarning = false;        // residential view, a peak above 120 kBtu/h
    bool residentialLimitExceeded = false; // residential view, a peak above 200 kBtu/h (peaks set to 0)
    std::array<bool, 2> parallelLoopsLowered{};
    // The circuits entered for a mode that the run lowered (0: not lowered).
    std::array<int, 2> parallelLoopsEntered{};
    // A mode with a load has no heat pump data (none chosen): the run used
    // no heat pump power ("No pump data found.  No pump used.").
    bool noHeatPump = false;
    // The text saying which pumps are missing (missingHeatPumpMessage of the
    // design frame; 0 when the unit notice names them instead).
    int missingPumpMessage = 0;
};

// The whole calculation from the design's zones (the caller has pulled the
// linked loads first). residentialView applies the residential load limits.
SurfaceWaterOutcome calculateSurfaceWater(SurfaceWaterDesign& d, bool residentialView);

// Calculate as the window runs it: every input by its rule first, then the
// run on a copy of the design. Only a completed run whose lengths are usable
// numbers reaches the design (which takes its results as current); a refused
// or failed run leaves the design, its results and their state as they were.
struct SurfaceWaterRun {
    bool completed = false;
    SurfaceWaterOutcome outcome;
    QString refusal; // why nothing was calculated; empty with no loads
    // What a completed run changed of the inputs, each naming the input.
    QStringList inputsChanged;
    // What the window tells of a completed run's results: a fluid that
    // would freeze at the temperatures found.
    QStringList notices;
};
SurfaceWaterRun runSurfaceWaterCalculate(SurfaceWaterDesign& d, bool residentialView, bool metric = false);

// Why a completed run's numbers are no result, naming what makes them so:
// a fluid leaving the heat pumps beyond what a loop holds (the flow and the
// fluid), an approach the headers turned to the wrong side (the headers), a
// length longer than a lake takes (the loads, or an inlet too close to the
// water). None when every mode with a load has a sound result.
std::optional<QString> unsoundRunRefusal(const SurfaceWaterDesign& work, bool metric = false);

// A completed run whose fluid would freeze: the fluid entering or leaving the
// heat pumps, or leaving the circuits, of a side that runs, below the
// freezing point the fluid tables give the design's fluid at its
// concentration. Names the fluid, its freezing point, the temperature and
// the inputs that raise it (the side's inlet, the flow).
std::optional<QString> freezingFluidNotice(const SurfaceWaterDesign& d, bool metric = false);
// What the design, as opened from its file, is told of its fluid
// (openedFluidNotice of FluidFreezing.h): its results, when shown, taken
// from the record it opened with.
std::optional<QString> openedFluidText(const SurfaceWaterDesign& d, bool resultsShown, bool metric);

// ---- Soil page ----

// Ground temperature at header depth for the summer and the winter extreme
// day (the yearly surface wave damped and delayed with depth).
void calculateCorrectedGroundTemperature(SurfaceWaterDesign& d);

// Soil type list: diffusivity (ft2/day) of 0 Dry, 1 Average, 2 Wet.
double soilTypeDiffusivity(int soilType);

// Circuit pipe sizes 3..6: outer diameter (in). Header pipe sizes 3..12:
// heat exchange coefficients in water and in soil. None outside.
double circuitPipeDiameter(int loopPipeSize);
struct HeaderCoefficients {
    double water = 0;
    double soil = 0;
};
HeaderCoefficients headerPipeCoefficients(int headerPipeSize);

} // namespace cvn
