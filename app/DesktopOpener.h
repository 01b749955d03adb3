#pragma once
// Documents and web pages opened with the user's own programs (the default
// web browser, the PDF viewer). While tests run (CORVANE_TEST set) nothing
// is started: the request is only recorded.

#include <QList>
#include <QUrl>
#include <functional>

namespace cvn::app {

// Asks the desktop to open the address; returns what the desktop answered
// (true in tests).
bool openWithDesktop(const QUrl& url);

// Tests: every address asked for, in order.
const QList<QUrl>& desktopOpenLog();
void clearDesktopOpenLog();

} // namespace cvn::app
