// The rule held over an edit that its window reads by steps of its own.
#include "common/ui/RuleGuard.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"

#include <QEvent>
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

void RuleGuard::leave() {
    const std::optional<QString> typed = std::exchange(m_typed, std::nullopt);
    const bool metric = m_b.metric && m_b.metric();
    m_b.rule.name = inputName();
    std::optional<QString> why;
    if (typed) {
        const QString entry = typed->trimmed();
        std::optional<double> held;
        try {
            auto v = m_b.read ? m_b.read(entry) : parseTypedNumber(entry, displayLocale());
            // A reader that gives 0 for text without a number (the leading
            // number rule) has read no number.
            if (v && *v == 0 && !leadingNumber(entry)) v.reset();
            if (v) held = m_b.rule.unit.fromDisplay(*v, metric);
        } catch (const VbError&) {
            // a number beyond a double: no number
        }
        if (held && !m_b.rule.accepts(*held, metric))
            why = m_b.rule.refusal(*held, metric);
        else if (!held)
            why = entry.isEmpty()
                      ? m_b.rule.refusal(std::nan(""), metric)
                      : GetResourceText(16001).arg(m_b.rule.name, entry); // %1: "%2" is not a number.
        if (why) {
            // Refused (a number outside the rule, or no number): the box shows
            // again what it showed before the entry, so the window's own steps
            // read back the value it held, and what the typing stored on the
            // way ("3276" of "32768") is put back.
            if (m_edit) m_edit->setText(m_textBefore);
            if (m_heldBefore && m_b.get && m_b.set && m_b.get() != *m_heldBefore) m_b.set(*m_heldBefore);
        }
    }
    if (m_b.get && m_b.set && !m_b.rule.accepts(m_b.get(), metric) && m_b.rule.replacement) {
        m_b.set(*m_b.rule.replacement);
        if (!why) why = m_b.rule.refusal(m_b.get(), metric);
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
            m_heldBefore.reset();
            if (m_b.get) m_heldBefore = m_b.get();
        }
        if (event->type() == QEvent::FocusOut) leave();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace cvn
