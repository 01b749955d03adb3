#pragma once
// The zone hourly data file named by a zone file: a comma-separated file
// (normally 8760 hourly rows, or 12 monthly rows) or an IES APS results file
// in the hourly data folder. Reading it again rebuilds the first zone's
// hourly loads and everything derived from them.

#include <QString>
#include <optional>

namespace cvn {

class Zone;
class VbError;

struct ZoneHourlyReadResult {
    bool ranToEnd = false;                  // the reader reached its end (the file was read)
    std::optional<bool> includesHourlyData; // the window's hourly mark, when the reading sets it
    QString message;                        // what it would have said, when told not to say it
    QString path;                           // the file read, once the reader reached its end
};

// A file as the messages of the loads and their zone files name it: from
// the documents folder on ("project a/house.zon") where it lies there, else
// its name alone; never the machine's folders above the documents folder.
QString fromDocumentsFolder(const QString& path);

// The hourly data file a zone file names (relative to the hourly data
// folder) as a message names it: "Loads Files/Hourly Data Files/year.csv".
QString shownHourlyFile(const QString& fileName);

// What a message says of an hourly data file whose reading failed with e,
// naming the file as shownHourlyFile does.
QString hourlyFileFailureText(const QString& fileName, const VbError& e);

// Reads the hourly data file into the zone; with tell false its messages
// are not shown but given back in the result (the first of them). The name is relative to the
// hourly data folder; a name that leaves it is refused with a message. The kind comes from the name's
// last three characters ("CSV"/"csv", "APS"/"aps"); the kW marker of a
// comma-separated file has no effect here. Messages: 1508 for an unknown
// kind, the path and 6554 for a missing comma-separated file, 11803 for
// monthly rows other than 12, 11801 for other than 8760 hours. Errors of the
// reading (62 for a file that ends early, others) reach the caller with what
// was stored before them.
// With `chosen`, fileName is a full path the user chose (an import), taken
// as it is rather than as a name a zone file gives.
ZoneHourlyReadResult readZoneHourlyData(const QString& fileName, Zone& zone, bool tell = true,
                                        bool chosen = false);

} // namespace cvn
