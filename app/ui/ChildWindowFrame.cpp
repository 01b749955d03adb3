// The main window's child windows: placing, fitting, activating, listing, closing.
#include "app/ui/ChildWindowFrame.h"

#include "common/core/Resources.h"
#include "common/ui/AccessKeys.h"
#include "common/ui/MessageBox.h"
#include "common/ui/WindowKeys.h"
#include "common/ui/WindowPlacement.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>

namespace cvn {

ChildWindowFrame::ChildWindowFrame(QMainWindow* window, QMdiArea* area) : m_window(window), m_area(area) {
    // A child window that cannot shrink to the area (its contents need more
    // room than a small screen gives) is scrolled to, never cut.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (!m_restoringActivation) noteActivated(sub);
        // Activated by a mouse press inside it (see clickThroughActivation).
        m_activatedByPress = QGuiApplication::mouseButtons() & Qt::LeftButton ? sub : nullptr;
    });
}

ChildWindowFrame::~ChildWindowFrame() {
    m_area->disconnect(this);
}

namespace {

// Ties a child window's own closing (its Close button, a close() of its own)
// to its frame window, so that no empty frame stays behind: the frame closes
// instead, asking the window first as every frame close does.
class CloseWithFrame : public QObject {
public:
    CloseWithFrame(QMdiSubWindow* frame, QWidget* window) : QObject(frame), m_frame(frame), m_window(window) {
        frame->installEventFilter(this);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        if (watched == m_frame) {
            // The frame closes and asks its window next: let that through.
            m_frameClosing = true;
            return false;
        }
        if (watched != m_window) return false;
        // The question below, on its way to the window.
        if (m_asking) return false;
        // The window was asked as it closed itself and said it may close:
        // its frame closing after it asks nothing more.
        if (m_answered) {
            event->accept();
            return true;
        }
        if (m_frameClosing) {
            m_frameClosing = false;
            return false;
        }
        if (!m_frame) return false;
        // The window closes itself (its OK, its Cancel, Escape). Qt may count
        // it as closing already, so that its frame's close would not ask it:
        // its question is asked here, once, and answered so that it closes,
        // its frame closes with it.
        QCloseEvent question;
        m_asking = true;
        QCoreApplication::sendEvent(m_window, &question);
        m_asking = false;
        if (!question.isAccepted()) {
            event->ignore();
            return true;
        }
        m_answered = true;
        if (!m_frame || !m_frame->close()) {
            m_answered = false;
            event->ignore();
            return true;
        }
        event->accept();
        return true;
    }

private:
    QPointer<QMdiSubWindow> m_frame;
    QPointer<QWidget> m_window;
    bool m_frameClosing = false;
    bool m_asking = false;   // the window's question is on its way to it
    bool m_answered = false; // the window closed itself, its question answered
};

} // namespace

QMdiSubWindow* ChildWindowFrame::addChildWindow(QWidget* window) {
    // A window that sized or placed itself while it loaded keeps that size
    // and place inside its frame, grown where its layout needs more room
    // (longer captions in another language).
    const bool sized = window->testAttribute(Qt::WA_Resized);
    const QSize size = (sized ? window->size() : window->sizeHint()).expandedTo(window->minimumSizeHint());
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QPoint place = window->pos();
    QMdiSubWindow* previous = m_area->currentSubWindow();
    const bool maximize = previous && previous != m_splashWindow && previous->isMaximized();

    // A laid-out window never shrinks below what its layout needs, not even
    // when a page shown later, or a caption set later, needs more room; on a
    // frame too small for that, it fits the frame instead.
    QLayout* layout = window->layout();
    const QSize needed = layout ? window->minimumSizeHint() : QSize();
    if (layout && needed.isValid() && needed.width() < m_area->viewport()->width() - 20 &&
        needed.height() < m_area->viewport()->height() - 40)
        layout->setSizeConstraint(QLayout::SetMinimumSize);
    QMdiSubWindow* sub = m_area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Ctrl+Tab turns the pages of a window with pages (a window without
    // leaves it to the area, which goes to the next child window).
    turnPagesWithCtrlTab(window);
    // Escape is the window's Cancel, where it shows one.
    escapeClicksCancel(window);
    new CloseWithFrame(sub, window);
    window->show();
    sub->show();
    // The frame shows the window at its own size first; a maximized frame
    // would otherwise keep a wrong size for its restore.
    if (sub->isMaximized() || sub->isMinimized()) sub->showNormal();
    const QSize frame = sub->size() - window->size();
    const QSize outer = size.isValid() && !size.isEmpty() ? size + frame : sub->size();
    const QPoint at = placed ? place : sub->pos();
    placeChildWindow(sub, outer, at, maximize);
    // Before the main window is shown (a design file named on the command
    // line) its area has no size yet: the window is placed again once it has.
    if (!m_window->isVisible())
        m_unplacedChildren.push_back({sub, outer, at, maximize, sized ? QSize() : frame});
    // Openers resize or move the window after this, and some pages lay out
    // only once shown: the window is kept inside the area after those.
    fitChildWindowSoon(sub);
    // The window asked for is the one in front, whatever else had the focus.
    noteActivated(sub);
    if (!m_window->isActiveWindow()) m_pendingActivation = sub;
    return sub;
}

void ChildWindowFrame::placeChildWindow(QMdiSubWindow* sub, QSize outer, QPoint at, bool maximize) {
    const QRect room(QPoint(0, 0), m_area->viewport()->size());
    const QRect placed =
        placedInside(room, outer.expandedTo(sub->minimumSizeHint().boundedTo(room.size())), at);
    sub->resize(placed.size());
    sub->move(placed.topLeft());
    if (maximize) sub->showMaximized();
}

void ChildWindowFrame::fitChildWindowSoon(QMdiSubWindow* sub) {
    static const char* const pending = "cvnFitPending";
    if (!sub || sub->property(pending).toBool()) return;
    sub->setProperty(pending, true);
    QTimer::singleShot(0, sub, [this, sub] {
        sub->setProperty(pending, false);
        fitChildWindow(sub);
    });
}

void ChildWindowFrame::fitChildWindow(QMdiSubWindow* sub) {
    if (!sub || sub->mdiArea() != m_area || sub == m_splashWindow || sub->isHidden() || sub->isMaximized() ||
        sub->isMinimized())
        return;
    const QRect room(QPoint(0, 0), m_area->viewport()->size());
    if (room.isEmpty()) return;
    // As large as its contents need, where the area has the room.
    const QSize wanted = sub->size().expandedTo(sub->minimumSizeHint().boundedTo(room.size()));
    if (wanted != sub->size()) sub->resize(wanted);
    if (room.contains(sub->geometry())) return;
    const QRect placed = placedInside(room, sub->size(), sub->pos());
    if (placed.size() != sub->size()) sub->resize(placed.size());
    sub->move(placed.topLeft());
}

QList<QMdiSubWindow*> ChildWindowFrame::activationHistory() const {
    QList<QMdiSubWindow*> list;
    for (const QPointer<QMdiSubWindow>& sub : m_activationHistory)
        if (sub) list << sub.data();
    return list;
}

void ChildWindowFrame::noteActivated(QMdiSubWindow* sub) {
    if (!sub || sub == m_splashWindow) return;
    std::erase_if(m_activationHistory, [sub](const QPointer<QMdiSubWindow>& s) { return !s || s == sub; });
    m_activationHistory.insert(m_activationHistory.begin(), sub);
}

void ChildWindowFrame::childWindowHidden(QMdiSubWindow* sub) {
    const bool wasInFront = !m_activationHistory.empty() && m_activationHistory.front() == sub;
    std::erase_if(m_activationHistory, [sub](const QPointer<QMdiSubWindow>& s) { return !s || s == sub; });
    if (m_pendingActivation == sub) m_pendingActivation = nullptr;
    if (!wasInFront) return;
    // Qt activates the next window of the focus chain as the focus leaves
    // the hidden one; the window used before it follows once that is done.
    m_restoringActivation = true;
    QMetaObject::invokeMethod(this, &ChildWindowFrame::activateFromHistory, Qt::QueuedConnection);
}

void ChildWindowFrame::activateFromHistory() {
    m_restoringActivation = false;
    std::erase_if(m_activationHistory, [](const QPointer<QMdiSubWindow>& s) { return !s; });
    for (const QPointer<QMdiSubWindow>& sub : m_activationHistory) {
        if (sub->isHidden() || sub->mdiArea() != m_area) continue;
        QMdiSubWindow* wanted = sub;
        if (m_area->activeSubWindow() != wanted) m_area->setActiveSubWindow(wanted);
        noteActivated(wanted);
        // An inactive frame activates no child window: it does once it is active.
        if (!m_window->isActiveWindow()) m_pendingActivation = wanted;
        return;
    }
}

void ChildWindowFrame::placeUnplacedChildren() {
    if (QLayout* l = m_window->layout()) l->activate();
    const auto pending = std::move(m_unplacedChildren);
    m_unplacedChildren.clear();
    for (const UnplacedChild& c : pending) {
        if (!c.sub || c.sub->isMaximized()) continue;
        // The layout rule of a new window, now that the area has its size.
        QWidget* window = c.sub->widget();
        QLayout* wl = window ? window->layout() : nullptr;
        const QSize needed = wl ? window->minimumSizeHint() : QSize();
        if (wl && needed.isValid() && needed.width() < m_area->viewport()->width() - 20 &&
            needed.height() < m_area->viewport()->height() - 40)
            wl->setSizeConstraint(QLayout::SetMinimumSize);
        // A window that did not size itself takes the size it asks for now
        // that its pages are laid out in a real area.
        QSize outer = c.outer;
        if (window && c.frame.isValid())
            outer = window->sizeHint().expandedTo(window->minimumSizeHint()) + c.frame;
        placeChildWindow(c.sub, outer, c.at, c.maximize);
    }
}

void ChildWindowFrame::rebuildWindowList(QMenu* menu) {
    menu->clear();
    const auto windows = m_area->subWindowList(QMdiArea::CreationOrder);
    int number = 0;
    // The menu is never empty: an empty menu does not drop down, and the
    // menu bar then stopped opening it for the rest of the session.
    const auto sayNone = qScopeGuard([menu, &number] {
        if (number > 0) return;
        QAction* none = menu->addAction(ProgramText(19020, QStringLiteral("No windows open")));
        none->setEnabled(false);
        none->setProperty("cvnNoAccessKey", true); // a note, never chosen
        assignAccessKeys(menu);
    });
    for (QMdiSubWindow* sub : windows) {
        if (sub == m_splashWindow) continue;
        // Numbered as desktop programs number their open windows: the first
        // nine take their digit as access key.
        ++number;
        QString title = sub->windowTitle();
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = menu->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                                 : QStringLiteral("%1 %2").arg(number).arg(title));
        a->setCheckable(true);
        a->setChecked(sub == m_area->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (!sub) return;
            // A window chosen from the list is one to work in: a minimized
            // one comes back to its size, and it is the one to activate
            // whatever an earlier hide left pending.
            if (sub->isMinimized()) sub->showNormal();
            m_pendingActivation = nullptr;
            m_area->setActiveSubWindow(sub);
            noteActivated(sub);
        });
    }
}

bool ChildWindowFrame::clickThroughActivation(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (type == QEvent::MouseButtonPress) {
        // The press that activated a child window, on one of its buttons.
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !m_activatedByPress || !m_activatedByPress->isAncestorOf(button)) return false;
        m_activatedByPress = nullptr;
        m_pressActivating = button;
        return false;
    }
    if (watched != m_pressActivating) return false;
    QPointer<QAbstractButton> button = m_pressActivating;
    m_pressActivating = nullptr;
    // A press the activation did not cancel clicks as usual.
    if (button->isDown() || !button->isEnabled() || !button->isVisible() ||
        !button->rect().contains(mouse->position().toPoint()))
        return false;
    QTimer::singleShot(0, button, [button] {
        if (button && button->isEnabled() && button->isVisible()) button->click();
    });
    return false;
}

void ChildWindowFrame::frameActivated() {
    if (!m_pendingActivation) {
        // The frame gives the focus back to the control that had it; with
        // none in the child window in front (one that holds no focus), Qt
        // would give it to the first control of the frame, in whichever
        // child window that is, and bring that one to the front. The window
        // in front keeps the focus instead.
        QMdiSubWindow* front = m_area->currentSubWindow();
        QWidget* focus = m_window->focusWidget();
        if (front && front != m_splashWindow && !front->isHidden() && !(focus && front->isAncestorOf(focus)))
            front->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // The frame is active again after a message box: the focus it gets back
    // would activate the child window that had it before; the one asked for
    // since comes to the front instead.
    QMdiSubWindow* wanted = m_pendingActivation;
    m_pendingActivation = nullptr;
    noteActivated(wanted);
    m_restoringActivation = true;
    QMetaObject::invokeMethod(this, &ChildWindowFrame::activateFromHistory, Qt::QueuedConnection);
}

void ChildWindowFrame::frameShown() {
    // The area has its size once the shown main window is laid out.
    if (!m_unplacedChildren.empty())
        QMetaObject::invokeMethod(this, &ChildWindowFrame::placeUnplacedChildren, Qt::QueuedConnection);
}

bool ChildWindowFrame::passFrameActivationInside(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub || sub->widget() != window || sub->mdiArea() != m_area || sub == m_area->currentSubWindow())
        return false;
    // What Qt does with it for the window, short of the window's own handlers.
    if (window->isVisible() && !window->palette().isEqual(QPalette::Active, QPalette::Inactive))
        window->update();
    for (QObject* child : window->children())
        if (auto* inside = qobject_cast<QWidget*>(child);
            inside && inside->isVisible() && !inside->isWindow())
            QCoreApplication::sendEvent(inside, event);
    return true;
}

bool ChildWindowFrame::closeOnCtrlF4(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F4 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    // The frame's own key, while the frame is the window in front (not a
    // dialog over it, not a window of its own).
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_window || QApplication::activeModalWidget()) return false;
    QMdiSubWindow* sub = m_area->activeSubWindow();
    if (!sub || sub == m_splashWindow) return false;
    if (type == QEvent::ShortcutOverride) {
        // Claimed here: the child windows' own Close items share the key.
        event->accept();
        return true;
    }
    sub->close(); // asks what closing the window asks
    return true;
}

bool ChildWindowFrame::watch(QObject* watched, QEvent* event) {
    if (closeOnCtrlF4(event)) return true;
    if (passFrameActivationInside(watched, event)) return true;
    clickThroughActivation(watched, event);
    const QEvent::Type type = event->type();
    auto* sub = type == QEvent::Hide || type == QEvent::Resize || type == QEvent::Move
                    ? qobject_cast<QMdiSubWindow*>(watched)
                    : nullptr;
    // A child window's own widget that its layout made larger (a page shown,
    // a panel opened) takes its frame along, inside the area.
    // The area shrank (the main window made smaller, a screen of its own):
    // every child window is fitted to it again.
    if (type == QEvent::Resize && watched == m_area->viewport())
        for (QMdiSubWindow* child : m_area->subWindowList())
            fitChildWindowSoon(child);
    if (type == QEvent::Resize && !sub && watched->isWidgetType())
        if (auto* holder = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget());
            holder && holder->widget() == watched && holder->mdiArea() == m_area &&
            QGuiApplication::mouseButtons() == Qt::NoButton)
            fitChildWindowSoon(holder);
    if (sub && sub->mdiArea() == m_area) {
        // Closed or hidden by the program (not hidden with the frame).
        if (type == QEvent::Hide && sub->isHidden()) childWindowHidden(sub);
        // A size or place the program gives a child window keeps it inside
        // the area; what the user drags with the mouse stays as dragged.
        if ((type == QEvent::Resize || type == QEvent::Move) && sub->isVisible() &&
            QGuiApplication::mouseButtons() == Qt::NoButton)
            fitChildWindowSoon(sub);
    }
    return false;
}

bool ChildWindowFrame::closeAll() {
    const auto windows = m_area->subWindowList(QMdiArea::CreationOrder);
    // The loads windows ask about their unsaved zones first, and only they:
    // Cancel there closes nothing. Zones the user chose not to save are not
    // asked about again by the design windows that close next; when the close
    // is stopped later they count as unsaved again.
    std::vector<QPointer<QWidget>> notSaved;
    auto stop = [&] {
        for (const QPointer<QWidget>& wdg : notSaved)
            if (auto* l = dynamic_cast<cvn::LoadsModule*>(wdg.data())) l->forgetCloseAnswer();
    };
    for (QMdiSubWindow* sub : windows) {
        auto* l = dynamic_cast<cvn::LoadsModule*>(sub->widget());
        if (!l || !l->holdsUnsavedZones()) continue;
        if (l->CheckForSave() == -1) {
            stop();
            return false;
        }
        // No to saving: the loads stay unsaved, and are not asked about again.
        if (l->holdsUnsavedZones()) {
            l->noToSavingOnClose();
            notSaved.push_back(sub->widget());
        }
    }
    // Then every design window's question, before any window closes: Cancel
    // on any of them (or a save that did not happen) closes nothing.
    std::vector<QPointer<QWidget>> asked;
    for (QMdiSubWindow* sub : windows) {
        auto* d = dynamic_cast<cvn::DesignModule*>(sub->widget());
        if (!d) continue;
        if (d->askBeforeClosing() == cvn::vbCancel) {
            for (const QPointer<QWidget>& wdg : asked)
                if (auto* a = dynamic_cast<cvn::DesignModule*>(wdg.data())) a->forgetCloseAnswer();
            stop();
            return false;
        }
        asked.push_back(sub->widget());
    }
    // Then every child window in turn, the design windows first; one that
    // refuses keeps the program open.
    std::vector<QMdiSubWindow*> order;
    for (QMdiSubWindow* sub : windows)
        if (dynamic_cast<cvn::DesignModule*>(sub->widget())) order.push_back(sub);
    for (QMdiSubWindow* sub : windows)
        if (!dynamic_cast<cvn::DesignModule*>(sub->widget())) order.push_back(sub);
    for (QMdiSubWindow* sub : order) {
        QPointer<QMdiSubWindow> alive(sub);
        if (alive && !alive->close()) {
            for (const QPointer<QWidget>& wdg : asked)
                if (auto* a = dynamic_cast<cvn::DesignModule*>(wdg.data())) a->forgetCloseAnswer();
            stop();
            return false;
        }
    }
    return true;
}

} // namespace cvn
