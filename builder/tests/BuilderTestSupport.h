#pragma once
// Shared pieces of the builder tests: the English language library (names
// of new records, captions), and a small network built through the model.
#include "builder/core/BuilderModel.h"
#include "common/core/Resources.h"

#include <gtest/gtest.h>

namespace cvn::test {

inline void loadEnglishTexts() {
#ifdef BUILDER_TEST_TEXTS
    static const bool loaded = loadResourceLibraryFile(QStringLiteral(BUILDER_TEST_TEXTS));
    EXPECT_TRUE(loaded);
#endif
}

// Sets module j of manifold i to n circuits with the model's circuit settings.
inline void giveCircuits(psb::BuilderModel& b, int i, int j, int n) {
    psb::ModuleConstructor* m = b.manifold(i)->module(j);
    m->circuitNumber = n;
    b.buildModuleCircuits(*m, n);
}

// Manifold 0 with modules of the given circuit counts (names "Module 1"...).
inline void manifoldWithModules(psb::BuilderModel& b, int i, std::initializer_list<int> circuits) {
    int j = 0;
    for (int n : circuits) {
        if (j >= b.manifold(i)->GetModuleUBound()) b.addModule(i);
        giveCircuits(b, i, j, n);
        ++j;
    }
}

} // namespace cvn::test
