#include "reports/core/PdfTextLayer.h"

#include <QByteArrayMatcher>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <vector>

namespace cvn {

void PrintedGlyphs::addText(const QString& text) {
    for (char32_t c : text.toUcs4())
        m_chars.insert(c);
    m_glyphs.clear();
}

void PrintedGlyphs::addFont(const QRawFont& font) {
    if (!font.isValid() || m_fonts.contains(font)) return;
    m_fonts.append(font);
    m_glyphs.clear();
}

namespace {

quint32 glyphOf(const QRawFont& font, char32_t c) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
    return glyphs.size() == 1 ? glyphs.front() : 0;
}

} // namespace

char32_t PrintedGlyphs::printedTwin(char32_t c) const {
    if (m_chars.contains(c)) return c;
    if (m_glyphs.size() != m_fonts.size()) {
        m_glyphs.clear();
        // In code order, so that of two printed characters sharing a glyph
        // the same one is taken every time.
        QList<char32_t> chars(m_chars.begin(), m_chars.end());
        std::sort(chars.begin(), chars.end());
        for (const QRawFont& font : m_fonts) {
            QHash<quint32, char32_t> glyphs;
            for (char32_t p : chars)
                if (const quint32 g = glyphOf(font, p)) glyphs.insert(g, glyphs.value(g, p));
            m_glyphs.append(glyphs);
        }
    }
    for (qsizetype f = 0; f < m_fonts.size(); ++f) {
        const quint32 g = glyphOf(m_fonts[f], c);
        const auto it = g ? m_glyphs[f].constFind(g) : m_glyphs[f].constEnd();
        if (it != m_glyphs[f].constEnd()) return it.value();
    }
    return c;
}

namespace {

// A ToUnicode target, hex digits of UTF-16 code units, as printed.
QString mended(const QString& hex, const PrintedGlyphs& printed) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    QString out;
    for (char32_t c : text.toUcs4()) {
        const char32_t twin = printed.printedTwin(c);
        for (QChar unit : QString::fromUcs4(&twin, 1))
            out += QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return hex.size() % 4 == 0 && out.compare(hex, Qt::CaseInsensitive) != 0 ? out : hex;
}

// Replaces each match of `entry` in `text` by what `redo` makes of it.
template <class Redo> QString rewritten(const QString& text, const QRegularExpression& entry, Redo redo) {
    QString out;
    qsizetype at = 0;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        out += redo(m);
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// A ToUnicode CMap with every target mended; its bfchar entries and the
// arrays of its bfrange entries keep their form, a range of consecutive
// targets that needs a change becomes an array.
QString mendedCMap(const QString& cmap, const PrintedGlyphs& printed) {
    static const QRegularExpression item(QStringLiteral("<([0-9A-Fa-f]*)>"));
    static const QRegularExpression charEntry(QStringLiteral("(<[0-9A-Fa-f]+>\\s*)<([0-9A-Fa-f]*)>"));
    static const QRegularExpression rangeEntry(
        QStringLiteral("<([0-9A-Fa-f]+)>(\\s*)<([0-9A-Fa-f]+)>(\\s*)(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
    static const QRegularExpression block(QStringLiteral("(beginbf(?:char|range))(.*?)(endbf(?:char|range))"),
                                          QRegularExpression::DotMatchesEverythingOption);
    auto mendItem = [&](const QRegularExpressionMatch& m) {
        return QLatin1Char('<') + mended(m.captured(1), printed) + QLatin1Char('>');
    };
    return rewritten(cmap, block, [&](const QRegularExpressionMatch& b) {
        const QString body = b.captured(2);
        QString done;
        if (b.captured(1) == QLatin1String("beginbfchar")) {
            done = rewritten(body, charEntry, [&](const QRegularExpressionMatch& m) {
                return m.captured(1) + QLatin1Char('<') + mended(m.captured(2), printed) + QLatin1Char('>');
            });
        } else {
            done = rewritten(body, rangeEntry, [&](const QRegularExpressionMatch& m) {
                const QString head = QLatin1Char('<') + m.captured(1) + QLatin1Char('>') + m.captured(2) +
                                     QLatin1Char('<') + m.captured(3) + QLatin1Char('>') + m.captured(4);
                if (m.captured(5).isEmpty())
                    return head + QLatin1Char('[') + rewritten(m.captured(6), item, mendItem) +
                           QLatin1Char(']');
                // Consecutive targets: the last code unit counts up.
                const QString base = m.captured(5);
                const int from = m.captured(1).toInt(nullptr, 16), to = m.captured(3).toInt(nullptr, 16);
                if (base.size() < 4 || base.size() % 4 || to < from) return m.captured(0);
                const uint last = base.right(4).toUInt(nullptr, 16);
                QStringList targets;
                bool changed = false;
                for (int code = from; code <= to; ++code) {
                    const QString target =
                        base.left(base.size() - 4) +
                        QStringLiteral("%1").arg(last + uint(code - from), 4, 16, QLatin1Char('0')).toUpper();
                    const QString fixed = mended(target, printed);
                    changed = changed || fixed != target;
                    targets << QLatin1Char('<') + fixed + QLatin1Char('>');
                }
                return changed ? head + QLatin1Char('[') + targets.join(QLatin1Char(' ')) + QLatin1Char(']')
                               : m.captured(0);
            });
        }
        return b.captured(1) + done + b.captured(3);
    });
}

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

qsizetype skipBlanks(const QByteArray& s, qsizetype at) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\r' || s[at] == '\t'))
        ++at;
    return at;
}

// The decimal number at `at` (after blanks); `end` is set past it. -1: none.
qint64 numberAt(const QByteArray& s, qsizetype& at, qsizetype* end = nullptr) {
    at = skipBlanks(s, at);
    qsizetype e = at;
    while (e < s.size() && s[e] >= '0' && s[e] <= '9')
        ++e;
    if (e == at || e - at > 15) return -1;
    const qint64 n = s.mid(at, e - at).toLongLong();
    if (end) *end = e;
    return n;
}

struct Edit {
    qsizetype from = 0, to = 0; // the bytes replaced, [from, to)
    QByteArray with;
};

} // namespace

QByteArray withPrintedText(const QByteArray& pdf, const PrintedGlyphs& printed) {
    // The cross-reference table: one section from object 0, fixed-width rows.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return pdf;
    qsizetype xrefNumber = startxref + 9, xrefNumberEnd = 0;
    const qint64 xrefAt = numberAt(pdf, xrefNumber, &xrefNumberEnd);
    if (xrefAt < 0 || xrefAt >= startxref || pdf.mid(xrefAt, 4) != "xref") return pdf;
    qsizetype at = xrefAt + 4, afterFirst = 0, afterCount = 0;
    if (numberAt(pdf, at, &afterFirst) != 0) return pdf;
    at = afterFirst;
    const qint64 count = numberAt(pdf, at, &afterCount);
    const qsizetype rows = skipBlanks(pdf, afterCount);
    constexpr int RowLength = 20;
    if (count <= 0 || rows + count * RowLength > startxref) return pdf;
    std::vector<qint64> offsets(size_t(count), -1);
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray row = pdf.mid(rows + i * RowLength, RowLength);
        if (row[17] == 'n') offsets[size_t(i)] = row.left(10).toLongLong();
    }

    std::vector<Edit> edits;
    QSet<int> done;
    // "/ToUnicode <object> 0 R", found in the bytes themselves: a file of
    // thousands of pages is not copied to be searched.
    static const QByteArrayMatcher key("/ToUnicode");
    for (qsizetype found = key.indexIn(pdf); found >= 0 && found < xrefAt;
         found = key.indexIn(pdf, found + 1)) {
        qsizetype at = found + 10, end = 0;
        if (at >= pdf.size() || !isBlank(pdf[at])) continue;
        const qint64 number = numberAt(pdf, at, &end);
        if (number < 0 || number > std::numeric_limits<int>::max()) continue;
        qsizetype generation = end, generationEnd = 0;
        if (end >= pdf.size() || !isBlank(pdf[end]) || numberAt(pdf, generation, &generationEnd) != 0 ||
            pdf.mid(generation, generationEnd - generation) != "0")
            continue;
        if (generationEnd >= pdf.size() || !isBlank(pdf[generationEnd])) continue;
        const qsizetype r = skipBlanks(pdf, generationEnd);
        if (r >= pdf.size() || pdf[r] != 'R' || r + 1 > xrefAt) continue;
        const int object = int(number);
        if (object <= 0 || object >= count || done.contains(object) || offsets[size_t(object)] < 0) continue;
        done.insert(object);
        const qint64 start = offsets[size_t(object)];
        const QByteArray head = QByteArray::number(object) + " 0 obj";
        if (pdf.mid(start, head.size()) != head) return pdf;
        const qsizetype dict = pdf.indexOf("<<", start);
        const qsizetype keyword = pdf.indexOf("stream", dict);
        if (dict < 0 || keyword < 0 || keyword >= xrefAt) return pdf;
        const QByteArray dictionary = pdf.mid(dict, keyword - dict);
        // An uncompressed stream with its length written in place.
        if (dictionary.contains("/Filter")) continue;
        const qsizetype lengthKey = dictionary.indexOf("/Length");
        if (lengthKey < 0) continue;
        qsizetype lengthAt = dict + lengthKey + 7, lengthEnd = 0;
        const qint64 length = numberAt(pdf, lengthAt, &lengthEnd);
        qsizetype next = lengthEnd;
        if (length < 0 || numberAt(pdf, next) >= 0) continue; // "/Length 12 0 R"
        qsizetype data = keyword + 6;
        if (pdf.mid(data, 2) == "\r\n")
            data += 2;
        else if (pdf[data] == '\n')
            ++data;
        if (data + length > xrefAt || pdf.mid(skipBlanks(pdf, data + length), 9) != "endstream") return pdf;
        const QString cmap = QString::fromLatin1(pdf.mid(data, length));
        const QByteArray fixed = mendedCMap(cmap, printed).toLatin1();
        if (fixed == pdf.mid(data, length)) continue;
        edits.push_back({lengthAt, lengthEnd, QByteArray::number(fixed.size())});
        edits.push_back({data, data + length, fixed});
    }
    if (edits.empty()) return pdf;
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.from < b.from; });
    // Where a byte before the table stands once the maps are replaced.
    auto moved = [&](qint64 old) {
        qint64 shift = 0;
        for (const Edit& e : edits)
            if (e.to <= old) shift += e.with.size() - (e.to - e.from);
        return old + shift;
    };
    std::vector<Edit> table;
    for (qint64 i = 0; i < count; ++i)
        if (offsets[size_t(i)] >= 0)
            table.push_back({rows + i * RowLength, rows + i * RowLength + 10,
                             QByteArray::number(moved(offsets[size_t(i)])).rightJustified(10, '0')});
    table.push_back({xrefNumber, xrefNumberEnd, QByteArray::number(moved(xrefAt))});
    edits.insert(edits.end(), table.begin(), table.end());
    QByteArray out;
    out.reserve(pdf.size() + 4096);
    qsizetype from = 0;
    for (const Edit& e : edits) {
        out += pdf.mid(from, e.from - from);
        out += e.with;
        from = e.to;
    }
    out += pdf.mid(from);
    return out;
}

} // namespace cvn
