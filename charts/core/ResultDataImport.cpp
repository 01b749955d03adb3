#include "charts/core/ResultDataImport.h"

#include "common/core/FileAccess.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace cvn {

namespace {

// Blanks only: a tab is kept.
QString trimBlanks(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

constexpr int kFields = 12;
constexpr int kHeaderLines = 10;
constexpr int TextColumn = 16789; // column %1

} // namespace

void ImportedResults::resize(int32_t steps) {
    stepCount = steps;
    const size_t n = size_t(steps) + 1;
    for (auto* v : {&Q, &Power, &TBore, &Tf, &ExWT, &EWT, &MinEWT, &MaxEWT})
        v->assign(n, 0.0);
}

std::optional<QString> resultUnitsWord(const QString& line) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) return std::nullopt;
    return trimBlanks(line.mid(colon + 1));
}

std::optional<bool> resultUnitsMetric(const QString& word, const QString& metricWord,
                                      const QString& englishWord) {
    if (word.compare(QStringLiteral("Metric"), Qt::CaseInsensitive) == 0) return true;
    if (word.compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0) return false;
    if (!metricWord.isEmpty() && word.compare(metricWord.trimmed(), Qt::CaseInsensitive) == 0) return true;
    if (!englishWord.isEmpty() && word.compare(englishWord.trimmed(), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

QStringList splitResultRow(const QString& row) {
    QStringList fields;
    QString rest = row;
    for (int f = 0; f < kFields; ++f) {
        const qsizetype blank = rest.indexOf(u' ');
        if (blank >= 0) {
            fields << rest.left(blank);
            rest = trimBlanks(rest.mid(blank + 1));
        } else {
            fields << rest;
            rest.clear();
        }
    }
    return fields;
}

std::optional<double> resultFieldNumber(const QString& field) {
    if (field == QStringLiteral(".")) return 0.0;
    if (field.isEmpty()) return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(field, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString resultDataFolder(bool hourly) {
    return hourly ? QStringLiteral("\\Hourly Data\\") : QStringLiteral("\\Monthly Data\\");
}

namespace {
// The reading itself; the refusals named by the caller below.
ResultDataRead readResultDataLines(const QString& path, const QString& metricWord,
                                   const QString& englishWord);
} // namespace

ResultDataRead readResultDataFile(const QString& path, const QString& metricWord,
                                  const QString& englishWord) {
    ResultDataRead read = readResultDataLines(path, metricWord, englishWord);
    if (read.ok() || !read.message.isEmpty()) return read;
    // A refused line, named with the file.
    const QString name = QFileInfo(path).fileName();
    const int line = read.lineNumber;
    switch (read.error) {
    case ResultDataError::TooShort:
        read.message = InputRefusal{name, line, GetResourceText(19566)}.message();
        break;
    case ResultDataError::UnitsWord:
        read.message = InputRefusal{name, line, GetResourceText(9059)}.message();
        break;
    default:
        // A number past what a double holds ("1e400") is named as what was found.
        if (!read.decimalComma.isEmpty())
            read.message = InputRefusal{name, line, read.decimalComma}.message();
        else if (!read.pastADouble.isEmpty())
            read.message =
                InputRefusal{
                    name, line,
                    ProgramText(19553, QStringLiteral("\"%1\" is out of the range this line can hold."))
                        .arg(read.pastADouble)}
                    .message();
        else
            read.message = InputRefusal{name, line, GetResourceText(19562)}.message();
        break;
    }
    return read;
}

namespace {
ResultDataRead readResultDataLines(const QString& path, const QString& metricWord,
                                   const QString& englishWord) {
    ResultDataRead read;
    TextLines lines;
    try {
        lines = TextLines::fromFile(path, fileBound::Series);
    } catch (const VbError& e) {
        read.error = ResultDataError::CannotOpen;
        read.message = fileFailureText(path, e);
        return read;
    }
    if (lines.size() < 6) {
        read.error = ResultDataError::TooShort;
        read.lineNumber = int(lines.size()) + 1;
        return read;
    }
    const std::optional<QString> word = resultUnitsWord(lines[5]);
    const std::optional<bool> metric =
        word ? resultUnitsMetric(*word, metricWord, englishWord) : std::nullopt;
    if (!metric) {
        read.error = ResultDataError::UnitsWord;
        read.lineNumber = 6;
        return read;
    }
    const qsizetype rows = lines.size() - 6 - 4;
    if (rows < 1) {
        read.error = ResultDataError::TooShort;
        read.lineNumber = int(std::max<qsizetype>(lines.size(), kHeaderLines)) + 1;
        return read;
    }
    if (rows > INT32_MAX) {
        read.error = ResultDataError::BadRow;
        read.lineNumber = int(kHeaderLines) + 1;
        return read;
    }
    // The numbers of row r (from 1); false for a row that holds no row of numbers.
    const auto rowValues = [&lines, &read](qsizetype r, double(&values)[kFields]) {
        const QStringList fields = splitResultRow(lines[kHeaderLines + r - 1]);
        for (int f = 1; f < kFields; ++f) {
            // "1,5" (and "1,000") is no number of the file: its numbers take a point.
            if (hasDecimalComma(fields[f])) {
                read.decimalComma = decimalCommaRefusal(GetResourceText(TextColumn).arg(f + 1), fields[f]);
                return false;
            }
            const std::optional<double> v = resultFieldNumber(fields[f]);
            if (!v) {
                if (isPastADouble(fields[f])) read.pastADouble = fields[f];
                return false;
            }
            values[f] = *v;
        }
        return true;
    };
    // Every row is read before the columns are made: a file refused on a
    // row holds nothing of the columns it would have filled.
    double values[kFields] = {};
    for (qsizetype r = 1; r <= rows; ++r)
        if (!rowValues(r, values)) {
            read.error = ResultDataError::BadRow;
            read.lineNumber = int(kHeaderLines + r);
            return read;
        }
    ImportedResults data;
    data.metric = *metric;
    data.resize(int32_t(rows));
    for (qsizetype r = 1; r <= rows; ++r) {
        (void)rowValues(r, values);
        const size_t i = size_t(r);
        data.Q[i] = values[2];
        data.Power[i] = values[3];
        data.TBore[i] = values[6];
        data.Tf[i] = values[7];
        data.ExWT[i] = values[8];
        data.EWT[i] = values[9];
        data.MinEWT[i] = values[10];
        data.MaxEWT[i] = values[11];
    }
    read.data = std::move(data);
    return read;
}
} // namespace

} // namespace cvn
