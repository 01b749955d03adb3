#pragma once
// The comma-separated data file of a thermal response test rig: line 1 a
// title, line 2 the column names, then one row per sample.

#include "conductivity/core/ConductivityTest.h"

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
};

// Reads the lines of a data file. Blank lines after the last data row end
// the data; they are not rows.
TestRigData readTestRigData(const QStringList& lines);
// Reads a file from disk (decoding and line ends as the program's text files).
TestRigData readTestRigDataFile(const QString& path);

// Messages of the reader, English texts from the language library.
QString invalidColumnMessage(const QString& field);
QString formattingErrorMessage();

} // namespace cvn::conductivity
