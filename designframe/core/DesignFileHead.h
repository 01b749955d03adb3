#pragma once
// What the design files and defaults files of the three design windows
// (borehole, horizontal, surface water) share: the head of a design file
// (version line, kind line, project information and comments), the head of a
// defaults file, the designer details file, the ranges the horizontal and
// surface-water files read their values in, how a reader reads into a copy
// and a writer writes a file whole, where a design's zone file is looked
// for, and the window captions of opened files.

#include "common/core/FileAccess.h"
#include "common/core/FileVersion.h"
#include "common/core/InputRules.h"
#include "common/core/LinkCaption.h"
#include "common/core/ResultsRecord.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "contracts/core/ProjectInformation.h"

#include <QDate>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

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

// The comments as a design holds them, from the text its comments box shows:
// every line break CR LF, as the design file's reader gives them back.
QString commentsAsHeld(const QString& shown);

// ---- Head of every design file -------------------------------------------

// Version line, kind line, the project information and the comment lines.
// Texts that live on one line lose their line breaks (each becomes a blank);
// the comments take as many lines as they have line breaks + 1.
void writeDesignFileHeader(TextFileWriter& out, const QString& kind, const ProjectInfo& info);
// Reads the head; returns the file version (the number after "Version ").
// Raises VbError 62 when the file ends inside the head.
double readDesignFileHeader(LineReader& in, ProjectInfo& info, VersionedFile kind, double newest);

// The names of a design file's text lines, for a reader that finds the file
// ending before one: a text id's text without a closing colon (the
// information page's labels "Project Name:" ...), and the lines no box shows.
QString designFieldName(int textId);
namespace DesignFieldText {
constexpr int FluidName = 19525;
constexpr int HeatPumpSeries = 19526;
constexpr int LoadsLink = 19527;
constexpr int ResultsState = 19528;
constexpr int DesignerPhone = 2912;
constexpr int DesignerEmail = 2914;
} // namespace DesignFieldText

// A date line: "#yyyy-mm-dd#", or "#yyyy-mm-dd hh:mm:ss#"; the date part is
// taken, a line without a date gives a null date.
QDate readDateLine(const QString& line);

// How reading or writing a design file went.
struct DesignFileResult {
    bool ok = true;
    int errorNumber = 0; // 62 a line is missing, 53 no file, 6 a number out of range ...
    QString message;     // "description - number"
    // A file read whole: why its results open out of date though it stored
    // them current (empty when they open as stored), told once at opening.
    QString notice;
};

// ---- Head of every defaults file ------------------------------------------

inline const QString kDesignerDetailsFileName = QStringLiteral("cvndes.ini");

// Head of the three design windows' defaults files: the version line and the
// kind line ("Borehole Design", "Horizontal Design", "Surface Water Design").
void writeDesignDefaultsFileHeader(TextFileWriter& out, const QString& kind);
// Reads the two head lines; returns the version.
double readDesignDefaultsFileHeader(LineReader& in, VersionedFile kind);

// How reading or writing a defaults file (or the designer details) went.
struct SettingsFileResult {
    bool ok = true;
    int errorNumber = 0;
    QString message; // "description - number"
    // The failure is one the user is told about: a file that is there but
    // cut short, unreadable or holding a value that is refused.
    bool report() const { return !ok && errorNumber != 53; }
};

// Reads designer name, phone and e-mail from cvndes.ini (lines 4, 11, 13
// from version 7 on; an older file gives nothing). The values read before a
// failure stay.
SettingsFileResult readDesignerDetails(const QString& path, ProjectInfo& info);

// The designer lines of a defaults file (name, e-mail, phone; version 7 on);
// an older file names no designer.
void readDesignerLines(LineReader& in, ProjectInfo& info, double version);

// The state line a design file's results record starts with (the words of
// resultsStateWord); a file that ends before it, or an empty line, holds no
// results. Another word is refused naming the results state and the word.
ResultsState readResultsStateLine(LineReader& in);

// The numbers of a line of a file, separated by ",", each read by its rule
// (readRuled). A line holding fewer numbers is refused at the first missing
// one, one holding more at its last (the rest is text after that number):
// every refusal names the file, the line and the input.
std::vector<double> readRuledList(const QString& line, const std::vector<InputRule>& rules,
                                  const QString& file, int lineNumber);

// No line but blank ones is left to read: a file that ends here, where an
// optional group may follow (a blank line with more of the file after it is
// that group's first line left empty, to be read and refused).
bool restIsBlank(const LineReader& in);

// ---- Reading and writing the files -----------------------------------------

// The rule of a file line that has no box of its own: the text naming it and
// its range.
InputRule fileRule(int nameId, double min, double max, bool integer = false);
InputRule fileRule(int nameId, ValueRange range);

// A read or write that failed with a run-time error: its number and its
// "description - number".
template <class Result> Result failedWith(const VbError& e) {
    Result r;
    r.ok = false;
    r.errorNumber = e.number();
    r.message = e.messageText();
    return r;
}

// A read that a rule refused: "file, line, what", as error 380, or as
// `firstLineError` when the refused line is the version line.
template <class Result>
Result refusedWith(const InputRefused& e, int firstLineError = ErrInvalidPropertyValue) {
    Result r;
    r.ok = false;
    r.errorNumber = e.refusal().errorNumber != 0 ? e.refusal().errorNumber
                    : e.refusal().line == 1      ? firstLineError
                                                 : ErrInvalidPropertyValue;
    r.message = e.refusal().message();
    return r;
}

// Reads a file's lines into a copy of the design with `read(copy)`: the
// design takes the copy only when the whole file was read. A run-time error
// or a refused value leaves the design as it was and gives the result that
// says why (a refused version line as `firstLineError`); the refusal also
// goes to *refused when asked.
template <class Result, class Design, class Read>
Result readIntoCopy(Design& d, std::optional<InputRefusal>* refused, int firstLineError, Read&& read) {
    Design parsed = d;
    try {
        std::forward<Read>(read)(parsed);
    } catch (const VbError& e) {
        return failedWith<Result>(e);
    } catch (const InputRefused& e) {
        if (refused) *refused = e.refusal();
        return refusedWith<Result>(e, firstLineError);
    }
    d = std::move(parsed);
    return {};
}

template <class Result, class Design, class Read>
Result readIntoCopy(Design& d, std::optional<InputRefusal>* refused, Read&& read) {
    return readIntoCopy<Result>(d, refused, ErrInvalidPropertyValue, std::forward<Read>(read));
}

// Reads the text lines of the file at `path` and hands them, with the file's
// name for messages, to `readLines(lines, fileName)`; a file that cannot be
// read gives its error.
template <class Result, class ReadLines>
Result readFileLines(const QString& path, ReadLines&& readLines, qint64 maxBytes = fileBound::Document) {
    TextLines lines;
    try {
        lines = TextLines::fromFile(path, maxBytes);
    } catch (const VbError& e) {
        return failedWith<Result>(e);
    }
    return std::forward<ReadLines>(readLines)(lines, QFileInfo(path).fileName());
}

// A defaults file read whole by the kind's reader of its lines,
// `readLines(lines, d, fileName, fields, refused)`; once it was read, the
// designer details file's values when asked (its failures stay quiet here).
template <class Design, class ReadLines>
SettingsFileResult readSettingsFile(const QString& path, Design& d, bool includeDesignerDetails,
                                    const QString& designerFile, ReadLines readLines) {
    const SettingsFileResult r = readFileLines<SettingsFileResult>(
        path,
        [&](const TextLines& lines, const QString& fileName) {
            return readLines(lines, d, fileName, nullptr, nullptr);
        },
        fileBound::Settings);
    if (r.ok && includeDesignerDetails) readDesignerDetails(designerFile, d.project);
    return r;
}

// Writes a design or defaults file whole, or not at all: a failed write
// gives error 75 with the system's reason, without its number (the window
// names the file above it).
template <class Result> Result writeFileLines(const QString& path, const QStringList& lines) {
    TextFileWriter w;
    for (const QString& l : lines)
        w.line(l);
    if (w.commit(path)) return {};
    return failedWith<Result>(FileFailure(FileFailure::Worded{}, ErrPathFileAccess, path, w.errorString()));
}

// ---- Zone file of an opened design ----------------------------------------

// Looks for workingZoneFile beside the design first (its folder,
// directoryName), then where the design file names it (workingZoneDirectory,
// absolute or relative to the documents folder), then in the documents
// folder's "zones" folder and the design folder's "zones" folder: a project
// folder copied elsewhere takes its own zone file, not the one it was copied
// from. The first that exists, in the documents folder or the design's
// folder, is returned and workingZoneDirectory follows it. "" when none
// exists (nothing changed); refusal then says why when a file of the name
// exists but leads out of those folders (a symbolic link, its own or its
// folder's), naming the file, and is empty otherwise. ofAnotherFolder, when
// given, receives the file found when it lies in a folder of its own (another
// project's): neither the design's folder, nor a "zones" folder the loads
// windows keep zone files in; empty otherwise.
QString findWorkingZoneFile(const QString& workingZoneFile, QString& workingZoneDirectory,
                            const QString& directoryName, const QString& documentsFolder,
                            QString* refusal = nullptr, QString* ofAnotherFolder = nullptr);

// The same for a design of any of the three kinds.
template <class Design>
QString findWorkingZoneFile(Design& d, const QString& documentsFolder, QString* refusal = nullptr,
                            QString* ofAnotherFolder = nullptr) {
    return findWorkingZoneFile(d.workingZoneFile, d.workingZoneDirectory, d.directoryName, documentsFolder,
                               refusal, ofAnotherFolder);
}

// Told at the opening of a design whose zone file lies in another project's
// folder (shown from the documents folder on): its loads are that file's,
// and saving them in the loads window (its title) writes there.
QString zoneFileOfAnotherFolderText(const QString& shownZoneFile, const QString& loadsWindow);

// ---- Captions -------------------------------------------------------------

// "Borehole Design Project - House" from the title and a path: the file name
// up to its first point (the whole name when it has none).
QString designCaptionForFile(const QString& title, const QString& path);

} // namespace cvn
