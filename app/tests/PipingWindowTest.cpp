// The piping window in the real main window: File > New Piping, the units
// menu, the piping popup menu's commands, the builder's export and the save
// question on closing.

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "piping/ui/PropertyGrid.h"
#include "piping/ui/frmPiping.h"

#include "AppTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app::test;
using cvn::piping::frmPiping;

namespace {

struct PipingInMainWindow : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            return (c.style & 7) == cvn::vbYesNoCancel ? closeAnswer : cvn::vbOK;
        });
        cvn::setFileDialogAnswerer([](const cvn::FileDialogCall&) { return QString(); });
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
    frmPiping* openPiping() {
        w->menuItem("mnuPiping")->trigger();
        return dynamic_cast<frmPiping*>(w->ActiveForm());
    }
    QString addPipePair(frmPiping* p) {
        cvn::piping::PipingNetwork& net = p->network();
        const QString key = net.MakeNodeKey(cvn::piping::kPipePairKeyPrefix);
        net.AddPipingUnit(cvn::piping::PipePairUnit, 0, 0, "Header", QString(), key, 2, 0, 200, 0, {4, 4},
                          {1, 1});
        net.tree.addNode(QString(), key, "Header", cvn::piping::nodeImage(cvn::piping::PipePairUnit, false));
        p->RefreshTreeView();
        // Added past the tree commands: marked unsaved as they mark it.
        p->setChanged(true);
        return key;
    }

    std::unique_ptr<Corvane> w;
    QStringList messages;
    int closeAnswer = cvn::vbNo;
};

} // namespace

TEST_F(PipingInMainWindow, NewPipingOpensOneWindowThatFollowsTheUnitsMenu) {
    frmPiping* p = openPiping();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Piping Module");
    EXPECT_TRUE(w->registry().frmPipingWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
    EXPECT_EQ(openPiping(), p); // brought forward, not a second one
    EXPECT_EQ(w->registry().windowCounter, 1);
    // The piping window has its own file commands.
    EXPECT_FALSE(w->menuItem("mnuFileSave")->isEnabled());

    const QString key = addPipePair(p);
    p->selectNode(key);
    EXPECT_NE(p->PropertyWindow1->item("Pipe 1 Length (ft)"), nullptr);
    w->menuItem("Metric")->trigger();
    EXPECT_TRUE(p->MetricCheck()->isChecked());
    ASSERT_NE(p->PropertyWindow1->item("Pipe 1 Length (m)"), nullptr);
    EXPECT_EQ(p->PropertyWindow1->item("Pipe 1 Length (m)")->value.toString(), "60.96");
    w->menuItem("English")->trigger();
    EXPECT_FALSE(p->MetricCheck()->isChecked());
    EXPECT_NE(p->PropertyWindow1->item("Pipe 1 Length (ft)"), nullptr);
}

TEST_F(PipingInMainWindow, ClosingAsksWhileTheWindowHoldsUnits) {
    frmPiping* p = openPiping();
    ASSERT_NE(p, nullptr);
    addPipePair(p);
    auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget());
    ASSERT_NE(sub, nullptr);
    closeAnswer = cvn::vbCancel;
    EXPECT_FALSE(sub->close());
    EXPECT_TRUE(w->registry().frmPipingWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
    EXPECT_EQ(messages.value(0), "Save Piping Module before closing?");
    closeAnswer = cvn::vbNo;
    EXPECT_TRUE(sub->close());
    QApplication::processEvents();
    EXPECT_FALSE(w->registry().frmPipingWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 0);
    // A later New Piping starts a fresh window.
    frmPiping* again = openPiping();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pipingUnitCount(), 0);
}

TEST_F(PipingInMainWindow, PopupItemsSendTheirTreeCommands) {
    frmPiping* p = openPiping();
    ASSERT_NE(p, nullptr);
    QStringList commands;
    for (const char* c : {"Add Pipe Pair", "Add Circuit", "Delete Node", "Copy Node"})
        p->treeCommandHandlers.insert(c, [&commands, c] { commands << c; });
    for (const char* item : {"mnuAddPipePair", "mnuAddCircuit", "mnuDeleteNode", "mnuCopyNode"})
        w->menuItem(item)->trigger();
    EXPECT_EQ(commands, (QStringList{"Add Pipe Pair", "Add Circuit", "Delete Node", "Copy Node"}));

    // The piping-system items need an open builder.
    QList<int> imports;
    p->importPipingSystem = [&imports, p](const QString&) { imports << p->systemImportType; };
    w->menuItem("mnuAddPipingSystem")->trigger();
    EXPECT_TRUE(imports.isEmpty());
    EXPECT_EQ(messages.value(0), "This feature requires an open Piping System Builder module.");
    w->menuItem("mnuPipingSystemBuilder")->trigger();
    w->menuItem("mnuAddPipingSystem")->trigger();
    w->menuItem("mnuAddPipingSystemAndCalculateAll")->trigger();
    EXPECT_EQ(imports, (QList<int>{0, 1}));
    EXPECT_EQ(w->registry().pipingSystemBuilderIndex[0], 0);
}

TEST_F(PipingInMainWindow, TheBuilderExportOpensThePipingWindowAndImportsWithTheCalculation) {
    w->menuItem("mnuPipingSystemBuilder")->trigger();
    auto* builder = dynamic_cast<cvn::frmPipingSystemBuilder*>(w->ActiveForm());
    ASSERT_NE(builder, nullptr);
    builder->btnExport_Click();
    EXPECT_TRUE(w->registry().frmPipingWindowExists);
    auto* p = dynamic_cast<frmPiping*>(w->ActiveForm());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->systemImportType, 1);
    // The import took the open builder, which clears the builder choice.
    EXPECT_EQ(w->registry().pipingSystemBuilderIndex[0], -1);
    EXPECT_GT(p->design.network.pipingUnitCount(), 0);
    // Exporting again uses the open window.
    builder->btnExport_Click();
    EXPECT_EQ(w->registry().windowCounter, 2);
}
