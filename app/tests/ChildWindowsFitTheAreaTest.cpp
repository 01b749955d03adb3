// Every window of the menus, opened in a large main window that is then made
// as small as the smallest screen the program is made for (1024 x 768): each
// child window is fitted into the area, or the area scrolls to all of it.
// Nothing of a window is out of reach. The windows are those the menus open.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSet>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct ChildWindowsFit : DesignWindows {
    QStringList windowItems() const { return menuWindowItems(w->menuBar()); }
    // What of a child window the area shows or scrolls to.
    std::string outOfReach(QMdiSubWindow* sub) const {
        QMdiArea* area = w->mdiArea();
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        const QSize view = area->viewport()->size();
        const QRect reach(QPoint(0, 0), QSize(view.width() + area->horizontalScrollBar()->maximum(),
                                              view.height() + area->verticalScrollBar()->maximum()));
        // Scrolled to the start, the area's origin may lie left of or above
        // the first window: what counts is the rectangle scrolled over.
        const QRect g = sub->geometry();
        if (reach.contains(g)) return {};
        return QStringLiteral("%1 at %2,%3 %4x%5 beyond the %6x%7 the area reaches")
            .arg(sub->widget() ? sub->widget()->objectName() : QString())
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .arg(reach.width())
            .arg(reach.height())
            .toStdString();
    }
};

TEST_F(ChildWindowsFit, EveryChildWindowStaysWithinReachWhenTheMainWindowShrinks) {
    int checked = 0;
    for (const QString& item : windowItems()) {
        SCOPED_TRACE(item.toStdString());
        w->showNormal();
        w->resize(1920, 1040);
        QApplication::processEvents();
        trigger(item.toLatin1().constData());
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        if (!sub) {
            // A window of its own (a dialog, a calculator on the desktop).
            for (QWidget* x : QApplication::topLevelWidgets())
                if (x != w.get() && x->isVisible() && x->isWindow()) x->close();
            QApplication::processEvents();
            continue;
        }
        // Made as large as the large frame lets it, as a user does.
        sub->resize(w->mdiArea()->viewport()->size() - QSize(10, 10));
        sub->move(5, 5);
        QApplication::processEvents();
        w->resize(1024, 768);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_EQ(outOfReach(sub), "");
        ++checked;
        closeAll();
    }
    EXPECT_GT(checked, 10);
}

} // namespace
