/*
 * Packs rows of variants into one byte block and decodes single cells on demand. Appending notes
 * where the row starts and writes one tagged cell a column; reading goes to that start, steps over
 * the cells before the wanted column and rebuilds the value from its tag. A value the plain
 * encodings would not give back exactly is kept whole in a side list, with its index in the cell.
 * Rows are only ever added, so starts and indexes stay valid.
 */
#include "reports/core/ReportData.h"

#include <cstring>

namespace cvn {

namespace {

// How a cell is held: a tag byte, then its data.
enum Cell : char {
    Invalid = 0,
    Text = 1,    // length (varint), UTF-8 bytes
    Integer = 2, // 8 bytes
    Real = 3,    // 8 bytes
    Other = 4,   // index (varint) into the table's other values
};

// Seven bits a byte, lowest group first, the high bit set while more follow: 300 becomes 0xAC
// 0x02, and a length below 128 takes one byte.
void appendLength(QByteArray& bytes, quint64 n) {
    while (n >= 0x80) {
        bytes.append(char(0x80 | (n & 0x7f)));
        n >>= 7;
    }
    bytes.append(char(n));
}

// Leaves p on the first byte after the length, which both the readers and skipCell count on.
quint64 lengthAt(const char*& p) {
    quint64 n = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(*p++);
        n |= quint64(b & 0x7f) << shift;
        if (!(b & 0x80)) return n;
    }
}

template <class T> void appendRaw(QByteArray& bytes, T v) {
    bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T> T rawAt(const char*& p) {
    T v;
    // Copied rather than cast, since a cell can start at any byte and the value may be unaligned.
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
}

// A text that reads back the same from UTF-8 (no lone surrogate).
bool utf8Exact(const QString& s) {
    for (QChar c : s)
        if (c.isSurrogate()) return QString::fromUtf8(s.toUtf8()) == s;
    return true;
}

// Past the cell at p.
void skipCell(const char*& p) {
    switch (*p++) {
    case Text: {
        const quint64 n = lengthAt(p);
        p += n;
        break;
    }
    case Integer:
    case Real:
        p += 8;
        break;
    case Other:
        // Called only to move p past the index.
        lengthAt(p);
        break;
    default:
        break;
    }
}

} // namespace

ReportRowTable::ReportRowTable(QStringList columns) : m_columns(std::move(columns)) {}

void ReportRowTable::append(const std::vector<QVariant>& values) {
    m_rowStart.push_back(m_cells.size());
    for (qsizetype c = 0; c < m_columns.size(); ++c) {
        // A row shorter than the columns is filled up with invalid values; values beyond the last
        // column are ignored.
        const QVariant v = size_t(c) < values.size() ? values[size_t(c)] : QVariant();
        if (!v.isValid()) {
            m_cells.append(char(Invalid));
            continue;
        }
        // A null that has a type goes to the side list, so its type is kept too.
        if (!v.isNull()) {
            switch (v.typeId()) {
            case QMetaType::QString: {
                const QString& s = *static_cast<const QString*>(v.constData());
                if (s.isEmpty()) break;
                // A text of ASCII alone (every number a report prints) is its own UTF-8.
                const ushort* units = s.utf16();
                const qsizetype n = s.size();
                qsizetype ascii = 0;
                while (ascii < n && units[ascii] < 0x80)
                    ++ascii;
                if (ascii == n) {
                    m_cells.append(char(Text));
                    appendLength(m_cells, quint64(n));
                    const qsizetype at = m_cells.size();
                    m_cells.append(n, '\0');
                    char* bytes = m_cells.data() + at;
                    for (qsizetype i = 0; i < n; ++i)
                        bytes[i] = char(units[i]);
                    continue;
                }
                // Text that UTF-8 would alter goes to the side list instead.
                if (!utf8Exact(s)) break;
                const QByteArray utf8 = s.toUtf8();
                m_cells.append(char(Text));
                appendLength(m_cells, quint64(utf8.size()));
                m_cells.append(utf8);
                continue;
            }
            case QMetaType::LongLong:
                m_cells.append(char(Integer));
                appendRaw(m_cells, v.toLongLong());
                continue;
            case QMetaType::Double:
                m_cells.append(char(Real));
                appendRaw(m_cells, v.toDouble());
                continue;
            default:
                break;
            }
        }
        // Every break above ends here: the variant itself is kept.
        m_cells.append(char(Other));
        appendLength(m_cells, m_others.size());
        m_others.push_back(v);
    }
}

QVariant ReportRowTable::value(int row, int column) const {
    // Also catches the -1 that field() passes for an unknown column name.
    if (row < 0 || row >= count() || column < 0 || column >= m_columns.size()) return {};
    const char* p = m_cells.constData() + m_rowStart[size_t(row)];
    // Cells differ in width, so the earlier ones have to be walked.
    for (int c = 0; c < column; ++c)
        skipCell(p);
    switch (*p++) {
    case Text: {
        const auto n = qsizetype(lengthAt(p));
        return QString::fromUtf8(p, n);
    }
    case Integer:
        return QVariant(rawAt<qlonglong>(p));
    case Real:
        return QVariant(rawAt<double>(p));
    case Other:
        return m_others[size_t(lengthAt(p))];
    default:
        return {};
    }
}

QVariant ReportRowTable::field(int row, const QString& column) const {
    return value(row, int(m_columns.indexOf(column)));
}

QMap<QString, QVariant> ReportRowTable::fields(int row) const {
    QMap<QString, QVariant> out;
    for (int c = 0; c < int(m_columns.size()); ++c)
        out.insert(m_columns[c], value(row, c));
    return out;
}

} // namespace cvn
