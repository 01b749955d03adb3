// The program's own window manager with the real borehole window and zone
// manager: creation from the menus, the close prompt's save, and a link.

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "loads/ui/frmImport1.h"

#include "AppTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace apptest;

namespace {

struct RealWindows : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            return (c.style & 7) == cvn::vbYesNoCancel ? closeAnswer : cvn::vbOK;
        });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
            dialogs << c.initialPath;
            return dialogAnswer;
        });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        closeAnswer = cvn::vbNo;
        if (w) w->close();
        w.reset();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
    }
    template <typename T> T* active() { return dynamic_cast<T*>(w->ActiveForm()); }

    std::unique_ptr<Corvane> w;
    QStringList messages;
    QStringList dialogs;
    int closeAnswer = cvn::vbNo;
    QString dialogAnswer;
};

} // namespace

TEST_F(RealWindows, ACancelledSaveInTheClosePromptKeepsTheBoreholeWindowOpen) {
    w->menuItem("NewBorehole")->trigger();
    auto* d = active<cvn::DesignModule>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Borehole Design Project #1");
    EXPECT_EQ(d->myID(), 1);
    EXPECT_TRUE(w->registry().bHExists[1]);
    EXPECT_EQ(w->registry().windowCounter, 1);
    QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();

    // Yes, then Cancel in the save dialog: the window stays.
    closeAnswer = cvn::vbYes;
    dialogAnswer.clear();
    EXPECT_FALSE(sub->close());
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(w->registry().bHExists[1]);
    EXPECT_EQ(w->registry().windowCounter, 1);

    // Yes and a file: saved, then closed.
    const QString file = documentsFolder() + "/kept.cvn";
    dialogAnswer = file;
    EXPECT_TRUE(sub->close());
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(w->registry().bHExists[1]);
    EXPECT_EQ(w->registry().windowCounter, 0);

    // The saved file opens again in a borehole window titled after it.
    w->LoadDesignerFile(file);
    d = active<cvn::DesignModule>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Borehole Design Project - kept");
    EXPECT_EQ(w->registry().openWindowFiles(0, 1), file);
}

TEST_F(RealWindows, TheZoneManagerOpensOnceAndLinksTheBoreholeWindow) {
    w->menuItem("NewBorehole")->trigger();
    auto* d = active<cvn::DesignModule>();
    ASSERT_NE(d, nullptr);
    w->menuItem("mnuZoneManage")->trigger();
    auto* z = active<cvn::LoadsModule>();
    ASSERT_NE(z, nullptr) << "the shipped catalogue lists no series";
    EXPECT_EQ(z->Caption(), "Zone Manager");
    EXPECT_TRUE(w->registry().frmZoneManageWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 2);

    w->mdiArea()->setActiveSubWindow(w->mdiArea()->subWindowList().at(1));
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (dynamic_cast<cvn::DesignModule*>(sub->widget())) w->mdiArea()->setActiveSubWindow(sub);
    w->menuItem("mnuLink")->trigger();
    EXPECT_EQ(d->linkType(), "frmZoneManage");
    EXPECT_EQ(z->Caption(), "Zone Manager - Borehole Design Project #1");

    w->menuItem("mnuUnlink")->trigger();
    EXPECT_TRUE(d->linkType().isEmpty());
    EXPECT_EQ(z->Caption(), "Zone Manager");

    // Loads > Zone Manager again brings the same window forward.
    w->menuItem("mnuZoneManage")->trigger();
    EXPECT_EQ(active<cvn::LoadsModule>(), z);
    EXPECT_EQ(w->registry().windowCounter, 2);
}

TEST_F(RealWindows, ImportLoadsOpensOneImportWindowAndHandsItTheFile) {
    w->menuItem("mnuMonthlyLoadsImport")->trigger();
    auto* import = dynamic_cast<frmImport1*>(w->ActiveForm());
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(w->registry().frmImport1Exists);
    EXPECT_EQ(w->registry().windowCounter, 1);
    EXPECT_TRUE(import->importfileName().isEmpty());

    w->menuItem("NewBorehole")->trigger();
    w->Import1_Click("/loads/site.gt1", 2);
    EXPECT_EQ(w->ActiveForm(), import);
    EXPECT_EQ(import->importfileName(), "/loads/site.gt1");
    EXPECT_EQ(import->FileType(), 2);
    EXPECT_EQ(w->registry().windowCounter, 2);

    // Loads > Import Loads again: no file, type 0.
    w->menuItem("mnuMonthlyLoadsImport")->trigger();
    EXPECT_TRUE(import->importfileName().isEmpty());
    EXPECT_EQ(import->FileType(), 0);

    qobject_cast<QMdiSubWindow*>(import->parentWidget())->close();
    QApplication::processEvents();
    EXPECT_FALSE(w->registry().frmImport1Exists);
    EXPECT_EQ(w->registry().windowCounter, 1);
}

TEST_F(RealWindows, GraphDataOpensOneMoreResultsGraphEachTime) {
    w->menuItem("mnuGraphData")->trigger();
    w->menuItem("mnuGraphData")->trigger();
    int graphs = 0;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == "frmEcGraph2D") ++graphs;
    EXPECT_EQ(graphs, 2);
    EXPECT_TRUE(w->registry().frmEcGraph2DWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 2);
}
