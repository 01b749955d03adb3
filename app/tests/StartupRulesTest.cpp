#include "app/core/StartupRules.h"
#include "app/tests/AppFixtures.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::app;
using namespace cvn::app::test;

// ---- Command line -------------------------------------------------------

TEST(CommandLineTest, QuotesAreRemovedAndNothingIsTrimmed) {
    struct Case {
        QStringList args;
        QString line;
    };
    const Case cases[] = {
        {{}, ""},
        {{"\"/home/ann/My Designs/field.cvn\""}, "/home/ann/My Designs/field.cvn"},
        {{"/home/ann/My Designs/field.cvn"}, "/home/ann/My Designs/field.cvn"},
        {{"\"a.cvn\"", "\"b.cvn\""}, "a.cvn b.cvn"},
        {{"pa\"r\"t.cvn"}, "part.cvn"},
        {{" lead.cvn "}, " lead.cvn "},
        {{"--quit-after-start", "x.cvn"}, "x.cvn"},
        {{"--screenshot=/tmp/s.png"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandLineFrom(c.args), c.line) << c.args.join('|').toStdString();
}

// A design file named by a relative path is found in the folder the program
// was started in, whatever folder the start-up makes current later.
TEST(CommandLineTest, ARelativeDesignFileIsTakenFromTheStartFolder) {
    struct Case {
        QStringList args;
        QStringList result;
    };
    const Case cases[] = {
        {{"site.cvn"}, {"/home/ann/work/site.cvn"}},
        {{"../old/site.cvn"}, {"/home/ann/old/site.cvn"}},
        {{"\"My Designs/field.cvn\""}, {"/home/ann/work/My Designs/field.cvn"}},
        {{"My", "Designs/field.cvn"}, {"/home/ann/work/My Designs/field.cvn"}},
        {{"--quit-after-start", "site.cvn"}, {"--quit-after-start", "/home/ann/work/site.cvn"}},
        {{"/d/site.cvn"}, {"/d/site.cvn"}},
        {{"site.txt"}, {"site.txt"}},
        {{"--run=NewBorehole"}, {"--run=NewBorehole"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withAbsoluteDesignFile(c.args, "/home/ann/work"), c.result)
            << c.args.join('|').toStdString();
    // Start-up then finds it: the line still names a design file.
    EXPECT_TRUE(opensDesignFile(commandLineFrom(withAbsoluteDesignFile({"site.cvn"}, "/home/ann/work"))));
}

TEST(CommandLineTest, OnlyALineEndingInLowerCaseCvnNamesADesignFile) {
    struct Case {
        const char* line;
        bool opens;
    };
    const Case cases[] = {
        {"/d/field.cvn", true}, {"/d/field.CVN", false},  {"/d/field.Cvn", false}, {"", false},
        {"cvn", true},          {"/d/field.cvn ", false}, {"a.cvn b.cvn", true},   {"/d/field.txt", false},
        {"vn", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(opensDesignFile(QString::fromUtf8(c.line)), c.opens) << c.line;
}

// ---- Language -----------------------------------------------------------

TEST(LanguageTest, OnlyTheMarkerDotStartsInEnglishUnits) {
    EXPECT_FALSE(startsInMetric("."));
    for (const char* marker : {"_JP.", "_ZH-CN.", "_KO.", "Error : No Local Data", "", ". ", ".."})
        EXPECT_TRUE(startsInMetric(QString::fromUtf8(marker))) << marker;
}

TEST(LanguageTest, CharacterSetOfEachLocale) {
    const std::pair<int, int> cases[] = {{1028, 136}, {1041, 128}, {1042, 129}, {2052, 134},
                                         {1033, 1},   {3082, 1},   {2057, 1},   {0, 1}};
    for (auto [lcid, set] : cases)
        EXPECT_EQ(charSetOfLocale(lcid), set) << lcid;
}

TEST(LanguageTest, LocaleIdNamesItsLibraryInUpperCaseHex) {
    const std::pair<int, const char*> cases[] = {
        {1033, "CVN2018Lib409"},
        {1041, "CVN2018Lib411"},
        {3082, "CVN2018LibC0A"},
        {2052, "CVN2018Lib804"},
        {1042, "CVN2018Lib412"},
        {1034, "CVN2018Lib40A"},
        {2057, "CVN2018Lib809"},
        {1028, "CVN2018Lib404"},
        // A locale id with sort-order bits gives a longer name that no library has.
        {0x10407, "CVN2018Lib10407"}};
    for (auto [lcid, name] : cases)
        EXPECT_EQ(resourceLibraryName(lcid), QString::fromLatin1(name)) << lcid;
}

TEST(LanguageTest, UserLocaleMapsToItsWindowsLocaleId) {
    const std::pair<const char*, int> cases[] = {{"en_US", 1033}, {"ja_JP", 1041}, {"es_ES", 3082},
                                                 {"zh_CN", 2052}, {"ko_KR", 1042}, {"zh_TW", 1028}};
    for (auto [name, lcid] : cases)
        EXPECT_EQ(windowsLcid(QLocale(QString::fromLatin1(name))), lcid) << name;
}

TEST(LanguageTest, CorvaneLcidOverridesTheLocale) {
    const QByteArray kept = qgetenv("CORVANE_LCID");
    qputenv("CORVANE_LCID", "1041");
    EXPECT_EQ(userLcid(), 1041);
    qputenv("CORVANE_LCID", "0x412");
    EXPECT_EQ(userLcid(), 1042);
    if (kept.isEmpty())
        qunsetenv("CORVANE_LCID");
    else
        qputenv("CORVANE_LCID", kept);
}

// ---- Placement ------------------------------------------------------------

TEST(PlacementTest, SplashSitsCentredAndRaisedByATenthOfTheHeight) {
    struct Case {
        double w, h, left, top;
    };
    const Case cases[] = {
        {12000, 9000, 2182.5, 585}, // 6000 - 3817.5; 4500 - 3015 - 900
        {9000, 6000, 682.5, -615},  // 4500 - 3817.5; 3000 - 3015 - 600
        {7635, 6030, 0, -603},      // exactly the constants: only the lift remains
        {0, 0, -3817.5, -3015},
    };
    for (const Case& c : cases) {
        const QPointF p = splashPosition(c.w, c.h);
        EXPECT_DOUBLE_EQ(p.x(), c.left) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(p.y(), c.top) << c.w << "x" << c.h;
    }
}

TEST(PlacementTest, LinkDialogSitsOverTheMainWindow) {
    struct Case {
        double w, h, left, top, x, y;
    };
    const Case cases[] = {
        {12000, 8000, 0, 0, 3982.5, 1737.5},     // 6000 - 2017.5; 4000 - 1462.5 - 800
        {9000, 6000, 1500, 750, 3982.5, 1687.5}, // 4500 + 1500 - 2017.5; 3000 + 750 - 1462.5 - 600
    };
    for (const Case& c : cases) {
        const QPointF p = linkDialogPosition(c.w, c.h, c.left, c.top);
        EXPECT_DOUBLE_EQ(p.x(), c.x);
        EXPECT_DOUBLE_EQ(p.y(), c.y);
    }
}

TEST(PlacementTest, FifteenTwipsMakeAPixel) {
    EXPECT_EQ(twipsToPixels(8265), 551);
    EXPECT_EQ(twipsToPixels(6690), 446);
    EXPECT_EQ(twipsToPixels(-615), -41);
    EXPECT_EQ(twipsToPixels(22.5), 2); // 1.5 pixels round away from zero
    EXPECT_DOUBLE_EQ(pixelsToTwips(100), 1500);
}

// ---- Version ------------------------------------------------------------

TEST(VersionTest, WordBlankAndThreePlainNumbers) {
    EXPECT_EQ(versionText("Version", {10, 0, 47}), "Version 10.0.47");
    EXPECT_EQ(versionText(QString::fromUtf8("Versión"), {2, 10, 3}), QString::fromUtf8("Versión 2.10.3"));
    EXPECT_EQ(versionText("Error : No Local Data", {1, 0, 0}), "Error : No Local Data 1.0.0");
}

// ---- Table pages ----------------------------------------------------------

TEST(TablePageTest, AddressesFollowTheLibraryFoldersAndTheUnitSystem) {
    QTemporaryDir appdata;
    const QString root = appdata.path();
    struct Case {
        const char* helpFolder;
        const char* folderEnd;
        TablePage page;
        bool metric;
        const char* expected; // relative to the application-data folder
    };
    const Case cases[] = {
        {"\\HelpFiles", "\\", TablePage::Fluid, true, "HelpFiles/FluidTablesMetric.html"},
        {"\\HelpFiles", "\\", TablePage::Fluid, false, "HelpFiles/FluidTables.html"},
        {"\\HelpFiles", "\\", TablePage::Soil, true, "HelpFiles/SoilTablesMetric.html"},
        {"\\HelpFiles", "\\", TablePage::Pipe, false, "HelpFiles/PipeTables.html"},
        {"\\HelpFiles", "\\", TablePage::Conversion, true, "HelpFiles/ConversionTable.html"},
        {"\\HelpFiles", "\\", TablePage::Conversion, false, "HelpFiles/ConversionTable.html"},
        {"\\ヘルプ", "_JP\\", TablePage::Soil, false, "ヘルプ_JP/SoilTables.html"},
        {"\\HelpFiles", "_ZH-CN\\", TablePage::Pipe, true, "HelpFiles_ZH-CN/PipeTablesMetric.html"},
        {"\\HelpFiles", "_KO\\", TablePage::Fluid, false, "HelpFiles_KO/FluidTables.html"},
    };
    for (const Case& c : cases) {
        const QString got = tablePagePath(root, QString::fromUtf8(c.helpFolder),
                                          QString::fromUtf8(c.folderEnd), c.page, c.metric);
        EXPECT_EQ(got, root + "/" + QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(TablePageTest, AFolderStoredInOtherCaseIsFound) {
    QTemporaryDir appdata;
    writeFile(appdata.path() + "/helpfiles/FluidTables.html", "<html></html>");
    EXPECT_EQ(tablePagePath(appdata.path(), "\\HelpFiles", "\\", TablePage::Fluid, false),
              appdata.path() + "/helpfiles/FluidTables.html");
}

TEST(TablePageTest, LanguagesWithoutTheirPagesGetTheEnglishOnes) {
    QTemporaryDir appdata;
    const QString root = appdata.path();
    writeFile(root + "/HelpFiles/SoilTablesMetric.html", "<html></html>");
    writeFile(root + "/HelpFiles/PipeTables.html", "<html></html>");
    writeFile(root + "/HelpFiles_KO/PipeTables.html", "<html></html>");
    // Japanese, Chinese and Korean name folders that are not shipped.
    EXPECT_EQ(tablePagePath(root, QString::fromUtf8("\\ヘルプ"), "_JP\\", TablePage::Soil, true),
              root + "/HelpFiles/SoilTablesMetric.html");
    EXPECT_EQ(tablePagePath(root, "\\HelpFiles", "_ZH-CN\\", TablePage::Soil, true),
              root + "/HelpFiles/SoilTablesMetric.html");
    EXPECT_EQ(tablePagePath(root, "\\HelpFiles", "_KO\\", TablePage::Pipe, false),
              root + "/HelpFiles_KO/PipeTables.html"); // a shipped language page is kept
    // No page in either place: the language's path, as before.
    EXPECT_EQ(tablePagePath(root, "\\HelpFiles", "_KO\\", TablePage::Fluid, false),
              root + "/HelpFiles_KO/FluidTables.html");
}

TEST(TablePageTest, WebAddressesAreToldFromFiles) {
    for (const char* a : {"http://example.org/x", "https://example.org", "www.example.org", "HTTPS://X.ORG"})
        EXPECT_TRUE(isWebAddress(QString::fromLatin1(a))) << a;
    for (const char* a : {"/home/ann/HelpFiles/x.html", "HelpFiles\\x.html", "", "Error : No Local Data"})
        EXPECT_FALSE(isWebAddress(QString::fromLatin1(a))) << a;
}

// ---- Design files -------------------------------------------------------

TEST(DesignFileTest, SecondLineNamesTheKindExactly) {
    EXPECT_EQ(designKindOfLine("Borehole Design"), DesignKind::Borehole);
    EXPECT_EQ(designKindOfLine("Horizontal Design"), DesignKind::Horizontal);
    EXPECT_EQ(designKindOfLine("Surface Water Design"), DesignKind::SurfaceWater);
    for (const char* other : {"borehole design", "Borehole Design ", "Finance", ""})
        EXPECT_EQ(designKindOfLine(QString::fromLatin1(other)), DesignKind::None) << other;
}

TEST(DesignFileTest, ReadsTheKindOrRaisesTheFileError) {
    QTemporaryDir dir;
    const QString good = dir.path() + "/field.cvn";
    writeFile(good, "Corvane Data File Version 10.0\r\nHorizontal Design\r\nProject\r\n");
    EXPECT_EQ(readDesignFileKind(good), DesignKind::Horizontal);
    const QString shortFile = dir.path() + "/short.cvn";
    writeFile(shortFile, "Corvane Data File Version 10.0\r\n");
    EXPECT_EQ(errorOf([&] { readDesignFileKind(shortFile); }), 62);
    EXPECT_EQ(errorOf([&] { readDesignFileKind(dir.path() + "/missing.cvn"); }), 53);
}

// ---- Designer details ---------------------------------------------------

// The version is the number after "Version", read whole: a header stating
// none, or one later than this program writes, is refused (321) naming the
// file; an older one gives empty details and no error.
TEST(DesignerDetailsTest, TheHeaderVersionIsReadWholeAndRefusedWhenMissingOrNewer) {
    struct Case {
        const char* header;
        int error;
        bool details;
    };
    const Case cases[] = {
        {"Corvane Initialization File Version 10.0", 0, true},
        {"Corvane Initialization File Version 7.0", 0, true},
        {"Corvane Initialization File Version 6.5", 0, false},
        {"Corvane Initialization File Version 10.12", 321, false}, // not ".12"
        {"Corvane Initialization File Version 99", 321, false},
        {"Header", 321, false},
        {"x12.5", 321, false},
        {"", 321, false},
    };
    ASSERT_EQ(loadResourceLibrary(1033), 1033) << "the English language library is not built";
    struct Unload {
        ~Unload() { unloadResourceLibrary(); }
    } unload;
    QTemporaryDir dir;
    const QString path = dir.path() + "/cvndes.ini";
    for (const Case& c : cases) {
        writeFile(path, designerFile(14, c.header));
        const DesignerDetails d = readDesignerDetails(path);
        EXPECT_EQ(d.errorNumber, c.error) << c.header;
        EXPECT_EQ(d.designerName, c.details ? "Ann Driller" : "") << c.header;
        if (c.error) {
            EXPECT_TRUE(d.message.contains("cvndes.ini")) << d.message.toStdString();
        }
    }
}

TEST(DesignerDetailsTest, AFullVersionTenFileFillsTheFourMembers) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/cvndes.ini";
    writeFile(path, designerFile(14));
    const DesignerDetails d = readDesignerDetails(path);
    EXPECT_EQ(d.errorNumber, 0);
    EXPECT_EQ(d.designerName, "Ann Driller");
    EXPECT_EQ(d.designerPhone, "555-0100");
    EXPECT_EQ(d.designerEmail, "ann@acme.example");
    EXPECT_EQ(d.logoFileName, "acme.bmp");
}

TEST(DesignerDetailsTest, AnOlderFileLeavesTheMembersEmpty) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/cvndes.ini";
    writeFile(path, designerFile(14, "Corvane Initialization File Version 6.0"));
    const DesignerDetails d = readDesignerDetails(path);
    EXPECT_EQ(d.errorNumber, 0);
    EXPECT_TRUE(d.designerName.isEmpty());
    EXPECT_TRUE(d.designerPhone.isEmpty());
    EXPECT_TRUE(d.designerEmail.isEmpty());
    EXPECT_TRUE(d.logoFileName.isEmpty());
}

TEST(DesignerDetailsTest, AFileCutShortKeepsWhatWasReadAndReportsError62) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/cvndes.ini";
    writeFile(path, designerFile(12));
    const DesignerDetails d = readDesignerDetails(path);
    EXPECT_EQ(d.errorNumber, 62);
    EXPECT_EQ(d.designerName, "Ann Driller");
    EXPECT_EQ(d.designerPhone, "555-0100");
    EXPECT_TRUE(d.designerEmail.isEmpty());
    EXPECT_TRUE(d.logoFileName.isEmpty());
}

TEST(DesignerDetailsTest, NoFileReadsNothing) {
    QTemporaryDir dir;
    const DesignerDetails d = readDesignerDetails(dir.path() + "/cvndes.ini");
    EXPECT_EQ(d.errorNumber, 53);
    EXPECT_TRUE(d.designerName.isEmpty());
}
