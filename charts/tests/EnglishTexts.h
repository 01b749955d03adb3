#pragma once
// The English texts of the string table, read from its source table, so that
// the chart builders can be checked against their real wording without
// loading a language library.

#include "charts/core/GraphHomes.h"

#include <QFile>
#include <QHash>
#include <QString>

namespace cvn::test {

// The texts of one language's table ("409", "411", "C0A", ...).
inline QHash<int, QString> textTable(const QString& table) {
    {
        QHash<int, QString> t;
        QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/resources/text/%1.tsv").arg(table));
        if (!file.open(QIODevice::ReadOnly)) return t;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            QString line = QString::fromUtf8(raw);
            if (line.endsWith(u'\r')) line.chop(1);
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const qsizetype tab = line.indexOf(u'\t');
            if (tab < 0) continue;
            QString text;
            const QString body = line.mid(tab + 1);
            for (qsizetype i = 0; i < body.size(); ++i) {
                if (body[i] == u'\\' && i + 1 < body.size()) {
                    const QChar c = body[++i];
                    text += c == u't'   ? QChar(u'\t')
                            : c == u'n' ? QChar(u'\n')
                            : c == u'r' ? QChar(u'\r')
                                        : c;
                } else {
                    text += body[i];
                }
            }
            t.insert(line.left(tab).toInt(), text);
        }
        return t;
    }
}

inline const QHash<int, QString>& englishTable() {
    static const QHash<int, QString> table = textTable(QStringLiteral("409"));
    return table;
}

// The texts of another language, as that language's library serves them.
inline ChartTextSource languageTexts(const QString& table) {
    const QHash<int, QString> texts = textTable(table);
    return [texts](int id) { return texts.value(id, QStringLiteral("<%1>").arg(id)); };
}

inline ChartTextSource englishTexts() {
    return [](int id) { return englishTable().value(id, QStringLiteral("<%1>").arg(id)); };
}

} // namespace cvn::test
