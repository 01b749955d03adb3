#pragma once
// Lines of pasted clipboard text. The clipboard ends lines with CR LF on some
// systems and LF alone on others: both (and a lone CR) end a line.

#include <QString>
#include <QStringList>

namespace cvn {

// The lines of text that are ended by a line end, at most maxLines; a last
// line without a line end is not read.
QStringList pastedLines(const QString& text, int maxLines);

// The text before the first line end (the whole text without one).
QString firstPastedLine(const QString& text);

} // namespace cvn
