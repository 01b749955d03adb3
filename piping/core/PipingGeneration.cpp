#include "piping/core/PipingGeneration.h"

#include "builder/core/BuilderFluid.h"
#include "builder/core/BuilderModel.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "engineering/core/PipeDiameterList.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cvn::piping {

QString twoDigits(int number) {
    // The numbers of thousands of units: written straight (the pattern's
    // digits, never a locale's separators), as Format(number, "00") writes them.
    if (number < 0) return Format(number, u"00");
    char16_t digits[10];
    int at = 10;
    do {
        digits[--at] = static_cast<char16_t>(u'0' + number % 10);
        number /= 10;
    } while (number != 0);
    if (at == 9) digits[--at] = u'0';
    return QString(reinterpret_cast<const QChar*>(digits + at), 10 - at);
}

namespace {

QString text(int id) {
    return GetResourceText(id);
}

QString runoutName() {
    return text(12469); // "Supply-Return Runout"
}

// The generators' cursor: the tree's selected node, which is the insertion point.
// A counting cursor makes nothing: it only counts the units a generator would
// make, so that a system too large for the design is refused before its first
// unit is made.
class Builder {
public:
    enum Mode { Making, Counting };
    Builder(PipingNetwork& network, const QString& selectedKey, Mode mode = Making)
        : selected(selectedKey), counting(mode == Counting), m_net(network) {
        if (!counting) m_count.emplace(network);
    }

    // A unit made by AddPipingUnit (both pipes alike) and its node below the
    // selection, or as a root when asRoot.
    QString addPlain(int16_t unitType, int16_t spec0, int16_t spec1, const QString& name,
                     const QString& group, bool thirdFittingList, double length, double extra, int16_t size,
                     int16_t type, bool asRoot = false) {
        if (counting) return counted();
        // The unit AddPipingUnit makes, without its lists of sizes and types.
        ImportedPipingUnit unit;
        unit.unitType = unitType;
        unit.specifier0 = spec0;
        unit.specifier1 = spec1;
        unit.name = name;
        unit.groupName = group;
        unit.key = m_net.MakeNodeKey(nodeKeyPrefix(unitType));
        unit.pipeCount = 2;
        unit.withEndFittings = thirdFittingList ? 1 : 0;
        unit.pipeLength = {length, length};
        unit.extraEqvLength = {extra, extra};
        unit.pipeSize = {size, size};
        unit.pipeType = {type, type};
        m_net.AddImportedPipingUnit(unit);
        addNode(unit.key, name, unitType, asRoot);
        return unit.key;
    }

    QString addImported(ImportedPipingUnit unit, bool asRoot = false) {
        if (counting) return counted();
        unit.key = m_net.MakeNodeKey(nodeKeyPrefix(unit.unitType));
        unit.pipeCount = 2;
        m_net.AddImportedPipingUnit(unit);
        addNode(unit.key, unit.name, unit.unitType, asRoot);
        return unit.key;
    }

    PipingUnit& unit(const QString& key) { return counting ? m_scratch : *m_net.unitByKey(key); }

    QString selected;
    QStringList added;
    int count = 0; // units made or, counting, that would be made
    const bool counting;

private:
    QString counted() {
        ++count;
        return {};
    }
    void addNode(const QString& key, const QString& name, int16_t unitType, bool asRoot) {
        m_net.tree.addNode(asRoot ? QString() : selected, key, name, nodeImage(unitType, false));
        added << key;
        ++count;
    }

    PipingNetwork& m_net;
    PipingUnit m_scratch;
    // The circuit monitor is recounted once, when the builder is done.
    std::optional<PipingNetwork::DeferredCircuitCount> m_count;
};

constexpr int TextTooManyUnits = 19900; // its %1 circuits make %2 piping units ... at most %3 (%4 there)
constexpr int TextTooManySections = 19901;

// The refusal of a system whose units would not fit beside the network's
// own, naming its count of circuits (or sections) and the design's limit;
// empty when they fit.
QString tooManyUnits(const PipingNetwork& network, int units, int circuits, bool sections) {
    const int there = network.pipingUnitCount();
    if (units <= PipingNetwork::kMostPipingUnits - there) return {};
    return text(sections ? TextTooManySections : TextTooManyUnits)
        .arg(QString::number(circuits), QString::number(units),
             QString::number(PipingNetwork::kMostPipingUnits), QString::number(there));
}

// Runs a generator, generate(builder) giving the key of its top node: first
// as a count of the units it would make, then, when they fit beside the
// network's own, for real. A system too large is refused with nothing made.
template <class Generate>
GenerationResult generateWithin(PipingNetwork& network, const QString& selectedKey, int circuits,
                                bool sections, Generate generate) {
    {
        Builder counter(network, selectedKey, Builder::Counting);
        generate(counter);
        GenerationResult refused;
        refused.error = tooManyUnits(network, counter.count, circuits, sections);
        if (!refused.error.isEmpty()) return refused;
    }
    Builder b(network, selectedKey);
    GenerationResult r;
    r.topKey = generate(b);
    r.addedKeys = b.added;
    return r;
}

QString moduleUnits(Builder& b, const GHXBuilderSettings& s, const QString& selectedKey, bool reverseReturn) {
    const QString module = text(12466); // "GHX Module"
    const QString runout = b.addPlain(PipePairUnit, 1, 2, module + QStringLiteral(" - ") + runoutName(),
                                      s.groupName, false, s.leadPipeDistance, s.leadPipeExtraDistance,
                                      s.leadPipeSize, s.leadPipeType, selectedKey.isEmpty());
    b.unit(runout).isModuleRunout = true;
    b.selected = runout;

    const int n = s.moduleSectionOutletNumber;
    const int p = std::max<int>(1, s.circuitsPerParallelLoop);
    const int perLength = std::max<int>(1, s.circuitsPerOneWayLength);
    const double quotient = double(p) / double(perLength);
    const int g = quotient >= 1.0 ? static_cast<int>(roundHalfEven(quotient)) : 1;

    int i = 0;
    int h = 0;
    while (i <= n - 1) {
        QString takeOff = runout;
        if (i > 0) {
            ++h;
            const int16_t type = reverseReturn ? ReverseReturnPipePairUnit : PipePairUnit;
            takeOff = b.addPlain(type, 1, 1, text(12476) + QStringLiteral(" #") + twoDigits(h), s.groupName,
                                 false, s.moduleSectionOutletSeparation, s.moduleSectionOutletExtraSeparation,
                                 s.sectionOutletPipeSize, s.sectionOutletPipeType);
            b.selected = takeOff;
        }
        for (int j = 0; j < g; ++j) {
            for (int k = 0; k < perLength; ++k) {
                if (i > n - 1) break;
                const QString circuit =
                    b.addPlain(CircuitUnit, 0, 0, text(9119) + QStringLiteral(" #") + twoDigits(i + 1),
                               s.groupName, true, s.oneWayCircuitLength, s.oneWayCircuitExtraLength,
                               s.circuitPipeSize, s.circuitPipeType);
                if (j < quotient - 1 || k < perLength - 1) ++i;
                b.selected = ((j + 1) * (k + 1)) % p == 0 || k == p - 1 ? takeOff : circuit;
            }
            if (i > n - 1) break;
            if (j < g - 1) {
                b.selected = b.addPlain(PipePairUnit, 0, 0, text(12411), s.groupName, false,
                                        s.moduleSectionOutletSeparation, s.moduleSectionOutletExtraSeparation,
                                        s.circuitPipeSize, s.circuitPipeType);
            }
        }
        b.selected = takeOff;
        ++i;
    }
    return runout;
}

GenerationResult moduleUnits(PipingNetwork& network, const GHXBuilderSettings& s, const QString& selectedKey,
                             bool reverseReturn) {
    return generateWithin(network, selectedKey, s.moduleSectionOutletNumber, false,
                          [&](Builder& b) { return moduleUnits(b, s, selectedKey, reverseReturn); });
}

} // namespace

void TransferGHXModuleListIn(GHXBuilderSettings& s, const GHXModuleOptions& d) {
    s.moduleSectionOutletNumber = d.sectionOutletNumber;
    s.moduleSectionOutletSeparation = d.sectionOutletSeparation;
    s.moduleSectionOutletExtraSeparation = d.sectionOutletExtraSeparation;
    s.sectionOutletPipeSize = d.sectionOutletPipeSize;
    s.sectionOutletPipeType = d.sectionOutletPipeType;
    s.oneWayCircuitLength = d.oneWayCircuitLength;
    s.oneWayCircuitExtraLength = d.oneWayCircuitExtraLength;
    s.circuitPipeSize = d.circuitPipeSize;
    s.circuitPipeType = d.circuitPipeType;
    s.leadPipeDistance = d.leadPipeDistance;
    s.leadPipeExtraDistance = d.leadPipeExtraDistance;
    s.leadPipeSize = d.leadPipeSize;
    s.leadPipeType = d.leadPipeType;
    s.returnType = d.returnType;
    s.circuitsPerParallelLoop = d.circuitsPerParallelLoop;
    s.circuitsPerOneWayLength = d.circuitsPerOneWayLength;
    s.groupName = d.groupName;
}

void TransferSubheaderModuleListIn(GHXBuilderSettings& s, const GHXModuleOptions& d) {
    s.subheaderSectionOutletNumber = d.sectionOutletNumber;
    s.sectionOutletPipeSize = d.sectionOutletPipeSize;
    s.sectionOutletPipeType = d.sectionOutletPipeType;
    s.subheaderSectionOutletSeparation = d.sectionOutletSeparation;
    s.subheaderSectionOutletExtraSeparation = d.sectionOutletExtraSeparation;
    s.leadPipeDistance = d.leadPipeDistance;
    s.leadPipeExtraDistance = d.leadPipeExtraDistance;
    s.leadPipeSize = d.leadPipeSize;
    s.leadPipeType = d.leadPipeType;
    s.returnType = d.returnType;
    s.groupName = d.groupName;
}

void TransferPreSubheaderModuleListIn(GHXBuilderSettings& s, const GHXModuleOptions& d) {
    TransferSubheaderModuleListIn(s, d);
}

GenerationResult AddGHXModuleUnits(PipingNetwork& network, const GHXBuilderSettings& settings,
                                   const QString& selectedKey) {
    return moduleUnits(network, settings, selectedKey, false);
}

GenerationResult AddReverseReturnGHXModuleUnits(PipingNetwork& network, const GHXBuilderSettings& settings,
                                                const QString& selectedKey) {
    return moduleUnits(network, settings, selectedKey, true);
}

namespace {

QString subheaderUnits(Builder& b, const GHXBuilderSettings& s, const QString& selectedKey,
                       int16_t isPreSubheader) {
    const bool pre = isPreSubheader != 0;
    const int16_t spec0 = static_cast<int16_t>(2 + (pre ? 1 : 0));
    const QString runout =
        b.addPlain(PipePairUnit, spec0, 2, text(pre ? 12452 : 12451) + QStringLiteral(" - ") + runoutName(),
                   s.groupName, true, s.leadPipeDistance, s.leadPipeExtraDistance, s.leadPipeSize,
                   s.leadPipeType, selectedKey.isEmpty());
    PipingUnit& top = b.unit(runout);
    (pre ? top.isPreManifoldRunout : top.isManifoldRunout) = true;
    b.selected = runout;
    const QString section = text(pre ? 12473 : 12472);
    for (int m = 1; m <= s.subheaderSectionOutletNumber; ++m) {
        b.selected =
            b.addPlain(PipePairUnit, spec0, 1, section + QStringLiteral(" #") + twoDigits(m), s.groupName,
                       false, s.subheaderSectionOutletSeparation, s.subheaderSectionOutletExtraSeparation,
                       s.sectionOutletPipeSize, s.sectionOutletPipeType);
    }
    return runout;
}

} // namespace

GenerationResult AddSubheaderUnits(PipingNetwork& network, const GHXBuilderSettings& s,
                                   const QString& selectedKey, int16_t isPreSubheader) {
    return generateWithin(network, selectedKey, s.subheaderSectionOutletNumber, true,
                          [&](Builder& b) { return subheaderUnits(b, s, selectedKey, isPreSubheader); });
}

namespace {

constexpr int kLastImportSize = 22;          // the sizes the size options cover
constexpr int TextNoCircuitsPerUnit = 16904; // no circuit per installation unit

// The layout check of an import: the first fault as "number" + "description".
QString importFault(const psb::BuilderModel& builder) {
    const bool pre = builder.usePreManifold == 1;
    const int manifolds = builder.GetManifoldUBound();
    if (!pre && manifolds <= 0)
        return QString::number(ErrObjectNotSet) + VbError::standardDescription(ErrObjectNotSet);
    const auto badSize = [](int size) { return size < 0 || size > kLastImportSize; };
    const auto badType = [](int type) { return type < 0 || type >= modPipeDiameterList::PipeTypeCount; };
    const QString subscript = QString::number(ErrSubscript) + VbError::standardDescription(ErrSubscript);
    const auto badRunout = [&](const psb::Runout& r) { return badSize(r.pipeSize) || badType(r.pipeType); };
    if (pre && (!builder.preManifold() || !builder.preManifold()->runouts() ||
                badRunout(*builder.preManifold()->runouts()) || badSize(builder.preManifold()->pipeSize) ||
                badType(builder.preManifold()->pipeType)))
        return subscript;
    for (int i = 0; i < manifolds; ++i) {
        const psb::ManifoldConstructor* m = builder.manifold(i);
        if (!m || !m->runouts()) return subscript;
        if (badRunout(*m->runouts()) ||
            (m->GetModuleUBound() > 0 && (badSize(m->pipeSize) || badType(m->pipeType))))
            return subscript;
        for (int j = 0; j < m->GetModuleUBound(); ++j) {
            const psb::ModuleConstructor* mod = m->module(j);
            if (!mod || !mod->runouts() || badRunout(*mod->runouts())) return subscript;
            if (!(builder.circuitLoopsPerInstallationUnit > 0.0)) return text(TextNoCircuitsPerUnit);
            if (builder.installationUnitTripsPerCircuit < 1) continue;
            for (int k = 0; k < mod->GetCircuitUBound(); ++k) {
                const psb::CircuitConstructor* c = mod->circuit(k);
                if (!c || badSize(c->pipeSize(0)) || badSize(c->pipeSize(1)) || badType(c->pipeType(0)) ||
                    badType(c->pipeType(1)))
                    return subscript;
            }
        }
    }
    return {};
}

QString importedUnits(Builder& b, PipingDesign& design, GHXBuilderSettings& settings,
                      const psb::BuilderModel& builder, const QString& selectedKey);

// The circuits of a builder's system whose layout passed importFault.
int builderCircuits(const psb::BuilderModel& builder) {
    int circuits = 0;
    for (int i = 0; i < builder.GetManifoldUBound(); ++i)
        for (int j = 0; j < builder.manifold(i)->GetModuleUBound(); ++j)
            circuits += builder.manifold(i)->module(j)->GetCircuitUBound();
    return circuits;
}

} // namespace

GenerationResult BuildImportedPipingTree(PipingDesign& design, GHXBuilderSettings& settings,
                                         const psb::BuilderModel& builder, const QString& selectedKey) {
    GenerationResult result;
    try {
        result.error = importFault(builder);
    } catch (const VbError& e) {
        result.error = QString::number(e.number()) + e.description();
    }
    if (!result.error.isEmpty()) return result;

    GHXBuilderSettings scratchSettings = settings;
    return generateWithin(design.network, selectedKey, builderCircuits(builder), false, [&](Builder& b) {
        return importedUnits(b, design, b.counting ? scratchSettings : settings, builder, selectedKey);
    });
}

namespace {

// The circuits of GHX module `mod` below its runout, in header sections of
// `spacing.circuitsPerSection` circuits, each circuit in `trips` sub-circuits.
void moduleCircuits(Builder& b, const psb::ModuleConstructor& mod, const QString& moduleRunout,
                    const QString& headerName, const QString& circuitName, const QString& group, int trips,
                    const HeaderSpacing& spacing, VbArray<bool>& available) {
    const auto markSize = [&available, &b](int size) {
        if (!b.counting) available[size] = true;
    };
    const int n = mod.GetCircuitUBound();
    const int loops = spacing.circuitsPerSection;
    const psb::Runout& r = *mod.runouts();
    QString header = moduleRunout;
    b.selected = header;
    int h = 0;
    int k = 0;
    while (k < n) {
        for (int g = 0; g < loops; ++g) {
            if (k > n - 1) break;
            if (k > 0 && g == 0) {
                ++h;
                const bool reverse = mod.returnType == 0;
                header = b.addPlain(reverse ? ReverseReturnPipePairUnit : PipePairUnit, 1, 1,
                                    headerName + twoDigits(h), group, false,
                                    mod.circuitSeparation * spacing.separations,
                                    mod.circuitSeparationExtraLength * spacing.separations,
                                    int16_t(r.pipeSize), int16_t(r.pipeType));
                b.selected = header;
            }
            const psb::CircuitConstructor& c = *mod.circuit(k);
            if (b.counting) {
                b.count += std::max(trips, 0);
                if (g < loops - 1) ++k;
                continue;
            }
            for (int s = 1; s <= trips; ++s) {
                ImportedPipingUnit cu;
                cu.unitType = CircuitUnit;
                cu.specifier0 = trips == 1 ? 1 : 2;
                cu.specifier1 = c.flowPathType == 1 ? 1 : c.flowPathType == 0 ? 2 : 3;
                cu.name = circuitName + twoDigits(k + 1);
                if (trips != 1) cu.name += QStringLiteral(" - *Sub ") + QString::number(s);
                cu.groupName = group;
                cu.withEndFittings = 1;
                const int pipes = c.flowPathType == 2 ? 2 : c.flowPathType + 1;
                const double length = c.Length / (pipes * trips);
                const double extra = c.extraLength / (pipes * trips);
                const bool second = c.flowPathType != 0;
                cu.pipeLength = {length, second ? length : 0.0};
                cu.extraEqvLength = {extra, second ? extra : 0.0};
                cu.pipeSize = {int16_t(c.pipeSize(0)), int16_t(c.pipeSize(1))};
                cu.pipeType = {int16_t(c.pipeType(0)), int16_t(c.pipeType(1))};
                const QString key = b.addImported(cu);
                b.selected = s == trips ? header : key;
            }
            if (trips >= 1) {
                markSize(c.pipeSize(0));
                markSize(c.pipeSize(1));
            }
            if (g < loops - 1) ++k;
        }
        b.selected = header;
        ++k;
    }
}

// The units of a builder's system below selectedKey; the key of its top node.
QString importedUnits(Builder& b, PipingDesign& design, GHXBuilderSettings& settings,
                      const psb::BuilderModel& builder, const QString& selectedKey) {
    const bool hasParent = !selectedKey.isEmpty();
    const bool pre = builder.usePreManifold == 1;
    const QString group = settings.groupName;
    const QString dash = QStringLiteral(" - ");
    const QString hash = QStringLiteral(" #");
    const QString runout = runoutName();
    const QString section = text(12470); // "Pipe Section"
    const QString circuitName = text(9119) + hash;
    VbArray<bool>& available = design.sizeOptions.pipeSizeAvailable;
    const auto markSize = [&available, &b](int size) {
        if (!b.counting) available[size] = true;
    };

    // A pipe pair of the group: its supply and return lengths and extra
    // lengths, both pipes of one size and type.
    const auto pipePair = [&group](const QString& name, double supply, double ret, double supplyExtra,
                                   double returnExtra, int size, int type) {
        ImportedPipingUnit u;
        u.unitType = PipePairUnit;
        u.name = name;
        u.groupName = group;
        u.pipeLength = {supply, ret};
        u.extraEqvLength = {supplyExtra, returnExtra};
        u.pipeSize = {int16_t(size), int16_t(size)};
        u.pipeType = {int16_t(type), int16_t(type)};
        return u;
    };
    const auto runoutUnit = [&pipePair](const psb::Runout& r, const QString& name) {
        return pipePair(name, r.supplyLength, r.returnLength, r.supplyExtraLength, r.returnExtraLength,
                        r.pipeSize, r.pipeType);
    };
    const auto sectionUnit = [&pipePair](const psb::ManifoldConstructor& m, const QString& name) {
        return pipePair(name, m.sectionLength, m.sectionLength, m.sectionExtraLength, m.sectionExtraLength,
                        m.pipeSize, m.pipeType);
    };

    QString top;
    QString preRunout;
    QString previousPreSection;
    if (pre) {
        const psb::ManifoldConstructor& pm = *builder.preManifold();
        ImportedPipingUnit u = runoutUnit(*pm.runouts(), text(12452) + dash + runout);
        u.specifier0 = 3;
        u.specifier1 = 2;
        u.isPreManifoldRunout = true;
        top = preRunout = b.addImported(u, !hasParent);
        markSize(pm.runouts()->pipeSize);
    }

    const int trips = builder.installationUnitTripsPerCircuit;
    const HeaderSpacing spacing = headerSpacing(builder.circuitLoopsPerInstallationUnit);
    const int loops = spacing.circuitsPerSection;
    for (int i = 0; i < builder.GetManifoldUBound(); ++i) {
        const psb::ManifoldConstructor& m = *builder.manifold(i);
        const QString mNumber = twoDigits(i + 1);
        if (pre) {
            const psb::ManifoldConstructor& pm = *builder.preManifold();
            b.selected = previousPreSection.isEmpty() ? preRunout : previousPreSection;
            ImportedPipingUnit u = sectionUnit(pm, text(12452) + dash + section + hash + mNumber);
            u.specifier0 = 3;
            u.specifier1 = 1;
            previousPreSection = b.selected = b.addImported(u);
            markSize(pm.pipeSize);
        } else {
            // Every manifold of the system hangs below the same node.
            b.selected = selectedKey;
        }
        ImportedPipingUnit mu =
            runoutUnit(*m.runouts(), text(12451) + hash + mNumber + dash + runout + dash + m.name);
        mu.specifier0 = 2;
        mu.specifier1 = 2;
        mu.isManifoldRunout = true;
        const QString manifoldRunout = b.addImported(mu, !pre && !hasParent);
        markSize(m.runouts()->pipeSize);
        if (!pre) top = manifoldRunout;

        QString previousSection;
        for (int j = 0; j < m.GetModuleUBound(); ++j) {
            const psb::ModuleConstructor& mod = *m.module(j);
            const QString gNumber = twoDigits(j + 1);
            b.selected = previousSection.isEmpty() ? manifoldRunout : previousSection;
            ImportedPipingUnit su = sectionUnit(m, text(12451) + hash + mNumber + dash + section + hash +
                                                       gNumber + dash + m.name);
            su.specifier0 = 2;
            su.specifier1 = 1;
            previousSection = b.selected = b.addImported(su);
            markSize(m.pipeSize);

            const int n = mod.GetCircuitUBound();
            settings.moduleSectionOutletNumber = static_cast<int16_t>(n);
            settings.circuitsPerParallelLoop = static_cast<int16_t>(trips);
            settings.circuitsPerOneWayLength = static_cast<int16_t>(loops);

            const psb::Runout& r = *mod.runouts();
            const QString moduleText = text(12466) + hash + gNumber;
            // The start of every header section's and circuit's name, made once.
            const QString headerName = moduleText + dash + section + hash;
            ImportedPipingUnit ru = runoutUnit(r, moduleText + dash + runout + dash + mod.name);
            ru.specifier0 = 1;
            ru.specifier1 = 2;
            ru.isModuleRunout = true;
            ru.includesBalancingValve = m.balancingValves;
            const QString moduleRunout = b.addImported(ru);
            markSize(r.pipeSize);

            moduleCircuits(b, mod, moduleRunout, headerName, circuitName, group, trips, spacing, available);
        }
    }
    return top;
}

} // namespace

PipingImportResult ImportPipingSystem(PipingDesign& design, GHXBuilderSettings& settings,
                                      const psb::BuilderModel& builder, const QString& builderCaption,
                                      const QString& selectedKey, int systemImportType) {
    PipingImportResult r;
    PipingNetwork& net = design.network;
    if (systemImportType == 1 && net.pipingUnitCount() != 0) {
        r.messages << text(13122);
        r.windowCaption = text(12000);
        return r;
    }
    if (builder.CalculateTotalModuleCount() == 0) {
        r.status = PipingImportResult::NoSystem;
        r.messages << ProgramText(15042, QStringLiteral("The Piping System Builder holds no GHX module: "
                                                        "there is nothing to import."));
        return r;
    }
    // A strength past its fluid's published range is taken over nowhere: the
    // builder's Export refuses it alike.
    if (const std::optional<QString> why = psb::strengthRefusal(builder)) {
        r.messages << *why;
        return r;
    }
    // A system too large for the design is refused before anything is taken
    // over (a faulty layout is refused below, once the flows are taken).
    bool laidOut = false;
    try {
        laidOut = importFault(builder).isEmpty();
    } catch (const VbError&) {
    }
    if (laidOut) {
        GHXBuilderSettings scratch = settings;
        Builder counter(net, selectedKey, Builder::Counting);
        importedUnits(counter, design, scratch, builder, selectedKey);
        const QString tooMany = tooManyUnits(net, counter.count, builderCircuits(builder), false);
        if (!tooMany.isEmpty()) {
            r.messages << tooMany;
            return r;
        }
    }
    r.status = PipingImportResult::Imported;
    r.windowCaption = text(12000) + QStringLiteral(" - ") + builderCaption;
    design.importedSystemCaption = builderCaption;
    design.flowRate[0] = builder.systemFlowRate;
    design.flowRate[1] = 2 * builder.systemFlowRate;
    design.flowRate[2] = 3 * builder.systemFlowRate;
    PipingFluid& f = design.fluid;
    f.designTemp = builder.designTemp;
    f.freezingTemp = builder.freezingTemp;
    f.percentAntifreeze = builder.percentAntifreeze;
    f.fluidType = static_cast<int16_t>(builder.fluidType);
    f.specificHeat = builder.specificHeat;
    f.fluidDensity = builder.fluidDensity;
    f.viscosity = builder.viscosity;
    f.byWeightOn = builder.byWeightOn;
    f.autoFluidEntryOn = builder.autoFluidEntryOn;
    r.moduleCount = builder.CalculateTotalModuleCount();
    if (builder.maxLoads != 0) design.analytic.peakLoad = builder.maxLoads;

    r.tree = BuildImportedPipingTree(design, settings, builder, selectedKey);
    if (!r.tree.error.isEmpty()) {
        // Nothing was added: the import ends here.
        r.messages << r.tree.error;
        return r;
    }
    r.selectKey = r.tree.topKey;

    if (net.pipingUnitCount() > 0) {
        const PipingUnit& first = *net.pipingUnits.front();
        if (!first.circulationPumpExists)
            r.pumpIndex = net.AddCirculationPump(first.key, design.currentFlowMode);
    }

    r.calculate = systemImportType == 1;
    return r;
}

} // namespace cvn::piping
