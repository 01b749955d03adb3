// The rules behind the piping tree's commands: adding units by kind, the
// popup items enabled for the place clicked, moving nodes (to the top level
// and under another node), renaming, resetting balancing valves, when a
// delete cancels a pending copy, the command vocabulary of the menu, and
// the tree's node lookup and visit.
#include "piping/core/PipingTreeCommands.h"
#include "piping/core/PipingTree.h"
#include "piping/tests/PipingTestSupport.h"

#include <QHash>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

// Checks the piping tree's commands without a window. The NetworkTest cases build a small tree,
// run a command on net and compare the places that have to agree afterwards: the unit list, the
// tree nodes, the pumps and the collected messages. The popup rules return pairs of item and
// state, which enabledAfter applies to a pretend menu. Expected keys are often written out as
// literals, so the order in which a test adds units matters: one counter numbers all kinds
// together and starts at 0. The last two tests use no network, only the menu vocabulary and a bare
// PipingTree.
const QStringList kPopupItems{"mnuAddPipePair",
                              "mnuAddReverseReturnPipePair",
                              "mnuAddCircuit",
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

// The enabled items after applying states to a menu whose items all stood at `before`.
QStringList enabledAfter(const PopupItemStates& states, bool before) {
    // Seeding the items with `before` lets a test tell an item switched off from one the states
    // never mention: with true, an unmentioned item stays in the result, and with false it stays
    // out.
    std::map<QString, bool> menu;
    for (const QString& item : kPopupItems)
        menu[item] = before;
    // Pairs are applied in order, so a later pair for the same item wins. A name outside
    // kPopupItems has to fail here, because the loop that builds the result would never list it.
    for (const auto& [item, on] : states) {
        EXPECT_TRUE(kPopupItems.contains(item)) << item.toStdString();
        menu[item] = on;
    }
    // The result follows the order of kPopupItems, not that of the states, so a list compared with
    // it directly must be written in menu order.
    QStringList out;
    for (const QString& item : kPopupItems)
        if (menu[item]) out << item;
    return out;
}

} // namespace

TEST_F(NetworkTest, TreeAddsTakeNameKeyAndPipesByKind) {
    struct Case {
        int16_t kind;
        const char* name;
        const char* key;
        int16_t categories;
        const char* pipe0;
    };
    // The rows depend on each other: the number in each key comes from the shared counter (0, 1,
    // 2), and the pipe pair must come first because the two later units are added under it.
    const Case cases[] = {
        {PipePairUnit, "Pipe Pair", "PKey - 0", 2, "Supply"},
        {CircuitUnit, "Circuit", "CKey - 1", 3, "Pipe 1"},
        {ReverseReturnPipePairUnit, "Reverse Return Pipe Pair", "PRRKey - 2", 2, "Pipe 1"},
    };
    QString parent;
    for (const Case& c : cases) {
        const QString key = net.AddTreeNode(c.kind, parent, c.kind == CircuitUnit ? 300 : 150, 4, 1);
        EXPECT_EQ(key, c.key);
        const PipingUnit& unit = *net.unitByKey(key);
        EXPECT_EQ(unit.name, c.name);
        EXPECT_EQ(unit.fittingCategoryCount, c.categories);
        EXPECT_EQ(unit.pipeSection[0]->name, c.pipe0);
        // Length, size and type are the arguments handed to AddTreeNode and must reach both pipes,
        // not just the first. The circuit gets 300 and the others 150, so a length taken from the
        // wrong kind would show.
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(unit.pipeSection[p]->Length, c.kind == CircuitUnit ? 300 : 150);
            EXPECT_EQ(unit.pipeSection[p]->extraEqvLength, 0);
            EXPECT_EQ(unit.pipeSection[p]->pipeSize, 4);
            EXPECT_EQ(unit.pipeSection[p]->pipeType, 1);
        }
        EXPECT_EQ(net.tree.node(key).text, c.name);
        EXPECT_EQ(net.tree.node(key).image, nodeImage(c.kind, false));
        EXPECT_EQ(net.tree.parentKey(key), parent);
        // Only the pipe pair becomes a parent. It was itself added with an empty parent, which
        // puts it at the top level.
        if (c.kind == PipePairUnit) parent = key;
    }
    EXPECT_EQ(net.nodeKeyCounter, 3);
}

TEST_F(NetworkTest, PopupItemsForEmptySpace) {
    // Empty tree: every add item but the reverse-return pair; nothing else,
    // whatever the items showed before.
    const QStringList adds{"mnuAddPipePair", "mnuAddCircuit", "mnuAddGHXModule", "mnuAddSubheader",
                           "mnuAddPreSubheader"};
    // Both starting states give the same list, which proves that an empty tree switches the other
    // items off explicitly instead of leaving them alone.
    for (bool before : {false, true})
        EXPECT_EQ(enabledAfter(emptySpacePopupStates(net, false, false), before), adds);
    EXPECT_EQ(enabledAfter(emptySpacePopupStates(net, true, true), true), adds)
        << "no paste into an empty tree";
    // The unit is added only to make the tree non-empty; its key plays no part in the empty-space
    // rules.
    const QString top = add(PipePairUnit);
    // A non-empty tree: paste only with a pending copy; the manager and reset
    // stay as the last popup left them.
    EXPECT_EQ(enabledAfter(emptySpacePopupStates(net, true, true), false),
              adds + QStringList{"mnuPasteNode"});
    // Starting from all items on, the manager and reset survive because the states do not mention
    // them, while copy, delete, the pump items and paste are switched off.
    EXPECT_EQ(enabledAfter(emptySpacePopupStates(net, false, false), true),
              adds + QStringList({"mnuPipeAndFittingManager", "mnuResetBalancingValves"}));
    // Paste needs both flags: true with true offered it above, while true with false does not.
    EXPECT_EQ(enabledAfter(emptySpacePopupStates(net, true, false), false), adds) << "copy dropped";
    (void)top;
}

// Builds one tree that holds a node for each rule, then asks for the popup of each node in turn.
// What may be added depends on the node's kind and on whether it already has a reverse-return
// child; which pump item appears depends on the kind and on whether a pump is there.
TEST_F(NetworkTest, PopupItemsForNodes) {
    const QString pair = add(PipePairUnit);
    const QString circuit = add(CircuitUnit, pair);
    const QString rr = add(ReverseReturnPipePairUnit, pair);
    const QString rrWithRr = add(ReverseReturnPipePairUnit, pair);
    // This child is what separates rrWithRr from rr: with it the node no longer offers another
    // reverse-return pair, only circuits.
    add(ReverseReturnPipePairUnit, rrWithRr);
    const QString pumped = add(PipePairUnit);
    net.AddCirculationPump(pumped, 0);
    const QStringList common{"mnuPipeAndFittingManager", "mnuCopyNode", "mnuPasteNode", "mnuDeleteNode"};
    struct Case {
        QString key;
        bool valves;
        QStringList adds;
        QStringList pumps;
    };
    const Case cases[] = {
        // A pipe pair with a reverse-return child: only circuits may be added.
        {pair, false, {"mnuAddCircuit"}, {"mnuAddCirculationPump"}},
        {circuit, false, {"mnuAddPipePair", "mnuAddCircuit"}, {"mnuAddCirculationPump"}},
        {rr, false, {"mnuAddReverseReturnPipePair", "mnuAddCircuit"}, {}},
        {rrWithRr, false, {"mnuAddCircuit"}, {}},
        {pumped,
         true,
         {"mnuAddPipePair", "mnuAddReverseReturnPipePair", "mnuAddCircuit", "mnuAddGHXModule",
          "mnuAddSubheader", "mnuAddPreSubheader"},
         {"mnuRemoveCirculationPump"}},
    };
    for (const Case& c : cases) {
        QStringList expected = c.adds + common + c.pumps;
        if (c.valves) expected << "mnuResetBalancingValves";
        // Both lists are sorted since the expected one is put together by group (adds, common,
        // pumps) and not in menu order.
        QStringList sorted = enabledAfter(nodePopupStates(net, c.key, c.valves), false);
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected) << c.key.toStdString();
    }
    // Reset balancing valves is left as it was while no valves were sized.
    EXPECT_TRUE(enabledAfter(nodePopupStates(net, circuit, false), true).contains("mnuResetBalancingValves"));
}

TEST_F(NetworkTest, MoveToTopKeepsTheKeyAndRenumbersTheSubtree) {
    const QString other = add(PipePairUnit);
    const QString pair = add(PipePairUnit, other);
    const QString c1 = add(CircuitUnit, pair, "first");
    const QString c2 = add(CircuitUnit, pair, "second");
    net.AddCirculationPump(c2, 0);
    // The four units took the numbers 0 to 3. Jumping to 20 makes renumbered keys easy to tell
    // from kept ones: the two circuits must become 20 and 21, leaving the counter at 22.
    net.nodeKeyCounter = 20;
    QHash<QString, QString> renamed;
    ASSERT_EQ(net.MoveNodeToTop(pair, &renamed), PipingNetwork::MoveResult::Moved);
    EXPECT_EQ(net.tree.rootKeys(), QStringList({other, pair}));
    EXPECT_EQ(net.tree.childKeys(pair), QStringList({"CKey - 20", "CKey - 21"}));
    EXPECT_EQ(net.tree.node("CKey - 20").text, "first");
    EXPECT_TRUE(net.tree.childKeys(other).isEmpty());
    EXPECT_EQ(net.nodeKeyCounter, 22);
    EXPECT_EQ(net.pipingUnitCount(), 4);
    // The moved circuits still stand at places 2 and 3 of the unit list, so the move changes their
    // keys without changing the order of the units.
    EXPECT_EQ(net.pipingUnits[2]->key, "CKey - 20");
    EXPECT_EQ(net.pipingUnits[3]->key, "CKey - 21");
    EXPECT_EQ(net.circPump[0]->associationKey, "CKey - 21") << "the pump follows its unit";
    // The map leads from old key to new key, so that a caller holding a key from before the move
    // can look up its node again.
    EXPECT_EQ(renamed.value(c1), "CKey - 20");
    EXPECT_EQ(renamed.value(c2), "CKey - 21");
    // One unit for each tree node: a unit left behind under its old key, or a node without a unit,
    // would upset this count.
    EXPECT_EQ(net.tree.count(), net.pipingUnitCount());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NetworkTest, MovesRefusedChangeNothing) {
    const QString pair = add(PipePairUnit);
    const QString circuit = add(CircuitUnit, pair);
    const QString rr = add(ReverseReturnPipePairUnit, pair);
    const QString child = add(PipePairUnit, pair);
    const QString other = add(PipePairUnit);
    struct Case {
        QString key;
        QString target; // empty: the top level
        QString message;
    };
    // Each row breaks one rule. The circular case uses the pipe pair `child` as its target, since
    // a circuit there would also break the rule against pipe pairs on circuits. The last row shows
    // that a node counts as part of its own branch.
    const Case cases[] = {
        {rr, {}, "Reverse return elements can't be placed at the root level."},
        {other, circuit, "Can't copy pipe pairs to circuits."},
        {pair, child, "Can't create circular relations."},
        {pair, pair, "Can't create circular relations."},
    };
    for (const Case& c : cases) {
        messages.clear();
        const auto result =
            c.target.isEmpty() ? net.MoveNodeToTop(c.key) : net.MoveNodeUnder(c.key, c.target);
        EXPECT_EQ(result, PipingNetwork::MoveResult::Refused);
        EXPECT_EQ(messages, QStringList{c.message});
    }
    // Checked once after all four attempts, so a change made by any of them would show. The
    // counter still stands at the five units added, which means no refused move used up a key.
    EXPECT_EQ(net.tree.rootKeys(), QStringList({pair, other}));
    EXPECT_EQ(net.tree.childKeys(pair), QStringList({circuit, rr, child}));
    EXPECT_EQ(net.nodeKeyCounter, 5);
}

TEST_F(NetworkTest, MoveUnderKeepsKeysAndAppendsAsLastChild) {
    const QString pair = add(PipePairUnit);
    const QString first = add(CircuitUnit, pair);
    const QString loose = add(CircuitUnit);
    ASSERT_EQ(net.MoveNodeUnder(loose, pair), PipingNetwork::MoveResult::Moved);
    EXPECT_EQ(net.tree.childKeys(pair), QStringList({first, loose}));
    EXPECT_EQ(net.tree.rootKeys(), QStringList{pair});
    // The counter does not advance: unlike a move to the top level, a move under another node
    // hands out no new keys.
    EXPECT_EQ(net.nodeKeyCounter, 3);
    EXPECT_EQ(net.pipingUnits[2]->key, loose);
}

TEST_F(NetworkTest, RenameRefusesBlankAndTakenNames) {
    const QString a = add(PipePairUnit, {}, "North");
    const QString b = add(CircuitUnit, a, "South");
    net.AddCirculationPump(b, 0);
    for (const char* bad : {"", "   ", "North"}) {
        messages.clear();
        EXPECT_FALSE(net.RenameUnit(b, bad)) << bad;
        ASSERT_EQ(messages.size(), 1);
        // Two different texts are expected: 15035 for a name another unit holds, and 15034 for an
        // empty name or one made of spaces.
        EXPECT_EQ(messages[0], GetResourceText(QString(bad) == "North" ? 15035 : 15034));
    }
    EXPECT_EQ(net.unitByKey(b)->name, "South");
    EXPECT_TRUE(net.RenameUnit(b, "South")) << "its own name again";
    EXPECT_TRUE(net.RenameUnit(b, "East"));
    // The name is held in four places, the unit's name and displayName, the node's text and the
    // pump's associatedName. A rename must update them together and leave the key alone, because
    // the key is what ties them to each other.
    EXPECT_EQ(net.unitByKey(b)->name, "East");
    EXPECT_EQ(net.unitByKey(b)->displayName, "East");
    EXPECT_EQ(net.tree.node(b).text, "East");
    EXPECT_EQ(net.circPump[0]->associatedName, "East");
    EXPECT_EQ(net.unitByKey(b)->key, b);
}

TEST_F(NetworkTest, ResetBalancingValvesZeroesModuleRunoutValvesOnly) {
    // One record is reused for three units and only the fields that matter are changed: a module
    // runout with a valve, a module runout without one, and a runout with a valve that belongs to
    // no module.
    ImportedPipingUnit runout;
    runout.key = "PKey - 0";
    runout.pipeSize = {4, 4};
    runout.pipeType = {1, 1};
    runout.includesBalancingValve = true;
    runout.isModuleRunout = true;
    net.AddImportedPipingUnit(runout);
    runout.key = "PKey - 1";
    runout.includesBalancingValve = false; // a runout without valve still counts
    net.AddImportedPipingUnit(runout);
    runout.key = "PKey - 2";
    runout.includesBalancingValve = true;
    runout.isModuleRunout = false; // a manifold runout: left alone
    net.AddImportedPipingUnit(runout);
    for (int u = 0; u < 3; ++u)
        for (int j = 0; j < net.pipingUnits[static_cast<size_t>(u)]->fittingList[0]->fittingCount; ++j) {
            PipeFitting& f = *net.pipingUnits[static_cast<size_t>(u)]->fittingList[0]->fitting[j];
            // Values other than zero go into every fitting first, otherwise a reset that did
            // nothing would pass the checks below.
            f.eqvLength = 12.5;
            for (int m = 0; m < 3; ++m)
                *f.fittingFlowInfo[m] = FlowInfo{7, 2, 9000, 3, 0.5};
        }
    // The count is of module runouts visited, not of valves zeroed: units 0 and 1 give 2, although
    // only unit 0 has a valve.
    EXPECT_EQ(net.ResetBalancingValves(), 2);
    // With a valve included, fitting 0 is the placeholder and fitting 1 the valve, which is why
    // the checks look at index 1.
    const PipeFitting& valve = *net.pipingUnits[0]->fittingList[0]->fitting[1];
    EXPECT_EQ(valve.eqvLength, 0);
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(*valve.fittingFlowInfo[m], FlowInfo{});
    EXPECT_EQ(net.pipingUnits[0]->fittingList[0]->fitting[0]->eqvLength, 12.5)
        << "the placeholder keeps its value";
    EXPECT_EQ(net.pipingUnits[2]->fittingList[0]->fitting[1]->eqvLength, 12.5);
}

TEST_F(NetworkTest, DeletingCancelsACopyOnItsBranchOnly) {
    const QString top = add(PipePairUnit);
    const QString mid = add(PipePairUnit, top);
    const QString leaf = add(CircuitUnit, mid);
    const QString other = add(PipePairUnit);
    struct Case {
        QString deleted;
        bool cancels;
    };
    // The pending copy is `mid`. Deleting it, its parent or its child cancels the copy; `other`
    // lies on a separate branch and leaves it pending.
    const Case cases[] = {{mid, true}, {top, true}, {leaf, true}, {other, false}};
    for (const Case& c : cases)
        EXPECT_EQ(deletionCancelsCopy(net.tree, c.deleted, mid), c.cancels) << c.deleted.toStdString();
    // An empty copied key means that no copy is pending, so there is nothing to cancel.
    EXPECT_FALSE(deletionCancelsCopy(net.tree, mid, QString()));
}

TEST(PipingTreeCommandVocabulary, MenuItemsSendTheirCommands) {
    // The two items at the end have no tree command and must give an empty string, which keeps
    // them apart from items that do.
    const std::pair<const char*, const char*> items[] = {
        {"mnuAddPipePair", "Add Pipe Pair"},
        {"mnuAddReverseReturnPipePair", "Add Reverse Return Pipe Pair"},
        {"mnuAddCircuit", "Add Circuit"},
        {"mnuAddGHXModule", "Add GHX Module"},
        {"mnuAddSubheader", "Add Subheader"},
        {"mnuAddPreSubheader", "Add Pre Subheader"},
        {"mnuPipeAndFittingManager", "Pipe and Fitting Manager"},
        {"mnuCopyNode", "Copy Node"},
        {"mnuPasteNode", "Paste Node"},
        {"mnuDeleteNode", "Delete Node"},
        {"mnuAddCirculationPump", "Add Circulation Pump"},
        {"mnuRemoveCirculationPump", "Remove Circulation Pump"},
        {"mnuResetBalancingValves", "Reset Balancing Valves"},
        {"mnuAddPipingSystem", ""},
        {"mnuDisplayReview", ""},
    };
    for (const auto& [item, command] : items)
        EXPECT_EQ(pipingTreeCommandForMenuItem(item), command) << item;
    EXPECT_EQ(pipingSystemImportTypeForMenuItem("mnuAddPipingSystem"), 0);
    EXPECT_EQ(pipingSystemImportTypeForMenuItem("mnuAddPipingSystemAndCalculateAll"), 1);
    // -1 marks an item that imports no piping system; it cannot be 0, because 0 is the type of a
    // plain import.
    EXPECT_EQ(pipingSystemImportTypeForMenuItem("mnuAddCircuit"), -1);
}

// The lookup and the visit of every node agree with the key list after every
// kind of change to the tree: each live node once, under its own key.
TEST(PipingTreeNodes, FindAndVisitCoverEveryLiveNodeOnceAfterEachChange) {
    PipingTree tree;
    const QString img = QStringLiteral("img");
    tree.addNode({}, QStringLiteral("P0"), QStringLiteral("Header"), img);
    tree.addNode(QStringLiteral("P0"), QStringLiteral("C1"), QStringLiteral("Circuit 1"), img);
    tree.addNode(QStringLiteral("P0"), QStringLiteral("S2"), QStringLiteral("Sub 2"), img);
    tree.addNode(QStringLiteral("S2"), QStringLiteral("C3"), QStringLiteral("Circuit 3"), img);
    tree.addNode(QStringLiteral("S2"), QStringLiteral("C4"), QStringLiteral("Circuit 4"), img);
    tree.addNode({}, QStringLiteral("P5"), QStringLiteral("Header 5"), img);

    // The changes build on one another, so their order counts: C4 moves under P5 before S2 is
    // removed and therefore survives, while C3 goes with S2. The node counts run 6, 6, 6, 4, 5.
    // The empty first step checks the tree as built.
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] { tree.renameKey(QStringLiteral("C1"), QStringLiteral("C1b")); },
        [&] { ASSERT_TRUE(tree.moveNode(QStringLiteral("C4"), QStringLiteral("P5"))); },
        [&] { tree.removeNode(QStringLiteral("S2")); },
        [&] { tree.addNode(QStringLiteral("P5"), QStringLiteral("C6"), QStringLiteral("Circuit 6"), img); },
    };
    for (size_t step = 0; step < changes.size(); ++step) {
        SCOPED_TRACE(step);
        changes[step]();
        std::map<QString, int> visits;
        tree.forEachNode([&](const QString& key, PipingTreeNode& node) {
            // Counting visits catches a node reached twice, which the size of the map alone would
            // hide.
            ++visits[key];
            EXPECT_EQ(node.key, key);
            // Writing through the reference shows that the visitor is given the stored node and
            // not a copy; the text is read back through find below.
            node.text = QStringLiteral("seen ") + key;
        });
        ASSERT_EQ(visits.size(), static_cast<size_t>(tree.count()));
        for (const QString& key : tree.keys()) {
            EXPECT_EQ(visits[key], 1) << key.toStdString();
            // Addresses are compared, not contents: both lookups must lead to the same stored
            // node.
            ASSERT_EQ(tree.find(key), &std::as_const(tree).node(key));
            EXPECT_EQ(tree.find(key)->text, QStringLiteral("seen ") + key);
        }
    }
    // C1 was renamed, S2 removed, and C3 removed along with its parent. The last two keys never
    // existed, and find answers null for them as well.
    for (const char* gone : {"C1", "S2", "C3", "nothing", ""})
        EXPECT_EQ(tree.find(QLatin1String(gone)), nullptr) << gone;
}
