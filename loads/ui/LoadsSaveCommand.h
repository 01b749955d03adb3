#pragma once
// The Save command of a loads window shows whether the window holds unsaved
// loads (holdsUnsavedLoads: what its Save would write against what its zone
// file held when it last wrote or read it). No handler that changes the loads
// sets it; it is brought up to date from the loads, in one place for every
// change whatever made it:
// - after each signal of the window's own controls (every input its control
//   tree holds and every button), once the window's own handler has run;
// - after every event the program handles, whatever window it reached (a
//   design window's transfer, a pump update or a split it asks for), once the
//   event's handling is done: when the event loop next waits, and through an
//   event of its own for code that only lets posted events run.
// An event that changes no loads (a focus change, Return, Escape, an
// activation) so leaves the command as it was.

#include <QObject>
#include <QPointer>

class QWidget;

namespace cvn {

class LoadsWindow;

class LoadsSaveCommand : public QObject {
public:
    LoadsSaveCommand(LoadsWindow& window, QWidget* root);
    ~LoadsSaveCommand() override;

    // Follows the signals of the window's controls; run once the window has
    // connected its own handlers, so that these run first.
    void watchControls();
    // The command as the loads stand now.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void due();

    LoadsWindow& m_window;
    QPointer<QWidget> m_root;
    bool m_due = false;    // an event was handled since the last refresh at a wait
    bool m_posted = false; // the refresh event is on its way
    bool m_refreshing = false;
};

} // namespace cvn
