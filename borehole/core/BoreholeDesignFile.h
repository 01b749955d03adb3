#pragma once
// The design file (.cvn): the head shared by the three design windows
// (version line, kind line, project information and comments) and the
// borehole body, line by line, with the file version that introduced each
// group of lines and the value an older file gives.

#include "borehole/core/BoreholeDesign.h"
#include "common/TextFile.h"

#include <QString>
#include <QStringList>

namespace cvn {

// The program version written into data and settings files ("10.0").
QString dataFileProgramVersion();

// A text that lives on one line of a file: its line breaks become blanks.
QString oneLine(const QString& text);

// The fluid, soil, bore and pattern values that the design file and the
// settings file keep in the same order (flow rate to the active series).
void writeFluidSoilBoreBlock(TextFileWriter& w, const BoreholeDesign& d);
void readFluidSoilBoreBlock(LineReader& in, BoreholeDesign& d, double version);

// ---- Head of every design file -------------------------------------------

inline const QString kBoreholeDesignKind = QStringLiteral("Borehole Design");

// Version line, kind line, the project information and the comment lines.
// Texts that live on one line lose their line breaks (each becomes a blank);
// the comments take as many lines as they have line breaks + 1.
void writeDesignFileHeader(TextFileWriter& out, const QString& kind, const ProjectInfo& info);
// Reads the head; returns the file version (the number after "Version ").
// Raises VbError 62 when the file ends inside the head.
double readDesignFileHeader(LineReader& in, ProjectInfo& info);

// A date line: "#yyyy-mm-dd#", or "#yyyy-mm-dd hh:mm:ss#"; the date part is
// taken, a line without a date gives a null date.
QDate readDateLine(const QString& line);

// ---- Borehole design file -----------------------------------------------

// Every line of the borehole design file, head and body, as written.
QStringList boreholeDesignFileLines(const BoreholeDesign& d);

struct DesignFileResult {
    bool ok = true;
    int errorNumber = 0; // 62 a line is missing, 53 no file, 6 a number out of range ...
    QString message;     // "description - number"
};

// Writes the design file whole, or leaves the previous file as it was.
DesignFileResult writeBoreholeDesignFile(const QString& path, const BoreholeDesign& d);

// Reads a design file into d. The file is parsed into a copy of d that is
// committed only when every line the file's version promises was read: a
// file cut short or holding a bad value leaves d untouched and says why.
// documentsFolder: the program's documents folder (zone folder of old files).
DesignFileResult readBoreholeDesignFile(const QString& path, BoreholeDesign& d,
                                        const QString& documentsFolder);
// The same from lines already read.
DesignFileResult readBoreholeDesignLines(const QStringList& lines, BoreholeDesign& d,
                                         const QString& documentsFolder);

// ---- Zone file of an opened design ----------------------------------------

// Looks for the design's workingZoneFile in its workingZoneDirectory, then in
// the design's folder, the documents folder's "zones" folder and the design
// folder's "zones" folder; the first that exists is returned and
// workingZoneDirectory follows it. "" when none exists (nothing changed).
QString findWorkingZoneFile(BoreholeDesign& d, const QString& documentsFolder);

// "Borehole Design Project - House" from the title and a path: the file name
// up to its first point (the whole name when it has none).
QString designCaptionForFile(const QString& title, const QString& path);

// The part of a caption after its first "-" (the whole caption when it has none).
QString captionTail(const QString& caption);

} // namespace cvn
