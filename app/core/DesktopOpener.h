#pragma once
// Documents, folders and web pages opened with the user's own programs (the
// default web browser, the PDF viewer, the file manager). While tests run
// (CORVANE_TEST set) nothing is started: the request is only recorded, and
// answered as a test asks.

#include <QList>
#include <QUrl>
#include <functional>

class QWidget;

namespace cvn::app {

// Asks the desktop to open the address; returns what the desktop answered
// (true in tests). With a message parent, an address that no program could
// open is said so in a message naming the file or address.
bool openWithDesktop(const QUrl& url, QWidget* messageParent = nullptr);

// The file or address as the user reads it in a message.
QString shownAddress(const QUrl& url);

// Tests: every address asked for, in order; and the desktop's answer.
const QList<QUrl>& desktopOpenLog();
void clearDesktopOpenLog();
void setDesktopAnswer(std::function<bool(const QUrl&)> answer);

} // namespace cvn::app
