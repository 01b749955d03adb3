#pragma once
// Whether a simulator's message names an input line of its file.
#include <QRegularExpression>
#include <QString>

namespace cvn::coaxsim::test {

// "line 12", or a range "lines 27 to 83" or pair "lines 22 and 23" that
// holds the line.
inline bool namesLine(const QString& message, int line) {
    static const QRegularExpression one(QStringLiteral("\\bline (\\d+)")),
        range(QStringLiteral("\\blines (\\d+) to (\\d+)")),
        pair(QStringLiteral("\\blines (\\d+) and (\\d+)"));
    for (auto it = one.globalMatch(message); it.hasNext();)
        if (it.next().captured(1).toInt() == line) return true;
    for (auto it = range.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).toInt() <= line && line <= m.captured(2).toInt()) return true;
    }
    for (auto it = pair.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).toInt() == line || m.captured(2).toInt() == line) return true;
    }
    return false;
}

} // namespace cvn::coaxsim::test
