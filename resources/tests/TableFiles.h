#pragma once
// The text tables of resources/text as the tests read them: id, a tab, the
// text with \t \n \r \\ escapes (format: text/README.md).

#include <QFile>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>

namespace cvn::test {

inline QString unescapeTableText(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\') || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const QChar c = s[++i];
        out += c == QLatin1Char('t')   ? QChar('\t')
               : c == QLatin1Char('n') ? QChar('\n')
               : c == QLatin1Char('r') ? QChar('\r')
                                       : c;
    }
    return out;
}

// One table of resources/text by its file name ("409.tsv").
inline QMap<int, QString> readTextTable(const QString& name) {
    QFile f(QStringLiteral(CORVANE_SOURCE_DIR "/resources/text/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    QMap<int, QString> table;
    for (QByteArray raw : f.readAll().split('\n')) {
        if (raw.endsWith('\r')) raw.chop(1);
        if (raw.isEmpty() || raw.startsWith('#')) continue;
        const QString line = QString::fromUtf8(raw);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        EXPECT_GT(tab, 0) << raw.toStdString();
        table.insert(line.left(tab).toInt(), unescapeTableText(line.mid(tab + 1)));
    }
    return table;
}

} // namespace cvn::test
