// Placing windows inside the room their screen or the main frame gives them.
#include "common/ui/WindowPlacement.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace cvn {

QRect placedInside(const QRect& room, const QSize& size, const QPoint& wanted) {
    const QSize fitted = size.boundedTo(room.size()).expandedTo(QSize(0, 0));
    const int x = std::clamp(wanted.x(), room.left(), room.left() + room.width() - fitted.width());
    const int y = std::clamp(wanted.y(), room.top(), room.top() + room.height() - fitted.height());
    return QRect(QPoint(x, y), fitted);
}

QRect availableScreenArea(const QWidget& window) {
    QScreen* screen = window.windowHandle() ? window.windowHandle()->screen() : nullptr;
    if (!screen) screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void placeOnScreen(QWidget& window) {
    if (!window.isWindow() || !window.isVisible()) return;
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    const QRect room = availableScreenArea(window);
    if (room.isEmpty()) return;
    const QRect frame = window.frameGeometry();
    if (room.contains(frame)) return;
    const QRect placed = placedInside(room, frame.size(), frame.topLeft());
    // The frame's own margins stay as the window manager draws them.
    const QSize margins = frame.size() - window.size();
    const QSize inner = (placed.size() - margins).expandedTo(window.minimumSize());
    if (inner != window.size()) window.resize(inner);
    window.move(placed.topLeft());
}

namespace {

bool placedKind(const QWidget& w) {
    if (!w.isWindow() || w.testAttribute(Qt::WA_DontShowOnScreen)) return false;
    switch (w.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false; // menus, tool tips, splash screens and the desktop
    }
}

// Places a window once the events of its showing have been handled; a
// request while one is pending adds nothing.
void placeSoon(QWidget* window) {
    static const char* const pending = "cvnPlacementPending";
    if (window->property(pending).toBool()) return;
    window->setProperty(pending, true);
    QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
        if (!w) return;
        w->setProperty(pending, false);
        placeOnScreen(*w);
    });
}

// How long after showing a window the window manager's framing moves are
// taken as part of its showing.
constexpr qint64 kFramingTimeMs = 2000;

class PlacementFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Resize && type != QEvent::Move) ||
            !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!placedKind(*w)) return false;
        static const char* const shownAt = "cvnPlacementShownAt";
        if (type == QEvent::Show) w->setProperty(shownAt, QDateTime::currentMSecsSinceEpoch());
        // The window manager frames a window a moment after it shows, moving
        // it by the frame's width: only then is the size of the frame known,
        // and a window that fitted without it may no longer fit. Later moves
        // are the user's.
        if (type == QEvent::Move) {
            const QVariant shown = w->property(shownAt);
            if (!w->isVisible() || !shown.isValid() ||
                QDateTime::currentMSecsSinceEpoch() - shown.toLongLong() > kFramingTimeMs)
                return false;
        }
        // A size the user drags is the user's; a size the program gives a
        // shown window (a page that grows, a resize after showing) is placed.
        if (type == QEvent::Resize && (!w->isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton))
            return false;
        placeSoon(w);
        return false;
    }
};

} // namespace

void installWindowPlacement() {
    static QPointer<QObject> installed;
    if (installed || !qApp) return;
    installed = new PlacementFilter(qApp);
    qApp->installEventFilter(installed);
}

} // namespace cvn
