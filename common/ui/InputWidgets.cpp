#include "common/ui/InputWidgets.h"

#include "common/ui/NumericBox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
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
           qobject_cast<const QListWidget*>(w);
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
    return box && box->config().inputRule ? &*box->config().inputRule : nullptr;
}

} // namespace cvn
