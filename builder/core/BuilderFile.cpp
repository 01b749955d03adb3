#include "builder/core/BuilderFile.h"

#include "common/core/FileAccess.h"
#include "common/core/Resources.h"

#include "common/core/FileVersion.h"

#include "builder/core/BuilderModel.h"
#include "builder/core/BuilderRules.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#ifndef CORVANE_VERSION_MAJOR
#define CORVANE_VERSION_MAJOR 10
#endif
#ifndef CORVANE_VERSION_MINOR
#define CORVANE_VERSION_MINOR 0
#endif

namespace cvn::psb {

namespace {

constexpr double kDefaultViscosity = water::Viscosity; // lbf s/ft2

// The heading of the closing block of the circuit page's settings; a reader
// of the older format stops before it.
const QLatin1String kCircuitSettingsHeading("Circuit Settings");

// The pre-manifold's flags are written in the "#TRUE#" / "#FALSE#" form that
// older files hold; the reader takes that form and numbers alike.
QString preManifoldFlag(bool on) {
    return on ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}

} // namespace

QString builderFileHeader() {
    return QStringLiteral("Corvane Piping System Builder Data File Version %1.%2")
        .arg(CORVANE_VERSION_MAJOR)
        .arg(CORVANE_VERSION_MINOR);
}

QStringList builderFileLines(const BuilderModel& b, const QString& dateTime) {
    TextFileWriter w;
    w.line(builderFileHeader()).line(dateTime).line(QString());
    w.line(QStringLiteral("Circuits Tab"));
    w.integer(b.totalCircuitNumber).number(b.singleCircuitPipeLength).number(b.circuitExtraLength);
    w.integer(b.circuitPipeSize).integer(b.circuitPipeType).number(b.circuitLoopsPerInstallationUnit);
    w.integer(b.circuitFlowPathType)
        .integer(b.installationUnitTripsPerCircuit)
        .number(b.installationUnitLength);
    w.integer(b.pipingConfiguration).integer(b.installationUnitNumber);

    const ManifoldConstructor& p = *b.preManifold();
    const Runout& pr = *p.runouts();
    w.line(QStringLiteral("Pre-Manifold Tab"));
    w.integer(b.usePreManifold)
        .line(p.name)
        .line(preManifoldFlag(p.flowThrough))
        .line(preManifoldFlag(p.balancingValves));
    w.integer(p.moduleNumber)
        .integer(p.pipeSize)
        .integer(p.pipeType)
        .number(p.sectionLength)
        .number(p.sectionExtraLength);
    w.line(pr.name)
        .integer(pr.pipeSize)
        .integer(pr.pipeType)
        .number(pr.supplyLength)
        .number(pr.supplyExtraLength);
    w.number(pr.returnLength).number(pr.returnExtraLength);

    w.line(QStringLiteral("Manifolds Tab"));
    w.number(b.reservedManifoldLength).number(b.reservedManifoldExtraLength).integer(b.manifoldEntryCounter);
    w.integer(b.manifoldListCount).integer(b.reservedManifoldPipeType).integer(b.reservedManifoldPipeSize);
    w.integer(b.importedRowsAcross).integer(b.moduleEntryCounter).integer(b.reservedRunoutPipeType);
    w.integer(b.reviewRunoutPipeSize);
    for (int i = 0; i < b.manifoldEntryCounter; ++i) {
        const ManifoldConstructor& f = *b.manifold(i);
        const Runout& r = *f.runouts();
        w.line(f.name).flag(f.flowThrough).flag(f.balancingValves).integer(f.moduleNumber);
        w.integer(f.pipeSize).integer(f.pipeType).number(f.sectionLength).number(f.sectionExtraLength);
        w.line(r.name)
            .integer(r.pipeSize)
            .integer(r.pipeType)
            .number(r.supplyLength)
            .number(r.supplyExtraLength);
        w.number(r.returnLength).number(r.returnExtraLength);
        w.integer(f.GetModuleUBound());
        for (int j = 0; j < f.GetModuleUBound(); ++j) {
            const ModuleConstructor& m = *f.module(j);
            w.line(m.name).number(m.circuitSeparation).number(m.circuitSeparationExtraLength);
            w.integer(m.returnType).integer(m.circuitNumber).integer(m.GetCircuitUBound());
            for (int k = 0; k < m.GetCircuitUBound(); ++k) {
                const CircuitConstructor& c = *m.circuit(k);
                w.line(c.name)
                    .number(c.Length)
                    .number(c.extraLength)
                    .integer(c.pipeSize(0))
                    .integer(c.pipeType(0));
                w.integer(c.flowPathType);
            }
            const Runout& mr = *m.runouts();
            w.line(mr.name).number(mr.supplyLength).number(mr.supplyExtraLength).number(mr.returnLength);
            w.number(mr.returnExtraLength).integer(mr.pipeSize).integer(mr.pipeType);
        }
    }

    w.line(QStringLiteral("Fluids Tab"));
    w.number(b.systemFlowRate).flag(b.autoFluidEntryOn).integer(b.fluidType).number(b.freezingTemp);
    w.number(b.percentAntifreeze).number(b.designTemp).number(b.fluidDensity).number(b.specificHeat);
    w.number(b.viscosity).number(b.antifreezeSpecificGravity).flag(b.byWeightOn);

    for (int i = 0; i < b.manifoldEntryCounter; ++i) {
        const ManifoldConstructor& f = *b.manifold(i);
        for (int j = 0; j < f.GetModuleUBound(); ++j) {
            const ModuleConstructor& m = *f.module(j);
            for (int k = 0; k < m.GetCircuitUBound(); ++k)
                w.integer(m.circuit(k)->pipeSize(1)).integer(m.circuit(k)->pipeType(1));
        }
    }

    // What the circuit page holds besides its circuits: the separations and
    // the coaxial outer pipe that new circuits are built with.
    w.line(kCircuitSettingsHeading);
    w.number(b.circuitSeparation).number(b.circuitSeparationExtraLength);
    w.integer(b.coaxialOuterPipeSize).integer(b.coaxialOuterPipeType);
    return w.lines();
}

bool writeBuilderFile(const BuilderModel& b, const QString& path, QString* error) {
    TextFileWriter w;
    const QString stamp = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    for (const QString& l : builderFileLines(b, stamp))
        w.line(l);
    const bool ok = w.commit(path);
    if (!ok && error) *error = fileNotWritten(path, w.errorString());
    return ok;
}

namespace {

constexpr int TextName = 12400;    // Name
constexpr int TextHeading = 19569; // the heading of the file or of one of its parts

// The reader's lines, each value read whole and checked by its rule; a
// refused value names the file and its line. With a field list, every line
// read by a rule is noted there with its line and its rule.
class RuledLines {
public:
    RuledLines(LineReader& r, FileFields* fields) : m_r(r), m_fields(fields) {}
    // A name line (of a manifold, module, circuit or runout).
    QString text() { return m_r.line(ProgramText(TextName, QStringLiteral("Name"))); }
    // Heading lines of the file and of its parts.
    void skip(int n = 1) {
        for (int i = 0; i < n; ++i)
            (void)m_r.line(
                ProgramText(TextHeading, QStringLiteral("the heading of the file or of one of its parts")));
    }
    double value(const InputRule& rule) {
        const QString field = m_r.line(rule.name);
        if (m_fields) m_fields->push_back({m_r.lineNumber(), rule});
        return readRuled(rule, field, m_r.fileName(), m_r.lineNumber());
    }
    int whole(const InputRule& rule) { return static_cast<int>(value(rule)); }
    // A count of the groups that follow: it decides which lines come next.
    int groupCount() {
        const int n = whole(rules::count());
        if (m_fields) m_fields->back().structural = true;
        return n;
    }
    // A number whose only meaning is 0 or not 0 (1, or -1 in older files).
    double number(const InputRule& rule) {
        const QString field = m_r.line(rule.name);
        return readNumberField(field, rule.name, m_r.fileName(), m_r.lineNumber());
    }
    // The pre-manifold's flags: "#TRUE#" / "#FALSE#", or a number.
    bool preManifoldFlag() {
        const QString field = m_r.line(rules::switchValue().name).trimmed();
        if (field.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0) return true;
        if (field.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) return false;
        return readNumberField(field, rules::switchValue().name, m_r.fileName(), m_r.lineNumber()) != 0.0;
    }

private:
    LineReader& m_r;
    FileFields* m_fields;
};

void readRunout(RuledLines& r, Runout& out) {
    out.name = r.text();
    out.pipeSize = r.whole(rules::pipeSize());
    out.pipeType = r.whole(rules::pipeType());
    out.supplyLength = r.value(rules::length());
    out.supplyExtraLength = r.value(rules::extraLength());
    out.returnLength = r.value(rules::length());
    out.returnExtraLength = r.value(rules::extraLength());
}

// The end of a file of the version written here, past its outer pipes: the
// closing block of the circuit page's settings where the file goes on (one
// written before they were kept ends there, the settings staying as they
// were; the block's heading is read and ignored like every heading), then
// nothing but blank lines.
void readFileEnd(RuledLines& r, LineReader& lines, BuilderModel& b) {
    LineReader ahead = lines;
    bool goesOn = false;
    while (!goesOn && !ahead.atEnd())
        goesOn = !ahead.line().trimmed().isEmpty();
    if (goesOn) {
        r.skip();
        b.circuitSeparation = r.value(rules::separation());
        b.circuitSeparationExtraLength = r.value(rules::extraLength());
        b.coaxialOuterPipeSize = r.whole(rules::pipeSize());
        b.coaxialOuterPipeType = r.whole(rules::pipeType());
    }
    lines.refuseLinesAfterEnd();
}

BuilderModel readBuilder(const QString& path, const BuilderModel& current, FileFields* fields) {
    BuilderModel b;
    // Values the file does not hold stay as they are (the circuit page's
    // settings too, for a file written before it held them).
    b.circuitSeparation = current.circuitSeparation;
    b.circuitSeparationExtraLength = current.circuitSeparationExtraLength;
    b.coaxialOuterPipeSize = current.coaxialOuterPipeSize;
    b.coaxialOuterPipeType = current.coaxialOuterPipeType;
    b.maxLoads = current.maxLoads;
    b.circuitsPerModule = current.circuitsPerModule;
    b.totalInstallationLength = current.totalInstallationLength;
    b.otherFluidName = current.otherFluidName;
    b.builderFileName = current.builderFileName;
    b.builderFileFolder = current.builderFileFolder;
    b.defaultBuilderFileName = current.defaultBuilderFileName;

    LineReader lines(path);
    lines.setFileName(QFileInfo(path).fileName());
    RuledLines r(lines, fields);
    const double version = readVersionLine(VersionedFile::BuilderFile, lines.line(), lines.fileName(),
                                           CORVANE_VERSION_MAJOR + CORVANE_VERSION_MINOR / 10.0);
    r.skip(3);

    b.totalCircuitNumber = r.whole(rules::count());
    b.singleCircuitPipeLength = r.value(rules::length());
    b.circuitExtraLength = r.value(rules::extraLength());
    b.circuitPipeSize = r.whole(rules::pipeSize());
    b.circuitPipeType = r.whole(rules::pipeType());
    b.circuitLoopsPerInstallationUnit = r.value(rules::circuitsPerUnit());
    b.circuitFlowPathType = r.whole(rules::flowPathType());
    b.installationUnitTripsPerCircuit = r.whole(rules::subCircuits());
    b.installationUnitLength = r.value(rules::length());
    b.pipingConfiguration = r.whole(rules::configuration());
    b.installationUnitNumber = r.whole(rules::count());

    r.skip();
    b.usePreManifold = r.whole(rules::switchValue());
    ManifoldConstructor& p = *b.preManifold();
    p.name = r.text();
    p.flowThrough = r.preManifoldFlag();
    p.balancingValves = r.preManifoldFlag();
    p.moduleNumber = r.whole(rules::count());
    p.pipeSize = r.whole(rules::pipeSize());
    p.pipeType = r.whole(rules::pipeType());
    p.sectionLength = r.value(rules::length());
    p.sectionExtraLength = r.value(rules::extraLength());
    readRunout(r, *p.runouts());

    r.skip();
    b.reservedManifoldLength = r.value(rules::length());
    b.reservedManifoldExtraLength = r.value(rules::extraLength());
    b.manifoldEntryCounter = r.groupCount();
    b.manifoldListCount = r.whole(rules::count());
    b.reservedManifoldPipeType = r.whole(rules::pipeType());
    b.reservedManifoldPipeSize = r.whole(rules::pipeSize());
    b.importedRowsAcross = r.whole(rules::count());
    b.moduleEntryCounter = r.whole(rules::count());
    b.reservedRunoutPipeType = r.whole(rules::pipeType());
    b.reviewRunoutPipeSize = r.whole(rules::pipeSize());

    b.ReDimManifolds(b.manifoldEntryCounter);
    for (int i = 0; i < b.manifoldEntryCounter; ++i) {
        auto f = std::make_unique<ManifoldConstructor>();
        f->name = r.text();
        f->flowThrough = r.number(rules::switchValue()) != 0.0;
        f->balancingValves = r.number(rules::switchValue()) != 0.0;
        f->moduleNumber = r.whole(rules::count());
        f->pipeSize = r.whole(rules::pipeSize());
        f->pipeType = r.whole(rules::pipeType());
        f->sectionLength = r.value(rules::length());
        f->sectionExtraLength = r.value(rules::extraLength());
        auto fr = std::make_unique<Runout>();
        readRunout(r, *fr);
        f->setRunouts(std::move(fr));
        // The module groups that follow are counted by the next line.
        f->moduleNumber = r.groupCount();
        f->ReDimModule(f->moduleNumber);
        for (int j = 0; j < f->moduleNumber; ++j) {
            auto m = std::make_unique<ModuleConstructor>();
            m->name = r.text();
            m->circuitSeparation = r.value(rules::separation());
            m->circuitSeparationExtraLength = r.value(rules::extraLength());
            m->returnType = r.whole(rules::returnType());
            m->circuitNumber = r.whole(rules::count());
            // The circuit groups that follow are counted by the next line.
            const int circuits = r.groupCount();
            m->ReDimCircuit(circuits);
            for (int k = 0; k < circuits; ++k) {
                auto c = std::make_unique<CircuitConstructor>();
                c->name = r.text();
                c->Length = r.value(rules::length());
                c->extraLength = r.value(rules::extraLength());
                c->setPipeSize(0, r.whole(rules::pipeSize()));
                c->setPipeType(0, r.whole(rules::pipeType()));
                c->flowPathType = r.whole(rules::flowPathType());
                c->setPipeSize(1, c->pipeSize(0));
                c->setPipeType(1, c->pipeType(0));
                m->setCircuit(k, std::move(c));
            }
            auto mr = std::make_unique<Runout>();
            mr->name = r.text();
            mr->supplyLength = r.value(rules::length());
            mr->supplyExtraLength = r.value(rules::extraLength());
            mr->returnLength = r.value(rules::length());
            mr->returnExtraLength = r.value(rules::extraLength());
            mr->pipeSize = r.whole(rules::pipeSize());
            mr->pipeType = r.whole(rules::pipeType());
            m->setRunouts(std::move(mr));
            f->setModule(j, std::move(m));
        }
        b.setManifold(i, std::move(f));
    }

    r.skip();
    b.systemFlowRate = r.value(rules::flowRate());
    b.autoFluidEntryOn = r.number(rules::switchValue()) == 1.0;
    b.fluidType = r.whole(rules::fluidType());
    b.freezingTemp = r.value(rules::temperature());
    b.percentAntifreeze = r.value(rules::percentAntifreeze());
    b.designTemp = r.value(rules::temperature());
    b.fluidDensity = r.value(rules::density());
    b.specificHeat = r.value(rules::specificHeat());
    b.viscosity = r.value(rules::fluidValue());
    b.antifreezeSpecificGravity = r.value(rules::fluidValue());
    b.byWeightOn = r.number(rules::switchValue()) == 1.0;
    // A fluid without data (-99) or a zero gravity is no value to compute with.
    if (!(b.viscosity > 0.0)) {
        b.viscosity = kDefaultViscosity;
        b.fluidDataAvailable = false;
    }
    if (!(b.antifreezeSpecificGravity > 0.0)) b.antifreezeSpecificGravity = 1.0;

    if (version >= 9.1 - 1e-9) {
        for (int i = 0; i < b.manifoldEntryCounter; ++i) {
            const ManifoldConstructor& f = *b.manifold(i);
            for (int j = 0; j < f.GetModuleUBound(); ++j) {
                const ModuleConstructor& m = *f.module(j);
                for (int k = 0; k < m.GetCircuitUBound(); ++k) {
                    m.circuit(k)->setPipeSize(1, r.whole(rules::pipeSize()));
                    m.circuit(k)->setPipeType(1, r.whole(rules::pipeType()));
                }
            }
        }
    }
    // A file of the version written here ends where its writer ends.
    if (version >= CORVANE_VERSION_MAJOR + CORVANE_VERSION_MINOR / 10.0 - 1e-9) readFileEnd(r, lines, b);
    b.builderFileKnown = true;
    return b;
}

} // namespace

BuilderModel readBuilderFile(const QString& path, const BuilderModel& current) {
    return readBuilder(path, current, nullptr);
}

FileFields builderFileFields(const QString& path) {
    FileFields fields;
    (void)readBuilder(path, BuilderModel(), &fields);
    return fields;
}

void rememberSavedFile(BuilderModel& b, const QString& path, const QString& documentsFolder) {
    const QFileInfo info(path);
    b.builderFileName = info.fileName();
    const QString folder = QDir::cleanPath(info.absolutePath());
    const QString docs = QDir::cleanPath(documentsFolder);
    if (folder == docs)
        b.builderFileFolder.clear();
    else if (folder.startsWith(docs + QLatin1Char('/')))
        b.builderFileFolder = folder.mid(docs.size() + 1);
    else
        b.builderFileFolder = QStringLiteral("Piping/Builder");
    b.builderFileKnown = true;
}

} // namespace cvn::psb
