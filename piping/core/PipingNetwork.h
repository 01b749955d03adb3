#pragma once
// The piping network of the piping window: the unit array `pipingUnits`,
// its tree, the node keys (PipingNodeKey scheme), the circulation pumps and
// the circuit monitor, with the editing operations that keep units, nodes and
// pumps paired. Messages the operations show (refusals, key errors) go to
// `showMessage`, which the window connects to its message box.

#include "piping/core/CirculationPumpInfo.h"
#include "piping/core/PipingRecords.h"
#include "piping/core/PipingTree.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace cvn::piping {

// Key prefixes of the PipingNodeKey scheme.
inline const QString kPipePairKeyPrefix = QStringLiteral("PKey - ");
inline const QString kReverseReturnKeyPrefix = QStringLiteral("PRRKey - ");
inline const QString kCircuitKeyPrefix = QStringLiteral("CKey - ");

// The key prefix of a unit kind ("PKey - ", "CKey - ", "PRRKey - ").
QString nodeKeyPrefix(int unitType);
// The prefix of a key: its text up to and including "Key - ".
QString keyPrefixOf(const QString& key);
// The number a key carries after its first " - " (leading-number rule; 0 when none).
double keyNumberOf(const QString& key);
// PipingNodeImage: "Pipe Pair", "Circuit", "Reverse Return Pipe Pair", with " with Pump" appended.
QString nodeImage(int unitType, bool withPump);

// Circuit monitor values (ft, counts).
struct CircuitMonitor {
    double requiredCircuitLength = 0;
    int16_t requiredCircuitNumber = 0;
    double includedCircuitLength = 0;
    int16_t includedCircuitNumber = 0;
    double remainingCircuitLength = 0; // required - included
    int16_t remainingCircuitNumber = 0;
};

// Arguments of AddImportedPipingUnit (per-pipe lengths, sizes and types, and the runout flags).
struct ImportedPipingUnit {
    int16_t unitType = 0;
    int16_t specifier0 = 0;
    int16_t specifier1 = 0;
    QString name;
    QString groupName;
    QString key;
    int16_t pipeCount = 2;
    int16_t withEndFittings = 0;
    std::array<double, 2> pipeLength{};     // ft
    std::array<double, 2> extraEqvLength{}; // ft
    std::array<int16_t, 2> pipeSize{};
    std::array<int16_t, 2> pipeType{};
    bool includesBalancingValve = false;
    bool isModuleRunout = false;
    bool isManifoldRunout = false;
    bool isPreManifoldRunout = false;
};

class PipingNetwork {
public:
    // Units 0..pipingUnitCount()-1, in the order they were added.
    std::vector<PipingUnitPtr> pipingUnits;
    int32_t nodeKeyCounter = 0; // number of the next node key
    int16_t flowModeCount = kFlowModeCount;
    PipingTree tree;
    std::vector<CirculationPumpPtr> circPump; // 0-based, in pump list order
    CircuitMonitor monitor;
    // Shows a message with an OK button only (no icon, default title).
    std::function<void(const QString&)> showMessage;

    int pipingUnitCount() const { return static_cast<int>(pipingUnits.size()); }
    int circPumpCount() const { return static_cast<int>(circPump.size()); }

    // Index of the first unit whose key equals key exactly; -1 when none.
    int FindPipingUnitIndex(const QString& key) const;
    // The unit of a key, or nullptr.
    PipingUnit* unitByKey(const QString& key) const;
    // The unit of every key (the first one, as unitByKey finds it), for
    // walks that look up every node: one pass instead of one per node.
    QHash<QString, PipingUnit*> unitsByKey() const;
    // A new key: prefix + nodeKeyCounter, then the counter rises by 1.
    QString MakeNodeKey(const QString& prefix);
    // The system flow of a flow mode as the network carries it (gpm): the
    // flow in the supply pipe of the first root, which a run sets to the
    // design's flow of that mode; none without a root whose flows are held.
    std::optional<double> carriedSystemFlow(int mode) const;

    // Appends a unit with its pipes, three fitting lists (one "None" fitting
    // each) and zeroed flow states; makes no node.
    void AddPipingUnit(int16_t unitType, int16_t specifier0, int16_t specifier1, const QString& name,
                       const QString& groupName, const QString& key, int16_t pipeCount,
                       int16_t withEndFittings, double pipeLength, double extraEqvLength,
                       const std::vector<int16_t>& pipeSizes, const std::vector<int16_t>& pipeTypes);
    // Appends a unit with per-pipe values and, when asked, a balancing valve
    // in the supply fittings; makes no node.
    void AddImportedPipingUnit(const ImportedPipingUnit& unit);
    // Removes the unit with that key, closing the gap; the counter returns to
    // 0 with the last unit. False (with a message) when no unit has the key.
    bool DeletePipingUnit(const QString& key);
    // Makes the unit in destination a deep copy of the unit in source.
    void CopyPipingUnitData(int source, int destination);
    // Appends a deep copy of the unit with that key, without pump and with
    // every fitting named " ". False (with a message) when no unit has the key.
    bool CopyAddPipingUnit(const QString& key);
    // Recounts the circuits and their pipe length into the monitor.
    void CountIncludedCircuits();
    // The most piping units a design holds (their indices are 16-bit).
    static constexpr int kMostPipingUnits = 32767;

    // While one lives, an added circuit does not recount the monitor at once:
    // the monitor is recounted when the last one ends, if a circuit was
    // added (a generated module adds thousands of circuits, and each recount
    // walks every unit).
    class DeferredCircuitCount {
    public:
        explicit DeferredCircuitCount(PipingNetwork& network) : m_network(network) {
            ++m_network.m_circuitCountDeferrals;
        }
        ~DeferredCircuitCount() {
            if (--m_network.m_circuitCountDeferrals != 0 || !m_network.m_circuitAddedWhileDeferred) return;
            m_network.m_circuitAddedWhileDeferred = false;
            m_network.CountIncludedCircuits();
        }
        DeferredCircuitCount(const DeferredCircuitCount&) = delete;
        DeferredCircuitCount& operator=(const DeferredCircuitCount&) = delete;

    private:
        PipingNetwork& m_network;
    };

    // Placement rules: may source (with its subtree) go under target? Shows the refusal.
    bool CanCopyNode(const QString& targetKey, const QString& sourceKey);
    // New node for a copy of source, at the top level (empty target) or as
    // last child of target; returns its key. Makes no unit.
    QString AddCopiedNode(const QString& sourceKey, const QString& targetKey);
    // Repeats the descendants of source under destination; copyMode 1 copies
    // their units, any other value hands the existing units to the new nodes.
    void CopySubTree(const QString& sourceKey, const QString& destinationKey, int copyMode);

    enum class PasteResult { Pasted, Refused, Failed };
    // Pastes a copy of the node copiedKey with its subtree under targetKey
    // (empty: at the top level). Refusals show their message; Failed means
    // the copied node's unit was missing (the copy is to be forgotten).
    // newKey receives the key of the pasted node.
    PasteResult PasteNode(const QString& copiedKey, const QString& targetKey, QString* newKey = nullptr);
    // Removes the node with its subtree, the units that lost their node and
    // the pumps whose unit went; returns the removed node keys.
    QStringList DeleteNode(const QString& key);

    // Removes every unit, node and pump; the key counter returns to 0.
    void ClearAllPipingUnits();

    // The tree commands' add: a unit of the kind (named "Pipe Pair",
    // "Reverse Return Pipe Pair" or "Circuit", next key of its prefix, both
    // pipes pipeLength ft of one size and type, end fittings for a circuit)
    // with its node at the top level (empty parentKey) or as the last child
    // of parentKey. Returns the new key.
    QString AddTreeNode(int16_t unitType, const QString& parentKey, double pipeLength, int16_t pipeSize,
                        int16_t pipeType);

    enum class MoveResult { Moved, Refused };
    // Moves the node with its subtree to the end of the top level. The node
    // keeps its key; the nodes below it are made again under new keys, their
    // units and linked pumps taking the new keys (renamed receives old -> new).
    // A reverse-return pipe pair is refused with its message.
    MoveResult MoveNodeToTop(const QString& key, QHash<QString, QString>* renamed = nullptr);
    // Makes the node (with its subtree) the last child of targetKey when the
    // placement rules allow it; keys and units stay. Refused, with the
    // rule's message or "Can't create circular relations.", otherwise.
    MoveResult MoveNodeUnder(const QString& key, const QString& targetKey);

    // Renames the unit of key (name and displayName) and its node text; a
    // linked pump takes the new unit name. Refused with a message (false,
    // nothing changed) for a blank name, a name another unit bears, or a key
    // without unit.
    bool RenameUnit(const QString& key, const QString& name);

    // Zeroes the balancing valves of every GHX module runout (equivalent
    // length and the flow states of each flow mode); returns the number of
    // module runouts, valve or not.
    int ResetBalancingValves();

    // Name of a new pump: "Pump " + the smallest number from 1 no pump bears.
    QString NewPumpName() const;
    // Electrical input power (kW) of a pump power (kW) at a motor efficiency (percent); 0 at efficiency 0.
    static double InputPower(double pumpPower, double motorEfficiency);
    // Appends a new, unlinked pump (NewPumpName, efficiency 85); returns its index.
    int AddNewPump();
    // Appends an unlinked copy of pump i (powers, efficiency, flow, head and
    // coefficients) under a name no other pump bears; returns its index.
    int CopyPump(int i);
    // Creates a pump linked to the unit of unitKey, taking its duty in flow
    // mode; returns its index, -1 when no unit has the key.
    int AddCirculationPump(const QString& unitKey, int flowMode);
    // Removes the pump linked by name to the unit of unitKey and unlinks the unit.
    void RemoveCirculationPump(const QString& unitKey);
    // Renames pump i; a linked unit takes the new name.
    void RenamePump(int i, const QString& name);
    // Removes pump i and unlinks its unit.
    void RemovePump(int i);
    // Removes every pump, unlinking their units.
    void ClearPumps();

private:
    int m_circuitCountDeferrals = 0;
    bool m_circuitAddedWhileDeferred = false;
};

} // namespace cvn::piping
