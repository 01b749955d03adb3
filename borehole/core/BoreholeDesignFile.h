#pragma once
// The design file (.cvn): the head shared by the three design windows
// (version line, kind line, project information and comments) and the
// borehole body, line by line, with the file version that introduced each
// group of lines and the value an older file gives.

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/BoreholeInputRules.h"
#include "common/core/FileVersion.h"
#include "common/core/TextFile.h"
#include "designframe/core/LoadsDigestLine.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace cvn {

// Ranges of the values the horizontal and surface-water files may hold, in
// the units the design holds. The borehole files read every value by its
// input's rule (BoreholeInputRules.h) instead.
namespace designRange {
inline constexpr ValueRange temperature{0, 212};            // F: loop, load, ground and design temperatures
inline constexpr ValueRange freezingTemperature{-150, 212}; // F
inline constexpr ValueRange flowPerTon{0, 212};             // gpm/ton
inline constexpr ValueRange percent{0, 100};                // antifreeze, motor efficiencies
inline constexpr ValueRange fluidProperty{0, 10000};        // density lb/ft3, specific heat Btu/(lb F)
inline constexpr ValueRange viscosity{0, 1};                // lbf s/ft2
inline constexpr ValueRange soilProperty{0, 1000};          // Btu/(h ft F), ft2/day
inline constexpr ValueRange diameter{0, 100};               // in: pipes, bore, pile
inline constexpr ValueRange groutConductivity{0, 10};       // Btu/(h ft F), grout and pile cement
inline constexpr ValueRange resistance{0, 1000};            // h ft F/Btu (0: not set)
inline constexpr ValueRange patternRows{0, 32767};          // rows across and down; their product too
inline constexpr ValueRange separation{0, 100};             // ft
inline constexpr ValueRange years{0, 1000};
inline constexpr ValueRange diffusionLimit{0, 1000};    // ft
inline constexpr ValueRange fixedBoreLength{0, 10000};  // ft
inline constexpr ValueRange insulationDepth{0, 100000}; // ft
inline constexpr ValueRange layerThickness{0, 100000};  // ft
inline constexpr ValueRange extraPower{0, 10000};       // kW
inline constexpr ValueRange boreFlow{0, 100000};        // gpm
inline constexpr ValueRange anyValue{-1e9, 1e9};        // results and kept values without a box
inline constexpr int maxCount = 32767;                  // 16-bit counts: bores, cycle time, layers
} // namespace designRange

// The program version written into data and settings files ("10.0").
QString dataFileProgramVersion();

// A text that lives on one line of a file: its line breaks become blanks.
QString oneLine(const QString& text);

// ---- Reading a borehole file line by its rule ---------------------------------
// Every number line of the borehole design and settings files is read by one
// of these. Text, NaN, infinity, an empty line or a value the rule refuses
// refuses the file with InputRefused naming the file, the line and the input
// in the user's language. With the reader's range checks off any finite
// number is taken (the layout tests).
double readRuledLine(LineReader& in, BhInput input);
// A whole number from min to max (a list index, a count, a check value);
// nameId is the text that names it.
int readIndexLine(LineReader& in, int nameId, int min, int max);
// A check value: any finite number, non-zero is true.
bool readFlagLine(LineReader& in);
// A stored result or a kept value that no box edits: any finite number.
double readStoredLine(LineReader& in);
// The message of a refused file, as its DesignFileResult or SettingsFileResult holds it.
QString refusalMessage(const InputRefused& e);

// The fluid, soil, bore and pattern values that the design file and the
// settings file keep in the same order (flow rate to the active series).
void writeFluidSoilBoreBlock(TextFileWriter& w, const BoreholeDesign& d);
void readFluidSoilBoreBlock(LineReader& in, BoreholeDesign& d, double version);
// The second pipe series as files older than version 9.1 leave it.
void setSecondPipeSeriesDefaults(BoreholeDesign& d);

// ---- Head of every design file -------------------------------------------

inline const QString kBoreholeDesignKind = QStringLiteral("Borehole Design");
// The version a borehole design file is written in (10.1 added the design
// method and the results record with its state, and after it the split of
// the loads, which files written before it lack; 10.2 the digest of the
// carried loads between the record and the split).
inline const QString kBoreholeDesignFileVersion = QStringLiteral("10.2");

// Version line, kind line, the project information and the comment lines.
// Texts that live on one line lose their line breaks (each becomes a blank);
// the comments take as many lines as they have line breaks + 1.
void writeDesignFileHeader(TextFileWriter& out, const QString& kind, const ProjectInfo& info);
// Reads the head; returns the file version (the number after "Version ").
// Raises VbError 62 when the file ends inside the head.
double readDesignFileHeader(LineReader& in, ProjectInfo& info, VersionedFile kind, double newest);

// A date line: "#yyyy-mm-dd#", or "#yyyy-mm-dd hh:mm:ss#"; the date part is
// taken, a line without a date gives a null date.
QDate readDateLine(const QString& line);

// ---- Borehole design file -----------------------------------------------

// Every line of the borehole design file, head and body, as written.
QStringList boreholeDesignFileLines(const BoreholeDesign& d);
// The text lines of the body read by a rule (the loads digest), as the
// reader reads them, up to the first it refuses.
TextFileFields boreholeDesignFileTextFields(const QStringList& lines);

struct DesignFileResult {
    bool ok = true;
    int errorNumber = 0; // 62 a line is missing, 53 no file, 6 a number out of range ...
    QString message;     // "description - number"
};

// Writes the design file whole, or leaves the previous file as it was.
DesignFileResult writeBoreholeDesignFile(const QString& path, const BoreholeDesign& d);

// Reads a design file into d. The file must be a borehole design file that
// ends where its version says it ends, every number line a number its input's
// rule takes; a refusal names the file, the line and the input. The file is parsed into a copy of d that is
// committed only when every line the file's version promises was read: a
// file cut short or holding a bad value leaves d untouched and says why.
// documentsFolder: the program's documents folder (zone folder of old files).
DesignFileResult readBoreholeDesignFile(const QString& path, BoreholeDesign& d,
                                        const QString& documentsFolder);
// The same from lines already read.
// fileName names the file in messages. checkRanges false reads the layout
// alone (number lines must still hold numbers), as the layout tests do. With
// `refused`, a line a rule refused gives its file, line and input there.
DesignFileResult readBoreholeDesignLines(const QStringList& lines, BoreholeDesign& d,
                                         const QString& documentsFolder, const QString& fileName = {},
                                         bool checkRanges = true,
                                         std::optional<InputRefusal>* refused = nullptr);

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
