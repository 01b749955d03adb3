// Every way a child window closes goes through its one question, over every
// window the main menu opens: Escape (its Cancel, or its close where it has
// none), its Cancel and OK buttons, Ctrl+F4, the frame's own close (the title
// bar, its system menu) and the program's Quit. A window with a file of its
// own, changed, asks once on each, and Cancel keeps it open with what was
// typed; the same window unchanged closes on each without a word.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include "app/ui/PipingWindows.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/WindowKeys.h"
#include "piping/ui/frmPiping.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct EveryClose : DesignWindows {
    // The child window a menu item opens, active and with the focus inside
    // it; none for a window of its own.
    QWidget* openChild(const QString& item) {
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
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        focusInside(sub->widget());
        return sub->widget();
    }
    // The window a menu item opens; the piping window with the five units of
    // a builder's export (a new one holds no network, so nothing to lose).
    QWidget* openWindow(const QString& item) {
        if (item != QLatin1String("mnuPiping")) return native(openChild(item));
        auto* b = dynamic_cast<frmPipingSystemBuilder*>(openChild(QStringLiteral("mnuPipingSystemBuilder")));
        if (!b) return nullptr;
        psb::BuilderModel& m = b->model();
        m.systemFlowRate = 30;
        m.circuitLoopsPerInstallationUnit = 2;
        psb::ModuleConstructor& module = *m.manifold(0)->module(0);
        m.buildModuleCircuits(module, 2);
        module.circuitNumber = 2;
        click(b, "btnExport");
        answers = {int(vbNo)};
        subOf(b)->close();
        QApplication::processEvents();
        answers.clear();
        piping::frmPiping* p = app::pipingWindow();
        if (!p || p->pipingUnitCount() != 5) return nullptr;
        activate(p);
        QApplication::setActiveWindow(w.get());
        focusInside(p);
        return native(p);
    }
    // A window of a native window of its own where the walk asks for one (Qt
    // closes such a window by another road: a chart's drawing surface makes
    // its window so).
    QWidget* native(QWidget* window) const {
        if (window && nativeWindows) window->winId();
        return window;
    }
    bool nativeWindows = false;
    static void focusInside(QWidget* window) {
        QWidget* first = nullptr;
        for (QWidget* x : window->findChildren<QWidget*>())
            if (x->isVisible() && x->isEnabled() && (x->focusPolicy() & Qt::TabFocus) &&
                !qobject_cast<QTabBar*>(x)) {
                first = x;
                break;
            }
        (first ? first : window)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// A command of the window by the word of its name (Save, OK, Cancel), alone
// or as a command or button (PISaveCommand, cmdOK, OKButton).
// Only one that can be pressed now (shown and enabled), unless `present`.
QAbstractButton* commandOf(QWidget* window, const QString& word, bool present = false) {
    const QRegularExpression name(QStringLiteral("^(cmd|[A-Z]{2})?%1(Command|Button|File)?$").arg(word));
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (name.match(b->objectName()).hasMatch() && (present || (b->isVisibleTo(window) && b->isEnabled())))
            return b;
    return nullptr;
}

// The window's first numeric box a user can type into, shown if it shows one.
QLineEdit* firstBox(QWidget* window) {
    QLineEdit* hidden = nullptr;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!e->isEnabled() || e->isReadOnly() || !numericBoxOf(e)) continue;
        if (e->isVisibleTo(window)) return e;
        if (!hidden) hidden = e;
    }
    return hidden;
}

// One way of closing the window in front: whether the window offers it, and
// the gesture itself.
struct Gesture {
    const char* name;
    std::function<bool(QWidget*)> offered;
    std::function<void(EveryClose&, QWidget*)> make;
};

std::vector<Gesture> gestures() {
    const auto always = [](QWidget*) { return true; };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods) {
        return [k, mods](EveryClose&, QWidget* window) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window, k, mods);
        };
    };
    const auto button = [](const char* word) {
        return [word](EveryClose&, QWidget* window) {
            if (QAbstractButton* b = commandOf(window, QLatin1String(word))) b->click();
        };
    };
    return {
        {"Escape", [](QWidget* window) { return cancelOf(window) || escapeClosesIn(window); },
         key(Qt::Key_Escape, Qt::NoModifier)},
        {"Cancel", [](QWidget* window) { return commandOf(window, QStringLiteral("Cancel")) != nullptr; },
         button("Cancel")},
        {"OK", [](QWidget* window) { return commandOf(window, QStringLiteral("OK")) != nullptr; },
         button("OK")},
        {"Ctrl+F4", always, key(Qt::Key_F4, Qt::ControlModifier)},
        {"the frame's close", always, [](EveryClose& t, QWidget* window) { t.subOf(window)->close(); }},
        {"Quit", always, [](EveryClose& t, QWidget*) { t.w->close(); }},
    };
}

} // namespace

// A window with a file of its own (a Save command) or a design, changed:
// every gesture asks once, and Cancel keeps the window and what was typed.
// Unchanged, every gesture that closes it closes it without a question.
struct EveryCloseOf : EveryClose, ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Windows, EveryCloseOf, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "native" : "plain");
                         });

TEST_P(EveryCloseOf, EveryGestureGoesThroughTheWindowsOneQuestion) {
    nativeWindows = GetParam();
    QStringList walked, changed;
    QStringList problems;
    for (const QString& item : menuWindowItems(w->menuBar())) {
        closeAll();
        QPointer<QWidget> window = openWindow(item);
        if (!window) continue;
        const bool holdsWork = D(window) || commandOf(window, QStringLiteral("Save"), true);
        if (!holdsWork || !firstBox(window)) {
            closeAll();
            continue;
        }
        walked << item;
        for (const Gesture& g : gestures()) {
            const QString where = item + QStringLiteral(", ") + QLatin1String(g.name) + QStringLiteral(": ");
            closeAll();
            window = openWindow(item);
            if (!window || !g.offered(window)) continue;
            // A window that holds unsaved work as it opens (the piping
            // window's exported network) is saved first: unchanged since.
            if (QAbstractButton* save = commandOf(window, QStringLiteral("Save"))) {
                oneDialogAnswer = true;
                dialogAnswer = documentsFolder() + QLatin1Char('/') + item + QStringLiteral(".saved");
                save->click();
                QApplication::processEvents();
                oneDialogAnswer = false;
            }
            // Unchanged: closed without a word (the program's Quit with
            // nothing to ask is the frame's own test).
            if (QLatin1String(g.name) != QLatin1String("Quit")) {
                questions.clear();
                g.make(*this, window);
                QApplication::processEvents();
                if (!questions.isEmpty())
                    problems << where + QStringLiteral("unchanged, asked ") + questions.join(u'|');
                if (window && window->isVisible())
                    problems << where + QStringLiteral("unchanged, still open");
            }
            // Changed: asked once; Cancel keeps the window and the entry.
            closeAll();
            window = openWindow(item);
            QLineEdit* box = window ? firstBox(window) : nullptr;
            if (!box) continue;
            const QString typed = box->text() + QLatin1Char('1');
            coverage::typeAsUser(box, typed);
            QApplication::processEvents();
            focusInside(window);
            const QString shown = box->text();
            // Unsaved as the window derives it: its Save is on.
            QAbstractButton* save = commandOf(window, QStringLiteral("Save"));
            if (!D(window) && !save) continue;
            changed << item;
            questions.clear();
            answers = {int(vbCancel)};
            g.make(*this, window);
            QApplication::processEvents();
            answers.clear();
            if (questions.size() != 1)
                problems << where + QStringLiteral("changed, asked %1 times").arg(questions.size());
            if (!window || !window->isVisible()) {
                problems << where + QStringLiteral("changed and Cancel answered, the window closed");
                continue;
            }
            if (box->text() != shown)
                problems << where + QStringLiteral("Cancel answered, the box shows \"%1\", not \"%2\"")
                                        .arg(box->text(), shown);
            // No: asked once more, and the window goes, counted out once.
            if (QLatin1String(g.name) == QLatin1String("Quit")) continue;
            const int open = w->registry().windowCounter;
            questions.clear();
            answers = {int(vbNo)};
            focusInside(window);
            g.make(*this, window);
            QApplication::processEvents();
            answers.clear();
            if (questions.size() != 1)
                problems << where + QStringLiteral("changed and No answered, asked %1 times")
                                        .arg(questions.size());
            if (window && window->isVisible())
                problems << where + QStringLiteral("changed and No answered, still open");
            if (w->registry().windowCounter != open - 1)
                problems << where + QStringLiteral("%1 windows counted open, not %2")
                                        .arg(w->registry().windowCounter)
                                        .arg(open - 1);
        }
    }
    closeAll();
    for (const char* item : {"mnuPipingSystemBuilder", "mnuPiping", "mnuFinance", "NewBorehole"})
        EXPECT_TRUE(walked.contains(QLatin1String(item))) << item;
    for (const char* item :
         {"mnuPipingSystemBuilder", "mnuPiping", "mnuFinance", "NewBorehole", "mnuThermalConductivity"})
        EXPECT_TRUE(changed.contains(QLatin1String(item))) << item << ": never walked changed";
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n  "
                                    << problems.join(QStringLiteral("\n  ")).toStdString();
}
