// Lines of pasted clipboard text, whatever ends them.
#include "loads/ui/PastedText.h"

namespace cvn {

QStringList pastedLines(const QString& text, int maxLines) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && lines.size() < maxLines; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    // A last row copied without its line end is a row all the same.
    if (start < text.size() && lines.size() < maxLines) lines << text.mid(start);
    return lines;
}

QString firstPastedLine(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
        ++end;
    return text.left(end);
}

} // namespace cvn
