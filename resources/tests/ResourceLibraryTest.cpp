// The five language libraries, loaded at run time by name as the program does.

#include "common/core/Folders.h"
#include "common/core/ResourceLibraryAbi.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "resources/core/clsResources.h"

#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>

using namespace cvn;

namespace {

const QString libraryDir = QStringLiteral(CORVANE_BINARY_DIR "/resources");

struct Language {
    int lcid;
    const char* hex;
    const char* helpFolder; // 1100
    const char* marker;     // 1101
    const char* helpEnd;    // 1102
    const char* fontFace;   // 1103
};

void PrintTo(const Language& l, std::ostream* os) {
    *os << l.hex;
}

const Language languages[] = {
    {1033, "409", "\\HelpFiles", ".", "\\", "Times New Roman"},
    {1041, "411", "\\ヘルプ", "_JP.", "_JP\\", "ＭＳ Ｐゴシック"},
    {3082, "C0A", "\\HelpFiles", ".", "_ES\\", "Times New Roman"},
    {2052, "804", "\\HelpFiles", "_ZH-CN.", "_ZH-CN\\", "微软雅黑"},
    {1042, "412", "\\HelpFiles", "_KO.", "_KO\\", "굴림"},
};

// The ids of the string table, read from the list the build uses.
std::set<int> tableIds() {
    QFile f(QStringLiteral(CORVANE_SOURCE_DIR "/resources/text/ids.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::set<int> ids;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty()) continue;
        for (const QString& part : line.split(QLatin1Char(','))) {
            const QStringList ends = part.trimmed().split(QLatin1Char('-'));
            const int a = ends.front().toInt(), b = ends.back().toInt();
            for (int i = a; i <= b; ++i)
                ids.insert(i);
        }
    }
    return ids;
}

// A library opened directly through QLibrary, with its two entry points.
struct OpenLibrary {
    QLibrary lib;
    cvn_GetResourceString_fn text = nullptr;
    cvn_GetResourcePicture_fn picture = nullptr;
    explicit OpenLibrary(const char* hex)
        : lib(libraryDir + QStringLiteral("/CVN2018Lib") + QLatin1String(hex)) {
        if (!lib.load()) return;
        text = reinterpret_cast<cvn_GetResourceString_fn>(lib.resolve(CVN_RESOURCE_STRING_SYMBOL));
        picture = reinterpret_cast<cvn_GetResourcePicture_fn>(lib.resolve(CVN_RESOURCE_PICTURE_SYMBOL));
    }
    QString get(int id) const {
        const char* t = text(id);
        return t ? QString::fromUtf8(t) : QString();
    }
};

uint32_t le32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

class EachLanguage : public ::testing::TestWithParam<Language> {
protected:
    void TearDown() override { cvn::unloadResourceLibrary(); }
};

TEST_P(EachLanguage, LoadsByLocaleAndAnswersItsSettings) {
    const Language& l = GetParam();
    EXPECT_EQ(cvn::resourceLibraryName(l.lcid), QStringLiteral("CVN2018Lib") + QLatin1String(l.hex));
    ASSERT_EQ(cvn::loadResourceLibrary(l.lcid), l.lcid) << "no library for " << l.hex;
    EXPECT_EQ(cvn::loadedResourceLcid(), l.lcid);
    EXPECT_EQ(cvn::GetResourceText(1100), QString::fromUtf8(l.helpFolder));
    EXPECT_EQ(cvn::GetResourceText(1101), QString::fromUtf8(l.marker));
    EXPECT_EQ(cvn::GetResourceText(1102), QString::fromUtf8(l.helpEnd));
    EXPECT_EQ(cvn::GetResourceText(1103), QString::fromUtf8(l.fontFace));
    // The same id gives the same text every time.
    EXPECT_EQ(cvn::GetResourceText(2224), cvn::GetResourceText(2224));
}

TEST_P(EachLanguage, IdWithoutTextFailsWithResourceNotFound) {
    ASSERT_EQ(cvn::loadResourceLibrary(GetParam().lcid), GetParam().lcid);
    for (int id : {20000, 0, 99, 111, 1104, 14458, -1}) {
        try {
            cvn::GetResourceText(id);
            ADD_FAILURE() << "id " << id << " gave a text";
        } catch (const cvn::VbError& e) {
            EXPECT_EQ(e.number(), 326);
        }
    }
    EXPECT_FALSE(cvn::GetResourceText(14201).isEmpty());
}

TEST_P(EachLanguage, HoldsATextForEveryListedIdAndNoOther) {
    OpenLibrary lib(GetParam().hex);
    ASSERT_TRUE(lib.text && lib.picture) << lib.lib.errorString().toStdString();
    const std::set<int> ids = tableIds();
    EXPECT_GE(ids.size(), 1817u); // never fewer than the program's first full table
    int present = 0;
    for (int id = -100; id < 70000; ++id) {
        const char* t = lib.text(id);
        if (ids.count(id)) {
            ASSERT_NE(t, nullptr) << "id " << id << " has no text";
            EXPECT_GT(std::strlen(t), 0u) << "id " << id;
            EXPECT_FALSE(QString::fromUtf8(t).contains(QChar::ReplacementCharacter)) << "id " << id;
            ++present;
        } else {
            EXPECT_EQ(t, nullptr) << "id " << id << " is not in the table but has a text";
        }
    }
    EXPECT_EQ(present, int(ids.size()));
}

TEST_P(EachLanguage, PicturesAreComplete24BitBitmaps) {
    OpenLibrary lib(GetParam().hex);
    ASSERT_TRUE(lib.picture);
    struct Size {
        int id, w, h;
    };
    for (const Size s :
         {Size{32001, 75, 40}, Size{32003, 75, 40}, Size{32010, 101, 33}, Size{32011, 92, 54}}) {
        int32_t n = -1;
        const unsigned char* b = lib.picture(s.id, &n);
        ASSERT_NE(b, nullptr) << s.id;
        const uint32_t row = (uint32_t(s.w) * 3 + 3) / 4 * 4;
        ASSERT_EQ(uint32_t(n), 54 + row * uint32_t(s.h)) << s.id;
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(le32(b + 2), uint32_t(n));
        EXPECT_EQ(le32(b + 10), 54u); // no colour table
        EXPECT_EQ(le32(b + 14), 40u); // 40-byte header
        EXPECT_EQ(le32(b + 18), uint32_t(s.w));
        EXPECT_EQ(le32(b + 22), uint32_t(s.h));
        EXPECT_EQ(le16(b + 26), 1);
        EXPECT_EQ(le16(b + 28), 24); // 24 bits per pixel
        EXPECT_EQ(le32(b + 30), 0u); // uncompressed
        const QImage img = QImage::fromData(b, n, "BMP");
        EXPECT_EQ(img.size(), QSize(s.w, s.h)) << s.id;
    }
    int32_t n1 = 0, n3 = 0;
    const unsigned char* p1 = lib.picture(32001, &n1);
    const unsigned char* p3 = lib.picture(32003, &n3);
    ASSERT_EQ(n1, n3);
    EXPECT_EQ(std::memcmp(p1, p3, size_t(n1)), 0);
    int32_t n = 7;
    EXPECT_EQ(lib.picture(32004, &n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(lib.picture(32002, &n), nullptr);
}

TEST_P(EachLanguage, PicturesThroughTheProgramsLookup) {
    ASSERT_EQ(cvn::loadResourceLibrary(GetParam().lcid), GetParam().lcid);
    const QImage a = cvn::GetResourceImage(32001);
    EXPECT_EQ(a.size(), QSize(75, 40));
    EXPECT_EQ(cvn::GetResourceImage(32003), a);
    EXPECT_EQ(cvn::GetResourceImage(32011).size(), QSize(92, 54));
    try {
        cvn::GetResourceImage(32004);
        ADD_FAILURE() << "picture 32004 exists";
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 326);
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, EachLanguage, ::testing::ValuesIn(languages),
                         [](const auto& info) { return std::string("L") + info.param.hex; });

TEST(ResourceLibraries, AllFiveAreDistinctFilesWithTheSameCodeAndPictures) {
    OpenLibrary en("409");
    ASSERT_TRUE(en.picture);
    for (const char* hex : {"411", "C0A", "804", "412"}) {
        OpenLibrary other(hex);
        ASSERT_TRUE(other.picture) << hex;
        EXPECT_NE(other.text, en.text) << hex << " resolved to the English library";
        for (int id : {32001, 32010, 32011}) {
            int32_t a = 0, b = 0;
            const unsigned char* pa = en.picture(id, &a);
            const unsigned char* pb = other.picture(id, &b);
            ASSERT_EQ(a, b);
            EXPECT_EQ(std::memcmp(pa, pb, size_t(a)), 0) << hex << ' ' << id;
        }
    }
}

TEST(ResourceLibraries, EnglishEdgeTexts) {
    OpenLibrary en("409");
    ASSERT_TRUE(en.text);
    EXPECT_EQ(en.get(2224), QStringLiteral("Water"));
    EXPECT_EQ(en.get(1101), QStringLiteral("."));
    EXPECT_EQ(en.get(1001), QStringLiteral("Corvane"));
    EXPECT_EQ(en.get(12866), QStringLiteral("Hybrid ")); // the trailing blank is part of the text
}

TEST(ResourceLibraries, JapaneseTextArrivesIntact) {
    ASSERT_EQ(cvn::loadResourceLibrary(1041), 1041);
    // Characters outside any single-byte code page, through the program's lookup.
    EXPECT_EQ(cvn::GetResourceText(1100), QString::fromUtf8("\\ヘルプ"));
    EXPECT_EQ(cvn::GetResourceText(2477), QString::fromUtf8("一般用PE管1種"));
    EXPECT_EQ(cvn::GetResourceText(2484), QString::fromUtf8("配管用ステンレス鋼鋼管（SUS304TP 20S）"));
    const QString t = cvn::GetResourceText(1103);
    ASSERT_EQ(t.size(), 8);               // M, S, a blank, P and four kana
    EXPECT_EQ(t.at(0).unicode(), 0xFF2D); // FULLWIDTH LATIN CAPITAL LETTER M
    EXPECT_EQ(t.at(3).unicode(), 0xFF30); // FULLWIDTH LATIN CAPITAL LETTER P
    cvn::unloadResourceLibrary();
}

// The runtime's error descriptions speak the loaded library's language, and
// English when none is loaded; a number without its own description takes
// the general one.
TEST(ResourceLibraries, RuntimeErrorDescriptionsFollowTheLibrary) {
    const struct {
        int lcid;
        const char* fileNotFound;
        const char* general;
    } cases[] = {
        {0, "File not found", "Application-defined or object-defined error"},
        {1041, "ファイルが見つかりません", "アプリケーション定義またはオブジェクト定義のエラーです"},
        {3082, "No se encontró el archivo", "Error definido por la aplicación o el objeto"},
    };
    for (const auto& c : cases) {
        if (c.lcid) {
            ASSERT_EQ(cvn::loadResourceLibrary(c.lcid), c.lcid);
        }
        EXPECT_EQ(VbError(53).description(), QString::fromUtf8(c.fileNotFound)) << c.lcid;
        EXPECT_EQ(VbError(12345).description(), QString::fromUtf8(c.general)) << c.lcid;
        EXPECT_EQ(VbError(53).messageText(), QString::fromUtf8(c.fileNotFound) + QStringLiteral(" - 53"));
        cvn::unloadResourceLibrary();
    }
}

// Each language's help and table pages lie in its own help folder, and a
// table page's name carries the language marker.
TEST(ResourceLibraries, HelpPagesOfTheLoadedLanguage) {
    const struct {
        int lcid;
        const char* folder;
        const char* metricFluidTables;
    } cases[] = {{1033, "/HelpFiles/", "FluidTablesMetric.html"},
                 {1041, "/ヘルプ_JP/", "FluidTablesMetric_JP.html"},
                 {3082, "/HelpFiles_ES/", "FluidTablesMetric.html"}};
    for (const auto& c : cases) {
        ASSERT_EQ(cvn::loadResourceLibrary(c.lcid), c.lcid);
        const QString name = cvn::languageTablePageName(QStringLiteral("FluidTables"), true);
        EXPECT_EQ(name, QString::fromUtf8(c.metricFluidTables)) << c.lcid;
        EXPECT_EQ(cvn::languageHelpPage(name), cvn::appDataPath() + QString::fromUtf8(c.folder) + name)
            << c.lcid;
        cvn::unloadResourceLibrary();
    }
}

TEST(ResourceLibraries, UnknownLocaleFallsBackToEnglish) {
    EXPECT_EQ(cvn::loadResourceLibrary(1031), 1033); // German: no library of its own
    EXPECT_EQ(cvn::GetResourceText(1101), QStringLiteral("."));
    cvn::unloadResourceLibrary();
    EXPECT_EQ(cvn::GetResourceText(1101), QStringLiteral("Error : No Local Data"));
}

TEST(ResourceLibraries, ClassAnswersTextsAndPicturesAndFailsOnMissingIds) {
    const clsResources res;
    int32_t id = 2224;
    EXPECT_EQ(res.GetResourceString(id), QStringLiteral("Water"));
    EXPECT_EQ(id, 2224); // passed by reference, left unchanged
    id = 32010;
    EXPECT_EQ(res.GetResourcePicture(id).size(), QSize(101, 33));
    for (int32_t missing : {20000, 32004}) {
        try {
            if (missing == 20000)
                res.GetResourceString(missing);
            else
                res.GetResourcePicture(missing);
            ADD_FAILURE() << missing << " did not fail";
        } catch (const cvn::VbError& e) {
            EXPECT_EQ(e.number(), 326);
        }
    }
    id = 32001;
    int32_t id3 = 32003;
    EXPECT_EQ(res.GetResourcePicture(id), res.GetResourcePicture(id3));
}

} // namespace
