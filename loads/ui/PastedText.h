#pragma once
// Lines of pasted clipboard text. The clipboard ends lines with CR LF on some
// systems and LF alone on others: both (and a lone CR) end a line.

#include <QString>
#include <QStringList>

namespace cvn {

// The lines of the text, at most maxLines; a last line without a line end
// counts as a line (a spreadsheet row copied alone often has none).
QStringList pastedLines(const QString& text, int maxLines);

// The text before the first line end (the whole text without one).
QString firstPastedLine(const QString& text);

} // namespace cvn
