// The texts of the libraries against the texts fixed elsewhere: the English
// texts quoted for their ids, the names that stay the same in every language,
// and the translated tables.

#include "common/ResourceLibraryAbi.h"

#include <QFile>
#include <QLibrary>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString libraryDir = QStringLiteral(CORVANE_BINARY_DIR "/resources");

// The table format of resources/text: id, a tab, the text with \t \n \r \\ escapes.
QString unescape(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\') || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const QChar c = s[++i];
        out += c == QLatin1Char('t') ? QChar('\t')
             : c == QLatin1Char('n') ? QChar('\n')
             : c == QLatin1Char('r') ? QChar('\r')
                                     : c;
    }
    return out;
}

QMap<int, QString> readTable(const QString& name) {
    QFile f(QStringLiteral(CORVANE_SOURCE_DIR "/resources/text/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    QMap<int, QString> table;
    for (QByteArray raw : f.readAll().split('\n')) {
        if (raw.endsWith('\r')) raw.chop(1);
        if (raw.isEmpty() || raw.startsWith('#')) continue;
        const QString line = QString::fromUtf8(raw);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        EXPECT_GT(tab, 0) << raw.toStdString();
        table.insert(line.left(tab).toInt(), unescape(line.mid(tab + 1)));
    }
    return table;
}

struct Texts {
    QLibrary lib;
    cvn_GetResourceString_fn fn = nullptr;
    explicit Texts(const char* hex) : lib(libraryDir + QStringLiteral("/CVN2018Lib") + QLatin1String(hex)) {
        if (lib.load()) fn = reinterpret_cast<cvn_GetResourceString_fn>(lib.resolve(CVN_RESOURCE_STRING_SYMBOL));
    }
    QString operator()(int id) const {
        const char* t = fn(id);
        return t ? QString::fromUtf8(t) : QStringLiteral("<no text>");
    }
};

TEST(QuotedTexts, EnglishLibraryHoldsEveryQuotedTextExactly) {
    const QMap<int, QString> quoted = readTable(QStringLiteral("quoted-409.tsv"));
    ASSERT_GT(quoted.size(), 1300);
    Texts en("409");
    ASSERT_TRUE(en.fn);
    int wrong = 0;
    for (auto it = quoted.cbegin(); it != quoted.cend(); ++it) {
        if (en(it.key()) != it.value()) {
            ++wrong;
            ADD_FAILURE() << it.key() << ": library \"" << en(it.key()).toStdString() << "\", quoted \""
                          << it.value().toStdString() << '"';
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(QuotedTexts, SpotChecksWorkedOutByHand) {
    Texts en("409");
    ASSERT_TRUE(en.fn);
    EXPECT_EQ(en(2814), QStringLiteral("Not linked or no load information entered."));
    EXPECT_EQ(en(9021), QStringLiteral("No pump data found.  No pump used.")); // two blanks
    EXPECT_EQ(en(1201), QStringLiteral("File already open.  Please close the existing window first."));
    EXPECT_EQ(en(12855), QStringLiteral("Optional Hybrid System: "));
    EXPECT_EQ(en(2209), QStringLiteral("(L/min)/3.5kW"));
    EXPECT_EQ(en(2218), QString::fromUtf8("Btu/(°F*lbm)"));
}

} // namespace
