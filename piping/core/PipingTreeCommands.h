#pragma once
// The command vocabulary of the piping tree (the texts the main window's
// piping popup menu sends to the piping window) and the rules that decide
// which popup items are enabled for the place the user right-clicked.

#include "piping/core/PipingNetwork.h"

#include <QString>
#include <utility>
#include <vector>

namespace cvn::piping {

// PipingTreeCommand texts.
namespace TreeCommand {
inline const QString AddPipePair = QStringLiteral("Add Pipe Pair");
inline const QString AddReverseReturnPipePair = QStringLiteral("Add Reverse Return Pipe Pair");
inline const QString AddCircuit = QStringLiteral("Add Circuit");
inline const QString AddPipingSystem = QStringLiteral("Add Piping System");
inline const QString AddGHXModule = QStringLiteral("Add GHX Module");
inline const QString AddSubheader = QStringLiteral("Add Subheader");
inline const QString AddPreSubheader = QStringLiteral("Add Pre Subheader");
inline const QString PipeAndFittingManager = QStringLiteral("Pipe and Fitting Manager");
inline const QString CopyNode = QStringLiteral("Copy Node");
inline const QString PasteNode = QStringLiteral("Paste Node");
inline const QString DeleteNode = QStringLiteral("Delete Node");
inline const QString AddCirculationPump = QStringLiteral("Add Circulation Pump");
inline const QString RemoveCirculationPump = QStringLiteral("Remove Circulation Pump");
inline const QString ResetBalancingValves = QStringLiteral("Reset Balancing Valves");
} // namespace TreeCommand

// The command an item of the piping popup menu (by objectName) sends; empty
// for the two piping-system items (their handlers set the import mode
// first) and for anything that is no tree command item.
QString pipingTreeCommandForMenuItem(const QString& itemName);
// Import mode of the two piping-system items (0 import only, 1 import and
// calculate all flow modes); -1 for any other item.
int pipingSystemImportTypeForMenuItem(const QString& itemName);

// Enabled states to apply to popup items, in order; an item not named keeps
// whatever state it had.
using PopupItemStates = std::vector<std::pair<QString, bool>>;

// A right click on empty space: ResetPipingPopupMenu, then no reverse-return
// pair at the top level.
PopupItemStates emptySpacePopupStates(const PipingNetwork& network, bool copyPending, bool copiedNodeSet);
// ResetPipingPopupMenu alone (also applied when a delete cancels the copy).
PopupItemStates resetPopupStates(const PipingNetwork& network, bool copyPending, bool copiedNodeSet);
// A right click on the node of key: SetPipingPopupMenuForNode, then the add
// items a reverse-return child rules out.
PopupItemStates nodePopupStates(const PipingNetwork& network, const QString& key,
                                bool balancingValvesIncluded);

// Does deleting the node deleteKey cancel a pending copy of copiedKey (the
// copied node is the deleted node, lies inside its subtree or holds it)?
bool deletionCancelsCopy(const PipingTree& tree, const QString& deleteKey, const QString& copiedKey);

} // namespace cvn::piping
