#pragma once
// The comma-separated data file of a thermal response test rig: line 1 a
// title, line 2 the column names, then one row per sample.

#include "common/core/FileFields.h"
#include "common/core/InputRules.h"
#include "common/core/TextFile.h"
#include "conductivity/core/TestData.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace cvn::conductivity {

enum class ColumnRole { None, Step, Current, Voltage, Temp, Time, Batt, Counts, Pressure };

// The role of one header field (case-sensitive substring tests, later ones win).
ColumnRole columnRole(const QString& field);

// The header's fields after the parenthesised parts are removed and the
// names split (quoted names may hold commas). Throws VbError 5 for a header
// that cannot be cut (an empty line).
QStringList headerFields(const QString& line2);

// What a row value may be; outside these it is a logger or sensor fault,
// which refuses the file naming its line and column.
inline constexpr double MaxHeaterCurrent = 200.0;    // A
inline constexpr double MaxHeaterVoltage = 1000.0;   // V
inline constexpr double MinLoopTemperatureC = -50.0; // °C
inline constexpr double MaxLoopTemperatureC = 150.0; // °C
inline constexpr double MinRigPressure = -14.7;      // psig: vacuum
inline constexpr double MaxRigPressure = 1000.0;     // psig

// The rule of the values of a ruled column kind (current, voltage,
// temperature, pressure, counts), named by the column's header name; the
// temperatures in the file's unit. Other kinds have no range.
InputRule rigColumnRule(ColumnRole role, const QString& name, bool celsius);
// The column kinds whose values are read by a rule.
inline constexpr ColumnRole RuledRigColumns[] = {ColumnRole::Current, ColumnRole::Voltage, ColumnRole::Temp,
                                                 ColumnRole::Pressure, ColumnRole::Counts};

struct TestRigData {
    enum Status {
        Read,    // all rows (or those before a zero-current run) read
        Refused, // a refusal with its message; rows before it are kept
    };
    Status status = Read;
    QString message; // the refusal, or the truncation notice after a Read
    bool truncated = false;
    int temperatureColumns = 0;
    bool hasFlowCounts = false;
    bool hasPressure = false;
    bool celsius = false;
    std::vector<TestRow> rows; // the test's rows (for a refusal: the rows read before it)
    // The file's fingerprint (SHA-1 of its bytes, hex): the results carry the
    // one of the data they were calculated from.
    QString checksum;
};

// Reads the lines of a data file. Blank lines after the last data row end
// the data; they are not rows. The time, current and voltage columns and two
// or four temperature columns must be there. Every value of a row must be a
// whole number field (blanks and a pair of double quotes around it allowed)
// within its column's range; the first that is not refuses the file, naming
// the file, the line and the column ("The file "rig.csv" was not opened:
// line 6: Temp, F: "ERR" is not a number.").
TestRigData readTestRigData(const TextLines& lines, const QString& file = QString());
// The values of the data rows that the reader reads by a rule, each with its
// line, its column (its place among the ","-separated fields of the line) and
// its column's rule, as far as the file reads.
FileFields testRigDataFields(const TextLines& lines);
// Reads a file from disk (decoding and line ends as the program's text files),
// with the file's fingerprint.
TestRigData readTestRigDataFile(const QString& path);
// The fingerprint of a file's bytes (SHA-1, hex); empty when it cannot be read.
QString dataFileChecksum(const QString& path);

// Messages of the reader, English texts from the language library.
QString invalidColumnMessage(const QString& field);
QString formattingErrorMessage();
QString missingColumnMessage(const QString& column);

} // namespace cvn::conductivity
