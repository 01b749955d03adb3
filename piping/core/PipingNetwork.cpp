#include "piping/core/PipingNetwork.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "engineering/core/PipeDiameterList.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <new>
#include <optional>
#include <vector>

namespace cvn::piping {

QString nodeKeyPrefix(int unitType) {
    switch (unitType) {
    case CircuitUnit:
        return kCircuitKeyPrefix;
    case ReverseReturnPipePairUnit:
        return kReverseReturnKeyPrefix;
    default:
        return kPipePairKeyPrefix;
    }
}

QString keyPrefixOf(const QString& key) {
    const int at = key.indexOf(QLatin1String("Key - "));
    return at < 0 ? QString() : key.left(at + 6);
}

double keyNumberOf(const QString& key) {
    const int at = key.indexOf(QLatin1String(" - "));
    return at < 0 ? 0 : Val(QStringView(key).mid(at + 3));
}

QString nodeImage(int unitType, bool withPump) {
    QString image;
    switch (unitType) {
    case CircuitUnit:
        image = QStringLiteral("Circuit");
        break;
    case ReverseReturnPipePairUnit:
        image = QStringLiteral("Reverse Return Pipe Pair");
        break;
    default:
        image = QStringLiteral("Pipe Pair");
        break;
    }
    return withPump ? image + QStringLiteral(" with Pump") : image;
}

namespace {

// One allocation that the records of a unit being built are carved from, in
// the order they are made: a generated system makes thousands of units of
// some ten records each, and the calculation walks every one of them many
// times. Each record keeps a count of owners of its own and is destroyed
// when its last owner lets go, as one made alone; the block is returned when
// the last record carved from it, and the block's maker, are gone. A record
// that does not fit in what is left is allocated on its own.
class UnitBlock {
    static constexpr size_t kAlign = alignof(std::max_align_t);
    struct alignas(kAlign) Chunk {
        std::atomic<size_t> live; // records carved and not yet returned, and the maker
        size_t used;
        size_t size;
        unsigned char* bytes() { return reinterpret_cast<unsigned char*>(this + 1); }
    };
    static void release(Chunk* c) {
        if (c->live.fetch_sub(1, std::memory_order_acq_rel) == 1) ::operator delete(c);
    }

    // Out of line: the compiler cannot tell it never sees a carved record.
    [[gnu::noinline]] static void freeAlone(void* p) { ::operator delete(p); }

public:
    // The allocator of std::allocate_shared that carves from a block.
    template <typename T> struct Allocator {
        using value_type = T;
        Chunk* chunk;
        explicit Allocator(Chunk* c) : chunk(c) {}
        template <typename U> Allocator(const Allocator<U>& o) : chunk(o.chunk) {}
        T* allocate(size_t n) {
            static_assert(alignof(T) <= kAlign);
            const size_t bytes = (n * sizeof(T) + kAlign - 1) & ~(kAlign - 1);
            if (bytes > chunk->size - chunk->used) return static_cast<T*>(::operator new(n * sizeof(T)));
            void* at = chunk->bytes() + chunk->used;
            chunk->used += bytes;
            chunk->live.fetch_add(1, std::memory_order_relaxed);
            return static_cast<T*>(at);
        }
        void deallocate(T* p, size_t) {
            auto* at = reinterpret_cast<unsigned char*>(p);
            if (at >= chunk->bytes() && at < chunk->bytes() + chunk->size)
                release(chunk);
            else
                freeAlone(p);
        }
        template <typename U> bool operator==(const Allocator<U>& o) const { return chunk == o.chunk; }
    };

    explicit UnitBlock(size_t bytes) : m_chunk(static_cast<Chunk*>(::operator new(sizeof(Chunk) + bytes))) {
        m_chunk->live.store(1, std::memory_order_relaxed);
        m_chunk->used = 0;
        m_chunk->size = bytes;
    }
    ~UnitBlock() { release(m_chunk); }
    UnitBlock(const UnitBlock&) = delete;
    UnitBlock& operator=(const UnitBlock&) = delete;

    // Room for a record of type T made by make (its count of owners included).
    template <typename T> static constexpr size_t room(size_t n = 1) {
        return (n * sizeof(T) + 4 * sizeof(void*) + kAlign - 1) & ~(kAlign - 1);
    }
    template <typename T, typename... Args> std::shared_ptr<T> make(Args&&... args) {
        return std::allocate_shared<T>(Allocator<T>(m_chunk), std::forward<Args>(args)...);
    }
    Allocator<char> allocator() const { return Allocator<char>(m_chunk); }

private:
    Chunk* m_chunk;
};

// Zeroed flow states for the pipes and fittings of one unit, made in one
// allocation that each of their states shares: a generated system makes
// thousands of units, each with some twenty states.
class FlowStates {
public:
    FlowStates(int holders, int flowCount, UnitBlock& block)
        : m_flowCount(std::max(flowCount, 0)),
          m_block(std::allocate_shared<FlowInfo[]>(UnitBlock::Allocator<FlowInfo>(block.allocator()),
                                                   static_cast<size_t>(holders) *
                                                       static_cast<size_t>(m_flowCount))) {}
    // The first flowCount modes of one pipe or fitting.
    void handTo(FlowInfoArray& flows) {
        for (int m = 0; m < m_flowCount; ++m)
            flows[m] = FlowInfoPtr(m_block, &m_block[m_next++]);
    }

private:
    int m_flowCount;
    std::shared_ptr<FlowInfo[]> m_block;
    size_t m_next = 0;
};

// A pipe with its catalogue diameters, fluid volume and zeroed flow states.
PipePtr newPipe(double length, double extra, int16_t size, int16_t type, int flowCount, FlowStates& states,
                UnitBlock& block) {
    auto pipe = block.make<Pipe>();
    pipe->Length = length;
    pipe->pipeSize = size;
    pipe->pipeType = type;
    pipe->extraEqvLength = extra;
    pipe->pipeDiameter[0] = modPipeDiameterList::GetPipeDiameter(0, size, type);
    pipe->pipeDiameter[1] = modPipeDiameterList::GetPipeDiameter(1, size, type);
    pipe->pipeFluidVolume = pipe->CalculateVolume();
    pipe->ReDimPipeFlowInfo(flowCount);
    states.handTo(pipe->pipeFlowInfo);
    return pipe;
}

PipeFittingPtr newFitting(int16_t typeId, const Pipe& on, int flowCount, FlowStates& states,
                          UnitBlock& block) {
    auto fitting = block.make<PipeFitting>();
    fitting->fittingTypeID = typeId;
    fitting->pipeSize = on.pipeSize;
    fitting->pipeType = on.pipeType;
    fitting->ReDimFittingFlowInfo(flowCount);
    states.handTo(fitting->fittingFlowInfo);
    return fitting;
}

// The names of a circuit's or reverse-return pair's two pipes, "Pipe 1" and
// "Pipe 2" in the words of the language library loaded: made again only
// when that word is another than the one they were made of, so that the
// units of a generated system share two texts.
const std::array<QString, 2>& numberedPipeNames() {
    static thread_local QString word;
    static thread_local std::array<QString, 2> names;
    const QString now = GetResourceText(12412);
    if (names[0].isEmpty() || now != word) {
        word = now;
        names = {now + QStringLiteral(" 1"), now + QStringLiteral(" 2")};
    }
    return names;
}

// The skeleton both add operations build: scalars, pipes (named by kind),
// three fitting lists with a "None" fitting each and, when asked, a
// balancing valve after the supply list's placeholder.
PipingUnitPtr buildUnit(const ImportedPipingUnit& in, int16_t flowCount) {
    // Two pipes, a "None" fitting in each list and the valve.
    const int pipes = 2;
    const int fittings = kFittingListCount + (in.includesBalancingValve ? 1 : 0);
    UnitBlock block(
        UnitBlock::room<PipingUnit>() + pipes * UnitBlock::room<Pipe>() +
        kFittingListCount * UnitBlock::room<PipeFittingList>() + fittings * UnitBlock::room<PipeFitting>() +
        UnitBlock::room<FlowInfo>(static_cast<size_t>((pipes + fittings) * std::max<int>(flowCount, 0))));
    auto unit = block.make<PipingUnit>();
    unit->unitType = in.unitType;
    unit->name = in.name;
    unit->displayName = in.name;
    unit->groupName = in.groupName;
    unit->configuration = 1;
    unit->key = in.key;
    unit->flowCount = flowCount;
    unit->isModuleRunout = in.isModuleRunout;
    unit->isManifoldRunout = in.isManifoldRunout;
    unit->isPreManifoldRunout = in.isPreManifoldRunout;
    unit->includesBalancingValve = in.includesBalancingValve;
    unit->unitTypeSpecifier[0] = in.specifier0;
    unit->unitTypeSpecifier[1] = in.specifier1;
    // Every unit has two pipes: the return fittings sit on pipe 1, so a unit
    // with fewer could not be completed; more than two count as two.
    unit->pipeCount = pipes;
    FlowStates states(pipes + fittings, flowCount, block);
    unit->ReDimPipeSection(unit->pipeCount);
    for (int p = 0; p < unit->pipeCount; ++p)
        unit->pipeSection[p] =
            newPipe(in.pipeLength[static_cast<size_t>(p)], in.extraEqvLength[static_cast<size_t>(p)],
                    in.pipeSize[static_cast<size_t>(p)], in.pipeType[static_cast<size_t>(p)], flowCount,
                    states, block);
    switch (in.unitType) {
    case PipePairUnit:
        unit->pipeSection[0]->name = GetResourceText(12312);
        unit->pipeSection[1]->name = GetResourceText(12313);
        break;
    case CircuitUnit:
    case ReverseReturnPipePairUnit: {
        const std::array<QString, 2>& names = numberedPipeNames();
        unit->pipeSection[0]->name = names[0];
        unit->pipeSection[1]->name = names[1];
        break;
    }
    default:
        break;
    }
    unit->ReDimFittingList(kFittingListCount - 1);
    unit->fittingCategoryCount = in.withEndFittings != 0 ? 3 : 2;
    for (int c = 0; c < kFittingListCount; ++c) {
        auto list = block.make<PipeFittingList>();
        const Pipe& on = *unit->pipeSection[c == ReturnFittings ? 1 : 0];
        const bool valve = c == SupplyFittings && in.includesBalancingValve;
        list->fittingCount = valve ? 2 : 1;
        list->ReDimFitting(list->fittingCount);
        list->fitting[0] = newFitting(kNoneFitting, on, flowCount, states, block);
        if (valve) list->fitting[1] = newFitting(kBalancingValveFitting, on, flowCount, states, block);
        unit->fittingList[c] = list;
    }
    return unit;
}

FlowInfoPtr copyFlow(const FlowInfoPtr& from) {
    return std::make_shared<FlowInfo>(*from);
}

} // namespace

int PipingNetwork::FindPipingUnitIndex(const QString& key) const {
    for (int i = 0; i < pipingUnitCount(); ++i)
        if (pipingUnits[static_cast<size_t>(i)]->key == key) return i;
    return -1;
}

PipingUnit* PipingNetwork::unitByKey(const QString& key) const {
    const int i = FindPipingUnitIndex(key);
    return i < 0 ? nullptr : pipingUnits[static_cast<size_t>(i)].get();
}

QHash<QString, PipingUnit*> PipingNetwork::unitsByKey() const {
    QHash<QString, PipingUnit*> units;
    units.reserve(pipingUnitCount());
    for (const PipingUnitPtr& u : pipingUnits)
        if (u && !units.contains(u->key)) units.insert(u->key, u.get());
    return units;
}

QString PipingNetwork::MakeNodeKey(const QString& prefix) {
    // Written straight into the key (a generated system makes thousands).
    QString key;
    if (nodeKeyCounter >= 0) {
        char16_t digits[10];
        int at = 10;
        for (int32_t n = nodeKeyCounter; at == 10 || n != 0; n /= 10)
            digits[--at] = static_cast<char16_t>(u'0' + n % 10);
        key.reserve(prefix.size() + 10 - at);
        key.append(prefix).append(QStringView(digits + at, 10 - at));
    } else {
        key = prefix + QString::number(nodeKeyCounter);
    }
    ++nodeKeyCounter;
    return key;
}

void PipingNetwork::AddPipingUnit(int16_t unitType, int16_t specifier0, int16_t specifier1,
                                  const QString& name, const QString& groupName, const QString& key,
                                  int16_t pipeCount, int16_t withEndFittings, double pipeLength,
                                  double extraEqvLength, const std::vector<int16_t>& pipeSizes,
                                  const std::vector<int16_t>& pipeTypes) {
    ImportedPipingUnit in;
    in.unitType = unitType;
    in.specifier0 = specifier0;
    in.specifier1 = specifier1;
    in.name = name;
    in.groupName = groupName;
    in.key = key;
    in.pipeCount = pipeCount;
    in.withEndFittings = withEndFittings;
    for (size_t p = 0; p < 2; ++p) {
        in.pipeLength[p] = pipeLength;
        in.extraEqvLength[p] = extraEqvLength;
        // A single size or type given serves both pipes.
        in.pipeSize[p] = pipeSizes.at(std::min(p, pipeSizes.size() - 1));
        in.pipeType[p] = pipeTypes.at(std::min(p, pipeTypes.size() - 1));
    }
    AddImportedPipingUnit(in);
}

void PipingNetwork::AddImportedPipingUnit(const ImportedPipingUnit& in) {
    if (pipingUnitCount() >= kMostPipingUnits) raise(ErrOverflow);
    // Built whole before it joins the array: a failed diameter lookup leaves the array as it was.
    PipingUnitPtr unit = buildUnit(in, flowModeCount);
    pipingUnits.push_back(unit);
    if (in.unitType != CircuitUnit) return;
    if (m_circuitCountDeferrals == 0)
        CountIncludedCircuits();
    else
        m_circuitAddedWhileDeferred = true;
}

bool PipingNetwork::DeletePipingUnit(const QString& key) {
    const int k = FindPipingUnitIndex(key);
    if (k < 0) {
        if (showMessage)
            showMessage(ProgramText(16387, QStringLiteral("Delete: Node Key not found: %1")).arg(key));
        return false;
    }
    // The later units move down one slot unchanged, in order.
    pipingUnits.erase(pipingUnits.begin() + k);
    if (pipingUnits.empty()) nodeKeyCounter = 0;
    CountIncludedCircuits();
    return true;
}

void PipingNetwork::CopyPipingUnitData(int source, int destination) {
    const PipingUnit& s = *pipingUnits.at(static_cast<size_t>(source));
    auto d = std::make_shared<PipingUnit>();
    // The destination keeps its own ID; everything else is the source's, in new objects.
    d->ID = pipingUnits.at(static_cast<size_t>(destination))->ID;
    d->name = s.name;
    d->displayName = s.displayName;
    d->groupName = s.groupName;
    d->unitType = s.unitType;
    d->configuration = s.configuration;
    d->key = s.key;
    d->localFluidVolume = s.localFluidVolume;
    d->childFluidVolume = s.childFluidVolume;
    d->branchTotalFluidVolume = s.branchTotalFluidVolume;
    d->localPipeLength = s.localPipeLength;
    d->childPipeLength = s.childPipeLength;
    d->branchTotalPipeLength = s.branchTotalPipeLength;
    d->localPipeOnlyLength = s.localPipeOnlyLength;
    d->childPipeOnlyLength = s.childPipeOnlyLength;
    d->branchTotalPipeOnlyLength = s.branchTotalPipeOnlyLength;
    d->circulationPumpExists = s.circulationPumpExists;
    d->circulationPumpName = s.circulationPumpName;
    d->flowCount = s.flowCount;
    d->isModuleRunout = s.isModuleRunout;
    d->isManifoldRunout = s.isManifoldRunout;
    d->isPreManifoldRunout = s.isPreManifoldRunout;
    d->includesBalancingValve = s.includesBalancingValve;
    d->unitTypeSpecifier = s.unitTypeSpecifier;
    d->localEquivalentResistanceCoefficient = s.localEquivalentResistanceCoefficient;
    d->childEquivalentResistanceCoefficient = s.childEquivalentResistanceCoefficient;
    d->totalEquivalentResistanceCoefficient = s.totalEquivalentResistanceCoefficient;
    d->childPressureDrop = s.childPressureDrop;
    d->localEquivalentFlowRate = s.localEquivalentFlowRate;
    d->childEquivalentFlowRate = s.childEquivalentFlowRate;
    d->localPressureDrop = s.localPressureDrop;
    d->childPressureDropMax = s.childPressureDropMax;
    d->branchTotalPressureDrop = s.branchTotalPressureDrop;
    d->additionalPressureDrop = s.additionalPressureDrop;
    d->pipeCount = s.pipeCount;
    d->ReDimPipeSection(s.pipeCount);
    for (int p = 0; p < s.pipeCount; ++p) {
        const Pipe& sp = *s.pipeSection[p];
        auto dp = std::make_shared<Pipe>();
        dp->Length = sp.Length;
        dp->pipeFluidVolume = sp.pipeFluidVolume;
        dp->pipeSize = sp.pipeSize;
        dp->pipeType = sp.pipeType;
        dp->pipeDiameter = sp.pipeDiameter;
        dp->extraEqvLength = sp.extraEqvLength;
        dp->name = sp.name;
        dp->ReDimPipeFlowInfo(s.flowCount);
        for (int m = 0; m < s.flowCount; ++m)
            dp->pipeFlowInfo[m] = copyFlow(sp.pipeFlowInfo[m]);
        d->pipeSection[p] = dp;
    }
    d->ReDimFittingList(kFittingListCount - 1);
    d->fittingCategoryCount = s.fittingCategoryCount;
    for (int c = 0; c < kFittingListCount; ++c) {
        const PipeFittingList& sl = *s.fittingList[c];
        auto dl = std::make_shared<PipeFittingList>();
        dl->fittingCount = sl.fittingCount;
        dl->ReDimFitting(sl.fittingCount);
        for (int j = 0; j < sl.fittingCount; ++j) {
            const PipeFitting& sf = *sl.fitting[j];
            auto df = std::make_shared<PipeFitting>();
            df->fittingTypeID = sf.fittingTypeID;
            df->eqvLength = sf.eqvLength;
            df->name = sf.name;
            df->pipeSize = sf.pipeSize;
            df->pipeType = sf.pipeType;
            df->volume = sf.volume;
            df->ReDimFittingFlowInfo(s.flowCount);
            for (int m = 0; m < s.flowCount; ++m)
                df->fittingFlowInfo[m] = copyFlow(sf.fittingFlowInfo[m]);
            dl->fitting[j] = df;
        }
        d->fittingList[c] = dl;
    }
    pipingUnits[static_cast<size_t>(destination)] = d;
    if (s.unitType == CircuitUnit) CountIncludedCircuits();
}

bool PipingNetwork::CopyAddPipingUnit(const QString& key) {
    const int source = FindPipingUnitIndex(key);
    if (source < 0) {
        if (showMessage)
            showMessage(ProgramText(16388, QStringLiteral("CopyAdd: Node Key not found: %1")).arg(key));
        return false;
    }
    if (pipingUnitCount() >= kMostPipingUnits) raise(ErrOverflow);
    pipingUnits.push_back(std::make_shared<PipingUnit>());
    const int destination = pipingUnitCount() - 1;
    CopyPipingUnitData(source, destination);
    // The copy has no pump of its own, and its fittings lose their names.
    PipingUnit& copy = *pipingUnits.back();
    copy.circulationPumpExists = false;
    copy.circulationPumpName.clear();
    for (int c = 0; c < kFittingListCount; ++c) {
        PipeFittingList& list = *copy.fittingList[c];
        for (int j = 0; j < list.fittingCount; ++j)
            list.fitting[j]->name = QStringLiteral(" ");
    }
    return true;
}

void PipingNetwork::CountIncludedCircuits() {
    int count = 0;
    double length = 0;
    for (const PipingUnitPtr& unit : pipingUnits) {
        if (unit->unitType != CircuitUnit) continue;
        ++count;
        length += unit->pipeSection[0]->Length + unit->pipeSection[1]->Length;
    }
    monitor.includedCircuitNumber = static_cast<int16_t>(count);
    monitor.includedCircuitLength = length;
    monitor.remainingCircuitLength = monitor.requiredCircuitLength - monitor.includedCircuitLength;
    monitor.remainingCircuitNumber =
        static_cast<int16_t>(monitor.requiredCircuitNumber - monitor.includedCircuitNumber);
}

bool PipingNetwork::CanCopyNode(const QString& targetKey, const QString& sourceKey) {
    const PipingUnit* source = unitByKey(sourceKey);
    const PipingUnit* target = unitByKey(targetKey);
    if (!source || !target) return false;
    const int s = source->unitType;
    const int t = target->unitType;
    auto refuse = [&](int textId) {
        if (showMessage) showMessage(GetResourceText(textId));
        return false;
    };
    if ((s == PipePairUnit || s == ReverseReturnPipePairUnit) && t == CircuitUnit) return refuse(16361);
    if (s == PipePairUnit && t == ReverseReturnPipePairUnit) return refuse(16362);
    if (s == t && (s == PipePairUnit || s == CircuitUnit)) return true;
    bool reverseReturnChild = false;
    int circuitChildren = 0;
    for (const QString& child : tree.childKeys(targetKey)) {
        const PipingUnit* unit = unitByKey(child);
        if (!unit) continue;
        if (unit->unitType == ReverseReturnPipePairUnit) reverseReturnChild = true;
        if (unit->unitType == CircuitUnit) ++circuitChildren;
    }
    if (s == ReverseReturnPipePairUnit) {
        if (reverseReturnChild) return refuse(16363);
        if (circuitChildren >= 2) return refuse(16364);
        return true;
    }
    if (s == CircuitUnit) {
        if (reverseReturnChild) {
            if (circuitChildren >= 1) return refuse(16365);
            return true;
        }
        if (t == ReverseReturnPipePairUnit && circuitChildren >= 1) return refuse(16366);
    }
    return true;
}

QString PipingNetwork::AddCopiedNode(const QString& sourceKey, const QString& targetKey) {
    const PipingTreeNode& source = tree.node(sourceKey);
    const QString key = MakeNodeKey(keyPrefixOf(sourceKey));
    const QString text = source.text;
    const QString image = source.image;
    const QString selectedImage = source.selectedImage;
    tree.addNode(targetKey, key, text, image);
    tree.node(key).selectedImage = selectedImage;
    return key;
}

void PipingNetwork::CopySubTree(const QString& sourceKey, const QString& destinationKey, int copyMode) {
    if (sourceKey == destinationKey) return;
    // Depth first with a stack of its own (a ladder nests one level per
    // circuit). Each level copies its children as they stand when the walk
    // reaches it: nodes added below are not visited again.
    struct Level {
        QStringList children;
        qsizetype next;
        QString destination;
    };
    std::vector<Level> levels;
    levels.push_back({tree.childKeys(sourceKey), 0, destinationKey});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.children.size()) {
            levels.pop_back();
            continue;
        }
        const QString child = level.children[level.next++];
        const QString destination = level.destination;
        const PipingTreeNode c = tree.node(child);
        const QString key = MakeNodeKey(keyPrefixOf(child));
        tree.addNode(destination, key, c.text, c.image);
        PipingTreeNode& n = tree.node(key);
        n.selectedImage = c.selectedImage;
        n.expandedImage = c.expandedImage;
        if (copyMode == 1) {
            if (!CopyAddPipingUnit(child)) {
                // This level ends here; the level above goes on.
                tree.removeNode(key);
                levels.pop_back();
                continue;
            }
            PipingUnit& copy = *pipingUnits.back();
            copy.key = key;
            tree.node(key).image = nodeImage(copy.unitType, false);
        } else {
            if (PipingUnit* unit = unitByKey(child)) unit->key = key;
        }
        levels.push_back({tree.childKeys(child), 0, key});
    }
}

void PipingNetwork::ClearAllPipingUnits() {
    ClearPumps();
    while (!pipingUnits.empty())
        DeletePipingUnit(pipingUnits.front()->key);
    nodeKeyCounter = 0;
    tree.clear();
    CountIncludedCircuits();
}

QString PipingNetwork::NewPumpName() const {
    QSet<QString> taken;
    for (const CirculationPumpPtr& pump : circPump)
        taken.insert(pump->name);
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Pump ") + QString::number(n);
        if (!taken.contains(name)) return name;
    }
}

} // namespace cvn::piping

namespace cvn::piping {

PipingNetwork::PasteResult PipingNetwork::PasteNode(const QString& copiedKey, const QString& targetKey,
                                                    QString* newKey) {
    const PipingUnit* copied = unitByKey(copiedKey);
    if (targetKey.isEmpty()) {
        if (copied && copied->unitType == ReverseReturnPipePairUnit) {
            if (showMessage) showMessage(GetResourceText(16367));
            return PasteResult::Refused;
        }
    } else {
        if (!CanCopyNode(targetKey, copiedKey)) return PasteResult::Refused;
        if (tree.isInSubtree(targetKey, copiedKey)) {
            if (showMessage)
                showMessage(ProgramText(16376, QStringLiteral("Can't create circular relations.")));
            return PasteResult::Refused;
        }
    }
    const QString key = AddCopiedNode(copiedKey, targetKey);
    if (!CopyAddPipingUnit(copiedKey)) {
        tree.removeNode(key);
        return PasteResult::Failed;
    }
    PipingUnit& copy = *pipingUnits.back();
    copy.key = key;
    tree.node(key).image = nodeImage(copy.unitType, false);
    CopySubTree(copiedKey, key, 1);
    if (newKey) *newKey = key;
    return PasteResult::Pasted;
}

QStringList PipingNetwork::DeleteNode(const QString& key) {
    QStringList removed;
    if (tree.contains(key)) removed = tree.removeNode(key);
    // Units that lost their node go, in index order.
    for (;;) {
        auto orphan = std::find_if(pipingUnits.begin(), pipingUnits.end(),
                                   [&](const PipingUnitPtr& unit) { return !tree.contains(unit->key); });
        if (orphan == pipingUnits.end()) break;
        const QString orphanKey = (*orphan)->key;
        if (!DeletePipingUnit(orphanKey)) break;
    }
    CountIncludedCircuits();
    for (int i = 0; i < circPumpCount();) {
        if (FindPipingUnitIndex(circPump[static_cast<size_t>(i)]->associationKey) < 0)
            RemovePump(i);
        else
            ++i;
    }
    return removed;
}

std::optional<double> PipingNetwork::carriedSystemFlow(int mode) const {
    const QStringList& roots = tree.rootKeys();
    const PipingUnit* root = roots.isEmpty() ? nullptr : unitByKey(roots.first());
    if (!root || !root->pipeSection.contains(0) || !root->pipeSection[0]) return std::nullopt;
    const FlowInfoArray& flows = root->pipeSection[0]->pipeFlowInfo;
    if (!flows.contains(mode) || !flows[mode]) return std::nullopt;
    return flows[mode]->flowRate;
}

double PipingNetwork::InputPower(double pumpPower, double motorEfficiency) {
    return motorEfficiency == 0 ? 0 : pumpPower / (motorEfficiency / 100);
}

int PipingNetwork::AddNewPump() {
    auto pump = std::make_shared<CirculationPumpInfo>();
    pump->name = NewPumpName();
    pump->pumpMotorEfficiency = 85;
    circPump.push_back(pump);
    return circPumpCount() - 1;
}

int PipingNetwork::CopyPump(int i) {
    const CirculationPumpInfo& source = *circPump.at(static_cast<size_t>(i));
    auto pump = std::make_shared<CirculationPumpInfo>();
    pump->name = NewPumpName();
    pump->inputPower = source.inputPower;
    pump->pumpPower = source.pumpPower;
    pump->pumpMotorEfficiency = source.pumpMotorEfficiency;
    pump->flowRate = source.flowRate;
    pump->pressureDrop = source.pressureDrop;
    pump->coefficients = source.coefficients;
    circPump.push_back(pump);
    return circPumpCount() - 1;
}

int PipingNetwork::AddCirculationPump(const QString& unitKey, int flowMode) {
    PipingUnit* unit = unitByKey(unitKey);
    if (!unit) return -1;
    unit->circulationPumpExists = true;
    if (tree.contains(unitKey)) tree.node(unitKey).image = nodeImage(unit->unitType, true);
    const int i = AddNewPump();
    CirculationPumpInfo& pump = *circPump[static_cast<size_t>(i)];
    pump.associationKey = unit->key;
    pump.associatedName = unit->name;
    pump.pressureDrop = unit->branchTotalPressureDrop[flowMode];
    pump.flowRate = unit->pipeSection[0]->pipeFlowInfo[flowMode]->flowRate;
    unit->circulationPumpName = pump.name;
    return i;
}

void PipingNetwork::RemoveCirculationPump(const QString& unitKey) {
    PipingUnit* unit = unitByKey(unitKey);
    if (!unit) return;
    for (int i = 0; i < circPumpCount(); ++i) {
        if (circPump[static_cast<size_t>(i)]->name == unit->circulationPumpName) {
            RemovePump(i);
            break;
        }
    }
    unit = unitByKey(unitKey);
    unit->circulationPumpExists = false;
    unit->circulationPumpName.clear();
    if (tree.contains(unitKey)) tree.node(unitKey).image = nodeImage(unit->unitType, false);
}

void PipingNetwork::RenamePump(int i, const QString& name) {
    CirculationPumpInfo& pump = *circPump.at(static_cast<size_t>(i));
    pump.name = name;
    if (PipingUnit* unit = pump.associationKey.isEmpty() ? nullptr : unitByKey(pump.associationKey))
        unit->circulationPumpName = name;
}

void PipingNetwork::RemovePump(int i) {
    const CirculationPumpPtr pump = circPump.at(static_cast<size_t>(i));
    circPump.erase(circPump.begin() + i);
    if (PipingUnit* unit = pump->associationKey.isEmpty() ? nullptr : unitByKey(pump->associationKey)) {
        unit->circulationPumpExists = false;
        unit->circulationPumpName.clear();
        if (tree.contains(unit->key)) tree.node(unit->key).image = nodeImage(unit->unitType, false);
    }
}

void PipingNetwork::ClearPumps() {
    while (!circPump.empty())
        RemovePump(circPumpCount() - 1);
}

} // namespace cvn::piping

namespace cvn::piping {

QString PipingNetwork::AddTreeNode(int16_t unitType, const QString& parentKey, double pipeLength,
                                   int16_t pipeSize, int16_t pipeType) {
    int nameId = 12411;
    if (unitType == ReverseReturnPipePairUnit) nameId = 12438;
    if (unitType == CircuitUnit) nameId = 9119;
    const QString name = GetResourceText(nameId);
    const QString key = MakeNodeKey(nodeKeyPrefix(unitType));
    AddPipingUnit(unitType, 0, 0, name, QString(), key, 2, unitType == CircuitUnit ? 1 : 0, pipeLength, 0,
                  {pipeSize, pipeSize}, {pipeType, pipeType});
    tree.addNode(parentKey, key, name, nodeImage(unitType, false));
    return key;
}

PipingNetwork::MoveResult PipingNetwork::MoveNodeToTop(const QString& key, QHash<QString, QString>* renamed) {
    const PipingUnit* unit = unitByKey(key);
    if (unit && unit->unitType == ReverseReturnPipePairUnit) {
        if (showMessage) showMessage(GetResourceText(16367));
        return MoveResult::Refused;
    }
    const PipingTreeNode moved = tree.node(key);
    // The descendants, depth first: the copy below makes their new nodes in the same order.
    QStringList before = tree.subtreeKeys(key);
    before.removeFirst();
    const QString temp = key + QStringLiteral("Temp");
    tree.addNode(QString(), temp, moved.text, moved.image);
    tree.node(temp).selectedImage = moved.selectedImage;
    tree.node(temp).expandedImage = moved.expandedImage;
    CopySubTree(key, temp, 0);
    QStringList after = tree.subtreeKeys(temp);
    after.removeFirst();
    tree.removeNode(key);
    tree.renameKey(temp, key);
    // Pumps follow their units to the new keys.
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i) {
        for (const CirculationPumpPtr& pump : circPump)
            if (pump->associationKey == before[i]) pump->associationKey = after[i];
        if (renamed) renamed->insert(before[i], after[i]);
    }
    return MoveResult::Moved;
}

PipingNetwork::MoveResult PipingNetwork::MoveNodeUnder(const QString& key, const QString& targetKey) {
    if (!CanCopyNode(targetKey, key)) return MoveResult::Refused;
    if (!tree.moveNode(key, targetKey)) {
        if (showMessage) showMessage(ProgramText(16376, QStringLiteral("Can't create circular relations.")));
        return MoveResult::Refused;
    }
    return MoveResult::Moved;
}

bool PipingNetwork::RenameUnit(const QString& key, const QString& name) {
    PipingUnit* unit = unitByKey(key);
    if (!unit) return false;
    auto refuse = [this](int id) {
        if (showMessage) showMessage(GetResourceText(id));
        return false;
    };
    if (name.trimmed().isEmpty()) return refuse(15034);
    for (const PipingUnitPtr& other : pipingUnits)
        if (other.get() != unit && other->name == name) return refuse(15035);
    unit->name = name;
    unit->displayName = name;
    if (tree.contains(key)) tree.node(key).text = name;
    for (const CirculationPumpPtr& pump : circPump)
        if (pump->associationKey == key) pump->associatedName = name;
    return true;
}

int PipingNetwork::ResetBalancingValves() {
    int runouts = 0;
    for (const PipingUnitPtr& unit : pipingUnits) {
        if (unit->unitType != PipePairUnit || !unit->isModuleRunout) continue;
        for (int c = 0; c < unit->fittingCategoryCount; ++c) {
            PipeFittingList& list = *unit->fittingList[c];
            for (int f = 0; f < list.fittingCount; ++f) {
                PipeFitting& fitting = *list.fitting[f];
                if (fitting.fittingTypeID != kBalancingValveFitting) continue;
                fitting.eqvLength = 0;
                for (int m = 0; m < kFlowModeCount && fitting.fittingFlowInfo.contains(m); ++m)
                    if (const FlowInfoPtr& flow = fitting.fittingFlowInfo[m]) *flow = FlowInfo{};
            }
        }
        ++runouts;
    }
    return runouts;
}

} // namespace cvn::piping
