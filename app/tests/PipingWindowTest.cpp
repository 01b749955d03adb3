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
#include "common/tests/QuickPng.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <tuple>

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
    // A new builder's module has no circuit: nothing the piping window could
    // calculate, so the export says so and opens no piping window.
    builder->btnExport_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Module \"Module 1\" holds no circuit")) << messages[0].toStdString();
    EXPECT_FALSE(w->registry().frmPipingWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
    // Two circuits beside the module runout: the network the piping window calculates.
    cvn::psb::BuilderModel& m = builder->model();
    m.systemFlowRate = 30;
    m.circuitLoopsPerInstallationUnit = 2;
    cvn::psb::ModuleConstructor& module = *m.manifold(0)->module(0);
    m.buildModuleCircuits(module, 2);
    module.circuitNumber = 2;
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

// A system of more units than a piping design holds (16 400 circuits, one a
// header section: 3 + 16 399 + 16 400 = 32 802 units) is refused at the
// export, naming its circuits and the limit, with no error number and no
// unit left in the piping window.
TEST_F(PipingInMainWindow, TheBuilderExportOfASystemTooLargeForADesignIsRefusedNamingItsCircuits) {
    w->menuItem("mnuPipingSystemBuilder")->trigger();
    auto* builder = dynamic_cast<cvn::frmPipingSystemBuilder*>(w->ActiveForm());
    ASSERT_NE(builder, nullptr);
    cvn::psb::BuilderModel& m = builder->model();
    m.systemFlowRate = 30;
    m.circuitLoopsPerInstallationUnit = 1;
    cvn::psb::ModuleConstructor& module = *m.manifold(0)->module(0);
    m.buildModuleCircuits(module, 16400);
    module.circuitNumber = 16400;
    messages.clear();
    builder->btnExport_Click();
    const QString all = messages.join(QStringLiteral("\n"));
    EXPECT_TRUE(all.contains(QStringLiteral("its 16400 circuits make 32802 piping units")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("at most 32767 (0 are there already)"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Overflow"))) << all.toStdString();
    for (const QString& message : messages)
        EXPECT_FALSE(QRegularExpression(QStringLiteral(" - \\d+$")).match(message).hasMatch())
            << message.toStdString();
    if (auto* p = dynamic_cast<frmPiping*>(w->ActiveForm())) {
        EXPECT_EQ(p->design.network.pipingUnitCount(), 0);
    }
}

// The piping window in the main window at its default size (1024 x 768), in
// every language: its command strip speaks the library's language, every
// page keeps the window inside the frame, and the property grid shows its
// names and values whole. Pictures of each page are kept in the build
// folder's "window-pictures" for a person to look at.
namespace {

struct PipingAtDefaultSize : ::testing::TestWithParam<int> {
    void SetUp() override {
        if (!libraryBuilt(GetParam())) GTEST_SKIP() << "library not built";
        cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall& c) {
            return (c.style & 7) == cvn::vbYesNoCancel ? cvn::vbNo : cvn::vbOK;
        });
        cvn::setFileDialogAnswerer([](const cvn::FileDialogCall&) { return QString(); });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(GetParam()));
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
    }
    // Rows of the grid whose name or value does not fit its column.
    static QStringList cutRows(QTreeWidget* grid) {
        QStringList cut;
        for (QTreeWidgetItemIterator it(grid); *it; ++it) {
            QTreeWidgetItem* row = *it;
            if (!row->parent() || !row->parent()->isExpanded()) continue;
            for (int column : {0, 1}) {
                const QRect cell = grid->visualRect(grid->indexFromItem(row, column));
                const int needed = grid->fontMetrics().horizontalAdvance(row->text(column)) + 6;
                if (needed > cell.width())
                    cut << QStringLiteral("%1 [%2]").arg(row->text(column)).arg(column);
            }
        }
        return cut;
    }

    std::unique_ptr<Corvane> w;
};

} // namespace

TEST_P(PipingAtDefaultSize, EveryPageStaysInsideTheFrameAndShowsItsTextsWhole) {
    const int lcid = GetParam();
    EXPECT_EQ(w->size(), QSize(1024, 768)) << "the main window's default size";
    w->menuItem("mnuPiping")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
    ASSERT_NE(sub, nullptr);
    auto* p = dynamic_cast<frmPiping*>(sub->widget());
    ASSERT_NE(p, nullptr);
    const QRect frame = w->mdiArea()->viewport()->rect();

    // The command strip: the library's words, whole.
    const std::tuple<QAbstractButton*, int, const char*> strip[] = {
        {p->PIOpenCommand, 1005, "Open"},    {p->PISaveCommand, 1007, "Save"},
        {p->PIPrintCommand, 16357, "Print"}, {p->PIImportCommand, 1500, "Import"},
        {p->PIClearCommand, 2833, "Clear"},  {p->MetricCheck(), 1015, "Metric"}};
    for (const auto& [button, id, english] : strip) {
        EXPECT_EQ(button->text(), GetResourceText(id)) << english;
        if (lcid != 1033) {
            EXPECT_NE(button->text(), QLatin1String(english)) << english;
        }
        EXPECT_LE(button->sizeHint().width(), button->width()) << english;
    }

    // A pipe pair selected: the grid shows its rows, every category open.
    cvn::piping::PipingNetwork& net = p->network();
    const QString key = net.MakeNodeKey(cvn::piping::kPipePairKeyPrefix);
    net.AddPipingUnit(cvn::piping::PipePairUnit, 0, 0, "Header", QString(), key, 2, 0, 200, 0, {4, 4},
                      {1, 1});
    net.tree.addNode(QString(), key, "Header", cvn::piping::nodeImage(cvn::piping::PipePairUnit, false));
    p->RefreshTreeView();
    p->selectNode(key);
    for (int c = 1; c <= p->PropertyWindow1->categoryCount(); ++c)
        p->PropertyWindow1->setCategoryExpanded(p->PropertyWindow1->categoryName(c), true);

    const QString folder = QStringLiteral(CORVANE_BINARY_DIR "/window-pictures");
    QDir().mkpath(folder);
    auto* grid = p->PropertyWindow1->findChild<QTreeWidget*>(QStringLiteral("PropertyGridTree"));
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < p->PITabs->count(); ++i) {
        SCOPED_TRACE(p->PITabs->tabText(i).toStdString());
        p->PITabs->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_TRUE(frame.contains(sub->geometry()))
            << "window " << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->width() << "x"
            << sub->height() << " in a frame of " << frame.width() << "x" << frame.height();
        cvn::test::saveQuickPng(w->grab().toImage(),
                                QStringLiteral("%1/%2-piping-page%3.png").arg(folder).arg(lcid).arg(i));
        // No text pressed below its height, none cut at its end.
        QStringList pressed;
        for (QLabel* l : p->PITabs->widget(i)->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(p) || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) continue;
            if (l->height() < l->fontMetrics().height()) pressed << l->objectName() + "=" + l->text();
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                pressed << l->objectName() + " cut=" + l->text();
        }
        EXPECT_EQ(pressed.join(QStringLiteral(", ")).toStdString(), "");
        if (i == 0) {
            EXPECT_EQ(cutRows(grid).join(QStringLiteral(", ")).toStdString(), "");
        }
    }
    // Back on the first page after every other: still inside.
    p->PITabs->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(frame.contains(sub->geometry()));
}

INSTANTIATE_TEST_SUITE_P(Languages, PipingAtDefaultSize, ::testing::Values(1033, 1041, 3082, 2052, 1042),
                         [](const auto& info) { return "L" + std::to_string(info.param); });
