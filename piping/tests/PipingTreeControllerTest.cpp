// The piping tree's editing behaviour on a tree view with the piping popup
// menu's items: right clicks and the items they enable, the tree commands
// the items send, renaming in place, drag and drop with the auto-scroll
// timer, deleting and clearing.
#include "piping/ui/PipingTreeController.h"

#include "common/ui/MessageBox.h"
#include "piping/tests/PipingTestSupport.h"
#include "piping/ui/frmGHXModuleOptions.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <initializer_list>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

// Drives a PipingTreeController through real mouse, key and drag events on a shown QTreeWidget and
// checks the tree view, the design's network and the hooks the controller calls. The fixture plays
// the main window: popupMenuExec stands in for showing the menu, notes which items are enabled and
// triggers the one named in `choose`, whose command goes back to the controller. Message boxes are
// answered from `answer` and their texts collected. As units are numbered by one counter, the keys
// in a test follow from the order of its clicks.
const char* const kItems[] = {"mnuAddPipePair",
                              "mnuAddReverseReturnPipePair",
                              "mnuAddCircuit",
                              "mnuAddPipingSystemAndCalculateAll",
                              "mnuAddPipingSystem",
                              "mnuAddGHXModule",
                              "mnuAddSubheader",
                              "mnuAddPreSubheader",
                              "mnuPipeAndFittingManager",
                              "mnuCopyNode",
                              "mnuPasteNode",
                              "mnuDeleteNode",
                              "mnuAddCirculationPump",
                              "mnuRemoveCirculationPump",
                              "mnuResetBalancingValves"};

// Holds the window and everything the controller works with. SetUp must install the message box
// answerer and the hooks before a test sends its first click, because popups, dialogs and messages
// would otherwise not come back to the test.
class TreeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadPipingTexts();
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return answer;
        });
        clearMsgBoxLog();
        auto* layout = new QVBoxLayout(&window);
        tree = new QTreeWidget(&window);
        tree->setObjectName("TreeView1");
        tree->setHeaderHidden(true);
        layout->addWidget(tree);
        for (const char* name : {"PISaveCommand", "PIPrintCommand", "PIImportCommand", "PIClearCommand"}) {
            auto* b = new QPushButton(name, &window);
            b->setObjectName(name);
            // The buttons start disabled, so one found enabled later must have been switched on by
            // an edit.
            b->setEnabled(false);
            layout->addWidget(b);
        }
        tabs = new QTabWidget(&window);
        tabs->setObjectName("PITabs");
        tabs->addTab(new QWidget, "a");
        tabs->addTab(new QWidget, "b");
        layout->addWidget(tabs);
        // The main window's popup: its items send their commands back to the window.
        for (const char* name : kItems) {
            QAction* a = popup.addAction(name);
            a->setObjectName(name);
            QObject::connect(a, &QAction::triggered, [this, a] {
                controller->TreeViewPopupMenuSelect(pipingTreeCommandForMenuItem(a->objectName()));
            });
        }
        controller = new PipingTreeController(tree, design, &window);
        controller->setPopupMenu(&popup);
        // The window's part of the edits: its commands offered and withdrawn,
        // its first page shown after Clear.
        controller->unitsAdded = [this] {
            // Save is left out here, and Import is left out of the networkEmptied hook below, so
            // importing stays possible when the last unit has gone.
            setButtons({"PIPrintCommand", "PIImportCommand", "PIClearCommand"}, true);
        };
        controller->networkEmptied = [this] { setButtons({"PIPrintCommand", "PIClearCommand"}, false); };
        controller->networkCleared = [this] { tabs->setCurrentIndex(0); };
        controller->popupMenuExec = [this](QMenu* menu, const QPoint&) {
            // The enabled items are recorded before anything is triggered, since the command may
            // change the network and with it what the menu would offer. `enabled` therefore
            // describes the menu as it popped up.
            enabled.clear();
            for (QAction* a : menu->actions())
                if (a->isEnabled()) enabled << a->objectName();
            if (!choose.isEmpty()) {
                QAction* a = menu->findChild<QAction*>(choose);
                ASSERT_NE(a, nullptr) << choose.toStdString();
                // A disabled item is left alone, as a user could not pick it. Tests rely on this
                // to show that choosing a withdrawn item changes nothing.
                if (a->isEnabled()) a->trigger();
            }
        };
        window.resize(300, 400);
        window.show();
        // Clicks are aimed at item rectangles in the viewport, which need a window that is shown
        // and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The answerer captures this fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { setMsgBoxAnswerer({}); }

    // A point 20 pixels above the bottom edge, which is free of items only while the tree is
    // short. A test that fills the view cannot use it as empty space.
    QPoint emptySpace() const { return QPoint(5, tree->viewport()->height() - 20); }
    QPoint at(const QString& key) const {
        QTreeWidgetItem* item = controller->itemForKey(key);
        EXPECT_NE(item, nullptr) << key.toStdString();
        // An unknown key fails the test but does not stop it; the click then lands on the
        // viewport's corner, so look at the first failure.
        return item ? tree->visualItemRect(item).center() : QPoint();
    }
    // A right click at pos choosing the item `item` (empty: none).
    void rightClick(const QPoint& pos, const QString& item = QString()) {
        // `choose` must be set before the click, because the popup hook reads it while the click
        // is being handled, and cleared afterwards so that the next click picks nothing by
        // accident.
        choose = item;
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, pos);
        choose.clear();
    }
    QStringList keys() const { return design.network.tree.keys(); }
    void sendDrag(const QPoint& pos, const QString& text, bool drop) {
        QMimeData data;
        // A null string sends a drag with no text at all, which differs from one carrying an empty
        // text.
        if (!text.isNull()) data.setText(text);
        // A drag enters the tree before it moves or drops there.
        QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(tree->viewport(), &enter);
        if (drop) {
            QDropEvent e(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
            // The events go to the viewport, where a scroll area receives its drags, and sendEvent
            // delivers them before returning, so the local mime data lives long enough.
            QApplication::sendEvent(tree->viewport(), &e);
        } else {
            QDragMoveEvent e(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(tree->viewport(), &e);
        }
    }
    bool buttonOn(const char* name) const { return window.findChild<QPushButton*>(name)->isEnabled(); }
    void setButtons(std::initializer_list<const char*> names, bool on) {
        for (const char* name : names)
            window.findChild<QPushButton*>(name)->setEnabled(on);
    }

    QWidget window;
    QTreeWidget* tree = nullptr;
    QTabWidget* tabs = nullptr;
    QMenu popup;
    PipingDesign design;
    PipingTreeController* controller = nullptr;
    QStringList enabled;
    QString choose;
    QStringList messages;
    // The default suits plain notices; a test of a question sets its own answer first.
    int answer = vbOK;
};

} // namespace

TEST_F(TreeControllerTest, RightClicksEnableItemsByPlaceAndAddUnits) {
    rightClick(emptySpace());
    EXPECT_EQ(enabled, QStringList({"mnuAddPipePair", "mnuAddCircuit", "mnuAddPipingSystemAndCalculateAll",
                                    "mnuAddPipingSystem", "mnuAddGHXModule", "mnuAddSubheader",
                                    "mnuAddPreSubheader"}));
    rightClick(emptySpace(), "mnuAddPipePair");
    ASSERT_EQ(keys(), QStringList{"PKey - 0"});
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Pipe Pair");
    EXPECT_EQ(PipingTreeController::keyOf(tree->currentItem()), "PKey - 0");
    EXPECT_EQ(controller->dropHighlight(), "PKey - 0");
    // Save follows the window's unsaved changes, not the command.
    for (const char* name : {"PIPrintCommand", "PIImportCommand", "PIClearCommand"})
        EXPECT_TRUE(buttonOn(name)) << name;
    const PipingUnit& pair = *design.network.pipingUnits[0];
    // The length of a new pipe pair comes from the design's presets, so the check reads the preset
    // instead of repeating a number.
    EXPECT_EQ(pair.pipeSection[1]->Length, design.presets.leadPipeDistance[0]);
    EXPECT_EQ(pair.pipeSection[1]->pipeSize, 4);
    EXPECT_EQ(pair.pipeSection[1]->pipeType, 1);

    rightClick(at("PKey - 0"), "mnuAddCircuit");
    ASSERT_EQ(design.network.tree.childKeys("PKey - 0"), QStringList{"CKey - 1"});
    EXPECT_EQ(design.network.unitByKey("CKey - 1")->pipeSection[0]->Length, 300);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Circuit");
    // A parent opens when a child is added, which also matters to these tests: a child in a closed
    // branch has no rectangle to click.
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_EQ(design.network.monitor.includedCircuitNumber, 1);

    // A circuit takes pipe pairs and circuits, no modules, no reverse-return pairs.
    rightClick(at("CKey - 1"));
    for (const char* on :
         {"mnuAddPipePair", "mnuAddCircuit", "mnuCopyNode", "mnuDeleteNode", "mnuAddCirculationPump"})
        EXPECT_TRUE(enabled.contains(on)) << on;
    for (const char* off : {"mnuAddReverseReturnPipePair", "mnuAddGHXModule", "mnuRemoveCirculationPump"})
        EXPECT_FALSE(enabled.contains(off)) << off;
    // A left click selects and shows, and pops up nothing.
    enabled.clear();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at("PKey - 0"));
    EXPECT_TRUE(enabled.isEmpty());
    EXPECT_EQ(design.currentUnitIndex, 0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, emptySpace());
    // A left click beside the nodes clears the selection instead of keeping the last node current.
    EXPECT_EQ(tree->currentItem(), nullptr);
}

TEST_F(TreeControllerTest, CopyPasteAndDeleteFollowTheCopyState) {
    rightClick(emptySpace(), "mnuAddPipePair");
    rightClick(at("PKey - 0"), "mnuAddCircuit");
    rightClick(at("PKey - 0"), "mnuCopyNode");
    EXPECT_TRUE(controller->copyPending);
    // Two pastes in a row show that a paste does not use up the copy. The copied branch has two
    // units, so the first paste takes numbers 2 and 3 and the second takes 4 and 5, which makes
    // six units.
    rightClick(emptySpace(), "mnuPasteNode");
    rightClick(emptySpace(), "mnuPasteNode");
    EXPECT_EQ(design.network.tree.rootKeys(), QStringList({"PKey - 0", "PKey - 2", "PKey - 4"}));
    EXPECT_EQ(design.network.tree.childKeys("PKey - 4"), QStringList{"CKey - 5"});
    EXPECT_EQ(design.network.pipingUnitCount(), 6);
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_TRUE(tree->topLevelItem(2)->isExpanded()) << "the pasted subtree is shown";
    // A paste into the copied node's own subtree is refused.
    rightClick(at("CKey - 1"), "mnuPasteNode");
    // The target is a circuit inside the copied branch, so the circular rule would apply too; the
    // message shows that the circuit rule answers first.
    EXPECT_EQ(messages.last(), "Can't copy pipe pairs to circuits.");
    EXPECT_EQ(design.network.pipingUnitCount(), 6);
    // Deleting the copied node's circuit cancels the copy; paste is off.
    rightClick(at("CKey - 1"), "mnuDeleteNode");
    EXPECT_FALSE(controller->copyPending);
    EXPECT_TRUE(controller->copiedNode.isEmpty());
    rightClick(emptySpace());
    EXPECT_FALSE(enabled.contains("mnuPasteNode"));
    // Paste is chosen although it is off: the count stays at 5, that is six units less the deleted
    // circuit.
    rightClick(emptySpace(), "mnuPasteNode");
    EXPECT_EQ(design.network.pipingUnitCount(), 5);
    EXPECT_EQ(tree->topLevelItemCount(), 3);
}

TEST_F(TreeControllerTest, ReverseReturnPairsStayOffTheTopLevel) {
    rightClick(emptySpace(), "mnuAddPipePair");
    rightClick(at("PKey - 0"), "mnuAddReverseReturnPipePair");
    ASSERT_EQ(design.network.tree.childKeys("PKey - 0"), QStringList{"PRRKey - 1"});
    rightClick(at("PRRKey - 1"), "mnuCopyNode");
    messages.clear();
    rightClick(emptySpace(), "mnuPasteNode");
    // The messages were cleared just before, so comparing the whole list also proves that the
    // refusal is reported once and not twice.
    EXPECT_EQ(messages, QStringList{"Reverse return elements can't be placed at the root level."});
    // The pair with a reverse-return child offers circuits only.
    rightClick(at("PKey - 0"));
    for (const char* off : {"mnuAddPipePair", "mnuAddReverseReturnPipePair", "mnuAddGHXModule",
                            "mnuAddSubheader", "mnuAddPreSubheader"})
        EXPECT_FALSE(enabled.contains(off)) << off;
    EXPECT_TRUE(enabled.contains("mnuAddCircuit"));
    // Dropped on empty space it is refused too.
    messages.clear();
    sendDrag(emptySpace(), "PRRKey - 1", true);
    EXPECT_EQ(messages, QStringList{"Reverse return elements can't be placed at the root level."});
    // The refused drop must leave the node under its old parent, with no unit added or lost.
    EXPECT_EQ(design.network.tree.parentKey("PRRKey - 1"), "PKey - 0");
    EXPECT_EQ(design.network.pipingUnitCount(), 2);
}

TEST_F(TreeControllerTest, RenamingInPlaceRenamesTheUnitOrIsRefused) {
    rightClick(emptySpace(), "mnuAddPipePair");
    rightClick(emptySpace(), "mnuAddCircuit");
    // Edits the node's text in place as the user does: F2, type, Enter.
    auto edit = [&](const QString& text) {
        QTreeWidgetItem* item = controller->itemForKey("CKey - 1");
        tree->setCurrentItem(item);
        tree->editItem(item);
        // The tree creates its line edit as a child of the viewport while a node is edited. The
        // search takes the first one found, so a closed editor still waiting for deletion could be
        // mistaken for the new one; that is why the lambda flushes deferred deletes at its end.
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the delegate commits on the next turn
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor goes
    };
    edit("Loop A");
    EXPECT_EQ(design.network.unitByKey("CKey - 1")->name, "Loop A");
    EXPECT_EQ(design.network.unitByKey("CKey - 1")->displayName, "Loop A");
    EXPECT_EQ(controller->itemForKey("CKey - 1")->text(0), "Loop A");
    // The third name belongs to the pair added first. After each refusal the node must show the
    // old name again, since the editor has already put the rejected text into the view.
    for (const char* bad : {"", "  ", "Pipe Pair"}) {
        messages.clear();
        edit(bad);
        EXPECT_EQ(messages.size(), 1) << bad;
        EXPECT_EQ(design.network.unitByKey("CKey - 1")->name, "Loop A");
        EXPECT_EQ(controller->itemForKey("CKey - 1")->text(0), "Loop A");
    }
    // A caption that differs from the name (set by the caption pane) is no rename.
    controller->itemForKey("CKey - 1")->setText(0, "Loop A 300 ft");
    EXPECT_EQ(design.network.unitByKey("CKey - 1")->name, "Loop A");
}

TEST_F(TreeControllerTest, DragOverSwitchesTheAutoScrollByBand) {
    // Bands of 100 twips (15 twips to a pixel) at the top and the bottom.
    const int h = tree->viewport()->height();
    ASSERT_TRUE(tree->viewport()->acceptDrops());
    struct Case {
        int y;
        bool on;
        int direction;
    };
    // 100 twips are about 6.7 pixels: y = 3 is 45 twips and lies inside the band, y = 7 is 105 and
    // lies outside. The middle row follows one that started the timer, so it also proves that
    // leaving a band stops it.
    const Case cases[] = {
        {3, true, -1}, {h - 3, true, 1}, {h / 2, false, 0}, {7, false, 0}, {h - 7, false, 0}};
    for (const Case& c : cases) {
        sendDrag(QPoint(10, c.y), "x", false);
        EXPECT_EQ(controller->Timer1.isActive(), c.on) << c.y;
        // The direction is compared only while scrolling is on; with the timer stopped it has no
        // effect, and the 0 in those rows is only a filler.
        if (c.on) {
            EXPECT_EQ(controller->autoScrollDirection, c.direction) << c.y;
        }
        // The position is kept in twips, so 3 pixels are stored as 45.
        EXPECT_EQ(controller->lastDragY, c.y * 15);
    }
    EXPECT_EQ(controller->Timer1.interval(), 500);
}

TEST_F(TreeControllerTest, AutoScrollMovesOneLineAndFollowsTheNodeUnderThePointer) {
    // The units go straight into the network, which the view does not notice by itself; syncTree
    // brings the items over. Forty rows are enough to make the view scroll.
    for (int i = 0; i < 40; ++i)
        design.network.AddTreeNode(PipePairUnit, {}, 100, 4, 1);
    controller->syncTree();
    QApplication::processEvents(); // lays the items out
    auto* bar = tree->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(5);
    sendDrag(QPoint(10, 3), "x", false);
    ASSERT_TRUE(controller->Timer1.isActive());
    // Each tick highlights the node under the pointer, then scrolls one line up.
    const QString first = PipingTreeController::keyOf(tree->itemAt(QPoint(10, 3)));
    // The tick is called directly instead of waiting 500 ms for the timer, so each call accounts
    // for exactly one step of the scroll bar.
    controller->autoScrollTick();
    EXPECT_EQ(controller->dropHighlight(), first);
    EXPECT_EQ(bar->value(), 4);
    const QString second = PipingTreeController::keyOf(tree->itemAt(QPoint(10, 3)));
    // The pointer has stayed where it was while the rows moved by one, so another node now lies
    // under it, and the next tick must highlight that one.
    EXPECT_NE(second, first);
    controller->autoScrollTick();
    EXPECT_EQ(controller->dropHighlight(), second);
    EXPECT_EQ(bar->value(), 3);
    sendDrag(QPoint(10, tree->viewport()->height() - 3), "x", false);
    controller->autoScrollTick();
    // In the bottom band the direction turns: the bar goes from 3 back to 4.
    EXPECT_EQ(bar->value(), 4);
}

TEST_F(TreeControllerTest, DropsMoveNodesOrChangeNothing) {
    rightClick(emptySpace(), "mnuAddPipePair");   // PKey - 0
    rightClick(at("PKey - 0"), "mnuAddPipePair"); // PKey - 1 under 0
    rightClick(at("PKey - 1"), "mnuAddCircuit");  // CKey - 2 under 1
    rightClick(at("PKey - 1"), "mnuAddCircuit");  // CKey - 3 under 1
    rightClick(emptySpace(), "mnuAddCircuit");    // CKey - 4 top
    // The copy is made only so that the end of the test can check what becomes of its key when the
    // node is renumbered.
    rightClick(at("CKey - 2"), "mnuCopyNode");
    // A pipe pair on a circuit: refused.
    messages.clear();
    sendDrag(at("CKey - 4"), "PKey - 1", true);
    EXPECT_EQ(messages, QStringList{"Can't copy pipe pairs to circuits."});
    // A node on its own child: circular.
    messages.clear();
    // CKey - 2 is a circuit and also lies below PKey - 0, so two rules forbid this drop. The test
    // asks for one message without fixing which.
    sendDrag(at("CKey - 2"), "PKey - 0", true);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(design.network.tree.rootKeys(), QStringList({"PKey - 0", "CKey - 4"}));
    // Foreign text and drags without text do nothing.
    sendDrag(at("PKey - 0"), "some text", true);
    // QString() is null, so this drag carries no text, while the drag before it carries text that
    // is no node's key.
    sendDrag(emptySpace(), QString(), true);
    EXPECT_EQ(design.network.tree.rootKeys(), QStringList({"PKey - 0", "CKey - 4"}));
    // A circuit onto the pair that has circuits: its last child, same key.
    sendDrag(at("PKey - 1"), "CKey - 4", true);
    EXPECT_EQ(design.network.tree.childKeys("PKey - 1"), QStringList({"CKey - 2", "CKey - 3", "CKey - 4"}));
    EXPECT_TRUE(controller->dropHighlight().isEmpty());
    // The pair onto empty space: top level, own key, circuits renumbered.
    sendDrag(emptySpace(), "PKey - 1", true);
    EXPECT_EQ(design.network.tree.rootKeys(), QStringList({"PKey - 0", "PKey - 1"}));
    // The counter stood at 5 after the five units above, so circuits 2, 3 and 4 become 5, 6 and 7
    // in the same order. The pair itself keeps its key.
    EXPECT_EQ(design.network.tree.childKeys("PKey - 1"), QStringList({"CKey - 5", "CKey - 6", "CKey - 7"}));
    EXPECT_EQ(design.network.pipingUnitCount(), 5);
    EXPECT_TRUE(controller->itemForKey("PKey - 1")->isExpanded());
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 3);
    // The copy was taken as CKey - 2, a key that no longer exists. Had the controller not carried
    // it over to the new key, the next paste would look for a missing node.
    EXPECT_EQ(controller->copiedNode, "CKey - 5") << "the pending copy follows its node";
    // The tree and the unit list must still agree on the keys after the renumbering.
    for (const QString& key : keys())
        EXPECT_GE(design.network.FindPipingUnitIndex(key), 0) << key.toStdString();
}

TEST_F(TreeControllerTest, DeletingTheLastNodeEmptiesTheWindow) {
    rightClick(emptySpace(), "mnuAddPipePair");
    rightClick(at("PKey - 0"), "mnuAddCircuit");
    rightClick(at("CKey - 1"), "mnuAddCirculationPump");
    EXPECT_EQ(design.network.circPumpCount(), 1);
    EXPECT_EQ(design.network.tree.node("CKey - 1").image, "Circuit with Pump");
    rightClick(at("CKey - 1"));
    EXPECT_TRUE(enabled.contains("mnuRemoveCirculationPump"));
    EXPECT_FALSE(enabled.contains("mnuAddCirculationPump"));
    bool summaryReset = false;
    controller->resetSummaryResults = [&] { summaryReset = true; };
    // The parent is deleted, not the circuit that holds the pump, so the pump must go together
    // with the whole branch.
    rightClick(at("PKey - 0"), "mnuDeleteNode");
    EXPECT_EQ(design.network.pipingUnitCount(), 0);
    EXPECT_EQ(design.network.circPumpCount(), 0);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_TRUE(summaryReset);
    for (const char* name : {"PIPrintCommand", "PIClearCommand"})
        EXPECT_FALSE(buttonOn(name)) << name;
    rightClick(emptySpace(), "mnuAddCircuit");
    // Emptying the tree by deletion also resets the key counter, so the next unit gets number 0
    // and not 2.
    EXPECT_EQ(keys(), QStringList{"CKey - 0"}) << "keys start again at 0";
}

TEST_F(TreeControllerTest, ClearAsksAndEmptiesOnYesOnly) {
    rightClick(emptySpace(), "mnuAddPipePair");
    rightClick(emptySpace(), "mnuAddPipePair");
    rightClick(at("PKey - 0"), "mnuAddCirculationPump");
    rightClick(at("PKey - 0"), "mnuCopyNode");
    // Starting on the second page makes the return to page 0 visible after the clear.
    tabs->setCurrentIndex(1);
    // Any answer other than yes has to leave the units and the buttons untouched, and Cancel
    // counts as no.
    for (int no : {vbNo, vbCancel}) {
        answer = no;
        messages.clear();
        controller->PIClearCommand_Click();
        EXPECT_EQ(messages, QStringList{"Delete All?"});
        EXPECT_EQ(design.network.pipingUnitCount(), 2);
        EXPECT_TRUE(buttonOn("PIClearCommand"));
    }
    answer = vbYes;
    controller->PIClearCommand_Click();
    EXPECT_EQ(design.network.pipingUnitCount(), 0);
    EXPECT_EQ(design.network.circPumpCount(), 0);
    // A clear resets the counter as well as the lists, and drops the pending copy, whose key would
    // otherwise point at a node that is gone.
    EXPECT_EQ(design.network.nodeKeyCounter, 0);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(controller->copyPending);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(buttonOn("PIClearCommand"));
    EXPECT_TRUE(buttonOn("PIImportCommand"));
    rightClick(emptySpace());
    EXPECT_FALSE(enabled.contains("mnuPasteNode"));
}

TEST_F(TreeControllerTest, ModuleCommandsGoThroughTheBuilderDialog) {
    rightClick(emptySpace(), "mnuAddPipePair");
    // With #01 already in use by a unit, the dialog must propose #02. The manifold names below
    // still start at #01, since each kind of module is numbered by itself.
    design.network.pipingUnits[0]->groupName = "GHX Module #01";
    struct Built {
        int16_t type;
        QString parent;
        QString group;
    };
    QList<Built> built;
    // The hook only records what it is asked to build and adds no units, so the group names in use
    // stay the same from one command to the next.
    controller->addModuleUnits = [&](int16_t type, const QString& parent, const GHXModuleOptions& options) {
        built << Built{type, parent, options.groupName};
    };
    bool confirm = false;
    QString proposed;
    // Replaces running the dialog modally, which would block the test. The proposed name is read
    // before either button is clicked, as it stands when the dialog opens.
    controller->execDialog = [&](QDialog& dialog) {
        auto* builder = qobject_cast<frmGHXModuleOptions*>(&dialog);
        ASSERT_NE(builder, nullptr);
        proposed = builder->options.groupName;
        builder->show();
        if (confirm)
            builder->OKButton_Click();
        else
            builder->CancelButton_Click();
    };
    rightClick(at("PKey - 0"), "mnuAddGHXModule");
    EXPECT_EQ(proposed, "GHX Module #02");
    EXPECT_TRUE(built.isEmpty()) << "cancelled";
    confirm = true;
    rightClick(at("PKey - 0"), "mnuAddSubheader");
    rightClick(emptySpace(), "mnuAddPreSubheader");
    ASSERT_EQ(built.size(), 2);
    EXPECT_EQ(built[0].type, SubheaderModuleType);
    EXPECT_EQ(built[0].parent, "PKey - 0");
    EXPECT_EQ(built[0].group, "Manifold #01");
    EXPECT_EQ(built[1].type, PreSubheaderModuleType);
    // A module added from empty space has no parent node, which is passed on as an empty key and
    // not as the node clicked last.
    EXPECT_TRUE(built[1].parent.isEmpty());
    EXPECT_EQ(built[1].group, "Pre Manifold #01");
}
