#include "loads/core/LoadsFiles.h"

#include "common/core/FileAccess.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/ResourceText.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace cvn {

namespace {

// The fields of a Trane file, one after another, over the file's lines
// joined by line ends ('\n'). A file that ends before a field, or a field
// that is no number, is refused naming the file and the line. The lines are
// joined only as far as the fields are read, and what was read is let go:
// the file is never held as one text.
class FieldStream {
public:
    FieldStream(TextLines lines, QString fileName)
        : m_lines(std::move(lines)), m_fileName(std::move(fileName)) {}

    struct Field {
        QString text;
        bool quoted = false;
    };

    Field next() {
        letGoBefore(m_pos);
        if (!has(m_pos)) {
            const int lines = m_lines.isEmpty() ? 0 : int(m_lines.size());
            throw FileEndsEarly(m_fileName, lines + 1, {});
        }
        while (has(m_pos) && (at(m_pos) == QLatin1Char(' ') || at(m_pos) == QLatin1Char('\t')))
            ++m_pos;
        Field f;
        if (has(m_pos) && at(m_pos) == QLatin1Char('"')) {
            const qsizetype close = indexOfQuote(m_pos + 1);
            const qsizetype end = close < 0 ? held() : close;
            f.text = mid(m_pos + 1, end - m_pos - 1);
            f.quoted = true;
            m_pos = close < 0 ? held() : close + 1;
            // Anything up to the separator after the closing quote is dropped.
            while (has(m_pos) && !isSeparator(at(m_pos)))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (has(m_pos) && !isSeparator(at(m_pos)))
                ++m_pos;
            f.text = mid(start, m_pos - start).trimmed();
        }
        m_endedLine = true;
        if (has(m_pos)) {
            // The separator; a line end right after a comma belongs to that comma.
            const bool comma = at(m_pos) == QLatin1Char(',');
            ++m_pos;
            m_endedLine = !comma || !has(m_pos);
            if (comma && has(m_pos) && at(m_pos) == QLatin1Char('\n')) {
                ++m_pos;
                m_endedLine = true;
            }
        }
        return f;
    }

    // The line (from 1) of the next field.
    int lineOfNext() { return lineAt(m_pos); }
    // Whether the last field read ended its line (or the file).
    bool endedLine() const { return m_endedLine; }

    double number() {
        const qsizetype start = m_pos;
        const Field f = next();
        const QString t = f.text.trimmed();
        if (t.isEmpty()) return 0;
        bool ok = false;
        const double v = QLocale::c().toDouble(t, &ok);
        // "nan" and "inf" read as numbers but are no loads.
        if (!ok || !std::isfinite(v)) {
            // A number past what a double holds ("1e400") is out of range; anything else no number.
            refuseFileLine(isPastADouble(t) ? ErrOverflow : ErrTypeMismatch, m_fileName, lineAt(start), {},
                           t);
        }
        return v;
    }

private:
    // Positions count in the joined text; m_text holds it from m_base to
    // the end of the lines joined so far (m_joined of them).
    bool has(qsizetype pos) {
        while (pos >= held() && m_joined < m_lines.size()) {
            if (m_joined > 0) m_text += QLatin1Char('\n');
            m_text += m_lines.at(m_joined++);
        }
        return pos < held();
    }
    qsizetype held() const { return m_base + m_text.size(); }
    QChar at(qsizetype pos) const { return m_text[pos - m_base]; }
    QString mid(qsizetype pos, qsizetype length) const { return m_text.mid(pos - m_base, length); }
    qsizetype indexOfQuote(qsizetype from) {
        for (qsizetype pos = from; has(pos); ++pos)
            if (at(pos) == QLatin1Char('"')) return pos;
        return -1;
    }
    // Forgets the text before pos (counting its line ends), once there is much of it.
    void letGoBefore(qsizetype pos) {
        const qsizetype drop = pos - m_base;
        if (drop < 64 * 1024) return;
        m_linesBefore += QStringView(m_text).left(drop).count(QLatin1Char('\n'));
        m_text.remove(0, drop);
        m_base = pos;
    }
    // The line (from 1) the text at pos lies on, blanks before a field skipped.
    int lineAt(qsizetype pos) {
        while (has(pos) && at(pos) == QLatin1Char('\n'))
            ++pos;
        return int(m_linesBefore + QStringView(m_text).left(pos - m_base).count(QLatin1Char('\n'))) + 1;
    }
    static bool isSeparator(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('\n'); }
    TextLines m_lines;
    qsizetype m_joined = 0;
    QString m_text;
    qsizetype m_base = 0;
    qsizetype m_linesBefore = 0;
    QString m_fileName;
    qsizetype m_pos = 0;
    bool m_endedLine = false;
};

// The first field of a table's row past what a double holds (the row whole
// when none is found alone).
QString overflowingField(const QString& line) {
    for (const QString& field : line.split(QLatin1Char(',')))
        if (isPastADouble(field)) return field.trimmed();
    return line;
}

constexpr int TextColumn = 16789;        // column %1
constexpr int TextPastTheRecord = 21473; // "%1" stands past the last of the record's %2 values ...

// A table's row against the rows it must hold (two fields an hour, four a
// month, as its first row): a number with a decimal comma that the cut at the
// commas parted, or a field missing or past the last, refuses the file naming
// the line and the column.
void judgeLoadsRow(const QString& line, qsizetype& expected, const QString& fileName, int fileLine) {
    QStringList fields = line.split(QLatin1Char(','));
    if (expected == 0) {
        while (fields.size() > 1 && fields.back().trimmed().isEmpty())
            fields.removeLast();
        expected = fields.size() == 2 || fields.size() == 4 ? fields.size() : fields.size() < 4 ? 2 : 4;
    }
    const auto fault = rowFieldsFault(fields, expected);
    if (!fault) return;
    const QString column = GetResourceText(TextColumn).arg(fault->column + 1);
    const QString what = fault->decimalComma
                             ? decimalCommaRefusal(column, fault->found)
                             : column + QStringLiteral(": ") + rowLengthRefusal(fields.size(), expected);
    throw FileLineRefused(ErrTypeMismatch, InputRefusal{fileName, fileLine, what});
}

} // namespace

namespace {

// A number where a record's label belongs, or past a record's last value on
// its line: a record of more values than its 26, most often one written with
// a decimal comma ("12,5" are two fields), refused naming the line and it.
void refuseValuePastTheRecord(const QString& fileName, int line, const QString& found) {
    throw FileLineRefused(
        ErrTypeMismatch, InputRefusal{fileName, line, GetResourceText(TextPastTheRecord).arg(found).arg(26)});
}

bool isNumberText(const QString& text) {
    bool ok = false;
    (void)QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

} // namespace

TraneLoads readTraneLoadsFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    FieldStream in(TextLines::fromFile(path), name);
    TraneLoads t;
    in.next(); // label of the totals record
    for (int mode = 0; mode < 2; ++mode) {
        for (int m = 0; m < 12; ++m)
            t.monthlyTotal[m][mode] = in.number();
        t.annualTotal[mode] = in.number();
    }
    // Empty fields between the records; the first other field is the label of the peaks record.
    for (;;) {
        const int line = in.lineOfNext();
        const FieldStream::Field label = in.next();
        if (label.text.isEmpty()) continue;
        if (!label.quoted && isNumberText(label.text)) refuseValuePastTheRecord(name, line, label.text);
        break;
    }
    for (int mode = 0; mode < 2; ++mode) {
        for (int m = 0; m < 12; ++m)
            t.monthlyPeak[m][mode] = in.number();
        t.annualPeak[mode] = in.number();
    }
    // The rest of the last line of the peaks record holds no value.
    while (!in.endedLine()) {
        const int line = in.lineOfNext();
        const FieldStream::Field f = in.next();
        if (!f.quoted && isNumberText(f.text)) refuseValuePastTheRecord(name, line, f.text);
    }
    return t;
}

LoadsCsvRow splitLoadsCsvRow(const QString& line) {
    LoadsCsvRow row;
    qsizetype start = 0;
    while (row.fieldCount < 4) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), start);
        const qsizetype end = comma < 0 ? line.size() : comma;
        row.value[row.fieldCount] = Val(QStringView(line).mid(start, end - start));
        ++row.fieldCount;
        if (comma < 0) break;
        start = comma + 1;
    }
    return row;
}

LoadsCsvFile readLoadsCsvFile(const QString& path) {
    const TextLines lines = TextLines::fromFile(path);
    // Four heading lines, then the rows.
    if (lines.size() < 5) throw FileEndsEarly(QFileInfo(path).fileName(), int(lines.size()) + 1, {});
    LoadsCsvFile f;
    f.kW = lines[0].right(4).compare(QLatin1String("(kw)"), Qt::CaseInsensitive) == 0;
    // One row past the most a table holds tells that it holds too many: the
    // rows after it are not read (a file of a million short rows is refused
    // at the memory of a year's).
    // Blank lines after the last row end the rows.
    qsizetype end = lines.size();
    while (end > 5 && lines[end - 1].trimmed().isEmpty())
        --end;
    const qsizetype last = std::min<qsizetype>(end, 4 + qsizetype(kLoadsTableRows) + 1);
    f.rows.reserve(static_cast<size_t>(last - 4));
    const QString name = QFileInfo(path).fileName();
    qsizetype fieldsOfARow = 0;
    for (qsizetype i = 4; i < last; ++i) {
        judgeLoadsRow(lines[i], fieldsOfARow, name, static_cast<int>(i) + 1);
        try {
            f.rows.push_back(splitLoadsCsvRow(lines[i]));
        } catch (const VbError& e) {
            if (e.number() != ErrOverflow) throw;
            // A number past what a double holds ("1e400"): the line and that field.
            refuseFileLine(ErrOverflow, name, static_cast<int>(i) + 1, {}, overflowingField(lines[i]));
        }
        // Loads, totals and peaks are magnitudes: a negative or absurd value
        // is refused, naming the line.
        const LoadsCsvRow& row = f.rows.back();
        for (int k = 0; k < row.fieldCount; ++k)
            if (!(row.value[k] >= 0 && row.value[k] <= kLoadsFileMaximum))
                refuseFileLine(ErrInvalidPropertyValue, name, static_cast<int>(i) + 1, {}, lines[i]);
    }
    return f;
}

} // namespace cvn
