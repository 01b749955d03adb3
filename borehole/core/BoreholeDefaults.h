#pragma once
// The start values of a new borehole design.

#include "borehole/core/BoreholeDesign.h"

#include <QDate>

namespace cvn {

// Pipe wall conductivity of a pipe type, Btu/(h ft F): 0.24 for type 5, 220
// for type 6 (copper), 0.225 for every other type.
double pipeWallConductivityOfType(int pipeType);

// Built-in start values of the heat pump temperatures (F) and the fixed bore
// length (ft): a new design's, and what the defaults file keeps where the
// design holds a calculated value instead of an input.
inline constexpr BoreholeDesign::PerMode kStartInletTemp{90.0, 40.0};
inline constexpr BoreholeDesign::PerMode kStartOutletTemp{95.0, 44.0};
inline constexpr double kStartFixedBoreLength = 300.0;

// Steps 1 to 3 of a new design: window state and results reset, then the
// built-in inputs. residential: the main window's Residential view is on
// (1 x 2 rows, one bore per parallel circuit). documentsFolder: the
// program's documents folder (the zone folder lies below it).
void applyBuiltInDefaults(BoreholeDesign& d, bool residential, const QString& documentsFolder,
                          const QDate& today = QDate::currentDate());

} // namespace cvn
