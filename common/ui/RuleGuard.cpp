// The rule held over an edit that its window reads by steps of its own.
#include "common/ui/RuleGuard.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>
#include <cmath>

namespace cvn {

namespace {
constexpr const char* kGuardProperty = "cvnRuleGuard";
}

RuleGuard::RuleGuard(QLineEdit* edit, Binding binding, QObject* parent)
    : QObject(parent), m_watched(edit), m_edit(edit), m_ruleName(binding.rule.name), m_b(std::move(binding)) {
    edit->setProperty(kGuardProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // Only the user's typing is judged, never what the window writes.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { m_typed = text; });
    edit->installEventFilter(this);
}

const RuleGuard* RuleGuard::of(const QWidget* input) {
    if (!input) return nullptr;
    return qobject_cast<const RuleGuard*>(input->property(kGuardProperty).value<QObject*>());
}

QString RuleGuard::inputName() const {
    // A caption made of captions the window has not filled in yet (": ")
    // names nothing: the rule's own name does.
    const QString caption = m_b.name ? m_b.name() : QString();
    for (const QChar c : caption)
        if (c.isLetterOrNumber()) return caption;
    return m_ruleName;
}

std::optional<double> RuleGuard::readHeld(const QString& entry, bool metric) const {
    try {
        auto v = m_b.read ? m_b.read(entry) : parseTypedNumber(entry, displayLocale());
        // A reader that gives 0 for text without a number (the leading
        // number rule) has read no number.
        if (v && *v == 0 && !leadingNumber(entry)) v.reset();
        if (v) return m_b.rule.unit.fromDisplay(*v, metric);
    } catch (const VbError&) {
        // a number beyond a double: no number
    }
    return std::nullopt;
}

void RuleGuard::leave() {
    const std::optional<QString> typed = std::exchange(m_typed, std::nullopt);
    const std::optional<double> heldBefore = std::exchange(m_heldBefore, std::nullopt);
    const bool metric = m_b.metric && m_b.metric();
    m_b.rule.name = inputName();
    std::optional<QString> why;
    bool putBack = false;
    if (typed) {
        const QString entry = typed->trimmed();
        const std::optional<double> held = readHeld(entry, metric);
        const std::optional<double> shown = readHeld(m_textBefore.trimmed(), metric);
        if (!entry.isEmpty() && (entry == m_textBefore.trimmed() || (held && shown && *held == *shown))) {
            // The text shown typed back is no entry: the value held stays.
            putBack = true;
        } else if (held && !m_b.rule.accepts(*held, metric)) {
            why = m_b.rule.refusal(*held, metric);
            putBack = true;
        } else if (const std::optional<QString> own =
                       held && m_b.refuses ? m_b.refuses(*held) : std::nullopt) {
            why = own;
            putBack = true;
        } else if (!held) {
            // No number: nothing of it is taken.
            why = entry.isEmpty()
                      ? m_b.rule.refusal(std::nan(""), metric)
                      : GetResourceText(16001).arg(m_b.rule.name, entry); // %1: "%2" is not a number.
            putBack = true;
        }
    }
    // What the edit showed and the exact value it held then come back,
    // whatever the window's steps read from the text on the way.
    if (putBack) {
        if (m_edit && m_edit->text() != m_textBefore) m_edit->setText(m_textBefore);
        if (heldBefore && m_b.set && m_b.get && m_b.get() != *heldBefore) m_b.set(*heldBefore);
    }
    // A value the window's steps left outside the rule, without an entry
    // refused (one read from a file), is put back under it (the rule's
    // replacement), said with what it became.
    const bool kept = putBack && heldBefore;
    if (!kept && m_b.get && m_b.set && !m_b.rule.accepts(m_b.get(), metric) && m_b.rule.replacement) {
        m_b.set(*m_b.rule.replacement);
        why = refusalSetTo(why.value_or(m_b.rule.refusal(m_b.get(), metric)), m_b.rule.name,
                           QString::number(m_b.rule.unit.toDisplay(m_b.get(), metric), 'g', 6));
    } else if (why) {
        why = refusalKeeps(*why, m_b.rule.name, m_textBefore);
    }
    if (!why) return;
    MsgBox(m_edit ? m_edit->window() : nullptr, *why, vbExclamation);
    if (m_b.afterRefused) m_b.afterRefused(*why);
}

bool RuleGuard::eventFilter(QObject* watched, QEvent* event) {
    // Compared as objects: an edit being destroyed is a line edit no more,
    // and the focus it loses then is no leaving.
    if (watched == m_watched && qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            m_textBefore = static_cast<QLineEdit*>(watched)->text();
            m_heldBefore = m_b.get ? std::optional<double>(m_b.get()) : std::nullopt;
        }
        if (event->type() == QEvent::FocusOut) leave();
        // Return ends an entry as leaving does (the window's own steps read
        // the text then): it is judged first, and the user, still in the
        // edit, begins the next entry from what it holds now.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                leave();
                m_textBefore = static_cast<QLineEdit*>(watched)->text();
                m_heldBefore = m_b.get ? std::optional<double>(m_b.get()) : std::nullopt;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace cvn
