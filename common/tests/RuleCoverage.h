#pragma once
// Every input of a window held by a rule, found by walking the window's widget
// tree: a design window's test lists the inputs that need no rule (a name, a
// free text, a file path), each with the reason, and everything else the walk
// finds must be bound to its rule. A box added to a page without one then
// fails the window's test the day it arrives.
//
// Kinds of input and what the walk asks of them:
// - a line edit (a numeric or text box): a bound rule, or an entry in the
//   exempt list;
// - a list whose text can be typed (an editable combo box whose own line
//   edit takes typing): the same, since its text reaches the design as typed;
// - a fixed list (one whose line edit, if any, is read-only), a check box, an
//   option button or a list view: none. Each offers only the choices its
//   window put in it, so nothing outside them can be entered; the readers
//   hold the same inputs to their index rules, which the readers' own tests
//   enumerate;
// - a date box: none; it takes only valid dates;
// - a text box (notes): none; any text is a note;
// - any other spin box: a bound rule or an entry, like a line edit.
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace cvn::coverage {

// An input that needs no rule: its objectName (or a pattern over the names
// of an indexed group, "INTitleText_\\d+") and why.
struct RuleExemption {
    const char* namePattern;
    const char* why;
};

inline bool isExempt(const QString& name, const QList<RuleExemption>& exempt) {
    for (const RuleExemption& e : exempt) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromLatin1(e.namePattern)));
        if (re.match(name).hasMatch()) return true;
    }
    return false;
}

// The inputs the walk finds that need a rule and have none, by objectName.
inline QStringList inputsWithoutRule(const QWidget* window, const QList<RuleExemption>& exempt) {
    QStringList out;
    for (QWidget* w : inputWidgets(window)) {
        const auto* combo = qobject_cast<QComboBox*>(w);
        const bool typedList =
            combo && combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
        const bool typed = qobject_cast<QLineEdit*>(w) || typedList ||
                           (qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QDateTimeEdit*>(w));
        if (!typed || boundRule(w) || isExempt(w->objectName(), exempt)) continue;
        out << w->objectName();
    }
    out.sort();
    out.removeDuplicates();
    return out;
}

// The exempt entries that match no input of the window: a list kept short
// and current, so a renamed box cannot hide behind a stale entry.
inline QStringList unusedExemptions(const QWidget* window, const QList<RuleExemption>& exempt) {
    QStringList names;
    for (QWidget* w : inputWidgets(window))
        names << w->objectName();
    QStringList out;
    for (const RuleExemption& e : exempt) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromLatin1(e.namePattern)));
        bool used = false;
        for (const QString& n : names)
            used = used || re.match(n).hasMatch();
        if (!used) out << QString::fromLatin1(e.namePattern);
    }
    return out;
}

// One window of a walk's table: its class name (as the program's sources
// spell it, so the test that every window is walked finds it), how to open
// it, and its short exempt list.
struct WalkedWindow {
    const char* className;
    std::function<QWidget*()> open;
    QList<RuleExemption> exempt;
};

// What the walk finds wrong with one window: another class opened than the
// table names, inputs without a rule, exempt entries that match nothing.
inline QStringList walkProblems(const WalkedWindow& entry) {
    std::unique_ptr<QWidget> w(entry.open());
    QStringList out;
    const QString opened =
        QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
    if (opened != QString::fromLatin1(entry.className)) out << QStringLiteral("opened ") + opened;
    for (const QString& name : inputsWithoutRule(w.get(), entry.exempt))
        out << QStringLiteral("no rule: ") + name;
    for (const QString& name : unusedExemptions(w.get(), entry.exempt))
        out << QStringLiteral("unused exemption: ") + name;
    return out;
}

// What the message log holds against what a case asks: empty when it
// holds it (`named` null: nothing said; else a first message that starts
// with the input's name), else what was said instead.
inline QString saidOtherThan(const char* named) {
    const QList<MsgBoxCall>& log = msgBoxLog();
    if (!named) return log.isEmpty() ? QString() : QStringLiteral("said: ") + log.front().text;
    if (log.isEmpty()) return QStringLiteral("nothing said");
    return log.front().text.startsWith(QString::fromUtf8(named))
               ? QString()
               : QStringLiteral("said: ") + log.front().text;
}

} // namespace cvn::coverage
