// Every report test process reads its texts from the English test library
// and shows numbers and dates the way a US English user sees them.
#include "common/core/Resources.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
class TextsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(cvn::loadResourceLibraryFile(QStringLiteral(REPORTS_TEST_TEXTS)));
    }
};
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TextsEnvironment);
} // namespace
