#include "conductivity/core/TestRigDataFile.h"

#include "common/core/Units.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QTimeZone>

namespace cvn::conductivity {

namespace {

constexpr int MaxHeaderFields = 21;
constexpr int MaxRoleFields = 13;
const QString CrLf = QStringLiteral("\r\n");

// Leading-number reading of a data field: blanks anywhere are ignored.
double fieldNumber(const QString& field) {
    return Val(field);
}

// A date and a time in one field, month first ("3/15/2024 14:05:09").
QDateTime readDateTime(const QString& field) {
    const QString text = field.simplified();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const QString datePart = space < 0 ? text : text.left(space);
    const QString timePart = space < 0 ? QString() : text.mid(space + 1).trimmed();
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
    // Parenthesised parts out: at most ten pieces, the text behind the last
    // group dropped; a line without any loses its last character.
    QStringList pieces;
    QString H = line2;
    for (int pass = 0; pass < 10; ++pass) {
        const qsizetype open = H.indexOf(QLatin1Char('('));
        if (open < 0) {
            pieces << H.chopped(1).trimmed();
            break;
        }
        pieces << H.left(open);
        const qsizetype close = H.indexOf(QLatin1Char(')'));
        if (close >= 0) H = H.mid(close + 1);
        if (!H.contains(QLatin1Char('('))) break;
    }
    QString T = pieces.join(QString());
    QStringList fields;
    do {
        const qsizetype c = T.indexOf(QLatin1Char(',')) + 1; // 1-based, 0 none
        const qsizetype q = T.indexOf(QLatin1Char('"')) + 1;
        QString field;
        if (c > 0 && (c < q || q == 0)) {
            field = T.left(c - 1);
            T = T.mid(c);
        } else if (c > 0 && c > q) {
            T = T.mid(1);
            const qsizetype q2 = T.indexOf(QLatin1Char('"'));
            if (q2 >= 0) {
                field = T.left(q2);
                T = T.mid(q2 + 2);
            } else {
                field = T;
                T.clear();
            }
        } else {
            field = pieces.value(0);
        }
        fields << field;
    } while (fields.size() < MaxHeaderFields && T.contains(QLatin1Char(',')));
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

TestRigData readTestRigData(const QStringList& allLines) {
    TestRigData data;
    auto refuse = [&data](const QString& message) {
        data.status = TestRigData::Refused;
        data.message = message;
        return data;
    };
    // Blank lines after the last row end the data.
    qsizetype lineCount = allLines.size();
    while (lineCount > 2 && allLines[lineCount - 1].trimmed().isEmpty())
        --lineCount;
    if (lineCount < 2 || allLines[1].isEmpty()) return refuse(formattingErrorMessage());
    const QString& line2 = allLines[1];
    data.celsius = line2.contains(QStringLiteral("°C"));

    const QStringList fields = headerFields(line2);
    if (fields.size() > MaxRoleFields) return refuse(VbError::standardDescription(ErrSubscript));
    // Column assignment; a role without a column reads the row's first field.
    int stepCol = 0, timeCol = 0, currentCol = 0, voltageCol = 0;
    std::array<int, 4> tempCol{};
    std::array<int, 2> pressureCol{};
    int countsCol = 0;
    for (int f = 0; f < fields.size(); ++f) {
        switch (columnRole(fields[f])) {
        case ColumnRole::Step:
            stepCol = f;
            break;
        case ColumnRole::Time:
            timeCol = f;
            break;
        case ColumnRole::Current:
            currentCol = f;
            break;
        case ColumnRole::Voltage:
            voltageCol = f;
            break;
        case ColumnRole::Batt:
            break;
        case ColumnRole::Counts:
            countsCol = f;
            data.hasFlowCounts = true;
            break;
        case ColumnRole::Temp:
            if (data.temperatureColumns < 4) tempCol[data.temperatureColumns] = f;
            data.temperatureColumns = std::min(data.temperatureColumns + 1, 4);
            break;
        case ColumnRole::Pressure:
            if (!data.hasPressure)
                pressureCol[0] = f;
            else
                pressureCol[1] = f;
            data.hasPressure = true;
            break;
        case ColumnRole::None:
            return refuse(invalidColumnMessage(fields[f]));
        }
    }

    if (lineCount < 3) return refuse(formattingErrorMessage()); // no data row
    const int fieldCount = static_cast<int>(fields.size());
    int zeroRun = 0;
    for (qsizetype li = 2; li < lineCount; ++li) {
        const int i = static_cast<int>(li - 2);
        if (i >= MaxTestRows) return refuse(VbError::standardDescription(ErrSubscript));
        // Split: as many fields as the header has; missing ones read empty.
        QStringList v;
        QString R = allLines[li];
        while (v.size() < fieldCount) {
            const qsizetype c = R.indexOf(QLatin1Char(','));
            if (c < 0) {
                v << R;
                break;
            }
            v << R.left(c);
            R = R.mid(c + 1);
        }
        while (v.size() < fieldCount)
            v << QString();

        TestRow row;
        row.sampleTime = readDateTime(v[timeCol]);
        if (!row.sampleTime.isValid()) return refuse(VbError::standardDescription(ErrTypeMismatch));
        if (i > 0) {
            const qint64 secs = data.rows[0].sampleTime.secsTo(row.sampleTime);
            row.elapsedSeconds = static_cast<int32_t>(secs);
            row.elapsedHours = secs / 3600.0;
            const TestRow& prev = data.rows[i - 1];
            if (row.elapsedHours == 0 || std::fabs(row.elapsedHours - prev.elapsedHours) > 2.0)
                return refuse(GetResourceText(6584));
            if (std::abs(row.elapsedSeconds - prev.elapsedSeconds) < 60)
                return refuse(
                    QStringLiteral("*Invalid time data in CSV file.  Please check that TIME column has "
                                   "time steps greater than 1 min, a 2 minute interval is recommended."));
            if (row.elapsedHours < 0) return refuse(formattingErrorMessage());
        }
        row.heaterCurrent = fieldNumber(v[currentCol]);
        if (fieldNumber(v[stepCol]) > 120 && row.heaterCurrent == 0) {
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
        row.heaterVoltage = fieldNumber(v[voltageCol]);
        if (data.temperatureColumns != 2 && data.temperatureColumns != 4)
            return refuse(GetResourceText(6585));
        auto temperature = [&](int k) {
            const double value = fieldNumber(v[tempCol[k]]);
            return data.celsius ? units::cToF(value) : value;
        };
        row.loopTemperature[0] = temperature(0);
        row.loopTemperature[1] = temperature(1);
        if (data.temperatureColumns == 4) {
            row.sensorSet2Temperature[0] = temperature(2);
            row.sensorSet2Temperature[1] = temperature(3);
        }
        if (data.hasPressure) {
            row.rigPressure[0] = fieldNumber(v[pressureCol[0]]);
            row.rigPressure[1] = fieldNumber(v[pressureCol[1]]);
        } else if (data.hasFlowCounts) {
            row.flowMeterCounts = fieldNumber(v[countsCol]);
        }
        data.rows.push_back(row);
    }
    return data;
}

TestRigData readTestRigDataFile(const QString& path) {
    return readTestRigData(readTextLines(path));
}

} // namespace cvn::conductivity
