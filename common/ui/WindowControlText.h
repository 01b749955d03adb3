#pragma once
// Reading a window's controls by name for the reports: the control named
// "<name>_<index>" (an element of a control array) or, for element 0 or no
// index, the control of the bare name; its text as the window shows it (a
// label's caption, a box's text, the entry a combo box shows, a button's
// caption, a frame's title). A window without that control raises error 438,
// as a report does when a window lacks a member it must read.

#include "common/core/VbError.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace cvn::reporttext {

inline QWidget* findControl(const QWidget& window, const QString& name, int index = -1) {
    QWidget* w = nullptr;
    if (index >= 0) w = window.findChild<QWidget*>(name + QLatin1Char('_') + QString::number(index));
    if (!w && index <= 0) w = window.findChild<QWidget*>(name);
    return w;
}

// Error 438, "Object doesn't support this property or method".
[[noreturn]] inline void missingControl() {
    raise(438);
}

inline QWidget& control(const QWidget& window, const QString& name, int index = -1) {
    QWidget* w = findControl(window, name, index);
    if (!w) missingControl();
    return *w;
}

inline QString textOf(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(&w)) return c->currentText();
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
    if (auto* t = qobject_cast<const QTextEdit*>(&w)) return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(&w)) return p->toPlainText();
    missingControl();
}

inline QString text(const QWidget& window, const QString& name, int index = -1) {
    return textOf(control(window, name, index));
}

// A check box's or option button's value: 1 ticked (chosen), 0 not.
inline int checkValue(const QWidget& window, const QString& name, int index = -1) {
    auto* b = qobject_cast<QAbstractButton*>(&control(window, name, index));
    if (!b) missingControl();
    return b->isChecked() ? 1 : 0;
}

} // namespace cvn::reporttext
