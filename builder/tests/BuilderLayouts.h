#pragma once
// The builder layouts the export benchmark times and the export test pins:
// one reverse-return module of n circuits on the largest header pipe an
// import takes, or modules of 20 circuits ten to a manifold (or all on
// one), reverse or direct return. Without gtest, so that the benchmark can
// build them too.
#include "builder/core/BuilderModel.h"

#include <algorithm>

namespace cvn::test {

enum class BuilderLayout { Module, Manifolds, OneManifold, Direct };

// Lays `circuits` circuits out in m as `layout` says; false when the model
// refuses a module.
inline bool layOutBuilder(psb::BuilderModel& m, BuilderLayout layout, int circuits) {
    m.systemFlowRate = 3.0 * circuits;
    m.circuitLoopsPerInstallationUnit = 1;
    if (layout == BuilderLayout::Module) {
        psb::ModuleConstructor& module = *m.manifold(0)->module(0);
        module.returnType = 0;
        module.circuitSeparation = 20;
        // The header takes the runout's pipe: the largest an import takes.
        module.runouts()->pipeSize = 22;
        module.runouts()->pipeType = 1;
        m.buildModuleCircuits(module, circuits);
        module.circuitNumber = circuits;
        return true;
    }
    const int modules = std::max(1, circuits / 20);
    const int perManifold = layout == BuilderLayout::OneManifold ? modules : 10;
    for (int k = 0; k < modules; ++k) {
        const int mi = k / perManifold;
        if (mi > 0 && k % perManifold == 0) m.addManifold();
        if (k % perManifold > 0 && m.addModule(mi) < 0) return false;
        psb::ModuleConstructor& module = *m.manifold(mi)->module(k % perManifold);
        module.returnType = layout == BuilderLayout::Direct ? 1 : 0;
        module.circuitSeparation = 20;
        m.buildModuleCircuits(module, 20);
        module.circuitNumber = 20;
    }
    return true;
}

} // namespace cvn::test
