#include "app/core/StartupRules.h"
#include "app/ui/Corvane.h"
#include "common/core/Resources.h"
#include "common/ui/AccessKeys.h"
#include "common/ui/MessageBox.h"

#include "AppTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app::test;

namespace {
QString designerPath() {
    return documentsFolder() + "/cvndes.ini";
}

struct StartupFixture : ::testing::Test {
    void SetUp() override {
        cvn::clearMsgBoxLog();
        QFile::remove(designerPath());
        QFile::remove(documentsFolder() + "/Logos/reportLogo.bmp");
    }
    void TearDown() override {
        QFile::remove(designerPath());
        QFile::remove(documentsFolder() + "/Logos/reportLogo.bmp");
        cvn::unloadResourceLibrary();
    }
};
} // namespace

// ---- Libraries -------------------------------------------------------------

TEST_F(StartupFixture, WithoutALibraryTheProgramStartsInMetricUnits) {
    Corvane w;
    w.Form_Load(optionsWithLibrary(0));
    EXPECT_FALSE(cvn::resourceLibraryLoaded());
    EXPECT_EQ(w.windowTitle(), "Error : No Local Data");
    EXPECT_TRUE(w.menuItem("Metric")->isChecked());
    EXPECT_FALSE(w.menuItem("English")->isChecked());
    EXPECT_TRUE(w.frmSplash_IsVisible());
    // Pictures fall back on the splash window's distributor picture.
    EXPECT_EQ(cvn::GetResourceImage(32011).size(), QSize(75, 40));
}

TEST_F(StartupFixture, EachLibraryGivesItsCaptionAndUnitSystem) {
    struct Case {
        int lcid;
        bool metric;
    };
    const Case cases[] = {{1033, false}, {3082, false}, {1041, true}, {2052, true}, {1042, true}};
    int built = 0;
    for (const Case& c : cases) {
        if (!libraryBuilt(c.lcid)) continue;
        ++built;
        Corvane w;
        w.Form_Load(optionsWithLibrary(c.lcid));
        EXPECT_TRUE(cvn::resourceLibraryLoaded()) << c.lcid;
        EXPECT_EQ(w.windowTitle(), cvn::GetResourceText(1001)) << c.lcid;
        EXPECT_NE(w.windowTitle(), "Error : No Local Data") << c.lcid;
        EXPECT_EQ(w.menuItem("Metric")->isChecked(), c.metric) << c.lcid;
        EXPECT_EQ(w.menuItem("English")->isChecked(), !c.metric) << c.lcid;
        EXPECT_EQ(cvn::withoutAccessKey(w.menuItem("File")->text()), cvn::GetResourceText(1110)) << c.lcid;
    }
    if (built == 0) GTEST_SKIP() << "no language library built";
}

TEST_F(StartupFixture, TheLocaleChoosesTheLibraryWithTheEnglishFallback) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    const QByteArray kept = qgetenv("CORVANE_LCID");
    struct Case {
        const char* lcid;
        int loaded;
    };
    // Japanese loads its own library (when built); traditional Spanish and
    // British English have none and fall back on English.
    const Case cases[] = {{"1041", 1041}, {"1034", 1033}, {"2057", 1033}, {"1033", 1033}};
    for (const Case& c : cases) {
        if (!libraryBuilt(c.loaded)) continue;
        qputenv("CORVANE_LCID", c.lcid);
        Corvane w;
        Corvane::StartupOptions o; // the program's own choice of library
        w.Form_Load(o);
        EXPECT_EQ(cvn::loadedResourceLcid(), c.loaded) << c.lcid;
    }
    if (kept.isEmpty())
        qunsetenv("CORVANE_LCID");
    else
        qputenv("CORVANE_LCID", kept);
}

// ---- Folders, registry, logo ----------------------------------------------

TEST_F(StartupFixture, FoldersRegistryAndLogoAreSet) {
    Corvane w;
    w.registry().windowCounter = 2; // the reset leaves the count alone
    w.registry().bHExists[3] = true;
    w.registry().PrintOption = 4;
    w.Form_Load(optionsWithLibrary(0));
    EXPECT_EQ(w.specialFolderDocumentsPath(), QDir::cleanPath(documentsFolder()));
    EXPECT_EQ(w.specialFolderAppdataPath(), QDir::cleanPath(appdataFolder()));
    EXPECT_EQ(w.registry().MainDirectory, w.specialFolderDocumentsPath());
    EXPECT_FALSE(w.registry().bHExists[3]);
    EXPECT_EQ(w.registry().PrintOption, 0);
    EXPECT_EQ(w.registry().windowCounter, 2);
    EXPECT_TRUE(w.registry().loadReportLogoFromFile);
    EXPECT_FALSE(w.registry().includeDesignerDetailsInProjects);
    EXPECT_FALSE(w.registry().LogoImageExists);
    EXPECT_EQ(w.registry().logoImagePath, w.specialFolderDocumentsPath() + "/Logos/reportLogo.bmp");
    // The shipped table pages are where the Tables menu looks for them.
    EXPECT_TRUE(QFileInfo::exists(appdataFolder() + "/HelpFiles/ConversionTable.html"));
}

TEST_F(StartupFixture, AReportLogoIsLoadedWhenItIsAPicture) {
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QDir().mkpath(documentsFolder() + "/Logos");
    ASSERT_TRUE(logo.save(documentsFolder() + "/Logos/reportLogo.bmp", "BMP"));
    {
        Corvane w;
        w.Form_Load(optionsWithLibrary(0));
        EXPECT_TRUE(w.registry().LogoImageExists);
        EXPECT_EQ(w.registry().logoImage.size(), QSize(20, 10));
    }
    writeFile(documentsFolder() + "/Logos/reportLogo.bmp", "not a picture");
    Corvane w;
    w.Form_Load(optionsWithLibrary(0));
    EXPECT_FALSE(w.registry().LogoImageExists);
    EXPECT_TRUE(cvn::msgBoxLog().isEmpty());
}

// ---- Designer details ------------------------------------------------------

TEST_F(StartupFixture, DesignerDetailsAreReadWithoutADesignFile) {
    writeFile(designerPath(), designerFile(14));
    Corvane w;
    w.Form_Load(optionsWithLibrary(0));
    EXPECT_EQ(w.registry().designerName, "Ann Driller");
    EXPECT_EQ(w.registry().designerPhone, "555-0100");
    EXPECT_EQ(w.registry().designerEmail, "ann@acme.example");
    EXPECT_EQ(w.registry().logoFileName, "acme.bmp");
    // The named logo is not loaded at start-up.
    EXPECT_FALSE(w.registry().LogoImageExists);
    EXPECT_TRUE(cvn::msgBoxLog().isEmpty());
}

TEST_F(StartupFixture, ADesignerFileCutShortIsReportedAndTheProgramStarts) {
    writeFile(designerPath(), designerFile(12));
    Corvane w;
    w.Form_Load(optionsWithLibrary(0));
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    // Named by its file and line, with no error number.
    EXPECT_FALSE(cvn::msgBoxLog().first().text.endsWith(" - 62"))
        << cvn::msgBoxLog().first().text.toStdString();
    EXPECT_EQ(cvn::msgBoxLog().first().style & 0x70, cvn::vbExclamation);
    EXPECT_EQ(w.registry().designerName, "Ann Driller");
    EXPECT_EQ(w.registry().designerPhone, "555-0100");
    EXPECT_TRUE(w.registry().designerEmail.isEmpty());
    EXPECT_TRUE(w.frmSplash_IsVisible());
}

TEST_F(StartupFixture, NoDesignerFileIsNoMessage) {
    Corvane w;
    w.Form_Load(optionsWithLibrary(0));
    EXPECT_TRUE(cvn::msgBoxLog().isEmpty());
    EXPECT_TRUE(w.registry().designerName.isEmpty());
}

// ---- Command line --------------------------------------------------------

TEST_F(StartupFixture, AQuotedDesignFileOpensInANewWindowOfItsKind) {
    writeFile(designerPath(), designerFile(14));
    const QString file = documentsFolder() + "/My Designs/field one.cvn";
    writeFile(file, "Corvane Data File Version 10.0\r\nBorehole Design\r\nProject\r\n");
    Corvane w;
    RecordingWindowManager* rec = installRecorder(w);
    w.Form_Load(optionsWithLibrary(0, {"\"" + file + "\""}));
    EXPECT_EQ(w.commandLine(), file);
    EXPECT_EQ(rec->calls, QStringList{"NewBorehole"});
    ASSERT_EQ(rec->openCallDuringNew.size(), 1);
    EXPECT_TRUE(rec->openCallDuringNew.first());
    // The folder of the file, whatever folder is current.
    EXPECT_EQ(rec->tempDirectoryDuringNew.first(), QDir::cleanPath(documentsFolder() + "/My Designs"));
    EXPECT_FALSE(w.registry().openCall);
    EXPECT_EQ(w.registry().designModuleFilename, file);
    EXPECT_EQ(w.registry().openWindowFiles(0, 1), file);
    // No splash window, and the designer details were not read.
    EXPECT_EQ(w.splashWindow(), nullptr);
    EXPECT_FALSE(w.frmSplash_IsVisible());
    EXPECT_TRUE(w.registry().designerName.isEmpty());
    // The documents folder stays the current folder.
    EXPECT_EQ(QDir::currentPath(), QDir(documentsFolder()).canonicalPath());
}

TEST_F(StartupFixture, WithTheSplashTheProgramFolderEndsCurrent) {
    Corvane w;
    w.Form_Load(optionsWithLibrary(0));
    EXPECT_EQ(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}

TEST_F(StartupFixture, ADesignFileWhoseWindowIsNotAvailableIsSaidSo) {
    const QString file = documentsFolder() + "/later.cvn";
    writeFile(file, "Corvane Data File Version 10.0\r\nSurface Water Design\r\n");
    Corvane w; // no design window is known to this build's window manager
    w.Form_Load(optionsWithLibrary(0, {file}));
    EXPECT_TRUE(w.statusBar()->currentMessage().contains("not available"));
    EXPECT_TRUE(w.registry().openWindowFiles(1, 1).isEmpty());
    EXPECT_FALSE(w.registry().openCall);
}

TEST_F(StartupFixture, TheSameFileIsNotOpenedTwice) {
    const QString file = documentsFolder() + "/twice.cvn";
    writeFile(file, "Corvane Data File Version 10.0\r\nBorehole Design\r\n");
    Corvane w;
    RecordingWindowManager* rec = installRecorder(w);
    w.Form_Load(optionsWithLibrary(0, {file}));
    w.LoadDesignerFile(file);
    EXPECT_EQ(rec->calls, QStringList{"NewBorehole"});
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_EQ(cvn::msgBoxLog().first().text, "Error : No Local Data"); // resource 1201 without a library
}

TEST_F(StartupFixture, AMissingDesignFileIsReportedAndTheProgramStarts) {
    // A file of that name an earlier test of the process saved is gone too.
    const QString gone = documentsFolder() + "/missing at start.cvn";
    QFile::remove(gone);
    Corvane w;
    RecordingWindowManager* rec = installRecorder(w);
    w.Form_Load(optionsWithLibrary(0, {gone}));
    EXPECT_TRUE(rec->calls.isEmpty());
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    // Named, without the number of a missing file (53).
    EXPECT_EQ(cvn::msgBoxLog().first().text, "The file \"" + gone + "\" was not opened: it does not exist.");
    EXPECT_FALSE(w.registry().openCall);
    EXPECT_FALSE(w.frmSplash_IsVisible());
}

TEST_F(StartupFixture, AnUnknownKindOpensNothingAndReadsNoDesignerDetails) {
    writeFile(designerPath(), designerFile(14));
    const QString file = documentsFolder() + "/finance.cvn";
    writeFile(file, "Corvane Data File Version 10.0\r\nFinance Project\r\n");
    Corvane w;
    RecordingWindowManager* rec = installRecorder(w);
    w.Form_Load(optionsWithLibrary(0, {file}));
    EXPECT_TRUE(rec->calls.isEmpty());
    // The user is told that the file is no design file of this program.
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_EQ(
        cvn::msgBoxLog()[0].text.toStdString(),
        "The file \"finance.cvn\" was not opened: line 2: this line names no kind of design of this program "
        "(borehole, horizontal or surface water).");
    EXPECT_FALSE(w.frmSplash_IsVisible());
    EXPECT_TRUE(w.registry().designerName.isEmpty());
}

TEST_F(StartupFixture, AnUpperCaseExtensionIsNoDesignFile) {
    writeFile(designerPath(), designerFile(14));
    const QString file = documentsFolder() + "/FIELD.CVN";
    writeFile(file, "Corvane Data File Version 10.0\r\nBorehole Design\r\n");
    Corvane w;
    RecordingWindowManager* rec = installRecorder(w);
    w.Form_Load(optionsWithLibrary(0, {file}));
    EXPECT_TRUE(rec->calls.isEmpty());
    EXPECT_TRUE(w.frmSplash_IsVisible());
    EXPECT_EQ(w.registry().designerName, "Ann Driller");
}

// ---- Splash in the running frame -------------------------------------------

TEST_F(StartupFixture, TheSplashFollowsResizesUntilItIsClosed) {
    Corvane w;
    RecordingWindowManager* rec = installRecorder(w);
    w.Form_Load(optionsWithLibrary(0));
    w.show();
    w.resize(1000, 800);
    QApplication::processEvents();
    ASSERT_TRUE(w.frmSplash_IsVisible());
    auto expectPlaced = [&] {
        const QSize inner = w.mdiArea()->viewport()->size();
        const QPointF at = cvn::app::splashPosition(inner.width() * 15.0, inner.height() * 15.0);
        EXPECT_EQ(w.splashWindow()->pos(),
                  QPoint(cvn::app::twipsToPixels(at.x()), cvn::app::twipsToPixels(at.y())));
    };
    expectPlaced();
    w.resize(700, 500);
    QApplication::processEvents();
    expectPlaced();
    // A command that opens a window hides it; it is never shown again.
    w.NewBorehole_Click();
    EXPECT_EQ(rec->calls, QStringList{"NewBorehole"});
    EXPECT_FALSE(w.frmSplash_IsVisible());
    const QPoint hiddenAt = w.splashWindow()->pos();
    w.resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(w.splashWindow()->pos(), hiddenAt);
}

TEST_F(StartupFixture, AKeyClosesTheSplash) {
    Corvane w;
    w.Form_Load(optionsWithLibrary(0));
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.frmSplash_IsVisible());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(w.splashWindow()->widget(), &press);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.frmSplash_IsVisible());
    EXPECT_EQ(w.splashWindow(), nullptr); // closed, not hidden
}
