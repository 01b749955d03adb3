#pragma once
// What a reader makes of each line of a good file, found from outside: each
// line is edited to text ("abc") and to a number no rule takes (1E+308) and
// the file read again. A line read by a rule refuses both; a line read as
// any number (a truth line, a stored result) refuses the text only; a text
// line refuses neither. A test holds the lines of the second and third kind
// against its own commented lists, so a number line read without its rule
// (a plain conversion, a read of any number) fails it the day it arrives.
#include "common/tests/FileFieldTable.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace cvn::test {

struct LineKinds {
    QList<int> anyNumber; // lines (from 1) that take any number and refuse text
    QList<int> text;      // lines that take text
};

// `reads` reads the lines and says whether the file was taken. Lines
// first..last (from 1) are tried.
inline LineKinds lineKinds(const QStringList& good, const std::function<bool(const QStringList&)>& reads,
                           int first, int last) {
    LineKinds kinds;
    for (int line = first; line <= last && line <= good.size(); ++line) {
        QStringList edited = good;
        edited[line - 1] = QStringLiteral("abc");
        if (reads(edited)) {
            kinds.text << line;
            continue;
        }
        edited[line - 1] = QStringLiteral("1E+308");
        if (reads(edited)) kinds.anyNumber << line;
    }
    return kinds;
}

// Lines first..last, for the expected lists.
inline QList<int> lineRange(int first, int last) {
    QList<int> lines;
    for (int l = first; l <= last; ++l)
        lines << l;
    return lines;
}

// Each line first..last (from 1) of a good file set in turn, whole, to
// "abc", "nan", "1E+308" and "", and read as the file `file`: every edit the
// reader refuses must be refused naming the file, that line and what is
// wrong. The edits refused otherwise (a bare error, another line, no
// reason), as "line N \"edit\": message", for a test to hold against its
// own commented list; `read` is FieldRead's reader of walkFileFields.
inline QStringList unnamedRefusals(const QStringList& good,
                                   const std::function<FieldRead(const QStringList&)>& read,
                                   const QString& file, int first, int last) {
    QStringList unnamed;
    for (int line = first; line <= last && line <= good.size(); ++line) {
        for (const QString& edit :
             {QStringLiteral("abc"), QStringLiteral("nan"), QStringLiteral("1E+308"), QString()}) {
            QStringList edited = good;
            edited[line - 1] = edit;
            const FieldRead r = read(edited);
            if (r.ok) continue;
            if (r.refusal && r.refusal->file == file && r.refusal->line == line && !r.refusal->what.isEmpty())
                continue;
            unnamed << QStringLiteral("line %1 \"%2\": %3").arg(line).arg(edit, r.message);
        }
    }
    return unnamed;
}

} // namespace cvn::test
