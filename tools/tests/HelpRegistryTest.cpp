#include "tools/core/HelpRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn::tools;

TEST(HelpVersions, VersionTextsFromTheFileVersionWords) {
    struct Case {
        quint32 ms, ls;
        const char* text;
    };
    const Case cases[] = {
        {(4u << 16) | 72, (7290u << 16) | 0, "4.72.7290.00"},
        {(6u << 16) | 0, (0u << 16) | 5, "6.00.0005"},
        {(10u << 16) | 0, (19041u << 16) | 1, "10.00.19041.01"},
        // A build of 32768 or more reads as negative: the revision alone, four digits.
        {(5u << 16) | 0, (40000u << 16) | 12, "5.00.0012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileVersionText(c.ms, c.ls), c.text);
}

TEST(HelpVersions, ReleaseNamesMinimumsAndTheTextComparison) {
    EXPECT_EQ(viewerReleaseName("4.74.8702.00"), "1.3");
    EXPECT_EQ(viewerReleaseName("10.00.19041.01"), "unknown");
    EXPECT_EQ(browserReleaseName("4.70.1300.0000"), "3.02");
    EXPECT_EQ(browserReleaseName("5.00.2919.6307"), "5.01");
    EXPECT_EQ(minimumViewerVersion(16), "4.72.7290");
    EXPECT_EQ(minimumViewerVersion(26), "4.74.8702");
    EXPECT_FALSE(minimumViewerVersion(27));
    EXPECT_EQ(minimumBrowserVersion(273), "5.00.2919.3800");
    EXPECT_FALSE(minimumBrowserVersion(300));
    // Compared part by part as numbers.
    const struct {
        const char* version;
        const char* minimum;
        bool atLeast;
    } cases[] = {
        {"4.74.8702.00", "4.72.7290", true},
        {"10.00.19041.01", "4.72.7290", true}, // 10 > 4, though "1" sorts before "4"
        {"4.72.7290", "4.72.7290", true},      // equal, a missing part is 0
        {"4.72.7290.00", "4.72.7290", true},
        {"4.72.729", "4.72.7290", false}, // 729 < 7290
        {"4.9", "4.72", false},           // 9 < 72
        {"5.00.2919.3800", "5.00.2920", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionAtLeast(c.version, c.minimum), c.atLeast) << c.version << " vs " << c.minimum;
}

TEST(HelpVersions, ShortPathsAreWalkedUpToTheirLastComponent) {
    auto find = [](const QString& p) -> std::optional<QString> {
        if (p == "C:\\PROGRA~1") return QString("Program Files");
        return std::nullopt;
    };
    EXPECT_EQ(expandShortPath("C:\\PROGRA~1\\HHCTRL~1.OCX", 0, find), "C:\\Program Files\\HHCTRL~1.OCX");
    EXPECT_EQ(expandShortPath("\"C:\\Files\\a.ocx\"", 0, find), "\"C:\\Files\\a.ocx\"")
        << "no tilde: unchanged";
    EXPECT_EQ(expandShortPath("C:\\UNKNOW~1\\A~1.OCX", 0, find), "");
    EXPECT_EQ(expandShortPath("C:\\X~1\\Y", 5, find, [](const QString&) { return QString("C:\\Long\\Y"); }),
              "C:\\Long\\Y");
}

TEST(HelpRegistryFile, ValuesUnderKeysWithNamesInAnyCase) {
    QTemporaryDir dir;
    HelpRegistry r(dir.filePath("reg.ini"));
    const QString key = kHelpRegistrationKey;
    EXPECT_FALSE(r.keyExists("HKLM", key));
    EXPECT_FALSE(r.readText("HKLM", key, "Lib.chm"));
    ASSERT_TRUE(r.setText("hklm", key, "Lib.chm", "C:\\Help\\"));
    EXPECT_TRUE(r.keyExists("HKLM", key));
    EXPECT_EQ(r.readText("HKLM", key, "LIB.CHM"), "C:\\Help\\");
    EXPECT_FALSE(r.readText("HKCU", key, "Lib.chm")) << "another root";
    EXPECT_FALSE(r.readText("HKXX", key, "Lib.chm")) << "an unknown root";
    EXPECT_FALSE(r.setText("HKXX", key, "Lib.chm", "x"));
    ASSERT_TRUE(r.setText("HKCR", kViewerKey, "", "/opt/hhctrl.ocx"));
    EXPECT_EQ(r.readText("HKCR", kViewerKey, ""), "/opt/hhctrl.ocx") << "the default value";
    EXPECT_TRUE(r.deleteValue("HKLM", key, "lib.chm"));
    EXPECT_FALSE(r.readText("HKLM", key, "Lib.chm"));
    EXPECT_FALSE(r.deleteValue("HKLM", key, "lib.chm"));
}
