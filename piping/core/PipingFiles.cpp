#include "piping/core/PipingFiles.h"

#include "common/core/FileAccess.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "piping/core/PipingInputRules.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHashFunctions>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#ifndef CORVANE_VERSION_MAJOR
#define CORVANE_VERSION_MAJOR 10
#define CORVANE_VERSION_MINOR 0
#endif

namespace cvn::piping {

namespace {

const QString kUnitKindsMarker = QStringLiteral("Unit Kinds");
const QString kLayoutMarker = QStringLiteral("Layout Tab");
const QString kFluidsMarker = QStringLiteral("Fluids Tab");
const QString kAutomationMarker = QStringLiteral("Automation Tab");
const QString kPumpsMarker = QStringLiteral("Circulation Pumps Tab");
// Blocks after the unit kinds: the builder's caption of an imported system,
// and the results record with its state.
constexpr int TextSectionExpected = 16308; // "%1" was expected on this line.
constexpr int TextLinesAfterEnd = 16310;   // The file goes on after its last part ...
const QString kImportedSystemMarker = QStringLiteral("Imported System");
const QString kResultsMarker = QStringLiteral("Results");
// Ends the results: the whole system's purge flow and head and whether the
// passes settled (files written before it was kept end without it).
const QString kSystemPurgeMarker = QStringLiteral("System Purge");
// Ends the file: the digest of the tree file saved with it, so that a data
// file is opened only with its own tree (files written before it was kept
// end without it).
const QString kTreeFileMarker = QStringLiteral("Tree File");
constexpr int TextTreeNotItsOwn = 19560;     // The tree file "%1" was not saved with "%2" ...: %3
constexpr int TextTreeFileEnds = 19561;      // the file ends inside the tree of units
constexpr int TextTreeNotWellFormed = 19562; // this line of the tree is not well formed
constexpr int TextAnotherTree = 19564;       // it holds the tree of another save
// The automation section always holds this many size flags.
constexpr int kStoredSizeFlags = 22;

// What a value the data file holds is, for the digests (pipingDigests):
// an input the calculation reads, a result a run writes, a value kept beside
// them that no calculation reads (names, captions, the generation presets,
// the circuit monitor's targets), what the window shows (the unit and flow
// mode on show), the date of the save, or the results' state (which follows
// from the inputs).
enum class Held { Input, Result, Aside, Shown, Date, State };

// Lines of a data file: reals without a zero before the point (.5), with "."
// whatever the locale; integers; flags 1 and 0. The lines are gathered one
// by one, for a caller that wants the lines, or in one text, each ended by
// CR LF, as the file holds them. What a value is (Held) is for the digests.
class DataLines {
public:
    enum Form { Lines, Text };
    explicit DataLines(Form form) : m_form(form) {}
    void text(const QString& t, Held = Held::Input) { add(t); }
    void real(double v, Held = Held::Input) { add(fileNumber(v, LeadingZero::Drop)); }
    void integer(long long v, Held = Held::Input) { add(fileInteger(v)); }
    void flag(bool v, Held = Held::Input) { add(v ? QStringLiteral("1") : QStringLiteral("0")); }
    void flow(const FlowInfo& f) {
        real(f.flowRate);
        real(f.velocity);
        real(f.reynoldsNumber);
        real(f.pressureDrop);
        real(f.resistanceCoefficient);
    }
    // The lines, as the text's line ends part them.
    QStringList takeLines() { return std::move(m_lines); }
    // The whole text with its line ends.
    QString takeText() { return std::move(m_text); }

private:
    void add(const QString& line) {
        if (m_form == Text) {
            m_text += line;
            m_text += QStringLiteral("\r\n");
        } else if (line.contains(QStringLiteral("\r\n"))) {
            m_lines += line.split(QStringLiteral("\r\n")); // a text of several lines
        } else {
            m_lines.append(line);
        }
    }
    Form m_form;
    QString m_text;
    QStringList m_lines;
};

// The values the writer writes, digested as they are held (a real by its
// bits, a text by its code units), without formatting a line: the inputs
// alone, and, when asked, all that a save writes but the date and what is
// shown. Each value is tagged with its kind so that two sequences of values
// digest alike only when they are alike.
class DigestLines {
public:
    explicit DigestLines(bool content) : m_withContent(content) {}
    void text(const QString& t, Held held = Held::Input) {
        if (!wanted(held)) return;
        const qint32 n = static_cast<qint32>(t.size());
        put(held, 't', &n, sizeof n);
        put(held, 0, t.utf16(), static_cast<size_t>(n) * sizeof(char16_t));
    }
    void real(double v, Held held = Held::Input) {
        if (wanted(held)) put(held, 'r', &v, sizeof v);
    }
    void integer(long long v, Held held = Held::Input) {
        if (wanted(held)) put(held, 'i', &v, sizeof v);
    }
    void flag(bool v, Held held = Held::Input) {
        const char c = v ? 1 : 0;
        if (wanted(held)) put(held, 'f', &c, 1);
    }
    void flow(const FlowInfo& f) {
        if (!m_withContent) return;
        for (double v : {f.flowRate, f.velocity, f.reynoldsNumber, f.pressureDrop, f.resistanceCoefficient})
            real(v, Held::Result);
    }
    QByteArray inputs() { return m_inputs.result(); }
    QByteArray content() { return m_content.result(); }

private:
    // A digest fed a block at a time: two 64-bit hash chains of the blocks,
    // with the length fed. The digests are compared within the program's
    // run alone (no file keeps them), so a fast hash of this process serves.
    class Stream {
    public:
        Stream() : m_block(new char[BlockSize]) {}
        void add(char tag, const void* data, size_t size) {
            if (m_used + size + 1 > BlockSize) flush();
            if (tag) m_block[m_used++] = tag;
            if (size + 1 > BlockSize) {
                flush();
                hash(static_cast<const char*>(data), size);
                return;
            }
            std::memcpy(m_block.get() + m_used, data, size);
            m_used += size;
        }
        QByteArray result() {
            flush();
            QByteArray digest;
            for (quint64 v : {m_first, m_second, m_length})
                digest.append(reinterpret_cast<const char*>(&v), sizeof v);
            return digest;
        }

    private:
        static constexpr size_t BlockSize = size_t(1) << 16;
        void flush() {
            hash(m_block.get(), m_used);
            m_used = 0;
        }
        void hash(const char* data, size_t size) {
            if (size == 0) return;
            m_first = qHashBits(data, size, m_first);
            m_second = qHashBits(data, size, m_second ^ 0x5bd1e9955bd1e995ULL);
            m_length += size;
        }
        std::unique_ptr<char[]> m_block;
        size_t m_used = 0;
        quint64 m_first = 0x9e3779b97f4a7c15ULL;
        quint64 m_second = 0x632be59bd9b4e019ULL;
        quint64 m_length = 0;
    };
    bool wanted(Held held) const {
        return held == Held::Input || (m_withContent && (held == Held::Result || held == Held::Aside));
    }
    void put(Held held, char tag, const void* data, size_t size) {
        if (held == Held::Input) m_inputs.add(tag, data, size);
        if (m_withContent) m_content.add(tag, data, size);
    }
    bool m_withContent;
    Stream m_inputs;
    Stream m_content;
};

template <typename T> const T& object(const std::shared_ptr<T>& p) {
    if (!p) raise(ErrObjectNotSet);
    return *p;
}

template <class Out> void writeUnit(Out& out, const PipingUnit& u) {
    constexpr Held Result = Held::Result, Aside = Held::Aside;
    out.integer(u.unitType);
    out.text(u.name, Aside);
    out.text(u.displayName, Aside);
    out.text(u.groupName, Aside);
    out.integer(u.configuration);
    out.text(u.key);
    out.real(u.localFluidVolume, Result);
    out.real(u.childFluidVolume, Result);
    out.real(u.branchTotalFluidVolume, Result);
    out.flag(u.circulationPumpExists);
    out.text(u.circulationPumpName, Aside);
    out.integer(u.flowCount);
    for (int m = 0; m <= kLastModeSlot; ++m) {
        out.real(u.localEquivalentResistanceCoefficient[m], Result);
        out.real(u.childEquivalentResistanceCoefficient[m], Result);
        out.real(u.totalEquivalentResistanceCoefficient[m], Result);
        out.real(u.childPressureDrop[m], Result);
        out.real(u.localEquivalentFlowRate[m], Result);
        out.real(u.childEquivalentFlowRate[m], Result);
        out.real(u.localPressureDrop[m], Result);
        out.real(u.childPressureDropMax[m], Result);
        out.real(u.branchTotalPressureDrop[m], Result);
        out.real(u.additionalPressureDrop[m], Result);
    }
    out.integer(u.pipeCount);
    for (int p = 0; p < u.pipeCount; ++p) {
        const Pipe& pipe = object(u.pipeSection[p]);
        out.text(pipe.name, Aside);
        out.real(pipe.Length);
        out.integer(pipe.pipeSize);
        out.integer(pipe.pipeType);
        out.real(pipe.extraEqvLength);
        out.real(pipe.pipeDiameter[0]);
        out.real(pipe.pipeDiameter[1]);
        out.real(pipe.pipeFluidVolume);
        for (int f = 0; f < u.flowCount; ++f)
            out.flow(object(pipe.pipeFlowInfo[f]));
    }
    out.integer(u.fittingCategoryCount);
    for (int c = 0; c < kFittingListCount; ++c) {
        const PipeFittingList& list = object(u.fittingList[c]);
        out.integer(list.fittingCount);
        for (int j = 0; j < list.fittingCount; ++j) {
            const PipeFitting& fitting = object(list.fitting[j]);
            out.integer(fitting.fittingTypeID);
            out.text(fitting.name, Aside);
            out.integer(fitting.pipeSize);
            out.integer(fitting.pipeType);
            out.real(fitting.eqvLength);
            out.real(fitting.volume);
            for (int f = 0; f < u.flowCount; ++f)
                out.flow(object(fitting.fittingFlowInfo[f]));
        }
    }
}

FlowInfoPtr readFlow(RuledLines& in, const PipingInputRules& rules) {
    auto f = std::make_shared<FlowInfo>();
    f->flowRate = in.ruled(rules.storedFlowRate);
    f->velocity = in.ruled(rules.storedVelocity);
    f->reynoldsNumber = in.ruled(rules.storedReynoldsNumber);
    f->pressureDrop = in.ruled(rules.storedPressureDrop);
    f->resistanceCoefficient = in.ruled(rules.storedResistance);
    return f;
}

// A count line: 16-bit and not negative.
int16_t count16(RuledLines& in) {
    return in.count(0, 32767);
}

PipingUnitPtr readUnit(RuledLines& in, const PipingInputRules& rules) {
    auto u = std::make_shared<PipingUnit>();
    u->unitType = in.index(rules.unitType);
    u->name = in.line();
    u->displayName = in.line();
    u->groupName = in.line();
    u->configuration = in.index(rules.configuration);
    u->key = in.line();
    u->localFluidVolume = in.ruled(rules.storedVolume);
    u->childFluidVolume = in.ruled(rules.storedVolume);
    u->branchTotalFluidVolume = in.ruled(rules.storedVolume);
    u->circulationPumpExists = in.flag();
    u->circulationPumpName = in.line();
    // The calculation reads three flow modes of every pipe and fitting.
    u->flowCount = in.count(kFlowModeCount, kLastModeSlot);
    for (int m = 0; m <= kLastModeSlot; ++m) {
        u->localEquivalentResistanceCoefficient[m] = in.ruled(rules.storedResult);
        u->childEquivalentResistanceCoefficient[m] = in.ruled(rules.storedResult);
        u->totalEquivalentResistanceCoefficient[m] = in.ruled(rules.storedResult);
        u->childPressureDrop[m] = in.ruled(rules.storedResult);
        u->localEquivalentFlowRate[m] = in.ruled(rules.storedResult);
        u->childEquivalentFlowRate[m] = in.ruled(rules.storedResult);
        u->localPressureDrop[m] = in.ruled(rules.storedResult);
        u->childPressureDropMax[m] = in.ruled(rules.storedResult);
        u->branchTotalPressureDrop[m] = in.ruled(rules.storedResult);
        u->additionalPressureDrop[m] = in.ruled(rules.storedResult);
    }
    // Every unit has a supply and a return pipe.
    u->pipeCount = in.count(2, 2);
    u->ReDimPipeSection(u->pipeCount);
    for (int p = 0; p < u->pipeCount; ++p) {
        auto pipe = std::make_shared<Pipe>();
        pipe->name = in.line();
        pipe->Length = in.ruled(rules.pipeLength);
        pipe->pipeSize = in.index(rules.pipeSize);
        pipe->pipeType = in.index(rules.pipeType);
        pipe->extraEqvLength = in.ruled(rules.extraLength);
        pipe->pipeDiameter[0] = in.ruled(rules.outerDiameter);
        pipe->pipeDiameter[1] = in.ruled(rules.innerDiameter);
        pipe->pipeFluidVolume = in.ruled(rules.storedVolume);
        pipe->ReDimPipeFlowInfo(u->flowCount);
        for (int f = 0; f < u->flowCount; ++f)
            pipe->pipeFlowInfo[f] = readFlow(in, rules);
        u->pipeSection[p] = pipe;
    }
    u->fittingCategoryCount = in.count(0, kFittingListCount);
    u->ReDimFittingList(kFittingListCount - 1);
    for (int c = 0; c < kFittingListCount; ++c) {
        auto list = std::make_shared<PipeFittingList>();
        list->fittingCount = count16(in);
        list->ReDimFitting(list->fittingCount);
        for (int j = 0; j < list->fittingCount; ++j) {
            auto fitting = std::make_shared<PipeFitting>();
            fitting->fittingTypeID = in.index(rules.fittingTypeId);
            fitting->name = in.line();
            fitting->pipeSize = in.index(rules.pipeSize);
            fitting->pipeType = in.index(rules.pipeType);
            fitting->eqvLength = in.ruled(rules.fittingLength);
            fitting->volume = in.ruled(rules.fittingVolume);
            fitting->ReDimFittingFlowInfo(u->flowCount);
            for (int f = 0; f < u->flowCount; ++f)
                fitting->fittingFlowInfo[f] = readFlow(in, rules);
            list->fitting[j] = fitting;
        }
        u->fittingList[c] = list;
    }
    return u;
}

// Values an older data file lacks.
void setOlderFileValues(PipingDesign& d) {
    for (const PipingUnitPtr& u : d.network.pipingUnits) {
        u->isModuleRunout = false;
        u->includesBalancingValve = false;
        u->isManifoldRunout = false;
        u->isPreManifoldRunout = false;
    }
    d.sizeOptions.pipeTypeAssignmentSize = 4;
    for (int i = 0; i < kCatalogueSizeCount; ++i)
        d.sizeOptions.pipeTypeBySize[i] = i <= 7 ? 1 : 22;
    d.analytic.balancingValveThreshold = 10;
    d.analytic.balancingValveFittingRate = 1000;
    d.analytic.balancingValveIterationLimit = 10;
    d.analytic.peakLoad = 0;
    d.analytic.purgePumpMotorEfficiency = 75;
    d.analytic.maxPurgeFlowRate = 165;
    d.analytic.maxPurgePressureDrop = 100;
    d.analytic.maxGHXPressureDrop = 35;
    d.analytic.minReynoldsNumber = 2500;
    d.analytic.maxReynoldsNumber = 4000;
}

// The first unit of each key, as PipingNetwork::unitByKey finds it.
QHash<QString, const PipingUnit*> unitsByKey(const PipingNetwork& network) {
    QHash<QString, const PipingUnit*> units;
    units.reserve(network.pipingUnitCount());
    for (const PipingUnitPtr& u : network.pipingUnits)
        if (u && !units.contains(u->key)) units.insert(u->key, u.get());
    return units;
}

// Deepest tree whose file is indented by depth.
constexpr int MostIndentedDepth = 32;

// Levels of the tree (0 when empty).
int treeDepth(const PipingTree& tree) {
    int deepest = 0;
    std::vector<std::pair<const QString*, int>> pending;
    for (const QString& root : tree.rootKeys())
        pending.push_back({&root, 1});
    while (!pending.empty()) {
        const auto [key, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (const QString& child : tree.node(*key).children)
            pending.push_back({&child, depth + 1});
    }
    return deepest;
}

// Walks the node of `key` and its subtree in the tree file's order: each
// node's start(caption, key, parentKey, hasChildren) before its children,
// its end(hasChildren) after them. The caption is the node's unit's name.
// The walk keeps a stack of its own: a reverse-return ladder nests one level
// per circuit. VbError 5 for a node without its unit.
template <class Start, class End>
void walkSubtree(const PipingNetwork& network, const QHash<QString, const PipingUnit*>& units,
                 const QString& key, Start&& startNode, End&& endNode) {
    struct Open {
        const QStringList* children;
        qsizetype next;
    };
    std::vector<Open> open;
    auto start = [&](const QString& k) {
        const PipingUnit* unit = units.value(k, nullptr);
        if (!unit)
            throw VbError(ErrInvalidCall,
                          ProgramText(16385, QStringLiteral("Node key without its unit: %1")).arg(k));
        const PipingTreeNode& node = network.tree.node(k);
        startNode(unit->name, k, node.parentKey, !node.children.isEmpty());
        open.push_back({&node.children, 0});
    };
    start(key);
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.children->size()) {
            endNode(!top.children->isEmpty());
            open.pop_back();
            continue;
        }
        start((*top.children)[top.next++]);
    }
}

// Writes the node of `key` with its subtree, with a line break before each
// tag that the writer's formatting would put on a line of its own when
// breakLines.
void appendSubtree(QXmlStreamWriter& xml, const PipingNetwork& network,
                   const QHash<QString, const PipingUnit*>& units, const QString& key, bool breakLines) {
    const QString lineBreak = QStringLiteral("\n");
    walkSubtree(
        network, units, key,
        [&](const QString& caption, const QString& k, const QString& parentKey, bool) {
            if (breakLines) xml.writeCharacters(lineBreak);
            xml.writeStartElement(QStringLiteral("NODE"));
            xml.writeAttribute(QStringLiteral("Caption"), caption);
            xml.writeAttribute(QStringLiteral("Key"), k);
            xml.writeAttribute(QStringLiteral("Tag"), QString());
            xml.writeAttribute(QStringLiteral("ParentKey"), parentKey);
        },
        [&](bool hasChildren) {
            if (breakLines && hasChildren) xml.writeCharacters(lineBreak);
            xml.writeEndElement();
        });
}

// What the tree file holds, for the digests: every node in the file's order
// with its key and parent key (inputs: the shape of the network) and its
// caption (a name), each closed where its element closes.
void digestTree(DigestLines& out, const PipingNetwork& network) {
    out.text(QStringLiteral("NODES"));
    if (network.tree.isEmpty()) return;
    const QHash<QString, const PipingUnit*> units = unitsByKey(network);
    for (const QString& key : network.tree.rootKeys())
        walkSubtree(
            network, units, key,
            [&](const QString& caption, const QString& k, const QString& parentKey, bool) {
                out.text(k);
                out.text(parentKey);
                out.text(caption, Held::Aside);
            },
            [&](bool) { out.integer(-1); });
}

// A tree that does not read as one, or does not pair up with its data
// file: the reason alone, set by the caller in the sentence naming the files.
[[noreturn]] void badTree(const QString& reason) {
    throw VbError(ErrBadFileFormat, reason);
}

QString treeDigest(const QByteArray& xml) {
    return QString::fromLatin1(QCryptographicHash::hash(xml, QCryptographicHash::Sha256).toHex());
}

// The tree file of a save in progress: written whole before the data file,
// put in the tree file's place after it.
QString stagedTreePath(const QString& treePath) {
    return treePath + QStringLiteral(".new");
}

[[noreturn]] void notWritten(const QString& path, const QString& reason) {
    throw FileFailure(FileFailure::Worded{}, ErrPathFileAccess, path, fileNotWritten(path, reason));
}

PipingSaveStepHook& saveStepHook() {
    static PipingSaveStepHook hook;
    return hook;
}

void reachedSaveStep(PipingSaveStep step) {
    if (saveStepHook()) saveStepHook()(step);
}

QString relativeFolder(const QString& path, const QString& documentsFolder) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    const QString docs = QDir::cleanPath(documentsFolder);
    if (folder == docs) return QString();
    if (!folder.startsWith(docs + QLatin1Char('/'))) return QStringLiteral("Piping");
    return folder.mid(docs.size() + 1);
}

} // namespace

void readAutomationPresets(RuledLines& in, const PipingInputRules& rules, AutomationPresets& p) {
    for (int t = 0; t <= 2; ++t) {
        p.returnType[t] = in.index(rules.returnType);
        p.sectionOutletNumber[t] = in.index(rules.outletCount);
        p.sectionOutletSeparation[t] = in.ruled(rules.separation);
        p.sectionOutletExtraSeparation[t] = in.ruled(rules.separation);
        p.sectionOutletPipeSize[t] = in.index(rules.pipeSize);
        p.sectionOutletPipeType[t] = in.index(rules.pipeType);
        p.leadPipeDistance[t] = in.ruled(rules.separation);
        p.leadPipeExtraDistance[t] = in.ruled(rules.separation);
        p.leadPipeSize[t] = in.index(rules.pipeSize);
        p.leadPipeType[t] = in.index(rules.pipeType);
    }
    p.circuitPipeSize = in.index(rules.pipeSize);
    p.circuitPipeType = in.index(rules.pipeType);
    p.oneWayCircuitLength = in.ruled(rules.pipeLength);
    p.oneWayCircuitExtraLength = in.ruled(rules.extraLength);
    p.circuitsPerParallelLoop = in.index(rules.circuitCount);
    p.circuitsPerOneWayLength = in.index(rules.circuitCount);
}

QString pipingTreeFilePath(const QString& dataPath) {
    const QFileInfo info(dataPath);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString folder = dataPath.left(dataPath.size() - name.size());
    return folder + base + QStringLiteral(".xml");
}

namespace {

// The results block: the record with the state its inputs give it now.
template <class Out>
void writeResults(Out& out, const PipingResultsRecord& record, ResultsState state, const PipingNetwork& net) {
    constexpr Held Result = Held::Result;
    out.text(kResultsMarker);
    out.text(resultsStateWord(state), Held::State);
    if (!record.hasResults()) return;
    const HydraulicResults& r = record.value();
    out.real(r.purgeFlowRate, Result);
    out.real(r.purgePressureDrop, Result);
    out.real(r.purgePumpPower, Result);
    for (int m = 0; m < kFlowModeCount; ++m) {
        out.real(r.minCircuitReynoldsNumber[static_cast<size_t>(m)], Result);
        out.real(r.maxCircuitReynoldsNumber[static_cast<size_t>(m)], Result);
        out.real(r.maxModulePressureDrop[static_cast<size_t>(m)], Result);
        out.real(r.systemPumpPower[static_cast<size_t>(m)], Result);
        out.real(r.pumpPowerPer100Tons[static_cast<size_t>(m)], Result);
    }
    out.real(r.totalCircuitPipeLength, Result);
    out.integer(r.moduleCount, Result);
    out.integer(static_cast<long long>(r.moduleRunoutIndices.size()), Result);
    for (size_t i = 0; i < r.moduleRunoutIndices.size(); ++i) {
        out.integer(r.moduleRunoutIndices[i], Result);
        out.real(i < r.moduleAverageVelocity.size() ? r.moduleAverageVelocity[i] : 0, Result);
        out.real(i < r.moduleAverageReynoldsNumber.size() ? r.moduleAverageReynoldsNumber[i] : 0, Result);
        out.integer(i < r.moduleCircuitCount.size() ? r.moduleCircuitCount[i] : 0, Result);
    }
    out.flag(r.balancingValveButtonsShown, Result);
    out.flag(r.purgeFlowSettled, Result);
    // The lengths the run summed over the tree, per unit.
    out.integer(net.pipingUnitCount(), Result);
    for (const PipingUnitPtr& u : net.pipingUnits) {
        out.real(u->localPipeLength, Result);
        out.real(u->localPipeOnlyLength, Result);
        out.real(u->childPipeLength, Result);
        out.real(u->childPipeOnlyLength, Result);
        out.real(u->branchTotalPipeLength, Result);
        out.real(u->branchTotalPipeOnlyLength, Result);
    }
    out.text(kSystemPurgeMarker, Result);
    out.real(r.systemPurgeFlowRate, Result);
    out.real(r.systemPurgePressureDrop, Result);
    out.flag(r.flowsSettled, Result);
}

// Reads the results block into the record, with the state stored; false
// when it ends without the system purge values (a file written before they
// were kept).
bool readResults(RuledLines& in, PipingNetwork& net, PipingResultsRecord& record, ResultsState& storedState) {
    const PipingInputRules rules = pipingInputRules();
    const InputRule& stored = rules.storedResult;
    bool systemPurgeRead = false;
    const int unitCount = net.pipingUnitCount();
    const std::optional<ResultsState> state = parseResultsState(in.line().trimmed());
    if (!state) in.refuse(GetResourceText(TextSectionExpected).arg(resultsStateWord(ResultsState::Current)));
    HydraulicResults r;
    if (*state != ResultsState::None) {
        r.available = true;
        r.purgeFlowRate = in.ruled(stored);
        r.purgePressureDrop = in.ruled(stored);
        r.purgePumpPower = in.ruled(stored);
        for (int m = 0; m < kFlowModeCount; ++m) {
            r.minCircuitReynoldsNumber[static_cast<size_t>(m)] = in.ruled(stored);
            r.maxCircuitReynoldsNumber[static_cast<size_t>(m)] = in.ruled(stored);
            r.maxModulePressureDrop[static_cast<size_t>(m)] = in.ruled(stored);
            r.systemPumpPower[static_cast<size_t>(m)] = in.ruled(stored);
            r.pumpPowerPer100Tons[static_cast<size_t>(m)] = in.ruled(stored);
        }
        r.totalCircuitPipeLength = in.ruled(stored);
        r.moduleCount = in.index(rules.storedCount);
        const int16_t modules = in.count(0, unitCount);
        for (int i = 0; i < modules; ++i) {
            const int16_t unit = in.count(0, unitCount - 1);
            r.moduleRunoutIndices.push_back(unit);
            r.moduleAverageVelocity.push_back(in.ruled(stored));
            r.moduleAverageReynoldsNumber.push_back(in.ruled(stored));
            r.moduleCircuitCount.push_back(in.index(rules.storedCount));
        }
        r.balancingValveButtonsShown = in.flag();
        r.purgeFlowSettled = in.flag();
        (void)in.count(unitCount, unitCount); // the units' count again
        for (const PipingUnitPtr& u : net.pipingUnits) {
            u->localPipeLength = in.ruled(stored);
            u->localPipeOnlyLength = in.ruled(stored);
            u->childPipeLength = in.ruled(stored);
            u->childPipeOnlyLength = in.ruled(stored);
            u->branchTotalPipeLength = in.ruled(stored);
            u->branchTotalPipeOnlyLength = in.ruled(stored);
        }
        if (!in.reader().atEnd() && in.reader().peek() == kSystemPurgeMarker) {
            in.reader().skip();
            r.systemPurgeFlowRate = in.ruled(stored);
            r.systemPurgePressureDrop = in.ruled(stored);
            r.flowsSettled = in.flag();
            systemPurgeRead = true;
        }
    }
    storedState = *state;
    record.restore(std::move(r), *state);
    return systemPurgeRead || *state == ResultsState::None;
}

// The system purge values of results stored without them, as the run found
// them: the purge flow, and the head of the first root.
void deriveSystemPurge(PipingDesign& d, ResultsState stored) {
    HydraulicResults r = d.results.value();
    r.systemPurgeFlowRate = d.flowRate[PurgeFlowMode];
    const QStringList roots = d.network.tree.rootKeys();
    const PipingUnit* root = roots.isEmpty() ? nullptr : d.network.unitByKey(roots.first());
    r.systemPurgePressureDrop = root ? root->branchTotalPressureDrop[PurgeFlowMode] : 0.0;
    d.results.restore(std::move(r), stored);
}

} // namespace

namespace {

// The data file, value by value, each with what it is (Held); the results
// block with the state given.
template <class Out> void writeDataFile(Out& out, const PipingDesign& d, ResultsState state) {
    constexpr Held Aside = Held::Aside, Shown = Held::Shown;
    const PipingNetwork& net = d.network;
    out.text(QStringLiteral("Corvane Piping Data File Version %1.%2")
                 .arg(CORVANE_VERSION_MAJOR)
                 .arg(CORVANE_VERSION_MINOR));
    if constexpr (std::is_same_v<Out, DataLines>)
        out.text(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat), Held::Date);
    out.text(QString());
    out.integer(net.pipingUnitCount());
    for (const PipingUnitPtr& u : net.pipingUnits)
        writeUnit(out, *u);

    out.text(kLayoutMarker);
    // The circuit monitor's targets and what it counts: no run reads them.
    out.real(net.monitor.requiredCircuitLength, Aside);
    out.integer(net.monitor.requiredCircuitNumber, Aside);
    out.real(net.monitor.includedCircuitLength, Aside);
    out.integer(net.monitor.includedCircuitNumber, Aside);
    out.real(net.monitor.remainingCircuitLength, Aside);
    out.integer(net.monitor.remainingCircuitNumber, Aside);
    // One of the units (0 when there are none), as the reader takes it.
    const int lastUnit = std::max(0, net.pipingUnitCount() - 1);
    out.integer(static_cast<int16_t>(std::clamp<int>(d.currentUnitIndex, 0, lastUnit)), Shown);
    out.integer(d.currentFlowMode, Shown);

    out.text(kFluidsMarker);
    for (int m = 0; m < net.flowModeCount; ++m)
        out.real(d.flowRate[m]);
    out.real(d.fluid.purgingTargetVelocity[0]);
    out.real(d.fluid.purgingTargetVelocity[1]);
    out.integer(d.fluid.autoFluidEntryOn ? 1 : 0);
    out.integer(d.fluid.fluidType);
    out.real(d.fluid.freezingTemp);
    out.real(d.fluid.percentAntifreeze);
    out.real(d.fluid.fluidDensity);
    out.real(d.fluid.specificHeat);
    out.real(d.fluid.viscosity);
    out.real(d.fluid.antifreezeSpecificGravity);
    out.flag(d.fluid.byWeightOn);

    out.text(kAutomationMarker);
    // The presets of the units a generation adds: no run reads them.
    const AutomationPresets& p = d.presets;
    for (int t = 0; t <= 2; ++t) {
        out.integer(p.returnType[t], Aside);
        out.integer(p.sectionOutletNumber[t], Aside);
        out.real(p.sectionOutletSeparation[t], Aside);
        out.real(p.sectionOutletExtraSeparation[t], Aside);
        out.integer(p.sectionOutletPipeSize[t], Aside);
        out.integer(p.sectionOutletPipeType[t], Aside);
        out.real(p.leadPipeDistance[t], Aside);
        out.real(p.leadPipeExtraDistance[t], Aside);
        out.integer(p.leadPipeSize[t], Aside);
        out.integer(p.leadPipeType[t], Aside);
    }
    out.integer(p.circuitPipeSize, Aside);
    out.integer(p.circuitPipeType, Aside);
    out.real(p.oneWayCircuitLength, Aside);
    out.real(p.oneWayCircuitExtraLength, Aside);
    out.integer(p.circuitsPerParallelLoop, Aside);
    out.integer(p.circuitsPerOneWayLength, Aside);
    // The sizes the header sizing may take.
    const PipeSizeOptions& s = d.sizeOptions;
    out.integer(s.pipeSizeCount);
    for (int i = 0; i < s.pipeSizeCount; ++i)
        out.flag(s.pipeSizeAvailable[i]);

    out.text(kPumpsMarker);
    out.integer(net.circPumpCount());
    out.integer(net.circPumpCount());
    for (const CirculationPumpPtr& pump : net.circPump) {
        out.text(pump->name, Aside);
        out.real(pump->inputPower);
        out.real(pump->pumpPower);
        out.real(pump->pumpMotorEfficiency);
        out.real(pump->flowRate);
        out.real(pump->pressureDrop);
        out.text(pump->associatedName, Aside);
        out.text(pump->associationKey);
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 3; ++i)
                out.real(pump->coefficients(i, j));
    }

    out.real(d.fluid.designTemp);
    for (const PipingUnitPtr& u : net.pipingUnits) {
        out.flag(u->isModuleRunout);
        out.flag(u->includesBalancingValve);
        out.flag(u->isManifoldRunout);
        out.flag(u->isPreManifoldRunout);
    }
    out.integer(s.pipeTypeAssignmentSize);
    for (int i = 0; i < s.pipeSizeCount; ++i)
        out.integer(s.pipeTypeBySize[i]);
    const AnalyticInputs& a = d.analytic;
    out.integer(a.balancingValveThreshold);
    out.integer(a.balancingValveFittingRate);
    out.integer(a.balancingValveIterationLimit);
    out.real(a.peakLoad);
    out.real(a.purgePumpMotorEfficiency);
    out.real(a.maxPurgeFlowRate);
    out.real(a.maxPurgePressureDrop);
    out.real(a.maxGHXPressureDrop);
    out.real(a.minReynoldsNumber);
    out.integer(a.maxReynoldsNumber);

    out.text(kUnitKindsMarker);
    for (const PipingUnitPtr& u : net.pipingUnits)
        for (int i = 0; i <= 2; ++i)
            out.integer(u->unitTypeSpecifier[i]);
    out.text(kImportedSystemMarker);
    out.text(d.importedSystemCaption, Aside);
    writeResults(out, d.results, state, net);
}

} // namespace

namespace {

// The digest block of a design whose tree has nodes.
void writeTreeBlock(DataLines& out, const QByteArray& xml) {
    if (xml.isEmpty()) return;
    out.text(kTreeFileMarker);
    out.text(treeDigest(xml));
}

} // namespace

QStringList pipingDataFileLines(const PipingDesign& d) {
    DataLines out(DataLines::Lines);
    writeDataFile(out, d, d.results.stateFor(pipingInputsDigest(d)));
    writeTreeBlock(out, d.network.tree.isEmpty() ? QByteArray() : pipingTreeXml(d.network));
    return out.takeLines();
}

QByteArray pipingInputsDigest(const PipingDesign& d) {
    DigestLines out(false);
    writeDataFile(out, d, ResultsState::None);
    digestTree(out, d.network);
    return out.inputs();
}

PipingDigests pipingDigests(const PipingDesign& d) {
    DigestLines out(true);
    writeDataFile(out, d, ResultsState::None);
    digestTree(out, d.network);
    PipingDigests digests;
    digests.inputs = out.inputs();
    // The state the file would hold follows from the inputs, which are
    // known once all of them are digested: it closes the content.
    out.text(resultsStateWord(d.results.stateFor(digests.inputs)), Held::Result);
    digests.content = out.content();
    return digests;
}

QByteArray pipingTreeXml(const PipingNetwork& network) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // One element a line, indented by depth while the tree is shallow. A
    // deeper tree (a reverse-return ladder nests one level per circuit) is
    // not indented: its file would grow with the square of its depth, and
    // the writer's own formatting takes time that grows so even without
    // indentation, so the line breaks are written here.
    const bool breakLines = treeDepth(network.tree) > MostIndentedDepth;
    xml.setAutoFormatting(!breakLines);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("NODES"));
    const QHash<QString, const PipingUnit*> units = unitsByKey(network);
    for (const QString& key : network.tree.rootKeys())
        appendSubtree(xml, network, units, key, breakLines);
    if (breakLines) xml.writeCharacters(QStringLiteral("\n"));
    xml.writeEndElement();
    xml.writeEndDocument();
    if (breakLines) bytes.append('\n');
    return bytes;
}

void setPipingSaveStepHook(PipingSaveStepHook hook) {
    saveStepHook() = std::move(hook);
}

void savePipingDesign(const PipingDesign& design, const QString& dataPath) {
    // A design whose units and nodes do not pair up could not be opened again.
    const PipingNetwork& net = design.network;
    for (const PipingUnitPtr& u : net.pipingUnits)
        if (!net.tree.contains(u->key))
            throw VbError(ErrInvalidCall,
                          ProgramText(16386, QStringLiteral("Unit without its node: %1")).arg(u->key));
    const QByteArray xml = net.tree.isEmpty() ? QByteArray() : pipingTreeXml(net);
    DataLines data(DataLines::Text);
    writeDataFile(data, design, design.results.stateFor(pipingInputsDigest(design)));
    writeTreeBlock(data, xml);
    const QByteArray bytes = data.takeText().toUtf8();
    // The data file names the digest of its tree, and it is the one file
    // whose replacement decides which design is on disk: the new tree waits
    // beside the old one until the new data file is in place, then takes
    // the old tree's place. Stopped at any point, the folder holds the old
    // pair, or the new data file with its tree (in place or still waiting),
    // and the reader opens whichever the data file names.
    const QString treePath = pipingTreeFilePath(dataPath);
    const QString staged = stagedTreePath(treePath);
    QString error;
    if (!xml.isEmpty()) {
        if (!writeFileAtomically(staged, xml, &error)) notWritten(treePath, error);
        reachedSaveStep(PipingSaveStep::TreeStaged);
    }
    if (!writeFileAtomically(dataPath, bytes, &error)) {
        QFile::remove(staged);
        notWritten(dataPath, error);
    }
    reachedSaveStep(PipingSaveStep::DataWritten);
    if (xml.isEmpty()) return;
    // rename(2) replaces the old tree in one step (QFile::rename would
    // remove it first).
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(treePath).constData()) != 0)
        notWritten(treePath, QString::fromLocal8Bit(std::strerror(errno)));
    reachedSaveStep(PipingSaveStep::TreeInPlace);
}

void loadPipingTree(const QByteArray& bytes, PipingNetwork& net, bool pumpImages) {
    PipingTree tree;
    int32_t counter = net.nodeKeyCounter;
    QXmlStreamReader xml(bytes);
    const QString attributes[] = {QStringLiteral("Caption"), QStringLiteral("Key"),
                                  QStringLiteral("ParentKey")};
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("NODE")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        for (const QString& name : attributes)
            if (!a.hasAttribute(name))
                badTree(ProgramText(16379, QStringLiteral("a node without %1.")).arg(name));
        const QString key = a.value(QStringLiteral("Key")).toString();
        const QString parent = a.value(QStringLiteral("ParentKey")).toString();
        if (key.isEmpty() || tree.contains(key))
            badTree(ProgramText(16380, QStringLiteral("the node key \"%1\" is not new.")).arg(key));
        if (!parent.isEmpty() && !tree.contains(parent))
            badTree(ProgramText(16381, QStringLiteral("the parent key \"%1\" is not found.")).arg(parent));
        QString image = nodeImage(PipePairUnit, false);
        if (key.startsWith(QLatin1String("PR")))
            image = nodeImage(ReverseReturnPipePairUnit, false);
        else if (key.startsWith(QLatin1String("CK")))
            image = nodeImage(CircuitUnit, false);
        tree.addNode(parent, key, a.value(QStringLiteral("Caption")).toString(), image);
        const int32_t n = CLng(keyNumberOf(key));
        if (n >= counter) counter = n + 1;
    }
    if (xml.hasError()) badTree(xml.errorString());
    if (pumpImages) {
        const QHash<QString, const PipingUnit*> units = unitsByKey(net);
        for (const QString& key : tree.keys()) {
            const PipingUnit* unit = units.value(key, nullptr);
            if (unit && unit->circulationPumpExists && unit->unitType >= 0 && unit->unitType <= 2)
                tree.node(key).image = nodeImage(unit->unitType, true);
        }
    }
    net.tree = tree;
    net.nodeKeyCounter = counter;
}

namespace {

QByteArray readTreeFile(const QString& treePath) {
    return readFileBytes(treePath, fileBound::Document);
}

[[noreturn]] void notItsTree(const QString& treePath, const QString& dataPath, const QString& why) {
    throw FileFailure(
        FileFailure::Worded{}, ErrBadFileFormat, treePath,
        ProgramText(TextTreeNotItsOwn, QStringLiteral("The tree file \"%1\" was not saved with the data "
                                                      "file \"%2\", and the design cannot be opened "
                                                      "from the two: %3"))
            .arg(QDir::toNativeSeparators(treePath), QFileInfo(dataPath).fileName(), why));
}

// A tree document that is cut or not XML is refused naming its file and
// the line the reader stopped on.
void checkTreeSyntax(const QByteArray& bytes, const QString& treeName) {
    QXmlStreamReader check(bytes);
    while (!check.atEnd())
        check.readNext();
    if (!check.hasError()) return;
    const QString why =
        check.error() == QXmlStreamReader::PrematureEndOfDocumentError
            ? ProgramText(TextTreeFileEnds, QStringLiteral("the file ends inside the tree of units."))
            : ProgramText(TextTreeNotWellFormed, QStringLiteral("this line is not well formed."));
    throw InputRefused({treeName, static_cast<int>(std::max<qint64>(1, check.lineNumber())), why});
}

// The flow rates of the modes and the fluid's properties.
void readFlowsAndFluid(RuledLines& in, const PipingInputRules& rules, PipingDesign& d) {
    const PipingNetwork& net = d.network;
    for (int m = 0; m < net.flowModeCount; ++m)
        d.flowRate[m] = in.ruled(rules.flowRate[static_cast<size_t>(m)]);
    d.fluid.purgingTargetVelocity[0] = in.ruled(rules.targetVelocity);
    d.fluid.purgingTargetVelocity[1] = in.ruled(rules.targetVelocity);
    d.fluid.autoFluidEntryOn = in.flag();
    d.fluid.fluidType = in.index(rules.fluidType);
    d.fluid.freezingTemp = in.ruled(rules.freezingTemp);
    d.fluid.percentAntifreeze = in.ruled(rules.percentAntifreeze);
    d.fluid.fluidDensity = in.ruled(rules.density);
    d.fluid.specificHeat = in.ruled(rules.specificHeat);
    d.fluid.viscosity = in.ruled(rules.viscosity);
    d.fluid.antifreezeSpecificGravity = in.ruled(rules.specificGravity);
    d.fluid.byWeightOn = in.number() == 1;
}

// The circulation pumps; their count.
int16_t readPumps(RuledLines& in, const PipingInputRules& rules, PipingNetwork& net) {
    const int16_t pumpCount = count16(in);
    (void)in.count(pumpCount, pumpCount); // the pump list's count
    for (int q = 0; q < pumpCount; ++q) {
        auto pump = std::make_shared<CirculationPumpInfo>();
        pump->name = in.line();
        pump->inputPower = in.ruled(rules.pumpInputPower);
        pump->pumpPower = in.ruled(rules.pumpPower);
        pump->pumpMotorEfficiency = in.ruled(rules.pumpMotorEfficiency);
        pump->flowRate = in.ruled(rules.pumpFlowRate);
        pump->pressureDrop = in.ruled(rules.pumpPressureDrop);
        pump->associatedName = in.line();
        pump->associationKey = in.line();
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 3; ++i)
                pump->coefficients(i, j) = in.ruled(rules.pumpCoefficient);
        net.circPump.push_back(pump);
    }
    return pumpCount;
}

// The tree of the units read from `dataPath` (whose data file named the
// tree's digest when `digest` is set): every node with its unit and every
// unit with its node.
void readTree(const QString& dataPath, const std::optional<QString>& digest, PipingNetwork& net,
              bool withPumps) {
    const QString treePath = pipingTreeFilePath(dataPath);
    const bool treeThere = QFileInfo::exists(treePath);
    QByteArray bytes = treeThere || !digest ? readTreeFile(treePath) : QByteArray();
    if (digest && (!treeThere || treeDigest(bytes) != *digest)) {
        // A save stopped after its data file: the tree it wrote waits
        // beside the old one.
        const QString staged = stagedTreePath(treePath);
        const QByteArray waiting = QFileInfo::exists(staged) ? readTreeFile(staged) : QByteArray();
        if (waiting.isEmpty() || treeDigest(waiting) != *digest) {
            // No tree of its own: a missing one cannot be loaded, a cut
            // one is named where it ends, any other is another save's.
            if (!treeThere) (void)readTreeFile(treePath);
            checkTreeSyntax(bytes, QFileInfo(treePath).fileName());
            notItsTree(treePath, dataPath,
                       ProgramText(TextAnotherTree, QStringLiteral("it holds the tree of another save.")));
        }
        bytes = waiting;
        std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(treePath).constData());
    }
    checkTreeSyntax(bytes, QFileInfo(treePath).fileName());
    try {
        loadPipingTree(bytes, net, withPumps);
        // Units are named by their place in the data file, nodes by their
        // caption: what the user sees, not the keys that join them.
        QSet<QString> unitKeys;
        for (size_t i = 0; i < net.pipingUnits.size(); ++i) {
            const PipingUnitPtr& u = net.pipingUnits[i];
            if (!net.tree.contains(u->key))
                badTree(
                    ProgramText(16382, QStringLiteral("unit %1 of the data file has no node in the tree."))
                        .arg(qulonglong(i + 1)));
            unitKeys.insert(u->key);
        }
        for (const QString& key : net.tree.keys())
            if (!unitKeys.contains(key))
                badTree(ProgramText(16383, QStringLiteral("the tree's node \"%1\" has no unit in the data "
                                                          "file."))
                            .arg(net.tree.node(key).text));
        if (net.tree.count() != net.pipingUnitCount())
            badTree(ProgramText(16384, QStringLiteral("two units of the data file share one node.")));
    } catch (const VbError& e) {
        // Units and nodes that do not pair up: a tree saved with another
        // data file (by a version that wrote the two apart).
        notItsTree(treePath, dataPath, e.description());
    }
}

PipingDesign readDesign(const QString& dataPath, const PipingDesign& current, FileFields* fields) {
    LineReader lines(dataPath);
    lines.setFileName(QFileInfo(dataPath).fileName());
    RuledLines in(lines, QDir::toNativeSeparators(dataPath));
    in.listFields(fields);
    const PipingInputRules rules = pipingInputRules();
    PipingDesign d = current;
    PipingNetwork& net = d.network;
    net.pipingUnits.clear();
    net.circPump.clear();

    const double version = pipingFileVersion(in, VersionedFile::PipingDesign);
    in.heading();
    in.heading();
    const int16_t unitCount = count16(in);
    for (int u = 0; u < unitCount; ++u)
        net.pipingUnits.push_back(readUnit(in, rules));

    in.section(kLayoutMarker);
    // The circuit monitor's targets, held to the rules of their boxes; the
    // count is stored whole.
    net.monitor.requiredCircuitLength = in.ruled(rules.requiredCircuitLength);
    InputRule circuitCount = rules.requiredCircuitNumber;
    circuitCount.integer = true;
    net.monitor.requiredCircuitNumber = in.index(circuitCount);
    net.monitor.includedCircuitLength = in.ruled(rules.includedCircuitLength);
    net.monitor.includedCircuitNumber = in.index(rules.includedCircuitNumber);
    net.monitor.remainingCircuitLength = in.ruled(rules.remainingCircuitLength);
    net.monitor.remainingCircuitNumber = in.index(rules.remainingCircuitNumber);
    // The unit on show is one of the file's units (0 when it has none).
    InputRule currentUnit = rules.currentUnitIndex;
    currentUnit.max = std::max(0, unitCount - 1);
    d.currentUnitIndex = in.index(currentUnit);
    d.currentFlowMode = in.index(rules.flowMode);

    in.section(kFluidsMarker);
    readFlowsAndFluid(in, rules, d);

    in.section(kAutomationMarker);
    readAutomationPresets(in, rules, d.presets);
    PipeSizeOptions& s = d.sizeOptions;
    s.pipeSizeCount = in.count(0, kCatalogueSizeCount);
    for (int i = 0; i < kStoredSizeFlags; ++i)
        s.pipeSizeAvailable[i] = in.flag();

    in.section(kPumpsMarker);
    const int16_t pumpCount = readPumps(in, rules, net);

    d.fluid.designTemp = version >= 8 ? in.ruled(rules.designTemp) : 32;
    if (version >= 9) {
        for (const PipingUnitPtr& u : net.pipingUnits) {
            u->isModuleRunout = in.flag();
            u->includesBalancingValve = in.flag();
            u->isManifoldRunout = in.flag();
            u->isPreManifoldRunout = in.flag();
        }
        s.pipeTypeAssignmentSize = in.index(rules.pipeSize);
        for (int i = 0; i < s.pipeSizeCount; ++i)
            s.pipeTypeBySize[i] = in.index(rules.pipeType);
        AnalyticInputs& a = d.analytic;
        a.balancingValveThreshold = in.index(rules.valveThreshold);
        a.balancingValveFittingRate = in.index(rules.valveFittingRate);
        a.balancingValveIterationLimit = in.index(rules.valveIterationLimit);
        a.peakLoad = in.ruled(rules.peakLoad);
        a.purgePumpMotorEfficiency = in.ruled(rules.motorEfficiency);
        a.maxPurgeFlowRate = in.ruled(rules.maxPurgeFlowRate);
        a.maxPurgePressureDrop = in.ruled(rules.maxPressureDrop);
        a.maxGHXPressureDrop = in.ruled(rules.maxPressureDrop);
        a.minReynoldsNumber = in.ruled(rules.reynoldsNumber);
        a.maxReynoldsNumber = in.index(rules.maxReynoldsNumber);
    } else {
        setOlderFileValues(d);
    }
    if (!lines.atEnd() && lines.peek() == kUnitKindsMarker) {
        lines.skip();
        for (const PipingUnitPtr& u : net.pipingUnits)
            for (int i = 0; i <= 2; ++i)
                u->unitTypeSpecifier[i] = in.index(rules.unitTypeSpecifier);
    }
    // Files without the later blocks hold no caption and no results.
    d.importedSystemCaption.clear();
    d.results.clear();
    ResultsState storedState = ResultsState::None;
    bool systemPurgeRead = true;
    if (!lines.atEnd() && lines.peek() == kImportedSystemMarker) {
        lines.skip();
        d.importedSystemCaption = in.line();
    }
    if (!lines.atEnd() && lines.peek() == kResultsMarker) {
        lines.skip();
        systemPurgeRead = readResults(in, net, d.results, storedState);
    }
    std::optional<QString> digest;
    if (!lines.atEnd() && lines.peek() == kTreeFileMarker) {
        lines.skip();
        digest = in.line().trimmed();
        static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
        if (!hex.match(*digest).hasMatch())
            in.refuse(ProgramText(TextTreeNotWellFormed, QStringLiteral("this line is not well formed.")));
    }
    if (!lines.atEnd() && !lines.peek().trimmed().isEmpty()) {
        lines.line();
        in.refuse(GetResourceText(TextLinesAfterEnd));
    }

    if (unitCount > 0)
        readTree(dataPath, digest, net, pumpCount > 0);
    else
        net.tree.clear();
    if (!systemPurgeRead) deriveSystemPurge(d, storedState);
    // Results stored current are those of the inputs read with them.
    d.results.readInputs(pipingInputsDigest(d));
    return d;
}

} // namespace

PipingDesign readPipingDesign(const QString& dataPath, const PipingDesign& current) {
    return readDesign(dataPath, current, nullptr);
}

FileFields pipingDataFileFields(const QString& dataPath) {
    FileFields fields;
    (void)readDesign(dataPath, PipingDesign(), &fields);
    return fields;
}

void PipingFileState::remember(const QString& path, const QString& documentsFolder) {
    workingPipingFileName = QFileInfo(path).fileName();
    workingPipingDirectoryName = relativeFolder(path, documentsFolder);
    currentPipingFileCheck = true;
}

QString PipingFileState::saveFolder(const QString& documentsFolder) const {
    const QString folder = currentPipingFileCheck ? workingPipingDirectoryName : QStringLiteral("Piping");
    return QDir::cleanPath(documentsFolder + QLatin1Char('/') + folder);
}

QString PipingFileState::saveFileName(const QString& importedSystemCaption, const QString& untitled) const {
    if (currentPipingFileCheck) return workingPipingFileName;
    return importedSystemCaption.isEmpty() ? untitled + kPipingFileExtension : importedSystemCaption;
}

QString PipingFileState::openFolder(const QString& documentsFolder) const {
    return saveFolder(documentsFolder);
}

QString PipingFileState::openFileName() const {
    return currentPipingFileCheck ? workingPipingFileName : QString();
}

} // namespace cvn::piping
