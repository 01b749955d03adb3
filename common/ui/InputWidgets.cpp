#include "common/ui/InputWidgets.h"

#include "common/ui/NumericBox.h"
#include "common/ui/RuleGuard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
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
            QObject::connect(spin, &QAbstractSpinBox::editingFinished, root, mark);
        } else if (auto* rows = qobject_cast<QListWidget*>(input)) {
            QObject::connect(rows, &QListWidget::itemClicked, root, mark);
        } else if (auto* text = qobject_cast<QTextEdit*>(input)) {
            watchTyping(text, root, mark);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            watchTyping(plain, root, mark);
        }
    }
}

} // namespace cvn
