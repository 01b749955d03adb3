// The placement rule every window follows: inside the room it has, at the
// size it asks for where that fits, moved no further than it must.

#include "common/ui/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

struct PlacementCase {
    const char* what;
    QRect room;
    QSize size;
    QPoint wanted;
    QRect expected;
};

// Rooms of a 1024 x 768 and a 1400 x 1000 screen less a 30-pixel panel at
// the top, and the frame's area of the main window at its default size.
const QRect small(0, 30, 1024, 738);
const QRect large(0, 30, 1400, 970);
const QRect frameArea(0, 0, 1024, 660);

const PlacementCase cases[] = {
    {"fits where it asks", large, {800, 606}, {100, 200}, {100, 200, 800, 606}},
    // The g-function map where a window manager put it on a 1000-pixel screen.
    {"map past the bottom moves up", large, {800, 636}, {300, 409}, {300, 364, 800, 636}},
    {"map past the bottom of the small screen", small, {800, 636}, {300, 409}, {224, 132, 800, 636}},
    // The soil table's browser, widened after it was cascaded to the right.
    {"past the right edge moves left", frameArea, {760, 560}, {400, 40}, {264, 40, 760, 560}},
    {"above and left of the room moves in", small, {400, 300}, {-50, -20}, {0, 30, 400, 300}},
    {"wider than the room takes its width", small, {1200, 500}, {10, 40}, {0, 40, 1024, 500}},
    {"larger both ways fills the room", frameArea, {1100, 900}, {50, 50}, frameArea},
    {"room not at the origin", QRect(1400, 0, 1024, 768), {500, 400}, {0, 0}, {1400, 0, 500, 400}},
    {"exactly the room", small, small.size(), small.topLeft(), small},
};

} // namespace

TEST(WindowPlacement, AWindowLiesInsideItsRoomMovedAndCutNoMoreThanNeeded) {
    for (const PlacementCase& c : cases) {
        const QRect placed = placedInside(c.room, c.size, c.wanted);
        EXPECT_EQ(placed, c.expected) << c.what;
        EXPECT_TRUE(c.room.contains(placed)) << c.what;
    }
}

// A shown window resized by the program past its screen's edge is placed
// back inside the screen, once the events of that resize are handled.
TEST(WindowPlacement, AShownWindowResizedPastTheScreenComesBackInside) {
    installWindowPlacement();
    installWindowPlacement(); // a second installation changes nothing
    QWidget window;
    window.resize(300, 200);
    window.show();
    const QRect screen = availableScreenArea(window);
    ASSERT_FALSE(screen.isEmpty());
    window.move(screen.right() - 100, screen.bottom() - 100);
    window.resize(screen.width() / 2, screen.height() / 2);
    QTest::qWait(50);
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    EXPECT_EQ(window.size(), QSize(screen.width() / 2, screen.height() / 2));
}
