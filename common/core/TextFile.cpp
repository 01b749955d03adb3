#include "common/core/TextFile.h"

#include "common/core/FileAccess.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unistd.h>
#include <utility>

namespace cvn {

namespace {
// Windows-1252 code points of bytes 0x80 to 0x9F; the rest equals Latin-1.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (s.startsWith(QChar(0xFEFF))) s.remove(0, 1);
        return s;
    }
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encodeWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += static_cast<char>(u);
            continue;
        }
        char found = '?';
        for (int k = 0; k < 32; ++k)
            if (kCp1252High[k] == u) found = static_cast<char>(0x80 + k);
        out += found;
    }
    return out;
}

namespace {

constexpr int TextNulBytes = 19735; // the line holds NUL bytes, which no text file of the program holds.

// Whether the bytes are UTF-8 as decodeText takes them, found without
// holding their text: decoded a piece at a time into one buffer, each
// piece ending just after a byte below 0x80, which no UTF-8 sequence goes on past.
bool isUtf8Text(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    const auto ascii = [p](qsizetype i) { return static_cast<unsigned char>(p[i]) < 0x80; };
    std::vector<QChar> buffer;
    for (qsizetype start = 0; start < n;) {
        qsizetype cut = std::min<qsizetype>(n, start + 64 * 1024);
        if (cut < n) {
            qsizetype back = cut;
            while (back > start && !ascii(back - 1))
                --back;
            if (back > start)
                cut = back;
            else
                while (cut < n && !ascii(cut - 1))
                    ++cut;
        }
        buffer.resize(static_cast<size_t>(utf8.requiredSpace(cut - start)));
        utf8.appendToBuffer(buffer.data(), QByteArrayView(p + start, cut - start));
        if (utf8.hasError()) return false;
        start = cut;
    }
    return true;
}

// One line of a file's bytes as decodeText decodes it within the whole.
QString decodeLine(const char* p, qsizetype length, bool utf8) {
    if (utf8) return QString::fromUtf8(p, length);
    QString out(length, Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        o[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

// The bytes of a file and whether they are UTF-8. Only a regular file no
// larger than maxBytes is read (FileFailure).
QByteArray readTextFileBytes(const QString& path, qint64 maxBytes, bool& utf8) {
    QByteArray bytes = readFileBytes(path, maxBytes);
    utf8 = isUtf8Text(bytes);
    return bytes;
}

// Hands each line's start and length in the bytes of the file at `path` to
// `line` (CR LF, CR or LF ends a line; a last line without its end counts
// when not empty). A NUL byte, which no text file holds (a binary file,
// UTF-16, a tail of zeros), is refused naming its line. A UTF-8 byte order
// mark is not part of the first line. The text is never held whole: a line
// becomes a string only when it is read.
template <class Line> void forEachLine(const QString& path, const QByteArray& bytes, bool utf8, Line&& line) {
    const qsizetype n = bytes.size();
    const char* data = bytes.constData();
    qsizetype start = utf8 && bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int lines = 0;
    for (qsizetype i = start; i < n; ++i) {
        const char c = data[i];
        if (c == '\0')
            throw FileLineRefused(
                ErrBadFileFormat,
                InputRefusal{
                    QFileInfo(path).fileName(), lines + 1,
                    ProgramText(TextNulBytes, QStringLiteral("the line holds NUL bytes, which no text "
                                                             "file of the program holds."))});
        if (c != '\r' && c != '\n') continue;
        line(start, i - start);
        ++lines;
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) line(start, n - start);
}

} // namespace

QStringList readTextLines(const QString& path) {
    return readTextLines(path, fileBound::Document);
}

QStringList readTextLines(const QString& path, qint64 maxBytes) {
    bool utf8 = true;
    const QByteArray bytes = readTextFileBytes(path, maxBytes, utf8);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(std::count(bytes.cbegin(), bytes.cend(), '\n')) + 1);
    forEachLine(path, bytes, utf8, [&](qsizetype start, qsizetype length) {
        lines.append(decodeLine(bytes.constData() + start, length, utf8));
    });
    return lines;
}

TextLines::TextLines(QStringList lines) : m_lines(std::move(lines)), m_count(m_lines.size()) {}

TextLines TextLines::fromFile(const QString& path, qint64 maxBytes) {
    TextLines t;
    t.m_bytes = readTextFileBytes(path, maxBytes, t.m_utf8);
    t.m_fromBytes = true;
    static_assert(fileBound::Series < (qint64(1) << 32), "line starts are held in 32 bits");
    Q_ASSERT(t.m_bytes.size() < (qint64(1) << 32));
    t.m_starts.reserve(
        static_cast<qsizetype>(std::count(t.m_bytes.cbegin(), t.m_bytes.cend(), '\n')) / kStep + 2);
    forEachLine(path, t.m_bytes, t.m_utf8, [&t](qsizetype start, qsizetype) {
        if (t.m_count++ % kStep == 0) t.m_starts.append(static_cast<quint32>(start));
    });
    return t;
}

namespace {
// Where the line that starts at `start` ends (before its CR, LF or CR LF).
qsizetype lineEndFrom(const char* data, qsizetype size, qsizetype start) {
    qsizetype i = start;
    while (i < size && data[i] != '\n' && data[i] != '\r')
        ++i;
    return i;
}
// Where the line after the one that starts at `start` starts.
qsizetype nextLineStart(const char* data, qsizetype size, qsizetype start) {
    qsizetype i = lineEndFrom(data, size, start);
    if (i < size && data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
    return i < size ? i + 1 : size;
}
} // namespace

qsizetype TextLines::startOf(qsizetype i) const {
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qsizetype line = i - i % kStep;
    qsizetype start = m_starts.at(line / kStep);
    // From the line found last when it lies on the way.
    if (m_lastLine >= line && m_lastLine <= i) {
        line = m_lastLine;
        start = m_lastStart;
    }
    for (; line < i; ++line)
        start = nextLineStart(data, size, start);
    m_lastLine = i;
    m_lastStart = start;
    return start;
}

QString TextLines::at(qsizetype i) const {
    if (!m_fromBytes) return m_lines.at(i);
    if (i < 0 || i >= m_count) return m_lines.at(i); // out of range, as a list is
    const char* data = m_bytes.constData();
    const qsizetype start = startOf(i);
    return decodeLine(data + start, lineEndFrom(data, m_bytes.size(), start) - start, m_utf8);
}

QStringList TextLines::mid(qsizetype from, qsizetype length) const {
    if (!m_fromBytes) return m_lines.mid(from, length);
    from = std::clamp<qsizetype>(from, 0, m_count);
    const qsizetype to = length < 0 ? m_count : std::min(m_count, from + length);
    QStringList out;
    out.reserve(to - from);
    for (qsizetype i = from; i < to; ++i)
        out.append(at(i));
    return out;
}

LineReader::LineReader(const QString& path) : LineReader(path, fileBound::Document) {}

LineReader::LineReader(const QString& path, qint64 maxBytes)
    : m_text(TextLines::fromFile(path, maxBytes)), m_count(m_text.size()),
      m_fileName(QFileInfo(path).fileName()) {}

LineReader::LineReader(QStringList lines) : LineReader(TextLines(std::move(lines))) {}

LineReader::LineReader(TextLines lines) : m_text(std::move(lines)), m_count(m_text.size()) {}

namespace {
constexpr int TextEndsBeforeInput = 19565; // the file ends before this line, which holds %1.
constexpr int TextEndsBeforeLine = 19566;  // the file ends before this line.
constexpr int TextNotHeldInput = 19550;    // %1: "%2" is not a value this line can hold.
constexpr int TextNotHeld = 19551;         // "%1" is not a value this line can hold.
constexpr int TextOutOfRangeInput = 19552; // %1: "%2" is out of the range this line can hold.
constexpr int TextOutOfRange = 19553;      // "%1" is out of the range this line can hold.
constexpr int TextFileNotWritten = 19563;  // The file "%1" could not be written: %2
constexpr int TextLinesAfterEnd = 16310;   // The file goes on after its last part: ...
} // namespace

// "the file ends before this line, which holds Heating load."
static QString fileEndsBeforeText(const QString& input) {
    return input.isEmpty()
               ? ProgramText(TextEndsBeforeLine, QStringLiteral("the file ends before this line."))
               : ProgramText(TextEndsBeforeInput,
                             QStringLiteral("the file ends before this line, which holds %1."))
                     .arg(input);
}

void LineReader::noteField(FileField field) const {
    if (!m_fields) return;
    field.line = lineNumber();
    m_fields->push_back(std::move(field));
}

QString LineReader::line() {
    const QString expected = std::exchange(m_expected, QString());
    if (atEnd()) {
        // A strict reader (the design files) refuses as its other lines do;
        // any reader that knows its file names it, the line and the input.
        if (m_strict && !expected.isEmpty())
            throw InputRefused(
                {m_fileName, static_cast<int>(m_pos) + 1, fileEndsBeforeText(expected), ErrPastEndOfFile});
        if (!m_fileName.isEmpty()) throw FileEndsEarly(m_fileName, static_cast<int>(m_pos) + 1, expected);
        if (m_strict) refuse(ErrPastEndOfFile, static_cast<int>(m_pos) + 1);
        raise(ErrPastEndOfFile);
    }
    m_lastInput = expected;
    return lineAt(m_pos++);
}

FileLineRefused::FileLineRefused(int number, InputRefusal refusal)
    : VbError(number, refusal.message(), Named{}), m_refusal(std::move(refusal)) {
    m_refusal.errorNumber = number;
}

FileEndsEarly::FileEndsEarly(const QString& file, int line, const QString& input)
    : FileLineRefused(ErrPastEndOfFile, InputRefusal{file, line, fileEndsBeforeText(input)}) {}

void refuseFileLine(int number, const QString& fileName, int line, const QString& input,
                    const QString& text) {
    if (fileName.isEmpty())
        throw VbError(number, VbError::standardDescription(number) + QStringLiteral(" (line %1)").arg(line));
    // What is wrong: a number out of its range, or a line that holds no
    // value of its kind. A long line is shown by its start.
    const bool range = number == ErrInvalidPropertyValue || number == ErrOverflow;
    QString shown = text.trimmed();
    if (shown.size() > 40) shown = shown.left(40) + QStringLiteral("...");
    QString what;
    if (input.isEmpty())
        what = range ? ProgramText(TextOutOfRange,
                                   QStringLiteral("\"%1\" is out of the range this line can hold."))
                           .arg(shown)
                     : ProgramText(TextNotHeld, QStringLiteral("\"%1\" is not a value this line can hold."))
                           .arg(shown);
    else
        what = range ? ProgramText(TextOutOfRangeInput,
                                   QStringLiteral("%1: \"%2\" is out of the range this line can hold."))
                           .arg(input, shown)
                     : ProgramText(TextNotHeldInput,
                                   QStringLiteral("%1: \"%2\" is not a value this line can hold."))
                           .arg(input, shown);
    throw FileLineRefused(number, InputRefusal{fileName, line, what});
}

void LineReader::refuse(int number, int atLine) const {
    const int line = atLine > 0 ? atLine : static_cast<int>(m_pos);
    // The input is known for the line last read.
    const QString input = line == static_cast<int>(m_pos) ? m_lastInput : QString();
    const QString text = line >= 1 && line <= lineCount() ? lineAt(line - 1) : QString();
    refuseFileLine(number, m_fileName, line, input, text);
}

double LineReader::number(ValueRange range) {
    const double v = number();
    if (m_rangeChecks && !range.contains(v)) refuse(ErrInvalidPropertyValue);
    return v;
}

int LineReader::integer(int min, int max) {
    const double v = roundHalfEven(number());
    if (!m_rangeChecks) return CInt(v); // a 16-bit number all the same (error 6)
    if (!(v >= min && v <= max)) refuse(ErrInvalidPropertyValue);
    return static_cast<int>(v);
}

void LineReader::skip(int count) {
    for (int i = 0; i < count; ++i)
        line();
}

double LineReader::number() {
    const QString text = line();
    if (!m_strict) {
        // A number past what a double holds ("1e400") is refused naming the line.
        try {
            return Val(text);
        } catch (const VbError& e) {
            if (e.number() != ErrOverflow) throw;
            refuse(ErrOverflow);
        }
    }
    // The whole line one finite number in the files' own form ('.' decimal).
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) refuse(ErrTypeMismatch);
    return v;
}
int16_t LineReader::integer16() {
    const double v = number();
    if (!std::isfinite(v) || roundHalfEven(v) < -32768.0 || roundHalfEven(v) > 32767.0) refuse(ErrOverflow);
    return CInt(v);
}
int32_t LineReader::integer32() {
    const double v = number();
    if (!std::isfinite(v) || roundHalfEven(v) < -2147483648.0 || roundHalfEven(v) > 2147483647.0)
        refuse(ErrOverflow);
    return CLng(v);
}
bool LineReader::flag() {
    return number() != 0;
}

QDate LineReader::date() {
    const QDate d = parseFileDate(line());
    if (!d.isValid()) raise(ErrTypeMismatch);
    return d;
}

QString LineReader::peek() const {
    return atEnd() ? QString() : lineAt(m_pos);
}

void LineReader::refuseLinesAfterEnd() {
    while (!atEnd() && lineAt(m_pos).trimmed().isEmpty())
        ++m_pos;
    if (atEnd()) return;
    throw FileLineRefused(
        ErrBadFileFormat,
        InputRefusal{m_fileName, static_cast<int>(m_pos) + 1,
                     ProgramText(TextLinesAfterEnd,
                                 QStringLiteral(
                                     "The file goes on after its last part: a line was added or dropped."))});
}

TextFileWriter& TextFileWriter::line(const QString& text) {
    m_lines.append(text);
    return *this;
}
TextFileWriter& TextFileWriter::number(double value) {
    return line(fileNumber(value));
}
TextFileWriter& TextFileWriter::integer(long long value) {
    return line(fileInteger(value));
}
TextFileWriter& TextFileWriter::flag(bool value) {
    return line(fileFlag(value));
}
TextFileWriter& TextFileWriter::date(const QDate& d) {
    return line(fileDate(d));
}

bool TextFileWriter::commit(const QString& path) {
    m_path = path;
    QString text;
    qsizetype size = 0;
    for (const QString& l : m_lines)
        size += l.size() + 2;
    text.reserve(size);
    for (const QString& l : m_lines) {
        text += l;
        text += QStringLiteral("\r\n");
    }
    return writeFileAtomically(path, text.toUtf8(), &m_error);
}

QString TextFileWriter::failure() const {
    return fileNotWritten(m_path, m_error);
}

QString fileNotWritten(const QString& path, const QString& reason) {
    return ProgramText(TextFileNotWritten, QStringLiteral("The file \"%1\" could not be written: %2"))
        .arg(QDir::toNativeSeparators(path), reason);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    return writeFileAtomically(path, {QByteArrayView(bytes)}, error);
}

namespace {
std::function<QString(const QString&)>& writeFault() {
    static std::function<QString(const QString&)> hook;
    return hook;
}
} // namespace

void setWriteFaultHook(std::function<QString(const QString& path)> hook) {
    writeFault() = std::move(hook);
}

QString writeFaultFor(const QString& path) {
    return writeFault() ? writeFault()(path) : QString();
}

bool writeFileAtomically(const QString& path, std::initializer_list<QByteArrayView> parts, QString* error) {
    AtomicFileWriter f(path);
    for (const QByteArrayView bytes : parts)
        f.write(bytes);
    return f.commit(error);
}

bool writeFileAtomically(const QString& path,
                         const std::function<bool(QIODevice& out, QString* error)>& write, QString* error) {
    AtomicFileWriter f(path);
    QIODevice* out = f.device();
    if (!out) return f.commit(error);      // says why it could not be opened
    if (!write(*out, error)) return false; // the writer drops the temporary file
    return f.commit(error);
}

class AtomicFileWriter::Target : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
};

namespace {
constexpr int TextWriteIsFolder = 19731;    // it is a folder, not a file.
constexpr int TextFolderMissing = 21176;    // its folder "%1" does not exist.
constexpr int TextFolderNotMade = 21177;    // its folder "%1" does not exist and cannot be made in "%2": %3
constexpr int TextFolderNotWritten = 21178; // its folder "%1" cannot be written: %2

QString nativeFolder(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Why `folder` (which exists) cannot take a new file or folder, in the
// system's words; empty when it can.
QString notWritable(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return qt_error_string(ENOTDIR);
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0) return {};
    return qt_error_string(errno);
}

// Why `path` could not be opened for writing, naming what is wrong: the
// path itself a folder, its folder missing (and why it cannot be made where
// it would be), its folder read-only. The writer's own words otherwise.
QString openFailure(const QString& path, const QString& writerSaid) {
    const QFileInfo target(path);
    if (target.isDir()) return ProgramText(TextWriteIsFolder, QStringLiteral("it is a folder, not a file."));
    const QString folder = target.absolutePath();
    if (!QFileInfo::exists(folder)) {
        // The nearest folder above that is there, where the missing one would be made.
        QString above = folder;
        for (QString up = QFileInfo(above).absolutePath(); !QFileInfo::exists(above) && up != above;
             up = QFileInfo(above).absolutePath())
            above = up;
        const QString why = notWritable(above);
        if (why.isEmpty())
            return ProgramText(TextFolderMissing, QStringLiteral("its folder \"%1\" does not exist."))
                .arg(nativeFolder(folder));
        return ProgramText(
                   TextFolderNotMade,
                   QStringLiteral("its folder \"%1\" does not exist and cannot be made in \"%2\": %3"))
            .arg(nativeFolder(folder), nativeFolder(above), why);
    }
    if (const QString why = notWritable(folder); !why.isEmpty())
        return ProgramText(TextFolderNotWritten, QStringLiteral("its folder \"%1\" cannot be written: %2"))
            .arg(nativeFolder(folder), why);
    return writerSaid;
}
} // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path) {
    if (writeFault()) {
        m_error = writeFault()(path);
        if (!m_error.isEmpty()) return;
    }
    m_file = std::make_unique<Target>(path);
    // Unbuffered, so that every write reaches the file system at once and a
    // full disk fails that write: a buffered file only meets the error in the
    // final flush inside commit(), which still renames the cut temporary file
    // over the old one and reports success.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = openFailure(path, m_file->errorString());
        m_file.reset();
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (m_file) m_file->cancelWriting();
}

QIODevice* AtomicFileWriter::device() {
    return m_file.get();
}

void AtomicFileWriter::write(QByteArrayView bytes) {
    if (!m_file) return;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file->write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            m_error = m_file->errorString();
            m_file->cancelWriting();
            m_file.reset();
            return;
        }
        done += n;
    }
}

bool AtomicFileWriter::commit(QString* error) {
    const auto failed = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    if (!m_file) return failed(m_error);
    const std::unique_ptr<Target> f = std::move(m_file);
    if (!f->flush() || f->error() != QFileDevice::NoError) {
        const QString reason = f->errorString();
        f->cancelWriting();
        return failed(reason);
    }
    if (!f->commit()) return failed(f->errorString());
    return true;
}

QString fileDate(const QDate& date) {
    return QStringLiteral("#") + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("#");
}

QDate parseFileDate(const QString& line) {
    QString s = line.trimmed();
    if (s.startsWith(u'#')) s.remove(0, 1);
    if (s.endsWith(u'#')) s.chop(1);
    s = s.trimmed();
    for (const char* fmt : {"yyyy-MM-dd", "yyyy-M-d", "M/d/yyyy", "MM/dd/yyyy", "yyyy/M/d"}) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(fmt));
        if (d.isValid()) return d;
    }
    return QDate();
}

double headerVersion(const QString& headerLine) {
    const qsizetype k = headerLine.lastIndexOf(QStringLiteral("Version "), -1, Qt::CaseInsensitive);
    if (k >= 0) return Val(QStringView(headerLine).mid(k + 8));
    return Val(QStringView(headerLine).right(4));
}

} // namespace cvn
