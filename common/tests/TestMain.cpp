// Entry point of every test program: each process gets its own documents and
// application-data folders, and message boxes and file dialogs answer by
// default instead of waiting for a user.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef CORVANE_TEST_WIDGETS
#include <QApplication>
using TestApp = QApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

int main(int argc, char** argv) {
    QTemporaryDir docs, appdata;
    if (!qEnvironmentVariableIsSet("CORVANE_DOCUMENTS"))
        qputenv("CORVANE_DOCUMENTS", docs.path().toLocal8Bit());
    if (!qEnvironmentVariableIsSet("CORVANE_APPDATA"))
        qputenv("CORVANE_APPDATA", appdata.path().toLocal8Bit());
    qputenv("CORVANE_TEST", "1");
#ifdef CORVANE_TEST_WIDGETS
    // Widget tests run offscreen, each process with its own focus and
    // clipboard; only tests that draw with OpenGL ask for the X display.
    const bool display =
        qEnvironmentVariableIsSet("CORVANE_TEST_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY");
    if (!display && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No user's clicks wait on a loads transfer here: its quarter-second
    // pause only makes the tests wait. The walks on a real display keep it.
    if (!display && !qEnvironmentVariableIsSet("CORVANE_TRANSFER_PAUSE_MS"))
        qputenv("CORVANE_TRANSFER_PAUSE_MS", "0");
#endif
    TestApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
