// Every window of the menus, as its menu item opens it with nothing typed:
// its pages visited (the focus passing through every box of each, as a user
// looking round does), then each of its commands run on its defaults. A
// window's defaults pass its own rules, so no command says a word of
// warning about a value nobody typed ("Flow Rate cannot be 0: it was set to
// 50.0."). The windows and their commands are found in the menus and in each
// window's control tree; a new window or button is run without a word here.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <map>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// Commands whose message is what they are for on a new window, and why: a
// notice that tells what the command did or why it has nothing to act on,
// never a value refused.
const std::map<QString, const char*> kMessagesThatAreTheCommand = {
    {"mnuFinance/btnFinanceImport", "no design window is open to import from"},
    {"mnuPipingSystemBuilder/btnImport", "no design window is open to import from"},
    {"mnuPipingSystemBuilder/btnExport",
     "a new system has no circuit yet: the message names the module to give "
     "circuits (the builder with circuits: the test below)"},
    {"mnuPiping/PIPrintCommand", "a network not calculated has no report yet: the message says to calculate"},
};

struct DefaultsRunWithoutAWord : DesignWindows {
    // The menu items that open a window, from the menus themselves.
    QStringList windowItems() const { return menuWindowItems(w->menuBar()); }
    // The focus passes into every box of the page shown and out of it.
    static void passThroughBoxes(QWidget* window) {
        for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
            if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(e, &in);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(e, &out);
            QApplication::processEvents();
        }
    }
    // Every page of every set of pages shown in turn, its boxes passed
    // through, and the first page shown again.
    static void visitPages(QWidget* window) {
        passThroughBoxes(window);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            const int first = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i)) continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                passThroughBoxes(window);
            }
            tabs->setCurrentIndex(first);
            QApplication::processEvents();
        }
    }
    // The window's commands: its push buttons, wherever its pages put them.
    static QStringList commandsOf(QWidget* window) {
        QStringList names;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (!b->objectName().isEmpty() && !b->objectName().startsWith(QLatin1String("qt_")) &&
                !names.contains(b->objectName()))
                names << b->objectName();
        return names;
    }
    // Shows the page that holds a widget.
    static void showPageOf(QWidget* x) {
        for (QWidget* p = x; p; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                         : nullptr)) {
                const int i = tabs->indexOf(p);
                if (i >= 0) tabs->setCurrentIndex(i);
            }
        QApplication::processEvents();
    }
};

// A warning (the style of every refusal and replacement) or an error.
bool isWarning(const MsgBoxCall& c) {
    return (c.style & 0x70) == vbExclamation || (c.style & 0x70) == vbCritical;
}

TEST_F(DefaultsRunWithoutAWord, EveryCommandOfEveryWindowRunsOnItsDefaultsWithoutAWarning) {
    // Dialogs a command opens (a choice of design, a preview) are closed as
    // they come, unanswered.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    closer.start(20);
    int commandsRun = 0, windowsOpened = 0;
    for (const QString& item : windowItems()) {
        SCOPED_TRACE(item.toStdString());
        QPointer<QWidget> window = openFromMenu(item);
        if (!window) continue;
        ++windowsOpened;
        const QStringList commands = commandsOf(window);
        closeEverything(window);
        for (const QString& command : commands) {
            SCOPED_TRACE(command.toStdString());
            window = openFromMenu(item);
            ASSERT_TRUE(window);
            clearMsgBoxLog();
            visitPages(window);
            auto* button = window ? window->findChild<QPushButton*>(command) : nullptr;
            if (button) showPageOf(button);
            if (button && button->isVisible() && button->isEnabled()) {
                button->click();
                QApplication::processEvents();
                ++commandsRun;
            }
            for (const MsgBoxCall& c : msgBoxLog()) {
                if (!isWarning(c)) continue;
                const auto known = kMessagesThatAreTheCommand.find(item + u'/' + command);
                if (known != kMessagesThatAreTheCommand.end()) continue;
                ADD_FAILURE() << "on defaults, nothing typed: \"" << c.text.toStdString() << "\"";
            }
            closeEverything(window);
        }
    }
    closer.stop();
    // The walk reached the windows and ran their commands.
    EXPECT_GT(windowsOpened, 15);
    EXPECT_GT(commandsRun, 50);
}

// The units switched to metric and back change nothing a window shows,
// in every window of the menus (what the window shows in English, captions
// and values, is the same before and after).
TEST_F(DefaultsRunWithoutAWord, UnitsSwitchedAndBackChangeNothingAWindowShows) {
    QStringList changed;
    int windows = 0;
    for (const QString& item : windowItems()) {
        SCOPED_TRACE(item.toStdString());
        QPointer<QWidget> window = openFromMenu(item);
        if (!window) continue;
        ++windows;
        const auto before = shownTexts(window);
        trigger("Metric");
        trigger("English");
        if (window)
            for (const auto& [name, text] : shownTexts(window))
                if (before.count(name) && !sameShown(before.at(name), text))
                    changed
                        << QStringLiteral("%1/%2: \"%3\" -> \"%4\"").arg(item, name, before.at(name), text);
        closeEverything(window);
    }
    EXPECT_GT(windows, 15);
    EXPECT_TRUE(changed.isEmpty()) << changed.join(u'\n').toStdString();
}

} // namespace

namespace {

// The system builder as a new user meets it: 12 circuits typed, every page
// clicked through (the Fluid page puts the focus in the flow box), Export.
// The flow of 0 the builder starts with is neither refused nor replaced on
// the way ("Flow Rate cannot be 0: it was set to 50.0."); Export asks for it
// once, naming it, where three messages of the piping window's refused run
// said it before; with the flow typed, the system goes without a warning.
TEST_F(DefaultsRunWithoutAWord, BuilderWithItsCircuitsAsksForTheFlowOnceAndTakesIt) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    closer.start(20);
    QPointer<QWidget> builder = openFromMenu(QStringLiteral("mnuPipingSystemBuilder"));
    ASSERT_TRUE(builder);
    builder->window()->activateWindow();
    QApplication::setActiveWindow(builder->window());
    auto* tabs = builder->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    const auto typeInto = [&](const char* name, const QString& text) {
        auto* e = builder->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_TRUE(e) << name;
        showPageOf(e);
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    };
    typeInto("txtTotalCircuitNumber", QStringLiteral("12"));
    typeInto("txtModuleCircuitNumber", QStringLiteral("12"));
    clearMsgBoxLog();
    for (int i = 0; i < tabs->count(); ++i) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        QApplication::processEvents();
    }
    auto* flowBox = builder->findChild<QLineEdit*>(QStringLiteral("txtSystemFlowRate"));
    ASSERT_TRUE(flowBox);
    EXPECT_EQ(QApplication::focusWidget(), flowBox) << "the Fluid page puts the focus in the flow box";
    auto* exportButton = builder->findChild<QPushButton*>(QStringLiteral("btnExport"));
    ASSERT_TRUE(exportButton);
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QApplication::processEvents();
    QStringList said;
    for (const MsgBoxCall& c : msgBoxLog())
        said << c.text;
    EXPECT_EQ(said.join(u'|').toStdString(), "Flow Rate must be greater than 0 gpm.");
    EXPECT_EQ(flowBox->text().toStdString(), "0.0");
    // A 0 typed back is the builder's own default: kept, not replaced.
    clearMsgBoxLog();
    typeInto("txtSystemFlowRate", QStringLiteral("0"));
    EXPECT_TRUE(msgBoxLog().isEmpty()) << msgBoxLog().value(0).text.toStdString();
    EXPECT_EQ(flowBox->text().toStdString(), "0.0");
    // With the flow typed the system goes to the piping window.
    typeInto("txtSystemFlowRate", QStringLiteral("30"));
    clearMsgBoxLog();
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QApplication::processEvents();
    for (const MsgBoxCall& c : msgBoxLog())
        EXPECT_FALSE(isWarning(c)) << c.text.toStdString();
    closer.stop();
    closeEverything(builder);
}

} // namespace
