// Piping system builder files: a system or a refusal. What is read is
// exported to a piping network as the builder's Export does (the import and
// the calculation) without an error escaping, and a save of it reads back the
// same lines.
// Fuzz target libraries: piping_core
#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "engineering/core/PipeDiameterList.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingGeneration.h"

#include <QDir>

using namespace cvn;

namespace {

bool listIndex(int i, int count) {
    return i >= 0 && i < count;
}

void checkRead(const psb::BuilderModel& b) {
    using modPipeDiameterList::PipeSizeCount;
    using modPipeDiameterList::PipeTypeCount;
    if (!listIndex(b.circuitPipeSize, PipeSizeCount) || !listIndex(b.circuitPipeType, PipeTypeCount))
        fuzz::broken("a circuit pipe outside the pipe lists");
    if (b.installationUnitTripsPerCircuit < 1 || b.installationUnitTripsPerCircuit > 3)
        fuzz::broken("sub-circuits per circuit outside 1 to 3");
    if (!(b.circuitLoopsPerInstallationUnit >= 0.0)) fuzz::broken("circuits per unit below 0");
    for (int i = 0; i < b.GetManifoldUBound(); ++i) {
        const psb::ManifoldConstructor* m = b.manifold(i);
        if (!m || !m->runouts()) fuzz::broken("a manifold without its runout");
        for (int j = 0; j < m->GetModuleUBound(); ++j) {
            const psb::ModuleConstructor* mod = m->module(j);
            if (!mod || !mod->runouts()) fuzz::broken("a module without its runout");
            for (int k = 0; k < mod->GetCircuitUBound(); ++k) {
                const psb::CircuitConstructor* c = mod->circuit(k);
                if (!c) fuzz::broken("a missing circuit");
                for (int p = 0; p < 2; ++p)
                    if (!listIndex(c->pipeSize(p), PipeSizeCount) ||
                        !listIndex(c->pipeType(p), PipeTypeCount))
                        fuzz::broken("a circuit pipe outside the pipe lists");
                if (c->Length < 0 || c->extraLength < 0) fuzz::broken("a negative circuit length");
            }
        }
    }
}

void exportToPiping(const psb::BuilderModel& b) {
    piping::PipingDesign design;
    piping::GHXBuilderSettings settings;
    design.network.showMessage = [](const QString&) {};
    const piping::PipingImportResult r =
        piping::ImportPipingSystem(design, settings, b, QStringLiteral("fuzz"), QString(), 1);
    if (!r.calculate) return;
    // The export's Calculate All: purge with the flow adjustment and the
    // header sizing, then peak load.
    piping::HydraulicOptions options;
    piping::PipingCalculation calc(design, options);
    const piping::CalculationOutcome outcome = calc.CalculateAllModes();
    if (outcome == piping::CalculationOutcome::Completed && !calc.results.available)
        fuzz::broken("a completed calculation without results");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool lists = [] {
        modPipeDiameterList::InitializePipeDiameterList();
        return true;
    }();
    (void)lists;
    const QString path = fuzz::inputFile(data, size, QStringLiteral("system.qpb"));
    psb::BuilderModel read;
    try {
        read = psb::readBuilderFile(path, psb::BuilderModel());
    } catch (const VbError&) {
        return 0;
    } catch (const InputRefused& e) {
        if (e.refusal().line <= 0 || e.refusal().file.isEmpty())
            fuzz::broken("a refusal without file and line");
        return 0;
    }
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return psb::builderFileFields(path); });
    checkRead(read);
    exportToPiping(read);

    const QString saved = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("saved.qpb"));
    if (!psb::writeBuilderFile(read, saved)) fuzz::broken("a system read cannot be saved");
    try {
        const psb::BuilderModel again = psb::readBuilderFile(saved, psb::BuilderModel());
        if (psb::builderFileLines(again, QStringLiteral("-")) !=
            psb::builderFileLines(read, QStringLiteral("-")))
            fuzz::broken("a saved system reads back otherwise");
    } catch (...) {
        fuzz::broken("a saved system cannot be read back");
    }
    fuzz::engineRan();
    return 0;
}
