// The thermal conductivity window as the main window opens it: one window at
// a time, its graph window beside it, and the report preview of Print.

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "charts/ui/GraphOptionDialogs.h"
#include "common/core/Resources.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/ui/frmConductivity.h"
#include "conductivity/ui/frmEcGraph2DTC.h"
#include "reports/ui/ReportPreviewWindow.h"

#include "AppTestSupport.h"

#include <QAbstractSeries>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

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
        cvn::setOptionDialogAnswerer(nullptr);
        cvn::setPrinterAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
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

TEST_F(ConductivityWindows, AFreshInstallationHoldsEveryFileTheWindowReads) {
    // The fixture's documents folder is new: the start-up has just made it.
    cvn::clearMsgBoxLog();
    w->menuItem("mnuThermalConductivity")->trigger();
    ASSERT_NE(conductivityWindow(), nullptr);
    for (const cvn::MsgBoxCall& m : cvn::msgBoxLog())
        EXPECT_FALSE(m.text.startsWith(cvn::GetResourceText(2455))) << m.text.toStdString();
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
    // Without a calculation the report is refused; the window's own tests
    // cover that. Here the main window's hook is what counts: a completed
    // run's record (its numbers do not matter to the hook) prints.
    c->TCPrintCommand_Click();
    EXPECT_EQ(previews, 0);
    c->test().results.take(c->test().results.value(), cvn::conductivity::conductivityInputsDigest(c->test()));
    c->TCPrintCommand_Click();
    EXPECT_EQ(previews, 1);
}

// The graph window's Print and Save ask the main window's graph options:
// the graph on show or all four, printed page by page or written as
// numbered images.
TEST_F(ConductivityWindows, TheTestGraphPrintsAndSavesThroughTheGraphOptions) {
    w->menuItem("mnuThermalConductivity")->trigger();
    cvn::frmConductivity* c = conductivityWindow();
    ASSERT_NE(c, nullptr);
    c->cmdGrphButton_Click();
    cvn::frmEcGraph2DTC* g = nullptr;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (auto* x = qobject_cast<cvn::frmEcGraph2DTC*>(sub->widget())) g = x;
    ASSERT_NE(g, nullptr);
    // Placed across the middle, 1000 twips below the conductivity window's top.
    auto* frame = qobject_cast<QMdiSubWindow*>(g->parentWidget());
    EXPECT_EQ(frame->y(), c->parentWidget()->y() + 1000 / 15);
    EXPECT_NEAR(frame->x() + frame->width() / 2, w->mdiArea()->viewport()->width() / 2, 1);

    auto answer = [](int option) {
        cvn::setOptionDialogAnswerer([option](cvn::GraphOptionDialog& d) {
            if (option < 0) return d.cmdCancel_Click();
            d.options[size_t(option)]->setChecked(true);
            d.cmdOK_Click();
        });
    };
    cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall&) { return cvn::vbOK; });
    QTemporaryDir dir;
    int printed = 0;
    cvn::setPrinterAnswerer([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("graphs%1.pdf").arg(++printed)));
        return true;
    });

    answer(-1); // cancelled: nothing printed
    g->TCPrintCommand_Click();
    EXPECT_EQ(printed, 0);

    answer(1); // all graphs
    g->TCPrintCommand_Click();
    EXPECT_EQ(printed, 1);
    EXPECT_GT(QFileInfo(dir.filePath("graphs1.pdf")).size(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g->GRGraphCheck(i)->isChecked(), i == 3) << "the window shows the last graph printed";

    // Save all graphs as JPEG: four numbered files, the choice of graph kept.
    g->GRGraphCheck(0)->setChecked(true);
    cvn::setFileDialogAnswerer([&](const cvn::FileDialogCall&) { return dir.filePath("shot.jpg"); });
    answer(1);
    EXPECT_TRUE(g->TCSaveCommand_Click());
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("shot_00%1.jpg").arg(n)))) << n;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("shot.jpg")));
    EXPECT_TRUE(g->GRGraphCheck(0)->isChecked());

    // The current graph only, and a cancelled choice that writes nothing.
    cvn::setFileDialogAnswerer([&](const cvn::FileDialogCall&) { return dir.filePath("one.bmp"); });
    answer(0);
    EXPECT_TRUE(g->TCSaveCommand_Click());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("one.bmp")));
    cvn::setFileDialogAnswerer([&](const cvn::FileDialogCall&) { return dir.filePath("two.bmp"); });
    answer(-1);
    EXPECT_FALSE(g->TCSaveCommand_Click());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("two.bmp")));
}

// With the Japanese library the chart's own texts are the fixed English ones;
// the value axis titles follow the library.
TEST(ConductivityGraphLanguages, JapaneseChartsCarryTheFixedEnglishTexts) {
    if (!libraryBuilt(1041) || !libraryBuilt(1033)) GTEST_SKIP() << "language libraries not built";
    for (int lcid : {1041, 1033}) {
        ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(lcid)));
        cvn::conductivity::ConductivityTest test;
        cvn::frmEcGraph2DTC g(&test);
        EXPECT_EQ(g.japaneseResources(), lcid == 1041);
        QStringList names;
        for (QAbstractSeries* s : g.ecGraph1()->chart()->series())
            names << s->name();
        if (lcid == 1041) {
            EXPECT_EQ(g.ecGraph1()->chart()->title(), "Hourly Data");
            EXPECT_TRUE(names.contains("Temperature")) << names.join(", ").toStdString();
        } else {
            EXPECT_EQ(g.ecGraph1()->chart()->title(), cvn::GetResourceText(11802));
            EXPECT_TRUE(names.contains(cvn::GetResourceText(6526)));
        }
    }
}

} // namespace
