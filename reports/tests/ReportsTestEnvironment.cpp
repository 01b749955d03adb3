// Every report test process reads its texts from the English test library,
// shows numbers and dates the way a US English user sees them, and prints in
// the report faces found when the build was set up (unless CORVANE_FONTS
// already names their folders).
#include "common/core/Resources.h"

#include <QByteArray>
#include <QLocale>
#include <gtest/gtest.h>

namespace {
class TextsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("CORVANE_FONTS") && !QByteArray(REPORTS_FONT_DIRS).isEmpty())
            qputenv("CORVANE_FONTS", REPORTS_FONT_DIRS);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(cvn::loadResourceLibraryFile(QStringLiteral(REPORTS_TEST_TEXTS)));
    }
};
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TextsEnvironment);
} // namespace
