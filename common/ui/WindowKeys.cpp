// Ctrl+Tab turns a window's pages; Escape is its Cancel.
#include "common/ui/WindowKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <functional>

namespace cvn {

namespace {

// The focus is inside the window (in the window itself, or in a widget of it
// that is not in a window of its own: a list's open popup is not).
bool focusIn(const QWidget* window) {
    const QWidget* focus = QApplication::focusWidget();
    return window && focus && (focus == window || window->isAncestorOf(focus)) && window->isVisible();
}

// Watches the keys the application delivers (ahead of the main window's
// area, which takes Ctrl+Tab for its child windows) for one window.
class WindowKeyFilter : public QObject {
public:
    WindowKeyFilter(QWidget* window, std::function<bool(const QKeyEvent&)> handles,
                    std::function<void(const QKeyEvent&)> act)
        : QObject(window), m_window(window), m_handles(std::move(handles)), m_act(std::move(act)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!m_window || !focusIn(m_window) || !m_handles(key)) return false;
        // A modal dialog in front has the keys.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_window->window())
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Claimed here: no shortcut of the main window takes it.
            event->accept();
            return true;
        }
        m_act(key);
        return true;
    }

private:
    QPointer<QWidget> m_window;
    std::function<bool(const QKeyEvent&)> m_handles;
    std::function<void(const QKeyEvent&)> m_act;
};

bool isCtrlTab(const QKeyEvent& k) {
    const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
    return (k.key() == Qt::Key_Tab && mods == Qt::ControlModifier) ||
           (k.key() == Qt::Key_Backtab && (mods == (Qt::ControlModifier | Qt::ShiftModifier))) ||
           (k.key() == Qt::Key_Tab && mods == (Qt::ControlModifier | Qt::ShiftModifier));
}

} // namespace

QTabWidget* pagesTurnedByCtrlTab(QWidget* window) {
    if (!window) return nullptr;
    for (QWidget* x = QApplication::focusWidget(); x && x != window && window->isAncestorOf(x);
         x = x->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(x); tabs && tabs->isVisible() && tabs->count() > 1)
            return tabs;
    // The outermost set of pages shown.
    QTabWidget* outer = nullptr;
    int depth = 0;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible() || tabs->count() < 2) continue;
        int d = 0;
        for (QWidget* p = tabs; p && p != window; p = p->parentWidget())
            ++d;
        if (!outer || d < depth) {
            outer = tabs;
            depth = d;
        }
    }
    return outer;
}

void turnPagesWithCtrlTab(QWidget* window) {
    if (!window) return;
    QPointer<QWidget> w(window);
    new WindowKeyFilter(
        window, [w](const QKeyEvent& k) { return isCtrlTab(k) && pagesTurnedByCtrlTab(w); },
        [w](const QKeyEvent& k) {
            QTabWidget* tabs = pagesTurnedByCtrlTab(w);
            if (!tabs) return;
            const int step = (k.modifiers() & Qt::ShiftModifier) || k.key() == Qt::Key_Backtab ? -1 : 1;
            const int n = tabs->count();
            for (int i = 1; i < n; ++i) {
                const int page = ((tabs->currentIndex() + step * i) % n + n) % n;
                if (tabs->isTabEnabled(page) && tabs->isTabVisible(page)) {
                    tabs->setCurrentIndex(page);
                    return;
                }
            }
        });
}

QAbstractButton* cancelOf(QWidget* window) {
    if (!window) return nullptr;
    static const QRegularExpression name(QStringLiteral("^(cmd|[A-Z]{2})?Cancel(Command|Button)?$"));
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && name.match(b->objectName()).hasMatch()) return b;
    return nullptr;
}

namespace {
bool isEscape(const QKeyEvent& k) {
    return k.key() == Qt::Key_Escape && (k.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

void escapeClicksCancel(QWidget* window) {
    if (!window) return;
    QPointer<QWidget> w(window);
    new WindowKeyFilter(
        window, [w](const QKeyEvent& k) { return isEscape(k) && cancelOf(w); },
        [w](const QKeyEvent&) {
            if (QAbstractButton* cancel = cancelOf(w)) cancel->click();
        });
}

bool escapeClosesIn(const QWidget* window) {
    return window && window->property("cvnEscapeCloses").toBool();
}

void escapeCloses(QWidget* window) {
    if (!window) return;
    window->setProperty("cvnEscapeCloses", true);
    QPointer<QWidget> w(window);
    new WindowKeyFilter(window, isEscape, [w](const QKeyEvent&) {
        if (!w) return;
        // A child window closes with its frame, which asks first.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sub->close();
        else
            w->close();
    });
}

} // namespace cvn
