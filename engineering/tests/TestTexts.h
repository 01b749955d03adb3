#pragma once
// The engineering tests' shared fixtures: the tests' small language library
// (catalogue names and captions) and the error number a call throws.

#include "common/core/Resources.h"
#include "common/core/VbError.h"

#include <functional>
#include <gtest/gtest.h>

namespace cvn::test {

inline void loadEngineeringTestTexts() {
    if (resourceLibraryLoaded()) return;
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(ENGINEERING_TEST_TEXTS)));
}

// The number of the error the call throws, 0 when it throws none.
inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace cvn::test
