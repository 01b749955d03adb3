#include "conductivity/core/TestRigDataFile.h"

#include "common/core/FileAccess.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <array>
#include <optional>
#include <utility>

namespace cvn::conductivity {

namespace {

constexpr int MaxHeaderFields = 21;
constexpr int MaxRoleFields = 13;
const QString CrLf = QStringLiteral("\r\n");

// Texts of the language library.
constexpr int TextMissingColumn = 16700;  // The CSV file has no %1 column.
constexpr int TextNotADateTime = 16703;   // %1: "%2" is not a date and time.
constexpr int TextColumn = 16789;         // column %1
constexpr int TextTooManyColumns = 16790; // the header holds %1 columns, more than the %2 ...
constexpr int TextTooManyRows = 16791;    // row %1 of the test, past the %2 rows a test can hold ...

// A data field as a number: blanks around it and one pair of double quotes
// around the number are allowed; anything else is no number.
QString unquoted(const QString& field) {
    QString t = field.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2);
    return t;
}

// Whole numbers parted by `separator` ("3/15/2024", "14:05:09"), each of
// as many digits as `widths` allows: false for any other text.
template <std::size_t N>
bool digitGroups(QStringView text, char16_t separator, const std::array<std::pair<int, int>, N>& widths,
                 std::array<int, N>& values) {
    qsizetype i = 0;
    for (std::size_t g = 0; g < N; ++g) {
        if (g > 0) {
            if (i >= text.size() || text[i] != separator) return false;
            ++i;
        }
        int n = 0, value = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++n) {
            // A digit more than the group takes: not this form (and no value
            // grown past what an int holds).
            if (n == widths[g].second) return false;
            value = value * 10 + (text[i].unicode() - u'0');
        }
        if (n < widths[g].first) return false;
        values[g] = value;
    }
    return i == text.size();
}

// A date and a time in one field, month first ("3/15/2024 14:05:09").
QDateTime readDateTime(const QString& field) {
    const QString text = field.simplified();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const QString datePart = space < 0 ? text : text.left(space);
    const QString timePart = space < 0 ? QString() : text.mid(space + 1).trimmed();
    // The rig's own form, a row of a log of thousands, read digit by digit;
    // any other form through the date and time parsers.
    std::array<int, 3> mdy{}, hms{};
    if (digitGroups<3>(datePart, u'/', {{{1, 2}, {1, 2}, {4, 4}}}, mdy) &&
        QDate::isValid(mdy[2], mdy[0], mdy[1]) &&
        digitGroups<3>(timePart, u':', {{{1, 2}, {1, 2}, {1, 2}}}, hms) &&
        QTime::isValid(hms[0], hms[1], hms[2]))
        return QDateTime(QDate(mdy[2], mdy[0], mdy[1]), QTime(hms[0], hms[1], hms[2]), Qt::UTC);
    QDate date;
    for (const char* f : {"M/d/yyyy", "yyyy-M-d", "M-d-yyyy"}) {
        date = QDate::fromString(datePart, QLatin1String(f));
        if (date.isValid()) break;
    }
    if (!date.isValid()) return {};
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        time = QTime();
        const QString upper = timePart.toUpper();
        for (const char* f : {"H:m:s", "H:m", "h:m:s AP", "h:m AP", "h:m:sAP", "H:m:s.z"}) {
            time = QTime::fromString(upper, QLatin1String(f));
            if (time.isValid()) break;
        }
        if (!time.isValid()) return {};
    }
    return QDateTime(date, QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

} // namespace

ColumnRole columnRole(const QString& f) {
    ColumnRole role = ColumnRole::None;
    if (f.contains(QLatin1Char('#')) && !f.contains(QLatin1String("Counts"))) role = ColumnRole::Step;
    if (f.contains(QLatin1String("Current"))) role = ColumnRole::Current;
    if (f.contains(QLatin1String("Voltage"))) role = ColumnRole::Voltage;
    if (f.contains(QLatin1String("Temp"))) role = ColumnRole::Temp;
    if (f.contains(QLatin1String("Date")) || f.contains(QLatin1String("Time"))) role = ColumnRole::Time;
    if (f.contains(QLatin1String("Pile")) || f.contains(QLatin1String("Batt"))) role = ColumnRole::Batt;
    if (f.contains(QLatin1String("Counts"))) role = ColumnRole::Counts;
    if (f.contains(QLatin1String("Pressure"))) role = ColumnRole::Pressure;
    return role;
}

QStringList headerFields(const QString& line2) {
    if (line2.isEmpty()) throw VbError(ErrInvalidCall);
    // Parenthesised parts out (a "(" without its ")" runs to the end of the
    // line); the text around them, the last name included, stays.
    QString T;
    int depth = 0;
    for (const QChar ch : line2) {
        if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            T += ch;
        }
    }
    // Names split at the commas outside double quotes; the quotes go.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar ch : std::as_const(T)) {
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (ch == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
            if (fields.size() == MaxHeaderFields) return fields;
        } else {
            field += ch;
        }
    }
    // A header ending in a comma has no further name.
    if (!field.trimmed().isEmpty() || fields.isEmpty()) fields << field;
    return fields;
}

QString invalidColumnMessage(const QString& field) {
    QStringList lines;
    lines << field + GetResourceText(6547) << GetResourceText(6549) << GetResourceText(6548)
          << QStringLiteral("'#'") << QStringLiteral("'Time, GMT'") << QStringLiteral("'Current, A'")
          << QStringLiteral("'Voltage, VAC'") << QStringLiteral("'Temp, F'")
          << QStringLiteral("'Pressure, PSIG'") << QStringLiteral("'Counts, #'")
          << QStringLiteral("'Batt, V'") << GetResourceText(6550) << GetResourceText(6551);
    return lines.join(CrLf);
}

QString formattingErrorMessage() {
    return QStringList{GetResourceText(6552), GetResourceText(6553), GetResourceText(6550),
                       GetResourceText(6551)}
        .join(CrLf);
}

QString missingColumnMessage(const QString& column) {
    return GetResourceText(TextMissingColumn).arg(column);
}

InputRule rigColumnRule(ColumnRole role, const QString& name, bool celsius) {
    InputRule r;
    r.name = name;
    switch (role) {
    case ColumnRole::Current:
        r.min = 0.0;
        r.max = MaxHeaterCurrent;
        break;
    case ColumnRole::Voltage:
        r.min = 0.0;
        r.max = MaxHeaterVoltage;
        break;
    case ColumnRole::Temp:
        r.min = celsius ? MinLoopTemperatureC : units::cToF(MinLoopTemperatureC);
        r.max = celsius ? MaxLoopTemperatureC : units::cToF(MaxLoopTemperatureC);
        break;
    case ColumnRole::Pressure:
        r.min = MinRigPressure;
        r.max = MaxRigPressure;
        break;
    case ColumnRole::Counts:
        r.min = 0.0; // any count of pulses
        break;
    default:
        break;
    }
    return r;
}

namespace {

// Where each column of the rig's file is; -1: the file has no such column.
struct RigColumns {
    int step = -1, time = -1, current = -1, voltage = -1;
    std::array<int, 4> temp{};
    std::array<int, 2> pressure{};
    int counts = 0;
};

// A refusal of the file: its line, the column to blame (or none) and why.
struct Refusal {
    int line;
    QString column;
    QString what;
};

QString columnPosition(int column) {
    return GetResourceText(TextColumn).arg(column + 1);
}

// The columns by their headings, and what the data holds (flow counts,
// temperature sensors, pressures); an unknown heading refuses the file.
std::optional<Refusal> assignColumns(const QStringList& fields, TestRigData& data, RigColumns& c) {
    for (int f = 0; f < fields.size(); ++f) {
        switch (columnRole(fields[f])) {
        case ColumnRole::Step:
            c.step = f;
            break;
        case ColumnRole::Time:
            c.time = f;
            break;
        case ColumnRole::Current:
            c.current = f;
            break;
        case ColumnRole::Voltage:
            c.voltage = f;
            break;
        case ColumnRole::Batt:
            break;
        case ColumnRole::Counts:
            c.counts = f;
            data.hasFlowCounts = true;
            break;
        case ColumnRole::Temp:
            if (data.temperatureColumns < 4) c.temp[data.temperatureColumns] = f;
            data.temperatureColumns = std::min(data.temperatureColumns + 1, 4);
            break;
        case ColumnRole::Pressure:
            if (!data.hasPressure)
                c.pressure[0] = f;
            else
                c.pressure[1] = f;
            data.hasPressure = true;
            break;
        case ColumnRole::None:
            return Refusal{2, columnPosition(f), invalidColumnMessage(fields[f])};
        }
    }
    return std::nullopt;
}

// One rule per column kind; a value outside it is a sensor or logger fault.
struct RigRules {
    InputRule current, voltage;
    std::array<InputRule, 4> temp;
    std::array<InputRule, 2> pressure;
    InputRule counts;
    InputRule step;
};

RigRules rulesOf(const QStringList& fields, const TestRigData& data, const RigColumns& c) {
    auto rule = [&fields, &data](ColumnRole role, int column) {
        return rigColumnRule(role, fields[column].trimmed(), data.celsius);
    };
    RigRules r;
    r.current = rule(ColumnRole::Current, c.current);
    r.voltage = rule(ColumnRole::Voltage, c.voltage);
    for (int k = 0; k < data.temperatureColumns; ++k)
        r.temp[k] = rule(ColumnRole::Temp, c.temp[k]);
    if (data.hasPressure)
        for (int k = 0; k < 2; ++k)
            r.pressure[k] = rule(ColumnRole::Pressure, c.pressure[k]);
    if (data.hasFlowCounts) r.counts = rule(ColumnRole::Counts, c.counts);
    if (c.step >= 0) r.step.name = fields[c.step].trimmed();
    return r;
}

// A row's fields against its header's: a decimal comma that the split cut a
// number at, or a field missing or past the last column, names its column.
std::optional<Refusal> rowShapeRefusal(QStringList& v, const QStringList& fields) {
    const auto fault = rowFieldsFault(v, fields.size());
    if (!fault) return std::nullopt;
    const QString name =
        fault->column < fields.size() ? fields[fault->column].trimmed() : columnPosition(int(fault->column));
    if (fault->decimalComma) return Refusal{0, {}, decimalCommaRefusal(name, fault->found)};
    return Refusal{0, name, rowLengthRefusal(v.size(), fields.size())};
}

// A row's time against the first and the previous row's: a time that goes
// back or repeats (a clock set back an hour, a row written twice), or that
// leaps, refuses the file.
std::optional<Refusal> timeRefusal(const TestRigData& data, TestRow& row, int i, int fileLine,
                                   const QString& timeColumn) {
    const qint64 secs = data.rows[0].sampleTime.secsTo(row.sampleTime);
    row.elapsedSeconds = static_cast<int32_t>(secs);
    row.elapsedHours = secs / 3600.0;
    const TestRow& prev = data.rows[i - 1];
    if (row.elapsedSeconds <= prev.elapsedSeconds) {
        const QString form = QStringLiteral("M/d/yyyy H:mm:ss");
        return Refusal{
            fileLine,
            {},
            timeOrderRefusal(timeColumn, row.sampleTime.toString(form), prev.sampleTime.toString(form))};
    }
    if (std::fabs(row.elapsedHours - prev.elapsedHours) > 2.0)
        return Refusal{fileLine, timeColumn, GetResourceText(6584)};
    if (row.elapsedSeconds - prev.elapsedSeconds < 60)
        return Refusal{fileLine, timeColumn, GetResourceText(16781)};
    return std::nullopt;
}

TestRigData readRows(const TextLines& allLines, const QString& file, FileFields* list) {
    TestRigData data;
    // Every refusal names the file, the line and (where one is to blame) the column.
    auto refuse = [&data, &file](int line, const QString& column, const QString& what) {
        data.status = TestRigData::Refused;
        const QString why = column.isEmpty() ? what : column + QStringLiteral(": ") + what;
        data.message = file.isEmpty() ? why : InputRefusal{file, line, why}.message();
        return data;
    };
    // Blank lines after the last row end the data.
    qsizetype lineCount = allLines.size();
    while (lineCount > 2 && allLines[lineCount - 1].trimmed().isEmpty())
        --lineCount;
    if (lineCount < 2 || allLines[1].isEmpty())
        return refuse(lineCount < 2 ? int(lineCount) + 1 : 2, {}, formattingErrorMessage());
    const QString& line2 = allLines[1];
    data.celsius = line2.contains(QStringLiteral("°C"));

    const QStringList fields = headerFields(line2);
    if (fields.size() > MaxRoleFields)
        return refuse(2, columnPosition(MaxRoleFields),
                      GetResourceText(TextTooManyColumns).arg(fields.size()).arg(MaxRoleFields));
    RigColumns cols;
    if (const auto bad = assignColumns(fields, data, cols)) return refuse(bad->line, bad->column, bad->what);

    if (lineCount < 3) return refuse(3, {}, formattingErrorMessage()); // no data row
    // Time, current and voltage are read from their own columns or not at all.
    if (cols.time < 0) return refuse(2, {}, missingColumnMessage(QStringLiteral("'Time, GMT'")));
    if (cols.current < 0) return refuse(2, {}, missingColumnMessage(QStringLiteral("'Current, A'")));
    if (cols.voltage < 0) return refuse(2, {}, missingColumnMessage(QStringLiteral("'Voltage, VAC'")));
    if (data.temperatureColumns != 2 && data.temperatureColumns != 4)
        return refuse(2, {}, GetResourceText(6585));

    const RigRules rules = rulesOf(fields, data, cols);

    int zeroRun = 0;
    for (qsizetype li = 2; li < lineCount; ++li) {
        const int fileLine = static_cast<int>(li + 1);
        const int i = static_cast<int>(data.rows.size());
        // A test of any length up to the bound; the first row past it refuses the file.
        if (i >= MaxRigDataRows)
            return refuse(fileLine, {},
                          GetResourceText(TextTooManyRows)
                              .arg(i + 1)
                              .arg(MaxRigDataRows)
                              .arg(MaxRigDataRows / (24 * 60)));
        QStringList v = allLines[li].split(QLatin1Char(','));
        if (const auto bad = rowShapeRefusal(v, fields)) return refuse(fileLine, bad->column, bad->what);

        TestRow row;
        double step = i + 1;
        try {
            row.sampleTime = readDateTime(v[cols.time]);
            if (!row.sampleTime.isValid())
                throw InputRefused({QString(), fileLine,
                                    GetResourceText(TextNotADateTime)
                                        .arg(fields[cols.time].trimmed(), v[cols.time].trimmed())});
            auto value = [&](const InputRule& r, int column) {
                if (list) list->push_back({fileLine, r, false, column});
                return readRuled(r, unquoted(v[column]), QString(), fileLine);
            };
            if (cols.step >= 0)
                step = readNumberField(unquoted(v[cols.step]), rules.step.name, QString(), fileLine);
            row.heaterCurrent = value(rules.current, cols.current);
            row.heaterVoltage = value(rules.voltage, cols.voltage);
            for (int k = 0; k < data.temperatureColumns; ++k) {
                const double t = value(rules.temp[k], cols.temp[k]);
                const double f = data.celsius ? units::cToF(t) : t;
                if (k < 2)
                    row.loopTemperature[k] = f;
                else
                    row.sensorSet2Temperature[k - 2] = f;
            }
            if (data.hasPressure) {
                row.rigPressure[0] = value(rules.pressure[0], cols.pressure[0]);
                row.rigPressure[1] = value(rules.pressure[1], cols.pressure[1]);
            } else if (data.hasFlowCounts) {
                row.flowMeterCounts = value(rules.counts, cols.counts);
            }
        } catch (const InputRefused& bad) {
            // A value that cannot be read, or a sensor's out of its range:
            // the file is refused naming the line and the column.
            return refuse(fileLine, {}, bad.refusal().what);
        }

        if (i > 0)
            if (const auto bad = timeRefusal(data, row, i, fileLine, fields[cols.time].trimmed()))
                return refuse(bad->line, bad->column, bad->what);
        if (step > 120 && row.heaterCurrent == 0) {
            if (zeroRun == 15) {
                // The heater stayed off: the test ends before the run.
                data.rows.resize(data.rows.size() - 15);
                data.truncated = true;
                const double hours = data.rows.empty() ? 0.0 : data.rows.back().elapsedHours;
                data.message = Format(hours, u"##0.0") + GetResourceText(6583);
                return data;
            }
            ++zeroRun;
        } else {
            zeroRun = 0;
        }
        data.rows.push_back(row);
    }
    return data;
}

} // namespace

TestRigData readTestRigData(const TextLines& allLines, const QString& file) {
    return readRows(allLines, file, nullptr);
}

FileFields testRigDataFields(const TextLines& lines) {
    FileFields fields;
    (void)readRows(lines, QStringLiteral("rig.csv"), &fields);
    return fields;
}

TestRigData readTestRigDataFile(const QString& path) {
    TestRigData data =
        readTestRigData(TextLines::fromFile(path, fileBound::Series), QFileInfo(path).fileName());
    data.checksum = dataFileChecksum(path);
    return data;
}

QString dataFileChecksum(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&f)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace cvn::conductivity
