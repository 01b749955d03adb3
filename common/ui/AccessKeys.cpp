// The choice of menu access keys, the same way in every language.
#include "common/ui/AccessKeys.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

namespace cvn {

namespace {

// The key a caption already marks ("&File" -> 'F'), or a null char.
QChar markedKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i; // a literal ampersand
            continue;
        }
        // Only a letter or digit after it is a key; "& " is a plain ampersand.
        if (caption[i + 1].isLetterOrNumber()) return caption[i + 1].toUpper();
    }
    return {};
}

bool usableKey(QChar c) {
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// A caption's own text for the fallback letter: "mnuExportFile" -> "ExportFile".
QString fallbackLetters(const QString& name) {
    QString n = name;
    if (n.startsWith(QLatin1String("mnu"))) n = n.mid(3);
    return n;
}

} // namespace

QString withoutAccessKey(const QString& caption) {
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
            if (t[i + 1].isLetterOrNumber()) continue;
        }
        out += t[i];
    }
    return out;
}

namespace {

// The letters of a caption a key may take, best first: the initials of its
// words, then its other letters and digits, each once.
QList<QChar> keyCandidates(const QString& caption) {
    QList<QChar> initials, others;
    bool wordStart = true;
    for (qsizetype j = 0; j < caption.size(); ++j) {
        const QChar c = caption[j];
        if (c == QLatin1Char('&')) {
            ++j; // "&&" is a literal ampersand, and neither half starts a word
            wordStart = true;
            continue;
        }
        if (usableKey(c)) {
            const QChar k = c.toUpper();
            QList<QChar>& list = wordStart ? initials : others;
            if (!list.contains(k)) list << k;
        }
        wordStart = !c.isLetterOrNumber();
    }
    QList<QChar> all = initials;
    for (QChar k : others)
        if (!all.contains(k)) all << k;
    return all;
}

// Kuhn's augmenting path: gives item i a key of its own, moving an earlier
// item to another of its letters when that frees one.
bool placeKey(qsizetype i, const QList<QList<QChar>>& candidates, QHash<QChar, qsizetype>& owner,
              QList<QChar>& key, QSet<QChar>& visited) {
    for (QChar k : candidates[i]) {
        if (visited.contains(k)) continue;
        visited.insert(k);
        const auto it = owner.constFind(k);
        if (it == owner.cend()) {
            owner.insert(k, i);
            key[i] = k;
            return true;
        }
        const qsizetype other = it.value();
        if (other < 0) continue; // a key the caption marks itself
        if (placeKey(other, candidates, owner, key, visited)) {
            owner.insert(k, i);
            key[i] = k;
            return true;
        }
    }
    return false;
}

// The caption with '&' before key (in either case): where a word starts
// with it if one does ("Save &As"), else at its first occurrence.
QString markKey(const QString& text, QChar key) {
    qsizetype first = -1;
    bool wordStart = true;
    for (qsizetype j = 0; j < text.size(); ++j) {
        if (text[j] == QLatin1Char('&')) {
            ++j;
            wordStart = true;
            continue;
        }
        if (text[j].toUpper() == key) {
            if (wordStart) return text.left(j) + QLatin1Char('&') + text.mid(j);
            if (first < 0) first = j;
        }
        wordStart = !text[j].isLetterOrNumber();
    }
    return first < 0 ? text : text.left(first) + QLatin1Char('&') + text.mid(first);
}

bool hasLatinLetter(const QString& caption) {
    for (QChar c : caption)
        if (usableKey(c) && c.isLetter()) return true;
    return false;
}

} // namespace

QStringList withAccessKeys(const QStringList& captions, const QStringList& fallbackNames) {
    const qsizetype n = captions.size();
    // Keys a caption marks itself are taken first (owner -1).
    QHash<QChar, qsizetype> owner;
    for (const QString& c : captions) {
        const QChar k = markedKey(c);
        if (!k.isNull()) owner.insert(k, -1);
    }
    // Literal ampersands stay literal.
    QList<QString> texts(n);
    QList<QList<QChar>> candidates(n);
    QList<QChar> key(n);
    for (qsizetype i = 0; i < n; ++i) {
        texts[i] = captions[i];
        texts[i].replace(QLatin1Char('&'), QLatin1String("&&"));
        // A caption written in Latin letters takes one of its own letters;
        // one without (Japanese, Chinese, Korean) gets a key after it.
        if (!captions[i].isEmpty() && markedKey(captions[i]).isNull() && hasLatinLetter(captions[i]))
            candidates[i] = keyCandidates(texts[i]);
    }
    // Each caption in order takes its best free letter; one left without
    // then takes a letter another caption can give up.
    for (qsizetype i = 0; i < n; ++i)
        for (QChar k : candidates[i])
            if (!owner.contains(k)) {
                owner.insert(k, i);
                key[i] = k;
                break;
            }
    for (qsizetype i = 0; i < n; ++i)
        if (key[i].isNull() && !candidates[i].isEmpty()) {
            QSet<QChar> visited;
            placeKey(i, candidates, owner, key, visited);
        }

    QStringList out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QString& caption = captions[i];
        if (caption.isEmpty() || !markedKey(caption).isNull()) {
            out << caption;
            continue;
        }
        if (!key[i].isNull()) {
            out << markKey(texts[i], key[i]);
            continue;
        }
        // No letter of its own: the key goes in parentheses after it, taken
        // from the item's name.
        const QString letters = i < fallbackNames.size() ? fallbackLetters(fallbackNames[i]) : QString();
        QChar k;
        for (QChar c : letters + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
            if (usableKey(c) && !owner.contains(c.toUpper())) {
                k = c.toUpper();
                break;
            }
        }
        if (k.isNull()) {
            out << texts[i];
            continue;
        }
        owner.insert(k, i);
        // Any ellipsis stays last: "開く(&O)...".
        QString body = texts[i];
        QString tail;
        for (const QString& e : {QStringLiteral("..."), QStringLiteral("…")})
            if (body.endsWith(e)) {
                body.chop(e.size());
                tail = e;
            }
        out << body + QStringLiteral("(&") + k + QLatin1Char(')') + tail;
    }
    return out;
}

namespace {

void assignLevel(const QList<QAction*>& actions) {
    QList<QAction*> items;
    QStringList captions, names;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty() || a->property("cvnNoAccessKey").toBool()) continue;
        items << a;
        // A caption set again by the program comes without our mark; one we
        // marked before is taken back to plain first, so keys stay stable.
        const QString plain = a->property("cvnPlainCaption").toString();
        const QString text =
            (a->property("cvnMarkedCaption").toString() == a->text() && !plain.isEmpty()) ? plain : a->text();
        captions << text;
        names << a->objectName();
    }
    const QStringList marked = withAccessKeys(captions, names);
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setProperty("cvnPlainCaption", captions[i]);
        items[i]->setProperty("cvnMarkedCaption", marked[i]);
        if (items[i]->text() != marked[i]) items[i]->setText(marked[i]);
    }
    for (QAction* a : items)
        if (QMenu* m = a->menu()) assignAccessKeys(m);
}

} // namespace

void assignAccessKeys(QMenuBar* bar) {
    if (bar) assignLevel(bar->actions());
}

void assignAccessKeys(QMenu* menu) {
    if (menu) assignLevel(menu->actions());
}

} // namespace cvn
