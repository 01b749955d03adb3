#pragma once
// The heat-pump catalogue files in the application-data folder's "pumps"
// folder: the index "PumpList.cvn" (manufacturers and their series) and one
// series file per series (name + ".hpd") holding its pump models.
//
// Both are text files of one value a line: texts as stored, numbers with a
// point (a line's leading number is its value), dates as #yyyy-mm-dd#. The
// first line of each states the version of the program that wrote it, as the
// number after "Version ". From series file version 1.1 on it has the
// "Version 1.2 Additions" section, from 7 on also the "Version 7.0 Additions"
// section.

#include "common/core/FileFields.h"
#include "common/core/InputRules.h"
#include "heatpumps/core/PumpCatalogueRules.h"
#include "heatpumps/core/PumpCatalogueTarget.h"
#include "heatpumps/core/PumpMessages.h"
#include "heatpumps/core/PumpRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace cvn {

// Paths of the catalogue files; a stored name is looked up ignoring case.
QString PumpListFilePath(bool createFolder = false);
QString PumpSeriesFilePath(const QString& fileName, bool createFolder = false);

// True when the file can be opened for reading.
bool pumpFileExists(const QString& path);

// Why a catalogue file cannot be read as a file; none when it can. A path
// that leads to nothing is "Pump file is missing." with the path; a folder,
// a named pipe or a device, a file larger than a catalogue file can be, a
// broken link or a file that cannot be read is named as what it is, with the
// file's name.
struct PumpFileUnreadable {
    bool missing = false;
    QString message;
};
std::optional<PumpFileUnreadable> pumpFileUnreadable(const QString& path);

// What a reading left when it stopped early.
struct PumpFileError {
    int number = 0;      // 0: the file was read to its end
    QString messageText; // "description - number"
    // A number its rule refused (error 380): the file, the line and the
    // field. Nothing of the file is taken then.
    std::optional<InputRefusal> refusal;
};

// The lines a reader read, each either a number by its rule or a text (a
// name, a date, a blank line, a section title).
struct PumpFileLines {
    FileFields fields;
    std::vector<int> textLines; // counted from 1
};

// The catalogue index as read. Only manufacturers read completely are kept.
// A series file name as the index may hold it: not empty, no folder part,
// nothing a path resolves ("..", "/", "\\", ":", control characters).
bool isPlainSeriesFileName(const QString& name);

// The index as read. A series file name that is not a plain file name stops
// the reading with error 52 naming the file and the line.
struct PumpListFileContents {
    bool countRead = false; // line 2 was read
    int mfgCount = 0;       // the count of line 2
    QList<cvn::PumpList> manufacturers;
    PumpFileError error;
};
PumpListFileContents ParsePumpListFile(const QString& path);

// A series file as read. Only pumps read completely (every section the
// file's version has) are kept; a file of an older version gives the others
// their defaults. A pump whose data no evaluation can take (pumpDataRefusal)
// or whose curves give less than 0 in its envelope refuses the whole file,
// naming the line and field of the number most to blame, as a bad number does.
struct PumpSeriesFileContents {
    double version = 0;
    bool countRead = false; // line 2 was read
    int count = 0;          // the count of line 2
    std::vector<cvn::pump> pumps;
    PumpFileError error;
};
PumpSeriesFileContents ParsePumpSeriesFile(const QString& path);

// The lines of a catalogue file that reads whole, as its reader reads them.
PumpFileLines pumpListFileLines(const QString& path);
PumpFileLines pumpSeriesFileLines(const QString& path);

// The version of a series file header: the number after its last
// "Version ", read whole ("10.12" is 10.12); none when it states no version.
// Both readers refuse a first line that states no version, or a version
// later than this program writes, naming the file (error 321).
std::optional<double> PumpSeriesFileVersion(const QString& header);

// That the catalogue index names no heat pump series: "The catalogue
// "<path>" lists no heat pump series."
QString catalogueListsNoSeriesText();
// Why the catalogue gives no heat pump series (without one no loads window
// opens): what reading its index says, naming the file and the line where it
// is cut or refused, or that it lists none; none while it lists one.
std::optional<QString> pumpCatalogueWithoutSeries();

// Read the catalogue index into a loads window's manufacturer list. A missing
// index: "Pump file is missing." with the path, nothing changed. Otherwise
// the list is re-dimensioned to the count of line 2 (plus one spare) and
// filled; when the file ends early or holds a bad value, the error is shown
// as "description - number" and the window keeps the manufacturers read
// completely, with cvnMfgCount and cvnTotalSeriesCount counting only those.
// The application-data folder is the current folder afterwards.
void ReadPumpManufacturerList(PumpCatalogueTarget& window, PumpMessageSink& messages);

// Read a series file (name without ".hpd") into one side (0 or 1) of a loads
// window's pump lists. A missing file: "Pump file is missing." with the
// path, nothing changed. The array grows (keeping its contents) when the
// side needs more room than the other side's count; the other side is never
// touched. When the file ends early or holds a bad value, the error is shown
// and the side holds the pumps read completely, Size counting only those.
void ReadPumpSeriesFile(const QString& fileName, int side, PumpSeriesTarget& window,
                        PumpMessageSink& messages);

// Write the index, whole or not at all: the manufacturers in order, each
// with its first seriesCount series. False, with the reason, on failure.
bool WritePumpListFile(const QString& path, const QList<cvn::PumpList>& manufacturers,
                       QString* error = nullptr);

// Every number of a pump that its series file holds after the type, in the
// order the file holds them, with the field whose rule it is read by: the
// walk the reader, the writer and the check below are made of.
void forEachPumpNumber(cvn::pump& p, const std::function<void(PumpField, double&)>& visit);
// The number of `in` at the place `number` holds in `of` (the same field of
// another copy of the pump); null when `number` is none of `of`'s.
double* numberAtSamePlace(cvn::pump& of, const double* number, cvn::pump& in);

// The check before a series file is written: the first number of a pump
// that its reader's rule would refuse, a pump its reader would refuse for
// its data (pumpDataRefusal: curves without ratings, ratings at a rated flow
// of 0, curves off their own ratings; named by the tab and the input of the
// editor's box that shows what the curves were held to) or for curves below
// 0, or (with `performance`, the editor's save) a pump whose fitted
// performance no heat pump can have (pumpPerformanceRefusal), as the message
// naming the pump and the input; none when every pump passes. The writer
// itself checks what its reader checks only, so that whatever the reader
// takes writes back.
std::optional<QString> pumpSeriesRefusal(const std::vector<cvn::pump>& pumps, bool metric = false,
                                         bool performance = true);
// The same check, with where its refusal points: the pump (its index in
// `pumps`; -1 for the pump count) and the number of it the editor's box to
// look at holds (none when no box shows it), and the mode.
struct PumpSeriesRefused {
    QString message;
    int pump = -1;
    const double* number = nullptr;
    int mode = 0;
};
std::optional<PumpSeriesRefused> pumpSeriesRefusalAt(const std::vector<cvn::pump>& pumps, bool metric = false,
                                                     bool performance = true);

// Write a series file, whole or not at all: the header and the series and
// manufacturer blocks from the records given, then every pump in all three
// sections. With no pumps the file holds the header and 0. A number its
// reader would refuse is not written: false, with the message naming it.
bool WritePumpSeriesFile(const QString& path, const PumpManufacturerInfo& manufacturer,
                         const PumpSeriesInfo& series, const std::vector<cvn::pump>& pumps,
                         QString* error = nullptr);

// The lines WritePumpSeriesFile writes for these records (whatever its check
// would refuse): what an editor holding them would write.
QStringList pumpSeriesFileText(const PumpManufacturerInfo& manufacturer, const PumpSeriesInfo& series,
                               const std::vector<cvn::pump>& pumps);

// "Pump List File Version 10.0" and "<mfg> <series> List Version 10.0".
QString PumpListFileHeader();
QString PumpSeriesFileHeader(const QString& mfgName, const QString& seriesName);

} // namespace cvn
