// Starting another program and waiting for it with the link lights running.
#include "common/ui/StartProgram.h"

#include "common/core/VbError.h"
#include "common/ui/LinkLights.h"
#include "common/ui/MainWindowHost.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <memory>

namespace cvn {

namespace {

QWidget* activeOf(const ProgramWaitHooks& hooks) {
    return hooks.activeWindow ? hooks.activeWindow() : mainWindowHost().activeChildWindow();
}

void animateOnce(const ProgramWaitHooks& hooks, QWidget* window) {
    if (hooks.animate) {
        hooks.animate(window);
        return;
    }
    AnimateLinkLights(window, 0);
    AnimateLinkLights(window, 1);
}

} // namespace

bool ShellExecuteAndWait(const QString& file, const QString& folder, int /*show*/, bool wait, int* exitCode,
                         const ProgramWaitHooks& hooks) {
    if (exitCode) *exitCode = -1;
    const QFileInfo info(file);
    if (!info.exists()) return false;

    if (!info.isExecutable() || info.isDir()) {
        // A document: the desktop opens it; there is no process to wait for.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))) return false;
        if (!wait) return true;
        try {
            animateOnce(hooks, activeOf(hooks));
        } catch (const VbError&) {
        }
        return false;
    }

    if (!wait) return QProcess::startDetached(info.absoluteFilePath(), {}, folder);

    // The process object lives until its program ends, also when the wait
    // is broken off, so that the program is never killed here.
    struct Outcome {
        bool ended = false;
        bool normal = false;
        int code = -1;
    };
    auto outcome = std::make_shared<Outcome>();
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process,
                     [process, outcome](int code, QProcess::ExitStatus status) {
                         outcome->ended = true;
                         outcome->normal = status == QProcess::NormalExit;
                         outcome->code = code;
                         process->deleteLater();
                     });
    process->setWorkingDirectory(folder);
    process->setProgram(info.absoluteFilePath());
    process->start();
    if (!process->waitForStarted()) {
        process->deleteLater();
        return false;
    }

    bool running = true;
    while (running) {
        // The state is asked before the lights run: an ended program costs one pass.
        running = !outcome->ended;
        try {
            animateOnce(hooks, activeOf(hooks));
        } catch (const VbError&) {
            return false;
        }
    }
    if (exitCode && outcome->normal) *exitCode = outcome->code;
    return outcome->normal;
}

} // namespace cvn
