#pragma once
// The files of the File > Export File commands that need no window: the
// AutoCAD script of a borehole layout, the names and folders of the hybrid
// load tables and their dated copies, and the byte-for-byte copy through
// which every export hands its file to the user's chosen path.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace cvn::app {

// ---- AutoCAD grid script ----------------------------------------------------

// Length units of the script: 0 feet, 1 inches, 2 meters, 3 centimeters.
// The divisor that turns metres into the unit.
double gridScriptCoordinateDivisor(int unitCode);
// The bore diameter (held in inches) in the unit.
double gridScriptDiameter(double diameterInches, int unitCode);

// The script's lines: per borehole "circle", then "x,y" and then the circle's
// radius, each number in the form "##0.00". The CIRCLE command asks for a
// radius after its centre, so the third line is half the bore diameter
// (answering with the diameter would draw every bore twice its size).
QStringList gridScriptLines(double diameterInches, const std::vector<std::pair<double, double>>& pointsMetres,
                            int unitCode);

// ---- Hybrid load tables -------------------------------------------------------

// "Hyb_Hourly.hyb" or "Hyb_Monthly.hyb": the tables the Average Block Loads
// window writes into the documents folder.
QString hybridTableName(bool hourly);
// The folder of the copies: documents + "Loads Files/Hybrid Data Files".
QString hybridCopyFolder(const QString& documentsFolder);
// The proposed name of a copy: "Hyb_Hourly_" or "Hyb_Monthly_", the date as
// "mm-dd-yyyy_", the time as "hh_mm_ss" (24-hour clock) and ".txt".
QString hybridCopyName(bool hourly, const QDateTime& when);

// ---- Copies ---------------------------------------------------------------------

// Copies a file byte for byte, replacing the target whole or not at all.
// False, with the reason in error, when the source cannot be read or the
// target cannot be written.
bool copyFileExactly(const QString& source, const QString& target, QString* error = nullptr);

} // namespace cvn::app
