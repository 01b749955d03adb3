#pragma once
// The rules the heat pump catalogue files' numbers are read by: one per kind
// of field (its range in the units the records hold and its name for
// messages). A number outside its rule, or a line that is no number, refuses
// the whole file naming file, line and field, so a catalogue typed or edited
// by hand cannot turn a bad coefficient into a negative capacity.
#include "common/core/InputRules.h"

namespace cvn {

enum class PumpField {
    ManufacturerCount, // the index: manufacturers, whole
    SeriesCount,       // the index: series of a manufacturer, whole (at most 101)
    PumpCount,         // a series file: its models, whole
    PumpType,          // 0 water-to-air, 1 water-to-water
    RatedTemperature,  // source entering water of a rating, F
    RatedFlow,         // source flow of a rating, gpm
    RatedCapacity,     // kBtu/h
    RatedPower,        // kW
    CapacityCoefficient,
    PowerCoefficient,
    CapacityCorrectionCoefficient, // of the load temperature and load flow corrections
    PowerCorrectionCoefficient,
    LoadTemperature,          // entering load air or water of a correction point, F
    CapacityCorrectionFactor, // 1 = as rated
    PowerCorrectionFactor,
    FlowFactor,          // rating at the second rated flow over the first
    NominalFlow,         // cfm or gpm
    LoadFlowPercent,     // of nominal
    RecommendedFlow,     // gpm
    RecommendedPressure, // ft of head
    // The editor's Test entries, held by the window only (no file holds them).
    TestSourceTemperature, // source entering water, F
    TestSourceFlow,        // gpm
    TestLoadTemperature,   // load-side entering air or water, F
    TestLoadFlow,          // cfm or gpm, as the nominal flow
    Count,                 // not an input: the number of inputs, which every walk over them reaches
};

InputRule pumpFieldRule(PumpField field);

// The highest coefficient of performance a saved pump may show anywhere it is
// checked: the best water-source units rate an EER near 45 (a COP of 13).
constexpr double kMostPumpCOP = 20;

} // namespace cvn
