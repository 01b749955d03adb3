#pragma once
// What a design window takes while its run goes on: the run processes
// events (its progress, its notices), so a user's click or key reaches the
// window mid-run. A second Calculate is not taken (the window's Calculate
// buttons are disabled for the run's length), and a close asked for
// meanwhile (Ctrl+F4, the title bar, Quit) is made once the run has ended,
// through the window's one question, never under the run's feet.

#include <QList>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace cvn {

class RunInProgress {
public:
    explicit RunInProgress(const QList<QWidget*>& calculateButtons);
    ~RunInProgress(); // the buttons it disabled are enabled again
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

private:
    std::vector<QPointer<QWidget>> m_disabled;
};

// The close of `window` asked for while its run went on, made now that the
// run has ended: its sub-window (or the window itself) is closed, as the
// user's gesture would have, once the events of the run are through.
void closeOnceTheRunHasEnded(QWidget* window);

} // namespace cvn
