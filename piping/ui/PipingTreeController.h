#pragma once
// The editing behaviour of the piping window's tree view `TreeView1`: it
// mirrors the design's piping tree, answers mouse presses (selection, the
// main window's piping popup menu with its items enabled for the place
// clicked), renames units in place, moves nodes by drag and drop with the
// auto-scroll timer, and runs the tree commands that the popup menu sends
// (TreeViewPopupMenuSelect) and the Clear button. What belongs to other
// panes of the window (property grid, captions, summary, generators, pump
// pane) is reached through the hooks below, which the window connects.
//
// Positions kept for the commands and the drag (lastMouseX/Y, lastDragX/Y)
// are in twips from the tree's top-left corner, 15 twips to a pixel.

#include "piping/core/GHXModuleOptions.h"
#include "piping/core/PipingDesign.h"
#include "piping/core/PipingTreeCommands.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QMimeData;
class QTreeWidget;
class QTreeWidgetItem;
class QDialog;

namespace cvn::piping {

// Empties a tree view whatever its depth: Qt deletes an item's children
// from the item's destructor, one nested call per level, which a
// reverse-return ladder of thousands of circuits would carry past the stack.
void clearTreeItems(QTreeWidget& view);
// Fills an emptied tree view with one item per node of `tree`, depth first
// with a stack of its own; `make` sets up each new item from its node.
void fillTreeItems(QTreeWidget& view, const PipingTree& tree,
                   const std::function<void(QTreeWidgetItem&, const PipingTreeNode&)>& make);
// Gives every item of the view whose node is in `tree` that node's text,
// items in the view's order, read straight from the tree (no copy of the
// captions is made, however many nodes there are).
void setTreeItemTexts(QTreeWidget& view, const PipingTree& tree);

class PipingTreeController : public QObject {
    Q_OBJECT
public:
    // tree: the window's TreeView1; dialogParent: the parent of the
    // controller's messages and dialogs. What the edits change of the
    // window's other controls, the hooks below do.
    PipingTreeController(QTreeWidget* tree, PipingDesign& design, QWidget* dialogParent);

    // The main window's piping popup menu (mnuPipingPopup); its items are
    // enabled here and its choice reaches TreeViewPopupMenuSelect through
    // the main window. Unless set, mainPopupMenu is asked for it; without
    // either, a right click pops up nothing.
    void setPopupMenu(QMenu* menu) { m_popup = menu; }
    std::function<QMenu*()> mainPopupMenu;
    QMenu* popupMenu();

    // ---- Hooks the window connects (all optional) ----
    // Fills the tree view from the design's tree (the window's own filling);
    // without it the controller fills the view itself.
    std::function<void()> refreshTreeView;
    // A press on the tree hit this node ("" none): the node the popup commands act on.
    std::function<void(const QString& key)> nodePressed;
    // The pipe and fitting manager for the unit of a key.
    std::function<void(const QString& key)> openPipeAndFittingManager;
    std::function<void(const QString& key)> showElementProperties; // property grid of a unit
    std::function<void()> clearElementProperties;                  // empty the property grid
    std::function<void()> displayPipingElementNames;               // re-caption every node
    std::function<void()> resetSummaryResults;
    // The network was edited (units, nodes, names or pumps) and still holds
    // units: unsaved, results stale. Clearing and deleting the last node
    // disable Save instead.
    std::function<void()> networkChanged;
    // A unit was added, built or pasted: the commands that need one (Print,
    // Import, Clear) are offered.
    std::function<void()> unitsAdded;
    // The network holds no unit any more: Print and Clear are withdrawn and
    // the balancing-valve buttons hidden and disabled.
    std::function<void()> networkEmptied;
    // Clear emptied it (after networkEmptied): the review list is emptied and
    // the first page shown.
    std::function<void()> networkCleared;
    std::function<void()> pumpsChanged;          // the pump list changed
    std::function<void()> circuitMonitorChanged; // the included circuits changed
    std::function<void()> displayOptionsClick;   // double click on the tree
    // Builds a GHX module (0), subheader (1) or pre-subheader (2) from the
    // confirmed builder values under parentKey (empty: top level).
    std::function<void(int16_t moduleType, const QString& parentKey, const GHXModuleOptions& options)>
        addModuleUnits;
    // Imports the open piping system builder's system under parentKey.
    std::function<void(const QString& parentKey)> importPipingSystem;
    // Shows the popup menu at a global position and returns when its
    // command has run; tests replace it. Default: QMenu::exec.
    std::function<void(QMenu* menu, const QPoint& globalPos)> popupMenuExec;
    // Runs a modal dialog; returns when it closed. Default: QDialog::exec.
    std::function<void(QDialog& dialog)> execDialog;
    // Called when the balancing-valve work arrays are to be sized to 0..runouts.
    std::function<void(int runouts)> balancingValveWorkReset;

    // ---- The window state this behaviour keeps ----
    QString copiedNode; // key of the node remembered by "Copy Node"; empty for none
    bool copyPending = false;
    float lastMouseX = 0;   // twips
    int32_t lastMouseY = 0; // twips (wider than 16 bits: tall trees exceed 32767 twips)
    float lastDragX = 0;    // twips
    float lastDragY = 0;    // twips
    int16_t autoScrollDirection = 0;
    QTimer Timer1; // auto-scroll while a drag rests at the tree's top or bottom edge

    // Runs a command of the tree's vocabulary on the node under the last
    // mouse press (or the top level).
    void TreeViewPopupMenuSelect(const QString& command);
    // The Clear button: asks "Delete All?" and clears the network on Yes.
    void PIClearCommand_Click();
    void ClearAllPipingUnits();
    // Renaming a node in place: the unit takes the name unless it is blank
    // or another unit's (message, node text kept). True when renamed.
    bool renameNode(const QString& key, const QString& text);
    // The popup item rules.
    void ResetPipingPopupMenu();
    void SetPipingPopupMenuForNode(const QString& key);

    // Rebuilds the tree view from the design's tree (keys, texts, order),
    // keeping the expanded nodes and the selection.
    void syncTree();
    // The item of a key, or null.
    QTreeWidgetItem* itemForKey(const QString& key) const;
    static QString keyOf(const QTreeWidgetItem* item);
    // The node under a tree position in twips; empty when none.
    QString hitTest(double xTwips, double yTwips) const;

    // Drag and drop steps, open to tests (the event filter calls them).
    QMimeData* dragData() const;
    void dragOver(const QPoint& pos, bool leaving);
    void autoScrollTick();
    void drop(const QPoint& pos, const QMimeData* data);
    // The tree's drop-highlight node (empty: none).
    QString dropHighlight() const { return m_dropHighlight; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PipingNetwork& net() { return m_design.network; }
    void mousePressed(const QPoint& pos, Qt::MouseButton button, const QPoint& globalPos);
    void applyPopupStates(const PopupItemStates& states);
    void showPopup(const QPoint& globalPos);
    void selectNode(const QString& key);
    void makeVisible(const QString& key);
    void setDropHighlight(const QString& key);
    void addUnit(int16_t unitType, const QString& parentKey);
    void buildModule(int16_t moduleType, const QString& parentKey);
    void pasteNode(const QString& target);
    void deleteNode(const QString& key);
    void recaption();
    void message(const QString& text);

    QTreeWidget* m_tree;
    // The tree's viewport, taken once: the filter compares against it without
    // calling into the tree, which may already be half destroyed when its
    // viewport's last events arrive.
    QPointer<QWidget> m_viewport;
    PipingDesign& m_design;
    QPointer<QWidget> m_dialogParent;
    QPointer<QMenu> m_popup;
    QString m_dropHighlight;
    bool m_syncing = false;
    QPoint m_pressPos;
    bool m_pressOnNode = false;
};

} // namespace cvn::piping
