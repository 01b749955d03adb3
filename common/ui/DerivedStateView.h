#pragma once
// What a window shows of the state it derives from its data (its results'
// state on the Calculate button, its unsaved changes on its Save button),
// shown again after anything that may have changed that data: any change of
// one of its controls, a command button clicked, and any key, click, wheel
// turn or focus leaving a control in it. It is shown once the event that
// changed it is over (so every handler of the event has stored what it
// stores), and once for many changes in one event. No handler marks the
// state: the show function derives it from the data, so an event that
// changes nothing shows what was shown.

#include "common/ui/InputWidgets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <utility>

namespace cvn {

class DerivedStateView : public QObject {
public:
    // Watches the window's controls as they are now (build them first).
    DerivedStateView(QWidget* window, std::function<void()> show) : QObject(window), m_show(std::move(show)) {
        window->installEventFilter(this);
        for (QWidget* w : window->findChildren<QWidget*>())
            w->installEventFilter(this);
        const auto soon = [this] { showSoon(); };
        for (QWidget* input : inputWidgets(window)) {
            if (auto* e = qobject_cast<QLineEdit*>(input))
                connect(e, &QLineEdit::textChanged, this, soon);
            else if (auto* c = qobject_cast<QComboBox*>(input))
                connect(c, &QComboBox::currentIndexChanged, this, soon);
            else if (auto* s = qobject_cast<QSpinBox*>(input))
                connect(s, &QSpinBox::valueChanged, this, soon);
            else if (auto* d = qobject_cast<QDoubleSpinBox*>(input))
                connect(d, &QDoubleSpinBox::valueChanged, this, soon);
            else if (auto* a = qobject_cast<QAbstractSpinBox*>(input))
                connect(a, &QAbstractSpinBox::editingFinished, this, soon);
            else if (auto* l = qobject_cast<QListWidget*>(input))
                connect(l, &QListWidget::currentRowChanged, this, soon);
            else if (auto* t = qobject_cast<QTextEdit*>(input))
                connect(t, &QTextEdit::textChanged, this, soon);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(input))
                connect(p, &QPlainTextEdit::textChanged, this, soon);
        }
        // Check boxes and options among them, and every command.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            connect(b, &QAbstractButton::toggled, this, soon);
            connect(b, &QAbstractButton::clicked, this, soon);
        }
    }

    // The state shown again once the present event is over.
    void showSoon() {
        if (m_pending) return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pending = false;
                m_show();
            },
            Qt::QueuedConnection);
    }
    // The state shown again now (at the end of a command).
    void showNow() { m_show(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::FocusOut:
        case QEvent::Drop:
        case QEvent::WindowActivate:
            showSoon();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_show;
    bool m_pending = false;
};

} // namespace cvn
