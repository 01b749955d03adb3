// Starting a program and waiting for it while the link lights run.

#include "common/ui/StartProgram.h"
#include "common/core/VbError.h"
#include "common/ui/LinkLights.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

QString script(const QTemporaryDir& dir, const QString& name, const QString& body) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// A window with the four link lights.
struct LitWindow : QWidget {
    LitWindow() {
        for (int i = 0; i < 8; ++i) {
            auto* light = new QLabel(this);
            light->setObjectName(QString("imgLinkLight_%1").arg(i));
        }
    }
};

} // namespace

TEST(StartProgramTest, WithoutWaitingTheStartIsTheAnswer) {
    QTemporaryDir dir;
    int passes = 0;
    ProgramWaitHooks hooks;
    hooks.animate = [&](QWidget*) { ++passes; };
    EXPECT_TRUE(
        ShellExecuteAndWait(script(dir, "run.sh", "touch started"), dir.path(), 0, false, nullptr, hooks));
    EXPECT_EQ(passes, 0);
    EXPECT_FALSE(ShellExecuteAndWait(dir.filePath("missing"), dir.path(), 0, true, nullptr, hooks));
    EXPECT_EQ(passes, 0);
}

TEST(StartProgramTest, WaitingEndsWithTheProgramAndGivesItsExitCode) {
    QTemporaryDir dir;
    LitWindow window;
    int passes = 0;
    ProgramWaitHooks hooks;
    hooks.activeWindow = [&] { return &window; };
    hooks.animate = [&](QWidget* w) {
        ++passes;
        AnimateLinkLights(w, 0);
        AnimateLinkLights(w, 1);
    };
    int code = -1;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(ShellExecuteAndWait(script(dir, "sim.sh", "sleep 0.5\necho done > out.txt\nexit 3"),
                                    dir.path(), 0, true, &code, hooks));
    EXPECT_EQ(code, 3);
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_GE(passes, 2);                                // about 0.32 s a pass
    EXPECT_TRUE(QFile::exists(dir.filePath("out.txt"))); // run in the working folder
    // An ended program still costs one pass.
    passes = 0;
    EXPECT_TRUE(ShellExecuteAndWait(script(dir, "quick.sh", "exit 0"), dir.path(), 0, true, &code, hooks));
    EXPECT_EQ(code, 0);
    EXPECT_GE(passes, 1);
}

TEST(StartProgramTest, AWindowWithoutLightsBreaksOffTheWaitAndTheProgramGoesOn) {
    QTemporaryDir dir;
    QWidget plain;
    ProgramWaitHooks hooks;
    hooks.activeWindow = [&] { return &plain; };
    const QString marker = dir.filePath("finished.txt");
    EXPECT_FALSE(ShellExecuteAndWait(script(dir, "long.sh", "sleep 0.4\ntouch finished.txt"), dir.path(), 0,
                                     true, nullptr, hooks));
    EXPECT_FALSE(QFile::exists(marker));
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(marker) && clock.elapsed() < 5000)
        waitProcessingEvents(0.05);
    EXPECT_TRUE(QFile::exists(marker));
}
