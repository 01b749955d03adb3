#pragma once
// The piping system builder file (.qpb): a header, the circuits, pre-manifold,
// manifolds and fluids sections, one value a line, with the manifolds'
// modules and circuits nested in the manifolds section, a block of the
// circuits' outer pipes (read from files of version 9.1 on) and a closing
// block of the circuit page's separations and coaxial outer pipe.

#include "common/core/FileFields.h"

#include <QString>
#include <QStringList>

namespace cvn::psb {

class BuilderModel;

// "Corvane Piping System Builder Data File Version <major>.<minor>" of this program.
QString builderFileHeader();

// The lines of the file for the model; dateTime is line 2.
QStringList builderFileLines(const BuilderModel& b, const QString& dateTime);

// Writes the file whole or not at all; false with the reason in error.
bool writeBuilderFile(const BuilderModel& b, const QString& path, QString* error = nullptr);

// Reads a file into a new model that starts from the defaults and keeps
// current's values the file does not hold (the imported design's values,
// the file memory, and the circuit page's separations and coaxial outer pipe
// of a file written before it held them). Raises VbError (53 no such file, 62 file cut short) or
// InputRefused (a value that is no number or that its rule refuses, with file
// and line); current is untouched.
BuilderModel readBuilderFile(const QString& path, const BuilderModel& current);
// The lines of the file at path that the reader reads by a rule, each with
// its rule (the counts of the manifolds, modules and circuits that follow
// marked as such); raises as readBuilderFile.
FileFields builderFileFields(const QString& path);

// The file memory after a save to path: the name, and the folder relative to
// the documents folder ("Piping/Builder" for a file outside it).
void rememberSavedFile(BuilderModel& b, const QString& path, const QString& documentsFolder);

} // namespace cvn::psb
