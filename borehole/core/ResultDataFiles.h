#pragma once
// The time-step results of the simulations: the series the chart windows and
// reports read, the monthly and hourly result data files, and the APS data
// file of a short hourly run.

#include "borehole/core/HourlySimulation.h"
#include "borehole/core/MonthlySimulation.h"
#include "common/core/TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cvn {
struct PumpFigureField;
}

namespace cvn::bh {

// Texts by resource number (GetResourceText in the program; tests give their own).
using TextSource = std::function<QString(int)>;
TextSource resourceTexts();

// The series of the last simulation: index = step, 0 .. numberOfTimeSteps.
struct TimeStepSeries {
    int32_t numberOfTimeSteps = 0;
    std::vector<int32_t> timeCountIn;
    std::vector<double> Qin, PowerIn, TBoreIn, TfIn, ExWTIn, EWTIn, MinEWTIn, MaxEWTIn;
    int seriesMetric = 0; // 1 when filled in metric units

    void resize(int32_t steps); // all series 0 .. steps, zeros
};

// What the first lines of a result file name.
struct ResultFileHeader {
    QString projectName;
    QString designFile; // the window's FileName
    QString zoneFile;   // the loads window's workingZoneFile
    QDateTime when;
    bool metric = false;
};

// File names formed from the moment of the run.
QString monthlyResultFileName(const QDateTime& when); // MonthlyData_yyyy-mm-dd_hh_mm_ss.txt
QString hourlyResultFileName(const QDateTime& when);  // HourlyData_mm-dd-yyyy_hh_mm_ss.txt

// The ten header lines.
QStringList monthlyResultHeader(const ResultFileHeader& header, const TextSource& text);
QStringList hourlyResultHeader(const ResultFileHeader& header, const TextSource& text);
QStringList apsDataHeader(const ResultFileHeader& header, const TextSource& text);

// A data row: the step number as a number (" 7 "), then the fields placed in
// 14-character print zones, each at the first zone start after the previous
// field with at least one blank between fields.
QString resultRow(long step, const QStringList& fields);

// Numbers written into the files keep '.' and ',' whatever the user's locale.
QString fileField(double value, const char* pattern);

// The power a column of the TimeStepResultFile reader (heatpumps/core/
// PumpFields.h) holds of a step: the cooling, the heating or both together,
// as the units drew it (kWh of the step: kW over an hour of the Hourly run).
double stepPowerFigure(const PumpFigureField& field, double cooling, double heating, double both);

// Lines of a result file as the bytes written: UTF-8, each line ended by
// CR LF. The rows of a long run are held without a string for each.
class ResultLines {
public:
    ResultLines() = default;
    ResultLines(const QStringList& lines); // not explicit: rows held as strings are written alike
    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }
    void append(QStringView line);
    void appendUtf8(QByteArrayView line); // a line already in UTF-8
    qsizetype size() const { return m_count; }
    const QByteArray& bytes() const { return m_bytes; }
    // The bytes only (size() keeps counting); their room is kept for the next.
    void clear() { m_bytes.resize(0); }

private:
    QByteArray m_bytes;
    qsizetype m_count = 0;
};

// The rows and series of a monthly run (normal path): month m shows the base
// step n = 2m - 1.
struct MonthlyPublication {
    TimeStepSeries series;
    QStringList rows;
};
MonthlyPublication publishMonthly(const MonthlyRunResult& run, bool metric);

// Forming the rows of a long run takes a while: rowsDone(done, total) is
// called as the rows are formed (at least every 1 % of them and at the end);
// returning false stops the forming there.
using RowProgress = std::function<bool(long done, long total)>;

struct HourlyPublication {
    TimeStepSeries series;
    ResultLines rows;
    bool stopped = false; // rowsDone stopped the forming: series and rows are partial
};
HourlyPublication publishHourly(const HourlyRunResult& run, bool metric, const RowProgress& rowsDone = {});
// The same with each row handed to rows as it is formed instead of kept in
// the publication (whose rows stay empty): its UTF-8 bytes, without the line
// end.
using RowSink = std::function<void(QByteArrayView row)>;
HourlyPublication publishHourly(const HourlyRunResult& run, bool metric, const RowProgress& rowsDone,
                                const RowSink& rows);

// What a column of the ApsDataFile reader (heatpumps/core/PumpFields.h)
// holds of hour i (1..N) of an hourly run: the energy the units drew in the
// hour (kWh) or their efficiency in it, the heat they moved over that energy
// (a COP; 0 in an hour without power).
double apsStepFigure(const PumpFigureField& field, const HourlyRunResult& run, long hour);

// The rows of the APS data file (always metric): the hour, the columns of the
// ApsDataFile reader, the entering and exiting water; none when rowsDone
// stopped them.
std::optional<QStringList> apsDataRows(const HourlyRunResult& run, const RowProgress& rowsDone = {});

// Writes header and rows whole into folder/name, creating the folder when it
// is missing. Returns false with the reason in error when the file could not
// be written (nothing half-written is left).
bool writeResultFile(const QString& folder, const QString& name, const QStringList& header,
                     const ResultLines& rows, QString* error);

// A result file written as its rows are formed, so that a long run's rows are
// never all held at once: the folder is created and the header written at
// once, each row goes to the file, and commit() puts the file in place. Until
// a successful commit nothing is written (a writer dropped without it leaves
// no file); commit() gives the reason writeResultFile would give.
class ResultFileWriter {
public:
    ResultFileWriter(const QString& folder, const QString& name, const QStringList& header);
    ~ResultFileWriter();
    void append(QStringView row);
    void appendUtf8(QByteArrayView row);
    void append(const ResultLines& rows);
    bool commit(QString* error);

private:
    void writeHeld();
    void writeOut(QByteArrayView bytes);
    QString m_folder, m_path;
    std::unique_ptr<AtomicFileWriter> m_file; // none: the folder could not be created
    ResultLines m_held;                       // rows not yet written
    qint64 m_written = 0;                     // bytes written so far
};

} // namespace cvn::bh
