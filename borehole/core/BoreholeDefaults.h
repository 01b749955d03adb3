#pragma once
// The start values of a new borehole design.

#include "borehole/core/BoreholeDesign.h"

#include <QDate>

namespace cvn {

// Pipe wall conductivity of a pipe type, Btu/(h ft F): 0.24 for type 5, 220
// for type 6 (copper), 0.225 for every other type.
double pipeWallConductivityOfType(int pipeType);

// Steps 1 to 3 of a new design: window state and results reset, then the
// built-in inputs. residential: the main window's Residential view is on
// (1 x 2 rows, one bore per parallel circuit). documentsFolder: the
// program's documents folder (the zone folder lies below it).
void applyBuiltInDefaults(BoreholeDesign& d, bool residential, const QString& documentsFolder,
                          const QDate& today = QDate::currentDate());

} // namespace cvn
