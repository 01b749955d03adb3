/*
 * Corrects the ToUnicode maps of a finished PDF, so that text taken from it has the characters
 * that were printed even where a font draws several characters with one glyph. PrintedGlyphs
 * gathers the printed characters and fonts, and printedTwin finds the printed character behind a
 * glyph. mendedCMap applies this to one map, and textLayerEdits locates the maps and lists the
 * byte replacements, with the lengths and offsets that change as a result. withPrintedText applies
 * the list in memory, copyWithPrintedText from device to device. Texts and fonts must be added
 * before either is called.
 */
#include "reports/core/PdfTextLayer.h"

#include <QByteArrayMatcher>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace cvn {

quint64 PrintedGlyphs::nextSerial() {
    // Serials start at 1, and the atomic counter gives concurrent callers different numbers.
    static std::atomic<quint64> serial{0};
    return ++serial;
}

void PrintedGlyphs::addText(const QString& text) {
    // Most texts are ASCII and hold nothing not printed before.
    bool known = true;
    // The range test comes first because m_ascii has entries only for codes below 128. A text with
    // any other character always takes the slow path, even if it was added before.
    for (QChar c : text)
        if (c.unicode() >= 128 || !m_ascii[c.unicode()]) known = false;
    if (known) return;
    // UCS-4 joins surrogate pairs, so a character beyond U+FFFF is stored as one entry.
    for (char32_t c : text.toUcs4()) {
        m_chars.insert(c);
        if (c < 128) m_ascii[c] = true;
    }
    // The glyph tables are derived from the characters and fonts; emptying them makes printedTwin
    // build them again with the new characters.
    m_glyphs.clear();
}

void PrintedGlyphs::addFont(const QRawFont& font) {
    if (!font.isValid() || m_fonts.contains(font)) return;
    m_fonts.append(font);
    m_glyphs.clear();
}

namespace {

quint32 glyphOf(const QRawFont& font, char32_t c) {
    // Glyph 0 is the font's missing glyph, so 0 serves as "none" here. It also covers a character
    // that does not map to exactly one glyph.
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
    return glyphs.size() == 1 ? glyphs.front() : 0;
}

} // namespace

// A printed character is its own twin. Otherwise the fonts are tried in the order they were added,
// and without a match the character comes back unchanged. If a font draws U+00A0 and the space
// with one glyph and only the space was printed, U+00A0 gives U+0020.
char32_t PrintedGlyphs::printedTwin(char32_t c) const {
    if (m_chars.contains(c)) return c;
    // Tables and fonts correspond by index, so differing sizes mean that the tables were emptied
    // and must be rebuilt.
    if (m_glyphs.size() != m_fonts.size()) {
        m_glyphs.clear();
        // In code order, so that of two printed characters sharing a glyph
        // the same one is taken every time.
        QList<char32_t> chars(m_chars.begin(), m_chars.end());
        std::sort(chars.begin(), chars.end());
        for (const QRawFont& font : m_fonts) {
            QHash<quint32, char32_t> glyphs;
            // The inner lookup returns the character already stored for the glyph, or p if there
            // is none, so the lowest code keeps the glyph.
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
    // Only whole groups of four digits are read; a target with digits left over is returned
    // untouched at the end.
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    QString out;
    for (char32_t c : text.toUcs4()) {
        const char32_t twin = printed.printedTwin(c);
        // Going back through QString splits a twin beyond U+FFFF into its two surrogates, written
        // as eight digits.
        for (QChar unit : QString::fromUcs4(&twin, 1))
            out += QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    // The comparison ignores case, so a target such as 00ff is not rewritten as 00FF when its
    // character stays the same. Callers rely on this to see whether anything changed.
    return hex.size() % 4 == 0 && out.compare(hex, Qt::CaseInsensitive) != 0 ? out : hex;
}

// Replaces each match of `entry` in `text` by what `redo` makes of it.
template <class Redo> QString rewritten(const QString& text, const QRegularExpression& entry, Redo redo) {
    QString out;
    qsizetype at = 0;
    // Text between matches passes through as it is, and what `redo` returns is not searched again.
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
    // Group 5 holds a single target and group 6 the inside of an array; only one of them takes
    // part in a match.
    static const QRegularExpression rangeEntry(
        QStringLiteral("<([0-9A-Fa-f]+)>(\\s*)<([0-9A-Fa-f]+)>(\\s*)(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
    // Entries are looked for only inside these blocks, since the code space ranges elsewhere in a
    // CMap also consist of pairs in angle brackets. The lazy middle part stops at the first end
    // keyword.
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
                // The first string is the font's character code and must stay; only the target
                // after it is Unicode text.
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
                // A target that is not made of whole code units, or a range that runs backwards,
                // is kept as written.
                if (base.size() < 4 || base.size() % 4 || to < from) return m.captured(0);
                const uint last = base.right(4).toUInt(nullptr, 16);
                QStringList targets;
                bool changed = false;
                for (int code = from; code <= to; ++code) {
                    // For <0003> <0005> <0041> the targets are 0041, 0042 and 0043. If only 0042
                    // has another twin, the entry becomes an array of three targets with the
                    // middle one replaced.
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

// The bytes of a PDF file held in memory.
class HeldBytes {
public:
    // Only a reference is kept, so the array must outlive this object. The class offers the same
    // members as FileBytes, which lets the templates below read either source.
    explicit HeldBytes(const QByteArray& bytes) : m_bytes(bytes) {}
    qsizetype size() const { return m_bytes.size(); }
    // A position outside the file reads as a zero byte, which is neither blank nor digit, so the
    // parsers stop there.
    char at(qsizetype i) const { return i >= 0 && i < m_bytes.size() ? m_bytes[i] : '\0'; }
    QByteArray mid(qsizetype from, qsizetype n) const { return m_bytes.mid(from, n); }
    qsizetype indexOf(const QByteArrayMatcher& what, qsizetype from) const {
        return what.indexIn(m_bytes, from);
    }
    qsizetype lastIndexOf(const char* what) const { return m_bytes.lastIndexOf(what); }

private:
    const QByteArray& m_bytes;
};

// The bytes of a PDF file read from its device a block at a time: a file of
// thousands of pages is never held whole.
class FileBytes {
public:
    // The size is taken once. The device must be open for reading and able to seek, because the
    // searches jump about in the file.
    explicit FileBytes(QIODevice& device) : m_device(device), m_size(device.size()) {}
    qsizetype size() const { return m_size; }
    char at(qsizetype i) const {
        if (i < 0 || i >= m_size) return '\0';
        if (i < m_blockAt || i >= m_blockAt + m_block.size()) {
            // Blocks start at multiples of the block size: byte 70000 loads the block at 65536. A
            // short read leaves the byte uncovered, and it then reads as zero.
            m_blockAt = i - i % Block;
            m_block = mid(m_blockAt, Block);
            if (i >= m_blockAt + m_block.size()) return '\0';
        }
        return m_block[i - m_blockAt];
    }
    QByteArray mid(qsizetype from, qsizetype n) const {
        if (from < 0 || from >= m_size || n <= 0) return {};
        if (!m_device.seek(from)) return {};
        // The result can be shorter than asked for, at the end of the file or after a failed read,
        // so callers that need every byte compare the size.
        return m_device.read(std::min<qint64>(n, m_size - from));
    }
    qsizetype indexOf(const QByteArrayMatcher& what, qsizetype from) const {
        const qsizetype n = what.pattern().size();
        for (qsizetype at = std::max<qsizetype>(0, from); at < m_size; at += Block) {
            // Neighbouring chunks overlap by one byte less than the pattern, so a match across a
            // block border is found. For the ten bytes of /ToUnicode each read is 65545 bytes and
            // each step 65536.
            const QByteArray chunk = mid(at, Block + n - 1);
            const qsizetype found = what.indexIn(chunk);
            if (found >= 0) return at + found;
        }
        return -1;
    }
    qsizetype lastIndexOf(const char* what) const {
        const qsizetype n = qsizetype(qstrlen(what));
        for (qsizetype end = m_size; end > 0; end -= Block) {
            // The same overlap, here ahead of the block, as the search runs from the end of the
            // file to its start.
            const qsizetype from = std::max<qsizetype>(0, end - Block - n + 1);
            const qsizetype found = mid(from, end - from).lastIndexOf(what);
            if (found >= 0) return from + found;
        }
        return -1;
    }

private:
    static constexpr qsizetype Block = 1 << 16;
    QIODevice& m_device;
    qsizetype m_size;
    mutable qsizetype m_blockAt = 0;
    mutable QByteArray m_block;
};

template <class Bytes> qsizetype skipBlanks(const Bytes& s, qsizetype at) {
    while (at < s.size() && isBlank(s.at(at)))
        ++at;
    return at;
}

// The decimal number at `at` (after blanks); `end` is set past it. -1: none.
template <class Bytes> qint64 numberAt(const Bytes& s, qsizetype& at, qsizetype* end = nullptr) {
    at = skipBlanks(s, at);
    qsizetype e = at;
    while (e < s.size() && s.at(e) >= '0' && s.at(e) <= '9')
        ++e;
    // Fifteen digits always fit a qint64. On failure `at` has still moved past the blanks, but
    // `end` is left alone, so callers give it a starting value.
    if (e == at || e - at > 15) return -1;
    const qint64 n = s.mid(at, e - at).toLongLong();
    if (end) *end = e;
    return n;
}

// A list of edits is applied in one forward pass, so its entries must ascend and must not overlap.
struct Edit {
    qsizetype from = 0, to = 0; // the bytes replaced, [from, to)
    QByteArray with;
};

// The edits that give every font's ToUnicode map the printed characters, in
// file order; none when nothing needs mending or the file is laid out
// otherwise than the writer lays it out.
template <class Bytes> std::vector<Edit> textLayerEdits(const Bytes& pdf, const PrintedGlyphs& printed) {
    // The cross-reference table: one section from object 0, fixed-width rows.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return {};
    // The 9 skips the keyword itself. Afterwards xrefNumber stands on the first digit, and the two
    // positions mark the number that is replaced at the end.
    qsizetype xrefNumber = startxref + 9, xrefNumberEnd = 0;
    const qint64 xrefAt = numberAt(pdf, xrefNumber, &xrefNumberEnd);
    if (xrefAt < 0 || xrefAt >= startxref || pdf.mid(xrefAt, 4) != "xref") return {};
    qsizetype at = xrefAt + 4, afterFirst = 0, afterCount = 0;
    if (numberAt(pdf, at, &afterFirst) != 0) return {};
    at = afterFirst;
    const qint64 count = numberAt(pdf, at, &afterCount);
    const qsizetype rows = skipBlanks(pdf, afterCount);
    // A row is ten digits of offset, a blank, five digits of generation, a blank, the type letter
    // at index 17 and a two-byte line end.
    constexpr int RowLength = 20;
    if (count <= 0 || rows + count * RowLength > startxref) return {};
    std::vector<qint64> offsets(size_t(count), -1);
    const QByteArray table = pdf.mid(rows, count * RowLength);
    if (table.size() != count * RowLength) return {};
    for (qint64 i = 0; i < count; ++i) {
        const char* row = table.constData() + i * RowLength;
        // Free entries keep -1, which bars them from the object lookup and from the offset update.
        if (row[17] == 'n') offsets[size_t(i)] = QByteArray(row, 10).toLongLong();
    }

    std::vector<Edit> edits;
    // Fonts can refer to the same map; editing it twice would put overlapping edits in the list.
    QSet<int> done;
    // "/ToUnicode <object> 0 R", found in the bytes themselves: a file of
    // thousands of pages is not copied to be searched.
    static const QByteArrayMatcher key("/ToUnicode");
    for (qsizetype found = pdf.indexOf(key, 0); found >= 0 && found < xrefAt;
         found = pdf.indexOf(key, found + 1)) {
        qsizetype at = found + 10, end = 0;
        // Without the blank this would be a longer name that merely begins the same way.
        if (at >= pdf.size() || !isBlank(pdf.at(at))) continue;
        const qint64 number = numberAt(pdf, at, &end);
        if (number < 0 || number > std::numeric_limits<int>::max()) continue;
        qsizetype generation = end, generationEnd = 0;
        // The digits are compared as well as the value, because numberAt would also take "00" for
        // zero.
        if (end >= pdf.size() || !isBlank(pdf.at(end)) || numberAt(pdf, generation, &generationEnd) != 0 ||
            pdf.mid(generation, generationEnd - generation) != "0")
            continue;
        if (generationEnd >= pdf.size() || !isBlank(pdf.at(generationEnd))) continue;
        const qsizetype r = skipBlanks(pdf, generationEnd);
        if (r >= pdf.size() || pdf.at(r) != 'R' || r + 1 > xrefAt) continue;
        const int object = int(number);
        if (object <= 0 || object >= count || done.contains(object) || offsets[size_t(object)] < 0) continue;
        done.insert(object);
        const qint64 start = offsets[size_t(object)];
        const QByteArray head = QByteArray::number(object) + " 0 obj";
        // A contradiction between the table and the file drops all edits, since the other offsets
        // cannot be relied on either. A map that is merely stored in another form is skipped with
        // `continue`.
        if (pdf.mid(start, head.size()) != head) return {};
        static const QByteArrayMatcher open("<<"), keyword("stream");
        const qsizetype dict = pdf.indexOf(open, start);
        const qsizetype streamAt = dict < 0 ? -1 : pdf.indexOf(keyword, dict);
        if (dict < 0 || streamAt < 0 || streamAt >= xrefAt) return {};
        const QByteArray dictionary = pdf.mid(dict, streamAt - dict);
        // An uncompressed stream with its length written in place.
        if (dictionary.contains("/Filter")) continue;
        const qsizetype lengthKey = dictionary.indexOf("/Length");
        if (lengthKey < 0) continue;
        qsizetype lengthAt = dict + lengthKey + 7, lengthEnd = 0;
        const qint64 length = numberAt(pdf, lengthAt, &lengthEnd);
        qsizetype next = lengthEnd;
        if (length < 0 || numberAt(pdf, next) >= 0) continue; // "/Length 12 0 R"
        qsizetype data = streamAt + 6;
        if (pdf.mid(data, 2) == "\r\n")
            data += 2;
        else if (pdf.at(data) == '\n')
            ++data;
        // Finding endstream right after the data confirms the stated length before any bytes are
        // replaced.
        if (data + length > xrefAt || pdf.mid(skipBlanks(pdf, data + length), 9) != "endstream") return {};
        const QByteArray stream = pdf.mid(data, length);
        // Latin-1 turns each byte into one character and back, so everything outside the mended
        // targets keeps its bytes.
        const QByteArray fixed = mendedCMap(QString::fromLatin1(stream), printed).toLatin1();
        if (fixed == stream) continue;
        // The length needs its own edit, and its digit count may change too, which also shifts
        // what follows.
        edits.push_back({lengthAt, lengthEnd, QByteArray::number(fixed.size())});
        edits.push_back({data, data + length, fixed});
    }
    if (edits.empty()) return {};
    // Maps are found in the order of their references, which need not be their order in the file.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.from < b.from; });
    // Where a byte before the table stands once the maps are replaced.
    auto moved = [&](qint64 old) {
        qint64 shift = 0;
        // Only edits that end at or before the position move it. If a map grows from 990 to 1020
        // bytes, its length gains a digit as well, so an object behind it at 5000 moves to 5031.
        for (const Edit& e : edits)
            if (e.to <= old) shift += e.with.size() - (e.to - e.from);
        return old + shift;
    };
    std::vector<Edit> rewritten;
    // Padding to ten digits keeps each row at its fixed length: 5031 becomes 0000005031. The table
    // as a whole moves but does not grow.
    for (qint64 i = 0; i < count; ++i)
        if (offsets[size_t(i)] >= 0)
            rewritten.push_back({rows + i * RowLength, rows + i * RowLength + 10,
                                 QByteArray::number(moved(offsets[size_t(i)])).rightJustified(10, '0')});
    rewritten.push_back({xrefNumber, xrefNumberEnd, QByteArray::number(moved(xrefAt))});
    // No second sort is needed: the stream edits end before the table, its rows follow in
    // ascending order, and the startxref number comes after them all.
    edits.insert(edits.end(), rewritten.begin(), rewritten.end());
    return edits;
}

} // namespace

QByteArray withPrintedText(const QByteArray& pdf, const PrintedGlyphs& printed) {
    const std::vector<Edit> edits = textLayerEdits(HeldBytes(pdf), printed);
    if (edits.empty()) return pdf;
    QByteArray out;
    out.reserve(pdf.size() + 4096);
    qsizetype from = 0;
    // `from` marks the first byte not yet taken over; each edit first copies the gap before it and
    // then skips the bytes it replaces.
    for (const Edit& e : edits) {
        out += pdf.mid(from, e.from - from);
        out += e.with;
        from = e.to;
    }
    out += pdf.mid(from);
    return out;
}

// `out` is only written forwards, while `pdf` must allow seeking. Without edits the file is still
// copied in full. On failure the result is false, `out` may hold part of the file, and `error` is
// filled if it was given.
bool copyWithPrintedText(QIODevice& pdf, QIODevice& out, const PrintedGlyphs& printed, QString* error) {
    const FileBytes bytes(pdf);
    const std::vector<Edit> edits = textLayerEdits(bytes, printed);
    const auto put = [&](const QByteArray& data) {
        // A write that takes fewer bytes than offered counts as a failure.
        if (out.write(data) == data.size()) return true;
        if (error) *error = out.errorString();
        return false;
    };
    // The bytes [from, to) as they are, a block at a time.
    const auto copy = [&](qsizetype from, qsizetype to) {
        constexpr qsizetype Block = 1 << 20;
        for (qsizetype at = from; at < to; at += Block) {
            const QByteArray block = bytes.mid(at, std::min(Block, to - at));
            // A short block means a failed read or a file that has shrunk since its size was
            // taken; stopping here avoids an output with bytes left out.
            if (block.size() != std::min(Block, to - at)) {
                if (error) *error = pdf.errorString();
                return false;
            }
            if (!put(block)) return false;
        }
        return true;
    };
    qsizetype from = 0;
    for (const Edit& e : edits) {
        if (!copy(from, e.from) || !put(e.with)) return false;
        from = e.to;
    }
    // The rest after the last edit, or the whole file when there are none.
    return copy(from, bytes.size());
}

} // namespace cvn
