// Keys as a desktop user expects them, over every window the menus open:
// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of a window with pages (the
// window in front stays in front), Escape is Cancel where a window shows
// one, Ctrl+F4 closes the child window in front, asking what closing asks.
// The graph window and the designer's details, which have nothing to
// cancel, close on Escape.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include "common/ui/WindowKeys.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTest>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct WindowKeys : DesignWindows {
    QStringList windowItems() const { return menuWindowItems(w->menuBar()); }
    // The child window a menu item opens, with the focus inside it; none for
    // a window of its own.
    QWidget* openChild(const QString& item) {
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        const QList<QMdiSubWindow*> before = w->mdiArea()->subWindowList();
        trigger(item.toLatin1().constData());
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        if (!sub || before.contains(sub)) {
            for (QWidget* x : QApplication::topLevelWidgets())
                if (x != w.get() && x->isVisible() && x->isWindow()) x->close();
            QApplication::processEvents();
            return nullptr;
        }
        QWidget* window = sub->widget();
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        QWidget* first = nullptr;
        for (QWidget* x : window->findChildren<QWidget*>())
            if (x->isVisible() && x->isEnabled() && (x->focusPolicy() & Qt::TabFocus) &&
                !qobject_cast<QTabBar*>(x)) {
                first = x;
                break;
            }
        (first ? first : window)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return window;
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
};

TEST_F(WindowKeys, CtrlTabTurnsThePagesOfEveryWindowWithPages) {
    QSet<QString> turned;
    for (const QString& item : windowItems()) {
        SCOPED_TRACE(item.toStdString());
        QWidget* window = openChild(item);
        if (!window) continue;
        QTabWidget* pages = pagesTurnedByCtrlTab(window);
        if (pages && focus()) {
            QMdiSubWindow* front = w->mdiArea()->activeSubWindow();
            const int first = pages->currentIndex();
            QTest::keyClick(focus(), Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_NE(pages->currentIndex(), first) << "Ctrl+Tab: the page stays";
            const int second = pages->currentIndex();
            QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(pages->currentIndex(), first) << "Ctrl+Shift+Tab goes back from page " << second;
            EXPECT_EQ(w->mdiArea()->activeSubWindow(), front) << "another window came to the front";
            turned.insert(window->objectName());
        }
        closeAll();
    }
    for (const char* name : {"frmPipingSystemBuilder", "frmCoaxial"})
        EXPECT_TRUE(turned.contains(QLatin1String(name))) << name;
}

TEST_F(WindowKeys, EscapeIsCancelWhereAWindowShowsOne) {
    int cancels = 0;
    for (const QString& item : windowItems()) {
        SCOPED_TRACE(item.toStdString());
        QWidget* window = openChild(item);
        if (!window) continue;
        QPointer<QAbstractButton> cancel = cancelOf(window);
        if (cancel && focus()) {
            int clicked = 0;
            QObject::connect(cancel, &QAbstractButton::clicked, [&] { ++clicked; });
            QTest::keyClick(focus(), Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_EQ(clicked, 1) << cancel->objectName().toStdString();
            ++cancels;
        }
        closeAll();
    }
    EXPECT_GT(cancels, 0);
    // The builder's Cancel closes it.
    QPointer<QWidget> builder = openChild(QStringLiteral("mnuPipingSystemBuilder"));
    ASSERT_TRUE(builder && focus());
    QTest::keyClick(focus(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!builder || !builder->isVisible());
}

TEST_F(WindowKeys, EscapeClosesTheGraphAndTheDetails) {
    for (const char* item : {"mnuGraphData", "mnuDesignerInformation"}) {
        SCOPED_TRACE(item);
        QPointer<QWidget> window = openChild(QLatin1String(item));
        ASSERT_TRUE(window);
        ASSERT_TRUE(focus());
        QTest::keyClick(focus(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(!window || !window->isVisible());
        closeAll();
    }
}

TEST_F(WindowKeys, CtrlF4ClosesTheChildWindowInFrontAskingFirst) {
    int closed = 0;
    for (const QString& item : windowItems()) {
        SCOPED_TRACE(item.toStdString());
        QPointer<QWidget> window = openChild(item);
        if (!window || !focus()) {
            closeAll();
            continue;
        }
        QTest::keyClick(focus(), Qt::Key_F4, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_TRUE(!window || !window->isVisible());
        if (!window) ++closed;
        closeAll();
    }
    EXPECT_GT(closed, 10);
    // A design with a change: Ctrl+F4 asks whether to save it; Cancel keeps it.
    QPointer<QWidget> design = openChild(QStringLiteral("NewBorehole"));
    ASSERT_TRUE(design);
    type(design, "FLInletTempText_1", QStringLiteral("35"));
    questions.clear();
    answers << int(vbCancel);
    design->setFocus();
    QTest::keyClick(focus(), Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(design && design->isVisible());
    answers << int(vbNo);
    QTest::keyClick(focus(), Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(!design || !design->isVisible());
}

} // namespace
