// The walk over a window's input controls and the watch that marks its design changed.
#include "common/ui/InputWidgets.h"

#include "common/ui/NumericBox.h"
#include "common/ui/RuleGuard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace cvn {

namespace {
bool isInput(const QWidget* w) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) return false;
    // A list's or spin box's own line edit is part of that control, not an input of its own.
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
           qobject_cast<const QListWidget*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// A text box's change is the user's when its document keeps undo steps while
// it changes: setPlainText, setText, setHtml and clear switch them off while
// they write.
template <class Edit> void watchTyping(Edit* edit, QWidget* root, const std::function<void()>& mark) {
    QObject::connect(edit, &Edit::textChanged, root, [edit, mark] {
        if (edit->document()->isUndoRedoEnabled()) mark();
    });
}

// A spin box says its editing finished whenever it loses the focus, also
// when the user only passed through it: it counts as changed only when its
// text differs from the one it had when it took the focus.
class SpinEntry : public QObject {
public:
    SpinEntry(QAbstractSpinBox* spin, std::function<void()> mark) : QObject(spin), m_mark(std::move(mark)) {
        spin->installEventFilter(this);
        QObject::connect(spin, &QAbstractSpinBox::editingFinished, this, [this, spin] {
            if (m_entered && spin->text() == m_text) return;
            m_text = spin->text();
            m_mark();
        });
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            m_entered = true;
            m_text = static_cast<QAbstractSpinBox*>(watched)->text();
        }
        return false;
    }

private:
    std::function<void()> m_mark;
    bool m_entered = false; // the text below is the one the user found
    QString m_text;
};
} // namespace

QList<QWidget*> inputWidgets(const QWidget* root) {
    QList<QWidget*> out;
    if (!root) return out;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (isInput(w)) out.append(w);
    return out;
}

NumericBox* numericBoxOf(const QWidget* input) {
    if (!input) return nullptr;
    return qobject_cast<NumericBox*>(input->property("cvnNumericBox").value<QObject*>());
}

const InputRule* boundRule(const QWidget* input) {
    const NumericBox* box = numericBoxOf(input);
    if (box && box->config().inputRule) return &*box->config().inputRule;
    const RuleGuard* guard = RuleGuard::of(input);
    return guard ? &guard->rule() : nullptr;
}

void watchDesignInputs(QWidget* root, std::function<void(bool)> changed,
                       std::function<bool(const QWidget*)> isInformation,
                       std::function<bool(const QWidget*)> isExempt) {
    for (QWidget* input : inputWidgets(root)) {
        if (isExempt && isExempt(input)) continue;
        const bool informationOnly = isInformation && isInformation(input);
        auto mark = [changed, informationOnly] { changed(informationOnly); };
        if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            QObject::connect(edit, &QLineEdit::textEdited, root, mark);
        } else if (auto* list = qobject_cast<QComboBox*>(input)) {
            QObject::connect(list, &QComboBox::activated, root, mark);
            // A typed entry of an editable list.
            if (QLineEdit* own = list->lineEdit()) QObject::connect(own, &QLineEdit::textEdited, root, mark);
        } else if (auto* button = qobject_cast<QAbstractButton*>(input)) {
            QObject::connect(button, &QAbstractButton::pressed, root, mark);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(input)) {
            // Stepped or typed, then left.
            new SpinEntry(spin, mark);
        } else if (auto* rows = qobject_cast<QListWidget*>(input)) {
            QObject::connect(rows, &QListWidget::itemClicked, root, mark);
        } else if (auto* text = qobject_cast<QTextEdit*>(input)) {
            watchTyping(text, root, mark);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            watchTyping(plain, root, mark);
        }
    }
}

void onEveryChange(QWidget* root, const std::function<void()>& changed, const std::function<void()>& pressed,
                   const std::function<void()>& clicked) {
    for (QWidget* input : inputWidgets(root)) {
        if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            QObject::connect(edit, &QLineEdit::textChanged, root, changed);
            QObject::connect(edit, &QLineEdit::editingFinished, root, changed);
        } else if (auto* list = qobject_cast<QComboBox*>(input)) {
            QObject::connect(list, &QComboBox::currentIndexChanged, root, changed);
            QObject::connect(list, &QComboBox::editTextChanged, root, changed);
        } else if (auto* button = qobject_cast<QAbstractButton*>(input)) {
            QObject::connect(button, &QAbstractButton::toggled, root, changed);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(input)) {
            QObject::connect(spin, &QAbstractSpinBox::editingFinished, root, changed);
        } else if (auto* rows = qobject_cast<QListWidget*>(input)) {
            QObject::connect(rows, &QListWidget::currentRowChanged, root, changed);
            QObject::connect(rows, &QListWidget::itemChanged, root, changed);
        } else if (auto* text = qobject_cast<QTextEdit*>(input)) {
            QObject::connect(text, &QTextEdit::textChanged, root, changed);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            QObject::connect(plain, &QPlainTextEdit::textChanged, root, changed);
        }
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (pressed) QObject::connect(button, &QAbstractButton::pressed, root, pressed);
        if (clicked) QObject::connect(button, &QAbstractButton::clicked, root, clicked);
    }
}

} // namespace cvn
