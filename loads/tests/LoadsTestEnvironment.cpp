// Every loads test process reads its texts from the English test library.
#include "common/core/Resources.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {
class TextsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(cvn::loadResourceLibraryFile(QStringLiteral(LOADS_TEST_TEXTS))); }
};
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TextsEnvironment);
} // namespace
