#pragma once
// The program's application object: the last handler around the event loop.
// An error that escapes a command (a button's slot, a menu item, a timer)
// stops that command only: the user is told what went wrong, and the
// windows stay open with their data.

#include <QApplication>
#include <functional>

namespace cvn::app {

// Runs one delivery of an event; an error escaping it is shown in a message
// box (answerable by tests) and the delivery counts as not handled.
bool deliverGuarded(const std::function<bool()>& deliver);

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace cvn::app
