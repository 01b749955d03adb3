#include "common/ui/RuleGuard.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"

#include <QEvent>
#include <QLineEdit>
#include <QVariant>

namespace cvn {

namespace {
constexpr const char* kGuardProperty = "cvnRuleGuard";
}

RuleGuard::RuleGuard(QLineEdit* edit, Binding binding, QObject* parent)
    : QObject(parent), m_watched(edit), m_b(std::move(binding)) {
    edit->setProperty(kGuardProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // Only the user's typing is judged, never what the window writes.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { m_typed = text; });
    edit->installEventFilter(this);
}

const RuleGuard* RuleGuard::of(const QWidget* input) {
    if (!input) return nullptr;
    return qobject_cast<const RuleGuard*>(input->property(kGuardProperty).value<QObject*>());
}

void RuleGuard::leave() {
    const std::optional<QString> typed = std::exchange(m_typed, std::nullopt);
    const bool metric = m_b.metric && m_b.metric();
    if (m_b.name) m_b.rule.name = m_b.name();
    std::optional<QString> why;
    if (typed) {
        const QString entry = typed->trimmed();
        std::optional<double> held;
        try {
            const auto v = m_b.read ? m_b.read(entry) : parseTypedNumber(entry, displayLocale());
            if (v) held = m_b.rule.unit.fromDisplay(*v, metric);
        } catch (const VbError&) {
            // a number beyond a double: no number
        }
        if (held && !m_b.rule.accepts(*held))
            why = m_b.rule.refusal(*held, metric);
        else if (!held && !entry.isEmpty())
            why = GetResourceText(16001).arg(m_b.rule.name, entry); // %1: "%2" is not a number.
    }
    if (m_b.get && m_b.set && !m_b.rule.accepts(m_b.get()) && m_b.rule.replacement) {
        m_b.set(*m_b.rule.replacement);
        if (!why) why = m_b.rule.refusal(m_b.get(), metric);
    }
    if (why && m_b.onRefused) m_b.onRefused(*why);
}

bool RuleGuard::eventFilter(QObject* watched, QEvent* event) {
    // Compared as objects: an edit being destroyed is a line edit no more,
    // and the focus it loses then is no leaving.
    if (event->type() == QEvent::FocusOut && watched == m_watched && qobject_cast<QLineEdit*>(watched))
        leave();
    return QObject::eventFilter(watched, event);
}

} // namespace cvn
