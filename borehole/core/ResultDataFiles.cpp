#include "borehole/core/ResultDataFiles.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "heatpumps/core/PumpFields.h"

#include <QDir>
#include <QFileDevice>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include <fcntl.h>

namespace cvn::bh {

TextSource resourceTexts() {
    return [](int id) { return GetResourceText(id); };
}

void TimeStepSeries::resize(int32_t steps) {
    numberOfTimeSteps = steps;
    const std::size_t n = static_cast<std::size_t>(steps) + 1;
    timeCountIn.assign(n, 0);
    for (auto* v : {&Qin, &PowerIn, &TBoreIn, &TfIn, &ExWTIn, &EWTIn, &MinEWTIn, &MaxEWTIn})
        v->assign(n, 0.0);
}

QString monthlyResultFileName(const QDateTime& when) {
    return QStringLiteral("MonthlyData_") + when.date().toString(QStringLiteral("yyyy-MM-dd_")) +
           when.time().toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".txt");
}

QString hourlyResultFileName(const QDateTime& when) {
    return QStringLiteral("HourlyData_") + when.date().toString(QStringLiteral("MM-dd-yyyy_")) +
           when.time().toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".txt");
}

namespace {

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

QStringList firstFiveLines(const ResultFileHeader& h, const TextSource& text) {
    return {
        text(1001),
        text(2902) + QLatin1Char(' ') + h.projectName,
        text(1503) + QStringLiteral(": ") + h.designFile,
        text(2815) + QLatin1Char(' ') + text(1503) + QStringLiteral(": ") + h.zoneFile,
        text(2904) + QLatin1Char(' ') + h.when.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")),
    };
}

QString unitsLine(bool metric, const TextSource& text) {
    return text(1014) + QStringLiteral(": ") + text(metric ? 1015 : 1016);
}

QString columnUnits(bool metric) {
    if (metric)
        return blanks(2) + "#" + blanks(12) + "( W/m )" + blanks(5) + "( kW-hr )" + blanks(5) + "( kW-hr )" +
               blanks(5) + "( kW-hr )" + blanks(6) + "( C )" + blanks(9) + "( C )" + blanks(8) + "( C )" +
               blanks(10) + "( C )" + blanks(9) + "( C )" + blanks(9) + "( C )";
    return blanks(2) + "#" + blanks(10) + "(Btu/hr*ft)" + blanks(5) + "( kW-hr )" + blanks(5) + "( kW-hr )" +
           blanks(5) + "( kW-hr )" + blanks(5) + "( F )" + blanks(8) + "( F )" + blanks(11) + "( F )" +
           blanks(10) + "( F )" + blanks(8) + "( F )" + blanks(8) + "( F )";
}

double temperatureOut(double f, bool metric) {
    return metric ? units::fToC(f) : f;
}
double loadOut(double q, bool metric) {
    return metric ? q / units::KbtuhPerKw / units::MetrePerFoot : q;
}

} // namespace

QStringList monthlyResultHeader(const ResultFileHeader& h, const TextSource& text) {
    QStringList lines = firstFiveLines(h, text);
    lines << unitsLine(h.metric, text) << QStringLiteral(" ");
    lines << text(9011) + blanks(12) + text(9074) + blanks(11) + text(9075) + blanks(5) + text(9075) + "-" +
                 text(2839) + " " + text(9075) + "-" + text(2840) + " " + text(9076) + blanks(8) +
                 text(9077) + blanks(7) + text(9078) + blanks(2) + text(9079) + blanks(3) + text(9080) +
                 blanks(2) + text(9081);
    lines << columnUnits(h.metric) << QStringLiteral(" ");
    return lines;
}

QStringList hourlyResultHeader(const ResultFileHeader& h, const TextSource& text) {
    QStringList lines = firstFiveLines(h, text);
    lines << unitsLine(h.metric, text) << QStringLiteral(" ");
    lines << text(9207) + blanks(12) + text(9074) + blanks(11) + text(9075) + blanks(3) + text(4236) + "-" +
                 text(2839) + blanks(2) + text(4236) + "-" + text(2840) + blanks(2) + text(9076) + blanks(2) +
                 text(9077) + blanks(2) + text(9078) + blanks(2) + text(9079) + blanks(2) + text(9080) +
                 blanks(2) + text(9081);
    lines << columnUnits(h.metric) << QStringLiteral(" ");
    return lines;
}

QStringList apsDataHeader(const ResultFileHeader& h, const TextSource& text) {
    QStringList lines = firstFiveLines(h, text);
    lines << unitsLine(true, text) << QStringLiteral(" ");
    lines << text(9207) + blanks(7) + text(4236) + "-" + text(2840) + blanks(2) + text(4236) + "-" +
                 text(2839) + blanks(2) + text(2840) + " " + text(2844) + blanks(2) + text(2839) + " " +
                 text(2844) + blanks(2) + text(9079) + blanks(3) + text(9078);
    lines << blanks(2) + "#" + blanks(16) + "( kW-hr )" + blanks(10) + "( kW-hr )" + blanks(6) + " " +
                 blanks(9) + " " + blanks(8) + "( C )" + blanks(15) + "( C )";
    lines << QStringLiteral(" ");
    return lines;
}

namespace {

// The widest row of a number of fields that each fit their zone.
qsizetype rowWidth(int fields) {
    return 14 * (fields + 1);
}

// A row's start: the step number as a number (" 7 "), in place of what row held.
void startRow(QString& row, long step) {
    char digits[24];
    const char* const end = std::to_chars(digits, digits + sizeof digits, step).ptr;
    row.resize(0);
    row += QLatin1Char(' ');
    row += QLatin1StringView(digits, end - digits);
    row += QLatin1Char(' ');
}

// Blanks up to the next zone start (columns 1, 15, 29, ... counted from 0
// here) after the end of the row: at least one blank before the next field.
void toNextZone(QString& row) {
    row.resize((row.size() / 14 + 1) * 14, QLatin1Char(' '));
}

// A row as the bytes written (ASCII, a byte a column), formed as startRow
// and toNextZone form it, in room that is kept from row to row and grows
// for a row of very long numbers.
class RowBytes {
public:
    explicit RowBytes(int fields) : m_room(static_cast<size_t>(2 * rowWidth(fields)), ' ') {}
    void start(long step) {
        m_size = 0;
        room(24);
        m_room[0] = ' ';
        char* const end = std::to_chars(m_room.data() + 1, m_room.data() + 22, step).ptr;
        *end = ' ';
        m_size = end + 1 - m_room.data();
    }
    void toNextZone() {
        const qsizetype to = (m_size / 14 + 1) * 14;
        room(to - m_size);
        std::memset(m_room.data() + m_size, ' ', static_cast<size_t>(to - m_size));
        m_size = to;
    }
    void append(const NumberPattern& p, double value) {
        for (;;) {
            const qsizetype free = static_cast<qsizetype>(m_room.size()) - m_size;
            if (char* const end = p.writeUtf8(m_room.data() + m_size, free, value)) {
                m_size = end - m_room.data();
                return;
            }
            room(free + 1);
        }
    }
    QByteArrayView bytes() const { return {m_room.data(), m_size}; }

private:
    // Room for n more bytes.
    void room(qsizetype n) {
        if (m_size + n > static_cast<qsizetype>(m_room.size()))
            m_room.resize(std::max<size_t>(2 * m_room.size(), static_cast<size_t>(m_size + n)));
    }
    std::string m_room;
    qsizetype m_size = 0;
};

} // namespace

QString resultRow(long step, const QStringList& fields) {
    QString row;
    row.reserve(rowWidth(static_cast<int>(fields.size())));
    startRow(row, step);
    for (const QString& f : fields) {
        toNextZone(row);
        row += f;
    }
    return row;
}

QString fileField(double value, const char* pattern) {
    return Format(value, QString::fromLatin1(pattern), QLocale::c());
}

double stepPowerFigure(const PumpFigureField& field, double cooling, double heating, double both) {
    return field.mode == 0 ? cooling : field.mode == 1 ? heating : both;
}

MonthlyPublication publishMonthly(const MonthlyRunResult& run, bool metric) {
    MonthlyPublication pub;
    const int M = run.months;
    pub.series.resize(M);
    pub.series.seriesMetric = metric ? 1 : 0;
    for (int m = 1; m <= M; ++m) {
        const int n = 2 * m - 1;
        TimeStepSeries& s = pub.series;
        s.timeCountIn[m] = m;
        s.Qin[m] = loadOut(run.Qmonth[m], metric);
        s.PowerIn[m] = run.P[n];
        s.TBoreIn[m] = temperatureOut(run.Tb[n], metric);
        s.TfIn[m] = temperatureOut(run.Tf[n], metric);
        s.ExWTIn[m] = temperatureOut(run.ExWT[n], metric);
        s.EWTIn[m] = temperatureOut(run.EWT[n], metric);
        s.MinEWTIn[m] = temperatureOut(run.EWTmin[n], metric);
        s.MaxEWTIn[m] = temperatureOut(run.EWTmax[n], metric);
        QStringList fields{fileField(s.Qin[m], "###,##0.00")};
        // The units' energy of the month's base period, as their evaluation gave it.
        for (const PumpFigureField& f : pumpFields(PumpFieldReader::TimeStepResultFile))
            fields << fileField(stepPowerFigure(f, run.E0[n], run.E1[n], run.P[n]),
                                f.mode == 2 ? "000,000.00" : "###,##0.00");
        fields << fileField(s.TBoreIn[m], "###,##0.00") << fileField(s.TfIn[m], "###,##0.00")
               << fileField(s.ExWTIn[m], "###,##0.00") << fileField(s.EWTIn[m], "###,##0.00")
               << fileField(s.MinEWTIn[m], "###,##0.00") << fileField(s.MaxEWTIn[m], "###,##0.00");
        pub.rows << resultRow(m, fields);
    }
    return pub;
}

namespace {

// Reports row i of n where the percentage moves on (and the last row); false: stop.
class RowReporter {
public:
    RowReporter(const RowProgress& report, long total)
        : m_report(report), m_total(total), m_step(std::max(1L, total / 100)) {}
    bool operator()(long done) const {
        if (!m_report || (done % m_step != 0 && done != m_total)) return true;
        return m_report(done, m_total);
    }

private:
    const RowProgress& m_report;
    long m_total, m_step;
};

} // namespace

HourlyPublication publishHourly(const HourlyRunResult& run, bool metric, const RowProgress& rowsDone) {
    ResultLines rows;
    rows.reserve(run.hours * (rowWidth(10) + 2));
    HourlyPublication pub =
        publishHourly(run, metric, rowsDone, [&rows](QByteArrayView row) { rows.appendUtf8(row); });
    pub.rows = std::move(rows);
    return pub;
}

HourlyPublication publishHourly(const HourlyRunResult& run, bool metric, const RowProgress& rowsDone,
                                const RowSink& rows) {
    HourlyPublication pub;
    const long N = run.hours;
    pub.series.resize(static_cast<int32_t>(N));
    pub.series.seriesMetric = metric ? 1 : 0;
    // Read once: ten numbers a row over a year of hours.
    const NumberPattern p(u"###,###.##", QLocale::c());
    const RowReporter report(rowsDone, N);
    const std::span<const PumpFigureField> powerFields = pumpFields(PumpFieldReader::TimeStepResultFile);
    RowBytes row(10);
    for (long i = 1; i <= N; ++i) {
        TimeStepSeries& s = pub.series;
        s.timeCountIn[i] = static_cast<int32_t>(i);
        s.Qin[i] = loadOut(run.Q[i], metric);
        s.TBoreIn[i] = temperatureOut(run.Tb[i], metric);
        s.TfIn[i] = temperatureOut(run.Tf[i], metric);
        s.ExWTIn[i] = temperatureOut(run.ExWT[i], metric);
        s.EWTIn[i] = temperatureOut(run.EWT[i], metric);
        s.MinEWTIn[i] = temperatureOut(run.EWTpkmin[i], metric);
        s.MaxEWTIn[i] = temperatureOut(run.EWTpkmax[i], metric);
        s.PowerIn[i] = run.P[i];
        // The row as resultRow forms it, each number formatted straight into it.
        row.start(i);
        row.toNextZone();
        row.append(p, s.Qin[i]);
        // The units' power of the hour, as their evaluation gave it.
        for (const PumpFigureField& f : powerFields) {
            row.toNextZone();
            row.append(p, stepPowerFigure(f, run.P0[i], run.P1[i], run.P[i]));
        }
        for (double v : {s.TBoreIn[i], s.TfIn[i], s.ExWTIn[i], s.EWTIn[i], s.MinEWTIn[i], s.MaxEWTIn[i]}) {
            row.toNextZone();
            row.append(p, v);
        }
        rows(row.bytes());
        if (!report(i)) {
            pub.stopped = true;
            break;
        }
    }
    return pub;
}

double apsStepFigure(const PumpFigureField& field, const HourlyRunResult& run, long hour) {
    const int m = field.mode == 1 ? 1 : 0;
    const std::size_t at = hour > 0 ? std::size_t(hour) : 0;
    const std::vector<double>& power = m == 0 ? run.P0 : run.P1;
    const std::vector<double>& heat = m == 0 ? run.H0 : run.H1;
    // The hour's efficiency of the units is the heat they moved in it over
    // the energy they drew for it, both of the hour's one evaluation: an hour
    // without power has none (0).
    const PumpDuty duty{at < heat.size() ? heat[at] : 0.0, at < power.size() ? power[at] : 0.0};
    switch (field.figure) {
    case PumpFigure::Energy:
        return duty.energy;
    case PumpFigure::Efficiency:
        return duty.cop();
    default:
        return 0.0;
    }
}

std::optional<QStringList> apsDataRows(const HourlyRunResult& run, const RowProgress& rowsDone) {
    QStringList rows;
    rows.reserve(run.hours);
    const RowReporter report(rowsDone, run.hours);
    const NumberPattern p(u"###,###.##", QLocale::c());
    QString row;
    row.reserve(rowWidth(6));
    const std::span<const PumpFigureField> fields = pumpFields(PumpFieldReader::ApsDataFile);
    for (long i = 1; i <= run.hours; ++i) {
        startRow(row, i);
        for (const PumpFigureField& f : fields) {
            toNextZone(row);
            p.appendTo(row, apsStepFigure(f, run, i));
        }
        for (double v : {units::fToC(run.EWT[i]), units::fToC(run.ExWT[i])}) {
            toNextZone(row);
            p.appendTo(row, v);
        }
        rows << row;
        if (!report(i)) return std::nullopt;
    }
    return rows;
}

void ResultLines::appendUtf8(QByteArrayView line) {
    const qsizetype at = m_bytes.size(), n = line.size();
    m_bytes.resize(at + n + 2);
    char* const out = m_bytes.data() + at;
    if (n > 0) std::memcpy(out, line.data(), static_cast<size_t>(n));
    out[n] = '\r';
    out[n + 1] = '\n';
    ++m_count;
}

void ResultLines::append(QStringView line) {
    const char16_t* const text = line.utf16();
    const qsizetype n = line.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < n; ++i)
        any |= text[i];
    if (any < 0x80) { // ASCII, as the rows are: one byte a character
        const qsizetype at = m_bytes.size();
        m_bytes.resize(at + n + 2);
        char* const out = m_bytes.data() + at;
        for (qsizetype i = 0; i < n; ++i)
            out[i] = static_cast<char>(text[i]);
        out[n] = '\r';
        out[n + 1] = '\n';
    } else {
        m_bytes += line.toUtf8();
        m_bytes += "\r\n";
    }
    ++m_count;
}

ResultLines::ResultLines(const QStringList& lines) {
    for (const QString& l : lines)
        append(l);
}

bool writeResultFile(const QString& folder, const QString& name, const QStringList& header,
                     const ResultLines& rows, QString* error) {
    ResultFileWriter file(folder, name, header);
    file.append(rows);
    return file.commit(error);
}

// Rows are gathered into blocks of about a megabyte, each written at once.
constexpr qsizetype WriteBlock = 1 << 20;

ResultFileWriter::ResultFileWriter(const QString& folder, const QString& name, const QStringList& header)
    : m_folder(folder), m_path(QDir(folder).filePath(name)) {
    if (!QDir().mkpath(folder)) return;
    m_held.reserve(WriteBlock + 4096); // one block's room, kept from block to block
    m_file = std::make_unique<AtomicFileWriter>(m_path);
    const ResultLines head(header);
    writeOut(head.bytes());
}

ResultFileWriter::~ResultFileWriter() = default;

void ResultFileWriter::writeHeld() {
    if (m_file) writeOut(m_held.bytes());
    m_held.clear();
}

void ResultFileWriter::writeOut(QByteArrayView bytes) {
    m_file->write(bytes);
    // The disk starts on the block now, while the next rows are formed: the
    // commit's wait for the whole file to be on the disk only waits for the
    // last blocks then.
    if (auto* f = qobject_cast<QFileDevice*>(m_file->device()); f && f->handle() >= 0)
        ::sync_file_range(f->handle(), m_written, bytes.size(), SYNC_FILE_RANGE_WRITE);
    m_written += bytes.size();
}

void ResultFileWriter::append(QStringView row) {
    m_held.append(row);
    if (m_held.bytes().size() >= WriteBlock) writeHeld();
}

void ResultFileWriter::appendUtf8(QByteArrayView row) {
    m_held.appendUtf8(row);
    if (m_held.bytes().size() >= WriteBlock) writeHeld();
}

void ResultFileWriter::append(const ResultLines& rows) {
    // Rows already held are written straight from where they are.
    writeHeld();
    if (m_file) writeOut(rows.bytes());
}

bool ResultFileWriter::commit(QString* error) {
    if (!m_file) {
        if (error)
            *error = ProgramText(16171, QStringLiteral("The folder %1 could not be created.")).arg(m_folder);
        return false;
    }
    writeHeld();
    QString reason;
    const std::unique_ptr<AtomicFileWriter> file = std::move(m_file);
    if (file->commit(&reason)) return true;
    if (error) *error = fileNotWritten(m_path, reason);
    return false;
}

} // namespace cvn::bh
