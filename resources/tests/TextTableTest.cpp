// The texts of the libraries against the texts fixed elsewhere: the English
// texts quoted for their ids, the names that stay the same in every language,
// and the translated tables.

#include "common/core/ResourceLibraryAbi.h"
#include "resources/tests/TableFiles.h"

#include <QFile>
#include <QLibrary>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString textLibDir = QStringLiteral(CORVANE_BINARY_DIR "/resources");

using cvn::test::readTextTable;

struct Texts {
    QLibrary lib;
    cvn_GetResourceString_fn fn = nullptr;
    explicit Texts(const char* hex) : lib(textLibDir + QStringLiteral("/CVN2018Lib") + QLatin1String(hex)) {
        if (lib.load())
            fn = reinterpret_cast<cvn_GetResourceString_fn>(lib.resolve(CVN_RESOURCE_STRING_SYMBOL));
    }
    QString operator()(int id) const {
        const char* t = fn(id);
        return t ? QString::fromUtf8(t) : QStringLiteral("<no text>");
    }
};

TEST(QuotedTexts, EnglishLibraryHoldsEveryQuotedTextExactly) {
    const QMap<int, QString> quoted = readTextTable(QStringLiteral("quoted-409.tsv"));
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

// Names that the program's lists and files compare as they stand: the same
// text in every library.
TEST(SharedNames, PipeSizesPilesAndPipeTypesAreTheSameInEveryLanguage) {
    Texts en("409");
    ASSERT_TRUE(en.fn);
    const QStringList sizes = {
        "3/8 in. (10 mm)",   "1/2 in. (15 mm)",   "5/8 in. (17 mm)", "3/4 in. (20 mm)",   "1 in. (25 mm)",
        "1 1/4 in. (32 mm)", "1 1/2 in. (40 mm)", "2 in. (50 mm)",   "2 1/2 in. (65 mm)", "3 in. (80 mm)",
        "3 1/2 in. (90 mm)", "4 in. (100 mm)",    "5 in. (125 mm)",  "6 in. (150 mm)",    "7 in. (175 mm)",
        "8 in. (200 mm)",    "10 in. (250 mm)",   "12 in. (300 mm)", "14 in. (350 mm)",   "16 in. (400 mm)",
        "18 in. (450 mm)",   "20 in. (500 mm)",   "22 in. (550 mm)", "24 in. (600 mm)"};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(en(12240 + i), sizes[i]);
    for (const char* hex : {"411", "C0A", "804", "412"}) {
        Texts t(hex);
        ASSERT_TRUE(t.fn) << hex;
        for (int id = 12240; id <= 12263; ++id)
            EXPECT_EQ(t(id), en(id)) << hex << ' ' << id;
        for (int id = 14450; id <= 14457; ++id)
            EXPECT_EQ(t(id), en(id)) << hex << ' ' << id;
        for (int id = 2460; id <= 2498; ++id) {
            const bool japaneseName = QLatin1String(hex) == QLatin1String("411") && id >= 2476 && id <= 2489;
            if (!japaneseName) {
                EXPECT_EQ(t(id), en(id)) << hex << ' ' << id;
            }
        }
    }
}

TEST(SharedNames, JapaneseLibraryNamesTheJapanesePipeTypes) {
    Texts ja("411");
    ASSERT_TRUE(ja.fn);
    const char* names[] = {"銅管",
                           "一般用PE管1種",
                           "一般用PE管2種",
                           "配管用炭素鋼鋼管（SGP）",
                           "水道用PE管",
                           "耐衝撃硬質塩化ビニル管（HIVP）",
                           "耐熱性硬質ポリ塩化ビニル管（HTVP）",
                           "ポリブデン管（PB）",
                           "配管用ステンレス鋼鋼管（SUS304TP 20S）",
                           "銅管（M-type）",
                           "耐熱性硬質塩化ビニルライニング鋼管（HTVLP）",
                           "水道用内外面硬質塩化ビニルライニング鋼管（VLPVD）",
                           "水道用ポリエチレン粉体ライニング鋼管",
                           "水道用亜鉛めっき鋼管（SGPW）"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(ja(2476 + i), QString::fromUtf8(names[i])) << 2476 + i;
}

// The web address of resource 108: only the Korean library holds the
// program's own address (it switches the splash and about windows to their
// product-address layout).
TEST(SharedNames, OnlyTheKoreanLibraryHoldsTheProductAddress) {
    Texts ko("412");
    ASSERT_TRUE(ko.fn);
    const QString product = QStringLiteral("www.corvane.com");
    EXPECT_EQ(ko(108), product);
    for (const char* hex : {"409", "411", "C0A", "804"}) {
        Texts t(hex);
        ASSERT_TRUE(t.fn);
        EXPECT_NE(t(108), product) << hex;
        EXPECT_FALSE(t(108).isEmpty());
    }
}

// The translated tables are translations: most of their texts differ from
// the English ones (names, units and file names stay), and every one of them
// holds characters of its own script or language.
TEST(Translations, TranslatedTablesDifferFromEnglish) {
    const QMap<int, QString> en = readTextTable(QStringLiteral("409.tsv"));
    ASSERT_GE(en.size(), 1817);
    struct Case {
        const char* file;
        ushort first, last; // a block of characters of the language's script
    };
    for (const Case c : {Case{"411.tsv", 0x3040, 0x30FF}, Case{"804.tsv", 0x4E00, 0x9FFF},
                         Case{"412.tsv", 0xAC00, 0xD7A3}, Case{"C0A.tsv", 0x00C1, 0x00FA}}) {
        const QMap<int, QString> t = readTextTable(QLatin1String(c.file));
        ASSERT_EQ(t.size(), en.size()) << c.file;
        int same = 0, script = 0;
        for (auto it = t.cbegin(); it != t.cend(); ++it) {
            if (it.value() == en.value(it.key())) ++same;
            for (QChar ch : it.value())
                if (ch.unicode() >= c.first && ch.unicode() <= c.last) {
                    ++script;
                    break;
                }
        }
        EXPECT_LT(same, en.size() / 4) << c.file << ": " << same << " texts equal to English";
        EXPECT_GT(script, en.size() / 3) << c.file;
    }
}

// The texts the program added to the libraries (from 16000: messages,
// captions, help pages) are each translated, never left in English; only a
// word the language shares with English stays ("Material", "bytes" in Spanish).
TEST(Translations, ProgramTextsAreTranslatedInEveryLanguage) {
    const QMap<int, QString> en = readTextTable(QStringLiteral("409.tsv"));
    const struct {
        const char* file;
        QList<int> shared;
    } cases[] = {{"411.tsv", {}}, {"C0A.tsv", {17053, 19944}}, {"804.tsv", {}}, {"412.tsv", {}}};
    for (const auto& c : cases) {
        const QMap<int, QString> t = readTextTable(QLatin1String(c.file));
        for (auto it = en.lowerBound(16000); it != en.cend(); ++it) {
            if (c.shared.contains(it.key())) continue;
            EXPECT_NE(t.value(it.key()), it.value()) << c.file << " " << it.key() << " is English";
            EXPECT_FALSE(t.value(it.key()).startsWith(u'*')) << c.file << " " << it.key();
        }
    }
}

} // namespace
