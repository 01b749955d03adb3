#pragma once
// Where a window stands: every top-level window of the program and every
// child window of the main frame lies inside the room it has (the available
// part of its screen, the frame's area), placed once it has its final size.
//
// The rule itself is placedInside: a window keeps the size it asks for,
// no larger than the room, and moves as little as it must to lie inside.
// Windows never call it one by one: installWindowPlacement applies it to
// every top-level window as it is shown, and the main frame applies it to
// its child windows (Corvane::addChildWindow).

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace cvn {

// The rectangle a window of `size` takes when it asks to stand at `wanted`
// inside `room`: its size bounded to the room's, its top-left corner moved
// the least so that the whole rectangle lies inside the room.
QRect placedInside(const QRect& room, const QSize& size, const QPoint& wanted);

// The available part of the screen the window shows on (its own screen when
// it has one, else the screen under its centre, else the primary screen).
QRect availableScreenArea(const QWidget& window);

// Places a shown top-level window, its frame included, inside the available
// part of its screen; a window larger than that room is made smaller. A
// maximized, full-screen or minimized window is left alone.
void placeOnScreen(QWidget& window);

// Applies placeOnScreen to every top-level window of the application each
// time it is shown, once the events of that showing (a resize by the window's
// opener, the window manager's frame) have been handled. Installing it twice
// changes nothing.
void installWindowPlacement();

} // namespace cvn
