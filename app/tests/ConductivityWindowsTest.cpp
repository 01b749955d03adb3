// The thermal conductivity window as the main window opens it: one window at
// a time, its graph window beside it, and the report preview of Print.

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "conductivity/ui/frmConductivity.h"
#include "reports/ui/ReportPreviewWindow.h"

#include "AppTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace cvn::app::test;

namespace {

struct ConductivityWindows : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
        cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall&) { return cvn::vbNo; });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setReportPreviewObserver(nullptr);
    }
    cvn::frmConductivity* conductivityWindow() {
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            if (auto* c = qobject_cast<cvn::frmConductivity*>(sub->widget())) return c;
        return nullptr;
    }
    int countOf(const char* formName) {
        int n = 0;
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == QLatin1String(formName)) ++n;
        return n;
    }
    std::unique_ptr<Corvane> w;
};

TEST_F(ConductivityWindows, TheCommandOpensOneWindowAndBringsItForward) {
    w->menuItem("mnuThermalConductivity")->trigger();
    cvn::frmConductivity* first = conductivityWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(w->registry().frmThermalConductivityWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
    w->menuItem("mnuThermalConductivity")->trigger();
    EXPECT_EQ(countOf("frmConductivity"), 1);
    EXPECT_EQ(w->registry().windowCounter, 1);

    // The graph window opens beside it and stays when the conductivity window closes.
    first->cmdGrphButton_Click();
    EXPECT_TRUE(w->registry().frmEcGraph2DTCWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 2);
    EXPECT_EQ(countOf("frmEcGraph2DTC"), 1);
    qobject_cast<QMdiSubWindow*>(first->parentWidget())->close(); // the prompt answers No
    QApplication::processEvents();
    EXPECT_FALSE(w->registry().frmThermalConductivityWindowExists);
    EXPECT_TRUE(w->registry().frmEcGraph2DTCWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
}

TEST_F(ConductivityWindows, PrintShowsTheReportPreview) {
    int previews = 0;
    cvn::setReportPreviewObserver([&](cvn::ReportPreviewWindow& p) {
        ++previews;
        EXPECT_GT(p.pageCount(), 1);
        p.close();
    });
    w->menuItem("mnuThermalConductivity")->trigger();
    cvn::frmConductivity* c = conductivityWindow();
    ASSERT_NE(c, nullptr);
    c->TCPrintCommand_Click(); // no test data: the calculation says so, the report still shows
    EXPECT_EQ(previews, 1);
}

} // namespace
