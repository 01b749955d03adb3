#pragma once
// Turning the rows of a comma-separated load file or the values of an IES APS
// results file into a zone's loads. Used by the load-file import of the loads
// windows and by the zone hourly data reader; the callers show the messages
// and set the window's hourly-data mark by the outcome.

#include "loads/core/LoadsFiles.h"

namespace cvn {

class Zone;

enum class LoadsRowsOutcome {
    RefusedHourly,        // an hourly row where hourly loads are refused; nothing more was read
    MonthlyRowCountWrong, // monthly rows, but not 12 rows: the zone is unchanged
    MonthlyDone,          // 12 monthly rows: the zone's monthly figures and blocks are set
    HourlyDone,           // 8760 hourly rows: the zone's hourly loads and figures are set
    HourlyCountWrong,     // hourly data with other than 8760 hours: only the hourly loads changed
    NothingMore,          // 8760 rows, none of them hourly or monthly
};

// Works through the rows in order: a four-field row below row 12 goes into
// the monthly buffers (as read); at the first two-field row the zone's hourly
// arrays are sized to hours 0..8760 (or, with refuseHourly, the reading ends);
// each two-field row r stores its cooling and heating load into hour r (x
// 3.412 when convertKw). A row past hour 8760 fails with error 9, keeping
// what was stored before. Then the monthly or hourly completion.
LoadsRowsOutcome applyLoadsCsv(const LoadsCsvFile& file, Zone& zone, bool convertKw, bool refuseHourly);

// What a loads table of the wrong number of rows for its kind (12 monthly,
// 8760 hourly) says: the file, the line where the rows should have gone on
// (or the first row too many) and the rule.
QString rowCountRefusal(LoadsRowsOutcome outcome, const LoadsCsvFile& file, const QString& fileName);

// Reads "chillers load" (cooling) and "boilers load" (heating) of an APS file
// (a full path, or a name in the hourly data folder when inHourlyFolder) and
// stores them as the zone's hourly loads; with 8760 hours the hourly
// completion follows (HourlyDone), otherwise HourlyCountWrong. A read that
// returned nothing fails with error 13.
LoadsRowsOutcome applyApsFile(Zone& zone, const QString& fileName, bool inHourlyFolder);

} // namespace cvn
