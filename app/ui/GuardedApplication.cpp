// The program's application object: the last handler around the event loop.
#include "app/ui/GuardedApplication.h"

#include "app/core/CommandErrors.h"
#include "common/ui/MessageBox.h"

#include <exception>

namespace cvn::app {

bool deliverGuarded(const std::function<bool()>& deliver) {
    // One delivery is one user action: it tells each notice once.
    const MessageScope once;
    std::exception_ptr error;
    try {
        return deliver();
    } catch (...) {
        error = std::current_exception();
    }
    // The message box runs its own event loop: shown outside the catch, so
    // that an error there is a new one, met by this handler again.
    MsgBox(QApplication::activeWindow(), commandErrorMessage(error), vbExclamation);
    return false;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

} // namespace cvn::app
