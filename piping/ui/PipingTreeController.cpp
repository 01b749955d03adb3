// The piping window's tree editing: selection, popup items, commands, renames and drag and drop.
#include "piping/ui/PipingTreeController.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "piping/core/GHXModuleOptions.h"
#include "piping/ui/frmGHXModuleOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <cmath>
#include <vector>

namespace cvn::piping {

namespace {

// Stored mouse and drag positions are in twips: pixels are multiplied by this on the way in, and
// hitTest divides by it again.
constexpr int kTwipsPerPixel = 15;
// At 15 twips per pixel this is a strip of a little under 7 pixels at the top and bottom edge.
constexpr double kAutoScrollBand = 100; // twips
// The piping window keeps a node's key in this role of its item.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;

// Commits an in-place edit of a node's text through the controller, which
// renames the unit or refuses the name (the node then keeps its text).
class NodeNameDelegate : public QStyledItemDelegate {
public:
    NodeNameDelegate(PipingTreeController* controller, QObject* parent)
        : QStyledItemDelegate(parent), m_controller(controller) {}
    // The base method is not called, so the typed text does not go into the item from here. Only
    // renameNode writes it, and only after the network has accepted the name.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            m_controller->renameNode(index.data(kKeyRole).toString(), line->text());
    }

private:
    PipingTreeController* m_controller;
};

} // namespace

// The controller is a child of the tree widget and is destroyed with it. The design is held by
// reference and must outlive the controller.
PipingTreeController::PipingTreeController(QTreeWidget* tree, PipingDesign& design, QWidget* dialogParent)
    : QObject(tree), m_tree(tree), m_viewport(tree->viewport()), m_design(design),
      m_dialogParent(dialogParent) {
    // The timer repeats every half second until it is stopped; dragOver starts it and each tick
    // scrolls one step.
    Timer1.setInterval(500);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, &PipingTreeController::autoScrollTick);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double click is left out of the edit triggers because it opens the display options below.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The drag is started and the drop decided here, not by the view.
    m_tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_tree->setDragEnabled(false);
    // Must come after setDragDropMode, since NoDragDrop also switches the accepting of drops off.
    m_tree->setAcceptDrops(true);
    m_tree->viewport()->setAcceptDrops(true);
    // Mouse and drag events of an item view arrive at its viewport, so the filter sits there and
    // not on the tree itself.
    m_viewport->installEventFilter(this);
    // A view does not own its delegate; the tree is given as parent so that the delegate is
    // deleted with it.
    m_tree->setItemDelegate(new NodeNameDelegate(this, m_tree));
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (displayOptionsClick) displayOptionsClick();
    });
    syncTree();
}

// ---- Tree view mirror ----

void clearTreeItems(QTreeWidget& view) {
    // Detached from the view, each item gives up its children before it goes.
    QList<QTreeWidgetItem*> pending = view.invisibleRootItem()->takeChildren();
    // Taking the children out before the delete leaves the item's destructor nothing to recurse
    // into, however deep the branch is.
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeLast();
        pending += item->takeChildren();
        delete item;
    }
    view.clear();
}

// Walks the network depth first with its own stack instead of recursion and calls make once per
// node, parents before children. The items are not in the view yet at that point, so make can set
// texts, data and flags but not expansion, which needs the view.
void fillTreeItems(QTreeWidget& view, const PipingTree& tree,
                   const std::function<void(QTreeWidgetItem&, const PipingTreeNode&)>& make) {
    // A null parent marks a root. The key is looked up only when the entry is popped.
    struct Pending {
        QTreeWidgetItem* parent;
        QString key;
    };
    // Each root's branch is built off the view and handed over whole, so
    // that the view takes one insertion instead of a change per item.
    std::vector<Pending> pending;
    const QStringList& roots = tree.rootKeys();
    QList<QTreeWidgetItem*> top;
    top.reserve(roots.size());
    // Pushed in reverse because the stack gives back the last entry first: roots A, B go on as B,
    // A and come off as A, B. An empty list does not enter the loop.
    for (qsizetype i = roots.size(); i-- > 0;)
        pending.push_back({nullptr, roots[i]});
    while (!pending.empty()) {
        // Taken out by value, as a reference to the last entry would dangle after the pop.
        const Pending next = std::move(pending.back());
        pending.pop_back();
        const PipingTreeNode& node = tree.node(next.key);
        // Constructing with a parent appends to its children; siblings are popped in network
        // order, so they end up in that order.
        auto* item = next.parent ? new QTreeWidgetItem(next.parent) : new QTreeWidgetItem;
        if (!next.parent) top.push_back(item);
        make(*item, node);
        for (qsizetype i = node.children.size(); i-- > 0;)
            pending.push_back({item, node.children[i]});
    }
    view.addTopLevelItems(top);
}

// Rewrites texts without touching the structure, so expansion and selection stay as they are.
void setTreeItemTexts(QTreeWidget& view, const PipingTree& tree) {
    // Depth first, each item before its children, with a stack of its own.
    std::vector<QTreeWidgetItem*> pending;
    for (int i = view.topLevelItemCount(); i-- > 0;)
        pending.push_back(view.topLevelItem(i));
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        const QString key = item->data(0, kKeyRole).toString();
        // An item whose key is no longer in the network keeps its old text.
        if (const PipingTreeNode* node = tree.find(key)) item->setText(0, node->text);
        for (int i = item->childCount(); i-- > 0;)
            pending.push_back(item->child(i));
    }
}

// An empty string stands for "no node" throughout the controller, and a null item gives the same.
QString PipingTreeController::keyOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kKeyRole).toString() : QString();
}

// Walks the items from the top until one matches, so each call costs up to the size of the tree.
// The check for an empty key keeps an item without a key from being taken as a match.
QTreeWidgetItem* PipingTreeController::itemForKey(const QString& key) const {
    if (key.isEmpty()) return nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (keyOf(*it) == key) return *it;
    return nullptr;
}

// Brings the view in line with the network; call it after each change of structure, before looking
// up items for new keys. If refreshTreeView is set, it does the work and only flags and highlight
// are added here; otherwise the items are rebuilt.
void PipingTreeController::syncTree() {
    if (refreshTreeView) {
        refreshTreeView();
        // Without this flag an item cannot be edited in place, whatever the edit triggers are.
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
            (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
        setDropHighlight(m_design.network.tree.contains(m_dropHighlight) ? m_dropHighlight : QString());
        return;
    }
    const PipingTree& tree = m_design.network.tree;
    // Expansion and selection are remembered as keys, since the item pointers die in
    // clearTreeItems. A node that has got a new key therefore comes back collapsed and unselected.
    QSet<QString> expanded;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->isExpanded()) expanded.insert(keyOf(*it));
    const QString selected = keyOf(m_tree->currentItem());
    m_syncing = true;
    clearTreeItems(*m_tree);
    fillTreeItems(*m_tree, tree, [](QTreeWidgetItem& item, const PipingTreeNode& node) {
        item.setText(0, node.text);
        item.setData(0, kKeyRole, node.key);
        item.setData(0, kImageRole, node.image);
        item.setToolTip(0, node.image);
        item.setFlags(item.flags() | Qt::ItemIsEditable);
    });
    // Expansion can only be set now that the items belong to the view.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (expanded.contains(keyOf(*it))) (*it)->setExpanded(true);
    if (QTreeWidgetItem* item = itemForKey(selected)) {
        m_tree->setCurrentItem(item);
        item->setSelected(true);
    }
    m_syncing = false;
    // New items carry no background, so the mark is painted again; a key that has left the network
    // clears it.
    setDropHighlight(tree.contains(m_dropHighlight) ? m_dropHighlight : QString());
}

QString PipingTreeController::hitTest(double xTwips, double yTwips) const {
    // Rounding down matters left of and above the origin: -7 twips become pixel -1, outside the
    // view, where a plain cast would give 0 and could hit a node. 40 twips become pixel 2.
    const QPoint pos(static_cast<int>(std::floor(xTwips / kTwipsPerPixel)),
                     static_cast<int>(std::floor(yTwips / kTwipsPerPixel)));
    return keyOf(m_tree->itemAt(pos));
}

// An unknown key leaves the selection as it was. The item is also marked as selected because
// dragData asks for that, not just for the current item.
void PipingTreeController::selectNode(const QString& key) {
    if (QTreeWidgetItem* item = itemForKey(key)) {
        m_tree->setCurrentItem(item);
        item->setSelected(true);
    }
}

void PipingTreeController::makeVisible(const QString& key) {
    QTreeWidgetItem* item = itemForKey(key);
    if (!item) return;
    // Opens the ancestors only; the item's own children stay folded as they were.
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    m_tree->scrollToItem(item);
}

void PipingTreeController::setDropHighlight(const QString& key) {
    // The old mark has to go before m_dropHighlight is overwritten, as that key is the only trace
    // of the marked item. An empty value gives the item its normal background back, and an empty
    // key just removes the mark.
    if (QTreeWidgetItem* old = itemForKey(m_dropHighlight)) old->setData(0, Qt::BackgroundRole, QVariant());
    m_dropHighlight = key;
    if (QTreeWidgetItem* item = itemForKey(key))
        item->setData(0, Qt::BackgroundRole,
                      m_tree->palette().brush(QPalette::Highlight).color().lighter(160));
}

void PipingTreeController::recaption() {
    if (displayPipingElementNames) {
        displayPipingElementNames();
        return;
    }
    // Without the caption pane the nodes show their texts.
    m_syncing = true;
    // Items whose key is not in the network are skipped, so node() is asked only for keys that
    // exist.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (m_design.network.tree.contains(keyOf(*it)))
            (*it)->setText(0, m_design.network.tree.node(keyOf(*it)).text);
    m_syncing = false;
}

void PipingTreeController::message(const QString& text) {
    MsgBox(m_dialogParent, text, vbOKOnly);
}

// ---- Mouse, popup and renaming ----

bool PipingTreeController::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps an event from the view, false lets the view handle it as well. Events
    // of other objects, or after the viewport has gone, go to the base class.
    if (!m_viewport || watched != m_viewport.data()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        m_pressPos = e->position().toPoint();
        // A drag may start only from a press on a node, not from empty space.
        m_pressOnNode = m_tree->itemAt(m_pressPos) != nullptr;
        mousePressed(m_pressPos, e->button(), e->globalPosition().toPoint());
        // The right button's popup has run; the view gets the left press (editing, expanding).
        return e->button() == Qt::RightButton;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // The pointer has to travel the platform's drag distance first, so that a slightly shaky
        // click does not become a drag.
        if ((e->buttons() & Qt::LeftButton) && m_pressOnNode &&
            (e->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before exec, which runs its own event loop until the drag ends, so that
            // further moves cannot start a second drag.
            m_pressOnNode = false;
            auto* drag = new QDrag(m_tree);
            drag->setMimeData(dragData());
            drag->exec(Qt::MoveAction);
            // The drag has ended, inside the tree or elsewhere: no more auto-scroll.
            Timer1.stop();
            return true;
        }
        return false;
    }
    case QEvent::DragEnter: {
        auto* e = static_cast<QDragEnterEvent*>(event);
        e->setDropAction(Qt::MoveAction);
        // Qt sends move and drop events only after the enter event was accepted.
        e->accept();
        dragOver(e->position().toPoint(), false);
        return true;
    }
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        e->setDropAction(Qt::MoveAction);
        e->accept();
        dragOver(e->position().toPoint(), false);
        return true;
    }
    case QEvent::DragLeave:
        // The leave event has no position, so the last one is used; it was stored as whole pixels
        // times 15 and divides back evenly. If it lay in a scroll band, dragOver starts the timer
        // again and the tree goes on scrolling while the pointer is outside.
        dragOver(QPoint(qRound(lastDragX / kTwipsPerPixel), qRound(lastDragY / kTwipsPerPixel)), true);
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        e->setDropAction(Qt::MoveAction);
        e->accept();
        // Stopped before the drop is handled, since a refused move may open a message box, during
        // which the tree would go on scrolling.
        Timer1.stop();
        drop(e->position().toPoint(), e->mimeData());
        return true;
    }
    default:
        return false;
    }
}

// The menu is kept once it has been found; while the callback gives null, each call asks again.
QMenu* PipingTreeController::popupMenu() {
    // The main window owns the menu; without one set, ask it for its piping popup.
    if (!m_popup && mainPopupMenu) m_popup = mainPopupMenu();
    return m_popup;
}

void PipingTreeController::showPopup(const QPoint& globalPos) {
    QMenu* menu = popupMenu();
    if (!menu) return;
    // When set, this callback takes the place of the blocking menu loop.
    if (popupMenuExec)
        popupMenuExec(menu, globalPos);
    else
        menu->exec(globalPos);
}

// Handles a press before the view sees it. The position stored here is also what
// TreeViewPopupMenuSelect uses later to find the node a command applies to.
void PipingTreeController::mousePressed(const QPoint& pos, Qt::MouseButton button, const QPoint& globalPos) {
    lastMouseX = static_cast<float>(pos.x() * kTwipsPerPixel);
    lastMouseY = pos.y() * kTwipsPerPixel;
    const QString key = hitTest(lastMouseX, lastMouseY);
    if (nodePressed) nodePressed(key);
    if (key.isEmpty()) {
        // With no current item left, a following drag has no key to carry and a command gets an
        // empty target.
        m_tree->clearSelection();
        m_tree->setCurrentItem(nullptr);
        if (button == Qt::RightButton) {
            // The general states go first, then the one exception for empty space, which would
            // otherwise be overwritten.
            ResetPipingPopupMenu();
            applyPopupStates({{QStringLiteral("mnuAddReverseReturnPipePair"), false}});
            showPopup(globalPos);
        }
        return;
    }
    selectNode(key);
    // A key without a unit gives a negative index, which is raised to 0, so 0 does not prove that
    // a unit was found.
    m_design.currentUnitIndex = static_cast<int16_t>(std::max(0, net().FindPipingUnitIndex(key)));
    if (showElementProperties) showElementProperties(key);
    setDropHighlight(key);
    if (button != Qt::RightButton) return;
    SetPipingPopupMenuForNode(key);
    showPopup(globalPos);
}

// Items are matched by object name among the menu's direct actions, not in submenus. Names without
// a match are ignored, and actions not listed keep their state.
void PipingTreeController::applyPopupStates(const PopupItemStates& states) {
    QMenu* menu = popupMenu();
    if (!menu) return;
    for (const auto& [name, enabled] : states)
        for (QAction* action : menu->actions())
            if (action->objectName() == name) action->setEnabled(enabled);
}

void PipingTreeController::ResetPipingPopupMenu() {
    applyPopupStates(resetPopupStates(m_design.network, copyPending, !copiedNode.isEmpty()));
}

void PipingTreeController::SetPipingPopupMenuForNode(const QString& key) {
    applyPopupStates(nodePopupStates(m_design.network, key, m_design.balancingValvesIncluded));
}

bool PipingTreeController::renameNode(const QString& key, const QString& text) {
    QTreeWidgetItem* item = itemForKey(key);
    if (!item || !net().tree.contains(key)) return false;
    // Leaving the editor with the text unchanged counts as success but reports no change of the
    // network.
    if (text == item->text(0)) return true;
    // Has to be set before the call, so that a message from the network during the rename appears
    // over this window.
    net().showMessage = [this](const QString& t) { message(t); };
    if (!net().RenameUnit(key, text)) return false; // refused: the node keeps its text
    item->setText(0, text);
    if (networkChanged) networkChanged();
    m_design.currentUnitIndex = static_cast<int16_t>(std::max(0, net().FindPipingUnitIndex(key)));
    if (showElementProperties) showElementProperties(key);
    if (pumpsChanged) pumpsChanged();
    return true;
}

// ---- Drag and drop ----

QMimeData* PipingTreeController::dragData() const {
    auto* data = new QMimeData;
    // The key travels as plain text. Without a selected item the data has no text, and drop then
    // does nothing.
    if (QTreeWidgetItem* item = m_tree->currentItem(); item && item->isSelected()) data->setText(keyOf(item));
    return data;
}

// Marks the node under the pointer and decides on scrolling. For a viewport 300 pixels high, 4500
// twips, pixel 6 is at 90 and scrolls up, pixel 294 is at 4410, beyond 4400, and scrolls down;
// pixel 7, at 105, does neither.
void PipingTreeController::dragOver(const QPoint& pos, bool leaving) {
    const double x = pos.x() * kTwipsPerPixel;
    const double y = pos.y() * kTwipsPerPixel;
    setDropHighlight(leaving ? QString() : hitTest(x, y));
    // Kept for the timer ticks and the leave event, which bring no position of their own.
    lastDragX = static_cast<float>(x);
    lastDragY = static_cast<float>(y);
    const double height = m_tree->viewport()->height() * kTwipsPerPixel;
    if (y > 0 && y < kAutoScrollBand) {
        autoScrollDirection = -1;
        // Starting a running timer restarts it, so the next step comes half a second after the
        // latest drag event in the band.
        Timer1.start();
    } else if (y > height - kAutoScrollBand && y < height) {
        autoScrollDirection = 1;
        Timer1.start();
    } else {
        Timer1.stop();
    }
}

void PipingTreeController::autoScrollTick() {
    // The content may have moved under a resting pointer without a drag event, so the node there
    // is looked up again on each tick.
    setDropHighlight(hitTest(lastDragX, lastDragY));
    QScrollBar* bar = m_tree->verticalScrollBar();
    bar->triggerAction(autoScrollDirection == -1 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
}

// A drop on empty space moves the branch to the top level, a drop on a node moves it under that
// node.
void PipingTreeController::drop(const QPoint& pos, const QMimeData* data) {
    const QString target = hitTest(pos.x() * kTwipsPerPixel, pos.y() * kTwipsPerPixel);
    if (!data || !data->hasText()) return;
    const QString key = data->text();
    // Text dragged in from elsewhere ends here unless it equals the key of a node.
    if (!net().tree.contains(key)) return;
    net().showMessage = [this](const QString& t) { message(t); };
    if (target.isEmpty()) {
        // Maps old keys to new ones for nodes that get another key by the move.
        QHash<QString, QString> renamed;
        // Any other result leaves the view as it is, with nothing reported.
        if (net().MoveNodeToTop(key, &renamed) != PipingNetwork::MoveResult::Moved) return;
        // A pending copy follows its node to the new key.
        if (renamed.contains(copiedNode)) copiedNode = renamed.value(copiedNode);
        // The mark goes if its node was given a new key. The dragged key itself is left for
        // syncTree, which drops it if the network no longer holds it.
        if (m_dropHighlight != key && renamed.contains(m_dropHighlight)) m_dropHighlight.clear();
        syncTree();
        if (QTreeWidgetItem* item = itemForKey(key)) item->setExpanded(true);
        // Iterating the hash yields its values, the new keys, which are the ones the rebuilt items
        // carry.
        for (const QString& moved : renamed)
            makeVisible(moved);
        if (pumpsChanged && !renamed.isEmpty()) pumpsChanged();
        if (networkChanged) networkChanged();
        return;
    }
    // Here the view is rebuilt and the mark removed even if the move was refused; only the change
    // report depends on success.
    const bool moved = net().MoveNodeUnder(key, target) == PipingNetwork::MoveResult::Moved;
    syncTree();
    setDropHighlight(QString());
    if (moved && networkChanged) networkChanged();
}

// ---- Commands ----

void PipingTreeController::TreeViewPopupMenuSelect(const QString& command) {
    // The target is the node at the last press, not the current selection; it is empty if the
    // press hit no node.
    const QString h = hitTest(lastMouseX, lastMouseY);
    // Both counters are read before the command runs, so that the end of this method can tell
    // whether the network was edited, whichever branch ran.
    const int unitsBefore = net().pipingUnitCount();
    const int keysBefore = net().nodeKeyCounter;
    net().showMessage = [this](const QString& t) { message(t); };
    using namespace TreeCommand;
    if (command == AddPipePair) {
        addUnit(PipePairUnit, h);
    } else if (command == AddReverseReturnPipePair) {
        addUnit(ReverseReturnPipePairUnit, h);
    } else if (command == AddCircuit) {
        addUnit(CircuitUnit, h);
    } else if (command == AddPipingSystem) {
        if (importPipingSystem) {
            importPipingSystem(h);
            syncTree();
        }
    } else if (command == AddGHXModule) {
        buildModule(GHXModuleType, h);
    } else if (command == AddSubheader) {
        buildModule(SubheaderModuleType, h);
    } else if (command == AddPreSubheader) {
        buildModule(PreSubheaderModuleType, h);
    } else if (command == PipeAndFittingManager) {
        if (!h.isEmpty() && openPipeAndFittingManager) openPipeAndFittingManager(h);
    } else if (command == CopyNode) {
        if (!h.isEmpty()) {
            // Only the key is kept; PasteNode gets it at paste time, so it has to follow renames
            // and be dropped when its node is deleted.
            copiedNode = h;
            copyPending = true;
            applyPopupStates({{QStringLiteral("mnuPasteNode"), true}});
        }
    } else if (command == PasteNode) {
        if (copiedNode.isEmpty()) {
            recaption();
            return;
        }
        // pasteNode reports and recaptions by itself, hence the return past the common ending.
        pasteNode(h);
        return;
    } else if (command == DeleteNode) {
        deleteNode(h);
    } else if (command == AddCirculationPump) {
        // A negative result means no pump was added, and then neither the view nor the pump list
        // is refreshed.
        if (!h.isEmpty() && net().AddCirculationPump(h, m_design.currentFlowMode) >= 0) {
            syncTree();
            if (pumpsChanged) pumpsChanged();
            if (showElementProperties) showElementProperties(h);
        }
    } else if (command == RemoveCirculationPump) {
        if (!h.isEmpty()) {
            net().RemoveCirculationPump(h);
            syncTree();
            if (pumpsChanged) pumpsChanged();
            if (showElementProperties) showElementProperties(h);
        }
    } else if (command == ResetBalancingValves) {
        m_design.balancingValvesIncluded = false;
        const int runouts = net().ResetBalancingValves();
        if (balancingValveWorkReset) balancingValveWorkReset(runouts);
        // The reset concerns the whole network, so the properties shown are those of the current
        // item, not of the pressed one.
        const QString selected = keyOf(m_tree->currentItem());
        if (!selected.isEmpty() && showElementProperties) showElementProperties(selected);
    }
    // Adds, pastes and deletes change the count or use keys; pumps and valves change units.
    const bool edited = net().pipingUnitCount() != unitsBefore || net().nodeKeyCounter != keysBefore ||
                        command == AddCirculationPump || command == RemoveCirculationPump ||
                        command == ResetBalancingValves;
    // An emptied network has nothing to save (Delete Node disabled Save above).
    if (edited && !net().tree.isEmpty() && networkChanged) networkChanged();
    // Comes last because rebuilding the tree puts the plain node texts back into the items.
    recaption();
}

// Adds one unit under the parent key. A circuit takes its own preset length; both kinds of pipe
// pair take the lead distance stored for the GHX module type.
void PipingTreeController::addUnit(int16_t unitType, const QString& parentKey) {
    const double length = unitType == CircuitUnit ? m_design.presets.oneWayCircuitLength
                                                  : m_design.presets.leadPipeDistance[GHXModuleType];
    const QString key =
        net().AddTreeNode(unitType, parentKey, length, m_design.defaultPipeSize, m_design.defaultPipeType);
    // The new node has no item until this has run, so showing, marking and selecting it must
    // follow.
    syncTree();
    makeVisible(key);
    setDropHighlight(key);
    selectNode(key);
    // Counts on the new unit being the last in the list: with 8 units its index is 7.
    m_design.currentUnitIndex = static_cast<int16_t>(net().pipingUnitCount() - 1);
    if (showElementProperties) showElementProperties(key);
    if (unitsAdded) unitsAdded();
    if (unitType == CircuitUnit && circuitMonitorChanged) circuitMonitorChanged();
    if (networkChanged) networkChanged();
}

void PipingTreeController::buildModule(int16_t moduleType, const QString& parentKey) {
    const int baseId = moduleType == GHXModuleType         ? 12466
                       : moduleType == SubheaderModuleType ? 12451
                                                           : 12452;
    frmGHXModuleOptions dialog(m_dialogParent);
    // The dialog opens with the presets of this module type and a proposed group name built from
    // the resource text chosen above.
    dialog.options = GHXModuleOptions::fromPresets(
        m_design.presets, moduleType, proposeGroupName(m_design.network, GetResourceText(baseId)));
    if (execDialog)
        execDialog(dialog);
    else
        dialog.exec();
    // Nothing has been changed up to here, so cancelling needs no undo.
    if (dialog.GHXBuilderCancelPressed()) return;
    // A GHX module is built only with direct or reverse return; any other value ends like a
    // cancel. The two subheader types are not checked.
    if (moduleType == GHXModuleType && dialog.options.returnType != kDirectReturn &&
        dialog.options.returnType != kReverseReturn)
        return;
    // The units are created by this callback; the steps after it only mirror and report the
    // result.
    if (addModuleUnits) addModuleUnits(moduleType, parentKey, dialog.options);
    syncTree();
    if (unitsAdded) unitsAdded();
    if (circuitMonitorChanged) circuitMonitorChanged();
    if (networkChanged) networkChanged();
}

void PipingTreeController::pasteNode(const QString& target) {
    QString pasted;
    const PipingNetwork::PasteResult result = net().PasteNode(copiedNode, target, &pasted);
    // A failed paste forgets the copied node, while a refused one keeps it, so that it can be
    // pasted on another target.
    if (result == PipingNetwork::PasteResult::Failed) {
        copiedNode.clear();
        copyPending = false;
        return;
    }
    if (result == PipingNetwork::PasteResult::Refused) {
        // The circular refusal is re-captioned; the kind refusals end at once.
        if (!target.isEmpty() && net().tree.isInSubtree(target, copiedNode)) recaption();
        return;
    }
    syncTree();
    for (const QString& key : net().tree.subtreeKeys(pasted))
        makeVisible(key);
    // Shown once more after its descendants, so that the view ends up scrolled to the top of the
    // pasted branch.
    makeVisible(pasted);
    if (unitsAdded) unitsAdded();
    if (circuitMonitorChanged) circuitMonitorChanged();
    if (networkChanged) networkChanged();
    recaption();
}

void PipingTreeController::deleteNode(const QString& key) {
    if (!key.isEmpty()) {
        // Has to be asked before the deletion, while the tree still holds both keys and can relate
        // them.
        if (copyPending && deletionCancelsCopy(net().tree, key, copiedNode)) {
            copiedNode.clear();
            copyPending = false;
            ResetPipingPopupMenu();
        }
        // A deleted branch may take pumps with it, so the counts before and after are compared to
        // decide whether the pump list changes.
        const int pumps = net().circPumpCount();
        net().DeleteNode(key);
        if (m_dropHighlight == key || !net().tree.contains(m_dropHighlight)) m_dropHighlight.clear();
        syncTree();
        // With the last node gone the popup, the properties and the valve flag are reset;
        // otherwise the properties follow whichever item is current after the rebuild.
        if (net().tree.isEmpty()) {
            ResetPipingPopupMenu();
            if (clearElementProperties) clearElementProperties();
            if (networkEmptied) networkEmptied();
            m_design.balancingValvesIncluded = false;
        } else if (QTreeWidgetItem* selected = m_tree->currentItem(); selected && showElementProperties) {
            showElementProperties(keyOf(selected));
        }
        if (pumps != net().circPumpCount() && pumpsChanged) pumpsChanged();
    }
    // Runs for an empty key too, so the circuit count and its display are refreshed even when
    // nothing was deleted.
    net().CountIncludedCircuits();
    if (circuitMonitorChanged) circuitMonitorChanged();
    if (net().pipingUnitCount() == 0 && resetSummaryResults) resetSummaryResults();
}

void PipingTreeController::PIClearCommand_Click() {
    const int answer = MsgBox(m_dialogParent, GetResourceText(14218), vbYesNoCancel | vbQuestion);
    // No and Cancel both leave the network untouched.
    if (answer != vbYes) return;
    ClearAllPipingUnits();
    // ClearAllPipingUnits does not touch this flag, so a caller that wants it off has to clear it.
    m_design.balancingValvesIncluded = false;
    if (resetSummaryResults) resetSummaryResults();
}

// Clears without asking; the question belongs to the click handler.
void PipingTreeController::ClearAllPipingUnits() {
    net().ClearAllPipingUnits();
    // The copied and marked keys name nodes that no longer exist, so they are dropped before the
    // view is rebuilt and the callbacks run.
    copiedNode.clear();
    copyPending = false;
    m_dropHighlight.clear();
    syncTree();
    if (pumpsChanged) pumpsChanged();
    if (circuitMonitorChanged) circuitMonitorChanged();
    if (clearElementProperties) clearElementProperties();
    if (networkEmptied) networkEmptied();
    if (networkCleared) networkCleared();
    if (resetSummaryResults) resetSummaryResults();
}

} // namespace cvn::piping
