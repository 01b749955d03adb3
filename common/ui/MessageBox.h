#pragma once
// Message boxes with the program's return codes, answerable by tests.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace cvn {

// Buttons and icons, combined with |, as the windows ask for them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

struct MsgBoxCall {
    QString text;
    int style = 0;
    QString title;
};

// Show a message box; returns the answer's code. The title defaults to "Corvane".
// Answered, it gives the focus and the activation back to the window and the
// control that had them when it came.
int MsgBox(QWidget* parent, const QString& text, int style = vbOKOnly, const QString& title = QString());
// A warning with an error's "description - number".
void ShowErrorMessage(QWidget* parent, const QString& descriptionAndNumber);

// One command says a thing once. While a scope lives (scopes nest: the
// outermost one counts), a notice (an OK-only box) whose text and style were
// already shown in it is not shown again; questions are always asked. The
// event delivery of every user action and every window manager command open
// one, so a loop that meets the same condition on each pass tells it once.
class MessageScope {
public:
    MessageScope();
    ~MessageScope();
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;
};

// Tests: answer every message box with this function instead of showing it
// (no function: boxes are shown). Every call is recorded.
using MsgBoxAnswerer = std::function<int(const MsgBoxCall&)>;
void setMsgBoxAnswerer(MsgBoxAnswerer answerer);
const QList<MsgBoxCall>& msgBoxLog();
void clearMsgBoxLog();

} // namespace cvn
