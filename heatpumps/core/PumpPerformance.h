#pragma once
// The performance model of a catalogue heat pump: capacity and power input of
// one unit from its fitted coefficients at a source entering water
// temperature and flow and a load-side entering temperature and flow.

#include "heatpumps/core/PumpRecords.h"

#include <QString>
#include <optional>

namespace cvn {

struct PumpPerformance {
    double capacity = 0;            // kBtu/h of one unit at the source flow
    double power = 0;               // kW of one unit at the source flow
    double capacityAtFirstFlow = 0; // kBtu/h at the first rated source flow
    double powerAtFirstFlow = 0;    // kW at the first rated source flow
    double firstFlow = 0;           // first rated source flow (gpm), from ewt point 3
    double secondFlow = 0;          // second rated source flow (gpm), from ewt point 3
    double capacitySlope = 0;       // kBtu/h per gpm
    double powerSlope = 0;          // kW per gpm
};

// Evaluate one mode (0 cooling, 1 heating) of a pump: source EWT (°F), load
// temperature (°F, wet bulb in cooling and dry bulb in heating for
// water-to-air, load water for water-to-water), load flow (unit of
// nominalFlow) and source flow (gpm). Nothing is clamped: flows and
// temperatures outside the rated points extrapolate. Reads the pump only.
PumpPerformance EvaluatePumpPerformance(const pump& p, int mode, double sourceEWT, double loadTemperature,
                                        double loadFlow, double sourceFlow);

// Why a pump's fitted performance is none a heat pump can have, at the first
// condition where it is not: capacity or power below 0 or not a number, a
// capacity with no power, or a COP above kMostPumpCOP. Each mode is evaluated
// at its rated source temperatures and at the loop temperature the loads
// windows start from (90 F cooling, 40 F heating), at the load temperatures
// the loads windows start from for the pump's type and at the pump's own
// load points in use, at the nominal load flow, and at both rated source
// flows. None when every condition gives a sound result.
std::optional<QString> pumpPerformanceRefusal(const pump& p, bool metric = false);

// Coefficient of performance of a test result: capacity (kBtu/h) * 0.2931 /
// power (kW), or 0 when the power is 0.
double PumpTestCOP(double capacity, double power);

// The three result texts of the editor's Test tab for one mode.
struct PumpTestLabels {
    QString capacity; // kBtu/h "###0.0"; metric: kW "###0.0"
    QString power;    // kW "###0.00"
    QString cop;      // COP "###0.0"; in English units the cooling label is the EER (COP * 3.412)
};
PumpTestLabels PumpTestLabelTexts(int mode, double testCapacity, double testPower, bool metric);

} // namespace cvn
