#pragma once
// The main window's child windows in its multiple-document area: where a
// new one goes and how large it is, that it stays inside the area, which one
// comes to the front when the one in front goes (the activation history),
// the numbered list of the Window menu, and the questions of every child
// window when the program closes. The splash window is shown in the area
// but is none of the windows listed or activated.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <vector>

class QAbstractButton;
class QEvent;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace cvn {

class ChildWindowFrame : public QObject {
public:
    // The frame window and its area. The window forwards its activation
    // (frameActivated), its first show (frameShown) and the events it
    // filters (watch) to this.
    ChildWindowFrame(QMainWindow* window, QMdiArea* area);
    // The area stops telling this of its activations.
    ~ChildWindowFrame() override;

    // The splash window of the area, never listed nor activated.
    void setSplashWindow(QMdiSubWindow* splash) { m_splashWindow = splash; }

    // Adds a window as a child window and shows it (Corvane::addChildWindow).
    QMdiSubWindow* addChildWindow(QWidget* window);
    // Gives a child window its outer size and place, inside the area.
    void placeChildWindow(QMdiSubWindow* sub, QSize outer, QPoint at, bool maximize);
    // The child windows, most recently used first.
    QList<QMdiSubWindow*> activationHistory() const;
    // Fills the Window menu with the numbered child windows.
    void rebuildWindowList(QMenu* menu);
    // Asks every child window before any closes, then closes them all, the
    // design windows first; false when one of them stopped the close.
    bool closeAll();

    // The frame window became active: the child window in front keeps the
    // focus (or the one asked for meanwhile comes to the front).
    void frameActivated();
    // The frame window was shown.
    void frameShown();
    // An event the frame window filters (of every object of the program):
    // clicks through an activation, child windows hidden, resized or moved,
    // and the frame's own activation, which no child window takes for its
    // own. True when the event is not to go on to the object.
    bool watch(QObject* watched, QEvent* event);

private:
    // Size and place of a child window opened before the main window was shown.
    struct UnplacedChild {
        QPointer<QMdiSubWindow> sub;
        QSize outer;
        QPoint at;
        bool maximize = false;
        QSize frame; // the frame around a window that did not size itself, else invalid
    };
    void placeUnplacedChildren();
    // Keeps a child window inside the frame's area once the events of its
    // opening (a resize or move by its opener, a page laid out) are handled.
    void fitChildWindowSoon(QMdiSubWindow* sub);
    void fitChildWindow(QMdiSubWindow* sub);
    void noteActivated(QMdiSubWindow* sub);
    void childWindowHidden(QMdiSubWindow* sub);
    void activateFromHistory();
    // The first click on a button of a child window that was not the active
    // one activates the window and presses the button. The window's own
    // activation step (which sets its controls up again) may cancel the
    // press under way; the click the user made is then made once the mouse
    // is released over the button.
    bool clickThroughActivation(QObject* watched, QEvent* event);
    // Qt tells every widget of the frame that the frame became the active
    // window (a notice answered, the user back from another program). A
    // child window is activated with its sub-window, by the window manager;
    // taking the frame's activation for its own, a child window in the back
    // would run its activation step and take the focus, and so the front,
    // from the window the user was working in. The child windows in the
    // back do not hear it; the widgets inside them do (their colours follow
    // it). True when the event was so handed on.
    bool passFrameActivationInside(QObject* watched, QEvent* event);
    // Ctrl+F4 closes the child window in front, asking what its closing
    // asks. True when the event was the key.
    bool closeOnCtrlF4(QEvent* event);

    QMainWindow* m_window;
    QMdiArea* m_area;
    QPointer<QMdiSubWindow> m_splashWindow;
    std::vector<UnplacedChild> m_unplacedChildren;
    // Activation history of the child windows, most recent first.
    std::vector<QPointer<QMdiSubWindow>> m_activationHistory;
    // The window asked for while the main window was not active (a message
    // box had the focus): it is activated once the main window is again.
    QPointer<QMdiSubWindow> m_pendingActivation;
    // While set, activations are Qt's passing choices, not the user's.
    bool m_restoringActivation = false;
    QPointer<QMdiSubWindow> m_activatedByPress;
    QPointer<QAbstractButton> m_pressActivating;
};

} // namespace cvn
