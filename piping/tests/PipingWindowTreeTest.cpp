// Editing the piping tree in the real piping window: right clicks on
// TreeView1 with the piping popup menu's items, renaming in place, copy and
// paste, drag and drop, delete and Clear, and the node kinds and pump marks
// of a design saved and opened again.
#include "piping/ui/frmPiping.h"

#include "common/ui/MessageBox.h"
#include "piping/tests/PipingTestSupport.h"
#include "piping/ui/PipingTreeController.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

class PipingWindowTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadPipingTexts();
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return answer;
        });
        window = std::make_unique<frmPiping>();
        window->Form_Load();
        tree = window->findChild<QTreeWidget*>("TreeView1");
        ASSERT_NE(tree, nullptr);
        // The main window's popup: its items send their commands to the window.
        for (const char* name :
             {"mnuAddPipePair", "mnuAddReverseReturnPipePair", "mnuAddCircuit", "mnuCopyNode", "mnuPasteNode",
              "mnuDeleteNode", "mnuAddCirculationPump", "mnuRemoveCirculationPump"}) {
            QAction* a = popup.addAction(name);
            a->setObjectName(name);
            QObject::connect(a, &QAction::triggered, [this, a] {
                window->TreeViewPopupMenuSelect(pipingTreeCommandForMenuItem(a->objectName()));
            });
        }
        ASSERT_NE(window->treeController, nullptr);
        window->treeController->setPopupMenu(&popup);
        window->treeController->popupMenuExec = [this](QMenu* menu, const QPoint&) {
            if (choose.isEmpty()) return;
            QAction* a = menu->findChild<QAction*>(choose);
            ASSERT_NE(a, nullptr);
            if (a->isEnabled()) a->trigger();
        };
        window->resize(900, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        setMsgBoxAnswerer({});
    }
    QPoint emptySpace() const { return QPoint(5, tree->viewport()->height() - 5); }
    QPoint at(const QString& key) const {
        QTreeWidgetItem* item = window->treeController->itemForKey(key);
        EXPECT_NE(item, nullptr) << key.toStdString();
        return item ? tree->visualItemRect(item).center() : QPoint();
    }
    void rightClick(const QPoint& pos, const QString& item) {
        choose = item;
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, pos);
        choose.clear();
    }
    void drop(const QPoint& pos, const QString& key) {
        QMimeData data;
        data.setText(key);
        QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(tree->viewport(), &enter);
        QDropEvent e(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(tree->viewport(), &e);
    }
    PipingNetwork& net() { return window->design.network; }

    std::unique_ptr<frmPiping> window;
    QTreeWidget* tree = nullptr;
    QMenu popup;
    QString choose;
    QStringList messages;
    int answer = vbOK;
};

} // namespace

TEST_F(PipingWindowTreeTest, AddRenameCopyPasteDragDeleteAndClear) {
    rightClick(emptySpace(), "mnuAddPipePair");                // PKey - 0
    rightClick(at("PKey - 0"), "mnuAddCircuit");               // CKey - 1
    rightClick(at("PKey - 0"), "mnuAddReverseReturnPipePair"); // PRRKey - 2
    EXPECT_EQ(net().tree.childKeys("PKey - 0"), QStringList({"CKey - 1", "PRRKey - 2"}));
    EXPECT_TRUE(window->PISaveCommand->isEnabled());
    EXPECT_TRUE(window->PIClearCommand->isEnabled());
    EXPECT_EQ(window->popupNodeKey, "PKey - 0");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);

    // Renaming in place renames the unit; a taken name is refused.
    auto edit = [&](const QString& key, const QString& text) {
        QTreeWidgetItem* item = window->treeController->itemForKey(key);
        tree->setCurrentItem(item);
        tree->editItem(item);
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    edit("CKey - 1", "Loop A");
    EXPECT_EQ(net().unitByKey("CKey - 1")->name, "Loop A");
    EXPECT_EQ(window->treeController->itemForKey("CKey - 1")->text(0), "Loop A");
    messages.clear();
    edit("CKey - 1", "Pipe Pair");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(net().unitByKey("CKey - 1")->name, "Loop A");

    // Copy the pair with its subtree and paste it at the top level.
    rightClick(at("PKey - 0"), "mnuCopyNode");
    rightClick(emptySpace(), "mnuPasteNode");
    EXPECT_EQ(net().tree.rootKeys(), QStringList({"PKey - 0", "PKey - 3"}));
    EXPECT_EQ(net().tree.childKeys("PKey - 3"), QStringList({"CKey - 4", "PRRKey - 5"}));
    EXPECT_EQ(net().unitByKey("CKey - 4")->name, "Loop A");
    EXPECT_EQ(tree->topLevelItemCount(), 2);

    // Drag the copied circuit under the other pair's reverse-return pair.
    drop(at("PRRKey - 2"), "CKey - 4");
    EXPECT_EQ(net().tree.childKeys("PRRKey - 2"), QStringList{"CKey - 4"});
    // A reverse-return pair dropped on empty space is refused.
    messages.clear();
    drop(emptySpace(), "PRRKey - 5");
    EXPECT_EQ(messages, QStringList{"Reverse return elements can't be placed at the root level."});

    // Delete the pasted pair: its units go, the others stay paired with their nodes.
    rightClick(at("PKey - 3"), "mnuDeleteNode");
    EXPECT_EQ(net().pipingUnitCount(), 4);
    for (const QString& key : net().tree.keys())
        EXPECT_GE(net().FindPipingUnitIndex(key), 0) << key.toStdString();
    EXPECT_EQ(net().tree.count(), 4);

    // Clear: No keeps everything, Yes empties the window.
    answer = vbNo;
    QTest::mouseClick(window->PIClearCommand, Qt::LeftButton);
    EXPECT_EQ(net().pipingUnitCount(), 4);
    answer = vbYes;
    QTest::mouseClick(window->PIClearCommand, Qt::LeftButton);
    EXPECT_EQ(net().pipingUnitCount(), 0);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(window->PISaveCommand->isEnabled());
    EXPECT_FALSE(window->PIClearCommand->isEnabled());
    rightClick(emptySpace(), "mnuAddCircuit");
    EXPECT_EQ(net().tree.keys(), QStringList{"CKey - 0"});
}

TEST_F(PipingWindowTreeTest, NodeKindsAndPumpMarksSurviveSaveAndOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    rightClick(emptySpace(), "mnuAddPipePair");                // PKey - 0
    rightClick(at("PKey - 0"), "mnuAddReverseReturnPipePair"); // PRRKey - 1
    rightClick(at("PRRKey - 1"), "mnuAddCircuit");             // CKey - 2
    rightClick(at("CKey - 2"), "mnuAddCirculationPump");
    EXPECT_EQ(net().tree.node("CKey - 2").image, "Circuit with Pump");
    const QString path = dir.filePath("kinds.qfd");
    ASSERT_TRUE(window->savePipingFile(path));

    frmPiping reopened;
    reopened.Form_Load();
    ASSERT_TRUE(reopened.openPipingFile(path));
    const PipingNetwork& back = reopened.design.network;
    struct Kind {
        const char* key;
        int16_t unitType;
        const char* image;
    };
    const Kind kinds[] = {{"PKey - 0", PipePairUnit, "Pipe Pair"},
                          {"PRRKey - 1", ReverseReturnPipePairUnit, "Reverse Return Pipe Pair"},
                          {"CKey - 2", CircuitUnit, "Circuit with Pump"}};
    for (const Kind& k : kinds) {
        ASSERT_NE(back.unitByKey(k.key), nullptr) << k.key;
        EXPECT_EQ(back.unitByKey(k.key)->unitType, k.unitType) << k.key;
        EXPECT_EQ(back.tree.node(k.key).image, k.image) << k.key;
    }
    EXPECT_EQ(back.tree.parentKey("CKey - 2"), "PRRKey - 1");
    EXPECT_TRUE(back.unitByKey("CKey - 2")->circulationPumpExists);
    EXPECT_EQ(back.nodeKeyCounter, 3);
    // The reopened window's tree editing goes on with new keys.
    reopened.treeController->TreeViewPopupMenuSelect(TreeCommand::AddPipePair);
    EXPECT_TRUE(back.tree.contains("PKey - 3"));
}
