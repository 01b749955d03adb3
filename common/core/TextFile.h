#pragma once
// Text files of the program: read with CR LF or LF line ends, in UTF-8 or
// (when the bytes are not valid UTF-8) Windows-1252; written whole or not at
// all, UTF-8 with CR LF line ends.

#include "common/core/FileAccess.h"
#include "common/core/FileFields.h"
#include "common/core/InputRules.h"
#include "common/core/VbError.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;

namespace cvn {

// Decode file bytes: UTF-8 when valid (a BOM is dropped), else Windows-1252.
QString decodeText(const QByteArray& bytes);
// Encode one character to Windows-1252 where it can be (else '?').
QByteArray encodeWindows1252(const QString& text);

// All lines of a file. Line ends CR LF, LF or a lone CR; a final line end
// does not start another line. What is no regular file, a file larger than
// `maxBytes` (a document's bound, fileBound::Document, when not given) or
// one that cannot be read is refused naming it (FileFailure: 53 for a path
// that leads to no file, else 75), and a file that holds NUL bytes naming
// the line (FileLineRefused, 321).
QStringList readTextLines(const QString& path);
QStringList readTextLines(const QString& path, qint64 maxBytes);

// The lines of a text as a reader walks them: read from a file (fromFile,
// refused as readTextLines refuses), they are the file's bytes and where
// each line starts in them, a line decoded only when it is asked for, so that
// a file is never held as a list of strings (five times its size and more);
// given as a list, they are that list, shared. Copies share what they hold.
class TextLines {
public:
    TextLines() = default;
    TextLines(QStringList lines); // NOLINT: a list of lines reads as its lines
    TextLines(std::initializer_list<QString> lines) : TextLines(QStringList(lines)) {}
    static TextLines fromFile(const QString& path, qint64 maxBytes = fileBound::Document);

    qsizetype size() const { return m_count; }
    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    QString value(qsizetype i, const QString& otherwise = {}) const {
        return i >= 0 && i < m_count ? at(i) : otherwise;
    }
    QString first() const { return at(0); }
    QString last() const { return at(m_count - 1); }
    // The lines as a list of their own: for a few lines (a file's head), or
    // a caller that keeps them.
    QStringList mid(qsizetype from, qsizetype length = -1) const;
    QStringList toList() const { return mid(0); }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;
        const_iterator(const TextLines* lines, qsizetype i) : m_lines(lines), m_i(i) {}
        QString operator*() const { return m_lines->at(m_i); }
        const_iterator& operator++() {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const TextLines* m_lines;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_count}; }

private:
    // Where line i starts: from the start of every kStep-th line kept, the
    // line ends after it counted (the last line found is kept, so that lines
    // read one after the other are each found at once).
    qsizetype startOf(qsizetype i) const;
    static constexpr qsizetype kStep = 16;

    QByteArray m_bytes;
    bool m_fromBytes = false;
    bool m_utf8 = true;
    // Where every kStep-th line starts in the bytes (line 0, kStep, 2 kStep,
    // ...): a quarter of a byte a line, so that a file of the shortest lines
    // (an empty line is one byte) is held in little more than its bytes
    // (every bound is below 4 GB). A line ends at its line end (CR, LF or
    // CR LF), or where the bytes end.
    QList<quint32> m_starts;
    QStringList m_lines;
    qsizetype m_count = 0;
    mutable qsizetype m_lastLine = -1; // the line found last, and where it starts
    mutable qsizetype m_lastStart = 0;
};

// An inclusive range a value read from a file must lie in.
struct ValueRange {
    double min = 0;
    double max = 0;
    bool contains(double v) const { return v >= min && v <= max; }
};

// Raise error `number` as a FileLineRefused naming the file, the line, the
// input it holds (when known) and the text it holds; without a file name, as
// "Type mismatch (line 47)".
[[noreturn]] void refuseFileLine(int number, const QString& fileName, int line, const QString& input = {},
                                 const QString& text = {});

// Sequential line reader: each read past the last line raises error 62, as
// the file readers expect when a file is cut short. Once the reader knows its
// file's name (setFileName) that error is a FileEndsEarly naming the file,
// the line that is missing and, read by line(input), what the line holds.
//
// A strict reader (setStrict) takes a number line only when the whole line is
// one finite number ("12abc", "abc", "NaN", "inf" and empty lines raise error
// 13), and the ranged reads raise error 380 for a value outside their range.
// Its errors name the file (setFileName), the line and the input the line
// holds (read by line(input)) as FileLineRefused.
class LineReader {
public:
    // Reads the whole file as readTextLines does; the reader then knows the
    // file's name.
    explicit LineReader(const QString& path);
    LineReader(const QString& path, qint64 maxBytes);
    explicit LineReader(QStringList lines); // reads given lines
    explicit LineReader(TextLines lines);   // reads given lines

    void setStrict(bool strict) { m_strict = strict; }
    // With range checks off (they are on by default), the ranged reads take
    // any number.
    void setRangeChecks(bool on) { m_rangeChecks = on; }
    bool checksRanges() const { return m_rangeChecks; }
    void setFileName(const QString& name) { m_fileName = name; }
    const QString& fileName() const { return m_fileName; }
    // The reader's field list (FileFields.h): with a list given (none by
    // default), each read by a rule notes the line it read there, so that
    // the list comes from the reads themselves.
    void listFieldsIn(FileFields* fields) { m_fields = fields; }
    FileFields* listedFields() const { return m_fields; }
    // Notes the line last read as read by `field`'s rule (its line is set
    // here), when a list is kept.
    void noteField(FileField field) const;
    double number(ValueRange range); // a number within range (380 outside)
    int integer(int min, int max);   // a whole number (rounded half to even) within range
    // Raise error `number` for the line last read (or, with `atLine`, that line),
    // naming the file and the line.
    [[noreturn]] void refuse(int number, int atLine = -1) const;

    bool atEnd() const { return m_pos >= m_count; }
    int lineNumber() const { return static_cast<int>(m_pos); } // lines read so far
    int lineCount() const { return static_cast<int>(m_count); }

    QString line(); // the next line as stored
    // The input the next line holds, by name: a reader whose file ends
    // before that line refuses it naming the file, the line and the input
    // instead of a bare error 62. Each line read forgets it.
    void expect(const QString& input) { m_expected = input; }
    QString line(const QString& input) {
        expect(input);
        return line();
    }                         // a line that holds `input`
    void skip(int count = 1); // skip lines (62 past the end)
    double number();          // the line's leading number (Val); empty reads 0
    int16_t integer16();      // number rounded half to even, 16-bit (error 6 outside)
    int32_t integer32();      // number rounded half to even, 32-bit
    bool flag();              // a number line: non-zero is true
    QDate date();             // a date line "#yyyy-mm-dd#" (error 13 when not a date)
    QString peek() const;     // the next line without consuming it ("" at the end)
    // After the file's last part: blank lines may follow, anything else (a
    // tail of another file or of garbage) is refused naming its line
    // (FileLineRefused, 321).
    void refuseLinesAfterEnd();

private:
    QString lineAt(qsizetype i) const { return m_text.at(i); }
    // Read from a file: its bytes and each line's start and length in them,
    // a line decoded only when it is read (the text is never held whole).
    // Given lines: those lines, shared with whoever gave them.
    TextLines m_text;
    qsizetype m_count = 0;
    qsizetype m_pos = 0;
    bool m_strict = false;
    bool m_rangeChecks = true;
    QString m_fileName;
    QString m_expected;
    QString m_lastInput; // the input of the line last read
    FileFields* m_fields = nullptr;
};

// A line a reader refuses: error `number` (13 for a line that is not what
// it should hold, 380 or 6 for a number out of range, ...) whose description
// names the file, the line, the input the line holds and what is wrong with
// it ("The file "Bad.hpd" was not opened: line 6: Entry Date: "#someday#" is
// not a value this line can hold."). Its message shows no error number.
class FileLineRefused : public VbError {
public:
    FileLineRefused(int number, InputRefusal refusal);
    const InputRefusal& refusal() const { return m_refusal; }

private:
    InputRefusal m_refusal;
};

// A file cut short: error 62 whose description names the file, the line
// that is missing and the input it holds ("The file "House.zon" was not
// opened: line 12: the file ends before this line, which holds Heating
// load.").
class FileEndsEarly : public FileLineRefused {
public:
    FileEndsEarly(const QString& file, int line, const QString& input);
};

// Collects lines and writes them whole: through a temporary file renamed over
// the target, so a failed write leaves the old file as it was.
class TextFileWriter {
public:
    TextFileWriter& line(const QString& text);
    TextFileWriter& number(double value); // fileNumber form
    TextFileWriter& integer(long long value);
    TextFileWriter& flag(bool value);
    TextFileWriter& date(const QDate& date); // "#yyyy-mm-dd#"
    const QStringList& lines() const { return m_lines; }
    // Write to path with CR LF line ends (UTF-8). Returns false, with the
    // reason in errorString(), when the file could not be written.
    bool commit(const QString& path);
    QString errorString() const { return m_error; }
    // What a failed commit says to the user, naming the file (fileNotWritten).
    QString failure() const;

private:
    QStringList m_lines;
    QString m_error;
    QString m_path;
};

// What a failed write says, naming the file: "The file "/home/a/x.fin"
// could not be written: No space left on device" (the reason the writer gave).
QString fileNotWritten(const QString& path, const QString& reason);

// Write a whole text (already with its line ends) or bytes, whole or not at all.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same for bytes held in parts, written one after the other, so that a
// large text need not be copied into one block first.
bool writeFileAtomically(const QString& path, std::initializer_list<QByteArrayView> parts,
                         QString* error = nullptr);
// The same for bytes made while they are written: `write` writes them to
// the device it is given and says whether it could (setting `error` when
// not). A large file need not be held at all.
bool writeFileAtomically(const QString& path,
                         const std::function<bool(QIODevice& out, QString* error)>& write,
                         QString* error = nullptr);

// The same for bytes given as they are formed: they go to a temporary file
// that commit() renames over the target; without a successful commit nothing
// is written. A failed write is kept and reported by commit().
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    void write(QByteArrayView bytes);
    bool commit(QString* error = nullptr);
    // The temporary file, for a writer that writes to it itself; null once
    // the file could not be opened or a write failed.
    QIODevice* device();

private:
    class Target; // the temporary file, while writing goes on
    std::unique_ptr<Target> m_file;
    QString m_error;
};

// For tests: every write of a file whose path the hook answers with a
// reason (non-empty) fails with that reason, as on a full disk, leaving the
// file as it was. A null hook ends it.
void setWriteFaultHook(std::function<QString(const QString& path)> hook);
// The reason the hook gives for a write of `path`; empty when it lets it be
// (writers other than the file writers here ask it before they commit).
QString writeFaultFor(const QString& path);

// Date lines of the data files: "#2024-01-31#".
QString fileDate(const QDate& date);
QDate parseFileDate(const QString& line); // invalid QDate when not a date

// Version of a data-file header line: the number after "Version " ("Zone Data
// File Version 10.0" gives 10.0); without that word, the line's last four
// characters read as a number.
double headerVersion(const QString& headerLine);

} // namespace cvn
