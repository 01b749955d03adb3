#include "common/ui/AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

namespace cvn {

namespace {

// The key a caption already marks ("&File" -> 'F'), or a null char.
QChar markedKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i; // a literal ampersand
            continue;
        }
        // Only a letter or digit after it is a key; "& " is a plain ampersand.
        if (caption[i + 1].isLetterOrNumber())
            return caption[i + 1].toUpper();
    }
    return {};
}

bool usableKey(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// A caption's own text for the fallback letter: "mnuExportFile" -> "ExportFile".
QString fallbackLetters(const QString& name)
{
    QString n = name;
    if (n.startsWith(QLatin1String("mnu")))
        n = n.mid(3);
    return n;
}

} // namespace

QString withoutAccessKey(const QString& caption)
{
    static const QRegularExpression suffix(QStringLiteral("\\(&[A-Za-z0-9]\\)"));
    QString t = caption;
    t.remove(suffix);
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) {
            if (t[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
                continue;
            }
            if (t[i + 1].isLetterOrNumber())
                continue;
        }
        out += t[i];
    }
    return out;
}

QStringList withAccessKeys(const QStringList& captions, const QStringList& fallbackNames)
{
    QSet<QChar> used;
    for (const QString& c : captions) {
        const QChar k = markedKey(c);
        if (!k.isNull())
            used.insert(k);
    }
    QStringList out;
    out.reserve(captions.size());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QString& caption = captions[i];
        if (caption.isEmpty() || !markedKey(caption).isNull()) {
            out << caption;
            continue;
        }
        // Literal ampersands stay literal.
        QString text = caption;
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        QString marked;
        for (qsizetype j = 0; j < text.size(); ++j) {
            const QChar c = text[j];
            if (c == QLatin1Char('&')) {
                ++j;
                continue;
            }
            if (usableKey(c) && !used.contains(c.toUpper())) {
                used.insert(c.toUpper());
                marked = text.left(j) + QLatin1Char('&') + text.mid(j);
                break;
            }
        }
        bool ownLatin = false;
        for (QChar c : caption)
            ownLatin = ownLatin || (usableKey(c) && c.isLetter());
        if (marked.isEmpty() || !ownLatin) {
            // No Latin caption to mark: the key goes in parentheses after it.
            const QString letters = i < fallbackNames.size() ? fallbackLetters(fallbackNames[i]) : QString();
            QChar key;
            for (QChar c : letters + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
                if (usableKey(c) && !used.contains(c.toUpper())) {
                    key = c.toUpper();
                    break;
                }
            }
            if (!marked.isEmpty()) // a digit was marked in a non-Latin caption: undo it
                used.remove(markedKey(marked));
            if (key.isNull()) {
                out << text;
                continue;
            }
            used.insert(key);
            // Any ellipsis stays last: "開く(&O)...".
            QString body = text;
            QString tail;
            for (const QString& e : {QStringLiteral("..."), QStringLiteral("…")})
                if (body.endsWith(e)) {
                    body.chop(e.size());
                    tail = e;
                }
            out << body + QStringLiteral("(&") + key + QLatin1Char(')') + tail;
            continue;
        }
        out << marked;
    }
    return out;
}

namespace {

void assignLevel(const QList<QAction*>& actions)
{
    QList<QAction*> items;
    QStringList captions, names;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        items << a;
        // A caption set again by the program comes without our mark; one we
        // marked before is taken back to plain first, so keys stay stable.
        const QString plain = a->property("cvnPlainCaption").toString();
        const QString text = (a->property("cvnMarkedCaption").toString() == a->text() && !plain.isEmpty())
                                 ? plain
                                 : a->text();
        captions << text;
        names << a->objectName();
    }
    const QStringList marked = withAccessKeys(captions, names);
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setProperty("cvnPlainCaption", captions[i]);
        items[i]->setProperty("cvnMarkedCaption", marked[i]);
        if (items[i]->text() != marked[i])
            items[i]->setText(marked[i]);
    }
    for (QAction* a : items)
        if (QMenu* m = a->menu())
            assignAccessKeys(m);
}

} // namespace

void assignAccessKeys(QMenuBar* bar)
{
    if (bar)
        assignLevel(bar->actions());
}

void assignAccessKeys(QMenu* menu)
{
    if (menu)
        assignLevel(menu->actions());
}

} // namespace cvn
