// The Window menu names every child window by its title as it is now: after
// Save As under another name, the design is listed by its new name, for
// every kind of design of the kinds table.

#include "DesignWindowsFixture.h"

#include "MainMenuItems.h"
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct WindowMenuTitles : DesignWindows, ::testing::WithParamInterface<DesignKindItem> {
    QStringList listed() {
        QMenu* menu = nullptr;
        for (QAction* top : w->menuBar()->actions())
            if (top->objectName() == QLatin1String("Window")) menu = top->menu();
        EXPECT_TRUE(menu);
        if (!menu) return {};
        emit menu->aboutToShow();
        QStringList names;
        for (QAction* a : menu->actions())
            if (a->isCheckable()) names << a->text();
        return names;
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, WindowMenuTitles, ::testing::ValuesIn(kDesignKindItems), kindName);

TEST_P(WindowMenuTitles, TheWindowMenuFollowsTheTitleAfterSaveAs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QWidget* design = newDesign(GetParam());
    ASSERT_TRUE(design);
    saveDesignAs(design, dir.filePath(QStringLiteral("first.cvn")));
    saveDesignAs(design, dir.filePath(QStringLiteral("second.cvn")));
    QMdiSubWindow* sub = subOf(design);
    ASSERT_TRUE(sub);
    EXPECT_TRUE(design->windowTitle().contains(QStringLiteral("second")))
        << design->windowTitle().toStdString();
    EXPECT_EQ(sub->windowTitle().toStdString(), design->windowTitle().toStdString());
    const QStringList names = listed();
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(names[0].contains(QStringLiteral("second"))) << names[0].toStdString();
    EXPECT_FALSE(names[0].contains(QStringLiteral("first"))) << names[0].toStdString();
    closeAll(); // before the folder goes
}

namespace {

struct EveryWindowMenuTitle : DesignWindows {
    QStringList listed() {
        QMenu* menu = nullptr;
        for (QAction* top : w->menuBar()->actions())
            if (top->objectName() == QLatin1String("Window")) menu = top->menu();
        if (!menu) return {};
        emit menu->aboutToShow();
        QStringList names;
        for (QAction* a : menu->actions())
            if (a->isCheckable()) names << a->text();
        return names;
    }
};

// Every window of the menus that Save As saves: listed by its new title.
TEST_F(EveryWindowMenuTitle, EveryWindowSavedAsIsListedByItsNewTitle) {
    QSet<QString> notWindows;
    for (const char* item : kMenuItemsNoWindow)
        notWindows.insert(QLatin1String(item));
    for (const char* item : kMenuDialogs)
        notWindows.insert(QLatin1String(item));
    int saved = 0;
    for (const QString& item : mainMenuItems(w->menuBar())) {
        if (item.isEmpty() || notWindows.contains(item)) continue;
        SCOPED_TRACE(item.toStdString());
        QTemporaryDir dir;
        trigger(item.toLatin1().constData());
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        if (!sub || !w->menuItem(QStringLiteral("mnuFileSaveAs"))->isEnabled()) {
            closeAll();
            continue;
        }
        const QString before = sub->widget()->windowTitle();
        oneDialogAnswer = true;
        dialogAnswer = dir.filePath(QStringLiteral("renamed"));
        trigger("mnuFileSaveAs");
        oneDialogAnswer = false;
        QApplication::processEvents();
        const QString after = sub->widget()->windowTitle();
        if (after != before) {
            ++saved;
            const QStringList names = listed();
            ASSERT_EQ(names.size(), 1);
            EXPECT_TRUE(names[0].endsWith(after)) << names[0].toStdString() << " / " << after.toStdString();
        }
        closeAll();
    }
    EXPECT_GT(saved, 3);
}

} // namespace
