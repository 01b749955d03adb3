#pragma once
// The EnergyPlus ground heat exchanger file: one "GroundHeatExchanger:Vertical"
// object describing the designed bore field in SI units, with the field's
// g-function as 41 pairs of ln(t/ts) and g.

#include "borehole/core/BoreholeDesign.h"

#include <QString>
#include <QStringList>

namespace cvn {

// "IDF Files/GFunct5.idf" below the documents folder.
QString groundHeatExchangerFilePath(const QString& documentsFolder);

// Design flow (gpm) of the object: in fixed length mode the larger of the two
// system flows (cooling on a tie), otherwise the flow of the mode with the
// longer required length (heating on a tie).
double energyPlusDesignFlow(const BoreholeDesign& d);
// Shank spacing (in) by the U-tube placement: Close OD + 1, Average D / 2,
// Outer Wall D - OD, any other 0.
double energyPlusShankSpacing(const BoreholeDesign& d);

// The lines of the file; empty when the g-function table holds fewer than
// 41 rows (nothing to describe).
QStringList energyPlusFileLines(const BoreholeDesign& d);

// Writes the file whole (CR LF). False, leaving the previous file as it was,
// when the table is incomplete or the file cannot be written (the folder is
// not created here).
bool writeEnergyPlusFile(const QString& path, const BoreholeDesign& d);

} // namespace cvn
