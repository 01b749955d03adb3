#pragma once
// A rule held over an edit whose window reads the text by steps of its own
// (replacements the box mechanism does not make, kept as the window's users
// know them). When the user leaves the edit, what was typed is judged by the
// rule: a number it refuses, or text that is no number, is said, naming the
// input and what it keeps: the edit shows again what it showed before
// (which the window's steps read back) and the value it held then is put
// back exactly, as when the text shown is typed back, which is no entry. A
// value the window's steps left outside the rule without an entry of the
// user's is put back under it (the rule's replacement), said with what it
// became. What the window writes into the edit is never judged. The walk of a window's inputs finds the rule
// through boundRule, as it finds a numeric box's.

#include "common/core/InputRules.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace cvn {

class RuleGuard : public QObject {
    Q_OBJECT
public:
    struct Binding {
        InputRule rule;
        std::function<bool()> metric;    // the window's unit system
        std::function<double()> get;     // the value held, in the rule's units
        std::function<void(double)> set; // puts a value back under the rule
        // A check of the window's own that refuses a value the rule takes
        // (one that involves other inputs: a strength past its fluid's
        // published range), with why; none where it takes it. A value it
        // refuses is refused as one the rule refuses.
        std::function<std::optional<QString>(double)> refuses;
        // Further effects after the guard has said why (it tells the user
        // itself, naming the input, in a message box).
        std::function<void(const QString&)> afterRefused;
        // How the window reads the text (none: no number); by default the
        // whole text in the user's locale.
        std::function<std::optional<double>(const QString&)> read;
        // The input's name when it is left, for an input whose caption follows
        // a choice of the window (none: the rule's name).
        std::function<QString()> name;
    };
    RuleGuard(QLineEdit* edit, Binding binding, QObject* parent = nullptr);

    const InputRule& rule() const { return m_b.rule; }
    // The input's name in messages: the window's caption for it where it
    // gives one, else the rule's own name.
    QString inputName() const;
    // The guard of an edit, if it has one.
    static const RuleGuard* of(const QWidget* input);

    // What leaving the edit does (public so that tests can run it as the event would).
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QObject* m_watched;   // the edit, compared to the objects whose events arrive
    QPointer<QLineEdit> m_edit; // the edit, for the message's parent window
    QString m_ruleName;         // the rule's own name
    Binding m_b;
    std::optional<QString> m_typed;     // the text the user last typed, until the edit is left
    QString m_textBefore;               // what the edit showed when the user came in
    std::optional<double> m_heldBefore; // the value held then (get)
    // The entry's value in the rule's units, none when it is no number.
    std::optional<double> readHeld(const QString& entry, bool metric) const;
};

} // namespace cvn
