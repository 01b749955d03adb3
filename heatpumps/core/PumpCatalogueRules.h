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
    Count,               // not an input: the number of inputs, which every walk over them reaches
};

InputRule pumpFieldRule(PumpField field);

} // namespace cvn
