// The faces reports print in are the pinned free faces, whatever the machine
// would pick for the layouts' names. Run under the machine's font setup and
// under the two private setups of the build (REPORTS_FONT_SET).
#include "reports/core/ReportFonts.h"
#include "reports/core/ReportDocument.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace cvn;

TEST(ReportFonts, EveryFaceFileIsFound) {
    EXPECT_TRUE(loadReportFaces()) << "missing: "
                                   << missingReportFontFiles().join(QStringLiteral(", ")).toStdString()
                                   << " (the setup installs fonts-liberation2 and fonts-noto-cjk)";
}

TEST(ReportFonts, LayoutNamesMapToTheirFaces) {
    struct Case {
        const char* layoutFace;
        const char* family;
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"ＭＳ Ｐゴシック", "Noto Sans CJK JP"}, // the Japanese library's face, full width
        {"MS PGothic", "Noto Sans CJK JP"},
        {"微软雅黑", "Noto Sans CJK SC"},
        {"굴림", "Noto Sans CJK KR"},
        {"Wingdings of nobody", "Liberation Sans"}, // unknown: the sans face, never the machine's choice
    };
    for (const Case& c : cases) {
        const QString face = QString::fromUtf8(c.layoutFace);
        EXPECT_EQ(reportFaceFor(face).family, QLatin1String(c.family)) << c.layoutFace;
        ASSERT_TRUE(loadReportFaces());
        // What Qt actually prints with, under whatever setup the test runs.
        const QFont font = reportQFont(reportFont(face, 10));
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(c.family)) << c.layoutFace;
    }
}

// The widths the layouts were drawn for: advance widths of Arial, Times New
// Roman and Courier New in font units (2048 to the em), from their published
// metrics tables. At a pixel size of 2048 a glyph advances its units exactly.
TEST(ReportFonts, WidthsAreThoseOfTheLayoutFaces) {
    ASSERT_TRUE(loadReportFaces());
    struct Case {
        const char* face;
        bool bold;
        const char* glyph;
        double units;
    };
    const Case cases[] = {
        {"Arial", false, "0", 1139},
        {"Arial", false, "A", 1366},
        {"Arial", false, "W", 1933},
        {"Arial", false, "m", 1706},
        {"Arial", false, "i", 455},
        {"Arial", false, " ", 569},
        {"Arial", true, "A", 1479},
        {"Arial", true, "0", 1139},
        {"Times New Roman", false, "0", 1024},
        {"Times New Roman", false, "A", 1479},
        {"Times New Roman", false, "m", 1593},
        {"Times New Roman", false, " ", 512},
        {"Courier New", false, "W", 1229},
        {"Courier New", false, "i", 1229},
    };
    for (const Case& c : cases) {
        ReportFont f = reportFont(QString::fromUtf8(c.face), 2048.0 / 20.0, c.bold);
        const QFontMetricsF fm(reportQFont(f));
        EXPECT_NEAR(fm.horizontalAdvance(QString::fromUtf8(c.glyph)), c.units, 0.5)
            << c.face << (c.bold ? " bold " : " ") << c.glyph;
    }
}

// Japanese in a Latin face prints in the Japanese face named by the language,
// whose ideographs are one em wide, never in the machine's first CJK face.
TEST(ReportFonts, JapaneseInALatinCaptionUsesTheLanguageFace) {
    ASSERT_TRUE(loadReportFaces());
    const QStringList families =
        reportFamiliesFor(QStringLiteral("Arial"), QString::fromUtf8("ＭＳ Ｐゴシック"));
    ASSERT_EQ(families.size(), 2);
    EXPECT_EQ(families[0], QStringLiteral("Liberation Sans"));
    EXPECT_EQ(families[1], QStringLiteral("Noto Sans CJK JP"));
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(QString::fromUtf8("消費電力")), 4000, 1);
}

// The private setups are what they claim: under "other" the machine would
// print Arial in Nimbus Sans, under "pinned" it knows no Arial-metric face
// but the report's own files.
TEST(ReportFonts, TheFontSetupIsTheOneNamed) {
    const QByteArray set = qgetenv("REPORTS_FONT_SET");
    if (set.isEmpty()) GTEST_SKIP() << "the machine's own font setup";
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    // Qt may add the foundry: "Nimbus Sans [UKWN]".
    if (set == "other")
        EXPECT_TRUE(arial.startsWith(QStringLiteral("Nimbus Sans"))) << arial.toStdString();
    else
        EXPECT_FALSE(arial.startsWith(QStringLiteral("Nimbus Sans"))) << arial.toStdString();
}
