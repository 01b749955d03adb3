#pragma once
// The fixed choices of the builder's Fluid page: its seven freezing points
// and seven design temperatures (held in °F, shown in °C with metric units),
// which entry a temperature is, and the return-type rule of a module's
// circuits.

#include <QStringList>

namespace cvn::psb {

inline constexpr int kFluidChoiceCount = 7;

// The freezing point of an entry of the list, °F (entry 0..6: 32 for water down to 5).
double freezingPointOfEntry(int entry);
// The entry of a freezing point held in °F or °C; the first (water) when none is.
int freezingPointEntry(double freezingTemp);
// The list's texts, top to bottom, in the units shown.
QStringList freezingPointTexts(bool metric);

// The design temperature of an entry, °F (entry 0..6: 50 down to 15).
double designTemperatureOfEntry(int entry);
// The entry of a design temperature held in °F or °C; -1 when none is.
int designTemperatureEntry(double designTemp);
QStringList designTemperatureTexts(bool metric);

// A reverse-return module (return type 0) needs two cascaded pipe pairs, so
// three circuits: one or two circuits take direct return.
bool reverseReturnTooFewCircuits(int returnType, int circuitNumber);

} // namespace cvn::psb
