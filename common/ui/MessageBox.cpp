// Message boxes with the program's return codes, answerable by tests.
#include "common/ui/MessageBox.h"

#include "common/core/KoreanParticles.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace cvn {

namespace {
MsgBoxAnswerer& answerer() {
    static MsgBoxAnswerer a;
    return a;
}
QList<MsgBoxCall>& log() {
    static QList<MsgBoxCall> l;
    return l;
}
// The notices shown in the open command scope; depth 0: no scope open.
struct ScopeState {
    int depth = 0;
    QList<QPair<QString, int>> shown;
};
ScopeState& scope() {
    static ScopeState s;
    return s;
}
// The answer of a box left without a choice: its default button.
int defaultAnswer(int style) {
    const int buttons = style & 7;
    const int def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    static const int table[6][3] = {{vbOK, vbOK, vbOK},           {vbOK, vbCancel, vbCancel},
                                    {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
                                    {vbYes, vbNo, vbNo},          {vbRetry, vbCancel, vbCancel}};
    return table[buttons < 6 ? buttons : 0][def];
}
// Gives the focus back to a control of a window, and the window back its
// activation. The window system activates the window again once the box has
// gone; the control is the one that then has the focus.
void returnTo(QWidget* window, QWidget* focus) {
    if (!window || !window->isVisible()) return;
    if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
    window->activateWindow();
}
} // namespace

int MsgBox(QWidget* parent, const QString& message, int style, const QString& title) {
    // A Korean message made with a word put in takes the particle the word
    // needs ("주당 일수는", where the library writes "%1은(는)"); a line
    // ended by a carriage return alone (as messages made for Windows end
    // them) ends as every line here does, not run into the next one
    // ("this circuit:Circuit #39").
    QString text = withKoreanParticles(message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if ((style & 7) == vbOKOnly && scope().depth > 0) {
        const QPair<QString, int> notice{text, style};
        if (scope().shown.contains(notice)) return vbOK;
        scope().shown.append(notice);
    }
    MsgBoxCall call{text, style, title.isEmpty() ? QStringLiteral("Corvane") : title};
    log().append(call);
    if (answerer()) return answerer()(call);
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return defaultAnswer(style);

    QMessageBox box(parent);
    box.setWindowTitle(call.title);
    box.setText(text);
    const int icon = style & 0x70;
    box.setIcon(icon == vbCritical      ? QMessageBox::Critical
                : icon == vbQuestion    ? QMessageBox::Question
                : icon == vbExclamation ? QMessageBox::Warning
                : icon == vbInformation ? QMessageBox::Information
                                        : QMessageBox::NoIcon);
    struct B {
        QMessageBox::StandardButton b;
        int code;
    };
    QList<B> buttons;
    switch (style & 7) {
    case vbOKCancel:
        buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        buttons = {
            {QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, vbOK}};
        break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : buttons)
        all |= b.b;
    box.setStandardButtons(all);
    const int def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (def < buttons.size()) box.setDefaultButton(buttons[def].b);
    // The window the user was working in when the box came, and the control
    // that had the focus there, have both back once it is answered: whatever
    // window the box was shown over, and whatever took the focus while it
    // showed.
    const QPointer<QWidget> workedIn = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    box.exec();
    returnTo(workedIn, focus);
    const auto clicked = box.standardButton(box.clickedButton());
    for (const B& b : buttons)
        if (b.b == clicked) return b.code;
    // Closed with Escape or the window's close box.
    if (all & QMessageBox::Cancel) return vbCancel;
    if (all & QMessageBox::No) return vbNo;
    return buttons.first().code;
}

MessageScope::MessageScope() {
    ++scope().depth;
}

MessageScope::~MessageScope() {
    if (--scope().depth == 0) scope().shown.clear();
}

void ShowErrorMessage(QWidget* parent, const QString& descriptionAndNumber) {
    MsgBox(parent, descriptionAndNumber, vbExclamation | vbOKOnly);
}

void setMsgBoxAnswerer(MsgBoxAnswerer a) {
    answerer() = std::move(a);
}
const QList<MsgBoxCall>& msgBoxLog() {
    return log();
}
void clearMsgBoxLog() {
    log().clear();
}

} // namespace cvn
