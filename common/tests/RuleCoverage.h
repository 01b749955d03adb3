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
#include "common/core/Resources.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "common/ui/RuleGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <cmath>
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

// ---- Every refused or replaced entry says so, naming the input ----

// Types a text into an edit as the user does: the focus comes in, the old
// text is selected and typed over key by key, Return is pressed where
// byReturn says so, the focus leaves.
// Returns what the edit holds before the focus leaves: less than was typed
// where the edit's validator turned keys away.
inline QString typeAsUser(QLineEdit* e, const QString& text, bool byReturn = false) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    e->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(e, &erase);
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &press);
    }
    const QString typed = e->text();
    if (byReturn) {
        // The user stays in the edit: leaveAfterReturn ends the visit.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        return typed;
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
    return typed;
}

// The focus leaves an edit that Return ended an entry in.
inline void leaveAfterReturn(QLineEdit* e) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
}

// Entries a rule refuses, as the user types them in English units: text that
// is no number, and a number below and above the range by a wide margin (so
// that a box showing other units than the rule's still receives a value
// outside it).
inline QStringList refusedEntries(const InputRule& rule) {
    QStringList out{QStringLiteral("abc")};
    const auto shown = [&](double held) {
        return QString::number(rule.unit.toDisplay(held, false), 'g', 15);
    };
    if (rule.min && std::abs(*rule.min) < 1e100)
        out << shown(rule.minExclusive && *rule.min == 0 ? 0.0 : *rule.min - 10 * (std::abs(*rule.min) + 1));
    if (rule.max && std::abs(*rule.max) < 1e100) out << shown(*rule.max + 10 * (std::abs(*rule.max) + 1));
    return out;
}

// Two texts of a box show the same number: the box's own pattern and the
// one its window shows it with may differ in decimals ("1.30", "1.300"),
// so they agree to within half a step of the coarser.
inline bool showsTheSame(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const double x = QLocale::c().toDouble(QString(a).remove(u',').trimmed(), &okA);
    const double y = QLocale::c().toDouble(QString(b).remove(u',').trimmed(), &okB);
    if (!okA || !okB) return a.trimmed() == b.trimmed();
    const auto decimals = [](const QString& t) {
        const qsizetype dot = t.indexOf(u'.');
        return dot < 0 ? 0 : int(t.trimmed().size() - dot - 1);
    };
    const int coarser = std::min(decimals(a), decimals(b));
    return std::abs(x - y) <= 0.5 * std::pow(10.0, -coarser) * (1 + 1e-9);
}

// The boxes of a window that refuse or replace an entry without a message
// naming their input and what it keeps or became, that take anything of
// text that is no number, or that show afterwards another value than they
// hold. Every enabled, editable box held by a rule (a numeric box or a rule
// guard) is typed into with each entry its rule refuses and left; one of
// the messages that follow must name the input, and say that it is kept at
// what the box shows (the value it held, to every digit: no number takes
// its place) or, for a number the rule refuses, that it was set to what the
// box shows (a replacement its window's rule names).
// A value inside the rule, other than its replacement, as the box shows it
// in English units: so that a refused entry has a value of its own to keep
// (a value held that is the replacement would hide one put in its place).
inline QString insideEntry(QLineEdit* e, const InputRule& rule) {
    const double lo = rule.min.value_or(0), hi = rule.max.value_or(lo + 100);
    for (const double f : {0.5, 0.3, 0.7}) {
        double v = lo >= 0 && hi > 1000 * std::max(lo, 1e-3)
                       ? std::exp(std::log(std::max(lo, 1e-3)) * (1 - f) + std::log(hi) * f)
                       : lo + (hi - lo) * f;
        if (rule.integer) v = std::round(v);
        if (!rule.accepts(v) || (rule.replacement && v == *rule.replacement)) continue;
        double shown = rule.unit.toDisplay(v, false);
        if (const NumericBox* box = numericBoxOf(e)) {
            const BoxConfig& c = box->config();
            shown =
                c.shownFromHeld && c.heldFromShown ? c.shownFromHeld(v, false) : c.unit.toDisplay(v, false);
        }
        return QString::number(shown, 'g', 6);
    }
    return {};
}

inline QStringList boxesThatDoNotSayWhy(QWidget* window) {
    QStringList out;
    constexpr int TextKept = 21300;  // %1 is kept at %2.
    constexpr int TextSetTo = 21302; // %1 was set to %2.
    for (QWidget* w : inputWidgets(window)) {
        auto* e = qobject_cast<QLineEdit*>(w);
        const InputRule* rule = boundRule(w);
        if (!e || !rule || !e->isEnabled() || e->isReadOnly()) continue;
        const InputRule held = *rule; // the rule may go with the box
        // Each entry ended by leaving the box, and by Return before it: both end an entry.
        for (const bool byReturn : {false, true})
            for (const QString& entry : refusedEntries(held)) {
                const RuleGuard* guard = RuleGuard::of(e);
                // A numeric box's entry goes on after Return until it is left
                // (what it stores on the way it puts back then); a guarded
                // edit's window reads the text at Return.
                if (byReturn && !guard) continue;
                const QString name = guard ? guard->inputName() : held.name;
                NumericBox* box = numericBoxOf(e);
                // A value of its own first, one the rule takes.
                if (const QString inside = insideEntry(e, held); !inside.isEmpty()) typeAsUser(e, inside);
                const std::optional<double> before = box ? std::optional<double>(box->value()) : std::nullopt;
                const QString shownBefore = e->text().trimmed();
                clearMsgBoxLog();
                // An entry the edit's validator does not let the user type is none.
                const bool typed = typeAsUser(e, entry, byReturn) == entry;
                // Judged while the user is still in the edit, after Return.
                struct Leave {
                    QLineEdit* e;
                    bool byReturn;
                    ~Leave() {
                        if (byReturn) leaveAfterReturn(e);
                    }
                } leave{e, byReturn};
                if (!typed) continue;
                QApplication::processEvents();
                const QString where = e->objectName() + QStringLiteral(" \"") + entry +
                                      (byReturn ? QStringLiteral("\" and Return: ") : QStringLiteral("\": "));
                if (byReturn) {
                    // Return either judges the entry as leaving does, or leaves it
                    // under way (judged when the box is left): the window's own
                    // steps put nothing else in its place.
                    const bool underWay = e->text() == entry && (!box || box->value() == *before);
                    const bool judged =
                        showsTheSame(e->text(), shownBefore) && (!box || box->value() == *before);
                    if (!underWay && !judged)
                        out << where + QStringLiteral("took another value (%1 -> %2)")
                                           .arg(box ? QString::number(*before, 'g', 17) : shownBefore,
                                                box ? QString::number(box->value(), 'g', 17) : e->text());
                    continue;
                }
                const QString shown = (box ? box->displayText() : e->text()).trimmed();
                // "<name> is kept at <value>." (or "was set to"), the value as
                // the box shows it, to the decimals of either pattern.
                const auto says = [&](int textId, const char* english, const QString& text) {
                    const QString t =
                        ProgramText(textId, QLatin1String(english)).arg(name, QStringLiteral("\u0001"));
                    const qsizetype mark = t.indexOf(u'\u0001');
                    const QString before = t.left(mark), after = t.mid(mark + 1);
                    for (const QString& line : text.split(u'\n')) {
                        if (!line.startsWith(before) || !line.endsWith(after)) continue;
                        const QString value =
                            line.mid(before.size(), line.size() - before.size() - after.size());
                        if (showsTheSame(value, shown)) return true;
                    }
                    return false;
                };
                const bool noNumber = entry == QLatin1String("abc");
                bool named = false, keptSaid = false, setSaid = false;
                QStringList said;
                for (const MsgBoxCall& c : msgBoxLog()) {
                    said << c.text;
                    named = named || (!name.isEmpty() && c.text.contains(name));
                    keptSaid = keptSaid || says(TextKept, "%1 is kept at %2.", c.text);
                    setSaid = setSaid || says(TextSetTo, "%1 was set to %2.", c.text);
                }
                if (!named)
                    out << where + (said.isEmpty() ? QStringLiteral("nothing said")
                                                   : QStringLiteral("said: ") + said.join(u'|'));
                const bool keptHeld = box ? box->value() == *before : showsTheSame(e->text(), shownBefore);
                if (named && !(keptSaid && keptHeld) && !(setSaid && !noNumber))
                    out << where +
                               (keptHeld
                                    ? QStringLiteral("does not say what it keeps: ")
                                    : QStringLiteral("took another value (%1 -> %2) without saying what it "
                                                     "became: ")
                                          .arg(box ? QString::number(*before, 'g', 17) : shownBefore,
                                               box ? QString::number(box->value(), 'g', 17) : e->text())) +
                               said.join(u'|');
                if (box && !showsTheSame(e->text(), box->displayText()))
                    out << where + QStringLiteral("shows \"") + e->text() + QStringLiteral("\", holds \"") +
                               box->displayText() + u'"';
            }
    }
    return out;
}

} // namespace cvn::coverage
