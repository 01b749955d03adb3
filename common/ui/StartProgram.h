#pragma once
// Starting another program, and waiting for it without freezing the user
// interface: while it runs, the link lights of the main window's active
// child window run back and forth and window events go on being handled.

#include <QString>
#include <functional>

class QWidget;

namespace cvn {

struct ProgramWaitHooks {
    // The window whose lights run, looked up again on every pass (default:
    // the main window's active child window).
    std::function<QWidget*()> activeWindow;
    // One pass of the lights on a window (default: AnimateLinkLights with
    // mode 0 and then mode 1); it raises VbError for a window without lights.
    std::function<void(QWidget*)> animate;
};

// Opens a file: a program file is started in the working folder; any other
// file is handed to the desktop's program for it. show is the window state
// asked for the started program (0 hidden); a program started here has no
// window of its own either way.
// With wait false: true as soon as the program (or document) was started.
// With wait true: returns when the program's process has ended, true when
// it ended by itself, with its exit code in exitCode; false when it could
// not be started, when it crashed, or when the wait was broken off because
// the active window has no link lights (or there is none) - the program
// then goes on running. A document handed to the desktop has no process to
// wait for: one pass of the lights, then false.
bool ShellExecuteAndWait(const QString& file, const QString& folder, int show, bool wait,
                         int* exitCode = nullptr, const ProgramWaitHooks& hooks = ProgramWaitHooks());

} // namespace cvn
