#include "builder/core/BuilderFile.h"

#include "builder/core/BuilderModel.h"
#include "common/core/Format.h"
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

constexpr double kDefaultViscosity = 3.7384927e-05; // water, lbf s/ft2

// The pre-manifold's flags are written in the "#TRUE#" / "#FALSE#" form that
// older files hold; they are read in that form and as numbers alike.
QString preManifoldFlag(bool on) {
    return on ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}
bool readPreManifoldFlag(LineReader& r) {
    const QString text = r.line().trimmed();
    if (text.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) return false;
    return Val(text) != 0.0;
}

int readCount(LineReader& r) {
    const int n = r.integer16();
    if (n < 0) r.refuse(ErrBadFileFormat);
    return n;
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
    return w.lines();
}

bool writeBuilderFile(const BuilderModel& b, const QString& path, QString* error) {
    TextFileWriter w;
    const QString stamp = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    for (const QString& l : builderFileLines(b, stamp))
        w.line(l);
    const bool ok = w.commit(path);
    if (!ok && error) *error = w.errorString();
    return ok;
}

BuilderModel readBuilderFile(const QString& path, const BuilderModel& current) {
    BuilderModel b;
    // Values the file does not hold stay as they are.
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

    LineReader r(path);
    r.setFileName(QFileInfo(path).fileName());
    const double version = headerVersion(r.line());
    r.skip(3);

    b.totalCircuitNumber = r.integer16();
    b.singleCircuitPipeLength = r.number();
    b.circuitExtraLength = r.number();
    b.circuitPipeSize = r.integer16();
    b.circuitPipeType = r.integer16();
    b.circuitLoopsPerInstallationUnit = r.number();
    b.circuitFlowPathType = r.integer16();
    b.installationUnitTripsPerCircuit = r.integer16();
    b.installationUnitLength = r.number();
    b.pipingConfiguration = r.integer16();
    b.installationUnitNumber = r.integer16();

    r.skip();
    b.usePreManifold = r.integer16();
    ManifoldConstructor& p = *b.preManifold();
    p.name = r.line();
    p.flowThrough = readPreManifoldFlag(r);
    p.balancingValves = readPreManifoldFlag(r);
    p.moduleNumber = r.integer16();
    p.pipeSize = r.integer16();
    p.pipeType = r.integer16();
    p.sectionLength = r.number();
    p.sectionExtraLength = r.number();
    Runout& pr = *p.runouts();
    pr.name = r.line();
    pr.pipeSize = r.integer16();
    pr.pipeType = r.integer16();
    pr.supplyLength = r.number();
    pr.supplyExtraLength = r.number();
    pr.returnLength = r.number();
    pr.returnExtraLength = r.number();

    r.skip();
    b.reservedManifoldLength = r.number();
    b.reservedManifoldExtraLength = r.number();
    b.manifoldEntryCounter = readCount(r);
    b.manifoldListCount = r.integer16();
    b.reservedManifoldPipeType = r.integer16();
    b.reservedManifoldPipeSize = r.integer16();
    b.importedRowsAcross = r.integer16();
    b.moduleEntryCounter = r.integer16();
    b.reservedRunoutPipeType = r.integer16();
    b.reviewRunoutPipeSize = r.integer16();

    b.ReDimManifolds(b.manifoldEntryCounter);
    for (int i = 0; i < b.manifoldEntryCounter; ++i) {
        auto f = std::make_unique<ManifoldConstructor>();
        f->name = r.line();
        f->flowThrough = r.flag();
        f->balancingValves = r.flag();
        f->moduleNumber = r.integer16();
        f->pipeSize = r.integer16();
        f->pipeType = r.integer16();
        f->sectionLength = r.number();
        f->sectionExtraLength = r.number();
        auto fr = std::make_unique<Runout>();
        fr->name = r.line();
        fr->pipeSize = r.integer16();
        fr->pipeType = r.integer16();
        fr->supplyLength = r.number();
        fr->supplyExtraLength = r.number();
        fr->returnLength = r.number();
        fr->returnExtraLength = r.number();
        f->setRunouts(std::move(fr));
        f->moduleNumber = readCount(r);
        f->ReDimModule(f->moduleNumber);
        for (int j = 0; j < f->moduleNumber; ++j) {
            auto m = std::make_unique<ModuleConstructor>();
            m->name = r.line();
            m->circuitSeparation = r.number();
            m->circuitSeparationExtraLength = r.number();
            m->returnType = r.integer16();
            m->circuitNumber = r.integer16();
            // The circuit groups that follow are counted by the next line.
            const int circuits = readCount(r);
            m->ReDimCircuit(circuits);
            for (int k = 0; k < circuits; ++k) {
                auto c = std::make_unique<CircuitConstructor>();
                c->name = r.line();
                c->Length = r.number();
                c->extraLength = r.number();
                c->setPipeSize(0, r.integer16());
                c->setPipeType(0, r.integer16());
                c->flowPathType = r.integer16();
                c->setPipeSize(1, c->pipeSize(0));
                c->setPipeType(1, c->pipeType(0));
                m->setCircuit(k, std::move(c));
            }
            auto mr = std::make_unique<Runout>();
            mr->name = r.line();
            mr->supplyLength = r.number();
            mr->supplyExtraLength = r.number();
            mr->returnLength = r.number();
            mr->returnExtraLength = r.number();
            mr->pipeSize = r.integer16();
            mr->pipeType = r.integer16();
            m->setRunouts(std::move(mr));
            f->setModule(j, std::move(m));
        }
        b.setManifold(i, std::move(f));
    }

    r.skip();
    b.systemFlowRate = r.number();
    b.autoFluidEntryOn = r.number() == 1.0;
    b.fluidType = r.integer16();
    b.freezingTemp = r.number();
    b.percentAntifreeze = r.number();
    b.designTemp = r.number();
    b.fluidDensity = r.number();
    b.specificHeat = r.number();
    b.viscosity = r.number();
    b.antifreezeSpecificGravity = r.number();
    b.byWeightOn = r.number() == 1.0;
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
                    m.circuit(k)->setPipeSize(1, r.integer16());
                    m.circuit(k)->setPipeType(1, r.integer16());
                }
            }
        }
    }
    b.builderFileKnown = true;
    return b;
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
