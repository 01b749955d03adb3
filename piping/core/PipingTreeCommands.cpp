#include "piping/core/PipingTreeCommands.h"

#include <QHash>

namespace cvn::piping {

QString pipingTreeCommandForMenuItem(const QString& itemName) {
    static const QHash<QString, QString> commands{
        {QStringLiteral("mnuAddPipePair"), TreeCommand::AddPipePair},
        {QStringLiteral("mnuAddReverseReturnPipePair"), TreeCommand::AddReverseReturnPipePair},
        {QStringLiteral("mnuAddCircuit"), TreeCommand::AddCircuit},
        {QStringLiteral("mnuAddGHXModule"), TreeCommand::AddGHXModule},
        {QStringLiteral("mnuAddSubheader"), TreeCommand::AddSubheader},
        {QStringLiteral("mnuAddPreSubheader"), TreeCommand::AddPreSubheader},
        {QStringLiteral("mnuPipeAndFittingManager"), TreeCommand::PipeAndFittingManager},
        {QStringLiteral("mnuCopyNode"), TreeCommand::CopyNode},
        {QStringLiteral("mnuPasteNode"), TreeCommand::PasteNode},
        {QStringLiteral("mnuDeleteNode"), TreeCommand::DeleteNode},
        {QStringLiteral("mnuAddCirculationPump"), TreeCommand::AddCirculationPump},
        {QStringLiteral("mnuRemoveCirculationPump"), TreeCommand::RemoveCirculationPump},
        {QStringLiteral("mnuResetBalancingValves"), TreeCommand::ResetBalancingValves},
    };
    return commands.value(itemName);
}

int pipingSystemImportTypeForMenuItem(const QString& itemName) {
    if (itemName == QLatin1String("mnuAddPipingSystem")) return 0;
    if (itemName == QLatin1String("mnuAddPipingSystemAndCalculateAll")) return 1;
    return -1;
}

PopupItemStates resetPopupStates(const PipingNetwork& network, bool copyPending, bool copiedNodeSet) {
    PopupItemStates s;
    for (const char* name : {"mnuAddCircuit", "mnuAddGHXModule", "mnuAddSubheader", "mnuAddPreSubheader",
                             "mnuAddPipePair", "mnuAddReverseReturnPipePair"})
        s.emplace_back(QString::fromLatin1(name), true);
    for (const char* name : {"mnuDeleteNode", "mnuAddCirculationPump", "mnuRemoveCirculationPump"})
        s.emplace_back(QString::fromLatin1(name), false);
    s.emplace_back(QStringLiteral("mnuPasteNode"), copyPending);
    s.emplace_back(QStringLiteral("mnuCopyNode"), false);
    if (network.tree.isEmpty())
        for (const char* name : {"mnuPasteNode", "mnuPipeAndFittingManager", "mnuResetBalancingValves"})
            s.emplace_back(QString::fromLatin1(name), false);
    if (!copiedNodeSet) s.emplace_back(QStringLiteral("mnuPasteNode"), false);
    return s;
}

PopupItemStates emptySpacePopupStates(const PipingNetwork& network, bool copyPending, bool copiedNodeSet) {
    PopupItemStates s = resetPopupStates(network, copyPending, copiedNodeSet);
    s.emplace_back(QStringLiteral("mnuAddReverseReturnPipePair"), false);
    return s;
}

PopupItemStates nodePopupStates(const PipingNetwork& network, const QString& key,
                                bool balancingValvesIncluded) {
    PopupItemStates s;
    const PipingUnit* unit = network.unitByKey(key);
    const int kind = unit ? static_cast<int>(unit->unitType) : static_cast<int>(PipePairUnit);
    const bool pump = unit && unit->circulationPumpExists;
    bool reverseReturnChild = false;
    if (network.tree.contains(key))
        for (const QString& child : network.tree.childKeys(key))
            if (const PipingUnit* c = network.unitByKey(child); c && c->unitType == ReverseReturnPipePairUnit)
                reverseReturnChild = true;
    s.emplace_back(QStringLiteral("mnuAddCirculationPump"), !pump && kind != ReverseReturnPipePairUnit);
    s.emplace_back(QStringLiteral("mnuRemoveCirculationPump"), pump);
    const bool pair = kind == PipePairUnit;
    s.emplace_back(QStringLiteral("mnuAddPipePair"), kind != ReverseReturnPipePairUnit);
    s.emplace_back(QStringLiteral("mnuAddReverseReturnPipePair"),
                   pair || (kind == ReverseReturnPipePairUnit && !reverseReturnChild));
    s.emplace_back(QStringLiteral("mnuAddCircuit"), true);
    s.emplace_back(QStringLiteral("mnuAddGHXModule"), pair);
    s.emplace_back(QStringLiteral("mnuAddSubheader"), pair);
    s.emplace_back(QStringLiteral("mnuAddPreSubheader"), pair);
    for (const char* name : {"mnuDeleteNode", "mnuCopyNode", "mnuPipeAndFittingManager", "mnuPasteNode"})
        s.emplace_back(QString::fromLatin1(name), true);
    if (balancingValvesIncluded) s.emplace_back(QStringLiteral("mnuResetBalancingValves"), true);
    if (reverseReturnChild)
        for (const char* name : {"mnuAddGHXModule", "mnuAddSubheader", "mnuAddPreSubheader", "mnuAddPipePair",
                                 "mnuAddReverseReturnPipePair"})
            s.emplace_back(QString::fromLatin1(name), false);
    return s;
}

bool deletionCancelsCopy(const PipingTree& tree, const QString& deleteKey, const QString& copiedKey) {
    if (copiedKey.isEmpty() || !tree.contains(deleteKey) || !tree.contains(copiedKey)) return false;
    return tree.isInSubtree(deleteKey, copiedKey) || tree.isInSubtree(copiedKey, deleteKey);
}

} // namespace cvn::piping
