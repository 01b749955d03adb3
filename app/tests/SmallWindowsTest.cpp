#include "app/core/DesktopOpener.h"
#include "app/core/StartupRules.h"
#include "app/ui/Corvane.h"
#include "app/ui/LanguageFonts.h"
#include "app/ui/LinkLights.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmBrowser.h"
#include "app/ui/frmLinkOptions.h"
#include "app/ui/frmSplash.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include "AppTestSupport.h"
#include "common/tests/QuickPng.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app::test;

namespace {
struct NoLibrary : ::testing::Test {
    void SetUp() override {
        cvn::unloadResourceLibrary();
        cvn::clearMsgBoxLog();
    }
};
} // namespace

// ---- Link-type dialog --------------------------------------------------------

TEST_F(NoLibrary, LinkDialogOpensWithTheLastChoice) {
    Corvane w;
    w.registry().LinkOption = 1;
    frmLinkOptions one(&w);
    EXPECT_TRUE(one.findChild<QRadioButton*>("optLink_1")->isChecked());
    w.registry().LinkOption = 0;
    frmLinkOptions zero(&w);
    EXPECT_TRUE(zero.findChild<QRadioButton*>("optLink_0")->isChecked());
    EXPECT_EQ(zero.size(), QSize(269, 195)); // 4035 x 2925 twips
    EXPECT_EQ(zero.windowTitle(), "Error : No Local Data");
}

TEST_F(NoLibrary, LinkDialogLeavesTheChoiceInLinkOption) {
    Corvane w;
    w.registry().LinkOption = 0;
    {
        frmLinkOptions d(&w);
        d.findChild<QRadioButton*>("optLink_1")->setChecked(true);
        d.findChild<QPushButton*>("cmdSelect")->click();
        EXPECT_EQ(w.registry().LinkOption, 1);
    }
    {
        frmLinkOptions d(&w);
        d.findChild<QPushButton*>("cmdCancel")->click();
        EXPECT_EQ(w.registry().LinkOption, 100);
    }
    w.registry().LinkOption = 1;
    {
        frmLinkOptions d(&w);
        d.findChild<QRadioButton*>("optLink_0")->setChecked(true);
        d.reject(); // closed by its close box or Esc
        EXPECT_EQ(w.registry().LinkOption, 1);
    }
}

// Shown, the dialog is the window the File commands follow: it has none of
// them. (With a design window in the frame they come back once it closes:
// ActiveWindowCommandsTest.)
TEST_F(NoLibrary, LinkDialogHasNoneOfTheFileCommands) {
    Corvane w;
    w.show();
    frmLinkOptions d(&w);
    auto states = [&w] {
        QList<bool> on;
        for (const char* n : {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuFilePrintSetup"})
            on << w.menuItem(n)->isEnabled();
        on << w.toolbarButton(3)->isEnabled() << w.toolbarButton(4)->isEnabled();
        return on;
    };
    const QList<bool> none(6, false);
    QList<bool> shown;
    QTimer::singleShot(0, &d, [&] {
        QApplication::processEvents();
        shown = states();
        d.findChild<QPushButton*>("cmdCancel")->click();
    });
    d.exec();
    QApplication::processEvents();
    EXPECT_EQ(shown, none);
    EXPECT_EQ(states(), none);
    EXPECT_EQ(w.registry().LinkOption, 100);
}

TEST(LinkDialogPlacementTest, CentredOverTheMainWindowAndRaised) {
    const QPointF p = frmLinkOptions::placement(12000, 8000, 0, 0);
    EXPECT_DOUBLE_EQ(p.x(), 3982.5);
    EXPECT_DOUBLE_EQ(p.y(), 1737.5);
}

// ---- Link lights ------------------------------------------------------------

namespace {
struct LightsWindow : QWidget {
    LightsWindow() {
        for (int i = 0; i <= 8; ++i) {
            auto* l = new QLabel(this);
            l->setObjectName(QStringLiteral("imgLinkLight_%1").arg(i));
            lights << l;
        }
    }
    QList<QLabel*> lights;
    QString visibleSet() const {
        QString s;
        for (QLabel* l : lights)
            s += l->isHidden() ? '.' : 'o';
        return s;
    }
};
} // namespace

TEST(LinkLightsTest, ModeZeroRunsForwardAndModeOneBackward) {
    LightsWindow w;
    w.lights[2]->hide();
    w.lights[4]->hide();
    w.lights[6]->hide();
    w.lights[0]->hide();
    w.lights[8]->hide();
    QStringList seen;
    QList<double> waits;
    auto record = [&](double s) {
        seen << w.visibleSet();
        waits << s;
    };
    cvn::app::AnimateLinkLights(&w, 0, record);
    EXPECT_EQ(seen, QStringList({"oo.o.o.o.", ".ooo.o.o.", ".o.ooo.o.", ".o.o.ooo."}));
    EXPECT_EQ(waits, QList<double>({0.03, 0.03, 0.03, 0.03}));
    seen.clear();
    waits.clear();
    cvn::app::AnimateLinkLights(&w, 1, record);
    EXPECT_EQ(seen, QStringList({".o.o.ooo.", ".o.ooo.o.", ".ooo.o.o.", "oo.o.o.o."}));
    EXPECT_EQ(waits, QList<double>({0.05, 0.05, 0.05, 0.05}));
    EXPECT_EQ(w.visibleSet(), ".o.o.o.o.");
}

TEST(LinkLightsTest, VisibilityIsGivenBackAndOtherModesDoNothing) {
    LightsWindow w;
    w.lights[2]->hide();
    w.lights[8]->hide();
    const QString before = w.visibleSet();
    cvn::app::AnimateLinkLights(&w, 0, [](double) {});
    EXPECT_EQ(w.visibleSet(), before);
    cvn::app::AnimateLinkLights(&w, 1, [](double) {});
    EXPECT_EQ(w.visibleSet(), before);
    int waited = 0;
    cvn::app::AnimateLinkLights(&w, 2, [&](double) { ++waited; });
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(w.visibleSet(), before);
}

TEST(LinkLightsTest, RealWaitsLastAboutTheirTime) {
    LightsWindow w;
    QElapsedTimer t;
    t.start();
    cvn::app::AnimateLinkLights(&w, 0);
    EXPECT_GE(t.elapsed(), 115);
    EXPECT_LT(t.elapsed(), 2000);
}

TEST(LinkLightsTest, AWindowWithoutLightsRaisesAnError) {
    QWidget plain;
    try {
        cvn::app::AnimateLinkLights(&plain, 0, [](double) {});
        FAIL() << "no error raised";
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 340);
    }
}

// ---- Splash window ---------------------------------------------------------

TEST_F(NoLibrary, SplashWithoutALibrary) {
    frmSplash s;
    s.Form_Load();
    EXPECT_EQ(s.findChild<QLabel*>("lblProductName")->text(), "Error : No Local Data");
    EXPECT_EQ(s.findChild<QLabel*>("lblDistributedBy")->text(), "Error : No Local Data:");
    EXPECT_TRUE(s.findChild<QLabel*>("lblVersion")->text().startsWith("Error : No Local Data "));
    EXPECT_EQ(s.outerSizeTwips(), QSize(8265, 6690));
    EXPECT_TRUE(s.findChild<QLabel*>("Image2")->isHidden());
    EXPECT_TRUE(s.findChild<QLabel*>("lblCompany_5")->isHidden());
    EXPECT_FALSE(s.findChild<QLabel*>("distributorImage")->isHidden());
}

TEST(SplashTest, EnglishLibrarySizeAndTexts) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(1033)));
    frmSplash s;
    s.Form_Load();
    EXPECT_EQ(s.outerSizeTwips(), QSize(8215, 6730));
    EXPECT_EQ(s.findChild<QLabel*>("lblVersion")->text(),
              cvn::app::versionText("Version", cvn::app::programVersion()));
    EXPECT_EQ(s.findChild<QLabel*>("lblDistributedBy")->text(), cvn::GetResourceText(100) + ":");
    EXPECT_TRUE(s.findChild<QLabel*>("Image2")->isHidden());
    cvn::unloadResourceLibrary();
}

TEST_F(NoLibrary, SplashClosesOnTheRightClicks) {
    struct Case {
        const char* element;
        bool doubleClick;
        bool closes;
    };
    const Case cases[] = {
        {"lblProductName", false, true},
        {"lblDisclaimer", false, true},
        {"Frame1", false, true},
        {"Image1", false, false},
        {"Image1", true, true},
        {"lblDistributedBy", false, false},
        {"lblDistributedBy", true, false},
        {"distributorImage", true, false},
        {"HarluneImage", false, false},
    };
    for (const Case& c : cases) {
        frmSplash s;
        s.Form_Load();
        s.show();
        int closes = 0;
        QObject::connect(&s, &frmSplash::closeRequested, [&] { ++closes; });
        QWidget* element = s.findChild<QWidget*>(c.element);
        ASSERT_NE(element, nullptr) << c.element;
        if (c.doubleClick)
            QTest::mouseDClick(element, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        else
            QTest::mouseClick(element, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(closes > 0, c.closes) << c.element << (c.doubleClick ? " double" : " single");
    }
}

// ---- About window ------------------------------------------------------------

TEST_F(NoLibrary, AboutWindowWithoutALibrary) {
    int activations = 0;
    frmAbout about(nullptr, [&] { ++activations; });
    EXPECT_EQ(about.windowTitle(), "Error : No Local Data");
    EXPECT_EQ(about.findChild<QLabel*>("lblTitle")->text(), "Error : No Local Data");
    EXPECT_TRUE(about.findChild<QLabel*>("lblVersion")->text().startsWith("Error : No Local Data "));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(about.findChild<QLabel*>(QStringLiteral("lblCompany_%1").arg(i))->isHidden());
    EXPECT_EQ(about.size(), QSize(442, 318)); // 6630 x 4770 twips
    auto* ok = about.findChild<QPushButton*>("cmdOK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(about.findChild<QPushButton*>("cmdSysInfo")->text(), "&System Info...");
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&about, &activate);
    EXPECT_EQ(activations, 1);
}

TEST_F(NoLibrary, AboutClosesWithEscapeAndShowsSystemInformation) {
    frmAbout about;
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    about.StartSysInfo();
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_TRUE(cvn::msgBoxLog().first().text.contains("Kernel: linux"));
}

TEST(AboutTest, EnglishLibraryCaption) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(1033)));
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Corvane");
    cvn::unloadResourceLibrary();
}

TEST_F(NoLibrary, HelpAboutDisablesSaveAndSaveAs) {
    Corvane w;
    w.Form_Load(optionsWithLibrary(0));
    w.show();
    QTimer::singleShot(200, [] {
        if (QWidget* about = QApplication::activeModalWidget()) about->close();
    });
    w.mnuAbout_Click();
    EXPECT_FALSE(w.menuItem("mnuFileSave")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuFileSaveAs")->isEnabled());
    EXPECT_FALSE(w.frmSplash_IsVisible());
}

// ---- Browser window ----------------------------------------------------------

TEST(BrowserTest, ShowsALocalPageWithItsTitle) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/page.html",
              "<html><head><title>Pipe Tables</title></head><body>x</body></html>");
    frmBrowser b;
    b.StartingAddress = dir.path() + "/page.html";
    b.Form_Load();
    EXPECT_EQ(b.windowTitle(), "Pipe Tables");
    EXPECT_TRUE(b.browser()->toPlainText().contains("x"));
}

TEST(BrowserTest, AMissingPageSaysSoAndWebAddressesGoToTheUsersBrowser) {
    frmBrowser b;
    b.StartingAddress = "/no/such/page.html";
    b.Form_Load();
    EXPECT_TRUE(b.browser()->toPlainText().contains("cannot be displayed"));
    cvn::app::clearDesktopOpenLog();
    b.Navigate("https://example.org/tutorial");
    ASSERT_EQ(cvn::app::desktopOpenLog().size(), 1);
    EXPECT_EQ(cvn::app::desktopOpenLog().first().host(), "example.org");
}

// The viewer's own texts are the library's: in Japanese its buttons and the
// page it shows for a missing file are Japanese.
TEST(BrowserTest, SpeaksTheLibrarysLanguage) {
    if (!libraryBuilt(1041)) GTEST_SKIP() << "Japanese library not built";
    ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(1041)));
    {
        frmBrowser b;
        b.StartingAddress = "/no/such/page.html";
        b.Form_Load();
        const QString back = b.findChild<QAction*>("Back")->text();
        const QString forward = b.findChild<QAction*>("Forward")->text();
        const QString page = b.browser()->toPlainText();
        const QString title = b.windowTitle();
        EXPECT_EQ(back, cvn::GetResourceText(17460));
        EXPECT_EQ(forward, cvn::GetResourceText(17461));
        EXPECT_EQ(title, cvn::GetResourceText(17462));
        EXPECT_TRUE(page.contains(cvn::GetResourceText(17463))) << page.toStdString();
        EXPECT_TRUE(page.contains("/no/such/page.html"));
        for (const char* english : {"Back", "Forward", "Page not found", "cannot be displayed"}) {
            EXPECT_FALSE(back == english || forward == english || title == english || page.contains(english))
                << english;
        }
    }
    cvn::unloadResourceLibrary();
}

// ---- Language fonts ----------------------------------------------------------

TEST_F(NoLibrary, FontSetUpRunsWithoutALibrary) {
    QWidget window;
    auto* label = new QLabel(&window);
    QFont f("Tahoma");
    f.setPointSizeF(14.25);
    f.setBold(true);
    label->setFont(f);
    EXPECT_TRUE(cvn::app::applyLanguageFonts(&window));
    EXPECT_EQ(label->font().family(), cvn::app::defaultGuiFaceName());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 14.25);
    EXPECT_TRUE(label->font().bold());
}

TEST(LanguageFontsTest, EnglishKeepsTheLayoutFonts) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(1033)));
    QWidget window;
    auto* label = new QLabel(&window);
    label->setFont(QFont("Tahoma"));
    EXPECT_FALSE(cvn::app::applyLanguageFonts(&window));
    EXPECT_EQ(label->font().family(), "Tahoma");
    cvn::unloadResourceLibrary();
}

// ---- Product-address layout (the Korean library names the product's own address) ----

TEST(ProductAddressTest, KoreanLibraryShowsTheAddressBlock) {
    if (!libraryBuilt(1042)) GTEST_SKIP() << "Korean library not built";
    ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(1042)));
    {
        frmSplash s;
        s.Form_Load();
        auto* address = s.findChild<QLabel*>("lblCompany_5");
        EXPECT_FALSE(address->isHidden());
        EXPECT_EQ(address->text(), cvn::GetResourceText(108));
        EXPECT_TRUE(address->font().bold());
        EXPECT_TRUE(s.findChild<QLabel*>("distributorImage")->isHidden());
        EXPECT_EQ(s.findChild<QLabel*>("HarluneImage")->pixmap().size(), QSize(92, 54));
        EXPECT_EQ(s.outerSizeTwips(), QSize(8265, 6690)); // marker "_KO."
    }
    {
        frmAbout about;
        const QString lines[] = {cvn::GetResourceText(100) + " " + cvn::GetResourceText(102),
                                 cvn::GetResourceText(104) + " " + cvn::GetResourceText(105),
                                 cvn::GetResourceText(152), cvn::GetResourceText(108),
                                 cvn::GetResourceText(110)};
        for (int i = 0; i < 5; ++i) {
            auto* l = about.findChild<QLabel*>(QStringLiteral("lblCompany_%1").arg(i));
            EXPECT_FALSE(l->isHidden()) << i;
            EXPECT_EQ(l->text(), lines[i]) << i;
        }
    }
    cvn::unloadResourceLibrary();
}

TEST(ProductAddressTest, AnAddressThatGoesOnIsNotTheProductAddress) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(1033)));
    ASSERT_TRUE(cvn::GetResourceText(108).startsWith("www.corvane.com"));
    ASSERT_NE(cvn::GetResourceText(108), "www.corvane.com");
    frmSplash s;
    s.Form_Load();
    EXPECT_TRUE(s.findChild<QLabel*>("lblCompany_5")->isHidden());
    EXPECT_FALSE(s.findChild<QLabel*>("distributorImage")->isHidden());
    frmAbout about;
    EXPECT_TRUE(about.findChild<QLabel*>("lblCompany_0")->isHidden());
    cvn::unloadResourceLibrary();
}

TEST(SplashTest, JapaneseLibraryShowsTheSecondLogo) {
    if (!libraryBuilt(1041)) GTEST_SKIP() << "Japanese library not built";
    ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(1041)));
    frmSplash s;
    s.Form_Load();
    EXPECT_FALSE(s.findChild<QLabel*>("Image2")->isHidden());
    EXPECT_EQ(s.outerSizeTwips(), QSize(8265, 6690));
    EXPECT_EQ(s.findChild<QLabel*>("lblWarning")->font().family(), cvn::app::defaultGuiFaceName());
    cvn::unloadResourceLibrary();
}

// ---- Texts in every language ---------------------------------------------------

namespace {
const int kAllLanguages[] = {1033, 1041, 3082, 2052, 1042};

QString screenshot(const QString& name) {
    const QString folder = QStringLiteral(CORVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

// Sets CORVANE_LCID for the time of a test and puts the old value back.
struct LanguageSetting {
    explicit LanguageSetting(int lcid)
        : old(qgetenv("CORVANE_LCID")), had(qEnvironmentVariableIsSet("CORVANE_LCID")) {
        qputenv("CORVANE_LCID", QByteArray::number(lcid));
    }
    ~LanguageSetting() {
        if (had)
            qputenv("CORVANE_LCID", old);
        else
            qunsetenv("CORVANE_LCID");
    }
    QByteArray old;
    bool had;
};
} // namespace

TEST(SplashTest, NoteLineFitsAndThePlatformIsThisSystemInEveryLanguage) {
    for (int lcid : kAllLanguages) {
        if (!libraryBuilt(lcid)) GTEST_SKIP() << "library " << lcid << " not built";
        LanguageSetting language(lcid);
        ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(lcid)));
        frmSplash s;
        s.Form_Load();
        s.show();
        QApplication::processEvents();
        auto* note = s.findChild<QLabel*>("lblWarning");
        auto* disclaimer = s.findChild<QLabel*>("lblDisclaimer");
        auto* platform = s.findChild<QLabel*>("lblPlatform");
        ASSERT_TRUE(note && disclaimer && platform);
        EXPECT_EQ(note->text(), cvn::GetResourceText(1306)) << lcid;
        const QFontMetrics fm = note->fontMetrics();
        EXPECT_LE(fm.horizontalAdvance(note->text()), note->width()) << lcid;
        EXPECT_LE(fm.height(), note->height()) << lcid;
        EXPECT_GE(note->font().pointSizeF(), 6.0) << lcid;
        // Between the rule and the disclaimer, inside the frame.
        EXPECT_LE(note->geometry().bottom(), disclaimer->geometry().top()) << lcid;
        EXPECT_GE(note->geometry().top(), s.findChild<QFrame*>("Line1")->geometry().bottom()) << lcid;
        EXPECT_LE(note->geometry().right(), note->parentWidget()->width()) << lcid;
        // The platform line names the system the program runs on.
        EXPECT_FALSE(platform->text().contains("Windows")) << lcid;
#ifdef Q_OS_LINUX
        EXPECT_EQ(platform->text(), "Linux");
#endif
        EXPECT_LE(platform->fontMetrics().horizontalAdvance(platform->text()), platform->width());
        if (lcid == 1041 || lcid == 3082)
            cvn::test::saveQuickPng(
                s.grab().toImage(),
                screenshot(QStringLiteral("Splash-%1.png").arg(lcid == 1041 ? "ja" : "es")));
        cvn::unloadResourceLibrary();
    }
}

TEST(FileDialogTextsTest, TheDialogsOwnLabelsComeFromTheLibrary) {
    // Qt writes each closed file dialog's columns to the user's settings:
    // these go to a folder of the test's own.
    static QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    struct Case {
        int lcid;
        const char* fileName;
        const char* cancel;
    };
    // Expected texts written here from the language, not read back from the tables.
    const Case cases[] = {{1041, "ファイル名:", "キャンセル"}, {3082, "Nombre de archivo:", "Cancelar"}};
    for (const Case& c : cases) {
        if (!libraryBuilt(c.lcid)) GTEST_SKIP() << "library " << c.lcid << " not built";
        ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(c.lcid)));
        for (bool save : {false, true}) {
            QFileDialog d;
            d.setOption(QFileDialog::DontUseNativeDialog);
            cvn::setFileDialogTexts(d, save);
            EXPECT_EQ(d.labelText(QFileDialog::FileName), QString::fromUtf8(c.fileName)) << c.lcid;
            EXPECT_EQ(d.labelText(QFileDialog::FileType), cvn::GetResourceText(15022)) << c.lcid;
            EXPECT_EQ(d.labelText(QFileDialog::LookIn), cvn::GetResourceText(15023)) << c.lcid;
            EXPECT_EQ(d.labelText(QFileDialog::Accept), cvn::GetResourceText(save ? 1007 : 1005)) << c.lcid;
            EXPECT_EQ(d.labelText(QFileDialog::Reject), QString::fromUtf8(c.cancel)) << c.lcid;
            for (auto label : {QFileDialog::FileName, QFileDialog::FileType, QFileDialog::LookIn})
                EXPECT_FALSE(d.labelText(label).contains("File", Qt::CaseInsensitive)) << c.lcid;
        }
        cvn::unloadResourceLibrary();
    }
}
