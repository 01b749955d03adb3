#pragma once
// Changing a window's inputs one at a time as a user does, for the tests that
// walk every input a window has (cvn::inputWidgets): a new value typed into a
// box and the box left, a list moved to another entry, a check box or option
// clicked, a spin box stepped. Each change says what it did and how to put
// the old value back the same way.

#include "common/core/InputRules.h"
#include "common/ui/InputWidgets.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace cvn::test {

struct InputChange {
    // False when a user cannot change the input as the window stands (a
    // disabled or read-only control, a list of one entry, the option chosen).
    bool changed = false;
    QString what; // "FLInletTempText_0: 90.0 -> 99"
    std::function<void()> undo;
};

// Typed into a box and left, as a user does it.
inline void typeAndLeave(QLineEdit* e, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    e->setText(text);
    e->setModified(true);
    emit e->textEdited(text); // what typing tells the window besides the new text
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
}

// A key pressed in a text box (notes) as a user presses it.
inline void pressKey(QWidget* text, Qt::Key key, const QString& typed) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(text, &press);
}

// Another value than the one shown, one the box's rule accepts when it has
// one (a value in the display units: the tests run in English units, where
// the display units are the units held).
inline QString anotherValue(const QLineEdit* e) {
    const QString text = e->text().trimmed();
    bool isNumber = false;
    const double now = QString(text).remove(QLatin1Char(',')).toDouble(&isNumber);
    const InputRule* rule = boundRule(e);
    if (!isNumber && !rule) return text + QStringLiteral("x");
    const double cur = isNumber ? now : 0.0;
    std::vector<double> candidates = {cur * 1.1, cur + 1, cur * 0.9, cur - 1, cur + 0.5, cur - 0.5};
    if (rule && rule->min && rule->max) candidates.push_back((*rule->min + *rule->max) / 2);
    if (rule && rule->min) candidates.push_back(*rule->min + 1);
    for (double v : candidates) {
        if (rule && rule->integer) v = std::round(v);
        if (std::abs(v - cur) < 1e-6 * std::max(1.0, std::abs(cur))) continue;
        if (rule && !rule->accepts(v)) continue;
        if (!rule && v < 0 && cur >= 0) continue;
        return QString::number(v, 'g', 10);
    }
    return QString();
}

// What an input shows: a box's or a list's text, a check box's or an
// option's tick, a list's row; two inputs that show the same are the same to
// a user.
inline QString shownState(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* box = qobject_cast<const QComboBox*>(w)) return box->currentText();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->text();
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return text->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    if (auto* list = qobject_cast<const QListWidget*>(w)) return QString::number(list->currentRow());
    return QString();
}

// Changes one input as a user would; `changed` false when a user cannot.
inline InputChange changeInput(QWidget* w) {
    InputChange c;
    const QString name = w->objectName();
    if (!w->isEnabled()) return c;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->isReadOnly()) return c;
        const QString before = e->text();
        const QString after = anotherValue(e);
        if (after.isEmpty() || after == before) return c;
        typeAndLeave(e, after);
        c.changed = true;
        c.what = name + QStringLiteral(": ") + before + QStringLiteral(" -> ") + after;
        c.undo = [e, before] { typeAndLeave(e, before); };
        return c;
    }
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        if (box->count() < 2) return c;
        const int before = box->currentIndex();
        const int after = (before + 1) % box->count();
        auto choose = [box](int i) {
            box->setCurrentIndex(i);
            emit box->activated(i);
            emit box->textActivated(box->itemText(i));
        };
        const QString was = box->currentText();
        choose(after);
        c.changed = true;
        c.what = name + QStringLiteral(": ") + was + QStringLiteral(" -> ") + box->itemText(after);
        c.undo = [choose, before] { choose(before); };
        return c;
    }
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        if (option->isChecked()) return c;
        QAbstractButton* previous = option->group() ? option->group()->checkedButton() : nullptr;
        if (!option->group())
            if (QWidget* parent = option->parentWidget())
                for (QRadioButton* r :
                     parent->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
                    if (r->isChecked()) previous = r;
        option->click();
        c.changed = true;
        c.what = name + QStringLiteral(": chosen");
        c.undo = [previous] {
            if (previous) previous->click();
        };
        return c;
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->click();
        c.changed = true;
        c.what = name + (check->isChecked() ? QStringLiteral(": ticked") : QStringLiteral(": cleared"));
        c.undo = [check] { check->click(); };
        return c;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        if (spin->isReadOnly()) return c;
        const QString before = spin->text();
        // Stepped with its arrows, then left.
        auto stepAndLeave = [spin](int step) {
            spin->stepBy(step);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(spin, &out);
        };
        int step = 1;
        stepAndLeave(step);
        if (spin->text() == before) {
            step = -1;
            stepAndLeave(step);
        }
        if (spin->text() == before) return c;
        c.changed = true;
        c.what = name + QStringLiteral(": ") + before + QStringLiteral(" -> ") + spin->text();
        c.undo = [stepAndLeave, step] { stepAndLeave(-step); };
        return c;
    }
    auto* text = qobject_cast<QTextEdit*>(w);
    auto* plain = qobject_cast<QPlainTextEdit*>(w);
    if (text || plain) {
        if (text ? text->isReadOnly() : plain->isReadOnly()) return c;
        // A letter typed at the end of the notes, and rubbed out again.
        if (text)
            text->moveCursor(QTextCursor::End);
        else
            plain->moveCursor(QTextCursor::End);
        pressKey(w, Qt::Key_X, QStringLiteral("x"));
        c.changed = true;
        c.what = name + QStringLiteral(": x typed");
        c.undo = [w] { pressKey(w, Qt::Key_Backspace, QString()); };
        return c;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (list->count() < 2) return c;
        const int before = list->currentRow();
        const int after = (std::max(0, before) + 1) % list->count();
        list->setCurrentRow(after);
        c.changed = true;
        c.what = name + QStringLiteral(": row ") + QString::number(after);
        c.undo = [list, before] { list->setCurrentRow(before); };
        return c;
    }
    return c;
}

} // namespace cvn::test
