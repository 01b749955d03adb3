// Lines of pasted clipboard text, whatever ends them, and a pasted table.
#include "loads/ui/PastedText.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace cvn {

QStringList pastedLines(const QString& text, int maxLines) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && lines.size() < maxLines; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    // A last row copied without its line end is a row all the same.
    if (start < text.size() && lines.size() < maxLines) lines << text.mid(start);
    return lines;
}

QString firstPastedLine(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
        ++end;
    return text.left(end);
}

namespace {

constexpr int TextPastedNotANumber =
    21150; // Row %1, column %2 of the pasted table: "%3" is not a number. ...
constexpr int TextPastedDoesNotFit = 21151; // The pasted table does not fit: ...

// A cell as a number: nothing (an empty cell) reads 0; text gives none. A
// spreadsheet copies numbers in the user's locale, digit groups included
// ("1,234.5"), or in the C locale.
std::optional<double> cellNumber(const QString& cell) {
    const QString t = cell.trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    double v = displayLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (ok && std::isfinite(v)) return v;
    if (const auto typed = parseTypedNumber(t, displayLocale()); typed && std::isfinite(*typed)) return typed;
    return std::nullopt;
}

bool isText(const QString& cell) {
    return !cell.trimmed().isEmpty() && !cellNumber(cell);
}

} // namespace

PastedTable readPastedTable(const QString& text, int maxRows, int columns, int firstRow) {
    PastedTable table;
    QStringList lines = pastedLines(text, std::numeric_limits<int>::max());
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    std::vector<QStringList> cells;
    for (const QString& line : lines) {
        QStringList row = line.split(QLatin1Char('\t'));
        // The empty cells a spreadsheet leaves at a row's end are no cells.
        while (row.size() > 1 && row.last().trimmed().isEmpty())
            row.removeLast();
        cells.push_back(row);
    }
    if (cells.empty()) return table;
    // A header: a first row with text and no number (an empty cell is no number).
    int first = 0;
    {
        bool anyText = false, anyNumber = false;
        for (const QString& c : cells[0]) {
            if (isText(c))
                anyText = true;
            else if (!c.trimmed().isEmpty())
                anyNumber = true;
        }
        if (anyText && !anyNumber && cells.size() > 1) {
            first = 1;
            table.headerSkipped = true;
        }
    }
    const int dataRows = int(cells.size()) - first;
    // A label column: text in the first cell of every row of data (month
    // names) beside numbers of its own, or the rows' own numbers there (1, 2,
    // 3 or the months the paste starts at) with one cell more than the table
    // takes. A row that is one text alone ("30000;30" or "30000 30", a
    // separator not the table's) is no label but a cell that is no number.
    bool labels = dataRows > 0;
    bool numbered = dataRows > 0;
    for (int r = 0; r < dataRows; ++r) {
        const QStringList& row = cells[size_t(first + r)];
        if (!isText(row[0]) || row.size() < 2) labels = false;
        const std::optional<double> n = cellNumber(row[0]);
        const bool own = n && !row[0].trimmed().isEmpty() && (*n == r + 1 || *n == firstRow + r) &&
                         row.size() == columns + 1;
        if (!own) numbered = false;
    }
    // Row numbers that run 1, 2, 3 from the first month are the same as the
    // months: either way they are the rows' own numbers.
    const int skip = labels || numbered ? 1 : 0;
    table.labelsSkipped = skip == 1;
    qsizetype widest = 0;
    for (int r = 0; r < dataRows; ++r) {
        const QStringList& row = cells[size_t(first + r)];
        widest = std::max(widest, row.size() - skip);
        for (int c = skip; c < row.size(); ++c)
            if (!cellNumber(row[c])) {
                table.refusal =
                    ProgramText(TextPastedNotANumber,
                                QStringLiteral("Row %1, column %2 of the pasted table: \"%3\" is not a "
                                               "number. Nothing was pasted."))
                        .arg(first + r + 1)
                        .arg(c + 1)
                        .arg(row[c].trimmed());
                return table;
            }
    }
    // A table larger than the place it goes is not cut to it.
    if (dataRows > maxRows || widest > columns) {
        table.refusal =
            ProgramText(TextPastedDoesNotFit,
                        QStringLiteral("The pasted table does not fit: it has %1 rows of up to %2 "
                                       "numbers, where %3 rows of %4 fit from the cell chosen. "
                                       "Nothing was pasted."))
                .arg(dataRows)
                .arg(widest)
                .arg(maxRows)
                .arg(columns);
        return table;
    }
    for (int r = 0; r < dataRows; ++r) {
        const QStringList& row = cells[size_t(first + r)];
        std::vector<std::optional<double>> numbers;
        for (int c = skip; c < row.size(); ++c) {
            const QString cell = row[c].trimmed();
            numbers.push_back(cell.isEmpty() ? std::nullopt : cellNumber(cell));
        }
        table.rows.push_back(std::move(numbers));
    }
    return table;
}

} // namespace cvn
