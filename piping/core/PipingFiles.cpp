#include "piping/core/PipingFiles.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#ifndef CORVANE_VERSION_MAJOR
#define CORVANE_VERSION_MAJOR 10
#define CORVANE_VERSION_MINOR 0
#endif

namespace cvn::piping {

namespace {

const QString kUnitKindsMarker = QStringLiteral("Unit Kinds");
// The automation section always holds this many size flags.
constexpr int kStoredSizeFlags = 22;

// Lines of a data file: reals without a zero before the point (.5), with "."
// whatever the locale; integers; flags 1 and 0.
class DataLines {
public:
    void text(const QString& t) { m_lines << t; }
    void real(double v) { m_lines << fileNumber(v, LeadingZero::Drop); }
    void integer(long long v) { m_lines << fileInteger(v); }
    void flag(bool v) { m_lines << fileFlag(v); }
    void flow(const FlowInfo& f) {
        real(f.flowRate);
        real(f.velocity);
        real(f.reynoldsNumber);
        real(f.pressureDrop);
        real(f.resistanceCoefficient);
    }
    QStringList take() { return std::move(m_lines); }

private:
    QStringList m_lines;
};

template <typename T> const T& object(const std::shared_ptr<T>& p) {
    if (!p) raise(ErrObjectNotSet);
    return *p;
}

void writeUnit(DataLines& out, const PipingUnit& u) {
    out.integer(u.unitType);
    out.text(u.name);
    out.text(u.displayName);
    out.text(u.groupName);
    out.integer(u.configuration);
    out.text(u.key);
    out.real(u.localFluidVolume);
    out.real(u.childFluidVolume);
    out.real(u.branchTotalFluidVolume);
    out.flag(u.circulationPumpExists);
    out.text(u.circulationPumpName);
    out.integer(u.flowCount);
    for (int m = 0; m <= kLastModeSlot; ++m) {
        out.real(u.localEquivalentResistanceCoefficient[m]);
        out.real(u.childEquivalentResistanceCoefficient[m]);
        out.real(u.totalEquivalentResistanceCoefficient[m]);
        out.real(u.childPressureDrop[m]);
        out.real(u.localEquivalentFlowRate[m]);
        out.real(u.childEquivalentFlowRate[m]);
        out.real(u.localPressureDrop[m]);
        out.real(u.childPressureDropMax[m]);
        out.real(u.branchTotalPressureDrop[m]);
        out.real(u.additionalPressureDrop[m]);
    }
    out.integer(u.pipeCount);
    for (int p = 0; p < u.pipeCount; ++p) {
        const Pipe& pipe = object(u.pipeSection[p]);
        out.text(pipe.name);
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
            out.text(fitting.name);
            out.integer(fitting.pipeSize);
            out.integer(fitting.pipeType);
            out.real(fitting.eqvLength);
            out.real(fitting.volume);
            for (int f = 0; f < u.flowCount; ++f)
                out.flow(object(fitting.fittingFlowInfo[f]));
        }
    }
}

FlowInfoPtr readFlow(LineReader& in) {
    auto f = std::make_shared<FlowInfo>();
    f->flowRate = in.number();
    f->velocity = in.number();
    f->reynoldsNumber = in.number();
    f->pressureDrop = in.number();
    f->resistanceCoefficient = in.number();
    return f;
}

// A count line: 16-bit and not negative.
int16_t count16(LineReader& in) {
    const int16_t n = in.integer16();
    if (n < 0) in.refuse(ErrBadFileFormat);
    return n;
}

PipingUnitPtr readUnit(LineReader& in) {
    auto u = std::make_shared<PipingUnit>();
    u->unitType = in.integer16();
    u->name = in.line();
    u->displayName = in.line();
    u->groupName = in.line();
    u->configuration = in.integer16();
    u->key = in.line();
    u->localFluidVolume = in.number();
    u->childFluidVolume = in.number();
    u->branchTotalFluidVolume = in.number();
    u->circulationPumpExists = in.flag();
    u->circulationPumpName = in.line();
    u->flowCount = in.integer16();
    // The calculation reads three flow modes of every pipe and fitting.
    if (u->flowCount < kFlowModeCount) in.refuse(ErrBadFileFormat);
    for (int m = 0; m <= kLastModeSlot; ++m) {
        u->localEquivalentResistanceCoefficient[m] = in.number();
        u->childEquivalentResistanceCoefficient[m] = in.number();
        u->totalEquivalentResistanceCoefficient[m] = in.number();
        u->childPressureDrop[m] = in.number();
        u->localEquivalentFlowRate[m] = in.number();
        u->childEquivalentFlowRate[m] = in.number();
        u->localPressureDrop[m] = in.number();
        u->childPressureDropMax[m] = in.number();
        u->branchTotalPressureDrop[m] = in.number();
        u->additionalPressureDrop[m] = in.number();
    }
    u->pipeCount = in.integer16();
    // Every unit has a supply and a return pipe.
    if (u->pipeCount < 2) in.refuse(ErrBadFileFormat);
    u->ReDimPipeSection(u->pipeCount);
    for (int p = 0; p < u->pipeCount; ++p) {
        auto pipe = std::make_shared<Pipe>();
        pipe->name = in.line();
        pipe->Length = in.number();
        pipe->pipeSize = in.integer16();
        pipe->pipeType = in.integer16();
        pipe->extraEqvLength = in.number();
        pipe->pipeDiameter[0] = in.number();
        pipe->pipeDiameter[1] = in.number();
        pipe->pipeFluidVolume = in.number();
        pipe->ReDimPipeFlowInfo(u->flowCount);
        for (int f = 0; f < u->flowCount; ++f)
            pipe->pipeFlowInfo[f] = readFlow(in);
        u->pipeSection[p] = pipe;
    }
    u->fittingCategoryCount = in.integer16();
    u->ReDimFittingList(kFittingListCount - 1);
    for (int c = 0; c < kFittingListCount; ++c) {
        auto list = std::make_shared<PipeFittingList>();
        list->fittingCount = count16(in);
        list->ReDimFitting(list->fittingCount);
        for (int j = 0; j < list->fittingCount; ++j) {
            auto fitting = std::make_shared<PipeFitting>();
            fitting->fittingTypeID = in.integer16();
            fitting->name = in.line();
            fitting->pipeSize = in.integer16();
            fitting->pipeType = in.integer16();
            fitting->eqvLength = in.number();
            fitting->volume = in.number();
            fitting->ReDimFittingFlowInfo(u->flowCount);
            for (int f = 0; f < u->flowCount; ++f)
                fitting->fittingFlowInfo[f] = readFlow(in);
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

void appendChildren(QXmlStreamWriter& xml, const PipingNetwork& network, const QString& key) {
    const PipingUnit* unit = network.unitByKey(key);
    if (!unit) throw VbError(ErrInvalidCall, QStringLiteral("Node key without its unit: ") + key);
    const PipingTreeNode& node = network.tree.node(key);
    xml.writeStartElement(QStringLiteral("NODE"));
    xml.writeAttribute(QStringLiteral("Caption"), unit->name);
    xml.writeAttribute(QStringLiteral("Key"), key);
    xml.writeAttribute(QStringLiteral("Tag"), QString());
    xml.writeAttribute(QStringLiteral("ParentKey"), node.parentKey);
    for (const QString& child : node.children)
        appendChildren(xml, network, child);
    xml.writeEndElement();
}

[[noreturn]] void badTree(const QString& reason) {
    throw VbError(ErrBadFileFormat,
                  VbError::standardDescription(ErrBadFileFormat) + QStringLiteral(": ") + reason);
}

QString relativeFolder(const QString& path, const QString& documentsFolder) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    const QString docs = QDir::cleanPath(documentsFolder);
    if (folder == docs) return QString();
    if (!folder.startsWith(docs + QLatin1Char('/'))) return QStringLiteral("Piping");
    return folder.mid(docs.size() + 1);
}

} // namespace

QString pipingTreeFilePath(const QString& dataPath) {
    const QFileInfo info(dataPath);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString folder = dataPath.left(dataPath.size() - name.size());
    return folder + base + QStringLiteral(".xml");
}

double lastFourCharactersVersion(const QString& line) {
    return Val(QStringView(line).right(std::min<qsizetype>(4, line.size())));
}

QStringList pipingDataFileLines(const PipingDesign& d) {
    const PipingNetwork& net = d.network;
    DataLines out;
    out.text(QStringLiteral("Corvane Piping Data File Version %1.%2")
                 .arg(CORVANE_VERSION_MAJOR)
                 .arg(CORVANE_VERSION_MINOR));
    out.text(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    out.text(QString());
    out.integer(net.pipingUnitCount());
    for (const PipingUnitPtr& u : net.pipingUnits)
        writeUnit(out, *u);

    out.text(QStringLiteral("Layout Tab"));
    out.real(net.monitor.requiredCircuitLength);
    out.integer(net.monitor.requiredCircuitNumber);
    out.real(net.monitor.includedCircuitLength);
    out.integer(net.monitor.includedCircuitNumber);
    out.real(net.monitor.remainingCircuitLength);
    out.integer(net.monitor.remainingCircuitNumber);
    out.integer(d.currentUnitIndex);
    out.integer(d.currentFlowMode);

    out.text(QStringLiteral("Fluids Tab"));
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

    out.text(QStringLiteral("Automation Tab"));
    const AutomationPresets& p = d.presets;
    for (int t = 0; t <= 2; ++t) {
        out.integer(p.returnType[t]);
        out.integer(p.sectionOutletNumber[t]);
        out.real(p.sectionOutletSeparation[t]);
        out.real(p.sectionOutletExtraSeparation[t]);
        out.integer(p.sectionOutletPipeSize[t]);
        out.integer(p.sectionOutletPipeType[t]);
        out.real(p.leadPipeDistance[t]);
        out.real(p.leadPipeExtraDistance[t]);
        out.integer(p.leadPipeSize[t]);
        out.integer(p.leadPipeType[t]);
    }
    out.integer(p.circuitPipeSize);
    out.integer(p.circuitPipeType);
    out.real(p.oneWayCircuitLength);
    out.real(p.oneWayCircuitExtraLength);
    out.integer(p.circuitsPerParallelLoop);
    out.integer(p.circuitsPerOneWayLength);
    const PipeSizeOptions& s = d.sizeOptions;
    out.integer(s.pipeSizeCount);
    for (int i = 0; i < s.pipeSizeCount; ++i)
        out.flag(s.pipeSizeAvailable[i]);

    out.text(QStringLiteral("Circulation Pumps Tab"));
    out.integer(net.circPumpCount());
    out.integer(net.circPumpCount());
    for (const CirculationPumpPtr& pump : net.circPump) {
        out.text(pump->name);
        out.real(pump->inputPower);
        out.real(pump->pumpPower);
        out.real(pump->pumpMotorEfficiency);
        out.real(pump->flowRate);
        out.real(pump->pressureDrop);
        out.text(pump->associatedName);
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
    return out.take();
}

QByteArray pipingTreeXml(const PipingNetwork& network) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("NODES"));
    for (const QString& key : network.tree.rootKeys())
        appendChildren(xml, network, key);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void savePipingDesign(const PipingDesign& design, const QString& dataPath) {
    // A design whose units and nodes do not pair up could not be opened again.
    const PipingNetwork& net = design.network;
    for (const PipingUnitPtr& u : net.pipingUnits)
        if (!net.tree.contains(u->key))
            throw VbError(ErrInvalidCall, QStringLiteral("Unit without its node: ") + u->key);
    const QStringList lines = pipingDataFileLines(design);
    const QString treePath = pipingTreeFilePath(dataPath);
    const bool writeTree = !design.network.tree.isEmpty();
    QByteArray oldTree;
    bool hadTree = false;
    if (writeTree) {
        const QByteArray xml = pipingTreeXml(design.network);
        QFile old(treePath);
        if (old.exists()) {
            if (!old.open(QIODevice::ReadOnly)) throw VbError(ErrPathFileAccess, old.errorString());
            oldTree = old.readAll();
            hadTree = true;
        }
        QString error;
        if (!writeFileAtomically(treePath, xml, &error)) throw VbError(ErrPathFileAccess, error);
    }
    TextFileWriter writer;
    for (const QString& line : lines)
        writer.line(line);
    if (!writer.commit(dataPath)) {
        // Keep the pair consistent: the tree file goes back to what it was.
        if (writeTree) {
            if (hadTree)
                writeFileAtomically(treePath, oldTree);
            else
                QFile::remove(treePath);
        }
        throw VbError(ErrPathFileAccess, writer.errorString());
    }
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
            if (!a.hasAttribute(name)) badTree(QStringLiteral("a node without ") + name);
        const QString key = a.value(QStringLiteral("Key")).toString();
        const QString parent = a.value(QStringLiteral("ParentKey")).toString();
        if (key.isEmpty() || tree.contains(key)) badTree(QStringLiteral("node key not new: ") + key);
        if (!parent.isEmpty() && !tree.contains(parent))
            badTree(QStringLiteral("parent key not found: ") + parent);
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
        for (const QString& key : tree.keys()) {
            const PipingUnit* unit = net.unitByKey(key);
            if (unit && unit->circulationPumpExists && unit->unitType >= 0 && unit->unitType <= 2)
                tree.node(key).image = nodeImage(unit->unitType, true);
        }
    }
    net.tree = tree;
    net.nodeKeyCounter = counter;
}

PipingDesign readPipingDesign(const QString& dataPath, const PipingDesign& current) {
    LineReader in(dataPath);
    in.setFileName(QFileInfo(dataPath).fileName());
    PipingDesign d = current;
    PipingNetwork& net = d.network;
    net.pipingUnits.clear();
    net.circPump.clear();

    const double version = lastFourCharactersVersion(in.line());
    in.skip(2);
    const int16_t unitCount = count16(in);
    for (int u = 0; u < unitCount; ++u)
        net.pipingUnits.push_back(readUnit(in));

    in.skip();
    net.monitor.requiredCircuitLength = in.number();
    net.monitor.requiredCircuitNumber = in.integer16();
    net.monitor.includedCircuitLength = in.number();
    net.monitor.includedCircuitNumber = in.integer16();
    net.monitor.remainingCircuitLength = in.number();
    net.monitor.remainingCircuitNumber = in.integer16();
    d.currentUnitIndex = in.integer16();
    d.currentFlowMode = in.integer16();

    in.skip();
    for (int m = 0; m < net.flowModeCount; ++m)
        d.flowRate[m] = in.number();
    d.fluid.purgingTargetVelocity[0] = in.number();
    d.fluid.purgingTargetVelocity[1] = in.number();
    d.fluid.autoFluidEntryOn = in.integer16() != 0;
    d.fluid.fluidType = in.integer16();
    d.fluid.freezingTemp = in.number();
    d.fluid.percentAntifreeze = in.number();
    d.fluid.fluidDensity = in.number();
    d.fluid.specificHeat = in.number();
    d.fluid.viscosity = in.number();
    d.fluid.antifreezeSpecificGravity = in.number();
    d.fluid.byWeightOn = in.number() == 1;

    in.skip();
    AutomationPresets& p = d.presets;
    for (int t = 0; t <= 2; ++t) {
        p.returnType[t] = in.integer16();
        p.sectionOutletNumber[t] = in.integer16();
        p.sectionOutletSeparation[t] = in.number();
        p.sectionOutletExtraSeparation[t] = in.number();
        p.sectionOutletPipeSize[t] = in.integer16();
        p.sectionOutletPipeType[t] = in.integer16();
        p.leadPipeDistance[t] = in.number();
        p.leadPipeExtraDistance[t] = in.number();
        p.leadPipeSize[t] = in.integer16();
        p.leadPipeType[t] = in.integer16();
    }
    p.circuitPipeSize = in.integer16();
    p.circuitPipeType = in.integer16();
    p.oneWayCircuitLength = in.number();
    p.oneWayCircuitExtraLength = in.number();
    p.circuitsPerParallelLoop = in.integer16();
    p.circuitsPerOneWayLength = in.integer16();
    PipeSizeOptions& s = d.sizeOptions;
    s.pipeSizeCount = count16(in);
    if (s.pipeSizeCount > kCatalogueSizeCount) in.refuse(ErrBadFileFormat);
    for (int i = 0; i < kStoredSizeFlags; ++i)
        s.pipeSizeAvailable[i] = in.flag();

    in.skip();
    const int16_t pumpCount = count16(in);
    count16(in); // the pump list's count, equal to the pump count
    for (int q = 0; q < pumpCount; ++q) {
        auto pump = std::make_shared<CirculationPumpInfo>();
        pump->name = in.line();
        pump->inputPower = in.number();
        pump->pumpPower = in.number();
        pump->pumpMotorEfficiency = in.number();
        pump->flowRate = in.number();
        pump->pressureDrop = in.number();
        pump->associatedName = in.line();
        pump->associationKey = in.line();
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 3; ++i)
                pump->coefficients(i, j) = in.number();
        net.circPump.push_back(pump);
    }

    d.fluid.designTemp = version >= 8 ? in.number() : 32;
    if (version >= 9) {
        for (const PipingUnitPtr& u : net.pipingUnits) {
            u->isModuleRunout = in.flag();
            u->includesBalancingValve = in.flag();
            u->isManifoldRunout = in.flag();
            u->isPreManifoldRunout = in.flag();
        }
        s.pipeTypeAssignmentSize = in.integer16();
        for (int i = 0; i < s.pipeSizeCount; ++i)
            s.pipeTypeBySize[i] = in.integer16();
        AnalyticInputs& a = d.analytic;
        a.balancingValveThreshold = in.integer16();
        a.balancingValveFittingRate = in.integer16();
        a.balancingValveIterationLimit = in.integer16();
        a.peakLoad = in.number();
        a.purgePumpMotorEfficiency = in.number();
        a.maxPurgeFlowRate = in.number();
        a.maxPurgePressureDrop = in.number();
        a.maxGHXPressureDrop = in.number();
        a.minReynoldsNumber = in.number();
        a.maxReynoldsNumber = in.integer16();
    } else {
        setOlderFileValues(d);
    }
    if (!in.atEnd() && in.peek() == kUnitKindsMarker) {
        in.skip();
        for (const PipingUnitPtr& u : net.pipingUnits)
            for (int i = 0; i <= 2; ++i)
                u->unitTypeSpecifier[i] = in.integer16();
    }

    // The tree: every node with its unit and every unit with its node.
    if (unitCount > 0) {
        const QString treePath = pipingTreeFilePath(dataPath);
        QFile file(treePath);
        if (!file.open(QIODevice::ReadOnly))
            throw VbError(ErrPathFileAccess,
                          QStringLiteral("Could not load file") + QDir::toNativeSeparators(treePath));
        const QByteArray bytes = file.readAll();
        {
            QXmlStreamReader check(bytes);
            while (!check.atEnd())
                check.readNext();
            if (check.hasError())
                throw VbError(ErrPathFileAccess,
                              QStringLiteral("Could not load file") + QDir::toNativeSeparators(treePath));
        }
        loadPipingTree(bytes, net, pumpCount > 0);
        QSet<QString> unitKeys;
        for (const PipingUnitPtr& u : net.pipingUnits) {
            if (!net.tree.contains(u->key)) badTree(QStringLiteral("a unit without its node: ") + u->key);
            unitKeys.insert(u->key);
        }
        for (const QString& key : net.tree.keys())
            if (!unitKeys.contains(key)) badTree(QStringLiteral("a node without its unit: ") + key);
        if (net.tree.count() != net.pipingUnitCount()) badTree(QStringLiteral("two units with one key"));
    } else {
        net.tree.clear();
    }
    return d;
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
