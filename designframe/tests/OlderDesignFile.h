#pragma once
// A design file written now, as a file of an older version of its kind
// holds it: the version line states that version, and the digest of the
// inputs of the results' run (designframe/core/RunDigestLine.h), which files
// before it lack, is left out. Other lines a version lacks are each test's
// own to leave out.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace cvn::test {

// The line that keeps the digest of the inputs of the results' run: the
// only line of 128 hexadecimal digits (0-based; -1 when there is none).
inline int runDigestLineIndex(const QStringList& lines) {
    static const QRegularExpression digits(QStringLiteral("^[0-9a-f]{128}$"));
    for (int i = 0; i < int(lines.size()); ++i)
        if (digits.match(lines[i]).hasMatch()) return i;
    return -1;
}

inline QStringList asOlderDesignFile(QStringList lines, const QString& version) {
    lines[0] = QStringLiteral("Corvane Data File Version ") + version;
    if (const int at = runDigestLineIndex(lines); at >= 0) lines.removeAt(at);
    return lines;
}

} // namespace cvn::test
