#include "builder/core/BuilderModel.h"

#include "common/core/Resources.h"
#include "engineering/core/FluidsList.h"

namespace cvn::psb {

QString manifoldWord() {
    return ResourceTextOr(12451, QStringLiteral("Manifold"));
}
QString moduleWord() {
    return ResourceTextOr(13099, QStringLiteral("Module"));
}
QString preManifoldName() {
    return ResourceTextOr(12452, QStringLiteral("Pre Manifold"));
}

BuilderModel::BuilderModel() {
    builderFileFolder = QStringLiteral("Piping/Builder");
    InitializeManifoldLayout();
}

void BuilderModel::InitializeVariables() {
    maxLoads = 0.0;
    totalInstallationLength = 300.0;
    installationUnitLength = 300.0;
    circuitExtraLength = 0.0;
    installationUnitNumber = 1;
    totalCircuitNumber = 0;
    circuitsPerModule = 0.0;
    circuitSeparationExtraLength = 0.0;
    circuitSeparation = 1.0;
    singleCircuitPipeLength = 600.0;
    circuitPipeType = 1;
    coaxialOuterPipeType = 1;
    circuitPipeSize = 4;
    coaxialOuterPipeSize = 11;
    totalCircuitPipeLength = totalCircuitNumber * singleCircuitPipeLength;

    systemFlowRate = 0.0;
    fluidType = 0;
    freezingTemp = 32.0;
    designTemp = 32.0;
    otherFluidName.clear();
    percentAntifreeze = 100.0;
    specificHeat = water::SpecificHeat;
    antifreezeSpecificGravity = 1.0;
    fluidDensity = water::Density;
    viscosity = water::Viscosity;
    byWeightOn = true;
    autoFluidEntryOn = true;
    fluidDataAvailable = true;

    installationUnitTripsPerCircuit = 1;
    pipingConfiguration = 0;
    circuitLoopsPerInstallationUnit = 1.0;
    circuitFlowPathType = 1;

    InitializeManifoldLayout();

    builderFileKnown = false;
    defaultBuilderFileName.clear();
    builderFileName.clear();
    builderFileFolder = QStringLiteral("Piping/Builder");
}

void BuilderModel::InitializeManifoldLayout() {
    usePreManifold = 0;
    auto pre = std::make_unique<ManifoldConstructor>();
    pre->name = preManifoldName();
    pre->flowThrough = false;
    pre->balancingValves = false;
    pre->moduleNumber = 1;
    pre->pipeSize = 11;
    pre->pipeType = 1;
    pre->sectionLength = 1.0;
    pre->sectionExtraLength = 0.0;
    pre->setRunouts(newRunout(11, 1));
    m_preManifold = std::move(pre);

    currentManifold = 0;
    reservedManifoldLength = 50.0;
    reservedManifoldExtraLength = 1.0;
    manifoldEntryCounter = 1;
    manifoldListCount = 1;
    reservedManifoldPipeType = 1;
    reservedManifoldPipeSize = 11;
    importedRowsAcross = 1;
    moduleEntryCounter = 1;
    reservedRunoutPipeType = 0;
    reviewRunoutPipeSize = 0;

    m_manifolds.ReDim(1);
    m_manifolds.set(
        0, newDefaultManifold(manifoldWord() + QStringLiteral(" ") + QString::number(manifoldEntryCounter),
                              moduleWord() + QStringLiteral(" 1")));
    currentModule = 0;
}

// ---- Counts and circuit settings ---------------------------------------------------------

int BuilderModel::CalculateTotalModuleCount() const {
    int sum = 0;
    for (int i = 0; i < GetManifoldUBound(); ++i)
        if (const ManifoldConstructor* f = manifold(i)) sum += f->GetModuleUBound();
    return sum;
}

int BuilderModel::CalculateModuleCircuits() const {
    int sum = 0;
    for (int i = 0; i < GetManifoldUBound(); ++i) {
        const ManifoldConstructor* f = manifold(i);
        if (!f) continue;
        for (int j = 0; j < f->GetModuleUBound(); ++j)
            if (const ModuleConstructor* m = f->module(j)) sum += m->GetCircuitUBound();
    }
    return sum;
}

namespace {
void applySettings(const BuilderModel& b, CircuitConstructor& c) {
    c.name.clear();
    c.Length = b.singleCircuitPipeLength;
    c.extraLength = b.circuitExtraLength;
    c.setPipeSize(0, b.circuitPipeSize);
    c.setPipeType(0, b.circuitPipeType);
    const bool coaxial = b.circuitFlowPathType == 2;
    c.setPipeSize(1, coaxial ? b.coaxialOuterPipeSize : b.circuitPipeSize);
    c.setPipeType(1, coaxial ? b.coaxialOuterPipeType : b.circuitPipeType);
    c.flowPathType = b.circuitFlowPathType;
}
} // namespace

void BuilderModel::ApplyCircuitSettingsToModules() {
    for (int i = 0; i < GetManifoldUBound(); ++i) {
        const ManifoldConstructor* f = manifold(i);
        if (!f) continue;
        for (int j = 0; j < f->GetModuleUBound(); ++j) {
            const ModuleConstructor* m = f->module(j);
            if (!m) continue;
            for (int k = 0; k < m->GetCircuitUBound(); ++k)
                if (CircuitConstructor* c = m->circuit(k)) applySettings(*this, *c);
        }
    }
}

void BuilderModel::buildModuleCircuits(ModuleConstructor& m, int n) const {
    m.ReDimCircuit(n);
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<CircuitConstructor>();
        applySettings(*this, *c);
        m.setCircuit(i, std::move(c));
    }
}

// ---- Manifold commands -----------------------------------------------------------------------

namespace {
// The lowest d from 1 for which base + " " + d is no name among names(0..count-1).
template <class NameAt> QString lowestFree(const QString& base, int count, NameAt nameAt) {
    int d = 1;
    for (int i = 0; i < count;) {
        if (nameAt(i) == base + QStringLiteral(" ") + QString::number(d)) {
            ++d;
            i = 0;
        } else {
            ++i;
        }
    }
    return base + QStringLiteral(" ") + QString::number(d);
}
} // namespace

QString BuilderModel::lowestFreeManifoldName(int count) const {
    return lowestFree(manifoldWord(), count, [this](int i) {
        const ManifoldConstructor* f = manifold(i);
        return f ? f->name : QString();
    });
}

int BuilderModel::addManifold() {
    const int n = manifoldEntryCounter;
    if (GetManifoldUBound() < n + 1) m_manifolds.ReDimPreserve(n + 1);
    auto f = newDefaultManifold(lowestFreeManifoldName(n), moduleWord() + QStringLiteral(" 1"));
    m_manifolds.set(n, std::move(f));
    currentManifold = n;
    manifoldEntryCounter += 1;
    manifoldListCount = manifoldEntryCounter;
    return n;
}

int BuilderModel::copyManifold(int source) {
    const int n = manifoldEntryCounter;
    if (GetManifoldUBound() < n + 1) m_manifolds.ReDimPreserve(n + 1);
    manifoldEntryCounter += 1;
    auto f = std::make_unique<ManifoldConstructor>();
    f->name = lowestFreeManifoldName(n);
    copyManifoldContents(*manifold(source), *f, false);
    m_manifolds.set(n, std::move(f));
    currentManifold = n;
    manifoldListCount = manifoldEntryCounter;
    return n;
}

int BuilderModel::removeManifold(int k) {
    const int m = manifoldEntryCounter - 1; // entries left
    if (m <= 0) {
        manifoldEntryCounter = 0;
        manifoldListCount = 0;
        m_manifolds.ReDim(0);
        return -1;
    }
    if (k >= m) {
        k = m - 1;
    } else {
        for (int b = k; b < m; ++b)
            MoveManifold(*manifold(b + 1), b);
    }
    currentManifold = k;
    manifoldEntryCounter -= 1;
    m_manifolds.ReDimPreserve(GetManifoldUBound() - 1);
    manifoldListCount = manifoldEntryCounter;
    return k;
}

void BuilderModel::sortManifolds() {
    const int n = manifoldEntryCounter;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (QString::compare(manifold(i)->name, manifold(j)->name, Qt::CaseSensitive) > 0) {
                    swapManifolds(i, j);
                    exchanged = true;
                    break;
                }
    }
    currentManifold = 0;
    manifoldListCount = n;
}

void BuilderModel::clearManifolds() {
    manifoldEntryCounter = 0;
    manifoldListCount = 0;
    currentManifold = 0;
    m_manifolds.ReDim(0);
}

void BuilderModel::MoveManifold(const ManifoldConstructor& source, int index) {
    copyManifoldContents(source, *manifold(index), true);
}

void BuilderModel::swapManifolds(int i, int j) {
    ManifoldConstructor t;
    copyManifoldContents(*manifold(i), t, true);
    copyManifoldContents(*manifold(j), *manifold(i), true);
    copyManifoldContents(t, *manifold(j), true);
}

// ---- Module commands --------------------------------------------------------------------------

QString BuilderModel::lowestFreeModuleName(int mi, int count) const {
    const ManifoldConstructor* f = manifold(mi);
    return lowestFree(moduleWord(), count, [f](int i) {
        const ModuleConstructor* m = f->module(i);
        return m ? m->name : QString();
    });
}

bool BuilderModel::refusesModule(int mi) const {
    const ManifoldConstructor* f = manifold(mi);
    return f->flowThrough && f->GetModuleUBound() > 0;
}

int BuilderModel::addModule(int mi) {
    if (refusesModule(mi)) return -1;
    ManifoldConstructor* f = manifold(mi);
    const int n = f->GetModuleUBound();
    f->ReDimPreserveModule(n + 1);
    f->moduleNumber = f->GetModuleUBound();
    f->setModule(n, newDefaultModule(lowestFreeModuleName(mi, n)));
    currentModule = n;
    moduleEntryCounter += 1;
    return n;
}

int BuilderModel::copyModule(int mi, int source) {
    if (refusesModule(mi)) return -1;
    ManifoldConstructor* f = manifold(mi);
    const int n = f->GetModuleUBound();
    f->ReDimPreserveModule(n + 1);
    moduleEntryCounter += 1;
    f->moduleNumber = f->GetModuleUBound();
    auto m = std::make_unique<ModuleConstructor>();
    copyModuleContents(*f->module(source), *m);
    m->name = lowestFreeModuleName(mi, n);
    f->setModule(n, std::move(m));
    currentModule = n;
    return n;
}

int BuilderModel::removeModule(int mi, int r) {
    ManifoldConstructor* f = manifold(mi);
    const int c = f->GetModuleUBound() - 1; // modules left
    if (c <= 0) {
        moduleEntryCounter = 0;
        f->ReDimModule(0);
        f->moduleNumber = 0;
        currentModule = 0;
        return -1;
    }
    if (r >= c) {
        r = c - 1;
    } else {
        for (int k = r; k < c; ++k)
            MoveModule(mi, *f->module(k + 1), k);
    }
    currentModule = r;
    moduleEntryCounter -= 1;
    f->ReDimPreserveModule(f->GetModuleUBound() - 1);
    f->moduleNumber = f->GetModuleUBound();
    return r;
}

void BuilderModel::sortModules(int mi) {
    const ManifoldConstructor* f = manifold(mi);
    const int n = f->GetModuleUBound();
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (QString::compare(f->module(i)->name, f->module(j)->name, Qt::CaseSensitive) > 0) {
                    swapModules(mi, i, j);
                    exchanged = true;
                    break;
                }
    }
    currentModule = 0;
}

void BuilderModel::clearModules(int mi) {
    ManifoldConstructor* f = manifold(mi);
    moduleEntryCounter = 0;
    f->ReDimModule(0);
    f->moduleNumber = 0;
}

void BuilderModel::MoveModule(int mi, const ModuleConstructor& source, int index) {
    copyModuleContents(source, *manifold(mi)->module(index));
}

void BuilderModel::swapModules(int mi, int i, int j) {
    ManifoldConstructor* f = manifold(mi);
    ModuleConstructor t;
    copyModuleContents(*f->module(i), t);
    copyModuleContents(*f->module(j), *f->module(i));
    copyModuleContents(t, *f->module(j));
}

ManifoldConstructor* BuilderModel::currentManifoldRecord() const {
    if (currentManifold < 0 || currentManifold >= manifoldEntryCounter ||
        currentManifold >= GetManifoldUBound())
        return nullptr;
    return manifold(currentManifold);
}

ModuleConstructor* BuilderModel::currentModuleRecord() const {
    const ManifoldConstructor* f = currentManifoldRecord();
    if (!f || currentModule < 0 || currentModule >= f->GetModuleUBound()) return nullptr;
    return f->module(currentModule);
}

} // namespace cvn::psb
