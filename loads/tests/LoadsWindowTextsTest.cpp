// The loads windows' command buttons in the user's language: the Zone
// Manager's hybrid reset and the Average Block window's graph and table-paste
// buttons take their captions and hints from the language library and show
// pictures of what they do. Pictures of the windows in Japanese and Spanish
// are kept in the build folder for a look.
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/tests/QuickPng.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace cvn;

namespace {

struct Language {
    int lcid;
    const char* tag;
};
const Language kLanguages[] = {{1041, "ja"}, {3082, "es"}};

QString shotPath(const QString& name) {
    const QString folder = QStringLiteral(CORVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

QImage picture(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

class LoadsWindowTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMsgBoxAnswerer({});
        clearMsgBoxLog();
        setFileDialogAnswerer({});
        ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
    }
    void TearDown() override {
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
        loadResourceLibraryFile(QStringLiteral(LOADS_TEST_TEXTS));
    }
    // Loads the language's library; false when it is not built.
    static bool load(int lcid) {
        unloadResourceLibrary();
        return loadResourceLibrary(lcid) == lcid;
    }
};

TEST_F(LoadsWindowTextsTest, ZoneManagerResetButtonSpeaksTheLanguage) {
    for (const Language& l : kLanguages) {
        if (!load(l.lcid)) GTEST_SKIP() << "library " << l.lcid << " not built";
        QString english;
        {
            unloadResourceLibrary();
            ASSERT_EQ(loadResourceLibrary(1033), 1033);
            english = GetResourceText(15020);
            ASSERT_TRUE(load(l.lcid));
        }
        auto* w = new frmZoneManage;
        w->show();
        QApplication::processEvents();
        // A zone on the loads page, where the design-day loads frame shows.
        w->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))->click();
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
            if (tabs->count() == 2) tabs->setCurrentIndex(1);
        QApplication::processEvents();
        auto* reset = w->findChild<QPushButton*>(QStringLiteral("cmdResetLoads"));
        auto* update = w->findChild<QPushButton*>(QStringLiteral("cmdUpdateLoads"));
        ASSERT_TRUE(reset && update);
        EXPECT_EQ(reset->text(), GetResourceText(12853)) << l.lcid;
        EXPECT_NE(reset->text(), QStringLiteral("RST"));
        EXPECT_EQ(reset->toolTip(), GetResourceText(15020)) << l.lcid;
        EXPECT_NE(reset->toolTip(), english) << l.lcid;
        // The whole caption is shown.
        EXPECT_GE(reset->width(), reset->fontMetrics().horizontalAdvance(reset->text())) << l.lcid;
        // The update button has no work of its own in this window.
        EXPECT_TRUE(update->isHidden());
        EXPECT_TRUE(reset->isVisible()) << l.lcid;
        cvn::test::saveQuickPng(w->grab().toImage(),
                                shotPath(QStringLiteral("ZoneManager-%1.png").arg(QLatin1String(l.tag))));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
}

TEST_F(LoadsWindowTextsTest, AverageBlockGraphAndPasteButtonsShowWhatTheyDo) {
    StandaloneLoadsHost host;
    StandaloneAvgBlockHost blockHost;
    setLoadsHost(&host);
    setAvgBlockHost(&blockHost);
    for (const Language& l : kLanguages) {
        if (!load(l.lcid)) GTEST_SKIP() << "library " << l.lcid << " not built";
        frmAvgBlock* w = frmAvgBlock::create();
        auto* graph = w->findChild<QPushButton*>(QStringLiteral("loadsGraphCommand_1"));
        auto* paste = w->findChild<QPushButton*>(QStringLiteral("cmdImport_3"));
        ASSERT_TRUE(graph && paste);
        EXPECT_EQ(graph->toolTip(), GetResourceText(6602)) << l.lcid;
        EXPECT_EQ(paste->toolTip(), GetResourceText(12491)) << l.lcid;
        EXPECT_NE(paste->toolTip(), QStringLiteral("Paste"));
        // Neither shows the information or the check-mark picture, and the
        // two pictures differ.
        QStyle* s = w->style();
        const QImage info = picture(s->standardIcon(QStyle::SP_FileDialogInfoView));
        const QImage check = picture(s->standardIcon(QStyle::SP_DialogApplyButton));
        const QImage g = picture(graph->icon());
        const QImage p = picture(paste->icon());
        EXPECT_FALSE(g.isNull());
        EXPECT_FALSE(p.isNull());
        for (const QImage& standard : {info, check}) {
            EXPECT_NE(g, standard);
            EXPECT_NE(p, standard);
        }
        EXPECT_NE(g, p);
        w->show();
        QApplication::processEvents();
        cvn::test::saveQuickPng(w->grab().toImage(),
                                shotPath(QStringLiteral("AverageBlock-%1.png").arg(QLatin1String(l.tag))));
        delete w;
    }
}

} // namespace
