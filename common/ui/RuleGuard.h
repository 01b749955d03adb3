#pragma once
// A rule held over an edit whose window reads the text by steps of its own
// (replacements the box mechanism does not make, kept as the window's users
// know them). When the user leaves the edit, what was typed is judged by the
// rule: a number it refuses, or text that is no number, is said, naming the
// input; and a value the window's steps left outside the rule is put back
// under it (the rule's replacement). What the window writes into the edit is
// never judged. The walk of a window's inputs finds the rule through
// boundRule, as it finds a numeric box's.

#include "common/core/InputRules.h"

#include <QObject>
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
        std::function<bool()> metric;                  // the window's unit system
        std::function<double()> get;                   // the value held, in the rule's units
        std::function<void(double)> set;               // puts a value back under the rule
        std::function<void(const QString&)> onRefused; // says why (e.g. a message box)
        // How the window reads the text (none: no number); by default the
        // whole text in the user's locale.
        std::function<std::optional<double>(const QString&)> read;
        // The input's name when it is left, for an input whose caption follows
        // a choice of the window (none: the rule's name).
        std::function<QString()> name;
    };
    RuleGuard(QLineEdit* edit, Binding binding, QObject* parent = nullptr);

    const InputRule& rule() const { return m_b.rule; }
    // The guard of an edit, if it has one.
    static const RuleGuard* of(const QWidget* input);

    // What leaving the edit does (public so that tests can run it as the event would).
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QObject* m_watched; // the edit, compared to the objects whose events arrive
    Binding m_b;
    std::optional<QString> m_typed; // the text the user last typed, until the edit is left
};

} // namespace cvn
