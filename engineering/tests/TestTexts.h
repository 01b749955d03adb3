#pragma once
// Loads the tests' small language library (catalogue names and captions).

#include "common/core/Resources.h"

#include <gtest/gtest.h>

inline void loadEngineeringTestTexts() {
    if (cvn::resourceLibraryLoaded()) return;
    ASSERT_TRUE(cvn::loadResourceLibraryFile(QStringLiteral(ENGINEERING_TEST_TEXTS)));
}
